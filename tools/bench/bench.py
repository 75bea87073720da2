"""Measures the game through the driver: medians over several seeds, then one long run and many short ones."""

import argparse
import json
import statistics
import subprocess
import tempfile
import time


class Game:
    """One process of the driver."""

    def __init__(self, driver, folder, seed):
        command = [driver, "--data-dir", folder, "--seed", str(seed), "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.communicate()

    def play(self, *commands):
        """Returns the reply to the last command."""
        for command in commands:
            print(command, file=self.process.stdin, flush=True)
            reply = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the driver ended"}')
            if not reply["ok"]:
                raise SystemExit(f"bench: {command}: {reply['error']}")
        return reply

    def run_for(self, seconds):
        """The stats of that much running. A run that the bot loses would time a menu, so it ends the bench."""
        if self.play("stats", f"auto {seconds}")["died"]:
            raise SystemExit("bench: the bot lost a run that was being measured")
        return self.play("stats")


def measure_seed(driver, seed):
    with tempfile.TemporaryDirectory() as folder:
        with Game(driver, folder, seed) as game:
            game.play("veteran")
        started = time.monotonic()
        with Game(driver, folder, seed) as game:
            game.play("until MainMenuScreen")
            launch = time.monotonic() - started
            game.play("start", "auto 5")
            steps = game.run_for(180)
            game.play("render on")
            pictures = [game.run_for(1) for _ in range(8)]
    return {
        "a step of a run, mean (ms)": steps["stepMsMean"],
        "a step of a run, 99th percentile (ms)": steps["stepMsP99"],
        "the worst step through five cities (ms)": steps["stepMsMax"],
        "drawn frames a second at 540x960": 1000 / statistics.mean(p["frameMsMean"] + p["stepMsMean"] for p in pictures),
        "draw calls, most": max(p["drawCalls"] for p in pictures),
        "triangles, most": max(p["triangles"] for p in pictures),
        "process start to the home screen, without waits (s)": launch,
        "resident memory while drawing (MB)": max(p["rssMb"] for p in pictures),
    }


def measure_long_run(driver):
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, 1) as game:
        game.play("veteran", "start")
        minutes = [game.run_for(60) for _ in range(30)]
    return minutes[1], minutes[-1]


def measure_many_runs(driver):
    with tempfile.TemporaryDirectory() as folder, Game(driver, folder, 1) as game:
        game.play("veteran")
        runs = []
        for _ in range(100):
            game.play("start")
            runs.append(game.run_for(15))
            game.play("until ResultScreen 300", "wait 5")
    # A run is short enough for its mean to swing with the machine: each side is the median of five runs, the fifth
    # run's neighbours and the last five.
    return around(runs[2:7]), around(runs[-5:])


def around(samples):
    return {key: statistics.median(sample[key] for sample in samples) for key in ("stepMsMean", "objects", "rssMb")}


def print_drift(title, early, late):
    print(title)
    for key in ("stepMsMean", "objects", "rssMb"):
        print(f"  {key:<12}{early[key]:>10.5g} ->{late[key]:>10.5g}  ({late[key] / early[key] - 1:+.1%})")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", required=True)
    parser.add_argument("--seeds", type=int, default=5, help="how many to take the medians of")
    parser.add_argument("--quick", action="store_true", help="leave out the long run and the hundred runs")
    options = parser.parse_args()

    results = [measure_seed(options.driver, seed) for seed in range(1, options.seeds + 1)]
    for figure in results[0]:
        print(f"{figure:<54}{statistics.median(result[figure] for result in results):>10.5g}")
    if not options.quick:
        print_drift("one run on seed 1: the second minute, and the thirtieth", *measure_long_run(options.driver))
        print_drift("100 runs on seed 1: runs 3 to 7, and runs 96 to 100 (the median of each five)",
                    *measure_many_runs(options.driver))


if __name__ == "__main__":
    main()
