#!/usr/bin/env python3
"""Writes the banana boat's template, its party scene and its placeholder art list:

  content/resources/Minigames/MG_BANANABOAT.json  the minigame: two boats (root, water, wave, hull, three
                                                  banana piles, two characters, six obstacles), the
                                                  danger-sign template, the splash templates, the
                                                  scrolling background and hippos, the progress bars,
                                                  the movement hints, the tutorial card and its camera
  content/scenes/MG_BANANABOAT.json               the party scene: the canvas camera the results screen
                                                  draws on, and the minigame
  content/sprites/placeholders_bananaboat.json    the art list; draw it with
                                                  `placeholder_art sprites/placeholders_bananaboat.json sprites`

The minigame is a template so that a story level can place a copy of it. Its world is laid out in world
units on the water layer (4), drawn by its own camera; the canvas camera draws the default layer only,
where the results screen opens. Boat 0 floats about 7.7 above its root, the height where the water's push
matches the boat's weight.

    python3 tools/party/bananaboat_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import HEROES, controls_manager, localized, node, ref, seat_controls_fields, sprite, text, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
LAYER = 4
TEXT = 0.035
ROOTS = ["Boat1Root", "Boat2Root"]
ROOT_Y = [0, -17.74]  # boat 0's root is moved to -7.74 in the party; boat 1 floats about 10 lower
PILE_X = [-8, 0, 8]
SEAT_X = [-5, 5]
# Obstacles per side: kind, picture, weight, repair flags (Nuffel, Teskan), grows, local x.
OBSTACLES = [("Croc", "CROCCOSAURUS_REX", 0.6, True, True, False),
             ("Bird", "ANGEL_OF_DEATH", 0.5, False, True, False),
             ("Leak", "KLEE_BOMB", 1.0, True, True, True)]
SIDE_X = {"Left": [-17.5, -13.0, -9.5], "Right": [17.5, 13.0, 9.5]}


def label(name, value, pos, size=32, color="#FFFFFF", order=30, active=True):
    o = text(name, value, pos, size, color, order, active)
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


def on_layer(o):
    o["layer"] = LAYER
    for c in o.get("children", []):
        on_layer(c)
    return o


def hint(name, pos, action, value, path, active=False):
    return {"name": name, "active": active, "transform": {"position": list(pos), "scale": [TEXT, TEXT, 1]},
            "components": [{"class": "MGButtonHint", "fields": {"actionID": action,
                                                                 "keyboardTextMesh": ref(path, "TextMesh")}},
                           {"class": "TextMesh", "fields": {"text": value, "fontSize": 26, "anchor": "MiddleCenter",
                                                            "alignment": "Center", "color": "#FFFFFF",
                                                            "sortingOrder": 40}}]}


def animated(name, library, clip, pos=(0, 0, 0), order=10, enabled=True, collection=None):
    o = sprite(name, collection or library, clip + "_00", pos, order, enabled=enabled)
    o["components"].append({"class": "SpriteAnimator", "fields": {"library": library}})
    return o


def banana_pile(b, i):
    path = "%s/Boat/Piles/Pile%d" % (ROOTS[b], i + 1)
    ps = {"class": "ParticleSystem", "fields": {
        "main": {"startColor": "#FFE040", "startLifetime": 1.2, "startSpeed": 4, "startSize": 0.5,
                 "gravityModifier": 1.5, "simulationSpace": "World", "playOnAwake": True},
        "emission": {"rateOverTime": 0},
        "shape": {"type": "Cone", "radius": 1.0, "angle": 30},
        "forceOverLifetime": {"enabled": True, "force": [0, 0, 0]},
        "collision": {"enabled": True, "type": "Planes", "planes": [ref(ROOTS[b] + "/WaterLine", "Transform")],
                      "lifetimeLoss": 1}}}
    handler = {"class": "BananaboatParticleHandler", "fields": {
        "part": ref(path + "/PS", "ParticleSystem"), "splash": "FX/Splash", "underWaterBanana": "FX/SinkingBanana"}}
    return node("Pile%d" % (i + 1), pos=(PILE_X[i], 0, 0), components=[
        {"class": "ToolkitSprite", "fields": {"collection": "bananaboat_bananas", "spriteName": "bananas group 6",
                                              "sortingOrder": 12}},
        {"class": "BananaboatBanana", "fields": {"bananaPS": ref(path + "/PS", "ParticleSystem"),
                                                 "bananaQuantity": 100, "playSoundOnMove": True}}],
                children=[node("PS", pos=(0, 0.6, 0), components=[ps, handler])])


def character(b, k):
    slot = b * 2 + k
    path = "%s/Boat/P%d" % (ROOTS[b], slot + 1)
    return node("P%d" % (slot + 1), pos=(SEAT_X[k], 0.75, 0), components=[
        {"class": "MGBananaboat_Player", "fields": {"id": slot, "imNuffel": k == 0,
                                                    "myBoat": ref(ROOTS[b] + "/Boat", "Bananaboat"),
                                                    "spriteAnimator": ref(path + "/Body", "SpriteAnimator")}},
        {"class": "BananaboatWeight", "fields": {"weight": 1.0, "addOnStart": True}}], children=[
        animated("Body", "bananaboat_" + HEROES[slot], "idle", (0, 0, 0), order=20),
        label("Label", "P%d %s" % (slot + 1, "Nuffel" if k == 0 else "Teskan"), (0, 4.0, 0), 26)])


def obstacle(b, side, j):
    name, kind, weight, quab, orvanel, grows = OBSTACLES[j]
    obj = side + name
    path = "%s/Boat/%s" % (ROOTS[b], obj)
    x = SIDE_X[side][j]
    fields = {"obstacleType": kind, "canBeRepairedByQuab": quab, "canBeRepairedByOrvanel": orvanel,
              "spriteAnimator": ref(path + "/Anim", "SpriteAnimator"),
              "nuffelIcon": path + "/NuffelIcon", "teskanIcon": path + "/TeskanIcon",
              "nuffelHintButton": ref(path + "/NuffelHint", "MGButtonHint"),
              "teskanHintButton": ref(path + "/TeskanHint", "MGButtonHint"),
              "growOverTime": grows, "growAfterSeconds": 5.0}
    children = []
    if kind == "CROCCOSAURUS_REX":
        fields["mySpriteRenderer"] = ref(path + "/Bite", "ToolkitSprite")
        children += [animated("Anim", "bananaboat_croc", "IDLE_FLOATING", (0, -0.6, 0), order=14, enabled=False),
                     sprite("Bite", "bananaboat_scene", "croc_bite", (0, -0.2, 0), order=15, enabled=False),
                     sprite("Foam", "bananaboat_scene", "foam", (0, -1.2, 0), order=16, enabled=False,
                            extra=[{"class": "BananaboatCrocodileFoam", "fields": {
                                "spriteRenderer": ref(path + "/Foam", "ToolkitSprite"),
                                "crocodileToFollow": ref(path + "/Anim", "ToolkitSprite")}}]),
                     sprite("Mask", "bananaboat_scene", "croc_mask", (0, -0.6, 0), order=13, enabled=False,
                            extra=[{"class": "BananaboatCroccoMask", "fields": {
                                "syncSprite": ref(path + "/Bite", "ToolkitSprite"),
                                "mySprite": ref(path + "/Mask", "ToolkitSprite")}}])]
    elif kind == "ANGEL_OF_DEATH":
        children += [animated("Anim", "bananaboat_bird", "INTRO", (0, 1.2, 0), order=18)]
        children[-1]["components"].append({"class": "Bananaboat_Hambrisk"})
    else:
        fields["fxParticle"] = ref(path + "/Water0", "ParticleSystem")
        fields["fxParticles"] = [ref(path + "/Water%d" % i, "ParticleSystem") for i in range(4)]
        children += [animated("Anim", "bananaboat_leak", "INTRO", (0, 0.3, 0), order=14)]
        for i in range(4):
            children.append(node("Water%d" % i, pos=(0, 0.4, 0), components=[{"class": "ParticleSystem", "fields": {
                "main": {"startColor": "#80C0FF", "startLifetime": 0.6, "startSpeed": 2 + i, "startSize": 0.3,
                         "gravityModifier": 1, "playOnAwake": False},
                "emission": {"rateOverTime": 6 + 6 * i}, "shape": {"type": "Cone", "radius": 0.2, "angle": 15}}}]))
    children += [sprite("NuffelIcon", "bananaboat_scene", "icon_nuffel", (-0.6, 2.6, 0), order=24, active=False,
                        scale=(0.6, 0.6, 1), color="#C87830"),
                 sprite("TeskanIcon", "bananaboat_scene", "icon_teskan", (0.6, 2.6, 0), order=24, active=False,
                        scale=(0.6, 0.6, 1), color="#3070C8"),
                 localized(hint("NuffelHint", (-0.6, 3.6, 0), "Grab", "", path + "/NuffelHint"), "ACTION_GRAB"),
                 localized(hint("TeskanHint", (0.6, 3.6, 0), "Grab", "", path + "/TeskanHint"), "ACTION_GRAB")]
    return node(obj, pos=(x, 0.4, 0), active=False, components=[
        {"class": "BananaboatWeight", "fields": {"weight": weight, "addOnEnable": True,
                                                 "myObstacle": ref(path, "BananaboatObstacle")}},
        {"class": "BananaboatObstacle", "fields": fields}], children=children)


def boat_root(b):
    root = ROOTS[b]
    boat = root + "/Boat"
    fields = {"totalDistance": 400, "boatSpeed": 10, "boatLenght": 38,
              "bigWave": ref(root + "/Wave", "BananaboatWeight_Wave"),
              "myPlayers": [ref("%s/P%d" % (boat, b * 2 + k + 1), "MGPlayer") for k in range(2)],
              "myRigidbody": ref(boat, "RigidBody2D"),
              "dangerSignalTemplate": ref("DangerTemplate", "BananaboatDanger"),
              "leftObstacles": [ref("%s/Left%s" % (boat, o[0]), "BananaboatWeight") for o in OBSTACLES],
              "rightObstcles": [ref("%s/Right%s" % (boat, o[0]), "BananaboatWeight") for o in OBSTACLES]}
    hull = node("Boat", pos=(0, 7.74, 0), components=[
        {"class": "Bananaboat", "fields": fields},
        {"class": "RigidBody2D", "fields": {"mass": 1, "gravityScale": 0.0955, "drag": 2.0, "constraints": 5}},
        {"class": "BoxCollider2D", "fields": {"size": [38, 1.5]}}], children=[
        sprite("Hull", "bananaboat_scene", "hull", (0, 0, 0), order=10, scale=(38, 1.5, 1), color="#F0D030"),
        sprite("Tube", "bananaboat_scene", "tube", (0, 0.9, 0), order=11, scale=(36, 0.4, 1), color="#E8B020"),
        node("Piles", pos=(0, 1.6, 0), children=[banana_pile(b, i) for i in range(3)])]
        + [character(b, k) for k in range(2)]
        + [obstacle(b, side, j) for side in ("Left", "Right") for j in range(3)])
    # The second boat's progress display rides under its root, so that it goes when story play switches
    # the boat off; the root never moves, so the display keeps its place.
    display = [node("UI", children=[progress(b, 12.6 - ROOT_Y[b])])] if b == 1 else []
    # Nearer objects are drawn over farther ones: the lower boat stands in front of the upper boat's water
    # (the party puts boat 0's root at z -6.666).
    return node(root, pos=(0, ROOT_Y[b], -7.5 if b == 1 else 0), children=display + [
        # The wave comes before the boat, so that it has left the deck's count in the frame the boat sums.
        node("Wave", pos=(40, 0, 0), components=[{"class": "BananaboatWeight_Wave", "fields": {
            "myBoat": ref(boat, "Bananaboat"), "weight": 1.5, "addOnStart": True}}]),
        node("Water", components=[
            {"class": "BananaboatWater", "fields": {"myBoat": ref(boat, "Bananaboat")}},
            {"class": "BoxCollider2D", "fields": {"isTrigger": True, "size": [80, 14], "offset": [0, 5]}}], children=[
            sprite("Surface", "bananaboat_scene", "water", (0, -7.7, 0.5), order=2, scale=(90, 30, 1), color="#2060A0"),
            sprite("Front", "bananaboat_scene", "water", (0, 6.6, -0.5), order=17, scale=(90, 0.8, 1), color="#3A80C0C0")]),
        node("WaterLine", pos=(0, 6.8, 0)),
        hull])


def danger_template():
    return node("DangerTemplate", active=False, components=[
        {"class": "BananaboatDanger", "fields": {"pulseSprite": ref("DangerTemplate/Pulse", "ToolkitSprite")}}],
        children=[sprite("Sign", "bananaboat_scene", "danger", (0, 4.5, 0), order=30),
                  sprite("Pulse", "bananaboat_scene", "pulse", (0, 4.5, 0), order=29, active=False)])


def progress(b, y):
    path = "UI/Boat%d" % (b + 1) if b == 0 else "%s/UI/Boat%d" % (ROOTS[b], b + 1)
    return node("Boat%d" % (b + 1), pos=(-4, y, 0), children=[
        sprite("Bar", "bananaboat_bar", "bar", order=40),
        sprite("Icon", "bananaboat_scene", "boat_icon", (0, 0.4, 0), order=42, extra=[
            {"class": "MGBananaboat_UI_Boat", "fields": {
                "myBoat": ref(ROOTS[b] + "/Boat", "Bananaboat"),
                "bananaQuantitySprites": [ref(path + "/Bananas/B%d" % (i + 1), "ToolkitSprite") for i in range(4)],
                "myBar": ref(path + "/Bar", "ToolkitSprite"),
                "bananaPercentageText": ref(path + "/Percent", "TextMesh")}}]),
        node("Bananas", pos=(12, 0, 0), children=[sprite("B%d" % (i + 1), "bananaboat_scene", "banana_icon",
                                                         (i * 1.1, 0, 0), order=41) for i in range(4)]),
        label("Percent", "100%", (17.2, 0, 0), 30, "#00FF00"),
        label("Name", "P%d P%d" % (b * 2 + 1, b * 2 + 2), (-11.5, 0, 0), 26)])


def background():
    def row(name, spr, y, color, count, step, scale, order):
        return node(name, children=[sprite("%s%d" % (name, i), "bananaboat_scene", spr, (-40 + i * step, y, 5),
                                           order=order, scale=scale, color=color) for i in range(count)])
    return node("Background", children=[
        sprite("Sky", "bananaboat_scene", "sky", (0, 6, 8), order=0, scale=(70, 40, 1), color="#80C8F0"),
        row("Clouds", "cloud", 13, "#FFFFFF", 8, 14, (6, 2, 1), 1),
        row("Mountains", "mountain", 10, "#708090", 8, 16, (14, 5, 1), 1),
        row("Trees", "tree", 9, "#2E7D32", 16, 8, (3, 4, 1), 1),
        row("Island", "island", 8.6, "#C8A060", 6, 40, (10, 1.5, 1), 1)])


def hippos():
    return [node("Hippos%s" % n, children=[sprite("H%d" % i, "bananaboat_scene", "hippo", (20 + i * step, y, z),
                                                   order=o, scale=(s, s * 0.6, 1), color="#8070A0")
                                           for i in range(6)])
            for n, step, y, z, o, s in (("Bg", 30, 6.8, 1, 3, 1.5), ("Mg", 60, 6.2, 0, 16, 2.2), ("Fg", 120, 4.5, -1, 19, 3.5))]


def seat_controls(i):
    path = "Tutorial/Seat%d" % (i + 1)
    return node("Seat%d" % (i + 1), pos=(-12 + i * 8, -4.5, 0), active=False, components=[
        {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
        label("Label", "P%d" % (i + 1), (0, 0.6, 0), 30, order=53),
        localized(label("Human", "", (0, -0.4, 0), 22, order=53, active=False), "MG_BANANABOAT_CONTROLS"),
        localized(label("Cpu", "", (0, -0.4, 0), 22, "#A0A0A0", order=53, active=False), "PARTY_CPU")])


def tutorial():
    return node("Tutorial", pos=(0, 2, -2), active=False, components=[
        controls_manager(["Tutorial/Seat%d" % (i + 1) for i in range(4)], "MG_BANANABOAT_CONTROLS")],
        children=[sprite("Card", "bananaboat_scene", "card", (0, 0, 0.5), order=50, scale=(40, 18, 1), color="#283C64F0"),
                  localized(label("Title", "", (0, 6.5, 0), 48, "#FFEB04", order=52), "MG_BANANABOAT", upper=True),
                  localized(label("Body", "", (0, 4.2, 0), 24, order=52), "MG_BANANABOAT_RULES_1"),
                  localized(label("Body2", "", (0, 3.0, 0), 24, order=52), "MG_BANANABOAT_RULES_2"),
                  localized(label("Body3", "", (0, 1.8, 0), 24, order=52), "MG_BANANABOAT_RULES_3"),
                  localized(label("Go", "", (0, -1.5, 0), 28, "#A0A0A0", order=52), "MENU_PRESS_START")]
        + [seat_controls(i) for i in range(4)])


def template():
    fields = {"MGCamera": ref("MGCamera", "Camera"), "tutorialGo": "Tutorial", "difficulty": "EASY", "MGMode": "MG4PL",
              "bananaboatList": [ref(r + "/Boat", "Bananaboat") for r in ROOTS],
              "mgPlayers": [ref("%s/Boat/P%d" % (ROOTS[i // 2], i + 1), "MGPlayer") for i in range(4)],
              "quabJoypadButton": ref("Hints/QuabMove", "MGButtonHint"),
              "orvanelJoypadButton": ref("Hints/OrvanelMove", "MGButtonHint"),
              "bg_clouds": ref("Background/Clouds", "Transform"), "bg_mountains": ref("Background/Mountains", "Transform"),
              "bg_trees": ref("Background/Trees", "Transform"), "bg_island": ref("Background/Island", "Transform"),
              "hippos_bg": ref("HipposBg", "Transform"), "hippos_mg": ref("HipposMg", "Transform"),
              "hippos_fg": ref("HipposFg", "Transform")}
    camera = node("MGCamera", pos=(0, 0.5, -20), components=[{"class": "Camera", "fields": {
        "orthographic": True, "orthographicSize": 14.5, "depth": 0, "cullingMask": 1 << LAYER,
        "backgroundColor": "#80C8F0"}}])
    splash = sprite("Splash", "bananaboat_scene", "splash", order=21, active=False, scale=(1.5, 1.5, 1), color="#E0F0FF")
    sinking = sprite("SinkingBanana", "bananaboat_scene", "banana_icon", order=1, active=False, scale=(1.2, 1.2, 1))
    root = node("MG_BANANABOAT", components=[{"class": "MGBananaboat", "fields": fields}], children=[
        camera, background()] + hippos() + [boat_root(b) for b in range(2)] + [
        danger_template(), node("FX", children=[splash, sinking]),
        node("UI", children=[progress(0, 13.8)]),
        node("Hints", children=[hint("QuabMove", (-6, 11.5, 0), "AxisX", "Nuffel: A D", "Hints/QuabMove"),
                                hint("OrvanelMove", (6, 11.5, 0), "AimX", "Teskan: Z X", "Hints/OrvanelMove")]),
        tutorial()])
    on_layer(root)
    # The boat's texts are localized, which takes a fonts manager: a story level placing the template may have
    # none, so the template brings it.
    root["children"].append({"template": "_FONTMANAGER"})
    return {"root": root}


def scene():
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 1,
                                                       "clearFlags": "Nothing", "cullingMask": 1}}]},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        {"template": "Minigames/MG_BANANABOAT", "name": "MG_BANANABOAT"}]}


def clips(extra):
    return [{"name": n, "frames": f, "fps": 8, "wrap": w, "events": e} for n, f, w, e in extra]


def art():
    hero = clips([("idle", 2, "Loop", []), ("walk", 4, "Loop", []), ("run", 4, "Loop", []),
                  ("help_friend_0", 4, "Loop", [{"frame": 2, "text": "RepairBoat"}]),
                  ("_mg_birdGoAway", 4, "Loop", [{"frame": 2, "text": "BirdScare"}]),
                  ("_mg_win", 4, "Loop", []), ("_mg_lose", 4, "Loop", [])])
    heroes = [{"name": "bananaboat_" + h, "frameSize": [64, 96], "pivot": [32, 90], "shape": "character",
               "color": c, "pixelsPerUnit": 28, "clips": hero}
              for h, c in zip(HEROES, ["#C87830", "#3070C8", "#A03050", "#30A060"])]
    obstacle = lambda name, color, names: {  # noqa: E731
        "name": name, "frameSize": [96, 64], "pivot": [48, 32], "shape": "round", "color": color,
        "pixelsPerUnit": 32, "labels": True, "clips": clips([(n, 2, "Loop" if n.startswith("IDLE") else "Once", [])
                                                            for n in names])}
    return {"collections": heroes + [
        obstacle("bananaboat_croc", "#2E8B3A", ["IDLE_FLOATING", "INTRO_BITE", "OUTRO_BITE"]),
        obstacle("bananaboat_bird", "#303030", ["INTRO", "LAND", "OUTRO"]),
        obstacle("bananaboat_leak", "#4090E0", ["INTRO", "IDLE_SMALL", "IDLE_MEDIUM", "IDLE_BIG", "OUTRO"]),
        {"name": "bananaboat_bananas", "frameSize": [128, 64], "pivot": [64, 16], "shape": "round", "color": "#FFE040",
         "pixelsPerUnit": 32, "labels": True, "sprites": ["bananas group %d" % i for i in range(6, 0, -1)]},
        {"name": "bananaboat_bar", "frameSize": [1280, 16], "pivot": [640, 8], "shape": "box", "color": "#E0E0E0",
         "pixelsPerUnit": 64, "labels": False, "sprites": ["bar"]},
        {"name": "bananaboat_scene", "frameSize": [64, 64], "pivot": [32, 32], "shape": "box", "color": "#FFFFFF",
         "pixelsPerUnit": 64, "labels": False,
         "sprites": ["hull", "tube", "water", "sky", "cloud", "mountain", "tree", "island", "hippo", "card", "splash",
                     "croc_bite", "croc_mask", "foam", "icon_nuffel", "icon_teskan", "danger", "pulse", "boat_icon",
                     "banana_icon"]}]}


def main():
    write_json(os.path.join(CONTENT, "resources", "Minigames", "MG_BANANABOAT.json"), template())
    write_json(os.path.join(CONTENT, "scenes", "MG_BANANABOAT.json"), scene())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_bananaboat.json"), art())


if __name__ == "__main__":
    main()
