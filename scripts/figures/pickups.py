"""The things a level may hold besides its board: the collectible crystal that carries a furniture piece,
and the small fire the cat puts out."""

from pixels import Canvas, rgb
from rig import Figure


def zeolite():
    f = Figure("Zeolite", "Figures/Zeolite")
    f.bone("root", y=-12)
    f.bone("float", "root", y=14)
    f.bone("gem", "float")
    f.bone("spark", "float", x=6, y=8)

    c = Canvas(20, 24)
    c.polygon([(10, 0.5), (18.5, 8), (10, 23.5), (1.5, 8)], rgb("#5fd0c4"))
    c.polygon([(10, 0.5), (18.5, 8), (10, 9)], rgb("#a6f2e8"), mask="inside")
    c.polygon([(1.5, 8), (10, 9), (10, 23.5)], rgb("#3aa89c"), mask="inside")
    c.line(6, 5, 8, 3, 1.2, rgb("#ffffff"), mask="inside")
    c.outline()
    f.picture("gem", c, (10, 12))
    c = Canvas(9, 9)
    c.star(4.5, 4.5, 4.2, 1.4, rgb("#fff6b0"), points=4, turn=0)
    f.picture("spark", c, (4.5, 4.5))
    c = Canvas(20, 6)
    c.ellipse(10, 3, 7, 2, (20, 30, 20, 70))
    f.picture("shadow", c, (10, 3))
    for slot, bone in (("shadow", "root"), ("gem", "gem"), ("spark", "spark")):
        f.slot(slot, bone, slot)
        f.attach(slot, slot)

    a = f.animation("idle")
    a.move("float", (0, 0, 0), (0.8, 0, 3), (1.6, 0, 0))
    a.scale("spark", (0, 0.4, 0.4), (0.4, 1.1, 1.1), (0.8, 0.4, 0.4), (1.6, 0.4, 0.4))
    a.rotate("spark", (0, 0), (0.8, 45), (1.6, 90))
    a = f.animation("earn")  # a jump and a burst of light, then it is gone
    a.move("float", (0, 0, 0), (0.25, 0, 14, "out"), (0.5, 0, 18))
    a.scale("gem", (0, 1, 1), (0.25, 1.3, 1.3), (0.5, 0.1, 0.1, "in"))
    a.scale("spark", (0, 1, 1), (0.25, 2.4, 2.4), (0.5, 0, 0))
    a.fade("gem", (0, 1), (0.35, 1), (0.5, 0))
    a.fade("shadow", (0, 1), (0.3, 0))
    a = f.animation("after_earn")  # nothing left on the board
    a.show("gem", (0, "")).show("spark", (0, "")).show("shadow", (0, ""))
    return f


def fire():
    f = Figure("Fire", "Figures/Fire")
    f.bone("root", y=-12)
    f.bone("flame", "root", y=2)
    f.bone("inner", "flame", y=1)

    c = Canvas(22, 26)
    c.polygon([(11, 0.5), (15, 7), (20, 12), (19, 20), (14, 25), (8, 25), (3, 20), (2, 12), (7, 8)], rgb("#f07a30"))
    c.outline()
    f.picture("flame", c, (11, 24))
    c = Canvas(12, 16)
    c.polygon([(6, 0.5), (10.5, 8), (9.5, 14), (6, 15.5), (2.5, 14), (1.5, 8)], rgb("#ffd54a"))
    f.picture("inner", c, (6, 15))
    c = Canvas(22, 8)
    c.rect(2, 2, 20, 6, rgb("#6b4a2e"))
    c.line(3, 2, 19, 6, 1.5, rgb("#4a321e"))
    c.outline()
    f.picture("logs", c, (11, 4))
    f.slot("logs", "root", "logs")
    f.slot("flame", "flame", "flame")
    f.slot("inner", "inner", "inner")
    for slot in ("logs", "flame", "inner"):
        f.attach(slot, slot)

    a = f.animation("fire_on")
    a.scale("flame", (0, 1, 1), (0.15, 0.92, 1.08), (0.3, 1.05, 0.95), (0.45, 0.95, 1.06), (0.6, 1, 1))
    a.scale("inner", (0, 1, 1), (0.2, 1.1, 0.9), (0.4, 0.9, 1.12), (0.6, 1, 1))
    a.rotate("flame", (0, 0), (0.3, 3), (0.6, 0))
    a = f.animation("fire_off")  # the flames sink into the logs
    a.scale("flame", (0, 1, 1), (0.35, 0.2, 0.05, "in"))
    a.scale("inner", (0, 1, 1), (0.25, 0.1, 0.05, "in"))
    a.fade("flame", (0, 1), (0.35, 0))
    a.fade("inner", (0, 1), (0.25, 0))
    a.show("flame", (0.35, "")).show("inner", (0.35, ""))
    return f


def build_all():
    return [zeolite(), fire()]
