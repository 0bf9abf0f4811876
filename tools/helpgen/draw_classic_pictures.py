#!/usr/bin/env python3
"""Draws the SVG sources of the Classic game's pictures under assets/art/.

Run by hand after a change of look (python3 tools/helpgen/draw_classic_pictures.py);
the SVGs it writes are committed and stay hand-editable, and the build turns
them into PNGs. It covers the wheel face with each sector glowing, the bottle,
the room behind the wheel and the 29 balls of its background (assets/STYLE.md
lists them). Classic's Shot and Snitch cards are Beach's.

The sectors follow the game's angles: measured clockwise from straight up,
Go from -30 to 30, Truth to 104, Shot to 181, Snitch to 258, Dare to 330.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from draw_pictures import glow, night_defs, write  # noqa: E402
from style import (  # noqa: E402
    GAME_COLOURS,
    INK,
    KIND_COLOURS,
    NIGHT,
    PINK,
    SEA,
    SUN,
    SUN_DEEP,
    VIOLET,
    WHITE,
    dark,
    kind_disc,
    light,
    sparkle,
    svg,
)

WHEEL = 1080  # the face's picture, square
CX = CY = WHEEL / 2
R = 470  # the sectors' radius; the rim goes round them
RIM = 26

# Sector: kind, first and last clockwise angle from straight up.
SECTORS = [
    ("go", -30, 30),
    ("truth", 30, 104),
    ("shot", 104, 181),
    ("snitch", 181, 258),
    ("dare", 258, 330),
]
GLOW_NAMES = {"go": "GoGlow-hd", "truth": "TruthGlow-hd", "shot": "ShotGlow-hd",
              "snitch": "SnitchGlow-hd", "dare": "DareGlow-hd"}


def at(a, r):
    """The point r from the centre, a degrees clockwise from straight up."""
    t = math.radians(a)
    return CX + r * math.sin(t), CY - r * math.cos(t)


def sector_path(a0, a1, r, r_in=0):
    x0, y0 = at(a0, r)
    x1, y1 = at(a1, r)
    large = 1 if a1 - a0 > 180 else 0
    if r_in <= 0:
        return f"M{CX:.1f},{CY:.1f} L{x0:.1f},{y0:.1f} A{r},{r} 0 {large} 1 {x1:.1f},{y1:.1f}Z"
    x2, y2 = at(a1, r_in)
    x3, y3 = at(a0, r_in)
    return (f"M{x3:.1f},{y3:.1f} L{x0:.1f},{y0:.1f} A{r},{r} 0 {large} 1 {x1:.1f},{y1:.1f} "
            f"L{x2:.1f},{y2:.1f} A{r_in},{r_in} 0 {large} 0 {x3:.1f},{y3:.1f}Z")


def wheel_face(glowing=None):
    """The wheel; with glowing set, that sector lit and the others dimmed."""
    defs = (
        '<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="14"/></filter>'
        '<filter id="sh" x="-10%" y="-10%" width="120%" height="125%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="9"/><feOffset dy="8" result="o"/>'
        f'<feFlood flood-color="{INK}" flood-opacity="0.45"/><feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    for kind, _, _ in SECTORS:
        c = KIND_COLOURS[kind]
        lit = kind == glowing
        defs += (
            f'<radialGradient id="g_{kind}" cx="{CX}" cy="{CY}" r="{R}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="{light(c, 0.5 if lit else 0.25)}"/>'
            f'<stop offset="0.7" stop-color="{light(c, 0.18) if lit else c}"/>'
            f'<stop offset="1" stop-color="{c if lit else dark(c, 0.15)}"/></radialGradient>'
        )
    body = ""
    # The rim, with the house shadow under it.
    body += f'<circle cx="{CX}" cy="{CY}" r="{R + RIM}" fill="{WHITE}" filter="url(#sh)"/>'
    body += f'<circle cx="{CX}" cy="{CY}" r="{R + RIM}" fill="none" stroke="{INK}" stroke-width="6"/>'
    for kind, a0, a1 in SECTORS:
        body += (f'<path d="{sector_path(a0, a1, R)}" fill="url(#g_{kind})" stroke="{WHITE}" '
                 'stroke-width="8" stroke-linejoin="round"/>')
    # Faint rings for depth.
    for rr, op in ((R * 0.42, 0.10), (R * 0.86, 0.08)):
        body += f'<circle cx="{CX}" cy="{CY}" r="{rr:.0f}" fill="none" stroke="{WHITE}" stroke-width="6" ' \
            f'opacity="{op}"/>'
    if glowing:
        # The other sectors sink back; the lit one gets a Sun edge and a halo.
        for kind, a0, a1 in SECTORS:
            if kind != glowing:
                body += f'<path d="{sector_path(a0, a1, R)}" fill="{NIGHT}" opacity="0.42"/>'
        _, a0, a1 = next(s for s in SECTORS if s[0] == glowing)
        body += (f'<path d="{sector_path(a0, a1, R - 4)}" fill="none" stroke="{SUN}" stroke-width="34" '
                 'stroke-linejoin="round" opacity="0.55" filter="url(#soft)"/>')
        body += (f'<path d="{sector_path(a0, a1, R - 8)}" fill="none" stroke="{SUN}" stroke-width="12" '
                 'stroke-linejoin="round"/>')
        body += (f'<path d="{sector_path(a0, a1, R + RIM - 2, R + 4)}" fill="{SUN}" stroke="{SUN_DEEP}" '
                 'stroke-width="4" stroke-linejoin="round"/>')
    # Studs round the rim.
    for i in range(30):
        x, y = at(i * 12 + 6, R + RIM / 2)
        lit_stud = glowing and any(k == glowing and (i * 12 + 6 - a0) % 360 <= a1 - a0 for k, a0, a1 in SECTORS)
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="{WHITE if lit_stud else SUN}" ' \
            f'stroke="{SUN_DEEP}" stroke-width="2"/>'
    # Each sector's icon disc, upright, in the middle of its angle.
    for kind, a0, a1 in SECTORS:
        x, y = at((a0 + a1) / 2, R * 0.7)
        big = kind == glowing
        r = 78 if big else 68
        body += f'<g filter="url(#sh)">{kind_disc(kind, round(x), round(y), r)}</g>'
        if glowing and not big:
            body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r + 4}" fill="{NIGHT}" opacity="0.42"/>'
    # The hub the bottle turns on.
    body += f'<circle cx="{CX}" cy="{CY}" r="64" fill="{SUN}" stroke="{INK}" stroke-width="8" filter="url(#sh)"/>'
    body += f'<circle cx="{CX}" cy="{CY}" r="30" fill="{SUN_DEEP}" stroke="{INK}" stroke-width="5"/>'
    body += sparkle(CX - 18, CY - 20, 12, WHITE)
    return svg(WHEEL, WHEEL, body, defs)


BOTTLE_W, BOTTLE_H = 200, 640


def bottle():
    """A green bottle seen from above, neck up, its middle on the picture's centre (the pivot)."""
    g = "#25A866"
    k = "#0F4D2E"
    defs = (
        f'<linearGradient id="glass" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{light(g, 0.25)}"/>'
        f'<stop offset="0.45" stop-color="{g}"/><stop offset="1" stop-color="{dark(g, 0.35)}"/></linearGradient>'
        '<filter id="sh" x="-30%" y="-10%" width="160%" height="120%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="8"/><feOffset dx="6" dy="8" result="o"/>'
        f'<feFlood flood-color="{INK}" flood-opacity="0.45"/><feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    # Body from y 300 (bottom) to the shoulder at 40, neck to the lip at 40 from the top.
    shape = (
        "M70,38 H130 V150 Q130,190 160,226 Q178,250 178,284 V584 Q178,612 150,612 H50 Q22,612 22,584 V284 "
        "Q22,250 40,226 Q70,190 70,150Z"
    )
    body = f'<g filter="url(#sh)"><path d="{shape}" fill="url(#glass)" stroke="{k}" stroke-width="9" ' \
        'stroke-linejoin="round"/></g>'
    # The cap and the pointing glint on the neck.
    body += f'<rect x="62" y="16" width="76" height="40" rx="10" fill="{SUN}" stroke="{k}" stroke-width="7"/>'
    body += f'<rect x="62" y="44" width="76" height="12" fill="{SUN_DEEP}"/>'
    # The label.
    body += f'<rect x="22" y="360" width="156" height="150" fill="#FFF7EA" stroke="{k}" stroke-width="7"/>'
    body += f'<rect x="22" y="376" width="156" height="10" fill="{KIND_COLOURS["trouble"]}"/>'
    body += f'<rect x="22" y="484" width="156" height="10" fill="{KIND_COLOURS["trouble"]}"/>'
    body += sparkle(100, 436, 30, PINK)
    # Highlights on the glass.
    body += '<path d="M52,300 V560" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" opacity="0.45"/>'
    body += '<path d="M88,76 V150" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" opacity="0.5"/>'
    return svg(BOTTLE_W, BOTTLE_H, body, defs)


def room():
    """Night behind the ball wall, Classic red glowing from where the wheel stands."""
    body = '<rect width="1920" height="1080" fill="url(#bg)"/>'
    body += glow(960, 540, 900, 640, GAME_COLOURS["classic"], 0.35)
    return svg(1920, 1080, body, night_defs(centre=VIOLET))


BALL = 96  # drawing units; the picture is BALL_PX wide, the size the screen draws it
BALL_PX = 84
# The balls: party balls in the game's colours, each colour with a few
# patterns, so no two numbers look alike.
BALL_COLOURS = [KIND_COLOURS["truth"], KIND_COLOURS["dare"], KIND_COLOURS["go"], KIND_COLOURS["shot"],
                SUN, KIND_COLOURS["battle"], SEA, KIND_COLOURS["trouble"], KIND_COLOURS["mission"], VIOLET]
PATTERNS = ["plain", "band", "star", "spots"]


# The wall stays behind the wheel: every colour of a ball is multiplied by
# this Night violet (drawn into the pictures, so the screen draws them as they are).
BALL_TINT = "#7A6FA8"


def tint(c):
    a = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
    t = [int(BALL_TINT[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(x * y / 255) for x, y in zip(a, t))


def ball(n):
    c = BALL_COLOURS[n % len(BALL_COLOURS)]
    pattern = PATTERNS[(n // len(BALL_COLOURS) + n) % len(PATTERNS)]
    r = 40
    cx = cy = BALL / 2
    gid = f"b{n}"
    white = tint(WHITE)
    defs = (
        f'<radialGradient id="{gid}" cx="38%" cy="34%" r="70%"><stop offset="0" stop-color="{tint(light(c, 0.55))}"/>'
        f'<stop offset="0.45" stop-color="{tint(c)}"/><stop offset="1" stop-color="{tint(dark(c, 0.45))}"/>'
        f'</radialGradient><clipPath id="c{gid}"><circle cx="{cx}" cy="{cy}" r="{r}"/></clipPath>'
    )
    body = f'<circle cx="{cx + 2}" cy="{cy + 4}" r="{r}" fill="{INK}" opacity="0.35"/>'
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#{gid})"/>'
    inner = ""
    if pattern == "band":
        inner += f'<rect x="0" y="{cy - 11}" width="{BALL}" height="22" fill="{white}" opacity="0.85" ' \
            f'transform="rotate(-24 {cx} {cy})"/>'
    elif pattern == "star":
        inner += sparkle(cx, cy + 2, 22, white)
    elif pattern == "spots":
        for dx, dy, rr in ((-14, -8, 7), (12, -14, 5), (16, 10, 8), (-8, 16, 5), (0, 0, 4)):
            inner += f'<circle cx="{cx + dx}" cy="{cy + dy}" r="{rr}" fill="{white}" opacity="0.85"/>'
    body += f'<g clip-path="url(#c{gid})">{inner}</g>'
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{tint(dark(c, 0.55))}" stroke-width="4"/>'
    body += f'<ellipse cx="{cx - 13}" cy="{cy - 16}" rx="12" ry="7" fill="{white}" opacity="0.7" ' \
        f'transform="rotate(-35 {cx - 13} {cy - 16})"/>'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{BALL_PX}" height="{BALL_PX}" '
            f'viewBox="0 0 {BALL} {BALL}"><defs>{defs}</defs>{body}</svg>\n')


def main():
    write("classic", "Wheel-hd", wheel_face())
    for kind, name in GLOW_NAMES.items():
        write("classic", name, wheel_face(kind))
    write("classic", "bottle", bottle())
    write("classic", "room", room())
    for n in range(29):
        write("balls", f"Ball{n}", ball(n))


if __name__ == "__main__":
    main()
