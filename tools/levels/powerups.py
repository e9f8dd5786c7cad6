#!/usr/bin/env python3
"""The power-ups standing in the story levels: the four item templates (Items/PowerupSpeed, PowerupStrength,
PowerupHP, PowerupMana) and, in each story level but Cuba, one or two of them just before its hardest fight
(the boss, or the last big wave where there is none), where the heroes pass on their way in. A hero takes one
with the grab key into his power-up slot and fires it with the power-up key when the fight is on: the speed
one is the agile hero's, the strength one the heavy hero's (the other hero's portrait shows over it while he
is near), the health and the special-charge ones serve either. Their art is the placeholder collection
"items_powerups" (`sprites/placeholders_items.json`).

The script writes the templates and rewrites only its own objects (named "POWERUP_...") in the scenes, so run
it again after a level's generator has written the level anew.

    python3 tools/levels/powerups.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lvl07_bowling import ROOF_Y as BOWLING_ROOF_Y  # noqa: E402
from scene_parts import rewrite_scenes, write_json  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")

# Template name, the item's kind, its sprite in "items_powerups".
KINDS = {
    "SPEED": ("PowerupSpeed", "Powerup_Speed"),
    "STRENGTH": ("PowerupStrength", "Powerup_Strength"),
    "HP": ("PowerupHP", "Powerup_SuperHealth"),
    "MANA": ("PowerupMana", "Powerup_SuperMana"),
}
AREA_RADIUS = 1.3  # a hero standing over it has it near
HINT_OFFSET = [0, 3.2, 0]  # the grab prompt and the other hero's portrait, over the item

# Per story level: where its power-ups stand, a pair across the street just before the hard fight. The
# heavy hero's and the agile hero's go together, so that each has his own.
PLACES = {
    "LVL01_VILLAGE": [("SPEED", [57, 0, 2]), ("STRENGTH", [57, 0, -2])],            # before the captain
    "LVL02_MARKET": [("HP", [121, 0, -2]), ("MANA", [121, 0, 2])],                 # the square's wave
    "LVL03_ESTATE": [("HP", [87, 0, -2]), ("MANA", [87, 0, 2])],                   # the poacher
    "LVL04_CIA": [("SPEED", [84, 0, 2]), ("STRENGTH", [84, 0, -2])],               # the lockers' wave
    "LVL05_CHINATOWN": [("HP", [978, 0, 12.5]), ("MANA", [978, 0, 16.5])],         # the office's boss
    "LVL06_SPORTCENTER": [("SPEED", [115, 0, 2]), ("STRENGTH", [115, 0, -2])],     # the footballer
    "LVL07_BOWLING": [("HP", [141, BOWLING_ROOF_Y, -2]), ("MANA", [141, BOWLING_ROOF_Y, 2])],  # the sweep on the roof
    "LVL08_THEATER": [("SPEED", [119, 0, 2]), ("STRENGTH", [119, 0, -2])],         # the theatre's boss
    "LVL09_MILITARYBASE": [("HP", [170, 0, -2]), ("MANA", [170, 0, 2])],           # the last wave
    # Cuba has none yet: the clone fight is won by the playthrough bot only on the edge, and two more item
    # drawers (each draws from the shared random numbers every frame) re-deal its draws into lost fights.
    # The items' test level has one of each kind near the heroes' start.
    "LVL_ITEMSTEST": [("STRENGTH", [-3, 0, -2.5]), ("SPEED", [-8, 0, -2.5]), ("HP", [0, 0, 3]),
                      ("MANA", [3, 0, 3])],
}
PREFIX = "POWERUP_"


def template(kind):
    name, sprite = KINDS[kind]
    icons = [{"template": "HUD/HUDTutorialIcon" + hero.upper(), "name": hero + "Icon", "active": False}
             for hero in ("Quab", "Orvanel")]
    return {"root": {
        "name": name,
        "components": [
            {"class": "RigidBody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False,
                                              "constraints": 112}},
            {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": AREA_RADIUS,
                                                   "center": [0, 0.5, 0]}},
            {"class": "PowerupItem", "fields": {
                "colliderMeaning": "AREA", "interactionType": "GRAB", "canInteractByAttackButton": False,
                "powerupType": kind, "quabIcon": "QuabIcon", "orvanelIcon": "OrvanelIcon",
                "hintOffset": HINT_OFFSET}}],
        "children": [{"name": "Drawer", "components": [{"class": "ItemDrawer_DEFAULT"}], "children": [
            {"name": "Sprite", "components": [{"class": "ToolkitSprite", "fields": {
                "collection": "items_powerups", "spriteName": sprite,
                "material": {"shader": "Zot/PickableItem_LIT"}}}]}]}] + icons}}


def place(scene, items):
    objects = [o for o in scene["objects"] if not o.get("name", "").startswith(PREFIX)]
    for kind, at in items:
        objects.append({"template": "Items/" + KINDS[kind][0],
                        "name": "%s%s_%d" % (PREFIX, kind, at[0]), "transform": {"position": at}})
    scene["objects"] = objects


def main():
    for kind in KINDS:
        write_json(os.path.join(CONTENT, "resources", "Items", KINDS[kind][0] + ".json"), template(kind))
    for scene_name, items in PLACES.items():
        path = os.path.join(CONTENT, "scenes", scene_name + ".json")
        rewrite_scenes([path], ['"objects"'], lambda scene, items=items: place(scene, items), "powerups")

if __name__ == "__main__":
    main()
