"""Each program refuses a data folder that cannot be one before it starts anything: it says why on standard error,
exits with a failure, and leaves what is there as it was.

usage: data_dir_names.py GAME SERVER DRIVER
"""

import os
import subprocess
import sys
import tempfile

# Long enough for a program that did start to be seen running.
TIMEOUT_S = 20


def arguments(game, server, driver):
    return {
        game: [],
        server: ["--application-key", "test-key"],
        driver: ["-"],
    }


def expect_refused(program, extra, folder, reason, root):
    before = sorted(os.listdir(root))
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    try:
        run = subprocess.run([program, "--data-dir", folder, *extra], cwd=root, env=environment,
                             stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=TIMEOUT_S)
    except subprocess.TimeoutExpired:
        sys.exit(f"{os.path.basename(program)} started on --data-dir {folder!r}")
    name = os.path.basename(program)
    if run.returncode == 0:
        sys.exit(f"{name} succeeded on --data-dir {folder!r}")
    if f"--data-dir: {reason}" not in run.stderr:
        sys.exit(f"{name} on --data-dir {folder!r} did not say \"{reason}\" but:\n{run.stderr}")
    if run.stdout:
        sys.exit(f"{name} on --data-dir {folder!r} began to answer:\n{run.stdout}")
    if sorted(os.listdir(root)) != before:
        sys.exit(f"{name} on --data-dir {folder!r} left {sorted(os.listdir(root))}")


def main(game, server, driver):
    with tempfile.TemporaryDirectory() as root:
        file = os.path.join(root, "notes.txt")
        with open(file, "w") as text:
            text.write("someone's notes")
        cases = [
            ("", "an empty name is no folder"),
            (file, f"{file} is a file, not a folder"),
            (os.path.join(file, "sorrik"), f"{file} is a file, not a folder, so {file}/sorrik cannot be made in it"),
        ]
        for program, extra in arguments(game, server, driver).items():
            for folder, reason in cases:
                expect_refused(program, extra, folder, reason, root)
        with open(file) as text:
            if text.read() != "someone's notes":
                sys.exit("the file named as a data folder was changed")


if __name__ == "__main__":
    main(*sys.argv[1:])
