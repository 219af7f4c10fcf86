"""A small W3C WebDriver client over the standard library, for driving Debian's chromium through
chromedriver in the browser test: sessions, navigation, scripts, screenshots and input actions."""
import base64
import json
import os
import socket
import subprocess
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class WebDriverError(Exception):
    pass


class Driver:
    def __init__(self, chromedriver, chromium, width, height, user_data_dir, mobile=False, log_path=None):
        self.port = free_port()
        self.log = open(log_path or os.devnull, "wb")
        self.proc = subprocess.Popen([chromedriver, f"--port={self.port}"], stdout=self.log, stderr=self.log)
        self.base = f"http://127.0.0.1:{self.port}"
        deadline = time.time() + 20
        while True:
            try:
                self._call("GET", "/status")
                break
            except (urllib.error.URLError, ConnectionError, WebDriverError):
                if time.time() > deadline or self.proc.poll() is not None:
                    self.close()
                    raise WebDriverError("chromedriver did not start")
                time.sleep(0.1)
        args = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--autoplay-policy=no-user-gesture-required", f"--user-data-dir={user_data_dir}",
                f"--window-size={width},{height}", "--hide-scrollbars", "--force-device-scale-factor=1"]
        # Chromium will not start as root with its sandbox on (CI machines run as root).
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.append("--no-sandbox")
        opts = {"binary": chromium, "args": args}
        # The page's size is set exactly (a desktop window would lose some of it to the
        # browser's own bars); a phone has three device pixels a point.
        opts["mobileEmulation"] = {"deviceMetrics": {"width": width, "height": height,
                                                     "pixelRatio": 3 if mobile else 1,
                                                     "touch": True, "mobile": mobile}}
        caps = {"capabilities": {"alwaysMatch": {"browserName": "chrome", "goog:chromeOptions": opts}}}
        try:
            r = self._call("POST", "/session", caps)
        except Exception:
            self.close()
            raise
        self.session = r["sessionId"]

    def _call(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        req = urllib.request.Request(self.base + path, data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=timeout) as resp:
                out = json.loads(resp.read() or b"{}")
        except urllib.error.HTTPError as e:
            try:
                detail = json.loads(e.read()).get("value", {})
            except Exception:
                detail = {}
            raise WebDriverError(f"{method} {path}: {detail.get('error', e.code)}: {detail.get('message', '')[:400]}")
        return out.get("value", out)

    def s(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def get(self, url):
        self.s("POST", "/url", {"url": url})

    def run(self, script, *args):
        return self.s("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        return self.s("POST", "/execute/async", {"script": script, "args": list(args)})

    def screenshot_png(self):
        return base64.b64decode(self.s("GET", "/screenshot"))

    def element(self, css):
        r = self.s("POST", "/element", {"using": "css selector", "value": css})
        return next(iter(r.values()))

    def actions(self, sources):
        self.s("POST", "/actions", {"actions": sources})
        self.s("DELETE", "/actions")

    def tap(self, x, y, pointer="touch"):
        """A press and release at viewport point (x, y)."""
        self.actions([{"type": "pointer", "id": "finger", "parameters": {"pointerType": pointer},
                       "actions": [{"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)},
                                   {"type": "pointerDown", "button": 0},
                                   {"type": "pause", "duration": 50},
                                   {"type": "pointerUp", "button": 0}]}])

    def key(self, value, down=True, up=True):
        acts = []
        if down:
            acts.append({"type": "keyDown", "value": value})
        if up:
            acts.append({"type": "keyUp", "value": value})
        self.actions([{"type": "key", "id": "keyboard", "actions": acts}])

    def close(self):
        try:
            if getattr(self, "session", None):
                self._call("DELETE", f"/session/{self.session}", timeout=20)
        except Exception:
            pass
        self.session = None
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        self.log.close()
