#!/usr/bin/env python3
"""SIGKILLs the game while it writes each of the files it keeps beside the
preferences, round after round, and reports what the kills did to them.

    scripts/kill_loop.py [--build build] [--rounds 300] [--only prefs,board,...]

Files: the preferences (an arcade bot raising the best score), the local
leaderboard (a survival game over, reached from the splash so the board is
signed in), a best-run replay (a short arcade run with a new best), a
--record recording, and the online board's queue of runs to post (a short
arcade run with a new best, the service away). Each kind runs in its own
folder, all kinds side by side.

A round starts the game, waits until a temporary file of the target appears
beside it (the write has begun), waits 0 to 3 ms more (so some kills land
after the rename), and sends SIGKILL. After the kill the target is checked:
  lost     it was there, whole, before the round and is missing after it
  corrupt  it is there but does not read back (bad JSON, a replay whose check
           line is missing or does not match)
At the end the game is started once more in each folder (its start sweeps
the temporary files killed writers left) and what is still there is counted:
  temp     "<name>.tmp-XXXXXX" files left, and "kept"
           "<name>.corrupt-*" files the game moved aside (it only does that
           for a file it could not read)
A round in which the game ended before any write showed is counted as
"missed" and not as a kill (the loop goes on until it has --rounds kills);
"mid-write" counts the kills that left a temporary file behind (they landed
before the rename). The preferences' best score is set back to 0 before each
round, so that every round writes the table again.
"""
import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def replay_reads(path):
    data = open(path, "rb").read()
    if not data.startswith(b"lilyhop-replay "):
        return False
    at = data.rfind(b"\ncheck ")
    if at < 0 or not data.endswith(b"\n"):
        return False
    want = data[at + 7:].strip().decode("ascii", "replace")
    return want == "%08x" % (zlib.crc32(data[:at + 1]) & 0xFFFFFFFF)


def json_reads(path, check):
    try:
        return check(json.load(open(path, encoding="utf-8")))
    except (ValueError, UnicodeDecodeError):
        return False


def prefs_ok(d):
    return isinstance(d, dict) and all(isinstance(v, int) for v in d.values())


def board_ok(d):
    return isinstance(d, dict) and isinstance(d.get("boards"), dict)


def queue_ok(d):
    return isinstance(d, dict) and isinstance(d.get("posts"), list)


def survival_script():
    lines = ["8.5 key enter", "9.5 key enter", "12 click Canvas/First/Play",
             "13.5 click Canvas/Modes/Survival"]
    lines += ["%.2f key w" % (16 + i * 0.3) for i in range(200)]
    return "\n".join(lines) + "\n"


# name: (target file, reader, arguments, script text, fresh preferences each round)
KINDS = {
    "prefs": ("prefs.json", lambda p: json_reads(p, prefs_ok),
              "--scene Arcade_Stage1 --autopilot --seconds 60", None, False),
    "board": ("leaderboard.json", lambda p: json_reads(p, board_ok),
              "--scene Splash --seconds 80", survival_script(), False),
    "best": ("best-arcade.replay", replay_reads,
             "--scene Arcade_Stage1 --seconds 4", "3 key w\n", True),
    "record": ("rec.replay", replay_reads,
               "--scene Arcade_Stage1 --seconds 4 --record {dir}/rec.replay", "3 key w\n", False),
    # nothing listens on port 9: the best run stays queued for the online board
    "queue": ("board-queue.json", lambda p: json_reads(p, queue_ok),
              "--scene Arcade_Stage1 --seconds 4 --board http://127.0.0.1:9", "3 key w\n", True),
}


def temp_names(folder, target):
    pattern = re.compile(re.escape(target) + r"\.tmp-[A-Za-z0-9]{6}$")
    return [n for n in os.listdir(folder) if pattern.match(n)]


def run_kind(name, exe, rounds, seed, out):
    target, reads, args, script, fresh = KINDS[name]
    folder = tempfile.mkdtemp(prefix="kill-%s-" % name)
    path = os.path.join(folder, target)
    prefs = os.path.join(folder, "prefs.json")
    cmd = [exe, "--headless", "--prefs", prefs] + args.format(dir=folder).split()
    if script:
        with open(os.path.join(folder, "s.txt"), "w") as f:
            f.write(script)
        cmd += ["--script", os.path.join(folder, "s.txt")]
    rng = random.Random(seed)
    tally = {"rounds": 0, "midwrite": 0, "missed": 0, "lost": 0, "corrupt": 0, "temp": 0, "kept": 0}
    attempts = 0
    while tally["rounds"] < rounds and attempts < 3 * rounds:  # `rounds` kills, not starts
        attempts += 1
        if fresh:
            # a fresh best score each round, so the run writes its best again
            if os.path.exists(prefs):
                os.remove(prefs)
        if name == "prefs" and os.path.exists(path) and reads(path):
            # the best back to 0 (the round count kept), so the bot raises it
            # again at once: every round writes the table
            table = json.load(open(path))
            table["TopScore"] = 0
            table["KillRound"] = table.get("KillRound", 0) + 1
            with open(path + ".harness", "w") as f:
                json.dump(table, f)
            os.replace(path + ".harness", path)
        was_whole = os.path.exists(path) and reads(path)
        leftovers = set(temp_names(folder, target))
        proc = subprocess.Popen(cmd + ["--seed", str(rng.randrange(1 << 30))],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        seen = False
        while proc.poll() is None:
            # a new temporary file: the write of this round (the last kill's
            # leftover is swept by the game's start)
            if set(temp_names(folder, target)) - leftovers:
                seen = True
                break
        if seen:
            delay = rng.uniform(0, 0.003)
            end = time.perf_counter() + delay
            while time.perf_counter() < end:
                pass
            try:
                proc.send_signal(signal.SIGKILL)
            except ProcessLookupError:
                pass
        proc.wait()
        if not seen:
            tally["missed"] += 1
            continue
        tally["rounds"] += 1
        if set(temp_names(folder, target)) - leftovers:
            tally["midwrite"] += 1  # killed before its rename: a leftover for the next start
        if os.path.exists(path):
            if not reads(path):
                tally["corrupt"] += 1
        elif was_whole:
            tally["lost"] += 1
    # One more start: the sweep at start removes what killed writers left.
    sweep = [exe, "--headless", "--prefs", prefs, "--scene", "Title", "--seconds", "0.1"]
    if name == "record":
        sweep += ["--record", path]
    subprocess.run(sweep, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    tally["temp"] = len(temp_names(folder, target))
    tally["kept"] = len([n for n in os.listdir(folder) if ".corrupt-" in n])
    if os.path.exists(path) and not reads(path):
        tally["corrupt"] += 1
    out[name] = tally
    print("%s done: %s" % (name, tally), flush=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--rounds", type=int, default=300)
    ap.add_argument("--only", default=",".join(KINDS))
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    exe = os.path.join(a.build, "lilyhop")
    names = [n for n in a.only.split(",") if n]
    for n in names:
        if n not in KINDS:
            sys.exit("unknown file kind %s (%s)" % (n, ", ".join(KINDS)))
    results = {}
    threads = [threading.Thread(target=run_kind, args=(n, exe, a.rounds, a.seed + i, results))
               for i, n in enumerate(names)]
    start = time.time()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print("%-8s %7s %9s %7s %5s %8s %5s %5s" % ("file", "rounds", "mid-write", "missed", "lost",
                                                  "corrupt", "temp", "kept"))
    bad = 0
    for n in names:
        r = results[n]
        print("%-8s %7d %9d %7d %5d %8d %5d %5d" % (n, r["rounds"], r["midwrite"], r["missed"],
                                                      r["lost"], r["corrupt"], r["temp"], r["kept"]))
        bad += r["lost"] + r["corrupt"] + r["temp"] + r["kept"]
    print("%.0f s" % (time.time() - start))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
