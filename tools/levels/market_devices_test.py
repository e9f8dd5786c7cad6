#!/usr/bin/env python3
"""Writes the market devices test level, tests/content/scenes/LVL_MARKETDEVICESTEST.json: the push box with
its ghost outline, the co-op bench and the lift puzzle (the yellow lift with its lever on the deck, the
blue lift that bridges the way to the tower), in that order from left to right, then the tower top where
the level ends. The game controller, cameras and HUD are taken as they stand from LVL_DEVICESTEST, so the
two test levels share one frame. Run again after a change: it rewrites the whole file.

    python3 tools/levels/market_devices_test.py
"""
import json

from scene_parts import coop_bench, corner, quad, sprite_parts

SHELL_FROM = "tests/content/scenes/LVL_DEVICESTEST.json"
OUT = "tests/content/scenes/LVL_MARKETDEVICESTEST.json"
SHELL = ("_GAME", "_PLAYERS", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD")
GROUND = 10       # the layer the heroes' ground ray looks for
INTERACTIVE = 12  # the layer the interaction ray looks for
TOP = 4.0         # height of the tower top and of a raised lift deck
LIFT_TIME = 2.5


def trigger(size, center, body=True):
    comps = [{"class": "BoxCollider", "fields": {"size": size, "center": center, "isTrigger": True}}]
    if body:
        comps.append({"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}})
    return comps


def ground(name, center, size, color):
    x, y, z = center
    top = y + size[1] / 2
    return [
        {"name": name, "layer": GROUND, "transform": {"position": center},
         "components": [{"class": "BoxCollider", "fields": {"size": size}},
                        {"class": "NavMeshSource", "fields": {"size": size}}, {"class": "NavMeshSurface"}]},
        {"name": name + "Top", "transform": {"position": [x, top, z], "rotation": [90, 0, 0]},
         "components": [quad(size[0], size[2], color, 0)]},
    ]


def push_box():
    # The box moves six units to its outline; the outline shows after a second of pushing (the market's
    # own box waits longer) and the box snaps into it.
    box = {"name": "PUSHBOX", "layer": INTERACTIVE, "transform": {"position": [-6, 0, 0]},
           "components": [{"class": "BoxCollider", "fields": {"size": [2.4, 2.4, 2.4], "center": [0, 1.2, 0]}},
                          {"class": "DraggableItem", "fields": {
                              "interactionPoints": ["/PUSHBOX/Hold"], "interactionType": "GRAB",
                              "corners": ["/PUSHBOX/CornerRight", "/PUSHBOX/CornerLeft", "/PUSHBOX/CornerNear",
                                          "/PUSHBOX/CornerFar"],
                              "animSprite": "/PUSHBOX/Sprite", "animClipName": "box_drag"}}],
           "children": [
               {"name": "Hold", "transform": {"position": [-1.8, 0, 0]}},
               corner("CornerRight", [1.2, 0, 0], [0.3, 0, 0]),
               corner("CornerLeft", [-1.2, 0, 0], [-0.3, 0, 0]),
               corner("CornerNear", [0, 0, -1.2], [0, 0, -0.3]),
               corner("CornerFar", [0, 0, 1.2], [0, 0, 0.3]),
               {"name": "Sprite", "transform": {"position": [0, 0, 0]}, "components": sprite_parts("market_devices", "PushBox", 5, True)},
           ]}
    ghost = {"name": "BOX_GHOST", "transform": {"position": [0, 0, 0]},
             "children": [{"name": "Outline", "components": sprite_parts("market_devices", "BoxGhost", 4)}]}
    hint = {"name": "BOX_HINT", "components": [{"class": "LVL02_MARKET_BoxHint", "fields": {
        "draggableBox": "/PUSHBOX", "ghostBox": "/BOX_GHOST", "ghosts": ["/BOX_GHOST/Outline"],
        "startDelay": 1.0, "onReachSnap": True}}]}
    return [box, ghost, hint]


def bench():
    seat = {"name": "Seat", "transform": {"position": [0, 0.9, 0]},
            "components": [quad(3.2, 0.35, [0.62, 0.42, 0.22, 1], 5, layer=None)]}
    legs = {"name": "Legs", "transform": {"position": [0, 0.45, -0.1]},
            "components": [quad(2.6, 0.9, [0.3, 0.22, 0.12, 1], 4, layer=None)]}
    item = coop_bench(8, trigger([5, 3, 4], [0, 1.5, 0]), seat, legs, INTERACTIVE)
    # While the player's hero is at the bench, the computer partner comes to its free end once he holds it.
    area = {"name": "AREA_BENCH", "transform": {"position": [8, 1, 0]},
            "components": trigger([8, 3, 10], [0, 0, 0]) + [{"class": "AIArea", "fields": {"rules": [
                {"target": "FRIEND_AI", "type": "FLOW_CHART", "flowchartPath": "Player/CoopItem"}]}}]}
    return [item, area]


def lift(colour, x, deck_color, lever):
    """A lift at x whose deck is six units wide and as deep as the floor; its walkable top when raised is
    the link it shows at its upper end."""
    name = "LIFT_" + colour
    deck = "/" + name + "_DECK"
    fields = {"platform": deck, "targetUp": "/" + name + "/Up", "targetDown": "/" + name + "/Down",
              "moveTime": LIFT_TIME, "toggleLinksUp": ["/" + colour + "_TOP_NAV"],
              "toggleMove": ["/" + name + "/Moving"], "platformShadow": "/" + name + "/Shadow"}
    if lever:
        fields["switchItem"] = lever
    objects = [
        {"name": name, "transform": {"position": [x, 0, 0]},
         "components": trigger([6, 10, 10], [0, 5, 0]) + [{"class": "ElevatorItem", "fields": fields}],
         "children": [{"name": "Up", "transform": {"position": [0, TOP, 0]}},
                      {"name": "Down", "transform": {"position": [0, 0, 0]}},
                      {"name": "Moving", "active": False, "transform": {"position": [0, 0.05, -4.6]},
                       "components": sprite_parts("market_devices", "Sparks", 6)},
                      {"name": "Shadow", "transform": {"position": [0, 0.02, 0]},
                       "components": sprite_parts("market_shadow", "LiftShadow", 1)}]},
        {"name": name + "_DECK", "layer": GROUND, "transform": {"position": [x, 0, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [6, 0.5, 10], "center": [0, -0.25, 0]}}],
         "children": [{"name": "Top", "transform": {"position": [0, 0.01, 0], "rotation": [90, 0, 0]},
                       "components": [quad(6, 10, deck_color, 1)]},
                      {"name": "Front", "transform": {"position": [0, -0.25, -5]},
                       "components": [quad(6, 0.5, [c * 0.7 for c in deck_color[:3]] + [1], 2)]},
                      {"name": "PartnerSpot", "transform": {"position": [-1.5, 0, -1]}}]},
        {"name": colour + "_TOP_NAV", "active": False, "transform": {"position": [x, TOP - 0.25, 0]},
         "components": [{"class": "NavMeshSource", "fields": {"size": [6, 0.5, 10]}}]},
    ]
    return objects


def lever_on_deck(colour, deck, at):
    name = "LEVER_" + colour
    path = "/" + deck + "/" + name
    return {"name": name, "layer": INTERACTIVE, "transform": {"position": at},
            "components": [{"class": "BoxCollider", "fields": {"size": [0.8, 3, 1.5], "center": [0, 0.5, 0]}},
                           {"class": "SwitchItem", "fields": {
                               "interactionPoints": [path + "/Point"], "interactionType": "GRAB", "IsToggle": True,
                               "switchAnimator": path + "/Sprite", "animSwitchOn": "lever_on",
                               "animSwitchOff": "lever_off", "switchSound": "event:/Items/Switch/Lever",
                               "OnSwitchOn": [{"target": "/LIFT_" + colour, "component": "ElevatorItem",
                                               "method": "MoveUp", "arg": "bool", "value": False}],
                               "OnSwitchOff": [{"target": "/LIFT_" + colour, "component": "ElevatorItem",
                                                "method": "MoveDown", "arg": "bool", "value": False}]}}],
            "children": [{"name": "Point", "transform": {"position": [-1.0, 0, 0]}},
                         {"name": "Sprite", "transform": {"position": [0, 0, 0.8]}, "components": sprite_parts("market_devices", "Lever", 5, True)}]}


def blast(name, at):
    return [{"name": name + "_SPARKS", "active": False, "transform": {"position": at},
             "components": sprite_parts("market_devices", "Sparks", 7)},
            {"name": name + "_EXPLOSION", "active": False, "transform": {"position": at},
             "components": sprite_parts("market_devices", "Explosion", 8)},
            {"name": name + "_SMOKE", "active": False, "transform": {"position": [at[0], at[1] + 0.5, at[2]]},
             "components": sprite_parts("market_devices", "Smoke", 7)}]


def puzzle():
    objects = lift("YELLOW", 18, [0.85, 0.72, 0.2, 1], "/LIFT_YELLOW_DECK/LEVER_YELLOW")
    objects[1]["children"].append(lever_on_deck("YELLOW", "LIFT_YELLOW_DECK", [2.2, 0, 3]))
    objects += lift("BLUE", 24, [0.25, 0.45, 0.85, 1], "/LEVER_BLUE")
    # The blue lever stands on the floor before the lifts: the puzzle jams it once a hero is up.
    blue = lever_on_deck("BLUE", "LIFT_BLUE_DECK", [0, 0, 0])
    blue["transform"]["position"] = [12, 0, 4]
    fields = blue["components"][1]["fields"]
    fields["interactionPoints"] = ["/LEVER_BLUE/Point"]
    fields["switchAnimator"] = "/LEVER_BLUE/Sprite"
    objects.append(blue)
    objects += blast("YELLOW", [20.2, 1.2, 3]) + blast("BLUE", [12, 1.2, 4])
    objects.append({"name": "ELEVATOR_PUZZLE", "transform": {"position": [21, TOP, 0]},
                    "components": [{"class": "LVL02_MARKET_elevatorPuzzle", "fields": {
                        "switchBlue": "/LEVER_BLUE", "switchYellow": "/LIFT_YELLOW_DECK/LEVER_YELLOW",
                        "elevatorBlue": "/LIFT_BLUE", "elevatorYellow": "/LIFT_YELLOW",
                        "switchBlueSparks": "/BLUE_SPARKS", "switchBlueExplosion": "/BLUE_EXPLOSION",
                        "switchBlueSmoke": "/BLUE_SMOKE", "switchYellowSparks": "/YELLOW_SPARKS",
                        "switchYellowExplosion": "/YELLOW_EXPLOSION", "switchYellowSmoke": "/YELLOW_SMOKE"}}]})
    # When the player's hero steps onto the yellow deck, the computer partner steps on too; once the lift
    # has taken the hero up out of the area, the partner follows him again.
    objects.append({"name": "DLG_LIFT", "components": [{"class": "AIScriptDelegate_MoveToObject",
                                                        "fields": {"target": "/LIFT_YELLOW_DECK/PartnerSpot"}}]})
    objects.append({"name": "AREA_LIFT", "transform": {"position": [18, 1, 0]},
                    "components": trigger([6, 2, 10], [0, 0, 0]) + [{"class": "AIArea", "fields": {"rules": [
                        {"target": "FRIEND_AI", "type": "SCRIPT_DELEGATE", "scriptDelegate": "/DLG_LIFT"}]}}]})
    return objects


def main():
    shell = {o["name"]: o for o in json.load(open(SHELL_FROM))["objects"]}
    objects = [shell[n] for n in SHELL[:2]]
    objects.append({"name": "_LEVEL", "components": [{"class": "LevelManager",
                                                       "fields": {"quab": "/Quab", "orvanel": "/Orvanel"}}]})
    objects += [shell[n] for n in SHELL[2:]]
    objects.append({"name": "AREA_MARKETDEVICESTEST", "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [-20, 0, -4], "bottomRightUp": [44, 0, 4], "color": "#C08040"}}]})
    objects += ground("Floor", [12, -0.5, 0], [64, 1, 10], [0.5, 0.48, 0.42, 1])
    objects += ground("Tower", [35.5, TOP / 2, 0], [17, TOP, 10], [0.55, 0.45, 0.35, 1])
    objects.append({"name": "TowerFront", "transform": {"position": [35.5, TOP / 2, -5]},
                    "components": [quad(17, TOP, [0.38, 0.3, 0.22, 1], 0)]})
    objects += push_box() + bench() + puzzle()
    objects.append({"template": "Characters/HERO_QUAB", "name": "Quab", "transform": {"position": [-14, 0, 0]}})
    objects.append({"template": "Characters/HERO_ORVANEL", "name": "Orvanel", "transform": {"position": [-16, 0, 0]},
                    "overrides": [{"path": "CharacterStats", "component": "CharacterStats", "fields": {"tags": 5}}]})
    objects.append({"name": "_LOGIC", "components": [{"class": "LevelLogic"}]})
    objects.append({"name": "TR_START", "transform": {"position": [-14, 0, 0]},
                    "components": [{"class": "LTrigger", "fields": {"GoOnEnable": "TR_TOP"}}]})
    objects.append({"name": "TR_TOP", "transform": {"position": [38, TOP, 0]},
                    "components": trigger([2, 3, 10], [0, 1.5, 0]) + [
                        {"class": "LTrigger", "fields": {"GoOnEnter": "TR_END", "GoOnPassX": False}}]})
    objects.append({"name": "TR_END", "transform": {"position": [39, TOP, 0]}, "components": [{"class": "LEndLevel"}]})
    with open(OUT, "w") as f:
        json.dump({"objects": objects}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
