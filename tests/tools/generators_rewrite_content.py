#!/usr/bin/env python3
"""Checks that the content generators in tools/ still write the content as it is in the checkout, byte for
byte: each generator runs, in the order below, on a copy of tools/, content/ and tests/content/ in a
temporary folder, and every file they wrote must equal the checked-in one. A difference means a generated
file was edited by hand (the next run of its generator would lose the edit) or a generator was changed
without running it.

    python3 tests/tools/generators_rewrite_content.py [checkout]

Then each generator of ALONE runs by itself on another copy, and must leave every file as it is too.

Exits 1 listing the generators that failed and the files that came out different.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
import time

# The writers of whole files first; then the scripts that patch files others wrote (the village's lessons
# and set pieces go into the village scene, the pause page and the menus into every scene that has them).
GENERATORS = [
    ["tools/ai/partner_charts.py"],
    ["tools/levels/alien_content.py"],
    ["tools/levels/biker_content.py"],
    ["tools/levels/ninja_content.py"],
    ["tools/levels/clone_fight.py"],
    ["tools/levels/football_fight.py"],
    ["tools/levels/office_fight.py"],
    ["tools/levels/poacher_fight.py", "test"],
    ["tools/levels/roof_fight.py"],
    ["tools/levels/theater_fight.py"],
    ["tools/levels/devices_test2.py"],
    ["tools/levels/market_devices_test.py"],
    ["tools/levels/market.py"],
    ["tools/levels/lvl03_estate.py"],
    ["tools/levels/lvl04_cia.py"],
    ["tools/levels/chinatown.py"],
    ["tools/levels/lvl06_sportcenter.py"],
    ["tools/levels/lvl07_bowling.py"],
    ["tools/levels/lvl08_theater.py"],
    ["tools/levels/lvl09_militarybase.py"],
    ["tools/levels/lvl10_cuba.py"],
    ["tools/levels/airport.py"],
    ["tools/levels/chase.py"],
    ["tools/levels/dunebuggy.py"],
    ["tools/levels/hornscar.py"],
    ["tools/levels/filmset.py"],
    ["tools/levels/lab.py"],
    ["tools/levels/lunapark.py"],
    ["tools/levels/slapsburst.py"],
    ["tools/levels/supermarket.py"],
    ["tools/levels/train.py"],
    ["tools/levels/western.py"],
    ["tools/party/party_scenes.py"],
    ["tools/party/party_sequence.py"],
    ["tools/party/airboats_scene.py"],
    ["tools/party/bananaboat_scene.py"],
    ["tools/party/binge_scene.py"],
    ["tools/party/chorus_scene.py"],
    ["tools/party/gambling_scene.py"],
    ["tools/party/training_scene.py"],
    ["tools/party/wallball_scene.py"],
    ["tools/devtools/dev_scenes.py"],
    ["tools/devtools/ks_scenes.py"],
    ["tools/devtools/tutorial_draft.py"],
    ["tools/menu/wishlist_screen.py"],
    ["tools/levels/village_captain.py"],
    ["tools/levels/village_lessons.py"],
    ["tools/levels/village_sea_and_bus.py"],
    ["tools/levels/village_throw_tutorial.py"],
    ["tools/levels/powerups.py"],
    ["tools/levels/screen_fade.py"],
    ["tools/levels/hud_layout.py"],
    ["tools/levels/skip_prompt.py"],
    ["tools/menu/level_board.py"],
    ["tools/menu/menu_temp_buttons.py"],
    ["tools/menu/pause_controls.py"],
    ["tools/menu/pause_controls.py", "tests/content/scenes"],
    ["tools/menu/pause_crt.py"],
]
CHECKED = ["content", os.path.join("tests", "content")]
# Generators that must also leave the content as it is when run by themselves on the checked-in content:
# they build on another level's pieces (the tutorial draft plays the village's lesson cutscenes), and the
# run in order above would hide a piece of that other level lost by them.
ALONE = [
    ["tools/devtools/tutorial_draft.py"],
]


def differences(ours, theirs):
    """Files under `ours` that are missing from `theirs` or differ from their copy there."""
    out = []
    for folder, _, files in os.walk(ours):
        for name in files:
            mine = os.path.join(folder, name)
            other = os.path.join(theirs, os.path.relpath(mine, ours))
            if not os.path.isfile(other) or not filecmp.cmp(mine, other, shallow=False):
                out.append(os.path.relpath(mine, ours))
    return out


def run_on_copy(checkout, commands, failed, changed, label=""):
    """Runs `commands` in order on a fresh copy of the checkout's tools and content; adds the failures and
    the files that came out different (prefixed with `label`)."""
    with tempfile.TemporaryDirectory(prefix="zot_generators_") as work:
        for part in ["tools"] + CHECKED:
            shutil.copytree(os.path.join(checkout, part), os.path.join(work, part))
        for command in commands:
            run = subprocess.run([sys.executable] + command, cwd=work, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                last = (run.stderr.strip().splitlines() or ["(no message)"])[-1]
                failed.append("%s: exit %d: %s" % (" ".join(command), run.returncode, last))
        for part in CHECKED:
            changed += [label + os.path.join(part, f) for f in differences(os.path.join(work, part),
                                                                            os.path.join(checkout, part))]


def main():
    checkout = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                               os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    failed, changed = [], []
    started = time.monotonic()
    run_on_copy(checkout, GENERATORS, failed, changed)
    for command in ALONE:
        run_on_copy(checkout, [command], failed, changed, "(%s alone) " % " ".join(command))
    seconds = time.monotonic() - started
    for line in failed:
        print("generator failed: " + line)
    for path in sorted(changed):
        print("written differently: " + path)
    print("%d generators in %.1f s: %d failed, %d files differ" % (len(GENERATORS), seconds, len(failed),
                                                                   len(changed)))
    return 1 if failed or changed else 0


if __name__ == "__main__":
    sys.exit(main())
