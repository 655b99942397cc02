"""The armoured suit's left-hand weapons under Weapon/Left: the PV-47 pistol, the LN-38 grenade
launcher and the DG-85 knife, seen from station 1 (the attached LN-38 from station 0).
Imported by kordan_gen.py; see its docstring for what a weapon module offers.

Every left weapon points away from the suit (up or to the left) and is built of the asset
generator's part pictures, so its moving parts move on their own: the pistol's slide kicks
back, its hammer and trigger turn, its magazine slides out along the grip; the launcher slides
onto the grip's rail and its pump racks; the knife's blade shoots out of its handle."""
from screenlib import C, P, add, anim, button, pic, rect, self_removing, shake

from kordan_arms import FLASH, LIGHT, SPARK, Grid, gone_on_use, hint, shadow
from kordan_parts import STATIONS, rest, variant_look

# Where each weapon stands in the scene; its parts are placed in its own frame. The PV-47 and
# the LN-38 are not scaled, so that a dragged part keeps up with the finger. The PV-47 stands
# low at its station, its grip just clear of the slide strip, so that the muzzle flash (drawn
# at MUZZLE_FLASH of its size) reaches up to the top of the view and no further.
PV47_AT = [-2700, 1066]
MUZZLE_FLASH = 0.8
LN38_AT = [-2000, 460]
DG85_AT = [-2750, 700]
DG85_SCALE = 0.55

EMPTY = "AudioLib/PV47 & LN38 Empy.mp3"

# ---------------------------------------------------------------- PV-47
# The pistol stands muzzle up with its grip to the right, so that the magazine slides out of
# the grip to the right and a dropped one falls off to the lower right.
PV47 = Grid([421, -490], 1.2, rotation=-90.0)
MAG_AT = [520, -283]                  # the magazine seated: its element's place
TRIGGER_PIN = PV47.point(44.7, 2)
HAMMER_PIN = PV47.point(18.5, -7)
MUZZLE = PV47.point(96, -7)
PORT = PV47.point(53, -11)
SLIDE_KICK = 70                       # how far the slide comes back, along the gun (down)


def pv47_part(name, part, origin=(0, 0), **kw):
    """A part of the pistol; on the Zavek suit it is drawn in the Zavek colours."""
    zavek = variant_look([["Zavek", "picture", "Texture/Kordan/PV-47_%s_Zavek.png" % part]])
    return {**PV47.picture(name, "Texture/Kordan/PV-47_%s.png" % part, origin, **kw), **zavek}


def pv47():
    return {"name": "PV-47", "position": PV47_AT, "visible": False, "children": [
        shadow([470, -110], 700),
        {"name": "Ammo_Layer_Mask", "position": MAG_AT, "comment": "the magazine; its handle is the "
         "PV_47_Reload strip, which stays where it is when the magazine drops", "children": [
            pv47_part("Magazine", "Magazine", MAG_AT)]},
        pv47_part("Frame", "Frame"),
        {"name": "Trigger", "position": TRIGGER_PIN, "children": [pv47_part("Blade", "Trigger", TRIGGER_PIN)]},
        {"name": "Hammer", "position": HAMMER_PIN, "children": [pv47_part("Blade", "Hammer", HAMMER_PIN)]},
        pv47_part("Barrel", "Barrel"),
        {"name": "Slide", "position": PV47.at, "script": "Effect_Cue",
         "fields": {"holder": "../Spark_Point", "animation": "Recoil"},
         "comment": "kicks back with every muzzle flash", "children": [
             pv47_part("Slide", "Slide", PV47.at), pv47_part("Glow", "Edge", PV47.at),
             {"name": "AnimationPlayer", "kind": "AnimationPlayer", "animations": [pv47_recoil()]}]},
        pic("Smoke", "Texture/Kordan/Gun_Smoke.png", position=add(MUZZLE, [0, -60]), scale=[0.5, 0.5], opacity=0.0),
        {"name": "Wadah_Pelor", "position": PORT, "comment": "casings leave the ejection port"},
        {"name": "Spark_Point", "position": MUZZLE, "scale": [MUZZLE_FLASH, MUZZLE_FLASH]},
        gone_on_use(hint("Hint_Trigger", add(TRIGGER_PIN, [40, 20]), "udah_henshin PV_47_ammo_equip",
                         done="PV_47_ammo_click", idle=False), "../Spark_Point"),
        hint("Hint_Pull", [790, -283], "udah_henshin PV_47_ammo_equip !PV_47_ammo_click",
             done="!PV_47_ammo_equip", chevron=True),
        hint("Hint_Push", [1060, -283], "udah_henshin !PV_47_ammo_equip !PV_47_ammo_click",
             chevron=True, rotation=180.0),
        button("PV_47_Trigger", add(TRIGGER_PIN, [0, 15]), [190, 180]),
        button("PV_47_Reload", [860, -283], [600, 230],
               comment="the magazine's handle: the base of the grip and the way the magazine slides"),
    ]}


def pv47_recoil():
    """What every round does to the pistol: the slide's own animation, cued by the muzzle flash."""
    back = add(PV47.at, [0, SLIDE_KICK])
    return anim("Recoil", 0.6, [
        P(".", "position", [[0, PV47.at], [0.03, back], [0.11, PV47.at]]),
        P("../Hammer", "rotation", [[0, 0.0], [0.03, 38.0], [0.12, 0.0]]),
        P("Glow", "opacity", [[0, 1.0], [0.02, 0.4], [0.2, 1.0]]),
        P("../Smoke", "opacity", [[0, 0.0], [0.05, 0.55], [0.6, 0.0]]),
        P("../Smoke", "scale", [[0, [0.35, 0.35]], [0.6, [1.1, 1.3]]]),
        P("../Smoke", "position", [[0, add(MUZZLE, [0, -40])], [0.6, add(MUZZLE, [-30, -260])]]),
    ], "the slide kicks back for three frames and returns, the hammer cocks, a wisp of smoke "
       "rises from the muzzle")


# ---------------------------------------------------------------- LN-38
# A grip with the trigger stays put; the launcher tube slides in from the left along x and
# locks onto the grip's rail at -244. Both face left, away from the suit.
GRIP = Grid([-400, 77], 2.4, flip=True)                      # PV-47 frame and trigger, mirrored
LN38_PIN = GRIP.point(44.7, 2)
TUBE = Grid([-735, -143], 1.3, w=1800, h=675, flip=True)    # in the launcher's own frame
TUBE_Y = TUBE.point(50, -1)[1]
LN38_MUZZLE = TUBE.point(96, -1)
PUMP_REST = -1350
LN38_TARGET = [-2010, -60]           # where the shots land, just past the muzzle and in the view
# The centre of station 0's view, in the LN-38's frame.
LN38_VIEW = [STATIONS[0][0][0] - LN38_AT[0], STATIONS[0][0][1] - LN38_AT[1]]


def pump():
    ridges = [rect("Ridge_%d" % i, [x, 0], [18, 300], "4a525e", centered=True)
              for i, x in enumerate([-72, -36, 0, 36, 72])]
    return {"name": "Pump_Mask", "position": [PUMP_REST, TUBE_Y], "comment": "the pump sleeve round the barrel",
            "children": [
                rect("Sleeve", [0, 0], [230, 330], "23272e", centered=True),
                rect("Top", [0, -150], [230, 26], "6b7584", centered=True),
                *ridges,
                rect("Band", [0, 130], [230, 30], "b3262b", centered=True),
                hint("Hint_Pump", [0, 0], "udah_henshin LN_38_equip !LN_38_ready !LN_38_pump",
                     done="LN_38_ready", chevron=True, scale=1.2),
                button("LN_38_Pump", [0, 0], [300, 380])]}


def ln38():
    tube = {"name": "LN-38", "position": [-2000, 0], "comment": "the launcher tube: away at x -2000, "
            "locked at -244", "children": [
                {**shadow([-1022, 414], 1500), "comment": "the tube's own floor shadow, which goes away with it"},
                TUBE.picture("Body", "Texture/Kordan/LN-38_Body.png"),
                pic("Heat", LIGHT, position=add(LN38_MUZZLE, [180, 0]), scale=[3.2, 1.4], opacity=0.0,
                    color="ff7a2a", blend="add"),
                pump(),
                {"name": "Spark_Point", "position": LN38_MUZZLE}]}
    trigger = {"name": "Trigger", "position": LN38_PIN, "children": [
        GRIP.picture("Blade", "Texture/Kordan/PV-47_Trigger.png", LN38_PIN, flip_h=True),
        {**pic("Trigger", LIGHT, position=[-26, 90], scale=[0.5, 0.5], color="ff3b3b", blend="add"),
         "comment": "the trigger's ready lamp; it goes dark while the heavy shot plays"}]}
    summon = {"name": "LN-38_Summon", "position": [-700, TUBE_Y], "comment": "grab here and pull the "
              "launcher in to the right", "children": [
                  pic("Ring", "Texture/Ui/Button_Round.png", scale=[1.2, 1.2]),
                  hint("Hint_Summon", [270, 0], "udah_henshin !LN_38_equip !LN_38_summon",
                       done="LN_38_equip", chevron=True, scale=1.3),
                  button("LN_38_Summon", [0, 0], [260, 260])]}
    return {"name": "LN-38", "position": LN38_AT, "visible": False, "children": [
        pic("Grenade", "Texture/Kordan/Pelor.png", position=LN38_MUZZLE, scale=[2.4, 2.4], opacity=0.0),
        shadow([-230, 414], 760),
        GRIP.picture("Grip", "Texture/Kordan/PV-47_Frame.png", flip_h=True),
        tube,
        trigger,
        summon,
        hint("Hint_Trigger", add(LN38_PIN, [-20, 90]), "udah_henshin LN_38_equip LN_38_ready", scale=1.3),
        button("PV_47_Trigger", add(LN38_PIN, [-15, 70]), [240, 260]),
        {"name": "Target", "position": LN38_TARGET, "comment": "where the finishing shots explode, in "
         "front of everything", "children": [{"name": "Upper", "position": [330, -300]},
                                             {"name": "Lower", "position": [360, 330]}]},
        {**pic("Flash", "Texture/Kordan/Glare.png", position=LN38_VIEW, scale=[3.3, 3.3], opacity=0.0,
               color="fff0d8"), "comment": "the finishers' flash, over the whole of station 0's view"},
    ]}


def ln38_hisatsu():
    w = "Weapon/Left/LN-38/"
    fly = [add(LN38_MUZZLE, [-244, 0]), add(LN38_TARGET, [120, -30]), LN38_TARGET]
    heavy = anim("LN-38_Hisatsu_0", 3.0, [
        C(".", [(0, "play_audio", ["AudioLib/LN-38_Hisatsu_0.mp3", 0.0]),
                (0.28, "add_explode", [w + "Target", "LN-38"]),
                (0.4, "add_smoke", [])]),
        *[P(w + p, k, v) for (p, k, v) in [
            ("LN-38", "position", [[0, [-244, 0]], [0.05, [-180, 0]], [0.5, [-244, 0]]]),
            ("Grenade", "opacity", [[0, 0.0], [0.02, 1.0], [0.27, 1.0], [0.28, 0.0]]),
            ("Grenade", "position", [[0, fly[0]], [0.16, fly[1]], [0.28, fly[2]]]),
            ("Grenade", "rotation", [[0, 0.0], [0.28, -540.0]]),
            ("LN-38/Heat", "opacity", [[0, 0.0], [0.04, 1.0], [0.8, 0.7], [2.8, 0.0]]),
        ]],
        P(w + "Trigger/Trigger", "visible", [[2.98, True]], "step"),
        P(w + "Flash", "opacity", [[0, 0.0], [0.26, 0.0], [0.29, 1.0], [0.8, 0.0]]),
        shake(0.28, 26, 8, path="Weapon/Left", centre=(0, 0)),
    ], "the heavy shot: the tube jumps back, the shell spins out, and 0.28 s later it bursts in a "
       "fireball with a full-screen flash and a hard jolt of the weapons (the camera stays at its "
       "station); the barrel glows and smokes "
       "while the battery holds")
    cluster = anim("LN-38_Hisatsu_1", 2.2, [
        C(".", [(0, "play_audio", ["AudioLib/LN-38_Hisatsu_1.mp3", 0.0]),
                (0.22, "add_explode", [w + "Target", "LN-38_Burst"]),
                (0.42, "add_explode", [w + "Target/Upper", "LN-38_Burst"]),
                (0.62, "add_explode", [w + "Target/Lower", "LN-38_Burst"]),
                (0.7, "add_smoke", [])]),
        *[P(w + p, k, v) for (p, k, v) in [
            ("LN-38", "position", [[0, [-244, 0]], [0.04, [-200, 0]], [0.35, [-244, 0]]]),
            ("Grenade", "opacity", [[0, 0.0], [0.02, 1.0], [0.21, 1.0], [0.22, 0.0]]),
            ("Grenade", "position", [[0, fly[0]], [0.22, fly[2]]]),
            ("Grenade", "rotation", [[0, 0.0], [0.22, -400.0]]),
            ("LN-38/Heat", "opacity", [[0, 0.0], [0.04, 0.8], [2.0, 0.0]]),
        ]],
        *[P(w + "Flash", "opacity", [[0, 0.0]] + sum(
            ([[t - 0.01, 0.0], [t + 0.02, 0.7], [t + 0.18, 0.0]] for t in (0.22, 0.42, 0.62)), []))],
        P("Weapon/Left", "position", shake(0.22, 12, 4, path="Weapon/Left", centre=(0, 0))["keys"] +
          shake(0.62, 16, 5, path="Weapon/Left", centre=(0, 0))["keys"]),
    ], "the cluster shot: the shell splits into three bursts, 0.2 s apart, each with a flash and a "
       "jolt; the battery keeps draining")
    return [heavy, cluster]


# ---------------------------------------------------------------- DG-85
# A knife lying blade-left; the blade slides out of the front of its handle (x 2172 in, 900
# out, in the knife's own frame, which is drawn at 0.55).
BLADE = Grid([2172 - 26 * 17.33, -17], 17.33 / 14.4, w=1600, h=600, flip=True)   # in the blade's frame
HANDLE = Grid([1540, 0], 20.6 / 14.4, w=1600, h=600, flip=True)                  # a pistol slide, lengthwise
KNIFE_PIN = [1050, -150]


def dg85():
    blade_pic = BLADE.picture("Steel", "Texture/Kordan/DG-85_Blade.png", origin=(2172, 0))
    handle_c = HANDLE.point(47.5, -7.75)
    handle = HANDLE.picture("Handle", "Texture/Kordan/DG-85_Handle.png", flip_h=True)
    handle["position"] = add(handle["position"], [HANDLE.at[0] - handle_c[0], HANDLE.at[1] - handle_c[1]])
    return {"name": "DG-85", "position": DG85_AT, "scale": [DG85_SCALE, DG85_SCALE], "visible": False, "children": [
        shadow([1500, 316], 1900),
        {"name": "Blade_Mask", "comment": "the blade slides in and out behind the handle's front",
         "children": [{"name": "Blade", "position": [2172, 0], "children": [blade_pic]}]},
        handle,
        rect("Mouth", [870, 0], [40, 250], "15181d", centered=True),
        pic("Lamp", LIGHT, position=[1900, 0], scale=[0.7, 0.5], color="5fd3ff", opacity=0.8, blend="add"),
        {"name": "Trigger_Mask", "position": KNIFE_PIN, "comment": "the flick lever on the handle's back",
         "children": [rect("Lever", [-60, -30], [140, 60], "c9ced6"),
                      rect("Tip", [60, -40], [40, 80], "5fd3ff")]},
        {"name": "Spark_Point", "position": [300, 0]},
        hint("Hint_Trigger", add(KNIFE_PIN, [20, -170]), "udah_henshin !DG_85_blade", done="DG_85_blade",
             scale=1.8),
        gone_on_use(hint("Hint_Strike", [1500, 0], "udah_henshin DG_85_blade", scale=1.8), "../Spark_Point"),
        button("DG_85_Batang", [1500, 40], [1200, 300], comment="the shaft: strike with the blade out"),
        button("DG_85_Trigger", add(KNIFE_PIN, [20, -40]), [380, 300]),
    ]}


def elements():
    return [pv47(), ln38(), dg85()]


def connections():
    c = []
    for weapon in ("PV-47", "LN-38"):
        base = "Weapon/Left/%s/" % weapon
        c += [{"from": base + "PV_47_Trigger", "signal": "button_down", "method": "_on_PV_47_Trigger_button_down"},
              {"from": base + "PV_47_Trigger", "signal": "button_up", "method": "_on_PV_47_Trigger_button_up"}]
    for path, handler in (("PV-47/PV_47_Reload", "PV_47_Reload"),
                          ("LN-38/LN-38_Summon/LN_38_Summon", "LN_38_Summon"),
                          ("LN-38/LN-38/Pump_Mask/LN_38_Pump", "LN_38_Pump"),
                          ("DG-85/DG_85_Trigger", "DG_85_Trigger")):
        c += [{"from": "Weapon/Left/" + path, "signal": "button_down", "method": "_on_%s_button_down" % handler},
              {"from": "Weapon/Left/" + path, "signal": "button_up", "method": "_on_%s_button_up" % handler}]
    c.append({"from": "Weapon/Left/DG-85/DG_85_Batang", "signal": "button_down",
              "method": "_on_DG_85_Batang_button_down"})
    return c


def animations():
    return ln38_hisatsu()


def rest_poses():
    w = "Weapon/Left/"
    return [rest(w + "PV-47/Hint_Trigger_Mark", "opacity", 1.0),
            rest(w + "DG-85/Hint_Strike_Mark", "opacity", 1.0),
            rest(w + "PV-47/Ammo_Layer_Mask", "position", MAG_AT),
            rest(w + "PV-47/Ammo_Layer_Mask", "rotation", 0.0),
            rest(w + "PV-47/Trigger", "rotation", 0.0),
            rest(w + "PV-47/Slide", "position", PV47.at),
            rest(w + "PV-47/Hammer", "rotation", 0.0),
            rest(w + "PV-47/Smoke", "opacity", 0.0),
            rest(w + "LN-38/LN-38", "position", [-2000, 0]),
            rest(w + "LN-38/LN-38/Pump_Mask", "position", [PUMP_REST, TUBE_Y]),
            rest(w + "LN-38/LN-38/Heat", "opacity", 0.0),
            rest(w + "LN-38/Grenade", "opacity", 0.0),
            rest(w + "LN-38/Trigger", "rotation", 0.0),
            rest(w + "LN-38/Trigger/Trigger", "visible", True),
            rest(w + "LN-38/LN-38_Summon", "visible", True),
            rest(w + "DG-85/Blade_Mask/Blade", "position", [2172, 0]),
            rest(w + "DG-85/Trigger_Mask", "rotation", 0.0)]


def tracks(name):
    if name in ("RESET", "Senjata_Kiri_Reset"):
        return rest_poses()
    return []


# ---------------------------------------------------------------- effect prefabs
def ln38_spark():
    """The launcher's muzzle blast, pointing left (its holder faces left)."""
    return {"comment": "The LN-38's muzzle blast: a tongue of fire to the left, a white core and a spray "
                       "of sparks; it removes itself.", "root": {
        "name": "LN-38_Spark", "kind": "ParticleEmitter", "one_shot": True, "amount": 26, "lifetime": 0.35,
        "speed": 1100, "spread": 22, "direction": 180.0, "gravity": [0, 300], "particle_scale": 1.4,
        "picture": SPARK, "blend": "add", "color": "ffc060", "children": [
            pic("Fire", "Texture/Kordan/LN-38_Muzzle.png", position=[-230, 0], flip_h=True, scale=[0, 0], opacity=0.0, blend="add"),
            pic("Core", FLASH, scale=[0, 0], opacity=0.0, color="fff4d0", blend="add"),
            self_removing(0.4, [
                P("Fire", "scale", [[0, [0.6, 0.8]], [0.04, [1.2, 1.3]], [0.16, [0.8, 0.5]]]),
                P("Fire", "opacity", [[0, 1.0], [0.16, 0.0]]),
                P("Core", "scale", [[0, [0.5, 0.5]], [0.05, [0.9, 0.9]], [0.2, [0.2, 0.2]]]),
                P("Core", "opacity", [[0, 1.0], [0.2, 0.0]])])]}}


def explosion(name, size, length, comment, debris=40):
    """A fireball: a burst that swells and cools, a ring, smoke that rises and a spray of debris."""
    s = size
    return {"comment": comment, "root": {
        "name": name, "kind": "ParticleEmitter", "one_shot": True, "amount": debris, "lifetime": 0.9,
        "speed": 1300 * s, "spread": 180, "direction": -90.0, "gravity": [0, 1400], "particle_scale": 1.8 * s,
        "picture": SPARK, "blend": "add", "color": "ffb040", "children": [
            pic("Smoke", "Texture/Kordan/Smoke.png", scale=[0, 0], opacity=0.0),
            pic("Fireball", "Texture/Kordan/LN-38_Fireball.png", scale=[0, 0], opacity=0.0),
            pic("Core", FLASH, scale=[0, 0], opacity=0.0, color="fff4d0", blend="add"),
            pic("Ring", "Texture/Kordan/Shockwave.png", scale=[0, 0], opacity=0.0, color="ffd8a0"),
            self_removing(length, [
                P("Core", "scale", [[0, [0.6 * s, 0.6 * s]], [0.06, [2.6 * s, 2.6 * s]], [0.35, [1.4 * s, 1.4 * s]]]),
                P("Core", "opacity", [[0, 1.0], [0.35, 0.0]]),
                P("Fireball", "scale", [[0, [0.3 * s, 0.3 * s]], [0.12, [1.9 * s, 1.9 * s]], [0.7, [2.3 * s, 2.3 * s]]]),
                P("Fireball", "opacity", [[0, 1.0], [0.3, 1.0], [0.75, 0.0]]),
                P("Fireball", "color", [[0, "ffffff"], [0.15, "ffd890"], [0.45, "ff7a30"], [0.75, "7a3a20"]], "step"),
                P("Ring", "scale", [[0, [0.4 * s, 0.4 * s]], [0.5, [4.0 * s, 4.0 * s]]]),
                P("Ring", "opacity", [[0, 0.9], [0.5, 0.0]]),
                P("Smoke", "scale", [[0.1, [1.0 * s, 1.0 * s]], [length, [3.2 * s, 2.8 * s]]]),
                P("Smoke", "opacity", [[0, 0.0], [0.25, 0.8], [length, 0.0]]),
                P("Smoke", "position", [[0.1, [0, 0]], [length, [0, -380 * s]]])])]}}


def blade_spark():
    """The DG-85's and the Vortig_Accel's strike: a streak along the blade, a star, sparks."""
    return {"comment": "A blade's strike: a white-hot streak along the edge, a star and sparks flying out "
                       "with gravity; it removes itself.", "root": {
        "name": "Spark_Long", "kind": "ParticleEmitter", "one_shot": True, "amount": 22, "lifetime": 0.45,
        "speed": 1100, "spread": 70, "direction": -90.0, "gravity": [0, 1800], "particle_scale": 2.0,
        "picture": SPARK, "blend": "add", "color": "e8f4ff", "children": [
            pic("Streak", "Texture/Kordan/Blade_Streak.png", scale=[0, 0], opacity=0.0, blend="add"),
            pic("Star", FLASH, scale=[0, 0], opacity=0.0, color="ffffff", blend="add"),
            self_removing(0.5, [
                P("Streak", "scale", [[0, [0.8, 1.2]], [0.06, [4.6, 1.8]], [0.3, [5.6, 0.5]]]),
                P("Streak", "position", [[0, [300, 0]], [0.3, [-300, 0]]]),
                P("Streak", "opacity", [[0, 1.0], [0.3, 0.0]]),
                P("Star", "scale", [[0, [0.4, 0.4]], [0.05, [1.6, 1.6]], [0.3, [0.5, 0.5]]]),
                P("Star", "opacity", [[0, 1.0], [0.3, 0.0]])])]}}


def prefabs():
    return {
        "LN-38_Spark": ln38_spark(),
        "LN-38_Hisatsu": explosion("LN-38_Hisatsu", 2.2, 1.8, "The LN-38's heavy shot landing: a white "
                                   "flash, a fireball that swells and cools from yellow to smoke, a "
                                   "shockwave and debris; it removes itself.", debris=60),
        "LN-38_Burst_Hisatsu": explosion("LN-38_Burst_Hisatsu", 1.4, 1.2, "One burst of the LN-38's "
                                         "cluster shot: a smaller fireball, ring and debris; it removes "
                                         "itself.", debris=24),
        "Spark_Long": blade_spark(),
    }
