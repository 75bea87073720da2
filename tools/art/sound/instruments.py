"""The band: oud, qanun, ney, bass, hand drums and bells."""

from functools import cache

import numpy as np

from synth import band, clock, fade, glide, hertz, mix, noise, normalise, phase_of, struck


def _string(note, seconds, pluck_point, rolloff, ring, detunes):
    """A course of plucked strings: higher partials die sooner, and the body lifts two bands."""
    t = clock(seconds)
    out = np.zeros_like(t)
    for cents in detunes:
        base = hertz(note + cents / 100)
        phase = phase_of(base * (1 + 0.004 * np.exp(-t / 0.03)))
        for k in range(1, min(28, int(9000 / base)) + 1):
            body = 1 + 0.8 * np.exp(-(((k * base - 420) / 200) ** 2)) + 1.1 * np.exp(-(((k * base - 2300) / 900) ** 2))
            level = body * np.sin(np.pi * k * pluck_point) / k**rolloff
            out += level * np.exp(-t * (1 / ring + 0.0042 * k * base)) * np.sin(k * phase)
    plectrum = struck(band(noise(0.04, 3), 1500, 5000), 0.005)
    return mix(fade(normalise(out), 0.0015, 0.06), 0.18 * plectrum)


@cache
def oud(note, seconds=0.6):
    return _string(note, seconds, 0.14, 1.2, 0.42, (-3, 3))


@cache
def qanun(note, seconds=0.8):
    return _string(note, seconds, 0.09, 1.15, 0.9, (-4, 0, 5))


@cache
def bass(note, seconds):
    phase = phase_of(np.full(len(clock(seconds)), hertz(note)))
    tone = sum(level * np.sin(k * phase) for k, level in enumerate((1, 0.6, 0.32, 0.16, 0.07), 1))
    return fade(struck(normalise(tone), 0.4), 0.005, 0.04)


@cache
def ney(note, seconds):
    """A reed flute that scoops up to its note and then wavers."""
    t = clock(seconds)
    pitch = note - 0.5 * np.exp(-t / 0.035) + 0.18 * np.minimum(1, t / 0.45) * np.sin(2 * np.pi * 5.4 * t)
    phase = phase_of(hertz(pitch))
    tone = np.sin(phase) + 0.3 * np.sin(2 * phase) + 0.2 * np.sin(3 * phase) + 0.05 * np.sin(4 * phase)
    breath = band(noise(seconds, 5), hertz(note), hertz(note) * 4)
    return fade(normalise(tone + 0.22 * breath), 0.04, 0.07)


def _modes(base, seconds, modes):
    return normalise(sum(level * struck(glide(base * ratio, seconds), decay) for ratio, level, decay in modes))


@cache
def bell(note, seconds=0.6):
    modes = ((1, 1, seconds / 4.5), (2, 0.3, seconds / 7), (3.01, 0.14, seconds / 10), (4.2, 0.07, seconds / 16))
    return _modes(hertz(note), seconds, modes)


def metal(base, seconds):
    ratios = (1, 1.47, 2.09, 2.56, 3.39, 4.71)
    return _modes(base, seconds, [(ratio, 1 / ratio, seconds / (4 + ratio)) for ratio in ratios])


def wood(base):
    return _modes(base, 0.16, ((1, 1, 0.028), (2.57, 0.5, 0.014), (4.3, 0.25, 0.007)))


@cache
def dum():
    t = clock(0.45)
    phase = phase_of(82 + 85 * np.exp(-t / 0.022))
    skin = struck(np.sin(phase), 0.11) + 0.4 * struck(np.sin(2.3 * phase), 0.05)
    return normalise(mix(skin, 0.25 * struck(band(noise(0.05), 300, 2000), 0.008)))


@cache
def tak():
    return normalise(mix(metal(620, 0.16), 0.9 * struck(band(noise(0.1, 2), 1800, 7000), 0.013)))


@cache
def ka():
    return normalise(mix(wood(540), 0.8 * struck(band(noise(0.08, 4), 1200, 4500), 0.011)))


@cache
def riq():
    jingles = mix(metal(3900, 0.2), (0.009, metal(4430, 0.2)))
    return normalise(mix(0.25 * jingles, struck(band(noise(0.2, 6), 6000, 12000), 0.035)))


@cache
def clap():
    return normalise(mix(*((0.008 * i, struck(band(noise(0.15, i), 900, 3200), 0.007 * (i + 1))) for i in range(3))))
