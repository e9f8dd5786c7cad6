#!/usr/bin/env python3
"""Adds the village's throw lesson (the whack-a-mole game past the fountain fight) to
content/scenes/LVL01_VILLAGE.json and hooks it between the fountain fight and the square. Only these objects
and hooks are written: the rest of the scene is left as it stands. Run again after a change: it replaces
what it added before.

    python3 tools/levels/village_throw_tutorial.py [content/scenes/LVL01_VILLAGE.json]
"""
import json
import sys

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/LVL01_VILLAGE.json"
OWN = ("THROW_BODY", "MG_THROWTUTORIAL", "AREA_THROWTUTORIAL", "THROW_BACKSTOP")
MG = "/MG_THROWTUTORIAL"
X = 36  # where the lesson stands on the street, between the fountain fight and the square


def at(x, y, z):
    return {"position": [x, y, z]}


def hole(name, x, z):
    # A thrower rises from three units under the street to stand on it.
    return {"name": name, "transform": at(x, 0, z),
            "children": [{"name": "Down", "transform": at(0, -3, 0)}, {"name": "Up", "transform": at(0, 0, 0)}]}


def spawn(name):
    return {"startPos": MG + "/" + name + "/Down", "endPos": MG + "/" + name + "/Up"}


def lesson():
    rows = [{"difficulty": d, "numFirstWaveEnemies": 3, "numSecondWaveEnemies": 3} for d in range(3)]
    boxes = [("Box0", -1, -2), ("Box1", 1, 1), ("Box2", 0, 3), ("Box3", 3, -0.5)]
    return {
        "name": "MG_THROWTUTORIAL", "transform": at(X, 0, 0),
        "components": [{"class": "LVL01_VILLAGE_ThrowTutorial", "fields": {
            "GoOnSuccess": "TR_SQUARE", "CamArea": "/AREA_THROWTUTORIAL", "FadeOnExecute": False, "HideHUD": False,
            "enemyTemplate": MG + "/Thrower", "itemAI": MG + "/Items",
            "launchPositionsAI": [MG + "/LaunchA", MG + "/LaunchB"], "healthBar": MG + "/EnemiesBar",
            "spawnPoints": [spawn("Hole0"), spawn("Hole1"), spawn("Hole2")], "spawnPointP2": spawn("HoleP2"),
            "difficultyParams": rows, "playersTargetPos": MG + "/HeroesMark", "RunCamArea": "/AREA_THROWTUTORIAL",
            "npc": [MG + "/Talker"]}}],
        "children": [
            # The computer partner walks toward a zone's own position and stops eight units short of it
            # on a straight path; the zone's box reaches ten units west of that position, so a partner
            # coming up the street from the fountain stops inside it.
            {"name": "ZONE_WALKIN", "transform": at(4, 0, 0), "components": [
                {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [12, 2, 9], "center": [-5, 1, 0]}},
                {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                {"class": "MinigameTrigger", "fields": {"myMinigame": MG, "triggerType": "QuabAndOrvanel",
                                                        "ArrowDirection": "DOWN"}}]},
            {"name": "Thrower", "active": False, "transform": at(0, 0, 0), "components": [
                {"class": "EnemyThrower", "fields": {"enemyType": "PEEKABOO", "templateEnemy": "/THROW_BODY",
                                                     "pickables": [MG + "/Ammo"]}}]},
            # The second wave's talker: now and then he rises from the extra hole instead of a thrower, says
            # his line and goes down again; a hit sends him back, never down for good.
            {"name": "Talker", "active": False, "transform": at(0, 0, 0), "components": [
                {"class": "ThrowTutorialCharacter", "fields": {
                    "enemyType": "PEEKABOO", "templateEnemy": "/THROW_BODY", "pickables": [MG + "/Ammo"],
                    "intro": "enemy_walk", "still": "enemy_idle", "outro": "enemy_walkback"}}]},
            {"template": "Items/Box", "name": "Ammo", "active": False, "transform": at(39, -20, 0)},
            {"name": "Items", "transform": at(0, 0, 0),
             "components": [{"class": "ItemGenerator", "fields": {"items": [MG + "/Items/" + b[0] for b in boxes]}}],
             "children": [{"template": "Items/Box", "name": n, "transform": at(x, 0, z)} for n, x, z in boxes]},
            {"name": "HeroesMark", "transform": at(2, 0, 0)},
            {"name": "LaunchA", "transform": at(1, 0, -1.5)},
            {"name": "LaunchB", "transform": at(1, 0, 2)},
            {"name": "EnemiesBar", "components": [{"class": "HUDHpBar"}]},
            hole("Hole0", 7, -2.5), hole("Hole1", 9, 0.5), hole("Hole2", 7, 3.0), hole("HoleP2", 11, -0.5),
        ],
    }


def area():
    return {"name": "AREA_THROWTUTORIAL", "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [X + 4.0, 0, -4], "bottomRightUp": [X + 4.0, 0, 4], "color": "#FFC040", "lerpTo": True}}]}


def backstop():
    # The street runs on past the holes; a box thrown over the throwers would fly off its end and fall
    # for ever. While the lesson runs a wall behind the holes sends it back down among them.
    return {"name": "THROW_BACKSTOP", "active": False, "layer": 10, "transform": at(X + 14, 6, 0),
            "components": [{"class": "BoxCollider", "fields": {"size": [1, 12, 10]}}]}


def set_active(item, event, target, on):
    comp = next(c for c in item["components"] if "GoOnSuccess" in c["fields"] or "GoOnEnter" in c["fields"])
    events = comp["fields"].setdefault("LogicEvents", {}).setdefault(event, [])
    events[:] = [e for e in events if e.get("target") != target]
    events.append({"target": target, "method": "SetActive", "arg": "bool", "value": on})


def main():
    with open(PATH) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o.get("name") not in OWN]
    by_name = {o.get("name"): o for o in objs}
    fountain = next(c for c in by_name["EG_FOUNTAIN"]["components"] if c["class"] == "LEnemyGroup")
    fountain["fields"]["GoOnKillAll"] = "MG_THROWTUTORIAL"
    square = next(i for i, o in enumerate(objs) if o.get("name") == "TR_SQUARE")
    body = {"template": "Characters/ENEMY_BASE", "name": "THROW_BODY", "active": False, "transform": at(45, 0, 8)}
    game = lesson()
    set_active(game, "OnExecute", "/THROW_BACKSTOP", True)
    set_active(game, "OnEnd", "/THROW_BACKSTOP", False)
    # The way on to the square's doors and the end must be open again whichever way the lesson ended.
    set_active(by_name["TR_SQUARE"], "OnExecute", "/THROW_BACKSTOP", False)
    objs[square:square] = [body, game, area(), backstop()]
    scene["objects"] = objs
    with open(PATH, "w") as f:
        # The scene is kept in this exact layout, so that a rewrite shows only what changed.
        f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
