"""The board's figures: explosive and breakable blocks, the charge, the goal and the lock."""

import math

from pixels import Canvas, body_shading, mix, rgb
from rig import Figure

DIRECTIONS = ["left", "right", "up", "down"]  # in the order of the game's direction values
SIDE = {"left": (-15, 0), "right": (15, 0), "up": (0, 15), "down": (0, -15)}
BROKEN = "broken"


def draw_crate(face, light, dark, stripe, cracks=False):
    c = Canvas(28, 28)
    c.round_rect(1, 2, 27, 27, 4, face)
    c.rect(1, 20, 27, 27, dark, mask="inside")
    c.rect(3, 3, 25, 5, light, mask="inside")
    if stripe:
        for i in range(-2, 6):
            x = i * 6
            c.polygon([(x, 14), (x + 3, 14), (x + 7, 19), (x + 4, 19)], stripe, mask="inside")
        c.rect(1, 13.5, 27, 14.3, mix(dark, rgb("#000000"), 0.2), mask="inside")
        c.rect(1, 19, 27, 19.8, mix(dark, rgb("#000000"), 0.2), mask="inside")
    if cracks:
        ink = mix(dark, rgb("#000000"), 0.35)
        c.line(7, 4, 11, 10, 1, ink, mask="inside")
        c.line(11, 10, 9, 15, 1, ink, mask="inside")
        c.line(20, 25, 17, 19, 1, ink, mask="inside")
        c.line(17, 19, 21, 15, 1, ink, mask="inside")
        c.line(23, 5, 20, 9, 1, ink, mask="inside")
    c.outline()
    return c, (14, 14.5)


def draw_lamp(color):
    c = Canvas(10, 7)
    c.round_rect(1, 1, 9, 6, 2.5, color)
    c.rect(2, 1.5, 5, 2.5, mix(color, rgb("#ffffff"), 0.6), mask="inside")
    c.outline()
    return c, (5, 6)


def draw_rubble(face, dark):
    c = Canvas(28, 12)
    for cx, cy, rx, ry in ((7, 8, 6, 3.5), (18, 8.5, 7, 3), (13, 5.5, 4, 3), (23, 6, 3, 2.5)):
        c.ellipse(cx, cy, rx, ry, face)
    c.rect(0, 8.5, 28, 12, dark, mask="inside")
    c.outline()
    return c, (14, 8)


def draw_chip(face, light):
    c = Canvas(6, 6)
    c.polygon([(1, 1.5), (3.5, 1), (5, 3.5), (2.5, 5)], face)
    c.put(2, 2, light, mask="inside")
    c.outline()
    return c, (3, 3)


def draw_flash():
    c = Canvas(34, 34)
    c.star(17, 17, 16, 7, rgb("#fff1a8"), points=8, turn=-90)
    c.star(17, 17, 9, 5, rgb("#ffffff"), points=8, turn=-67.5)
    return c, (17, 17)


def draw_spark(seed):
    """A ring of small bolts around the block; two frames alternate."""
    c = Canvas(34, 34)
    bolt = rgb("#8ff3ff")
    core = rgb("#ffffff")
    for i in range(6):
        a = math.radians(i * 60 + seed * 30)
        x0, y0 = 17 + 14 * math.cos(a), 17 + 14 * math.sin(a)
        x1, y1 = 17 + 16 * math.cos(a + 0.25), 17 + 16 * math.sin(a + 0.25)
        x2, y2 = 17 + 13 * math.cos(a + 0.45), 17 + 13 * math.sin(a + 0.45)
        c.line(x0, y0, x1, y1, 1.6, bolt)
        c.line(x1, y1, x2, y2, 1.6, bolt)
        c.put(round(x1), round(y1), core)
    return c, (17, 17)


def draw_cap(color, light):
    """The end piece of a row of blocks: a bracket along one side (drawn upright, turned for up and down)."""
    c = Canvas(6, 24)
    c.round_rect(1, 1, 5, 23, 2, color)
    c.rect(1.5, 2, 2.5, 22, light, mask="inside")
    c.outline()
    return c, (3, 12)


def block(name, face, light, dark, stripe, cracks, cap):
    f = Figure(name, f"Figures/{name}", default_mix=0.1)
    f.bone("root")
    f.bone("box", "root", y=1)
    f.bone("lamp", "box", y=12)
    f.bone("flash", "root")
    for d in DIRECTIONS:
        f.bone("cap_" + d, "root", *SIDE[d], rotation=90 if d in ("up", "down") else 0)
    chips = [(-9, 7, 40), (8, 9, -30), (-7, -6, 120), (9, -5, -90)]
    for i in range(len(chips)):
        f.bone(f"chip_{i}", "root")

    f.picture("box", *draw_crate(rgb(face), rgb(light), rgb(dark), rgb(stripe) if stripe else None, cracks))
    f.picture("rubble", *draw_rubble(rgb(face), rgb(dark)))
    f.picture("lamp_off", *draw_lamp(rgb("#7a3b35")))
    f.picture("lamp_on", *draw_lamp(rgb("#ff5a3c")))
    f.picture("chip", *draw_chip(rgb(face), rgb(light)))
    f.picture("flash", *draw_flash())
    f.picture("spark_a", *draw_spark(0))
    f.picture("spark_b", *draw_spark(1))
    f.picture("cap", *draw_cap(rgb(cap), mix(rgb(cap), rgb("#ffffff"), 0.5)))

    f.slot("box", "box", "box")
    f.slot("lamp", "lamp", "lamp_off")
    for d in DIRECTIONS:
        f.slot("cap_" + d, "cap_" + d)
    f.slot("electric", "root")
    f.slot("flash", "flash")
    for i in range(len(chips)):  # the chips fly out over the flash
        f.slot(f"chip_{i}", f"chip_{i}")
    f.attach("box", "box")
    f.attach("box", "rubble", y=-9)
    f.attach("lamp", "lamp_off")
    f.attach("lamp", "lamp_on")
    for d in DIRECTIONS:
        f.attach("cap_" + d, "cap")
    for i in range(len(chips)):
        f.attach(f"chip_{i}", "chip")
    f.attach("electric", "spark_a")
    f.attach("electric", "spark_b")
    f.attach("flash", "flash")
    f.event(BROKEN)

    f.animation("idle").tint("lamp", (0, "#FFFFFFFF"), (1.0, "#A0A0A0FF", "ease"), (2.0, "#FFFFFFFF"))
    (f.animation("activated").show("lamp", (0, "lamp_on"))
     .tint("lamp", (0, "#FFFFFFFF"), (0.25, "#FFC0A0FF"), (0.5, "#FFFFFFFF"))
     .scale("box", (0, 1, 1), (0.25, 1.04, 1.04), (0.5, 1, 1)))

    a = f.animation("exploded")
    hit = 0.12
    a.scale("box", (0, 1, 1), (0.08, 1.18, 1.18, "out"), (hit, 1, 1))
    a.show("box", (0, "box"), (hit, "rubble"))
    a.show("lamp", (0, "lamp_off"), (hit, ""))
    a.show("flash", (hit, "flash"), (0.5, ""))
    a.scale("flash", (hit, 0.4, 0.4), (0.3, 1.5, 1.5, "out"))
    a.fade("flash", (hit, 1), (0.28, 1), (0.5, 0))
    for i, (x, y, spin) in enumerate(chips):
        a.show(f"chip_{i}", (hit, "chip"), (0.8, ""))
        a.move(f"chip_{i}", (hit, 0, 0), (0.7, x * 2.6, y * 2.6 - 6, "out"))
        a.rotate(f"chip_{i}", (hit, 0, "linear"), (0.7, spin * 3, "linear"))
        a.fade(f"chip_{i}", (hit, 1), (0.5, 1), (0.8, 0))
    a.fire(hit, BROKEN)

    f.animation("fade").fade("box", (0, 1), (0.6, 0, "ease"))  # the rubble of a block lying in a hole

    for d in DIRECTIONS:
        (f.animation("dir_" + d).show("cap_" + d, (0, "cap"))
         .tint("cap_" + d, (0, "#FFFFFFFF"), (0.5, "#C8E8FFFF", "ease"), (1.0, "#FFFFFFFF")))

    (f.animation("electric").show("electric", (0, "spark_a"), (0.1, "spark_b"), (0.2, "spark_a"), (0.3, "spark_b"))
     .fade("electric", (0, 1), (0.15, 0.6), (0.3, 1)))
    return f


def explosive():
    return block("Explosive", "#d9534a", "#f08a74", "#a23a35", "#f5c542", False, "#7fc4e8")


def breakable():
    return block("Breakable", "#b7a58c", "#d8cbb3", "#8a7862", None, True, "#7fc4e8")


def charge():
    f = Figure("Charge", "Figures/Charge")
    f.bone("root")
    f.bone("core", "root", y=-1)
    for d in DIRECTIONS:
        x, y = SIDE[d]
        angle = {"left": 180, "right": 0, "up": 90, "down": -90}[d]
        f.bone("link_" + d, "root", x * 0.75, y * 0.75, rotation=angle)

    c = Canvas(22, 28)
    c.round_rect(6, 0.5, 16, 4, 1.5, rgb("#c9ccd6"))
    c.round_rect(1, 3, 21, 27, 5, rgb("#4fb477"))
    body_shading(c, rgb("#7fd79f"), rgb("#35885a"), 11, 15, 10, 12)
    c.polygon([(12.5, 7), (7, 16), (11, 16), (9.5, 23), (15, 13.5), (11, 13.5)], rgb("#ffe46b"), mask="inside")
    c.outline()
    f.picture("core", c, (11, 15))
    for frame, wiggle in (("link_a", 1), ("link_b", -1)):
        c = Canvas(14, 8)
        pts = [(0, 4), (3, 4 - 2 * wiggle), (6, 4 + 2 * wiggle), (9, 4 - 2 * wiggle), (13, 4)]
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            c.line(ax, ay, bx, by, 2, rgb("#ffe46b"))
        c.outline(rgb("#c78a1c"))
        f.picture(frame, c, (0.5, 4))

    f.slot("core", "core", "core")
    for d in DIRECTIONS:
        f.slot("link_" + d, "link_" + d)
        f.attach("link_" + d, "link_a")
        f.attach("link_" + d, "link_b")
    f.attach("core", "core")

    (f.animation("idle").scale("core", (0, 1, 1), (0.6, 1.04, 0.97), (1.2, 1, 1))
     .tint("core", (0, "#FFFFFFFF"), (0.6, "#E8FFF0FF", "ease"), (1.2, "#FFFFFFFF")))
    for d in DIRECTIONS:
        (f.animation("dir_" + d).show("link_" + d, (0, "link_a"), (0.12, "link_b"), (0.24, "link_a"), (0.36, "link_b"))
         .scale("link_" + d, (0, 0.9, 1), (0.18, 1.05, 1), (0.36, 0.9, 1)))
    return f


def draw_twinkle():
    c = Canvas(7, 7)
    c.polygon([(3.5, 0), (4.3, 2.7), (7, 3.5), (4.3, 4.3), (3.5, 7), (2.7, 4.3), (0, 3.5), (2.7, 2.7)], rgb("#fff6c2"))
    return c, (3.5, 3.5)


def goal():
    f = Figure("Goal", "Figures/Goal")
    f.bone("root")
    f.bone("star", "root", y=1)
    sparkles = [(-11, 9), (12, 6), (8, -11)]
    for i, (x, y) in enumerate(sparkles):
        f.bone(f"sparkle_{i}", "root", x, y)
    c = Canvas(30, 30)
    c.star(15, 15.5, 14, 6.5, rgb("#f7c948"))
    c.star(15, 15.5, 14, 6.5, rgb("#e0a526"), mask="inside", turn=-90 + 180)  # a darker lower half
    c.star(15, 15.5, 13, 6, rgb("#f7c948"), mask="inside")
    c.ellipse(11, 12, 2.5, 2.5, rgb("#fff0a8"), mask="inside")
    c.outline()
    f.picture("star", c, (15, 15.5))
    f.picture("twinkle", *draw_twinkle())
    f.slot("star", "star", "star")
    f.attach("star", "star")
    for i in range(len(sparkles)):
        f.slot(f"sparkle_{i}", f"sparkle_{i}", "twinkle")
        f.attach(f"sparkle_{i}", "twinkle")

    a = f.animation("idle")
    a.move("star", (0, 0, 0), (0.9, 0, 2), (1.8, 0, 0))
    a.rotate("star", (0, 0), (0.45, 6), (1.35, -6), (1.8, 0))
    for i in range(len(sparkles)):  # each sparkle twinkles once per loop, one after another
        t0 = 0.4 * i
        a.scale(f"sparkle_{i}", (0, 0.2, 0.2), (t0 + 0.05, 0.2, 0.2), (t0 + 0.35, 1.2, 1.2), (t0 + 0.65, 0.2, 0.2),
                (1.8, 0.2, 0.2))

    a = f.animation("disappear")
    a.rotate("star", (0, 0, "linear"), (0.2, 120, "linear"), (0.4, 240, "linear"), (0.6, 360, "linear"))
    a.scale("star", (0, 1, 1), (0.2, 1.35, 1.35, "out"), (0.6, 0, 0, "in"))
    a.move("star", (0, 0, 0), (0.6, 0, 10))
    for i, (x, y) in enumerate(sparkles):
        a.move(f"sparkle_{i}", (0, 0, 0), (0.6, x * 0.8, y * 0.8, "out"))
        a.fade(f"sparkle_{i}", (0, 1), (0.6, 0))
    return f


def lock():
    f = Figure("Lock", "Figures/Lock")
    f.bone("root", y=-12)
    f.bone("body", "root", y=9)
    f.bone("shackle", "body", y=6)
    c = Canvas(24, 19)
    c.round_rect(1, 1, 23, 18, 4, rgb("#f2b84b"))
    body_shading(c, rgb("#ffd98a"), rgb("#c58a2a"), 12, 9.5, 11, 8.5)
    c.ellipse(12, 8, 2.5, 2.5, rgb("#5a3a1c"), mask="inside")
    c.polygon([(11, 9), (13, 9), (13.8, 14), (10.2, 14)], rgb("#5a3a1c"), mask="inside")
    c.outline()
    f.picture("body", c, (12, 9.5))
    c = Canvas(18, 14)
    c.ellipse(9, 8, 8, 7.5, rgb("#c9ccd6"))
    c.ellipse(9, 9, 4.5, 5, (0, 0, 0, 0))
    c.rect(0, 10, 18, 14, (0, 0, 0, 0))
    c.rect(1, 9, 4.5, 14, rgb("#c9ccd6"))
    c.rect(13.5, 9, 17, 14, rgb("#c9ccd6"))
    c.rect(2, 5, 3, 12, rgb("#eef0f5"), mask="inside")
    c.outline()
    f.picture("shackle", c, (9, 12))
    f.slot("shackle", "shackle", "shackle")
    f.slot("body", "body", "body")
    f.attach("shackle", "shackle")
    f.attach("body", "body")

    f.animation("idle").rotate("body", (0, 0), (1.0, 2), (2.0, 0))
    a = f.animation("open")
    a.move("shackle", (0, 0, 0), (0.15, 0, 5, "out"))
    a.rotate("shackle", (0.15, 0), (0.3, 25, "out"))
    a.rotate("body", (0, 0), (0.08, -6), (0.16, 6), (0.24, -3), (0.32, 0))
    a.scale("root", (0.4, 1, 1), (0.8, 1.25, 1.25))
    a.fade("body", (0.4, 1), (0.8, 0))
    a.fade("shackle", (0.4, 1), (0.8, 0))
    return f


def build_all():
    return [explosive(), breakable(), charge(), goal(), lock()]
