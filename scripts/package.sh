#!/usr/bin/env bash
# Builds the Debian package of the desktop game from the install rules (cmake/BfInstall.cmake):
#   scripts/package.sh [BUILD_DIR]       -> BUILD_DIR/brambleflit_<version>_<arch>.deb (default build)
# Install it with: apt-get install ./build/brambleflit_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
scripts/setup.sh
scripts/build.sh "$dir"
(cd "$dir" && cpack -G DEB >/dev/null)
version=$(cmake -L -N "$dir" 2>/dev/null | sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p')
[ -n "$version" ] || version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$dir/CPackConfig.cmake")
deb="$dir/brambleflit_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "package.sh: cpack made no $deb" >&2
  exit 1
fi
echo "package.sh: built $deb ($(( $(stat -c %s "$deb") / 1024 )) KiB)"
