"""Measures the backend's front under a flood: the resident memory of a sorrik-server while many clients each hold a
megabyte of a request's body, and how long a guest's sign-in takes meanwhile. Each server given is measured in turn,
in one run, so that two builds can be set side by side. Everything stays on 127.0.0.1."""

import argparse
import json
import math
import pathlib
import resource
import select
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
# A head that announces a megabyte, and all of the body but a byte, so that the request is never whole.
BODY_LENGTH = 1_000_000
HEAD = (
    "POST /api HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    f"Content-Length: {BODY_LENGTH}\r\n\r\n"
).encode()
BODY = b"x" * (BODY_LENGTH - 1)
# No socket operation of the bench waits longer than this, no flood sends for longer, and none is held longer once
# it has been sent.
SOCKET_TIME_OUT = 5.0
FLOOD_TIME_OUT = 60.0
HOLD = 1.0
# Between the clients' leaving and the last reading: past the server's three seconds for a request.
SETTLE = 4.0
SIGN_IN_PAUSE = 0.02
MB = 1 << 20


class SignInFailed(Exception):
    pass


def resident_bytes(pid):
    for line in pathlib.Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) * 1024
    raise SystemExit(f"bench-backend: no VmRSS for process {pid}")


class Server:
    """One sorrik-server on a free port of loopback and a folder of its own."""

    def __init__(self, binary, folder):
        command = [binary, "--data-dir", str(folder), "--host", "127.0.0.1", "--port", "0"]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True)
        endpoint = self.process.stdout.readline().strip()
        if not endpoint:
            self.process.kill()
            raise SystemExit(f"bench-backend: {binary} printed no endpoint")
        self.port = int(endpoint.rsplit(":", 1)[1].split("/")[0])

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()

    def resident(self):
        return resident_bytes(self.process.pid)


def sign_in(port, key):
    """Seconds for a guest's `user.login`, from connecting to the end of the reply."""
    query = f"applicationKey={key}&methodName=user.login&type=4&device_id=bench&user_id=0&access_token="
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=SOCKET_TIME_OUT) as client:
        client.sendall(f"GET /api?{query} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n".encode())
        reply = b""
        while part := client.recv(65536):
            reply += part
    took = time.monotonic() - started
    if not reply.startswith(b"HTTP/1.1 200 ") or b'"responseCode":1' not in reply:
        raise SignInFailed(reply[:200])
    return took


def sign_in_until_told(port, key):
    """In a process of its own, so that the flood's sending does not slow it: signs in again and again until its
    standard input closes, and then prints the times and the failures."""
    times, failures = [], 0
    while not select.select([sys.stdin], [], [], SIGN_IN_PAUSE)[0]:
        try:
            times.append(sign_in(port, key))
        except (OSError, SignInFailed):
            failures += 1
    print(json.dumps({"times": times, "failures": failures}))


class Watch:
    """Samples the server's resident memory on a thread, and signs in again and again in another process, until it is
    stopped."""

    def __init__(self, server, key):
        self.server = server
        self.most = server.resident()
        self.stopping = threading.Event()
        self.sampler = threading.Thread(target=self.sample)
        self.sampler.start()
        command = [sys.executable, __file__, "--sign-in", str(server.port), key]
        self.prober = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def sample(self):
        while not self.stopping.wait(0.01):
            self.most = max(self.most, self.server.resident())

    def stop(self):
        """The sign-ins' times and how many failed."""
        self.stopping.set()
        self.sampler.join()
        self.most = max(self.most, self.server.resident())
        output, _ = self.prober.communicate(timeout=SOCKET_TIME_OUT * 2)
        found = json.loads(output)
        return found["times"], found["failures"]


def flood(server, key, count):
    """The most resident memory while `count` clients hold a megabyte each, the sign-ins meanwhile, and how many the
    server still kept open at the end."""
    watch = Watch(server, key)
    # Let it start before the flood.
    time.sleep(0.2)
    clients = []
    end = time.monotonic() + FLOOD_TIME_OUT
    try:
        for _ in range(count):
            if time.monotonic() > end:
                raise SystemExit(f"bench-backend: {count} clients took more than {FLOOD_TIME_OUT:g} s to send")
            client = socket.create_connection(("127.0.0.1", server.port), timeout=SOCKET_TIME_OUT)
            clients.append(client)
            try:
                client.sendall(HEAD + BODY)
            except OSError:
                pass  # dropped by the server while it sent
        time.sleep(HOLD)
    finally:
        sign_ins = watch.stop()
        kept = sum(still_open(client) for client in clients)
        for client in clients:
            client.close()
    return watch.most, sign_ins, kept


def still_open(client):
    """Whether the server neither closed the connection nor answered."""
    client.setblocking(False)
    try:
        client.recv(1)
    except BlockingIOError:
        return True
    except OSError:
        pass
    return False


def measure(binary, key, counts):
    with tempfile.TemporaryDirectory() as folder, Server(binary, pathlib.Path(folder) / "backend") as server:
        sign_in(server.port, key)
        start = server.resident()
        figures = {"resident at start (MB)": start / MB}
        for count in counts:
            most, (times, failures), kept = flood(server, key, count)
            figures[f"{count} clients: most resident (MB)"] = most / MB
            figures[f"{count} clients: above the start (MB)"] = (most - start) / MB
            figures[f"{count} clients: still waiting after {HOLD:g} s"] = kept
            figures[f"{count} clients: sign-ins"] = len(times)
            figures[f"{count} clients: failed sign-ins"] = failures
            figures[f"{count} clients: median sign-in (ms)"] = statistics.median(times or [math.nan]) * 1000
            figures[f"{count} clients: worst sign-in (ms)"] = max(times or [math.nan]) * 1000
        time.sleep(SETTLE)
        after = server.resident()
        figures["after they left: resident (MB)"] = after / MB
        figures["after they left: above the start (MB)"] = (after - start) / MB
        return figures


def main():
    if sys.argv[1:2] == ["--sign-in"]:
        return sign_in_until_told(int(sys.argv[2]), sys.argv[3])
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("servers", nargs="+", help="sorrik-server binaries, measured one after the other")
    parser.add_argument("--clients", type=int, nargs="+", default=[500, 2000], help="the floods, in turn")
    parser.add_argument("--json", action="store_true", help="print the figures as JSON")
    arguments = parser.parse_args()
    if any(count < 1 or count > 10_000 for count in arguments.clients):
        parser.error("--clients: from 1 to 10,000")

    # The clients' sockets, and the servers' (which inherit this), with room to spare.
    needed = max(arguments.clients) + 200
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    if hard != resource.RLIM_INFINITY and hard < needed:
        raise SystemExit(f"bench-backend: {needed} files may be open at once, and only {hard} are allowed")
    resource.setrlimit(resource.RLIMIT_NOFILE, (max(soft, needed), hard))

    key = json.loads((ROOT / "assets/settings/server_endpoint.json").read_text())["applicationKey"]
    # By column and not by path, so that a program named twice is measured and shown twice.
    columns = [chr(ord("A") + column) for column in range(len(arguments.servers))]
    results = [measure(server, key, arguments.clients) for server in arguments.servers]
    if arguments.json:
        print(json.dumps([{"column": column, "server": server, "figures": figures}
                          for column, server, figures in zip(columns, arguments.servers, results)], indent=2))
        return
    names = list(results[0])
    width = max(map(len, names))
    for column, server in zip(columns, arguments.servers):
        print(f"{column}: {server}")
    print(f"{'':{width}}  " + "  ".join(f"{column:>12}" for column in columns))
    for name in names:
        values = (figures[name] for figures in results)
        print(f"{name:{width}}  " + "  ".join(f"{value:12.1f}" if isinstance(value, float) else f"{value:12}"
                                              for value in values))


if __name__ == "__main__":
    main()
