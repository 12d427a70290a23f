"""Builds one figure: its part pictures (PNG plus a sprite asset with the part's pivot) and its skeleton file.

Lengths are given in pixels of the part pictures (32 to a grid cell) and written in world units; y points up
in the skeleton and down inside a picture.
"""

import json
import os

PPU = 32
EASE = [0.42, 0.0, 0.58, 1.0]  # the soft in-and-out curve most keys use
EASE_OUT = [0.2, 0.6, 0.4, 1.0]
EASE_IN = [0.6, 0.0, 0.8, 0.4]


def units(pixels):
    return round(pixels / PPU, 4)


class Figure:
    def __init__(self, name, folder, default_mix=0.1):
        self.name = name
        self.folder = folder  # content-relative folder of the part pictures, e.g. "Figures/Cat"
        self.default_mix = default_mix
        self.bones = []
        self.slots = []
        self.skins = {"default": []}
        self.events = []
        self.animations = []
        self.pictures = {}  # picture name -> (canvas, pivot in pixels from the top left)

    def bone(self, name, parent=None, x=0, y=0, rotation=0, scale=(1, 1)):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = units(x)
        if y:
            b["y"] = units(y)
        if rotation:
            b["rotation"] = rotation
        if scale != (1, 1):
            b["scaleX"], b["scaleY"] = scale
        self.bones.append(b)

    def picture(self, name, canvas, pivot):
        self.pictures[name] = (canvas, pivot)

    def slot(self, name, bone, attachment="", color=None):
        s = {"name": name, "bone": bone, "attachment": attachment}
        if color:
            s["color"] = color
        self.slots.append(s)

    def attach(self, slot, name, picture=None, skin="default", x=0, y=0, rotation=0):
        """A region attachment: the picture's pivot sits at (x, y) pixels in the slot's bone."""
        a = {"slot": slot, "name": name, "sprite": {"asset": f"{self.folder}/{picture or name}"}}
        if x:
            a["x"] = units(x)
        if y:
            a["y"] = units(y)
        if rotation:
            a["rotation"] = rotation
        self.skins.setdefault(skin, []).append(a)

    def event(self, name):
        self.events.append({"name": name})

    def animation(self, name):
        a = Animation(name)
        self.animations.append(a)
        return a

    def path(self):
        """The skeleton file's asset path."""
        return f"{os.path.dirname(self.folder)}/{self.name}"

    def animation_names(self):
        return [a.name for a in self.animations]

    def write(self, content_root):
        folder = os.path.join(content_root, self.folder)
        os.makedirs(folder, exist_ok=True)
        for name, (canvas, (px, py)) in sorted(self.pictures.items()):
            with open(os.path.join(folder, name + ".png"), "wb") as f:
                f.write(canvas.png())
            pivot = [round(px / canvas.w, 4), round(1 - py / canvas.h, 4)]
            sprite = {"$type": "Sprite", "texture": f"{self.folder}/{name}.png", "pivot": pivot, "pixelsPerUnit": PPU}
            with open(os.path.join(folder, name + ".json"), "w") as f:
                f.write(json.dumps(sprite) + "\n")
        data = {
            "$type": "SkeletonData",
            "defaultMix": self.default_mix,
            "bones": self.bones,
            "slots": self.slots,
            "skins": [{"name": n, "attachments": a} for n, a in self.skins.items()],
            "events": self.events,
            "animations": [a.to_json() for a in self.animations],
        }
        path = os.path.join(content_root, os.path.dirname(self.folder), self.name + ".json")
        with open(path, "w") as f:
            f.write(dump(data) + "\n")
        return path


def curve_fields(key, curve):
    if curve == "stepped":
        key["stepped"] = True
    elif curve == "ease":
        key["bezier"] = EASE
    elif curve == "out":
        key["bezier"] = EASE_OUT
    elif curve == "in":
        key["bezier"] = EASE_IN
    return key


class Animation:
    """Keys are lists of tuples: (time, value..., curve?) with curve "linear", "stepped", "ease", "out" or
    "in" (default "ease"); translations in pixels."""

    def __init__(self, name):
        self.name = name
        self.bone_lines = {}
        self.slot_lines = {}
        self.draw_orders = []
        self.event_keys = []

    def _bone(self, bone):
        return self.bone_lines.setdefault(bone, {"bone": bone})

    def _slot(self, slot):
        return self.slot_lines.setdefault(slot, {"slot": slot})

    def rotate(self, bone, *keys):
        self._bone(bone)["rotate"] = [curve_fields({"time": k[0], "angle": k[1]}, k[2] if len(k) > 2 else "ease")
                                      for k in keys]
        return self

    def move(self, bone, *keys):
        self._bone(bone)["translate"] = [
            curve_fields({"time": k[0], "x": units(k[1]), "y": units(k[2])}, k[3] if len(k) > 3 else "ease")
            for k in keys
        ]
        return self

    def scale(self, bone, *keys):
        self._bone(bone)["scale"] = [curve_fields({"time": k[0], "x": k[1], "y": k[2]}, k[3] if len(k) > 3 else "ease")
                                     for k in keys]
        return self

    def show(self, slot, *keys):
        """Attachment switches: (time, name), "" hides the slot."""
        self._slot(slot)["attachment"] = [{"time": t, "name": n} for t, n in keys]
        return self

    def tint(self, slot, *keys):
        self._slot(slot)["color"] = [curve_fields({"time": k[0], "color": k[1]}, k[2] if len(k) > 2 else "linear")
                                     for k in keys]
        return self

    def fade(self, slot, *keys):
        self._slot(slot)["alpha"] = [curve_fields({"time": k[0], "alpha": k[1]}, k[2] if len(k) > 2 else "linear")
                                     for k in keys]
        return self

    def order(self, time, slots):
        self.draw_orders.append({"time": time, "order": slots})
        return self

    def fire(self, time, event):
        self.event_keys.append({"time": time, "name": event})
        return self

    def to_json(self):
        a = {"name": self.name}
        if self.bone_lines:
            a["bones"] = list(self.bone_lines.values())
        if self.slot_lines:
            a["slots"] = list(self.slot_lines.values())
        if self.draw_orders:
            a["drawOrder"] = self.draw_orders
        if self.event_keys:
            a["events"] = sorted(self.event_keys, key=lambda e: e["time"])
        return a


def dump(data):
    """JSON with one line per bone, slot, attachment and timeline, so that a reader can follow a figure."""

    def inline(v):
        return json.dumps(v, separators=(", ", ": "))

    def listing(items, indent, render=inline):
        if not items:
            return "[]"
        pad = " " * indent
        return "[\n" + ",\n".join(pad + render(x) for x in items) + "]"

    def skin(s):
        return '{"name": ' + inline(s["name"]) + ', "attachments": ' + listing(s["attachments"], 6) + "}"

    def animation(a):
        fields = ['"name": ' + inline(a["name"])]
        for section in ("bones", "slots"):
            if section in a:
                fields.append(f'"{section}": ' + listing(a[section], 6))
        for section in ("drawOrder", "events"):
            if section in a:
                fields.append(f'"{section}": ' + inline(a[section]))
        return "{" + ",\n     ".join(fields) + "}"

    lines = []
    for k, v in data.items():
        if k in ("bones", "slots", "events"):
            lines.append(f'  "{k}": ' + listing(v, 4))
        elif k == "skins":
            lines.append(f'  "{k}": ' + listing(v, 4, skin))
        elif k == "animations":
            lines.append(f'  "{k}": ' + listing(v, 4, animation))
        else:
            lines.append(f'  "{k}": ' + inline(v))
    return "{\n" + ",\n".join(lines) + "}"
