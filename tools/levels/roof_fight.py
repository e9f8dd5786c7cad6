#!/usr/bin/env python3
"""The chimney-sweep fight on the bowling hall's roof: the sweep's template, the henchman who climbs up, the
helicopter's food and bombs, their placeholder art, and the fight's test level.

    python3 tools/levels/roof_fight.py

writes
  content/resources/Characters/ENEMY_CHIMNEYSWEEP.json  the sweep (his stats, attack sets, stick, states)
  content/resources/Characters/ENEMY_ROOF_HENCHMAN.json a thug who starts walking in from his spawn point
  content/resources/AI/EnemyBase/BOSS04_CHIMNEYSWEEP_RunAway.json
                                                        the sweep's chart for running into a chimney
  content/resources/HelicopterHotDog.json, HelicopterMayo.json, HelicopterMayoSplash.json
                                                        the helicopter's pooled drops
  content/resources/Items/ExplosiveHotDog.json          the bomb the heroes throw back
  content/resources/RadialExplosion.json                one burst of the crash
  content/sprites/placeholders_roof.json                the placeholder art list; draw it with
                                                        `placeholder_art sprites/placeholders_roof.json sprites`
                                                        from content/
  tests/content/scenes/LVL_ROOFTEST.json                the fight after a checkpoint, on the boss test level's frame

`fight_objects(x0)` gives the fight's own objects (chimneys, the sweep, the helicopter and its marks, the
smoke, the henchmen's points, the camera area, the cutscene and the fight object "BOSS04_CHIMNEYSWEEP") with
the roof's centre at x0, and `fight_logic(x0, checkpoint, success, retry)` the checkpoint trigger and the
boss-fight node, so that the bowling level can take the fight over whole. The roof needs floor and
navigation mesh under x in [x0 - 20, x0 + 20], depth -5..5. Run again after a change: every file is written
anew.
"""
import copy
import json
import os

from football_fight import write
from scene_parts import boss_test_level, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIGHT = "BOSS04_CHIMNEYSWEEP"
ROOF_HALF = 20  # the roof spans x0 - 20 .. x0 + 20
CHIMNEYS = [(-9, 4.2, True, 1), (0, 4.2, False, -1), (9, 4.2, True, -1)]  # x, z, backOrFront, side


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def anim(library):
    return {"class": "SpriteAnimator", "fields": {"library": library}}


def mark(name, pos, children=None):
    o = {"name": name, "transform": {"position": list(pos)}}
    if children:
        o["children"] = children
    return o


# ---- templates ----

def stick_attack(name, clip, damage, radius=1.6):
    return {"name": name, "components": [{"class": "CharacterAttack_STICK", "fields": {
        "group": "ATTACK0", "limb": "HAND_R", "animationClipName_attack": clip, "animationFPS": 12,
        "canConcatenate": False, "points": 1, "showParryFxOnAttacked": True,
        "targetAreas": [{"point": [1.4, 0, 0], "radius": radius, "damage": damage}], "stopOnHit": False}}]}


def sweep_template():
    t = copy.deepcopy(load("content/resources/Characters/ENEMY_BASE.json"))
    root = t["root"]
    root["name"] = "ENEMY_CHIMNEYSWEEP"
    root["components"][0]["fields"]["characterName"] = "Chimney sweep"
    for child in root["children"]:
        name = child["name"]
        if name == "CharacterStats":
            child["components"] = [{"class": "CharacterStats_CHIMNEYSWEEP", "fields": {
                "health": 120, "maxHealth": 120, "radius": 0.9, "walkSpeed": 5, "runSpeed": 8, "strength": 2,
                "showHPBar": False, "brokenStick": "BrokenStick", "gameStatsID": "BOSS"}}]
        elif name == "CharacterDrawer":
            drawer = child["components"][0]["fields"]
            drawer["animations"] = [{"animation": a, "clipName": c} for a, c in [
                ("IDLE", "idle"), ("WALK", "walk"), ("WALKBACK", "walk"), ("RUN", "run"), ("DEAD", "dead"),
                ("ATTACK0", "stick_attack"), ("HITTED", "hit"), ("GRAB", "idle")]]
            comps = child["children"][0]["components"]
            comps[0]["fields"]["collection"] = "chimneysweep"
            comps[0]["fields"]["spriteName"] = "idle_00"
            comps[1]["fields"]["library"] = "chimneysweep"
        elif name == "CharacterStateMachine":
            child["components"][0]["fields"]["statesOverrides"] = [
                {"stateToOverride": s, "overriderState": s + "_CHIMNEYSWEEP"}
                for s in ("IDLE", "HITTED", "STUNNED", "WALK")] + [
                {"stateToOverride": "ATTACK0", "overriderState": "ATTACK_CHIMNEYSWEEP"},
                {"stateToOverride": "DEAD", "overriderState": "DEAD_ENEMY"}]
        elif name == "CharacterAttackManager":
            a = "CharacterAttackManager/Attacks/"
            child["components"] = [
                {"class": "CharacterAttackManager", "fields": {"selectionMode": "CUSTOM_SELECTOR"}},
                {"class": "CharacterAttackSelector_CHIMNEYSWEEP", "fields": {
                    "preExtractionSet": {"attacks": [a + "StickDraw"]},
                    "extractedSet": {"attacks": [a + "Stick", a + "Stick360"]}}}]
            child["children"] = [{"name": "Attacks", "children": [
                stick_attack("StickDraw", "stick_draw", 2), stick_attack("Stick", "stick_attack", 2),
                stick_attack("Stick360", "stick_360", 3, 2.2)]}]
    root["children"].append({"name": "BrokenStick", "active": False, "transform": {"position": [0.6, 0.2, -0.1]},
                             "components": [sprite("roof_props", "BrokenStick", 3, "Sprite/Default")]})
    return t


def henchman_template():
    t = copy.deepcopy(load("content/resources/Characters/ENEMY_BASE.json"))
    root = t["root"]
    root["name"] = "ENEMY_ROOF_HENCHMAN"
    for child in root["children"]:
        if child["name"] == "CharacterStateMachine":
            child["components"][0]["fields"]["entryState"] = "CharacterState_SPAWN"
        if child["name"] == "CharacterStats":
            child["components"][0]["fields"].update({"health": 30, "maxHealth": 30, "strength": 2})
    return t


def run_away_chart():
    """The sweep's chart for running into a chimney: one node that asks the fight's script every frame."""
    node = "EnemyBase/BOSS04_CHIMNEYSWEEP_RunAway:run"
    return {"startingNode": {"next": node},
            "nodeTemplates": [{"ID": node, "baseType": "YESNO", "typeName": "SCRIPT_DELEGATE_AI"}],
            "nodesTemplatesExecAlways": []}


def falling(name, cls, collection, art, extra=None):
    # Lighter than the class's defaults: on this roof the food comes down on heroes busy with henchmen.
    fields = {"shadowRenderer": {"path": "Shadow", "component": "ToolkitSprite"}, "hitRadius": 1.6, "damage": 3}
    fields.update(extra or {})
    return {"root": {"name": name, "active": False, "components": [{"class": cls, "fields": fields}], "children": [
        {"name": "Sprite", "components": [sprite(collection, art, 5, "Sprite/Default")]},
        {"name": "Shadow", "components": [sprite(collection, "Shadow", 0, "Sprite/Default")]}]}}


def splash_template():
    return {"root": {"name": "HelicopterMayoSplash", "active": False, "components": [
        {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.4, "center": [0, 0.5, 0]}},
        {"class": "BOSS04_CHIMNEYSWEEP_MayoSplash", "fields": {"damage": 10, "duration": 2.5}}],
        "children": [{"name": "Sprite", "transform": {"rotation": [90, 0, 0]},
                      "components": [sprite("roof_props", "MayoSplash", 1, "Sprite/Default")]}]}}


def explosive_hot_dog():
    return {"root": {"name": "ExplosiveHotDog", "components": [
        {"class": "RigidBody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False, "constraints": 112}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.2, "center": [0, 0.5, 0]}},
        {"class": "BoxCollider", "fields": {"size": [0.8, 0.4, 0.8], "center": [0, 0.2, 0]}},
        {"class": "ExplosiveHotDog", "fields": {
            "collider_DEFAULT": {"path": ".", "component": "SphereCollider"},
            "collider_DROPPING": {"path": ".", "component": "BoxCollider"},
            "type": "SMALL_BOX", "throwable": True, "canBeKicked": False,
            "explosionOnFloor": "ExplosionFloor", "explosionOnAir": "ExplosionAir"}}],
        "children": [
            {"name": "Drawer", "components": [{"class": "ItemDrawer_DEFAULT"}], "children": [
                {"name": "Sprite", "components": [sprite("roof_props", "ExplosiveHotDog", 0, "Zot/PickableItem_LIT")]}]},
            {"name": "ExplosionFloor", "active": False, "template": "RadialExplosion"},
            {"name": "ExplosionAir", "active": False, "template": "RadialExplosion"}]}}


def radial_explosion():
    return {"root": {"name": "RadialExplosion", "transform": {"scale": [2, 2, 2]}, "components": [
        {"class": "ExplosionFX", "fields": {"animName": "Explosion1", "animator": "."}},
        {"class": "ToolkitSprite", "fields": {"collection": "fx", "spriteName": "Explosion1_00", "sortingOrder": 20}},
        {"class": "SpriteAnimator", "fields": {"library": "fx"}}]}}


def art():
    chars = load("content/sprites/placeholders_characters.json")
    base = next(c for c in chars["collections"] if c["name"] == "enemy_base")
    sweep = {"name": "chimneysweep", "frameSize": base["frameSize"], "pivot": base["pivot"], "color": "#2F2F38",
             "tag": "Sweep", "shape": "character",
             "anchors": copy.deepcopy(base.get("anchors", [])) + [
                 {"library": "Stick", "point": [176, 120], "angle": -90, "behind": False, "type": "POINT"}],
             "clips": [
                 {"name": "idle", "frames": 4, "fps": 8, "wrap": "Loop"},
                 {"name": "idle_fight", "frames": 4, "fps": 10, "wrap": "Loop"},
                 {"name": "walk", "frames": 8, "fps": 12, "wrap": "Loop"},
                 {"name": "run", "frames": 6, "fps": 15, "wrap": "Loop"},
                 {"name": "hit", "frames": 3, "fps": 12, "wrap": "Once"},
                 {"name": "dead", "frames": 4, "fps": 10, "wrap": "Once"},
                 {"name": "_cs_NS_idleStunned", "frames": 4, "fps": 6, "wrap": "Loop"}] + [
                 {"name": n, "frames": 8, "fps": 12, "wrap": "Once",
                  "events": [{"frame": 2, "text": "BEGIN"}, {"frame": 6, "text": "END"}]}
                 for n in ("stick_draw", "stick_attack", "stick_360")]}
    # The sweep as drawn in a chimney and in the helicopter: the throws let go on their third frame.
    rider = {"name": "chimneysweep_rider", "frameSize": [256, 256], "pivot": [128, 200], "color": "#3A3A46",
             "tag": "Sweep", "shape": "character", "anchors": copy.deepcopy(base.get("anchors", [])),
             "clips": [{"name": n, "frames": 4, "fps": 10, "wrap": w} for n, w in [
                 ("emersion", "Once"), ("immersion", "Once"), ("jumpIn", "Once"),
                 ("ns_idle", "Loop"), ("ns_idle_down", "Loop"), ("ns_turn_intro", "Once"), ("ns_turn_outro", "Once"),
                 ("ns_fall_intro", "Once"), ("ns_fall_outro", "Once"), ("ns_standUp", "Once"),
                 ("ns_idle_aching", "Loop")]] + [
                 {"name": "stickChimney_B", "frames": 6, "fps": 15, "wrap": "Once"},
                 {"name": "stickChimney_F", "frames": 6, "fps": 15, "wrap": "Once"},
                 {"name": "jumpOut", "frames": 6, "fps": 10, "wrap": "Once",
                  "events": [{"frame": 1, "text": "PT0"}, {"frame": 3, "text": "PT1"}]},
                 {"name": "ns_throwH", "frames": 5, "fps": 10, "wrap": "Once", "events": [{"frame": 2, "text": "THROW"}]},
                 {"name": "ns_throwV", "frames": 5, "fps": 10, "wrap": "Once", "events": [{"frame": 2, "text": "THROW"}]}]}
    heli = {"name": "helicopter", "frameSize": [160, 96], "pivot": [80, 60], "color": "#B03A2E", "shape": "box",
            "labels": True, "clips": [{"name": n, "frames": f, "fps": 12, "wrap": w} for n, f, w in [
                ("helicopter_fly", 4, "Loop"), ("helicopter_turn_intro", 3, "Once"),
                ("helicopter_turn_outro", 3, "Once")]]}
    props = {"name": "roof_props", "frameSize": [64, 96], "pivot": [32, 92], "color": "#8A4B2B", "shape": "box",
             "labels": True, "sprites": ["Chimney", "ChimneyFront", "HotDog", "Mayo", "MayoSplash", "ExplosiveHotDog",
                                         "Shadow", "BrokenStick", "Smoke", "Roof"]}
    return {"collections": [sweep, rider, heli, props]}


# ---- the fight's objects ----

def chimney(i, x0, x, z, back, side):
    name = "Chimney%d" % i
    me = "/Chimneys/" + name
    # The stick sweeps four points in front of the chimney, from its left to its right.
    hits = [mark("Hit%d" % k, p) for k, p in enumerate([(-4, 0, -1.5), (-1.5, 0, -4), (1.5, 0, -4), (4, 0, -1.5)])]
    return {"name": name, "transform": {"position": [x0 + x, 0, z]}, "components": [
        {"class": "BoxCollider", "fields": {"size": [1.6, 3, 1.2], "center": [0, 1.5, 0]}},
        {"class": "NavObstacle", "fields": {"size": [1.6, 3, 1.2], "center": [0, 1.5, 0], "carve": True}},
        {"class": "BOSS04_CHIMNEYSWEEP_Chimney", "fields": {
            "preSpawnTime": 2, "chimneysweepAnimator": {"path": me + "/Sweep", "component": "SpriteAnimator"},
            "backOrFront": back, "side": side, "fg": me + "/Front", "spawnPoint": me + "/SpawnPoint",
            "hitAreas": [me + "/HitAreas/" + h["name"] for h in hits], "hitRadius": 4.5}}],
        "children": [
            {"name": "Body", "transform": {"position": [0, 0, 0.1]}, "components": [sprite("roof_props", "Chimney", 2, "Sprite/Default")]},
            {"name": "Front", "transform": {"position": [0, 0, -0.3]}, "components": [sprite("roof_props", "ChimneyFront", 4, "Sprite/Default")]},
            {"name": "Sweep", "active": False, "transform": {"position": [0, 2.6, 0]},
             "components": [sprite("chimneysweep_rider", "emersion_00", 3, "Zot/CharacterBase_LIT"), anim("chimneysweep_rider")]},
            mark("SpawnPoint", (0, 0, -2.2)),
            {"name": "HitAreas", "children": hits}]}


def helicopter(x0):
    h = "/Helicopter"
    body = {"name": "Helicopter", "active": False, "transform": {"position": [x0 - 26, 9, 1]}, "components": [
        {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [4, 2, 2], "center": [0, 0, 0]}},
        {"class": "BOSS04_CHIMNEYSWEEP_Helicopter", "fields": {
            "helicopterGO": h, "helicopterAnimator": {"path": h + "/Body", "component": "SpriteAnimator"},
            "damagerCollider": {"path": h, "component": "BoxCollider"},
            "hotDogSpawnPosition": h + "/HotDogSpawn", "hotDogSpawnFromSidePosition": h + "/SideSpawn",
            "ground": "/HelicopterMarks/Ground", "shadow": {"path": "/HelicopterMarks/Shadow", "component": "ToolkitSprite"},
            "charHotDogAnimator": {"path": h + "/Thrower", "component": "SpriteAnimator"},
            "charChimneySweepAnimator": {"path": h + "/RiderSide/Rider", "component": "SpriteAnimator"},
            "flyMainTarget": "/HelicopterMarks/FlyMain",
            "sideTargets": ["/HelicopterMarks/SideLeft", "/HelicopterMarks/SideRight"],
            "center": h + "/Center", "explosiveHotDogTemplate": "Items/ExplosiveHotDog",
            "dropFromSideCooldownTime": 3, "dropFromTopModeChangeCount": 2}}],
        "children": [
            {"name": "Body", "components": [sprite("helicopter", "helicopter_fly_00", 10, "Zot/CharacterBase_LIT"),
                                            anim("helicopter")]},
            {"name": "Thrower", "transform": {"position": [0.8, 0.2, -0.1]},
             "components": [sprite("enemy_base", "enemy_idle_00", 11, "Zot/CharacterBase_LIT"), anim("helicopter")]},
            {"name": "RiderSide", "transform": {"position": [-0.6, 0.3, -0.1]}, "children": [
                {"name": "Rider", "components": [sprite("chimneysweep_rider", "ns_idle_00", 11, "Zot/CharacterBase_LIT"), anim("chimneysweep_rider")]}]},
            mark("HotDogSpawn", (0, -1, 0)), mark("SideSpawn", (-1, 0, 0)), mark("Center", (0, 0, 0))]}
    marks = {"name": "HelicopterMarks", "children": [
        mark("Ground", (x0, 0, 0)), mark("FlyMain", (x0, 7, 0)),
        mark("SideLeft", (x0 - 11, 2.5, 1)), mark("SideRight", (x0 + 11, 2.5, 1)),
        {"name": "Shadow", "transform": {"position": [x0, 0.02, 0], "rotation": [90, 0, 0]},
         "components": [dict(sprite("roof_props", "Shadow", 1, "Sprite/Default"),
                             fields=dict(sprite("roof_props", "Shadow", 1, "Sprite/Default")["fields"],
                                         color=[0, 0, 0, 0]))]}]}
    return [body, marks]


def fight_objects(x0):
    """The fight's objects; the roof's centre is at x0."""
    chimneys = [chimney(i, x0, x, z, b, s) for i, (x, z, b, s) in enumerate(CHIMNEYS)]
    # The henchmen climb up at the front corners of the roof, clear of the chimneys' sweeps, and walk in to
    # their waypoint (local to the point).
    spawns = [mark("Spawn%d" % i, (x0 + sx, 0, -3.5), children=[mark("WP0", (-sx * 0.2, 0, 2))])
              for i, sx in enumerate((-17, 17))]
    return [
        {"name": "AREA_ROOF", "components": [{"class": "CameraArea", "fields": {
            "topLeftDown": [x0 - ROOF_HALF, 0, -4], "bottomRightUp": [x0 + ROOF_HALF, 0, 4], "color": "#C08040"}}]},
        mark("RoofCenter", (x0, 0, 0)),
        {"name": "Chimneys", "children": chimneys},
        {"name": "HenchmenSpawns", "children": spawns},
        {"name": "ChimneySweep", "template": "Characters/ENEMY_CHIMNEYSWEEP", "active": False,
         "transform": {"position": [x0, 0, 0]}},
        {"name": "Smoke", "active": False, "transform": {"position": [x0, 6, -2]}, "components": [
            {"class": "MeshRenderer", "fields": {"mesh": {"quad": [80, 40]}, "sortingOrder": 50,
                                                 "material": {"shader": "Sprite/Default", "values": {"_Color": [0, 0, 0, 0]}}}}]},
        *helicopter(x0),
        {"name": "cs07_startChimneySweep", "transform": {"position": [x0 + 3, 0, -1]}},
        {"name": "CS_ROOF_HELICOPTER", "components": [{"class": "Cutscene"}]},
        {"name": FIGHT, "transform": {"position": [x0, 0, 0]}, "components": [{"class": "BossFight_BOSS04_CHIMNEYSWEEP", "fields": {
            "musicParamOnBegin": 1,
            "smokeRendererContainer": "/Smoke", "smokeQuad": {"path": "/Smoke", "component": "MeshRenderer"},
            "center": "/RoofCenter", "cameraAreaZoomOut": "/AREA_ROOF",
            "henchmenSpawnPoints": ["/HenchmenSpawns/" + s["name"] for s in spawns],
            "henchmanTemplate": "Characters/ENEMY_ROOF_HENCHMAN", "maxHenchemenQty": 2, "inChimneyTimes": 2,
            "chimneyList": [{"path": "/Chimneys/" + c["name"], "component": "BOSS04_CHIMNEYSWEEP_Chimney"} for c in chimneys],
            "chimneysweep": "/ChimneySweep",
            "helicopter": {"path": "/Helicopter", "component": "BOSS04_CHIMNEYSWEEP_Helicopter"},
            "csPhase1ToPhase2": "/CS_ROOF_HELICOPTER"}}]},
    ]


def fight_logic(x0, checkpoint, success, retry_name):
    return [
        {"name": checkpoint, "transform": {"position": [x0 - 14, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_" + FIGHT, "isLevelCheckpoint": True}}]},
        {"name": "BF_" + FIGHT, "transform": {"position": [x0 - 12, 0, 0]},
         "components": [{"class": "LBossFight", "fields": {"bossFight": "/" + FIGHT, "GoOnSuccess": success,
                                                            "GoOnFailed": retry_name}}]},
    ]


def test_level():
    x0 = 0
    # Something to eat on the roof: the chimneys and the helicopter hit hard.
    food = {"name": "RoofFood", "children": [
        {"template": "Items/Chicken", "name": "Chicken%d" % i, "transform": {"position": [x0 + x, 0, z]}}
        for i, (x, z) in enumerate([(-16, -2.5), (-4, -3.5), (5, -3.5), (15, -2.5)])]}
    return boss_test_level(load("tests/content/scenes/LVL_BOSSTEST.json"), x0 - 5, 2 * ROOF_HALF + 10,
                           [0.45, 0.3, 0.26, 1], x0 - 26, [food] + fight_objects(x0),
                           fight_logic(x0, "TR_ROOF", "TR_END", "TR_ROOF"), "TR_ROOF", x0 - 24, x0 + 10)


if __name__ == "__main__":
    write("content/resources/Characters/ENEMY_CHIMNEYSWEEP.json", sweep_template())
    write("content/resources/Characters/ENEMY_ROOF_HENCHMAN.json", henchman_template())
    write("content/resources/AI/EnemyBase/BOSS04_CHIMNEYSWEEP_RunAway.json", run_away_chart())
    write("content/resources/HelicopterHotDog.json",
          falling("HelicopterHotDog", "BOSS04_CHIMNEYSWEEP_HotDog", "roof_props", "HotDog",
                  {"destroyTemplate": "RadialExplosion"}))
    write("content/resources/HelicopterMayo.json",
          falling("HelicopterMayo", "BOSS04_CHIMNEYSWEEP_Mayo", "roof_props", "Mayo",
                  {"mainRenderer": {"path": "Sprite", "component": "ToolkitSprite"}}))
    write("content/resources/HelicopterMayoSplash.json", splash_template())
    write("content/resources/Items/ExplosiveHotDog.json", explosive_hot_dog())
    write("content/resources/RadialExplosion.json", radial_explosion())
    write("content/sprites/placeholders_roof.json", art())
    write("tests/content/scenes/LVL_ROOFTEST.json", test_level())
