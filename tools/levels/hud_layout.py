#!/usr/bin/env python3
"""Lays out parts of the HUD the same way in every level scene that carries them. The cutscene subtitles:
the line grows up from just over the bottom of the screen, and the dark band behind it rises from the
bottom edge to a height that holds all of its rows, so no row is left above the band on the picture. The
players' panels: "PRESS START" stands clear of the controller icon in the panel's corner, and under each
panel an instant-kill banner waits for the hero's finishing blows, coming in from the screen's nearer edge.
In the panel's lower right corner the power-up slot shows the power-up the hero holds, with the key that
fires it, and then the running one over the bar of its time left.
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
POWERUP_AT = [380, -88, 0]  # under the controller icon, clear of the score and the points being added
POWERUP_ICON_SCALE = 0.8    # a 40 px icon, so that the bar under it stays inside the panel
POWERUP_HINT_AT = [-55, 16, 0]  # the fire key's prompt, left of the held power-up
POWERUP_BAR_AT = [-25, -12, 0]  # the running power-up's time left, under its icon
POWERUP_BAR_COLOR = "#FFC040"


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


def powerup_slot(panel_path, layer):
    """The panel's power-up slot: the held power-up with its fire key, and the running one with its bar.
    A hero holds one or runs one, never both, so the two icons share the place."""
    path = panel_path + "/Powerup"

    def icon(name, order, children=()):
        return {"name": name, "layer": layer, "active": False,
                "transform": {"scale": [POWERUP_ICON_SCALE, POWERUP_ICON_SCALE, 1]},
                # No sprite name: a name loaded on an inactive icon would be applied when it first shows,
                # over the power-up's own picture set just before.
                "components": [{"class": "ToolkitSprite", "fields": {"collection": "hud_powerups",
                                                                      "sortingOrder": order}}],
                "children": list(children)}

    def bar_layer(name, sprite, color, order, z):
        return {"name": name, "layer": layer, "transform": {"position": [0, 0, z]},
                "components": [{"class": "SlicedSprite", "fields": {
                    "sprite": sprite, "dimensions": [50, 5], "color": color, "sortingOrder": order,
                    "anchor": "LowerLeft"}}]}

    # The prompt sits under the held icon, so that it goes with it; the icon's scale is undone on it.
    undo = 1 / POWERUP_ICON_SCALE
    hint = {"template": "HUD/HUDButtonHint", "name": "Hint", "layer": layer,
            "transform": {"position": [v * undo for v in POWERUP_HINT_AT], "scale": [0.7 * undo, 0.7 * undo, 1]}}
    bar = {"name": "Bar", "layer": layer,
           "transform": {"position": [v * undo for v in POWERUP_BAR_AT], "scale": [undo, undo, 1]},
           "components": [{"class": "HUDPowerupBar", "fields": {"positiveSprite": path + "/Active/Bar/Fill",
                                                                 "negativeSprite": path + "/Active/Bar/Trail"}}],
           "children": [bar_layer("Back", "hud_bars/bar", "#606060", 117, 0),
                        bar_layer("Trail", "hud_bars/bar", "#FFFFFF80", 118, -0.1),
                        bar_layer("Fill", "hud_bars/bar", POWERUP_BAR_COLOR, 119, -0.2)]}
    return {"name": "Powerup", "layer": layer, "transform": {"position": POWERUP_AT},
            "components": [{"class": "HUDPowerup", "fields": {
                "slotPowerupIcon": path + "/Slot",
                "buttonHint": path + "/Slot/Hint",
                "activePowerupIcon": path + "/Active",
                "activePowerupBar": path + "/Active/Bar"}}],
            "children": [icon("Slot", 118, [hint]), icon("Active", 118, [bar])]}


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


def add_panel_widgets(roots):
    """Under each hero panel its instant-kill banner and its power-up slot."""
    for path, o in walk_paths(roots):
        panel = next((c for c in o.get("components", []) if c.get("class") == "HUDCharacter_PLAYER"), None)
        if panel is None:
            continue
        side = 1 if path.split("/")[-2] == "P2" else -1
        layer = o.get("layer", 6)
        children = [c for c in o.get("children", []) if c.get("name") not in ("InstaKill", "Powerup")]
        children.append(insta_kill(path, side, layer))
        children.append(powerup_slot(path, layer))
        o["children"] = children
        panel.setdefault("fields", {})["instaKill"] = path + "/InstaKill"
        panel["fields"]["powerup"] = path + "/Powerup"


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
    add_panel_widgets(roots)
    add_enemy_plates(roots)


def main():
    paths = sys.argv[1:] or sorted(glob.glob("content/scenes/*.json"))
    rewrite_scenes(paths, ["CutsceneUI", "HUDSubTitlesBG", "HUDCharacter_PLAYER"], lay_out, "hud_layout")


if __name__ == "__main__":
    main()
