"""Saves that travel and saves that survive, in the browser build (run by browser_test.py).

- travel: a game started in the page is exported from the page's saves panel, imported by the
  desktop build (--import-saves) and continued there (--continue N shows the run); played on
  and exported by the desktop, it is imported by the page (packed again with deflated entries,
  as another zip tool may), whose title then shows exactly what
  the desktop's title shows; a damaged, a foreign and an unsafely named archive are refused
  with the saves unchanged and the game going on.
- kills: the page's renderer is crashed (DevTools Page.crash) at seeded random moments while a
  slot is played, some of them while the storage is being written back; after every kill the
  reloaded page has every slot it had, no save file damaged, and no slot older than its last
  save that had reached the storage."""
import base64
import io
import os
import random
import subprocess
import time
import zipfile

import pngread
from pagetools import (H, W, Failure, canvas_pixels, canvas_point, cdp, diff_count, key, load_stepped,
                       set_visibility, touch, wait)
from webdriver import Driver, WebDriverError
NEW_GAME = (0, 71)
JOB_OK = (-36, -126)
KILLS = 20
# The page's saves panel is up (engine/web/web_saves.js) once the game has started.
SAVES_READY = "Module.bf.saves"
SEED = 1919
# Each file written back holds the storage's transaction open this long (?slowstorage).
SLOW_MS = 60



def desktop(game, *args):
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    r = subprocess.run([game, *args], capture_output=True, text=True, env=env)
    return r.returncode, r.stdout, r.stderr


def desktop_ok(game, *args):
    code, out, err = desktop(game, *args)
    if code != 0:
        raise Failure(f"the desktop build failed ({' '.join(args)}): {err.strip()[-300:]}")
    return out


def desktop_title(game, data, work, name):
    """The desktop build's title at frame 240 for the saves in `data` (a copy: nothing written)."""
    shot = os.path.join(work, f"{name}.png")
    script = os.path.join(work, f"{name}.txt")
    with open(script, "w") as f:
        f.write(f"{239 / 60 - 0.001:.4f} screenshot {shot}\n")
    copy = os.path.join(work, f"{name}-data")
    subprocess.run(["cp", "-r", data, copy], check=True)
    desktop_ok(game, "--headless", "--frames", "240", "--script", script, "--data-dir", copy)
    with open(shot, "rb") as f:
        return pngread.decode(f.read())[2]






def tap(d, xy, frames=59):
    x, y = canvas_point(d, xy)
    touch(d, x, y, "down")
    d.run("Module.bf.step(1)")
    touch(d, x, y, "up")
    d.run(f"Module.bf.step({frames})")






def state(d):
    return d.run("return Module.bf.saves.state()")


def page_export(d, sub=""):
    r = d.run("var a = Module.bf.saves.exportArchive(arguments[0]); var s = '';"
              "for (var i = 0; i < a.bytes.length; i++) s += String.fromCharCode(a.bytes[i]);"
              "return [a.count, btoa(s)];", sub)
    return r[0], base64.b64decode(r[1])


def page_import(d, data, reload=True):
    return d.run_async("var done = arguments[arguments.length - 1];"
                       "var b = Uint8Array.from(atob(arguments[0]), function (c) { return c.charCodeAt(0); });"
                       "Module.bf.saves.importArchive(b, !arguments[1]).then(done);",
                       base64.b64encode(data).decode(), reload)


def wait_written(d, before):
    wait(d, f"return Module.bf.store.writes > {before} && !Module.bf.store.busy && !Module.bf.store.again",
         "the storage write")


def import_and_reload(d, url, data):
    d.run("window.bfOldPage = 1")
    r = page_import(d, data)
    if not r.get("ok"):
        raise Failure(f"the page refused a good archive: {r}")
    if not r.get("written"):
        raise Failure(f"the import was not written back to the storage: {r}")
    # The page loads again by itself.
    wait(d, "return !window.bfOldPage", "the reload", 10)
    wait(d, "return !!(window.Module && Module.bf && Module.bf.saves && Module.bf.frameCount &&"
            " Module.bf.frameCount() === 0)", "the game after the reload")
    return r


def case_travel(args, url, profile):
    game, work = args.game, args.work
    d = Driver(args.chromedriver, args.chromium, 540, 960, profile, log_path=os.path.join(work, "cd-saves1.log"))
    try:
        load_stepped(d, url, ready=SAVES_READY)
        d.run("Module.bf.step(240)")
        # A new game in the page (its first: slot 0), saved and written back.
        writes = d.run("return Module.bf.store.writes")
        for point in (NEW_GAME, JOB_OK):
            tap(d, point)
        d.run("Module.bf.step(240)")
        wait_written(d, writes)
        page = state(d)
        if "0" not in page["slots"]:
            raise Failure(f"the page's new game is not in slot 0: {page}")
        count, zipped = page_export(d)
        if count < 3:
            raise Failure(f"the page exported only {count} files")
        phone_zip = os.path.join(work, "from-page.zip")
        with open(phone_zip, "wb") as f:
            f.write(zipped)

        # The desktop takes it and continues the run.
        desk = os.path.join(work, "desk")
        desktop_ok(game, "--data-dir", desk, "--import-saves", phone_zip)
        line = desktop_ok(game, "--headless", "--data-dir", desk, "--continue", "0", "--frames", "1").splitlines()[0]
        s0 = page["slots"]["0"]
        if f"floor {s0['floor']}" not in line or f"play time {s0['time']} s" not in line:
            raise Failure(f"the desktop continues another run than the page's {s0}: {line}")
        print(f"PASS saves to the desktop: the page's export ({count} files) continues there: {line}")

        # Played on there, exported, and back into the page: its title shows what the desktop's does.
        desktop_ok(game, "--headless", "--data-dir", desk, "--continue", "0", "--autoplay", "2", "--seed", "19")
        desktop_ok(game, "--headless", "--data-dir", desk, "--new-game", "MONK", "--slot", "4", "--frames", "1")
        desk_zip = os.path.join(work, "from-desktop.zip")
        desktop_ok(game, "--data-dir", desk, "--export-saves", desk_zip)
        want = desktop_title(game, desk, work, "desk-title")
        with open(desk_zip, "rb") as f:
            desk_bytes = f.read()
        # As a phone's file manager may pack it again: deflated entries, which the page inflates.
        packed = io.BytesIO()
        with zipfile.ZipFile(io.BytesIO(desk_bytes)) as src, zipfile.ZipFile(packed, "w", zipfile.ZIP_DEFLATED) as dst:
            for info in src.infolist():
                dst.writestr(info.filename, src.read(info))
        import_and_reload(d, url, packed.getvalue())
        d.run("Module.bf.step(240)")
        got = canvas_pixels(d)
        n = diff_count(got, want)
        if n:
            with open(os.path.join(args.out, "web_saves_imported_got.png"), "wb") as f:
                f.write(pngread.encode(W, H, got))
            raise Failure(f"after the import the page's title differs from the desktop's in {n} pixels")
        with open(os.path.join(args.out, "web_saves_imported.png"), "wb") as f:
            f.write(pngread.encode(W, H, got))
        after = state(d)
        if sorted(after["slots"]) != ["0", "4"] or after["damaged"]:
            raise Failure(f"the page's saves after the import: {after}")
        notice = d.run("var n = document.getElementById('notice'); return n.hidden ? '' : n.textContent;")
        if "imported" not in notice:
            raise Failure(f"the reloaded page does not say the saves were imported (notice: {notice!r})")
        kept = d.run("return FS.readdir('/data').filter(function (n) { return n.indexOf('before-import-') === 0; })")
        if len(kept) != 1:
            raise Failure(f"the page kept no folder of the replaced saves: {kept}")
        kept_count, _ = page_export(d, kept[0])
        if kept_count != count:
            raise Failure(f"the kept folder {kept[0]} holds {kept_count} saves, not the {count} replaced")
        print(f"PASS saves from the desktop: the page's title equals the desktop's; the replaced saves are in {kept[0]}")

        # Refused archives change nothing, and the game goes on.
        broken = bytearray(desk_bytes)
        broken[len(broken) // 3] ^= 0x20
        foreign = d.run("var z = Module.bf.saves.zip([{name: new TextEncoder().encode('readme.txt'),"
                        " data: new TextEncoder().encode('hello')}]); var s = '';"
                        "for (var i = 0; i < z.length; i++) s += String.fromCharCode(z[i]); return btoa(s);")
        unsafe = d.run("var z = Module.bf.saves.zip([{name: new TextEncoder().encode('../brambleflit__system.bytes'),"
                       " data: FS.readFile('/data/brambleflit__system.bytes')}]); var s = '';"
                       "for (var i = 0; i < z.length; i++) s += String.fromCharCode(z[i]); return btoa(s);")
        refusals = [("damaged", bytes(broken), "damaged"), ("not a zip", b"PK? nothing here", "not a zip archive"),
                    ("foreign", base64.b64decode(foreign), "not a save file"),
                    ("unsafe name", base64.b64decode(unsafe), "has a path")]
        files = d.run("var out = {}; FS.readdir('/data').forEach(function (n) {"
                      " if (n.indexOf('brambleflit') === 0) out[n] = Array.from(FS.readFile('/data/' + n)).join(','); });"
                      " return out;")
        for what, data, mentions in refusals:
            frames = d.run("return Module.bf.frameCount()")
            r = page_import(d, data, reload=False)
            if r.get("ok") or mentions not in r.get("text", ""):
                raise Failure(f"the {what} archive was not refused as it should be: {r}")
            d.run("Module.bf.step(2)")
            if d.run("return Module.bf.frameCount()") != frames + 2:
                raise Failure(f"the game stopped after the refused {what} archive")
        now = d.run("var out = {}; FS.readdir('/data').forEach(function (n) {"
                    " if (n.indexOf('brambleflit') === 0) out[n] = Array.from(FS.readFile('/data/' + n)).join(','); });"
                    " return out;")
        if now != files:
            raise Failure("a refused archive changed the saves")
        print("PASS refused archives: damaged, not a zip, foreign and unsafely named; the saves unchanged, "
              f"the game going on (\"{r['text'][:90]}...\")")

        # The desktop's run played on in the page, and back to the desktop once more.
        d.run("Module.bf.step(240)")
        tap(d, (0, 71))
        tap(d, (61, 45), 119)
        key(d, "ArrowRight", "down")
        d.run("Module.bf.step(2400)")
        set_visibility(d, "hidden")
        wait(d, "return !Module.bf.store.busy && !Module.bf.store.again", "the storage write")
        played = state(d)["slots"]["0"]
        if played["time"] <= after["slots"]["0"]["time"]:
            raise Failure(f"the page did not play slot 0 on: {played}")
        _, zipped = page_export(d)
        with open(phone_zip, "wb") as f:
            f.write(zipped)
        back = os.path.join(work, "desk-again")
        desktop_ok(game, "--data-dir", back, "--import-saves", phone_zip)
        line = desktop_ok(game, "--headless", "--data-dir", back, "--continue", "0", "--frames", "1").splitlines()[0]
        if f"floor {played['floor']}" not in line or f"play time {played['time']} s" not in line:
            raise Failure(f"the desktop continues another run than the page played on {played}: {line}")
        print(f"PASS and back: played on in the page, the run continues on the desktop: {line}")
    finally:
        d.close()


def crash(d):
    """Crashes the game's tab; a spare tab, opened first, takes over."""
    game_tab = d.s("GET", "/window")
    spare = d.s("POST", "/window/new", {"type": "tab"})["handle"]
    d.s("POST", "/window", {"handle": game_tab})
    try:
        cdp(d, "Page.crash")
    except WebDriverError as e:
        if "crashed" not in str(e):
            raise
    else:
        raise Failure("the tab did not crash")
    try:
        d.s("DELETE", "/window")
    except WebDriverError:
        pass
    d.s("POST", "/window", {"handle": spare})


def case_kills(args, url, profile):
    game, work = args.game, args.work
    rng = random.Random(SEED)
    # Three slots made on the desktop, with some progress each.
    data = os.path.join(work, "kill-desk")
    for slot in range(3):
        desktop_ok(game, "--headless", "--data-dir", data, "--new-game", str(slot + 1), "--slot", str(slot),
                   "--autoplay", "2", "--seed", str(slot + 3))
    zipped = os.path.join(work, "kill.zip")
    desktop_ok(game, "--data-dir", data, "--export-saves", zipped)
    with open(zipped, "rb") as f:
        archive = f.read()
    d = Driver(args.chromedriver, args.chromium, 390, 844, profile, mobile=True,
               log_path=os.path.join(work, "cd-saves2.log"))
    slow = f"&slowstorage={SLOW_MS}"
    try:
        load_stepped(d, url, slow, SAVES_READY)
        # On a phone the panel's button sits beside the game screen, never over it.
        b = d.run("var b = document.getElementById('saves-button').getBoundingClientRect();"
                  "var c = document.getElementById('game').getBoundingClientRect();"
                  "return [b.left, b.top, b.right, b.bottom, c.left, c.top, c.right, c.bottom,"
                  " getComputedStyle(document.getElementById('saves-button')).display];")
        if b[8] == "none" or not (b[3] <= b[5] or b[1] >= b[7] or b[2] <= b[4] or b[0] >= b[6]):
            raise Failure(f"the saves button is hidden or over the game screen: {b}")
        # The button opens the panel; the game holds still while it is open (nothing imported
        # yet: no saves from before an import to offer) and goes on once it closes.
        x, y = b[0] + 4, b[1] + 4
        touch(d, x, y, "down")
        touch(d, x, y, "up")
        shown = d.run("var p = document.getElementById('saves-panel'); return [!p.hidden,"
                      " getComputedStyle(p.querySelectorAll('button')[2]).display];")
        frames = d.run("Module.bf.step(5); return Module.bf.frameCount()")
        if shown != [True, "none"] or frames != 0:
            raise Failure(f"the saves panel (shown, its third button) {shown}, frames {frames} while it is open")
        d.run("Module.bf.saves.show(false); Module.bf.step(5)")
        if d.run("return Module.bf.frameCount()") != 5:
            raise Failure("the game does not go on once the saves panel closes")
        import_and_reload(d, url, archive)
        confirmed = state(d)
        if sorted(confirmed["slots"]) != ["0", "1", "2"]:
            raise Failure(f"the imported slots are not there: {confirmed}")
        during_write = 0
        for kill in range(KILLS):
            slot = kill % 3
            d.run("Module.bf.step(240)")
            tap(d, (0, 71 - 21 * slot))
            tap(d, (61, 71 - 21 * slot - 26), 119)
            if d.run("return Module.bf.scene()") != "MainScene":
                raise Failure(f"kill {kill}: slot {slot} did not continue (scene {d.run('return Module.bf.scene()')})")
            key(d, "ArrowRight", "down")
            segments = rng.randint(1, 4)
            for seg in range(segments):
                d.run(f"Module.bf.step({rng.randint(300, 1800)})")
                if seg + 1 < segments and rng.random() < 0.6:
                    # To the background and back: the pause save (when a floor changed since the
                    # last one), written back before play goes on; what is in memory is then in
                    # the storage too.
                    set_visibility(d, "hidden")
                    wait(d, "return !Module.bf.store.busy && !Module.bf.store.again", "the storage write")
                    confirmed = state(d)
                    set_visibility(d, "visible")
            mode = "play"
            if rng.random() < 0.5:
                # The pause save, and the kill while its write-back may still run.
                mode = "pause"
                set_visibility(d, "hidden")
                # When the pause saved something, its write-back runs now: the kill lands in it.
                if d.run("return Module.bf.store.busy"):
                    time.sleep(rng.uniform(0, SLOW_MS / 1000))
            busy = d.run("return Module.bf.store.busy")
            during_write += 1 if busy else 0
            if os.environ.get("BF_DEBUG"):
                print(kill, mode, busy, d.run("return [Module.bf.store.writes, Module.bf.scene()]"), state(d)["slots"],
                      [x for x in d.run("return bfLog") if "continue" in x or "floor" in x][-3:])
            crash(d)
            load_stepped(d, url, slow, SAVES_READY)
            now = state(d)
            if now["damaged"]:
                raise Failure(f"kill {kill}: damaged save files after the reload: {now['damaged']}")
            for s, was in confirmed["slots"].items():
                got = now["slots"].get(s)
                if not got:
                    raise Failure(f"kill {kill}: slot {s} is gone after the reload: {now}")
                if got["time"] < was["time"]:
                    raise Failure(f"kill {kill}: slot {s} went back from {was} to {got}: more than the last save lost")
            confirmed = now
        d.run("Module.bf.step(240)")
        if d.run("return Module.bf.scene()") != "TitleScene":
            raise Failure("the title does not come after the last kill")
        print(f"PASS renderer kills: {KILLS} kills (seed {SEED}), {during_write} during a storage write-back; every "
              f"slot loads afterwards, none damaged, none older than its last written save")
    finally:
        d.close()
