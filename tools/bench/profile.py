"""Measures a profile whose power-up levels hold many members, as a damaged or hand-edited file may: how long the
profile takes to load and to save, and how long the game takes from its start to the home screen with it and to quit.
Each build folder given is measured in turn, in one run, so that two builds can be set side by side."""

import argparse
import json
import pathlib
import subprocess
import tempfile
import time

PROFILE = pathlib.Path("User_data_7/userdata_1.dat")


class Game:
    """One process of the driver."""

    def __init__(self, driver, folder):
        command = [driver, "--data-dir", folder, "--seed", "1", "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def play(self, command):
        print(command, file=self.process.stdin, flush=True)
        reply = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the driver ended"}')
        if not reply["ok"]:
            raise SystemExit(f"bench: {command}: {reply['error']}")

    def quit(self):
        self.process.communicate()
        if self.process.returncode != 0:
            raise SystemExit(f"bench: the driver ended with {self.process.returncode}")


def measure_profile(build, members):
    """The best of a few loads and saves, as the profile bench prints them."""
    with tempfile.TemporaryDirectory() as folder:
        command = [str(build / "sorrik-bench-profile"), folder, *map(str, members)]
        lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout.splitlines()
    return {entry["members"]: entry for entry in map(json.loads, lines)}


def measure_launch(build, count):
    driver = str(build / "sorrik-drive")
    with tempfile.TemporaryDirectory() as folder:
        game = Game(driver, folder)
        game.play("veteran")
        game.quit()
        file = pathlib.Path(folder) / PROFILE
        profile = json.loads(file.read_text())
        profile["powerupLevel"] = {str(level): level % 6 for level in range(count)}
        file.write_text(json.dumps(profile))

        started = time.monotonic()
        game = Game(driver, folder)
        game.play("until MainMenuScreen")
        home = time.monotonic() - started
        started = time.monotonic()
        game.quit()
        return home, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="+", type=pathlib.Path, help="build folders, such as build")
    parser.add_argument("--members", type=int, nargs="+", default=[10_000, 100_000])
    options = parser.parse_args()

    print(f"{'build':<28}{'members':>9}{'load (ms)':>11}{'save (ms)':>11}{'start to home (s)':>19}{'quit (s)':>10}")
    for build in options.builds:
        profile = measure_profile(build, options.members)
        for count in options.members:
            home, quit = measure_launch(build, count)
            load, save = profile[count]["loadMs"], profile[count]["saveMs"]
            print(f"{str(build):<28}{count:>9}{load:>11.1f}{save:>11.1f}{home:>19.2f}{quit:>10.2f}")


if __name__ == "__main__":
    main()
