"""Lays sprites out on a contact sheet, drawn by the same loader as in the game.

usage: preview.py SHEET.png CELL_SIZE FILE.svg...
"""

import ctypes
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

SHEET_WIDTH = 1800
CAPTION_HEIGHT = 18
BACKGROUNDS = ("#f3e2bb", "#17707c")


def rasterise(path):
    sdl, loader = ctypes.CDLL("libSDL2-2.0.so.0"), ctypes.CDLL("libSDL2_image-2.0.so.0")
    loader.IMG_Load.restype = ctypes.c_void_p
    surface = ctypes.c_void_p(loader.IMG_Load(str(path).encode()))
    if not surface:
        sys.exit(f"cannot load {path}")
    with tempfile.NamedTemporaryFile(suffix=".png") as file:
        loader.IMG_SavePNG(surface, file.name.encode())
        sdl.SDL_FreeSurface(surface)
        return Image.open(file.name).convert("RGBA")


def main(output, cell, paths):
    columns = min(len(paths), SHEET_WIDTH // cell)
    row_height = cell + CAPTION_HEIGHT
    sheet = Image.new("RGB", (columns * cell, -(-len(paths) // columns) * row_height))
    draw = ImageDraw.Draw(sheet)
    for i, path in enumerate(paths):
        row, column = divmod(i, columns)
        x, y = column * cell, row * row_height
        draw.rectangle((x, y, x + cell, y + cell), BACKGROUNDS[row % 2])
        image = rasterise(path)
        image.thumbnail((cell - 8, cell - 8), Image.LANCZOS)
        sheet.paste(image, (x + (cell - image.width) // 2, y + (cell - image.height) // 2), image)
        draw.text((x + 4, y + cell + 2), Path(path).stem)
    sheet.save(output)


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3:])
