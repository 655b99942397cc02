#!/usr/bin/env python3
"""Writes assets/Scene/Menu_Debug.json: the developer menu, a root screen of its own
(`vantor --root Menu_Debug`) that opens every hero screen and each suit of the Kordan
screen straight away, with the two switches for an Another Orvane launch."""
from screenlib import C, P, anim, button, connection, label, main, node, pic, player, rect

W, H = 1920, 1080

# name on the card, badge, main colour, glow colour (docs/art.md's palette)
HEROES = [
    ("Orvane", "Texture/Menu/Loading_Orvane.png", "d4a017", "ff3030"),
    ("Tessik", "Texture/Menu/Loading_Tessik.png", "3fae49", "fff176"),
    ("Another_Orvane", "Texture/Menu/Loading_Another_Orvane.png", "1f4d2b", "ff4040"),
]
SUITS = [
    ("Kordan", "Texture/Menu/Loading_Kordan.png", "4a5560", "ff3b3b"),
    ("Taviro", "Texture/Menu/Debug_Taviro.png", "1f2f6b", "5fd3ff"),
    ("Lunmar", "Texture/Menu/Debug_Lunmar.png", "7b3fc4", "e1a8ff"),
    ("Zavek", "Texture/Menu/Loading_Zavek.png", "1b1b1f", "4dfff0"),
]

CARD = "141b3a"
INK = "ffffff"
QUIET = "8f9bc4"
TITLE = "ffe9a8"


def card(name, badge, main_colour, glow, position, size, badge_scale, line):
    """A launch button: the hero's badge, its name and what it opens, on a dark card with
    a band of the hero's colours down its left edge."""
    w, h = size
    left = -w // 2
    text_x = left + int(500 * badge_scale) + 44
    text_w = w // 2 - text_x - 16
    return button(name, position, size, children=[
        rect("Face", [0, 0], size, CARD, centered=True),
        rect("Band", [left, -h // 2], [14, h], main_colour),
        rect("Glow", [left + 14, -h // 2], [4, h], glow),
        pic("Badge", badge, [left + 22 + int(250 * badge_scale), 0], scale=[badge_scale, badge_scale]),
        label("Name", name.replace("_", " "), [text_x, -52], [text_w, 58], 40, color=INK, align="left"),
        label("Line", line, [text_x, 14], [text_w, 40], 26, color=QUIET, align="left"),
    ])


def switch(name, position):
    """A toggle button with an ON and an OFF face; the controller shows the one that
    matches the button's pressed state."""
    return button(name, position, [250, 100], toggle_mode=True, children=[
        node("On", [
            rect("Track", [0, 0], [250, 100], "2e7d4f", centered=True),
            pic("Knob", "Texture/Menu/Switch_On.png", [70, 0], scale=[0.8, 0.8]),
            label("State", "ON", [-115, -28], [140, 56], 40, color=INK),
        ]),
        node("Off", [
            rect("Track", [0, 0], [250, 100], "2a3050", centered=True),
            pic("Knob", "Texture/Menu/Switch_Off.png", [-70, 0], scale=[0.8, 0.8]),
            label("State", "OFF", [-25, -28], [140, 56], 40, color=QUIET),
        ], visible=False),
    ])


def section(name, text, y):
    return label(name, text, [140, y], [1640, 40], 28, color=QUIET, align="left")


hero_cards = [card(n, b, m, g, [370 + 590 * i, 350], [560, 200], 0.32, "Scene/" + n)
              for i, (n, b, m, g) in enumerate(HEROES)]
suit_cards = [card(n, b, m, g, [292 + 445 * i, 625], [405, 190], 0.3, "key " + n)
              for i, (n, b, m, g) in enumerate(SUITS)]

setting = node("Setting", [
    rect("Panel", [90, 790], [1740, 250], "0e1430"),
    label("Judul", "ANOTHER ORVANE LAUNCH ONLY", [140, 805], [1640, 40], 28, color=QUIET, align="left"),
    label("Switch_Label", "Hidden bonus", [140, 870], [420, 56], 42, color=INK, align="left"),
    label("Switch_Hint", "the pistol view", [140, 928], [420, 36], 26, color=QUIET, align="left"),
    switch("Switch", [700, 905]),
    label("Switch2_Label", "Vibration", [1000, 870], [420, 56], 42, color=INK, align="left"),
    label("Switch2_Hint", "set when it opens", [1000, 928], [420, 36], 26, color=QUIET, align="left"),
    switch("Switch2", [1560, 905]),
    label("Status", "", [140, 985], [1640, 36], 24, color=QUIET, align="left"),
])

menu = {"name": "Menu", "kind": "Layer", "layer": 50,
        "comment": "the launch buttons and the two switches; all hidden while a hero screen is up",
        "children": [
            pic("Bg", "Texture/Menu/Menu_Bg.jpg", [960, 540], color="5c668c"),
            rect("Panel", [60, 30], [1800, 1020], "0b1028e6"),
            label("Judul", "DEVELOPER MENU", [460, 48], [1000, 80], 60, color=TITLE),
            label("Sub", "Opens a screen straight away. Back or Esc closes it and returns here.",
                  [260, 130], [1400, 40], 28, color="c9d2ff"),
            section("Heroes_Label", "HERO SCREENS", 200),
            node("Heroes", hero_cards),
            section("Suits_Label", "KORDAN SCREEN, BY SUIT KEY", 480),
            node("Suits", suit_cards),
            setting,
        ]}

# The cover: "Fade_In" closes it before a hero screen is built and the hero screen lifts
# it with "Out" on Transisi/Transisi; "Fade_In_Quit" closes it before the hero screen is
# freed and "Fade_Out" lifts it over the buttons. The fader comes after Transisi among
# the children, so when both play (back while "Out" still runs) the fader's value holds.
COVER = "070a1c"
fade_in = anim("Fade_In", 0.5, [
    P("Cover", "opacity", [[0, 0.0], [0.35, 1.0]]),
    P("Cover/Caption", "position", [[0, [460, 470]], [0.4, [460, 450]]]),
    P("Cover/Bar", "scale", [[0, [0.0, 1.0]], [0.5, [1.0, 1.0]]]),
    C("Klik", [(0, "play", [0])]),
])
fade_in_quit = anim("Fade_In_Quit", 0.4, [
    P("Cover", "opacity", [[0, 0.0], [0.3, 1.0]]),
    P("Cover/Bar", "scale", [[0, [1.0, 1.0]], [0.4, [0.0, 1.0]]]),
    C("Klik", [(0, "play", [0])]),
])
fade_out = anim("Fade_Out", 0.45, [
    P("Cover", "opacity", [[0, 1.0], [0.1, 1.0], [0.45, 0.0]]),
    P("Cover/Bar", "scale", [[0, [0.0, 1.0]]]),
])
uncover = anim("Out", 0.55, [
    P("Cover", "opacity", [[0, 1.0], [0.15, 1.0], [0.55, 0.0]]),
    P("Cover/Bar", "scale", [[0, [1.0, 1.0]], [0.3, [1.0, 1.0]], [0.55, [0.0, 1.0]]]),
])

transisi = {"name": "Transisi", "kind": "Layer", "layer": 100, "children": [
    rect("Cover", [0, 0], [W, H], COVER, opacity=0.0, children=[
        label("Caption", "Developer menu", [460, 450], [1000, 70], 52, color=TITLE),
        rect("Bar", [660, 560], [600, 8], "64d8ff", scale=[0.0, 1.0]),
    ]),
    {"name": "Klik", "kind": "SoundPlayer", "stream": "AudioLib/Menu_In.mp3", "volume_db": -6},
    player("Transisi", [uncover]),
    player("Transisi_Animasi", [fade_in, fade_in_quit, fade_out]),
]}

menu_debug = {
    "comment": "The developer menu: started in place of the shell, it opens every hero screen and "
               "each suit of the Kordan screen directly. Game holds the hero screen; the buttons "
               "stand over it in their own layer and the cover over everything.",
    "root": {"name": "Menu_Debug", "script": "Menu_Debug", "children": [
        {"name": "Game", "comment": "holds the one hero screen while it is up"},
        menu,
        transisi,
    ]},
    "connections": (
        [connection("Menu/Heroes/" + n, "button_down", "_on_%s_button_down" % n) for n, *_ in HEROES]
        + [connection("Menu/Suits/" + n, "button_down", "_on_%s_button_down" % n) for n, *_ in SUITS]
        + [connection("Menu/Setting/Switch", "button_down", "_on_Switch_button_down"),
           connection("Menu/Setting/Switch2", "button_down", "_on_Switch2_button_down"),
           connection("Transisi/Transisi_Animasi", "animation_finished",
                      "_on_Transisi_Animasi_animation_finished")]),
}


def screens():
    return {"Menu_Debug": menu_debug}


if __name__ == "__main__":
    main(screens)
