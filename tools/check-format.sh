#!/usr/bin/env bash
# Checks that every C++ source of ours is formatted by .clang-format.
#   tools/check-format.sh          lists the files that differ and fails if any do
#   tools/check-format.sh --fix    formats them in place
# The foundation library, framework, game, tests, tools and benchmarks are
# ours; nothing else is in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format > /dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }

if git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  # Tracked files and new ones not yet added (but not what .gitignore leaves out).
  mapfile -t files < <(git ls-files --cached --others --exclude-standard '*.cpp' '*.h')
else
  mapfile -t files < <(find vpwlibrary framework game tests tools bench -name '*.cpp' -o -name '*.h' | sort)
fi

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

# One clang-format run over every file; it names each file it would change.
if ! report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
  echo "check-format: these files are not formatted (run tools/check-format.sh --fix):" >&2
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' <<< "$report" | sort -u >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
