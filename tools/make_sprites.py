#!/usr/bin/env python3
"""tools/make_sprites.py [assets dir]: draws the game's vector sprites (SVG) into the asset folders.

Every sprite follows assets/art/STYLE.md: the palette below, a 3 px navy outline at 100 pixels per world unit,
objects seen from the front and above (a lighter top face over the front face), a soft shadow under things that
stand on the ground. Park sprites are drawn at the size the park map gives them (100 px per unit; the large floors at
fewer pixels per unit, said in their sidecar), icons on a 128 px grid, the interface kit with nine-slice borders in
a sidecar. Run it through `./dev.sh sprites`; the output is committed.
"""
import colorsys
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
CONFIG = os.path.join(os.path.dirname(__file__), "..", "assets", "Config")

# ---------------------------------------------------------------- palette
INK = "#22304a"          # outlines, text-like marks
SNOW = "#f4f8fc"
SNOW_SHADE = "#dce8f3"
ICE = "#a8d8f0"
ICE_DEEP = "#4a90c8"
PINE = "#2f7a5a"
PINE_LIGHT = "#4fa66a"
WOOD = "#b9794a"
WOOD_DARK = "#7a4a2a"
ROOF = "#d8404f"
GOLD = "#f4c430"
COIN = "#f6b928"
STONE = "#9aa8b8"
GREY = "#8c96a3"
WHITE = "#ffffff"
ZONE_ACCENT = {
    10000: "#f08a3c", 10001: "#5ab4e8", 10002: "#3f6fc8", 10003: "#e8663a", 10004: "#8a5cb8",
    10005: "#2aa3a0", 10006: "#7fd4e6", 10007: "#f28db2", 10100: "#4fa66a",
}
LINE = 3  # outline width in pixels at 100 px per unit

written = []


def rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


def hexof(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v * 255))) for v in (r, g, b))


def shade(c, f):
    r, g, b = rgb(c)
    return hexof(r * f, g * f, b * f)


def tint(c, f):
    """Towards white by f (0..1)."""
    r, g, b = rgb(c)
    return hexof(r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f)


def grey(c):
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return hexof(y * 0.9 + 0.08, y * 0.92 + 0.08, y * 0.97 + 0.1)


def hue(c, shift):
    r, g, b = rgb(c)
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return hexof(*colorsys.hls_to_rgb((h + shift) % 1, l, s))


# ---------------------------------------------------------------- shapes (pixel coordinates, y down)
def stroke(width=LINE, colour=INK):
    return f' stroke="{colour}" stroke-width="{width:.2f}" stroke-linejoin="round" stroke-linecap="round"' if width else ""


def rect(x, y, w, h, fill, rx=0, line=LINE, opacity=1):
    op = f' opacity="{opacity}"' if opacity != 1 else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" fill="{fill}"{stroke(line)}{op}/>'


def ellipse(cx, cy, rx, ry, fill, line=LINE, opacity=1):
    op = f' opacity="{opacity}"' if opacity != 1 else ""
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{stroke(line)}{op}/>'


def poly(points, fill, line=LINE, opacity=1):
    op = f' opacity="{opacity}"' if opacity != 1 else ""
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}"{stroke(line)}{op}/>'


def path(d, fill="none", line=LINE, colour=INK, opacity=1):
    op = f' opacity="{opacity}"' if opacity != 1 else ""
    return f'<path d="{d}" fill="{fill}"{stroke(line, colour)}{op}/>'


def seg(x1, y1, x2, y2, colour=INK, width=LINE, opacity=1):
    return path(f"M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}", line=width, colour=colour, opacity=opacity)


def shadow(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, INK, line=0, opacity=0.18)


def block(x, y, w, h, top, fill, rx=4):
    """A box seen from the front and above: top face (height `top`) over the front face."""
    return (rect(x, y + top, w, h - top, fill, rx) + rect(x, y, w, top + rx, tint(fill, 0.35), rx))


def star(cx, cy, r, fill=GOLD, line=2):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, line)


def level_marks(w, level, y=6):
    """A row of small gold stars at the top: one per level or phase."""
    if level <= 0:
        return ""
    r = min(9, w / (2.6 * level + 1))
    start = w / 2 - (level - 1) * r * 1.25
    return "".join(star(start + i * r * 2.5, y + r, r, line=1.5) for i in range(level))


def padlock(cx, cy, s):
    return (path(f"M{cx - s * 0.35:.1f} {cy:.1f} V{cy - s * 0.3:.1f} A{s * 0.35:.1f} {s * 0.35:.1f} 0 0 1 "
                 f"{cx + s * 0.35:.1f} {cy - s * 0.3:.1f} V{cy:.1f}", line=s * 0.14, colour=INK)
            + rect(cx - s * 0.5, cy - s * 0.05, s, s * 0.75, GOLD, s * 0.12, line=max(2, s * 0.06))
            + ellipse(cx, cy + s * 0.3, s * 0.09, s * 0.11, INK, line=0))


def person(cx, foot, h, jacket, hat=None, trousers="#2f3f66", skin_tone="#fad1ad"):
    """A small standing person (staff, the merchant) for sprites; h is the figure's height in pixels."""
    s = h / 100
    out = shadow(cx, foot, 22 * s, 5 * s)
    out += rect(cx - 11 * s, foot - 42 * s, 9 * s, 42 * s, trousers, 4 * s, line=2)
    out += rect(cx + 2 * s, foot - 42 * s, 9 * s, 42 * s, trousers, 4 * s, line=2)
    out += rect(cx - 16 * s, foot - 74 * s, 32 * s, 38 * s, jacket, 10 * s, line=2)
    out += ellipse(cx, foot - 86 * s, 13 * s, 13 * s, skin_tone, line=2)
    out += ellipse(cx + 5 * s, foot - 87 * s, 2 * s, 2.4 * s, INK, line=0)
    out += path(f"M{cx - 13 * s:.1f} {foot - 88 * s:.1f} A{13 * s:.1f} {13 * s:.1f} 0 0 1 {cx + 13 * s:.1f} "
                f"{foot - 88 * s:.1f} Z", fill=hat or "#5a3a22", line=2)
    return out


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}" '
            f'viewBox="0 0 {w:.0f} {h:.0f}">{body}</svg>\n')


def save(address, w, h, body, sidecar=None):
    path_ = os.path.join(ROOT, address)
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(svg(w, h, body))
    if sidecar:
        with open(path_ + ".json", "w") as f:
            json.dump(sidecar, f)
            f.write("\n")
    written.append(address)


def table(name):
    with open(os.path.join(CONFIG, name + ".json"), encoding="utf-8-sig") as f:
        return json.load(f)


# ---------------------------------------------------------------- ground and floors
def pattern_floor(w, h, base, kind, accent, unit):
    """A floor of w × h pixels; `unit` is pixels per world unit, for the size of its pattern."""
    out = rect(0, 0, w, h, base, 0, line=0)
    step = unit
    if kind == "planks":
        for i, y in enumerate(range(0, int(h), max(4, int(step * 0.5)))):
            out += seg(0, y, w, y, shade(base, 0.85), 1.5)
            off = (i % 2) * step
            for x in range(int(off), int(w), int(step * 2)):
                out += seg(x, y, x, y + step * 0.5, shade(base, 0.85), 1.5)
    elif kind == "tiles":
        for y in range(0, int(h), int(step)):
            for x in range(0, int(w), int(step)):
                if (x // int(step) + y // int(step)) % 2:
                    out += rect(x, y, step, step, shade(base, 0.93), 0, line=0)
    elif kind == "check":
        for y in range(0, int(h), int(step * 0.6)):
            for x in range(0, int(w), int(step * 0.6)):
                if (x // int(step * 0.6) + y // int(step * 0.6)) % 2:
                    out += rect(x, y, step * 0.6, step * 0.6, accent, 0, line=0, opacity=0.35)
    elif kind == "carpet":
        for y in range(int(step * 0.5), int(h), int(step)):
            for x in range(int(step * 0.5), int(w), int(step)):
                out += ellipse(x, y, step * 0.08, step * 0.08, accent, line=0, opacity=0.5)
    elif kind == "groomed":
        for x in range(-int(h), int(w), int(step * 0.4)):
            out += seg(x, h, x + h * 0.5, 0, SNOW_SHADE, 2, opacity=0.8)
    elif kind == "moguls":
        for y in range(int(step), int(h), int(step * 1.4)):
            for x in range(int(step * ((y // int(step)) % 2)), int(w), int(step * 1.6)):
                out += ellipse(x, y, step * 0.45, step * 0.22, SNOW_SHADE, line=0)
                out += ellipse(x - step * 0.1, y - step * 0.06, step * 0.3, step * 0.1, WHITE, line=0, opacity=0.8)
    elif kind == "snow":
        for y in range(int(step * 0.7), int(h), int(step * 1.9)):
            for x in range(int(step * ((y // int(step)) % 3) * 0.6), int(w), int(step * 2.3)):
                out += ellipse(x, y, step * 0.5, step * 0.16, SNOW_SHADE, line=0, opacity=0.7)
    elif kind == "ice":
        for x in range(0, int(w) * 2, int(step * 1.3)):
            out += seg(x, 0, x - h * 0.6, h, WHITE, 3, opacity=0.5)
    elif kind == "asphalt":
        out += rect(0, h * 0.42, w, h * 0.16, shade(base, 0.9), 0, line=0)
        for x in range(0, int(w), int(step * 1.2)):
            out += rect(x, h * 0.49, step * 0.6, h * 0.02, WHITE, 0, line=0, opacity=0.85)
        for x in range(int(step * 0.5), int(w), int(step * 1.5)):
            out += seg(x, h * 0.62, x, h * 0.95, WHITE, 2, opacity=0.6)
    elif kind == "paving":
        for y in range(0, int(h), int(step * 0.5)):
            out += seg(0, y, w, y, shade(base, 0.88), 1.2)
            for x in range(int((y // int(step * 0.5)) % 2 * step * 0.5), int(w), int(step)):
                out += seg(x, y, x, y + step * 0.5, shade(base, 0.88), 1.2)
    if accent and kind not in ("check", "carpet"):
        out += frame(0, 0, w, h, accent, max(3, unit * 0.08))
    return out


def frame(x, y, w, h, colour, width, rx=0, dash=None):
    """A rectangle's edge only, drawn inside the rectangle."""
    dashes = f' stroke-dasharray="{dash[0]:.1f} {dash[1]:.1f}"' if dash else ""
    return (f'<rect x="{x + width / 2:.1f}" y="{y + width / 2:.1f}" width="{w - width:.1f}" height="{h - width:.1f}" '
            f'rx="{rx:.1f}" fill="none"{stroke(width, colour)}{dashes}/>')


def floor_sprite(address, wu, hu, base, kind, accent=None, ppu=None):
    area = wu * hu
    if ppu is None:
        ppu = 100 if area <= 20 else 50 if area <= 120 else 25 if area <= 500 else 20
    w, h = wu * ppu, hu * ppu
    save(address, w, h, pattern_floor(w, h, base, kind, accent, ppu), {"pixelsPerUnit": ppu} if ppu != 100 else None)


def trees_on(w, h, unit, count, seed):
    out = ""
    for i in range(count):
        x = (seed * 37 + i * 173) % 97 / 97 * (w - unit) + unit * 0.5
        y = (seed * 53 + i * 91) % 89 / 89 * (h - unit) + unit * 0.6
        out += pine(x, y, unit * 0.9)
    return out


def pine(cx, foot, size, colour=PINE, snowy=True):
    s = size
    out = shadow(cx, foot, s * 0.32, s * 0.08)
    out += rect(cx - s * 0.06, foot - s * 0.2, s * 0.12, s * 0.2, WOOD_DARK, 1, line=2)
    for i, (wid, top, bot) in enumerate([(0.42, 0.55, 0.16), (0.34, 0.85, 0.42), (0.24, 1.1, 0.7)]):
        pts = [(cx - s * wid, foot - s * bot), (cx + s * wid, foot - s * bot), (cx, foot - s * top - s * 0.08)]
        out += poly(pts, colour if i % 2 == 0 else shade(colour, 1.12), line=2)
        if snowy:
            out += poly([(cx - s * wid * 0.45, foot - s * (top * 0.72 + bot * 0.28)),
                         (cx + s * wid * 0.45, foot - s * (top * 0.72 + bot * 0.28)),
                         (cx, foot - s * top - s * 0.08)], SNOW, line=0)
    return out


def ground_and_floors():
    floor_sprite("Texture/Park/Ground.svg", 41.3, 66.7, "#eaf2f9", "snow")
    floor_sprite("Texture/Park/Background.svg", 37.5, 66.7, "#eaf2f9", "snow")
    floor_sprite("Texture/Park/floor_road.svg", 41.3, 7.35, "#6f7d8f", "asphalt", ppu=25)
    indoor = [("floor_10000_entrance", 20.5, 8.6, "#c9d3de", "paving"),
              ("floor_10000", 10, 7.8, "#e2b98a", "planks"),
              ("floor_10000_corridor", 1.2, 11.6, "#c48a6a", "carpet"),
              ("floor_10000_rooms_in", 4.7, 4.6, "#cfe3f2", "tiles"),
              ("floor_10000_rooms_out", 4.7, 4.6, "#cfe3f2", "tiles"),
              ("floor_10000_concourse", 15.3, 5.6, "#d8d2c4", "paving")]
    for name, wu, hu, base, kind in indoor:
        floor_sprite(f"Texture/Park/{name}.svg", wu, hu, base, kind, ZONE_ACCENT[10000])
    zones = {10001: ("#f1f7fd", "groomed"), 10002: ("#eef5fc", "moguls"), 10003: ("#f3e6d2", "check"),
             10004: ("#4b3a6b", "carpet"), 10005: ("#d7eeec", "tiles"), 10006: ("#dff3f8", "ice"),
             10007: ("#f6f9fd", "snow"), 10100: ("#edf4f0", "snow")}
    sizes = {10001: (16.2, 16.6), 10002: (19.5, 23.9), 10003: (8.5, 12.6), 10004: (6, 6.8), 10005: (8.2, 6.8),
             10006: (5.8, 6.2), 10007: (12.6, 11.6), 10100: (26.5, 13.7)}
    for zone, (base, kind) in zones.items():
        wu, hu = sizes[zone]
        floor_sprite(f"Texture/Park/floor_{zone}.svg", wu, hu, base, kind, ZONE_ACCENT[zone])
    floor_sprite("Texture/Park/area_order.svg", 5, 5.5, "#d9cbb6", "paving", ZONE_ACCENT[10100])
    floor_sprite("Texture/Park/area_bidding.svg", 8, 7.5, "#e0d6c6", "paving", GOLD)
    floor_sprite("Texture/Park/SkiLowSlope.svg", 7, 5, "#f1f7fd", "groomed", ZONE_ACCENT[10001])


def covers():
    """Locked-zone covers: frosted glass with hatching, a padlock and a rope barrier along the front edge."""
    names = {"NotUnlockSkiLowZone": (16.2, 16.6, 10001), "NotUnlockSkiHighZone": (19.5, 23.9, 10002),
             "NotUnlockFoodZone": (8.5, 12.6, 10003), "NotUnlockPlayZone": (6, 6.8, 10004),
             "NotUnlockShoppingZone": (8.2, 6.8, 10005), "NotUnlockSnowSculptureZone": (5.8, 6.2, 10006),
             "NotUnlockPlaySnowZone": (12.6, 11.6, 10007)}
    for name, (wu, hu, zone) in names.items():
        ppu = 50 if wu * hu <= 120 else 25
        w, h = wu * ppu, hu * ppu
        out = rect(0, 0, w, h, "#c7d6e6", 12, line=0, opacity=0.82)
        for x in range(-int(h), int(w), int(ppu * 0.6)):
            out += seg(x, h, x + h, 0, WHITE, ppu * 0.08, opacity=0.35)
        out += frame(4, 4, w - 8, h - 8, INK, ppu * 0.1, 12, (ppu * 0.4, ppu * 0.25))
        s = min(w, h) * 0.22
        out += ellipse(w / 2, h / 2, s * 0.9, s * 0.9, tint(ZONE_ACCENT[zone], 0.2), line=ppu * 0.06, opacity=0.95)
        out += padlock(w / 2, h / 2 + s * 0.05, s * 0.9)
        # rope posts along the front edge
        for i in range(int(wu) + 1):
            x = 8 + i * (w - 16) / max(1, int(wu))
            out += rect(x - ppu * 0.06, h - ppu * 0.5, ppu * 0.12, ppu * 0.45, WOOD, 2, line=2)
        out += seg(8, h - ppu * 0.42, w - 8, h - ppu * 0.42, ROOF, ppu * 0.06)
        save(f"Texture/Park/{name}.svg", w, h, out, {"pixelsPerUnit": ppu})


# ---------------------------------------------------------------- buildings and devices of the park map
def sprite(address, wu, hu, body_fn, ppu=100, **kw):
    w, h = wu * ppu, hu * ppu
    save(address, w, h, body_fn(w, h, **kw), {"pixelsPerUnit": ppu} if ppu != 100 else None)


def house(w, h, wall, roof=ROOF, sign=None, level=0, door=True, windows=2, locked=False):
    if locked:
        wall, roof = grey(wall), grey(roof)
    out = shadow(w / 2, h - 6, w * 0.46, h * 0.06)
    body_top = h * 0.42
    out += block(w * 0.08, body_top, w * 0.84, h * 0.56 - 6, h * 0.08, wall)
    out += poly([(w * 0.02, body_top + h * 0.06), (w * 0.98, body_top + h * 0.06), (w * 0.84, h * 0.12),
                 (w * 0.16, h * 0.12)], roof)
    out += poly([(w * 0.16, h * 0.12), (w * 0.84, h * 0.12), (w * 0.8, h * 0.16), (w * 0.2, h * 0.16)],
                SNOW, line=2)
    if door:
        out += rect(w * 0.43, h * 0.66, w * 0.14, h * 0.32 - 6, WOOD_DARK, 3, line=2)
    for i in range(windows):
        x = w * (0.16 + 0.58 * i / max(1, windows - 1)) if windows > 1 else w * 0.2
        out += rect(x, h * 0.6, w * 0.12, h * 0.14, ICE if not locked else STONE, 3, line=2)
    if sign:
        out += rect(w * 0.3, h * 0.44, w * 0.4, h * 0.1, sign, 4, line=2)
    out += level_marks(w, level)
    if locked:
        out += padlock(w / 2, h * 0.5, min(w, h) * 0.28)
    return out


def counter(w, h, top_colour, front, items=0, level=0, locked=False):
    if locked:
        top_colour, front = grey(top_colour), grey(front)
    out = shadow(w / 2, h - 3, w * 0.5, h * 0.12)
    out += block(3, h * 0.1, w - 6, h * 0.86, h * 0.35, front)
    out += rect(3, h * 0.1, w - 6, h * 0.35, top_colour, 4)
    for i in range(items):
        x = w * (i + 0.5) / items
        out += ellipse(x, h * 0.27, min(w / items, h) * 0.18, h * 0.1, [GOLD, ICE, ROOF, PINE_LIGHT][i % 4], line=2)
    out += level_marks(w, level, y=1)
    if locked:
        out += padlock(w / 2, h * 0.45, min(w, h) * 0.5)
    return out


def gate(w, h, open_=False, level=0, locked=False):
    post = grey(STONE) if locked else STONE
    out = shadow(w / 2, h - 5, w * 0.45, h * 0.08)
    out += block(w * 0.08, h * 0.25, w * 0.22, h * 0.7, h * 0.08, post)
    out += block(w * 0.7, h * 0.25, w * 0.22, h * 0.7, h * 0.08, post)
    out += rect(w * 0.12, h * 0.38, w * 0.14, h * 0.1, "#58d68d" if not locked else GREY, 2, line=2)
    if not open_:
        out += rect(w * 0.3, h * 0.52, w * 0.4, h * 0.08, ZONE_ACCENT[10000] if not locked else GREY, 3, line=2)
    out += level_marks(w, level if not locked else 0, y=1)
    if locked:
        out += padlock(w / 2, h * 0.45, w * 0.35)
    return out


def machine(w, h, body, screen, level=0, locked=False, kind="arcade"):
    if locked:
        body, screen = grey(body), STONE
    out = shadow(w / 2, h - 5, w * 0.45, h * 0.07)
    out += block(w * 0.1, h * 0.08, w * 0.8, h * 0.88, h * 0.12, body)
    out += rect(w * 0.2, h * 0.28, w * 0.6, h * 0.3, screen, 5, line=2)
    if kind == "arcade":
        out += ellipse(w * 0.35, h * 0.7, w * 0.07, w * 0.07, ROOF, line=2)
        out += rect(w * 0.52, h * 0.67, w * 0.18, w * 0.06, GOLD, 2, line=2)
        out += path(f"M{w * 0.3:.1f} {h * 0.5:.1f} L{w * 0.45:.1f} {h * 0.38:.1f} L{w * 0.58:.1f} {h * 0.48:.1f} "
                    f"L{w * 0.72:.1f} {h * 0.34:.1f}", line=3, colour=WHITE)
    elif kind == "vending":
        for i in range(3):
            for j in range(2):
                out += ellipse(w * (0.32 + 0.36 * j), h * (0.34 + 0.09 * i), w * 0.08, h * 0.03,
                               [ROOF, GOLD, PINE_LIGHT][i], line=1.5)
        out += rect(w * 0.25, h * 0.68, w * 0.5, h * 0.1, INK, 3, line=0)
    out += level_marks(w, level, y=1)
    if locked:
        out += padlock(w / 2, h * 0.45, w * 0.4)
    return out


def stall(w, h, awning, level=0, locked=False, food=ROOF):
    if locked:
        awning, food = grey(awning), STONE
    out = shadow(w / 2, h - 4, w * 0.48, h * 0.08)
    out += block(w * 0.06, h * 0.45, w * 0.88, h * 0.52, h * 0.12, WOOD)
    stripes = 6
    for i in range(stripes):
        x0, x1 = w * (0.04 + 0.92 * i / stripes), w * (0.04 + 0.92 * (i + 1) / stripes)
        out += poly([(x0, h * 0.2), (x1, h * 0.2), (x1, h * 0.4), (x0, h * 0.4)],
                    awning if i % 2 == 0 else WHITE, line=2)
    for i in range(3):
        out += ellipse(w * (0.3 + 0.2 * i), h * 0.52, w * 0.06, h * 0.05, food, line=2)
    out += level_marks(w, level, y=1)
    if locked:
        out += padlock(w / 2, h * 0.6, min(w, h) * 0.4)
    return out


def table_top(w, h, cloth=WHITE, level=0, locked=False):
    out = shadow(w / 2, h - 3, w * 0.45, h * 0.1)
    out += rect(w * 0.15, h * 0.45, w * 0.06, h * 0.5, WOOD_DARK, 2, line=2)
    out += rect(w * 0.79, h * 0.45, w * 0.06, h * 0.5, WOOD_DARK, 2, line=2)
    out += block(w * 0.05, h * 0.12, w * 0.9, h * 0.45, h * 0.3, grey(cloth) if locked else cloth)
    out += level_marks(w, level, y=0)
    return out


def chair(w, h, colour=WOOD):
    return (shadow(w / 2, h - 3, w * 0.4, h * 0.1) + rect(w * 0.2, h * 0.05, w * 0.6, h * 0.45, colour, 4)
            + block(w * 0.12, h * 0.45, w * 0.76, h * 0.45, h * 0.15, shade(colour, 1.1)))


def rack(w, h, colour=WOOD, gear=0, locked=False):
    out = shadow(w / 2, h - 4, w * 0.45, h * 0.06)
    out += block(w * 0.08, h * 0.08, w * 0.84, h * 0.88, h * 0.08, grey(colour) if locked else colour)
    for i in range(max(1, gear)):
        x = w * (0.22 + 0.56 * i / max(1, gear - 1)) if gear > 1 else w * 0.5
        out += rect(x - w * 0.05, h * 0.2, w * 0.1, h * 0.62, [ROOF, ICE_DEEP, GOLD, PINE_LIGHT][i % 4] if not locked
                    else STONE, 5, line=2)
    if locked:
        out += padlock(w / 2, h * 0.5, w * 0.45)
    return out


def belt(w, h, level=1, locked=False):
    colour = grey(ZONE_ACCENT[10001]) if locked else ZONE_ACCENT[10001]
    out = rect(2, h * 0.15, w - 4, h * 0.7, "#3b4658", h * 0.3)
    out += rect(6, h * 0.3, w - 12, h * 0.4, colour, h * 0.2, line=2)
    for x in range(int(h), int(w - h), int(h * 0.8)):
        out += seg(x, h * 0.32, x, h * 0.68, tint(colour, 0.5), 2)
    for i in range(level):
        out += star(w * 0.5 + (i - (level - 1) / 2) * h * 0.7, h * 0.5, h * 0.18, line=1)
    return out


def station(w, h, colour, top=False, level=0, locked=False):
    if locked:
        colour = grey(colour)
    out = shadow(w / 2, h - 4, w * 0.48, h * 0.08)
    out += block(w * 0.1, h * 0.4, w * 0.8, h * 0.56, h * 0.1, colour)
    out += poly([(w * 0.02, h * 0.44), (w * 0.98, h * 0.44), (w * 0.82, h * 0.16), (w * 0.18, h * 0.16)],
                shade(colour, 0.8))
    out += ellipse(w * 0.5, h * 0.3, w * 0.1, w * 0.1, STONE, line=2)
    out += seg(0, h * 0.3 - (6 if top else 0), w, h * 0.3, INK, 3)
    out += rect(w * 0.35, h * 0.62, w * 0.3, h * 0.34 - 4, ICE, 3, line=2)
    out += level_marks(w, level, y=1)
    if locked:
        out += padlock(w / 2, h * 0.6, min(w, h) * 0.35)
    return out


def cable_seat(w, h, colour=ROOF):
    return (seg(w / 2, 0, w / 2, h * 0.35, INK, 3) + rect(w * 0.15, h * 0.35, w * 0.7, h * 0.2, colour, 4)
            + rect(w * 0.15, h * 0.55, w * 0.7, h * 0.1, shade(colour, 0.8), 3, line=2)
            + seg(w * 0.2, h * 0.65, w * 0.2, h * 0.85, INK, 2) + seg(w * 0.8, h * 0.65, w * 0.8, h * 0.85, INK, 2))


def tube(w, h, colour=ICE_DEEP):
    return (shadow(w / 2, h * 0.8, w * 0.45, h * 0.12) + ellipse(w / 2, h * 0.55, w * 0.44, h * 0.3, colour)
            + ellipse(w / 2, h * 0.5, w * 0.18, h * 0.1, shade(colour, 0.6), line=2)
            + path(f"M{w * 0.2:.1f} {h * 0.45:.1f} Q{w * 0.5:.1f} {h * 0.22:.1f} {w * 0.8:.1f} {h * 0.45:.1f}",
                   line=3, colour=tint(colour, 0.5)))


def tube_run(w, h, level=0, locked=False):
    colour = grey(ZONE_ACCENT[10007]) if locked else ZONE_ACCENT[10007]
    out = shadow(w / 2, h - 4, w * 0.48, h * 0.1)
    out += block(4, h * 0.2, w - 8, h * 0.75, h * 0.25, SNOW)
    for i in range(3):
        x = w * (0.2 + 0.3 * i)
        out += rect(x - w * 0.08, h * 0.25, w * 0.16, h * 0.65, ICE, 8, line=2)
    out += rect(4, h * 0.12, w - 8, h * 0.14, colour, 5)
    out += level_marks(w, level, y=0)
    if locked:
        out += padlock(w / 2, h * 0.55, h * 0.5)
    return out


def slide(w, h, level=0, locked=False):
    colour = grey(ZONE_ACCENT[10007]) if locked else ZONE_ACCENT[10007]
    out = shadow(w / 2, h - 4, w * 0.45, h * 0.05)
    out += rect(w * 0.1, h * 0.15, w * 0.08, h * 0.8, STONE, 3, line=2)
    out += rect(w * 0.32, h * 0.15, w * 0.08, h * 0.8, STONE, 3, line=2)
    for y in (0.35, 0.55, 0.75):
        out += seg(w * 0.14, h * y, w * 0.36, h * y, INK, 3)
    out += poly([(w * 0.36, h * 0.15), (w * 0.5, h * 0.15), (w * 0.95, h * 0.9), (w * 0.8, h * 0.95)], colour)
    out += level_marks(w, level, y=0)
    return out


def swing(w, h, level=0, locked=False):
    colour = grey(WOOD) if locked else WOOD
    out = shadow(w / 2, h - 4, w * 0.45, h * 0.06)
    out += poly([(w * 0.1, h * 0.95), (w * 0.2, h * 0.12), (w * 0.26, h * 0.12), (w * 0.2, h * 0.95)], colour)
    out += poly([(w * 0.9, h * 0.95), (w * 0.8, h * 0.12), (w * 0.74, h * 0.12), (w * 0.8, h * 0.95)], colour)
    out += rect(w * 0.15, h * 0.08, w * 0.7, h * 0.08, colour, 3)
    for x in (0.4, 0.6):
        out += seg(w * x, h * 0.16, w * x, h * 0.7, INK, 2)
    out += rect(w * 0.34, h * 0.68, w * 0.32, h * 0.06, ROOF if not locked else GREY, 2, line=2)
    out += level_marks(w, level, y=0)
    return out


def rocking_horse(w, h, colour, level=0, locked=False):
    if locked:
        colour = grey(colour)
    out = shadow(w / 2, h - 4, w * 0.42, h * 0.07)
    out += path(f"M{w * 0.08:.1f} {h * 0.8:.1f} Q{w * 0.5:.1f} {h * 1.0:.1f} {w * 0.92:.1f} {h * 0.8:.1f}",
                line=6, colour=WOOD_DARK)
    out += rect(w * 0.25, h * 0.55, w * 0.06, h * 0.3, colour, 2, line=2)
    out += rect(w * 0.65, h * 0.55, w * 0.06, h * 0.3, colour, 2, line=2)
    out += ellipse(w * 0.48, h * 0.5, w * 0.3, h * 0.14, colour)
    out += poly([(w * 0.68, h * 0.45), (w * 0.78, h * 0.15), (w * 0.92, h * 0.2), (w * 0.82, h * 0.5)], colour)
    out += ellipse(w * 0.84, h * 0.22, w * 0.03, w * 0.03, INK, line=0)
    out += path(f"M{w * 0.72:.1f} {h * 0.2:.1f} Q{w * 0.66:.1f} {h * 0.35:.1f} {w * 0.6:.1f} {h * 0.42:.1f}",
                line=5, colour=GOLD)
    out += level_marks(w, level, y=0)
    return out


def pedestal(w, h, level=0, locked=False, sculpture=None):
    colour = grey(ICE) if locked else ICE
    out = shadow(w / 2, h - 3, w * 0.45, h * 0.08)
    out += block(w * 0.12, h * 0.55, w * 0.76, h * 0.42, h * 0.14, colour)
    if sculpture:
        out += sculpture
    out += level_marks(w, level, y=0)
    return out


def snow_sculpture(w, h, seed):
    """A sculpture of snow on its base: a different animal-like heap of shapes for each seed."""
    c = tint(ICE, 0.6)
    kinds = seed % 5
    out = ""
    if kinds == 0:    # snowman
        out += ellipse(w * 0.5, h * 0.45, w * 0.22, w * 0.2, c) + ellipse(w * 0.5, h * 0.26, w * 0.15, w * 0.14, c)
        out += poly([(w * 0.5, h * 0.26), (w * 0.66, h * 0.28), (w * 0.5, h * 0.3)], "#f08a3c", line=1.5)
    elif kinds == 1:  # bear
        out += ellipse(w * 0.5, h * 0.42, w * 0.3, w * 0.22, c) + ellipse(w * 0.7, h * 0.3, w * 0.14, w * 0.13, c)
        out += ellipse(w * 0.66, h * 0.19, w * 0.04, w * 0.04, c, line=2)
    elif kinds == 2:  # castle
        out += rect(w * 0.25, h * 0.22, w * 0.5, h * 0.32, c, 2)
        for i in range(3):
            out += rect(w * (0.25 + 0.2 * i), h * 0.14, w * 0.1, h * 0.1, c, 1, line=2)
    elif kinds == 3:  # penguin
        out += ellipse(w * 0.5, h * 0.36, w * 0.17, w * 0.28, c) + ellipse(w * 0.5, h * 0.4, w * 0.1, w * 0.18, WHITE, line=0)
        out += poly([(w * 0.5, h * 0.2), (w * 0.6, h * 0.22), (w * 0.5, h * 0.24)], GOLD, line=1.5)
    else:             # star crystal
        out += star(w * 0.5, h * 0.35, w * 0.26, c, line=2.5)
    out += "".join(ellipse(w * (0.3 + 0.2 * i), h * 0.12 + (i % 2) * 4, 2, 2, WHITE, line=0) for i in range(3))
    return out


def snowman(w, h, level):
    """The park's mascot: a snowman that gets a scarf, a hat and a broom as its level rises."""
    out = shadow(w / 2, h - 5, w * 0.28, h * 0.05)
    out += ellipse(w / 2, h * 0.72, h * 0.24, h * 0.22, SNOW) + ellipse(w / 2, h * 0.38, h * 0.17, h * 0.16, SNOW)
    out += ellipse(w * 0.46, h * 0.35, 3, 3, INK, line=0) + ellipse(w * 0.55, h * 0.35, 3, 3, INK, line=0)
    out += poly([(w * 0.5, h * 0.4), (w * 0.62, h * 0.43), (w * 0.5, h * 0.45)], "#f08a3c", line=1.5)
    for i in range(3):
        out += ellipse(w / 2, h * (0.62 + 0.09 * i), 3, 3, INK, line=0)
    if level >= 1:
        out += rect(w / 2 - h * 0.16, h * 0.5, h * 0.32, h * 0.07, ROOF, 4, line=2)
    if level >= 2:
        out += rect(w / 2 - h * 0.12, h * 0.08, h * 0.24, h * 0.16, INK, 2, line=0) + rect(w / 2 - h * 0.18, h * 0.22,
                                                                                         h * 0.36, h * 0.04, INK, 2, line=0)
    if level >= 3:
        out += seg(w * 0.72, h * 0.9, w * 0.85, h * 0.3, WOOD_DARK, 4)
    if level >= 4:
        out += rect(w / 2 + h * 0.02, h * 0.55, h * 0.08, h * 0.2, ROOF, 3, line=2)
    if level >= 5:
        out += star(w * 0.2, h * 0.3, h * 0.1)
    if level == 0:
        out = out.replace(SNOW, "#c9d3de") + padlock(w / 2, h * 0.6, h * 0.3)
    return out + level_marks(w, level)


def lamp(w, h):
    return (shadow(w / 2, h - 3, w * 0.45, h * 0.02) + rect(w * 0.4, h * 0.18, w * 0.2, h * 0.8, INK, 3, line=0)
            + ellipse(w / 2, h * 0.12, w * 0.35, w * 0.35, "#fff3b0") + rect(w * 0.25, h * 0.2, w * 0.5, h * 0.04,
                                                                           INK, 2, line=0))


def mailbox(w, h, level=0, locked=False):
    colour = grey(ROOF) if locked else ROOF
    out = shadow(w / 2, h - 3, w * 0.45, h * 0.06) + rect(w * 0.42, h * 0.55, w * 0.16, h * 0.42, STONE, 2, line=2)
    out += path(f"M{w * 0.1:.1f} {h * 0.6:.1f} V{h * 0.3:.1f} A{w * 0.4:.1f} {h * 0.2:.1f} 0 0 1 {w * 0.9:.1f} "
                f"{h * 0.3:.1f} V{h * 0.6:.1f} Z", fill=colour)
    out += rect(w * 0.3, h * 0.36, w * 0.4, h * 0.05, INK, 2, line=0)
    out += poly([(w * 0.78, h * 0.18), (w * 0.95, h * 0.22), (w * 0.78, h * 0.28)], GOLD, line=2)
    out += level_marks(w, level, y=0)
    return out


def sign(w, h, colour=ZONE_ACCENT[10000], digits=True):
    out = shadow(w / 2, h - 3, w * 0.4, h * 0.08)
    out += rect(w * 0.46, h * 0.55, w * 0.08, h * 0.42, WOOD_DARK, 2, line=2)
    out += rect(w * 0.05, h * 0.08, w * 0.9, h * 0.55, colour, 8)
    if digits:
        for i in range(3):
            out += rect(w * (0.18 + 0.24 * i), h * 0.2, w * 0.16, h * 0.3, WHITE, 3, line=2)
    return out


def arch(w, h, colour=ZONE_ACCENT[10000]):
    return (shadow(w / 2, h - 4, w * 0.45, h * 0.06) + rect(w * 0.08, h * 0.2, w * 0.16, h * 0.77, STONE, 3)
            + rect(w * 0.76, h * 0.2, w * 0.16, h * 0.77, STONE, 3) + rect(w * 0.02, h * 0.08, w * 0.96, h * 0.18,
                                                                         colour, 6)
            + poly([(w * 0.42, h * 0.12), (w * 0.62, h * 0.17), (w * 0.42, h * 0.22)], WHITE, line=1.5))


def node_marker(w, h):
    return ellipse(w / 2, h / 2, w * 0.4, h * 0.4, WHITE, line=2)


def crowd(w, h):
    out = ""
    for i, c in enumerate(["#e8663a", "#3f86c8", "#4fa66a", "#c86ad0"]):
        out += person(w * (0.15 + 0.23 * i), h * (0.95 - 0.04 * (i % 2)), h * 0.85, c)
    return out


def park_objects():
    P = "Texture/Park/"
    sprite(P + "BuildingTicket.svg", 9, 1.2, lambda w, h: house(w, h, "#f7e3c8", ZONE_ACCENT[10000], GOLD, 0, False, 6))
    for i in range(4):
        sprite(P + f"gate_{i}.svg", 1, 1, gate)
    sprite(P + "ExitGate.svg", 1, 1.2, arch)
    sprite(P + "StoreCoinBubble.svg", 0.8, 0.9, lambda w, h: bubble(w, h))
    sprite(P + "StoreCoinFill.svg", 0.6, 0.7, lambda w, h: rect(0, 0, w, h, COIN, 4, line=2))
    sprite(P + "BuildingLease.svg", 8, 0.8, lambda w, h: counter(w, h, "#e9c79c", WOOD, 8))
    sprite(P + "BuildingDressing.svg", 4.7, 0.6, lambda w, h: counter(w, h, ICE, ICE_DEEP, 0))
    sprite(P + "BuildingSkiLowBelt.svg", 2.4, 1.8, lambda w, h: house(w, h, "#eaf4fb", ZONE_ACCENT[10001]))
    sprite(P + "BuildingSkiHigh.svg", 2.4, 1.8, lambda w, h: house(w, h, "#eaf0fb", ZONE_ACCENT[10002]))
    sprite(P + "BuildingSnowSculpture.svg", 1.2, 1.2, lambda w, h: house(w, h, "#e8f7fb", ZONE_ACCENT[10006],
                                                                        windows=1, door=True))
    sprite(P + "BuildingWaiterRestRoom.svg", 2.4, 1.8, lambda w, h: house(w, h, "#f3dcc2", WOOD_DARK))
    sprite(P + "BiddingShop.svg", 2, 1.6, lambda w, h: stall(w, h, GOLD))
    sprite(P + "BiddingSign.svg", 0.6, 1, lambda w, h: sign(w, h, GOLD, False))
    sprite(P + "BiddingPeople.svg", 1.6, 1, crowd)
    sprite(P + "BiddingMan.svg", 0.8, 1.2, lambda w, h: person(w / 2, h - 4, h * 0.92, "#8a5cb8", GOLD))
    for name, colour in [("LeaseWaiter", ZONE_ACCENT[10000]), ("CableWaiter", ZONE_ACCENT[10002]),
                         ("ShopWaiter", ZONE_ACCENT[10005])]:
        sprite(P + name + ".svg", 0.6, 1, lambda w, h, c=colour: person(w / 2, h - 4, h * 0.92, c, ROOF))
    sprite(P + "MailBox.svg", 0.6, 0.8, mailbox)
    sprite(P + "PraiseBubble.svg", 0.7, 0.8, lambda w, h: bubble(w, h))
    sprite(P + "PraiseFill.svg", 0.5, 0.6, lambda w, h: rect(0, 0, w, h, ROOF, 4, line=2))
    sprite(P + "MascotTimeIcon.svg", 0.35, 0.35, lambda w, h: f'<circle cx="{w / 2}" cy="{h / 2}" r="{w / 2 - 2}" '
           f'fill="{SNOW}" stroke="{INK}" stroke-width="3"/>' + seg(w / 2, h / 2, w / 2, h * 0.2, INK, 3))
    sprite(P + "FoodShopBottom.svg", 1.8, 0.3, lambda w, h: counter(w, h, WOOD, WOOD_DARK, 0))
    sprite(P + "TableShadow.svg", 1.3, 0.25, lambda w, h: f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" '
           f'ry="{h / 2 - 2}" fill="{INK}" fill-opacity="0.35"/>')
    sprite(P + "ShopBackImg.svg", 1.4, 0.5, lambda w, h: rect(0, 0, w, h, tint(ZONE_ACCENT[10005], 0.6), 4, line=2))
    sprite(P + "LeaseSkiEQ.svg", 0.8, 1.2, lambda w, h: rack(w, h, WOOD, 3))
    sprite(P + "VendingMachine1.svg", 0.8, 1, lambda w, h: machine(w, h, ROOF, "#cfe8f7", kind="vending"))
    sprite(P + "VendingMachine2.svg", 0.8, 1, lambda w, h: machine(w, h, ICE_DEEP, "#cfe8f7", kind="vending"))
    sprite(P + "GuestNumCard.svg", 1.2, 0.6, sign)
    sprite(P + "DeviceBelt1.svg", 10.04, 0.5, belt)
    sprite(P + "DeviceCableCar.svg", 1.6, 1.2, lambda w, h: station(w, h, ZONE_ACCENT[10002]))
    sprite(P + "CableCarTop.svg", 1.6, 1.2, lambda w, h: station(w, h, ZONE_ACCENT[10002], True))
    sprite(P + "CableSeat.svg", 0.5, 0.5, cable_seat)
    for name, colour, food in [("WestFoodShop", ROOF, GOLD), ("ChineseFoodShop", "#e8663a", WHITE),
                               ("DrinkShop", ICE_DEEP, "#8a5a3a"), ("DessertsShop", ZONE_ACCENT[10007], "#fff3b0")]:
        sprite(P + name + ".svg", 1.8, 1.2, lambda w, h, c=colour, f=food: stall(w, h, c, food=f))
    for i in range(1, 7):
        sprite(P + f"FoodTable{i}.svg", 1.2, 0.8, table_top)
    sprite(P + "Chair.svg", 0.4, 0.4, chair)
    sprite(P + "BarTable.svg", 2.6, 0.8, lambda w, h: counter(w, h, WOOD, WOOD_DARK, 5))
    sprite(P + "ArcadeChair.svg", 1, 0.6, lambda w, h: chair(w, h, ZONE_ACCENT[10004]))
    for i, screen in enumerate(["#58d68d", "#5ab4e8", "#f4c430", "#f28db2"], 1):
        sprite(P + f"PlayZoneGameMachine{i}.svg", 1, 1.2,
               lambda w, h, s=screen: machine(w, h, ZONE_ACCENT[10004], s))
    sprite(P + "ShopShelf.svg", 1.2, 0.8, lambda w, h: counter(w, h, "#e8f6f5", ZONE_ACCENT[10005], 4))
    sprite(P + "Cashier.svg", 1, 0.6, lambda w, h: counter(w, h, WHITE, ZONE_ACCENT[10005], 1))
    for i in range(1, 6):
        sprite(P + f"SnowSculptureBase{i}.svg", 0.8, 0.8, pedestal)
    sprite(P + "SkiRing.svg", 3.6, 1, tube_run)
    sprite(P + "Tube.svg", 0.8, 0.8, tube)
    sprite(P + "Slide.svg", 1.2, 1.6, slide)
    sprite(P + "Swing.svg", 1.2, 1.2, swing)
    for i, colour in enumerate(["#f4c430", "#e8663a", "#5ab4e8", "#c86ad0"], 1):
        sprite(P + f"RockingHorse{i}.svg", 0.8, 0.8, lambda w, h, c=colour: rocking_horse(w, h, c))
    sprite(P + "Tree1.svg", 1, 1.6, lambda w, h: pine(w / 2, h - 6, h * 0.86, PINE_LIGHT))
    sprite(P + "Tree2.svg", 1.4, 2.6, lambda w, h: pine(w / 2, h - 6, h * 0.88, PINE))
    sprite(P + "Lamp.svg", 0.4, 2.4, lamp)
    sprite(P + "PathNode.svg", 0.3, 0.3, node_marker)
    # The first demo scene's stand-ins, until the park map replaces it.
    sprite(P + "TicketOffice.svg", 3.2, 2.4, lambda w, h: house(w, h, "#f7e3c8", ZONE_ACCENT[10000], GOLD))
    sprite(P + "SkiRental.svg", 2.8, 2.2, lambda w, h: house(w, h, "#f3dcc2", ZONE_ACCENT[10001], ICE))
    sprite(P + "FoodCourt.svg", 2.6, 2, lambda w, h: stall(w, h, ZONE_ACCENT[10003]))
    sprite(P + "Guest.svg", 0.8, 1.2, lambda w, h: person(w / 2, h - 4, h * 0.92, ZONE_ACCENT[10000], ICE_DEEP))
    sprite(P + "CoinBubble.svg", 1.2, 0.9, lambda w, h: bubble(w, h, coin_icon))


# ---------------------------------------------------------------- scene images of the park objects by level
def device_look(name, w, h, level, locked):
    """The scene image of a device family (the name before its level digit) at a level."""
    family = name.rstrip("0123456789").rstrip("_")
    kw = dict(level=level, locked=locked)
    if "Belt" in family:
        return belt(w, h, max(1, level), locked)
    if "CableCar" in family:
        return station(w, h, ZONE_ACCENT[10002], **kw)
    if "Vending" in family or family == "vending_machine":
        return machine(w, h, ROOF if "Drink" in family else ICE_DEEP, "#cfe8f7", kind="vending", **kw)
    if any(k in family for k in ("Machine", "Arcade", "Racing", "Shooting", "Dance", "Basketball")):
        screens = {"Racing": "#58d68d", "Shooting": "#5ab4e8", "Dance": "#f28db2", "Basketball": "#f4c430"}
        screen = next((c for k, c in screens.items() if k in family), "#58d68d")
        return machine(w, h, ZONE_ACCENT[10004], screen, **kw)
    if "Food" in family or "Drink" in family or "Dessert" in family:
        colour = {"West": ROOF, "Chinese": "#e8663a", "Drink": ICE_DEEP, "Dessert": ZONE_ACCENT[10007]}
        return stall(w, h, next((c for k, c in colour.items() if k in family), ROOF), **kw)
    if "Table" in family:
        return table_top(w, h, WHITE if level < 2 else "#fde2e4", **kw)
    if "Bar" in family:
        return counter(w, h, WOOD, WOOD_DARK, 2 + level, **kw)
    if "Pedestal" in family:
        return pedestal(w, h, **kw)
    if "Mailbox" in family:
        return mailbox(w, h, **kw)
    if "Mascot" in family:
        return snowman(w, h, level)
    if "Horse" in family:
        return rocking_horse(w, h, ["#f4c430", "#e8663a", "#5ab4e8", "#c86ad0"][int(family[-1]) % 4 if family[-1].isdigit() else 0], **kw)
    if "Slide" in family:
        return slide(w, h, **kw)
    if "Swing" in family:
        return swing(w, h, **kw)
    if "Tube" in family or "Ring" in family:
        return tube_run(w, h, **kw)
    if "SkiEq" in family or "Gear" in family or "Shelves" in family or "Shelf" in family:
        return rack(w, h, WOOD, max(1, level + 1), locked) + level_marks(w, level)
    return counter(w, h, tint(ZONE_ACCENT[10005], 0.6), ZONE_ACCENT[10005], level + 1, **kw)


def building_look(name, w, h, phase, part):
    """Building phase images "building_<id>_<phase>_top|bottom": the roof half and the front half."""
    bid = int(name.split("_")[1])
    colours = {20000: ZONE_ACCENT[10000], 20010: ZONE_ACCENT[10001], 20020: ICE_DEEP, 20030: ZONE_ACCENT[10001],
               20040: ZONE_ACCENT[10002], 20050: ZONE_ACCENT[10006], 20060: WOOD_DARK}
    roof = colours.get(bid, ROOF)
    wall = ["#f7e3c8", "#f3e9da", "#fbf3e6", "#ffffff"][min(phase, 3)]
    if part == "top":
        out = poly([(w * 0.02, h * 0.95), (w * 0.98, h * 0.95), (w * 0.84, h * 0.25), (w * 0.16, h * 0.25)], roof)
        out += poly([(w * 0.16, h * 0.25), (w * 0.84, h * 0.25), (w * 0.8, h * 0.35), (w * 0.2, h * 0.35)], SNOW,
                    line=2)
        for i in range(phase):  # flags on the roof, one per phase
            x = w * (0.3 + 0.4 * i / max(1, phase - 1)) if phase > 1 else w * 0.5
            out += seg(x, h * 0.25, x, h * 0.02, INK, 2) + poly([(x, h * 0.02), (x + w * 0.08, h * 0.06),
                                                                  (x, h * 0.1)], GOLD, line=1.5)
        return out
    out = block(w * 0.08, 0, w * 0.84, h - 6, h * 0.1, wall)
    for i in range(2 + phase):
        x = w * (0.14 + 0.66 * i / (1 + phase))
        out += rect(x, h * 0.3, w * 0.1, h * 0.3, ICE, 3, line=2)
    out += rect(w * 0.44, h * 0.45, w * 0.12, h * 0.55 - 6, WOOD_DARK, 3, line=2)
    return out


def scene_images():
    D = "Texture/ParkObjTexInScene/InDoor/"
    names = set()
    for row in table("device_config"):
        names.update(row["imgInScene"])
    for n in sorted(names):
        if n == "null":
            continue
        base = n[:-1]
        level = int(n[-1]) if n[-1].isdigit() else 1
        for lv in {level, 0}:
            sprite(D + base + str(lv) + ".svg", 1.6, 1.2 if "Belt" not in n else 0.5,
                   lambda w, h, nm=base + str(lv), l=lv: device_look(nm, w, h, l, l == 0))
    for row in table("building_phase_config"):
        for n in row["img"]:
            parts = n.split("_")
            phase = int(parts[2]) if len(parts) > 2 and parts[2].isdigit() else 1
            part = parts[-1]
            if part in ("closed", "open"):  # the ticket gates: closed and open gate of the phase
                sprite(D + n + ".svg", 1, 1, lambda w, h, p=phase, o=part == "open": gate(w, h, open_=o, level=p))
                continue
            sprite(D + n + ".svg", 2.4, 1.2, lambda w, h, nm=n, p=phase, pt=part: building_look(nm, w, h, p, pt))
    sprite(D + "lockGateMachine.svg", 1, 1, lambda w, h: gate(w, h, locked=True))
    sprite(D + "vending_machine0.svg", 0.8, 1, lambda w, h: machine(w, h, ROOF, "#cfe8f7", kind="vending",
                                                                    locked=True))
    for name, alpha in (("table_shadow", 0.35), ("table_shadow2", 0.5)):
        sprite(D + name + ".svg", 1.3, 0.25, lambda w, h, a=alpha: f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" '
               f'ry="{h / 2 - 2}" fill="{INK}" fill-opacity="{a}"/>')
    sprite(D + "zhaoshang0.svg", 2, 1.6, lambda w, h: stall(w, h, GOLD, locked=True))
    sprite(D + "zhaoshang1.svg", 2, 1.6, lambda w, h: stall(w, h, GOLD, 1))
    for i, row in enumerate(table("snow_sculpture_config")):
        sprite(D + row["imgInScene"] + ".svg", 0.8, 0.8, lambda w, h, s=i: snow_sculpture(w, h, s))


# ---------------------------------------------------------------- icons (128 px grid)
ICON = 128


def icon_base(colour, shape="round"):
    if shape == "round":
        return ellipse(64, 66, 54, 54, tint(colour, 0.75), line=4) + ellipse(64, 62, 46, 46, tint(colour, 0.45), line=0)
    return rect(10, 10, 108, 108, tint(colour, 0.7), 22, line=4)


def coin_icon(cx=64, cy=64, r=44):
    return (ellipse(cx, cy + r * 0.1, r, r, shade(COIN, 0.8), line=4) + ellipse(cx, cy, r, r, COIN, line=4)
            + ellipse(cx, cy, r * 0.68, r * 0.68, tint(COIN, 0.25), line=3)
            + star(cx, cy, r * 0.42, GOLD, line=2.5))


def exp_icon(cx=64, cy=64, r=44):
    return (poly([(cx, cy - r), (cx + r * 0.87, cy - r * 0.5), (cx + r * 0.87, cy + r * 0.5), (cx, cy + r),
                  (cx - r * 0.87, cy + r * 0.5), (cx - r * 0.87, cy - r * 0.5)], "#6fc3ef", line=4)
            + star(cx, cy, r * 0.55, WHITE, line=2.5))


def material_icon(index, big=False):
    """Materials: wood, ice, ore, fish, crystal ... by index, each with its own hue."""
    colour = hue("#4fa66a", (index * 0.13) % 1)
    kind = index % 5
    out = shadow(64, 112, 40, 8)
    if kind == 0:   # logs
        for i in range(3):
            out += rect(18, 40 + i * 22, 92, 22, shade(WOOD, 1 + 0.08 * i), 10, line=3)
            out += ellipse(22, 51 + i * 22, 9, 10, tint(WOOD, 0.5), line=3)
    elif kind == 1:  # ice block
        out += block(24, 26, 80, 80, 24, tint(colour, 0.5))
        out += seg(40, 60, 60, 90, WHITE, 4, 0.8)
    elif kind == 2:  # ore
        out += poly([(20, 100), (34, 48), (64, 28), (96, 44), (110, 98)], STONE, line=4)
        out += poly([(50, 60), (64, 46), (78, 60), (64, 76)], colour, line=3)
    elif kind == 3:  # fish
        out += ellipse(58, 66, 40, 22, colour, line=4) + poly([(94, 66), (116, 46), (116, 86)], colour, line=4)
        out += ellipse(36, 60, 5, 5, INK, line=0)
    else:            # crystal
        out += poly([(64, 16), (98, 52), (64, 112), (30, 52)], colour, line=4)
        out += poly([(64, 16), (76, 52), (64, 112), (52, 52)], tint(colour, 0.45), line=2)
    if big:
        out += star(104, 24, 14)
    return out


def card_icon(index, colour=None):
    colour = colour or hue(ROOF, (index * 0.17) % 1)
    out = shadow(64, 116, 36, 6)
    out += rect(26, 12, 76, 102, WHITE, 10, line=4) + rect(34, 20, 60, 58, tint(colour, 0.3), 6, line=3)
    out += star(64, 49, 18, colour, line=2.5)
    for i in range(3):
        out += rect(38, 86 + i * 8, 52 - i * 12, 4, shade(STONE, 0.9), 2, line=0)
    return out


def simple_icon(name):
    """Property and zone icons: one pictogram each."""
    pics = {
        "queue_speed": lambda: (ellipse(64, 64, 40, 40, WHITE, line=5) + seg(64, 64, 64, 36, INK, 6)
                                + seg(64, 64, 84, 74, ROOF, 6)),
        "queue": lambda: "".join(person(30 + i * 34, 110, 84, [ROOF, ICE_DEEP, PINE_LIGHT][i]) for i in range(3)),
        "number": lambda: "".join(ellipse(40 + 24 * (i % 3), 46 + 32 * (i // 3), 12, 12, ICE_DEEP, line=3)
                                  for i in range(6)),
        "conveyor_speed": lambda: (f'<g transform="translate(14 48)">{belt(100, 30)}</g>'
                                   + poly([(80, 20), (110, 34), (80, 46)], GOLD, line=3)),
        "conveyor": lambda: f'<g transform="translate(14 50)">{belt(100, 30)}</g>' + person(64, 60, 48, ROOF),
        "unit_price": lambda: coin_icon(60, 64, 38) + poly([(96, 20), (116, 40), (96, 40)], PINE_LIGHT, line=3),
        "storage": lambda: block(20, 36, 88, 76, 22, WOOD) + coin_icon(64, 40, 20),
        "cable car_speed": lambda: (f'<g transform="translate(14 10)">{cable_seat(100, 100)}</g>'
                                    + seg(0, 14, 128, 6, INK, 4) + poly([(96, 60), (122, 74), (96, 88)], GOLD, line=3)),
        "cable_car": lambda: f'<g transform="translate(14 10)">{cable_seat(100, 100)}</g>' + seg(0, 14, 128, 6, INK, 4),
        "ceiling": lambda: rect(20, 30, 88, 12, ROOF, 5) + "".join(rect(26 + i * 22, 50 + (i % 2) * 14, 16, 56 - (i % 2) * 14,
                                                                          ICE_DEEP, 4) for i in range(4)),
        "prompt": lambda: exp_icon(64, 64, 40) + poly([(82, 90), (110, 90), (96, 116)], ROOF, line=3),
        "prompt2": lambda: exp_icon(64, 64, 40) + path("M80 98 L92 110 L114 84", line=6, colour=PINE_LIGHT),
        "experience": lambda: exp_icon(),
        "ticket": lambda: rect(16, 36, 96, 56, ZONE_ACCENT[10000], 10) + seg(82, 40, 82, 88, WHITE, 3)
        + star(48, 64, 16, WHITE, line=2),
        "primary_Ski": lambda: path("M14 100 L114 60", line=8, colour=ZONE_ACCENT[10001]) + pine(34, 70, 50),
        "senior_Ski": lambda: poly([(8, 112), (64, 18), (120, 112)], ZONE_ACCENT[10002]) +
        poly([(44, 52), (64, 18), (84, 52)], SNOW, line=2),
        "catering": lambda: ellipse(64, 76, 46, 26, WHITE, line=4) + ellipse(64, 70, 30, 12, ZONE_ACCENT[10003], line=3),
        "video_games": lambda: rect(14, 40, 100, 56, ZONE_ACCENT[10004], 24) + ellipse(88, 62, 8, 8, GOLD, line=2)
        + rect(30, 62, 28, 8, WHITE, 2, line=0) + rect(40, 52, 8, 28, WHITE, 2, line=0),
        "shopping": lambda: path("M30 46 Q64 0 98 46", line=6) + rect(20, 44, 88, 66, ZONE_ACCENT[10005], 10),
        "sculpture1": lambda: snow_sculpture(128, 128, 1) + block(24, 84, 80, 34, 10, ICE),
        "Snowmen": lambda: snow_sculpture(128, 128, 0) + block(24, 84, 80, 34, 10, ICE),
    }
    return pics.get(name, lambda: star(64, 64, 44))()


ZONE_ICON_NAMES = {10000: "ticket", 10001: "primary_Ski", 10002: "senior_Ski", 10003: "catering",
                   10004: "video_games", 10005: "shopping", 10006: "sculpture1", 10007: "Snowmen"}
PROPERTY_ICON_NAMES = ["ceiling", "queue_speed", "queue", "number", "conveyor_speed", "conveyor", "unit_price",
                       "storage", "cable car_speed", "cable_car", "prompt", "prompt2", "experience"]
EMOJI = {"None": None, "Cry": "cry", "Angry": "angry", "Scare": "scare", "Expect": "expect", "Excite": "excite",
         "ShowOff": "showoff", "Happy": "happy", "Hungry": "hungry", "Boring": "boring"}


def emoji(kind):
    face = {"angry": "#f08a5a", "cry": "#9fd3f5"}.get(kind, "#ffd75e")
    out = ellipse(64, 64, 52, 52, face, line=4)
    eyes = {"happy": "M36 56 Q44 44 52 56 M76 56 Q84 44 92 56", "excite": "M36 50 L50 58 L36 64 M92 50 L78 58 L92 64",
            "boring": "M34 56 L52 56 M76 56 L94 56", "angry": "M32 44 L54 56 M96 44 L74 56"}
    mouths = {"happy": "M38 80 Q64 108 90 80", "excite": "M40 78 Q64 112 88 78 Z", "cry": "M42 94 Q64 76 86 94",
              "angry": "M42 96 Q64 80 86 96", "scare": "M52 86 Q64 70 76 86 Q64 104 52 86",
              "expect": "M48 88 Q64 96 80 88", "showoff": "M40 84 Q70 100 92 78", "hungry": "M44 88 Q64 100 84 88",
              "boring": "M46 92 L82 92"}
    if kind in eyes:
        out += path(eyes[kind], line=5)
    else:
        out += ellipse(46, 54, 7, 9, INK, line=0) + ellipse(82, 54, 7, 9, INK, line=0)
    out += path(mouths.get(kind, mouths["happy"]), fill=ROOF if kind == "excite" else "none", line=5)
    if kind == "cry":
        out += ellipse(40, 74, 6, 10, ICE_DEEP, line=2) + ellipse(88, 74, 6, 10, ICE_DEEP, line=2)
    if kind == "hungry":
        out += ellipse(96, 96, 10, 14, "#9fd3f5", line=2)
    if kind == "showoff":
        out += rect(28, 44, 72, 16, INK, 6, line=0)
    return out


def icons():
    for row in table("item_config"):
        name = row["img"]
        if name == "coin":
            body = coin_icon()
        elif name == "exp":
            body = exp_icon()
        elif name.startswith("material"):
            body = material_icon(int(name.split("_")[-1]) % 100)
        elif name.startswith("card") or name.startswith("coin_card"):
            body = card_icon(int(name.split("_")[-1]) % 100 if name[-1].isdigit() else 3,
                             COIN if name.startswith("coin_card") else None)
        elif name.startswith("sculpture"):
            body = snow_sculpture(128, 128, int(name[-2:])) + block(24, 84, 80, 34, 10, ICE)
        else:
            body = card_icon(sum(map(ord, name)) % 7)
        save(f"Texture/Item/{name}.svg", ICON, ICON, body)
    for row in table("material_config"):
        save(f"Texture/GatherMaterial/{row['img']}.svg", ICON, ICON,
             material_icon(int(row["img"].split("_")[-1]) % 100, big=True))
    for zone, name in ZONE_ICON_NAMES.items():
        save(f"Texture/Zone/{name}.svg", ICON, ICON, icon_base(ZONE_ACCENT[zone]) + simple_icon(name))
    for folder in ("PropertyIcon", "QuickUpdateBuildingPropertyIcon"):
        for name in PROPERTY_ICON_NAMES:
            save(f"Texture/{folder}/icon_{name}.svg", ICON, ICON, icon_base(ICE_DEEP, "square") + simple_icon(name))
    for name, kind in EMOJI.items():
        if kind:
            save(f"Texture/Emoji/{name}.svg", ICON, ICON, emoji(kind))
    for i, row in enumerate(table("evaluation_system_config")):
        colour = hue(GOLD, -0.06 * i)
        body = ellipse(64, 64, 54, 54, tint(colour, 0.4), line=4) + "".join(
            star(64 + (j - (min(i, 4)) / 2) * 22, 64, 12 + (i > 4) * 4, colour) for j in range(min(i, 4) + 1))
        save(f"Texture/EvaluationSystem/{row['img']}.svg", ICON, ICON, body)
    for row in table("building_config"):
        bid = int(row["img"].split("_")[1])
        save(f"Texture/Building/{row['img']}.svg", ICON, ICON,
             icon_base(ICE, "square") + f'<g transform="translate(8 14) scale(0.46)">{house(240, 180, "#f7e3c8", ROOF if bid != 20060 else WOOD_DARK)}</g>')
    devices = {}
    for row in table("device_config"):
        devices.setdefault(row["img"], row["imgInScene"][0] if row["imgInScene"] else "")
    for img, scene in devices.items():
        save(f"Texture/Device/{img}.svg", ICON, ICON, icon_base(ZONE_ACCENT[10005], "square")
             + f'<g transform="translate(14 24) scale(0.625)">{device_look(scene or img, 160, 120, 1, False)}</g>')
    for i, row in enumerate(table("snow_sculpture_config")):
        save(f"Texture/IllustratedBook/{row['img']}.svg", ICON, ICON,
             icon_base(ICE, "square") + snow_sculpture(128, 128, i) + block(24, 84, 80, 34, 10, ICE))
    for n in sorted({row["img"] for row in table("bidding_task_config")}):
        save(f"Texture/Bidding/{n}.svg", ICON, ICON, icon_base(GOLD) + card_icon(int(n[-1]), hue(GOLD, int(n[-1]) * 0.1)))


# ---------------------------------------------------------------- interface kit
def panel(w, h, fill=SNOW, edge=ICE_DEEP, r=24):
    return (rect(4, 8, w - 8, h - 10, INK, r, line=0, opacity=0.25) + rect(4, 4, w - 8, h - 10, edge, r, line=4)
            + rect(14, 14, w - 28, h - 30, fill, r * 0.6, line=0))


def button(w, h, colour):
    return (rect(3, 8, w - 6, h - 10, shade(colour, 0.7), h * 0.3, line=3)
            + rect(3, 3, w - 6, h - 12, colour, h * 0.3, line=3)
            + rect(12, 8, w - 24, (h - 12) * 0.35, WHITE, h * 0.15, line=0, opacity=0.3))


def round_button(size, colour):
    """A round button standing on its darker rim, lit from above; its picture sits in the middle."""
    c, r = size / 2, size / 2 - 6
    return (ellipse(c, c + 3, r, r, shade(colour, 0.7), line=4) + ellipse(c, c - 2, r, r, colour, line=4)
            + ellipse(c, c - 2, r - 8, r - 8, tint(colour, 0.25), line=0)
            + ellipse(c, c - r * 0.55, r * 0.55, r * 0.22, WHITE, line=0, opacity=0.3))


def bubble(w, h, inner=None):
    out = path(f"M{w * 0.15:.1f} {h * 0.05:.1f} H{w * 0.85:.1f} Q{w * 0.97:.1f} {h * 0.05:.1f} {w * 0.97:.1f} "
               f"{h * 0.25:.1f} V{h * 0.6:.1f} Q{w * 0.97:.1f} {h * 0.75:.1f} {w * 0.85:.1f} {h * 0.75:.1f} "
               f"H{w * 0.6:.1f} L{w * 0.5:.1f} {h * 0.95:.1f} L{w * 0.4:.1f} {h * 0.75:.1f} H{w * 0.15:.1f} "
               f"Q{w * 0.03:.1f} {h * 0.75:.1f} {w * 0.03:.1f} {h * 0.6:.1f} V{h * 0.25:.1f} Q{w * 0.03:.1f} "
               f"{h * 0.05:.1f} {w * 0.15:.1f} {h * 0.05:.1f} Z", fill=WHITE, line=3)
    if inner:
        s = min(w, h) / 128 * 0.6
        out += f'<g transform="translate({w / 2 - 64 * s:.1f} {h * 0.4 - 64 * s:.1f}) scale({s:.3f})">{inner()}</g>'
    return out


def ribbon(w, h, colour):
    """A title ribbon: a band with folded tails behind both ends (nine-slice: the tails in the borders)."""
    dark = shade(colour, 0.72)
    tail = lambda x0, x1, xn: poly([(x0, h * 0.3), (x1, h * 0.3), (x1, h * 0.92), (x0, h * 0.92), (xn, h * 0.61)],
                                   dark, line=3)
    out = tail(4, 70, 30) + tail(w - 4, w - 70, w - 30)
    out += poly([(56, h * 0.76), (74, h * 0.92), (74, h * 0.76)], shade(colour, 0.5), line=2)
    out += poly([(w - 56, h * 0.76), (w - 74, h * 0.92), (w - 74, h * 0.76)], shade(colour, 0.5), line=2)
    out += rect(50, h * 0.1, w - 100, h * 0.66, colour, 10, line=4)
    out += rect(62, h * 0.16, w - 124, h * 0.14, WHITE, 6, line=0, opacity=0.35)
    return out


def hand():
    return (path("M52 118 L40 70 Q36 58 46 56 Q54 56 58 68 L62 30 Q64 18 74 20 Q82 22 82 34 L82 62 Q96 56 104 64 "
                 "Q114 72 110 90 L104 118 Z", fill="#fad1ad", line=4)
            + path("M82 62 L82 80 M70 64 L70 80", line=3))


def ui_kit():
    U = "Texture/UI/"
    nine = lambda b: {"border": [b, b, b, b]}
    save(U + "panel.svg", 160, 160, panel(160, 160), nine(40))
    save(U + "panel_light.svg", 160, 160, panel(160, 160, WHITE, ICE), nine(40))
    save(U + "panel_header.svg", 200, 72, rect(3, 3, 194, 62, ICE_DEEP, 20) + rect(12, 8, 176, 18, WHITE, 8,
                                                                                   line=0, opacity=0.25), nine(28))
    for name, colour in [("green", "#4fb86a"), ("blue", "#3f86c8"), ("orange", "#f08a3c"), ("grey", "#9aa8b8"),
                         ("red", ROOF), ("gold", GOLD)]:
        save(U + f"button_{name}.svg", 200, 84, button(200, 84, colour), nine(30))
    save(U + "button_round.svg", 130, 130, round_button(130, "#f08a3c"))
    save(U + "tab_on.svg", 160, 72, rect(3, 3, 154, 80, WHITE, 18), {"border": [24, 0, 24, 24]})
    save(U + "tab_off.svg", 160, 72, rect(3, 10, 154, 80, tint(ICE_DEEP, 0.5), 18), {"border": [24, 0, 24, 24]})
    save(U + "bar_back.svg", 120, 32, rect(2, 2, 116, 28, "#2a3650", 14, line=2), nine(15))
    save(U + "bar_fill.svg", 120, 32, rect(4, 4, 112, 24, "#58d68d", 12, line=0)
         + rect(10, 7, 100, 7, WHITE, 4, line=0, opacity=0.35), nine(14))
    save(U + "bar_fill_praise.svg", 120, 32, rect(4, 4, 112, 24, ZONE_ACCENT[10007], 12, line=0)
         + rect(10, 7, 100, 7, WHITE, 4, line=0, opacity=0.35), nine(14))
    save(U + "top_bar.svg", 200, 96, rect(0, 0, 200, 92, "#2a3650", 0, line=0, opacity=0.85)
         + rect(0, 86, 200, 10, ICE_DEEP, 0, line=0), {"border": [10, 20, 10, 10]})
    save(U + "counter_back.svg", 200, 64, rect(3, 3, 194, 58, "#1c2438", 29, line=3, opacity=0.9)
         + rect(3, 3, 194, 58, "none", 29, line=3), nine(30))
    save(U + "dot_red.svg", 36, 36, ellipse(18, 18, 15, 15, "#ff4d4d", line=3) + ellipse(14, 13, 5, 4, WHITE, line=0,
                                                                                          opacity=0.6))
    save(U + "toast.svg", 200, 72, rect(2, 2, 196, 68, "#1c2438", 30, line=0, opacity=0.82), nine(32))
    save(U + "close.svg", 72, 72, ellipse(36, 36, 32, 32, ROOF, line=4) + path("M24 24 L48 48 M48 24 L24 48", line=7,
                                                                              colour=WHITE))
    save(U + "hand.svg", ICON, ICON, hand(), {"pivot": [0.45, 1.0]})
    save(U + "mask_hole.svg", 256, 256, ellipse(128, 128, 124, 124, WHITE, line=0))
    save(U + "mask.svg", 32, 32, rect(0, 0, 32, 32, "#0b1220", 0, line=0, opacity=0.7), nine(8))
    save(U + "word_box.svg", 200, 120, panel(200, 120, WHITE, GOLD, 20), nine(36))
    save(U + "bubble.svg", 128, 112, bubble(128, 112))
    save(U + "ribbon_gold.svg", 300, 110, ribbon(300, 110, GOLD), {"border": [80, 20, 80, 20]})
    save(U + "star_on.svg", 64, 64, star(32, 34, 28, GOLD, line=3))
    save(U + "star_off.svg", 64, 64, star(32, 34, 28, "#c5cfdb", line=3))
    save(U + "lock.svg", 96, 96, padlock(48, 52, 56))
    save(U + "arrow_up.svg", 64, 64, poly([(32, 6), (58, 34), (42, 34), (42, 58), (22, 58), (22, 34), (6, 34)],
                                          "#58d68d", line=3))
    save(U + "icon_upgrade.svg", ICON, ICON, icon_base("#58d68d") + poly(
        [(64, 22), (100, 60), (78, 60), (78, 100), (50, 100), (50, 60), (28, 60)], "#58d68d", line=4))
    save(U + "icon_settings.svg", ICON, ICON, icon_base(STONE) + "".join(
        rect(58, 14, 12, 100, STONE, 4, line=3).replace("/>", f' transform="rotate({a} 64 64)"/>') for a in (0, 60, 120))
        + ellipse(64, 64, 32, 32, STONE, line=4) + ellipse(64, 64, 12, 12, WHITE, line=3))
    save(U + "icon_task.svg", ICON, ICON, icon_base(GOLD) + rect(34, 22, 60, 84, WHITE, 8, line=4) + "".join(
        path(f"M44 {44 + 18 * i} L52 {52 + 18 * i} L64 {38 + 18 * i}", line=4, colour=PINE_LIGHT) for i in range(3)))
    save(U + "icon_ad.svg", ICON, ICON, icon_base(ROOF) + rect(22, 36, 84, 56, ROOF, 12, line=4)
         + poly([(56, 50), (78, 64), (56, 78)], WHITE, line=2))
    save(U + "icon_rating.svg", ICON, ICON, icon_base(GOLD) + star(64, 64, 40))
    save(U + "icon_book.svg", ICON, ICON, icon_base(ICE_DEEP) + rect(26, 26, 76, 80, ICE_DEEP, 8, line=4)
         + rect(36, 34, 56, 64, WHITE, 4, line=2) + star(64, 64, 16))
    save(U + "icon_chest.svg", ICON, ICON, icon_base(WOOD) + block(22, 40, 84, 64, 24, WOOD) + rect(56, 58, 16, 20,
                                                                                                   GOLD, 3, line=3))
    save(U + "icon_hourglass.svg", ICON, ICON, poly([(34, 18), (94, 18), (64, 64)], ICE, line=4)
         + poly([(34, 110), (94, 110), (64, 64)], GOLD, line=4) + rect(28, 12, 72, 10, WOOD, 4, line=3)
         + rect(28, 106, 72, 10, WOOD, 4, line=3))


def effects():
    E = "Texture/Effect/"
    save(E + "coin.svg", 64, 64, coin_icon(32, 32, 26))
    save(E + "exp.svg", 64, 64, exp_icon(32, 32, 26))
    save(E + "star.svg", 64, 64, star(32, 33, 28, GOLD, line=3))
    save(E + "sparkle.svg", 64, 64, poly([(32, 0), (38, 26), (64, 32), (38, 38), (32, 64), (26, 38), (0, 32),
                                          (26, 26)], "#fffbe0", line=0) + ellipse(32, 32, 6, 6, WHITE, line=0))
    save(E + "heart.svg", 64, 64, path("M32 56 C8 40 4 24 12 14 C20 4 30 10 32 18 C34 10 44 4 52 14 C60 24 56 40 32 56 Z",
                                       fill=ZONE_ACCENT[10007], line=3))
    save(E + "cloud.svg", 128, 80, "".join(ellipse(x, y, r, r * 0.8, WHITE, line=3) for x, y, r in
                                           [(34, 50, 26), (64, 36, 32), (96, 50, 26), (64, 56, 30)])
         + rect(30, 50, 68, 24, WHITE, 10, line=0))
    save(E + "snowflake.svg", 32, 32, "".join(seg(16, 16, 16 + 14 * math.cos(a), 16 + 14 * math.sin(a), WHITE, 3)
                                              for a in [i * math.pi / 3 for i in range(6)]))
    for i, c in enumerate([ROOF, GOLD, ICE_DEEP, PINE_LIGHT, ZONE_ACCENT[10007]]):
        save(E + f"confetti_{i + 1}.svg", 24, 16, rect(2, 2, 20, 12, c, 2, line=0))
    save(E + "balloon.svg", 200, 280, ellipse(100, 100, 90, 96, ROOF) + "".join(
        path(f"M{100 + dx} 8 Q{100 + dx * 2.4} 100 {100 + dx} 196", line=3, colour=GOLD) for dx in (-40, 0, 40))
        + seg(60, 190, 80, 236, INK, 3) + seg(140, 190, 120, 236, INK, 3) + block(72, 230, 56, 46, 12, WOOD))
    save(E + "bus.svg", 360, 180, shadow(180, 170, 170, 10) + block(10, 20, 340, 140, 30, GOLD) + "".join(
        rect(30 + i * 62, 66, 48, 40, ICE, 6, line=3) for i in range(5)) + ellipse(80, 160, 22, 22, INK)
        + ellipse(280, 160, 22, 22, INK), {"pixelsPerUnit": 100})
    save(E + "airplane.svg", 240, 140, ellipse(120, 70, 100, 28, WHITE) + poly([(100, 70), (150, 70), (110, 130)],
                                                                              ICE_DEEP)
         + poly([(30, 56), (44, 20), (60, 56)], ROOF) + "".join(ellipse(150 - i * 26, 62, 8, 8, ICE, line=2)
                                                              for i in range(4)))
    save(E + "bird.svg", 64, 48, ellipse(32, 28, 18, 12, "#5b7fa8") + poly([(28, 24), (40, 4), (44, 24)], "#46648a")
         + poly([(48, 26), (60, 28), (48, 32)], GOLD, line=2))


def guest_look(skin):
    with open(os.path.join(ROOT, "Skeleton", "Guest.json")) as f:
        skins = {k["name"]: k for k in json.load(f)["skins"]}
    look = skins.get(skin, skins.get("default", {}))
    colour = lambda key, default: hexof(*look[key][:3]) if key in look else default
    return colour("color", ZONE_ACCENT[10000]), colour("hatColor", ICE_DEEP), colour("trousers", "#2f3f66"), \
        colour("skinTone", "#fad1ad")


def portraits():
    """Each guest kind's head (praise windows, the congratulation) and whole body (the guest book), by skin."""
    for row in table("guest_config"):
        skin = row["skin"]
        jacket, hat, trousers, tone = guest_look(skin)
        head = (icon_base(jacket) + rect(34, 86, 60, 40, jacket, 18, line=4) + ellipse(64, 62, 30, 30, tone, line=4)
                + ellipse(54, 62, 4, 5, INK, line=0) + ellipse(74, 62, 4, 5, INK, line=0)
                + path("M54 76 Q64 84 74 76", line=3)
                + path("M34 58 A30 30 0 0 1 94 58 Z", fill=hat, line=4))
        save(f"Texture/GuestHead/{skin}.svg", ICON, ICON, head)
        save(f"Texture/CongratulateGainPraise/{skin}.svg", ICON, ICON, head + star(104, 24, 16))
        save(f"Texture/GuestBody/{skin}.svg", 128, 192,
             person(64, 184, 176, jacket, hat, trousers, tone))


def reward_bubbles():
    """The tappable bubble over a guest: an empty speech bubble and one pictogram per kind, drawn apart so the game
    puts the pictogram of the bubble's kind over the background."""
    save("Texture/GuestBubble/RewardBack.svg", 128, 112, bubble(128, 112))
    pink = ZONE_ACCENT[10007]
    icons_ = {
        "Word": "".join(ellipse(28 + 36 * i, 64, 13, 13, ICE_DEEP, line=4) for i in range(3)),
        "PraiseValue": (path("M64 112 C22 84 10 58 22 38 C34 18 56 24 64 42 C72 24 94 18 106 38 C118 58 106 84 64 112 Z",
                             fill=pink, line=4) + star(64, 62, 26, GOLD, line=3)),
        "AirPlane": (poly([(54, 64), (82, 64), (52, 116)], ICE_DEEP, line=4)
                     + poly([(54, 64), (82, 64), (52, 12)], ICE_DEEP, line=4)
                     + poly([(10, 64), (18, 36), (34, 64)], ROOF, line=4)
                     + ellipse(66, 64, 56, 17, ZONE_ACCENT[10001], line=4)
                     + rect(30, 54, 60, 6, WHITE, 3, line=0, opacity=0.35)
                     + "".join(ellipse(94 - i * 18, 64, 5, 5, WHITE, line=2) for i in range(3))),
        "Publicity": (poly([(22, 52), (62, 52), (104, 22), (104, 106), (62, 76), (22, 76)], ZONE_ACCENT[10000], line=4)
                      + rect(30, 76, 20, 30, shade(ZONE_ACCENT[10000], 0.8), 6, line=4)
                      + rect(30, 56, 28, 10, WHITE, 5, line=0, opacity=0.3)
                      + seg(112, 40, 124, 32, INK, 4) + seg(114, 64, 126, 64, INK, 4) + seg(112, 88, 124, 96, INK, 4)),
    }
    icons_["Coin"] = coin_icon(64, 64, 46)
    for name, body in icons_.items():
        save(f"Texture/GuestBubble/{name}.svg", ICON, ICON, body)


def sos_sign():
    """A guest calling for help: a red warning sign with an exclamation mark drawn as shapes."""
    return (poly([(64, 10), (118, 112), (10, 112)], ROOF, line=5)
            + rect(56, 40, 16, 44, WHITE, 7, line=3) + ellipse(64, 98, 9, 9, WHITE, line=3))


def bubbles_and_awards():
    for name, inner in [("task_order", lambda: rect(34, 22, 60, 84, WHITE, 8, line=4) + "".join(
            rect(44, 40 + 16 * i, 40, 6, STONE, 3, line=0) for i in range(4))),
                        ("hourglass", lambda: poly([(34, 18), (94, 18), (64, 64)], ICE, line=4)
                         + poly([(34, 110), (94, 110), (64, 64)], GOLD, line=4)),
                        ("Happy", lambda: emoji("happy")), ("Sos", sos_sign)]:
        save(f"Texture/GuestBubble/{name}.svg", 128, 112, bubble(128, 112, inner))
    reward_bubbles()
    names = set()
    for t in ("treasure_hunt_clearance_reward_config", "treasure_hunt_function_piece_config",
              "treasure_hunt_reward_piece_config"):
        names.update(row["img"] for row in table(t))
    for i, name in enumerate(sorted(names)):
        if name.startswith("material"):
            body = material_icon(int(name.split("_")[-1]) % 100)
        elif name.startswith("sculpture"):
            body = snow_sculpture(128, 128, int(name[-2:])) + block(24, 84, 80, 34, 10, ICE)
        elif name.startswith("th_piece"):
            body = icon_base(ICE_DEEP, "square") + star(64, 64, 30, hue(GOLD, int(name[-1]) * 0.15))
        else:
            body = card_icon(i, COIN if name.startswith("coin") else None)
        save(f"Texture/TreasureHuntAward/{name}.svg", ICON, ICON, body)
    hunt_pieces()


def coin_pile():
    return (shadow(64, 112, 46, 6) + "".join(ellipse(38 + 26 * i, 100 - 4 * (i % 2), 22, 8, shade(COIN, 0.8), line=3)
                                              for i in range(3))
            + coin_icon(44, 74, 26) + coin_icon(84, 78, 26) + coin_icon(64, 50, 30))


def coin_bag():
    sack = "#d9a65a"
    return (shadow(64, 116, 42, 6)
            + path("M30 112 Q16 70 44 50 L84 50 Q112 70 98 112 Z", fill=sack, line=4)
            + path("M44 50 Q40 30 52 26 L76 26 Q88 30 84 50 Z", fill=tint(sack, 0.2), line=4)
            + rect(40, 44, 48, 10, WOOD_DARK, 5, line=3)
            + coin_icon(64, 86, 20) + rect(36, 64, 16, 6, WHITE, 3, line=0, opacity=0.3))


def card_back(colour):
    return (shadow(64, 116, 36, 6) + rect(26, 12, 76, 102, colour, 10, line=4)
            + rect(34, 20, 60, 86, shade(colour, 0.85), 6, line=2.5) + star(64, 63, 20, GOLD, line=2.5))


def bomb(burst=False):
    out = shadow(64, 116, 38, 6)
    if burst:
        out += poly([(64 + 52 * math.cos(a * math.pi / 8) * (1 if a % 2 else 0.6),
                      70 + 48 * math.sin(a * math.pi / 8) * (1 if a % 2 else 0.6)) for a in range(16)],
                    "#f08a3c", line=4)
        out += poly([(64 + 30 * math.cos(a * math.pi / 6) * (1 if a % 2 else 0.55),
                      70 + 28 * math.sin(a * math.pi / 6) * (1 if a % 2 else 0.55)) for a in range(12)], GOLD, line=3)
        return out
    out += ellipse(60, 74, 38, 38, "#3a4660", line=4) + ellipse(48, 62, 10, 8, WHITE, line=0, opacity=0.3)
    out += rect(70, 26, 18, 16, STONE, 3, line=3, )
    out += path("M80 26 Q86 12 98 14", line=3) + star(100, 14, 9, GOLD, line=2)
    return out


def hunt_pieces():
    """The board's own pictures: the coin pile, the coin bag of a level's coins, the back of a card, the bomb and
    its burst, each sculpture as the hunt shows it, and each material as a piece shows it."""
    save("Texture/TreasureHuntAward/earnings.svg", ICON, ICON, coin_pile())
    save("Texture/TreasureHuntAward/coinBag.svg", ICON, ICON, coin_bag())
    save("Texture/TreasureHuntAward/card_red.svg", ICON, ICON, card_back(ROOF))
    save("Texture/TreasureHuntAward/bomb.svg", ICON, ICON, bomb())
    save("Texture/TreasureHuntAward/bomb1.svg", ICON, ICON, bomb(True))
    for i, row in enumerate(table("snow_sculpture_config")):
        save(f"Texture/TreasureHuntAward/{row['img']}.svg", ICON, ICON,
             icon_base(ICE) + snow_sculpture(128, 128, i) + block(24, 84, 80, 34, 10, ICE))
    # A material piece shows its item's picture from the gathering folder.
    for row in table("item_config"):
        if row["img"].startswith("material_"):
            save(f"Texture/GatherMaterial/{row['img']}.svg", ICON, ICON, material_icon(int(row["img"].split("_")[-1]) % 100))


SEGMENTS = {"0": "abcdef", "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg",
            "7": "abc", "8": "abcdefg", "9": "abcdfg"}


def digit(x, y, w, h, ch, colour=WHITE, t=None):
    """A seven-segment digit in the box (x, y, w, h): images carry no text, but numbers on badges read this way."""
    t = t or w * 0.22
    bars = {"a": (x, y, x + w, y), "b": (x + w, y, x + w, y + h / 2), "c": (x + w, y + h / 2, x + w, y + h),
            "d": (x, y + h, x + w, y + h), "e": (x, y + h / 2, x, y + h), "f": (x, y, x, y + h / 2),
            "g": (x, y + h / 2, x + w, y + h / 2)}
    return "".join(seg(*bars[b], colour, t) for b in SEGMENTS.get(ch, ""))


def multiplier_badge(percent):
    out = ellipse(64, 64, 58, 40, ROOF, line=4) + ellipse(64, 58, 50, 28, tint(ROOF, 0.2), line=0)
    out += path("M14 50 L26 66 M26 50 L14 66", line=5, colour=WHITE)
    text = str(percent)
    for i, ch in enumerate(text):
        out += digit(34 + i * 20, 46, 12, 28, ch)
    px = 34 + len(text) * 20
    out += ellipse(px + 2, 49, 3.5, 3.5, WHITE, line=0) + seg(px + 12, 46, px, 74, WHITE, 4) + ellipse(px + 10, 71, 3.5, 3.5, WHITE, line=0)
    return out


def buttons_and_badges():
    for name, colour in [("button_red", ROOF), ("button_blue", "#3f86c8"), ("button_green", "#4fb86a"),
                         ("button_orange", "#f08a3c"), ("button_grey", "#9aa8b8")]:
        save(f"Texture/Button/{name}.svg", 200, 84, button(200, 84, colour), {"border": [30, 30, 30, 30]})
    for percent in (150, 200, 300, 400, 500):
        save(f"Texture/ResidentAdMultipleImage/X{percent}%.svg", ICON, ICON, multiplier_badge(percent))
    save("Texture/Item/gold.svg", ICON, ICON, coin_icon())


def general_windows():
    """The pictures of the general windows: the story's coloured photo, the help pages, the offline coin pile."""
    def landscape(w, h, colourful=True):
        sky = "#8fd0f5" if colourful else "#c9b48a"
        out = rect(0, 0, w, h, sky, 0, line=0)
        out += poly([(0, h * 0.62), (w * 0.3, h * 0.2), (w * 0.55, h * 0.6)], SNOW_SHADE, line=2)
        out += poly([(w * 0.35, h * 0.62), (w * 0.7, h * 0.12), (w, h * 0.55), (w, h * 0.62)], SNOW, line=2)
        out += rect(0, h * 0.6, w, h * 0.4, SNOW, 0, line=0)
        out += "".join(pine(w * x, h * 0.82, h * 0.22) for x in (0.12, 0.2, 0.86))
        out += block(w * 0.42, h * 0.6, w * 0.18, h * 0.16, 10, ROOF if colourful else WOOD_DARK)
        out += "".join(person(w * (0.3 + 0.12 * i), h * 0.92, h * 0.18, ["#3f86c8", "#f08a3c", "#4fb86a"][i])
                       for i in range(3)) if colourful else ""
        return out
    save("Texture/Plot/photo_color.svg", 460, 340, landscape(460, 340) + rect(2, 2, 456, 336, "none", 8, line=4))
    H = "Texture/Help/"
    save(H + "SnowSculpture1.svg", 300, 220, rect(0, 0, 300, 220, SNOW, 16, line=3)
         + snow_sculpture(300, 220, 1) + star(250, 40, 22))
    save(H + "SnowSculpture2.svg", 300, 220, rect(0, 0, 300, 220, SNOW, 16, line=3)
         + pedestal(300, 220, level=1, sculpture=snow_sculpture(300, 220, 3)) + "".join(person(60 + 180 * i, 210, 70, "#3f86c8") for i in range(2)))
    save(H + "SnowSculpture3.svg", 300, 220, rect(0, 0, 300, 220, SNOW, 16, line=3)
         + block(90, 90, 120, 100, 24, WOOD) + rect(138, 120, 24, 30, GOLD, 4, line=3) + star(150, 60, 26))
    save(H + "Guest1.svg", 300, 220, rect(0, 0, 300, 220, SNOW, 16, line=3)
         + "".join(person(70 + 80 * i, 200, 150, ["#f08a3c", "#3f86c8", "#4fb86a"][i]) for i in range(3)))
    save(H + "Guest2.svg", 300, 220, rect(0, 0, 300, 220, SNOW, 16, line=3) + person(110, 200, 160, "#3f86c8")
         + poly([(200, 150), (240, 90), (280, 150)], "#58d68d", line=3) + rect(226, 150, 28, 50, "#58d68d", 2, line=3))
    save("Texture/Effect/bigMoney.svg", 180, 140, "".join(
        coin_icon(50 + 40 * (i % 3), 100 - 36 * (i // 3), 30) for i in range(6)))


# ---------------------------------------------------------------- skeleton figures
# Pictures of the skeletons drawn as sprite figures (assets/Skeleton/*.json with "figure": "sprite"): each stands on
# the bottom of its box, the box is the skeleton's width × height at 100 px per unit (the story at 125), and the
# animation only moves it (bob, rock, spin, pulse, drift), so a picture holds no motion of its own.
HORSE_COLOURS = {1: "#d8404f", 2: "#3f86c8", 3: "#f4c430", 4: "#4fb86a"}


def guardrail(w, h):
    out = shadow(w / 2, h - 3, w * 0.48, h * 0.06)
    for x in (w * 0.1, w * 0.9):
        out += rect(x - 5, h * 0.25, 10, h * 0.72, WOOD_DARK, 2, line=2)
    out += rect(w * 0.05, h * 0.3, w * 0.9, h * 0.26, WHITE, 4)
    out += "".join(poly([(w * (0.1 + 0.16 * i), h * 0.3), (w * (0.18 + 0.16 * i), h * 0.3),
                         (w * (0.1 + 0.16 * i), h * 0.56), (w * (0.02 + 0.16 * i), h * 0.56)], ROOF, line=0)
                   for i in range(1, 6))
    return out + rect(w * 0.05, h * 0.3, w * 0.9, h * 0.26, "none", 4)


def burst(w, h, colour=GOLD, rays=8):
    cx, cy = w / 2, h / 2
    out = "".join(poly([(cx + w * 0.46 * math.cos(a), cy + h * 0.46 * math.sin(a)),
                        (cx + w * 0.12 * math.cos(a + 0.25), cy + h * 0.12 * math.sin(a + 0.25)),
                        (cx + w * 0.12 * math.cos(a - 0.25), cy + h * 0.12 * math.sin(a - 0.25))], "#fffbe0", line=2)
                  for a in [i * 2 * math.pi / rays for i in range(rays)])
    return out + ellipse(cx, cy, w * 0.2, h * 0.2, colour) + star(cx, cy, w * 0.14, WHITE, line=0)


def star_row(w, h, count):
    r = min(h * 0.42, w / (2.4 * 5))
    start = w / 2 - (count - 1) * r * 1.2
    return "".join(star(start + i * r * 2.4, h * 0.55, r, line=3) for i in range(count))


def fish(w, h):
    return (ellipse(w * 0.45, h * 0.5, w * 0.34, h * 0.36, "#f08a3c")
            + poly([(w * 0.76, h * 0.5), (w * 0.97, h * 0.15), (w * 0.97, h * 0.85)], "#e8663a", line=2)
            + ellipse(w * 0.25, h * 0.42, 3, 3, INK, line=0) + path(f"M{w * 0.5:.1f} {h * 0.2:.1f} Q{w * 0.58:.1f} "
                                                                   f"{h * 0.5:.1f} {w * 0.5:.1f} {h * 0.8:.1f}", line=2))


def money_airplane(w, h):
    """The money airplane: a small red plane towing a banner of coins."""
    out = path(f"M{w * 0.62:.1f} {h * 0.38:.1f} L{w * 0.46:.1f} {h * 0.62:.1f}", line=2)
    out += rect(w * 0.04, h * 0.56, w * 0.46, h * 0.3, WHITE, 8)
    out += "".join(coin_icon(w * (0.12 + 0.1 * i), h * 0.71, h * 0.1) for i in range(4))
    out += ellipse(w * 0.76, h * 0.32, w * 0.2, h * 0.11, ROOF)
    out += poly([(w * 0.56, h * 0.3), (w * 0.6, h * 0.1), (w * 0.66, h * 0.28)], ROOF)
    out += poly([(w * 0.72, h * 0.36), (w * 0.86, h * 0.36), (w * 0.76, h * 0.56)], tint(ROOF, 0.3))
    out += "".join(ellipse(w * (0.74 + 0.06 * i), h * 0.29, w * 0.018, h * 0.03, ICE, line=1.5) for i in range(3))
    out += rect(w * 0.955, h * 0.2, w * 0.025, h * 0.24, STONE, 2, line=2)
    return out


def horse_bottom(w, h, colour, level):
    out = shadow(w / 2, h - 3, w * 0.44, h * 0.08)
    out += path(f"M{w * 0.04:.1f} {h * 0.72:.1f} Q{w * 0.5:.1f} {h * 1.02:.1f} {w * 0.96:.1f} {h * 0.72:.1f}",
                line=7, colour=WOOD_DARK)
    out += rect(w * 0.24, h * 0.45, w * 0.06, h * 0.35, colour, 2, line=2)
    out += rect(w * 0.66, h * 0.45, w * 0.06, h * 0.35, colour, 2, line=2)
    out += ellipse(w * 0.46, h * 0.36, w * 0.3, h * 0.2, colour)
    out += path(f"M{w * 0.16:.1f} {h * 0.3:.1f} Q{w * 0.06:.1f} {h * 0.36:.1f} {w * 0.08:.1f} {h * 0.62:.1f}",
                line=5, colour=WOOD_DARK)
    saddle = GOLD if level >= 2 else ICE_DEEP
    out += rect(w * 0.36, h * 0.12, w * 0.2, h * 0.14, saddle, 4, line=2)
    return out + level_marks(w, level - 1, y=0)


def horse_top(w, h, colour, level):
    out = poly([(w * 0.48, h * 0.9), (w * 0.62, h * 0.28), (w * 0.86, h * 0.2), (w * 0.8, h * 0.9)], colour)
    out += poly([(w * 0.72, h * 0.14), (w * 0.98, h * 0.3), (w * 0.94, h * 0.44), (w * 0.7, h * 0.36)], colour)
    out += ellipse(w * 0.8, h * 0.24, w * 0.025, w * 0.025, INK, line=0)
    out += poly([(w * 0.68, h * 0.16), (w * 0.72, h * 0.02), (w * 0.78, h * 0.15)], colour, line=2)
    mane = GOLD if level >= 2 else WOOD_DARK
    out += path(f"M{w * 0.66:.1f} {h * 0.18:.1f} Q{w * 0.5:.1f} {h * 0.5:.1f} {w * 0.5:.1f} {h * 0.86:.1f}",
                line=6, colour=mane)
    out += seg(w * 0.8, h * 0.42, w * 0.58, h * 0.62, INK, 2)
    return out


def worker(w, h, tool):
    """A park hand at a material site: with an axe (wood), a rod (fishing) or a pickaxe (mining)."""
    out = person(w * 0.42, h * 0.97, h * 0.62, "#f08a3c", hat=ROOF)
    hand = (w * 0.52, h * 0.62)
    if tool == "wood":
        out += seg(*hand, w * 0.78, h * 0.4, WOOD_DARK, 5) + poly([(w * 0.74, h * 0.3), (w * 0.9, h * 0.36),
                                                                   (w * 0.84, h * 0.5)], STONE)
        out += block(w * 0.66, h * 0.78, w * 0.3, h * 0.18, 8, WOOD)
    elif tool == "fishing":
        out += seg(*hand, w * 0.92, h * 0.22, WOOD_DARK, 4) + path(
            f"M{w * 0.92:.1f} {h * 0.22:.1f} L{w * 0.92:.1f} {h * 0.8:.1f}", line=1.5)
        out += ellipse(w * 0.86, h * 0.88, w * 0.14, h * 0.05, ICE_DEEP) + ellipse(w * 0.92, h * 0.8, 4, 4, ROOF, line=1)
    else:
        out += seg(*hand, w * 0.8, h * 0.36, WOOD_DARK, 5) + path(
            f"M{w * 0.66:.1f} {h * 0.36:.1f} Q{w * 0.8:.1f} {h * 0.26:.1f} {w * 0.94:.1f} {h * 0.4:.1f}", line=5,
            colour=STONE)
        out += poly([(w * 0.64, h * 0.96), (w * 0.78, h * 0.66), (w * 0.98, h * 0.96)], STONE)
    return out


def hunt_figures():
    F = "Texture/Figure/"
    save(F + "TreasureHuntArrow.svg", 90, 60, poly([(4, 20), (50, 20), (50, 4), (86, 30), (50, 56), (50, 40),
                                                  (4, 40)], GOLD))
    save(F + "TreasureHuntChaos.svg", 80, 80, "".join(path(
        f"M40 40 Q{40 + 34 * math.cos(a):.1f} {40 + 34 * math.sin(a):.1f} {40 + 30 * math.cos(a + 1.2):.1f} "
        f"{40 + 30 * math.sin(a + 1.2):.1f}", line=5, colour=c) for a, c in
        [(0, "#8a5cb8"), (2.1, ICE_DEEP), (4.2, ZONE_ACCENT[10007])]) + ellipse(40, 40, 8, 8, WHITE))
    save(F + "TreasureHuntIce_0.svg", 80, 80, rect(6, 6, 68, 68, ICE, 10) + rect(14, 12, 20, 8, WHITE, 4, line=0,
                                                                                 opacity=0.6))
    save(F + "TreasureHuntIce_1.svg", 80, 80, rect(6, 6, 68, 68, ICE, 10) + path(
        "M40 6 L34 30 L48 42 L38 74 M34 30 L12 36 M48 42 L72 50", line=3, colour=WHITE))
    save(F + "TreasureHuntJoin.svg", 400, 160, rect(10, 20, 380, 120, ROOF, 30) + rect(24, 32, 352, 20, WHITE, 10,
                                                                                         line=0, opacity=0.3)
         + star(60, 80, 30) + star(340, 80, 30))
    save(F + "TreasureHuntPliers.svg", 80, 80, seg(22, 74, 46, 26, STONE, 8) + seg(58, 74, 34, 26, STONE, 8)
         + seg(22, 74, 46, 26, INK, 2) + seg(58, 74, 34, 26, INK, 2) + ellipse(40, 42, 6, 6, ROOF))


def story_scene(w, h, step):
    """The intro story's pictures: the valley forgotten, its old photo, and the valley alive again."""
    sky = ["#9aa8b8", "#c9b48a", "#8fd0f5"][step - 1]
    out = rect(0, 0, w, h, sky, 24)
    if step == 2:
        out += rect(w * 0.1, h * 0.2, w * 0.8, h * 0.56, "#e9dcc0", 10, line=5)
        out += poly([(w * 0.16, h * 0.6), (w * 0.38, h * 0.32), (w * 0.56, h * 0.6)], "#d3c4a0", line=2)
        out += poly([(w * 0.4, h * 0.6), (w * 0.64, h * 0.28), (w * 0.84, h * 0.6)], "#f4ead6", line=2)
        out += rect(w * 0.14, h * 0.6, w * 0.72, h * 0.12, "#f4ead6", 0, line=0)
        out += block(w * 0.42, h * 0.52, w * 0.16, h * 0.12, 8, "#a8875a")
        out += "".join(person(w * (0.26 + 0.12 * i), h * 0.72, h * 0.12, "#8a6a44") for i in range(2))
        out += "".join(ellipse(w * x, h * y, w * 0.05, h * 0.03, "#b8a888", line=0, opacity=0.7)
                       for x, y in [(0.3, 0.3), (0.6, 0.45), (0.72, 0.66), (0.22, 0.5)])
        return out + rect(0, 0, w, h, "none", 24, line=5)
    alive = step == 3
    out += poly([(0, h * 0.55), (w * 0.3, h * 0.18), (w * 0.58, h * 0.55)], SNOW_SHADE, line=3)
    out += poly([(w * 0.38, h * 0.55), (w * 0.72, h * 0.1), (w, h * 0.46), (w, h * 0.55)], SNOW, line=3)
    out += rect(0, h * 0.55, w, h * 0.45, SNOW, 0, line=0)
    if alive:
        out += ellipse(w * 0.82, h * 0.12, w * 0.08, w * 0.08, GOLD)
    out += "".join(pine(w * x, h * y, h * 0.2) for x, y in [(0.1, 0.7), (0.2, 0.66), (0.88, 0.72)])
    lodge = ROOF if alive else "#8a7a6a"
    out += block(w * 0.3, h * 0.56, w * 0.4, h * 0.22, 14, WOOD if alive else "#8a7a6a")
    out += poly([(w * 0.26, h * 0.6), (w * 0.5, h * 0.44), (w * 0.74, h * 0.6)], lodge)
    for x in (0.36, 0.58):
        out += rect(w * x, h * 0.64, w * 0.08, h * 0.06, "#fff3b0" if alive else WOOD_DARK, 3, line=2)
        if not alive:
            out += seg(w * x, h * 0.64, w * (x + 0.08), h * 0.7, INK, 2)
    out += rect(w * 0.47, h * 0.68, w * 0.06, h * 0.1, WOOD_DARK, 2, line=2)
    if alive:
        out += "".join(seg(w * x, h * 0.44, w * x, h * 0.3, INK, 2) + poly([(w * x, h * 0.3), (w * (x + 0.06),
                       h * 0.33), (w * x, h * 0.36)], c, line=1.5) for x, c in [(0.32, GOLD), (0.68, ICE_DEEP)])
        out += f'<g transform="translate({w * 0.42:.1f} {h * 0.74:.1f})">' + snowman(w * 0.16, h * 0.22, 3) + "</g>"
        out += "".join(person(w * (0.14 + 0.1 * i), h * 0.95, h * 0.16, c) for i, c in
                       enumerate(["#3f86c8", "#f08a3c", "#4fb86a"]))
        out += "".join(person(w * (0.7 + 0.1 * i), h * 0.93, h * 0.15, c) for i, c in
                       enumerate([ZONE_ACCENT[10007], "#8a5cb8"]))
    else:
        out += rect(w * 0.12, h * 0.82, w * 0.22, h * 0.08, "#8a7a6a", 3, line=2) + seg(
            w * 0.16, h * 0.9, w * 0.16, h * 0.97, INK, 3) + seg(w * 0.3, h * 0.9, w * 0.3, h * 0.97, INK, 3)
        out += "".join(ellipse(w * x, h * y, w * 0.012, w * 0.012, WHITE, line=0) for x, y in
                       [(0.1, 0.1), (0.3, 0.3), (0.5, 0.15), (0.7, 0.35), (0.9, 0.2), (0.2, 0.45), (0.62, 0.5)])
    return out + rect(0, 0, w, h, "none", 24, line=5)


def hammer(w, h):
    """A builder's mallet, head up-right, held by the bottom of its handle (it squashes as it strikes)."""
    handle = poly([(w * 0.16, h * 0.92), (w * 0.26, h * 0.98), (w * 0.66, h * 0.34), (w * 0.56, h * 0.28)], WOOD)
    head = poly([(w * 0.36, h * 0.26), (w * 0.66, h * 0.04), (w * 0.92, h * 0.4), (w * 0.62, h * 0.62)], STONE)
    shine = poly([(w * 0.44, h * 0.26), (w * 0.64, h * 0.12), (w * 0.7, h * 0.2), (w * 0.5, h * 0.34)], WHITE,
                 line=0, opacity=0.4)
    band = seg(w * 0.5, h * 0.44, w * 0.78, h * 0.22, INK, 2)
    return handle + head + shine + band


def build_site(w, h):
    """What stands over a zone while it is built: scaffolding with planks, a small crane, cones and a striped
    barrier, all on a trodden patch of snow."""
    out = ellipse(w / 2, h * 0.9, w * 0.48, h * 0.09, SNOW_SHADE, line=0)
    out += shadow(w / 2, h * 0.93, w * 0.44, h * 0.05)
    # scaffolding: poles, cross braces and two planks
    x0, x1, top, foot = w * 0.16, w * 0.62, h * 0.3, h * 0.86
    for x in (x0, (x0 + x1) / 2, x1):
        out += seg(x, top, x, foot, "#5a6b80", 6)
    for y0, y1 in ((top, (top + foot) / 2), ((top + foot) / 2, foot)):
        out += seg(x0, y0, (x0 + x1) / 2, y1, STONE, 3) + seg((x0 + x1) / 2, y0, x1, y1, STONE, 3)
    for y in (top + h * 0.02, (top + foot) / 2):
        out += rect(x0 - w * 0.04, y, x1 - x0 + w * 0.08, h * 0.05, WOOD, 2, line=2)
    # the crane: mast, jib with a hook over the scaffolding
    mx = w * 0.78
    out += rect(mx - w * 0.025, h * 0.12, w * 0.05, foot - h * 0.12, GOLD, 2, line=2)
    for y in range(int(h * 0.16), int(foot), int(h * 0.08)):
        out += seg(mx - w * 0.025, y, mx + w * 0.025, y + h * 0.06, INK, 1.5)
    out += rect(w * 0.34, h * 0.08, w * 0.56, h * 0.045, GOLD, 2, line=2)
    out += rect(mx + w * 0.05, h * 0.12, w * 0.07, h * 0.07, STONE, 2, line=2)
    out += seg(w * 0.4, h * 0.12, w * 0.4, h * 0.26, INK, 2)
    out += path(f"M{w * 0.4:.1f} {h * 0.26:.1f} q{-w * 0.02:.1f} {h * 0.04:.1f} {w * 0.01:.1f} {h * 0.05:.1f}",
                line=3)
    # cones and the barrier in front
    for cx in (w * 0.08, w * 0.92):
        out += poly([(cx - w * 0.035, foot + h * 0.06), (cx + w * 0.035, foot + h * 0.06), (cx, foot - h * 0.1)],
                    ZONE_ACCENT[10000], line=2)
        out += rect(cx - w * 0.022, foot - h * 0.03, w * 0.044, h * 0.03, WHITE, 1, line=0)
    bx, bw, by = w * 0.22, w * 0.56, foot - h * 0.02
    out += rect(bx, by, bw, h * 0.07, WHITE, 3, line=2)
    for i in range(6):
        sx = bx + i * bw / 6 + bw / 24
        out += poly([(sx, by + h * 0.07), (sx + bw / 12, by), (sx + bw / 6, by), (sx + bw / 12, by + h * 0.07)],
                    ROOF, line=0)
    out += rect(bx, by, bw, h * 0.07, "none", 3, line=2)
    for px in (bx + w * 0.03, bx + bw - w * 0.03):
        out += rect(px - w * 0.012, by + h * 0.07, w * 0.024, h * 0.05, "#5a6b80", 1, line=1.5)
    return out


def queue_lane(w, h, along_x):
    """The roped lane a queue stands in, seen from above: a mat between two ropes with a post at each end. Drawn
    for nine-slice stretching along the lane (the posts sit in the borders)."""
    out = rect(2, 2, w - 4, h - 4, ICE, 10, line=0, opacity=0.35)
    if along_x:
        for y in (h * 0.14, h * 0.86):
            out += seg(12, y, w - 12, y, ROOF, 4)
            out += ellipse(12, y, 7, 7, GOLD, line=2) + ellipse(w - 12, y, 7, 7, GOLD, line=2)
    else:
        for x in (w * 0.14, w * 0.86):
            out += seg(x, 12, x, h - 12, ROOF, 4)
            out += ellipse(x, 12, 7, 7, GOLD, line=2) + ellipse(x, h - 12, 7, 7, GOLD, line=2)
    return out


def front_wall(w, h, wall, windows, planks=False):
    """The front of a house whose roof and door are pictures of their own: walls, windows, a soft shadow."""
    out = shadow(w / 2, h - 6, w * 0.48, h * 0.05)
    out += block(w * 0.03, h * 0.04, w * 0.94, h * 0.94, h * 0.08, wall)
    if planks:
        for x in range(int(w * 0.1), int(w * 0.95), int(w * 0.09)):
            out += seg(x, h * 0.14, x, h * 0.94, shade(wall, 0.8), 2)
    for i in range(windows):
        x = w * (0.1 + 0.62 * i / max(1, windows - 1))
        out += rect(x, h * 0.3, w * 0.14, h * 0.22, ICE, 4, line=2) + seg(x + w * 0.07, h * 0.3, x + w * 0.07,
                                                                         h * 0.52, INK, 2)
    return out


def roof_band(w, h, colour):
    """A roof seen from the front and above, snow along its ridge."""
    out = poly([(2, h - 3), (w - 2, h - 3), (w * 0.9, h * 0.2), (w * 0.1, h * 0.2)], colour)
    out += poly([(w * 0.1, h * 0.2), (w * 0.9, h * 0.2), (w * 0.87, h * 0.42), (w * 0.13, h * 0.42)], SNOW, line=2)
    for i in range(1, 8):
        x = w * i / 8
        out += seg(x, h * 0.45, x + (x - w / 2) * 0.08, h - 5, shade(colour, 0.8), 2)
    return out


def door(w, h, open_, colour=WOOD_DARK, braced=False):
    out = rect(3, 3, w - 6, h - 6, "#1c2438" if open_ else colour, 6, line=3)
    if open_:
        return out + poly([(3, 3), (w * 0.32, h * 0.12), (w * 0.32, h - 3), (3, h - 3)], colour, line=3)
    if braced:
        out += seg(8, 8, w - 8, h - 8, shade(colour, 0.7), 5) + seg(w - 8, 8, 8, h - 8, shade(colour, 0.7), 5)
    return out + ellipse(w * 0.78, h * 0.55, w * 0.06, w * 0.06, GOLD, line=2)


def order_office_and_warehouse():
    """The order office and the warehouse as their templates build them: front, roof and door apart."""
    S = "Texture/ParkObjTexInScene/"
    office = lambda w, h: front_wall(w, h, "#f7e9d0", 3) + rect(w * 0.08, h * 0.6, w * 0.5, h * 0.3, WOOD, 4) + "".join(
        rect(w * (0.12 + 0.14 * i), h * (0.64 + 0.04 * (i % 2)), w * 0.1, h * 0.12, WHITE, 2, line=2) for i in range(3))
    sprite(S + "OrderOffice.svg", 4, 3, office)
    sprite(S + "OrderOfficeRoof.svg", 4.3, 0.8, lambda w, h: roof_band(w, h, PINE))
    sprite(S + "OrderOfficeDoor.svg", 0.8, 1.2, lambda w, h: door(w, h, False))
    sprite(S + "OrderOfficeDoorOpen.svg", 0.8, 1.2, lambda w, h: door(w, h, True))
    sprite(S + "Warehouse.svg", 3, 2.4, lambda w, h: front_wall(w, h, WOOD, 0, planks=True))
    sprite(S + "WarehouseRoof.svg", 3.3, 0.6, lambda w, h: roof_band(w, h, "#8a3b2e"))
    sprite(S + "WarehouseDoor.svg", 1.2, 1.2, lambda w, h: door(w, h, False, "#8a3b2e", braced=True))


def building_looks():
    E = "Texture/Effect/"
    save(E + "hammer.svg", 128, 128, hammer(128, 128))
    save(E + "build_site.svg", 320, 220, build_site(320, 220))
    save("Texture/Park/QueueLaneH.svg", 120, 70, queue_lane(120, 70, True), {"border": [24, 0, 24, 0]})
    save("Texture/Park/QueueLaneV.svg", 70, 120, queue_lane(70, 120, False), {"border": [0, 24, 0, 24]})


def figures():
    F = "Texture/Figure/"
    save(F + "Guardrail.svg", 120, 50, guardrail(120, 50))
    save(F + "PitUnlock.svg", 90, 90, burst(90, 90))
    for n in range(1, 6):
        save(F + f"BuildingStar_{n}.svg", 300, 70, star_row(300, 70, n))
    save(F + "PraiseStar.svg", 80, 80, star(40, 40, 36, GOLD, line=3) + star(40, 40, 16, "#fffbe0", line=0))
    save(F + "Fish.svg", 40, 25, fish(40, 25))
    save(F + "Airplane.svg", 220, 160, money_airplane(220, 160))
    for n, colour in HORSE_COLOURS.items():
        for level in (1, 2):
            save(F + f"RockingHorseBottom_{n}_{level}.svg", 80, 35, horse_bottom(80, 35, colour, level))
            save(F + f"RockingHorseTop_{n}_{level}.svg", 60, 45, horse_top(60, 45, colour, level))
    for tool in ("wood", "fishing", "mining"):
        save(F + f"GatherWork_{tool}.svg", 160, 160, worker(160, 160, tool))
    save(F + "HotSellBanner.svg", 560, 180, rect(20, 30, 520, 120, ROOF, 40, line=5)
         + rect(40, 42, 480, 26, WHITE, 13, line=0, opacity=0.3) + "".join(star(x, 90, 34) for x in (80, 480))
         + "".join(poly([(x, 30), (x + 24, 0), (x + 48, 30)], GOLD, line=3) for x in (200, 256, 312)))
    hunt_figures()
    for step in (1, 2, 3):
        save(F + f"Plot_{step}.svg", 450, 525, story_scene(450, 525, step))


def main():
    ground_and_floors()
    buttons_and_badges()
    portraits()
    bubbles_and_awards()
    covers()
    park_objects()
    scene_images()
    icons()
    ui_kit()
    effects()
    building_looks()
    order_office_and_warehouse()
    general_windows()
    figures()
    print(f"make_sprites: {len(written)} sprites under {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()
