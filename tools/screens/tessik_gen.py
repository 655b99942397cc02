#!/usr/bin/env python3
"""Writes assets/Scene/Tessik.json and its claw spark, Tessik_Spark.json.

The screen has three camera stations: the body view at home (x 960) and a close-up of each
hand, the left one at x -4948 and the right one at x 7408. The body button spans the screen and
is moved along with the camera at every station (the controller does that, and moves FX with
it), so a swipe works from every view. The hand button sits in a screen layer, so it is under
the thumb in every view.

The look follows docs/art.md: the figure cut out on a studio stage, framed from the helmet to
the knees with the belt large at the waist, its lamps and its toothed ring layers of their own;
poses as pictures swapped by the sequences; the hands and the whip built of parts that move."""
import math

from screenlib import (C, P, anim, blink, button, connection, hint, label, main, pic, player, rect, shake,
                       spark_prefab)

T = "Texture/Tessik/"
HOME, LEFT, RIGHT = 960, -4948, 7408

# Colours of the hero (the art direction's Tessik and Tessik Exceed).
GLOW, GLOW_X = "fff176", "ff5252"
WHITE = "fffbe8"

# ---------------------------------------------------------------- the figure's geometry
# The outfit (900 x 1400) and the suits (1400 tall) stand at the standard figure place,
# (960, 700) at scale 1 (docs/assets.md, "Figures"). One grid unit is 0.96 * 1400 / 107
# pixels, the head's top is at grid 0 and the pelvis at grid 50, 3.5 units below the
# picture's centre, in every pose.
FIG = [960, 700]
UNIT = 0.96 * 1400 / 107
CROUCH_DROP = round(6.4 * UNIT, 1)   # a crouch's soles stand this much higher in its picture
POSES = {"stand": (0, ((-10, -7), (10, 7))), "crouch": (0, ((-35, 50), (35, -50))),
         "leap": (0, ((-130, -100), (130, 100))), "punch": (8, ((-30, 150), (82, 88)))}
BELT_SCALE = 0.56                    # 1000 pixels of belt, 560 units at the waist
LENS_IN_BELT = 17.5 * BELT_SCALE     # the lens sits this far below the belt picture's centre


def grid(u, v):
    """A point of the figure's grid, from the picture's centre, in pixels."""
    return [round(u * UNIT, 1), round((v - 46.5) * UNIT, 1)]


def hand_of(pose, side):
    """The fist of the left (side -1) or right (1) hand, as the figure's skeleton puts it."""
    lean, arms = POSES[pose]
    arm = arms[0 if side < 0 else 1]
    l = math.radians(lean)
    up, across = (math.sin(l), -math.cos(l)), (math.cos(l), math.sin(l))
    d = lambda deg: (math.sin(math.radians(deg)), math.cos(math.radians(deg)))
    u = 27 * up[0] + side * 17.5 * across[0] + 17.3 * d(arm[0])[0] + 17.5 * d(arm[1])[0]
    v = 50 + 27 * up[1] + side * 17.5 * across[1] + 17.3 * d(arm[0])[1] + 17.5 * d(arm[1])[1]
    return grid(u, v)


def on_spine(pose, units):
    """A point `units` up the spine from the pelvis."""
    l = math.radians(POSES[pose][0])
    return grid(units * math.sin(l), 50 - units * math.cos(l))


BUCKLE = on_spine("stand", 2.8)
BELT = [BUCKLE[0], round(BUCKLE[1] - LENS_IN_BELT, 1)]
EYE = on_spine("stand", 41.5)
CHEST = on_spine("stand", 18)
HANDS = (hand_of("stand", -1), hand_of("stand", 1))


def r(v):
    return round(v, 3)


def add(a, b):
    return [round(a[0] + b[0], 1), round(a[1] + b[1], 1)]


def at_fig(p):
    """A point of the figure's frame on the screen."""
    return add(FIG, p)


# ---------------------------------------------------------------- track helpers

def sound(t, path):
    """A one-shot cue through the controller's play_audio, as a call key."""
    return (t, "play_audio", [path, 0])


def fade(path, keys):
    return P(path, "opacity", keys)


def shown(path, t, on=True):
    return P(path, "visible", [[t, on]], "step")


def flash(t, path="FX/Flash", peak=1.0, fall=0.45):
    """A full-screen flash: full in two frames at t, then it falls away."""
    return fade(path, [[0, 0.0], [r(max(0, t - 0.034)), 0.0], [t, peak], [r(t + fall), 0.0]])


def rings_in(path, t0, t1, big=3.2):
    """Two rings closing in on the buckle between t0 and t1."""
    mid = r((t0 + t1) / 2)
    return [P(path, "scale", [[t0, [big, big]], [mid, [0.2, 0.2]], [r(mid + 0.01), [big, big]], [t1, [0.2, 0.2]]]),
            fade(path, [[0, 0.0], [t0, 0.0], [r(t0 + 0.05), 0.9], [mid, 0.3], [r(mid + 0.01), 0.9], [t1, 0.0]])]


def shockwave(path, t, size=5.0, dur=0.5):
    """A wave that runs out from the buckle and fades as it grows."""
    return [P(path, "scale", [[t, [0.3, 0.3]], [r(t + dur), [size, size]]]),
            fade(path, [[0, 0.0], [r(t - 0.01), 0.0], [t, 1.0], [r(t + dur), 0.0]])]


def lamp_race(path, t0, t1, end=1.0):
    return fade(path, blink(t0, t1, 0.08, hi=1.0, lo=0.3, end=end))


def belt_in(t0):
    """The belt spins in and lands on the waist; its teeth ring spins on."""
    s = BELT_SCALE
    return [fade("Suit/Sabuk", [[t0, 0.0], [r(t0 + 0.15), 1.0]]),
            P("Suit/Sabuk", "scale", [[t0, [0, 0]], [r(t0 + 0.35), [s * 1.2, s * 1.2]],
                                      [r(t0 + 0.5), [s * 0.92, s * 0.92]], [r(t0 + 0.6), [s, s]]]),
            P("Suit/Sabuk", "rotation", [[t0, -220.0], [r(t0 + 0.45), 8.0], [r(t0 + 0.6), 0.0]]),
            P("Suit/Sabuk", "position", [[t0, add(BELT, [0, 60])], [r(t0 + 0.45), BELT]])]


def belt_off(t0):
    s = BELT_SCALE
    return [P("Suit/Sabuk", "scale", [[t0, [s, s]], [r(t0 + 0.15), [s * 1.15, s * 1.15]], [r(t0 + 0.5), [0, 0]]]),
            P("Suit/Sabuk", "rotation", [[t0, 0.0], [r(t0 + 0.5), 200.0]]),
            fade("Suit/Sabuk", [[t0, 1.0], [r(t0 + 0.3), 1.0], [r(t0 + 0.5), 0.0]])]


def teeth_turn(t0, t1, turns=1.0):
    """The gear's toothed ring turns while power builds."""
    return P("Suit/Sabuk/Gigi", "rotation", [[0, 0.0], [t0, 0.0], [t1, round(360.0 * turns, 1)]])


def swap(t, hide, show):
    """One picture gone and another there at the flash's peak."""
    return [fade(hide, [[0, 1.0], [r(t - 0.001), 1.0], [t, 0.0]]),
            fade(show, [[0, 0.0], [r(t - 0.001), 0.0], [t, 1.0]])]


def poses(suit, keys, picture=True):
    """The suit's picture through (time, pose) keys, and the figure's place: a crouch sits
    lower so the feet stay on the floor; everything on the figure moves with it."""
    steps, places = [], []
    for (t, pose, off) in keys:
        steps.append([t, T + "Tessik_%s%s.png" % (suit, "" if pose == "stand" else "_" + pose.capitalize())])
        drop = CROUCH_DROP if pose == "crouch" else 0
        places.append([t, [FIG[0] + off[0], round(FIG[1] + off[1] + drop, 1)]])
    fists = []
    for k, side in ((0, -1), (1, 1)):
        path = "Suit/Fist_" + ("Kiri" if side < 0 else "Kanan")
        fists.append(P(path, "position", [[t, hand_of(pose, side)] for (t, pose, off) in keys]))
        # What the fists hold only shows where they hang at the sides.
        fists.append(P(path, "opacity", [[t, 1.0 if pose in ("stand", "crouch") else 0.0]
                                          for (t, pose, off) in keys], "step"))
    return [*([P("Suit/Armor", "picture", steps, "step")] if picture else []),
            P("Suit", "position", places), P("Back", "position", places), *fists]


def stand_on(t, suit):
    return P("Suit/Armor", "picture", [[t, T + "Tessik_%s.png" % suit]], "step")


# ---------------------------------------------------------------- the screen's parts

def stage(name, x, picture):
    """One station's stage, larger than the screen so a shake never shows an edge."""
    return pic(name, picture, position=[x, 540])


def tentacle(i, x, y, rot):
    return {"name": "T%d" % i, "kind": "Node", "position": [x, y], "rotation": rot, "scale": [0, 0], "children": [
        pic("Arm", T + "Tentacle.png", position=[180, 0])]}


# The tentacles leave the back at the shoulders and the hips.
TENTACLES = [(-170, -300, -120.0), (170, -300, -60.0), (-120, -40, -160.0), (120, -40, -20.0)]

back = {"name": "Back", "kind": "Node", "position": FIG,
        "comment": "what glows behind the figure, in the figure's frame",
        "children": [
            pic("Rays", T + "Rays.png", position=CHEST, scale=[2.2, 2.2], opacity=0.0, blend="add"),
            pic("Rays_Red", T + "Rays_Exceed.png", position=CHEST, scale=[2.2, 2.2], opacity=0.0, blend="add"),
            pic("Aura", T + "Aura.png", position=[0, -60], scale=[1.5, 1.5], opacity=0.0, blend="add"),
            pic("Aura_Red", T + "Aura_Exceed.png", position=[0, -60], scale=[1.5, 1.5], opacity=0.0, blend="add"),
            {"name": "Tentacles", "kind": "Node", "opacity": 0.0,
             "children": [tentacle(i, x, y, rot) for i, (x, y, rot) in enumerate(TENTACLES, 1)]},
        ]}

def whip_parts(hilt_scale=1.0):
    """The whip: the hilt, and the chain on a pivot at the hilt's ring (grid u 20, 216
    pixels left of the picture's centre), so it can sway without the hilt."""
    k = round(216 * hilt_scale, 1)
    return [pic("Hilt", T + "Pecut.png", position=[k, 0], scale=[hilt_scale, hilt_scale]),
            {"name": "Cord", "kind": "Node", "children": [
                pic("Chain", T + "Pecut_Rantai.png", position=[k, 0], scale=[hilt_scale, hilt_scale])]}]


# The blades alone, pointing down from a fist of the figure: their roots (grid u 36) at the
# fist. At scale 0.4 the picture's centre is 0.4 * 101 pixels past the roots.
FIST_CLAWS = 0.4


def fist(name, hand, flip, whip):
    """What a fist of the figure holds: the claws (their opacity is whether they are out) and,
    in the right fist, the whip. The fist node itself follows the pose."""
    kids = [pic("Kuku", T + "Kuku.png", position=[0, round(FIST_CLAWS * 101, 1)],
                rotation=90.0, scale=[FIST_CLAWS, FIST_CLAWS * flip], opacity=0.0)]
    if whip:
        kids.append({"name": "Pecut", "kind": "Node", "rotation": 70.0, "scale": [0, 0],
                     "children": whip_parts(0.55)})
    return {"name": name, "kind": "Node", "position": hand, "children": kids}


suit = {"name": "Suit", "kind": "Node", "position": FIG,
        "comment": "the suit over the outfit, the belt with its layers, the eyes and the weapons the "
                   "figure holds in the body view",
        "children": [
            pic("Armor", T + "Tessik_Normal.png", opacity=0.0,
                comment="the suit; its picture is the form and the pose"),
            fist("Fist_Kiri", HANDS[0], -1, False),
            fist("Fist_Kanan", HANDS[1], 1, True),
            {**pic("Sabuk", T + "Sabuk_Tessik.png", position=BELT, scale=[0, 0], opacity=0.0), "children": [
                pic("Gigi", T + "Sabuk_Tessik_Gigi.png", comment="the toothed ring, turning as power builds"),
                pic("Lampu", T + "Lamp_Tessik.png", opacity=0.0, blend="add"),
                pic("Lampu_Merah", T + "Lamp_Tessik_Exceed.png", opacity=0.0, blend="add"),
                pic("Ring", T + "Ring.png", position=[0, 17.5], scale=[0.3, 0.3], opacity=0.0),
                pic("Ring_Red", T + "Ring_Exceed.png", position=[0, 17.5], scale=[0.3, 0.3], opacity=0.0,
                    comment="the exceed power's rings"),
            ]},
            pic("Eye", "Texture/Ani/Light.png", position=EYE, scale=[1.4, 0.5], opacity=0.0, color=GLOW, blend="add"),
            {"name": "Strike", "kind": "Node", "opacity": 0.0, "script": "Effect_Cue",
             "fields": {"holder": "../../Weapon/Weapon_Kiri/Spark", "animation": "Strike"},
             "comment": "in the body view a strike rakes the air beside both hands",
             "children": [
                 *[pic("Rake_%d" % i, T + "Streak.png", position=add(HANDS[0 if side < 0 else 1],
                                                                    [side * 160, 120 + 50 * (i % 3) - 50]),
                       rotation=side * 70.0 + (180.0 if side < 0 else 0.0), scale=[0.2, 0.4], blend="add")
                   for i, side in enumerate((-1, -1, -1, 1, 1, 1))],
                 player("AnimationPlayer", [anim("Strike", 0.35, [
                     fade(".", [[0, 1.0], [0.25, 1.0], [0.35, 0.0]]),
                     *[P("Rake_%d" % i, "scale", [[0, [0.2, 0.4]], [0.06, [0.9, 0.5]], [0.35, [1.0, 0.2]]])
                       for i in range(6)]])]),
             ]},
        ]}


def strike_cue(d, at, reach=(46, -10)):
    """A part that jolts forward at each claw strike: the Effect_Cue behaviour plays its
    "Strike" when a spark lands on the hand's spark holder."""
    lunge = add(at, reach)
    d = {**d, "script": "Effect_Cue", "fields": {"holder": "../Spark", "animation": "Strike"}}
    d["children"] = d.get("children", []) + [player("AnimationPlayer", [anim("Strike", 0.24, [
        P(".", "position", [[0, at], [0.05, lunge], [0.24, at]]),
        P(".", "rotation", [[0, 0.0], [0.05, -6.0], [0.24, 0.0]])])])]
    return d


# The hand close-ups. The claw is drawn on a 100 x 40 grid, 7.2 pixels a unit, from the
# picture's centre: the gauntlet at u 4..40, the blades from u 36 to their tips at u 98.
HAND_SCALE = 2.1
BLADES_IN = [-300, 0]
TIPS = [round((92 - 50) * 7.2, 1), -10]
WHIP_GRIP = [round((22 - 50) * 7.2, 1), 40]


def hand(name, x, flip, whip):
    """One hand close-up: the yellow gauntlet whose claws slide out, the red claw of the exceed
    form, where the strike's sparks land and, on the right hand, the whip."""
    kids = [
        strike_cue({**pic("Hand_Kuning", T + "Hand_Kuning.png", visible=False), "children": [
            pic("Kuku", T + "Kuku.png", position=BLADES_IN, opacity=0.0),
            pic("Glint", "Texture/Ani/Flash.png", position=[330, -40], scale=[0.6, 0.6], opacity=0.0, color=WHITE, blend="add"),
        ]}, [0, 0]),
        strike_cue(pic("Hand_Merah", T + "Hand_Merah.png", visible=False), [0, 0]),
        {"name": "Spark", "kind": "Node", "position": TIPS},
    ]
    if whip:
        kids.insert(0, {"name": "Pecut", "kind": "Node", "position": WHIP_GRIP, "rotation": -40.0,
                        "scale": [0, 0], "children": whip_parts()})
    return {"name": name, "kind": "Node", "position": [x, 560], "scale": [HAND_SCALE * flip, HAND_SCALE],
            "children": kids}


weapon = {"name": "Weapon", "kind": "Node", "children": [
    hand("Weapon_Kiri", LEFT + 40, 1, False),
    hand("Weapon_Kanan", RIGHT - 40, -1, True),
]}

# Effects in screen terms around (960, 540): the controller keeps FX under the camera at every
# station, so they show in whichever view is up.
SLASH_AT = [1640, 470]            # where the normal finisher's claws land: on the foe
fx = {"name": "FX", "kind": "Node", "children": [
    {"name": "Charge", "kind": "ParticleEmitter", "position": [960, 1040], "emitting": False, "amount": 30,
     "lifetime": 0.9, "speed": 560, "spread": 35, "direction": -90.0, "gravity": [0, -250],
     "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "f2ff9a"},
    {"name": "Charge_Red", "kind": "ParticleEmitter", "position": [960, 1040], "emitting": False, "amount": 30,
     "lifetime": 0.9, "speed": 560, "spread": 35, "direction": -90.0, "gravity": [0, -250],
     "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff3a30",
     "comment": "the exceed power's sparks rising from the floor"},
    pic("Lash", T + "Streak.png", position=[960, 520], scale=[3.4, 1.4], opacity=0.0,
        comment="the whip's crack across the view", blend="add"),
    {"name": "Slash", "kind": "Node", "position": SLASH_AT, "rotation": -28.0, "opacity": 0.0,
     "comment": "three claw streaks where the finisher lands", "children": [
         pic("Line_%d" % i, T + "Streak.png", position=[0, y], scale=[0.3, 0.8], blend="add") for i, y in enumerate((-110, 0, 110))]},
    {"name": "Slash_Red", "kind": "Node", "position": [1000, 500], "rotation": 24.0, "opacity": 0.0,
     "comment": "four tentacle streaks across the view", "children": [
         pic("Line_%d" % i, T + "Streak_Exceed.png", position=[0, y], scale=[0.3, 0.9], blend="add")
         for i, y in enumerate((-170, -60, 60, 170))]},
    pic("Crack", "Texture/Ani/Crack2.png", position=add(SLASH_AT, [40, 0]), scale=[1.6, 1.6], opacity=0.0),
    pic("Crack_Red", "Texture/Ani/Crack4.png", position=[1100, 500], scale=[2.0, 2.0], opacity=0.0, color="ffb0b0"),
    pic("Ring", T + "Ring.png", position=at_fig(BUCKLE), scale=[0.3, 0.3], opacity=0.0),
    pic("Shock", T + "Shock.png", position=at_fig(BUCKLE), scale=[0.3, 0.3], opacity=0.0),
    pic("Shock_Red", T + "Shock_Exceed.png", position=at_fig(BUCKLE), scale=[0.3, 0.3], opacity=0.0),
    pic("Glare", T + "Glare.png", position=[960, 540], scale=[2.2, 2.2], opacity=0.0),
    pic("Flash", "Texture/Ui/White.png", position=[960, 540], scale=[32, 18], opacity=0.0, color="fbffd8"),
    pic("Flash_Red", "Texture/Ui/White.png", position=[960, 540], scale=[32, 18], opacity=0.0, color="ff6a5a"),
]}


def tag(text, dx=150):
    """A short word on a plate beside a hint; it fades with the hint."""
    return [rect("Plate", [dx, -28], [240, 56], "0e1210c0"),
            label("Tag", text, [dx, -24], [240, 50], 32, color="f6ffd0")]


def hold_ring(name, position, when, timer, scale=1.6):
    """A ring that fills while a press is held toward what its timer decides."""
    return {**hint(name, "Texture/Ui/Hint_Hold.png", position, when, scale=[scale, scale],
                   fields={"timer": timer, "idle": False, "pulse": 0}),
            "children": [pic("Fill", "Texture/Ui/Hint_Fill.png")]}


# Hints on the figure, in the body view; those for the belt ride on its button, so they go
# with it, and the hand button carries its own.
hints = {"name": "Hints", "kind": "Node", "comment": "gentle marks of what can be done next; pictures only",
         "children": [
             {**hint("Hint_Tap", "Texture/Ui/Hint_Tap.png", at_fig(BUCKLE), "!henshin_form"),
              "comment": "untransformed: tap for the normal form, hold for the exceed form",
              "children": tag("TAP \u00b7 HOLD", 110)},
             hold_ring("Hint_Hold", at_fig(BUCKLE), "!henshin_form", "Henshin_Timer", 1.8),
             {**hint("Hint_Finisher", "Texture/Ui/Hint_Tap.png", at_fig(CHEST), "hisatsu_ready",
                     fields={"once": False}),
              "comment": "the finisher is ready: press again", "children": tag("PRESS", 110)},
             hold_ring("Hint_Unform", at_fig(CHEST), "henshin_form !hisatsu_ready", "Unform_Timer"),
             {**hint("Hint_Swipe_L", "Texture/Ui/Hint_Chevron.png", [180, 540],
                     "henshin_form !hisatsu_ready !pecut", rotation=180.0, fields={"done": "!camera_pos"}),
              "comment": "swipe for the hand views; used once the left hand has been seen"},
             hint("Hint_Swipe_R", "Texture/Ui/Hint_Chevron.png", [1740, 540],
                  "henshin_form !hisatsu_ready !pecut", fields={"done": "!camera_pos"}),
         ]}

belt_hints = [
    {**hint("Hint_Belt", "Texture/Ui/Hint_Tap.png", [0, 0], "!exceed_ready !hisatsu_ready",
            fields={"done": "exceed_ready"}),
     "comment": "the normal form: hold the belt for the exceed change", "children": tag("HOLD", 300)},
    hold_ring("Hint_Belt_Hold", [0, 0], "henshin_form", "Henshin_Timer", 1.8),
    {**hint("Hint_Belt_Press", "Texture/Ui/Hint_Tap.png", [0, 0], "exceed_ready", fields={"once": False}),
     "comment": "the change is ready: press the belt", "children": tag("PRESS", 300)},
]

control = {"name": "Control", "kind": "Node", "children": [
    button("Body", [-606, 0], [3132, 1080], centered=False,
           comment="spans the screen; the controller moves it with the camera to every station"),
    {**button("Sabuk", at_fig(BUCKLE), [560, 240], visible=False,
              comment="the belt: hold for the exceed change, then press"), "children": belt_hints},
]}

hud = {"name": "Hud", "kind": "Layer", "layer": 5, "children": [
    {**button("Hand_Attack", [1690, 870], [300, 300], picture="Texture/Ui/Button_Round.png", visible=False),
     "comment": "the hand button: whip and claws; under the thumb in every view",
     "children": [
         pic("Icon", T + "Kuku.png", position=[-40, 30], rotation=-35.0, scale=[0.45, 0.45]),
         {**hint("Hint", "Texture/Ui/Hint_Tap.png", [0, 0], "henshin_form !pecut !kuku", scale=[1.5, 1.5],
                 fields={"idle": False}),
          "comment": "tap for the whip, hold for the claws; used at the first"},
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

henshin_original = anim("Henshin_Original", 3.0, [
    C(".", [sound(0, "AudioLib/Tessik_Henshin.mp3"), (2.16, "vibrate", [1.0])]),
    stand_on(0, "Normal"),
    *belt_in(0.0),
    teeth_turn(0.6, 2.16, 2.0),
    *rings_in("Suit/Sabuk/Ring", 0.9, 2.0),
    lamp_race("Suit/Sabuk/Lampu", 0.55, 2.16),
    P("Suit/Sabuk/Lampu", "scale", [[2.0, [1, 1]], [2.16, [1.6, 1.6]], [2.6, [1, 1]]]),
    fade("Back/Rays", [[0, 0.0], [0.8, 0.0], [1.6, 0.7], [2.16, 1.0], [2.5, 0.0]]),
    P("Back/Rays", "rotation", [[0, 0.0], [3.0, 110.0]]),
    fade("Back/Aura", [[0, 0.0], [1.0, 0.5], [2.16, 1.0], [2.7, 0.0]]),
    P("Back/Aura", "scale", [[0, [1.2, 1.2]], [2.16, [1.7, 1.7]], [2.7, [2.0, 2.0]]]),
    P("FX/Charge", "emitting", [[0, False], [0.7, True], [2.1, False]], "step"),
    *swap(2.16, "Body_Baju", "Suit/Armor"),
    flash(2.16), fade("FX/Glare", [[0, 0.0], [2.12, 0.0], [2.16, 0.9], [2.7, 0.0]]),
    *shockwave("FX/Shock", 2.16),
    fade("Suit/Eye", [[0, 0.0], [2.45, 0.0], [2.55, 1.0], [3.0, 0.35]]),
    P("Suit/Eye", "scale", [[2.45, [0.4, 0.2]], [2.6, [1.8, 0.6]], [3.0, [1.4, 0.5]]]),
    shown("Hud/Hand_Attack", 2.4), P("Hud/Hand_Attack", "opacity", [[0, 0.0], [2.4, 0.0], [2.8, 1.0]]),
    shake(2.16, 18, 7),
], "the belt spins onto the waist, its lamp races and its teeth turn, rings close in, rays turn "
   "behind the hero, and at the boom a flash leaves the green suit standing where the body was")

henshin_exceed = anim("Henshin_Exceed", 3.5, [
    C(".", [sound(0, "AudioLib/Tessik_Henshin_Exceed.mp3"), (2.52, "vibrate", [2.0])]),
    stand_on(0, "Exceed"),
    *belt_in(0.0),
    teeth_turn(0.6, 2.52, -3.0),
    *rings_in("Suit/Sabuk/Ring_Red", 1.0, 2.4, big=3.8),
    lamp_race("Suit/Sabuk/Lampu", 0.55, 1.4, end=0.0),
    fade("Suit/Sabuk/Lampu_Merah", blink(1.4, 2.52, 0.06, hi=1.0, lo=0.4, end=1.0)),
    P("Suit/Sabuk/Lampu_Merah", "scale", [[2.3, [1, 1]], [2.52, [1.7, 1.7]], [3.0, [1, 1]]]),
    fade("Back/Rays_Red", [[0, 0.0], [0.8, 0.0], [1.8, 0.9], [2.52, 1.0], [2.9, 0.0]]),
    P("Back/Rays_Red", "rotation", [[0, 0.0], [3.5, -160.0]]),
    fade("Back/Aura_Red", [[0, 0.0], [1.2, 0.6], [2.52, 1.0], [3.2, 0.0]]),
    P("Back/Aura_Red", "scale", [[0, [1.2, 1.2]], [2.52, [1.8, 1.8]], [3.2, [2.1, 2.1]]]),
    fade("Back/Tentacles", [[0, 0.0], [1.3, 0.0], [1.6, 1.0], [2.52, 1.0], [2.9, 0.0]]),
    *[P("Back/Tentacles/T%d" % i, "scale", [[1.3, [0, 0]], [2.0, [0.8, 0.8]], [2.52, [1.0, 1.0]], [2.9, [0.2, 0.2]]])
      for i in range(1, 5)],
    P("FX/Charge_Red", "emitting", [[0, False], [0.7, True], [2.4, False]], "step"),
    *swap(2.52, "Body_Baju", "Suit/Armor"),
    flash(2.52, "FX/Flash_Red", fall=0.55),
    fade("FX/Glare", [[0, 0.0], [2.48, 0.0], [2.52, 1.0], [3.1, 0.0]]),
    *shockwave("FX/Shock_Red", 2.52, 6.0, 0.6),
    fade("Suit/Eye", [[0, 0.0], [2.9, 0.0], [3.0, 1.0], [3.5, 0.4]]),
    shown("Hud/Hand_Attack", 2.8), P("Hud/Hand_Attack", "opacity", [[0, 0.0], [2.8, 0.0], [3.2, 1.0]]),
    shake(2.52, 24, 9),
], "held: the lamp turns red, the teeth spin back, tentacles of light reach out behind the hero, "
   "and a red flash leaves the exceed suit")

change_exceed_ready = anim("Change_Exceed_Ready", 1.2, [
    C("Audio2", [(0, "play", [0])]),
    C(".", [sound(0, "AudioLib/Tessik_Exceed_Ready.mp3"), (0.05, "vibrate", [1.0])]),
    fade("Suit/Sabuk/Lampu_Merah", blink(0, 1.0, 0.1, hi=1.0, lo=0.2, end=0.8)),
    fade("Suit/Sabuk/Lampu", [[0, 1.0], [0.4, 0.0]]),
    P("Suit/Sabuk", "rotation", [[0, 0.0], [0.08, 4.0], [0.16, -4.0], [0.24, 3.0], [0.32, -2.0], [0.4, 0.0]]),
    teeth_turn(0, 1.2, -0.25),
    *shockwave("Suit/Sabuk/Ring_Red", 0.05, 3.0, 0.45),
    fade("Back/Aura_Red", [[0, 0.0], [0.4, 0.5], [1.2, 0.3]]),
], "the lamp flickers red and the belt shivers; its waiting loop runs on Audio2 until the press")

change_exceed = anim("Change_Exceed", 2.0, [
    C("Audio2", [(0, "stop", [])]),
    C(".", [sound(0, "AudioLib/Tessik_Change_Exceed.mp3"), (1.44, "vibrate", [2.0])]),
    fade("Suit/Sabuk/Lampu_Merah", blink(0, 1.44, 0.06, hi=1.0, lo=0.3, end=1.0)),
    teeth_turn(0.1, 1.44, -2.0),
    *rings_in("Suit/Sabuk/Ring_Red", 0.3, 1.3, big=3.4),
    P("FX/Charge_Red", "emitting", [[0, False], [0.3, True], [1.3, False]], "step"),
    fade("Back/Aura_Red", [[0, 0.3], [1.44, 1.0], [2.0, 0.0]]),
    P("Back/Aura_Red", "scale", [[0, [1.5, 1.5]], [1.44, [1.9, 1.9]], [2.0, [2.1, 2.1]]]),
    fade("Back/Rays_Red", [[0, 0.0], [0.6, 0.7], [1.44, 1.0], [1.8, 0.0]]),
    P("Back/Rays_Red", "rotation", [[0, 0.0], [2.0, -90.0]]),
    *poses("Normal", [(0, "stand", [0, 0])], picture=False),
    P("Suit/Armor", "picture", [[0, T + "Tessik_Normal.png"], [1.44, T + "Tessik_Exceed.png"]], "step"),
    flash(1.44, "FX/Flash_Red"),
    *shockwave("FX/Shock_Red", 1.44, 5.5),
    fade("Suit/Eye", [[0, 0.35], [1.4, 0.0], [1.6, 1.0], [2.0, 0.4]]),
    shake(1.44, 20, 7),
], "the red lamp races, the teeth spin, rings close in and a red flash turns the green suit into "
   "the exceed suit")

hisatsu_ready = anim("Hisatsu_Ready", 1.5, [
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu_Ready.mp3"), (1.2, "vibrate", [1.0])]),
    *poses("Normal", [(0, "stand", [0, 0]), (0.25, "crouch", [0, 0])]),
    lamp_race("Suit/Sabuk/Lampu", 0, 1.5),
    fade("Back/Aura", [[0, 0.0], [0.6, 0.7], [1.0, 1.0], [1.5, 0.8]]),
    P("Back/Aura", "scale", [[0, [1.2, 1.2]], [0.6, [1.6, 1.6]], [1.0, [1.5, 1.5]], [1.5, [1.6, 1.6]]]),
    P("FX/Charge", "emitting", [[0, True], [1.4, False]], "step"),
    fade("Suit/Eye", [[0, 0.35], [1.1, 0.35], [1.2, 1.0], [1.5, 0.7]]),
], "the hero crouches, the aura swells and sparks rise from the floor: the finisher waits")

hisatsu_ready_exceed = anim("Hisatsu_Ready_Exceed", 1.8, [
    C("Audio2", [(0, "play", [0])]),
    P(".", "rand_geter", [[0, True]], "step"),
    C(".", [(0.05, "rand_vibrate", []), sound(0, "AudioLib/Tessik_Hisatsu_Ready_Exceed.mp3")]),
    *poses("Exceed", [(0, "stand", [0, 0]), (0.3, "crouch", [0, 0])]),
    fade("Suit/Sabuk/Lampu_Merah", blink(0, 1.8, 0.07, hi=1.0, lo=0.4, end=1.0)),
    fade("Back/Aura_Red", [[0, 0.0], [0.7, 0.8], [1.8, 0.9]]),
    P("FX/Charge_Red", "emitting", [[0, True], [1.6, False]], "step"),
    P("Back/Aura_Red", "scale", [[0, [1.2, 1.2]], [1.0, [1.8, 1.8]], [1.8, [1.7, 1.7]]]),
    fade("Back/Tentacles", [[0, 0.0], [0.3, 1.0]]),
    *[P("Back/Tentacles/T%d" % i, "scale", [[0, [0, 0]], [r(0.5 + 0.15 * i), [1.15, 1.15]], [1.6, [1.0, 1.0]]])
      for i in range(1, 5)],
    fade("Suit/Eye", [[0, 0.4], [1.2, 0.4], [1.3, 1.0], [1.8, 0.8]]),
], "the hero crouches as tentacles of light grow from its back and writhe; the phone starts to buzz "
   "at random")

# The normal finisher: a crouch, a leap, the claw strike at 1.08 s where the impact of the cue
# lands, and back. (time, pose, offset of the figure)
ATTACK = [(0.0, "crouch", [0, 0]), (0.3, "leap", [-60, -60]), (0.6, "leap", [-40, -180]),
          (0.9, "punch", [-80, -40]), (1.08, "punch", [-60, -20]), (1.7, "punch", [-60, -20]),
          (2.1, "stand", [0, 0])]
hisatsu_attack = anim("Hisatsu_Attack", 2.4, [
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu.mp3"), (1.08, "vibrate", [2.0])]),
    shown("Control/Sabuk", 0, False),
    *poses("Normal", ATTACK),
    fade("Back/Aura", [[0, 0.8], [1.0, 1.0], [1.4, 0.3], [2.1, 0.0]]),
    fade("Suit/Eye", [[0, 0.0]]),
    fade("FX/Slash", [[0, 0.0], [1.075, 0.0], [1.08, 1.0], [1.7, 1.0], [2.1, 0.0]]),
    *[P("FX/Slash/Line_%d" % i, "scale", [[1.075, [0.3, 0.8]], [1.14, [2.2, 1.0]], [1.7, [2.4, 0.6]]])
      for i in range(3)],
    fade("FX/Crack", [[0, 0.0], [1.075, 0.0], [1.1, 1.0], [1.9, 1.0], [2.3, 0.0]]),
    P("FX/Crack", "scale", [[1.08, [0.6, 0.6]], [1.2, [1.6, 1.6]]]),
    flash(1.08, fall=0.3, peak=0.7),
    lamp_race("Suit/Sabuk/Lampu", 0, 1.1, end=1.0),
    shake(1.08, 24, 9),
], "the hero leaps and lunges: three claw streaks, a flash and cracks where the claws land")

TENTACLE_STRIKE = [(-20.0, 1.0), (-160.0, 1.15), (10.0, 1.3), (-190.0, 1.35)]
hisatsu_attack_exceed = anim("Hisatsu_Attack_Exceed", 3.0, [
    C("Audio2", [(0, "stop", [])]),
    P(".", "rand_geter", [[0, False]], "step"),
    C(".", [sound(0, "AudioLib/Tessik_Hisatsu_Exceed.mp3"), (1.35, "vibrate", [2.0])]),
    *poses("Exceed", [(0, "crouch", [0, 0]), (0.6, "crouch", [0, 10]), (1.3, "leap", [0, -70]),
                      (2.2, "leap", [0, -70]), (2.6, "stand", [0, 0])]),
    *[P("Back/Tentacles/T%d" % i, "rotation",
        [[0, TENTACLES[i - 1][2]], [0.6, TENTACLES[i - 1][2] + (30 if i % 2 else -30)], [t, aim], [2.2, aim],
         [2.7, TENTACLES[i - 1][2]]])
      for i, (aim, t) in enumerate(TENTACLE_STRIKE, 1)],
    *[P("Back/Tentacles/T%d" % i, "scale", [[0, [1.0, 1.0]], [0.6, [0.8, 0.8]], [t, [2.2, 1.2]], [2.2, [2.0, 1.1]],
                                            [2.8, [0, 0]]])
      for i, (aim, t) in enumerate(TENTACLE_STRIKE, 1)],
    fade("Back/Tentacles", [[0, 1.0], [2.6, 1.0], [2.9, 0.0]]),
    fade("Back/Aura_Red", [[0, 0.9], [1.35, 1.0], [2.2, 0.4], [3.0, 0.0]]),
    fade("FX/Slash_Red", [[0, 0.0], [1.345, 0.0], [1.35, 1.0], [2.2, 1.0], [2.6, 0.0]]),
    *[P("FX/Slash_Red/Line_%d" % i, "scale", [[1.345, [0.3, 0.9]], [1.45, [2.8, 1.1]], [2.2, [3.0, 0.6]]])
      for i in range(4)],
    fade("FX/Crack_Red", [[0, 0.0], [1.345, 0.0], [1.37, 1.0], [2.3, 1.0], [2.7, 0.0]]),
    flash(1.35, "FX/Flash_Red", fall=0.5, peak=0.8),
    fade("FX/Glare", [[0, 0.0], [1.31, 0.0], [1.35, 1.0], [1.9, 0.0]]),
    *shockwave("FX/Shock_Red", 1.35, 7.0, 0.6),
    fade("Suit/Sabuk/Lampu_Merah", blink(0, 1.4, 0.05, end=1.0)),
    fade("Suit/Eye", [[0, 0.0], [2.6, 0.0], [2.8, 0.4]]),
    shake(1.35, 30, 11),
], "the tentacles draw back, then lash out together as the hero rises: a red flash, four streaks "
   "and the air cracks; the random buzz stops")


def unhenshin(name, length, cue, flash_path, lamp, aura, ring):
    t = round(length * 0.42, 2)
    return anim(name, length, [
        C(".", [sound(0, cue)]),
        fade("Suit/Sabuk/" + lamp, blink(0, t, 0.2, hi=1.0, lo=0.3, end=0.0)),
        fade("Back/" + aura, [[0, 0.0], [r(t * 0.6), 0.5], [t, 0.0]]),
        *rings_in("Suit/Sabuk/" + ring, 0.2, r(t - 0.05), big=1.0),
        *swap(t, "Suit/Armor", "Body_Baju"),
        flash(t, flash_path, peak=0.8, fall=0.5),
        fade("Suit/Eye", [[0, 0.4], [r(t * 0.5), 0.0]]),
        P("Hud/Hand_Attack", "opacity", [[0, 1.0], [t, 0.0]]), shown("Hud/Hand_Attack", t, False),
        *belt_off(r(t + 0.35)),
    ], "the lamp dims in steps, a flash takes the suit away and the belt spins off")


unhenshin_normal = unhenshin("Unhenshin", 2.0, "AudioLib/Tessik_Unhenshin.mp3", "FX/Flash", "Lampu", "Aura", "Ring")
unhenshin_exceed = unhenshin("Unhenshin_Exceed", 2.2, "AudioLib/Tessik_Unhenshin_Exceed.mp3", "FX/Flash_Red",
                             "Lampu_Merah", "Aura_Red", "Ring_Red")

reset = anim("RESET", 0.05, [
    P(".", "rand_geter", [[0, False]], "step"),
    fade("Body_Baju", [[0, 1.0]]),
    fade("Suit/Armor", [[0, 0.0]]),
    *poses("Normal", [(0, "stand", [0, 0])]),
    fade("Suit/Sabuk", [[0, 0.0]]), P("Suit/Sabuk", "scale", [[0, [0, 0]]]), P("Suit/Sabuk", "rotation", [[0, 0.0]]),
    P("Suit/Sabuk", "position", [[0, BELT]]), P("Suit/Sabuk/Gigi", "rotation", [[0, 0.0]]),
    *[fade("Suit/Sabuk/" + n, [[0, 0.0]]) for n in ("Lampu", "Lampu_Merah", "Ring", "Ring_Red")],
    fade("Suit/Eye", [[0, 0.0]]),
    *[fade("Back/" + n, [[0, 0.0]]) for n in ("Rays", "Rays_Red", "Aura", "Aura_Red")],
    fade("Back/Tentacles", [[0, 0.0]]), *[P("Back/Tentacles/T%d" % i, "scale", [[0, [0, 0]]]) for i in range(1, 5)],
    *[P("Back/Tentacles/T%d" % i, "rotation", [[0, TENTACLES[i - 1][2]]]) for i in range(1, 5)],
    *[fade("FX/" + n, [[0, 0.0]]) for n in ("Lash", "Slash", "Slash_Red", "Crack", "Crack_Red", "Ring", "Shock",
                                             "Shock_Red", "Glare", "Flash", "Flash_Red")],
    P("FX/Charge", "emitting", [[0, False]], "step"),
    P("FX/Charge_Red", "emitting", [[0, False]], "step"),
    shown("Control/Sabuk", 0, False),
    *[shown("Weapon/%s/%s" % (w, h), 0, False) for w in ("Weapon_Kiri", "Weapon_Kanan")
      for h in ("Hand_Kuning", "Hand_Merah")],
    shown("Hud/Hand_Attack", 0, False),
], "every element the sequences move, back at its start; the whip and claws stay as they are")

CLAW_PATHS = ["Weapon/Weapon_Kiri/Hand_Kuning/Kuku", "Weapon/Weapon_Kanan/Hand_Kuning/Kuku"]
GLINTS = ["Weapon/Weapon_Kiri/Hand_Kuning/Glint", "Weapon/Weapon_Kanan/Hand_Kuning/Glint"]
FIGURE_CLAWS = ["Suit/Fist_Kiri/Kuku", "Suit/Fist_Kanan/Kuku"]

summon_kuku = anim("Summon_Kuku", 0.8, [
    C(".", [sound(0, "AudioLib/Tessik_Summon_Kuku.wav"), (0.34, "vibrate", [1.0])]),
    *[P(p, "position", [[0, BLADES_IN], [0.3, [20, 0]], [0.4, [0, 0]]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 0.0], [0.15, 1.0]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 0.0], [0.32, 0.0], [0.36, 1.0], [0.8, 0.0]]) for p in GLINTS],
    *[P(p, "scale", [[0.32, [0.2, 0.2]], [0.45, [1.0, 1.0]], [0.8, [0.5, 0.5]]]) for p in GLINTS],
    *[fade(p, [[0, 0.0], [0.3, 1.0]]) for p in FIGURE_CLAWS],
], "the claws slide out of both gauntlets and glint at their tips as they lock")

tarik_kuku = anim("Tarik_Kuku", 0.6, [
    *[P(p, "position", [[0, [0, 0]], [0.1, [15, 0]], [0.45, BLADES_IN]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 1.0], [0.35, 1.0], [0.5, 0.0]]) for p in CLAW_PATHS],
    *[fade(p, [[0, 1.0], [0.4, 0.0]]) for p in FIGURE_CLAWS],
], "the claws slide back into the gauntlets")

WHIPS = ["Weapon/Weapon_Kanan/Pecut", "Suit/Fist_Kanan/Pecut"]
summon_pecut = anim("Summon_Pecut", 0.8, [
    C(".", [sound(0, "AudioLib/Tessik_Summon_Pecut.mp3"), (0, "vibrate", [1.0])]),
    P(WHIPS[0], "scale", [[0, [0.6, 0.6]], [0.12, [1.15, 1.15]], [0.35, [1.0, 1.0]]]),
    P(WHIPS[0], "rotation", [[0, -10.0], [0.12, 25.0], [0.4, -8.0], [0.7, 0.0]]),
    P(WHIPS[1], "scale", [[0, [0.6, 0.6]], [0.15, [1.0, 1.0]]]),
    P(WHIPS[1], "rotation", [[0, 40.0], [0.12, 95.0], [0.5, 70.0]]),
    fade("FX/Lash", [[0, 1.0], [0.3, 0.0]]),
    P("FX/Lash", "rotation", [[0, -30.0], [0.3, 15.0]]),
    P("FX/Lash", "scale", [[0, [1.4, 1.4]], [0.1, [3.4, 1.4]]]),
], "the whip cracks out of the right hand the moment the button is let go, a streak across the view")

tarik_pecut = anim("Tarik_Pecut", 0.6, [
    C(".", [sound(0, "AudioLib/Tessik_Tarik_Pecut.mp3")]),
    P(WHIPS[0], "scale", [[0, [1.0, 1.0]], [0.15, [1.08, 1.08]], [0.5, [0, 0]]]),
    P(WHIPS[0], "rotation", [[0, 0.0], [0.5, -60.0]]),
    P(WHIPS[1], "scale", [[0, [1.0, 1.0]], [0.45, [0, 0]]]),
], "the whip coils back into the hand")

# Loops on their own player, so the controller's player is free: the whip's chain sways and
# the tentacles writhe. Hidden parts keep looping unseen.
loops = anim("Loops", 2.4, [
    P("Weapon/Weapon_Kanan/Pecut/Cord", "rotation", [[0, 0.0], [0.6, 7.0], [1.2, 0.0], [1.8, -7.0], [2.4, 0.0]]),
    P("Suit/Fist_Kanan/Pecut/Cord", "rotation", [[0, 0.0], [0.8, 6.0], [1.6, -6.0], [2.4, 0.0]]),
    *[P("Back/Tentacles/T%d/Arm" % i, "rotation",
        [[0, 0.0], [0.3 * i, 9.0 if i % 2 else -9.0], [r(0.3 * i + 1.2), -9.0 if i % 2 else 9.0], [2.4, 0.0]])
      for i in range(1, 5)],
], loop=True)

screen = {
    "comment": "The Tessik hero screen: the body view at home and a close-up of each hand to the left "
               "(x -4948) and right (x 7408). Generated by tools/screens/tessik_gen.py.",
    "root": {"name": "Tessik", "kind": "Node", "script": "Tessik_Control", "children": [
        {"name": "Stage", "kind": "Node", "children": [
            stage("Body_View", HOME, T + "Bg_Body.jpg"), stage("Left_View", LEFT, T + "Bg_Hand.jpg"),
            stage("Right_View", RIGHT, T + "Bg_Hand.jpg")]},
        # Nothing stands between the stage and the outfit: the JPEG carries the stage's own
        # pixels, so the rays and auras go over it and the suit's PNG over them.
        pic("Body_Baju", "Texture/Normal_Body/Baju_3.jpg", position=FIG,
            comment="the outfit, with the studio painted behind it"),
        back,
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
        *[connection(path, signal, "_on_%s_button_%s" % (path.split("/")[-1], signal[7:]))
          for path in ("Control/Body", "Control/Sabuk", "Hud/Hand_Attack") for signal in ("button_down", "button_up")],
        *[connection(t, "timeout", "_on_%s_timeout" % t)
          for t in ("Henshin_Timer", "Unform_Timer", "Weapon_Timer", "Rand_Vibrate_Timer")],
        connection("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished"),
        connection("Audio2", "finished", "play", to="Audio2", binds=[0]),
        *[connection("Debug_Output/" + n, "button_down", "_on_%s_button_down" % n.split("/")[-1])
          for n in ["Show_Debug"] + ["Control/" + n for (n, t, o) in NUDGES]],
    ],
}

# ---------------------------------------------------------------- the claw spark
spark = spark_prefab("Tessik_Spark",
    "A claw strike: three streaks raked across the tips with a hot star and flying sparks; it removes "
    "itself. Its holder's turn or mirror turns it too.",
    {"amount": 26, "lifetime": 0.4, "speed": 820, "spread": 70, "direction": -10.0, "gravity": [0, 900],
     "particle_scale": 1.1, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "f6ffb0"},
    "Texture/Ani/Flash.png", "fff8c8", 0.5,
    ([[0, [0.1, 0.1]], [0.06, [0.8, 0.8]], [0.3, [1.0, 1.0]]], [[0, 1.0], [0.3, 0.0]]),
    [pic("Streak_%d" % i, T + "Streak.png", position=[0, y], rotation=-25.0, scale=[0, 0.3], blend="add")
     for i, y in enumerate((-40, 0, 40))],
    [x for i in range(3) for x in (
        P("Streak_%d" % i, "scale", [[0, [0.1, 0.3]], [r(0.05 + 0.02 * i), [0.9, 0.35]], [0.35, [1.0, 0.15]]]),
        P("Streak_%d" % i, "opacity", [[0, 1.0], [0.35, 0.0]]))])


def screens():
    return {"Tessik": screen, "Tessik_Spark": spark}


if __name__ == "__main__":
    main(screens)
