#!/usr/bin/env python3
"""Makes docs/difficulty.md: how the person-like pilot fares on every stage.

Every row is played by `lilyhop --headless --autopilot=person` over 20 seeds
(seeds 1..20), each seed its own run that ends when the bot has played the
stage (or the survival game) to its end:

  - every arcade stage of the first lap (Arcade_Stage1..6), each on its own;
  - the second lap as a chain from its own first stage (Arcade_Stage7, then
    Arcade_Stage2..6 again, faster), lives carried over;
  - the retro stages as a chain (Retro_Stage1..3), lives carried over;
  - every survival stage (Survival_Stage1..5), the first game only;
  - the endless run (Survival_Endless), the first game, up to 8 minutes.

The runs' results are kept per seed in docs/difficulty.json, so a changed
stage is measured again alone and the page rebuilt from all rows:

  scripts/difficulty_table.py                      # every row
  scripts/difficulty_table.py --only Arcade_Stage3 Survival_Stage5 "Arcade lap 2"
  scripts/difficulty_table.py --page-only          # the page from the kept rows

At most --jobs (default 6) games run at once, headless.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Runs: (run name, first scene, seconds of game at most, stages played, rows).
# A run of several stages is a chain: the lives carry from stage to stage, and
# a stage's row counts the runs that reached it. Rows: (row name, mode, scene).
LAP2 = ["Arcade_Stage7"] + ["Arcade_Stage%d" % n for n in range(2, 7)]
RUNS = (
    [("Arcade_Stage%d" % n, "Arcade_Stage%d" % n, 100, 1,
      [("Arcade_Stage%d" % n, "arcade", "Arcade_Stage%d" % n)]) for n in range(1, 7)]
    + [("Arcade lap 2", "Arcade_Stage7", 520, 6,
        [(s + " (lap 2)", "arcade", s) for s in LAP2])]
    + [("Retro", "Retro_Stage1", 260, 3,
        [("Retro_Stage%d" % n, "retro", "Retro_Stage%d" % n) for n in range(1, 4)])]
    + [("Survival_Stage%d" % n, "Survival_Stage%d" % n, 200, 1,
        [("Survival_Stage%d" % n, "survival", "Survival_Stage%d" % n)]) for n in range(1, 6)]
    + [("Survival_Endless", "Survival_Endless", 480, 1,
        [("Survival_Endless", "endless", "Survival_Endless")])]
)
ROWS = [row for run in RUNS for row in run[4]]

# First-lap clear-rate band of the targets.
LOW, HIGH = 0.60, 0.95


def fields(line):
    return dict(re.findall(r"(\w+)=(\S+)", line))


def play(binary, run, seed):
    """Plays one run; returns {row name: result} for the rows it reached."""
    _, scene, seconds, stages, rows = run
    cmd = [binary, "--headless", "--mute", "--scene", scene, "--autopilot=person",
           "--seed", str(seed), "--seconds", str(seconds), "--stop-after", str(stages)]
    out = subprocess.run(cmd, capture_output=True, text=True, cwd=ROOT).stdout
    results, deaths, at = {}, [], 0
    for line in out.splitlines():
        if line.startswith("AUTOPILOT lost "):
            f = fields(line)
            deaths.append({"cause": f.get("cause", "?"), "seen": f.get("seen", "?"),
                           "x": f.get("x"), "y": f.get("y")})
        elif line.startswith("AUTOPILOT scene=") and at < len(rows):
            f = fields(line)
            if f["scene"] != rows[at][2]:
                continue
            results[rows[at][0]] = {"seed": seed, "deaths": deaths, "summary": f}
            deaths, at = [], at + 1
        elif line.startswith("AUTOPILOT survival game=1 "):
            f = fields(line)
            if f.get("death", "alive") != "alive":
                deaths.append({"cause": f["death"], "seen": f.get("seen", "?"),
                               "chunk": f.get("chunk")})
            results[rows[0][0]] = {"seed": seed, "deaths": deaths, "summary": f}
    return results


def measure(binary, names, jobs, seeds, row_done):
    """Plays the runs holding the rows; calls row_done(name, games) as each row is complete."""
    runs = [r for r in RUNS if any(row[0] in names for row in r[4])]
    work = [(r, s) for r in runs for s in range(1, seeds + 1)]
    results = {row[0]: [] for r in runs for row in r[4]}
    finished = {r[0]: 0 for r in runs}
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [(r, pool.submit(play, binary, r, s)) for r, s in work]
        for done, (r, f) in enumerate(futures, 1):
            for name, game in f.result().items():
                results[name].append(game)
            finished[r[0]] += 1
            print("%d/%d games" % (done, len(futures)), file=sys.stderr, flush=True)
            if finished[r[0]] == seeds:
                for row in r[4]:
                    row_done(row[0], sorted(results[row[0]], key=lambda g: g["seed"]))


def mean(xs):
    return statistics.mean(xs) if xs else float("nan")


def causes(games, invisible_only=False):
    counts = {}
    for g in games:
        for d in g["deaths"]:
            if invisible_only and d["seen"] != "none":
                continue
            counts[d["cause"]] = counts.get(d["cause"], 0) + 1
    top = sorted(counts.items(), key=lambda kv: -kv[1])[:3]
    return ", ".join("%s %d" % kv for kv in top) or "-"


def stage_row(name, mode, games):
    played = [g for g in games if g["summary"]]
    if mode == "survival":
        cleared = [g for g in played if g["summary"].get("goal") == "yes"]
        lives = [0 if g["summary"].get("goal") == "yes" else 1 for g in played]
        used = [float(g["summary"]["time_used"]) for g in cleared]
    else:
        cleared = [g for g in played if g["summary"].get("cleared") == "yes"]
        lives = [int(g["summary"]["lives_lost"]) for g in played]
        used = [float(g["summary"]["time_used"]) for g in cleared if "time_used" in g["summary"]]
    invisible = sum(1 for g in games for d in g["deaths"] if d["seen"] == "none")
    rate = len(cleared) / len(played) if played else 0
    return {"name": name, "played": len(played), "rate": rate, "lives": mean(lives),
            "used": mean(used), "invisible": invisible, "causes": causes(games),
            "invisible_causes": causes(games, True)}


def endless_row(games):
    s = [g["summary"] for g in games if g["summary"]]
    chunks = sorted(int(x["chunks"]) for x in s)
    return {"played": len(s), "chunks": chunks,
            "score": statistics.median(int(x["score"]) for x in s) if s else 0,
            "time": statistics.median(float(x["time_used"]) for x in s) if s else 0,
            "mult3": statistics.median(int(x["mult_3min"]) for x in s) if s else 0,
            "hearts": statistics.median(int(x["hearts"]) for x in s) if s else 0,
            "invisible": sum(1 for g in games for d in g["deaths"] if d["seen"] == "none"),
            "causes": causes(games)}


def page(results, seeds):
    out = ["# Difficulty", "",
           "Made by `scripts/difficulty_table.py` (do not edit by hand): every row is %d "
           "seeds of the person-like pilot (`lilyhop --headless --autopilot=person`, "
           "docs/autopilot.md). Each first-lap arcade stage and each survival stage is a "
           "run of its own from the stage's start (the arcade's four lives, one survival "
           "game). The second arcade lap (from Arcade_Stage7 on) and the retro stages are "
           "played as chains, as a player meets them: the lives carry over, and a row "
           "counts the runs that reached its stage (\"Runs\")." % seeds, "",
           "- **Clear rate**: runs that cleared the stage (all slots; a survival stage's goal "
           "in its first game).",
           "- **Lives lost**: mean frogs lost per run (survival: the first game lost or not).",
           "- **Time used**: mean seconds of the stage clock (arcade), of the timer bar "
           "(retro) or of play (survival) used by the runs that cleared.",
           "- **Invisible deaths**: deaths in which nothing drawn (no hazard's art, no "
           "uncovered water, not the screen's edge) overlapped the frog's drawn box.",
           "- **Target**: no invisible death; on the first lap a clear rate from 60 % to 95 % "
           "and no higher than the stage before in its chain; a second-lap stage harder than "
           "the same stage on lap one (a lower clear rate, or the same with more lives "
           "lost).", ""]
    for title, mode in (("Arcade", "arcade"), ("Retro", "retro"), ("Survival stages", "survival")):
        out += ["## " + title, "",
                "| Stage | Clear rate | Lives lost | Time used (s) | Invisible deaths | "
                "Deaths by cause (top 3) | Target |",
                "|---|---|---|---|---|---|---|"]
        before = None  # the row of the stage before in the chain
        for name, m, scene in ROWS:
            if m != mode or name not in results:
                continue
            r = stage_row(name, mode, results[name])
            label = name
            gaps = []
            if r["invisible"]:
                gaps.append("invisible deaths")
            if "lap 2" in name:
                # A second-lap stage is to be harder than the same stage on lap one
                # (Arcade_Stage7 is the first stage's river).
                first = "Arcade_Stage1" if scene == "Arcade_Stage7" else scene
                r1 = stage_row(first, mode, results[first]) if first in results else None
                if r1 and not (r["rate"] < r1["rate"] or
                               (r["rate"] == r1["rate"] and r["lives"] > r1["lives"])):
                    gaps.append("not harder than lap 1")
            else:
                if not LOW <= r["rate"] <= HIGH:
                    gaps.append("clear rate outside 60-95 %")
                if before and r["rate"] > before["rate"]:
                    gaps.append("easier than the stage before")
                before = r
            ok = not gaps
            out.append("| %s | %d %% (%d/%d) | %.2f | %.1f | %d%s | %s | %s |" % (
                label, round(100 * r["rate"]), round(r["rate"] * r["played"]), r["played"],
                r["lives"], r["used"], r["invisible"],
                " (" + r["invisible_causes"] + ")" if r["invisible"] else "", r["causes"],
                "met" if ok else "**not met**: " + ", ".join(gaps)))
        out.append("")
    if "Survival_Endless" in results:
        r = endless_row(results["Survival_Endless"])
        c = r["chunks"]
        out += ["## Endless run", "",
                "The first game of each seed, up to 8 minutes. Chunks: the chunks the frog "
                "stood in (the first is 1). Multiplier: the times the hearts multiplier turned "
                "on in the game's first three minutes. Targets: the median run ends between "
           "chunks 15 and 40; the multiplier turns on at least once in the median three "
           "minutes; no invisible death.", "",
                "| Runs | Chunk reached (median; min-max) | Score (median) | Time (median, s) | "
                "Hearts (median) | Multiplier in 3 min (median) | Invisible deaths | "
                "Deaths by cause (top 3) |",
                "|---|---|---|---|---|---|---|---|",
                "| %d | %s; %d-%d | %d | %.1f | %d | %s | %d | %s |" % (
                    r["played"], statistics.median(c) if c else 0, c[0] if c else 0,
                    c[-1] if c else 0, r["score"], r["time"], r["hearts"], r["mult3"],
                    r["invisible"], r["causes"]), ""]
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "lilyhop"))
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seeds", type=int, default=20)
    ap.add_argument("--only", nargs="*",
                    help="runs to play again, by run or row name (default: all)")
    ap.add_argument("--page-only", action="store_true", help="rebuild the page from kept rows")
    ap.add_argument("--data", default=os.path.join(ROOT, "docs", "difficulty.json"))
    ap.add_argument("--out", default=os.path.join(ROOT, "docs", "difficulty.md"))
    args = ap.parse_args()
    kept = {}
    if os.path.exists(args.data):
        with open(args.data) as f:
            kept = json.load(f)
    if not args.page_only:
        names = set(args.only or [r[0] for r in ROWS])
        for run in RUNS:  # a run's name stands for all its rows
            if run[0] in names:
                names.update(row[0] for row in run[4])
        unknown = names - {r[0] for r in ROWS} - {r[0] for r in RUNS}
        if unknown:
            ap.error("no such row: " + ", ".join(sorted(unknown)))
        def row_done(name, games):
            kept[name] = games
            with open(args.data, "w") as f:
                json.dump(kept, f, indent=1, sort_keys=True)
                f.write("\n")

        measure(args.binary, names, max(1, min(args.jobs, 6)), args.seeds, row_done)
    with open(args.out, "w") as f:
        f.write(page(kept, args.seeds) + "\n")
    print(args.out)


if __name__ == "__main__":
    main()
