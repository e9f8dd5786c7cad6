#!/usr/bin/env python3
"""Writes the airport, a level of its own: content/scenes/LVL_AIRPORT.json, its wave file
resources/EnemyLevel/LVL_AIRPORT.json and the placeholder-art list content/sprites/placeholders_airport.json.

The heroes fight their way out of the terminal, then run along the apron while the screen scrolls by
itself and the gang keeps coming at them from ahead, fight in the hangar, and past the checkpoint take on
the boss on his motorbike on the runway: his gang sends riders on bikes and men on foot until the boss's
bike is wrecked. With the boss and everyone he sent down, each hero walks to a parked bike and climbs on,
and the level ends (back to the menu: the airport is in no story chain).

    python3 tools/levels/airport.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_airport.json content/sprites
"""
import json
import os

import scene_parts as parts
import story_level as L
from scene_parts import clip, kinematic, ref, trigger_box, write_json

SCENE = "LVL_AIRPORT"
P = "airport_props"
BIKE = "airport_bike"
FATBIKE = "airport_fatbike"
QUAB_BIKE = "airport_quab_bike"
PLANE = "airport_plane"
MOTO = "airport_moto"  # the chase's motorcycles, one collection per hero and layer
ROLLING = "airport_rolling"
ORVANEL_BIKE = "airport_orvanel_bike"

SCROLL_FROM, SCROLL_TO, SCROLL_SPEED = 34.0, 70.0, 3.0  # 12 s of scroll along the apron
# The gang's men who run at the heroes along the apron and on the runway: the plain enemy, lighter.
RUNNER = "Characters/ENEMY_AIRPORT_RUNNER"
RUNNER_HEALTH = 35
BOSS_X = 130.0  # the runway's centre, where the boss fight's camera holds
# The plane chase is staged away from the level, where the camera is put for it: the road runs along x at
# depths -10..0, the stage's origin 30 left of the view's centre (the plane's place, 32..46 on the stage,
# is just right of the centre to off the screen's right edge).
CHASE_X = 400.0
STAGE_X = CHASE_X - 30.0
CHASE_CAMERA = [CHASE_X, 2.0, -5.0]
POSTS = 200  # road-side posts every 12 units: 2400 units of road, more than a whole countdown scrolls
# The plane's start and the time to catch it: its take-off run (30 units in the chase's first second) is
# lead enough for about 16 s of chase; a lost chase is a game over in 45 s, not a minute of nothing.
CHASE_AIRPLANE_START = -12.0
CHASE_COUNTDOWN = 45.0
END_X = 150.0
HIDDEN = [0, -100, 0]  # the hero-on-bike pictures wait out of sight until they are placed


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False, scale=None):
    return parts.picture(name, L.sprite(collection, sprite_name, order, animated), pos, scale)


def drawer(collection, first_frame, order=5):
    """The components of a sprite that plays its clips through a character drawer (a bike or a picture)."""
    return [{"class": "CharacterDrawer_DEFAULT", "fields": {"generateShadow": False}}] + \
        L.sprite(collection, first_frame, order, True)


# ---- the terminal and the apron ----

def terminal():
    return [L.scenery("TerminalWall", [10, 4, 6], 40, 8, [0.72, 0.74, 0.78, 1], 1),
            L.scenery("TerminalWindows", [10, 4.5, 5.9], 34, 3, [0.45, 0.65, 0.85, 1], 2),
            picture("DepartureBoard", "departure_board", 3, (6, 3.2, 5.6)),
            picture("CheckInDesk", "check_in_desk", 3, (16, 0, 4.6)),
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [4, 0, 3]}},
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [20, 0, -1]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [2, 0, -1.5]}}]


def apron():
    out = [L.scenery("ApronSky", [60, 5, 6], 60, 10, [0.55, 0.75, 0.92, 1], 1),
           L.scenery("ApronLine", [60, 0.01, 0], 56, 0.3, [0.95, 0.85, 0.2, 1], 1, flat=True)]
    for i, x in enumerate((40, 52, 64, 76)):
        out.append(picture("BaggageCart%d" % i, "baggage_cart", 3, (x, 0, 4.8)))
    out += [{"template": "Items/Chicken", "name": "Chicken05", "transform": {"position": [26, 0, 2]}},
            {"template": "Items/Hamburger", "name": "Hamburger05", "transform": {"position": [58, 0, -2]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [50, 0, 2]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [70, 0, -2]}}]
    return out


def hangar():
    return [L.scenery("HangarWall", [98, 4, 6], 28, 8, [0.5, 0.52, 0.48, 1], 1),
            picture("HangarPlane", "plane", 2, (98, 0, 5.4)),
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [92, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [104, 0, 2]}},
            {"template": "Items/Crate", "name": "Crate02", "transform": {"position": [100, 0, 3]}},
            {"template": "Items/Hamburger", "name": "Hamburger04", "transform": {"position": [110, 0, -2]}}]


# ---- the runway: the boss and his bikes ----

def bike(name, cls, collection, first, rider_template, rider_health, at, facing, damage_cls, active=True):
    """A motorbike with its rider: the trigger that runs people over, the sprite (with the rider picture
    that goes with the bike), the real rider kept off until the bike falls, and the companion the heroes'
    blows land on."""
    path = "/" + name
    fields = {"spriteDrawer": ref(path + "/Sprite", "CharacterDrawer_DEFAULT"),
              "fakeBiler": ref(path + "/Sprite/FakeRider", "ToolkitSprite"),
              "biker": ref(path + "/Rider", "Character"), "hp": 10.0}
    o = {"name": name, "transform": {"position": list(at)},
         "components": trigger_box([2.4, 1.4, 0.8], [0, 0.7, 0]) + [{"class": cls, "fields": fields}],
         "children": [
             {"name": "Sprite", "transform": {"position": [0, 0, 0], "scale": [facing, 1, 1]},
              "components": drawer(collection, first, 6),
              "children": [picture("FakeRider", "fake_rider", 7, (0, 1.0, -0.05), collection=P)]},
             {"template": rider_template, "name": "Rider", "active": False, "transform": {"position": [0, 0, 0]},
              "overrides": [{"path": "CharacterStats", "component": "CharacterStats",
                             "fields": {"health": rider_health, "maxHealth": rider_health}}]},
             {"name": "Damage", "transform": {"position": [0, 0, 0]},
              "components": [{"class": "BoxCollider", "fields": {"size": [2.4, 1.8, 1.0], "center": [0, 0.9, 0],
                                                                 "isTrigger": True}},
                             {"class": damage_cls, "fields": {"motorbike": ref(path, cls)}}]}]}
    if not active:
        o["active"] = False
    return o


def runway():
    out = [L.scenery("RunwaySky", [BOSS_X, 5, 6], 50, 10, [0.6, 0.78, 0.95, 1], 1),
           L.scenery("RunwayStripes", [BOSS_X, 0.01, 0], 44, 0.4, [0.95, 0.95, 0.95, 1], 1, flat=True),
           picture("Tower", "control_tower", 2, (BOSS_X + 10, 0, 5.6)),
           {"template": "Items/Hamburger", "name": "Hamburger02", "transform": {"position": [BOSS_X - 8, 0, 3]}},
           {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [BOSS_X + 8, 0, -3]}},
           # The fight runs long, with bikes running the heroes over: food on both sides of the runway.
           {"template": "Items/Chicken", "name": "Chicken03", "transform": {"position": [BOSS_X - 4, 0, -3.5]}},
           {"template": "Items/Hamburger", "name": "Hamburger03", "transform": {"position": [BOSS_X + 4, 0, 3.5]}},
           {"template": "Items/Chicken", "name": "Chicken04", "transform": {"position": [BOSS_X - 12, 0, 2]}},
           # The barrier the boss's gang lifts to ride in, and the boss's bike, off until the fight starts.
           L.scenery("RunwayGate", [BOSS_X - 16, 1.5, 0], 0.4, 3, [0.8, 0.2, 0.2, 1], 4, layer=None),
           bike("BossBike", "LVL_AIRPORT_ENEMYFAT_MOTORBIKE", FATBIKE, "ride_00", "Characters/ENEMY_FAT", 45,
                (BOSS_X + 8, 0, 1.5), -1, "LVL_AIRPORT_ENEMYFAT_MOTORBIKE_DAMAGE", active=False),
           # What every bike the gang sends is copied from (kept off), at the runway's right end.
           bike("BikeTemplate", "LVL_AIRPORT_ENEMY_MOTORBIKE", BIKE, "throttle_00", "Characters/ENEMY_BASE", 30,
                (BOSS_X + 14, 0, -1), -1, "LVL_AIRPORT_ENEMY_MOTORBIKE_DAMAGE", active=False)]
    # The parked bikes the heroes take at the end, and the pictures of each hero on his.
    for hero, z in (("Quab", -3.0), ("Orvanel", -1.0)):
        out.append({"name": "Parked" + hero, "transform": {"position": [BOSS_X - 10, 0, z]},
                    "components": [{"class": "CharacterDrawer_DEFAULT", "fields": {"generateShadow": False}}]
                    + L.sprite(P, "parked_bike", 5)})
    out.append({"name": "QuabOnBike", "transform": {"position": HIDDEN}, "components": drawer(QUAB_BIKE, "lift_00", 6)})
    out.append({"name": "OrvanelOnBike", "transform": {"position": HIDDEN},
                "components": drawer(ORVANEL_BIKE, "lift_00", 6)})
    return out


# ---- the plane chase ----

def rolling_item(name, sprite):
    """A barrel or crate that rolls at the riders: its trigger (the computer riders see it ahead), its
    picture, its shadow, and the debris it leaves, which blinks away."""
    return {"root": {"name": name, "components": [
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.6, "center": [0, 0.6, 0]}},
        kinematic(),
        {"class": "ZOT.LVL_TRAINCHASE.RollingBarrel", "fields": {
            "shadowRenderer": {"path": "Shadow", "component": "ToolkitSprite"}, "destroyGO": "Debris"}}],
        "children": [picture("Sprite", sprite, 6, collection=ROLLING),
                     picture("Shadow", "shadow", 3, collection=ROLLING),
                     {"name": "Debris", "active": False,
                      "components": L.sprite(ROLLING, "debris", 5) + [{"class": "FlashDestroyer",
                                                                         "fields": {"maxTime": 0.5}}]}]}}


def motorcycle(name, hero, z):
    body, rider = "/PLANECHASE_STAGE/%s/Body" % name, "/PLANECHASE_STAGE/%s/Rider" % name
    return {"name": name, "transform": {"position": [22, 0, z]},
            "components": trigger_box([2.2, 1.2, 0.7], [0, 0.6, 0]) + [
                {"class": "ZOT.LVL_PLANECHASE.Motorcycle", "fields": {
                    "mAnimator": ref(body, "SpriteAnimator"), "rAnimator": ref(rider, "SpriteAnimator"),
                    "roadMin": [16, 0, -9.5], "roadMax": [36, 0, -0.5]}}],
            "children": [{"name": "Body", "components": moto_layer(MOTO + "_body", 6)},
                         {"name": "Rider", "components": moto_layer("%s_%s" % (MOTO, hero), 7)}]}


def moto_layer(collection, order):
    return [{"class": "ToolkitSprite", "fields": {"collection": collection, "spriteName": "throttle_00",
                                                  "sortingOrder": order}},
            {"class": "SpriteAnimator", "fields": {"library": collection, "playAutomatically": True}}]


def plane_chase():
    posts = [picture("Post%03d" % i, "post", 2, (i * 12.0, 0, 1.5), collection=ROLLING) for i in range(POSTS)]
    # Track pictures are 2 units wide before the frame's scale: the bar spans the 575 pixels of the track.
    track = [picture("Track", "track", 20, (927, -38, 0), collection=ROLLING, scale=(288, 6, 1))]
    track += [picture(n, n, 21, (640, -38, 0), collection=ROLLING, scale=(24, 24, 1))
              for n in ("planeTick", "quabTick", "orvanelTick")]
    stage = {"name": "PLANECHASE_STAGE", "active": False, "transform": {"position": [STAGE_X, 0, 0]}, "children": [
        L.scenery("Road", [30, 0, -5], 80, 10, [0.3, 0.3, 0.32, 1], 1, flat=True),
        L.scenery("Verge", [30, 0, 1.5], 80, 3, [0.45, 0.62, 0.3, 1], 1, flat=True),
        L.scenery("Sky", [30, 6, 3], 80, 12, [0.62, 0.8, 0.96, 1], 0),
        {"name": "Landscape", "children": posts},
        picture("Airplane", "plane_00", 5, (46, 0, -0.08), collection=PLANE),
        motorcycle("QuabMoto", "quab", -7), motorcycle("OrvanelMoto", "orvanel", -3),
        {"name": "ItemSpawner", "transform": {"position": [50, 0.5, 0]}},
        # The progress track, 50 pixels to a unit, out of sight above until the chase is under way.
        {"name": "TrackFrame", "transform": {"position": [11.5, 1.2, 1.6], "scale": [0.02, 0.02, 0.02]},
         "children": [{"name": "HUDroot", "active": False, "transform": {"position": [0, 420, 0]},
                       "children": track}]}]}
    return [stage, {"name": "ChaseEndSpawn", "transform": {"position": [END_X - 4, 0, 0]}}]


# ---- the level logic ----

def logic():
    scroll = {"name": "MG_SCROLL", "transform": {"position": [SCROLL_FROM, 0, 0]},
              "components": [{"class": "MG_AIRPORT_SCROLL", "fields": {
                  "GoOnSuccess": "EG_HANGAR", "FadeOnExecute": False, "HideHUD": False, "CamArea": "/AREA_ALL",
                  "scrollObject": "/MG_SCROLL/ScrollObject", "scrollSpeed": SCROLL_SPEED,
                  "endPosition": "/MG_SCROLL/ScrollEnd", "enemyTemplates": [RUNNER]}}],
              "children": [{"name": "ScrollObject", "transform": {"position": [0, 0, 0]}},
                           {"name": "ScrollEnd", "transform": {"position": [SCROLL_TO - SCROLL_FROM, 0, 0]}}]}
    boss = {"name": "MG_BOSS", "transform": {"position": [BOSS_X, 0, 0]},
            "components": [{"class": "MG_AIRPORT_BOSS", "fields": {
                "GoOnSuccess": "MG_PLANECHASE", "FadeOnExecute": False, "HideHUD": False, "CamArea": "/AREA_BOSS",
                "ToDisableList": ["/RunwayGate"], "Motorbikes": ["/BossBike"],
                "motorbikeTemplate": "/BikeTemplate", "normalEnemyTemplate": RUNNER,
                "quab_enemy_bike": ref("/ParkedQuab", "CharacterDrawer_DEFAULT"),
                "orvanel_enemy_bike": ref("/ParkedOrvanel", "CharacterDrawer_DEFAULT"),
                "boss_motorbike": ref("/BossBike", "LVL_AIRPORT_ENEMYFAT_MOTORBIKE"),
                "boss": ref("/BossBike/Rider", "Character"),
                "orvanel_biker_drawer": ref("/OrvanelOnBike", "CharacterDrawer_DEFAULT"),
                "orvanel_biker_animator": ref("/OrvanelOnBike", "SpriteAnimator"),
                "orvanelMotoOffset": [0.2, 0, -0.1],
                "quab_biker_drawer": ref("/QuabOnBike", "CharacterDrawer_DEFAULT"),
                "quabMotoOffset": [0.2, 0, -0.1]}}]}
    stage = "/PLANECHASE_STAGE"
    chase = {"name": "MG_PLANECHASE", "components": [{"class": "Minigame_PLANECHASE", "fields": {
        "GoOnSuccess": "TR_END", "FadeOnExecute": False, "HideHUD": True, "isLastNodeBeforeLevelComplete": True,
        "quabMoto": ref(stage + "/QuabMoto", "ZOT.LVL_PLANECHASE.Motorcycle"),
        "orvanelMoto": ref(stage + "/OrvanelMoto", "ZOT.LVL_PLANECHASE.Motorcycle"),
        "scrollableBG": stage + "/Landscape", "_cameraFixedPosition": CHASE_CAMERA,
        "itemsToSpawn": ["Airport/PLANECHASE_Barrel", "Airport/PLANECHASE_Crate"], "itemSpawner": stage + "/ItemSpawner",
        "airplane": stage + "/Airplane", "airplaneX": CHASE_AIRPLANE_START,
        "countdown": CHASE_COUNTDOWN,
        "HUDroot": stage + "/TrackFrame/HUDroot", "planeTick": stage + "/TrackFrame/HUDroot/planeTick",
        "quabTick": stage + "/TrackFrame/HUDroot/quabTick", "orvanelTick": stage + "/TrackFrame/HUDroot/orvanelTick",
        "endSpawnPoint": "/ChaseEndSpawn", "objToActivate": stage}}]}
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        # The first fight waits until the heroes walk in: one started with the level loses its entrances.
        L.trigger("TR_START", -6, go_on_enable="TR_TERMINAL", cam="AREA_ALL"),
        L.trigger("TR_TERMINAL", 2, go_on_enter="EG_TERMINAL", cam="AREA_ALL"),
        L.fight("EG_TERMINAL", 12, "TR_SCROLL", "AREA_TERMINAL", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_SCROLL", 28, go_on_enter="MG_SCROLL", cam="AREA_ALL", checkpoint=True),
        scroll,
        L.fight("EG_HANGAR", 98, "TR_CHECKPOINT_01", "AREA_HANGAR", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.trigger("TR_CHECKPOINT_01", 112, go_on_enter="MG_BOSS", cam="AREA_ALL", checkpoint=True),
        boss,
        chase,
        L.end_level(END_X),
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_TERMINAL", [
            L.horde("EG_TERMINAL_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_TERMINAL_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_HANGAR", [
            L.horde("EG_HANGAR_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_HANGAR_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
    ]


def runner():
    """The plain enemy's template with the runner's health."""
    t = json.load(open(os.path.join(L.CONTENT, "resources", "Characters", "ENEMY_BASE.json"), encoding="utf-8"))
    t["root"]["name"] = "ENEMY_AIRPORT_RUNNER"
    for child in t["root"]["children"]:
        for c in child.get("components", []):
            if c["class"] == "CharacterStats":
                c["fields"]["health"] = c["fields"]["maxHealth"] = RUNNER_HEALTH
    return t


def placeholders():
    props = {"name": P, "frameSize": [96, 96], "pivot": [48, 92], "color": "#9AA4B0", "shape": "box",
             "pixelsPerUnit": 20, "labels": True,
             "sprites": ["departure_board", "check_in_desk", "baggage_cart", "plane", "control_tower", "parked_bike",
                         "fake_rider"]}

    def bike_art(name, colour, ride):
        return {"name": name, "frameSize": [128, 80], "pivot": [64, 78], "color": colour, "shape": "box",
                "pixelsPerUnit": 20, "labels": True,
                "clips": [clip(ride, 4, 12, "Loop"), clip("turn", 4, 10), clip("idleStop", 2, 6, "Loop"),
                          clip("fall", 4, 10)]}

    def rider_art(name, colour):
        # The lift runs ten frames: the agile hero's picture moves in front of his bike at the seventh.
        return {"name": name, "frameSize": [128, 112], "pivot": [64, 110], "color": colour, "shape": "box",
                "pixelsPerUnit": 20, "labels": True, "clips": [clip("lift", 10, 10), clip("turn", 4, 10)]}

    def moto_art(name, colour):
        return {"name": name, "frameSize": [112, 72], "pivot": [56, 70], "color": colour, "shape": "box",
                "pixelsPerUnit": 20, "labels": True,
                "clips": [clip("throttle", 4, 12, "Loop"), clip("idleStop", 2, 6, "Loop")]}

    plane = {"name": PLANE, "frameSize": [360, 120], "pivot": [180, 118], "color": "#D8DCE4", "shape": "box",
             "pixelsPerUnit": 20, "labels": True, "clips": [clip("plane", 2, 6, "Loop")]}
    rolling = {"name": ROLLING, "frameSize": [40, 40], "pivot": [20, 38], "color": "#8A5A2A", "shape": "round",
               "pixelsPerUnit": 20, "labels": False,
               "sprites": ["barrel", "crate", "shadow", "debris", "post", "track", "planeTick", "quabTick",
                           "orvanelTick"]}
    return {"collections": [props, bike_art(BIKE, "#C04A3A", "throttle"), bike_art(FATBIKE, "#6A3A8A", "ride"),
                            rider_art(QUAB_BIKE, "#3A6AC0"), rider_art(ORVANEL_BIKE, "#3AA05A"),
                            moto_art(MOTO + "_body", "#505050"), moto_art(MOTO + "_quab", "#3A6AC0"),
                            moto_art(MOTO + "_orvanel", "#3AA05A"), plane, rolling]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], [])
    objects += [
        L.camera_area("AREA_ALL", -2, END_X - 4, "#40C0FF"),
        L.camera_area("AREA_TERMINAL", 10, 10), L.camera_area("AREA_HANGAR", 96, 96),
        L.camera_area("AREA_BOSS", BOSS_X, BOSS_X),
    ]
    objects += L.ground(-14, END_X + 10, [0.42, 0.44, 0.46, 1])
    objects += terminal() + apron() + hangar() + runway() + plane_chase() + logic()
    L.write_level(SCENE, objects, waves(), {})
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_airport.json"), placeholders())
    write_json(os.path.join(L.CONTENT, "resources", RUNNER + ".json"), runner())
    for name, sprite in (("PLANECHASE_Barrel", "barrel"), ("PLANECHASE_Crate", "crate")):
        write_json(os.path.join(L.CONTENT, "resources", "Airport", name + ".json"), rolling_item(name, sprite))


if __name__ == "__main__":
    main()
