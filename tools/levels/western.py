#!/usr/bin/env python3
"""Writes the western, a level of its own reached from the developer menu: content/scenes/LVL_WESTERN_draft.json,
its wave file resources/EnemyLevel/LVL_WESTERN_draft.json, the duel's two resources (Particles/TargetParticle,
GunMuzzle) and the placeholder-art list content/sprites/placeholders_western.json.

The heroes come to the river at the edge of town. The wooden bridge gives way under the agile hero and
leaves the far bank out of reach: the heavy hero drags a barrel below it, the agile hero climbs onto it,
jumps at the beam above, swings along and drops on the far side, and lowers the bank's gate for his
partner. In town they brawl in the saloon (the slap burst "MG_SALOON"), face a gang in
the first duel, fight on the main street, face the deputy's gang in the second duel (a lost duel turns
into a fight with the gang), and fight at the station past its checkpoint. Then they ride after the
leaving train on horseback, jumping the barrels thrown at them, board it, and the level goes back to the
menu.

    python3 tools/levels/western.py
    build/test/tools/placeholder_art/placeholder_art content/sprites/placeholders_western.json content/sprites
"""
import json
import os

import scene_parts as parts
from lvl10_cuba import CAN_CLIMB, hero_tags
from slapsburst import place as slapsburst
import story_level as L
from scene_parts import clip, ref, write_json

SCENE = "LVL_WESTERN_draft"
P = "western_props"
FIG = "western_duelist"
HORSE = "western_horse"
FX = "western_fx"
HUD = "western_hud"
PROMPTS = "western_prompts"
PAD_PROMPT, KEY_PROMPT = "xbONE_X_up", "keybSmall_up"  # the clips the duel plays on a sight's prompts

# World x of the pieces. The train chase plays on its own stage around the origin, out of sight of the
# rest: its camera, horses and train use the stage's own numbers.
START_X = 30.0
BRIDGE_X = 40.0        # the bridge's deck runs from here over the river
BANK_X = 50.5          # the far bank's gate, right below the beam: out of reach until the crossing is done
STEP_Y = 2.2           # the barrel's top: the partner's chart takes a hero at a height of 2 as up on it
BEAM_Y = 6.8           # high enough to hang from (a climb of over four units), low enough to reach from the barrel
TOWN_X = 70.0
SALOON_X = 84.0
DUEL1_X = 104.0
STREET_X = 124.0
DUEL2_X = 144.0
STATION_X = 168.0
END_X = 186.0


def picture(name, sprite_name, order=4, pos=(0, 0, 0), collection=P, animated=False, scale=None, active=True):
    o = parts.picture(name, L.sprite(collection, sprite_name, order, animated), pos, scale)
    if not active:
        o["active"] = False
    return o


def point(name, pos):
    return {"name": name, "transform": {"position": list(pos)}}


# ---- the river and the bridge ----

SMOKES = ["smokePT0", "smokePT1", "smokePT2", "smokePT3", "smokeBig0", "smokeBig1", "smokeBig2", "smokeHuge0",
          "smokeHuge1", "smokeUp0", "smokeUp1"]
GHOST_X = BANK_X - 2.5  # the barrel's mark, at the beam's near side
FAR_BEAM_X = BANK_X + 5.0  # the far beam: one swing's reach along, past the gate


def bridge():
    out = [L.scenery("RiverBank", [44, 4, 6], 36, 8, [0.55, 0.7, 0.8, 1], 1),
           L.scenery("River", [50, 0.01, -3.5], 14, 3, [0.25, 0.45, 0.7, 1], 1, flat=True),
           # The far bank's face and its gate: let down for the heavy hero once the agile one is over.
           {"name": "BANK_GATE", "layer": 10, "transform": {"position": [BANK_X + 1.5, 2.5, 0]},
            "components": [{"class": "BoxCollider", "fields": {"size": [3, 5, 12]}},
                           L.quad(3, 5, [0.45, 0.32, 0.2, 1], 3, None)]}]
    smoke_children = [picture(name, "SmokeFloor0_00", 6, (BRIDGE_X + 1.0 * i - 2, 0.3, -1), collection=FX,
                              animated=True, active=False) for i, name in enumerate(SMOKES)]
    fields = {"endArea": "/BRIDGE/EndArea", "midArea": "/BRIDGE/MidArea", "platformArea": "/BRIDGE/Deck",
              "pieces": [ref("/BRIDGE/Piece%d" % i, "ToolkitSprite") for i in range(3)],
              "bridgeAnim": ref("/BRIDGE/Anim", "SpriteAnimator"),
              "draggableBarrel": ref("/BARREL_AREA/DRAGGABLE_BARREL", "DraggableItem"), "ghostBarrel": "/BARREL_GHOST",
              "climbableBarrel": "/BARREL_STEP", "climbableBarrelGround": "/BARREL_STEP/Ground"}
    fields.update({name: ref("/BRIDGE/" + name, "SpriteAnimator") for name in SMOKES})
    out.append({"name": "BRIDGE", "components": [{"class": "LVL_WESTERN_Bridge", "fields": fields}],
                "children": [point("EndArea", (GHOST_X - 1, 0, 0)), point("MidArea", (BRIDGE_X + 5, 0, 0)),
                             L.scenery("Deck", [BRIDGE_X + 5, 0.05, 0], 10, 3, [0.6, 0.45, 0.25, 1], 2, flat=True),
                             picture("Anim", "LVL_Western_BridgeFall_00", 3, (BRIDGE_X + 5, 0, 4), collection=FX,
                                     animated=True)]
                + [picture("Piece%d" % i, "bridge_piece", 2, (BRIDGE_X + 3 * i + 2, 0, 3)) for i in range(3)]
                + smoke_children})
    # The barrel: dragged by its grip on the left; once on its mark it becomes a step. It stands in an
    # area whose own numbers say where it belongs: past local x 3 and z -1.2, at (3.45, 0, -0.9).
    out.append({"name": "BARREL_AREA", "transform": {"position": [GHOST_X - 3.45, 0, 0.9]}, "children": [
        {"name": "DRAGGABLE_BARREL", "layer": 12, "transform": {"position": [BRIDGE_X - 6 - (GHOST_X - 3.45), 0, 1.1]},
         "components": [
             {"class": "BoxCollider", "fields": {"size": [1.4, STEP_Y, 1.4], "center": [0, STEP_Y / 2, 0]}},
             {"class": "DraggableItem", "fields": {"interactionPoints": ["/BARREL_AREA/DRAGGABLE_BARREL/Point"],
                                                   "interactionType": "GRAB", "speed": 0.5, "toggleFriendAI": False}}],
         "children": [point("Point", (-1.2, 0, 0)), picture("Body", "barrel", 4, (0, 0, -0.75))]}]})
    out.append({"name": "BARREL_GHOST", "transform": {"position": [GHOST_X, 0, 0]},
                "children": [picture("Outline", "barrel_ghost", 3, (0, 0, -0.75))]})
    out.append({"name": "BARREL_STEP", "active": False, "transform": {"position": [GHOST_X, STEP_Y, 0]},
                "components": [{"class": "ClimbableElement", "fields": {
                    "edgeA": "/BARREL_STEP/A", "edgeB": "/BARREL_STEP/B", "canSwing": False, "canClimbup": True,
                    "floorOffset": 1, "roofOffset": 1, "width": 3}}],
                "children": [point("A", (0, 0, -1.5)), point("B", (0, 0, 1.5)),
                             # The barrel's top joins the walkable ground when the step appears: a climb
                             # ends on the navigation mesh nearest the element's roof, and without it that
                             # is the floor inside the barrel.
                             {"name": "Ground", "transform": {"position": [0, -0.1, 0]},
                              "components": [{"class": "BoxCollider", "fields": {"size": [1.4, 0.2, 1.4]}},
                                             {"class": "NavMeshSource", "fields": {
                                                 "center": [0, 0.1 - STEP_Y / 2, 0], "size": [1.6, STEP_Y, 1.6]}}]}]})
    # The beam over the bank: from the barrel the agile hero hangs on it and swings across.
    # Reached from the barrel below its near side; at the outer end of a swing he jumps on to the far beam.
    out.append({"name": "BRIDGE_BEAM", "transform": {"position": [BANK_X, BEAM_Y, 0]},
                "components": [{"class": "ClimbableElement", "fields": {
                    "edgeA": "/BRIDGE_BEAM/A", "edgeB": "/BRIDGE_BEAM/B", "canSwing": True, "canClimbup": False,
                    "floorOffset": 1, "roofOffset": 2, "width": 6}}],
                "children": [point("A", (0, 0, -3)), point("B", (0, 0, 3)),
                             picture("Picture", "beam", 4, (0, -0.2, 0), scale=(1.2, 0.15, 1))]})
    # The far beam, past the gate: at the outer end of a swing the climber jumps over to it (a swing reaches
    # five units along), and letting go of it drops him on the far bank.
    out.append({"name": "BRIDGE_BEAM_FAR", "transform": {"position": [FAR_BEAM_X, BEAM_Y, 0]},
                "components": [{"class": "ClimbableElement", "fields": {
                    "edgeA": "/BRIDGE_BEAM_FAR/A", "edgeB": "/BRIDGE_BEAM_FAR/B", "canSwing": True,
                    "canClimbup": False, "floorOffset": 1, "roofOffset": 2, "width": 4}}],
                "children": [point("A", (0, 0, -3)), point("B", (0, 0, 3)),
                             picture("Picture", "beam", 4, (0, -0.2, 0), scale=(0.8, 0.15, 1))]})
    out += [point("DRAGGABLE_BARREL_AI_TAKE_TARGET", (BRIDGE_X - 7.2, 0, 2)),
            point("DRAGGABLE_BARREL_AI_PUT_TARGET", (GHOST_X - 1.2, 0, 0)),
            point("DRAGGABLE_BARREL_IP_SX", (GHOST_X - 1.2, 0, 0)),
            point("TR_moveBarrel", (GHOST_X, 0, 0))]
    return out


# ---- the town ----

def town():
    out = [L.scenery("TownBack", [(TOWN_X + END_X) / 2, 4, 6], END_X - TOWN_X + 10, 8, [0.86, 0.7, 0.48, 1], 1),
           picture("Sheriff", "sheriff_office", 2, (DUEL2_X + 6, 0, 5.2), scale=(2, 2, 1)),
           picture("Station", "station", 2, (STATION_X, 0, 5.2), scale=(3, 2, 1)),
           picture("Cactus01", "cactus", 3, (TOWN_X + 4, 0, -4)), picture("Cactus02", "cactus", 3, (STREET_X + 6, 0, -4))]
    out += [{"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [STREET_X - 6, 0, -3]}},
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [SALOON_X + 6, 0, 3]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [STATION_X - 8, 0, 3]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [STATION_X + 6, 0, -3]}}]
    return out


# ---- the duels ----

def duel(name, x, gang, script_success, script_fail, win, lose):
    """A duel at x: `gang` figures in a row to the right (each with its gun and the character that runs off
    after the gun is shot away), their targets (the last one only with two players), the cross-sights,
    the heroes' guns and the bars."""
    n = len(gang)
    children = []
    targets = []
    for i in range(n):
        fx = 8 + 2.2 * i
        fz = 1.5 - 1.2 * i
        children.append(picture("Figure%d" % i, "duelist_idle_00", 5, (fx, 0, fz), collection=FIG, animated=True))
        children.append(point("Aim%d" % i, (fx, 2.2, fz)))
        children.append(picture("Gun%d" % i, "gun", 6, (fx - 0.6, 1.4, fz - 0.1), active=False))
        # The gang member who runs off once his gun is shot away: scripted only, he stands idle meanwhile.
        children.append({"template": "Characters/ENEMY_BASE", "name": "Runner%d" % i, "active": False,
                         "transform": {"position": [fx, 0, fz]},
                         "overrides": [{"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                                        "fields": {"AI_FC_TemplateName": "EnemyBase/Idle"}}]})
        targets.append({"target": "/%s/Aim%d" % (name, i), "onlyCoop": i == n - 1})
    # A target beside the gang that the cross-sights visit but that never counts.
    children.append(point("AimFake", (7, 3.5, 0)))
    targets.append({"target": "/%s/AimFake" % name, "isFakeTarget": True})
    for hero in ("Quab", "Orvanel"):
        sight = "/%s/Cross%s/Sight" % (name, hero)
        children.append({"name": "Cross" + hero, "components": [{"class": "DuelCrossSight", "fields": {
            "crossShight": ref(sight, "ToolkitSprite"),
            "btn": ref(sight + "/Button", "SpriteAnimator"), "key": ref(sight + "/Key", "SpriteAnimator"),
            "text": ref(sight + "/Key/Label", "TextMesh"),
            "player1label": sight + "/P1", "player2label": sight + "/P2"}}],
            "children": [dict(picture("Sight", "cross_sight", 30, collection=HUD, active=False), children=[
                picture("P1", "label_p1", 30, (0, 1.8, 0), collection=HUD, active=False, scale=(0.6, 0.6, 1)),
                picture("P2", "label_p2", 30, (0, 1.8, 0), collection=HUD, active=False, scale=(0.6, 0.6, 1))]
                + sight_prompts())]})
        children.append(picture("Gun" + hero, "gun", 6, (-2, 1.4, 0), active=False))
    children += [point("Landing%d" % i, (10 + 3 * i, 0, -4)) for i in range(3)]
    # The bars sit on the screen camera's canvas.
    fields = {
        "GoOnSuccess": win, "GoOnFailed": lose, "FadeOnExecute": False, "numEnemiesInSinglePlayer": n - 1,
        "enemiesPre": [ref("/%s/Figure%d" % (name, i), "SpriteAnimator") for i in range(n)],
        "enemiesPost": [ref("/%s/Runner%d" % (name, i), "Character") for i in range(n)],
        "targets": targets, "quabCross": ref("/%s/CrossQuab" % name, "DuelCrossSight"),
        "orvanelCross": ref("/%s/CrossOrvanel" % name, "DuelCrossSight"),
        "enemyGuns": ["/%s/Gun%d" % (name, i) for i in range(n)],
        "gunsDestinations": ["/%s/Landing%d" % (name, i) for i in range(3)],
        "quabGun": "/%s/GunQuab" % name, "orvanelGun": "/%s/GunOrvanel" % name,
        "scriptSuccess": ref("/%s/Outro" % name, script_success),
        "scriptFail": ref("/%s/OutroFail" % name, script_fail),
        "difficulties": [
            {"enabled": True, "difficulty": "EASY", "numBulletForPlayer": 5, "timeout": 25, "crossSpeed": 2,
             "precisionDistance": 0.9, "damagOnFail": 15},
            {"enabled": True, "difficulty": "MEDIUM", "numBulletForPlayer": 4, "timeout": 20, "crossSpeed": 3,
             "precisionDistance": 0.7, "damagOnFail": 20},
            {"enabled": True, "difficulty": "HARD", "numBulletForPlayer": 3, "timeout": 15, "crossSpeed": 4,
             "precisionDistance": 0.6, "damagOnFail": 30}],
        "soundShot": "event:/LEVELS/WESTERN/ENVIROMENT/GunShot"}
    fields.update(duel_hud_fields(name))
    children += [{"name": "Outro", "components": [{"class": script_success}]},
                 {"name": "OutroFail", "components": [{"class": script_fail}]}]
    return {"name": name, "transform": {"position": [x, 0, 0]},
            "components": [{"class": "Minigame_Duel", "fields": fields}], "children": children}


def sight_prompts():
    """The fire prompt under a cross-sight, both hidden until the duel shows one: the pad button that
    touch play shows while the sight is on a target, and the key cap of the cabinet build with the key's
    name written on it."""
    def prompt(name, clip_name):
        return picture(name, clip_name + "_00", 31, (0, -2.2, -0.05), collection=PROMPTS, animated=True,
                       active=False)
    label = {"name": "Label", "transform": {"position": [0, 0, -0.05]}, "components": [
        {"class": "TextMesh", "fields": {"text": "", "fontSize": 16, "characterSize": 0.05, "anchor": "MiddleCenter",
                                         "alignment": "Center", "color": "#202028", "sortingOrder": 32}}]}
    return [prompt("Button", PAD_PROMPT), dict(prompt("Key", KEY_PROMPT), children=[label])]


# The HUD's canvas counts in pixels: its pictures are drawn at their art's size.
PIXELS = (20, 20, 1)


def duel_hud(name):
    """The duel's time bar and bullet bar, on the HUD's canvas: the sums of the bars place them on a canvas
    of 2048 by 1536 from its lower left corner, which this group maps onto the HUD's."""
    g = name + "_HUD"
    label = lambda n, color, dz: {"name": n, "layer": 6, "transform": {"position": [1024, 40, dz]}, "components": [
        {"class": "TextMesh", "fields": {"text": "", "fontSize": 60, "anchor": "MiddleCenter",
                                         "alignment": "Center", "color": color, "sortingOrder": 131 if dz < 0 else 130}}]}
    # The time bar fills as the time to shoot runs out, above the seconds left.
    strip = lambda n, color, order: {"name": n, "layer": 6, "components": [{"class": "SlicedSprite", "fields": {
        "sprite": "hud_bars/bar", "dimensions": [800, 28], "color": color, "sortingOrder": order, "anchor": "LowerLeft"}}]}
    bar = "/HUD/%s/TimeBar/Bar/" % g
    kids = [{"name": "TimeBar", "layer": 6, "active": False, "transform": {"position": [0, 850, 0]},
             "children": [label("TimeLabel", "#FFE0A0", -0.1), label("TimeLabelShadow", "#402000", 0),
                          {"name": "Bar", "layer": 6, "transform": {"position": [624, 90, 0]},
                           "components": [{"class": "HUDHpBar", "fields": {
                               "BAR_W": 800, "BAR_H": 28, "positiveBar": bar + "Positive", "negativeBar": bar + "Negative"}}],
                           "children": [strip("Back", "#402000", 128), strip("Negative", "#E03030", 129),
                                        strip("Positive", "#FFE0A0", 130)]}]},
            picture("PortraitQuab", "portrait_quab", 130, (445, 1460, 0), collection=HUD, active=False, scale=PIXELS),
            picture("PortraitOrvanel", "portrait_orvanel", 130, (1545, 1460, 0), collection=HUD, active=False,
                    scale=PIXELS),
            {"name": "Bullet", "layer": 6, "active": False, "transform": {"position": [0, 1460, 0]},
             "children": [picture("Shown", "bullet", 131, collection=HUD, scale=(20, 20, 1))]}]
    for k in kids:
        k["layer"] = 6
        for c in k.get("children", []):
            c["layer"] = 6
    return {"name": g, "layer": 6, "transform": {"position": [-614, -560, 0], "scale": [0.6, 0.6, 1]}, "children": kids}


def duel_hud_fields(name):
    g = "/HUD/%s_HUD/" % name
    return {"TimeBar": g + "TimeBar", "TimeLabel": ref(g + "TimeBar/TimeLabel", "TextMesh"),
            "TimeLabelShadow": ref(g + "TimeBar/TimeLabelShadow", "TextMesh"),
            "HUDPortraitQuab": g + "PortraitQuab", "HUDPortraitOrvanel": g + "PortraitOrvanel",
            "HUDBulletSprite": g + "Bullet"}


# ---- the train chase ----

CHASE_BARRELS = ("ChaseBarrel", "ChaseCrate")


def horse(name, z, prefix):
    layers = [("Horse", "run_00", 5), ("MainSprite", prefix + "_horserun_00", 6), ("HorseShadow", "run_00", 1),
              ("Sella", "run_sella_00", 7)]
    kids = [picture(layer, sprite, order, collection=HORSE, animated=True) for layer, sprite, order in layers]
    kids[2]["components"].append({"class": "HorseShadow"})
    return {"name": name, "layer": 12, "transform": {"position": [-2, 0, z]},
            "components": [{"class": "BoxCollider", "fields": {"size": [1.4, 1.2, 0.8], "center": [0, 0.6, 0],
                                                               "isTrigger": True}},
                           {"class": "ZOT.LVL_TRAINCHASE.Horse", "fields": {"prefix": prefix}}],
            "children": kids}


def barrel_template(name, sprite):
    return {"name": name, "active": False, "transform": {"position": [24, 0, -4]},
            "components": [{"class": "ZOT.LVL_TRAINCHASE.RollingBarrel", "fields": {
                "shadowRenderer": ref("/CHASE/%s/Shadow" % name, "ToolkitSprite"),
                "destroyGO": "/CHASE/%s/Debris" % name}}],
            "children": [picture("Sprite", sprite, 8, (0, 0, -0.5)),
                         picture("Shadow", "shadow", 1, (0, 0, 0)),
                         picture("Debris", "debris", 8, (0, 0, -0.5), active=False)]}


# The landscape that rushes past the riders: three strips of desert scenery behind them, the nearest
# fastest (the chase's `bg`). Each strip holds pieces spread over the recycler's period (the camera's 32
# units, twice the margin and half a piece), so a piece dropping off the left edge comes back just past the
# right one. It comes on with the chase: running from the level's start it would throw every piece after
# the camera's left edge, far along the town. The strips lie at depth 0 inside holders at their depths: the
# lift the chase gives the landscape once the heroes are on the train is meant for strips far deeper than
# the desert's and would throw these into the sky.
LANDSCAPE_MARGIN = 4
LANDSCAPE = [("Cacti", 0.0, "cactus", 3, 0.9, -0.2), ("Rocks", 1.5, "rock", 2, 1.1, 0.0),
             ("Mesas", 3.0, "mesa", 1, 1.8, 0.0)]


def landscape():
    strips, layers = [], []
    for name, z, sprite, order, size, y in LANDSCAPE:
        half = 4.0 * size / 2.0  # the art's 80 drawn pixels at 20 a unit
        period = 32 + 2 * LANDSCAPE_MARGIN + half
        count = 4
        xs = [-16 - LANDSCAPE_MARGIN + period * (i + 0.5) / count for i in range(count)]
        pieces = [picture("%s%d" % (name, i), sprite, order, (x, y, 0), scale=(size, size, 1)) for i, x in enumerate(xs)]
        strips.append({"name": name + "Depth", "transform": {"position": [0, 0, z]},
                       "children": [{"name": name, "children": pieces}]})
        layers.append("/CHASE/Landscape/%sDepth/%s" % (name, name))
    return {"name": "Landscape", "active": False, "components": [{"class": "ScrollRecycler", "fields": {
        "layers": layers, "speed": -14.0, "parallaxFactor": 11.0, "extraMargin": LANDSCAPE_MARGIN}}],
        "children": strips}


def chase():
    stage = [L.scenery("ChaseSky", [4, 8, 8], 60, 20, [0.95, 0.75, 0.45, 1], 0),
             L.scenery("ChaseDesert", [4, 0.0, -2], 60, 16, [0.85, 0.65, 0.4, 1], 1, flat=True)]
    train = {"name": "Train", "transform": {"position": [30, 4.47, -4.47]},
             "components": [{"class": "LVL_WESTERN_TrainAnim", "fields": {
                 "susp": "/CHASE/Train/Susp", "subSusp": "/CHASE/Train/SubSusp", "spring": "/CHASE/Train/Spring",
                 "wheels": "/CHASE/Train/Wheels", "body": "/CHASE/Train/Body"}}],
             "children": [picture("Body", "train_body", 4, (0, -4.4, 0), scale=(4, 2, 1)),
                          picture("Susp", "train_susp", 5, (0, -4.4, -0.1), scale=(4, 1, 1)),
                          picture("SubSusp", "train_susp", 5, (2, -4.4, -0.1), scale=(2, 1, 1)),
                          picture("Spring", "train_spring", 5, (-2, -4.4, -0.1)),
                          picture("Wheels", "train_wheels", 6, (0, -4.5, -0.2), scale=(4, 1, 1)),
                          picture("FakeBoss", "boss_run_00", 6, (-2, 2.2, 0), collection=FIG, animated=True)]}
    hud = {"name": "ChaseTrack", "active": False, "transform": {"position": [1000, 1390, 0]},
           "children": [picture("QuabTick", "tick_quab", 31, (60, -38, 0), collection=HUD),
                        picture("OrvanelTick", "tick_orvanel", 31, (60, -38, 0), collection=HUD),
                        picture("TrainTick", "tick_train", 31, (1140, -38, 0), collection=HUD)]}
    fields = {"GoOnSuccess": "TR_END", "FadeOnExecute": False, "_cameraFixedPosition": [0, 7.98, -7.71],
              "quabHorse": ref("/CHASE/QuabHorse", "ZOT.LVL_TRAINCHASE.Horse"),
              "orvanelHorse": ref("/CHASE/OrvanelHorse", "ZOT.LVL_TRAINCHASE.Horse"),
              "quabOnHorseAnim": ref("/CHASE/QuabHorse/MainSprite", "SpriteAnimator"),
              "orvanelOnHorseAnim": ref("/CHASE/OrvanelHorse/MainSprite", "SpriteAnimator"),
              "train": ref("/CHASE/Train", "LVL_WESTERN_TrainAnim"), "trainFG": "/CHASE/TrainFG",
              "barrelSpawner": "/CHASE/Spawner", "itemsToSpawn": ["/CHASE/" + b for b in CHASE_BARRELS],
              "HUDroot": "/CHASE/ChaseTrack", "quabTick": "/CHASE/ChaseTrack/QuabTick",
              "orvanelTick": "/CHASE/ChaseTrack/OrvanelTick", "trainTick": "/CHASE/ChaseTrack/TrainTick",
              "fakeBoss": ref("/CHASE/Train/FakeBoss", "SpriteAnimator"),
              "bg": ref("/CHASE/Landscape", "ScrollRecycler"), "ActivateObjects": ["/CHASE/Landscape"],
              "ActivateDeactivateOnExecute": True}
    return {"name": "CHASE", "components": [{"class": "Minigame_TRAINCHASE", "fields": fields}],
            "children": stage + [landscape(), train, horse("QuabHorse", -3.2, "wquab"), horse("OrvanelHorse", -6.8, "worvanel"),
                                 picture("TrainFG", "train_fg", 9, (8, 0, -8), active=False, scale=(3, 2, 1)),
                                 point("Spawner", (24, 0, -5)), hud,
                                 barrel_template(CHASE_BARRELS[0], "barrel"),
                                 barrel_template(CHASE_BARRELS[1], "crate")]}


# ---- the logic ----

def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", START_X - 2, go_on_enable="BRIDGE_CROSSING", cam="AREA_RIVER"),
        {"name": "BRIDGE_CROSSING", "components": [{"class": "Minigame_WESTERNBRIDGE", "fields": {
            "GoOnSuccess": "TR_TOWN", "FadeOnExecute": False, "HideHUD": False,
            "draggableItem": ref("/BARREL_AREA/DRAGGABLE_BARREL", "DraggableItem"),
            "climbableBarrel": ref("/BARREL_STEP", "ClimbableElement"),
            "DeactivateObjects": ["/BANK_GATE"]}}]},
        # The saloon's brawl (it brings its own building) takes the heroes as they reach its door, with the
        # camera, which follows them up the street, already on the saloon: a brawl is over in a few
        # seconds, less than the camera would take to swing over from the edge of town.
        L.trigger("TR_TOWN", SALOON_X - 3, go_on_enter="MG_SALOON", cam="AREA_TOWN"),
        *slapsburst("SALOON", "MG_SALOON", SALOON_X, "TR_DUEL1", cam_area="/AREA_SALOON"),
        L.trigger("TR_DUEL1", DUEL1_X - 2, go_on_enter="DUEL_1", cam="AREA_DUEL1"),
        duel("DUEL_1", DUEL1_X, ["a", "b", "c", "d"], "Duel1_success", "Duel1_fail", "TR_MAINSTREET", "FIGHT_DUEL1_LOST"),
        L.fight("FIGHT_DUEL1_LOST", DUEL1_X + 8, "TR_MAINSTREET", "AREA_DUEL1", spawns=[(6, 1), (6, -2)]),
        L.trigger("TR_MAINSTREET", DUEL1_X + 12, go_on_enter="FIGHT_MAINSTREET", cam="AREA_TOWN"),
        L.fight("FIGHT_MAINSTREET", STREET_X, "TR_DUEL2", "AREA_MAINSTREET", spawns=[(-12, 1), (9, -1), (9, 2)]),
        L.trigger("TR_DUEL2", DUEL2_X - 2, go_on_enter="DUEL_2", cam="AREA_DUEL2"),
        duel("DUEL_2", DUEL2_X, ["a", "b", "c", "d"], "Duel2_success", "Duel2_fail", "TR_CHECKPOINT_STATION",
             "FIGHT_DUEL2_LOST"),
        L.fight("FIGHT_DUEL2_LOST", DUEL2_X + 8, "TR_CHECKPOINT_STATION", "AREA_DUEL2", spawns=[(6, 1), (6, -2)]),
        L.trigger("TR_CHECKPOINT_STATION", DUEL2_X + 12, go_on_enter="FIGHT_STATION", cam="AREA_TOWN",
                  checkpoint=True),
        L.fight("FIGHT_STATION", STATION_X, "TR_TRAIN", "AREA_STATION", spawns=[(-12, -1), (9, 1), (9, -2)]),
        L.trigger("TR_TRAIN", STATION_X + 10, go_on_enter="CHASE", cam="AREA_TOWN"),
        {"name": "TR_END", "transform": {"position": [END_X, 0, 0]},
         "components": [{"class": "LEndLevel", "fields": {"loadMainMenuInsteadOfNextLevel": True}}]},
    ]


# Kavrim, who stomps from high places (the bridge's height and over) and punches on the ground, comes in
# with the main street's second wave: a variant of the plain enemy, this level's own.
KAVRIM = "KAVRIM"


def add_kavrim(objects):
    enemies = next(o for o in objects if o.get("name") == "_ENEMIES")
    base = enemies["components"][0]["fields"]["prefabs"][L.BASE]
    base["variants"].append({"ID": KAVRIM, "prefab": "Characters/ENEMY_KAVRIM"})


def balcony_lights():
    """The lamps on the sheriff's and the station's balconies, pulsing softly."""
    out = []
    spots = ((DUEL2_X + 4.5, 3.6), (DUEL2_X + 7.5, 3.6), (STATION_X - 2.5, 4.2), (STATION_X + 2.5, 4.2))
    for i, (x, y) in enumerate(spots):
        o = picture("BalconyLight%02d" % (i + 1), "balcony_light", 3, (x, y, 5.1))
        o["components"].append({"class": "LVL_WESTERN_LightsBalcony"})
        out.append(o)
    return out


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("FIGHT_DUEL1_LOST", [
            L.horde("FIGHT_DUEL1_LOST_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40)])], city=False),
        L.wave_group("FIGHT_MAINSTREET", [
            L.horde("FIGHT_MAINSTREET_H1", [E(L.BASE, "base", 40), E(L.LAUNCHER, "launcher", 40)]),
            L.horde("FIGHT_MAINSTREET_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED"),
                                            E(L.BASE, "kavrim", 80, strength=4.0, variant=KAVRIM)])], city=False),
        L.wave_group("FIGHT_DUEL2_LOST", [
            L.horde("FIGHT_DUEL2_LOST_H1", [E(L.BASE, "base", 40), E(L.BASE, "fat", 50, variant="FAT")])], city=False),
        L.wave_group("FIGHT_STATION", [
            L.horde("FIGHT_STATION_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40)]),
            L.horde("FIGHT_STATION_H2", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "muscled", 50, variant="MUSCLED")])],
            city=False),
    ]


# ---- the duel's resources ----

def duel_resources():
    ring = {"root": {"name": "TargetParticle", "components": [{"class": "DuelTargetParticle", "fields": {
        "circle": ref("Circle", "ParticleSystem"), "top": ref("Top", "ParticleSystem"),
        "right": ref("Right", "ParticleSystem"), "bot": ref("Bot", "ParticleSystem"),
        "left": ref("Left", "ParticleSystem")}}], "children": []}}

    def emitter(name, radius, pos):
        return {"name": name, "transform": {"position": list(pos)}, "components": [{"class": "ParticleSystem", "fields": {
            "main": {"startColor": "#FFD040C0", "startLifetime": 0.4, "startSpeed": 0.1, "startSize": 0.15,
                     "simulationSpace": "Local", "loop": True, "playOnAwake": True},
            "emission": {"rateOverTime": 30}, "shape": {"type": "Circle", "radius": radius}}}]}
    ring["root"]["children"] = [emitter("Circle", 0.7, (0, 0, 0)), emitter("Top", 0.05, (0, 0.7, 0)),
                                emitter("Right", 0.05, (0.7, 0, 0)), emitter("Bot", 0.05, (0, -0.7, 0)),
                                emitter("Left", 0.05, (-0.7, 0, 0))]
    muzzle = {"root": {"name": "GunMuzzle", "components": L.sprite(FX, "muzzle", 20)}}
    write_json(os.path.join(L.CONTENT, "resources", "Particles", "TargetParticle.json"), ring)
    write_json(os.path.join(L.CONTENT, "resources", "GunMuzzle.json"), muzzle)


# ---- placeholder art ----

def placeholders():
    props = {"name": P, "frameSize": [96, 96], "pivot": [48, 92], "color": "#B07A48", "shape": "box",
             "pixelsPerUnit": 20, "labels": True,
             "sprites": ["bridge_piece", "barrel", "barrel_ghost", "beam", "saloon", "sheriff_office", "station",
                         "cactus", "gun", "crate", "shadow", "balcony_light", "debris", "train_body", "train_susp",
                         "train_spring", "train_wheels", "train_fg", "rock", "mesa"]}
    figure = {"name": FIG, "frameSize": [256, 256], "pivot": [128, 200], "color": "#7A5A3A", "tag": "Duel",
              "shape": "character",
              "clips": [clip("duelist_idle", 4, 8, "Loop"), clip("shot01_fire", 4, 12), clip("shot01_idle", 4, 8, "Loop"),
                        clip("shot02_fire", 4, 12), clip("shot02_idle", 4, 8, "Loop"), clip("boss_run", 6, 12, "Loop"),
                        clip("run", 6, 12, "Loop")]}
    riders = []
    for who in ("wquab", "worvanel"):
        riders += [clip(who + "_horserun", 6, 12, "Loop"), clip(who + "_horsewalk", 6, 8, "Loop"),
                   clip(who + "_horseidle", 4, 8, "Loop"), clip(who + "_horsejump", 8, 8)]
    # The jump clips last a second at the jump's eight frames a second: the arc is over by then.
    horse_art = {"name": HORSE, "frameSize": [128, 96], "pivot": [64, 92], "color": "#8A5A30", "shape": "box",
                 "pixelsPerUnit": 20, "labels": True,
                 "clips": [clip("run", 6, 12, "Loop", [{"frame": 0, "text": "STEP"}]), clip("run_sella", 6, 12, "Loop"),
                           clip("walk", 6, 8, "Loop", [{"frame": 0, "text": "STEP"}]), clip("walk_sella", 6, 8, "Loop"),
                           clip("jump", 8, 8), clip("jump_sella", 8, 8),
                           clip("idleStanding_coda1", 4, 8, "Loop"), clip("idleStanding_coda1_sella", 4, 8, "Loop")]
                 + riders}
    fx = {"name": FX, "frameSize": [128, 96], "pivot": [64, 90], "color": "#D8C8B0", "shape": "round",
          "pixelsPerUnit": 20, "labels": True, "sprites": ["muzzle"],
          "clips": [clip("SmokeFloor%d" % i, 5, 12) for i in range(4)]
          + [clip("LVL_Western_BridgeFall", 6, 6), clip("LVL_Western_BridgeFall_shake", 4, 12, "Loop"),
             clip("LVL_Western_BridgeFall_idle", 2, 4, "Loop")]}
    hud = {"name": HUD, "frameSize": [64, 64], "pivot": [32, 32], "color": "#E03030", "shape": "round",
           "pixelsPerUnit": 20, "labels": True,
           "sprites": ["cross_sight", "label_p1", "label_p2", "tick_quab", "tick_orvanel", "tick_train", "bullet",
                       "portrait_quab", "portrait_orvanel"]}
    # Light, so that the cabinet's colour tints the key cap; the pad button is the blue of its X.
    prompts = {"name": PROMPTS, "frameSize": [32, 32], "pivot": [16, 16], "color": "#F0F0F0", "shape": "round",
               "pixelsPerUnit": 20, "labels": True,
               "clips": [dict(clip(KEY_PROMPT, 1, 1, "Loop"), label=""),
                         dict(clip(PAD_PROMPT, 1, 1, "Loop"), label="X", color="#3C78D8")]}
    return {"collections": [props, figure, horse_art, fx, hud, prompts]}


def main():
    objects = L.frame([START_X, 0, 0], [START_X - 2, 0, 1], [])  # no voice lines: no localized bank
    objects.append({"template": "_FONTMANAGER"})  # the saloon brawl's bar has a localized label
    # The step and the beam over the bank are the agile hero's to climb in this level.
    orvanel = next(o for o in objects if o.get("name") == "Orvanel")
    orvanel["overrides"] = [{"path": "CharacterStats", "component": "CharacterStats",
                             "fields": {"tags": hero_tags("HERO_ORVANEL") | CAN_CLIMB}}]
    objects += [
        L.camera_area("AREA_RIVER", START_X + 4, BANK_X + 4, "#40C0FF"),
        L.camera_area("AREA_TOWN", TOWN_X, END_X - 6, "#40C0FF"),
        L.camera_area("AREA_SALOON", SALOON_X, SALOON_X), L.camera_area("AREA_DUEL1", DUEL1_X + 6, DUEL1_X + 6),
        L.camera_area("AREA_MAINSTREET", STREET_X, STREET_X), L.camera_area("AREA_DUEL2", DUEL2_X + 6, DUEL2_X + 6),
        L.camera_area("AREA_STATION", STATION_X, STATION_X),
    ]
    hud = next(o for o in objects if o.get("name") == "HUD")
    hud["children"] += [duel_hud("DUEL_1"), duel_hud("DUEL_2")]
    objects += L.ground(START_X - 6, END_X + 4, [0.82, 0.68, 0.45, 1])
    add_kavrim(objects)
    objects += bridge() + town() + balcony_lights() + [chase()] + logic()
    L.write_level(SCENE, objects, waves(), {})
    duel_resources()
    write_json(os.path.join(L.CONTENT, "sprites", "placeholders_western.json"), placeholders())


if __name__ == "__main__":
    main()
