#!/usr/bin/env python3
"""Every text the game looks up has its sentence in each language the options offer.

A sentence a table lacks shows as its ID ("CS_LVL01_INTRO_01") in that language: the options let a player
pick any of the languages, and from then on every cut-scene, balloon, hint and menu is read from its table.
The languages are the values of the options' text-language list; each has its table under
content/localization. The IDs looked up are read from the content (the sentence fields of the scenes,
timelines and resources, the characters' names, the option buttons' value lists and the levels whose boards the
leaderboard screen names) and from the game's code (the quoted IDs
given to the sentence lookups, and the ID constants the tutorial areas name). Each must be in English, and
each language must hold every sentence English holds, which also covers the IDs the code builds from a
name ("<boss>_HINT<phase>", "<tutorial>_TITLE"). Each translation keeps the markup of the English text
(its button glyphs, sentence references, colour runs and sprites): a lesson that lost its "[Grab]" would name
no button. The party's scenes show no English of their own either: every text a player reads on their cards,
panels and labels is a sentence (see `bare_party_texts`). Prints what is missing and fails on it.

usage: text_keys_in_every_language.py SOURCE_DIR
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

# Fields of the content's components that hold a sentence ID.
SENTENCE_FIELDS = {"localizedSentenceID", "sentenceID", "suffixTextID", "textId", "titleID", "descriptionID",
                   "pgPlayerControlsID", "smPlayerOneControlsID", "smPlayerTwoControlsID"}
# A character's name on the enemy panel is a sentence ID too, unless it names a pool of drawn names
# ("%ENEMY_BASE%").
NAME_FIELDS = {"characterName"}

# Sentence lookups of the game's code with a quoted ID (a choice between two quoted IDs included).
LOOKUPS = [
    r'(?:GetSentence|GetParsedSentence)\(\s*"([^"]+)"\s*[,)]',
    r'GetSentence\(\s*\w+\s*\?\s*"([^"]+)"\s*:\s*"([^"]+)"\s*\)',
    r'\bSay\(\s*\w+\s*,\s*"([^"]+)"\s*\)',
    r'static constexpr const char\* (?:TITLE|DESC)_ID = "([^"]+)"',
]

MARKUP = re.compile(r"[\[\]{}]|\(\(")
# The markup of a text: [Action] glyphs, {ID} references, #RRGGBB ... ## colour runs and ((name)) sprites.
TOKENS = re.compile(r"\[[^\]]+\]|\{[^}]+\}|#[0-9A-Fa-f]{6}|##|\(\([^)]*\)\)")


def table(path):
    root = ET.parse(path).getroot()
    return {s.get("ID"): (s.text or "") for s in root.iter("Sentence")}


def options_document(content):
    # The options document says utf-16 in its declaration but is stored as plain text.
    with open(os.path.join(content, "resources", "Settings", "OPTIONS.xml"), encoding="utf-8-sig") as src:
        return ET.fromstring(re.sub(r"^<\?xml[^>]*\?>", "", src.read().lstrip()))


def content_ids(content):
    used = {}

    def walk(node, where):
        if isinstance(node, dict):
            for key, value in node.items():
                if key in SENTENCE_FIELDS and isinstance(value, str) and value:
                    used.setdefault(value, set()).add(where)
                elif key in NAME_FIELDS and isinstance(value, str) and value and not value.startswith("%"):
                    used.setdefault(value, set()).add(where)
                else:
                    walk(value, where)
        elif isinstance(node, list):
            for item in node:
                walk(item, where)

    for folder in ("scenes", "timelines", "resources"):
        for directory, _, files in os.walk(os.path.join(content, folder)):
            for f in files:
                if not f.endswith(".json"):
                    continue
                path = os.path.join(directory, f)
                with open(path, encoding="utf-8") as src:
                    walk(json.load(src), os.path.relpath(path, content))
    # The leaderboard screen's switch names each level's board by the level's ID.
    for directory, _, files in os.walk(os.path.join(content, "resources", "Settings")):
        for f in files:
            if f.startswith("GAMECONFIG") and f.endswith(".xml"):
                with open(os.path.join(directory, f), encoding="utf-8-sig") as src:
                    config = ET.fromstring(re.sub(r"^<\?xml[^>]*\?>", "", src.read().lstrip()))
                for level in config.iter("Level"):
                    if level.get("leaderboard") == "true" and level.get("ID"):
                        used.setdefault(level.get("ID"), set()).add("the leaderboards of " + f)
    for option in options_document(content):
        for value in (option.get("values") or "").split(","):
            if value:
                used.setdefault(value, set()).add("resources/Settings/OPTIONS.xml")
    return used


def code_ids(game):
    used = {}
    for directory, _, files in os.walk(game):
        for f in files:
            if not f.endswith((".cpp", ".h")):
                continue
            path = os.path.join(directory, f)
            with open(path, encoding="utf-8") as src:
                text = src.read()
            for pattern in LOOKUPS:
                for found in re.findall(pattern, text):
                    for sentence in found if isinstance(found, tuple) else (found,):
                        # A lookup of markup itself ("[Attack0]") expands the markup, not a sentence.
                        if not MARKUP.search(sentence):
                            used.setdefault(sentence, set()).add(os.path.relpath(path, os.path.dirname(game)))
    return used


# The party's scenes, with the minigame templates and the results panel they load.
PARTY_SCENES = re.compile(r"^scenes/MG_[^/]*\.json$|^resources/Minigames/[^/]*\.json$|^resources/MGResults\.json$")
TEXT_CLASSES = {"TextMesh", "TextMesh2D", "RichTextMesh"}
# A run of two or more letters is a word a player has to read in some language.
WORD = re.compile(r"[^\W\d_]{2,}")
# Words that are the same in every language: the boat roles of the banana boat.
NAMES = {"Nuffel", "Teskan"}
# Texts the minigames' code writes itself, which the scene shows before it does: the eating contest's empty
# plate and its score.
CODE_TEXTS = {"Piatto vuoto", "0pts"}
# Texts the scene's code writes over in the player's language, by scene and object name: the join seats'
# "Player 1" (each seat writes its caption from PARTY_PLAYER as the selection starts).
PENDING = {"scenes/MG_PARTYGAME.json": {"PlayerText"}}


def bare_party_texts(content):
    """The texts of the party's scenes that a player reads in English whatever the language: a text
    component with a word in its text and no sentence ID on its object. Returns (problems, texts looked at)."""
    problems, seen = [], [0]

    def walk(node, where, path):
        if isinstance(node, list):
            for item in node:
                walk(item, where, path)
            return
        if not isinstance(node, dict):
            return
        name = node.get("name")
        here = path + "/" + name if isinstance(name, str) else path
        components = node.get("components")
        if isinstance(components, list):
            classes = {c.get("class") for c in components if isinstance(c, dict)}
            for c in components:
                if not isinstance(c, dict) or c.get("class") not in TEXT_CLASSES:
                    continue
                seen[0] += 1
                value = (c.get("fields") or {}).get("text") or ""
                if "LocalizeTextMesh" in classes or value in CODE_TEXTS or name in PENDING.get(where, ()):
                    continue
                if any(w not in NAMES for w in WORD.findall(value)):
                    problems.append(f"{where}: {here} shows \"{value}\" with no sentence ID")
        for key, value in node.items():
            if key != "components":
                walk(value, where, here)

    for folder in ("scenes", "resources"):
        for directory, _, files in os.walk(os.path.join(content, folder)):
            for f in sorted(files):
                where = os.path.relpath(os.path.join(directory, f), content).replace(os.sep, "/")
                if PARTY_SCENES.match(where):
                    with open(os.path.join(content, where), encoding="utf-8") as src:
                        walk(json.load(src), where, "")
    return problems, seen[0]


def main(source):
    content = os.path.join(source, "content")
    languages = [code.lower() for code in options_document(content).find("Language").get("values").split(",")]
    problems = []
    tables = {}
    for code in languages:
        path = os.path.join(content, "localization", code + ".xml")
        if not os.path.exists(path):
            problems.append(f"the options offer {code.upper()} but content/localization has no {code}.xml")
            continue
        tables[code] = table(path)
    english = tables.get("eng", {})

    used = content_ids(content)
    for sentence, where in code_ids(os.path.join(source, "game")).items():
        used.setdefault(sentence, set()).update(where)
    if len(used) < 150:
        problems.append(f"only {len(used)} sentence IDs found in use: the lookups are no longer recognised")

    for sentence in sorted(used):
        for code, sentences in tables.items():
            if sentence not in sentences:
                problems.append(f"{code} lacks {sentence} (looked up by {', '.join(sorted(used[sentence])[:3])})")
    for code, sentences in tables.items():
        for sentence in sorted(set(english) - set(sentences)):
            if sentence not in used:
                problems.append(f"{code} lacks {sentence}, which English has")
        for sentence, text in sentences.items():
            if not text.strip() and english.get(sentence, "").strip():
                problems.append(f"{code} has an empty {sentence}")
            if sentence in english and sorted(TOKENS.findall(text)) != sorted(TOKENS.findall(english[sentence])):
                problems.append(f"{code} {sentence} has the markup {TOKENS.findall(text)}, English "
                                f"{TOKENS.findall(english[sentence])}")

    bare, seen = bare_party_texts(content)
    problems += bare
    if seen < 100:
        problems.append(f"only {seen} texts found in the party's scenes: their files are no longer recognised")

    for p in problems:
        print(p)
    print(f"{len(used)} sentence IDs looked up, {len(tables)} languages, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
