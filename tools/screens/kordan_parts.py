"""What the armoured-suit screen's generator and its weapon modules share: the stations,
the belt's origin, the suits' glow colours and the helpers for variant looks and reset tracks.
Not a generator itself (no `_gen` in the name): kordan_gen.py imports it."""
from screenlib import P

HOME = [960, 540]

# The camera stations, as the controller keeps them: position and zoom. A zoom z shows z
# times more of the scene around the position, so a view spans 1920 z by 1080 z units.
STATIONS = [
    ([-3110, 651], 1.41),   # 0: the attached LN-38
    ([-2195, 534], 1.01),   # 1: the left weapons
    ([960, 540], 1.0),      # 2: home, the suit and its belt
    ([3710, 422], 1.26),    # 3: the RV-73's rocket while it is out
    ([6000, 540], 1.0),     # 4: the right weapons, the closed RV-73
    ([6255, 422], 1.26),    # 5: the opened RV-73
    ([8285, 422], 1.26),    # 6: the opened RV-73, further right
]


def view(station):
    """The scene rectangle [x0, y0, x1, y1] a station shows."""
    (x, y), z = STATIONS[station]
    return [x - 960 * z, y - 540 * z, x + 960 * z, y + 540 * z]


# The belt holder stands here so that the slide button's home, (-590, -930) from it, is the
# bottom centre of the display; the belt's own parts are placed by their spot on the display.
BELT_ORIGIN = [1550, 1930]


def belt_point(p):
    """A point on the display at home, as a position under `Belt`."""
    return [p[0] - BELT_ORIGIN[0], p[1] - BELT_ORIGIN[1]]


# Each suit's light colour (docs/art.md): lamps, visor, the battery, flashes.
GLOW = {"Kordan": "ff3b3b", "Taviro": "5fd3ff", "Lunmar": "e1a8ff", "Zavek": "4dfff0"}
TRIM = {"Kordan": "d02020", "Taviro": "c9ced6", "Lunmar": "d8d8e8", "Zavek": "19c3b0"}


def variant_look(looks):
    """Keys that dress an element by the suit's variant key: [[key, property, value], ...]."""
    return {"script": "Variant_Look", "fields": {"looks": looks}}


def rest(path, prop, value):
    """A one-key track: puts a part at its rest pose (for "RESET" and the side resets)."""
    return P(path, prop, [[0, value]], "step" if isinstance(value, bool) else "linear")
