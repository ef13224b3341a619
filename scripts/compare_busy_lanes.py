#!/usr/bin/env python3
"""Busy lanes through the engine against the same workload on bare Box2D,
in interleaved rounds on one core, so both see the same machine:

    scripts/compare_busy_lanes.py [--rounds 7] [--core 2] [--build build] [--also OTHER_BENCH ...]

Prints each program's median us_per_frame, the ratio of the medians to Box2D's,
and the median of the ratios within a round.
--also adds more engine builds (e.g. an older bench_busy_lanes) to the rounds.
"""
import argparse
import os
import re
import statistics
import subprocess

HERE = os.path.dirname(os.path.abspath(__file__))


def one(binary, core):
    out = subprocess.run(["taskset", "-c", str(core), binary, "1"], capture_output=True, text=True, check=True).stdout
    line = next(l for l in out.splitlines() if l.startswith("RESULT"))
    return float(re.search(r"us_per_frame=([0-9.]+)", line).group(1)), line


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--rounds", type=int, default=7)
    p.add_argument("--core", type=int, default=2)
    p.add_argument("--build", default=os.path.join(HERE, "..", "build"))
    p.add_argument("--also", nargs="*", default=[])
    a = p.parse_args()
    programs = [os.path.join(a.build, "bench_busy_lanes_box2d"), os.path.join(a.build, "bench_busy_lanes")] + a.also
    times = {prog: [] for prog in programs}
    for _ in range(a.rounds):
        for prog in programs:
            us, _line = one(prog, a.core)
            times[prog].append(us)
    box2d = statistics.median(times[programs[0]])
    for prog in programs:
        m = statistics.median(times[prog])
        # The ratio within each round, then its median: a shared machine's load
        # drifts between rounds, and both programs of one round see the same.
        paired = statistics.median(t / b for t, b in zip(times[prog], times[programs[0]]))
        print("RESULT bench=busy_lanes_compare program=%s rounds=%d median_us_per_frame=%.3f ratio_to_box2d=%.3f"
              " paired_ratio=%.3f" % (prog, a.rounds, m, m / box2d, paired))


if __name__ == "__main__":
    main()
