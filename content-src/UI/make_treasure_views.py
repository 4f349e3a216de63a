#!/usr/bin/env python3
"""Writes the view templates of the treasure screen and the two limited-time dialogs
into content/UI: TreasureView (nine chests on tiles, three keys, the header, the fly
paths of the prizes), LimitRewardDialog (the challenge with its countdown) and
LimitRewardGetDialog (the won prize). Same look as the other reward screens: deep
violet, white cards with a purple band, yellow buttons and highlights.
Run: python3 content-src/UI/make_treasure_views.py [--out DIR]
(scripts/generate-ui.sh runs every generator)"""
from uigen import BOLD, INK, MEDIUM, at, button, card, close_button, fill, image, node, quiet_button, read_json, \
    text, write_json

YELLOW = "#FFF603"


def stars(name, count, speed, colors, size=(18, 34), active=False):
    return node(name, at(10, 10), [{"type": "ParticleEmitter", "sprite": "Treasure/sparkle", "raycastTarget": False,
                                    "maxParticles": count, "burstCount": count, "speed": list(speed),
                                    "size": list(size), "lifetime": [0.5, 0.9], "spread": 180, "angle": 90,
                                    "gravity": [0, -300], "endScale": 0.2, "colors": colors}], active=active)


# --- The treasure screen -------------------------------------------------------------

def chest():
    wiggle = [[0, 0], [0.07, -9], [0.14, 9], [0.21, -9], [0.28, 9], [0.35, -5], [0.42, 0]]
    clips = {
        "Closed": {"duration": 0.01, "tracks": [
            {"path": "", "property": "scale", "keys": [[0, 1]]},
            {"path": "", "property": "rotation", "keys": [[0, 0]]},
            {"path": "Closed", "property": "alpha", "keys": [[0, 1]]},
            {"path": "Open", "property": "alpha", "keys": [[0, 0]]}]},
        "Open": {"duration": 1.8, "tracks": [
            {"path": "", "property": "rotation", "keys": wiggle},
            {"path": "", "property": "scale", "ease": "Smooth",
             "keys": [[0, 1], [0.42, 1.06], [0.5, 1.22], [0.75, 0.96], [0.95, 1]]},
            {"path": "Closed", "property": "alpha", "keys": [[0, 1], [0.44, 1], [0.45, 0]]},
            {"path": "Open", "property": "alpha", "keys": [[0, 0], [0.44, 0], [0.45, 1]]}]},
    }
    return node("Item", at(280, 280), [
        image("Treasure/tile", sliced=True, raycast=True),
        {"type": "UIButton", "transition": "None"},
        {"type": "TreasureItem", "bgSprite": "Treasure/tile", "bgHighLight": "Treasure/tile_open"},
    ], [
        node("Light", at(380, 380, 0, 20), [image("Treasure/glow")], active=False),
        node("Gift", at(230, 200, 0, 18), [{"type": "Animator", "clips": clips, "defaultClip": "Closed",
                                             "triggers": {"open": "Open", "idle": "Closed"}}], [
            node("Closed", fill(), [image("Treasure/chest_closed")]),
            node("Open", fill(), [image("Treasure/chest_open", color="#FFFFFF00")]),
        ]),
        node("Cash_Reward", at(150, 100, 0, 58), [image("Main/cash")], active=False),
        node("Token_Reward", at(120, 120, 0, 60), [image("Main/token")], active=False),
        node("Text", at(280, 70, 0, -100), [text("", 50, "#7A3E10")], active=False),
        node("Stars_1", fill(), None, [
            stars("Stars1", 18, (250, 520), ["#FFF603", "#FFFFFF"]),
            stars("Stars2", 28, (380, 760), ["#FFF603", "#FFB300", "#FFFFFF", "#9DF5FF"], (22, 40)),
        ]),
    ])


def balance(name, icon, icon_size, x):
    return node(name, at(400, 96, x, -90, 0.5, 1), [image("Treasure/bar", sliced=True, raycast=True),
                                                      {"type": "UIButton", "transition": "None"}], [
        node("Icon", at(icon_size[0], icon_size[1], 60, 0, 0, 0.5), [image(icon)]),
        node("Text", fill(120, 0, 24, 0), [text("0", 50, "#FFFFFF", BOLD, "MiddleLeft")]),
    ])


def fly_group(name, end_x, start, paths):
    """A PathHint at a balance icon and its paths; way points lie below the end, so a
    flight from another chest turns the whole group about the end."""
    base = "IPX/Collect prizes/" + name
    children = [node("Start", at(0, 0, start[0], start[1]))]
    for i, (points, duration) in enumerate(paths):
        pname = "Path%d" % i
        children.append(node(pname, at(0, 0), [{"type": "PathAnim", "target": base, "duration": duration,
                                                "solution": 12,
                                                "path": ["%s/%s/P%d" % (base, pname, k) for k in range(len(points))]}],
                             [node("P%d" % k, at(0, 0, p[0], p[1])) for k, p in enumerate(points)]))
    return node(name, at(0, 0, end_x, -90, 0.5, 1), [{"type": "PathHint", "start": base + "/Start"}], children)


def treasure_view():
    grid = {"type": "GridLayoutGroup", "cellSize": [280, 280], "spacing": [30, 30], "padding": 0,
            "constraint": "FixedColumnCount", "constraintCount": 3, "childAlignment": "UpperCenter"}
    keys = [node("Key%d" % i, at(150, 150, (i - 1) * 190, 0), [image("Treasure/key_slot")],
                 [node("Icon", at(130, 130, 0, 4), [image("Treasure/key")])]) for i in range(3)]
    # The chests' centre lies at (0, 55): the designed starts are that point seen from each end.
    cash_paths = [([(-330, -560), (-150, -230)], 0.8), ([(-40, -600), (10, -260)], 0.9),
                  ([(260, -520), (120, -200)], 1.0)]
    coin_paths = [([(330, -560), (150, -230)], 0.8), ([(40, -600), (-10, -260)], 0.9),
                  ([(-260, -520), (-120, -200)], 1.0)]
    ipx = node("IPX", fill(), None, [
        node("TopBar", fill(), None, [
            balance("Point", "Main/token", (76, 76), -270),
            balance("Cash", "Main/cash", (96, 64), 270),
        ]),
        node("Title", at(1000, 130, 0, 745), [text("TREASURE CHESTS", 92, YELLOW)]),
        node("Reward", at(900, 130, 0, 608), [image("Treasure/header", sliced=True)], [
            node("Money", fill(), None, [
                node("Label", at(560, 110, -170, 0), [text("Cash prizes inside", 50, "#FFFFFF", BOLD, "MiddleRight")]),
                node("Icon", at(120, 80, 190, 0), [image("Main/cash")]),
                node("Text", at(140, 110, 320, 0), [text("x0", 64, YELLOW, BOLD, "MiddleLeft")]),
            ]),
            node("Point", fill(), None, [
                node("Icon", at(84, 84, -330, 0), [image("Main/token")]),
                node("Label", at(700, 110, 60, 0), [text("Points in every chest!", 50, "#FFFFFF")]),
            ], active=False),
        ]),
        node("Content", at(900, 900, 0, 55), [grid], [chest()]),
        # The hint goes with the keys: it is hidden with them once they are used up.
        # Everything at the bottom stays above y -780 (180 units from the screen's
        # bottom edge): the host's banner strip (150 units) lies over the game there.
        node("KeyList", at(600, 160, 0, -585), None, keys + [
            node("Hint", at(900, 70, 0, 130), [text("Tap a chest to open it with a key", 44, "#CFC4FF", MEDIUM)])]),
        button("VideoBtn", "+3 KEYS", 620, 160, 0, -585, icon="Treasure/video", size=62),
        quiet_button("NoThankBtn", "No, thanks", 420, 100, 0, -730, 50, "#B9A8FF"),
        button("NextBtn", "CONTINUE", 560, 160, 0, -595),
        node("Collect prizes", fill(), None, [
            fly_group("cash_path_End", 120, (-120, -815), cash_paths),
            fly_group("coin_path_End", -420, (420, -815), coin_paths),
        ]),
    ])
    return node("TreasureView", fill(), None, [
        node("Background", fill(), [image("Common/background", raycast=True)]),
        node("Shine", at(1300, 1300, 0, 40), [image("Settlement/shine", color="#FFFFFF33"),
                                               {"type": "Spinner", "degreesPerSecond": 8}]),
        ipx,
    ])


# --- The limited-time dialogs --------------------------------------------------------

def prize(y):
    return node("Reward", at(600, 420, 0, y), None, [
        node("Shine", at(480, 480, 0, 30), [image("Settlement/shine"), {"type": "Spinner", "degreesPerSecond": 18}]),
        node("icon_money", at(260, 260, 0, 40), [image("Settlement/cash")], [
            node("Ribbon", at(480, 120, 0, -100, 0.5, 0), [image("Settlement/ribbon", sliced=True)]),
            node("Text", at(480, 120, 0, -95, 0.5, 0), [text("", 68, "#FFFFFF")]),
        ]),
    ])


def sparkles(y):
    return node("Sparkles", at(600, 460, 0, y), [{
        "type": "ParticleEmitter", "sprite": "Treasure/sparkle", "raycastTarget": False, "maxParticles": 60,
        "burstCount": 12, "rate": 14, "fromRect": True, "speed": [20, 80], "size": [16, 34], "lifetime": [0.8, 1.6],
        "spread": 180, "gravity": [0, 0], "endScale": 0.1, "colors": ["#FFF603", "#FFFFFF", "#FFB300"]}])


def limit_reward_dialog():
    timer = {"type": "TimerText", "countUp": False, "showHour": True, "showMinute": True, "showSecond": True,
             "method": "Frame"}
    panel = card("1-HOUR CHALLENGE", 1240, [
        prize(170),
        sparkles(190),
        node("Desc", at(820, 150, 0, -170), [text("Finish <color=#FF7A00>20 new levels</color>\nwithin one hour to win!",
                                                   52, INK, BOLD, rich=True)]),
        node("Content", at(600, 120, 0, -345), None, [
            node("TimeBg", fill(), [image("Limit/time_bg", sliced=True)], [
                node("Icon", at(72, 90, 70, 2, 0, 0.5), [image("Limit/hourglass")]),
                node("TimeText", fill(110, 6, 30, 0), [text("01:00:00", 64, "#FFFFFF"), timer]),
            ]),
        ]),
        button("OkBtn", "LET'S GO!", 560, 150, 0, -510),
        close_button("CloseButton"),
    ], title_size=62)
    return node("LimitRewardDialog", fill(), None, [panel])


def limit_get_dialog():
    panel = card("YOU DID IT!", 1180, [
        prize(140),
        sparkles(160),
        node("Desc", at(820, 150, 0, -200), [text("20 levels in one hour!\nHere is your prize.", 52, INK)]),
        button("ClaimBtn", "CLAIM", 560, 150, 0, -410),
        close_button("CloseButton"),
    ], title_size=62)
    return node("LimitRewardGetDialog", fill(), None, [panel])


# --- The test bench scene -----------------------------------------------------------

def lab_scene():
    """The start scene's view manager and host receiver, and a bar that opens the screens."""
    daily = read_json("content/Scenes/DailyLab.json")["objects"]
    shared = [o for o in daily if o["name"] in ("UIMgr", "NativeBridge")]

    def lab_button(name, label, x):
        return node(name, at(250, 92, x, -62, 0.5, 1), [image("Common/button", sliced=True, raycast=True),
                                                       {"type": "UIButton"}],
                    [node("Text", fill(), [text(label, 34, "#3B2A8C")])])

    lab = node("Lab", None, [{"type": "Canvas", "sortingOrder": -10},
                             {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                             {"type": "RewardChainLab"}], [
        node("Background", fill(), [image("Common/background")]),
        node("Bar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-24, 220],
                     "anchoredPosition": [0, -12]}, [image("Common/panel", sliced=True, color="#FFFFFF1F")], [
            lab_button("Treasure", "Chests", -270),
            lab_button("Challenge", "Challenge", 0),
            lab_button("Prize", "Prize", 270),
            node("Status", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [-40, 90],
                            "anchoredPosition": [0, 10]}, [text("", 38, YELLOW, BOLD, "MiddleLeft")]),
        ]),
    ])
    del lab["rect"]
    return {"objects": shared + [lab]}


def main():
    write_json("content/UI/TreasureView.json", treasure_view())
    write_json("content/UI/LimitRewardDialog.json", limit_reward_dialog())
    write_json("content/UI/LimitRewardGetDialog.json", limit_get_dialog())
    write_json("content/Scenes/RewardChainLab.json", lab_scene())


if __name__ == "__main__":
    main()
