"""The armoured suit's left-hand weapons under Weapon/Left: the PV-47 pistol, the LN-38 grenade
launcher and the DG-85 knife, seen from station 1 (the attached LN-38 from station 0).
Imported by kordan_gen.py; see its docstring for what a weapon module offers."""
from screenlib import C, P, anim, button, pic, rect

from kordan_parts import rest

# Where each weapon stands in the scene; its parts are placed in its own frame.
PV47_AT = [-2700, 976]
LN38_AT = [-2450, 620]
DG85_AT = [-3870, 560]


def pv47():
    return {"name": "PV-47", "position": PV47_AT, "visible": False, "children": [
        {"name": "Ammo_Layer_Mask", "position": [520, -283], "children": [
            rect("Case", [10, 0], [230, 86], "2b2d33", centered=True),
            rect("Plate", [120, 0], [30, 104], "b3262b", centered=True)]},
        pic("Frame", "Texture/Kordan/PV-47.png", position=[510, -436], rotation=-90.0, scale=[1.2, 1.2]),
        {"name": "Wadah_Pelor", "position": [398, -500]},
        {"name": "Spark_Point", "position": [446, -758]},
        {"name": "Trigger", "position": [498, -412], "children": [
            rect("Blade", [0, -9], [64, 18], "c9ccd4")]},
        button("PV_47_Trigger", [498, -412], [190, 170]),
        button("PV_47_Reload", [668, -283], [200, 200], picture="Texture/Ui/Button_Round.png"),
    ]}


def ln38():
    return {"name": "LN-38", "position": LN38_AT, "visible": False, "children": [
        {"name": "LN-38", "position": [-2000, 0], "children": [
            pic("Frame", "Texture/Kordan/LN-38.png", position=[-300, 0], scale=[1.6, 1.6]),
            {"name": "Pump_Mask", "position": [-1350, 60], "children": [
                rect("Grip", [0, 0], [220, 90], "3a3f47", centered=True),
                button("LN_38_Pump", [0, 0], [240, 140])]},
            {"name": "Spark_Point", "position": [-950, -20]}]},
        {"name": "Trigger", "position": [60, 90], "children": [
            rect("Trigger", [0, 0], [40, 90], "c9ccd4", centered=True)]},
        button("PV_47_Trigger", [60, 90], [180, 180]),
        {"name": "LN-38_Summon", "position": [-640, 0], "children": [
            pic("Handle", "Texture/Ui/Button_Round.png", scale=[1.1, 1.1]),
            button("LN_38_Summon", [0, 0], [220, 220])]},
    ]}


def dg85():
    return {"name": "DG-85", "position": DG85_AT, "visible": False, "children": [
        {"name": "Blade_Mask", "children": [
            pic("Blade", "Texture/Kordan/DG-85.png", position=[2172, 0], scale=[1.0, 1.0])]},
        pic("Handle", "Texture/Kordan/DG-85.png", position=[2100, 40], scale=[0.7, 0.9]),
        {"name": "Trigger_Mask", "position": [2050, 120], "children": [
            rect("Trigger", [0, 0], [40, 90], "c9ccd4", centered=True)]},
        {"name": "Spark_Point", "position": [1300, 0]},
        button("DG_85_Trigger", [2050, 120], [180, 180]),
        button("DG_85_Batang", [2300, 20], [300, 200]),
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
    def finisher(name, comment):
        return anim(name, 2.4, [
            C(".", [(0.6, "add_smoke", [])]),
            P("FX/Flash/Light", "opacity", [[0, 0.0], [0.5, 0.0], [0.53, 0.9], [1.0, 0.0]]),
            P("Weapon/Left/LN-38/LN-38", "position", [[0, [-244, 0]], [0.5, [-244, 0]], [0.55, [-200, 0]],
                                                      [0.9, [-244, 0]]]),
        ], comment)
    return [finisher("LN-38_Hisatsu_0", "the launcher's finishing shot; the battery holds while it plays"),
            finisher("LN-38_Hisatsu_1", "the launcher's other finishing shot")]


def rest_poses():
    return [rest("Weapon/Left/PV-47/Ammo_Layer_Mask", "position", [520, -283]),
            rest("Weapon/Left/PV-47/Ammo_Layer_Mask", "rotation", 0.0),
            rest("Weapon/Left/PV-47/Trigger", "rotation", 0.0),
            rest("Weapon/Left/LN-38/LN-38", "position", [-2000, 0]),
            rest("Weapon/Left/LN-38/LN-38/Pump_Mask", "position", [-1350, 60]),
            rest("Weapon/Left/LN-38/Trigger", "rotation", 0.0),
            rest("Weapon/Left/LN-38/Trigger/Trigger", "visible", True),
            rest("Weapon/Left/LN-38/LN-38_Summon", "visible", True),
            rest("Weapon/Left/DG-85/Blade_Mask/Blade", "position", [2172, 0]),
            rest("Weapon/Left/DG-85/Trigger_Mask", "rotation", 0.0)]


def tracks(name):
    if name in ("RESET", "Senjata_Kiri_Reset"):
        return rest_poses()
    return []


def prefabs():
    return {}
