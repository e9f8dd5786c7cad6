#!/usr/bin/env python3
"""Writes the sixth story level, the sport centre: content/scenes/LVL06_SPORTCENTER.json, its wave file
resources/EnemyLevel/LVL06_SPORTCENTER.json, its timelines (LVL06_Opening, LVL06_Bench, LVL06_Final) and
the placeholder art list of its props, sprites/placeholders_sportcenter.json (draw it with
`placeholder_art sprites/placeholders_sportcenter.json sprites` from content/).

The heroes come in through the lobby (the home side's fans), fight the boxers training in the gym, carry
the gym's long bench back to its marks on the floor (a two-hero lift: the computer partner takes the free
end by himself), fight at the stadium turnstile (an enemy thrown into it is whirled and spat out on the far
side), reach the checkpoint at the players' tunnel and play the football fight against Wembric on the pitch:
his team and summons, the run with the ball down the field, the last wave; then the level is complete.

    python3 tools/levels/lvl06_sportcenter.py
"""
import json
import os

import football_fight as F
import story_level as L
from scene_parts import coop_bench

SCENE = "LVL06_SPORTCENTER"
P = "sport_props"
SHADOW = "sport_shadow"
INTERACTIVE = 12  # the layer the interaction ray looks for

BENCH_X, BENCH_MARK_X = 56.0, 62.0  # past the gym's fight, out of its reach; its marks are six units on
TURNSTILE_X = 80.0
PITCH_X = 124.0  # the football fight's pitch centre; its checkpoint is 12 units before it
RUN_END = PITCH_X + F.RUN_LENGTH
END_X = RUN_END + 10


def prop(name, pos, sprite_name, order=3):
    return {"name": name, "transform": {"position": pos}, "components": L.sprite(P, sprite_name, order)}


def box_trigger(size, center):
    return [{"class": "BoxCollider", "fields": {"size": size, "center": center, "isTrigger": True}},
            {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}]


def lobby():
    out = [L.scenery("LobbyWall", [10, 4, 6], 40, 8, [0.78, 0.74, 0.62, 1], 1),
           L.scenery("LobbyStripe", [10, 1.0, 5.9], 40, 0.4, [0.25, 0.55, 0.3, 1], 2),
           L.scenery("LobbyTiles", [10, 0.01, 0], 40, 10, [0.62, 0.6, 0.56, 1], 1, flat=True),
           prop("Trophies", [4, 0, 5.4], "trophy_case", 2), prop("Poster", [18, 2.5, 5.8], "poster", 2)]
    out += [{"template": "Items/Crate", "name": "Crate01", "transform": {"position": [6, 0, 2.5]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [2, 0, -2]}},
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [22, 0, -1.5]}}]
    return out


def gym():
    out = [L.scenery("GymWall", [42, 4, 6], 32, 8, [0.7, 0.66, 0.72, 1], 1),
           L.scenery("GymParquet", [42, 0.01, 0], 32, 10, [0.76, 0.58, 0.36, 1], 1, flat=True)]
    for i, x in enumerate((30, 36, 54)):
        out.append(prop("Locker%d" % i, [x, 0, 5.4], "locker", 2))
    out.append(prop("WallBars", [42, 0, 5.5], "wall_bars", 2))
    out += [{"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [32, 0, -2.5]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [40, 0, 3]}}]
    return out


def bench():
    """The gym's long bench, a two-hero lift carried along the street, and its marks on the floor."""
    seat = {"name": "Seat", "transform": {"position": [0, 0.6, 0]}, "components": L.sprite(P, "bench", 5)}
    legs = {"name": "Legs", "transform": {"position": [0, 0, -0.1]}, "components": L.sprite(P, "bench_legs", 4)}
    item = coop_bench(BENCH_X, box_trigger([5, 3, 4], [0, 1.5, 0]), seat, legs, INTERACTIVE)
    marks = L.scenery("BenchMarks", [BENCH_MARK_X, 0.02, 0], 3.6, 1.0, [0.95, 0.95, 0.9, 1], 2, flat=True)
    item["components"][-1]["fields"]["marks"] = "/BenchMarks"
    # Once the player's hero holds one end, the computer partner comes to the other.
    area = {"name": "AREA_BENCH", "transform": {"position": [BENCH_X + 2, 1, 0]},
            "components": box_trigger([12, 3, 10], [0, 0, 0]) + [{"class": "AIArea", "fields": {"rules": [
                {"target": "FRIEND_AI", "type": "FLOW_CHART", "flowchartPath": "Player/CoopItem"}]}}]}
    return [item, marks, area]


def stands():
    out = [L.scenery("Stands", [88, 4.5, 6.5], 40, 9, [0.45, 0.48, 0.55, 1], 1),
           L.scenery("StandsSeats", [88, 3.0, 6.4], 38, 2.5, [0.2, 0.5, 0.3, 1], 2),
           L.scenery("Concourse", [88, 0.01, 0], 40, 10, [0.55, 0.55, 0.58, 1], 1, flat=True),
           L.scenery("TurnstileRail", [TURNSTILE_X, 0.6, 2.6], 0.3, 1.2, [0.7, 0.7, 0.75, 1], 4, layer=None),
           L.scenery("TurnstileRailNear", [TURNSTILE_X, 0.6, -2.6], 0.3, 1.2, [0.7, 0.7, 0.75, 1], 4, layer=None)]
    # Anybody who walks through turns it slowly; an enemy thrown into it from the right comes out on the
    # left, flying on.
    out.append({"name": "TURNSTILE", "transform": {"position": [TURNSTILE_X, 0, 0]},
                "components": box_trigger([1.6, 3, 4], [0, 1.5, 0]) + [{"class": "StadiumTurnstile", "fields": {
                    "turnstile": {"path": "/TURNSTILE/Gate", "component": "SpriteAnimator"},
                    "turnstileShadow": {"path": "/TURNSTILE/Shadow", "component": "SpriteAnimator"},
                    "spitOutPoint": "/TURNSTILE/Out", "damage": 10, "idle": "turnstile_idle",
                    "spinSlow": "turnstile_spinSlow", "spinFast": "turnstile_spinFast",
                    "spinFastEnemy": "turnstile_spinFastEnemy", "spinEnemyTime": 1.5, "spinSlowTime": 1.0}}],
                "children": [
                    {"name": "Gate", "components": L.sprite(P, "turnstile_idle_00", 5, animated=True)},
                    {"name": "Shadow", "transform": {"position": [0, 0.02, 0]},
                     "components": L.sprite(SHADOW, "turnstile_idle_sdw_00", 1, animated=True)},
                    {"name": "Out", "transform": {"position": [-4, 0, 0]}}]})
    out += [{"template": "Items/Crate", "name": "Crate02", "transform": {"position": [74, 0, 3]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [96, 0, -1.5]}},
            {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [66, 0, 2]}}]
    return out


def pitch():
    length = RUN_END + 16 - (PITCH_X - 18)
    mid = (PITCH_X - 18) + length / 2.0
    out = [L.scenery("Grass", [mid, 0.01, 0], length, 10, [0.3, 0.58, 0.3, 1], 1, flat=True),
           L.scenery("Grandstand", [mid, 5, 7], length, 10, [0.5, 0.5, 0.56, 1], 1),
           L.scenery("Tunnel", [PITCH_X - 14, 2, 5.9], 4, 4, [0.15, 0.15, 0.18, 1], 2)]
    # Lines every ten units, so that the run down the field can be seen to move.
    for i in range(int(length / 10) + 1):
        out.append(L.scenery("PitchLine%d" % i, [PITCH_X - 18 + 10 * i, 0.02, 0], 0.3, 10, [0.92, 0.95, 0.9, 1], 2,
                             flat=True))
    out += [prop("GoalLeft", [PITCH_X - 17, 0, 3], "goal", 3), prop("GoalRight", [RUN_END + 14, 0, 3], "goal", 3),
            prop("Scoreboard", [PITCH_X, 6, 6.8], "scoreboard", 2)]
    return out


TEAM = ("Phase1Enemies", "Phase2Enemies")


def football():
    objects = F.fight_objects(PITCH_X)
    for o in objects:
        if o["name"] in TEAM:
            o["active"] = False
    # Something to eat in the tunnel: the fight begins at the checkpoint, with whatever health is left.
    objects += [{"template": "Items/Chicken", "name": "TunnelChicken%d" % i, "transform": {"position": [x, 0, z]}}
                for i, (x, z) in enumerate([(PITCH_X - 20, -2), (PITCH_X - 16, 2)])]
    return objects


def logic():
    checkpoint, node = F.fight_logic(PITCH_X, "TR_CHECKPOINT_01", "CS_FINAL", "TR_CHECKPOINT_01")
    # The team waits off the level until the fight begins: standing on the pitch from the start, its
    # first players would walk all the way to the lobby's fight.
    node["components"][0]["fields"]["LogicEvents"] = {"OnExecute": [
        L.call("/" + team, "SetActive", arg="bool", value=True) for team in TEAM]}
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_LOBBY"),
        L.cutscene("CS_OPENING", "LVL06_Opening", "EG_LOBBY", marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before the checkpoint take all their enemies from the wave file: a retry from the
        # checkpoint leaves their waves unspawned, where a placed enemy would stand idle.
        L.fight("EG_LOBBY", 10, "TR_GYM", "AREA_LOBBY", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.trigger("TR_GYM", 24, go_on_enter="EG_GYM", cam="AREA_HALL"),
        L.fight("EG_GYM", 36, "CS_BENCH", "AREA_GYM", spawns=[(-13, 1), (9, -1), (9, 2)]),
        L.cutscene("CS_BENCH", "LVL06_Bench", "TR_STANDS"),
        L.trigger("TR_STANDS", 70, go_on_enter="EG_TURNSTILE", cam="AREA_HALL"),
        L.fight("EG_TURNSTILE", 84, "TR_TUNNEL", "AREA_TURNSTILE", spawns=[(-14, -1), (-12, 1), (9, 0)]),
        # The camera lets the heroes walk on from the stands to the tunnel; the checkpoint itself names
        # none, so that a retry beginning there leaves the camera to the fight.
        L.trigger("TR_TUNNEL", 100, go_on_enter="TR_CHECKPOINT_01", cam="AREA_HALL"),
        checkpoint, node,
        L.cutscene("CS_FINAL", "LVL06_Final", "TR_END"),
        L.end_level(END_X),
    ]


def waves():
    # Three or four enemies a fight, as many as two players clear without running out of food; the gym's
    # are the boxers who train there.
    E = L.wave_enemy
    return [
        L.wave_group("EG_LOBBY", [
            L.horde("EG_LOBBY_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_LOBBY_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_GYM", [
            L.horde("EG_GYM_H1", [E(L.BOXER, "boxer", 40), E(L.BOXER, "boxer", 40, walk=4.5)]),
            L.horde("EG_GYM_H2", [E(L.BOXER_ARMED, "boxer armed", 45), E(L.BASE, "muscled", 50, strength=4.0,
                                                                          variant="MUSCLED")])]),
        L.wave_group("EG_TURNSTILE", [
            L.horde("EG_TURNSTILE_H1", [E(L.BASE, "base", 40), E(L.LAUNCHER, "launcher", 40)]),
            L.horde("EG_TURNSTILE_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
    ]


def art():
    """The props' placeholder art: the turnstile's clips with their shadows, the bench and the scenery."""
    turnstile = [("turnstile_idle", 1, 4, "Once"), ("turnstile_spinSlow", 4, 8, "Loop"),
                 ("turnstile_spinFast", 4, 16, "Loop"), ("turnstile_spinFastEnemy", 6, 20, "Loop")]
    return {"collections": [
        {"name": P, "frameSize": [96, 128], "pivot": [48, 124], "shape": "box", "color": "#5A8AB4",
         "pixelsPerUnit": 32,
         "sprites": ["bench", "bench_legs", "locker", "wall_bars", "trophy_case", "poster", "goal", "scoreboard"],
         "clips": [{"name": n, "frames": f, "fps": fps, "wrap": w} for n, f, fps, w in turnstile]},
        {"name": SHADOW, "frameSize": [96, 32], "pivot": [48, 16], "shape": "round", "color": "#202028",
         "pixelsPerUnit": 32,
         "clips": [{"name": n + "_sdw", "frames": f, "fps": fps, "wrap": w} for n, f, fps, w in turnstile]},
    ]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL06_Sportcenter"])
    objects += [
        L.camera_area("AREA_HALL", -2, PITCH_X - 10, "#40C0FF"),
        L.camera_area("AREA_LOBBY", 8, 8), L.camera_area("AREA_GYM", 34, 34),
        L.camera_area("AREA_TURNSTILE", 82, 82),
    ]
    objects += L.ground(-14, RUN_END + 20, [0.5, 0.52, 0.55, 1])
    # The football's high kicks: walls as high as the stands on both sides, so that nobody kicked or
    # thrown up over the low ones falls out of the level and holds the fight for good.
    mid, width = (RUN_END + 6) / 2.0, RUN_END + 34.0
    objects += [{"name": name, "layer": 10, "transform": {"position": [mid, 20, z]},
                 "components": [{"class": "BoxCollider", "fields": {"size": [width, 40, 1]}}]}
                for name, z in (("StandsWallBack", 5.5), ("StandsWallFront", -5.5))]
    objects += lobby() + gym() + bench() + stands() + pitch() + football() + logic()
    timelines = {
        "LVL06_Opening": L.talk_timeline([("Quab", "CS_LVL06_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL06_INTRO_02", "orvanel", 2.5)]),
        "LVL06_Bench": L.talk_timeline([("Orvanel", "CS_LVL06_BENCH_01", "orvanel", 2.5),
                                        ("Quab", "CS_LVL06_BENCH_02", "quab", 2.5)]),
        "LVL06_Final": L.talk_timeline([("Quab", "CS_LVL06_FINAL_01", "quab", 2.5),
                                        ("Orvanel", "CS_LVL06_FINAL_02", "orvanel", 2.5)]),
    }
    L.write_level(SCENE, objects, waves(), timelines)
    with open(os.path.join(L.CONTENT, "sprites", "placeholders_sportcenter.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
