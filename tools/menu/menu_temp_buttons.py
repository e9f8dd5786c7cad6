#!/usr/bin/env python3
"""Rewrites the buttons of the developer menu's main window in content/scenes/MENU_TEMP.json: the levels of
their own (each through its MenuTemp operation), the developer's test scenes (MenuTemp.LoadTestLevel for a
level played through hero selection, LoadTestScene for any other scene), then Options and Quit, and sees that the scene carries the font manager. Three columns,
navigated top to bottom, column after column. Only the main window's children are written: the rest of the
scene is left as it stands.

    python3 tools/menu/menu_temp_buttons.py [content/scenes/MENU_TEMP.json]
"""
import json
import sys

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/MENU_TEMP.json"
WINDOW = "/Canvas/Menu/MainWindow"

# (object name, label, method, scene argument or None)
LEVELS = [
    ("Western", "LVL_WESTERN_draft", "LoadWestern", None),
    ("Train", "LVL_TRAIN_draft", "LoadTrain", None),
    ("Set", "LVL_SET_draft", "LoadSet", None),
    ("LunaPark", "LVL_LUNAPARK", "LoadLunaPark", None),
    ("Lab", "LVL_LAB", "LoadLab", None),
    ("DuneBuggy", "LVL_DUNEBUGGY", "LoadDuneBuggy", None),
    ("Chase", "LVL_CHASE", "LoadChase", None),
    ("Tutorial", "LVL_TUTORIAL_draft", "LoadTutorial", None),
    ("Colors", "MENU_SKINCOLORSELECTOR", "LoadColors", None),
]
# Levels and scenes of the developer's tests; a scene is listed only once it exists.
TESTS = [
    ("Supermarket", "LVL_SUPERMARKET", "LoadTestLevel"),
    ("Airport", "LVL_AIRPORT", "LoadTestLevel"),
    ("Slapsburst", "LVL_SLAPSBURSTTEST", "LoadTestLevel"),
    ("Sandbox", "LVL_SANDBOX", "LoadTestLevel"),
    ("NavTest", "LVL_NAVTEST", "LoadTestScene"),
    ("RenderTest", "LVL_RENDERTEST", "LoadTestScene"),
    ("Demo", "KS_scene1", "LoadTestScene"),
    ("HornsCar", "LVL_HORNSCAR", "LoadTestScene"),
    ("Wishlist", "WISHLIST", "LoadTestScene"),
    ("Devices", "LVL_DEVICESTEST2", "LoadTestLevel"),
    ("ItemsTest", "LVL_ITEMSTEST", "LoadTestLevel"),
    ("ClimbTest", "LVL_CLIMBTEST", "LoadTestLevel"),
]
COLUMNS = (-420, 0, 420)
TOP, STEP, PER_COLUMN = 200, 52, 7


def text(label, font=26):
    return {"class": "TextMesh", "fields": {"text": label, "fontSize": font, "anchor": "MiddleCenter",
                                           "alignment": "Center", "sortingOrder": 10}}


def button(name, pos, label, method, arg=None, sentence=None):
    call = {"target": "/MenuTemp", "component": "MenuTemp", "method": method}
    if arg is not None:
        call["arg"] = "string"
        call["value"] = arg
    fields = {"textMesh": {"path": "%s/%s" % (WINDOW, name), "component": "TextMesh"}, "SceneOnConfirmDown": [call]}
    if sentence:
        fields["localizedSentenceID"] = sentence
    return {"name": name, "transform": {"position": list(pos)}, "components": [text(label), {"class": "GUIButton",
                                                                                           "fields": fields}]}


def find(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        found = find(c, name)
        if found:
            return found
    return None


def main():
    import os
    with open(PATH) as f:
        scene = json.load(f)
    window = next(w for w in (find(o, "MainWindow") for o in scene["objects"]) if w)
    scenes = os.path.join(os.path.dirname(PATH))
    entries = [(n, label, m, a) for n, label, m, a in LEVELS]
    entries += [(n, s, m, s) for n, s, m in TESTS if os.path.exists(os.path.join(scenes, s + ".json"))]
    children = []
    for i, (name, label, method, arg) in enumerate(entries):
        column, row = divmod(i, PER_COLUMN)
        children.append(button(name, (COLUMNS[min(column, 2)], TOP - STEP * row, 0), label, method, arg))
    children.append(button("Options", (-200, -230, 0), "", "hClickOnOptions", sentence="MENU_OPTIONS"))
    children.append(button("Quit", (200, -230, 0), "", "hClickOnQuit", sentence="MENU_QUIT"))
    window["children"] = children
    # Its texts are laid out by the font manager every menu scene carries.
    if not any(o.get("template") == "_FONTMANAGER" for o in scene["objects"]):
        scene["objects"].insert(1, {"template": "_FONTMANAGER"})
    with open(PATH, "w") as f:
        f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
