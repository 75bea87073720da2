"""Kills the game at random moments: the next launch has everything up to the last finished run or purchase.

usage: kills.py DRIVER [ROUNDS [SEED]]   The seed picks the moments of the kills.
"""

import json
import random
import subprocess
import sys
import tempfile
import time

PURCHASE = ["home", "tap addCoinsButton", "wait 3", "tap coinPackBtn", "wait 0.2", "tap sheetConfirmBtn", "wait 1"]
UPGRADE = ["home", "tap shopButton", "wait 1.5", "tap upgradeBtn", "wait 0.2"]
RUN = ["start", "auto 8", "until ResultScreen 300", "wait 0.1"]
GAINS = ("coins", "highScore", "charmLevel")
# Each journey with what it can only raise, which the player may never lose once shown. The first journey pays for
# the upgrades.
JOURNEYS = [
    (PURCHASE, GAINS),
    (RUN, GAINS),
    (UPGRADE, ("highScore", "charmLevel")),
    (["home", "net off", *RUN], GAINS),
    (["home", "service backend fail", *RUN], GAINS),
]


def send(game, command):
    print(command, file=game.stdin, flush=True)


def play(game, *commands):
    for command in commands:
        send(game, command)
        reply = json.loads(game.stdout.readline())
        if not reply["ok"]:
            sys.exit(f"{command}: {reply['error']}")
    return reply


def progress(game):
    state = play(game, "state")
    if state["errors"]:
        sys.exit("the engine caught an error")
    return {field: state["profile"][field] for field in GAINS}


def launch(driver, folder, seed):
    command = [driver, "--data-dir", folder, "--seed", str(seed), "-"]
    return subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)


def main(driver, rounds, seed):
    dice = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        with launch(driver, folder, 0) as game:
            play(game, "veteran")
            shown = progress(game)
        kept = GAINS
        for number in range(rounds + 1):
            with launch(driver, folder, number) as game:
                play(game, "until MainMenuScreen", "wait 3")
                found = progress(game)
                if any(found[field] < shown[field] for field in kept):
                    sys.exit(f"after kill {number} the player has {found}, but had been shown {shown}")
                if number == rounds:
                    return

                # Each journey is first played to its end, then cut short anywhere.
                journey, kept = JOURNEYS[number % len(JOURNEYS)]
                cut = len(journey) if number < len(JOURNEYS) else dice.randrange(1, len(journey))
                play(game, *journey[:cut])
                shown = progress(game)
                for command in journey[cut:]:
                    send(game, command)
                time.sleep(dice.uniform(0, 0.03))
                game.kill()


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 10, int(sys.argv[3]) if len(sys.argv) > 3 else 1)
