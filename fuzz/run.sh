#!/bin/sh
# Runs every fuzz target for SECONDS (default 45) side by side, each on a
# scratch corpus (BUILD/fuzz-corpus/NAME) seeded from the real assets, and
# prints how many inputs each tried. Exits non-zero if any target found a
# crash, a sanitizer report, a leak or a hang (the input is kept in BUILD).
#   fuzz/run.sh BUILD [SECONDS]
set -u
build=${1:?usage: fuzz/run.sh BUILD [SECONDS]}
seconds=${2:-45}
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

seeds() {
  case $1 in
    prefs) echo "$here/seeds/prefs" ;;
    scene) echo "$root/assets/scenes $root/assets/templates" ;;
    script) echo "$here/seeds/script" ;;
    input_actions) echo "" ;;  # the target writes the game's own map as its seed
    replay) echo "$here/seeds/replay" ;;
    local_board) echo "$here/seeds/local_board" ;;
    pad_mappings) echo "$here/seeds/pad_mappings" ;;
    bindings) echo "$here/seeds/prefs" ;;  # and a seed of stored bindings it writes
    settings) echo "" ;;  # the target writes the shipped settings as its seeds
    board_answer) echo "$here/seeds/board_answer" ;;
  esac
}

# NAMES (default: every target) picks some, e.g. NAMES="replay local_board".
names=${NAMES:-"prefs scene input_actions script replay local_board pad_mappings bindings settings board_answer"}
pids=""
for name in $names; do
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus" "$build/fuzz-findings"
  # shellcheck disable=SC2046
  "$build/fuzz_$name" "$corpus" $(seeds $name) -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-findings/$name-" >"$build/fuzz-$name.log" 2>&1 &
  pids="$pids $!:$name"
done
failed=0
for entry in $pids; do
  pid=${entry%%:*}
  name=${entry#*:}
  if wait "$pid"; then status=ok; else status=FAILED; failed=1; fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$name.log")
  echo "fuzz_$name: $status, ${runs:-?} inputs in ${seconds} s (log: $build/fuzz-$name.log)"
done
exit $failed
