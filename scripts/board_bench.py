#!/usr/bin/env python3
"""Figures of lilyhop-board (a benchmark, never a test):
  - runs verified per second per core, for runs of about 1 and 5 minutes of
    each mode played by the game's bot (one worker: one core re-playing);
  - board reads per second and their latency on loopback with 10,000 players
    ranked on each board;
  - a bounded load run: a fixed number of mixed requests from concurrent
    clients on 127.0.0.1 (board pages, run lookups, posts), stopping by itself.
Prints RESULT lines. usage: scripts/board_bench.py [--quick]
"""
import argparse
import os
import secrets
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import board_harness as h  # noqa: E402

FRAME_RATE = {"arcade": 600, "retro": 300, "survival": 300}


def resp(*args):
    out = b"*%d\r\n" % len(args)
    for a in args:
        a = a if isinstance(a, bytes) else str(a).encode()
        out += b"$%d\r\n%s\r\n" % (len(a), a)
    return out


def seed_boards(redis, players):
    """10,000 ranked players per board, written in the service's own key layout."""
    with socket.create_connection(("127.0.0.1", redis.port)) as s:
        cmds = [resp("AUTH", redis.password)]
        for mode in h.MODE_SCENES:
            for i, p in enumerate(players):
                score = 100000 - i * 7 % 99991
                member = "%016x:%s" % ((1 << 64) - 1 - i, p)
                run = secrets.token_hex(16)
                cmds.append(resp("ZADD", f"lb:{{{mode}}}:all", score, member))
                cmds.append(resp("HSET", f"lb:{{{mode}}}:all:best", p, f"{score}\t{member}\t{run}"))
        for i, p in enumerate(players):
            cmds.append(resp("HSET", f"player:{{{p}}}", "name", f"bench {i}"))
        s.sendall(b"".join(cmds))
        want, got = len(cmds), b""
        while got.count(b"\r\n") < want:
            got += s.recv(1 << 20)


def verify_rate(args, work, mode, seconds, copies):
    data = h.bot_run(args.game, mode, work, 4, seconds)
    lines = data.decode().splitlines()
    start = int(next(l for l in lines if l.startswith("run ")).split()[1])
    end = int(next(l for l in lines if l.startswith("end ")).split()[1])
    folder = h.Folder()
    redis = h.Redis(folder).start()
    board = h.Board(args.board, redis, ["--workers", "1", "--player-posts", "100000",
                                        "--address-posts", "100000"]).start()
    try:
        t0 = time.time()
        ids = [h.Player().post(board, data)[1]["id"] for _ in range(copies)]
        for i in ids:
            assert h.wait_decided(board, i, timeout=1200)["status"] == "accepted"
        took = time.time() - t0
    finally:
        board.stop()
        redis.stop()
        folder.close()
    game_s = (end - start) / FRAME_RATE[mode]
    print(f"RESULT verify mode={mode} asked_s={seconds} run_game_s={game_s:.0f} frames={end} "
          f"runs={copies} seconds={took:.2f} runs_per_s_per_core={copies / took:.2f} "
          f"game_s_per_wall_s={copies * game_s / took:.0f}", flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--board", default=str(h.ROOT / "build/board/lilyhop-board"))
    ap.add_argument("--game", default=str(h.ROOT / "build/lilyhop"))
    ap.add_argument("--load", default=str(h.ROOT / "build/board/bench_board_load"))
    ap.add_argument("--quick", action="store_true", help="fewer runs and requests")
    ap.add_argument("--no-verify", action="store_true", help="only the board reads and the load run")
    args = ap.parse_args()
    print(f"machine: {os.cpu_count()} cores, load average {os.getloadavg()[0]:.1f}", flush=True)
    work = Path(tempfile.mkdtemp(prefix="lilyhop-board-bench-"))

    for mode in ([] if args.no_verify else h.MODE_SCENES):
        for seconds, copies in ((60, 4 if args.quick else 10), (300, 2 if args.quick else 4)):
            verify_rate(args, work, mode, seconds, copies)

    folder = h.Folder()
    redis = h.Redis(folder).start()
    board = h.Board(args.board, redis, ["--player-posts", "100000000", "--address-posts", "100000000"]).start()
    try:
        players = [secrets.token_hex(16) for _ in range(10000)]
        seed_boards(redis, players)
        _, page = board.request("GET", "/v1/boards/arcade?limit=10")
        assert page["total"] == 10000, page["total"]
        pfile = work / "players.txt"
        pfile.write_text("\n".join(players))
        n = "20000" if args.quick else "100000"
        for clients in ("1", "16"):
            subprocess.run([args.load, "--port", str(board.port), "--requests", n, "--clients", clients,
                            "--players", str(pfile), "--mix", "reads",
                            "--label", f"board_reads_10k_players_c{clients}"], check=True)
        replay = work / "post.replay"
        replay.write_bytes(h.bot_run(args.game, "arcade", work, 5, 60))
        subprocess.run([args.load, "--port", str(board.port), "--requests", "20000" if args.quick else "50000",
                        "--clients", "32", "--players", str(pfile), "--mix", "mixed",
                        "--replay", str(replay), "--label", "bounded_load_mixed"], check=True)
    finally:
        board.stop()
        redis.stop()
        folder.close()
        h.shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
