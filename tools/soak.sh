#!/usr/bin/env bash
# A long run of the sanitizer build: the computer player plays classic, then
# action, then puzzle at full speed, a third of the time each, restarting the
# program between modes in one data folder, as a player coming back would.
# Fails on any sanitizer finding, a crash, an abnormal exit, or memory that grows: the
# peak resident size over the last fifth of a mode may not be far above the
# peak over its first fifth (after loading).
#
#   SOAK_MINUTES=60 ASAN_DIR=build-asan BUILD_DIR=build tools/soak.sh
#
# The sanitizer build does not generate the art; it is copied from BUILD_DIR.
# Reports per mode: updates run, levels played and completed, games finished
# (from the session log data.xml), and the start and end peak memory.
# The computer player never loses classic or action on its own; it lets each
# game of those modes go after SOAK_LEVELS_PER_GAME levels (default 4), so
# that game overs, highscores and new games are soaked too.
set -euo pipefail

minutes=${SOAK_MINUTES:-60}
asan_dir=${ASAN_DIR:-build-asan}
build_dir=${BUILD_DIR:-build}
# Allowed growth from the start peak to the end peak: this many MB plus this percentage.
growth_mb=${SOAK_GROWTH_MB:-48}
growth_percent=${SOAK_GROWTH_PERCENT:-20}
levels_per_game=${SOAK_LEVELS_PER_GAME:-4}

fail() {
  echo "soak: $*" >&2
  exit 1
}

program=$(cd "$asan_dir" && pwd)/tomoma
[ -x "$program" ] || fail "no $program; build the sanitizer build first (make build-asan)"
[ -s "$build_dir/properties/resources.xml" ] || fail "no generated art in $build_dir/properties; build it first (make build)"
if [ "$(realpath "$asan_dir")" != "$(realpath "$build_dir")" ]; then
  mkdir -p "$asan_dir/properties"
  cp -ru "$build_dir/properties/." "$asan_dir/properties/"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/tomoma-soak.XXXXXX")
keep_work=0
cleanup() {
  if [ -n "${pid:-}" ] && kill -0 "$pid" 2> /dev/null; then
    kill -KILL "$pid" 2> /dev/null || true
  fi
  [ "$keep_work" = 1 ] || rm -rf "$work"
}
trap cleanup EXIT
data="$work/data/Verdant Pixel Works/Tomoma deluxe"
mkdir -p "$work/run"

# A quarantine smaller than ASan's default fills within the first fifth of a
# short run, so that it does not look like growth; it still catches a use
# after free of anything freed in the last several thousand allocations.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2> /dev/null || true; }

total_seconds=$((minutes * 60))
mode_seconds=$((total_seconds / 3))
[ "$mode_seconds" -ge 15 ] || fail "SOAK_MINUTES=$minutes leaves less than 15 seconds a mode"
failures=0
total_updates=0
echo "soak: $minutes minutes, $mode_seconds s a mode, $program"
printf '%-8s %9s %7s %9s %6s %10s %10s %s\n' mode updates levels completed games "start MB" "end MB" result
for mode in classic action puzzle; do
  log="$work/$mode.txt"
  rm -f "$data/data.xml"
  (cd "$work/run" && exec env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy HOME="$work" \
     XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run" \
     "$program" -autoplay="$mode" -autoplay-levels="$levels_per_game" -fast > "$log" 2>&1) &
  pid=$!
  # Samples of the resident size, one a second, with the second they were taken.
  samples=()
  started=$SECONDS
  while kill -0 "$pid" 2> /dev/null && [ $((SECONDS - started)) -lt "$mode_seconds" ]; do
    rss=$(rss_kb "$pid")
    [ -n "$rss" ] && samples+=("$((SECONDS - started)) $rss")
    sleep 1
  done
  # The mode's time is up: end the run as a quit does (saving the game).
  kill -TERM "$pid" 2> /dev/null || true
  status=0
  wait "$pid" || status=$?
  pid=

  result=ok
  updates=$(awk -F'= *' '/^Update Count/ { print $2 }' "$log")
  updates=${updates:-0}
  total_updates=$((total_updates + updates))
  # A crash outside the sanitizers' reach leaves a report, and the program
  # turns into the crash reporter; the report is moved aside so that the
  # next mode plays instead of showing it.
  crashed=0
  if [ -e "$data/crash.txt" ]; then
    crashed=1
    mv "$data/crash.txt" "$work/$mode-crash.txt"
  fi
  if grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log"; then
    result="SANITIZER FINDING"
  elif [ "$crashed" = 1 ]; then
    result="CRASHED"
  elif [ "$status" != 0 ]; then
    result="EXIT STATUS $status"
  elif [ "$updates" -le 0 ]; then
    result="NO UPDATES"
  fi
  # The session log holds this run only (none when the run did not end normally).
  levels=- completed=- games=-
  if [ -s "$data/data.xml" ]; then
    levels=$(grep -cE '<(Level|PuzzleLevel|BonusLevel) ' "$data/data.xml" || true)
    completed=$(grep -cE '<LevelComplete ' "$data/data.xml" || true)
    games=$(grep -cE 'Header="(Game over|You did it!)"' "$data/data.xml" || true)
  fi
  # Peaks over the first and the last fifth of the run; the first 5 seconds are loading.
  fifth=$((mode_seconds / 5))
  read -r start_kb end_kb < <(printf '%s\n' "${samples[@]}" | awk -v fifth="$fifth" -v last="$((mode_seconds - fifth))" '
    $1 >= 5 && $1 < 5 + fifth && $2 > start { start = $2 }
    $1 >= last && $2 > end { end = $2 }
    END { print start + 0, end + 0 }')
  if [ "$result" = ok ] && [ "$start_kb" -gt 0 ] && [ "$end_kb" -gt 0 ]; then
    allowed=$((start_kb + growth_mb * 1024 + start_kb * growth_percent / 100))
    [ "$end_kb" -le "$allowed" ] || result="MEMORY GREW"
  elif [ "$result" = ok ]; then
    result="NO MEMORY SAMPLES"
  fi
  printf '%-8s %9s %7s %9s %6s %10s %10s %s\n' "$mode" "$updates" "$levels" "$completed" "$games" \
    "$((start_kb / 1024))" "$((end_kb / 1024))" "$result"
  if [ "$result" != ok ]; then
    failures=$((failures + 1))
    keep_work=1
    grep -E -A30 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$log" | head -60 >&2 || true
    [ "$crashed" = 0 ] || head -20 "$work/$mode-crash.txt" >&2
  fi
done

echo "soak: $total_updates updates in all"
if [ "$failures" -gt 0 ]; then
  echo "soak: $failures of 3 modes failed; the runs' output is in $work" >&2
  exit 1
fi
echo "soak: passed"
