#!/usr/bin/env python3
"""Writes assets/Scene/Guide.json: the list of guides and one illustrated guide per hero.
`python3 guide_gen.py --recipes` prints the asset-list lines of the guides' page pictures."""
import sys

import another_orvane_gen as another
import tessik_gen as tessik
from screenlib import C, P, add, main
from stills import seen, still

# ---- where the parts are on each page picture (1600 x 900 pixels) ----------
BELT = {"buckle": (800, 480), "top": (800, 178), "left": (304, 494), "right": (1296, 494)}
BATTERY = {"button": (800, 480), "meter": (700, 480), "left": (300, 492), "right": (1296, 492),
           "slide": (800, 800)}  # the slide strip runs under the belt
BODY = {"head": (800, 112), "chest": (800, 312), "belt": (800, 455), "belt_top": (800, 412), "lhand": (612, 538),
        "rhand": (988, 538), "feet": (800, 812)}
PISTOL = {"trigger": (712, 525), "mag": (457, 590), "muzzle": (1475, 350), "slide": (750, 350)}
LAUNCHER = {"body": (260, 430), "pump": (1137, 430), "grip": (592, 650), "rail": (832, 250),
            "muzzle": (1430, 430)}
GATLING = {"keys": (417, 430), "top": (367, 182), "barrel": (1100, 450), "trigger": (400, 695),
           "mag": (215, 600), "band": (950, 450)}
SWORD = {"pommel": (170, 450), "grip": (325, 450), "guard": (475, 450), "blade": (1000, 450)}
HALBERD = {"butt": (95, 450), "grip": (417, 450), "shaft": (750, 450), "gem": (1215, 450),
           "axe": (1175, 250)}
DUAL = {"gem": (800, 450), "left": (300, 450), "right": (1300, 450)}
POD = {"box": (475, 312), "upper": (987, 325), "lower": (987, 570)}
CLAW = {"button": (225, 450), "band": (570, 450), "blades": (1125, 375)}
WHIP = {"handle": (150, 450), "cord": (750, 400), "tip": (1475, 295)}
BLADE = {"handle": (225, 450), "pivot": (367, 450), "edge": (950, 450), "tip": (1500, 450)}

# ---- pages that show a hero screen: a still of the screen itself -----------------
# The page picture is then the screen's stage, and over it stands a still made from the hero
# screen's own data (stills.py), seen by its camera at one station: the guide shows the
# screen as it is, and follows it when its art or layout changes. The view's 1920 x 1080
# units are laid on the picture's 1600 x 900 pixels.
VIEW_ON_PICTURE = 1600 / 1920


def px(view_point):
    """A point of a hero screen's view, in the page picture's pixels."""
    return (round(view_point[0] * VIEW_ON_PICTURE, 1), round(view_point[1] * VIEW_ON_PICTURE, 1))


def page_still(root, camera, items):
    """The still of a page, its own screen file: the guide builds it into the page's slot
    when the page is shown and frees it when the page goes."""
    return still("Still", root, camera, items, position=[-800, -450],
                 scale=[round(VIEW_ON_PICTURE, 4), round(VIEW_ON_PICTURE, 4)])


def element_at(root, path):
    e = root
    for part in path.split("/"):
        e = next(c for c in e["children"] if c["name"] == part)
    return e


# Tessik: the body view at home, the hand views at their stations; the hand button lives in
# the screen's layer, in the same place in every view.
TS = tessik.screen["root"]
TS_HOME, TS_LEFT, TS_RIGHT = [tessik.HOME, 540], [tessik.LEFT, 540], [tessik.RIGHT, 540]
TS_HAND_BUTTON = element_at(TS, "Hud/Hand_Attack")["position"]
TS_BELT_LOOK = {"": {"opacity": 1.0, "scale": [tessik.BELT_SCALE, tessik.BELT_SCALE]}, "Ring": None}
TS_HUD = ("Hud/Hand_Attack", {"": {"visible": True}})


def tessik_suit(form):
    lamp = {"Lampu": {"opacity": 1.0}} if form == "Normal" else {"Lampu_Merah": {"opacity": 1.0}}
    return [("Stage/Body_View", {"stage": True}),
            ("Suit/Armor", {"": {"opacity": 1.0, "picture": tessik.T + "Tessik_%s.png" % form}}),
            ("Suit/Sabuk", {**TS_BELT_LOOK, **lamp}),
            ("Suit/Eye", {"": {"opacity": 0.5, **({} if form == "Normal" else {"color": tessik.GLOW_X})}})]


def tessik_hand(side):
    weapon = "Weapon/Weapon_" + side
    items = [("Stage/%s_View" % ("Left" if side == "Kiri" else "Right"), {"stage": True}),
             (weapon, {"Hand_Kuning": {"visible": True}, "Hand_Kuning/Kuku": {"opacity": 1.0, "position": [0, 0]},
                       "Hand_Kuning/Glint": None, "Hand_Merah": None,
                       # the whip out, as its summon leaves it
                       **({"Pecut": {"scale": [1.0, 1.0], "rotation": 0.0}} if side == "Kanan" else {}),
                       **({"Hand_Kuning/Kuku": None} if side == "Kanan" else {})}),
             TS_HUD]
    return items


TS_CHEST, TS_BELT = px(tessik.at_fig(tessik.CHEST)), px(tessik.at_fig(tessik.BUCKLE))
TS_LHAND, TS_RHAND = px(tessik.at_fig(tessik.HANDS[0])), px(tessik.at_fig(tessik.HANDS[1]))
TS_BUTTON = px(TS_HAND_BUTTON)
TS_TIPS = px(seen(add([tessik.LEFT + 40, 560], [tessik.TIPS[0] * tessik.HAND_SCALE, tessik.TIPS[1] * tessik.HAND_SCALE]),
                  TS_LEFT))
# The middle of the whip's chain in the right hand view: 30 grid units (of 7.2 pixels) out
# from the grip, in the mirrored hand's frame.
TS_CORD = px(seen(add([tessik.RIGHT - 40, 560], [-tessik.HAND_SCALE * (tessik.WHIP_GRIP[0] + 30 * 7.2),
                                                  tessik.HAND_SCALE * tessik.WHIP_GRIP[1]]), TS_RIGHT))

# Another Orvane: home, transformed with the belt worn; the pistol view one station left.
AO = another.screen["root"]
AO_HOME, AO_PISTOL = [960, 540], element_at(AO, "Bg_PV-47")["position"]
AO_GUN = element_at(AO, "Senjata/PV-47")["position"]
AO_SUIT = [("Bg_Home", {"stage": True}),
           ("Body/Armor", {"": {"opacity": 1.0}, "Trail": None}),
           ("Body/Sabuk", {"": {"opacity": 1.0, "scale": [another.BELT_SCALE, another.BELT_SCALE]},
                           "Lampu": {"opacity": 0.8}}),
           ("Body/Eye", {"": {"opacity": 0.6}})]
AO_LENS = px(add(another.BODY_AT, another.LENS))
AO_CHEST = px(add(another.BODY_AT, add(another.FIGURE, another.along_spine("stand", 18))))
AO_HEAD = px(add(another.BODY_AT, add(another.EYE, [0, -40])))
AO_TRIGGER = px(seen(add(AO_GUN, another.TRIGGER_PIN), AO_PISTOL))
AO_MAG = px(seen(add(AO_GUN, another.MAG_BASE), AO_PISTOL))

STILLS = {
    ("Tessik", 0): (TS, TS_HOME, tessik_suit("Normal") + [TS_HUD]),
    ("Tessik", 1): (TS, TS_HOME, tessik_suit("Exceed") + [("Hints/Hint_Swipe_L", {}), ("Hints/Hint_Swipe_R", {}),
                                                          TS_HUD]),
    ("Tessik", 2): (TS, TS_LEFT, tessik_hand("Kiri")),
    ("Tessik", 3): (TS, TS_RIGHT, tessik_hand("Kanan")),
    ("Another_Orvane", 0): (AO, AO_HOME, AO_SUIT),
    ("Another_Orvane", 1): (AO, AO_HOME, AO_SUIT + [("Body/Hint_Swipe", {})]),
    ("Another_Orvane", 2): (AO, AO_PISTOL, [("Bg_PV-47", {"stage": True}),
                                            ("Senjata/PV-47", {"Hint": {}})]),
}

# Gestures and the tag that a mark shows above its ring.
TAG = {"tap": "TAP", "hold": "HOLD", "both": "BOTH", "right": "\u2192", "left": "\u2190",
       "sideways": "\u2194", "up": "\u2191", "look": "LOOK"}

# guide -> (title, [(recipe, sub-title, [(text, gesture, [points])])])
GUIDES = [
    ("Orvane", "ORVANE", [
        ("belt\thero=Orvane form=Ground", "Summon the belt and transform", [
            ("Tap the buckle: the ground belt appears.", "tap", [BELT["buckle"]]),
            ("Or keep your finger on the buckle: the shine belt appears.", "hold", [BELT["buckle"]]),
            ("Ground belt: hold the left button until the belt decides: Flame.", "hold", [BELT["left"]]),
            ("Hold the right button instead: Storm.", "hold", [BELT["right"]]),
            ("Hold both side buttons: Ground.", "both", [BELT["left"], BELT["right"]]),
            ("Shine belt: hold one side button and press the other: Burn.", "both",
             [BELT["left"], BELT["right"]]),
        ]),
        ("belt\thero=Orvane form=Trinity", "Change forms", [
            ("Transformed, hold the left button alone: Flame.", "hold", [BELT["left"]]),
            ("Hold the right button alone: Storm.", "hold", [BELT["right"]]),
            ("Both buttons in Ground, Flame or Storm: Trinity. Both in Trinity: Ground.", "both",
             [BELT["left"], BELT["right"]]),
            ("Ground: hold the centre button till the belt shines, then both: Burn.",
             "hold", [BELT["buckle"]]),
            ("In Burn, both side buttons: Shine. In Shine, both: back to Burn.", "both",
             [BELT["left"], BELT["right"]]),
            ("Hold the top button to change back.", "hold", [BELT["top"]]),
        ]),
        ("weapon\tshape=sword form=Flame", "Flame sword and the weapon views", [
            ("In Flame, press and let go of the centre button: the sword comes out.", "hold",
             [SWORD["grip"]]),
            ("Swipe right by more than 400 units to look at the sword.", "right", [SWORD["blade"]]),
            ("Tap the hilt: a slash.", "tap", [SWORD["grip"]]),
            ("Tap the lamp: the horns open. Then the hilt: the flame finisher.", "tap",
             [SWORD["pommel"]]),
            ("Trinity draws twice: the sword first, then the halberd.", "tap", [SWORD["guard"]]),
            ("Swipe back to the left to see the belt again.", "left", [SWORD["blade"]]),
        ]),
        ("weapon\tshape=halberd form=Storm", "Storm halberd", [
            ("In Storm, draw with the centre button, then swipe left over 400 units.",
             "left", [HALBERD["shaft"]]),
            ("Tap the halberd: a slash, right and left in turn.", "tap", [HALBERD["gem"]]),
            ("Hold it: the halberd spins and smokes.", "hold", [HALBERD["shaft"]]),
            ("Let go once the smoke roars: the halberd is charged.", "hold", [HALBERD["axe"]]),
            ("Press it again: the storm finisher.", "tap", [HALBERD["gem"]]),
        ]),
        ("body\tform=Ground", "Kick and punch finishers", [
            ("Ground, Trinity, Burn or Shine: tap the top button to charge a finisher.", "tap",
             [BODY["belt_top"]]),
            ("Tap it again once the charge has played: a kick, or a punch in Burn.", "tap",
             [BODY["belt_top"]]),
            ("While a finisher is charged, the side buttons wait.", "look", [BODY["belt"]]),
            ("A finger that slides far from the top button changes the view instead.", "sideways",
             [BODY["belt_top"]]),
        ]),
        ("weapon\tshape=dual form=Burn", "Burn and Shine swords", [
            ("In Burn or Shine, press the centre button and let go: the dual sword.", "hold",
             [DUAL["gem"]]),
            ("Burn: swipe right to see it. Shine: swipe either way, one sword a side.", "sideways",
             [DUAL["gem"]]),
            ("Burn: tap the sword for a slash.", "tap", [DUAL["right"]]),
            ("Hold it until it burns: the next ten taps are charged slashes.", "hold", [DUAL["left"]]),
            ("Shine: every tap sends an echo from both swords.", "tap", [DUAL["left"], DUAL["right"]]),
        ]),
    ]),
    ("Kordan", "KORDAN FAMILY", [
        ("belt\thero=Kordan buckle=battery", "Suit up", [
            ("Press the battery button: the suit goes on.", "tap", [BATTERY["button"]]),
            ("The meter drains: Kordan 360 s, Taviro 390 s, Lunmar 325 s.", "look", [BATTERY["meter"]]),
            ("Left belt button: the next left-hand weapon.", "tap", [BATTERY["left"]]),
            ("Right belt button: the next right-hand weapon.", "tap", [BATTERY["right"]]),
            ("Drag along the strip under the belt: right to the left hand, left to the right.", "sideways",
             [BATTERY["slide"]]),
            ("Hold the battery button to take the suit off.", "hold", [BATTERY["button"]]),
        ]),
        ("weapon\tshape=pistol hero=Kordan", "PV-47 pistol", [
            ("Press the trigger: up to 72 shots.", "tap", [PISTOL["trigger"]]),
            ("Pull the magazine to the right and let go: it drops.", "right", [PISTOL["mag"]]),
            ("Press its handle, push it back and let go: full again.", "left", [PISTOL["mag"]]),
        ]),
        ("weapon\tshape=launcher hero=Kordan", "LN-38 launcher", [
            ("Drag the launcher in from the left until it locks on.", "right", [LAUNCHER["body"]]),
            ("Drag the pump to the right: one shell goes in, three in all.", "right",
             [LAUNCHER["pump"]]),
            ("Press the trigger: a finishing shot.", "tap", [LAUNCHER["grip"]]),
        ]),
        ("weapon\tshape=gatling hero=Taviro", "RV-73 gatling (Taviro)", [
            ("Type 2, 1, 3 on the number buttons, then press Enter.", "tap", [GATLING["keys"]]),
            ("Drag the gun's cover to the right: it slides forward off the barrel.", "right",
             [GATLING["top"]]),
            ("Press the round handle under it and drag left: the barrel swings over.", "left",
             [GATLING["barrel"]]),
            ("Hold the trigger: automatic fire, 120 shots.", "hold", [GATLING["trigger"]]),
            ("Empty? The magazine drops: press its handle and push it up.", "up", [GATLING["mag"]]),
            ("Throw the switch down, pull the rocket up, carry it right and fire it.", "up",
             [GATLING["band"]]),
        ]),
        ("weapon\tshape=blade hero=Kordan", "Blades, claw and baton", [
            ("SB-29: press the sword and it unfolds.", "tap", [BLADE["pivot"]]),
            ("Press again once it is open: a slash.", "tap", [BLADE["edge"]]),
            ("HK-16: each press shoots the claw out or pulls it back.", "tap", [BLADE["handle"]]),
            ("Pull the claw back before you move the view.", "look", [BLADE["handle"]]),
            ("Vortig Accel: the trigger pushes the stick out, the body strikes.", "tap",
             [BLADE["tip"]]),
            ("Taviro's DG-85, left hand: the lever flicks the blade out; tap it to strike.", "tap",
             [BLADE["edge"]]),
        ]),
    ]),
    ("Zavek", "ZAVEK", [
        ("belt\thero=Zavek buckle=battery", "The Zavek suit", [
            ("Press the battery button: the suit goes on, PV-47 and Volgar ready.", "tap",
             [BATTERY["button"]]),
            ("The battery lasts 450 s.", "look", [BATTERY["meter"]]),
            ("Drag along the strip under the belt: right to the PV-47, left to the Volgar.", "sideways",
             [BATTERY["slide"]]),
            ("Hold the battery button to take the suit off.", "hold", [BATTERY["button"]]),
        ]),
        ("weapon\tshape=pistol hero=Zavek", "PV-47 pistol", [
            ("Press the trigger: 72 shots.", "tap", [PISTOL["trigger"]]),
            ("Pull the magazine right to drop it, push it back in to reload.", "sideways",
             [PISTOL["mag"]]),
        ]),
        ("weapon\tshape=pod hero=Zavek", "Volgar missiles", [
            ("Press launch: one missile a press, four in all.", "tap", [POD["upper"]]),
            ("Each launch shakes the phone.", "tap", [POD["lower"]]),
            ("Empty, the pod only clicks until the suit comes off.", "look", [POD["box"]]),
        ]),
        ("body\thero=Zavek form=Robot", "Robot mode", [
            ("Empty the PV-47 and all four missiles: the suit turns robot.", "look", [BODY["chest"]]),
            ("Then drag the view once more: the robot comes apart.", "sideways", [BODY["belt"]]),
            ("Suit up again: the robot suit, weapons full.", "tap", [BODY["belt"]]),
        ]),
    ]),
    ("Tessik", "TESSIK", [
        ("stage\thero=Tessik", "Transform", [
            ("Tap the body: the normal form.", "tap", [TS_CHEST]),
            ("Hold the body: straight into the exceed form.", "hold", [TS_CHEST]),
            ("Normal form: hold the belt until its sound starts to loop.", "hold", [TS_BELT]),
            ("Then press the belt: the change to exceed.", "tap", [TS_BELT]),
            ("Hold the body to change back.", "hold", [TS_CHEST]),
        ]),
        ("stage\tform=Exceed", "Finisher and the hand views", [
            ("Tap the body: the finisher gets ready.", "tap", [TS_CHEST]),
            ("Press the body again: the finisher.", "tap", [TS_CHEST]),
            ("Swipe right by more than 400 units: the left hand.", "right", [TS_LHAND]),
            ("From the body, swipe left: the right hand. Swipe back for the body.", "left", [TS_RHAND]),
        ]),
        ("stage\thero=Tessik style=range", "Claws", [
            ("Normal form: hold the hand button (lower right): the claws come out.", "hold", [TS_BUTTON]),
            ("Tap the hand button: a claw strike.", "tap", [TS_BUTTON]),
            ("A change of view puts the claws away.", "sideways", [TS_TIPS]),
            ("Exceed form: every press strikes with both hands.", "tap", [TS_BUTTON]),
        ]),
        ("stage\thero=Tessik style=range", "Whip", [
            ("Normal form: tap the hand button (lower right): the whip comes out.", "tap", [TS_BUTTON]),
            ("Tap it again: the whip goes back.", "tap", [TS_BUTTON]),
            ("With the whip out the view stays and the finisher waits.", "look", [TS_CORD]),
        ]),
    ]),
    ("Another_Orvane", "ANOTHER ORVANE", [
        ("stage\thero=Another_Orvane", "One touch does it all", [
            ("Tap the hero: the belt is summoned.", "tap", [AO_LENS]),
            ("Tap again: transform.", "tap", [AO_LENS]),
            ("Transformed, tap: the finisher charges.", "tap", [AO_CHEST]),
            ("Tap once it is charged: the finisher.", "tap", [AO_CHEST]),
            ("Hold the hero to change back.", "hold", [AO_LENS]),
        ]),
        ("stage\thero=Another_Orvane", "The hidden pistol", [
            ("On the carousel, hold your finger on Another Orvane a while, then let go.",
             "hold", [AO_HEAD]),
            ("Transformed, swipe right by more than 400 units: the pistol.", "right", [AO_CHEST]),
            ("Swipe left to come back; the pistol can be visited once.", "left", [AO_CHEST]),
        ]),
        ("stage\thero=Kordan style=range", "PV-47 pistol", [
            ("Press the trigger: 72 rounds.", "tap", [AO_TRIGGER]),
            ("Drag the magazine to the right and let go far out: it drops.", "right", [AO_MAG]),
            ("Let go close by and it slides back in; a dropped one stays out.", "left", [AO_MAG]),
        ]),
    ]),
]

LIST = [("Orvane_Guide", "Orvane", "Orvane", ""),
        ("Kordan_Guide", "Kordan", "Kordan family", "Kordan, Taviro and Lunmar"),
        ("Zavek_Guide", "Zavek", "Zavek", ""),
        ("Tessik", "Tessik", "Tessik", ""),
        ("Another_Orvane", "Another_Orvane", "Another Orvane", "")]

ROW_Y, ROW_H, ROW_STEP = 245, 96, 106
STEP_X, STEP_W = 1225, 650
ART_POS, ART_SCALE = [640, 560], 0.7


def rel(p):
    return [p[0] - 800, p[1] - 450]


def mark(s, text, gesture, points):
    pts = [rel(p) for p in points]
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    rings = []
    for i, p in enumerate(pts):
        rings.append({"name": "Cincin" if i == 0 else "Cincin_%d" % (i + 1), "kind": "Picture",
                      "picture": "Texture/Guide/Mark.png", "position": [p[0] - cx, p[1] - cy]})
    # Each ring has its tag above it, or below it near the top of the picture.
    tag = TAG[gesture]
    tags = []
    for i, r in enumerate(rings):
        rx, ry = r["position"]
        ty = ry + (-190 if cy + ry > -250 else 120)
        tags.append({"name": "Tag" if i == 0 else "Tag_%d" % (i + 1), "position": [rx, ty], "children": [
            {"name": "Latar", "kind": "Rect", "position": [-100, 2], "size": [200, 72],
             "color": "000000b0"},
            {"name": "Teks", "kind": "Label", "text": tag, "position": [-120, 0], "size": [240, 76],
             "font_size": 56, "color": "ffd34d", "align": "center"}]})
    children = rings + tags
    tracks = []
    for r in rings:
        tracks.append(P(r["name"], "scale", [[0, [0.3, 0.3]], [0.22, [1.2, 1.2]], [0.36, [1.0, 1.0]],
                                             [0.9, [1.18, 1.18]], [1.3, [1.0, 1.0]], [1.8, [1.0, 1.0]]]))
        tracks.append(P(r["name"], "opacity", [[0, 0.0], [0.18, 1.0], [0.9, 0.7], [1.3, 1.0]]))
    # Swipes show their direction: the arrow travels the way the finger goes.
    d = {"right": (1, 0), "left": (-1, 0), "up": (0, -1), "sideways": (1, 0)}.get(gesture)
    for t in tags:
        tracks.append(P(t["name"], "opacity", [[0, 0.0], [0.25, 0.0], [0.45, 1.0]]))
        if d:
            x, y = t["position"]
            a, b = [x - 45 * d[0], y - 45 * d[1]], [x + 45 * d[0], y + 45 * d[1]]
            keys = [[0.45, a], [1.0, b]]
            if gesture == "sideways":
                keys += [[1.5, a]]
            keys += [[1.8, [x, y]]]
            tracks.append(P(t["name"], "position", keys))
    tracks.append(C("../../../../Klik", [(0, "play", [0])]))
    children.append({"name": "Animasi", "kind": "AnimationPlayer",
                     "animations": [{"name": "Start", "length": 1.8, "tracks": tracks}]})
    return {"name": str(s), "position": [cx, cy], "visible": s == 0, "children": children}


def step(s, text):
    return {"name": str(s), "position": [0, ROW_Y + s * ROW_STEP], "children": [
        {"name": "Shade", "kind": "Rect", "size": [STEP_W, ROW_H],
         "color": "2f2f2f" if s == 0 else "181818"},
        {"name": "Nomor", "kind": "Label", "text": str(s + 1), "position": [6, 16], "size": [64, 64],
         "font_size": 44, "color": "ffd34d", "align": "center"},
        {"name": "Teks", "kind": "Label", "text": text, "position": [80, 12], "size": [STEP_W - 96, 80],
         "font_size": 25, "color": "ffffff", "align": "left"},
    ]}


def arrow(name, x, glyph):
    return {"name": name, "kind": "Button", "position": [x, 960], "size": [110, 110],
            "picture": "Texture/Menu/Arrow.png", "children": [
                {"name": "Panah", "kind": "Label", "text": glyph, "position": [-55, -36],
                 "size": [110, 72], "font_size": 54, "color": "1a1a2e", "align": "center"}]}


def guide(name, title, pages):
    n = len(pages)
    sub = []
    marks = []
    steps = []
    lapisan = [{"name": "Page_%d" % p, "visible": False} for p in range(n) if (name, p) in STILLS]
    for p, (_, subtitle, items) in enumerate(pages):
        sub.append({"name": "Page_%d" % p, "visible": p == 0, "children": [
            {"name": "Teks", "kind": "Label", "text": subtitle, "position": [260, 106],
             "size": [1400, 52], "font_size": 40, "color": "dfe6ff", "align": "center"},
            {"name": "Halaman", "kind": "Label", "text": "%d / %d" % (p + 1, n), "position": [540, 936],
             "size": [200, 50], "font_size": 36, "color": "ffffff", "align": "center"}]})
        marks.append({"name": "Page_%d" % p, "visible": p == 0,
                      "children": [mark(s, *it) for s, it in enumerate(items)]})
        steps.append({"name": "Page_%d" % p, "visible": p == 0,
                      "children": [step(s, it[0]) for s, it in enumerate(items)]})
    kontrol = [{"name": "Guide_Step_%d" % s, "kind": "Button",
                "position": [STEP_X + STEP_W / 2, ROW_Y + s * ROW_STEP + ROW_H / 2],
                "size": [STEP_W, ROW_H]} for s in range(STEP_BUTTONS)]
    # The left arrow counts the pages down, the right one up.
    kontrol += [arrow("Guide_Next", 470, "\u25c0"), arrow("Guide_Previous", 810, "\u25b6")]
    return {"name": name, "visible": False, "children": [
        {"name": "Bg", "kind": "Picture", "picture": "Texture/Menu/Menu_Bg.jpg", "position": [960, 540],
         "color": "6070a0"},
        {"name": "Panel", "kind": "Rect", "position": [30, 172], "size": [1860, 868], "color": "0b1028c8"},
        {"name": "Judul", "kind": "Label", "text": title, "position": [460, 26], "size": [1000, 84],
         "font_size": 64, "color": "ffe9a8", "align": "center"},
        {"name": "Sub_Judul", "children": sub},
        {"name": "Ilustrasi", "position": ART_POS, "scale": [ART_SCALE, ART_SCALE], "children": [
            {"name": "Bingkai", "kind": "Rect", "size": [1630, 930], "centered": True,
             "color": "ffe9a8"},
            {"name": "Screen", "children": [
                {"name": "Gambar", "kind": "Picture", "picture": "Texture/Guide/%s/0.jpg" % name}]},
            *([{"name": "Lapisan", "children": lapisan}] if lapisan else []),
            {"name": "Mark", "children": marks}]},
        {"name": "Step", "position": [STEP_X, 0], "children": steps},
        {"name": "Petunjuk", "kind": "Label", "text": "Tap a step to see where it is",
         "position": [STEP_X, 882], "size": [STEP_W, 36], "font_size": 26, "color": "8f9bc4",
         "align": "center"},
        {"name": "Kontrol", "children": kontrol},
        {"name": "Klik", "kind": "SoundPlayer", "stream": "AudioLib/Guide_Step.wav", "volume_db": -8},
    ]}


def guide_list():
    items = []
    for i, (button, hero, label, extra) in enumerate(LIST):
        # The logos carry the hero's name; the suit family says who is in it.
        kids = []
        if extra:
            kids.append({"name": "Keterangan", "kind": "Label", "text": extra, "position": [-190, 165],
                         "size": [380, 48], "font_size": 32, "color": "c9d2ff", "align": "center"})
        items.append({"name": button, "kind": "Button", "position": [240 + i * 360, 520],
                      "size": [300, 300], "picture": "Texture/Menu/Loading_%s.png" % hero,
                      **({"children": kids} if kids else {})})
    return {"name": "Menu", "children": [
        {"name": "Bg", "kind": "Picture", "picture": "Texture/Menu/Menu_Bg.jpg", "position": [960, 540],
         "color": "8090b0"},
        {"name": "Judul", "kind": "Label", "text": "GUIDES", "position": [460, 60], "size": [1000, 90],
         "font_size": 64, "color": "ffe9a8", "align": "center"},
        {"name": "Petunjuk", "kind": "Label", "text": "Pick a hero to learn its gestures",
         "position": [360, 170], "size": [1200, 56], "font_size": 38, "color": "c9d2ff",
         "align": "center"},
    ] + items}


STEP_BUTTONS = 6  # step buttons on every guide: the longest guide page has six steps


def recipe_lines():
    """The asset-list lines that draw the guides' page pictures."""
    lines = []
    for name, _, pages in sorted(GUIDES, key=lambda g: g[0]):
        for p, (recipe, _, _) in enumerate(pages):
            kind, params = recipe.split("\t")
            lines.append("Texture/Guide/%s/%d.jpg\t\t%s\t\t%s caption=\"\" w=1600 h=900" % (name, p, kind, params))
    return lines


def screens():
    doc = {
        "comment": "The guide screens: the list of guides (Menu) and one element per guide. A guide page p has "
                   "Sub_Judul/Page_p, Ilustrasi/Mark/Page_p/<s> (a mark with its Start animation), "
                   "Step/Page_p/<s> (a step with its Shade) and the picture Texture/Guide/<guide>/<p>.jpg. "
                   "Marks stand in the picture's own pixels, measured from its centre. The menu's "
                   "controller builds this file's elements into its own Guide element when the guide "
                   "is opened, and wires each button B to its handler _on_B_button_down.",
        "root": {"name": "Guide", "visible": False,
                 "children": [guide_list()] + [guide(n, t, p) for n, t, p in GUIDES]},
    }
    out = {"Guide": doc}
    for (name, p), (root, camera, items) in sorted(STILLS.items()):
        out["Guide_Still_%s_%d" % (name, p)] = {
            "comment": "A still of a hero screen for page %d of the %s guide, built over the page's "
                       "picture while the page is up (guide_gen.py, stills.py)." % (p, name),
            "root": page_still(root, camera, items)}
    return out


if __name__ == "__main__":
    if sys.argv[1:] == ["--recipes"]:
        print("\n".join(recipe_lines()))
    else:
        main(screens)
