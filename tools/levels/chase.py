#!/usr/bin/env python3
"""Writes the car chase, a level of its own, and its placeholder art list:

  content/scenes/LVL_CHASE.json          the street (four lanes along +z, kerbs on the ignored layer 10),
                                         the heroes' car, the truck, the traffic templates and pool, the
                                         hostile cars and obstacles placed along the street, the work
                                         area's three barriers, the exit with its guide points, the chase
                                         camera rig, the Miami sky with its clouds, the chase HUD (progress
                                         bar, skill icons, speedometer, the heroes' lines) and the game
                                         controller with its screens, copied from the village
  content/sprites/placeholders_chase.json the art list; draw it with
                                         `placeholder_art sprites/placeholders_chase.json sprites`

The street is simulated in world units: z along the street, x across the lanes (centres 7, 11, 15, 19;
lane 0 at the top of the screen), y up. The rig's camera looks down at it from the +x side, so z runs
left to right on screen; every sprite of the street is turned to face that camera. The HUD is drawn by a
camera of its own over a 1280 by 720 canvas far below the street.

The chase is in no story chain: the developer menu's "LVL_CHASE" button and `--scene LVL_CHASE` start
it, and its exit goes back to the menu (the game configuration names no level after it).

    python3 tools/levels/chase.py [content-folder]
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import quad  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
SCENE = "LVL_CHASE"
LANES = [7.0, 11.0, 15.0, 19.0]
FACE = [62.0, -90.0, 0.0]  # the rig camera's turn: street sprites face it with the same one
IGNORED = 10  # the road and kerbs: cars do not react to touching them
UI = 5
HUD_AT = (0.0, -500.0, 0.0)  # the HUD canvas, out of the street camera's sight
WORK_Z = 1400.0
EXIT_Z = 1560.0
DIRS = ["_000", "_001-N", "_002-N", "_001-S", "_002-S"]
WHEEL_DIRS = ["-000", "-001-N", "-002-N", "-001-S", "-002-S"]
COLLECTION = "lvl_chase"
PEOPLE = "lvl_chase_people"
PROPS = "lvl_chase_props"
HUD_COLLECTION = "lvl_chase_hud"


def ref(path, component=None):
    return {"path": path, "component": component} if component else path


def node(name, pos=(0, 0, 0), components=(), children=(), active=True, rot=None, layer=None, tag=None, scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": list(components),
         "children": list(children)}
    if rot:
        o["transform"]["rotation"] = list(rot)
    if scale:
        o["transform"]["scale"] = list(scale)
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    if tag:
        o["tag"] = tag
    return o


def sprite(name, sprite_name, pos=(0, 0, 0), order=5, collection=COLLECTION, color=None, face=True, layer=None,
           active=True):
    fields = {"collection": collection, "spriteName": sprite_name, "sortingOrder": order}
    if color:
        fields["color"] = color
    return node(name, pos, [{"class": "ToolkitSprite", "fields": fields}], rot=FACE if face else None, layer=layer,
                active=active)


def quad_object(name, pos, w, h, color, rot, order=0, layer=None):
    return node(name, pos, [quad(w, h, color, order)], rot=rot, layer=layer)


def text(name, pos, size=28, color="#FFFFFF", value=""):
    return node(name, pos, [{"class": "TextMesh", "fields": {"text": value, "fontSize": size, "anchor": "MiddleCenter",
                                                            "alignment": "Center", "color": color,
                                                            "sortingOrder": 30}}], layer=UI)


def body(mass, drag=0.1, kinematic=False, gravity=False):
    # Cars float a hair above the road: no friction with it, and only their own forces move them.
    return {"class": "RigidBody", "fields": {"mass": mass, "drag": drag, "angularDrag": 5.0, "useGravity": gravity,
                                             "isKinematic": kinematic, "constraints": 4 + 16 + 32 + 64}}


def box(size, center=(0, 0, 0), trigger=False):
    return {"class": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": trigger}}


# ---- vehicles ----

def car_art(stem, prefix):
    """The sprite children of a chase car with stem `stem`; `prefix` is the object path the car has."""
    return [sprite("Shadow", stem + "_shadow_000", (0.4, -0.45, 0), order=1, color="#00000080"),
            sprite("Body", stem + "_000", (0, 0.2, 0), order=5),
            sprite("Color", stem + "_precolor_000", (0, 0.2, 0), order=6),
            sprite("Wheels", stem + "_wheels-000_001", (0, -0.2, 0), order=4)]


def car_fields(stem, path, colour=True):
    f = {"carSpriteName": stem,
         "carSprite": ref(path + "/Body", "ToolkitSprite"),
         "carWheelsSprite": ref(path + "/Wheels", "ToolkitSprite"),
         "carShadowSprite": ref(path + "/Shadow", "ToolkitSprite")}
    if colour:
        f["coloredSprite"] = ref(path + "/Color", "ToolkitSprite")
        f["spriteToColor"] = ref(path + "/Color", "ToolkitSprite")
    return f


def traffic_car(name, stem, path, active=False):
    return node(name, (LANES[0], 0.5, -500), [body(1000.0), box((1.8, 1.0, 4.0), (0, 0.15, 0)),
                                              {"class": "Chase_Car", "fields": car_fields(stem, path)}],
                car_art(stem, path), active=active)


def motorbike(name, path):
    parts = ["helmet", "jacket", "shoes", "pants", "precolor"]
    art = car_art("lvl_chase_bike01", path) + [
        sprite("Biker_" + p, "lvl_chase_biker01_" + p + "_000", (0, 0.9, 0), order=7 + i, collection=PEOPLE) for i, p in enumerate(parts)]
    fields = car_fields("lvl_chase_bike01", path)
    fields["bikerName"] = "lvl_chase_biker01"
    for p in parts:
        fields["biker" + p.capitalize()] = ref(path + "/Biker_" + p, "ToolkitSprite")
    return node(name, (LANES[0], 0.5, -500), [body(800.0), box((0.8, 1.0, 2.2), (0, 0.15, 0)),
                                              {"class": "Chase_Motorbike", "fields": fields}], art, active=False)


def enemy(name, lane, z):
    path = "/Street/Enemies/" + name
    return node(name, (LANES[lane], 0.5, z), [body(1500.0), box((1.9, 1.0, 4.2), (0, 0.15, 0)),
                                               {"class": "Chase_Enemy", "fields": car_fields("lvl_chase_enemy01", path, False)}],
                car_art("lvl_chase_enemy01", path)[:2] + car_art("lvl_chase_enemy01", path)[3:])


def truck():
    path = "/Truck"
    fields = car_fields("lvl_chase_truck01", path, False)
    fields["distanceTextMesh"] = ref("/HUD/HUD_CHASE/Gap", "TextMesh")
    art = [sprite("Shadow", "lvl_chase_truck01_shadow_000", (0.6, -0.6, 0), order=1, color="#00000080"),
           sprite("Body", "lvl_chase_truck01_000", (0, 0.9, 0), order=5),
           sprite("Wheels", "lvl_chase_truck01_wheels-000_001", (0, -0.3, 0), order=4)]
    return node("Truck", (LANES[2], 0.5, 70.0), [body(6000.0, 0.3), box((2.6, 1.6, 9.0), (0, 0.65, 0)),
                                                  {"class": "Chase_BOSS", "fields": fields}], art)


def heroes_car():
    p = "/HornsCar/Look"
    look = node("Look", (0, 0, 0), [{"class": "HornsCar_RotationClamper", "fields": {
        "carSprite": ref(p + "/Body", "ToolkitSprite"),
        "quabDriverSprite": ref(p + "/QuabDriver", "ToolkitSprite"),
        "orvanelDriverSprite": ref(p + "/OrvanelDriver", "ToolkitSprite"),
        "quabPassengerSprite": ref(p + "/QuabPassenger", "ToolkitSprite"),
        "orvanelPassengerSprite": ref(p + "/OrvanelPassenger", "ToolkitSprite"),
        "carShadowSprite": ref(p + "/Shadow", "ToolkitSprite"),
        "carWheelsSprite": ref(p + "/Wheels", "ToolkitSprite"),
        "quabDriverIcon": "/HUD/Foot/Roles/QuabDriver",
        "orvanelDriverIcon": "/HUD/Foot/Roles/OrvanelDriver",
        "quabPassengerIcon": "/HUD/Foot/Roles/QuabPassenger",
        "orvanelPassengerIcon": "/HUD/Foot/Roles/OrvanelPassenger",
        "quabDriverP1Icon": "/HUD/Foot/Roles/QuabDriverP1",
        "orvanelDriverP1Icon": "/HUD/Foot/Roles/OrvanelDriverP1"}}], [
        sprite("Shadow", "lvl_chase_continental01_shadow_000", (0.4, -0.45, 0), order=1, color="#00000080"),
        sprite("Body", "lvl_chase_continental01_000", (0, 0.2, 0), order=5),
        sprite("Wheels", "lvl_chase_continental01_wheels-000_001", (0, -0.2, 0), order=4),
        # The driver sits on the near side (lower on screen), the passenger beside him.
        sprite("QuabDriver", "lvl_chase_quab-driver_000", (0.35, 1.2, -0.6), order=8, collection=PEOPLE),
        sprite("OrvanelDriver", "lvl_chase_orvanel-driver_000", (0.35, 1.2, -0.6), order=8, collection=PEOPLE),
        sprite("QuabPassenger", "lvl_chase_quab-passenger_000", (-0.35, 1.2, 0.6), order=7, collection=PEOPLE),
        sprite("OrvanelPassenger", "lvl_chase_orvanel-passenger_000", (-0.35, 1.2, 0.6), order=7, collection=PEOPLE)])
    fields = {"carSpriteName": "lvl_chase_continental01", "carSprite": ref(p + "/Body", "ToolkitSprite"),
              "acceleration": 15.0, "maxSpeed": 25.0, "playerCount": 1,
              "hornIcon": ref("/HUD/Foot/Skills/Horn", "ChaseSkillIcon"),
              "nitroIcon": ref("/HUD/Foot/Skills/Nitro", "ChaseSkillIcon"),
              "superHornIcon": ref("/HUD/Foot/Skills/SuperHorn", "ChaseSkillIcon"),
              "lancettaSpeed": "/HUD/Foot/Speedometer/Needle",
              "brokenGlass": "/HUD/Windscreen/Crack",
              "mphSprites": [ref("/HUD/Foot/Speedometer/Light%d" % i, "ToolkitSprite") for i in range(8)],
              "nitroLights": [ref("/HornsCar/NitroLight", "ToolkitSprite")],
              "glassParticle": ref("/HornsCar/Splinters", "ParticleSystem"),
              "turboParticleSystem": ref("/HornsCar/Flames", "ParticleSystem"),
              "waveParticleSystem": ref("/HornsCar/Wave", "ParticleSystem")}
    def burst(name, pos, color, size, speed, rate=0):
        return node(name, pos, [{"class": "ParticleSystem", "fields": {
            "main": {"loop": rate > 0, "playOnAwake": False, "startLifetime": 0.5, "startSpeed": speed,
                     "startSize": size, "startColor": color},
            "emission": {"rateOverTime": rate}, "shape": {"type": "Sphere", "radius": 0.3}}}])
    particles = [burst("Splinters", (0, 1, 0), "#C0E8FF", 0.15, 4), burst("Flames", (0, 0.4, -2.3), "#FF8020", 0.4, 6, 40),
                 burst("Wave", (0, 1, 3), "#FFFFFF", 0.6, 12)]
    return node("HornsCar", (LANES[1], 0.5, 0.0),
                [body(1200.0, 1.0), box((1.9, 1.0, 4.4), (0, 0.15, 0)), {"class": "Chase_Cadillac", "fields": fields}],
                [look, sprite("NitroLight", "lvl_chase_nitro_light", (0, 0.8, -2.4), order=9, color="#FFFFFF00", collection=PROPS)]
                + particles, tag="Player")


# ---- the street ----

def street():
    length = EXIT_Z + 400.0
    mid = length / 2 - 200.0
    road = [quad_object("Road", (13.0, 0.0, mid), length, 16.0, "#4A4A52", [90, -90, 0]),
            quad_object("Pavement", (3.0, 0.01, mid), length, 4.0, "#B8A888", [90, -90, 0]),
            quad_object("Beach", (23.5, 0.01, mid), length, 5.0, "#E8D8A0", [90, -90, 0])]
    for i, x in enumerate([9.0, 13.0, 17.0]):
        road.append(quad_object("LaneLine%d" % i, (x, 0.02, mid), length, 0.15, "#E0E0E0", [90, -90, 0]))
    solid = [node("RoadCollider", (13.0, -0.5, mid), [box((40.0, 1.0, length + 200.0))], layer=IGNORED),
             # Kerbs lower than the cars' look-ahead boxes, so that no sweep sees them.
             node("KerbTop", (4.5, 0.45, mid), [box((1.0, 0.9, length + 200.0))], layer=IGNORED),
             node("KerbBottom", (21.5, 0.45, mid), [box((1.0, 0.9, length + 200.0))], layer=IGNORED)]
    palms = []
    for i in range(int(length / 24)):
        z = -150.0 + i * 24.0
        palms.append(sprite("Palm%02d" % i, "lvl_chase_palm", (2.2, 2.0, z), order=3, collection=PROPS))
    return node("StreetSurface", children=road + solid + palms)


def obstacle(name, kind, lane, z, sprite_name, size=(1.0, 1.0, 1.0), mass=60.0, trigger=False, pos_y=0.55):
    comps = [box(size, trigger=trigger), {"class": "Chase_Obstacle", "fields": {"obstacleType": kind}}]
    if not trigger:
        comps.insert(0, {"class": "RigidBody", "fields": {"mass": mass, "drag": 0.5, "useGravity": True,
                                                          "constraints": 16 + 32 + 64}})
    return node(name, (LANES[lane], pos_y, z), comps,
                [sprite("Look", sprite_name, (0, 0.2, 0), order=3, collection=PROPS)] if not trigger else
                [node("Look", (0, -0.53, 0), [{"class": "ToolkitSprite", "fields": {
                    "collection": PROPS, "spriteName": sprite_name, "sortingOrder": 2}}], rot=[90, -90, 0])])


def obstacles():
    out = []
    placed = [("Cone", "SMALL", 0, 260), ("Cone", "SMALL", 3, 330), ("Crate", "MEDIUM", 1, 420),
              ("Cone", "SMALL", 2, 560), ("Crate", "MEDIUM", 0, 690), ("Cone", "SMALL", 3, 820),
              ("Bin", "STATIC", 2, 900), ("Cone", "SMALL", 1, 1010), ("Crate", "MEDIUM", 3, 1130),
              ("Cone", "SMALL", 0, 1250)]
    for i, (what, kind, lane, z) in enumerate(placed):
        art = {"Cone": "lvl_chase_cone", "Crate": "lvl_chase_crate", "Bin": "lvl_chase_bin"}[what]
        out.append(obstacle("%s%02d" % (what, i), kind, lane, z, art, (0.8, 1.0, 0.8)))
    for i, (lane, z) in enumerate([(1, 480), (2, 980)]):
        out.append(obstacle("OilPatch%d" % i, "GROUND", lane, z, "lvl_chase_oil", (3.0, 2.0, 6.0), trigger=True,
                            pos_y=1.0))
    return node("Obstacles", children=out)


def work_area():
    """The works down the street: three barriers, each closing some lanes, under parents whose names tell
    the truck which side is free."""
    def barrier(parent, z, lanes):
        bars = [obstacle("Barrier%d" % lane, "STATIC", lane, z, "lvl_chase_barrier", (3.2, 1.2, 1.0), mass=400.0)
                for lane in lanes]
        return node(parent, (0, 0, 0), children=bars)
    return node("WorkArea", (13.0, 0.0, WORK_Z), children=[
        sprite("Sign", "lvl_chase_worksign", (-9.5, 2.0, 0), order=3, collection=PROPS),
        node("Barriers", (-13.0, 0, -WORK_Z), children=[
            barrier("WorkArea_Hight", WORK_Z, [0, 1, 2]),
            barrier("WorkArea_Medium", WORK_Z + 45.0, [1, 2]),
            barrier("WorkArea_Bot", WORK_Z + 90.0, [1, 2, 3])])])


def exit_trigger():
    return node("Exit", (13.0, 1.0, EXIT_Z), [box((18.0, 4.0, 4.0), trigger=True),
                                               {"class": "Chase_ExitTrigger", "fields": {
                                                   "endPos1": "/Exit/End1", "endPos2": "/Exit/End2",
                                                   "endPos3": "/Exit/End3", "endCameraPos": "/Exit/CameraEnd",
                                                   "background": "/Background", "autoguideSpeed": 20.0}}],
                [node("End1", (-10.0, -0.5, 25.0)), node("End2", (-10.0, -0.5, 80.0)),
                 node("End3", (-10.0, 2.0, 120.0)), node("CameraEnd", (25.0, 25.5, 60.0)),
                 node("TouchOff", (0, 0, -60), [box((18.0, 4.0, 2.0), trigger=True),
                                                {"class": "Chase_DisableMobileTrigger", "fields": {"MobileInputs": []}}])])


def background():
    """The far side of the street: a row of hotel fronts and, above the sea, the sky with its clouds."""
    layers = []
    for k in range(5):
        layers.append(node("Layer%d" % (k + 1), (0, 0, 0), [{"class": "TiledSprite", "fields": {
            "sprite": HUD_COLLECTION + "/bg_layer", "dimensions": [64000, 80], "color": ["#C8A0B8", "#B890A8", "#A88098",
                                                                                        "#987088", "#886078"][k],
            "sortingOrder": -10 + k}}], rot=FACE))
    clouds = []
    for i in range(8):
        clouds.append(node("Cloud%d" % i, (-16.0 + i * 4.5, 0, 0), [
            {"class": "ToolkitSprite", "fields": {"spriteName": "nuvola_00%d" % (i % 8 + 1), "collection": PROPS,
                                                  "sortingOrder": -20}},
            {"class": "LVL_MIAMI_Nuvolette", "fields": {"RandomizeSprite": True, "randomizeHeight": True,
                                                        "reflex": ref("/Sky/Clouds/Cloud%d/Reflex" % i, "ToolkitSprite")}}],
            [node("Reflex", (0, -2, 0), [{"class": "ToolkitSprite", "fields": {
                "collection": PROPS, "spriteName": "nuvola_001", "sortingOrder": -21, "color": "#FFFFFF60"}}])]))
    sky = node("Sky", (-30.0, 14.0, 0.0), [{"class": "Miami_Sky_BG", "fields": {
        "car": "/HornsCar", **{"backgruound%d" % (k + 1): ref("/Sky/Band%d" % (k + 1), "TiledSprite") for k in range(5)}}}],
        [node("Band%d" % (k + 1), (0, k * 1.5, 0), [{"class": "TiledSprite", "fields": {
            "sprite": HUD_COLLECTION + "/bg_layer", "dimensions": [64000, 40],
            "color": ["#F8C8A0", "#F0B890", "#E8A8A0", "#D898B0", "#B888C0"][k], "sortingOrder": -40 + k}}], rot=FACE)
         for k in range(5)] + [node("Clouds", (0, 3, 0), rot=FACE, children=clouds)])
    back = node("Background", (-2.0, 3.5, 0.0), [{"class": "MG_Chase_BG", "fields": {
        "car": "/HornsCar", **{"backgruound%d" % (k + 1): ref("/Background/Layer%d" % (k + 1), "TiledSprite")
                               for k in range(5)}}}], layers)
    return [back, sky]


# ---- HUD ----

def skill_icon(name, x, label):
    p = "/HUD/Foot/Skills/" + name
    def bar(n, color, active=False):
        return node(n, (0, 0, 0), [{"class": "SlicedSprite", "fields": {
            "sprite": HUD_COLLECTION + "/bar", "dimensions": [66, 64], "color": color, "sortingOrder": 21,
            "anchor": "LowerCenter"}}], active=active, layer=UI)
    return node(name, (x, 0, 0), [{"class": "ChaseSkillIcon", "fields": {
        "myButtonSprite": ref(p + "/Face", "ToolkitSprite"), "myButtonSprite_Green": ref(p + "/Green", "SlicedSprite"),
        "myButtonSprite_Red": ref(p + "/Red", "SlicedSprite"), "myButtonSprite_Bg": ref(p + "/Cooldown", "SlicedSprite"),
        "myText": ref(p + "/Count", "TextMesh"), "greenLight": ref(p + "/GreenLight", "ToolkitSprite"),
        "redLight": ref(p + "/RedLight", "ToolkitSprite")}}], [
        sprite("Face", "icon_" + name.lower(), (0, 0, 0), order=22, collection=HUD_COLLECTION, face=False, layer=UI),
        bar("Red", "#C03030A0"), bar("Green", "#30C030A0"), bar("Cooldown", "#C06060C0"),
        sprite("GreenLight", "light_green", (0, 44, 0), order=23, collection=HUD_COLLECTION, face=False, layer=UI),
        sprite("RedLight", "light_red", (0, 44, 0), order=23, collection=HUD_COLLECTION, face=False, layer=UI,
               active=False),
        text("Count", (0, 0, -1), 36), text("Key", (0, -48, 0), 18, "#FFFFFF", label)], layer=UI)


def hud():
    roles = node("Roles", (-560, 0, 0), children=[
        sprite(n, "role_" + n.lower(), (i * 0, 0, 0), order=20, collection=HUD_COLLECTION, face=False, layer=UI)
        for i, n in enumerate(["QuabDriver", "OrvanelDriver", "QuabPassenger", "OrvanelPassenger", "QuabDriverP1",
                               "OrvanelDriverP1"])], layer=UI)
    speedo = node("Speedometer", (520, 0, 0), children=[
        sprite("Dial", "speedo_dial", (0, 0, 0), order=20, collection=HUD_COLLECTION, face=False, layer=UI),
        sprite("Needle", "speedo_needle", (0, 0, -1), order=22, collection=HUD_COLLECTION, face=False, layer=UI)] + [
        sprite("Light%d" % i, "mph_light", (-70 + i * 20, -60, 0), order=21, collection=HUD_COLLECTION, face=False,
               layer=UI, color="#FFFFFF00") for i in range(8)], layer=UI)
    skills = node("Skills", (0, 0, 0), children=[
        skill_icon("Horn", -110, "horn"), skill_icon("Nitro", 0, "nitro"), skill_icon("SuperHorn", 110, "super horn")],
        layer=UI)
    bar = node("Bar", (-360, 0, 0), children=[
        sprite("Track", "progress_track", (360, 0, 0), order=20, collection=HUD_COLLECTION, face=False, layer=UI),
        sprite("CadillacIcon", "progress_heroes", (0, 0, -1), order=22, collection=HUD_COLLECTION, face=False, layer=UI),
        sprite("BossIcon", "progress_truck", (0, 0, -1), order=21, collection=HUD_COLLECTION, face=False, layer=UI),
        sprite("Goal", "progress_goal", (720, 0, 0), order=21, collection=HUD_COLLECTION, face=False, layer=UI)],
        layer=UI)
    chase = node("HUD_CHASE", (0, 78, 0), children=[bar, text("Gap", (430, 0, 0), 22, "#FFE060")], layer=UI)
    foot = node("Foot", (0, -250, 0), children=[roles, skills, speedo], layer=UI)
    # HUD_CHASE hangs from a frame at the canvas's top: its local heights (78 shown, 150 slid away) are
    # counted down from there.
    top = node("HUD", HUD_AT, children=[
        node("Top", (0, 252, 0), children=[chase], layer=UI), foot,
        text("QuabLine", (-300, 180, 0), 26, "#FFB070"), text("OrvanelLine", (300, 180, 0), 26, "#90C8FF"),
        node("Windscreen", (0, 0, 5), children=[
            sprite("Crack", "windscreen_crack", (0, 0, 0), order=40, collection=HUD_COLLECTION, face=False, layer=UI,
                   active=False)], layer=UI)], layer=UI)
    return top




def manager():
    return node("_CHASE", components=[
        {"class": "MG_Chase_Manager", "fields": {
            "orvanelText": ref("/HUD/OrvanelLine", "TextMesh"), "quabText": ref("/HUD/QuabLine", "TextMesh"),
            "carNpcSpawner": ref("/Street/Traffic", "Chase_NPC_Spawner"),
            "decorationsSpawner": ref("/Street/Decorations", "Horns_StreetDecorations"),
            "CarRoot": "/HornsCar", "BossRoot": "/Truck", "workingArea": "/WorkArea",
            "cadillacIcon": "/HUD/Top/HUD_CHASE/Bar/CadillacIcon", "bossIcon": "/HUD/Top/HUD_CHASE/Bar/BossIcon",
            "HUD_CHASE": "/HUD/Top/HUD_CHASE"}}])


def street_root():
    templates = [traffic_car("Car%d" % i, "lvl_chase_car0%d" % (i + 1), "/Street/Templates/Car%d" % i)
                 for i in range(3)] + [motorbike("Bike0", "/Street/Templates/Bike0")]
    enemies = [enemy("Enemy%d" % i, lane, z) for i, (lane, z) in enumerate([(3, 230), (0, 520), (2, 800), (1, 1100)])]
    return node("Street", children=[
        node("Templates", children=templates),
        node("Traffic", components=[{"class": "Chase_NPC_Spawner", "fields": {
            "bossCar": ref("/Truck", "Chase_BOSS"),
            "templateCar": [ref("/Street/Templates/%s" % t["name"], "Chase_Car") for t in templates]}}]),
        node("Decorations", components=[{"class": "Horns_StreetDecorations"}]),
        node("Enemies", children=enemies)])


def cameras():
    rig = node("CarCameraRig", (30.0, 27.0, 1.3), [{"class": "AutoCamHorn", "fields": {"m_UpdateType": "LateUpdate"}}],
               [node("Camera", (0, 0, 0), [{"class": "Camera", "fields": {
                   "orthographic": True, "orthographicSize": 11, "depth": -1, "cullingMask": 0xFFFFFFFF & ~(1 << UI) & ~(1 << 6),
                   "nearClipPlane": 0.3, "farClipPlane": 400, "backgroundColor": "#F8D0A0"}}], rot=FACE, tag="MainCamera")])
    hud_cam = node("HUDCamera", (HUD_AT[0], HUD_AT[1], -10), [{"class": "Camera", "fields": {
        "orthographic": True, "orthographicSize": 360, "depth": 1, "clearFlags": "Nothing", "cullingMask": 1 << UI}}])
    return [rig, hud_cam]


def village_frame():
    village = json.load(open(os.path.join(CONTENT, "scenes", "LVL01_VILLAGE.json"), encoding="utf-8"))
    by_name = {o.get("name"): o for o in village["objects"]}
    game = copy.deepcopy(by_name["_GAME"])
    players = copy.deepcopy(by_name["_PLAYERS"])
    screen = copy.deepcopy(by_name["ScreenCamera"])
    # The pause and game-over screens are drawn by the screen camera over the street, without its quad.
    # No camera manager sizes it here as in the story levels: it shows the 1280 by 720 canvas itself.
    screen["components"][0]["fields"].update({"clearFlags": "Nothing", "depth": 2, "orthographic": True,
                                              "orthographicSize": 360})
    screen["components"][0]["fields"].pop("backgroundColor", None)
    screen["tag"] = "Untagged"
    screen["children"] = []
    return [game, {"template": "_FONTMANAGER"}, players, screen]


def scene():
    objects = village_frame() + [
        manager(),
        {"name": "_AUDIO", "components": [{"class": "AudioLevelInit", "fields": {"localizedBanks": []}}]},
    ] + cameras() + [street(), street_root(), heroes_car(), truck(), obstacles(), work_area(), exit_trigger()] + \
        background() + [hud()]
    return {"objects": objects}


def art():
    cars = []
    def stem_sprites(stem, colour=True):
        out = [stem + d for d in DIRS] + [stem + "_shadow" + d for d in DIRS]
        if colour:
            out += [stem + "_precolor" + d for d in DIRS]
        out += [stem + "_wheels" + w + f for w in WHEEL_DIRS for f in ("_001", "_002")]
        return out
    names = []
    for i in range(3):
        names += stem_sprites("lvl_chase_car0%d" % (i + 1))
    names += stem_sprites("lvl_chase_enemy01", False) + stem_sprites("lvl_chase_truck01", False)
    names += stem_sprites("lvl_chase_bike01")
    names += stem_sprites("lvl_chase_continental01", False)
    people = ["lvl_chase_biker01_" + p + d for p in ("helmet", "jacket", "shoes", "pants", "precolor") for d in DIRS]
    for who in ("quab-driver", "orvanel-driver", "quab-passenger", "orvanel-passenger"):
        people += ["lvl_chase_" + who + d for d in DIRS]
    props = ["nuvola_00%d" % n for n in range(1, 9)]
    props += ["lvl_chase_cone", "lvl_chase_crate", "lvl_chase_bin", "lvl_chase_oil", "lvl_chase_barrier",
              "lvl_chase_worksign", "lvl_chase_palm", "lvl_chase_nitro_light"]
    street_art = {"name": COLLECTION, "frameSize": [88, 40], "pivot": [44, 20], "shape": "box", "color": "#D0D0D8",
                  "pixelsPerUnit": 20, "labels": True, "sprites": names}
    people_art = {"name": PEOPLE, "frameSize": [24, 28], "pivot": [12, 14], "shape": "round", "color": "#F0B080",
                  "pixelsPerUnit": 20, "labels": False, "sprites": people}
    props_art = {"name": PROPS, "frameSize": [40, 40], "pivot": [20, 20], "shape": "box", "color": "#F0A030",
                 "pixelsPerUnit": 20, "labels": True, "sprites": props}
    hud_names = ["icon_horn", "icon_nitro", "icon_superhorn", "light_green", "light_red", "role_quabdriver",
                 "role_orvaneldriver", "role_quabpassenger", "role_orvanelpassenger", "role_quabdriverp1",
                 "role_orvaneldriverp1", "speedo_dial", "speedo_needle", "mph_light", "progress_track",
                 "progress_heroes", "progress_truck", "progress_goal", "windscreen_crack"]
    hud_art = {"name": HUD_COLLECTION, "frameSize": [72, 72], "pivot": [36, 36], "shape": "box", "color": "#F0E0B0",
               "pixelsPerUnit": 1, "labels": True, "sprites": hud_names}
    slices = {"name": HUD_COLLECTION + "_slices", "frameSize": [32, 32], "pivot": [16, 16], "shape": "panel",
              "color": "#FFFFFF", "pixelsPerUnit": 1, "borders": [4, 4, 4, 4], "sprites": ["bar", "bg_layer"]}
    return {"collections": [street_art, people_art, props_art, hud_art, slices]}


def main():
    data = scene()
    # The HUD frame puts "Top" between the HUD and HUD_CHASE; paths written short above are made whole.
    text_ = json.dumps(data, indent=1, ensure_ascii=False)
    text_ = text_.replace('"/HUD/HUD_CHASE/', '"/HUD/Top/HUD_CHASE/')
    text_ = text_.replace(HUD_COLLECTION + "/bar", HUD_COLLECTION + "_slices/bar").replace(
        HUD_COLLECTION + "/bg_layer", HUD_COLLECTION + "_slices/bg_layer")
    with open(os.path.join(CONTENT, "scenes", SCENE + ".json"), "w", encoding="utf-8") as f:
        f.write(text_ + "\n")
    with open(os.path.join(CONTENT, "sprites", "placeholders_chase.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
