#!/usr/bin/env python3
"""Writes the supermarket's throw battle, a scene of its own reached with --scene: content/scenes/
LVL_SUPERMARKET.json and the templates of its fruit, content/resources/Items/SupermarketFruit.json (the
throwers' side) and SupermarketFruitHeroes.json (the heroes' side).

The heroes walk in among the fruit stands; three throwers behind the counters across the aisle pelt them
with fruit, each aiming at a marked spot, and the heroes throw the fruit lying on their side back. A fallen
thrower is replaced by an extra one walking in from the right until the extras are spent; the battle
"SUPERMARKET_1" owns the progress flag "NO_HITS_SUPERMARKET_1". When every thrower is down the level goes
back to the menu.

    python3 tools/levels/supermarket.py
"""
import copy
import json
import os

import scene_parts as P
import story_level as L

SCENE = "LVL_SUPERMARKET"
MG = "/MG_THROWBATTLE"
FRUIT = "Items/SupermarketFruit"
FRUIT_HEROES = "Items/SupermarketFruitHeroes"
THROWERS_X = 16.0  # the throwers' line, across the aisle from the heroes' side (x about 0..6)


def fruit_template(name, item_class):
    """The battle's fruit: a pickable box whose item is one of the throw battle's, with its own sounds.
    The throwers' fruit lobs onto their aim; the heroes' fruit always flies straight, the computer
    hero's throws too."""
    box = json.load(open(os.path.join(L.CONTENT, "resources", "Items", "Box.json"), encoding="utf-8"))
    root = copy.deepcopy(box["root"])
    root["name"] = name
    for c in root["components"]:
        if c["class"] == "PickableItem":
            c["class"] = item_class
            c["fields"]["type"] = "SMALL_BOX"
            c["fields"]["sfxGroundHit"] = "event:/LEVELS/SUPERMARKET/ENVIROMENT/Fruit_Hit"
            c["fields"]["sfxBreak"] = "event:/LEVELS/SUPERMARKET/ENVIROMENT/Fruit_Hit"
    P.write_json(os.path.join(L.CONTENT, "resources", "Items", name + ".json"), {"root": root})


def enemy_clips():
    """The plain enemy's clips with a throw: its swing, whose "HIT" lets go of what it holds."""
    enemy = json.load(open(os.path.join(L.CONTENT, "resources", "Characters", "ENEMY_BASE.json"), encoding="utf-8"))
    drawer = next(ch for ch in enemy["root"]["children"] if ch["name"] == "CharacterDrawer")["components"][0]
    return drawer["fields"]["animations"] + [{"animation": "THROW", "clipName": "enemy_attack"}]


def thrower(name, pos):
    """A thrower in the scene: a plain enemy whose own chart only stands, so that its throw machine drives it."""
    return {"template": "Characters/ENEMY_BASE", "name": name, "transform": {"position": pos},
            "overrides": [{"path": "CharacterDrawer", "component": "CharacterDrawer_ENEMYBASE",
                           "fields": {"animations": enemy_clips()}},{"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                           "fields": {"AI_FC_TemplateName": "EnemyBase/Hold"}},
                          {"path": "CharacterStats", "component": "CharacterStats",
                           "fields": {"health": 30, "maxHealth": 30}}]}


def generator(name, template, spots):
    return {"name": name, "components": [{"class": "ItemGenerator", "fields": {
        "items": ["%s/%s/Fruit%d" % (MG, name, i) for i in range(len(spots))]}}],
            "children": [{"template": template, "name": "Fruit%d" % i, "transform": {"position": list(p)}}
                         for i, p in enumerate(spots)]}


def battle():
    rows = [{"enabled": True, "difficulty": d, "speedEnemies": 5, "minPauseBetweenThrow": lo,
             "maxPauseBetweenThrow": hi, "delayShowTarget": delay, "speedItem": 0.4, "damageItem": dmg,
             "numExtraEnemies": extras}
            for d, lo, hi, delay, dmg, extras in ((0, 4, 6, 0.6, 1.5, 2), (1, 3, 5, 0.3, 2, 3), (2, 2, 4, 0, 2.5, 4))]
    throwers = [thrower("Thrower%d" % i, [THROWERS_X + 2 * (i % 2), 0, z]) for i, z in enumerate((-2.5, 0.5, 3.0))]
    return {
        "name": "MG_THROWBATTLE", "transform": {"position": [0, 0, 0]},
        "components": [{"class": "Minigame_ThrowBattle", "fields": {
            "ID": "SUPERMARKET_1", "GoOnSuccess": "TR_EXIT", "CamArea": "/AREA_BATTLE",
            "FadeOnExecute": False, "HideHUD": False,
            "enemies": ["%s/Thrower%d" % (MG, i) for i in range(3)],
            "itemEnemies": {"path": MG + "/ItemsEnemies", "component": "ItemGenerator"},
            "itemAI": {"path": MG + "/ItemsHeroes", "component": "ItemGenerator"},
            "launchPositions": ["%s/Launch%d" % (MG, i) for i in range(3)],
            "launchPositionsAI": ["%s/LaunchAI%d" % (MG, i) for i in range(2)],
            "targetModel": MG + "/Marker", "spawnPoint": MG + "/Spawn", "extraEnemyTemplate": MG + "/Extra",
            "healthBar": MG + "/EnemiesBar", "numExtraEnemies": 3, "difficulties": rows}}],
        "children": throwers + [
            generator("ItemsEnemies", FRUIT, [(THROWERS_X - 3, 0, -2.5), (THROWERS_X - 3, 0, 0.5), (THROWERS_X - 3, 0, 3.0)]),
            generator("ItemsHeroes", FRUIT_HEROES, [(2, 0, -2), (3, 0, 1), (1.5, 0, 3), (4, 0, -0.5)]),
            {"name": "Launch0", "transform": {"position": [THROWERS_X, 0, -2.5]}},
            {"name": "Launch1", "transform": {"position": [THROWERS_X, 0, 0.5]}},
            {"name": "Launch2", "transform": {"position": [THROWERS_X, 0, 3.0]}},
            {"name": "LaunchAI0", "transform": {"position": [4, 0, -1.5]}},
            {"name": "LaunchAI1", "transform": {"position": [4, 0, 2]}},
            {"name": "Marker", "active": False, "transform": {"position": [0, 0.02, 0], "rotation": [90, 0, 0]},
             "components": [L.quad(2.4, 1.4, [1, 0.1, 0.1, 0.85], 3)]},
            {"name": "Spawn", "transform": {"position": [THROWERS_X - 12, 0, 0]}},
            dict(thrower("Extra", [THROWERS_X + 15, 0, 0]), active=False),
            {"name": "EnemiesBar", "components": [{"class": "HUDHpBar"}]},
        ],
    }


def aisle():
    out = [L.scenery("ShelvesBack", [10, 3.5, 6], 44, 7, [0.85, 0.82, 0.7, 1], 1),
           L.scenery("ShelfRow1", [10, 2.0, 5.8], 44, 0.3, [0.6, 0.35, 0.2, 1], 2),
           L.scenery("ShelfRow2", [10, 4.0, 5.8], 44, 0.3, [0.6, 0.35, 0.2, 1], 2),
           L.scenery("AisleFloor", [10, 0.01, 0], 40, 10, [0.9, 0.9, 0.86, 1], 1, flat=True)]
    for i, x in enumerate((-4, 2, 8, 14, 20, 26)):
        out.append(L.scenery("Produce%d" % i, [x, 2.6, 5.7], 3, 1.0, [0.3 + 0.1 * (i % 3), 0.7, 0.25, 1], 3))
    out.append(L.scenery("Counter", [THROWERS_X + 4, 0.6, 4.6], 10, 1.2, [0.5, 0.5, 0.55, 1], 4, layer=None))
    return out


def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        # The level's own tally: the enemies an invisible fist laid out here.
        {"name": "LVL_SUPERMARKET", "components": [{"class": "LVL_SUPERMARKET"}]},
        L.trigger("TR_START", -6, go_on_enable="MG_THROWBATTLE", cam="AREA_BATTLE"),
        L.trigger("TR_EXIT", 30, go_on_enter="TR_END", cam="AREA_AISLE"),
        {"name": "TR_END", "transform": {"position": [32, 0, 0]},
         "components": [{"class": "LEndLevel", "fields": {"loadMainMenuInsteadOfNextLevel": True}}]},
    ]


def main():
    fruit_template("SupermarketFruit", "ThrowBattle_Item")
    fruit_template("SupermarketFruitHeroes", "ThrowBattle_ItemPlayer")
    objects = L.frame([-4, 0, 0], [-6, 0, 1], [])  # no voice lines: no localized bank
    objects += [L.camera_area("AREA_BATTLE", 8, 8), L.camera_area("AREA_AISLE", -2, 30, "#40C0FF")]
    objects += L.ground(-14, 36, [0.7, 0.72, 0.7, 1])
    objects += aisle() + [battle()] + logic()
    with open(os.path.join(L.CONTENT, "scenes", SCENE + ".json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"objects": objects}, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
