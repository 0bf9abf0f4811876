#!/usr/bin/env python3
"""Turns a help-page text source (assets/help/*.txt) into a 1920 x 1080 SVG.

    helpgen.py SOURCE OUTPUT.svg [--fonts DIR]

The source is plain text, one entry per line ("key: value"); blank lines and
lines starting with # are ignored:

    game: beach                  colour and accent of the page (classic, beach, hen, party, festival)
    title: BEACH                 the game's name, as the menus write it
    mode: SHOTS                  the mode chip next to the title
    rules heading: How to play
    rule: Swipe to throw the die.          up to 8 rules, wrapped to fit
    cards heading: The die
    card: 1 | shot | SHOT | Take a shot!   die face (or -), kind, name, short text
    note: Easy to read: ...               optional: one line under the panels

Text is wrapped with the real Lato advance widths and kept PANEL_PAD from the
edges of its panel; rows (a rule, a card) stand clearly apart, farther than
the lines inside them. When the rules or a card's text do not fit their box
even at the smallest allowed size, the page is not written and the build
stops with a message naming the source: a rules change that makes a page
unreadable is caught at build time, not on a phone. Each row is a
<g class="row"> in the SVG, so tests/tools/help_fit_test.cpp can measure the
page as drawn.
"""

import argparse
import os
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from fontmetrics import Font  # noqa: E402
from style import (  # noqa: E402
    FONT,
    GAME_COLOURS,
    INK,
    KIND_COLOURS,
    NIGHT,
    PINK,
    PLUM,
    SUN,
    VIOLET,
    WHITE,
    dark,
    kind_disc,
    mix,
    svg,
)

W, H = 1920, 1080
MAX_RULES = 8
MAX_CARDS = 6
RULE_SIZES = (40, 38, 36, 34)  # Lato Bold, largest first
CARD_TEXT_SIZE = 32
CARD_NAME_SIZE = 40
# A card row from the top of its name's capitals: the name's baseline, the
# first line's baseline below it, the step between lines, and the depth of
# the last line below its baseline (descenders).
CARD_NAME_CAP = 29
CARD_NAME_TO_TEXT = 40
CARD_LINE_STEP = 38
CARD_TEXT_DEPTH = 7
MIN_ROW_GAP = 28  # between two card rows: well over the 17 px between a name and its text
PANEL_PAD = 40  # text keeps this far from a panel's edges

# Boxes (SVG coordinates, y down). The top corners stay free for the screen's buttons.
RULES_BOX = (80, 215, 1010, 1050)  # x0, y0, x1, y1
CARDS_BOX = (1050, 215, 1840, 1050)
# A page with a note ends its boxes higher; the note's line sits under them.
NOTE_ROOM = 28
NOTE_SIZE = 30
NOTE_BASELINE = 1064


class HelpError(Exception):
    pass


def parse(text):
    page = {"rules": [], "cards": []}
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if ":" not in line:
            raise HelpError(f"line {number}: expected 'key: value'")
        key, value = (part.strip() for part in line.split(":", 1))
        if not value:
            raise HelpError(f"line {number}: '{key}' has no value")
        if key == "rule":
            page["rules"].append(value)
        elif key == "card":
            fields = [f.strip() for f in value.split("|")]
            if len(fields) != 4:
                raise HelpError(f"line {number}: a card is 'face | kind | name | text'")
            face, kind, name, card_text = fields
            if kind not in KIND_COLOURS:
                raise HelpError(f"line {number}: unknown card kind '{kind}'")
            if face != "-" and face not in "123456":
                raise HelpError(f"line {number}: die face must be 1 to 6 or -")
            page["cards"].append((None if face == "-" else int(face), kind, name, card_text))
        elif key in ("game", "title", "mode", "rules heading", "cards heading", "note"):
            page[key] = value
        else:
            raise HelpError(f"line {number}: unknown key '{key}'")
    for key in ("game", "title", "mode", "rules heading", "cards heading"):
        if key not in page:
            raise HelpError(f"missing '{key}'")
    if page["game"] not in GAME_COLOURS:
        raise HelpError(f"unknown game '{page['game']}'")
    if not 1 <= len(page["rules"]) <= MAX_RULES:
        raise HelpError(f"a page has 1 to {MAX_RULES} rules, not {len(page['rules'])}")
    if not 1 <= len(page["cards"]) <= MAX_CARDS:
        raise HelpError(f"a page has 1 to {MAX_CARDS} cards, not {len(page['cards'])}")
    return page


def wrap(font, text, size, width):
    """Greedy word wrap; a single word wider than the box is an error."""
    lines, current = [], ""
    for word in text.split():
        candidate = f"{current} {word}" if current else word
        if font.width(candidate, size) <= width:
            current = candidate
            continue
        if not current:
            raise HelpError(f"the word '{word}' does not fit in {width} px at {size} px")
        lines.append(current)
        current = word
        if font.width(current, size) > width:
            raise HelpError(f"the word '{word}' does not fit in {width} px at {size} px")
    if current:
        lines.append(current)
    return lines


def text_el(x, y, content, size, fill, weight=700, anchor="start"):
    return (
        f'<text x="{x:.0f}" y="{y:.0f}" {FONT} font-weight="{weight}" font-size="{size}" fill="{fill}" '
        f'text-anchor="{anchor}">{escape(content)}</text>'
    )


def mini_die(x, y, face, size=60):
    """A small die face (pips as on the real die) centred at (x, y)."""
    pips = {
        1: [(0, 0)],
        2: [(-1, -1), (1, 1)],
        3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
        5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
        6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
    }[face]
    h = size / 2
    out = (
        f'<rect x="{x - h:.0f}" y="{y - h + 4:.0f}" width="{size}" height="{size}" rx="{size * 0.22:.0f}" '
        f'fill="{dark(PINK, 0.4)}"/>'
        f'<rect x="{x - h:.0f}" y="{y - h:.0f}" width="{size}" height="{size}" rx="{size * 0.22:.0f}" fill="{PINK}"/>'
    )
    r = size * (0.13 if face == 1 else 0.1)
    for px, py in pips:
        out += f'<circle cx="{x + px * size * 0.27:.1f}" cy="{y + py * size * 0.27:.1f}" r="{r:.1f}" fill="#FFFFFF"/>'
    return out


def row(content):
    return f'<g class="row">{content}</g>'


def heading(x, y, content, width):
    return (
        row(text_el(x, y, content, 48, SUN, weight=900))
        + f'<rect x="{x}" y="{y + 16}" width="{width}" height="4" rx="2" fill="{VIOLET}"/>'
    )


def layout_rules(bold, rules, box=RULES_BOX):
    x0, y0, x1, y1 = box
    top = y0 + 165  # first baseline, below the heading
    text_x = x0 + 110
    width = x1 - PANEL_PAD - text_x
    for size in RULE_SIZES:
        step = round(size * 1.22)
        gap = round(size * 0.45)
        blocks = [wrap(bold, rule, size, width) for rule in rules]
        last_baseline = top + sum(len(b) * step for b in blocks) - step + gap * (len(blocks) - 1)
        if last_baseline + round(size * 0.22) <= y1 - PANEL_PAD:  # descenders stay clear of the edge
            out, y = "", top
            for i, block in enumerate(blocks):
                cy = y - size * 0.35
                one = f'<circle cx="{x0 + 66}" cy="{cy:.0f}" r="28" fill="{SUN}"/>'
                one += text_el(x0 + 66, cy + 12, str(i + 1), 34, INK, weight=900, anchor="middle")
                for line in block:
                    one += text_el(text_x, y, line, size, WHITE)
                    y += step
                out += row(one)
                y += gap
            return out
    raise HelpError(f"the rules do not fit their box even at {RULE_SIZES[-1]} px")


DISC_R = 40  # the kind's icon disc in a card row
DIE_SIZE = 52  # the mini die face left of it


def layout_cards(bold, black, cards, box=CARDS_BOX):
    """Legend rows: die face, icon disc, name and up to two lines of text.

    Rows are spaced evenly with at least MIN_ROW_GAP between them, and the
    icon discs (taller than a one-line row) never come closer than 8 px."""
    x0, y0, x1, y1 = box
    top, bottom = y0 + 104, y1 - PANEL_PAD
    has_faces = any(face for face, *_ in cards)
    disc_x = x0 + (122 if has_faces else 84)
    text_x = disc_x + DISC_R + 18
    width = x1 - PANEL_PAD - text_x
    rows = []
    for face, kind, name, card_text in cards:
        lines = wrap(bold, card_text, CARD_TEXT_SIZE, width)
        if len(lines) > 2:
            raise HelpError(f"the text of card '{name}' needs {len(lines)} lines; 2 fit")
        if black.width(name, CARD_NAME_SIZE) > width:
            raise HelpError(f"the card name '{name}' is too wide")
        h = CARD_NAME_CAP + CARD_NAME_TO_TEXT + CARD_LINE_STEP * (len(lines) - 1) + CARD_TEXT_DEPTH
        rows.append((face, kind, name, lines, h))
    gap = (bottom - top - sum(r[4] for r in rows)) / len(rows)
    if gap < MIN_ROW_GAP:
        raise HelpError(f"the cards do not fit their box ({gap:.0f} px between rows, {MIN_ROW_GAP} needed)")
    y = top + gap / 2
    centres = []
    out = ""
    for face, kind, name, lines, h in rows:
        cy = y + h / 2
        centres.append(cy)
        one = mini_die(x0 + 50, cy, face, DIE_SIZE) if face else ""
        one += kind_disc(kind, disc_x, round(cy), DISC_R)
        ty = y + CARD_NAME_CAP
        one += text_el(text_x, ty, name, CARD_NAME_SIZE, WHITE, weight=900)
        ty += CARD_NAME_TO_TEXT
        for line in lines:
            one += text_el(text_x, ty, line, CARD_TEXT_SIZE, WHITE)
            ty += CARD_LINE_STEP
        out += row(one)
        y += h + gap
    if any(b - a < 2 * DISC_R + 8 for a, b in zip(centres, centres[1:])):
        raise HelpError("the cards' icon discs touch; the rows need more room")
    return out


def render(page, fonts_dir):
    bold = Font(os.path.join(fonts_dir, "Lato-Bold.ttf"))
    black = Font(os.path.join(fonts_dir, "Lato-Black.ttf"))
    accent = GAME_COLOURS[page["game"]]
    defs = (
        f'<radialGradient id="bg" cx="50%" cy="0%" r="110%"><stop offset="0" stop-color="{mix(accent, NIGHT, 0.55)}"/>'
        f'<stop offset="0.55" stop-color="{NIGHT}"/><stop offset="1" stop-color="#110B2B"/></radialGradient>'
    )
    body = f'<rect width="{W}" height="{H}" fill="url(#bg)"/>'

    # title: game name and the mode chip, centred together
    title, mode = page["title"], page["mode"]
    title_w = black.width(title, 88)
    chip_w = black.width(mode, 40) + 64
    if title_w + 30 + chip_w > W - 480:
        raise HelpError(f"the title '{title}' is too wide")
    left = (W - (title_w + 30 + chip_w)) / 2
    body += text_el(left, 150, title, 88, WHITE, weight=900)
    cx = left + title_w + 30
    body += f'<rect x="{cx:.0f}" y="88" width="{chip_w:.0f}" height="70" rx="35" fill="{SUN}"/>'
    body += text_el(cx + chip_w / 2, 137, mode, 40, INK, weight=900, anchor="middle")
    body += f'<rect x="{W / 2 - 180:.0f}" y="182" width="360" height="10" rx="5" fill="{accent}"/>'

    note = page.get("note")
    lift = NOTE_ROOM if note else 0
    rules_box = RULES_BOX[:3] + (RULES_BOX[3] - lift,)
    cards_box = CARDS_BOX[:3] + (CARDS_BOX[3] - lift,)
    for box, key in ((rules_box, "rules heading"), (cards_box, "cards heading")):
        x0, y0, x1, y1 = box
        body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="36" fill="{PLUM}"/>'
        body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="36" fill="none" ' \
            f'stroke="{VIOLET}" stroke-width="5"/>'
        body += heading(x0 + 44, y0 + 80, page[key], x1 - x0 - 88)
    body += layout_rules(bold, page["rules"], rules_box)
    body += layout_cards(bold, black, page["cards"], cards_box)
    if note:
        if bold.width(note, NOTE_SIZE) > RULES_BOX[2] - RULES_BOX[0] + CARDS_BOX[2] - CARDS_BOX[0]:
            raise HelpError(f"the note '{note}' is too wide for one line")
        body += text_el(W / 2, NOTE_BASELINE, note, NOTE_SIZE, WHITE, anchor="middle")
    return svg(W, H, body, defs)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("source")
    parser.add_argument("output")
    parser.add_argument("--fonts", default="/usr/share/fonts/truetype/lato")
    args = parser.parse_args(argv)
    try:
        with open(args.source, encoding="utf-8") as f:
            page = parse(f.read())
        result = render(page, args.fonts)
    except (HelpError, OSError) as e:
        print(f"helpgen: {args.source}: {e}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
    tmp = args.output + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(result)
    os.replace(tmp, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
