#!/usr/bin/env python3
"""Writes assets/Scene/Main.json, the shell that is the app's root for the whole run, and
Temp_Audio.json, the one-shot sound player the menu and the hero screens play with."""
from screenlib import P, anim, connection, main, player

W, H = 1920, 1080

music = {
    "name": "BGM", "kind": "SoundPlayer", "stream": "AudioLib/BGM_Menu.ogg", "volume_db": -80,
    "autoplay": True, "music": True, "children": [
        player("Audio_Control", [
            anim("In", 1.0, [P(".", "volume_db", [[0, -80], [0.1, -45], [1.0, 0]], interp=None)]),
            anim("Out", 1.0, [P(".", "volume_db", [[0, 0], [0.9, -45], [1.0, -80]], interp=None)]),
        ]),
    ]}

ads = {"name": "Ads", "kind": "Ads", "children": [
    {"name": "House_Ad", "kind": "Layer", "layer": 110, "visible": False,
     "comment": "shown by the carrier while an interstitial is up; the shield keeps touches off the "
                "app beneath",
     "children": [
         {"name": "Shield", "kind": "Button", "size": [W, H], "centered": False},
         {"name": "Picture", "kind": "Picture", "picture": "Texture/Menu/House_Ad.png",
          "position": [960, 540]},
         {"name": "Close", "kind": "Button", "picture": "Texture/Menu/Close.png", "size": [140, 140],
          "position": [1820, 100]},
     ]},
]}

navigation = {"name": "Navigasi", "kind": "Layer", "layer": 90, "children": [
    {"name": "Back", "kind": "Button", "picture": "Texture/Menu/Back.png", "size": [150, 150],
     "position": [110, 100], "visible": False},
    {"name": "Reset_Consent", "kind": "Button", "picture": "Texture/Menu/Reset_Consent.png",
     "size": [110, 110], "position": [1830, 1000], "visible": False},
]}


def door(name, x):
    return {"name": name, "kind": "Rect", "size": [960, H], "color": "101a44", "position": [x, 0],
            "children": [{"name": "Art", "kind": "Picture", "picture": "Texture/Menu/Transisi.png",
                          "centered": False, "region": [x, 0, 960, H]}]}


# The doors close with a small bounce and open after the logo has had its moment.
cover_in = anim("In", 0.7, [
    P("Door_Left", "position", [[0, [-960, 0]], [0.25, [-380, 0]], [0.45, [-60, 0]], [0.55, [0, 0]],
                                [0.6, [-14, 0]], [0.66, [0, 0]]], interp=None),
    P("Door_Right", "position", [[0, [1920, 0]], [0.25, [1340, 0]], [0.45, [1020, 0]], [0.55, [960, 0]],
                                 [0.6, [974, 0]], [0.66, [960, 0]]], interp=None),
    P("Logo_Loading", "opacity", [[0, 0], [0.35, 0], [0.6, 1]], interp=None),
    P("Logo_Loading", "scale", [[0, [0.7, 0.7]], [0.35, [0.7, 0.7]], [0.55, [1.2, 1.2]],
                                [0.65, [1.1, 1.1]]], interp=None),
])
cover_out = anim("Out", 1.1, [
    P("Logo_Loading", "opacity", [[0, 1], [0.35, 1], [0.6, 0]], interp=None),
    P("Logo_Loading", "scale", [[0, [1.1, 1.1]], [0.35, [1.1, 1.1]], [0.6, [1.4, 1.4]]], interp=None),
    P("Door_Left", "position", [[0, [0, 0]], [0.45, [0, 0]], [0.7, [-180, 0]], [0.9, [-560, 0]],
                                [1.1, [-960, 0]]], interp=None),
    P("Door_Right", "position", [[0, [960, 0]], [0.45, [960, 0]], [0.7, [1140, 0]], [0.9, [1520, 0]],
                                 [1.1, [1920, 0]]], interp=None),
])

cover = {"name": "Transisi", "kind": "Layer", "layer": 100,
         "comment": "the cover: two doors that slide shut over the screen with the loading logo between "
                    "them; the app starts covered",
         "children": [
             door("Door_Left", 0), door("Door_Right", 960),
             {"name": "Logo_Loading", "kind": "Picture", "position": [960, 500], "scale": [1.1, 1.1],
              "opacity": 0, "visible": False, "comment": "sized to cover the emblem of the doors"},
             player("Transisi", [cover_in, cover_out]),
         ]}

main_screen = {
    "comment": "The shell: root of the app for the whole run. Music with its fader, the holder for the "
               "menu's one-shot sounds, the advertising element with its house ad, the hero screen "
               "holder, the menu, the back button and the cover that every change of screen happens "
               "behind.",
    "root": {"name": "Main", "script": "Main", "children": [
        music,
        {"name": "Temp_Audio", "comment": "the menu's one-shot sounds play here, so they outlive the menu"},
        ads,
        {"name": "Game", "comment": "holds the one hero screen while it is up"},
        {"name": "Menu", "instance": "Scene/Menu"},
        navigation,
        cover,
    ]},
    "connections": [
        connection("Transisi/Transisi", "animation_started", "_on_Transisi_animation_started"),
        connection("Transisi/Transisi", "animation_finished", "_on_Transisi_animation_finished"),
        connection("Navigasi/Back", "button_down", "_on_Back_button_down"),
        connection("Navigasi/Reset_Consent", "button_down", "_on_Reset_Consent_button_down"),
        connection("Ads", "consent_info_updated", "_on_Ads_consent_info_updated"),
        connection("Ads", "consent_info_update_failed", "_on_Ads_consent_info_update_failed"),
        connection("Ads", "interstitial_closed", "_on_Ads_interstitial_closed"),
        connection("Ads/House_Ad/Close", "button_down", "close_interstitial", to="Ads"),
        connection("BGM", "finished", "play", to="BGM", binds=[0]),
    ],
}

temp_audio = {
    "comment": "A one-shot sound: plays from `skip` seconds in as soon as it is attached and frees "
               "itself at the end.",
    "root": {"name": "Temp_Audio", "kind": "SoundPlayer", "script": "Temp_Audio"},
    "connections": [connection(".", "finished", "_on_Attack_finished")],
}


def screens():
    return {"Main": main_screen, "Temp_Audio": temp_audio}


if __name__ == "__main__":
    main(screens)
