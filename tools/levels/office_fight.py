#!/usr/bin/env python3
"""The office fight of Chinatown as scene objects, and the test level that holds it after a checkpoint.

`office_fight(root)` gives the fight's objects under one root object (default "OFFICE_FIGHT"): the office
floor, the boss at his desk and his chair, Fornaxi and Tellumo with their enemy lists, the two elevators
with their buttons, three strong boxes with their gauges and the gauge of all boxes, the hiding places,
the exits, the three cutscenes and the fight component "BOSS02_CHINATOWN" itself. Every reference inside
it is a path under the root. `office_logic(root, before, after)` gives the level logic that runs it: a
checkpoint trigger, the fight and its way on. The boss's desk stands where his seated state puts him
(994.02, 0, 14.5), so the office keeps its place in any level that takes it.

To lift it into a level: append `office_fight()` to the level's objects, link its logic items into the
level's chain with `office_logic(before=..., after=...)`, and give the level a camera area over
x 978..1010, z 12..17 (the office's own is `AREA_OFFICE`).

    python3 tools/levels/office_fight.py [BASE_SCENE] [OUT_SCENE]

writes the test level (default tests/content/scenes/LVL_OFFICETEST.json) from the game, player, camera
and HUD objects of a base test level (default tests/content/scenes/LVL_CAPTAINTEST.json).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import backdrop, quad  # noqa: E402

ROOT = "OFFICE_FIGHT"
SEAT = (994.0229, 0.0, 14.49847)  # the boss's seat at the desk
FRAME = ("_GAME", "_PLAYERS", "_LEVEL", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD", "_LOGIC")


def obj(name, pos=None, components=None, children=None, layer=None, active=None, template=None, overrides=None):
    o = {"name": name}
    if template:
        o["template"] = template
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if pos is not None:
        o["transform"] = {"position": list(pos)}
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    if overrides:
        o["overrides"] = overrides
    return o


SMALL = {"button", "money", "arrow", "strongbox_cover", "gauge_icon"}  # the small collection's sprites


def prop_sprite(name, sprite, order=4, animated=False, pos=(0, 0, 0), active=None):
    collection = "office_small" if sprite in SMALL else "office_props"
    comps = [{"class": "ToolkitSprite", "fields": {"collection": collection, "spriteName": sprite,
                                                   "sortingOrder": order}}]
    if animated:
        comps.append({"class": "SpriteAnimator", "fields": {"library": "office_props", "playAutomatically": False}})
    return obj(name, pos, comps, active=active)


def elevator(root, name, x, with_summons_point):
    p = f"/{root}/{name}"
    door = {"class": "ElevatorDoor", "fields": {
        "doorA": {"path": f"{p}/LeafA", "component": "SpriteAnimator"},
        "doorB": {"path": f"{p}/LeafB", "component": "SpriteAnimator"},
        "openAnimNameA": "elevator_open_A", "openAnimNameB": "elevator_open_B",
        "closeAnimNameA": "elevator_close_A", "closeAnimNameB": "elevator_close_B",
        "upAnimNameA": "elevator_up_A", "upAnimNameB": "elevator_up_B",
        "downAnimNameA": "elevator_down_A", "downAnimNameB": "elevator_down_B",
        "navMeshPoint": f"{p}/NavPoint", "button": f"{p}/Button", "arrow": f"{p}/Arrow",
        "doorRingSfx": "event:/Boss/Chinatown/ElevatorRing"}}
    button = obj("Button", (x + 2.6, 0, 19.6), [
        {"class": "BoxCollider", "fields": {"size": [0.8, 2, 1.0], "center": [0, 1, 0]}},
        {"class": "ElevatorDoorButton", "fields": {"door": p, "onlyByGOOD": True, "showHint": False,
                                                   "activateSfx": "event:/Items/Switch/Button"}}],
        [prop_sprite("Sprite", "button", 5)], layer=11)
    return obj(name, (x, 0, 20.0), [door], [
        prop_sprite("Frame", "elevator_frame", 2),
        prop_sprite("LeafA", "elevator_frame", 3, True, (-0.8, 0, -0.05)),
        prop_sprite("LeafB", "elevator_frame", 3, True, (0.8, 0, -0.05)),
        obj("NavPoint", (x, 0, 18.2)),
        obj("SpawnPoint", (x, 0, 18.8)),
        prop_sprite("Arrow", "arrow", 8, pos=(0, 4.5, -0.1), active=False),
        button])


# The office's fighters swing a blow or two and then rest a moment before they strike again (the charts of
# content/resources/AI/EnemyOffice): the summoners hit hard, and a player meets them between combos.
OFFICE_CHART = "EnemyOffice/Main"


def summoner_lists(root, elevator_name, first_count, second_count):
    door = {"path": f"/{root}/{elevator_name}", "component": "ElevatorDoor"}
    point = f"/{root}/{elevator_name}/SpawnPoint"

    def one(count, next_index):
        return {"enemiesPrefabs": ["Characters/ENEMY_BASE"], "enemiesPrefabSelectionMode": 1,
                "dontSpawnIfEnemiesStillAliveQty": 1, "spawnPoints": [point], "spawnDelegate": door,
                "exitCondition": 1, "afterSpawnCount": count, "nextListIndex": next_index}

    # The second list runs on by itself: it is the one the summoner keeps for the last phase.
    return [one(first_count, 1), one(second_count, 1)]


def summoner(root, name, template, stats_class, x, elevator_name):
    return obj(name, (x, 0, 20.6), template=template, overrides=[
        {"path": "CharacterCommander", "component": "CharacterCommander_CPU",
         "fields": {"disableOnStart": True, "AI_FC_TemplateName": OFFICE_CHART}},
        {"path": "CharacterStats", "component": stats_class,
         "fields": {"health": 200, "maxHealth": 200, "autoSummon": False,
                    "enemiesLists": summoner_lists(root, elevator_name, 2, 2)}}])


def gauge(name, pos, active=False):
    bar = "hud_bars/bar"
    return obj(name, pos, [{"class": "HUDStrongBox", "fields": {
        "BAR_W": 50, "positiveSprite": {"path": f"/{ROOT}/Gauges/{name}/Positive", "component": "SlicedSprite"},
        "negativeSprite": {"path": f"/{ROOT}/Gauges/{name}/Negative", "component": "SlicedSprite"},
        "icon": {"path": f"/{ROOT}/Gauges/{name}/Icon", "component": "ToolkitSprite"},
        "arrow": f"/{ROOT}/Gauges/{name}/Arrow"}}], [
        obj("Back", (0, 0, 0.3), [{"class": "SlicedSprite", "fields": {
            "sprite": bar, "dimensions": [50, 5], "color": "#202028", "sortingOrder": 110, "anchor": "LowerLeft"}}],
            layer=6),
        obj("Negative", (0, 0, 0.2), [{"class": "SlicedSprite", "fields": {
            "sprite": bar, "dimensions": [50, 5], "color": "#E03030", "sortingOrder": 111, "anchor": "LowerLeft"}}],
            layer=6),
        obj("Positive", (0, 0, 0.1), [{"class": "SlicedSprite", "fields": {
            "sprite": bar, "dimensions": [50, 5], "color": "#E0C040", "sortingOrder": 112, "anchor": "LowerLeft"}}],
            layer=6),
        obj("Icon", (-10, 2, 0.1), [{"class": "ToolkitSprite", "fields": {
            "collection": "office_small", "spriteName": "gauge_icon", "sortingOrder": 112}}], layer=6),
        obj("Arrow", (25, 14, 0.1), [{"class": "ToolkitSprite", "fields": {
            "collection": "office_small", "spriteName": "arrow", "sortingOrder": 112}}], layer=6, active=False)],
        layer=6, active=active)


def strong_box(root, i, x, z):
    p = f"/{root}/StrongBoxes/Box{i}"
    money = [prop_sprite(f"Money{k}", "money", 6, pos=(-1.0 + 0.5 * k, 0.2, -0.6)) for k in range(5)]
    return obj(f"Box{i}", (x, 0, z), [{"class": "StrongBox", "fields": {
        "cover": f"{p}/Cover", "interactionPoint": f"{p}/Point", "hud": f"/{root}/Gauges/Gauge{i}",
        "moneySprites": [f"{p}/Money{k}" for k in range(5)]}}],
        [prop_sprite("Sprite", "strongbox", 4), prop_sprite("Cover", "strongbox_cover", 5, pos=(0, 2.9, -0.1)),
         obj("Point", (x, 0, z - 1.6))] + money)


def hiding_place(name, x, z):
    # The walk-to spot in front of the table, and under it its first child: the spot under the table.
    return obj(name, (x, 0, z), children=[obj("Under", (x, 0, z + 1.2)),
                                          prop_sprite("Table", "table", 7, pos=(x, 0, z + 0.8))])


def cutscene(root, name, timeline):
    return obj(name, (SEAT[0], 0, 14.5), [
        {"class": "TimelineDirector", "fields": {"timeline": timeline}},
        {"class": "Cutscene", "fields": {"director": {"path": f"/{root}/Cutscenes/{name}",
                                                      "component": "TimelineDirector"}}}])


def fix_child_positions(o, parent=(0.0, 0.0, 0.0)):
    """The helpers above write world positions for the places the fight's rules read and local offsets for
    sprites; a scene's transforms are local, so world ones are made relative to their parent here."""
    t = o.get("transform", {})
    world = o.pop("_world", None)
    if "position" in t and world:
        t["position"] = [t["position"][k] - parent[k] for k in range(3)]
    here = tuple(parent[k] + t.get("position", [0, 0, 0])[k] for k in range(3))
    for c in o.get("children", []):
        fix_child_positions(c, here)


def mark_world(o, names):
    if o.get("name") in names and "transform" in o:
        o["_world"] = True
    for c in o.get("children", []):
        mark_world(c, names)


def office_fight(root=ROOT):
    r = f"/{root}"
    boxes = [strong_box(root, 0, 978.0, 19.6), strong_box(root, 1, 994.0, 20.4), strong_box(root, 2, 1010.0, 19.6)]
    gauges = [gauge(f"Gauge{i}", (0, 0, -5)) for i in range(3)] + [gauge("Total", (-25, 300, -5))]
    fight = {"class": "BossFight_BOSS02_CHINATOWN", "fields": {
        "musicParamOnBegin": 1,
        "tellumo": f"{r}/Tellumo", "fornaxi": f"{r}/Fornaxi", "boss": f"{r}/Boss",
        "tellumoHidePosition": f"{r}/Hiding/TellumoHide/Under", "fornaxiHidePosition": f"{r}/Hiding/FornaxiHide/Under",
        "bossHidePosition": f"{r}/Hiding/BossHide/Under",
        "exitPositions": [f"{r}/Exits/Exit{i}" for i in range(3)],
        "bossChair": f"{r}/ChairRail/Chair", "bossSeatPosition": f"{r}/BossSeat", "cs09b_moveLittleItaly01": f"{r}/cs09b_moveLittleItaly01",
        "tellumoStartPointOnRestart": f"{r}/TellumoRestartPoint", "chairToDestroyOnRestart": f"{r}/SecondChair",
        "fornaxiElevator": f"{r}/FornaxiElevator", "tellumoElevator": f"{r}/TellumoElevator",
        "strongBoxes": [f"{r}/StrongBoxes/Box{i}" for i in range(3)],
        "hudStrongBoxTotal": f"{r}/Gauges/Total",
        "csBossEscapeWithMoney": f"{r}/Cutscenes/CS_BOSS02_EscapeWithMoney",
        "csBossFallAndLoseMoney": f"{r}/Cutscenes/CS_BOSS02_FallAndLoseMoney",
        "csBossEscapeEnding": f"{r}/Cutscenes/CS_BOSS02_EscapeEnding"}}
    children = [
        obj("Floor", (994, -0.5, 14.5), [
            {"class": "BoxCollider", "fields": {"size": [52, 1, 15]}},
            {"class": "NavMeshSource", "fields": {"size": [52, 1, 15]}}, {"class": "NavMeshSurface"}], layer=10),
        obj("FloorView", (994, 0, 14.5), [quad(56, 16, [0.42, 0.4, 0.46, 1])]),
        # Indoors: the back wall rises past the top of the view and the side walls stand across the floor's
        # ends, so no sky shows over or beside the office.
        obj("BackWall", (994, 8, 21.8), [backdrop(quad(92, 16, [0.3, 0.32, 0.4, 1], 1))]),
        obj("SideWallLeft", (956, 10, 6.4), [quad(20, 40, [0.24, 0.25, 0.32, 1], 4)]),
        obj("SideWallRight", (1032, 10, 6.4), [quad(20, 40, [0.24, 0.25, 0.32, 1], 4)]),
        prop_sprite("Desk", "desk", 6, pos=(SEAT[0] + 1.6, 0, SEAT[2] - 0.4)),
        obj("ChairRail", (SEAT[0] - 44.62 + 2.2, 0, SEAT[2] + 0.1),
            children=[prop_sprite("Chair", "chair", 3, pos=(44.62, 0, 0))]),
        prop_sprite("SecondChair", "chair", 3, pos=(1000.0, 0, 16.5)),
        obj("BossSeat", SEAT),
        obj("Boss", SEAT, template="Characters/BOSS_LITTLEITALY"),
        summoner(root, "Fornaxi", "Characters/BOSS_FORNAXI", "CharacterStats_FORNAXI", 984.0, "FornaxiElevator"),
        summoner(root, "Tellumo", "Characters/BOSS_TELLUMO", "CharacterStats_TELLUMO", 1004.0, "TellumoElevator"),
        elevator(root, "FornaxiElevator", 984.0, True),
        elevator(root, "TellumoElevator", 1004.0, True),
        obj("StrongBoxes", children=boxes),
        obj("Gauges", (0, 0, 0), children=gauges, layer=6),
        obj("Hiding", children=[hiding_place("FornaxiHide", 987.0, 12.2), hiding_place("TellumoHide", 1001.0, 12.2),
                                hiding_place("BossHide", 996.5, 11.2)]),
        obj("Exits", children=[obj("Exit0", (970.5, 0, 12.0)), obj("Exit1", (1017.5, 0, 12.0)),
                               obj("Exit2", (1017.5, 0, 18.0))]),
        obj("cs09b_moveLittleItaly01", (997.0, 0, 10.5)),
        obj("TellumoRestartPoint", (1004.0, 0, 16.8)),
        obj("Cutscenes", children=[cutscene(root, "CS_BOSS02_EscapeWithMoney", "BOSS02_CHINATOWN_EscapeWithMoney"),
                                   cutscene(root, "CS_BOSS02_FallAndLoseMoney", "BOSS02_CHINATOWN_FallAndLoseMoney"),
                                   cutscene(root, "CS_BOSS02_EscapeEnding", "BOSS02_CHINATOWN_EscapeEnding")]),
        obj("BOSS02_CHINATOWN", components=[fight]),
        obj("AREA_OFFICE", components=[{"class": "CameraArea", "fields": {
            "topLeftDown": [978, 0, 12], "bottomRightUp": [1010, 0, 17], "color": "#7A5AA5"}}]),
    ]
    o = obj(root, (0, 0, 0), children=children)
    # Places the rules read are written in world coordinates; sprites beside them are local offsets.
    mark_world(o, {"NavPoint", "SpawnPoint", "Button", "Point", "Under", "Table"})
    fix_child_positions(o)
    return o


def office_logic(root=ROOT, before="TR_START", after="TR_END"):
    """The checkpoint before the fight and the fight; `after` is where a won fight goes on."""
    return [
        obj("TR_OFFICE", (981, 0, 14.5), [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_OFFICE",
                                                                            "isLevelCheckpoint": True}}]),
        obj("BF_OFFICE", (983, 0, 14.5), [{"class": "LBossFight", "fields": {
            "bossFight": f"/{root}/BOSS02_CHINATOWN", "GoOnSuccess": after, "GoOnFailed": "TR_OFFICE"}}]),
    ]


def hero(template, name, pos):
    return obj(name, pos, template=template, overrides=[
        {"path": "CharacterStats", "component": "CharacterStats", "fields": {"health": 2500, "maxHealth": 2500}}])


def test_level(base):
    frame = [o for o in base["objects"] if o.get("name") in FRAME]
    for o in frame:
        if o["name"] == "CameraHandler":
            o["transform"] = {"position": [994, 4, 14.5]}
    objects = frame + [
        hero("Characters/HERO_QUAB", "Quab", (974, 0, 13.8)),
        hero("Characters/HERO_ORVANEL", "Orvanel", (972, 0, 15.6)),
        office_fight(),
        obj("TR_START", (978, 0, 14.5), [{"class": "LTrigger", "fields": {"GoOnEnter": "TR_OFFICE"}}]),
    ] + office_logic() + [obj("TR_END", (1008, 0, 14.5), [{"class": "LEndLevel"}])]
    return {"objects": objects}


def main():
    base_path = sys.argv[1] if len(sys.argv) > 1 else "tests/content/scenes/LVL_CAPTAINTEST.json"
    out_path = sys.argv[2] if len(sys.argv) > 2 else "tests/content/scenes/LVL_OFFICETEST.json"
    with open(base_path, encoding="utf-8") as f:
        base = json.load(f)
    with open(out_path, "w", encoding="utf-8") as f:
        json.dump(test_level(base), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
