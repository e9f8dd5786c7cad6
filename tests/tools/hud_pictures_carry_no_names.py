#!/usr/bin/env python3
"""No placeholder picture a player sees carries a baked sprite name.

Placeholder art used to write a sprite's or a clip's own name on its frame: on the HUD a portrait read
"HUDPORTRAIT" and a controller icon a cut "COMMANDER_..."; on the party screen's player card "AVATAR_QUAB",
"HERO_QUAB" and "ARROW_LEFT" stood beside the translated texts; in the levels the props read "COIN",
"CRATE_DAMAGED" or "SWITCH_ICON", with a clip's frame number under it. So:
- the HUD's, the party card's and the lesson cards' pictures carry an empty label or a short mark of their
  own (P1, P2, CPU, an arrow's < and >): the "Two heroes" card showed an English "SWITCH" in every
  language; the portraits and controller icons still tell each hero and player apart by colour;
- in every atlas the placeholder lists draw, a picture without words of its own in the list carries no
  text plate (the dark plate placeholder art writes every label on), read from the atlas's pixels;
- two such pictures of one collection never look alike: each carries a mark of its own, so they keep
  places of their own in the sheet (identical frames share one);
- no prop's picture is given words to draw either: the training range's targets read "BANDIT" and
  "LADY", the crane's levers "yellow stop" and "blue stop", all in English; they are told apart by
  colour and mark instead, and a prop keeps at most a short mark like the HUD's.
Button glyphs (the "glyphs" collections) are words by design and are left out. Prints what is wrong and
fails on it.

usage: hud_pictures_carry_no_names.py SOURCE_DIR
"""
import glob
import json
import os
import struct
import sys
import zlib

COLLECTIONS = {"placeholders.json": ["hud_icons"],
               "placeholders_party.json": ["party_heroes", "party_icons"],
               "placeholders_tutorials.json": ["hud_tutorials"]}
# Pictures told apart by colour: each group's colours differ.
DISTINCT = [["HUDportrait_QUAB", "HUDportrait_ORVANEL"], ["commander_P1", "commander_P2", "commander_CPU"],
            ["avatar_quab", "avatar_orvanel", "avatar_quab_alt", "avatar_orvanel_alt"]]
SHORT = 3  # the longest mark a picture may carry
PLATE = (20, 20, 28, 230)  # the plate behind every label placeholder art writes
PLATE_RUN = 6  # so many plate pixels side by side make a plate


def read_png(path):
    """The RGBA rows of an 8-bit RGB or RGBA PNG, as a list of bytearrays."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, w, h, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            w, h, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace:
                raise ValueError("an unread PNG kind")
        elif tag == b"IDAT":
            idat += body
    raw = zlib.decompress(idat)
    bpp = 4 if kind == 6 else 3
    stride = w * bpp
    rows, prev = [], bytearray(stride)
    for y in range(h):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif f == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif f == 3:
            for i in range(stride):
                line[i] = (line[i] + ((line[i - bpp] if i >= bpp else 0) + prev[i]) // 2) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b, c = prev[i], prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    if kind == 2:
        rows = [bytearray(b"".join(bytes(r[i:i + 3]) + b"\xff" for i in range(0, len(r), 3))) for r in rows]
    return rows


def has_plate(rows, rect):
    x, y, w, h = rect
    plate = bytes(PLATE)
    for line in rows[y:y + h]:
        run = 0
        for i in range(x, x + w):
            run = run + 1 if line[4 * i:4 * i + 4] == plate else 0
            if run >= PLATE_RUN:
                return True
    return False


def nameless(collection):
    """The frames of a collection that have no words of their own in the list, by the name they are drawn
    from (a sprite's or a clip's), as {frame name: picture name}."""
    frames = {}
    for s in collection.get("sprites", []):
        if isinstance(s, str):
            frames[s] = s
        elif isinstance(s, dict) and "label" not in s and "shape" not in s:
            frames[s["name"]] = s["name"]
    for clip in collection.get("clips", []):
        if "label" in clip:
            continue
        digits = 3 if clip.get("frameDigits") == 3 else 2
        for i in range(clip.get("frames", 1)):
            frames["%s_%0*d" % (clip["name"], digits, i)] = clip["name"]
    return frames


def check_hud(sprites, wrong):
    colour = {}
    for file, names in COLLECTIONS.items():
        with open(os.path.join(sprites, file)) as f:
            collections = {c["name"]: c for c in json.load(f)["collections"]}
        for name in names:
            if name not in collections:
                wrong.append("%s has no collection %s" % (file, name))
                continue
            c = collections[name]
            for s in c.get("sprites", []):
                sprite = s if isinstance(s, str) else s["name"]
                label = "" if isinstance(s, str) else s.get("label", "")
                if len(label) > SHORT:
                    wrong.append("%s/%s draws %r" % (name, sprite, label))
                colour[sprite] = (s.get("color") if isinstance(s, dict) else None) or c.get("color")
            for clip in c.get("clips", []):
                if len(clip.get("label", "")) > SHORT:
                    wrong.append("%s/%s draws %r" % (name, clip["name"], clip["label"]))
    for group in DISTINCT:
        seen = [colour.get(s) for s in group]
        if None in seen or len(set(seen)) != len(seen):
            wrong.append("%s are not told apart by colour: %s" % (", ".join(group), seen))


def check_atlases(sprites, wrong):
    for list_file in sorted(glob.glob(os.path.join(sprites, "placeholders*.json"))):
        with open(list_file) as f:
            collections = json.load(f)["collections"]
        for c in collections:
            if c.get("shape", "character") not in ("box", "round", "panel"):
                continue  # characters carry no text; glyphs are words
            if not c.get("labels", "borders" not in c):
                continue
            for s in c.get("sprites", []) + c.get("clips", []):
                if isinstance(s, dict) and len(s.get("label", "")) > SHORT:
                    wrong.append("%s/%s draws %r" % (c["name"], s["name"], s["label"]))
            frames = nameless(c)
            if not frames:
                continue
            table_path = os.path.join(sprites, c["name"] + ".json")
            if not os.path.exists(table_path):
                wrong.append("%s: %s was never drawn" % (os.path.basename(list_file), c["name"]))
                continue
            with open(table_path) as f:
                table = json.load(f)
            rows = read_png(os.path.join(sprites, table["atlas"]))
            place = {}
            for fr in table["frames"]:
                if fr["name"] not in frames:
                    continue
                rect = tuple(fr["rect"])
                if has_plate(rows, rect):
                    wrong.append("%s/%s carries a text plate" % (c["name"], fr["name"]))
                picture = frames[fr["name"]]
                other = place.setdefault(rect, picture)
                if other != picture:
                    wrong.append("%s: %s and %s look alike" % (c["name"], other, picture))


def main():
    sprites = os.path.join(sys.argv[1], "content", "sprites")
    wrong = []
    check_hud(sprites, wrong)
    check_atlases(sprites, wrong)
    for line in wrong:
        print(line)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
