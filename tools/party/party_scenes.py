#!/usr/bin/env python3
"""Writes the party mode's scenes and templates and their placeholder art list:

  content/scenes/MG_PARTYGAME.json          player selection (join and hero panels, countdown), the
                                            minigame carousel and the party manager with its chain
  content/scenes/MG_PARTYGAME_RESULTS.json  the party's final standings
  content/resources/MGResults.json          the results screen every minigame opens at its end
  content/sprites/placeholders_party.json   the art list; draw it with
                                            `placeholder_art sprites/placeholders_party.json sprites`

The screens are laid out on the menu camera's canvas (1280 by 720 units, origin in the middle); the
camera draws nearer objects over farther ones, so the carousel stands a unit in front of the seats.

    python3 tools/party/party_scenes.py [content-folder]
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"

HEROES = ["quab", "orvanel", "quab_alt", "orvanel_alt"]
HERO_COLOURS = {"quab": "#C04030", "orvanel": "#3868C0", "quab_alt": "#E07860", "orvanel_alt": "#70A0E0"}
NAMES = ["Quab Drammel", "Orvanel Vatt", "Caddoro", "Fornaxi"]
# The party's chain: the eight minigames, each written by its own scene writer.
CHAIN = ["MG_BINGE"]
CHAIN += ["MG_WALLBALL"]
CHAIN += ["MG_TRAINING"]
CHAIN += ["MG_BANANABOAT"]
CHAIN += ["MG_3CARDS"]  # the three-card shuffle, written by tools/party/shuffle_scene.py
CHAIN += ["MG_CHORUS"]
CHAIN += ["MG_AIRBOATS"]
CHAIN += ["MG_GAMBLING"]
PANEL_X = [-450, -150, 150, 450]  # one column per seat
WHITE, YELLOW, GREY = "#FFFFFF", "#FFEB04", "#A0A0A0"


PLACE_INK = "#20182C"  # the final place, written on seats of every player colour (yellow included)

def ref(path, component):
    return {"path": path, "component": component}


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def text(name, value, pos, size=32, color=WHITE, order=20, active=True, anchor="MiddleCenter"):
    o = {"name": name, "transform": {"position": list(pos)},
         "components": [{"class": "TextMesh", "fields": {"text": value, "fontSize": size, "anchor": anchor,
                                                          "alignment": "Center", "color": color,
                                                          "sortingOrder": order}}]}
    if not active:
        o["active"] = False
    return o


def localized(o, sentence, upper=False):
    """A text object that shows the sentence of that ID in the current language (`upper`: in capitals, as a
    card's title)."""
    fields = {"sentenceID": sentence}
    if upper:
        fields["textToUpper"] = True
    o["components"].append({"class": "LocalizeTextMesh", "fields": fields})
    return o


def seat_controls_fields(i, path):
    """The `MGTutorialControls` of seat `i`'s block at `path`: its "Human" text carries the localized
    control description that the card's manager names (`controls_manager`)."""
    return {"playerID": i, "localizedControls": ref(path + "/Human", "LocalizeTextMesh"),
            "toActivateIfHUMAN": [path + "/Human"], "toActivateIfCPU": [path + "/Cpu"]}


def controls_manager(seat_paths, sentence):
    """The `MGTutorialControls_Manager` of a tutorial card: the party blocks and the sentence their people read."""
    return {"class": "MGTutorialControls_Manager", "fields": {
        "pgPlayerControlsID": sentence,
        "partyGamePlayerControls": [ref(path, "MGTutorialControls") for path in seat_paths]}}


def sprite(name, collection, sprite_name, pos=(0, 0, 0), order=5, scale=None, active=True, color=None,
           extra=(), enabled=True):
    fields = {"collection": collection, "spriteName": sprite_name, "sortingOrder": order}
    if color:
        fields["color"] = color
    o = {"name": name, "transform": {"position": list(pos)},
         "components": [{"class": "ToolkitSprite", "fields": fields}] + list(extra)}
    if not enabled:
        o["components"][0]["enabled"] = False
    if scale:
        o["transform"]["scale"] = list(scale)
    if not active:
        o["active"] = False
    return o


def node(name, children=(), pos=(0, 0, 0), components=(), active=True):
    o = {"name": name, "transform": {"position": list(pos)}, "components": list(components),
         "children": list(children)}
    if not active:
        o["active"] = False
    return o


def hint(name, pos, action, label, path):
    """A button prompt: the action's key or button and what it does (`path`: the prompt's own object)."""
    return {"name": name, "transform": {"position": list(pos)},
            "components": [{"class": "MGButtonHint", "fields": {"actionID": action,
                                                                 "keyboardTextMesh": ref(path, "TextMesh")}},
                           {"class": "TextMesh", "fields": {"text": label, "fontSize": 24, "anchor": "MiddleCenter",
                                                            "alignment": "Center", "color": WHITE,
                                                            "sortingOrder": 22}}]}


def menu_scene_head(background):
    return [{"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"class": "Camera", "fields": {"orthographic": True, "orthographicSize": 360,
                                                           "depth": 0, "backgroundColor": background}}]},
            {"template": "_FONTMANAGER"},
            {"name": "GUIManager", "components": [{"class": "GUIManager"}]}]


# ---- MG_PARTYGAME ----

def selection_panel_template():
    """The hero-selection panel each joined seat gets a copy of (the menu places it on the seat's join
    panel). Paths are from the scene root, where the template object stands."""
    root = "/PartyGame/Canvas/PlayerSelectionTemplate"
    return node("PlayerSelectionTemplate", active=False, components=[{"class": "PartyGameMenu_SelectCharacter", "fields": {
        "playerText": ref(root + "/PlayerText", "TextMesh"),
        "avatarSprite": ref(root + "/Avatar", "ToolkitSprite"),
        "characterSprite": ref(root + "/Character", "ToolkitSprite"),
        "inputSprite": ref(root + "/Input", "ToolkitSprite"),
        "leftArrowSprite": ref(root + "/LeftArrow", "ToolkitSprite"),
        "rightArrowSprite": ref(root + "/RightArrow", "ToolkitSprite"),
        "characterName": ref(root + "/CharacterName", "TextMesh"),
        "EnabledOnSelected": [ref(root + "/ReadyTick", "ToolkitSprite")],
        "EnabledOnSelecting": [ref(root + "/LeftArrow", "ToolkitSprite"), ref(root + "/RightArrow", "ToolkitSprite")],
        "SetActiveOnSelected": [root + "/Ready"],
        "SetActiveOnSelecting": [root + "/Choose"],
        "spriteToColor": [ref(root + "/Frame", "ToolkitSprite")],
        "selectButton": ref(root + "/SelectHint", "MGButtonHint"),
        "cancelButton": ref(root + "/CancelHint", "MGButtonHint")}}], children=[
        sprite("Frame", "party_frames", "seat_frame", order=2, scale=(4.4, 7.6, 1)),
        text("PlayerText", "", (0, 215, 0), 30),
        sprite("Character", "party_heroes", "hero_quab", (0, 40, 0), order=6),
        sprite("Avatar", "party_icons", "avatar_quab", (-80, 160, 0), order=7),
        sprite("Input", "party_icons", "input_keyboard", (80, 160, 0), order=7),
        sprite("LeftArrow", "party_icons", "arrow_left", (-115, 40, 0), order=7),
        sprite("RightArrow", "party_icons", "arrow_right", (115, 40, 0), order=7),
        text("CharacterName", "", (0, -95, 0), 28, YELLOW),
        sprite("ReadyTick", "party_icons", "ready_tick", (0, -150, 0), order=8, enabled=False),
        localized(text("Ready", "", (0, -200, 0), 30, YELLOW, active=False), "PARTY_SEAT_READY"),
        localized(text("Choose", "", (0, -150, 0), 24, GREY), "PARTY_CHOOSE"),
        localized(hint("SelectHint", (0, -240, 0), "Menu_Confirm", "", root + "/SelectHint"), "PARTY_SELECT"),
        localized(hint("CancelHint", (0, -270, 0), "Menu_Abort", "", root + "/CancelHint"), "PARTY_BACK")])


def join_panel(i):
    path = "/PartyGame/Canvas/Join%d" % (i + 1)
    return node("Join%d" % (i + 1), pos=(PANEL_X[i], -20, 0),
                components=[{"class": "PartyGameMenu_Join", "fields": {"playerText": ref(path + "/PlayerText", "TextMesh"),
                                                                        "playerIndex": i}}],
                children=[sprite("Frame", "party_frames", "seat_frame", order=2, scale=(4.4, 7.6, 1), color="#606060"),
                          text("PlayerText", "Player %d" % (i + 1), (0, 215, 0), 30),
                          localized(text("PressToJoin", "", (0, 0, 0), 22, GREY), "PARTY_PRESS_TO_JOIN"),
                          localized(text("Computer", "", (0, -40, 0), 18, GREY), "PARTY_COMPUTER_PLAYS")])


def preview_card():
    root = "/PartyGame/MinigameSelection/PreviewTemplate"
    return node("PreviewTemplate", active=False, components=[{"class": "PartyGame_MinigamePreview", "fields": {
        "minigamePreviewRenderer": ref(root + "/Picture", "ToolkitSprite"),
        "minigamePreviewText": ref(root + "/Title", "TextMesh"),
        "localize": ref(root + "/Title", "LocalizeTextMesh")}}], children=[
        sprite("Picture", "party_cards", "preview_" + CHAIN[0], order=54),
        localized(text("Title", "", (0, -120, 0), 28, WHITE, order=60), "")])


def pulse(o):
    """A text that pulses in size."""
    o["components"].append({"class": "GUIPulseText", "fields": {}})
    return o


# The carousel's arrows rest at scale 11 and shrink towards 6.666 while the stick points their way; the
# picture under each is drawn at a eleventh so that the arrow at rest keeps the size of its art.
ARROW_SCALE = 11


def carousel_arrow(name, sprite_name, x):
    inverse = 1.0 / ARROW_SCALE
    return {"name": name, "transform": {"position": [x, 0, 0], "scale": [ARROW_SCALE, ARROW_SCALE, 1]},
            "components": [], "children": [sprite("Sprite", "party_icons", sprite_name, order=58,
                                                  scale=(inverse, inverse, 1))]}


def party_scene():
    carousel = "/PartyGame/MinigameSelection"
    objects = menu_scene_head("#202848") + [
        node("PartyGame", components=[{"class": "PartyGame_PlayerSelection", "fields": {
            "partyGameManager": ref("/PartyGameManager", "PartyGameManager"),
            "minigameSelectionMenu": ref(carousel, "PartyGame_MinigameSelection"),
            "playerJoinGO": [ref("/PartyGame/Canvas/Join%d" % (i + 1), "PartyGameMenu_Join") for i in range(4)],
            "playerSelectionTemplate": "/PartyGame/Canvas/PlayerSelectionTemplate",
            "keyboard_Sprite": "input_keyboard", "controllerPS_Sprite": "input_pad",
            "characterSprites": ["hero_" + h for h in HEROES],
            "avatarSprites": ["avatar_" + h for h in HEROES],
            "startGameContainer": "/PartyGame/Canvas/StartGame",
            "startGameNumber_text": ref("/PartyGame/Canvas/StartGame/Number", "TextMesh")}}], children=[
            node("Canvas", children=[
                localized(text("Title", "", (0, 320, 0), 48, YELLOW), "MENU_PARTYGAME"),
                pulse(localized(text("Keys", "", (0, -330, 0), 20, GREY), "PARTY_JOIN_KEYS"))]
                + [join_panel(i) for i in range(4)] + [
                selection_panel_template(),
                node("StartGame", pos=(0, 0, 0), active=False, children=[
                    sprite("Backdrop", "party_frames", "start_backdrop", order=30, scale=(8, 4, 1), color="#000000C0"),
                    localized(text("Label", "", (0, 60, 0), 40, WHITE, order=32), "PARTY_GET_READY"),
                    text("Number", "4", (0, -20, 0), 96, YELLOW, order=32)])]),
            node("MinigameSelection", pos=(0, 40, -1), active=False, components=[
                {"class": "PartyGame_MinigameSelection", "fields": {
                    "partyGameManager": ref("/PartyGameManager", "PartyGameManager"),
                    "playerSelectionMenu": ref("/PartyGame", "PartyGame_PlayerSelection"),
                    "minigamePreviewTemplate": carousel + "/PreviewTemplate",
                    "xOffset": 330,
                    "minigamePrevewSpriteList": ["preview_" + s for s in CHAIN],
                    "controlsList": [carousel + "/Controls"],
                    "joinPulseText": ref("/PartyGame/Canvas/Keys", "GUIPulseText"),
                    "rightArrow": carousel + "/Controls/RightArrow",
                    "leftArrow": carousel + "/Controls/LeftArrow",
                    "rightArrowToColor": [ref(carousel + "/Controls/RightArrow/Sprite", "ToolkitSprite")],
                    "leftArrowToColor": [ref(carousel + "/Controls/LeftArrow/Sprite", "ToolkitSprite")]}}], children=[
                sprite("Backdrop", "party_frames", "carousel_backdrop", (0, -40, 0.5), order=50, scale=(20, 11.25, 1), color="#10182CF0"),
                preview_card(),
                node("Controls", active=False, children=[
                    carousel_arrow("LeftArrow", "arrow_left", -560),
                    carousel_arrow("RightArrow", "arrow_right", 560),
                    localized(text("Hint", "", (0, -220, 0), 22, WHITE, order=60), "PARTY_CAROUSEL_HINT")])])]),
        node("PartyGameManager", active=False, components=[{"class": "PartyGameManager", "fields": {
            "partyameSceneList": CHAIN, "randomize": True, "minigameChainLenght": len(CHAIN)}}])]
    return {"objects": objects}


# ---- MGResults (template) ----

def results_template():
    rows = []
    for i in range(4):
        rows.append(node("Row%d" % (i + 1), pos=(PANEL_X[i], 0, 0), children=[
            sprite("Frame", "party_frames", "result_row", order=41, scale=(4.2, 5.6, 1), color="#303050"),
            sprite("Winner", "party_frames", "winner_frame", order=40, scale=(4.6, 6.0, 1), color=YELLOW, active=False),
            text("Name", "P%d" % (i + 1), (0, 150, 0), 30, order=44),
            sprite("Face", "party_icons", "avatar_" + HEROES[i], (0, 70, 0), order=43),
            sprite("Trophy", "party_icons", "trophy_1", (0, -20, 0), order=43),
            text("Points", "", (0, -90, 0), 30, YELLOW, order=44),
            text("Total", "", (0, -140, 0), 34, WHITE, order=44)]))
    fields = {
        "PlayerNameList": [ref("Rows/Row%d/Name" % (i + 1), "TextMesh") for i in range(4)],
        "PtsList": [ref("Rows/Row%d/Points" % (i + 1), "TextMesh") for i in range(4)],
        "TotalScoreList": [ref("Rows/Row%d/Total" % (i + 1), "TextMesh") for i in range(4)],
        "WinnerFrameList": ["Rows/Row%d/Winner" % (i + 1) for i in range(4)],
        "FacesSpriteList": ["avatar_" + h for h in HEROES],
        "PlayerFacesIcoList": [ref("Rows/Row%d/Face" % (i + 1), "ToolkitSprite") for i in range(4)],
        "TrophySpriteList": ["trophy_%d" % (p + 1) for p in range(4)],
        "TrophyIcoList": [ref("Rows/Row%d/Trophy" % (i + 1), "ToolkitSprite") for i in range(4)],
        "partyGame_root": "Party", "storyMode_root": "Story",
        "winnerRibbon": ref("Ribbon", "ToolkitSprite"), "winnerText": ref("RibbonText", "TextMesh"),
        "storyWinRoot": "Story/Win", "storyLooseRoot": "Story/Lose",
        "SingleModeRoot": "Party/Single", "SequenceModeRoot": "Party/Sequence",
        "remaningMinigamesText": ref("Party/Progress", "TextMesh"),
        "nextMGTimerText": ref("Party/Sequence/Timer", "TextMesh")}
    root = node("MGResults", components=[{"class": "MGResults", "fields": fields}], children=[
        sprite("Backdrop", "party_frames", "results_backdrop", order=38, scale=(20, 11.25, 1), color="#000000D0"),
        sprite("Ribbon", "party_frames", "winner_ribbon", (0, 260, 0), order=42, scale=(8, 1.2, 1)),
        text("RibbonText", "", (0, 260, 0), 40, WHITE, order=44),
        node("Rows", children=rows),
        node("Party", active=False, children=[
            text("Progress", "", (0, -230, 0), 30, WHITE, order=44),
            node("Single", active=False, children=[
                localized(text("Hint", "", (0, -290, 0), 22, order=44), "PARTY_RESULTS_HINT")]),
            node("Sequence", active=False, children=[
                localized(text("Hint", "", (-40, -290, 0), 22, order=44), "PARTY_NEXT_MINIGAME_IN"),
                text("Timer", "", (100, -290, 0), 28, YELLOW, order=44)])]),
        node("Story", active=False, children=[
            localized(text("Win", "", (0, -230, 0), 44, YELLOW, order=44, active=False), "PARTY_WELL_DONE", upper=True),
            localized(text("Lose", "", (0, -230, 0), 44, GREY, order=44, active=False), "PARTY_TOO_BAD", upper=True)])])
    return {"root": root}


# ---- MG_PARTYGAME_RESULTS ----

def final_results_scene():
    panels = []
    for i in range(4):
        path = "/FinalResults/P%d" % (i + 1)
        panels.append(node("P%d" % (i + 1), pos=(PANEL_X[i], 0, 0), components=[
            {"class": "PartyGame_FinalResults_Player", "fields": {
                "finalResults": ref("/FinalResults", "PartyGame_FinalResults"),
                "scoreText": ref(path + "/Score", "TextMesh"), "placeText": ref(path + "/Place", "TextMesh"),
                "playerName": ref(path + "/Name", "TextMesh"),
                "spritesToColor": [ref(path + "/Frame", "ToolkitSprite")],
                "characterSprite": ref(path + "/Character", "ToolkitSprite"),
                "playerID": i, "trophy": ref(path + "/Trophy", "ToolkitSprite")}}], children=[
            sprite("Frame", "party_frames", "seat_frame", order=2, scale=(4.4, 7.6, 1)),
            text("Name", "", (0, 215, 0), 28),
            sprite("Character", "party_heroes", "hero_" + HEROES[i], (0, 60, 0), order=6),
            text("Score", "0", (0, -205, 0), 40, WHITE, order=12),
            text("Place", "", (0, -150, 0), 48, PLACE_INK, order=12),
            sprite("Trophy", "party_icons", "trophy_1", (0, 10, 0), order=10, active=False)]))
    objects = menu_scene_head("#2A2048") + [
        node("FinalResults", components=[{"class": "PartyGame_FinalResults", "fields": {
            "characterSprites": ["hero_" + h for h in HEROES],
            "throphySprites": ["trophy_%d" % (p + 1) for p in range(4)],
            "inputIconsContainer": "/FinalResults/Hints"}}],
             children=[localized(text("Title", "", (0, 320, 0), 48, YELLOW), "PARTY_FINAL_RESULTS")] + panels + [
                 node("Hints", pos=(0, -300, 0), active=False, children=[
                     localized(text("Again", "", (-200, 0, 0), 26), "PARTY_NEW_PARTY"),
                     localized(text("Menu", "", (200, 0, 0), 26), "PARTY_BACK_TO_MENU")])])]
    return {"objects": objects}


# ---- art ----

def art():
    import shuffle_scene  # here, not at the top: it takes its helpers from this module
    return {"collections": [
        # The player card's pictures carry no sprite name: a hero is told by its colour, the rest by a
        # short mark of their own.
        {"name": "party_heroes", "frameSize": [160, 200], "pivot": [80, 100], "shape": "panel", "color": "#C87830", "pixelsPerUnit": 1,
         "labels": True, "sprites": [{"name": "hero_" + h, "label": "", "color": HERO_COLOURS[h]} for h in HEROES]},
        {"name": "party_icons", "frameSize": [64, 64], "pivot": [32, 32], "shape": "round", "color": "#E0C040", "pixelsPerUnit": 1,
         "labels": True, "sprites": [{"name": "avatar_" + h, "label": "", "color": HERO_COLOURS[h]} for h in HEROES]
         + [{"name": "trophy_%d" % (p + 1), "label": str(p + 1)} for p in range(4)]
         + [{"name": n, "label": mark} for n, mark in (("input_keyboard", "KEY"), ("input_pad", "PAD"),
                                                        ("arrow_left", "<"), ("arrow_right", ">"), ("ready_tick", "OK"))]},
        {"name": "party_frames", "frameSize": [64, 64], "pivot": [32, 32], "shape": "box", "color": "#FFFFFF", "pixelsPerUnit": 1,
         "labels": False, "sprites": ["seat_frame", "result_row", "winner_frame", "winner_ribbon", "start_backdrop",
                                      "carousel_backdrop", "results_backdrop"]},
        {"name": "party_cards", "frameSize": [320, 180], "pivot": [160, 90], "shape": "panel", "color": "#3C7850", "pixelsPerUnit": 1,
         "labels": True, "sprites": ["preview_MG_BINGE"]
         + ["preview_MG_WALLBALL"]
         + ["preview_MG_TRAINING"]
         + ["preview_MG_BANANABOAT"]
         + ["preview_MG_3CARDS"]
         + ["preview_MG_CHORUS"]
         + ["preview_MG_AIRBOATS"]
         + ["preview_MG_GAMBLING"]},
        {"name": "party_tutorial", "frameSize": [1040, 600], "pivot": [520, 300], "shape": "panel", "color": "#283C64", "pixelsPerUnit": 1,
         "labels": False, "sprites": ["tutorial_card"]}] + shuffle_scene.art()}


def main():
    import shuffle_scene
    write_json(os.path.join(CONTENT, "scenes", "MG_PARTYGAME.json"), party_scene())
    write_json(os.path.join(CONTENT, "scenes", "MG_PARTYGAME_RESULTS.json"), final_results_scene())
    write_json(os.path.join(CONTENT, "resources", "MGResults.json"), results_template())
    write_json(os.path.join(CONTENT, "sprites", "placeholders_party.json"), art())
    write_json(os.path.join(CONTENT, "scenes", "MG_3CARDS.json"), shuffle_scene.scene())


# ---- pieces the minigames' scene writers share ----

def tutorial_seat(root, i, controls):
    """One seat's block of a minigame's tutorial card (`root`: the minigame object's path): its controls
    (the sentence `controls`) for a person, "CPU" for the computer."""
    path = root + "/Tutorial/Seat%d" % (i + 1)
    return node("Seat%d" % (i + 1), pos=(PANEL_X[i], -200, 0), active=False, components=[
        {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
        sprite("Avatar", "party_icons", "avatar_" + HEROES[i], (0, 40, 0), order=43),
        text("Label", "P%d" % (i + 1), (0, -10, 0), 26, order=43),
        localized(text("Human", "", (0, -40, 0), 18, order=43, active=False), controls),
        localized(text("Cpu", "", (0, -40, 0), 20, GREY, order=43, active=False), "PARTY_CPU")])


def tutorial_panel(root, title, lines, controls):
    """A minigame's tutorial card on the menu canvas: the title, the rules' lines and each seat's block, each
    the sentence of that ID (the title in capitals)."""
    body = [localized(text("Body%d" % (k + 1), "", (0, 60 - 35 * k, 0), 22, order=42), line)
            for k, line in enumerate(lines)]
    return node("Tutorial", active=False, components=[
        {"class": "ToolkitSprite", "fields": {"collection": "party_tutorial", "spriteName": "tutorial_card",
                                              "sortingOrder": 40}},
        controls_manager([root + "/Tutorial/Seat%d" % (i + 1) for i in range(4)], controls)],
        children=[tutorial_seat(root, i, controls) for i in range(4)]
        + [localized(text("Title", "", (0, 130, 0), 44, YELLOW, order=42), title, upper=True)] + body
        + [localized(text("Go", "", (0, -110, 0), 26, GREY, order=42), "MENU_PRESS_START")])


def selection_arrow(name, root, collection, pos=(0, 0, 0), direction=None, order=42):
    """An `MG_Multiplayer_Arrow` at `root` (its own path): the button of its direction ("arrow_up" ...
    of `collection`) and one ring per number of selecting seats, nested smaller inside each other."""
    fields = {"buttonSprite": ref(root + "/Button", "ToolkitSprite"),
              "spriteUP": "arrow_up", "spriteDOWN": "arrow_down", "spriteLEFT": "arrow_left", "spriteRIGHT": "arrow_right",
              "unselected_root": root + "/Unselected",
              "selectedByOne_root": root + "/One", "selectedByTwo_root": root + "/Two",
              "selectedByThree_root": root + "/Three", "selectedByForth_root": root + "/Four"}
    if direction:
        fields["direction"] = direction
    rings = (("One", 1), ("Two", 2), ("Three", 3), ("Four", 4))
    for n, (_, count) in enumerate(rings, 1):
        fields["border_%d_renderers" % n] = [ref(root + "/%s/R%d" % (rings[n - 1][0], i), "ToolkitSprite")
                                             for i in range(count)]
    button = "arrow_" + direction.lower() if direction else "arrow_up"
    return node(name, pos=pos, components=[{"class": "MG_Multiplayer_Arrow", "fields": fields}], children=[
        sprite("Button", collection, button, order=order),
        node("Unselected", children=[sprite("Ring", collection, "ring", order=order - 1, color="#FFFFFF60")])]
        + [node(n, active=False, children=[sprite("R%d" % i, collection, "ring", order=order - 1 - i,
                                                  scale=(1 - 0.15 * i, 1 - 0.15 * i, 1)) for i in range(c)])
           for n, c in rings])


if __name__ == "__main__":
    main()
