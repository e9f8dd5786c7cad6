#!/usr/bin/env python3
"""Adds the village's block lesson (the button lesson between the street's checkpoint and the fountain
fight) to content/scenes/LVL01_VILLAGE.json and hooks it between the two. Only these objects and hooks are
written: the rest of the scene is left as it stands. Run again after a change: it replaces what it added
before.

    python3 tools/levels/village_block_lesson.py [content/scenes/LVL01_VILLAGE.json]
"""
import json
import sys

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/LVL01_VILLAGE.json"
OWN = ("TR_BLOCKLESSON", "LESSON_BLOCK")


def main():
    with open(PATH) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o.get("name") not in OWN]
    by_name = {o.get("name"): o for o in objs}
    checkpoint = next(c for c in by_name["TR_CHECKPOINT_01"]["components"] if c["class"] == "LTrigger")
    checkpoint["fields"]["GoOnEnter"] = "TR_BLOCKLESSON"
    # The logic reaches the lesson through a trigger that only switches it on: the lesson turns the
    # trigger off, and goes on to the fountain fight by itself once both heroes have blocked.
    trigger = {"name": "TR_BLOCKLESSON", "transform": {"position": [16, 0, 0]},
               "components": [{"class": "LTrigger", "fields": {
                   "GoOnPassX": False, "enableHUDArrow": False, "CamArea": "/AREA_STREET",
                   "LogicEvents": {"OnExecute": [{"target": "/LESSON_BLOCK", "method": "SetActive", "arg": "bool",
                                                  "value": True}]}}}]}
    lesson = {"name": "LESSON_BLOCK", "active": False,
              "components": [{"class": "LVL01_VILLAGE_Tutorial02", "fields": {
                  "_state": "DODGE_ORVANEL", "hudButtonHint": "HUD/HUDButtonHint",
                  "FromLogicItem": "/TR_BLOCKLESSON", "GoOnEndTutorial": "/EG_FOUNTAIN"}}]}
    at = next(i for i, o in enumerate(objs) if o.get("name") == "TR_CHECKPOINT_01") + 1
    objs[at:at] = [trigger, lesson]
    scene["objects"] = objs
    with open(PATH, "w") as f:
        # The scene is kept in this exact layout, so that a rewrite shows only what changed.
        f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
