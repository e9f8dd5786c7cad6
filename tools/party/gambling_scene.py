#!/usr/bin/env python3
"""Writes the card gambling game's scene and its placeholder art list:

  content/scenes/MG_GAMBLING.json            the table (its top, the deck of twelve cards with their start and
                                             shuffle places, the four hands and their resting places, the four
                                             table places with their selection arrows, the five piles), the four
                                             seats with their teams and characters, each seat's points and suit
                                             panels and button prompts, the countdown, the clock, the cheat hint
                                             and the tutorial card
  content/sprites/placeholders_gambling.json the art list; draw it with
                                             `placeholder_art sprites/placeholders_gambling.json sprites`

The table lies in the x-y plane in world units and is drawn by the orthographic "TableCamera" (layer 1 only,
10.8 units high); the prompts, the clock, the panels of the end and the tutorial card lie on the menu canvas
(1280 by 720 units, the "Main Camera"). Table place k is the one the stick points at in the cheat window:
0 down, 1 left, 2 up, 3 right. In the party every seat is a team of its own.

    python3 tools/party/gambling_scene.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from party_scenes import GREY, YELLOW, localized, node, ref, selection_arrow, sprite, text, tutorial_panel, write_json  # noqa: E402

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
ROOT = "/MG_GAMBLING"
T = "/Table"
TABLE_LAYER = 1
PX = 720 / 10.8  # canvas units per table unit
TEXT = 0.015     # a text on the table: canvas-sized glyphs scaled to table units
PREFIXES = ["quab", "orvanel", "caddoro", "fornaxi"]  # each seat's character, by the party's hero order
TINTS = ["#D04040", "#4060D0", "#E0C020", "#C040C0"]
HANDS = [(-4.2, -4.1), (4.2, -4.1), (-4.2, 4.1), (4.2, 4.1)]
CHARS = [(-7.6, -2.6), (7.6, -2.6), (-7.6, 2.6), (7.6, 2.6)]
PLACES = [(0, -1.3), (-1.7, 0), (0, 1.3), (1.7, 0)]  # table places 0..3: down, left, up, right
DIRS = ["DOWN", "LEFT", "UP", "RIGHT"]
PILES = [(-7.6, -0.6), (7.6, -0.6), (-7.6, 0.6), (7.6, 0.6), (0, 0)]
DECK_START, DECK_END = (-9.0, 0), (-5.0, 0)
TYPES = ["rhombus", "star", "cross", "triangle"]
POSES = ["rest", "idle", "punch", "win", "lose"]
CARD_ACTIONS = ["Attack1", "Grab", "Block", "Attack0"]
# What each prompt reads, short enough for the next card's: the action by its name (the heavy attack by its
# short one), the cheat by what it does.
CARD_LABELS = ["MG_GAMBLING_HEAVY", "ACTION_GRAB", "ACTION_BLOCK", "MG_GAMBLING_CHEAT"]


def on_table(o):
    o["layer"] = TABLE_LAYER
    for c in o.get("children", []):
        on_table(c)
    return o


def label(name, value, pos, size=28, color="#FFFFFF", order=30, active=True):
    o = text(name, value, pos, size, color, order, active)
    o["transform"]["scale"] = [TEXT, TEXT, 1]
    return o


def animated(name, library, frame, pos=(0, 0, 0), order=10, active=True, color=None, scale=None):
    o = sprite(name, library, frame, pos, order, active=active, color=color, scale=scale)
    o["components"].append({"class": "SpriteAnimator", "fields": {"library": library}})
    return o


def shadow_sprite(o):
    # The shadow is drawn at about twice its transform's size (its height trick scales it by 2 on the
    # table): its own picture scale brings it back to a little over the card's.
    o["components"][0]["fields"]["scale"] = [0.55, 0.55]
    return o


def card(name, path, pos=(0, 0, 0), active=True, order=20):
    """A card with its face (an animator for the flips), its glow and its shadow."""
    return node(name, pos=pos, active=active, components=[{"class": "MG08Card", "fields": {
        "CardSprite": ref(path + "/Face", "ToolkitSprite"), "glowSprite": ref(path + "/Glow", "ToolkitSprite")}}],
        children=[animated("Face", "gambling_cards", "card_back", order=order),
                  sprite("Glow", "gambling_props", "glow", order=order - 1, color="#FFFFFF00", scale=(1.25, 1.2, 1)),
                  shadow_sprite(sprite("Shadow", "gambling_cards", "card_back", (0, 0, 0.2), order=order - 3,
                                       color="#00000066", extra=[{"class": "MG08CardShadow", "fields": {
                             "mycard": ref(path, "MG08Card"), "syncAnimation": ref(path + "/Face", "ToolkitSprite")}}]))])


def arrow(k):
    x, y = PLACES[k]
    return selection_arrow("Arrow%d" % (k + 1), T + "/Arrows/Arrow%d" % (k + 1), "gambling_arrows",
                           (x * 1.55, y * 1.9, -0.1), DIRS[k])


def character(s):
    p = PREFIXES[s]
    path = T + "/Characters/" + p
    lib = "gambling_" + p
    flip = -1 if s % 2 else 1  # the right-hand seats face left
    o = node(p, pos=CHARS[s] + (0,), components=[{"class": "MG08_Character", "fields": {
        "myPlayer": ref(ROOT + "/Seats/Seat%d" % (s + 1), "MG08Player"),
        "body": ref(path + "/Body", "SpriteAnimator"), "head": ref(path + "/Head", "SpriteAnimator"),
        "shadow": ref(path + "/Shadow", "SpriteAnimator"), "sleeveCard": ref(path + "/Sleeve", "SpriteAnimator"),
        "punchFx": ref(path + "/PunchFx", "SpriteAnimator"), "thumb": ref(path + "/Thumb", "ToolkitSprite")}}],
        children=[animated("Shadow", lib, p + "_shadow_rest_00", (0, -1.4, 0), order=4, color="#00000060", scale=(flip, 0.3, 1)),
                  animated("Body", lib, p + "_body_rest_00", (0, 0, 0), order=6, scale=(flip, 1, 1)),
                  animated("Head", lib + "_head", p + "_head_rest_00", (0, 1.3, 0), order=7, scale=(flip * 0.6, 0.6, 1)),
                  animated("Sleeve", lib + "_fx", p + "_card_slideIn_00", (flip * 1.2, -0.6, 0), order=8, active=False),
                  animated("PunchFx", lib + "_fx", p + "_punchFx_00", (flip * 1.8, 0.2, 0), order=9, active=False),
                  sprite("Thumb", "gambling_props", "thumb", (flip * 1.0, 0.3, 0), order=9, active=False, scale=(0.3, 0.3, 1))])
    return o


def seat_panel(s):
    x, y = CHARS[s]
    return node("Panel%d" % (s + 1), pos=(x, y + (2.3 if y > 0 else -1.9), 0), children=[
        sprite("Points", "gambling_props", "panel", (0, 0, 0), order=30, scale=(1.8, 0.6, 1)),
        sprite("Suit", "gambling_cards", "symbol_%d_new" % (s + 1), (-0.6, 0, 0), order=31, scale=(0.4, 0.4, 1)),
        label("Text", "0", (0.3, 0, 0), 30, order=32)])


def table_world():
    deck_cards = [card("Card%d" % (k + 1), T + "/Deck/Card%d" % (k + 1), order=20 + k) for k in range(12)]
    hands = []
    for s in range(4):
        hx, hy = HANDS[s]
        hands.append(node("Hand%d" % (s + 1), children=[
            card("Card%d" % (i + 1), T + "/Hands/Hand%d/Card%d" % (s + 1, i + 1), (hx + (i - 1) * 1.0, hy, 0),
                 active=False, order=50) for i in range(3)]))
    rests = [node("Rest%d" % (s + 1), children=[node("R%d" % (i + 1), pos=(HANDS[s][0] + (i - 1) * 1.0, HANDS[s][1], 0))
                                               for i in range(3)]) for s in range(4)]
    return on_table(node("Table", children=[
        sprite("Top", "gambling_props", "table", (0, 0, 1), order=0, scale=(11, 6.6, 1), color="#2E7A3E"),
        node("Places", children=[node("Place%d" % (k + 1), pos=PLACES[k] + (0,)) for k in range(4)]),
        node("Arrows", children=[arrow(k) for k in range(4)]),
        node("Deck", pos=DECK_START + (0,), children=deck_cards),
        node("DeckStart", pos=DECK_START + (0,)), node("DeckEnd", pos=DECK_END + (0,)),
        node("Deal", children=[node("P%d" % (s + 1), pos=HANDS[s] + (0,)) for s in range(4)]),
        node("Hands", children=hands), node("Rests", children=rests),
        node("Piles", children=[node("Pile%d" % (k + 1), pos=PILES[k] + (0,)) for k in range(5)]),
        node("FreeCards"),
        node("Characters", children=[character(s) for s in range(4)]),
        node("Cheats", children=[animated("Cheat%d" % (s + 1), "gambling_cards", "card_back",
                                          (CHARS[s][0], CHARS[s][1] - 0.8, 0), order=12, active=False) for s in range(4)]),
        node("Panels", children=[seat_panel(s) for s in range(4)]),
        label("Timeout", "3", (0, 0, -0.5), 90, YELLOW, order=60, active=False)]))


def prompt(s, i):
    """A seat's button prompt on the canvas, under its hand's card (i 0..2) or beside the hand (3: cheat)."""
    hx, hy = HANDS[s]
    x = (hx + (i - 1) * 1.0) * PX if i < 3 else hx * PX
    y = hy * PX + (-55 if hy < 0 else 55) * (1 if i < 3 else 2)
    path = "/Canvas/Prompts/Seat%d/B%d" % (s + 1, i)
    return {"name": "B%d" % i, "active": False, "transform": {"position": [x, y, 0]},
            "components": [{"class": "MGButtonHint", "fields": {"actionID": CARD_ACTIONS[i],
                                                                 "keyboardTextMesh": ref(path, "TextMesh")}},
                           {"class": "TextMesh", "fields": {"text": "", "fontSize": 18, "anchor": "MiddleCenter",
                                                            "alignment": "Center", "color": "#FFFFFF",
                                                            "sortingOrder": 30}},
                           {"class": "LocalizeTextMesh", "fields": {"sentenceID": CARD_LABELS[i]}}]}


def canvas():
    digits = [sprite(n, "gambling_digits", "digit_0", (x, 330, 0), order=31)
              for n, x in (("MinTens", -60), ("MinUnits", -25), ("SecTens", 25), ("SecUnits", 60))]
    return node("Canvas", children=[
        node("Prompts", children=[node("Seat%d" % (s + 1), children=[prompt(s, i) for i in range(4)]) for s in range(4)]),
        node("Clock", children=digits + [text("Text", "02:30", (0, 295, 0), 20, YELLOW, order=32)]),
        node("CheatHint", active=False, children=[
            localized(text("Text", "", (0, -330, 0), 22, YELLOW, order=32), "MG_GAMBLING_CHEAT_HINT")]),
        localized(text("Win", "", (0, 0, 0), 60, YELLOW, order=36, active=False), "MG_GAMBLING_YOU_WIN", upper=True),
        localized(text("GameOver", "", (0, 0, 0), 60, GREY, order=36, active=False), "GAMEOVER", upper=True)])


def seats():
    out = []
    for s in range(4):
        out.append(node("Seat%d" % (s + 1), components=[{"class": "MG08Player", "fields": {
            "id": s, "myTeam": ref(ROOT + "/Teams/Team%d" % (s + 1), "MG08Team"), "gelatoIndex": s, "IsAI": True}}]))
    teams = [node("Team%d" % (s + 1), components=[{"class": "MG08Team", "fields": {
        "scoreText": ref(T + "/Panels/Panel%d/Text" % (s + 1), "TextMesh"),
        "playerList": [ref(ROOT + "/Seats/Seat%d" % (s + 1), "MG08Player")]}}]) for s in range(4)]
    return node("Seats", children=out), node("Teams", children=teams)


def table_fields():
    def hand(s):
        return [ref(T + "/Hands/Hand%d/Card%d" % (s + 1, i + 1), "MG08Card") for i in range(3)]

    def rest(s):
        return [ref(T + "/Rests/Rest%d/R%d" % (s + 1, i + 1), "Transform") for i in range(3)]

    def prompts(s):
        return ["/Canvas/Prompts/Seat%d/B%d" % (s + 1, i) for i in range(4)]

    f = {"players": [ref(ROOT + "/Seats/Seat%d" % (s + 1), "MG08Player") for s in range(4)],
         "characters": [ref(T + "/Characters/" + p, "MG08_Character") for p in PREFIXES],
         "cardCheats": [ref(T + "/Cheats/Cheat%d" % (s + 1), "SpriteAnimator") for s in range(4)],
         "table": ref(T + "/Top", "ToolkitSprite"), "mazzo": ref(T + "/Deck", "Transform"),
         "cards": [ref(T + "/Deck/Card%d" % (k + 1), "Transform") for k in range(12)],
         "startPos": ref(T + "/DeckStart", "Transform"), "endPos": ref(T + "/DeckEnd", "Transform"),
         "cardsTable": [ref(T + "/Places/Place%d" % (k + 1), "Transform") for k in range(4)],
         "selectionArrows": [ref(T + "/Arrows/Arrow%d" % (k + 1), "MG_Multiplayer_Arrow") for k in range(4)],
         "winPos": [ref(T + "/Piles/Pile%d" % (k + 1), "Transform") for k in range(5)],
         "freeCardsContainer": ref(T + "/FreeCards", "Transform"),
         "pointPanels": [ref(T + "/Panels/Panel%d/Points" % (s + 1), "ToolkitSprite") for s in range(4)],
         "panelCardSuit": [ref(T + "/Panels/Panel%d/Suit" % (s + 1), "ToolkitSprite") for s in range(4)],
         "pointTexts": [ref(T + "/Panels/Panel%d/Text" % (s + 1), "TextMesh") for s in range(4)],
         "panelWin": "/Canvas/Win", "panelGameover": "/Canvas/GameOver",
         "timeoutText": ref(T + "/Timeout", "TextMesh")}
    for s in range(4):
        f["p%d" % (s + 1)] = ref(T + "/Deal/P%d" % (s + 1), "Transform")
        f["card%d" % (s + 1)] = hand(s)
        f["card%dstart" % (s + 1)] = rest(s)
        f["p%d_cards" % (s + 1)] = prompts(s)
    return f


def gambling_scene():
    seat_nodes, team_nodes = seats()
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": ROOT + "/Tutorial",
        "difficulty": "EASY", "MGMode": "MG4PL",
        "mgPlayers": [ref(ROOT + "/Seats/Seat%d" % (s + 1), "MGPlayer") for s in range(4)],
        "players": [ref(ROOT + "/Seats/Seat%d" % (s + 1), "MG08Player") for s in range(4)],
        "teamList": [ref(ROOT + "/Teams/Team%d" % (s + 1), "MG08Team") for s in range(4)],
        "tableInterface": ref(ROOT, "MG08TableInterface"),
        "PlayCardTime": 5, "CheatTime": 1, "PointsToWin": 10, "gameTimer": 150,
        "useMultipleCheatSystem": True, "useBlindCheatSystem": False,
        "cheatInputRoot": "/Canvas/CheatHint",
        "timerSprites": ["digit_%d" % d for d in range(10)],
        "timerSprite_minutes_tens": ref("/Canvas/Clock/MinTens", "ToolkitSprite"),
        "timerSprite_minutes_units": ref("/Canvas/Clock/MinUnits", "ToolkitSprite"),
        "timerSprite_seconds_tens": ref("/Canvas/Clock/SecTens", "ToolkitSprite"),
        "timerSprite_seconds_units": ref("/Canvas/Clock/SecUnits", "ToolkitSprite"),
        "timer_text": ref("/Canvas/Clock/Text", "TextMesh")}
    objects = [
        {"name": "TableCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 5.4, "depth": -1,
                                                       "cullingMask": 1 << TABLE_LAYER, "backgroundColor": "#3A2418"}}]},
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360, "depth": 0,
                                                       "clearFlags": "Nothing",
                                                       "cullingMask": 0xFFFFFFFF ^ (1 << TABLE_LAYER),
                                                       "backgroundColor": "#3A2418"}}]},
        {"template": "_FONTMANAGER"},
        {"name": "GUIManager", "components": [{"class": "GUIManager"}]},
        table_world(), canvas(),
        node("MG_GAMBLING", components=[{"class": "MGGambling", "fields": fields},
                                        {"class": "MG08TableInterface", "fields": table_fields()}],
             children=[seat_nodes, team_nodes, tutorial_panel(ROOT, "MG_GAMBLING", [
                 "MG_GAMBLING_RULES_1", "MG_GAMBLING_RULES_2"], "MG_GAMBLING_CONTROLS")])]
    return {"objects": objects}


def art():
    chars, heads = [], []
    for p, c in zip(PREFIXES, ["#C87830", "#3080C8", "#A05030", "#30A080"]):
        heads.append({"name": "gambling_%s_head" % p, "frameSize": [48, 48], "pivot": [24, 24], "shape": "round",
                      "color": c, "pixelsPerUnit": 40, "labels": False,
                      "clips": [{"name": "%s_head_%s" % (p, pose), "frames": 2, "fps": 6,
                                 "wrap": "Loop" if pose in ("rest", "idle") else "Once", "events": []}
                                for pose in POSES]})
        clips = []
        for part in ("body", "shadow"):
            for pose in POSES:
                events = [{"frame": 1, "text": "PunchFx", "int": 0}] if part == "body" and pose == "punch" else []
                clips.append({"name": "%s_%s_%s" % (p, part, pose), "frames": 2, "fps": 6,
                              "wrap": "Loop" if pose in ("rest", "idle") else "Once", "events": events})
        fx = [{"name": "%s_%s" % (p, name), "frames": 3, "fps": 10, "wrap": wrap, "events": []}
              for name, wrap in (("card_slideIn", "Once"), ("card_slideIn_loop", "Loop"), ("card_slideOut", "Once"),
                                 ("card_punch", "Once"), ("punchFx", "Once"))]
        heads.append({"name": "gambling_%s_fx" % p, "frameSize": [40, 56], "pivot": [20, 28], "shape": "panel",
                      "color": "#FFFFFF", "pixelsPerUnit": 48, "labels": False, "clips": fx})
        chars.append({"name": "gambling_" + p, "frameSize": [64, 96], "pivot": [32, 48], "shape": "character",
                      "color": c, "pixelsPerUnit": 40, "clips": clips})
    cards = {"name": "gambling_cards", "frameSize": [48, 72], "pivot": [24, 36], "shape": "panel", "color": "#FFFFFF",
             "pixelsPerUnit": 60, "labels": True,
             "sprites": ["card_front_texture_" + t for t in TYPES] + ["card_back"]
             + ["symbol_%d_new" % (k + 1) for k in range(4)],
             "clips": [{"name": "card_flip", "frames": 2, "fps": 30, "wrap": "Once", "events": []},
                       {"name": "card_flip_back", "frames": 2, "fps": 30, "wrap": "Once", "events": []}]}
    arrows = {"name": "gambling_arrows", "frameSize": [48, 48], "pivot": [24, 24], "shape": "round", "color": "#FFFFFF",
              "pixelsPerUnit": 60, "labels": False, "sprites": ["arrow_up", "arrow_down", "arrow_left", "arrow_right", "ring"]}
    props = {"name": "gambling_props", "frameSize": [48, 48], "pivot": [24, 24], "shape": "box", "color": "#FFFFFF",
             "pixelsPerUnit": 48, "labels": False, "sprites": ["glow", "thumb", "table", "panel"]}
    digits = {"name": "gambling_digits", "frameSize": [32, 40], "shape": "glyphs", "color": "#FFEB04", "pixelsPerUnit": 1,
              "sprites": [{"name": "digit_%d" % d, "label": str(d), "style": "key"} for d in range(10)]}
    return {"collections": chars + heads + [cards, props, arrows, digits]}


def main():
    write_json(os.path.join(CONTENT, "scenes", "MG_GAMBLING.json"), gambling_scene())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_gambling.json"), art())


if __name__ == "__main__":
    main()
