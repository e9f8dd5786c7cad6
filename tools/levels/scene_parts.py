"""Pieces the level generators in this folder write into scenes alike."""


def quad(w, h, color, order, layer="Background"):
    """A flat coloured quad (a floor, a wall, a deck) drawn on `layer` at sorting order `order`."""
    fields = {"mesh": {"quad": [w, h]}, "material": {"shader": "Sprite/Default", "values": {"_Color": color}},
              "sortingOrder": order}
    if layer:
        fields["sortingLayerName"] = layer
    return {"class": "MeshRenderer", "fields": fields}


def corner(name, at, base):
    """An edge probe of a carried or dragged item: it stops the item where it would leave the ground."""
    return {"name": name, "transform": {"position": at},
            "components": [{"class": "DraggableItemCorner", "fields": {"baseVector": base}}]}


def coop_bench(x, trigger, seat, legs, layer):
    """A bench two heroes lift at its two ends and carry along x (its edge probes face along x only): the
    object "BENCH" at x, its area `trigger` (collider components), and the components of its seat, which
    rises when lifted, and of its legs, seen only while it stands."""
    return {"name": "BENCH", "layer": layer, "transform": {"position": [x, 0, 0]},
            "components": trigger + [{"class": "CoopItem", "fields": {
                "colliderMeaning": "AREA", "interactionPoints": ["/BENCH/EndLeft", "/BENCH/EndRight"],
                "onlyXAxis": True, "gfx": "/BENCH/Body", "onlyStationary": "/BENCH/Legs",
                "corners": ["/BENCH/CornerRight", "/BENCH/CornerLeft"]}}],
            "children": [
                {"name": "EndLeft", "transform": {"position": [-1.6, 0, 0]}},
                {"name": "EndRight", "transform": {"position": [1.6, 0, 0]}},
                corner("CornerRight", [1.2, 0, 0], [0.4, 0, 0]),
                corner("CornerLeft", [-1.2, 0, 0], [-0.4, 0, 0]),
                {"name": "Body", "children": [seat]},
                legs,
            ]}


def boss_test_level(base, floor_x, length, floor_color, heroes_x, objects, fight_logic, first, start_x, end_x):
    """A boss fight's test level on the boss test level's frame (`base`, its scene): a floor with its
    navigation mesh `length` long centred at `floor_x`, the two heroes at `heroes_x` and two units behind,
    the fight's `objects` after the screen camera, and the level logic: a start trigger at `start_x` that
    goes on to `first`, the fight's own items (`fight_logic`) and the level's end at `end_x`."""
    logic = [{"name": "TR_START", "transform": {"position": [start_x, 0, 0]},
              "components": [{"class": "LTrigger", "fields": {"GoOnEnter": first}}]}] + fight_logic + [
        {"name": "TR_END", "transform": {"position": [end_x, 0, 0]}, "components": [{"class": "LEndLevel"}]}]
    drop = {"AREA_BOSSTEST", "Floor", "FloorView", "Boss", "BOSSTEST", "TR_START", "TR_BOSS", "BF_BOSSTEST",
            "TR_END", "Quab", "Orvanel"}
    floor = [
        {"name": "Floor", "layer": 10, "transform": {"position": [floor_x, -0.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [length, 1, 10]}},
                        {"class": "NavMeshSource", "fields": {"size": [length, 1, 10]}},
                        {"class": "NavMeshSurface"}]},
        {"name": "FloorView", "transform": {"position": [floor_x, 0, 0], "rotation": [90, 0, 0]},
         "components": [{"class": "MeshRenderer", "fields": {
             "mesh": {"quad": [length, 12]},
             "material": {"shader": "Sprite/Default", "values": {"_Color": floor_color}},
             "sortingLayerName": "Background"}}]},
    ]
    heroes = [
        {"template": "Characters/HERO_QUAB", "name": "Quab", "transform": {"position": [heroes_x, 0, 0]}},
        {"template": "Characters/HERO_ORVANEL", "name": "Orvanel", "transform": {"position": [heroes_x - 2, 0, 2]}},
    ]
    out = []
    for o in base["objects"]:
        if o["name"] in drop:
            continue
        out.append(o)
        if o["name"] == "ScreenCamera":
            out += floor + heroes + objects
    at = next(i for i, o in enumerate(out) if o["name"] == "_LOGIC") + 1
    out[at:at] = logic
    return {"objects": out}
