#!/usr/bin/env python3
"""Writes the funfair, a level of its own: content/scenes/LVL_LUNAPARK.json, its wave file
resources/EnemyLevel/LVL_LUNAPARK.json and its placeholder art list sprites/placeholders_lunapark.json (draw it
with `placeholder_art sprites/placeholders_lunapark.json sprites`).

The heroes come in at the gate under the Ferris wheel, fight round the carousel and pull its lever to bring it
to rest, brawl in the arcade, pass the checkpoint, cross the midway's booths and brawl in the horror house,
whose carts glide past, then leave by the far gate. In front of the arcade the heroes vanish into the arcade's
slap burst ("Arcade": its mini-boss "Miniboss" looks them over and its queue files in and out first, and each
knock-out flings a figure out of one of the four windows "ArcadeWindow0..3"); in front of the horror house into
its slap burst ("HorrorHouseBrawl"), where each knock-out shows one more hidden figure on the ride
"HORRORHOUSE" and the camera looks at the ride from (225, 4, 5).

The funfair is in no story chain: the developer menu's "LVL_LUNAPARK" button and `--scene LVL_LUNAPARK` start
it, and its end goes back to the menu.

    python3 tools/levels/lunapark.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import story_level as L  # noqa: E402
from scene_parts import clip, ref, trigger_box, write_json  # noqa: E402
from slapsburst import arcade_cast, place  # noqa: E402

SCENE = "LVL_LUNAPARK"
PROPS = "lunapark_props"   # standing props, pivot at the feet
RIDES = "lunapark_rides"   # round parts, pivot in the middle
POLES = "lunapark_poles"   # the carousel's poles, as high as the ride, pivot in the middle
ANIM = "lunapark_anim"     # the horses' sixteen views, the girl on her horse, the fair's small animations
WINDOWS = "lunapark_windows"  # the arcade's windows, pivot at the sill
INTERACTIVE = 12           # the layer the interaction ray and areas look for

WHEEL_AT = (17.0, 2.9, 6.6)       # the Ferris wheel's axis, behind the floor's far edge
CAROUSEL_AT = (46.0, 3.2, 3.6)   # the carousel's axis, at the floor's back, as high as the horses ride
LEVER_AT = (53.0, 0.0, 1.0)
HORSES = 6
HOUSE_X = 225.0                  # the horror house's door; its slap burst's camera looks at (225, 4, 5)
ARCADE_X = 84.0                  # where the heroes step up to the arcade's brawl
ARCADE_IN = 38.0                 # the arcade's game stands this far west of it: its intro's marks start there
CARTS, FIGURES = 3, 3
SWING = "lunapark_swing"   # the playground swing's clips
SWING_AT = (112.0, 0.0, 3.6)     # past the checkpoint, before the midway's fight, by the back of the way
BREAKABLE = 11                   # the layer blows look for


def picture(name, sprite_name, pos, order=4, collection=PROPS, animated=False, active=True, scale=None):
    o = {"name": name, "transform": {"position": list(pos)}, "components": L.sprite(collection, sprite_name, order, animated)}
    if scale:
        o["transform"]["scale"] = list(scale)
    if not active:
        o["active"] = False
    return o


# ---- the gate and the Ferris wheel ----

def gate():
    wx, wy, wz = WHEEL_AT
    cabins = []
    for i in range(8):
        a = math.radians(45 * i)
        cabins.append({"name": "Cabin%d" % i, "transform": {"position": [2.5 * math.cos(a), 2.5 * math.sin(a), -0.1]},
                       "components": [{"class": "LVL_LUNAPARK_LockRotation"}],
                       "children": [picture("Body", "wheel_cabin", (0, -0.7, 0), 3, scale=(0.4, 0.4, 1))]})
    # The spokes are drawn among the sprites, by depth: in front of the rim's disc, behind the cabins.
    spoke = lambda name, w, h, rot: {"name": name, "transform": {"position": [wx, wy, wz], "rotation": [0, 0, rot]},  # noqa: E731
                                      "components": [L.quad(w, h, [0.45, 0.45, 0.55, 1], 2, layer=None)]}
    return [
        L.scenery("GateArch", [2, 5, 5.6], 10, 1.2, [0.8, 0.2, 0.3, 1], 2),
        L.scenery("GatePostLeft", [-2.6, 2.5, 5.6], 0.8, 5, [0.85, 0.8, 0.3, 1], 2),
        L.scenery("GatePostRight", [6.6, 2.5, 5.6], 0.8, 5, [0.85, 0.8, 0.3, 1], 2),
        picture("TicketBooth", "ticket_booth", (9, 0, 4.6)),
        {"name": "WHEEL", "transform": {"position": [wx, 0, wz]},
         "components": [{"class": "LVL_LUNAPARK_FerrisWheel", "fields": {
             "cab": "/WHEEL_CAB", "vertical_front": "/WHEEL_FRONT", "vertical_back": "/WHEEL_BACK",
             "horizontal": "/WHEEL_HORIZONTAL"}}],
         "children": [L.scenery("Stand", [0, 1.45, 0.2], 0.5, 2.9, [0.5, 0.5, 0.55, 1], 1)]},
        {"name": "WHEEL_CAB", "transform": {"position": [wx, wy, wz]},
         "children": [picture("Rim", "wheel_rim", (0, 0, 0.05), 1, RIDES, scale=(1.0, 1.0, 1))] + cabins},
        spoke("WHEEL_FRONT", 0.15, 5.2, 0), spoke("WHEEL_BACK", 0.15, 5.2, 45), spoke("WHEEL_HORIZONTAL", 5.2, 0.15, 0),
        {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [8, 0, -2.5]}},
        {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [18, 0, 2]}},
    ]


# ---- the carousel ----

def carousel():
    cx, cy, cz = CAROUSEL_AT
    horses = []
    for i in range(HORSES):
        horses.append({"name": "Horse%d" % i, "transform": {"position": [cx, cy, cz]},
                       "components": L.sprite(POLES, "carousel_pole", 3) + [{"class": "LVL_LUNAPARK_CarouselHorse", "fields": {
                           "center": "/CAROUSEL", "offset": 60.0 * i, "updownOffset": 1.1 * i, "updownMag": 0.5,
                           "horseAnimator": ref("/Horse%d/Body" % i, "SpriteAnimator"),
                           "horseShadow": ref("/Horse%d/Shadow" % i, "ToolkitSprite")}}],
                       "children": [picture("Body", "carouselHorse_horse_00", (0, 1.5, -0.15), 5, ANIM, animated=True),
                                    picture("Shadow", "horse_shadow", (0, 0.02 - cy, 0), 2)]})
    # The girl rides the first horse: her picture sits on it and shows its view.
    horses[0]["children"][0]["children"] = [
        {"name": "Girl", "transform": {"position": [0, 0.9, -0.05]},
         "components": L.sprite(ANIM, "horse_00", 6, True) + [{"class": "LVL_LUNAPARK_Dougther", "fields": {
             "horse": ref("/Horse0", "LVL_LUNAPARK_CarouselHorse"),
             "animator": ref("/Horse0/Body/Girl", "SpriteAnimator"),
             "animatorsToStop": [ref("/CAROUSEL/Lights", "SpriteAnimator"), ref("/Balloons", "SpriteAnimator")]}}]}]
    canopy = L.quad(9, 1.6, [1, 1, 1, 1], 2)
    return [
        {"name": "CAROUSEL", "transform": {"position": [cx, cy, cz]},
         "components": [{"class": "LVL_LUNAPARK_Carousel", "fields": {
             "horses": [ref("/Horse%d" % i, "LVL_LUNAPARK_CarouselHorse") for i in range(HORSES)]}}],
         "children": [
             {"name": "Canopy", "transform": {"position": [0, 3.0, 1.6]},
              "components": [canopy, {"class": "ColorSelector", "fields": {"color": [1, 0.45, 0.7, 1],
                                                                          "shaderParamName": "_Color"}}]},
             L.scenery("Axis", [0, -0.4, 1.7], 0.5, 5.6, [0.85, 0.75, 0.3, 1], 2),
             L.scenery("Platform", [0, 0.03 - cy, 0], 7, 2.6, [0.55, 0.3, 0.2, 1], 1, flat=True),
             picture("Lights", "carousel_lights_00", (0, 3.4, 1.5), 3, ANIM, animated=True)]},
        picture("Balloons", "balloons_float_00", (58, 0, 4.4), 4, ANIM, animated=True),
        # Switched on by the lever: the ride comes to rest.
        {"name": "CAROUSEL_STOP", "active": False, "components": [{"class": "LVL_LUNAPARK_StopCarousel", "fields": {
            "carousel": ref("/CAROUSEL", "LVL_LUNAPARK_Carousel")}}]},
        {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [38, 0, -2]}},
        {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [60, 0, -1]}},
    ] + horses


def lever(go_on):
    """The carousel's lever: its level item waits for a hero to pull it, and the pull stops the ride. It takes
    nobody before its turn, so that an early pull cannot use it up."""
    x, y, z = LEVER_AT
    # Its area comes on with the lever, so that a hero already standing there is told of it then.
    area = trigger_box([1.6, 2.5, 1.6], [0, 1.25, 0])
    area[0]["enabled"] = False
    return {"name": "TR_LEVER", "layer": INTERACTIVE, "transform": {"position": [x, y, z]},
            "components": area + [
                {"class": "LVL_LUNAPARK_CarouselSwitch", "enabled": False, "fields": {
                    "colliderMeaning": "AREA", "interactionType": "GRAB", "interactionPoints": ["/TR_LEVER/Point"]}},
                {"class": "LTrigger", "fields": {
                    "GoOnPassX": False, "GoOnPressAction": go_on, "CamArea": "/AREA_PARK",
                    "ActivateObjects": ["/CAROUSEL_STOP"],
                    "LogicEvents": {"OnExecute": [
                        L.call("/TR_LEVER", "SetEnabled", "LVL_LUNAPARK_CarouselSwitch", "bool", True),
                        L.call("/TR_LEVER", "SetEnabled", "BoxCollider", "bool", True)]}}}],
            "children": [{"name": "Point", "transform": {"position": [-0.8, 0, 0]}},
                         picture("Sprite", "lever", (0, 0, 0.2), 4)]}


# ---- the arcade and the midway ----

def arcade():
    out = [L.scenery("ArcadeHall", [84, 4, 5.9], 22, 8, [0.3, 0.2, 0.45, 1], 1),
           L.scenery("ArcadeSign", [84, 6.4, 5.8], 10, 1.2, [1, 0.85, 0.2, 1], 2)]
    # The windows are sprites: the brawl switches a window's sprite off when a figure flies out through it,
    # and the dark hall shows behind.
    for i in range(4):
        out.append(picture("ArcadeWindow%d" % i, "arcade_window", (76 + i * 5.3, 1.7, 5.8), 3, WINDOWS))
    out += [{"template": "Items/Crate", "name": "Crate02", "transform": {"position": [90, 0, 2.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [96, 0, -2]}}]
    return out


def midway():
    out = []
    for i, (x, kind) in enumerate(((120, "booth_darts"), (132, "booth_cotton_candy"), (144, "booth_ring_toss"),
                                   (156, "booth_darts"), (168, "booth_cotton_candy"))):
        out.append(picture("Booth%d" % i, kind, (x, 0, 4.8)))
    out.append(swing())
    out += [{"template": "Items/Stick", "name": "Stick01", "transform": {"position": [124, 0, 1.5]}},
            {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [150, 0, 2]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [176, 0, -1.5]}},
            {"template": "Items/Barrel", "name": "Barrel02", "transform": {"position": [140, 0, -2.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger03", "transform": {"position": [134, 0, -1]}}]
    return out


# ---- the playground swing ----

def swing():
    """A swing in the children's corner: a blow sets it rolling over the way the hero faced, and while
    it rolls each side strikes whoever it reaches (its clips' frame events switch the two zones)."""
    def zone(name, dx):
        return {"name": name, "transform": {"position": [dx, 0, 0]}, "components": [
            {"class": "BoxCollider", "fields": {"size": [2.0, 3.0, 1.6], "center": [0, 1.5, 0], "isTrigger": True}}]}
    return {"name": "SWING", "layer": BREAKABLE, "transform": {"position": list(SWING_AT)},
            "components": [{"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                           {"class": "BoxCollider", "fields": {"size": [1.2, 3.0, 1.2], "center": [0, 1.5, 0]}},
                           {"class": "RotatingSwingItem", "fields": {
                               "onlyByGOOD": True, "activateSfx": "event:/Items/Hits/Wood/Big",
                               "swingAnimator": {"path": "/SWING/Roll", "component": "SpriteAnimator"},
                               "swingSide": "/SWING/Side", "colliderL": "/SWING/StrikeL",
                               "colliderR": "/SWING/StrikeR", "movingObstacle": "/SWING/Obstacle",
                               "rollNumber": 2, "damage": 5}}],
            "children": [picture("Side", "swing_side", (0, 0, 0), order=4),
                         picture("Roll", "swing_stop_right_00", (0, 0, -0.05), order=5, collection=SWING,
                                 animated=True),
                         zone("StrikeL", -1.6), zone("StrikeR", 1.6),
                         {"name": "Obstacle", "components": [
                             {"class": "BoxCollider", "fields": {"size": [3.6, 3.0, 1.4], "center": [0, 1.5, 0]}}]}]}


def swing_clips():
    """A roll is two sides striking in turn, right first when it rolls right; a stop switches both off."""
    def roll(side):
        first, second = ("R", "L") if side == "right" else ("L", "R")
        return clip("swing_roll_" + side, 8, 12, "Loop",
                    [{"frame": 1, "text": first + "_ON"}, {"frame": 3, "text": first + "_OFF"},
                     {"frame": 5, "text": second + "_ON"}, {"frame": 7, "text": second + "_OFF"}])
    stop = lambda side: clip("swing_stop_" + side, 6, 8, "Once", [{"frame": 0, "text": "LR"}])  # noqa: E731
    return [roll("right"), roll("left"), stop("right"), stop("left")]


# ---- the horror house ----

def horror_house():
    start, end = [HOUSE_X - 18, 0.0, 4.8], [HOUSE_X + 18, 0.0, 4.8]
    carts = []
    for c in range(CARTS):
        figures = [picture("Figure%d" % f, "ghoul_%d" % (f % 3), (-0.9 + 0.9 * f, 0.9, -0.05), 5, active=False)
                   for f in range(FIGURES)]
        carts.append({"name": "Cart%d" % c, "transform": {"position": start},
                      "components": L.sprite(PROPS, "horror_cart", 4) + [{"class": "HorrorTrack", "fields": {
                          "DisabledHorrorTrackEnemies": [ref("/HORRORHOUSE/Cart%d/Figure%d" % (c, f), "ToolkitSprite")
                                                         for f in range(FIGURES)]}}],
                      "children": figures})
    return [
        L.scenery("HouseFront", [HOUSE_X, 4.5, 5.9], 44, 9, [0.2, 0.25, 0.2, 1], 1),
        L.scenery("HouseRoof", [HOUSE_X, 7.6, 5.8], 36, 1.6, [0.35, 0.1, 0.15, 1], 2),
        L.scenery("HouseDoorIn", [HOUSE_X - 18, 1.6, 5.8], 3, 3.2, [0.05, 0.05, 0.05, 1], 2),
        L.scenery("HouseDoorOut", [HOUSE_X + 18, 1.6, 5.8], 3, 3.2, [0.05, 0.05, 0.05, 1], 2),
        L.scenery("HouseRails", [HOUSE_X, 0.02, 4.8], 40, 0.3, [0.45, 0.4, 0.35, 1], 2, flat=True),
        {"name": "HORRORHOUSE", "transform": {"position": [0, 0, 0]},  # its marks and carts stand in world places
         "components": [{"class": "HorrorHouse", "fields": {
             "horrorTraksStartPos": "/HORRORHOUSE/CartsIn", "horrorTraksEndPos": "/HORRORHOUSE/CartsOut",
             "HorrorTraks": [ref("/HORRORHOUSE/Cart%d" % c, "HorrorTrack") for c in range(CARTS)]}}],
         "children": [{"name": "CartsIn", "transform": {"position": start}},
                      {"name": "CartsOut", "transform": {"position": end}}] + carts},
        {"template": "Items/Hamburger", "name": "Hamburger02", "transform": {"position": [212, 0, -2]}},
        {"template": "Items/Apple", "name": "Apple03", "transform": {"position": [236, 0, 2]}},
    ]


# ---- the level's logic and waves ----

def logic():
    fight = L.fight
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enter="EG_GATE", cam="AREA_PARK"),
        fight("EG_GATE", 16, "TR_CAROUSEL", "AREA_GATE", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_CAROUSEL", 34, go_on_enter="EG_CAROUSEL", cam="AREA_PARK"),
        fight("EG_CAROUSEL", 46, "TR_LEVER", "AREA_CAROUSEL", spawns=[(-13, 0), (9, 1), (9, -2)]),
        lever("TR_ARCADE"),
        L.trigger("TR_ARCADE", 72, go_on_enter="Arcade", cam="AREA_PARK"),
    ] + arcade_brawl() + [
        L.trigger("TR_CHECKPOINT_01", 104, go_on_enter="EG_MIDWAY", cam="AREA_PARK", checkpoint=True),
        fight("EG_MIDWAY", 140, "TR_HORRORHOUSE", "AREA_MIDWAY", spawns=[(-13, 0), (9, 1), (9, -2)]),
        L.trigger("TR_HORRORHOUSE", 200, go_on_enter="HorrorHouseBrawl", cam="AREA_PARK"),
    ] + horror_brawl() + [
        L.trigger("TR_EXIT", 248, go_on_enter="TR_END", cam="AREA_PARK"),
        end_to_menu(252),
    ]


def switched_off(game, paths):
    """The game's own pieces the park draws itself (its building, its windows) are left out of sight."""
    game["overrides"] += [{"path": p, "active": False} for p in paths]
    return game


def arcade_brawl():
    """The arcade's slap burst, its mini-boss and the queue of three that files in before the brawl: extras
    that only walk and stand, where the intro looks for them."""
    x = ARCADE_X - ARCADE_IN
    queue = ["ArcadeQueue%d" % i for i in range(3)]
    game, hud = place("ARCADE", "Arcade", x, "TR_CHECKPOINT_01", cam_area="/AREA_ARCADE", fields={
        "enemyQueue": ["/" + n for n in queue], "WindowsList": ["/ArcadeWindow%d" % i for i in range(4)]})
    return [switched_off(game, ["Building", "Window0", "Window1", "Window2"]), hud] + arcade_cast(x, queue)


def horror_brawl():
    """The horror house's slap burst: each knock-out shows a figure on the ride, which the camera looks at."""
    game, hud = place("HORRORHOUSE", "HorrorHouseBrawl", HOUSE_X, "TR_EXIT", cam_area="/AREA_HORRORHOUSE",
                      fields={"HorrorHouse": "/HORRORHOUSE", "rideView": [0, 4, 5]})
    return [switched_off(game, ["Building"]), hud]


def end_to_menu(x):
    """The level's end: straight back to the menu, without the story's level-complete screen and map."""
    end = L.end_level(x)
    end["components"][0]["fields"]["loadMainMenuInsteadOfNextLevel"] = True
    return end


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_GATE", [
            L.horde("EG_GATE_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_GATE_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_CAROUSEL", [
            L.horde("EG_CAROUSEL_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_CAROUSEL_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_MIDWAY", [
            L.horde("EG_MIDWAY_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_MIDWAY_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
    ]


def art():
    views = lambda name, n, fps, wrap: clip(name, n, fps, wrap)  # noqa: E731
    return {"collections": [
        {"name": PROPS, "frameSize": [64, 96], "pivot": [32, 92], "shape": "box", "color": "#C87850",
         "pixelsPerUnit": 32, "labels": True,
         "sprites": ["ticket_booth", "wheel_cabin", "horse_shadow", "lever", "booth_darts",
                     "booth_cotton_candy", "booth_ring_toss", "horror_cart", "ghoul_0", "ghoul_1", "ghoul_2",
                     "swing_side"]},
        {"name": SWING, "frameSize": [96, 96], "pivot": [48, 92], "shape": "box", "color": "#60A0D0",
         "pixelsPerUnit": 32, "labels": True, "clips": swing_clips()},
        {"name": POLES, "frameSize": [16, 192], "pivot": [8, 96], "shape": "box", "color": "#E8C040",
         "pixelsPerUnit": 32, "labels": False, "sprites": ["carousel_pole"]},
        {"name": WINDOWS, "frameSize": [96, 58], "pivot": [48, 57], "shape": "box", "color": "#8CC8F0",
         "pixelsPerUnit": 32, "labels": False, "sprites": ["arcade_window"]},
        {"name": RIDES, "frameSize": [128, 128], "pivot": [64, 64], "shape": "round", "color": "#B0B8C8",
         "pixelsPerUnit": 22.9, "labels": False, "sprites": ["wheel_rim"]},
        {"name": ANIM, "frameSize": [64, 64], "pivot": [32, 60], "shape": "box", "color": "#F0D8E8",
         "pixelsPerUnit": 32, "labels": True,
         "clips": [views("carouselHorse_horse", 16, 12, "Once"), views("horse", 16, 12, "Once"),
                   views("carousel_lights", 4, 8, "Loop"), views("balloons_float", 4, 6, "Loop")]},
    ]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], [])
    objects.append({"template": "_FONTMANAGER"})  # the slap bursts' bar label is a localized text
    objects += [
        L.camera_area("AREA_PARK", -2, 246, "#40C0FF"),
        L.camera_area("AREA_GATE", 14, 14), L.camera_area("AREA_CAROUSEL", 46, 46),
        L.camera_area("AREA_ARCADE", 84, 84), L.camera_area("AREA_MIDWAY", 140, 140),
        L.camera_area("AREA_HORRORHOUSE", HOUSE_X, HOUSE_X),
    ]
    objects += L.ground(-14, 258, [0.45, 0.5, 0.4, 1])
    objects += gate() + carousel() + arcade() + midway() + horror_house() + logic()
    L.write_level(SCENE, objects, waves(), {})
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_lunapark.json"), art())


if __name__ == "__main__":
    main()
