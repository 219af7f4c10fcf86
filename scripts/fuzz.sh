#!/usr/bin/env bash
# Builds the save-file reader's fuzzer with clang (build-fuzz/) and runs it for a fixed time over
# the seed corpus of real save files. Exits non-zero on a crash, a leak, a failed check or an
# oversized allocation; the input that caused it is left in build-fuzz/.
# BF_FUZZ_SECONDS overrides the run time (default 60).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${BF_FUZZ_SECONDS:-60}
cmake -S . -B build-fuzz -G Ninja -DBF_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBF_BUILD_SDL=OFF -DBF_BUILD_TESTS=OFF -DBF_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target bf_savefuzz -j4
# Work on a copy so that the inputs the fuzzer finds do not end up in the repository.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work"/
# The fuzzer's own chatter goes to build-fuzz/fuzz.log; a failure shows its end.
log=build-fuzz/fuzz.log
if ! build-fuzz/bin/bf_savefuzz -max_total_time="$seconds" -rss_limit_mb=512 -malloc_limit_mb=64 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix=build-fuzz/ "$work" >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "fuzz: the save-file reader failed; the input is in build-fuzz/ (full log: $log)" >&2
  exit 1
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "fuzz: save-file reader survived ${runs:-?} inputs in ${seconds} s (log: $log)"
