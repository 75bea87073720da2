"""White-on-transparent particle and glow sprites; the game tints them."""
import numpy as np
from kit import ASSETS
from PIL import Image

OVERSAMPLING = 4


def fade(value, clear, solid):
    t = np.clip((value - clear) / (solid - clear), 0, 1)
    return t * t * (3 - 2 * t)


def glow(x, y):
    return fade(np.hypot(x, y), 1, 0) ** 1.5


def spark(x, y):
    return np.maximum(fade(abs(x) ** 0.55 + abs(y) ** 0.55, 0.98, 0.8), 0.6 * glow(x * 1.5, y * 1.5))


def star(x, y):
    from_point = abs((np.arctan2(x, y) + np.pi / 5) % (2 * np.pi / 5) - np.pi / 5)
    return fade(np.hypot(x, y) * (np.cos(from_point) + 2 * np.sin(from_point)), 0.96, 0.9)


def dust(x, y):
    puffs = [
        (0, 0, 0.66),
        (-0.42, -0.14, 0.48),
        (0.44, -0.16, 0.46),
        (-0.2, 0.38, 0.46),
        (0.28, 0.3, 0.44),
        (0, -0.42, 0.44),
    ]
    return 1 - np.prod([1 - 0.85 * fade(np.hypot(x - u, y - v), size, size * 0.55) for u, v, size in puffs], axis=0)


def streak(x, y):
    return fade(abs(x), 0.9 * (1 - y * y) + 1e-3, 0) * fade(abs(y), 1, 0.3)


def confetti(x, y):
    return fade(abs(x - 0.16 * np.sin(y * 3)), 0.46, 0.42) * fade(abs(y), 0.86, 0.82)


def feather(x, y):
    x = x - 0.18 * (y * y - 0.4)
    width = 0.36 * np.sqrt(np.clip(1 - ((y - 0.16) / 0.78) ** 2, 0, 1))
    notches = np.where(abs(x) > 0.13, fade(abs((y - abs(x) + 0.1 * np.sign(x)) % 0.5 - 0.25), 0.01, 0.035), 1)
    quill = fade(abs(x), 0.045, 0.025) * fade(abs(y + 0.1), 0.86, 0.82)
    return np.maximum(0.85 * fade(width - abs(x), 0, 0.03) * notches, quill)


def ring(x, y):
    radius = np.hypot(x, y)
    return fade(radius, 0.98, 0.92) * np.maximum(fade(radius, 0.78, 0.86), 0.35 * fade(radius, 0.45, 0.86))


SPRITES = {shape.__name__: shape for shape in (glow, spark, star, dust, streak, confetti, feather, ring)}
SIZES = {"glow": (128, 128), "ring": (128, 128), "streak": (16, 128), "confetti": (32, 32)}


def save(name):
    width, height = SIZES.get(name, (64, 64))
    x, y = np.meshgrid(np.linspace(-1, 1, width * OVERSAMPLING), np.linspace(1, -1, height * OVERSAMPLING))
    alpha = Image.fromarray((SPRITES[name](x, y) * 255).round().astype(np.uint8)).reduce(OVERSAMPLING)
    picture = Image.new("RGBA", alpha.size, "white")
    picture.putalpha(alpha)
    path = ASSETS / "textures" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.save(path, optimize=True)
