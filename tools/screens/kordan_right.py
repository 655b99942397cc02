"""The armoured suit's right-hand weapons under Weapon/Right besides the RV-73: the SB-29
folding sword, the HK-16 claw launcher, the Volgar missile pod and the Vortig_Accel baton, seen
from station 4. Imported by kordan_gen.py; see its docstring for what a weapon module offers.

Each weapon is built of the asset generator's part pictures: the sword's blade swings open on
its hinge out of a dark cover, the claw flies out on its string and is reeled back, the pod's
four missiles leave one by one with fire and smoke, the baton's stick snaps out of its grip."""
from screenlib import C, P, add, anim, button, pic, rect, self_removing

from kordan_arms import FLASH, LIGHT, SPARK, Grid, gone_on_use, hint, shadow
from kordan_parts import GLOW, rest, variant_look

SB29_AT = [5800, 720]      # the sword's hinge
HK16_AT = [6750, 620]
VOLGAR_AT = [5900, 540]
VORTIG_AT = [6700, 600]
VORTIG_SCALE = 0.6
BENCH_Y = 874              # the bench top, where shadows lie


def glow_look():
    return variant_look([[k, "color", c] for k, c in GLOW.items()])


# ---------------------------------------------------------------- SB-29
# The hinge is at the guard's front (grid u 31); open, the blade points right; folded (-180°)
# it lies back over the hilt under a dark cover that fades as it opens.
SWORD = Grid([(50 - 31) * 7.2 * 1.5, 0], 1.5)


def sb29():
    taviro = lambda part: variant_look([["Taviro", "picture", "Texture/Kordan/SB-29_%s_Taviro.png" % part]])
    return {"name": "SB-29", "position": SB29_AT, "visible": False, "children": [
        shadow([0, BENCH_Y - SB29_AT[1]], 1400),
        {**SWORD.picture("Hilt", "Texture/Kordan/SB-29_Hilt.png"), **taviro("Hilt")},
        {"name": "Blade_Mask", "rotation": -180.0, "comment": "the blade on its hinge", "children": [
            {**SWORD.picture("Blade", "Texture/Kordan/SB-29_Blade.png"), **taviro("Blade")},
            {**SWORD.picture("Mask", "Texture/Kordan/SB-29_Cover.png", color="3a404a"),
             "comment": "the cover over the folded blade"}]},
        pic("Hinge", LIGHT, scale=[0.5, 0.5], opacity=0.8, **glow_look(), blend="add"),
        {"name": "Spark_Point", "position": [380, 0]},
        hint("Hint_Body", [-120, 0], "udah_henshin", done="SB_29_blade", scale=1.4),
        button("SB_29_Body_Hold", [0, 0], [1500, 340], comment="the sword's body: open it, then slash"),
    ]}


# ---------------------------------------------------------------- HK-16
# The claw sits at the launcher's mouth at x -1290 and flies out to the right on its string.
CLAW = Grid([-1290 + 14 * 8.64, 0], 1.2)         # grid u 36, the claws' root, at x -1290
CLAW_OUT = -600


def hk16():
    keluar = [[0, [-1290, 0]], [0.2, [CLAW_OUT + 40, 0]], [0.28, [CLAW_OUT, 0]]]
    string = {"name": "String", "scale": [0.0, 1.0], "comment": "the line back to the launcher, as long "
              "as the claw is out", "children": [
                  rect("Line", [-1, -5], [1, 10], "d8dde6"),
                  {"name": "String_Getar", "kind": "AnimationPlayer", "animations": [
                      anim("Keluar", 0.9, [
                          P("..", "position", keluar),
                          P(".", "scale", [[0, [0.0, 1.0]], [0.2, [1290 + CLAW_OUT + 40, 1.0]],
                                           [0.28, [1290 + CLAW_OUT, 1.0]]]),
                          P(".", "rotation", [[0.28, 0.0], [0.36, 1.6], [0.46, -1.2], [0.56, 0.8], [0.68, -0.4],
                                              [0.8, 0.0]]),
                          P("../../Audio", "stream", [[0, "AudioLib/HK-16_Keluar.wav"]], "step"),
                          C("../../Audio", [(0, "play", [0])]),
                          P("../../Mouth", "opacity", [[0, 1.0], [0.3, 0.2]]),
                      ], "the claw shoots out on its string, bites and the string quivers"),
                      anim("Masuk", 0.5, [
                          P("..", "position", [[0, [CLAW_OUT, 0]], [0.4, [-1290, 0]]]),
                          P(".", "scale", [[0, [1290 + CLAW_OUT, 1.0]], [0.4, [0.0, 1.0]]]),
                          P(".", "rotation", [[0, 0.0]]),
                          P("../../Audio", "stream", [[0, "AudioLib/HK-16_Masuk.wav"]], "step"),
                          C("../../Audio", [(0, "play", [0])]),
                          P("../../Mouth", "opacity", [[0, 0.2], [0.4, 0.2], [0.45, 1.0]]),
                      ], "the string reels the claw back into the launcher's mouth")]}]}
    return {"name": "HK-16", "position": HK16_AT, "visible": False, "children": [
        shadow([-900, BENCH_Y - HK16_AT[1]], 1500),
        {"name": "Claw", "position": [-1290, 0], "children": [
            string, CLAW.picture("Head", "Texture/Kordan/HK-16_Claw.png", origin=(-1290, 0))]},
        CLAW.picture("Body", "Texture/Kordan/HK-16_Body.png"),
        pic("Mouth", LIGHT, position=[-1300, 0], scale=[0.6, 1.0], opacity=1.0, **glow_look(), blend="add"),
        {"name": "Audio", "kind": "SoundPlayer", "comment": "the claw's own sounds, played by its string"},
        hint("Hint_Shoot", [-1480, 0], "udah_henshin !HK_16_claw", done="HK_16_claw", scale=1.4),
        hint("Hint_Reel", [-1480, 0], "udah_henshin HK_16_claw", once=False, idle=False, scale=1.4),
        button("HK_16_Body", [-1300, 0], [700, 360], comment="shoot the claw out, or reel it back"),
    ]}


# ---------------------------------------------------------------- Volgar
# A pod with four missiles stacked at its mouth; they leave from the bottom tube up.
MISSILE_REGION = [548, 50, 194, 84]      # one missile of the pod picture, without the box
ROCKET_Y = [-172, -57, 57, 172]


def rocket(n):
    y = ROCKET_Y[n - 1]
    missile = {"name": "Missile", "children": [
        pic("Trail", "Texture/Kordan/Missile_Trail.png", position=[-136, 0], scale=[0.0, 0.8], opacity=0.0),
        pic("Flame", "Texture/Kordan/LN-38_Muzzle.png", position=[-290, 0], flip_h=True, scale=[0.6, 0.5],
            opacity=0.0, blend="add"),
        pic("Body", "Texture/Kordan/Volgar.png", region=MISSILE_REGION, scale=[1.4, 1.4])]}
    fly = [[0, [0, 0]], [0.08, [60, 0]], [0.25, [320, -40]], [0.4, [820, -150]], [0.6, [1900, -430]]]
    launch = anim("Launch", 1.3, [
        P("Missile", "position", fly),
        P("Missile", "rotation", [[0, 0.0], [0.25, -6.0], [0.6, -14.0]]),
        P("Missile", "opacity", [[0, 1.0], [0.58, 1.0], [0.6, 0.0]]),
        P("Missile/Flame", "opacity", [[0, 0.0], [0.03, 1.0], [0.6, 1.0]]),
        P("Missile/Flame", "scale", [[0, [0.3, 0.4]], [0.06, [0.9, 0.7]], [0.6, [1.3, 0.6]]]),
        P("Missile/Trail", "opacity", [[0, 0.0], [0.08, 0.9], [0.6, 0.6]]),
        P("Missile/Trail", "scale", [[0, [0.0, 0.8]], [0.25, [1.2, 0.8]], [0.6, [3.0, 0.9]]]),
        P("Missile/Trail", "position", [[0, [-136, 0]], [0.25, [-443, 0]], [0.6, [-904, 0]]]),
        P("Mouth", "opacity", [[0, 0.0], [0.03, 1.0], [0.3, 0.0]]),
        P("Puff", "opacity", [[0, 0.0], [0.08, 0.7], [1.3, 0.0]]),
        P("Puff", "scale", [[0, [0.5, 0.4]], [1.3, [1.8, 1.5]]]),
        P("Puff", "position", [[0, [120, 0]], [1.3, [60, -200]]]),
        *([P("../Hint_Box_Mark", "opacity", [[0, 1.0], [0.3, 0.0]])] if n == 4 else []),
    ], "the missile slides out, lights, and streaks away up and to the right on a trail of fire, "
       "leaving smoke at the tube")
    reset = anim("RESET", 0.05, [
        P("Missile", "position", [[0, [0, 0]]]), P("Missile", "rotation", [[0, 0.0]]),
        P("Missile", "opacity", [[0, 1.0]]), P("Missile/Flame", "opacity", [[0, 0.0]]),
        P("Missile/Trail", "opacity", [[0, 0.0]]), P("Missile/Trail", "scale", [[0, [0.0, 0.8]]]),
        P("Mouth", "opacity", [[0, 0.0]]),
        P("Puff", "opacity", [[0, 0.0]]),
    ], "the missile back in its tube")
    return {"name": "Rocket_%d" % n, "position": [286, y], "children": [
        missile,
        pic("Mouth", FLASH, position=[-136, 0], scale=[0.5, 0.35], opacity=0.0, color="ffd080", blend="add"),
        pic("Puff", "Texture/Kordan/Gun_Smoke.png", position=[120, 0], scale=[0.5, 0.4], opacity=0.0),
        {"name": "Launcher", "kind": "AnimationPlayer", "animations": [launch, reset]}]}


def volgar():
    tubes = [pic("Tube_%d" % n, "Texture/Kordan/Volgar_Tube.png", position=[120, y])
             for n, y in enumerate(ROCKET_Y, 1)]
    return {"name": "Volgar", "position": VOLGAR_AT, "visible": False, "children": [
        shadow([0, BENCH_Y - VOLGAR_AT[1]], 1300),
        pic("Pod", "Texture/Kordan/Volgar.png", position=[-230, 0], region=[90, 28, 350, 244], scale=[2.0, 2.0]),
        *tubes,
        *[rocket(n) for n in (1, 2, 3, 4)],
        rect("Collar", [146, 0], [16, 490], "0f7f74", centered=True),
        {"name": "Hint_Box_Mark", "comment": "the pod's mark; the first missile to leave (Rocket_4) takes it away",
         "children": [hint("Hint_Box", [-230, 60], "udah_henshin volgar_ammo", done="!volgar_ammo", idle=False,
                           scale=1.5)]},
        button("Volgar_Rocket_Launch", [-150, 0], [900, 520], comment="launch the next missile"),
    ]}


# ---------------------------------------------------------------- Vortig_Accel
# The baton lies with its stick to the left: the stick (x -1112 in, -2012 out) runs inside the
# grip and snaps out of its front. Drawn at 0.6. The stick is cut from a picture without
# halos and drawn a little slimmer than the grip, so that while it is in nothing of it shows
# around the grip.
BATON_PIC = "Texture/Kordan/Vortig_Accel_Left.png"
ROD_PIC = "Texture/Kordan/Vortig_Accel_Rod.png"
GRIP_REGION = [1010, 190, 480, 220]
ROD_REGION = [50, 110, 540, 380]
BATON_TRIGGER = [-1000, 110]
BATON_TRIGGER_PIC = Grid([-(50 - 44.7) * 17.28, -2 * 17.28], 2.4, flip=True)


def vortig():
    # Slightly longer than its picture, so that the stick out still reaches into the grip.
    rod = pic("Rod", ROD_PIC, position=[540 * 1.77 / 2 - 30, 0], region=ROD_REGION, scale=[1.77, 1.3])
    return {"name": "Vortig_Accel", "position": VORTIG_AT, "scale": [VORTIG_SCALE, VORTIG_SCALE],
            "visible": False, "children": [
                shadow([-1100, (BENCH_Y - VORTIG_AT[1]) / VORTIG_SCALE], 2000),
                {"name": "Stick", "position": [-1112, 0], "children": [
                    rod, {"name": "Spark_Point", "position": [227, 0]}]},
                pic("Grip", BATON_PIC, position=[-620, 0], region=GRIP_REGION, scale=[2.0, 1.67]),
                pic("Lamp", LIGHT, position=[-1060, 0], scale=[0.8, 1.2], opacity=0.7, color="ff3b3b", blend="add"),
                {"name": "Trigger", "position": BATON_TRIGGER, "children": [
                    BATON_TRIGGER_PIC.picture("Blade", "Texture/Kordan/PV-47_Trigger.png", flip_h=True)]},
                hint("Hint_Trigger", add(BATON_TRIGGER, [-20, 190]), "udah_henshin !vortig_accel_stick",
                     done="vortig_accel_stick", scale=1.8),
                gone_on_use(hint("Hint_Strike", [-620, 0], "udah_henshin vortig_accel_stick", scale=1.8),
                            "../Stick/Spark_Point"),
                button("Vortig_Accel_Body", [-1076, -20], [1872, 280], comment="strike"),
                button("Vortig_Accel_Trigger", add(BATON_TRIGGER, [-20, 90]), [300, 300],
                       comment="snaps the stick out, or back in"),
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


UNFORMS = ("Unhenshin", "Unhenshin_Weapon", "Unhenshin_Weapon_Zavek", "Unhenshin_Force",
           "Unhenshin_Carekan_Kordan", "Unhenshin_Carekan_Taviro", "Unhenshin_Weapon_Zavek_ngarobot")


def tracks(name):
    w = "Weapon/Right/"
    if name in ("RESET", "Senjata_Kanan_Reset"):
        out = [rest(w + "Vortig_Accel/Hint_Strike_Mark", "opacity", 1.0),
               rest(w + "Volgar/Hint_Box_Mark", "opacity", 1.0),
               rest(w + "SB-29/Blade_Mask", "rotation", -180.0),
               rest(w + "SB-29/Blade_Mask/Mask", "opacity", 1.0),
               rest(w + "HK-16/Claw/String", "scale", [0.0, 1.0]),
               rest(w + "HK-16/Claw/String", "rotation", 0.0),
               rest(w + "Vortig_Accel/Stick", "position", [-1112, 0]),
               rest(w + "Vortig_Accel/Trigger", "rotation", 0.0)]
        if name == "Senjata_Kanan_Reset":
            # The pod is refilled with the fields; its missiles come back into their tubes.
            for n in (1, 2, 3, 4):
                r = w + "Volgar/Rocket_%d/" % n
                out += [rest(r + "Missile", "position", [0, 0]), rest(r + "Missile", "opacity", 1.0),
                        rest(r + "Missile/Flame", "opacity", 0.0)]
        return out
    if name in UNFORMS:
        # The claw is pulled home at once by the unform; its string goes with it.
        return [P(w + "HK-16/Claw/String", "scale", [[0.1, [0.0, 1.0]]])]
    return []


# ---------------------------------------------------------------- effect prefabs
def sb29_spark():
    """The folding sword's slash: two crossing arcs of light along the blade, a star, sparks."""
    return {"comment": "The SB-29's slash: a long arc of light along the blade in the suit's colour, a "
                       "white streak inside it, a star and sparks; it removes itself.", "root": {
        "name": "SB-29_Spark_Long", "kind": "ParticleEmitter", "one_shot": True, "amount": 30, "lifetime": 0.5,
        "speed": 950, "spread": 80, "direction": -60.0, "gravity": [0, 1400], "particle_scale": 1.3,
        "picture": SPARK, "blend": "add", "color": "fff2e0", "children": [
            {**pic("Arc", "Texture/Kordan/Blade_Streak.png", scale=[0, 0], opacity=0.0, rotation=-18.0, blend="add"),
             **glow_look()},
            pic("Edge", "Texture/Kordan/Blade_Streak.png", scale=[0, 0], opacity=0.0, rotation=-18.0,
                color="ffffff", blend="add"),
            pic("Star", FLASH, scale=[0, 0], opacity=0.0, color="ffffff", blend="add"),
            self_removing(0.55, [
                P("Arc", "scale", [[0, [0.6, 1.4]], [0.08, [4.2, 1.8]], [0.4, [5.0, 0.5]]]),
                P("Arc", "rotation", [[0, -30.0], [0.2, 6.0]]),
                P("Arc", "opacity", [[0, 1.0], [0.4, 0.0]]),
                P("Edge", "scale", [[0, [0.4, 0.5]], [0.06, [3.4, 0.6]], [0.3, [3.8, 0.2]]]),
                P("Edge", "rotation", [[0, -30.0], [0.2, 6.0]]),
                P("Edge", "opacity", [[0, 1.0], [0.3, 0.0]]),
                P("Star", "scale", [[0, [0.3, 0.3]], [0.05, [1.1, 1.1]], [0.3, [0.3, 0.3]]]),
                P("Star", "opacity", [[0, 1.0], [0.3, 0.0]])])]}}


def prefabs():
    return {"SB-29_Spark_Long": sb29_spark()}
