"""The four loops.

A melody is written in degrees of its maqam (1 is the tonic, 8 its octave, 0 the step below it, r a rest), each an
eighth note long unless `:length` follows. A drum bar has a sign for each sixteenth.
"""

from dataclasses import dataclass

import numpy as np

from instruments import bass, clap, dum, ka, ney, oud, qanun, riq, tak
from synth import mix, normalise, reverb, wrap

HIJAZ = (0, 1, 4, 5, 7, 8, 10)
BAYATI = (0, 1.5, 3, 5, 7, 8, 10)
BAR = 8

DRUMS = {"D": (dum, 0.62), "T": (tak, 0.36), "k": (ka, 0.15), "R": (riq, 0.13), "r": (riq, 0.06), "C": (clap, 0.24)}
MAQSUM = "D.T.kkT.D.kkT.kk"
BALADI = "D.D.kkT.D.kkT.k."
SAIDI = "D.T.kkD.D.kkT.kk"
MALFUF = "D.kT.kT.D.kT.kTk"
WAHDA = "D.....k.T...k.k."
FILL = "D.T.kkT.TkTkTTkT"
JINGLES = "R.rrR.r.R.rrR.rr"
CLAPS = "....C.......C..."


@dataclass(frozen=True)
class Phrase:
    melody: str
    roots: tuple  # the bass's degree in each bar


@dataclass(frozen=True)
class Section:
    phrase: Phrase
    voices: tuple
    drums: tuple


@dataclass(frozen=True)
class Tune:
    tempo: int
    tonic: int
    maqam: tuple
    bass_line: tuple  # (eighth, length, semitones above the root)
    sections: tuple

    def note(self, degree):
        octave, step = divmod(degree - 1, 7)
        return self.tonic + 12 * octave + self.maqam[step]

    @property
    def eighth(self):
        return 30 / self.tempo


def parse(melody):
    """Yields (start, length, degree), in eighths."""
    for number, bar in enumerate(melody.split("|")):
        at = 0
        for token in bar.split():
            degree, _, length = token.partition(":")
            length = float(length or 1)
            if degree != "r":
                yield number * BAR + at, length, int(degree)
            at += length
        if at != BAR:
            raise ValueError(f"the bar '{bar}' is {at} eighths long")


def oud_voice(note, length, eighth):
    """Long notes are held by tremolo, as a player would."""
    if length < 3:
        return 0.5 * oud(note, length * eighth + 0.14)
    strokes = [(i * eighth / 2, (0.2 if i % 2 else 0.26) * oud(note, 0.26)) for i in range(2, int(length * 2) - 1)]
    return mix(0.5 * oud(note, eighth + 0.14), *strokes)


def qanun_voice(note, length, eighth):
    return 0.27 * qanun(note + 12, length * eighth + 0.25)


def ney_voice(note, length, eighth):
    return 0.17 * ney(note + 12, length * eighth + 0.04)


PAN = {oud_voice: -0.15, qanun_voice: 0.4, ney_voice: 0.2}


def play(tune, section):
    """Yields (start in eighths, sound, pan) for one section."""
    for start, length, degree in parse(section.phrase.melody):
        accent = 1 if start % 2 == 0 else 0.84
        for voice in section.voices:
            yield start, accent * voice(tune.note(degree), length, tune.eighth), PAN[voice]
    for bar, degree in enumerate(section.phrase.roots):
        root = tune.note(degree)
        for start, length, interval in tune.bass_line:
            yield bar * BAR + start, 0.3 * bass(root - 24 + interval, length * tune.eighth), 0
        for start, interval in ((1, 0), (3, 7), (5, 0), (7, 7)):
            yield bar * BAR + start, 0.13 * oud(root - 12 + interval, 0.3), -0.55
        is_last = bar == len(section.phrase.roots) - 1
        for pattern in (FILL, *section.drums[1:]) if is_last and len(section.drums) > 1 else section.drums:
            for step, sign in enumerate(pattern):
                if sign in DRUMS:
                    drum, level = DRUMS[sign]
                    yield bar * BAR + step / 2, level * drum(), 0.5 if drum is riq else 0


def render(tune):
    rng = np.random.default_rng(tune.tempo)
    events, offset = [], 0
    for section in tune.sections:
        for start, sound, pan in play(tune, section):
            # Players are never quite together, nor equally loud twice.
            events.append(((offset + start) * tune.eighth + rng.uniform(0.004, 0.01), sound * rng.uniform(0.9, 1), pan))
        offset += len(section.phrase.roots) * BAR
    channels = [
        wrap(reverb(mix(*((at, sound * (1 + side * pan)) for at, sound, pan in events)), 0.26, 1.2, 2 + side),
             offset * tune.eighth)
        for side in (-1, 1)
    ]
    return np.tanh(1.5 * normalise(np.stack(channels, axis=1)))


OUD, BRIGHT, BREATHY, ALL = (oud_voice,), (oud_voice, qanun_voice), (oud_voice, ney_voice), tuple(PAN)
WALK = ((0, 3, 0), (3, 1, 0), (4, 2, 7), (6, 2, 0))
DRIVE = ((0, 1.5, 0), (1.5, 1.5, 0), (3, 1, 7), (4, 1.5, 0), (5.5, 1.5, 12), (7, 1, 7))
HOLD = ((0, 4, 0), (4, 4, 7))

CHASE_A = Phrase(
    "1 1:.5 2:.5 3 4 5:2 5 4 | 5 6 5 4 3:2 4 5 | 4 4:.5 5:.5 4 3 2:2 3 4 | 3 2 3:.5 2:.5 1 1:2 r 0 |"
    "1 1:.5 2:.5 3 4 5:2 5 4 | 5 6 7 6 5:2 4 5 | 6 5 4 3 4:.5 3:.5 2 0 2 | 1:4 r 5 3 2",
    (1, 1, 0, 1, 1, 4, 0, 1))
CHASE_B = Phrase(
    "8:3 7 8 7 6 5 | 6:2 7 6 5:4 | 7:3 6 7 6 5 4 | 5:2 6 5 4:4 |"
    "4 5 6 8 6:2 5 4 | 3 4 5 6 5:2 4 3 | 2 3 4 5 4:.5 3:.5 2 3 2 | 1:4 r:2 -2 0",
    (4, 1, 0, 4, 4, 1, 0, 1))
CHASE_C = Phrase(
    "5 5 r 5 6:.5 5:.5 4 5:2 | r:4 8 7 6 5 | 4 4 r 4 5:.5 4:.5 3 4:2 | r:4 6 5 4 3 |"
    "2 2 r 2 3:.5 2:.5 1 2:2 | 3 3 r 3 4:.5 3:.5 2 3:2 | 4 5 6 7 8 7 6 5 | 4 3 2 3 1:2 r:2",
    (1, 1, 4, 4, 0, 1, 4, 1))
NIGHT_A = Phrase(
    "5:1.5 5:1.5 4 5:1.5 6:1.5 5 | 4:1.5 3:1.5 4 5:4 | 4:1.5 4:1.5 3 4:1.5 5:1.5 4 | 3:1.5 2:1.5 3 1:4 |"
    "5:1.5 5:1.5 4 5:1.5 8:1.5 7 | 6:1.5 5:1.5 6 4:4 | 2 3 4 6 5:.5 4:.5 3 2 3 | 1:3 1 1 2 3 4",
    (1, 1, 4, 1, 1, 4, 0, 1))
NIGHT_B = Phrase(
    "8:2 8 9 8 7 8:2 | 10 9 8 7 8:4 | 7:2 7 8 7 6 7:2 | 9 8 7 6 5:4 |"
    "6 6:.5 7:.5 8 6 4:2 5 6 | 5 5:.5 6:.5 7 5 3:2 4 5 | 4 3 2 4 3 2 0 2 | 1:4 r 1 3 4",
    (1, 1, 0, 1, 4, 1, 0, 1))
MARKET_A = Phrase(
    "1 4 4 3 4:2 5 4 | 3 2 3 4 3:2 2 1 | 0 1 2 3 4 3 2 3 | 2:.5 3:.5 2 1 0 1:4 |"
    "1 4 4 3 4:2 5 6 | 5 4 5:.5 4:.5 3 4:4 | 3 4 5 4 3 2 3:.5 2:.5 0 | 1:6 r:2",
    (1, 3, 0, 1, 4, 4, 0, 1))
MARKET_B = Phrase(
    "4 5 6 7 8:4 | 7 8 7 6 5:2 4:2 | 7:3 6 5 6 4 5 | 3:2 4 5 4:4 |"
    "6:2 5 4 5:2 4 3 | 4:2 3 2 3:2 2 1 | 0 1 2 3 4:.5 3:.5 2 3 2 | 1:6 r:2",
    (4, 0, 3, 4, 4, 1, 0, 1))
DAWN_A = Phrase("1 3 4 5 5:4 | 6 5 4 3 4:4 | 4 5 4 3 2:2 3 2 | 1:6 r:2", (1, 4, 0, 1))
DAWN_B = Phrase("5 6 7 8 8:4 | 7 8 7 6 4:4 | 6 5 4 3 2 3 4 2 | 1:6 r:2", (1, 4, 0, 1))

TUNES = {
    "bg_gameplay_music": Tune(132, 62, HIJAZ, WALK, (
        Section(CHASE_A, OUD, (MAQSUM, JINGLES)),
        Section(CHASE_B, BREATHY, (MAQSUM, JINGLES, CLAPS)),
        Section(CHASE_C, BRIGHT, (SAIDI, CLAPS)),
        Section(CHASE_A, ALL, (MAQSUM, JINGLES, CLAPS)),
    )),
    "bg_riyadh_gameplay_music": Tune(140, 64, HIJAZ, DRIVE, (
        Section(NIGHT_A, BRIGHT, (MALFUF, JINGLES)),
        Section(NIGHT_B, BREATHY, (SAIDI, JINGLES, CLAPS)),
        Section(NIGHT_A, ALL, (MALFUF, JINGLES, CLAPS)),
        Section(NIGHT_B, BRIGHT, (MALFUF, CLAPS)),
    )),
    "bg_main_menu_music": Tune(104, 62, BAYATI, WALK, (
        Section(MARKET_A, OUD, (BALADI,)),
        Section(MARKET_B, BREATHY, (BALADI, JINGLES)),
        Section(MARKET_A, BRIGHT, (MAQSUM, JINGLES)),
    )),
    "bg_splash_screen_music": Tune(96, 62, HIJAZ, HOLD, (
        Section(DAWN_A, BRIGHT, (WAHDA,)),
        Section(DAWN_B, BREATHY, (WAHDA,)),
        Section(DAWN_A, BREATHY, (WAHDA,)),
        Section(DAWN_B, ALL, (WAHDA, JINGLES)),
    )),
}


def clips():
    return {name: lambda tune=tune: render(tune) for name, tune in TUNES.items()}
