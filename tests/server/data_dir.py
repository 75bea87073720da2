"""Starts the backend on folders that others share, and on one that it makes: a folder that it is given keeps its
permissions, while the one that it makes and the database with its log are the owner's alone. Links that another
user left in a shared folder in the place of the database or of its journals, symbolic or hard, change nothing
outside it. A second backend on a folder that one serves, or on a copy of it by hard links, is refused at once and
changes nothing in it, while the first serves on; of two that start together, one serves.

usage: data_dir.py SERVER
"""

import contextlib
import json
import os
import signal
import stat
import subprocess
import sys
import tempfile
import urllib.parse
import urllib.request

KEY = "test-key"
OWNER_ALONE = 0o600


def start(server, folder):
    return subprocess.Popen([server, "--data-dir", folder, "--application-key", KEY],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def sign_in(endpoint, folder):
    query = urllib.parse.urlencode({"applicationKey": KEY, "methodName": "user.login", "type": 4, "device_id": "phone"})
    with urllib.request.urlopen(endpoint + query, timeout=30) as reply:
        code = json.load(reply)["responseCode"]
    if code != 1:
        sys.exit(f"a guest's login on {folder} was answered with {code}")


@contextlib.contextmanager
def stopped_at_the_end(backend):
    try:
        yield backend
    finally:
        backend.send_signal(signal.SIGTERM)
        backend.wait(timeout=30)


@contextlib.contextmanager
def signed_in(server, folder):
    """The backend on that folder, once a guest has signed in; gives its endpoint."""
    with start(server, folder) as backend, stopped_at_the_end(backend):
        endpoint = backend.stdout.readline().strip()
        if not endpoint:
            sys.exit(f"the backend did not start on {folder}: {backend.stderr.read()}")
        sign_in(endpoint, folder)
        yield endpoint


def expect_mode(what, path, expected):
    actual = stat.S_IMODE(os.stat(path).st_mode)
    if actual != expected:
        sys.exit(f"{what} has the mode {actual:o}, not {expected:o}")


def expect_owners_database(folder):
    for file in ("backend.sqlite", "backend.sqlite-wal"):
        expect_mode(file, os.path.join(folder, file), OWNER_ALONE)


def expect_untouched_by_links(server, root, kind, link):
    folder = os.path.join(root, kind)
    os.mkdir(folder)
    outside = {}
    for file in ("backend.sqlite", "backend.sqlite-wal", "backend.sqlite-journal"):
        target = os.path.join(root, f"someone's {file} for a {kind}")
        with open(target, "w") as text:
            text.write("not the backend's")
        os.chmod(target, 0o644)
        link(target, os.path.join(folder, file))
        outside[target] = file
    with signed_in(server, folder):
        expect_owners_database(folder)
    for target, file in outside.items():
        expect_mode(f"the file that a {kind} in the place of {file} led to", target, 0o644)
        with open(target) as text:
            if text.read() != "not the backend's":
                sys.exit(f"the file that a {kind} in the place of {file} led to was written")


def everything_in(folder):
    """What a change to the files would change: not the times that reading them sets."""
    def about(name):
        found = os.lstat(os.path.join(folder, name))
        return found.st_ino, found.st_mode, found.st_size, found.st_mtime_ns
    return {name: about(name) for name in os.listdir(folder)}


def expect_refused(backend, folder, linked):
    """`backend` is one that was started on `folder` after another took it."""
    with stopped_at_the_end(backend):
        endpoint = backend.stdout.readline().strip()
        if endpoint:
            sys.exit(f"a second backend on {folder} served at {endpoint}")
        error = backend.stderr.read()
        backend.wait(timeout=60)
    message = f"another copy of the backend is using {folder}" + (" or a folder linked to it" if linked else "")
    if backend.returncode == 0 or message not in error:
        sys.exit(f"a second backend on {folder} was not refused: exit {backend.returncode}, {error!r}")


def expect_second_refused(server, root):
    served = os.path.join(root, "served")
    backup = os.path.join(root, "backup of the served")
    with signed_in(server, served) as endpoint:
        os.mkdir(backup)
        for name in os.listdir(served):
            os.link(os.path.join(served, name), os.path.join(backup, name))
        for folder, linked in ((served, False), (backup, True)):
            before = everything_in(folder)
            expect_refused(start(server, folder), folder, linked)
            if everything_in(folder) != before:
                sys.exit(f"a second backend changed {folder}: {before} became {everything_in(folder)}")
        sign_in(endpoint, served)

    together = os.path.join(root, "together")
    with start(server, together) as first, start(server, together) as second:
        endpoints = {backend: backend.stdout.readline().strip() for backend in (first, second)}
        serving = [backend for backend, endpoint in endpoints.items() if endpoint]
        if len(serving) != 1:
            sys.exit(f"{len(serving)} of two backends that started together on one folder served")
        with stopped_at_the_end(serving[0]):
            expect_refused(first if serving[0] is second else second, together, False)
            sign_in(endpoints[serving[0]], together)


def main(server):
    with tempfile.TemporaryDirectory() as root:
        for name, mode in {"a shared folder": 0o1777, "a project's folder": 0o2775}.items():
            folder = os.path.join(root, name)
            os.mkdir(folder)
            os.chmod(folder, mode)
            with signed_in(server, folder):
                expect_owners_database(folder)
            expect_mode(name, folder, mode)

        made = os.path.join(root, "new", "backend")
        with signed_in(server, made):
            expect_owners_database(made)
        expect_mode("the folder that it made", made, 0o700)

        expect_untouched_by_links(server, root, "symbolic link", os.symlink)
        expect_untouched_by_links(server, root, "hard link", os.link)
        expect_second_refused(server, root)


if __name__ == "__main__":
    main(sys.argv[1])
