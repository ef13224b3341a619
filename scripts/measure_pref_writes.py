#!/usr/bin/env python3
"""Frame times of a window session in which the best score rises on every hop,
so that every hop asks for a preference write:

    scripts/measure_pref_writes.py [--binary build/lilyhop] [--seconds 60] [--seed 3]

A headless bot run of Survival_Endless is recorded and turned into a script of
its key presses (checked to replay to the same best score headless), then the
script plays in a window (under xvfb-run when DISPLAY is unset) with --stats
and fresh preferences. With strace present, the preference renames are counted
by thread: the game thread should make none. Prints the game's statistics and
one RESULT line.
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = "Survival_Endless"


def best(prefs_file):
    with open(prefs_file) as f:
        return json.load(f).get("BstScre", 0)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--binary", default=os.path.join(HERE, "..", "build", "lilyhop"))
    p.add_argument("--seconds", type=float, default=60)
    p.add_argument("--seed", type=int, default=3)
    a = p.parse_args()
    tmp = tempfile.mkdtemp(prefix="lilyhop-prefwrites-")
    replay, script, dump = (os.path.join(tmp, n) for n in ("bot.replay", "bot.script", "check.json"))
    common = ["--scene", SCENE, "--seed", str(a.seed)]
    subprocess.run([a.binary, "--headless", "--seconds", str(a.seconds), "--autopilot", "--record", replay] + common,
                   check=True, capture_output=True)
    subprocess.run([a.binary, "--headless", "--seconds", "1", "--dump", dump] + common, check=True, capture_output=True)
    with open(dump) as f:
        d = json.load(f)
    # Game frames per second: a multiple of 60 (the first frames run before the clock starts).
    rate = round(d["frames"] / d["time"] / 60) * 60
    # A recorded press of frame N is seen by the game as a script line fed
    # before its game frame N + 3; half a frame inside that window.
    lines = []
    with open(replay) as f:
        for line in f:
            m = re.match(r"^(\d+) (down|up) (\S+)$", line.strip())
            if m:
                lines.append("%.6f key%s %s" % ((int(m.group(1)) + 2.5) / rate, m.group(2), m.group(3)))
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    check_prefs = os.path.join(tmp, "check-prefs.json")
    subprocess.run([a.binary, "--headless", "--seconds", str(a.seconds), "--script", script, "--prefs", check_prefs]
                   + common, check=True, capture_output=True)
    headless_best = best(check_prefs)

    prefs = os.path.join(tmp, "prefs.json")
    cmd = [a.binary, "--windowed", "--mute", "--stats", "--script", script, "--prefs", prefs] + common
    trace = os.path.join(tmp, "strace.txt")
    if shutil.which("strace"):
        cmd = ["strace", "-f", "-e", "trace=rename", "-o", trace] + cmd
    if not os.environ.get("DISPLAY"):
        cmd = ["xvfb-run", "-a", "-s", "-screen 0 1080x1920x24"] + cmd
    env = dict(os.environ, LILYHOP_WINDOW_SECONDS=str(a.seconds + 2))
    out = subprocess.run(cmd, env=env, check=True, capture_output=True, text=True).stdout
    print(out, end="")
    game_thread = other = -1
    if os.path.exists(trace):
        renames = [l.split()[0] for l in open(trace) if "rename(" in l and "prefs.json" in l]
        pids = [l.split()[0] for l in open(trace) if "+++ exited" in l]
        main_pid = pids[-1] if pids else ""
        game_thread = sum(1 for t in renames if t == main_pid)
        other = len(renames) - game_thread
    worst = lambda label: float(re.search(label + r".*worst\s+([0-9.]+)", out).group(1))
    print("RESULT bench=pref_writes scene=%s seconds=%g best_headless=%d best_window=%d "
          "worst_simulate_ms=%.3f worst_sim_draw_ms=%.3f prefs_renames_game_thread=%d prefs_renames_writer=%d"
          % (SCENE, a.seconds, headless_best, best(prefs), worst("simulate"), worst("sim\\+draw"), game_thread, other))
    shutil.rmtree(tmp)


if __name__ == "__main__":
    main()
