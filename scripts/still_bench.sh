#!/usr/bin/env bash
# What a still screen costs in a real window under Xvfb: presents per second and the game's
# CPU (user + system, in % of one core) over 10 s, on screens where nothing or almost nothing
# moves. Not a test: a figure to compare builds with.
#   scripts/still_bench.sh [GAME]     (default build/bin/brambleflit; needs xvfb and xdotool)
# Screens: the title of a fresh data folder; the help window over the camp (it stops the world
# behind it; the tip strip at the bottom goes on scrolling).
# Presents per second: the game logs its frames and presents at its close; a run that closes at
# the start of the 10 s is subtracted from one that closes at their end.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/bin/brambleflit}")
settle=4 measure=10
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The inner script runs inside the virtual display: SCENE FRAMES -> "ticks presents".
cat > "$work/inner.sh" <<'INNER'
#!/usr/bin/env bash
set -e
scene=$1 frames=$2 game=$3 work=$4 settle=$5 measure=$6
data=$work/data_$scene_$frames
rm -rf "$data"
args=(--data-dir "$data" --window 540x960 --frames "$frames")
[ "$scene" = help ] && args+=(--new-game KNIGHT --slot 1)
launched=$(date +%s.%N)
SDL_AUDIODRIVER=dummy "$game" "${args[@]}" >/dev/null 2>&1 &
pid=$!
if [ "$scene" = help ]; then
  sleep 1.5
  wid=$(xdotool search --name Brambleflit | head -1)
  # The king's YES, the book (menu list), LvUP, then INFO: the help window.
  for at in "285 240" "39 915" "270 702" "405 510"; do
    xdotool mousemove --window "$wid" $at click 1
    sleep 0.4
  done
fi
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
sleep_until() { while [ "$(awk -v s="$(date +%s.%N)" -v t="$1" 'BEGIN{print (s < t)}')" = 1 ]; do sleep 0.05; done; }
sleep_until "$(awk -v s="$launched" -v d="$settle" 'BEGIN{printf "%.3f", s + d}')"
t0=$(ticks 2>/dev/null || echo 0)
sleep_until "$(awk -v s="$launched" -v d="$settle" -v m="$measure" 'BEGIN{printf "%.3f", s + d + m}')"
t1=$(ticks 2>/dev/null || echo "$t0")
wait $pid || true
# A build that does not log its presents presented every frame.
presented=$(sed -n 's/^sdl: \([0-9]*\) frames, \([0-9]*\) presented$/\2/p' "$data/log.txt" | tail -1)
echo "$((t1 - t0)) ${presented:-$frames}"
INNER
chmod +x "$work/inner.sh"

hz=$(getconf CLK_TCK)
for scene in title help; do
  # Frames at 60 a second: a short run ends where the measured stretch begins.
  # (one second more, so the game is still there when the CPU is read at the end).
  short=$(( settle * 60 )) long=$(( (settle + measure + 1) * 60 ))
  read -r _ p0 < <(xvfb-run -a -s "-screen 0 600x1000x24" "$work/inner.sh" "$scene" "$short" "$game" "$work" "$settle" 0)
  read -r ticks p1 < <(xvfb-run -a -s "-screen 0 600x1000x24" "$work/inner.sh" "$scene" "$long" "$game" "$work" "$settle" "$measure")
  awk -v s="$scene" -v p=$((p1 - p0)) -v m="$measure" -v t="$ticks" -v hz="$hz" \
    'BEGIN{printf "still_bench: %-6s %5.1f presents/s, CPU %5.1f %% of one core\n", s, p / (m + 1), 100 * t / hz / m}'
done
