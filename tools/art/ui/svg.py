"""A small SVG writer, kept to what the game's loader draws: paths, strokes, gradients and opacity.

Shapes are path strings, so they can be joined with `+` and handed to any of Picture's methods.
"""

import math
from contextlib import contextmanager


def num(value):
    return f"{round(value, 2) + 0:g}"


def polar(x, y, radius, degrees):
    """The point at a bearing from (x, y): 0 is up, 90 is right."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def polyline(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def rect(x, y, width, height, radius=0):
    right, bottom = x + width, y + height
    if not radius:
        return polygon([(x, y), (right, y), (right, bottom), (x, bottom)])
    r = min(radius, width / 2, height / 2)
    k = r * 0.448
    return (
        "M{} {}H{}C{} {} {} {} {} {}V{}C{} {} {} {} {} {}H{}C{} {} {} {} {} {}V{}C{} {} {} {} {} {}Z"
    ).format(*map(num, (
        x + r, y,
        right - r, right - k, y, right, y + k, right, y + r,
        bottom - r, right, bottom - k, right - k, bottom, right - r, bottom,
        x + r, x + k, bottom, x, bottom - k, x, bottom - r,
        y + r, x, y + k, x + k, y, x + r, y,
    )))


def ellipse(x, y, rx, ry):
    kx, ky = rx * 0.552, ry * 0.552
    return ("M{} {}" + "C{} {} {} {} {} {}" * 4 + "Z").format(*map(num, (
        x, y - ry,
        x + kx, y - ry, x + rx, y - ky, x + rx, y,
        x + rx, y + ky, x + kx, y + ry, x, y + ry,
        x - kx, y + ry, x - rx, y + ky, x - rx, y,
        x - rx, y - ky, x - kx, y - ry, x, y - ry,
    )))


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """An open arc between two bearings."""
    steps = max(2, int(abs(end - start) / 6))
    return polyline(polar(x, y, radius, start + (end - start) * i / steps) for i in range(steps + 1))


def star(x, y, outer, inner, points=5, turn=0):
    return polygon(
        polar(x, y, inner if i % 2 else outer, turn + 180 * i / points) for i in range(2 * points)
    )


def rosette(x, y, radius):
    """The eight-pointed star of two squares: the theme's motif."""
    return star(x, y, radius, radius * 0.765, 8)


def diamond(x, y, rx, ry):
    return polygon([(x, y - ry), (x + rx, y), (x, y + ry), (x - rx, y)])


def sparkle(x, y, radius):
    return star(x, y, radius, radius * 0.3, 4)


class Picture:
    """One SVG file. `slices` are the left, top, right and bottom borders of a nine-slice sprite."""

    def __init__(self, width, height, slices=None):
        self.width, self.height, self.slices = width, height, slices
        self.gradients = {}
        self.layers = []
        self.transforms = []

    def linear(self, *stops, across=False):
        """A paint from top to bottom (or left to right). A stop is a colour or (offset, colour[, alpha])."""
        end = 'x2="100%" y2="0%"' if across else 'x2="0%" y2="100%"'
        return self._gradient("linearGradient", f'x1="0%" y1="0%" {end}', stops)

    def radial(self, *stops):
        """A paint from the middle outwards. The loader keeps it round, so use it on circles."""
        return self._gradient("radialGradient", 'cx="50%" cy="50%" r="50%"', stops)

    def fill(self, shape, paint, alpha=1, holes=False):
        rule = ' fill-rule="evenodd"' if holes else ""
        self.layers.append(self._path(shape, f'fill="{paint}"{rule}', alpha))

    def stroke(self, shape, paint, width, alpha=1):
        self.layers.append(self._path(shape, f'fill="none" stroke="{paint}" stroke-width="{num(width)}"', alpha))

    def outlined(self, shape, paint, outline, width):
        self.layers.append(self._path(shape, f'fill="{paint}" stroke="{outline}" stroke-width="{num(width)}"'))

    @contextmanager
    def at(self, x=0, y=0, scale=1, turn=0, mirror=False, pivot=(0, 0)):
        """Draws with the point `pivot` placed at (x, y), scaled and turned about it."""
        self.transforms.append(
            f"translate({num(x)} {num(y)}) rotate({num(turn)}) scale({-scale if mirror else scale:.4g} {scale:.4g})"
            + (f" translate({-pivot[0]} {-pivot[1]})" if any(pivot) else "")
        )
        yield
        self.transforms.pop()

    def text(self):
        slices = f' data-slice="{" ".join(map(str, self.slices))}"' if self.slices else ""
        return "\n".join([
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}"'
            f' viewBox="0 0 {self.width} {self.height}"{slices}>',
            "<defs>",
            *(f'<{tag} id="{name}" {rest}</{tag}>' for (tag, rest), name in self.gradients.items()),
            "</defs>",
            '<g stroke-linejoin="round" stroke-linecap="round">',
            *self._elements(),
            "</g>",
            "</svg>\n",
        ])

    def _elements(self):
        return self.layers

    def _path(self, shape, style, alpha=1):
        opacity = f' opacity="{num(alpha)}"' if alpha != 1 else ""
        transform = f' transform="{" ".join(self.transforms)}"' if self.transforms else ""
        return f'<path d="{shape}" {style}{opacity}{transform}/>'

    def _gradient(self, tag, geometry, stops):
        body = ""
        for i, stop in enumerate(stops):
            offset, colour, *alpha = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            opacity = f' stop-opacity="{alpha[0]}"' if alpha else ""
            body += f'<stop offset="{num(offset)}" stop-color="{colour}"{opacity}/>'
        name = self.gradients.setdefault((tag, f"{geometry}>{body}"), f"g{len(self.gradients)}")
        return f"url(#{name})"
