#!/usr/bin/env python3
"""Writes the eating contest's template, its party scene and its placeholder art list:

  content/resources/Minigames/MG_BINGE.json  the table with four seats, the dish cart with its slots and
                                          dishes, the eaters, the course icons and the tutorial card (a
                                          template, so that a story level can place a copy of it)
  content/scenes/MG_BINGE.json            the party scene: the camera and the contest
  content/sprites/placeholders_binge.json the art list; draw it with
                                          `placeholder_art sprites/placeholders_binge.json sprites`

The table is laid out in world units (the camera shows 19.2 by 10.8, origin in the middle); labels are
the canvas texts scaled down by TEXT.

    python3 tools/party/binge_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import HEROES, controls_manager, localized, node, ref, seat_controls_fields, sprite, text, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_BINGE"
SEAT_X = [-6.6, -2.2, 2.2, 6.6]
SLOT_X = [-6.0, -2.0, 2.0, 6.0]
CHARACTERS = [2, 3, 4, 5]  # the hero kinds QUAB, ORVANEL, QUAB_ALT, ORVANEL_ALT by value
EATERS = ["quab", "orvanel", "caddoro", "fornaxi"]
FOODS = ["pasta", "pizza", "cake", "soup", "fish", "roast"]
# The dishes' names, in the player's language (a plate takes the name of the dish it is given).
LABELS = ["MG_BINGE_FOOD_PASTA", "MG_BINGE_FOOD_PIZZA", "MG_BINGE_FOOD_CAKE", "MG_BINGE_FOOD_SOUP",
          "MG_BINGE_FOOD_FISH", "MG_BINGE_FOOD_ROAST"]
TEXT = 0.015


def label(name, value, pos, size=32, color="#FFFFFF", order=20, active=True):
    o = text(name, value, pos, size, color, order, active)
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


def arrow_template():
    root = ROOT + "/ArrowTemplate"
    return node("ArrowTemplate", active=False, components=[{"class": "MG_Multiplayer_Arrow", "fields": {
        "buttonSprite": ref(root + "/Button", "ToolkitSprite"),
        "spriteUP": "arrow_up", "spriteDOWN": "arrow_down", "spriteLEFT": "arrow_left", "spriteRIGHT": "arrow_right",
        "unselected_root": root + "/Unselected",
        "selectedByOne_root": root + "/One", "selectedByTwo_root": root + "/Two",
        "selectedByThree_root": root + "/Three", "selectedByForth_root": root + "/Four",
        "border_1_renderers": [ref(root + "/One/R0", "ToolkitSprite")],
        "border_2_renderers": [ref(root + "/Two/R%d" % i, "ToolkitSprite") for i in range(2)],
        "border_3_renderers": [ref(root + "/Three/R%d" % i, "ToolkitSprite") for i in range(3)],
        "border_4_renderers": [ref(root + "/Four/R%d" % i, "ToolkitSprite") for i in range(4)]}}], children=[
        sprite("Button", "binge_arrows", "arrow_up", order=32),
        node("Unselected", children=[sprite("Ring", "binge_arrows", "ring", order=31, color="#FFFFFF80")]),
        node("One", active=False, children=[sprite("R0", "binge_arrows", "ring", order=31)]),
        # Several seats: one ring segment per seat, nested smaller inside each other.
        node("Two", active=False, children=[sprite("R%d" % i, "binge_arrows", "ring", order=31 - i,
                                                   scale=(1 - 0.15 * i, 1 - 0.15 * i, 1)) for i in range(2)]),
        node("Three", active=False, children=[sprite("R%d" % i, "binge_arrows", "ring", order=31 - i,
                                                     scale=(1 - 0.15 * i, 1 - 0.15 * i, 1)) for i in range(3)]),
        node("Four", active=False, children=[sprite("R%d" % i, "binge_arrows", "ring", order=31 - i,
                                                    scale=(1 - 0.15 * i, 1 - 0.15 * i, 1)) for i in range(4)])])


def dish(i):
    path = ROOT + "/Cart/Dish%d" % (i + 1)
    return node("Dish%d" % (i + 1), pos=(SLOT_X[i % 4], 1.2, 0), active=False, components=[
        {"class": "MGBinge_Food", "fields": {"foodText": ref(path + "/Label", "TextMesh"),
                                             "buttonSpriteRenderer": ref(path + "/ButtonSpot", "ToolkitSprite"),
                                             "foodSprite": ref(path + "/Food", "ToolkitSprite"),
                                             "plateSprite": ref(path + "/Plate", "ToolkitSprite")}}], children=[
        sprite("Food", "binge_food", "tier01_" + FOODS[i], order=12),
        sprite("Plate", "binge_food", "tier01_%s-plate" % FOODS[i], order=11, active=False),
        sprite("ButtonSpot", "binge_arrows", "arrow_up", (0, 1.3, 0), order=30, enabled=False),
        localized(label("Label", "", (0, -0.9, 0), 28), LABELS[i])])


def seat(i):
    path = ROOT + "/Seat%d" % (i + 1)
    plate = path + "/Plate"
    return node("Seat%d" % (i + 1), pos=(SEAT_X[i], -2.6, 0),
                components=[{"class": "MGBinge_Player", "fields": {"id": i, "foodToEat": ref(plate, "MGBinge_Food"),
                                                                   "ptsText": ref(path + "/Points", "TextMesh")}}],
                children=[
                    node("Plate", pos=(0, 0.2, 0), components=[{"class": "MGBinge_Food", "fields": {
                        "foodText": ref(plate + "/Label", "TextMesh"),
                        "buttonSpriteRenderer": ref(plate + "/ButtonSpot", "ToolkitSprite"),
                        "foodSprite": ref(plate + "/Food", "ToolkitSprite")}}], children=[
                        sprite("Dish", "binge_food", "empty_plate", order=13),
                        sprite("Food", "binge_food", "tier01_" + FOODS[i], order=14, active=False),
                        sprite("ButtonSpot", "binge_arrows", "arrow_up", (0, -1.3, 0), order=30, enabled=False),
                        localized(label("Label", "", (0, -0.75, 0), 22), "MG_BINGE_EMPTY_PLATE")]),
                    label("Name", "P%d" % (i + 1), (0, -2.0, 0), 30),
                    label("Points", "0pts", (0, -2.45, 0), 30, "#FFEB04")])


def eater(i):
    path = ROOT + "/Eaters/" + EATERS[i]
    return node(EATERS[i], pos=(SEAT_X[i], 0, 0), components=[{"class": "MGBinge_Character", "fields": {
        "characterType": CHARACTERS[i], "arms": ref(path + "/Arms", "ToolkitSprite")}}], children=[
        # The placeholder eater is one still picture: no body clips to play yet.
        sprite("Body", "binge_eaters", "eater_" + HEROES[i], (0, 1.0, 0), order=4),
        sprite("Arms", "binge_eaters", "MG02_BINGE_generic-arms_eating", (0, -1.9, 0), order=15, active=False)])


def seat_controls(i):
    path = ROOT + "/Tutorial/Seat%d" % (i + 1)
    return node("Seat%d" % (i + 1), pos=(SEAT_X[i], -2.4, 0), active=False, components=[
        {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
        label("Label", "P%d" % (i + 1), (0, 0.3, 0), 26, order=43),
        localized(label("Human", "", (0, -0.2, 0), 20, order=43, active=False), "MG_BINGE_CONTROLS"),
        localized(label("Cpu", "", (0, -0.2, 0), 20, "#A0A0A0", order=43, active=False), "PARTY_CPU")])


def tutorial_card():
    # In the world, depth sorts before order: the texts stand half a unit before the card.
    return node("Tutorial", pos=(0, 0, -1), active=False, components=[
        controls_manager([ROOT + "/Tutorial/Seat%d" % (i + 1) for i in range(4)], "MG_BINGE_CONTROLS")],
        children=[sprite("Card", "binge_table", "tutorial_card", (0, 0, 0.5), order=40, scale=(16, 9, 1),
                         color="#283C64F0")] + [seat_controls(i) for i in range(4)] + [
            localized(label("Title", "", (0, 3.0, 0), 44, "#FFEB04", order=42), "MG_BINGE", upper=True),
            localized(label("Body", "", (0, 1.6, 0), 24, order=42), "MG_BINGE_RULES_1"),
            localized(label("Body2", "", (0, 1.0, 0), 24, order=42), "MG_BINGE_RULES_2"),
            localized(label("Go", "", (0, -0.6, 0), 26, "#A0A0A0", order=42), "MENU_PRESS_START")])


def binge_scene():
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": ROOT + "/Tutorial",
        "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref(ROOT + "/Seat%d" % (i + 1), "MGPlayer") for i in range(4)],
        "playerList": [ref(ROOT + "/Seat%d" % (i + 1), "MGBinge_Player") for i in range(4)],
        "characterList": [ref(ROOT + "/Eaters/" + e, "MGBinge_Character") for e in EATERS],
        "foodList": [ref(ROOT + "/Cart/Dish%d" % (i + 1), "MGBinge_Food") for i in range(len(FOODS))],
        "foodRoot": ROOT + "/Cart",
        "foodPositions": [ROOT + "/Slots/Slot%d" % (i + 1) for i in range(4)],
        "multiplayerArrowTemplate": ref(ROOT + "/ArrowTemplate", "MG_Multiplayer_Arrow"),
        "dishCoursesIcon": ref(ROOT + "/Courses/Icon", "ToolkitSprite"),
        "mobilePlayersOffset": [0, 0.5, 0]}
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 5.4, "depth": 0,
                                                       "backgroundColor": "#5A3020"}}]},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        node("MG_BINGE", components=[{"class": "MGBinge", "fields": fields}], children=[
            sprite("Wall", "binge_table", "wall", (0, 2.5, 2), order=0, scale=(19.2, 6, 1), color="#7A4A30"),
            sprite("Table", "binge_table", "table", (0, -1.6, 1), order=8, scale=(19.2, 2.6, 1), color="#B07840"),
            node("Eaters", children=[eater(i) for i in range(4)]),
            node("Slots", children=[node("Slot%d" % (i + 1), pos=(SLOT_X[i], 1.2, 0)) for i in range(4)]),
            node("Cart", children=[sprite("Trolley", "binge_table", "cart", (0, 0.4, 0.5), order=9, scale=(16, 1, 1), color="#909090")]
                 + [dish(i) for i in range(len(FOODS))]),
            node("Courses", pos=(0, 4.7, 0), children=[
                sprite("Icon", "binge_table", "course_icon", order=25, active=False,
                       scale=(0.5, 0.5, 1), color="#FFEB04")]),
            arrow_template(), tutorial_card()] + [seat(i) for i in range(4)])]
    return {"objects": objects}


def relative(value):
    """The template's references, from its own root rather than from the scene's."""
    if isinstance(value, dict):
        return {k: relative(v) for k, v in value.items()}
    if isinstance(value, list):
        return [relative(v) for v in value]
    if isinstance(value, str) and value.startswith(ROOT + "/"):
        return value[len(ROOT) + 1:]
    return value


def split(scene):
    """The contest's tree as a template, and the scene placing it; the camera stays with the scene."""
    objects = scene["objects"]
    contest = objects[-1]
    del contest["components"][0]["fields"]["MGCamera"]
    # The contest's texts are localized, which takes a fonts manager: a story level placing the template may
    # have none, so the template brings it.
    contest["children"].append({"template": "_FONTMANAGER"})
    return {"root": relative(contest)}, {"objects": objects[:-1] + [{"template": "Minigames/MG_BINGE",
                                                                      "name": "MG_BINGE"}]}


def art():
    food = []
    for f in FOODS:
        for t in range(1, 5):
            base = "tier0%d_%s" % (t, f)
            food += [base, base + "-plate"] + [base + "-stage0%d" % s for s in (1, 2, 3)]
    return {"collections": [
        {"name": "binge_food", "frameSize": [96, 72], "pivot": [48, 36], "shape": "round", "color": "#E8A040",
         "pixelsPerUnit": 80, "labels": True, "sprites": food + ["empty_plate"]},
        {"name": "binge_arrows", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 80, "labels": True, "sprites": ["arrow_up", "arrow_down", "arrow_left", "arrow_right", "ring"]},
        {"name": "binge_eaters", "frameSize": [160, 240], "pivot": [80, 120], "shape": "panel", "color": "#C87830",
         "pixelsPerUnit": 80, "labels": True, "sprites": ["eater_" + h for h in HEROES]
         + ["MG02_BINGE_%s-arms_eating" % e for e in ("quab", "orvanel", "caddoro", "generic")]},
        {"name": "binge_table", "frameSize": [64, 64], "pivot": [32, 32], "shape": "box", "color": "#FFFFFF",
         "pixelsPerUnit": 64, "labels": False, "sprites": ["wall", "table", "cart", "course_icon", "tutorial_card"]}]}


def main():
    contest, scene = split(binge_scene())
    write_json(os.path.join(CONTENT, "resources", "Minigames", "MG_BINGE.json"), contest)
    write_json(os.path.join(CONTENT, "scenes", "MG_BINGE.json"), scene)
    write_json(os.path.join(CONTENT, "sprites", "placeholders_binge.json"), art())


if __name__ == "__main__":
    main()
