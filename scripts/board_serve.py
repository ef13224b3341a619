#!/usr/bin/env python3
"""Runs the leaderboard service on this machine in one command: Redis with
board/redis.conf and lilyhop-board, both on loopback, as the user running
this (never root), data and password kept in one private folder.

usage: scripts/board_serve.py [--data DIR] [--port 8470] [--redis-port 6479]
                              [--board build/board/lilyhop-board] [-- extra lilyhop-board options]
Ctrl+C (or SIGTERM) stops both; the runs stay in DIR for the next start.
"""
import argparse
import os
import secrets
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from board_harness import redis_answers  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent


def private(path, text):
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(fd, "w") as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--data", default=os.path.expanduser("~/.local/share/lilyhop-board"))
    ap.add_argument("--port", type=int, default=8470)
    ap.add_argument("--redis-port", type=int, default=6479)
    ap.add_argument("--board", default=str(ROOT / "build" / "board" / "lilyhop-board"))
    ap.add_argument("extra", nargs="*", help="more lilyhop-board options (after --)")
    args = ap.parse_args()
    if os.geteuid() == 0:
        sys.exit("board_serve: refusing to run as root; run it as an ordinary user")

    data = Path(args.data)
    data.mkdir(parents=True, exist_ok=True, mode=0o700)
    os.chmod(data, 0o700)
    (data / "redis").mkdir(exist_ok=True, mode=0o700)
    password_file = data / "redis-password"
    if not password_file.exists():
        private(password_file, secrets.token_hex(32) + "\n")
    password = password_file.read_text().strip()
    secret_conf = data / "redis-secret.conf"
    private(secret_conf, f"requirepass {password}\n")

    redis = subprocess.Popen(
        ["redis-server", str(ROOT / "board" / "redis.conf"), "--port", str(args.redis_port),
         "--dir", str(data / "redis"), "--include", str(secret_conf)],
        stdout=open(data / "redis.log", "ab"), stderr=subprocess.STDOUT)
    deadline = time.time() + 30
    while not redis_answers(args.redis_port, password):
        if redis.poll() is not None or time.time() > deadline:
            redis.kill()
            sys.exit(f"board_serve: redis-server did not start (see {data / 'redis.log'})")
        time.sleep(0.1)
    board = subprocess.Popen(
        [args.board, "--port", str(args.port), "--redis-port", str(args.redis_port),
         "--redis-password-file", str(password_file), *args.extra])

    def stop(*_):
        # The service first, so it never answers with Redis already gone.
        if board.poll() is None:
            board.terminate()
            try:
                board.wait(20)
            except subprocess.TimeoutExpired:
                board.kill()
        if redis.poll() is None:
            redis.terminate()

    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    print(f"board_serve: lilyhop-board on http://127.0.0.1:{args.port}/v1/health, "
          f"data in {data}", flush=True)
    while board.poll() is None and redis.poll() is None:
        time.sleep(0.5)
    stop()
    for p in (board, redis):
        try:
            p.wait(20)
        except subprocess.TimeoutExpired:
            p.kill()
    return board.returncode or 0


if __name__ == "__main__":
    sys.exit(main())
