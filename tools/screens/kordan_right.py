"""The armoured suit's right-hand weapons under Weapon/Right besides the RV-73: the SB-29
folding sword, the HK-16 claw launcher, the Volgar missile pod and the Vortig_Accel baton, seen
from station 4. Imported by kordan_gen.py; see its docstring for what a weapon module offers."""
from screenlib import P, anim, button, pic, rect

from kordan_parts import rest

SB29_AT = [6000, 600]
HK16_AT = [6500, 560]
VOLGAR_AT = [6000, 560]
VORTIG_AT = [7150, 560]


def sb29():
    return {"name": "SB-29", "position": SB29_AT, "visible": False, "children": [
        pic("Hilt", "Texture/Kordan/SB-29.png", position=[420, 0], scale=[0.8, 1.2]),
        {"name": "Blade_Mask", "position": [0, 0], "rotation": -180.0, "children": [
            pic("Blade", "Texture/Kordan/SB-29.png", position=[-500, 0], scale=[1.6, 1.0]),
            rect("Mask", [-500, 0], [1300, 200], "1a1f26", centered=True)]},
        {"name": "Spark_Point", "position": [-700, 0]},
        button("SB_29_Body_Hold", [420, 0], [500, 300]),
    ]}


def hk16():
    string = {"name": "String", "children": [
        rect("Line", [0, 0], [600, 8], "c9ccd4", centered=True),
        {"name": "String_Getar", "kind": "AnimationPlayer", "animations": [
            anim("Keluar", 0.5, [P("..", "position", [[0, [-1290, 0]], [0.3, [-2300, 0]]])], "the claw shoots out"),
            anim("Masuk", 0.4, [P("..", "position", [[0, [-2300, 0]], [0.4, [-1290, 0]]])], "the claw comes back"),
        ]}]}
    return {"name": "HK-16", "position": HK16_AT, "visible": False, "children": [
        pic("Body", "Texture/Kordan/HK-16.png", position=[0, 0], scale=[1.4, 1.4]),
        {"name": "Claw", "position": [-1290, 0], "children": [
            pic("Head", "Texture/Kordan/HK-16.png", scale=[0.5, 0.8]), string]},
        button("HK_16_Body", [0, 0], [700, 320]),
    ]}


def volgar():
    rockets = []
    for n in range(1, 5):
        rockets.append({"name": "Rocket_%d" % n, "position": [-300 + 160 * n, -60], "children": [
            rect("Missile", [0, 0], [120, 60], "2e3a3a", centered=True),
            {"name": "Launcher", "kind": "AnimationPlayer", "animations": [
                anim("Launch", 0.8, [P("Missile", "position", [[0, [0, 0]], [0.8, [-2600, -500]]]),
                                     P("Missile", "opacity", [[0, 1.0], [0.7, 1.0], [0.8, 0.0]])],
                     "the missile leaves the pod"),
                anim("RESET", 0.05, [P("Missile", "position", [[0, [0, 0]]]), P("Missile", "opacity", [[0, 1.0]])],
                     "the missile back in its tube")]}]})
    return {"name": "Volgar", "position": VOLGAR_AT, "visible": False, "children": [
        pic("Pod", "Texture/Kordan/Volgar.png", scale=[1.6, 1.6]), *rockets,
        button("Volgar_Rocket_Launch", [0, 160], [420, 200]),
    ]}


def vortig():
    return {"name": "Vortig_Accel", "position": VORTIG_AT, "visible": False, "children": [
        {"name": "Stick", "position": [-1112, 0], "children": [
            pic("Rod", "Texture/Kordan/Vortig_Accel.png", scale=[1.2, 0.6]),
            {"name": "Spark_Point", "position": [-380, 0]}]},
        pic("Body", "Texture/Kordan/Vortig_Accel.png", position=[-700, 0], scale=[1.0, 1.2]),
        {"name": "Trigger", "position": [-600, 90], "children": [rect("Trigger", [0, 0], [40, 90], "c9ccd4", centered=True)]},
        button("Vortig_Accel_Trigger", [-600, 90], [180, 180]),
        button("Vortig_Accel_Body", [-850, -40], [400, 200]),
    ]}


def elements():
    return [sb29(), hk16(), volgar(), vortig()]


def connections():
    def down(path, handler):
        return {"from": "Weapon/Right/" + path, "signal": "button_down", "method": "_on_%s_button_down" % handler}
    return [down("SB-29/SB_29_Body_Hold", "SB_29_Body_Hold"),
            down("HK-16/HK_16_Body", "HK_16_Body"),
            down("Volgar/Volgar_Rocket_Launch", "Volgar_Rocket_Launch"),
            down("Vortig_Accel/Vortig_Accel_Trigger", "Vortig_Accel_Trigger"),
            {"from": "Weapon/Right/Vortig_Accel/Vortig_Accel_Trigger", "signal": "button_up",
             "method": "_on_Vortig_Accel_Trigger_button_up"},
            down("Vortig_Accel/Vortig_Accel_Body", "Vortig_Accel_Body")]


def animations():
    return []


def tracks(name):
    if name in ("RESET", "Senjata_Kanan_Reset"):
        return [rest("Weapon/Right/SB-29/Blade_Mask", "rotation", -180.0),
                rest("Weapon/Right/SB-29/Blade_Mask/Mask", "opacity", 1.0),
                rest("Weapon/Right/Vortig_Accel/Stick", "position", [-1112, 0]),
                rest("Weapon/Right/Vortig_Accel/Trigger", "rotation", 0.0)]
    return []


def prefabs():
    return {}
