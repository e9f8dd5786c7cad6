#!/usr/bin/env python3
"""The poacher fight as one block of scene objects: the cage area with its decoy cages, the lion's cage and
the steak, the boxing ring with its ropes, the ring brawler and the poacher, the bulldozer chase with its
barricade, the ending cage and fences, the stampede, the three cutscenes and the fight component, all under
one root object "BOSS01_POACHER_FIGHT" whose x is where the cage area begins. Inside it every reference is a
path from that root, so the block can be lifted into any level as it stands.

    python3 tools/levels/poacher_fight.py test
        writes tests/content/scenes/LVL_POACHERTEST.json: the fight behind a checkpoint, the shared frame
        (game controller, players, camera, HUD) taken from tests/content/scenes/LVL_CAPTAINTEST.json.
    python3 tools/levels/poacher_fight.py place SCENE.json X NEXT RETRY
        puts the block at x = X into a story level (replacing a block placed before) and adds the
        level-logic item "BF_POACHER" that begins the fight, leaving by NEXT on success and RETRY on failure.
        The level gives the floor and navigation mesh under x in [X - 36, X + 150] (depth -5..5).

Local x of the block: cages -30..-8, ring -4..14, chase 15..110, stampede from 130.
"""
import json
import sys

import story_level
from scene_parts import quad, sprite

ROOT = "BOSS01_POACHER_FIGHT"
FIGHT = "BOSS01_POACHER"
R = "/" + ROOT
L_GROUND, L_BREAKABLE = 10, 11


def p(*parts):
    return "/".join([R] + list(parts))


def obj(name, pos=None, comps=None, children=None, active=True, layer=None, **extra):
    o = {"name": name}
    if layer is not None:
        o["layer"] = layer
    if not active:
        o["active"] = False
    if pos is not None:
        o["transform"] = {"position": list(pos)}
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    o.update(extra)
    return o


def mark(name, pos):
    return obj(name, pos)


def anim(library, auto=False):
    return {"class": "SpriteAnimator", "fields": {"library": library, "playAutomatically": auto}}


def box(size, center=(0, 0, 0), trigger=False):
    f = {"size": list(size), "center": list(center)}
    if trigger:
        f["isTrigger"] = True
    return {"class": "BoxCollider", "fields": f}


def kinematic():
    return {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}


def obstacle(size, center=(0, 1, 0)):
    return {"class": "NavObstacle", "fields": {"size": list(size), "center": list(center), "carve": True}}


def character(name, template, pos, overrides=None, active=True):
    o = {"template": template, "name": name, "transform": {"position": list(pos)}}
    if overrides:
        o["overrides"] = overrides
    if not active:
        o["active"] = False
    return o


def asleep():
    return {"path": "CharacterCommander", "component": "CharacterCommander_CPU", "fields": {"disableOnStart": True}}


def health(value, cls="CharacterStats"):
    return {"path": "CharacterStats", "component": cls, "fields": {"health": value, "maxHealth": value}}


def cage(name, pos, parent_path, lion=None, exit_anim_active=False, hide_exit=True):
    """A cage on a spot object of its own: the spot is what the lion's container takes the place of."""
    me = parent_path + "/" + name
    fields = {"hp": 100, "attractAI": True, "showHint": True, "sfxHit": "event:/Items/Hits/Wood/Big",
              "doorRoot": me + "/Door", "rail": me + "/Rail", "front": me + "/Front",
              "exitAnimation": {"path": me + "/Exit", "component": "SpriteAnimator"},
              "hideExitAnimationOnEnd": hide_exit, "exitPoint": me + "/ExitPoint", "hudArrow": me + "/Arrow"}
    if lion:
        fields["lion"] = lion
    return obj(name, pos, layer=L_BREAKABLE, comps=[kinematic(), box((3, 3, 2), (0, 1.5, 0)), obstacle((1.6, 2, 1.6), (0, 1, 0)),
                                                    {"class": "BreakableItem_LionCage", "fields": fields}],
               children=[
                   obj("Body", (0, 0, 0.05), comps=[sprite("estate_props", "Cage", 2, "Sprite/Default")]),
                   obj("Door", (0, 0, 0), children=[obj("Sprite", (0, 0, -0.1), comps=[sprite("estate_props", "CageDoor", 3, "Sprite/Default")])]),
                   obj("Rail", (0, 2.6, 0), comps=[sprite("estate_props", "CageRail", 3, "Sprite/Default")]),
                   obj("Front", (0, 0, -0.2), comps=[sprite("estate_props", "CageFront", 4, "Sprite/Default")]),
                   obj("Exit", (0, 0, -0.3), active=exit_anim_active,
                       comps=[sprite("lion", "exit_00", 5, "Zot/CharacterBase_LIT"), anim("lion")]),
                   mark("ExitPoint", (0, 0, -3)),
                   obj("Arrow", (0, 4.5, 0), active=False, comps=[sprite("estate_props", "Arrow", 6, "Sprite/Default")]),
               ])


def rope(name, x):
    me = p("Ring", name)
    bead = [obj("bead", comps=[sprite("ring_props", "ring_rope_bead", 0, "Sprite/Default")])]
    return obj(name, (x, 0, 0), layer=L_GROUND, comps=[
        box((0.4, 3, 10), (0, 1.5, 0)),
        {"class": "RingBarrier", "fields": {"rope": {"path": me, "component": "RingRope"}}},
        {"class": "RingRope", "fields": {
            "lineRenderers": [me + "/Line0", me + "/Line1", me + "/Line2"], "lineRenderersGhost": [me + "/Ghost0"],
            "nPoints": 20, "start": me + "/Start", "end": me + "/End", "pick": me + "/Pick", "iterations": 50,
            "nodeDist": 0.1,
            "bounceCurve": {"keys": [[0, 0], [0.12, 1], [0.35, -0.45], [0.6, 0.2], [0.8, -0.08], [1, 0]]},
            "intensityCurve": {"keys": [[0, 0], [1, 1]]},
            "openCurve": {"keys": [[0, 0], [0.3, 1], [0.8, 1], [1, 0]]}}}],
        children=[mark("Start", (0, 2.4, 4.5)), mark("End", (0, 2.4, -4.5)), mark("Pick", (0, 2.4, 0)),
                  obj("Line0", (0, 0, 0), children=bead), obj("Line1", (0, -0.7, 0), children=bead),
                  obj("Line2", (0, -1.4, 0), children=bead),
                  obj("Ghost0", (0, -0.7, 0), children=[obj("ghost", comps=[sprite("ring_props", "ring_rope_ghost", 0, "Sprite/Default")])])])


def cutscene(name, timeline, marks=None):
    fields = {"director": {"path": p("Cutscenes", name), "component": "TimelineDirector"},
              "musicParamOnBegin": -1, "musicParamOnEnd": -1}
    children = []
    if marks:
        # The heroes are walked to their marks, in view and clear of the machine, as the ending begins.
        fields.update({"startQuabPosition": p("Cutscenes", name, "MarkQuab"),
                       "startOrvanelPosition": p("Cutscenes", name, "MarkOrvanel")})
        children = [mark("MarkQuab", marks[0]), mark("MarkOrvanel", marks[1])]
    return obj(name, comps=[{"class": "TimelineDirector", "fields": {"timeline": timeline}},
                            {"class": "Cutscene", "fields": fields}], children=children or None)


def cage_area():
    spots = []
    for i, x in enumerate((-26, -19, -12)):
        spot = "CageSpot%d" % i
        spots.append(obj(spot, (x, 0, 3.5), children=[cage("Cage", (0, 0, 0), p("Cages", spot))]))
    lion_cage = cage("LionCage", (0, 0, 0), p("Cages", "LionContainer"), lion=p("Cages", "LionContainer", "LionCage", "Lion"))
    lion_cage["children"].append(character("Lion", "Characters/ENEMY_LION", (0, 0, 0.1), overrides=[
        {"path": ".", "component": "Character", "fields": {"disableNavMeshAgentOnStart": True}}]))
    container = obj("LionContainer", (-19, 0, 3.5), children=[
        lion_cage,
        {"template": "Items/Steak", "name": "Steak", "active": False, "transform": {"position": [2, 0, -2.5]},
         "overrides": [{"path": ".", "component": "PickableItem_Steak", "fields": {"hudArrow": p("Cages", "LionContainer", "Steak", "Arrow")}}],
         "children": [obj("Arrow", (0, 2.5, 0), active=False, comps=[sprite("estate_props", "Arrow", 6, "Sprite/Default")])]},
    ])
    return obj("Cages", (0, 0, 0), children=spots + [container])


def ring():
    walls = obj("RingWalls", children=[obj("Left", (-4.6, 0, 0), comps=[obstacle((0.6, 2, 11))]),
                                       obj("RightBack", (14.6, 0, 3.2), comps=[obstacle((0.6, 2, 4))])])
    doors = obj("RingDoors", children=[obj("RightFront", (14.6, 0, -1.8), comps=[obstacle((0.6, 2, 7))])])
    return obj("Ring", children=[
        obj("Floor", (5, 0.02, 0), comps=[quad(18, 9, [0.32, 0.45, 0.7, 1], 1)], transform={"position": [5, 0.02, 0], "rotation": [90, 0, 0]}),
        obj("Surface", (5, 1.0, 0), comps=[box((17, 0.5, 9), trigger=True)]),
        rope("RopeLeft", -4), rope("RopeRight", 14),
        obj("Post0", (-4, 0, 4.5), comps=[sprite("estate_props", "RingPost", 2, "Sprite/Default")]),
        obj("Post1", (-4, 0, -4.5), comps=[sprite("estate_props", "RingPost", 2, "Sprite/Default")]),
        obj("Post2", (14, 0, 4.5), comps=[sprite("estate_props", "RingPost", 2, "Sprite/Default")]),
        obj("Post3", (14, 0, -4.5), comps=[sprite("estate_props", "RingPost", 2, "Sprite/Default")]),
        # A steak thrown too far bounces off the back of the ring instead of flying out of reach.
        obj("Backstop", (15.2, 0, 0), layer=3, comps=[box((0.4, 10, 10), (0, 5, 0))]),
        walls, doors, obj("OnRingColliders", active=False),
        obj("Jacket", (10, 0, -1.5), active=False, comps=[sprite("estate_props", "Jacket", 2, "Sprite/Default")]),
        character("Caddoro", "Characters/ENEMY_CADDORO", (10, 0, 2.5), overrides=[asleep()]),
        character("Poacher", "Characters/ENEMY_POACHER", (11, 0, -2), overrides=[asleep()]),
    ])


def chase():
    machine = p("Chase", "BulldozerRail", "Bulldozer", "Machine")
    dozer = obj("BulldozerRail", (-32, 0, 0), children=[
        obj("Bulldozer", (12, 0, 0), comps=[
            kinematic(), box((6, 4, 11), (0, 2, 0), trigger=True),
            {"class": "Bulldozer", "fields": {
                "animator": {"path": machine, "component": "SpriteAnimator"},
                "aiRunAwayTarget": p("Chase", "BulldozerRail", "RunAwayTarget"),
                "bossAnimator": {"path": machine + "/Driver", "component": "SpriteAnimator"},
                "navMeshObstaclesContainer": p("Chase", "BulldozerRail", "Bulldozer", "Obstacles"),
                "horizontalOffset": 12,
                # The machine waits, unseen, where the chase sets off from: parked there in view it would
                # stand in front of the cages and hide the lion. Turning it on brings it out, engine and all.
                "soundEmitter": machine,
                "lionTargets": [p("Chase", "BulldozerRail", "Bulldozer", "LionT0"),
                                p("Chase", "BulldozerRail", "Bulldozer", "LionT1"),
                                p("Chase", "BulldozerRail", "Bulldozer", "LionT2")]}}],
            children=[obj("Machine", active=False,
                          comps=[sprite("bulldozer", "Bulldozer_idle_00", 3, "Zot/CharacterBase_LIT"), anim("bulldozer")],
                          children=[obj("Driver", (0.5, 3.2, -0.1), comps=[sprite("poacher", "drive_00", 4, "Zot/CharacterBase_LIT"),
                                                                           anim("poacher", True)])]),
                      obj("Obstacles"), mark("LionT0", (-1.5, 4.2, 0)), mark("LionT1", (0, 4.6, 0)),
                      mark("LionT2", (1.5, 4.2, 0))]),
        mark("RunAwayTarget", (14, 0, 0)),
    ])
    targets = [obj("Signpost%d" % i, pos, layer=L_BREAKABLE, comps=[
        kinematic(), box((1, 2.5, 1), (0, 1.25, 0)),
        {"class": "Bulldozer_BreakableTarget", "fields": {
            "sprite": {"path": p("Chase", "Signpost%d" % i, "Sprite"), "component": "ToolkitSprite"},
            "myCollider": {"path": p("Chase", "Signpost%d" % i), "component": "BoxCollider"}}}],
        children=[obj("Sprite", comps=[sprite("estate_props", "Target", 2, "Sprite/Default")])])
        for i, pos in enumerate(((30, 0, 4.2), (52, 0, -4.2)))]
    barricade = obj("Barricade", (55, 0, 0), active=False, layer=L_BREAKABLE, comps=[
        kinematic(), box((1.2, 2.5, 10), (0, 1.25, 0)),
        {"class": "BreakableItem", "fields": {"hp": 4, "attractAI": True, "sfxHit": "event:/Items/Hits/Wood/Big",
                                              "sfxBreak": "event:/Items/Break/Wood/Heavy wood break"}}],
        children=[obj("Sprite%d" % i, (0, 0, z), comps=[sprite("estate_props", "Fence", 2, "Sprite/Default")]) for i, z in enumerate((-3.5, 0, 3.5))])
    fences = obj("Fences", (104, 0, 0), comps=[obstacle((1, 2, 11))], children=[
        obj("Fence%d" % i, (0, 0, z), comps=[{"class": "BulldozerEndingFence", "fields": {
            "mainSprite": p("Chase", "Fences", "Fence%d" % i, "Whole"),
            "brokenObjects": [p("Chase", "Fences", "Fence%d" % i, "Broken")]}}],
            children=[obj("Whole", comps=[sprite("estate_props", "Fence", 2, "Sprite/Default")]),
                      obj("Broken", active=False, comps=[sprite("estate_props", "FenceBroken", 2, "Sprite/Default")])])
        for i, z in enumerate((-3, 3))])
    animals = obj("Stampede", active=False, children=[
        # The sprite sits on a child: the drop shadow is a copy of the sprite's object, and a copy of the
        # animal itself would run and cast a shadow of its own.
        obj("Animal%d" % i, pos, comps=[kinematic(), box((3, 2, 1.5), (0, 1, 0), trigger=True),
                                        {"class": "RunningAnimal", "fields": {
                                            "spriteAnimator": {"path": p("Chase", "Stampede", "Animal%d" % i, "Sprite"),
                                                               "component": "SpriteAnimator"},
                                            "speed": 20}}],
            children=[obj("Sprite", comps=[sprite("estate_animals", "run_00", 3, "Sprite/Default"), anim("estate_animals", True)])])
        # Three lanes with room between them: the heroes wait out the stampede between the lanes, where
        # the ending sets them down.
        for i, pos in enumerate(((130, 0, -4.2), (137, 0, 0), (144, 0, 4.2)))])
    ending = obj("EndingCageSpot", (75, 0, 3.5), children=[cage("EndingCage", (0, 0, 0), p("Chase", "EndingCageSpot"),
                                                                  exit_anim_active=False, hide_exit=False)])
    return obj("Chase", children=[dozer] + targets + [barricade, ending, fences, animals,
                                                     mark("ZoomOut", (40, 0, 0)), mark("FinishingLine", (100, 0, 0)),
                                                     mark("CameraPoint", (26, 4, 0))])


def marks():
    return obj("Marks", children=[
        mark("StartQuab", (-24, 0, -1)), mark("StartOrvanel", (-25, 0, 1.5)),
        mark("RingTargetA", (9, 0, 2)), mark("RingTargetB", (10, 0, -1.5)),
        mark("OnRingQuab", (1, 0, -1)), mark("OnRingOrvanel", (1, 0, 1.5)),
        mark("OnGroundQuab", (21, 0, -1)), mark("OnGroundOrvanel", (21, 0, 1.5)),
        mark("OnGroundBoss", (24, 0, -3)), mark("OnRingExitBoss", (13.5, 0, -3)),
        mark("LionJumpStart", (-7, 0, 0)), mark("LionJumpEnd", (-2, 0, 0)),
        mark("HenchmenSpawn0", (-33, 0, 0)), mark("HenchmenSpawn1", (-6, 0, -3.5)),
        mark("RingSpawn0Start", (-3, 0, 3.8)), mark("RingSpawn0End", (0, 0, 2)),
        mark("RingSpawn1Start", (13, 0, -3.8)), mark("RingSpawn1End", (10, 0, -2)),
        obj("CPUTargets", children=[mark("T%d" % i, pos) for i, pos in
                                    enumerate(((0, 0, -2.5), (0, 0, 2.5), (9, 0, -2.5), (9, 0, 2.5)))]),
    ])


def areas(x0):
    def area(name, a, b):
        return obj(name, comps=[{"class": "CameraArea", "fields": {"topLeftDown": [x0 + a, 0, -4], "bottomRightUp": [x0 + b, 0, 4],
                                                                  "color": "#8C6D3F"}}])
    # Camera areas are in world space: the only part of the block that moves with x0 by hand.
    return obj("CameraAreas", children=[area("AREA_CAGES", -34, 16), area("AREA_RING", -6, 16),
                                        area("AREA_CHASE", -10, 150)])


def fight_component(henchman, henchmen):
    return obj(FIGHT, comps=[{"class": "BossFight_BOSS01_POACHER", "fields": {
        "musicParamOnBegin": 1, "maxHenchemenQty": henchmen,
        "enemyCaddoro": p("Ring", "Caddoro"), "lion": p("Cages", "LionContainer", "LionCage", "Lion"),
        "enemyBoss": p("Ring", "Poacher"), "enemiesAtGuard": [p("Guard")],
        "henchmanTemplates": [henchman],
        "henchmenSpawnPoints": [p("Marks", "HenchmenSpawn0"), p("Marks", "HenchmenSpawn1")],
        "ringAreaTrigger": {"path": p("Ring", "Surface"), "component": "BoxCollider"},
        "ringWallsContainer": p("Ring", "RingWalls"), "ringDoors": p("Ring", "RingDoors"),
        "ringCutsceneTargetA": p("Marks", "RingTargetA"), "ringCutsceneTargetB": p("Marks", "RingTargetB"),
        "onRingQuabPoint": p("Marks", "OnRingQuab"), "onRingOrvanelPoint": p("Marks", "OnRingOrvanel"),
        "onGroundQuabPoint": p("Marks", "OnGroundQuab"), "onGroundOrvanelPoint": p("Marks", "OnGroundOrvanel"),
        "onGroundBossPoint": p("Marks", "OnGroundBoss"), "onRingExitBossPoint": p("Marks", "OnRingExitBoss"),
        "onRingColliders": p("Ring", "OnRingColliders"),
        "henchmenSpawnPointsOnRing": [{"start": p("Marks", "RingSpawn0Start"), "end": p("Marks", "RingSpawn0End")},
                                      {"start": p("Marks", "RingSpawn1Start"), "end": p("Marks", "RingSpawn1End")}],
        "henchmanTemplateOnRing": henchman,
        "startingQuabPoint": p("Marks", "StartQuab"), "startingOrvanelPoint": p("Marks", "StartOrvanel"),
        "bossCameraArea": p("CameraAreas", "AREA_CAGES"), "ringCameraArea": p("CameraAreas", "AREA_RING"),
        "bulldozerCameraArea": p("CameraAreas", "AREA_CHASE"),
        "steak": p("Cages", "LionContainer", "Steak"), "steakThrowHint": p("SteakThrowHint"),
        "lionJumpOnRingStartPosition": p("Marks", "LionJumpStart"), "lionJumpOnRingEndPosition": p("Marks", "LionJumpEnd"),
        "bulldozerFinishingLine": p("Chase", "FinishingLine"), "bulldozerZoomout": p("Chase", "ZoomOut"),
        "playerCPUTargets": [p("Marks", "CPUTargets", "T%d" % i) for i in range(4)],
        "firstLionCages": [p("Cages", "CageSpot%d" % i, "Cage") for i in range(3)],
        "lionContainer": p("Cages", "LionContainer"), "cage": p("Cages", "LionContainer", "LionCage"),
        "endingCage": p("Chase", "EndingCageSpot", "EndingCage"),
        "bulldozer": p("Chase", "BulldozerRail", "Bulldozer"),
        "chaseWallObstacle": p("Chase", "Barricade"), "runningAnimalsContainer": p("Chase", "Stampede"),
        "fencesObstacle": p("Chase", "Fences"),
        "fencesToBreak": [p("Chase", "Fences", "Fence0"), p("Chase", "Fences", "Fence1")],
        "csPhase1ToPhase2": p("Cutscenes", "CS_POACHER_RING"), "csPhase2ToPhase3": p("Cutscenes", "CS_POACHER_ESCAPE"),
        "csPhase3ToPhase4": p("Cutscenes", "CS_POACHER_ENDING"),
        "jacket": p("Ring", "Jacket"),
        "ropeLeft": {"path": p("Ring", "RopeLeft"), "component": "RingRope"},
        "ropeRight": {"path": p("Ring", "RopeRight"), "component": "RingRope"},
        "chaseCameraPoint": p("Chase", "CameraPoint")}}])


def block(x0, henchman, henchmen):
    return obj(ROOT, (x0, 0, 0), children=[
        cage_area(), ring(), chase(), marks(), areas(x0),
        # Asleep until the fight begins: awake, he would leave his post and meet the heroes on their way in.
        character("Guard", "Characters/ENEMY_BASE", (-16, 0, -2.5), overrides=[health(60)], active=False),
        obj("SteakThrowHint", (5, 4, 0), active=False, comps=[sprite("estate_props", "Arrow", 6, "Sprite/Default")]),
        obj("Cutscenes", children=[cutscene("CS_POACHER_RING", "BOSS01_POACHER_Ring"),
                                   cutscene("CS_POACHER_ESCAPE", "BOSS01_POACHER_Escape"),
                                   cutscene("CS_POACHER_ENDING", "BOSS01_POACHER_Ending", ((80, 0, -2.1), (80, 0, 2.1)))]),
        fight_component(henchman, henchmen),
    ])


def fight_item(x, next_item, retry_item):
    wake = {"OnExecute": [{"target": p("Guard"), "method": "SetActive", "arg": "bool", "value": True}]}
    return obj("BF_POACHER", (x, 0, 0), comps=[{"class": "LBossFight", "fields": {
        "bossFight": R + "/" + FIGHT, "GoOnSuccess": next_item, "GoOnFailed": retry_item, "LogicEvents": wake}}])


def place(scene, x0, next_item, retry_item, henchman="Characters/ENEMY_BASE", henchmen=2):
    """`henchman`: the template of the men the poacher keeps sending among the cages and onto the ring;
    `henchmen`: how many of them stand among the cages at once."""
    objects = [o for o in scene["objects"] if o.get("name") not in (ROOT, "BF_POACHER")]
    objects.append(block(x0, henchman, henchmen))
    objects.append(fight_item(x0 - 34, next_item, retry_item))
    scene["objects"] = objects
    return scene


FRAME = ("_GAME", "_PLAYERS", "_LEVEL", "_CAMERA", "CameraHandler", "ScreenCamera", "HUD")


def test_scene():
    base = json.load(open("tests/content/scenes/LVL_CAPTAINTEST.json"))
    frame = [o for o in base["objects"] if o["name"] in FRAME]
    # Enough health for a player to go through all four phases without a power-up.
    heroes = [character("Quab", "Characters/HERO_QUAB", (-46, 0, 0), overrides=[health(1500)]),
              character("Orvanel", "Characters/HERO_ORVANEL", (-47, 0, 2), overrides=[health(1500)])]
    # The story levels' floor, with its walls: a steak knocked off along the depth must meet the back
    # wall, as it does in a level, rather than slide away over nothing.
    floor = story_level.ground(-60, 140, [0.47, 0.55, 0.3, 1]) + [
             obj("AREA_START", comps=[{"class": "CameraArea", "fields": {"topLeftDown": [-50, 0, -4], "bottomRightUp": [-20, 0, 4], "color": "#8C6D3F"}}])]
    logic = [obj("_LOGIC", comps=[{"class": "LevelLogic"}]),
             obj("TR_START", (-44, 0, 0), comps=[{"class": "LTrigger", "fields": {"GoOnEnter": "TR_POACHER"}}]),
             obj("TR_POACHER", (-40, 0, 0), comps=[{"class": "LTrigger", "fields": {"GoOnEnter": "BF_POACHER", "isLevelCheckpoint": True}}]),
             obj("TR_END", (0, 0, 0), comps=[{"class": "LEndLevel"}])]
    scene = {"objects": frame + floor + heroes + logic}
    return place(scene, 0, "TR_END", "TR_POACHER")


def write(path, scene):
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")


def main():
    if len(sys.argv) >= 2 and sys.argv[1] == "test":
        write("tests/content/scenes/LVL_POACHERTEST.json", test_scene())
    elif len(sys.argv) == 6 and sys.argv[1] == "place":
        scene = json.load(open(sys.argv[2]))
        write(sys.argv[2], place(scene, float(sys.argv[3]), sys.argv[4], sys.argv[5]))
    else:
        print(__doc__)
        sys.exit(1)


if __name__ == "__main__":
    main()
