#!/usr/bin/env python3
"""Writes the train, a level of its own: content/scenes/LVL_TRAIN_draft.json, its wave file
resources/EnemyLevel/LVL_TRAIN_draft.json, its timelines (LVL_TRAIN_Opening, LVL_TRAIN_ToBoss), the
templates of its shoot-out (GunPGBullet, GatlingBullet, Items/TNT, Items/Coconut) and the placeholder-art
list content/sprites/placeholders_train.json.

The heroes start in the freight depot beside the waiting train, fight there, then step up to the stacked
containers for the yard's slap burst ("ContainerYard": each knock-out flings a figure out of one of the
three hatches, and the camera rises towards the tracks as the bar fills), fight along the tracks as the train pulls out and inside its first
wagon, climb onto the roofs for the roof fight (four wagons, two bells each: press Block when the bell
rings, or the beam sweeping the roof knocks you down), and jump down onto the boss's wagon while the roof
wagons, with the roof's stragglers, are uncoupled behind them. A checkpoint there opens the shoot-out: each hero aims with his
wandering sight and fires when it turns red, the boss's machine gun chews through the crates they hide
behind and the boss lobs dynamite at them; enough hits on the gun win the level, which goes back to the
menu (no level follows it).

    python3 tools/levels/train.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_train.json content/sprites
"""
import os

import scene_parts as parts
import story_level as L
from scene_parts import clip, kinematic, ref, trigger_box, write_json
from slapsburst import place as slapsburst

SCENE = "LVL_TRAIN_draft"
P = "train_props"
GUN = "train_gatling"
SHOT = "train_bullets"

YARD_X = 20.0  # the yard's slap burst: its zone reaches from 9 to 21, its containers stand at 24..32
ROOF_X = (110.0, 140.0, 170.0, 200.0)  # the camera's marks on the four wagons
ROOF_END = 232.0  # the wall behind the last wagon: the roof's stragglers stay on its far side
BOSS_X = 300.0  # the boss's wagon: the heroes land at its left end
GUN_AT = (BOSS_X + 24.0, 3.0, 0.0)
PILES = ((BOSS_X + 8.0, 2.0), (BOSS_X + 8.0, -2.5))
END_X = BOSS_X + 40.0
AUDIO = "/_TRAIN_AUDIO"
EXTRERN, INTERN0, INTERN1, BOSS = 0, 1, 2, 3


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False, scale=None):
    return parts.picture(name, L.sprite(collection, sprite_name, order, animated), pos, scale)


def train_mode(mode):
    return L.call(AUDIO, "SwitchTrainMode", "LVL_TRAIN_Audio", "int", mode)


# ---- the depot and the tracks ----

def depot():
    out = [L.scenery("DepotWall", [14, 4, 6], 40, 8, [0.7, 0.58, 0.42, 1], 1),
           L.scenery("DepotGround", [14, 0.01, 0], 40, 10, [0.62, 0.52, 0.38, 1], 1, flat=True)]
    out += [picture("Container%d" % i, "container", 3, (x, 0, 5.2)) for i, x in enumerate((2, 10))]  # the yard's own stack stands beyond
    out += [{"template": "Items/Crate", "name": "DepotCrate", "transform": {"position": [6, 0, 3]}},
            {"template": "Items/Stick", "name": "DepotStick", "transform": {"position": [16, 0, -2]}}]
    return out


def tracks():
    out = [L.scenery("Prairie", [62, 4, 6.5], 44, 8, [0.88, 0.74, 0.5, 1], 1),
           L.scenery("Ballast", [62, 0.01, 0], 44, 10, [0.55, 0.45, 0.35, 1], 1, flat=True)]
    # The train beside the tracks, wagon after wagon, as a backdrop.
    out += [picture("TrainSide%d" % i, "wagon_side", 2, (44 + 12 * i, 0, 5.5)) for i in range(4)]
    out += [{"template": "Items/Barrel", "name": "TrackBarrel", "transform": {"position": [58, 0, -3]}},
            {"template": "Items/Chicken", "name": "TrackChicken", "transform": {"position": [70, 0, 3]}}]
    return out


def wagon():
    return [L.scenery("WagonInside", [90, 4, 6], 18, 8, [0.5, 0.32, 0.22, 1], 1),
            L.scenery("WagonFloor", [90, 0.01, 0], 18, 10, [0.42, 0.28, 0.18, 1], 1, flat=True),
            picture("WagonBench", "bench", 3, (86, 0, 4)),
            {"template": "Items/Box", "name": "WagonBox", "transform": {"position": [94, 0, -3]}},
            # A meal before the roof, for what the yard's brawl and the wagon's fight took.
            {"template": "Items/Chicken", "name": "WagonChicken", "transform": {"position": [97, 0, 3]}}]


# ---- the roofs ----

def roof():
    out = [L.scenery("RoofSky", [170, 6, 7], 150, 12, [0.55, 0.75, 0.95, 1], 0),
           L.scenery("RoofTops", [170, 0.01, 0], 150, 10, [0.35, 0.3, 0.3, 1], 1, flat=True)]
    for i, x in enumerate(ROOF_X):
        out.append(picture("Gap%d" % i, "wagon_gap", 2, (x + 15, 0.02, 0), scale=(1, 1, 1)))
    out.append({"name": "TrainRoot", "transform": {"position": [0, 0, 0]}})
    out.append({"name": "RoofCamera", "transform": {"position": [ROOF_X[0], 0, 0]}})
    # The beam the bell warns of: it waits far away and sweeps the roof after each bell.
    out.append({"name": "RoofBeam", "transform": {"position": [ROOF_X[0] - 1000, 1.5, 0]},
                "components": trigger_box([0.6, 3, 12]) + [
                    {"class": "LVL_TRAIN_RoofDamager", "fields": {"minigame": ref("/MG_TRAINROOF", "Minigame_TRAINROOF")}}],
                "children": [picture("Look", "roof_beam", 6, (0, 0, 0), scale=(1, 1, 1))]})
    out.append({"name": "DangerText", "active": False, "transform": {"position": [0, 140, 0]}, "layer": 5,
                "components": [{"class": "TextMesh", "fields": {"text": "", "fontSize": 48, "anchor": "MiddleCenter",
                                                                "alignment": "Center", "color": "#FF3030",
                                                                "sortingOrder": 40, "sortingLayerName": "Menu"}},
                               {"class": "LocalizeTextMesh", "fields": {"sentenceID": "TRAIN_ROOF_DANGER"}}]})
    out += [{"template": "HUD/HUDButtonHint", "name": "QuabHint"}, {"template": "HUD/HUDButtonHint", "name": "OrvanelHint"}]
    out.append({"name": "RoofEndWall", "layer": 10, "transform": {"position": [ROOF_END, 1.5, 0]},
                "components": [{"class": "BoxCollider", "fields": {"size": [1, 12, 14]}}]})
    out += [{"template": "Items/Chicken", "name": "RoofChicken%d" % i, "transform": {"position": [x + 6, 0, -3]}}
            for i, x in enumerate(ROOF_X[1:])]
    return out


def roof_item():
    return {"name": "MG_TRAINROOF", "transform": {"position": [ROOF_X[0], 0, 0]},
            "components": [{"class": "Minigame_TRAINROOF", "fields": {
                "GoOnSuccess": "CS_TO_BOSS", "FadeOnExecute": False, "HideHUD": False,
                "roofDamager": ref("/RoofBeam", "LVL_TRAIN_RoofDamager"),
                "cameraFollow": "/RoofCamera",
                "cameraPos": ["/MG_TRAINROOF/Wagon%d" % i for i in range(4)],
                "enemyTemplates": ["Characters/ENEMY_TRAINROOF"],
                "quab_hint": ref("/QuabHint", "HUDButtonHint"), "orvanel_hint": ref("/OrvanelHint", "HUDButtonHint"),
                "danger_text": "/DangerText"}}],
            "children": [{"name": "Wagon%d" % i, "transform": {"position": [x - ROOF_X[0], 0, 0]}}
                         for i, x in enumerate(ROOF_X)]}


# ---- the boss's wagon ----

def gatling():
    path = "/Gatling"
    orientations, kids = [], []
    for i in range(3):
        o = "%s/Dir%d" % (path, i)
        orientations.append({"root": o, "main": ref(o + "/Body", "SpriteAnimator"), "mouth": o + "/Mouth",
                             "handB": o + "/HandB", "muzzle": o + "/Muzzle"})
        kids.append({"name": "Dir%d" % i, "active": i == 0, "children": [
            picture("Body", "gatling_P%d_00" % i, 6, collection=GUN, animated=True),
            {"name": "Mouth", "transform": {"position": [-2.2, 0.6, -0.3 * i]}},
            picture("HandB", "boss_hand", 7, (0.6, 0.4, 0), collection=GUN),
            picture("Muzzle", "muzzle_flash", 8, (-2.4, 0.6, -0.3 * i), collection=GUN)]})
    kids += [picture("ArmF", "boss_arm", 7, (0.8, 0.8, -0.2), collection=GUN),
             picture("ArmB", "boss_arm", 5, (0.8, 0.9, 0.2), collection=GUN),
             picture("Gear", "gear_loop_00", 6, (0.4, -0.4, 0), collection=GUN, animated=True),
             picture("Boss", "boss_idle", 4, (1.6, -3.0, 0.3), collection=GUN),
             {"name": "HitBox", "transform": {"position": [0, 0.5, 0]}},
             {"name": "Shells", "components": [{"class": "ParticleSystem", "fields": {
                 "main": {"loop": True, "playOnAwake": True, "startLifetime": 0.4, "startSpeed": 3,
                          "startSize": 0.12, "startColor": "#D8B040"},
                 "emission": {"rateOverTime": 20}, "shape": {"type": "Sphere", "radius": 0.2}}}]}]
    return {"name": "Gatling", "transform": {"position": list(GUN_AT)},
            "components": [{"class": "ZOT.LVL_TRAINBOSS.Gatling", "fields": {
                "orientations": orientations, "bossArmF": path + "/ArmF", "bossArmB": path + "/ArmB",
                "gear": ref(path + "/Gear", "SpriteAnimator"), "shellsParticles": ref(path + "/Shells", "ParticleSystem"),
                "hitBoxOrigin": path + "/HitBox"}}], "children": kids}


def pile(i, x, z):
    name = "Pile%d" % i
    crates = [{"name": "Crate%d" % k, "transform": {"position": [0, 0.5 + k * 2.27, 0]},
               "components": [kinematic(), {"class": "BoxCollider", "fields": {"size": [2, 2.2, 2], "center": [0, 1.1, 0]}},
                              {"class": "BreakableItem", "fields": {"hp": 5.0, "hitTypeFX": "SHAKE"}}],
               "children": [picture("Look", "crate_cover", 4, (0, 0, 0))]} for k in range(3)]
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [{"class": "ZOT.LVL_TRAINBOSS.Pile", "fields": {
                "items": [ref("/%s/Crate%d" % (name, k), "BreakableItem") for k in range(3)]}}], "children": crates}


def sight(name, hero):
    return {"name": name, "active": False, "transform": {"position": list(GUN_AT)},
            "components": [{"class": "ZOT.LVL_TRAINBOSS.CrossSight", "fields": {
                "character": "/" + hero, "target": "/Gatling/HitBox",
                "playerSprite": ref("/%s/Mark" % name, "ToolkitSprite"),
                "crossairSprite": ref("/%s/Cross" % name, "ToolkitSprite")}}],
            "children": [picture("Cross", "crosshair", 20, collection=SHOT),
                         picture("Mark", "commander_CPU", 21, (0.8, 0.8, 0), collection="hud_icons")]}


def boss_wagon():
    out = [L.scenery("BossSky", [BOSS_X + 20, 6, 7], 60, 12, [0.95, 0.65, 0.45, 1], 0),
           L.scenery("BossDeck", [BOSS_X + 20, 0.01, 0], 60, 10, [0.4, 0.26, 0.2, 1], 1, flat=True),
           picture("BossWagon", "boss_wagon", 2, (GUN_AT[0], 0, 4))]
    out += [gatling()] + [pile(i, x, z) for i, (x, z) in enumerate(PILES)]
    out += [sight("SightQuab", "Quab"), sight("SightOrvanel", "Orvanel")]
    out.append({"name": "DynamiteHand", "transform": {"position": [GUN_AT[0] + 1, 4, 0]}})
    out.append({"name": "SHOOTOUT", "components": [{"class": "LVL_TRAINBOSS_ShootOut", "fields": {
        "guns": ref("/MG_GUNS", "MG_Guns"), "gatling": ref("/Gatling", "ZOT.LVL_TRAINBOSS.Gatling"),
        "sights": [ref("/SightQuab", "ZOT.LVL_TRAINBOSS.CrossSight"), ref("/SightOrvanel", "ZOT.LVL_TRAINBOSS.CrossSight")],
        "piles": [ref("/Pile%d" % i, "ZOT.LVL_TRAINBOSS.Pile") for i in range(len(PILES))],
        "dynamiteTemplate": "Items/TNT", "dynamiteThrowPoint": "/DynamiteHand", "hitsToWin": 8}}]})
    out += [{"template": "Items/Chicken", "name": "BossChicken%d" % i, "transform": {"position": [BOSS_X + x, 0, z]}}
            for i, (x, z) in enumerate([(2, -3.5), (4, 3.5)])]
    # Beyond the gun the wagon ends: the level's end.
    return out


def jump_down():
    """Down onto the boss's wagon, on the far side of the wall (the heroes are put on their marks there);
    the roof wagons are uncoupled behind them, with whoever of the roof's gunmen is still up there."""
    cs = L.cutscene("CS_TO_BOSS", "LVL_TRAIN_ToBoss", "TR_CHECKPOINT_BOSS",
                    marks=([BOSS_X + 2, 0, 1], [BOSS_X + 2, 0, -1.5]),
                    events={"OnExecute": [train_mode(BOSS), {"target": "/TrainRoot", "method": "SetActive",
                                                              "arg": "bool", "value": False}]})
    cs["components"][1]["fields"]["quabAndOrvanelIntroType"] = 1  # warp
    return cs


def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_DEPOT",
                  events={"OnExecute": [train_mode(EXTRERN)]}),
        L.cutscene("CS_OPENING", "LVL_TRAIN_Opening", "EG_DEPOT", marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before the checkpoint take their enemies from the wave file alone.
        L.fight("EG_DEPOT", 6, "ContainerYard", "AREA_DEPOT", spawns=[(-13, -1), (9, 1), (9, -2)]),
        *slapsburst("CONTAINER", "ContainerYard", YARD_X, "TR_TRACKS", cam_area="/AREA_YARD"),
        L.trigger("TR_TRACKS", 40, go_on_enter="EG_TRACKS", cam="AREA_WALK"),
        L.fight("EG_TRACKS", 60, "TR_WAGON", "AREA_TRACKS", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.trigger("TR_WAGON", 82, go_on_enter="EG_WAGON", cam="AREA_WALK"),
        L.fight("EG_WAGON", 90, "TR_ROOF", "AREA_WAGON", spawns=[(-8, 1), (7, -1), (7, 2)],
                events={"OnExecute": [train_mode(INTERN0)]}),
        L.trigger("TR_ROOF", 100, go_on_enter="MG_TRAINROOF", cam="AREA_ROOF",
                  events={"OnExecute": [train_mode(EXTRERN)]}),
        roof_item(),
        jump_down(),
        L.trigger("TR_CHECKPOINT_BOSS", BOSS_X, go_on_enter="MG_GUNS", cam="AREA_BOSS", checkpoint=True),
        {"name": "MG_GUNS", "transform": {"position": [BOSS_X + 4, 0, 0]},
         "components": [{"class": "MG_Guns", "fields": {"GoOnSuccess": "TR_END", "FadeOnExecute": False,
                                                         "isLastNodeBeforeLevelComplete": True}}]},
        L.end_level(BOSS_X + 6),
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_DEPOT", [
            L.horde("EG_DEPOT_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_DEPOT_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_TRACKS", [
            L.horde("EG_TRACKS_H1", [E(L.BASE, "base", 40), E(L.LAUNCHER, "launcher", 40)]),
            L.horde("EG_TRACKS_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED"), E(L.BASE, "base", 40)])]),
        L.wave_group("EG_WAGON", [
            L.horde("EG_WAGON_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_WAGON_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
    ]


# ---- templates ----

def roof_enemy():
    """The roof's gunmen: the plain enemy, frail and soft-handed, since their wave grows every few seconds
    and one sweep of the beam knocks them out."""
    return {"root": {"template": "Characters/ENEMY_BASE", "name": "ENEMY_TRAINROOF",
                     "overrides": [{"path": "CharacterStats", "component": "CharacterStats",
                                    "fields": {"health": 25, "maxHealth": 25, "strength": 2}}]}}


def bullet(name, sprite_name):
    return {"root": {"name": name, "active": False, "components": [
        kinematic(), {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 0.4}},
        {"class": "Bullet", "fields": {"sprite": ref("Sprite", "SpriteAnimator"),
                                       "defaultAnimation": sprite_name + "_fly", "explosionAnimation": sprite_name + "_hit"}}],
        "children": [{"name": "Sprite", "components": L.sprite(SHOT, sprite_name + "_fly_00", 12, True)}]}}


def item(name, cls, sprite_name, fields=None):
    f = {"collider_DEFAULT": ref(".", "SphereCollider"), "collider_DROPPING": ref(".", "BoxCollider"),
         "type": "SMALL_BOX", "throwable": True}
    f.update(fields or {})
    return {"root": {"name": name, "components": [
        {"class": "RigidBody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False, "constraints": 112}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.2, "center": [0, 0.5, 0]}},
        {"class": "BoxCollider", "fields": {"size": [0.8, 0.4, 0.8], "center": [0, 0.2, 0]}},
        {"class": cls, "fields": f}],
        "children": [{"name": "Drawer", "components": [{"class": "ItemDrawer_DEFAULT"}], "children": [
            {"name": "Sprite", "components": [{"class": "ToolkitSprite", "fields": {
                "collection": P, "spriteName": sprite_name, "sortingOrder": 0,
                "material": {"shader": "Zot/PickableItem_LIT"}}}]}]}]}}


def templates():
    res = os.path.join(L.CONTENT, "resources")
    write_json(os.path.join(res, "Characters", "ENEMY_TRAINROOF.json"), roof_enemy())
    write_json(os.path.join(res, "GunPGBullet.json"), bullet("GunPGBullet", "hero_bullet"))
    write_json(os.path.join(res, "GatlingBullet.json"), bullet("GatlingBullet", "gatling_bullet"))
    write_json(os.path.join(res, "Items", "TNT.json"), item("TNT", "ZOT.LVL_TRAINBOSS.TNT", "dynamite"))
    write_json(os.path.join(res, "Items", "Coconut.json"), item("Coconut", "ZOT.LVL_ISLEBOSS.Coconut", "coconut"))


# ---- placeholder art ----

def placeholders():
    props = {"name": P, "frameSize": [128, 128], "pivot": [64, 124], "color": "#8A6A4A", "shape": "box",
             "pixelsPerUnit": 20, "labels": True,
             "sprites": ["container", "wagon_side", "bench", "wagon_gap", "roof_beam", "crate_cover", "boss_wagon",
                         "dynamite", "coconut"]}
    gun = {"name": GUN, "frameSize": [128, 96], "pivot": [64, 60], "color": "#505860", "shape": "box",
           "pixelsPerUnit": 20, "labels": True, "sprites": ["boss_hand", "muzzle_flash", "boss_arm", "boss_idle"],
           "clips": [clip("gatling_P%d" % i, 2, 16, "Loop") for i in range(3)] + [clip("gear_loop", 4, 12, "Loop")]}
    shots = {"name": SHOT, "frameSize": [32, 32], "pivot": [16, 16], "color": "#F0D040", "shape": "round",
             "pixelsPerUnit": 20, "labels": False, "sprites": ["crosshair"],
             "clips": [clip("hero_bullet_fly", 2, 12, "Loop"), clip("hero_bullet_hit", 3, 12),
                       clip("gatling_bullet_fly", 2, 12, "Loop"), clip("gatling_bullet_hit", 3, 12)]}
    return {"collections": [props, gun, shots]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], []) + [{"template": "_FONTMANAGER"}]
    objects.append({"name": "_TRAIN_AUDIO", "components": [{"class": "LVL_TRAIN_Audio", "fields": {
        "trainExternLOOP": "event:/LEVELS/TRAIN/TrainExtern_LOOP",
        "trainInternWagon0": "event:/LEVELS/TRAIN/TrainInternWagon0_LOOP",
        "trainInternWagon1": "event:/LEVELS/TRAIN/TrainInternWagon1_LOOP",
        "trainExternBoss": "event:/LEVELS/TRAIN/TrainExternBoss_LOOP",
        "westWind": "event:/LEVELS/WESTERN/ENVIROMENT/WestWind_LOOP"}}]})
    objects += [
        L.camera_area("AREA_WALK", -2, ROOF_X[0] - 8, "#40C0FF"),
        L.camera_area("AREA_DEPOT", 6, 6), L.camera_area("AREA_YARD", YARD_X + 6, YARD_X + 6),
        L.camera_area("AREA_TRACKS", 60, 60), L.camera_area("AREA_WAGON", 90, 90),
        L.camera_area("AREA_ROOF", ROOF_X[0], ROOF_X[-1], "#FF8040"),
        L.camera_area("AREA_BOSS", BOSS_X + 12, BOSS_X + 12),
    ]
    objects += L.ground(-14, END_X, [0.6, 0.5, 0.4, 1])
    objects += depot() + tracks() + wagon() + roof() + boss_wagon() + logic()
    timelines = {
        "LVL_TRAIN_Opening": L.talk_timeline([("Quab", "CS_TRAIN_INTRO_01", "quab", 2.5),
                                              ("Orvanel", "CS_TRAIN_INTRO_02", "orvanel", 2.5)]),
        "LVL_TRAIN_ToBoss": L.talk_timeline([("Orvanel", "CS_TRAIN_BOSS_01", "orvanel", 2.5),
                                             ("Quab", "CS_TRAIN_BOSS_02", "quab", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    templates()
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_train.json"), placeholders())


if __name__ == "__main__":
    main()
