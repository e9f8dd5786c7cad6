#!/usr/bin/env python3
"""Writes the film set, a level of its own reached from the developer menu: content/scenes/LVL_SET_draft.json,
its wave file resources/EnemyLevel/LVL_SET_draft.json and the placeholder art list of its props,
sprites/placeholders_filmset.json (draw it with `placeholder_art sprites/placeholders_filmset.json sprites`
from content/).

The heroes come onto the lot at the gate, where the director stands up from his chair and passers-by
run off as the extras of the western street set attack; they reach the studio café, whose slap burst
throws the extras through its windows and door, climb over the barrels-and-branches set (the set's wall
closes the street: up the scaffold's ladder, along its deck and down its far ladder) while barrels roll
along the deck, down the ladder and along the floor at them, pass the checkpoint (a
helicopter lands on the backlot's pad, the barman of the catering stand takes his post) and the fight in
the backlot (the helicopter leaves after it), fight across the tram stop while a tram splits the street,
read the inscription on the stop, take on the extras that leap from a container flown in, and sit down
at the beer and sausages contest of the canteen; winning it ends the level, back at the menu. A lift in
the studio building's window goes up and down the whole time.

    python3 tools/levels/filmset.py
"""
import copy
import json
import os

import story_level as L
from scene_parts import trigger_box
from slapsburst import place, zone

SCENE = "LVL_SET_draft"
P = "set_props"
BEER = "beer_props"
UI = 5  # text and lanes of the contest, drawn over the table

STREET_X, CAFE_X, DK_X, DK_END_X, BACKLOT_X = 14.0, 44.0, 66.0, 92.0, 112.0
TRAM_X, CONTAINER_X, BEER_X = 142.0, 170.0, 196.0
HELI = "heli_props"
SMALL = "set_small"  # hand-held things
BARRELS = "set_barrels"  # the course's barrels
CAST = "set_cast"
END_X = BEER_X + 8


def prop(name, pos, sprite_name, order=3, collection=P, animated=False, active=True):
    o = {"name": name, "transform": {"position": pos},
         "components": L.sprite(collection, sprite_name, order, animated=animated)}
    if not active:
        o["active"] = False
    return o


def text(name, pos, size=0.1, color="#FFFFFF", order=20, active=True, value=""):
    o = {"name": name, "transform": {"position": pos, "scale": [0.2, 0.2, 0.25]},
         "components": [{"class": "TextMesh", "fields": {"text": value, "fontSize": 48, "characterSize": size,
                                                        "anchor": "MiddleCenter", "alignment": "Center",
                                                        "sortingOrder": order, "color": color}}]}
    if not active:
        o["active"] = False
    return o


def street():
    return [L.scenery("StreetFacades", [STREET_X, 4, 6], 40, 8, [0.72, 0.56, 0.38, 1], 1),
            L.scenery("StreetSign", [STREET_X, 6.5, 5.9], 10, 1.2, [0.3, 0.18, 0.1, 1], 2),
            prop("Camera01", [4, 0, 4.5], "movie_camera", 3), prop("Spotlight01", [24, 0, 5], "spotlight", 3),
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [8, 0, 2.5]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [18, 0, -2]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [28, 0, 2]}}]


def cafe():
    return [L.scenery("CafeFront", [CAFE_X, 3.5, 6], 24, 7, [0.55, 0.42, 0.5, 1], 1),
            L.scenery("CafeAwning", [CAFE_X, 5.5, 5.8], 20, 1.0, [0.85, 0.3, 0.3, 1], 2),
            prop("CafeTable01", [CAFE_X - 4, 0, 3.5], "cafe_table", 3),
            prop("CafeTable02", [CAFE_X + 4, 0, 3.5], "cafe_table", 3),
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [CAFE_X + 8, 0, -1.5]}}]


def cafe_game():
    """The café's slap burst where the café stands: its own building and windows are the café's front."""
    game, hud = place("PELOTACAFE", "Cafe", CAFE_X, "TR_SET", cam_area="/AREA_CAFE")
    return [game, hud]


def director():
    """The director in his chair by the street set: poses, a megaphone he picks up and puts down, and the
    scene events that stand him up when the street fight starts and sit him down when it is over."""
    return {"name": "DIRECTOR", "transform": {"position": [6, 0, 3.2]},
            "components": L.sprite(CAST, "dir_talk_00", 4, animated=True) + [
                {"class": "DirectorAI", "fields": {
                    "animator": {"path": "/DIRECTOR", "component": "SpriteAnimator"},
                    "megafono": "/DIRECTOR/Megaphone", "animations": ["dir_talk", "dir_shout", "dir_point"],
                    "standUpOffset": [0, 0.4, 0]}}],
            "children": [prop("Megaphone", [0.6, 1.7, -0.05], "megaphone", 5, SMALL),
                         prop("Chair", [0, 0, 0.3], "director_chair", 2, SMALL)]}


def passers_by():
    """Two passers-by on the street set, made of the plain enemy body with no will of its own: they watch
    the middle of the screen and run off once the extras attack near them."""
    with open(os.path.join(L.CONTENT, "resources", "Characters", "DRAWER_ENEMY.json"), encoding="utf-8") as f:
        body = json.load(f)["root"]
    out = []
    for i, (x, z, way) in enumerate(((20, 3.6, "NONE"), (27, 3.4, "RIGHT"))):
        npc = copy.deepcopy(body)
        npc["name"] = "PasserBy%d" % i
        npc["transform"] = {"position": [x, 0, z]}
        npc["components"][0]["fields"].update({"faction": "NEUTRAL", "characterName": "Passer-by"})
        npc["components"].append({"class": "NPC_AI", "fields": {"forceEscapeDirection": way}})
        out.append(npc)
    return out


def catering():
    """The catering stand of the backlot and its barman, whose fight mode the backlot's fight switches."""
    x = BACKLOT_X + 6
    spots = [(x - 2, 4.2), (x, 4.2), (x + 2, 4.2), (x - 1, 4.6)]
    barman = {"name": "BARMAN", "transform": {"position": [x, 0, 4.4]},
              "components": L.sprite(CAST, "idle_00", 4, animated=True) + [
                  {"class": "BarmanAI", "fields": {
                      "positions": ["/BARMAN_SPOTS/Spot%d" % i for i in range(4)], "manine": "/BARMAN/Hands"}}],
              "children": [prop("Hands", [0, 1.3, -0.6], "hands", 6, SMALL, active=False)]}
    return [L.scenery("CateringStand", [x, 1.0, 3.6], 7, 2.0, [0.7, 0.62, 0.5, 1], 5, layer=None), barman,
            {"name": "BARMAN_SPOTS", "children": [{"name": "Spot%d" % i, "transform": {"position": [sx, 0, sz]}}
                                                  for i, (sx, sz) in enumerate(spots)]}]


def helipad():
    """The backlot's helipad and the helicopter that lands on it at the checkpoint and leaves after the
    backlot's fight; its engine stops on the ground."""
    x = BACKLOT_X - 10
    root = "/HELICOPTER"
    shell = prop("OutsideComplete", [0, 0.6, -0.1], "heli_shell", 6, HELI)
    shadow = prop("HELICOPTER_SHADOW", [x, 0.02, 4.3], "heli_shadow", 2, HELI)
    shadow["components"][0]["fields"]["color"] = "#FFFFFF00"  # away: no shadow until it comes down
    return [L.scenery("Helipad", [x, 0.02, 4.0], 9, 2.4, [0.3, 0.3, 0.32, 1], 1, flat=True),
            {"name": "HELICOPTER", "transform": {"position": [x, 20, 4.2]},
             "components": [{"class": "HelicopterScript", "fields": {
                 "speedLanding": 3, "speedDeparture": 5, "wheels": root + "/Wheels",
                 "shadow": {"path": "/HELICOPTER_SHADOW", "component": "ToolkitSprite"},
                 "doors": [root + "/Door"], "rotor": {"path": root + "/Rotor", "component": "SpriteAnimator"},
                 "stairs": {"path": root + "/Stairs", "component": "SpriteAnimator"},
                 "pilotDoor": {"path": root + "/PilotDoor", "component": "SpriteAnimator"},
                 "OutsideComplete": {"path": root + "/OutsideComplete", "component": "ToolkitSprite"},
                 "OutsideNoDoor": root + "/OutsideNoDoor", "StopEngine": True}}],
             "children": [prop("Cabin", [0, 0.6, 0], "heli_cabin", 5, HELI), shell,
                          prop("OutsideNoDoor", [0, 0.6, -0.1], "heli_shell_open", 6, HELI, active=False),
                          prop("Door", [0, 0.6, -0.15], "heli_door", 7, HELI),
                          prop("Rotor", [0, 3.4, -0.2], "rotorStop_00", 8, HELI, animated=True),
                          prop("Stairs", [-1.2, 0, -0.2], "stairs_in_00", 7, HELI, animated=True),
                          prop("PilotDoor", [2.2, 1.2, -0.2], "door_pilot_close_00", 7, HELI, animated=True),
                          prop("Wheels", [0, 2, -0.05], "heli_wheels", 5, HELI)]},
            # On the ground, not under the helicopter: it stays where the helicopter comes down.
            shadow]


def studio_lift():
    """The lift in the studio building's window: it goes up, opens, closes and goes down by itself."""
    x = BACKLOT_X + 1  # in the backlot fight's view
    root = "/STUDIO_LIFT"
    return [L.scenery("StudioBuilding", [x, 4, 5.9], 8, 8, [0.42, 0.4, 0.48, 1], 2),
            {"name": "STUDIO_LIFT", "transform": {"position": [x, 3, 5.8]},
             "components": [{"class": "CutsceneElevator", "fields": {
                 "elevator": {"path": root + "/Cabin", "component": "SpriteAnimator"},
                 "raise": "lift_up", "descend": "lift_down",
                 "doorL": {"path": root + "/DoorL", "component": "SpriteAnimator"},
                 "openDoorL": "doorL_open", "closeDoorL": "doorL_close",
                 "doorR": {"path": root + "/DoorR", "component": "SpriteAnimator"},
                 "openDoorR": "doorR_open", "closeDoorR": "doorR_close",
                 "elevatorSprites": [{"path": root + "/Inside", "component": "ToolkitSprite"}], "autoPlay": True}}],
             "children": [prop("Cabin", [0, 0, 0], "lift_up_00", 3, HELI, animated=True),
                          prop("DoorL", [-0.5, 0, -0.01], "doorL_open_00", 4, HELI, animated=True),
                          prop("DoorR", [0.5, 0, -0.01], "doorR_open_00", 4, HELI, animated=True),
                          prop("Inside", [0, 0, 0.01], "lift_inside", 3, HELI)]}]


def tram_stop():
    """The tram stop: a tram stands across the back of the street with extras on it who fade away, the
    stretch's rules hold from its trigger to the end of its fight, and its inscription is typed out on
    the stop's plaque once the fight is over."""
    figures = [prop("TramExtra%d" % i, [TRAM_X - 4 + 2.5 * i, 1.2, 4.3], "tram_extra", 6, CAST) for i in range(4)]
    tram = {"name": "Tram", "layer": 10, "active": False, "transform": {"position": [TRAM_X, 1.5, 4.6]},
            "components": [{"class": "BoxCollider", "fields": {"size": [14, 3, 1]}}]}
    split = {"name": "TRAM_SPLIT", "components": [{"class": "TramSplitArea", "fields": {
        "tramObstacle": "/Tram", "evilChars": [{"path": "/" + f["name"], "component": "ToolkitSprite"}
                                               for f in figures]}}]}
    inscription = {"name": "INSCRIPTION", "active": False, "transform": {"position": [TRAM_X + 9, 3.4, 4.8]},
                   "components": [{"class": "LumrandText", "fields": {
                       "text": "/INSCRIPTION/Text", "confirmButton": "/INSCRIPTION/Confirm"}}],
                   "children": [text("Text", [0, 0, 0], 0.07, "#F0E0B0", 21),
                                text("Confirm", [4, -1.0, 0], 0.05, "#FFE040", 21, active=False, value="OK")]}
    food = [{"template": "Items/Apple", "name": "Apple02", "transform": {"position": [TRAM_X - 12, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [TRAM_X + 9, 0, -1.5]}}]
    return food + [L.scenery("TramCar", [TRAM_X, 1.8, 4.9], 14, 3.2, [0.8, 0.7, 0.2, 1], 4, layer=None),
            L.scenery("TramStopPlaque", [TRAM_X + 9, 3.4, 5.2], 10, 2.6, [0.2, 0.22, 0.26, 1], 3),
            tram, split, inscription] + figures


def flying_container():
    """The container flown in over the yard: once both heroes walk up to it, extras run out of it, leap
    down and attack until the last is down."""
    root = "/MG_CONTAINER"
    enemy = L.placed_enemy("Extra", "Characters/ENEMY_BASE", [7, 0, 2.0], health=30)
    enemy["active"] = False
    enemy["overrides"][0]["fields"]["strength"] = 3.0  # as hard as the waves' extras
    walk_in = zone()
    walk_in["components"][-1]["fields"]["myMinigame"] = root  # in a scene, not a template: a scene path
    game = {"name": "MG_CONTAINER", "transform": {"position": [CONTAINER_X, 0, 0]},
            "components": [{"class": "Minigame_FLYING_CONTAINER", "fields": {
                "GoOnSuccess": "TR_BEER", "FadeOnExecute": False, "HideHUD": False, "CamArea": "/AREA_CONTAINER",
                "enemyTemplate": {"path": root + "/Extra", "component": "Character"},
                "jumpPos": root + "/JumpPos", "totalEnemyCount": 5}}],
            "children": [walk_in, enemy, {"name": "JumpPos", "transform": {"position": [4, 0, 2.0]}}]}
    return [prop("Container", [CONTAINER_X + 6, 0, 2.6], "container", 3, P), game]


# The barrels-and-branches set: a scaffold standing at the back of the street, its deck DECK_Y high, and
# the set's wall closing the street in front of it, so that the way on goes up the ladder at the scaffold's
# left end, along the deck and down the ladder at its right end.
DECK_Y = 4.0
SCAF_X0, SCAF_X1, SCAF_Z = DK_X + 5, DK_X + 21, 1.2  # the scaffold's ends; its front face (back to z 5)
SET_WALL_X = DK_X + 13
LADDER_UP_X, LADDER_DOWN_X = DK_X + 7, DK_X + 19
LADDER_Z, DECK_WALK_Z = 0.3, 1.9  # the ladders' line in front of the face; where a climber steps onto the deck
BARREL_Z = 0.8    # the barrels roll along the deck's front edge, in line with the ladders
BARREL_LIFT = 0.45  # a barrel's middle above what it rolls on
INTERACTIVE = 12  # devices found by the interaction ray


def block(name, x0, x1, z0, z1, h, walkable_top=True):
    """A block on the ground layer from the floor up to `h`: the floor under it is cut out of the
    navigation mesh, and its top is walkable floor unless `walkable_top` is off."""
    size = [x1 - x0, h, z1 - z0]
    source = {"size": size}
    if not walkable_top:
        source["area"] = 1  # the not-walkable area
    return {"name": name, "layer": 10, "transform": {"position": [(x0 + x1) / 2, h / 2, (z0 + z1) / 2]},
            "components": [{"class": "BoxCollider", "fields": {"size": size}},
                           {"class": "NavMeshSource", "fields": source}]}


def point(name, pos):
    return {"name": name, "transform": {"position": pos}}


def ladder(name, x, exit_direction):
    """A ladder up the scaffold's face: its foot on the street, its top on the deck. Its area takes in the
    street in front of it and the deck's edge above, so that it is started from either end."""
    z0, z1 = -5.3, DECK_WALK_Z + 1.2
    area = {"class": "BoxCollider", "fields": {"size": [2.0, DECK_Y + 3, z1 - z0],
                                               "center": [0, (DECK_Y + 3) / 2, (z0 + z1) / 2 - LADDER_Z],
                                               "isTrigger": True}}
    rails = L.scenery("Rails", [0, DECK_Y / 2, 0.7], 1.0, DECK_Y + 0.6, [0.8, 0.6, 0.25, 1], 3)
    return {"name": name, "layer": INTERACTIVE, "transform": {"position": [x, 0, LADDER_Z]},
            "components": [area, {"class": "LadderItem", "fields": {
                "colliderMeaning": "AREA", "interactionPoints": ["/%s/Foot" % name], "roof": "/%s/Roof" % name,
                "exitDirection": exit_direction}}],
            "children": [point("Foot", [0, 0, 0]), point("Roof", [0, DECK_Y, DECK_WALK_Z - LADDER_Z]), rails]}


def branch(name, pos, target, working=None, model=None, release=None):
    """A branch point of the course: barrels that roll into it are sent towards `target` (relative to it)
    while it works; `working` is its range of seconds between rests, `release` its range between releases
    of a copy of `model`."""
    fields = {"dirTarget": "/DK_COURSE/%s/Target" % name}
    given = {"damagerModel": model, "minMaxRandomGeneration": release, "minMaxRandomTimeWorking": working}
    fields.update({k: v for k, v in given.items() if v})
    return {"name": name, "transform": {"position": pos},
            "components": trigger_box([0.6, 0.6, 2]) + [{"class": "MG_DKbivio", "fields": fields}],
            "children": [point("Target", target)]}


def barrels_course():
    """The scaffold and the set's wall, the two ladders, the course's branches and the barrel every release
    copies (switched off). The branch at the deck's right end releases barrels along the deck's edge to
    the left; the branch over the left ladder, now working and now resting, sends them down it onto whoever
    climbs; what it lets pass drops off the deck's end; at the floor both are turned along the street at
    the heroes still below. The computer partner climbs by his own areas: up the left ladder from the
    street before the wall, down the right one from the deck."""
    deck = DECK_Y + BARREL_LIFT
    barrel = {"name": "BarrelModel", "active": False, "transform": {"position": [SCAF_X1 + 0.5, deck, BARREL_Z]},
              # Deep enough to reach a climber on the ladder's line and a hero on the deck's edge.
              "components": [{"class": "BoxCollider", "fields": {"size": [0.9, 0.9, 2.4], "isTrigger": True}},
                             {"class": "RigidBody", "fields": {"useGravity": False}},
                             {"class": "MG_DKdamager", "fields": {
                                 "damage": 2, "speed": 4, "rotate": "/DK_COURSE/BarrelModel/Rotate",
                                 "falling": "/DK_COURSE/BarrelModel/Falling",
                                 "exploding": "/DK_COURSE/BarrelModel/Burst", "maxTravel": 40}}],
              "children": [prop("Rotate", [0, -BARREL_LIFT, 0], "barrel_roll", 6, BARRELS),
                           prop("Falling", [0, -BARREL_LIFT, 0], "barrel_fall", 6, BARRELS),
                           prop("Burst", [0, -BARREL_LIFT, 0], "barrel_burst", 6, BARRELS, active=False)]}
    left = [-10, 0, 0]
    branches = [
        branch("BranchTop", [SCAF_X1 + 0.5, deck, BARREL_Z], left, model="/DK_COURSE/BarrelModel",
               release=[2.5, 4.5]),
        branch("BranchLadder", [LADDER_UP_X, deck, BARREL_Z], [0, -DECK_Y, 0], working=[3, 6]),
        branch("BranchDrop", [SCAF_X0 - 0.6, deck, BARREL_Z], [0, -DECK_Y, 0]),
        branch("BranchLadderFoot", [LADDER_UP_X, BARREL_LIFT, BARREL_Z], left),
        branch("BranchDropFoot", [SCAF_X0 - 0.6, BARREL_LIFT, BARREL_Z], left)]

    # The partner's charts on the course: each area plugs its own as he comes into it and leaves it plugged
    # as he goes (starting a climb takes him out of the area he started it in), until the next one plugs
    # another: the way up from the street, the way down from the deck, and his own play again on the
    # street past the wall.
    def partner_area(name, x0, x1, y0, y1, z0, z1, delegate=None, ladder_name=None):
        rule = {"target": "MY_AI", "revert": "KEEP"}
        children = []
        if delegate:
            rule.update({"type": "SCRIPT_DELEGATE", "scriptDelegate": "/DK_COURSE/%s/Script" % name})
            script = {"class": delegate, "fields": {"ladderItem": "/" + ladder_name}}
            children = [{"name": "Script", "components": [script]}]
        else:
            rule.update({"type": "FLOW_CHART", "flowchartPath": "Player/Main"})
        return {"name": name, "transform": {"position": [(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2]},
                "components": trigger_box([x1 - x0, y1 - y0, z1 - z0]) +
                [{"class": "AIArea", "fields": {"rules": [rule]}}],
                "children": children}
    # From where the sequence starts: the partner waits at a distance from a player gone up the ladder.
    areas = [partner_area("AREA_DK_UP", DK_X - 2, SET_WALL_X - 0.6, 0, 3, -5, 5, "AIScriptDelegate_ClimbLadders",
                          "DK_LADDER_UP"),
             partner_area("AREA_DK_DOWN", SCAF_X0, SCAF_X1, DECK_Y - 0.5, DECK_Y + 3, SCAF_Z, 5,
                          "AIScriptDelegate_DownLadders", "DK_LADDER_DOWN"),
             partner_area("AREA_DK_OFF", SET_WALL_X + 0.6, DK_END_X + 4, 0, 3, -5, SCAF_Z)]
    # The way down and on stays on after the course: a partner still on the deck or the ladder when the
    # checkpoint switches the course off gets his own play back as he steps onto the street past the wall.
    course = {"name": "DK_COURSE", "active": False, "transform": {"position": [0, 0, 0]},
              "children": [barrel] + branches + areas[:2]}
    wall_z0 = -5.0
    solids = [block("Scaffold", SCAF_X0, SCAF_X1, SCAF_Z, 5, DECK_Y),
              block("SetWall", SET_WALL_X - 0.6, SET_WALL_X + 0.6, wall_z0, SCAF_Z, DECK_Y, walkable_top=False)]
    mid = (SCAF_X0 + SCAF_X1) / 2
    scenery = [L.scenery("SetBackdrop", [DK_X + 12, 4, 6], 34, 8, [0.35, 0.5, 0.62, 1], 1),
               L.scenery("ScaffoldFront", [mid, DECK_Y / 2, SCAF_Z - 0.05], SCAF_X1 - SCAF_X0, DECK_Y,
                         [0.45, 0.45, 0.5, 1], 2),
               L.scenery("ScaffoldDeck", [mid, DECK_Y + 0.01, (SCAF_Z + 5) / 2], SCAF_X1 - SCAF_X0, 5 - SCAF_Z,
                         [0.3, 0.3, 0.35, 1], 2, flat=True),
               L.scenery("SetWallFace", [SET_WALL_X, DECK_Y / 2, wall_z0 - 0.05], 1.2, DECK_Y,
                         [0.55, 0.4, 0.3, 1], 4, layer=None),
               L.scenery("SetWallTop", [SET_WALL_X, DECK_Y + 0.01, (wall_z0 + SCAF_Z) / 2], 1.2, SCAF_Z - wall_z0,
                         [0.5, 0.36, 0.26, 1], 3, flat=True, layer=None)]
    return scenery + solids + [ladder("DK_LADDER_UP", LADDER_UP_X, "RIGHT"),
                               ladder("DK_LADDER_DOWN", LADDER_DOWN_X, "LEFT"), course, areas[2]]


def backlot():
    return [L.scenery("Backlot", [BACKLOT_X, 4, 6], 30, 8, [0.5, 0.5, 0.46, 1], 1),
            prop("Crates01", [BACKLOT_X - 6, 0, 4.5], "prop_crates", 3),
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [BACKLOT_X + 4, 0, -2.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [BACKLOT_X - 10, 0, 2]}}]


def lane(hero, x):
    """One hero's lane of symbols beside the table, its score, speed bar, drink prompts and figure."""
    root = "/MG_BEER/%sLane" % hero
    sym = lambda name, pos, active=True, clip="btn_up": {
        "name": name, "active": active, "transform": {"position": pos},
        "components": [{"class": "MGBeerSausagesSymbol", "fields": {
            "symbol": "%s/%s/Picture" % (root, name), "highlight": "%s/%s/Glow" % (root, name),
            "textLabel": "%s/%s/Label" % (root, name)}}],
        "children": [prop("Picture", [0, 0, 0], clip + "_00", 22, BEER, animated=True),
                     prop("Glow", [0, 0, -0.01], clip + "H_00", 21, BEER, animated=True),
                     text("Label", [0.18, -0.05, -0.02], 0.05, order=23)]}
    fig = hero + "Figure"
    figure = {"name": fig, "transform": {"position": [x + (2.2 if hero == "Quab" else -2.2), 0.8, 1.5]},
              "components": L.sprite(BEER, "idle_%s_00" % hero, 8, animated=True) + [
                  {"class": "MGBeerAnimDirector", "fields": {
                      "animator": "%s/%s" % (root, fig), "animatorArm": "%s/%s/Arm" % (root, fig), "player": hero,
                      "tagliere": "%s/Board" % root, "boccaleStatic": "%s/Mug" % root,
                      "salsicce": ["%s/Board/Sausage%d" % (root, i) for i in range(3)],
                      "spadiniSalsicce": ["%s/Board/Skewer%d" % (root, i) for i in range(3)],
                      "spadini": ["%s/Board/Empty%d" % (root, i) for i in range(3)]}}],
              "children": [prop("Arm", [0.4, 0.6, -0.1], "prendeBraccio_%s_00" % hero, 9, BEER, animated=True,
                                active=False)]}
    bx = x + (3.4 if hero == "Quab" else -3.4)
    board = {"name": "Board", "transform": {"position": [bx, 1.2, 1.0]},
             "components": L.sprite(BEER, "board", 9),
             "children": [prop("Sausage%d" % i, [-0.5 + 0.5 * i, 0.15, -0.05], "sausage", 10, BEER) for i in range(3)] +
             [prop("Skewer%d" % i, [-0.5 + 0.5 * i, 0.1, -0.04], "skewer_full", 10, BEER) for i in range(3)] +
             [prop("Empty%d" % i, [-0.5 + 0.5 * i, 0.1, -0.04], "skewer_empty", 10, BEER, active=False) for i in range(3)]}
    mug = {"name": "Mug", "transform": {"position": [bx + (0.9 if hero == "Quab" else -0.9), 1.2, 0.9]},
           "components": [{"class": "MGBeerBoccale", "fields": {
               "livelloBirra": "%s/Mug/Beer" % root, "schiuma": "%s/Mug/Foam" % root,
               "spillata": "%s/Mug/Pour" % root, "player": hero}}],
           "children": [{"name": "Beer", "components": [{"class": "SlicedSprite", "fields": {
                             "sprite": BEER + "/beer", "dimensions": [20, 40], "sortingOrder": 11}}]},
                        prop("Foam", [0, 1.25, -0.01], "foam", 12, BEER),
                        prop("Pour", [0, 1.6, -0.02], "spillatura_%s_00" % hero, 12, BEER, animated=True,
                             active=False)]}
    bar = {"name": "SpeedBar", "transform": {"position": [x + (-1.0 if hero == "Quab" else 1.0), 0.6, 0.5]},
           "components": [{"class": "SlicedSprite", "fields": {"sprite": BEER + "/bar", "dimensions": [6.6, 10],
                                                               "sortingOrder": 20}},
                          {"class": "MGBeerSpeedBar", "fields": {"maxValueBar": 120}}]}
    marks = [{"name": n, "transform": {"position": [x, y, 0.5]}} for n, y in
             (("LaneStart", 7.0), ("LaneEnd", 0.6), ("OkTop", 2.3), ("OkBottom", 1.1))]
    area = L.scenery("OkArea", [x, 1.7, 0.55], 1.4, 1.2, [1, 1, 1, 0.25], 19, layer=None)
    lane_view = L.scenery("LaneView", [x, 3.8, 0.6], 1.4, 6.6, [0.1, 0.1, 0.15, 0.6], 18, layer=None)
    tuning = {"startSpeed": 0.35, "minSpeed": 0.2, "maxSpeed": 1.0, "incSpeed": 0.05, "timeNewSymbol": 2.0}
    fields = dict(tuning, **{
        "player": "/" + hero, "symbolModel": root + "/SymbolModel",
        "symbolDrinkStatic": root + "/DrinkPrompt", "symbolDrinkDynamic": root + "/DrinkButton",
        "startPosition": root + "/LaneStart", "endPosition": root + "/LaneEnd",
        "startOkArea": root + "/OkTop", "endOkArea": root + "/OkBottom",
        "scoreTextMesh": root + "/Score", "scoreShadowTextMesh": root + "/ScoreShadow",
        "speedBar": {"path": root + "/SpeedBar", "component": "MGBeerSpeedBar"},
        "animDirector": {"path": "%s/%s" % (root, fig), "component": "MGBeerAnimDirector"},
        "boccale": {"path": root + "/Mug", "component": "MGBeerBoccale"},
        "drinkText": root + "/DrinkHint", "textColor": "#202020"})
    return {"name": hero + "Lane", "transform": {"position": [0, 0, 0]},
            "components": [{"class": "MGBeerSausagesTrack", "fields": fields}],
            "children": marks + [area, lane_view, sym("SymbolModel", [x, 7, 0.4], active=False),
                                 sym("DrinkPrompt", [x, 0.0, 0.4], active=False, clip="key"),
                                 sym("DrinkButton", [x, 0.0, 0.4], active=False, clip="key_up"),
                                 text("ScoreShadow", [x + 0.05, 18.05, 0.45], color="#202020", value="0"),
                                 text("Score", [x, 18, 0.4], value="0"),
                                 text("DrinkHint", [x, 8.0, 0.4], 0.06, "#FFE040", active=False),
                                 figure, board, mug, bar]}


def beer_contest():
    table = [L.scenery("CanteenWall", [BEER_X, 4, 6], 30, 8, [0.62, 0.5, 0.36, 1], 1),
             L.scenery("Table", [BEER_X, 0.6, 1.2], 10, 1.2, [0.42, 0.26, 0.14, 1], 7, layer=None)]
    item = {"name": "MG_BEER", "transform": {"position": [BEER_X, 0, 0]},
            "components": [{"class": "MGBeerSausages", "fields": {
                "GoOnSuccess": "TR_END", "MG_CameraPosition": "/MG_BEER/CameraSpot",
                "QuabTrack": "/MG_BEER/QuabLane", "OrvanelTrack": "/MG_BEER/OrvanelLane",
                "countdownTextMesh": "/MG_BEER/Timer", "countdownShadowTextMesh": "/MG_BEER/TimerShadow",
                "winnerTextMesh": "/MG_BEER/Banner", "winnerShadowTextMesh": "/MG_BEER/BannerShadow",
                "exitPosQuab": "/MG_BEER/ExitQuab", "exitPosOrvanel": "/MG_BEER/ExitOrvanel",
                "textColor": "#202020", "timeout": 40,
                # The computer's answers spread past the ok-area: a player who keeps to the symbols wins.
                "difficulties": [{"enabled": True, "difficulty": d, "timeout": t, "startSpeed": 0.35, "minSpeed": 0.2,
                                  "maxSpeed": 1.0, "incSpeed": 0.03, "drinkRecupSpeed": 3, "timeNewSymbol": 2,
                                  "maxNumSequence": 4, "AI_errorMargin": m, "AI_maxSpeedBeforeDrink": 0.6,
                                  "AI_minTimeDrink": 4, "AI_maxTimeDrink": 7}
                                 for d, t, m in ((0, 30, 2.5), (1, 40, 2.0), (2, 50, 1.6))]}}],
            "children": [{"name": "CameraSpot", "transform": {"position": [BEER_X, 0, 0]}},
                         {"name": "ExitQuab", "transform": {"position": [BEER_X + 4, 0, -1]}},
                         {"name": "ExitOrvanel", "transform": {"position": [BEER_X + 6, 0, 0]}},
                         text("TimerShadow", [BEER_X + 0.05, 7.45, 0.45], 0.12, "#202020"),
                         text("Timer", [BEER_X, 7.5, 0.4], 0.12),
                         text("BannerShadow", [BEER_X + 0.05, 4.45, 0.35], 0.12, "#202020"),
                         text("Banner", [BEER_X, 4.5, 0.3], 0.12, "#FFE040"),
                         lane("Quab", BEER_X - 4.2), lane("Orvanel", BEER_X + 4.2)]}
    return table + [item]


def logic():
    dk = {"name": "MG_DK", "transform": {"position": [DK_X, 0, 0]},
          "components": [{"class": "MG_DK", "fields": {
              # It stays on past its pass-through, or it would not ready the heroes.
              "GoOnEnable": "TR_DK_END", "DisableOnExit": False, "FadeOnExecute": False, "CamArea": "/AREA_SET",
              "ActivateObjects": ["/DK_COURSE"], "ActivateDeactivateOnExecute": True}}]}
    dk_end = L.trigger("TR_DK_END", DK_END_X, go_on_enter="TR_CHECKPOINT_01", cam="AREA_SET")
    # Past the course's end (the checkpoint comes next): the heroes are given back and the course stops;
    # the helicopter comes down on the backlot and the barman goes to his post.
    done = {"OnExecute": [L.call("/MG_DK", "end", component="MG_DK"),
                          L.call("/DK_COURSE", "SetActive", arg="bool", value=False),
                          L.call("/HELICOPTER", "Landing", component="HelicopterScript"),
                          L.call("/BARMAN", "SwitchToFightMode", component="BarmanAI", arg="bool", value=True)]}
    action = {"OnExecute": [L.call("/DIRECTOR", "StopAI", component="DirectorAI")]}
    cut = {"OnExecute": [L.call("/DIRECTOR", "StartAI", component="DirectorAI")]}
    tram = {"OnExecute": [L.call("/BARMAN", "SwitchToFightMode", component="BarmanAI", arg="bool", value=False),
                          L.call("/HELICOPTER", "Departure", component="HelicopterScript"),
                          L.call("/TRAM_SPLIT", "Begin", component="TramSplitArea")]}
    tram_end = {"OnExecute": [L.call("/TRAM_SPLIT", "End", component="TramSplitArea"),
                              L.call("/INSCRIPTION", "SetActive", arg="bool", value=True)]}
    end = L.end_level(END_X)
    end["components"][0]["fields"]["loadMainMenuInsteadOfNextLevel"] = True
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="TR_STREET", cam="AREA_LOT"),
        L.trigger("TR_STREET", 2, go_on_enter="EG_STREET", cam="AREA_STREET", events=action),
        L.fight("EG_STREET", STREET_X, "TR_CAFE", "AREA_STREET", spawns=[(-13, -1), (10, 1), (10, -2)]),
        L.trigger("TR_CAFE", CAFE_X - 10, go_on_enter="Cafe", cam="AREA_LOT", events=cut),
        L.trigger("TR_SET", DK_X, go_on_enter="MG_DK", cam="AREA_SET"),
        dk, dk_end,
        L.trigger("TR_CHECKPOINT_01", DK_END_X + 2, go_on_enter="EG_BACKLOT", checkpoint=True, cam="AREA_LOT",
                  events=done),
        L.fight("EG_BACKLOT", BACKLOT_X, "TR_TRAM", "AREA_BACKLOT", spawns=[(-13, -1), (10, 1), (10, -2)]),
        L.trigger("TR_TRAM", TRAM_X - 10, go_on_enter="EG_TRAM", cam="AREA_LOT", events=tram),
        L.fight("EG_TRAM", TRAM_X, "TR_TRAM_END", "AREA_TRAM", spawns=[(-13, -1), (10, 1), (10, -2)]),
        L.trigger("TR_TRAM_END", TRAM_X + 6, go_on_enter="TR_CONTAINER", cam="AREA_LOT", events=tram_end),
        L.trigger("TR_CONTAINER", CONTAINER_X - 14, go_on_enter="MG_CONTAINER", cam="AREA_LOT"),
        L.trigger("TR_BEER", BEER_X - 2, go_on_enter="MG_BEER", cam="AREA_CANTEEN"),
        end,
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_STREET", [
            L.horde("EG_STREET_H1", [E(L.BASE, "extra", 40), E(L.BASE, "extra", 40, walk=4.5)]),
            L.horde("EG_STREET_H2", [E(L.BASE, "fat extra", 50, variant="FAT")])]),
        L.wave_group("EG_TRAM", [
            L.horde("EG_TRAM_H1", [E(L.BASE, "conductor", 40), E(L.LAUNCHER, "ticket man", 40)]),
            L.horde("EG_TRAM_H2", [E(L.BASE, "muscled extra", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_BACKLOT", [
            L.horde("EG_BACKLOT_H1", [E(L.BASE, "stagehand", 40), E(L.BASE, "stagehand", 40, walk=4.5)]),
            L.horde("EG_BACKLOT_H2", [E(L.BASE, "fat stagehand", 50, variant="FAT"), E(L.LAUNCHER, "grip", 40)])]),
    ]


def cast_clips():
    """The barman's and the director's clips; the director's megaphone goes down and up on frame events."""
    once = lambda n, f=4, fps=8, ev=(): {"name": n, "frames": f, "fps": fps, "wrap": "Once", "events": list(ev)}
    loop = lambda n, f=2, fps=4, ev=(): {"name": n, "frames": f, "fps": fps, "wrap": "Loop", "events": list(ev)}
    barman = [loop("idle"), loop("idleGlasses"), loop("idleFront"), loop("idleLeft"), loop("idleRight"),
              once("takeTrop"), once("scared"), once("move")]
    # Standing, the director plays "idle", the barman's clip of the same collection.
    director = [loop("dir_talk", 4), once("dir_shout", 6, 8, [{"frame": 1, "text": "hideMegafono"}]),
                loop("dir_point", 4, 4, [{"frame": 0, "text": "showMegafono"}]), once("standup"), once("sitdown")]
    return barman + director


def heli_clips():
    """The rotor's, the stairs' and the pilot door's clips, and the studio lift's cabin and doors."""
    rotor = [{"name": n, "frames": 3, "fps": 12, "wrap": "Loop"} for n in (
        "rotorLoopSlow", "rotorLoopMedium", "rotorLoopFast", "rotorLoopSlowBack", "rotorLoopMediumBack",
        "rotorLoopFastBack")]
    rotor += [{"name": "rotorStart", "frames": 13, "fps": 12, "wrap": "Once"},
              {"name": "rotorStop", "frames": 1, "fps": 1, "wrap": "Once"}]
    parts = [{"name": n, "frames": 4, "fps": 8, "wrap": "Once"} for n in (
        "stairs_out", "stairs_in", "door_pilot_open", "door_pilot_close")]
    lift = [{"name": n, "frames": 12, "fps": 8, "wrap": "Once"} for n in ("lift_up", "lift_down")]
    lift += [{"name": n, "frames": 6, "fps": 8, "wrap": "Once"} for n in (
        "doorL_open", "doorL_close", "doorR_open", "doorR_close")]
    return rotor + parts + lift


def art():
    """The set's props, and the contest's symbols, figures, boards and mugs with every clip they play."""
    figure_clips = []
    for hero in ("Quab", "Orvanel"):
        for prefix, frames, fps, wrap, events in (
                ("idle_", 2, 4, "Loop", []), ("idleS_", 2, 4, "Loop", []), ("prendeCorpo_", 4, 12, "Once", []),
                ("prendeBraccio_", 4, 12, "Once", []), ("mordeInit_", 3, 12, "Once", []),
                ("mordeMid_", 3, 12, "Once", []), ("mordeFinal_", 3, 12, "Once", []),
                ("masticaS_", 2, 6, "Loop", []), ("mastica_", 2, 6, "Loop", []),
                ("masticaFaticaS_", 2, 4, "Loop", []), ("masticaFatica_", 2, 4, "Loop", []),
                ("birraPrende_", 4, 6, "Once", [{"frame": 2, "text": "hide_beer"}]),
                ("birraBeve_", 2, 6, "Loop", []),
                ("birraPosa_", 4, 4, "Once", [{"frame": 2, "text": "show_beer"}]),
                ("win_", 4, 6, "Loop", [{"frame": 1, "text": "win_sentence"}]), ("lose_", 2, 4, "Loop", []),
                ("spillatura_", 4, 8, "Loop", [])):
            figure_clips.append({"name": prefix + hero, "frames": frames, "fps": fps, "wrap": wrap, "events": events})
    symbols = []
    for b in ("left", "right", "up", "down", "A", "B", "X", "Y", "E", "Space"):
        symbols += [{"name": "btn_" + b, "frames": 1, "fps": 1, "wrap": "Once"},
                    {"name": "btn_" + b + "H", "frames": 1, "fps": 1, "wrap": "Once"},
                    {"name": "btn_" + b + "_up", "frames": 2, "fps": 6, "wrap": "Loop",
                     "events": [{"frame": 0, "text": "key_up"}, {"frame": 1, "text": "key_down"}]}]
    symbols += [{"name": "btnH", "frames": 1, "fps": 1, "wrap": "Once"}, {"name": "key", "frames": 1, "fps": 1, "wrap": "Once"},
                {"name": "keyH", "frames": 1, "fps": 1, "wrap": "Once"},
                {"name": "key_up", "frames": 2, "fps": 6, "wrap": "Loop",
                 "events": [{"frame": 0, "text": "key_up"}, {"frame": 1, "text": "key_down"}]}]
    return {"collections": [
        {"name": P, "frameSize": [96, 128], "pivot": [48, 124], "shape": "box", "color": "#8A6A4A",
         "pixelsPerUnit": 32,
         "sprites": ["movie_camera", "spotlight", "cafe_table", "prop_crates", "container"]},
        {"name": BARRELS, "frameSize": [32, 32], "pivot": [16, 31], "shape": "round", "color": "#9A5A2A",
         "pixelsPerUnit": 32, "sprites": ["barrel_roll", "barrel_fall", "barrel_burst"]},
        {"name": SMALL, "frameSize": [48, 32], "pivot": [24, 30], "shape": "box", "color": "#B0B0B8",
         "pixelsPerUnit": 32, "sprites": ["megaphone", "director_chair", "hands"]},
        {"name": CAST, "frameSize": [64, 128], "pivot": [32, 124], "shape": "character", "color": "#6A8AC0",
         "pixelsPerUnit": 32, "sprites": ["tram_extra"],
         "clips": cast_clips()},
        {"name": HELI, "frameSize": [192, 96], "pivot": [96, 92], "shape": "box", "color": "#5A6A5A",
         "pixelsPerUnit": 32,
         "sprites": ["heli_cabin", "heli_shell", "heli_shell_open", "heli_door", "heli_wheels", "heli_shadow",
                     "lift_inside"],
         "clips": heli_clips()},
        {"name": BEER, "frameSize": [64, 96], "pivot": [32, 92], "shape": "box", "color": "#C89038",
         "pixelsPerUnit": 32,
         "sprites": ["board", "sausage", "skewer_full", "skewer_empty", "beer", "foam", "bar"],
         "clips": figure_clips + symbols},
    ]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL06_Sportcenter"])
    objects.append({"template": "_FONTMANAGER"})  # the café's power bar and the inscription are localized
    objects += [
        L.camera_area("AREA_LOT", -2, BEER_X - 6, "#40C0FF"),
        L.camera_area("AREA_STREET", STREET_X, STREET_X), L.camera_area("AREA_CAFE", CAFE_X, CAFE_X),
        L.camera_area("AREA_SET", DK_X, DK_END_X, "#80FF80"), L.camera_area("AREA_BACKLOT", BACKLOT_X, BACKLOT_X),
        L.camera_area("AREA_TRAM", TRAM_X, TRAM_X), L.camera_area("AREA_CONTAINER", CONTAINER_X, CONTAINER_X + 2),
        L.camera_area("AREA_CANTEEN", BEER_X, BEER_X),
    ]
    objects += L.ground(-14, END_X + 14, [0.46, 0.44, 0.42, 1])
    objects += street() + [director()] + passers_by() + cafe() + cafe_game() + barrels_course() + backlot()
    objects += catering() + helipad() + studio_lift() + tram_stop() + flying_container() + beer_contest() + logic()
    L.write_level(SCENE, objects, waves(), {})
    with open(os.path.join(L.CONTENT, "sprites", "placeholders_filmset.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
