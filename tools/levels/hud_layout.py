#!/usr/bin/env python3
"""Lays out parts of the HUD the same way in every level scene that carries them. The cutscene subtitles:
the line grows up from just over the bottom of the screen, and the dark band behind it rises from the
bottom edge to a height that holds all of its rows, so no row is left above the band on the picture. The
players' panels: "PRESS START" stands clear of the controller icon in the panel's corner, and under each
panel an instant-kill banner waits for the hero's finishing blows, coming in from the screen's nearer edge.
The level generators copy the HUD and "CutsceneUI" of an existing scene, so a scene made later takes this
layout from its model. The bar of the enemy a hero fights, under his panel, stands on a dark plate of
its own, the panels' colour: its pink name was lost on the bright walls of the levels.

    python3 tools/levels/hud_layout.py [content/scenes/SCENE.json ...]
"""
import glob
import sys

from scene_parts import rewrite_scenes, walk

LINE = {"position": [0, -350, -1], "anchor": "LowerCenter"}  # the last row 10 px over the bottom edge
BAND_Y = 0           # the band's top at the height the band rises to: one row's room above the line
BAND_ALPHA = 0.92    # every speaker's colour stands out 4.5 to 1 even where the band lies over white
INSERT_COIN_X = 225  # "PRESS START" ends short of the controller icon at the panel's right (x 380)
INSTA_KILL_AT = [90, -160, 0]  # under the enemy bar, in line with the panel's name and bars
INSTA_KILL_TEXT = "INSTANT KILL!"  # written out, as the panel's "PRESS START" is


def walk_paths(objects, parent=""):
    for o in objects:
        path = parent + "/" + o.get("name", "")
        yield path, o
        yield from walk_paths(o.get("children", []), path)


def insta_kill(panel_path, side, layer):
    """The banner under a hero panel: hidden until a finishing blow lands, then its label slides in."""
    label = {"name": "Label", "layer": layer, "transform": {"position": [side * 15, 0, 0]}, "components": [
        {"class": "TextMesh", "fields": {"text": INSTA_KILL_TEXT, "fontSize": 30, "anchor": "UpperLeft",
                                         "alignment": "Left", "color": "#00000000", "sortingOrder": 117}}]}
    return {"name": "InstaKill", "layer": layer, "active": False, "transform": {"position": INSTA_KILL_AT},
            "components": [{"class": "HUDInstaKill", "fields": {"text": panel_path + "/InstaKill/Label",
                                                                "side": side}}],
            "children": [label]}


ENEMY_PLATE = {"position": [-8, -42, 0.4], "dimensions": [244, 48], "color": "#1C1C28D8", "sortingOrder": 111}


def add_enemy_plates(roots):
    """A plate behind each enemy bar's name and health bar (name from y 0 down, bar at y -34 to -24)."""
    for _, o in walk_paths(roots):
        bar = next((c for c in o.get("components", []) if c.get("class") == "HUDCharacter"
                    and c.get("fields", {}).get("isEnemy")), None)
        if bar is None:
            continue
        plate = {"name": "Plate", "layer": o.get("layer", 6),
                 "transform": {"position": list(ENEMY_PLATE["position"])},
                 "components": [{"class": "SlicedSprite", "fields": {
                     "sprite": "hud_bars/bar", "dimensions": list(ENEMY_PLATE["dimensions"]),
                     "color": ENEMY_PLATE["color"], "sortingOrder": ENEMY_PLATE["sortingOrder"],
                     "anchor": "LowerLeft"}}]}
        o["children"] = [plate] + [c for c in o.get("children", []) if c.get("name") != "Plate"]


def add_insta_kill(roots):
    for path, o in walk_paths(roots):
        panel = next((c for c in o.get("components", []) if c.get("class") == "HUDCharacter_PLAYER"), None)
        if panel is None:
            continue
        side = 1 if path.split("/")[-2] == "P2" else -1
        layer = o.get("layer", 6)
        children = [c for c in o.get("children", []) if c.get("name") != "InstaKill"]
        children.append(insta_kill(path, side, layer))
        o["children"] = children
        panel.setdefault("fields", {})["instaKill"] = path + "/InstaKill"


def lay_out(scene):
    roots = scene.get("objects", [])
    for o in walk(roots):
        if o.get("name") == "CutsceneUI":
            for line in o.get("children", []):
                if line.get("name") != "Line":
                    continue
                line.setdefault("transform", {})["position"] = LINE["position"]
                for c in line.get("components", []):
                    if c.get("class") == "TextMesh":
                        c.setdefault("fields", {})["anchor"] = LINE["anchor"]
        if o.get("name") == "InsertCoin" and any(c.get("class") == "TextMesh" for c in o.get("components", [])):
            position = o.setdefault("transform", {}).setdefault("position", [0, 0, 0])
            position[0] = INSERT_COIN_X
        if any(c.get("class") == "HUDSubTitlesBG" for c in o.get("components", [])):
            for band in o.get("children", []):
                if band.get("name") != "Band":
                    continue
                band.setdefault("transform", {})["position"] = [0, BAND_Y, 0]
                for c in band.get("components", []):
                    fields = c.get("fields", {})
                    if c.get("class") == "SlicedSprite" and isinstance(fields.get("color"), list):
                        fields["color"][3] = BAND_ALPHA
    add_insta_kill(roots)
    add_enemy_plates(roots)


def main():
    paths = sys.argv[1:] or sorted(glob.glob("content/scenes/*.json"))
    rewrite_scenes(paths, ["CutsceneUI", "HUDSubTitlesBG", "HUDCharacter_PLAYER"], lay_out, "hud_layout")


if __name__ == "__main__":
    main()
