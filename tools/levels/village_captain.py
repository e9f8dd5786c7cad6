#!/usr/bin/env python3
"""Adds the captain fight at the east end of content/scenes/LVL01_VILLAGE.json: the street goes on past the
square to the harbour crane, a checkpoint opens the fight, and the fight hands on to the level's end. Only
these objects and the one hook (the square's exit leads to the checkpoint instead of straight to the end)
are written: the rest of the scene is left as it stands. Run again after a change: it replaces what it
added before.

    python3 tools/levels/village_captain.py [content/scenes/LVL01_VILLAGE.json]
"""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scene_parts import quad  # noqa: E402

PATH = sys.argv[1] if len(sys.argv) > 1 else "content/scenes/LVL01_VILLAGE.json"
CENTRE_X = 78.0  # the captain's ground, east of the square (which ends at x 62)
# The first mini-boss, with his template's health: his stick parries plain blows (charged ones get
# through) until it wears out on the heroes in two swings. Henchmen come one at a time.
CAPTAIN_HEALTH = 200

# The fight as laid out around its own centre (x 0): the captain and his stick, Jospar and his places,
# the crane with its lever and reach, the henchmen's doors and the camera area of the ground.
FIGHT = json.loads(r"""
[
 {
  "name": "AREA_CAPTAIN",
  "components": [
   {
    "class": "CameraArea",
    "fields": {
     "topLeftDown": [
      -16,
      0,
      -4
     ],
     "bottomRightUp": [
      16,
      0,
      4
     ],
     "color": "#3A6EA5"
    }
   }
  ]
 },
 {
  "name": "Captain",
  "template": "Characters/ENEMY_CAPTAIN",
  "transform": {
   "position": [
    4,
    0,
    0
   ]
  },
  "overrides": [
   {
    "path": "CharacterCommander",
    "component": "CharacterCommander_CPU",
    "fields": {
     "disableOnStart": true
    }
   },
   {
    "path": "CharacterStats",
    "component": "CharacterStats_CAPTAIN",
    "fields": {
     "health": 0,
     "maxHealth": 0
    }
   }
  ]
 },
 {
  "name": "Jospar",
  "template": "Characters/ENEMY_JOSPAR",
  "transform": {
   "position": [
    11,
    0,
    2
   ]
  },
  "overrides": [
   {
    "path": "CharacterCommander",
    "component": "CharacterCommander_CPU",
    "fields": {
     "disableOnStart": true
    }
   }
  ]
 },
 {
  "name": "CaptainStick",
  "template": "Items/Stick",
  "transform": {
   "position": [
    5,
    0,
    -1
   ]
  }
 },
 {
  "name": "JosparWaypoint",
  "transform": {
   "position": [
    11,
    0,
    2
   ]
  }
 },
 {
  "name": "JosparWaypoints",
  "children": [
   {
    "name": "W0",
    "transform": {
     "position": [
      11,
      0,
      2
     ]
    }
   },
   {
    "name": "W1",
    "transform": {
     "position": [
      12,
      0,
      0
     ]
    }
   },
   {
    "name": "W2",
    "transform": {
     "position": [
      11,
      0,
      -1.5
     ]
    }
   }
  ]
 },
 {
  "name": "CaptainCenter",
  "transform": {
   "position": [
    4,
    0,
    0
   ]
  }
 },
 {
  "name": "CaptainExit",
  "transform": {
   "position": [
    15.5,
    0,
    3
   ]
  }
 },
 {
  "name": "JosparDeadTargetOnTruck",
  "transform": {
   "position": [
    14,
    1.5,
    3.5
   ]
  }
 },
 {
  "name": "FightColliders",
  "children": [
   {
    "name": "Wall",
    "transform": {
     "position": [
      8,
      1,
      0
     ]
    },
    "components": [
     {
      "class": "BoxCollider",
      "fields": {
       "size": [
        0.5,
        2,
        1
       ],
       "isTrigger": true
      }
     }
    ]
   }
  ]
 },
 {
  "name": "HenchmenSpawns",
  "children": [
   {
    "name": "S0",
    "transform": {
     "position": [
      -15,
      0,
      2
     ]
    }
   },
   {
    "name": "S1",
    "transform": {
     "position": [
      15,
      0,
      -2
     ]
    }
   },
   {
    "name": "S2",
    "transform": {
     "position": [
      15,
      0,
      3
     ]
    }
   }
  ]
 },
 {
  "name": "Crane",
  "transform": {
   "position": [
    0,
    0,
    0
   ]
  },
  "components": [
   {
    "class": "RigidBody",
    "fields": {
     "isKinematic": true,
     "useGravity": false
    }
   },
   {
    "class": "BoxCollider",
    "fields": {
     "size": [
      2.5,
      2,
      2.5
     ],
     "center": [
      0,
      1,
      0
     ],
     "isTrigger": true
    }
   },
   {
    "class": "CrateCrane",
    "fields": {
     "takeHeight": 10,
     "leaveHeight": 0,
     "speedMove": 5,
     "minArea": "/CraneMin",
     "maxArea": "/CraneMax",
     "shadow": "/CraneShadow",
     "damage": 10
    }
   }
  ]
 },
 {
  "name": "CraneShadow",
  "transform": {
   "position": [
    0,
    0.02,
    0
   ],
   "rotation": [
    90,
    0,
    0
   ]
  },
  "components": []
 },
 {
  "name": "CraneMin",
  "transform": {
   "position": [
    -14,
    0,
    -3.5
   ]
  }
 },
 {
  "name": "CraneMax",
  "transform": {
   "position": [
    10,
    0,
    3.5
   ]
  }
 },
 {
  "name": "CraneLever",
  "transform": {
   "position": [
    13,
    0,
    -3
   ]
  },
  "components": [
   {
    "class": "BoxCollider",
    "fields": {
     "size": [
      1.5,
      2,
      1.5
     ],
     "center": [
      0,
      1,
      0
     ],
     "isTrigger": true
    }
   },
   {
    "class": "SwitchItem_CrateCrane",
    "fields": {
     "colliderMeaning": "AREA",
     "crane": "/Crane",
     "interactionPoints": [
      "/CraneLever/Point"
     ],
     "OnlyPlayers": false
    }
   }
  ],
  "children": [
   {
    "name": "Point",
    "transform": {
     "position": [
      0,
      0,
      0
     ]
    }
   }
  ]
 },
 {
  "name": "MINIBOSS00_CAPTAIN",
  "components": [
   {
    "class": "BossFight_MINIBOSS00_CAPTAIN",
    "fields": {
     "musicParamOnBegin": 1,
     "characterCaptain": "/Captain",
     "characterJospar": "/Jospar",
     "craneSwitch": "/CraneLever",
     "crane": "/Crane",
     "itemStickTemplate": "Items/Stick",
     "itemThrowTemplate": "Items/Box",
     "itemPowerUpTemplate": "Items/Hamburger",
     "josparWaipoint": "/JosparWaypoint",
     "josparWaipoints": [
      "/JosparWaypoints/W0",
      "/JosparWaypoints/W1",
      "/JosparWaypoints/W2"
     ],
     "centerPoint": "/CaptainCenter",
     "captainCutsceneTarget": "/CaptainExit",
     "colliders": "/FightColliders",
     "henchmanTemplate": "Characters/ENEMY_BASE",
     "henchmenSpawnPoints": [
      "/HenchmenSpawns/S0",
      "/HenchmenSpawns/S1",
      "/HenchmenSpawns/S2"
     ],
     "josparThrowCooldown": 2.0,
     "itemStick": "/CaptainStick",
     "maxHenchemenQty": 1
    }
   }
  ]
 }
]
""")


def sprite(w, h, color, **extra):
    """A flat placeholder quad of size w x h."""
    fields = {"mesh": {"quad": [w, h]}, "material": {"shader": "Sprite/Default", "values": {"_Color": color}}}
    fields.update(extra)
    return {"class": "MeshRenderer", "fields": fields}


# The crane's crate and its shadow on the quay.
for _o in FIGHT:
    if _o["name"] == "Crane":
        _o["components"].append(sprite(2.5, 2.5, [0.55, 0.35, 0.2, 1]))
    elif _o["name"] == "CraneShadow":
        _o["components"].append(sprite(2.5, 2.5, [0, 0, 0, 0.35], sortingLayerName="Background"))
for _o in FIGHT:
    for _ov in _o.get("overrides", []):
        if _ov.get("component") == "CharacterStats_CAPTAIN":
            _ov["fields"].update(health=CAPTAIN_HEALTH, maxHealth=CAPTAIN_HEALTH)


def shifted(obj):
    """A copy of a root object moved east by CENTRE_X; children move with it."""
    o = copy.deepcopy(obj)
    t = o.setdefault("transform", {})
    p = t.get("position")
    if p is not None:
        t["position"] = [p[0] + CENTRE_X, p[1], p[2]]
    for c in o.get("components", []):
        f = c.get("fields", {})
        if c.get("class") == "CameraArea":
            for k in ("topLeftDown", "bottomRightUp"):
                f[k] = [f[k][0] + CENTRE_X, f[k][1], f[k][2]]
            f["lerpTo"] = True  # the camera glides over from the street
    for child in o.get("children", []):
        # children of a holder without a place of its own keep world places in the layout
        if p is None and "transform" in child:
            cp = child["transform"]["position"]
            child["transform"]["position"] = [cp[0] + CENTRE_X, cp[1], cp[2]]
    if p is None and "transform" in o and not o["transform"]:
        del o["transform"]
    return o


def ground():
    # The street's floor ends at x 62; this piece touches it, so the walk mesh runs on without a gap.
    x, w = CENTRE_X + 3.0, 38.0
    return [
        {"name": "FloorHarbour", "layer": 10, "transform": {"position": [x, -0.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [w, 1, 10]}},
                        {"class": "NavMeshSource", "fields": {"size": [w, 1, 10]}}]},
        {"name": "WallBackHarbour", "layer": 10, "transform": {"position": [x, 1.5, 5.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [w, 3, 1]}}]},
        {"name": "WallFrontHarbour", "layer": 10, "transform": {"position": [x, 1.5, -5.5]},
         "components": [{"class": "BoxCollider", "fields": {"size": [w, 3, 1]}}]},
        {"name": "WallEndHarbour", "layer": 10, "transform": {"position": [x + w / 2 + 0.5, 1.5, 0]},
         "components": [{"class": "BoxCollider", "fields": {"size": [1, 3, 12]}}]},
        {"name": "FloorViewHarbour", "transform": {"position": [x, 0, 0], "rotation": [90, 0, 0]},
         "components": [quad(w + 4, 12, [0.5, 0.47, 0.42, 1], 0)]},
        {"name": "QuayHarbour", "transform": {"position": [x, 0.01, 4.2], "rotation": [90, 0, 0]},
         "components": [quad(w + 4, 2.4, [0.45, 0.42, 0.38, 1], 1)]},
    ]


def logic():
    # The checkpoint before the fight, just inside the street's last view: a retry after a game over at
    # the captain starts here.
    return [
        {"name": "TR_CAPTAIN", "transform": {"position": [CENTRE_X - 18.0, 0, 0]},
         "components": [{"class": "LTrigger", "fields": {"GoOnEnter": "BF_CAPTAIN", "CamArea": "/AREA_CAPTAIN",
                                                           "isLevelCheckpoint": True,
                                                           # the street's fights are over by then
                                                           "DisableOnCheckPointStart": ["/EG_STREET",
                                                                                        "/EG_FOUNTAIN"]}}]},
        {"name": "BF_CAPTAIN", "transform": {"position": [CENTRE_X - 17.0, 0, 0]},
         "components": [{"class": "LBossFight", "fields": {"bossFight": "/MINIBOSS00_CAPTAIN",
                                                            "GoOnSuccess": "TR_END",
                                                            "GoOnFailed": "TR_CAPTAIN"}}]},
    ]


def main():
    with open(PATH) as f:
        scene = json.load(f)
    own = {o["name"] for o in FIGHT} | {o["name"] for o in ground()} | {o["name"] for o in logic()}
    objects = [o for o in scene["objects"] if o.get("name") not in own]
    # The fight's pieces go before the level logic, its two nodes before the end node.
    at = next(i for i, o in enumerate(objects) if o.get("name") == "_LOGIC")
    objects[at:at] = ground() + [shifted(o) for o in FIGHT]
    end = next(i for i, o in enumerate(objects) if o.get("name") == "TR_END")
    objects[end:end] = logic()
    for o in objects:
        if o.get("name") == "TR_EXIT":
            for c in o["components"]:
                if c["class"] == "LTrigger":
                    c["fields"]["GoOnEnter"] = "TR_CAPTAIN"
    scene["objects"] = objects
    with open(PATH, "w") as f:
        json.dump(scene, f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
