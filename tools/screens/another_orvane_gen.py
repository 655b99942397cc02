#!/usr/bin/env python3
"""Writes assets/Scene/Another_Orvane.json and its kick spark, Spark_Another_Kick.json.
The pistol's muzzle flash and casings are shared effects (effects_gen.py)."""
from screenlib import C, P, add, anim, blink, main, pic, rot, shake, spark_prefab

BELT = [0, -35]          # the belt's place on the body, in the body's frame
BELT_SCALE = 0.42


# ---------------------------------------------------------------- the screen
summon = anim("Summon_Sabuk", 1.5, [
    C("Audio1", [(0, "play", [0])]),
    P("Body/Sabuk", "opacity", [[0, 0.0], [0.15, 1.0]]),
    P("Body/Sabuk", "scale", [[0, [0, 0]], [0.35, [0.52, 0.52]], [0.5, [0.39, 0.39]], [0.62, [BELT_SCALE, BELT_SCALE]]]),
    P("Body/Sabuk", "rotation", [[0, -220.0], [0.42, 10.0], [0.6, 0.0]]),
    P("Body/Sabuk", "position", [[0, add(BELT, [0, 40])], [0.4, BELT]]),
    P("Body/Sabuk/Lampu", "opacity", blink(0.6, 1.35, 0.15, end=0.6)),
    P("Body/Ring", "position", [[0, BELT]]),
    P("Body/Ring", "scale", [[0.45, [0.2, 0.2]], [1.0, [2.8, 2.8]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.45, 0.9], [1.0, 0.0]]),
    P("Body/Normal", "position", [[0, [0, 0]], [0.45, [0, 8]], [0.65, [0, 0]]]),
], "the belt spins onto the waist and its lamp wakes up")

henshin = anim("Henshin", 3.2, [
    C("Audio3", [(0, "play", [0])]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.5, 0.1, end=1.0)),
    P("Body/Sabuk", "scale", [[0, [BELT_SCALE, BELT_SCALE]], [0.2, [0.47, 0.47]], [0.4, [BELT_SCALE, BELT_SCALE]]]),
    P("Body/Aura", "opacity", [[0, 0.0], [1.2, 0.7], [1.6, 1.0], [2.3, 0.0]]),
    P("Body/Aura", "scale", [[0, [2.0, 2.5]], [1.6, [5.0, 6.0]], [2.3, [5.6, 6.6]]]),
    P("FX/Charge", "emitting", [[0, False], [0.2, True], [1.5, False]], "step"),
    P("Body/Ring", "position", [[0, BELT]]),
    P("Body/Ring", "scale", [[0.7, [0.3, 0.3]], [1.2, [3.5, 3.5]], [1.25, [0.3, 0.3]], [1.75, [4.5, 4.5]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.7, 0.9], [1.2, 0.0], [1.25, 1.0], [1.75, 0.0]]),
    P("Body/Normal", "opacity", [[0, 1.0], [1.6, 1.0], [1.62, 0.0]]),
    P("Body/Normal", "position", [[0, [0, 0]], [1.0, [0, -6]], [1.6, [0, 0]]]),
    P("Body/Armor", "opacity", [[0, 0.0], [1.6, 0.0], [1.62, 1.0]]),
    P("Body/Armor", "scale", [[1.6, [1.1, 1.1]], [2.0, [1.0, 1.0]]]),
    P("FX/Flash", "opacity", [[0, 0.0], [1.56, 0.0], [1.62, 1.0], [2.3, 0.0]]),
    P("FX/Flash", "scale", [[1.56, [3.0, 3.0]], [2.3, [6.0, 6.0]]]),
    P("Body/Eye", "opacity", [[0, 0.0], [2.3, 0.0], [2.4, 1.0], [3.0, 0.25], [3.2, 0.0]]),
    P("Body/Eye", "scale", [[2.3, [0.3, 0.3]], [2.45, [1.2, 0.5]], [3.0, [0.8, 0.3]]]),
    shake(1.6, 16, 7),
], "the lamp races, rings close in, a white flash, and the suit stands where the body was")

charge = anim("Hisatsu_Charge", 2.0, [
    C("Audio2", [(0, "play", [0])]),
    P("Body/Aura", "opacity", [[0, 0.0], [0.6, 0.6], [1.0, 0.95], [1.4, 0.7], [2.0, 0.85]]),
    P("Body/Aura", "scale", [[0, [3.0, 3.6]], [0.5, [4.4, 5.2]], [1.0, [4.0, 4.8]], [1.5, [4.6, 5.4]], [2.0, [4.2, 5.0]]]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 2.0, 0.08, hi=1.0, lo=0.5, end=1.0)),
    P("FX/Charge", "emitting", [[0, True], [1.9, False]], "step"),
    P("Body/Armor", "position", [[0, [0, 0]], [0.5, [0, 18]], [2.0, [0, 18]]]),
    P("Body/Sabuk", "position", [[0, BELT], [0.5, add(BELT, [0, 18])], [2.0, add(BELT, [0, 18])]]),
    P("Body/Eye", "opacity", [[0, 0.0], [1.7, 0.0], [1.8, 1.0], [2.0, 0.6]]),
    P("Body/Eye", "scale", [[1.7, [0.8, 0.3]], [2.0, [1.0, 0.4]]]),
], "the aura swells and crackles around the crouching suit")

# The kick: the suit leaps, flies at the foe on the right, lands back.
kick_pose = [  # time, suit position, suit rotation
    (0.0, [0, 18], 0), (0.45, [-60, -260], -15), (0.7, [-40, -300], -30), (1.0, [560, 40], -25),
    (1.25, [520, 30], -25), (1.9, [520, 30], -25), (2.5, [0, 0], 0)]
hisatsu = anim("Hisatsu", 2.8, [
    C("Audio2", [(0, "stop", [])]),
    C("Audio4", [(0, "play", [0])]),
    C(".", [(1.0, "add_spark", [])]),
    P("Body/Armor", "position", [[t, p] for (t, p, r) in kick_pose]),
    P("Body/Armor", "rotation", [[t, float(r)] for (t, p, r) in kick_pose]),
    P("Body/Sabuk", "position", [[t, add(p, rot(BELT, r))] for (t, p, r) in kick_pose]),
    P("Body/Sabuk", "rotation", [[t, float(r)] for (t, p, r) in kick_pose]),
    P("Body/Aura", "position", [[t, add(p, [0, -38])] for (t, p, r) in kick_pose]),
    P("Body/Aura", "opacity", [[0, 0.85], [0.4, 1.0], [1.0, 1.0], [1.3, 0.3], [2.0, 0.0]]),
    P("Body/Eye", "opacity", [[0, 0.6], [0.3, 1.0], [1.0, 1.0], [1.9, 0.0]]),
    P("Body/Eye", "position", [[t, add(p, rot([0, -353], r))] for (t, p, r) in kick_pose]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.0, 0.06, end=0.7)),
    P("FX/Flash", "opacity", [[0, 0.0], [0.97, 0.0], [1.0, 1.0], [1.5, 0.0]]),
    P("FX/Flash", "scale", [[0.97, [2.0, 2.0]], [1.5, [5.0, 5.0]]]),
    P("FX/Crack", "opacity", [[0, 0.0], [0.98, 0.0], [1.0, 1.0], [2.2, 1.0], [2.6, 0.0]]),
    P("FX/Crack", "scale", [[1.0, [0.5, 0.5]], [1.12, [1.25, 1.25]]]),
    shake(1.0, 22, 9),
], "the suit leaps and kicks; the hit lands at one second with the kick spark")

unform = anim("Unform", 2.2, [
    C("Audio5", [(0, "play", [0])]),
    P("Body/Sabuk/Lampu", "opacity", blink(0, 1.0, 0.2, end=0.0)),
    P("Body/Aura", "opacity", [[0, 0.0], [0.6, 0.5], [1.2, 0.0]]),
    P("Body/Aura", "scale", [[0, [5.0, 6.0]], [1.2, [2.0, 2.5]]]),
    P("Body/Ring", "position", [[0, BELT]]),
    P("Body/Ring", "scale", [[0.3, [4.0, 4.0]], [0.95, [0.2, 0.2]]]),
    P("Body/Ring", "opacity", [[0, 0.0], [0.3, 0.0], [0.35, 0.8], [0.95, 0.0]]),
    P("Body/Armor", "opacity", [[0, 1.0], [1.0, 1.0], [1.05, 0.0]]),
    P("Body/Normal", "opacity", [[0, 0.0], [1.0, 0.0], [1.05, 1.0]]),
    P("FX/Flash", "opacity", [[0, 0.0], [0.95, 0.0], [1.0, 0.9], [1.5, 0.0]]),
    P("FX/Flash", "scale", [[0.95, [4.0, 4.0]], [1.5, [2.0, 2.0]]]),
    P("Body/Sabuk", "scale", [[1.4, [BELT_SCALE, BELT_SCALE]], [1.55, [0.5, 0.5]], [1.9, [0, 0]]]),
    P("Body/Sabuk", "rotation", [[1.4, 0.0], [1.9, 200.0]]),
    P("Body/Sabuk", "opacity", [[0, 1.0], [1.6, 1.0], [1.9, 0.0]]),
], "the lamp fades in steps, a flash takes the suit away, and the belt spins off")

reset = anim("RESET", 0.05, [
    P("Body/Sabuk", "opacity", [[0, 0.0]]),
    P("Body/Sabuk", "scale", [[0, [0, 0]]]),
    P("Body/Sabuk", "rotation", [[0, 0.0]]),
    P("Body/Sabuk", "position", [[0, BELT]]),
    P("Body/Sabuk/Lampu", "opacity", [[0, 0.0]]),
    P("Body/Normal", "opacity", [[0, 1.0]]),
    P("Body/Normal", "position", [[0, [0, 0]]]),
    P("Body/Armor", "opacity", [[0, 0.0]]),
    P("Body/Armor", "position", [[0, [0, 0]]]),
    P("Body/Armor", "rotation", [[0, 0.0]]),
    P("Body/Armor", "scale", [[0, [1, 1]]]),
    P("Body/Aura", "opacity", [[0, 0.0]]),
    P("Body/Aura", "position", [[0, [0, -20]]]),
    P("Body/Aura", "scale", [[0, [3.0, 3.6]]]),
    P("Body/Ring", "opacity", [[0, 0.0]]),
    P("Body/Eye", "opacity", [[0, 0.0]]),
    P("Body/Eye", "position", [[0, [0, -335]]]),
    P("FX/Flash", "opacity", [[0, 0.0]]),
    P("FX/Crack", "opacity", [[0, 0.0]]),
    P("FX/Charge", "emitting", [[0, False]], "step"),
], "every element the belt animations move, back at its start")

# The pistol lies muzzle up with its grip to the right, so the magazine
# slides out of the grip toward the right. Positions in the pistol's frame.
pv47 = {"name": "PV-47", "position": [-2700, 976], "children": [
    {"name": "Ammo_Layer_Mask", "position": [520, -283], "children": [
        {"name": "Case", "kind": "Rect", "centered": True, "position": [10, 0], "size": [230, 86], "color": "2b2d33"},
        {"name": "Rounds", "kind": "Rect", "centered": True, "position": [-96, 0], "size": [36, 60], "color": "d9a93f"},
        {"name": "Plate", "kind": "Rect", "centered": True, "position": [120, 0], "size": [30, 104], "color": "b3262b"},
    ]},
    pic("Frame", "Texture/Kordan/PV-47.png", position=[510, -436], rotation=-90.0, scale=[1.2, 1.2]),
    {"name": "Wadah_Pelor", "position": [398, -500]},
    {"name": "Spark_Point", "position": [446, -758]},
    {"name": "Trigger", "kind": "Button", "position": [498, -412], "size": [190, 170], "children": [
        {"name": "Blade", "kind": "Rect", "position": [0, -9], "size": [64, 18], "color": "c9ccd4"},
    ]},
    {"name": "Reload", "kind": "Button", "position": [668, -283], "size": [200, 200], "picture": "Texture/Ui/Button_Round.png"},
    {"name": "Hint", "kind": "Label", "position": [560, -170], "size": [260, 50], "font_size": 30, "align": "center",
     "text": "TARIK >>", "color": "ffffffb0"},
]}

screen = {
  "comment": "The Another Orvane hero screen. One wide body button drives the belt; with the bonus, "
             "a swipe to the right while transformed shows the PV-47 pistol one station to the left.",
  "root": {"name": "Another_Orvane", "kind": "Node", "script": "Another_Orvane_Control", "children": [
    pic("Bg_Home", "Texture/Another_Orvane/Bg_Home.jpg", position=[960, 540]),
    pic("Bg_PV-47", "Texture/Another_Orvane/Bg_PV-47.jpg", position=[-2195, 534]),
    {"name": "Camera", "kind": "Camera", "position": [960, 540], "current": True},
    {"name": "Body", "kind": "Button", "position": [960, 560], "size": [9000, 1400],
     "comment": "wide enough to take presses in the pistol view as well, for the swipe back",
     "children": [
        pic("Aura", "Texture/Ani/Light.png", position=[0, -20], scale=[3.0, 3.6], opacity=0.0, color="ff3a2e"),
        pic("Normal", "Texture/Normal_Body/Baju_8.jpg"),
        pic("Armor", "Texture/Another_Orvane/Another_Orvane_Body.jpg", opacity=0.0),
        {**pic("Sabuk", "Texture/Another_Orvane/Sabuk_Another_Orvane.png", position=BELT, scale=[0, 0], opacity=0.0),
         "children": [pic("Lampu", "Texture/Ani/Light.png", position=[0, -10], scale=[1.1, 1.1], opacity=0.0, color="ff2a2a")]},
        pic("Ring", "Texture/Ani/Light.png", position=BELT, scale=[0.2, 0.2], opacity=0.0, color="ff6a50"),
        pic("Eye", "Texture/Ani/Light.png", position=[0, -335], scale=[0.8, 0.3], opacity=0.0, color="ff3030"),
     ]},
    {"name": "Control", "children": [{"name": "Unform", "kind": "Timer", "wait_time": 0.8}]},
    {"name": "FX", "children": [
        {"name": "Charge", "kind": "ParticleEmitter", "position": [960, 1020], "emitting": False, "amount": 28,
         "lifetime": 0.9, "speed": 520, "spread": 35, "direction": -90.0, "gravity": [0, -250],
         "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "color": "ff5a3a"},
        pic("Crack", "Texture/Ani/Crack2.png", position=[1590, 610], opacity=0.0),
        {"name": "Spark", "position": [1590, 610]},
        pic("Flash", "Texture/Ani/Flash.png", position=[960, 540], scale=[4, 4], opacity=0.0),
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
  ],
}

# ---------------------------------------------------------------- effects
spark_kick = spark_prefab("Spark_Another_Kick",
    "The kick's hit: a red burst with a white core and flying sparks; it removes itself.",
    {"amount": 42, "lifetime": 0.7, "speed": 950, "spread": 180, "direction": 0.0, "gravity": [0, 900],
     "particle_scale": 1.6, "picture": "Texture/Ui/Spark.png", "color": "ff4a30"},
    "Texture/Ani/Flash.png", "ff6048", 1.0,
    ([[0, [0.2, 0.2]], [0.12, [1.6, 1.6]], [0.6, [2.2, 2.2]]], [[0, 1.0], [0.12, 1.0], [0.6, 0.0]]),
    [pic("Core", "Texture/Ani/Light.png", opacity=0.0, scale=[0, 0])],
    [P("Core", "scale", [[0, [0.5, 0.5]], [0.08, [2.4, 2.4]], [0.35, [0.8, 0.8]]]),
     P("Core", "opacity", [[0, 1.0], [0.35, 0.0]]),
     P("Core", "rotation", [[0, 0.0], [0.35, 90.0]])])


def screens():
    return {"Another_Orvane": screen, "Spark_Another_Kick": spark_kick}


if __name__ == "__main__":
    main(screens)
