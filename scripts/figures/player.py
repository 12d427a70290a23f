"""The player's cat: spawn, idle, a move per axis and turn result, the return, the clear pose, three skins."""

from cat import SLOTS, Coat, blink, breathe, build_cat
from pixels import Canvas, rgb

KICK = "kick_smoke"
SKINS = ["plain", "combat", "lifeguard"]  # indexed by the skin type: Default, Combat, Lifeguard
AXES = {"x": (1, 0), "up": (0, 1), "down": (0, -1)}
RESULTS = ["normal", "interacted", "failed", "pushed"]


def move_name(axis, result):
    return f"move_{axis}" + ("" if result == "normal" else f"_{result}")


def draw_headband():
    c = Canvas(20, 18)
    red, dark = rgb("#d8413a"), rgb("#9c2a28")
    c.line(3.5, 7.5, 17, 8.5, 2.6, red)
    c.line(3.5, 8, 0.8, 11.5, 1.8, dark)
    c.line(3.5, 8, 0.8, 6, 1.8, dark)
    c.outline()
    return c, (6, 15)


def draw_strap():
    c = Canvas(24, 17)
    c.line(8, 1.5, 15, 15.5, 3, rgb("#8a5a34"))
    c.rect(10, 7, 12.5, 9.5, rgb("#f2c14e"))
    c.outline()
    return c, (12, 8.5)


def draw_visor():
    c = Canvas(20, 18)
    c.line(4, 6.5, 15.5, 6.5, 2.4, rgb("#fffaf0"))
    c.polygon([(13.5, 5.2), (19.5, 6.2), (19, 8.4), (13.5, 8.2)], rgb("#d8413a"))
    c.outline()
    return c, (6, 15)


def draw_ring():
    c = Canvas(26, 17)
    c.round_rect(2, 6, 24, 12.5, 3.2, rgb("#e8533f"))
    for x0 in (6.5, 15.5):
        c.rect(x0, 6, x0 + 3.5, 12.5, rgb("#fffaf0"), mask="inside")
    c.rect(2, 6, 24, 7.3, rgb("#f58b74"), mask="inside")
    c.outline()
    return c, (13, 8.5)


def paw_in_front():
    """The draw order with the raised front paw over the face, for the clear pose's wave."""
    return [s for s in SLOTS if s != "leg_fn"] + ["leg_fn"]


def add_skins(f):
    f.skins["plain"] = []
    for pic, (canvas, pivot) in {"headband": draw_headband(), "strap": draw_strap(), "visor": draw_visor(),
                                 "ring": draw_ring()}.items():
        f.picture(pic, canvas, pivot)
    f.attach("hat", "hat", "headband", skin="combat")
    f.attach("gear", "gear", "strap", skin="combat")
    f.attach("hat", "hat", "visor", skin="lifeguard")
    f.attach("gear", "gear", "ring", skin="lifeguard")


def hop_keys(dx, dy, height, t):
    """A one-cell hop: the cat lifts, leans along the move and lands with a squash."""
    return [(0, 0, 0), (t * 0.5, dx, dy + height, "out"), (t, 0, 0, "in")]


def add_move(f, axis, result):
    dx, dy = AXES[axis]
    a = f.animation(move_name(axis, result))
    stretch = 1.15 if axis == "up" else 1.05
    if result == "normal":
        t = 0.3
        a.move("hop", *hop_keys(0, 0, 9 if axis == "up" else 5, t))
        a.scale("hop", (0, 1, 1), (0.05, 1.12, 0.88), (0.15, 0.94, stretch), (0.27, 1.12, 0.88), (t, 1, 1))
        a.rotate("leg_fn", (0, 0), (0.15, 35), (t, 0))
        a.rotate("leg_ff", (0, 0), (0.15, -25), (t, 0))
        a.rotate("leg_bn", (0, 0), (0.15, -30), (t, 0))
        a.rotate("leg_bf", (0, 0), (0.15, 25), (t, 0))
        a.rotate("tail", (0, 0), (0.15, -15), (t, 0))
        if axis == "down":
            a.rotate("head", (0, 0), (0.15, -10), (t, 0))
    elif result == "interacted":
        t = 0.45
        a.rotate("hop", (0, 0), (0.1, -10), (0.28, -10), (t, 0))
        a.rotate("leg_fn", (0, 0), (0.1, -20), (0.14, 80, "out"), (0.3, 60), (t, 0))
        a.rotate("head", (0, 0), (0.14, 8 * (1 + dy)), (t, 0))
        a.move("hop", (0, 0, 0), (0.14, 2 * dx, 2 * dy), (t, 0, 0))
        a.fire(0.14, KICK)
    elif result == "failed":
        t = 0.5
        a.move("hop", (0, 0, 0), (0.1, 4 * dx, 3 * dy, "out"), (0.2, -2 * dx, -dy), (0.32, 0, 0))
        a.rotate("head", (0, 0), (0.12, 9), (0.22, -9), (0.32, 5), (t, 0))
        a.scale("hop", (0, 1, 1), (0.1, 0.9, 1.08), (0.2, 1.06, 0.95), (0.32, 1, 1))
        a.show("eyes", (0, "eyes_open"), (0.1, "eyes_dizzy"), (0.42, "eyes_open"))
    elif result == "pushed":
        t = 0.4
        a.rotate("hop", (0, 0), (0.08, -16), (0.3, -10), (t, 0))
        a.move("hop", (0, 0, 0), (0.08, 3 * dx, 2 * dy), (0.3, 4 * dx, 2 * dy), (t, 0, 0))
        a.rotate("leg_bn", (0, 0), (0.08, -45), (0.3, -30), (t, 0))
        a.rotate("leg_bf", (0, 0), (0.08, -35), (0.3, -25), (t, 0))
        a.rotate("leg_fn", (0, 0), (0.08, 40), (0.3, 40), (t, 0))
        a.rotate("tail", (0, 0), (0.08, -25), (t, 0))
        a.show("eyes", (0, "eyes_closed"), (0.32, "eyes_open"))
        a.fire(0.08, KICK)


def build(content):
    coat = Coat("#f0963c", "#fbbd72", "#cc6e2c", "#ffe2b8")
    f = build_cat("Player", "Figures/Player", coat)
    add_skins(f)
    f.event(KICK)

    a = f.animation("idle")
    breathe(a, 1.6)
    blink(a, 1.25)

    a = f.animation("spawn")
    a.move("hop", (0, 0, 48), (0.3, 0, 0, "in"), (0.6, 0, 0))
    a.scale("hop", (0, 0.7, 1.3), (0.3, 0.9, 1.1), (0.38, 1.25, 0.75, "out"), (0.5, 0.95, 1.05), (0.6, 1, 1))
    a.show("eyes", (0, "eyes_closed"), (0.42, "eyes_open"))

    for axis in AXES:
        for result in RESULTS:
            add_move(f, axis, result)

    a = f.animation("return")  # after a death: the cat spins up and away before the board resets
    a.rotate("hop", (0, 0, "linear"), (0.2, 120, "linear"), (0.4, 240, "linear"), (0.6, 360, "linear"))
    a.move("hop", (0, 0, 0), (0.6, 0, 18, "in"))
    a.scale("hop", (0, 1, 1), (0.1, 1.15, 1.15), (0.6, 0, 0, "in"))
    a.show("eyes", (0, "eyes_dizzy"))
    a.fade("shadow", (0, 1), (0.6, 0))

    a = f.animation("success_pose")  # the clear: a jump, then the paw raised high; it holds its last pose
    # Standing up turns the cat about its hind feet, so the hop also lifts it by what the turn lowers its rear.
    a.move("hop", (0, 0, 0), (0.12, 0, -1), (0.32, 0, 14, "out"), (0.52, 0, 4.5, "in"), (1.0, 0, 4.5))
    a.scale("hop", (0, 1, 1), (0.12, 1.2, 0.8), (0.32, 0.92, 1.1), (0.52, 1.2, 0.82), (0.64, 1, 1))
    # It stands up on its hind legs with both front paws thrown forward and up, head back.
    a.rotate("hop", (0, 0), (0.32, 28, "out"), (1.0, 28))
    a.rotate("leg_fn", (0, 0), (0.3, 115, "out"), (0.65, 100), (1.0, 115))
    a.rotate("leg_ff", (0, 0), (0.3, 95, "out"), (0.65, 110), (1.0, 95))
    a.rotate("leg_bn", (0, 0), (0.32, -28), (1.0, -28))
    a.rotate("leg_bf", (0, 0), (0.32, -28), (1.0, -28))
    a.rotate("head", (0, 0), (0.32, -10), (1.0, -14))
    a.rotate("tail", (0, 0), (0.32, -25), (1.0, -18))
    a.show("eyes", (0, "eyes_open"), (0.12, "eyes_happy"))
    a.order(0.2, paw_in_front())

    a = f.animation("success_return")  # a wave back towards the player, ending in the rest pose
    a.rotate("hop", (0, 28), (0.6, 28), (0.8, 0))
    a.rotate("leg_fn", (0, 115), (0.2, 150), (0.4, 110), (0.6, 150), (0.8, 0))
    a.rotate("leg_ff", (0, 95), (0.6, 95), (0.8, 0))
    a.rotate("leg_bn", (0, -28), (0.6, -28), (0.8, 0))
    a.rotate("leg_bf", (0, -28), (0.6, -28), (0.8, 0))
    a.rotate("head", (0, -14), (0.8, 0))
    a.rotate("tail", (0, -18), (0.4, 10), (0.8, 0))
    a.move("hop", (0, 0, 4.5), (0.6, 0, 4.5), (0.7, 0, 6, "out"), (0.8, 0, 0, "in"))
    a.show("eyes", (0, "eyes_happy"), (0.75, "eyes_open"))
    a.order(0, paw_in_front()).order(0.6, [])

    # An overlay for a collectible picked up: a little hop of joy with happy eyes, over the move.
    a = f.animation("zeolite_earn")
    a.move("hop", (0, 0, 0), (0.15, 0, 5, "out"), (0.3, 0, 0, "in"))
    a.show("eyes", (0, "eyes_happy"), (0.6, "eyes_open"))
    return f
