#!/usr/bin/env python3
"""Plays every shipped scene, headless, under the sanitizer build, for a given
number of simulated hours, and reports runs, hours, errors and memory.

    scripts/soak.py [--build build-sanitize] [--hours 10] [--run-seconds 600]
                    [--jobs 3] [--long-hours 0] [--long-build build]
                    [--long-sessions attract,survival] [--long-samples FOLDER]

Runs cycle through assets/scenes with a new seed each time: the bot plays
the scenes it knows (arcade, retro and survival stages, the endless run, the
platform-hopping test), every other scene gets a seeded script of random
menu keys (arrows, Enter, Escape, W A S D), and the title is also left idle
so its attract demo plays. Each run keeps its preferences in a folder of its
own, so the files beside them are written and read as a player's are.

An error is a run that exits non-zero or whose output holds a sanitizer
report (AddressSanitizer, LeakSanitizer, "runtime error:").

--long-hours H adds two single sessions of H simulated hours each, the
attract demo (the title left idle) and a survival bot session, whose
resident memory is sampled every second. Resident memory swings by a MB or
two within seconds (scene loads, the bot's search), so start and end are
medians over a window (a fortieth of the session, at least 30 s): start from
10 s of wall time in (by then the first scene runs and the loading peak is
given back), end over the session's last window; printed with end minus
start, the range of every sample after the first 10 s, and the median of the
window after a warm-up (a twentieth of the session). --long-samples FOLDER
writes every sample of each session to FOLDER/NAME-rss.csv (wall seconds,
resident kB). They run in --long-build
(default: the plain build, since the address sanitizer's quarantine holds
freed memory on purpose and would hide what the game itself keeps).
"""
import argparse
import glob
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
BOT_PREFIXES = ("Arcade_Stage", "Retro_Stage", "Survival_Stage", "Survival_Endless",
                "Survival_Test")
REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:")


def scenes():
    names = sorted(os.path.splitext(os.path.basename(p))[0]
                   for p in glob.glob(os.path.join(ROOT, "assets", "scenes", "*.json")))
    plan = []
    for n in names:
        bot = n.startswith(BOT_PREFIXES) and not n.endswith("Base")
        plan.append((n, "bot" if bot else "keys"))
    plan.append(("Title", "idle"))
    return plan


def key_script(rng, seconds):
    keys = ["upArrow", "downArrow", "leftArrow", "rightArrow", "enter", "escape", "w", "a",
            "s", "d"]
    t, lines = 1.0, []
    while t < seconds and len(lines) < 20000:
        lines.append("%.2f key %s" % (t, rng.choice(keys)))
        t += rng.uniform(0.3, 4.0)
    return "\n".join(lines) + "\n"


def sanitizer_env():
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = "detect_leaks=1"
    env["LSAN_OPTIONS"] = "suppressions=" + os.path.join(ROOT, "tests", "lsan_system_libs.supp")
    env["UBSAN_OPTIONS"] = "print_stacktrace=1"
    return env


def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        return None
    return None


def play(exe, scene, how, seed, seconds, folder, sample=False):
    """Runs one session; returns (exit code, output, [(t, rss kB)])."""
    cmd = [exe, "--headless", "--scene", scene, "--seconds", str(seconds), "--seed", str(seed),
           "--prefs", os.path.join(folder, "prefs.json")]
    if how == "bot":
        cmd.append("--autopilot")
    elif how == "keys":
        script = os.path.join(folder, "keys-%d.txt" % seed)
        with open(script, "w") as f:
            f.write(key_script(random.Random(seed), seconds))
        cmd += ["--script", script]
    out = tempfile.TemporaryFile()
    proc = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, env=sanitizer_env())
    samples, start = [], time.time()
    while proc.poll() is None:
        if sample:
            kb = rss_kb(proc.pid)
            if kb:
                samples.append((time.time() - start, kb))
        time.sleep(1.0 if sample else 0.2)
    out.seek(0)
    text = out.read().decode("utf-8", "replace")
    return proc.returncode, text, samples


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build-sanitize"))
    ap.add_argument("--hours", type=float, default=10)
    ap.add_argument("--run-seconds", type=float, default=600)
    ap.add_argument("--jobs", type=int, default=3)
    ap.add_argument("--long-hours", type=float, default=0)
    ap.add_argument("--long-build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--long-sessions", default="attract,survival",
                    help="which long sessions to run (attract, survival)")
    ap.add_argument("--long-samples", help="folder for the long sessions' resident-memory samples")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    exe = os.path.join(a.build, "lilyhop")
    plan = scenes()
    total = a.hours * 3600
    lock = threading.Lock()
    state = {"next": 0, "planned": 0.0, "runs": 0, "seconds": 0.0, "errors": []}
    work = tempfile.mkdtemp(prefix="soak-")

    def worker(job):
        folder = os.path.join(work, "job%d" % job)
        os.makedirs(folder)
        while True:
            with lock:
                if state["planned"] >= total:
                    return
                i = state["next"]
                state["next"] += 1
                seconds = min(a.run_seconds, total - state["planned"])
                state["planned"] += seconds
            scene, how = plan[i % len(plan)]
            seed = a.seed * 100003 + i
            code, text, _ = play(exe, scene, how, seed, seconds, folder)
            bad = code != 0 or any(r in text for r in REPORTS)
            with lock:
                state["runs"] += 1
                state["seconds"] += seconds
                print("run %d: %s %s seed %d, %.0f s: %s" %
                      (state["runs"], scene, how, seed, seconds, "error" if bad else "ok"),
                      flush=True)
                if bad:
                    first = next((l for l in text.splitlines() if any(r in l for r in REPORTS)),
                                 text.strip().splitlines()[-1] if text.strip() else "")
                    state["errors"].append("%s %s seed %d: exit %d: %s" %
                                           (scene, how, seed, code, first[:200]))
                    with open(os.path.join(work, "error-%d.log" % i), "w") as f:
                        f.write(text)

    long_results = []

    def long_session(name, scene, how):
        folder = os.path.join(work, "long-" + name)
        os.makedirs(folder)
        seconds = a.long_hours * 3600
        code, text, samples = play(os.path.join(a.long_build, "lilyhop"), scene, how, a.seed,
                                   seconds, folder, sample=True)
        if a.long_samples:
            os.makedirs(a.long_samples, exist_ok=True)
            with open(os.path.join(a.long_samples, name + "-rss.csv"), "w") as f:
                f.write("wall_s,rss_kb\n")
                f.writelines("%.1f,%d\n" % s for s in samples)
        samples = samples or [(0, 0)]
        wall = samples[-1][0]
        window = max(30.0, wall / 40)

        def median_from(t):
            kb = sorted(s[1] for s in samples if t <= s[0] < t + window) or [samples[-1][1]]
            return kb[len(kb) // 2]

        running = [s[1] for s in samples if s[0] >= 10.0] or [samples[-1][1]]
        long_results.append((name, scene, code, median_from(10.0),
                             median_from(max(10.0, wall / 20)), min(running), max(running),
                             median_from(wall - window), wall, window,
                             any(r in text for r in REPORTS)))

    started = time.time()
    threads = [threading.Thread(target=worker, args=(j,)) for j in range(a.jobs)]
    if a.long_hours > 0:
        sessions = {"attract": ("Title", "idle"), "survival": ("Survival_Endless", "bot")}
        for name in a.long_sessions.split(","):
            if name not in sessions:
                sys.exit("unknown long session " + name)
            threads.append(threading.Thread(target=long_session, args=(name,) + sessions[name]))
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print("soak: %d runs, %.2f simulated hours, %d errors, %d scenes, %.0f s wall (%s)" %
          (state["runs"], state["seconds"] / 3600, len(state["errors"]), len(plan),
           time.time() - started, os.path.basename(a.build)))
    for e in state["errors"]:
        print("  error: " + e)
    for name, scene, code, start, warm, least, most, end, wall, window, report in long_results:
        print("long %s (%s, %.2f simulated hours, %s): exit %d%s, resident %.1f MB at the "
              "start, %.1f MB at the end (%+.1f MB; medians over %.0f s), %.1f MB after "
              "warm-up (%+.1f MB to the end), %.1f to %.1f MB throughout, %.0f s wall" %
              (name, scene, a.long_hours, os.path.basename(a.long_build), code,
               ", sanitizer report" if report else "", start / 1024, end / 1024,
               (end - start) / 1024, window, warm / 1024, (end - warm) / 1024, least / 1024,
               most / 1024, wall))
    if not state["errors"]:
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("logs of the failed runs: " + work)
    bad = state["errors"] or any(r[2] != 0 or r[10] for r in long_results)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
