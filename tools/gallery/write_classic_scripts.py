#!/usr/bin/env python3
"""Writes classic_en.txt and classic_nl.txt: the Classic wheel at rest, the
bottle turning with its sector glowing, and a screenshot of each card kind on
display, the Snitch card with its buttons and the card its truth button
brings. Which card a spin brings depends on the flick and the seed, so the
script is grown turn by turn, playing the prefix to see which card came up
(the runs are seeded, so the same script always sees the same cards), until
every kind has been seen. Usage: write_classic_scripts.py BUILD"""
import json
import math
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
game = os.path.join(sys.argv[1], "src/app/partygame")
KINDS = {"truthCard": "truth", "dareCard": "dare", "goCard": "go", "shotCard": "shot", "snitchCard": "snitch"}
MAX_TURNS = 30

HEADS = {
    "en": ("# Gallery: Classic in English (run with --screen ClassicGameScreen --seed 5).\n"
           "wait 0.5\nscreenshot classic_ready_en.png\n", ["--screen", "ClassicGameScreen", "--seed", "5"]),
    "nl": ("# Gallery: Classic in Dutch, from the main menu (run with --seed 5).\n"
           "expect-screen MainMenuScene 5\nwait 3.2\ntap-node languageButton\nframes 2\n"
           "tap-node ClassicButton\nexpect-screen ClassicGameScreen 2\nwait 0.5\n"
           "screenshot classic_ready_nl.png\n", ["--seed", "5"]),
}


def at(angle, radius):
    t = math.radians(angle)
    return round(960 - radius * math.sin(t)), round(540 - radius * math.cos(t))


def flick(i):
    """A different flick each turn: both ways, round every part of the wheel."""
    a0 = (i * 67) % 360
    sweep = (80 + (i * 29) % 60) * (1 if i % 2 else -1)
    frames = 7 + i % 4
    radius = 220 + (i * 53) % 200
    x, y = at(a0, radius)
    out = "press %d %d\nframes 1\n" % (x, y)
    for k in range(1, frames + 1):
        x, y = at(a0 + sweep * k / frames, radius)
        out += "move %d %d\nframes 1\n" % (x, y)
    return out + "release %d %d\n" % (x, y)


def card_on_display(script, args):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "s.txt")
        open(path, "w").write(script + "dump tree.json\n")
        subprocess.run([game, "--headless", "--script", path, "--data-dir", tmp] + args, cwd=tmp,
                       check=True, stdout=subprocess.DEVNULL)
        found = []

        def walk(n):
            if n["name"] in KINDS and abs(n["position"][0] - 960) < 1:
                found.append(KINDS[n["name"]])
            for c in n["children"]:
                walk(c)

        walk(json.load(open(os.path.join(tmp, "tree.json"))))
        return found[0] if found else None


for lang, (head, args) in HEADS.items():
    script = head
    seen = set()
    for i in range(1, MAX_TURNS + 1):
        turn = "# Turn %d\n" % i + flick(i)
        if i == 1:
            turn += "wait 0.6\nscreenshot classic_spinning_%s.png\nwait 7.9\n" % lang
        else:
            turn += "wait 8.5\n"
        kind = card_on_display(script + turn, args)
        if kind is None:
            sys.exit("turn %d brought no card" % i)
        if kind not in seen:
            turn += "screenshot classic_%s_%s.png\n" % (kind, lang)
        if kind == "snitch":
            if "snitch_truth" not in seen:
                turn += ("# The Snitch card waits for a button: the truth button brings a Truth card.\n"
                         "tap-node truthButton\nwait 2.6\nscreenshot classic_snitch_truth_%s.png\n" % lang)
                seen.add("snitch_truth")
            else:
                turn += "tap-node shotButton\nwait 2\n"
        seen.add(kind)
        script += turn + "tap 60 60\nwait 2.6\n"
        if len(seen) == 6:
            break
    else:
        sys.exit("%s: not every kind came up in %d turns" % (lang, MAX_TURNS))
    open(os.path.join(here, "classic_%s.txt" % lang), "w").write(script)
