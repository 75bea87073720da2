"""Transparent, outlined pictures of the figures for the menus."""
import bpy
import numpy as np
from kit import ASSETS, clear_scene, preview, to_object
from PIL import Image, ImageFilter

SIZE = 384
OVERSAMPLING = 3
OUTLINE = (58, 34, 28)
LIGHT = preview.STUDIO | {
    "sunDirection": [0.45, -0.55, -0.7],
    "sunColour": "#b4aa96",
    "skyFill": "#ccd0da",
    "groundFill": "#c4b6aa",
}


def save_portrait(name, mesh, centre, height):
    """Frames `height` units round `centre`, seen from the front and a little to one side."""
    clear_scene()
    to_object(mesh, name)
    bpy.context.scene.render.film_transparent = True
    eye = np.array(centre) + np.array((-0.9, 0.35, 3.9)) * height
    pixels = preview.shot(eye, centre, fov=14.2, size=(SIZE * OVERSAMPLING,) * 2, look=LIGHT)
    figure = Image.fromarray((pixels[::-1] * 255).round().astype(np.uint8))
    picture = Image.new("RGBA", figure.size, OUTLINE)
    spread = figure.getchannel("A").filter(ImageFilter.GaussianBlur(2.5 * OVERSAMPLING))
    picture.putalpha(spread.point(lambda alpha: 255 if alpha > 20 else 0))
    picture.alpha_composite(figure)
    path = ASSETS / "icons" / "portraits" / f"{name}.png"
    path.parent.mkdir(parents=True, exist_ok=True)
    picture.resize((SIZE, SIZE), Image.LANCZOS).save(path, optimize=True)
