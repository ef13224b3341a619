#!/usr/bin/env python3
"""Launch time of the game: from exec to the first presented frame.

Runs the game RUNS times (default 5) in a window under SDL's dummy video
driver (or the X server in DISPLAY with --x11), with a small preloaded shim
that notes the time of the first SDL_RenderPresent and ends the process, and
prints every run and the median in milliseconds, twice: "cold" runs start
with an empty cache folder (sounds are synthesized), "warm" runs share one
cache folder that an unmeasured first run filled (the usual start):

    scripts/measure_startup.py [--binary build/lilyhop] [--runs 5] [--x11] [-- game args]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def build_shim(folder):
    shim = os.path.join(folder, "first_present_shim.so")
    subprocess.run(["cc", "-O2", "-shared", "-fPIC", "-o", shim,
                    os.path.join(HERE, "first_present_shim.c"), "-ldl"], check=True)
    return shim


def one_run(binary, shim, extra, x11, folder, cache):
    stamp = os.path.join(folder, "present.ns")
    if os.path.exists(stamp):
        os.remove(stamp)
    env = dict(os.environ)
    env["LD_PRELOAD"] = shim
    env["LILYHOP_FIRST_PRESENT_FILE"] = stamp
    if not x11:
        env["SDL_VIDEODRIVER"] = "dummy"
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env["XDG_CACHE_HOME"] = cache
    # Keep the player's own preferences out of it.
    args = [binary, "--prefs", os.path.join(folder, "prefs.json")] + extra
    start = time.time_ns()
    proc = subprocess.run(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30)
    if not os.path.exists(stamp):
        sys.exit("no frame was presented (exit %d): %s" % (proc.returncode, proc.stderr.decode().strip()))
    with open(stamp) as f:
        return (int(f.read()) - start) / 1e6


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default=os.path.join(HERE, "..", "build", "lilyhop"))
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--x11", action="store_true", help="use the X server in DISPLAY, not the dummy driver")
    p.add_argument("extra", nargs="*", help="arguments for the game")
    a = p.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        shim = build_shim(folder)
        cold = []
        for i in range(a.runs):
            cache = os.path.join(folder, "cold%d" % i)
            cold.append(one_run(a.binary, shim, a.extra, a.x11, folder, cache))
        warm_cache = os.path.join(folder, "warm")
        one_run(a.binary, shim, a.extra, a.x11, folder, warm_cache)
        warm = [one_run(a.binary, shim, a.extra, a.x11, folder, warm_cache) for _ in range(a.runs)]
    for kind, times in (("cold", cold), ("warm", warm)):
        print("%s: %s ms" % (kind, " ".join("%.1f" % t for t in times)))
    for kind, times in (("cold", cold), ("warm", warm)):
        print("RESULT bench=startup start=%s binary=%s runs=%d median_ms=%.1f"
              % (kind, a.binary, a.runs, statistics.median(times)))


if __name__ == "__main__":
    main()
