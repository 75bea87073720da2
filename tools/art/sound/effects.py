"""The effects. Pitched ones keep to the notes that the music's maqamat share, so they sit well over it."""

import numpy as np

from instruments import bell, clap, dum, metal, ney, oud, qanun, riq, tak, wood
from synth import band, clock, curve, fade, glide, mix, noise, normalise, phase_of, reverb, struck, swept_noise, wrap
from voices import boy

D4, G4, A4, D5, F5_SHARP, G5, A5, D6, F6_SHARP, G6, A6, D7 = 62, 67, 69, 74, 78, 79, 81, 86, 90, 91, 93, 98
STEP_SECONDS = 0.27  # half the run cycle
FLAP_SECONDS = 0.45  # one wing beat while carrying
LOOPS = ("foot_step", "bird_flap", "flying_sound", "tunnelsound")


def run(instrument, notes, gap):
    return normalise(mix(*((i * gap, instrument(note)) for i, note in enumerate(notes))))


def whoosh(centres, seconds, seed=0):
    return swept_noise(centres, seconds, seed=seed) * curve((0, 0.7, 1, 0.5, 0.15, 0), seconds)


def thud(pitch, seconds=0.25):
    body = struck(glide((pitch * 2.2, pitch, pitch * 0.8, pitch * 0.7), seconds), seconds / 4)
    return normalise(mix(body, 0.6 * struck(band(noise(seconds), 200, 1600), seconds / 9)))


def pop(*frequencies, seconds=0.09):
    return struck(glide(frequencies, seconds), seconds / 2.5)


def spring(frequencies, seconds, wobble):
    t = clock(seconds)
    phase = phase_of(curve(frequencies, seconds) * (1 + wobble * np.exp(-4 * t) * np.sin(2 * np.pi * 19 * t)))
    return struck(np.sin(phase + 1.1 * np.sin(phase)), seconds / 2.8)


def scatter(make, count, seconds, seed):
    """Ever quieter sounds at random times; `make` gets a number from 0 to 1 to vary each by."""
    rng = np.random.default_rng(seed)
    times = np.sort(rng.uniform(0, seconds, count))
    return normalise(mix(*((at, make(rng.random()) * (1 - 0.7 * at / seconds)) for at in times)))


def glitter(seconds=0.5):
    return 0.3 * scatter(lambda r: bell((D6, G6, A6, D7)[int(r * 4)], 0.25), int(seconds * 20), seconds, 1)


def debris(seconds=0.4):
    return 0.4 * scatter(lambda r: wood(350 + 700 * r), 8, seconds, 2)


def crash(base, seconds):
    return mix(thud(80, 0.4), 0.6 * metal(base, seconds), 0.5 * struck(band(noise(seconds), 700, 6000), seconds / 6))


def horn(seconds):
    tone = np.tanh(3 * glide(392, seconds)) + np.tanh(3 * glide(494, seconds))
    return fade(band(tone, 350, 2600), 0.01, 0.05)


def fanfare(notes, gap):
    """A run up to a held chord, with drums."""
    end = len(notes) * gap
    chord = mix(run(qanun, (D4, A4, D5, F5_SHARP, A5), 0.018), 0.6 * dum(), 0.4 * riq(), 0.3 * ney(D6, 0.7), glitter(0.7))
    return reverb(mix(0.8 * run(qanun, notes, gap), 0.3 * run(lambda _: tak(), notes, gap), (end, chord)))


def chirps(*calls):
    return mix(*((i * 0.13, fade(glide(call, 0.1), 0.012, 0.04)) for i, call in enumerate(calls)))


def footfall(i):
    return mix(0.7 * thud(120 + 14 * (i % 2), 0.1), 0.5 * struck(band(noise(0.12, i), 900, 3800), 0.018))


def wing_beat(i):
    return mix(whoosh((900, 420, 250), 0.24, i), (0.05, 0.25 * whoosh((3000, 1800), 0.12, i)))


def beats(make, count, gap):
    return wrap(mix(*((i * gap + 0.005, make(i)) for i in range(count))), count * gap)


def wind(centres, width, seconds=4, overlap=1):
    """Noise whose end is cross-faded into its start at equal power."""
    sound = swept_noise(centres, seconds + overlap, width)
    return wrap(sound * np.sqrt(fade(np.ones_like(sound), overlap, overlap)), seconds)


# name: (peak level, recipe). What is heard all the time is kept quiet.
EFFECTS = {
    # Pick-ups
    "single_coin": (0.4, lambda: mix(0.7 * bell(A5 + 12, 0.1), (0.05, bell(D7, 0.28)))),
    "double_coin": (0.45, lambda: run(lambda note: bell(note, 0.25), (D6, A6, D7), 0.04)),
    "live_collect": (0.65, lambda: reverb(mix(run(bell, (G5, D6, G6), 0.08), 0.3 * whoosh((2000, 5000), 0.4)))),
    "lamp_collect": (0.7, lambda: reverb(mix(0.6 * metal(587, 0.9), (0.08, run(qanun, (74, 75, 78, 79, 81, 86), 0.05))))),
    "collect_daily_item": (0.65, lambda: reverb(mix(pop(400, 900), (0.05, run(bell, (A5, D6, F6_SHARP), 0.07))))),
    "all_daily_item_collection": (0.8, lambda: fanfare((D5, F5_SHARP, A5, F5_SHARP, A5), 0.1)),
    "reward_collect": (0.75, lambda: reverb(mix(run(qanun, (D5, G5, A5, D6), 0.07), (0.2, 2 * glitter(0.7))))),
    # Power-ups
    "besht_shield": (0.7, lambda: reverb(mix(whoosh((300, 1400), 0.3), (0.16, metal(294, 1)), (0.16, 0.5 * bell(A5, 1))))),
    "coin_magnet": (0.6, lambda: reverb(mix(spring((196, 294, 587), 0.7, 0.2), (0.25, glitter(0.4))))),
    "score_booster": (0.7, lambda: reverb(run(lambda note: qanun(note, 0.3), (D4, A4, D5, G4, D5, G5, A5, D6), 0.05))),
    "super_jump": (0.65, lambda: reverb(mix(spring((150, 330, 520), 0.55, 0.3), (0.22, 0.5 * bell(D6))))),
    "double_coin_item": (0.7, lambda: reverb(mix(run(bell, (D6, A6), 0.06), (0.2, run(bell, (G6, D7), 0.06))))),
    "flying_sandle_pick_up": (0.75, lambda: reverb(mix(whoosh((250, 900, 3500), 0.9), run(qanun, (D5, G5, A5, D6, G6), 0.08)))),
    "flying_sandle_land": (0.65, lambda: mix(0.6 * whoosh((2400, 400), 0.3), (0.2, thud(95)))),
    "carpet_activated": (0.7, lambda: reverb(mix(0.6 * whoosh((400, 2200), 0.5), run(oud, (62, 63, 66, 67, 69, 74), 0.045),
                                                 (0.25, glitter())))),
    "carpet_deactivated": (0.6, lambda: reverb(mix(0.6 * whoosh((2000, 300), 0.5), run(oud, (69, 66, 63, 62), 0.07)))),
    # Moves
    "jump": (0.45, lambda: mix(0.7 * pop(230, 480, 640, seconds=0.2), whoosh((600, 2000), 0.24))),
    "flip": (0.45, lambda: mix(whoosh((500, 1800), 0.2), (0.14, whoosh((800, 2600), 0.22, 1)), 0.5 * pop(260, 700, seconds=0.2))),
    "side_flip": (0.45, lambda: mix(whoosh((1800, 700), 0.18), (0.12, whoosh((700, 2300), 0.22, 2)))),
    "lane_switch": (0.38, lambda: whoosh((800, 2400, 1300), 0.18)),
    "roll_down": (0.5, lambda: mix(whoosh((1900, 500, 260), 0.34), (0.1, 0.5 * thud(110, 0.16)), (0.22, 0.3 * thud(130, 0.14)))),
    "slide": (0.42, lambda: fade(swept_noise((2600, 1500, 800), 0.55, 0.8) * (1 + 0.35 * glide((45, 22), 0.55)), 0.03, 0.35)),
    # Knocks
    "lane_swith_fail_end": (0.6, lambda: mix(thud(130, 0.2), 0.5 * wood(300))),
    "lane_switch_fail_bus_collider": (0.7, lambda: mix(thud(105), 0.6 * metal(233, 0.45))),
    "lane_switch_fail_last_movement": (0.6, lambda: mix(thud(115), (0.03, 0.5 * spring((260, 170), 0.3, 0.15)))),
    "speed_bump_collision": (0.65, lambda: mix(thud(125, 0.16), (0.11, 0.8 * thud(95, 0.22)))),
    "road_bloack": (0.8, lambda: mix(thud(75, 0.45), 0.6 * struck(band(noise(0.4), 300, 2500), 0.07), (0.08, debris()))),
    "barricade_sound": (0.8, lambda: mix(0.8 * thud(110), wood(240), 0.6 * clap(), (0.06, 1.4 * debris(0.5)))),
    "moving_vehicle_collision": (0.85, lambda: mix(crash(170, 0.9), (0.12, 0.3 * horn(0.4)), (0.1, debris()))),
    "player_hurt": (0.75, lambda: mix(thud(90), (0.03, 0.7 * boy([("ouu", (370, 250), 0.22)])),
                                      (0.3, 0.18 * chirps((2400, 3000), (2900, 2300), (2400, 3000))))),
    # Screens
    "all_button_pressed": (0.5, lambda: mix(pop(480, 900), 0.5 * wood(880))),
    "back_button": (0.5, lambda: mix(pop(700, 340, seconds=0.12), 0.5 * wood(587))),
    "shop_tap": (0.55, lambda: mix(wood(700), (0.04, scatter(lambda r: metal(2000 + 900 * r, 0.25), 5, 0.16, 3)))),
    "tap_play": (0.75, lambda: reverb(mix(0.8 * dum(), run(oud, (D4, A4, D5), 0.06), (0.18, 0.5 * tak()), (0.18, 0.6 * qanun(D6))))),
    "resume_timer": (0.5, lambda: mix(bell(A5, 0.35), 0.5 * wood(880))),
    "new_high_score": (0.85, lambda: fanfare((62, 62, 66, 69, 67, 66, 67, 69), 0.11)),
    "new_high_s_core_in_game_play": (0.7, lambda: reverb(mix(run(bell, (A5, A5, D6, F6_SHARP, A6), 0.09), (0.36, 0.4 * riq())))),
    # The Sorrik
    "feed_sorrik": (0.6, lambda: mix(*((i * 0.15, mix(wood(900 + 90 * i), struck(band(noise(0.1, i), 1500, 5000), 0.025)))
                                       for i in range(4)), (0.64, 0.8 * pop(420, 200, 380, seconds=0.18)))),
    "sorrik_activated": (0.7, lambda: reverb(mix(0.6 * chirps((1500, 2500), (1700, 2800), (2200, 3200, 2000)),
                                                 (0.3, run(qanun, (D5, A5, D6), 0.06)), (0.4, glitter())))),
    # Loops
    "foot_step": (0.32, lambda: beats(footfall, 8, STEP_SECONDS)),
    "bird_flap": (0.45, lambda: beats(wing_beat, 4, FLAP_SECONDS)),
    "flying_sound": (0.45, lambda: wind((700, 1100, 600, 1300, 800, 700), 0.7)),
    "tunnelsound": (0.5, lambda: wind((170, 210, 160, 170), 0.8) + 0.3 * wind((440, 470, 440), 0.12)),
}


def clips():
    return {name: lambda level=level, recipe=recipe: normalise(recipe(), level)
            for name, (level, recipe) in EFFECTS.items()}
