#!/usr/bin/env python3
"""A scripted session against lilyhop-board: real runs of all three modes
played by the game's bot are posted to a service started here and come out
ranked in order; changed, foreign, oversized and over-long runs are refused
with their reason and never ranked; writes are checked against the player's
secret and the rate limits.

usage: board_e2e_test.py --board build/board/lilyhop-board --game build/lilyhop
"""
import argparse
import re
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import board_harness as h  # noqa: E402

failures = []


def check(cond, what):
    print(("ok   " if cond else "FAIL ") + what)
    if not cond:
        failures.append(what)


def board_of(board, mode, query=""):
    status, body = board.request("GET", f"/v1/boards/{mode}{query}")
    assert status == 200, (status, body)
    return body


def ranked_runs(board, mode, period="all"):
    return [e["run"] for e in board_of(board, mode, f"?period={period}&limit=100")["top"]]


def post_and_decide(board, player, data):
    status, body = player.post(board, data)
    assert status == 202, (status, body)
    return h.wait_decided(board, body["id"])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--board", default=str(h.ROOT / "build/board/lilyhop-board"))
    ap.add_argument("--game", default=str(h.ROOT / "build/lilyhop"))
    ap.add_argument("--keep", action="store_true", help="keep the temporary folder")
    args = ap.parse_args()

    work = Path(tempfile.mkdtemp(prefix="lilyhop-board-runs-"))
    # Three runs per mode of different lengths and seeds: different scores.
    runs = {m: [h.bot_run(args.game, m, work, seed, secs) for seed, secs in ((3, 12), (5, 30), (7, 45))]
            for m in h.MODE_SCENES}
    folder = h.Folder(keep=args.keep)
    redis = h.Redis(folder).start()
    board = h.Board(args.board, redis, ["--player-posts", "20", "--address-posts", "1000"])
    try:
        board.start()
        status, health = board.request("GET", "/v1/health")
        check(status == 200 and health["ok"] and health["build"], "health names the build it verifies")

        # Real runs, one player each, are accepted and ranked by score.
        players = {}
        for mode, replays in runs.items():
            decided = []
            for i, data in enumerate(replays):
                p = h.Player(f"{mode[:5]} bot {i}")
                run = post_and_decide(board, p, data)
                check(run["status"] == "accepted" and run["mode"] == mode and
                      run["score"] == h.final_score(data) and run["name"] == p.name,
                      f"{mode} bot run {i} (score {h.final_score(data)}) accepted as played")
                decided.append((run["score"], run["id"], p))
            players[mode] = decided
            body = board_of(board, mode, "?limit=100")
            scores = [e["score"] for e in body["top"]]
            check(body["total"] == 3 and scores == sorted(scores, reverse=True) and
                  [e["rank"] for e in body["top"]] == [1, 2, 3] and
                  sorted(scores) == sorted(s for s, _, _ in decided),
                  f"{mode} board ranks its three runs by score: {scores}")
            check(ranked_runs(board, mode, "week") == [e["run"] for e in body["top"]],
                  f"{mode} weekly board holds the same runs")
            mid = sorted(decided, key=lambda d: -d[0])[1]
            around = board_of(board, mode, f"?limit=2&around={mid[2].id}")["around"]
            check([e["rank"] for e in around] == [1, 2, 3] and around[1]["player"] == mid[2].id,
                  f"{mode} board around the second player shows ranks 1-3")
            status, replay = board.request("GET", f"/v1/runs/{body['top'][0]['run']}/replay")
            best = next(r for r in runs[mode] if h.final_score(r) == body["top"][0]["score"])
            check(status == 200 and replay == best, f"{mode} best run downloads as posted")
            kept = work / f"downloaded-{mode}.replay"
            kept.write_bytes(replay)
            watched = h.subprocess.run([args.game, "--headless", "--replay", str(kept)],
                                       capture_output=True, text=True)
            check(watched.returncode == 0, f"{mode} downloaded best run plays in the game")

        # One entry per player: a lower later run leaves the best; ties keep the earlier.
        arcade = sorted(players["arcade"], key=lambda d: -d[0])
        top_score, top_run, top_player = arcade[0]
        low = min(runs["arcade"], key=h.final_score)
        post_and_decide(board, top_player, low)
        body = board_of(board, "arcade", "?limit=100")
        check(body["total"] == 3 and body["top"][0]["run"] == top_run,
              "a player's lower run leaves the best entry in place")
        twin = h.Player("twin")
        best_bytes = max(runs["arcade"], key=h.final_score)
        post_and_decide(board, twin, best_bytes)
        body = board_of(board, "arcade", "?limit=100")
        check([e["player"] for e in body["top"][:2]] == [top_player.id, twin.id],
              "an equal score accepted later ranks below the earlier one")

        # Refusals: each with its reason, never ranked.
        sample = max(runs["retro"], key=h.final_score)
        lines = sample.split(b"\n")
        events = [i for i, l in enumerate(lines) if re.match(rb"^\d+ (down|up) ", l)]
        fewer_hops = b"\n".join(l for i, l in enumerate(lines) if i not in events[len(events) // 3:])
        edited_score = re.sub(rb"^final score (\d+)$",
                              lambda m: b"final score %d" % (int(m.group(1)) + 5000), sample, flags=re.M)
        cases = [
            ("inputs changed, check made again", h.reseal(fewer_hops), "tampered"),
            ("recorded score raised, check made again", h.reseal(edited_score), "tampered"),
            ("recorded score raised, check left", edited_score, "unreadable"),
            ("a retro run passed off as arcade", h.reseal(sample.replace(b"\nmode retro\n", b"\nmode arcade\n", 1)),
             "tampered"),
            ("another build", h.reseal(sample.replace(b"build 0.1.0", b"build 0.0.9", 1)), "unknown-build"),
            ("not a replay", b"GET / HTTP/1.1\r\n\r\n" * 10, "unreadable"),
            ("a whole session, no mode", h.reseal(re.sub(rb"^mode retro$", b"mode ", sample, flags=re.M)),
             "unreadable"),
        ]
        before = ranked_runs(board, "retro")
        for what, data, code in cases:
            p = h.Player()
            run = post_and_decide(board, p, data)
            check(run["status"] == "refused" and run["reason"].startswith(code + ": "),
                  f"{what}: refused {code} ({run.get('reason', '')[:90]})")
            status, _ = board.request("GET", f"/v1/runs/{run['id']}/replay")
            check(status == 404, f"{what}: its replay is not served")
        check(ranked_runs(board, "retro") == before, "no refused run reached the retro board")
        status, body = h.Player().post(board, b"lilyhop-replay 1\n" + b"x" * (4 * 1024 * 1024))
        check(status == 413 and body["error"] == "too-big", "a file over the reader's limit is 413 too-big")

        # Players: trust on first use, names, limits.
        owner = players["survival"][0][2]
        thief = h.Player()
        thief.id = owner.id
        status, body = thief.post(board, sample)
        check(status == 403 and body["error"] == "bad-secret", "another secret for a known id is 403")
        status, body = board.request("PUT", f"/v1/players/{owner.id}/name", body='{"name":"Renamed"}',
                                     headers={"Authorization": "Bearer " + owner.secret})
        names = [e["name"] for e in board_of(board, "survival", "?limit=100")["top"]]
        check(status == 200 and "Renamed" in names, "a new name shows on the board")
        for bad in ['{"name":" x"}', '{"name":"seventeen chars xx"}', '{"name":"a<b"}', '{"nam":1}', "{"]:
            status, body = board.request("PUT", f"/v1/players/{owner.id}/name", body=bad,
                                         headers={"Authorization": "Bearer " + owner.secret})
            check(status == 400 and body["error"] == "bad-name", f"name body {bad} is 400 bad-name")
        status, _ = board.request("PUT", f"/v1/players/{owner.id}/name", body='{"name":"Thief"}',
                                  headers={"Authorization": "Bearer " + thief.secret})
        check(status == 403, "renaming with another secret is 403")
        status, body = board.request("POST", "/v1/runs", body=sample,
                                     headers={"X-Player-Id": h.Player().id})
        check(status == 401, "a write without a secret is refused")
        for q, code in (("?limit=0", 400), ("?limit=101", 400), ("?period=year", 400),
                        ("?around=nobody", 400)):
            status, _ = board.request("GET", "/v1/boards/arcade" + q)
            check(status == code, f"board query {q} is {code}")
        for path in ("/v1/boards/chess", "/v1/runs/" + "0" * 32, "/v1/runs/../../etc/passwd"):
            status, _ = board.request("GET", path)
            check(status == 404, f"{path} is 404")
        # 20 a minute in one-minute windows: the 21st is refused, or, when
        # the posts straddle a new minute, one of the next 20.
        greedy = h.Player()
        answers = []
        while len(answers) < 41 and (not answers or answers[-1][0] != 429):
            answers.append(greedy.post(board, b"junk"))
        status, body = answers[-1]
        check([s for s, _ in answers[:20]] == [202] * 20 and status == 429 and
              body["error"] == "rate-limited" and 0 < body["retryAfter"] <= 60,
              f"a player's write past 20 in a minute is 429 with retryAfter (write {len(answers)})")

        # Redis restarted under the running service: every HTTP thread's old
        # connection is broken, and no request may fail for it.
        redis.kill()
        redis.start()
        statuses = [board.request("GET", "/v1/boards/arcade")[0] for _ in range(150)]
        run = post_and_decide(board, h.Player(), runs["arcade"][0])
        check(statuses == [200] * 150 and run["status"] == "accepted",
              "after a Redis restart reads and verification go on without an error "
              f"({statuses.count(503)} answered 503)")
        board.stop()

        # The same store behind a service with a tight step budget, then one
        # with a tight address limit (fresh players, so only the address counts).
        board = h.Board(args.board, redis, ["--max-frames", "1000", "--address-posts", "100000"]).start()
        run = post_and_decide(board, h.Player(), max(runs["survival"], key=h.final_score))
        check(run["status"] == "refused" and run["reason"].startswith("over-budget: "),
              "a run longer than the step budget is refused over-budget")
        board.stop()
        board = h.Board(args.board, redis, ["--max-seconds", "0.005", "--address-posts", "100000"]).start()
        run = post_and_decide(board, h.Player(), max(runs["survival"], key=h.final_score))
        check(run["status"] == "refused" and run["reason"].startswith("over-budget: ") and
              " ms" in run["reason"], "a run whose re-play outlasts the time budget is refused over-budget")
        board.stop()
        board = h.Board(args.board, redis, ["--address-posts", "2"]).start()
        answers = [h.Player().post(board, b"junk") for _ in range(5)]
        check(any(s == 429 and b["error"] == "rate-limited" for s, b in answers),
              "one address over its limit is 429, whoever the player")
    finally:
        board.stop()
        redis.stop()
        if failures:
            print("logs kept in", folder.path)
            folder.keep = True
        folder.close()
        h.shutil.rmtree(work, ignore_errors=True)
    print("RESULT board_e2e failures=%d" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
