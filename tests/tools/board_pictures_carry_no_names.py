#!/usr/bin/env python3
"""The level board's pictures carry no baked name.

Each entry of the main menu's level board is a picture, its padlock and the level's name in the player's
language, shown as the entry is selected. Placeholder art writes a sprite's own name on its frame unless
the list gives it an empty label: on a board that name ("LEVEL_LVL01_VILLAGE_OVER") reads as a raw text
key beside the translated one, and on a locked, blacked-out entry as an unreadable smudge. So every
picture, selected picture and padlock the board names must be listed with an empty label. Prints what is
labelled and fails on it.

usage: board_pictures_carry_no_names.py SOURCE_DIR
"""
import json
import os
import sys


def objects(nodes):
    for o in nodes:
        yield o
        yield from objects(o.get("children", []))


def main():
    content = os.path.join(sys.argv[1], "content")
    with open(os.path.join(content, "scenes", "MENU.json")) as f:
        menu = json.load(f)
    by_path, wanted = {}, set()

    def index(nodes, prefix):
        for o in nodes:
            path = prefix + "/" + o.get("name", "")
            by_path[path] = o
            index(o.get("children", []), path)

    index(menu["objects"], "")
    sprite_of = lambda o: next((c["fields"].get("spriteName") for c in o.get("components", [])
                                if c["class"] == "ToolkitSprite"), None)
    for o in objects(menu["objects"]):
        for c in o.get("components", []):
            if c["class"] != "GUILevelButton":
                continue
            f = c["fields"]
            wanted.add(f.get("overSprite"))
            for ref in (f.get("levelSprite"), f.get("lockSprite")):
                path = ref["path"] if isinstance(ref, dict) else ref
                if path in by_path:
                    wanted.add(sprite_of(by_path[path]))
    wanted.discard(None)
    if not wanted:
        sys.exit("the menu scene's level board names no pictures")
    labelled = []
    with open(os.path.join(content, "sprites", "placeholders_hud.json")) as f:
        for collection in json.load(f)["collections"]:
            for s in collection.get("sprites", []):
                name = s if isinstance(s, str) else s["name"]
                label = name if isinstance(s, str) else s.get("label", name)
                if name in wanted and label:
                    labelled.append("%s/%s draws %r" % (collection["name"], name, label))
    for line in labelled:
        print(line)
    sys.exit(1 if labelled else 0)


if __name__ == "__main__":
    main()
