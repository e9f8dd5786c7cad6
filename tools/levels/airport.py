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
ORVANEL_BIKE = "airport_orvanel_bike"

SCROLL_FROM, SCROLL_TO, SCROLL_SPEED = 34.0, 70.0, 3.0  # 12 s of scroll along the apron
# The gang's men who run at the heroes along the apron and on the runway: the plain enemy, lighter.
RUNNER = "Characters/ENEMY_AIRPORT_RUNNER"
RUNNER_HEALTH = 35
BOSS_X = 130.0  # the runway's centre, where the boss fight's camera holds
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
    out += [{"template": "Items/Apple", "name": "Apple01", "transform": {"position": [50, 0, 2]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [70, 0, -2]}}]
    return out


def hangar():
    return [L.scenery("HangarWall", [98, 4, 6], 28, 8, [0.5, 0.52, 0.48, 1], 1),
            picture("HangarPlane", "plane", 2, (98, 0, 5.4)),
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [92, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [104, 0, 2]}},
            {"template": "Items/Crate", "name": "Crate02", "transform": {"position": [100, 0, 3]}}]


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
           # The barrier the boss's gang lifts to ride in, and the boss's bike, off until the fight starts.
           L.scenery("RunwayGate", [BOSS_X - 16, 1.5, 0], 0.4, 3, [0.8, 0.2, 0.2, 1], 4, layer=None),
           bike("BossBike", "LVL_AIRPORT_ENEMYFAT_MOTORBIKE", FATBIKE, "ride_00", "Characters/ENEMY_FAT", 60,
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
                "GoOnSuccess": "TR_END", "FadeOnExecute": False, "HideHUD": False, "CamArea": "/AREA_BOSS",
                "isLastNodeBeforeLevelComplete": True,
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

    return {"collections": [props, bike_art(BIKE, "#C04A3A", "throttle"), bike_art(FATBIKE, "#6A3A8A", "ride"),
                            rider_art(QUAB_BIKE, "#3A6AC0"), rider_art(ORVANEL_BIKE, "#3AA05A")]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], [])
    objects += [
        L.camera_area("AREA_ALL", -2, END_X - 4, "#40C0FF"),
        L.camera_area("AREA_TERMINAL", 10, 10), L.camera_area("AREA_HANGAR", 96, 96),
        L.camera_area("AREA_BOSS", BOSS_X, BOSS_X),
    ]
    objects += L.ground(-14, END_X + 10, [0.42, 0.44, 0.46, 1])
    objects += terminal() + apron() + hangar() + runway() + logic()
    L.write_level(SCENE, objects, waves(), {})
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_airport.json"), placeholders())
    with open(os.path.join(L.CONTENT, "resources", RUNNER + ".json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(runner(), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
