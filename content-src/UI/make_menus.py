#!/usr/bin/env python3
"""Writes the view templates of the menus (the settings dialog and the help screen) into
content/UI. They share the look of the prompt dialogs: white cards, a purple title band,
big rounded buttons.
Run: python3 content-src/UI/make_menus.py [--out DIR]
(scripts/generate-ui.sh runs every generator)"""
from uigen import BOLD, BROWN, CLEAR, INK, MEDIUM, SOFT, at, card_frame, close_button, fill, image, node, text, \
    write_json

PANEL_W, PANEL_H = 920, 1000
ROW_H, BTN_H, BTN_GAP = 140, 130, 20
LIST_TOP = 500  # from the panel's top edge to the button list's


def top(w, h, y, x=0):
    """A rectangle hung from the parent's top edge, y down from it to the centre."""
    return {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [w, h], "anchoredPosition": [x, -y]}


def slider(name, y):
    """The on/off slider: a track, the two labels and the knob on its slide area."""
    return node(name, top(220, 104, y, 270), [
        {"type": "CustomToggleSlider", "isOn": True, "bgImage": "Background", "handImage": "SlideArea/Handle",
         "handle": "SlideArea/Handle", "handleSlideArea": "SlideArea", "onText": "OnText", "offText": "OffText",
         "onSprite": "Settings/toggle_on", "offSprite": "Settings/toggle_off",
         "onHandSprite": "Settings/knob_on", "offHandSprite": "Settings/knob_off"},
    ], [
        node("Background", fill(), [image("Settings/toggle_on", raycast=True)]),
        node("OnText", at(110, 80, -48, 3), [text("ON", 40, "#FFFFFF")]),
        node("OffText", at(110, 80, 48, 3), [text("OFF", 40, "#7D74B8")]),
        node("SlideArea", at(120, 84, 0, 3), None, [node("Handle", at(84, 84), [image("Settings/knob_on")])]),
    ])


def switch_row(name, icon, label, y):
    return node(name, top(820, ROW_H - 12, y), [image("Settings/row_bg", sliced=True)], [
        node("Icon", at(100, 100, 80, 0, 0, 0.5), [image(icon)]),
        node("Label", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [160, 0], "offsetMax": [-260, 0]},
             [text(label, 54, INK, BOLD, "MiddleLeft")]),
    ])


def list_button(name, icon, label, sprite="Common/button_blue", color="#FFFFFF"):
    """A button of the vertical list: the list sets its width and place, the button its height."""
    return node(name, {"sizeDelta": [760, BTN_H]}, [image(sprite, sliced=True, raycast=True), {"type": "UIButton"}], [
        node("Icon", at(80, 80, 70, 6, 0, 0.5), [image(icon)]),
        node("Text", fill(120, 14, 40, 0), [text(label, 52, color)]),
    ])


def setting_view():
    list_h = 3 * BTN_H + 2 * BTN_GAP
    assert list_h == 430, "three buttons fill the list's full height"
    return node("Panel", at(PANEL_W, PANEL_H), [{"type": "Graphic", "color": CLEAR}], card_frame() + [
        node("Gear", top(96, 96, 78, -250), [image("Settings/gear")]),
        node("Title", top(600, 150, 81), [text("SETTINGS", 66, "#FFFFFF")]),
        switch_row("MusicRow", "Settings/icon_music", "Music", 250),
        switch_row("SoundRow", "Settings/icon_sound", "Sound", 250 + ROW_H),
        slider("MusicToggleSlider", 250),
        slider("SoundEffectsToggleSlider", 250 + ROW_H),
        node("BtnList", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [760, list_h],
                         "anchoredPosition": [0, -LIST_TOP]},
             [{"type": "VerticalLayoutGroup", "spacing": BTN_GAP, "childForceExpandWidth": True}], [
            list_button("PrivacyPolicyButton", "Settings/icon_privacy", "Privacy Policy"),
            list_button("TermsBtn", "Settings/icon_terms", "Terms of Use"),
            list_button("RewardBtn", "Settings/icon_reward", "Daily Rewards", "Common/button", BROWN),
            list_button("LevelBtn", "Settings/icon_level", "Level Map"),
            list_button("InviteBtn", "Settings/icon_invite", "Invite Code"),
        ]),
        close_button("CloseButton"),
    ])


HELP_TOPICS = [
    ("Drag", "Help/drag", "Drag the shapes",
     "Drag each shape from the tray onto the board. Cover every cell to finish the level."),
    ("Boards", "Help/boards", "Squares, triangles, hexagons",
     "Boards come in three cell shapes. Holes stay empty and stones never move."),
    ("Hints", "Help/hint", "Stuck? Take a hint",
     "A hint shows where one shape belongs. Each hint costs 10 coins."),
    ("Coins", "Settlement/coin", "Prizes and coins",
     "Levels win cash and points. Free videos pay coins for hints: tap your coins."),
    ("Keys", "Help/chest", "Keys open chests",
     "Every second new level gives you a key. Three keys open the treasure chests."),
    ("Daily", "Help/daily", "Daily tasks",
     "Play levels and watch videos each day, then claim your prizes in Daily Rewards."),
]
CARD_H, CARD_GAP, CARDS_TOP = 212, 18, 210


def help_card(index, name, picture, title, body):
    y = CARDS_TOP + index * (CARD_H + CARD_GAP) + CARD_H / 2
    return node(name, top(1000, CARD_H, y), [image("Common/panel", sliced=True)], [
        node("PictureBg", at(172, 172, 106, 0, 0, 0.5), [image("Settings/row_bg", sliced=True)]),
        node("Picture", at(150, 150, 106, 0, 0, 0.5), [image(picture) | {"preserveAspect": True}]),
        node("Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "offsetMin": [222, -84],
                       "offsetMax": [-36, -22]}, [text(title, 48, INK, BOLD, "MiddleLeft")]),
        node("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [222, 20], "offsetMax": [-36, -88]},
             [text(body, 36, SOFT, MEDIUM, "UpperLeft")]),
    ])


def help_view():
    cards = [help_card(i, *topic) for i, topic in enumerate(HELP_TOPICS)]
    end = CARDS_TOP + len(HELP_TOPICS) * (CARD_H + CARD_GAP)
    ok = node("btn_ok", top(560, 150, end + 100), [image("Common/button", sliced=True, raycast=True),
                                                   {"type": "UIButton"}],
              [node("Text", fill(0, 8, 0, 0), [text("GOT IT!", 60, BROWN)])])
    return node("IPX", fill(), None, [
        node("Title", top(900, 130, 110), [text("HOW TO PLAY", 76, "#FFF603")]),
    ] + cards + [ok])


def main():
    write_json("content/UI/SettingView.json", node("SettingView", fill(), None, [setting_view()]))
    write_json("content/UI/HelpView.json", node("HelpView", fill(), None, [
        node("Background", fill(), [image("Common/background", raycast=True)]),
        help_view(),
    ]))


if __name__ == "__main__":
    main()
