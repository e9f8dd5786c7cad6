#!/usr/bin/env python3
"""Writes the laboratory, a level of its own reached from the developer menu: content/scenes/LVL_LAB.json,
its wave file resources/EnemyLevel/LVL_LAB.json, the lab assistant's template
resources/Characters/LAB_ASSISTANT.json and the placeholder-art list content/sprites/placeholders_lab.json.

The heroes fight through the lab's corridor (a punching machine by the wall strikes back at the guards
when a hero punches it), pass a checkpoint and board the service elevator. On the way down guards jump
onto the car; when the fat one lands the cables give way, the car plunges with flickering light and
crashes at the bottom, leaving everyone inside stunned. Out of the car, a last fight in the basement,
and the level goes back to the menu.

    python3 tools/levels/lab.py
    build/test/tools/placeholder_art content/sprites/placeholders_lab.json content/sprites
"""
import copy
import json
import os

import story_level as L
from scene_parts import clip, write_json

SCENE = "LVL_LAB"
CAR_X = 62.0       # the elevator car's middle
SHAFT_START = -60  # the shaft's height when the descent starts; it ends at -10
L_ELEVATOR_SCRIPT = "ELEVATOR_SCRIPT"  # the fat enemy's landing looks it up by this name
S = "lab_scenery"
T = "lab_towel"   # the dispenser's clips: its own pull first, the one it plays when struck
BREAKABLE = 11     # the layer blows look for
PAPER_DROP = 3.45  # how far a paper towel slides down from its dispenser
COMPUTER_LIGHTS = ["lvl_lab_computer01_lights_00%d" % n for n in range(1, 5)]
ENEMY_BASE, ENEMY_FAT, ENEMY_MUSCLED = "Characters/ENEMY_BASE", "Characters/ENEMY_FAT", "Characters/ENEMY_MUSCLED"
ASSISTANT = "LAB_ASSISTANT"  # the template of the lab assistant, and her art
# Her poses, drawn in turn at random; the fists pose is come into and left through its own short clips.
ASSISTANT_POSES = ["idle", "fists", "idle_flipHead", "idle_handSide"]
# The stand-in figure each pose borrows, so that the poses tell apart: fists up, leaning back with a toss
# of the head, a hand out to the side; the short clips into and out of the fists hold the arms halfway.
ASSISTANT_LOOKS = {"idle": "idle", "fists": "attack", "idle_flipHead": "back", "idle_handSide": "grab"}


def corridor():
    return [
        L.scenery("LabWall", [20, 4, 6], 52, 8, [0.78, 0.82, 0.8, 1], 1),
        L.scenery("LabStripe", [20, 1.0, 5.9], 52, 0.4, [0.2, 0.6, 0.55, 1], 2),
        L.scenery("LabBench1", [8, 0.8, 4.6], 6, 1.6, [0.55, 0.58, 0.6, 1], 3, layer=None),
        L.scenery("LabBench2", [32, 0.8, 4.6], 6, 1.6, [0.55, 0.58, 0.6, 1], 3, layer=None),
        # The punching machine: its glove shows at rest; the sweep itself is unseen.
        {"name": "FIST", "transform": {"position": [24, 0, 2]}, "components": [
            {"class": "BoxCollider", "fields": {"size": [1.5, 3, 1.5], "center": [0, 1.5, 0], "isTrigger": True}},
            {"class": "InvisibleFist", "fields": {
                "ActivationHitDir": "BOTH", "damage": 5, "force": 3,
                "startPos": [-1, 0, 0], "endPos": [3, 0, 0]}}],
         "children": [L.scenery("Glove", [0, 1.4, 0.2], 1.2, 1.2, [0.85, 0.15, 0.15, 1], 4, layer=None)]},
        {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [4, 0, -2.5]}},
        {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [16, 0, -1]}},
        {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [36, 0, 2]}},
        {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [44, 0, -2]}},
        # Food in the car, for heroes who get up from the crash weak.
        {"template": "Items/Steak", "name": "Steak01", "transform": {"position": [CAR_X + 5, 0, 2.5]}},
    ] + lab_life()


def lab_life():
    """What keeps the lab busy behind the fights: a computer blinking on each bench, a scientist at the
    second bench whose hair and face keep changing, and a towel dispenser by the first bench that lets a
    paper towel drop whenever a hero thumps it."""
    computers = [{"name": "Computer%d" % (i + 1), "transform": {"position": [x, 1.6, 4.5]},
                  "components": [L.sprite(S, "lvl_lab_computer01", 3)[0]],
                  "children": [{"name": "Lights", "transform": {"position": [0, 0, -0.05]},
                                "components": [L.sprite(S, COMPUTER_LIGHTS[0], 4)[0],
                                               {"class": "LVL_LAB_ComputerLights",
                                                "fields": {"randomSprites": COMPUTER_LIGHTS}}]}]}
                 for i, x in enumerate((7, 33))]
    scientist = {"name": "Scientist", "transform": {"position": [30, 0, 5.2]},
                 "components": [L.sprite(S, "scientist_body", 3)[0],
                                {"class": "LVL_LAB_Scientist", "fields": {
                                    "hairSprite": {"path": "/Scientist/Hair", "component": "ToolkitSprite"},
                                    "headSprite": {"path": "/Scientist/Head", "component": "ToolkitSprite"},
                                    "hairSpriteName": "scientist_hair_", "bodySpriteName": "scientist_head_"}}],
                 "children": [{"name": "Head", "transform": {"position": [0, 2.2, -0.05]},
                               "components": [L.sprite(S, "scientist_head_1", 4)[0]]},
                              {"name": "Hair", "transform": {"position": [0, 2.9, -0.1]},
                               "components": [L.sprite(S, "scientist_hair_1", 5)[0]]}]}
    # The dispenser hangs on the wall as high as a paper drops (it falls to the floor), and its box reaches
    # down to where a hero's blow lands: a blow on it is what pulls a towel.
    paper = {"name": "Paper", "active": False, "transform": {"position": [0, -0.4, -0.1]},
             "components": L.sprite(T, "towel_paper_00", 4, True)}
    towel = {"name": "TOWEL", "layer": BREAKABLE, "transform": {"position": [11.5, PAPER_DROP, 4.6]},
             "components": [{"class": "BoxCollider", "fields": {"size": [1.2, 3.0, 1.2], "center": [0, -1.5, 0]}},
                            {"class": "ActivatorByAttack", "fields": {"OnActivate": [
                                L.call("/TOWEL", "SpawnPaper", component="LVL_LAB_TowelPaper")]}},
                            {"class": "LVL_LAB_TowelPaper", "fields": {
                                "towel": {"path": "/TOWEL/Box", "component": "SpriteAnimator"},
                                "paper": "/TOWEL/Paper"}}],
             "children": [{"name": "Box", "components": L.sprite(T, "towel_00", 3, True)}, paper]}
    # The lab assistant by the first bench, too busy with her poses to mind the fights.
    assistant = {"template": "Characters/" + ASSISTANT, "name": "Assistant", "transform": {"position": [14, 0, 5.2]}}
    return computers + [scientist, towel, assistant]


def assistant_template():
    """The plain enemy body with no will of its own and no side in the fights, drawn with her own art, and
    the idle poses she changes between."""
    with open(os.path.join(L.CONTENT, "resources", "Characters", "DRAWER_ENEMY.json"), encoding="utf-8") as f:
        root = copy.deepcopy(json.load(f)["root"])
    root["name"] = ASSISTANT
    root["components"][0]["fields"].update({"faction": "NEUTRAL", "characterName": "Lab assistant"})
    root["components"].append({"class": "LVL_LAB_GnoccaIdle"})
    # Tuned by the difficulty as every other figure built on the enemy body is, though she never fights.
    stats = next(c for c in root["children"] if c["name"] == "CharacterStats")
    stats["components"][0]["fields"]["gameStatsID"] = "ENEMY"
    drawer = next(c for c in root["children"] if c["name"] == "CharacterDrawer")
    drawer["components"][0]["fields"]["animations"] = [{"animation": "IDLE", "clipName": "idle"}]
    body = drawer["children"][0]
    body["components"] = [{"class": "ToolkitSprite", "fields": {"collection": ASSISTANT.lower(),
                                                                "spriteName": "idle_00", "sortingOrder": 3}},
                          {"class": "SpriteAnimator", "fields": {"library": ASSISTANT.lower()}}]
    return {"root": root}


def elevator():
    beams = [L.scenery("Beam%d" % i, [0, 6.0 * i, 0], 16, 0.5, [0.25, 0.25, 0.28, 1], 1) for i in range(12)]
    return [
        # The shaft scrolls up behind the still car.
        {"name": "SHAFT", "transform": {"position": [CAR_X, SHAFT_START, 6.5]},
         "children": [L.scenery("ShaftWall", [0, 30, 0.2], 16, 80, [0.4, 0.4, 0.44, 1], 0)] + beams},
        {"name": "CAR", "transform": {"position": [CAR_X, 0, 0]}, "children": [
            L.scenery("CarBack", [0, 4.5, 5.8], 14, 9, [0.55, 0.5, 0.42, 0.35], 2),
            L.scenery("CarGrid", [0, 0.02, 0], 14, 10, [0.35, 0.35, 0.38, 1], 1, flat=True),
            L.scenery("CarRoof", [0, 9, 5.8], 14, 0.6, [0.3, 0.3, 0.32, 1], 3)]},
        {"name": L_ELEVATOR_SCRIPT, "active": False, "transform": {"position": [CAR_X, 0, 0]},
         "components": [{"class": "LVL_LAB_Elevator", "fields": {
             "background": "/SHAFT", "backgroundSpeed": 0.1,
             "damagedParticles": {"path": "/%s/Sparks" % L_ELEVATOR_SCRIPT, "component": "ParticleSystem"},
             "damagedParticles2": {"path": "/%s/Dust" % L_ELEVATOR_SCRIPT, "component": "ParticleSystem"}}}],
         "children": [particles("Sparks", [0, 8.5, 1], "#FFD84C"),
                      particles("Dust", [0, 0.3, 0], "#B4AE9E")]},
        {"name": "ELEVATOR_DOOR", "active": False, "transform": {"position": [CAR_X - 7.5, 0, 0]},
         "components": [{"class": "LVL_LAB_ElevatorDoor", "fields": {
             "door": "/ELEVATOR_DOOR/Door", "elevator": "/CAR",
             "greenButton": {"path": "/ELEVATOR_DOOR/Green", "component": "ToolkitSprite"},
             "redLamps": ["/ELEVATOR_DOOR/Red1", "/ELEVATOR_DOOR/Red2"]}}],
         "children": [
             L.scenery("Door", [0, 4.5, 3], 1, 9, [0.6, 0.62, 0.66, 1], 4, layer=None),
             {"name": "Green", "transform": {"position": [-1, 3.2, 5.5]},
              "components": L.sprite("lab_props", "lamp_green", 6)},
             {"name": "Red1", "active": False, "transform": {"position": [-1, 4.0, 5.5]},
              "components": L.sprite("lab_props", "lamp_red", 6)},
             {"name": "Red2", "active": False, "transform": {"position": [-1, 4.8, 5.5]},
              "components": L.sprite("lab_props", "lamp_red", 6)}]},
    ]


def particles(name, pos, color):
    return {"name": name, "transform": {"position": pos}, "components": [{"class": "ParticleSystem", "fields": {
        "main": {"loop": True, "playOnAwake": False, "startLifetime": 0.8, "startSpeed": 2, "startSize": 0.25,
                 "startColor": color},
        "emission": {"rateOverTime": 30}, "shape": {"type": "Sphere", "radius": 1.5}}}]}


def elevator_group(name, go_on, jumpers):
    children, calls = [], []
    for (jname, template, x, target, kind, health) in jumpers:
        o = L.placed_enemy(jname, template, [x, 40, 0], health)  # far above the view
        # They land among heroes who are about to lie stunned in the crash: they hit softer than in the
        # corridor's waves.
        o["overrides"][0]["fields"]["strength"] = 2.0
        o["components"] = [{"class": "LVL_LAB_EnemyJump", "fields": dict(
            {"jumpTarget": "/%s/%sLanding" % (name, jname)}, **({kind: True} if kind else {}))}]
        children += [o, {"name": jname + "Landing", "transform": {"position": target}}]
        calls.append(L.call("/%s/%s" % (name, jname), "JumpToTarget", "LVL_LAB_EnemyJump"))
    g = L.fight(name, CAR_X, go_on, "AREA_ELEVATOR", spawns=[], placed=children, events={"OnExecute": calls})
    return g


def basement():
    return [
        L.scenery("BasementWall", [88, 4, 6], 30, 8, [0.45, 0.42, 0.4, 1], 1),
        L.scenery("Pipe", [88, 6.5, 5.8], 30, 0.6, [0.6, 0.4, 0.2, 1], 2),
        {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [80, 0, -2]}},
        {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [84, 0, 2]}},
    ]


def logic():
    board = {"OnExecute": [L.call("/" + L_ELEVATOR_SCRIPT, "SetActive", arg="bool", value=True),
                           L.call("/ELEVATOR_DOOR", "SetActive", arg="bool", value=True)]}
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enter="TR_LAB_01", cam="AREA_LAB"),
        # The wave file's hordes are built as the level starts: the first fight waits for the heroes to walk in.
        L.trigger("TR_LAB_01", 2, go_on_enter="EG_LAB_01", cam="AREA_LAB"),
        L.fight("EG_LAB_01", 12, "TR_LAB_02", "AREA_LAB_01", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_LAB_02", 22, go_on_enter="EG_LAB_02", cam="AREA_LAB"),
        L.fight("EG_LAB_02", 32, "TR_CHECKPOINT_01", "AREA_LAB_02", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.trigger("TR_CHECKPOINT_01", 46, go_on_enter="TR_ELEVATOR", cam="AREA_LAB", checkpoint=True),
        L.trigger("TR_ELEVATOR", CAR_X - 2, go_on_enter="EG_ELEVATOR", cam="AREA_LAB", events=board),
        # Two guards land on the way down; the fat one and a strong one follow, and the fat one's landing
        # breaks the elevator.
        elevator_group("EG_ELEVATOR", "EG_ELEVATOR_FAT", [
            ("Jumper1", ENEMY_BASE, -4, [-3, 0, 1], None, 30), ("Jumper2", ENEMY_BASE, 4, [3, 0, -1], None, 30)]),
        elevator_group("EG_ELEVATOR_FAT", "TR_BASEMENT", [
            ("Strong", ENEMY_MUSCLED, -3, [-2, 0, -1], "isStrong", 25), ("Fat", ENEMY_FAT, 2, [1, 0, 1], "isFat", 25)]),
        L.trigger("TR_BASEMENT", CAR_X + 8, go_on_enter="EG_BASEMENT", cam="AREA_LAB"),
        L.fight("EG_BASEMENT", 88, "TR_EXIT", "AREA_BASEMENT", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_EXIT", 100, go_on_enter="TR_END", cam="AREA_LAB"),
        {"name": "TR_END", "transform": {"position": [102, 0, 0]},
         "components": [{"class": "LEndLevel", "fields": {"loadMainMenuInsteadOfNextLevel": True}}]},
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_LAB_01", [
            L.horde("EG_LAB_01_H1", [E(L.BASE, "guard", 40), E(L.BASE, "guard", 40, walk=4.5)]),
            L.horde("EG_LAB_01_H2", [E(L.LAUNCHER, "launcher", 40)])]),
        L.wave_group("EG_LAB_02", [
            L.horde("EG_LAB_02_H1", [E(L.BASE, "guard", 40), E(L.BASE, "muscled", 45, strength=4.0, variant="MUSCLED")]),
            L.horde("EG_LAB_02_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_BASEMENT", [
            L.horde("EG_BASEMENT_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "guard", 40)]),
            L.horde("EG_BASEMENT_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
    ]


def placeholders():
    lamps = {"name": "lab_props", "frameSize": [32, 32], "pivot": [16, 16], "shape": "box", "color": "#58C878",
             "pixelsPerUnit": 32, "sprites": ["lamp_green", "lamp_red"]}
    scenery = {"name": S, "frameSize": [64, 64], "pivot": [32, 0], "shape": "box", "color": "#7890A0",
               "pixelsPerUnit": 32, "labels": True,
               "sprites": ["lvl_lab_computer01", "scientist_body"] + COMPUTER_LIGHTS
               + ["scientist_hair_%d" % n for n in range(1, 5)] + ["scientist_head_%d" % n for n in range(1, 5)]}
    towel = {"name": T, "frameSize": [48, 64], "pivot": [24, 56], "shape": "box", "color": "#E8E8E0",
             "pixelsPerUnit": 32, "labels": True,
             "clips": [clip("towel", 4, 12), clip("towel_paper", 1, 1, "Loop"), clip("towel_paper_outro", 4, 8)]}
    assistant = {"name": ASSISTANT.lower(), "frameSize": [256, 256], "pivot": [128, 200], "color": "#E0B0C8",
                 "shape": "character", "pixelsPerUnit": 20,
                 "clips": [dict(clip(p, 4, 6, "Loop"), label=ASSISTANT_LOOKS[p]) for p in ASSISTANT_POSES]
                 + [dict(clip(c, 2, 18), label="grab") for c in ("fists_intro", "fists_outro")]}
    return {"collections": [lamps, scenery, towel, assistant]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], [])  # no voice lines: no localized bank
    objects += [
        L.camera_area("AREA_LAB", -2, 96, "#40C0FF"),
        L.camera_area("AREA_LAB_01", 10, 10), L.camera_area("AREA_LAB_02", 30, 30),
        L.camera_area("AREA_ELEVATOR", CAR_X, CAR_X), L.camera_area("AREA_BASEMENT", 86, 86),
    ]
    objects += L.ground(-14, 106, [0.6, 0.63, 0.62, 1])
    objects += corridor() + elevator() + basement() + logic()
    L.write_level(SCENE, objects, waves(), {})
    write_json(os.path.join(L.CONTENT, "resources", "Characters", ASSISTANT + ".json"), assistant_template())
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_lab.json"), placeholders())


if __name__ == "__main__":
    main()
