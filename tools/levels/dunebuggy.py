#!/usr/bin/env python3
"""Writes the dune-buggy race "LVL_DUNEBUGGY" and its placeholder art list:

  content/scenes/LVL_DUNEBUGGY.json          the sand track of two laps (its route, the way off it to the
                                             parking area after the finish and the finish triggers), the
                                             two human buggies and three computer buggies, the race camera
                                             rig, the race manager with its HUD (countdown, lap counter and
                                             lap times, standings, respawn text, the finishers' board)
  content/sprites/placeholders_dunebuggy.json the racers' photos; draw it with
                                             `placeholder_art sprites/placeholders_dunebuggy.json sprites`

The race is simulated in 3D (x along the screen's vertical, z along its horizontal, y up) and seen by
the orthographic race camera from above and behind +x; the HUD is on the UI layer, drawn by its own
camera over the race (1280 by 720 units, origin in the middle).

    python3 tools/levels/dunebuggy.py [content-folder]
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import kinematic, quad, ref, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
UI = 5  # the HUD's layer
MENUS = 6  # the pause and game-over menus' layer, drawn by the screen camera
# The circuit, driven anticlockwise seen from above: a long oval with a kink on the far straight, inside
# the map the camera may show (x 0..200, z 25..100).
ROUTE = [(150, 40), (110, 32), (70, 32), (35, 40), (18, 62), (30, 86), (65, 94), (95, 84), (120, 92),
         (160, 94), (185, 80), (186, 55)]
EXIT = [(120, 34), (90, 28), (60, 20), (40, 14), (20, 10), (10, 8), (5, 8), (140, 20)]
OPPONENTS = [("Enemy1", "#D04040"), ("Enemy2", "#40A040"), ("Enemy3", "#A040C0")]
WHITE, YELLOW, GREY = "#FFFFFF", "#FFEB04", "#A0A0A0"
ATLAS = 12  # the buggies' drawn models, seen only by the car atlas camera
ATLAS_AT = (100, -300, 60)  # the atlas camera, far under the sand
FACE = (49, -90, 0)  # the race camera's turn


def node(name, pos=(0, 0, 0), components=(), children=(), active=True, rot=None, layer=None, scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": list(components), "children": list(children)}
    if rot:
        o["transform"]["rotation"] = list(rot)
    if scale:
        o["transform"]["scale"] = list(scale)
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    return o


def text(name, value, pos, size=32, color=WHITE, active=True, scale=None):
    return node(name, pos, [{"class": "TextMesh", "fields": {"text": value, "fontSize": size, "anchor": "MiddleCenter",
                                                              "alignment": "Center", "color": color,
                                                              "sortingOrder": 30}}],
                active=active, layer=UI, scale=scale)


def flat(name, x, z, w, h, color, order, y=0.02, yaw=0.0):
    """A coloured patch lying on the sand, drawn under everything that stands on it."""
    return node(name, (x, y, z), [quad(w, h, color, order, "Background")], rot=(90, yaw, 0))


def track():
    """The sand, the track's road drawn leg by leg along the route (each leg shown to the player's view), the
    start line and the way out."""
    out = [node("Ground", (100, -0.5, 60), [{"class": "BoxCollider", "fields": {"size": [400, 1, 300]}}], layer=10),
           ]
    pts = ROUTE + ROUTE[:1]
    for i in range(len(ROUTE)):
        (x0, z0), (x1, z1) = pts[i], pts[i + 1]
        length = math.hypot(x1 - x0, z1 - z0)
        yaw = math.degrees(math.atan2(x1 - x0, z1 - z0))
        road = flat("Road%02d" % i, (x0 + x1) / 2, (z0 + z1) / 2, 14, length + 12, "#B08850", 1, yaw=yaw)
        # The leg tells the player's view where it lies: the quad's height runs along its up axis, the way
        # the race goes.
        road["components"].append({"class": "DuneBugged_Road", "fields": {"halfLength": (length + 12) / 2,
                                                                          "halfWidth": 7}})
        out.append(road)
    out.append(flat("StartLine", ROUTE[0][0], ROUTE[0][1], 16, 1.5, "#FFFFFF", 2, y=0.04, yaw=-78))
    out.append(flat("Parking", 10, 9, 24, 10, "#907050", 1))
    return out


def circuit(name, points):
    return node(name, components=[{"class": "WaypointCircuit", "fields": {
        "waypointList": {"items": [ref("/%s/WP%02d" % (name, i), "Transform") for i in range(len(points))]}}}],
        children=[node("WP%02d" % i, (x, 0.5, z)) for i, (x, z) in enumerate(points)])


def finish_triggers():
    """On the first leg past the line, the trigger that sends a buggy that has done its laps off to the
    parking; there, the one that ends the level for a human buggy, and the one that stops every buggy."""
    def box(name, pos, size, fields):
        return node(name, pos, [{"class": "BoxCollider", "fields": {"size": list(size), "isTrigger": True}},
                                kinematic(), {"class": "DuneBugged_FinishChangeRoute", "fields": fields}])
    return node("Finish", children=[
        box("FinishChangeRoute", (128, 1, 34), (4, 4, 20), {"circuit": ref("/ExitRoute", "WaypointCircuit")}),
        box("FinishEndLevel", (40, 1, 14), (4, 4, 16), {"raceCamera": ref("/CarCameraRig", "AutoCam")}),
        box("FinishStop", (10, 1, 8), (4, 4, 16), {"isSecondFinish": True})])


WHEELS = [("WheelFL", (-0.9, 0.3, 1.3)), ("WheelFR", (0.9, 0.3, 1.3)), ("WheelRL", (-0.9, 0.3, -1.3)),
          ("WheelRR", (0.9, 0.3, -1.3))]


def driving_model(path, cls="CarController", steer=45, extra=None):
    """The buggy's body and its driving model (`cls`), rear-wheel drive on the four wheels of `chassis`."""
    fields = {
        "m_CarDriveType": "RearWheelDrive",
        "m_WheelColliders": [ref(path + "/Wheels/" + w, "Wheel") for w, _ in WHEELS],
        "m_WheelEffects": [ref(path + "/Wheels/" + w, "WheelEffects") for w, _ in WHEELS],
        "m_CentreOfMassOffset": [0, -0.3, 0], "m_MaximumSteerAngle": steer, "m_TractionControl": 0.5,
        "m_FullTorqueOverAllWheels": 2500, "m_ReverseTorque": 1500, "m_BrakeTorque": 20000,
        "m_SlipLimit": 0.4, "m_Topspeed": 88}
    fields.update(extra or {})
    return [{"class": "RigidBody", "fields": {"mass": 1000, "drag": 0.1, "angularDrag": 2}},
            {"class": cls, "fields": fields}]


def chassis():
    """The colliders (the bottom trigger two levels down, as the track's surfaces look for it) and the four
    wheels with their skid effects."""
    return [
        node("Colliders", children=[
            node("ColliderBody", (0, 0.6, 0), [{"class": "BoxCollider", "fields": {"size": [1.8, 0.6, 3.0]}}]),
            node("ColliderBottom", (0, 0.2, 0), [{"class": "BoxCollider", "fields": {"size": [1.6, 0.3, 2.6],
                                                                                     "isTrigger": True}}])]),
        node("Wheels", children=[node(w, p, [{"class": "Wheel", "fields": {"radius": 0.45, "suspensionDistance": 0.3}},
                                             {"class": "WheelEffects"}]) for w, p in WHEELS])]


def buggy(name, pos, color, human=None, active=True, laps_counter=False):
    """A buggy: the body with its controller, route tracker and drivers, its colliders (the bottom trigger
    two levels down), four wheels, the drawn model that turns in steps, and its tag."""
    path = "/" + name
    comps = driving_model(path) + [
        {"class": "WaypointProgressTracker", "fields": {"circuit": ref("/Circuit", "WaypointCircuit")}},
    ]
    # The computer drivers look at a target a few units ahead: how close it may come before they ease off
    # sets their pace, about a keyboard player's.
    ai = {"class": "CarAIControl", "fields": {"m_CautiousSpeedFactor": 0.35, "m_CautiousMaxDistance": 40,
                                              "m_SteerSensitivity": 0.06}}
    # The engine: the humans' own sound follows their revs and gears; the opponents' plays as it is.
    comps.append({"class": "CarAudio", "fields": {"car_engine_path": "event:/VEHICLE/Dunebuggy/BuggyPlayer"}}
                 if human is not None else {"class": "CarAudio"})
    if human is not None:
        comps.append({"class": "CarUserControl", "fields": {
            "playerIndex": human, "myAtlasDrawer": ref(path + "/Model/Light", "MeshRenderer"),
            "MyFriend": ref("/DuneBuggy_PLAYER2" if human == 0 else "/DuneBuggy_PLAYER", "CarUserControl"),
            "car_horn_path": "event:/VEHICLE/Dunebuggy/Horn_" + ("B" if human == 0 else "C")}})
        ai["enabled"] = False
    comps.append(ai)
    tag = {"class": "DuneBugged_Car", "fields": {"myCar": path}}
    if laps_counter:
        tag["fields"]["laps"] = ref("/HUD/Laps", "TextMesh")
    children = chassis() + [
        # The drawn model: it leaves for its cell of the car atlas, where the atlas camera draws it, and a
        # quad showing that cell follows the buggy.
        node("Model", (0, 0, 0), [{"class": "DuneBugged_RotationClamper"}, {"class": "DuneBugged_CarAtlas"},
                                  {"class": "DuneBugged_Color", "fields": {
                                      "coloreCarrozzeria": color, "coloreCappottina": "#303030",
                                      "renderersCarrozzeria": [ref(path + "/Model/Look", "MeshRenderer")],
                                      "renderersCappottina": [ref(path + "/Model/Hood", "MeshRenderer")]}}],
             layer=ATLAS, children=[
            node("Look", (0, 0.9, 0), [quad(2.0, 3.2, WHITE, 5, None)], rot=(90, 0, 0), layer=ATLAS),
            node("Hood", (0, 0.95, 0.9), [quad(1.6, 0.8, WHITE, 6, None)], rot=(90, 0, 0), layer=ATLAS),
            # The roof light: white, and what blinks white and green once the computer drives a human's
            # buggy home after the finish.
            node("Light", (0, 1.0, -0.6), [quad(1.0, 0.6, "#FFFFFF", 7, None)], rot=(90, 0, 0), layer=ATLAS)] + [
            node("Hub" + w[5:], (p[0] * 1.05, 0.92, p[2]), [quad(0.5, 0.5, "#202020", 8, None),
                                                           {"class": "DuneBugged_Wheel", "fields": {"doSpeed": True}}],
                 rot=(90, 0, 0), layer=ATLAS) for w, p in WHEELS]),
        {"name": "Tag", "transform": {"position": [0, 3, 0]}, "components": [
            {"class": "TextMesh", "fields": {"text": name, "fontSize": 48, "anchor": "MiddleCenter",
                                             "alignment": "Center", "color": WHITE, "sortingOrder": 20,
                                             "characterSize": 0.05}}, tag]},
    ]
    o = node(name, pos, comps, children, active=active, rot=(0, -100, 0))
    return o


def car_atlas():
    """The atlas camera, turned as the display quads are, drawing the buggies' models into the shared
    1280 by 720 picture "RaceCars" (cells of 256 by 256 pixels, 12.8 units at its scale), and the display
    quad every buggy gets a copy of."""
    cam = node("AtlasCamera", ATLAS_AT, [{"class": "Camera", "fields": {
        "orthographic": True, "orthographicSize": 18, "depth": -2, "cullingMask": 1 << ATLAS,
        "nearClipPlane": 0.1, "farClipPlane": 100, "backgroundColor": "#00000000",
        "targetTexture": {"renderTexture": "RaceCars", "width": 1280, "height": 720}}}], rot=(45, -90, 0))
    template = node("CarQuad", (0, 0, 0), [{"class": "MeshRenderer", "fields": {
        "mesh": {"quad": [12.8, 12.8]}, "sortingOrder": 5,
        "material": {"shader": "Sprite/Default", "values": {"_MainTex": {"renderTexture": "RaceCars"}}}}}],
        active=False)
    return node("CarAtlas", components=[{"class": "DuneBugged_CarAtlasManager", "fields": {
        "rtCamera": ref("/CarAtlas/AtlasCamera", "Camera"), "quadTemplate": "/CarAtlas/CarQuad"}}],
        children=[cam, template])


def crowd():
    """Two stands beside the start straight: the front rows seated (they stand up now and then), the back
    row standing."""
    people = []
    for row, (side, z, count) in enumerate([("DIAGONAL", 20.0, 12), ("BACK", 17.0, 10)]):
        for i in range(count):
            name = "Fan%d_%02d" % (row, i)
            path = "/Stands/" + name
            people.append(node(name, (112 + 3.2 * i + 1.6 * row, 0.8 + 0.8 * row, z), [
                {"class": "DuneBugged_Crowd", "fields": {
                    "side": side, "bodySprite": ref(path + "/Body", "ToolkitSprite"),
                    "legsSprite": ref(path + "/Legs", "ToolkitSprite")}}], rot=FACE, children=[
                node("Legs", (0, 0, 0), [{"class": "ToolkitSprite", "fields": {
                    "collection": "lvl_racetrack_crowd_legs", "spriteName": "lvl_racetrack_crowd_legs_sit_A01",
                    "sortingOrder": 3}}]),
                node("Body", (0, 1.1, 0), [{"class": "ToolkitSprite", "fields": {
                    "collection": "lvl_racetrack_crowd", "spriteName": "lvl_racetrack_crowd_A01_001",
                    "sortingOrder": 4}}])]))
    benches = [flat("Bench%d" % r, 130, z, 44, 2.4, "#806040", 1, y=0.05) for r, z in enumerate([20.0, 17.0])]
    return node("Stands", children=benches + people)


def obstacles():
    """Crates by the road: a buggy that hits one shakes it and throws splinters."""
    out = []
    # Each stands off the road, some ten units from the route and the way out to the parking.
    for i, (x, z) in enumerate([(14, 49), (48, 101), (100, 100), (197, 66)]):
        # The buggies know an object they hit by its name, "Cube".
        path = "/Obstacles/Obstacle%d/Cube" % i
        out.append(node("Obstacle%d" % i, (x, 1.0, z), children=[node("Cube", (0, 0, 0), [
            {"class": "RigidBody", "fields": {"mass": 50, "isKinematic": True}},
            {"class": "BoxCollider", "fields": {"size": [2, 2, 2]}},
            {"class": "DunebuggedObstacle", "fields": {
                "mySprite": ref(path + "/Crate", "ToolkitSprite"),
                "myParticleSystem": ref(path + "/Splinters", "ParticleSystem")}}], children=[
            node("Crate", (0, 0, 0), [{"class": "ToolkitSprite", "fields": {
                "collection": "lvl_racetrack_props", "spriteName": "crate", "sortingOrder": 4}}], rot=FACE),
            node("Splinters", (0, 1, 0), [{"class": "ParticleSystem", "fields": {
                "main": {"loop": False, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": 5,
                         "startSize": 0.3, "startColor": "#C09050"},
                "shape": {"type": "Sphere", "radius": 0.5}}}])])]))
    return node("Obstacles", children=out)


def surfaces():
    """Rough sand on the far straight (the steering lock drops to 15 degrees over it, a pad rumbles) and an
    oil patch at the road's edge before it that spins a buggy steering through it, with the oil's two
    sprays."""
    def patch(name, x, z, w, d, color, cls):
        return node(name, (x, 0.5, z), [{"class": "BoxCollider", "fields": {"size": [w, 2, d], "isTrigger": True}},
                                         {"class": cls}],
                    children=[node("Look", (0, -0.45, 0), [quad(w, d, color, 2, "Background")], rot=(90, 0, 0))])
    def spray(name, color):
        return node(name, (0, -50, 0), [{"class": "ParticleSystem", "fields": {
            "main": {"loop": False, "playOnAwake": False, "startLifetime": 0.5, "startSpeed": 3, "startSize": 0.25,
                     "startColor": color}, "shape": {"type": "Sphere", "radius": 0.2}}}])
    return node("Surfaces", children=[
        patch("RoughSand", 140, 93, 16, 10, "#C09858", "DuneBuggedGroundMaterial"),
        patch("Oil", 108, 92.5, 3, 3, "#202028", "DuneBuggedObstacle_Oil"),
        spray("OilParticle", "#101010"), spray("OilParticle_Ground", "#303030")])


def arrows():
    """Arrows at the sharp bends, each pointing at the waypoint after its bend."""
    out = []
    for i, (x, z, wp) in enumerate([(10, 50, 5), (193, 86, 11), (28, 94, 6)]):
        out.append(node("Arrow%d" % i, (x, 0.1, z), [{"class": "DuneBugged_DirectionArrow", "fields": {
            "target": "/Circuit/WP%02d" % wp}}], children=[
            node("Shaft", (0, 0, 0), [quad(0.8, 3.0, YELLOW, 3, "Background")], rot=(90, 0, 0)),
            node("Head", (0, 0, 1.8), [quad(1.8, 1.0, YELLOW, 3, "Background")], rot=(90, 0, 0))]))
    return node("Arrows", children=out)


def hud():
    """The race HUD over the race: lap counter and lap times on the left, standings on the right, the
    centre messages, and the finishers' board."""
    rows = []
    for i in range(3):
        p = "/HUD/Standings/Row%d" % (i + 1)
        rows.append(node("Row%d" % (i + 1), (520, 250 - 60 * i, 0), [{"class": "DuneBugged_GUI_Racer", "fields": {
            "rName": ref(p + "/Name", "TextMesh"), "rPosition": ref(p + "/Position", "TextMesh"),
            "racerPhoto": ref(p + "/Photo", "ToolkitSprite")}}], layer=UI, children=[
            text("Position", "%d" % (i + 1), (-110, 0, 0), 30, YELLOW),
            node("Photo", (-60, 0, 0), [{"class": "ToolkitSprite", "fields": {
                "collection": "dunebuggy_racers", "spriteName": "Quab", "sortingOrder": 25}}], layer=UI),
            text("Name", "", (30, 0, 0), 26)]))
    winners = [text("Winner%d" % (i + 1), "", (0, 120 - 60 * i, 0), 40, YELLOW if i == 0 else WHITE, active=False)
               for i in range(3)]
    return node("HUD", layer=UI, children=[
        text("Laps", "LAP 0/2", (-520, 300, 0), 34, YELLOW),
        node("LapTimes", (-520, 250, 0), layer=UI, children=[text("LapTimer", "0:00.00", (0, 0, 0), 28)]),
        node("Standings", layer=UI, children=rows),
        node("Board", layer=UI, children=[node("BoardBack", (0, 60, 2), [quad(700, 260, "#000000A0", 24, None)],
                                               layer=UI, active=False)] + winners)])


def centre_texts():
    """The big messages: countdown and laps, and the respawn call; their scales are the race's own (25 to
    50), so they sit under a holder that brings them down to the HUD's units."""
    return node("Messages", layer=UI, scale=(0.04, 0.04, 0.04), children=[
        text("StartText", "", (0, 2500, 0), 48, YELLOW, active=False),
        text("WaitForQuabdyText", "", (0, -1500, 0), 48, "#FF0000", active=False)])


def instructions():
    return node("RaceInstructions", (0, -200, 0), layer=UI, children=[
        node("Back", (0, 0, 1), [quad(760, 110, "#000000A0", 26, None)], layer=UI),
        text("Line1", "Two laps of the dunes: finish in the first three!", (0, 25, 0), 28, WHITE),
        text("Line2", "W / Up: gas   S / Down: brake   A D / Left Right: steer   G / Keypad 1: horn", (0, -20, 0),
             22, GREY)])


def scene(village):
    game = next(o for o in village["objects"] if o.get("name") == "_GAME")
    rig = node("CarCameraRig", (ROUTE[0][0] + 16.9, 19.6, ROUTE[0][1] + 1.3), [
        {"class": "AutoCam", "fields": {
            "m_AutoTargetPlayer": False, "m_UpdateType": "LateUpdate",
            "camera": ref("/CarCameraRig/Main Camera", "Camera"),
            "carsToFollow": [ref("/DuneBuggy_PLAYER/Tag", "DuneBugged_Car"),
                             ref("/DuneBuggy_PLAYER2/Tag", "DuneBugged_Car")]}}], children=[
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, 0], "rotation": [49, -90, 0]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 18, "depth": 0,
                                                       "cullingMask": 0xFFFFFFFF ^ (1 << UI) ^ (1 << MENUS) ^ (1 << ATLAS), "nearClipPlane": 0.3,
                                                       "farClipPlane": 400, "backgroundColor": "#C8A868"}}]}])
    hud_camera = {"name": "HUDCamera", "transform": {"position": [0, 0, -10]}, "components": [
        {"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 1, "clearFlags": "Nothing",
                                       "cullingMask": 1 << UI, "backgroundColor": "#000000"}}]}
    # The pause and game-over menus come from the story levels' game object; their camera draws them over the
    # track and the HUD, on the 1280 by 720 canvas.
    screen_camera = {"name": "ScreenCamera", "transform": {"position": [0, 0, -10]}, "components": [
        {"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 2, "clearFlags": "Nothing",
                                       "cullingMask": 1 << MENUS}}]}
    # The grid behind the line, two by two, the humans at the front.
    grid = [(ROUTE[0][0] + 8 + 7 * (i // 2), ROUTE[0][1] + (3 if i % 2 else -3) + 1.2 * (i // 2)) for i in range(5)]
    cars = [buggy("DuneBuggy_PLAYER", (grid[0][0], 1.2, grid[0][1]), "#E0A020", human=0, laps_counter=True),
            buggy("DuneBuggy_PLAYER2", (grid[1][0], 1.2, grid[1][1]), "#2080E0", human=1, active=False)]
    for (name, color), (x, z) in zip(OPPONENTS, grid[2:]):
        cars.append(buggy(name, (x, 1.2, z), color))
    manager = node("RaceManager", components=[{"class": "DuneBugged_RaceManager", "fields": {
        "player1Car": "/DuneBuggy_PLAYER", "player2Car": "/DuneBuggy_PLAYER2",
        "gui_racer_1": ref("/HUD/Standings/Row1", "DuneBugged_GUI_Racer"),
        "gui_racer_2": ref("/HUD/Standings/Row2", "DuneBugged_GUI_Racer"),
        "gui_racer_3": ref("/HUD/Standings/Row3", "DuneBugged_GUI_Racer"),
        "HUD": "/HUD",
        "StartText": ref("/Messages/StartText", "TextMesh"),
        "WaitForQuabdyText": ref("/Messages/WaitForQuabdyText", "TextMesh"),
        "winnersTexts": [ref("/HUD/Board/Winner%d" % (i + 1), "TextMesh") for i in range(3)],
        "LapTimer": ref("/HUD/LapTimes/LapTimer", "TextMesh"),
        "ActivateOnEnd": ["/HUD/Board/BoardBack"]}}])
    objects = [game, {"template": "_FONTMANAGER"},
               {"name": "_PLAYERS", "components": [{"class": "PlayerSlotsPreset", "fields": {"humanPlayers": 2}}]},
               rig, hud_camera, screen_camera] + track() + [circuit("Circuit", ROUTE), circuit("ExitRoute", EXIT),
                                             finish_triggers()] + cars + [manager, car_atlas(), crowd(), obstacles(), surfaces(), arrows(), hud(),
                                                                          centre_texts(), instructions()]
    return {"objects": objects}


def art():
    names = ["Quab", "Orvanel", "Dusty_Rhodes", "Sandy_Crank", "Big_Tumbleweed", "Mister_Gravel", "Rusty_Axle",
             "Lou_Dunefoot", "Captain_Grit", "Mad_Cactus", "Nina_Sprocket", "Old_Man_Piston", "Tiny_Mudflap",
             "Sal_Throttle", "Baron_Von_Dust", "Kit_Spark", "Doc_Camber", "Granny_Turbo", "Ziggy_Burnout"]
    fans = (["lvl_racetrack_crowd_A0%d_00%d" % (v, f) for v in range(1, 6) for f in (1, 2, 3)]
            + ["lvl_racetrack_crowdC0%d_00%d" % (v, f) for v in range(1, 5) for f in (1, 2, 3)])
    legs = (["lvl_racetrack_crowd_legs_stand_A0%d" % v for v in range(1, 6)]
            + ["lvl_racetrack_crowd_legs_sit_A0%d" % v for v in range(1, 6)]
            + ["lvl_racetrack_legs_standC0%d" % v for v in range(1, 6)]
            + ["lvl_racetrack_crowd_legs_sitC0%d" % v for v in range(1, 6)])
    return {"collections": [{"name": "dunebuggy_racers", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round",
                             "color": "#E0C080", "pixelsPerUnit": 1, "sprites": names},
                            {"name": "lvl_racetrack_crowd", "frameSize": [24, 24], "pivot": [12, 12], "shape": "round",
                             "color": "#D06050", "pixelsPerUnit": 20, "sprites": fans},
                            {"name": "lvl_racetrack_props", "frameSize": [40, 40], "pivot": [20, 20], "shape": "box",
                             "color": "#A07030", "pixelsPerUnit": 20, "sprites": ["crate"]},
                            {"name": "lvl_racetrack_crowd_legs", "frameSize": [20, 20], "pivot": [10, 16],
                             "shape": "box", "color": "#405080", "pixelsPerUnit": 20, "sprites": legs}]}


def main():
    with open(os.path.join(CONTENT, "scenes", "LVL01_VILLAGE.json"), encoding="utf-8") as f:
        village = json.load(f)
    write_json(os.path.join(CONTENT, "scenes", "LVL_DUNEBUGGY.json"), scene(village))
    write_json(os.path.join(CONTENT, "sprites", "placeholders_dunebuggy.json"), art())


if __name__ == "__main__":
    main()
