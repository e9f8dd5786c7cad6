#!/usr/bin/env python3
"""Writes the airboat shooter's scene and its placeholder art list:

  content/scenes/MG_AIRBOATS.json            the walled water (a static water box, four bank walls on
                                             physics layer 3), four boats with their crosshairs, smoke and
                                             bars, six ammunition boxes with their pictures, bobbing,
                                             splashes and shadows, the aiming markers, the start arrows,
                                             the ripple pool, the hull and crew templates, the seats'
                                             panels and the tutorial card
  content/sprites/placeholders_airboats.json the art list; draw it with
                                             `placeholder_art sprites/placeholders_airboats.json sprites`

The water is the x-z plane (its surface at y 0, banks at x -20..20 and z -12..12) and is seen from straight
above by the orthographic "WaterCamera", which draws only layer 1; every picture on the water lies flat
(turned 90 degrees about x) so that the camera sees it, with +z up the screen. The panels, the tutorial card
and the results lie on the menu canvas (1280 by 720 units, the "Main Camera"), which draws everything else.

    python3 tools/party/airboats_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import HEROES, node, ref, sprite, text, tutorial_panel, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_AIRBOATS"
WATER_LAYER = 1  # drawn by the water camera only
WALL_LAYER = 3   # the banks: a boat that runs into one turns away from it
X, Z = 20.0, 12.0  # the banks
BOAT_Y = 0.6       # boats ride this high; their hulls stay clear of the water box
FLAT = [90, 0, 0]  # a picture lying on the water, facing the camera above
TINTS = ["#D04040", "#4060D0", "#E0C020", "#C040C0"]  # the seats' colours
# Each seat's boat: a corner of the water, turned towards the middle (degrees about the up axis; a
# positive turn takes the heading, the right axis, from +x towards -z).
BOATS = [((-14, -8), -30), ((14, -8), -150), ((-14, 8), 30), ((14, 8), 150)]
BOXES = [(-6, -3), (6, -3), (-6, 4), (6, 4), (0, -7), (0, 8)]
# The 16 headings: picture 4 is heading 0, and the others follow 22.5 degrees apart.
HEADINGS = [((i - 4) * 22.5) % 360 for i in range(16)]
CREWS = ["quab", "orvanel", "quab_alt", "orvanel_alt", "quab_and_orvanel", "orvanel_and_quab", "alien"]
CREW_FIELDS = ["char_quab_template", "char_orvanel_template", "char_quabAlt_template", "char_orvanelAlt_template",
               "char_quabAndOrvanel_template", "char_orvanelAndQuab_template", "char_alien_template"]
CREW_COLORS = ["#C87830", "#3080C8", "#A05030", "#30A080", "#B07050", "#5070B0", "#60C060"]
HP_SPRITES = ["hp_%d" % i for i in range(6)]


def flat(o, layer=WATER_LAYER):
    o["layer"] = layer
    o["transform"]["rotation"] = list(FLAT)
    return o


def scaled(o, scale):
    o["transform"]["scale"] = list(scale)
    return o


def on_water(o):
    o["layer"] = WATER_LAYER
    return o


def heading_sprite(name, collection, sprites, order, active=True, boat=None, box=None, path=None):
    """A picture that follows a boat or a box and shows one of 16 headings."""
    fields = {"rorationSpriteList": sprites, "rotationAngleList": HEADINGS, "mirrorLeft": False, "angleStep": 22}
    if boat:
        fields["myAirboat"] = ref(boat, "MGAirboats_Airboat")
    if box:
        fields["myBulletBox"] = ref(box, "MGAirboats_BulletBox")
    if path:
        fields["mySprite"] = ref(path, "ToolkitSprite")
    o = sprite(name, collection, sprites[4], order=order, active=active,
               extra=[{"class": "MGAirboats_SpriteRotation", "fields": fields}])
    return flat(o)


def hull_sprites(seat):
    return ["hull_p%d_%03d" % (seat + 1, int(h)) for h in HEADINGS]


def templates():
    t = ROOT + "/Templates"
    hulls = [heading_sprite("Hull%d" % (s + 1), "airboat_hull_p%d" % (s + 1), hull_sprites(s), 10, active=False,
                            path=t + "/Hull%d" % (s + 1)) for s in range(4)]
    crews = []
    for name in CREWS:
        path = t + "/Crew_" + name
        poses = []
        for pose, order in (("idle", 12), ("loading", 12), ("fire", 12)):
            pictures = ["crew_%s_%s" % (name, pose)] * 16
            poses.append(heading_sprite(pose.capitalize(), "airboat_crews", pictures, order,
                                        active=pose == "idle", path=path + "/" + pose.capitalize()))
        crews.append(node("Crew_" + name, active=False, components=[{"class": "MGAirboats_CharacterGfx", "fields": {
            "idle": ref(path + "/Idle", "MGAirboats_SpriteRotation"),
            "loading": ref(path + "/Loading", "MGAirboats_SpriteRotation"),
            "fire": ref(path + "/Fire", "MGAirboats_SpriteRotation")}}], children=poses))
    fx = flat(sprite("HitFx", "airboat_props", "hit", order=20, active=False, scale=(1.5, 1.5, 1)))
    return node("Templates", children=hulls + crews + [fx])


def water():
    walls = []
    for name, centre, size in (("BankSouth", (0, 1, -Z - 1), (2 * X + 4, 4, 2)),
                               ("BankNorth", (0, 1, Z + 1), (2 * X + 4, 4, 2)),
                               ("BankWest", (-X - 1, 1, 0), (2, 4, 2 * Z + 4)),
                               ("BankEast", (X + 1, 1, 0), (2, 4, 2 * Z + 4))):
        w = node(name, pos=centre, components=[{"class": "BoxCollider", "fields": {"size": list(size)}}])
        w["layer"] = WALL_LAYER
        walls.append(w)
    pictures = [flat(sprite("Surface", "airboat_props", "water", (0, 0, 0), order=0, scale=(2 * X + 8, 2 * Z + 8, 1),
                            color="#2E6FA8"))]
    for name, pos, scale in (("South", (0, 0.01, -Z - 2), (2 * X + 8, 4, 1)), ("North", (0, 0.01, Z + 2), (2 * X + 8, 4, 1)),
                             ("West", (-X - 2, 0.01, 0), (4, 2 * Z + 8, 1)), ("East", (X + 2, 0.01, 0), (4, 2 * Z + 8, 1))):
        pictures.append(flat(sprite("Bank" + name, "airboat_props", "bank", pos, order=1, scale=scale, color="#4C8C3C")))
    surface = node("Water", pos=(0, -0.5, 0), components=[{"class": "BoxCollider", "fields": {"size": [2 * X + 8, 1, 2 * Z + 8]}}])
    return node("Lake", children=[surface, node("Banks", children=walls), node("Pictures", children=pictures)])


def boat(i):
    (x, z), turn = BOATS[i]
    path = "/Boats/P%d" % (i + 1)
    hud = "/HUD/Bars%d" % (i + 1)
    target = "/Boats/P%d" % ((i + 1) % 4 + 1)
    o = node("P%d" % (i + 1), pos=(x, BOAT_Y, z), components=[
        {"class": "RigidBody", "fields": {"mass": 0.25, "drag": 1.0666, "angularDrag": 2.0, "useGravity": False,
                                          "constraints": 4 + 16 + 64}},
        {"class": "BoxCollider", "fields": {"size": [2.0, 0.8, 1.2]}},
        {"class": "MGAirboats_Airboat", "fields": {
            "id": i, "myUI": ref("/Canvas/Panel%d" % (i + 1), "MGPlayerUI"), "crosshair": path + "/Crosshair",
            "hpBarSprite": ref(hud + "/Frame", "ToolkitSprite"), "hpBar": ref(hud + "/Bar", "ToolkitSprite"),
            "playerBar": ref(hud + "/Player", "ToolkitSprite"), "mySmoke": ref(path + "/Smoke", "ToolkitSprite"),
            "hitFxTemplate": ROOT + "/Templates/HitFx", "ai_target_airboat": ref(target, "MGAirboats_Airboat")}}],
        children=[node("Crosshair", pos=(1, 0, 0), active=False),
                  flat(sprite("Smoke", "airboat_props", "smoke", (0, 0.5, 0), order=15, active=False, color="#404040C0"))])
    o["transform"]["rotation"] = [0, turn, 0]
    return on_water(o)


def bars(i):
    path = "/HUD/Bars%d" % (i + 1)
    o = node("Bars%d" % (i + 1), components=[{"class": "MGAirboats_AimUI", "fields": {
        "positionToFollow": ref("/Boats/P%d" % (i + 1), "Transform"), "applyPositionTo": ref(path, "Transform"),
        "positionOffset": [0, 1, 1.6]}}], children=[
        sprite("Player", "airboat_props", "player_bar", (0, -0.3, 0), order=30, scale=(2.2, 0.18, 1)),
        sprite("Frame", "airboat_props", "hp_frame", (0, 0, 0), order=31, scale=(2.2, 0.4, 1), color="#202020"),
        sprite("Bar", "airboat_hp", HP_SPRITES[0], (0, 0, 0), order=32, color="#00FF00")])
    return flat(o)


def aim(i):
    path = "/HUD/Aim%d" % (i + 1)
    return on_water(node("Aim%d" % (i + 1), components=[{"class": "MGAirboats_AimUI", "fields": {
        "positionToFollow": ref("/Boats/P%d/Crosshair" % (i + 1), "Transform"), "applyPositionTo": ref(path, "Transform"),
        "syncEnable": "/Boats/P%d/Crosshair" % (i + 1), "spriteToSync": ref(path + "/Mark", "ToolkitSprite"),
        "usePlayerColor": ref("/Boats/P%d" % (i + 1), "MGPlayer")}}], children=[
        flat(sprite("Mark", "airboat_props", "aim", order=25, active=False))]))


def arrow(i):
    return flat(node("Arrow%d" % (i + 1), components=[{"class": "MGAirboats_PlayerSelector", "fields": {
        "_target": ref("/Boats/P%d" % (i + 1), "MGAirboats_Airboat"), "offset": [0, 0, 1.5]}}], children=[
        sprite("Look", "airboat_props", "arrow", order=40, color=TINTS[i]),
        scaled(text("Label", "P%d" % (i + 1), (0, 1.0, 0), 24, TINTS[i], order=41), (0.04, 0.04, 1))]))


def box(i):
    x, z = BOXES[i]
    path = "/Boxes/Box%d" % (i + 1)
    gfx = "/BoxGfx/Box%d" % (i + 1)
    o = node("Box%d" % (i + 1), pos=(x, 0.4, z), components=[
        {"class": "RigidBody", "fields": {"mass": 0.15, "drag": 0.1, "angularDrag": 0.5, "isKinematic": True,
                                          "collisionDetection": "Continuous"}},
        {"class": "BoxCollider", "fields": {"size": [0.8, 0.8, 0.8], "isTrigger": True}},
        {"class": "MGAirboats_BulletBox", "fields": {
            "floatingSpriteContainer": gfx + "/Float", "boxSprite": ref(gfx + "/Picture", "ToolkitSprite"),
            "underWaterColor": "#6090D0", "waterSplashTop": ref(gfx + "/Splash/Top", "SpriteAnimator"),
            "waterSplashBot": ref(gfx + "/Splash/Bot", "SpriteAnimator"),
            "waterCollider": ref("/Lake/Water", "BoxCollider")}}])
    return on_water(o)


def animated(name, library, clip, pos=(0, 0, 0), order=10, active=True, play=False, color=None):
    o = sprite(name, library, clip + "_00", pos, order, active=active, color=color)
    o["components"].append({"class": "SpriteAnimator", "fields": {"library": library, "playAutomatically": play}})
    return flat(o)


def box_pictures(i):
    path = "/BoxGfx/Box%d" % (i + 1)
    box_path = "/Boxes/Box%d" % (i + 1)
    x, z = BOXES[i]
    floating = on_water(node("Float", pos=(x, 0.4, z), components=[{"class": "MGAirboats_AimUI", "fields": {
        "positionToFollow": ref(box_path, "Transform"), "applyPositionTo": ref(path + "/Float", "Transform")}}],
        children=[animated("Bob", "airboat_fx", "bob", order=8, play=True)]))
    shadow = flat(sprite("Shadow", "airboat_props", "box", (x, 0.02, z), order=3, color="#00000060", extra=[
        {"class": "MGAirboats_BulletBox_Shadow", "fields": {
            "mySpriteRenderer": ref(path + "/Shadow", "ToolkitSprite"),
            "myBoxGfx": ref(path + "/Picture", "ToolkitSprite"), "myBox": ref(box_path, "MGAirboats_BulletBox")}}]))
    picture = heading_sprite("Picture", "airboat_props", ["box"] * 16, 18, active=False, box=box_path,
                             path=path + "/Picture")
    splash = on_water(node("Splash", children=[animated("Top", "airboat_fx", "splash_top", (0, 0.1, 0.3), 19, active=False),
                                               animated("Bot", "airboat_fx", "splash_bot", (0, 0.05, 0), 7, active=False)]))
    return node("Box%d" % (i + 1), children=[floating, shadow, picture, splash])


def ripples():
    tpl = [animated("Ripple%d" % (k + 1), "airboat_fx", "ripple", order=2, active=False, color="#FFFFFFA0") for k in range(2)]
    return on_water(node("Ripples", components=[{"class": "MGAirboats_WaterRipples", "fields": {
        "waterRippleTemplates": [ref("/Ripples/Ripple%d" % (k + 1), "SpriteAnimator") for k in range(2)]}}],
        children=tpl))


PANEL_POS = [(-540, -300), (540, -300), (-540, 300), (540, 300)]


def panel(i):
    path = "/Canvas/Panel%d" % (i + 1)
    x, y = PANEL_POS[i]
    return node("Panel%d" % (i + 1), pos=(x, y, 0), components=[{"class": "MGPlayerUI", "fields": {
        "player": ref("/Boats/P%d" % (i + 1), "MGPlayer"), "updateScoreText": False,
        "portraitSpriteRenderer": ref(path + "/Portrait", "ToolkitSprite"),
        "portraitList": ["avatar_" + h for h in HEROES],
        "iconSpriteRenderer": ref(path + "/Icon", "ToolkitSprite"),
        "iconList": ["input_keyboard"] * 4, "cpuIconSpriteRenderer": "input_pad",
        "arrowIconSprite": "arrow_right"}}], children=[
        sprite("Portrait", "party_icons", "avatar_" + HEROES[i], (0, 0, 0), order=20),
        sprite("Icon", "party_icons", "input_keyboard", (60, 0, 0), order=20),
        text("Label", "P%d" % (i + 1), (0, -50, 0), 24, TINTS[i], order=21)])


def layered(o, layer=WATER_LAYER):
    """Puts a whole subtree on the water camera's layer (the banks keep the wall layer)."""
    if o.get("layer") != WALL_LAYER:
        o["layer"] = layer
    for c in o.get("children", []):
        layered(c, layer)
    return o


def airboats_scene():
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "screenCamera": ref("/WaterCamera", "Camera"),
        "tutorialGo": ROOT + "/Tutorial", "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref("/Boats/P%d" % (i + 1), "MGPlayer") for i in range(4)],
        "AirboatList": [ref("/Boats/P%d" % (i + 1), "MGAirboats_Airboat") for i in range(4)],
        "BulletBoxList": [ref("/Boxes/Box%d" % (k + 1), "MGAirboats_BulletBox") for k in range(len(BOXES))],
        "HpSpriteList": HP_SPRITES,
        "playerColorsTemplate": [ref(ROOT + "/Templates/Hull%d" % (s + 1), "MGAirboats_SpriteRotation") for s in range(4)]}
    for field, name in zip(CREW_FIELDS, CREWS):
        fields[field] = ref(ROOT + "/Templates/Crew_" + name, "MGAirboats_CharacterGfx")
    objects = [
        {"name": "WaterCamera", "transform": {"position": [0, 30, 0], "rotation": list(FLAT)},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 13.5, "depth": -1,
                                                       "cullingMask": 1 << WATER_LAYER, "nearClipPlane": 0.3,
                                                       "farClipPlane": 100, "backgroundColor": "#2E6FA8"}}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 0,
                                                       "clearFlags": "Nothing",
                                                       "cullingMask": 0xFFFFFFFF ^ (1 << WATER_LAYER),
                                                       "backgroundColor": "#2E6FA8"}}]},
        {"template": "_FONTMANAGER"},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        layered(water()),
        layered(node("Boats", children=[boat(i) for i in range(4)])),
        layered(node("Boxes", children=[box(k) for k in range(len(BOXES))])),
        layered(node("BoxGfx", children=[box_pictures(k) for k in range(len(BOXES))])),
        layered(node("HUD", children=[bars(i) for i in range(4)] + [aim(i) for i in range(4)] + [arrow(i) for i in range(4)])),
        layered(ripples()),
        node("Canvas", children=[panel(i) for i in range(4)]),
        node("MG_AIRBOATS", components=[{"class": "MGAirboats", "fields": fields}],
             children=[layered(templates()), tutorial_panel(ROOT, "MG_AIRBOATS", [
                 "MG_AIRBOATS_RULES_1", "MG_AIRBOATS_RULES_2"], "MG_AIRBOATS_CONTROLS")])]
    return {"objects": objects}


def art():
    hulls = [{"name": "airboat_hull_p%d" % (s + 1), "frameSize": [96, 48], "pivot": [48, 24], "shape": "box",
              "color": TINTS[s], "pixelsPerUnit": 40, "labels": True, "sprites": hull_sprites(s)} for s in range(4)]
    crews = {"name": "airboat_crews", "frameSize": [32, 32], "pivot": [16, 16], "shape": "round", "color": "#E0B080",
             "pixelsPerUnit": 32, "labels": True,
             "sprites": ["crew_%s_%s" % (c, p) for c in CREWS for p in ("idle", "loading", "fire")]}
    props = {"name": "airboat_props", "frameSize": [32, 32], "pivot": [16, 16], "shape": "box", "color": "#FFFFFF",
             "pixelsPerUnit": 32, "labels": False,
             "sprites": ["water", "bank", "box", "aim", "arrow", "smoke", "hit", "hp_frame", "player_bar"]}
    # The bar's six pictures, full to the last sixth: a plate each, named by the hit points it stands for.
    bar = {"name": "airboat_hp", "frameSize": [64, 12], "pivot": [32, 6], "shape": "box", "color": "#FFFFFF",
           "pixelsPerUnit": 32, "labels": True, "sprites": HP_SPRITES}
    fx = {"name": "airboat_fx", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round", "color": "#E0F0FF",
          "pixelsPerUnit": 32, "labels": False,
          "clips": [{"name": "ripple", "frames": 4, "fps": 6, "wrap": "Once", "events": []},
                    {"name": "splash_top", "frames": 4, "fps": 8, "wrap": "Once", "events": []},
                    {"name": "splash_bot", "frames": 4, "fps": 8, "wrap": "Once", "events": []},
                    {"name": "bob", "frames": 2, "fps": 3, "wrap": "Loop", "events": []}]}
    return {"collections": hulls + [crews, props, bar, fx]}


def main():
    write_json(os.path.join(CONTENT, "scenes", "MG_AIRBOATS.json"), airboats_scene())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_airboats.json"), art())


if __name__ == "__main__":
    main()
