"""The cat rig shared by the player's cat and the house cats: a side view facing right."""

from pixels import Canvas, body_shading, mix, rgb
from rig import Figure

PINK = rgb("#f29aa6")
EYE = rgb("#2b1d1c")
WHITE = rgb("#fffaf0")


class Coat:
    def __init__(self, base, light, dark, belly, pattern=None, mark=None):
        self.base, self.light, self.dark, self.belly = rgb(base), rgb(light), rgb(dark), rgb(belly)
        self.pattern = pattern  # None, "stripes", "patches" or "tuxedo"
        self.mark = rgb(mark) if mark else self.dark


def draw_body(coat):
    c = Canvas(24, 17)
    c.ellipse(12, 8.5, 10.5, 6.8, coat.base)
    body_shading(c, coat.light, coat.dark, 12, 8.5, 10.5, 6.8)
    c.ellipse(13, 12.5, 6, 3, coat.belly, mask="inside")
    if coat.pattern == "stripes":
        for x in (6, 10, 14):
            c.line(x, 2, x - 1, 7, 2, coat.mark, mask="inside")
    elif coat.pattern == "patches":
        c.ellipse(8, 6, 4, 3, coat.mark, mask="inside")
        c.ellipse(17, 5, 3, 2.5, rgb("#3a2a24"), mask="inside")
    elif coat.pattern == "tuxedo":
        c.ellipse(12, 5, 11, 5, coat.mark, mask="inside")
    c.outline()
    return c, (12, 8.5)


def draw_head(coat):
    c = Canvas(20, 18)
    # Ears first, so that the head's round covers their roots.
    c.polygon([(3.5, 8), (5, 0.5), (9.5, 5)], coat.base)
    c.polygon([(10.5, 5), (14.5, 0.5), (16.5, 8)], coat.base)
    c.polygon([(5, 6), (5.6, 2.5), (8, 5)], PINK)
    c.polygon([(12, 5), (14.2, 2.5), (15, 6)], PINK)
    c.ellipse(10, 10.5, 8, 6.5, coat.base)
    c.ellipse(10, 14.5, 8, 2.5, coat.dark, mask="inside")
    c.ellipse(7, 7.5, 3.5, 2, coat.light, mask="inside")
    if coat.pattern == "stripes":
        for x in (8, 10.5, 13):
            c.line(x, 4.5, x, 7, 1.5, coat.mark, mask="inside")
    elif coat.pattern == "patches":
        c.ellipse(5.5, 8, 3, 3, coat.mark, mask="inside")
    elif coat.pattern == "tuxedo":
        c.ellipse(10, 7, 9, 4.5, coat.mark, mask="inside")
    c.ellipse(14, 13, 4, 2.5, coat.belly, mask="inside")  # muzzle
    c.rect(17, 11, 18, 12, PINK, mask="inside")  # nose at the front
    c.outline()
    return c, (6, 15)


def draw_eyes(kind):
    """Eyes drawn over the head's picture with the same size and pivot."""
    c = Canvas(20, 18)
    for ex in (9, 14):
        if kind == "open":
            c.rect(ex - 1, 9, ex, 11, EYE)
            c.put(ex - 1, 9, WHITE)
        elif kind == "closed":
            c.rect(ex - 1.5, 10, ex + 0.5, 10.9, EYE)
        elif kind == "happy":
            c.put(ex - 2, 11, EYE)
            c.put(ex - 1, 10, EYE)
            c.put(ex, 10, EYE)
            c.put(ex + 1, 11, EYE)
        elif kind == "dizzy":
            for d in (-1, 0, 1):
                c.put(ex + d - 1, 10 + d, EYE)
                c.put(ex - d - 1, 10 + d, EYE)
    return c, (6, 15)


def draw_leg(coat, far):
    c = Canvas(6, 10)
    base = mix(coat.base, coat.dark, 0.6) if far else coat.base
    c.round_rect(1, 0, 5, 9, 2, base)
    c.rect(1, 6.5, 5, 9, coat.belly if not far else mix(coat.belly, coat.dark, 0.4), mask="inside")
    c.outline()
    return c, (3, 1.5)


def draw_tail(coat):
    c = Canvas(16, 15)
    pts = [(14, 12), (10, 11), (6, 8.5), (4, 5), (4.5, 2)]
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        c.line(ax, ay, bx, by, 4, coat.base)
    c.ellipse(4.5, 2.5, 2, 2, coat.light if coat.pattern != "stripes" else coat.mark, mask="inside")
    if coat.pattern == "stripes":
        c.line(7, 6.5, 9, 8.5, 1.5, coat.mark, mask="inside")
        c.line(10, 9.5, 11, 12, 1.5, coat.mark, mask="inside")
    c.outline()
    return c, (13.5, 12)


def draw_shadow():
    c = Canvas(24, 6)
    c.ellipse(12, 3, 11, 2.5, (20, 30, 20, 70))
    return c, (12, 3)


def draw_nothing():
    return Canvas(1, 1), (0.5, 0.5)


# Draw order, back to front.
SLOTS = ["shadow", "tail", "leg_bf", "leg_ff", "body", "gear", "leg_bn", "leg_fn", "head", "eyes", "hat"]


def build_cat(name, folder, coat, default_mix=0.1):
    """The common rig (nine bones); callers add skins and animations."""
    f = Figure(name, folder, default_mix)
    # Nose to tail the cat is wider than a cell; drawn at 0.8 it stays inside its own cell.
    f.bone("root", y=-12, scale=(0.8, 0.8))
    # Hops and squashes move "hop", which sits at the feet, so that the shadow stays on the ground.
    f.bone("hop", "root")
    f.bone("body", "hop", y=8)
    f.bone("head", "body", x=7, y=4)
    f.bone("tail", "body", x=-8, y=1)
    f.bone("leg_fn", "body", x=6, y=-3)
    f.bone("leg_ff", "body", x=8, y=-3)
    f.bone("leg_bn", "body", x=-5, y=-3)
    f.bone("leg_bf", "body", x=-3, y=-3)
    pictures = {
        "shadow": draw_shadow(),
        "body": draw_body(coat),
        "head": draw_head(coat),
        "tail": draw_tail(coat),
        "leg": draw_leg(coat, far=False),
        "leg_far": draw_leg(coat, far=True),
        "nothing": draw_nothing(),
    }
    for kind in ("open", "closed", "happy", "dizzy"):
        pictures["eyes_" + kind] = draw_eyes(kind)
    for pic, (canvas, pivot) in pictures.items():
        f.picture(pic, canvas, pivot)
    f.slot("shadow", "root", "shadow")
    f.slot("tail", "tail", "tail")
    f.slot("leg_bf", "leg_bf", "leg_far")
    f.slot("leg_ff", "leg_ff", "leg_far")
    f.slot("body", "body", "body")
    f.slot("gear", "body", "gear")
    f.slot("leg_bn", "leg_bn", "leg")
    f.slot("leg_fn", "leg_fn", "leg")
    f.slot("head", "head", "head")
    f.slot("eyes", "head", "eyes_open")
    f.slot("hat", "head", "hat")
    f.attach("shadow", "shadow", y=0)
    f.attach("tail", "tail")
    for leg in ("leg_bf", "leg_ff"):
        f.attach(leg, "leg_far")
    for leg in ("leg_bn", "leg_fn"):
        f.attach(leg, "leg")
    f.attach("body", "body")
    f.attach("head", "head")
    for kind in ("open", "closed", "happy", "dizzy"):
        f.attach("eyes", "eyes_" + kind)
    # The plain cat wears nothing; skins put their own pictures under these names.
    f.attach("gear", "gear", "nothing")
    f.attach("hat", "hat", "nothing")
    return f


def blink(anim, at, length=0.1, open_name="eyes_open"):
    anim.show("eyes", (0, open_name), (at, "eyes_closed"), (at + length, open_name))


def breathe(anim, period, sway=10, tail=True):
    h = period / 2
    anim.scale("body", (0, 1, 1), (h, 1.03, 1.05), (period, 1, 1))
    anim.rotate("head", (0, 0), (h, -3), (period, 0))
    if tail:
        anim.rotate("tail", (0, 0), (h, sway), (period, 0))
