"""Colours are written as "#rrggbb" or as (r, g, b) in 0..1, both sRGB; they turn linear only on export."""


def rgb(colour):
    if isinstance(colour, str):
        return tuple(int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return tuple(colour[:3])


def mix(first, second, amount):
    return tuple(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second)))


def shade(colour, factor):
    return tuple(min(1.0, channel * factor) for channel in rgb(colour))


def linear(colour):
    return tuple(c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb(colour))
