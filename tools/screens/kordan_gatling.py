"""The RV-73 gatling under Weapon/Right: closed at station 4, opened at stations 5 and 6, its
rocket at station 3. Imported by kordan_gen.py; see its docstring for what a weapon module
offers."""
from screenlib import C, P, anim, button, pic, rect

from kordan_parts import rest

RV73_AT = [5300, 640]
CODE = ["Button_1", "Button_2", "Button_3", "Button_Enter"]


def rv73():
    buttons = [button(n, [200 + 150 * i, 260], [130, 110], visible=False) for i, n in enumerate(CODE)]
    buttons += [button("Body_Up", [400, -120], [300, 200], visible=False),
                button("Gatling_Ammo", [900, 250], [260, 200], visible=False),
                button("Trigger", [810, 200], [180, 160], visible=False),
                button("Rocket_Lid", [1500, -350], [200, 200], visible=False),
                button("Rocket_Tutup", [1700, -450], [200, 200], visible=False),
                button("Rocket", [2500, -300], [220, 260], visible=False),
                button("Rocket_Summon", [-4800, -500], [300, 300], visible=False)]
    pressed = [rect(n, [200 + 150 * i, 260], [120, 100], "ffffff60", centered=True, visible=False)
               for i, n in enumerate(["1", "2", "3", "Enter"])]
    pressed.append(rect("4", [350, 120], [120, 100], "ffffff60", centered=True))
    return {"name": "RV-73", "position": RV73_AT, "visible": False, "children": [
        {"name": "Gatling", "children": [
            {"name": "Gatling_Up", "children": [
                pic("Barrel", "Texture/Kordan/RV-73.png", position=[700, 0], scale=[2.0, 2.0]),
                rect("Gatling_Down_Mask", [700, 0], [1400, 300], "00000000", centered=True)]},
            {"name": "Gatling_Addon_Mask2", "visible": False}]},
        {"name": "Scope_Mask", "visible": False},
        {"name": "Ammo", "position": [900, -615], "children": [
            rect("Drum", [0, 615], [240, 180], "3a3f47", centered=True),
            {"name": "Ammo_Loop", "kind": "Timer", "wait_time": 0.08}]},
        {"name": "Body_Up", "position": [90, 33.3], "children": [
            pic("Shell", "Texture/Kordan/RV-73.png", position=[500, -180], scale=[1.2, 1.0]),
            {"name": "Rocket_Switch_Mask", "position": [1450, -350]},
            {"name": "Rocket_Lid_Mask", "position": [1600, -450]},
            {"name": "Rocket_Mask", "position": [1103, -738], "children": [
                rect("Rocket", [0, 0], [500, 110], "6a7480", centered=True)]}]},
        {"name": "Trigger", "position": [810, 200], "children": [rect("Trigger", [0, 0], [60, 30], "c9ccd4", centered=True)]},
        {"name": "Wadah_Pelor", "position": [1000, 0]},
        {"name": "Spark_Point", "position": [2100, 0]},
        {"name": "Tombol_Pencet", "children": pressed},
        {"name": "Button", "children": buttons},
    ]}


def elements():
    return [rv73()]


def connections():
    c = []
    base = "Weapon/Right/RV-73/Button/"
    for n in CODE + ["Body_Up", "Gatling_Ammo", "Trigger", "Rocket_Lid", "Rocket_Tutup", "Rocket",
                     "Rocket_Summon"]:
        c += [{"from": base + n, "signal": "button_down", "method": "_on_RV_73_%s_button_down" % n},
              {"from": base + n, "signal": "button_up", "method": "_on_RV_73_%s_button_up" % n}]
    c.append({"from": "Weapon/Right/RV-73/Ammo/Ammo_Loop", "signal": "timeout",
              "method": "_on_RV_73_Ammo_Loop_timeout"})
    return c


def animations():
    gun = "Weapon/Right/RV-73"
    return [
        anim("RV-73_Correct_Number", 0.8, [
            C(".", [(0.6, "_RV_73_state_update", ["KODE_MASUK_BELUM_DIBUKA"])]),
            C("Audio2", [(0.1, "play", [0])]),
        ], "the code is accepted: the gun unlocks"),
        anim("RV-73_Wrong_Number", 0.6, [], "the code is refused"),
        anim("RV-73_Shoot_Start", 0.1, [C("Audio2", [(0, "play", [0])])], "the automatic fire starts"),
        anim("RV-73_Shoot_Stop", 0.1, [C("Audio2", [(0, "stop", [])])], "the automatic fire stops"),
        anim("RV-73_Hisatsu", 3.0, [
            C(".", [(1.0, "add_smoke", [])]),
            P("FX/Flash/Light", "opacity", [[0, 0.0], [0.9, 0.0], [0.93, 1.0], [1.5, 0.0]]),
            P(gun + "/Body_Up/Rocket_Mask", "visible", [[0, True], [2.9, False]], "step"),
        ], "the rocket's finishing shot; the battery holds while it plays"),
    ]


def rest_poses():
    gun = "Weapon/Right/RV-73/"
    return [rest(gun + "Body_Up", "position", [90, 33.3]),
            rest(gun + "Gatling/Gatling_Up", "rotation", 0.0),
            rest(gun + "Gatling/Gatling_Up", "visible", True),
            rest(gun + "Gatling/Gatling_Addon_Mask2", "visible", False),
            rest(gun + "Scope_Mask", "visible", False),
            rest(gun + "Ammo", "position", [900, -615]),
            rest(gun + "Body_Up/Rocket_Switch_Mask", "rotation", 0.0),
            rest(gun + "Body_Up/Rocket_Lid_Mask", "rotation", 0.0),
            rest(gun + "Body_Up/Rocket_Mask", "rotation", 0.0),
            rest(gun + "Body_Up/Rocket_Mask", "visible", True),
            rest(gun + "Trigger", "position", [810, 200])]


def tracks(name):
    if name in ("RESET", "Senjata_Kanan_Reset"):
        return rest_poses()
    return []


def prefabs():
    return {}
