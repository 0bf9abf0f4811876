#!/usr/bin/env python3
"""Writes the scripted Classic runs: classic_turns.txt (a dozen whole turns
from the main menu, flicks round the wheel in every quadrant, both ways and
across the top, at several distances from the centre) and
classic_random_taps.txt (a few thousand frames of random presses, moves and
releases, then a spin that must still start). Run by hand after a change;
the scripts are committed. Usage: write_classic_scripts.py"""
import math
import os
import random

here = os.path.dirname(os.path.abspath(__file__))
CARDS = ["truthCard", "dareCard", "goCard", "shotCard", "snitchCard", "backSide"]


def at(angle, radius):
    """Top-left design pixels at a bottle angle (0 up, counter-clockwise)."""
    t = math.radians(angle)
    return round(960 - radius * math.sin(t)), round(540 - radius * math.cos(t))


def flick(a0, a1, frames, radius):
    """Press at a0, one move a frame round to a1, let go."""
    x, y = at(a0, radius)
    out = ["press %d %d" % (x, y), "frames 1"]
    for i in range(1, frames + 1):
        x, y = at(a0 + (a1 - a0) * i / frames, radius)
        out += ["move %d %d" % (x, y), "frames 1"]
    out.append("release %d %d" % (x, y))
    return out


# (from, to, frames, radius): each at 600 degrees a second or more, so that
# the bottle has stopped and its card is on display 8.5 s after the release.
TURNS = [
    (10, 100, 8, 300, "the top left, counter-clockwise"),
    (100, 10, 8, 250, "the top left, clockwise"),
    (120, 210, 7, 350, "the bottom left, counter-clockwise"),
    (230, 140, 9, 200, "the bottom, clockwise"),
    (200, 300, 8, 420, "the bottom right, counter-clockwise"),
    (310, 220, 8, 300, "the bottom right, clockwise"),
    (280, 380, 9, 380, "the top right across the top, counter-clockwise"),
    (40, -60, 9, 300, "across the top, clockwise"),
    (330, 450, 10, 260, "a long counter-clockwise sweep over the top"),
    (170, 20, 12, 330, "a long clockwise sweep down the left"),
    (60, 160, 6, 160, "near the hub, counter-clockwise"),
    (250, 150, 7, 460, "near the rim, clockwise"),
]


def turns():
    lines = [
        "# Classic from the main menu: a dozen whole turns. Each flick turns the",
        "# bottle the way it went, the bottle slows down and stops by itself, its",
        "# card comes in (the Snitch card is answered with its shot button), a tap",
        "# sends the card away and the next drag takes the bottle again.",
        "# Written by write_classic_scripts.py; runs with several seeds.",
        "expect-screen MainMenuScene 4",
        "wait 3.1",
        "tap-node ClassicButton",
        "expect-screen ClassicLoadingScene 0.1",
        "expect-screen ClassicGameScreen 1",
        "wait 0.5",
        "expect-visible Wheel",
        "expect-visible bottleSprite",
    ]
    for i, (a0, a1, frames, radius, what) in enumerate(TURNS, 1):
        lines.append("# Turn %d: %s" % (i, what))
        lines += flick(a0, a1, frames, radius)
        lines.append('expect-log "%s" 0.1' % ("CCW" if a1 > a0 else "CW"))
        lines += [
            "wait 8.5",
            "tap-if-visible shotButton",
            "wait 2",
            "tap 60 60",
            "wait 2.6",
        ]
        lines += ["expect-hidden %s" % c for c in CARDS]
    lines += [
        "# Back to the menu through Classic's loading screen.",
        "tap-node backButton",
        "expect-screen ClassicLoadingScene 0.1",
        "expect-screen MainMenuScene 1",
    ]
    return lines


def random_taps():
    rng = random.Random(13)
    lines = [
        "# Classic: random presses, moves and releases all over the screen for a",
        "# few thousand frames (off the back button), then whatever is up is",
        "# cleared and a flick must still spin the bottle.",
        "# Written by write_classic_scripts.py.",
        "wait 0.5",
    ]
    frames = 0
    held = False
    while frames < 4000:
        x, y = rng.randint(0, 1919), rng.randint(0, 1079)
        if x > 1700 and y > 900:
            continue
        r = rng.random()
        if r < 0.25 and not held:
            lines.append("press %d %d" % (x, y))
            held = True
        elif r < 0.55 and held:
            lines.append("move %d %d" % (x, y))
        elif r < 0.7 and held:
            lines.append("release %d %d" % (x, y))
            held = False
        elif r < 0.8:
            lines.append("tap %d %d" % (x, y))
            held = False
            frames += 1
        elif r < 0.85:
            lines.append("tap-if-visible %s" % rng.choice(["truthButton", "dareButton", "shotButton"]))
            held = False
            frames += 1
        n = rng.randint(1, 12)
        lines.append("frames %d" % n)
        frames += n
    if held:
        lines.append("release 60 60")
    # A press stops a spin, a Snitch card wants a button, a card on display
    # goes with a tap: a few rounds of that leave the wheel idle.
    for _ in range(3):
        lines += ["wait 0.2", "tap 60 60", "wait 2", "tap-if-visible dareButton", "wait 3", "tap 60 60",
                  "wait 3"]
    lines += ["expect-hidden %s" % c for c in CARDS]
    lines.append("# The wheel still spins.")
    lines += flick(200, 300, 8, 300)
    lines.append('expect-log "CCW" 0.1')
    lines += ["wait 8.5", "tap-if-visible shotButton", "wait 2", "tap 60 60", "wait 2.6"]
    lines += ["expect-hidden %s" % c for c in CARDS]
    return lines


for name, body in (("classic_turns.txt", turns()), ("classic_random_taps.txt", random_taps())):
    with open(os.path.join(here, name), "w") as f:
        f.write("\n".join(body) + "\n")
