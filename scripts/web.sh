#!/usr/bin/env bash
# The browser build: sets up (Debian's emscripten; the desktop build's asset bakers), builds the
# game into build-web/site (a folder for any static host: service worker, .br/.gz copies) and
# prints its size; with --serve, serves it for a browser.
#   scripts/web.sh [--serve [--host ADDRESS] [--port N]]
# --host 0.0.0.0 lets a phone on the same network open http://<this computer's address>:PORT/.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0 host=127.0.0.1 port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --host) host=${2:?--host needs an address}; shift ;;
    --port) port=${2:?--port needs a number}; shift ;;
    *) echo "web.sh: unknown argument $1 (use --serve, --host ADDRESS, --port N)" >&2; exit 2 ;;
  esac
  shift
done
scripts/setup.sh
# The pictures, fonts and sounds are baked by the desktop build's tools; the icon too.
host_dir=${BF_HOST_BUILD:-build}
cmake -S . -B "$host_dir" -G Ninja >/dev/null
cmake --build "$host_dir" --target bf_assets webicon
# Debian's emscripten finds its JavaScript tools through NODE_PATH; it needs no network.
export NODE_PATH=/usr/share/nodejs
out=build-web
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBF_WEB_ASSETS="$PWD/$host_dir/bin/assets" \
  -DBF_WEB_MUSIC_WAVS="$PWD/$host_dir/music-wav" >/dev/null
cmake --build "$out"
site=$out/site
for size in 192 512; do
  "$host_dir/bin/webicon" "$host_dir/bin/assets/Sprites/Unit/body21x21.png" 0 "$site/icon-$size.png" "$size"
done
# The music also as MP3 (a tenth of the size; the page decodes it with the browser's decoder and
# falls back to the WAV file); index.json tells the page which clips have one.
names=()
for wav in "$site"/assets/Sounds/bgm_*.wav; do
  [ -e "$wav" ] || continue
  mp3=${wav%.wav}.mp3
  if [ ! -e "$mp3" ] || [ "$wav" -nt "$mp3" ]; then lame --silent -V 2 "$wav" "$mp3"; fi
  name=$(basename "$wav" .wav)
  names+=("\"$name\"")
done
(IFS=,; echo "{\"mp3\": [${names[*]}]}") > "$site/assets/Sounds/index.json"
# Offline play and compression: the service worker with the build's hash, and the .br/.gz
# copies a static host (or --serve) sends instead of the files (scripts/web_site.py).
report=$(python3 scripts/web_site.py "$site")
kib() { python3 -c "import json,sys; d=json.loads(sys.argv[1])['first_load']; v=d[sys.argv[2]]; print('-' if v is None else v // 1024)" "$report" "$1"; }
build=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['build'])" "$report")
sounds=$(cd "$site/assets/Sounds" && { ls -- *.mp3; ls -- *.wav | grep -v '^bgm_'; } | tar -cf - -T - | gzip -9 | wc -c)
echo "web.sh: built $site (build $build): first load $(kib brotli) KiB brotli, $(kib gzip) KiB gzip, $(kib raw) KiB raw; sounds fetched when needed: $(( sounds / 1024 )) KiB gzip in all (music as MP3)"
if [ "$serve" = 1 ]; then
  echo "web.sh: serving $site (Ctrl+C stops)"
  exec python3 scripts/web_serve.py "$site" --host "$host" --port "$port"
fi
