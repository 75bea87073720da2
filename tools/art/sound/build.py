"""Writes the clips to assets/audio (all, or those named on the command line) and measures each encoded file."""

import subprocess
import sys
from pathlib import Path

import numpy as np

import effects
import music
import voices
from synth import RATE, fade, normalise

OUTPUT = Path(__file__).resolve().parents[3] / "assets" / "audio"
TOPICS = {"music": music, "effects": effects, "voices": voices}
PEAKS = {"music": 0.85, "voices": 0.7}  # effects set their own
SHORTEST_MUSIC_SECONDS = 30


def trim(sound):
    return fade(sound[: np.flatnonzero(np.abs(sound) > 0.002)[-1] + 1], 0.0005, 0.015)


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number keeps the file the same from build to build.
    command = ["oggenc", "--quiet", "--raw", "--raw-chan", str(sound.ndim), "--raw-rate", str(RATE),
               "--quality", "4", "--serial", "1", "--output", path, "-"]
    subprocess.run(command, input=(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, channels):
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
    return np.frombuffer(raw, "<i2").reshape(-1, channels) / 32768


def measure(name, sound, loops, is_music):
    """Prints the clip's figures and returns what is wrong with it."""
    seconds, peak, loudness = len(sound) / RATE, np.abs(sound).max(), 10 * np.log10(np.mean(sound**2) + 1e-12)
    jump = np.abs(sound[0] - sound[-1]).max() if loops else np.abs(sound[-1]).max()
    nearby_step = np.abs(np.diff(sound[-400:], axis=0)).max()
    print(f"{name:38} {seconds:6.2f} s  peak {peak:.2f}  {loudness:6.1f} dB  end step {jump:.4f}")
    checks = {
        "clips": peak > 0.98,
        "is nearly silent": loudness < -36,
        "clicks at its end": jump > max(0.01, 1.5 * nearby_step),
        "is too short": is_music and seconds < SHORTEST_MUSIC_SECONDS,
    }
    return [f"{name} {fault}" for fault, found in checks.items() if found]


def main(names):
    clips = {name: (folder, make) for folder, topic in TOPICS.items() for name, make in topic.clips().items()}
    unknown = sorted(set(names) - set(clips))
    if unknown:
        sys.exit(f"no such clip: {', '.join(unknown)}")
    faults = []
    for name in names or clips:
        folder, make = clips[name]
        loops = folder == "music" or name in effects.LOOPS
        sound = normalise(make(), PEAKS[folder]) if folder in PEAKS else make()
        path = OUTPUT / folder / f"{name}.ogg"
        encode(sound if loops else trim(sound), path)
        faults += measure(name, decode(path, sound.ndim), loops, folder == "music")
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(sys.argv[1:])
