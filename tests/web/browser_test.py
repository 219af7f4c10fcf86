#!/usr/bin/env python3
"""The browser build in a real browser: Debian's chromium, headless, driven through chromedriver.

It loads the page from a local server, stops it at the same moments as a headless run of the
desktop build and compares the frames pixel for pixel (the canvas, and the page's screenshot
sampled at its scale); taps and presses keys and checks the game reacted as the headless game
did; reloads the page and checks the save came back; shows the page at a phone's size; and
checks that a browser without storage says so and plays on; plays offline after one visit from
the service worker's cache; checks that a new build on the host replaces the old one whole at
the next start; and carries saves between the page and the desktop build and crashes the page's
renderer (tests/web/saves_browser_test.py). Screenshots go to OUT.

  browser_test.py --site build-web/site --game build/bin/brambleflit --out build/tests [--case NAME]...

Exit 0 when every case passed, 1 when one failed, 77 (skipped) when chromium cannot start."""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngread  # noqa: E402
import saves_browser_test  # noqa: E402
from pagetools import (H, W, Failure, canvas_pixels, canvas_point, cdp, diff_count, key,  # noqa: E402
                       load_stepped, set_visibility, touch, wait)
from webdriver import Driver, WebDriverError  # noqa: E402

SKIP = 77

# The player's moves, in frames from the start (the headless script's times are frame / 60,
# a hair early so that the step they fall in is the same): the new-game button, back, and the
# new-game button again and the job board's OK, which starts a game and saves it.
HELP = (0, -119)  # the title's HELP button, in the footer
NEW_GAME = (0, 71)
JOB_OK = (-36, -126)
LOGO = (0, 120)



def headless_frames(game, work):
    """The desktop build's frames at the test's moments, and the frame after a restart."""
    data = os.path.join(work, "hl-data")
    script = os.path.join(work, "moves.txt")
    shots = {name: os.path.join(work, f"hl-{name}.png") for name in ("title", "jobs", "back", "started", "reload")}

    def at(frame):  # script time for an event applied before the frame-th frame (1-based)
        return f"{(frame - 1) / 60 - 0.001:.4f}"

    lines = [f"{at(240)} screenshot {shots['title']}",
             f"{at(241)} down {NEW_GAME[0]} {NEW_GAME[1]}", f"{at(242)} up {NEW_GAME[0]} {NEW_GAME[1]}",
             f"{at(300)} screenshot {shots['jobs']}",
             f"{at(301)} keydown back", f"{at(302)} keyup back",
             f"{at(360)} screenshot {shots['back']}",
             f"{at(361)} down {NEW_GAME[0]} {NEW_GAME[1]}", f"{at(362)} up {NEW_GAME[0]} {NEW_GAME[1]}",
             f"{at(421)} down {JOB_OK[0]} {JOB_OK[1]}", f"{at(422)} up {JOB_OK[0]} {JOB_OK[1]}",
             f"{at(480)} screenshot {shots['started']}"]
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    subprocess.run([game, "--headless", "--frames", "480", "--script", script, "--data-dir", data],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    with open(script, "w") as f:
        f.write(f"{at(240)} screenshot {shots['reload']}\n")
    subprocess.run([game, "--headless", "--frames", "240", "--script", script, "--data-dir", data],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    frames = {}
    for name, path in shots.items():
        with open(path, "rb") as f:
            w, h, px = pngread.decode(f.read())
        if (w, h) != (W, H):
            raise Failure(f"headless frame {name} is {w}x{h}")
        frames[name] = px
    return frames


# The measuring fight ("?fight=23", `--fight 23 --seed 1`): the hero starts walking into the row
# before frame WALK; the frames at FIGHT_SHOTS show turned, scaled, tinted and fading sprites,
# numbers and the panels over the busy field.
FIGHT_FLOOR, WALK, FIGHT_SHOTS = 23, 41, (340, 700)


def headless_fight_frames(game, work):
    data = os.path.join(work, "hl-fight")
    script = os.path.join(work, "fight.txt")
    shots = {n: os.path.join(work, f"hl-fight-{n}.png") for n in FIGHT_SHOTS}
    with open(script, "w") as f:
        f.write(f"{(WALK - 1) / 60 - 0.001:.4f} keydown right\n")
        for n, path in shots.items():
            f.write(f"{(n - 1) / 60 - 0.001:.4f} screenshot {path}\n")
    subprocess.run([game, "--headless", "--fight", str(FIGHT_FLOOR), "--seed", "1", "--frames", str(max(FIGHT_SHOTS)),
                    "--script", script, "--data-dir", data], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    frames = {}
    for n, path in shots.items():
        with open(path, "rb") as f:
            frames[n] = pngread.decode(f.read())[2]
    return frames




def screen_pixels(d, out_path):
    """The page as the screen shows it, sampled back to canvas pixels at the canvas's place and
    scale (each canvas pixel must be one solid block of screen pixels)."""
    png = d.screenshot_png()
    with open(out_path, "wb") as f:
        f.write(png)
    sw, sh, px = pngread.decode(png)
    r = d.run("var r = document.getElementById('game').getBoundingClientRect();"
              "return [r.left, r.top, r.width, r.height, window.devicePixelRatio, innerWidth, innerHeight];")
    left, top, width, height, dpr = r[0] * r[4], r[1] * r[4], r[2] * r[4], r[3] * r[4], r[4]
    # Screenshots are taken in device pixels.
    scale = width / W
    if abs(scale - round(scale)) > 1e-6 or abs(height / H - scale) > 1e-6:
        raise Failure(f"the canvas is not at a whole scale: {width}x{height} device pixels")
    scale = int(round(scale))
    out = bytearray(W * H * 4)
    broken = 0
    for y in range(H):
        for x in range(W):
            sx, sy = int(left) + x * scale, int(top) + y * scale
            block = {px[((sy + j) * sw + sx + i) * 4:((sy + j) * sw + sx + i) * 4 + 3]
                     for j in range(scale) for i in range(scale)}
            if len(block) != 1:
                broken += 1
            out[(y * W + x) * 4:(y * W + x) * 4 + 4] = next(iter(block)) + b"\xff"
    if broken:
        raise Failure(f"{broken} canvas pixels are not solid {scale}x{scale} blocks on the screen")
    return bytes(out), scale, (sw, sh)


def expect_same(what, got, want, out_dir, name):
    n = diff_count(got, want)
    if n:
        with open(os.path.join(out_dir, f"web_{name}_got.png"), "wb") as f:
            f.write(pngread.encode(W, H, got))
        raise Failure(f"{what}: {n} of {W * H} pixels differ from the headless frame (web_{name}_got.png)")









def stepped(d, press):
    """A press seen by one frame, then its release and 59 more frames: one second in all, as the
    headless script's down/up pairs do."""
    press("down")
    d.run("Module.bf.step(1)")
    press("up")
    d.run("Module.bf.step(59)")


def viewport_point(engine_xy, scale=3):
    return ((engine_xy[0] + W / 2) * scale, (H / 2 - engine_xy[1]) * scale)


def case_desktop(args, url, frames, profile):
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(args.work, "cd1.log"))
    try:
        load_stepped(d, url)
        d.run("Module.bf.step(240)")
        expect_same("the title in the canvas", canvas_pixels(d), frames["title"], args.out, "title")
        shown, scale, _ = screen_pixels(d, os.path.join(args.out, "web_title_desktop.png"))
        if scale != 3:
            raise Failure(f"a 540 x 960 page shows the canvas at {scale}x, not 3x")
        expect_same("the title on the screen", shown, frames["title"], args.out, "title_screen")
        print("PASS first frame: canvas and screen equal the headless frame")

        # A tap on the new-game button opens the job board, as in the headless run.
        stepped(d, lambda phase: touch(d, *viewport_point(NEW_GAME), phase))
        expect_same("after the tap", canvas_pixels(d), frames["jobs"], args.out, "jobs")
        # The back key closes it again.
        stepped(d, lambda phase: key(d, "Escape", phase))
        expect_same("after the back key", canvas_pixels(d), frames["back"], args.out, "back")
        print("PASS touch and keys: the game reacted as the headless game did")

        # A new game with the first job: the game saves it, and the storage is written back.
        if d.run("return Module.bf.store.writes") != 0:
            raise Failure("the storage was written before anything was saved")
        for point in (NEW_GAME, JOB_OK):
            stepped(d, lambda phase: touch(d, *viewport_point(point), phase))
        expect_same("after the new game", canvas_pixels(d), frames["started"], args.out, "started")
        wait(d, "return Module.bf.store.writes > 0 && !Module.bf.store.busy", "the storage write")
        load_stepped(d, url)
        d.run("Module.bf.step(240)")
        got = canvas_pixels(d)
        if diff_count(got, frames["title"]) == 0:
            raise Failure("after the reload the title looks as before the game was started")
        expect_same("after the reload", got, frames["reload"], args.out, "reload")
        screen_pixels(d, os.path.join(args.out, "web_reload_desktop.png"))
        print("PASS save: the game started before the reload came back from the browser's storage")

        # A second tab of the game plays without saving, so it cannot write over the first.
        first = d.s("GET", "/window")
        tab = d.s("POST", "/window/new", {"type": "tab"})["handle"]
        d.s("POST", "/window", {"handle": tab})
        load_stepped(d, url)
        notice = d.run("var n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;")
        if "another tab" not in notice or d.run("return Module.bf.storageOk"):
            raise Failure(f"a second tab does not say it plays without saving (notice: {notice!r})")
        d.s("DELETE", "/window")
        d.s("POST", "/window", {"handle": first})
        if not d.run("return Module.bf.storageOk"):
            raise Failure("the first tab lost its storage")
        print("PASS second tab: it says so and keeps its hands off the saves")

        # HELP opens the site's own help page by a relative address, and the site has it.
        d.run("window.bfOpened = []; window.open = function (u) { window.bfOpened.push(u); return null; };")
        stepped(d, lambda phase: touch(d, *viewport_point(HELP), phase))
        opened = d.run("return window.bfOpened")
        if len(opened) != 1 or not re.fullmatch(r"pages/help\.(en|ja)\.html", opened[0]):
            raise Failure(f"the help button opened {opened}, not the site's own help page")
        page = d.run_async("fetch(arguments[0]).then(r => r.text().then(t => arguments[1](r.status + ' ' + t)))",
                           opened[0])
        if not page.startswith("200 ") or "<html lang=" not in page:
            raise Failure(f"the site does not serve {opened[0]}: {page[:80]!r}")
        print(f"PASS help: the button opens {opened[0]}, which the site serves")
    finally:
        d.close()


def case_phone(args, url, frames, profile):
    d = Driver(args.chromedriver, args.chromium, 390, 844, profile, mobile=True,
               log_path=os.path.join(args.work, "cd2.log"))
    try:
        load_stepped(d, url)
        d.run("Module.bf.step(240)")
        expect_same("the phone's canvas", canvas_pixels(d), frames["title"], args.out, "phone")
        shown, scale, size = screen_pixels(d, os.path.join(args.out, "web_title_phone.png"))
        expect_same("the phone's screen", shown, frames["title"], args.out, "phone_screen")
        print(f"PASS phone: 390 x 844 at 3 device pixels a point shows the canvas at {scale}x "
              f"({W * scale} x {H * scale} of {size[0]} x {size[1]} device pixels)")
    finally:
        d.close()


def case_realtime(args, url, profile):
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(args.work, "cd3.log"))
    try:
        d.get(url)
        wait(d, "return !!(window.Module && Module.bf && Module.bf.ready)", "the first frame")
        first = d.run("return Module.bf.firstFrameMs")
        start = d.run("return Module.bf.frameCount()")
        time.sleep(2.0)
        later = d.run("return Module.bf.frameCount()")
        if later - start < 30:
            raise Failure(f"the game ran only {later - start} frames in 2 s of real time")
        # Sound starts with the first touch (the title's logo does nothing else here); the short
        # sounds have been fetched by then.
        x, y = viewport_point(LOGO)
        touch(d, x, y, "down")
        touch(d, x, y, "up")
        wait(d, "return Module.bf.audioCtx && Module.bf.audioCtx.state === 'running' && Module.bf.audioChunks > 30",
             "the sound to run", 10)
        wait(d, "return Module.bfClips && Module.bfClips.waiting.length === 0 && Module.bfClips.running === 0",
             "the sound files", 20)
        missing = [line for line in d.run("return window.bfLog") if line.startswith("audio:")]
        if missing:
            raise Failure(f"sound files missing: {missing[:5]}")
        # A hidden page is the background: no frames until it shows again.
        set_visibility(d, "hidden")
        held = d.run("return Module.bf.frameCount()")
        time.sleep(0.5)
        if d.run("return Module.bf.frameCount()") != held:
            raise Failure("frames ran while the page was hidden")
        set_visibility(d, "visible")
        time.sleep(0.5)
        if d.run("return Module.bf.frameCount()") <= held:
            raise Failure("no frames after the page showed again")
        # A new game's music comes compressed and is decoded by the browser.
        for point in (NEW_GAME, JOB_OK):
            x, y = viewport_point(point)
            touch(d, x, y, "down")
            time.sleep(0.1)
            touch(d, x, y, "up")
            time.sleep(1.0)
        wait(d, "return Module.bf.scene() === 'TutorialScene' && Module.bfClips.decoded >= 1 &&"
                " Module.bfClips.running === 0", "the tutorial's music", 20)
        # The sound reaches the speaker through the audio thread's stream, and it is not silence.
        wait(d, "return !!Module.bf.stream && !!Module.bf.streamReport && Module.bf.streamReport.played > 44100 &&"
                " Module.bf.streamReport.peak > 0.01", "the sound stream to play the music", 15)
        problems = [line for line in d.run("return window.bfLog") if line.startswith(("audio:", "web:"))]
        if problems:
            raise Failure(f"sound or storage trouble: {problems[:5]}")
        print(f"PASS real time: first frame {first:.0f} ms after the page was opened; "
              f"{later - start} frames in 2 s; sound runs after the first touch (through the audio worklet); "
              f"held while hidden; music decoded from MP3")
    finally:
        d.close()


def case_fight(args, url, profile):
    frames = headless_fight_frames(args.game, args.work)
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(args.work, "cd5.log"))
    try:
        d.get(url + f"?test&fight={FIGHT_FLOOR}")
        wait(d, "return !!(window.Module && Module.bf && Module.bf.frameCount && Module.bf.frameCount() === 0)",
             "the fight to start")
        d.run(f"Module.bf.step({WALK - 1})")
        d.run("Module._bf_web_key(2, 1)")
        done = WALK - 1
        for n in FIGHT_SHOTS:
            d.run(f"Module.bf.step({n - done})")
            done = n
            expect_same(f"the fight at frame {n}", canvas_pixels(d), frames[n], args.out, f"fight{n}")
        print(f"PASS fight: the busy fight on floor {FIGHT_FLOOR} at frames {FIGHT_SHOTS} equals the headless frames")
    finally:
        d.close()


def case_no_storage(args, url, frames, profile):
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(args.work, "cd4.log"))
    try:
        # As in a private window of a browser that refuses IndexedDB there.
        cdp(d, "Page.addScriptToEvaluateOnNewDocument", {
            "source": "Object.defineProperty(window, 'indexedDB', {get: function () { return undefined; }});"})
        load_stepped(d, url)
        notice = d.run("var n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;")
        if "not keeping" not in notice:
            raise Failure(f"no notice that saving is off (notice: {notice!r})")
        # A tap on the notice puts it away.
        box = d.run("var r = document.getElementById('notice').getBoundingClientRect();"
                    "return [r.left + r.width / 2, r.top + r.height / 2];")
        touch(d, box[0], box[1], "down")
        touch(d, box[0], box[1], "up")
        if not d.run("return document.getElementById('notice').hidden"):
            raise Failure("a tap on the notice did not put it away")
        d.run("Module.bf.step(240)")
        expect_same("the title without storage", canvas_pixels(d), frames["title"], args.out, "nostorage")
        screen_pixels(d, os.path.join(args.out, "web_no_storage.png"))
        print("PASS no storage: the page says so once and the game plays on")
    finally:
        d.close()


def case_compression(args, url):
    """The server sends the pre-compressed copies as a static host does: by the browser's
    Accept-Encoding, with the file's own type, and they hold the file's own bytes."""
    import gzip
    import urllib.request
    brotli = shutil.which("brotli")
    with open(os.path.join(args.site, "brambleflit.wasm"), "rb") as f:
        wasm = f.read()
    cases = [("br, gzip", "br" if brotli else "gzip"), ("gzip, deflate", "gzip"), ("", None),
             ("br;q=0, gzip;q=0.5", "gzip"), ("identity", None), ("*", "br" if brotli else "gzip")]
    for accept, want in cases:
        req = urllib.request.Request(url + "brambleflit.wasm", headers={"Accept-Encoding": accept})
        with urllib.request.urlopen(req, timeout=20) as r:
            body, headers = r.read(), r.headers
        got = headers.get("Content-Encoding")
        if got != want or headers.get("Content-Type") != "application/wasm" or headers.get("Vary") != "Accept-Encoding":
            raise Failure(f"Accept-Encoding {accept!r}: sent {got!r}, {headers.get('Content-Type')!r}, "
                          f"Vary {headers.get('Vary')!r} (wanted {want!r}, application/wasm, Accept-Encoding)")
        if want == "gzip":
            body = gzip.decompress(body)
        elif want == "br":
            body = subprocess.run([brotli, "-d", "-c"], input=body, stdout=subprocess.PIPE, check=True).stdout
        if body != wasm:
            raise Failure(f"Accept-Encoding {accept!r}: the {want or 'plain'} body is not the wasm file")
    print(f"PASS compression: {'brotli, ' if brotli else ''}gzip or plain by Accept-Encoding, "
          f"with the file's type and Vary")


# ---- offline play and new builds -----------------------------------------------------------
# The site is served from a folder of its own (hard links where they can be: web_site.py and
# these cases replace files rather than write into them), under a sub-path as on a static host.

WEB_SITE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web_site.py")
WEB_SERVE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web_serve.py")


class Server:
    """scripts/web_serve.py on ROOT, on a given port (the same origin across a restart)."""

    def __init__(self, root, port=0):
        self.root = root
        self.proc = subprocess.Popen([sys.executable, WEB_SERVE, root, "--port", str(port), "--quiet"],
                                     stdout=subprocess.PIPE, text=True)
        self.base = self.proc.stdout.readline().strip()
        if not self.base:
            raise Failure("the server did not start")
        self.port = int(self.base.rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            self.proc.wait(10)


def link_or_copy(src, dst):
    try:
        os.link(src, dst)
    except OSError:  # another file system
        shutil.copy2(src, dst)


def linked_site(site, root):
    game = os.path.join(root, "game")
    shutil.copytree(site, game, copy_function=link_or_copy)
    return game



def run_promise(d, script, *args):
    """The value of an async script body (it may await; its return value is the result)."""
    return d.run_async("var done = arguments[arguments.length - 1];"
                       "(async function () {" + script + "}).apply(null, Array.prototype.slice.call(arguments, 0, -1))"
                       ".then(done, function (e) { done('error: ' + e); });", *args)


def wait_for_worker(d):
    wait(d, "return !!(navigator.serviceWorker && navigator.serviceWorker.controller)",
         "the service worker to take the page over", 30)


CACHED_SOUNDS = ("var names = await caches.keys(); var n = 0;"
                 "for (var name of names) for (var r of await (await caches.open(name)).keys())"
                 "  if (r.url.indexOf('/assets/Sounds/') >= 0 && /\\.wav$/.test(r.url)) n++;"
                 "return n;")


def short_sounds(site):
    folder = os.path.join(site, "assets", "Sounds")
    return sorted(n for n in os.listdir(folder) if n.endswith(".wav") and not n.startswith("bgm_"))



def case_offline(args, frames, profile):
    """One visit, then the server goes away: the reloaded page (a phone's) plays from the
    cache, with its sounds, and its save is there."""
    root = os.path.join(args.work, "offline-root")
    os.makedirs(root)
    linked_site(args.site, root)
    server = Server(root)
    url = server.base + "game/"
    d = Driver(args.chromedriver, args.chromium, 390, 844, profile, mobile=True,
               log_path=os.path.join(args.work, "cd5.log"))
    try:
        load_stepped(d, url)
        wait_for_worker(d)
        errors = cdp(d, "Page.getInstallabilityErrors").get("installabilityErrors", [])
        if errors:
            raise Failure(f"the page cannot be installed as an app: {errors}")
        manifest = run_promise(d, "return await (await fetch('manifest.webmanifest')).json();")
        if manifest.get("display") != "fullscreen" or manifest.get("orientation") != "portrait":
            raise Failure(f"the installed app would not be full screen in portrait: {manifest}")
        # A new game, saved to the browser's storage.
        d.run("Module.bf.step(240)")
        for point in (NEW_GAME, JOB_OK):
            stepped(d, lambda phase: touch(d, *canvas_point(d, point), phase))
        expect_same("the phone's new game", canvas_pixels(d), frames["started"], args.out, "offline_started")
        wait(d, "return Module.bf.store.writes > 0 && !Module.bf.store.busy", "the storage write")
        want = len(short_sounds(args.site))
        deadline = time.time() + 30
        while run_promise(d, CACHED_SOUNDS) < want:
            if time.time() > deadline:
                raise Failure(f"only {run_promise(d, CACHED_SOUNDS)} of {want} sounds were kept for offline play")
            time.sleep(0.2)
        server.stop()

        load_stepped(d, url)
        if not run_promise(d, "try { await fetch('assets/Sounds/bgm_boss.mp3?x'); return false; }"
                              " catch (e) { return true; }"):
            raise Failure("the server still answers: the reload proves nothing")
        d.run("Module.bf.step(240)")
        expect_same("the title offline", canvas_pixels(d), frames["reload"], args.out, "offline_reload")
        shown, scale, _ = screen_pixels(d, os.path.join(args.out, "web_offline_phone.png"))
        expect_same("the phone's screen offline", shown, frames["reload"], args.out, "offline_screen")
        wait(d, "return Module.bfClips && Module.bfClips.waiting.length === 0 && Module.bfClips.running === 0",
             "the sounds from the cache", 20)
        problems = [line for line in d.run("return window.bfLog") if line.startswith(("audio:", "web:", "offline:"))]
        if problems:
            raise Failure(f"offline trouble: {problems[:5]}")
        print(f"PASS offline: installable; after one visit the server stopped, the reload played from the "
              f"cache with its {want} sounds and its save, the phone's frame equal to the headless one")
    finally:
        d.close()
        server.stop()


# What the page ran: marks put into a second build's files, read back as the page saw them.
LOADED = """(function () {
  window.bfLoaded = {};
  function note(r) {
    if (r && r.module) window.bfLoaded.wasm = WebAssembly.Module.customSections(r.module, 'bftest').length;
    return r;
  }
  var streaming = WebAssembly.instantiateStreaming, plain = WebAssembly.instantiate;
  if (streaming) WebAssembly.instantiateStreaming = function () { return streaming.apply(this, arguments).then(note); };
  WebAssembly.instantiate = function () { return plain.apply(this, arguments).then(note); };
  var open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, url) {
    var x = this;
    if (/\\.data$/.test(url)) x.addEventListener('load', function () { window.bfLoaded.data = x.response.byteLength; });
    return open.apply(this, arguments);
  };
})();"""
RAN = ("return {html: !!document.querySelector('meta[name=bf-test-build]'), js: window.bfTestMark || '',"
       " wasm: window.bfLoaded.wasm, data: window.bfLoaded.data};")
DATA_PAD = 4096


def make_second_build(game):
    """Build B: the same game with a mark in the page, both scripts, the wasm (a custom section)
    and the data file (padding), then the site finished again (new hash, new worker)."""
    def replace(name, change):
        path = os.path.join(game, name)
        with open(path, "rb") as f:
            data = change(f.read())
        with open(path + ".new", "wb") as f:
            f.write(data)
        os.replace(path + ".new", path)  # a new file: the hard-linked original stays as it was

    replace("index.html", lambda b: b.replace(b"</head>", b'<meta name="bf-test-build" content="B">\n</head>'))
    replace("start.js", lambda b: b + b"\nwindow.bfTestMark = (window.bfTestMark || '') + 'start';\n")
    replace("brambleflit.js", lambda b: b + b"\n;window.bfTestMark = (window.bfTestMark || '') + 'js';\n")
    replace("brambleflit.wasm", lambda b: b + b"\x00\x08\x06bftestB")
    replace("brambleflit.data", lambda b: b + bytes(DATA_PAD))
    out = subprocess.run([sys.executable, WEB_SITE, game], check=True, stdout=subprocess.PIPE, text=True).stdout
    return json.loads(out)["build"]


def case_new_build(args, frames, profile):
    """A new build on the host: the running build's page keeps every file of its own; the next
    start runs every file of the new one, and the old cache is gone."""
    root = os.path.join(args.work, "update-root")
    os.makedirs(root)
    game = linked_site(args.site, root)
    data_a = os.path.getsize(os.path.join(game, "brambleflit.data"))
    old = {"html": False, "js": "", "wasm": 0, "data": data_a}
    new = {"html": True, "js": "startjs", "wasm": 1, "data": data_a + DATA_PAD}
    server = Server(root)
    url = server.base + "game/"
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(args.work, "cd6.log"))
    names = "return await caches.keys();"
    try:
        cdp(d, "Page.addScriptToEvaluateOnNewDocument", {"source": LOADED})
        load_stepped(d, url)
        wait_for_worker(d)
        first = run_promise(d, names)
        if len(first) != 1 or d.run(RAN) != old:
            raise Failure(f"the first visit: caches {first}, ran {d.run(RAN)}")
        server.stop()
        build_b = make_second_build(game)

        # A host half-way through copying the new build (its worker, the old wasm file): the
        # new build does not install, and nothing of it is kept.
        wasm = os.path.join(game, "brambleflit.wasm")
        os.replace(wasm, wasm + ".b")
        for ext in (".br", ".gz"):
            if os.path.exists(wasm + ext):
                os.replace(wasm + ext, wasm + ".b" + ext)
        link_or_copy(os.path.join(args.site, "brambleflit.wasm"), wasm)
        server = Server(root, server.port)
        load_stepped(d, url)
        state = run_promise(d, "var r = await navigator.serviceWorker.getRegistration();"
                               "try { await r.update(); } catch (e) {}"
                               "for (var i = 0; i < 200 && r.installing; i++) await new Promise(function (ok) { setTimeout(ok, 50); });"
                               "return {waiting: !!r.waiting, installing: !!r.installing, caches: await caches.keys()};")
        if state != {"waiting": False, "installing": False, "caches": first} or d.run(RAN) != old:
            raise Failure(f"a half-copied new build was taken up: {state}, ran {d.run(RAN)}")
        os.remove(wasm)
        for ext in ("", ".br", ".gz"):
            if os.path.exists(wasm + ".b" + ext):
                os.replace(wasm + ".b" + ext, wasm + ext)

        # The old build's page runs on, all of it; the new build installs beside it and waits.
        load_stepped(d, url)
        if d.run(RAN) != old:
            raise Failure(f"a page of the old build ran files of the new one: {d.run(RAN)}")
        wait(d, "return navigator.serviceWorker.getRegistration().then(function (r) { window.bfWaiting ="
                " !!(r && r.waiting); }), window.bfWaiting", "the new build to install", 30)
        both = run_promise(d, names)
        if len(both) != 2 or not any(n.endswith(" " + build_b) for n in both):
            raise Failure(f"while the old build runs the caches are {both}")

        # The next start: the old page closes, a new one opens.
        tab = d.s("POST", "/window/new", {"type": "tab"})["handle"]
        d.s("DELETE", "/window")
        d.s("POST", "/window", {"handle": tab})
        cdp(d, "Page.addScriptToEvaluateOnNewDocument", {"source": LOADED})
        d.get(server.base)  # the host's own listing, outside the game's scope
        deadline = time.time() + 30
        while (left := run_promise(d, names)) != [n for n in both if n.endswith(" " + build_b)]:
            if time.time() > deadline:
                raise Failure(f"the old build's cache is still there: {left}")
            time.sleep(0.2)
        load_stepped(d, url)
        if d.run(RAN) != new:
            raise Failure(f"the next start did not run the new build entirely: {d.run(RAN)}")
        d.run("Module.bf.step(240)")
        expect_same("the new build's title", canvas_pixels(d), frames["title"], args.out, "new_build")
        print(f"PASS new build: a half-copied one was refused; the old page kept its own files; the next start"
              f" ran build {build_b}'s page, scripts, wasm and data, and only its cache is left")
    finally:
        d.close()
        server.stop()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--site", required=True)
    p.add_argument("--game", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--chromium", default=os.environ.get("BF_CHROMIUM") or shutil.which("chromium") or "")
    p.add_argument("--chromedriver", default=os.environ.get("BF_CHROMEDRIVER") or shutil.which("chromedriver") or "")
    p.add_argument("--case", action="append", help="run only this case (may repeat)")
    args = p.parse_args()
    if not os.path.isfile(os.path.join(args.site, "brambleflit.wasm")):
        # scripts/test.sh builds it first and sets BF_WEB_REQUIRED: there a missing build fails.
        print(f"browser test: no browser build in {args.site} (scripts/web.sh builds it)")
        return 1 if os.environ.get("BF_WEB_REQUIRED") else SKIP
    if not args.chromium or not args.chromedriver:
        print("browser test: SKIPPED: chromium or chromedriver not found (Debian packages chromium, chromium-driver)")
        return SKIP
    os.makedirs(args.out, exist_ok=True)
    args.work = tempfile.mkdtemp(prefix="bf-web-")
    server = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "..", "..", "scripts",
                                                            "web_serve.py"), args.site, "--port", "0", "--quiet"],
                              stdout=subprocess.PIPE, text=True)
    failed = 0
    try:
        url = server.stdout.readline().strip()
        frames = headless_frames(args.game, args.work)
        try:
            probe = Driver(args.chromedriver, args.chromium, 200, 200, os.path.join(args.work, "probe"),
                           log_path=os.path.join(args.work, "cd0.log"))
            probe.close()
        except WebDriverError as e:
            print(f"browser test: SKIPPED: chromium cannot start here ({e})")
            return SKIP
        cases = [("compression", lambda: case_compression(args, url)),
                 ("desktop", lambda: case_desktop(args, url, frames, os.path.join(args.work, "p1"))),
                 ("phone", lambda: case_phone(args, url, frames, os.path.join(args.work, "p2"))),
                 ("real time", lambda: case_realtime(args, url, os.path.join(args.work, "p3"))),
                 ("no storage", lambda: case_no_storage(args, url, frames, os.path.join(args.work, "p4"))),
                 ("offline", lambda: case_offline(args, frames, os.path.join(args.work, "p5"))),
                 ("new build", lambda: case_new_build(args, frames, os.path.join(args.work, "p6"))),
                 # Saves that travel between the page and the desktop, and renderer kills
                 # (tests/web/saves_browser_test.py).
                 ("saves travel", lambda: saves_browser_test.case_travel(args, url, os.path.join(args.work, "p7"))),
                 ("renderer kills", lambda: saves_browser_test.case_kills(args, url, os.path.join(args.work, "p8"))),
                 ("fight", lambda: case_fight(args, url, os.path.join(args.work, "p9")))]
        for name, run in cases:
            if args.case and name not in args.case:
                continue
            try:
                run()
            except (Failure, WebDriverError, subprocess.CalledProcessError) as e:
                failed += 1
                print(f"FAIL {name}: {e}")
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(args.work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
