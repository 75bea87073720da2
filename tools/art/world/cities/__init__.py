"""One module for each city. Each offers:

STREET, TUNNEL, LOOK   its road, its tunnel and its light
TILES                  four functions that put scenery beside a tile's road
house, landmark        what lines the opening street, and what closes the view along it
gate_tower             what flanks the tunnel's mouth
horizon                its far backdrop
"""
from . import al_kharj, dammam, jeddah, riyadh, tabuk

CITIES = {"jeddah": jeddah, "dammam": dammam, "al_kharj": al_kharj, "tabuk": tabuk, "riyadh": riyadh}
