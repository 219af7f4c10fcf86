#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark in one go, then prints one table:
#   scripts/bench.sh [START_UP_RUNS]        (default 41 runs of each start-up program)
# - bf_bench: the field, busy-screen, main-scene and save cases (Google Benchmark, medians of 5;
#   the save frame once, with the game thread's and the save writer's figures);
# - autoplay: wall time of 60 in-game minutes of the automatic player (seed 1);
# - start-up: process start to first presented frame, timed from outside: the installed game's
#   window run `brambleflit --frames 1` (the splash; installed into a temporary prefix, so it
#   finds its assets as a player's copy does) against tools/sdlbare (a window, a renderer and
#   one cleared frame), both under one Xvfb with the dummy sound driver, run in turn, medians.
# Needs xvfb (xvfb-run) for the start-up part; see bench/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-41}
dir=build-rel
scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DBF_BUILD_TESTS=OFF >/dev/null
bin=$dir/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "running bf_bench ..." >&2
"$bin/bf_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_filter='-BM_SaveFrameWorst' --benchmark_format=csv >"$work/bench.csv" 2>/dev/null
# The save frame reports its own counters (the CSV wants the same counters in every row).
"$bin/bf_bench" --benchmark_filter=BM_SaveFrameWorst --benchmark_format=csv >"$work/saveframe.csv" 2>/dev/null
save_frame=$(awk -F, 'NR == 1 {for (i = 1; i <= NF; i++) if ($i ~ /save_frame_ms/) c = i}
  NR == 2 && c {printf "%.3f", $c}' "$work/saveframe.csv")
worst_frame=$(awk -F, 'NR == 1 {for (i = 1; i <= NF; i++) if ($i ~ /worst_frame_ms/) c = i}
  NR == 2 && c {printf "%.2f", $c}' "$work/saveframe.csv")
writer=$(awk -F, 'NR == 1 {for (i = 1; i <= NF; i++) if ($i ~ /"writer_ms"/) c = i}
  NR == 2 && c {printf "%.1f", $c}' "$work/saveframe.csv")

echo "running autoplay (60 in-game minutes) ..." >&2
mkdir -p "$work/auto"
"$bin/brambleflit" --headless --new-game KNIGHT --autoplay 60 --seed 1 --data-dir "$work/auto" \
  >"$work/auto.json" 2>/dev/null
autoplay=$(grep -o '"wallSeconds":[0-9.eE+-]*' "$work/auto.json" | tail -1 | cut -d: -f2)

echo "running start-up ($runs runs each) ..." >&2
cmake --install "$dir" --prefix "$work/prefix" >/dev/null
cat >"$work/startup.sh" <<'INNER'
#!/usr/bin/env bash
# Each run: microseconds from just before the process starts to its exit. The two programs
# take turns, so a busy moment of the machine falls on both alike.
set -u
bin=$1 runs=$2 out=$3 game=$4
mkdir -p "$out/data"
# The window settings the runs write stay in the work folder.
export XDG_CONFIG_HOME=$out/config
time_us() {
  local s=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || echo "failed: $*" >&2
  local e=$EPOCHREALTIME
  echo $(( ${e/./} - ${s/./} ))
}
# A first run of each warms the disk cache and the GL shader cache; it is not counted.
time_us "$bin/sdlbare" >/dev/null
time_us "$game" --frames 1 --data-dir "$out/data" >/dev/null
for ((i = 0; i < runs; i++)); do
  time_us "$bin/sdlbare" >>"$out/bare.txt"
  time_us "$game" --frames 1 --data-dir "$out/data" >>"$out/game.txt"
done
INNER
chmod +x "$work/startup.sh"
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$work/startup.sh" "$bin" "$runs" "$work" "$work/prefix/bin/brambleflit"
median_ms() { sort -n "$1" | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'; }
bare=$(median_ms "$work/bare.txt")
game=$(median_ms "$work/game.txt")

# One table: benchmark, figure, unit.
{
  printf '%-44s %12s  %s\n' "benchmark" "median" "unit"
  # bf_bench's CSV: name,iterations,real_time,cpu_time,time_unit,...; the _median rows.
  grep '_median"' "$work/bench.csv" | tr -d '"' |
    awk -F, '{n = $1; sub(/_median$/, "", n); printf "%-44s %12.1f  %s (real)\n", n, $3, $5}'
  printf '%-44s %12s  ms (wall)\n' "frame of a return to the camp (3 saves queued)" "${save_frame:-nan}"
  printf '%-44s %12s  ms (wall)\n' "worst frame around those saves" "${worst_frame:-nan}"
  printf '%-44s %12s  ms (wall)\n' "save writer: the 3 files on the disk" "${writer:-nan}"
  printf '%-44s %12.2f  s (wall)\n' "autoplay 60 in-game minutes (KNIGHT, seed 1)" "${autoplay:-nan}"
  printf '%-44s %12s  ms (wall)\n' "start-up: sdlbare (window + one frame)" "$bare"
  printf '%-44s %12s  ms (wall)\n' "start-up: installed brambleflit --frames 1" "$game"
  printf '%-44s %12s  x\n' "start-up: brambleflit / sdlbare" "$(awk -v g="$game" -v b="$bare" 'BEGIN {printf "%.2f", g / b}')"
}
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
