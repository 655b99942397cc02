#!/usr/bin/env python3
"""Writes the plain screens that stand in for heroes whose own screen has not arrived yet.
A hero's own generator replaces its entry here: take the hero out of STAND_INS."""
from screenlib import main

STAND_INS = {  # hero: background colour
}


def stand_in(hero, bg):
    return {
        "comment": "A plain screen for %s until the hero's own screen arrives: shows the name and "
                   "uncovers the shell's transition." % hero,
        "root": {"name": hero, "script": "Stand_In_Control", "fields": {"hero": hero}, "children": [
            {"name": "Bg", "kind": "Rect", "size": [1920, 1080], "color": bg},
            {"name": "Logo", "kind": "Picture", "picture": "Texture/Menu/Loading_%s.png" % hero,
             "position": [960, 420]},
            {"name": "Name", "kind": "Label", "text": hero, "font_size": 96, "size": [1400, 130],
             "position": [260, 700], "align": "center", "color": "ffffff"},
            {"name": "Hint", "kind": "Label",
             "text": "This hero's gear is on its way. Back returns to the carousel.", "font_size": 40,
             "size": [1400, 60], "position": [260, 860], "align": "center", "color": "c8c8d0"},
            {"name": "Temp_Audio_Box"},
        ]},
    }


def screens():
    return {hero: stand_in(hero, bg) for hero, bg in STAND_INS.items()}


if __name__ == "__main__":
    main(screens)
