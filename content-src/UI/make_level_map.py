#!/usr/bin/env python3
"""Writes the level map: its pictures (content/UI/Atlas/Level/*.svg) and its view
template (content/UI/LevelView.json).

The map is a list of rows ("blocks") of one height, CELL. Every row holds six levels on
a winding road; the levels' places repeat every six levels, so a row's road meets the
next row's road without a seam. Row 0 also carries the five first levels below itself
(its "Bottom" part, in the list's bottom padding) with the start flag.
Run: python3 content-src/UI/make_level_map.py [--out DIR]
(scripts/generate-ui.sh runs every generator)"""
import math
import random

import uigen
from uigen import fill, image, node, text, write_json, write_text

CELL = 1320              # height of one row
STEP = CELL / 6          # vertical distance between two levels
WAVE = 235               # how far the road swings left and right
TOP_PAD = 420            # room above the last row, under the top bar
BOTTOM_PAD = 1480        # the bottom part (five levels) and the start ground
PANEL = 2500             # height of one scenery panel
ATLAS = "content/UI/Atlas/Level"


def level_x(j):
    """x of the level at place j (0 = lowest of a row) from the row's centre line."""
    return round(WAVE * math.sin(2 * math.pi * j / 6))


def level_y(j):
    return STEP / 2 + STEP * j


def fmt(v):
    return ("%.1f" % v).rstrip("0").rstrip(".")


# ---------------------------------------------------------------- pictures

def svg(w, h, body, defs=""):
    d = "<defs>%s</defs>" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s%s</svg>\n'
            % (fmt(w), fmt(h), fmt(w), fmt(h), d, body))


def radial(id_, stops):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (id_, s)


def linear(id_, stops, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in stops)
    return '<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>' % (id_, x2, y2, s)


def face(size, rim, top, bottom, shine, ring=None):
    """A round, raised level button: a dark rim below, a domed face, a soft shine."""
    c = size / 2
    r = size / 2 - 6
    defs = linear("f", [(0, top), (1, bottom)])
    body = ('<circle cx="%s" cy="%s" r="%s" fill="#000000" fill-opacity="0.22"/>' % (fmt(c), fmt(c + 8), fmt(r))
            + '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (fmt(c), fmt(c + 4), fmt(r), rim)
            + '<circle cx="%s" cy="%s" r="%s" fill="url(#f)"/>' % (fmt(c), fmt(c - 2), fmt(r - 6)))
    if ring:
        body += ('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="6"/>'
                 % (fmt(c), fmt(c - 2), fmt(r - 16), ring))
    body += ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" fill-opacity="0.45"/>'
             % (fmt(c), fmt(c - r * 0.48), fmt(r * 0.58), fmt(r * 0.26), shine))
    return svg(size, size, body, defs)


def star_path(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        rr = outer if i % 2 == 0 else inner
        pts.append("%s %s" % (fmt(cx + rr * math.cos(a)), fmt(cy + rr * math.sin(a))))
    return "M" + " L".join(pts) + " Z"


def stars():
    body = ""
    for i, (x, y, s) in enumerate([(30, 34, 22), (75, 26, 27), (120, 34, 22)]):
        body += '<path d="%s" fill="#C27A00"/>' % star_path(x, y + 3, s, s * 0.48)
        body += '<path d="%s" fill="#FFD21F" stroke="#FFF3A8" stroke-width="2"/>' % star_path(x, y, s, s * 0.48)
    return svg(150, 62, body)


def money():
    body = ('<rect x="4" y="14" width="76" height="52" rx="9" fill="#178A4C"/>'
            '<rect x="4" y="8" width="76" height="52" rx="9" fill="#2DCB73" stroke="#FFFFFF" stroke-width="4"/>'
            '<rect x="13" y="16" width="58" height="36" rx="5" fill="none" stroke="#BFF5D4" stroke-width="3"/>'
            '<circle cx="42" cy="34" r="12" fill="#BFF5D4"/>'
            '<path d="M42 25 V43 M46.5 28.5 C44.5 25.5 37.5 25.5 37.5 30 C37.5 34 46.5 32.5 46.5 37.5 '
            'C46.5 41.5 39 42 37 38" fill="none" stroke="#178A4C" stroke-width="3" stroke-linecap="round"/>')
    return svg(84, 70, body)


def score():
    body = ('<circle cx="36" cy="40" r="31" fill="#4A2FB8"/>'
            '<circle cx="36" cy="36" r="31" fill="#8F6BFF" stroke="#FFFFFF" stroke-width="4"/>'
            '<circle cx="36" cy="36" r="22" fill="#6C45F0"/>'
            '<path d="%s" fill="#FFE14D"/>' % star_path(36, 37, 17, 8))
    return svg(72, 76, body)


def light():
    """The glow behind the current level: soft rings of warm light (no thin shapes, which
    smear dark at their edges when scaled)."""
    body = ""
    for r, a in [(156, 0.10), (138, 0.14), (120, 0.2), (104, 0.28)]:
        body += '<circle cx="160" cy="160" r="%s" fill="#FFD84D" fill-opacity="%s"/>' % (r, a)
    return svg(320, 320, body)


def road_points(first_j, last_j):
    """The road's centre line through places first_j .. last_j, in row coordinates."""
    return [(level_x(j % 6), level_y(j)) for j in range(first_j, last_j + 1)]


def smooth_path(points, height):
    """A Catmull-Rom curve through the points, in picture coordinates (y down)."""
    pts = [(540 + x, height - y) for x, y in points]
    d = "M%s %s" % (fmt(pts[0][0]), fmt(pts[0][1]))
    for i in range(len(pts) - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < len(pts) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % tuple(fmt(v) for v in (c1[0], c1[1], c2[0], c2[1], p2[0], p2[1]))
    return d


def road_strokes(d):
    return ('<path d="%s" fill="none" stroke="#1C1060" stroke-opacity="0.55" stroke-width="78" stroke-linecap="round"/>' % d
            + '<path d="%s" fill="none" stroke="#7B68E0" stroke-width="58" stroke-linecap="round"/>' % d
            + '<path d="%s" fill="none" stroke="#A797FF" stroke-width="30" stroke-linecap="round"/>' % d
            + '<path d="%s" fill="none" stroke="#FFFFFF" stroke-opacity="0.8" stroke-width="8" '
              'stroke-dasharray="14 26" stroke-linecap="round"/>' % d)


def road():
    # From the last level of the row below to the first of the row above, clipped by the picture.
    d = smooth_path(road_points(-2, 7), CELL)
    return svg(1080, CELL, road_strokes(d))


def road_start():
    """Row 0's bottom part: ground with the start flag, the road from level 1 up to level 6."""
    h = CELL
    # The points are places of the row above; shifted down by one row into this picture.
    d = smooth_path([(x, y - CELL) for x, y in [(level_x(1) - 40, level_y(1) - 200)] + road_points(1, 7)], 0)
    body = ""
    # Ground: a soft green island under level 1.
    gx, gy = 540 + level_x(1) - 40, h - (level_y(1) - 230)
    body += '<ellipse cx="%s" cy="%s" rx="330" ry="96" fill="#1C1060" fill-opacity="0.45"/>' % (fmt(gx), fmt(gy + 24))
    body += '<ellipse cx="%s" cy="%s" rx="320" ry="90" fill="#2FA866"/>' % (fmt(gx), fmt(gy))
    body += '<ellipse cx="%s" cy="%s" rx="290" ry="66" fill="#45C97E"/>' % (fmt(gx), fmt(gy - 12))
    for dx, dy, r in [(-220, -20, 26), (-180, -34, 20), (210, -24, 30), (250, -10, 22), (150, -40, 18)]:
        body += '<circle cx="%s" cy="%s" r="%s" fill="#6FE09C"/>' % (fmt(gx + dx), fmt(gy + dy), r)
    body += road_strokes(d)
    # The start flag beside the road.
    fx, fy = gx + 170, gy - 40
    body += ('<rect x="%s" y="%s" width="10" height="150" rx="5" fill="#F4EFFF"/>' % (fmt(fx), fmt(fy - 150))
             + '<path d="M%s %s L%s %s L%s %s Z" fill="#FF4F9A"/>' % (
                 fmt(fx + 10), fmt(fy - 148), fmt(fx + 110), fmt(fy - 118), fmt(fx + 10), fmt(fy - 88))
             + '<path d="M%s %s L%s %s L%s %s Z" fill="#FF8CC0"/>' % (
                 fmt(fx + 10), fmt(fy - 148), fmt(fx + 110), fmt(fy - 118), fmt(fx + 10), fmt(fy - 128)))
    return svg(1080, h, body)


def cloud():
    body = ""
    for cx, cy, r, a in [(160, 200, 110, 0.9), (300, 160, 140, 0.95), (470, 210, 100, 0.9), (640, 170, 130, 0.95),
                         (820, 200, 120, 0.9), (960, 170, 110, 0.9)]:
        body += '<circle cx="%s" cy="%s" r="%s" fill="#E9E4FF" fill-opacity="%s"/>' % (cx, cy + 12, r, a * 0.5)
        body += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="%s"/>' % (cx, cy, r, a)
    return svg(1080, 320, body)


def panel():
    """One scenery panel; stacked panels meet without a seam (nothing crosses an edge)."""
    defs = linear("g", [(0, "#2B1A80"), (0.5, "#3B25A6"), (1, "#2B1A80")])
    body = '<rect width="1080" height="%d" fill="url(#g)"/>' % PANEL
    rnd = random.Random(7)
    # Soft planets and glows.
    for cx, cy, r, col, a in [(150, 380, 170, "#6A4FE0", 0.25), (930, 1050, 230, "#5A3FD0", 0.22),
                              (220, 1800, 140, "#7C5CF0", 0.2), (880, 2230, 120, "#6A4FE0", 0.22)]:
        body += '<circle cx="%s" cy="%s" r="%s" fill="%s" fill-opacity="%s"/>' % (cx, cy, r, col, a)
        body += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.05"/>' % (cx - r * 0.3, cy - r * 0.3, r * 0.45)
    # Little clouds drifting at the sides.
    for cx, cy, s in [(90, 900, 1.0), (1000, 420, 0.8), (980, 1650, 1.1), (70, 2350, 0.8)]:
        for dx, dy, r in [(-60, 10, 40), (0, -10, 55), (60, 10, 42)]:
            body += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="0.10"/>' % (
                fmt(cx + dx * s), fmt(cy + dy * s), fmt(r * s))
    # Stars: twinkles and dots, kept away from the edges.
    for _ in range(70):
        x, y = rnd.uniform(20, 1060), rnd.uniform(40, PANEL - 40)
        r = rnd.choice([2, 2, 3, 3, 4])
        body += '<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" fill-opacity="%s"/>' % (
            fmt(x), fmt(y), r, fmt(rnd.uniform(0.25, 0.7)))
    for _ in range(12):
        x, y = rnd.uniform(60, 1020), rnd.uniform(80, PANEL - 80)
        body += '<path d="%s" fill="#FFF6C0" fill-opacity="0.55"/>' % star_path(x, y, 12, 3, 4)
    return svg(1080, PANEL, body, defs)


def top_shade():
    """Darkens the map under the top bar, fading out downwards (in bands: the sprite
    renderer draws gradients of solid colours only)."""
    bands = 20
    body = ""
    for i in range(bands):
        a = 0.9 * (1 - i / bands) ** 1.5
        body += '<rect y="%d" width="64" height="16" fill="#140A45" fill-opacity="%.3f"/>' % (i * 16, a)
    return svg(64, 320, body)


def plate():
    body = ('<rect x="2" y="8" width="296" height="86" rx="43" fill="#140A45" fill-opacity="0.5"/>'
            '<rect x="2" y="2" width="296" height="86" rx="43" fill="#1F1266" fill-opacity="0.82" '
            'stroke="#8F7BFF" stroke-width="4"/>')
    return svg(300, 96, body)


def plus():
    body = ('<circle cx="30" cy="33" r="26" fill="#178A4C"/>'
            '<circle cx="30" cy="30" r="26" fill="#2DCB73" stroke="#FFFFFF" stroke-width="3"/>'
            '<path d="M30 18 V42 M18 30 H42" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    return svg(60, 62, body)


def gift():
    body = ('<ellipse cx="80" cy="150" rx="60" ry="10" fill="#000000" fill-opacity="0.25"/>'
            '<rect x="22" y="70" width="116" height="78" rx="12" fill="#C2185B"/>'
            '<rect x="22" y="66" width="116" height="76" rx="12" fill="#FF4F9A"/>'
            '<rect x="12" y="48" width="136" height="34" rx="10" fill="#FF7AB5"/>'
            '<rect x="68" y="48" width="24" height="94" fill="#FFD21F"/>'
            '<path d="M80 48 C50 10 20 30 44 48 Z M80 48 C110 10 140 30 116 48 Z" fill="#FFD21F" stroke="#E09A00" '
            'stroke-width="4"/>'
            '<circle cx="80" cy="48" r="10" fill="#E09A00"/>'
            '<ellipse cx="50" cy="58" rx="22" ry="6" fill="#FFFFFF" fill-opacity="0.35"/>')
    return svg(160, 162, body)


def bar():
    body = ('<rect x="0" y="10" width="240" height="230" rx="60" fill="#140A45" fill-opacity="0.55"/>'
            '<rect x="0" y="0" width="240" height="230" rx="60" fill="#FFFFFF"/>'
            '<rect x="0" y="170" width="240" height="60" rx="30" fill="#E4DDFF"/>'
            '<rect x="0" y="150" width="240" height="40" fill="#FFFFFF"/>')
    return svg(240, 240, body)


def round_button(top, bottom, glyph):
    defs = linear("f", [(0, top), (1, bottom)])
    body = ('<circle cx="70" cy="76" r="62" fill="#000000" fill-opacity="0.18"/>'
            '<circle cx="70" cy="70" r="62" fill="url(#f)"/>'
            '<ellipse cx="70" cy="38" rx="38" ry="16" fill="#FFFFFF" fill-opacity="0.3"/>' + glyph)
    return svg(140, 140, body, defs)


def gear_glyph():
    teeth = ""
    for i in range(8):
        a = i * math.pi / 4
        x, y = 70 + 34 * math.cos(a), 72 + 34 * math.sin(a)
        teeth += '<circle cx="%s" cy="%s" r="10" fill="#FFFFFF"/>' % (fmt(x), fmt(y))
    return teeth + '<circle cx="70" cy="72" r="32" fill="#FFFFFF"/><circle cx="70" cy="72" r="13" fill="#3A7BEF"/>'


BUTTONS = {
    "btn_help": round_button("#FFC44D", "#F08A00",
                             '<path d="M52 56 C52 34 90 34 90 56 C90 72 70 70 70 88" fill="none" stroke="#FFFFFF" '
                             'stroke-width="14" stroke-linecap="round"/><circle cx="70" cy="108" r="9" fill="#FFFFFF"/>'),
    "btn_cashout": round_button("#4BE08E", "#17A058",
                                '<rect x="30" y="48" width="80" height="54" rx="9" fill="#FFFFFF"/>'
                                '<circle cx="70" cy="75" r="14" fill="#2DCB73"/>'
                                '<rect x="40" y="58" width="10" height="10" rx="3" fill="#2DCB73"/>'
                                '<rect x="90" y="82" width="10" height="10" rx="3" fill="#2DCB73"/>'),
    "btn_setting": round_button("#6BA6FF", "#3A6BEF", gear_glyph()),
    "btn_reward": round_button("#FF7AB5", "#E0307A",
                               '<rect x="36" y="62" width="68" height="46" rx="7" fill="#FFFFFF"/>'
                               '<rect x="30" y="48" width="80" height="20" rx="6" fill="#FFFFFF"/>'
                               '<rect x="64" y="48" width="12" height="60" fill="#E0307A"/>'
                               '<path d="M70 48 C56 26 38 36 50 48 Z M70 48 C84 26 102 36 90 48 Z" fill="#FFFFFF"/>'),
}


def write_pictures():
    pictures = {
        "finish": face(176, "#178A4C", "#5BE39A", "#22B864", "#FFFFFF"),
        "doing": face(200, "#C2185B", "#FF8CC0", "#FF3F8E", "#FFFFFF", ring="#FFFFFF"),
        "locked": face(176, "#2C1E7A", "#6F5CD6", "#4E3BB8", "#C9BEFF"),
        "light": light(),
        "rate": stars(),
        "money": money(),
        "score": score(),
        "top_shade": top_shade(),
        "road": road(),
        "road_start": road_start(),
        "cloud": cloud(),
        "panel": panel(),
        "plate": plate(),
        "plus": plus(),
        "gift": gift(),
        "bar": bar(),
    }
    pictures.update(BUTTONS)
    for name, picture in pictures.items():
        write_text("%s/%s.svg" % (ATLAS, name), picture)
    write_json(ATLAS + "/atlas.json", {"plate": {"border": [46, 46, 44, 50]}, "bar": {"border": [70, 70, 70, 80]}})


# ---------------------------------------------------------------- template

def at(w, h, x=0, y=0, ax=0.5, ay=0.5, px=0.5, py=0.5):
    """The map's rectangles always name their pivot, before their size."""
    return uigen.at(w, h, x, y, ax, ay, px, py, pivot_first=True)


def level_button(j):
    """One level button at place j, from the bottom edge of its part."""
    return node("Level", at(190, 190, level_x(j), level_y(j), 0.5, 0),
                [{"type": "Graphic"}, {"type": "UIButton"}, {"type": "LevelItem"}],
                [node("Light", at(320, 320), [image("Level/light")], active=False),
                 node("BtnImg", at(176, 176, 0, 4), [image("Level/locked", native=True)]),
                 node("Text", at(176, 110, 0, 8), [text("", 66)]),
                 node("Rate", at(150, 62, 0, -92), [image("Level/rate")], active=False),
                 node("luckyIcon", at(84, 70, 66, 66), [image("Level/money", native=True)], active=False)])


def block():
    # Children of a part are filled highest level first, so they are listed top to bottom.
    content = [level_button(j) for j in range(5, -1, -1)]
    bottom = [level_button(j) for j in range(5, 0, -1)]
    return node("Block", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, CELL]},
                [{"type": "LevelBlockItem"}],
                [node("Content", fill(), [image("Level/road")], content),
                 node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 1],
                                 "sizeDelta": [0, CELL], "anchoredPosition": [0, 0]},
                      [image("Level/road_start")], bottom),
                 node("TopClound", at(1080, 320, 0, 0, 0.5, 1, 0.5, 0), [image("Level/cloud")])],
                active=False)


def amount(name, x, icon, icon_size, extra=None):
    kids = [node("Icon", at(icon_size[0], icon_size[1], -128, 2), [image(icon)]),
            node("Text", fill(64, 6, 44 if extra else 20, 0), [text("0", 44)])]
    if extra:
        kids.append(extra)
    return node(name, at(320, 96, x, -110, 0.5, 1), [image("Level/plate", raycast=True, sliced=True),
                                                       {"type": "UIButton"}], kids)


def bottom_button(name, sprite, label):
    return node(name, at(190, 210), [{"type": "Graphic"}, {"type": "UIButton"}],
                [node("Icon", at(140, 140, 0, 26), [image(sprite)]),
                 node("Label", at(200, 50, 0, -74), [text(label, 34, "#4A2FB8")])])


def template():
    panels = [node("Panel%d" % i, {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                   "sizeDelta": [0, PANEL], "anchoredPosition": [0, PANEL * i]},
                   [image("Level/panel")]) for i in range(3)]
    scroll_back = node("ScrollBack", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                      "sizeDelta": [0, PANEL]},
                       [{"type": "ScrollBackground", "backgrounds": ["ScrollBack/Panel%d" % i for i in range(3)]}],
                       panels)
    lst = node("list", fill(),
               [{"type": "Graphic"},
                {"type": "ScrollRect", "content": "IPX/list/Viewport/Content", "viewport": "IPX/list/Viewport",
                 "horizontal": False, "vertical": True, "movementType": "Elastic", "elasticity": 0.12,
                 "decelerationRate": 0.135},
                {"type": "LevelScrollRect", "defaultCellSize": CELL, "spacing": 0,
                 "contentPadding": [0, 0, TOP_PAD, BOTTOM_PAD], "reversed": True, "cellTemplate": "IPX/list/Block"}],
               [node("Viewport", fill(), children=[node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 0],
                                                                    "pivot": [0.5, 0], "sizeDelta": [0, CELL]})]),
                block()])
    top_shade = node("TopShade", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 320]},
                     [image("Level/top_shade")])
    top_bar = node("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 240]},
                   children=[amount("Cash", -358, "Level/money", (84, 70)),
                             amount("Point", 0, "Level/score", (72, 76)),
                             amount("Coin", 358, "Common/coin", (84, 84),
                                    node("Plus", at(60, 62, 140, 0), [image("Level/plus")]))])
    gift = node("GiftEntryBtn", at(170, 190, -110, -340, 1, 1),
                [{"type": "Graphic"}, {"type": "UIButton"}],
                [node("Icon", at(160, 162, 0, 12), [image("Level/gift")]),
                 node("Label", at(200, 50, 0, -80), [text("FREE", 40, "#FFE14D")])])
    btns = node("BtnList", fill(20, 24, 20, 20),
                [{"type": "GridLayoutGroup", "cellSize": [200, 210], "spacing": [40, 0],
                  "constraint": "FixedRowCount", "constraintCount": 1, "childAlignment": "MiddleCenter"}],
                [bottom_button("Help", "Level/btn_help", "Help"),
                 bottom_button("CashOut", "Level/btn_cashout", "Cash Out"),
                 bottom_button("Setting", "Level/btn_setting", "Settings"),
                 bottom_button("Reward", "Level/btn_reward", "Rewards")])
    bottom_bar = node("BottomBar", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                    "sizeDelta": [-40, 250], "anchoredPosition": [0, 20]},
                      [image("Level/bar", raycast=True, sliced=True)], [btns])
    overlay = node("OverLay", fill(), children=[top_shade, top_bar, gift, bottom_bar])
    ipx = node("IPX", fill(), children=[lst, overlay])
    return node("LevelView", fill(), [image("", color="#2B1A80")], [scroll_back, ipx])


def main():
    write_pictures()
    write_json("content/UI/LevelView.json", template())


if __name__ == "__main__":
    main()
