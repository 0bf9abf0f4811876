#!/usr/bin/env python3
"""Writes beach_en.txt and beach_nl.txt: whole Beach turns with a screenshot of
each card on display. A Snitch card needs its button instead of a tap, and a
tap on an idle table would throw the die, so the script is grown turn by turn,
playing the prefix to see which card came up (the runs are seeded, so the same
script always sees the same cards). Usage: write_beach_scripts.py BUILD"""
import json, os, subprocess, sys, tempfile

here = os.path.dirname(os.path.abspath(__file__))
game = os.path.join(sys.argv[1], "src/app/partygame")
TURNS = 8

HEADS = {
    "en": ("# Gallery: Beach in English, whole turns (run with --screen BeachGameScreen --seed 3).\n"
           "wait 1.5\nscreenshot beach_ready_en.png\n", ["--screen", "BeachGameScreen", "--seed", "3"]),
    "nl": ("# Gallery: Beach in Dutch, from the main menu (run with --seed 3).\n"
           "expect-screen MainMenuScene 5\nwait 3.2\ntap-node languageButton\nframes 2\n"
           "tap-node BeachButton\nexpect-screen BeachGameScreen 2\nwait 1.5\n"
           "screenshot beach_ready_nl.png\n", ["--seed", "3"]),
}


# Players swipe differently every time.
SWIPES = ["960 800 1000 300 0.2", "700 900 1200 350 0.25", "1300 850 800 300 0.15", "960 950 960 250 0.3",
          "600 700 1300 400 0.2", "1200 900 1000 200 0.1", "800 850 900 450 0.35", "1100 800 700 300 0.2"]


def throw(lang, i):
    return ("# Turn %d\nswipe %s\nexpect-log \"Dice has been thrown\" 1\nwait 0.4\n" % (i, SWIPES[(i - 1) % len(SWIPES)])
            + ("screenshot beach_rolling_%s.png\n" % lang if i == 1 else "")
            + "expect-log \"Dice has stopped\" 6\nwait 2.5\nscreenshot beach_turn%d_%s.png\n" % (i, lang))


def snitch_on_display(script, args):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "s.txt")
        open(path, "w").write(script + "dump tree.json\n")
        subprocess.run([game, "--headless", "--script", path, "--data-dir", tmp] + args, cwd=tmp,
                       check=True, stdout=subprocess.DEVNULL)
        found = []

        def walk(n):
            if n["name"] == "snitchCard":
                found.append(n["position"][0])
            for c in n["children"]:
                walk(c)

        walk(json.load(open(os.path.join(tmp, "tree.json"))))
        return found and abs(found[0] - 960) < 1


for lang, (head, args) in HEADS.items():
    script = head
    for i in range(1, TURNS + 1):
        script += throw(lang, i)
        if snitch_on_display(script, args):
            script += ("# The Snitch card waits for a button: the truth button brings a Truth card.\n"
                       "tap-node truthButton\nwait 2.6\nscreenshot beach_turn%d_snitch_truth_%s.png\n" % (i, lang))
        script += "tap 300 540\nwait 2.6\n"
    open(os.path.join(here, "beach_%s.txt" % lang), "w").write(script)
