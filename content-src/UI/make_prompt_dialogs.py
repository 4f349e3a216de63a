#!/usr/bin/env python3
"""Writes the view templates of the small prompt dialogs (update, network tip, rating,
thanks, invite code, invite reward, wrong code) into content/UI. They share one look:
a white card with a purple title band, a round picture and big yellow buttons.
Run from the repository root: python3 content-src/UI/make_prompt_dialogs.py"""
import json
import os

BOLD, MEDIUM = "Quicksand-Bold", "Quicksand-Medium"
INK = "#4A2FB8"


def node(name, rect=None, components=None, children=None):
    n = {"name": name, "rect": rect or {}}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def at(w, h, x=0, y=0, ax=0.5, ay=0.5):
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "sizeDelta": [w, h], "anchoredPosition": [x, y]}


def fill(l=0, b=0, r=0, t=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [l, b], "offsetMax": [-r, -t]}


def image(sprite, sliced=False, raycast=False, color=None):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": raycast}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    return c


def text(value, size, color=INK, font=BOLD, align="MiddleCenter", rich=False):
    c = {"type": "Text", "text": value, "font": font, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False}
    if rich:
        c["richText"] = True
    return c


def button(name, label, w, h, x, y, sprite="Common/button", color="#5B2A00"):
    return node(name, at(w, h, x, y), [image(sprite, sliced=True, raycast=True), {"type": "UIButton"}],
                [node("Text", fill(0, 8, 0, 0), [text(label, 58, color)])])


def close_button(name="btn_close"):
    return node(name, at(110, 110, -30, -30, 1, 1), [image("DailyTask/close", raycast=True), {"type": "UIButton"}])


def card(title, height, children, picture=None, width=920):
    """The frame: a white card, a title band across its top and an optional picture."""
    parts = [
        node("Shadow", fill(-6, -18, -6, -6), [image("Common/panel", sliced=True, color="#2A1470")]),
        node("Card", fill(), [image("Common/panel", sliced=True)]),
        node("Band", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 170],
                      "anchoredPosition": [0, 0]}, [image("DailyTask/header", sliced=True)]),
        node("Title", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-240, 150],
                       "anchoredPosition": [0, -6]}, [text(title, 66, "#FFFFFF")]),
    ]
    if picture:
        parts.append(node("Picture", at(200, 200, 0, -260, 0.5, 1), [image(picture)]))
    return node("Panel", at(width, height), [{"type": "Graphic", "color": "#00000000"}], parts + children)


def view(name, panel):
    return {"name": name, "rect": fill(), "children": [panel]}


def stars():
    row = []
    for k in range(1, 6):
        row.append(node("Star%d" % k, at(130, 130, (k - 3) * 150, 0),
                        [image("Prompts/star_off", raycast=True), {"type": "UIButton", "transition": "None"}],
                        [node("Image", fill(), [image("Prompts/star_on")])]))
    return node("StarsPanel", at(760, 150, 0, 30), None, row)


TEMPLATES = {
    "UpdateDialog": card("NEW VERSION", 1100, [
        node("Lead", at(800, 80, 0, 160), [text("A new version is ready!", 54)]),
        node("InfoBg", at(800, 300, 0, -40), [image("Prompts/info_bg", sliced=True)], [
            node("ViewPort", fill(36, 24, 36, 24), [{"type": "Mask"}], [
                node("Desc", fill(), [text("", 46, "#5E4E9A", MEDIUM, "MiddleCenter")]),
            ]),
        ]),
        button("UpdateBtn", "UPDATE", 560, 150, 0, -300),
        node("SkipBtn", at(300, 90, 0, -445), [{"type": "Graphic", "color": "#00000000"}, {"type": "UIButton"}],
             [node("Text", fill(), [text("Not now", 46, "#9A8FC8", MEDIUM)])]),
    ], "Prompts/update"),
    "NetTipDialog": card("NO CONNECTION", 900, [
        node("Desc", at(840, 170, 0, -20), [text("The network can't be reached.\nCheck your connection and try again.", 42,
                                                 "#5E4E9A", MEDIUM)]),
        button("submit", "RETRY", 560, 150, 0, -250),
        close_button("exit"),
    ], "Prompts/nowifi"),
    "RateDialog": card("ENJOYING QUILLET?", 820, [
        node("Desc", at(780, 120, 0, 170), [text("Tap a star to rate the game.\nYour stars help us a lot!", 46,
                                                  "#5E4E9A", MEDIUM)]),
        stars(),
        button("btn_Rate", "RATE", 560, 150, 0, -200),
        close_button(),
    ]),
    "ThanksDialog": card("THANK YOU!", 800, [
        node("Desc", at(780, 120, 0, -40), [text("Thanks for rating Quillet!\nHave fun with the puzzles.", 46,
                                                  "#5E4E9A", MEDIUM)]),
        button("Ok", "OK", 400, 130, 0, -250, "Common/button_blue", "#FFFFFF"),
        close_button(),
    ], "Prompts/thanks"),
    "InviteDialog": card("TREASURE KEY", 1150, [
        node("DescBg", at(820, 150, 0, 100), [image("Prompts/info_bg", sliced=True, color="#6A45F0")]),
        node("Desc", at(780, 130, 0, 100), [text("", 48, "#FFFFFF", MEDIUM, rich=True)]),
        node("TextInput", at(720, 130, 0, -60), [image("Prompts/input_bg", sliced=True, raycast=True),
                                                 {"type": "InputField",
                                                  # references are paths from the template's root
                                                  "textComponent": "Panel/TextInput/Text",
                                                  "placeholder": "Panel/TextInput/Placeholder", "characterLimit": 32,
                                                  "caretColor": INK}], [
            node("Placeholder", fill(40, 0, 40, 0), [text("Enter your key", 50, "#B9AEE0", MEDIUM)]),
            node("Text", fill(40, 0, 40, 0), [text("", 54, INK)]),
        ]),
        button("VideoBtn", "GET BONUS", 560, 150, 0, -250),
        node("CancelBtn", at(400, 90, 0, -400), [{"type": "Graphic", "color": "#00000000"}, {"type": "UIButton"}],
             [node("Text", fill(), [text("I have no key", 46, "#9A8FC8", MEDIUM)])]),
    ], "Prompts/key"),
    "InviteRewardDialog": card("", 950, [
        node("Coin", at(220, 220, 0, -280, 0.5, 1), [image("Settlement/coin")]),
        node("DescBg", at(820, 240, 0, -60), [image("Prompts/info_bg", sliced=True, color="#6A45F0")]),
        node("Desc", at(780, 220, 0, -60), [text("", 48, "#FFFFFF", MEDIUM, rich=True)]),
        button("VideoBtn", "ENJOY IT", 560, 150, 0, -320),
    ]),
    "InviteToastDialog": card("OOPS!", 640, [
        node("Desc", at(780, 140, 0, 40), [text("That key is not right.\nCheck it and try again.", 48, "#5E4E9A",
                                                  MEDIUM)]),
        button("Ok", "TRY AGAIN", 480, 130, 0, -170, "Common/button_blue", "#FFFFFF"),
        close_button(),
    ]),
}


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "UI")
    for name, panel in TEMPLATES.items():
        with open(os.path.join(root, name + ".json"), "w") as f:
            json.dump(view(name, panel), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
