#!/usr/bin/env python3
"""Gives the pause screen its tape effect in every scene that carries a pause state ("_GAME/PAUSE"): a
recorder ("_GAME/CRT", an `H725`) copies the game camera's picture into a ring of small render textures
while the level plays, and a television quad ("_GAME/PAUSE/TV/Screen") over the screen picture shows the
ring rewinding and playing forward while the game is paused. The quad is the pause state's `quadRenderer`;
it lives under the pause object, so it hides with it on resume and the live picture shows again. Its own
parent is what the pause animation scales. Scenes that draw the level straight to the screen, without a
screen quad, have no picture to record and get neither. Everything else in the scenes is left as it stands; run it
again after a level generator copies the village's frame.

    python3 tools/menu/pause_crt.py [content/scenes]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "levels"))
from scene_parts import rewrite_scenes  # noqa: E402

FOLDER = sys.argv[1] if len(sys.argv) > 1 else "content/scenes"
FRAMES = 120            # two seconds of tape at one frame a step
FRAME_SIZE = (320, 180)  # a quarter of the game picture: a soft, taped look and little memory
QUAD_PATH = "/_GAME/PAUSE/TV/Screen"


def recorder():
    frames = [{"renderTexture": "CRT%03d" % i, "width": FRAME_SIZE[0], "height": FRAME_SIZE[1]}
              for i in range(FRAMES)]
    return {"name": "CRT", "components": [{"class": "H725", "fields": {
        "frames": frames, "framesQty": FRAMES, "autoRecord": True}}]}


def television(screen):
    """The pause screen's television: the same picture and size as the screen quad, drawn just over it
    and under the pause menu's backdrop."""
    fields = {k: v for k, v in screen.get("components", [{}])[0].get("fields", {}).items()
              if k in ("mesh", "material")}
    fields["sortingOrder"] = 1
    return {"name": "TV", "children": [{"name": "Screen", "layer": 6, "transform": {"position": [0, 0, 0]},
                                        "components": [{"class": "MeshRenderer", "fields": fields}]}]}


def child(node, name):
    return next((c for c in node.get("children", []) if c.get("name") == name), None)


def screen_quad(scene):
    camera = next((o for o in scene["objects"] if o.get("name") == "ScreenCamera"), None)
    quad = child(camera, "ScreenQuad") if camera else None
    if quad and quad.get("components", [{}])[0].get("class") == "MeshRenderer":
        return quad
    return None


def add(scene):
    game = next((o for o in scene["objects"] if o.get("name") == "_GAME"), None)
    pause = child(game, "PAUSE") if game else None
    state = next((c for c in pause.get("components", []) if c["class"] == "GameState_PAUSE"), None) if pause else None
    if not state:
        return
    # Levels that copy the village's game object but draw straight to the screen have no picture to
    # record: they keep neither the recorder nor the television.
    game["children"] = [c for c in game["children"] if c.get("name") != "CRT"]
    pause["children"] = [c for c in pause.get("children", []) if c.get("name") != "TV"]
    state.get("fields", {}).pop("quadRenderer", None)
    screen = screen_quad(scene)
    if not screen:
        return
    game["children"].append(recorder())
    pause["children"].insert(0, television(screen))
    state.setdefault("fields", {})["quadRenderer"] = {"path": QUAD_PATH, "component": "MeshRenderer"}


def main():
    paths = [os.path.join(FOLDER, name) for name in sorted(os.listdir(FOLDER)) if name.endswith(".json")]
    rewrite_scenes(paths, ['"GameState_PAUSE"'], add, "pause_crt")


if __name__ == "__main__":
    main()
