#!/usr/bin/env python3
"""Rewrites the pause screen's controls page ("_GAME/PAUSE/ControlsMenu") in every scene that carries one:
the page's scale makes the code's panel places (x -1 and +1 with two players, 0 with one) a panel's width
apart, and each player's panel shows that player's controls ("MENU_CONTROLS") with their own button glyphs;
the main page's Resume entry is made a button like its others; the main and drop pages get a panel behind
their entries. Everything else in the scenes is left as it
stands; run it again after a level generator copies the village's frame.

    python3 tools/menu/pause_controls.py [content/scenes]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from scene_parts import rewrite_scenes  # noqa: E402

FOLDER = sys.argv[1] if len(sys.argv) > 1 else "content/scenes"
SCALE = 320.0  # pixels of the page's unit: panels 640 px apart with two players
OLD = 40.0     # the scale the page's children were laid out at
# The panel sprite: 192 by 108 pixels with its pivot 84.375 pixels from the top, and an inner field about
# 17 pixels in from each edge. The panel is 600 by 170 pixels on screen, centred on the controls, so that
# the widest language's three rows keep inside the field; the drop button sits under the panel.
PANEL = [0.0098, 0.0049]
PANEL_Y = -(84.375 - 54.0) * PANEL[1]
HINT_SIZE = 0.002   # about 30 pixels a row
TITLE_Y = 0.75      # 240 pixels over the middle of the screen
DROP_Y = 0.0625 - 0.35


def hint(player):
    text = {"text": "", "fontSize": 40, "characterSize": 0.02 * OLD / SCALE, "anchor": "MiddleCenter",
            "alignment": "Center", "sortingOrder": 30, "sortingLayerName": "Menu", "richText": True}
    return {"name": "Hint", "layer": 6, "components": [
        {"class": "TextMesh", "fields": text},
        {"class": "LocalizeTextMesh", "fields": {"sentenceID": "MENU_CONTROLS",
                                                 "parseTags": True, "useSpecificPlayer": True, "playerID": player}}]}


def rescale(node):
    """Keeps a child's look in pixels under the new page scale."""
    t = node.setdefault("transform", {})
    k = OLD / SCALE
    if "position" in t:
        t["position"] = [v * k if i == 1 else v for i, v in enumerate(t["position"])]


def patch(page):
    page["transform"] = {"scale": [SCALE, SCALE, 1]}
    for child in page.get("children", []):
        name = child.get("name", "")
        rescale(child)
        if name in ("P1Panel", "P2Panel"):
            player = 0 if name == "P1Panel" else 1
            for part in child.get("children", []):
                if part.get("name") in ("Pad", "Keys"):
                    part["children"] = [hint(player)]
        elif name in ("DropP1", "DropP2"):
            for c in child.get("components", []):
                if c["class"] == "TextMesh":
                    c["fields"]["characterSize"] = 0.02 * OLD / SCALE


def title():
    text = {"text": "", "fontSize": 40, "characterSize": 0.02 * OLD / SCALE, "anchor": "MiddleCenter",
            "alignment": "Center", "sortingOrder": 30, "sortingLayerName": "Menu"}
    return {"name": "Title", "transform": {"position": [0, TITLE_Y, 0]}, "layer": 6, "components": [
        {"class": "TextMesh", "fields": text},
        {"class": "LocalizeTextMesh", "fields": {"sentenceID": "PAUSE_CONTROLS"}}]}


def fit(page):
    """The page's sizes, set outright: the panels fit their rows, the title and the drop buttons clear them."""
    children = page.setdefault("children", [])
    if not any(c.get("name") == "Title" for c in children):
        children.insert(0, title())
    for child in children:
        name = child.get("name", "")
        if name in ("P1Panel", "P2Panel"):
            for part in child.get("children", []):
                if part.get("name") == "BG":
                    part["transform"] = {"position": [0, PANEL_Y, 0], "scale": [PANEL[0], PANEL[1], 1]}
                for hint_node in part.get("children", []) if part.get("name") in ("Pad", "Keys") else []:
                    for c in hint_node.get("components", []):
                        if c["class"] == "TextMesh":
                            c["fields"]["characterSize"] = HINT_SIZE
        elif name in ("DropP1", "DropP2"):
            position = child.setdefault("transform", {}).setdefault("position", [0, 0, 0])
            position[1] = DROP_Y


def resume_button(pause):
    """The main page's Resume entry is a button like the others, so that the cursor shows on it when the
    page opens there; the pause state's default selection names it as one."""
    menu = find(pause, ["PauseMenu"]) if pause else None
    for child in menu.get("children", []) if menu else []:
        if child.get("name") != "Resume":
            continue
        components = child.get("components", [])
        element = next((c for c in components if c["class"] == "GUIElement"), None)
        if not element or not any(c["class"] == "TextMesh" for c in components):
            return  # already a button, or a menu without texts
        calls = element.get("fields", {}).get("SceneOnConfirmDown", [])
        child["components"] = [c for c in components if c["class"] == "TextMesh"] + [
            {"class": "GUIButton", "fields": {
                "localizedSentenceID": "MENU_RESUME",
                "textMesh": {"path": "/_GAME/PAUSE/PauseMenu/Resume", "component": "TextMesh"},
                "SceneOnConfirmDown": calls}}]
        for c in pause.get("components", []):
            selection = c.get("fields", {}).get("defaultSelection")
            if c["class"] == "GameState_PAUSE" and isinstance(selection, dict) and selection.get(
                    "path", "").endswith("/PauseMenu/Resume"):
                selection["component"] = "GUIButton"


MENU_SCALE = 40.0           # pixels of the main and drop pages' unit
MENU_PANEL_WIDTH = 600.0    # pixels: the longest entry of any language, with room on either side
MENU_PANEL_MARGIN = 36.0    # pixels above the first entry's middle and below the last one's


def menu_panel(menu):
    """A panel behind a page's entries: the backdrop only dims the level, and over a busy street the
    entries were hard to read. It is a child of the page, so it shows and hides with it, drawn under the
    entries and over the backdrop; its own scale undoes the page's, so its size and borders are pixels."""
    children = menu.get("children", []) if menu else []
    ys = [c["transform"]["position"][1] for c in children
          if c.get("name") != "Panel" and "position" in c.get("transform", {})]
    if len(ys) < 2:
        return  # a page without laid out entries (the test levels' stubs)
    top = max(ys) * MENU_SCALE + MENU_PANEL_MARGIN
    bottom = min(ys) * MENU_SCALE - MENU_PANEL_MARGIN
    k = 1.0 / MENU_SCALE
    panel = {"name": "Panel", "layer": 6,
             "transform": {"position": [0, (top + bottom) * 0.5 * k, 0], "scale": [k, k, 1]},
             "components": [{"class": "SlicedSprite", "fields": {
                 "sprite": "hud_panel/panel_bg", "dimensions": [MENU_PANEL_WIDTH, top - bottom],
                 "color": "#FFFFFFFF", "sortingLayerName": "Menu", "sortingOrder": 10, "anchor": "MiddleCenter"}}]}
    menu["children"] = [panel] + [c for c in children if c.get("name") != "Panel"]


def find(node, path):
    if not path:
        return node
    for c in node.get("children", []):
        if c.get("name") == path[0]:
            return find(c, path[1:])
    return None


def lay_out(scene):
    game = next((o for o in scene["objects"] if o.get("name") == "_GAME"), None)
    page = find(game, ["PAUSE", "ControlsMenu"]) if game else None
    if not page:
        return
    if page.get("transform", {}).get("scale", [0])[0] != SCALE:
        patch(page)
    fit(page)
    resume_button(find(game, ["PAUSE"]))
    for name in ("PauseMenu", "DropMenu"):
        menu_panel(find(game, ["PAUSE", name]))


def main():
    paths = [os.path.join(FOLDER, name) for name in sorted(os.listdir(FOLDER)) if name.endswith(".json")]
    rewrite_scenes(paths, ['"ControlsMenu"'], lay_out, "pause_controls")


if __name__ == "__main__":
    main()
