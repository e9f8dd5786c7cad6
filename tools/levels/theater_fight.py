#!/usr/bin/env python3
"""The theatre fight against the alien on the stage: the boss alien's template, the henchmen who come on
from the wings, their run-away chart, and the fight's test level.

    python3 tools/levels/theater_fight.py

writes
  content/resources/Characters/ENEMY_ALIEN_BOSS.json       the alien as the boss (its tag, its capped
                                                           damage, its stun), on the alien family's template
  content/resources/Characters/ENEMY_THEATER_HENCHMAN.json a stagehand thug, quick to beat
  content/resources/AI/EnemyBase/BOSS05_THEATER_RunAway.json
                                                           the henchmen's chart once the alien is beaten
  tests/content/scenes/LVL_THEATERTEST.json                the fight after a checkpoint, on the boss test
                                                           level's frame

`fight_objects(x0)` gives the fight's own objects (the stage's camera area, the alien, its horde, the wings'
spawn points, things to lift and the fight object "BOSS05_THEATER") with the stage's centre at x0, and
`fight_logic(x0, checkpoint, success, retry)` the checkpoint trigger and the boss-fight node, so that the
theatre level can take the fight over whole. The stage needs floor and navigation mesh under x in
[x0 - 18, x0 + 18], depth -5..5. Run again after a change: every file is written anew.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import alien_content  # noqa: E402
from football_fight import write  # noqa: E402
from scene_parts import boss_test_level  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIGHT = "BOSS05_THEATER"
STAGE_HALF = 16
BOSS_HEALTH = 120  # each quarter (30) is at least the boss's damage cap: no blow skips a phase
WINGS = (-15, 15)  # the henchmen come on from both wings; the left one is where they flee to


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def mark(name, pos):
    return {"name": name, "transform": {"position": list(pos)}}


def boss_template():
    t = alien_content.alien_template("EnemyAlienBoss", "BOTH", BOSS_HEALTH)
    root = t["root"]
    for child in root["children"]:
        if child["name"] == "CharacterStats":
            # DEFAULT and BOSS: the boss takes capped damage and is never pushed out of the camera.
            child["components"][0]["fields"].update({"tags": 3, "showHPBar": False, "radius": 1.0, "gameStatsID": "BOSS"})
        elif child["name"] == "CharacterStateMachine":
            for o in child["components"][0]["fields"]["statesOverrides"]:
                if o["stateToOverride"] == "STUNNED":
                    o["overriderState"] = "STUNNED_ALIEN_BOSS"
    return t


def henchman_template():
    t = copy.deepcopy(load("content/resources/Characters/ENEMY_BASE.json"))
    root = t["root"]
    root["name"] = "ENEMY_THEATER_HENCHMAN"
    for child in root["children"]:
        if child["name"] == "CharacterStats":
            child["components"][0]["fields"].update({"health": 15, "maxHealth": 15, "strength": 2})
    return t


def run_away_chart():
    """One node that asks the fight's script every frame."""
    node = "EnemyBase/BOSS05_THEATER_RunAway:run"
    return {"startingNode": {"next": node},
            "nodeTemplates": [{"ID": node, "baseType": "YESNO", "typeName": "SCRIPT_DELEGATE_AI"}],
            "nodesTemplatesExecAlways": []}


def fight_objects(x0):
    """The fight's objects; the stage's centre is at x0."""
    spawns = [mark("Wing%d" % i, (x0 + dx, 0, 1.5 - 3 * i)) for i, dx in enumerate(WINGS)]
    horde = {"name": "AlienHorde", "active": False, "children": [
        {"template": "Characters/ENEMY_THEATER_HENCHMAN", "name": "Stagehand%d" % i,
         "transform": {"position": [x0 + dx, 0, dz]}} for i, (dx, dz) in enumerate([(8, 2), (10, -2)])]}
    # Things the alien lifts and hurls in the second and fourth phases, and that the heroes may throw too.
    props = {"name": "StageProps", "children": [
        {"template": t, "name": "StageProp%d" % i, "transform": {"position": [x0 + dx, 0, dz]}}
        for i, (t, dx, dz) in enumerate([("Items/Stick", -8, 2), ("Items/Crate", -4, -3), ("Items/Stick", 4, 3),
                                          ("Items/Barrel", 9, -3), ("Items/Stick", 12, 1)])]}
    food = {"name": "StageFood", "children": [
        {"template": "Items/Chicken", "name": "StageChicken%d" % i, "transform": {"position": [x0 + dx, 0, dz]}}
        for i, (dx, dz) in enumerate([(-13, -3), (13, 3), (-6, 3.5), (6, -3.5)])]}
    return [
        {"name": "AREA_STAGE", "components": [{"class": "CameraArea", "fields": {
            "topLeftDown": [x0 - STAGE_HALF, 0, -4], "bottomRightUp": [x0 + STAGE_HALF, 0, 4], "color": "#C040C0"}}]},
        {"name": "HenchmenWings", "children": spawns},
        {"name": "TheaterAlien", "template": "Characters/ENEMY_ALIEN_BOSS", "active": False,
         "transform": {"position": [x0 + 6, 0, 0]}},
        horde, props, food,
        {"name": FIGHT, "transform": {"position": [x0, 0, 0]}, "components": [{"class": "BossFight_BOSS05_THEATER", "fields": {
            "musicParamOnBegin": 1, "enemyAlien": "/TheaterAlien", "enemiesHorde": "/AlienHorde",
            "maxHenchemenQty": 0,
            "henchmanTemplates": ["Characters/ENEMY_THEATER_HENCHMAN"],
            "henchmenSpawnPoints": ["/HenchmenWings/" + s["name"] for s in spawns]}}]},
    ]


def fight_logic(x0, checkpoint, success, retry_name):
    return [
        {"name": checkpoint, "transform": {"position": [x0 - 14, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_" + FIGHT, "isLevelCheckpoint": True,
                                                          "CamArea": "/AREA_STAGE"}}]},
        {"name": "BF_" + FIGHT, "transform": {"position": [x0 - 12, 0, 0]},
         # The stage's camera comes with the fight itself, so that a retry beginning at the checkpoint has it.
         "components": [{"class": "LBossFight", "fields": {"bossFight": "/" + FIGHT, "GoOnSuccess": success,
                                                            "GoOnFailed": retry_name, "CamArea": "/AREA_STAGE"}}]},
    ]


def test_level():
    x0 = 0
    return boss_test_level(load("tests/content/scenes/LVL_BOSSTEST.json"), x0 - 6, 2 * STAGE_HALF + 16,
                           [0.42, 0.22, 0.16, 1], x0 - 24, fight_objects(x0),
                           fight_logic(x0, "TR_STAGE", "TR_END", "TR_STAGE"), "TR_STAGE", x0 - 22, x0 + 10)


if __name__ == "__main__":
    write("content/resources/Characters/ENEMY_ALIEN_BOSS.json", boss_template())
    write("content/resources/Characters/ENEMY_THEATER_HENCHMAN.json", henchman_template())
    write("content/resources/AI/EnemyBase/BOSS05_THEATER_RunAway.json", run_away_chart())
    write("tests/content/scenes/LVL_THEATERTEST.json", test_level())
