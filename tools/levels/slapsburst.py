#!/usr/bin/env python3
"""The slap bursts: the templates of every variant (content/resources/Minigames/SlapsBurst/), their HUD
pieces, their placeholder art list (content/sprites/placeholders_slapsburst.json) and the developer test
level content/scenes/LVL_SLAPSBURSTTEST.json, a walk past each variant in turn. Run again after a change:
it rewrites all of them.

    python3 tools/levels/slapsburst.py

A level generator puts a variant into its scene with `place`:

    from slapsburst import place
    objects += place("SALOON", "MG_SALOON", x=40, go_on_success="TR_STREET", cam_area="/AREA_WEST")

`place` returns two root objects, the game (template "Minigames/SlapsBurst/<VARIANT>" at x, z) and its HUD
pieces (power bar, button prompts, touch spots; template "Minigames/SlapsBurst/HUD"), already wired to
each other. Field values of the game's component in `fields` are laid over the template's (scene paths
such as "/HorrorRide" for the horror house's ride, `difficultyMultiplier`, `timeout`, ...).
The arcade's intro needs its mini-boss and queue in the scene: `arcade_cast(x, queue_names)` puts them where
the intro of an arcade game at x finds them.
The bar's label is a localized text ("MINIGAME_SLAPSBURST_SLAP"): the scene needs the font manager
(`{"template": "_FONTMANAGER"}`), or the first game logs that it is missing.
"""
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import quad, trigger_box, write_json  # noqa: E402

RES = "content/resources/Minigames/SlapsBurst/"
TEMPLATE = "Minigames/SlapsBurst/"
ART = "content/sprites/placeholders_slapsburst.json"
SCENE = "content/scenes/LVL_SLAPSBURSTTEST.json"
SHELL_FROM = "content/scenes/LVL_ITEMSTEST.json"
FALLS = ["angelFall", "backFlip", "doubleFlipFall", "flipFall", "pigeonFall"]

CLASSES = {
    "SLAPSBURST": "Minigame_SLAPSBURST",
    "PELOTACAFE": "Minigame_SLAPSBURST_PELOTACAFE",
    "SALOON": "Minigame_SLAPSBURST_SALOON",
    "CONTAINER": "Minigame_SLAPSBURST_CONTAINER",
    "ARCADE": "Minigame_SLAPSBURST_ARCADE",
    "HORRORHOUSE": "Minigame_SLAPSBURST_HORRORHOUSE",
    "TEMPLATE": "Minigame_TEMPLATE",
    "PUNGIBALL": "Minigame_PUNGIBALL",
}


def at(x, y=0, z=0):
    return {"position": [x, y, z]}


def prop(name, sprite, pos, order=4, active=True, library=False):
    comps = [{"class": "ToolkitSprite", "fields": {"collection": "slapsburst_props", "spriteName": sprite,
                                                    "sortingOrder": order}}]
    if library:
        comps.append({"class": "SpriteAnimator", "fields": {"library": "slapsburst_props",
                                                             "playAutomatically": False}})
    node = {"name": name, "transform": at(*pos), "components": comps}
    if not active:
        node["active"] = False
    return node


def figure(name="Figure", collection="slapsburst_figure", active=False):
    """A body with a drawer on its child: what the brawl throws out, or a standing extra."""
    node = {"name": name, "transform": at(0, 0, 0), "children": [
        {"name": "Drawer", "components": [{"class": "CharacterDrawer_DEFAULT", "fields": {"generateShadow": False}}],
         "children": [{"name": "Sprite", "components": [
             {"class": "ToolkitSprite", "fields": {"collection": collection, "spriteName": "idle_00", "sortingOrder": 6}},
             {"class": "SpriteAnimator", "fields": {"library": collection}}]}]}]}
    if not active:
        node["active"] = False
        node["components"] = [{"class": "RigidBody", "fields": {"useGravity": True}}]
    return node


def zone(name="Zone", pos=(0, 0, 0)):
    # The computer partner stops eight units short of a zone's position: the box reaches ten units west
    # of it, so that a partner coming from the west stands inside.
    return {"name": name, "transform": at(*pos), "components": trigger_box([12, 2, 9], [-5, 1, 0]) + [
        {"class": "MinigameTrigger", "fields": {"myMinigame": ".", "triggerType": "QuabAndOrvanel",
                                                "ArrowDirection": "DOWN"}}]}


def throw_points(points):
    return [{"go": "Throw%d" % i, "force": list(force)} for i, (_, force) in enumerate(points)], \
           [{"name": "Throw%d" % i, "transform": at(*pos)} for i, (pos, _) in enumerate(points)]


def brawl_cloud():
    # Where the heroes vanish into: a dust cloud in front of the building.
    return prop("Brawl", "BrawlCloud", (2, 0, 4.5), order=7)


def base_fields(cls):
    return {"FadeOnExecute": False, "HideHUD": True, "EnemiesFallAnimations": FALLS}


def slapsburst():
    points, nodes = throw_points([((-3, 1, 6), (-2, 3, -2)), ((3, 1, 6), (2, 3, -2)), ((0, 1, 7), (0, 4, -3))])
    fields = base_fields("Minigame_SLAPSBURST")
    fields.update({"directExecute": False, "teleportPoint": "Inside", "minigameEnemyGO": "Figure",
                   "ThrowPoints": points, "enemyHitEvt": "event:/ENEMIES/GENERAL GUYS/GRUNT/EnemyGrunt",
                   "QuabAttackL": "event:/Characters/Quab/Actions/Punch", "QuabAttackM": "event:/Characters/Quab/Actions/Punch",
                   "OrvanelAttackL": "event:/Characters/Orvanel/Actions/Punch",
                   "OrvanelAttackM": "event:/Characters/Orvanel/Actions/Punch"})
    children = [zone(), {"name": "Inside", "transform": at(2, 0, 5)}, figure(),
                prop("Building", "Tavern", (2, 0, 8), order=2), brawl_cloud()] + nodes
    return fields, children


def pelotacafe():
    fields, children = slapsburst()
    fields["WindowsList"] = [{"windowWhole": "Window%d/Whole" % i, "windowBroken": "Window%d/Broken" % i,
                              "windowParticle": "Window%d/Splinters" % i} for i in range(3)]
    children = [c for c in children if c["name"] != "Building"]
    children.append(prop("Building", "Cafe", (2, 0, 8), order=2))
    for i, x in enumerate((-3, 3, 0)):
        children.append({"name": "Window%d" % i, "transform": at(x + 2, 2, 7.8), "children": [
            prop("Whole", "WindowWhole", (0, 0, 0), order=3), prop("Broken", "WindowBroken", (0, 0, 0), 3, False),
            {"name": "Splinters", "components": [{"class": "ParticleSystem", "fields": {"main": {
                "playOnAwake": False, "loop": False, "startLifetime": 0.6, "startSpeed": 4, "startColor": "#C0E8FF"},
                "emission": {"rateOverTime": 0}}}]}]})
    return fields, children


def saloon():
    points, nodes = throw_points([((-3, 2, 6), (0, 0, 0)), ((3, 2, 6), (0, 0, 0)), ((0, 0.5, 6), (0, 0, 0)),
                                  ((5, 0.5, 5), (0, 0, 0))])
    fields = base_fields("Minigame_SLAPSBURST_SALOON")
    fields.update({"minigameEnemy": "Figure", "windowParticle": "Glass", "ThrowPoints": points,
                   "WindowsList": ["WindowLeft", "WindowRight"], "saloonDoor": "Door"})
    children = [zone(), figure(), prop("Building", "Saloon", (0, 0, 8), order=2),
                prop("WindowLeft", "WindowBroken", (-3, 2, 7.8), 3, False),
                prop("WindowRight", "WindowBroken", (3, 2, 7.8), 3, False),
                prop("Door", "SaloonDoor", (0, 0, 7.8), 3, library=True), brawl_cloud(),
                {"name": "Glass", "components": [{"class": "ParticleSystem", "fields": {"main": {
                    "playOnAwake": False, "loop": False, "startLifetime": 0.6, "startSpeed": 4,
                    "startColor": "#C0E8FF"}, "emission": {"rateOverTime": 0}}}]}] + nodes
    # The brawl takes the heroes as the logic reaches it: the zone is only where they are put, and has
    # no box to walk into (one would report them as coming in again).
    children[0]["components"] = [{"class": "MinigameTrigger", "fields": {
        "myMinigame": ".", "triggerType": "QuabAndOrvanel", "EnableArrowDir": False}}]
    return fields, children


def container():
    points, nodes = throw_points([((4, 3, 6), (0, 0, 0)), ((8, 3, 6), (0, 0, 0)), ((12, 3, 6), (0, 0, 0))])
    fields = base_fields("Minigame_SLAPSBURST_CONTAINER")
    fields.update({"minigameEnemy": "Figure", "ThrowPoints": points,
                   "WindowsList": ["Hatch0", "Hatch1", "Hatch2"], "quabTrigger": "Zone", "orvanelTrigger": "Zone",
                   "soundSlaps": "event:/Characters/Enemies/EnemieBase/Atk/Slaps", "exitPos": "Exit",
                   "exitCamPos": "ExitView", "startCharacterPos": "Knocked", "timeout": 60})
    children = [zone(), figure(), prop("Building", "Containers", (8, 0, 8), order=2),
                {"name": "Exit", "transform": at(14, 0, 0)}, {"name": "ExitView", "transform": at(14, 4, 0)},
                {"name": "Knocked", "transform": at(2, 0, -2)}] + nodes
    for i in range(3):
        children.append(prop("Hatch%d" % i, "HatchOpen", (4 + 4 * i, 3, 7.8), 3, False))
    return fields, children


def arcade():
    fields = base_fields("Minigame_SLAPSBURST_ARCADE")
    fields.update({"minigameEnemy": "Figure", "windowParticle": "Glass",
                   "WindowsList": ["Window0", "Window1", "Window2"], "quabTrigger": "Zone", "orvanelTrigger": "Zone"})
    # The intro's marks are laid out from the item's corner; the booth stands 38 units in.
    children = [zone(pos=(38, 0, 0)), figure(), prop("Building", "Arcade", (40, 0, 8), order=2),
                {"name": "Glass", "components": [{"class": "ParticleSystem", "fields": {"main": {
                    "playOnAwake": False, "loop": False, "startLifetime": 0.6, "startSpeed": 4,
                    "startColor": "#FFE0A0"}, "emission": {"rateOverTime": 0}}}]},
                {"name": "Emitter", "components": [{"class": "SoundEmitter", "fields": {
                    "eventRef": "event:/LEVELS/LUNAPARK/ENVIROMENT/Game_Fight_EXP"}}]}]
    for i, x in enumerate((36, 40, 44)):
        children.append(prop("Window%d" % i, "WindowWhole", (x, 2.5, 7.8), order=3))
    return fields, children


def horrorhouse():
    fields = base_fields("Minigame_SLAPSBURST_HORRORHOUSE")
    fields.update({"quabTrigger": "Zone", "orvanelTrigger": "Zone", "rideView": [4, 4, 0],
                   "EnemiesFallAnimations": FALLS})
    children = [zone(), prop("Building", "HorrorHouse", (3, 0, 8), order=2), brawl_cloud(),
                {"name": "Emitter", "components": [{"class": "SoundEmitter", "fields": {
                    "eventRef": "event:/LEVELS/LUNAPARK/ENVIROMENT/Game_Fight_EXP"}}]}]
    return fields, children


def placeholder():
    return {"FadeOnExecute": False, "HideHUD": False}, [zone(), prop("Building", "Booth", (2, 0, 8), order=2)]


BUILDERS = {"SLAPSBURST": slapsburst, "PELOTACAFE": pelotacafe, "SALOON": saloon, "CONTAINER": container,
            "ARCADE": arcade, "HORRORHOUSE": horrorhouse, "TEMPLATE": placeholder, "PUNGIBALL": placeholder}


def template(variant):
    fields, children = BUILDERS[variant]()
    return {"root": {"name": "MG_" + variant, "components": [{"class": CLASSES[variant], "fields": fields}],
                     "children": children}}


def prompt(name, pos):
    return {"name": name, "layer": 6, "transform": at(*pos), "components": [
        {"class": "HUDButtonMG", "fields": {"gamepadButton": name + "/Gamepad", "keyboardButton": name + "/Keyboard",
                                            "keyboardText": name + "/Keyboard/Label"}}],
        "children": [
            {"name": "Gamepad", "layer": 6, "active": False, "components": [
                {"class": "ToolkitSprite", "fields": {"collection": "hud_prompts", "spriteName": "Generic_00",
                                                      "sortingOrder": 130}},
                {"class": "SpriteAnimator", "fields": {"library": "hud_prompts"}}]},
            {"name": "Keyboard", "layer": 6, "active": False, "components": [
                {"class": "ToolkitSprite", "fields": {"collection": "hud_prompts", "spriteName": "keybSmall_00",
                                                      "sortingOrder": 130}},
                {"class": "SpriteAnimator", "fields": {"library": "hud_prompts"}}],
             "children": [{"name": "Label", "layer": 6, "transform": at(0, 4, -0.1), "components": [
                 {"class": "TextMesh", "fields": {"text": "", "fontSize": 20, "anchor": "MiddleCenter",
                                                  "alignment": "Center", "color": "#202028", "sortingOrder": 131}}]}]}]}


def bar_sprite(name, x, dims, color, order, anchor):
    return {"name": name, "layer": 6, "transform": at(x, 0, 0), "components": [
        {"class": "SlicedSprite", "fields": {"sprite": "hud_bars/bar", "dimensions": dims, "borders": [1, 1, 1, 1],
                                             "color": color, "sortingOrder": order, "anchor": anchor}}]}


def hud_template():
    """The power bar (the heavy hero's half fills leftwards from the middle, the agile hero's rightwards),
    the four prompts, the touch spots and the yard's countdown."""
    def text(name, pos, color, order):
        return {"name": name, "layer": 6, "transform": at(*pos), "components": [
            {"class": "TextMesh", "fields": {"text": "", "fontSize": 64, "anchor": "MiddleCenter",
                                             "alignment": "Center", "color": color, "sortingOrder": order}}]}
    bar = {"name": "PowerBar", "active": False, "layer": 6, "transform": at(0, 250, 0), "components": [
        {"class": "MinigameSlapsBurstSlider", "fields": {"textLabel": "PowerBar/Label",
                                                         "powerBarQuab": "PowerBar/Quab",
                                                         "powerBarOrvanel": "PowerBar/Orvanel"}}],
           "children": [bar_sprite("Back", 0, [1160, 34], "#201818", 120, "MiddleCenter"),
                        bar_sprite("Quab", 0, [143, 24], "#E07020", 122, "MiddleRight"),
                        bar_sprite("Orvanel", 0, [143, 24], "#2080E0", 122, "MiddleLeft"),
                        {"name": "Label", "layer": 6, "transform": at(0, 40, 0), "components": [
                            {"class": "TextMesh", "fields": {"text": "SLAP!", "fontSize": 36, "anchor": "MiddleCenter",
                                                             "alignment": "Center", "color": "#FFE040",
                                                             "sortingOrder": 124}},
                            {"class": "LocalizeTextMesh", "fields": {"sentenceID": "MINIGAME_SLAPSBURST_SLAP"}}]}]}
    countdown = text("Countdown", (0, 150, 0), "#FFFFFF", 126)
    countdown["active"] = False
    countdown["children"] = [text("Shadow", (3, -3, 0.1), "#000000", 125)]
    return {"root": {"name": "SLAPSBURST_HUD", "layer": 6, "children": [
        bar, prompt("BtnA1", (-420, 170, 0)), prompt("BtnB1", (-340, 170, 0)), prompt("BtnA2", (340, 170, 0)),
        prompt("BtnB2", (420, 170, 0)),
        {"name": "Mobile", "active": False, "layer": 6},
        {"name": "MobileGreen", "layer": 6, "transform": at(520, -250, 0)},
        {"name": "MobileBlue", "layer": 6, "transform": at(400, -250, 0)},
        countdown]}}


def place(variant, name, x, go_on_success, z=0.0, cam_area=None, fields=None):
    """The game `name` of the slap-burst `variant` (a key of CLASSES) at (x, 0, z), going on to the logic
    item `go_on_success` when won, and its HUD pieces "<name>_HUD": two root objects for the scene."""
    cls = CLASSES[variant]
    hud = "/" + name + "_HUD"
    own = {"GoOnSuccess": go_on_success}
    if cam_area:
        own["CamArea"] = cam_area
    if variant not in ("TEMPLATE", "PUNGIBALL"):
        own.update({"slapsSlider": {"path": hud + "/PowerBar", "component": "MinigameSlapsBurstSlider"},
                    "btnAplayer1": hud + "/BtnA1", "btnBplayer1": hud + "/BtnB1", "btnAplayer2": hud + "/BtnA2",
                    "btnBplayer2": hud + "/BtnB2", "btnMobile": hud + "/Mobile",
                    "btnMobileGreen": hud + "/MobileGreen", "btnMobileBlue": hud + "/MobileBlue"})
    if variant == "CONTAINER":
        own.update({"countdownText": hud + "/Countdown", "countdownShadowText": hud + "/Countdown/Shadow"})
    own.update(fields or {})
    game = {"template": TEMPLATE + variant, "name": name, "transform": at(x, 0, z),
            "overrides": [{"path": ".", "component": cls, "fields": own}]}
    return [game, {"template": TEMPLATE + "HUD", "name": name + "_HUD", "layer": 6, "transform": at(0, 0, 0)}]


def art():
    figure_clips = [{"name": c, "frames": 6, "fps": 12, "wrap": "Loop"} for c in FALLS]
    extra_clips = [{"name": "idle", "frames": 4, "fps": 8, "wrap": "Loop"},
                   {"name": "enemy_idle", "frames": 4, "fps": 8, "wrap": "Loop"},
                   {"name": "enemy_walk", "frames": 8, "fps": 12, "wrap": "Loop"},
                   {"name": "idle_pause_R", "frames": 4, "fps": 8, "wrap": "Loop"},
                   {"name": "walk", "frames": 8, "fps": 12, "wrap": "Loop"}]
    return {"collections": [
        {"name": "slapsburst_figure", "frameSize": [128, 128], "pivot": [64, 100], "color": "#7A4A8C", "tag": "Brawler",
         "shape": "character", "clips": [dict(c) for c in extra_clips[:1]] + figure_clips},
        {"name": "slapsburst_extra", "frameSize": [160, 192], "pivot": [80, 180], "color": "#A03040", "tag": "Boss",
         "shape": "character", "clips": extra_clips},
        {"name": "slapsburst_props", "frameSize": [256, 192], "pivot": [128, 188], "pixelsPerUnit": 32,
         "color": "#8A5A30", "shape": "box", "labels": True,
         "sprites": ["Tavern", "Cafe", "Saloon", "Containers", "Arcade", "HorrorHouse", "Booth", "WindowWhole",
                     "WindowBroken", "HatchOpen", "BrawlCloud", "SaloonDoor"],
         "clips": [{"name": "LevWstern_Saloon_DoorOpenClose", "frames": 6, "fps": 12,
                    "wrap": "Once"}]},
    ]}


# ---------------------------------------------------------------- the test level

STOPS = [  # (variant, name, x, how it starts)
    ("SLAPSBURST", "MG_SLAPSBURST", 20, "walk-in"),
    ("SLAPSBURST", "MG_SLAPSBURST_DIRECT", 50, "direct"),
    ("PELOTACAFE", "MG_PELOTACAFE", 80, "walk-in"),
    ("SALOON", "MG_SALOON", 110, "direct"),
    ("CONTAINER", "MG_CONTAINER", 140, "walk-in"),
    ("ARCADE", "MG_ARCADE", 135, "walk-in"),  # its booth stands 38 units in: at 173
    ("HORRORHOUSE", "MG_HORRORHOUSE", 205, "walk-in"),
]
END_X = 230


def test_level():
    import json
    shell = {o["name"]: o for o in json.load(open(SHELL_FROM))["objects"]}
    objects = [copy.deepcopy(shell[n]) for n in ("_GAME", "_PLAYERS", "_LEVEL", "_CAMERA", "CameraHandler",
                                                 "ScreenCamera")]
    objects.append({"template": "_FONTMANAGER"})  # the bar's label is a localized text
    objects.append({"name": "AREA_SLAPSBURSTTEST", "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [-8, 0, -4], "bottomRightUp": [END_X + 4, 0, 4], "color": "#C08040"}}]})
    length = END_X + 30
    objects.append({"name": "Floor", "layer": 10, "transform": at(length / 2 - 15, -0.5, 0), "components": [
        {"class": "BoxCollider", "fields": {"size": [length, 1, 10]}},
        {"class": "NavMeshSource", "fields": {"size": [length, 1, 10]}}, {"class": "NavMeshSurface"}]})
    objects.append({"name": "FloorView", "transform": {"position": [length / 2 - 15, 0, 0], "rotation": [90, 0, 0]},
                    "components": [quad(length + 4, 12, [0.52, 0.46, 0.38, 1], 0)]})
    objects.append({"name": "BackWall", "layer": 10, "transform": at(length / 2 - 15, 20, 5.5),
                    "components": [{"class": "BoxCollider", "fields": {"size": [length, 40, 1]}}]})
    objects.append({"name": "FrontWall", "layer": 10, "transform": at(length / 2 - 15, 20, -5.5),
                    "components": [{"class": "BoxCollider", "fields": {"size": [length, 40, 1]}}]})
    objects.append({"template": "Characters/HERO_QUAB", "name": "Quab", "transform": at(0, 0, 0)})
    objects.append({"template": "Characters/HERO_ORVANEL", "name": "Orvanel", "transform": at(-2, 0, 1.5)})
    objects += arcade_cast(STOPS[5][2], ("QueueA", "QueueB", "QueueC"))
    for i, (variant, name, x, start) in enumerate(STOPS):
        after = STOPS[i + 1][1] if i + 1 < len(STOPS) else "TR_END"
        fields = {"enemyQueue": ["/QueueA", "/QueueB", "/QueueC"]} if variant == "ARCADE" else {}
        if start == "direct" and variant == "SLAPSBURST":
            # The screen goes black as the logic reaches it and comes up on the brawl.
            fields.update({"directExecute": True, "FadeOnExecute": True})
        objects += place(variant, name, x, after, cam_area="/AREA_SLAPSBURSTTEST", fields=fields)
    # The placeholders stand beside the road: nothing ends them, so the walk does not take them in.
    objects += place("TEMPLATE", "MG_TEMPLATE", -6, "TR_END", z=-3.5)
    objects += place("PUNGIBALL", "MG_PUNGIBALL", -12, "TR_END", z=-3.5)
    objects.append(copy.deepcopy(shell["HUD"]))
    objects.append({"name": "_LOGIC", "components": [{"class": "LevelLogic"}]})
    objects.append({"name": "TR_START", "transform": at(2, 0, 0),
                    "components": [{"class": "LTrigger", "fields": {"GoOnEnter": STOPS[0][1]}}]})
    objects.append({"name": "TR_END", "transform": at(END_X, 0, 0), "components": [{"class": "LEndLevel"}]})
    return {"objects": objects}


def arcade_cast(x, queue):
    """The arcade's mini-boss "Miniboss" and the queue that files in before its brawl (extras, not fighters),
    where the intro of an arcade game placed at x finds them; its `enemyQueue` names `queue`, front first."""
    return [extra("Miniboss", (x + 38.44, 0, 2.5))] + [extra(n, (x + 61.29 + 3 * i, 0, -5.78))
                                                        for i, n in enumerate(queue)]


def extra(name, pos):
    """A character that only walks and stands: the arcade's mini-boss and the queue, on the enemies' frame
    with their thinking switched off and no side in the fight."""
    return {"template": "Characters/ENEMY_BASE", "name": name, "transform": at(*pos), "overrides": [
        {"path": ".", "component": "Character", "fields": {"faction": "NEUTRAL"}},
        {"path": "CharacterCommander", "component": "CharacterCommander_CPU", "fields": {"disableOnStart": True}},
        {"path": "CharacterDrawer/Sprite", "component": "ToolkitSprite",
         "fields": {"collection": "slapsburst_extra", "spriteName": "idle_00"}},
        {"path": "CharacterDrawer/Sprite", "component": "SpriteAnimator", "fields": {"library": "slapsburst_extra"}}]}


def main():
    for variant in CLASSES:
        write_json(RES + variant + ".json", template(variant))
    write_json(RES + "HUD.json", hud_template())
    write_json(ART, art())
    write_json(SCENE, test_level())


if __name__ == "__main__":
    main()
