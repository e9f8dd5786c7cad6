#!/usr/bin/env python3
"""Sets the cutscene skip prompt ("CutsceneUI/SkipPrompt") alike in every scene that carries one: the grab
key of each human player, each followed by that player's mark when two play ("Y P1 NUM5 P2 Skip"), in a
size that reads at 1280x720. The level generators copy "CutsceneUI" from an existing scene, so a scene
made later takes the prompt from its model.

    python3 tools/levels/skip_prompt.py [content/scenes/SCENE.json ...]
"""
import glob
import json
import sys

from hud_layout import walk

FONT_SIZE = 30  # the key caps a little over 20 px high


def lay_out(scene):
    changed = False
    for ui in walk(scene.get("objects", [])):
        if ui.get("name") != "CutsceneUI":
            continue
        for prompt in ui.get("children", []):
            if prompt.get("name") != "SkipPrompt":
                continue
            for label in prompt.get("children", []):
                for c in label.get("components", []):
                    fields = c.setdefault("fields", {})
                    if c.get("class") == "TextMesh" and fields.get("fontSize") != FONT_SIZE:
                        fields["fontSize"] = FONT_SIZE
                        changed = True
                    if c.get("class") == "LocalizeTextMesh" and not fields.get("showPlayerIconsOnButtons"):
                        fields["showPlayerIconsOnButtons"] = True
                        changed = True
    return changed


def main():
    paths = sys.argv[1:] or sorted(glob.glob("content/scenes/*.json"))
    for path in paths:
        with open(path, encoding="utf-8") as f:
            raw = f.read()
        if '"SkipPrompt"' not in raw:
            continue
        scene = json.loads(raw)
        # Only scenes kept in the generators' layout are rewritten, so a rewrite shows only what changed.
        if json.dumps(scene, indent=1) + "\n" != raw:
            print("skip_prompt: %s is not in the generated layout; left as it is" % path)
            continue
        if lay_out(scene):
            with open(path, "w", encoding="utf-8") as f:
                f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
