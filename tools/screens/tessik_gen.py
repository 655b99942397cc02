#!/usr/bin/env python3
"""Writes assets/Scene/Tessik.json and its claw spark, Tessik_Spark.json.

The screen has three camera stations: the body view at home (x 960) and a close-up of each
hand, the left one at x -4948 and the right one at x 7408. The body button spans the screen and
is moved along with the camera at every station (the controller does that, and moves FX with
it), so a swipe works from every view. The hand button sits in a screen layer, so it is under
the thumb in every view."""
from screenlib import C, P, anim, blink, button, label, main, pic, player, rect, shake, spark_prefab

HOME, LEFT, RIGHT = 960, -4948, 7408

# The figure: the outfit and the suits share one frame, centred below the middle of the screen
# and drawn larger than life so the belt is the star (540 units wide at the waist).
FIG = [960, 610]
FIG_SCALE = 1.35
BELT = [0, 8]              # the belt's place on the figure, in the figure's frame
BELT_SCALE = 0.667         # 600 pixels of belt, 540 units on the screen
EYE = [0, -335]
HANDS = ([-210, 100], [210, 100])

# Colours of the hero (the art direction's Tessik and Tessik Exceed).
GLOW, GLOW_X = "fff176", "ff5252"
GREEN, GREEN_X = "3fae49", "2e8b3a"
WHITE = "fffbe8"

# The hand close-ups: the hand picture is 800 x 300 pixels of claw weapon, the gauntlet on the
# left, the blades on the right. The gauntlet and the blades are cut from it by region so the
# blades can slide out of the band.
HAND_SCALE = 2.1
HAND_PIC = (800, 300)
GAUNTLET = [40, 20, 293, 240]    # the gauntlet and its band, up to the band's right edge
BLADES = [334, 0, 446, 300]      # the blades with their glow


def centre_of(region):
    """Where a region's centre lies from the centre of the whole picture."""
    return [region[0] + region[2] / 2 - HAND_PIC[0] / 2, region[1] + region[3] / 2 - HAND_PIC[1] / 2]


GAUNTLET_AT = centre_of(GAUNTLET)
BLADES_OUT = [centre_of(BLADES)[0] - GAUNTLET_AT[0], centre_of(BLADES)[1] - GAUNTLET_AT[1]]
BLADES_IN = [BLADES_OUT[0] - 300, BLADES_OUT[1]]   # in the gauntlet's frame, under the band
WHIP_GRIP = [GAUNTLET_AT[0], 95]
TENTACLES = [(-150, -120, -60.0), (150, -120, -120.0), (-120, 60, -20.0), (120, 60, -160.0)]


def r(v):
    return round(v, 3)


def at_fig(p):
    """A point of the figure's frame on the screen."""
    return [round(FIG[0] + p[0] * FIG_SCALE, 1), round(FIG[1] + p[1] * FIG_SCALE, 1)]


def sound(t, path):
    """A one-shot cue through the controller's play_audio, as a call key."""
    return (t, "play_audio", [path, 0])


def flash(t, color_path="FX/Flash", peak=1.0, fall=0.45):
    """A full-screen flash: full in two frames at t, then it falls away."""
    return P(color_path, "opacity", [[0, 0.0], [r(max(0, t - 0.034)), 0.0], [t, peak], [r(t + fall), 0.0]])


def rings_in(path, t0, t1, big=3.2):
    """Two rings closing in on the buckle between t0 and t1."""
    mid = r((t0 + t1) / 2)
    return [P(path, "scale", [[t0, [big, big]], [mid, [0.25, 0.25]], [r(mid + 0.01), [big, big]], [t1, [0.25, 0.25]]]),
            P(path, "opacity", [[0, 0.0], [t0, 0.0], [r(t0 + 0.05), 0.9], [mid, 0.2], [r(mid + 0.01), 0.9],
                                [t1, 0.0]])]


def shockwave(path, t, size=5.0, dur=0.5):
    """A ring that runs out from the buckle and fades as it grows."""
    return [P(path, "scale", [[t, [0.3, 0.3]], [r(t + dur), [size, size]]]),
            P(path, "opacity", [[0, 0.0], [r(t - 0.01), 0.0], [t, 1.0], [r(t + dur), 0.0]])]


def lamp_race(path, t0, t1, end=1.0):
    return P(path, "opacity", blink(t0, t1, 0.08, hi=1.0, lo=0.3, end=end))


def belt_in(t0):
    """The belt spins in and lands on the waist."""
    s = BELT_SCALE
    return [P("Suit/Sabuk", "opacity", [[t0, 0.0], [r(t0 + 0.15), 1.0]]),
            P("Suit/Sabuk", "scale", [[t0, [0, 0]], [r(t0 + 0.35), [s * 1.2, s * 1.2]],
                                      [r(t0 + 0.5), [s * 0.92, s * 0.92]], [r(t0 + 0.6), [s, s]]]),
            P("Suit/Sabuk", "rotation", [[t0, -220.0], [r(t0 + 0.45), 8.0], [r(t0 + 0.6), 0.0]]),
            P("Suit/Sabuk", "position", [[t0, [BELT[0], BELT[1] + 60]], [r(t0 + 0.45), BELT]])]


def belt_off(t0):
    s = BELT_SCALE
    return [P("Suit/Sabuk", "scale", [[t0, [s, s]], [r(t0 + 0.15), [s * 1.15, s * 1.15]], [r(t0 + 0.5), [0, 0]]]),
            P("Suit/Sabuk", "rotation", [[t0, 0.0], [r(t0 + 0.5), 200.0]]),
            P("Suit/Sabuk", "opacity", [[t0, 1.0], [r(t0 + 0.3), 1.0], [r(t0 + 0.5), 0.0]])]


def swap(t, hide, show):
    """One picture gone and another there at the flash's peak."""
    return [P(hide, "opacity", [[0, 1.0], [r(t - 0.001), 1.0], [t, 0.0]]),
            P(show, "opacity", [[0, 0.0], [r(t - 0.001), 0.0], [t, 1.0]])]


def fade(path, keys):
    return P(path, "opacity", keys)


def shown(path, t, on=True):
    return P(path, "visible", [[t, on]], "step")


# ---------------------------------------------------------------- the screen's parts

# The outfit pictures are painted on this neutral studio colour; the body view's wall is the
# same, so the outfit sits on the stage without a card edge.
STUDIO, STUDIO_FLOOR = "1c2029", "1f232c"


def stage(name, x, haze, wall=STUDIO, floor=STUDIO_FLOOR):
    """A dark studio for one station: a wall, a floor, a pool of light and the hero's colour as
    haze at the sides. Larger than the screen so a shake never shows an edge."""
    left, top = x - 1080, -68
    return {"name": name, "kind": "Node", "children": [
        rect("Wall", [left, top], [2160, 1216], wall),
        rect("Floor", [left, 790], [2160, 358], floor),
        pic("Pool", "Texture/Ani/Light.png", position=[x, 1000], scale=[5.0, 0.9], opacity=0.45, color="d8f0c8"),
        pic("Haze_L", "Texture/Ani/Light.png", position=[x - 1000, 420], scale=[3.0, 6.0], opacity=0.5, color=haze),
        pic("Haze_R", "Texture/Ani/Light.png", position=[x + 1000, 420], scale=[3.0, 6.0], opacity=0.5, color=haze),
    ]}


def tentacle(i, x, y, rot):
    return {"name": "T%d" % i, "kind": "Node", "position": [x, y], "rotation": rot, "scale": [0, 0], "children": [
        pic("Arm", "Texture/Tessik/Tentacle.png", position=[275, 0], scale=[1.0, 0.9])]}


back = {"name": "Back", "kind": "Node", "position": FIG, "scale": [FIG_SCALE, FIG_SCALE],
        "comment": "what glows behind the figure, in the figure's frame",
        "children": [
            {"name": "Rays", "kind": "Node", "position": [0, -80], "opacity": 0.0, "children": [
                pic("Ray_%d" % i, "Texture/Ani/Light.png", rotation=float(a), scale=[0.5, 7.5], color=GLOW)
                for i, a in enumerate((0, 60, 120))]},
            pic("Aura", "Texture/Ani/Light.png", position=[0, -60], scale=[3.2, 4.4], opacity=0.0, color=GLOW),
            pic("Aura_Red", "Texture/Ani/Light.png", position=[0, -60], scale=[3.2, 4.4], opacity=0.0, color=GLOW_X),
            {"name": "Tentacles", "kind": "Node", "position": [0, -40], "opacity": 0.0,
             "children": [tentacle(i, x, y, rot) for i, (x, y, rot) in enumerate(TENTACLES, 1)]},
        ]}


def figure_claws(name, x, y, flip):
    return {**pic(name, "Texture/Tessik/Hand_Kuning.png", position=[x, y + 85], region=BLADES,
                  rotation=90.0, scale=[0.36 * flip, 0.36], opacity=0.0)}


suit = {"name": "Suit", "kind": "Node", "position": FIG, "scale": [FIG_SCALE, FIG_SCALE],
        "comment": "the suits over the outfit, the belt with its lamps, the eyes and the weapons the "
                   "figure holds in the body view",
        "children": [
            pic("Normal", "Texture/Tessik/Tessik_Normal.png", opacity=0.0),
            pic("Exceed", "Texture/Tessik/Tessik_Exceed.png", opacity=0.0),
            figure_claws("Kuku_Kiri", HANDS[0][0], HANDS[0][1], 1),
            figure_claws("Kuku_Kanan", HANDS[1][0], HANDS[1][1], -1),
            {"name": "Pecut", "kind": "Node", "position": [HANDS[1][0], HANDS[1][1] + 20], "rotation": 70.0,
             "scale": [0, 0], "children": [pic("Cord", "Texture/Tessik/Pecut.png", position=[151, 0], scale=[0.55, 0.55])]},
            {**pic("Sabuk", "Texture/Tessik/Sabuk_Tessik.png", position=BELT, scale=[0, 0], opacity=0.0), "children": [
                pic("Lampu", "Texture/Ani/Light.png", scale=[1.2, 1.2], opacity=0.0, color=GLOW),
                pic("Lampu_Merah", "Texture/Ani/Light.png", scale=[1.3, 1.3], opacity=0.0, color=GLOW_X),
                pic("Ring", "Texture/Tessik/Ring.png", scale=[0.3, 0.3], opacity=0.0, color="f4ffd8"),
                pic("Halo", "Texture/Ani/Light.png", scale=[3.0, 3.0], opacity=0.0, color=GLOW),
            ]},
            pic("Eye", "Texture/Ani/Light.png", position=EYE, scale=[1.1, 0.4], opacity=0.0, color=GLOW),
        ]}


def hand(name, x, flip, whip):
    """One hand close-up: the yellow gauntlet whose claws slide out, the red claw of the exceed
    form, where the strike's sparks land and, on the right hand, the whip."""
    kids = [
        {**pic("Hand_Kuning", "Texture/Tessik/Hand_Kuning.png", position=GAUNTLET_AT, region=GAUNTLET,
               visible=False), "children": [
            pic("Kuku", "Texture/Tessik/Hand_Kuning.png", position=BLADES_IN, region=BLADES, opacity=0.0),
            pic("Glint", "Texture/Ani/Flash.png", position=[570, -40], scale=[0.6, 0.6], opacity=0.0, color=WHITE),
        ]},
        pic("Hand_Merah", "Texture/Tessik/Hand_Merah.png", visible=False),
        {"name": "Spark", "kind": "Node", "position": [330, -10]},
    ]
    if whip:
        kids.insert(0, {"name": "Pecut", "kind": "Node", "position": WHIP_GRIP, "rotation": -40.0,
                        "scale": [0, 0], "children": [pic("Cord", "Texture/Tessik/Pecut.png", position=[275, 0])]})
    return {"name": name, "kind": "Node", "position": [x, 560], "scale": [HAND_SCALE * flip, HAND_SCALE],
            "children": kids}


weapon = {"name": "Weapon", "kind": "Node", "children": [
    hand("Weapon_Kiri", LEFT + 70, 1, False),
    hand("Weapon_Kanan", RIGHT - 70, -1, True),
]}

# Effects in screen terms around (960, 540): the controller keeps FX under the camera at every
# station, so they show in whichever view is up.
fx = {"name": "FX", "kind": "Node", "children": [
    {"name": "Charge", "kind": "ParticleEmitter", "position": [960, 1020], "emitting": False, "amount": 30,
     "lifetime": 0.9, "speed": 560, "spread": 35, "direction": -90.0, "gravity": [0, -250],
     "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "color": "f2ff9a"},
    {"name": "Lash", "kind": "Node", "position": [960, 520], "opacity": 0.0, "children": [
        pic("Streak", "Texture/Ani/Light.png", scale=[9.0, 0.35], color=GLOW),
        pic("Core", "Texture/Ani/Light.png", scale=[7.5, 0.1], color=WHITE)]},
    {"name": "Slash", "kind": "Node", "position": [1180, 470], "rotation": -28.0, "opacity": 0.0, "children": [
        pic("Line_%d" % i, "Texture/Ani/Light.png", position=[0, y], scale=[0.2, 0.16], color=c)
        for i, (y, c) in enumerate(((-110, GLOW), (0, WHITE), (110, GLOW)))]},
    {"name": "Slash_Red", "kind": "Node", "position": [1100, 500], "rotation": 24.0, "opacity": 0.0, "children": [
        pic("Line_%d" % i, "Texture/Ani/Light.png", position=[0, y], scale=[0.2, 0.2], color=c)
        for i, (y, c) in enumerate(((-150, GLOW_X), (-50, "ffd0d0"), (50, GLOW_X), (150, "ffd0d0")))]},
    pic("Crack", "Texture/Ani/Crack2.png", position=[1250, 470], scale=[1.6, 1.6], opacity=0.0),
    pic("Crack_Red", "Texture/Ani/Crack4.png", position=[1150, 500], scale=[2.0, 2.0], opacity=0.0, color="ffb0b0"),
    pic("Ring", "Texture/Tessik/Ring.png", position=at_fig(BELT), scale=[0.3, 0.3], opacity=0.0, color="f8ffe0"),
    pic("Bloom", "Texture/Ani/Flash.png", position=[960, 540], scale=[4.0, 4.0], opacity=0.0, color=GLOW),
    pic("Flash", "Texture/Ui/White.png", position=[960, 540], scale=[32, 18], opacity=0.0, color="fbffd8"),
    pic("Flash_Red", "Texture/Ui/White.png", position=[960, 540], scale=[32, 18], opacity=0.0, color="ff6a5a"),
]}

control = {"name": "Control", "kind": "Node", "children": [
    button("Body", [-606, 0], [3132, 1080], centered=False,
           comment="spans the screen; the controller moves it with the camera to every station"),
    button("Sabuk", at_fig(BELT), [560, 240], visible=False,
           comment="the belt: hold for the exceed change, then press"),
]}


def hint(name, at, tag=None, start=0.0):
    """A ring that pulses where the next touch goes, with a short tag on a plate beside it."""
    kids = [pic("Ring", "Texture/Tessik/Ring.png", scale=[1.0, 1.0], opacity=0.0, color=GLOW)]
    if tag:
        kids += [rect("Plate", [300, -28], [240, 56], "0e1210c0"),
                 label("Tag", tag, [300, -24], [240, 50], 32, color="f6ffd0")]
    return {"name": name, "kind": "Node", "position": at, "opacity": start, "children": kids}


hints = {"name": "Hints", "kind": "Node", "comment": "gentle marks of what can be done next; pictures only",
         "children": [
             hint("Body", at_fig(BELT), "TAP or HOLD", start=1.0),
             hint("Belt", at_fig(BELT), "HOLD"),
             hint("Belt_Press", at_fig(BELT), "PRESS"),
             hint("Chest", at_fig([0, -200]), "PRESS"),
         ]}

hud = {"name": "Hud", "kind": "Layer", "layer": 5, "children": [
    {**button("Hand_Attack", [1690, 870], [300, 300], picture="Texture/Ui/Button_Round.png", visible=False),
     "comment": "the hand button: whip and claws; under the thumb in every view",
     "children": [
         pic("Ring", "Texture/Tessik/Ring.png", scale=[1.25, 1.25], opacity=0.0, color=GLOW),
         pic("Icon", "Texture/Tessik/Hand_Kuning.png", region=BLADES, rotation=-35.0, scale=[0.5, 0.5]),
     ]},
]}

NUDGES = [("Left1", "-1", [-150, 0]), ("Left2", "-5", [-260, 0]), ("Right1", "+1", [150, 0]),
          ("Right2", "+5", [260, 0]), ("Up1", "-1", [0, -95]), ("Up2", "-5", [0, -190]),
          ("Down1", "+1", [0, 95]), ("Down2", "+5", [0, 190])]
PAD = [300, 820]


def nudge_button(name, text, off):
    arrow = {"L": "\u25c0", "R": "\u25b6", "U": "\u25b2", "D": "\u25bc"}[name[0]]
    return {**button(name, [PAD[0] + off[0], PAD[1] + off[1]], [100, 84]), "children": [
        rect("Key", [-50, -42], [100, 84], "20302ad0"),
        label("Text", arrow + text, [-50, -22], [100, 44], 28, color="d8ffd8")]}


debug = {"name": "Debug_Output", "kind": "Layer", "layer": 10, "children": [
    label("Console", "", [24, 24], [760, 430], 26, color="d8ffd8", align="left", visible=False),
    {"name": "Control", "kind": "Node", "visible": False,
     "children": [nudge_button(n, t, o) for (n, t, o) in NUDGES]},
    {**button("Show_Debug", [1860, 56], [96, 80]), "children": [
        rect("Key", [-40, -28], [80, 56], "20302a80"),
        label("Text", "DBG", [-40, -16], [80, 34], 24, color="d8ffd880")]},
]}


# ---------------------------------------------------------------- the sequences

def hisatsu_hint(on_at):
    return fade("Hints/Chest", [[0, 0.0], [on_at, 0.0], [r(on_at + 0.3), 1.0]])


henshin_original = anim("Henshin_Original", 3.0, [
    C(".", [sound(0, "AudioLib/Tessik_Henshin.mp3"), (2.16, "vibrate", [1.0])]),
    fade("Hints/Body", [[0, 1.0], [0.3, 0.0]]),
    *belt_in(0.0),
    *rings_in("Suit/Sabuk/Ring", 0.9, 2.0),
    lamp_race("Suit/Sabuk/Lampu", 0.55, 2.16),
    fade("Suit/Sabuk/Halo", [[0, 0.0], [1.2, 0.3], [2.16, 1.0], [2.6, 0.25]]),
    fade("Back/Rays", [[0, 0.0], [0.8, 0.0], [1.6, 0.8], [2.16, 1.0], [2.5, 0.0]]),
    P("Back/Rays", "rotation", [[0, 0.0], [3.0, 110.0]]),
    fade("Back/Aura", [[0, 0.0], [1.0, 0.5], [2.16, 1.0], [2.7, 0.0]]),
    P("Back/Aura", "scale", [[0, [2.6, 3.6]], [2.16, [4.0, 5.4]], [2.7, [4.6, 6.0]]]),
    P("FX/Charge", "emitting", [[0, False], [0.7, True], [2.1, False]], "step"),
    *swap(2.16, "Body_Baju", "Suit/Normal"),
    flash(2.16), P("FX/Bloom", "opacity", [[0, 0.0], [2.12, 0.0], [2.16, 0.9], [2.7, 0.0]]),
    *shockwave("FX/Ring", 2.16),
    fade("Suit/Eye", [[0, 0.0], [2.45, 0.0], [2.55, 1.0], [3.0, 0.35]]),
    P("Suit/Eye", "scale", [[2.45, [0.4, 0.2]], [2.6, [1.4, 0.5]], [3.0, [1.1, 0.4]]]),
    shown("Hud/Hand_Attack", 2.4), P("Hud/Hand_Attack", "opacity", [[0, 0.0], [2.4, 0.0], [2.8, 1.0]]),
    fade("Hints/Belt", [[0, 0.0], [2.6, 0.0], [3.0, 1.0]]),
    shake(2.16, 18, 7),
], "the belt spins onto the waist, its lamp races, rings close in, rays turn behind the hero, "
   "and at the boom a flash leaves the green suit standing where the body was")

henshin_exceed = anim("Henshin_Exceed", 3.5, [
    C(".", [sound(0, "AudioLib/Tessik_Henshin_Exceed.mp3"), (2.52, "vibrate", [2.0])]),
    fade("Hints/Body", [[0, 1.0], [0.3, 0.0]]),
    *belt_in(0.0),
    *rings_in("Suit/Sabuk/Ring", 1.0, 2.4, big=3.8),
    lamp_race("Suit/Sabuk/Lampu", 0.55, 1.4, end=0.0),
    P("Suit/Sabuk/Lampu_Merah", "opacity", blink(1.4, 2.52, 0.06, hi=1.0, lo=0.4, end=1.0)),
    fade("Suit/Sabuk/Halo", [[0, 0.0], [1.2, 0.4], [2.52, 1.0], [3.0, 0.3]]),
    fade("Back/Rays", [[0, 0.0], [0.8, 0.0], [1.8, 0.9], [2.52, 1.0], [2.9, 0.0]]),
    P("Back/Rays", "rotation", [[0, 0.0], [3.5, -160.0]]),
    fade("Back/Aura_Red", [[0, 0.0], [1.2, 0.6], [2.52, 1.0], [3.2, 0.0]]),
    P("Back/Aura_Red", "scale", [[0, [2.6, 3.6]], [2.52, [4.4, 5.8]], [3.2, [5.0, 6.4]]]),
    fade("Back/Tentacles", [[0, 0.0], [1.3, 0.0], [1.6, 1.0], [2.52, 1.0], [2.9, 0.0]]),
    *[P("Back/Tentacles/T%d" % i, "scale", [[1.3, [0, 0]], [2.0, [0.8, 0.8]], [2.52, [1.0, 1.0]], [2.9, [0.2, 0.2]]])
      for i in range(1, 5)],
    P("FX/Charge", "emitting", [[0, False], [0.7, True], [2.4, False]], "step"),
    *swap(2.52, "Body_Baju", "Suit/Exceed"),
    flash(2.52, "FX/Flash_Red", fall=0.55),
    P("FX/Bloom", "opacity", [[0, 0.0], [2.48, 0.0], [2.52, 1.0], [3.1, 0.0]]),
    *shockwave("FX/Ring", 2.52, 6.0, 0.6),
    fade("Suit/Eye", [[0, 0.0], [2.9, 0.0], [3.0, 1.0], [3.5, 0.4]]),
    shown("Hud/Hand_Attack", 2.8), P("Hud/Hand_Attack", "opacity", [[0, 0.0], [2.8, 0.0], [3.2, 1.0]]),
    shake(2.52, 24, 9),
], "held: the lamp turns red, tentacles of light reach out behind the hero, and a red flash leaves "
   "the exceed suit")

change_exceed_ready = anim("Change_Exceed_Ready", 1.2, [
    C("Audio2", [(0, "play", [0])]),
    C(".", [sound(0, "AudioLib/Tessik_Exceed_Ready.mp3"), (0.1, "vibrate", [1.0])]),
    fade("Hints/Belt", [[0, 1.0], [0.2, 0.0]]),
    P("Suit/Sabuk/Lampu_Merah", "opacity", blink(0, 1.0, 0.1, hi=1.0, lo=0.2, end=0.8)),
    fade("Suit/Sabuk/Lampu", [[0, 1.0], [0.4, 0.0]]),
    P("Suit/Sabuk", "rotation", [[0, 0.0], [0.08, 4.0], [0.16, -4.0], [0.24, 3.0], [0.32, -2.0], [0.4, 0.0]]),
    *shockwave("Suit/Sabuk/Ring", 0.05, 3.0, 0.45),
    fade("Back/Aura_Red", [[0, 0.0], [0.4, 0.5], [1.2, 0.3]]),
    fade("Hints/Belt_Press", [[0, 0.0], [0.8, 0.0], [1.2, 1.0]]),
], "the lamp flickers red and the belt shivers; its waiting loop runs on Audio2 until the press")

change_exceed = anim("Change_Exceed", 2.0, [
    C("Audio2", [(0, "stop", [])]),
    C(".", [sound(0, "AudioLib/Tessik_Change_Exceed.mp3"), (1.44, "vibrate", [2.0])]),
    fade("Hints/Belt_Press", [[0, 1.0], [0.2, 0.0]]),
    P("Suit/Sabuk/Lampu_Merah", "opacity", blink(0, 1.44, 0.06, hi=1.0, lo=0.3, end=1.0)),
    *rings_in("Suit/Sabuk/Ring", 0.3, 1.3, big=3.4),
    fade("Back/Aura_Red", [[0, 0.3], [1.44, 1.0], [2.0, 0.0]]),
    P("Back/Aura_Red", "scale", [[0, [3.2, 4.4]], [1.44, [4.6, 6.0]], [2.0, [5.0, 6.4]]]),
    fade("Back/Rays", [[0, 0.0], [0.6, 0.7], [1.44, 1.0], [1.8, 0.0]]),
    P("Back/Rays", "rotation", [[0, 0.0], [2.0, -90.0]]),
    *swap(1.44, "Suit/Normal", "Suit/Exceed"),
    flash(1.44, "FX/Flash_Red"),
    *shockwave("FX/Ring", 1.44, 5.5),
    fade("Suit/Eye", [[0, 0.35], [1.4, 0.0], [1.6, 1.0], [2.0, 0.4]]),
    shake(1.44, 20, 7),
], "the red lamp races, rings close in and a red flash turns the green suit into the exceed suit")

hisatsu_ready = anim("Hisatsu_Ready", 1.5, [
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu_Ready.mp3"), (1.2, "vibrate", [1.0])]),
    fade("Hints/Belt", [[0, 0.0]]),
    P("Suit/Sabuk/Lampu", "opacity", blink(0, 1.5, 0.07, hi=1.0, lo=0.4, end=1.0)),
    fade("Back/Aura", [[0, 0.0], [0.6, 0.7], [1.0, 1.0], [1.5, 0.8]]),
    P("Back/Aura", "scale", [[0, [3.0, 4.0]], [0.6, [4.2, 5.4]], [1.0, [3.8, 5.0]], [1.5, [4.2, 5.4]]]),
    P("FX/Charge", "emitting", [[0, True], [1.4, False]], "step"),
    P("Suit", "position", [[0, FIG], [0.4, [FIG[0], FIG[1] + 24]]]),
    P("Back", "position", [[0, FIG], [0.4, [FIG[0], FIG[1] + 24]]]),
    fade("Suit/Kuku_Kiri", [[0, 0.0], [0.5, 0.0], [0.8, 1.0]]),
    fade("Suit/Kuku_Kanan", [[0, 0.0], [0.5, 0.0], [0.8, 1.0]]),
    fade("Suit/Eye", [[0, 0.35], [1.1, 0.35], [1.2, 1.0], [1.5, 0.7]]),
    hisatsu_hint(1.1),
], "the hero crouches, the aura swells, sparks rise and the claws glint: the finisher waits")

hisatsu_ready_exceed = anim("Hisatsu_Ready_Exceed", 1.8, [
    C("Audio2", [(0, "play", [0])]),
    P(".", "rand_geter", [[0, True]], "step"),
    C(".", [(0.05, "rand_vibrate", []), sound(0, "AudioLib/Tessik_Hisatsu_Ready_Exceed.mp3")]),
    P("Suit/Sabuk/Lampu_Merah", "opacity", blink(0, 1.8, 0.07, hi=1.0, lo=0.4, end=1.0)),
    fade("Back/Aura_Red", [[0, 0.0], [0.7, 0.8], [1.8, 0.9]]),
    P("Back/Aura_Red", "scale", [[0, [3.0, 4.0]], [1.0, [4.6, 5.8]], [1.8, [4.4, 5.6]]]),
    fade("Back/Tentacles", [[0, 0.0], [0.3, 1.0]]),
    *[P("Back/Tentacles/T%d" % i, "scale", [[0, [0, 0]], [r(0.5 + 0.15 * i), [1.15, 1.15]], [1.6, [1.0, 1.0]]])
      for i in range(1, 5)],
    P("Suit", "position", [[0, FIG], [0.5, [FIG[0], FIG[1] + 20]]]),
    P("Back", "position", [[0, FIG], [0.5, [FIG[0], FIG[1] + 20]]]),
    fade("Suit/Eye", [[0, 0.4], [1.2, 0.4], [1.3, 1.0], [1.8, 0.8]]),
    hisatsu_hint(1.3),
], "tentacles of light grow from the hero's back and writhe; the phone starts to buzz at random")

# The normal finisher: a crouch, a leap to the right, the slash across the air at 1.08 s, where the
# impact of the cue lands, and back.
ATTACK = [(0.0, [0, 24], 0), (0.35, [-40, 60], 0), (0.7, [260, -160], 10), (1.0, [420, -40], 20),
          (1.08, [440, -20], 22), (1.6, [420, -20], 18), (2.1, [0, 0], 0)]
hisatsu_attack = anim("Hisatsu_Attack", 2.4, [
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu.mp3"), (1.08, "vibrate", [2.0])]),
    shown("Control/Sabuk", 0, False),
    fade("Hints/Chest", [[0, 1.0], [0.2, 0.0]]),
    P("Suit", "position", [[t, [FIG[0] + p[0], FIG[1] + p[1]]] for (t, p, a) in ATTACK]),
    P("Suit", "rotation", [[t, float(a)] for (t, p, a) in ATTACK]),
    P("Back", "position", [[t, [FIG[0] + p[0], FIG[1] + p[1]]] for (t, p, a) in ATTACK]),
    fade("Back/Aura", [[0, 0.8], [1.0, 1.0], [1.4, 0.3], [2.1, 0.0]]),
    fade("Suit/Kuku_Kiri", [[0, 1.0], [2.0, 1.0], [2.3, 0.0]]),
    fade("Suit/Kuku_Kanan", [[0, 1.0], [2.0, 1.0], [2.3, 0.0]]),
    fade("FX/Slash", [[0, 0.0], [1.075, 0.0], [1.08, 1.0], [1.7, 1.0], [2.1, 0.0]]),
    *[P("FX/Slash/Line_%d" % i, "scale", [[1.02, [0.2, 0.16]], [1.14, [5.5, 0.22]], [1.7, [6.0, 0.12]]])
      for i in range(3)],
    fade("FX/Crack", [[0, 0.0], [1.07, 0.0], [1.1, 1.0], [1.9, 1.0], [2.3, 0.0]]),
    P("FX/Crack", "scale", [[1.08, [0.6, 0.6]], [1.2, [1.6, 1.6]]]),
    flash(1.08, fall=0.35, peak=0.85),
    fade("Suit/Eye", [[0, 0.7], [1.0, 1.0], [2.2, 0.35]]),
    P("Suit/Sabuk/Lampu", "opacity", blink(0, 1.1, 0.05, end=0.6)),
    shake(1.08, 24, 9),
], "the hero leaps and rakes the air: three claw streaks, a flash and cracks where the claws land")

TENTACLE_STRIKE = [(-20.0, 1.0), (-160.0, 1.15), (10.0, 1.3), (-190.0, 1.35)]
hisatsu_attack_exceed = anim("Hisatsu_Attack_Exceed", 3.0, [
    C("Audio2", [(0, "stop", [])]),
    P(".", "rand_geter", [[0, False]], "step"),
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu_Exceed.mp3"), (1.35, "vibrate", [2.0])]),
    fade("Hints/Chest", [[0, 1.0], [0.2, 0.0]]),
    *[P("Back/Tentacles/T%d" % i, "rotation",
        [[0, TENTACLES[i - 1][2]], [0.6, TENTACLES[i - 1][2] + (30 if i % 2 else -30)], [t, aim], [2.2, aim],
         [2.7, TENTACLES[i - 1][2]]])
      for i, (aim, t) in enumerate(TENTACLE_STRIKE, 1)],
    *[P("Back/Tentacles/T%d" % i, "scale", [[0, [1.0, 1.0]], [0.6, [0.8, 0.8]], [t, [2.4, 1.2]], [2.2, [2.2, 1.1]],
                                            [2.8, [0, 0]]])
      for i, (aim, t) in enumerate(TENTACLE_STRIKE, 1)],
    fade("Back/Tentacles", [[0, 1.0], [2.6, 1.0], [2.9, 0.0]]),
    P("Suit", "position", [[0, [FIG[0], FIG[1] + 20]], [0.6, [FIG[0], FIG[1] - 40]], [1.35, [FIG[0], FIG[1] - 30]],
                           [2.6, FIG]]),
    P("Back", "position", [[0, [FIG[0], FIG[1] + 20]], [0.6, [FIG[0], FIG[1] - 40]], [1.35, [FIG[0], FIG[1] - 30]],
                           [2.6, FIG]]),
    fade("Back/Aura_Red", [[0, 0.9], [1.35, 1.0], [2.2, 0.4], [3.0, 0.0]]),
    fade("FX/Slash_Red", [[0, 0.0], [1.345, 0.0], [1.35, 1.0], [2.2, 1.0], [2.6, 0.0]]),
    *[P("FX/Slash_Red/Line_%d" % i, "scale", [[1.3, [0.2, 0.2]], [1.45, [6.5, 0.26]], [2.2, [7.0, 0.14]]])
      for i in range(4)],
    fade("FX/Crack_Red", [[0, 0.0], [1.34, 0.0], [1.37, 1.0], [2.3, 1.0], [2.7, 0.0]]),
    flash(1.35, "FX/Flash_Red", fall=0.5),
    P("FX/Bloom", "opacity", [[0, 0.0], [1.31, 0.0], [1.35, 1.0], [1.9, 0.0]]),
    *shockwave("FX/Ring", 1.35, 7.0, 0.6),
    P("Suit/Sabuk/Lampu_Merah", "opacity", blink(0, 1.4, 0.05, end=1.0)),
    fade("Suit/Eye", [[0, 0.8], [1.35, 1.0], [2.8, 0.4]]),
    shake(1.35, 30, 11),
], "the tentacles draw back, then lash out together: a red flash, four streaks and the air cracks; "
   "the random buzz stops")


def unhenshin(name, length, suit_pic, cue, flash_path, lamp):
    t = round(length * 0.42, 2)
    return anim(name, length, [
        C(".", [sound(0, cue)]),
        P("Suit/Sabuk/" + lamp, "opacity", blink(0, t, 0.2, hi=1.0, lo=0.3, end=0.0)),
        fade("Back/Aura" + ("_Red" if lamp != "Lampu" else ""), [[0, 0.0], [t * 0.6, 0.5], [t, 0.0]]),
        *rings_in("Suit/Sabuk/Ring", 0.2, r(t - 0.05), big=1.0),
        *swap(t, suit_pic, "Body_Baju"),
        flash(t, flash_path, peak=0.8, fall=0.5),
        fade("Suit/Eye", [[0, 0.4], [r(t * 0.5), 0.0]]),
        fade("Suit/Sabuk/Halo", [[0, 0.3], [t, 0.0]]),
        P("Hud/Hand_Attack", "opacity", [[0, 1.0], [t, 0.0]]), shown("Hud/Hand_Attack", t, False),
        *belt_off(r(t + 0.35)),
    ], "the lamp dims in steps, a flash takes the suit away and the belt spins off")


unhenshin_normal = unhenshin("Unhenshin", 2.0, "Suit/Normal", "AudioLib/Tessik_Unhenshin.mp3", "FX/Flash", "Lampu")
unhenshin_exceed = unhenshin("Unhenshin_Exceed", 2.2, "Suit/Exceed", "AudioLib/Tessik_Unhenshin_Exceed.mp3",
                             "FX/Flash_Red", "Lampu_Merah")

reset = anim("RESET", 0.05, [
    P(".", "rand_geter", [[0, False]], "step"),
    fade("Body_Baju", [[0, 1.0]]),
    fade("Suit/Normal", [[0, 0.0]]), fade("Suit/Exceed", [[0, 0.0]]),
    P("Suit", "position", [[0, FIG]]), P("Suit", "rotation", [[0, 0.0]]), P("Back", "position", [[0, FIG]]),
    fade("Suit/Sabuk", [[0, 0.0]]), P("Suit/Sabuk", "scale", [[0, [0, 0]]]), P("Suit/Sabuk", "rotation", [[0, 0.0]]),
    P("Suit/Sabuk", "position", [[0, BELT]]),
    *[fade("Suit/Sabuk/" + n, [[0, 0.0]]) for n in ("Lampu", "Lampu_Merah", "Ring", "Halo")],
    fade("Suit/Eye", [[0, 0.0]]),
    fade("Back/Rays", [[0, 0.0]]), fade("Back/Aura", [[0, 0.0]]), fade("Back/Aura_Red", [[0, 0.0]]),
    fade("Back/Tentacles", [[0, 0.0]]), *[P("Back/Tentacles/T%d" % i, "scale", [[0, [0, 0]]]) for i in range(1, 5)],
    *[P("Back/Tentacles/T%d" % i, "rotation", [[0, TENTACLES[i - 1][2]]]) for i in range(1, 5)],
    *[fade("FX/" + n, [[0, 0.0]]) for n in ("Lash", "Slash", "Slash_Red", "Crack", "Crack_Red", "Ring", "Bloom",
                                             "Flash", "Flash_Red")],
    P("FX/Charge", "emitting", [[0, False]], "step"),
    shown("Control/Sabuk", 0, False),
    *[shown("Weapon/%s/%s" % (w, h), 0, False) for w in ("Weapon_Kiri", "Weapon_Kanan")
      for h in ("Hand_Kuning", "Hand_Merah")],
    shown("Hud/Hand_Attack", 0, False),
    fade("Hints/Belt", [[0, 0.0]]), fade("Hints/Belt_Press", [[0, 0.0]]), fade("Hints/Chest", [[0, 0.0]]),
], "every element the sequences move, back at its start; the whip and claws stay as they are")

CLAW_PATHS = ["Weapon/Weapon_Kiri/Hand_Kuning/Kuku", "Weapon/Weapon_Kanan/Hand_Kuning/Kuku"]
GLINTS = ["Weapon/Weapon_Kiri/Hand_Kuning/Glint", "Weapon/Weapon_Kanan/Hand_Kuning/Glint"]
FIGURE_CLAWS = ["Suit/Kuku_Kiri", "Suit/Kuku_Kanan"]

summon_kuku = anim("Summon_Kuku", 0.8, [
    C(".", [sound(0, "AudioLib/Tessik_Summon_Kuku.wav"), (0.32, "vibrate", [1.0])]),
    *[P(p, "position", [[0, BLADES_IN], [0.3, [BLADES_OUT[0] + 20, BLADES_OUT[1]]], [0.4, BLADES_OUT]])
      for p in CLAW_PATHS],
    *[fade(p, [[0, 0.0], [0.15, 1.0]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 0.0], [0.3, 0.0], [0.36, 1.0], [0.8, 0.0]]) for p in GLINTS],
    *[P(p, "scale", [[0.3, [0.2, 0.2]], [0.45, [1.0, 1.0]], [0.8, [0.5, 0.5]]]) for p in GLINTS],
    *[fade(p, [[0, 0.0], [0.3, 1.0]]) for p in FIGURE_CLAWS],
], "the claws slide out of both gauntlets and glint at their tips")

tarik_kuku = anim("Tarik_Kuku", 0.6, [
    *[P(p, "position", [[0, BLADES_OUT], [0.1, [BLADES_OUT[0] + 15, BLADES_OUT[1]]], [0.45, BLADES_IN]])
      for p in CLAW_PATHS],
    *[fade(p, [[0, 1.0], [0.35, 1.0], [0.5, 0.0]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 1.0], [0.4, 0.0]]) for p in FIGURE_CLAWS],
], "the claws slide back into the gauntlets")

WHIPS = ["Weapon/Weapon_Kanan/Pecut", "Suit/Pecut"]
summon_pecut = anim("Summon_Pecut", 0.8, [
    C(".", [sound(0, "AudioLib/Tessik_Summon_Pecut.mp3"), (0, "vibrate", [1.0])]),
    P(WHIPS[0], "scale", [[0, [0.6, 0.6]], [0.12, [1.15, 1.15]], [0.35, [1.0, 1.0]]]),
    P(WHIPS[0], "rotation", [[0, -10.0], [0.12, 25.0], [0.4, -8.0], [0.7, 0.0]]),
    P(WHIPS[1], "scale", [[0, [0.6, 0.6]], [0.15, [1.0, 1.0]]]),
    P(WHIPS[1], "rotation", [[0, 40.0], [0.12, 95.0], [0.5, 70.0]]),
    fade("FX/Lash", [[0, 1.0], [0.3, 0.0]]),
    P("FX/Lash", "rotation", [[0, -30.0], [0.3, 15.0]]),
    P("FX/Lash", "scale", [[0, [0.4, 1.0]], [0.1, [1.0, 1.0]]]),
], "the whip cracks out of the right hand the moment the button is let go, a streak across the view")

tarik_pecut = anim("Tarik_Pecut", 0.6, [
    C(".", [sound(0, "AudioLib/Tessik_Tarik_Pecut.mp3")]),
    P(WHIPS[0], "scale", [[0, [1.0, 1.0]], [0.15, [1.08, 1.08]], [0.5, [0, 0]]]),
    P(WHIPS[0], "rotation", [[0, 0.0], [0.5, -60.0]]),
    P(WHIPS[1], "scale", [[0, [1.0, 1.0]], [0.45, [0, 0]]]),
], "the whip coils back into the hand")

# Loops on their own player, so the controller's player is free: the hints pulse, the whip sways,
# the tentacles writhe, the hand button breathes. Hidden parts keep looping unseen.
loops = anim("Loops", 2.4, [
    *[P("Hints/%s/Ring" % h, "scale", [[0, [0.8, 0.8]], [1.2, [1.6, 1.6]], [1.21, [0.8, 0.8]], [2.4, [1.6, 1.6]]])
      for h in ("Body", "Belt", "Belt_Press", "Chest")],
    *[fade("Hints/%s/Ring" % h, [[0, 0.9], [1.2, 0.0], [1.21, 0.9], [2.4, 0.0]])
      for h in ("Body", "Belt", "Belt_Press", "Chest")],
    P("Hud/Hand_Attack/Ring", "scale", [[0, [1.2, 1.2]], [1.2, [1.45, 1.45]], [2.4, [1.2, 1.2]]]),
    fade("Hud/Hand_Attack/Ring", [[0, 0.6], [1.2, 0.1], [2.4, 0.6]]),
    P("Weapon/Weapon_Kanan/Pecut/Cord", "rotation", [[0, 0.0], [0.6, 7.0], [1.2, 0.0], [1.8, -7.0], [2.4, 0.0]]),
    P("Suit/Pecut/Cord", "rotation", [[0, 0.0], [0.8, 6.0], [1.6, -6.0], [2.4, 0.0]]),
    *[P("Back/Tentacles/T%d/Arm" % i, "rotation",
        [[0, 0.0], [0.3 * i, 9.0 if i % 2 else -9.0], [r(0.3 * i + 1.2), -9.0 if i % 2 else 9.0], [2.4, 0.0]])
      for i in range(1, 5)],
], loop=True)

screen = {
    "comment": "The Tessik hero screen: the body view at home and a close-up of each hand to the left "
               "(x -4948) and right (x 7408). Generated by tools/screens/tessik_gen.py.",
    "root": {"name": "Tessik", "kind": "Node", "script": "Tessik_Control", "children": [
        {"name": "Stage", "kind": "Node", "children": [
            stage("Body_View", HOME, GREEN), stage("Left_View", LEFT, GREEN, "141a16", "1d2418"),
            stage("Right_View", RIGHT, GREEN, "141a16", "1d2418")]},
        back,
        pic("Body_Baju", "Texture/Normal_Body/Baju_3.jpg", position=FIG, scale=[FIG_SCALE, FIG_SCALE]),
        suit,
        weapon,
        hints,
        fx,
        control,
        {"name": "Camera", "kind": "Camera", "position": [960, 540], "current": True},
        player("AnimationPlayer", [henshin_original, henshin_exceed, change_exceed_ready, change_exceed,
                                   hisatsu_ready, hisatsu_ready_exceed, hisatsu_attack, hisatsu_attack_exceed,
                                   unhenshin_normal, unhenshin_exceed, reset, summon_pecut, tarik_pecut,
                                   summon_kuku, tarik_kuku]),
        player("Loops", [loops], autoplay="Loops"),
        {"name": "Henshin_Timer", "kind": "Timer", "wait_time": 0.8,
         "comment": "the hold on the body that goes straight to exceed, and the hold on the belt"},
        {"name": "Unform_Timer", "kind": "Timer", "wait_time": 1.2},
        {"name": "Weapon_Timer", "kind": "Timer", "wait_time": 0.5},
        {"name": "Rand_Vibrate_Timer", "kind": "Timer", "wait_time": 1.0,
         "comment": "started with a random pause by the controller"},
        {"name": "Audio2", "kind": "SoundPlayer",
         "comment": "the loops: the whip's, the exceed change's and the tentacles'; it starts over at its end"},
        {"name": "Temp_Audio_Box", "kind": "Node"},
        hud,
        debug,
    ]},
    "connections": [
        {"from": "Control/Body", "signal": "button_down", "method": "_on_Body_button_down"},
        {"from": "Control/Body", "signal": "button_up", "method": "_on_Body_button_up"},
        {"from": "Control/Sabuk", "signal": "button_down", "method": "_on_Sabuk_button_down"},
        {"from": "Control/Sabuk", "signal": "button_up", "method": "_on_Sabuk_button_up"},
        {"from": "Hud/Hand_Attack", "signal": "button_down", "method": "_on_Hand_Attack_button_down"},
        {"from": "Hud/Hand_Attack", "signal": "button_up", "method": "_on_Hand_Attack_button_up"},
        {"from": "Henshin_Timer", "signal": "timeout", "method": "_on_Henshin_Timer_timeout"},
        {"from": "Unform_Timer", "signal": "timeout", "method": "_on_Unform_Timer_timeout"},
        {"from": "Weapon_Timer", "signal": "timeout", "method": "_on_Weapon_Timer_timeout"},
        {"from": "Rand_Vibrate_Timer", "signal": "timeout", "method": "_on_Rand_Vibrate_Timer_timeout"},
        {"from": "AnimationPlayer", "signal": "animation_finished",
         "method": "_on_AnimationPlayer_animation_finished"},
        {"from": "Audio2", "signal": "finished", "to": "Audio2", "method": "play", "binds": [0]},
        {"from": "Debug_Output/Show_Debug", "signal": "button_down", "method": "_on_Show_Debug_button_down"},
        *[{"from": "Debug_Output/Control/" + n, "signal": "button_down", "method": "_on_%s_button_down" % n}
          for (n, t, o) in NUDGES],
    ],
}

# ---------------------------------------------------------------- the claw spark
spark = spark_prefab("Tessik_Spark",
    "A claw strike: three streaks raked across the tips with a hot star and flying sparks; it removes "
    "itself. Its holder's turn or mirror turns it too.",
    {"amount": 26, "lifetime": 0.4, "speed": 820, "spread": 70, "direction": -10.0, "gravity": [0, 900],
     "particle_scale": 1.1, "picture": "Texture/Ui/Spark.png", "color": "f6ffb0"},
    "Texture/Ani/Flash.png", "fff8c8", 0.5,
    ([[0, [0.1, 0.1]], [0.06, [0.8, 0.8]], [0.3, [1.0, 1.0]]], [[0, 1.0], [0.3, 0.0]]),
    [pic("Streak_%d" % i, "Texture/Ani/Light.png", position=[0, y], rotation=-25.0, scale=[0, 0.08], color=GLOW)
     for i, y in enumerate((-40, 0, 40))],
    [x for i in range(3) for x in (
        P("Streak_%d" % i, "scale", [[0, [0.2, 0.1]], [r(0.05 + 0.02 * i), [2.6, 0.14]], [0.35, [3.0, 0.05]]]),
        P("Streak_%d" % i, "opacity", [[0, 1.0], [0.35, 0.0]]))])


def screens():
    return {"Tessik": screen, "Tessik_Spark": spark}


if __name__ == "__main__":
    main(screens)
