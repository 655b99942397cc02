"""Shared parts of the screen generators: element and animation builders,
common effect prefabs and the one JSON layout every screen file is written in.

A generator is a file `<name>_gen.py` in this folder with a function
`screens()` that returns {file name under assets/Scene, without .json:
document}. `generate` runs them all; `python3 <name>_gen.py` writes just
that generator's files.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE_DIR = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Scene"))

# ---------------------------------------------------------------- elements


def element(name, kind=None, **props):
    """An element: name, kind (left out for a plain Node), then its keys in the given order."""
    d = {"name": name}
    if kind is not None:
        d["kind"] = kind
    d.update(props)
    return d


def node(name, children, position=None, **kw):
    """A Node with children; its children come last in the file."""
    d = {"name": name, "kind": "Node"}
    if position is not None:
        d["position"] = position
    d.update(kw)
    d["children"] = children
    return d


def pic(name, picture, position=None, **kw):
    d = {"name": name, "kind": "Picture", "picture": picture}
    if position is not None:
        d["position"] = position
    d.update(kw)
    return d


def rect(name, position, size, color, **kw):
    d = {"name": name, "kind": "Rect", "position": position, "size": size, "color": color}
    d.update(kw)
    return d


def label(name, text, position, size, font_size, color="ffffff", align="center", **kw):
    d = {"name": name, "kind": "Label", "text": text, "position": position, "size": size,
         "font_size": font_size, "color": color, "align": align}
    d.update(kw)
    return d


def button(name, position, size, **kw):
    d = {"name": name, "kind": "Button", "position": position, "size": size}
    d.update(kw)
    return d


def hint(name, picture, position, when, **kw):
    """A hint mark (docs/art.md, "Hints"): a picture with the kit's Hint behaviour, so it never
    takes a touch; `fields` adds the behaviour's other fields (done, timer, idle, once, pulse)."""
    fields = {"when": when}
    fields.update(kw.pop("fields", {}))
    d = pic(name, picture, position, script="Hint", fields=fields)
    d.update(kw)
    return d


def connection(frm, signal, method, to=None, binds=None):
    d = {"from": frm, "signal": signal}
    if to is not None:
        d["to"] = to
    d["method"] = method
    if binds is not None:
        d["binds"] = binds
    return d


# ---------------------------------------------------------------- animations


def P(path, prop, keys, interp="linear"):
    """A property track: keys are [time, value] pairs; interp None leaves the loader's default."""
    d = {"path": path, "property": prop}
    if interp is not None:
        d["interp"] = interp
    d["keys"] = keys
    return d


def C(path, keys):
    """A call track: keys are (time, method, args) triples."""
    return {"type": "call", "path": path,
            "keys": [{"t": t, "method": m, "args": a} for (t, m, a) in keys]}


def anim(name, length, tracks, comment=None, **kw):
    """An animation; `kw` adds keys such as loop=True after the tracks."""
    a = {"name": name, "length": length, "tracks": tracks}
    if comment:
        a = {"comment": comment, **a}
    a.update(kw)
    return a


def player(name, animations, **kw):
    d = {"name": name, "kind": "AnimationPlayer"}
    d.update(kw)
    d["animations"] = animations
    return d


# ---------------------------------------------------------------- geometry and key helpers


def rot(v, deg):
    """A point turned by `deg` degrees about the origin, to a tenth."""
    r = math.radians(deg)
    return [round(v[0] * math.cos(r) - v[1] * math.sin(r), 1),
            round(v[0] * math.sin(r) + v[1] * math.cos(r), 1)]


def add(a, b):
    return [round(a[0] + b[0], 1), round(a[1] + b[1], 1)]


def shake(t0, amp=14, n=6, step=0.05, path="Camera", centre=(960, 540)):
    """A camera shake from t0: n swings up and down, dying away, back to the centre."""
    cx, cy = centre
    keys = [[t0, [cx, cy]]]
    for i in range(1, n + 1):
        a = amp * (1 - i / (n + 1)) * (1 if i % 2 else -1)
        keys.append([round(t0 + i * step, 3), [cx, cy + round(a, 1)]])
    keys.append([round(t0 + (n + 1) * step, 3), [cx, cy]])
    return P(path, "position", keys)


def blink(t0, t1, period, hi=1.0, lo=0.15, end=None):
    """Opacity keys that switch between hi and lo every `period` from t0 to t1."""
    keys, t, on = [], t0, True
    while t < t1 - 1e-9:
        keys.append([round(t, 3), hi if on else lo])
        on = not on
        t += period
    keys.append([round(t1, 3), hi if end is None else end])
    return keys


# ---------------------------------------------------------------- effect prefabs


def self_removing(length, tracks, name="Spark"):
    """An autoplay animation that ends by removing the effect."""
    return player("AnimationPlayer",
                  [anim(name, length, tracks + [C(".", [(length, "queue_free", [])])])],
                  autoplay=name)


def spark_prefab(name, comment, emitter, flash_pic, flash_color, length, flash_keys,
                 extra_children=(), extra_tracks=()):
    """A one-shot burst: a particle emitter with a flash picture (scale and opacity keys
    in `flash_keys`), optional extra pictures and tracks; it removes itself. The sparks and
    the flash add light to what is below."""
    root = {"name": name, "kind": "ParticleEmitter", "one_shot": True, "blend": "add", **emitter, "children": [
        pic("Flash", flash_pic, opacity=0.0, color=flash_color, scale=[0, 0], blend="add"), *extra_children,
        self_removing(length, [P("Flash", "scale", flash_keys[0]), P("Flash", "opacity", flash_keys[1]),
                               *extra_tracks])]}
    return {"comment": comment, "root": root}


def echo(name, direction, comment, script="Echo_Kanan"):
    """A streak of light that leaves the blade in `direction` (degrees) and flies on past
    its tip, with a spray of sparkles behind it; it removes itself."""
    dx, dy = math.cos(math.radians(direction)), math.sin(math.radians(direction))
    along = lambda d: [round(dx * d, 1) + 0.0, round(dy * d, 1) + 0.0]
    streak = [P("Streak", "position", [[0, along(0)], [0.2, along(700)], [0.4, along(1300)]]),
              P("Streak", "scale", [[0, [2.0, 2.6]], [0.2, [4.5, 2.2]], [0.4, [6.0, 1.0]]]),
              P("Streak", "opacity", [[0, 0.0], [0.03, 1.0], [0.25, 0.8], [0.4, 0.0]])]
    return {"comment": comment, "root": {
        "name": name, "kind": "ParticleEmitter", "script": script, "emitting": False, "one_shot": True,
        "amount": 22, "lifetime": 0.45, "speed": 1500, "spread": 10, "direction": direction,
        "gravity": [0, 0], "particle_scale": 0.9, "picture": "Texture/Ani/Light.png", "color": "fff2b0",
        "blend": "add",
        "children": [pic("Streak", "Texture/Orvane/Fx_Streak.png", position=along(0), rotation=direction,
                         opacity=0.0, color="fff2b0", blend="add"),
                     player("AnimationPlayer", [anim("Echo", 0.4, streak)], autoplay="Echo"),
                     {"name": "Timer", "kind": "Timer", "wait_time": 0.7, "autostart": True}]},
        "connections": [{"from": "Timer", "signal": "timeout", "method": "_on_Timer_timeout"}]}


def casing(name, picture_scale, flights, life, comment, picture="Texture/Kordan/Pelor.png"):
    """A spent casing with one animation per flight, "Dor_<i>": (x speed, y speed, gravity,
    spin in degrees, length). It removes itself after `life` seconds."""
    anims = []
    for i, (vx, vy, g, spin, dur) in enumerate(flights):
        steps = 8
        pos = [[round(dur * k / steps, 3),
                [round(vx * dur * k / steps, 1) + 0.0,
                 round(vy * dur * k / steps + 0.5 * g * (dur * k / steps) ** 2, 1)]]
               for k in range(steps + 1)]
        anims.append(anim("Dor_%d" % i, dur, [
            P("Pelor", "position", pos),
            P("Pelor", "rotation", [[0, 90.0], [dur, 90.0 + spin]]),
            P("Pelor", "opacity", [[0, 1.0], [round(dur * 0.7, 3), 1.0], [dur, 0.0]])]))
    return {"comment": comment, "root": {"name": name, "script": "Pelor", "children": [
        pic("Pelor", picture, scale=[picture_scale, picture_scale], rotation=90.0),
        {"name": "AnimationPlayer", "kind": "AnimationPlayer", "animations": anims},
        {"name": "Timer", "kind": "Timer", "wait_time": life, "autostart": True}]},
        "connections": [{"from": "Timer", "signal": "timeout", "method": "_on_Timer_timeout"}]}


# ---------------------------------------------------------------- writing


# Keys whose values hold other elements, animations or tracks: an object with one of them
# opens up, one key a line; any other object is a leaf (an element without children, a track,
# a connection) and stays on one line when it fits LEAF_WIDTH characters.
STRUCTURE = {"root", "children", "animations", "tracks", "connections"}
WIDTH, LEAF_WIDTH = 100, 200


def compact(v, ind=0):
    """JSON with everything that fits WIDTH columns, indentation included, on one line, and
    leaf objects up to LEAF_WIDTH characters too; the rest opens one item a line, indented by
    two. Output is a function of the document alone, so regenerating is byte-exact."""
    one = json.dumps(v, ensure_ascii=False)
    if not isinstance(v, (list, dict)) or len(one) + ind <= WIDTH:
        return one
    if isinstance(v, dict) and not STRUCTURE & v.keys() and len(one) <= LEAF_WIDTH:
        return one
    pad = " " * (ind + 2)
    if isinstance(v, dict):
        items = [pad + json.dumps(k, ensure_ascii=False) + ": " + compact(x, ind + 2)
                 for k, x in v.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * ind + "}"
    items = [pad + compact(x, ind + 2) for x in v]
    return "[\n" + ",\n".join(items) + "\n" + " " * ind + "]"


def text_of(doc):
    """The exact text of a screen file."""
    return compact(doc) + "\n"


def write(files, out_dir=SCENE_DIR):
    """Writes {name: document} as out_dir/<name>.json."""
    os.makedirs(out_dir, exist_ok=True)
    for name, doc in files.items():
        with open(os.path.join(out_dir, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            f.write(text_of(doc))


def main(screens):
    """For `python3 <name>_gen.py [OUT_DIR]`: writes that generator's files."""
    out = sys.argv[1] if len(sys.argv) > 1 else SCENE_DIR
    files = screens()
    write(files, out)
    for name in files:
        print(os.path.join(out, name + ".json"))
