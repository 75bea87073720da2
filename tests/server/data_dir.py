"""Starts the backend on folders that others share, and on one that it makes: a folder that it is given keeps its
permissions, while the one that it makes and the database with its log are the owner's alone. Links that another
user left in a shared folder in the place of the database or of its journals, symbolic or hard, change nothing
outside it.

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


@contextlib.contextmanager
def signed_in(server, folder):
    """The backend on that folder, once a guest has signed in."""
    command = [server, "--data-dir", folder, "--application-key", KEY]
    with subprocess.Popen(command, stdout=subprocess.PIPE, text=True) as backend:
        try:
            endpoint = backend.stdout.readline().strip()
            if not endpoint:
                sys.exit(f"the backend did not start on {folder}")
            query = urllib.parse.urlencode(
                {"applicationKey": KEY, "methodName": "user.login", "type": 4, "device_id": "phone"})
            with urllib.request.urlopen(endpoint + query, timeout=30) as reply:
                code = json.load(reply)["responseCode"]
            if code != 1:
                sys.exit(f"a guest's login on {folder} was answered with {code}")
            yield
        finally:
            backend.send_signal(signal.SIGTERM)
            backend.wait(timeout=30)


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


if __name__ == "__main__":
    main(sys.argv[1])
