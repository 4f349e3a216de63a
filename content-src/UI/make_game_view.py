#!/usr/bin/env python3
"""Writes the game screen's template, content/UI/GameView.json: the balance bar at the
top, the button row, the board in the middle and the limited-time badge; the bottom
220 units stay free for the host's banner strip (150 units high on a phone, taller on a tablet).
Run: python3 content-src/UI/make_game_view.py [--out DIR]
(scripts/generate-ui.sh runs every generator)"""
from uigen import at, fill, image, node, text, write_json

INK = "#3B2A8C"
BANNER_ROOM = 220   # the banner strip (150 on phones, more where the host scales it up) and air
BAR_HEIGHT = 150    # the balance bar at the top
ROW_HEIGHT = 190    # the button row below it
PILL_WIDTH = 300


def clickable():
    """A button of this screen: a short cool-down against double taps, and the click sound."""
    return [{"type": "UIButton", "CDTime": 0.3}, {"type": "ButtonSound", "soundId": "button-click"}]


def balance(name, icon, icon_w, icon_h, plus):
    """A pill of the bar: the icon at the left, the amount, a plus where coins can be had."""
    children = [
        # The icon sits on the pill's left end, so the amount keeps the room for 8 digits.
        node("Icon", at(icon_w, icon_h, 10, 0, 0, 0.5), [image(icon)]),
        node("Text", fill(58, 6, 46 if plus else 20, 6), [text("0", 40, align="MiddleLeft", rich=False)]),
    ]
    if plus:
        children.append(node("Plus", at(60, 60, 12, 0, 1, 0.5, 1, 0.5), [image("Game/plus")]))
    return node(name, at(PILL_WIDTH, 100), [image("Game/pill", sliced=True, raycast=True)] + clickable(), children)


def round_button(name, sprite, icon, rect, extra=None):
    children = [node("Icon", at(96, 96, 0, 6), [image(icon)])]
    children += extra or []
    return node(name, rect, [image(sprite, raycast=True)] + clickable(), children)


def view():
    top_bar = node("TopBar", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "sizeDelta": [-48, BAR_HEIGHT - 30], "anchoredPosition": [0, -24]},
                   [{"type": "GridLayoutGroup", "cellSize": [PILL_WIDTH, 100], "spacing": [50, 0],
                     "childAlignment": "MiddleCenter", "constraint": "FixedRowCount", "constraintCount": 1}],
                   [balance("Cash", "Main/cash", 72, 48, False),
                    balance("Point", "Main/token", 68, 68, False),
                    balance("Coin", "Common/coin", 68, 68, True)])

    price = node("Tip", at(118, 56, 0, -14, 0.5, 0, 0.5, 0.5),
                 [image("Game/price_tag", sliced=True)],
                 [node("Coin", at(40, 40, 26, 2, 0, 0.5), [image("Common/coin")]),
                  node("Text", fill(50, 4, 12, 0), [text("10", 34, INK, rich=False)])])
    # Pause at the left edge; Hint at the right edge with Refresh beside it.
    row = node("BtnLayout", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                             "sizeDelta": [-64, ROW_HEIGHT], "anchoredPosition": [0, 0]}, None,
               [round_button("Pause", "Game/round_yellow", "Game/pause", at(150, 150, 0, 0, 0, 0.5, 0, 0.5)),
                round_button("Refresh", "Game/round_yellow", "Game/restart", at(150, 150, -190, 0, 1, 0.5, 1, 0.5)),
                round_button("Hint", "Game/round_blue", "Game/hint", at(150, 150, 0, 0, 1, 0.5, 1, 0.5), [price])])

    container = node("GameUIContainer", fill(24, 0, 24, ROW_HEIGHT + 36), None,
                     [{"template": "Prefabs/Board/GameArea", "name": "GameArea"}])
    area = node("GameUIArea", fill(0, BANNER_ROOM, 0, BAR_HEIGHT), None, [row, container])

    # The badge sits in the button row, between the pause and the restart buttons.
    badge = node("LimitBlock", at(170, 170, 40, -(BAR_HEIGHT + ROW_HEIGHT / 2), 0.5, 1, 0.5, 0.5),
                 [image("Game/limit_badge", raycast=True)] + clickable(),
                 [node("TimeBg", at(200, 60, 0, -6, 0.5, 0, 0.5, 0.5), [image("Game/time_bg", sliced=True)],
                       [node("Text", fill(8, 2, 8, 2),
                             [text("00:00:00", 34, "#FFF603", rich=False),
                              {"type": "TimerText", "countUp": False, "method": "Frame"}])])],
                 active=False)

    return node("GameView", fill(), None,
                [node("Background", fill(), [image("Common/background")]),
                 area, top_bar, badge])


def main():
    write_json("content/UI/GameView.json", view())


if __name__ == "__main__":
    main()
