#!/usr/bin/env python3
"""Writes the control prompts of the two hero panels of hero selection, in content/scenes/MENU.json and
content/scenes/MENU_TEMP.json: the pad group of each panel ("Pad") holds the pad glyphs of choosing and of
getting ready, the keyboard group ("Keys") the caps of the two movement keys (an arrow key shows its
arrow) and the cap of the ready key, each with its localized caption. The panel sets them up for the
player who holds its hero each time it shows. Only the two groups' children are written: the rest of the
scenes is left as it stands.

    python3 tools/menu/hero_selection_prompts.py [content-folder]
"""
import json
import os
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
SCENES = ["MENU", "MENU_TEMP"]
PANELS = ["/CharacterSelector/QuabInfo", "/CharacterSelector/OrvanelInfo"]

CHOOSE, READY = "MENU_CHOOSE_A_HERO", "MENU_READY"
# The two rows of a panel: its background stands with its foot near the panel's origin, its middle 36
# higher.
ROWS = (60, 12)
CAPTION_X = -48         # the captions start here, the prompts stand left of them
CAP_SCALE = [0.8, 0.8, 1]
ORDER = 12              # over the panel's background


def node(name, pos, components, children=(), scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": components}
    if scale:
        o["transform"]["scale"] = scale
    if children:
        o["children"] = list(children)
    return o


def glyph(name, pos, sprite):
    return node(name, pos, [
        {"class": "ToolkitSprite", "fields": {"collection": "hud_prompts", "spriteName": sprite, "sortingOrder": ORDER}},
        {"class": "SpriteAnimator", "fields": {"library": "hud_prompts", "playAutomatically": False}}],
        scale=CAP_SCALE)


def caption(pos):
    return node("Caption", pos, [{"class": "TextMesh", "fields": {
        "text": "", "fontSize": 22, "anchor": "MiddleLeft", "alignment": "Left", "color": "#FFFFFF",
        "sortingOrder": ORDER}}])


def key_cap(name, x, with_arrow):
    """A key cap with its name on it; a movement key's name carries the arrow shown for an arrow key."""
    # The arrow turns about its own middle: its picture's pivot lies below the middle, so the picture sits
    # a step down inside it, and the arrow stands at the cap's middle, below the name's place.
    picture = node("Picture", (0, -18, 0), [{"class": "ToolkitSprite", "fields": {
        "collection": "hud_icons", "spriteName": "arrow", "sortingOrder": ORDER + 2}}])
    arrow = node("Arrow", (0, -4, -0.1), [], [picture], scale=[0.6, 0.6, 1])
    label = node("Label", (0, 4, -0.1), [{"class": "TextMesh", "fields": {
        "text": "", "fontSize": 20, "anchor": "MiddleCenter", "alignment": "Center", "color": "#202028",
        "sortingOrder": ORDER + 1}}], [arrow] if with_arrow else [])
    return dict(glyph(name, (x, 0, 0), "keybSmall_00"), children=[label])


def pad_group(panel):
    g = panel + "/Pad/"

    def row(name, y, action, sentence):
        return node(name, (0, y, 0), [{"class": "GamepadButtonIcon", "fields": {
            "actionID": action, "sentencesID": sentence, "button": {"path": g + name + "/Glyph",
                                                                    "component": "SpriteAnimator"},
            "texts": [{"path": g + name + "/Caption", "component": "TextMesh"}], "destroyIcons": False}}],
            [glyph("Glyph", (CAPTION_X - 50, 0, 0), "Generic_00"), caption((CAPTION_X, 0, 0))])
    return [row("Choose", ROWS[0], "Menu_AxisX", CHOOSE), row("Ready", ROWS[1], "Attack0", READY)]


def keys_group(panel):
    g = panel + "/Keys/"
    move = g + "Move/"
    choose = node("Move", (0, ROWS[0], 0), [{"class": "KeyboardAxisIcon", "fields": {
        "actionX": "AxisX", "actionY": "", "sentencesID": CHOOSE,
        "buttonL": {"path": move + "Left", "component": "SpriteAnimator"},
        "buttonR": {"path": move + "Right", "component": "SpriteAnimator"},
        "buttonTextL": {"path": move + "Left/Label", "component": "TextMesh"},
        "buttonTextR": {"path": move + "Right/Label", "component": "TextMesh"},
        "texts": [{"path": move + "Caption", "component": "TextMesh"}]}}],
        [key_cap("Left", CAPTION_X - 72, True), key_cap("Right", CAPTION_X - 28, True), caption((CAPTION_X, 0, 0))])
    ready = node("Ready", (0, ROWS[1], 0), [{"class": "KeyboardButtonIcon", "fields": {
        "actionID": "Attack0", "sentencesID": READY,
        "button": {"path": g + "Ready/Cap", "component": "SpriteAnimator"},
        "buttonText": {"path": g + "Ready/Cap/Label", "component": "TextMesh"},
        "texts": [{"path": g + "Ready/Caption", "component": "TextMesh"}]}}],
        [key_cap("Cap", CAPTION_X - 50, False), caption((CAPTION_X, 0, 0))])
    return [choose, ready]


def find(objects, path):
    names = path.strip("/").split("/")
    level = objects
    found = None
    for n in names:
        found = next((o for o in level if o.get("name") == n), None)
        if found is None:
            raise SystemExit("no %s" % path)
        level = found.get("children", [])
    return found


def main():
    for scene in SCENES:
        path = os.path.join(CONTENT, "scenes", scene + ".json")
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for panel in PANELS:
            find(data["objects"], panel + "/Pad")["children"] = pad_group(panel)
            find(data["objects"], panel + "/Keys")["children"] = keys_group(panel)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(data, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
