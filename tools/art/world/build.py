"""Writes the cities, their light, the opening street and the obstacles. Names after "--" pick some of them."""
import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import ASSETS, requested_names, save_model
from props import obstacles
from world import cage, models
from world.cities import CITIES


def write_looks():
    path = ASSETS / "settings" / "city_looks.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    # The fog is for previews; the game's is set in its scene.
    looks = {name: {key: value for key, value in city.LOOK.items() if not key.startswith("fog")}
             for name, city in CITIES.items()}
    path.write_text(json.dumps(looks, indent=2) + "\n")


def main():
    known = [*CITIES, "street", "obstacles"]
    for name in requested_names() or known:
        if name == "street":
            save_model("street/opening", models.opening_tile())
            cage.build()
        elif name == "obstacles":
            for obstacle in obstacles.SHAPES:
                obstacles.save(obstacle)
        elif name in CITIES:
            for piece, mesh in models.city_models(CITIES[name]).items():
                save_model(f"cities/{name}/{piece}", mesh)
        else:
            sys.exit(f"Unknown name '{name}'; choose from {', '.join(known)}")
    write_looks()


main()
