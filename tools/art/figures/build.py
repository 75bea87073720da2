"""Builds the runners, the father and the Sorrik, with their portraits. Names after "--" pick some of them."""
import sys
from functools import partial
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from figures import father_clips, people, runner_clips, sorrik, sorrik_clips
from figures.biped import AKIMBO, STAND
from figures.portraits import save_portrait
from figures.rig import layered
from kit import requested_names


def build_runner(model, full_pose, name):
    figure = model()
    figure.save(f"figures/{name}", runner_clips.CLIPS)
    save_portrait(name, figure.posed(layered(STAND, head=(-2, 0, -4))), (0, 0.86, 0), 0.74)
    save_portrait(f"{name}_full", figure.posed(full_pose), (0, 0.59, 0), 1.32)


def build_father(name):
    figure = people.father()
    figure.save(f"figures/{name}", father_clips.CLIPS)
    save_portrait(name, figure.posed(STAND | AKIMBO), (0, 1.2, 0), 0.92)


def build_sorrik(plumage, name):
    figure = sorrik.sorrik(plumage)
    figure.save(f"figures/{name}", sorrik_clips.CLIPS)
    save_portrait(name, figure.posed(sorrik_clips.CLIPS["Active"].motion(0.78)), (0, 0.88, 0), 2.1)
    if plumage is sorrik.NORMAL:
        save_portrait(f"{name}_asleep", figure.posed(sorrik_clips.sleeping(0)), (0, 0.78, 0), 1.85)


BUILDERS = {
    "runner_1": partial(build_runner, people.fahed, runner_clips.greeting(0.4)),
    "runner_2": partial(build_runner, people.shaheen, runner_clips.cheer()(0.7)),
    "runner_3": partial(build_runner, people.sufian, runner_clips.greeting(0.5)),
    "father": build_father,
    "sorrik": partial(build_sorrik, sorrik.NORMAL),
    "sorrik_golden": partial(build_sorrik, sorrik.GOLDEN),
}

if __name__ == "__main__":
    for wanted in requested_names() or BUILDERS:
        if wanted not in BUILDERS:
            sys.exit(f"unknown figure {wanted}; choose from {', '.join(BUILDERS)}")
        BUILDERS[wanted](wanted)
