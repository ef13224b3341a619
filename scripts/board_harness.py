"""What the lilyhop-board scripts share: a redis-server and the service
started on free loopback ports in a temporary folder (as an unprivileged user
when run as root), an HTTP client of the service's contract, best-run
replays played by the game's bot, and the replay check line."""
import atexit
import http.client
import json
import os
import pwd
import re
import secrets
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
REDIS_CONF = ROOT / "board" / "redis.conf"
ASSETS = ROOT / "assets"
MODE_SCENES = {"arcade": "Arcade_Stage1", "retro": "Retro_Stage1", "survival": "Survival_Endless"}


_started = []  # every process started here, stopped at exit whatever happened


@atexit.register
def _stop_started():
    for p in _started:
        if p.poll() is None:
            p.kill()
            p.wait()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def _unprivileged():
    """preexec_fn and owner for children when this runs as root: nobody."""
    if os.geteuid() != 0:
        return None, None
    user = pwd.getpwnam("nobody")

    def drop():
        os.setgroups([])
        os.setgid(user.pw_gid)
        os.setuid(user.pw_uid)

    return drop, user


class Folder:
    """A temporary folder the services may write (owned by nobody under root)."""

    def __init__(self, keep=False):
        self.path = Path(tempfile.mkdtemp(prefix="lilyhop-board-"))
        self.keep = keep
        _, self.user = _unprivileged()
        if self.user:
            os.chown(self.path, self.user.pw_uid, self.user.pw_gid)

    def private_file(self, name, text):
        p = self.path / name
        fd = os.open(p, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
        with os.fdopen(fd, "w") as f:
            f.write(text)
        if self.user:
            os.chown(p, self.user.pw_uid, self.user.pw_gid)
        return p

    def close(self):
        if not self.keep:
            shutil.rmtree(self.path, ignore_errors=True)

    def reachable(self, path):
        """`path` itself when the unprivileged user can read it, else a copy
        in this folder (a checkout in a private folder, e.g. one made by
        mktemp -d, is out of reach of `nobody`)."""
        path = Path(path).resolve()
        if not self.user or _others_can_read(path):
            return path
        copy = self.path / "reach" / path.name
        if not copy.exists():
            copy.parent.mkdir(exist_ok=True)
            if path.is_dir():
                shutil.copytree(path, copy)
            else:
                shutil.copy2(path, copy)
            for p in [copy.parent, copy, *(copy.rglob("*") if copy.is_dir() else [])]:
                p.chmod(0o755 if p.is_dir() or os.access(p, os.X_OK) else 0o644)
        return copy


def _others_can_read(path):
    """Whether a user with no rights of its own can reach and read `path`."""
    for parent in list(path.parents)[::-1]:
        if not parent.stat().st_mode & 0o001:
            return False
    return bool(path.stat().st_mode & 0o004)


def redis_answers(port, password):
    """True when the Redis on 127.0.0.1:`port` takes `password` and answers PING."""
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1) as s:
            pw = password.encode()
            s.sendall(b"*2\r\n$4\r\nAUTH\r\n$%d\r\n%s\r\n*1\r\n$4\r\nPING\r\n" % (len(pw), pw))
            got = b""
            while got.count(b"\r\n") < 2:
                chunk = s.recv(100)
                if not chunk:
                    return False
                got += chunk
            return got.startswith(b"+OK") and b"+PONG" in got
    except OSError:
        return False


class _Server:
    """A started server process (`self.proc`): killed at once, or stopped
    with SIGTERM and killed if it has not ended within `stop_seconds`."""

    stop_seconds = 10

    def kill(self):
        if self.proc and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGKILL)
            self.proc.wait()

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(self.stop_seconds)
            except subprocess.TimeoutExpired:
                self.kill()


class Redis(_Server):
    """redis-server with the shipped configuration, its data and password in `folder`."""

    def __init__(self, folder, port=None):
        self.folder = folder
        self.port = port or free_port()
        self.password = secrets.token_hex(24)
        self.secret_conf = folder.private_file("redis-secret.conf", f"requirepass {self.password}\n")
        self.password_file = folder.private_file("redis-password", self.password + "\n")
        self.data = folder.path / "redis-data"
        self.data.mkdir(exist_ok=True)
        if folder.user:
            os.chown(self.data, folder.user.pw_uid, folder.user.pw_gid)
        self.proc = None

    def start(self):
        drop, _ = _unprivileged()
        log = open(self.folder.path / "redis.log", "ab")
        self.proc = subprocess.Popen(
            ["redis-server", str(self.folder.reachable(REDIS_CONF)), "--port", str(self.port), "--dir", str(self.data),
             "--include", str(self.secret_conf)],
            stdout=log, stderr=subprocess.STDOUT, preexec_fn=drop, cwd=self.data)
        _started.append(self.proc)
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("redis-server exited: " + (self.folder.path / "redis.log").read_text()[-2000:])
            if self.ping():
                return self
            time.sleep(0.05)
        raise RuntimeError("redis-server did not answer")

    def ping(self):
        return redis_answers(self.port, self.password)


class Board(_Server):
    """lilyhop-board on a free loopback port, against `redis`."""

    stop_seconds = 20  # it finishes the runs it is verifying

    def __init__(self, binary, redis, extra=()):
        # Absolute: the service runs in the temporary folder.
        self.binary, self.redis, self.extra = str(Path(binary).resolve()), redis, list(extra)
        self.proc, self.port = None, None

    def start(self):
        drop, _ = _unprivileged()
        folder = self.redis.folder
        self.log = open(folder.path / "board.log", "ab")
        self.proc = subprocess.Popen(
            [str(folder.reachable(self.binary)), "--assets", str(folder.reachable(ASSETS)),
             "--port", "0", "--redis-port", str(self.redis.port),
             "--redis-password-file", str(self.redis.password_file), *self.extra],
            stdout=subprocess.PIPE, stderr=self.log, preexec_fn=drop, cwd=self.redis.folder.path)
        _started.append(self.proc)
        line = self.proc.stdout.readline().decode()
        m = re.search(r"listening on [^:]+:(\d+)", line)
        if not m:
            self.proc.wait()
            raise RuntimeError("lilyhop-board did not start: " + line +
                               (self.redis.folder.path / "board.log").read_text()[-2000:])
        self.port = int(m.group(1))
        # The rest of its output goes to the log, read by a thread of its own.
        import threading

        def pump(out, log):
            for chunk in iter(lambda: out.readline(), b""):
                log.write(chunk)
                log.flush()

        threading.Thread(target=pump, args=(self.proc.stdout, self.log), daemon=True).start()
        return self

    def request(self, method, path, body=None, headers=None, timeout=30):
        c = http.client.HTTPConnection("127.0.0.1", self.port, timeout=timeout)
        try:
            c.request(method, path, body=body, headers=headers or {})
            r = c.getresponse()
            data = r.read()
            if r.getheader("Content-Type", "").startswith("application/json"):
                return r.status, json.loads(data)
            return r.status, data
        finally:
            c.close()


class Player:
    def __init__(self, name=None):
        self.id = secrets.token_hex(16)
        self.secret = secrets.token_hex(32)
        self.name = name

    def headers(self):
        h = {"Authorization": "Bearer " + self.secret, "X-Player-Id": self.id,
             "Content-Type": "application/octet-stream"}
        if self.name:
            h["X-Player-Name"] = self.name
        return h

    def post(self, board, data, timeout=30):
        return board.request("POST", "/v1/runs", body=data, headers=self.headers(), timeout=timeout)


def wait_decided(board, run_id, timeout=120):
    deadline = time.time() + timeout
    while time.time() < deadline:
        status, body = board.request("GET", "/v1/runs/" + run_id)
        if status == 200 and body["status"] != "queued":
            return body
        time.sleep(0.1)
    raise AssertionError(f"run {run_id} still undecided after {timeout} s")


def bot_run(game, mode, folder, seed, seconds):
    """A best-run replay of `mode` played by the game's bot, as bytes."""
    d = Path(folder) / f"{mode}-{seed}-{seconds}"
    d.mkdir(parents=True, exist_ok=True)
    subprocess.run([str(game), "--headless", "--autopilot", "--scene", MODE_SCENES[mode],
                    "--seconds", str(seconds), "--seed", str(seed), "--prefs", str(d / "prefs.json")],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return (d / f"best-{mode}.replay").read_bytes()


def final_score(replay):
    return int(re.search(rb"^final score (-?\d+)$", replay, re.M).group(1))


def reseal(text):
    """The replay with its check line made again for the lines before it."""
    body = text[:text.rindex(b"check ")]
    return body + b"check %08x\n" % (zlib.crc32(body) & 0xFFFFFFFF)
