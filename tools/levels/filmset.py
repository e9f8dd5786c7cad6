#!/usr/bin/env python3
"""Writes the film set, a level of its own reached from the developer menu: content/scenes/LVL_SET_draft.json,
its wave file resources/EnemyLevel/LVL_SET_draft.json and the placeholder art list of its props,
sprites/placeholders_filmset.json (draw it with `placeholder_art sprites/placeholders_filmset.json sprites`
from content/).

The heroes come onto the lot at the gate, fight the extras on the western street set, reach the studio
café (a fight zone "Cafe" for now), cross the barrels-and-branches set where barrels come down from a
branch high on the scaffold and roll along the floor at them, pass the checkpoint and the fight in the
backlot, and sit down at the beer and sausages contest of the canteen; winning it ends the level, back
at the menu.

    python3 tools/levels/filmset.py
"""
import json
import os

import story_level as L

SCENE = "LVL_SET_draft"
P = "set_props"
BEER = "beer_props"
UI = 5  # text and lanes of the contest, drawn over the table

STREET_X, CAFE_X, DK_X, DK_END_X, BACKLOT_X, BEER_X = 14.0, 44.0, 66.0, 92.0, 112.0, 140.0
END_X = BEER_X + 8


def prop(name, pos, sprite_name, order=3, collection=P, animated=False, active=True):
    o = {"name": name, "transform": {"position": pos},
         "components": L.sprite(collection, sprite_name, order, animated=animated)}
    if not active:
        o["active"] = False
    return o


def text(name, pos, size=0.1, color="#FFFFFF", order=20, active=True, value=""):
    o = {"name": name, "transform": {"position": pos, "scale": [0.2, 0.2, 0.25]},
         "components": [{"class": "TextMesh", "fields": {"text": value, "fontSize": 48, "characterSize": size,
                                                        "anchor": "MiddleCenter", "alignment": "Center",
                                                        "sortingOrder": order, "color": color}}]}
    if not active:
        o["active"] = False
    return o


def street():
    return [L.scenery("StreetFacades", [STREET_X, 4, 6], 40, 8, [0.72, 0.56, 0.38, 1], 1),
            L.scenery("StreetSign", [STREET_X, 6.5, 5.9], 10, 1.2, [0.3, 0.18, 0.1, 1], 2),
            prop("Camera01", [4, 0, 4.5], "movie_camera", 3), prop("Spotlight01", [24, 0, 5], "spotlight", 3),
            {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [8, 0, 2.5]}},
            {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [18, 0, -2]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [28, 0, 2]}}]


def cafe():
    return [L.scenery("CafeFront", [CAFE_X, 3.5, 6], 24, 7, [0.55, 0.42, 0.5, 1], 1),
            L.scenery("CafeAwning", [CAFE_X, 5.5, 5.8], 20, 1.0, [0.85, 0.3, 0.3, 1], 2),
            prop("CafeTable01", [CAFE_X - 4, 0, 3.5], "cafe_table", 3),
            prop("CafeTable02", [CAFE_X + 4, 0, 3.5], "cafe_table", 3),
            {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [CAFE_X + 8, 0, -1.5]}}]


def barrels_course():
    """The scaffold with its branch high up, the branch on the floor that turns the barrels towards the
    heroes, and the barrel every release copies (switched off)."""
    top = [DK_X + 16, 5, 0]
    floor = [DK_X + 10, 0.8, 0]
    barrel = {"name": "BarrelModel", "active": False, "transform": {"position": top},
              "components": [{"class": "BoxCollider", "fields": {"size": [0.9, 0.9, 1.2], "isTrigger": True}},
                             {"class": "RigidBody", "fields": {"useGravity": False}},
                             {"class": "MG_DKdamager", "fields": {
                                 "damage": 2, "speed": 4, "rotate": "/DK_COURSE/BarrelModel/Rotate",
                                 "falling": "/DK_COURSE/BarrelModel/Falling",
                                 "exploding": "/DK_COURSE/BarrelModel/Burst", "maxTravel": 40}}],
              "children": [prop("Rotate", [0, 0, 0], "barrel_roll", 6), prop("Falling", [0, 0, 0], "barrel_fall", 6),
                           prop("Burst", [0, 0, 0], "barrel_burst", 6, active=False)]}
    high = {"name": "BranchHigh", "transform": {"position": top},
            "components": [{"class": "MG_DKbivio", "fields": {
                "dirTarget": "/DK_COURSE/BranchHigh/Target", "damagerModel": "/DK_COURSE/BarrelModel",
                "minMaxRandomGeneration": [2.5, 4.5]}}],
            "children": [{"name": "Target", "transform": {"position": [-6, -4.4, 0]}}]}
    # Barrels come down the scaffold's slope across the heroes' way; the floor branch sends what reaches it
    # along the floor to the left; now and then it rests, and the barrel rolls on down and is gone.
    low = {"name": "BranchFloor", "transform": {"position": floor},
           "components": [{"class": "BoxCollider", "fields": {"size": [1.2, 1.2, 2], "isTrigger": True}},
                          {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}},
                          {"class": "MG_DKbivio", "fields": {"dirTarget": "/DK_COURSE/BranchFloor/Target",
                                                            "minMaxRandomTimeWorking": [6, 9]}}],
           "children": [{"name": "Target", "transform": {"position": [-10, 0, 0]}}]}
    course = {"name": "DK_COURSE", "active": False, "transform": {"position": [0, 0, 0]},
              "children": [barrel, high, low]}
    scenery = [L.scenery("Scaffold", [DK_X + 16, 3, 5], 4, 6, [0.45, 0.45, 0.5, 1], 2),
               L.scenery("ScaffoldDeck", [DK_X + 16, 5.4, 4.9], 6, 0.3, [0.3, 0.3, 0.35, 1], 3),
               L.scenery("SetBackdrop", [DK_X + 12, 4, 6], 34, 8, [0.35, 0.5, 0.62, 1], 1)]
    return scenery + [course]


def backlot():
    return [L.scenery("Backlot", [BACKLOT_X, 4, 6], 30, 8, [0.5, 0.5, 0.46, 1], 1),
            prop("Crates01", [BACKLOT_X - 6, 0, 4.5], "prop_crates", 3),
            {"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [BACKLOT_X + 4, 0, -2.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [BACKLOT_X - 10, 0, 2]}}]


def lane(hero, x):
    """One hero's lane of symbols beside the table, its score, speed bar, drink prompts and figure."""
    root = "/MG_BEER/%sLane" % hero
    sym = lambda name, pos, active=True, clip="btn_up": {
        "name": name, "active": active, "transform": {"position": pos},
        "components": [{"class": "MGBeerSausagesSymbol", "fields": {
            "symbol": "%s/%s/Picture" % (root, name), "highlight": "%s/%s/Glow" % (root, name),
            "textLabel": "%s/%s/Label" % (root, name)}}],
        "children": [prop("Picture", [0, 0, 0], clip + "_00", 22, BEER, animated=True),
                     prop("Glow", [0, 0, -0.01], clip + "H_00", 21, BEER, animated=True),
                     text("Label", [0.18, -0.05, -0.02], 0.05, order=23)]}
    fig = hero + "Figure"
    figure = {"name": fig, "transform": {"position": [x + (2.2 if hero == "Quab" else -2.2), 0.8, 1.5]},
              "components": L.sprite(BEER, "idle_%s_00" % hero, 8, animated=True) + [
                  {"class": "MGBeerAnimDirector", "fields": {
                      "animator": "%s/%s" % (root, fig), "animatorArm": "%s/%s/Arm" % (root, fig), "player": hero,
                      "tagliere": "%s/Board" % root, "boccaleStatic": "%s/Mug" % root,
                      "salsicce": ["%s/Board/Sausage%d" % (root, i) for i in range(3)],
                      "spadiniSalsicce": ["%s/Board/Skewer%d" % (root, i) for i in range(3)],
                      "spadini": ["%s/Board/Empty%d" % (root, i) for i in range(3)]}}],
              "children": [prop("Arm", [0.4, 0.6, -0.1], "prendeBraccio_%s_00" % hero, 9, BEER, animated=True,
                                active=False)]}
    bx = x + (3.4 if hero == "Quab" else -3.4)
    board = {"name": "Board", "transform": {"position": [bx, 1.2, 1.0]},
             "components": L.sprite(BEER, "board", 9),
             "children": [prop("Sausage%d" % i, [-0.5 + 0.5 * i, 0.15, -0.05], "sausage", 10, BEER) for i in range(3)] +
             [prop("Skewer%d" % i, [-0.5 + 0.5 * i, 0.1, -0.04], "skewer_full", 10, BEER) for i in range(3)] +
             [prop("Empty%d" % i, [-0.5 + 0.5 * i, 0.1, -0.04], "skewer_empty", 10, BEER, active=False) for i in range(3)]}
    mug = {"name": "Mug", "transform": {"position": [bx + (0.9 if hero == "Quab" else -0.9), 1.2, 0.9]},
           "components": [{"class": "MGBeerBoccale", "fields": {
               "livelloBirra": "%s/Mug/Beer" % root, "schiuma": "%s/Mug/Foam" % root,
               "spillata": "%s/Mug/Pour" % root, "player": hero}}],
           "children": [{"name": "Beer", "components": [{"class": "SlicedSprite", "fields": {
                             "sprite": BEER + "/beer", "dimensions": [20, 40], "sortingOrder": 11}}]},
                        prop("Foam", [0, 1.25, -0.01], "foam", 12, BEER),
                        prop("Pour", [0, 1.6, -0.02], "spillatura_%s_00" % hero, 12, BEER, animated=True,
                             active=False)]}
    bar = {"name": "SpeedBar", "transform": {"position": [x + (-1.0 if hero == "Quab" else 1.0), 0.6, 0.5]},
           "components": [{"class": "SlicedSprite", "fields": {"sprite": BEER + "/bar", "dimensions": [6.6, 10],
                                                               "sortingOrder": 20}},
                          {"class": "MGBeerSpeedBar", "fields": {"maxValueBar": 120}}]}
    marks = [{"name": n, "transform": {"position": [x, y, 0.5]}} for n, y in
             (("LaneStart", 7.0), ("LaneEnd", 0.6), ("OkTop", 2.3), ("OkBottom", 1.1))]
    area = L.scenery("OkArea", [x, 1.7, 0.55], 1.4, 1.2, [1, 1, 1, 0.25], 19, layer=None)
    lane_view = L.scenery("LaneView", [x, 3.8, 0.6], 1.4, 6.6, [0.1, 0.1, 0.15, 0.6], 18, layer=None)
    tuning = {"startSpeed": 0.35, "minSpeed": 0.2, "maxSpeed": 1.0, "incSpeed": 0.05, "timeNewSymbol": 2.0}
    fields = dict(tuning, **{
        "player": "/" + hero, "symbolModel": root + "/SymbolModel",
        "symbolDrinkStatic": root + "/DrinkPrompt", "symbolDrinkDynamic": root + "/DrinkButton",
        "startPosition": root + "/LaneStart", "endPosition": root + "/LaneEnd",
        "startOkArea": root + "/OkTop", "endOkArea": root + "/OkBottom",
        "scoreTextMesh": root + "/Score", "scoreShadowTextMesh": root + "/ScoreShadow",
        "speedBar": {"path": root + "/SpeedBar", "component": "MGBeerSpeedBar"},
        "animDirector": {"path": "%s/%s" % (root, fig), "component": "MGBeerAnimDirector"},
        "boccale": {"path": root + "/Mug", "component": "MGBeerBoccale"},
        "drinkText": root + "/DrinkHint", "textColor": "#202020"})
    return {"name": hero + "Lane", "transform": {"position": [0, 0, 0]},
            "components": [{"class": "MGBeerSausagesTrack", "fields": fields}],
            "children": marks + [area, lane_view, sym("SymbolModel", [x, 7, 0.4], active=False),
                                 sym("DrinkPrompt", [x, 0.0, 0.4], active=False, clip="key"),
                                 sym("DrinkButton", [x, 0.0, 0.4], active=False, clip="key_up"),
                                 text("ScoreShadow", [x + 0.05, 18.05, 0.45], color="#202020", value="0"),
                                 text("Score", [x, 18, 0.4], value="0"),
                                 text("DrinkHint", [x, 8.0, 0.4], 0.06, "#FFE040", active=False),
                                 figure, board, mug, bar]}


def beer_contest():
    table = [L.scenery("CanteenWall", [BEER_X, 4, 6], 30, 8, [0.62, 0.5, 0.36, 1], 1),
             L.scenery("Table", [BEER_X, 0.6, 1.2], 10, 1.2, [0.42, 0.26, 0.14, 1], 7, layer=None)]
    item = {"name": "MG_BEER", "transform": {"position": [BEER_X, 0, 0]},
            "components": [{"class": "MGBeerSausages", "fields": {
                "GoOnSuccess": "TR_END", "MG_CameraPosition": "/MG_BEER/CameraSpot",
                "QuabTrack": "/MG_BEER/QuabLane", "OrvanelTrack": "/MG_BEER/OrvanelLane",
                "countdownTextMesh": "/MG_BEER/Timer", "countdownShadowTextMesh": "/MG_BEER/TimerShadow",
                "winnerTextMesh": "/MG_BEER/Banner", "winnerShadowTextMesh": "/MG_BEER/BannerShadow",
                "exitPosQuab": "/MG_BEER/ExitQuab", "exitPosOrvanel": "/MG_BEER/ExitOrvanel",
                "textColor": "#202020", "timeout": 40,
                # The computer's answers spread past the ok-area: a player who keeps to the symbols wins.
                "difficulties": [{"enabled": True, "difficulty": d, "timeout": t, "startSpeed": 0.35, "minSpeed": 0.2,
                                  "maxSpeed": 1.0, "incSpeed": 0.03, "drinkRecupSpeed": 3, "timeNewSymbol": 2,
                                  "maxNumSequence": 4, "AI_errorMargin": m, "AI_maxSpeedBeforeDrink": 0.6,
                                  "AI_minTimeDrink": 4, "AI_maxTimeDrink": 7}
                                 for d, t, m in ((0, 30, 2.5), (1, 40, 2.0), (2, 50, 1.6))]}}],
            "children": [{"name": "CameraSpot", "transform": {"position": [BEER_X, 0, 0]}},
                         {"name": "ExitQuab", "transform": {"position": [BEER_X + 4, 0, -1]}},
                         {"name": "ExitOrvanel", "transform": {"position": [BEER_X + 6, 0, 0]}},
                         text("TimerShadow", [BEER_X + 0.05, 7.45, 0.45], 0.12, "#202020"),
                         text("Timer", [BEER_X, 7.5, 0.4], 0.12),
                         text("BannerShadow", [BEER_X + 0.05, 4.45, 0.35], 0.12, "#202020"),
                         text("Banner", [BEER_X, 4.5, 0.3], 0.12, "#FFE040"),
                         lane("Quab", BEER_X - 4.2), lane("Orvanel", BEER_X + 4.2)]}
    return table + [item]


def logic():
    dk = {"name": "MG_DK", "transform": {"position": [DK_X, 0, 0]},
          "components": [{"class": "MG_DK", "fields": {
              # It stays on past its pass-through, or it would not ready the heroes.
              "GoOnEnable": "TR_DK_END", "DisableOnExit": False, "FadeOnExecute": False, "CamArea": "/AREA_SET",
              "ActivateObjects": ["/DK_COURSE"], "ActivateDeactivateOnExecute": True}}]}
    dk_end = L.trigger("TR_DK_END", DK_END_X, go_on_enter="TR_CHECKPOINT_01", cam="AREA_SET")
    # Past the course's end (the checkpoint comes next): the heroes are given back and the course stops.
    done = {"OnExecute": [L.call("/MG_DK", "end", component="MG_DK"),
                          L.call("/DK_COURSE", "SetActive", arg="bool", value=False)]}
    end = L.end_level(END_X)
    end["components"][0]["fields"]["loadMainMenuInsteadOfNextLevel"] = True
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="TR_STREET", cam="AREA_LOT"),
        L.trigger("TR_STREET", 2, go_on_enter="EG_STREET", cam="AREA_STREET"),
        L.fight("EG_STREET", STREET_X, "TR_CAFE", "AREA_STREET", spawns=[(-13, -1), (10, 1), (10, -2)]),
        L.trigger("TR_CAFE", CAFE_X - 10, go_on_enter="Cafe", cam="AREA_LOT"),
        # The café's own game comes here; until then its extras are fought like any others.
        L.fight("Cafe", CAFE_X, "TR_SET", "AREA_CAFE", spawns=[(-12, 1), (10, -1), (10, 2)]),
        L.trigger("TR_SET", DK_X, go_on_enter="MG_DK", cam="AREA_SET"),
        dk, dk_end,
        L.trigger("TR_CHECKPOINT_01", DK_END_X + 2, go_on_enter="EG_BACKLOT", checkpoint=True, cam="AREA_LOT",
                  events=done),
        L.fight("EG_BACKLOT", BACKLOT_X, "TR_BEER", "AREA_BACKLOT", spawns=[(-13, -1), (10, 1), (10, -2)]),
        L.trigger("TR_BEER", BEER_X - 2, go_on_enter="MG_BEER", cam="AREA_CANTEEN"),
        end,
    ]


def waves():
    E = L.wave_enemy
    return [
        L.wave_group("EG_STREET", [
            L.horde("EG_STREET_H1", [E(L.BASE, "extra", 40), E(L.BASE, "extra", 40, walk=4.5)]),
            L.horde("EG_STREET_H2", [E(L.BASE, "fat extra", 50, variant="FAT")])]),
        L.wave_group("Cafe", [
            L.horde("Cafe_H1", [E(L.BASE, "waiter", 40), E(L.LAUNCHER, "cook", 40)]),
            L.horde("Cafe_H2", [E(L.BASE, "muscled extra", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_BACKLOT", [
            L.horde("EG_BACKLOT_H1", [E(L.BASE, "stagehand", 40), E(L.BASE, "stagehand", 40, walk=4.5)]),
            L.horde("EG_BACKLOT_H2", [E(L.BASE, "fat stagehand", 50, variant="FAT"), E(L.LAUNCHER, "grip", 40)])]),
    ]


def art():
    """The set's props, and the contest's symbols, figures, boards and mugs with every clip they play."""
    figure_clips = []
    for hero in ("Quab", "Orvanel"):
        for prefix, frames, fps, wrap, events in (
                ("idle_", 2, 4, "Loop", []), ("idleS_", 2, 4, "Loop", []), ("prendeCorpo_", 4, 12, "Once", []),
                ("prendeBraccio_", 4, 12, "Once", []), ("mordeInit_", 3, 12, "Once", []),
                ("mordeMid_", 3, 12, "Once", []), ("mordeFinal_", 3, 12, "Once", []),
                ("masticaS_", 2, 6, "Loop", []), ("mastica_", 2, 6, "Loop", []),
                ("masticaFaticaS_", 2, 4, "Loop", []), ("masticaFatica_", 2, 4, "Loop", []),
                ("birraPrende_", 4, 6, "Once", [{"frame": 2, "text": "hide_beer"}]),
                ("birraBeve_", 2, 6, "Loop", []),
                ("birraPosa_", 4, 4, "Once", [{"frame": 2, "text": "show_beer"}]),
                ("win_", 4, 6, "Loop", [{"frame": 1, "text": "win_sentence"}]), ("lose_", 2, 4, "Loop", []),
                ("spillatura_", 4, 8, "Loop", [])):
            figure_clips.append({"name": prefix + hero, "frames": frames, "fps": fps, "wrap": wrap, "events": events})
    symbols = []
    for b in ("left", "right", "up", "down", "A", "B", "X", "Y", "E", "Space"):
        symbols += [{"name": "btn_" + b, "frames": 1, "fps": 1, "wrap": "Once"},
                    {"name": "btn_" + b + "H", "frames": 1, "fps": 1, "wrap": "Once"},
                    {"name": "btn_" + b + "_up", "frames": 2, "fps": 6, "wrap": "Loop",
                     "events": [{"frame": 0, "text": "key_up"}, {"frame": 1, "text": "key_down"}]}]
    symbols += [{"name": "btnH", "frames": 1, "fps": 1, "wrap": "Once"}, {"name": "key", "frames": 1, "fps": 1, "wrap": "Once"},
                {"name": "keyH", "frames": 1, "fps": 1, "wrap": "Once"},
                {"name": "key_up", "frames": 2, "fps": 6, "wrap": "Loop",
                 "events": [{"frame": 0, "text": "key_up"}, {"frame": 1, "text": "key_down"}]}]
    return {"collections": [
        {"name": P, "frameSize": [96, 128], "pivot": [48, 124], "shape": "box", "color": "#8A6A4A",
         "pixelsPerUnit": 32,
         "sprites": ["movie_camera", "spotlight", "cafe_table", "prop_crates", "barrel_roll", "barrel_fall",
                     "barrel_burst"]},
        {"name": BEER, "frameSize": [64, 96], "pivot": [32, 92], "shape": "box", "color": "#C89038",
         "pixelsPerUnit": 32,
         "sprites": ["board", "sausage", "skewer_full", "skewer_empty", "beer", "foam", "bar"],
         "clips": figure_clips + symbols},
    ]}


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL06_Sportcenter"])
    objects += [
        L.camera_area("AREA_LOT", -2, BEER_X - 6, "#40C0FF"),
        L.camera_area("AREA_STREET", STREET_X, STREET_X), L.camera_area("AREA_CAFE", CAFE_X, CAFE_X),
        L.camera_area("AREA_SET", DK_X, DK_END_X, "#80FF80"), L.camera_area("AREA_BACKLOT", BACKLOT_X, BACKLOT_X),
        L.camera_area("AREA_CANTEEN", BEER_X, BEER_X),
    ]
    objects += L.ground(-14, END_X + 14, [0.46, 0.44, 0.42, 1])
    objects += street() + cafe() + barrels_course() + backlot() + beer_contest() + logic()
    L.write_level(SCENE, objects, waves(), {})
    with open(os.path.join(L.CONTENT, "sprites", "placeholders_filmset.json"), "w", encoding="utf-8") as f:
        f.write(json.dumps(art(), indent=1) + "\n")


if __name__ == "__main__":
    main()
