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
