#!/usr/bin/env python3
"""Every speaker's subtitles read clearly on the band behind them.

A cutscene line is drawn in its speaker's colour on the dark band that rises behind it, and the band lets
some of the picture through. Over the brightest picture (white) every speaker's colour must still stand out
from the band by a contrast ratio of at least 4.5 to 1 (relative luminance, as for text on a screen), in
every scene that has the band. The speakers' colours are read from the game's constant tables. Prints each
scene and speaker that falls short and fails on them.

usage: subtitles_legible.py SOURCE_DIR
"""
import glob
import json
import os
import re
import sys

MINIMUM = 4.5


def linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def luminance(rgb):
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def number(text):
    """A channel as the table writes it: "0.8f", "1" or "235.0f / 255.0f"."""
    value = None
    for part in text.split("/"):
        v = float(part.strip().rstrip("f"))
        value = v if value is None else value / v
    return value


def speaker_colours(source):
    with open(os.path.join(source, "game", "core", "ZotCONSTS.cpp")) as f:
        text = f.read()
    colours = {}
    for name, body in re.findall(r"t->DCOLOR_(\w+)\s*=\s*\{([^}]*)\}", text):
        colours[name.lower()] = tuple(number(p) for p in body.split(",")[:3])
    return colours


def bands(scene):
    def walk(nodes):
        for o in nodes:
            yield o
            yield from walk(o.get("children", []))

    for o in walk(scene.get("objects", [])):
        if not any(c.get("class") == "HUDSubTitlesBG" for c in o.get("components", [])):
            continue
        for band in o.get("children", []):
            for c in band.get("components", []):
                colour = c.get("fields", {}).get("color")
                if c.get("class") == "SlicedSprite" and isinstance(colour, list) and len(colour) == 4:
                    yield colour


def main():
    source = sys.argv[1]
    colours = speaker_colours(source)
    if len(colours) < 7:
        sys.exit("the constant tables name %d speaker colours, not 7" % len(colours))
    short, seen = [], 0
    for path in sorted(glob.glob(os.path.join(source, "content", "scenes", "*.json"))):
        with open(path) as f:
            scene = json.load(f)
        for r, g, b, a in bands(scene):
            seen += 1
            # The band's sprite is a dark panel tinted by the colour: at best it is the colour, over white.
            ground = tuple(min(1.0, c) * a + 1.0 * (1 - a) for c in (r, g, b))
            for speaker, colour in sorted(colours.items()):
                ratio = contrast(colour, ground)
                if ratio < MINIMUM:
                    short.append("%s: %s on the band (%.2f %.2f %.2f, alpha %.2f) over white: %.2f to 1"
                                 % (os.path.basename(path), speaker, r, g, b, a, ratio))
    if not seen:
        sys.exit("no scene has a subtitle band")
    for line in short:
        print(line)
    sys.exit(1 if short else 0)


if __name__ == "__main__":
    main()
