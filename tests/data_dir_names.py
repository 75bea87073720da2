"""Each program refuses a data folder that cannot be one, or that it cannot write to, before it starts anything: it
says why on standard error, exits with a failure, and leaves what is there as it was. The superuser writes anywhere, so
it runs the programs on the read-only folder as nobody. The game refuses its folder by default only for a name that is
too long. A name is too long by what the program opens in the end: a short link to a long folder is refused as the
folder would be.

usage: data_dir_names.py GAME SERVER DRIVER
"""

import os
import pwd
import subprocess
import sys
import tempfile

# Long enough for a program that did start to be seen running.
TIMEOUT_S = 20


# The longest full name that the backend's database takes, less the longest name that each program adds below its
# folder: the journal of the copy that the backend takes of a database with other names, which the game and the driver
# keep in a folder of its own.
GAMES_LONGEST = 512 - len("/backend/backend.sqlite.copy-journal")
SERVERS_LONGEST = 512 - len("/backend.sqlite.copy-journal")


def arguments(game, server, driver):
    """What each program is run with besides its folder, and the longest name of a folder that it takes."""
    return {
        game: ([], GAMES_LONGEST),
        server: (["--application-key", "test-key"], SERVERS_LONGEST),
        driver: (["-"], GAMES_LONGEST),
    }


def expect_refused(program, extra, folder, reason, root, user=None):
    expect_refused_on([program, "--data-dir", folder, *extra], f"--data-dir {folder!r}", f"--data-dir: {reason}",
                      root, user=user)


def expect_refused_on(command, where, said, root, user=None, **variables):
    before = sorted(os.listdir(root))
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", **variables)
    name = os.path.basename(command[0])
    try:
        run = subprocess.run(command, cwd=root, env=environment, stdin=subprocess.DEVNULL, capture_output=True,
                             text=True, timeout=TIMEOUT_S, user=user)
    except subprocess.TimeoutExpired:
        sys.exit(f"{name} started on {where}")
    if run.returncode == 0:
        sys.exit(f"{name} succeeded on {where}")
    if said not in run.stderr:
        sys.exit(f"{name} on {where} did not say \"{said}\" but:\n{run.stderr}")
    if run.stdout:
        sys.exit(f"{name} on {where} began to answer:\n{run.stdout}")
    if sorted(os.listdir(root)) != before:
        sys.exit(f"{name} on {where} left {sorted(os.listdir(root))}")


def deep_below(root, length):
    """A folder's name of that length, in parts that the system takes."""
    name = root
    while len(name) < length:
        name = os.path.join(name, "d" * min(200, length - len(name) - 1))
    return name


def runner_without_leave_to_write():
    """Who the read-only cases run as."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam("nobody").pw_uid
    except KeyError:
        sys.exit("the superuser writes anywhere, and there is no user \"nobody\" to run the read-only cases as")


def main(game, server, driver):
    with tempfile.TemporaryDirectory() as root:
        # So that nobody reaches what is made inside.
        os.chmod(root, 0o711)
        file = os.path.join(root, "notes.txt")
        with open(file, "w") as text:
            text.write("someone's notes")
        read_only = os.path.join(root, "read-only")
        os.mkdir(read_only, 0o555)
        long_name = os.path.join(root, "x" * 300)
        cases = [
            ("", "an empty name is no folder"),
            (file, f"{file} is a file, not a folder"),
            (os.path.join(file, "sorrik"), f"{file} is a file, not a folder, so {file}/sorrik cannot be made in it"),
            (long_name, f"{long_name} holds a name of more than 255 bytes, which this system does not take"),
        ]

        def too_long(longest):
            """A folder one byte too long, named as it is, by a short link to it, and by a name in it below that link;
            and one far too long."""
            folder = deep_below(root, longest + 1)
            os.makedirs(folder, exist_ok=True)
            link = os.path.join(root, f"short-{longest}")
            os.symlink(folder, link)
            beyond = deep_below(root, 5000)
            leads = f"too long a name for a data folder, which takes at most {longest} bytes"
            return [
                (folder, f"{folder} is {leads}"),
                (link, f"{link} leads to {folder}, {leads}"),
                (os.path.join(link, "s"), f"{link}/s leads to {folder}/s, {leads}"),
                (beyond, f"{beyond} is {leads}"),
            ]

        read_only_cases = [
            (read_only, f"{read_only} is a folder that cannot be written to"),
            (os.path.join(read_only, "sorrik"),
             f"{read_only} is a folder that cannot be written to, so {read_only}/sorrik cannot be made in it"),
        ]
        user = runner_without_leave_to_write()
        programs = arguments(game, server, driver)
        # Made before any program runs, which must leave the root as it was.
        too_long_cases = {longest: too_long(longest) for longest in {longest for _, longest in programs.values()}}
        for program, (extra, longest) in programs.items():
            for folder, reason in cases + too_long_cases[longest]:
                expect_refused(program, extra, folder, reason, root)
            for folder, reason in read_only_cases:
                expect_refused(program, extra, folder, reason, root, user)
        # The game's folder by default is refused only for its name: one that it cannot write to is played in
        # without keeping anything.
        data_home = deep_below(root, GAMES_LONGEST + 1 - len("/sorrik"))
        expect_refused_on([game], f"XDG_DATA_HOME {data_home!r}",
                          f"sorrik: {data_home}/sorrik is too long a name for a data folder, which takes at most "
                          f"{GAMES_LONGEST} bytes; name another with --data-dir", root, XDG_DATA_HOME=data_home)
        with open(file) as text:
            if text.read() != "someone's notes":
                sys.exit("the file named as a data folder was changed")
        if os.listdir(read_only):
            sys.exit(f"the read-only folder was given {os.listdir(read_only)}")


if __name__ == "__main__":
    main(*sys.argv[1:])
