#!/usr/bin/env python3
"""Writes group_en.txt and group_nl.txt: Hen with jokers for 3 players and
Festival with jokers for 8 players and with shots, from the main menu, with a
screenshot of every set-up dialog, each card or panel as it is shown and what
follows it (the losing-player and losing-group dialogs). A turn is played the
same way whatever comes up: a Double card's Dare button if there is one, a
tap, then the first target button or group 1 if a dialog asks. The runs are
seeded, so the same script always sees the same cards. Usage:
write_group_scripts.py"""
import os

from menu_notice import close_notice_before_taps

here = os.path.dirname(os.path.abspath(__file__))
NAMES = ["Pirate", "Unicorn", "Rocker", "Diva", "Wizard", "Astronaut", "Cowboy", "Mermaid"]
SWIPES = ["960 800 1000 300 0.2", "700 900 1200 350 0.25", "1300 850 800 300 0.15",
          "960 950 960 250 0.3", "600 700 1300 400 0.2", "1200 900 1000 200 0.1"]


def game(lang, name, tile, players, mode, turns, shots_of_setup, after=True):
    button = "PartyAndJoyButton" if tile == "Party" else tile + "Button"
    out = ["# %s, %s%s" % (tile, mode, ", %d players" % players if mode == "jokers" else ""),
           "tap-node %s" % button, "expect-screen %sGameScreen 2" % tile, "wait 0.5"]
    if shots_of_setup and tile != "Party":
        out.append("screenshot %s_mode_%s.png" % (name, lang))
    if mode == "jokers":
        if tile != "Party":
            out += ["tap-node jokersButton", "wait 0.3"]
        out += ["tap-node MoreButton"] * (players - 1)
        if shots_of_setup:
            out.append("screenshot %s_players_%s.png" % (name, lang))
        out += ["tap-node NumberOfPlayersDoneButton", "wait 0.3"]
        half = (players + 1) // 2
        out += ["tap-node %s" % n for n in NAMES[:half]]
        out.append("wait 0.2")
        out.append("screenshot %s_characters_%s.png" % (name, lang))
        out += ["tap-node %s" % n for n in NAMES[half:players]]
    else:
        out.append("tap-node shotsButton")
    out += ["wait 1.5", "screenshot %s_ready_%s.png" % (name, lang)]
    if shots_of_setup:  # the help page over the game, and back
        out += ["tap-node gameHelpButton", "wait 0.2", "screenshot %s_help_%s.png" % (name, lang),
                "tap-node gameHelpClose", "wait 0.2"]
    for t in range(1, turns + 1):
        out += ["# Turn %d" % t, "swipe " + SWIPES[(t - 1) % len(SWIPES)],
                "expect-log \"Dice has been thrown\" 1", "expect-log \"Dice has stopped\" 20", "wait 2.2",
                "screenshot %s_turn%d_%s.png" % (name, t, lang),
                "tap-if-visible dareButton", "tap-if-visible missionButton", "wait 3", "tap 300 540",
                "wait 2"]
        if after:
            out.append("screenshot %s_turn%d_after_%s.png" % (name, t, lang))
        out += ["tap-if-visible Pirate", "tap-if-visible group1Button", "wait 1.5"]
    out += ["tap-node backButton", "expect-screen MainMenuScene 2", "wait 0.5"]
    return out


for lang in ("en", "nl"):
    out = ["# Gallery: the group games in %s, from the main menu (run with --seed 9)."
           % ("English" if lang == "en" else "Dutch"),
           "expect-screen MainMenuScene 5", "wait 3.2"]
    if lang == "nl":
        out += ["tap-node languageButton", "frames 2"]
    out += game(lang, "hen_jokers", "Hen", 3, "jokers", 4, True)
    out += game(lang, "festival_jokers", "Festival", 8, "jokers", 2, False, after=False)
    out += game(lang, "festival_shots", "Festival", 1, "shots", 2, False, after=False)
    out += game(lang, "party_1", "Party", 1, "jokers", 0, False, after=False)
    out += game(lang, "party_5", "Party", 5, "jokers", 3, True)
    out += game(lang, "party_8", "Party", 8, "jokers", 1, False)
    with open(os.path.join(here, "group_%s.txt" % lang), "w") as f:
        f.write("\n".join(close_notice_before_taps(out)) + "\n")
