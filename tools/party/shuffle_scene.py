"""The three-card shuffle's scene "MG_3CARDS" and its placeholder art, written by party_scenes.py.

The table object "MG_3CARDS" is scaled a hundred times, so the table is laid out in its own units (the
screen is 12.8 by 7.2 of them, a card 1.6 by 2.2); the tutorial card, the round counter and the time bar
stand beside it on the menu camera's pixel canvas.
"""
from party_scenes import HEROES, PANEL_X, GREY, WHITE, YELLOW, menu_scene_head, controls_manager, localized, node, ref, seat_controls_fields, sprite, text

ROOT = "/MG_3CARDS"
SLOT_X = [-3.3, -1.1, 1.1, 3.3]
SLOT_Y = -0.2
PLACE_X = [-4.5, -1.5, 1.5, 4.5]  # the players' places along the bottom edge
PLACE_Y = -2.9
FACES = ["card_face_%d" % (i + 1) for i in range(4)]
FLIPS = ["card_flip_%d" % (i + 1) for i in range(5)]
ANIMS = ["REST", "FREE", "DRAG", "GRAB1", "GRAB2", "HOLD", "FLIP", "TOSS_L", "TOSS_R", "FLIP_SIDE"]
DIRECTIONS = ["btn_left", "btn_up", "btn_down", "btn_right"]  # the stick direction that votes each slot
PERM = [1, 2, 0, 3]  # player k follows the table's card PERM[k]


def card(name, face, pos, order, shadow=True, scale=None, slot_path=None):
    path_children = [sprite("Face", "shuffle_cards", face, order=order)]
    if shadow:
        # The shadow stands two levels below the card, as the shadow expects.
        path_children.append(node("ShadowHolder", children=[
            sprite("Shadow", "shuffle_shadows", "card_shadow", (0, 0, 0.2), order=order - 5, color="#00000080",
                   extra=[{"class": "MG3Cards_CardShadow", "fields": {}}])]))
    o = node(name, pos=pos, children=path_children, components=[{"class": "MG3Cards_Card", "fields": {
        "firstFrameHide": "card_hide", "firstFrameReveal": "card_reveal"}}])
    if slot_path:
        o["components"][0]["fields"]["mySlot"] = ref(slot_path, "MG3Cards_Slot")
    if scale:
        o["transform"]["scale"] = list(scale)
    return o


def slot(i):
    path = ROOT + "/Slots/Slot%d" % i
    return node("Slot%d" % i, pos=(SLOT_X[i], SLOT_Y, 0), components=[{"class": "MG3Cards_Slot", "fields": {
        "state": "BUSY", "slotID": i, "myCard": ref(path + "/Card%d" % i, "MG3Cards_Card")}}], children=[
        sprite("Mat", "shuffle_mats", "slot_mat", (0, 0, 0.3), order=2),
        card("Card%d" % i, FACES[i], (0, 0, 0), 20, slot_path=path)])


def hand(name, other, pos, order):
    path = ROOT + "/" + name
    return node(name, pos=pos, components=[{"class": "MG3Cards_Hand", "fields": {
        "mgCardAnimations": ANIMS, "mgCardAnimSprites": ["hand_" + a.lower() for a in ANIMS],
        "otherHand": ref(ROOT + "/" + other, "MG3Cards_Hand"),
        "handSpriteRenderer": ref(path + "/Sprite", "ToolkitSprite"),
        "armTransform": path + "/Arm"}}], children=[
        sprite("Arm", "shuffle_hands", "arm", (0, 1.2, 0.05), order=order - 1),
        sprite("Sprite", "shuffle_hands", "hand_rest", order=order),
        node("ShadowHolder", children=[node("ShadowHolder2", children=[
            sprite("Shadow", "shuffle_hand_shadows", "hand_shadow", (0, 0, 0.2), order=3, color="#00000060",
                   extra=[{"class": "MG3Cards_HandShadow", "fields": {"myHand": path}}])])])])


def arrow(i):
    path = "/Arrows/Arrow%d" % i
    return node("Arrow%d" % i, pos=((SLOT_X[i]) * 100, 110, -1), components=[{"class": "MG_Multiplayer_Arrow", "fields": {
        "direction": ["LEFT", "UP", "DOWN", "RIGHT"][i],
        "buttonSprite": ref(path + "/Button", "ToolkitSprite"),
        "spriteUP": "btn_up", "spriteDOWN": "btn_down", "spriteLEFT": "btn_left", "spriteRIGHT": "btn_right"}}],
        children=[sprite("Button", "shuffle_arrows", DIRECTIONS[i], order=60)])


def player(k):
    return node("P%d" % (k + 1), pos=(PLACE_X[k], PLACE_Y - 0.9, 0),
                components=[{"class": "MG3Cards_Player", "fields": {"id": k}}])


def tutorial_card():
    seats = []
    for i in range(4):
        path = "/Tutorial/Seat%d" % (i + 1)
        seats.append(node("Seat%d" % (i + 1), pos=(PANEL_X[i], -200, 0), active=False, components=[
            {"class": "MGTutorialControls", "fields": seat_controls_fields(i, path)}], children=[
            sprite("Avatar", "party_icons", "avatar_" + HEROES[i], (0, 40, 0), order=43),
            text("Label", "P%d" % (i + 1), (0, -10, 0), 26, order=43),
            localized(text("Human", "", (0, -40, 0), 20, order=43, active=False), "MG_3CARDS_CONTROLS"),
            localized(text("Cpu", "", (0, -40, 0), 20, GREY, order=43, active=False), "PARTY_CPU")]))
    return node("Tutorial", active=False, components=[
        {"class": "ToolkitSprite", "fields": {"collection": "party_tutorial", "spriteName": "tutorial_card", "sortingOrder": 40}},
        controls_manager(["/Tutorial/Seat%d" % (i + 1) for i in range(4)], "MG_3CARDS_CONTROLS")],
        children=seats + [localized(text("Title", "", (0, 160, 0), 44, YELLOW, order=42), "MG_3CARDS", upper=True),
                          localized(text("Body", "", (0, 80, 0), 24, order=42), "MG_3CARDS_RULES_1"),
                          localized(text("Body2", "", (0, 40, 0), 24, order=42), "MG_3CARDS_RULES_2"),
                          localized(text("Body3", "", (0, 0, 0), 24, order=42), "MG_3CARDS_RULES_3"),
                          localized(text("Go", "", (0, -110, 0), 26, GREY, order=42), "MENU_PRESS_START")])


def time_bar():
    path = "/TimeBar"
    return node("TimeBar", pos=(-200, 300, -1), active=False, components=[{"class": "MG3Cards_TimeBar", "fields": {
        "timeBar": path + "/Container", "barContainer": path + "/Container",
        "bar": ref(path + "/Container/HpBar", "HUDHpBar")}}], children=[
        node("Container", active=False, children=[
            node("HpBar", components=[{"class": "HUDHpBar", "fields": {
                "BAR_W": 400, "BAR_H": 16, "positiveBar": path + "/Container/HpBar/Positive",
                "negativeBar": path + "/Container/HpBar/Negative"}}], children=[
                {"name": "Back", "components": [{"class": "SlicedSprite", "fields": {
                    "sprite": "hud_bars/bar", "dimensions": [400, 16], "color": "#202028", "sortingOrder": 70, "anchor": "LowerLeft"}}]},
                {"name": "Negative", "components": [{"class": "SlicedSprite", "fields": {
                    "sprite": "hud_bars/bar", "dimensions": [400, 16], "color": "#E03030", "sortingOrder": 71, "anchor": "LowerLeft"}}]},
                {"name": "Positive", "components": [{"class": "SlicedSprite", "fields": {
                    "sprite": "hud_bars/bar", "dimensions": [400, 16], "color": "#FFEB04", "sortingOrder": 72, "anchor": "LowerLeft"}}]}])])])


def scene():
    slots = [slot(i) for i in range(4)]
    dupes = [card("Dupe%d" % i, FACES[i], (5.4, 2.6 - 0.05 * i, -0.01 * i), 30 + i, shadow=False, scale=(0.5, 0.5, 1))
             for i in range(4)]
    places = [node("P%dWinCardPos" % (i + 1), pos=(PLACE_X[i], PLACE_Y, 0)) for i in range(4)]
    # A place is named after the player whose card lands there: place i + 1 takes the display card i, which
    # belongs to the player with PERM value i.
    labels = []
    for i in range(4):
        k = PERM.index(i)
        labels.append(text("PlaceLabel%d" % (i + 1), "P%d" % (k + 1), (PLACE_X[i] * 100, (PLACE_Y + 0.8) * 100, 0), 26,
                           order=44))
    fields = {
        "MGCamera": ref("/Main Camera", "Camera"), "tutorialGo": "/Tutorial",
        "difficulty": "MEDIUM", "MGMode": "MG4PL",
        "mgPlayers": [ref(ROOT + "/Players/P%d" % (k + 1), "MGPlayer") for k in range(4)],
        "playerList": [ref(ROOT + "/Players/P%d" % (k + 1), "MG3Cards_Player") for k in range(4)],
        "leftHand": ref(ROOT + "/LeftHand", "MG3Cards_Hand"), "rightHand": ref(ROOT + "/RightHand", "MG3Cards_Hand"),
        "cardSlotList": [ref(ROOT + "/Slots/Slot%d" % i, "MG3Cards_Slot") for i in range(4)],
        "cardList": [ref(ROOT + "/Slots/Slot%d/Card%d" % (i, i), "MG3Cards_Card") for i in range(4)],
        "originalCardList": [ref(ROOT + "/Slots/Slot%d/Card%d" % (i, i), "MG3Cards_Card") for i in range(4)],
        "dupesCardList": [ref(ROOT + "/Dupes/Dupe%d" % i, "MG3Cards_Card") for i in range(4)],
        "timeBar": ref("/TimeBar", "MG3Cards_TimeBar"),
        "flipSprites": FLIPS,
        "selectionArrows": [ref("/Arrows/Arrow%d" % i, "MG_Multiplayer_Arrow") for i in range(4)],
        "remaningRounds_text": ref("/Rounds/Count", "TextMesh"),
        "inputSpritesRoot": "/Arrows"}
    table = node("MG_3CARDS", components=[{"class": "MG3Cards", "fields": fields}], children=[
        sprite("Felt", "shuffle_table", "table", (0, 0, 1), order=0),
        node("Slots", children=slots),
        node("Dupes", children=dupes),
        node("Places", children=places),
        hand("RightHand", "LeftHand", (-4.6, 2.4, -0.5), 40),
        hand("LeftHand", "RightHand", (4.6, 2.4, -0.5), 42),
        node("Players", children=[player(k) for k in range(4)])])
    table["transform"]["scale"] = [100, 100, 1]
    objects = menu_scene_head("#10301C") + [
        table,
        node("Arrows", active=False, children=[arrow(i) for i in range(4)]),
        node("Rounds", pos=(520, 290, -1), children=[localized(text("Label", "", (0, 30, 0), 20, GREY, order=44), "MG_3CARDS_ROUNDS_LEFT"),
                                                      text("Count", "3/3", (0, -10, 0), 36, WHITE, order=44)]),
        node("PlaceLabels", children=labels),
        time_bar(),
        tutorial_card()]
    return {"objects": objects}


def art():
    return [
        {"name": "shuffle_table", "frameSize": [1280, 720], "pivot": [640, 360], "shape": "panel", "color": "#1E6A34",
         "pixelsPerUnit": 100, "labels": False, "sprites": ["table"]},
        {"name": "shuffle_mats", "frameSize": [190, 250], "pivot": [95, 125], "shape": "box", "color": "#165228",
         "pixelsPerUnit": 100, "labels": False, "sprites": ["slot_mat"]},
        {"name": "shuffle_cards", "frameSize": [160, 220], "pivot": [80, 110], "shape": "panel", "color": "#F0F0E8",
         "pixelsPerUnit": 100, "labels": True, "sprites": FACES + ["card_hide", "card_reveal"] + FLIPS},
        {"name": "shuffle_hands", "frameSize": [140, 140], "pivot": [70, 70], "shape": "round", "color": "#E8B48C",
         "pixelsPerUnit": 100, "labels": True, "sprites": ["hand_" + a.lower() for a in ANIMS] + ["arm"]},
        # A shadow stands at about half its sprite's size (its scale follows the height), so the shadow
        # sprites are drawn twice as large as the card and the hand.
        {"name": "shuffle_shadows", "frameSize": [340, 460], "pivot": [170, 230], "shape": "box", "color": "#000000",
         "pixelsPerUnit": 100, "labels": False, "sprites": ["card_shadow"]},
        {"name": "shuffle_hand_shadows", "frameSize": [290, 290], "pivot": [145, 145], "shape": "round", "color": "#000000",
         "pixelsPerUnit": 100, "labels": False, "sprites": ["hand_shadow"]},
        {"name": "shuffle_arrows", "frameSize": [64, 64], "pivot": [32, 32], "shape": "round", "color": "#4080E0",
         "pixelsPerUnit": 1, "labels": True, "sprites": DIRECTIONS + ["btn_card"]}]
