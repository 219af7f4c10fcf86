"""What the browser tests do to the game's page: wait for it, load it in its stepped test mode,
touch it, press keys, send it to the background, read its canvas back. Shared by
browser_test.py and saves_browser_test.py."""
import time

from webdriver import WebDriverError

W, H = 180, 320


class Failure(Exception):
    pass


def cdp(d, cmd, params=None):
    return d.s("POST", "/goog/cdp/execute", {"cmd": cmd, "params": params or {}})


def wait(d, script, what, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            if d.run(script):
                return
        except WebDriverError:
            pass
        time.sleep(0.05)
    log = d.run("return window.bfLog || []")
    raise Failure(f"timed out waiting for {what}; page log: {log[-10:]}")


def load_stepped(d, url, extra="", ready="true"):
    """The page in its test mode (frames run only when the test steps them), once its game has
    started; `extra` goes after "?test", `ready` is one more condition on the page."""
    d.get(url + "?test" + extra)
    wait(d, "return !!(window.Module && Module.bf && Module.bf.frameCount && Module.bf.frameCount() === 0"
            f" && ({ready}))", "the game to start")


def touch(d, x, y, phase):
    """One half of a touch at viewport point (x, y), so that frames can run between them; sent as
    the browser's own touch input (which the page receives as pointer events)."""
    kind = "touchStart" if phase == "down" else "touchEnd"
    points = [{"x": x, "y": y, "id": 1}] if phase == "down" else []
    cdp(d, "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})


KEY_CODES = {"Escape": 27, "ArrowLeft": 37, "ArrowRight": 39, "Enter": 13, "Tab": 9}


def key(d, code, phase):
    """A key going down or up, as the browser's own keyboard input."""
    cdp(d, "Input.dispatchKeyEvent", {
        "type": "rawKeyDown" if phase == "down" else "keyUp", "key": code, "code": code,
        "windowsVirtualKeyCode": KEY_CODES[code], "nativeVirtualKeyCode": KEY_CODES[code]})


def set_visibility(d, state):
    """The page going to the background or back, through the page's own listener."""
    d.run("Object.defineProperty(document, 'visibilityState', {value: arguments[0], configurable: true});"
          "document.dispatchEvent(new Event('visibilitychange'));", state)


def canvas_point(d, xy):
    """The viewport point of canvas point xy (origin at the centre, y up), wherever the canvas
    is on the page and at whatever scale."""
    r = d.run("var r = document.getElementById('game').getBoundingClientRect(); return [r.left, r.top, r.width];")
    scale = r[2] / W
    return r[0] + (xy[0] + W / 2) * scale, r[1] + (H / 2 - xy[1]) * scale


def canvas_pixels(d):
    """The canvas's own pixels (180 x 320 RGBA), as the page drew them."""
    hexed = d.run("var c = document.getElementById('game');"
                  "var px = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                  "var s = ''; for (var i = 0; i < px.length; i++) s += (px[i] < 16 ? '0' : '') + px[i].toString(16);"
                  "return s;")
    return bytes.fromhex(hexed)


def diff_count(a, b):
    """Pixels whose colour differs between two RGBA frames."""
    return sum(1 for i in range(0, len(a), 4) if a[i:i + 3] != b[i:i + 3])
