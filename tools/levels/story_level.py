"""Shared pieces of the story-level generators (lvl03_estate.py, lvl04_cia.py): the level frame every story
level carries (game controller and its screens, player slots, level and camera managers, cameras, HUD,
subtitles, the two heroes), copied from the village scene so that all levels stay alike, and small makers
for scenery quads, sprites, camera areas, logic items, fights and their wave-file records.

A generator imports this module, lists its own objects and writes its scene, wave file and timelines with
`write_level`. Run a generator again after a change to the village's frame: the copy follows it.
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import add_fade_curtain, horde, quad  # noqa: E402
from scene_parts import sprite_parts as sprite  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
CONTENT = os.path.join(ROOT, "content")
VILLAGE = os.path.join(CONTENT, "scenes", "LVL01_VILLAGE.json")

# Objects of the village scene every level carries unchanged (or with the few fields `frame` sets).
FRAME = ("_GAME", "_PLAYERS", "_LEVEL", "_ENEMIES", "_CAMERA", "CameraHandler", "ScreenCamera", "_AUDIO",
         "Quab", "Orvanel", "HUD", "CutsceneUI")

# The enemy manager's template table, indexed by the wave file's EnemyType: the types a story level
# places so far (the plain enemy with its fat and muscled variants, the launcher, the three aliens, the
# ring brawler and the boxers); the others stand in with the plain enemy so that the indices keep their
# meaning.
ENEMY_TYPES = [
    ("ENEMY_BASE", "Characters/ENEMY_BASE", [("FAT", "Characters/ENEMY_FAT"), ("MUSCLED", "Characters/ENEMY_MUSCLED")]),
    ("ENEMYBASE_ARMORED", "Characters/ENEMY_BASE", []),
    ("ENEMYBASE_ARMED", "Characters/ENEMY_BASE", []),
    ("ENEMYBASE_LAUNCHER", "Characters/ENEMY_LAUNCHER", []),
    ("ENEMYALIEN_BOTH", "Characters/ENEMY_ALIEN_BOTH", []),
    ("ENEMYALIEN_PSYCHIC", "Characters/ENEMY_ALIEN_PSYCHIC", []),
    ("ENEMYALIEN_TELEKINETIC", "Characters/ENEMY_ALIEN_TELEKINETIC", []),
    ("ENEMYFORNAXI", "Characters/ENEMY_BASE", []),
    ("ENEMYTELLUMO", "Characters/ENEMY_BASE", []),
    ("ENEMYCADDORO", "Characters/ENEMY_CADDORO", []),
    ("ENEMYBOXER_BASE", "Characters/ENEMY_BOXER_BASE", []),
    ("ENEMYBOXER_ARMED", "Characters/ENEMY_BOXER_ARMED", []),
    ("ENEMYBOXER_CHAIN", "Characters/ENEMY_BOXER_CHAIN", []),
]
BASE, LAUNCHER, CADDORO, BOXER, BOXER_ARMED, BOXER_CHAIN = 0, 3, 9, 10, 11, 12


def frame(quab_at, orvanel_at, banks, music="event:/MUSIC/Brassolo_LOOP", backdrop=None):
    """`backdrop`: the colour the game camera clears to, for a level whose walls do not cover all the picture
    and that has no sky to show (the village's is the sky)."""
    village = json.load(open(VILLAGE, encoding="utf-8"))
    by_name = {o.get("name"): o for o in village["objects"]}
    out = []
    for name in FRAME:
        o = copy.deepcopy(by_name[name])
        if name == "Quab":
            o["transform"] = {"position": quab_at}
        elif name == "Orvanel":
            o["transform"] = {"position": orvanel_at}
        elif name == "_ENEMIES":
            o["components"] = [{"class": "EnemyManager", "fields": {"prefabs": [
                {"name": n, "mainPrefab": p, "variants": [{"ID": i, "prefab": v} for i, v in variants]}
                for n, p, variants in ENEMY_TYPES]}}]
        elif name == "CameraHandler" and backdrop:
            for child in o.get("children", []):
                for c in child.get("components", []):
                    if c["class"] == "Camera":
                        c["fields"]["backgroundColor"] = backdrop
        elif name == "ScreenCamera":
            add_fade_curtain(o)  # what the level's fades draw
        elif name == "_AUDIO":
            o["components"] = [{"class": "AudioLevelInit", "fields": {"localizedBanks": banks}},
                               {"class": "LevelMusic", "fields": {"musicReference": music}}]
        out.append(o)
    return out


def scenery(name, pos, w, h, color, order=2, flat=False, active=True, layer="Background"):
    """A coloured quad: standing (facing the camera) or flat on the floor; on the default sorting layer
    (layer None) it is drawn among the props and characters by its depth, over the background."""
    o = {"name": name, "transform": {"position": pos}, "components": [quad(w, h, color, order, layer)]}
    if flat:
        o["transform"]["rotation"] = [90, 0, 0]
    if not active:
        o["active"] = False
    return o


def ground(x0, x1, floor_color, depth=10):
    """Floor with its nav mesh, the two invisible walls and the floor's look, from x0 to x1."""
    mid, width = (x0 + x1) / 2.0, float(x1 - x0)
    return [
        {"name": "Floor", "layer": 10, "transform": {"position": [mid, -0.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [width, 1, depth]}},
                        {"class": "NavMeshSource", "fields": {"size": [width, 1, depth]}},
                        {"class": "NavMeshSurface"}]},
        {"name": "WallBack", "layer": 10, "transform": {"position": [mid, 1.5, depth / 2.0 + 0.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [width, 3, 1]}}]},
        {"name": "WallFront", "layer": 10, "transform": {"position": [mid, 1.5, -depth / 2.0 - 0.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [width, 3, 1]}}]},
        # Blocks at both ends keep everyone on the floor when a fight pushes them to its edge.
        {"name": "WallLeft", "layer": 10, "transform": {"position": [x0 - 0.5, 1.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [1, 3, depth + 2]}}]},
        {"name": "WallRight", "layer": 10, "transform": {"position": [x1 + 0.5, 1.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [1, 3, depth + 2]}}]},
        scenery("FloorView", [mid, 0, 0], width + 4, depth + 2, floor_color, 0, flat=True),
    ]


def camera_area(name, x0, x1, color="#FFC040"):
    """The camera follows the heroes between x0 and x1 (one x: it holds still there)."""
    return {"name": name, "components": [{"class": "CameraArea", "fields": {
        "topLeftDown": [x0, 0, -4], "bottomRightUp": [x1, 0, 4], "color": color, "lerpTo": True}}]}


def trigger(name, x, go_on_enter=None, cam=None, checkpoint=False, go_on_enable=None, events=None):
    fields = {}
    if go_on_enable:
        fields["GoOnEnable"] = go_on_enable
    if go_on_enter:
        fields["GoOnEnter"] = go_on_enter
    if cam:
        fields["CamArea"] = "/" + cam
    if checkpoint:
        fields["isLevelCheckpoint"] = True
    if events:
        fields["LogicEvents"] = events
    return {"name": name, "transform": {"position": [x, 0, 0]}, "components": [{"class": "LTrigger", "fields": fields}]}


def end_level(x):
    return {"name": "TR_END", "transform": {"position": [x, 0, 0]}, "components": [{"class": "LEndLevel", "fields": {}}]}


def call(target, method, component=None, arg=None, value=None):
    c = {"target": target, "method": method}
    if component:
        c["component"] = component
    if arg:
        c["arg"] = arg
        c["value"] = value
    return c


def fight(name, x, go_on_kill_all, cam, spawns, placed=(), events=None, components=(), music=True):
    """An enemy group staged at x: its placed enemies (child objects), spawn points (offsets from x) for its
    wave-file hordes, and the level events it raises."""
    fields = {"GoOnKillAll": go_on_kill_all, "CamArea": "/" + cam}
    if music:
        fields["musicParamOnBegin"] = 1
        fields["musicParamOnEnd"] = 0
    if events:
        fields["LogicEvents"] = events
    children = list(placed)
    for i, (dx, dz) in enumerate(spawns):
        children.append({"name": "Spawn%d" % i, "transform": {"position": [dx, 0, dz]},
                         "components": [{"class": "LEnemyGroupHordeSpawner"}]})
    return {"name": name, "transform": {"position": [x, 0, 0]},
            "components": [{"class": "LEnemyGroup", "fields": fields}] + list(components), "children": children}


def placed_enemy(name, template, pos, health=50):
    return {"template": template, "name": name, "transform": {"position": pos},
            "overrides": [{"path": "CharacterStats", "component": "CharacterStats",
                           "fields": {"health": health, "maxHealth": health}}]}


def cutscene(name, timeline, go_on_end, events=None, marks=None, children=()):
    """A level cutscene: its timeline, the logic item that plays it, and the skip prompt."""
    cs = {"director": {"path": "/" + name, "component": "TimelineDirector"}}
    kids = list(children)
    if marks:
        cs["startQuabPosition"] = "/%s/MarkQuab" % name
        cs["startOrvanelPosition"] = "/%s/MarkOrvanel" % name
        kids += [{"name": "MarkQuab", "transform": {"position": marks[0]}},
                 {"name": "MarkOrvanel", "transform": {"position": marks[1]}}]
    item = {"GoOnCutsceneEnd": go_on_end}
    if events:
        item["LogicEvents"] = events
    return {"name": name, "transform": {"position": [0, 0, 0]}, "components": [
        {"class": "TimelineDirector", "fields": {"timeline": timeline}},
        {"class": "Cutscene", "fields": cs},
        {"class": "LCutscene", "fields": item},
        {"class": "CutsceneSkipper", "fields": {"UISkip": {"path": "/CutsceneUI/SkipPrompt", "component": "UIShow"},
                                                "InitOnStart": True}}], "children": kids}


def talk_timeline(lines, tail=1.0):
    """A timeline of subtitle lines [(speaker object, sentence ID, speaker colour, seconds)], each a skip step."""
    tracks, skips, t = [], [], 0.5
    for i, (who, text_id, colour, seconds) in enumerate(lines):
        tracks.append({"type": "TLSubtittlesTrack", "name": "Line %d" % i, "binding": who,
                       "clips": [{"start": t, "duration": seconds, "asset": "TLSubtitlesPlayable",
                                  "data": {"textId": text_id, "character": colour, "subs": "CutsceneUI"}}]})
        skips.append({"start": max(0.0, t - 0.5), "duration": 1, "asset": "TLSkipPlayable"})
        t += seconds + 0.2
    tracks.append({"type": "TLSkipTrack", "name": "TL Skip Track", "clips": skips})
    return {"duration": round(t + tail, 3), "tracks": tracks}


def wave_enemy(kind, name, health=50, walk=4.0, run=8.0, strength=3.0, variant=""):
    return {"EnemyType": kind, "Enabled": True, "WalkSpeed": float(walk), "RunSpeed": float(run),
            "Strenght": float(strength),
            "Health": float(health), "MaxHealth": float(health), "SummonerInfo": {"EnemiesList": []},
            "RandomSpawnPoint": True, "SpawnPoint": "", "name": name, "variantID": variant}


def wave_group(name, hordes, city=True):
    """A group's waves: the first list is fought first, each next one once the one before is beaten."""
    return {"Name": name, "mainHorde": horde("", [], override=False), "subHordes": hordes,
            "SkinAfrica": not city, "SkinCity": city, "SkinNavy": False, "SkinGym": False}


def write_level(scene_name, objects, groups, timelines):
    with open(os.path.join(CONTENT, "scenes", scene_name + ".json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"objects": objects}, indent=1, ensure_ascii=False) + "\n")
    with open(os.path.join(CONTENT, "resources", "EnemyLevel", scene_name + ".json"), "w", encoding="utf-8") as f:
        f.write(json.dumps({"EnemyGroups": groups}, indent=2, ensure_ascii=False) + "\n")
    for name, timeline in timelines.items():
        with open(os.path.join(CONTENT, "timelines", name + ".json"), "w", encoding="utf-8") as f:
            f.write(json.dumps(timeline, indent=1, ensure_ascii=False) + "\n")
