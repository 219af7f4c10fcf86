#!/usr/bin/env bash
# The installed game and its package, checked as a player's machine would see them:
#   scripts/install_test.sh [BUILD_DIR]   (default build; scripts/test.sh runs it)
# - installs into a temporary prefix; the installed copy starts headless from there with no
#   --assets (a new game and its JSON line), also after the prefix was moved elsewhere;
# - a prefix without assets, or with assets of another version, ends with one line naming the
#   folder and exit code 2;
# - the menu entry and the AppStream file pass desktop-file-validate and appstreamcli;
# - scripts/package.sh builds the .deb; its contents are the install's, and lintian finds no
#   error.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$dir" --prefix "$prefix" >/dev/null
game=$prefix/bin/brambleflit
[ -x "$game" ] || fail "no executable at $game"
for f in share/brambleflit/version share/brambleflit/pages/help.en.html share/brambleflit/pages/help.ja.html \
         share/brambleflit/pages/privacy.en.html share/brambleflit/pages/privacy.ja.html \
         share/applications/org.brambleflit.Brambleflit.desktop share/metainfo/org.brambleflit.Brambleflit.metainfo.xml \
         share/man/man6/brambleflit.6.gz; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
for n in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${n}x$n/apps/brambleflit.png
  [ -f "$icon" ] || fail "no ${n}px icon"
  size=$(file -b "$icon" | sed -n 's/.*PNG image data, \([0-9]*\) x \([0-9]*\).*/\1x\2/p')
  [ "$size" = "${n}x$n" ] || fail "the ${n}px icon is $size"
done

# Started from the prefix (and from a moved one) without --assets: a new game, one JSON line.
start() {
  local exe=$1 data=$work/data-$RANDOM
  local out
  out=$("$exe" --headless --new-game KNIGHT --seconds 2 --data-dir "$data" 2>"$work/err") ||
    fail "$exe did not start: $(cat "$work/err")"
  echo "$out" | grep -q '^{"scene":"TutorialScene"' || fail "$exe printed no summary line: $out"
  [ -f "$data/brambleflit_0_player.bytes" ] || fail "$exe saved no new game"
}
start "$game"
mv "$prefix" "$work/moved"
start "$work/moved/bin/brambleflit"

# Bad input: no assets, or assets of another version.
expect_refusal() {
  local what=$1 folder=$2
  set +e
  "$work/moved/bin/brambleflit" --headless --seconds 1 --data-dir "$work/data-bad" >"$work/out" 2>"$work/err"
  local rc=$?
  set -e
  [ "$rc" = 2 ] || fail "$what: exit code $rc, not 2"
  [ "$(wc -l <"$work/err")" = 1 ] || fail "$what: not one line: $(cat "$work/err")"
  grep -qF "$folder" "$work/err" || fail "$what: the message names no folder: $(cat "$work/err")"
}
assets=$work/moved/share/brambleflit
cp "$assets/version" "$work/version"
echo 0.0.1 >"$assets/version"
expect_refusal "assets of another version" "$assets"
cp "$work/version" "$assets/version"
mv "$assets" "$work/assets-away"
expect_refusal "no assets" "$assets"
mv "$work/assets-away" "$assets"

desktop-file-validate "$work/moved/share/applications/org.brambleflit.Brambleflit.desktop"
appstreamcli validate --no-net --explain "$work/moved/share/metainfo/org.brambleflit.Brambleflit.metainfo.xml" >"$work/as" 2>&1 ||
  fail "appstreamcli: $(cat "$work/as")"

# The package: the same files under /usr, dependencies computed, no lintian error.
deb=$(scripts/package.sh "$dir" | sed -n 's/^package.sh: built \([^ ]*\) .*/\1/p')
[ -f "$deb" ] || fail "package.sh built no package"
dpkg-deb --contents "$deb" | awk '{print $NF}' | sed 's|^\./|/|; s|/$||' | grep -v '^/*$' | sort >"$work/deb.txt"
(cd "$work/moved" && find . -mindepth 1 | sed 's|^\./|/usr/|' | sort) >"$work/install.txt"
grep -v -x -F -f "$work/deb.txt" "$work/install.txt" | grep -v '^/usr$' >"$work/missing" || true
[ ! -s "$work/missing" ] || fail "the package lacks installed files: $(head -5 "$work/missing")"
dpkg-deb --field "$deb" Depends | grep -q 'libsdl2-2.0-0' || fail "the package depends on no SDL2"
lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian")"
echo "install_test: installed, started from the prefix (moved too), refused bad assets, validated; $deb: $(( $(stat -c %s "$deb") / 1024 )) KiB, lintian: $(grep -c '^[WE]:' "$work/lintian" || true) warnings or errors"
