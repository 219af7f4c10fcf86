#!/usr/bin/env python3
"""Finishes the browser build's folder for any static host: scripts/web_site.py SITE [--worker SW.js]

- sw.js, the service worker (app/web/sw.js) with the build's content hash (BUILD) and every
  file's SHA-256 (FILES) in front, so that the worker's cache is named after the build and
  never holds files of two builds;
- beside every file that compresses well, FILE.gz (gzip -9) and FILE.br (brotli, when Debian's
  `brotli` is installed), which scripts/web_serve.py sends to browsers that accept them, as
  static hosts do with pre-compressed files.

Run again after any change in SITE: it replaces what it wrote before (stale .gz/.br included)
and keeps the copies that are newer than their files.
Prints one JSON line: the build's hash and the first load's size as sent (raw, gzip, brotli)."""
import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_WORKER = os.path.join(HERE, "..", "app", "web", "sw.js")
# What the page fetches before its first frame.
FIRST_LOAD = ["index.html", "start.js", "brambleflit.js", "brambleflit.wasm", "brambleflit.data"]
# Already compressed: nothing to gain.
PACKED = {".png", ".mp3", ".gz", ".br"}
WRITTEN = {"sw.js"}
HASH_CHARS = 16


def site_files(site):
    """Every file of the build (relative, '/'-separated, sorted), without what this script writes."""
    out = []
    for root, dirs, files in os.walk(site):
        dirs.sort()
        for name in files:
            rel = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if rel in WRITTEN or rel.endswith((".gz", ".br", ".tmp")):
                continue
            out.append(rel)
    return sorted(out)


def write(path, data):
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


def compress(path, brotli):
    """Writes PATH.gz and PATH.br when they are clearly smaller than PATH; removes stale ones.
    Returns the sizes a browser would be sent: (raw, gzip, brotli)."""
    with open(path, "rb") as f:
        raw = f.read()
    sizes = {"": len(raw)}
    packed = os.path.splitext(path)[1] in PACKED
    for ext in (".gz", ".br"):
        out = path + ext
        if not packed and os.path.exists(out) and os.path.getmtime(out) >= os.path.getmtime(path):
            sizes[ext] = os.path.getsize(out)  # made by an earlier run, from this very file
            continue
        data = None
        if not packed and ext == ".gz":
            data = gzip.compress(raw, 9, mtime=0)
        elif not packed and brotli:
            # The best brotli for what a page loads; the music's WAV files (tens of MB, fetched
            # only where MP3 cannot be decoded) get a quicker one.
            quality = "11" if len(raw) <= 2 << 20 else "6"
            data = subprocess.run([brotli, "-c", "-q", quality, "-w", "24", path], check=True,
                                  stdout=subprocess.PIPE).stdout
        if data is not None and len(data) < len(raw) * 0.9:
            write(out, data)
            sizes[ext] = len(data)
        else:
            if os.path.exists(out):
                os.remove(out)
            sizes[ext] = len(raw)
    return sizes[""], sizes[".gz"], sizes[".br"]


def main():
    p = argparse.ArgumentParser()
    p.add_argument("site")
    p.add_argument("--worker", default=DEFAULT_WORKER)
    a = p.parse_args()
    site = a.site
    if not os.path.isfile(os.path.join(site, "index.html")):
        print(f"web_site: {site} holds no index.html: not a browser build", file=sys.stderr)
        return 2
    # Leftovers of files that are gone.
    for root, _, files in os.walk(site):
        for name in files:
            if name.endswith((".gz", ".br")) and not os.path.exists(os.path.join(root, name[:-3])):
                os.remove(os.path.join(root, name))
    files = site_files(site)
    table, whole = {}, hashlib.sha256()
    for rel in files:
        with open(os.path.join(site, rel), "rb") as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        table[rel] = digest[:HASH_CHARS]
        whole.update(f"{rel}\0{digest}\n".encode())
    with open(a.worker, "rb") as f:
        worker = f.read()
    whole.update(worker)  # a change to the worker alone is a new build too
    build = whole.hexdigest()[:HASH_CHARS]
    head = (f"const BUILD = {json.dumps(build)};\n"
            f"const FILES = {json.dumps(table, separators=(',', ':'))};\n").encode()
    write(os.path.join(site, "sw.js"), head + worker)

    brotli = shutil.which("brotli")
    first = [0, 0, 0]
    for rel in files + ["sw.js"]:
        sizes = compress(os.path.join(site, rel), brotli)
        if rel in FIRST_LOAD:
            first = [t + s for t, s in zip(first, sizes)]
    print(json.dumps({"build": build, "files": len(files), "first_load": {
        "raw": first[0], "gzip": first[1], "brotli": first[2] if brotli else None}}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
