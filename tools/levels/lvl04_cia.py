#!/usr/bin/env python3
"""Writes the fourth story level, the agency's training centre: content/scenes/LVL04_CIA.json, its wave file
resources/EnemyLevel/LVL04_CIA.json and its timelines (LVL04_Opening, LVL04_Dummy, LVL04_Shower).

The heroes cross the training hall (two hatches raise practice dummies during the opening; the first one
explodes after the hall's fight), the shooting range (targets slide out and back behind the counter while
the launchers fight), a checkpoint, the showers (the beaten trainees' bodies stay down until the water
gets them up and off, aching) and the locker room's last fight. On the easy difficulty a fall at the range
begins the level again at the range, and on every difficulty a fall in the locker room begins it again at
the locker room's door (neither is offered by the level select); the heroes leave together, and the
screen fades out as they do.

    python3 tools/levels/lvl04_cia.py
"""
import story_level as L
from scene_parts import trigger_box

SCENE = "LVL04_CIA"
P = "cia_props"

HALL_HATCHES = (6.0, 14.0)  # x of the two hatches, at the hall's back
RANGE_TARGETS = (32.0, 38.0, 44.0, 50.0)
EXIT_X = 128.0  # the middle of the way out, in the corridor past the lockers


def hall():
    h1, h2 = HALL_HATCHES
    z = 3.2

    def dummy(name, x, sprite_name, order=6):
        return {"name": name, "transform": {"position": [x, 0, z]}, "components": L.sprite(P, sprite_name, order)}

    breakable = lambda name, x: {  # noqa: E731 (two of them, differing by name and place)
        "template": "Items/Crate", "name": name, "transform": {"position": [x, 0, z - 0.4]},
        "overrides": [{"path": "Drawer/Sprite", "component": "ToolkitSprite",
                       "fields": {"collection": P, "spriteName": "dummy_breakable"}},
                      {"path": "Drawer/Damaged", "component": "ToolkitSprite",
                       "fields": {"collection": P, "spriteName": "dummy_breakable_damaged"}}]}
    return [
        L.scenery("HallWall", [10, 4, 6], 40, 8, [0.62, 0.66, 0.7, 1], 1),
        L.scenery("HallStripe", [10, 1.2, 5.9], 40, 0.5, [0.85, 0.7, 0.15, 1], 2),
        L.scenery("HallMat", [10, 0.01, 1], 24, 6, [0.3, 0.45, 0.65, 1], 1, flat=True),
        {"name": "RedLight", "transform": {"position": [10, 5.5, 5.8]}, "components": L.sprite(P, "red-light-off_00", 3, True)},
        {"name": "DUMMIES", "components": [{"class": "LVL04DummiesScript", "fields": {
            "redlight": {"path": "/RedLight", "component": "SpriteAnimator"},
            "Hatch1": "/DUMMIES/Hatch1", "Dummy1Back": "/DUMMIES/Dummy1Back", "Dummy1": "/DUMMIES/Dummy1",
            "Dummy1Shadow": "/DUMMIES/Dummy1Shadow", "BreakableDummy1": "/DUMMIES/BreakableDummy1",
            "upHatch1": "/DUMMIES/UpHatch1", "downHatch1": "/DUMMIES/DownHatch1",
            "Hatch2": "/DUMMIES/Hatch2", "Dummy2Back": "/DUMMIES/Dummy2Back", "Dummy2": "/DUMMIES/Dummy2",
            "BreakableDummy2": "/DUMMIES/BreakableDummy2",
            "upHatch2": "/DUMMIES/UpHatch2", "downHatch2": "/DUMMIES/DownHatch2",
            "explodeMaterial": {"shader": "Particles/Additive", "name": "DummyGlow",
                                "values": {"_TintColor": [0.5, 0.5, 0.5, 0]}},
            "alphaCurve": {"keys": [[0, 0], [0.6, 0.8], [1, 1]]},
            "brokenPieces": "/DUMMIES/BrokenPieces", "timeMoveHatch": 2, "timeFadeDummy": 5}}],
         "children": [
             L.scenery("Hatch1", [h1, 0.02, z], 2.2, 1.4, [0.25, 0.27, 0.3, 1], 2, flat=True),
             {"name": "UpHatch1", "transform": {"position": [h1, 0.02, z]}},
             {"name": "DownHatch1", "transform": {"position": [h1, -0.6, z]}},
             dummy("Dummy1Back", h1, "dummy_back"), dummy("Dummy1", h1, "dummy"),
             L.scenery("Dummy1Shadow", [h1, 0.03, z], 1.4, 0.6, [0, 0, 0, 0.35], 3, flat=True),
             breakable("BreakableDummy1", h1),
             dummy("BrokenPieces", h1, "dummy_broken", 4),
             L.scenery("Hatch2", [h2, 0.02, z], 2.2, 1.4, [0.25, 0.27, 0.3, 1], 2, flat=True),
             {"name": "UpHatch2", "transform": {"position": [h2, 0.02, z]}},
             {"name": "DownHatch2", "transform": {"position": [h2, -0.6, z]}},
             dummy("Dummy2Back", h2, "dummy_back"), dummy("Dummy2", h2, "dummy"),
             breakable("BreakableDummy2", h2)]},
        {"template": "Items/Crate", "name": "Crate01", "transform": {"position": [2, 0, -2.5]}},
        {"template": "Items/Chicken", "name": "Chicken01", "transform": {"position": [20, 0, -1]}},
        {"template": "Items/Stick", "name": "Stick01", "transform": {"position": [4, 0, 1.5]}},
        {"template": "Items/Apple", "name": "Apple02", "transform": {"position": [24, 0, 2]}},
    ]


def firing_range():
    out = [L.scenery("RangeWall", [41, 4, 6], 30, 8, [0.4, 0.42, 0.38, 1], 1),
           L.scenery("RangeBackdrop", [41, 2.4, 5.6], 28, 3.2, [0.2, 0.22, 0.2, 1], 2),
           # The counter stands in front of the lowered targets and hides them.
           L.scenery("RangeCounter", [41, 0.6, 4.4], 28, 1.2, [0.5, 0.36, 0.22, 1], 5, layer=None)]
    marks = []
    for i, x in enumerate(RANGE_TARGETS):
        marks += [{"name": "Target%dStart" % i, "transform": {"position": [x, -0.2, 5.0]}},
                  {"name": "Target%dEnd" % i, "transform": {"position": [x, 1.6, 5.0]}},
                  {"name": "Target%d" % i, "transform": {"position": [x, -0.2, 5.0]},
                   "components": L.sprite(P, "target", 4) + [{"class": "LVL04FirerangeTargetScript", "fields": {
                       "startTarget": "/RANGE/Target%dStart" % i, "endTarget": "/RANGE/Target%dEnd" % i}}]}]
    out.append({"name": "RANGE", "children": marks})
    out += [{"template": "Items/Barrel", "name": "Barrel01", "transform": {"position": [36, 0, -2]}},
            {"template": "Items/Apple", "name": "Apple01", "transform": {"position": [47, 0, 2]}},
            {"template": "Items/Pan", "name": "Pan01", "transform": {"position": [30, 0, -1]}},
            {"template": "Items/Chicken", "name": "Chicken03", "transform": {"position": [56, 0, 1]}}]
    return out


def showers():
    out = [L.scenery("ShowerTiles", [71, 4, 6], 26, 8, [0.78, 0.88, 0.92, 1], 1),
           L.scenery("ShowerFloor", [71, 0.01, 1], 24, 8, [0.7, 0.8, 0.85, 1], 1, flat=True)]
    for i, x in enumerate((62, 66, 70, 74, 78)):
        out.append({"name": "ShowerHead%d" % i, "transform": {"position": [x, 3.2, 5.8]},
                    "components": L.sprite(P, "shower_head", 3)})
    # Bodies lying on the drain's line blink out when the others get up.
    out.append({"name": "Drain", "transform": {"position": [70, 0, 4.0]},
                "components": [{"class": "EnemiesCantDieHere", "fields": {"radius": 1.5}}]})
    out.append({"name": "SHOWER", "components": [
        {"class": "LVL04EnemiesOnShower"},
        {"class": "LVL04EnemiesCantDieScript", "fields": {
            "enemies": ["/EG_SHOWER/Trainee%d" % i for i in range(2)]}}]})
    out.append({"template": "Items/Hamburger", "name": "Hamburger01", "transform": {"position": [64, 0, -2]}})
    return out


def lockers():
    out = [L.scenery("LockerWall", [98, 4, 6], 28, 8, [0.55, 0.5, 0.45, 1], 1),
           L.scenery("ExitCorridor", [EXIT_X, 4, 6], 32, 8, [0.45, 0.48, 0.52, 1], 1)]
    for i in range(8):
        out.append({"name": "Locker%d" % i, "transform": {"position": [88 + i * 2.6, 0, 5.4]},
                    "components": L.sprite(P, "locker", 2)})
    out += [{"template": "Items/Crate", "name": "Crate02", "transform": {"position": [92, 0, 2.5]}},
            {"template": "Items/Chicken", "name": "Chicken02", "transform": {"position": [104, 0, -1.5]}},
            {"template": "Items/Hamburger", "name": "Hamburger02", "transform": {"position": [88, 0, 2]}},
            {"template": "Items/Apple", "name": "Apple03", "transform": {"position": [100, 0, 2.5]}}]
    return out


def logic():
    ev_open = {"OnExecute": [L.call("/DUMMIES", "ToggleRedLight", "LVL04DummiesScript"),
                             L.call("/DUMMIES", "SpawnDummy1", "LVL04DummiesScript"),
                             L.call("/DUMMIES", "SpawnBreakableDummy2", "LVL04DummiesScript")]}
    ev_dummy = {"OnExecute": [L.call("/DUMMIES", "ExplodeDummy", "LVL04DummiesScript")],
                "OnEnd": [L.call("/DUMMIES", "ToggleRedLight", "LVL04DummiesScript")]}
    ev_shower = {"OnExecute": [L.call("/SHOWER", "Stanup", "LVL04EnemiesOnShower")],
                 "OnEnd": [L.call("/SHOWER", "OnShower", "LVL04EnemiesOnShower")]}
    # The showers' trainees are placed, so that the shower scene knows whose bodies to keep.
    # Two at once is what two players take on at the end of a long stretch; a third comes in after them.
    trainees = [L.placed_enemy("Trainee0", "Characters/ENEMY_BASE", [-2, 0, 1], 30),
                L.placed_enemy("Trainee1", "Characters/ENEMY_BASE", [4, 0, -1], 30)]
    shower = L.fight("EG_SHOWER", 70, "CS_SHOWER", "AREA_SHOWER", spawns=[(-13, 0), (9, 1)], placed=trainees)
    # The third does not wait for the first two to fall: he comes in once they have lost half their health.
    shower["components"][0]["fields"]["percentKill"] = 50
    # Restart points that save nothing: the range's for the easy difficulty only, the locker room's for
    # every difficulty (easy, and medium with hard).
    range_door = L.trigger("TR_RANGE", 30, go_on_enter="EG_RANGE", cam="AREA_HALL")
    range_door["components"][0]["fields"]["isEasyCheckpoint"] = True
    lockers_door = L.trigger("TR_LOCKERS", 86, go_on_enter="EG_LOCKERS", cam="AREA_HALL")
    # Begun again there, the showers' placed trainees would stand idle behind the heroes.
    lockers_door["components"][0]["fields"].update({"isEasyCheckpoint": True, "isMediumCheckpoint": True,
                                                    "DisableOnCheckPointStart": ["/EG_SHOWER"]})
    # Out of the training centre, both heroes together: the exit waits until both stand in the corridor
    # past the lockers at once (a computer partner keeps a few steps behind his partner, hence its
    # length), and the screen goes black before the results come up. It starts past where the lockers'
    # fight can take anybody, so that both walk into it after it starts watching.
    exit_door = L.trigger("TR_EXIT", EXIT_X, go_on_enter="TR_END", cam="AREA_EXIT")
    exit_door["components"][0]["fields"].update({"GoOnPassX": False, "NeedsBothPlayersStayIn": True,
                                                 "fadeOnSwitchState": True})
    exit_door["components"][:0] = trigger_box([20, 3, 10], [0, 1.5, 0])
    return [
        {"name": "_LOGIC", "components": [{"class": "LevelLogic"}]},
        L.trigger("TR_START", -6, go_on_enable="CS_OPENING", cam="AREA_TRAINING"),
        L.cutscene("CS_OPENING", "LVL04_Opening", "EG_TRAINING", events=ev_open, marks=([0, 0, 0], [-2, 0, 1])),
        # Fights before the checkpoint take all their enemies from the wave file: a retry from the
        # checkpoint leaves their waves unspawned, where a placed enemy would stand idle in the hall.
        L.fight("EG_TRAINING", 10, "CS_DUMMY", "AREA_TRAINING", spawns=[(-13, -1), (9, 1), (9, -2)]),
        L.cutscene("CS_DUMMY", "LVL04_Dummy", "TR_RANGE", events=ev_dummy),
        range_door,
        L.fight("EG_RANGE", 44, "TR_CHECKPOINT_01", "AREA_RANGE", spawns=[(-14, 1), (9, -1), (9, 2)]),
        L.trigger("TR_CHECKPOINT_01", 58, go_on_enter="EG_SHOWER", cam="AREA_HALL", checkpoint=True),
        shower,
        L.cutscene("CS_SHOWER", "LVL04_Shower", "TR_LOCKERS", events=ev_shower),
        lockers_door,
        L.fight("EG_LOCKERS", 98, "TR_EXIT", "AREA_LOCKERS", spawns=[(-13, -1), (9, 1), (9, -2)]),
        exit_door,
        L.end_level(112),
    ]


def waves():
    # Three or four enemies a fight, as many as two players clear without running out of food.
    E = L.wave_enemy
    return [
        L.wave_group("EG_TRAINING", [
            L.horde("EG_TRAINING_H1", [E(L.BASE, "base", 40), E(L.BASE, "base", 40, walk=4.5)]),
            L.horde("EG_TRAINING_H2", [E(L.BASE, "fat", 50, variant="FAT")])]),
        L.wave_group("EG_RANGE", [
            L.horde("EG_RANGE_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_RANGE_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
        L.wave_group("EG_SHOWER", [L.horde("EG_SHOWER_H1", [E(L.BASE, "base", 40)])]),
        L.wave_group("EG_LOCKERS", [
            L.horde("EG_LOCKERS_H1", [E(L.LAUNCHER, "launcher", 40), E(L.BASE, "base", 40)]),
            L.horde("EG_LOCKERS_H2", [E(L.BASE, "muscled", 50, strength=4.0, variant="MUSCLED")])]),
    ]


def main():
    objects = L.frame([-4, 0, 0], [-6, 0, 1], ["LVL04_CIA"])
    objects += [
        L.camera_area("AREA_HALL", -2, 100, "#40C0FF"),
        L.camera_area("AREA_TRAINING", 8, 8), L.camera_area("AREA_RANGE", 42, 42),
        L.camera_area("AREA_SHOWER", 68, 68), L.camera_area("AREA_LOCKERS", 96, 96),
        L.camera_area("AREA_EXIT", 100, EXIT_X - 4),
    ]
    objects += L.ground(-14, EXIT_X + 12, [0.5, 0.52, 0.55, 1])
    objects += hall() + firing_range() + showers() + lockers() + logic()
    timelines = {
        "LVL04_Opening": L.talk_timeline([("Quab", "CS_LVL04_INTRO_01", "quab", 2.5),
                                          ("Orvanel", "CS_LVL04_INTRO_02", "orvanel", 2.5)]),
        # Long enough to see the dummy glow and burst (6.1 s after it starts).
        "LVL04_Dummy": L.talk_timeline([("Orvanel", "CS_LVL04_DUMMY_01", "orvanel", 2.5),
                                        ("Quab", "CS_LVL04_DUMMY_02", "quab", 3.0)], tail=1.5),
        "LVL04_Shower": L.talk_timeline([("Quab", "CS_LVL04_SHOWER_01", "quab", 2.5),
                                         ("Orvanel", "CS_LVL04_SHOWER_02", "orvanel", 3.0)], tail=2.0),
    }
    L.write_level(SCENE, objects, waves(), timelines)


if __name__ == "__main__":
    main()
