#!/usr/bin/env python3
"""The clone fight in the ballroom: the black widow, Druvex, the heroes' clones, the balloons and their stands,
their placeholder art, and the fight's test level.

    python3 tools/levels/clone_fight.py

writes
  content/resources/Characters/ENEMY_BLACKWIDOW.json     the widow (her stats, three attack sets, kick, states)
  content/resources/AI/EnemyBase/BOSS06_CLONES_BlackWidow.json
                                                         her chart: melee, and cherry bombs at heroes kept off
  content/resources/Characters/ENEMY_DRUVEX.json         Druvex (push-only until his summoners are dead)
  content/resources/Characters/ENEMY_BALLROOM_HENCHMAN.json
                                                         the henchmen of the siege and of Druvex's crowd
  content/resources/Characters/ENEMY_QUAB_CLONE.json     the heroes' clones: the heroes' own characters on the
  content/resources/Characters/ENEMY_ORVANEL_CLONE.json  other side, with the clone states and dash attacks
  content/resources/Items/BalloonBunch.json              the bunch a stand hands out (three balloons)
  content/resources/Items/BalloonStand.json              a balloon stand with its display balloons
  content/sprites/placeholders_clone.json                the placeholder art list; draw it with
                                                         `placeholder_art sprites/placeholders_clone.json sprites`
                                                         from content/
  content/sprites/placeholders_characters.json           the heroes' pick-up and dance clips are added to it
  tests/content/scenes/LVL_CLONETEST.json                the fight after a checkpoint, on the boss test level's frame

`fight_objects(x0, floor_end)` gives the fight's own objects (camera areas, the mezzanine behind its barrier,
the widow, Druvex, the summoners, the clones, the stands, the falling balloons, the marks, the cutscenes and
the fight object "BOSS06_CLONES") with the arena's centre at x0 and the barrier's cut reaching past floor_end,
where the level's floor ends on the mezzanine's side (by default the test level's, x0 + 38), and
`fight_logic(x0, checkpoint, success, retry)` the checkpoint trigger and the boss-fight node
"BF_BOSS06_CLONES", so that the Cuba level can take the fight over whole. The arena needs floor and
navigation mesh under x in [x0 - 22, x0 + 36], depth -5..5 (the mezzanine is its right end, past x0 + 22).
Run again after a change: every file is written anew.
"""
import copy
import json
import os

from football_fight import write
from office_fight import OFFICE_CHART
from scene_parts import boss_test_level, side_walls, sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIGHT = "BOSS06_CLONES"
ARENA_HALF = 20
MEZZANINE_X = 24  # the mezzanine's barrier, right of the arena
BARRIER_FACE = 0.3      # the barrier's cut begins this far before it, on the arena's side ...
BARRIER_CUT_PAST = 0.7  # ... and ends this far past the floor's far end: the whole mezzanine is cut away
MEZZANINE_DEPTH = 14    # the test level's floor ends this far past the barrier
SPAWN_X = 22      # the henchmen's spawn points, at the arena's two ends, past the camera area's
SUMMONER_HEALTH = 300  # Druvex's two summoners, as their own templates have it
WIDOW_KICK_FOOT = [174, 150]  # the dance kick's foot, far enough out to reach the hero beside her
WIDOW_HEALTH = 100000
DANCE_KICK_DAMAGE = 0.5
DRUVEX_STRENGTH = 5  # his cane, as strong as his stats have it
HENCHMAN = "Characters/ENEMY_BALLROOM_HENCHMAN"


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def mark(name, pos, children=None):
    o = {"name": name, "transform": {"position": list(pos)}}
    if children:
        o["children"] = children
    return o


def child(root, name):
    return next(c for c in root["children"] if c["name"] == name)


def attack(name, cls, clip, damage, group="ATTACK0", point=(1.4, 0, 0), radius=1.2, **extra):
    fields = {"group": group, "limb": "FOOT_L", "animationClipName_attack": clip, "animationFPS": 12,
              "canConcatenate": False, "points": 1,
              "targetAreas": [{"point": list(point), "radius": radius, "damage": damage}]}
    fields.update(extra)
    return {"name": name, "components": [{"class": cls, "fields": fields}]}


def enemy_base(name, character_name, collection, stats):
    t = copy.deepcopy(load("content/resources/Characters/ENEMY_BASE.json"))
    root = t["root"]
    root["name"] = name
    root["components"][0]["fields"]["characterName"] = character_name
    child(root, "CharacterStats")["components"] = [stats]
    drawer = child(root, "CharacterDrawer")
    comps = drawer["children"][0]["components"]
    comps[0]["fields"]["collection"] = collection
    comps[0]["fields"]["spriteName"] = "idle_00"
    comps[1]["fields"]["library"] = collection
    drawer["components"][0]["fields"]["animations"] = [{"animation": a, "clipName": c} for a, c in [
        ("IDLE", "idle"), ("WALK", "walk"), ("WALKBACK", "walk"), ("RUN", "run"), ("DEAD", "dead"),
        # A grab waits for its clip to end: a looping one would hold the character in it for good.
        ("ATTACK0", "kick"), ("HITTED", "hit"), ("GRAB", "grab"), ("THROW", "throw"), ("PICKED", "fly_intro")]]
    return t


def overrides(root, pairs):
    child(root, "CharacterStateMachine")["components"][0]["fields"]["statesOverrides"] = [
        {"stateToOverride": a, "overriderState": b} for a, b in pairs]


# ---- templates ----

def widow_template():
    # Blows never beat her (the fight keeps her from dying); her health is deep enough that they never
    # empty it either, for at no health and unable to die a hit would hold her in its reaction for good.
    t = enemy_base("ENEMY_BLACKWIDOW", "Black widow", "blackwidow", {"class": "CharacterStats_BLACKWIDOW", "fields": {
        "health": WIDOW_HEALTH, "maxHealth": WIDOW_HEALTH, "radius": 0.8, "walkSpeed": 6, "runSpeed": 9, "strength": 2,
        "showHPBar": False, "isStunnable": False, "explosiveCherryTemplate": "Items/ExplosiveCherry",
        "gameStatsID": "BOSS"}})
    root = t["root"]
    child(root, "CharacterCommander")["components"][0]["fields"]["AI_FC_TemplateName"] = WIDOW_CHART
    overrides(root, [("IDLE", "IDLE_BLACKWIDOW"), ("HITTED", "HITTED_BLACKWIDOW"), ("STUNNED", "STUNNED_ENEMY"),
                     ("DEAD", "DEAD_ENEMY"), ("BLOCK_ENEMY_PREATTACKBACK", "BLOCK_BLACKWIDOW_PREATTACKBACK")])
    a = "CharacterAttackManager/Attacks/"
    am = child(root, "CharacterAttackManager")
    am["components"] = [
        {"class": "CharacterAttackManager", "fields": {"selectionMode": "CUSTOM_SELECTOR"}},
        {"class": "CharacterAttackSelector_BLACKWIDOW", "fields": {
            # Her dance kick and her roll out of a blocked kick are asked for by name, never drawn (a combo group).
            "standardSet": {"attacks": [a + "Kick", a + "Slap", a + "SpinKick", a + "DanceRollKick", a + "Kick_blocked"]},
            "someoneWithBaloonInHandSet": {"attacks": [a + "Kick", a + "SpinKick", a + "DanceRollKick",
                                                       a + "Kick_blocked"]},
            "flySet": {"attacks": []}}}]
    am["children"] = [{"name": "Attacks", "children": [
        attack("Kick", "CharacterAttack_BLACKWIDOW_KICK", "kick", 3, animationClipName_hit="kick_hit",
               animationClipName_miss="kick_miss", isBlockable=True),
        attack("Slap", "CharacterAttack", "slap", 2, point=(1.2, 0, 0)),
        attack("SpinKick", "CharacterAttack", "kick_blocked", 2, group="ATTACK1", radius=1.4),
        # Her dance kick lands on every new frame of the roll, a dozen times a dance: each a light one.
        attack("DanceRollKick", "CharacterAttack", "danceRoll_kick", DANCE_KICK_DAMAGE, group="COMBO0"),
        attack("Kick_blocked", "CharacterAttack", "kick_blocked", 2, group="COMBO0", radius=1.4)]}]
    return t


WIDOW_CHART = "EnemyBase/BOSS06_CLONES_BlackWidow"
WIDOW_THROW_COOLDOWN = 5.0  # seconds between two cherry bombs at most
WIDOW_THROW_RANGE = 7.0     # the heroes farther off than this, on average, draw a bomb


def widow_chart():
    """The widow fights at her melee slot like any henchman and, with the heroes kept off (at the stands for
    their bunches), presses grab: her idle state then throws a cherry bomb. The node runs every frame, in her
    idle chart as well."""
    ids = {k: WIDOW_CHART + ":" + k for k in ("search", "booked", "reached", "move", "attack", "toIdle", "throw")}
    return {"startingNode": {"next": ids["search"]}, "nodeTemplates": [
        {"ID": ids["search"], "baseType": "TASK", "typeName": "SEARCH_SLOT_MELEE", "next": ids["booked"]},
        {"ID": ids["booked"], "baseType": "YESNO", "typeName": "_HAVE_I_BOOKED_A_MELEE_SLOT",
         "yes": ids["reached"], "no": ids["toIdle"]},
        {"ID": ids["reached"], "baseType": "YESNO", "typeName": "_HAVE_I_REACHED_BOOKED_SLOT",
         "yes": ids["attack"], "no": ids["move"]},
        {"ID": ids["move"], "baseType": "TASK", "typeName": "MOVETO_BOOKED_SLOT",
         "data": {"floats": [6], "bools": [False, True, False]}},
        {"ID": ids["attack"], "baseType": "YESNO", "typeName": "ATTACK_BOOKED_SLOT_AND_WAIT", "data": {"floats": [1]}},
        {"ID": ids["toIdle"], "baseType": "CHANGECHART", "typeName": "CHANGECHART", "labelName": "Idle"}],
        "nodesTemplatesExecAlways": [
            {"ID": ids["throw"], "baseType": "TASK", "typeName": "THROW_SPECIAL",
             "data": {"floats": [WIDOW_THROW_COOLDOWN, WIDOW_THROW_RANGE]}}]}


def druvex_template():
    t = enemy_base("ENEMY_DRUVEX", "Druvex", "druvex", {"class": "CharacterStats", "fields": {
        "health": 100, "maxHealth": 100, "radius": 1.0, "walkSpeed": 4, "runSpeed": 8, "strength": DRUVEX_STRENGTH,
        "showHPBar": False, "gameStatsID": "BOSS"}})
    root = t["root"]
    overrides(root, [("IDLE", "IDLE_DRUVEX"), ("HITTED", "HITTED_DRUVEX"), ("WALK", "WALK_DRUVEX"),
                     ("STUNNED", "STUNNED_DRUVEX"), ("DEAD", "DEAD_DRUVEX")])
    a = "CharacterAttackManager/Attacks/"
    am = child(root, "CharacterAttackManager")
    cane = [a + "Cane", a + "CaneSwing"]
    am["components"][1]["fields"] = {"standardSet": {"attacks": cane}, "bigItemInHandSet": {"attacks": cane}}
    am["children"] = [{"name": "Attacks", "children": [
        attack("Cane", "CharacterAttack", "cane", 3, point=(1.5, 0, 0), radius=1.4),
        attack("CaneSwing", "CharacterAttack", "cane", 4, group="ATTACK1", point=(1.5, 0, 0), radius=1.8)]}]
    return t


def henchman_template():
    """Druvex's men in the ballroom: many of them, each down after a few blows."""
    t = copy.deepcopy(load("content/resources/Characters/ENEMY_BASE.json"))
    root = t["root"]
    root["name"] = "ENEMY_BALLROOM_HENCHMAN"
    child(root, "CharacterStats")["components"][0]["fields"].update({"health": 20, "maxHealth": 20, "strength": 0.5})
    return t


def clone_template(hero):
    """A hero's clone: the hero's character on the other side, with the clone states and the dash attacks."""
    t = copy.deepcopy(load("content/resources/Characters/HERO_%s.json" % hero.upper()))
    root = t["root"]
    root["name"] = "ENEMY_%s_CLONE" % hero.upper()
    root["components"][0]["fields"].update({"faction": "EVIL", "characterName": hero.capitalize() + " clone",
                                            "destroyOnDeath": False})
    # Only the heroes themselves weigh on the scales and balances.
    root["components"] = [c for c in root["components"] if c["class"] != "BalanceWeightItem"]
    child(root, "CharacterCommander")["components"][0]["fields"]["AI_FC_TemplateName"] = "EnemyBase/Main"
    # Only the heroes choose how many attackers they take: the clone keeps the slots the hero is attacked
    # from under the plain manager, without the heroes' groups and layouts.
    slots = child(root, "CharacterSlotsManager")
    attacked = slots["components"][0]["fields"]["_attackSlots"]
    slots["components"] = [{"class": "CharacterSlotsManager"}]
    slots["children"] = [c for c in slots["children"] if "CharacterSlotsManager/" + c["name"] in attacked]
    stats = child(root, "CharacterStats")["components"][0]["fields"]
    # Weaker than the heroes they copy: two of them come with henchmen, and both must be down at once.
    stats.update({"health": 30, "maxHealth": 30, "strength": 2, "showHPBar": False, "gameStatsID": "ENEMY"})
    sm = child(root, "CharacterStateMachine")["components"][0]["fields"]
    kept = [o for o in sm["statesOverrides"] if o["stateToOverride"] not in ("STUNNED", "HITTED", "ATTACK0")]
    sm["statesOverrides"] = kept + [
        {"stateToOverride": "STUNNED", "overriderState": "STUNNED_CLONE"},
        {"stateToOverride": "HITTED", "overriderState": "HITTED_%s_CLONE" % hero.upper()},
        {"stateToOverride": "ATTACK0", "overriderState": "ATTACK0_CLONE"},
        {"stateToOverride": "DEAD", "overriderState": "DEAD_ENEMY"}]
    sm["entryDirection"] = [-1, 0, 0]
    # Darker than the heroes, so that the players tell them apart.
    spr = child(root, "CharacterDrawer")["children"][0]["components"][0]["fields"]
    spr["color"] = [0.55, 0.4, 0.7, 1]
    # The names the dash asks for, made from the hero's own moves.
    am = child(root, "CharacterAttackManager")
    dash = {"quab": [("Shove", "quab_shove", 2), ("ChargedUppercut", "quab_heavy", 3)],
            "orvanel": [("Run_Kick", "run", 2)]}[hero]
    extra = [attack(n, "CharacterAttack", clip, dmg, point=(1.2, 0, 0)) for n, clip, dmg in dash]
    am.setdefault("children", []).append({"name": "DashAttacks", "children": extra})
    sel = am["components"][1]["fields"]["standardSet"]["attacks"]
    sel += ["CharacterAttackManager/DashAttacks/" + e["name"] for e in extra]
    for tag in ("NameTag",):
        root["children"] = [c for c in root["children"] if c["name"] != tag]
    return t


def balloon(name, offset):
    """A balloon under the root of a bunch or a stand, tied to that root."""
    visual = name + "/Visual"
    return {"name": name, "transform": {"position": list(offset)}, "components": [
        {"class": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, -3, 0]], "width": 0.04,
                                             "color": [0.9, 0.9, 0.9, 1]}},
        {"class": "Balloon", "fields": {
            "bunch": ".", "lineRenderer": {"path": name, "component": "LineRenderer"}, "balloon": visual,
            "balloonSprite": {"path": visual, "component": "ToolkitSprite"},
            "balloonAnimator": {"path": visual, "component": "SpriteAnimator"},
            "colors": ["#E04040", "#40A0E0", "#F0C030", "#60C060", "#C060D0"],
            "offset": list(offset), "lerpSpeed": 1.5}}],
        "children": [{"name": "Visual", "components": [
            sprite("balloons", "balloon_00", 6, "Sprite/Default"),
            {"class": "SpriteAnimator", "fields": {"library": "balloons"}}]}]}


def bunch_template():
    return {"root": {"name": "BalloonBunch", "components": [
        {"class": "RigidBody", "fields": {"mass": 1, "isKinematic": True, "useGravity": False, "constraints": 112}},
        {"class": "SphereCollider", "fields": {"isTrigger": True, "radius": 1.2, "center": [0, 0.5, 0]}},
        {"class": "BoxCollider", "fields": {"size": [0.4, 0.4, 0.4], "center": [0, 0.2, 0]}},
        {"class": "PickableItem_BALLOON", "fields": {
            "collider_DEFAULT": {"path": ".", "component": "SphereCollider"},
            "collider_DROPPING": {"path": ".", "component": "BoxCollider"},
            "type": "SMALL_BOX", "throwable": True, "canBeKicked": False, "health": 1}}],
        "children": [
            {"name": "Drawer", "components": [{"class": "ItemDrawer_DEFAULT"}], "children": [
                {"name": "Sprite", "components": [sprite("balloons", "BunchKnot", 0, "Zot/PickableItem_LIT")]}]},
            balloon("B0", (-0.5, 0, 0)), balloon("B1", (0.4, 0.3, 0)), balloon("B2", (0, 0.8, 0))]}}


def stand_template():
    return {"root": {"name": "BalloonStand", "layer": 12, "components": [
        {"class": "BoxCollider", "fields": {"size": [3, 2.5, 3], "center": [0, 1.25, 0], "isTrigger": True}},
        {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
        # Grab takes a bunch; a blow thrown beside the stand stays a blow (the fights around it go on).
        {"class": "BalloonSpawner", "fields": {
            "colliderMeaning": "AREA", "interactionType": "GRAB", "interactionPoints": ["Point"],
            "canInteractByAttackButton": False, "ballonPickableItemTemplate": "Items/BalloonBunch"}}],
        "children": [
            mark("Point", (0, 0, -1.2)),
            {"name": "Body", "components": [sprite("balloons", "Stand", 2, "Sprite/Default")]},
            balloon("D0", (-0.4, 0.5, 0)), balloon("D1", (0.4, 0.6, 0))]}}


# ---- art ----

def base_collection(name, color, tag):
    chars = load("content/sprites/placeholders_characters.json")
    base = next(c for c in chars["collections"] if c["name"] == "enemy_base")
    return {"name": name, "frameSize": base["frameSize"], "pivot": base["pivot"], "color": color, "tag": tag,
            "shape": "character", "anchors": copy.deepcopy(base["anchors"])}


def clip(name, frames=4, fps=10, wrap="Once", **extra):
    c = {"name": name, "frames": frames, "fps": fps, "wrap": wrap}
    c.update(extra)
    return c


def dance_clips(kick_anchor=None):
    # The roll counts its turns on frames whose name holds "000": three-digit frame numbers.
    loop = [clip("danceRoll_intro", 4, 8), clip("danceRoll_loop", 6, 12, "Loop", frameDigits=3),
            clip("danceRoll_outro", 4, 12), clip("danceRoll_hit", 3, 12)]
    if kick_anchor:
        base = load("content/sprites/placeholders_characters.json")
        anchors = copy.deepcopy(next(c for c in base["collections"] if c["name"] == "enemy_base")["anchors"])
        for a in anchors:
            if a["library"] == "Foot1":
                a["point"] = list(kick_anchor)
        loop.append(clip("danceRoll_kick", 6, 12, "Loop", frameDigits=3, anchors=anchors))
    return loop


def art():
    widow = base_collection("blackwidow", "#2A1F2E", "Widow")
    widow["clips"] = [clip("idle", 4, 8, "Loop"), clip("idleFight", 4, 10, "Loop"), clip("idleJump", 4, 10, "Loop"),
                      clip("walk", 8, 12, "Loop"), clip("run", 6, 15, "Loop"), clip("hit", 3, 12),
                      clip("dead", 4, 10), clip("hit_blocked_fist", 4, 8), clip("fly_intro", 6, 10, "Loop"),
                      clip("throw", 5, 10, events=[{"frame": 2, "text": "THROW"}]),
                      clip("kick", 6, 12, events=[{"frame": 3, "text": "HIT"}]), clip("kick_hit", 3, 12),
                      clip("kick_miss", 3, 12), clip("slap", 5, 12, events=[{"frame": 2, "text": "HIT"}]),
                      clip("kick_blocked", 6, 12, events=[{"frame": 3, "text": "HIT"}]),
                      clip("idle_stunned", 4, 6, "Loop"), clip("grab", 4, 12)] + dance_clips(WIDOW_KICK_FOOT)
    druvex = base_collection("druvex", "#C8B070", "Druvex")
    druvex["clips"] = [clip("idle", 4, 8, "Loop"), clip("idle_fight", 4, 10, "Loop"), clip("walk", 8, 12, "Loop"),
                       clip("run", 6, 15, "Loop"), clip("hit", 3, 12), clip("hit_push", 4, 10),
                       clip("pigeonFall", 4, 10), clip("standUp", 4, 10), clip("standUp_turn", 4, 10),
                       clip("dead", 4, 10), clip("idle_stunned", 4, 6, "Loop"),
                       clip("_cs_idleFearFlipHead", 6, 10), clip("cane", 6, 12, events=[{"frame": 3, "text": "HIT"}]),
                       clip("grab", 4, 12)]
    balloons = {"name": "balloons", "frameSize": [48, 64], "pivot": [24, 8], "color": "#E04040", "shape": "round",
                "labels": True, "sprites": ["BunchKnot", "Stand", "Net"],
                "clips": [clip("balloon", 1, 1, "Loop"), clip("balloon_explode", 4, 15)]}
    return {"collections": [widow, druvex, balloons]}


HERO_CLIPS = [clip("pick_up", 4, 12)] + dance_clips()


def add_hero_clips():
    """The heroes take a bunch from a stand and dance with the widow: their collections get those clips."""
    path = "content/sprites/placeholders_characters.json"
    lists = load(path)
    for c in lists["collections"]:
        if c["name"] not in ("quab", "orvanel"):
            continue
        names = {cl["name"] for cl in c["clips"]}
        c["clips"] += [copy.deepcopy(cl) for cl in HERO_CLIPS if cl["name"] not in names]
    return lists


# ---- the fight's objects ----

def area(name, x0, x1, colour):
    return {"name": name, "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [x0, 0, -4], "bottomRightUp": [x1, 0, 4], "color": colour}}]}


def henchman(name, x, z):
    return {"name": name, "template": "Characters/ENEMY_BASE", "transform": {"position": [x, 0, z]},
            "overrides": [{"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                           "fields": {"disableOnStart": True}}]}


def summoner(name, x, z):
    # Asleep on the mezzanine until Druvex brings them into the fight. They fight as in their office, a blow
    # or two and then a rest.
    return {"name": name, "template": "Characters/ENEMY_" + name.upper(), "transform": {"position": [x, 0, z]},
            "overrides": [{"path": "CharacterCommander", "component": "CharacterCommander_CPU",
                           "fields": {"disableOnStart": True, "AI_FC_TemplateName": OFFICE_CHART}},
                          {"path": "CharacterStats", "component": "CharacterStats",
                           "fields": {"health": SUMMONER_HEALTH, "maxHealth": SUMMONER_HEALTH}}]}


def fight_objects(x0, floor_end=None):
    """The fight's objects; the arena's centre is at x0, the mezzanine right of x0 + MEZZANINE_X, the level's
    floor ending at floor_end (the test level's end by default)."""
    mz = x0 + MEZZANINE_X
    if floor_end is None:
        floor_end = mz + MEZZANINE_DEPTH
    cut = round(floor_end + BARRIER_CUT_PAST - (mz - BARRIER_FACE), 3)
    cut = int(cut) if cut == int(cut) else cut
    # The henchmen come in at the arena's two ends, not in the middle of it where the heroes fight.
    ends = [(-SPAWN_X, -3), (-SPAWN_X, 3), (SPAWN_X, -3), (SPAWN_X, 3)]
    spawns = [mark("Spawn%d" % i, (x0 + x, 0, z)) for i, (x, z) in enumerate(ends)]
    stands = [{"template": "Items/BalloonStand", "name": "BalloonStand%d" % i, "transform": {"position": [x0 + x, 0, 3.6]}}
              for i, x in enumerate((-10, 10))]
    fall = {"name": "BalloonsParticles", "active": False, "transform": {"position": [x0, 16, 0]}, "components": [
        {"class": "ParticleSystem", "fields": {
            "main": {"startColor": "#E04060FF", "startLifetime": 6, "startSpeed": 2, "startSize": 0.6,
                     "startSizeRandom": 0.4, "simulationSpace": "World", "loop": True, "duration": 5,
                     "playOnAwake": True, "simulationSpeed": 0.3},
            "emission": {"rateOverTime": 6},
            "shape": {"type": "Sphere", "radius": 18}}}]}
    return [
        area("AREA_CLONES", x0 - ARENA_HALF, x0 + ARENA_HALF, "#D04080"),
        area("AREA_CLONES_WIDOW", x0 - ARENA_HALF, mz + 10, "#E060A0"),
        mark("ArenaCenter", (x0, 0, 0)),
        {"name": "HenchmenSpawns", "children": spawns},
        {"name": "Mezzanine", "children": [
            {"name": "MezzanineObstacles", "children": [
                {"name": "Barrier", "layer": 10, "transform": {"position": [mz, 1.5, 0]}, "components": [
                    {"class": "BoxCollider", "fields": {"size": [0.6, 3, 10]}},
                    # A blow's push carries a body on through the barrier (and a hero's run kick carries
                    # him), and it gets up on the floor nearest to it: the mezzanine's floor is cut away
                    # whole, to the level's floor end, while the barrier stands, so that nearest floor is
                    # always the arena's, however far the blow carried it, and no one ends on a strip of
                    # floor left at the far end, out of the heroes' reach.
                    {"class": "NavObstacle", "fields": {"center": [round(cut / 2 - BARRIER_FACE, 3), 0, 0],
                                                        "size": [cut, 3, 10], "carve": True}}]}]},
            {"name": "StaticEnemies", "children": [henchman("Guard0", mz + 6, -2), henchman("Guard1", mz + 6, 2)]}]},
        {"name": "BlackWidow", "template": "Characters/ENEMY_BLACKWIDOW", "active": False,
         "transform": {"position": [mz + 3, 0, 0]}},
        {"name": "Druvex", "template": "Characters/ENEMY_DRUVEX", "active": False, "transform": {"position": [mz + 8, 0, 0]}},
        {"name": "DruvexCutsceneParent", "children": [{"name": "DruvexCutscene", "transform": {"position": [mz + 8, 0, 0]}}]},
        summoner("Fornaxi", mz + 5, -3), summoner("Tellumo", mz + 5, 3),
        {"name": "QuabClone", "template": "Characters/ENEMY_QUAB_CLONE", "active": False,
         "transform": {"position": [x0 + 12, 0, -1.5]}},
        {"name": "OrvanelClone", "template": "Characters/ENEMY_ORVANEL_CLONE", "active": False,
         "transform": {"position": [x0 + 14, 0, 1.5]}},
        {"name": "BalloonStands", "children": stands},
        fall,
        {"name": "FightMarks", "children": [
            mark("QuabStart", (x0 - 8, 0, -1.5)), mark("OrvanelStart", (x0 - 10, 0, 1.5)),
            mark("WidowTarget", (x0 + 6, 0, 0)), mark("DruvexEnding", (x0, 0, 0))]},
        {"name": "CS_CLONES_WIDOW", "components": [{"class": "Cutscene"}]},
        {"name": "CS_CLONES_CLONES", "components": [{"class": "Cutscene"}]},
        {"name": "CS_CLONES_DRUVEX", "components": [{"class": "Cutscene"}]},
        {"name": FIGHT, "transform": {"position": [x0, 0, 0]}, "components": [{"class": "BossFight_BOSS06_CLONES", "fields": {
            "musicParamOnBegin": 1,
            "quabClone": "/QuabClone", "orvanelClone": "/OrvanelClone", "blackWidow": "/BlackWidow",
            "fornaxi": "/Fornaxi", "tellumo": "/Tellumo", "druvex": "/Druvex",
            "druvexCutscene": "/DruvexCutsceneParent/DruvexCutscene",
            "henchmenSpawnPoints": ["/HenchmenSpawns/" + s["name"] for s in spawns],
            "henchmanTemplates_phase1": [HENCHMAN], "henchmanTemplates_phase2": [HENCHMAN],
            "henchmanTemplates_phase3": [HENCHMAN],
            "maxHenchemenQty_phase1": 0, "maxHenchemenQty_phase2": 0, "maxHenchemenQty_phase3": 0,
            "startPosition_quab": "/FightMarks/QuabStart", "startPosition_orvanel": "/FightMarks/OrvanelStart",
            "mezzanineObstaclesContainer": "/Mezzanine/MezzanineObstacles",
            "blackWidowEndingTarget": "/FightMarks/WidowTarget", "druvexEndingTarget": "/FightMarks/DruvexEnding",
            "staticEnemiesContainer": "/Mezzanine/StaticEnemies",
            "balloonsParticles": {"path": "/BalloonsParticles", "component": "ParticleSystem"},
            "balloonSpawners": [{"path": "/BalloonStands/" + s["name"], "component": "BalloonSpawner"} for s in stands],
            "csBlackWidowEnter": "/CS_CLONES_WIDOW", "csClonesEnter": "/CS_CLONES_CLONES",
            "csDruvexEnter": "/CS_CLONES_DRUVEX",
            "objectsToDisableOnRestart": ["/Mezzanine/StaticEnemies"],
            "cameraArea1X": "/AREA_CLONES_WIDOW", "cameraArea2X": "/AREA_CLONES"}}]},
    ]


def fight_logic(x0, checkpoint, success, retry_name):
    return [
        {"name": checkpoint, "transform": {"position": [x0 - 16, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_" + FIGHT, "isLevelCheckpoint": True}}]},
        # The siege is held in the arena: the camera keeps to it from the fight's start.
        {"name": "BF_" + FIGHT, "transform": {"position": [x0 - 14, 0, 0]},
         "components": [{"class": "LBossFight", "fields": {"bossFight": "/" + FIGHT, "GoOnSuccess": success,
                                                            "GoOnFailed": retry_name, "CamArea": "/AREA_CLONES"}}]},
    ]


def test_level():
    base = load("tests/content/scenes/LVL_BOSSTEST.json")
    x0 = 0
    left, right = x0 - 32, x0 + MEZZANINE_X + MEZZANINE_DEPTH
    length, cx = right - left, (left + right) / 2
    food = {"name": "BallroomFood", "children": [
        {"template": "Items/Chicken", "name": "Chicken%d" % i, "transform": {"position": [x0 + x, 0, z]}}
        for i, (x, z) in enumerate([(-16, -3.5), (-8, 3.5), (-4, -3.5), (5, -3.5), (12, 3.5), (15, -3.5)])]}
    return boss_test_level(base, cx, length, [0.42, 0.2, 0.3, 1], x0 - 28, [food] + fight_objects(x0),
                           fight_logic(x0, "TR_CLONES", "TR_END", "TR_CLONES"), "TR_CLONES", x0 - 26, x0 - 14,
                           beside_floor=side_walls(cx, length, "BallroomWallBack", "BallroomWallFront"))


if __name__ == "__main__":
    write("content/resources/Characters/ENEMY_BLACKWIDOW.json", widow_template())
    write("content/resources/AI/" + WIDOW_CHART + ".json", widow_chart())
    write("content/resources/Characters/ENEMY_DRUVEX.json", druvex_template())
    write("content/resources/Characters/ENEMY_BALLROOM_HENCHMAN.json", henchman_template())
    write("content/resources/Characters/ENEMY_QUAB_CLONE.json", clone_template("quab"))
    write("content/resources/Characters/ENEMY_ORVANEL_CLONE.json", clone_template("orvanel"))
    write("content/resources/Items/BalloonBunch.json", bunch_template())
    write("content/resources/Items/BalloonStand.json", stand_template())
    write("content/sprites/placeholders_clone.json", art())
    write("content/sprites/placeholders_characters.json", add_hero_clips())
    write("tests/content/scenes/LVL_CLONETEST.json", test_level())
