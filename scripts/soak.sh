#!/usr/bin/env bash
# Long runs under the sanitizer build: the automatic player with every job and the monkey with
# many seeds, for HOURS in-game hours in all (default 10), half each. Any sanitizer report, crash,
# stuck screen or non-zero exit stops the soak with the job or seed and the command to repeat it.
#   scripts/soak.sh [HOURS]
set -euo pipefail
cd "$(dirname "$0")/.."
hours=${1:-10}
scripts/setup.sh
dir=build-asan
scripts/build.sh "$dir" -DBF_SANITIZE=ON -DBF_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
bin=$dir/bin/brambleflit
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
# Minutes for each run: the autoplay half over the twenty jobs, the monkey half over as many
# 30-minute seeds as it takes.
total=$(awk -v h="$hours" 'BEGIN {printf "%d", h * 60}')
auto_each=$(( total / 2 / 20 )); (( auto_each < 1 )) && auto_each=1
monkey_runs=$(( (total / 2 + 29) / 30 )); (( monkey_runs < 1 )) && monkey_runs=1
run() {
  local name=$1; shift
  if ! "$@" >"$work/$name.out" 2>"$work/$name.err"; then
    echo "soak: FAILED: $name: $*" >&2
    tail -30 "$work/$name.err" >&2
    exit 1
  fi
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/$name.err"; then
    echo "soak: sanitizer report in $name: $*" >&2
    grep -m5 -E "ERROR|runtime error" "$work/$name.err" >&2
    exit 1
  fi
}
played=0
for job in $(seq 1 20); do
  mkdir -p "$work/auto$job"
  run "auto$job" "$bin" --headless --new-game "$job" --autoplay "$auto_each" --seed "$job" --data-dir "$work/auto$job"
  played=$(( played + auto_each ))
  echo "soak: autoplay job $job, $auto_each in-game minutes: $(tail -1 "$work/auto$job.out" | cut -c1-120)"
done
for seed in $(seq 1 "$monkey_runs"); do
  mkdir -p "$work/monkey$seed"
  run "monkey$seed" "$bin" --headless --monkey 30 --seed "$seed" --data-dir "$work/monkey$seed"
  played=$(( played + 30 ))
  echo "soak: monkey seed $seed, 30 in-game minutes: $(tail -1 "$work/monkey$seed.out" | cut -c1-120)"
done
echo "soak: passed: $played in-game minutes under ASan+UBSan (autoplay of 20 jobs x $auto_each min, $monkey_runs monkeys x 30 min)"
# The totals over every run's report (the last line each run printed).
python3 - "$work" <<'PY'
import glob, json, os, sys
work = sys.argv[1]
auto = [json.loads(open(f).read().strip().splitlines()[-1]) for f in sorted(glob.glob(os.path.join(work, "auto*.out")))]
monk = [json.loads(open(f).read().strip().splitlines()[-1]) for f in sorted(glob.glob(os.path.join(work, "monkey*.out")))]
inputs = sum(sum(m["monkey"]["inputs"].values()) for m in monk)
print("soak: autoplay: %d runs, deepest floor %d (median %d), %d kills, %d deaths, %d bosses beaten, "
      "%d purchases, %d job changes, %d taxi rides" % (
    len(auto), max(a["deepestFloor"] for a in auto), sorted(a["deepestFloor"] for a in auto)[len(auto) // 2],
    sum(a["kills"] for a in auto), sum(a["deaths"] for a in auto), sum(a["bossesBeaten"] for a in auto),
    sum(sum(a["purchases"].values()) for a in auto), sum(a["jobChanges"] for a in auto),
    sum(a["taxiRides"] for a in auto)))
print("soak: monkey: %d runs, %d inputs, %d menus opened, %d scene changes, deepest floor %d, scenes %s" % (
    len(monk), inputs, sum(m["monkey"]["menusOpened"] for m in monk), sum(m["monkey"]["sceneChanges"] for m in monk),
    max(m["monkey"]["deepestFloor"] for m in monk),
    ", ".join(sorted({s for m in monk for s in m["monkey"]["scenes"]}))))
print("soak: wall time of the runs: %.0f s" % (sum(a["wallSeconds"] for a in auto) + sum(m["wallSeconds"] for m in monk)))
PY
