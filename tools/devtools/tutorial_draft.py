#!/usr/bin/env python3
"""Writes "LVL_TUTORIAL_draft", the draft of a tutorial level reached from the developer menu (its
"LVL_TUTORIAL_draft" button, through hero selection) and with `--scene`, with its wave file:

  content/scenes/LVL_TUTORIAL_draft.json       the level frame of a story level on a short street: the
                                               village's two button lessons (punch and heavy blow with each
                                               hero, taking over the other between steps; a block with each
                                               hero), each followed by a small fight, then the end
  content/resources/EnemyLevel/LVL_TUTORIAL_draft.json   the two fights' waves
  content/sprites/placeholders_tutorial_draft.json       the art list of its dawn and camp fire; draw it with
                                               `placeholder_art sprites/placeholders_tutorial_draft.json sprites`

The lessons' cutscenes play the village's lesson timelines (LVL01_Tutorial01..07) as they are: those are
written by `tools/levels/village_lessons.py` alone (the village's first lesson brings a henchman in that
the draft has not got). The draft is in no story chain: its end goes back to the menu.

    python3 tools/devtools/tutorial_draft.py
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "levels"))
import story_level as L  # noqa: E402
from scene_parts import button_lesson, lesson_trigger, picture, write_json  # noqa: E402

SCENE = "LVL_TUTORIAL_draft"
END_X = 70
P = "tutorial_scenery"

LESSONS = [
    ("LESSON_SWITCH", "LVL01_VILLAGE_Tutorial01", "TR_SWITCHLESSON", 2, "EG_FIRST", "HIT_MEZCAL", 1,
     {"CS_tutorial01": [("quab", "CS_LVL01_TUTORIAL_01")], "CS_tutorial02": [("orvanel", "CS_LVL01_TUTORIAL_02")],
      "CS_tutorial03": [("quab", "CS_LVL01_TUTORIAL_03")], "CS_tutorial04": [("orvanel", "CS_LVL01_TUTORIAL_04")],
      "CS_tutorial05": [("quab", "CS_LVL01_TUTORIAL_05")]}),
    ("LESSON_BLOCK", "LVL01_VILLAGE_Tutorial02", "TR_BLOCKLESSON", 32, "EG_SECOND", "DODGE_ORVANEL", 6,
     {"CS_tutorial06": [("orvanel", "CS_LVL01_TUTORIAL_06")], "CS_tutorial07": [("quab", "CS_LVL01_TUTORIAL_07")]}),
]


def lessons():
    out = []
    for name, cls, trig, x, after, state, first, cutscenes in LESSONS:
        out.append(lesson_trigger(trig, name, "/AREA_STREET", x))
        out.append(button_lesson(name, cls, {"_state": state, "hudButtonHint": "HUD/HUDButtonHint",
                                             "FromLogicItem": "/" + trig, "GoOnEndTutorial": "/" + after},
                                 cutscenes, first, write_timelines=False))
    return out


def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -4, go_on_enable="TR_SWITCHLESSON", cam="AREA_STREET"),
        L.fight("EG_FIRST", 18, "TR_CHECKPOINT_01", "AREA_FIRST", spawns=[(-12, -1), (10, 1), (10, -2)]),
        L.trigger("TR_CHECKPOINT_01", 26, go_on_enter="TR_BLOCKLESSON", cam="AREA_STREET", checkpoint=True),
        L.fight("EG_SECOND", 48, "TR_END", "AREA_SECOND", spawns=[(-12, 1), (10, -1), (10, 2)]),
        L.end_level(END_X - 6),
    ] + lessons()


def waves():
    def group(name, sizes):
        hordes = [L.horde("%s_H%d" % (name, i + 1), [L.wave_enemy(L.BASE, "%s_%d_%d" % (name, i, k), health=40)
                                                       for k in range(n)]) for i, n in enumerate(sizes)]
        return L.wave_group(name, hordes)
    return [group("EG_FIRST", [2, 2]), group("EG_SECOND", [3, 2])]


def dawn_and_fire():
    """The lessons play at daybreak: the sky and the houses and hills behind the street take the dawn's
    tint, and a camp fire by the first lesson flickers on the wall behind it."""
    sky = L.scenery("Sky", [END_X / 2 - 7, 7, 7.5], END_X + 30, 14, [0.55, 0.6, 0.8, 1], 0)
    backdrop = {"name": "Backdrop", "children": [
        picture("Hills", L.sprite(P, "hills", 1), (END_X / 2 - 7, 0, 7), (END_X + 30, 3, 1)),
        picture("Houses01", L.sprite(P, "houses", 2), (6, 0, 6.5), (4, 2, 1)),
        picture("Houses02", L.sprite(P, "houses", 2), (40, 0, 6.5), (4, 2, 1)),
        # The moon keeps its own colour through the dawn.
        picture("Moon_NOFADE", L.sprite(P, "moon", 1), (52, 9, 7))]}
    dawn = {"name": "DAWN", "components": [{"class": "LVL_TUTORIAL_Dawn", "fields": {
        "dawnValue": 1.3, "sky": {"path": "/Sky", "component": "MeshRenderer"}, "fadeBG": ["/Backdrop"],
        "_fadeStartColor": [0.45, 0.42, 0.6, 1], "_fadeEndColor": [1, 0.92, 0.82, 1]}}]}
    fire = {"name": "FIRE", "transform": {"position": [-1, 0, 4.5]},
            "components": L.sprite(P, "campfire", 4) + [{"class": "LVL_TUTORIAL_Fire", "fields": {
                "lightColor": {"path": "/FIRE/Light", "component": "ToolkitSprite"},
                "shadowColor": {"path": "/FIRE/Shadow", "component": "ToolkitSprite"},
                "lightCurve": {"keys": [[0, 0.7], [0.4, 1], [0.7, 0.8], [1.2, 0.7]], "post": "Loop"}}}],
            "children": [picture("Light", L.sprite(P, "fire_light", 3), (0, 1.2, 0.3), (2, 2, 1)),
                         picture("Shadow", L.sprite(P, "fire_shadow", 1), (0, 0.02, -0.5))]}
    return [sky, backdrop, dawn, fire]


def placeholders():
    return {"collections": [{"name": P, "frameSize": [64, 64], "pivot": [32, 0], "shape": "box",
                             "color": "#C0B090", "pixelsPerUnit": 32, "labels": True,
                             "sprites": ["hills", "houses", "moon", "campfire", "fire_light", "fire_shadow"]}]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL01_Village"])
    objects += [L.camera_area("AREA_STREET", -2, END_X - 10, "#40C0FF"),
                L.camera_area("AREA_FIRST", 18, 18), L.camera_area("AREA_SECOND", 48, 48)]
    objects += L.ground(-14, END_X, [0.62, 0.58, 0.5, 1])
    objects += dawn_and_fire() + logic()
    # The switch card of the first lesson asks a single player for the switch button.
    for o in objects:
        if o.get("name") == "_LEVEL" and not any(c["class"] == "CharacterSwitcher" for c in o["components"]):
            o["components"].append({"class": "CharacterSwitcher"})
    L.write_level(SCENE, objects, waves(), {})
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_tutorial_draft.json"), placeholders())


if __name__ == "__main__":
    main()
