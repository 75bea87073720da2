"""Measures a profile whose power-up levels hold many members, as a damaged or hand-edited file may: how long the
profile takes to load and to save, and how long the game takes from its start to the home screen with it and to quit.
Then a profile with many purchases that the backend has yet to hear of: how long the game takes to the home screen
with them, with the backend out of reach and with it there, and then how long until the backend has heard of them all.
Each build folder given is measured in turn, in one run, so that two builds can be set side by side."""

import argparse
import hashlib
import hmac
import json
import pathlib
import socket
import subprocess
import tempfile
import threading
import time

PROFILE = pathlib.Path("User_data_7/userdata_1.dat")


class Game:
    """One process of the driver."""

    def __init__(self, driver, folder, *options):
        command = [driver, "--data-dir", folder, "--seed", "1", *options, "-"]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the driver ended"}')

    def play(self, command):
        reply = self.ask(command)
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


def edit_played_profile(driver, folder, edit):
    """Plays a returning player into the folder, quits, and changes the saved profile by `edit`; returns it."""
    game = Game(driver, folder)
    game.play("veteran")
    game.quit()
    file = pathlib.Path(folder) / PROFILE
    profile = json.loads(file.read_text())
    edit(profile)
    file.write_text(json.dumps(profile))
    return profile


def measure_launch(build, count):
    driver = str(build / "sorrik-drive")
    with tempfile.TemporaryDirectory() as folder:
        edit_played_profile(driver, folder, lambda profile: profile.update(
            powerupLevel={str(level): level % 6 for level in range(count)}))

        started = time.monotonic()
        game = Game(driver, folder)
        game.play("until MainMenuScreen")
        home = time.monotonic() - started
        started = time.monotonic()
        game.quit()
        return home, time.monotonic() - started


STORE = pathlib.Path(__file__).resolve().parents[2] / "assets/server/store.json"
# The local store's product "sorrik.coin_pack_1", and what it gives.
PRODUCT_INDEX, PRODUCT_ID, COINS = 12, "sorrik.coin_pack_1", 5000


def pending_purchases(user_id, count):
    """That many paid coin packs with receipts that the local backend takes, none of them granted yet."""
    key = json.loads(STORE.read_text())["receiptKey"].encode()
    records = []
    for number in range(count):
        claim = f"{PRODUCT_ID}:bench-{number}"
        signature = hmac.new(key, claim.encode(), hashlib.sha256).hexdigest()
        records.append({"transactionId": f"bench-{number}", "receipt": f"{claim}:{signature}",
                        "productIndex": PRODUCT_INDEX, "masterIapId": PRODUCT_INDEX, "amount": 0,
                        "userId": user_id, "goods": {"coins": COINS}, "isGranted": False})
    return records


def unreachable_endpoint():
    """A port on loopback that refuses, as a backend out of reach does."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return f"http://127.0.0.1:{probe.getsockname()[1]}/"


def measure_purchases(build, count, online, limit):
    """Seconds to the home screen, and with the backend there the seconds until it has confirmed every purchase; None
    for what has not happened within `limit` seconds."""
    driver = str(build / "sorrik-drive")
    with tempfile.TemporaryDirectory() as folder:
        profile = edit_played_profile(driver, folder, lambda profile: profile.update(
            pendingPurchases=pending_purchases(profile["userId"], count)))
        all_coins = profile["coinCount"] + count * COINS

        started = time.monotonic()
        game = Game(driver, folder, *([] if online else ["--endpoint", unreachable_endpoint()]))
        # A launch that takes too long is ended, and its reply says so.
        timer = threading.Timer(limit, game.process.kill)
        timer.start()
        home = reported = None
        if game.ask(f"until MainMenuScreen {limit}")["ok"]:
            home = time.monotonic() - started
        # Each confirmed purchase brings its coins.
        while online and home is not None and game.process.poll() is None:
            if game.ask(f"expect profile.coins >= {all_coins}")["ok"]:
                reported = time.monotonic() - started
                break
            game.ask("wait 1")
        timer.cancel()
        game.process.kill()
        game.process.communicate()
        return home, reported


def measure_members(options):
    print(f"{'build':<28}{'members':>9}{'load (ms)':>11}{'save (ms)':>11}{'start to home (s)':>19}{'quit (s)':>10}")
    for build in options.builds:
        profile = measure_profile(build, options.members)
        for count in options.members:
            home, quit = measure_launch(build, count)
            load, save = profile[count]["loadMs"], profile[count]["saveMs"]
            print(f"{str(build):<28}{count:>9}{load:>11.1f}{save:>11.1f}{home:>19.2f}{quit:>10.2f}")


def measure_all_purchases(options):
    print(f"\n{'build':<28}{'purchases':>10}{'home, no backend (s)':>22}{'home (s)':>10}{'all reported (s)':>18}")
    for build in options.builds:
        for count in options.purchases:
            seconds = [*measure_purchases(build, count, False, options.limit)[:1],
                       *measure_purchases(build, count, True, options.limit)]
            shown = [f"{each:.2f}" if each is not None else f"> {options.limit:.0f}" for each in seconds]
            print(f"{str(build):<28}{count:>10}{shown[0]:>22}{shown[1]:>10}{shown[2]:>18}", flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("builds", nargs="+", type=pathlib.Path, help="build folders, such as build")
    parser.add_argument("--members", type=int, nargs="*", default=[10_000, 100_000])
    parser.add_argument("--purchases", type=int, nargs="*", default=[1_000, 20_000, 100_000])
    parser.add_argument("--limit", type=float, default=300, help="seconds after which a launch is given up")
    options = parser.parse_args()

    if options.members:
        measure_members(options)
    if options.purchases:
        measure_all_purchases(options)


if __name__ == "__main__":
    main()
