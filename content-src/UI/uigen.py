"""Building blocks of the view template generators (content-src/UI/make_*.py): nodes,
rectangles, the common components, the white card and yellow button every dialog shares,
and writing the results.

The content checks regenerate every file and compare it byte for byte with the shipped one
(scripts/generate-ui.sh --check), so each helper writes its keys in one fixed order and
leaves out what is not asked for; where two screens' files differ in small ways, a
parameter keeps each one's form.

Every generator takes --out DIR: the files then go below DIR (same paths as in the
repository, e.g. DIR/content/UI/GameView.json) instead of into the repository. Inputs are
always read from the repository."""
import argparse
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
BOLD, MEDIUM = "Quicksand-Bold", "Quicksand-Medium"
WHITE = "#FFFFFF"
INK = "#4A2FB8"      # dark violet text on white cards
SOFT = "#5E4E9A"     # their body text
BROWN = "#5B2A00"    # labels on the yellow buttons
CLEAR = "#00000000"  # an invisible graphic that still takes taps


# ---------------------------------------------------------------- the tree

def node(name, rect=None, components=None, children=None, active=None):
    """One node. active is written only when given (a node is shown by default)."""
    n = {"name": name, "rect": rect or {}}
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def at(w, h, x=0, y=0, ax=0.5, ay=0.5, px=None, py=None, pivot_first=False):
    """A w x h rectangle anchored at the point (ax, ay) of its parent and moved by (x, y)
    from it. The pivot (px, py) is written only when given, after the position or, with
    pivot_first, before the size."""
    r = {"anchorMin": [ax, ay], "anchorMax": [ax, ay]}
    if px is not None and pivot_first:
        r["pivot"] = [px, py]
    r["sizeDelta"] = [w, h]
    r["anchoredPosition"] = [x, y]
    if px is not None and not pivot_first:
        r["pivot"] = [px, py]
    return r


def fill(l=0, b=0, r=0, t=0):
    """The parent's whole rectangle, inset by l, b, r and t."""
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [l, b], "offsetMax": [-r, -t]}


# ---------------------------------------------------------------- components

def image(sprite, sliced=False, raycast=False, color=None, native=False):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if native:
        c["nativeSize"] = True
    return c


def text(value, size, color=WHITE, font=BOLD, align="MiddleCenter", rich=None):
    """A label; richText is written only when given."""
    c = {"type": "Text", "text": value, "font": font, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if rich is not None:
        c["richText"] = rich
    return c


# ---------------------------------------------------------------- the dialogs' look

def button(name, label, w, h, x, y, sprite="Common/button", color=BROWN, size=58, icon=None):
    """A big rounded button with its label, and an icon at its left end when given."""
    children = []
    label_rect = fill(0, 8, 0, 0)
    if icon:
        children.append(node("Icon", at(96, 72, 70, 4, 0, 0.5), [image(icon)]))
        label_rect = fill(120, 8, 20, 0)
    children.append(node("Text", label_rect, [text(label, size, color)]))
    return node(name, at(w, h, x, y), [image(sprite, sliced=True, raycast=True), {"type": "UIButton"}], children)


def quiet_button(name, label, w, h, x, y, size=46, color="#9A8FC8"):
    """The way out under a dialog's main button: just its label, on a clear area that takes taps."""
    return node(name, at(w, h, x, y), [{"type": "Graphic", "color": CLEAR}, {"type": "UIButton"}],
                [node("Text", fill(), [text(label, size, color, MEDIUM)])])


def close_button(name="btn_close"):
    """The round cross in a card's top right corner."""
    return node(name, at(110, 110, -30, -30, 1, 1), [image("DailyTask/close", raycast=True), {"type": "UIButton"}])


def card_frame():
    """A card's shadow, its white face and the purple band across its top."""
    return [
        node("Shadow", fill(-6, -18, -6, -6), [image("Common/panel", sliced=True, color="#2A1470")]),
        node("Card", fill(), [image("Common/panel", sliced=True)]),
        node("Band", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 170],
                      "anchoredPosition": [0, 0]}, [image("DailyTask/header", sliced=True)]),
    ]


def card(title, height, children, picture=None, width=920, title_size=66):
    """A dialog's panel: the card, its title on the band and an optional round picture."""
    parts = card_frame() + [
        node("Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-240, 150],
                       "anchoredPosition": [0, -6]}, [text(title, title_size)]),
    ]
    if picture:
        parts.append(node("Picture", at(200, 200, 0, -260, 0.5, 1), [image(picture)]))
    return node("Panel", at(width, height), [{"type": "Graphic", "color": CLEAR}], parts + children)


# ---------------------------------------------------------------- files

_out = None


def out_root():
    """Where the files go: the repository, or the folder given with --out."""
    global _out
    if _out is None:
        parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__,
                                         formatter_class=argparse.RawDescriptionHelpFormatter)
        parser.add_argument("--out", metavar="DIR", default=ROOT,
                            help="write below DIR instead of the repository (same paths below it)")
        _out = parser.parse_args().out
    return _out


def read_json(path):
    """A file of the repository, e.g. read_json("content/Scenes/Main.json")."""
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return json.load(f)


def write_text(path, value):
    """Writes path (relative to the repository, e.g. "content/UI/Atlas/Level/road.svg")."""
    full = os.path.join(out_root(), path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(value)


def write_json(path, tree):
    """Writes a template or scene the way every generated one is laid out: one space an
    indent level and a newline at the end."""
    write_text(path, json.dumps(tree, indent=1) + "\n")

