"""The look that all icons share: shaded parts inside one heavy outline."""

from lettering import word
from palette import INK, SNOW, WHITE
from svg import Picture, num, sparkle

GRID = 128
MIDDLE = (GRID // 2, GRID // 2)


class Sticker(Picture):
    """Parts are drawn in order; the outline of them all goes underneath at the end."""

    def __init__(self, width, height, outline=9):
        super().__init__(width, height)
        self.outline = outline
        self.silhouette = []

    def part(self, shape, ramp, holes=False):
        """A shaded solid that belongs to the silhouette."""
        self._add_to_silhouette(shape, self.outline)
        self.stroke(shape, ramp.deep, 4)
        self.fill(shape, self.shading(ramp), holes=holes)

    def rod(self, line, ramp, width):
        """A thick rounded line that belongs to the silhouette."""
        self._add_to_silhouette(line, width + self.outline)
        self.stroke(line, ramp.deep, width + 4)
        self.stroke(line, ramp.base, width)

    def glyph(self, shape, ramp=SNOW, width=8, solid=True):
        """A symbol with rounded corners and a lower lip. Its pieces melt into one another."""
        with self.at(0, 4):
            self._add_to_silhouette(shape, width + self.outline + 1)
            self.outlined(shape, ramp.dark if solid else "none", ramp.dark, width)
        self._add_to_silhouette(shape, width + self.outline + 1)
        self.outlined(shape, ramp.base if solid else "none", ramp.base, width)

    def inlay(self, shape, ramp):
        """A shaded solid lying on other parts."""
        self.stroke(shape, ramp.deep, 3)
        self.fill(shape, self.shading(ramp))

    def label(self, text, x, y, width, height, ramp=SNOW):
        shape = word(text, x, y, width, height)
        self.stroke(shape, INK, 8)
        self.fill(shape, self.shading(ramp))

    def shine(self, line, width=4):
        self.stroke(line, WHITE, width, 0.7)

    def twinkle(self, x, y, radius):
        self.outlined(sparkle(x, y, radius), WHITE, "#f2b01e", 1.5)

    def shading(self, ramp):
        return self.linear(ramp.light, (0.5, ramp.base), ramp.dark)

    def place(self, draw, x, y, scale=1, turn=0, mirror=False, **options):
        """Draws another icon with its middle at (x, y)."""
        with self.at(x, y, scale, turn, mirror, MIDDLE):
            draw(self, **options)

    def paste(self, draw, x, y, scale=1, turn=0, outline=9, **options):
        """Like `place`, but the icon keeps an outline of its own over what is already drawn."""
        other = Sticker(self.width, self.height, outline)
        other.gradients, other.transforms = self.gradients, self.transforms
        other.place(draw, x, y, scale, turn, **options)
        self.layers += other.silhouette + other.layers

    def _add_to_silhouette(self, shape, width):
        self.silhouette.append(self._path(shape, f'fill="none" stroke="{INK}" stroke-width="{num(width)}"'))

    def _elements(self):
        return self.silhouette + self.layers


def icons(drawings):
    """Turns {name: function that draws on the 128 grid} into 256-unit sprites."""
    for name, draw in drawings.items():
        sticker = Sticker(256, 256)
        sticker.place(draw, 128, 128, 1.94)
        yield name, sticker
