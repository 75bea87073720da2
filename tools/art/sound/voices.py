"""Wordless calls of the runner and his father, made by shaping a buzz into vowels."""

from functools import partial

import numpy as np

from synth import band, clock, curve, fade, mix, noise, normalise, phase_of, reverb

FORMANTS = {
    "a": (760, 1250, 2600), "e": (500, 1850, 2550), "i": (290, 2250, 3000), "o": (480, 840, 2500),
    "u": (320, 720, 2400), "l": (340, 1200, 2800), "m": (250, 1000, 2200),
}
BANDWIDTHS = (110, 140, 200)
FORMANT_LEVELS = (1, 0.75, 0.4)
BREATH_SECONDS = 0.06


def syllable(vowels, pitches, seconds, throat, growl):
    """Slides through the vowels and pitches. A leading h is a breath; a shorter throat has `throat` above 1."""
    t = clock(seconds)
    tracks = [throat * curve([FORMANTS[v][i] for v in vowels.lstrip("h")], seconds) for i in range(3)]
    jitter = 0.015 * band(noise(seconds, len(vowels)), 8, 40) + 0.012 * np.sin(2 * np.pi * 6 * t)
    pitch = curve(pitches, seconds) * (1 + jitter)
    phase = phase_of(pitch)
    voice = np.zeros_like(t)
    for k in range(1, int(5500 / min(pitches))):
        gain = sum(level / (1 + ((k * pitch - track) / (width * throat)) ** 2)
                   for track, width, level in zip(tracks, BANDWIDTHS, FORMANT_LEVELS))
        voice += (gain + 0.25 / k**2) / k**0.55 * np.sin(k * phase + 0.3 * k * k)
    voice = normalise(voice) * (1 + growl * np.sin(phase / 2)) + 0.03 * band(noise(seconds), 1200, 4000)
    voice = fade(voice * curve((0.8, 1, 0.9, 0.55), seconds), 0.02, seconds * 0.3)
    if not vowels.startswith("h"):
        return voice
    breath = sum(band(noise(0.1, i), track[0] * 0.85, track[0] * 1.15) for i, track in enumerate(tracks))
    return mix(0.12 * fade(breath, 0.04, 0.04), (BREATH_SECONDS, voice))


def call(syllables, throat, growl):
    layers, at = [], 0
    for vowels, pitches, seconds in syllables:
        layers.append((at, syllable(vowels, pitches, seconds, throat, growl)))
        at += seconds + (BREATH_SECONDS if vowels.startswith("h") else 0)
    return reverb(mix(*layers), 0.1, 0.3)


boy = partial(call, throat=1.3, growl=0)
father = partial(call, throat=0.94, growl=0.3)

# Each call is a list of (vowels, pitches in hertz, seconds).
LISTS = {
    "partial_collision_sound_english": (boy, (
        [("aaou", (400, 470, 300), 0.34)],
        [("uoou", (320, 480, 420, 310), 0.42)],
        [("a", (440, 450), 0.13), ("oou", (350, 330, 320), 0.3)],
    )),
    "partial_collision_sound_arabic": (boy, (
        [("aaei", (420, 500, 340), 0.33)],
        [("aa", (460, 400, 290), 0.28)],
        [("ai", (430, 470), 0.16), ("iaai", (480, 420, 310), 0.3)],
    )),
    "kid_start_running_sound_english": (boy, (
        [("uu", (340, 480), 0.17), ("huu", (600, 640, 460), 0.42)],
        [("ieea", (350, 500, 480, 380), 0.48)],
        [("ha", (440, 460), 0.11), ("haa", (540, 560, 420), 0.27)],
    )),
    "kid_start_running_sound_arabic": (boy, (
        [("iaal", (350, 450, 440), 0.24), ("laaa", (520, 540, 410), 0.32)],
        [("hei", (400, 460), 0.17), ("iaaa", (520, 570, 430), 0.34)],
        [("iaa", (360, 440), 0.18), ("huu", (560, 640, 520), 0.4)],
    )),
    "teacher_caught_kid_sound_english": (father, (
        [("a", (130, 140), 0.16), ("haa", (190, 215, 120), 0.48)],
        [("ho", (170, 160), 0.15), ("ho", (155, 145), 0.15), ("hoo", (145, 105), 0.32)],
        [("hmm", (125, 165, 95), 0.4), ("ha", (170, 120), 0.22)],
    )),
    "teacher_caught_kid_sound_arabic": (father, (
        [("haa", (130, 200, 180, 115), 0.6)],
        [("aai", (140, 180), 0.24), ("uaaa", (190, 175, 110), 0.44)],
        [("ha", (185, 175), 0.12), ("ha", (170, 160), 0.12), ("ha", (155, 145), 0.12), ("haa", (150, 105), 0.3)],
    )),
}
SINGLES = {
    "get_back_to_school_english": [("heeei", (170, 235, 215, 160), 0.45), ("ooi", (180, 240, 150), 0.42)],
    "get_back_to_school_arabic": [("iaa", (150, 195), 0.24), ("ua", (200, 235), 0.18), ("laaa", (230, 210, 140), 0.46)],
}


def clips():
    calls = {name: partial(father, syllables) for name, syllables in SINGLES.items()}
    for name, (speaker, variants) in LISTS.items():
        calls.update({f"{name}_{i}": partial(speaker, syllables) for i, syllables in enumerate(variants, 1)})
    return calls
