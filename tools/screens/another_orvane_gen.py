#!/usr/bin/env python3
"""Writes assets/Scene/Another_Orvane.json and its kick spark, Spark_Another_Kick.json.
The pistol's muzzle flash and casings are shared effects (effects_gen.py).

The look follows docs/art.md: the figure cut out on a studio stage, framed from the
helmet to the knees with the belt large at the waist; the lamp a layer of its own; poses
as pictures swapped by the animations; the pistol built of parts that move."""
import math

from screenlib import C, P, add, anim, blink, hint, main, pic, rot, spark_prefab

T = "Texture/Another_Orvane/"

# ---------------------------------------------------------------- the figure's geometry
# The suit and outfit pictures are 1400 units tall (docs/assets.md, "Figures"): one grid
# unit is 0.96 * 1400 / 107 pixels, and the pelvis sits 3.5 units below the picture's
# centre in every pose, so everything at the waist moves with the picture.
FIG_H = 1400
UNIT = 0.96 * FIG_H / 107
PELVIS = [0.0, 3.5 * UNIT]
FIGURE = [0, 140]            # the figure's centre in the body's frame: (960, 700) on the view
LEAN = {"stand": 0, "crouch": 0, "leap": 0, "kick": -20}
CROUCH_DROP = 6.4 * UNIT     # a crouch's soles stand this much higher in its picture
POSE = {p: T + "Another_Orvane_%s.png" % n for p, n in
        [("stand", "Body"), ("crouch", "Crouch"), ("leap", "Leap"), ("kick", "Kick")]}

# The belt: 1000 x 500 at this scale, its lamp 17.5 pixels below its centre.
BELT_SCALE = 0.56
LENS_IN_BELT = 17.5 * BELT_SCALE


def along_spine(pose, units):
    """A point `units` up the torso from the pelvis, from the picture's centre."""
    lean = math.radians(LEAN[pose])
    return [PELVIS[0] + units * UNIT * math.sin(lean), PELVIS[1] - units * UNIT * math.cos(lean)]


def on_figure(at, rotation, pose, units, lift=0.0):
    """Where a point `units` up the spine is in the body's frame, for the figure's
    picture at `at` turned by `rotation`; `lift` raises the result in the point's frame."""
    p = along_spine(pose, units)
    return add(at, rot([p[0], p[1] - lift], rotation))


def belt_at(at, rotation, pose):
    """The belt's position: its lamp on the buckle (2.8 units up the spine)."""
    return on_figure(at, rotation, pose, 2.8, LENS_IN_BELT)


def eye_at(at, rotation, pose):
    return on_figure(at, rotation, pose, 41.5)


BELT = belt_at(FIGURE, 0, "stand")
LENS = add(BELT, [0, round(LENS_IN_BELT, 1)])
EYE = eye_at(FIGURE, 0, "stand")
CROUCHED = add(FIGURE, [0, round(CROUCH_DROP, 1)])

# The foot of the kick pose, from the picture's centre: the shin of the kicking leg at 78
# degrees, the sole 9 units past the ankle (the figure's skeleton in tools/assetgen).


def kick_foot():
    lean = math.radians(-20)
    up = [math.sin(lean), -math.cos(lean)]
    across = [math.cos(lean), math.sin(lean)]
    d = lambda deg: [math.sin(math.radians(deg)), math.cos(math.radians(deg))]
    hip = [-4 * up[0] + 7 * across[0], -4 * up[1] + 7 * across[1]]
    knee = [hip[0] + 17 * d(75)[0], hip[1] + 17 * d(75)[1]]
    sole = [knee[0] + 26 * d(78)[0], knee[1] + 26 * d(78)[1]]
    return [sole[0] * UNIT + PELVIS[0], sole[1] * UNIT + PELVIS[1]]


FOOT = kick_foot()
BODY_AT = [960, 560]
TARGET = [1590, 610]         # where the kick lands: FX/Spark, FX/Crack
KICK_HIT = [round(TARGET[0] - BODY_AT[0] - FOOT[0], 1), round(TARGET[1] - BODY_AT[1] - FOOT[1], 1)]


def follow(path, poses, at_fn, extra=None):
    """Position and rotation tracks for an element that rides on the figure through a list
    of (time, figure position, rotation, pose) keys; a pose change steps, so it gets a key
    just before it with the pose it leaves."""
    pos, ang = [], []
    prev = None
    for (t, at, r, pose) in poses:
        if prev is not None and prev[3] != pose:
            pt = round(t - 0.004, 3)
            p_at = [prev[1][0] + (at[0] - prev[1][0]) * (pt - prev[0]) / (t - prev[0]),
                    prev[1][1] + (at[1] - prev[1][1]) * (pt - prev[0]) / (t - prev[0])]
            p_r = prev[2] + (r - prev[2]) * (pt - prev[0]) / (t - prev[0])
            pos.append([pt, at_fn(p_at, p_r, prev[3])])
            ang.append([pt, round(p_r + LEAN[prev[3]], 1)])
        pos.append([t, at_fn(at, r, pose)])
        ang.append([t, round(float(r + LEAN[pose]), 1)])
        prev = (t, at, r, pose)
    tracks = [P(path, "position", pos)]
    if extra != "no-rotation":
        tracks.append(P(path, "rotation", ang))
    return tracks


def pose_keys(poses):
    """The suit's picture, position and rotation through (time, position, rotation, pose)."""
    steps, last = [], None
    for (t, at, r, pose) in poses:
        if pose != last:
            steps.append([t, POSE[pose]])
            last = pose
    return [P("Body/Armor", "picture", steps, "step"),
            P("Body/Armor", "position", [[t, at] for (t, at, r, pose) in poses]),
            P("Body/Armor", "rotation", [[t, float(r)] for (t, at, r, pose) in poses])]


def shake_at(t0, centre, amp, n, step=0.05):
    """A camera shake about `centre` (the kick shakes a camera that has moved out)."""
    cx, cy = centre
    keys = [[t0, [cx, cy]]]
    for i in range(1, n + 1):
        a = amp * (1 - i / (n + 1)) * (1 if i % 2 else -1)
        keys.append([round(t0 + i * step, 3), [cx, round(cy + a, 1)]])
    keys.append([round(t0 + (n + 1) * step, 3), [cx, cy]])
    return keys


# ---------------------------------------------------------------- the screen
summon = anim("Summon_Sabuk", 1.5, [
    C("Audio1", [(0, "play", [0])]),
    C("Audio6", [(1.4, "play", [0])]),
    P("Body/Sabuk", "opacity", [[0, 0.0], [0.12, 1.0]]),
    P("Body/Sabuk", "scale", [[0, [0, 0]], [0.35, [0.7, 0.7]], [0.5, [0.52, 0.52]], [0.62, [BELT_SCALE, BELT_SCALE]]]),
    P("Body/Sabuk", "rotation", [[0, -220.0], [0.42, 10.0], [0.6, 0.0]]),
    P("Body/Sabuk", "position", [[0, add(BELT, [0, 60])], [0.4, BELT]]),
    P("Body/Sabuk/Lampu", "opacity", blink(0.6, 1.35, 0.15, end=0.6)),
    P("Body/Ring", "position", [[0, LENS]]),
    P("Body/Ring", "scale", [[0.4, [0.2, 0.2]], [1.0, [3.0, 3.0]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.4, 1.0], [1.0, 0.0]]),
    P("Body/Normal", "position", [[0, FIGURE], [0.42, add(FIGURE, [0, 10])], [0.65, FIGURE]]),
], "the belt spins onto the waist, a ring runs out from the buckle and the lamp wakes up")

# The climax at 1.6 s: the lamp has raced, two rings have closed in on the buckle and
# the rays turn behind the hero; a full-screen flash peaks as the suit is there, a
# shockwave runs out and the camera shakes; the eyes light last.
henshin = anim("Henshin", 3.2, [
    C("Audio6", [(0, "stop", [])]),
    C("Audio3", [(0, "play", [0])]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.5, 0.1, end=1.0)),
    P("Body/Sabuk", "scale", [[0, [BELT_SCALE, BELT_SCALE]], [0.2, [0.62, 0.62]], [0.4, [BELT_SCALE, BELT_SCALE]],
                              [1.6, [BELT_SCALE, BELT_SCALE]], [1.7, [0.6, 0.6]], [1.9, [BELT_SCALE, BELT_SCALE]]]),
    P("Body/Aura", "opacity", [[0, 0.0], [1.2, 0.7], [1.6, 1.0], [2.3, 0.0]]),
    P("Body/Aura", "scale", [[0, [1.6, 1.6]], [1.6, [2.3, 2.3]], [2.3, [2.6, 2.6]]]),
    P("Body/Rays", "opacity", [[0, 0.0], [0.8, 0.0], [1.4, 0.7], [1.6, 1.0], [2.6, 0.0]]),
    P("Body/Rays", "rotation", [[0.8, 0.0], [2.6, 45.0]]),
    P("Body/Rays", "scale", [[0.8, [1.4, 1.4]], [1.6, [2.3, 2.3]], [2.6, [2.7, 2.7]]]),
    P("FX/Charge", "emitting", [[0, False], [0.2, True], [1.5, False]], "step"),
    P("Body/Ring", "position", [[0, LENS]]),
    P("Body/Ring", "scale", [[0.6, [4.0, 4.0]], [1.1, [0.35, 0.35]], [1.12, [3.6, 3.6]], [1.55, [0.3, 0.3]],
                             [1.6, [0.4, 0.4]], [2.2, [7.0, 7.0]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.6, 0.0], [0.7, 0.9], [1.05, 0.9], [1.1, 0.0], [1.13, 0.95],
                               [1.5, 0.9], [1.56, 0.0], [1.6, 1.0], [2.2, 0.0]]),
    P("Body/Normal", "opacity", [[0, 1.0], [1.6, 1.0], [1.62, 0.0]]),
    P("Body/Normal", "position", [[0, FIGURE], [1.0, add(FIGURE, [0, -6])], [1.6, FIGURE]]),
    P("Body/Forming", "opacity", [[0, 0.0], [1.0, 0.0], [1.56, 1.0], [1.64, 1.0], [2.3, 0.0]]),
    P("Body/Armor", "opacity", [[0, 0.0], [1.6, 0.0], [1.62, 1.0]]),
    P("Body/Armor", "scale", [[1.6, [1.05, 1.05]], [2.0, [1.0, 1.0]]]),
    P("FX/Glare", "opacity", [[0, 0.0], [1.56, 0.0], [1.6, 1.0], [1.75, 0.85], [2.4, 0.0]]),
    P("FX/Glare", "scale", [[1.56, [2.3, 2.3]], [2.4, [2.6, 2.6]]]),
    P("Body/Eye", "opacity", [[0, 0.0], [2.3, 0.0], [2.4, 1.0], [3.0, 0.25], [3.2, 0.0]]),
    P("Body/Eye", "scale", [[2.3, [0.3, 0.3]], [2.45, [1.2, 0.5]], [3.0, [0.8, 0.3]]]),
    P("Camera", "position", shake_at(1.6, [960, 540], 16, 7)),
], "the lamp races, rings close in, a flash fills the screen as the suit appears, a shockwave runs out")

charge_poses = [(0, FIGURE, 0, "stand"), (0.21, FIGURE, 0, "stand"), (0.215, CROUCHED, 0, "crouch"),
                (2.0, CROUCHED, 0, "crouch")]
charge = anim("Hisatsu_Charge", 2.0, [
    C("Audio2", [(0, "play", [0])]),
    C("Audio7", [(2.0, "play", [0])]),
    P("Body/Aura", "opacity", [[0, 0.0], [0.6, 0.6], [1.0, 0.95], [1.4, 0.7], [2.0, 0.85]]),
    P("Body/Aura", "position", [[0, FIGURE], [0.21, FIGURE], [0.215, CROUCHED]]),
    P("Body/Aura", "scale", [[0, [1.7, 1.7]], [0.5, [2.2, 2.2]], [1.0, [2.0, 2.0]], [1.5, [2.3, 2.3]], [2.0, [2.1, 2.1]]]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 2.0, 0.08, hi=1.0, lo=0.5, end=1.0)),
    P("FX/Charge", "emitting", [[0, True], [1.9, False]], "step"),
    *pose_keys(charge_poses),
    *follow("Body/Sabuk", charge_poses, belt_at),
    *follow("Body/Eye", charge_poses, eye_at, "no-rotation"),
    P("Body/Eye", "opacity", [[0, 0.0], [1.7, 0.0], [1.8, 1.0], [2.0, 0.6]]),
    P("Body/Eye", "scale", [[1.7, [0.8, 0.3]], [2.0, [1.0, 0.4]]]),
], "the suit crouches, the aura swells and crackles, and the charged hum starts")

# The kick: crouched, the suit leaps, turns into the kick and lands its foot on the target
# at one second with the spark, springs back and lands.
kick_poses = [
    (0.0, CROUCHED, 0, "crouch"), (0.28, add(FIGURE, [-30, 20]), 0, "crouch"),
    (0.3, add(FIGURE, [-40, -40]), -4, "leap"), (0.52, add(FIGURE, [-130, -210]), -8, "leap"),
    (0.72, add(FIGURE, [-110, -250]), -6, "kick"), (1.0, KICK_HIT, 4, "kick"),
    (1.12, add(KICK_HIT, [-40, -20]), 2, "kick"), (1.35, add(FIGURE, [-60, -200]), 10, "leap"),
    (1.8, add(FIGURE, [-20, -120]), 4, "leap"), (2.05, CROUCHED, 0, "crouch"),
    (2.3, FIGURE, 0, "stand"), (2.8, FIGURE, 0, "stand")]
# The camera pulls out to show the whole leap; it stays where it is (at home) but for the
# shake, since every belt action is allowed only with the camera at home.
KICK_ZOOM = 1.45
hisatsu = anim("Hisatsu", 2.8, [
    C("Audio2", [(0, "stop", [])]),
    C("Audio7", [(0, "stop", [])]),
    C("Audio4", [(0, "play", [0])]),
    C(".", [(1.0, "add_spark", [])]),
    *pose_keys(kick_poses),
    *follow("Body/Sabuk", kick_poses, belt_at),
    *follow("Body/Eye", kick_poses, eye_at),
    P("Body/Aura", "position", [[t, at] for (t, at, r, pose) in kick_poses]),
    P("Body/Aura", "opacity", [[0, 0.85], [0.4, 1.0], [1.0, 1.0], [1.3, 0.3], [2.0, 0.0]]),
    P("Body/Eye", "opacity", [[0, 0.6], [0.3, 1.0], [1.0, 1.0], [1.9, 0.0]]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.0, 0.06, end=0.7)),
    P("Body/Armor/Trail", "opacity", [[0, 0.0], [0.72, 0.0], [0.8, 0.9], [1.0, 1.0], [1.12, 0.0]]),
    P("FX/Flash", "position", [[0, TARGET]]),
    P("FX/Flash", "opacity", [[0, 0.0], [0.97, 0.0], [1.0, 1.0], [1.4, 0.0]]),
    P("FX/Flash", "scale", [[0.97, [1.0, 1.0]], [1.4, [2.6, 2.6]]]),
    P("FX/Shock", "opacity", [[0, 0.0], [0.98, 0.0], [1.0, 1.0], [1.45, 0.0]]),
    P("FX/Shock", "scale", [[1.0, [0.3, 0.3]], [1.45, [2.8, 2.8]]]),
    P("FX/Crack", "opacity", [[0, 0.0], [0.98, 0.0], [1.0, 1.0], [2.2, 1.0], [2.6, 0.0]]),
    P("FX/Crack", "scale", [[1.0, [0.5, 0.5]], [1.12, [1.25, 1.25]]]),
    P("Camera", "zoom", [[0, [1, 1]], [0.4, [KICK_ZOOM, KICK_ZOOM]], [2.3, [KICK_ZOOM, KICK_ZOOM]], [2.75, [1, 1]]]),
    P("Camera", "position", shake_at(1.0, [960, 540], 24, 9)),
], "crouch, leap, a flying kick whose foot lands on the target at one second with the spark")

unform = anim("Unform", 2.2, [
    C("Audio5", [(0, "play", [0])]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.0, 0.2, end=0.0)),
    P("Body/Aura", "opacity", [[0, 0.0], [0.6, 0.5], [1.2, 0.0]]),
    P("Body/Aura", "scale", [[0, [2.4, 2.4]], [1.2, [1.5, 1.5]]]),
    P("Body/Ring", "position", [[0, LENS]]),
    P("Body/Ring", "scale", [[0.3, [4.0, 4.0]], [0.95, [0.2, 0.2]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.3, 0.0], [0.35, 0.8], [0.95, 0.0]]),
    P("Body/Forming", "opacity", [[0, 0.0], [0.7, 0.0], [0.98, 1.0], [1.05, 1.0], [1.6, 0.0]]),
    P("Body/Armor", "opacity", [[0, 1.0], [1.0, 1.0], [1.05, 0.0]]),
    P("Body/Normal", "opacity", [[0, 0.0], [1.0, 0.0], [1.05, 1.0]]),
    P("FX/Flash", "position", [[0, [960, 540]]]),
    P("FX/Flash", "opacity", [[0, 0.0], [0.95, 0.0], [1.0, 0.9], [1.5, 0.0]]),
    P("FX/Flash", "scale", [[0.95, [4.0, 4.0]], [1.5, [2.0, 2.0]]]),
    P("Body/Sabuk", "scale", [[1.4, [BELT_SCALE, BELT_SCALE]], [1.55, [0.66, 0.66]], [1.9, [0, 0]]]),
    P("Body/Sabuk", "rotation", [[1.4, 0.0], [1.9, 200.0]]),
    P("Body/Sabuk", "opacity", [[0, 1.0], [1.6, 1.0], [1.9, 0.0]]),
], "the lamp fades in steps, the suit dissolves into light and the belt spins off")

reset = anim("RESET", 0.05, [
    P("Body/Sabuk", "opacity", [[0, 0.0]]),
    P("Body/Sabuk", "scale", [[0, [0, 0]]]),
    P("Body/Sabuk", "rotation", [[0, 0.0]]),
    P("Body/Sabuk", "position", [[0, BELT]]),
    P("Body/Sabuk/Lampu", "opacity", [[0, 0.0]]),
    P("Body/Normal", "opacity", [[0, 1.0]]),
    P("Body/Normal", "position", [[0, FIGURE]]),
    P("Body/Armor", "opacity", [[0, 0.0]]),
    P("Body/Armor", "picture", [[0, POSE["stand"]]], "step"),
    P("Body/Armor", "position", [[0, FIGURE]]),
    P("Body/Armor", "rotation", [[0, 0.0]]),
    P("Body/Armor", "scale", [[0, [1, 1]]]),
    P("Body/Armor/Trail", "opacity", [[0, 0.0]]),
    P("Body/Forming", "opacity", [[0, 0.0]]),
    P("Body/Rays", "opacity", [[0, 0.0]]),
    P("Body/Aura", "opacity", [[0, 0.0]]),
    P("Body/Aura", "position", [[0, FIGURE]]),
    P("Body/Aura", "scale", [[0, [1.7, 1.7]]]),
    P("Body/Ring", "opacity", [[0, 0.0]]),
    P("Body/Eye", "opacity", [[0, 0.0]]),
    P("Body/Eye", "position", [[0, EYE]]),
    P("Body/Eye", "rotation", [[0, 0.0]]),
    P("FX/Flash", "opacity", [[0, 0.0]]),
    P("FX/Flash", "position", [[0, [960, 540]]]),
    P("FX/Glare", "opacity", [[0, 0.0]]),
    P("FX/Shock", "opacity", [[0, 0.0]]),
    P("FX/Crack", "opacity", [[0, 0.0]]),
    P("FX/Charge", "emitting", [[0, False]], "step"),
], "every element the belt animations move, back at its start")


# ---------------------------------------------------------------- the pistol
# The PV-47's pictures are the parts of one weapon drawn on a 100 x 40 grid (800 x 300
# pixels, 7.2 pixels a unit). Here the pistol stands muzzle up with its grip to the right,
# so grid point (u, v) is at GUN + K * (v, 50 - u), K pixels a unit; the magazine's middle
# (27, 11) is its element's place in the pistol, (520, -283).
K = 7.5
GUN_SCALE = round(K / 7.2, 4)
MAG_IN = [520, -283]
GUN = [round(MAG_IN[0] - 11 * K, 1), round(MAG_IN[1] - 23 * K, 1)]


def gun(u, v):
    """Grid point (u, v) of the pistol, in the pistol's frame."""
    return [round(GUN[0] + K * v, 1), round(GUN[1] - K * (u - 50), 1)]


def part(name, picture, at, **kw):
    """One of the pistol's pictures, laid so that it lines up with the frame."""
    return pic(name, "Texture/Kordan/PV-47_%s.png" % picture, [round(GUN[0] - at[0], 1), round(GUN[1] - at[1], 1)],
               rotation=-90.0, scale=[GUN_SCALE, GUN_SCALE], **kw)


TRIGGER_PIN = gun(44.7, 2)
MAG_BASE = gun(26, 22)
SLIDE_BACK = round(6 * K, 1)   # how far the slide kicks back, along the barrel

pv47 = {"name": "PV-47", "position": [-2700, 976], "children": [
    {"name": "Ammo_Layer_Mask", "position": MAG_IN, "children": [part("Magazine", "Magazine", MAG_IN)]},
    part("Frame", "Frame", [0, 0]),
    part("Barrel", "Barrel", [0, 0]),
    part("Hammer", "Hammer", [0, 0]),
    {**part("Slide", "Slide", [0, 0]), "script": "Effect_Cue",
     "fields": {"holder": "../Spark_Point", "animation": "Recoil"},
     "comment": "kicks back along the barrel whenever a muzzle flash lands on the spark point",
     "children": [{"name": "AnimationPlayer", "kind": "AnimationPlayer", "animations": [
         anim("Recoil", 0.14, [P(".", "position", [[0, GUN], [0.03, add(GUN, [0, SLIDE_BACK])], [0.14, GUN]])])]}]},
    {"name": "Wadah_Pelor", "position": gun(53, -10.75)},
    {"name": "Spark_Point", "position": gun(96.5, -7)},
    {"name": "Trigger", "kind": "Button", "position": TRIGGER_PIN, "size": [190, 170], "children": [
        part("Blade", "Trigger", TRIGGER_PIN)]},
    {"name": "Reload", "kind": "Button", "position": MAG_BASE, "size": [220, 220],
     "comment": "the grab on the magazine's base plate; the base plate itself is what shows"},
    hint("Hint", "Texture/Ui/Hint_Chevron.png", add(MAG_BASE, [170, 0]), "PV_47_ammo_equip !PV_47_ammo_click",
         fields={"idle": False}, comment="pull the magazine out this way; gone after the first grab"),
]}

screen = {
  "comment": "The Another Orvane hero screen. One wide body button drives the belt; with the bonus, "
             "a swipe to the right while transformed shows the PV-47 pistol one station to the left.",
  "root": {"name": "Another_Orvane", "kind": "Node", "script": "Another_Orvane_Control", "children": [
    pic("Bg_Home", T + "Bg_Home.jpg", position=[960, 540]),
    pic("Bg_PV-47", T + "Bg_PV-47.jpg", position=[-2195, 534]),
    {"name": "Camera", "kind": "Camera", "position": [960, 540], "current": True},
    {"name": "Body", "kind": "Button", "position": BODY_AT, "size": [9000, 1400],
     "comment": "wide enough to take presses in the pistol view as well, for the swipe back",
     "children": [
        pic("Normal", "Texture/Normal_Body/Baju_8.jpg", position=FIGURE,
            comment="a JPEG with the stage painted behind it: nothing may be drawn between the two"),
        pic("Rays", T + "Rays.png", position=add(FIGURE, [0, -80]), scale=[1.4, 1.4], opacity=0.0, blend="add"),
        pic("Aura", T + "Aura.png", position=FIGURE, scale=[1.7, 1.7], opacity=0.0, blend="add"),
        {**pic("Armor", POSE["stand"], position=FIGURE, opacity=0.0), "children": [
            pic("Trail", T + "Trail.png", position=[round(FOOT[0] - 240, 1), round(FOOT[1] - 40, 1)],
                rotation=10.0, opacity=0.0)]},
        pic("Forming", T + "Another_Orvane_Glow.png", position=FIGURE, opacity=0.0,
            comment="the suit forming out of light at the climax, and dissolving at the unform", blend="add"),
        {**pic("Sabuk", T + "Sabuk_Another_Orvane.png", position=BELT, scale=[0, 0], opacity=0.0),
         "children": [pic("Lampu", T + "Lamp_Another_Orvane.png", opacity=0.0, blend="add")]},
        pic("Ring", T + "Ring.png", position=LENS, scale=[0.2, 0.2], opacity=0.0),
        pic("Eye", "Texture/Ani/Light.png", position=EYE, scale=[0.8, 0.3], opacity=0.0, color="ff3030", blend="add"),
        hint("Hint_Tap", "Texture/Ui/Hint_Tap.png", LENS, "!ready_sabuk !henshin",
             comment="tap to summon the belt"),
        hint("Hint_Tap_Again", "Texture/Ui/Hint_Tap.png", LENS, "ready_sabuk !henshin",
             comment="the belt waits on the waist: tap again to transform"),
        hint("Hint_Kick", "Texture/Ui/Hint_Tap.png", add(LENS, [0, round(CROUCH_DROP, 1)]), "ready_hisatsu",
             comment="charged (crouched): press to kick"),
        {**hint("Hint_Hold", "Texture/Ui/Hint_Hold.png", LENS, "henshin", scale=[1.6, 1.6],
                fields={"timer": "Control/Unform", "idle": False, "pulse": 0}),
         "comment": "fills while a press is held toward the unform",
         "children": [pic("Fill", "Texture/Ui/Hint_Fill.png")]},
        hint("Hint_Swipe", "Texture/Ui/Hint_Chevron.png", [760, 0], "henshin endog !ready_hisatsu",
             fields={"done": "!endog"}, comment="the bonus: drag right for the pistol"),
     ]},
    {"name": "Control", "children": [{"name": "Unform", "kind": "Timer", "wait_time": 0.8}]},
    {"name": "FX", "children": [
        {"name": "Charge", "kind": "ParticleEmitter", "position": [960, 1020], "emitting": False, "amount": 28,
         "lifetime": 0.9, "speed": 520, "spread": 35, "direction": -90.0, "gravity": [0, -250],
         "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff5a3a"},
        pic("Crack", "Texture/Ani/Crack2.png", position=TARGET, opacity=0.0),
        pic("Shock", T + "Shock.png", position=TARGET, opacity=0.0),
        {"name": "Spark", "position": TARGET},
        pic("Flash", "Texture/Ani/Flash.png", position=[960, 540], scale=[4, 4], opacity=0.0, color="ffd8d0", blend="add"),
        pic("Glare", T + "Glare.png", position=[960, 540], scale=[2.3, 2.3], opacity=0.0,
            comment="the transformation's full-screen flash"),
    ]},
    {"name": "Senjata", "children": [pv47,
        {"name": "Tween", "kind": "Tweener"}, {"name": "Tween2", "kind": "Tweener"}]},
    {"name": "AnimationPlayer", "kind": "AnimationPlayer",
     "animations": [summon, henshin, charge, hisatsu, unform, reset]},
    {"name": "Audio1", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Summon_Sabuk.mp3", "comment": "summon"},
    {"name": "Audio2", "kind": "SoundPlayer", "comment": "the charge; the controller gives it its sound"},
    {"name": "Audio3", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Henshin.mp3", "comment": "henshin"},
    {"name": "Audio4", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Hisatsu.mp3", "comment": "the kick"},
    {"name": "Audio5", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Unform.mp3", "comment": "unform"},
    {"name": "Audio6", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Standby_Loop.mp3",
     "comment": "the summoned belt's standby hum, looped until the henshin"},
    {"name": "Audio7", "kind": "SoundPlayer", "stream": "AudioLib/Another_Orvane_Charged_Loop.mp3",
     "comment": "the charged finisher's hum, looped until the kick"},
    {"name": "Temp_Audio_Box"},
    {"name": "Debug_Output", "kind": "Layer", "layer": 10, "visible": False, "children": [
        {"name": "Console", "kind": "Label", "position": [24, 24], "size": [760, 430], "font_size": 26, "color": "d8ffd8"}]},
  ]},
  "connections": [
    {"from": "Body", "signal": "button_down", "method": "_on_Body_button_down"},
    {"from": "Body", "signal": "button_up", "method": "_on_Body_button_up"},
    {"from": "Control/Unform", "signal": "timeout", "method": "_on_Unform_timeout"},
    {"from": "AnimationPlayer", "signal": "animation_finished", "method": "_on_AnimationPlayer_animation_finished"},
    {"from": "Senjata/PV-47/Trigger", "signal": "button_down", "method": "_on_Trigger_button_down"},
    {"from": "Senjata/PV-47/Trigger", "signal": "button_up", "method": "_on_Trigger_button_up"},
    {"from": "Senjata/PV-47/Reload", "signal": "button_down", "method": "_on_Reload_button_down"},
    {"from": "Senjata/PV-47/Reload", "signal": "button_up", "method": "_on_Reload_button_up"},
    {"from": "Audio6", "signal": "finished", "to": "Audio6", "method": "play", "binds": [0]},
    {"from": "Audio7", "signal": "finished", "to": "Audio7", "method": "play", "binds": [0]},
  ],
}

# ---------------------------------------------------------------- effects
spark_kick = spark_prefab("Spark_Another_Kick",
    "The kick's hit: a red burst with a white core and flying sparks; it removes itself.",
    {"amount": 42, "lifetime": 0.7, "speed": 950, "spread": 180, "direction": 0.0, "gravity": [0, 900],
     "particle_scale": 1.6, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff4a30"},
    T + "Burst.png", "ffffff", 1.0,
    ([[0, [0.2, 0.2]], [0.1, [1.5, 1.5]], [0.6, [2.0, 2.0]]], [[0, 1.0], [0.12, 1.0], [0.6, 0.0]]),
    [pic("Core", "Texture/Ani/Light.png", opacity=0.0, scale=[0, 0], blend="add")],
    [P("Core", "scale", [[0, [0.5, 0.5]], [0.08, [2.4, 2.4]], [0.35, [0.8, 0.8]]]),
     P("Core", "opacity", [[0, 1.0], [0.35, 0.0]]),
     P("Core", "rotation", [[0, 0.0], [0.35, 90.0]])])


def screens():
    return {"Another_Orvane": screen, "Spark_Another_Kick": spark_kick}


if __name__ == "__main__":
    main(screens)
