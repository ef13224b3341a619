#!/usr/bin/env python3
"""What a frame costs, each figure beside its floor, in one run:

    scripts/measure_frame_cost.py [--build build-lto] [--rounds 7] [--core 2]
                                  [--seconds 12] [--no-window]

1. Busy lanes through the engine against the same workload on bare Box2D
   (same Box2D build, the one the CMake project links; same collision
   filtering), in interleaved rounds on one core (compare_busy_lanes.py).
2. The per-displayed-frame cost at 60 Hz of Arcade_Stage1 and
   Survival_Endless, split into simulating and drawing (bench_frame_cost:
   the renderer path's submission and the software rasterizer), beside
   Box2D's own step of the same bodies and the same draw operations
   submitted alone; the median of --rounds runs on one core.
3. The window's whole-process CPU (all its threads: SDL, the GL driver,
   the mixer) at 60 Hz under Xvfb, for the title, the menu and
   Arcade_Stage1, on the path the game picks (on Xvfb's software GL: the
   game's own rasterizer, one picture a frame) and on the renderer path;
   the floor is bench_window_floor, a window of the same size that only
   shows one ready picture a frame. CPU is read from /proc between 4 s
   after launch and 1 s before the window closes, so start-up is left out;
   the X server's own CPU over the same span is printed beside it.

Benchmark figures are for an optimised build with link-time optimisation,
as shipped (cmake -B build-lto -DCMAKE_BUILD_TYPE=Release).
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TICK = os.sysconf("SC_CLK_TCK")


def linked_box2d(build):
    """Where the CMake project finds Box2D, and the library the floor links."""
    where = "built from source by the project"
    try:
        with open(os.path.join(build, "CMakeCache.txt")) as f:
            cache = f.read().splitlines()
    except OSError:
        cache = []
    system = any(l.startswith("LILYHOP_SYSTEM_BOX2D:") and l.split("=", 1)[1].strip() in ("ON", "1", "TRUE")
                 for l in cache)
    if system or not any(l.startswith("LILYHOP_SYSTEM_BOX2D:") for l in cache):
        for line in cache:
            if line.startswith("box2d_DIR:") and "NOTFOUND" not in line:
                where = "installed package, " + line.split("=", 1)[1].strip()
    lib = "statically linked"
    ldd = subprocess.run(["ldd", os.path.join(build, "bench_busy_lanes_box2d")], capture_output=True, text=True)
    for line in ldd.stdout.splitlines():
        if "box2d" in line:
            lib = line.split("=>")[-1].split("(")[0].strip()
    return where, lib


def fields(line):
    return dict(kv.split("=", 1) for kv in line.split()[1:] if "=" in kv)


def busy_lanes(a):
    out = subprocess.run([sys.executable, os.path.join(HERE, "compare_busy_lanes.py"), "--rounds", str(a.rounds),
                          "--core", str(a.core), "--build", a.build], capture_output=True, text=True, check=True)
    for line in out.stdout.splitlines():
        if line.startswith("RESULT"):
            f = fields(line)
            name = os.path.basename(f["program"])
            print("  %-24s median %8.3f us/frame   ratio to floor %.3f (paired %.3f)" % (
                name, float(f["median_us_per_frame"]), float(f["ratio_to_box2d"]), float(f["paired_ratio"])))
    print("  target: lilyhop at most 1.10 x the floor")


def frame_cost(a):
    runs = {}
    for _ in range(a.rounds):
        out = subprocess.run(["taskset", "-c", str(a.core), os.path.join(a.build, "bench_frame_cost")],
                             capture_output=True, text=True, check=True).stdout
        for line in out.splitlines():
            if line.startswith("RESULT"):
                f = fields(line)
                runs.setdefault(f["scene"], []).append(f)
    keys = ["simulate_us", "simulate_floor_us", "draw_us", "draw_floor_us", "frame_us", "frame_floor_us",
            "software_draw_us", "software_draw_floor_us"]
    for scene, rs in runs.items():
        m = {k: statistics.median(float(r[k]) for r in rs) for k in keys}
        print("  %-17s simulate %6.1f us (floor %5.1f)  draw %6.1f us (floor %5.1f)  frame %6.1f us (floor %5.1f) "
              "= %.2f x floor" % (scene, m["simulate_us"], m["simulate_floor_us"], m["draw_us"], m["draw_floor_us"],
                                  m["frame_us"], m["frame_floor_us"], m["frame_us"] / m["frame_floor_us"]))
        print("  %-17s software rasterizer draw at 540x960: %6.1f us (floor %5.1f); %s drawables, %s game frames "
              "and %s physics steps per displayed frame" % (
                  "", m["software_draw_us"], m["software_draw_floor_us"], rs[0]["drawables"],
                  rs[0]["game_frames_per_displayed"], rs[0]["steps_per_displayed"]))
    print("  target: a displayed frame of Arcade_Stage1 at most 2 x its floor")


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        parts = f.read().rsplit(")", 1)[1].split()
    return int(parts[11]) + int(parts[12])  # utime + stime, every thread


def window_cpu(argv, env, seconds, xvfb_pid):
    """Cores used by the process between 4 s and seconds-1 s, and by the X server meanwhile."""
    proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        time.sleep(4)
        t0, c0, x0 = time.monotonic(), cpu_ticks(proc.pid), cpu_ticks(xvfb_pid)
        time.sleep(seconds - 5)
        t1, c1, x1 = time.monotonic(), cpu_ticks(proc.pid), cpu_ticks(xvfb_pid)
    except (FileNotFoundError, ProcessLookupError):
        proc.wait()
        sys.exit("%s ended early: %s" % (argv[0], proc.stderr.read().decode().strip()))
    proc.wait(timeout=30)
    span = t1 - t0
    return (c1 - c0) / TICK / span, (x1 - x0) / TICK / span


def windows(a):
    if not shutil.which("Xvfb"):
        print("  Xvfb is not installed (Debian package xvfb): skipped")
        return
    display = None
    for n in range(91, 120):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            display = n
            break
    xvfb = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(100):
            if os.path.exists("/tmp/.X11-unix/X%d" % display):
                break
            time.sleep(0.05)
        with tempfile.TemporaryDirectory() as folder:
            env = dict(os.environ)
            env.update({"DISPLAY": ":%d" % display, "LILYHOP_WINDOW_SECONDS": str(a.seconds),
                        "XDG_CACHE_HOME": os.path.join(folder, "cache"), "SDL_AUDIODRIVER": "dummy"})
            env.pop("WAYLAND_DISPLAY", None)
            game = os.path.join(a.build, "lilyhop")
            prefs = os.path.join(folder, "prefs.json")
            # One unmeasured run fills the sound cache, as a usual start finds it.
            subprocess.run([game, "--mute", "--prefs", prefs, "--scene", "Title"],
                           env=dict(env, LILYHOP_WINDOW_SECONDS="3"), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            floor = os.path.join(a.build, "bench_window_floor")
            for label, path in (("chosen path", None), ("renderer path", "renderer")):
                e = dict(env)
                if path:
                    e["LILYHOP_DRAW_PATH"] = path
                f, fx = window_cpu([floor], e, a.seconds, xvfb.pid)
                print("  %-13s floor (a window showing one picture a frame): %.3f of a core (X server %.3f)" % (
                    label, f, fx))
                for scene in ("Title", "Steam_MainMenu", "Arcade_Stage1"):
                    c, cx = window_cpu([game, "--mute", "--prefs", prefs, "--scene", scene], e, a.seconds,
                                       xvfb.pid)
                    print("  %-13s %-15s %.3f of a core (floor %.3f; X server %.3f)" % (label, scene, c, f, cx))
    finally:
        xvfb.terminate()
        xvfb.wait()
    print("  target: at most 0.30 of a core for the whole process on the menu and on Arcade_Stage1")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build", default=os.path.join(HERE, "..", "build-lto"))
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--core", type=int, default=2)
    p.add_argument("--seconds", type=float, default=12)
    p.add_argument("--no-window", action="store_true", help="leave out the window figures")
    a = p.parse_args()
    a.build = os.path.abspath(a.build)
    where, lib = linked_box2d(a.build)
    print("Box2D: what the CMake project links (%s); both busy-lanes programs and bench_frame_cost link %s"
          % (where, lib))
    print("busy lanes (%d interleaved rounds on core %d):" % (a.rounds, a.core))
    busy_lanes(a)
    print("displayed frame at 60 Hz (median of %d runs on core %d):" % (a.rounds, a.core))
    frame_cost(a)
    if not a.no_window:
        print("window at 60 Hz under Xvfb (%g s runs):" % a.seconds)
        windows(a)


if __name__ == "__main__":
    main()
