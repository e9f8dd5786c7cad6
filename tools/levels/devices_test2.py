#!/usr/bin/env python3
"""Writes the second devices test level, content/scenes/LVL_DEVICESTEST2.json, with its wave file
content/resources/EnemyLevel/LVL_DEVICESTEST2.json; the developer menu's "Devices" button loads it. From left to
right: two bikers ride in and drop their riders; a cart the heroes push along its rail (the camera never scrolls
back, so it comes before the next fight) and an invisible fist they set off; a door they strike open into the
enemies waiting behind it; a platform they topple with two blows; the scales whose weight sends the pulley's lift
down and raises the bar on its rope; the exit area, timed by the time bar, where a hero presses the grab button;
and the panel whose use ends the level. Draw the props' art after it with
`placeholder_art content/sprites/placeholders_devices2.json content/sprites`. The game controller, cameras, HUD
and heroes are taken from tests/content/scenes/LVL_ARENATEST.json; the scripts that patch every level scene
(the fade curtain, the HUD's layout, the skip prompt, the pause pages) run after it, in the order of
tests/tools/generators_rewrite_content.py. Run again after a change: it rewrites both files.

    python3 tools/levels/devices_test2.py
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import quad, sprite_parts  # noqa: E402

TEST = "tests/content/"
FRAME = TEST + "scenes/LVL_ARENATEST.json"
OUT = "content/scenes/LVL_DEVICESTEST2.json"
WAVES = "content/resources/EnemyLevel/LVL_DEVICESTEST2.json"
ART = "content/sprites/placeholders_devices2.json"
KEEP = ("_GAME", "_PLAYERS", "_LEVEL", "_ENEMIES", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD", "_LOGIC",
        "Quab", "Orvanel")
GROUND = 10
INTERACTIVE = 12
BIKER = 17
AREA = "/AREA_DEVICES2"


def art():
    """The placeholder art of the level's props (sprites/placeholders_devices2.json)."""
    once = lambda n, frames=4: {"name": n, "frames": frames, "fps": 12, "wrap": "Once"}
    return {"collections": [
        {"name": "devices2", "frameSize": [96, 96], "pivot": [48, 92], "color": "#8A6A4A", "shape": "panel",
         "sprites": ["Door", "Cart", "Platform", "Panel", "Fist"],
         "clips": [{"name": "door_swing", "frames": 6, "fps": 12, "wrap": "Once"},
                   {"name": "weightcart_idle", "frames": 1, "fps": 12, "wrap": "Loop"},
                   once("weightcart_hit"), {"name": "weightcart_moveleft", "frames": 4, "fps": 12, "wrap": "Loop"},
                   {"name": "weightcart_moveright", "frames": 4, "fps": 12, "wrap": "Loop"},
                   once("rotatingPlatformMid"), once("rotatingPlatformFinalLeft"), once("rotatingPlatformFinalRight"),
                   once("panel_used")]}]}


def box(size, center=(0, 0, 0), trigger=True, body=True):
    comps = [{"class": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": trigger}}]
    if body:
        comps.append({"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}})
    return comps


def call(target, component, method, arg=None, value=None):
    c = {"target": target, "component": component, "method": method}
    if arg:
        c["arg"] = arg
    if value is not None:
        c["value"] = value
    return c


def ground():
    return [
        {"name": "Floor", "layer": GROUND, "transform": {"position": [25, -0.5, 0]}, "components": [
            {"class": "BoxCollider", "fields": {"size": [100, 1, 10]}},
            {"class": "NavMeshSource", "fields": {"size": [100, 1, 10]}}, {"class": "NavMeshSurface"}]},
        {"name": "FloorView", "transform": {"position": [25, 0, 0], "rotation": [90, 0, 0]},
         "components": [quad(100, 10, [0.42, 0.4, 0.38, 1], 0, layer=None)]},
    ]


def spawner(group, name, x, z, move_to=None):
    node = {"name": name, "transform": {"position": [x, 0, z]}}
    if move_to is None:
        node["components"] = [{"class": "LEnemyGroupHordeSpawner", "fields": {"CheckToTeleportOutOfScreen": False}}]
    else:
        node["components"] = [{"class": "LEnemyGroupHordeSpawner_MoveSpawn",
                               "fields": {"moveTarget": "/%s/%s/Target" % (group, name)}}]
        node["children"] = [{"name": "Target", "transform": {"position": [move_to - x, 0, 0]}}]
    return node


def group(name, go_on, spawners, area=AREA):
    return {"name": name, "transform": {"position": [0, 0, 0]},
            "components": [{"class": "LEnemyGroup", "fields": {"GoOnKillAll": go_on, "CamArea": area}}],
            "children": spawners}


def hitting_door():
    # Struck from the left, the door's volume swings four units right into whoever waits behind it.
    return {"name": "HITDOOR", "transform": {"position": [15, 0, 0]},
            "components": box([1.2, 3, 8], [0, 1.5, 0]) + [{"class": "DamagerDoor", "fields": {
                "ActivationHitDir": "LEFTtoRIGHT", "damage": 20, "force": 6, "moveDirection": [4, 0, 0],
                "animators": ["/HITDOOR/Gfx"], "startsound": "event:/Items/Hits/Wood/Big",
                "hitSound": "event:/Items/Hits/Generic/Mid"}}],
            "children": [{"name": "Gfx", "transform": {"position": [0, 0, 1.2]}, "components": sprite_parts("devices2", "Door", 5, True)}]}


def fist():
    # Punched from the left, it sweeps back from two units right of its rest to two units left of it.
    return {"name": "FIST", "transform": {"position": [6, 0, -1]},
            "components": box([1, 2.5, 1.5], [0, 1.2, 0], body=False) + [{"class": "InvisibleFist", "fields": {
                "startPos": [2, 0, 0], "endPos": [-2, 0, 0], "damage": 10, "animators": ["/FIST/Gfx"],
                "sound": "event:/Items/Hits/Generic/Mid"}}],
            "children": [{"name": "Gfx", "transform": {"position": [0, 0, 0.6]}, "components": sprite_parts("devices2", "Fist", 5, True)}]}


def cart():
    return [
        {"name": "RAIL_MIN", "transform": {"position": [0, 0, 3.5]}},
        {"name": "RAIL_MAX", "transform": {"position": [12, 0, 3.5]}},
        {"name": "RailView", "transform": {"position": [6, 0.02, 3.5], "rotation": [90, 0, 0]},
         "components": [quad(12, 0.4, [0.3, 0.25, 0.2, 1], 1, layer=None)]},
        {"name": "CART", "layer": INTERACTIVE, "transform": {"position": [1, 0, 3.5]},
         "components": box([1.6, 1.4, 1.4], [0, 0.7, 0], body=False) + [
             {"class": "RigidBody", "fields": {"useGravity": False, "isKinematic": True}},
             {"class": "DamagerCartItem", "fields": {
                 "minXposition": "/RAIL_MIN", "maxXposition": "/RAIL_MAX", "offsetFromXPos": 1.0,
                 "forceMultiplier": 3.0, "animator": "/CART/Gfx", "hitSound": "event:/Items/Hits/Generic/Mid",
                 "volumeCurve": {"keys": [[0, 0], [1, 1]]}}}],
         "children": [{"name": "Gfx", "transform": {"position": [0, 0, 0]}, "components": sprite_parts("devices2", "Cart", 5, True)}]},
    ]


def toppling_platform():
    # The first blow tips it to its middle position, the second lets it fall away from the hero.
    return [
        {"name": "PLATFORM", "transform": {"position": [40, 0, 3.5]},
         "components": [{"class": "RotatingPlatformItem", "fields": {
             "downCollider": {"path": "/PLATFORM/Down", "component": "BoxCollider"}, "navPlatform": "/PLATFORM/Nav",
             "Hobstacle": "/PLATFORM/Upright", "Vobstacle": "/PLATFORM/Middle", "animator": "/PLATFORM/Gfx",
             "OnFinalPosition": [call("/PLATFORM/Fallen", "", "SetActive", "bool", True)]}}],
         "children": [
             {"name": "Gfx", "components": sprite_parts("devices2", "Platform", 5, True)},
             # The tipped board's top, over the heads of whoever stands below.
             {"name": "Down", "active": False, "transform": {"position": [0, 2.6, 0]},
              "components": [{"class": "BoxCollider", "fields": {"size": [3, 0.4, 1]}}]},
             {"name": "Nav"},
             {"name": "Upright", "transform": {"position": [0, 1.5, 0]}, "components": [quad(0.4, 3, [0.5, 0.3, 0.2, 1], 4, layer=None)]},
             {"name": "Middle", "transform": {"position": [0.8, 1.2, 0], "rotation": [0, 0, -45]},
              "components": [quad(0.4, 3, [0.6, 0.4, 0.2, 1], 4, layer=None)]},
             {"name": "Fallen", "active": False, "transform": {"position": [1.6, 0.2, 0], "rotation": [0, 0, -90]},
              "components": [quad(0.4, 3, [0.7, 0.5, 0.25, 1], 4, layer=None)]}]},
        {"name": "TOPPLE_1", "layer": INTERACTIVE, "transform": {"position": [40, 0, 3.5]},
         "components": box([1, 3, 1.5], [0, 1, 0]) + [{"class": "ActivatorByAttack", "fields": {
             "disableAfterActivation": True, "onlyByGOOD": True,
             "OnActivate": [call("/PLATFORM", "RotatingPlatformItem", "ToMidPos"),
                            call("/TOPPLE_2", "", "SetActive", "bool", True),
                            call("/TOPPLE_1", "", "SetActive", "bool", False)]}}]},
        {"name": "TOPPLE_2", "layer": INTERACTIVE, "active": False, "transform": {"position": [40, 0, 3.5]},
         "components": box([1, 3, 1.5], [0, 1, 0]) + [{"class": "ActivatorByAttack", "fields": {
             "disableAfterActivation": True, "onlyByGOOD": True,
             "OnAttackByCharacter": [call("/PLATFORM", "RotatingPlatformItem", "ToFinalPos", "dynamic")],
             "OnActivate": [call("/TOPPLE_2", "", "SetActive", "bool", False)]}}]},
    ]


def scales():
    # A hero standing on the scales is enough: a second of weighing later the lift goes down and the bar on
    # its rope rises as far.
    marks = {"name": "BALANCE_UI", "transform": {"position": [49, 3.2, 4.5]},
             "components": [{"class": "BalanceUI", "fields": {"unitOff": "/BALANCE_UI/Off", "unitOn": "/BALANCE_UI/On",
                                                               "marginx": 0.6}}],
             "children": [{"name": "Off", "components": [quad(0.4, 0.4, [0.2, 0.2, 0.2, 1], 6, layer=None)]},
                          {"name": "On", "transform": {"position": [0, 0, -0.01]},
                           "components": [quad(0.4, 0.4, [1, 0.85, 0.1, 1], 7, layer=None)]}]}
    return [
        {"name": "BALANCE", "transform": {"position": [50, 0, 0]},
         "components": box([4, 2, 4], [0, 1, 0]) + [{"class": "BalanceItem", "fields": {
             "processAlsoEnemies": False,
             "OnWeightChanged": [call("/PULLEY", "PulleyItem", "CurrenWeight", "dynamic")]}}],
         "children": [{"name": "Plate", "transform": {"position": [0, 0.03, 0], "rotation": [90, 0, 0]},
                       "components": [quad(4, 4, [0.55, 0.55, 0.6, 1], 1, layer=None)]}]},
        marks,
        {"name": "LIFT", "transform": {"position": [54, 0, 4.5]},
         "components": [{"class": "ElevatorItem", "fields": {
             "platform": "/LIFT_DECK", "targetUp": "/LIFT/Up", "targetDown": "/LIFT/Down", "isUp": True}}],
         "children": [{"name": "Up", "transform": {"position": [0, 4, 0]}},
                      {"name": "Down", "transform": {"position": [0, 0.5, 0]}}]},
        {"name": "LIFT_DECK", "transform": {"position": [54, 4, 4.5]}, "components": [quad(2, 0.6, [0.3, 0.4, 0.7, 1], 5, layer=None)]},
        {"name": "ROPE_BAR", "transform": {"position": [57, 1.5, 4.5]}, "components": [quad(0.5, 3, [0.7, 0.2, 0.2, 1], 5, layer=None)]},
        {"name": "PULLEY", "components": [{"class": "PulleyItem", "fields": {
            "WeightNeeded": 1, "balance": "/BALANCE", "elevator": "/LIFT", "elevatorPlatform": "/LIFT_DECK", "balanceUI": "/BALANCE_UI",
            "platformDirection": "DOWN", "movingPlatform": "/ROPE_BAR", "movetime": 2, "waitOnWeightReached": 1}}]},
    ]


def time_bar():
    bar = lambda n, color, order: {"name": n, "layer": 6, "components": [{"class": "SlicedSprite", "fields": {
        "sprite": "hud_bars/bar", "dimensions": [400, 16], "color": color, "sortingOrder": order, "anchor": "LowerLeft"}}]}
    return {"name": "TIMEBAR", "layer": 6, "transform": {"position": [-200, 150, 0]},
            "components": [{"class": "TimeBar", "fields": {
                "timeBar": "/TIMEBAR/Container", "barContainer": "/TIMEBAR/Container",
                "bar": {"path": "/TIMEBAR/Container/HpBar", "component": "HUDHpBar"}}}],
            "children": [{"name": "Container", "layer": 6, "active": False, "children": [
                {"name": "HpBar", "layer": 6, "components": [{"class": "HUDHpBar", "fields": {
                    "BAR_W": 400, "BAR_H": 16, "positiveBar": "/TIMEBAR/Container/HpBar/Positive",
                    "negativeBar": "/TIMEBAR/Container/HpBar/Negative"}}],
                 "children": [bar("Back", "#202028", 70), bar("Negative", "#E03030", 71),
                              bar("Positive", "#FFEB04", 72)]}]}]}


def logic():
    objects = [
        {"name": "TR_START", "transform": {"position": [-14, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnable": "TR_BIKERS", "CamArea": AREA}}]},
        # A step into the level first: the enemy manager's start-up pass switches every wave's enemies off
        # a moment after the load, and a fight begun before it would lose its first enemies to it.
        {"name": "TR_BIKERS", "transform": {"position": [-8, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "EG_BIKERS", "CamArea": AREA}}]},
        # The bikers come in from the right edge of the first screen and ride at the heroes.
        group("EG_BIKERS", "TR_DOOR", [spawner("EG_BIKERS", "SpawnBikeNear", 6, -2.5),
                                       spawner("EG_BIKERS", "SpawnBikeFar", 8, 2.5)]),
        {"name": "TR_DOOR", "transform": {"position": [10, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "EG_DOOR", "CamArea": AREA}}]},
        # Behind the door: they come up to it and wait there for the heroes.
        group("EG_DOOR", "TR_SCALES", [spawner("EG_DOOR", "SpawnBehindNear", 22, -1.5, 17.5),
                                       spawner("EG_DOOR", "SpawnBehindFar", 22, 1.5, 17.5)]),
        {"name": "TR_SCALES", "transform": {"position": [46, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "TR_EXIT", "CamArea": AREA}}]},
        {"name": "TR_EXIT", "transform": {"position": [60, 0, 0]},
         "components": box([4, 3, 10], [0, 1.5, 0]) + [
             {"class": "AreaItem", "fields": {"colliderMeaning": "AREA", "faction": "GOOD", "interactionType": "GRAB"}},
             {"class": "LTrigger", "fields": {
                 "GoOnPassX": False, "GoOnPressAction": "TR_PANEL", "GoOnTimeout": "TR_PANEL", "timeout": 60,
                 "CamArea": AREA,
                 "LogicEvents": {
                     "OnExecute": [call("/TIMEBAR", "TimeBar", "Execute", "object",
                                        {"path": "/TR_EXIT", "component": "LTrigger"})],
                     "OnEnd": [call("/TIMEBAR", "TimeBar", "End")]}}}]},
        {"name": "TR_PANEL", "layer": INTERACTIVE, "transform": {"position": [66, 0, 0]},
         "components": box([1.5, 3, 3], [0, 1.5, 0], trigger=False, body=False) + [
             {"class": "ActivatorByInteraction", "fields": {
                 "interactionPoints": ["/TR_PANEL/Point"], "interactionType": "GRAB",
                 "OnEndInteraction": [call("/TR_PANEL/Gfx", "SpriteAnimator", "Play", "string", "panel_used")]}},
             {"class": "LTrigger", "fields": {"GoOnPassX": False, "GoOnPressAction": "TR_END", "CamArea": AREA}}],
         "children": [{"name": "Point", "transform": {"position": [-1.2, 0, 0]}},
                      {"name": "Gfx", "transform": {"position": [0, 0, 1.2]}, "components": sprite_parts("devices2", "Panel", 5, True)}]},
        {"name": "TR_END", "transform": {"position": [68, 0, 0]}, "components": [{"class": "LEndLevel"}]},
    ]
    return objects


def waves():
    def enemies(entries):
        return [{"EnemyType": t, "Enabled": True, "RandomSpawnPoint": False, "SpawnPoint": sp, "name": n}
                for t, sp, n in entries]
    return {"EnemyGroups": [
        {"Name": "EG_BIKERS", "subHordes": [{"Name": "EG_BIKERS_H1", "OverrideEnemiesStats": False, "Enemies": enemies(
            [(BIKER, "SpawnBikeNear", "bikerNear"), (BIKER, "SpawnBikeFar", "bikerFar")])}]},
        {"Name": "EG_DOOR", "subHordes": [{"Name": "EG_DOOR_H1", "OverrideEnemiesStats": False, "Enemies": enemies(
            [(0, "SpawnBehindNear", "thugNear"), (0, "SpawnBehindFar", "thugFar")])}]},
    ]}


def main():
    frame = json.load(open(FRAME))
    by_name = {o["name"]: o for o in frame["objects"]}
    shell = [copy.deepcopy(by_name[n]) for n in KEEP]
    for o in shell:
        if o["name"] == "_ENEMIES":
            prefabs = o["components"][0]["fields"]["prefabs"]
            while len(prefabs) <= BIKER:
                prefabs.append({"name": "UNUSED_%d" % len(prefabs), "mainPrefab": "Characters/ENEMY_BASE", "variants": []})
            prefabs[BIKER] = {"name": "ENEMYBIKER", "mainPrefab": "Characters/ENEMY_BIKER", "variants": []}
        if o["name"] == "Quab":
            o["transform"] = {"position": [-14, 0, -1]}
        if o["name"] == "Orvanel":
            o["transform"] = {"position": [-16, 0, 1]}
    head = [o for o in shell if o["name"] not in ("_LOGIC", "Quab", "Orvanel")]
    area = {"name": "AREA_DEVICES2", "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [-20, 0, -4], "bottomRightUp": [70, 0, 4], "color": "#4080C0"}}]}
    # Food between the fights, as a level leaves it for heroes worn down by the bikes.
    food = [{"template": "Items/Chicken", "name": "Chicken0", "transform": {"position": [8, 0, -3]}},
            {"template": "Items/Hamburger", "name": "Hamburger1", "transform": {"position": [9, 0, 2.5]}},
            {"template": "Items/Apple", "name": "Apple2", "transform": {"position": [30, 0, -2]}}]
    objects = head + [area] + ground() + food + [hitting_door(), fist()] + cart() + toppling_platform() + scales() + [time_bar()]
    objects += [o for o in shell if o["name"] in ("Quab", "Orvanel", "_LOGIC")] + logic()
    for path, data in ((OUT, {"objects": objects}), (WAVES, waves()), (ART, art())):
        with open(path, "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
