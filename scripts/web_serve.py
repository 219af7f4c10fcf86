#!/usr/bin/env python3
"""Serves the browser build's folder over HTTP: scripts/web_serve.py DIR [--host H] [--port P].

Only files inside DIR are served (the standard library's handler refuses paths that climb out of
it). WebAssembly gets its own type, so that browsers compile it while it downloads. Browsers keep
a copy but ask each time whether it changed (an ETag); where the game's service worker runs
(https, or this computer's own address) a rebuilt game shows at the next start, once the old
one's pages are closed. As a static host does with pre-compressed files, FILE.br or FILE.gz beside FILE
(scripts/web_site.py writes them) is sent instead of FILE to a browser whose Accept-Encoding
takes it, with FILE's type, Content-Encoding and Vary: Accept-Encoding. With --port 0 a free
port is chosen; the first line printed is the address to open."""
import argparse
import email.utils
import functools
import http
import http.server
import os
import sys
import urllib.parse

# The pre-compressed copies, the better first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows ("br;q=0" refuses br)."""
    out, refused = set(), set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    q = float(value)
                except ValueError:
                    q = 0.0
        (out if q > 0 else refused).add(name.strip().lower())
    if "*" in out:
        out.update(name for name, _ in ENCODINGS if name not in refused)
    return out


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".data": "application/octet-stream",
        ".wav": "audio/wav",
        ".mp3": "audio/mpeg",
        ".json": "application/json",
    }

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            # Folders without a "/", listings and what is not there: as the standard handler does.
            return super().send_head()
        # A copy older than its file is stale (the folder was rebuilt without web_site.py).
        variants = [(name, path + ext) for name, ext in ENCODINGS
                    if os.path.isfile(path + ext) and os.path.getmtime(path + ext) >= os.path.getmtime(path)]
        allowed = accepted(self.headers.get("Accept-Encoding"))
        coding, chosen = next(((name, p) for name, p in variants if name in allowed), (None, path))
        try:
            f = open(chosen, "rb")
        except OSError:
            self.send_error(http.HTTPStatus.NOT_FOUND, "File not found")
            return None
        st = os.fstat(f.fileno())
        etag = f'"{st.st_size:x}-{st.st_mtime_ns:x}-{coding or "identity"}"'
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            f.close()
            self.send_response(http.HTTPStatus.NOT_MODIFIED)
            self.send_header("ETag", etag)
            if variants:
                self.send_header("Vary", "Accept-Encoding")
            self.end_headers()
            return None
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(path))
        if coding:
            self.send_header("Content-Encoding", coding)
        if variants:
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(st.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(st.st_mtime, usegmt=True))
        self.send_header("ETag", etag)
        self.end_headers()
        return f

    def copyfile(self, source, outputfile):
        # A browser that leaves mid-download (a closed tab) is no error of the server's.
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, fmt, *args):
        if self.server.verbose:
            super().log_message(fmt, *args)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("dir")
    p.add_argument("--host", default="127.0.0.1")
    p.add_argument("--port", type=int, default=8080)
    p.add_argument("--quiet", action="store_true")
    a = p.parse_args()
    handler = functools.partial(Handler, directory=a.dir)
    server = http.server.ThreadingHTTPServer((a.host, a.port), handler)
    server.verbose = not a.quiet
    host, port = server.server_address[:2]
    print(f"http://{host}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
