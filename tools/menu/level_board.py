#!/usr/bin/env python3
"""Writes the level board of the main menu into content/scenes/MENU.json: one button for each story level,
in the order of the story, in two rows of five, each with its picture, its name and its padlock. The rest
of the menu scene is left as it stands; the board's buttons and its list of them are rewritten whole. A
level the game configuration does not list yet shows its padlock. The pictures are placeholder art of the
collection "frontend_screens" (sprites/placeholders_hud.json).

It writes the map of the level-complete screen (resources/HUD/HUDLevelComplete.json) the same way: a button
for each story level in the same order and rows, with a coloured panel for a picture, its name and its
padlock, the screen's list of them, and the journey's vehicles between the levels they join. The rest of
that screen is left as it stands.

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
# The pictures (192 by 108 in their art) are drawn at PICTURE_SCALE. The menu's hand stands a name's width
# and its bob to the left of the tile it points at: the board is narrow enough that beside the first
# column the hand stays on the screen through its whole bob.
COLUMNS, STEP_X, ROWS_Y = 5, 165, (130, -70)
PICTURE_SCALE = 0.75
NAME_Y = -72


def sprite(name, order):
    return {"class": "ToolkitSprite", "fields": {"collection": "frontend_screens", "spriteName": name,
                                                 "sortingOrder": order}}


def button(i, name, level, text):
    path = "%s/root/%s" % (BOARD, name)
    x = (i % COLUMNS - (COLUMNS - 1) / 2) * STEP_X
    y = ROWS_Y[i // COLUMNS]
    scale = [PICTURE_SCALE, PICTURE_SCALE, 1]
    return {"name": name, "transform": {"position": [x, y, 0]},
            "components": [{"class": "GUILevelButton", "fields": {
                "localizedSentenceID": text, "textMesh": {"path": path + "/Name", "component": "TextMesh"},
                "levelID": level, "checkPointID": 0,
                "levelSprite": {"path": path + "/Picture", "component": "ToolkitSprite"},
                "overSprite": "level_%s_over" % level, "lockSprite": path + "/Lock"}}],
            "children": [
                {"name": "Name", "transform": {"position": [0, NAME_Y, 0]},
                 "components": [{"class": "TextMesh", "fields": {"text": "", "fontSize": 32, "anchor": "MiddleCenter",
                                                                  "alignment": "Center", "sortingOrder": 10}}]},
                {"name": "Picture", "transform": {"position": [0, 0, 0], "scale": scale},
                 "components": [sprite("level_" + level, 4)]},
                {"name": "Lock", "transform": {"position": [0, 0, 0], "scale": scale},
                 "components": [sprite("level_padlock", 6)], "active": False}]}


HUD = os.path.join(CONTENT, "resources", "HUD", "HUDLevelComplete.json")
# The map's panels, in the order of LEVELS; its rows and columns are the board's.
MAP_COLOURS = ["#70A060", "#C0A050", "#A07050", "#6080A0", "#C05050",
               "#50A0A0", "#9060B0", "#B08040", "#708050", "#40A0C0"]
MAP_STEP_X, MAP_ROWS_Y, MAP_PICTURE = 240, (120, -130), (200, 110)
MAP_LAYER = 6


def map_xy(i):
    return (i % COLUMNS - (COLUMNS - 1) // 2) * MAP_STEP_X, MAP_ROWS_Y[i // COLUMNS]


def panel(w, h, colour, order):
    return {"class": "SlicedSprite", "fields": {"sprite": "hud_panel/panel_bg", "dimensions": [w, h],
                                                "color": colour, "sortingOrder": order, "anchor": "MiddleCenter"}}


def map_button(i, name, level, text):
    path = "MapScreen/Levels/" + level
    x, y = map_xy(i)
    w, h = MAP_PICTURE
    # Layer 6 is the one the HUD camera draws, as for the rest of the screen.
    return {"name": level, "layer": MAP_LAYER, "transform": {"position": [x, y, 0]},
            "components": [{"class": "GUILevelButton", "fields": {
                "localizedSentenceID": text, "levelID": level, "checkPointID": 0,
                "levelSprite": path + "/Picture", "lockSprite": path + "/Lock", "textMesh": path + "/Name"}}],
            "children": [
                {"name": "Picture", "layer": MAP_LAYER, "transform": {"position": [0, 0, 0.3]},
                 "components": [panel(w, h, MAP_COLOURS[i], 220)]},
                {"name": "Name", "layer": MAP_LAYER, "transform": {"position": [0, -h // 2 - 18, 0]},
                 "components": [{"class": "TextMesh", "fields": {
                     "text": "", "fontSize": 24, "anchor": "MiddleCenter", "alignment": "Center",
                     "color": "#FFFFFF", "sortingOrder": 230}}]},
                {"name": "Lock", "layer": MAP_LAYER, "transform": {"position": [0, 0, 0.1]},
                 "components": [panel(w, h, "#202020E0", 225)]}]}


def place_vehicles(world):
    # Each vehicle sits under the level it leaves, under the level it reaches, or moves to and fro
    # between the two, in the band below their row.
    ids = [level for _, level, _ in LEVELS]
    def between(a, b, start, end, move):
        (xa, ya), (xb, _) = map_xy(ids.index(a)), map_xy(ids.index(b))
        y = ya - 140
        for child in world["children"]:
            n = child["name"]
            if n in (start, end, move):
                x = xa if n == start else xb if n == end else (xa + xb) // 2
                child["transform"] = {"position": [x, y, 0.2]}
                for c in child.get("components", []):
                    if c["class"] == "CircularMover":
                        c["fields"] = {"timeMul": [1.5, 0, 0], "ampMul": [abs(xb - xa) // 2, 0, 0]}
    between("LVL01_VILLAGE", "LVL02_MARKET", "bananaBoat_static_start", "bananaBoat_static_end", "bananaBoat_move")
    between("LVL03_ESTATE", "LVL04_CIA", None, "helicopter_static_end", "helicopter_move")
    between("LVL04_CIA", "LVL05_CHINATOWN", None, None, "motorcycles_move")
    between("LVL09_MILITARYBASE", "LVL10_CUBA", "airBoat_static_start", "airBoat_static_end", "airBoat_move")


def write_map():
    with open(HUD) as f:
        hud = json.load(f)
    root = hud["root"]
    state = next(c for c in root["components"] if c["class"] == "GameState_LEVELCOMPLETE")
    state["fields"]["levels"] = ["MapScreen/Levels/" + level for _, level, _ in LEVELS]
    screen = find(root["children"], ["MapScreen"])
    find(screen["children"], ["Levels"])["children"] = [map_button(i, *entry) for i, entry in enumerate(LEVELS)]
    place_vehicles(find(screen["children"], ["WorldMap"]))
    with open(HUD, "w") as f:
        json.dump(hud, f, indent=1, ensure_ascii=False)
        f.write("\n")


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
    write_map()


if __name__ == "__main__":
    main()
