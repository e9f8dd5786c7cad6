"""Pieces the level generators in this folder write into scenes alike."""


def quad(w, h, color, order, layer="Background"):
    """A flat coloured quad (a floor, a wall, a deck) drawn on `layer` at sorting order `order`."""
    fields = {"mesh": {"quad": [w, h]}, "material": {"shader": "Sprite/Default", "values": {"_Color": color}},
              "sortingOrder": order}
    if layer:
        fields["sortingLayerName"] = layer
    return {"class": "MeshRenderer", "fields": fields}
