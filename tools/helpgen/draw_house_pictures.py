#!/usr/bin/env python3
"""Draws the SVG sources of the house rules' pictures under assets/art/.

Run by hand after a change of look (python3 tools/helpgen/draw_house_pictures.py);
the SVGs it writes are committed and stay hand-editable, and the build turns
them into PNGs. It covers the high-contrast text sides of the easy-to-read
mode (cards/back_hc*), the dare timer's ring, the name tags, the text fields,
the notice band and the menu icons of the settings and My cards screens
(assets/STYLE.md lists them all).
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from draw_pictures import write  # noqa: E402
from style import (  # noqa: E402
    INK,
    KIND_COLOURS,
    NIGHT,
    SUN,
    SUN_DEEP,
    VIOLET,
    WHITE,
    kind_disc,
    svg,
)

W, H = 560, 780
HEAD = 70  # the high-contrast side's head (the kind's colour, the word's pill)


def back_hc(kind):
    """The text side for easy reading: plain White with Ink text (16.7:1), a
    frame and a head in the kind's colour, the kind's word on a White pill."""
    colour = KIND_COLOURS[kind] if kind else INK
    body = (
        f'<rect width="{W}" height="{H}" rx="36" fill="{WHITE}"/>'
        f'<g clip-path="url(#card)"><rect width="{W}" height="{HEAD}" fill="{colour}"/></g>'
        f'<rect x="7" y="7" width="{W - 14}" height="{H - 14}" rx="30" fill="none" '
        f'stroke="{colour}" stroke-width="14"/>'
        f'<rect x="130" y="10" width="300" height="50" rx="25" fill="{WHITE}" stroke="{INK}" '
        f'stroke-width="3"/>'
    )
    if kind:
        body += kind_disc(kind, 62, 35, 24) + kind_disc(kind, W - 62, 35, 24)
    defs = f'<clipPath id="card"><rect width="{W}" height="{H}" rx="36"/></clipPath>'
    return svg(W, H, body, defs)


def round_button(glyph):
    """A 140 x 140 round icon button like ui/help: a Sun disc on its SunDeep lip."""
    return svg(
        140,
        140,
        f'<circle cx="70" cy="74" r="64" fill="{SUN_DEEP}"/>'
        f'<circle cx="70" cy="66" r="64" fill="{SUN}"/>'
        f'<ellipse cx="70" cy="30" rx="40" ry="16" fill="#FFFFFF" opacity="0.3"/>'
        f'<g transform="translate(70,66)">{glyph}</g>',
    )


def gear():
    teeth = []
    for i in range(8):
        a = i * 45
        teeth.append(f'<rect x="-9" y="-44" width="18" height="18" rx="3" fill="{INK}" '
                     f'transform="rotate({a})"/>')
    return (
        "".join(teeth)
        + f'<circle r="30" fill="{INK}"/><circle r="12" fill="{SUN}"/>'
    )


def card_and_pencil():
    return (
        f'<g transform="rotate(-10)"><rect x="-30" y="-40" width="52" height="72" rx="8" '
        f'fill="#FFF7EA" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M-18,-18 H10 M-18,-4 H10 M-18,10 H0" stroke="{INK}" stroke-width="5" '
        f'stroke-linecap="round"/></g>'
        f'<g transform="translate(20,10) rotate(40)"><rect x="-8" y="-34" width="16" height="52" '
        f'rx="3" fill="{INK}"/><path d="M-8,18 L0,34 L8,18Z" fill="{INK}"/>'
        f'<rect x="-8" y="-34" width="16" height="9" rx="3" fill="#FF4F8B"/></g>'
    )


def cross():
    return (
        f'<path d="M-22,-22 L22,22 M22,-22 L-22,22" stroke="{INK}" stroke-width="11" '
        f'stroke-linecap="round"/>'
    )


def plate(w, h, stroke, width):
    """A Night pill for White text (15:1)."""
    r = h / 2
    return svg(
        w,
        h,
        f'<rect x="{width / 2}" y="{width / 2}" width="{w - width}" height="{h - width}" '
        f'rx="{r - width / 2}" fill="{NIGHT}" stroke="{stroke}" stroke-width="{width}"/>',
    )


def field(w, h):
    """A White box with an Ink edge for typed Ink text."""
    return svg(
        w,
        h,
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="20" fill="{WHITE}" '
        f'stroke="{INK}" stroke-width="4"/>',
    )


def timer_disc():
    return svg(
        112,
        112,
        f'<circle cx="56" cy="56" r="55" fill="{NIGHT}"/>'
        f'<circle cx="56" cy="56" r="52" fill="none" stroke="{VIOLET}" stroke-width="4"/>',
    )


def timer_tick():
    return svg(8, 16, f'<rect width="8" height="16" rx="4" fill="{WHITE}"/>')


def main():
    write("cards", "back_hc", back_hc(None))
    for kind in ("truth", "dare", "go", "battle", "mission", "mystery"):
        write("cards", "back_hc_" + kind, back_hc(kind))
    write("house", "settings", round_button(gear()))
    write("house", "mycards", round_button(card_and_pencil()))
    write("house", "clear", svg(90, 90, f'<circle cx="45" cy="48" r="42" fill="{SUN_DEEP}"/>'
                                         f'<circle cx="45" cy="43" r="42" fill="{SUN}"/>'
                                         f'<g transform="translate(45,43)">{cross()}</g>'))
    write("house", "nameTag", plate(200, 54, VIOLET, 3))
    write("house", "menuTag", plate(240, 54, VIOLET, 3))
    write("house", "notice", plate(1300, 84, SUN, 4))
    write("house", "field", field(420, 88))
    write("house", "fieldWide", field(840, 90))
    write("house", "timerDisc", timer_disc())
    write("house", "timerTick", timer_tick())


if __name__ == "__main__":
    main()
