#!/usr/bin/env python3
"""Writes the developer's test scenes, reached from the developer menu "MENU_TEMP" and with `--scene`:

  content/scenes/LVL_SANDBOX.json     the fighting sandbox: the level frame of a story level, a floor, the
                                      `SandBox` keeping up to 15 enemies coming at four spawn points (the
                                      heroes with 10000 health), the skin and charged-attack test on Quab
                                      (H, N, F), the fall tester (B), the animation tester on a placed enemy
                                      (Space, arrows), the camera groups (keypad 1-4), the on-screen log on
                                      the screen camera's layer, and a note and a pointer logger on a crate
  content/scenes/LVL_NAVTEST.json     the navigation tests: a floor with a block on its mesh, the first-frame
                                      sample, ray and path, a mesh obstacle pushed at a mark, a path drawn
                                      and walked between two marks, and an agent walked by the keys
  content/scenes/LVL_RENDERTEST.json  the rendering experiments: a camera with a scaled projection and a
                                      shader copy of the picture, two point sets on quads, a picture loaded
                                      from the data folder, and Escape to quit

    python3 tools/devtools/dev_scenes.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "levels"))
import story_level as L  # noqa: E402
from scene_parts import quad, ref, write_json  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")


def obj(name, pos=(0, 0, 0), components=(), children=(), active=True, rotation=None, scale=None, layer=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": list(components)}
    if rotation:
        o["transform"]["rotation"] = list(rotation)
    if scale:
        o["transform"]["scale"] = list(scale)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    if layer is not None:
        o["layer"] = layer
    return o


def debug_canvas():
    """The on-screen log, drawn by the screen camera (layer 6) in its top-left corner."""
    line = obj("LogLine", (0, 0, 0), [{"class": "TextMesh", "fields": {
        "text": "", "fontSize": 12, "anchor": "UpperLeft", "alignment": "Left", "color": "#F0F0A0",
        "sortingOrder": 300}}], active=False, layer=6)
    content = obj("Content", layer=6)
    return obj("DebugCanvas", (-620, 220, 0), [{"class": "OnScreenLog", "fields": {
        "logLineTemplate": "/DebugCanvas/LogLine", "logScrollRect": "/DebugCanvas/View/Content",
        "lineHeight": 34, "visibleLines": 10}}],
        [line, obj("View", children=[content], layer=6)], layer=6)


def sandbox():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL01_Village"])
    objects += [L.camera_area("AREA_SANDBOX", -10, 10)]
    objects += L.ground(-24, 24, [0.45, 0.5, 0.42, 1])
    spawns = [obj("Spawn%d" % i, (x, 0, z)) for i, (x, z) in enumerate([(-18, -2), (-18, 2), (18, -2), (18, 2)])]
    crate = obj("Crate", (8, 0, 3), [quad(2, 2, [0.6, 0.42, 0.2, 1], 3, None),
        {"class": "BoxCollider", "fields": {"size": [2, 2, 2], "center": [0, 1, 0]}},
        {"class": "InspectorToolTip", "fields": {"message": "The pointer logger's crate: hover it to log."}},
        {"class": "MouseEventsDispatcher"}])
    dummy = L.placed_enemy("AnimDummy", "Characters/ENEMY_BASE", [12, 0, 4], health=10000)
    objects += [
        obj("SpawnPoints", children=spawns), crate, dummy,
        obj("Sandbox", components=[{"class": "SandBox", "fields": {
            "auto": True, "spawnFrq": 1.0, "enemiesCap": 15,
            "enemies": ["Characters/ENEMY_BASE", "Characters/ENEMY_FAT"],
            "spawnPoints": ["/SpawnPoints/Spawn%d" % i for i in range(4)]}}]),
        obj("Testers", components=[
            {"class": "TestVariZot2", "fields": {"character": ref("/Quab", "Character"),
                                                 "quabAfricaTemplate": "/Quab"}},
            {"class": "FallTester"},
            {"class": "EnemyAnimTester", "fields": {"anims": "enemy_base", "enemies": [ref("/AnimDummy", "Character")]}},
            {"class": "TestFollowCamera", "fields": {"group1": ["/Quab", "/Orvanel"], "group2": ["/Quab"],
                                                     "group3": ["/Orvanel"], "group4": ["/Crate"]}},
            {"class": "InputMapperTester"}, {"class": "ResourcesWrapper"}]),
        debug_canvas(),
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -4, cam="AREA_SANDBOX"),
    ]
    write_json(os.path.join(CONTENT, "scenes", "LVL_SANDBOX.json"), {"objects": objects})


def camera(extra=()):
    return obj("Main Camera", (0, 20, -20), [
        {"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 8, "depth": 0,
                                       "backgroundColor": "#202830"}}] + list(extra), rotation=(45, 0, 0))


def navtest():
    floor = [
        obj("Floor", (0, -0.5, 0), [{"class": "BoxCollider", "fields": {"size": [30, 1, 16]}},
                                    {"class": "NavMeshSource", "fields": {"size": [30, 1, 16]}},
                                    {"class": "NavMeshSurface"}], layer=10),
        obj("FloorView", (0, 0, 0), [quad(30, 16, [0.4, 0.45, 0.5, 1], -10)], rotation=(90, 0, 0)),
        obj("Block", (0, 1, 0), [{"class": "BoxCollider", "fields": {"size": [2, 2, 8]}},
                                 quad(2, 2, [0.7, 0.3, 0.3, 1], 0)], layer=10),
    ]
    objects = [camera()] + floor + [
        obj("BugTest", (-10, 0, -5), [{"class": "NavMeshBugTest"}]),
        obj("Chaser", (-8, 0, 5), [{"class": "NavObstacle"},
                                   {"class": "NavMeshObstacleTest", "fields": {
                                       "obs": ref("/Chaser", "NavObstacle"), "player": "/PathEnd", "moveSpeed": 2}}]),
        obj("PathStart", (-10, 0, 0), [quad(0.6, 0.6, [0.2, 0.9, 0.2, 1], 5)]),
        obj("PathEnd", (10, 0, 1), [quad(0.6, 0.6, [0.9, 0.9, 0.2, 1], 5)]),
        obj("Paths", components=[{"class": "NavMeshTests", "fields": {
            "start": "/PathStart", "end": "/PathEnd", "move": True, "testFixPath": True}}]),
        obj("Walker", (6, 0, -4), [{"class": "NavAgent"}, quad(0.8, 0.8, [0.3, 0.6, 1, 1], 6),
                                   {"class": "test_navmesh", "fields": {"agent": ref("/Walker", "NavAgent"),
                                                                        "speed": 3}}]),
    ]
    write_json(os.path.join(CONTENT, "scenes", "LVL_NAVTEST.json"), {"objects": objects})


def rendertest():
    cam = camera([{"class": "CamPrj", "fields": {"_camera": ref("/Main Camera", "Camera"), "scale": [1, 1, 1]}},
                  {"class": "ShadowsPostProcess", "fields": {"shader": "Zot/ShadowShader"}}])
    objects = [cam,
               obj("Points", (-4, 0, 0), [quad(6, 6, [0.9, 0.9, 0.9, 1], 0),
                                          {"class": "RTT", "fields": {"material": ref("/Points", "MeshRenderer")}}],
                   rotation=(45, 0, 0)),
               obj("Flow", (4, 0, 0), [quad(6, 6, [0.8, 0.8, 1.0, 1], 0),
                                       {"class": "RTT2", "fields": {
                                           "material": ref("/Flow", "MeshRenderer"),
                                           "fadeCurve": [[0, 0, 0, 0], [1, 1, 0, 0], [3, 0, 0, 0]],
                                           "timeCurve": [[0, 0, 1, 1], [3, 3, 1, 1]], "moveMul": 1}}],
                   rotation=(45, 0, 0)),
               obj("UserPicture", (0, 4, 4), [{"class": "PlainSprite"}, {"class": "UserTextureLoader"}],
                   rotation=(45, 0, 0)),
               obj("Platform", components=[{"class": "DemoPlatform"}])]
    write_json(os.path.join(CONTENT, "scenes", "LVL_RENDERTEST.json"), {"objects": objects})


if __name__ == "__main__":
    sandbox()
    navtest()
    rendertest()
