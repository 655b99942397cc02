"""What the suit's two weapon modules (kordan_left.py, kordan_right.py) share: placing the
asset generator's weapon part pictures so that they rebuild their weapon, hint marks and the
shadows under the weapons. Not a generator itself."""
from screenlib import P, add, anim, pic, player, rot

HINT_TAP = "Texture/Ui/Hint_Tap.png"
HINT_CHEVRON = "Texture/Ui/Hint_Chevron.png"
SHADOW = "Texture/Kordan/Weapon_Shadow.png"
LIGHT = "Texture/Ani/Light.png"
FLASH = "Texture/Ani/Flash.png"
SPARK = "Texture/Ui/Spark.png"


class Grid:
    """A weapon picture (the generator draws weapons on a 100 x 40 grid, business end to the
    right) placed at `at` in its holder's frame, turned by `rotation` and scaled by `scale`.
    `flip` is true when the picture is drawn mirrored (a `flip=1` recipe or `flip_h`), so that
    grid point u lies where 100 - u would. `point(u, v)` is where a grid point lands in the
    holder's frame; part pictures of the same size placed with `picture` line up into the
    whole weapon, also inside a moving part's own element."""

    def __init__(self, at, scale, w=800, h=300, rotation=0.0, flip=False):
        self.at, self.scale, self.w, self.h = at, scale, w, h
        self.rotation, self.flip = rotation, flip
        self.unit = min(0.0096 * w, 0.024 * h) * scale

    def point(self, u, v):
        du = (50 - u) if self.flip else (u - 50)
        return add(self.at, rot([du * self.unit, v * self.unit], self.rotation))

    def picture(self, name, path, origin=(0, 0), flip_h=False, **kw):
        """The picture as a child of an element standing at `origin` (holder frame, turned 0)."""
        d = pic(name, path, position=add(self.at, [-origin[0], -origin[1]]),
                scale=[self.scale, self.scale], **kw)
        if self.rotation:
            d["rotation"] = self.rotation
        if flip_h:
            d["flip_h"] = True
        return d


def hint(name, position, when, done=None, chevron=False, rotation=0.0, scale=1.0, once=True, idle=True):
    """A hint mark (the kit's Hint: a picture, so it takes no touch) shown while the suit's
    fields in `when` hold, and gone for good once `done` holds (or, without `done`, once it
    has been shown and is no longer wanted). A chevron points right; turn it with `rotation`."""
    fields = {"when": when}
    if done:
        fields["done"] = done
    if not once:
        fields["once"] = False
    if not idle:
        fields["idle"] = False
    d = pic(name, HINT_CHEVRON if chevron else HINT_TAP, position=position, scale=[scale, scale],
            script="Hint", fields=fields)
    if rotation:
        d["rotation"] = rotation
    return d


def shadow(position, width):
    """A soft floor shadow under a weapon on the bench."""
    return pic("Shadow", SHADOW, position=position, scale=[width / 512.0, 0.5], opacity=0.7)


def gone_on_use(mark, holder):
    """A hint mark in a holder that takes it away as soon as an effect lands under `holder` (a
    path from the holder: the weapon's spark point), so a trigger's or a blade's mark goes with
    the first shot or strike rather than pulsing through every one; the weapon's rest poses
    bring it back. The holder is named after the mark, with "_Mark"."""
    return {"name": mark["name"] + "_Mark", "script": "Effect_Cue", "fields": {"holder": holder, "animation": "Used"},
            "children": [mark, player("AnimationPlayer", [anim("Used", 0.05, [P(".", "opacity", [[0, 0.0]])],
                                                               "the action is done: the mark goes")])]}
