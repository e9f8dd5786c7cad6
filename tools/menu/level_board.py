#!/usr/bin/env python3
"""Writes the level board of the main menu into content/scenes/MENU.json: one button for each story level,
in the order of the story, in two rows of five, each with its picture, its name and its padlock. The rest
of the menu scene is left as it stands; the board's buttons and its list of them are rewritten whole. A
level the game configuration does not list yet shows its padlock. The pictures are placeholder art of the
collection "frontend_screens" (sprites/placeholders_hud.json).

    python3 tools/menu/level_board.py [content-folder]
"""
import json
import os
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
MENU = os.path.join(CONTENT, "scenes", "MENU.json")
BOARD = "/Canvas/Menu/LevelSelectionWindow"

# (button name, level ID, name text). The village keeps the board's own text for it.
LEVELS = [
    ("Village", "LVL01_VILLAGE", "LEVEL_VILLAGE"),
    ("Market", "LVL02_MARKET", "LVL02_MARKET"),
    ("Estate", "LVL03_ESTATE", "LVL03_ESTATE"),
    ("CIA", "LVL04_CIA", "LVL04_CIA"),
    ("Chinatown", "LVL05_CHINATOWN", "LVL05_CHINATOWN"),
    ("SportCenter", "LVL06_SPORTCENTER", "LVL06_SPORTCENTER"),
    ("Bowling", "LVL07_BOWLING", "LVL07_BOWLING"),
    ("Theater", "LVL08_THEATER", "LVL08_THEATER"),
    ("MilitaryBase", "LVL09_MILITARYBASE", "LVL09_MILITARYBASE"),
    ("Cuba", "LVL10_CUBA", "LVL10_CUBA"),
]
COLUMNS, STEP_X, ROWS_Y = 5, 230, (130, -70)  # pictures are 192 by 108


def sprite(name, order):
    return {"class": "ToolkitSprite", "fields": {"collection": "frontend_screens", "spriteName": name,
                                                 "sortingOrder": order}}


def button(i, name, level, text):
    path = "%s/root/%s" % (BOARD, name)
    x = (i % COLUMNS - (COLUMNS - 1) / 2) * STEP_X
    y = ROWS_Y[i // COLUMNS]
    return {"name": name, "transform": {"position": [x, y, 0]},
            "components": [{"class": "GUILevelButton", "fields": {
                "localizedSentenceID": text, "textMesh": {"path": path + "/Name", "component": "TextMesh"},
                "levelID": level, "checkPointID": 0,
                "levelSprite": {"path": path + "/Picture", "component": "ToolkitSprite"},
                "overSprite": "level_%s_over" % level, "lockSprite": path + "/Lock"}}],
            "children": [
                {"name": "Name", "transform": {"position": [0, -85, 0]},
                 "components": [{"class": "TextMesh", "fields": {"text": "", "fontSize": 32, "anchor": "MiddleCenter",
                                                                  "alignment": "Center", "sortingOrder": 10}}]},
                {"name": "Picture", "transform": {"position": [0, 0, 0]}, "components": [sprite("level_" + level, 4)]},
                {"name": "Lock", "transform": {"position": [0, 0, 0]}, "components": [sprite("level_padlock", 6)],
                 "active": False}]}


def find(objects, names):
    for o in objects:
        if o.get("name") == names[0]:
            return o if len(names) == 1 else find(o.get("children", []), names[1:])
    sys.exit("the menu scene has no " + "/".join(names))


def main():
    with open(MENU) as f:
        menu = json.load(f)
    window = find(menu["objects"], BOARD.strip("/").split("/"))
    board = next(c for c in window["components"] if c["class"] == "GUILevelSelectionContainer")
    board["fields"]["levelButtons"] = [{"path": "%s/root/%s" % (BOARD, n), "component": "GUILevelButton"}
                                       for n, _, _ in LEVELS]
    root = find(window["children"], ["root"])
    root["children"] = [button(i, *entry) for i, entry in enumerate(LEVELS)]
    with open(MENU, "w") as f:
        json.dump(menu, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
