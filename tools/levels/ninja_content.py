#!/usr/bin/env python3
"""Writes the ninja family's content: the four ninja templates, their attacks, the chart they share, the
nunchaku item, the list their placeholder art is drawn from, and the ninja test level (scene and wave
file) built on the arena test level's frame (game, players, cameras, HUD, logic root).

    tools/levels/ninja_content.py            # from the repository root
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_ninja.json content/sprites

Run it again after a change here; the files it writes are not edited by hand.
"""

import copy
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "content", "resources")
TEST = os.path.join(ROOT, "tests", "content")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# ---- placeholder art ----

ANCHORS = [
    {"library": "Hand0", "point": [160, 120], "angle": 0, "behind": False, "type": "POINT"},
    {"library": "Hand1", "point": [100, 124], "angle": 0, "behind": True, "type": "POINT"},
    {"library": "Foot1", "point": [156, 184], "angle": 0, "behind": False, "type": "POINT"},
    {"library": "midPoint", "point": [128, 130], "angle": 0, "behind": False, "type": "POINT"},
    {"library": "PickPoint", "point": [128, 70], "angle": 0, "behind": False, "type": "POINT"},
]
LYING = ANCHORS[:4] + [{"library": "PickPoint", "point": [120, 192], "angle": 0, "behind": False, "type": "POINT"}]

# Clips every enemy needs for the shared states (stun, knock-downs, being carried and thrown, death).
GENERIC_CLIPS = [
    ("stunned_intro", 4, 10, "Once", []), ("stunned_loop", 4, 8, "Loop", []), ("stunned_outro", 4, 10, "Once", []),
    ("dead", 5, 10, "Once", []), ("grab", 5, 12, "Once", []), ("hit", 5, 8, "Once", []),
    ("hitParry", 3, 8, "Once", []), ("fallAndStandUp", 6, 8, "Once", []), ("hit_push", 5, 10, "Once", [(3, "STOP")]),
    ("hit90_intro", 2, 10, "Once", []), ("hit90_loop", 2, 6, "Loop", []), ("hit90_outro", 2, 10, "Once", []),
    ("hitDouble_intro", 2, 10, "Once", []), ("hitDouble_loop", 2, 6, "Loop", []),
    ("hitDouble_outro", 2, 10, "Once", []), ("hit_blocked_fist", 3, 8, "Once", []), ("pigeonFall", 6, 12, "Once", []),
    ("angelFall", 6, 12, "Once", []), ("backFlip", 6, 12, "Once", []), ("flipFall", 6, 12, "Once", []),
    ("doubleFlipFall", 8, 12, "Once", []), ("standUp", 4, 8, "Once", []), ("standUp_turn", 3, 8, "Once", []),
    ("grab_orvanel", 4, 8, "Once", []), ("idle_fight", 4, 8, "Loop", []), ("idle_fight2", 4, 8, "Loop", []),
    ("idle_fight3", 4, 8, "Loop", []), ("idle_stunned", 4, 6, "Loop", []), ("lookUp", 4, 8, "Loop", []),
    ("stunnedRes", 4, 12, "Once", []), ("picked_turn", 2, 12, "Once", []), ("picked_up", 3, 12, "Once", []),
    ("picked_loop", 2, 8, "Loop", []), ("picked_flying", 2, 8, "Loop", []), ("picked_falling", 3, 12, "Once", []),
    ("block_F_hit", 4, 12, "Once", []), ("block_B_hit", 4, 12, "Once", []),
    ("grab_orvanel_turnUp", 6, 12, "Once", []), ("walk_aching", 60, 30, "Loop", []),
]
STEP = [(2, "STEP0"), (6, "STEP1")]
NINJA_CLIPS = [
    ("idle", 4, 8, "Loop", []), ("idleFight1", 4, 8, "Loop", []), ("idleFight2", 4, 8, "Loop", []),
    ("idleFight1_back", 4, 8, "Loop", []), ("walk", 8, 12, "Loop", STEP), ("walkback", 8, 10, "Loop", STEP),
    ("run", 6, 14, "Loop", []), ("backJump", 5, 12, "Once", []), ("scream", 6, 8, "Loop", []),
    ("flyingKick_intro", 3, 12, "Once", []), ("flyingKick_loop", 2, 10, "Loop", []),
    ("flyingKick_outro", 4, 12, "Once", []), ("attack_kickL", 6, 12, "Once", [(3, "HIT")]),
    ("attack_kickR", 6, 12, "Once", [(3, "HIT")]), ("kickL_blocked", 2, 8, "Once", []),
    ("attack_kickL_counter", 6, 12, "Once", [(3, "HIT")]), ("attack_steps1", 8, 12, "Once", [(3, "HIT"), (6, "HIT")]),
    ("attack_steps2", 8, 12, "Once", [(4, "HIT")]), ("attack_voidKickL", 5, 12, "Once", [(2, "HIT")]),
    ("attack_voidKickR", 5, 12, "Once", [(2, "HIT")]), ("attack_stickL", 6, 12, "Once", [(3, "HIT")]),
    ("attack_stickR", 6, 12, "Once", [(3, "HIT")]), ("attack_poleKick", 10, 12, "Once", [(3, "HIT"), (6, "HIT")]),
    ("hittedFlip", 6, 16, "Once", []), ("throw", 5, 12, "Once", [(2, "HIT")]), ("catch", 4, 10, "Once", []),
]


def clip(name, frames, fps, wrap, events):
    c = {"name": name, "frames": frames, "fps": fps, "wrap": wrap}
    if events:
        c["events"] = [{"frame": f, "text": t} for f, t in events]
    if name in ("picked_turn", "picked_up", "picked_loop"):
        c["anchors"] = LYING
    if name == "attack_poleKick":
        # The pole kick keeps the body where the picture's mid point is: here, on the ground at the pole.
        c["anchors"] = ANCHORS[:3] + [{"library": "midPoint", "point": [128, 200], "angle": 0, "behind": False,
                                       "type": "POINT"}] + ANCHORS[4:]
    return c


def placeholders():
    ninja = {"name": "enemy_ninja", "frameSize": [256, 256], "pivot": [128, 200], "color": "#2C2C54",
             "tag": "Ninja", "shape": "character", "anchors": ANCHORS,
             "clips": [clip(*c) for c in NINJA_CLIPS + GENERIC_CLIPS]}
    nunchaku = {"name": "ninja_nunchaku", "frameSize": [64, 64], "pivot": [32, 32], "color": "#B5651D",
                "shape": "round", "labels": False,
                "clips": [clip("static", 1, 1, "Loop", []), clip("rotate", 4, 16, "Loop", [])]}
    # Poles and pipe sections: narrow and tall, about a unit wide and six high.
    props = {"name": "chinatown_props", "frameSize": [40, 256], "pivot": [20, 250], "color": "#B03A2E",
             "shape": "box", "pixelsPerUnit": 40, "labels": True, "sprites": ["pole"]}
    pipe = {"name": "chinatown_pipe", "frameSize": [64, 96], "pivot": [32, 90], "color": "#E8C020",
            "shape": "box", "pixelsPerUnit": 40, "labels": True, "sprites": ["pipe_section", "pipe_mouth"]}
    gardener = {"name": "chinatown_gardener", "frameSize": [256, 256], "pivot": [128, 200], "color": "#6B8E23",
                "tag": "Gardener", "shape": "character", "anchors": ANCHORS,
                "clips": [clip("idle", 4, 6, "Loop", []), clip("talk", 4, 8, "Loop", [])]}
    return {"collections": [ninja, nunchaku, props, pipe, gardener]}


# ---- templates ----

def attack(name, cls, clip_name, fields=None, areas=None):
    f = {"group": "ATTACK0", "limb": "FOOT_L", "animationClipName_attack": clip_name, "animationFPS": 12,
         "canConcatenate": False, "points": 1,
         "targetAreas": areas or [{"point": [1.3, 0, 0], "radius": 1.0, "damage": 0.8}]}
    f.update(fields or {})
    return {"name": name, "components": [{"class": cls, "fields": f}]}


def attacks_template():
    kick_area = [{"point": [1.4, 0, 0], "radius": 1.1, "damage": 0.9, "pushRange": [2, 3]}]
    return {"root": {"name": "Attacks", "children": [
        attack("KickL", "CharacterAttack_NINJA_KICK", "attack_kickL", {"stopOnHit": True}, kick_area),
        attack("KickR", "CharacterAttack_NINJA_KICK", "attack_kickR", {"stopOnHit": True}, kick_area),
        # The kick a ninja answers a blocked fist with: not itself blockable.
        attack("KickL_blocked", "CharacterAttack", "attack_kickL_counter", {"isBlockable": False}, kick_area),
        attack("Steps1", "CharacterAttack_NINJA_STEPS", "attack_steps1", {"moveSpeed": 3, "endAnimationOffset": [2, 0, 0]}),
        attack("Steps2", "CharacterAttack_NINJA_STEPS", "attack_steps2", {"moveSpeed": 3, "endAnimationOffset": [2, 0, 0]}),
        attack("FlyingKick", "CharacterAttack_NINJA_FLYINGKICK", "", {
            "fwdMove": {"keys": [[0, 0], [0.9, 7.0], [1.2, 7.6]]},
            "upMove": {"keys": [[0, 0], [0.35, 2.2], [0.85, 1.0], [1.15, 0]]},
            "sfxHit": "event:/Characters/Quab/Actions/Punch"},
            [{"point": [1.2, 0, 0], "radius": 1.3, "damage": 1.0, "pushRange": [2, 3]}]),
        attack("VoidKickL", "CharacterAttack", "attack_voidKickL", {"stopOnHit": True}),
        attack("VoidKickR", "CharacterAttack", "attack_voidKickR", {"stopOnHit": True}),
        attack("StickAttack_L", "CharacterAttack", "attack_stickL", {"limb": "HAND_R"},
               [{"point": [1.6, 0, 0], "radius": 1.1, "damage": 1.1}]),
        attack("StickAttack_R", "CharacterAttack", "attack_stickR", {"limb": "HAND_R"},
               [{"point": [1.6, 0, 0], "radius": 1.1, "damage": 1.1}]),
        # Never drawn by an attack button (neither button's group): a pole makes it the current attack by name.
        attack("PoleKick", "CharacterAttack_POLEKICK", "attack_poleKick", {"group": "COMBO0", "animOffsetX": 2.5},
               [{"point": [0, 0, 0], "radius": 2.2, "damage": 0.6, "pushRange": [3, 4]}]),
    ]}}


def sets(names):
    # Every set carries the pole kick: attacks are found by name in the current set only.
    return {"attacks": ["CharacterAttackManager/Attacks/" + n for n in list(names) + ["PoleKick"]]}


CLIP_SLOTS = [("IDLE", "idle"), ("WALK", "walk"), ("WALKBACK", "walkback"), ("RUN", "run"), ("DEAD", "dead"),
              ("ATTACK0", "attack_kickL"), ("HITTED", "hittedFlip"), ("GRAB", "grab"), ("STUNNED", "stunned_loop"),
              ("THROW", "throw")]
OVERRIDES = [("IDLE", "IDLE_NINJA"), ("WALK", "WALK_NINJA"), ("SPAWN", "SPAWN_NINJA"), ("THROW", "THROW_NINJA"),
             ("HITTED", "HITTED_NINJA"), ("STUNNED", "STUNNED_ENEMY"), ("DEAD", "DEAD_ENEMY")]
# CAN_POLEKICK: ninjas kick around the poles of the streets they fight in.
CAN_POLEKICK = 512


def ninja_template(path_name, name, health, strength, stats_class="CharacterStats", start_item=None, near=("KickL", "KickR")):
    children = [
        {"name": "CharacterCommander", "components": [
            {"class": "CharacterCommander_CPU", "fields": {"AI_FC_TemplateName": "EnemyNinja/Main"}}]},
        {"name": "CharacterStats", "components": [{"class": stats_class, "fields": {
            "health": health, "maxHealth": health, "radius": 0.8, "walkSpeed": 6, "runSpeed": 10,
            "strength": strength, "tags": 1 | CAN_POLEKICK, "gameStatsID": "ENEMY_NINJA"}}]},
        {"name": "CharacterDrawer", "components": [{"class": "CharacterDrawer_ENEMYBASE", "fields": {
            "animations": [{"animation": a, "clipName": c} for a, c in CLIP_SLOTS]}}],
         "children": [
             {"name": "Sprite", "components": [
                 {"class": "ToolkitSprite", "fields": {"collection": "enemy_ninja", "spriteName": "idle_00",
                                                       "material": {"shader": "Zot/CharacterBase_LIT"}}},
                 {"class": "SpriteAnimator", "fields": {"library": "enemy_ninja"}}]},
             # Shown in the ninja's hands while it throws or catches its nunchaku.
             {"name": "NUNCHAKU", "active": False, "transform": {"position": [0.6, 1.6, -0.01]}, "components": [
                 {"class": "ToolkitSprite", "fields": {"collection": "ninja_nunchaku", "spriteName": "rotate_00",
                                                       "material": {"shader": "Zot/CharacterBase_LIT"}}},
                 {"class": "SpriteAnimator", "fields": {"library": "ninja_nunchaku"}}]},
         ]},
        {"name": "CharacterStateMachine", "components": [{"class": "CharacterStateMachine", "fields": {
            "entryState": "CharacterState_IDLE", "entryDirection": [-1, 0, 0],
            "statesOverrides": [{"stateToOverride": s, "overriderState": o} for s, o in OVERRIDES]}}]},
        {"name": "CharacterSlotsManager", "components": [{"class": "CharacterSlotsManager"}], "children": [
            {"name": "SlotFront", "transform": {"position": [1.5, 0, 0]},
             "components": [{"class": "CharacterSlot", "fields": {"type": "MELEE", "isFrontForDirection": 1}}]},
            {"name": "SlotRear", "transform": {"position": [-1.5, 0, 0]},
             "components": [{"class": "CharacterSlot", "fields": {"type": "MELEE", "isFrontForDirection": -1}}]}]},
        {"name": "CharacterAttackManager", "components": [
            {"class": "CharacterAttackManager", "fields": {"selectionMode": "CUSTOM_SELECTOR"}},
            {"class": "CharacterAttackSelector_NINJA", "fields": {
                "nearMelee": sets(near), "midMelee": sets(["Steps1", "Steps2"]), "farMelee": sets(["FlyingKick"]),
                "voidAttacks": sets(["VoidKickL", "VoidKickR"]), "blockedAttacks": sets(["KickL_blocked"]),
                "stickInHandSet": sets(["StickAttack_L", "StickAttack_R"])}}],
         "children": [{"template": "Characters/Attacks/ATTACKS_NINJA", "name": "Attacks"}]},
        {"name": "CharacterInteractions", "components": [{"class": "CharacterInteractions"}]},
        {"name": "MidPoint", "transform": {"position": [0, 1.5, 0]}},
    ]
    if start_item:
        children.append({"name": "StartItem", "components": [
            {"class": "AddPickableItemOnStart", "fields": {"pickableItemTemplates": [start_item]}}]})
    # The object's name says "Ninja": the kick pole tells a ninja from other enemies by it.
    return path_name, {"root": {"name": name, "components": [{"class": "Character", "fields": {
        "faction": "EVIL", "ignoreNavmesh": True, "characterName": "%ENEMY_NINJA%"}}], "children": children}}


def nunchaku_template():
    return {"root": {"name": "NinjaNunchako", "components": [
        {"class": "RigidBody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False, "constraints": 112}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.2, "center": [0, 0.5, 0]}},
        {"class": "BoxCollider", "fields": {"size": [0.6, 0.6, 0.6], "center": [0, 0.3, 0]}},
        {"class": "EnemyNinjaNunchako", "fields": {
            "collider_DEFAULT": {"path": ".", "component": "SphereCollider"},
            "collider_DROPPING": {"path": ".", "component": "BoxCollider"},
            "pickableBy": "EVIL", "canBeKicked": False,
            "spriteAnimator": {"path": "Drawer/Sprite", "component": "SpriteAnimator"},
            "sfxGroundHit": "event:/Items/Hits/Generic/Mid"}}],
        "children": [{"name": "Drawer", "components": [{"class": "ItemDrawer_DEFAULT"}], "children": [
            {"name": "Sprite", "components": [
                {"class": "ToolkitSprite", "fields": {"collection": "ninja_nunchaku", "spriteName": "static_00",
                                                      "material": {"shader": "Zot/PickableItem_LIT"}}},
                {"class": "SpriteAnimator", "fields": {"library": "ninja_nunchaku", "playAutomatically": True}}]}]}]}}


# ---- the chart ----

def node(id_, type_, **links):
    n = {"ID": "EnemyNinja/" + id_, "typeName": type_}
    for k, v in links.items():
        if k in ("floats", "bools"):
            n.setdefault("data", {})[k] = v
        elif k == "restartFrom":
            n["baseType"] = "RESTART"
            n[k] = v and "EnemyNinja/" + v
        elif k == "labelName":
            n["baseType"] = "CHANGECHART"
            n[k] = v
        else:
            n[k] = "EnemyNinja/" + v
    return n


def main_chart():
    # Every frame starts at the draw until a branch moves the start: the draw picks the kind of the next
    # move (and answers no while a move plays); the flying kick has its own approach; the close, step and
    # air kicks share the slot approach; an approach that gets nowhere draws again after a while.
    return {"startingNode": {"next": "EnemyNinja/Main:draw"}, "nodeTemplates": [
        node("Main:draw", "EnemyNinja_FSM", yes="Main:far"),
        node("Main:far", "EnemyNinja_IS_SELECTED_ATTACK_FAR", yes="Main:toFly", no="Main:toMelee"),
        node("Main:toFly", "RESTART", restartFrom="Main:fly"),
        node("Main:fly", "EnemyNinja_RUN_TO_FLYINGKICK_SLOT", yes="Main:again", no="Main:flyGiveUp"),
        node("Main:flyGiveUp", "TIMER", yes="Main:again", floats=[4]),
        node("Main:toMelee", "RESTART", restartFrom="Main:search"),
        node("Main:search", "SEARCH_SLOT_MELEE", next="Main:booked"),
        node("Main:booked", "_HAVE_I_BOOKED_A_MELEE_SLOT", yes="Main:stick", no="Main:toIdle"),
        node("Main:stick", "_HAVE_I_ITEM_STICK_IN_HAND", yes="Main:reached", no="Main:canThrow"),
        node("Main:canThrow", "_CAN_I_THROW", yes="Main:throwNow", no="Main:reached"),
        node("Main:throwNow", "RANDOM", yes="Main:throw", no="Main:reached", floats=[0, 100, 1.5]),
        node("Main:throw", "THROW_ITEM_IN_HAND", next="Main:again"),
        node("Main:reached", "_HAVE_I_REACHED_BOOKED_SLOT", yes="Main:attack", no="Main:move"),
        node("Main:move", "MOVETO_BOOKED_SLOT", next="Main:meleeGiveUp", floats=[6], bools=[False, True, False]),
        node("Main:meleeGiveUp", "TIMER", yes="Main:again", floats=[6]),
        node("Main:attack", "ATTACK_BOOKED_SLOT_AND_WAIT", yes="Main:again", floats=[1]),
        node("Main:again", "RESTART", restartFrom=""),
        node("Main:toIdle", "CHANGECHART", labelName="Idle"),
    ], "nodesTemplatesExecAlways": []}


def idle_chart():
    return {"startingNode": {"next": "EnemyNinja/Idle:wait"}, "nodeTemplates": [
        node("Idle:wait", "IDLE_ON_SLOT", next="Idle:timer"),
        node("Idle:timer", "TIMER", yes="Idle:toMain", floats=[0.5]),
        node("Idle:toMain", "CHANGECHART", labelName="Main"),
    ]}


# ---- the test level ----

def wave(name, enemies):
    return {"Name": name, "subHordes": [{"Name": name + "_H1", "OverrideEnemiesStats": False, "Enemies": [
        {"EnemyType": t, "Enabled": True, "RandomSpawnPoint": True, "SpawnPoint": "", "name": n}
        for t, n in enemies]}]}


def spawner(group_name, name, x, z, target_x):
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [{"class": "LEnemyGroupHordeSpawner_MoveSpawn",
                            "fields": {"moveTarget": "/%s/%s/Target" % (group_name, name)}}],
            "children": [{"name": "Target", "transform": {"position": [target_x - x, 0, 0]}}]}


def group(name, go_on, area):
    return {"name": name, "transform": {"position": [0, 0, 0]},
            "components": [{"class": "LEnemyGroup", "fields": {"GoOnKillAll": go_on, "CamArea": area}}],
            "children": [spawner(name, "SpawnRight", 15, -1, 10), spawner(name, "SpawnLeft", -15, 1, -10)]}


PREFABS = ["ENEMY_BASE"] + ["UNUSED_%d" % i for i in range(1, 13)] + [
    "ENEMYNINJA_BASE", "ENEMYNINJA_ARMED", "ENEMYNINJA_LAUNCHER", "ENEMYNINJA_NUNCHAKU"]
NINJA_PREFABS = {"ENEMYNINJA_BASE": "Characters/ENEMY_NINJA_BASE", "ENEMYNINJA_ARMED": "Characters/ENEMY_NINJA_ARMED",
                 "ENEMYNINJA_LAUNCHER": "Characters/ENEMY_NINJA_LAUNCHER",
                 "ENEMYNINJA_NUNCHAKU": "Characters/ENEMY_NINJA_NUNCHAKU"}


def pole(name, x, z):
    """A kick pole: its trigger area is where the fighters that may use it find it."""
    return {"name": name, "transform": {"position": [x, 0, z]}, "components": [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [5, 4, 3], "center": [0, 2, 0]}},
        {"class": "PoleKickItem", "fields": {"colliderMeaning": "AREA", "interactionType": "ATTACK0",
                                             "canInteractByGrabButton": False, "gfx": "/%s/Gfx" % name}}],
        "children": [{"name": "Gfx", "components": [{"class": "ToolkitSprite", "fields": {
            "collection": "chinatown_props", "spriteName": "pole", "material": {"shader": "Sprite/Default"}}}]}]}


def test_level():
    with open(os.path.join(TEST, "scenes", "LVL_ARENATEST.json")) as f:
        frame = json.load(f)
    keep = ("_GAME", "_PLAYERS", "_LEVEL", "_ENEMIES", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD", "_LOGIC",
            "Quab", "Orvanel")
    objects = [copy.deepcopy(o) for o in frame["objects"] if o["name"] in keep]
    for o in objects:
        if o["name"] == "_ENEMIES":
            o["components"][0]["fields"]["prefabs"] = [
                {"name": n, "mainPrefab": NINJA_PREFABS.get(n, "Characters/ENEMY_BASE"), "variants": []}
                for n in PREFABS]
    area = {"name": "AREA_STREET", "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [-16, 0, -4], "bottomRightUp": [16, 0, 4], "color": "#C03040"}}]}
    floor = {"name": "Floor", "layer": 10, "transform": {"position": [0, -0.5, 0]}, "components": [
        {"class": "BoxCollider", "fields": {"size": [40, 1, 10]}}, {"class": "NavMeshSource", "fields": {"size": [40, 1, 10]}},
        {"class": "NavMeshSurface"}]}
    view = {"name": "FloorView", "transform": {"position": [0, 0, 0], "rotation": [90, 0, 0]}, "components": [
        {"class": "MeshRenderer", "fields": {"mesh": {"quad": [42, 11]}, "material": {
            "shader": "Sprite/Default", "values": {"_Color": [0.42, 0.36, 0.36, 1]}}, "sortingLayerName": "Background"}}]}
    items = [{"template": "Items/Chicken", "name": "Chicken0", "transform": {"position": [-13, 0, 3.5]}},
             {"template": "Items/Hamburger", "name": "Hamburger1", "transform": {"position": [13, 0, -3.5]}},
             {"template": "Items/Apple", "name": "Apple2", "transform": {"position": [-13, 0, -3.5]}}]
    logic = [
        {"name": "TR_START", "transform": {"position": [-8.5, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "EG_NINJAS", "CamArea": "/AREA_STREET"}}]},
        group("EG_NINJAS", "EG_ARMED", "/AREA_STREET"),
        group("EG_ARMED", "TR_END", "/AREA_STREET"),
        {"name": "TR_END", "transform": {"position": [0, 0, 0]}, "components": [{"class": "LEndLevel"}]},
    ]
    order = ["_GAME", "_PLAYERS", "_LEVEL", "_ENEMIES", "_CAMERA", "CameraHandler", "ScreenCamera"]
    head = [o for n in order for o in objects if o["name"] == n]
    tail = [o for o in objects if o["name"] not in order]
    scene = {"objects": head + [area, floor, view] + items + [pole("Pole", 4, 1)] + tail + logic}
    waves = {"EnemyGroups": [
        wave("EG_NINJAS", [(13, "ninja"), (13, "ninja2"), (15, "ninjaLauncher")]),
        wave("EG_ARMED", [(16, "nunchaku"), (14, "stick"), (13, "ninja3")]),
    ]}
    return scene, waves


def main():
    write(os.path.join(ROOT, "content", "sprites", "placeholders_ninja.json"), placeholders())
    chars = os.path.join(RES, "Characters")
    write(os.path.join(chars, "Attacks", "ATTACKS_NINJA.json"), attacks_template())
    templates = [
        ninja_template("ENEMY_NINJA_BASE", "EnemyNinja", 60, 2),
        ninja_template("ENEMY_NINJA_ARMED", "EnemyNinjaArmed", 70, 2, start_item="Items/Stick"),
        # The launcher ninja never kicks close: its near moves are the step attacks.
        ninja_template("ENEMY_NINJA_LAUNCHER", "EnemyNinjaLauncher", 50, 2, near=("Steps1", "Steps2")),
        # Boxer stats: only they may take a lying nunchaku back.
        ninja_template("ENEMY_NINJA_NUNCHAKU", "EnemyNinjaNunchaku", 70, 2, "CharacterStats_BOXER",
                       start_item="Items/NinjaNunchako"),
    ]
    for path_name, t in templates:
        write(os.path.join(chars, path_name + ".json"), t)
    write(os.path.join(RES, "Items", "NinjaNunchako.json"), nunchaku_template())
    write(os.path.join(RES, "AI", "EnemyNinja", "Main.json"), main_chart())
    write(os.path.join(RES, "AI", "EnemyNinja", "Idle.json"), idle_chart())
    scene, waves = test_level()
    write(os.path.join(TEST, "scenes", "LVL_NINJATEST.json"), scene)
    write(os.path.join(TEST, "resources", "EnemyLevel", "LVL_NINJATEST.json"), waves)


if __name__ == "__main__":
    main()
