#!/usr/bin/env python3
"""Writes the Chinatown level, its wave file and its timelines, and the placeholder voices of the gardener's
cutscene (content/audio/vo/, entered in the level's language banks; tools/levels/placeholder_voices.py).

The level's frame (game controller, players, level manager, cameras, HUD, subtitles, logic root and the
heroes) is taken from the village, the first story level, so both run on the same set-up. Along the
street: a first fight of ninjas around a kick pole with the yellow pipe dropping sticks, the gardener
who tells his story, a second fight of armed ninjas, a checkpoint, the shadow theatre, and the
checkpoint before the office. A short cutscene takes the heroes up into the boss's office, which keeps the
place and geometry tools/levels/office_fight.py gives it (x 978..1010, z 12..20, far from the street, on
a floor of its own); the office fight ends the level. The level's sound is placed with it: background
loops, the street's ambience and the volumes that switch it, the market's and the theatre's sounds, the pipe's and the
boss's radio, and the logic's calls that start and stop them (content/audio/README.md).

    tools/levels/chinatown.py            # from the repository root
    python3 tools/levels/powerups.py     # puts back the level's power-ups

Run it again after a change here; the files it writes are not edited by hand.
"""

import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import office_fight  # noqa: E402
import placeholder_voices as voices  # noqa: E402
import scene_parts  # noqa: E402
from scene_parts import backdrop  # noqa: E402
import story_level  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SCENES = os.path.join(ROOT, "content", "scenes")
RES = os.path.join(ROOT, "content", "resources")

BEYOND = 24.0  # how far past the street's ends the view can reach
FRAME = ("_GAME", None, "_PLAYERS", "_LEVEL", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD", "CutsceneUI",
         "_LOGIC", "Quab", "Orvanel")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def area(name, x0, x1, color="#C03040"):
    return {"name": name, "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [x0, 0, -4], "bottomRightUp": [x1, 0, 4], "color": color, "lerpTo": True}}]}


def quad(name, at, size, color, order, rotation=None):
    t = {"position": at}
    if rotation:
        t["rotation"] = rotation
    return {"name": name, "transform": t, "components": [scene_parts.quad(size[0], size[1], color, order)]}


def sprite(name, at, sprite_name, order=3, collection="chinatown_props"):
    return {"name": name, "transform": {"position": at}, "components": [{"class": "ToolkitSprite", "fields": {
        "collection": collection, "spriteName": sprite_name, "sortingOrder": order,
        "material": {"shader": "Sprite/Default"}}}]}


def trigger(name, x, go_on, cam, checkpoint=False):
    f = {"GoOnEnter": go_on, "CamArea": "/" + cam}
    if checkpoint:
        f["isLevelCheckpoint"] = True
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [{"class": "LTrigger", "fields": f}]}


def spawner(group, name, dx, z, target_dx):
    return {"name": name, "transform": {"position": [dx, 0, z]},
            "components": [{"class": "LEnemyGroupHordeSpawner_MoveSpawn",
                            "fields": {"moveTarget": "/%s/%s/Target" % (group, name)}}],
            "children": [{"name": "Target", "transform": {"position": [target_dx - dx, 0, 0]}}]}


def group(name, x, go_on, cam):
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [
        {"class": "LEnemyGroup", "fields": {"GoOnKillAll": go_on, "CamArea": "/" + cam,
                                            "musicParamOnBegin": 1, "musicParamOnEnd": 0}}],
        "children": [spawner(name, "SpawnRight", 13, -1, 8), spawner(name, "SpawnLeft", -13, 1, -8)]}


def pole(name, x, z):
    return {"name": name, "transform": {"position": [x, 0, z]}, "components": [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [5, 4, 3], "center": [0, 2, 0]}},
        {"class": "PoleKickItem", "fields": {"colliderMeaning": "AREA", "interactionType": "ATTACK0",
                                             "canInteractByGrabButton": False, "gfx": "/%s/Gfx" % name}}],
        "children": [dict(sprite("Gfx", [0, 0, 0], "pole"), transform={"position": [0, 0, 0.3]})]}


def yellow_pipe(x):
    name = "YELLOW_PIPE"
    parts = [sprite("Section%d" % i, [0, 2.4 + 2.2 * i, 4.5], "pipe_section", 2, "chinatown_pipe") for i in range(3)]
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [
        {"class": "PickableSpawner_YellowPipe", "fields": {
            "pickableToSpawn": "Items/Stick", "maxPickables": 1, "spawnPoint": "/%s/Mouth" % name,
            "spawnDirection": [0, 1, -1], "spawnForce": 2,
            "pipeParts": ["/%s/Section%d" % (name, i) for i in range(3)]}}, pipe_audio()],
        "children": parts + [sprite("MouthGfx", [0, 0.2, 4.5], "pipe_mouth", 2, "chinatown_pipe"),
                             {"name": "Mouth", "transform": {"position": [0, 2.0, 3.0]}}]}


BG = "event:/Levels/05_Chinatown/Backgrounds/"
STREET_X = (-2, 104)  # the street's camera area, along which the street's life comes and goes


def level_audio():
    """The night over the town, the street's life that thickens towards the theatre and thins past it (its
    "position" follows the camera along the street), the music sections that scene events raise, and the
    theatre audience's murmur, which the show's logic events start and stop."""
    return [
        {"class": "LevelAudio", "fields": {"background": BG + "NightCity"}},
        {"class": "CameraAudioBackground", "fields": {"backgroundFx": BG + "StreetLife",
                                                      "minCameraXPos": STREET_X[0], "maxCameraXPos": STREET_X[1]}},
        {"class": "MusicParamsSetter"},
        {"class": "GenericSFX", "fields": {"events": [BG + "TheatreAudience"],
                                           "eventPositions": ["/MG_SHADOWS/Stage"]}}]


AMBIENCE = {"path": "/AMBIENCE", "component": "EnvironmentAudio"}


def ambience_volume(name, at, size, fields):
    """A volume on the floor that switches the ambience as a player's hero walks in (on the sound layer; it
    makes itself a trigger with a body of its own as it starts)."""
    return {"name": name, "layer": 7, "transform": {"position": at}, "components": [
        {"class": "BoxCollider", "fields": {"isTrigger": True, "size": size, "center": [0, size[1] / 2, 0]}},
        {"class": "TriggerEnvironmentAudio", "fields": dict({"environmentSfx": AMBIENCE}, **fields)}]}


def ambience():
    """The street's ambience, and the volumes that switch it as a player's hero walks in: past the theatre,
    where the heroes come out of it, the street thins and its ambience drops; in the office's doorway, where
    the heroes come up, the street gives way to the office's indoor hum."""
    return [{"name": "AMBIENCE", "transform": {"position": [0, 0, 0]}, "components": [
        {"class": "EnvironmentAudio", "fields": {"eventPath": BG + "StreetAmb", "volume": 0.8}}]},
        ambience_volume("AMBIENCE_STREET_END", [97, 0, 0], [6, 4, 10], {"eventPath": BG + "StreetAmb", "volume": 0.4}),
        ambience_volume("AMBIENCE_OFFICE", [975, 0, 16], [8, 4, 8], {"eventPath": BG + "OfficeAmb", "volume": 0.6})]


RADIO_SWITCH = "/RADIO_SWITCH/AudioTrigger"


def office_radio():
    """The boss's radio: silent until the heroes come up, it plays while they are in the office and turns to
    its fight section when the fight begins. Both switches sit high above the office, where nothing meets
    them: they act when the logic switches them on and off."""
    x, z = 1004, 19
    radio = {"path": "/OFFICE_RADIO", "component": "SoundEmitter_Music"}
    switch = {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 1]}}
    return [
        {"name": "OFFICE_RADIO", "transform": {"position": [x, 2, z]}, "components": [
            {"class": "SoundEmitter_Music", "fields": {"eventRef": "event:/Levels/05_Chinatown/Music/OfficeRadio",
                                                       "parameters": [{"name": "Fight", "value": 0}]}}]},
        # The emitters play only for a collider named "AudioTrigger".
        {"name": "RADIO_SWITCH", "transform": {"position": [x, 30, z]}, "children": [
            {"name": "AudioTrigger", "active": False, "layer": 7, "components": [
                switch, {"class": "MusicTrigger", "fields": {
                    "trigger": {"path": RADIO_SWITCH, "component": "BoxCollider"},
                    "emittersToPlayOnEnable": [radio], "emittersToStopOnDisable": [radio]}}]}]},
        {"name": "RADIO_FIGHT", "active": False, "layer": 7, "transform": {"position": [x, 32, z]},
         "components": [switch, {"class": "MusicParamTrigger", "fields": {
             "trigger": {"path": "/RADIO_FIGHT", "component": "BoxCollider"},
             "paramSwitchOnEnable": [{"emitter": radio, "paramName": "Fight", "paramValue": 1}],
             "paramSwitchOnDisable": [{"emitter": radio, "paramName": "Fight", "paramValue": 0}]}}]}]


def market_sounds(x):
    """The market's bustle goes on all along; while its fight lasts, panicked cries rise over it, and once the
    fight is over the bustle starts afresh. The sound trigger and the collider that its emitters answer to
    (they play only for a collider named "AudioTrigger") sit high above the market, where nothing else meets
    them: the fight switches the collider on, so that it enters the trigger, and off again, so that it leaves."""
    above = [x, 40, 0]
    box = {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [1, 1, 1]}}
    return [
        {"name": "MARKET_BUSTLE", "transform": {"position": [x, 0, 4]}, "components": [
            {"class": "SoundEmitter_Environment", "fields": {"eventRef": BG + "MarketBustle", "type": "ALWAYS"}}]},
        {"name": "MARKET_PANIC", "transform": {"position": [x, 0, 4]}, "components": [
            {"class": "SoundEmitter_Environment",
             "fields": {"eventRef": BG + "MarketPanic", "type": "ON_TRIGGER"}}]},
        {"name": "MARKET_FIGHT_SOUNDS", "layer": 7, "transform": {"position": above}, "components": [
            box, {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
            {"class": "SoundTrigger", "fields": {
                "trigger": {"path": "/MARKET_FIGHT_SOUNDS", "component": "BoxCollider"},
                "emitters": [{"path": "/MARKET_PANIC", "component": "SoundEmitter_Environment"}],
                "emittersToPlayOnExit": [{"path": "/MARKET_BUSTLE", "component": "SoundEmitter_Environment"}]}}]},
        {"name": "MARKET_FIGHT_MARK", "transform": {"position": above}, "children": [
            {"name": "AudioTrigger", "active": False, "layer": 7, "components": [box]}]}]


def pipe_audio():
    """The yellow pipe hums, and creaks now and then."""
    return {"class": "ObjectAudio", "fields": {"LoopAudioFx": BG + "PipeHum", "volume": 0.7,
                                               "oneShotAudioFx": BG + "PipeCreak", "refreshPlay": False,
                                               "playRandom": True, "minRandomTime": 4, "maxRandomTime": 10}}


def logic_event(item, event, target, method, component=None, arg=None):
    """Adds a call to one of a logic item's events (OnExecute, OnEnd)."""
    comp = next(c for c in item["components"] if c["class"] in LOGIC_CLASSES)
    call = {"target": target, "method": method}
    if component:
        call["component"] = component
    if arg is not None:
        call["arg"], call["value"] = arg
    comp["fields"].setdefault("LogicEvents", {}).setdefault(event, []).append(call)


LOGIC_CLASSES = ("LCutscene", "LBossFight", "LEnemyGroup", "LVL05_CHINATOWN_ChineseShadows")


# The gardener's cutscene is voiced: each of its lines has its voice (placeholder murmurs for now).
GARDENER_LINES = [("CS_LVL05_GARDENER_01", "friend1", 0.3), ("CS_LVL05_GARDENER_02", "quab", 3.0),
                  ("CS_LVL05_GARDENER_03", "friend1", 5.5)]
LINE = 2.4  # each line's time on screen


def gardener(x):
    name = "GARDENER"
    cs = "CS_GARDENER"
    lines = GARDENER_LINES
    timeline = {"duration": 8.5, "tracks": [
        {"type": "TLSubtittlesTrack", "name": "Gardener lines", "binding": name,
         "clips": [{"start": t, "duration": LINE, "asset": "TLSubtitlesPlayable",
                    "data": {"textId": tid, "character": who, "subs": "CutsceneUI"}} for tid, who, t in lines]},
        voices.voice_track([(t, LINE, tid, who) for tid, who, t in lines], "Gardener voices")]}
    scene = [
        {"name": name, "transform": {"position": [x, 0, 3.2]}, "components": [
            {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [3, 3, 3], "center": [0, 1.5, -1]}},
            {"class": "LVL05_CHINATOWN_Gardener", "fields": {
                "colliderMeaning": "AREA", "interactionType": "GRAB", "canInteractByAttackButton": False,
                "CS_Gardener": {"path": "/" + cs, "component": "Cutscene"},
                "CsSelector": {"path": "/" + name, "component": "MultilanguageCutsceneSelector"}}},
            {"class": "MultilanguageCutsceneSelector", "fields": {
                "cutscene_ITA": {"path": "/" + cs, "component": "Cutscene"}}}],
         "children": [{"name": "Gfx", "components": [
             {"class": "ToolkitSprite", "fields": {"collection": "chinatown_gardener", "spriteName": "idle_00",
                                                   "sortingOrder": 4, "material": {"shader": "Sprite/Default"}}},
             {"class": "SpriteAnimator", "fields": {"library": "chinatown_gardener", "playAutomatically": True}}]}]},
        {"name": cs, "transform": {"position": [x, 0, 0]}, "components": [
            {"class": "TimelineDirector", "fields": {"timeline": "LVL05_Gardener"}},
            {"class": "Cutscene", "fields": {"director": {"path": "/" + cs, "component": "TimelineDirector"}}},
            {"class": "CutsceneSkipper", "fields": {"UISkip": {"path": "/CutsceneUI/SkipPrompt", "component": "UIShow"},
                                                    "InitOnStart": True}}]},
    ]
    return scene, timeline


def theatre(x):
    """The shadow theatre: the zone on the street, the stage behind its screen further on."""
    name = "MG_SHADOWS"
    stage_x = 16  # from the zone
    p = lambda n: "/%s/%s" % (name, n)
    stage = {"name": "Stage", "active": False, "transform": {"position": [stage_x, 0, 0]}, "children": [
        quad("Screen", [0, 4, 4.6], [24, 8], [0.95, 0.85, 0.6, 1], 3),
        quad("Frame", [0, 8.4, 4.5], [26, 1.2], [0.5, 0.1, 0.1, 1], 4),
        {"name": "BackLight", "active": False, "transform": {"position": [0, 5, 5]}, "components": [
            {"class": "Light", "fields": {"color": "#FFC070", "intensity": 1.4, "range": 10}}]},
        # The gong that opens the show, a moment after the stage lights up.
        {"name": "Gong", "components": [{"class": "PlayAudioEvent", "fields": {
            "eventRef": "event:/Levels/05_Chinatown/Backgrounds/TheatreGong", "delay": 0.5}}]}]}
    drops = [{"name": "Drop%d" % i, "transform": {"position": [stage_x - 6 + 4 * i, 0, (i % 2) * 2 - 1]}}
             for i in range(4)]
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [
        {"class": "LVL05_CHINATOWN_ChineseShadows", "fields": {
            "GoOnSuccess": "TR_CHECKPOINT_OFFICE", "CamArea": "/AREA_THEATRE_DOOR", "FadeOnExecute": False,
            "HideHUD": False,
            "renderingRoot": p("Stage"), "playersSpawnPoint": p("StageIn"), "playersExitPoint": p("StageOut"),
            "playersExitFromBuildingPoint": p("Outside"),
            "backLight": {"path": p("Stage/BackLight"), "component": "Light"},
            "enemyTemplateToSpawn": "Characters/ENEMY_SHADOW_THUG", "enemyBaseTemplate": "Characters/ENEMY_SHADOW_THUG",
            "enemyNinjaTemplate": "Characters/ENEMY_SHADOW_NINJA",
            "enemySpawnPoint": [p("Drop%d" % i) for i in range(4)],
            "camAreaIn": {"path": "/AREA_THEATRE_IN", "component": "CameraArea"},
            "camAreaFix": {"path": "/AREA_THEATRE_FIX", "component": "CameraArea"},
            "camAreaEnding": {"path": "/AREA_THEATRE_END", "component": "CameraArea"}}}],
        "children": [
            {"name": "ZONE_DOOR", "transform": {"position": [0, 0, 0]}, "components": [
                # Wide: a computer partner keeps a few steps behind the hero it follows.
                {"class": "BoxCollider", "fields": {"isTrigger": True, "size": [20, 2, 9], "center": [-4, 1, 0]}},
                {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                {"class": "MinigameTrigger", "fields": {"myMinigame": "/" + name, "triggerType": "QuabAndOrvanel",
                                                        "ArrowDirection": "DOWN"}}],
             "children": [quad("Light", [-4, 0.02, 0], [20, 8], [1.0, 0.85, 0.25, 0.8], 5, [90, 0, 0])]},
            {"name": "StageIn", "transform": {"position": [stage_x - 10, 0, 0]}},
            {"name": "StageOut", "transform": {"position": [stage_x + 10, 0, 0]}},
            {"name": "Outside", "transform": {"position": [stage_x + 16, 0, 0]}},
            stage] + drops}


def hook_audio(items):
    """The logic's calls into the level's sound: the market's cries through its fight, the theatre's
    audience murmurs through the show, the radio comes on with the heroes in the office and turns to its
    fight section for the fight, and the music rises to its tension section between the office's arrival
    and the fight."""
    market = "/MARKET_FIGHT_MARK/AudioTrigger"
    logic_event(items["EG_MARKET"], "OnExecute", market, "SetActive", arg=("bool", True))
    logic_event(items["EG_MARKET"], "OnEnd", market, "SetActive", arg=("bool", False))
    theatre = items["MG_SHADOWS"]
    logic_event(theatre, "OnExecute", "/_AUDIO", "PlayEvent", "GenericSFX", ("int", 0))
    logic_event(theatre, "OnEnd", "/_AUDIO", "StopEvent", "GenericSFX", ("int", 0))
    logic_event(items["CS_TO_OFFICE"], "OnExecute", RADIO_SWITCH, "SetActive", arg=("bool", True))
    logic_event(items["CS_TO_OFFICE"], "OnEnd", "/_AUDIO", "SetOrdeParam1", "MusicParamsSetter")
    logic_event(items["BF_OFFICE"], "OnExecute", "/RADIO_FIGHT", "SetActive", arg=("bool", True))
    for switch in ("/RADIO_FIGHT", RADIO_SWITCH):
        logic_event(items["CS_OFFICE_END"], "OnExecute", switch, "SetActive", arg=("bool", False))


# Street fighters are lighter than the templates' own: a ninja flips away from every blow instead of
# reeling, so it takes more swings to bring down.
STATS = {0: (4.0, 8.0, 1.0, 50.0), 13: (6.0, 10.0, 1.0, 35.0), 14: (6.0, 10.0, 1.0, 40.0),
         15: (6.0, 10.0, 1.0, 30.0), 16: (6.0, 10.0, 1.0, 40.0)}


def waves():
    def enemies(*kinds):
        out = []
        for t, n in kinds:
            walk, run, strength, health = STATS[t]
            out.append({"EnemyType": t, "Enabled": True, "RandomSpawnPoint": True, "SpawnPoint": "", "name": n,
                        "WalkSpeed": walk, "RunSpeed": run, "Strenght": strength, "Health": health,
                        "MaxHealth": health})
        return out

    def wave(name, *hordes):
        return {"Name": name, "subHordes": [{"Name": "%s_H%d" % (name, i + 1), "OverrideEnemiesStats": True,
                                             "Enemies": enemies(*h)} for i, h in enumerate(hordes)]}

    return {"EnemyGroups": [
        wave("EG_STREET", [(13, "ninja1"), (0, "thug1")], [(15, "launcher1"), (13, "ninja2")]),
        wave("EG_MARKET", [(16, "nunchaku1"), (0, "thug2")], [(14, "stick1"), (13, "ninja3")]),
    ]}


PREFABS = ["ENEMY_BASE"] + ["UNUSED_%d" % i for i in range(1, 13)] + [
    "ENEMYNINJA_BASE", "ENEMYNINJA_ARMED", "ENEMYNINJA_LAUNCHER", "ENEMYNINJA_NUNCHAKU"]
NINJA_PREFABS = {"ENEMYNINJA_BASE": "Characters/ENEMY_NINJA_BASE", "ENEMYNINJA_ARMED": "Characters/ENEMY_NINJA_ARMED",
                 "ENEMYNINJA_LAUNCHER": "Characters/ENEMY_NINJA_LAUNCHER",
                 "ENEMYNINJA_NUNCHAKU": "Characters/ENEMY_NINJA_NUNCHAKU"}


def level():
    with open(os.path.join(SCENES, "LVL01_VILLAGE.json")) as f:
        village = json.load(f)
    frame = {o.get("name"): copy.deepcopy(o) for o in village["objects"] if o.get("name") in FRAME}
    frame["Quab"]["transform"] = {"position": [-5, 0, 0]}
    frame["Orvanel"]["transform"] = {"position": [-7, 0, 0.5]}
    enemies = {"name": "_ENEMIES", "components": [{"class": "EnemyManager", "fields": {"prefabs": [
        {"name": n, "mainPrefab": NINJA_PREFABS.get(n, "Characters/ENEMY_BASE"),
         "variants": [{"ID": "FAT", "prefab": "Characters/ENEMY_FAT"}] if n == "ENEMY_BASE" else []}
        for n in PREFABS]}}]}
    audio = {"name": "_AUDIO", "components": [
        {"class": "AudioLevelInit", "fields": {"localizedBanks": ["LVL05_Chinatown"]}},
        {"class": "LevelMusic", "fields": {"musicReference": "event:/Levels/05_Chinatown/Music/MusicStreet"}}]
        + level_audio()}
    length = 130
    street = [
        area("AREA_STREET", -2, 104, "#40C0FF"), area("AREA_FIGHT1", 12, 12, "#FFC040"),
        area("AREA_FIGHT2", 44, 44, "#FFC040"), area("AREA_THEATRE_DOOR", 60, 66),
        area("AREA_THEATRE_IN", 70, 86), area("AREA_THEATRE_FIX", 80, 80), area("AREA_THEATRE_END", 94, 104),
        {"name": "Floor", "layer": 10, "transform": {"position": [length / 2 - 10, -0.5, 0]}, "components": [
            {"class": "BoxCollider", "fields": {"size": [length, 1, 10]}},
            {"class": "NavMeshSource", "fields": {"size": [length, 1, 10]}}, {"class": "NavMeshSurface"}]},
        {"name": "WallBack", "layer": 10, "transform": {"position": [length / 2 - 10, 1.5, 5.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [length, 3, 1]}}]},
        {"name": "WallFront", "layer": 10, "transform": {"position": [length / 2 - 10, 1.5, -5.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [length, 3, 1]}}]},
        # The street's look runs on past both its ends and in front of it, wherever the view can reach.
        quad("FloorView", [length / 2 - 10, 0, 0], [length + 2 * BEYOND, 12], [0.45, 0.4, 0.4, 1], 0, [90, 0, 0]),
        backdrop(quad("FloorViewFront", [length / 2 - 10, 0, -12], [length + 2 * BEYOND, 12.2], [0.45, 0.4, 0.4, 1],
                     0, [90, 0, 0])),
        quad("Pavement", [length / 2 - 10, 0.01, 4.2], [length + 2 * BEYOND, 2.4], [0.62, 0.28, 0.24, 1], 1,
             [90, 0, 0]),
    ]
    # Shop fronts side by side along the whole street and taller than the view reaches: no sky between or
    # over them. A house across each end closes the street.
    colours = [[0.7, 0.15, 0.12, 1], [0.85, 0.65, 0.2, 1], [0.3, 0.45, 0.3, 1]]
    shops = [backdrop(quad("Shop%02d" % i, [-6 + 13 * (i - 2), 7.5, 6], [13, 15], colours[i % 3], 2))
             for i in range(14)]
    shops += [backdrop(quad("ShopRoof%02d" % i, [-6 + 13 * (i - 2), 15.5, 5.95], [13.4, 1.2], [0.35, 0.12, 0.1, 1], 2))
              for i in range(14)]
    shops += [quad(name, [x, 8, -6.2], [BEYOND, 40], [0.5, 0.2, 0.18, 1], 4)
              for name, x in (("EndHouseLeft", -10.5 - BEYOND / 2), ("EndHouseRight", length - 9.5 + BEYOND / 2))]
    lanterns = [quad("Lantern%02d" % i, [-1 + 13 * i, 7.5, 5.2], [1.2, 1.6], [1.0, 0.3, 0.2, 1], 3)
                for i in range(10)]
    items = [{"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [30, 0, 2.5]}},
             {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [52, 0, -2.5]}},
             {"template": "Items/Chicken", "name": "Chicken03", "transform": {"position": [57, 0, 2.5]}},
             {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [22, 0, 3]}},
             {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [100, 0, 2]}}]
    garden, timeline = gardener(27)
    props = [pole("POLE_01", 8, 1.5), pole("POLE_02", 47, -1.5), yellow_pipe(18)] + garden
    props += ambience() + market_sounds(44)
    logic = [
        # Entered a few steps into the street, so the first fight's entrances start with the level running.
        {"name": "TR_START", "transform": {"position": [-2, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "EG_STREET", "CamArea": "/AREA_STREET"}}]},
        group("EG_STREET", 12, "TR_MARKET", "AREA_FIGHT1"),
        trigger("TR_MARKET", 34, "EG_MARKET", "AREA_STREET"),
        group("EG_MARKET", 44, "TR_CHECKPOINT_01", "AREA_FIGHT2"),
        trigger("TR_CHECKPOINT_01", 55, "MG_SHADOWS", "AREA_STREET", checkpoint=True),
        theatre(64),
        trigger("TR_CHECKPOINT_OFFICE", 100, "CS_TO_OFFICE", "AREA_THEATRE_END", checkpoint=True),
    ] + to_office() + office_logic()
    hook_audio({o["name"]: o for o in logic})
    head = [frame[n] for n in ("_GAME", None, "_PLAYERS", "_LEVEL")] + [enemies] + [
        frame[n] for n in ("_CAMERA", "CameraHandler", "ScreenCamera")] + [audio]
    objects = head + street + shops + lanterns + [frame["Quab"], frame["Orvanel"], frame["HUD"],
                                                   frame["CutsceneUI"]] + props + items + [
        office()] + office_radio() + [frame["_LOGIC"]] + logic
    return {"objects": objects}, timeline


OFFICE_AREA = "/%s/AREA_OFFICE" % office_fight.ROOT
# Where the heroes come into the office: its left end, short of the checkpoint that begins the fight.
OFFICE_MARKS = ([974, 0, 13.8], [972, 0, 15.6])


def to_office():
    """The way up from the street into the office: the heroes are warped to the office's door while the
    camera goes there, and say a line each."""
    cs = story_level.cutscene("CS_TO_OFFICE", "LVL05_ToOffice", "TR_OFFICE", marks=OFFICE_MARKS)
    for c in cs["components"]:
        if c["class"] == "Cutscene":
            c["fields"]["quabAndOrvanelIntroType"] = 1  # WARP
        if c["class"] == "LCutscene":
            c["fields"]["CamArea"] = OFFICE_AREA
    return [cs]


# The men the office's summoners call up by elevator hit as the story's wave thugs do (3). The summoners and the
# boss keep their templates' strength, and everyone takes as many blows as his template says. A chicken on each
# side of the office, and an apple by each hiding place, are there for heroes who come up from the theatre
# hurt and for the long looting.
THUG_STRENGTH = 3.0
OFFICE_THUG = "Characters/ENEMY_OFFICE_THUG"
OFFICE_FOOD = [("Chicken04", [979, 0, 12.6]), ("Chicken05", [1008, 0, 12.6]), ("Apple02", [990, 0, 12.4]),
              ("Apple03", [998, 0, 12.4])]


# On the office floor the computer's hero fights with his guard up against every blow swung at him
# ("Player/Guard"): the summoners hit hard and cannot be beaten for good, and a player alone loses the fight with
# his own hero, so the partner holding them off is worth more than his blows. A cutscene gives the heroes their
# own chart back: the one that opens the escape switches the area off while it plays and on again at its end,
# and the area switched on takes the heroes standing in it. (The office test level, whose heroes cannot fall,
# has no such area; that cutscene's track finds nothing to switch there.)
PARTNER_AREA = {"name": "AREA_PARTNER", "transform": {"position": [994, 1, 14.5]}, "components": [
    {"class": "BoxCollider", "fields": {"size": [52, 3, 15], "isTrigger": True}},
    {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
    {"class": "AIArea", "fields": {"triggerStayEnabled": True, "rules": [
        {"target": "FRIEND_AI", "type": "FLOW_CHART", "flowchartPath": "Player/Guard"}]}}]}


def office():
    root = office_fight.office_fight()
    for o in root["children"]:
        if o["name"] in ("Fornaxi", "Tellumo"):
            stats = [v for v in o["overrides"] if v["path"] == "CharacterStats"][0]["fields"]
            for key in ("health", "maxHealth"):
                stats.pop(key, None)
            for entry in stats["enemiesLists"]:
                entry["enemiesPrefabs"] = [OFFICE_THUG]
    root["children"] += [{"template": "Items/" + n[:-2], "name": n, "transform": {"position": at}} for n, at in OFFICE_FOOD]
    root["children"].append(PARTNER_AREA)
    return root


def office_logic():
    """The office's checkpoint and fight, the boss's getaway, and the level's end after it."""
    items = office_fight.office_logic(after="CS_OFFICE_END")
    for o in items:
        if o["name"] == "TR_OFFICE":
            o["components"][0]["fields"]["CamArea"] = OFFICE_AREA
    # The won fight leaves the boss under his table and the summoners without their men: they slip away
    # while the heroes talk, and are gone when the cutscene hands the level back.
    ending = story_level.cutscene("CS_OFFICE_END", "LVL05_OfficeEnd", "TR_END")
    for c in ending["components"]:
        if c["class"] == "LCutscene":
            c["fields"]["DeactivateObjects"] = ["/%s/%s" % (office_fight.ROOT, n) for n in ("Boss", "Fornaxi", "Tellumo")]
    return items + [ending, {"name": "TR_END", "transform": {"position": [1008, 0, 14.5]},
                     "components": [{"class": "LEndLevel", "fields": {}}]}]


TO_OFFICE_TIMELINE = story_level.talk_timeline([("Quab", "CS_LVL05_OFFICE_01", "quab", 2.5),
                                                ("Orvanel", "CS_LVL05_OFFICE_02", "orvanel", 2.5)])
OFFICE_END_TIMELINE = story_level.talk_timeline([("Quab", "CS_LVL05_OFFICE_03", "quab", 2.5),
                                                 ("Orvanel", "CS_LVL05_OFFICE_04", "orvanel", 2.5)])


def shadow_fighters():
    """The shadow stage's fighters: the street's thug and ninja, lighter and hitting no harder than the wave
    file lets the street's, since the stage drops them by the dozen for two heroes; and the men the office's
    summoners call up, of their template's health and hitting as the story's wave thugs do."""
    out = {}
    for source, name, health, strength in (("ENEMY_BASE", "ENEMY_SHADOW_THUG", 25, 1.5),
                                           ("ENEMY_NINJA_BASE", "ENEMY_SHADOW_NINJA", 20, 1.0),
                                           ("ENEMY_BASE", "ENEMY_OFFICE_THUG", 100, THUG_STRENGTH)):
        with open(os.path.join(RES, "Characters", source + ".json")) as f:
            t = json.load(f)
        t["root"]["name"] = name if "NINJA" not in name else "EnemyShadowNinja"
        for child in t["root"]["children"]:
            if child["name"] == "CharacterStats":
                child["components"][0]["fields"].update({"health": health, "maxHealth": health, "strength": strength})
            if name == "ENEMY_OFFICE_THUG" and child["name"] == "CharacterCommander":
                child["components"][0]["fields"]["AI_FC_TemplateName"] = office_fight.OFFICE_CHART
        out[name] = t
    return out


def main():
    for name, t in shadow_fighters().items():
        write(os.path.join(RES, "Characters", name + ".json"), t)
    scene, timeline = level()
    write(os.path.join(SCENES, "LVL05_CHINATOWN.json"), scene)
    write(os.path.join(RES, "EnemyLevel", "LVL05_CHINATOWN.json"), waves())
    write(os.path.join(ROOT, "content", "timelines", "LVL05_Gardener.json"), timeline)
    voices.write_voices("LVL05_Chinatown", [(tid, who, LINE) for tid, who, _ in GARDENER_LINES])
    write(os.path.join(ROOT, "content", "timelines", "LVL05_ToOffice.json"), TO_OFFICE_TIMELINE)
    write(os.path.join(ROOT, "content", "timelines", "LVL05_OfficeEnd.json"), OFFICE_END_TIMELINE)


if __name__ == "__main__":
    main()
