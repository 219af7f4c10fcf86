#!/usr/bin/env bash
# Kill test of the saves: scripts/killtest.sh [ROUNDS] (default 30).
#
# Every round the automatic player plays slot 0 on a real temporary data folder (the first
# round a new KNIGHT game, then --continue 0) and is killed with SIGKILL at a random moment.
# BF_SLOW_SAVE_MS (see engine/FileSystem.cpp) makes every save wait between writing the
# temporary file, flushing it and each rename (on the save writer's thread), so many kills land
# inside a save. After each
# kill:
#   - every save kind present (system, record, player of slot 0) loads through the game's own
#     loader, --dump-save: the main file, else its backup; a main file that is there loads;
#   - the slot lost no more than the progress since its last completed save: play time, kills
#     and the deepest floor are at least what the round started from;
# and at the end the game continues from what is left (--continue 0 --autoplay 1).
#
# Environment: BF_BIN (the game, default build/bin/brambleflit), BF_SLOW_SAVE_MS (default 40),
# KILL_MAX_MS (latest kill after the start, default 4000), KEEP=1 keeps the folder.
set -uo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-30}
bin=${BF_BIN:-build/bin/brambleflit}
export BF_SLOW_SAVE_MS=${BF_SLOW_SAVE_MS:-40}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
maxms=${KILL_MAX_MS:-4000}
dir=$(mktemp -d "${TMPDIR:-/tmp}/bf_killtest.XXXXXX")
[ -x "$bin" ] || { echo "killtest: no game binary at $bin (scripts/build.sh build first)" >&2; exit 2; }
marker=$(mktemp "${TMPDIR:-/tmp}/bf_killtest_round.XXXXXX")
cleanup() { rm -f "$marker"; [ "${KEEP:-0}" = 1 ] && echo "killtest: folder kept: $dir" || rm -rf "$dir"; }
trap cleanup EXIT

fail() { echo "killtest: round $round: $*" >&2; echo "killtest: files:" >&2; ls -l "$dir" >&2; KEEP=1; exit 1; }

# Prints the JSON of the file the game would load for one save kind (main, else backup);
# nothing and status 1 when neither loads. "$2" = "" for the system and record files.
load_kind() {
  local slot=$1 kind=$2 main="$dir/brambleflit_${1}_${2}.bytes" bk="$dir/brambleflit_${1}_${2}_bk.bytes"
  if [ -e "$main" ] && "$bin" --dump-save "$main" 2>/dev/null; then return 0; fi
  if [ -e "$bk" ] && "$bin" --dump-save "$bk" 2>/dev/null; then return 0; fi
  return 1
}

field() { sed -n "s/^ *\"$1\": *\(-\?[0-9]*\),\?$/\1/p" <<<"$2" | head -1; }

prev_time=0 prev_kill=0 prev_floor=0 kills_in_save=0
for ((round = 1; round <= rounds; ++round)); do
  if [ "$round" = 1 ]; then
    args=(--new-game KNIGHT)
  else
    args=(--continue 0)
  fi
  seed=$((RANDOM * 32768 + RANDOM))
  touch "$marker"
  # Long enough to be still playing at the kill: the slow saves slow the save writer's thread,
  # not the game.
  "$bin" --headless "${args[@]}" --autoplay 6000 --seed "$seed" --data-dir "$dir" >"$dir/out.txt" 2>&1 &
  pid=$!
  # The first round waits until the new game is on the disk (player, record, then system file);
  # a kill before that leaves nothing to check.
  if [ "$round" = 1 ]; then
    for _ in $(seq 200); do [ -e "$dir/brambleflit__system.bytes" ] && break; sleep 0.05; done
  fi
  delay=$((RANDOM % maxms))
  sleep "$(printf '0.%03d' $((delay % 1000)))"
  sleep $((delay / 1000))
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "the game stopped before the kill: $(tail -5 "$dir/out.txt")"
  fi
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  # A temporary file written this round and left behind: the kill fell inside a save.
  [ -n "$(find "$dir" -name '*.tmp' -newer "$marker")" ] && kills_in_save=$((kills_in_save + 1))

  for kind in _system _record 0_player; do
    slot=${kind%%_*} k=${kind#*_}
    main="$dir/brambleflit_${slot}_${k}.bytes" bk="$dir/brambleflit_${slot}_${k}_bk.bytes"
    [ -e "$main" ] || [ -e "$bk" ] || fail "no $k file at all"
    # A main file only ever comes from renaming a complete, flushed temporary file.
    [ ! -e "$main" ] || "$bin" --dump-save "$main" >/dev/null 2>&1 || fail "$main is torn"
    load_kind "$slot" "$k" >/dev/null || fail "neither $main nor its backup loads"
  done
  # A main file that loads is the newest save: never older than its backup.
  main="$dir/brambleflit_0_player.bytes" bk="$dir/brambleflit_0_player_bk.bytes"
  if m=$("$bin" --dump-save "$main" 2>/dev/null) && b=$("$bin" --dump-save "$bk" 2>/dev/null); then
    (($(field mPlayTime "$m") >= $(field mPlayTime "$b"))) || fail "the main player file is older than its backup"
  fi
  json=$(load_kind 0 player)
  t=$(field mPlayTime "$json") kn=$(field mKillNum "$json") fl=$(field mMaxFloor "$json")
  [ -n "$t" ] && [ -n "$kn" ] && [ -n "$fl" ] || fail "the player file lacks play time, kills or floor: $json"
  if ((t < prev_time || kn < prev_kill || fl < prev_floor)); then
    fail "the slot went back: play time $prev_time -> $t, kills $prev_kill -> $kn, deepest floor $prev_floor -> $fl"
  fi
  echo "round $round: killed after ${delay} ms; play time $t s, kills $kn, deepest floor $fl"
  prev_time=$t prev_kill=$kn prev_floor=$fl
done

"$bin" --headless --continue 0 --autoplay 1 --seed 1 --data-dir "$dir" >"$dir/out.txt" 2>&1 ||
  fail "the game does not continue from the saves: $(tail -5 "$dir/out.txt")"
echo "killtest: $rounds rounds passed ($kills_in_save of them killed inside a save)"
