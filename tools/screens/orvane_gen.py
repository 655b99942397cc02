#!/usr/bin/env python3
"""Writes assets/Scene/Orvane.json, the Orvane hero screen, and the Shine kick's spark,
Spark_Shine_Kick.json. The plain hit spark and the two echoes are shared (effects_gen.py).

The screen, from the camera's home at x 960: the hero on his stage with the belt at the
waist, and five weapon views further along the same line, each on its own range: the flame
sword at x -2204, the storm halberd at 8979, the Burn dual sword at -6029 and the two Shine
swords at -5018 and 6857. The camera jumps between them; only its x ever changes."""
from screenlib import C, P, anim, blink, connection, main, pic, player, spark_prefab

# ---------------------------------------------------------------- places

HOME = 960
FLAME_VIEW, STORM_VIEW, BURN_VIEW = -2204, 8979, -6029
SHINE_LEFT_VIEW, SHINE_RIGHT_VIEW = -5018, 6857

BODY = [960, 700]          # the figure's picture, 900 x 1400, on the standard place
BELT = [0, 9]              # the belt's centre on the body
LENS = [0, 19]             # the buckle's lamp
SIDE_L, SIDE_R = [-168, 19], [168, 19]
BELT_S = 0.9
SABUK = [960, 719]         # the belt's buttons, in the world
KICK_AT = [1620, 560]      # where the kicks and the punch land
WEAPON_Y = 560
WEAPON_S = 0.6             # weapon pictures in their views
# The halberd spins about its middle, so at every angle it must fit in the view's height: its
# picture reaches 712 px from its centre (Rupa doubles that), so at this scale it turns within
# 500 units of HALBERD_Y, the view's middle. Its sparks fly at +-1900 of it, just past its ends.
HALBERD_S = 0.35
HALBERD_Y = 540

# Light colour of each form (the glow of the palette), for tints.
GLOW = {"Ground": "ff3030", "Flame": "ff6f3c", "Storm": "4fc3ff", "Trinity": "ff5ca8",
        "Burn": "ffd54f", "Shine": "ffe680", "White": "ffffff"}
LAMP = {"Ground": "Texture/Orvane/Lamp_Ground.png", "Flame": "Texture/Orvane/Lamp_Flame.png",
        "Storm": "Texture/Orvane/Lamp_Storm.png", "Trinity": "Texture/Orvane/Lamp_Trinity.png",
        "Burn": "Texture/Orvane/Lamp_Burn.png", "Shine": "Texture/Orvane/Lamp_Shine.png"}
GROUND_BELT = "Texture/Orvane/Sabuk_Orvane_Ground.png"
SHINE_BELT = "Texture/Orvane/Sabuk_Orvane_Shine.png"


def vx(view, x=0):
    """A world x in a weapon view: `x` from that view's centre."""
    return view + x


def at_body(p):
    return [BODY[0] + p[0], BODY[1] + p[1]]


# ---------------------------------------------------------------- track helpers


def op(path, keys):
    return P(path, "opacity", keys)


def sc(path, keys):
    """Scale keys given as single numbers (uniform) or pairs."""
    return P(path, "scale", [[t, v if isinstance(v, list) else [v, v]] for t, v in keys])


def pos(path, keys):
    return P(path, "position", keys)


def turn(path, keys):
    return P(path, "rotation", [[t, float(v)] for t, v in keys])


def step(path, prop, keys):
    return P(path, prop, keys, "step")


def tint(path, t, form):
    return step(path, "color", [[t, GLOW[form]]])


def emit(path, on_at, off_at=None, start=0):
    keys = [[start, False], [on_at, True]] if on_at > start else [[start, True]]
    if off_at is not None:
        keys.append([off_at, False])
    return step(path, "emitting", keys)


def sound(player_name, t=0):
    return C(player_name, [(t, "play", [0])])


def stop(player_name, t=0):
    return C(player_name, [(t, "stop", [])])


def shake(t0, amp=16, n=7, stepping=0.05):
    """The camera shakes up and down from t0, dying away; only its y is touched, so a shake
    is the same in every view."""
    keys = [[t0, 540]]
    for i in range(1, n + 1):
        a = amp * (1 - i / (n + 1)) * (1 if i % 2 else -1)
        keys.append([round(t0 + i * stepping, 3), 540 + round(a, 1)])
    keys.append([round(t0 + (n + 1) * stepping, 3), 540])
    return P("Camera", "position.y", keys)


def flash(t, form="White", peak=1.0, fall=0.5):
    """The screen flashes in the form's light: full in two frames, falling off in `fall`."""
    return [tint("FX/Explode/Flash", 0, form),
            op("FX/Explode/Flash", [[0, 0.0], [max(0, t - 0.034), 0.0], [t, peak], [t + 0.05, peak],
                                    [t + fall, 0.0]])]


def shockwave(t, form, path="FX/Explode/Ring", at=None, grow=(0.3, 3.2), dur=0.6):
    tr = [tint(path, 0, form), op(path, [[0, 0.0], [t, 0.0], [t + 0.02, 0.95], [t + dur, 0.0]]),
          sc(path, [[t, grow[0]], [t + dur, grow[1]]])]
    if at is not None:
        tr.append(pos(path, [[0, at]]))
    return tr


def rest_body():
    """The standing figure as every sequence leaves it; a change also puts the weapon away,
    so the chevron to its view goes."""
    return [op("Body", [[0, 1.0]]), pos("Body", [[0, BODY]]), step("Body", "color", [[0, "ffffffff"]]),
            op("Pose", [[0, 0.0]]), op("Petunjuk/Geser", [[0, 0.0]]),
            op("Sabuk/Body_Button_Up", [[0, 1.0]])]


# ---------------------------------------------------------------- the belt: summon

def summon_tracks(belt_sound, form, shine):
    land = 0.48
    tr = [
        sound(belt_sound),
        op("Body/Sabuk", [[0, 0.0], [0.12, 1.0]]),
        sc("Body/Sabuk", [[0, 0.0], [0.38, BELT_S * 1.18], [land, BELT_S * 0.94], [0.62, BELT_S]]),
        turn("Body/Sabuk", [[0, -540], [land, 10], [0.62, 0]]),
        pos("Body/Sabuk", [[0, [0, -420]], [land, BELT]]),
        op("Body/Sabuk_Tetap", [[0, 0.0]]),
        op("Body/Sabuk_Whirl_Pinggir", [[0, 0.0]]), op("Body/Sabuk_Whirl_Lampu", [[0, 0.0]]),
        op("Body/Lampu_Tengah", [[0, 0.0]]),
        *shockwave(land, form, "Body/Cincin", LENS, (0.2, 2.8), 0.5),
        pos("Body", [[0, BODY], [land, [BODY[0], BODY[1] + 10]], [land + 0.16, BODY]]),
        shake(land, 9, 5),
        # The belt waits with its hum from here.
        sound("Audio2", 1.35),
    ]
    if shine:
        tr += [op("Body/Depan/Rays", [[0, 0.0], [land, 0.0], [land + 0.1, 0.7], [1.5, 0.0]]),
               tint("Body/Depan/Rays", 0, "Shine"), turn("Body/Depan/Rays", [[0, 0], [1.6, 90]]),
               *flash(land, "Shine", 0.55, 0.4)]
    else:
        tr += [op("Body/Lampu_Kiri", blink(0.62, 1.4, 0.1, end=1.0)),
               op("Body/Lampu_Kanan", blink(0.67, 1.45, 0.1, end=1.0))]
        tr[0:0] = [op("Body/Lampu_Kiri", [[0, 0.0]]), op("Body/Lampu_Kanan", [[0, 0.0]])]
    return tr


summon = anim("Summon_Sabuk", 1.6, summon_tracks("Sfx_Summon", "Ground", False),
              "the ground belt spins in and lands on the waist; a ring leaves the buckle and the "
              "side lamps wake up blinking; the waiting hum starts")
summon_burn = anim("Summon_Sabuk_Burn", 1.7, summon_tracks("Sfx_Summon_Shine", "Shine", True),
                   "the shine belt spins in with a golden flare and rays; the waiting hum starts")


# ---------------------------------------------------------------- transformations


def lamp_race(t0, t1, path="Body/Sabuk_Whirl_Lampu", period=0.14):
    """A lamp that blinks faster and faster from t0 to t1."""
    keys, t, on = ([[0, 0.0]] if t0 > 0 else []), t0, True
    p = period
    while t < t1 - 1e-9:
        keys.append([round(t, 3), 1.0 if on else 0.25])
        on = not on
        t += p
        p = max(0.035, p * 0.86)
    keys.append([round(t1, 3), 1.0])
    return op(path, keys)


def henshin_tracks(form, climax, belt_picture, lamp_form, side_lamps=True, fire=False):
    """A transformation: the lamp whirls and races in the dark, rings close in on the
    buckle, rays turn behind the hero, then the climax: a full-screen flash, the suit at its
    peak with change_body, a shockwave, a shake; the eyes light last."""
    c = climax
    tr = [
        *rest_body(),
        op("Body/Gelap", [[0, 0.0], [0.7, 0.86], [c - 0.02, 0.9], [c, 0.0]]),
        op("Body/Sabuk_Whirl_Pinggir", [[0, 0.0], [0.3, 0.0], [0.55, 1.0], [c, 1.0], [c + 0.02, 0.0]]),
        turn("Body/Sabuk_Whirl_Pinggir", [[0, 0], [c, 900]]),
        sc("Body/Sabuk_Whirl_Pinggir", [[0.3, 0.3], [0.6, 0.5], [c - 0.3, 0.46], [c, 0.52]]),
        lamp_race(0.5, c),
        sc("Body/Sabuk_Whirl_Lampu", [[0.3, 0.3], [c - 0.4, 0.45], [c, 0.52]]),
        # Rings close in, twice.
        op("Body/Cincin", [[0, 0.0], [0.6, 0.0], [0.65, 0.9], [1.15, 0.2], [1.2, 0.0],
                           [c - 0.75, 0.0], [c - 0.7, 1.0], [c - 0.1, 0.3], [c - 0.05, 0.0]]),
        sc("Body/Cincin", [[0.6, 3.2], [1.15, 0.3], [1.2, 3.2], [c - 0.75, 3.6], [c - 0.1, 0.25]]),
        pos("Body/Cincin", [[0, LENS]]), tint("Body/Cincin", 0, form),
        # Rays behind the hero.
        tint("Body/Depan/Rays", 0, form),
        op("Body/Depan/Rays", [[0, 0.0], [0.8, 0.0], [c - 0.3, 0.85], [c + 0.2, 1.0], [c + 1.0, 0.0]]),
        turn("Body/Depan/Rays", [[0, 0], [c + 1.0, 160]]),
        sc("Body/Depan/Rays", [[0, 3.0], [c, 4.2], [c + 1.0, 5.0]]),
        # The climax.
        C(".", [(c, "change_body", [])]),
        *flash(c, form, 1.0, 0.55),
        *shockwave(c + 0.02, form, "FX/Explode/Ring", [0, 179], (0.4, 4.5), 0.7),
        shake(c, 18, 8),
        op("Body/Sabuk", [[0, 1.0], [c, 1.0], [c + 0.01, 0.0]]),
        step("Body/Sabuk_Tetap", "picture", [[0, belt_picture]]),
        op("Body/Sabuk_Tetap", [[0, 0.0], [c, 0.0], [c + 0.01, 1.0]]),
        step("Body/Sabuk_Tetap/Lampu", "picture", [[0, LAMP[lamp_form]]]),
        op("Body/Sabuk_Tetap/Lampu", [[0, 0.0], [c, 0.0], [c + 0.3, 1.0]]),
        op("Body/Mata", [[0, 0.0], [c + 0.35, 0.0], [c + 0.45, 1.0], [c + 0.9, 0.0]]),
        sc("Body/Mata", [[c + 0.35, [0.4, 0.2]], [c + 0.5, [2.2, 0.6]], [c + 0.9, [1.2, 0.3]]]),
        tint("Body/Mata", 0, form),
        op("Body/Depan/Aura", [[0, 0.0], [c - 0.6, 0.0], [c, 0.9], [c + 0.8, 0.0]]),
        tint("Body/Depan/Aura", 0, form),
    ]
    if fire:
        tr += [emit("Body/Depan/Api", 0.4, c + 0.5)]
        tr += [op("Body/Lampu_Tengah", [[0, 0.0], [0.1, 1.0]]), lamp_race(0.3, c, "Body/Lampu_Tengah")]
    if side_lamps == "left":
        tr.append(op("Body/Lampu_Kiri", blink(0.3, c, 0.09, end=1.0)))
    elif side_lamps == "right":
        tr.append(op("Body/Lampu_Kanan", blink(0.3, c, 0.09, end=1.0)))
    elif side_lamps:
        tr += [op("Body/Lampu_Kiri", blink(0.3, c, 0.09, end=1.0)),
               op("Body/Lampu_Kanan", blink(0.34, c, 0.09, end=1.0))]
    return tr


henshin_flame = anim("Henshin_Flame", 3.2,
                     henshin_tracks("Flame", 2.16, GROUND_BELT, "Flame", "left"),
                     "Flame: the left lamp and the buckle race in the dark, rings close in, red "
                     "rays turn; the flash at 2.16 s lands on the fanfare's boom")
henshin_storm = anim("Henshin_Storm", 3.2,
                     henshin_tracks("Storm", 2.16, GROUND_BELT, "Storm", "right"),
                     "Storm: as Flame, in blue, from the right lamp; the boom at 2.16 s")
henshin_ground = anim("Henshin_Ground", 3.6,
                      henshin_tracks("Ground", 2.52, GROUND_BELT, "Ground", True),
                      "Ground: both side lamps and the buckle race, gold and red; the boom at 2.52 s")
henshin_shine = anim("Henshin_Shine", 3.6,
                     henshin_tracks("Burn", 2.52, SHINE_BELT, "Burn", False, fire=True),
                     "Burn from the shine belt: flames rise behind the hero while the lamp races; "
                     "the boom at 2.52 s")


# ---------------------------------------------------------------- form changes


def change_tracks(form, sfx, hit=1.44, whirl=True, lamp_form=None, aura_after=0.0):
    """A change between forms: the centre lamp races in the coming form's colour, the new
    body glows in over the old one, the whirl ring spins, and at the hit the body changes
    with a flash; the click came with the press, the rest of the sound is here."""
    lamp_form = lamp_form or form
    tr = [
        *rest_body(),
        sound(sfx),
        op("Body/Lampu_Tengah", [[0, 0.0], [0.08, 1.0]]),
        lamp_race(0.1, hit, "Body/Lampu_Tengah", 0.12),
        sc("Body/Lampu_Tengah", [[0, 1.2], [hit - 0.1, 1.2], [hit, 1.8], [hit + 0.2, 1.2]]),
        op("Body/Cincin", [[0, 0.0], [0.2, 0.9], [hit, 0.9], [hit + 0.3, 0.0]]),
        sc("Body/Cincin", [[0, 0.3], [0.3, 1.1], [hit, 1.3], [hit + 0.3, 3.5]]),
        turn("Body/Cincin", [[0, 0], [hit, 720]]),
        pos("Body/Cincin", [[0, LENS]]), tint("Body/Cincin", 0, form),
        tint("Body/Depan/Rays", 0, form),
        op("Body/Depan/Rays", [[0, 0.0], [0.4, 0.0], [hit, 0.8], [hit + 0.45, 0.0]]),
        turn("Body/Depan/Rays", [[0, 0], [hit + 0.45, -120]]),
        sc("Body/Depan/Rays", [[0, 3.0], [hit + 0.45, 4.4]]),
        C(".", [(hit, "change_body", [])]),
        *flash(hit, form, 0.75, 0.4),
        shake(hit, 10, 5),
        step("Body/Sabuk_Tetap/Lampu", "picture", [[hit, LAMP[lamp_form]]]),
        op("Body/Sabuk_Tetap/Lampu", [[0, 1.0], [hit - 0.05, 0.3], [hit, 1.0]]),
        op("Body/Sabuk_Tetap", [[0, 1.0]]),
        tint("Body/Depan/Aura", 0, form),
        op("Body/Depan/Aura", [[0, 0.0], [hit - 0.3, 0.6], [hit + 0.35, aura_after]]),
    ]
    if whirl:
        tr += [op("Body/Body_Whirl", [[0, 0.0], [0.45, 0.0], [hit - 0.02, 1.0], [hit + 0.02, 0.0]]),
               tint("Body/Body_Whirl", 0, "White")]
    return tr


change_flame = anim("Change_Flame", 2.0, change_tracks("Flame", "Sfx_Change_Flame"),
                    "to Flame: the centre lamp races red, the flame body glows in, the flash at 1.44 s")
change_storm = anim("Change_Storm", 2.0, change_tracks("Storm", "Sfx_Change_Storm"),
                    "to Storm: the same in blue")
change_trinity = anim("Change_Trinity", 2.0,
                      change_tracks("Trinity", "Sfx_Change_Trinity", aura_after=0.22),
                      "to Trinity: pink and purple light; the ground body stays, a soft aura remains")
change_ground = anim("Change_Ground", 2.0, change_tracks("Ground", "Sfx_Change_Ground"),
                     "back to Ground from Trinity, gold and red")


def burn_arm_tracks():
    """The burn change armed: the shine belt's teeth spin in over the buckle and the shine
    belt closes over the ground belt; it stays so until both side buttons complete it."""
    hit = 1.44
    return [
        *rest_body(),
        op("Body/Lampu_Kiri", [[0, 0.0]]), op("Body/Lampu_Kanan", [[0, 0.0]]),
        op("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, 0.0], [0.2, 1.0]]),
        sc("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, 0.0], [0.7, BELT_S * 1.1], [1.0, BELT_S * 0.75]]),
        turn("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, -360], [1.0, 0], [2.0, 90]]),
        op("Body/Sabuk", [[0, 0.0], [0.9, 0.0], [1.15, 1.0]]),
        sc("Body/Sabuk", [[0.9, BELT_S * 1.2], [1.15, BELT_S]]),
        turn("Body/Sabuk", [[0, 0]]), pos("Body/Sabuk", [[0, BELT]]),
        op("Body/Sabuk_Tetap", [[0, 1.0], [1.15, 1.0], [1.16, 0.0]]),
        op("Body/Lampu_Tengah", [[0, 0.0], [1.1, 0.0], [1.2, 1.0]]),
        lamp_race(1.2, hit, "Body/Lampu_Tengah", 0.1),
        sc("Body/Lampu_Tengah", [[0, 1.2]]),
        *shockwave(hit, "Burn", "Body/Cincin", LENS, (0.3, 3.0), 0.5),
        *flash(hit, "Burn", 0.5, 0.35),
        shake(hit, 8, 5),
        tint("Body/Depan/Aura", 0, "Burn"),
        op("Body/Depan/Aura", [[0, 0.0], [1.0, 0.5], [hit, 0.8], [2.0, 0.45]]),
    ]


change_burn_1 = anim("Change_Burn_From_Ground_1", 2.0, burn_arm_tracks(),
                     "the burn change armed: the teeth spin in, the shine belt closes over the ground "
                     "belt, the lamp races gold; the boom of the sound at 1.44 s")


def burn_complete_tracks():
    c = 2.52
    return [
        *rest_body(),
        op("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, 1.0], [c, 1.0], [c + 0.02, 0.0]]),
        turn("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, 90], [c, 1500]]),
        sc("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, BELT_S * 0.75], [c - 0.3, BELT_S * 0.85], [c, BELT_S * 1.3]]),
        op("Body/Sabuk", [[0, 1.0], [c, 1.0], [c + 0.01, 0.0]]),
        sc("Body/Sabuk", [[0, BELT_S]]), turn("Body/Sabuk", [[0, 0]]), pos("Body/Sabuk", [[0, BELT]]),
        op("Body/Lampu_Tengah", [[0, 1.0], [c, 1.0], [c + 0.3, 0.0]]),
        lamp_race(0.1, c, "Body/Lampu_Tengah", 0.1),
        op("Body/Gelap", [[0, 0.0], [0.6, 0.6], [c - 0.02, 0.7], [c, 0.0]]),
        emit("Body/Depan/Api", 0.3, c + 0.6),
        tint("Body/Depan/Aura", 0, "Burn"),
        op("Body/Depan/Aura", [[0, 0.45], [c - 0.2, 1.0], [c + 0.9, 0.0]]),
        tint("Body/Depan/Rays", 0, "Burn"),
        op("Body/Depan/Rays", [[0, 0.0], [0.9, 0.0], [c - 0.2, 0.9], [c + 0.9, 0.0]]),
        turn("Body/Depan/Rays", [[0, 0], [c + 0.9, 200]]),
        sc("Body/Depan/Rays", [[0, 3.0], [c + 0.9, 5.0]]),
        C(".", [(c, "change_body", [])]),
        *flash(c, "Burn", 1.0, 0.55),
        *shockwave(c + 0.02, "Burn", "FX/Explode/Ring", [0, 179], (0.4, 4.5), 0.7),
        shake(c, 18, 8),
        step("Body/Sabuk_Tetap", "picture", [[0, SHINE_BELT]]),
        op("Body/Sabuk_Tetap", [[0, 0.0], [c, 0.0], [c + 0.01, 1.0]]),
        step("Body/Sabuk_Tetap/Lampu", "picture", [[0, LAMP["Burn"]]]),
        op("Body/Sabuk_Tetap/Lampu", [[0, 0.0], [c, 0.0], [c + 0.3, 1.0]]),
        op("Body/Mata", [[0, 0.0], [c + 0.35, 0.0], [c + 0.45, 1.0], [c + 0.9, 0.0]]),
        sc("Body/Mata", [[c + 0.35, [0.4, 0.2]], [c + 0.5, [2.2, 0.6]], [c + 0.9, [1.2, 0.3]]]),
        tint("Body/Mata", 0, "Burn"),
    ]


change_burn_2 = anim("Change_Burn_From_Ground_2", 3.5, burn_complete_tracks(),
                     "Ground to Burn: the teeth spin faster and faster, flames rise, the climax at "
                     "2.52 s on the fanfare's boom; the shine belt stays on the waist")


def shine_change_tracks():
    """Burn to Shine: the world goes black, the burning silhouette cracks, its glow turns
    to the shine glow, and it shatters into the Shine suit."""
    s = "FX/Shining/Shine_Transform/"
    c = 2.16
    tr = [
        *rest_body(),
        sound("Sfx_Change_Shine"),
        op(s + "Gelap", [[0, 0.0], [0.45, 1.0], [c, 1.0], [c + 0.5, 0.0]]),
        op(s + "Background_Glow", [[0, 0.0], [0.3, 0.0], [0.8, 1.0], [c, 1.0], [c + 0.02, 0.0]]),
        sc(s + "Background_Glow", [[0, 1.0], [1.5, 1.0], [1.56, 1.06], [1.7, 1.0], [c - 0.1, 1.04], [c, 1.1]]),
        C(".", [(1.5, "change_body_shine", [])]),
        op("Body/Lampu_Tengah", [[0, 0.0], [0.1, 1.0]]),
        lamp_race(0.2, c, "Body/Lampu_Tengah", 0.12),
        C(".", [(c, "change_body", [])]),
        *flash(c, "Shine", 1.0, 0.6),
        shake(c, 20, 9),
        op(s + "Sun", [[0, 0.0], [c, 0.0], [c + 0.05, 1.0], [c + 0.8, 0.0]]),
        sc(s + "Sun/Cahaya", [[c, 2.0], [c + 0.8, 6.0]]),
        turn(s + "Sun/Cahaya", [[c, 0], [c + 0.8, 60]]),
        step("Body/Sabuk_Tetap/Lampu", "picture", [[c, LAMP["Shine"]]]),
    ]
    # The cracks open one after another, each with a small jolt.
    for i in range(1, 5):
        t = round(0.8 + 0.17 * i, 3)
        tr += [op(s + "Retakan/Retak_%d" % i, [[0, 0.0], [t, 0.0], [t + 0.04, 1.0], [c, 1.0], [c + 0.02, 0.0]]),
               sc(s + "Retakan/Retak_%d" % i, [[t, 0.3], [t + 0.1, 0.8]])]
    tr.append(shake(0.97, 6, 3))
    tr.append(shake(1.31, 7, 3))
    # The shards fly out from the silhouette at the climax.
    for i in range(1, 8):
        ang = (i - 1) * (360 / 7) + 20
        import math
        d = [math.cos(math.radians(ang)), math.sin(math.radians(ang))]
        start = at_body([round(d[0] * 120, 1), round(d[1] * 260 - 60, 1)])
        end = [round(start[0] + d[0] * 1100, 1), round(start[1] + d[1] * 800, 1)]
        tr += [op(s + "Pecahan/Pecah_%d" % i, [[0, 0.0], [c, 0.0], [c + 0.02, 1.0], [c + 0.7, 0.0]]),
               pos(s + "Pecahan/Pecah_%d" % i, [[0, start], [c, start], [c + 0.7, end]]),
               turn(s + "Pecahan/Pecah_%d" % i, [[c, 0], [c + 0.7, 240 * (1 if i % 2 else -1)]]),
               sc(s + "Pecahan/Pecah_%d" % i, [[c, 1.1], [c + 0.7, 0.7]])]
    return tr


change_shine = anim("Change_Shine", 3.0, shine_change_tracks(),
                    "Burn to Shine: darkness, the burning silhouette cracks four times, its glow "
                    "turns white-gold at 1.5 s, and at 2.16 s it shatters into Shine with a flash")

change_burn = anim("Change_Burn", 1.9,
                   change_tracks("Burn", "Sfx_Change_Burn", whirl=False) +
                   [emit("Body/Depan/Api", 0.15, 1.6)],
                   "Shine back to Burn: flames sweep up the body, the orange flash at 1.44 s")


def unform_tracks():
    hit = 1.8
    return [
        op("Pose", [[0, 0.0]]), op("Body", [[0, 1.0]]), pos("Body", [[0, BODY]]),
        step("Body", "color", [[0, "ffffffff"]]), op("Petunjuk/Geser", [[0, 0.0]]),
        op("Body/Sabuk_Tetap/Lampu", blink(0, 1.4, 0.2, hi=1.0, lo=0.3, end=0.0)),
        op("Body/Lampu_Kiri", [[0, 1.0], [0.6, 0.0]]),
        op("Body/Lampu_Kanan", [[0, 1.0], [0.8, 0.0]]),
        op("Body/Lampu_Tengah", [[0, 0.0]]),
        op("Body/Sabuk", [[0, 1.0], [0.3, 0.0]]),
        op("FX/Shining/Shine_Transform/Gigi_Sabuk", [[0, 1.0], [0.3, 0.0]]),
        op("Body/Depan/Aura", [[0, 0.3], [0.8, 0.6], [hit, 0.0]]),
        tint("Body/Depan/Aura", 0, "White"),
        op("Body/Gelap", [[0, 0.0], [1.2, 0.5], [hit, 0.0]]),
        C(".", [(hit, "change_body", [])]),
        *flash(hit, "White", 0.6, 0.45),
        *shockwave(hit, "White", "Body/Cincin", LENS, (2.8, 0.2), 0.4),
        # The belt spins off the waist and fades.
        op("Body/Sabuk_Tetap", [[0, 1.0], [hit, 1.0], [hit + 0.45, 0.0]]),
        sc("Body/Sabuk_Tetap", [[0, BELT_S], [hit, BELT_S], [hit + 0.1, BELT_S * 1.1], [hit + 0.45, 0.0],
                                [2.4, BELT_S]]),
        turn("Body/Sabuk_Tetap", [[0, 0], [hit, 0], [hit + 0.45, 300], [2.39, 300], [2.4, 0]]),
        step("Sabuk/Body_Button_Center", "visible", [[0, True], [hit, False]]),
        step("Sabuk/Body_Button_Up", "visible", [[0, True], [hit, False]]),
    ]


unhenshin = anim("Unhenshin", 2.4, unform_tracks(),
                 "the lamp fades in steps, the suit drains into the outfit with a soft flash at 1.8 s "
                 "(the unform sound's thud), the belt spins off the waist")


# ---------------------------------------------------------------- draws (Flame, Storm, Trinity)

HILT_OUT = [960, 470]


def draw_tracks(mask_dir, lamp=False):
    """The belt splits (the mask half slides open) and the hilt rises out of the buckle."""
    tr = [
        op("Senjata/Mask", [[0, 0.0], [0.1, 1.0]]),
        pos("Senjata/Mask", [[0, at_body(BELT)], [0.2, at_body(BELT)], [0.55, at_body([mask_dir * 60, BELT[1] + 8])]]),
        turn("Senjata/Mask", [[0, 0], [0.2, 0], [0.55, mask_dir * 12]]),
        sc("Senjata/Mask", [[0, BELT_S]]),
        op("Senjata/Sword", [[0, 0.0], [0.3, 0.0], [0.45, 1.0]]),
        pos("Senjata/Sword", [[0, SABUK], [0.3, SABUK], [1.0, HILT_OUT]]),
        turn("Senjata/Sword", [[0, -90]]),
        sc("Senjata/Sword", [[0, 0.6], [1.0, 0.9]]),
        op("Senjata/Kilau", [[0, 0.0], [0.35, 0.0], [0.45, 1.0], [1.0, 0.35]]),
        pos("Senjata/Kilau", [[0, SABUK]]),
        sc("Senjata/Kilau", [[0.35, 0.5], [0.5, 1.6], [1.0, 1.1]]),
    ]
    if lamp:
        tr += [op("Body/Lampu_Tengah", [[0, 0.0], [0.3, 1.0]]), sc("Body/Lampu_Tengah", [[0, 1.2]])]
    return tr


def pull_tracks(length, mask_dir, form):
    """The hilt is pulled up and away with a streak and a flash; the belt closes again."""
    t1 = length * 0.55
    return [
        sound("Sfx_Pull"),
        op("Senjata/Sword", [[0, 1.0], [t1, 1.0], [length, 0.0]]),
        pos("Senjata/Sword", [[0, HILT_OUT], [t1, [960, 120]]]),
        turn("Senjata/Sword", [[0, -90], [t1, -90]]),
        sc("Senjata/Sword", [[0, 0.9], [t1, 1.1]]),
        op("Senjata/Mask", [[0, 1.0], [t1, 1.0], [length, 0.0]]),
        pos("Senjata/Mask", [[0, at_body([mask_dir * 60, BELT[1] + 8])], [t1, at_body(BELT)]]),
        turn("Senjata/Mask", [[0, mask_dir * 12], [t1, 0]]),
        op("Senjata/Kilau", [[0, 0.35], [t1 * 0.5, 1.0], [length, 0.0]]),
        pos("Senjata/Kilau", [[0, SABUK], [t1, [960, 160]]]),
        sc("Senjata/Kilau", [[0, 1.1], [length, 2.6]]),
        tint("Senjata/Kilau", 0, form),
        tint("FX/Explode/Slash", 0, form),
        op("FX/Explode/Slash", [[0, 0.0], [t1 * 0.5, 0.0], [t1 * 0.5 + 0.03, 1.0], [length, 0.0]]),
        pos("FX/Explode/Slash", [[0, [0, -200]]]), turn("FX/Explode/Slash", [[0, -90]]),
        sc("FX/Explode/Slash", [[t1 * 0.5, [0.6, 1.0]], [length, [3.5, 1.4]]]),
        *flash(t1, form, 0.4, min(0.3, round(length - t1 - 0.06, 3))),
        # A chevron points the way to the sword's view.
        op("Petunjuk/Geser", [[0, 0.0], [t1, 0.0], [t1 + 0.1, 0.9], [length, 0.9]]),
        turn("Petunjuk/Geser", [[0, 0 if mask_dir > 0 else 180]]),
    ]


draw1 = anim("Senjata_Form_1", 1.2, draw_tracks(1) + [tint("Senjata/Kilau", 0, "Flame")],
             "the belt's right half slides open and the flame hilt rises out of the buckle")
draw2 = anim("Senjata_Form_2", 1.2, draw_tracks(-1) + [tint("Senjata/Kilau", 0, "Storm")],
             "the belt's left half slides open and the storm hilt rises out of the buckle")
draw3f = anim("Senjata_Form_3_Flame", 1.2,
              draw_tracks(1, lamp=True) + [tint("Senjata/Kilau", 0, "Flame")],
              "Trinity, first half: the flame hilt rises, the centre lamp burns red")
draw3s = anim("Senjata_Form_3_Storm", 1.2,
              draw_tracks(-1, lamp=True) + [tint("Senjata/Kilau", 0, "Storm")],
              "Trinity, second half: the storm hilt rises, the centre lamp turns blue")
fast1 = anim("Senjata_Form_1_Fast", 0.5, pull_tracks(0.5, 1, "Flame"),
             "a quick pull: the flame hilt whips out in a red streak")
hold1 = anim("Senjata_Form_1_Hold", 0.8, pull_tracks(0.8, 1, "Flame"),
             "a held pull: the flame hilt is drawn out slowly and flashes away")
fast2 = anim("Senjata_Form_2_Fast", 0.5, pull_tracks(0.5, -1, "Storm"),
             "a quick pull: the storm hilt whips out in a blue streak")
hold2 = anim("Senjata_Form_2_Hold", 0.8, pull_tracks(0.8, -1, "Storm"),
             "a held pull: the storm hilt is drawn out slowly and flashes away")


# ---------------------------------------------------------------- the dual sword's summon

DS = "Senjata/Dual_Sword/Summon/"


def dual_summon_tracks():
    return [
        # Dark enough that the lights on black blend into it.
        op(DS + "Gelap", [[0, 0.0], [0.4, 0.93], [1.5, 0.93]]),
        op(DS + "Bayangan", [[0, 0.0], [0.3, 0.0], [0.8, 1.0], [1.2, 0.7], [1.5, 0.85]]),
        sc(DS + "Bayangan", [[0.3, [0.2, 1.0]], [0.9, [1.0, 1.0]]]),
        op(DS + "Pedang", [[0, 0.0], [0.35, 0.0], [0.5, 1.0]]),
        sc(DS + "Pedang", [[0.35, [0.05, 1.0]], [0.95, [1.0, 1.0]]]),
        op(DS + "Pedang/Cahaya", [[0, 0.0], [0.5, 1.0], [1.5, 0.0]]),
        pos(DS + "Pedang/Cahaya", [[0.5, [-560, 0]], [1.5, [560, 0]]]),
        op(DS + "Lampu1", blink(0.45, 1.5, 0.09, end=1.0)), op(DS + "Lampu2", blink(0.5, 1.5, 0.09, end=1.0)),
        turn(DS + "Lampu1", [[0, 0], [1.5, 180]]), turn(DS + "Lampu2", [[0, 0], [1.5, -180]]),
        op(DS + "Lampu1/Lampu1", [[0, 0.0], [0.6, 1.0], [1.0, 0.4], [1.5, 1.0]]),
        op(DS + "Lampu1/Lampu2", [[0, 0.0], [0.7, 1.0], [1.1, 0.3], [1.5, 0.9]]),
        op(DS + "Lampu2/Lampu2", [[0, 0.0], [0.65, 1.0], [1.05, 0.4], [1.5, 1.0]]),
        op(DS + "Lampu2/Lampu3", [[0, 0.0], [0.75, 1.0], [1.15, 0.3], [1.5, 0.9]]),
        *shockwave(0.5, "Shine", "Body/Cincin", LENS, (0.3, 2.4), 0.5),
        shake(0.5, 6, 4),
    ]


def cabut_tracks(form, split):
    tr = [
        sound("Sfx_Cabut"),
        op(DS + "Gelap", [[0, 0.93], [0.6, 0.0]]),
        op(DS + "Bayangan", [[0, 0.85], [0.35, 0.0]]),
        op(DS + "Pedang", [[0, 1.0], [0.3, 1.0], [0.6, 0.0]]),
        sc(DS + "Pedang", [[0, [1.0, 1.0]]]),
        pos(DS + "Pedang", [[0, [0, 0]], [0.3, [0, -380]]]),
        op(DS + "Pedang/Cahaya", [[0, 0.0]]),
        op(DS + "Lampu1", [[0, 1.0], [0.25, 0.0]]), op(DS + "Lampu2", [[0, 1.0], [0.25, 0.0]]),
        *[op(DS + p, [[0, 0.0]]) for p in ("Lampu1/Lampu1", "Lampu1/Lampu2", "Lampu2/Lampu2", "Lampu2/Lampu3")],
        *flash(0.3, form, 0.6, 0.4),
        tint("FX/Explode/Slash", 0, form),
        op("FX/Explode/Slash", [[0, 0.0], [0.28, 0.0], [0.3, 1.0], [0.8, 0.0]]),
        pos("FX/Explode/Slash", [[0, [0, -150]]]), turn("FX/Explode/Slash", [[0, -90 if not split else 0]]),
        sc("FX/Explode/Slash", [[0.3, [0.6, 1.0]], [0.8, [4.0, 1.6]]]),
        op("Petunjuk/Geser", [[0, 0.0], [0.5, 0.0], [0.6, 0.9], [0.8, 0.9]]),
        turn("Petunjuk/Geser", [[0, 0]]),
    ]
    return tr


draw4 = anim("Senjata_Form_4", 1.5, dual_summon_tracks(),
             "the dual sword is called: the stage dims, a blade of light grows across the belt with "
             "lens flares at its two ends")
cabut4 = anim("Senjata_Form_4_Cabut", 0.8, cabut_tracks("Burn", False),
              "Burn: the one-piece sword is pulled up out of the light with an orange flash")
cabut5 = anim("Senjata_Form_5_Cabut", 0.8, cabut_tracks("Shine", True),
              "Shine: the sword splits into two in a white-gold sweep as it is pulled out")


# ---------------------------------------------------------------- kick and punch finishers

# The poses keep the pelvis where the standing body has it, so the worn belt stays on the
# crouching waist (the feet are below the screen).
CROUCH_AT = BODY
SHOWN, CLEAR = "ffffffff", "ffffff00"


def charge_tracks(form, crouch):
    return [
        sound("Audio2"),
        step("Pose", "picture", [[0, crouch]]),
        # The standing body's own picture goes clear; its belt stays on the crouch.
        op("Body", [[0, 1.0]]),
        step("Body", "color", [[0, SHOWN], [0.15, CLEAR]]),
        op("Pose", [[0, 0.0], [0.15, 0.0], [0.16, 1.0]]),
        pos("Pose", [[0, CROUCH_AT]]), turn("Pose", [[0, 0]]), sc("Pose", [[0, 1.0]]),
        tint("Belakang/Aura", 0, form),
        op("Belakang/Aura", [[0, 0.0], [0.5, 0.7], [0.9, 1.0], [1.3, 0.75], [1.8, 0.9]]),
        sc("Belakang/Aura", [[0, [2.6, 3.2]], [0.6, [3.6, 4.4]], [1.2, [3.3, 4.0]], [1.8, [3.7, 4.5]]]),
        pos("Belakang/Aura", [[0, [960, 640]]]),
        emit("Belakang/Percikan", 0.1, None),
        step("Belakang/Percikan", "color", [[0, GLOW[form]]]),
        *shockwave(0.16, form, "Body/Cincin", [0, 90], (0.5, 3.0), 0.45),
        shake(0.16, 6, 4),
    ]


def strike_tracks(form, crouch, leap, kick, sfx, hit, punch=False, sparks=()):
    """The finisher: from the crouch a leap (or a dash), then the kick (or punch) flies at
    the foe on the right; the hit lands on the target with a flash, a burst, cracks and a
    shake, on the frame of the sound's blow."""
    k = "FX/Kick/"
    tr = [
        stop("Audio2"),
        sound(sfx),
        # Off the ground the pose carries its own belt; the standing body is back at the end.
        op("Body", [[0, 1.0], [0.2, 1.0], [0.22, 0.0], [hit + 0.75, 0.0], [hit + 0.85, 1.0]]),
        step("Body", "color", [[0, CLEAR], [hit + 0.75, SHOWN]]),
        op("Sabuk/Body_Button_Up", [[0, 1.0], [0.2, 1.0], [0.22, 0.0], [hit + 0.8, 0.0], [hit + 0.9, 1.0]]),
        step("Belakang/Percikan", "emitting", [[0, False]]),
        op("Belakang/Aura", [[0, 0.9], [hit, 1.0], [hit + 0.6, 0.0]]),
        tint("Belakang/Aura", 0, form),
        turn("Pose", [[0, 0]]),
        # Where it lands.
        tint(k + "Flash", 0, form),
        op(k + "Flash", [[0, 0.0], [hit - 0.005, 0.0], [hit, 1.0], [hit + 0.45, 0.0]]),
        sc(k + "Flash", [[hit, 1.0], [hit + 0.45, 3.0]]),
        tint(k + "Burst", 0, form),
        op(k + "Burst", [[0, 0.0], [hit - 0.01, 0.0], [hit, 1.0], [hit + 0.5, 0.0]]),
        sc(k + "Burst", [[hit, 0.4], [hit + 0.12, 1.6], [hit + 0.5, 2.2]]),
        turn(k + "Burst", [[hit, 0], [hit + 0.5, 40]]),
        op(k + "Retak", [[0, 0.0], [hit, 0.0], [hit + 0.02, 1.0], [hit + 1.0, 1.0], [hit + 1.3, 0.0]]),
        sc(k + "Retak", [[hit, 0.5], [hit + 0.1, 1.2]]),
        *shockwave(hit, form, k + "Gelombang", None, (0.3, 3.6), 0.6),
        *flash(hit, form, 0.55, 0.35),
        shake(hit, 24, 9),
        tint("Trail", 0, form),
    ]
    if punch:
        # A dash along the floor and a straight right.
        tr += [
            step("Pose", "picture", [[0, crouch], [0.45, kick]]),
            op("Pose", [[0, 1.0], [hit + 0.75, 1.0], [hit + 0.85, 0.0]]),
            pos("Pose", [[0, CROUCH_AT], [0.4, [900, 720]], [hit - 0.05, [1130, 690]], [hit + 0.45, [1130, 690]],
                         [hit + 0.8, BODY]]),
            sc("Pose", [[0, 1.0], [0.4, 0.95], [hit - 0.05, 0.9], [hit + 0.45, 0.9], [hit + 0.8, 1.0]]),
            emit("Belakang/Api", 0.05, hit + 0.4),
            op("Trail", [[0, 0.0], [0.45, 0.0], [0.5, 0.9], [hit, 0.9], [hit + 0.2, 0.0]]),
            pos("Trail", [[0, [700, 700]], [hit, [1150, 700]]]), turn("Trail", [[0, 0]]),
            sc("Trail", [[0.45, [1.0, 1.2]], [hit, [2.6, 1.2]]]),
        ]
    else:
        tr += [
            step("Pose", "picture", [[0, crouch], [0.22, leap], [0.55, kick]]),
            op("Pose", [[0, 1.0], [hit + 0.75, 1.0], [hit + 0.85, 0.0]]),
            pos("Pose", [[0, CROUCH_AT], [0.22, [940, 640]], [0.5, [900, 520]], [0.6, [920, 520]],
                         [hit, [1140, 620]], [hit + 0.4, [1120, 640]], [hit + 0.8, BODY]]),
            sc("Pose", [[0, 1.0], [0.22, 0.95], [0.5, 0.85], [0.6, 0.82], [hit, 0.8], [hit + 0.4, 0.8],
                        [hit + 0.8, 1.0]]),
            turn("Pose", [[0, 0], [0.55, -8], [hit, -18], [hit + 0.4, -12], [hit + 0.8, 0]]),
            op("Trail", [[0, 0.0], [0.55, 0.0], [0.6, 0.9], [hit, 0.9], [hit + 0.2, 0.0]]),
            pos("Trail", [[0, [700, 300]], [0.6, [760, 300]], [hit, [1050, 520]]]), turn("Trail", [[0, 30]]),
            sc("Trail", [[0.6, [1.0, 1.2]], [hit, [2.4, 1.4]]]),
        ]
    if sparks:
        tr.append(C(".", [(t, "add_spark", []) for t in sparks]))
    return tr


kick_charge = anim("Vantor_Kick_Charge", 1.8,
                   charge_tracks("Ground", "Texture/Orvane/Pose_Ground_Crouch.png"),
                   "the hero crouches, a red aura swells and pulses, sparks rise; the charged loop "
                   "starts")
punch_charge = anim("Vantor_Punch_Charge", 1.8,
                    charge_tracks("Burn", "Texture/Orvane/Pose_Burn_Crouch.png") +
                    [emit("Belakang/Api", 0.2, None)],
                    "Burn crouches in rising flames, the fists burning")
shine_charge = anim("Vantor_Kick_Shine_Charge", 1.8,
                    charge_tracks("Shine", "Texture/Orvane/Pose_Shine_Crouch.png") +
                    [op("Belakang/Rays", [[0, 0.0], [0.6, 0.6], [1.8, 0.7]]), tint("Belakang/Rays", 0, "Shine"),
                     turn("Belakang/Rays", [[0, 0], [1.8, 50]]), sc("Belakang/Rays", [[0, 3.6]])],
                    "Shine crouches in a white-gold aura with turning rays")
kick_ground = anim("Vantor_Kick_Ground", 2.4,
                   strike_tracks("Ground", "Texture/Orvane/Pose_Ground_Crouch.png",
                                 "Texture/Orvane/Pose_Ground_Leap.png", "Texture/Orvane/Pose_Ground_Kick.png",
                                 "Sfx_Kick", 0.9),
                   "the leap, the flying kick, the hit at 0.9 s on the impact of the sound")
punch_burn = anim("Vantor_Punch_Burn", 2.3,
                  strike_tracks("Burn", "Texture/Orvane/Pose_Burn_Crouch.png", None,
                                "Texture/Orvane/Pose_Burn_Punch.png", "Sfx_Punch", 0.9, punch=True),
                  "a dash in flames and a burning straight right; the hit at 0.9 s")
kick_shine = anim("Vantor_Kick_Shine_Strike", 2.6,
                  strike_tracks("Shine", "Texture/Orvane/Pose_Shine_Crouch.png",
                                "Texture/Orvane/Pose_Shine_Leap.png", "Texture/Orvane/Pose_Shine_Kick.png",
                                "Sfx_Kick_Shine", 1.08, sparks=(1.08, 1.2, 1.32)),
                  "the Shine kick: higher and brighter, three kick sparks from 1.08 s on the blow")


# ---------------------------------------------------------------- the flame sword

FS = "Senjata/Flame_Sword/"
# The four horns stand on the guard's two ends (in the sword's own frame: it lies tip to the
# left), turned about their roots; opened, they spread back toward the hilt.
HORNS = {1: ([440, -250], -100), 2: ([440, 250], 100), 3: ([520, -190], -80), 4: ([520, 190], 80)}
HORN_OPEN = {1: -55, 2: 55, 3: -35, 4: 35}


def horns(t0, t1, opened):
    tr = []
    for i in range(1, 5):
        base = HORNS[i][1]
        a, b = (base, HORN_OPEN[i]) if opened else (HORN_OPEN[i], base)
        tr.append(turn(FS + "Tanduk%d" % i, [[0, a], [t0 + 0.08 * (i - 1), a], [t1 + 0.08 * (i - 1), b]]))
    return tr


horns_open = anim("Buka_Tanduk_Flame_Sword", 1.0,
                  horns(0.05, 0.45, True) + [
                      op(FS + "Mask", [[0, 0.0], [0.5, 0.55], [0.75, 0.3], [1.0, 0.5]]),
                      emit(FS + "Api", 0.4, None),
                      shake(0.45, 6, 3)],
                  "the four horns swing open one after another, the blade starts to burn")
flame_finisher = anim("Flame_Hisatsu", 2.5, [
    sound("Sfx_Flame_Hisatsu"),
    op(FS + "Mask", [[0, 0.5], [0.6, 1.0], [0.72, 1.0], [1.6, 0.4], [2.5, 0.2]]),
    step(FS + "Api", "emitting", [[0, True], [1.8, False]]),
    *horns(0, 0, True),
    tint("FX/Explode/Slash", 0, "Flame"),
    op("FX/Explode/Slash", [[0, 0.0], [0.7, 0.0], [0.72, 1.0], [1.3, 0.0]]),
    pos("FX/Explode/Slash", [[0, [-900, 40]], [0.72, [-300, 40]], [1.1, [900, 40]]]),
    turn("FX/Explode/Slash", [[0, 180]]),
    sc("FX/Explode/Slash", [[0.72, [2.0, 2.2]], [1.3, [6.0, 2.6]]]),
    *flash(0.72, "Flame", 1.0, 0.5),
    *shockwave(0.74, "Flame", "FX/Explode/Ring", [0, 20], (0.4, 4.0), 0.6),
    shake(0.72, 22, 9),
    tint("FX/Explode/Burst", 0, "Flame"),
    op("FX/Explode/Burst", [[0, 0.0], [0.72, 0.0], [0.74, 1.0], [1.3, 0.0]]),
    sc("FX/Explode/Burst", [[0.72, 1.0], [1.3, 3.0]]), pos("FX/Explode/Burst", [[0, [-700, 20]]]),
], "the flame finisher: the blade blazes white-hot and a wave of fire sweeps the screen at "
   "0.72 s, on the blow of the sound")
horns_close = anim("Buka_Tanduk_Flame_Sword_Tutup", 0.8,
                   horns(0.0, 0.35, False) + [op(FS + "Mask", [[0, 0.4], [0.6, 0.0]]),
                                              step(FS + "Api", "emitting", [[0, True], [0.3, False]])],
                   "the horns fold back, the fire dies down")

# ---------------------------------------------------------------- the storm halberd

SS = "Senjata/Storm_Sword"
storm_finisher = anim("Storm_Hisatsu", 2.2, [
    sound("Sfx_Storm_Hisatsu", 0.9),
    pos(SS, [[0, [vx(STORM_VIEW, 40), HALBERD_Y]], [0.6, [vx(STORM_VIEW, 40), HALBERD_Y - 180]],
             [0.9, [vx(STORM_VIEW, 40), HALBERD_Y + 60]], [1.4, [vx(STORM_VIEW, 40), HALBERD_Y]]]),
    sc(SS, [[0, HALBERD_S], [0.6, HALBERD_S * 1.1], [0.9, HALBERD_S * 0.95], [1.4, HALBERD_S]]),
    tint("FX/Explode/Petir", 0, "Storm"),
    op("FX/Explode/Petir", [[0, 0.0], [0.88, 0.0], [0.9, 1.0], [0.97, 0.3], [1.02, 1.0], [1.4, 0.0]]),
    sc("FX/Explode/Petir", [[0.9, [1.6, 1.6]], [1.4, [1.7, 1.7]]]),
    *flash(0.9, "Storm", 1.0, 0.5),
    *shockwave(0.92, "Storm", "FX/Explode/Ring", [0, 60], (0.4, 4.2), 0.7),
    shake(0.9, 26, 10),
], "the halberd rises, the wind gathers, and it slams down with a thunderclap at 0.9 s")


# ---------------------------------------------------------------- glows of the slashes


def glow_player(name, length, tracks):
    return player(name, [anim("Glow", length, tracks)])


def swing(pic_path, side, length=0.4):
    """A ghost of the halberd swinging through, left or right."""
    return [op(pic_path, [[0, 0.0], [0.04, 0.9], [length, 0.0]]),
            turn(pic_path, [[0, -25 * side], [length, 30 * side]])]


# ---------------------------------------------------------------- the elements


def hint(name, shape, position, when="", fill=False, **kw):
    """A mark of what can be done next (the kit's Hint): shown while the controller's
    fields in `when` hold, or, with `timer`, while a hold runs, its Fill growing."""
    fields = {"when": when}
    fields.update(kw.pop("fields", {}))
    d = pic(name, "Texture/Ui/Hint_%s.png" % shape, position=position, script="Hint", fields=fields, **kw)
    if fill:
        d["children"] = [pic("Fill", "Texture/Ui/Hint_Fill.png")]
    return d


def hold_hint(name, position, timer, **kw):
    return hint(name, "Hold", position, fill=True, fields={"timer": timer, "idle": False}, **kw)


def picture(name, position=None, **kw):
    """A picture the controller fills at use."""
    d = {"name": name, "kind": "Picture", "picture": None}
    if position is not None:
        d["position"] = position
    d.update(kw)
    return d


stages = [
    pic("Stage", "Texture/Orvane/Stage_Home.jpg", position=[HOME, 540]),
    # Each weapon view has a range lit in its weapon's colours, the same that is painted
    # behind that weapon's JPEG.
    pic("Stage_Flame", "Texture/Orvane/Stage_Flame.jpg", position=[FLAME_VIEW, 540]),
    pic("Stage_Storm", "Texture/Orvane/Stage_Storm.jpg", position=[STORM_VIEW, 540]),
    pic("Stage_Shine_Right", "Texture/Orvane/Stage_Shine.jpg", position=[SHINE_RIGHT_VIEW, 540]),
    # The Burn view and the left Shine view overlap: each stage shows only in its own view.
    {**pic("Stage_Burn", "Texture/Orvane/Stage_Burn.jpg", position=[HOME, 540]),
     "script": "Camera_Follower", "fields": {"only_at": [BURN_VIEW]}},
    # The left Shine sword is the right one mirrored (its blade points left, so its echo
    # leaves the tip); its range is mirrored with it, so the stage painted in the sword's
    # JPEG still meets the stage around it.
    {**pic("Stage_Shine_Left", "Texture/Orvane/Stage_Shine.jpg", position=[HOME, 540], flip_h=True),
     "script": "Camera_Follower", "fields": {"only_at": [SHINE_LEFT_VIEW]}},
]

belakang = {"name": "Belakang", "comment": "light behind the finisher poses", "children": [
    pic("Rays", "Texture/Orvane/Fx_Rays.png", position=[960, 620], opacity=0.0, scale=[3.0, 3.0], blend="add"),
    pic("Aura", "Texture/Orvane/Fx_Aura.png", position=[960, 640], opacity=0.0, scale=[2.6, 3.2], blend="add"),
    {"name": "Api", "kind": "ParticleEmitter", "position": [960, 1180], "emitting": False, "amount": 40,
     "lifetime": 1.1, "speed": 900, "spread": 28, "direction": -90.0, "gravity": [0, -300],
     "particle_scale": 2.6, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff8a2a"},
    {"name": "Percikan", "kind": "ParticleEmitter", "position": [960, 1060], "emitting": False, "amount": 30,
     "lifetime": 0.9, "speed": 520, "spread": 40, "direction": -90.0, "gravity": [0, -200],
     "particle_scale": 1.4, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff3030"},
]}

body = {"name": "Body", "kind": "Picture", "picture": "Texture/Normal_Body/Baju_5.jpg", "position": BODY,
        "children": [
            {"name": "Body_Whirl", "kind": "Picture", "picture": None, "opacity": 0.0},
            # Light over the standing body (its JPEG hides whatever lies behind it), under the belt.
            {"name": "Depan", "children": [
                pic("Rays", "Texture/Orvane/Fx_Rays.png", position=[0, -80], opacity=0.0, scale=[3.0, 3.0], blend="add"),
                pic("Aura", "Texture/Orvane/Fx_Aura.png", position=[0, -60], opacity=0.0, scale=[2.6, 3.2], blend="add"),
                {"name": "Api", "kind": "ParticleEmitter", "position": [0, 480], "emitting": False,
                 "amount": 40, "lifetime": 1.1, "speed": 900, "spread": 28, "direction": -90.0,
                 "gravity": [0, -300], "particle_scale": 2.6, "picture": "Texture/Ui/Spark.png", "blend": "add",
                 "color": "ff8a2a"}]},
            {**pic("Sabuk_Tetap", GROUND_BELT, position=BELT, scale=[BELT_S, BELT_S], opacity=0.0),
             "comment": "the belt worn while transformed",
             "children": [pic("Lampu", LAMP["Ground"], position=[0, 11], scale=[1.15, 1.15], opacity=0.0,
                              children=[pic("Halo", "Texture/Ani/Light.png", scale=[1.4, 1.4], opacity=0.35, blend="add")])]},
            picture("Sabuk", BELT, scale=[BELT_S, BELT_S], opacity=0.0),
            {"name": "Gelap", "kind": "Rect", "centered": True, "size": [2400, 1500], "color": "000000",
             "opacity": 0.0, "comment": "darkness over the figure and the belt while its lamps whirl"},
            # Lights on black: kept inside the buckle's round face even while they turn.
            picture("Sabuk_Whirl_Pinggir", LENS, scale=[0.5, 0.5], opacity=0.0, blend="add"),
            picture("Sabuk_Whirl_Lampu", LENS, scale=[0.5, 0.5], opacity=0.0, blend="add"),
            picture("Lampu_Kiri", SIDE_L, scale=[0.8, 0.8], opacity=0.0),
            picture("Lampu_Kanan", SIDE_R, scale=[0.8, 0.8], opacity=0.0),
            picture("Lampu_Tengah", LENS, scale=[1.2, 1.2], opacity=0.0),
            pic("Cincin", "Texture/Orvane/Fx_Ring.png", position=LENS, opacity=0.0, scale=[0.3, 0.3], blend="add"),
            pic("Mata", "Texture/Ani/Light.png", position=[0, -470], opacity=0.0, scale=[1.2, 0.3], blend="add"),
        ]}

pose = {"name": "Pose", "kind": "Picture", "picture": "Texture/Orvane/Pose_Ground_Crouch.png",
        "position": CROUCH_AT, "opacity": 0.0, "comment": "the finisher poses, swapped by the animations"}
trail = pic("Trail", "Texture/Orvane/Fx_Streak.png", position=[700, 300], opacity=0.0, blend="add")


def weapon_at(view):
    return [vx(view, 40), WEAPON_Y]


def glow_node(name, player_name, tracks, length, glow_pic, position=None, **kw):
    d = {"name": name, "children": [
        pic("Cahaya", glow_pic, opacity=0.0, **kw, blend="add"),
        glow_player(player_name, length, tracks)]}
    if position is not None:
        d["position"] = position
    return d


flame_sword = {**picture("Flame_Sword", weapon_at(FLAME_VIEW), scale=[WEAPON_S, WEAPON_S]), "children": [
    picture("Mask", opacity=0.0, color="ffb070"),
    # The horns sit on the guard, two above and two below; they swing open.
    *[picture("Tanduk%d" % i, HORNS[i][0], offset=[150, 0], rotation=float(HORNS[i][1])) for i in range(1, 5)],
    {"name": "Api", "kind": "ParticleEmitter", "position": [-200, 0], "emitting": False, "amount": 36,
     "lifetime": 0.8, "speed": 500, "spread": 60, "direction": -90.0, "gravity": [0, -500],
     "particle_scale": 3.4, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff7a2a"},
    glow_node("Glow", "Glow", [op("Cahaya", [[0, 0.0], [0.05, 1.0], [0.45, 0.0]]),
                               sc("Cahaya", [[0, [0.6, 1.0]], [0.45, [1.4, 1.0]]])], 0.45,
              "Texture/Orvane/Fx_Streak.png", scale=[4.0, 2.4], color="ff9a50"),
]}

storm_sword = {**picture("Storm_Sword", [vx(STORM_VIEW, 40), HALBERD_Y], scale=[HALBERD_S, HALBERD_S], color="ffffff00"),
               "comment": "the halberd's own picture is kept transparent so that its spin turns the "
                          "cut-out Rupa, not a card",
               "children": [
    pic("Rupa", "Texture/Orvane/Storm_Halberd.png", scale=[2.0, 2.0]),
    {"name": "Storm_Hisatsu", "kind": "Timer", "wait_time": 0.45},
    glow_node("Glow", "Glow_kiri", swing("Cahaya", -1), 0.4, "Texture/Orvane/Storm_Halberd_Glow.png", scale=[2.0, 2.0]),
    glow_node("Glow2", "Glow_kanan", swing("Cahaya", 1), 0.4, "Texture/Orvane/Storm_Halberd_Glow.png", scale=[2.0, 2.0]),
    glow_node("Glow_Hisatsu", "Glow", [op("Cahaya", [[0, 0.0], [0.15, 1.0], [0.5, 0.6], [0.9, 1.0], [1.2, 0.0]]),
                                       sc("Cahaya", [[0, 2.0], [0.9, 2.3], [1.2, 2.6]])], 1.2,
              "Texture/Orvane/Storm_Halberd_Glow.png", scale=[2.0, 2.0]),
]}

smoke = {"name": "Haseup", "kind": "ParticleEmitter", "position": [vx(STORM_VIEW, 40), HALBERD_Y + 120],
         "emitting": False, "opacity": 0.6, "amount": 36, "lifetime": 1.3, "speed": 420, "spread": 180,
         "direction": -90.0, "gravity": [0, -160], "particle_scale": 1.3, "picture": "Texture/Orvane/Fx_Smoke.png",
         "color": "d8e4f0"}

dual_summon = {"name": "Summon", "position": [960, 700], "children": [
    {"name": "Gelap", "kind": "Rect", "centered": True, "size": [2400, 1500], "color": "000000", "opacity": 0.0,
     "position": [0, -160]},
    picture("Bayangan", [0, 19], opacity=0.0, scale=[1.0, 1.0], blend="add"),
    {**picture("Pedang", [0, 19], opacity=0.0),
     "children": [picture("Cahaya", [0, 0], opacity=0.0, scale=[0.8, 0.8], blend="add")]},
    {**picture("Lampu1", [-560, 19], opacity=0.0, scale=[1.2, 1.2], blend="add"),
     "children": [picture("Lampu1", [0, -60], opacity=0.0, scale=[0.5, 0.5], blend="add"),
                  picture("Lampu2", [0, 60], opacity=0.0, scale=[0.7, 0.7], blend="add")]},
    {**picture("Lampu2", [560, 19], opacity=0.0, scale=[1.2, 1.2], blend="add"),
     "children": [picture("Lampu2", [0, -60], opacity=0.0, scale=[0.5, 0.5], blend="add"),
                  picture("Lampu3", [0, 60], opacity=0.0, scale=[0.7, 0.7], blend="add")]},
]}

dual_glow = [op("Cahaya", [[0, 0.0], [0.04, 1.0], [0.35, 0.0]]), sc("Cahaya", [[0, [1.2, 1.4]], [0.35, [2.6, 1.6]]])]
dual_model = {"name": "Model", "children": [
    {**picture("Kiri", [vx(SHINE_LEFT_VIEW, -40), WEAPON_Y], scale=[WEAPON_S, WEAPON_S], flip_h=True),
     "visible": False},
    {**picture("Kanan", weapon_at(SHINE_RIGHT_VIEW), scale=[WEAPON_S, WEAPON_S]), "visible": False},
    {**picture("Dual", weapon_at(BURN_VIEW), scale=[WEAPON_S, WEAPON_S]), "children": [
        {"name": "Api_Kiri", "kind": "ParticleEmitter", "position": [-700, 0], "emitting": False, "amount": 40,
         "lifetime": 0.8, "speed": 420, "spread": 70, "direction": -90.0, "gravity": [0, -600],
         "particle_scale": 3.6, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ff7a1a"},
        {"name": "Api_Kanan", "kind": "ParticleEmitter", "position": [700, 0], "emitting": False, "amount": 40,
         "lifetime": 0.8, "speed": 420, "spread": 70, "direction": -90.0, "gravity": [0, -600],
         "particle_scale": 3.6, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ffb030"},
        {"name": "Burn_Hisatsu", "kind": "Timer", "wait_time": 0.6},
        glow_node("Glow_Kiri", "Glow_Kiri", dual_glow, 0.35, "Texture/Orvane/Fx_Streak.png", position=[-700, 0],
                  color="ffb040"),
        glow_node("Glow_Kanan", "Glow_Kanan", dual_glow, 0.35, "Texture/Orvane/Fx_Streak.png", position=[700, 0],
                  color="ffd060"),
    ]},
]}

senjata = {"name": "Senjata", "children": [
    picture("Sword", SABUK, opacity=0.0, rotation=-90.0),
    picture("Mask", at_body(BELT), opacity=0.0, scale=[BELT_S, BELT_S]),
    pic("Kilau", "Texture/Ani/Light.png", position=SABUK, opacity=0.0, blend="add"),
    flame_sword, storm_sword, smoke,
    {"name": "Dual_Sword", "children": [dual_summon, dual_model]},
]}

sabuk = {"name": "Sabuk", "position": SABUK, "children": [
    {"name": "Summon_Sabuk", "kind": "Button", "position": [0, -10], "size": [640, 330], "children": [
        hint("Hint", "Tap", [0, 0], "!henshin", scale=[1.4, 1.4], fields={"done": "henshin"})]},
    {"name": "Hold_Click_Timer", "kind": "Timer", "wait_time": 0.2},
    {"name": "Body_Button_Left", "kind": "TouchButton", "position": [-168, 0], "size": [180, 200], "visible": False,
     "children": [hint("Hint", "Hold", [0, 0], "!henshin", fields={"done": "henshin"})]},
    {"name": "Body_Button_Right", "kind": "TouchButton", "position": [168, 0], "size": [180, 200], "visible": False,
     "children": [hint("Hint", "Hold", [0, 0], "!henshin", fields={"done": "henshin"})]},
    {"name": "Multi_Click_Timer", "kind": "Timer", "wait_time": 0.35},
    {"name": "Body_Button_Center", "kind": "TouchButton", "position": [0, 0], "size": [150, 190], "visible": False,
     "children": [{"name": "Timer", "kind": "Timer", "wait_time": 1.0},
                  hold_hint("Hint", [0, 0], "Sabuk/Body_Button_Center/Timer", scale=[1.3, 1.3])]},
    {"name": "Body_Button_Up", "kind": "Button", "position": [0, -125], "size": [170, 100], "visible": False,
     "picture": "Texture/Orvane/Tombol_Atas.png",
     "children": [{"name": "Unhenshin_Timer", "kind": "Timer", "wait_time": 1.0},
                  hold_hint("Hint", [0, 0], "Sabuk/Body_Button_Up/Unhenshin_Timer"),
                  hint("Hint_Kick", "Tap", [0, 0], "vantor_kick_ready", scale=[1.2, 1.2])]},
]}


def weapon_button(name, position, size, **kw):
    d = {"name": name, "kind": "Button", "position": position, "size": size}
    d.update(kw)
    return d


weapon_buttons = [
    # The flame sword lies tip to the left: the hilt's grip, then its lamp at the end.
    weapon_button("Button_Flame_Sword_Gagang", [vx(FLAME_VIEW, 40 + 400), WEAPON_Y], [170, 220]),
    weapon_button("Button_Flame_Sword_Lamp", [vx(FLAME_VIEW, 40 + 535), WEAPON_Y], [130, 200]),
    weapon_button("Button_Storm_Sword", [vx(STORM_VIEW, 40), HALBERD_Y], [1100, 400]),
    {**weapon_button("Dual_Sword_Burn_Button", [1000, WEAPON_Y], [1400, 420]),
     "script": "Camera_Follower", "fields": {"only_at": [BURN_VIEW]}},
    {**weapon_button("Dual_Sword_Shine_Button", [1000, WEAPON_Y], [1400, 420]),
     "script": "Camera_Follower", "fields": {"only_at": [SHINE_LEFT_VIEW, SHINE_RIGHT_VIEW]}},
]

# Chevrons that show the way back home from each view, and, at home, to a drawn weapon.
petunjuk = {"name": "Petunjuk", "children": [
    hint("Lampu_Flame", "Tap", [vx(FLAME_VIEW, 40 + 535), WEAPON_Y], "!storm_hisatsu_ready",
         fields={"idle": False, "done": "storm_hisatsu_ready"}),
    hold_hint("Tahan_Storm", [vx(STORM_VIEW, 40), HALBERD_Y], "Senjata/Storm_Sword/Storm_Hisatsu",
              scale=[1.4, 1.4]),
    hold_hint("Tahan_Burn", [vx(BURN_VIEW, 40), WEAPON_Y], "Senjata/Dual_Sword/Model/Dual/Burn_Hisatsu",
              scale=[1.4, 1.4]),
    {**pic("Geser", "Texture/Ui/Hint_Chevron.png", position=[1700, 300], opacity=0.0),
     "script": "Camera_Follower", "fields": {"only_at": [HOME]},
     "comment": "at home, where a slide leads to the drawn weapon"},
    pic("Pulang_Flame", "Texture/Ui/Hint_Chevron.png", position=[vx(FLAME_VIEW, 780), 180], rotation=180.0,
        opacity=0.7),
    pic("Pulang_Storm", "Texture/Ui/Hint_Chevron.png", position=[vx(STORM_VIEW, -780), 180], opacity=0.7),
    pic("Pulang_Shine_Right", "Texture/Ui/Hint_Chevron.png", position=[vx(SHINE_RIGHT_VIEW, -780), 180],
        opacity=0.7),
    {**pic("Pulang_Kiri", "Texture/Ui/Hint_Chevron.png", position=[1740, 180], rotation=180.0, opacity=0.7),
     "script": "Camera_Follower", "fields": {"only_at": [BURN_VIEW, SHINE_LEFT_VIEW]}},
]}

fx = {"name": "FX", "children": [
    {"name": "Kick", "position": KICK_AT, "children": [
        pic("Retak", "Texture/Ani/Crack2.png", opacity=0.0),
        pic("Gelombang", "Texture/Orvane/Fx_Shockwave.png", opacity=0.0, blend="add"),
        pic("Burst", "Texture/Orvane/Fx_Burst.png", opacity=0.0, blend="add"),
        pic("Flash", "Texture/Ani/Flash.png", opacity=0.0, blend="add")]},
    {"name": "Shining", "children": [
        {"name": "Shine_Transform", "children": [
            {"name": "Gelap", "kind": "Rect", "centered": True, "size": [2400, 1400], "color": "000000",
             "position": [960, 540], "opacity": 0.0},
            picture("Background_Glow", BODY, opacity=0.0, blend="add"),
            {"name": "Retakan", "children": [
                picture("Retak_1", at_body([-90, -300]), opacity=0.0, scale=[0.8, 0.8]),
                picture("Retak_2", at_body([110, -60]), opacity=0.0, scale=[0.8, 0.8], rotation=70.0),
                picture("Retak_3", at_body([-120, 180]), opacity=0.0, scale=[0.8, 0.8], rotation=150.0),
                picture("Retak_4", at_body([80, 380]), opacity=0.0, scale=[0.8, 0.8], rotation=230.0)]},
            {"name": "Pecahan", "children": [picture("Pecah_%d" % i, BODY, opacity=0.0) for i in range(1, 8)]},
            picture("Gigi_Sabuk", SABUK, opacity=0.0, scale=[BELT_S, BELT_S]),
            {"name": "Sun", "position": [960, 540], "opacity": 0.0, "script": "Camera_Follower", "children": [
                pic("Cahaya", "Texture/Orvane/Fx_Rays.png", scale=[2.0, 2.0], color="fff0b0", blend="add")]},
        ]}]},
    {"name": "Explode", "position": [960, 540], "script": "Camera_Follower", "children": [
        pic("Burst", "Texture/Orvane/Fx_Burst.png", opacity=0.0, blend="add"),
        pic("Slash", "Texture/Orvane/Fx_Streak.png", opacity=0.0, blend="add"),
        pic("Petir", "Texture/Orvane/Fx_Bolt.png", opacity=0.0, position=[40, -60], blend="add"),
        pic("Ring", "Texture/Orvane/Fx_Shockwave.png", opacity=0.0, blend="add"),
        pic("Flash", "Texture/Orvane/Fx_Glare.png", opacity=0.0, scale=[2.05, 2.05]),
    ]},
]}

ANIMS = [summon, summon_burn, henshin_flame, henshin_storm, henshin_ground, henshin_shine,
         change_flame, change_storm, change_trinity, change_ground, change_burn_1, change_burn_2,
         change_shine, change_burn, unhenshin,
         draw1, draw2, draw3f, draw3s, fast1, hold1, fast2, hold2, draw4, cabut4, cabut5,
         kick_charge, punch_charge, shine_charge, kick_ground, punch_burn, kick_shine,
         horns_open, flame_finisher, horns_close, storm_finisher]

# The loops that run while the screen waits: the worn belt's lamp breathing, the chevron pulsing.
ambient = player("Ambient", [anim("Idle", 2.0, [
    op("Body/Sabuk_Tetap/Lampu/Halo", [[0, 0.2], [1.0, 0.55], [2.0, 0.2]]),
    sc("Petunjuk/Geser", [[0, 1.0], [0.5, 1.2], [1.0, 1.0], [1.5, 1.2], [2.0, 1.0]]),
], loop=True)], autoplay="Idle")


def sfx(name, stream, volume=0.0):
    d = {"name": name, "kind": "SoundPlayer", "stream": stream}
    if volume:
        d["volume_db"] = volume
    return d


sounds = [
    {"name": "Audio1", "kind": "SoundPlayer", "comment": "transformations, changes, unform, the view cues"},
    {"name": "Audio2", "kind": "SoundPlayer", "comment": "the waiting hum and the charged loops",
     "loop_streams": ["AudioLib/Orvane_Henshin_2_Wiuwiu.wav", "AudioLib/Vantor_Kick_Charge_Loop.wav",
                      "AudioLib/Vantor_Punch_Loop.wav"]},
    sfx("Audio3", "AudioLib/Orvane_Click.wav"),
    sfx("Narik_Senjata", "AudioLib/Orvane_Narik_Senjata.wav"),
    {"name": "Storm_Haseup", "kind": "SoundPlayer", "stream": "AudioLib/Storm_Haseup_Loop.wav",
     "volume_db": -40.0, "loop_streams": ["AudioLib/Storm_Haseup_Loop.wav"],
     "comment": "the halberd's smoke; its volume is the charge meter"},
    sfx("Sfx_Summon", "AudioLib/Orvane_Summon_Sabuk.mp3"),
    sfx("Sfx_Summon_Shine", "AudioLib/Orvane_Summon_Shine.wav"),
    sfx("Sfx_Change_Flame", "AudioLib/Orvane_Change_Flame.wav"),
    sfx("Sfx_Change_Storm", "AudioLib/Orvane_Change_Storm.wav"),
    sfx("Sfx_Change_Ground", "AudioLib/Orvane_Change_Ground.wav"),
    sfx("Sfx_Change_Trinity", "AudioLib/Orvane_Change_Trinity.wav"),
    sfx("Sfx_Change_Shine", "AudioLib/Orvane_Change_Shine.mp3"),
    sfx("Sfx_Change_Burn", "AudioLib/Orvane_Change_Burn.mp3"),
    sfx("Sfx_Pull", "AudioLib/Orvane_Pull.wav"),
    sfx("Sfx_Cabut", "AudioLib/Orvane_Cabut.wav"),
    sfx("Sfx_Kick", "AudioLib/Vantor_Kick.mp3"),
    sfx("Sfx_Punch", "AudioLib/Orvane_Punch.mp3"),
    sfx("Sfx_Kick_Shine", "AudioLib/Vantor_Kick_Shine.mp3"),
    sfx("Sfx_Flame_Hisatsu", "AudioLib/Flame_Hisatsu.mp3"),
    sfx("Sfx_Storm_Hisatsu", "AudioLib/Storm_Hisatsu.mp3"),
]


conn = connection

connections = [
    conn("Sabuk/Summon_Sabuk", "button_down", "_on_Summon_Sabuk_button_down"),
    conn("Sabuk/Summon_Sabuk", "button_up", "_on_Summon_Sabuk_button_up"),
    conn("Sabuk/Hold_Click_Timer", "timeout", "_on_Hold_Click_Timer_timeout"),
    conn("Sabuk/Body_Button_Left", "pressed", "_on_Body_Button_Left_pressed"),
    conn("Sabuk/Body_Button_Left", "released", "_on_Body_Button_Left_released"),
    conn("Sabuk/Body_Button_Right", "pressed", "_on_Body_Button_Right_pressed"),
    conn("Sabuk/Body_Button_Right", "released", "_on_Body_Button_Right_released"),
    conn("Sabuk/Multi_Click_Timer", "timeout", "_on_Multi_Click_Timer_timeout"),
    conn("Sabuk/Body_Button_Center", "pressed", "_on_Body_Button_Center_pressed"),
    conn("Sabuk/Body_Button_Center", "released", "_on_Body_Button_Center_released"),
    conn("Sabuk/Body_Button_Center/Timer", "timeout", "_on_Change_Burn_Timer_timeout"),
    conn("Sabuk/Body_Button_Up", "button_down", "_on_Body_Button_Up_button_down"),
    conn("Sabuk/Body_Button_Up", "button_up", "_on_Body_Button_Up_button_up"),
    conn("Sabuk/Body_Button_Up/Unhenshin_Timer", "timeout", "_on_Unhenshin_Timer_timeout"),
    conn("AnimationPlayer", "animation_finished", "_on_AnimationPlayer_animation_finished"),
    conn("Swipe_Camera", "button_down", "_on_Swipe_Camera_button_down"),
    conn("Swipe_Camera", "button_up", "_on_Swipe_Camera_button_up"),
    conn("Button_Flame_Sword_Gagang", "pressed", "_on_Button_Flame_Sword_Gagang_pressed"),
    conn("Button_Flame_Sword_Lamp", "pressed", "_on_Button_Flame_Sword_Lamp_pressed"),
    conn("Button_Storm_Sword", "pressed", "_on_Button_Storm_Sword_pressed"),
    conn("Button_Storm_Sword", "button_up", "_on_Button_Storm_Sword_button_up"),
    conn("Senjata/Storm_Sword/Storm_Hisatsu", "timeout", "_on_Storm_Hisatsu_timeout"),
    conn("Audio2", "finished", "_on_Audio2_finished"),
    conn("Dual_Sword_Shine_Button", "button_down", "_on_Dual_Sword_Shine_Button_button_down"),
    conn("Dual_Sword_Burn_Button", "button_down", "_on_Dual_Sword_Burn_Button_button_down"),
    conn("Dual_Sword_Burn_Button", "button_up", "_on_Dual_Sword_Burn_Button_button_up"),
    conn("Senjata/Dual_Sword/Model/Dual/Burn_Hisatsu", "timeout", "_on_Burn_Hisatsu_timeout"),
]

screen = {
    "comment": "The Orvane hero screen. The belt at the waist: summon button, two side buttons "
               "(touch buttons, one finger each), the centre and the top button. Swipe_Camera spans "
               "every view beneath all other buttons, so a slide starts anywhere and leads home from "
               "every view.",
    "root": {"name": "Orvane", "kind": "Node", "script": "Orvane_Control", "children": [
        *stages,
        {"name": "Camera", "kind": "Camera", "position": [HOME, 540], "current": True},
        {"name": "Swipe_Camera", "kind": "Button", "position": [1500, 540], "size": [17600, 1200]},
        belakang, pose, body, trail, senjata, sabuk, *weapon_buttons, petunjuk, fx,
        player("AnimationPlayer", ANIMS),
        ambient,
        *sounds,
        {"name": "Temp_Audio_Box"},
        {"name": "Debug_Output", "kind": "Layer", "layer": 10, "visible": False, "children": [
            {"name": "Label", "kind": "Label", "text": "", "position": [24, 24], "size": [700, 50],
             "font_size": 30, "color": "d8ffd8", "align": "left"}]},
    ]},
    "connections": connections,
}

# ---------------------------------------------------------------- the Shine kick's spark

spark_shine_kick = spark_prefab(
    "Spark_Shine_Kick",
    "The Shine kick's hit: a white-gold star, a burst and sparks flying out where the kick lands; "
    "it removes itself.",
    {"position": KICK_AT, "amount": 40, "lifetime": 0.7, "speed": 1000, "spread": 180, "direction": 0.0,
     "gravity": [0, 900], "particle_scale": 1.8, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ffe680"},
    "Texture/Ani/Flash.png", "fff4c0", 0.9,
    ([[0, [0.3, 0.3]], [0.1, [1.8, 1.8]], [0.6, [2.4, 2.4]]], [[0, 1.0], [0.1, 1.0], [0.6, 0.0]]),
    [pic("Bintang", "Texture/Ani/Light.png", opacity=0.0, scale=[0, 0], color="fff0a0", blend="add")],
    [P("Bintang", "scale", [[0, [0.4, 0.4]], [0.08, [1.6, 1.6]], [0.4, [0.6, 0.6]]]),
     P("Bintang", "opacity", [[0, 1.0], [0.4, 0.0]]),
     P("Bintang", "rotation", [[0, 0.0], [0.4, 45.0]])])


def screens():
    return {"Orvane": screen, "Spark_Shine_Kick": spark_shine_kick}


if __name__ == "__main__":
    main(screens)
