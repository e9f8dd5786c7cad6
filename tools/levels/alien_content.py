#!/usr/bin/env python3
"""Writes the alien family's content: the three alien templates (both powers, take-over only, lifting
only), their attacks, the three mood charts, the chart of a hero under the alien's control, the alien's
aim marker and parry effects, the list its placeholder art is drawn from, and the alien test level (scene
and wave file) on the arena test level's frame.

    tools/levels/alien_content.py            # from the repository root
    build/test/tools/placeholder_art content/sprites/placeholders_alien.json content/sprites

Run it again after a change here; the files it writes are not edited by hand.
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ninja_content as base  # noqa: E402  (shared art lists, attack records and the test-level frame)

ROOT = base.ROOT
RES = base.RES
TEST = base.TEST
write = base.write

ALIEN_CLIPS = [
    ("idle", 4, 6, "Loop", []), ("reset", 4, 4, "Loop", []), ("walk", 8, 10, "Loop", base.STEP),
    ("run", 6, 14, "Loop", []), ("crazyWalk_0", 6, 14, "Loop", []), ("crazyWalk_1", 6, 14, "Loop", []),
    ("hitLow", 3, 8, "Once", []), ("hitHigh", 3, 8, "Once", []), ("crazyFront", 4, 8, "Once", []),
    ("crazyBack", 4, 8, "Once", []), ("crazyLoop", 4, 10, "Loop", []), ("death", 6, 8, "Once", []),
    ("psychic", 4, 6, "Loop", []), ("telekinetic", 4, 6, "Loop", []),
    ("attack_slapL", 6, 12, "Once", [(3, "HIT")]), ("attack_slapR", 6, 12, "Once", [(3, "HIT")]),
]


def placeholders():
    alien = {"name": "enemy_alien", "frameSize": [256, 256], "pivot": [128, 200], "color": "#3FA34D",
             "tag": "Alien", "shape": "character", "anchors": base.ANCHORS,
             "clips": [base.clip(*c) for c in ALIEN_CLIPS + base.GENERIC_CLIPS]}
    return {"collections": [alien]}


def attacks_template():
    slap = [{"point": [1.3, 0, 0], "radius": 1.0, "damage": 0.5, "pushRange": [2, 3]}]
    return {"root": {"name": "Attacks", "children": [
        base.attack("SlapL", "CharacterAttack", "attack_slapL", {"limb": "HAND_R", "stopOnHit": True}, slap),
        base.attack("SlapR", "CharacterAttack", "attack_slapR", {"limb": "HAND_L", "stopOnHit": True}, slap),
        # The stare reaches a hero anywhere on screen; one hero per take-over.
        base.attack("Psychic", "CharacterAttack_PSYCHIC", "psychic", {"limb": "HAND_BOTH"},
                    [{"point": [0, 0, 0], "radius": 40, "damage": 0, "maxHittedCharacter": 1}]),
        # Where items are looked for: around the alien.
        base.attack("Telekinetic", "CharacterAttack_TELEKINETIC", "telekinetic", {"limb": "HAND_BOTH"},
                    [{"point": [0, 0, 0], "radius": 12, "damage": 0, "maxHittedCharacter": 0}]),
        # The rage's blow: never drawn (another group); found by name. Heroes fall from it.
        base.attack("MadDamager", "CharacterAttack", "attack_slapL", {"group": "ATTACK1"},
                    [{"point": [0, 0, 0], "radius": 2, "damage": 1.0, "pushRange": [3, 4]}]),
    ]}}


def sets(names):
    return {"attacks": ["CharacterAttackManager/Attacks/" + n for n in names]}


CLIP_SLOTS = [("IDLE", "idle"), ("WALK", "walk"), ("WALKBACK", "walk"), ("RUN", "run"), ("DEAD", "death"),
              ("ATTACK0", "attack_slapL"), ("HITTED", "hitLow"), ("GRAB", "grab"), ("STUNNED", "stunned_loop")]
OVERRIDES = [("IDLE", "IDLE_ALIEN"), ("WALK", "WALK_ALIEN"), ("ATTACK0", "ATTACK_ALIEN"), ("HITTED", "HITTED_ALIEN"),
             ("STUNNED", "STUNNED_ALIEN"), ("DEAD", "DEAD_ALIEN")]


def alien_template(name, combat_type, health=45):
    children = [
        {"name": "CharacterCommander", "components": [
            {"class": "CharacterCommander_CPU", "fields": {"AI_FC_TemplateName": "EnemyAlien/Default"}}]},
        {"name": "CharacterStats", "components": [{"class": "CharacterStats_ALIEN", "fields": {
            "health": health, "maxHealth": health, "radius": 0.8, "walkSpeed": 5, "runSpeed": 9, "strength": 1,
            "tags": 1, "combatType": combat_type, "targetTypeForOtherAIs": "TO_ATTACK_FROM_BACK",
            "resetDuration": 4, "gameStatsID": "ENEMY"}}]},
        {"name": "CharacterDrawer", "components": [{"class": "CharacterDrawer_ALIEN", "fields": {
            "animations": [{"animation": a, "clipName": c} for a, c in CLIP_SLOTS]}}],
         "children": [{"name": "Sprite", "components": [
             {"class": "ToolkitSprite", "fields": {"collection": "enemy_alien", "spriteName": "idle_00",
                                                   "material": {"shader": "Zot/CharacterBase_LIT"}}},
             {"class": "SpriteAnimator", "fields": {"library": "enemy_alien"}}]}]},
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
            {"class": "CharacterAttackSelector_ALIEN", "fields": {
                "meleeAttackSet": sets(["SlapL", "SlapR"]), "psychicSet": sets(["Psychic"]),
                "telekineticSet": sets(["Telekinetic"]), "bothSet": sets(["Psychic", "Telekinetic"])}}],
         "children": [{"template": "Characters/Attacks/ATTACKS_ALIEN", "name": "Attacks"}]},
        {"name": "CharacterInteractions", "components": [{"class": "CharacterInteractions"}]},
        {"name": "MidPoint", "transform": {"position": [0, 1.5, 0]}},
    ]
    return {"root": {"name": name, "components": [{"class": "Character", "fields": {
        "faction": "EVIL", "ignoreNavmesh": False, "characterName": "%ENEMY_ALIEN%"}}], "children": children}}


# ---- charts ----

def node(prefix, id_, type_, **links):
    n = {"ID": prefix + id_, "typeName": type_}
    for k, v in links.items():
        if k in ("floats", "bools"):
            n.setdefault("data", {})[k] = v
        elif k == "restartFrom":
            n["baseType"] = "RESTART"
            n[k] = v and prefix + v
        else:
            n[k] = prefix + v
    return n


def default_chart(label="Default"):
    # Take a slot (a ranged one while a power runs), go there and attack; the selector picks slaps or a
    # power; a slot that cannot be reached is given up after a while. "Main" is the same chart: the one a
    # group wakes its enemies with.
    p = "EnemyAlien/" + label
    return {"startingNode": {"next": p + ":search"}, "nodeTemplates": [
        node(p, ":search", "EnemyAlien_SEARCH_SLOT", next=":booked"),
        node(p, ":booked", "_HAVE_I_BOOKED_A_MELEE_SLOT", yes=":reached", no=":wait"),
        node(p, ":wait", "IDLE_ON_SLOT", next=":again"),
        node(p, ":reached", "_HAVE_I_REACHED_BOOKED_SLOT", yes=":attack", no=":move"),
        node(p, ":move", "MOVETO_BOOKED_SLOT", next=":giveUp", floats=[6], bools=[False, True, False]),
        node(p, ":giveUp", "TIMER", yes=":again", floats=[6]),
        node(p, ":attack", "ATTACK_BOOKED_SLOT_AND_WAIT", yes=":again", floats=[2.5]),
        node(p, ":again", "RESTART", restartFrom=""),
    ], "nodesTemplatesExecAlways": []}


def mad_chart():
    p = "EnemyAlien/"
    return {"startingNode": {"next": p + "Mad:rage"}, "nodeTemplates": [
        node(p, "Mad:rage", "EnemyAlien_MAD", no="Mad:again"),
        node(p, "Mad:again", "RESTART", restartFrom=""),
    ]}


def reset_chart():
    # Exhausted: it stands where it is.
    p = "EnemyAlien/"
    return {"startingNode": {"next": p + "Reset:stand"}, "nodeTemplates": [
        node(p, "Reset:stand", "IDLE_ON_SLOT", next="Reset:again"),
        node(p, "Reset:again", "RESTART", restartFrom=""),
    ]}


def psychic_chart():
    # A hero under control goes for its partner like an enemy would.
    p = "Player/"
    return {"startingNode": {"next": p + "Psychic:search"}, "nodeTemplates": [
        node(p, "Psychic:search", "SEARCH_SLOT_MELEE", next="Psychic:booked"),
        node(p, "Psychic:booked", "_HAVE_I_BOOKED_A_MELEE_SLOT", yes="Psychic:reached", no="Psychic:again"),
        node(p, "Psychic:reached", "_HAVE_I_REACHED_BOOKED_SLOT", yes="Psychic:attack", no="Psychic:move"),
        node(p, "Psychic:move", "MOVETO_BOOKED_SLOT", next="Psychic:again", floats=[6], bools=[False, True, False]),
        node(p, "Psychic:attack", "ATTACK_BOOKED_SLOT_AND_WAIT", yes="Psychic:again", floats=[1]),
        node(p, "Psychic:again", "RESTART", restartFrom=""),
    ]}


# ---- small templates made from existing ones ----

def load(path):
    with open(os.path.join(RES, path + ".json")) as f:
        return json.load(f)


def derived(path, name):
    t = copy.deepcopy(load(path))
    t["root"]["name"] = name
    return t


# ---- the test level ----

PREFABS = ["ENEMY_BASE", "UNUSED_1", "UNUSED_2", "UNUSED_3", "ENEMYALIEN_BOTH", "ENEMYALIEN_PSYCHIC",
           "ENEMYALIEN_TELEKINETIC"]
ALIEN_PREFABS = {"ENEMYALIEN_BOTH": "Characters/ENEMY_ALIEN_BOTH", "ENEMYALIEN_PSYCHIC": "Characters/ENEMY_ALIEN_PSYCHIC",
                 "ENEMYALIEN_TELEKINETIC": "Characters/ENEMY_ALIEN_TELEKINETIC"}


def test_level():
    scene, _ = base.test_level()
    objects = [o for o in scene["objects"] if o["name"] not in ("Pole", "TR_START", "EG_NINJAS", "EG_ARMED", "TR_END")]
    for o in objects:
        if o["name"] == "_ENEMIES":
            o["components"][0]["fields"]["prefabs"] = [
                {"name": n, "mainPrefab": ALIEN_PREFABS.get(n, "Characters/ENEMY_BASE"), "variants": []}
                for n in PREFABS]
    # Things to lift.
    items = [{"template": t, "name": "%s%d" % (t.split("/")[1], i), "transform": {"position": [x, 0, z]}}
             for i, (t, x, z) in enumerate([("Items/Stick", 6, 2), ("Items/Stick", 8, -2), ("Items/Apple", 3, -3),
                                            ("Items/Stick", -6, 2), ("Items/Hamburger", -4, -2)])]
    logic = [
        {"name": "TR_START", "transform": {"position": [-8.5, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "EG_MINDS", "CamArea": "/AREA_STREET"}}]},
        base.group("EG_MINDS", "EG_BOTH", "/AREA_STREET"),
        base.group("EG_BOTH", "TR_END", "/AREA_STREET"),
        {"name": "TR_END", "transform": {"position": [0, 0, 0]}, "components": [{"class": "LEndLevel"}]},
    ]
    scene = {"objects": objects + items + logic}
    waves = {"EnemyGroups": [
        base.wave("EG_MINDS", [(5, "psychic"), (6, "lifter")]),
        base.wave("EG_BOTH", [(4, "alien"), (0, "thug")]),
    ]}
    return scene, waves


def main():
    write(os.path.join(ROOT, "content", "sprites", "placeholders_alien.json"), placeholders())
    chars = os.path.join(RES, "Characters")
    write(os.path.join(chars, "Attacks", "ATTACKS_ALIEN.json"), attacks_template())
    for path_name, name, ct in [("ENEMY_ALIEN_BOTH", "EnemyAlien", "BOTH"),
                                ("ENEMY_ALIEN_PSYCHIC", "EnemyAlienPsychic", "PSYCHIC"),
                                ("ENEMY_ALIEN_TELEKINETIC", "EnemyAlienTelekinetic", "TELEKINETIC")]:
        write(os.path.join(chars, path_name + ".json"), alien_template(name, ct))
    write(os.path.join(RES, "AI", "EnemyAlien", "Default.json"), default_chart())
    write(os.path.join(RES, "AI", "EnemyAlien", "Main.json"), default_chart("Main"))
    write(os.path.join(RES, "AI", "EnemyAlien", "Mad.json"), mad_chart())
    write(os.path.join(RES, "AI", "EnemyAlien", "Reset.json"), reset_chart())
    write(os.path.join(RES, "AI", "Player", "Psychic.json"), psychic_chart())
    write(os.path.join(RES, "Hud", "HUDThrowAim_Alien.json"), derived("Hud/HUDThrowAim", "HUDThrowAim_Alien"))
    write(os.path.join(RES, "FXs", "ParryFX_Alien.json"), derived("FXs/ParryFX", "ParryFX_Alien"))
    write(os.path.join(RES, "FXs", "ParryBigFX_Alien.json"), derived("FXs/ParryFX", "ParryBigFX_Alien"))
    scene, waves = test_level()
    write(os.path.join(TEST, "scenes", "LVL_ALIENTEST.json"), scene)
    write(os.path.join(TEST, "resources", "EnemyLevel", "LVL_ALIENTEST.json"), waves)


if __name__ == "__main__":
    main()
