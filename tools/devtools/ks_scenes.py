#!/usr/bin/env python3
"""Writes the showcase demo, a pair of scenes outside the game's flow, and what they use:

  content/scenes/KS_scene1.json         the demo's menu: the two heroes on a floor before one of three
                                        backdrops, a crowd of extras dressed at random, the cutscene objects
                                        the menu lists (a walk with a zoom, a bubble and a shake; a throw of
                                        the throwing toy; a flight and a flash of the screen), the dressing
                                        keys, the post-processing panel and the following camera with bloom
  content/scenes/KS_scene2.json         the brawl ("RISSA!" in the menu): the heroes, the crowd, the
                                        throwing toy on its arrow for the keyboard (arrows aim, space charges
                                        and throws) and a short cutscene of the heroes squaring up
  content/timelines/KS_*.json           the cutscenes
  content/resources/Demo/*.json         the projectile, its preview dot and its landing marker
  content/sprites/placeholders_demo.json the art list; draw it with
                                        `placeholder_art sprites/placeholders_demo.json sprites`

World units are metres (20 pixels each); the camera rig looks down at the floor from (0, 60, -70).

    python3 tools/devtools/ks_scenes.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "levels"))
from scene_parts import kinematic, quad, ref, trigger_box, write_json  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content")
ART = "ks_demo"


def sprite(name, order=0, color=None):
    fields = {"collection": ART, "spriteName": name, "sortingOrder": order}
    if color:
        fields["color"] = color
    return {"class": "ToolkitSprite", "fields": fields}


def obj(name, pos=(0, 0, 0), components=(), children=(), active=True, rotation=None, scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": list(components)}
    if rotation:
        o["transform"]["rotation"] = list(rotation)
    if scale:
        o["transform"]["scale"] = list(scale)
    if children:
        o["children"] = list(children)
    if not active:
        o["active"] = False
    return o


def hero(name, collection, x):
    shadow = obj("Shadow", (0, 0.02, 0), [sprite("shadow", -1, "#00000060"), {"class": "KSShadowDirection"}])
    return obj(name, (x, 0, 0), [
        {"class": "ToolkitSprite", "fields": {"collection": collection, "spriteName": collection + "_idle_00",
                                              "material": {"shader": "Zot/CharacterBase_LIT"}}},
        {"class": "SpriteAnimator", "fields": {"library": collection}}], [shadow])


COLOURS_UP = ["#C83C3C", "#3C78C8", "#E8C040", "#60A860"]
COLOURS_DOWN = ["#303848", "#704828", "#A0A0A0"]
COLOURS_SHOES = ["#202020", "#803020", "#F0F0F0"]
COLOURS_HAIR = ["#181008", "#B07830", "#E0D070"]


def extra(i, x, z):
    """An extra of the crowd: a body and its parts, dressed at random when the scene starts."""
    base = "/Crowd/Extra%d/" % i
    parts = ["Shirt", "Skirt", "Trousers", "Belt", "ShoesA", "ShoesB", "Eyebrows", "FringeA", "FringeB",
             "HairA", "HairB"]
    pictures = {"Shirt": "shirt", "Skirt": "skirt", "Trousers": "trousers", "Belt": "belt", "ShoesA": "shoes_a",
                "ShoesB": "shoes_b", "Eyebrows": "eyebrows", "FringeA": "fringe_a", "FringeB": "fringe_b",
                "HairA": "hair_a", "HairB": "hair_b"}
    children = [obj("Body", (0, 2, 0), [sprite("extra_body", 0, "#E8C8A0"), {"class": "SpriteAnimator",
                                                                  "fields": {"library": ART}}],
                    scale=(0.8, 1.8, 1))]
    # Where each part sits on the figure (height in metres) and how large it is drawn.
    places = {"Shirt": (2.2, 0.8), "Skirt": (1.2, 0.7), "Trousers": (1.2, 0.7), "Belt": (1.7, 0.35),
              "ShoesA": (0.2, 0.4), "ShoesB": (0.2, 0.4), "Eyebrows": (3.3, 0.25), "FringeA": (3.5, 0.4),
              "FringeB": (3.5, 0.4), "HairA": (3.7, 0.6), "HairB": (3.7, 0.6)}
    children += [obj(p, (0, places[p][0], -0.01 * (k + 1)), [sprite(pictures[p], k + 1)],
                     scale=(places[p][1], places[p][1], 1)) for k, p in enumerate(parts)]

    def part(p):
        return ref(base + p, "ToolkitSprite")

    return obj("Extra%d" % i, (x, 0, z), [{"class": "RandomizeWoman", "fields": {
        "UpColors": COLOURS_UP, "DownColors": COLOURS_DOWN, "ShoesColors": COLOURS_SHOES, "HairColors": COLOURS_HAIR,
        "clothDown": [part("Skirt"), part("Trousers")], "belt": part("Belt"), "shirt": part("Shirt"),
        "shoes": [part("ShoesA"), part("ShoesB")], "eyebrows": part("Eyebrows"),
        "fringes": [part("FringeA"), part("FringeB")], "hairs": [part("HairA"), part("HairB")]}}], children)


def crowd():
    extras = [extra(i, x, z) for i, (x, z) in enumerate([(-9, 4), (-6, 5), (6, 5), (9, 4), (0, 6)])]
    return obj("Crowd", components=[{"class": "KSDesyncIdles", "fields": {"randomTime": 1.0}}], children=extras)


def camera(bloom_intensity=0.8):
    flash = obj("Flash", (0, 0, 10), [dict(sprite("flash", 100, "#00000000"))], scale=(40, 24, 1))
    return obj("Main Camera", (0, 60, -70), [
        {"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 9, "depth": 0,
                                       "backgroundColor": "#283040"}},
        {"class": "BloomEffect", "fields": {"intensity": bloom_intensity, "threshold": 0.6, "blurSize": 1.0}},
        {"class": "KSCamerafollow", "fields": {"quab": "/Quab", "orvanel": "/Orvanel", "LimitLeft": -12,
                                               "LimitRight": 12}}], [flash], rotation=(40.6, 0, 0))


def floor_and_backdrops():
    backdrops = [obj("Backdrop%d" % i, (0, 6, 9), [quad(48, 14, colour, -20)], active=i == 0)
                 for i, colour in enumerate([[0.35, 0.45, 0.6, 1], [0.6, 0.4, 0.3, 1], [0.3, 0.5, 0.35, 1]])]
    return [obj("Floor", (0, 0, 0), [quad(48, 20, [0.5, 0.45, 0.38, 1], -30)], rotation=(90, 0, 0)),
            obj("Backdrops", children=backdrops)]


def activation(name, binding, start, duration):
    return {"type": "ActivationTrack", "name": name, "binding": binding, "data": {"postPlayback": "Inactive"},
            "clips": [{"name": name, "start": start, "duration": duration, "asset": "ActivationClip"}]}


def anim(name, binding, clips):
    return {"type": "KSSpriteAnimTrack", "name": name, "binding": binding,
            "clips": [{"name": n, "start": s, "duration": d, "asset": "KSSpriteAnimPlayable",
                       "data": {"nameAnim": n}} for n, s, d in clips]}


def cutscene(name, timeline, children, play_on_enable=True):
    return obj(name, components=[
        {"class": "TimelineDirector", "fields": {"timeline": timeline, "playOnEnable": play_on_enable,
                                                 "wrapMode": "Hold"}},
        {"class": "KSStartTimeline"}], children=children)


def timelines():
    write_json(os.path.join(CONTENT, "timelines", "KS_Walk.json"), {"duration": 4, "tracks": [
        anim("QuabWalk", "Quab", [("walk", 0, 2), ("idle", 2, 2)]),
        anim("OrvanelWalk", "Orvanel", [("walk", 0.5, 2), ("idle", 2.5, 1.5)]),
        activation("Zoom", "ZoomIn", 1, 2),
        activation("Talk", "Talk", 0.5, 2),
        activation("Shake", "Shake", 3, 0.5)]})
    write_json(os.path.join(CONTENT, "timelines", "KS_Throw.json"), {"duration": 6, "tracks": [
        anim("QuabThrow", "Quab", [("idle", 0, 2), ("quab_throw", 2, 1), ("idle", 3, 3)]),
        activation("Aim", "ThrowGame", 0, 2.2),
        activation("Follow", "FollowMark", 2.2, 2.5)]})
    write_json(os.path.join(CONTENT, "timelines", "KS_Party.json"), {"duration": 4, "tracks": [
        anim("OrvanelDance", "Orvanel", [("idle_fight", 0, 4)]),
        activation("Fly", "Flyer", 0, 1.5),
        activation("Flash", "Flash", 1.5, 2)]})
    write_json(os.path.join(CONTENT, "timelines", "KS_Brawl.json"), {"duration": 3, "tracks": [
        anim("QuabSquare", "Quab", [("idle_fight", 0, 3)]),
        anim("OrvanelSquare", "Orvanel", [("idle_fight", 0, 3)]),
        activation("Shake", "Shake", 2, 0.5)]})


def templates():
    write_json(os.path.join(CONTENT, "resources", "Demo", "KSTrajectoryPoint.json"),
               {"root": obj("TrajectoryPoint", components=[sprite("dot", 30, "#F0E040")])})
    marker = obj("Marker", (0, 0.03, 0), [sprite("marker", -5, "#E0404090")], rotation=(90, 0, 0))
    write_json(os.path.join(CONTENT, "resources", "Demo", "KSBullet.json"), {"root": obj("KSBullet", components=[
        sprite("ball", 20, "#E05030"),
        {"class": "SphereCollider", "fields": {"radius": 0.3}},
        kinematic(),
        {"class": "KSBullet", "fields": {"pointTrajectoryTemplate": "Demo/KSTrajectoryPoint",
                                         "targetTrajectory": "Marker", "numPoints": 20, "frequencyPoints": 0.1}}],
        children=[marker])})


def ground():
    return obj("Ground", (0, -0.5, 0), trigger_box((60, 1, 30)) + [
        {"class": "KSGroundTrigger", "fields": {"explosionTemplate": "RadialExplosion", "Bounce": False}}])


def menu_scene():
    walk = cutscene("CS_Walk", "KS_Walk", [
        obj("ZoomIn", components=[{"class": "KSCameraForceOrthoSize",
                                   "fields": {"camFollow": ref("/Main Camera", "KSCamerafollow"), "orthoSize": 6}}],
            active=False),
        obj("Talk", components=[{"class": "KSTalker", "fields": {"TalkRenderer": ref("/Quab/Bubble", "ToolkitSprite")}}],
            active=False),
        obj("Shake", components=[{"class": "KSShaker", "fields": {"shakeObj": "/Backdrops", "duration": 0.5,
                                                                  "strength": 1, "vibrato": 10}}], active=False)])
    throw = cutscene("CS_Throw", "KS_Throw", [
        obj("ThrowGame", (-1.2, 2.5, -0.2), [{"class": "KSGame", "fields": {
            "bulletTemplate": "Demo/KSBullet", "destAlpha": 60, "destBeta": 0, "startVelocity": 11}}],
            active=False),
        obj("FollowMark", components=[{"class": "KSSwitchCameraTarget", "fields": {
            "Cam": ref("/Main Camera", "KSCamerafollow"), "target": "/Landing"}}], active=False),
        ])
    party = cutscene("CS_Party", "KS_Party", [
        obj("Flyer", (-8, 1, 1), [sprite("ball", 20), {"class": "KSUomoPalla", "fields": {
            "start": "/FlyStart", "end": "/FlyEnd", "time": 1.2, "f": 3}}], active=False),
        obj("Flash", components=[{"class": "KSPowerupExplosion", "fields": {
            "image": ref("/Main Camera/Flash", "ToolkitSprite"), "baseColor": [1, 0, 0, 1],
            "AlphaCurve": [[0, 0, 0, 0], [0.2, 0.8, 0, 0], [1, 0, 0, 0]],
            "bloom": ref("/Main Camera", "BloomEffect"), "speed": 1}}], active=False)])
    quab = hero("Quab", "quab", -2.5)
    quab["children"].append(obj("Bubble", (1.5, 6, 0), [dict(sprite("bubble", 40), enabled=False)]))
    orvanel = hero("Orvanel", "orvanel", 2.5)
    objects = [camera()] + floor_and_backdrops() + [
        quab, orvanel,
        obj("Prop", (0, 0, 0), [sprite("prop", 25, "#D0A040")]),
        obj("PropSync", components=[{"class": "KSSocketSync", "fields": {
            "NameSocket": "Hand0", "charanimator": ref("/Orvanel", "SpriteAnimator"), "ObjToSync": "/Prop",
            "xOffset": 128, "yOffset": 200, "behind": False}}]),
        crowd(), ground(),
        obj("Landing", (6, 0, 0)), obj("FlyStart", (-8, 1, 1)), obj("FlyEnd", (8, 1, 1)),
        obj("Dressing", components=[{"class": "KSChangeScene", "fields": {
            "QuabRenderer": ref("/Quab", "ToolkitSprite"), "OrvanelTenderer": ref("/Orvanel", "ToolkitSprite"),
            "scenes": ["/Backdrops/Backdrop0", "/Backdrops/Backdrop1", "/Backdrops/Backdrop2"],
            "shirtsQuab": COLOURS_UP, "TrousersQuab": COLOURS_DOWN, "shirtsOrvanel": COLOURS_UP[::-1],
            "TrousersOrvanel": COLOURS_DOWN[::-1]}}]),
        obj("Menu", components=[
            {"class": "KSUI", "fields": {"Kscenes": [ref("/CS_Walk", "KSStartTimeline"),
                                                     ref("/CS_Throw", "KSStartTimeline"),
                                                     ref("/CS_Party", "KSStartTimeline")]}},
            {"class": "KSConfigPostprocess", "fields": {"bloom": ref("/Main Camera", "BloomEffect"),
                                                        "blurSize": 1.0, "bloomIntensity": 0.8,
                                                        "bloomThreshold": 0.6}}]),
        walk, throw, party]
    write_json(os.path.join(CONTENT, "scenes", "KS_scene1.json"), {"objects": objects})


def brawl_scene():
    arrow = obj("Arrow", (-1.2, 2.5, -0.2), [sprite("arrow", 22, "#40C0F0"),
                                            dict({"class": "KSGame", "fields": {
                                                "bulletTemplate": "Demo/KSBullet", "destAlpha": 45,
                                                "startVelocity": 9}}, enabled=False)])
    bullet = obj("KSBullet", (-1.2, 2.5, -0.2), [
        sprite("ball", 20, "#E05030"), {"class": "SphereCollider", "fields": {"radius": 0.3}}, kinematic(),
        {"class": "KSBullet", "fields": {"pointTrajectoryTemplate": "Demo/KSTrajectoryPoint",
                                         "targetTrajectory": "/KSBullet/Marker", "_freccia": "/Arrow",
                                         "startVelocity": 9}}],
        [obj("Marker", (0, 0.03, 0), [sprite("marker", -5, "#E0404090")], rotation=(90, 0, 0))])
    brawl = cutscene("CS_Brawl", "KS_Brawl", [
        obj("Shake", components=[{"class": "KSShaker", "fields": {"shakeObj": "/Backdrops"}}], active=False)])
    objects = [camera(1.0)] + floor_and_backdrops() + [
        hero("Quab", "quab", -2.5), hero("Orvanel", "orvanel", 2.5), crowd(), ground(), arrow, bullet, brawl]
    write_json(os.path.join(CONTENT, "scenes", "KS_scene2.json"), {"objects": objects})


def art():
    write_json(os.path.join(CONTENT, "sprites", "placeholders_demo.json"), {"collections": [
        {"name": ART, "frameSize": [48, 48], "pivot": [24, 24], "color": "#D8D8D8", "shape": "round",
         "pixelsPerUnit": 20, "labels": False,
         "sprites": ["ball", "dot", "marker", "shadow", "prop", "bubble", "arrow", "flash",
                     "extra_body", "shirt", "skirt", "trousers", "belt", "shoes_a", "shoes_b", "eyebrows",
                     "fringe_a", "fringe_b", "hair_a", "hair_b"],
         "clips": [{"name": "extra_idle", "frames": 2, "fps": 4, "wrap": "Loop", "events": []}]}]})


if __name__ == "__main__":
    timelines()
    templates()
    menu_scene()
    brawl_scene()
    art()
