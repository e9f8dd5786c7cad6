#!/usr/bin/env python3
"""Writes the ninth story level, the military base: content/scenes/LVL09_MILITARYBASE.json, its wave file
resources/EnemyLevel/LVL09_MILITARYBASE.json, its timelines (LVL09_Opening, LVL09_Untied, LVL09_Final) and
the placeholder-art list content/sprites/placeholders_militarybase.json.

The heroes wake up tied together in the base's yard and walk on as one (the tied character) into the
stealth section: a sweeping laser camera, a guard who turns round with his torch, a noisy
crate and a laser barrier held down by a crate on its plate. Whatever sees them raises the alarm: the
zone's door sends soldiers, the barrier goes up, lights flash and the siren plays until a hero hits the
alarm button. Past the section the alien device unties them; then the conveyor belts and their switch,
the electric cubes, the jail (the pipe that shakes the ceramic shard loose onto the cage's button) with
the freed prisoner, the escorted scientist whose bar sits on the HUD, a checkpoint and the last fight.

    python3 tools/levels/lvl09_militarybase.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_militarybase.json content/sprites
"""
import json
import os

import story_level as L

SCENE = "LVL09_MILITARYBASE"
P = "military_props"
A = "military_anim"
LIGHT = "military_light"  # the untying's darkness
SPOT = "military_spot"  # and its spotlight
GOOD, EVIL, GROUND, SPECIAL, INTERACTIVE, SCREEN = 8, 9, 10, 17, 12, 6
FLOOR = [0.36, 0.38, 0.3, 1]  # the floor's look

STEALTH_X0, STEALTH_X1 = 24.0, 66.0
CAM_X, GUARD_X, BARRIER_X, NOISE_X = 34.0, 46.0, 58.0, 40.0
UNTIE_X = 72.0
BELTS_X = 92.0
CUBES_X = 112.0
JAIL_X = 132.0
ESCORT_X = 150.0
CHECKPOINT_X = 166.0
END_X = 196.0


def ref(path, component):
    return {"path": path, "component": component}


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False, active=True):
    o = {"name": name, "transform": {"position": list(pos)},
         "components": L.sprite(collection, sprite_name, order, animated)}
    if not active:
        o["active"] = False
    return o


def faded(o):
    """A picture that starts fully transparent."""
    o["components"][0]["fields"]["color"] = [1, 1, 1, 0]
    return o


def area(size, center=(0, 0, 0)):
    """A trigger volume on its own kinematic body."""
    return [{"class": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": True}},
            {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}]


def blocker(name, pos, size, active=True):
    o = {"name": name, "layer": GROUND, "transform": {"position": list(pos)},
         "components": [{"class": "BoxCollider", "fields": {"size": list(size), "center": [0, size[1] / 2.0, 0]}},
                        {"class": "NavObstacle", "fields": {"size": list(size), "center": [0, size[1] / 2.0, 0], "carve": True}}]}
    if not active:
        o["active"] = False
    return o


def door(name, x, z):
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [{"class": "AnimatedDoor", "fields": {
                "animator": ref("/%s/Sprite" % name, "SpriteAnimator"),
                "openAnimation": "door_open", "closeAnimation": "door_close"}}],
            "children": [picture("Sprite", "door_close_00", 2, collection=A, animated=True)]}


def laser_rays(n, spread):
    """A cone's rays, built here the way SensorCone.Setup builds them: n rays `spread` degrees apart, each
    drawn as a thin beam along its forward axis (the cone scales it to what the ray reaches)."""
    out = []
    for i in range(n):
        angle = spread * i - spread * n * 0.5
        out.append({"name": "Ray%02d" % i, "transform": {"rotation": [angle, 0, 0]}, "children": [
            {"name": "Beam", "transform": {"position": [0, 0, 15], "rotation": [90, 0, 0]},
             "components": [L.quad(0.06, 30, [1, 0.15, 0.1, 0.7], 9, None)]}]})
    return out


def cone(name, n, spread, kind, rotation):
    rays = laser_rays(n, spread)
    return {"name": name, "transform": {"rotation": rotation},
            "components": [L.quad(0.3, 0.3, [1, 0.2, 0.2, 1], 9, None),
                           {"class": "SensorCone", "fields": {
                               "type": kind, "nSegments": n, "segmentsDeltaAngles": spread,
                               "segments": ["/%s" % r["name"] for r in rays]}}],
            "children": rays}


def fix_cone_paths(obj, root):
    """The rays' references are paths from the scene root: prefix them with their cone's place."""
    for c in obj.get("components", []):
        if c["class"] == "SensorCone":
            c["fields"]["segments"] = [root + p for p in c["fields"]["segments"]]
    for ch in obj.get("children", []):
        fix_cone_paths(ch, root + "/" + ch["name"])


# ---- the yard: the tied heroes' first fight ----

def yard():
    # The wall, the fence and the floor's look run on well past the floor's west end: the camera held at the
    # yard's left bound still sees that far, and past the wall there would only be sky.
    return [L.scenery("YardWall", [-4, 4, 6], 60, 8, [0.45, 0.5, 0.38, 1], 1),
            L.scenery("YardFence", [-4, 1.2, 5.8], 60, 0.3, [0.3, 0.3, 0.3, 1], 2),
            L.scenery("YardFloorWest", [-27, 0, 0], 22, 12, FLOOR, 0, flat=True),
            {"template": "Characters/TIED_PLAYERS", "name": "TiedPlayers", "transform": {"position": [-4, 0, 0]}},
            {"name": "TIED_SEAT", "components": [{"class": "LVL09_MILITARYBASE_SetTiedToCutsceneAtStart",
                                                  "fields": {"TiedCharacter": ref("/TiedPlayers", "Character")}}]},
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [8, 0, 2.5]}},
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [16, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [21, 0, -3]}}]


# ---- the stealth section ----

def stealth():
    x0, x1 = STEALTH_X0, STEALTH_X1
    mid = (x0 + x1) / 2.0
    out = [L.scenery("BaseWall", [mid, 4, 6], x1 - x0, 8, [0.32, 0.36, 0.4, 1], 1),
           L.scenery("BaseFloor", [mid, 0.01, 0], x1 - x0, 10, [0.25, 0.27, 0.3, 1], 1, flat=True)]
    # The alarm itself, with its lights and siren; the jail's gates answer it through its events.
    lights = ["AlarmLight%d" % i for i in range(3)]
    out.append({"name": "MILITARYBASE_ALARM", "transform": {"position": [mid, 6, 5]},
                "components": [{"class": "LVL09_MILITARYBASE_Alarm", "fields": {
                    "alarmSiren": "event:/Levels/09_MilitaryBase/Alarm/Siren",
                    "alarmLights": ["/MILITARYBASE_ALARM/" + n for n in lights],
                    "movables": [ref("/StealthCrate", "Movable")],
                    "AlarmON": [L.call("/JAIL", "On", component="LVL09_MILITARYBASE_AlarmPrison")],
                    "AlarmOFF": [L.call("/JAIL", "Off", component="LVL09_MILITARYBASE_AlarmPrison")]}}],
                "children": [dict(L.scenery(n, [x0 - mid + 8 + 14 * i, 0, 0.5], 2, 1, [1, 0.1, 0.1, 0.8], 8, None),
                                  active=False) for i, n in enumerate(lights)]})
    # The laser camera high on the back wall, looking down at the floor and sweeping along it: its rays
    # reach the back half of the floor, so that heroes who keep to the front pass unseen (the torch guard
    # by the wall reaches as far).
    cam = {"name": "LaserCam", "transform": {"position": [CAM_X, 3.2, 4.5]},
           "components": [{"class": "LVL09_MILITARYBASE_LaserCam", "fields": {
               "camAnimator": ref("/LaserCam/Body", "SpriteAnimator"),
               "sensor": ref("/LaserCam/Cone", "SensorCone"),
               "camLight": ref("/LaserCam/Light", "Light"), "amp": 40, "freq": 1.2,
               "ActiveOnFound": "/LaserCam/Found"}}],
           "children": [picture("Body", "lasercam_00", 6, collection=A, animated=True),
                        {"name": "Light", "components": [{"class": "Light", "fields": {
                            "color": [1, 0.3, 0.3, 1], "intensity": 1.5, "range": 4}}]},
                        picture("Found", "found", 7, (0, 1, 0), active=False),
                        cone("Cone", 12, 3.0, "LASER", [55, 180, 0])]}
    fix_cone_paths(cam, "/LaserCam")
    out.append(cam)
    # The guard turns his back for idleTime, then faces the floor with his torch on for patrolTime.
    guard = {"name": "TorchGuard", "transform": {"position": [GUARD_X, 0, 4.2]},
             "components": [{"class": "LVL09_MILITARYBASE_TorchSupervisor", "fields": {
                 "enemyLight": ref("/TorchGuard/Guard", "SpriteAnimator"),
                 "sensor": ref("/TorchGuard/Torch", "SensorCone"),
                 "startDelay": 1.0, "idleTime": 3.0, "patrolTime": 2.0}}],
             "children": [picture("Guard", "enemyLight_turnBack_00", 6, collection=A, animated=True),
                          dict(cone("Torch", 10, 3.0, "TORCH", [30, 180, 0]),
                               transform={"position": [0, 1.4, 0], "rotation": [30, 180, 0]})]}
    fix_cone_paths(guard, "/TorchGuard")
    out.append(guard)
    # A crate to hide behind: the cones see through it only while it is pushed about.
    out.append({"name": "StealthCrate", "layer": SPECIAL, "transform": {"position": [CAM_X + 4, 0, 2]},
                "components": [{"class": "BoxCollider", "fields": {"size": [1.4, 1.6, 1.4], "center": [0, 0.8, 0]}},
                               {"class": "Movable", "fields": {"movingThreshold": 0.05}}],
                "children": [picture("Sprite", "crate", 4)]})
    # The rattling crates by the wall: whoever bumps into them is heard.
    out.append({"name": "NoiseBox", "transform": {"position": [NOISE_X, 0, 4.4]},
                "components": area([1.6, 2, 1.2], [0, 1, 0]) + [
                    {"class": "LVL09_MILITARYBASE_NoiseObstacle", "fields": {
                        "type": "BOX", "noiseEvt": "event:/Levels/09_MilitaryBase/Backgrounds/BoxNoise"}}],
                "children": [picture("Sprite", "noise_box", 4)]})
    # The barrier: down while the crate sits on its plate, up whenever the alarm rings.
    out.append({"name": "BarrierPlate", "transform": {"position": [BARRIER_X - 2.5, 0, 3.5]},
                "components": area([1.6, 1, 1.6], [0, 0.5, 0]) + [
                    {"class": "LVL09_MILITARYBASE_LaserBarrier", "fields": {
                        "BarrierObstacle": "/Barrier/Obstacle",
                        "BarrierSprite": ref("/Barrier/Curtain", "ToolkitSprite"),
                        "button": "/BarrierPlate/Lamp",
                        "buttonCollider": ref("/BarrierPlate", "BoxCollider"),
                        "cableSprites": [ref("/Barrier/Cable", "ToolkitSprite")],
                        "pushsfx": "event:/Levels/09_MilitaryBase/Backgrounds/Plate"}}],
                "children": [picture("Lamp", "plate_lamp", 3, (0, 0.2, 0.8))]})
    out.append({"template": "Items/Crate", "name": "PlateCrate", "transform": {"position": [BARRIER_X - 2.5, 0, 3.5]}})
    out.append({"name": "Barrier", "transform": {"position": [BARRIER_X, 0, 0]},
                "children": [blocker("Obstacle", [0, 0, 0], [0.6, 3, 10], active=False),
                             picture("Curtain", "laser_curtain", 8), picture("Cable", "cable", 3, (0, 0, 4.8))]})
    # The zone's door, its wave and the button that silences the alarm.
    out.append(door("ZoneDoor", mid + 6, 5.2))
    out.append({"name": "ZoneSpawn", "transform": {"position": [mid + 6, 0, 3.4]}})
    out.append({"name": "AlarmButton", "layer": INTERACTIVE, "transform": {"position": [mid - 2, 0, 4.6]},
                "components": [{"class": "BoxCollider", "fields": {"size": [1, 2, 0.6], "center": [0, 1, 0]}},
                               {"class": "LVL09_MILITARYBASE_AlarmButton", "fields": {
                                   "animator": ref("/AlarmButton/Sprite", "SpriteAnimator"),
                                   "onAnim": "alarmbutton_on", "offAnim": "alarmbutton_off",
                                   "HUDArrow": "/AlarmButton/Arrow"}}],
                "children": [picture("Sprite", "alarmbutton_off_00", 5, collection=A, animated=True),
                             picture("Arrow", "arrow", 9, (0, 2.6, 0), active=False)]})
    out.append({"name": "ALARM_ZONE", "components": [{"class": "LVL09_MILITARYBASE_AlarmZone", "fields": {
        "logicItem": ref("/TR_STEALTH_END", "LTrigger"),
        "button": ref("/AlarmButton", "LVL09_MILITARYBASE_AlarmButton"),
        "barrier": ref("/BarrierPlate", "LVL09_MILITARYBASE_LaserBarrier"),
        "alarmSensors": [ref("/LaserCam", "LVL09_MILITARYBASE_LaserCam"),
                         ref("/TorchGuard", "LVL09_MILITARYBASE_TorchSupervisor")],
        "enemySpawnDoor": ref("/ZoneDoor", "AnimatedDoor"), "spawnPoint": "/ZoneSpawn",
        "enemyWaveTemplate": ["Characters/ENEMY_BASE"], "waveCooldown": 8.0}}]})
    return out


# ---- the untying ----

def untie():
    x = UNTIE_X
    return [
        L.scenery("LabWall", [x + 8, 4, 6], 24, 8, [0.36, 0.3, 0.44, 1], 1),
        {"name": "UNTIE", "transform": {"position": [x, 0, 3]},
         "components": [{"class": "LVL09_MILITARYBASE_UntiePlayers", "fields": {
             "CS": ref("/CS_UNTIED", "LCutscene"),
             "doubleCharacter": ref("/TiedPlayers", "DoubleCharactersManager"),
             "character": ref("/TiedPlayers", "Character"),
             "animator": ref("/UNTIE/Ropes", "SpriteAnimator"),
             "sound": "event:/Levels/09_MilitaryBase/Backgrounds/AlienDevice",
             "spotlight": ref("/UNTIE/Spotlight", "ToolkitSprite"),
             "spotlightAlphaCurve": {"keys": [[0, 0], [0.3, 1], [1, 1]]},
             "dark": ref("/UNTIE/Dark", "ToolkitSprite"),
             "darkAlphaCurve": {"keys": [[0, 0], [0.4, 0.8], [1, 0.8]]},
             "aliendevice": ref("/UNTIE/Device", "SpriteAnimator"),
             "activator": ref("/UNTIE/Device", "ActivatorByAttack")}}],
         "children": [
             {"name": "Device", "layer": INTERACTIVE, "transform": {"position": [0, 2.5, 0]},
              "components": [{"class": "BoxCollider", "fields": {"size": [1.6, 5, 2], "center": [0, -1.5, -1]}},
                             {"class": "ActivatorByAttack", "fields": {
                                 "disableAfterActivation": True,
                                 "OnActivate": [L.call("/UNTIE", "Untie",
                                                       component="LVL09_MILITARYBASE_UntiePlayers")]}}]
              + L.sprite(A, "aliendevice_fall_00", 6, animated=True)},
             picture("Ropes", "untie_00", 7, (0, 0, -3), collection=A, animated=True),
             faded(picture("Spotlight", "spotlight", 21, (0, 0.02, -3), collection=SPOT)),
             # Black all over the lab while the device comes down; clear until then.
             faded(dict(picture("Dark", "dark", 20, (0, 0, -6), collection=LIGHT),
                        transform={"position": [0, 0, -6], "scale": [40, 20, 1]}))]},
    ]


# ---- the belts and the cubes ----

def belt(name, x, z, direction, enabled):
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": area([8, 1, 2.4], [0, 0.5, 0]) + [{"class": "ConveyorBelt", "fields": {
                "IsEnabled": enabled, "direction": direction, "speed": 1.5,
                "beltanimator": ref("/%s/Belt" % name, "SpriteAnimator"),
                "animLeft": "belt_left", "animRight": "belt_right",
                "sound": "event:/Levels/09_MilitaryBase/Backgrounds/Conveyor",
                "signDirLeft": "/%s/SignLeft" % name, "signDirRight": "/%s/SignRight" % name}}],
            "children": [picture("Belt", "belt_left_00", 1, (0, 0.02, 0), collection=A, animated=True),
                         picture("SignLeft", "sign_left", 3, (-4.5, 0, 1.4), active=False),
                         picture("SignRight", "sign_right", 3, (4.5, 0, 1.4), active=False)]}


def belts():
    x = BELTS_X
    out = [L.scenery("DepotWall", [x + 10, 4, 6], 40, 8, [0.42, 0.38, 0.3, 1], 1),
           belt("Belt01", x, -2.2, "LEFT", False), belt("Belt02", x, 2.2, "RIGHT", False)]
    out += [{"template": "Items/Barrel", "name": "BeltBarrel", "transform": {"position": [x - 2, 0, 2.2]}}]
    out.append({"name": "BeltSwitch", "layer": INTERACTIVE, "transform": {"position": [x - 6, 0, 4.4]},
                "components": [{"class": "BoxCollider", "fields": {"size": [1, 2, 1], "center": [0, 1, 0]}},
                               {"class": "LVL09_MILITARYBASE_ConveyorSwitch", "fields": {
                                   "switchAnimator": ref("/BeltSwitch/Sprite", "SpriteAnimator"),
                                   "interactionType": "ATTACK0", "timer": 4.0,
                                   "conveyorsOn": [{"conveyorBelt": ref("/Belt01", "ConveyorBelt"),
                                                    "direction": "LEFT", "enable": True},
                                                   {"conveyorBelt": ref("/Belt02", "ConveyorBelt"),
                                                    "direction": "RIGHT", "enable": True}],
                                   "conveyorsOff": [{"conveyorBelt": ref("/Belt01", "ConveyorBelt"),
                                                     "direction": "RIGHT", "enable": True},
                                                    {"conveyorBelt": ref("/Belt02", "ConveyorBelt"),
                                                     "direction": "LEFT", "enable": True}]}}],
                "children": [picture("Sprite", "gatelever_off_00", 5, collection=A, animated=True)]})
    return out


def cube(i, x, z):
    name = "Cube%02d" % i
    return {"name": name, "transform": {"position": [x, 0, z]},
            "components": [{"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                           {"class": "LVL09_MILITARYBASE_ElectricCube", "fields": {
                               "cube": ref("/%s/Sprite" % name, "SpriteAnimator"),
                               "damagerCollider": ref("/%s/Damager" % name, "BoxCollider"),
                               "obstacle": "/%s/Obstacle" % name, "damage": 6,
                               "cooldownTime": 2.5, "activationTime": 1.0, "damagerTime": 3.0,
                               "activationAnim": "cube_activation", "raiseAnim": "cube_raise",
                               "descendAnim": "cube_descend", "activeAnim": "cube_active",
                               "dischargeAnim": "cube_discharge",
                               "hitEvt": "event:/Levels/09_MilitaryBase/Backgrounds/CubeHit",
                               "cubeEvt": "event:/Levels/09_MilitaryBase/Backgrounds/Cube"}}],
            "children": [picture("Sprite", "cube_activation_00", 3, collection=A, animated=True),
                         {"name": "Damager", "transform": {"position": [0, 0, 0]},
                          "components": [{"class": "BoxCollider", "fields": {
                              "size": [1.8, 2, 1.8], "center": [0, 1, 0], "isTrigger": True}}]},
                         blocker("Obstacle", [0, 0, 0], [1.4, 1.6, 1.4], active=False)]}


def cubes():
    x = CUBES_X
    spots = [(x - 6, -2.5), (x - 2, 2.5), (x + 2, -2.5), (x + 6, 2.5), (x + 8, -0.5)]
    out = [L.scenery("CubeFloor", [x, 0.01, 0], 20, 10, [0.22, 0.24, 0.34, 1], 1, flat=True)]
    out += [cube(i, cx, cz) for i, (cx, cz) in enumerate(spots)]
    out.append({"name": "CUBES", "components": [{"class": "LVL09_MILITARYBASE_ElectricCubesManager", "fields": {
        "electricCubes": [ref("/Cube%02d" % i, "LVL09_MILITARYBASE_ElectricCube") for i in range(len(spots))],
        "maxCubes": 2, "randomDelay": True}}]})
    return out


# ---- the jail, its puzzle and the prisoner ----

def jail():
    x = JAIL_X
    out = [L.scenery("JailWall", [x + 6, 4, 6], 28, 8, [0.3, 0.3, 0.34, 1], 1)]
    out.append({"name": "JAIL", "transform": {"position": [x + 6, 0, 5]},
                "components": [{"class": "LVL09_MILITARYBASE_AlarmPrison", "fields": {
                    "lights": ["/JAIL/Light"], "prisonGates": ["/JAIL/Gate"],
                    "alarmEvent": "event:/Levels/09_MilitaryBase/Alarm/Jail"}}],
                "children": [dict(L.scenery("Light", [0, 6, 0], 1, 1, [1, 0.2, 0.1, 1], 8, None), active=False),
                             picture("Gate", "jail_gate", 3, (0, 28.95, 0))]})
    spots = ["/JAIL_PIPE/Spot%d" % i for i in range(2)]
    out.append({"name": "JAIL_PIPE", "layer": INTERACTIVE, "transform": {"position": [x, 0, 4]},
                "components": [{"class": "BoxCollider", "fields": {"size": [0.8, 3, 0.8], "center": [0, 1.5, 0]}},
                               {"class": "LVL09_MILITARYBASE_JailPipe", "fields": {
                                   "interactionType": "ATTACK0",
                                   "shard": ref("/JAIL_PIPE/Shard", "LVL09_MILITARYBASE_Shard"),
                                   "shardsTargetPos": spots, "shardFallDelay": 0.6,
                                   "button": "/JAIL_PIPE/CageButton", "buttonSprite": "/JAIL_PIPE/CageButton",
                                   "door": ref("/CageDoor", "AnimatedDoor"),
                                   "doorObstacle_CLOSE": "/CageDoor/Closed", "doorObstacle_OPEN": "/CageDoor/Open"}}],
                "children": [picture("Sprite", "pipe", 4),
                             {"name": "Spot0", "transform": {"position": [3, 0, -3]}},
                             {"name": "Spot1", "transform": {"position": [5, 0, -2]}},
                             picture("CageButton", "cage_button", 4, (-3, 1, 0.5)),
                             {"name": "Shard", "active": False, "transform": {"position": [3, 20, -3]},
                              "components": area([0.6, 0.6, 0.6]) + [
                                  {"class": "LVL09_MILITARYBASE_Shard", "fields": {
                                      "pipe": ref("/JAIL_PIPE", "LVL09_MILITARYBASE_JailPipe"),
                                      "shadow": ref("/JAIL_PIPE/Shadow", "ToolkitSprite"),
                                      "breaksfx": "event:/Items/Break/VariousMaterial/Ceramic_Mid"}}]
                              + L.sprite(P, "shard", 6)},
                             picture("Shadow", "shard_shadow", 1, (3, 0.02, -3))]})
    cage = door("CageDoor", x + 10, 4.5)
    cage["children"] += [blocker("Closed", [0, 0, -1.2], [3, 2, 0.4]), blocker("Open", [1.8, 0, 0], [0.4, 2, 2],
                                                                                active=False)]
    out.append(cage)
    out.append({"name": "Prisoner", "transform": {"position": [x + 10, 0, 5.2]},
                "components": [{"class": "CharacterDrawer_DEFAULT", "fields": {
                    "animations": [{"animation": "IDLE", "clipName": "MetalSlug_idle"}]}}],
                "children": [picture("Sprite", "MetalSlug_idle_00", 5, collection="military_prisoner", animated=True)]})
    out.append({"name": "PrisonerCage", "layer": INTERACTIVE, "transform": {"position": [x + 10, 0, 4]},
                "components": [{"class": "BoxCollider", "fields": {"size": [2, 2, 1], "center": [0, 1, 0]}},
                               {"class": "LVL09_MILITARYBASE_MetalSlug", "fields": {
                                   "anim": ref("/CageDoor/Sprite", "SpriteAnimator"),
                                   "prisoner": ref("/Prisoner", "CharacterDrawer_DEFAULT")}}]})
    # A cart of bananas on its rails and the hanging box by the cells.
    out.append({"name": "BananaCart", "transform": {"position": [x + 16, 0.5, -3]},
                "components": area([2.4, 1, 1.2]) + [{"class": "LVL09_MILITARYBASE_BananaCart", "fields": {
                    "animator": ref("/BananaCart/Sprite", "SpriteAnimator"), "moveLen": 4}}],
                "children": [picture("Sprite", "bananacart_00", 4, (0, -0.5, 0), collection=A, animated=True)]})
    out.append({"name": "CartStop", "tag": "CartObstacle", "transform": {"position": [x + 24, 0.5, -3]},
                "components": area([0.5, 1, 1.2])})
    # The box hanging by the cells at a man's height: a blow sends it along its rail, where it hurts whoever
    # it strikes while fast, and the air brakes it to a stop within a few units. Held to its rail: it
    # neither falls nor turns.
    out.append({"name": "HangingBox", "transform": {"position": [x + 6, 1.0, 3.6]},
                "components": [
                    {"class": "BoxCollider", "fields": {"size": [1.2, 1.2, 1.2], "center": [0, 0.6, 0], "isTrigger": True}},
                    {"class": "RigidBody", "fields": {"mass": 5, "drag": 2, "useGravity": False,
                                                      "constraints": 4 | 8 | 112}},
                    {"class": "LVL09_MILITARYBASE_PendulumBox"}],
                "children": [picture("Sprite", "hanging_box", 5), picture("Rope", "hanging_rope", 4, (0, 1.2, 0))]})
    return out


# ---- the escort ----

def bar_layer(name, color, order, z):
    return {"name": name, "layer": SCREEN, "transform": {"position": [0, 0, z]},
            "components": [{"class": "SlicedSprite", "fields": {
                "sprite": "hud_bars/bar", "dimensions": [228, 14], "color": color, "sortingOrder": order,
                "anchor": "LowerLeft"}}]}


def zivov(x):
    """The scientist the heroes take out of the base: a soldier's body on the heroes' side, who waits
    where he stands (his own chart is off) while the soldiers come for him."""
    o = L.placed_enemy("Zivov", "Characters/ENEMY_BASE", [x, 0, 3], health=200)
    o["active"] = False
    o["overrides"] += [{"path": "", "component": "Character", "fields": {"faction": "GOOD"}},
                       {"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                        "fields": {"disableOnStart": True}}]
    # On his own object, where his navigation agent is: the final cutscene takes him out of play.
    o["components"] = [{"class": "LVL09_MILITARYBASE_ToggleNavMeshZivov", "fields": {
        "charZivov": ref("/ZIVOV", "CharZivov")}}]
    return o


def escort():
    x = ESCORT_X
    return [
        L.scenery("HangarWall", [x + 10, 4, 6], 40, 8, [0.4, 0.42, 0.36, 1], 1),
        zivov(x - 30),
        {"name": "ZIVOV", "active": False, "components": [{"class": "CharZivov", "fields": {
            "character": ref("/Zivov", "Character"), "hudRoot": "/ZIVOV/HUD",
            "hpBar": ref("/ZIVOV/HUD/Bar", "HUDHpBar"),
            "hpBarBorders": ref("/ZIVOV/HUD/Borders", "SlicedSprite"),
            "hand": ref("/ZIVOV/Hand", "ToolkitSprite"),
            "hintText": ref("/ZIVOV/Hint", "TextMesh")}}],
         "children": [
             # Screen pixels from the centre, on the HUD's layer: the bar at the bottom of the screen.
             {"name": "HUD", "layer": SCREEN, "active": False, "transform": {"position": [0, 0, 0]}, "children": [
                 {"name": "Borders", "layer": SCREEN, "transform": {"position": [-118, -318, 0.4]},
                  "components": [{"class": "SlicedSprite", "fields": {
                      "sprite": "hud_bars/bar", "dimensions": [236, 22], "color": "#FFFFFF", "sortingOrder": 109,
                      "anchor": "LowerLeft"}}]},
                 {"name": "Bar", "layer": SCREEN, "transform": {"position": [-114, -314, 0]},
                  "components": [{"class": "HUDHpBar", "fields": {
                      "BAR_W": 228, "BAR_H": 14, "positiveBar": "/ZIVOV/HUD/Bar/Positive",
                      "negativeBar": "/ZIVOV/HUD/Bar/Negative"}}],
                  "children": [bar_layer(n, c, o, z) for n, c, o, z in (
                      ("Back", "#202028", 110, 0.3), ("Negative", "#E03030", 111, 0.2),
                      ("Positive", "#40A0F0", 112, 0.1))]}]},
             picture("Hand", "hand", 9, (0, 6, 0), active=False),
             {"name": "Hint", "transform": {"position": [0, 4, 0]},
              "components": [{"class": "TextMesh", "fields": {"text": "", "fontSize": 1}}]}]},
    ]


def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_YARD"),
        # No fight in the yard: tied together, the heroes have only their double kick, and soldiers who
        # followed them into the section would be seen by its cameras.
        L.cutscene("CS_OPENING", "LVL09_Opening", "TR_STEALTH"),
        L.trigger("TR_STEALTH", STEALTH_X0, go_on_enter="TR_STEALTH_END", cam="AREA_BASE"),
        # Out of the section: the achievement for crossing it without a single alarm.
        L.trigger("TR_STEALTH_END", STEALTH_X1, go_on_enter="TR_UNTIE", cam="AREA_BASE",
                  events={"OnEnd": [L.call("/MILITARYBASE_ALARM", "CheckAchievement",
                                           component="LVL09_MILITARYBASE_Alarm")]}),
        L.trigger("TR_UNTIE", UNTIE_X - 4, cam="AREA_UNTIE"),
        L.cutscene("CS_UNTIED", "LVL09_Untied", "EG_DEPOT",
                   events={"OnExecute": [L.call(o, "SetActive", arg="bool", value=True) for o in ("/Zivov", "/ZIVOV")]}),
        L.fight("EG_DEPOT", BELTS_X + 4, "TR_CUBES", "AREA_DEPOT", spawns=[(-12, -1), (10, 1), (10, -2)]),
        L.trigger("TR_CUBES", CUBES_X - 10, go_on_enter="TR_JAIL", cam="AREA_BASE2"),
        L.trigger("TR_JAIL", JAIL_X - 4, go_on_enter="EG_HANGAR", cam="AREA_BASE2"),
        L.fight("EG_HANGAR", ESCORT_X + 2, "TR_CHECKPOINT_01", "AREA_HANGAR", spawns=[(-12, -1), (10, 1), (10, -2)]),
        # A retry from the checkpoint begins with the heroes untied and the scientist out.
        L.trigger("TR_CHECKPOINT_01", CHECKPOINT_X, go_on_enter="EG_FINAL", cam="AREA_BASE2", checkpoint=True,
                  events={"OnExecute": [L.call("/TiedPlayers", "Split", component="DoubleCharactersManager"),
                                        L.call("/UNTIE", "AfterSplit", component="LVL09_MILITARYBASE_UntiePlayers"),
                                        L.call("/Zivov", "SetActive", arg="bool", value=True),
                                        L.call("/ZIVOV", "SetActive", arg="bool", value=True)]}),
        L.fight("EG_FINAL", CHECKPOINT_X + 14, "CS_FINAL", "AREA_FINAL", spawns=[(-12, -1), (10, 1), (10, -2)]),
        L.cutscene("CS_FINAL", "LVL09_Final", "TR_END",
                   events={"OnExecute": [L.call("/Zivov", "ToggleCharZivov", component="LVL09_MILITARYBASE_ToggleNavMeshZivov",
                                                arg="bool", value=False)]}),
        L.end_level(END_X),
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_DEPOT", [
            L.horde("EG_DEPOT_H1", [E(L.BASE, "base", 40), E(L.LAUNCHER, "launcher", 40)]),
            L.horde("EG_DEPOT_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_HANGAR", [
            L.horde("EG_HANGAR_H1", [E(L.BASE, "base", 40), E(L.BASE, "muscled", 45, variant="MUSCLED")]),
            L.horde("EG_HANGAR_H2", [E(L.LAUNCHER, "launcher", 40)])]),
        L.wave_group("EG_FINAL", [
            L.horde("EG_FINAL_H1", [E(L.BASE, "base", 45), E(L.BASE, "fat", 50, variant="FAT")]),
            L.horde("EG_FINAL_H2", [E(L.BASE, "muscled", 50, variant="MUSCLED"), E(L.LAUNCHER, "launcher", 40)])]),
    ]


def clip(name, frames, fps=12, wrap="Once"):
    return {"name": name, "frames": frames, "fps": fps, "wrap": wrap}


def art():
    props = {"name": P, "frameSize": [96, 96], "pivot": [48, 92], "color": "#5E6E4A", "shape": "box",
             "pixelsPerUnit": 40, "labels": True,
             "sprites": ["crate", "noise_box", "plate_lamp", "laser_curtain", "cable", "arrow", "found", "spotlight", "hanging_box", "hanging_rope",
                         "sign_left", "sign_right", "jail_gate", "pipe", "cage_button", "shard", "shard_shadow",
                         "hand"]}
    anim = {"name": A, "frameSize": [96, 96], "pivot": [48, 92], "color": "#4A6E8E", "shape": "box",
            "pixelsPerUnit": 40, "labels": True,
            "clips": [clip("lasercam", 15, 12, "Loop"), clip("enemyLight_turnBack", 2), clip("enemyLight_turnFront", 2),
                      clip("enemyLight_idleLook", 4, 8, "Loop"), clip("enemyLight_idleBackLook", 4, 8, "Loop"),
                      clip("alarmbutton_on", 2, 6, "Loop"), clip("alarmbutton_off", 1), clip("door_open", 4),
                      clip("door_close", 4), clip("aliendevice_fall", 6), clip("untie", 6),
                      clip("belt_left", 4, 12, "Loop"), clip("belt_right", 4, 12, "Loop"),
                      clip("gatelever_on", 3), clip("gatelever_off", 3), clip("cube_activation", 4, 8, "Loop"),
                      clip("cube_raise", 4), clip("cube_active", 4, 12, "Loop"), clip("cube_discharge", 6),
                      clip("cube_descend", 4), clip("bananacart", 4, 12, "Loop")]}
    prisoner = {"name": "military_prisoner", "frameSize": [256, 256], "pivot": [128, 200], "color": "#C08A4A",
                "tag": "Prisoner", "shape": "character",
                "clips": [clip("MetalSlug_idle", 4, 8, "Loop"), clip("MetalSlug_setFree", 8, 8),
                          clip("MetalSlug_run", 4, 12, "Loop")]}
    # Plain shapes without labels: the darkness is stretched over the whole lab.
    dark = {"name": LIGHT, "frameSize": [64, 64], "pivot": [32, 32], "color": "#000000", "shape": "box",
            "pixelsPerUnit": 16, "labels": False, "sprites": ["dark"]}
    spot = {"name": SPOT, "frameSize": [128, 64], "pivot": [64, 32], "color": "#FFF4C0", "shape": "round",
            "pixelsPerUnit": 16, "labels": False, "sprites": ["spotlight"]}
    return {"collections": [props, anim, prisoner, dark, spot]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL09_MilitaryBase"])
    objects += [
        L.camera_area("AREA_BASE", -2, UNTIE_X + 4, "#40C0FF"),
        L.camera_area("AREA_BASE2", UNTIE_X + 4, END_X - 8, "#40FFC0"),
        L.camera_area("AREA_YARD", 6, 6), L.camera_area("AREA_UNTIE", UNTIE_X, UNTIE_X),
        L.camera_area("AREA_DEPOT", BELTS_X + 2, BELTS_X + 2), L.camera_area("AREA_HANGAR", ESCORT_X, ESCORT_X),
        L.camera_area("AREA_FINAL", CHECKPOINT_X + 14, CHECKPOINT_X + 14),
    ]
    objects += L.ground(-14, END_X + 10, FLOOR)
    objects += yard() + stealth() + untie() + belts() + cubes() + jail() + escort() + logic()
    timelines = {
        "LVL09_Opening": L.talk_timeline([("Quab", "CS_LVL09_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL09_INTRO_02", "orvanel", 2.5)]),
        "LVL09_Untied": L.talk_timeline([("Orvanel", "CS_LVL09_UNTIED_01", "orvanel", 2.5),
                                         ("Quab", "CS_LVL09_UNTIED_02", "quab", 2.5)]),
        "LVL09_Final": L.talk_timeline([("Quab", "CS_LVL09_FINAL_01", "quab", 2.5),
                                        ("Orvanel", "CS_LVL09_FINAL_02", "orvanel", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    with open(os.path.join(L.CONTENT, "sprites", "placeholders_militarybase.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
