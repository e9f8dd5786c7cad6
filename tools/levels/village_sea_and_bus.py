#!/usr/bin/env python3
"""Adds the village's sea stretch (the raft at sea west of the street) and the bus of children to
content/scenes/LVL01_VILLAGE.json, and hooks them to the opening and the street fight. Only these objects
and hooks are written: the rest of the scene is left as it stands. Run again after a change: it replaces
what it added before.

    python3 tools/levels/village_sea_and_bus.py [content/scenes/LVL01_VILLAGE.json]
"""
import json

from scene_parts import quad
import sys

from story_level import quad

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/LVL01_VILLAGE.json"
OWN = ("SEA_VOYAGE", "BUS_CHILDREN", "CamMarkSea")


def kid_sprite(order, clip):
    return [{"class": "ToolkitSprite", "fields": {"collection": "village_kids", "sortingOrder": order}},
            {"class": "SpriteAnimator", "fields": {"library": "village_kids", "playAutomatically": False}}]


def sea():
    # The raft's bob builds on the last frame's height, so its swing is about mag / (speed x frame time):
    # 0.006 at 2.2 rad/s rides about a quarter unit over the waves at sixty frames a second.
    raft_riders = [
        {"name": "Deck", "transform": {"position": [0, 0, 0], "rotation": [90, 0, 0]},
         "components": [quad(7, 3.2, [0.55, 0.36, 0.2, 1], 3)]},
        {"name": "Mast", "transform": {"position": [0.5, 2.5, 0.6]},
         "components": [quad(0.35, 5, [0.42, 0.27, 0.14, 1], 4)],
         "children": [{"name": "Sail", "transform": {"position": [1.2, 0.6, 0]},
                       "components": [quad(2.2, 3, [0.93, 0.9, 0.8, 1], 4)]}]},
        {"name": "MastFigure", "transform": {"position": [0.5, 4.6, 0.5]},
         "components": [quad(0.8, 1.2, [0.31, 0.5, 0.75, 1], 5)]},
        {"name": "Bundle", "transform": {"position": [-2.2, 0.5, -0.4]},
         "components": [quad(1.2, 1, [0.6, 0.52, 0.3, 1], 5)]},
        {"name": "Stern", "transform": {"position": [-3.6, 0.05, 0]}},
    ]
    return {
        "name": "SEA_VOYAGE", "transform": {"position": [-27, 0, 0]},
        "components": [
            # The raft sails in toward the shore while the opening looks out over the sea, at a walking
            # pace that keeps it well off the beach (it has about eight seconds to go).
            {"class": "LVL01MoveRaft", "fields": {"_state": "FLOATING", "mag": 0.006, "speed": 2.2, "speedMove": 0.8,
                                                  "objects": ["/SEA_VOYAGE/Raft"],
                                                  "speedMoveCurve": [[0, 0], [2, 1]]}},
            {"class": "LVL01RaftRipples", "fields": {"ripplePrefabs": ["Levels/LVL01/Ripple"],
                                                     "rippleSources": ["/SEA_VOYAGE/Raft/Stern"],
                                                     "ripplesContainer": "/SEA_VOYAGE/Ripples",
                                                     "minMaxDisplacement": [1.5, 3], "minMaxScaleY": [1.2, 2.2],
                                                     "minMaxRippleFrequency": [0.8, 1.5]}},
            {"class": "LVL01MastSHaker", "fields": {"mast": "/SEA_VOYAGE/Raft/Mast",
                                                    "orvanel": "/SEA_VOYAGE/Raft/MastFigure",
                                                    "speed": 3, "amplitude": 0.15}},
            {"class": "LVL01ParallaxBackground", "fields": {
                "CameraTransform": "/CameraHandler/GameCamera", "parallaxMul": 1,
                "parallaxElements": [{"Element": "/SEA_VOYAGE/FarIsland", "XFactor": 0.2, "YFactor": 0},
                                     {"Element": "/SEA_VOYAGE/Cloud", "XFactor": 0.4, "YFactor": 0}]}},
        ],
        "children": [
            {"name": "Water", "transform": {"position": [-8, -0.05, 2], "rotation": [90, 0, 0]},
             "components": [quad(40, 18, [0.2, 0.45, 0.7, 1], 0)]},
            {"name": "Shore", "transform": {"position": [11.6, -0.02, 0], "rotation": [90, 0, 0]},
             "components": [quad(1.2, 12, [0.85, 0.78, 0.55, 1], 1)]},
            # Placed for the camera's start on the street: the opening's pan west carries them to the sea.
            # Renderers of one layer are drawn far to near by their centres, so the island stands nearer
            # the camera than the water's centre (drawn over it) and the cloud clears the water's far edge.
            {"name": "FarIsland", "transform": {"position": [0, 4.5, 6]},
             "components": [quad(10, 6, [0.3, 0.5, 0.35, 1], 1)]},
            {"name": "Cloud", "transform": {"position": [6, 4, 10]},
             "components": [quad(6, 1.6, [0.95, 0.97, 1, 1], 1)]},
            {"name": "Raft", "transform": {"position": [0, 0.1, 0.5]}, "children": raft_riders},
            {"name": "Ripples"},
            # The camera floats with the sea while the opening looks out over it.
            {"name": "SeaCamera", "active": False,
             "components": [{"class": "LVL01CameraSeaMovement",
                             "fields": {"cameraTransform": "/CameraHandler", "speedFloating": 1.6,
                                        "floatingAmplitude": 0.25, "speedRolling": 1.1, "floatingRoll": 0.6}}]},
        ],
    }


# (name, x, gender, random, direction, shirt colours)
KIDS = [("Kid0", -2.4, "Male", False, 1), ("Kid1", -0.8, "Female", False, -1),
        ("Kid2", 0.8, "Male", True, 1), ("Kid3", 2.4, "Female", True, -1)]
SHIRTS = ["#E04040", "#40A0E0", "#60C060", "#F0D040", "#C070E0"]


def kid(name, x, gender, random_gender, direction):
    base = "/BUS_CHILDREN/Kids/" + name
    outside = [{"name": pose, "active": pose == "LookOut", "components": kid_sprite(-1, clip)}
               for pose, clip in (("LookOut", "kid_lookOut"), ("Exult1", "kid_exult1"), ("Exult2", "kid_exult2"))]
    return {
        "name": name, "transform": {"position": [x, 1.3, -0.1]},
        "components": [{"class": "LVL01Child", "fields": {
            "gender": gender, "RandomGender": random_gender, "startDirection": direction,
            "isPauseAnimation": True,
            "maleObjs": base + "/Cap", "femaleObjs": base + "/Bow",
            "shirt": {"path": base + "/Inside", "component": "ToolkitSprite"},
            "inShirtLookOut": {"path": base + "/Outside/LookOut", "component": "ToolkitSprite"},
            "inShirtExult1": {"path": base + "/Outside/Exult1", "component": "ToolkitSprite"},
            "inShirtExult2": {"path": base + "/Outside/Exult2", "component": "ToolkitSprite"},
            "shirtColors": SHIRTS, "inside": base + "/Inside", "outside": base + "/Outside"}}],
        "children": [
            {"name": "Inside", "transform": {"scale": [0.7, 0.7, 1]}, "components": kid_sprite(-2, "kid_busSitting")},
            {"name": "Outside", "active": False, "transform": {"position": [0, 0.6, -0.3], "scale": [0.8, 0.8, 1]},
             "children": outside},
            {"name": "Cap", "transform": {"position": [0, 1.9, -0.35]},
             "components": [quad(0.5, 0.2, [0.2, 0.3, 0.8, 1], 0, None)]},
            {"name": "Bow", "transform": {"position": [0, 1.9, -0.35]},
             "components": [quad(0.5, 0.2, [0.95, 0.4, 0.6, 1], 0, None)]},
        ],
    }


def bus():
    return {
        "name": "BUS_CHILDREN", "transform": {"position": [3, 0, 4.6]},
        "components": [{"class": "LVL01BusChildren", "fields": {
            "status": "WAITING", "children": ["/BUS_CHILDREN/Kids/" + k[0] for k in KIDS]}}],
        "children": [
            {"name": "Body", "transform": {"position": [0, 1.7, 0.2]},
             "components": [quad(8, 3, [0.95, 0.75, 0.15, 1], -4, None)]},
            {"name": "Windows", "transform": {"position": [0, 2.3, 0.1]},
             "components": [quad(7, 0.9, [0.25, 0.3, 0.35, 1], -3, None)]},
            {"name": "WheelFront", "transform": {"position": [2.6, 0.4, 0]},
             "components": [quad(1, 1, [0.1, 0.1, 0.1, 1], -3, None)]},
            {"name": "WheelBack", "transform": {"position": [-2.6, 0.4, 0]},
             "components": [quad(1, 1, [0.1, 0.1, 0.1, 1], -3, None)]},
            {"name": "Kids", "children": [kid(*k) for k in KIDS]},
        ],
    }


def hook(obj, event, target, method, component=None, arg=None):
    comp = next(c for c in obj["components"] if c["class"] in ("LCutscene", "LEnemyGroup"))
    events = comp["fields"].setdefault("LogicEvents", {}).setdefault(event, [])
    call = {"target": target, "method": method}
    if component:
        call["component"] = component
    if arg is not None:
        call["arg"] = "bool"
        call["value"] = arg
    events[:] = [e for e in events if not (e.get("target") == target and e.get("method") == method)]
    events.append(call)


def main():
    with open(PATH) as f:
        scene = json.load(f)
    objs = [o for o in scene["objects"] if o.get("name") not in OWN]
    at = next(i for i, o in enumerate(objs) if o.get("name") == "CamMarkHeroes") + 1
    objs[at:at] = [{"name": "CamMarkSea", "transform": {"position": [-22, 4, 0]}}, sea(), bus()]
    by_name = {o.get("name"): o for o in objs}
    opening = by_name["CS_OPENING"]
    hook(opening, "OnExecute", "/SEA_VOYAGE/SeaCamera", "SetActive", arg=True)
    hook(opening, "OnExecute", "/SEA_VOYAGE", "StartShake", "LVL01MastSHaker")
    hook(opening, "OnExecute", "/SEA_VOYAGE", "Move", "LVL01MoveRaft")
    hook(opening, "OnEnd", "/SEA_VOYAGE/SeaCamera", "SetActive", arg=False)
    # The raft lies where the opening left it, however far it sailed.
    hook(opening, "OnEnd", "/SEA_VOYAGE", "Paused", "LVL01MoveRaft")
    hook(opening, "OnEnd", "/SEA_VOYAGE", "EndShake", "LVL01MastSHaker")
    street = by_name["EG_STREET"]
    # A skipped opening still leaves the camera level once the fight starts.
    hook(street, "OnExecute", "/SEA_VOYAGE/SeaCamera", "SetActive", arg=False)
    hook(street, "OnExecute", "/BUS_CHILDREN", "ExultLoop", "LVL01BusChildren")
    hook(street, "OnEnd", "/BUS_CHILDREN", "Exult", "LVL01BusChildren")
    scene["objects"] = objs
    with open(PATH, "w") as f:
        # The scene is kept in this exact layout, so that a rewrite shows only what changed.
        f.write(json.dumps(scene, indent=1) + "\n")


if __name__ == "__main__":
    main()
