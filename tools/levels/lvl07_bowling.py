#!/usr/bin/env python3
"""Writes the seventh story level's first half, the bowling hall: content/scenes/LVL07_BOWLING.json, its wave
file resources/EnemyLevel/LVL07_BOWLING.json, its timelines (LVL07_Opening, LVL07_Lanes), the ball and pin
templates (resources/Items/Bowling/) and the placeholder-art list content/sprites/placeholders_bowling.json.

The heroes come into the bar (the bartender ducks behind his counter while they fight, the pool player plays
on), cross the lanes (the ball return keeps sending balls down two lanes into the pin sets, and a henchman
door opens during the lanes' fight), the arcade corner with its cabinets, rack and vending machine, the
pulley lift (its weight lights count up while the fight beside it weighs on it), the gatekeeper statues and
the rotating platform, to the door at the top of the stairs that leads out onto the roof. The roof lies
apart from the hall's floor, reached only through that door; there the chimney sweep fights the heroes
(tools/levels/roof_fight.py gives the fight whole), and a short talk after his helicopter comes down ends
the level. Two ways round are there for whoever takes them: the arcade's back door leads to the door by
the pool rack, and the agile hero may drop into the yellow pipe in the bar and come out by the pool table;
from the windows above the stairs a henchman throws bottles at whoever walks below.

    python3 tools/levels/lvl07_bowling.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_bowling.json content/sprites
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import roof_fight  # noqa: E402
import scene_parts as parts  # noqa: E402
import story_level as L  # noqa: E402
from scene_parts import clip, kinematic, nearer, ref, trigger_box, write_json  # noqa: E402

SCENE = "LVL07_BOWLING"
P = "bowling_props"
A = "bowling_anim"
LANES = ((24.0, 3.2), (24.0, 4.2))  # (start x, depth) of the two lanes; both end at LANE_END
LANE_END = 54.0
PINS_X = 55.5
INTERACTIVE = 12  # the layer the interaction ray and areas look for
W = "bowling_windowguy"
# The roof's centre: its floor (x 137..179) lies apart from the hall's (up to x 134), so that the only way
# up is the door at the top of the stairs, and near enough that one view holds a hero on either side of it.
ROOF_X0 = 158.0
ROOF_DOOR_X = 131.0
# The roof stands above the hall's floor, at the top of the stairs; the door there leads out onto it.
ROOF_Y = 4.0


def box(name, pos, size, components, children=(), active=True):
    o = {"name": name, "transform": {"position": pos},
         "components": [kinematic(),
                        {"class": "BoxCollider", "fields": {"size": size, "center": [0, size[1] / 2.0, 0]}}]
         + components, "children": list(children)}
    if not active:
        o["active"] = False
    return o


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False):
    return parts.picture(name, L.sprite(collection, sprite_name, order, animated), pos)


# ---- the bar ----

def bar():
    out = [L.scenery("BarWall", [10, 4, 6], 34, 8, [0.45, 0.22, 0.25, 1], 1),
           L.scenery("BarCarpet", [10, 0.01, 0], 30, 8, [0.3, 0.12, 0.3, 1], 1, flat=True),
           picture("Counter", "counter", 6, (8, 0, 3.6))]
    out.append({"name": "BARTENDER", "transform": {"position": [8, 0, 4.4]},
                "components": [{"class": "LVL07_BOWLING_Bartender", "fields": {
                    "animator": {"path": "/BARTENDER/Counter", "component": "SpriteAnimator"},
                    "animatorLookOut": {"path": "/BARTENDER/LookOut", "component": "SpriteAnimator"},
                    "hands": "/BARTENDER/Hands", "legs": "/BARTENDER/Legs"}}],
                "children": [picture("Counter", "Bartender_idle_00", 5, collection="bowling_bartender", animated=True),
                             dict(picture("LookOut", "Bartender_lookOutside_lookL_00", 7, (-1.6, 0, -0.8),
                                          collection="bowling_bartender", animated=True), active=False),
                             dict(picture("Hands", "hands", 7, (0, 1.2, -0.9)), active=False),
                             dict(picture("Legs", "legs", 7, (-1.6, 0, -0.9)), active=False)]})
    spots = [(11, -3), (13, -1.6), (17, -1.6), (13, -4.4), (17, -4.4), (19, -3)]
    out.append(picture("PoolTable", "pool_table", 3, (15, 0, -3)))
    out.append({"name": "POOLPLAYER", "transform": {"position": [11, 0, -3]},
                "components": [{"class": "NavAgent", "fields": {"speed": 2.5, "radius": 0.3}},
                               {"class": "LVL07_BOWLING_PoolPlayer", "fields": {
                                   "poolPositions": ["/POOLSPOTS/Spot%d" % i for i in range(6)],
                                   "animator": {"path": "/POOLPLAYER/Sprite", "component": "SpriteAnimator"},
                                   "agent": {"path": "/POOLPLAYER", "component": "NavAgent"},
                                   "stick": "/POOLPLAYER/Cue"}}],
                "children": [picture("Sprite", "PoolPlayer_idle_00", 5, collection="bowling_poolplayer", animated=True),
                             picture("Cue", "cue", 6)]})
    out.append({"name": "POOLSPOTS", "children": [{"name": "Spot%d" % i, "transform": {"position": [x, 0, z]}}
                                                  for i, (x, z) in enumerate(spots)]})
    out += [{"template": "Items/Stick", "name": "Stick01", "transform": {"position": [2, 0, -1]}},
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [20, 0, 1.5]}}]
    return out


# ---- the lanes ----

def lanes():
    out = [L.scenery("LanesWall", [40, 4, 6], 34, 8, [0.2, 0.25, 0.45, 1], 1)]
    lane_objects = []
    for i, (x0, z) in enumerate(LANES):
        mid = (x0 + LANE_END) / 2.0
        lane = L.scenery("Lane%d" % i, [mid, 0.02, z], LANE_END - x0, 0.8, [0.85, 0.68, 0.42, 1], 2, flat=True)
        nearer(lane["components"][0], 5.0)
        out.append(lane)
        lane_objects += [{"name": "Lane%dStart" % i, "transform": {"position": [x0, 0, z]}},
                         {"name": "Lane%dEnd" % i, "transform": {"position": [LANE_END, 0, z]}}]
        out.append(box("Pins%d" % i, [PINS_X, 0, z], [1.2, 1.6, 0.8], [
            {"class": "Damageable_BowlingPins", "fields": {
                "hp": 100, "hitTypeFX": "NONE", "showHint": False,
                "animator": {"path": "/Pins%d/Picture" % i, "component": "SpriteAnimator"},
                "bowlingPin": "Items/Bowling/BowlingPin",
                "sfxStrike": "event:/Levels/07_Bowling/Objects/Strike",
                "sfxReset": "event:/Levels/07_Bowling/Objects/PinsReset"}}],
            [picture("Picture", "bowling_pins_00", 4, collection=A, animated=True)]))
    out.append({"name": "ALLEY",
                "components": [{"class": "BowlingAlley", "fields": {
                    "bowlingBall": "Items/Bowling/BowlingBall",
                    "bowlingBallSocket": "/ALLEY/Socket",
                    "ballRetriever": {"path": "/ALLEY/Retriever", "component": "SpriteAnimator"},
                    "bowlingLanes": [{"start": "/ALLEY/Lane%dStart" % i, "end": "/ALLEY/Lane%dEnd" % i}
                                     for i in range(len(LANES))],
                    "ballsForLane": 2, "ballZOffset": 0.2,
                    "sfxReleaseBall": "event:/Levels/07_Bowling/Objects/BallRelease"}}],
                "children": [{"name": "Socket", "transform": {"position": [24, 0, 3.7]}},
                             picture("Retriever", "bowlingball_retriever_00", 5, (22.5, 0, 3.7), A, True)]
                + lane_objects})
    # The henchman door at the lanes' back: open only while the lanes' fight is on.
    out.append({"name": "HENCHMAN_DOOR", "transform": {"position": [44, 0, 5.2]},
                "components": [{"class": "AnimatedDoor", "fields": {
                    "animator": {"path": "/HENCHMAN_DOOR/Door", "component": "SpriteAnimator"},
                    "openAnimation": "door_open", "closeAnimation": "door_close"}},
                               {"class": "LVL07_BOWLING_EnemySpawner", "fields": {
                                   "henchmenPrefabs": ["Characters/Bowling/HENCHMAN"], "maxHenchemenQty": 1,
                                   "enemySpawnDoor": {"path": "/HENCHMAN_DOOR", "component": "AnimatedDoor"},
                                   "spawnPoint": "/HENCHMAN_DOOR/SpawnPoint", "enableSpawn": False}}],
                "children": [picture("Door", "door_close_00", 2, collection=A, animated=True),
                             {"name": "SpawnPoint", "transform": {"position": [0, 0, -2.2]}}]})
    # The lanes' sign over their back wall: lit for play until the heroes are past the lanes, then closed
    # (the checkpoint beyond them throws the switch, also when the level is started there).
    out.append({"name": "LANES_SIGN", "components": [{"class": "LVL07_BOWLING_GOSwitch", "fields": {
        "ObjectsToSwitchOff": ["/LANES_SIGN/Open"], "ObjectsToSwitchOn": ["/LANES_SIGN/Closed"]}}],
        "children": [L.scenery("Open", [42, 4.4, 5.9], 2.4, 0.7, [0.35, 0.9, 0.45, 1], 2),
                     L.scenery("Closed", [42, 4.4, 5.9], 2.4, 0.7, [0.9, 0.25, 0.2, 1], 2, active=False)]})
    out += [{"template": "Items/Apple", "name": "Apple01", "transform": {"position": [30, 0, -2]}},
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [50, 0, -3]}}]
    return out


# ---- the arcade corner ----

def arcade():
    out = [L.scenery("ArcadeWall", [70, 4, 6], 26, 8, [0.15, 0.15, 0.22, 1], 1)]
    for i, x in enumerate((64, 67)):
        out.append(box("Arcade%d" % i, [x, 0, 4.2], [1.6, 2.4, 1], [
            {"class": "BreakableItem_Arcade", "fields": {
                "hp": 30, "lowestHPLimit": -1000, "clampHP": 1,
                "animator": {"path": "/Arcade%d/Pictures/Screen" % i, "component": "SpriteAnimator"},
                "animations": ["tilt"], "idleAnimations": ["idle"], "timeout": 3}}],
            [{"name": "Pictures", "children": [picture("Screen", "Screen_idle_00", 4, collection="bowling_arcade",
                                                        animated=True),
                                                picture("Stick", "Stick_idle_00", 5, (0, 1, -0.5),
                                                        collection="bowling_arcade", animated=True)]}]))
    out.append(box("Vending", [71, 0, 4.2], [1.6, 2.6, 1], [
        {"class": "BreakableItem_VendingMachine", "fields": {
            "hp": 30, "lowestHPLimit": -1000, "clampHP": 1,
            "maxSpawnablePickables": 3, "fixedPickables": 1,
            "spawnablePickables": ["Items/Apple", "Items/Banana"], "fixedSpawnablePickables": ["Items/Hamburger"],
            "sfxSpawnItem": "event:/Items/Objects/VendingMachine"}}],
        [picture("Picture", "vending", 4), {"name": "Drop", "transform": {"position": [0, 0.5, -1]}}]))
    balls = [{"template": "Items/Apple", "name": "PoolBall%d" % i, "transform": {"position": [dx, 1.0, dz]}}
             for i, (dx, dz) in enumerate(((-0.3, 0), (0.3, 0), (0, 0.3)))]
    out.append(box("PoolRack", [75, 0, -3], [2, 1, 1.4], [
        {"class": "BreakableItem_PoolTriangle", "fields": {
            "hp": 1, "pickableItemsToRelease": [{"path": "/PoolRack/PoolBall%d" % i, "component": "PickableItem"}
                                                for i in range(3)]}}],
        [picture("Picture", "pool_rack", 3)] + balls))
    return out


# ---- the pulley, the statues and the rotating platform ----

# The crates stacked against the pulley's shaft, past the lift: the agile hero climbs them while the heavy
# hero, who cannot, walks on along the floor to the end of the stack and waits for him there.
# Against the back wall, out of the way of the pulley's fight, which keeps to the front of the hall.
STACK_X, STACK_Z, STACK_H = 98.0, 4.2, 2.0  # its centre on the floor and its height
STACK_W, STACK_D = 2.0, 1.6
STACK_WALK_UNTIL_X = STACK_X + STACK_W / 2 + 2.0  # where the computer's heavy hero stops, past the stack


def pulley_climb():
    """The crate stack with its climbable edge on the left face and walkable top, and the area that hands
    the computer's heavy hero the pulley's partner script while his partner is at the stack. The area is
    off until the pulley's fight is won and off again once the stairs' fight begins: inside it the heavy
    hero only walks on while his partner climbs, and stands still otherwise."""
    x0 = STACK_X - STACK_W / 2
    stack = {"name": "PULLEY_STACK", "layer": 10, "transform": {"position": [STACK_X, 0, STACK_Z]},
             "components": [{"class": "BoxCollider", "fields": {"size": [STACK_W, STACK_H, STACK_D],
                                                                "center": [0, STACK_H / 2, 0]}}],
             "children": [L.scenery("Front", [0, STACK_H / 2, -STACK_D / 2], STACK_W, STACK_H,
                                    [0.55, 0.4, 0.25, 1], 4, layer=None),
                          L.scenery("Top", [0, STACK_H + 0.01, 0], STACK_W, STACK_D, [0.62, 0.46, 0.3, 1], 4,
                                    flat=True, layer=None)]}
    edge = {"name": "PULLEY_STACK_EDGE", "transform": {"position": [x0, STACK_H, STACK_Z]},
            "components": [{"class": "ClimbableElement", "fields": {
                "edgeA": "/PULLEY_STACK_EDGE/A", "edgeB": "/PULLEY_STACK_EDGE/B", "canSwing": False,
                "canClimbup": True, "floorOffset": 1, "roofOffset": 1, "width": 1.5}}],
            "children": [{"name": "A", "transform": {"position": [0, 0, -STACK_D / 2 + 0.1]}},
                         {"name": "B", "transform": {"position": [0, 0, STACK_D / 2 - 0.1]}},
                         # The stack's top joins the walkable ground: a climb ends on the navigation
                         # mesh nearest the element's roof, and without it that is the floor by the stack.
                         {"name": "Ground", "transform": {"position": [STACK_W / 2, -0.1, 0]},
                          "components": [{"class": "BoxCollider", "fields": {"size": [STACK_W, 0.2, STACK_D]}},
                                         {"class": "NavMeshSource", "fields": {
                                             "center": [0, 0.1 - STACK_H / 2, 0],
                                             "size": [STACK_W + 0.2, STACK_H, STACK_D + 0.2]}}]}]}
    # Entered by the agile hero at the stack's foot or on its top.
    area = {"name": "AREA_PULLEY_CLIMB", "active": False, "transform": {"position": [STACK_X - 1.5, 0, 0]},
            "components": trigger_box([5, 6, 10], [0, 3, 0]) + [
                {"class": "AIScriptDelegate_LVL07_ElevatorPulleyQuab", "fields": {"walkUntilX": STACK_WALK_UNTIL_X}},
                {"class": "AIArea", "fields": {"triggerStayEnabled": True, "rules": [
                    {"target": "FRIEND_AI", "friendType": "QUAB", "type": "SCRIPT_DELEGATE",
                     "scriptDelegate": "/AREA_PULLEY_CLIMB"}]}}]}
    return [stack, edge, area]


def pulley():
    out = [L.scenery("PulleyWall", [94, 4, 6], 26, 8, [0.3, 0.3, 0.3, 1], 1)]
    # Beside the counterweight's shaft, low enough to be seen under the heroes' panels.
    lights = [{"name": "Light%d" % i, "transform": {"position": [92 + i * 0.8, 3.0, 5.4]},
               "components": [nearer(L.quad(0.5, 0.5, [0, 0, 0, 0], 4), 1.5)]} for i in range(4)]
    out.append({"name": "PULLEY",
                "components": [
                    {"class": "ElevatorItem", "fields": {"platform": "/PULLEY/Platform", "targetUp": "/PULLEY/Up",
                                                         "targetDown": "/PULLEY/Down", "isUp": True}},
                    {"class": "LVL07_BOWLING_Pulley", "fields": {
                        "elevator": {"path": "/PULLEY", "component": "ElevatorItem"},
                        "elevatorPlatform": "/PULLEY/Platform", "movingPlatform": "/PULLEY/Counterweight",
                        "movetime": 3,
                        "indicatorLights": [{"path": "/PULLEY/Light%d" % i, "component": "MeshRenderer"}
                                            for i in range(4)],
                        "animatedRopes": [{"path": "/PULLEY/Rope", "component": "SpriteAnimator"}],
                        "linedRopes": [{"path": "/PULLEY/Counterweight/Line", "component": "LineRenderer"}]}}],
                "children": [
                    {"name": "Up", "transform": {"position": [86, 3, 4.6]}},
                    {"name": "Down", "transform": {"position": [86, 0, 4.6]}},
                    dict(picture("Platform", "lift_platform", 3, (86, 3, 4.6))),
                    {"name": "Counterweight", "transform": {"position": [90, 1, 4.8]},
                     "components": L.sprite(P, "counterweight", 3),
                     "children": [{"name": "Line",
                                   "components": [{"class": "LineRenderer", "fields": {
                                       "positions": [[0, 0, 0], [0, 6, 0]], "width": 0.08,
                                       "color": [0.15, 0.1, 0.05, 1]}}]}]},
                    picture("Rope", "rope_idle_00", 2, (86, 6, 4.7), A, True)] + lights})
    out += pulley_climb()
    statue = lambda name, x: {  # noqa: E731 (the two statues differ by name, place and remark)
        "name": name, "transform": {"position": [x, 0, 4.4]},
        "components": [{"class": "BoxCollider", "fields": {"size": [1.2, 3, 1], "center": [0, 1.5, 0]}},
                       {"class": "LVL07_BOWLING_KeymasterGatekeeper", "fields": {
                           "redEyes": {"path": "/%s/Eyes" % name, "component": "ToolkitSprite"},
                           "glowCurve": {"keys": [[0, 0], [0.3, 1], [0.7, 0.6], [1, 1]]},
                           "activateSfx": "event:/Items/Hits/Metal/Big"}}],
        "children": [picture("Picture", "statue", 3), picture("Eyes", "statue_eyes", 4, (0, 2.4, -0.1))]}
    # Past the last fight, where nobody swings at them by chance.
    out += [statue("Gatekeeper0", 121), statue("Gatekeeper1", 123)]
    # The rotating platform: punched down to its side, then up into its end place.
    out.append({"name": "ROTATING",
                "components": [{"class": "LVL07_BOWLING_RotatingPlatform", "fields": {
                    "platformAnimator": {"path": "/ROTATING/Anim", "component": "SpriteAnimator"},
                    "targetAnimPos": "/ROTATING/AnimUp", "punchDown": "platform_down", "punchLeft": "platform_left",
                    "punchRight": "platform_right", "activatorUp": "/ROTATING/ActivatorUp",
                    "activatorDown": "/ROTATING/ActivatorDown", "sidePlatform": "/ROTATING/Side",
                    "endPlatform": "/ROTATING/End"}}],
                "children": [
                    picture("Anim", "platform_down_00", 3, (108, 0, 4.4), A, True),
                    {"name": "AnimUp", "transform": {"position": [108, 0.5, 4.4]}},
                    {"name": "ActivatorUp", "transform": {"position": [108, 0, 4.0]}, "components": [
                        {"class": "BoxCollider", "fields": {"size": [1.5, 2.5, 1], "center": [0, 1.25, 0]}},
                        {"class": "ActivatorByAttack", "fields": {"OnActivate": [
                            L.call("/ROTATING", "PunchDown", "LVL07_BOWLING_RotatingPlatform")]}}]},
                    {"name": "ActivatorDown", "transform": {"position": [109, 0, 4.0]}, "components": [
                        {"class": "BoxCollider", "fields": {"size": [1.5, 1.5, 1], "center": [0, 0.75, 0]}},
                        {"class": "ActivatorByAttack", "fields": {"OnAttackByCharacter": [
                            L.call("/ROTATING", "PunchUp", "LVL07_BOWLING_RotatingPlatform", "dynamic")]}}]},
                    picture("Side", "platform_side", 3, (109.5, 0, 4.4)),
                    picture("End", "platform_end", 3, (108, 1.5, 4.4))]})
    out += [{"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [92, 0, -2]}},
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [104, 0, -2.5]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [106, 0, -1]}},
            {"template": "Items/Hamburger", "name": "Hamburger02", "transform": {"position": [108, 0, 1.5]}},
            {"template": "Items/Chicken", "name": "Chicken03", "transform": {"position": [110, 0, -2.5]}},
            {"template": "Items/Steak", "name": "Steak01", "transform": {"position": [112, 0, 1]}},
            {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [118, 0, -2]}}]
    return out


# ---- the ways round: a door portal and a pipe ----

def animated_door(name, x, z):
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [{"class": "AnimatedDoor", "fields": {
                "animator": ref("/%s/Sprite" % name, "SpriteAnimator"),
                "openAnimation": "door_open", "closeAnimation": "door_close"}}],
            "children": [picture("Sprite", "door_close_00", 2, collection=A, animated=True)]}


def portal_door(name, door_in, door_out, x, z=3.0):
    """A door portal from the door `door_in` to `door_out`, the exit shared by every character, so that
    both heroes may go through together and the exit stays open until the last one is out."""
    return {"name": name, "layer": INTERACTIVE, "transform": {"position": [x, 0, z]},
            "components": trigger_box([1.6, 2.5, 1.4], [0, 1.25, 0]) + [{"class": "PortalDoorItem", "fields": {
                "colliderMeaning": "AREA", "interactionType": "GRAB",
                "interactionPoints": ["/%s/Point" % name],
                "enterDoor": ref("/" + door_in, "AnimatedDoor"),
                "exitDoors": [{"door": ref("/" + door_out, "AnimatedDoor")}],
                # Short of the back wall: in by one step, out again one step from the exit.
                "offsetInOut": [0, 0, 1]}}],
            "children": [{"name": "Point", "transform": {"position": [0, 0, 0]}}]}


def door_portal():
    """The arcade's back door and the door by the pool rack."""
    return [animated_door("ARCADE_DOOR_IN", 61, 4.0), animated_door("ARCADE_DOOR_OUT", 77, 4.0),
            portal_door("PORTAL_ARCADE", "ARCADE_DOOR_IN", "ARCADE_DOOR_OUT", 61)]


PIPE_PARTS = 4


def pipe_portal():
    """The bar's yellow pipe, for the agile hero only: in by the door, out by the pool table; its four
    segments bulge one after the other as he passes."""
    x0, x1, y = 3.0, 13.0, 3.2
    step = (x1 - x0) / (PIPE_PARTS - 1)
    # The children stand relative to the pipe's mouth at (x0, 0, 3).
    parts = [{"name": "Part%d" % i, "transform": {"position": [i * step, y, 2.0]},
              "components": [L.quad(step, 0.6, [0.95, 0.8, 0.15, 1], 3)]} for i in range(PIPE_PARTS)]
    return [{"name": "PIPE_BAR", "layer": INTERACTIVE, "transform": {"position": [x0, 0, 3.0]},
             "components": trigger_box([1.4, 2.5, 1.4], [0, 1.25, 0]) + [{"class": "PortalPipeItem_YellowPipe", "fields": {
                 "colliderMeaning": "AREA", "interactionType": "GRAB",
                 "interactionPoints": ["/PIPE_BAR/Point"],
                 "enterPoint": "/PIPE_BAR/Enter", "exitPoint": "/PIPE_BAR/Exit",
                 "pipeParts": ["/PIPE_BAR/Parts/Part%d" % i for i in range(PIPE_PARTS)]}}],
             "children": [{"name": "Point", "transform": {"position": [0, 0, 0]}},
                          {"name": "Enter", "transform": {"position": [0, 0, 1.0]}},
                          {"name": "Exit", "transform": {"position": [x1 - x0, 0, -0.5]}},
                          {"name": "Parts", "children": parts},
                          {"name": "Mouth", "transform": {"position": [0, 0, 1.2]},
                           "components": [L.quad(1.2, 3.2, [0.95, 0.8, 0.15, 1], 3)]}]}]


# ---- the windows above the stairs ----

WINDOWS = ((112.0, 2.4), (115.0, 2.4), (118.0, 2.4))  # (x, height) of the lit windows, in the stairs' view


def window_thrower():
    """A henchman shows up at one of the windows above the stairs and throws a bottle down to the right
    at whoever walks below; then he hides for a while."""
    windows = []
    children = [L.scenery("StairsWall", [0, 4, 6], 20, 8, [0.28, 0.2, 0.3, 1], 1)]
    def pane(w, h, color, order):
        # Without the offset the wall, whose middle stands higher and so nearer the camera, is drawn over
        # windows this low.
        return nearer(L.quad(w, h, color, order), 1.5)

    for i, (x, y) in enumerate(WINDOWS):
        children.append({"name": "Frame%d" % i, "transform": {"position": [x - 115, y, 5.3]},
                         "components": [pane(1.6, 2.0, [0.12, 0.1, 0.16, 1], 2)]})
        children.append({"name": "Lit%d" % i, "active": False, "transform": {"position": [x - 115, y, 5.25]},
                         "components": [pane(1.4, 1.8, [0.95, 0.85, 0.4, 1], 3)]})
        # He leans out over the floor's back edge: his bottle flies along the back of the floor, where the
        # statues stand.
        children.append({"name": "Stand%d" % i, "transform": {"position": [x - 115, 0.5, 4.4]}})
        windows.append({"windowOn": "/WINDOWS/Lit%d" % i, "enemyPos": "/WINDOWS/Stand%d" % i})
    children.append({"name": "Guy", "children": [
        {"name": "Drawer", "components": [{"class": "CharacterDrawer_ENEMYBASE", "fields": {
            "animations": [{"animation": "IDLE", "clipName": "windowguy_idle"}]}}],
         "children": [{"name": "Sprite", "components": L.sprite(W, "windowguy_idle_00", 4, True)}]}]})
    children.append({"name": "Bottle", "active": False, "components": trigger_box([0.4, 0.4, 0.4], [0, 0, 0]) + [
        {"class": "BuildingWindow_Item", "fields": {"damage": 5}}],
        "children": [picture("Sprite", "bottle", 6, collection=P)]})
    return [{"name": "WINDOWS", "transform": {"position": [115, 0, 0]},
             "components": trigger_box([12, 3, 9], [0, 1.5, 0]) + [{"class": "BuildingWindow_Enemy", "fields": {
                 "isRight": True, "throwRange": [2.5, 4.5], "throwSpeed": 1.0,
                 "throwable": ref("/WINDOWS/Bottle", "BuildingWindow_Item"),
                 "enemy": "/WINDOWS/Guy", "enemyDrawer": ref("/WINDOWS/Guy/Drawer", "CharacterDrawer_ENEMYBASE"),
                 "windows": windows}}],
             "children": children}]


# ---- the roof ----

# The heroes come up from the hall's fights hurt, and the helicopter's body hits hard where it hovers: food
# at both ends of the roof and in its middle, and the henchmen who climb up come one at a time and hit half
# as hard as the roof test level's, which is played from full health.
ROOF_FOOD = [("Chicken04", -16, -2.5), ("Apple03", -4, -3.5), ("Hamburger03", 5, -3.5), ("Chicken05", 15, -2.5),
             ("Steak02", -10, -4), ("Hamburger04", 10, -4)]
ROOF_HENCHMAN = "Characters/Bowling/ROOF_HENCHMAN"
ROOF_HOVER_Y = 6.0


def roof():
    """The door at the top of the stairs and the roof it leads to, with the chimney sweep's fight on it.
    Whoever comes up first waits on the roof for the other; the computer partner, who cannot walk there,
    follows his partner through the door he took."""
    x0 = ROOF_X0
    top = []
    for o in L.ground(x0 - 21, x0 + 21, [0.5, 0.32, 0.28, 1]):
        o["name"] = "Roof" + o["name"]
        top.append(o)
    top += [L.scenery("RoofSky", [x0, 5, 6.5], 50, 12, [0.32, 0.42, 0.62, 1], 0),
            L.scenery("RoofParapet", [x0, 0.6, 5.4], 44, 1.2, [0.4, 0.24, 0.22, 1], 1),
            animated_door("ROOF_DOOR_OUT", x0 - 18, 4.0)]
    out = [animated_door("ROOF_DOOR_IN", ROOF_DOOR_X, 4.0),
           portal_door("PORTAL_ROOF", "ROOF_DOOR_IN", "ROOF_DOOR_OUT", ROOF_DOOR_X)]
    # Switched on once the stairs are won: inside it the computer partner waits while his partner can be
    # walked to, and takes the door after him once he cannot.
    out.append({"name": "AREA_ROOF_DOOR", "active": False, "transform": {"position": [124, 0, 0]},
                "components": trigger_box([20, 3, 10], [0, 1.5, 0]) + [
                    {"class": "AIScriptDelegate_LVL07_Doors", "fields": {
                        "doors": [ref("/PORTAL_ARCADE", "PortalDoorItem"), ref("/PORTAL_ROOF", "PortalDoorItem")]}},
                    {"class": "AIArea", "fields": {"triggerStayEnabled": True, "rules": [
                        {"target": "MY_AI", "type": "SCRIPT_DELEGATE", "scriptDelegate": "/AREA_ROOF_DOOR"}]}}]})
    fight = roof_fight.fight_objects(x0)
    for o in fight:
        if o["name"] == roof_fight.FIGHT:
            o["components"][0]["fields"].update({"henchmanTemplate": ROOF_HENCHMAN, "maxHenchemenQty": 1})
        # Its body keeps hurting on contact once it has charged: while it hovers at the roof's ends for the
        # sweep's bombs it stays above the heroes' heads (4.75 high), and only its charges come down on them.
        if o["name"] == "HelicopterMarks":
            for m in o["children"]:
                if m["name"] in ("SideLeft", "SideRight"):
                    m["transform"]["position"][1] = ROOF_HOVER_Y
    top += fight
    top += [{"template": "Items/" + n[:-2], "name": n, "transform": {"position": [x0 + x, 0, z]}}
            for n, x, z in ROOF_FOOD]
    return out + on_the_roof(top)


def on_the_roof(objects):
    """The roof's objects, laid out on the hall's floor level, lifted to the roof's height: each placed
    object by its position, a group without one by a position of its own, a camera area by its bounds."""
    for o in objects:
        if "transform" in o:
            p = o["transform"].setdefault("position", [0, 0, 0])
            p[1] += ROOF_Y
        elif o.get("children"):
            o["transform"] = {"position": [0, ROOF_Y, 0]}
        for c in o.get("components", []):
            if c["class"] == "CameraArea":
                c["fields"]["topLeftDown"][1] += ROOF_Y
                c["fields"]["bottomRightUp"][1] += ROOF_Y
    return objects


def roof_logic():
    """Up through the door, both heroes on the roof, the fight's checkpoint and fight, and the talk after."""
    x0 = ROOF_X0
    up = L.trigger("TR_TO_ROOF", 126, go_on_enter="TR_ON_ROOF", cam="AREA_TO_ROOF")
    up["components"][0]["fields"]["ActivateObjects"] = ["/AREA_ROOF_DOOR"]
    on_roof = {"name": "TR_ON_ROOF", "transform": {"position": [x0, 0, 0]},
               "components": trigger_box([40, 3, 10], [0, 1.5, 0]) + [{"class": "LTrigger", "fields": {
                   "GoOnPassX": False, "NeedsBothPlayersEnter": True, "GoOnEnter": "TR_CHECKPOINT_ROOF",
                   "DeactivateObjects": ["/AREA_ROOF_DOOR"]}}]}
    fight = roof_fight.fight_logic(x0, "TR_CHECKPOINT_ROOF", "CS_ROOF_END", "TR_CHECKPOINT_ROOF")
    fight[0]["components"][0]["fields"]["CamArea"] = "/AREA_ROOF"
    return [up] + on_the_roof([on_roof] + fight + [L.end_level(x0 + 10)]) + [
        L.cutscene("CS_ROOF_END", "LVL07_RoofEnd", "TR_END"), roof_ai()]


def roof_ai():
    """The computer partners' switch to the roof's fight: once both heroes stand on the roof, whoever the
    computer plays goes back to his own chart from the door script's, and the hall's window thrower, with
    nobody left below him, goes."""
    return {"name": "BOWLING_AI", "components": [{"class": "LVL07_BOWLING_AI", "fields": {
        # A little under the roof's floor, so that a hero standing on it always counts, and above any
        # jump in the hall.
        "buiding1": "/WINDOWS", "roofY": ROOF_Y - 0.5}}]}


def logic():
    weigh = lambda w: [L.call("/PULLEY", "SetCurrenWeight", "LVL07_BOWLING_Pulley", "float", w)]  # noqa: E731
    climb_area = lambda on: [L.call("/AREA_PULLEY_CLIMB", "SetActive", None, "bool", on)]  # noqa: E731
    ev_lanes = {"OnExecute": [L.call("/HENCHMAN_DOOR", "ToggleSpawnEnemy", "LVL07_BOWLING_EnemySpawner", "bool", True)],
                "OnEnd": [L.call("/HENCHMAN_DOOR", "ToggleSpawnEnemy", "LVL07_BOWLING_EnemySpawner", "bool", False)]}
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_BAR"),
        L.cutscene("CS_OPENING", "LVL07_Opening", "EG_BAR", marks=([0, 0, 0], [-2, 0, 1])),
        L.fight("EG_BAR", 10, "TR_LANES", "AREA_BAR", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_LANES", 24, go_on_enter="CS_LANES", cam="AREA_HALL"),
        L.cutscene("CS_LANES", "LVL07_Lanes", "EG_LANES"),
        L.fight("EG_LANES", 40, "TR_CHECKPOINT_01", "AREA_LANES", spawns=[(-14, 1), (9, -1), (9, 2)], events=ev_lanes),
        L.trigger("TR_CHECKPOINT_01", 60, go_on_enter="EG_ARCADE", cam="AREA_HALL", checkpoint=True,
                  events={"OnExecute": [L.call("/LANES_SIGN", "SwitchOffObjects", "LVL07_BOWLING_GOSwitch")]}),
        L.fight("EG_ARCADE", 70, "TR_PULLEY", "AREA_ARCADE", spawns=[(-13, 0), (9, 1), (9, -1)]),
        # Past where the arcade's fight may push the heroes, so that its end leaves them the back door.
        L.trigger("TR_PULLEY", 85, go_on_enter="EG_PULLEY", cam="AREA_HALL"),
        L.fight("EG_PULLEY", 92, "TR_STAIRS", "AREA_PULLEY", spawns=[(-13, -1), (9, 1), (9, -2)],
                events={"OnExecute": weigh(3), "OnEnd": weigh(0) + climb_area(True)}),
        L.trigger("TR_STAIRS", 104, go_on_enter="EG_STAIRS", cam="AREA_HALL", events={"OnExecute": climb_area(False)}),
        L.fight("EG_STAIRS", 116, "TR_TO_ROOF", "AREA_STAIRS", spawns=[(-13, 1), (9, -1), (9, 2)]),
    ] + roof_logic()


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_BAR", [
            L.horde("EG_BAR_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_BAR_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_LANES", [
            L.horde("EG_LANES_H1", [E(L.BOXER, "boxer", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_LANES_H2", [E(L.BOXER_ARMED, "boxer_armed", 45)])]),
        L.wave_group("EG_ARCADE", [
            L.horde("EG_ARCADE_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_ARCADE_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_PULLEY", [
            L.horde("EG_PULLEY_H1", [E(L.BASE, "base", 40), E(L.BOXER, "boxer", 40)]),
            L.horde("EG_PULLEY_H2", [E(L.BASE, "base", 40)])]),
        L.wave_group("EG_STAIRS", [
            L.horde("EG_STAIRS_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BOXER_CHAIN, "boxer_chain", 45)]),
            L.horde("EG_STAIRS_H2", [E(L.BASE, "base", 40)])]),
    ]


# ---- templates and placeholder art ----

def ball_template():
    return {"root": {"name": "BowlingBall", "components": [
        kinematic(),
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.45}},
        {"class": "BowlingBall", "fields": {"sfxLoop": "event:/Levels/07_Bowling/Objects/BallRoll"}}],
        "children": [{"name": "Sprite", "components": L.sprite(A, "bowlingball_rolling_00", 5, True)}]}}


def henchman_template():
    """The door's henchman: the plain enemy. The spawner keeps him down once floored, for the heroes to throw
    into the pins; left lying, he is beaten in the end."""
    base = json.load(open(os.path.join(L.CONTENT, "resources", "Characters", "ENEMY_BASE.json"), encoding="utf-8"))
    base["root"]["name"] = "HENCHMAN"
    return base


def roof_henchman_template():
    t = roof_fight.henchman_template()
    t["root"]["name"] = "ROOF_HENCHMAN"
    for child in t["root"]["children"]:
        if child["name"] == "CharacterStats":
            child["components"][0]["fields"]["strength"] = 1
    return t


def pin_template():
    stick = json.load(open(os.path.join(L.CONTENT, "resources", "Items", "Stick.json"), encoding="utf-8"))
    root = stick["root"]
    root["name"] = "BowlingPin"

    def repaint(node):
        for c in node.get("components", []):
            if c["class"] == "ToolkitSprite":
                c["fields"]["collection"] = P
                c["fields"]["spriteName"] = "pin"
        for child in node.get("children", []):
            repaint(child)
    repaint(root)
    return stick


def placeholders():
    props = {"name": P, "frameSize": [96, 96], "pivot": [48, 92], "color": "#8E6C3A", "shape": "box",
             "pixelsPerUnit": 40, "labels": True,
             "sprites": ["counter", "hands", "legs", "pool_table", "cue", "vending", "pool_rack", "lift_platform",
                         "counterweight", "statue", "statue_eyes", "platform_side", "platform_end", "pin", "bottle",
                         {"name": "pin_held", "label": ""}]}
    anim = {"name": A, "frameSize": [96, 96], "pivot": [48, 92], "color": "#3A6C8E", "shape": "box",
            "pixelsPerUnit": 40, "labels": True,
            "clips": [clip("bowling_pins", 30, 24), clip("bowlingball_rolling", 4, 12, "Loop"),
                      clip("bowlingball_picked", 1), clip("bowlingball_retriever_empty", 4),
                      clip("bowlingball_retriever", 4), clip("rope_idle", 1), clip("rope_FWD", 4, 12, "Loop"),
                      clip("rope_BWD", 4, 12, "Loop"), clip("door_open", 4), clip("door_close", 4),
                      clip("platform_down", 6), clip("platform_left", 4), clip("platform_right", 4)]}
    arcade_art = {"name": "bowling_arcade", "frameSize": [64, 96], "pivot": [32, 92], "color": "#6C3A8E",
                  "shape": "box", "pixelsPerUnit": 40, "labels": True,
                  "clips": [clip("Screen_idle", 4, 6, "Loop"), clip("Screen_tilt", 4, 12, "Loop"),
                            clip("Stick_idle", 2, 6, "Loop"), clip("Stick_tilt", 4, 12, "Loop")]}
    bartender = {"name": "bowling_bartender", "frameSize": [256, 256], "pivot": [128, 200], "color": "#B0A060",
                 "tag": "Bartender", "shape": "character",
                 "clips": [clip(n, 4, 8, "Loop") for n in (
                     "Bartender_idle", "Bartender_idleFlipHead", "Bartender_hide_LookR", "Bartender_hide_LookL",
                     "Bartender_lookOutside_lookR", "Bartender_lookOutside_lookL")]
                 + [clip("Bartender_hide_intro-outro", 2, 24)]}
    pool = {"name": "bowling_poolplayer", "frameSize": [256, 256], "pivot": [128, 200], "color": "#3A8E5C",
            "tag": "PoolPlayer", "shape": "character",
            "clips": [clip(n, 4, 8, "Loop") for n in ("PoolPlayer_walk", "PoolPlayer_idle", "PoolPlayer_idleBack",
                                                     "PoolPlayer_play1", "PoolPlayer_play2")]
            + [clip("PoolPlayer_play_intro", 3, 12), clip("PoolPlayer_play_outro", 3, 12)]}
    # The window henchman: his back slaps let go of the bottle at their "HIT" frame, from the hand the
    # frame points name.
    guy = {"name": W, "frameSize": [256, 256], "pivot": [128, 200], "color": "#8AA84A", "tag": "Window",
           "shape": "character",
           "anchors": [{"library": n, "point": pt, "angle": 0, "behind": b, "type": "POINT"}
                       for n, pt, b in (("Hand0", [160, 120], False), ("Hand1", [100, 124], True),
                                        ("Foot1", [156, 184], False))],
           "clips": [clip("windowguy_idle", 4, 8, "Loop"),
                     clip("backSlap_R", 6, 12, events=[{"frame": 3, "text": "HIT"}]),
                     clip("backSlap_L", 6, 12, events=[{"frame": 3, "text": "HIT"}])]}
    return {"collections": [props, anim, arcade_art, bartender, pool, guy]}


def to_roof_area():
    area = L.camera_area("AREA_TO_ROOF", 118, ROOF_X0 - 10, "#40C0FF")
    area["components"][0]["fields"]["bottomRightUp"][1] = ROOF_Y
    return area


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL07_Bowling"])
    objects += [
        L.camera_area("AREA_HALL", -2, 124, "#40C0FF"),
        L.camera_area("AREA_BAR", 10, 10), L.camera_area("AREA_LANES", 40, 40),
        L.camera_area("AREA_ARCADE", 70, 70), L.camera_area("AREA_PULLEY", 92, 92),
        L.camera_area("AREA_STAIRS", 116, 116),
        # From the top of the stairs to the roof's door: the view follows whoever goes up first, up to
        # the roof's height.
        to_roof_area(),
    ]
    objects += L.ground(-14, 134, [0.42, 0.3, 0.22, 1])
    objects += bar() + lanes() + arcade() + pulley() + door_portal() + pipe_portal() + window_thrower() + roof()
    objects += logic()
    timelines = {
        "LVL07_Opening": L.talk_timeline([("Quab", "CS_LVL07_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL07_INTRO_02", "orvanel", 2.5)]),
        "LVL07_Lanes": L.talk_timeline([("Orvanel", "CS_LVL07_LANES_01", "orvanel", 2.5),
                                        ("Quab", "CS_LVL07_LANES_02", "quab", 2.5)]),
        "LVL07_RoofEnd": L.talk_timeline([("Quab", "CS_LVL07_ROOF_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL07_ROOF_02", "orvanel", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    write_json(os.path.join(L.CONTENT, "resources", "Items", "Bowling", "BowlingBall.json"), ball_template())
    write_json(os.path.join(L.CONTENT, "resources", "Items", "Bowling", "BowlingPin.json"), pin_template())
    write_json(os.path.join(L.CONTENT, "resources", "Characters", "Bowling", "HENCHMAN.json"), henchman_template())
    write_json(os.path.join(L.CONTENT, "resources", ROOF_HENCHMAN + ".json"), roof_henchman_template())
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_bowling.json"), placeholders())


if __name__ == "__main__":
    main()
