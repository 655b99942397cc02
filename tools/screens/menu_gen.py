#!/usr/bin/env python3
"""Writes assets/Scene/Menu.json: the main menu with its lightning, the hero carousel, the
suit-family picker, settings and credit, and the element the guide screens are built in."""
from screenlib import C, P, button, label, main, node, pic, rect

LOGO_POS = [510, -590, -1690, -2800, -3890]
HEROES = ["Another_Orvane", "Tessik", "Orvane", "Kordan", "Zavek"]
HERO_LABEL = {"Another_Orvane": "Another Orvane", "Tessik": "Tessik", "Orvane": "Orvane",
              "Kordan": "Kordan", "Zavek": "Zavek"}
MENU_LOGO_PLAYER = "Awan_Player"


# ----- the sky behind the main menu and the carousel --------------------------------
# Seven bolts; Bledek_<k> flashes bolt k (and its neighbours on the big ones).
BOLTS = [  # x, y, rotation, scale, flip
    (300, 330, -8, 0.9, False), (1600, 300, 10, 1.0, True), (960, 360, 3, 1.15, False),
    (620, 300, 14, 0.75, True), (1320, 340, -12, 0.85, False), (180, 380, 6, 1.05, True),
    (1760, 360, -5, 1.2, False),
]
CLOUDS = [  # x, y, scale, opacity
    (250, 120, 0.75, 0.26), (1700, 150, 0.85, 0.24), (1040, 30, 0.6, 0.16), (560, 230, 0.5, 0.14),
    (300, 1020, 0.9, 0.16), (1560, 1040, 0.8, 0.14),
]


def sky(clouds):
    kids = [pic("Bg", "Texture/Menu/Menu_Bg.jpg", [960, 540])]
    for i, (x, y, s, o) in enumerate(CLOUDS[:clouds]):
        kids.append(pic(f"Awan_{i + 1}", "Texture/Menu/Awan_Menu.png", [x, y], scale=[s, s], opacity=o))
    kids.append(rect("Kilat", [0, 0], [1920, 1080], "e8f2ff", opacity=0))
    for k, (x, y, r, s, f) in enumerate(BOLTS):
        kids.append(pic(f"Bledek_{k + 1}", "Texture/Menu/Bledek.png", [x, y], rotation=r,
                        scale=[s, s], flip_h=f, opacity=0, blend="add"))
    return node("Langit", kids)


def cloud_loop(prefix, clouds, length=6.0):
    """Clouds rock back and forth, so the loop has no seam."""
    tracks = []
    for i, (x, y, s, o) in enumerate(CLOUDS[:clouds]):
        amp = (60 + 25 * (i % 3)) * (1 if i % 2 == 0 else -1)
        lift = 8 if i % 2 == 0 else -6
        tracks.append(P(f"{prefix}Awan_{i + 1}", "position",
                           [[0, [x, y]], [length / 2, [x + amp, y + lift]], [length, [x, y]]]))
        tracks.append(P(f"{prefix}Awan_{i + 1}", "opacity",
                           [[0, o], [length / 2, min(1.0, o + 0.15)], [length, o]]))
    if prefix_extra := SPOT.get(prefix + str(clouds)):
        tracks.append(P(prefix_extra, "opacity", [[0, 0.35], [length / 2, 0.5], [length, 0.35]]))
    return {"name": "Awan_Gerak", "length": length, "loop": True, "tracks": tracks}


SPOT = {"Langit/4": "Logo/Sorot"}


# ----- lightning ----------------------------------------------------------------------
# Each flash is shorter than the shortest pause (0.5 s), so one never cuts another off
# half-lit. Both skies flash: the lightning goes on whichever panel is up.
FLASHES = {  # k: (flash keys for the bolt, flash strength of the sky, extra bolts, thunder)
    1: ([[0, 0], [0.03, 1], [0.1, 0.2], [0.2, 0]], 0.25, [], None),
    2: ([[0, 0], [0.03, 1], [0.08, 0.1], [0.13, 0.9], [0.3, 0]], 0.35, [], None),
    3: ([[0, 0], [0.02, 1], [0.12, 0.6], [0.18, 1], [0.42, 0]], 0.7, [4], "AudioLib/Menu_Bledek.mp3"),
    4: ([[0, 0], [0.04, 0.8], [0.22, 0]], 0.2, [], None),
    5: ([[0, 0], [0.03, 1], [0.09, 0.3], [0.15, 1], [0.35, 0]], 0.45, [], "AudioLib/Menu_Bledek_Jauh.mp3"),
    6: ([[0, 0], [0.03, 0.9], [0.07, 0.2], [0.1, 0.9], [0.14, 0.2], [0.3, 0]], 0.3, [], None),
    7: ([[0, 0], [0.02, 1], [0.1, 0.5], [0.16, 1], [0.26, 0.7], [0.45, 0]], 0.8, [1, 2], "AudioLib/Menu_Bledek.mp3"),
}


def bledek(k):
    keys, strength, extra, thunder = FLASHES[k]
    length = 0.45
    tracks = []
    sky_keys = [[t, round(v * strength, 3)] for t, v in keys]
    for panel in ("Menu_Utama", "Menu_Logo"):
        tracks.append(P(f"{panel}/Langit/Kilat", "opacity", sky_keys))
        tracks.append(P(f"{panel}/Langit/Bledek_{k}", "opacity", keys))
        for e in extra:
            tracks.append(P(f"{panel}/Langit/Bledek_{e}", "opacity",
                               [[0, 0], [0.06, 0.8], [0.2, 0.3], [0.38, 0]]))
    if thunder:
        # Thunder rolls in a moment after the flash, as one-shot sounds that never cut each other off.
        tracks.append(C(".", [(0.12, "_play_audio", [thunder])]))
    return {"name": f"Bledek_{k}", "length": length, "tracks": tracks}


# ----- main menu -----------------------------------------------------------------------
menu_utama = node("Menu_Utama", [
    sky(6),
    {"name": "Awan_Player", "kind": "AnimationPlayer", "autoplay": "Awan_Gerak",
     "animations": [cloud_loop("Langit/", 6)]},
    node("Text", [
        # The title's glow is wide, so its picture reaches far below the letters.
        pic("Title", "Texture/Menu/Menu_Judul.png", [960, 52]),
        # A dark plate keeps the line legible when the lightning lights the sky behind it.
        pic("Plate", "Texture/Menu/Plate.png", [960, 370], scale=[2.2, 0.8]),
        label("Sub", "Five heroes. Every belt, every weapon, in your hand.", [360, 345], [1200, 50], 34,
              color="dfe6ff"),
    ]),
    node("Frame", [
        button("Start", [500, 780], [380, 380], picture="Texture/Menu/Button_Start.png"),
        button("Setting", [960, 780], [380, 380], picture="Texture/Menu/Button_Setting.png"),
        button("Guide", [1420, 780], [380, 380], picture="Texture/Menu/Button_Guide.png"),
    ]),
    {"name": "Bledek_Timer", "kind": "Timer", "wait_time": 1.2, "autostart": True},
])

# ----- carousel --------------------------------------------------------------------------
strip_children = []
for i, hero in enumerate(HEROES):
    strip_children.append(pic(hero, f"Texture/Menu/Loading_{hero}.png", [960 - LOGO_POS[i], 0]))

menu_logo = node("Menu_Logo", [
    sky(4),
    pic("Plate_Judul", "Texture/Menu/Plate.png", [960, 105], scale=[1.75, 1.05]),
    label("Judul", "CHOOSE YOUR HERO", [460, 60], [1000, 90], 64, color="ffe9a8"),
    node("Logo", [
        pic("Sorot", "Texture/Ani/Light.png", [960, -20], scale=[3.2, 3.2], opacity=0.35, blend="add"),
        node("Button_Scroll", strip_children, [LOGO_POS[2], 0]),
    ], [0, 500]),
    pic("Plate_Hint", "Texture/Menu/Plate.png", [960, 955], scale=[2.2, 0.75]),
    label("Hint", "Drag to look around - tap the hero in the middle to play", [360, 930], [1200, 50], 32,
          color="c9d2ff"),
    # The whole strip is one touch area; it stops short of the screen's edges, where a
    # pointer at exactly 0 would read as no press at all.
    button("Navigation", [960, 520], [1880, 720]),
    {"name": "Tween", "kind": "Tweener"},
    {"name": "Endog_Timer", "kind": "Timer", "wait_time": 2.0},
    {"name": MENU_LOGO_PLAYER, "kind": "AnimationPlayer", "animations": [cloud_loop("Langit/", 4)]},
], visible=False)

# ----- suit-family picker -----------------------------------------------------------------
def gate_door(name, x, right):
    """One door of the picker's gate: its leaf, the gold edge at the seam, three bolts and
    its half of the badge."""
    seam = 0 if right else 960
    inward = 1 if right else -1
    return node(name, [
        # a little larger than its half of the screen, so its rounded corners stay off it
        pic("Daun", "Texture/Menu/Pager.png", [510 if right else 450, 540], scale=[1.06, 1.06], flip_h=right),
        pic("Garis", "Texture/Menu/Pager_Garis.png", [seam + inward * 30, 540]),
        *[pic("Baut_%d" % i, "Texture/Menu/Switch_Off.png", [seam + inward * 120, y], scale=[0.36, 0.36])
          for i, y in enumerate((140, 940))],
        pic("Lambang", "Texture/Menu/Loading_Kordan.png", [seam + inward * 125, 540],
            region=[250, 0, 250, 500] if right else [0, 0, 250, 500]),
    ], [x, 0])


vess_family = node("Vess_Family", [
    pic("Bg", "Texture/Menu/Menu_Bg.jpg", [960, 540], color="7f8aa6"),
    pic("Plate_Judul", "Texture/Menu/Plate.png", [960, 84], scale=[1.75, 0.95]),
    label("Judul", "KORDAN FAMILY", [460, 39], [1000, 90], 64, color="ffe9a8"),
    # The Taviro suit shows no helmet picture of its own (Helm is hidden): the frame behind
    # it carries the Taviro helmet in the suits' shared style, so the panel is never empty.
    rect("Bingkai", [960, 470], [640, 640], "10141cd0", centered=True, children=[
        pic("Kosong", "Texture/Menu/VF_Menu_Frame.jpg"),
    ]),
    pic("Helm", "Texture/Menu/VF_Menu_0.jpg", [960, 470]),
    node("Navigasi", [
        label("Text", "Kordan", [-300, -50], [600, 100], 80, color="ffffff"),
        button("Kordan_Left", [-420, 0], [120, 120], picture="Texture/Menu/Arrow.png", children=[
            label("Arrow", "<", [-60, -45], [120, 90], 70, color="1a1f2b")]),
        button("Kordan_Right", [420, 0], [120, 120], picture="Texture/Menu/Arrow.png", children=[
            label("Arrow", ">", [-60, -45], [120, 90], 70, color="1a1f2b")]),
    ], [960, 850]),
    button("Kordan_Button", [960, 990], [440, 110], picture="Texture/Menu/Button_Suit_Up.png", children=[
        label("Caption", "SUIT UP", [-220, -36], [440, 72], 56, color="1a1f2b"),
    ]),
    # The gate: two heavy glossy doors with gold edges, the suit family's badge split
    # across the seam, so it parts as they open.
    node("Pager", [gate_door("Kiri", -960, False), gate_door("Kanan", 1920, True)]),
], visible=False)


# ----- settings and credit -------------------------------------------------------------
def outfit_column(hero, x):
    arrow = {"scale": [0.85, 0.85], "picture": "Texture/Menu/Arrow.png"}
    return [
        label(f"{hero}_Name", HERO_LABEL[hero], [x - 230, 380], [460, 60], 44, color="ffe9a8"),
        rect(f"{hero}_Frame", [x, 680], [262, 372], "00000066", centered=True),
        pic(hero, "Texture/Normal_Body/Baju_1.jpg", [x, 680], scale=[0.26, 0.26]),
        button(f"{hero}_Body_Left", [x - 180, 680], [120, 120], children=[
            label("Arrow", "<", [-60, -45], [120, 90], 70, color="1a1f2b")], **arrow),
        button(f"{hero}_Body_Right", [x + 180, 680], [120, 120], children=[
            label("Arrow", ">", [-60, -45], [120, 90], 70, color="1a1f2b")], **arrow),
    ]


CREDITS = [
    ("VANTOR", 72, "ffe9a8"),
    ("a toy of belts, weapons and forms", 36, "dfe6ff"),
    ("", 20, "ffffff"),
    ("Code, screens, pictures and sounds: the Vantor team", 34, "ffffff"),
    ("Every picture and sound here is made by the app's own generator", 30, "c9d2ff"),
    ("", 20, "ffffff"),
    ("Thanks for playing!", 40, "ffffff"),
    ("press back to close", 28, "8f9bc4"),
]
credit_lines = []
y = 250
for i, (t, f, c) in enumerate(CREDITS):
    credit_lines.append(label(f"Line_{i}", t, [260, y], [1400, f + 20], f, color=c))
    y += f + 40

setting = node("Setting", [
    node("Layout", [
        rect("Panel", [180, 70], [1560, 940], "0b1028e0"),
        label("Judul", "SETTINGS", [460, 95], [1000, 90], 64, color="ffe9a8"),
        label("Vibration_Label", "Vibration", [420, 225], [420, 60], 46, align="right"),
        node("Vibration", [
            pic("Track", "Texture/Menu/Switch_Track.png"),
            pic("On", "Texture/Menu/Switch_On.png", [80, 0], children=[
                label("Caption", "ON", [-170, -30], [120, 60], 40, color="3ddc84")]),
            pic("Off", "Texture/Menu/Switch_Off.png", [-80, 0], visible=False, children=[
                label("Caption", "OFF", [50, -30], [120, 60], 40, color="8a8f99")]),
        ], [1100, 255]),
        button("Vibration_Switch", [1100, 255], [320, 130]),
        node("Normal_Body_Select", outfit_column("Orvane", 460) + outfit_column("Tessik", 960)
             + outfit_column("Another_Orvane", 1460)),
        label("Outfit_Label", "Outfit before the transformation", [460, 915], [1000, 50], 32,
              color="c9d2ff"),
        button("Credit", [1590, 960], [240, 80], picture="Texture/Menu/Button_Credit.png", children=[
            label("Caption", "Credit", [-120, -26], [240, 52], 40, color="ffffff"),
        ]),
        node("Credit_Text", [
            # Blocks the settings' buttons while the credits are up; back closes the panel.
            button("Blok", [960, 540], [1560, 940]),
            rect("Panel", [180, 70], [1560, 940], "070a1cf4"),
        ] + credit_lines, visible=False),
    ]),
], visible=False)

# The guide screens are their own file (guide_gen.py), built into this element by the
# menu's controller when the guide is opened; it wires their buttons to its handlers then.
guide = {"name": "Guide", "visible": False}


# ----- start, pager -------------------------------------------------------------------
start = {"name": "Start", "length": 1.4, "tracks": [
    P("Menu_Utama/Text", "position", [[0, [0, -140]], [0.7, [0, 12]], [0.9, [0, 0]]]),
    P("Menu_Utama/Text", "opacity", [[0, 0], [0.6, 1]]),
    P("Menu_Utama/Frame", "position", [[0, [0, 320]], [0.35, [0, 320]], [1.1, [0, -14]], [1.3, [0, 0]]]),
    P("Menu_Utama/Frame", "opacity", [[0, 0], [0.35, 0], [0.9, 1]]),
    P("Menu_Logo/Logo", "opacity", [[0, 0], [0.6, 1]]),
    P("Menu_Logo/Logo", "position", [[0, [0, 560]], [0.6, [0, 500]]]),
    P("Menu_Utama/Langit/Kilat", "opacity", [[0, 0.6], [0.5, 0]]),
]}

# The cover's doors open from 1.15 s to 1.8 s; the gate stands shut behind them and opens
# once they are gone, so the picker is revealed through two doors, the cover's and its own.
GATE_OPEN, GATE_OPENED = 1.8, 2.4
pager_buka = {"name": "Pager_Buka", "length": 2.6, "tracks": [
    P("Vess_Family/Pager/Kiri", "position", [[0, [0, 0]], [GATE_OPEN, [0, 0]], [GATE_OPEN + 0.08, [12, 0]],
                                             [GATE_OPENED, [-960, 0]]]),
    P("Vess_Family/Pager/Kanan", "position", [[0, [960, 0]], [GATE_OPEN, [960, 0]], [GATE_OPEN + 0.08, [948, 0]],
                                              [GATE_OPENED, [1920, 0]]]),
    # The portrait and its frame grow as the gate parts, together, so the frame's own
    # portrait never shows around the helmet.
    *[P("Vess_Family/" + part, "scale", [[0, [0.85, 0.85]], [1.95, [0.85, 0.85]], [2.4, [1.04, 1.04]], [2.6, [1, 1]]])
      for part in ("Bingkai", "Helm")],
    P("Menu_Logo/Logo/Button_Scroll/Kordan", "opacity", [[0, 1], [0.1, 0.4], [0.2, 1], [0.3, 0.4], [0.4, 1]]),
    C(".", [(GATE_OPEN, "_play_audio", ["AudioLib/Menu_Pager_Buka.mp3"])]),
]}

menu = {
    "comment": "The menu: main menu with lightning, hero carousel, suit-family picker, settings and "
               "credit, and the guide screens. Panels stand directly under the root; the shell "
               "shows one at a time.",
    "root": node("Menu", [
        {"name": "Camera", "kind": "Camera", "position": [960, 540]},
        menu_utama, menu_logo, vess_family, setting, guide,
        {"name": "Bledek_Animation", "kind": "AnimationPlayer", "animations": [bledek(k) for k in range(1, 8)]},
        {"name": "Pager_Kordan", "kind": "AnimationPlayer", "animations": [pager_buka]},
        {"name": "Reset", "kind": "AnimationPlayer", "animations": [start]},
    ], script="Menu"),
    "connections": [],
}

conns = menu["connections"]


def connect(frm, signal, method):
    conns.append({"from": frm, "signal": signal, "method": method})


connect("Menu_Utama/Frame/Start", "button_down", "_on_Start_button_down")
connect("Menu_Utama/Frame/Setting", "button_down", "_on_Setting_button_down")
connect("Menu_Utama/Frame/Guide", "button_down", "_on_Guide_button_down")
connect("Menu_Utama/Bledek_Timer", "timeout", "_on_Bledek_Timer_timeout")
connect("Menu_Logo/Navigation", "button_down", "_on_Navigation_button_down")
connect("Menu_Logo/Navigation", "button_up", "_on_Navigation_button_up")
connect("Menu_Logo/Endog_Timer", "timeout", "_on_Endog_Timer_timeout")
connect("Vess_Family/Navigasi/Kordan_Left", "button_down", "_on_Kordan_Left_button_down")
connect("Vess_Family/Navigasi/Kordan_Right", "button_down", "_on_Kordan_Right_button_down")
connect("Vess_Family/Kordan_Button", "button_down", "_on_Kordan_Button_button_down")
connect("Setting/Layout/Vibration_Switch", "button_down", "_on_Vibration_Switch_button_down")
for hero in ("Orvane", "Tessik", "Another_Orvane"):
    for side in ("Left", "Right"):
        connect(f"Setting/Layout/Normal_Body_Select/{hero}_Body_{side}", "button_down",
                f"_on_{hero}_Body_{side}_button_down")
connect("Setting/Layout/Credit", "button_down", "_on_Credit_button_down")




def screens():
    return {"Menu": menu}


if __name__ == "__main__":
    main(screens)
