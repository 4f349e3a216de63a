#!/usr/bin/env python3
"""Writes the board's tile pictures: content/UI/Atlas/Board*/{tile,empty,block,border}.svg.

Each set's pictures share one box whose outline is the exact cell (square, upright or
upside-down triangle, pointy-top or flat-top hexagon), so cells drawn at the board's
positions interlock without gaps or overlaps:
  square     256 x 256
  triangle   256 x 221.7025 (side 256; neighbours overlap by half a width)
  hexagon V  256 x 295.6033 (pointy top; rows overlap by a quarter of the height)
  hexagon H  256 x 221.7025 (flat top; columns overlap by a quarter of the width)
The board scales a picture by (cell size / picture size), so these sizes are also the
template sizes in content/Prefabs/Board/.

border: the whole cell, drawn under every cell, so the board reads as one slab.
empty:  a free cell, inset so the border shows as grid lines.
block:  a fixed cell, a raised stone.
tile:   one cell of a shape, light grey so the shape colour (multiplied in) shows,
        with a soft bevel.

Run: python3 content-src/Board/make_tiles.py [--out DIR], or scripts/generate-ui.sh with
the view templates' generators.
"""
import argparse
import math
import os

W = 256.0
SQ3 = math.sqrt(3.0)


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def square():
    return W, W, [(0, 0), (W, 0), (W, W), (0, W)], (W / 2, W / 2), W / 2


def triangle(flipped):
    h = W * SQ3 / 2
    if flipped:  # apex down
        return W, h, [(0, 0), (W, 0), (W / 2, h)], (W / 2, h / 3), h / 3
    return W, h, [(W / 2, 0), (W, h), (0, h)], (W / 2, 2 * h / 3), h / 3


def hexagon_vertical():
    h = W * 2 / SQ3
    pts = [(W / 2, 0), (W, h / 4), (W, 3 * h / 4), (W / 2, h), (0, 3 * h / 4), (0, h / 4)]
    return W, h, pts, (W / 2, h / 2), W / 2


def hexagon_horizontal():
    h = W * SQ3 / 2
    pts = [(W / 4, 0), (3 * W / 4, 0), (W, h / 2), (3 * W / 4, h), (W / 4, h), (0, h / 2)]
    return W, h, pts, (W / 2, h / 2), h / 2


def inset(points, centre, inradius, distance):
    """The polygon moved inwards by distance on every side (regular polygons: a scaling
    about the incentre)."""
    k = (inradius - distance) / inradius
    cx, cy = centre
    return [(cx + (x - cx) * k, cy + (y - cy) * k) for x, y in points]


def path(points):
    return "M" + " L".join(fmt(x) + "," + fmt(y) for x, y in points) + " Z"


def rounded(points, centre, inradius, distance, radius, fill, extra=""):
    """A polygon inset by distance with corners rounded by radius: a smaller polygon
    stroked with round joins in its own colour."""
    inner = inset(points, centre, inradius, distance + radius)
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
            % (path(inner), fill, fill, fmt(2 * radius), extra))


def svg(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
            '%s%s\n</svg>\n' % (fmt(w), fmt(h), fmt(w), fmt(h), defs, body))


def gradient(name, top, bottom):
    return ('  <defs><linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
            '</linearGradient></defs>\n' % (name, top, bottom))


def pictures(shape):
    w, h, pts, c, r = shape
    s = r / (W / 2)  # triangles have a smaller inradius: keep gaps in proportion to it
    gap = 7.0 * max(s, 0.75)
    pictures = {}
    pictures["border"] = svg(w, h, '  <path d="%s" fill="#4A37B4"/>' % path(pts))
    pictures["empty"] = svg(
        w, h,
        "  " + rounded(pts, c, r, gap, 10 * s, "url(#e)"),
        gradient("e", "#1C1160", "#2B1E80"))
    pictures["block"] = svg(
        w, h,
        "  " + rounded(pts, c, r, gap, 12 * s, "#6A5BC8") + "\n"
        "  " + rounded(pts, c, r, gap + 16 * s, 10 * s, "#8476DE") + "\n"
        "  " + rounded(pts, c, r, gap + 44 * s, 8 * s, "#6A5BC8"),
    )
    pictures["tile"] = svg(
        w, h,
        "  " + rounded(pts, c, r, 4.0 * s, 16 * s, "#A2A2A2") + "\n"
        "  " + rounded(pts, c, r, 10.0 * s, 14 * s, "url(#t)") + "\n"
        '  <path d="%s" fill="#FFFFFF" fill-opacity="0.3"/>' % path(inset(pts, c, r, 40.0 * s)),
        gradient("t", "#FFFFFF", "#DEDEDE"))
    return pictures


SETS = {
    "BoardSquare": square(),
    "BoardTriangle": triangle(False),
    "BoardTriangleFlipped": triangle(True),
    "BoardHexagonV": hexagon_vertical(),
    "BoardHexagonH": hexagon_horizontal(),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    parser.add_argument("--out", metavar="DIR", default=repo,
                        help="write below DIR instead of the repository (same paths below it)")
    root = os.path.join(parser.parse_args().out, "content", "UI", "Atlas")
    for tag, shape in SETS.items():
        folder = os.path.join(root, tag)
        os.makedirs(folder, exist_ok=True)
        for name, text in pictures(shape).items():
            with open(os.path.join(folder, name + ".svg"), "w") as f:
                f.write(text)
        print("%s: %s x %s" % (tag, fmt(shape[0]), fmt(shape[1])))


if __name__ == "__main__":
    main()
