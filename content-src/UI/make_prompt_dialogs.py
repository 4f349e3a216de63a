#!/usr/bin/env python3
"""Writes the view templates of the small prompt dialogs (update, network tip, rating,
thanks, invite code, invite reward, wrong code) into content/UI. They share one look:
a white card with a purple title band, a round picture and big yellow buttons.
Run: python3 content-src/UI/make_prompt_dialogs.py [--out DIR]
(scripts/generate-ui.sh runs every generator)"""
from uigen import INK, MEDIUM, SOFT, at, button, card, close_button, fill, image, node, quiet_button, text, \
    write_json


def stars():
    row = []
    for k in range(1, 6):
        row.append(node("Star%d" % k, at(130, 130, (k - 3) * 150, 0),
                        [image("Prompts/star_off", raycast=True), {"type": "UIButton", "transition": "None"}],
                        [node("Image", fill(), [image("Prompts/star_on")])]))
    return node("StarsPanel", at(760, 150, 0, 30), None, row)


TEMPLATES = {
    "UpdateDialog": card("NEW VERSION", 1100, [
        node("Lead", at(800, 80, 0, 160), [text("A new version is ready!", 54, INK)]),
        node("InfoBg", at(800, 300, 0, -40), [image("Prompts/info_bg", sliced=True)], [
            node("ViewPort", fill(36, 24, 36, 24), [{"type": "Mask"}], [
                node("Desc", fill(), [text("", 46, SOFT, MEDIUM, "MiddleCenter")]),
            ]),
        ]),
        button("UpdateBtn", "UPDATE", 560, 150, 0, -300),
        quiet_button("SkipBtn", "Not now", 300, 90, 0, -445),
    ], "Prompts/update"),
    "NetTipDialog": card("NO CONNECTION", 900, [
        node("Desc", at(840, 170, 0, -20), [text("The network can't be reached.\nCheck your connection and try again.", 42,
                                                 SOFT, MEDIUM)]),
        button("submit", "RETRY", 560, 150, 0, -250),
        close_button("exit"),
    ], "Prompts/nowifi"),
    "RateDialog": card("ENJOYING QUILLET?", 820, [
        node("Desc", at(780, 120, 0, 170), [text("Tap a star to rate the game.\nYour stars help us a lot!", 46,
                                                  SOFT, MEDIUM)]),
        stars(),
        button("btn_Rate", "RATE", 560, 150, 0, -200),
        close_button(),
    ]),
    "ThanksDialog": card("THANK YOU!", 800, [
        node("Desc", at(780, 120, 0, -40), [text("Thanks for rating Quillet!\nHave fun with the puzzles.", 46,
                                                  SOFT, MEDIUM)]),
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
        quiet_button("CancelBtn", "I have no key", 400, 90, 0, -400),
    ], "Prompts/key"),
    "InviteRewardDialog": card("", 950, [
        node("Coin", at(220, 220, 0, -280, 0.5, 1), [image("Settlement/coin")]),
        node("DescBg", at(820, 240, 0, -60), [image("Prompts/info_bg", sliced=True, color="#6A45F0")]),
        node("Desc", at(780, 220, 0, -60), [text("", 48, "#FFFFFF", MEDIUM, rich=True)]),
        button("VideoBtn", "ENJOY IT", 560, 150, 0, -320),
    ]),
    "InviteToastDialog": card("OOPS!", 640, [
        node("Desc", at(780, 140, 0, 40), [text("That key is not right.\nCheck it and try again.", 48, SOFT,
                                                  MEDIUM)]),
        button("Ok", "TRY AGAIN", 480, 130, 0, -170, "Common/button_blue", "#FFFFFF"),
        close_button(),
    ]),
}


def main():
    for name, panel in TEMPLATES.items():
        write_json("content/UI/%s.json" % name, node(name, fill(), None, [panel]))


if __name__ == "__main__":
    main()
