#!/usr/bin/env python3
"""Writes the wall-ball game's scene and its placeholder art list:

  content/scenes/MG_WALLBALL.json            the court (six box faces, the goal wall facing the players on
                                             the high-x side), the ball, the four players with their sights,
                                             power bars and markers, the flight markers, the score board and
                                             clock, the hero animation sets and the tutorial card
  content/sprites/placeholders_wallball.json the art list; draw it with
                                             `placeholder_art sprites/placeholders_wallball.json sprites`

The court is simulated in 3D world units (inner box x -16..16, y 0..16, z -6..6) and watched by the
perspective "CourtCamera", which draws only the court layer (layer 1: lines, ball, sights). Everything else
is a sprite on the menu canvas (1280 by 720 units, the "Main Camera"), kept over its court point by a
Follow_PerspectiveToOrthographic.

    python3 tools/party/wallball_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import GREY, HEROES, PANEL_X, WHITE, YELLOW, controls_manager, localized, node, ref, seat_controls_fields, sprite, text, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_WALLBALL"
COURT_LAYER = 1  # drawn by the court camera only
X, Y, Z = 16.0, 16.0, 6.0  # the inner box: x -X..X, y 0..Y, z -Z..Z
BAND = (1.0, 10.0)  # the goal wall's valid height band
HAND_Y = 2.0  # players stand with their hands this high: a held ball starts clear of the ground
START = [(-10.0, -2.0), (-4.0, 1.0), (4.0, -2.0), (10.0, 1.0)]  # each slot's (x, z)
SIGHT_START = (X, 4.0, 0.0)  # the aim point every throw starts from: the goal wall's middle
TINTS = ["#D04040", "#4060D0", "#E0C020", "#C040C0"]  # the seats' colours
CLIPS = [  # name, frames, fps, wrap, events
    ("idleL", 4, 6, "Loop", []), ("idleR", 4, 6, "Loop", []),
    ("walkL", 6, 10, "Loop", []), ("walkR", 6, 10, "Loop", []),
    ("runL", 6, 14, "Loop", []), ("runR", 6, 14, "Loop", []),
    ("grabLow", 6, 12, "Once", [(1, "canGrab", 1), (4, "canGrab", 0)]),
    ("grabHigh", 6, 12, "Once", [(1, "canGrab", 1), (4, "canGrab", 0)]),
    ("load", 4, 10, "Once", []), ("loadStatic", 4, 10, "Once", []),
    ("service", 6, 14, "Once", [(3, "shot", 0)]),
    ("shot", 5, 14, "Once", [(2, "shot", 0)]),
    ("shotFloor", 5, 14, "Once", [(2, "shot", 0)]),
    ("win", 8, 10, "Once", []), ("lose", 8, 10, "Once", [])]


def court_node(name, pos, components=(), children=(), active=True, rot=None):
    o = node(name, children, pos, components, active)
    o["layer"] = COURT_LAYER
    if rot:
        o["transform"]["rotation"] = list(rot)
    return o


def scaled(o, scale):
    o["transform"]["scale"] = list(scale)
    return o


def face(name, centre, size):
    return court_node(name, centre, [{"class": "BoxCollider", "fields": {"size": list(size), "bounciness": 1.0}}])


def line(points, color, width=0.06):
    return {"class": "LineRenderer", "fields": {"positions": [list(p) for p in points], "useWorldSpace": True,
                                                  "width": width, "color": color}}


def court():
    t = 2.0  # face thickness
    faces = [face("Ground", (0, -t / 2, 0), (2 * X + 2 * t, t, 2 * Z + 2 * t)),
             face("Roof", (0, Y + t / 2, 0), (2 * X + 2 * t, t, 2 * Z + 2 * t)),
             face("WallBack", (-X - t / 2, Y / 2, 0), (t, Y + 2 * t, 2 * Z + 2 * t)),
             # The goal wall the players face: its wave runs when the ball strikes it.
             face("WallFront", (X + t / 2, Y / 2, 0), (t, Y + 2 * t, 2 * Z + 2 * t)),
             face("SideFar", (0, Y / 2, Z + t / 2), (2 * X + 2 * t, Y + 2 * t, t)),
             face("SideNear", (0, Y / 2, -Z - t / 2), (2 * X + 2 * t, Y + 2 * t, t))]
    floor = [(-X, 0, -Z), (X, 0, -Z), (X, 0, Z), (-X, 0, Z), (-X, 0, -Z)]
    goal = [(X, 0, -Z), (X, Y, -Z), (X, Y, Z), (X, 0, Z)]
    band = [(X, BAND[0], -Z), (X, BAND[0], Z), (X, BAND[1], Z), (X, BAND[1], -Z), (X, BAND[0], -Z)]
    back = [(-X, 0, Z), (-X, Y, Z), (X, Y, Z)]
    mid = [(0, 0, -Z), (0, 0, Z)]
    lines = court_node("Lines", (0, 0, 0), children=[
        court_node("Floor", (0, 0, 0), [line(floor, "#E0E0E0")]),
        court_node("Goal", (0, 0, 0), [line(goal, "#A0A0A0")]),
        court_node("Band", (0, 0, 0), [line(band, "#40E040", 0.1)]),
        court_node("Back", (0, 0, 0), [line(back, "#707070")]),
        court_node("Middle", (0, 0, 0), [line(mid, "#808080", 0.04)])])
    return node("Court", children=faces + [lines])


def ball():
    p = START[0]
    return court_node("Ball", (p[0], HAND_Y, p[1] + 1), active=False, components=[
        {"class": "RigidBody", "fields": {"mass": 0.05, "drag": 0.1, "angularDrag": 0.5,
                                          "collisionDetection": "Continuous"}},
        {"class": "SphereCollider", "fields": {"radius": 0.4, "bounciness": 0.75}},
        {"class": "MGPelota_Ball", "fields": {
            "groundCollider": ref("/Court/Ground", "Collider"), "goalCollider": ref("/Court/WallFront", "Collider"),
            "bouncePosList": [ref("/Markers/BouncePoint%d" % n, "MGPelota_BouncePos") for n in (1, 2, 3)],
            "goalWallMinY": BAND[0], "goalWallMaxY": BAND[1],
            "bouncePS": ref(ROOT + "/BounceDust", "ParticleSystem"),
            "bounceEvent": "event:/Minigames/Pelota/BallMatrress",
            "bounceArrow": ref(ROOT + "/BounceArrow", "MGPelota_BounceArrow"),
            "matressMark": ref(ROOT + "/Mark", "ToolkitSprite")}}],
        children=[court_node("Look", (0, 0, 0), [{"class": "ToolkitSprite", "fields": {
            "collection": "pelota_court3d", "spriteName": "ball", "sortingOrder": 10}}])])


def markers():
    out = []
    for n in (1, 2, 3):
        out.append(court_node("BouncePoint%d" % n, (0, -50, 0), [
            {"class": "MGPelota_BouncePos"},
            line([(0, -50, 0)] * 2, "#FFFFFF60", 0.04)]))
    return node("Markers", children=out)


def follow(target, offset=(0, 0, 0), sync_disable=False):
    fields = {"worldPosCamera": ref("/CourtCamera", "Camera"), "myCamera": ref("/Main Camera", "Camera"),
              "offset": list(offset), "syncDisable": sync_disable}
    if target:
        fields["follow"] = ref(target, "Transform")
    return {"class": "Follow_PerspectiveToOrthographic", "fields": fields}


def player(i):
    x, z = START[i]
    path = "/Players/P%d" % (i + 1)
    hud = ROOT + "/HUD%d" % (i + 1)
    fields = {"id": i, "selector": ref(hud + "/Selector", "MGPelota_PlayerSelector"),
              "serveTimerText": ref(hud + "/ServeTimer", "TextMesh"),
              "crossSight": ref("/Sights/Sight%d" % (i + 1), "ToolkitSprite"),
              "myScoreText": ref(ROOT + "/Board/Team%d" % (1 if i < 2 else 2), "TextMesh"),
              "PowerBarContainer": hud + "/PowerBar", "powerBarScaler": hud + "/PowerBar/Scaler",
              "powerBarSprite": ref(hud + "/PowerBar/Scaler/Fill", "ToolkitSprite"),
              "ptsSprites": ["digit_%d" % d for d in range(10)],
              "trajectoryLine": ref(path, "LineRenderer")}
    if i == 0:
        # The very first server holds the ball from the start: nothing sets it to serve before that.
        fields.update({"state": "SERVE", "myBall": ref("/Ball", "MGPelota_Ball")})
    return court_node("P%d" % (i + 1), (x, HAND_Y, z), [
        {"class": "MGPelota_Player", "fields": fields},
        {"class": "LineRenderer", "enabled": False, "fields": {"positions": [], "useWorldSpace": True,
                                                               "width": 0.08, "color": TINTS[i]}}])


def sight(i):
    return court_node("Sight%d" % (i + 1), SIGHT_START, [{"class": "ToolkitSprite", "fields": {
        "collection": "pelota_court3d", "spriteName": "cross_sight", "sortingOrder": 12, "color": TINTS[i]}}])


def hud(i):
    """A seat's sprites over its player: selection ring, name, serve countdown and power bar."""
    path = ROOT + "/HUD%d" % (i + 1)
    return node("HUD%d" % (i + 1), components=[follow("/Players/P%d" % (i + 1), (0, -HAND_Y, 0))], children=[
        scaled(node("Selector", active=False, components=[
            {"class": "MGPelota_PlayerSelector"},
            {"class": "ToolkitSprite", "fields": {"collection": "pelota_court", "spriteName": "selector",
                                                  "sortingOrder": 4, "color": TINTS[i]}}]), (1.4, 0.45, 1)),
        text("Name", "P%d" % (i + 1), (0, -22, 0), 22, TINTS[i], order=25),
        {"name": "ServeTimer", "transform": {"position": [0, 150, 0]},
         "components": [{"class": "TextMesh", "enabled": False, "fields": {
             "text": "", "fontSize": 28, "anchor": "MiddleCenter", "alignment": "Center", "color": YELLOW,
             "sortingOrder": 26}}]},
        node("PowerBar", pos=(50, 20, 0), active=False, children=[
            sprite("Back", "pelota_court", "power_bar", (0, 50, 0), order=26, scale=(0.25, 1.6, 1), color="#202020"),
            node("Scaler", children=[sprite("Fill", "pelota_court", "power_bar", (0, 50, 0), order=27,
                                            scale=(0.2, 1.5, 1), color="#00FF00")])])])


def animation_set(i):
    path = ROOT + "/Sets/" + HEROES[i]
    return node(HEROES[i], active=False, components=[
        {"class": "MGPelota_PlayerAnimations", "fields": {
            "characterAnimator": ref(path + "/Body", "SpriteAnimator"),
            "followTarget": ref(path, "Follow_PerspectiveToOrthographic")}},
        follow(None, (0, -HAND_Y, 0))], children=[
        {"name": "Body", "transform": {"position": [0, 0, 0]}, "components": [
            {"class": "ToolkitSprite", "fields": {"collection": "pelota_" + HEROES[i], "spriteName": "idleR_00",
                                                  "sortingOrder": 10}},
            {"class": "SpriteAnimator", "fields": {"library": "pelota_" + HEROES[i],
                                                   "playAutomatically": True}}]}])


def board():
    digits = ["digit_%d" % d for d in range(10)]

    def digit(name, pos):
        return sprite(name, "pelota_digits", "digit_0", pos, order=31)
    return node("Board", pos=(0, 300, 0), children=[
        node("Party2v2", active=False, children=[
            sprite("Frame", "pelota_court", "scoreboard", order=29, scale=(7, 1.4, 1), color="#203040"),
            digit("T1Tens", (-220, 0, 0)), digit("T1Units", (-180, 0, 0)),
            digit("MinTens", (-60, 0, 0)), digit("MinUnits", (-25, 0, 0)),
            digit("SecTens", (25, 0, 0)), digit("SecUnits", (60, 0, 0)),
            digit("T2Tens", (180, 0, 0)), digit("T2Units", (220, 0, 0)),
            text("Team1Label", "P1 + P2", (-200, -45, 0), 20, WHITE, order=32),
            text("Team2Label", "P3 + P4", (200, -45, 0), 20, WHITE, order=32)]),
        node("Story1vAI", active=False), node("Story2vAI", active=False), node("Party1v1", active=False),
        text("Clock", "02:30", (0, -45, 0), 22, YELLOW, order=32),
        text("Team1", "0", (-300, 0, 0), 30, WHITE, order=32),
        text("Team2", "0", (300, 0, 0), 30, WHITE, order=32)]), digits


def bounce_arrow():
    path = ROOT + "/BounceArrow"
    arrows = [("Top", "arrow_down", (0, 40, 0)), ("Right", "arrow_left", (40, 0, 0)),
              ("Down", "arrow_up", (0, -40, 0)), ("Left", "arrow_right", (-40, 0, 0))]
    return node("BounceArrow", components=[
        {"class": "MGPelota_BounceArrow", "fields": {
            "topArrow": ref(path + "/Top", "ToolkitSprite"), "rightArrow": ref(path + "/Right", "ToolkitSprite"),
            "downArrow": ref(path + "/Down", "ToolkitSprite"), "leftArrow": ref(path + "/Left", "ToolkitSprite"),
            "myBall": ref("/Ball", "MGPelota_Ball"),
            "perspectiveToOrthographic": ref(path, "Follow_PerspectiveToOrthographic")}},
        follow("/Markers/BouncePoint1")], children=[
        sprite(n, "pelota_court", s, p, order=20, color="#FFEB0400") for n, s, p in arrows])


def seat_controls(i):
    path = ROOT + "/Tutorial/Seat%d" % (i + 1)
    return node("Seat%d" % (i + 1), pos=(PANEL_X[i], -200, 0), active=False, components=[
        {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
        sprite("Avatar", "party_icons", "avatar_" + HEROES[i], (0, 40, 0), order=43),
        text("Label", "P%d" % (i + 1), (0, -10, 0), 26, order=43),
        localized(text("Human", "", (0, -40, 0), 18, order=43, active=False), "MG_WALLBALL_CONTROLS"),
        localized(text("Cpu", "", (0, -40, 0), 20, GREY, order=43, active=False), "PARTY_CPU")])


def tutorial_card():
    return node("Tutorial", active=False, components=[
        {"class": "ToolkitSprite", "fields": {"collection": "party_tutorial", "spriteName": "tutorial_card",
                                              "sortingOrder": 40}},
        controls_manager([ROOT + "/Tutorial/Seat%d" % (i + 1) for i in range(4)], "MG_WALLBALL_CONTROLS")],
        children=[seat_controls(i) for i in range(4)] + [
            localized(text("Title", "", (0, 130, 0), 44, YELLOW, order=42), "MG_WALLBALL", upper=True),
            localized(text("Body", "", (0, 60, 0), 22, order=42), "MG_WALLBALL_RULES_1"),
            localized(text("Body2", "", (0, 25, 0), 22, order=42), "MG_WALLBALL_RULES_2"),
            localized(text("Go", "", (0, -110, 0), 26, GREY, order=42), "MENU_PRESS_START")])


def wallball_scene():
    board_node, digits = board()
    b = ROOT + "/Board/Party2v2/"
    sets = [ref(ROOT + "/Sets/" + h, "MGPelota_PlayerAnimations") for h in HEROES]
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": ROOT + "/Tutorial",
        "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref("/Players/P%d" % (i + 1), "MGPlayer") for i in range(4)],
        "playerList": [ref("/Players/P%d" % (i + 1), "MGPelota_Player") for i in range(4)],
        "story_Quab_Orvanel_QuabAlt_OrvanelAlt_animations": sets,
        "party_Quab_Orvanel_QuabAlt_OrvanelAlt_animations": sets,
        "ground": ref("/Court/Ground", "Collider"), "roof": ref("/Court/Roof", "Collider"),
        "leftWall": ref("/Court/WallBack", "Collider"), "rightWall": ref("/Court/WallFront", "Collider"),
        "backWall": ref("/Court/SideFar", "Collider"), "frontWall": ref("/Court/SideNear", "Collider"),
        "timer_text": ref(ROOT + "/Board/Clock", "TextMesh"),
        "scoreBoard_StoryMode_1vAI": ROOT + "/Board/Story1vAI", "scoreBoard_StoryMode_2vAI": ROOT + "/Board/Story2vAI",
        "scoreBoard_PartyGame_1v1": ROOT + "/Board/Party1v1", "scoreBoard_PartyGame_2v2": ROOT + "/Board/Party2v2",
        "team1_ptsSpriteRenderer_tens": ref(b + "T1Tens", "ToolkitSprite"),
        "team1_ptsSpriteRenderer_units": ref(b + "T1Units", "ToolkitSprite"),
        "team2_ptsSpriteRenderer_tens": ref(b + "T2Tens", "ToolkitSprite"),
        "team2_ptsSpriteRenderer_units": ref(b + "T2Units", "ToolkitSprite"),
        "timerSprites": digits,
        "timerSprite_minutes_tens": ref(b + "MinTens", "ToolkitSprite"),
        "timerSprite_minutes_units": ref(b + "MinUnits", "ToolkitSprite"),
        "timerSprite_seconds_tens": ref(b + "SecTens", "ToolkitSprite"),
        "timerSprite_seconds_units": ref(b + "SecUnits", "ToolkitSprite")}
    objects = [
        {"name": "CourtCamera", "transform": {"position": [1.5, 13, -35], "rotation": [15, 0, 0]},
         "components": [{"class": "Camera", "fields": {"orthographic": False, "fieldOfView": 40, "depth": -1,
                                                       "cullingMask": 1 << COURT_LAYER, "nearClipPlane": 0.3,
                                                       "farClipPlane": 200, "backgroundColor": "#1E2A3C"}}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 0,
                                                       "clearFlags": "Nothing",
                                                       "cullingMask": 0xFFFFFFFF ^ (1 << COURT_LAYER),
                                                       "backgroundColor": "#1E2A3C"}}]},
        {"template": "_FONTMANAGER"},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        court(), ball(), markers(),
        node("Players", children=[player(i) for i in range(4)]),
        node("Sights", children=[sight(i) for i in range(4)]),
        node("MG_WALLBALL", components=[{"class": "MGPelota", "fields": fields}], children=[
            node("Sets", children=[animation_set(i) for i in range(4)]),
            board_node, bounce_arrow(),
            scaled(node("BallShadow", components=[
                {"class": "ToolkitSprite", "fields": {"collection": "pelota_court", "spriteName": "ball_shadow",
                                                      "sortingOrder": 3, "color": "#00000090"}},
                {"class": "MGPelota_BallShadow", "fields": {
                    "myBall": "/Ball", "mySpriteRenderer": ref(ROOT + "/BallShadow", "ToolkitSprite"),
                    "worldPosCamera": ref("/CourtCamera", "Camera"), "myCamera": ref("/Main Camera", "Camera")}}]),
                   (0.5, 0.2, 1)),
            node("Mark", components=[
                {"class": "ToolkitSprite", "fields": {"collection": "pelota_court", "spriteName": "mark",
                                                      "sortingOrder": 6, "color": "#FFFFFF00"}}, follow(None)]),
            node("Light", pos=(0, 330, 0), components=[
                {"class": "ToolkitSprite", "fields": {"collection": "pelota_court", "spriteName": "light",
                                                      "sortingOrder": 2, "color": "#FFF0B0"}},
                {"class": "MGPelota_LightGlow", "fields": {"lightFlickerSpeed": 3}}]),
            {"name": "BounceDust", "transform": {"position": [0, -50, 0]}, "layer": COURT_LAYER,
             "components": [{"class": "ParticleSystem", "fields": {
                 "main": {"loop": False, "playOnAwake": False, "startLifetime": 0.4, "startSpeed": 3,
                          "startSize": 0.15, "gravityModifier": 1, "startColor": "#E0D0B0"},
                 "emission": {"rateOverTime": 0}, "shape": {"type": "Sphere", "radius": 0.2}}}]},
            tutorial_card()] + [hud(i) for i in range(4)])]
    return {"objects": objects}


def art():
    clips = [{"name": n, "frames": f, "fps": fps, "wrap": w,
              "events": [{"frame": fr, "text": t, "int": k} for fr, t, k in ev]} for n, f, fps, w, ev in CLIPS]
    heroes = [{"name": "pelota_" + h, "frameSize": [96, 128], "pivot": [48, 124], "shape": "character", "color": c,
               "pixelsPerUnit": 1, "clips": clips}
              for h, c in zip(HEROES, ["#C87830", "#3080C8", "#A05030", "#30A080"])]
    return {"collections": heroes + [
        {"name": "pelota_court", "frameSize": [64, 64], "pivot": [32, 32], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 1, "labels": False,
         "sprites": ["selector", "ball_shadow", "arrow_up", "arrow_right", "arrow_down", "arrow_left", "mark",
                     "power_bar", "light", "scoreboard"]},
        {"name": "pelota_court3d", "frameSize": [32, 32], "pivot": [16, 16], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 40, "labels": False, "sprites": ["ball", "cross_sight"]},
        {"name": "pelota_digits", "frameSize": [32, 40], "shape": "glyphs", "color": "#FFEB04",
         "sprites": [{"name": "digit_%d" % d, "label": str(d), "style": "key"} for d in range(10)]}]}


def main():
    write_json(os.path.join(CONTENT, "scenes", "MG_WALLBALL.json"), wallball_scene())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_wallball.json"), art())


if __name__ == "__main__":
    main()
