"""The colours of the screens. A ramp is one material from its highlight to its shadow."""

from typing import NamedTuple


class Ramp(NamedTuple):
    light: str
    base: str
    dark: str
    deep: str


INK = "#2b1d33"
WHITE = "#ffffff"

GOLD = Ramp("#ffe770", "#ffc226", "#e08c0b", "#94500a")
GREEN = Ramp("#9ae84c", "#55c02b", "#318f22", "#1b5a1c")
TEAL = Ramp("#45dcd0", "#16a9ab", "#0c7984", "#074852")
NIGHT = Ramp("#14707c", "#0d5563", "#093e4c", "#052732")
RED = Ramp("#ff8570", "#ee4440", "#b52432", "#701528")
ORANGE = Ramp("#ffbb52", "#ff8a24", "#d45c12", "#87360e")
BLUE = Ramp("#7fd4ff", "#349bf2", "#1f65c4", "#173c80")
PURPLE = Ramp("#d29bff", "#9d55ea", "#6c32b8", "#411d78")
PINK = Ramp("#ffb0cf", "#ff669f", "#d13778", "#861f52")
SAND = Ramp("#fbe8bb", "#efcd8d", "#cc9d58", "#84562b")
CREAM = Ramp("#fffdf4", "#fff3d8", "#efd7a6", "#b98c4e")
WOOD = Ramp("#d8924f", "#ad6430", "#7f421f", "#502714")
BRONZE = Ramp("#f7b884", "#d9824a", "#a5532a", "#683015")
SILVER = Ramp("#ffffff", "#d3dfec", "#93a6bf", "#566683")
GREY = Ramp("#cbd0d4", "#a3aab1", "#767e88", "#4a515c")
SLATE = Ramp("#6c7590", "#4d5570", "#383d55", "#23263a")
ICE = Ramp("#e6fdff", "#8fe6fa", "#3eb0e4", "#1f6ca8")
SNOW = Ramp("#ffffff", "#f6fafd", "#d2e0ea", "#8197ad")
SKIN = Ramp("#ffd9b0", "#f3b985", "#d68f5c", "#93552f")
