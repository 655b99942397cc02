#!/usr/bin/env python3
"""Writes the effect prefabs the hero screens share: the PV-47 muzzle flash, a plain hit
spark, the left and right echoes and the PV-47 and RV-73 casings."""
from screenlib import P, casing, echo, main, pic, spark_prefab

# The muzzle flash points up, out of the spark point: its picture points right with the
# muzzle 120 pixels left of its middle, so it is turned and shifted to start there. A puff
# of smoke rises and widens as the flash dies.
spark_pv47 = spark_prefab("PV-47_Spark",
    "The PV-47's muzzle flash: two frames of fire, a glow, a few sparks and a puff of smoke "
    "rising; it removes itself.",
    {"amount": 12, "lifetime": 0.22, "speed": 900, "spread": 18, "direction": -90.0, "gravity": [0, 0],
     "particle_scale": 1.0, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "ffd070"},
    "Texture/Ani/Light.png", "ffb040", 0.3,
    ([[0, [0.6, 1.0]], [0.04, [1.0, 1.9]], [0.14, [0.3, 0.6]]], [[0, 1.0], [0.14, 0.0]]),
    [pic("Star", "Texture/Ani/Flash.png", opacity=0.0, scale=[0, 0], color="fff0c0", blend="add"),
     pic("Muzzle", "Texture/Ani/Muzzle.png", rotation=-90.0, offset=[120, 0], opacity=0.0, scale=[0, 0], blend="add"),
     pic("Smoke", "Texture/Ani/Smoke.png", opacity=0.0, scale=[0, 0])],
    [P("Star", "scale", [[0, [0.35, 0.35]], [0.1, [0.1, 0.1]]]), P("Star", "opacity", [[0, 1.0], [0.1, 0.0]]),
     P("Muzzle", "scale", [[0, [0.55, 0.65]], [0.035, [0.7, 0.8]], [0.07, [0.45, 0.4]]]),
     P("Muzzle", "opacity", [[0, 1.0], [0.035, 1.0], [0.07, 0.0]]),
     P("Smoke", "position", [[0, [0, -40]], [0.3, [-14, -150]]]),
     P("Smoke", "scale", [[0, [0.3, 0.3]], [0.3, [1.1, 1.1]]]),
     P("Smoke", "opacity", [[0, 0.0], [0.04, 0.75], [0.3, 0.0]])])

spark_generic = spark_prefab("Spark",
    "A hit spark: a bright star and a spray of sparks; it removes itself.",
    {"amount": 24, "lifetime": 0.45, "speed": 750, "spread": 180, "direction": 0.0, "gravity": [0, 700],
     "particle_scale": 1.2, "picture": "Texture/Ui/Spark.png", "blend": "add", "color": "fff0b0"},
    "Texture/Ani/Flash.png", "fff4d0", 0.6,
    ([[0, [0.2, 0.2]], [0.08, [0.9, 0.9]], [0.35, [1.1, 1.1]]], [[0, 1.0], [0.35, 0.0]]))

# Flights in the holder's frame: x and y speeds, gravity, spin (degrees), length.
pelor_pv47 = casing("Pelor_PV-47", 0.8, [
    (-520, -1150, 3000, 620, 0.8), (-700, -950, 3000, -540, 0.75),
    (-380, -1300, 3000, 760, 0.85), (-620, -1250, 3200, -700, 0.8)], 0.95,
    "A PV-47 casing: out of the ejection port to the left and up, spinning, then falling away.")
pelor_rv73 = casing("Pelor_RV-73", 1.0, [
    (560, -1000, 3200, 560, 0.7), (760, -820, 3200, -480, 0.65),
    (420, -1150, 3200, 700, 0.75), (680, -1100, 3400, -640, 0.7)], 0.85,
    "An RV-73 casing: thrown up and to the right of the holder, spinning, then falling away. "
    "Mirror the holder (scale x -1) to throw them the other way.")


def screens():
    return {
        "PV-47_Spark": spark_pv47, "Spark": spark_generic,
        "Echo_Kanan": echo("Echo_Kanan", 0.0,
                           "The right echo: a short streak of light to the right; it removes itself."),
        "Echo_Kiri": echo("Echo_Kiri", 180.0,
                          "The left echo: a short streak of light to the left; it removes itself."),
        "Pelor_PV-47": pelor_pv47, "Pelor_RV-73": pelor_rv73,
    }


if __name__ == "__main__":
    main(screens)
