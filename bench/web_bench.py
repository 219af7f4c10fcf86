#!/usr/bin/env python3
"""The browser build's speed, measured in Debian's chromium (headless) set up as a phone
(390 x 844 points, 3 device pixels a point, touch), the site served by scripts/web_serve.py:

- first load on a slow network (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency, no cache):
  the bytes transferred before the first frame (every request started before it) and the time
  from opening the page to the first frame;
- a busy fight (the page's "?fight=23": a strong hero walking into a full row on floor 23,
  the random source seeded), its sound on, in real time with the CPU slowed 1, 4 and 6 times
  (Emulation.setCPUThrottlingRate): frames a second, the share of frame intervals over 20 ms
  and over 33 ms (all of them, and those away from a floor change), the worst interval, and
  the page's own work per frame (the game's step, drawing, sound and putting the frame on the
  screen);
- one game step in the browser against the same step of the native headless build
  (`brambleflit --headless --fight 23 --seed 1 --draw-every-frame`), with the sound off and on;
- the wasm heap and the memory of the page's renderer process (RSS and PSS) after the fight.

  bench/web_bench.py [--site build-web/site] [--game build/bin/brambleflit]
                     [--seconds 10] [--rates 1,4,6] [--json FILE] [--skip-load]

Build first: scripts/web.sh (the site) and the desktop build (the native step). Timings move
with the machine's load; run it on a quiet machine and compare runs of the same day."""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from webdriver import Driver  # noqa: E402

PHONE = (390, 844)
FLOOR = 23
# Frames before the hero starts walking (as the field benchmark does) and the warm-up after it.
WALK_AT = 40
WARM_SECONDS = 4.0


def cdp(d, cmd, **params):
    return d.s("POST", "/goog/cdp/execute", {"cmd": cmd, "params": params})


def wait(d, script, what, seconds=60):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            if d.run(script):
                return
        except Exception:
            pass
        time.sleep(0.05)
    raise RuntimeError(f"timed out waiting for {what}; page log: {d.run('return (window.bfLog || []).slice(-10)')}")


def phone(args, name):
    return Driver(args.chromedriver, args.chromium, PHONE[0], PHONE[1], os.path.join(args.work, name), mobile=True,
                  log_path=os.path.join(args.work, name + ".log"))


def first_load(args, url):
    d = phone(args, "load")
    try:
        cdp(d, "Network.enable")
        cdp(d, "Network.setCacheDisabled", cacheDisabled=True)
        cdp(d, "Network.emulateNetworkConditions", offline=False, latency=150,
            downloadThroughput=1.6e6 / 8, uploadThroughput=750e3 / 8)
        d.get(url)
        wait(d, "return !!(window.Module && Module.bf && Module.bf.ready)", "the first frame", 180)
        r = d.run("""
            var first = Module.bf.firstFrameMs, files = [];
            var nav = performance.getEntriesByType('navigation')[0];
            var all = [nav].concat(performance.getEntriesByType('resource'));
            for (var i = 0; i < all.length; i++) {
              var e = all[i];
              if (e && e.startTime <= first)
                files.push([e.name.replace(location.origin, ''), e.transferSize, e.encodedBodySize, e.decodedBodySize]);
            }
            return {first: first, files: files};""")
        sounds = [f for f in r["files"] if "/assets/Sounds/" in f[0]]
        return {"first_frame_ms": r["first"], "bytes": sum(f[1] for f in r["files"]),
                "sound_bytes": sum(f[1] for f in sounds), "files": r["files"]}
    finally:
        d.close()


def renderer(driver):
    """The page's renderer process: the largest (by RSS) `--type=renderer` process under the
    driver's chromium, with its RSS and PSS (KiB); pid 0 when there is none."""
    children = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
            children.setdefault(ppid, []).append(int(pid))
        except (OSError, IndexError, ValueError):
            pass
    todo, mine = [driver.proc.pid], []
    while todo:
        p = todo.pop()
        mine.append(p)
        todo.extend(children.get(p, []))
    best = (0, 0, 0)
    for p in mine:
        try:
            with open(f"/proc/{p}/cmdline", "rb") as f:
                if b"--type=renderer" not in f.read():
                    continue
            fields = {}
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 2 and parts[0].endswith(":"):
                        fields[parts[0][:-1]] = int(parts[1])
            best = max(best, (fields.get("Rss", 0), fields.get("Pss", 0), p))
        except OSError:
            pass
    return {"rss_kib": best[0], "pss_kib": best[1], "pid": best[2]}


def cpu_ms(pid):
    """CPU time (user and system, all threads) the process has used, in ms."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000.0 / os.sysconf("SC_CLK_TCK")
    except (OSError, IndexError, ValueError):
        return 0.0


RECORDER = """
  var rec = window.bfRec = {t: [], work: [], floor: []};
  var tick = Module._bf_web_tick;
  Module._bf_web_tick = function (now) {
    var a = performance.now();
    tick(now);
    rec.work.push(performance.now() - a);
    rec.t.push(now);
    rec.floor.push(Module._bf_web_floor ? Module._bf_web_floor() : 0);
  };"""


def start_sound(d):
    """A key the game does not use starts the page's sound, as the first key a player presses."""
    cdp(d, "Input.dispatchKeyEvent", type="rawKeyDown", key="Shift", code="ShiftLeft", windowsVirtualKeyCode=16)
    cdp(d, "Input.dispatchKeyEvent", type="keyUp", key="Shift", code="ShiftLeft", windowsVirtualKeyCode=16)
    wait(d, "return Module.bf.audioCtx && Module.bf.audioCtx.state === 'running'", "the sound", 10)


def share(values, limit):
    return sum(1 for v in values if v > limit) / len(values) if values else 0.0


def fight(args, url, rate):
    d = phone(args, f"fight{rate}")
    try:
        d.get(url + f"?fight={FLOOR}")
        wait(d, "return !!(window.Module && Module.bf && Module.bf.ready)", "the first frame")
        start_sound(d)
        cdp(d, "Emulation.setCPUThrottlingRate", rate=rate)
        wait(d, f"return Module.bf.frameCount() >= {WALK_AT}", "the fight's first frames")
        d.run("Module._bf_web_key(2, 1)")
        time.sleep(WARM_SECONDS)
        pid = renderer(d)["pid"]
        d.run(RECORDER)
        before = d.run("return Module.bf.streamReport || null")
        cpu0 = cpu_ms(pid)
        time.sleep(args.seconds)
        cpu1 = cpu_ms(pid)
        rec = d.run("return window.bfRec;")
        after = d.run("return Module.bf.streamReport || null")
        heap = d.run("return (typeof HEAPU8 !== 'undefined' ? HEAPU8 : Module.HEAPU8).length")
        mem = renderer(d)
        cdp(d, "Emulation.setCPUThrottlingRate", rate=1)
    finally:
        d.close()
    t, work, floor = rec["t"], rec["work"], rec["floor"]
    gaps = [b - a for a, b in zip(t, t[1:])]
    # A frame at a floor change (the floor differs from the one a second before or after) is
    # no fight frame: the new floor is set up then.
    near = [any(floor[j] != floor[i] for j in range(max(0, i - 60), min(len(floor), i + 61)))
            for i in range(1, len(t))]
    calm = [g for g, n in zip(gaps, near) if not n]
    seconds = (t[-1] - t[0]) / 1000 if len(t) > 1 else 0
    return {
        "rate": rate, "frames": len(gaps), "fps": len(gaps) / seconds if seconds else 0,
        "over20": share(gaps, 20), "over33": share(gaps, 33), "over33_calm": share(calm, 33),
        "calm_frames": len(calm), "worst_ms": max(gaps) if gaps else 0, "worst_calm_ms": max(calm) if calm else 0,
        "work_median_ms": statistics.median(work) if work else 0,
        "work_p95_ms": sorted(work)[int(len(work) * 0.95)] if work else 0,
        "floors": sorted(set(floor)), "heap_bytes": heap, **mem,
        "cpu_ms_per_frame": (cpu1 - cpu0) / len(t) if t else 0,
        "sound_gaps": after["dry"] - before["dry"] if before and after and "dry" in after else None,
    }


STEP_TIMER = """
  // The page's clock counts in steps of 0.1 ms: the steps are timed together, five times over
  // (the fastest counts: the machine's other work only ever adds).
  var n = arguments[0], best = Infinity;
  for (var round = 0; round < 5; round++) {
    var a = performance.now();
    for (var i = 0; i < n; i++) Module.bf.step(1);
    best = Math.min(best, (performance.now() - a) / n);
  }
  return best;"""


def web_step(args, url):
    d = phone(args, "step")
    try:
        d.get(url + f"?test&fight={FLOOR}")
        wait(d, "return !!(window.Module && Module.bf && Module.bf.frameCount && Module.bf.frameCount() === 0)",
             "the game to start")
        d.run(f"Module.bf.step({WALK_AT})")
        d.run("Module._bf_web_key(2, 1)")
        d.run(f"Module.bf.step({int(WARM_SECONDS * 60)})")
        # The browser compiles the hot code again, optimised, in the background.
        d.run(f"Module.bf.step({int(WARM_SECONDS * 60)})")
        time.sleep(3)
        quiet = d.run(STEP_TIMER, args.steps)
        start_sound(d)
        loud = d.run(STEP_TIMER, args.steps)
        return {"step_ms": quiet, "step_sound_ms": loud}
    finally:
        d.close()


def native_step(args):
    """The least over runs of (time of a long run - time of a short one) / the frames between."""
    work = os.path.join(args.work, "native")
    os.makedirs(work, exist_ok=True)
    script = os.path.join(work, "walk.txt")
    with open(script, "w") as f:
        f.write(f"{(WALK_AT - 1) / 60 - 0.001:.4f} keydown right\n")
    short = WALK_AT + int(WARM_SECONDS * 60)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")

    def run(frames):
        data = os.path.join(work, "data")
        shutil.rmtree(data, ignore_errors=True)
        start = time.perf_counter()
        subprocess.run([args.game, "--headless", "--fight", str(FLOOR), "--seed", "1", "--draw-every-frame",
                        "--frames", str(frames), "--script", script, "--data-dir", data],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        return time.perf_counter() - start

    per = []
    for _ in range(5):
        a, b = run(short), run(short + args.steps * 4)
        per.append((b - a) / (args.steps * 4) * 1000)
    return min(per)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--site", default=os.path.join(ROOT, "build-web", "site"))
    p.add_argument("--game", default=os.path.join(ROOT, "build", "bin", "brambleflit"))
    p.add_argument("--seconds", type=float, default=10.0, help="seconds of fight measured at each rate")
    p.add_argument("--rates", default="1,4,6", help="CPU slow-downs to measure the fight at")
    p.add_argument("--steps", type=int, default=600, help="steps timed for the step ratio")
    p.add_argument("--json", help="also write every figure to this file")
    p.add_argument("--skip-load", action="store_true", help="leave out the slow-network first load")
    p.add_argument("--chromium", default=os.environ.get("BF_CHROMIUM") or shutil.which("chromium") or "")
    p.add_argument("--chromedriver", default=os.environ.get("BF_CHROMEDRIVER") or shutil.which("chromedriver") or "")
    args = p.parse_args()
    if not os.path.isfile(os.path.join(args.site, "brambleflit.wasm")):
        sys.exit(f"web_bench: no browser build in {args.site} (scripts/web.sh builds it)")
    if not args.chromium or not args.chromedriver:
        sys.exit("web_bench: chromium or chromedriver not found (Debian packages chromium, chromium-driver)")
    args.work = tempfile.mkdtemp(prefix="bf-webbench-")
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web_serve.py"), args.site,
                               "--port", "0", "--quiet"], stdout=subprocess.PIPE, text=True)
    out = {"load": None, "fight": [], "step": None}
    try:
        url = server.stdout.readline().strip()
        if not args.skip_load:
            out["load"] = first_load(args, url)
        for rate in [float(r) for r in args.rates.split(",") if r]:
            out["fight"].append(fight(args, url, rate))
        out["step"] = web_step(args, url)
        if os.path.isfile(args.game):
            out["step"]["native_ms"] = native_step(args)
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(args.work, ignore_errors=True)

    rows = []
    if out["load"]:
        ld = out["load"]
        rows.append(("bytes before the first frame (transferred), of them sounds", f"{ld['bytes'] / 1024:.0f} / "
                     f"{ld['sound_bytes'] / 1024:.0f}", "KiB"))
        rows.append(("first frame, 1.6 Mbit/s and 150 ms", f"{ld['first_frame_ms'] / 1000:.2f}", "s"))
    for f in out["fight"]:
        x = f"x{f['rate']:g}"
        rows.append((f"fight {x}: frames a second", f"{f['fps']:.1f}", "fps"))
        rows.append((f"fight {x}: frames over 20 ms / over 33 ms", f"{f['over20'] * 100:.1f} / {f['over33'] * 100:.1f}", "%"))
        rows.append((f"fight {x}: over 33 ms away from a floor change, worst there",
                     f"{f['over33_calm'] * 100:.1f} / {f['worst_calm_ms']:.1f}", "% / ms"))
        rows.append((f"fight {x}: the page's work a frame, median / 95th", f"{f['work_median_ms']:.2f} / {f['work_p95_ms']:.2f}", "ms"))
        rows.append((f"fight {x}: CPU time of the renderer process a frame (all its threads)",
                     f"{f['cpu_ms_per_frame']:.2f}", "ms"))
        if f.get("sound_gaps") is not None:
            rows.append((f"fight {x}: gaps in the sound (the audio worklet ran dry)", f"{f['sound_gaps']}", ""))
    st = out["step"]
    rows.append(("one step in the browser, sound off / on (x1)", f"{st['step_ms']:.3f} / {st['step_sound_ms']:.3f}", "ms"))
    if "native_ms" in st:
        rows.append(("one step native (headless, drawn)", f"{st['native_ms']:.3f}", "ms"))
        rows.append(("wasm / native, sound off / on", f"{st['step_ms'] / st['native_ms']:.1f} / "
                     f"{st['step_sound_ms'] / st['native_ms']:.1f}", "x"))
    if out["fight"]:
        last = out["fight"][-1]
        rows.append(("wasm heap", f"{last['heap_bytes'] / 2 ** 20:.0f}", "MiB"))
        rows.append(("renderer process RSS / PSS", f"{last['rss_kib'] / 1024:.0f} / {last['pss_kib'] / 1024:.0f}", "MiB"))
    print("| figure | value | unit |\n| --- | ---: | --- |")
    for r in rows:
        print(f"| {r[0]} | {r[1]} | {r[2]} |")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(out, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
