"""Writes the sprites to assets/icons: all of them, or those named on the command line."""

import sys
from pathlib import Path

import cities
import controls
import faces
import powers
import signs
import title
import treasure
import widgets

OUTPUT = Path(__file__).resolve().parents[3] / "assets" / "icons"
TOPICS = (widgets, treasure, powers, controls, signs, faces, cities, title)


def main(names):
    sprites = {name: picture for topic in TOPICS for name, picture in topic.sprites()}
    unknown = sorted(set(names) - set(sprites))
    if unknown:
        sys.exit(f"no such sprite: {', '.join(unknown)}")
    for name in names or sprites:
        path = OUTPUT / f"{name}.svg"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(sprites[name].text())
    print(f"wrote {len(names or sprites)} sprites")


if __name__ == "__main__":
    main(sys.argv[1:])
