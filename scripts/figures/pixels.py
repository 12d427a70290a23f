"""A tiny pixel canvas and PNG writer for the figures' part pictures (standard library only).

Parts are drawn at 32 pixels per grid cell, in the game's one style: flat fills, a lighter patch on top,
a darker one underneath and a dark one-pixel outline, like the sprites in content/Sprites.
"""

import math
import struct
import zlib

OUTLINE = (43, 31, 28, 255)


def rgb(hex_text, alpha=255):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), alpha)


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Canvas:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        self.px = [[(0, 0, 0, 0)] * width for _ in range(height)]

    # Every shape takes a colour and an optional mask: "all" paints everywhere, "inside" only over
    # pixels already painted (for highlights and shading that must stay within a part).
    def put(self, x, y, color, mask="all"):
        if 0 <= x < self.w and 0 <= y < self.h:
            if mask == "inside" and self.px[y][x][3] == 0:
                return
            self.px[y][x] = color

    def fill(self, test, color, mask="all"):
        for y in range(self.h):
            for x in range(self.w):
                if test(x + 0.5, y + 0.5):
                    self.put(x, y, color, mask)

    def ellipse(self, cx, cy, rx, ry, color, mask="all"):
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, color, mask)

    def rect(self, x0, y0, x1, y1, color, mask="all"):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, color, mask)

    def round_rect(self, x0, y0, x1, y1, r, color, mask="all"):
        def test(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r

        self.fill(test, color, mask)

    def polygon(self, points, color, mask="all"):
        def test(x, y):
            inside = False
            n = len(points)
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
            return inside

        self.fill(test, color, mask)

    def line(self, x0, y0, x1, y1, width, color, mask="all"):
        def test(x, y):
            dx, dy = x1 - x0, y1 - y0
            length2 = dx * dx + dy * dy or 1e-9
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= (width / 2) ** 2

        self.fill(test, color, mask)

    def star(self, cx, cy, r_out, r_in, color, points=5, turn=-90, mask="all"):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(turn + i * 180 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, color, mask)

    def outline(self, color=OUTLINE):
        """Rings every painted area with a one-pixel border (four-neighbour), outside the shape."""
        edge = []
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x][3] != 0:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < self.w and 0 <= ny < self.h and self.px[ny][nx][3] != 0 and self.px[ny][nx] != color:
                        edge.append((x, y))
                        break
        for x, y in edge:
            self.px[y][x] = color

    def png(self):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for p in row:
                raw.extend(p)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
                + chunk(b"IEND", b""))


def body_shading(c, light, dark, cx, cy, rx, ry):
    """A light patch at the top left and a dark band underneath, both kept inside what is painted."""
    c.ellipse(cx, cy + ry * 0.55, rx * 1.1, ry * 0.6, dark, mask="inside")
    c.ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.45, ry * 0.3, light, mask="inside")
