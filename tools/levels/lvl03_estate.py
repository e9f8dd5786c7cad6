#!/usr/bin/env python3
"""Writes the third story level, the poacher's estate: content/scenes/LVL03_ESTATE.json, its wave file
resources/EnemyLevel/LVL03_ESTATE.json and its timelines (LVL03_Opening, LVL03_Cages).

The heroes come in by the drive (the gate's guards), cross the garden (the boxers the poacher hires, and a
hero-switch spot by the fountain), fight off the grooms who come out of the stable doors, see the animal
cages ahead and reach the checkpoint before the poacher's own ground. His fight (tools/levels/poacher_fight.py)
stands there: the cages and the lion, the ring, the bulldozer chase over the paddock and the stampede, and
the level ends when it is won.

    python3 tools/levels/lvl03_estate.py
"""
import json
import os

import poacher_fight
import story_level as L

SCENE = "LVL03_ESTATE"
CHARACTERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "resources", "Characters")
# The boxers the poacher keeps sending among his cages and onto his ring, one after another for as long
# as the heroes are there: lighter than the garden's, or the stream of them wears two heroes out.
HENCHMAN = "ENEMY_ESTATE_BOXER"
P = "estate_scenery"
# Where the poacher's fight block stands: its cage area begins 30 short of it, a little past the checkpoint,
# and its chase and stampede need the floor up to 150 beyond it.
FIGHT_X = 124
END_X = FIGHT_X + 150


def drive():
    out = [L.scenery("Sky", [10, 7, 8], 60, 6, [0.55, 0.75, 0.9, 1], 0),
           L.scenery("Gravel", [10, 0.01, 0], 40, 6, [0.72, 0.66, 0.55, 1], 1, flat=True),
           L.scenery("Lawn", [10, 0.01, 4], 40, 2, [0.35, 0.6, 0.3, 1], 1, flat=True)]
    out.append({"name": "Gate", "transform": {"position": [-3, 0, 5.2]}, "components": L.sprite(P, "gate", 3)})
    for i, x in enumerate((4, 8, 12, 16, 20)):
        out.append({"name": "Hedge%d" % i, "transform": {"position": [x, 0, 5.5]}, "components": L.sprite(P, "hedge", 2)})
    out += [{"template": "Items/Crate", "name": "Crate01", "transform": {"position": [6, 0, 2.5]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [3, 0, -1.5]}},
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [22, 0, -1]}}]
    return out


def garden():
    out = [L.scenery("GardenLawn", [42, 0.01, 0], 36, 10, [0.38, 0.62, 0.32, 1], 1, flat=True),
           L.scenery("Manor", [44, 4, 7], 26, 8, [0.82, 0.76, 0.62, 1], 1),
           L.scenery("ManorRoof", [44, 8.6, 7], 28, 1.4, [0.45, 0.2, 0.15, 1], 1),
           L.scenery("Fountain", [34, 0.6, 3.5], 3, 1.2, [0.7, 0.72, 0.75, 1], 4)]
    for i, x in enumerate((28, 38, 50, 58)):
        out.append({"name": "Tree%d" % i, "transform": {"position": [x, 0, 5.6]}, "components": L.sprite(P, "tree", 2)})
    for i, x in enumerate((40, 46)):
        out.append({"name": "Trophy%d" % i, "transform": {"position": [x, 2.5, 6.4]},
                    "components": L.sprite(P, "trophy", 2)})
    out.append({"name": "SW_AREA_FOUNTAIN", "transform": {"position": [34, 0, 0]}, "components": [
        {"class": "BoxCollider", "fields": {"size": [6, 4, 10], "center": [0, 2, 0], "isTrigger": True}},
        {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
        {"class": "CharacterSwitcherArea", "fields": {"delay": 0.5}}]})
    out += [{"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [40, 0, -2]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [48, 0, 2]}},
            {"template": "Items/Pan", "name": "Pan01", "transform": {"position": [36, 0, -2.5]}}]
    return out


def stables():
    out = [L.scenery("Stable", [66, 3.5, 6.5], 24, 7, [0.55, 0.35, 0.22, 1], 1),
           L.scenery("Straw", [66, 0.01, 1], 24, 8, [0.85, 0.75, 0.4, 1], 1, flat=True)]
    for name, x in (("DoorWestView", 62), ("DoorEastView", 70)):
        out.append({"name": name, "transform": {"position": [x, 0, 5.4]}, "components": L.sprite(P, "stable_door", 3)})
    out += [{"template": "Items/Crate", "name": "CrateStable", "transform": {"position": [58, 0, 2.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [74, 0, -1.5]}}]
    return out


def cages():
    # The yard runs on under the fight's cages and its ring; the cages themselves are the fight's.
    out = [L.scenery("Yard", [104, 0.01, 0], 56, 10, [0.62, 0.55, 0.42, 1], 1, flat=True),
           L.scenery("YardFence", [104, 1.2, 6], 56, 2.4, [0.5, 0.4, 0.3, 1], 2)]
    out.append({"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [80, 0, 1]}})
    return out


def fight_food():
    """Food on the poacher's ground: a hero worn down by the henchmen among the cages, by the boxers on
    the ring or on the run from the machine finds some on the way."""
    spots = [("Chicken", "ChickenCages", -33, -3), ("Hamburger", "HamburgerCages", -9, -3.5),
             ("Chicken", "ChickenRing", 0, 3.5), ("Apple", "AppleRing", 12, -3.5),
             ("Chicken", "ChickenChase", 24, 3), ("Hamburger", "HamburgerChase", 48, -3)]
    return [{"name": "FIGHT_FOOD", "active": False, "children": [
        {"template": "Items/" + kind, "name": name, "transform": {"position": [FIGHT_X + dx, 0, z]}}
        for kind, name, dx, z in spots]}]


def paddock():
    """The open ground the bulldozer chases the heroes over, to the fences the stampede breaks out of."""
    x0, x1 = FIGHT_X + 14, END_X
    mid, width = (x0 + x1) / 2.0, x1 - x0
    out = [L.scenery("Paddock", [mid, 0.01, 0], width, 10, [0.5, 0.62, 0.3, 1], 1, flat=True),
           L.scenery("PaddockSky", [mid, 7, 8], width, 6, [0.6, 0.78, 0.9, 1], 0),
           L.scenery("PaddockRail", [mid, 1.0, 6], width, 0.3, [0.45, 0.33, 0.2, 1], 2)]
    for i, x in enumerate(range(x0 + 8, x1 - 4, 22)):
        out.append({"name": "PaddockTree%d" % i, "transform": {"position": [x, 0, 5.6]}, "components": L.sprite(P, "tree", 2)})
    return out


def logic():
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_DRIVE"),
        L.cutscene("CS_OPENING", "LVL03_Opening", "EG_DRIVE", marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before the checkpoint take all their enemies from the wave file: a retry from the
        # checkpoint leaves their waves unspawned, where a placed enemy would stand idle on the drive.
        L.fight("EG_DRIVE", 10, "TR_GARDEN", "AREA_DRIVE", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_GARDEN", 28, go_on_enter="EG_GARDEN", cam="AREA_ESTATE"),
        L.fight("EG_GARDEN", 44, "TR_STABLES", "AREA_GARDEN", spawns=[(-14, 1), (9, -1), (9, 2)]),
        L.trigger("TR_STABLES", 54, go_on_enter="MG_STABLES", cam="AREA_ESTATE"),
        {"name": "MG_STABLES", "transform": {"position": [66, 0, 0]}, "components": [
            {"class": "Minigame_Doors", "fields": {
                "GoOnSuccess": "CS_CAGES", "CamArea": "/AREA_STABLES", "FadeOnExecute": False, "HideHUD": False,
                "TimeBetweenDoorsMin": 2.5, "TimeBetweenDoorsMax": 3.5,
                "doorItems": [{"doorSpawn": "/MG_STABLES/DoorWest"}, {"doorSpawn": "/MG_STABLES/DoorEast"}]}}],
         "children": [{"name": "DoorWest", "transform": {"position": [-4, 0, 3]}},
                      {"name": "DoorEast", "transform": {"position": [4, 0, 3]}}]},
        L.cutscene("CS_CAGES", "LVL03_Cages", "TR_CHECKPOINT_01", marks=([80, 0, 0], [82, 0, 1])),
        # The poacher's ground begins here: a retry of his fight starts at this checkpoint, and the fight
        # itself picks the phase it begins with. His fight and its food wake here, on the way in as on a
        # retry: nothing of it stirs while the heroes cross the estate.
        L.trigger("TR_CHECKPOINT_01", 84, go_on_enter="BF_POACHER", cam="AREA_ESTATE", checkpoint=True,
                  events={"OnExecute": [L.call("/" + poacher_fight.ROOT, "SetActive", arg="bool", value=True),
                                        L.call("/FIGHT_FOOD", "SetActive", arg="bool", value=True)]}),
        L.end_level(END_X - 10),
    ]


def waves():
    # Three or four enemies a fight, as many as two players clear without running out of food.
    E = L.wave_enemy
    return [
        L.wave_group("EG_DRIVE", [
            L.horde("EG_DRIVE_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_DRIVE_H2", [E(L.BASE, "fat", 50, variant="FAT")])], city=False),
        L.wave_group("EG_GARDEN", [
            L.horde("EG_GARDEN_H1", [E(L.BOXER, "boxer", 50), E(L.BASE, "base", 40)]),
            L.horde("EG_GARDEN_H2", [E(L.BOXER, "boxer", 50), E(L.BASE, "muscled", 50, strength=4.0,
                                                                variant="MUSCLED")])], city=False),
        {"Name": "MG_STABLES", "mainHorde": L.horde("", [E(L.BASE, "base", 40), E(L.BASE, "base", 40),
                                                          E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")],
                                                    override=True),
         "subHordes": [], "SkinAfrica": True, "SkinCity": False, "SkinNavy": False, "SkinGym": False},
    ]


# The estate's poacher and his brawler: the test level's pair is fought by heroes with health to spare,
# these by heroes at their story health who come worn from the estate's fights.
LIGHTER = {"Poacher": (100, 1.5, "CharacterStats_BOXER"), "Caddoro": (140, 2.0, "CharacterStats_CADDORO")}


def lighten(node):
    for child in node.get("children", []):
        if child.get("name") in LIGHTER:
            health, strength, stats = LIGHTER[child["name"]]
            child.setdefault("overrides", []).append(
                {"path": "CharacterStats", "component": stats,
                 "fields": {"health": health, "maxHealth": health, "strength": strength}})
        lighten(child)


def henchman():
    with open(os.path.join(CHARACTERS, "ENEMY_BOXER_BASE.json")) as f:
        t = json.load(f)
    t["root"]["name"] = HENCHMAN
    for child in t["root"]["children"]:
        if child["name"] == "CharacterStats":
            child["components"][0]["fields"].update({"health": 30, "maxHealth": 30, "strength": 1.5})
    with open(os.path.join(CHARACTERS, HENCHMAN + ".json"), "w") as f:
        json.dump(t, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    henchman()
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL03_Estate"])
    objects += [
        L.camera_area("AREA_ESTATE", -2, 84, "#40C0FF"),
        L.camera_area("AREA_DRIVE", 8, 8), L.camera_area("AREA_GARDEN", 42, 42),
        L.camera_area("AREA_STABLES", 64, 64),
    ]
    objects += L.ground(-14, END_X, [0.6, 0.55, 0.45, 1])
    objects += drive() + garden() + stables() + cages() + paddock() + fight_food() + logic()
    # His henchmen are the boxers he hires, as in the garden, one at a time among the cages: the heroes
    # come to him worn by the estate's fights.
    objects = poacher_fight.place({"objects": objects}, FIGHT_X, "TR_END", "TR_CHECKPOINT_01",
                                  henchman="Characters/" + HENCHMAN, henchmen=1)["objects"]
    for o in objects:
        if o.get("name") == poacher_fight.ROOT:
            o["active"] = False
            lighten(o)
    timelines = {
        "LVL03_Opening": L.talk_timeline([("Quab", "CS_LVL03_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL03_INTRO_02", "orvanel", 3.0)]),
        "LVL03_Cages": L.talk_timeline([("Orvanel", "CS_LVL03_CAGES_01", "orvanel", 2.5),
                                        ("Quab", "CS_LVL03_CAGES_02", "quab", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)


if __name__ == "__main__":
    main()
