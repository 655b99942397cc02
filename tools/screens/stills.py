"""Stills of a hero screen, for the guides: the elements of a screen's own data, as its
camera shows them at one station, frozen in a chosen state. A still takes nothing from the
screen but looks: no behaviour, no touch areas, no players, timers or sounds, so it can
stand in any other screen. Built from the hero screen's generator, it follows that screen
when its art or layout changes.

    still("Page_0", tessik_gen.screen["root"], camera=[960, 540], items=[
        ("Stage/Body_View", {"stage": True}),
        ("Suit/Armor", {"": {"opacity": 1.0}}),
    ])

Each item is a path from the screen's root and its looks: property overrides by path from
that element ("" is the element itself; None leaves that part out; a hint is left out unless
it is named). Ancestors' transforms are kept, so an element stands where the screen puts it;
elements under a Layer stand in screen space. A stage picture (looks {"stage": True}) is cut
to what the camera sees, so the still's 1920 x 1080 view is exactly the screen's, and every
other picture that reaches past the view's edge is cut there as the screen's edge cuts it.
"""
import copy
import glob
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
RECIPES = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "recipes"))
VIEW = (1920, 1080)

# What a still never takes from a screen: what moves, sounds, counts time or follows a finger.
DROPPED_KINDS = {"AnimationPlayer", "Timer", "SoundPlayer", "ParticleEmitter", "Tweener", "Camera"}
BEHAVIOUR_KEYS = ("script", "fields", "comment")
# Default sizes of the generator's picture kinds (docs/assets.md), for recipes that give none.
KIND_SIZE = {"body": (700, 1000), "belt": (600, 300), "lamp": (120, 120), "weapon": (800, 300),
             "stage": (2160, 1216), "logo": (500, 500), "menu": (1920, 1080), "guide": (1600, 900),
             "effect": (512, 512), "icon": (120, 120)}


def picture_size(path):
    """The size of a generated picture, from its line in the asset lists."""
    for name in sorted(glob.glob(os.path.join(RECIPES, "*.tsv"))):
        with open(name, encoding="utf-8") as f:
            for line in f:
                cols = [c for c in line.rstrip("\n").split("\t") if c]
                if len(cols) >= 2 and cols[0] == path:
                    params = cols[2] if len(cols) > 2 else ""
                    w = re.search(r"(?:^|\s)w=(\d+)", params)
                    h = re.search(r"(?:^|\s)h=(\d+)", params)
                    dw, dh = KIND_SIZE.get(cols[1], (0, 0))
                    return (int(w.group(1)) if w else dw, int(h.group(1)) if h else dh)
    raise KeyError("no recipe for " + path)


def _child(e, name):
    for c in e.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError("no element %r under %r" % (name, e["name"]))


def _frame(e):
    return {k: e[k] for k in ("position", "rotation", "scale", "opacity") if k in e}


def _frozen(e, looks, at=""):
    """A copy of `e` with its looks, and without behaviour, touch or time."""
    if e.get("kind") in DROPPED_KINDS or looks.get(at, {}) is None:
        return None
    if e.get("script") == "Hint" and at and at not in looks:
        return None  # hints belong to the live screen
    d = {k: copy.deepcopy(v) for k, v in e.items() if k not in BEHAVIOUR_KEYS and k != "children"}
    kids = []
    if d.get("kind") == "Button":
        # A button shows its picture fitted into its touch box; the still shows the picture alone.
        size, picture = d.get("size", [0, 0]), d.get("picture")
        d = {k: v for k, v in d.items() if k in ("name", "position", "rotation", "scale", "opacity", "visible")}
        d["kind"] = "Node"
        if picture:
            w, h = picture_size(picture)
            s = round(min(size[0] / w, size[1] / h), 4)
            kids.append({"name": "Face", "kind": "Picture", "picture": picture, "scale": [s, s]})
    d.update(looks.get(at, {}))
    for c in e.get("children", []):
        f = _frozen(c, looks, c["name"] if not at else at + "/" + c["name"])
        if f is not None:
            kids.append(f)
    if kids:
        d["children"] = kids
    return d


def _cut_stage(e, camera):
    """A stage picture cut to the camera's view, standing at the view's centre."""
    w, h = picture_size(e["picture"])
    pos = e.get("position", [0, 0])
    x0 = round(camera[0] - VIEW[0] / 2 - pos[0] + w / 2, 1)
    y0 = round(camera[1] - VIEW[1] / 2 - pos[1] + h / 2, 1)
    return {"position": list(camera), "region": [x0, y0, VIEW[0], VIEW[1]]}


def _insert(tree, chain, leaf):
    """Hangs `leaf` under wrappers named and placed like its ancestors, sharing wrappers
    with the items before it."""
    level = tree
    for a in chain:
        for w in level:
            if w["name"] == a["name"] and w.get("wraps"):
                break
        else:
            w = {"name": a["name"], "kind": "Node", **_frame(a), "wraps": True, "children": []}
            level.append(w)
        level = w["children"]
    level.append(leaf)


def _unwrap(items):
    for w in items:
        w.pop("wraps", None)
        if "children" in w:
            _unwrap(w["children"])
    return items


def _clip(e, origin, scale, turned):
    """Cuts each picture that reaches past the view to the part the view shows, as the
    screen's edge cuts it (pictures that stand turned are left whole). `origin` and `scale`
    take a point of `e`'s parent's frame to the view."""
    pos = e.get("position", [0, 0])
    own = e.get("scale", [1, 1])
    turned = turned or bool(e.get("rotation", 0))
    at = [origin[0] + scale[0] * pos[0], origin[1] + scale[1] * pos[1]]
    sc = [scale[0] * own[0], scale[1] * own[1]]
    if (e.get("kind") == "Picture" and "region" not in e and not turned and e.get("centered", True)
            and "offset" not in e and not e.get("flip_h") and e.get("picture")):
        w, h = picture_size(e["picture"])
        cut = []
        for size, o, k, view in ((w, at[0], sc[0], VIEW[0]), (h, at[1], sc[1], VIEW[1])):
            a, b = sorted((size / 2 + (0 - o) / k, size / 2 + (view - o) / k)) if k else (0, size)
            cut.append((max(0.0, a), min(float(size), b)))
        (u0, u1), (v0, v1) = cut
        if u1 > u0 and v1 > v0 and (u0 > 0 or v0 > 0 or u1 < w or v1 < h):
            u0, u1, v0, v1 = (round(x, 1) for x in (u0, u1, v0, v1))
            e["region"] = [u0, v0, round(u1 - u0, 1), round(v1 - v0, 1)]
            e["position"] = [round(pos[0] + own[0] * ((u0 + u1) / 2 - w / 2), 1),
                             round(pos[1] + own[1] * ((v0 + v1) / 2 - h / 2), 1)]
    for c in e.get("children", []):
        _clip(c, at, sc, turned)


def still(name, root, camera, items, **kw):
    """The still `name`: the screen `root` (its data's root element) seen by a camera at
    `camera` (zoom 1), as a 1920 x 1080 view whose top-left corner is the node's origin."""
    world, screen = [], []
    for path, looks in items:
        chain, e = [], root
        for part in path.split("/"):
            e = _child(e, part)
            chain.append(e)
        chain.pop()
        looks = dict(looks)
        if looks.pop("stage", False):
            looks[""] = {**_cut_stage(e, camera), **looks.get("", {})}
        leaf = _frozen(e, looks)
        in_layer = any(a.get("kind") == "Layer" for a in chain)
        chain = [a for a in chain if a.get("kind") != "Layer"]
        _insert(screen if in_layer else world, chain, leaf)
    view = [VIEW[0] / 2 - camera[0], VIEW[1] / 2 - camera[1]]
    for e in world:
        _clip(e, view, [1, 1], False)
    for e in screen:
        _clip(e, [0, 0], [1, 1], False)
    return {"name": name, "kind": "Node", **kw, "children": [
        {"name": "View", "kind": "Node", "position": view, "children": _unwrap(world)}] + _unwrap(screen)}


def seen(world_point, camera):
    """Where a point of the screen's world stands in its 1920 x 1080 view."""
    return [world_point[0] - camera[0] + VIEW[0] / 2, world_point[1] - camera[1] + VIEW[1] / 2]
