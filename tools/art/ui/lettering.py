"""Words as outlines, since the game's loader draws no text. HarfBuzz joins the Arabic."""

import json
import subprocess
from functools import cache

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

from svg import num

FONT = "/usr/share/fonts/opentype/lemonada/Lemonada-Bold.otf"


@cache
def _outline(text):
    font = TTFont(FONT)
    glyphs = font.getGlyphSet()
    shaped = subprocess.check_output(["hb-shape", "--output-format=json", "--no-glyph-names", FONT], input=text.encode())
    recording, advance = RecordingPen(), 0
    for glyph in json.loads(shaped):
        placed = TransformPen(recording, (1, 0, 0, -1, advance + glyph["dx"], -glyph["dy"]))
        glyphs[font.getGlyphName(glyph["g"])].draw(placed)
        advance += glyph["ax"]
    return recording


def word(text, x, y, width, height):
    """The text's outline, as large as fits a box centred on (x, y)."""
    outline, bounds = _outline(text), BoundsPen(None)
    outline.replay(bounds)
    left, top, right, bottom = bounds.bounds
    scale = min(width / (right - left), height / (bottom - top))
    pen = SVGPathPen(None, num)
    outline.replay(TransformPen(pen, (scale, 0, 0, scale, x - scale * (left + right) / 2, y - scale * (top + bottom) / 2)))
    return pen.getCommands()
