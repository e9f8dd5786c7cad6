#!/usr/bin/env python3
"""Writes the obstacle-course race's scene and its placeholder art list:

  content/scenes/MG_TRAINING.json            four lanes with their racers, start points and finish signs,
                                             the template lane the course is drawn on (out of view), the
                                             four module templates, the countdown and the tutorial card
  content/sprites/placeholders_training.json the art list; draw it with
                                             `placeholder_art sprites/placeholders_training.json sprites`

The race is laid out in world units: the camera shows 53.3 by 30 (orthographic size 15) and follows the
leader along x; the lanes are stacked along y. Labels are canvas texts scaled down by TEXT.

    python3 tools/party/training_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import HEROES, localized, node, ref, sprite, text, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_TRAINING"
TPL = ROOT + "/Templates"
LANE_Y = [9.0, 3.0, -3.0, -9.0]
START_X = 2.0  # away from x = 0, where the computer's catch-up ratio has nothing to divide by
RACERS = ["quab", "orvanel", "caddoro", "fornaxi"]
HEAVY = [True, False, True, False]
CAMERA_X = START_X + 0.5 + 25.66
SHOOT_LENGTH = 8.0
TEXT = 0.04
YELLOW, GREY = "#FFEB04", "#A0A0A0"

CLIPS = [  # name, frames, fps, wrap, events
    ("AllModules_Idle", 2, 4, "Loop", []),
    ("RunModule_Walk", 4, 8, "Loop", []),
    ("RunModule_Run", 4, 12, "Loop", []),
    ("WallModule_Load", 2, 6, "Loop", []),
    ("WallModule_Error", 6, 18, "Once", [{"frame": 2, "text": "Hit"}]),
    ("WallModule_Success", 6, 12, "Once", [{"frame": 1, "text": "Hit"}, {"frame": 3, "text": "WallJumpTrigger"}]),
    ("ObstacleModule_Load", 2, 6, "Loop", []),
    ("ObstacleModule_Error", 6, 18, "Once", [{"frame": 2, "text": "PunchFx"}]),
    ("ObstacleModule_Success", 6, 12, "Once", [{"frame": 3, "text": "ObstacleJumpTrigger"}]),
    ("ShootModule_PickWeapon", 4, 12, "Once", [{"frame": 2, "text": "ShowGun", "int": 1}]),
    ("ShootModule_Aim", 2, 4, "Loop", []),
    ("ShootModule_Shot", 2, 12, "Once", []),
    ("ShootModule_Error", 4, 6, "Once", []),
    ("ShootModule_Success", 3, 8, "Once", []),
    ("EndModule_Victory", 4, 8, "Loop", []),
    ("EndModule_Loose", 2, 4, "Loop", []),
]
# The targets carry no English words: a bandit is red, a lady pink (each darker once down), and each clip
# its own mark.
TARGET_CLIPS = [("BanditUp", "#9A2A22"), ("LadyUp", "#F0A8D0"), ("BanditDown", "#5A1C18"),
                ("LadyDown", "#A87890"), ("AllDown", None)]


def label(name, value, pos, size=32, color="#FFFFFF", order=20, active=True):
    o = text(name, value, pos, size, color, order, active)
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


# A prompt names its action as the controls do, in the player's language. Prompts stand above the racer's
# name label (which passes under them), and stay hidden until a human racer enters their module, so only
# the module being run shows its prompts.
HINT_Y = 4.7
HINT_SIZE = 22
ACTION_SENTENCES = {"Attack0": "ACTION_ATTACK0", "Attack1": "ACTION_ATTACK1", "Grab": "ACTION_GRAB",
                    "Block": "ACTION_BLOCK"}


def hint(name, pos, action, path):
    """A button prompt of the module: the action the racer's player presses, by its name."""
    o = localized(label(name, "", pos, HINT_SIZE, YELLOW, order=30, active=False), ACTION_SENTENCES[action])
    o["components"].insert(0, {"class": "MGButtonHint", "fields": {"actionID": action,
                                                                   "keyboardTextMesh": ref(path, "TextMesh")}})
    return o


def floor(color):
    # The box is one unit long; building a module stretches it to the module's length.
    return node("Box", components=[{"class": "BoxCollider"}], children=[
        sprite("Track", "training_props", "track", (0, -0.25, 0.5), order=1, scale=(1, 0.5, 1), color=color)])


def pieces(prefix, sprite_name, n, spread):
    return [sprite("%s%d" % (prefix, k), "training_props", sprite_name, (spread * (k - (n - 1) / 2.0), 1.5, 0), order=12)
            for k in range(n)]


def run_template():
    path = TPL + "/Run"
    return node("Run", active=False, components=[{"class": "MGTraining_RunModule", "fields": {
        "trainingModuleType": "RUNNING",
        "mgButtons": [ref(path + "/HintA", "MGButtonHint"), ref(path + "/HintB", "MGButtonHint")]}}], children=[
        floor("#5A8A4A"),
        # Apart by more than the longest pair of names takes.
        hint("HintA", (-3.2, HINT_Y, 0), "Attack0", path + "/HintA"),
        hint("HintB", (3.2, HINT_Y, 0), "Attack1", path + "/HintB")])


def breakable(kind, path, intact, broken):
    """The wall's or the obstacle's pictures: intact, broken (hidden), and the pieces it flies into."""
    group = path + "/Group"
    return node("Group", children=[node("Graphics", children=[
        sprite("Intact", "training_props", intact, (0, 1.5, 0), order=10, scale=(1.2, 3.0 if kind == "wall" else 1.6, 1)),
        sprite("Broken", "training_props", broken, (0, 0.5, 0), order=10, enabled=False)])]), \
        node("Pieces", active=False, children=pieces("Big", "piece_big", 3, 0.4) + pieces("Small", "piece_small", 4, 0.3)), group


def wall_template():
    path = TPL + "/Wall"
    group_node, pieces_node, group = breakable("wall", path, "wall_intact", "wall_broken")
    return node("Wall", active=False, components=[{"class": "MGTraining_WallModule", "fields": {
        "trainingModuleType": "WALL",
        "mgButtons": [ref(path + "/Hint", "MGButtonHint")],
        "disableOnBrokenList": [ref(group + "/Graphics/Intact", "ToolkitSprite")],
        "enableOnBrokenList": [ref(group + "/Graphics/Broken", "ToolkitSprite")],
        "shakeOnPunch": group + "/Graphics",
        "pezzettiniRoot": path + "/Pieces",
        "pezzettiWobrek": [ref(path + "/Pieces/Big%d" % k, "ToolkitSprite") for k in range(3)],
        "pezzettiDrisselo": [ref(path + "/Pieces/Small%d" % k, "ToolkitSprite") for k in range(4)]}}], children=[
        floor("#8A6A4A"), group_node, pieces_node, hint("Hint", (-2.5, HINT_Y, 0), "Grab", path + "/Hint")])


def obstacle_template():
    path = TPL + "/Obstacle"
    group_node, pieces_node, group = breakable("obstacle", path, "obstacle_intact", "obstacle_broken")
    return node("Obstacle", active=False, components=[{"class": "MGTraining_ObstacleModule", "fields": {
        "trainingModuleType": "OBSTACLE",
        "mgButtons": [ref(path + "/Hint", "MGButtonHint")],
        "disableOnBrokenList": [ref(group + "/Graphics/Intact", "ToolkitSprite")],
        "enableOnBrokenList": [ref(group + "/Graphics/Broken", "ToolkitSprite")],
        "obstacleSorting": group,
        "pezzettiniRoot": path + "/Pieces",
        "pezzettiWobrek": [ref(path + "/Pieces/Big%d" % k, "ToolkitSprite") for k in range(3)],
        "pezzettiDrisselo": [ref(path + "/Pieces/Small%d" % k, "ToolkitSprite") for k in range(4)]}}], children=[
        floor("#6A6A8A"), group_node, pieces_node, hint("Hint", (-2.5, HINT_Y, 0), "Block", path + "/Hint")])


# Each target with the action that shoots it; the middle one's prompt stands a line lower than its
# neighbours', so that the three names never run into each other.
TARGETS = [("Grab", -1.5, "Grab"), ("Block", 0.75, "Block"), ("Attack0", 3.0, "Attack0")]


def target(name, x):
    return node("Target" + name, pos=(x, 0, 0), children=[
        node("Board", pos=(0, 1.6, 0), components=[
            {"class": "ToolkitSprite", "fields": {"collection": "training_targets", "spriteName": "BanditDown_01",
                                                  "sortingOrder": 8}},
            {"class": "SpriteAnimator", "fields": {"library": "training_targets", "playAutomatically": False}}]),
        node("BanditPieces", active=False, children=[
            sprite("P%d" % k, "training_props", "piece_small", (0.3 * k - 0.3, 2.0, 0), order=13) for k in range(3)] + [
            node("Fx", pos=(0, 2.0, 0), components=[
                {"class": "ToolkitSprite", "fields": {"collection": "training_fx", "spriteName": "HitFX5_01", "sortingOrder": 14}},
                {"class": "SpriteAnimator", "fields": {"library": "training_fx", "playAutomatically": False}}])]),
        node("LadyPieces", active=False, children=[
            sprite("P%d" % k, "training_props", "piece_pink", (0.3 * k - 0.3, 2.0, 0), order=13) for k in range(3)])])


def shoot_template():
    path = TPL + "/Shoot"
    fields = {"trainingModuleType": "STATIC_TARGET", "moduleLenght": SHOOT_LENGTH,
              "mgButtons": [ref(path + "/Hint" + a, "MGButtonHint") for a, _, _ in TARGETS],
              "gunSprite": ref(path + "/Gun", "ToolkitSprite"),
              "pezzettiniBanditRoot": [path + "/Target%s/BanditPieces" % a for a, _, _ in TARGETS],
              "pezzettiniLadyRoot": [path + "/Target%s/LadyPieces" % a for a, _, _ in TARGETS]}
    for a, _, _ in TARGETS:
        fields["target%sAnimator" % a] = ref(path + "/Target%s/Board" % a, "SpriteAnimator")
    return node("Shoot", active=False, components=[{"class": "MGTraining_ShootModule", "fields": fields}], children=[
        floor("#8A4A4A"),
        sprite("Stand", "training_props", "stand", (-SHOOT_LENGTH / 2 + 0.5, 0.4, 0.2), order=3, scale=(1.6, 0.8, 1)),
        sprite("Gun", "training_props", "gun", (-SHOOT_LENGTH / 2 - 0.2, 1.7, 0), order=9, scale=(0.8, 0.35, 1),
               enabled=False)] + [target(a, x) for a, x, _ in TARGETS] + [
        hint("Hint" + a, (x, HINT_Y - (1.0 if k == 1 else 0.0), 0), action, path + "/Hint" + a)
        for k, (a, x, action) in enumerate(TARGETS)])


def racer(i):
    path = ROOT + "/Lane%d/Racer" % (i + 1)
    return node("Racer", pos=(START_X + 0.5, LANE_Y[i], 0), components=[{"class": "MGTraining_Player", "fields": {
        "id": i, "isHeavy": HEAVY[i],
        "spriteAnimator": ref(path + "/Body", "SpriteAnimator"),
        "gunMuzzleAnimator": ref(path + "/Muzzle", "SpriteAnimator"),
        "gameCamera": ref("/Main Camera", "Camera")}}], children=[
        node("Body", components=[
            {"class": "ToolkitSprite", "fields": {"collection": "training_" + RACERS[i],
                                                  "spriteName": "AllModules_Idle_01", "sortingOrder": 6}},
            {"class": "SpriteAnimator", "fields": {"library": "training_" + RACERS[i], "playAutomatically": False}}]),
        node("Muzzle", pos=(1.4, 1.7, 0), active=False, components=[
            {"class": "ToolkitSprite", "fields": {"collection": "training_fx", "spriteName": "GunMuzzle_01", "sortingOrder": 15}},
            {"class": "SpriteAnimator", "fields": {"library": "training_fx", "playAutomatically": False}}]),
        label("Name", "P%d" % (i + 1), (0, 3.8, 0), 30, YELLOW)])


def lane(i):
    path = ROOT + "/Lane%d" % (i + 1)
    return node("Lane%d" % (i + 1), components=[{"class": "MGTraining_Sequence", "fields": {
        "myPlayer": ref(path + "/Racer", "MGTraining_Player"), "root": path + "/Modules",
        "startPoint": path + "/Start", "finishSign": ref(path + "/Finish", "ToolkitSprite")}}], children=[
        node("Start", pos=(START_X, LANE_Y[i], 0)),
        node("Modules"),
        sprite("Backdrop", "training_props", "lane_back", (60, LANE_Y[i] + 2.6, 3), order=0, scale=(160, 5.6, 1),
               color=["#3A5070", "#34485F", "#3A5070", "#34485F"][i]),
        sprite("Finish", "training_props", "finish_sign", (0, LANE_Y[i] + 2.0, 0.1), order=4, scale=(0.6, 4, 1),
               color="#FFFFFF"),
        racer(i)])


# The card's seat blocks are set up as on every party card.
from party_scenes import controls_manager, seat_controls_fields  # noqa: E402


def seat_controls(i):
    path = "/Main Camera/Tutorial/Seat%d" % (i + 1)
    return node("Seat%d" % (i + 1), pos=(-16 + 10.6 * i, -6.5, 0), active=False, components=[
        {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
        label("Label", "P%d" % (i + 1), (0, 0.8, 0), 30, order=43),
        localized(label("Human", "", (0, -0.4, 0), 20, order=43, active=False), "MG_TRAINING_CONTROLS"),
        localized(label("Cpu", "", (0, -0.4, 0), 22, GREY, order=43, active=False), "PARTY_CPU")])


# The card's pad prompts for the two presses a racer makes most: the heavy attack's button (on the pad's
# right) by the running line, the block's (at its bottom) by the obstacles line. As the card comes up they
# flash one after the other, in the order the lines read.
PROMPTS = [("PromptRun", "Xbox_B", 4.5, "RIGHT"), ("PromptObstacle", "Xbox_A", 2.8, "DOWN")]


def prompt_board(card):
    look = lambda tint: {"shader": "Zot/GenericGUIFX", "values": {"_Color": tint}}  # noqa: E731
    return {"class": "HUDTutorialMinigame", "fields": {
        "steps": [{"renderers": [ref(card + "/" + name, "ToolkitSprite")], "direction": way}
                  for name, _, _, way in PROMPTS],
        "defaultMaterial": look("#FFFFFF"), "downMaterial": look("#A0FFA0"), "rightMaterial": look("#FFC080")}}


def tutorial_card():
    card = "/Main Camera/Tutorial"
    # Depth sorts before order: the texts stand half a unit before the card.
    return node("Tutorial", pos=(0, 0, 9), active=False, components=[
        controls_manager([card + "/Seat%d" % (i + 1) for i in range(4)], "MG_TRAINING_CONTROLS"),
        prompt_board(card)],
        children=[sprite("Card", "training_props", "tutorial_card", (0, 0, 0.5), order=40, scale=(44, 24, 1),
                         color="#283C64F0")] + [seat_controls(i) for i in range(4)] + [
            localized(label("Title", "", (0, 8.0, 0), 44, YELLOW, order=42), "MG_TRAINING", upper=True),
            localized(label("Body", "", (0, 4.5, 0), 26, order=42), "MG_TRAINING_RULES_1"),
            localized(label("Body2", "", (0, 2.8, 0), 22, order=42), "MG_TRAINING_RULES_2"),
            localized(label("Body3", "", (0, 1.4, 0), 22, order=42), "MG_TRAINING_RULES_3"),
            localized(label("Go", "", (0, -2.5, 0), 26, GREY, order=42), "MENU_PRESS_START")] + [
            sprite(name, "button_glyphs", glyph, (-19, y, 0), order=43) for name, glyph, y, _ in PROMPTS])


def countdown():
    """The "3", "2", "1", "GO!" over the course. The race punches the number's own scale (by 3 for the "3"),
    so the number stands at scale 1 and the down-scaling of canvas texts is on the node above it: a punch of
    3 grows it to four times its size (on the canvas scale itself it would grow 76 times, far past the
    screen)."""
    o = node("Countdown", pos=(0, 2, 10), children=[
        text("Shadow", "", (0.3 / TEXT, -0.3 / TEXT, 0.1), 120, "#00000080", order=60),
        text("Text", "", (0, 0, 0), 120, "#FFFFFF", order=61, active=False)])
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


def training_scene():
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": "/Main Camera/Tutorial",
        "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref(ROOT + "/Lane%d/Racer" % (i + 1), "MGPlayer") for i in range(4)],
        "playerList": [ref(ROOT + "/Lane%d/Racer" % (i + 1), "MGTraining_Player") for i in range(4)],
        "templateTrainingSequences": ref(ROOT + "/TemplateLane", "MGTraining_Sequence"),
        "playersTrainingSequences": [ref(ROOT + "/Lane%d" % (i + 1), "MGTraining_Sequence") for i in range(4)],
        "cameraHandler": "/Main Camera",
        "runTemplateModule": ref(TPL + "/Run", "MGTraining_TrainingModule"),
        "wallTemplateModule": ref(TPL + "/Wall", "MGTraining_TrainingModule"),
        "obstacleTemplateModule": ref(TPL + "/Obstacle", "MGTraining_TrainingModule"),
        "shootTemplateModule": ref(TPL + "/Shoot", "MGTraining_TrainingModule"),
        "timerText": ref("/Main Camera/Countdown/Text", "TextMesh"),
        "timerText_shadow": ref("/Main Camera/Countdown/Shadow", "TextMesh")}
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [CAMERA_X, 0, -10]},
              "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 15, "depth": 0,
                                                            "backgroundColor": "#203040"}}],
              "children": [tutorial_card(),
                           countdown()]}
    objects = [camera, {"template": "_FONTMANAGER"},
               {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
               node("MG_TRAINING", components=[{"class": "MGTraining", "fields": fields}], children=[
                   # The course is drawn on this lane, far above the view; nobody races on it.
                   node("TemplateLane", components=[{"class": "MGTraining_Sequence", "fields": {
                       "root": ROOT + "/TemplateLane/Modules", "startPoint": ROOT + "/TemplateLane/Start"}}],
                        children=[node("Start", pos=(START_X, 120, 0)), node("Modules")]),
                   node("Templates", pos=(0, 200, 0), children=[run_template(), wall_template(), obstacle_template(),
                                                                 shoot_template()])]
                    + [lane(i) for i in range(4)])]
    return {"objects": objects}


def art():
    clips = [{"name": n, "frames": f, "fps": fps, "wrap": w, "events": e} for n, f, fps, w, e in CLIPS]
    colors = ["#C87830", "#3080C8", "#A04040", "#60A040"]
    racers = [{"name": "training_" + r, "frameSize": [96, 128], "pivot": [48, 124], "shape": "character",
               "color": colors[i], "pixelsPerUnit": 40, "clips": clips} for i, r in enumerate(RACERS)]
    return {"collections": racers + [
        {"name": "training_targets", "frameSize": [80, 120], "pivot": [40, 60], "shape": "panel", "color": "#D0B080",
         "pixelsPerUnit": 40, "labels": True,
         "clips": [dict({"name": n, "frames": 3, "fps": 12, "wrap": "Once"}, **({"color": c} if c else {}))
                   for n, c in TARGET_CLIPS]},
        {"name": "training_fx", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round", "color": "#FFE060",
         "pixelsPerUnit": 40, "labels": False,
         "clips": [{"name": "GunMuzzle", "frames": 2, "fps": 24, "wrap": "Loop"},
                   {"name": "HitFX5", "frames": 3, "fps": 12, "wrap": "Once"}]},
        {"name": "training_props", "frameSize": [64, 64], "pivot": [32, 32], "shape": "box", "color": "#FFFFFF",
         "pixelsPerUnit": 64, "labels": False,
         "sprites": ["track", "lane_back", "finish_sign", "wall_intact", "wall_broken", "obstacle_intact",
                     "obstacle_broken", "piece_big", "piece_small", "piece_pink", "stand", "gun", "tutorial_card"]}]}


def main():
    write_json(os.path.join(CONTENT, "scenes", "MG_TRAINING.json"), training_scene())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_training.json"), art())


if __name__ == "__main__":
    main()
