#!/usr/bin/env python3
"""Writes tests/content/input/scripts/party_sequence.txt, the party chain the PartyRun app test plays from the
main menu with one player on the keyboard and three computer players. The run key's taps go on through
the whole chain, as the order of the minigames is drawn; lengthen END when a minigame joins the chain.

    python3 tools/party/party_sequence.py [test-content-folder]
"""
import os
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else os.path.join("tests", "content")
OUT = os.path.join(CONTENT, "input", "scripts", "party_sequence.txt")
END = 51500        # X up and H down: the final results are on screen well before
FRAMES = END + 300
TAP_FROM, TAP_EVERY, TAP_HOLD = 500, 60, 20  # 0.4 s held every 1.2 s at the run's 0.02 s frames

HEADER = """# A party chain from the main menu with one player on the keyboard and three computer players. Written by
# tools/party/party_sequence.py: edit that and run it again. S and Return on the main menu pick Party, S and
# Return the chain. In the party scene G joins the first seat and G again confirms its hero; the countdown
# starts the chain, in its drawn order: the eating contest, which the three computer seats eat
# through while the first sits still, the wall ball, where the first seat's Left Shift (run), tapped and
# held for 0.4 s every 1.2 s, serves, grabs at the ball and charges its throws, the obstacle race, which
# ends as the first player falls behind, and the banana boat, where the first seat stands on its deck
# beside a computer partner and the other boat sails with two, the three-card shuffle, where the first
# seat's votes come from the time-out, the rhythm maze, which ends after its song, the airboats, where the
# first seat's boat drifts at its corner while the three computer boats throw their boxes, and the cards,
# where the first seat's card is laid for it when its time runs out. X, held through the chain, is the "any
# button" each tutorial card waits for (it is no menu key). Each results screen moves on by itself; on the
# final results H goes back to the main menu.
#   zot --headless --scene MENU --input tests/content/input/scripts/party_sequence.txt --frames %d --fixed-dt 0.02 --seed 1
""" % FRAMES

MENU = [(70, "S", "down"), (72, "S", "up"), (90, "Return", "down"), (92, "Return", "up"),
        (110, "S", "down"), (112, "S", "up"), (130, "Return", "down"), (132, "Return", "up"),
        (190, "G", "down"), (192, "G", "up"), (220, "G", "down"), (222, "G", "up"), (440, "X", "down")]


def main():
    lines = ["%d key %s %s" % m for m in MENU]
    for f in range(TAP_FROM, END - TAP_EVERY, TAP_EVERY):
        lines += ["%d key LeftShift down" % f, "%d key LeftShift up" % (f + TAP_HOLD)]
    lines += ["%d key X up" % END, "%d key H down" % END]
    with open(OUT, "w", newline="\n") as f:
        f.write(HEADER + "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
