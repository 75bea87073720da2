"""Oscillators, filters and mixing. A sound is a numpy array of mono samples."""

import numpy as np
from scipy import signal

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a MIDI note number, which may be fractional."""
    return 440 * 2 ** ((note - 69) / 12)


def curve(values, seconds):
    """A control line through evenly spaced values."""
    values = np.atleast_1d(values)
    return np.interp(np.linspace(0, 1, samples(seconds)), np.linspace(0, 1, len(values)), values)


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(frequencies, seconds):
    """A sine that slides through the frequencies."""
    return np.sin(phase_of(np.exp(curve(np.log(frequencies), seconds))))


def noise(seconds, seed=0):
    return np.random.default_rng(seed).standard_normal(samples(seconds))


def normalise(sound, peak=1):
    return sound * peak / np.abs(sound).max()


def fade(sound, attack=0.002, release=0.02):
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(1, t / attack) * np.minimum(1, t[::-1] / release)


def struck(sound, decay):
    """The sound dying away to a third every `decay` seconds."""
    return fade(sound * np.exp(-np.arange(len(sound)) / RATE / decay), 0.001)


def band(sound, low, high):
    return normalise(signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound))


def swept_noise(centres, seconds, width=0.45, seed=0):
    """Noise in a band `width` octaves wide that slides through the centre frequencies."""
    frequencies, times, spectrum = signal.stft(noise(seconds, seed), RATE, nperseg=512)
    octave = np.interp(times, np.linspace(0, seconds, len(centres)), np.log2(centres))
    spectrum *= np.exp(-0.5 * ((np.log2(frequencies + 1)[:, None] - octave) / width) ** 2)
    return normalise(signal.istft(spectrum, RATE, nperseg=512)[1][: samples(seconds)])


def mix(*layers):
    """Sums layers, each a sound or (start in seconds, sound)."""
    layers = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    out = np.zeros(max(samples(start) + len(sound) for start, sound in layers))
    for start, sound in layers:
        out[samples(start):][: len(sound)] += sound
    return out


def wrap(sound, seconds):
    """Folds whatever rings past the end back onto the start, so the sound loops without a seam."""
    length = samples(seconds)
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def reverb(sound, wet=0.2, seconds=0.7, seed=1):
    room = band(noise(seconds, seed), 250, 5000) * np.exp(-6.5 * clock(seconds) / seconds)
    return mix(sound, (0.018, wet * signal.fftconvolve(sound, room / np.linalg.norm(room))))
