#!/usr/bin/env python3
"""Draws the SVG sources of the group games' pictures under assets/art/.

Run by hand after a change of look (python3 tools/helpgen/draw_group_pictures.py);
the SVGs it writes are committed and stay hand-editable, and the build turns
them into PNGs. It covers the character tiles and avatars, the Hen and Festival
tables and the parts of the group dialogs (assets/STYLE.md lists them all).
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from characters import CHARACTERS, portrait, star  # noqa: E402
from draw_pictures import confetti, crown, disco_ball, heart, sash, tent, wristband, write  # noqa: E402
from style import (  # noqa: E402
    CREAM,
    FONT,
    GAME_COLOURS,
    INK,
    KIND_COLOURS,
    NIGHT,
    PINK,
    PLUM,
    SEA,
    SUN,
    SUN_DEEP,
    VIOLET,
    WHITE,
    dark,
    light,
    mix,
    shot_glass,
    sparkle,
    svg,
)

TRUTH = KIND_COLOURS["truth"]
DARE = KIND_COLOURS["dare"]
GO = KIND_COLOURS["go"]
TROUBLE = KIND_COLOURS["trouble"]
BATTLE = KIND_COLOURS["battle"]


def shadow(fid, blur=7, dy=6, opacity=0.35):
    """The house shadow (feDropShadow draws nothing in rsvg-convert)."""
    return (
        f'<filter id="{fid}" x="-20%" y="-20%" width="140%" height="150%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/><feOffset dy="{dy}" result="o"/>'
        f'<feFlood flood-color="{INK}" flood-opacity="{opacity}"/><feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


def blur(fid, sd):
    return f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="{sd}"/>' \
        "</filter>"


# ------------------------------------------------------------- characters

TILE = 320


def character_tile(name, chosen):
    """A round-cornered tile with the portrait; the picked one glows with a Sun ring and a check."""
    c = CHARACTERS[name][0]
    p = f"{name[:3].lower()}{'c' if chosen else 'f'}"
    centre = light(c, 0.55 if chosen else 0.28)
    mid = light(c, 0.22) if chosen else c
    edge = c if chosen else dark(c, 0.25)
    defs = (
        f'<radialGradient id="{p}bg" cx="50%" cy="42%" r="70%"><stop offset="0" stop-color="{centre}"/>'
        f'<stop offset="0.6" stop-color="{mid}"/><stop offset="1" stop-color="{edge}"/></radialGradient>'
        f'<clipPath id="{p}clip"><rect width="{TILE}" height="{TILE}" rx="24"/></clipPath>'
        + blur(f"{p}glow", 9)
    )
    body = f'<rect width="{TILE}" height="{TILE}" rx="24" fill="url(#{p}bg)"/>'
    inner = ""
    if chosen:
        for a in range(0, 360, 20):
            x1 = 160 + 300 * math.sin(math.radians(a - 4))
            y1 = 150 - 300 * math.cos(math.radians(a - 4))
            x2 = 160 + 300 * math.sin(math.radians(a + 4))
            y2 = 150 - 300 * math.cos(math.radians(a + 4))
            inner += f'<path d="M160,150 L{x1:.0f},{y1:.0f} L{x2:.0f},{y2:.0f}Z" fill="{WHITE}" opacity="0.16"/>'
    else:
        rng = random.Random(sum(map(ord, name)))
        for _ in range(9):
            x, y = rng.uniform(20, 300), rng.uniform(20, 140)
            if 70 < x < 250:
                continue
            inner += sparkle(round(x), round(y), round(rng.uniform(6, 11)), WHITE).replace(
                "/>", ' opacity="0.35"/>'
            )
    inner += portrait(name, p)
    body += f'<g clip-path="url(#{p}clip)">{inner}</g>'
    if chosen:
        body += (
            f'<rect x="12" y="12" width="296" height="296" rx="16" fill="none" stroke="{SUN}" stroke-width="22" '
            f'filter="url(#{p}glow)" clip-path="url(#{p}clip)"/>'
            f'<rect x="9" y="9" width="302" height="302" rx="18" fill="none" stroke="{SUN}" stroke-width="14"/>'
            f'<rect x="2" y="2" width="316" height="316" rx="22" fill="none" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="270" cy="50" r="34" fill="{GO}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M254,50 L266,63 L288,38" fill="none" stroke="{WHITE}" stroke-width="10" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
        )
    else:
        body += (
            f'<rect x="10" y="10" width="300" height="300" rx="16" fill="none" stroke="{WHITE}" stroke-width="6" '
            'opacity="0.9"/>'
            f'<rect x="2" y="2" width="316" height="316" rx="22" fill="none" stroke="{INK}" stroke-width="4"/>'
        )
    return svg(TILE, TILE, body, defs)


# Per character: where its face sits in the 320 box and how much of it the disc shows.
AVATAR_VIEW = {
    "Pirate": (160, 150, 0.5),
    "Unicorn": (160, 150, 0.48),
    "Rocker": (160, 150, 0.5),
    "Diva": (160, 150, 0.46),
    "Wizard": (160, 150, 0.46),
    "Astronaut": (160, 152, 0.5),
    "Cowboy": (160, 150, 0.48),
    "Mermaid": (160, 160, 0.5),
    "Robot": (160, 150, 0.5),
    "Vampire": (160, 160, 0.5),
}


def avatar(name, active):
    """A round portrait, 150 x 150; the active one has a thick Sun ring and a soft glow."""
    c = CHARACTERS[name][0]
    p = f"{name[:3].lower()}{'a' if active else 'p'}"
    cx, cy, s = AVATAR_VIEW[name]
    r = 57
    defs = (
        f'<radialGradient id="{p}bg" cx="50%" cy="42%" r="70%"><stop offset="0" '
        f'stop-color="{light(c, 0.4 if active else 0.28)}"/>'
        f'<stop offset="0.6" stop-color="{light(c, 0.1) if active else c}"/>'
        f'<stop offset="1" stop-color="{dark(c, 0.25)}"/></radialGradient>'
        f'<clipPath id="{p}disc"><circle cx="75" cy="75" r="{r}"/></clipPath>'
    )
    body = ""
    if active:
        # the glow fades out exactly at the picture's edge
        defs += (
            f'<radialGradient id="{p}halo" cx="75" cy="75" r="75" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0.74" stop-color="{SUN}" stop-opacity="1"/>'
            f'<stop offset="0.86" stop-color="{SUN}" stop-opacity="0.55"/>'
            f'<stop offset="1" stop-color="{SUN}" stop-opacity="0"/></radialGradient>'
        )
        body += f'<circle cx="75" cy="75" r="75" fill="url(#{p}halo)"/>'
    body += f'<circle cx="75" cy="75" r="{r}" fill="url(#{p}bg)"/>'
    body += (
        f'<g clip-path="url(#{p}disc)"><g transform="translate({75 - cx * s:.1f},{80 - cy * s:.1f}) '
        f'scale({s})">{portrait(name, p, detail=False)}</g></g>'
    )
    if active:
        body += f'<circle cx="75" cy="75" r="{r + 5}" fill="none" stroke="{SUN}" stroke-width="10"/>'
        body += f'<circle cx="75" cy="75" r="{r + 10}" fill="none" stroke="{INK}" stroke-width="2" opacity="0.5"/>'
        body += f'<circle cx="75" cy="75" r="{r}" fill="none" stroke="{INK}" stroke-width="3"/>'
    else:
        body += f'<circle cx="75" cy="75" r="{r}" fill="none" stroke="{WHITE}" stroke-width="6"/>'
        body += f'<circle cx="75" cy="75" r="{r + 3}" fill="none" stroke="{INK}" stroke-width="3"/>'
    return svg(150, 150, body, defs)


def characters():
    for name in CHARACTERS:
        write("characters", f"choose_{name}", character_tile(name, False))
        write("characters", f"chosen_{name}", character_tile(name, True))
        write("avatars", f"avatar_{name.lower()}", avatar(name, False))
        write("avatars", f"avatar_{name.lower()}_active", avatar(name, True))


# ----------------------------------------------------------------- tables

W, H = 1920, 1080
CLOTH = (110, 150, 1700, 720)  # x, y, w, h of the table top; the strips above and below stay Night


def table_defs(colour):
    return (
        f'<radialGradient id="bg" cx="50%" cy="50%" r="75%"><stop offset="0" stop-color="{mix(colour, NIGHT, 0.8)}"/>'
        f'<stop offset="0.6" stop-color="{NIGHT}"/><stop offset="1" stop-color="#110B2B"/></radialGradient>'
        f'<radialGradient id="cloth" cx="50%" cy="50%" r="65%"><stop offset="0" '
        f'stop-color="{mix(PLUM, colour, 0.16)}"/><stop offset="0.7" stop-color="{PLUM}"/>'
        f'<stop offset="1" stop-color="{mix(PLUM, NIGHT, 0.5)}"/></radialGradient>'
        f'<pattern id="weave" width="36" height="36" patternUnits="userSpaceOnUse">'
        f'<circle cx="9" cy="9" r="3" fill="{WHITE}" opacity="0.05"/>'
        f'<circle cx="27" cy="27" r="3" fill="{WHITE}" opacity="0.05"/></pattern>'
        + shadow("sh")
        + '<filter id="bokeh" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>'
    )


def table_base(seed, colour, edge, cloth=CLOTH):
    """Night room with a Plum table top; the edge callback draws the table's border."""
    rng = random.Random(seed)
    x, y, w, h = cloth
    body = f'<rect width="{W}" height="{H}" fill="url(#bg)"/>'
    for _ in range(22):
        bx, by = rng.uniform(0, W), rng.choice([rng.uniform(0, 130), rng.uniform(890, H)])
        c = rng.choice([colour, SUN, VIOLET, SEA])
        body += f'<circle cx="{bx:.0f}" cy="{by:.0f}" r="{rng.uniform(18, 46):.0f}" fill="{c}" opacity="0.12" ' \
            'filter="url(#bokeh)"/>'
    body += f'<rect x="{x}" y="{y + 10}" width="{w}" height="{h}" rx="60" fill="#0B0820" opacity="0.55"/>'
    body += edge(x, y, w, h)
    body += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="60" fill="url(#cloth)"/>'
    body += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="60" fill="url(#weave)"/>'
    body += f'<rect x="{x + 22}" y="{y + 22}" width="{w - 44}" height="{h - 44}" rx="42" fill="none" ' \
        f'stroke="{colour}" stroke-width="4" stroke-dasharray="2 18" stroke-linecap="round" opacity="0.6"/>'
    return body


def side_confetti(rng, n, colours):
    """Confetti on the table's two side panels only, away from the cards' band and the top-left die corner."""
    left = confetti(rng, n // 2, 140, 430, 560, 850, colours=colours, size=(12, 24))
    right = confetti(rng, n // 2, 1360, 170, 1790, 850, colours=colours, size=(12, 24))
    return left + right


def scallops(x, y, w, h, colour):
    """A lace edge: a ring of round scallops just outside the table top."""
    out = ""
    r = 18
    step = 40
    for i in range(int((w - 120) / step) + 1):
        px = x + 60 + i * step
        out += f'<circle cx="{px}" cy="{y}" r="{r}" fill="{colour}"/><circle cx="{px}" cy="{y + h}" r="{r}" ' \
            f'fill="{colour}"/>'
    for i in range(int((h - 120) / step) + 1):
        py = y + 60 + i * step
        out += f'<circle cx="{x}" cy="{py}" r="{r}" fill="{colour}"/><circle cx="{x + w}" cy="{py}" r="{r}" ' \
            f'fill="{colour}"/>'
    for cx, cy in ((x + 18, y + 18), (x + w - 18, y + 18), (x + 18, y + h - 18), (x + w - 18, y + h - 18)):
        out += f'<circle cx="{cx}" cy="{cy}" r="{r + 8}" fill="{colour}"/>'
    return f'<g>{out}<rect x="{x - 4}" y="{y - 4}" width="{w + 8}" height="{h + 8}" rx="64" fill="{colour}"/></g>'


def solid_veil(x, y, s):
    """The veil of menu/hen, opaque and outlined so it reads on the dark table."""
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        '<path d="M-70,0 Q-190,120 -200,330 Q-150,300 -110,340 Q-60,300 0,342 Q60,300 110,340 Q150,300 200,330 '
        f'Q190,120 70,0Z" fill="#FFF1F6" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
        '<path d="M-40,20 Q-90,180 -100,320 M40,20 Q90,180 100,320 M0,20 V330" stroke="#F6C6DA" stroke-width="7" '
        'fill="none" stroke-linecap="round"/>'
        + "".join(f'<circle cx="{cx}" cy="{cy}" r="6" fill="#F6C6DA"/>'
                  for cx, cy in ((-130, 250), (-60, 200), (60, 230), (130, 270), (-20, 120), (30, 290)))
        + "</g>"
    )


def hen_table():
    hen = GAME_COLOURS["hen"]
    rng = random.Random(71)
    body = table_base(71, hen, lambda x, y, w, h: scallops(x, y, w, h, hen))
    body += side_confetti(rng, 40, [hen, SUN, WHITE, light(hen, 0.5)])
    # bottom left: the veil with the crown on it
    body += f'<g filter="url(#sh)">{solid_veil(360, 500, 0.95)}</g>'
    body += f'<g transform="rotate(-8 360 520)" filter="url(#sh)">{crown(360, 520, 0.9)}</g>'
    # right side: the sash, lying across the table's edge
    body += f'<g filter="url(#sh)">{sash(1580, 690, 0.8, -35)}</g>'
    for hx, hy, hs in ((190, 820, 1.1), (520, 810, 0.8), (1420, 210, 0.9), (1760, 250, 1.2), (1430, 820, 1.0),
                       (1760, 840, 0.8)):
        body += heart(hx, hy, hs, light(hen, 0.25))
    body += sparkle(200, 470, 18, WHITE) + sparkle(1720, 480, 16, WHITE) + sparkle(530, 640, 14, SUN)
    return svg(W, H, body, table_defs(hen))


def bunting(x0, y0, x1, y1, sag, colours, n):
    """A garland of little flags hanging between two points."""
    out = f'<path d="M{x0},{y0} Q{(x0 + x1) / 2},{(y0 + y1) / 2 + sag * 2} {x1},{y1}" fill="none" stroke="{WHITE}" ' \
        'stroke-width="5" opacity="0.8"/>'
    for i in range(n):
        t = (i + 0.5) / n
        # the quadratic curve and its direction at t
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        dx = 2 * (1 - t) * (mx - x0) + 2 * t * (x1 - mx)
        dy = 2 * (1 - t) * (my - y0) + 2 * t * (y1 - my)
        a = math.degrees(math.atan2(dy, dx))
        c = colours[i % len(colours)]
        out += f'<path d="M-22,0 L22,0 L0,50Z" fill="{c}" stroke="{INK}" stroke-width="5" stroke-linejoin="round" ' \
            f'transform="translate({px:.0f},{py:.0f}) rotate({a:.0f})"/>'
    return out


def stage_light(x, y, rot, colour):
    return (
        f'<g transform="translate({x},{y}) rotate({rot})">'
        f'<path d="M-40,-30 L-14,-60 L14,-60 L40,-30" fill="none" stroke="{INK}" stroke-width="8"/>'
        f'<rect x="-44" y="-34" width="88" height="74" rx="16" fill="#2A2440" stroke="{INK}" stroke-width="7"/>'
        f'<circle cx="0" cy="40" r="30" fill="{colour}" stroke="{INK}" stroke-width="7"/>'
        f'<circle cx="-8" cy="32" r="9" fill="{WHITE}" opacity="0.7"/></g>'
    )


def beam(x, y, rot, length, spread, colour, opacity=0.16):
    a = math.radians(rot)
    # the beam leaves the lens downwards (rot 0) and widens
    pts = []
    for side in (-1, 1):
        ang = a + side * math.radians(spread)
        pts.append((x - length * math.sin(ang), y + length * math.cos(ang)))
    return f'<polygon points="{x},{y} {pts[0][0]:.0f},{pts[0][1]:.0f} {pts[1][0]:.0f},{pts[1][1]:.0f}" ' \
        f'fill="{colour}" opacity="{opacity}"/>'


def festival_table():
    fest = GAME_COLOURS["festival"]
    rng = random.Random(73)

    def stripes(x, y, w, h):
        # tent canvas: an orange and white striped rim
        out = f'<clipPath id="rim"><rect x="{x - 16}" y="{y - 16}" width="{w + 32}" height="{h + 32}" rx="72"/>' \
            '</clipPath><g clip-path="url(#rim)">'
        out += f'<rect x="{x - 16}" y="{y - 16}" width="{w + 32}" height="{h + 32}" fill="{WHITE}"/>'
        for i in range(-20, 110):
            sx = x - 16 + i * 44
            out += f'<path d="M{sx},{y - 16} l22,0 l-{h + 32},{h + 32} l-22,0Z" fill="{fest}"/>'
        return out + "</g>"

    body = table_base(73, fest, stripes)
    body += side_confetti(rng, 40, [fest, SUN, PINK, SEA, WHITE])
    # right side: two stage lights crossing their beams on the wristband
    x, y, w, h = CLOTH
    body += f'<clipPath id="onTable"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="60"/></clipPath>'
    body += f'<g clip-path="url(#onTable)">{beam(1470, 250, -11, 640, 9, SUN)}{beam(1730, 250, 11, 640, 9, PINK)}</g>'
    body += stage_light(1470, 220, -11, SUN) + stage_light(1730, 220, 11, PINK)
    body += f'<ellipse cx="1600" cy="790" rx="200" ry="60" fill="{SUN}" opacity="0.12"/>'
    body += f'<g filter="url(#sh)">{wristband(1590, 760, 0.9, -10)}</g>'
    # bottom left: the tent and a little garland
    body += f'<g filter="url(#sh)">{tent(350, 660, 0.95)}</g>'
    body += bunting(150, 560, 345, 446, 14, [SUN, fest, PINK, SEA], 4)
    body += bunting(355, 446, 560, 560, 14, [SEA, PINK, fest, SUN], 4)
    body += sparkle(200, 820, 18, WHITE) + sparkle(540, 820, 14, SUN) + sparkle(1420, 860, 14, WHITE)
    return svg(W, H, body, table_defs(fest))


# Party's player rows stand taller than the other games' (y 0 to 160), so its table top starts lower.
PARTY_CLOTH = (110, 180, 1700, 690)


def marquee(x, y, w, h, colour):
    """A rim in the game's colour studded with bulbs, just outside the table top."""
    r = 66
    box = f'x="{x - 8}" y="{y - 8}" width="{w + 16}" height="{h + 16}" rx="{r}" fill="none"'
    return (
        f'<rect x="{x - 16}" y="{y - 16}" width="{w + 32}" height="{h + 32}" rx="{r + 8}" fill="{colour}"/>'
        f'<rect {box} stroke="{SUN}" stroke-width="22" stroke-dasharray="0 46" stroke-linecap="round" '
        'opacity="0.3" filter="url(#bokeh)"/>'
        f'<rect {box} stroke="{SUN}" stroke-width="11" stroke-dasharray="0 46" stroke-linecap="round"/>'
        f'<rect {box} stroke="{WHITE}" stroke-width="11" stroke-dasharray="0 46" stroke-dashoffset="23" '
        'stroke-linecap="round"/>'
    )


def string_lights(x0, y0, x1, y1, sag, colours, n):
    """A wire of glowing bulbs hanging between two points."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2 + sag * 2
    out = f'<path d="M{x0},{y0} Q{mx},{my} {x1},{y1}" fill="none" stroke="{INK}" stroke-width="6"/>'
    glow, bulbs = "", ""
    for i in range(n):
        t = (i + 0.5) / n
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        dx = 2 * (1 - t) * (mx - x0) + 2 * t * (x1 - mx)
        dy = 2 * (1 - t) * (my - y0) + 2 * t * (y1 - my)
        a = math.degrees(math.atan2(dy, dx))
        c = colours[i % len(colours)]
        at = f'transform="translate({px:.0f},{py:.0f}) rotate({a:.0f})"'
        glow += f'<circle cx="0" cy="26" r="26" fill="{c}" opacity="0.45" filter="url(#bokeh)" {at}/>'
        bulbs += (
            f'<g {at}><rect x="-9" y="-2" width="18" height="14" rx="3" fill="{INK}"/>'
            f'<path d="M-12,12 Q-16,40 0,44 Q16,40 12,12Z" fill="{c}" stroke="{INK}" stroke-width="4" '
            'stroke-linejoin="round"/>'
            f'<ellipse cx="-4" cy="24" rx="3" ry="7" fill="{WHITE}" opacity="0.7"/></g>'
        )
    return glow + out + bulbs


def balloon(x, y, r, colour, tie_x, tie_y):
    """A round party balloon with a glint, its string curling down to (tie_x, tie_y)."""
    ry = r * 1.18
    bottom = y + ry
    midx, midy = (x + tie_x) / 2, (bottom + tie_y) / 2
    return (
        f'<path d="M{x},{bottom + 10:.0f} Q{midx - 24:.0f},{midy:.0f} {midx:.0f},{midy:.0f} '
        f'T{tie_x},{tie_y}" fill="none" stroke="{WHITE}" stroke-width="4" opacity="0.85"/>'
        f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{ry:.0f}" fill="{colour}" stroke="{INK}" stroke-width="7"/>'
        f'<path d="M{x - 10},{bottom + 14:.0f} L{x},{bottom - 2:.0f} L{x + 10},{bottom + 14:.0f}Z" fill="{colour}" '
        f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<ellipse cx="{x - r * 0.38:.0f}" cy="{y - ry * 0.4:.0f}" rx="{r * 0.16:.0f}" ry="{ry * 0.26:.0f}" '
        f'fill="{WHITE}" opacity="0.6" transform="rotate(25 {x - r * 0.38:.0f} {y - ry * 0.4:.0f})"/>'
    )


def light_spots(rng, n, x0, y0, x1, y1, avoid):
    """The little squares of light a mirror ball throws on the cloth."""
    out = ""
    ax, ay, ar = avoid
    while n:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if (x - ax) ** 2 + (y - ay) ** 2 < (ar + 20) ** 2:
            continue
        s = rng.uniform(8, 18)
        c = rng.choice([WHITE, WHITE, SUN, PINK, SEA])
        out += f'<rect x="{x - s / 2:.0f}" y="{y - s / 2:.0f}" width="{s:.0f}" height="{s:.0f}" rx="2" fill="{c}" ' \
            f'opacity="{rng.uniform(0.3, 0.65):.2f}" transform="rotate(45 {x:.0f} {y:.0f})"/>'
        n -= 1
    return out


def party_table():
    party = GAME_COLOURS["party"]
    bright = light(party, 0.35)
    rng = random.Random(79)
    x, y, w, h = PARTY_CLOTH
    body = table_base(79, party, lambda x, y, w, h: marquee(x, y, w, h, party), PARTY_CLOTH)
    left = confetti(rng, 20, 140, 440, 560, 850, colours=[party, bright, SUN, PINK, SEA, WHITE], size=(12, 24))
    right = confetti(rng, 20, 1360, 200, 1790, 850, colours=[party, bright, SUN, PINK, SEA, WHITE], size=(12, 24),
                     avoid=(1440, 380, 1720, 660))
    body += left + right
    # right side: the mirror ball lying on the cloth, throwing beams and spots of light
    bx, by, br = 1580, 520, 130
    body += (
        f'<clipPath id="onTable"><rect x="1360" y="{y}" width="{x + w - 1360}" height="{h}" rx="60"/></clipPath>'
        f'<radialGradient id="fade" cx="{bx}" cy="{by}" r="360" gradientUnits="userSpaceOnUse">'
        f'<stop offset="0.3" stop-color="{WHITE}"/><stop offset="1" stop-color="#000000"/></radialGradient>'
        f'<mask id="beamFade"><rect width="{W}" height="{H}" fill="url(#fade)"/></mask>'
    )
    # the beams fade out before they reach the cards' band
    beams = "".join(beam(bx, by, a, 360, 6, c, 0.2) for a, c in ((20, WHITE), (150, PINK), (205, WHITE),
                                                                  (260, SEA), (320, SUN)))
    body += f'<g clip-path="url(#onTable)"><g mask="url(#beamFade)">{beams}</g>'
    body += f'{light_spots(rng, 34, 1370, 200, 1790, 850, (bx, by, br))}</g>'
    body += f'<g filter="url(#sh)">{disco_ball(bx, by, br, cord=False)}</g>'
    # rounder: the mirrors darken towards the ball's rim
    body += (
        f'<radialGradient id="round" cx="{bx - 40}" cy="{by - 44}" r="{br + 40}" gradientUnits="userSpaceOnUse">'
        f'<stop offset="0.45" stop-color="{INK}" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="{INK}" stop-opacity="0.45"/></radialGradient>'
        f'<circle cx="{bx}" cy="{by}" r="{br - 4}" fill="url(#round)"/>'
    )
    body += string_lights(1362, 236, 1808, 262, 30, [SUN, PINK, SEA, WHITE, bright], 7)
    # left side: a bunch of balloons tied together, under a string of lights
    tie = (330, 846)
    bunch = (
        balloon(236, 606, 66, party, *tie) + balloon(420, 596, 60, PINK, *tie)
        + balloon(500, 730, 40, SEA, *tie) + balloon(330, 690, 58, SUN, *tie)
    )
    body += f'<g filter="url(#sh)">{bunch}</g>'
    body += (
        f'<path d="M{tie[0]},{tie[1]} l-20,14 M{tie[0]},{tie[1]} l20,14" stroke="{bright}" stroke-width="8" '
        'stroke-linecap="round"/>'
        f'<circle cx="{tie[0]}" cy="{tie[1]}" r="8" fill="{bright}" stroke="{INK}" stroke-width="4"/>'
    )
    body += string_lights(112, 452, 556, 446, 26, [PINK, SUN, bright, SEA, WHITE], 6)
    body += sparkle(170, 780, 18, WHITE) + sparkle(540, 830, 14, SUN) + sparkle(1420, 840, 16, WHITE)
    body += sparkle(1760, 820, 14, SUN) + sparkle(1750, 380, 12, WHITE)
    return svg(W, H, body, table_defs(party))


def tap_to_roll(colour, ring=None):
    """The swipe hint of beach/tapToRoll in a game's colour (text is a separate label).

    ring: a lighter colour for the tap rings, for a game colour too dark to show on Night by itself.
    """
    ring = ring or colour
    hand = (
        '<g transform="translate(84,90)">'
        f'<path d="M-14,-62 a14,14 0 0 1 28,0 V-6 l20,-6 a12,12 0 0 1 14,6 l18,-4 a12,12 0 0 1 14,8 '
        f'l10,-2 a12,12 0 0 1 14,10 V32 Q80,64 50,64 H-6 Q-26,64 -36,46 L-62,6 a13,13 0 0 1 20,-16 '
        f'L-14,14Z" fill="{WHITE}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
        f'<path d="M34,-8 V20 M66,-2 V22" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
        "</g>"
    )
    rings = f'<circle cx="84" cy="38" r="22" fill="none" stroke="{ring}" stroke-width="6" opacity="0.9"/>'
    rings += f'<circle cx="84" cy="38" r="34" fill="none" stroke="{ring}" stroke-width="4" opacity="0.45"/>'
    arrow = (
        f'<path d="M170,112 Q270,20 372,70" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
        f'<path d="M170,112 Q270,20 372,70" fill="none" stroke="{colour}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M346,28 L408,84 L330,104Z" fill="{colour}" stroke="{INK}" stroke-width="7" '
        'stroke-linejoin="round"/>'
    )
    dashes = "".join(
        f'<path d="M{x},{y} h-26" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="{o}"/>'
        for x, y, o in ((196, 140, 0.8), (236, 150, 0.6), (276, 146, 0.4))
    )
    return svg(420, 160, rings + arrow + dashes + hand + sparkle(300, 20, 12, SUN))


def tables():
    write("hen", "table", hen_table())
    write("hen", "tapToRoll", tap_to_roll(GAME_COLOURS["hen"]))
    write("festival", "table", festival_table())
    write("festival", "tapToRoll", tap_to_roll(GAME_COLOURS["festival"]))
    write("party", "table", party_table())
    write("party", "tapToRoll", tap_to_roll(GAME_COLOURS["party"], ring=light(GAME_COLOURS["party"], 0.4)))


# --------------------------------------------------------- dialog parts


def jester_hat(k=INK, w=7):
    """A jester's hat: three floppy points with bells on a band, about 180 wide, centred on the origin."""
    bell = f'stroke="{k}" stroke-width="{w * 0.75:.1f}"'
    return (
        f'<path d="M-46,22 C-62,-46 -98,-44 -90,-2 C-70,-16 -40,-14 -6,22Z" fill="{PINK}" stroke="{k}" '
        f'stroke-width="{w}" stroke-linejoin="round"/>'
        f'<path d="M46,22 C62,-46 98,-44 90,-2 C70,-16 40,-14 6,22Z" fill="{SEA}" stroke="{k}" '
        f'stroke-width="{w}" stroke-linejoin="round"/>'
        f'<path d="M-22,22 C-24,-30 -8,-60 14,-70 C6,-40 20,-12 22,22Z" fill="{BATTLE}" stroke="{k}" '
        f'stroke-width="{w}" stroke-linejoin="round"/>'
        f'<rect x="-50" y="16" width="100" height="26" rx="13" fill="{SUN}" stroke="{k}" stroke-width="{w}"/>'
        f'<circle cx="-90" cy="0" r="12" fill="{SUN}" {bell}/>'
        f'<circle cx="90" cy="0" r="12" fill="{SUN}" {bell}/>'
        f'<circle cx="15" cy="-72" r="12" fill="{SUN}" {bell}/>'
        f'<circle cx="-24" cy="29" r="4.5" fill="{PINK}"/><circle cx="0" cy="29" r="4.5" fill="{SEA}"/>'
        f'<circle cx="24" cy="29" r="4.5" fill="{PINK}"/>'
    )


def joker_card(x, y, s, rot, w=7):
    """A joker playing card: a White card 120 x 170 with a jester's hat and star pips."""
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        f'<rect x="-60" y="-85" width="120" height="170" rx="16" fill="{WHITE}" stroke="{INK}" stroke-width="{w}"/>'
        f'<rect x="-48" y="-73" width="96" height="146" rx="9" fill="none" stroke="{BATTLE}" stroke-width="3" '
        'opacity="0.6"/>'
        f'<g transform="translate(0,12) scale(0.5)">{jester_hat(INK, 11)}</g>'
        + star(-38, -60, 9, BATTLE, stroke=False)
        + star(38, 60, 9, BATTLE, stroke=False)
        + "</g>"
    )


def banded_tile(p, w, h, band, colour, art, rx=24):
    """A tile in a colour with a flat Cream band at the bottom for the game's label."""
    defs = (
        f'<radialGradient id="{p}bg" cx="50%" cy="40%" r="70%"><stop offset="0" stop-color="{light(colour, 0.3)}"/>'
        f'<stop offset="0.65" stop-color="{colour}"/><stop offset="1" stop-color="{dark(colour, 0.25)}"/>'
        '</radialGradient>'
        f'<clipPath id="{p}clip"><rect width="{w}" height="{h}" rx="{rx}"/></clipPath>' + shadow(f"{p}sh")
    )
    body = (
        f'<g clip-path="url(#{p}clip)"><rect width="{w}" height="{h}" fill="url(#{p}bg)"/>{art}'
        f'<rect x="0" y="{h - band}" width="{w}" height="{band}" fill="{CREAM}"/>'
        f'<rect x="0" y="{h - band - 4}" width="{w}" height="4" fill="{INK}" opacity="0.85"/></g>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="{rx - 2}" fill="none" stroke="{INK}" '
        'stroke-width="4"/>'
    )
    return svg(w, h, body, defs)


def rays(cx, cy, n, r, opacity):
    out = ""
    for i in range(n):
        a0 = math.radians(i * 360 / n - 360 / n / 4)
        a1 = math.radians(i * 360 / n + 360 / n / 4)
        out += f'<path d="M{cx},{cy} L{cx + r * math.sin(a0):.0f},{cy - r * math.cos(a0):.0f} ' \
            f'L{cx + r * math.sin(a1):.0f},{cy - r * math.cos(a1):.0f}Z" fill="{WHITE}" opacity="{opacity}"/>'
    return out


def mode_tiles():
    shot = KIND_COLOURS["shot"]
    art = rays(180, 110, 14, 260, 0.12)
    art += f'<g transform="translate(180,128) rotate(-8) scale(0.82)" filter="url(#shotsh)">{shot_glass(SUN, INK)}</g>'
    for dx, dy, r in ((-34, 40, 9), (4, 28, 12), (38, 44, 8)):
        art += f'<circle cx="{180 + dx}" cy="{dy}" r="{r}" fill="{SUN}" stroke="{INK}" stroke-width="4"/>'
    art += sparkle(62, 60, 18, WHITE) + sparkle(300, 150, 14, WHITE) + sparkle(296, 52, 10, SUN)
    write("group", "shots", banded_tile("shot", 360, 300, 80, shot, art))

    art = rays(180, 110, 14, 260, 0.12)
    art += f'<g filter="url(#jokersh)">{joker_card(132, 118, 0.9, -14)}{joker_card(226, 112, 0.9, 12)}</g>'
    art += sparkle(56, 54, 16, SUN) + sparkle(314, 190, 12, WHITE) + sparkle(310, 44, 14, WHITE)
    write("group", "jokers", banded_tile("joker", 360, 300, 80, BATTLE, art))


def person(x, y, s, fill):
    """One party guest: a round head on round shoulders, White with an Ink outline."""
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        f'<path d="M-40,60 Q-40,10 0,10 Q40,10 40,60Z" fill="{fill}" stroke="{INK}" stroke-width="7" '
        'stroke-linejoin="round"/>'
        f'<circle cx="0" cy="-18" r="24" fill="{fill}" stroke="{INK}" stroke-width="7"/></g>'
    )


def group_tiles():
    for n, colour in ((1, TRUTH), (2, DARE)):
        art = rays(210, 100, 16, 300, 0.1)
        art += person(262, 96, 1.0, light(colour, 0.75)) + person(350, 96, 1.0, light(colour, 0.75))
        art += person(306, 112, 1.15, WHITE)
        art += (
            f'<circle cx="116" cy="100" r="70" fill="{dark(colour, 0.35)}" opacity="0.5" transform="translate(0,6)"/>'
            f'<circle cx="116" cy="100" r="70" fill="{SUN}" stroke="{INK}" stroke-width="7"/>'
            f'<text x="116" y="136" {FONT} font-weight="900" font-size="104" fill="{INK}" '
            f'text-anchor="middle">{n}</text>'
        )
        art += sparkle(40, 36, 14, WHITE) + sparkle(392, 170, 10, WHITE)
        write("group", f"group{n}", banded_tile(f"g{n}", 420, 260, 70, colour, art))


def burst(cx, cy, r0, r1, n, fill, rot=0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r0
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.sin(a):.0f},{cy - r * math.cos(a):.0f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'


def count_badge(cx, cy, sign, colour):
    """A White burst with a big "-1" or "+1" in the given colour; the sign is drawn, the digit set in Lato."""
    out = burst(cx, cy, 82, 104, 12, WHITE, rot=6)
    bar = f'<rect x="-30" y="-9" width="60" height="18" rx="9" fill="{colour}" stroke="{INK}" stroke-width="5"/>'
    signs = bar if sign < 0 else bar + bar.replace('x="-30" y="-9" width="60" height="18"',
                                                   'x="-9" y="-30" width="18" height="60"')
    if sign > 0:
        signs += '<rect x="-26" y="-5" width="52" height="10" rx="5" fill="' + colour + '"/>'
    out += f'<g transform="translate({cx - 34},{cy})">{signs}</g>'
    out += (
        f'<text x="{cx + 28}" y="{cy + 42}" {FONT} font-weight="900" font-size="120" fill="{colour}" stroke="{INK}" '
        f'stroke-width="8" stroke-linejoin="round" paint-order="stroke" text-anchor="middle">1</text>'
    )
    return out


def joker_panels():
    w, h, band = 760, 520, 110
    for name, colour, sign in (("loseJoker", TROUBLE, -1), ("winJoker", GO, 1)):
        p = name[:4]
        defs = (
            f'<radialGradient id="{p}bg" cx="60%" cy="45%" r="70%"><stop offset="0" '
            f'stop-color="{mix(PLUM, colour, 0.45)}"/><stop offset="0.6" stop-color="{PLUM}"/>'
            f'<stop offset="1" stop-color="{NIGHT}"/></radialGradient>'
            f'<clipPath id="{p}clip"><rect width="{w}" height="{h}" rx="36"/></clipPath>' + shadow(f"{p}sh")
        )
        art = f'<rect width="{w}" height="{h}" fill="url(#{p}bg)"/>'
        art += rays(470, 200, 18, 560, 0.06)
        rng = random.Random(len(name))
        art += confetti(rng, 14, 30, 30, 330, 120, size=(12, 22)) + confetti(rng, 10, 600, 300, 740, 390, size=(12, 22))
        if sign < 0:
            # the card flies off to the top right, leaving a trail
            for i, (x, y) in enumerate(((420, 292), (460, 312), (392, 250))):
                art += f'<path d="M{x},{y} l-{110 - 20 * i},{66 - 12 * i}" stroke="{WHITE}" ' \
                    f'stroke-width="12" stroke-linecap="round" opacity="{0.5 - 0.12 * i:.2f}"/>'
            for x, y, r in ((300, 350, 20), (272, 322, 13), (330, 380, 11)):
                art += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" opacity="0.35"/>'
            art += f'<g filter="url(#{p}sh)">{joker_card(510, 170, 1.2, 24)}</g>'
            art += count_badge(190, 220, -1, colour)
        else:
            # the card lands, with a burst of sparkles
            art += f'<circle cx="500" cy="210" r="150" fill="{colour}" opacity="0.28"/>'
            for a in range(0, 360, 40):
                x = 500 + 170 * math.sin(math.radians(a))
                y = 210 - 150 * math.cos(math.radians(a))
                art += sparkle(round(x), round(y), 14, SUN if a % 80 else WHITE)
            for i, top in enumerate((34, 20, 34)):
                art += f'<path d="M{456 + 44 * i},{top} v36" stroke="{WHITE}" stroke-width="10" ' \
                    f'stroke-linecap="round" opacity="0.45"/>'
            art += f'<g filter="url(#{p}sh)">{joker_card(500, 210, 1.2, -8)}</g>'
            art += count_badge(190, 220, 1, colour)
        body = (
            f'<g clip-path="url(#{p}clip)">{art}'
            f'<rect x="0" y="{h - band}" width="{w}" height="{band}" fill="{CREAM}"/>'
            f'<rect x="0" y="{h - band - 6}" width="{w}" height="6" fill="{colour}"/></g>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="34" fill="none" stroke="{INK}" stroke-width="4"/>'
        )
        write("group", name, svg(w, h, body, defs))


def pay_a_joker():
    w, h, lip = 380, 140, 10
    r = (h - lip) / 2
    body = (
        f'<rect x="0" y="{lip}" width="{w}" height="{h - lip}" rx="{r}" fill="{SUN_DEEP}"/>'
        f'<rect x="0" y="0" width="{w}" height="{h - lip}" rx="{r}" fill="{SUN}"/>'
        f'<rect x="{r * 0.6:.0f}" y="8" width="80" height="30" rx="15" fill="{WHITE}" opacity="0.28"/>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - lip - 4}" rx="{r - 2}" fill="none" stroke="{SUN_DEEP}" '
        'stroke-width="3" opacity="0.6"/>'
        f'<circle cx="72" cy="65" r="50" fill="{WHITE}" opacity="0.35"/>'
        + joker_card(72, 65, 0.56, -12, w=9)
        + f'<rect x="126" y="26" width="4" height="78" rx="2" fill="{SUN_DEEP}" opacity="0.7"/>'
    )
    write("group", "payAJoker", svg(w, h, body))


def player_row():
    w, h = 190, 230
    defs = (
        f'<clipPath id="rowclip"><rect width="{w}" height="{h}" rx="24"/></clipPath>'
        f'<radialGradient id="rowglow" cx="50%" cy="30%" r="60%"><stop offset="0" stop-color="{VIOLET}"/>'
        f'<stop offset="1" stop-color="{PLUM}"/></radialGradient>'
    )
    body = (
        f'<g clip-path="url(#rowclip)"><rect width="{w}" height="{h}" fill="url(#rowglow)"/>'
        f'<circle cx="95" cy="85" r="70" fill="{NIGHT}" opacity="0.55"/>'
        f'<rect x="0" y="{h - 60}" width="{w}" height="60" fill="{NIGHT}"/>'
        f'<rect x="0" y="{h - 64}" width="{w}" height="4" fill="{SUN}"/></g>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="22" fill="none" stroke="{VIOLET}" stroke-width="4"/>'
    )
    write("group", "playerRow", svg(w, h, body, defs))


def joker_icon():
    body = (
        f'<rect x="3" y="3" width="50" height="70" rx="8" fill="{WHITE}" stroke="{INK}" stroke-width="4"/>'
        f'<g transform="translate(28,44) scale(0.24)">{jester_hat(INK, 13)}</g>'
        + star(12, 13, 5, BATTLE, stroke=False)
        + star(44, 63, 5, BATTLE, stroke=False)
    )
    write("group", "joker", svg(56, 76, body))


def panel(w, h):
    """The big dialog panel: Cream, an Ink outline and a Plum title bar 120 tall."""
    rng = random.Random(w)
    body = (
        f'<clipPath id="pclip"><rect width="{w}" height="{h}" rx="36"/></clipPath>'
        f'<g clip-path="url(#pclip)"><rect width="{w}" height="{h}" fill="{CREAM}"/>'
        f'<rect width="{w}" height="120" fill="{PLUM}"/>'
        f'<rect y="120" width="{w}" height="8" fill="{SUN}"/>'
        + confetti(rng, 10, 30, 150, 190, 260, size=(10, 18), opacity=0.55)
        + confetti(rng, 10, w - 190, 150, w - 30, 260, size=(10, 18), opacity=0.55)
        + confetti(rng, 8, 30, h - 110, 190, h - 30, size=(10, 18), opacity=0.55)
        + confetti(rng, 8, w - 190, h - 110, w - 30, h - 30, size=(10, 18), opacity=0.55)
        + sparkle(60, 60, 18, SUN) + sparkle(104, 40, 9, WHITE) + sparkle(w - 60, 60, 18, SUN)
        + sparkle(w - 104, 82, 9, WHITE)
        + "</g>"
        f'<rect x="8" y="128" width="{w - 16}" height="{h - 136}" rx="28" fill="none" stroke="#E9D6B4" '
        'stroke-width="4"/>'
        f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="34" fill="none" stroke="{INK}" stroke-width="4"/>'
    )
    return svg(w, h, body)


def dialog_parts():
    mode_tiles()
    group_tiles()
    joker_panels()
    pay_a_joker()
    player_row()
    joker_icon()
    write("group", "panel", panel(1700, 900))
    write("group", "panelSmall", panel(1100, 620))


def main():
    characters()
    tables()
    dialog_parts()


if __name__ == "__main__":
    main()
