#!/usr/bin/env python3
"""Hangs the fade curtain under the screen camera of every scene the camera manager runs that lacks one:
the manager fades the screen through the first image among that camera's children, and without one every
fade it is asked for (a level's own fade-in, a minigame's, a camera track's, an exit's) shows nothing. The
level generators copy the screen camera of an existing scene (the village's, for the story levels), so a
scene made later takes the curtain from its model.

    python3 tools/levels/screen_fade.py [SCENE.json ...]
"""
import glob
import sys

from scene_parts import add_fade_curtain, rewrite_scenes, walk


def hang(scene):
    objects = list(walk(scene.get("objects", [])))
    if not any(c.get("class") == "CameraManager" for o in objects for c in o.get("components", [])):
        return
    for o in objects:
        if o.get("name") == "ScreenCamera":
            add_fade_curtain(o)


def main():
    paths = sys.argv[1:] or sorted(glob.glob("content/scenes/*.json") + glob.glob("tests/content/scenes/*.json"))
    rewrite_scenes(paths, ['"CameraManager"'], hang, "screen_fade")


if __name__ == "__main__":
    main()
