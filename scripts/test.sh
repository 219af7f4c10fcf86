#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
# The window tests need a display: a virtual one (Xvfb) unless one is given. No sound card is
# needed either.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
run_ctest() {
  if [ -z "${DISPLAY:-}" ]; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest "$@"
  else
    ctest "$@"
  fi
}
scripts/build.sh build
# The browser build, for the browser test among the normal build's tests.
scripts/web.sh
BF_WEB_REQUIRED=1 run_ctest --test-dir build --output-on-failure -j "$jobs"
# The installed game and its Debian package.
scripts/install_test.sh build
scripts/build.sh build-asan -DBF_SANITIZE=ON -DBF_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_ctest --test-dir build-asan --output-on-failure -j "$jobs"
if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh; fi
