#!/usr/bin/env python3
"""Writes the shop's designer data: the shop configuration and its two inventories
(assets/settings/Shop/), the looks the runner wears and their materials (assets/materials/Looks/),
the 3D previews of every look and the preview drawer (assets/templates/Shop/), the shop screen,
its page, cell and page dot (assets/ui/Shop/) and the module's example scene
(assets/scenes/ShopExample.json). The items are listed here once; edit this file and run it again
rather than the JSON.

    make_shop_ui.py [ASSETS_DIR]      ASSETS_DIR defaults to the project's assets/
"""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

from make_quest_ui import INK, button, icon, image, obj, rect, text, write  # noqa: E402

# Runner looks: (id, unlock kind, price, body colour, shade). The default look is every player's.
RUNNER = [
    ("default_item", "UnlockForCoins", 0, "#3D8BFF", "#1B3F8F"),
    ("runner_red", "UnlockForCoins", 30, "#FF4D5E", "#8F1B2A"),
    ("runner_green", "UnlockForCoins", 60, "#3CC46A", "#17703A"),
    ("runner_orange", "UnlockForCoins", 90, "#FF9A1A", "#8F4A06"),
    ("runner_purple", "UnlockForCoins", 120, "#9B5CFF", "#4B1F9A"),
    ("runner_black", "UnlockForCoins", 150, "#3A3A4A", "#121218"),
    ("runner_pink", "UnlockForCoins", 200, "#FF7BC8", "#9A2F6E"),
    ("runner_gold", "UnlockWithKeys", 3, "#FFC928", "#9A6A06"),
    ("runner_silver", "UnlockWithKeys", 2, "#C9D1E6", "#5E6A86"),
    ("runner_ghost", "UnlockAsReward", 0, "#E9F4FF", "#8FA6C6"),
    ("runner_neon", "UnlockAsReward", 0, "#7CFF4F", "#2F9A12"),
]
# Stick looks: (id, unlock kind, price, colour, shade, thickness in the preview).
STICK = [
    ("default_item", "UnlockForCoins", 0, "#C8863C", "#6E4118", 0.08),
    ("stick_steel", "UnlockForCoins", 40, "#9AA7BC", "#4A5468", 0.06),
    ("stick_candy", "UnlockForCoins", 80, "#FF5A8A", "#9A1F45", 0.1),
    ("stick_neon", "UnlockWithKeys", 2, "#4FF0FF", "#10808A", 0.07),
    ("stick_gold", "UnlockAsReward", 0, "#FFC928", "#9A6A06", 0.12),
]
CURRENCY = {"UnlockForCoins": "coins", "UnlockWithKeys": "keys", "UnlockAsReward": "reward"}
PER_PAGE = 6


def icon_name(inventory, item_id):
    return "look_" + (("runner_blue" if inventory == "runner" else "stick_wood") if item_id == "default_item" else item_id)


def material(color, shade, shininess):
    return {"shader": "Quorlin/Standard", "colors": {"_Color": color, "_ColorBack": shade}, "floats": {"_Shininess": shininess}}


def part(name, primitive, position, scale, mat, rotation=None):
    o = {"name": name, "position": position, "scale": scale,
         "components": [{"type": "MeshFilter", "fields": {"primitive": primitive}},
                        {"type": "MeshRenderer", "fields": {"material": mat}}]}
    if rotation:
        o["rotation"] = rotation
    return o


def runner_preview(mat):
    """The runner as the game builds it, in the look's material, turned to face the camera."""
    return {"name": "RunnerLook", "rotation": [0, 200, 0], "children": [
        part("Torso", "Capsule", [0, 0.85, 0], [0.55, 0.7, 0.4], mat),
        part("Head", "Sphere", [0, 1.6, 0], [0.42, 0.42, 0.42], "Skin"),
        part("LegLeft", "Capsule", [-0.15, 0.3, 0], [0.2, 0.35, 0.2], mat),
        part("LegRight", "Capsule", [0.15, 0.3, 0], [0.2, 0.35, 0.2], mat),
        part("ArmLeft", "Capsule", [-0.38, 0.95, 0.15], [0.16, 0.32, 0.16], "Skin", [60, 0, 0]),
        part("ArmRight", "Capsule", [0.38, 0.95, 0.15], [0.16, 0.32, 0.16], "Skin", [60, 0, 0]),
        part("Stick", "Cylinder", [0, 1.0, 0.32], [0.08, 1.5, 0.08], "Stick", [0, 0, 90])]}


def stick_preview(mat, thickness):
    """A stick of the look's colour and thickness, held up at a slant."""
    return {"name": "StickLook", "rotation": [0, 0, 18], "children": [
        part("Stick", "Cylinder", [0, 1.0, 0], [thickness * 2.2, 1.7, thickness * 2.2], mat, [0, 0, 90])]}


def preview_drawer():
    """Far from the track: its own camera draws the preview over the game (the shop screen hides
    the game anyway) on a pedestal, the stage the previews stand on."""
    return {"name": "ShopPreview", "position": [500, 0, 0],
            "components": [{"type": "ItemPreviewDrawer", "fields": {"Root": "Stage"}}],
            "children": [
                {"name": "Camera", "position": [0, -0.6, -11],
                 "components": [{"type": "Camera", "fields": {
                     "fieldOfView": 40, "nearClipPlane": 1, "farClipPlane": 30, "clearFlags": "SolidColor",
                     "backgroundColor": "#8FB4FF", "depth": 10}}]},
                part("Pedestal", "Cylinder", [0, -0.08, 0], [2.6, 0.08, 2.6], "Looks/Pedestal"),
                {"name": "Stage"}]}


def inventory(category_id, items, prefix):
    goods = []
    for item_id, kind, cost, *_ in items:
        goods.append({"inventoryId": item_id, "category": kind, "cost": cost, "isLocked": item_id != "default_item",
                      "currencyType": CURRENCY[kind], "icon": {"atlas": "ui/Main", "sprite": icon_name(category_id, item_id)},
                      "previewPrefab": f"Shop/Previews/{prefix}_{item_id}"})
    return {"// ": f"The shop's {category_id} looks, in the order the shop lists them; each unlock kind starts a page.",
            "categoryId": category_id, "inventory": goods}


def looks():
    return {"// ": "What each look puts on the runner: the material it swaps for the body's or the stick's.",
            "slots": [
                {"inventory": "runner", "replaces": "Runner",
                 "looks": [{"itemId": i, "material": f"Looks/{i}"} for i, *_ in RUNNER if i != "default_item"]},
                {"inventory": "stick", "replaces": "Stick",
                 "looks": [{"itemId": i, "material": f"Looks/{i}"} for i, *_ in STICK if i != "default_item"]}]}


CELL = 240


def cell():
    return obj("ShopCell", rect(size=(CELL, CELL)), image("shop_cell", raycast=True),
               {"type": "ShopListElement", "fields": {"lockState": "Lock", "priceHolder": "Price", "cost": "Price/Cost",
                                                      "selection": "Frame", "itemIcon": "Icon"}},
               children=[
                   obj("Icon", rect(pos=(0, 12), size=(150, 170)), image("look_runner_blue")),
                   obj("Frame", rect(size=(CELL + 12, CELL + 12)), image("shop_cell_frame"), active=False),
                   icon("Lock", "shop_lock", 64, (-36, -36), anchor=(1, 1)),
                   obj("Price", rect((0.5, 0), (0, 34), (170, 56)), image("hud_pill", sliced=True),
                       children=[icon("Coin", "coins_icon", 52, (-52, 0)),
                                 obj("Cost", rect(pos=(22, 0), size=(110, 52)), text("0", 38, "#FFFFFF"))])])


def page():
    return obj("ShopPage", rect(),
               {"type": "HorizontalLayoutGroup", "fields": {"spacing": 28, "wrapAfter": 3, "childAlignment": "MiddleCenter"}},
               {"type": "ShopShowroomPage"})


def dot():
    return obj("PageDot", rect(size=(32, 32)), image("page_dot", color="#AEB6CC"),
               {"type": "Toggle", "fields": {"graphic": "On"}},
               children=[obj("On", rect(size=(32, 32)), image("page_dot", color="#FFC928"))])


def tab(name, label, pos):
    return obj(name, rect((0.5, 1), pos, (300, 104)), image("button_blue", color="#9AA6D6", sliced=True, raycast=True),
               {"type": "Button", "fields": {"targetGraphic": f"Tabs/{name}", "pressedColor": [0.8, 0.8, 0.8]}},
               children=[obj("On", rect(size=(300, 104)), image("button_blue", sliced=True)),
                         obj("Label", rect(pos=(0, 6), size=(300, 90)), text(label, 46, "#FFFFFF"))])


def wallet_pill(name, sprite, pos):
    return obj(name, rect((1, 1), pos, (250, 96)), image("hud_pill", sliced=True),
               children=[icon("Icon", sprite, 96, (-96, 0)), obj("Count", rect(pos=(30, 2), size=(150, 90)), text("0", 56, "#FFFFFF"))])


def screen():
    """The shop over the main screen: the wallet and back at the top, the preview's stage (left
    clear for the preview camera), the tabs, the pager of cells with its dots, and the actions."""
    return obj("ShopScreen", rect(stretch=True, size=(0, 0)),
               {"type": "ShopView", "fields": {"itemPreviewDrawerPrefab": "Shop/PreviewDrawer", "scrollPager": "Bottom/Pager",
                                                "pageIndicator": "Bottom/Dots", "defaultShopInventoryCategory": "runner",
                                                "shopViewListener": "Listener"}},
               children=[
                   # Presses anywhere on the shop stay in the shop.
                   obj("Blocker", rect(stretch=True, size=(0, 0)), image("white", color="#00000000", raycast=True)),
                   obj("Listener", rect(), {"type": "ShopViewListener"}),
                   obj("TopBar", rect((0.5, 1), (0, -120), (1080, 240)), image("white", color="#5B6FD6"),
                       children=[obj("Title", rect(pos=(0, -4), size=(500, 120)), text("SHOP", 88, "#FFFFFF"))]),
                   obj("Back", rect((0, 1), (110, -110), (168, 176)), image("button_round", raycast=True),
                       {"type": "Button", "fields": {"targetGraphic": "Back", "pressedColor": [0.8, 0.8, 0.8]}},
                       children=[icon("Icon", "icon_back", 100, (0, 6))]),
                   wallet_pill("Coins", "coins_icon", (-160, -70)),
                   wallet_pill("Keys", "keys_icon", (-160, -170)),
                   obj("Tabs", rect((0.5, 1), (0, -930), (700, 110)),
                       children=[tab("RunnerTab", "RUNNER", (-170, -55)), tab("StickTab", "STICK", (170, -55))]),
                   obj("Bottom", rect((0.5, 0), (0, 520), (1080, 880)), image("panel", sliced=True, raycast=True),
                       children=[
                           obj("Pager", rect((0.5, 1), (0, -290), (1000, 540)), image("white", color="#00000000", raycast=True),
                               {"type": "Mask"},
                               {"type": "ScrollRect", "fields": {"content": "Bottom/Pager/Content", "horizontal": True, "vertical": False}},
                               {"type": "HorizontalScrollSnap"},
                               children=[obj("Content", rect(size=(0, 540)))]),
                           obj("Dots", rect((0.5, 1), (0, -590), (600, 40)),
                               {"type": "HorizontalLayoutGroup", "fields": {"spacing": 18, "childAlignment": "MiddleCenter"}},
                               {"type": "ToggleGroup"},
                               {"type": "PageIndicator", "fields": {"pageIndicatorPrefab": "Shop/PageDot"}})]),
                   obj("Action", rect((0.5, 0), (-190, 150), (460, 170)), image("button_green", sliced=True, raycast=True),
                       {"type": "Button", "fields": {"targetGraphic": "Action", "pressedColor": [0.8, 0.8, 0.8]}},
                       children=[icon("Coin", "coins_icon", 90, (-120, 8)), icon("Key", "keys_icon", 90, (-120, 8)),
                                 icon("Ad", "icon_ad", 90, (-120, 8)),
                                 obj("Label", rect(pos=(36, 8), size=(300, 120)), text("", 60, "#FFFFFF"))]),
                   button("Reward", "Reward", "button_orange", "", (360, 170), (250, 150), anchor=(0.5, 0)),
                   icon("RewardAd", "icon_ad", 100, (190, 158), anchor=(0.5, 0)),
                   obj("RewardLabel", rect((0.5, 0), (300, 158), (200, 120)), text("FREE", 52, "#FFFFFF")),
                   obj("Controls", rect(), {"type": "ShopScreenControls", "fields": {
                       "view": "", "backButton": "Back", "actionButton": "Action", "actionLabel": "Action/Label",
                       "actionCoin": "Action/Coin", "actionKey": "Action/Key", "actionAd": "Action/Ad",
                       "rewardButton": "Reward", "firstTab": "Tabs/RunnerTab", "secondTab": "Tabs/StickTab",
                       "firstTabOn": "Tabs/RunnerTab/On", "secondTabOn": "Tabs/StickTab/On",
                       "firstInventory": "runner", "secondInventory": "stick",
                       "coinsLabel": "Coins/Count", "keysLabel": "Keys/Count"}})])


def example_scene():
    return {"// ": "The shop's example: its screen over a plain backdrop with the module's own items and the game's "
                   "unlock services, shown from the start (a person buys, unlocks and equips; nothing to go back to).",
            "installers": [
                {"type": "ShopSettingsInstaller", "fields": {"ShopConfiguration": "Shop/ShopConfiguration"}},
                {"type": "GameShopInstaller"},
                {"type": "ShopDependencyInstaller", "fields": {
                    "objectPoolHolder": "ShopPool", "shopListElementPrefab": "Shop/ShopCell",
                    "shopShowroomPagePrefab": "Shop/ShopPage", "shopShowroomPagePoolInitSize": 2,
                    "shopListElementPoolInitSize": 6}}],
            "objects": [
                {"name": "Sun", "rotation": [50, -30, 0], "components": [{"type": "Light", "fields": {"color": "#FFF4E0", "intensity": 1.1}}]},
                {"name": "Canvas", "components": [
                    {"type": "RectTransform"},
                    {"type": "Canvas", "fields": {"sortingOrder": 0, "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}}],
                 "children": [{"template": "Shop/ShopScreen"}]},
                {"name": "ShopPool"},
                {"name": "ShopExample", "components": [{"type": "ShopExample", "fields": {"view": "Canvas/ShopScreen"}}]}]}


def main(argv):
    assets = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parents[2] / "assets"
    write(assets / "settings/Shop/ShopConfiguration.json",
          {"// ": "The shop: six cells a page, the runner's looks, then the stick's.",
           "maxItemsPerPage": PER_PAGE, "Inventories": ["Shop/Runner", "Shop/Stick"]})
    write(assets / "settings/Shop/Runner.json", inventory("runner", RUNNER, "Runner"))
    write(assets / "settings/Shop/Stick.json", inventory("stick", STICK, "Stick"))
    write(assets / "settings/Shop/Looks.json", looks())
    write(assets / "materials/Looks/Pedestal.json", material("#FFFFFF", "#B7C2E6", 20))
    for item_id, _, _, color, shade in RUNNER:
        mat = "Runner" if item_id == "default_item" else f"Looks/{item_id}"
        if item_id != "default_item":
            write(assets / f"materials/{mat}.json", material(color, shade, 30))
        write(assets / f"templates/Shop/Previews/Runner_{item_id}.json", runner_preview(mat))
    for item_id, _, _, color, shade, thickness in STICK:
        mat = "Stick" if item_id == "default_item" else f"Looks/{item_id}"
        if item_id != "default_item":
            write(assets / f"materials/{mat}.json", material(color, shade, 12))
        write(assets / f"templates/Shop/Previews/Stick_{item_id}.json", stick_preview(mat, thickness))
    write(assets / "templates/Shop/PreviewDrawer.json", preview_drawer())
    write(assets / "ui/Shop/ShopScreen.json", screen())
    write(assets / "ui/Shop/ShopPage.json", page())
    write(assets / "ui/Shop/ShopCell.json", cell())
    write(assets / "ui/Shop/PageDot.json", dot())
    write(assets / "scenes/ShopExample.json", example_scene())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
