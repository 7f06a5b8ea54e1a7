#!/usr/bin/env python3
"""Writes the quest windows' designer data: the daily-quest and achievement windows, their rows,
the notification banner (assets/ui/Quest/ and assets/ui/DailyItem.json, AchievementItem.json)
and their animator controllers (assets/animations/Quest/). Layouts are built here once so that
the many RectTransforms stay consistent; edit this file and run it again rather than the JSON.

    make_quest_ui.py [ASSETS_DIR]      ASSETS_DIR defaults to the project's assets/
"""

import json
import sys
from pathlib import Path

INK = "#3A2E5C"
MUTED = "#8A86A0"
GREY = "#B9B6C8"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    fields = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(size)} if stretch else \
        {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if stretch and pos != (0, 0):
        fields["anchoredPosition"] = list(pos)
    if pivot:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def image(sprite, color=None, sliced=False, raycast=False):
    fields = {"sprite": {"atlas": "ui/Main", "sprite": sprite}, "raycastTarget": raycast}
    if sliced:
        fields["type"] = "Sliced"
    if color:
        fields["color"] = color
    return {"type": "Image", "fields": fields}


def text(value, size, color=INK, align="MiddleCenter", wrap=False):
    fields = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if wrap:
        fields["wrap"] = True
    return {"type": "Text", "fields": fields}


def obj(name, *components, children=(), active=True, scale=None):
    o = {"name": name, "components": list(components)}
    if not active:
        o["active"] = False
    if scale:
        o["scale"] = scale
    if children:
        o["children"] = list(children)
    return o


def button(name, path, sprite, label, size, pos, anchor=(0.5, 0.5), label_size=54, active=True):
    return obj(name, rect(anchor, pos, size), image(sprite, sliced=True, raycast=True),
               {"type": "Button", "fields": {"targetGraphic": path, "pressedColor": [0.8, 0.8, 0.8]}},
               children=[obj("Label", rect(size=(size[0], size[1] - 16), pos=(0, 6)), text(label, label_size, "#FFFFFF"))],
               active=active)


def plate(name, sprite, label, size, pos, anchor=(0.5, 0.5), active=True, label_size=48):
    """A button's look without the button: the offer not yet earned."""
    return obj(name, rect(anchor, pos, size), image("button_blue", color="#B4B2C2", sliced=True),
               children=[obj("Label", rect(size=(size[0], size[1] - 16), pos=(0, 6)), text(label, label_size, "#FFFFFFB0"))],
               active=active)


def bar(name, path, size, pos, anchor=(0, 0.5), tint=None, active=True):
    fill_w = size[0] - 16
    return obj(name, rect(anchor, pos, size, pivot=(0, 0.5)), image("bar_back", sliced=True),
               {"type": "MaskableProgress", "fields": {"Original": f"{path}/Track", "Filler": f"{path}/Track/Fill",
                                                        "ScoreLabel": f"{path}/Label"}},
               children=[obj("Track", rect((0, 0.5), (8, 0), (fill_w, size[1] - 16), pivot=(0, 0.5)),
                             children=[obj("Fill", rect((0, 0.5), (0, 0), (fill_w, size[1] - 16), pivot=(0, 0.5)),
                                           image("bar_fill", color=tint, sliced=True))]),
                         obj("Label", rect(size=size), text("0/0", 34, "#FFFFFF"))],
               active=active)


def icon(name, sprite, size, pos, anchor=(0.5, 0.5), color=None, active=True):
    return obj(name, rect(anchor, pos, (size, size)), image(sprite, color=color), active=active)


ROW = (920, 230)


def row_parts(prefix=""):
    """What both kinds of row share: backgrounds, description, bars, reward, buttons."""
    return [
        obj("Background", rect(stretch=True, size=(0, 0)), image("panel", sliced=True)),
        obj("DisabledBackground", rect(stretch=True, size=(0, 0)), image("panel", color="#D8D6E2", sliced=True), active=False),
        obj("Description", rect((0, 1), (40, -62), (560, 90), pivot=(0, 0.5)), text("", 44, INK, "MiddleLeft", wrap=True)),
        bar("Bar", "Bar", (520, 64), (40, -70), anchor=(0, 0.5)),
        bar("DisabledBar", "DisabledBar", (520, 64), (40, -70), anchor=(0, 0.5), tint=GREY, active=False),
        icon("Coin", "coins_icon", 84, (-250, 40), anchor=(1, 0.5)),
        icon("DisabledCoin", "coins_icon", 84, (-250, 40), anchor=(1, 0.5), color="#FFFFFF80", active=False),
        obj("Reward", rect((1, 0.5), (-150, 40), (130, 80)), text("0", 52, INK)),
        button("Claim", "Claim", "button_green", "CLAIM", (250, 120), (-150, -54), anchor=(1, 0.5), label_size=46),
        plate("ClaimOff", "button_green", "CLAIM", (250, 120), (-150, -54), anchor=(1, 0.5), label_size=46),
    ]


def daily_row():
    children = row_parts() + [icon("Tick", "check_mark", 110, (-150, -54), anchor=(1, 0.5), active=False)]
    return obj("DailyItem", rect(size=ROW, pivot=(0.5, 1)),
               {"type": "DailyQuestItem", "fields": {
                   "_description": "Description", "_maskableProgress": "Bar", "_rewardLabel": "Reward",
                   "_claimButton": "Claim", "_checkRoot": "Tick", "_disableProgress": "DisabledBar",
                   "_disableClaimButton": "ClaimOff", "_enableCoinIcon": "Coin", "_disableCoinIcon": "DisabledCoin",
                   "_disableBackground": "DisabledBackground"}},
               children=children)


def achievement_row():
    children = row_parts() + [
        icon("Trophy", "icon_trophy", 96, (-150, -54), anchor=(1, 0.5), color="#F2B632"),
    ]
    children[-1] = obj("Done", rect((1, 0.5), (-150, -54), (110, 110)), image("badge"), active=False,
                       children=[icon("Trophy", "icon_trophy", 70, (0, 4))])
    return obj("AchievementItem", rect(size=ROW, pivot=(0.5, 1)),
               {"type": "AchievementItem", "fields": {
                   "_description": "Description", "_maskableProgress": "Bar", "_disabledProgress": "DisabledBar",
                   "_completeAchievementRoot": "Done", "_rewardLabel": "Reward", "_claimButton": "Claim",
                   "_disabledClaimButton": "ClaimOff", "_disabledCoinIcon": "DisabledCoin",
                   "_disabledBackground": "DisabledBackground", "_coinIcon": "Coin"}},
               children=children)


def window_frame(title, glyph, list_top, list_height):
    """The dimmed backdrop, the panel with its header, the list and the back button."""
    return [
        obj("Dim", rect(stretch=True, size=(0, 0)), image("white", color="#1B1433B0", raycast=True)),
        obj("Panel", rect((0.5, 0.5), (0, -20), (1000, 1560)), image("panel", sliced=True, raycast=True)),
        obj("Header", rect((0.5, 0.5), (0, 770), (760, 180)), image("panel_header", sliced=True),
            children=[obj("Title", rect(size=(700, 150), pos=(0, 12)), text(title, 72, "#FFFFFF")),
                      icon("Glyph", glyph, 100, (-300, 10))]),
        obj("List", rect((0.5, 0.5), (0, list_top), (960, list_height)), image("white", color="#00000000", raycast=True),
            {"type": "ScrollRect", "fields": {"content": "List/Content", "horizontal": False, "vertical": True}},
            {"type": "Mask", "fields": {"showMaskGraphic": False}},
            children=[obj("Content", rect((0.5, 1), (0, 0), (960, 0), pivot=(0.5, 1)),
                          {"type": "VerticalLayoutGroup", "fields": {"padding": [20, 20, 10, 10], "spacing": 18,
                                                                      "childAlignment": "UpperCenter", "fitContent": True}})]),
        button("Back", "Back", "button_orange", "BACK", (360, 150), (0, -690)),
    ]


def daily_window():
    children = window_frame("DAILY QUESTS", "icon_quests", 120, 860) + [
        obj("Timer", rect((0.5, 0.5), (0, 620), (560, 90)), image("hud_pill", sliced=True),
            children=[obj("Caption", rect((0, 0.5), (40, 0), (260, 80), pivot=(0, 0.5)), text("NEW IN", 40, "#FFFFFFC0", "MiddleLeft")),
                      obj("Time", rect((1, 0.5), (-40, 0), (280, 80), pivot=(1, 0.5)), text("00:00:00", 52, "#FFFFFF", "MiddleRight"))]),
        extra_box(),
    ]
    return obj("DailyQuestWindow", rect(stretch=True, size=(0, 0)),
               {"type": "Animator", "fields": {"controller": "Quest/Window", "updateMode": "UnscaledTime"}},
               {"type": "DailyQuestWindow", "fields": {
                   "Animator": "", "Root": "", "_tasksRect": "List", "_backButton": "Back", "_timerLabel": "Timer/Time",
                   "_extraRewardContainer": "Extra", "_currentMoneyIcon": "Extra/Coins"}},
               children=children, active=False)


def extra_box():
    p = "Extra"
    return obj("Extra", rect((0.5, 0.5), (0, -440), (920, 250)), image("panel", color="#FFF3C8", sliced=True),
               {"type": "ExtraRewardContainer", "fields": {
                   "_claimExtraButton": f"{p}/Claim", "_rewardValue": f"{p}/Value", "_maskableProgress": f"{p}/Bar",
                   "_disableProgress": f"{p}/DisabledBar", "_checkMark": f"{p}/Check", "_disableCoins": f"{p}/DisabledCoins",
                   "_enableCoins": f"{p}/Coins", "_enableHeader": f"{p}/Header", "_disableHeader": f"{p}/DisabledHeader",
                   "_rewardDisableValue": f"{p}/DisabledValue", "_claimExtraDisableButton": f"{p}/ClaimOff",
                   "_disableBackground": f"{p}/DisabledBackground"}},
               children=[
                   obj("DisabledBackground", rect(stretch=True, size=(0, 0)), image("panel", color="#D8D6E2", sliced=True), active=False),
                   obj("Header", rect((0, 1), (40, -56), (560, 70), pivot=(0, 0.5)), text("COMPLETE ALL QUESTS", 44, INK, "MiddleLeft")),
                   obj("DisabledHeader", rect((0, 1), (40, -56), (560, 70), pivot=(0, 0.5)), text("BONUS COLLECTED", 44, MUTED, "MiddleLeft"), active=False),
                   bar("Bar", f"{p}/Bar", (520, 64), (40, -60), anchor=(0, 0.5)),
                   bar("DisabledBar", f"{p}/DisabledBar", (520, 64), (40, -60), anchor=(0, 0.5), tint=GREY, active=False),
                   icon("Coins", "coins_icon", 96, (-250, 46), anchor=(1, 0.5)),
                   icon("DisabledCoins", "coins_icon", 96, (-250, 46), anchor=(1, 0.5), color="#FFFFFF80", active=False),
                   obj("Value", rect((1, 0.5), (-140, 46), (140, 80)), text("0", 56, INK)),
                   obj("DisabledValue", rect((1, 0.5), (-140, 46), (140, 80)), text("0", 56, MUTED), active=False),
                   button("Claim", f"{p}/Claim", "button_green", "CLAIM", (250, 120), (-150, -54), anchor=(1, 0.5), label_size=46),
                   plate("ClaimOff", "button_green", "CLAIM", (250, 120), (-150, -54), anchor=(1, 0.5), label_size=46),
                   icon("Check", "check_mark", 110, (-150, -54), anchor=(1, 0.5), active=False),
               ])


def achievements_window():
    return obj("AchievementsWindow", rect(stretch=True, size=(0, 0)),
               {"type": "Animator", "fields": {"controller": "Quest/Window", "updateMode": "UnscaledTime"}},
               {"type": "AchievementsWindow", "fields": {"Animator": "", "Root": "", "_achievementsRect": "List", "_backButton": "Back"}},
               children=window_frame("ACHIEVEMENTS", "icon_trophy", -10, 1240), active=False)


def notification():
    return obj("QuestNotification", rect((0.5, 1), (0, -330), (940, 220)),
               {"type": "Animator", "fields": {"controller": "Quest/Notification", "updateMode": "UnscaledTime"}},
               {"type": "QuestNotificationView", "fields": {
                   "_description": "Banner/Description", "_animator": "", "_header": "Banner/Header",
                   "_dailyIcon": "Banner/DailyIcon", "_achievementIcon": "Banner/AchievementIcon"}},
               children=[obj("Banner", rect(stretch=True, size=(0, 0)), image("panel", color="#FFF8E6", sliced=True),
                             children=[
                                 obj("Disc", rect((0, 0.5), (120, 0), (170, 170)), image("badge")),
                                 icon("DailyIcon", "icon_quests", 110, (120, 4), anchor=(0, 0.5)),
                                 icon("AchievementIcon", "icon_trophy", 110, (120, 4), anchor=(0, 0.5), active=False),
                                 obj("Header", rect((0, 0.5), (240, 40), (660, 80), pivot=(0, 0.5)), text("MISSION UNLOCKED", 52, "#FF8A1A", "MiddleLeft")),
                                 obj("Description", rect((0, 0.5), (240, -40), (660, 80), pivot=(0, 0.5)), text("", 42, INK, "MiddleLeft")),
                             ])],
               scale=[0, 0, 1])


def window_animator():
    return {"// ": "The quest windows pop in and shrink away.", "name": "QuestWindow", "defaultState": "Empty",
            "states": [{"name": "Empty", "clip": "Empty"}, {"name": "Appear", "clip": "Appear"}, {"name": "Disappear", "clip": "Disappear"}],
            "clips": [
                {"name": "Empty", "length": 0.05, "curves": [
                    {"path": "Panel", "property": "localScale.x", "keys": [[0, 1], [0.05, 1]]}]},
                {"name": "Appear", "length": 0.25, "curves": [
                    {"path": p, "property": f"localScale.{a}", "interpolation": "smooth", "keys": [[0, 0.85], [0.18, 1.04], [0.25, 1]]}
                    for p in ("Panel", "Header", "List", "Back") for a in ("x", "y")]},
                {"name": "Disappear", "length": 0.15, "curves": [
                    {"path": p, "property": f"localScale.{a}", "keys": [[0, 1], [0.15, 0.8]]}
                    for p in ("Panel", "Header", "List", "Back") for a in ("x", "y")]},
            ]}


def notification_animator():
    pop = [[0, 0], [0.2, 1.08], [0.3, 1], [2.2, 1], [2.45, 0]]
    return {"// ": "The banner pops in, stays two seconds and shrinks away; Empty keeps it hidden.",
            "name": "QuestNotification", "defaultState": "Empty",
            "states": [{"name": "Empty", "clip": "Empty"}, {"name": "Appear", "clip": "Appear"}],
            "clips": [
                {"name": "Empty", "length": 0.05, "curves": [
                    {"path": "", "property": f"localScale.{a}", "keys": [[0, 0], [0.05, 0]]} for a in ("x", "y")]},
                {"name": "Appear", "length": 2.5, "curves": [
                    {"path": "", "property": f"localScale.{a}", "interpolation": "smooth", "keys": pop} for a in ("x", "y")]},
            ]}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


def main(argv):
    assets = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2] / "assets"
    write(assets / "ui/DailyItem.json", daily_row())
    write(assets / "ui/AchievementItem.json", achievement_row())
    write(assets / "ui/Quest/DailyQuestWindow.json", daily_window())
    write(assets / "ui/Quest/AchievementsWindow.json", achievements_window())
    write(assets / "ui/Quest/QuestNotification.json", notification())
    write(assets / "animations/Quest/Window.json", window_animator())
    write(assets / "animations/Quest/Notification.json", notification_animator())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
