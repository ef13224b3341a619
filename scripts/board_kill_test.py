#!/usr/bin/env python3
"""Nothing acknowledged is lost: concurrent clients post runs to
lilyhop-board while the service and Redis are killed with SIGKILL at random
moments and started again; at the end every run that got a 202 must still be
there and, once verified, ranked (bot runs) or refused with a reason (junk).

usage: board_kill_test.py [--rounds N] [--clients N] [--seed N]
prints: RESULT board_kill rounds=.. acknowledged=.. found=.. lost=.. ranked=.. refused=..
"""
import argparse
import random
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import board_harness as h  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--board", default=str(h.ROOT / "build/board/lilyhop-board"))
    ap.add_argument("--game", default=str(h.ROOT / "build/lilyhop"))
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--clients", type=int, default=8)
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--run-seconds", type=int, default=15, help="length of the bot runs posted")
    ap.add_argument("--post-interval", type=float, default=0.0,
                    help="pause of a client after each post (keeps the backlog small in slow builds)")
    args = ap.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    print(f"kill test: seed {seed}, {args.rounds} rounds, {args.clients} clients")

    work = Path(tempfile.mkdtemp(prefix="lilyhop-board-runs-"))
    bot = [(m, h.bot_run(args.game, m, work, s, args.run_seconds)) for m in h.MODE_SCENES for s in (2, 9)]
    junk = b"lilyhop-replay 1\nnot a run\n"

    folder = h.Folder()
    redis = h.Redis(folder).start()
    limits = ["--player-posts", "1000000", "--address-posts", "1000000"]
    board = h.Board(args.board, redis, limits).start()
    acked = {}  # run id -> (player, expected: "accepted" or "refused")
    lock = threading.Lock()
    stop = threading.Event()
    attempts = [0]

    def client(n):
        local = random.Random(seed * 31 + n)
        while not stop.is_set():
            p = h.Player()
            mode, data, expect = ((*local.choice(bot), "accepted") if local.random() < 0.8
                                  else ("", junk, "refused"))
            port = board.port
            try:
                c = h.Board.__new__(h.Board)
                c.port = port
                status, body = c.request("POST", "/v1/runs", body=data, headers=p.headers(), timeout=10)
            except Exception:
                time.sleep(0.05)
                continue
            with lock:
                attempts[0] += 1
                if status == 202:
                    acked[body["id"]] = (p, expect, mode)
            time.sleep(0.05 if status != 202 else args.post_interval)

    threads = [threading.Thread(target=client, args=(i,), daemon=True) for i in range(args.clients)]
    for t in threads:
        t.start()
    kills = {"service": 0, "redis": 0, "both": 0}
    for _ in range(args.rounds):
        time.sleep(rng.uniform(0.2, 1.5))
        victim = rng.choice(list(kills))
        kills[victim] += 1
        if victim in ("service", "both"):
            board.kill()
        if victim in ("redis", "both"):
            redis.kill()
        time.sleep(rng.uniform(0.0, 0.3))
        if victim in ("redis", "both"):
            redis.start()
        if victim in ("service", "both"):
            board = h.Board(args.board, redis, limits).start()
    stop.set()
    for t in threads:
        t.join()

    # Every acknowledged run, once all are verified (so no board moves while
    # it is read).
    # The backlog may take minutes; give up only when verification stalls.
    found = lost = ranked = refused = wrong = 0
    answers = {}
    last_progress = time.time()
    for run_id in acked:
        while True:
            answers[run_id] = board.request("GET", "/v1/runs/" + run_id)
            status, body = answers[run_id]
            # Only 404 is a lost run; any other failure is asked again.
            if status == 404 or (status == 200 and body["status"] != "queued"):
                last_progress = time.time()
                break
            if time.time() - last_progress > 120:
                break
            time.sleep(0.2)
    for run_id, (p, expect, mode) in acked.items():
        status, body = answers[run_id]
        if status == 404:
            lost += 1
            print("lost:", run_id)
            continue
        if status != 200:
            wrong += 1
            print("no answer:", run_id, status, body)
            continue
        found += 1
        if body["status"] == "accepted" and expect == "accepted":
            _, b = board.request("GET", f"/v1/boards/{mode}?limit=1&around={p.id}")
            if b["around"] and b["around"][0]["run"] == run_id:
                ranked += 1
            else:
                wrong += 1
                print("accepted but not ranked:", run_id)
        elif body["status"] == "refused" and expect == "refused" and body.get("reason"):
            refused += 1
        else:
            wrong += 1
            print("unexpected:", run_id, expect, body)
    board.stop()
    redis.stop()
    if lost or wrong:
        folder.keep = True
        print("logs and data kept in", folder.path)
    folder.close()
    h.shutil.rmtree(work, ignore_errors=True)
    print(f"kills: {kills}; posts tried {attempts[0]}")
    print(f"RESULT board_kill rounds={args.rounds} acknowledged={len(acked)} found={found} lost={lost} "
          f"ranked={ranked} refused={refused} wrong={wrong}")
    return 0 if lost == 0 and wrong == 0 and acked else 1


if __name__ == "__main__":
    sys.exit(main())
