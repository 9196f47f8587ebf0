#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer included) and runs each for FUZZ_SECONDS,
# starting from its corpus in tests/fuzz/corpus/<name>/ (and with the
# dictionary tests/fuzz/<name>.dict where there is one). New inputs go to a
# scratch folder, never into the repository; a crash stops with the input
# saved under fuzz-artifacts/ (copy it into the corpus as a regression case).
set -euo pipefail
cd "$(dirname "$0")/.."

FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-30}
JOBS=${JOBS:-$(nproc)}

CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOMOMA_FUZZ=ON >/dev/null
cmake --build "$FUZZ_DIR" -j "$JOBS"

mkdir -p fuzz-artifacts
for target in "$FUZZ_DIR"/fuzz/fuzz_*; do
  name=$(basename "$target")
  name=${name#fuzz_}
  seeds="tests/fuzz/corpus/$name"
  scratch="$FUZZ_DIR/corpus/$name"
  mkdir -p "$scratch"
  # A target may bring a dictionary of the words its format is made of.
  dictionary=()
  if [ -f "tests/fuzz/$name.dict" ]; then
    dictionary=(-dict="tests/fuzz/$name.dict")
  fi
  echo "== fuzzing $name for ${FUZZ_SECONDS}s"
  "$target" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    "${dictionary[@]}" -artifact_prefix="fuzz-artifacts/$name-" "$scratch" "$seeds"
done
