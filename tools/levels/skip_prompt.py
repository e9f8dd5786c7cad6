#!/usr/bin/env python3
"""Sets the cutscene skip prompt ("CutsceneUI/SkipPrompt") alike in every scene that carries one: the grab
key of each human player, each followed by that player's mark when two play ("Y P1 NUM5 P2 Skip"), in a
size that reads at 1280x720. The level generators copy "CutsceneUI" from an existing scene, so a scene
made later takes the prompt from its model.

    python3 tools/levels/skip_prompt.py [content/scenes/SCENE.json ...]
"""
import glob
import sys

from scene_parts import rewrite_scenes, walk

FONT_SIZE = 30  # the key caps a little over 20 px high


def lay_out(scene):
    for ui in walk(scene.get("objects", [])):
        if ui.get("name") != "CutsceneUI":
            continue
        for prompt in ui.get("children", []):
            if prompt.get("name") != "SkipPrompt":
                continue
            for label in prompt.get("children", []):
                for c in label.get("components", []):
                    fields = c.get("fields", {})
                    if c.get("class") == "TextMesh" and fields.get("fontSize") != FONT_SIZE:
                        c.setdefault("fields", {})["fontSize"] = FONT_SIZE
                    if c.get("class") == "LocalizeTextMesh" and not fields.get("showPlayerIconsOnButtons"):
                        c.setdefault("fields", {})["showPlayerIconsOnButtons"] = True


def main():
    paths = sys.argv[1:] or sorted(glob.glob("content/scenes/*.json"))
    rewrite_scenes(paths, ['"SkipPrompt"'], lay_out, "skip_prompt")


if __name__ == "__main__":
    main()
