#!/usr/bin/env python3
"""Writes the tenth and last story level, Cuba: content/scenes/LVL10_CUBA.json, its wave file
resources/EnemyLevel/LVL10_CUBA.json, its timelines (LVL10_Opening, LVL10_Banana) and the placeholder-art
list content/sprites/placeholders_cuba.json.

The heroes land at the harbour, walk up the old street while two henchmen at its top slap barrels down
it (the barrels roll faster and faster along the street and strike whoever does not block them; nobody's
hero touched earns the section's achievement), fight the henchmen's gang at the street's top, reach the
market where the fruit seller hands the heavy
hero a banana and he throws it at the fruit stand's thieves, cross the avenue through its traffic (cars
driving diagonally across in endless passes), and fight under the balconies, where the agile hero may
hang from the awning bars, swing from one to the next and kick whoever stands below, or jump at the
high wall ledge and think better of it. Past the balconies the checkpoint opens the ballroom, where the
final fight (clone_fight.py: the siege, the black widow, the heroes' clones and Druvex) ends the story; a
game over in it begins again at that checkpoint.

    python3 tools/levels/lvl10_cuba.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_cuba.json content/sprites
"""
import json
import os

import clone_fight as F
import scene_parts as parts
import story_level as L
from scene_parts import clip, kinematic, ref, trigger_box, write_json

SCENE = "LVL10_CUBA"
P = "cuba_props"
BARREL = "cuba_barrel"
GUY = "cuba_barrelguy"
CAR = "cuba_car"

# The barrels' street: the throwers stand at its top and the path runs down it to the left.
THROWERS = (("BARRELS_BACK", 58.0, 1.8, (0.5,)), ("BARRELS_FRONT", 59.0, -1.8, (4.0,)))
PATH_X = (54.0, 48.0, 40.0, 31.0, 20.0)  # launch point first: legs of 6, 3, 2 and 1 s, ever faster
CARS = (("CAR_A", 104.0, 0.5), ("CAR_B", 113.0, 3.0))  # (name, start x, first delay); each crosses 10 along x
CAR_DISTANCE, CAR_DURATION = 10.0, 4.0
BARS = ((130.0, 6.0), (135.0, 6.0))  # awning bars, five apart: a strong swing carries over to the next
LEDGE_X = 144.0
CLONES_X = 174.0  # the ballroom's centre
FINAL_X = CLONES_X - 16.0  # the final fight's checkpoint, where fight_logic puts it
FLOOR_END = CLONES_X + 40  # the level's floor runs on 4 past the ballroom's far end
SQUARE_X = 150.0  # past the ledge: the camera follows the heroes on to the ballroom


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False, scale=None):
    return parts.picture(name, L.sprite(collection, sprite_name, order, animated), pos, scale)


# ---- the harbour ----

def harbour():
    return [L.scenery("HarbourWall", [8, 4, 6], 36, 8, [0.86, 0.72, 0.5, 1], 1),
            L.scenery("HarbourSea", [8, 0.01, -5.5], 36, 1.5, [0.2, 0.45, 0.7, 1], 1, flat=True),
            picture("Bollard", "bollard", 3, (2, 0, -3.5)), picture("Lamp01", "lamp", 2, (14, 0, 5.2)),
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [6, 0, 3]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [1, 0, -1]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [20, 0, 2]}}]


# ---- the barrels' street ----

def thrower(name, x, z, delays):
    barrels, children = [], []
    for i, delay in enumerate(delays):
        barrels.append({"barrel": "/%s/Barrel%d" % (name, i),
                        "barrelAnimator": ref("/%s/Barrel%d/Sprite" % (name, i), "SpriteAnimator"),
                        "startDelay": delay})
        children.append({"name": "Barrel%d" % i, "active": False, "transform": {"position": [0, 0, 0]},
                         "components": [{"class": "SphereCollider", "fields": {
                             "isTrigger": True, "radius": 1.1, "center": [0, 1.1, 0]}}],
                         "children": [picture("Sprite", "barrel_roll_00", 5, collection=BARREL, animated=True)]})
    children += [{"name": "WayPoint%d" % i, "transform": {"position": [px - x, 0, 0]}} for i, px in enumerate(PATH_X)]
    children.append({"name": "Hidden", "transform": {"position": [2.5, 0, 3.0 - z]}})
    children.append({"name": "Guy", "transform": {"position": [0.8, 0, 0.3]}, "children": [
        {"name": "Drawer", "components": [{"class": "CharacterDrawer_ENEMYBASE", "fields": {
            "animations": [{"animation": "IDLE", "clipName": "barrelguy_idle"}]}}],
         "children": [{"name": "Sprite", "components": L.sprite(GUY, "barrelguy_idle_00", 4, True)}]}]})
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [kinematic(), {"class": "LVL10_CUBA_RollingBarrel", "fields": {
                "barrels": barrels, "wayPoints": ["/%s/WayPoint%d" % (name, i) for i in range(len(PATH_X))],
                "hiddenPoint": "/%s/Hidden" % name, "damage": 1, "enemy": "/%s/Guy" % name,
                "enemyDrawer": ref("/%s/Guy/Drawer" % name, "CharacterDrawer_ENEMYBASE")}}],
            "children": children}


def barrels_street():
    # The wall runs on to the market's, so that no sky shows between them at the street's top.
    out = [L.scenery("StreetWall", [46, 4, 6], 48, 8, [0.62, 0.78, 0.72, 1], 1),
           L.scenery("StreetCobbles", [42, 0.01, 0], 40, 10, [0.55, 0.5, 0.45, 1], 1, flat=True),
           # In front of the floor from the street on (the harbour has its sea there): the cameras of the
           # market and after look down past the floor's front edge.
           L.scenery("FrontPavement", [118, 0.005, -9], 192, 6, [0.6, 0.55, 0.48, 1], 0, flat=True),
           picture("BarrelStack", "barrel_stack", 3, (61.5, 0, 3.5))]
    out += [thrower(name, x, z, delays) for name, x, z, delays in THROWERS]
    out.append({"name": "BARRELS", "components": [{"class": "LVL10_CUBA_BarrelsManager", "fields": {
        "barrels": [ref("/" + name, "LVL10_CUBA_RollingBarrel") for name, _, _, _ in THROWERS]}}]})
    # The partner fights on in the street and steps out of the barrels' way.
    out.append({"name": "DLG_BARRELS", "components": [{"class": "AIScriptDelegate_LVL10_AvoidBarrels", "fields": {
        "barrelsContainers": [ref("/" + name, "LVL10_CUBA_RollingBarrel") for name, _, _, _ in THROWERS]}}]})
    out.append({"name": "AREA_BARRELS_AI", "transform": {"position": [40, 1, 0]},
                "components": trigger_box([40, 3, 10]) + [{"class": "AIArea", "fields": {"rules": [
                    {"target": "FRIEND_AI", "type": "SCRIPT_DELEGATE", "scriptDelegate": "/DLG_BARRELS"}]}}]})
    out += [{"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [64, 0, -3.5]}},
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [46, 0, -3.5]}}]
    return out


# ---- the market and the banana ----

def market():
    out = [L.scenery("MarketWall", [84, 4, 6], 28, 8, [0.9, 0.62, 0.45, 1], 1),
           L.scenery("MarketAwning", [84, 5.2, 5.6], 20, 1.2, [0.85, 0.25, 0.25, 1], 2),
           picture("FruitStand", "fruit_stand", 3, (78, 0, 3.8)), picture("Seller", "fruit_seller", 4, (76.5, 0, 4.2))]
    out.append({"template": "Items/Banana", "name": "Banana", "transform": {"position": [78, 1.2, 3.2]}})
    out.append({"name": "BANANA_HANDOFF",
                "components": [{"class": "LVL10_CUBA_QuabPickBanana", "fields": {
                    "banana": ref("/Banana", "PickableItem"), "throwForce": 2}}]})
    out += [{"template": "Items/Apple", "name": "Apple02", "transform": {"position": [90, 0, 3]}},
            {"template": "Items/Crate", "name": "Crate02", "transform": {"position": [94, 0, -3]}}]
    return out


# ---- the avenue and its traffic ----

def car(name, x, delay):
    return {"name": name, "transform": {"position": [x, 0, 4.5]},
            "components": trigger_box([8.5, 3.5, 2.5], [0, 1.75, 0]) + [{"class": "LVL10_CUBA_CubaCar", "fields": {
                "topBody": "/%s/Roof" % name,
                "bodyToColor": [ref("/%s/Body" % name, "ToolkitSprite")],
                "carColors": [[0.85, 0.2, 0.2, 1], [0.2, 0.5, 0.85, 1], [0.95, 0.8, 0.25, 1], [0.3, 0.7, 0.45, 1],
                              [0.9, 0.9, 0.92, 1]],
                "moveAnimation": "/%s/Wheels" % name,
                "initialDelay": delay, "distance": CAR_DISTANCE, "duration": CAR_DURATION, "damage": 3,
                "sfxLoop": "event:/Levels/10_Cuba/Objects/CarLoop"}}],
            "children": [picture("Body", "car_body", 6, collection=CAR), picture("Roof", "car_roof", 7, (0, 3.3, 0), CAR, scale=(0.6, 0.5, 1)),
                         picture("Wheels", "car_wheels", 7, (0, -0.3, -0.1), CAR, scale=(0.9, 0.3, 1))]}


def avenue():
    out = [L.scenery("AvenueWall", [112, 4, 6], 28, 8, [0.7, 0.7, 0.82, 1], 1),
           L.scenery("AvenueTarmac", [112, 0.01, 0], 22, 10, [0.3, 0.3, 0.33, 1], 1, flat=True)]
    for i, (name, x, _) in enumerate(CARS):
        # The car's road: from the back kerb at its start to the front kerb ten further on.
        for j in range(5):
            out.append(L.scenery("Lane%d_%d" % (i, j), [x + 1 + 2 * j, 0.02, 4 - 2 * j], 0.4, 1.0,
                                 [0.95, 0.95, 0.85, 1], 2, flat=True))
    out += [car(name, x, delay) for name, x, delay in CARS]
    # The partner runs to the kerb when a car comes near and follows his partner otherwise.
    out.append({"name": "DLG_CARS", "components": [{"class": "AIScriptDelegate_LVL10_AvoidCars", "fields": {
        "cars": [ref("/" + name, "LVL10_CUBA_CubaCar") for name, _, _ in CARS]}}]})
    out.append({"name": "AREA_CARS_AI", "transform": {"position": [112, 1, 0]},
                "components": trigger_box([20, 3, 10]) + [{"class": "AIArea", "fields": {"rules": [
                    {"target": "FRIEND_AI", "type": "SCRIPT_DELEGATE", "scriptDelegate": "/DLG_CARS"}]}}]})
    return out


# ---- the balconies ----

def bar(i, x, y):
    name = "AWNING_BAR%d" % i
    return {"name": name, "transform": {"position": [x, y, 0]},
            "components": [{"class": "ClimbableElement", "fields": {
                "edgeA": "/%s/A" % name, "edgeB": "/%s/B" % name, "canSwing": True, "canClimbup": False,
                "floorOffset": 1, "roofOffset": 2}}],
            "children": [{"name": "A", "transform": {"position": [0, 0, -3]}},
                         {"name": "B", "transform": {"position": [0, 0, 3]}},
                         picture("Picture", "awning_bar", 4, (0, -0.2, 0), scale=(1.2, 0.15, 1))]}


def balconies():
    out = [L.scenery("BalconyWall", [140, 4.5, 6], 30, 9, [0.8, 0.82, 0.55, 1], 1)]
    out += [picture("Balcony%d" % i, "balcony", 2, (x, y + 0.4, 5.4), scale=(1.5, 0.8, 1)) for i, (x, y) in enumerate(BARS)]
    out += [bar(i, x, y) for i, (x, y) in enumerate(BARS)]
    # Too high to climb over: the agile hero says so as he lets go.
    out.append({"name": "HIGH_LEDGE", "transform": {"position": [LEDGE_X, 7.0, 0]},
                "components": [{"class": "ClimbableElement", "fields": {
                    "edgeA": "/HIGH_LEDGE/A", "edgeB": "/HIGH_LEDGE/B", "canSwing": False, "canClimbup": False,
                    "showTextBalloon": True, "floorOffset": 1, "roofOffset": 2}}],
                "children": [{"name": "A", "transform": {"position": [0, 0, -3]}},
                             {"name": "B", "transform": {"position": [0, 0, 3]}},
                             picture("Picture", "ledge_wall", 3, (0.5, -7.0, 0.5))]})
    out += [{"template": "Items/Chicken", "name": "Chicken03", "transform": {"position": [124, 0, -3]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [150, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [FINAL_X - 2, 0, 2]}}]
    return out


def ballroom():
    """The ballroom beyond the final checkpoint, with the final fight's own objects and food by its doors."""
    left, right = CLONES_X - 22.0, CLONES_X + 36.0
    mid, width = (left + right) / 2.0, right - left
    out = [L.scenery("BallroomWall", [mid, 4.5, 6], width, 9, [0.55, 0.3, 0.42, 1], 1),
           L.scenery("BallroomFloor", [mid, 0.01, 0], width, 10, [0.42, 0.2, 0.3, 1], 1, flat=True)]
    # Walls as high as the hall: a bunch thrown, or a widow carried off, stays inside it.
    out += [{"name": name, "layer": 10, "transform": {"position": [mid, 20, z]},
             "components": [{"class": "BoxCollider", "fields": {"size": [width, 40, 1]}}]}
            for name, z in (("BallroomWallBack", 5.5), ("BallroomWallFront", -5.5))]
    out += F.fight_objects(CLONES_X, FLOOR_END)
    # The fight is long and begins with whatever health the streets left: food at the doors and by the stands.
    out += [{"template": "Items/Chicken", "name": "BallroomChicken%d" % i,
             "transform": {"position": [CLONES_X + x, 0, z]}}
            for i, (x, z) in enumerate([(-14, -3.5), (-6, 3.5), (5, -3.5), (14, 3.5)])]
    return out


def logic():
    stop = [L.call("/" + name, "Stop", "LVL10_CUBA_RollingBarrel") for name, _, _, _ in THROWERS]
    stop.append(L.call("/BARRELS", "EndBarrelsSection", "LVL10_CUBA_BarrelsManager"))
    checkpoint, node = F.fight_logic(CLONES_X, "TR_CHECKPOINT_FINAL", "TR_END", "TR_CHECKPOINT_FINAL")
    checkpoint["components"][0]["fields"]["CamArea"] = "/AREA_CLONES"
    banana = {"OnExecute": [L.call("/BANANA_HANDOFF", "PickBanana", "LVL10_CUBA_QuabPickBanana")],
              "OnEnd": [L.call("/BANANA_HANDOFF", "DropBanana", "LVL10_CUBA_QuabPickBanana")]}
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_HARBOUR"),
        L.cutscene("CS_OPENING", "LVL10_Opening", "EG_HARBOUR", marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before a checkpoint take all their enemies from the wave file: a retry from the
        # checkpoint leaves their waves unspawned, where a placed enemy would stand idle.
        L.fight("EG_HARBOUR", 10, "TR_BARRELS", "AREA_HARBOUR", spawns=[(-13, -1), (9, 1), (9, -2)]),
        # Up the old street with the barrels rolling down it; at its top the throwers give up and their
        # gang comes down.
        L.trigger("TR_BARRELS", 24, go_on_enter="TR_STREET_TOP", cam="AREA_STREET"),
        L.trigger("TR_STREET_TOP", 56, go_on_enter="EG_STREET_TOP", cam="AREA_STREET", events={"OnExecute": stop}),
        L.fight("EG_STREET_TOP", 66, "TR_CHECKPOINT_01", "AREA_STREET_TOP", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.trigger("TR_CHECKPOINT_01", 74, go_on_enter="CS_BANANA", cam="AREA_STREET", checkpoint=True),
        L.cutscene("CS_BANANA", "LVL10_Banana", "EG_MARKET", events=banana),
        L.fight("EG_MARKET", 86, "TR_BALCONIES", "AREA_MARKET", spawns=[(-13, -1), (9, 1), (9, -2)]),
        # Past the avenue: the cars are crossed on the way, with no fight in their road.
        L.trigger("TR_BALCONIES", 126, go_on_enter="EG_BALCONIES", cam="AREA_STREET"),
        L.fight("EG_BALCONIES", 138, "TR_SQUARE", "AREA_BALCONIES", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.trigger("TR_SQUARE", SQUARE_X, go_on_enter="TR_CHECKPOINT_FINAL", cam="AREA_STREET"),
        # The ballroom: its checkpoint frames the arena, also when a retry begins there, and the fight
        # won ends the level (and with it the story).
        checkpoint, node,
        L.end_level(FINAL_X + 4),
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_HARBOUR", [
            L.horde("EG_HARBOUR_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_HARBOUR_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_STREET_TOP", [
            L.horde("EG_STREET_TOP_H1", [E(L.BASE, "base", 40), E(L.LAUNCHER, "launcher", 40)]),
            L.horde("EG_STREET_TOP_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_MARKET", [
            L.horde("EG_MARKET_H1", [E(L.BOXER, "boxer", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_MARKET_H2", [E(L.BOXER_ARMED, "boxer_armed", 45)])]),
        L.wave_group("EG_BALCONIES", [
            L.horde("EG_BALCONIES_H1", [E(L.BASE, "base", 40), E(L.BOXER_CHAIN, "boxer_chain", 45)]),
            L.horde("EG_BALCONIES_H2", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "fat", 50, variant="FAT")])]),
    ]


# ---- placeholder art ----

def placeholders():
    props = {"name": P, "frameSize": [96, 96], "pivot": [48, 92], "color": "#B4784A", "shape": "box",
             "pixelsPerUnit": 20, "labels": True,
             "sprites": ["bollard", "lamp", "barrel_stack", "fruit_stand", "fruit_seller", "balcony", "awning_bar",
                         "ledge_wall"]}
    barrel = {"name": BARREL, "frameSize": [48, 48], "pivot": [24, 46], "color": "#8A5A2A", "shape": "round",
              "pixelsPerUnit": 20, "labels": True, "clips": [clip("barrel_roll", 4, 12, "Loop")]}
    # The car's body is drawn pale: each pass tints it with its own colour.
    car_art = {"name": CAR, "frameSize": [180, 72], "pivot": [90, 70], "color": "#E8E8E8", "shape": "box",
               "pixelsPerUnit": 20, "labels": True, "sprites": ["car_body", "car_roof", "car_wheels"]}
    # The henchmen at the street's top: a back slap knocks a barrel out at its "HIT" frame, a fist
    # sends it rolling at its own.
    guy = {"name": GUY, "frameSize": [256, 256], "pivot": [128, 200], "color": "#4A8AA8", "tag": "Barrels",
           "shape": "character",
           "clips": [clip("barrelguy_idle", 4, 8, "Loop"),
                     clip("backSlap_R", 6, 12, events=[{"frame": 3, "text": "HIT"}]),
                     clip("fist_R_F", 6, 12, events=[{"frame": 3, "text": "HIT"}])]}
    return {"collections": [props, barrel, car_art, guy]}


CAN_CLIMB = 4  # CharacterStats.TAGS


def hero_tags(template):
    hero = json.load(open(os.path.join(L.CONTENT, "resources", "Characters", template + ".json"), encoding="utf-8"))
    stats = next(c for child in hero["root"]["children"] if child["name"] == "CharacterStats"
                 for c in child["components"] if c["class"] == "CharacterStats")
    return stats["fields"]["tags"]


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL10_Cuba"])
    # The balconies' bars and ledge are the agile hero's to climb in this level: his template's tags and
    # the climbing one.
    orvanel = next(o for o in objects if o.get("name") == "Orvanel")
    orvanel["overrides"] = [{"path": "CharacterStats", "component": "CharacterStats",
                             "fields": {"tags": hero_tags("HERO_ORVANEL") | CAN_CLIMB}}]
    objects += [
        L.camera_area("AREA_STREET", -2, FINAL_X - 2, "#40C0FF"),
        L.camera_area("AREA_HARBOUR", 10, 10), L.camera_area("AREA_STREET_TOP", 66, 66),
        L.camera_area("AREA_MARKET", 86, 86), L.camera_area("AREA_BALCONIES", 138, 138),
    ]
    objects += L.ground(-14, FLOOR_END, [0.6, 0.55, 0.48, 1])
    objects += harbour() + barrels_street() + market() + avenue() + balconies() + ballroom() + logic()
    timelines = {
        "LVL10_Opening": L.talk_timeline([("Quab", "CS_LVL10_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL10_INTRO_02", "orvanel", 2.5)]),
        "LVL10_Banana": L.talk_timeline([("Quab", "CS_LVL10_BANANA_01", "quab", 2.5),
                                         ("Orvanel", "CS_LVL10_BANANA_02", "orvanel", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_cuba.json"), placeholders())


if __name__ == "__main__":
    main()
