#!/usr/bin/env python3
"""Writes "LVL_HORNSCAR", the horn car on the car chase's street, a developer scene:

  content/scenes/LVL_HORNSCAR.json   the chase's street (four lanes along +z, walled kerbs), traffic cars ahead
                                     in the lanes, the horn car "DuneBuggy_PLAYER" (the race buggy's body
                                     on four wheels with the horn car's driving model, driver and passenger
                                     control and engine sound), the race manager that keeps its damage bar,
                                     the chase's camera rig on the car, and a HUD with the damage bar, the
                                     five repair arrows and the accelerator hint

The driver steers across the lanes and gives gas with the race's keys and honks the cars ahead aside; the
passenger (on the same keyboard: I, K, J and L) repeats the arrows to mend the damage bar, and a wrong
arrow damages the car. The developer menu's "LVL_HORNSCAR" button and `--scene LVL_HORNSCAR` start it;
Escape pauses it as any level, and its menu leads back to the main menu.

    python3 tools/levels/hornscar.py [content-folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chase  # noqa: E402
import dunebuggy  # noqa: E402
from chase import IGNORED, LANES, UI, body, box, node, ref, sprite, street, text, traffic_car  # noqa: E402
from scene_parts import write_json  # noqa: E402

CONTENT = chase.CONTENT
SCENE = "LVL_HORNSCAR"
CAR = "/DuneBuggy_PLAYER"
HUD_AT = chase.HUD_AT
# Traffic ahead of the car: (lane, z) of each, with one of the chase's three car looks.
TRAFFIC = [(1, 16), (2, 26), (0, 40), (3, 60), (1, 90), (2, 130), (0, 180), (1, 240), (3, 300), (2, 380)]


def flat_quad(name, pos, w, h, color, order):
    return node(name, pos, [{"class": "MeshRenderer", "fields": {
        "mesh": {"quad": [w, h]}, "material": {"shader": "Sprite/Default", "values": {"_Color": color}},
        "sortingOrder": order}}], rot=(90, 0, 0))


def burst(name, pos, color, size, speed, rate=0):
    return node(name, pos, [{"class": "ParticleSystem", "fields": {
        "main": {"loop": rate > 0, "playOnAwake": False, "startLifetime": 0.6, "startSpeed": speed,
                 "startSize": size, "startColor": color},
        "emission": {"rateOverTime": rate}, "shape": {"type": "Sphere", "radius": 0.3}}}])


def horns_car():
    """The race buggy's body and wheels with the horn car's parts; its look lies on the road as the
    race's does, and turns with the car's heading."""
    comps = dunebuggy.driving_model(CAR, "CarHornsController", 25, {
        "glassParticle": ref(CAR + "/Glass", "ParticleSystem")}) + [
        {"class": "CarHornsUserControl", "fields": {
            "playerIndex": 0, "myAtlasDrawer": ref(CAR + "/Model/Look", "MeshRenderer"),
            "car_horn_path": "event:/VEHICLE/Dunebuggy/Horn_B",
            "gamepadTriggerHint": "/HUD/GasHint",
            "RepairArrowSpriteRenderers": ["/HUD/Repair/Arrows/Arrow%d" % i for i in range(5)]}},
        {"class": "HornsCarAudio", "fields": {"car_engine_path": "event:/VEHICLE/Dunebuggy/BuggyPlayer"}},
    ]
    children = dunebuggy.chassis() + [
        node("Model", children=[
            flat_quad("Look", (0, 0.9, 0), 2.0, 3.2, "#E0A020", 5),
            flat_quad("Hood", (0, 0.95, 0.9), 1.6, 0.8, "#303030", 6)]),
        burst("Glass", (0, 1.0, 1.5), "#C0E8FF", 0.15, 4),
        burst("Smoke", (0, 1.2, -1.0), "#505050", 0.5, 1.5),
    ]
    return node("DuneBuggy_PLAYER", (LANES[1], 1.2, 0.0), comps, children, tag="Player")


def street_edges():
    """Walls the car cannot climb round the road: on both kerbs, whose height the car's body rides over,
    and across both ends of the road box. On the kerbs' ignored layer: the traffic cars do not react to
    them."""
    road = street()["children"]
    solid = next(o for o in road if o["name"] == "RoadCollider")
    length = solid["components"][0]["fields"]["size"][2]
    mid = solid["transform"]["position"][2]
    kerbs = [o["transform"]["position"][0] for o in road if o["name"] in ("KerbTop", "KerbBottom")]
    height = 3.0
    walls = [("EdgeTop", (kerbs[0], height / 2, mid), (1.0, height, length)),
             ("EdgeBottom", (kerbs[1], height / 2, mid), (1.0, height, length)),
             ("EdgeStart", (13.0, height / 2, mid - length / 2), (18.0, height, 1.0)),
             ("EdgeEnd", (13.0, height / 2, mid + length / 2), (18.0, height, 1.0))]
    return node("StreetEdges", children=[node(name, pos, [box(size)], layer=IGNORED) for name, pos, size in walls])


def traffic():
    cars = []
    for i, (lane, z) in enumerate(TRAFFIC):
        path = "/Traffic/Car%02d" % i
        car = traffic_car("Car%02d" % i, "lvl_chase_car0%d" % (i % 3 + 1), path, active=True)
        car["transform"]["position"] = [LANES[lane], 0.5, float(z)]
        car["components"][2]["fields"]["myLane"] = lane
        cars.append(car)
    return node("Traffic", children=cars)


def damage_bar():
    """The car's damage bar, 0.66 at full health (the race manager's top value)."""
    bar = "/HUD/Damage/Bar"
    layers = []
    for name, color, order, z in [("Back", "#202028", 110, 0.3), ("Negative", "#E03030", 111, 0.2),
                                  ("Positive", "#40D040", 112, 0.1)]:
        layers.append(node(name, (0, 0, z), [{"class": "SlicedSprite", "fields": {
            "sprite": "hud_bars/bar", "dimensions": [228, 14], "color": color, "sortingOrder": order,
            "anchor": "LowerLeft"}}], layer=UI))
    return node("Damage", (-600, 300, 0), layer=UI, children=[
        text("Label", (60, 30, 0), 22, "#FFFFFF", "CAR"),
        node("Bar", (0, 0, 0), [{"class": "HUDHpBar", "fields": {
            "BAR_W": 228, "BAR_H": 14, "positiveBar": bar + "/Positive", "negativeBar": bar + "/Negative"}}],
            layers, layer=UI)])


def hud():
    # Each new row scales its arrows to a tenth: the arrows are drawn ten times their size for it.
    arrows = [node("Arrow%d" % i, (-120 + 60 * i, 0, 0), [{"class": "TextMesh", "fields": {
        "text": "V", "fontSize": 48, "characterSize": 10, "anchor": "MiddleCenter", "alignment": "Center",
        "color": "#FFE040", "sortingOrder": 30}}], layer=UI) for i in range(5)]
    return node("HUD", HUD_AT, layer=UI, children=[
        damage_bar(),
        node("Repair", (0, 280, 0), layer=UI, children=[
            text("Label", (0, 50, 0), 22, "#FFFFFF", "Passenger: repeat the arrows to mend the car"),
            node("Arrows", layer=UI, children=arrows)]),
        text("GasHint", (0, -250, 0), 30, "#FFE040", "W: gas!"),
        text("Keys", (0, -300, 0), 20, "#C0C0C0",
             "A D: steer   W S: gas and brake   G: horn   I K J L: the arrows")])


def manager():
    return node("RaceManager", components=[{"class": "DuneBugged_RaceManager", "fields": {
        "player1Car": CAR, "HUD_HP_BAR": ref("/HUD/Damage/Bar", "HUDHpBar"),
        "damageParticle": ref(CAR + "/Smoke", "ParticleSystem")}}])


def cameras():
    rig = node("CarCameraRig", (30.0, 27.0, 1.3), [{"class": "AutoCamHorn", "fields": {
        "m_UpdateType": "LateUpdate", "m_AutoTargetPlayer": False, "m_Target": CAR}}],
        [node("Camera", (0, 0, 0), [{"class": "Camera", "fields": {
            "orthographic": True, "orthographicSize": 11, "depth": -1,
            "cullingMask": 0xFFFFFFFF & ~(1 << UI) & ~(1 << 6), "nearClipPlane": 0.3, "farClipPlane": 400,
            "backgroundColor": "#F8D0A0"}}], rot=chase.FACE, tag="MainCamera")])
    hud_cam = node("HUDCamera", (HUD_AT[0], HUD_AT[1], -10), [{"class": "Camera", "fields": {
        "orthographic": True, "orthographicSize": 360, "depth": 1, "clearFlags": "Nothing", "cullingMask": 1 << UI}}])
    return [rig, hud_cam]


def scene():
    frame = chase.village_frame()
    for o in frame:
        if o.get("name") == "_PLAYERS":
            o["components"] = [{"class": "PlayerSlotsPreset", "fields": {"humanPlayers": 1}}]
    objects = frame + [
        {"name": "_AUDIO", "components": [{"class": "AudioLevelInit", "fields": {"localizedBanks": []}}]},
    ] + cameras() + [street(), street_edges(), traffic(), horns_car(), manager(), hud()]
    return {"objects": objects}


def main():
    write_json(os.path.join(CONTENT, "scenes", SCENE + ".json"), scene())


if __name__ == "__main__":
    main()
