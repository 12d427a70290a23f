"""The pets, the hint figure and the seven house cats."""

from cat import Coat, blink, breathe, build_cat
from pixels import Canvas, body_shading, rgb
from rig import Figure

EYE = rgb("#2b1d1c")


def pet(name, base, light, dark, draw_extra):
    f = Figure(name, f"Figures/{name}")
    f.bone("root", y=-12)
    f.bone("hop", "root")
    f.bone("body", "hop", y=7)
    f.bone("foot_b", "body", x=-3, y=-6)
    f.bone("foot_f", "body", x=3, y=-6)
    c = Canvas(20, 17)
    c.ellipse(10, 9, 8.5, 7.2, rgb(base))
    body_shading(c, rgb(light), rgb(dark), 10, 9, 8.5, 7.2)
    draw_extra(c)
    c.outline()
    f.picture("body", c, (10, 9))
    c = Canvas(6, 5)
    c.round_rect(1, 1, 5, 4, 1.5, rgb("#f0a040") if name == "Chick" else rgb(dark))
    c.outline()
    f.picture("foot", c, (3, 1))
    c = Canvas(24, 6)
    c.ellipse(12, 3, 8, 2, (20, 30, 20, 70))
    f.picture("shadow", c, (12, 3))
    f.slot("shadow", "root", "shadow")
    f.slot("foot_b", "foot_b", "foot")
    f.slot("body", "body", "body")
    f.slot("foot_f", "foot_f", "foot")
    for s in ("shadow", "foot_b", "body", "foot_f"):
        f.attach(s, "foot" if s.startswith("foot") else s)

    f.animation("idle").scale("body", (0, 1, 1), (0.5, 1.04, 0.96), (1.0, 1, 1))
    a = f.animation("move")
    a.move("hop", (0, 0, 0), (0.12, 0, 5, "out"), (0.24, 0, 0, "in"))
    a.scale("hop", (0, 1, 1), (0.12, 0.92, 1.1), (0.22, 1.12, 0.88), (0.3, 1, 1))
    a.rotate("foot_f", (0, 0), (0.12, 30), (0.24, 0))
    a.rotate("foot_b", (0, 0), (0.12, -30), (0.24, 0))
    a = f.animation("failure_return")  # a startled hop and a shiver
    a.move("hop", (0, 0, 0), (0.15, 0, 8, "out"), (0.3, 0, 0, "in"))
    a.rotate("body", (0.3, 0), (0.36, 8), (0.42, -8), (0.48, 6), (0.54, -4), (0.6, 0))
    a = f.animation("success_return")  # two happy hops
    a.move("hop", (0, 0, 0), (0.15, 0, 7, "out"), (0.3, 0, 0, "in"), (0.45, 0, 7, "out"), (0.6, 0, 0, "in"))
    a.scale("hop", (0, 1, 1), (0.3, 1.15, 0.85), (0.38, 1, 1), (0.6, 1.15, 0.85), (0.7, 1, 1))
    return f


def chick_details(c):
    c.ellipse(7, 10, 3.5, 2.5, rgb("#f5d04a"), mask="inside")  # wing
    c.rect(13, 5, 14, 6.5, EYE, mask="inside")
    c.polygon([(17, 7), (20, 8.2), (17, 9.4)], rgb("#f0a040"))
    c.line(9, 1.8, 10.5, 0.5, 1.2, rgb("#f7e27a"))


def hamster_details(c):
    c.ellipse(5, 2.8, 2.3, 2.3, rgb("#c98e5a"))
    c.ellipse(14.5, 2.8, 2.3, 2.3, rgb("#c98e5a"))
    c.ellipse(12, 12, 5.5, 3.5, rgb("#fff1dc"), mask="inside")
    c.rect(13, 6, 14, 7.5, EYE, mask="inside")
    c.rect(17, 9, 18, 10, rgb("#f29aa6"), mask="inside")


def hint_figure():
    f = Figure("HintFigure", "Figures/HintFigure")
    f.bone("root", y=-12)
    f.bone("float", "root", y=12)
    f.bone("boing", "float")
    f.bone("head", "boing")
    f.bone("antenna", "head", x=-2, y=7)
    f.bone("sign", "root", y=38)

    c = Canvas(22, 20)
    c.polygon([(2.5, 7), (4, 0.5), (9, 4)], rgb("#b7c3f2"))
    c.polygon([(13, 4), (18, 0.5), (19.5, 7)], rgb("#b7c3f2"))
    c.ellipse(11, 11, 10, 8, rgb("#b7c3f2"))
    body_shading(c, rgb("#dfe6ff"), rgb("#8f9cd6"), 11, 11, 10, 8)
    c.round_rect(4, 7, 18, 15, 3, rgb("#2d3352"), mask="inside")
    c.outline()
    f.picture("head", c, (11, 11))
    for kind in ("idle", "happy", "think"):
        c = Canvas(22, 20)
        glow = rgb("#7ff0d8")
        for ex in (8, 14):
            if kind == "idle":
                c.rect(ex - 1, 9, ex, 12, glow)
            elif kind == "happy":
                c.put(ex - 1, 11, glow)
                c.put(ex, 10, glow)
                c.put(ex + 1, 11, glow)
            else:
                c.rect(ex - 1, 10, ex + 1, 11, glow)
        f.picture("face_" + kind, c, (11, 11))
    c = Canvas(7, 9)
    c.line(3.5, 8, 3.5, 3, 1.2, rgb("#8f9cd6"))
    c.ellipse(3.5, 2.5, 2, 2, rgb("#ffd45c"))
    c.outline()
    f.picture("antenna", c, (3.5, 8.5))
    c = Canvas(24, 6)
    c.ellipse(12, 3, 8, 2, (20, 30, 20, 60))
    f.picture("shadow", c, (12, 3))
    signs = {
        "sign_right": [(3, 7), (11, 7), (11, 3), (17, 9.5), (11, 16), (11, 12), (3, 12)],
        "sign_left": [(17, 7), (9, 7), (9, 3), (3, 9.5), (9, 16), (9, 12), (17, 12)],
        "sign_up": [(7.5, 17), (7.5, 9), (3.5, 9), (10, 2.5), (16.5, 9), (12.5, 9), (12.5, 17)],
        "sign_down": [(7.5, 2.5), (7.5, 10.5), (3.5, 10.5), (10, 17), (16.5, 10.5), (12.5, 10.5), (12.5, 2.5)],
    }
    for pic, pts in signs.items():
        c = Canvas(20, 20)
        c.round_rect(0.5, 0.5, 19.5, 19.5, 4, rgb("#fffaf0"))
        c.polygon(pts, rgb("#3f8ee0"), mask="inside")
        c.outline()
        f.picture(pic, c, (10, 10))

    f.slot("shadow", "root", "shadow")
    f.slot("antenna", "antenna", "antenna")
    f.slot("head", "head", "head")
    f.slot("face", "head", "face_idle")
    f.slot("sign", "sign")
    f.attach("shadow", "shadow")
    f.attach("antenna", "antenna")
    f.attach("head", "head")
    for kind in ("idle", "happy", "think"):
        f.attach("face", "face_" + kind)
    for pic in signs:
        f.attach("sign", pic)

    # Track 0 keys the float, head and face; track 1 the sign; track 2 only the bounce.
    bob = [(0, 0, 0), (0.6, 0, 3), (1.2, 0, 0)]
    f.animation("idle").move("float", *bob).rotate("antenna", (0, 0), (0.6, -12), (1.2, 0))
    a = f.animation("return")
    a.rotate("float", (0, 0, "linear"), (0.2, 180, "linear"), (0.4, 360, "linear"))
    a.move("float", (0, 0, 0), (0.2, 0, 8, "out"), (0.4, 0, 0, "in"))
    a = f.animation("hint_start")
    a.move("float", (0, 0, 0), (0.25, 0, 10, "out"), (0.5, 0, 4))
    a.scale("head", (0, 1, 1), (0.2, 1.2, 0.85), (0.35, 0.95, 1.08), (0.5, 1, 1))
    a.show("face", (0, "face_think"))
    a = f.animation("hint_idle")
    a.move("float", (0, 0, 4), (0.6, 0, 7), (1.2, 0, 4))
    a.show("face", (0, "face_think"))
    a.tint("antenna", (0, "#FFFFFFFF"), (0.3, "#FFF07AFF", "stepped"), (0.6, "#FFFFFFFF", "stepped"), (1.2, "#FFFFFFFF"))
    a = f.animation("hint_end")
    a.move("float", (0, 0, 4), (0.4, 0, 0))
    a.rotate("head", (0, 0), (0.2, -12), (0.4, 0))
    a.show("face", (0, "face_happy"))
    a = f.animation("hint_cancelled")
    a.move("float", (0, 0, 4), (0.4, 0, 0))
    a.rotate("head", (0, 0), (0.1, 10), (0.2, -10), (0.3, 8), (0.4, 0))
    a.show("face", (0, "face_idle"))
    a = f.animation("post_hint_end")
    a.scale("head", (0, 1, 1), (0.12, 1.1, 0.9), (0.3, 1, 1))
    a.show("face", (0, "face_happy"), (0.3, "face_idle"))
    for d in ("left", "right", "up", "down"):
        dx, dy = {"left": (-3, 0), "right": (3, 0), "up": (0, 3), "down": (0, -3)}[d]
        a = f.animation("sign_" + d)
        a.show("sign", (0, "sign_" + d))
        a.scale("sign", (0, 0.3, 0.3), (0.15, 1.15, 1.15, "out"), (0.25, 1, 1))
        a.move("sign", (0, 0, 0), (0.25, 0, 0), (0.5, dx, dy), (0.75, 0, 0))
    f.animation("sign_none").show("sign", (0, ""), (0.1, ""))  # hides the sign; lasts a moment like the others
    f.animation("boing").scale("boing", (0, 1, 1), (0.08, 1.2, 0.82), (0.18, 0.9, 1.12), (0.3, 1, 1))
    return f


HOUSE_COATS = {
    "Nabi": Coat("#3b3640", "#5a5462", "#27232b", "#f4efe6", "tuxedo", "#3b3640"),
    "Daisy": Coat("#f6f1e7", "#ffffff", "#d9d0bf", "#fffaf0", "patches", "#e9b46a"),
    "Alex": Coat("#9aa0a8", "#bfc4cb", "#767c85", "#e6e8ec", "stripes", "#5f656e"),
    "Sandy": Coat("#d9b98a", "#ecd3aa", "#b8966a", "#f7ead2"),
    "Sunny": Coat("#f2c14e", "#f9dc8c", "#d49a2c", "#fff1c9", "stripes", "#d08a22"),
    "Ash": Coat("#5d6270", "#7a8090", "#454a55", "#9aa0ad"),
    "Ember": Coat("#c4643a", "#e08a5c", "#984626", "#f3d1b5", "patches", "#ffffff"),
}


def house_cat(name, coat):
    """A cat of the house; its tail plays on its own track, so no body animation keys the tail."""
    f = build_cat(name, f"Figures/HouseCats/{name}", coat)
    a = f.animation("idle")
    breathe(a, 1.8, tail=False)
    blink(a, 1.4)
    a = f.animation("walk")
    for leg, sign in (("leg_fn", 1), ("leg_bf", 1), ("leg_ff", -1), ("leg_bn", -1)):
        a.rotate(leg, (0, 0), (0.15, 30 * sign), (0.45, -30 * sign), (0.6, 0))
    a.move("hop", (0, 0, 0), (0.15, 0, 1.5), (0.3, 0, 0), (0.45, 0, 1.5), (0.6, 0, 0))
    a = f.animation("sit")
    # Sitting turns the body up about its rear, which the lift keeps on the ground; the front legs reach
    # down to the floor and the hind legs fold under.
    a.rotate("hop", (0, 18), (2.0, 18))
    a.move("hop", (0, 0, 2.8), (2.0, 0, 2.8))
    a.rotate("leg_bn", (0, -70), (2.0, -70))
    a.rotate("leg_bf", (0, -70), (2.0, -70))
    for leg in ("leg_fn", "leg_ff"):
        a.rotate(leg, (0, -18), (2.0, -18))
        a.scale(leg, (0, 1, 1.45), (2.0, 1, 1.45))
    a.rotate("head", (0, -14), (1.0, -10), (2.0, -14))
    blink(a, 1.5)
    a = f.animation("sleep")
    a.scale("hop", (0, 1.08, 0.78), (1.2, 1.12, 0.74), (2.4, 1.08, 0.78))
    a.move("head", (0, 0, -4), (2.4, 0, -4))
    a.rotate("head", (0, -15), (1.2, -18), (2.4, -15))
    for leg in ("leg_fn", "leg_ff", "leg_bn", "leg_bf"):
        a.rotate(leg, (0, 80 if leg.startswith("leg_f") else -80), (2.4, 80 if leg.startswith("leg_f") else -80))
    a.show("eyes", (0, "eyes_closed"))
    a = f.animation("eat")
    a.rotate("head", (0, -25), (0.2, -32), (0.4, -25), (0.6, -32), (0.8, -25))
    a.rotate("hop", (0, -6), (0.8, -6))
    a.show("eyes", (0, "eyes_closed"))
    a = f.animation("play")
    a.rotate("leg_fn", (0, 0), (0.15, 70, "out"), (0.3, 10), (0.45, 80, "out"), (0.6, 0))
    a.move("hop", (0, 0, 0), (0.15, 0, 3), (0.3, 0, 0), (0.45, 0, 3), (0.6, 0, 0))
    a.show("eyes", (0, "eyes_happy"))
    a = f.animation("grabbed")  # dangling from the player's finger
    a.rotate("hop", (0, -8), (0.5, 8), (1.0, -8))
    for leg in ("leg_fn", "leg_ff", "leg_bn", "leg_bf"):
        a.rotate(leg, (0, -10), (0.5, 10), (1.0, -10))
    a.move("hop", (0, 0, 6), (1.0, 0, 6))
    a.show("eyes", (0, "eyes_dizzy"))
    a = f.animation("dropped")
    a.move("hop", (0, 0, 6), (0.12, 0, 0, "in"), (0.4, 0, 0))
    a.scale("hop", (0, 1, 1), (0.12, 1.25, 0.75, "out"), (0.26, 0.95, 1.06), (0.4, 1, 1))
    a.show("eyes", (0, "eyes_closed"), (0.3, "eyes_open"))
    a = f.animation("feedback")  # the reaction on entering or leaving furniture
    a.move("hop", (0, 0, 0), (0.15, 0, 6, "out"), (0.3, 0, 0, "in"))
    a.scale("hop", (0, 1, 1), (0.3, 1.15, 0.85), (0.4, 1, 1))
    a.show("eyes", (0, "eyes_happy"), (0.4, "eyes_open"))
    a = f.animation("happy")
    a.rotate("head", (0, 0), (0.25, 10), (0.5, -4), (0.75, 0))
    a.show("eyes", (0, "eyes_happy"), (0.75, "eyes_open"))
    f.animation("tail_idle").rotate("tail", (0, 0), (1.0, 12), (2.0, 0))
    f.animation("tail_special").rotate("tail", (0, 0), (0.15, -30, "out"), (0.3, 25), (0.45, -15), (0.6, 0))
    return f


def build_all():
    figures = [pet("Chick", "#f7e27a", "#fff3b0", "#e0c24a", chick_details),
               pet("Hamster", "#d9a26a", "#f0c48e", "#b47e48", hamster_details), hint_figure()]
    figures += [house_cat(name, coat) for name, coat in HOUSE_COATS.items()]
    return figures
