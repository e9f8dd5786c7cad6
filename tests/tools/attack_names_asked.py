#!/usr/bin/env python3
"""Every attack the game's code asks for by name is held by an attack set that can answer it.

An attack manager answers a name from the character's current set only, and a name the set lacks answers
none: a blow asked for by name that no set holds never happens. The game's code is read for the names it
asks (`GetByName`, `SetAttack`, `ForceNextAttackByName`, the director rules' `Attack(who, name)`, the forced
next attack of the heroes' selectors and the rules' `ATTACK_NAME`), and every character template under
content/resources/Characters for the sets its selector keeps (a character without a custom selector answers
from all of its attacks). Each name asked must be in some set, and each set's entries must name attacks the
character has; the names a family's own code asks of whichever set is current (the boxer's counter jab,
the heroes' revive blow, the boxers' holds) are in each set it can be asked of; and every attack in a
hero's sets has its record in the game configuration's attack group of
that hero (the statistics a hero's blows are counted in). Prints what is missing and fails on it.

usage: attack_names_asked.py SOURCE_DIR
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

ASKING = [
    r'GetByName\(\s*"([^"]+)"',
    r'SetAttack\(\s*"([^"]+)"',
    r'ForceNextAttackByName\(\s*"([^"]+)"',
    r'\bAttack\([^,()]+(?:\(\))?,\s*"([^"]+)"\)',
    r'forceNextAttack\s*=\s*"([^"]+)"',
    r'ATTACK_NAME\s*=\s*"([^"]+)"',
    r'OneArea\(\s*"([^"]+)"',
]


def names_asked(game_dir):
    asked = {}
    for folder, _, files in os.walk(game_dir):
        for f in files:
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, f)
            with open(path) as src:
                text = src.read()
            for pattern in ASKING:
                for name in re.findall(pattern, text):
                    asked.setdefault(name, set()).add(os.path.relpath(path, os.path.dirname(game_dir)))
    return asked


def load(resources, template):
    with open(os.path.join(resources, template + ".json")) as f:
        return json.load(f)


def is_attack_class(cls):
    return cls.startswith("CharacterAttack") and not cls.startswith(
        ("CharacterAttackManager", "CharacterAttackSelector", "CharacterAttackFilter"))


def attacks_and_sets(resources, root):
    """The attack object names under a character (templates included) and its selector's sets."""
    attacks, sets, custom = set(), {}, [False]

    def walk(node):
        if "template" in node and node is not root:
            inner = load(resources, node["template"]).get("root", {})
            walk(inner)
        for comp in node.get("components", []):
            cls = comp.get("class", "")
            fields = comp.get("fields", {})
            if is_attack_class(cls):
                attacks.add(node.get("name", ""))
            if cls == "CharacterAttackManager" and fields.get("selectionMode") == "CUSTOM_SELECTOR":
                custom[0] = True
            if cls.startswith("CharacterAttackSelector"):
                for key, value in fields.items():
                    if isinstance(value, dict) and isinstance(value.get("attacks"), list):
                        sets[cls + "." + key] = [ref.split("/")[-1] for ref in value["attacks"]]
        for c in node.get("children", []):
            walk(c)

    walk(root)
    if not custom[0] or not sets:
        sets = {"all attacks": sorted(attacks)}
    return attacks, sets


# Names asked of a selector's sets, whichever is current when asked: set name (or "*" for every set but
# those listed under "except") to names.
FAMILY_ASKS = {
    # The guard's counter jab (plain or chained) and the two-blocker hold.
    "CharacterAttackSelector_BOXER": {"farMeleeSet": ["Jab", "BlockF", "BlockB"],
                                      "nearMeleeSet": ["Jab", "BlockF", "BlockB"],
                                      "farMeleeSet_chain": ["Chain_Jab", "BlockF", "BlockB"],
                                      "nearMeleeSet_chain": ["Chain_Jab", "BlockF", "BlockB"]},
    # The revive blow, the brawler's hammer counter.
    "CharacterAttackSelector_QUAB": {"*": ["ResFriend", "HammerFist_R"]},
    # The revive blow and the kick up from the ground; held, he has only the blocked set's moves.
    "CharacterAttackSelector_ORVANEL": {"*": ["ResFriend", "KickFromGround"], "except": ["blockedSet"]},
}

# The heroes' templates and the names their attack groups go by in the game configuration.
HEROES = {"Characters/HERO_QUAB": "Quab", "Characters/HERO_ORVANEL": "Orvanel"}


def configured_attacks(resources):
    with open(os.path.join(resources, "Settings", "GAMECONFIG_MOBILE.xml"), encoding="utf-8-sig") as f:
        text = re.sub(r"^<\?xml[^>]*\?>", "", f.read().lstrip())
    root = ET.fromstring(text)
    return {g.get("character"): {a.get("names") for a in g.findall("Attack")} for g in root.iter("AttackGroup")}


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "."
    resources = os.path.join(source, "content", "resources")
    asked = names_asked(os.path.join(source, "game"))
    held = set()
    faults = []
    configured = configured_attacks(resources)
    characters = os.path.join(resources, "Characters")
    for f in sorted(os.listdir(characters)):
        if not f.endswith(".json"):
            continue
        template = "Characters/" + f[:-5]
        data = load(resources, template)
        root = data.get("root")
        if not isinstance(root, dict):
            continue
        if "template" in root:  # a variant of another character: read over its base
            root = {"children": [root]}
        attacks, sets = attacks_and_sets(resources, root)
        if not attacks:
            continue
        for set_name, members in sets.items():
            cls, _, field = set_name.partition(".")
            asks = FAMILY_ASKS.get(cls, {})
            wanted = asks.get(field, asks.get("*", []) if field not in asks.get("except", []) else [])
            for n in wanted:
                if n not in members:
                    faults.append("%s: set %s lacks %r, which its family's code asks for" % (template, set_name, n))
            for m in members:
                held.add(m)
                if m not in attacks:
                    faults.append("%s: set %s lists %r, which is no attack of it" % (template, set_name, m))
                elif template in HEROES and m not in configured.get(HEROES[template], set()):
                    faults.append("%s: %r has no record in the game configuration's %s attacks" %
                                  (template, m, HEROES[template]))
    for name in sorted(asked):
        if name not in held:
            faults.append("asked for by %s, held by no attack set: %r" % (", ".join(sorted(asked[name])), name))
    for line in faults:
        print(line)
    print("%d attack names asked by the code, %d faults" % (len(asked), len(faults)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
