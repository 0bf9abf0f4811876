#!/usr/bin/env python3
"""Writes docs/screenshots/README.md: the screens in the order a player meets
them, English and Dutch side by side. Usage: write_index.py FOLDER"""
import os, re, sys

out = sys.argv[1]
names = sorted(f[:-7] for f in os.listdir(out) if f.endswith("_en.png"))
SECTIONS = [
    ("Start", r"^(splash|main_menu)"),
    ("All games", r"^carousel"),
    ("The ten card kinds", r"^cards$"),
    ("Classic", r"^classic"),
    ("Beach", r"^beach"),
    ("Hen night", r"^hen_"),
    ("Festival", r"^festival_"),
    ("Party", r"^party_"),
    ("House rules: own cards, named players, the dare timer, easy to read", r"^house_"),
    ("Help pages", r"^help_"),
    ("About and disclaimer", r"^(about|disclaimer)"),
    ("Loading screens", r"^loading"),
]
ORDER = ["splash", "main_menu_first_launch", "main_menu", "classic_ready", "classic_spinning", "beach_ready",
         "hen_jokers_mode", "hen_jokers_players", "hen_jokers_characters", "hen_jokers_ready",
         "hen_jokers_help", "festival_jokers_characters", "festival_jokers_ready",
         "party_5_players", "party_5_characters", "party_5_ready", "party_5_help",
         "beach_rolling", "house_settings", "house_my_cards", "house_editor", "house_share", "house_notice",
         "house_own_card", "house_names", "house_tags", "house_losing_player", "house_timer_running",
         "house_timer_out"]


def key(n):
    return (ORDER.index(n) if n in ORDER else len(ORDER), [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", n)])


lines = ["# Screenshots", "",
         "Every screen and every card kind, in English and in Dutch, made by "
         "`tools/gallery/make_gallery.sh` from scripted headless runs (drawn at 1920 x 1080, "
         "shown at 800 pixels wide).", ""]
used = set()
for title, pattern in SECTIONS:
    group = sorted((n for n in names if re.search(pattern, n) and n not in used), key=key)
    if not group:
        continue
    lines += ["## " + title, "", "| English | Nederlands |", "|---|---|"]
    for n in group:
        used.add(n)
        nl = n + "_nl.png" if os.path.exists(os.path.join(out, n + "_nl.png")) else ""
        lines.append("| ![%s](%s_en.png) | %s |" % (n, n, "![%s](%s)" % (n, nl) if nl else ""))
    lines.append("")
open(os.path.join(out, "README.md"), "w").write("\n".join(lines))
