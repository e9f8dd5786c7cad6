#!/usr/bin/env python3
"""Writes the rhythm maze's scene, its layouts, its songs and its placeholder art list:

  content/scenes/MG_CHORUS.json              the choir's corner, the figure templates (plain, static,
                                             moving choristers), the four players and their figures, the
                                             path graph (a node per slot, a destination on each side),
                                             the conductor and the piano, the beat bars, the circle and
                                             prompt templates and the tutorial card
  content/resources/ANDROID/MG09_CHORUS/N.txt the five obstacle layouts, 64 codes each, top row first
  content/audio/banks/MG_CHORUS.json         the three songs (beat, "pre move", "quab_hey" and "end"
                                             markers) and the choir's voice track with its cues
  content/sprites/placeholders_chorus.json   the art list; draw it with
                                             `placeholder_art sprites/placeholders_chorus.json sprites`

World units: the camera shows 71 by 40 around the origin; the choir's slots are 3.75 apart.

    python3 tools/party/chorus_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import HEROES, controls_manager, localized, node, ref, seat_controls_fields, sprite, text, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_CHORUS"
GRID = 3.75
CORNER = (-28.125, -9.0, 0.0)
TEXT = 0.05
START = [(0, 0), (3, 0), (1, 15), (3, 15)]  # (row, column) per player id
BODY = ["idle", "dodge", "error", "takenSide", "takenUp", "takenDown", "switchIntro", "switchUpIntro",
        "switchDownIntro", "switchOutro", "switchFail", "switchUpOutro", "switchUpFail", "switchDownOutro",
        "switchDownFail"]
SONGS = {"Easy": 1.2, "Medium": 1.0, "Hard": 0.8}  # seconds between beats

# Five layouts drawn as pictures of the choir (top row first): "." free, "#" a static obstacle,
# "u"/"d"/"l"/"r" a moving chorister (templates 0-3: up, down, left, right). The players' start slots
# (bottom-left, top-left, second row right, top right) stay free; no mover points out of the choir.
LAYOUTS = [
    ["................",
     "...#......#.....",
     ".....#.......#..",
     "................"],
    ["................",
     "..#....d...#....",
     "....#.......u...",
     "..........#....."],
    ["....#...........",
     "........#...#...",
     "..r....#........",
     ".....#.....l...."],
    ["................",
     ".#..u.....#..#..",
     "...#...#.d......",
     "......#........."],
    ["..#.......#.....",
     ".....#.r........",
     "...d......#..#..",
     "........#......."],
]
CODES = {".": 0, "#": 1, "u": 2, "d": 3, "l": 4, "r": 5}


def slot_pos(row, column):
    x0, y0, z0 = CORNER
    return (x0 + GRID * column, y0 + GRID * row + 0.4 - 0.1 * row, z0 - 0.4 + 0.1 * row)


def label(name, value, pos, size=32, color="#FFFFFF", order=40, active=True):
    o = text(name, value, pos, size, color, order, active)
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


def animated(name, collection, first, pos=(0, 0, 0), order=5, color=None, active=True):
    o = sprite(name, collection, first, pos, order=order, color=color, active=active,
               extra=[{"class": "SpriteAnimator", "fields": {"library": collection}}])
    return o


def figure(name, path, collection, first, male, color, extra=(), active=False):
    """A figure: MGChorister on the object, its drawer with a body and a mouth below."""
    return node(name, active=active, components=[
        {"class": "MGChorister", "fields": {"drawer": ref(path + "/Drawer", "MGChoristerDrawer"),
                                            "sorting": ref(path, "SortGroup")}},
        {"class": "SortGroup"}] + list(extra), children=[
        node("Drawer", components=[{"class": "MGChoristerDrawer", "fields": {
            "isMale": male, "main": ref(path + "/Drawer/Body", "SpriteAnimator"),
            "mouth": ref(path + "/Drawer/Mouth", "SpriteAnimator"),
            "glow": ref(path + "/Drawer/Glow", "SpriteAnimator") if extra else None,
            "colorVarInt": 0.05, "clothesColors": [color or "#FFFFFF"], "clothesSecondaryColors": [color or "#FFFFFF"],
            "hairColors": ["#402010"]}}], children=[
            animated("Body", collection, first, (0, 1.6, 0), order=2, color=color),
            animated("Mouth", "chorus_mouth", "mouth", (0, 2.6, 0), order=3, active=True)]
            + ([animated("Glow", "chorus_glow", "glow", (0, 1.6, 0.01), order=1, color="#FFFF80AA")] if extra else []))])


def strip_none(o):
    if isinstance(o, dict):
        return {k: strip_none(v) for k, v in o.items() if v is not None}
    if isinstance(o, list):
        return [strip_none(v) for v in o]
    return o


def templates():
    plain = [figure("Female", ROOT + "/Templates/Choristers/Female", "chorus_female", "chorister", False, "#C04060"),
             figure("Male", ROOT + "/Templates/Choristers/Male", "chorus_male", "chorister", True, "#4060C0")]
    static = [figure("Statue%d" % i, ROOT + "/Templates/Statics/Statue%d" % i, "chorus_statue", "chorister", i == 1, c)
              for i, c in enumerate(["#505050", "#686868"])]
    for statue in static:
        statue["components"].append({"class": "MGChorusObstacle"})
    movers = []
    for i, d in enumerate(["UP", "DOWN", "LEFT", "RIGHT"]):
        path = ROOT + "/Templates/Movers/Mover%d" % i
        movers.append(figure("Mover%d" % i, path, "chorus_mover", "chorister", i % 2 == 1, "#30A060", extra=[
            {"class": "MGChorusDynamicObstacle", "fields": {
                "direction": d, "obstacleType": "MOVEONBEAT" if i % 2 else "FIXEDPERIOD", "fidexPeriod": 2.0,
                "drawer": ref(path + "/Drawer", "MGChoristerDrawer"), "chorister": ref(path, "MGChorister")}}]))
    return [node("Choristers", children=plain), node("Statics", children=static), node("Movers", children=movers)]


def player(i):
    path = ROOT + "/Players/P%d" % (i + 1)
    fig = path + "/Figure"
    r, c = START[i]
    o = node("P%d" % (i + 1), components=[{"class": "MGChorusPlayer", "fields": {
        "id": i, "playerDrawer": ref(fig, "MGChorister"),
        "playerAnimator": ref(fig + "/Drawer/Body", "ToolkitSprite")}}], children=[
        figure("Figure", fig, "chorus_quab", "quab", False, None, active=True)])
    o["children"][0]["transform"]["position"] = list(slot_pos(r, c))
    o["children"][0]["children"].append(label("Tag", "P%d" % (i + 1), (0, -0.6, 0), 40, "#FFEB04", order=30))
    return o


def graph():
    nodes = []
    right, left = ROOT + "/Graph/DestRight", ROOT + "/Graph/DestLeft"
    for r in range(4):
        for c in range(16):
            links = []
            for dr, dc in ((0, 1), (0, -1), (1, 0), (-1, 0)):
                rr, cc = r + dr, c + dc
                if 0 <= rr < 4 and 0 <= cc < 16:
                    links.append(ref(ROOT + "/Graph/N%02d" % (16 * rr + cc), "Node"))
            if c == 15:
                links.append(ref(right, "Node"))
            if c == 0:
                links.append(ref(left, "Node"))
            nodes.append(node("N%02d" % (16 * r + c), pos=slot_pos(r, c),
                              components=[{"class": "Node", "fields": {"m_Connections": links}}]))
    mid = slot_pos(1.5, 0)[1]
    nodes.append(node("DestRight", pos=(CORNER[0] + GRID * 16.5, mid, 0), components=[{"class": "Node"}]))
    nodes.append(node("DestLeft", pos=(CORNER[0] - GRID * 1.5, mid, 0), components=[{"class": "Node"}]))
    paths = [ROOT + "/Graph/N%02d" % k for k in range(64)] + [right, left]
    return node("Graph", components=[{"class": "Graph", "fields": {"m_Nodes": [ref(p, "Node") for p in paths]}}],
                children=nodes)


def bar(i):
    path = ROOT + "/Bars/Bar%d" % (i + 1)
    x = [-30, -12, 6, 24][i]
    marks = []
    for k in range(12):
        m = path + "/M%d" % k
        marks.append(node("M%d" % k, pos=(1.3 * k, 0, 0), components=[{"class": "MGChorusBarBeat", "fields": {
            "beat": ref(m + "/Beat", "ToolkitSprite"), "beatBase": ref(m + "/Base", "ToolkitSprite"),
            "beatGlow": ref(m + "/Glow", "ToolkitSprite"), "beatFail": ref(m + "/Fail", "ToolkitSprite"),
            "move": ref(m + "/Move", "ToolkitSprite"), "moveGlow": ref(m + "/MoveGlow", "ToolkitSprite")}}], children=[
            sprite("Glow", "chorus_ui", "glow", order=51, scale=(1.6, 1.6, 1), color="#FFFFFF00"),
            sprite("Base", "chorus_ui", "disc", order=52, scale=(1.1, 1.1, 1)),
            sprite("Beat", "chorus_ui", "mark", order=53),
            sprite("Fail", "chorus_ui", "fail", order=54, active=False),
            sprite("Move", "chorus_ui", "move", order=54, active=False),
            sprite("MoveGlow", "chorus_ui", "glow", order=50, scale=(2, 2, 1), active=False)]))
    return node("Bar%d" % (i + 1), pos=(x, -17, 0), active=False, components=[{"class": "MGChorusBar", "fields": {
        "beats": [ref(path + "/M%d" % k, "MGChorusBarBeat") for k in range(12)],
        "bar": ref(path + "/Body", "ToolkitSprite"), "barGlow": ref(path + "/BodyGlow", "ToolkitSprite")}}], children=[
        sprite("BodyGlow", "chorus_ui", "bar", (7.15, 0, 0.2), order=48, scale=(17, 2.2, 1), color="#00000000"),
        sprite("Body", "chorus_ui", "bar", (7.15, 0, 0.1), order=49, scale=(16, 1.6, 1)),
        label("Name", "P%d" % (i + 1), (-1.8, 0, 0), 40, order=55)] + marks)


def arrow(name, path, spr, pos):
    return node(name, pos=pos, components=[{"class": "MG_Multiplayer_Arrow", "fields": {
        "buttonSprite": ref(path + "/Button", "ToolkitSprite"),
        "spriteUP": "arrow_up", "spriteDOWN": "arrow_down", "spriteLEFT": "arrow_left", "spriteRIGHT": "arrow_right",
        "unselected_root": path + "/Unselected", "selectedByOne_root": path + "/One",
        "border_1_renderers": [ref(path + "/One/R0", "ToolkitSprite")]}}], children=[
        sprite("Button", "chorus_ui", spr, order=62),
        node("Unselected", children=[sprite("Ring", "chorus_ui", "ring", order=61, color="#FFFFFF60")]),
        node("One", active=False, children=[sprite("R0", "chorus_ui", "ring", order=61)])])


def glyph_label():
    # The attack prompt shows the player's button as a glyph sprite, which only a rich text draws.
    o = label("Glyph", "G", (0, 0, 0), 44, order=60, active=False)
    o["components"][0]["fields"]["richText"] = True
    return o


def prompt_template():
    path = ROOT + "/UI/ButtonTemplate"
    return node("ButtonTemplate", active=False, components=[{"class": "MGChorusButton", "fields": {
        "allDirs": ref(path + "/AllDirs", "ToolkitSprite"), "allDirsON": ref(path + "/AllDirsOn", "ToolkitSprite"),
        "upDir": ref(path + "/Up", "MG_Multiplayer_Arrow"), "downDir": ref(path + "/Down", "MG_Multiplayer_Arrow"),
        "rightDir": ref(path + "/Right", "MG_Multiplayer_Arrow"), "leftDir": ref(path + "/Left", "MG_Multiplayer_Arrow"),
        "button": ref(path + "/Glyph", "TextMesh"),
        "successSprite": ref(path + "/Ok", "ToolkitSprite"), "failSprite": ref(path + "/Ko", "ToolkitSprite")}}],
        children=[sprite("AllDirsOn", "chorus_ui", "disc", order=58, scale=(1.6, 1.6, 1), active=False, color="#FFFFFF80"),
                  sprite("AllDirs", "chorus_ui", "alldirs", order=59, active=False),
                  glyph_label(),
                  sprite("Ok", "chorus_ui", "ok", (1.4, 0.8, 0), order=63, active=False),
                  sprite("Ko", "chorus_ui", "ko", (1.4, 0.8, 0), order=63, active=False),
                  arrow("Up", path + "/Up", "arrow_up", (0, 1.5, 0)),
                  arrow("Down", path + "/Down", "arrow_down", (0, -1.5, 0)),
                  arrow("Left", path + "/Left", "arrow_left", (-1.5, 0, 0)),
                  arrow("Right", path + "/Right", "arrow_right", (1.5, 0, 0))])


def circle_template():
    path = ROOT + "/UI/CircleTemplate"
    return node("CircleTemplate", active=False, components=[{"class": "MGChrousUIPlayerBtn", "fields": {
        "circleAnimator": ref(path + "/Ring", "SpriteAnimator"), "circle": ref(path + "/Ring", "ToolkitSprite"),
        "background": ref(path + "/Back", "ToolkitSprite"), "front": ref(path + "/Front", "ToolkitSprite"),
        # The ring deepens into the player's hue as the window nears and comes in with a straight fade.
        "alphaCircle": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        "backgroundGradient": {"colorKeys": [{"color": "#FFFFFF", "time": 0}], "alphaKeys": [{"alpha": 1, "time": 0}]},
        "circleGradient": {"colorKeys": [{"color": "#FFCCCC", "time": 0}, {"color": "#FF6666", "time": 1}],
                           "alphaKeys": [{"alpha": 1, "time": 0}]}}}], children=[
        sprite("Back", "chorus_ui", "disc", (0, 0, 0.1), order=55, scale=(2.4, 2.4, 1), active=False),
        animated("Ring", "chorus_circle", "ring_big", (0, 0, 0), order=56, active=False),
        sprite("Front", "chorus_ui", "disc", (0, 0, -0.1), order=57, scale=(1.2, 1.2, 1), active=False)])


def tutorial_card():
    seats = []
    for i in range(4):
        path = ROOT + "/Tutorial/Seat%d" % (i + 1)
        seats.append(node("Seat%d" % (i + 1), pos=(-24 + 16 * i, -8, 0), active=False, components=[
            {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
            label("Label", "P%d" % (i + 1), (0, 1.5, 0), 60, order=72),
            localized(label("Human", "", (0, 0, 0), 34, order=72, active=False), "MG_CHORUS_CONTROLS"),
            localized(label("Cpu", "", (0, 0, 0), 40, "#A0A0A0", order=72, active=False), "PARTY_CPU")]))
    # In the world, depth sorts before order: the texts stand half a unit before the card.
    return node("Tutorial", pos=(0, 0, -1.5), active=False, components=[
        controls_manager([ROOT + "/Tutorial/Seat%d" % (i + 1) for i in range(4)], "MG_CHORUS_CONTROLS")],
        children=[sprite("Card", "chorus_ui", "card", (0, 0, 0.5), order=70, scale=(60, 32, 1), color="#283C64F0")]
        + seats + [
            localized(label("Title", "", (0, 11, 0), 90, "#FFEB04", order=72), "MG_CHORUS", upper=True),
            localized(label("Body", "", (0, 6, 0), 30, order=72), "MG_CHORUS_RULES_1"),
            localized(label("Body2", "", (0, 3.5, 0), 30, order=72), "MG_CHORUS_RULES_2"),
            localized(label("Body3", "", (0, 1, 0), 30, order=72), "MG_CHORUS_RULES_3"),
            localized(label("Go", "", (0, -13, 0), 40, "#A0A0A0", order=72), "MENU_PRESS_START")])


def chorus_scene():
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": ROOT + "/Tutorial",
        "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref(ROOT + "/Players/P%d" % (i + 1), "MGPlayer") for i in range(4)],
        "MGPlayers": [ref(ROOT + "/Players/P%d" % (i + 1), "MGChorusPlayer") for i in range(4)],
        "ParamsEasy": {"intonationOnError": 34, "intonationOnSuccess": 34, "timePreBeat": 4, "timeCanPress": 0.45,
                       "AIPrecision": 0.03, "music": "event:/Minigames/Chorus/SongEasy"},
        "ParamsMedium": {"intonationOnError": 34, "intonationOnSuccess": 34, "timePreBeat": 4, "timeCanPress": 0.4,
                         "AIPrecision": 0.03, "music": "event:/Minigames/Chorus/SongMedium"},
        "ParamsHard": {"intonationOnError": 34, "intonationOnSuccess": 34, "timePreBeat": 4, "timeCanPress": 0.35,
                       "AIPrecision": 0.03, "music": "event:/Minigames/Chorus/SongHard"},
        "SingEvt": "event:/Minigames/Chorus/Choir",
        "randomConfigFilesCount": len(LAYOUTS),
        "startCorner": ROOT + "/Corner",
        "staticObstaclesContainer": ROOT + "/Templates/Statics",
        "dynamicObstacles": [ref(ROOT + "/Templates/Movers/Mover%d" % i, "MGChorister") for i in range(4)],
        "choristerContainer": ROOT + "/Templates/Choristers",
        "director": ref(ROOT + "/Stage/Director", "SpriteAnimator"),
        "pianist": ref(ROOT + "/Stage/Pianist", "SpriteAnimator"),
        "piano": ref(ROOT + "/Stage/Piano", "SpriteAnimator"),
        "MGUI": ref(ROOT + "/UI", "MGChorusUIManager"), "MGAI": ref(ROOT + "/Planner", "MGChorusAI")}
    root = node("MG_CHORUS", components=[{"class": "MGChorus", "fields": fields}], children=[
        node("Corner", pos=CORNER),
        sprite("Wall", "chorus_ui", "card", (0, 4, 5), order=-10, scale=(72, 42, 1), color="#3A2A50"),
        sprite("Risers", "chorus_ui", "card", (0, -3.5, 4), order=-9, scale=(64, 16, 1), color="#5A4030"),
        node("Templates", children=templates()),
        node("Players", children=[player(i) for i in range(4)]),
        graph(),
        node("Planner", components=[{"class": "MGChorusAI", "fields": {"fullGraph": ROOT + "/Graph"}}]),
        node("Stage", pos=(0, 12.5, 0), children=[
            animated("Director", "chorus_stage", "director", (0, 0, 0), order=4),
            animated("Pianist", "chorus_stage", "pianist", (22, 0, 0), order=4),
            animated("Piano", "chorus_stage", "piano", (26, -1, 0), order=5)]),
        node("Bars", children=[bar(i) for i in range(4)]),
        node("UI", components=[{"class": "MGChorusUIManager", "fields": {
            "playersBar": [ref(ROOT + "/Bars/Bar%d" % (i + 1), "MGChorusBar") for i in range(4)],
            "circleTemplate": ROOT + "/UI/CircleTemplate", "buttonTemplate": ROOT + "/UI/ButtonTemplate"}}],
             children=[circle_template(), prompt_template()]),
        node("Selector", components=[{"class": "MGChorus_PlayerSelector", "fields": {
            "_target": ref(ROOT + "/Players/P1", "MGChorusPlayer"), "targetID": 0, "offset": [0, 0, -1]}}],
             children=[sprite("Arrow", "chorus_ui", "arrow_down", order=65, scale=(1.5, 1.5, 1), color="#FFEB04")]),
        tutorial_card()])
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -30]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 20, "depth": 0,
                                                       "backgroundColor": "#201830"}}]},
        {"template": "_FONTMANAGER"},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        {"name": "Audio", "components": [{"class": "AudioLevelInit", "fields": {"banks": ["MG_CHORUS"]}}]},
        root]
    return strip_none({"objects": objects})


def layout_text(picture):
    # One row per line, each line ending with a comma, as an artist would keep them.
    return "\n".join(",".join(str(CODES[ch]) for ch in row) + "," for row in picture) + "\n"


def song(interval):
    markers, t, n = [], 1.0, 1
    while t < 70.0:
        if abs(t - 30.0) < interval / 2:
            markers.append({"name": "quab_hey", "time": int(round(t * 1000))})
        else:
            markers.append({"name": str(n), "time": int(round(t * 1000))})
            n += 1
        t += interval
    markers += [{"name": "pre move", "time": int(s * 1000)} for s in range(4, 70, 4)]
    markers.append({"name": "end", "time": 76000})
    markers.sort(key=lambda m: (m["time"], m["name"]))
    return {"bus": "bus:/MUSIC", "length": 90000, "fadeOut": 500, "markers": markers}


def bank():
    cues = ["female_lav1_start", "male_bobom_start", "allanim_stop", "female_lav2_start", "male_aaa_start",
            "allanim_stop", "female_lav3_start", "male_aaav2_start", "allanim_hey", "allanim_stop"]
    choir = [{"name": cues[i % len(cues)], "time": 2000 + 3000 * i} for i in range(28)]
    events = {"event:/Minigames/Chorus/Song" + k: song(v) for k, v in SONGS.items()}
    events["event:/Minigames/Chorus/Choir"] = {"bus": "bus:/MUSIC", "length": 90000, "markers": choir}
    return {"events": events}


def art():
    body = [{"name": "chorister_" + b, "frames": 2, "fps": 6, "wrap": "Loop" if b == "idle" else "Once"} for b in BODY]
    quab = [{"name": "quab_" + b, "frames": 2, "fps": 6, "wrap": "Loop" if b == "idle" else "Once"}
            for b in BODY + ["bhbhbh", "he"]]
    mouth = [{"name": "mouth_" + s, "frames": 2, "fps": 8} for s in ("LAV1", "LAV2", "LAV3", "AAA", "BOBOM")]
    stage = [{"name": n, "frames": 2, "fps": 6} for n in
             ["director_idle", "director_startStick", "director_start", "director_direct", "director_stop",
              "director_afterHe"] + ["pianist_%s%d" % (k, i) for k in ("head", "play") for i in (1, 2, 3)]
             + ["piano%d" % i for i in (1, 2, 3)]]
    return {"collections": [
    ] + [
        # One collection per kind of figure, the same clips in each: the body keeps its own colour, so the
        # kind shows at a glance (women, men, statues that never move, movers).
        {"name": "chorus_" + kind, "frameSize": [48, 64], "pivot": [24, 32], "shape": "round", "color": colour,
         "pixelsPerUnit": 16, "labels": False, "sprites": ["chorister"], "clips": body}
        for kind, colour in (("female", "#D05078"), ("male", "#5078D0"), ("statue", "#707070"), ("mover", "#40B070"))
    ] + [
        {"name": "chorus_quab", "frameSize": [48, 64], "pivot": [24, 32], "shape": "round", "color": "#E8B060",
         "pixelsPerUnit": 16, "labels": False, "sprites": ["quab"], "clips": quab},
        {"name": "chorus_mouth", "frameSize": [16, 12], "pivot": [8, 6], "shape": "round", "color": "#801010",
         "pixelsPerUnit": 16, "labels": False, "sprites": ["mouth"], "clips": mouth},
        {"name": "chorus_glow", "frameSize": [64, 80], "pivot": [32, 40], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 16, "labels": False, "sprites": ["glow"],
         "clips": [{"name": "glow_idle", "frames": 1, "fps": 1}]},
        {"name": "chorus_stage", "frameSize": [96, 96], "pivot": [48, 48], "shape": "panel", "color": "#806040",
         "pixelsPerUnit": 16, "labels": True, "sprites": ["director", "pianist", "piano"], "clips": stage},
        {"name": "chorus_circle", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 16, "labels": False, "sprites": ["ring_big"], "clips": [{"name": "press", "frames": 6, "fps": 6, "wrap": "Once"}]},
        {"name": "chorus_ui", "frameSize": [32, 32], "pivot": [16, 16], "shape": "round", "color": "#FFFFFF",
         "pixelsPerUnit": 32, "labels": False,
         "sprites": ["disc", "ring", "mark", "glow", "fail", "move", "alldirs", "ok", "ko", "bar", "card",
                     "arrow_up", "arrow_down", "arrow_left", "arrow_right"]}]}


def main():
    write_json(os.path.join(CONTENT, "scenes", "MG_CHORUS.json"), chorus_scene())
    for i, picture in enumerate(LAYOUTS):
        path = os.path.join(CONTENT, "resources", "ANDROID", "MG09_CHORUS", "%d.txt" % i)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(layout_text(picture))
    write_json(os.path.join(CONTENT, "audio", "banks", "MG_CHORUS.json"), bank())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_chorus.json"), art())


if __name__ == "__main__":
    main()
