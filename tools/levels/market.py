#!/usr/bin/env python3
"""Writes the second story level, content/scenes/LVL02_MARKET.json, and its wave file,
content/resources/EnemyLevel/LVL02_MARKET.json, and the charged-attack lesson's timelines,
content/timelines/LVL02_ChargedLesson_*.json. The level's rig (game states, players, level manager,
cameras, HUD, subtitles and the two heroes) is taken from the village scene as it stands, so that both
levels run on the same set-up; everything else is written here. Run again after a change: both files are
rewritten whole.

    python3 tools/levels/market.py [content-folder]

The market, left to right: the entrance fight among the stalls (the proximity icons teach both heroes
where to stand), the push box the heavy hero moves onto its outline, the see-saw that throws the agile
hero over the fish-hall wall, the stalls fight, the checkpoint, the bench both heroes carry together,
the lifts with their levers (the yellow lift takes the heroes up to the gallery, which blocks the levers
and raises the blue crate lift; the end lift takes them down), the square fight, and the warehouse climb
to the exit on its roof (the agile hero breaks the crate wall, climbs the short ladder and lets the long
one down for the heavy hero).
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import backdrop, horde, quad, sprite  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
VILLAGE = os.path.join(CONTENT, "scenes", "LVL01_VILLAGE.json")
SCENE = os.path.join(CONTENT, "scenes", "LVL02_MARKET.json")
WAVES = os.path.join(CONTENT, "resources", "EnemyLevel", "LVL02_MARKET.json")
RIG = ("_GAME", "_PLAYERS", "_LEVEL", "_ENEMIES", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD", "CutsceneUI")

GROUND = 10       # the "Ground" layer
BREAKABLE = 11    # breakable items and activators hit by blows
INTERACTIVE = 12  # devices found by the interaction ray
LEFT, RIGHT = -8.0, 150.0  # the street's ends
DECK_Y = 4.0      # the gallery's floor
BEYOND = 24.0     # how far past the street's ends the view can reach


def flat(name, x, z, w, d, color, y=0.0, order=0):
    """A flat coloured patch lying on the ground (or a floor) as seen from above."""
    return {"name": name, "transform": {"position": [x, y, z], "rotation": [90, 0, 0]},
            "components": [quad(w, d, color, order)]}


def standing(name, x, y, z, w, h, color, order=2, layer="Background"):
    return {"name": name, "transform": {"position": [x, y, z]}, "components": [quad(w, h, color, order, layer)]}


def solid(name, x, y, z, size, walkable=True):
    """A box on the ground layer; walkable boxes also shape the navigation mesh."""
    comps = [{"class": "BoxCollider", "fields": {"size": size}}]
    if walkable:
        comps.append({"class": "NavMeshSource", "fields": {"size": size}})
    return {"name": name, "layer": GROUND, "transform": {"position": [x, y, z]}, "components": comps}


def point(name, x, y=0.0, z=0.0):
    return {"name": name, "transform": {"position": [x, y, z]}}


def trigger_box(size, center=(0, 1.5, 0)):
    return [{"class": "BoxCollider", "fields": {"size": size, "center": list(center), "isTrigger": True}},
            {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}]


def area(name, x0, x1, color="#FFC040", top=0.0):
    """A camera area from x0 to x1; `top` is how high the camera may follow the heroes up."""
    return {"name": name, "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [x0, 0, -4], "bottomRightUp": [x1, top, 4], "color": color, "lerpTo": True}}]}


def thug(name, template, x, z, health=50):
    return {"template": "Characters/" + template, "name": name, "transform": {"position": [x, 0, z]},
            "overrides": [{"path": "CharacterStats", "component": "CharacterStats",
                           "fields": {"health": health, "maxHealth": health}}]}


def spawner(name, x, z):
    return {"name": name, "transform": {"position": [x, 0, z]}, "components": [{"class": "LEnemyGroupHordeSpawner"}]}


def enemy_group(name, x, go_on, cam, standing_enemies, events=None):
    fields = {"GoOnKillAll": go_on, "CamArea": "/" + cam, "musicParamOnBegin": 1, "musicParamOnEnd": 0}
    if events:
        fields["LogicEvents"] = events
    return {"name": name, "transform": {"position": [x, 0, 0]},
            "components": [{"class": "LEnemyGroup", "fields": fields}],
            "children": standing_enemies + [spawner("SpawnLeft", -9, -1), spawner("SpawnRight", 8, 1)]}


def logic_trigger(name, x, fields, size=None):
    comps = []
    if size:
        comps += trigger_box(size)
    comps.append({"class": "LTrigger", "fields": fields})
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": comps}


def call(target, method, component=None, arg=None, value=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if arg:
        c["arg"] = arg
        c["value"] = value
    return c


# ---- the street ----

def street():
    objs = [
        dict(solid("Floor", (LEFT + RIGHT) / 2, -0.5, 0, [RIGHT - LEFT, 1, 10]),
             components=solid("Floor", 0, 0, 0, [RIGHT - LEFT, 1, 10])["components"] + [{"class": "NavMeshSurface"}]),
        solid("WallBack", (LEFT + RIGHT) / 2, 1.5, 5.5, [RIGHT - LEFT, 3, 1], walkable=False),
        solid("WallFront", (LEFT + RIGHT) / 2, 1.5, -5.5, [RIGHT - LEFT, 3, 1], walkable=False),
        solid("WallLeft", LEFT - 0.5, 1.5, 0, [1, 3, 10], walkable=False),
        solid("WallRight", RIGHT + 0.5, 1.5, 0, [1, 3, 10], walkable=False),
        # The street's look runs on past both its ends and in front of it, wherever the view can reach.
        flat("FloorView", (LEFT + RIGHT) / 2, 0, RIGHT - LEFT + 2 * BEYOND, 12, [0.62, 0.56, 0.46, 1]),
        backdrop(flat("FloorViewFront", (LEFT + RIGHT) / 2, -12, RIGHT - LEFT + 2 * BEYOND, 12.2,
                     [0.62, 0.56, 0.46, 1])),
        flat("Pavement", (LEFT + RIGHT) / 2, 3.2, RIGHT - LEFT + 2 * BEYOND, 2.2, [0.5, 0.47, 0.44, 1], y=0.01,
             order=1),
    ]
    # The houses behind the stalls, side by side and taller than the view reaches: no sky shows between the
    # stalls or over them, whether the heroes walk the street or stand on the gallery.
    houses = [[0.66, 0.55, 0.45, 1], [0.58, 0.5, 0.48, 1], [0.7, 0.6, 0.5, 1]]
    for i, x in enumerate(range(int(LEFT - BEYOND), int(RIGHT + BEYOND) + 1, 12)):
        objs.append(backdrop(standing("House%02d" % i, x + 6, 8.5, 6.8, 12, 19, houses[i % 3], order=1)))
        objs.append(backdrop(standing("House%02dRoof" % i, x + 6, 17.5, 6.75, 12.4, 1, [0.42, 0.3, 0.26, 1],
                                     order=2)))
    # Awnings and stall fronts along the back, in the market's colours.
    awnings = [[0.85, 0.3, 0.25, 1], [0.95, 0.8, 0.3, 1], [0.3, 0.6, 0.8, 1], [0.4, 0.7, 0.4, 1]]
    for i, x in enumerate(range(-4, 146, 9)):
        objs.append(standing("Stall%02d" % i, x, 3.2, 6, 7.5, 6.4, [0.72, 0.62, 0.5, 1]))
        objs.append(standing("Stall%02dAwning" % i, x, 5.2, 5.9, 8, 1.4, awnings[i % 4], order=3))
    # A house across each end of the street, in front of everything behind it: the market ends at its wall.
    for name, x in (("EndHouseLeft", LEFT - 0.5 - BEYOND / 2), ("EndHouseRight", RIGHT + 0.5 + BEYOND / 2)):
        objs.append(standing(name, x, 8, -6.2, BEYOND, 40, [0.55, 0.45, 0.4, 1], order=4))
    return objs


# ---- the push box ----

BOX_X, GHOST_X, BOX_Z = 24.0, 29.0, 1.5


def push_box():
    box = {"name": "PUSHBOX", "layer": INTERACTIVE, "transform": {"position": [BOX_X, 0, BOX_Z]},
           "components": [
               # Reaching a little under the floor: the interaction ray runs along the floor itself.
               {"class": "BoxCollider", "fields": {"size": [1.6, 1.7, 1.6], "center": [0, 0.75, 0]}},
               {"class": "DraggableItem", "fields": {"interactionPoints": ["/PUSHBOX/Point"], "interactionType": "GRAB",
                                                     "speed": 0.5, "toggleFriendAI": False}}],
           "children": [point("Point", -1.3, 0, 0),
                        standing("Body", 0, 0.8, -0.81, 1.6, 1.6, [0.6, 0.42, 0.22, 1], order=4, layer=None)]}
    ghost = {"name": "PUSHBOX_GHOST", "transform": {"position": [GHOST_X, 0, BOX_Z]},
             "children": [{"name": "Outline", "transform": {"position": [0, 0.8, -0.82]},
                           "components": [{"class": "PlainSprite", "fields": {"sprite": "market_props/box_ghost",
                                                                                "sortingOrder": 3}}]}]}
    hint = {"name": "PUSHBOX_HINT", "components": [{"class": "LVL02_MARKET_BoxHint", "fields": {
        "draggableBox": "/PUSHBOX", "ghostBox": "/PUSHBOX_GHOST",
        "ghosts": [{"path": "/PUSHBOX_GHOST/Outline", "component": "PlainSprite"}],
        "startDelay": 1.0, "onReachSnap": True}}]}
    return [box, ghost, hint]


# ---- the see-saw and the fish-hall wall ----

SAW_X = 42.0
WALL_X = 45.3  # the fish hall's wall: its edge is right over the board's right end, at the back of the street


def end_area(name, x):
    return {"name": name, "layer": INTERACTIVE, "transform": {"position": [x, 0, 0]},
            "components": [{"class": "BoxCollider", "fields": {"size": [2, 3, 2], "center": [0, 1.5, 0],
                                                                "isTrigger": True}}]}


def see_saw():
    board = {"name": "SEESAW", "layer": INTERACTIVE, "transform": {"position": [SAW_X, 0, 2.5]},
             "components": [
                 {"class": "SeeSawItem", "fields": {
                     "colliderMeaning": "AREA", "interactionType": "GRAB", "processFriendAIWithHighPriority": True,
                     "interactionPoints": ["/SEESAW/Left", "/SEESAW/Right"],
                     "interactionLeft": "/SEESAW/Left", "interactionRight": "/SEESAW/Right",
                     "colliderLeft": {"path": "/SEESAW/LeftArea", "component": "BoxCollider"},
                     "colliderRight": {"path": "/SEESAW/RightArea", "component": "BoxCollider"},
                     "aiTargetLeft": "/SEESAW/AiTargetLeft", "aiTargetRight": "/SEESAW/AiTargetRight",
                     "animator": "/SEESAW/Board", "swingToRightAnimName": "seesaw_toRight",
                     "swingToLeftAnimName": "seesaw_toLeft"}}],
             # The ends' areas report to the board's own body.
             "children": [end_area("LeftArea", -3), end_area("RightArea", 3),
                          point("Left", -3, 0, 0), point("Right", 3, 0, 0),
                          point("AiTargetLeft", -3, 0, 0), point("AiTargetRight", 2.8, 0, 0),
                          {"name": "Board", "transform": {"position": [0, 0.4, -0.5]},
                           "components": [{"class": "ToolkitSprite", "fields": {"collection": "market_props",
                                                                                "spriteName": "seesaw_toLeft_03",
                                                                                "sortingOrder": 4}},
                                          {"class": "SpriteAnimator", "fields": {"library": "market_props"}}]}]}
    # A thin wall at the back: the board throws the agile hero up its edge and he lands behind it, by the
    # fish crates; the street runs on in front of it.
    wall = solid("FishHallWall", WALL_X + 0.25, 2.75, 3.0, [0.5, 5.5, 4])
    edge = {"name": "FishHallEdge", "transform": {"position": [WALL_X, 5.5, 0]},
            "components": [{"class": "ClimbableElement", "fields": {
                "edgeA": "/FishHallEdge/A", "edgeB": "/FishHallEdge/B", "canSwing": False, "width": 2,
                "floorOffset": 1, "roofOffset": 2.5,
                # Thrown up here, the computer partner climbs over by himself: his chart never asks for it.
                "aiAutoClimbUp": True}}],
            "children": [point("A", 0, 0, 1.2), point("B", 0, 0, 4.8)]}
    looks = [standing("FishHallFront", WALL_X + 0.25, 2.75, 0.95, 0.6, 5.5, [0.45, 0.5, 0.6, 1], order=5),
             standing("FishHallRoof", WALL_X + 3, 5.6, 3.0, 6, 0.4, [0.35, 0.38, 0.45, 1], order=5)]
    tutorial = {"name": "TUTORIAL02_SEESAW", "components": [{"class": "LVL02_MARKET_Tutorial02", "fields": {
        "orvanelIcon": "/TUTORIAL02_SEESAW/Icon", "seesaw": "/SEESAW", "climbable": "/FishHallEdge",
        "iconPosition": "/TUTORIAL02_SEESAW/IconAt"}}],
                "children": [point("IconAt", SAW_X + 3, 3.5, 2.5),
                             {"template": "HUD/HUDTutorialIconORVANEL", "name": "Icon", "active": False}]}
    crates = [{"template": "Items/Crate", "name": "FishCrate01", "transform": {"position": [WALL_X + 2.5, 0, 3.5]}}]
    # While the player's hero is at the board, the computer partner takes the other role: the board's own
    # partner hook walks him onto the raised end (or to the hammer's end) and the throw carries him out of
    # the area, which gives him his own chart back.
    area = {"name": "AREA_SEESAW", "transform": {"position": [SAW_X, 0, 0]},
            "components": trigger_box([10, 3, 10]) + [{"class": "AIArea", "fields": {"rules": [
                {"target": "FRIEND_AI", "type": "FLOW_CHART", "flowchartPath": "Player/CoopItem"}]}}]}
    return [board, wall, edge, tutorial, area] + looks + crates


# ---- the bench ----

BENCH_X, BENCH_Z = 82.0, -1.0


def bench():
    """The fishmongers' bench left across the street past the checkpoint: the heroes lift it together at
    its two ends and carry it on along the street."""
    corner = lambda name, at, base: {"name": name, "transform": {"position": at},
                                     "components": [{"class": "DraggableItemCorner", "fields": {"baseVector": base}}]}
    item = {"name": "BENCH", "layer": INTERACTIVE, "transform": {"position": [BENCH_X, 0, BENCH_Z]},
            "components": trigger_box([5, 3, 4]) + [{"class": "CoopItem", "fields": {
                "colliderMeaning": "AREA", "interactionPoints": ["/BENCH/EndLeft", "/BENCH/EndRight"],
                "onlyXAxis": True, "gfx": "/BENCH/Body", "onlyStationary": "/BENCH/Legs",
                "corners": ["/BENCH/CornerRight", "/BENCH/CornerLeft"]}}],
            "children": [point("EndLeft", -1.6), point("EndRight", 1.6),
                         corner("CornerRight", [1.2, 0, 0], [0.4, 0, 0]),
                         corner("CornerLeft", [-1.2, 0, 0], [-0.4, 0, 0]),
                         {"name": "Body", "children": [standing("Seat", 0, 0.9, 0, 3.2, 0.35, [0.62, 0.42, 0.22, 1],
                                                                order=5, layer=None)]},
                         standing("Legs", 0, 0.45, -0.1, 2.6, 0.9, [0.3, 0.22, 0.12, 1], order=4, layer=None)]}
    # While the player's hero is at the bench, the computer partner comes to its free end once he holds it.
    area = {"name": "AREA_BENCH", "transform": {"position": [BENCH_X, 0, 0]},
            "components": trigger_box([8, 3, 10]) + [{"class": "AIArea", "fields": {"rules": [
                {"target": "FRIEND_AI", "type": "FLOW_CHART", "flowchartPath": "Player/CoopItem"}]}}]}
    return [item, area]


# ---- the lifts ----

YELLOW_X, BLUE_X, END_X = 96.0, 116.0, 110.0
DECK_Z = 2.3  # the lifts stand this far back: the camera keeps the heroes short of 3.45


LIFT_W, LIFT_D = 4.0, 3.0  # the yellow and end lifts' decks: room for both heroes


def lift(name, x, z, up, lever_name, lever_colour, events_on, events_off=None, start_up=False, size=(LIFT_W, LIFT_D)):
    """An elevator: a trigger shaft, a platform that rides between its two marks and its lever on board."""
    w, d = size
    lever = {"name": lever_name, "layer": INTERACTIVE, "transform": {"position": [w / 2 - 0.5, 0, 0.6]},
             "components": [
                 {"class": "BoxCollider", "fields": {"size": [0.5, 2.5, 0.8], "center": [0, 1.2, 0]}},
                 # Its own body: the ray that finds the lever must name the lever, not the lift.
                 {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                 {"class": "SwitchItem", "fields": {
                     "interactionPoints": ["/%s/Platform/%s/Point" % (name, lever_name)], "interactionType": "GRAB",
                     "IsToggle": True, "AiInteraction": False, "TimeBetweenInteractions": 0.5,
                     "switchAnimator": "/%s/Platform/%s/Sprite" % (name, lever_name),
                     "animSwitchOn": "cranelever_%s_on" % lever_colour, "animSwitchOff": "cranelever_%s_off" % lever_colour,
                     "switchSound": "event:/Items/Switch/Lever",
                     "OnSwitchOn": events_on, "OnSwitchOff": events_off or []}}],
             "children": [point("Point", -1.4, 0, 0),
                          {"name": "Sprite", "transform": {"position": [0, 0, -0.5]},
                           "components": [{"class": "ToolkitSprite", "fields": {
                               "collection": "market_props", "spriteName": "cranelever_%s_off_02" % lever_colour,
                               "sortingOrder": 6}},
                               {"class": "SpriteAnimator", "fields": {"library": "market_props"}}]}]}
    colour = {"yellow": [0.95, 0.8, 0.2, 1], "blue": [0.3, 0.5, 0.9, 1]}[lever_colour]
    y0 = up if start_up else 0.0
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": trigger_box([w, DECK_Y + 3, d], (0, (DECK_Y + 3) / 2, 0)) + [
                {"class": "ElevatorItem", "fields": {
                    "isUp": start_up, "platform": "/%s/Platform" % name,
                    "targetUp": "/%s/Up" % name, "targetDown": "/%s/Down" % name, "moveTime": 3,
                    "switchItem": "/%s/Platform/%s" % (name, lever_name),
                    "sfxMoving": "event:/LEVELS/LAB/ENVIROMENT/ElevatorMove"}}],
            "children": [point("Up", 0, up, 0), point("Down", 0, 0, 0),
                         {"name": "Platform", "transform": {"position": [0, y0, 0]},
                          "components": [{"class": "BoxCollider", "fields": {"size": [w, 0.2, d], "center": [0, -0.1, 0],
                                                                              "isTrigger": True}}],
                          "children": [flat("Deck", 0, 0, w, d, colour, y=0.02, order=3),
                                       standing("Side", 0, -0.4, -d / 2, w, 0.8, [c * 0.7 for c in colour[:3]] + [1],
                                                order=4, layer=None),
                                       lever]}]}


def lifts():
    puzzle = "/LIFT_PUZZLE"
    yellow = lift("LIFT_YELLOW", YELLOW_X, DECK_Z, DECK_Y, "LeverYellow", "yellow",
                  [call("/LIFT_YELLOW", "MoveUp", "ElevatorItem", "bool", False)],
                  [call("/LIFT_YELLOW", "MoveDown", "ElevatorItem", "bool", False)])
    blue = lift("LIFT_BLUE", BLUE_X, 4.2, 3.0, "LeverBlue", "blue",
                [call("/LIFT_BLUE", "MoveUp", "ElevatorItem", "bool", False)],
                [call("/LIFT_BLUE", "MoveDown", "ElevatorItem", "bool", False)], size=(2.4, 1.4))
    end = lift("LIFT_END", END_X, DECK_Z, DECK_Y, "LeverEnd", "yellow",
               [call("/LIFT_END", "MoveDown", "ElevatorItem", "bool", False),
                call(puzzle, "EndElevatorExplosion", "LVL02_MARKET_elevatorPuzzle")],
               start_up=True)
    # The gallery: a building between the two shafts, its roof at the lifts' upper floor. A lift at the
    # top and still brings a walkable slab over its shaft, joined to the roof, and takes it away when it
    # leaves, so that the street at the foot of the shaft stays the street.
    x0, x1 = YELLOW_X + LIFT_W / 2, END_X - LIFT_W / 2
    z0 = DECK_Z - LIFT_D / 2
    gallery = solid("Gallery", (x0 + x1) / 2, DECK_Y / 2, (z0 + 5) / 2, [x1 - x0, DECK_Y, 5 - z0])
    for l in (yellow, end):
        top = {"name": "TopFloor", "active": False, "transform": {"position": [0, DECK_Y - 0.25, 0]},
               "components": [{"class": "NavMeshSource", "fields": {"size": [LIFT_W, 0.5, LIFT_D]}}]}
        l["children"].append(top)
        l["components"][-1]["fields"]["toggleLinksUp"] = ["/%s/TopFloor" % l["name"]]
    looks = [flat("GalleryTop", (x0 + x1) / 2, (z0 + 5) / 2, x1 - x0, 5 - z0, [0.55, 0.4, 0.3, 1], y=DECK_Y + 0.01,
                  order=2),
             standing("GalleryFront", (x0 + x1) / 2, DECK_Y / 2, z0 - 0.05, x1 - x0, DECK_Y, [0.45, 0.32, 0.22, 1],
                      order=2)]

    def effects(prefix, at):
        return [{"name": prefix + "Sparks", "active": False, "transform": {"position": at},
                 "components": [{"class": "PlainSprite", "fields": {"sprite": "market_props/sparks", "sortingOrder": 8}}]},
                {"name": prefix + "Explosion", "active": False, "transform": {"position": at},
                 "components": [{"class": "PlainSprite", "fields": {"sprite": "market_props/explosion",
                                                                      "sortingOrder": 9}}]},
                {"name": prefix + "Smoke", "transform": {"position": [at[0], at[1] + 0.6, at[2]]},
                 "components": [{"class": "PlainSprite", "fields": {"sprite": "market_props/smoke", "sortingOrder": 7,
                                                                      "color": [1, 1, 1, 0]}}]}]

    fx = (effects("Yellow", [YELLOW_X + 1, DECK_Y + 1.5, DECK_Z]) + effects("Blue", [BLUE_X + 0.7, 1.5, 4.2])
          + effects("End", [END_X + 1, DECK_Y + 1.5, DECK_Z]))
    lever = lambda lift_name, lever_name: "/%s/Platform/%s" % (lift_name, lever_name)
    puzzle_obj = {"name": "LIFT_PUZZLE", "transform": {"position": [YELLOW_X, 0, DECK_Z]},
                  "components": [{"class": "LVL02_MARKET_elevatorPuzzle", "fields": {
                      "switchBlue": lever("LIFT_BLUE", "LeverBlue"), "switchYellow": lever("LIFT_YELLOW", "LeverYellow"),
                      "switchEnd": lever("LIFT_END", "LeverEnd"),
                      "elevatorBlue": "/LIFT_BLUE", "elevatorYellow": "/LIFT_YELLOW", "elevatorEnd": "/LIFT_END",
                      "switchBlueSparks": "/LIFT_PUZZLE/BlueSparks", "switchBlueExplosion": "/LIFT_PUZZLE/BlueExplosion",
                      "switchBlueSmoke": {"path": "/LIFT_PUZZLE/BlueSmoke", "component": "PlainSprite"},
                      "switchYellowSparks": "/LIFT_PUZZLE/YellowSparks",
                      "switchYellowExplosion": "/LIFT_PUZZLE/YellowExplosion",
                      "switchYellowSmoke": {"path": "/LIFT_PUZZLE/YellowSmoke", "component": "PlainSprite"},
                      "switchEndSparks": "/LIFT_PUZZLE/EndSparks", "switchEndExplosion": "/LIFT_PUZZLE/EndExplosion",
                      "switchEndSmoke": {"path": "/LIFT_PUZZLE/EndSmoke", "component": "PlainSprite"}}}],
                  "children": [dict(o, transform={"position": [o["transform"]["position"][0] - YELLOW_X,
                                                               o["transform"]["position"][1],
                                                               o["transform"]["position"][2] - DECK_Z]})
                               for o in fx]}
    crate = standing("BlueCrates", 0, 0.7, -0.3, 2, 1.4, [0.5, 0.35, 0.2, 1], order=5, layer=None)
    blue["children"][2]["children"].append(crate)
    return [yellow, blue, end, gallery, puzzle_obj] + looks


# ---- the warehouse climb ----

ROOF_Y = 4.0          # the warehouse roof, where the market ends
WALL_Z = 1.2          # the warehouse's front wall: the street runs on in front of it
CRATES_X = 138.5      # the crate wall across the street before the warehouse ladders
SHORT_X, LONG_X = 140.0, 145.0
ACTIVATOR_X = 143.0   # on the roof, just past where the short ladder lets a climber off
EXIT_X = 148.0


def ladder(name, x, active=True):
    """A ladder up the warehouse's front wall: its foot on the street, its top on the roof. Its area
    reaches across the street, so that a hero walking along takes it wherever he walks; along the street
    it is narrow enough that the heavy hero never stands in both ladders' areas at once (each would offer
    him its prompt in turn)."""
    depth = WALL_Z + 5
    # It reaches back past the warehouse's corner too: a hero walking along the wall meets the corner first.
    area = {"class": "BoxCollider", "fields": {"size": [2.0, ROOF_Y + 3, depth], "center": [-0.6, (ROOF_Y + 3) / 2,
                                                                                           WALL_Z - depth / 2 - 0.3],
                                               "isTrigger": True}}
    return {"name": name, "layer": INTERACTIVE, "active": active, "transform": {"position": [x, 0, 0.3]},
            "components": [area, {"class": "LadderItem", "fields": {
                "colliderMeaning": "AREA", "interactionPoints": ["/%s/Foot" % name], "roof": "/%s/Roof" % name,
                "exitDirection": "RIGHT"}}],
            "children": [point("Foot", 0), point("Roof", 0, ROOF_Y, 2.2)]}


def rails(name, x, y, h):
    return standing(name, x, y, 0.55, 1.0, h, [0.75, 0.55, 0.25, 1], order=6)


def climb():
    # The warehouse: its roof is walkable and holds the exit; the street in front of it is closed by a
    # wall of crates that has to be broken first.
    x0 = CRATES_X + 0.5
    house = solid("Warehouse", (x0 + RIGHT) / 2, ROOF_Y / 2, (WALL_Z + 5) / 2, [RIGHT - x0, ROOF_Y, 5 - WALL_Z])
    looks = [flat("WarehouseRoof", (x0 + RIGHT) / 2, (WALL_Z + 5) / 2, RIGHT - x0 + 1, 5 - WALL_Z,
                  [0.45, 0.42, 0.4, 1], y=ROOF_Y + 0.01, order=2),
             standing("WarehouseFront", (x0 + RIGHT) / 2, ROOF_Y / 2, WALL_Z - 0.05, RIGHT - x0, ROOF_Y,
                      [0.5, 0.36, 0.3, 1], order=2)]
    # The crate wall closes the street from the start; the crates to break come into play only once the
    # square fight is won (TR_CLIMB), so that no blow of the fight opens the ladders while it goes on.
    # Across the whole street: whatever depth the agile hero comes at, his blows land on them.
    wall = solid("CLIMB_CRATES_WALL", CRATES_X, 1.2, 0, [1.2, 2.4, 10], walkable=False)
    wall["children"] = [standing("Stack", 0, 0, -4.9, 1.4, 2.4, [0.6, 0.42, 0.22, 1], order=5, layer=None)]
    crates = {"name": "CLIMB_CRATES", "layer": BREAKABLE, "active": False, "transform": {"position": [CRATES_X, 0, 0]},
              "components": [{"class": "BoxCollider", "fields": {"size": [1.2, 2.4, 10], "center": [0, 1.2, 0]}},
                             {"class": "ActivatorByAttackCounter", "fields": {
                                 "counter": 3, "disableAfterActivation": True, "onlyByGOOD": True,
                                 "activateSfx": "event:/Items/Hits/Wood/Big",
                                 "OnActivate": [call("/SHORT_LADDER", "SetActive", arg="bool", value=True),
                                                call("/CLIMB_CRATES_WALL", "SetActive", arg="bool", value=False),
                                                call("/CLIMB_CRATES/Broken", "SetActive", arg="bool", value=True)]}}],
              "children": [dict(standing("Broken", 0, 0.3, -4.9, 1.6, 0.6, [0.5, 0.35, 0.2, 1], order=5, layer=None),
                                active=False)]}
    short = ladder("SHORT_LADDER", SHORT_X, active=False)
    short["children"].append(rails("Rails", 0, ROOF_Y / 2, ROOF_Y))
    # The long ladder hangs folded up over the roof's edge until the activator up there lets it down; it
    # is switched on whole once down, and only then taken.
    long_ = ladder("LONG_LADDER", LONG_X, active=False)
    long_rails = rails("LONG_LADDER_RAILS", LONG_X, ROOF_Y + 2.5, ROOF_Y)
    long_down = point("LONG_LADDER_DOWN", LONG_X, ROOF_Y / 2, 0.55)
    activator = {"name": "LADDER_ACTIVATOR", "layer": BREAKABLE, "transform": {"position": [ACTIVATOR_X, ROOF_Y, 2.5]},
                 "components": [{"class": "BoxCollider", "fields": {"size": [1.2, 2, 1.6], "center": [0, 1, 0]}},
                                {"class": "ActivatorByAttack_TelescopingLadder", "fields": {
                                    "onlyByGOOD": True, "activateSfx": "event:/Items/Switch/Button",
                                    "ladder": "/LONG_LADDER", "dropdownLadder": "/LONG_LADDER_RAILS",
                                    "targetPosition": "/LONG_LADDER_DOWN", "aiTarget": "/LADDER_ACTIVATOR/AiTarget",
                                    "OnActivate": [call("/LONG_LADDER", "SetActive", arg="bool", value=True)]}}],
                 "children": [point("AiTarget", -1.2, 0, 0),
                              standing("Sprite", 0, 1, -0.81, 0.8, 2, [0.8, 0.2, 0.2, 1], order=6, layer=None)]}
    # The computer partner's route up: the agile hero breaks the crates, climbs the short ladder and lets
    # the long one down; the heavy hero walks to the long ladder once it is down and climbs it. Each
    # route's area hands its script to the partner while the player's hero is at the warehouse, and
    # switches itself off when the route is done.
    def route(name, who, phase):
        return {"name": name, "active": False, "transform": {"position": [(128 + RIGHT) / 2, 0, 0]},
                "components": trigger_box([RIGHT - 128, 3, 10]) + [{"class": "AIArea", "fields": {"rules": [
                    {"target": "FRIEND_AI", "type": "SCRIPT_DELEGATE", "friendType": who,
                     "scriptDelegate": "/%s/Script" % name}]}}],
                "children": [{"name": "Script", "components": [{"class": "LVL02_MARKET_AI", "fields": {
                    "phase": phase, "breakablePlatform": "/CLIMB_CRATES", "breakablePlatformOffsetX": 1.3,
                    "ladderActivator": "/LADDER_ACTIVATOR", "longLadder": "/LONG_LADDER",
                    "shortLadder": "/SHORT_LADDER"}}]}]}
    routes = [route("AREA_CLIMB_ORVANEL", "ORVANEL", "REACH_BREAKABLE_PLATFORM"),
              route("AREA_CLIMB_QUAB", "QUAB", "Q_REACH_LADDER")]
    return [house, wall, crates, short, long_, long_rails, long_down, activator] + routes + looks


# ---- props, pickables and the market's first lesson ----

def props():
    objs = [
        {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [6, 0, 2.5]}},
        {"template": "Items/Crate", "name": "Crate02", "transform": {"position": [58, 0, 2.8]}},
        {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [3, 0, -1.5]}},
        {"template": "Items/Pan", "name": "Pan01", "transform": {"position": [64, 0, -2]}},
        {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [52, 0, -2.5]}},
        {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [88, 0, -2]}},
        {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [120, 0, -2.5]}},
    ]
    # The fruit stand: a hit on the crate beside it makes its sign drop its second price board.
    objs.append({"name": "FruitSign", "transform": {"position": [8.5, 2.6, 4.5]},
                 "components": [quad(2.2, 0.8, [0.95, 0.9, 0.7, 1], 3),
                                {"class": "ShakableToggler", "fields": {"objectsToToggle": [
                                    {"obj": "/FruitSign/Price", "toggle": False},
                                    {"obj": "/FruitSign/Fallen", "toggle": True}]}}],
                 "children": [standing("Price", 0.6, -0.6, -0.05, 0.6, 0.4, [0.2, 0.6, 0.2, 1], order=4),
                              dict(standing("Fallen", 0.6, -2.4, -0.6, 0.6, 0.4, [0.2, 0.6, 0.2, 1], order=4),
                                   active=False)]})
    spots = {"SpotQuab": [2, -1], "SpotOrvanel": [12, 1.5], "SpotBackKick": [17, 4.0]}
    for name, (x, z) in spots.items():
        objs.append(point(name, x, 0, z))
    # The back-kick wall: a low crate stack against the back wall, low enough to kick off.
    objs.append(solid("BackKickWall", 18.5, 1.2, 4.5, [1.5, 2.4, 1], walkable=False))
    objs.append(standing("BackKickWallView", 18.5, 1.2, 3.95, 1.5, 2.4, [0.55, 0.4, 0.25, 1], order=4))
    objs.append({"name": "TUTORIAL00_HINTS", "components": [{"class": "LVL02_MARKET_Tutorial00", "fields": {
        "rangeHints": [
            {"target": "/SpotQuab", "rangeShowHint": 9, "character": "/Quab", "iconOffset": [0, 4.5, 0]},
            {"target": "/SpotOrvanel", "rangeShowHint": 9, "character": "/Orvanel", "iconOffset": [0, 4.5, 0]},
            {"target": "/SpotBackKick", "rangeShowHint": 8, "character": "/Orvanel", "iconOffset": [0, 4.5, 0]},
            {"target": "/Stick01", "rangeShowHint": 4, "character": "/Orvanel", "iconOffset": [0, 2.5, 0]}],
        "quabIcon": "HUD/HUDTutorialIconQUAB", "orvanelIcon": "HUD/HUDTutorialIconORVANEL",
        "backKickObject": "/SpotBackKick", "pickableKickObject": "/Stick01"}}]})
    return objs + stacked_crates()


STACK_X = 23.0   # the grocer's crates by the back wall, a little past the back-kick wall


def stacked_crates():
    """The grocer's crates by the back wall: the agile hero who blocks beside them kicks the nearer one
    with a back double kick, and the far one carries a stack of boxes with an apple on top, which fly off
    when the crate under them breaks."""
    stack_items = [{"name": "StackBox%d" % i, "tag": "StackItem", "transform": {"position": [dx, dy, -0.1 * i]},
                    "components": [sprite("items_props", "Box", 6 + i)]}
                   for i, (dx, dy) in enumerate(((-0.4, 0), (0.4, 0), (0, 0.8)))]
    stack = {"name": "CRATE_STACK", "transform": {"position": [STACK_X + 2.5, 2, 3.5]},
             "components": [{"class": "StackOfItems", "fields": {"boomSfx": "event:/Items/Break/Wood/Heavy wood break"}}],
             "children": stack_items + [{"template": "Items/Apple", "name": "StackApple",
                                         "transform": {"position": [0, 1.6, -0.3]}}]}
    crate = {"template": "Items/Crate", "name": "StackCrate", "transform": {"position": [STACK_X + 2.5, 0, 3.5]},
             "overrides": [{"path": ".", "component": "BreakableItem", "fields": {"OnBreak": [
                 call("/CRATE_STACK", "Boom", "StackOfItems", arg="dynamic")]}}]}
    # The kick's ray runs along the floor from the hero's feet: this crate is on the breakables' layer and
    # its box reaches a little below the floor, so that the ray meets it.
    kick_crate = {"template": "Items/Crate", "name": "KickCrate", "layer": BREAKABLE,
                  "transform": {"position": [STACK_X, 0, 3.5]},
                  "overrides": [{"path": ".", "component": "BoxCollider", "fields": {"size": [2, 2.2, 2],
                                                                                  "center": [0, 0.9, 0]}}]}
    # Beside the near crate, on the side a hero comes from.
    decorator = {"name": "BACKKICK_CRATE", "transform": {"position": [STACK_X - 1.5, 0, 3.0]},
                 "components": [{"class": "BackKickItemDecorator"}]}
    return [kick_crate, crate, stack, decorator]


# ---- the charged-attack lesson ----

LESSON_X = 32.0   # the heroes step into the lesson here
CAPTAIN_X = 36.5  # where the captain waits for the blow


def lesson_cutscene(name, timeline, marks=None):
    fields = {"director": {"path": "/" + name, "component": "TimelineDirector"}}
    children = []
    if marks:
        fields["startQuabPosition"] = "/%s/MarkQuab" % name
        fields["startOrvanelPosition"] = "/%s/MarkOrvanel" % name
        children = [point("MarkQuab", marks[0], 0, 0), point("MarkOrvanel", marks[1], 0, 0.8)]
    return {"name": name, "transform": {"position": [LESSON_X, 0, 0]}, "children": children,
            # Stopped at its end rather than held there, so that what it leaves on or off stays so.
            "components": [{"class": "TimelineDirector", "fields": {"timeline": timeline, "wrapMode": "None"}},
                           {"class": "Cutscene", "fields": fields}]}


def lesson_panel(name, title, text):
    """The card that explains the charged blow, on the HUD layer; the opening cut-scene shows it."""
    def line(child, y, sentence, size, color):
        return {"name": child, "layer": 6, "transform": {"position": [0, y, -0.1]}, "components": [
            {"class": "TextMesh", "fields": {"text": "", "fontSize": size, "anchor": "MiddleCenter",
                                            "alignment": "Center", "color": color, "sortingOrder": 410,
                                            "richText": True}},
            {"class": "LocalizeTextMesh", "fields": {"sentenceID": sentence}}]}
    return {"name": name, "layer": 6, "active": False, "transform": {"position": [0, 165, -2]},
            "components": [{"class": "SlicedSprite", "fields": {"sprite": "hud_panel/panel_bg",
                                                                "dimensions": [980, 150], "color": "#000000C0",
                                                                "anchor": "MiddleCenter", "sortingOrder": 400}}],
            "children": [line("Title", 40, title, 40, "#FFD040"), line("Description", -22, text, 26, "#FFFFFF")]}


def charged_lesson():
    lesson = {"name": "TUTORIAL01_CHARGEDATTACK", "active": False, "transform": {"position": [LESSON_X, 0, 0]},
              "components": [{"class": "LVL02_MARKET_Tutorial01", "fields": {
                  "_state": "CS_MOVEQO",
                  "CS_quab_tutorial01": {"path": "/CS_CHARGED_QUAB01", "component": "Cutscene"},
                  "CS_orvanel_tutorial01": {"path": "/CS_CHARGED_ORVANEL01", "component": "Cutscene"},
                  "CS_quab_tutorial02": {"path": "/CS_CHARGED_QUAB02", "component": "Cutscene"},
                  "CS_orvanel_tutorial02": {"path": "/CS_CHARGED_ORVANEL02", "component": "Cutscene"},
                  "hudButtonHint": "HUD/HUDButtonHint",
                  "chargedAttackQuabTutorial": "/PANEL_CHARGED_QUAB",
                  "chargedAttackOrvanelTutorial": "/PANEL_CHARGED_ORVANEL",
                  "CharCaptain": {"path": "/TUTORIAL01_CHARGEDATTACK/Captain", "component": "Character"},
                  "FromLogicItem": "/TR_CHARGEDLESSON", "GoOnEndTutorial": "/TR_SEESAW"}}],
              # The captain only stands and takes the blow: his own fight is a later level's.
              "children": [{"template": "Characters/ENEMY_CAPTAIN", "name": "Captain",
                            "transform": {"position": [CAPTAIN_X - LESSON_X, 0, 0]},
                            "overrides": [{"component": "Character", "enabled": False}]},
                           {"name": "Flight", "components": [{"class": "TLMoveWP", "fields": {"waypoints": [
                               "/TUTORIAL01_CHARGEDATTACK/Flight/WP0", "/TUTORIAL01_CHARGEDATTACK/Flight/WP1"]}}],
                            "children": [point("WP0", CAPTAIN_X - LESSON_X + 5, 6, 0),
                                         point("WP1", CAPTAIN_X - LESSON_X + 16, 12, 0)]}]}
    marks = (1.5, 0.0)  # from the lesson's place
    return [lesson,
            lesson_cutscene("CS_CHARGED_QUAB01", "LVL02_ChargedLesson_Quab01", marks),
            lesson_cutscene("CS_CHARGED_ORVANEL01", "LVL02_ChargedLesson_Orvanel01", marks),
            lesson_cutscene("CS_CHARGED_QUAB02", "LVL02_ChargedLesson_Quab02"),
            lesson_cutscene("CS_CHARGED_ORVANEL02", "LVL02_ChargedLesson_Orvanel02"),
            lesson_panel("PANEL_CHARGED_QUAB", "TUTORIAL_CHARGED_ATTACK_TITLE", "TUTORIAL_CHARGED_ATTACK_QUAB"),
            lesson_panel("PANEL_CHARGED_ORVANEL", "TUTORIAL_CHARGED_ATTACK_TITLE", "TUTORIAL_CHARGED_ATTACK_ORVANEL")]


def lesson_timelines():
    """The lesson's four cut-scenes: the captain's challenge and the card for the hero the player has,
    and the captain's flight after the blow."""
    def sub(binding, start, dur, text, who):
        return {"type": "TLSubtittlesTrack", "name": binding + " lines", "binding": binding,
                "clips": [{"start": start, "duration": dur, "asset": "TLSubtitlesPlayable",
                           "data": {"textId": text, "character": who, "subs": "CutsceneUI"}}]}

    def skip(*starts):
        return {"type": "TLSkipTrack", "name": "TL Skip Track",
                "clips": [{"start": t, "duration": 1, "asset": "TLSkipPlayable"} for t in starts]}

    captain = "TUTORIAL01_CHARGEDATTACK/Captain"
    out = {}
    for hero, who in (("Quab", "quab"), ("Orvanel", "orvanel")):
        key = "CS_LVL02_CHARGED_" + hero.upper()
        out["LVL02_ChargedLesson_%s01" % hero] = {"duration": 6, "tracks": [
            sub(captain, 0.3, 2.5, "CS_LVL02_CHARGED_CAPTAIN_01", "enemy1"),
            sub(hero, 3.0, 2.5, key + "_01", who),
            # The card stays up after the cut-scene: the lesson waits on it for a button.
            {"type": "ActivationTrack", "name": "Panel", "binding": "PANEL_CHARGED_" + hero.upper(),
             "data": {"postPlayback": "Active"},
             "clips": [{"name": "Show the card", "start": 5.5, "duration": 0.5, "asset": "ActivationClip"}]},
            skip(0, 3.0)]}
        out["LVL02_ChargedLesson_%s02" % hero] = {"duration": 4, "tracks": [
            {"type": "TLMoveGOTrack", "name": "Captain flies", "binding": captain,
             "clips": [{"name": "Launched", "start": 0, "duration": 1.6, "asset": "TLMoveGOPlayable",
                        "data": {"moveSpeedGO": 12, "moveWP": "TUTORIAL01_CHARGEDATTACK/Flight"}}]},
            sub(hero, 1.4, 2.4, key + "_02", who),
            skip(0)]}
    return out


# ---- the level logic ----

def logic():
    tut00 = "/TUTORIAL00_HINTS"
    tut02 = "/TUTORIAL02_SEESAW"
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        {"name": "TR_START", "transform": {"position": [-5, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnable": "CS_OPENING", "CamArea": "/AREA_ENTRANCE"}}]},
        {"name": "CS_OPENING", "transform": {"position": [0, 0, 0]},
         "components": [
             {"class": "TimelineDirector", "fields": {"timeline": "LVL02_Opening"}},
             {"class": "Cutscene", "fields": {"director": {"path": "/CS_OPENING", "component": "TimelineDirector"},
                                              "startQuabPosition": "/CS_OPENING/MarkQuab",
                                              "startOrvanelPosition": "/CS_OPENING/MarkOrvanel"}},
             {"class": "LCutscene", "fields": {"GoOnCutsceneEnd": "EG_ENTRANCE"}},
             {"class": "CutsceneSkipper", "fields": {"UISkip": {"path": "/CutsceneUI/SkipPrompt", "component": "UIShow"},
                                                     "InitOnStart": True}}],
         "children": [point("MarkQuab", -3, 0, 0), point("MarkOrvanel", -5, 0, 0.8)]},
        # The first fight runs the market's first lesson: the icons, the back-kick and the kick prompts.
        enemy_group("EG_ENTRANCE", 12, "TR_PUSHBOX", "AREA_FIGHT1",
                    [thug("Thug00", "ENEMY_BASE", 3, 0.5), thug("Thug01", "ENEMY_BASE", 5, -1.5, 40)],
                    {"OnExecute": [call(tut00, "ActivateTutorial", "LVL02_MARKET_Tutorial00", "bool", True),
                                   call(tut00, "OnGrounded", "LVL02_MARKET_Tutorial00", "bool", True)],
                     "OnEnd": [call(tut00, "ActivateTutorial", "LVL02_MARKET_Tutorial00", "bool", False)]}),
        logic_trigger("TR_PUSHBOX", 22, {"GoOnEnter": "TR_CHARGEDATTACK", "CamArea": "/AREA_MARKET"}),
        # Past the box the captain bars the street: the charged-attack lesson launches him and hands over
        # to the board.
        logic_trigger("TR_CHARGEDATTACK", LESSON_X, {"GoOnEnter": "TR_CHARGEDLESSON", "CamArea": "/AREA_MARKET"}),
        logic_trigger("TR_CHARGEDLESSON", LESSON_X, {"GoOnPassX": False, "enableHUDArrow": False,
                                                     "CamArea": "/AREA_MARKET", "LogicEvents": {"OnExecute": [
                                                         call("/TUTORIAL01_CHARGEDATTACK", "SetActive", None,
                                                              "bool", True)]}}),
        logic_trigger("TR_SEESAW", 36, {"GoOnEnter": "TR_STALLS", "CamArea": "/AREA_MARKET",
                                        "LogicEvents": {"OnExecute": [
                                            call(tut02, "ActivateTutorial", "LVL02_MARKET_Tutorial02", "bool", True)]}}),
        # An item's events run as it becomes the current one: the board's lesson ends once the heroes
        # have walked on to the stalls.
        logic_trigger("TR_STALLS", 54, {"GoOnEnter": "EG_STALLS", "CamArea": "/AREA_MARKET"}),
        enemy_group("EG_STALLS", 62, "TR_CHECKPOINT_01", "AREA_FIGHT2", [thug("Thug10", "ENEMY_BASE", 2, 1)],
                    {"OnExecute": [call(tut02, "ActivateTutorial", "LVL02_MARKET_Tutorial02", "bool", False)]}),
        # A retry from the checkpoint leaves the fights behind it fought.
        logic_trigger("TR_CHECKPOINT_01", 76, {"GoOnEnter": "TR_LIFTS", "CamArea": "/AREA_MARKET",
                                               "isLevelCheckpoint": True,
                                               "DisableOnCheckPointStart": ["/EG_ENTRANCE", "/EG_STALLS"]}),
        logic_trigger("TR_LIFTS", 90, {"GoOnEnter": "TR_SQUARE", "CamArea": "/AREA_MARKET"}),
        logic_trigger("TR_SQUARE", 118, {"GoOnEnter": "EG_SQUARE", "CamArea": "/AREA_MARKET"}),
        enemy_group("EG_SQUARE", 128, "TR_CLIMB", "AREA_FIGHT3",
                    [thug("Thug20", "ENEMY_BASE", 3, 0.5), thug("Thug21", "ENEMY_BASE", 5, -1.5, 40)]),
        # Past the square the way on is up the warehouse: the partner's climbing routes come into play.
        # The camera follows the heroes up onto the roof from here.
        logic_trigger("TR_CLIMB", 131, {"GoOnEnter": "TR_EXIT", "CamArea": "/AREA_WAREHOUSE", "LogicEvents": {"OnExecute": [
            call("/CLIMB_CRATES", "SetActive", arg="bool", value=True),
            call("/AREA_CLIMB_ORVANEL", "SetActive", arg="bool", value=True),
            call("/AREA_CLIMB_QUAB", "SetActive", arg="bool", value=True)]}}),
        # Over the roof only: a hero in the street below is as tall as the warehouse. On the roof's far end,
        # so that a hero still below with a knocked-out partner is not left behind by the other.
        {"name": "TR_EXIT", "transform": {"position": [EXIT_X, ROOF_Y, 3.4]},
         "components": trigger_box([2, 3, 3]) + [{"class": "LTrigger", "fields": {
             "GoOnEnter": "TR_END", "GoOnPassX": False, "CamArea": "/AREA_WAREHOUSE"}}]},
        {"name": "TR_END", "transform": {"position": [EXIT_X + 1, ROOF_Y, 0]},
         "components": [{"class": "LEndLevel", "fields": {}}]},
    ]


def scene():
    with open(VILLAGE) as f:
        village = json.load(f)
    rig = {o["name"]: o for o in village["objects"] if o.get("name") in RIG}
    missing = [n for n in RIG if n not in rig]
    if missing:
        sys.exit("the village scene has no " + ", ".join(missing))
    objs = [rig[n] for n in RIG if n not in ("HUD", "CutsceneUI")]
    objs.append({"name": "_AUDIO", "components": [
        {"class": "AudioLevelInit", "fields": {"localizedBanks": ["LVL02_Market"]}},
        {"class": "LevelMusic", "fields": {"musicReference": "event:/MUSIC/Nothinggoseright_LOOP"}}]})
    # The street's area, and the same one as high as the warehouse roof for the climb at its end.
    objs += [area("AREA_MARKET", -2, RIGHT - 6, "#40C0FF"), area("AREA_WAREHOUSE", -2, RIGHT - 6, "#40C0FF", ROOF_Y),
             area("AREA_ENTRANCE", -2, -2),
             area("AREA_FIGHT1", 12, 12), area("AREA_FIGHT2", 62, 62), area("AREA_FIGHT3", 128, 128)]
    objs += street()
    objs += [{"template": "Characters/HERO_QUAB", "name": "Quab", "transform": {"position": [-3, 0, 0]}},
             {"template": "Characters/HERO_ORVANEL", "name": "Orvanel", "transform": {"position": [-5, 0, 0.8]}}]
    objs += [rig["HUD"], rig["CutsceneUI"]]
    objs += props() + push_box() + see_saw() + bench() + lifts() + climb() + charged_lesson() + logic()
    return {"objects": objs}


# ---- waves ----

def enemy(name, variant, health, walk=4.0, run=8.0, strength=3.0):
    health = float(health)
    return {"EnemyType": 0, "Enabled": True, "WalkSpeed": walk, "RunSpeed": run, "Strenght": strength,
            "Health": health, "MaxHealth": health, "SummonerInfo": {"EnemiesList": []},
            "RandomSpawnPoint": True, "SpawnPoint": "", "name": name, "variantID": variant}


def group(name, subs):
    return {"Name": name, "mainHorde": dict(horde("", []), OverrideEnemiesStats=False), "subHordes": subs,
            "SkinAfrica": False, "SkinCity": True, "SkinNavy": False, "SkinGym": False}


def waves():
    return {"EnemyGroups": [
        group("EG_ENTRANCE", [horde("EG_ENTRANCE_H1", [enemy("fat", "FAT", 50)])]),
        group("EG_STALLS", [horde("EG_STALLS_H1", [enemy("muscled", "MUSCLED", 50, 4.5, 7.0, 4.0)])]),
        group("EG_SQUARE", [horde("EG_SQUARE_H1", [enemy("muscled", "MUSCLED", 50, 4.5, 7.0, 4.0)])]),
    ]}


def write(path, data, indent=1):
    with open(path, "w") as f:
        json.dump(data, f, indent=indent, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    write(SCENE, scene())
    # The wave file in the layout the game's own wave writer gives it.
    write(WAVES, waves(), indent=2)
    for name, timeline in lesson_timelines().items():
        write(os.path.join(CONTENT, "timelines", name + ".json"), timeline, indent=2)
