"""The RV-73 gatling under Weapon/Right, the Taviro suit's gun that is unfolded by hand: closed at
station 4, opened at station 5, its rocket beside it at station 3, a range with a target at
station 6. Imported by kordan_gen.py; see its docstring for what a weapon module offers.

The gun stands at GUN_AT and is drawn at half size: every position under it is in the gun's own
units (two to a scene unit), the units its controller works in. It faces right. From the back:

  the grip and trigger, the keypad and its lock lamp on the receiver's side, the ejection port
  (Wadah_Pelor) on its top, the magazine (Ammo) under its front end;
  the barrel (Gatling/Gatling_Up) on its mount at PIVOT: folded back inside the closed gun,
  swung over the top to point forward when the gun opens; the launcher that replaces it once the
  rocket is out (Gatling/Gatling_Addon_Mask2), with the same muzzle (Spark_Point);
  the upper body (Body_Up), a cover that slides forward and down off the barrel; it carries the
  rocket bay (Rocket_Mask under its lid Rocket_Lid_Mask) and the safety switch
  (Rocket_Switch_Mask) on its front face;
  the range: a target (Range) where the rounds land and the rocket bursts (Blast).

Each handle under Button carries its own hint, so a hint shows exactly while its handle can be
used; the hints pulse on the gun's own player Hints."""
from screenlib import C, P, anim, blink, button, pic, player, rect, self_removing

from kordan_arms import gone_on_use
from kordan_parts import STATIONS, rest, view

GUN = "Weapon/Right/RV-73"
GUN_AT = [5300, 690]
GUN_SCALE = 0.5
PIVOT = [1500, -950]          # the barrel's mount: it points back at 0°, forward at 180°
MUZZLE = [3150, -950]         # the barrel's and the launcher's muzzle: Spark_Point
BLAST = [5700, -760]          # the target, where rounds land and the rocket bursts
BODY_RAISED = [1430, 530]     # Body_Up slid forward and down, as the controller leaves it
# The safety switch on the raised body's front face, and its lever's length: the gun's foremost
# part. It sits far enough back that its tip, thrown or not, stays out of station 6's view.
SWITCH = [1740, -780]
LEVER = 300                   # the lever picture (120 px) at the gun's usual scale
TRIGGER_Y = -60
CODE = ["Button_1", "Button_2", "Button_3", "Button_Enter"]
KEYS = {"1": (230, -380), "2": (470, -380), "3": (710, -380), "Enter": (990, -380)}

T = "Texture/Kordan/RV-73_"
LIGHT = "Texture/Ani/Light.png"
FLASH = "Texture/Ani/Flash.png"
SPARK = "Texture/Ui/Spark.png"
GLOW = "5fd3ff"               # the Taviro suit's light
FIRE = "ffb347"
LOCKED = "ff4a4a"

# The rocket is cut from its picture: the pointed body with its fin (see Kordan_Gatling.tsv).
ROCKET_REGION = [118, 34, 282, 76]
ROCKET_SCALE = 3.55


def rocket_pic(name, position=None, **kw):
    return pic(name, T + "Rocket.png", position=position, region=ROCKET_REGION,
               scale=[ROCKET_SCALE, ROCKET_SCALE], **kw)


def part(name, picture, position, scale=2.5, **kw):
    """A piece of the gun drawn from its picture at the gun's usual scale."""
    return pic(name, T + picture, position=position, scale=[scale, scale], **kw)


def glow(name, position, scale, opacity=0.0, color=GLOW, **kw):
    return pic(name, LIGHT, position=position, scale=scale, opacity=opacity, color=color, blend="add", **kw)


def hint(kind, angle=0.0, at=(0, 0)):
    """A pulsing mark on a handle: a chevron along the drag, or a ring to hold."""
    if kind == "ring":
        return pic("Hint", T + "Hint_Hold.png", position=list(at), scale=[2.4, 2.4], opacity=0.6)
    return pic("Hint", T + "Hint_Chevron.png", position=list(at), rotation=angle, scale=[2.4, 2.4],
               opacity=0.6)


# The handles that are dragged or held: each one's mark goes for good at the handle's first
# press (the user has found it), while the trigger's goes with each round and comes back at rest.
HANDLES = ["Body_Up", "Gatling_Ammo", "Rocket_Lid", "Rocket_Tutup", "Rocket", "Rocket_Summon"]


def used_once(mark):
    """A hint mark in a holder that its handle's first press fades out for the screen's life."""
    return {"name": "Hint_Mark", "children": [
        mark, player("AnimationPlayer", [anim("Used", 0.2, [P(".", "opacity", [[0, 1.0], [0.2, 0.0]])],
                                              "the handle has been found: its mark goes")])]}


# ---------------------------------------------------------------- the gun's parts
def barrel(name, shade=False):
    """Three barrels, their clamps and the muzzle ring, pointing back from the mount. The
    shading copy is the same barrel mirrored top to bottom: faded in as the barrel turns over,
    it keeps the light on the barrel's upper side."""
    tubes = [part("Tube_%d" % i, "Tube.png", [-825, y]) for i, y in enumerate((-80, 0, 80))]
    d = {"name": name, "children": [
        {"name": "Tubes", "children": tubes},
        part("Clamp_Back", "Clamp.png", [-420, 0]),
        part("Clamp_Front", "Clamp.png", [-1380, 0]),
        part("Muzzle_Ring", "Clamp.png", [-1610, 0], scale=2.0),
        part("Breech", "Breech.png", [-90, 0]),
        glow("Spin_Blur", [-825, 0], [7.0, 1.1], color="ffffff"),
    ]}
    if shade:
        d.update({"scale": [1, -1], "opacity": 0.0,
                  "comment": "the barrel mirrored top to bottom, faded in as it turns over"})
    return d


def gatling():
    up = barrel("Gatling_Up")
    up["position"] = PIVOT
    up["children"].append(barrel("Gatling_Down_Mask", shade=True))
    addon = {"name": "Gatling_Addon_Mask2", "position": PIVOT, "visible": False,
             "comment": "the rocket launcher that takes the barrel's place once the rocket is out; "
                        "its muzzle is the barrel's",
             "children": [
                 rocket_pic("Loaded", [1390, 0]),
                 pic("Launcher", T + "Launcher.png", position=[782, 19], scale=[2.7, 2.7]),
                 glow("Sight", [1200, -150], [0.9, 0.5], opacity=0.7)]}
    return {"name": "Gatling", "children": [
        part("Mount", "Mount.png", [PIVOT[0], -790]),
        up, addon,
        part("Hub", "Hub.png", PIVOT),
        glow("Hub_Light", PIVOT, [1.0, 1.0], opacity=0.5)]}


def body_up():
    return {"name": "Body_Up", "position": [90, 33.3],
            "comment": "the upper body: slides forward and down off the barrel; the rocket bay, "
                       "its lid and the safety switch travel with it",
            "children": [
                part("Shell", "Cover.png", [1000, -900]),
                glow("Seam", [1000, -1180], [7.5, 0.22], opacity=0.55),
                part("Bay", "Bay.png", [1115, -740]),
                {"name": "Rocket_Mask", "position": [1103, -738], "children": [
                    rocket_pic("Rocket"),
                    glow("Trail", [-560, 0], [1.2, 0.5])]},
                {"name": "Rocket_Lid_Mask", "position": [1680, -870],
                 "comment": "hinged at its front end: opens up and over to 110°", "children": [
                     part("Lid", "Lid.png", [-565, 130]),
                     glow("Lid_Light", [-565, 60], [4.0, 0.2], opacity=0.35)]},
                {"name": "Rocket_Switch_Mask", "position": SWITCH,
                 "comment": "the safety switch: thrown down to 45° it opens the lid", "children": [
                     part("Lever", "Lever.png", [LEVER // 2, 0]),
                     part("Lever_Hub", "Hub.png", [0, 0], scale=1.0)]},
            ]}


def receiver():
    keys = [part("Key_" + k, "Key_%s.png" % k, list(at)) for k, at in KEYS.items()]
    return [
        part("Grip", "Grip.png", [640, 90], rotation=12.0),
        part("Guard", "Guard.png", [1060, 150]),
        part("Receiver", "Receiver.png", [1150, -330]),
        glow("Receiver_Light", [1700, -200], [6.0, 0.25], opacity=0.45),
        part("Port", "Port.png", [1000, -600]),
        part("Keypad", "Keypad.png", [610, -380]),
        *keys,
        glow("Keypad_Glow", [610, -380], [4.8, 1.2]),
    ]


def trigger():
    return {"name": "Trigger", "position": [810, TRIGGER_Y],
            "comment": "the trigger: x 810 let go, 900 pulled", "children": [
                part("Blade", "Trigger.png", [0, 90], rotation=-14.0)]}


def magazine():
    return {"name": "Ammo", "position": [2100, -615],
            "comment": "the magazine: seated at y -615 with its top inside the receiver, dropped at "
                       "y 2000 below the view", "children": [
                part("Case", "Magazine.png", [0, 450]),
                rect("Rounds", [0, 560], [70, 420], "d8a84a", centered=True),
                glow("Window", [0, 560], [0.6, 2.4], opacity=0.35, color="ffe0a0"),
                {"name": "Ammo_Loop", "kind": "Timer", "wait_time": 0.05,
                 "comment": "the interval of automatic fire: 20 rounds a second"}]}


def scope():
    return {"name": "Scope_Mask", "position": [2250, -1330], "visible": False,
            "comment": "a sight that comes with the launcher", "children": [
                part("Post", "Post.png", [0, 110]),
                part("Tube", "Scope.png", [0, 0]),
                pic("Lens", T + "Lens.png", position=[270, 0], scale=[1.6, 1.6])]}


def range_():
    """Station 6: the target the rounds fly to."""
    x, y = BLAST
    return {"name": "Range", "children": [
        part("Berm", "Berm.png", [x + 300, 250], scale=4.0),
        pic("Stand", T + "Post.png", position=[x, -76], scale=[4.0, 18.0]),
        part("Board", "Board.png", [x, y]),
        pic("Bull", T + "Target.png", position=[x, y], scale=[3.0, 3.0])]}


def dock():
    """Station 3: the rail the rocket is carried along, and where it locks on."""
    out_x, attached_x, y = -4770, -3600, -536
    return {"name": "Dock", "children": [
        pic("Rail", T + "Guard.png", position=[(out_x + attached_x) / 2 + 60, -20], scale=[6.9, 4.0]),
        pic("Leg_Back", T + "Post.png", position=[out_x + 80, 170], scale=[3.0, 8.0]),
        pic("Leg_Front", T + "Post.png", position=[attached_x + 40, 170], scale=[3.0, 8.0]),
        rocket_pic("Ghost", [attached_x, y], rotation=-90.0, opacity=0.3, color=GLOW,
                   comment="where the carried rocket locks on")]}


def pressed_keys():
    lit = [glow(k, list(at), [1.2, 1.1], opacity=0.95, visible=False) for k, at in KEYS.items()]
    lock = pic("4", T + "Lamp.png", position=[1250, -380], scale=[1.4, 1.4], color=LOCKED,
               comment="the lock lamp: red until the code is taken, out once the body is raised")
    return {"name": "Tombol_Pencet", "children": lit + [lock]}


def buttons():
    bs = [button(n, list(KEYS[k]), [300 if k == "Enter" else 220, 200], visible=False)
          for n, k in zip(CODE, KEYS)]
    bs += [
        button("Body_Up", [1090, -870], [900, 520], visible=False,
               children=[used_once(hint("chevron", 0.0, (120, 0)))]),
        button("Gatling_Ammo", [2100, 20], [600, 420], visible=False,
               children=[used_once(hint("ring"))]),
        button("Trigger", [860, 40], [380, 380], visible=False,
               children=[gone_on_use(hint("ring"), "../../../Spark_Point")]),
        button("Rocket_Lid", [BODY_RAISED[0] + SWITCH[0] + 280, BODY_RAISED[1] + SWITCH[1] - 10], [380, 380],
               visible=False,
               children=[used_once(hint("chevron", 90.0))]),
        button("Rocket_Tutup", [3330, -1150], [460, 460], visible=False,
               children=[used_once(hint("chevron", 180.0))]),
        button("Rocket", [2533, -380], [900, 320], visible=False,
               children=[used_once(hint("chevron", -90.0, (0, -60)))]),
        button("Rocket_Summon", [-4770, -536], [520, 1000], visible=False,
               children=[used_once(hint("chevron", 0.0, (260, 0)))]),
    ]
    return {"name": "Button", "comment": "the gun's handles; its state shows the ones it needs",
            "children": bs}


def rv73():
    return {"name": "RV-73", "position": GUN_AT, "scale": [GUN_SCALE, GUN_SCALE], "visible": False,
            "children": [
                range_(),
                dock(),
                magazine(),
                *receiver(),
                trigger(),
                gatling(),
                body_up(),
                scope(),
                {"name": "Wadah_Pelor", "position": [1000, -640], "comment": "casings leave here"},
                {"name": "Spark_Point", "position": MUZZLE, "comment": "muzzle flashes start here"},
                {"name": "Rocket_Shot", "position": MUZZLE, "visible": False,
                 "comment": "the rocket in flight during the finishing shot", "children": [
                     glow("Flame", [-620, 0], [3.0, 0.8], opacity=0.9, color=FIRE),
                     rocket_pic("Body")]},
                {"name": "Blast", "position": BLAST, "comment": "the finishing shot bursts here"},
                {"name": "Muzzle_Smoke", "kind": "ParticleEmitter", "position": MUZZLE, "emitting": False,
                 "one_shot": True, "amount": 18, "lifetime": 1.4, "speed": 420, "spread": 28, "direction": -70.0,
                 "gravity": [0, -260], "particle_scale": 3.2, "picture": T + "Smoke.png",
                 "color": "b8bcc490", "comment": "wisps that curl up from the hot barrels when the fire stops"},
                pressed_keys(),
                buttons(),
                spin_player(),
                hints_player(),
            ]}


def elements():
    return [rv73()]


# ---------------------------------------------------------------- the gun's own players
def spin_player():
    """The barrels turning while the gun fires: the fire's animations start and stop it."""
    def tubes(path, t0, period, turns):
        ys = (-80, 0, 80)
        tracks = []
        for i in range(3):
            keys = []
            for k in range(turns * 3 + 1):
                keys.append([round(t0 + k * period / 3, 4), [-825, ys[(i + k) % 3]]])
            tracks.append(P(path + "/Tubes/Tube_%d" % i, "position", keys, "step"))
        return tracks
    spin, rest_tracks, down = [], [], []
    for path in ("Gatling/Gatling_Up", "Gatling/Gatling_Up/Gatling_Down_Mask"):
        spin += tubes(path, 0, 0.06, 1)
        spin.append(P(path + "/Spin_Blur", "opacity", [[0, 0.35], [0.03, 0.15], [0.06, 0.35]]))
        down += tubes(path, 0, 0.12, 2) + [P(path + "/Spin_Blur", "opacity", [[0, 0.3], [0.24, 0.0]])]
        rest_tracks += [P(path + "/Spin_Blur", "opacity", [[0, 0.0]])]
        rest_tracks += [P(path + "/Tubes/Tube_%d" % i, "position", [[0, [-825, y]]], "step")
                        for i, y in enumerate((-80, 0, 80))]
    return player("Spin", [
        anim("Spin", 0.06, spin, "the barrels turning at full speed", loop=True),
        anim("Spin_Down", 0.3, down, "the barrels running down after the fire"),
        anim("Rest", 0.05, rest_tracks, "the barrels still")])


def hints_player():
    targets = ["Button/%s/Hint_Mark/Hint" % b for b in HANDLES]
    targets.append("Button/Trigger/Hint_Mark/Hint")
    tracks = []
    for t in targets:
        tracks.append(P(t, "opacity", [[0, 0.25], [0.6, 0.8], [1.2, 0.25]]))
        tracks.append(P(t, "scale", [[0, [2.2, 2.2]], [0.6, [2.6, 2.6]], [1.2, [2.2, 2.2]]]))
    tracks.append(P("Tombol_Pencet/4", "opacity", [[0, 0.7], [0.6, 1.0], [1.2, 0.7]]))
    tracks.append(P("Dock/Ghost", "opacity", [[0, 0.15], [0.6, 0.45], [1.2, 0.15]]))
    return player("Hints", [anim("Pulse", 1.2, tracks, "a slow pulse on the handles that can be used",
                                 loop=True)], autoplay="Pulse")


# ---------------------------------------------------------------- connections
def connections():
    c = []
    base = GUN + "/Button/"
    for n in CODE + ["Body_Up", "Gatling_Ammo", "Trigger", "Rocket_Lid", "Rocket_Tutup", "Rocket",
                     "Rocket_Summon"]:
        c += [{"from": base + n, "signal": "button_down", "method": "_on_RV_73_%s_button_down" % n},
              {"from": base + n, "signal": "button_up", "method": "_on_RV_73_%s_button_up" % n}]
    c += [{"from": base + n, "signal": "button_down", "to": base + n + "/Hint_Mark/AnimationPlayer",
           "method": "play", "binds": ["Used"]} for n in HANDLES]
    c.append({"from": GUN + "/Ammo/Ammo_Loop", "signal": "timeout",
              "method": "_on_RV_73_Ammo_Loop_timeout"})
    return c


# ---------------------------------------------------------------- animations
def g(path):
    return GUN + "/" + path


def keypad_flash(t0, t1, color, period):
    return [P(g("Keypad_Glow"), "color", [[0, color]], "step"),
            P(g("Keypad_Glow"), "opacity", [[0, 0.0]] + blink(t0, t1, period, hi=0.9, lo=0.1, end=0.0))]


def gun_shake(t0, amp, n=6, step=0.04):
    """The gun rocks on the bench: its own position, back to rest at the end."""
    x, y = GUN_AT
    keys = [[t0, GUN_AT]]
    for i in range(1, n + 1):
        a = amp * (1 - i / (n + 1)) * (1 if i % 2 else -1)
        keys.append([round(t0 + i * step, 3), [round(x + a, 1), y]])
    keys.append([round(t0 + (n + 1) * step, 3), GUN_AT])
    return P(GUN, "position", keys)


# The finishing shot pans from the opened gun's station to the range's and holds there, drawn in a
# little at the burst (HIT_ZOOM) and easing out again (SETTLE_ZOOM), before it comes back.
OPENED_X, RANGE_X = STATIONS[5][0][0], STATIONS[6][0][0]
HIT_ZOOM, SETTLE_ZOOM = 1.18, 1.22


def gun_x(x):
    """A gun x in scene units."""
    return GUN_AT[0] + GUN_SCALE * x


# The switch's tip is the gun's foremost part, level or thrown down (its lever's tip only moves
# back); the shell ends behind it. Neither station 6 nor the finishing shot's hold may show it.
SWITCH_TIP = gun_x(BODY_RAISED[0] + SWITCH[0] + LEVER)
assert SWITCH_TIP + 30 < view(6)[0]
assert SWITCH_TIP + 30 < RANGE_X - 960 * max(HIT_ZOOM, SETTLE_ZOOM)


def camera_pan(keys):
    """Camera keys at the opened gun's station (zoom unchanged): x positions over time."""
    return P("Camera", "position", [[t, [x, 422]] for t, x in keys])


def animations():
    correct = anim("RV-73_Correct_Number", 1.1, [
        C(".", [(0.0, "play_audio", ["AudioLib/RV-73_Code_OK.wav", 0]),
                (0.7, "_RV_73_state_update", ["KODE_MASUK_BELUM_DIBUKA"])]),
        C("Audio2", [(0.25, "play", [0])]),
        *keypad_flash(0.0, 0.45, "7dffb0", 0.075),
        P(g("Tombol_Pencet/4"), "color", [[0, LOCKED], [0.25, "7dffb0"]], "step"),
        P(g("Body_Up"), "position", [[0.25, [90, 33.3]], [0.33, [90, 10]], [0.5, [90, 33.3]],
                                     [0.58, [90, 24]], [0.7, [90, 33.3]]]),
        P(g("Body_Up/Seam"), "opacity", [[0, 0.55], [0.25, 0.55], [0.3, 1.0], [1.1, 0.55]]),
    ], "the code is taken: the keypad flashes green, the lock lamp turns green, the body unlatches "
       "with the opening sound, and its handle shows at 0.7 s")
    wrong = anim("RV-73_Wrong_Number", 0.7, [
        C(".", [(0.0, "play_audio", ["AudioLib/RV-73_Code_Wrong.wav", 0])]),
        *keypad_flash(0.0, 0.6, LOCKED, 0.1),
        P(g("Tombol_Pencet/4"), "opacity", blink(0.0, 0.6, 0.1, hi=1.0, lo=0.1, end=1.0)),
        gun_shake(0.0, 14, 5, 0.05),
    ], "the code is refused: a low double buzz, the keypad and the lock lamp blink red")
    start = anim("RV-73_Shoot_Start", 0.15, [
        C("Audio2", [(0.0, "play", [0])]),
        C(g("Spin"), [(0.0, "play", ["Spin"])]),
        P(g("Gatling/Hub_Light"), "opacity", [[0, 0.5], [0.1, 1.0]]),
        P(g("Gatling/Hub_Light"), "color", [[0, FIRE]], "step"),
    ], "the fire starts: the motor on Audio2, the barrels spin up, the hub glows hot")
    stop = anim("RV-73_Shoot_Stop", 0.6, [
        C("Audio2", [(0.0, "stop", [])]),
        C(".", [(0.0, "play_audio", ["AudioLib/RV-73_Spin_Down.wav", 0])]),
        C(g("Spin"), [(0.0, "play", ["Spin_Down"])]),
        C(g("Muzzle_Smoke"), [(0.0, "restart", [])]),
        P(g("Gatling/Hub_Light"), "opacity", [[0, 1.0], [0.6, 0.5]]),
        P(g("Gatling/Hub_Light"), "color", [[0, FIRE], [0.6, GLOW]], "step"),
    ], "the fire stops: the motor cuts, the barrels run down, smoke curls from the muzzle")
    flight = [P(g("Rocket_Shot"), "visible", [[0, True], [0.42, False]], "step"),
              P(g("Rocket_Shot"), "position", [[0, MUZZLE], [0.42, [BLAST[0] - 300, BLAST[1]]]])]
    hisatsu = anim("RV-73_Hisatsu", 3.0, [
        C(".", [(0.0, "play_audio", ["AudioLib/RV-73_Hisatsu.wav", 0]),
                (0.42, "add_explode", [g("Blast"), "RV-73"]),
                (0.55, "add_smoke", [])]),
        P(g("Gatling/Gatling_Addon_Mask2/Loaded"), "visible", [[0, False]], "step"),
        *flight,
        gun_shake(0.0, 40, 4, 0.05),
        camera_pan([(0, OPENED_X), (0.08, OPENED_X), (0.42, RANGE_X), (2.3, RANGE_X), (2.8, OPENED_X)]),
        P("Camera", "zoom", [[0, [1.26, 1.26]], [0.42, [1.26, 1.26]], [0.5, [HIT_ZOOM, HIT_ZOOM]],
                             [2.3, [SETTLE_ZOOM, SETTLE_ZOOM]], [2.8, [1.26, 1.26]]]),
        P(g("Range/Board"), "rotation", [[0, 0.0], [0.42, 0.0], [0.5, 25.0], [0.9, -10.0], [1.4, 0.0]]),
    ], "the rocket's finishing shot: a launch blast at the muzzle, the gun kicks, the camera follows "
       "the rocket to the target, where it bursts at 0.42 s in a flash that fills the view, fire and "
       "smoke; then the camera comes back. The battery holds while it plays")
    return [correct, wrong, start, stop, hisatsu]


# ---------------------------------------------------------------- rest poses
def rest_poses():
    out = [rest(g("Button/Trigger/Hint_Mark"), "opacity", 1.0),
           rest(g("Body_Up"), "position", [90, 33.3]),
           rest(g("Gatling/Gatling_Up"), "rotation", 0.0),
           rest(g("Gatling/Gatling_Up"), "visible", True),
           rest(g("Gatling/Gatling_Up/Gatling_Down_Mask"), "opacity", 0.0),
           rest(g("Gatling/Gatling_Addon_Mask2"), "visible", False),
           rest(g("Gatling/Gatling_Addon_Mask2/Loaded"), "visible", True),
           rest(g("Gatling/Hub_Light"), "opacity", 0.5),
           rest(g("Scope_Mask"), "visible", False),
           rest(g("Ammo"), "position", [2100, -615]),
           rest(g("Body_Up/Rocket_Switch_Mask"), "rotation", 0.0),
           rest(g("Body_Up/Rocket_Lid_Mask"), "rotation", 0.0),
           rest(g("Body_Up/Rocket_Mask"), "position", [1103, -738]),
           rest(g("Body_Up/Rocket_Mask"), "rotation", 0.0),
           rest(g("Body_Up/Rocket_Mask"), "visible", True),
           rest(g("Trigger"), "position", [810, TRIGGER_Y]),
           rest(g("Tombol_Pencet/4"), "visible", True),
           rest(g("Rocket_Shot"), "visible", False),
           rest(g("Muzzle_Smoke"), "emitting", False),
           rest(g("Keypad_Glow"), "opacity", 0.0),
           rest(GUN, "position", GUN_AT),
           P(g("Tombol_Pencet/4"), "color", [[0, LOCKED]], "step"),
           P(g("Gatling/Hub_Light"), "color", [[0, GLOW]], "step")]
    for k in KEYS:
        out.append(rest(g("Tombol_Pencet/" + k), "visible", False))
    return out


def tracks(name):
    if name in ("RESET", "Senjata_Kanan_Reset"):
        return rest_poses()
    return []


# ---------------------------------------------------------------- effect prefabs
def emitter(name, **kw):
    d = {"name": name, "kind": "ParticleEmitter", "one_shot": True}
    d.update(kw)
    return d


def round_spark():
    """One round: a two-frame muzzle flash, a wisp, a tracer to the target and its spark there."""
    dist = BLAST[0] - MUZZLE[0] - 200
    root = emitter("RV-73_Spark", amount=6, lifetime=0.16, speed=1400, spread=14, direction=0.0,
                   gravity=[0, 0], particle_scale=1.4, picture=SPARK, blend="add", color="ffd890",
                   children=[
                       pic("Fire", T + "Muzzle.png", position=[230, 0], scale=[1.6, 1.3], opacity=0.0, blend="add"),
                       pic("Core", FLASH, scale=[0, 0], opacity=0.0, color="fff4d0", blend="add"),
                       pic("Tracer", T + "Tracer.png", position=[300, 0], scale=[2.0, 1.0], opacity=0.0),
                       pic("Hit", T + "Impact.png", position=[dist, 190], scale=[0.8, 0.8], opacity=0.0),
                       self_removing(0.3, [
                           P("Fire", "opacity", [[0, 1.0], [0.034, 1.0], [0.05, 0.0]]),
                           P("Fire", "scale", [[0, [1.3, 1.1]], [0.034, [1.8, 1.4]]]),
                           P("Core", "opacity", [[0, 1.0], [0.05, 0.0]]),
                           P("Core", "scale", [[0, [0.5, 0.5]], [0.05, [0.2, 0.2]]]),
                           P("Tracer", "opacity", [[0, 0.0], [0.017, 1.0], [0.08, 1.0], [0.1, 0.0]]),
                           P("Tracer", "position", [[0, [300, 0]], [0.1, [dist, 190]]]),
                           P("Hit", "opacity", [[0, 0.0], [0.09, 0.0], [0.1, 1.0], [0.25, 0.0]]),
                           P("Hit", "scale", [[0.1, [0.4, 0.4]], [0.25, [1.0, 1.0]]]),
                       ])])
    return {"comment": "One RV-73 round: a muzzle flash for two frames, sparks, a tracer to the "
                       "target and a spark where it lands; it removes itself.", "root": root}


def rocket_spark():
    root = emitter("RV-73_Rocket_Spark", amount=30, lifetime=0.5, speed=900, spread=30, direction=0.0,
                   gravity=[0, 300], particle_scale=2.0, picture=SPARK, blend="add", color="ffc060",
                   children=[
                       pic("Fire", T + "Muzzle.png", position=[420, 0], scale=[3.4, 2.6], opacity=0.0, blend="add"),
                       pic("Core", FLASH, scale=[0, 0], opacity=0.0, color="fff0c0", blend="add"),
                       pic("Back_Blast", T + "Smoke.png", position=[-1800, 0], scale=[3.0, 2.0], opacity=0.0),
                       emitter("Smoke", position=[-200, 0], amount=18, lifetime=1.4, speed=260, spread=60,
                               direction=180.0, gravity=[0, -140], particle_scale=5.0,
                               picture=T + "Smoke.png", color="c8ccd2b0"),
                       self_removing(1.5, [
                           P("Fire", "opacity", [[0, 1.0], [0.1, 1.0], [0.3, 0.0]]),
                           P("Fire", "scale", [[0, [2.6, 2.0]], [0.1, [3.8, 2.8]], [0.3, [2.0, 1.4]]]),
                           P("Core", "opacity", [[0, 1.0], [0.2, 0.0]]),
                           P("Core", "scale", [[0, [1.6, 1.6]], [0.2, [0.6, 0.6]]]),
                           P("Back_Blast", "opacity", [[0, 0.0], [0.05, 0.8], [1.2, 0.0]]),
                           P("Back_Blast", "scale", [[0, [2.0, 1.4]], [1.2, [5.0, 3.0]]]),
                       ])])
    return {"comment": "The rocket leaving the launcher: a long tongue of fire, a white core, sparks "
                       "and smoke from the back blast; it removes itself.", "root": root}


def explosion():
    root = emitter("RV-73_Hisatsu", amount=48, lifetime=1.1, speed=1500, spread=180, direction=-90.0,
                   gravity=[0, 1800], particle_scale=2.2, picture=SPARK, blend="add", color="ffd27a",
                   children=[
                       rect("Glare", [0, 0], [9000, 6000], "fff0d8", centered=True, opacity=0.0,
                            comment="the flash that fills the view: a flat box (the fire's glow "
                                    "gives it its hot middle), which costs a fraction of a "
                                    "stretched glow to draw over the whole screen"),
                       emitter("Smoke", amount=24, lifetime=2.2, speed=320, spread=120, direction=-90.0,
                               gravity=[0, -220], particle_scale=7.0, picture=T + "Smoke.png",
                               color="b4b8c090"),
                       pic("Flame", LIGHT, scale=[0, 0], opacity=0.0, color="ff8a30", blend="add"),
                       pic("Fireball", T + "Fireball.png", scale=[0, 0], opacity=0.0, color="ffb060"),
                       pic("Core", FLASH, scale=[0, 0], opacity=0.0, color="ffffff", blend="add"),
                       pic("Shock", T + "Shockwave.png", scale=[0.5, 0.5], opacity=0.0),
                       self_removing(2.4, [
                           P("Glare", "opacity", [[0, 0.95], [0.05, 0.75], [0.45, 0.0]]),
                           P("Flame", "scale", [[0, [3.0, 3.0]], [0.15, [14.0, 14.0]], [1.0, [17.0, 17.0]]]),
                           P("Flame", "opacity", [[0, 1.0], [0.4, 0.9], [1.0, 0.0]]),
                           P("Fireball", "scale", [[0, [1.5, 1.5]], [0.12, [8.0, 8.0]], [0.9, [10.0, 10.0]]]),
                           P("Fireball", "opacity", [[0, 1.0], [0.3, 1.0], [0.9, 0.0]]),
                           P("Core", "scale", [[0, [1.5, 1.5]], [0.15, [3.0, 3.0]]]),
                           P("Core", "opacity", [[0, 1.0], [0.2, 0.0]]),
                           P("Shock", "scale", [[0, [1.0, 1.0]], [0.7, [14.0, 14.0]]]),
                           P("Shock", "opacity", [[0, 1.0], [0.7, 0.0]]),
                       ])])
    return {"comment": "The rocket bursting on the target: a fireball that swells and fades, a white "
                       "core, a shockwave ring, burning debris falling and a column of smoke; it "
                       "removes itself.", "root": root}


def prefabs():
    return {"RV-73_Spark": round_spark(), "RV-73_Rocket_Spark": rocket_spark(),
            "RV-73_Hisatsu": explosion()}
