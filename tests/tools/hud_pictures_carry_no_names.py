#!/usr/bin/env python3
"""The HUD's and the party cards' pictures carry no baked sprite name.

Placeholder art writes a sprite's own name on its frame unless the list gives it a label of its own. On
the HUD a portrait read "HUDPORTRAIT" and a controller icon a cut "COMMANDER_..."; on the party screen's
player card "AVATAR_QUAB", "HERO_QUAB" and "ARROW_LEFT" stood beside the translated texts. So every
picture of these collections is drawn with an empty label or a short mark of its own (P1, P2, CPU, an
arrow's < and >), and the portraits and controller icons still tell each hero and each player apart by
colour. Prints what is wrong and fails on it.

usage: hud_pictures_carry_no_names.py SOURCE_DIR
"""
import json
import os
import sys

COLLECTIONS = {"placeholders.json": ["hud_icons"],
               "placeholders_party.json": ["party_heroes", "party_icons"]}
# Pictures told apart by colour: each group's colours differ.
DISTINCT = [["HUDportrait_QUAB", "HUDportrait_ORVANEL"], ["commander_P1", "commander_P2", "commander_CPU"],
            ["avatar_quab", "avatar_orvanel", "avatar_quab_alt", "avatar_orvanel_alt"]]
SHORT = 3  # the longest mark a picture may carry


def main():
    sprites = os.path.join(sys.argv[1], "content", "sprites")
    wrong, colour = [], {}
    for file, names in COLLECTIONS.items():
        with open(os.path.join(sprites, file)) as f:
            collections = {c["name"]: c for c in json.load(f)["collections"]}
        for name in names:
            if name not in collections:
                wrong.append("%s has no collection %s" % (file, name))
                continue
            c = collections[name]
            for s in c.get("sprites", []):
                sprite = s if isinstance(s, str) else s["name"]
                label = sprite if isinstance(s, str) else s.get("label", sprite)
                if name.startswith("party_") and not c.get("labels", True) and isinstance(s, str):
                    label = ""
                if len(label) > SHORT:
                    wrong.append("%s/%s draws %r" % (name, sprite, label))
                colour[sprite] = (s.get("color") if isinstance(s, dict) else None) or c.get("color")
    for group in DISTINCT:
        seen = [colour.get(s) for s in group]
        if None in seen or len(set(seen)) != len(seen):
            wrong.append("%s are not told apart by colour: %s" % (", ".join(group), seen))
    for line in wrong:
        print(line)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
