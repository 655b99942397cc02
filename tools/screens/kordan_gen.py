#!/usr/bin/env python3
"""Writes assets/Scene/Kordan.json, the armoured-suit screen of the Kordan, Taviro, Lunmar and
Zavek suits, and the suit's shared effect prefabs.

The screen is assembled here from the core (stage, body, belt with its battery meter, the
camera and its stations, the transformation and unform sequences, the debug panel) and from
one module per weapon group, each of which gives its own elements, connections, animations,
tracks for the shared animations and effect prefabs:

  kordan_left.py     Weapon/Left: PV-47, LN-38, DG-85
  kordan_right.py    Weapon/Right: SB-29, HK-16, Volgar, Vortig_Accel
  kordan_gatling.py  Weapon/Right: RV-73

A weapon module offers `elements()`, `connections()`, `animations()`, `tracks(name)` (extra
tracks for the core's animations: "RESET", "Senjata_Kiri_Reset", "Senjata_Kanan_Reset", the
unforms, ...) and `prefabs()`; see kordan_parts.py for the shared coordinates.
"""
from screenlib import C, P, anim, blink, button, connection, label, main, pic, rect, shake

import kordan_gatling
import kordan_left
import kordan_right
from kordan_parts import (BELT_ORIGIN, GLOW, HOME, STATIONS, belt_point, variant_look, view)

LEFT_MODULES = [kordan_left]
RIGHT_MODULES = [kordan_gatling, kordan_right]
MODULES = LEFT_MODULES + RIGHT_MODULES

LIGHT = "Texture/Ani/Light.png"
K = "Texture/Kordan/"
KEYS = ["Kordan", "Taviro", "Lunmar", "Zavek"]
BELT_AT = [960, 680]         # the buckle's centre on the display at home
METER_AT = [960, 691]        # the battery window in the buckle
BODY_AT = [960, 577]         # the suit framed from the helmet to the knees
BODY_SCALE = 1.35            # the body pictures are painted for this place (Kordan.tsv)
SHADE = 0.55                 # how dark the suit stands without power
SLIDE_AT = [960, 1000]       # the slide strip at home (Belt/Weapon_Slide sits at (-590, -930))

assert belt_point(SLIDE_AT) == [-590, -930], "the slide button's home is fixed"


def glow_look():
    """The variant's glow colour on a light picture."""
    return variant_look([[k, "color", c] for k, c in GLOW.items()])


def per_suit(pattern):
    """The picture `pattern % key` for each suit."""
    return variant_look([[k, "picture", pattern % k] for k in KEYS])


def tint(name, picture, position, scale, opacity=0.0, blend="add", **kw):
    """A light picture in the variant's glow colour, added to what is below (a full-screen
    glare is laid over instead, so the suit stays readable in it)."""
    return {**pic(name, picture, position=position, scale=scale, opacity=opacity, blend=blend, **kw),
            **glow_look()}


def extra(name):
    """Tracks the weapon modules add to one of the core's animations."""
    out = []
    for m in MODULES:
        out += m.tracks(name)
    return out


# ---------------------------------------------------------------- the stage
# Each group of stations stands in front of one range picture, in the suit's own colours, large
# enough for every view of the group at its zoom, so that no picture edge and none of the range's
# strip lights (470 units above a picture's centre, times its scale) reach into a view. Where two
# groups' pictures overlap, the later one starts outside the earlier group's views (the rocket
# range ends in view of station 4, under the right weapons' range). A dark wall and floor run
# behind them all, the whole width of the seven stations, for the slides between the groups.
RANGES = [  # name, centre, scale: the left weapons (stations 0, 1), the rocket (3), the right (4-6)
    ("Range_Left", [-2845, 650], 1.75), ("Range_Rocket", [3710, 422], 1.7),
    ("Range_Right", [7260, 480], 2.13)]
RANGE_GROUPS = {"Range_Left": (0, 1), "Range_Rocket": (3,), "Range_Right": (4, 5, 6)}
STRIP = 470                     # the strip lights of a range picture, above its centre


def range_covers(name, at, sc):
    """Whether a range picture covers every view of its group, strip lights above them."""
    half_w, half_h = 1080 * sc, 608 * sc
    for station in RANGE_GROUPS[name]:
        x0, y0, x1, y1 = view(station)
        if not (at[0] - half_w < x0 and x1 < at[0] + half_w and at[1] - half_h < y0 and y1 < at[1] + half_h
                and at[1] - STRIP * sc < y0):
            return False
    return True


for _n, _at, _sc in RANGES:
    assert range_covers(_n, _at, _sc), _n
# The right weapons' range begins past the end of the rocket's view.
assert RANGES[2][1][0] - 1080 * RANGES[2][2] > view(3)[2]


def stage():
    items = [rect("Wall", [-5200, -700], [15600, 1700], "0f1318"),
             rect("Floor", [-5200, 930], [15600, 900], "171c23")]
    items += [{**pic(n, K + "Range_Kordan.jpg", position=at, scale=[sc, sc]), **per_suit(K + "Range_%s.jpg")}
              for n, at, sc in RANGES]
    items.append({**pic("Home", K + "Stage_Kordan.jpg", position=HOME), **per_suit(K + "Stage_%s.jpg")})
    return {"name": "Stage", "children": items}


# ---------------------------------------------------------------- body and belt
def body():
    return {**pic("Body", K + "Kordan_Body.jpg", position=BODY_AT, scale=[BODY_SCALE, BODY_SCALE]),
            "comment": "the suit standing by; the controller gives it the suit's picture at start",
            "children": [
                {**pic("Shade", K + "Kordan_Armor.png", opacity=SHADE, color="05070a"),
                 **per_suit(K + "%s_Armor.png"), "comment": "the figure's own shape, dark: the suit without power"},
                {**pic("Armor", K + "Kordan_Armor.png", opacity=0.0), **per_suit(K + "%s_Armor.png"),
                 "comment": "the same figure powered up, laid over it from the flash on"},
                {**pic("Robot", K + "Zavek_Robot.png", opacity=0.0),
                 "comment": "the Zavek suit's robot form, over the body"},
                tint("Lines", LIGHT, [0, -60], [2.6, 3.6]),
                tint("Visor", LIGHT, [0, -343], [0.9, 0.28]),
            ]}


def belt():
    def at(p):
        return belt_point(p)

    battery = {"name": "Battery", "kind": "Button", "position": at(METER_AT), "size": [300, 210],
               "comment": "the battery button: press to transform, hold to unform",
               "children": [
                   rect("Window", [0, 0], [200, 114], "14161a", centered=True,
                        comment="covers the cells painted on the buckle: the meter shows the charge"),
                   {"name": "Battery", "kind": "Picture", "picture": K + "Battery_Cells.png",
                    "material": {"progress_value": 0.0, "progress_from": "left"}, **glow_look()},
                   {"name": "Glow", "kind": "Picture", "picture": K + "Battery_Glow.png",
                    "opacity": 0.75, "blend": "add", "material": {"progress_value": 0.0, "progress_from": "left"},
                    **glow_look()},
                   {**pic("Charge", K + "Battery_Cells.png", opacity=0.0, color="ffffff",
                          material={"progress_value": 0.0, "progress_from": "left"}, blend="add"),
                    "comment": "the cells lighting up during a transformation, over the meter"},
                   *[rect("Cell_Gap_%d" % i, [x, 0], [8, 112], "1a1d22", centered=True)
                     for i, x in enumerate([-58, -19, 19, 58], 1)],
                   tint("Lamp", LIGHT, [0, 0], [1.6, 1.1]),
                   {"name": "Battery_Timer", "kind": "Timer", "comment": "started with the battery time"},
                   {"name": "Unform_Timer", "kind": "Timer", "wait_time": 1.2,
                    "comment": "how long the battery button is held to unform"},
               ]}
    slide = {"name": "Weapon_Slide", "kind": "Button", "position": at(SLIDE_AT), "size": [1240, 150],
             "visible": False, "comment": "press here and slide sideways to move between the weapons",
             "children": [
                 pic("Plate", K + "Hint_Plate.png", scale=[3.1, 1.1]),
                 tint("Light", LIGHT, [0, 0], [4.5, 0.5], opacity=0.25),
                 pic("Chevron_Left", "Texture/Ui/Hint_Chevron.png", position=[-480, 0], rotation=180.0,
                     opacity=0.8),
                 pic("Chevron_Right", "Texture/Ui/Hint_Chevron.png", position=[480, 0], opacity=0.8),
                 label("Hint", "GESER", [-300, -28], [600, 56], 40, color="ffffffc0")]}

    def side_button(name, x):
        return {"name": name, "kind": "Button", "position": at([x, BELT_AT[1]]), "size": [150, 150],
                "visible": False, "comment": "cycles this hand's weapon", "children": [
                    tint("Ring", K + "Ring.png", [0, 0], [0.3, 0.3], opacity=0.35)]}

    return {"name": "Belt", "position": BELT_ORIGIN,
            "comment": "placed so that the slide button's home, (-590, -930) from here, is the bottom "
                       "of the display",
            "children": [
                {**pic("Strap", K + "Belt_Kordan.png", position=at(BELT_AT)), **per_suit(K + "Belt_%s.png")},
                tint("Strap_Lamp", K + "Belt_Lamp.png", at(BELT_AT), [1, 1]),
                battery, side_button("Weapon_Left", 775), side_button("Weapon_Right", 1145), slide]}


def weapons():
    left = []
    for m in LEFT_MODULES:
        left += m.elements()
    right = []
    for m in RIGHT_MODULES:
        right += m.elements()
    return {"name": "Weapon", "children": [{"name": "Left", "children": left},
                                           {"name": "Right", "children": right}]}


def fx():
    """The transformation's light at home, and the layers that follow the camera so flashes,
    explosions and smoke show at every station, as large on the screen at a zoomed station as
    at home."""
    follow = {"script": "Camera_Follower", "fields": {"axes": "xy", "zoom": True}}
    return {"name": "FX", "children": [
        tint("Rays", K + "Rays.png", [960, 470], [3.4, 3.4]),
        tint("Ring_1", K + "Ring.png", BELT_AT, [0.3, 0.3]),
        tint("Ring_2", K + "Ring.png", BELT_AT, [0.3, 0.3]),
        tint("Shock", K + "Shockwave.png", BELT_AT, [0.3, 0.3]),
        {"name": "Sparks", "kind": "ParticleEmitter", "position": BELT_AT, "emitting": False, "amount": 36,
         "lifetime": 0.8, "speed": 620, "spread": 180, "direction": -90.0, "gravity": [0, 900],
         "particle_scale": 1.3, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "fff2c0"},
        {"name": "Rise", "kind": "ParticleEmitter", "position": [960, 940], "emitting": False, "amount": 30,
         "lifetime": 1.0, "speed": 420, "spread": 30, "direction": -90.0, "gravity": [0, -200],
         "particle_scale": 1.2, "picture": "Texture/Ui/Spark.png", "blend": "add", **glow_look()},
        {"name": "Explode", "position": [960, 540], **follow,
         "comment": "where the finishers' explosions are attached"},
        robot_cut(),
        {"name": "Flash", "position": [960, 540], **follow, "children": [
            tint("Light", K + "Glare.png", [0, 0], [2.2, 2.2], blend="mix")]},
    ]}


# The weapon stations of the Zavek suit, where its robot mode begins (the last round or missile).
ZAVEK_STATIONS = [STATIONS[1][0][0], STATIONS[4][0][0]]


def robot_cut():
    """The robot shown over the weapon's view while the suit turns into it away from home."""
    return {"name": "Robot_Cut", "position": [960, 540], "opacity": 0.0,
            "script": "Camera_Follower", "fields": {"axes": "xy", "zoom": True, "only_at": ZAVEK_STATIONS},
            "comment": "the Zavek robot forming in view of the weapon that spent the last shot; only at "
                       "the Zavek suit's weapon stations (home shows the robot itself)",
            "children": [
                rect("Veil", [0, 0], [2400, 1400], "04070ad8", centered=True),
                tint("Halo", LIGHT, [0, 0], [9.0, 9.0]),
                tint("Rays", K + "Rays.png", [0, -60], [2.6, 2.6]),
                pic("Figure", K + "Zavek_Robot.png", position=[0, 40], opacity=0.0)]}


def robot_cut_tracks():
    c = "FX/Robot_Cut"
    return [P(c, "opacity", [[0, 0.0], [0.3, 0.0], [0.6, 1.0], [2.4, 1.0], [3.0, 0.0]]),
            P(c + "/Figure", "opacity", [[0, 0.0], [0.8, 0.0]] + blink(0.8, 1.6, 0.07, hi=1.0, lo=0.2, end=1.0)[1:]),
            P(c + "/Figure", "scale", [[0.8, [0.92, 0.92]], [1.6, [1.08, 1.08]], [2.0, [1.0, 1.0]]]),
            P(c + "/Figure", "position", [[0.8, [0, 90]], [1.6, [0, 30]]]),
            P(c + "/Halo", "opacity", [[0, 0.0], [0.8, 0.3], [1.6, 0.9], [2.6, 0.4]]),
            P(c + "/Rays", "opacity", [[0, 0.0], [1.6, 0.0], [1.7, 0.7], [2.8, 0.2]]),
            P(c + "/Rays", "rotation", [[0, 0.0], [3.0, 90.0]])]


# The smoke of add_smoke: soft puffs across the lower part of the view, each rising, widening,
# drifting and fading at its own pace, with wisps rising between them.
PUFFS = [  # offset from the layer, start, sideways drift, size, turn, grey
    ([-640, 150], 0.06, -110, 0.9, -20.0, "b8bcc2"),
    ([-430, 60], 0.00, -60, 1.1, 15.0, "c4c8ce"),
    ([-200, 140], 0.12, -30, 1.2, -35.0, "aeb3ba"),
    ([0, 40], 0.02, 10, 1.35, 10.0, "cdd1d7"),
    ([220, 150], 0.16, 40, 1.15, 30.0, "b4b9c0"),
    ([450, 70], 0.08, 80, 1.05, -15.0, "c8ccd2"),
    ([660, 160], 0.22, 120, 0.9, 45.0, "bcc0c6"),
    ([-300, -110], 0.30, -50, 1.0, 25.0, "d2d6dc"),
    ([280, -120], 0.36, 60, 0.95, -40.0, "c0c4ca"),
]
SMOKE_LENGTH = 2.6


def puff_tracks(n, at, t0, drift, size, turn):
    name = "Puff_%d" % n
    rise = [at[0] + drift, at[1] - 340 * size]
    t1 = min(SMOKE_LENGTH, round(t0 + 2.1, 2))
    small, large = [round(0.9 * size, 3), round(0.8 * size, 3)], [round(2.7 * size, 3), round(2.3 * size, 3)]
    return [P(name, "opacity", [[0, 0.0], [t0, 0.0], [round(t0 + 0.2, 2), 0.62], [round(t0 + 0.9, 2), 0.5],
                                [t1, 0.0]]),
            P(name, "scale", [[0, small], [t0, small], [t1, large]]),
            P(name, "position", [[0, at], [t0, at], [t1, rise]]),
            P(name, "rotation", [[0, turn], [t1, turn + 30.0]])]


def haseup():
    follow = {"script": "Camera_Follower", "fields": {"axes": "xy", "zoom": True}}
    puffs = [pic("Puff_%d" % n, K + "Smoke.png", position=at, scale=[round(0.9 * size, 3), round(0.8 * size, 3)],
                 rotation=turn,
                 opacity=0.0, color=grey)
             for n, (at, _, _, size, turn, grey) in enumerate(PUFFS, 1)]
    tracks = []
    for n, (at, t0, drift, size, turn, _) in enumerate(PUFFS, 1):
        tracks += puff_tracks(n, at, t0, drift, size, turn)
    tracks += [P("Smoke", "scale", [[0, [0.8, 0.8]], [SMOKE_LENGTH, [1.6, 1.5]]]),
               P("Smoke", "opacity", [[0, 0.0], [0.15, 1.0], [1.6, 1.0], [SMOKE_LENGTH, 0.0]])]
    return {"name": "Haseup", "position": [960, 700], **follow,
            "comment": "the finishers' smoke, in view at every station", "children": [
                *puffs,
                {"name": "Smoke", "kind": "ParticleEmitter", "position": [0, 120], "emitting": False,
                 "one_shot": True, "amount": 18, "lifetime": 2.0, "speed": 170, "spread": 75,
                 "direction": -90.0, "gravity": [0, -40], "particle_scale": 0.75, "picture": K + "Smoke.png",
                 "color": "c0c4ca90", "comment": "wisps rising between the puffs; the layer's animation "
                                                 "widens them as they go"},
                {"name": "Haseup", "kind": "AnimationPlayer", "animations": [anim("Haseup", SMOKE_LENGTH, tracks,
                    "soft grey puffs billow up across the view one after the other, widen, drift apart "
                    "and fade, with wisps rising between them")]}]}


def hints():
    """Gentle marks of what can be done next (the kit's Hint): the battery before the first
    transformation, and the hold's ring that fills while the battery is held to unform."""
    return {"name": "Hints", "children": [
        {**pic("Battery", "Texture/Ui/Hint_Tap.png", position=METER_AT, scale=[1.5, 1.5]),
         "script": "Hint", "fields": {"when": "!udah_henshin !unhenshin"},
         "children": [pic("Plate", K + "Hint_Plate.png", position=[0, 118], scale=[0.42, 0.45]),
                      label("Tap", "TEKAN", [-75, 101], [150, 34], 23, color="ffffffd0")]},
        {**pic("Hold", "Texture/Ui/Hint_Hold.png", position=METER_AT, scale=[1.6, 1.6]),
         "script": "Hint",
         "fields": {"when": "udah_henshin", "timer": "Belt/Battery/Unform_Timer", "idle": False, "pulse": 0},
         "children": [pic("Fill", "Texture/Ui/Hint_Fill.png")]},
        {"name": "Pulse", "kind": "AnimationPlayer", "autoplay": "Pulse", "animations": [
            anim("Pulse", 1.2, [
                P("../Belt/Weapon_Left/Ring", "opacity", [[0, 0.15], [0.6, 0.6], [1.2, 0.15]]),
                P("../Belt/Weapon_Right/Ring", "opacity", [[0, 0.15], [0.6, 0.6], [1.2, 0.15]]),
                P("../Belt/Weapon_Slide/Light", "opacity", [[0, 0.1], [0.6, 0.35], [1.2, 0.1]]),
                P("../Belt/Weapon_Slide/Chevron_Left", "position", [[0, [-460, 0]], [0.6, [-500, 0]], [1.2, [-460, 0]]]),
                P("../Belt/Weapon_Slide/Chevron_Right", "position", [[0, [460, 0]], [0.6, [500, 0]], [1.2, [460, 0]]]),
            ], "the belt's weapon pods and the slide strip breathe while they are shown", loop=True)]},
    ]}


# ---------------------------------------------------------------- the debug panel
def debug_output():
    def arrow(name, x, y, text):
        return button(name, [x, y], [96, 80], children=[
            rect("Plate", [0, 0], [90, 74], "2a3340", centered=True),
            label("Text", text, [-45, -24], [90, 48], 34, color="e8f0ff")])

    panel = {"name": "Debug_Tools", "visible": False, "children": [
        rect("Back", [20, 20], [660, 640], "05080cd0"),
        {"name": "Console", "children": [
            label("Console_Log_Up", "", [36, 32], [630, 420], 21, color="d8ffd8", align="left"),
            label("Console_Log", "", [36, 470], [600, 180], 23, color="ffe9a8", align="left")]},
        button("Set_Position", [1600, 440], [200, 80], children=[
            rect("Plate", [0, 0], [196, 76], "3a2f18", centered=True),
            label("Caption", "Posisi", [-98, -20], [196, 40], 26, color="ffe9a8")]),
        {"name": "Arrow", "comment": "top right, clear of the belt's buttons and the slide strip",
         "children": [
            {"name": "Left", "children": [arrow("Left_Debug", 1500, 250, "<"),
                                          arrow("Left2_Debug", 1400, 250, "<<")]},
            {"name": "UpDown", "children": [arrow("Up_Debug", 1600, 160, "^"),
                                            arrow("Up2_Debug", 1700, 160, "^^"),
                                            arrow("Down_Debug", 1600, 340, "v"),
                                            arrow("Down2_Debug", 1700, 340, "vv")]},
            {"name": "Right", "children": [arrow("Right_Debug", 1700, 250, ">"),
                                           arrow("Right2_Debug", 1800, 250, ">>")]}]},
    ]}
    return {"name": "Debug_Output", "kind": "Layer", "layer": 10, "children": [
        panel,
        button("Show_Debug_Tool", [1856, 44], [110, 70], children=[
            rect("Plate", [0, 0], [100, 60], "ffffff18", centered=True),
            label("Text", "DBG", [-50, -18], [100, 36], 24, color="ffffff60")])]}


# ---------------------------------------------------------------- animations
def belt_race(t0, t1, period=0.08):
    return P("Belt/Battery/Lamp", "opacity", blink(t0, t1, period, hi=1.0, lo=0.1, end=0.0))


def charge_cells(t0, t1):
    """The cells light one after the other over the meter, then the overlay fades. The meter
    under it fills with them, so the overlay fades to a full meter in the suit's light rather
    than to an empty window that the battery fills at the sequence's end."""
    step = (t1 - t0) / 4
    keys = [[0, 0.0]] + [[round(t0 + step * k, 3), (k + 1) / 4.0] for k in range(4)]
    return [*[P("Belt/Battery/" + part, "material/progress_value", keys, "step")
              for part in ("Charge", "Battery", "Glow")],
            P("Belt/Battery/Charge", "opacity", [[0, 0.0], [t0, 0.9], [t1 + 0.3, 0.9], [t1 + 0.8, 0.0]])]


def rings_closing(t0):
    return [P("FX/Ring_1", "scale", [[t0, [7.0, 7.0]], [t0 + 0.5, [0.3, 0.3]]]),
            P("FX/Ring_1", "opacity", [[0, 0.0], [t0, 0.9], [t0 + 0.5, 0.0]]),
            P("FX/Ring_2", "scale", [[t0 + 0.35, [7.0, 7.0]], [t0 + 0.85, [0.3, 0.3]]]),
            P("FX/Ring_2", "opacity", [[0, 0.0], [t0 + 0.35, 0.9], [t0 + 0.85, 0.0]])]


def climax(t, shock_to=7.0):
    """The flash (full in two frames), the shockwave and the shake at time t."""
    return [P("FX/Flash/Light", "opacity", [[0, 0.0], [t - 0.034, 0.0], [t, 1.0], [t + 0.45, 0.0]]),
            P("FX/Shock", "scale", [[t, [0.5, 0.5]], [t + 0.6, [shock_to, shock_to]]]),
            P("FX/Shock", "opacity", [[0, 0.0], [t, 1.0], [t + 0.6, 0.0]]),
            shake(t, 18, 7)]


# The transformation and unform cues, each on its own player directly under the root (the
# shell stops them when the user leaves). A cue stops the others as it starts, so an unform
# that replaces another is heard alone.
CUES = {
    "Audio_Henshin": "AudioLib/Kordan_Henshin.mp3",
    "Audio_Henshin_Robot": "AudioLib/Zavek_Henshin_Robot.mp3",
    "Audio_Robot": "AudioLib/Zavek_Robot_Transform.mp3",
    "Audio_Unform": "AudioLib/Kordan_Unform.mp3",
    "Audio_Unform_Weapon": "AudioLib/Kordan_Unform_Weapon.mp3",
    "Audio_Unform_Force": "AudioLib/Kordan_Unform_Force.mp3",
    "Audio_Unform_Carekan": "AudioLib/Kordan_Unform_Carekan.mp3",
    "Audio_Unform_Robot": "AudioLib/Zavek_Unform_Robot.mp3",
}


def voice(player):
    """Plays the cue on `player` from the animation's start and silences the other cues."""
    assert player in CUES, player
    return [C(p, [(0, "stop", [])]) for p in CUES if p != player] + [C(player, [(0, "play", [0])])]


def power_up(t):
    """The armour is there at the flash's peak, with a surge of light over it."""
    return [P("Body/Armor", "opacity", [[0, 0.0], [t, 1.0]], "step"),
            P("Body/Shade", "opacity", [[0, SHADE], [t, 0.0]], "step"),
            P("Body/Lines", "opacity", [[0, 0.0], [t, 0.9], [t + 0.8, 0.0]]),
            P("Body/Lines", "scale", [[t, [2.2, 3.2]], [t + 0.8, [3.0, 4.0]]])]


def power_down(t0, t1):
    """The armour's power fails in flickers, then it is gone and the visor is dark."""
    flicker = blink(t0, t1, 0.1, hi=1.0, lo=0.35, end=0.0)
    return [P("Body/Armor", "opacity", [[0, 1.0]] + flicker[1:]),
            P("Body/Shade", "opacity", [[0, 0.0], [t0, 0.0], [t1, SHADE]]),
            P("Body/Visor", "opacity", [[0, 0.8]] + blink(t0, t1, 0.12, hi=0.8, lo=0.1, end=0.0)[1:])]


def visor_on(t):
    return P("Body/Visor", "opacity", [[0, 0.0], [t, 0.0], [t + 0.08, 1.0], [t + 0.5, 0.45], [t + 0.8, 0.8]])


def henshin_anims():
    henshin = anim("Henshin", 3.0, [
        *voice("Audio_Henshin"),
        belt_race(0.0, 1.4),
        *charge_cells(0.2, 1.1),
        *rings_closing(0.5),
        P("FX/Rays", "opacity", [[0, 0.0], [0.6, 0.6], [1.5, 0.9], [2.2, 0.0]]),
        P("FX/Rays", "rotation", [[0, 0.0], [2.2, 120.0]]),
        P("FX/Rise", "emitting", [[0, False], [0.3, True], [1.4, False]], "step"),
        *climax(1.5),
        *power_up(1.5),
        visor_on(2.2),
        *extra("Henshin"),
    ], "the battery charges cell by cell, rings close on the buckle, rays turn, and at 1.5 s a flash "
       "in the suit's colour powers the armour up; the visor lights last")
    robot = anim("Henshin_Robot", 3.2, [
        *voice("Audio_Henshin_Robot"),
        belt_race(0.0, 1.6, 0.06),
        *charge_cells(0.2, 1.2),
        *rings_closing(0.6),
        P("Body/Robot", "opacity", [[0, 0.0], [1.6, 0.0]] + blink(1.6, 2.2, 0.07, hi=1.0, lo=0.3, end=1.0)[1:]),
        P("Body/Robot", "scale", [[1.6, [1.15, 1.15]], [2.0, [1.0, 1.0]]]),
        *climax(1.6),
        *power_up(1.6),
        visor_on(2.4),
        *extra("Henshin_Robot"),
    ], "the robot suit boots: the battery charges, rings close in, the robot frame flickers on with "
       "the flash at 1.6 s")
    return [henshin, robot]


def unform_anims():
    warn = P("Belt/Battery/Lamp", "opacity", blink(0.0, 1.0, 0.1, hi=1.0, lo=0.0, end=0.0))
    time_out = anim("Unhenshin", 2.6, [
        *voice("Audio_Unform"),
        warn,
        *power_down(0.6, 1.6),
        P("FX/Sparks", "emitting", [[0, False], [1.0, True], [1.1, False]], "step"),
        *extra("Unhenshin"),
    ], "the empty battery blinks, the armour's lights fade cell by cell and the suit sags")
    recall = [P("FX/Rays", "opacity", [[0, 0.0], [0.2, 0.5], [0.8, 0.0]]),
              P("FX/Rays", "rotation", [[0, 0.0], [0.8, -60.0]]),
              P("FX/Ring_1", "scale", [[0, [0.3, 0.3]], [0.5, [5.0, 5.0]]]),
              P("FX/Ring_1", "opacity", [[0, 0.0], [0.05, 0.9], [0.5, 0.0]])]
    weapon = anim("Unhenshin_Weapon", 2.8, [
        *voice("Audio_Unform_Weapon"), *recall,
        P("Belt/Battery/Lamp", "opacity", blink(0.4, 1.3, 0.1, hi=1.0, lo=0.0, end=0.0)),
        *power_down(0.9, 1.9),
        P("FX/Sparks", "emitting", [[0, False], [1.3, True], [1.4, False]], "step"),
        *extra("Unhenshin_Weapon"),
    ], "the weapon is called back to the belt with a ring of light, then the armour powers down")
    weapon_zavek = anim("Unhenshin_Weapon_Zavek", 2.8, [
        *voice("Audio_Unform_Weapon"), *recall,
        P("Belt/Battery/Lamp", "opacity", blink(0.4, 1.3, 0.08, hi=1.0, lo=0.0, end=0.0)),
        *power_down(0.9, 1.9),
        P("Body/Robot", "opacity", [[0, 0.0]]),
        *extra("Unhenshin_Weapon_Zavek"),
    ], "the Zavek suit's weapons stay on; its lines fade out from the belt")
    force = anim("Unhenshin_Force", 2.2, [
        *voice("Audio_Unform_Force"),
        P("FX/Sparks", "emitting", [[0, False], [0.05, True], [0.2, False], [0.5, True], [0.6, False]], "step"),
        P("Belt/Battery/Lamp", "opacity", blink(0.0, 0.6, 0.05, hi=1.0, lo=0.0, end=0.0)),
        P("FX/Flash/Light", "opacity", [[0, 0.0], [0.45, 0.0], [0.5, 0.8], [0.9, 0.0]]),
        P("Body/Armor", "opacity", [[0, 1.0], [0.5, 1.0], [0.52, 0.0]]),
        P("Body/Shade", "opacity", [[0, 0.0], [0.5, 0.0], [0.52, SHADE]]),
        P("Body/Visor", "opacity", [[0, 0.8], [0.5, 0.8], [0.52, 0.0]]),
        shake(0.5, 12, 5),
        *extra("Unhenshin_Force"),
    ], "the battery is pulled: sparks burst from the buckle, a flash, and the suit drops out of power")

    def carekan(name, rays_turn, comment):
        return anim(name, 2.6, [
            *voice("Audio_Unform_Carekan"),
            C(".", [(0.3, "add_smoke", [])]),
            P("Belt/Battery/Lamp", "opacity", [[0, 1.0], [1.0, 1.0], [1.6, 0.0]]),
            P("FX/Rays", "opacity", [[0, 0.0], [0.4, 0.7], [1.6, 0.0]]),
            P("FX/Rays", "rotation", [[0, 0.0], [1.6, rays_turn]]),
            P("FX/Shock", "scale", [[0.8, [0.5, 0.5]], [1.6, [6.0, 6.0]]]),
            P("FX/Shock", "opacity", [[0, 0.0], [0.8, 0.8], [1.6, 0.0]]),
            *power_down(1.0, 2.0),
            *extra(name),
        ], comment)
    carekan_k = carekan("Unhenshin_Carekan_Kordan", 90.0,
                        "a calm release with the battery still high: the armour vents steam, a wide ring "
                        "leaves the buckle and the lights go out")
    carekan_t = carekan("Unhenshin_Carekan_Taviro", -140.0,
                        "the same calm release for the Taviro and Lunmar suits, the rays turning the "
                        "other way")
    robot = anim("Unhenshin_Weapon_Zavek_ngarobot", 3.0, [
        *voice("Audio_Unform_Robot"),
        P("FX/Robot_Cut", "opacity", [[0, 0.0]]),
        P("Body/Robot", "opacity", [[0, 1.0]] + blink(0.3, 1.3, 0.08, hi=1.0, lo=0.2, end=0.0)[1:]),
        P("Body/Robot", "scale", [[0.3, [1.0, 1.0]], [1.3, [0.9, 0.9]]]),
        P("FX/Sparks", "emitting", [[0, False], [1.2, True], [1.3, False]], "step"),
        *power_down(1.3, 2.4),
        shake(1.25, 10, 4),
        *extra("Unhenshin_Weapon_Zavek_ngarobot"),
    ], "the robot folds back into the suit with flickers and sparks, then the suit powers down; its "
       "end drops the empty magazine")
    return [time_out, weapon, weapon_zavek, force, carekan_k, carekan_t, robot]


def reset_anim():
    return anim("RESET", 0.1, [
        P("Body/Armor", "opacity", [[0, 0.0]]),
        P("Body/Shade", "opacity", [[0, SHADE]]),
        P("Body/Visor", "opacity", [[0, 0.0]]),
        P("Body/Robot", "opacity", [[0, 0.0]]),
        P("Body/Robot", "scale", [[0, [1.0, 1.0]]]),
        P("Body/Lines", "opacity", [[0, 0.0]]),
        P("Belt/Battery/Lamp", "opacity", [[0, 0.0]]),
        P("Belt/Battery/Charge", "opacity", [[0, 0.0]]),
        P("FX/Rays", "opacity", [[0, 0.0]]),
        P("FX/Ring_1", "opacity", [[0, 0.0]]),
        P("FX/Ring_2", "opacity", [[0, 0.0]]),
        P("FX/Shock", "opacity", [[0, 0.0]]),
        P("FX/Flash/Light", "opacity", [[0, 0.0]]),
        P("FX/Robot_Cut", "opacity", [[0, 0.0]]),
        P("FX/Sparks", "emitting", [[0, False]], "step"),
        P("FX/Rise", "emitting", [[0, False]], "step"),
        *extra("RESET"),
    ], "every element the suit's animations move, back at its start (the meter keeps its value)")


def robot_anim():
    return anim("Zavek_Robot_1", 3.0, [
        *voice("Audio_Robot"),
        C("Audio2", [(2.0, "play", [0])]),
        P("Belt/Battery/Lamp", "opacity", blink(0.0, 1.4, 0.06, hi=1.0, lo=0.0, end=0.6)),
        P("Body/Robot", "opacity", [[0, 0.0], [0.8, 0.0]] + blink(0.8, 1.6, 0.07, hi=1.0, lo=0.2, end=1.0)[1:]),
        P("Body/Robot", "scale", [[1.6, [1.2, 1.2]], [2.0, [1.0, 1.0]]]),
        # It comes at a weapon's station (the last round or missile), so the weapons jolt
        # rather than the camera, which would be shaken back home.
        *climax(1.6, 8.0)[:-1],
        shake(1.6, 18, 7, path="Weapon", centre=(0, 0)),
        P("Body/Lines", "opacity", [[0, 0.0], [1.6, 1.0], [2.6, 0.3]]),
        P("FX/Sparks", "emitting", [[0, False], [0.8, True], [1.6, False]], "step"),
        *robot_cut_tracks(),
        *extra("Zavek_Robot_1"),
    ], "both weapons spent, the suit turns into its robot: the view of the weapon dims, the robot "
       "flickers on in it (and at home) with a flash at 1.6 s, its engine loop starts at 2 s, and "
       "the view clears again")


def side_reset(name, side, method):
    pod = "Belt/Weapon_%s/Ring" % side
    return anim(name, 0.5, [
        C(".", [(0, method, [])]),
        P(pod, "scale", [[0, [0.2, 0.2]], [0.3, [0.55, 0.55]], [0.5, [0.3, 0.3]]]),
        P(pod, "opacity", [[0, 1.0], [0.5, 0.35]]),
        *extra(name),
    ], "a new weapon for this hand: the fields go back to the weapon's start, the pod on the belt "
       "flares, and the weapon's parts settle into their rest poses")


def core_anims():
    anims = henshin_anims() + unform_anims() + [reset_anim(), robot_anim(),
        side_reset("Senjata_Kiri_Reset", "Left", "_Senjata_kiri_var_Reset"),
        side_reset("Senjata_Kanan_Reset", "Right", "_Senjata_kanan_var_Reset")]
    for m in MODULES:
        anims += m.animations()
    return anims


# ---------------------------------------------------------------- the screen
def connections():
    c = [
        connection("Belt/Battery", "button_down", "_on_Battery_button_down"),
        connection("Belt/Battery", "button_up", "_on_Battery_button_up"),
        connection("Belt/Battery/Battery_Timer", "timeout", "_on_Battery_Timer_timeout"),
        connection("Belt/Battery/Unform_Timer", "timeout", "_on_Unform_Timer_timeout"),
        connection("Belt/Weapon_Slide", "button_down", "_on_Weapon_Slide_button_down"),
        connection("Belt/Weapon_Slide", "button_up", "_on_Weapon_Slide_button_up"),
        connection("Belt/Weapon_Left", "button_down", "_on_Weapon_Left_button_down"),
        connection("Belt/Weapon_Right", "button_down", "_on_Weapon_Right_button_down"),
        connection("AnimationPlayer", "animation_started", "_on_AnimationPlayer_animation_started"),
        connection("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished"),
        connection("Debug_Output/Show_Debug_Tool", "button_down", "_on_Show_Debug_Tool_button_down"),
        connection("Debug_Output/Debug_Tools/Set_Position", "button_down", "_on_Set_Position_button_down"),
    ]
    for group, names in (("Left", ["Left_Debug", "Left2_Debug"]),
                         ("UpDown", ["Up_Debug", "Up2_Debug", "Down_Debug", "Down2_Debug"]),
                         ("Right", ["Right_Debug", "Right2_Debug"])):
        for n in names:
            c.append(connection("Debug_Output/Debug_Tools/Arrow/%s/%s" % (group, n), "button_down",
                                "_on_%s_button_down" % n))
    for m in MODULES:
        c += m.connections()
    return c


def screen():
    return {
        "comment": "The armoured-suit screen for the Kordan, Taviro, Lunmar and Zavek suits. Home shows "
                   "the suit and its belt; the left weapons stand at stations 0 and 1 to the left, the "
                   "right weapons at stations 3 to 6 to the right. A slide on the strip at the bottom "
                   "moves one station.",
        "root": {"name": "Kordan", "kind": "Node", "script": "Kordan_Control", "children": [
            stage(),
            {"name": "Camera", "kind": "Camera", "position": HOME, "current": True},
            body(),
            weapons(),
            haseup(),
            belt(),
            fx(),
            hints(),
            {"name": "Tween", "children": [{"name": n, "kind": "Tweener"}
                                           for n in ("Camera", "First", "Second", "Third")]},
            {"name": "AnimationPlayer", "kind": "AnimationPlayer", "animations": core_anims()},
            {"name": "Audio1", "kind": "SoundPlayer", "comment": "activation sounds and some weapon sounds"},
            {"name": "Audio2", "kind": "SoundPlayer", "comment": "the loop voice: gatling fire, its opening, "
                                                                 "the robot loop",
             "loop_streams": ["AudioLib/Kordan_Machine_Gun_2.wav"]},
            *[{"name": n, "kind": "SoundPlayer", "stream": path} for n, path in CUES.items()],
            {"name": "Temp_Audio_Box"},
            debug_output(),
        ]},
        "connections": connections(),
    }


def prefabs():
    out = {}
    for m in MODULES:
        for name, doc in m.prefabs().items():
            assert name not in out, name
            out[name] = doc
    return out


def screens():
    files = {"Kordan": screen()}
    files.update(prefabs())
    return files


if __name__ == "__main__":
    main(screens)

assert len(STATIONS) == 7
