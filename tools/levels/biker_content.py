#!/usr/bin/env python3
"""Writes the biker's content: the biker template (Characters/ENEMY_BIKER), the rider it drops
(Characters/ENEMY_BIKER_RIDER: the base enemy whose drawer has the "MainSprite", "SHIRT" and "JACKET" layers
the bike's colours go to), the biker's chart (AI/EnemyBiker/Main) and the placeholder art list
(sprites/placeholders_biker.json: "enemy_biker" with the clips "enemy_biker_idle", "throttle", "turn" and
"fall", and "biker_clothes"). Run from the repository root; draw the art after it with
`placeholder_art content/sprites/placeholders_biker.json content/sprites`.

    python3 tools/levels/biker_content.py
"""
import copy
import json

RES = "content/resources/"
BASE = RES + "Characters/ENEMY_BASE.json"


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def child(root, name):
    return next(c for c in root["children"] if c.get("name") == name)


def sprite(name, collection, sprite_name, order, animated=False, library=None):
    comps = [{"class": "ToolkitSprite", "fields": {"collection": collection, "spriteName": sprite_name,
                                                    "sortingOrder": order,
                                                    "material": {"shader": "Zot/CharacterBase_LIT"}}}]
    if animated:
        comps.append({"class": "SpriteAnimator", "fields": {"library": library or collection}})
    return {"name": name, "components": comps}


def rider():
    t = json.load(open(BASE))
    root = t["root"]
    root["name"] = "ENEMY_BIKER_RIDER"
    root["components"][0]["fields"]["characterName"] = "Biker"
    # Thrown off his bike he is worse for it: less health than a thug who walked in.
    stats = child(root, "CharacterStats")["components"][0]["fields"]
    stats["health"] = stats["maxHealth"] = 60
    drawer = child(root, "CharacterDrawer")
    main = drawer["children"][0]
    main["name"] = "MainSprite"
    main["components"][0]["fields"]["material"]["values"] = {"_TrousersColor": [1, 1, 1, 1]}
    # The clothes the bike's colours go to, worn over the body.
    drawer["children"] += [sprite("SHIRT", "biker_clothes", "Shirt", 1), sprite("JACKET", "biker_clothes", "Jacket", 2)]
    return t


def biker():
    t = copy.deepcopy(json.load(open(BASE)))
    root = t["root"]
    root["name"] = "ENEMY_BIKER"
    root["components"][0]["fields"]["characterName"] = "Biker"
    child(root, "CharacterCommander")["components"][0]["fields"]["AI_FC_TemplateName"] = "EnemyBiker/Main"
    stats = child(root, "CharacterStats")
    stats["components"] = [{"class": "CharacterStats_BIKER", "fields": {
        "health": 100, "maxHealth": 100, "radius": 1.2, "walkSpeed": 9, "runSpeed": 9, "gameStatsID": "ENEMY",
        "damageOnHit": 20, "characterPrefabToDrop": "Characters/ENEMY_BIKER_RIDER",
        "engineSoundEmitter": {"path": "CharacterStats/Engine", "component": "SoundEmitter"}}}]
    stats["children"] = [{"name": "Engine", "components": [{"class": "SoundEmitter", "fields": {
        "eventRef": "event:/Veichles/Motorbike/Engine"}}]}]
    drawer = child(root, "CharacterDrawer")
    drawer["components"] = [{"class": "CharacterDrawer_ENEMYBIKER", "fields": {
        "animations": [{"animation": "IDLE", "clipName": "enemy_biker_idle"},
                       {"animation": "WALK", "clipName": "throttle"},
                       {"animation": "RUN", "clipName": "throttle"},
                       {"animation": "DEAD", "clipName": "fall"},
                       {"animation": "HITTED", "clipName": "fall"}],
        "bikeBody": {"path": "CharacterDrawer/Sprite", "component": "ToolkitSprite"},
        "bikeBodyColors": ["#C03030", "#3050C0", "#303030", "#D0A020"],
        "biker": {"path": "CharacterDrawer/Rider", "component": "ToolkitSprite"},
        "skinColors": ["#F0C8A0", "#C89068", "#8A5A3A"],
        "trousersColors": ["#2A3A5A", "#3A3A3A", "#5A4A2A"],
        "shirt": {"path": "CharacterDrawer/Shirt", "component": "ToolkitSprite"},
        "shirtColors": ["#E0E0E0", "#A02020", "#207040"],
        "jacket": {"path": "CharacterDrawer/Jacket", "component": "ToolkitSprite"},
        "jacketColors": ["#202020", "#6A3A1A", "#404A60"]}}]
    drawer["children"] = [sprite("Sprite", "enemy_biker", "enemy_biker_idle_00", 0, animated=True),
                          sprite("Rider", "biker_clothes", "Rider", 1),
                          sprite("Shirt", "biker_clothes", "Shirt", 2),
                          sprite("Jacket", "biker_clothes", "Jacket", 3)]
    machine = child(root, "CharacterStateMachine")["components"][0]["fields"]
    # The entry state is made as named, without the overrides: the bike starts in its own idle.
    machine["entryState"] = "CharacterState_IDLE_BIKER"
    machine["statesOverrides"] = [{"stateToOverride": "IDLE", "overriderState": "IDLE_BIKER"},
                                  {"stateToOverride": "HITTED", "overriderState": "HITTED_ENEMY"},
                                  {"stateToOverride": "STUNNED", "overriderState": "STUNNED_BIKER"},
                                  {"stateToOverride": "DEAD", "overriderState": "DEAD_ENEMY"}]
    # A bike takes no slots and carries no attacks.
    # A bike carries no attacks, but every character has its slots.
    return t


def chart():
    return {"startingNode": {"next": "EnemyBiker/Main:ride"},
            "nodeTemplates": [{"ID": "EnemyBiker/Main:ride", "baseType": "YESNO", "typeName": "EnemyBiker_FSM"}],
            "nodesTemplatesExecAlways": []}


def art():
    return {"collections": [
        {"name": "enemy_biker", "frameSize": [320, 224], "pivot": [160, 200], "color": "#7A2E2E", "tag": "Bike",
         "shape": "panel",
         "clips": [{"name": "enemy_biker_idle", "frames": 2, "fps": 6, "wrap": "Loop"},
                   {"name": "throttle", "frames": 4, "fps": 12, "wrap": "Loop"},
                   {"name": "turn", "frames": 6, "fps": 12, "wrap": "Once"},
                   {"name": "fall", "frames": 6, "fps": 12, "wrap": "Once"}]},
        {"name": "biker_clothes", "frameSize": [96, 96], "pivot": [48, 150], "color": "#D8D8D8", "shape": "panel",
         "sprites": ["Rider", "Shirt", "Jacket"]},
    ]}


def main():
    write(RES + "Characters/ENEMY_BIKER.json", biker())
    write(RES + "Characters/ENEMY_BIKER_RIDER.json", rider())
    write(RES + "AI/EnemyBiker/Main.json", chart())
    write("content/sprites/placeholders_biker.json", art())


if __name__ == "__main__":
    main()
