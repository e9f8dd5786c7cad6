#!/usr/bin/env python3
"""Writes content/scenes/WISHLIST.json, the end screen a demo's last level leads to: a small level on the
jukebox's floor (its frame taken from content/scenes/JUKEBOXV2.json) where both heroes stand handed to the
computer, two arcade lights blink, and three buttons lead to the store page (selected at once on a touch
screen), to the credits and back to the main menu (as does the back button). The developer menu lists it among its test
scenes (tools/menu/menu_temp_buttons.py).

    python3 tools/menu/wishlist_screen.py
"""
import copy
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
SCREEN = "/WISHLIST"
UI = SCREEN + "/UI"


def splash_call(method):
    return [{"target": SCREEN, "component": "WishlistSplash", "method": method}]


def text(size, color, order=30):
    return {"class": "TextMesh", "fields": {"text": "", "fontSize": size, "characterSize": 1, "anchor": "MiddleCenter",
                                           "alignment": "Center", "sortingOrder": order, "sortingLayerName": "Menu",
                                           "color": color}}


def button(name, y, sentence, method, first=False):
    fields = {"localizedSentenceID": sentence, "textMesh": {"path": "%s/%s" % (UI, name), "component": "TextMesh"},
              "SceneOnConfirmDown": splash_call(method)}
    if first:
        fields["SelectOnStart"] = True
    return {"name": name, "layer": 6, "transform": {"position": [0, y, 0]},
            "components": [text(40, "#FFFFFF"), {"class": "GUIButton", "fields": fields}]}


def light(name, x, color):
    return {"name": name, "layer": 6, "transform": {"position": [x, 120, 0], "scale": [0.4, 0.5, 1]},
            "components": [{"class": "ToolkitSprite", "fields": {
                "collection": "frontend_screens", "spriteName": "arcade_light", "sortingOrder": 18,
                "sortingLayerName": "Menu", "color": color}}]}


def screen():
    ui = {"name": "UI", "layer": 6, "transform": {"position": [0, 0, 0]},
          "components": [{"class": "GUIVerticalMenu", "fields": {
              "callOnBack": 0, "SceneOnBack": splash_call("hClickOnBackToMainMenu")}}],
          "children": [
              {"name": "Panel", "layer": 6, "transform": {"position": [0, 40, 0]},
               "components": [{"class": "SlicedSprite", "fields": {
                   "sprite": "hud_panel/panel_bg", "dimensions": [620, 420], "color": "#000000A0",
                   "sortingLayerName": "Menu", "sortingOrder": 10, "anchor": "MiddleCenter"}}]},
              {"name": "Title", "layer": 6, "transform": {"position": [0, 200, 0]},
               "components": [text(56, "#FFD24A"), {"class": "LocalizeTextMesh",
                                                    "fields": {"sentenceID": "WISHLIST_TITLE"}}]},
              light("LightL", -250, "#FF60C0"), light("LightR", 250, "#60C0FF"),
              button("Store", 80, "WISHLIST_STORE", "hClickOnWishList", first=True),
              button("Credits", 0, "MENU_CREDITS", "hClickOnCredits"),
              button("MainMenu", -80, "MENU_MAINMENU", "hClickOnBackToMainMenu")]}
    return {"name": "WISHLIST", "layer": 6, "components": [{"class": "WishlistSplash", "fields": {
        "state": "GAME", "bgRoot": UI + "/Panel",
        "arcadeLight": [{"path": UI + "/LightL", "component": "ToolkitSprite"},
                        {"path": UI + "/LightR", "component": "ToolkitSprite"}],
        "arcadeLightCA": {"keys": [{"time": 0, "value": 0.2}, {"time": 0.4, "value": 1}, {"time": 0.8, "value": 0.2}],
                          "postWrapMode": "Loop", "preWrapMode": "Loop"},
        "game": {"path": "/_GAME", "component": "Game"},
        "switcher": {"path": "/_LEVEL", "component": "CharacterSwitcher"}}}], "children": [ui]}


def main():
    with open(os.path.join(SCENES, "JUKEBOXV2.json"), encoding="utf-8") as f:
        jukebox = json.load(f)
    objects = [copy.deepcopy(o) for o in jukebox["objects"] if o.get("name") != "JUKEBOX"]
    for o in objects:
        # The hero switch the screen turns off while it shows.
        if o.get("name") == "_LEVEL":
            o["components"].append({"class": "CharacterSwitcher"})
    objects.append(screen())
    with open(os.path.join(SCENES, "WISHLIST.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"objects": objects}, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
