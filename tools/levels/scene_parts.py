"""Pieces the level generators in this folder write into scenes alike."""
import json
import os


def ref(path, component):
    """A field's reference to the component `component` of the scene object at `path`."""
    return {"path": path, "component": component}


def kinematic():
    """A body that moves only where the game puts it: what a trigger or a scripted prop rides on."""
    return {"class": "RigidBody", "fields": {"isKinematic": True, "useGravity": False}}


def trigger_box(size, center=(0, 0, 0)):
    """A trigger volume on its own kinematic body."""
    return [{"class": "BoxCollider", "fields": {"size": list(size), "center": list(center), "isTrigger": True}},
            kinematic()]


def picture(name, sprite, pos=(0, 0, 0), scale=None):
    """An object `name` at `pos` that only shows `sprite` (its sprite components), scaled by `scale`."""
    o = {"name": name, "transform": {"position": list(pos)}, "components": sprite}
    if scale:
        o["transform"]["scale"] = list(scale)
    return o


def clip(name, frames, fps=12, wrap="Once", events=()):
    """A placeholder art clip: `frames` frames at `fps`, with its timed events."""
    return {"name": name, "frames": frames, "fps": fps, "wrap": wrap, "events": list(events)}


def write_json(path, data):
    """Writes `data` to `path` as the generators write JSON (one-space indent, text as it is), making its
    folder when needed."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(data, indent=1, ensure_ascii=False) + "\n")


def walk(objects):
    """Every object of `objects` and, depth first, every object under it."""
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


# The sprite components a scene draws an image with; the camera manager fades the first found among its
# screen camera's children.
IMAGES = ("ToolkitSprite", "PlainSprite", "SlicedSprite")


def fade_curtain():
    """The black curtain over the whole screen that the camera manager fades (its screen fades: the level's
    own fade-in, minigames, camera tracks, exits that fade). Clear until a fade draws it; over the game
    picture at any aspect the screen camera adapts to (the sprite is 54 units square at 1 pixel per unit)."""
    return {"name": "FadeImage", "layer": 6, "transform": {"position": [0, 0, 1], "scale": [32, 18, 1]},
            "components": [sprite("screen_quads", "fade_quad", 100, color=[0, 0, 0, 0])]}


def add_fade_curtain(screen_camera):
    """Gives the screen camera object `screen_camera` the fade curtain, unless an image among its children
    already is one (the touch buttons under it are not)."""
    for child in screen_camera.get("children", []):
        if any(c.get("class") == "MultiTouchButton" for c in child.get("components", [])):
            continue
        if any(c.get("class") in IMAGES for o in walk([child]) for c in o.get("components", [])):
            return
    screen_camera.setdefault("children", []).append(fade_curtain())


def rewrite_scenes(paths, markers, edit, tool):
    """Runs `edit(scene)` on each scene file of `paths` whose text holds one of `markers`, and writes the
    scene back when the edit changed it. A scene not kept in the generators' layout (one-space indent) is
    left as it stands and named, so a rewrite shows only what the edit changed."""
    for path in paths:
        with open(path, encoding="utf-8") as f:
            raw = f.read()
        if not any(marker in raw for marker in markers):
            continue
        scene = json.loads(raw)
        if json.dumps(scene, indent=1) + "\n" != raw:
            print("%s: %s is not in the generated layout; left as it is" % (tool, path))
            continue
        edit(scene)
        out = json.dumps(scene, indent=1) + "\n"
        if out != raw:
            with open(path, "w", encoding="utf-8") as f:
                f.write(out)
            print("%s: rewrote %s" % (tool, path))


def quad(w, h, color, order=0, layer="Background"):
    """A flat coloured quad (a floor, a wall, a deck) drawn on `layer` (none: the default layer) at sorting
    order `order`."""
    fields = {"mesh": {"quad": [w, h]}, "material": {"shader": "Sprite/Default", "values": {"_Color": color}},
              "sortingOrder": order}
    if layer:
        fields["sortingLayerName"] = layer
    return {"class": "MeshRenderer", "fields": fields}


def sprite(collection, name, order=0, shader=None, **extra):
    """A toolkit sprite showing `name` of `collection` at sorting order `order`, through `shader` when one is
    named; `extra` adds fields."""
    fields = {"collection": collection, "spriteName": name, "sortingOrder": order}
    if shader:
        fields["material"] = {"shader": shader}
    fields.update(extra)
    return {"class": "ToolkitSprite", "fields": fields}


def sprite_parts(collection, name, order=5, animated=False, library=None):
    """The components that show `name` of `collection` at sorting order `order`: the sprite and, when
    `animated`, an animator of `library` (else the collection's) that waits to be played."""
    out = [sprite(collection, name, order)]
    if animated:
        out.append({"class": "SpriteAnimator", "fields": {"library": library or collection,
                                                          "playAutomatically": False}})
    return out


def horde(name, enemies, after=0.0, override=True):
    """One horde of a wave file: `enemies` come in `after` seconds, once the horde before is beaten."""
    return {"Name": name, "Enabled": True, "ActivateOnDefeat": True, "ActivateAfterSeconds": after,
            "Enemies": enemies, "LeaveBodiesOnDefeat": False, "IsEnemyFromDoors": False,
            "MinTimeBetweenDoorExits": 1.3, "MaxTimeBetweenDoorExits": 6.0, "OverrideEnemiesStats": override}


def nearer(quad, offset):
    """The background layer draws by depth from the camera before its sorting order: a quad drawn over a
    larger one whose middle lies nearer the camera (the floor under the lanes, the wall behind the windows)
    is sorted `offset` nearer."""
    quad["fields"]["material"]["values"]["_ZOffset"] = offset
    return quad


def backdrop(o):
    """A quad at the back of everything (the houses behind a street, the floor in front of it, an office's
    back wall) sorted far back, under whatever stands before it however high it rises. `o` is the quad or
    an object whose first component it is."""
    nearer(o["components"][0] if "components" in o else o, -30)
    return o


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


def insert_after(scene, own, anchor, added):
    """Puts the objects `added` into the scene right after the object named `anchor`, first taking out
    any object whose name is in `own` (what an earlier run added). Returns the scene's objects by name."""
    objs = [o for o in scene["objects"] if o.get("name") not in own]
    at = next(i for i, o in enumerate(objs) if o.get("name") == anchor) + 1
    objs[at:at] = added
    scene["objects"] = objs
    return {o.get("name"): o for o in objs}


def button_lesson(name, cls, fields, cutscenes, first_timeline, actors=None, write_timelines=True):
    """A button lesson `name` of class `cls`, off until its trigger switches it on, with its cutscenes:
    `cutscenes` maps each cutscene field to the (speaker, text ID) lines it plays, in the order played;
    they play the timelines LVL01_TutorialNN from `first_timeline` on, written here unless
    `write_timelines` is false (a level that borrows another's lessons leaves their timelines to it).
    `actors` maps a cutscene field to what else it plays: (further tracks as JSON text, further children
    of its object)."""
    fields = dict(fields)
    children = []
    for i, (field, lines) in enumerate(cutscenes.items()):
        timeline = "LVL01_Tutorial%02d" % (first_timeline + i)
        tracks, extra = (actors or {}).get(field, ((), ()))
        if write_timelines:
            lesson_timeline("content/timelines/%s.json" % timeline, lines, tracks)
        cutscene = lesson_cutscene(name, field, timeline)
        if extra:
            cutscene["children"] = list(extra)
        children.append(cutscene)
        fields[field] = {"path": "/%s/%s" % (name, field), "component": "Cutscene"}
    return {"name": name, "active": False, "components": [{"class": cls, "fields": fields}], "children": children}


def lesson_trigger(name, lesson, cam_area, x):
    """The logic item that reaches a button lesson: it only switches the lesson on; the lesson turns it
    off and goes on by itself once the heroes have done what it teaches."""
    return {"name": name, "transform": {"position": [x, 0, 0]},
            "components": [{"class": "LTrigger", "fields": {
                "GoOnPassX": False, "enableHUDArrow": False, "CamArea": cam_area,
                "LogicEvents": {"OnExecute": [{"target": "/" + lesson, "method": "SetActive", "arg": "bool",
                                               "value": True}]}}}]}


def lesson_cutscene(owner, name, timeline):
    """A short cutscene of a button lesson: a child `name` of the lesson object `owner` that plays the
    timeline `timeline` (content/timelines/<timeline>.json), the heroes staying where the lesson stopped
    them."""
    path = "/%s/%s" % (owner, name)
    return {"name": name, "components": [
        {"class": "TimelineDirector", "fields": {"timeline": timeline}},
        {"class": "Cutscene", "fields": {"director": {"path": path, "component": "TimelineDirector"}}}]}


def lesson_timeline(path, lines, more_tracks=()):
    """Writes a lesson cutscene's timeline: `lines` are (speaker, text ID) said one after the other,
    2.5 s each, in the cutscene band; `more_tracks` (JSON text) follow them."""
    tracks = []
    for i, (speaker, text_id) in enumerate(lines):
        binding = "Quab" if speaker == "quab" else "Orvanel"
        tracks.append('    { "type": "TLSubtittlesTrack", "name": "%s line %d", "binding": "%s",\n'
                      '      "clips": [ { "start": %s, "duration": 2.5, "asset": "TLSubtitlesPlayable",\n'
                      '                   "data": { "textId": "%s", "character": "%s", "subs": "CutsceneUI" } } ] }'
                      % (binding, i + 1, binding, 0.2 + 2.5 * i, text_id, speaker))
    tracks += list(more_tracks)
    with open(path, "w") as f:
        f.write('{\n  "duration": %s,\n  "tracks": [\n%s\n  ]\n}\n' % (0.4 + 2.5 * len(lines), ",\n".join(tracks)))


def side_walls(floor_x, length, back, front):
    """Walls as high as a stand along the back and the front of a floor `length` long centred at `floor_x`,
    named `back` and `front`: a hero kicked or thrown up over the floor's edge would fall out of the world
    and hold the fight for good."""
    return [{"name": name, "layer": 10, "transform": {"position": [floor_x, 20, z]},
             "components": [{"class": "BoxCollider", "fields": {"size": [length, 40, 1]}}]}
            for name, z in ((back, 5.5), (front, -5.5))]


def boss_test_level(base, floor_x, length, floor_color, heroes_x, objects, fight_logic, first, start_x, end_x,
                    beside_floor=()):
    """A boss fight's test level on the boss test level's frame (`base`, its scene): a floor with its
    navigation mesh `length` long centred at `floor_x` and the objects `beside_floor` (walls, markings), the
    two heroes at `heroes_x` and two units behind, the fight's `objects` after the screen camera, and the
    level logic: a start trigger at `start_x` that goes on to `first`, the fight's own items (`fight_logic`)
    and the level's end at `end_x`."""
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
    ] + list(beside_floor)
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
