#!/usr/bin/env bash
# Counts what the steady frames of a headless run allocate, over the whole process (every
# thread and library), with the preloaded counter tools/alloccount: two runs of the same seeded
# game that differ only in length; the difference is what the extra frames allocated. The camp
# with its music streaming and the sound mixed into a capture (--audio-out), and without it.
#   scripts/alloc_check.sh [BUILD_DIR]    exits 1 when a steady frame allocates
set -euo pipefail
build=${1:-build}
game=$build/bin/brambleflit
lib=$(cd "$build/bin" && pwd)/liballoccount.so
[ -x "$game" ] && [ -f "$lib" ] || { echo "alloc_check: build $game and $lib first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Frames 600 to 1800: the camp is set up, its music plays, the king has spoken.
warm=600 steady=1200
count() {  # count FRAMES EXTRA_ARGS... -> the process's allocations
  local frames=$1; shift
  rm -rf "$work/data" "$work/count"
  ALLOCCOUNT_OUT=$work/count LD_PRELOAD=$lib "$game" --headless --new-game KNIGHT --slot 1 --seed 5 \
    --frames "$frames" --data-dir "$work/data" "$@" >/dev/null 2>&1
  sed -n 's/^alloccount: \([0-9]*\) allocations.*/\1/p' "$work/count"
}
status=0
for mode in "audio-out" "plain"; do
  args=()
  [ "$mode" = audio-out ] && args=(--audio-out "$work/sound.wav")
  a=$(count $warm "${args[@]}")
  b=$(count $((warm + steady)) "${args[@]}")
  extra=$((b - a))
  echo "alloc_check: $mode: $extra allocations in $steady steady frames (process total $a after $warm frames, $b after $((warm + steady)))"
  [ "$extra" -eq 0 ] || status=1
done
exit $status
