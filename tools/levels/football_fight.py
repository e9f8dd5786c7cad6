#!/usr/bin/env python3
"""The football fight against Wembric: his template, his placeholder art list, and the fight's test level.

    python3 tools/levels/football_fight.py

writes
  content/resources/Characters/ENEMY_WEMBRIC.json   Wembric (a summoner, his state overrides, his clips)
  content/sprites/placeholders_football.json        his placeholder art list; draw it with
                                                    `placeholder_art sprites/placeholders_football.json sprites`
                                                    from content/
  tests/content/scenes/LVL_FOOTBALLTEST.json        the fight after a checkpoint, on the boss test level's frame

`fight_objects(x0)` gives the fight's own objects (camera areas, Wembric, the three phases' enemies, the run's
marks and the fight object "BOSS03_FOOTBALL") with the field starting at x0, and `fight_logic(x0, checkpoint,
success)` the checkpoint trigger and the boss-fight node, so that the sport centre can take the fight over whole.
Run again after a change: every file is written anew.
"""
import copy
import json
import os

from scene_parts import boss_test_level, side_walls

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIGHT = "BOSS03_FOOTBALL"
RUN_LENGTH = 120  # the football run's field, right of the first phase's pitch


def wembric_template():
    with open(os.path.join(ROOT, "content/resources/Characters/ENEMY_TELLUMO.json")) as f:
        t = json.load(f)
    root = t["root"]
    root["name"] = "ENEMY_WEMBRIC"
    for c in root["components"]:
        if c["class"] == "Character":
            c["fields"]["characterName"] = "Wembric"
    for child in root["children"]:
        if child["name"] == "CharacterStats":
            child["components"] = [{"class": "CharacterStats_WEMBRIC",
                                    "fields": {"health": 120, "maxHealth": 120, "strength": 2, "radius": 1.0, "walkSpeed": 4.5,
                                               "runSpeed": 7, "showHPBar": False,
                                               "enemiesLists": [{
                                                   "enemiesPrefabs": ["Characters/ENEMY_BASE"],
                                                   "enemiesPrefabSelectionMode": "LOOP",
                                                   "dontSpawnIfEnemiesStillAliveQty": 1,
                                                   "timeBetweenSpawns": 4.0,
                                                   "exitCondition": "AFTER_SPAWN_COUNT",
                                                   "afterSpawnCount": 2}],
                                               "gameStatsID": "BOSS"}}]
        if child["name"] == "CharacterDrawer":
            drawer = child["components"][0]["fields"]
            for a in drawer["animations"]:
                a["clipName"] = a["clipName"].replace("tellumo_", "wembric_")
            drawer["animations"].append({"animation": "SUMMON", "clipName": "wembric_summon"})
            sprite = child["children"][0]["components"]
            sprite[0]["fields"]["collection"] = "wembric"
            sprite[0]["fields"]["spriteName"] = "wembric_idle_00"
            sprite[1]["fields"]["library"] = "wembric"
        if child["name"] == "CharacterStateMachine":
            sm = child["components"][0]["fields"]
            sm["statesOverrides"] = [
                {"stateToOverride": "IDLE", "overriderState": "IDLE_WEMBRIC"},
                {"stateToOverride": "HITTED", "overriderState": "HITTED_WEMBRIC"},
                {"stateToOverride": "STUNNED", "overriderState": "STUNNED_WEMBRIC"},
                {"stateToOverride": "SUMMON", "overriderState": "SUMMON_WEMBRIC"},
                {"stateToOverride": "DEAD", "overriderState": "DEAD_ENEMY"},
                {"stateToOverride": "WALK", "overriderState": "WALK_TELLUMO"}]
    return t


def wembric_art():
    with open(os.path.join(ROOT, "content/sprites/placeholders_characters.json")) as f:
        lists = json.load(f)
    tellumo = next(c for c in lists["collections"] if c["name"] == "tellumo")
    w = copy.deepcopy(tellumo)
    w["name"] = "wembric"
    w["color"] = "#3E9E5A"  # the home side's green
    for clip in w["clips"]:
        clip["name"] = clip["name"].replace("tellumo_", "wembric_")
    w["clips"].append({"name": "wembric_summon", "frames": 6, "fps": 10, "wrap": "Once"})
    w["clips"].append({"name": "run_football", "frames": 6, "fps": 15, "wrap": "Loop"})
    return {"collections": [w]}


def enemy(name, x, z, health, sleeping=False):
    o = {"name": name, "template": "Characters/ENEMY_BASE", "transform": {"position": [x, 0, z]},
         "overrides": [{"path": "CharacterStats", "component": "CharacterStats",
                        "fields": {"health": health, "maxHealth": health, "strength": 3}}]}
    if sleeping:
        o["overrides"].append({"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                               "fields": {"disableOnStart": True}})
    return o


def area(name, x0, x1, colour):
    return {"name": name, "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [x0, 0, -4], "bottomRightUp": [x1, 0, 4], "color": colour}}]}


def fight_objects(x0):
    """The fight's objects; the first phase's pitch spans x0-16..x0+16, the run goes on to the right."""
    run_end = x0 + RUN_LENGTH
    p1 = [enemy("P1_Enemy0", x0 + 5, -1.5, 30), enemy("P1_Enemy1", x0 + 9, 1.5, 30)]
    # The run's enemies stand still in the heroes' lanes until the run bowls them over.
    p2 = [enemy("P2_Enemy%d" % i, x0 + 30 + 14 * i, (-2.0, 2.0)[i % 2], 40, sleeping=True) for i in range(6)]
    p3 = [enemy("P3_Enemy%d" % i, run_end + 4 + 3 * i, (-1.5, 1.5)[i % 2], 30) for i in range(2)]
    # Something to eat on the pitch and where the run ends: the team hits hard.
    food = [{"template": "Items/Chicken", "name": "Chicken%d" % i, "transform": {"position": [x, 0, z]}}
            for i, (x, z) in enumerate([(x0 - 6, 2.5), (x0 + 12, -2.5), (x0 + 2, 3.0), (run_end - 8, 0.0),
                                        (run_end - 4, 2.5)])]
    objects = [
        area("AREA_FOOTBALL_PITCH", x0 - 16, x0 + 16, "#40C060"),
        area("AREA_FOOTBALL_RUN", x0 - 4, run_end, "#60E080"),
        {"name": "Wembric", "template": "Characters/ENEMY_WEMBRIC", "active": False,
         "transform": {"position": [x0 + 8, 0, 0]}},
        {"name": "Phase1Enemies", "children": p1},
        {"name": "Phase2Enemies", "children": p2},
        {"name": "Phase3Enemies", "active": False, "children": p3},
        {"name": "PitchFood", "children": food},
        {"name": "RunMarks", "children": [
            {"name": "QuabStart", "transform": {"position": [x0 - 2, 0, -2.0]}},
            {"name": "OrvanelStart", "transform": {"position": [x0 - 2, 0, 2.0]}},
            {"name": "CameraTarget", "transform": {"position": [x0 + 8, 0, 0]}}]},
        {"name": "CS_FOOTBALL_RUN", "components": [{"class": "Cutscene"}]},
        {"name": FIGHT, "components": [{"class": "BossFight_BOSS03_FOOTBALL", "fields": {
            "wembric": "/Wembric",
            "musicParamOnBegin": 1,
            "phase1CameraArea": "/AREA_FOOTBALL_PITCH",
            "phase2CameraArea": "/AREA_FOOTBALL_RUN",
            "phase2QuabStaringPoint": "/RunMarks/QuabStart",
            "phase2OrvanelStaringPoint": "/RunMarks/OrvanelStart",
            "phase2CameraTarget": "/RunMarks/CameraTarget",
            "phase1_Enemies": ["/Phase1Enemies/" + e["name"] for e in p1],
            "phase2_Enemies": ["/Phase2Enemies/" + e["name"] for e in p2],
            "phase3_Enemies": ["/Phase3Enemies/" + e["name"] for e in p3],
            "phase2_Enemies_Container": "/Phase2Enemies",
            "phase3_Enemies_Container": "/Phase3Enemies",
            "csPhase1ToPhase2": "/CS_FOOTBALL_RUN"}}]},
    ]
    return objects


def fight_logic(x0, checkpoint, success, retry_name):
    return [
        {"name": checkpoint, "transform": {"position": [x0 - 12, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_" + FIGHT, "isLevelCheckpoint": True}}]},
        {"name": "BF_" + FIGHT, "transform": {"position": [x0 - 6, 0, 0]},
         "components": [{"class": "LBossFight", "fields": {"bossFight": "/" + FIGHT, "GoOnSuccess": success,
                                                            "GoOnFailed": retry_name}}]},
    ]


def test_level():
    with open(os.path.join(ROOT, "tests/content/scenes/LVL_BOSSTEST.json")) as f:
        base = json.load(f)
    x0 = 0
    length = RUN_LENGTH + 60
    cx = x0 - 20 + length / 2
    # Pitch lines every ten units, so the run can be seen to move.
    lines = {"name": "PitchLines", "children": [
        {"name": "Line%d" % i, "transform": {"position": [x0 - 20 + 10 * i, 0.01, 0], "rotation": [90, 0, 0]},
         "components": [{"class": "MeshRenderer", "fields": {
             "mesh": {"quad": [0.3, 10]},
             "material": {"shader": "Sprite/Default", "values": {"_Color": [0.92, 0.95, 0.9, 1]}},
             "sortingLayerName": "Background", "sortingOrder": 1}}]} for i in range(int(length / 10) + 1)]}
    return boss_test_level(base, cx, length, [0.3, 0.58, 0.3, 1], x0 - 18, fight_objects(x0),
                           fight_logic(x0 + 4, "TR_FOOTBALL", "TR_END", "TR_FOOTBALL"), "TR_FOOTBALL", x0 - 16,
                           x0 + RUN_LENGTH + 10,
                           beside_floor=side_walls(cx, length, "StandsWallBack", "StandsWallFront") + [lines])


def write(path, data):
    with open(os.path.join(ROOT, path), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("content/resources/Characters/ENEMY_WEMBRIC.json", wembric_template())
    write("content/sprites/placeholders_football.json", wembric_art())
    write("tests/content/scenes/LVL_FOOTBALLTEST.json", test_level())
