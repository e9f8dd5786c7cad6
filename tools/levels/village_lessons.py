#!/usr/bin/env python3
"""Adds the village's two button lessons to content/scenes/LVL01_VILLAGE.json, with their cutscenes
(content/timelines/LVL01_Tutorial01..07.json), and hooks each between the logic items it comes between:
the first (a punch and a heavy blow with each hero, taking over the other hero between the steps) between
the opening cutscene and the street fight, the second (a block with each hero) between the street's
checkpoint and the fountain fight. The lookout's henchman comes into the first lesson's third cutscene
(the street fight's placed thug, held inert from that cutscene on) and fights in the street fight. Only these objects and hooks are written: the rest of the scene is left as it stands. Run again
after a change: it replaces what it added before.

    python3 tools/levels/village_lessons.py [content/scenes/LVL01_VILLAGE.json]
"""
import json
import sys

from scene_parts import button_lesson, insert_after, lesson_trigger, ref

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/LVL01_VILLAGE.json"

# Per lesson: its object and class, its trigger, the item before it (and the class and field of that
# item that names the next), the item after it, the camera area, its first step, and its cutscenes in
# the order played with who says what as each step closes.
LESSONS = [
    {"name": "LESSON_SWITCH", "class": "LVL01_VILLAGE_Tutorial01", "trigger": "TR_SWITCHLESSON", "x": 0,
     "after": ("CS_OPENING", "LCutscene", "GoOnCutsceneEnd"), "next": "/EG_STREET", "area": "/AREA_FIGHT1",
     "state": "HIT_MEZCAL", "first_timeline": 1,
     # The prompts stand over the heroes' name plates, clear of their heads.
     "fields": {"hintQuabPosition": [0, 11, 0], "hintOrvanelPosition": [0, 11, 0]},
     "cutscenes": {"CS_tutorial01": [("quab", "CS_LVL01_TUTORIAL_01")],
                   "CS_tutorial02": [("orvanel", "CS_LVL01_TUTORIAL_02")],
                   "CS_tutorial03": [("quab", "CS_LVL01_TUTORIAL_03")],
                   "CS_tutorial04": [("orvanel", "CS_LVL01_TUTORIAL_04")],
                   "CS_tutorial05": [("quab", "CS_LVL01_TUTORIAL_05")]}},
    {"name": "LESSON_BLOCK", "class": "LVL01_VILLAGE_Tutorial02", "trigger": "TR_BLOCKLESSON", "x": 16,
     "after": ("TR_CHECKPOINT_01", "LTrigger", "GoOnEnter"), "next": "/EG_FOUNTAIN", "area": "/AREA_STREET",
     "state": "DODGE_ORVANEL", "first_timeline": 6,
     "cutscenes": {"CS_tutorial06": [("orvanel", "CS_LVL01_TUTORIAL_06")],
                   "CS_tutorial07": [("quab", "CS_LVL01_TUTORIAL_07")]}},
]


# The henchman of "Here come his henchmen" is the street fight's placed thug: the cutscene walks him in
# from out of the picture to his place, and he stands there inert through the rest of the lesson; the
# street fight gives him his orders and states back just before it wakes its enemies.
HENCHMAN = "Thug00"
HENCHMAN_PATH = "/EG_STREET/" + HENCHMAN
HENCHMAN_FROM = [15, 0, 0]  # where he comes from, out of the lesson's picture
HENCHMAN_TO = [11, 0, 0]  # his place in the street fight
HENCHMAN_CUTSCENE = "CS_tutorial03"


def henchman_actor(lesson):
    """The cutscene's tracks and objects that bring the henchman in: his body held inert for the whole
    cutscene (the inert component is switched on by the timeline) and slid in along a path."""
    at = "%s/%s" % (lesson, HENCHMAN_CUTSCENE)
    tracks = [
        '    { "type": "ActivationTrack", "name": "Henchman held", "binding": "%s/HenchmanInert",\n'
        '      "data": { "postPlayback": "Inactive" },\n'
        '      "clips": [ { "start": 0, "duration": 2.9, "asset": "ActivationClip" } ] }' % at,
        '    { "type": "TLMoveGOTrack", "name": "Henchman comes in", "binding": "%s",\n'
        '      "clips": [ { "name": "Henchman walks in", "start": 0.2, "duration": 2.4, "asset": "TLMoveGOPlayable",\n'
        '                   "data": { "moveSpeedGO": 5, "moveWP": "%s/HenchmanPath", "startPosition": "%s/HenchmanFrom" } } ] }'
        % (HENCHMAN_PATH[1:], at, at)]
    children = [
        {"name": "HenchmanInert", "active": False,
         "components": [{"class": "LVL01DisableEnemyBaseForCS", "fields": {"character": ref(HENCHMAN_PATH, "Character")}}]},
        {"name": "HenchmanFrom", "transform": {"position": HENCHMAN_FROM}},
        {"name": "HenchmanPath", "components": [{"class": "TLMoveWP", "fields": {"waypoints": ["/%s/HenchmanPath/To" % at]}}],
         "children": [{"name": "To", "transform": {"position": HENCHMAN_TO}}]}]
    return {HENCHMAN_CUTSCENE: (tracks, children)}


def place_henchman(street):
    """The street fight's calls that wake the henchman."""
    group = next(c for c in street["components"] if c["class"] == "LEnemyGroup")
    events = group["fields"].setdefault("LogicEvents", {}).setdefault("OnExecute", [])
    events[:] = [e for e in events if not e["target"].startswith(HENCHMAN_PATH)]
    # He walks without a navigation agent, as the plain enemies do: his orders and states are all he
    # gets back.
    events += [
        {"target": HENCHMAN_PATH + "/CharacterCommander", "component": "CharacterCommander", "method": "SetEnabled",
         "arg": "bool", "value": True},
        {"target": HENCHMAN_PATH + "/CharacterStateMachine", "component": "CharacterStateMachine",
         "method": "SetEnabled", "arg": "bool", "value": True}]


def main():
    with open(PATH) as f:
        scene = json.load(f)
    for d in LESSONS:
        before, before_class, before_field = d["after"]
        trigger = lesson_trigger(d["trigger"], d["name"], d["area"], d["x"])
        lesson = button_lesson(d["name"], d["class"], {
            "_state": d["state"], "hudButtonHint": "HUD/HUDButtonHint",
            "FromLogicItem": "/" + d["trigger"], "GoOnEndTutorial": d["next"], **d.get("fields", {})},
            d["cutscenes"], d["first_timeline"], henchman_actor(d["name"]) if d["name"] == "LESSON_SWITCH" else None)
        by_name = insert_after(scene, (d["trigger"], d["name"]), before, [trigger, lesson])
        item = next(c for c in by_name[before]["components"] if c["class"] == before_class)
        item["fields"][before_field] = d["trigger"]
    place_henchman(by_name["EG_STREET"])
    # The switch button of the level: the first lesson's switch card asks a single player for it.
    level = by_name["_LEVEL"]
    if not any(c["class"] == "CharacterSwitcher" for c in level["components"]):
        level["components"].append({"class": "CharacterSwitcher"})
    with open(PATH, "w") as f:
        # The scene is kept in this exact layout, so that a rewrite shows only what changed.
        f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
