#!/usr/bin/env python3
"""The partner's guarding chart, written from his own: "Player/Guard" is "Player/Main" with one rule more, put
before he looks for an enemy to fight: an enemy in one of his slots swinging at him is met with the guard. The
office's AI area gives it to the computer's hero there (tools/levels/chinatown.py).

    python3 tools/ai/partner_charts.py

Run it again after "Player/Main" changes, so that the two charts stay one chart and its guard.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CHARTS = os.path.join(ROOT, "content", "resources", "AI", "Player")


def guard_chart(main):
    chart = json.loads(json.dumps(main).replace("Player/Main:", "Player/Guard:"))
    nodes = chart["nodeTemplates"]
    at = next(i for i, n in enumerate(nodes) if n["ID"] == "Player/Guard:enemies")
    fight = nodes[at]["yes"]
    nodes[at]["yes"] = "Player/Guard:attacked"
    nodes[at + 1:at + 1] = [
        {"ID": "Player/Guard:attacked", "baseType": "YESNO", "typeName": "_IS_SOMEONE_ATTACKING_ME",
         "yes": "Player/Guard:guard", "no": fight},
        {"ID": "Player/Guard:guard", "baseType": "TASK", "typeName": "ACTION_BLOCK"},
    ]
    return chart


def main():
    with open(os.path.join(CHARTS, "Main.json"), encoding="utf-8") as f:
        chart = guard_chart(json.load(f))
    with open(os.path.join(CHARTS, "Guard.json"), "w", encoding="utf-8") as f:
        json.dump(chart, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
