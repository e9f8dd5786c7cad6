#!/usr/bin/env python3
"""Writes the eighth story level, the theatre: content/scenes/LVL08_THEATER.json, its wave file
resources/EnemyLevel/LVL08_THEATER.json, its timelines (LVL08_Opening, LVL08_Cranks, LVL08_Final) and the
placeholder art list of its props, sprites/placeholders_theater.json (draw it with
`placeholder_art sprites/placeholders_theater.json sprites` from content/).

The heroes come in through the foyer (an alien there lifts the props and hurls them), go backstage under
the fly loft where sandbags keep dropping (an alien there takes over a hero's mind: the other fights on
while the held one's player presses the row of buttons shown over him), reach the stage elevator, whose
scenery flat blocks the way until both heroes turn its two cranks together (the computer partner takes the
second crank by himself), fight in the stalls beside the pulley (the side the enemies land on goes down,
and swings back once they are beaten), reach the checkpoint at the wings and play the theatre fight against
the alien on the stage through its four phases; then the level is complete.

    python3 tools/levels/lvl08_theater.py
"""
import json
import os

import story_level as L
import theater_fight as F

SCENE = "LVL08_THEATER"
P = "theater_props"
SHADOW = "theater_shadow"
INTERACTIVE = 12  # the layer the interaction ray looks for
ALIEN_BOTH, ALIEN_PSYCHIC, ALIEN_TELEKINETIC = 4, 5, 6

SACKS = [(38, 2.0), (44, -1.5), (50, 1.0), (56, -2.5)]  # x, z under the fly loft
CRANK_L, CRANK_R, CRANK_Z = 64.0, 72.0, 3.2
FLAT_X = 76.0  # the scenery flat the elevator lowers: the way on is shut until it is down
PULLEY_A, PULLEY_B = 92.0, 100.0
STAGE_X = 136.0  # the theatre fight's stage centre; its checkpoint is 14 units before it
END_X = STAGE_X + 10


def prop(name, pos, sprite_name, order=3, collection=P, animated=False):
    return {"name": name, "transform": {"position": list(pos)}, "components": L.sprite(collection, sprite_name, order,
                                                                                       animated)}


def box_trigger(size, center):
    return [{"class": "BoxCollider", "fields": {"size": size, "center": center, "isTrigger": True}},
            {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}]


def items(specs):
    return [{"template": t, "name": "%s%02d" % (t.split("/")[-1], i), "transform": {"position": [x, 0, z]}}
            for i, (t, x, z) in enumerate(specs)]


def foyer():
    out = [L.scenery("FoyerWall", [12, 4, 6], 36, 8, [0.55, 0.16, 0.18, 1], 1),
           L.scenery("FoyerCarpet", [12, 0.01, 0], 36, 10, [0.45, 0.1, 0.12, 1], 1, flat=True),
           prop("Poster0", [4, 2.5, 5.8], "poster"), prop("Poster1", [20, 2.5, 5.8], "poster"),
           prop("TicketBooth", [-4, 0, 5.2], "ticket_booth", 2)]
    # What the lifting alien finds around it; the heroes may throw it too.
    out += items([("Items/Stick", 6, 2), ("Items/Crate", 9, -3), ("Items/Stick", 14, 3), ("Items/Barrel", 18, -2),
                  ("Items/Apple", 2, -2), ("Items/Chicken", 24, 1)])
    return out


def sack(i, x, z):
    name = "Sack%d" % i
    bag = "/SACKS/%s/Bag" % name
    return {"name": name, "transform": {"position": [x, 0, z]}, "children": [
        {"name": "Bag", "components": box_trigger([1.2, 1.4, 1.2], [0, 0.7, 0]) + [
            {"class": "LVL08_THEATER_HangingSack", "fields": {
                "AnimatorSack": {"path": bag + "/Sprite", "component": "SpriteAnimator"},
                "Shadow": {"path": "/SACKS/%s/Shadow" % name, "component": "ToolkitSprite"},
                "fallAnim": "sack_fall", "liftAnim": "sack_lift", "hitAnim": "sack_hit",
                "_shadowColor": [0, 0, 0, 1], "timeRange": [3 + i % 2, 7 + i % 3], "damage": 6}}],
         "children": [prop("Sprite", (0, 0, 0), "sack_fall_00", 6, animated=True)]},
        {"name": "Shadow", "transform": {"position": [0, 0.02, 0], "rotation": [90, 0, 0]},
         "components": L.sprite(SHADOW, "sack_shadow", 1)}]}


def backstage():
    out = [L.scenery("BackstageWall", [48, 4, 6], 28, 8, [0.28, 0.26, 0.3, 1], 1),
           L.scenery("BackstageBoards", [48, 0.01, 0], 28, 10, [0.4, 0.3, 0.22, 1], 1, flat=True),
           L.scenery("FlyLoft", [48, 9, 5], 28, 2, [0.15, 0.14, 0.16, 1], 3),
           prop("Costumes", [40, 0, 5.4], "costume_rack", 2), prop("Mirror", [54, 1.5, 5.8], "mirror", 2)]
    out.append({"name": "SACKS", "components": [{"class": "LVL08_THEATER_SacksManager", "fields": {
        "sacks": [{"path": "/SACKS/Sack%d/Bag" % i, "component": "LVL08_THEATER_HangingSack"}
                  for i in range(len(SACKS))]}}],
        "children": [sack(i, x, z) for i, (x, z) in enumerate(SACKS)]})
    out += items([("Items/Hamburger", 36, -3), ("Items/Stick", 52, 3)])
    return out


def crank(name, x, side):
    """A crank whose user stands `side` of it (-1: to its left), facing it."""
    me = "/CRANKS/" + name
    return {"name": name, "layer": INTERACTIVE, "transform": {"position": [x, 0, CRANK_Z]}, "components":
        box_trigger([3.0, 3, 2.4], [0, 1.5, 0]) + [
        {"class": "CrankItem", "fields": {
            "colliderMeaning": "AREA", "interactionPoints": [me + "/Point"], "interactionType": "GRAB",
            "crankAnimator": {"path": me + "/Sprite", "component": "SpriteAnimator"}}}],
        "children": [{"name": "Point", "transform": {"position": [side * 1.0, 0, 0]}},
                     prop("Sprite", (0, 0, -0.3), "crank_turn_00", 6, animated=True)]}


def cranks():
    """The stage elevator: the scenery flat on its deck stands in the way while it is up (and on its way
    down); both cranks turned together lower it into the pit."""
    out = [L.scenery("PitWall", [70, 4, 6], 16, 8, [0.22, 0.2, 0.26, 1], 1)]
    flat_wall = {"name": "FlatWall", "layer": 10, "transform": {"position": [FLAT_X, 1.5, 0]},
                 "components": [{"class": "BoxCollider", "fields": {"size": [1, 3, 12]}},
                                {"class": "NavObstacle", "fields": {"size": [1, 3, 12], "carve": True}}]}
    out.append(flat_wall)
    out.append({"name": "STAGE_LIFT", "components": [{"class": "ElevatorItem", "fields": {
        "platform": "/STAGE_LIFT/Deck", "targetUp": "/STAGE_LIFT/Up", "targetDown": "/STAGE_LIFT/Down",
        "isUp": True, "moveTime": 4, "toggleUp": ["/FlatWall"], "toggleMove": ["/FlatWall"]}}],
        "children": [{"name": "Up", "transform": {"position": [FLAT_X, 0, 0]}},
                     {"name": "Down", "transform": {"position": [FLAT_X, -7, 0]}},
                     {"name": "Deck", "transform": {"position": [FLAT_X, 0, 0]},
                      "components": [L.quad(1.2, 7, [0.5, 0.42, 0.3, 1], 5, None)],
                      "children": [prop("Flat", (0, 0, -0.1), "scenery_flat", 6)]}]})
    out.append({"name": "CRANKS", "components": [
        {"class": "LVL08_THEATER_Cranks", "fields": {
            "crankL": {"path": "/CRANKS/CrankL", "component": "CrankItem"},
            "crankR": {"path": "/CRANKS/CrankR", "component": "CrankItem"},
            "elevator": {"path": "/STAGE_LIFT", "component": "ElevatorItem"},
            "crankAI": {"path": "/CRANKS/PartnerArea", "component": "AIArea"},
            "animatedChains": [{"path": "/CRANKS/Chain%d" % i, "component": "SpriteAnimator"} for i in range(2)]}},
        {"class": "LVL08_THEATER_AI_CrankElevator", "fields": {
            "cranks": {"path": "/CRANKS", "component": "LVL08_THEATER_Cranks"}}}],
        "children": [crank("CrankL", CRANK_L, -1), crank("CrankR", CRANK_R, -1)] + [
            prop("Chain%d" % i, (x, 4, 5.6), "chain_roll_00", 3, animated=True)
            for i, x in enumerate((CRANK_L, CRANK_R))] + [
            # While a hero stands by the cranks, the computer partner mans the other one. The area comes on
            # once the cranks' cutscene is over, for a partner already standing in it too: the cutscene
            # gives him back his own chart, and an area he never walks into anew would not give him the crank.
            {"name": "PartnerArea", "active": False, "transform": {"position": [(CRANK_L + CRANK_R) / 2, 1, 0]},
             "components": box_trigger([CRANK_R - CRANK_L + 8, 3, 10], [0, 0, 0]) + [
                 {"class": "AIArea", "fields": {"triggerStayEnabled": True, "rules": [
                     {"target": "FRIEND_AI", "type": "SCRIPT_DELEGATE",
                      "scriptDelegate": {"path": "/CRANKS", "component": "LVL08_THEATER_AI_CrankElevator"}}]}}]}]})
    out += items([("Items/Chicken", 60, -2.5)])
    return out


def pulley():
    """Two counterweighted stage platforms beside the stalls."""
    out = [L.scenery("StallsWall", [100, 4.5, 6.5], 40, 9, [0.5, 0.12, 0.15, 1], 1),
           L.scenery("StallsFloor", [100, 0.01, 0], 40, 10, [0.35, 0.25, 0.2, 1], 1, flat=True)]
    for i in range(5):
        out.append(L.scenery("SeatRow%d" % i, [84 + 8 * i, 0.6, 5.2], 6, 1.2, [0.6, 0.1, 0.12, 1], 2))
    side = lambda name, x, up: {"name": name, "components": [{"class": "ElevatorItem", "fields": {  # noqa: E731
        "platform": "/PULLEY/%s/Deck" % name, "targetUp": "/PULLEY/%s/Up" % name,
        "targetDown": "/PULLEY/%s/Down" % name, "isUp": up, "moveTime": 2}}],
        "children": [{"name": "Up", "transform": {"position": [x, 3, 5]}},
                     {"name": "Down", "transform": {"position": [x, 0.2, 5]}},
                     {"name": "Deck", "transform": {"position": [x, 3 if up else 0.2, 5]},
                      "components": L.sprite(P, "pulley_deck", 4)}]}
    out.append({"name": "PULLEY", "components": [{"class": "LVL08_THEATER_Pulley", "fields": {
        "platformA": {"path": "/PULLEY/SideA", "component": "ElevatorItem"},
        "platformB": {"path": "/PULLEY/SideB", "component": "ElevatorItem"}, "WeightNeeded": 1}}],
        "children": [side("SideA", PULLEY_A, True), side("SideB", PULLEY_B, False),
                     prop("Rope", ((PULLEY_A + PULLEY_B) / 2, 6, 5.3), "pulley_rope", 3)]})
    out += items([("Items/Crate", 88, -3), ("Items/Stick", 96, 2.5), ("Items/Hamburger", 106, -2)])
    return out


def stage():
    out = [L.scenery("Proscenium", [STAGE_X, 5, 6.5], 40, 10, [0.42, 0.08, 0.1, 1], 1),
           L.scenery("StageBoards", [STAGE_X, 0.01, 0], 40, 10, [0.46, 0.32, 0.2, 1], 1, flat=True),
           L.scenery("Curtain", [STAGE_X, 8.5, 6.3], 40, 3, [0.7, 0.1, 0.12, 1], 2)]
    out += F.fight_objects(STAGE_X)
    # Something to eat in the wings: the fight begins at the checkpoint, with whatever health is left.
    out += [{"template": "Items/Chicken", "name": "WingsChicken%d" % i, "transform": {"position": [x, 0, z]}}
            for i, (x, z) in enumerate([(STAGE_X - 20, -2), (STAGE_X - 17, 2)])]
    return out


def logic():
    pulley = lambda side, w: L.call("/PULLEY", "SetCurrent%sWeight" % side, "LVL08_THEATER_Pulley", "float", w)  # noqa: E731
    checkpoint, node = F.fight_logic(STAGE_X, "TR_CHECKPOINT_01", "CS_FINAL", "TR_CHECKPOINT_01")
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_FOYER",
                  events={"OnExecute": [L.call("/PULLEY", "SetUpPulley", "LVL08_THEATER_Pulley")]}),
        L.cutscene("CS_OPENING", "LVL08_Opening", "EG_FOYER", marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before the checkpoint take all their enemies from the wave file: a retry from the
        # checkpoint leaves their waves unspawned, where a placed enemy would stand idle.
        L.fight("EG_FOYER", 12, "TR_BACKSTAGE", "AREA_FOYER", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_BACKSTAGE", 30, go_on_enter="EG_BACKSTAGE", cam="AREA_HALL"),
        # The sandbags drop all along the backstage fight and stop once it is won.
        L.fight("EG_BACKSTAGE", 46, "CS_CRANKS", "AREA_BACKSTAGE", spawns=[(-12, 1), (9, -1), (9, 2)],
                events={"OnEnd": [L.call("/SACKS", "EndSacksSection", "LVL08_THEATER_SacksManager")]}),
        L.cutscene("CS_CRANKS", "LVL08_Cranks", "TR_STALLS"),
        # Past the flat: reached once the elevator has taken it down.
        L.trigger("TR_STALLS", FLAT_X + 3, go_on_enter="EG_STALLS", cam="AREA_HALL",
                  events={"OnExecute": [L.call("/CRANKS/PartnerArea", "SetActive", arg="bool", value=True)]}),
        # The enemies come down onto the first side of the pulley, and once they are beaten the heroes'
        # weight swings it back.
        L.fight("EG_STALLS", 96, "TR_WINGS", "AREA_STALLS", spawns=[(-13, -1), (-10, 2), (9, 0)],
                events={"OnExecute": [pulley("A", 2)], "OnEnd": [pulley("A", 0), pulley("B", 1)]}),
        # The camera lets the heroes walk on from the stalls to the wings; the checkpoint itself names none,
        # so that a retry beginning there leaves the camera to the fight.
        L.trigger("TR_WINGS", 114, go_on_enter="TR_CHECKPOINT_01", cam="AREA_HALL"),
        checkpoint, node,
        L.cutscene("CS_FINAL", "LVL08_Final", "TR_END"),
        L.end_level(END_X),
    ]


def waves():
    # Three or four enemies a fight, as in the other levels; each stretch brings in another alien.
    E = L.wave_enemy
    return [
        L.wave_group("EG_FOYER", [
            L.horde("EG_FOYER_H1", [E(L.BASE, "base", 40), E(ALIEN_TELEKINETIC, "lifter", 30)]),
            L.horde("EG_FOYER_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_BACKSTAGE", [
            L.horde("EG_BACKSTAGE_H1", [E(ALIEN_PSYCHIC, "mind alien", 30), E(L.BASE, "base", 40)]),
            L.horde("EG_BACKSTAGE_H2", [E(L.LAUNCHER, "launcher", 40)])]),
        L.wave_group("EG_STALLS", [
            L.horde("EG_STALLS_H1", [E(ALIEN_BOTH, "alien", 30), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_STALLS_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
    ]


def art():
    """The props' placeholder art: the cranks, chains and sandbags with their clips, and the scenery."""
    return {"collections": [
        {"name": P, "frameSize": [96, 128], "pivot": [48, 124], "shape": "box", "color": "#8A3A46",
         "pixelsPerUnit": 32,
         "sprites": ["poster", "ticket_booth", "costume_rack", "mirror", "scenery_flat", "pulley_deck",
                     "pulley_rope"],
         "clips": [{"name": n, "frames": f, "fps": fps, "wrap": w} for n, f, fps, w in [
             ("crank_turn", 8, 30, "Loop"), ("chain_roll", 4, 8, "Loop"), ("sack_fall", 2, 8, "Once"),
             ("sack_hit", 3, 8, "Once"), ("sack_lift", 2, 8, "Loop")]]},
        {"name": SHADOW, "frameSize": [64, 32], "pivot": [32, 16], "shape": "round", "color": "#202028",
         "pixelsPerUnit": 32, "sprites": ["sack_shadow"]},
    ]}


def main():
    # Indoors all along: where the walls and floors end, the dark of the house, not a sky.
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL08_Theater"], backdrop="#1A1418")
    objects += [
        L.camera_area("AREA_HALL", -2, STAGE_X - 12, "#40C0FF"),
        L.camera_area("AREA_FOYER", 10, 10), L.camera_area("AREA_BACKSTAGE", 46, 46),
        L.camera_area("AREA_STALLS", 96, 96),
    ]
    objects += L.ground(-14, STAGE_X + F.STAGE_HALF + 4, [0.3, 0.22, 0.2, 1])
    objects += foyer() + backstage() + cranks() + pulley() + stage() + logic()
    timelines = {
        "LVL08_Opening": L.talk_timeline([("Quab", "CS_LVL08_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL08_INTRO_02", "orvanel", 2.5)]),
        "LVL08_Cranks": L.talk_timeline([("Orvanel", "CS_LVL08_CRANKS_01", "orvanel", 2.5),
                                         ("Quab", "CS_LVL08_CRANKS_02", "quab", 2.5)]),
        "LVL08_Final": L.talk_timeline([("Quab", "CS_LVL08_FINAL_01", "quab", 2.5),
                                        ("Orvanel", "CS_LVL08_FINAL_02", "orvanel", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    with open(os.path.join(L.CONTENT, "sprites", "placeholders_theater.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
