#!/usr/bin/env python3
"""Writes the gallery scripts of the house rules, in English and Dutch:

  house_cards_<lang>.txt   the settings and My cards screens, the editor, the
                           share dialog, and a Beach game on own cards only
                           (run with --seed 1: the second turn is a Dare);
  house_names_<lang>.txt   Hen with jokers and three named players: the names
                           dialog while typing, the tags, the losing-player
                           dialog (--seed 1: the second turn is a Go);
  house_timer_<lang>.txt   Beach with a 30 s timer and easy to read: the ring
                           running and run out on a high-contrast Dare
                           (--seed 7: the first turn is a Dare).

Each starts on the main menu (--screen MainMenuScene); the Dutch ones switch
the language first. Usage: write_house_scripts.py"""
import os

from menu_notice import close_notice_before_taps

here = os.path.dirname(os.path.abspath(__file__))
TEXTS = {
    "en": ["Walk like a crab to the door and back.", "Talk like a pirate until your next turn.",
           "{player}, show us your best holiday dance move.", "Sing the chorus of a summer hit, {player}!"],
    "nl": ["Loop als een krab naar de deur en terug.", "Praat als een piraat tot je volgende beurt.",
           "{player}, laat je beste vakantiedansje zien.", "Zing het refrein van een zomerhit, {player}!"],
}
TURN = ["swipe %s", 'expect-log "Dice has been thrown" 1', 'expect-log "Dice has stopped" 20']


def start(lang):
    out = ["expect-screen MainMenuScene 4"]
    if lang == "nl":
        out += ["tap-node languageButton", "expect-text languageName NEDERLANDS 1"]
    return out


def turn(swipe):
    return [TURN[0] % swipe] + TURN[1:]


def cards(lang):
    t = TEXTS[lang]
    out = ["# The house rules in %s: own cards (run with --seed 1)." % lang] + start(lang)
    out += ["tap-node settingsButton", "expect-screen HouseSettingsScene 2",
            "tap-node cardsBeach", "tap-node cardsBeach", "tap-node timerHen", "tap-node timerHen",
            "tap-node namesButton", "wait 0.2", "screenshot house_settings_%s.png" % lang,
            "tap-node backButton", "expect-screen MainMenuScene 2",
            "tap-node myCardsButton", "expect-screen MyCardsScene 2",
            "tap-node gameButton", "tap-node gameButton", "tap-node kindButton"]
    for text in t[:2]:
        out += ["tap-node addButton", 'type "%s"' % text, "tap-node saveButton"]
    out += ["tap-node addButton", 'type "%s"' % t[2], "key left", "key left",
            "wait 0.2", "screenshot house_editor_%s.png" % lang, "key end", "tap-node saveButton",
            "tap-node deleteButton", "wait 0.2", "screenshot house_my_cards_%s.png" % lang,
            "tap-node kindButton", "tap-node shareButton", "tap-node clearPathButton",
            'type "deck-%s.json"' % lang, "tap-node exportButton", "wait 0.2",
            "screenshot house_share_%s.png" % lang, "tap-node closeShareButton",
            "tap-node backButton", "expect-screen MainMenuScene 2",
            "tap-node BeachButton", "expect-screen BeachGameScreen 2", "wait 1.5"]
    out += ["# Turn 1: no own cards of its kind, so the built-in ones and a notice"]
    out += turn("960 800 1000 300 0.2") + ["wait 2", "screenshot house_notice_%s.png" % lang,
                                            "tap 300 540", "wait 2.6", "# Turn 2: an own Dare"]
    out += turn("700 900 1200 350 0.25") + [
        "wait 1.6", 'expect-text cardText "%s" 1' % t[0], "screenshot house_own_card_%s.png" % lang]
    return out


def names(lang):
    who = {"en": ["Anna", "Bart"], "nl": ["Sanne", "Daan"]}[lang]
    out = ["# The house rules in %s: named players (run with --seed 1)." % lang] + start(lang)
    out += ["tap-node settingsButton", "expect-screen HouseSettingsScene 2", "tap-node namesButton",
            "tap-node backButton", "expect-screen MainMenuScene 2",
            "tap-node HenButton", "expect-screen HenGameScreen 2", "wait 0.5",
            "tap-node jokersButton", "wait 0.3", "tap-node MoreButton", "tap-node MoreButton",
            "tap-node NumberOfPlayersDoneButton", "wait 0.3",
            "tap-node Pirate", "tap-node Unicorn", "tap-node Rocker", "expect-visible houseNames 1",
            'type "%s"' % who[0], "key enter", 'type "%s"' % who[1][:2], 'compose "%s"' % who[1][2:],
            "wait 0.2", "screenshot house_names_%s.png" % lang, 'type "%s"' % who[1][2:],
            # 90 frames less the quarter seconds the two dialogs wait, so the
            # seeded throws come out as they always have.
            "tap-node playButton", "frames 55", "screenshot house_tags_%s.png" % lang]
    out += turn("960 800 1000 300 0.2") + ["wait 2", "tap 300 540", "wait 2",
                                            "tap-if-visible group1Button", "wait 1.5"]
    out += turn("960 800 1000 300 0.2") + ["wait 2", "tap 300 540", "wait 2",
                                            "expect-visible playerLoseDialog",
                                            "screenshot house_losing_player_%s.png" % lang]
    return out


def timer(lang):
    out = ["# The house rules in %s: the dare timer, easy to read (run with --seed 7)." % lang]
    out += start(lang) + ["tap-node settingsButton", "expect-screen HouseSettingsScene 2",
                          "tap-node timerBeach", "tap-node easyReadButton", "tap-node backButton",
                          "expect-screen MainMenuScene 2", "tap-node BeachButton",
                          "expect-screen BeachGameScreen 2", "wait 1.5"]
    out += turn("960 800 1000 300 0.2") + [
        'expect-log "Timer runs for 30 seconds" 2', "wait 8",
        "screenshot house_timer_running_%s.png" % lang, 'expect-log "Timer ran out" 25', "wait 0.5",
        "screenshot house_timer_out_%s.png" % lang]
    return out


for lang in ("en", "nl"):
    for name, make in (("cards", cards), ("names", names), ("timer", timer)):
        with open(os.path.join(here, "house_%s_%s.txt" % (name, lang)), "w") as f:
            f.write("\n".join(close_notice_before_taps(make(lang))) + "\n")
