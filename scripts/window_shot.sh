#!/usr/bin/env bash
# Plays the real window under a virtual display and saves what a player would see:
#   scripts/window_shot.sh OUT_DIR [GAME ARGS…]
# Starts the game (build/bin/brambleflit), walks through the first game's lesson with the right
# arrow key, turns the hero right with a click on the right half
# of the window, switches on automatic walking with Tab, and takes window screenshots after 8
# and 30 seconds (OUT_DIR/window_08s.png, window_30s.png). Needs xvfb, xdotool, x11-apps and
# imagemagick (Debian packages).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: scripts/window_shot.sh OUT_DIR [GAME ARGS…]}
shift
mkdir -p "$out"
data=$(mktemp -d)
inner=$(mktemp)
cat > "$inner" <<INNER
#!/usr/bin/env bash
set -e
export SDL_AUDIODRIVER=dummy
# The window settings of this run stay with its data, not in the user's own.
export XDG_CONFIG_HOME="$data/config"
build/bin/brambleflit --data-dir "$data" --window 540x960 ${*:---new-game KNIGHT} &
game=\$!
sleep 3
wid=\$(xdotool search --name Brambleflit | head -1)
xdotool windowfocus "\$wid"; sleep 0.3
# The first game of a fresh data folder starts with the walking lesson: hold right to walk off
# its edge (in any later game the hero only walks a few steps).
xdotool keydown Right; sleep 3.5; xdotool keyup Right; sleep 1.5
xdotool mousemove --window "\$wid" 450 780 mousedown 1; sleep 0.2; xdotool mouseup 1
sleep 0.5
xdotool key Tab
sleep 8
xwd -root -silent | /usr/bin/convert xwd:- "$out/window_08s.png"
sleep 22
xwd -root -silent | /usr/bin/convert xwd:- "$out/window_30s.png"
kill \$game; wait \$game 2>/dev/null || true
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 540x960x24" "$inner"
rm -rf "$data" "$inner"
echo "window shots in $out"
