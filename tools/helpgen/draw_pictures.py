#!/usr/bin/env python3
"""Draws the SVG sources of the game's pictures under assets/art/.

Run by hand after a change of look (python3 tools/helpgen/draw_pictures.py);
the SVGs it writes are committed and stay hand-editable, and the build turns
them into PNGs. Shapes, colours and sizes follow assets/STYLE.md; the card-kind
icons come from style.py, which the help pages share.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from style import (  # noqa: E402
    CREAM,
    FONT,
    GAME_COLOURS,
    ICONS,
    INK,
    KIND_COLOURS,
    KINDS,
    NIGHT,
    PINK,
    PLUM,
    SAND,
    SEA,
    SUN,
    SUN_DEEP,
    VIOLET,
    WHITE,
    dark,
    eye,
    icon_trouble,
    kind_disc,
    kind_icon,
    light,
    mix,
    shot_glass,
    sparkle,
    svg,
)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")

CARD_W, CARD_H = 560, 780
SHADOW = (
    '<filter id="sh" x="-20%" y="-20%" width="140%" height="150%">'
    '<feGaussianBlur in="SourceAlpha" stdDeviation="7"/><feOffset dy="6" result="o"/>'
    '<feFlood flood-color="#1E1A33" flood-opacity="0.35"/><feComposite in2="o" operator="in"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
)
CONFETTI_COLOURS = [SUN, PINK, "#2B7BF0", "#1FAE55", "#FF7A1A", "#0AA5A5", WHITE]


def write(collection, name, text):
    folder = os.path.join(ART, collection)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def silhouette(kind, x, y, size, rot, opacity):
    """The kind's icon as a flat white shape, for background patterns."""
    s = size / 200
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s:.3f})" opacity="{opacity}">'
        f"{ICONS[kind](WHITE, WHITE)}</g>"
    )


def inside(x, y, rects, margin=0):
    return any(r[0] - margin < x < r[2] + margin and r[1] - margin < y < r[3] + margin for r in rects)


def confetti(rng, n, x0, y0, x1, y1, colours=CONFETTI_COLOURS, size=(10, 22), opacity=1.0, avoid=None):
    """n pieces in the box; avoid is a rectangle (x0, y0, x1, y1) or a list of them that stays empty."""
    rects = [] if not avoid else [avoid] if isinstance(avoid[0], (int, float)) else list(avoid)
    out = []
    while len(out) < n:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if inside(x, y, rects):
            continue
        c = rng.choice(colours)
        s = rng.uniform(*size)
        kind = rng.random()
        if kind < 0.45:
            out.append(
                f'<rect x="{x - s / 2:.0f}" y="{y - s / 4:.0f}" width="{s:.0f}" height="{s / 2:.0f}" rx="3" '
                f'fill="{c}" transform="rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})" opacity="{opacity}"/>'
            )
        elif kind < 0.75:
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s / 3:.0f}" fill="{c}" opacity="{opacity}"/>')
        else:
            out.append(
                f'<path d="M{x - s / 2:.0f},{y:.0f} q{s / 4:.0f},{-s / 2:.0f} {s / 2:.0f},0 t{s / 2:.0f},0" '
                f'fill="none" stroke="{c}" stroke-width="5" stroke-linecap="round" '
                f'transform="rotate({rng.uniform(0, 180):.0f} {x:.0f} {y:.0f})" opacity="{opacity}"/>'
            )
    return "".join(out)


# ---------------------------------------------------------------- cards


def card_base(kind, pattern=True, seed=1):
    """Full-bleed card: kind colour with a soft glow, a faint icon pattern and a white frame."""
    c = KIND_COLOURS[kind]
    defs = (
        f'<radialGradient id="glow" cx="50%" cy="48%" r="65%">'
        f'<stop offset="0" stop-color="{light(c, 0.28)}"/><stop offset="0.6" stop-color="{c}"/>'
        f'<stop offset="1" stop-color="{dark(c, 0.18)}"/></radialGradient>' + SHADOW
    )
    body = f'<rect width="{CARD_W}" height="{CARD_H}" rx="36" fill="url(#glow)"/>'
    if pattern:
        rng = random.Random(seed)
        spots = [(70, 200), (490, 190), (60, 400), (500, 420), (80, 640), (480, 650), (170, 720), (390, 730)]
        for x, y in spots:
            body += silhouette(kind, x, y, rng.uniform(54, 74), rng.uniform(-25, 25), 0.13)
    body += (
        f'<rect x="14" y="14" width="{CARD_W - 28}" height="{CARD_H - 28}" rx="26" fill="none" '
        f'stroke="#FFFFFF" stroke-width="6" opacity="0.9"/>'
    )
    return defs, body


def card_front(kind):
    c = KIND_COLOURS[kind]
    defs, body = card_base(kind)
    body += f'<rect x="40" y="40" width="480" height="100" rx="30" fill="{CREAM}" filter="url(#sh)"/>'
    body += (
        f'<circle cx="280" cy="430" r="150" fill="#FFFFFF" stroke="{dark(c, 0.2)}" stroke-width="10" '
        f'filter="url(#sh)"/>'
    )
    body += kind_icon(kind, 280, 430, 224)
    body += sparkle(96, 560, 18, WHITE) + sparkle(468, 300, 14, WHITE) + sparkle(450, 600, 10, WHITE)
    return svg(CARD_W, CARD_H, body, defs)


def card_back(top_confetti=True):
    defs = (
        '<pattern id="dots" width="40" height="40" patternUnits="userSpaceOnUse">'
        '<circle cx="10" cy="10" r="3" fill="#F0E2C8"/><circle cx="30" cy="30" r="3" fill="#F0E2C8"/>'
        "</pattern>"
    )
    body = f'<rect width="{CARD_W}" height="{CARD_H}" rx="36" fill="{CREAM}"/>'
    body += f'<rect width="{CARD_W}" height="{CARD_H}" rx="36" fill="url(#dots)"/>'
    body += (
        '<rect x="14" y="14" width="532" height="752" rx="26" fill="none" stroke="#E9D6B4" stroke-width="5"/>'
        '<rect x="26" y="26" width="508" height="728" rx="18" fill="none" stroke="#F2E3C6" stroke-width="2"/>'
    )
    rng = random.Random(7)
    corners = [(30, 30, 130, 100), (430, 30, 530, 100), (30, 680, 130, 750), (430, 680, 530, 750)]
    for x0, y0, x1, y1 in corners:
        pieces = confetti(rng, 6, x0, y0, x1, y1, size=(10, 18), opacity=0.55)
        if top_confetti or y0 > 100:
            body += pieces
    return svg(CARD_W, CARD_H, body, defs)


# The kinds whose cards have a text side, and the head of that side: a band
# of the kind's colour (card-top coordinates, above the text box) with the
# kind's icon at both ends and a Cream pill for the kind's word, which the
# game sets there (Ink, Lato Black 44) in the player's language.
TEXT_SIDE_KINDS = ("truth", "dare", "go", "battle", "mission", "mystery")
HEAD_H = 92
WORD_PILL = (130, 16, 300, 60)  # x, y, width, height


def card_back_kind(kind):
    """The text side of one kind: the plain text side under a head in the kind's colour and a frame to match."""
    c = KIND_COLOURS[kind]
    base = card_back(top_confetti=False)  # the head takes the top corners
    defs = base[base.index("<defs>") + 6 : base.index("</defs>")]
    body = base[base.index("</defs>") + 7 : base.rindex("</svg>")]
    # the plain side's beige frame gives way to one in the kind's colour
    body = body.replace(
        '<rect x="14" y="14" width="532" height="752" rx="26" fill="none" stroke="#E9D6B4" stroke-width="5"/>', ""
    )
    defs += '<clipPath id="card"><rect width="560" height="780" rx="36"/></clipPath>' + SHADOW
    x, y, w, h = WORD_PILL
    body += (
        f'<g clip-path="url(#card)"><rect width="560" height="{HEAD_H}" fill="{c}"/>'
        f'<rect y="{HEAD_H - 6}" width="560" height="6" fill="{dark(c, 0.25)}"/></g>'
        f'<rect x="8" y="8" width="544" height="764" rx="30" fill="none" stroke="{c}" stroke-width="12"/>'
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2:.0f}" fill="{CREAM}" filter="url(#sh)"/>'
    )
    body += kind_disc(kind, 70, HEAD_H // 2 - 2, 30) + kind_disc(kind, 490, HEAD_H // 2 - 2, 30)
    return svg(CARD_W, CARD_H, body, defs)


def person(x, y, s, fill):
    return (
        f'<circle cx="{x}" cy="{y - 5 * s}" r="{4.2 * s:.1f}" fill="{fill}"/>'
        f'<path d="M{x - 7 * s:.1f},{y + 8 * s:.1f} a{7 * s:.1f},{8 * s:.1f} 0 0 1 {14 * s:.1f},0Z" fill="{fill}"/>'
    )


def joker_mini(x, y, ink):
    return (
        f'<rect x="{x - 10}" y="{y - 13}" width="20" height="26" rx="4" fill="#FFFFFF" stroke="{ink}" '
        f'stroke-width="2.5"/>' + sparkle(x, y, 7, ink)
    )


def glass_mini(x, y, ink):
    return f'<g transform="translate({x},{y}) scale(0.15)">{shot_glass(SUN, ink)}</g>'


def badge(pay, who, lines):
    """Target badge on the text side: who pays, in a stripe with tiny icons, and two lines of text."""
    stripe = PINK if pay == "shot" else SUN
    body = (
        '<clipPath id="b"><rect x="2" y="2" width="216" height="116" rx="22"/></clipPath>'
        '<rect x="2" y="2" width="216" height="116" rx="22" fill="#FFFFFF"/>'
        f'<rect x="0" y="0" width="220" height="38" fill="{stripe}" clip-path="url(#b)"/>'
        f'<rect x="2" y="2" width="216" height="116" rx="22" fill="none" stroke="{stripe}" stroke-width="4"/>'
    )
    icon = glass_mini(80, 19, INK) if pay == "shot" else joker_mini(80, 19, INK)
    people = person(140, 22, 1.3, INK) if who == "player" else (
        person(130, 23, 1.05, INK) + person(162, 23, 1.05, INK) + person(146, 20, 1.2, INK)
    )
    body += icon + f'<path d="M100,19 h14 m-6,-6 l6,6 l-6,6" stroke="{INK}" stroke-width="3" fill="none" ' \
        f'stroke-linecap="round" stroke-linejoin="round"/>' + people
    for i, line in enumerate(lines):
        body += (
            f'<text x="110" y="{70 + 30 * i}" {FONT} font-weight="700" font-size="24" fill="{INK}" '
            f'text-anchor="middle">{line}</text>'
        )
    return svg(220, 120, body)


BADGES = {
    "shotPlayer-en": ("shot", "player", ["Loser takes", "a shot"]),
    "shotPlayer-nl": ("shot", "player", ["Verliezer neemt", "een shotje"]),
    "shotGroup-en": ("shot", "group", ["Losing side", "takes a shot"]),
    "shotGroup-nl": ("shot", "group", ["Verliezende groep", "neemt een shotje"]),
    "jokerPlayer-en": ("joker", "player", ["Loser loses", "a joker"]),
    "jokerPlayer-nl": ("joker", "player", ["Verliezer levert", "een joker in"]),
    "jokerGroup-en": ("joker", "group", ["Losing side", "loses a joker"]),
    "jokerGroup-nl": ("joker", "group", ["Verliezende groep", "levert een joker in"]),
}


# ------------------------------------------------------- one-sided cards

SLOT_YS = (370, 505, 640)  # well centres, card-top coordinates (card centre y 390)


def slots(kinds, kind):
    c = KIND_COLOURS[kind]
    out = ""
    for y, k in zip(SLOT_YS, kinds):
        out += (
            f'<rect x="60" y="{y - 55}" width="440" height="110" rx="55" fill="{dark(c, 0.35)}" '
            f'opacity="0.55" transform="translate(0,5)"/>'
            f'<rect x="60" y="{y - 55}" width="440" height="110" rx="55" fill="{CREAM}" '
            f'stroke="{dark(c, 0.2)}" stroke-width="4"/>'
        )
        out += kind_disc(k, 115, y, 45)
    return out


def choice_row(kinds, y):
    """Three small discs: the choices the card will offer."""
    out = ""
    for i, k in enumerate(kinds):
        x = 160 + 120 * i
        out += kind_disc(k, x, y, 46)
    out += f'<text x="220" y="{y + 16}" {FONT} font-weight="900" font-size="44" fill="#FFFFFF" ' \
        f'text-anchor="middle">/</text>'
    out += f'<text x="340" y="{y + 16}" {FONT} font-weight="900" font-size="44" fill="#FFFFFF" ' \
        f'text-anchor="middle">/</text>'
    return out


def shot_cards():
    c = KIND_COLOURS["shot"]
    k = dark(c, 0.6)
    word = (
        f'<text x="280" y="150" {FONT} font-weight="900" font-size="120" fill="{INK}" '
        f'text-anchor="middle">SHOT!</text>'
    )
    defs, body = card_base("shot", seed=3)
    body += f'<circle cx="280" cy="470" r="190" fill="#FFFFFF" opacity="0.18"/>'
    body += f'<g transform="translate(280,480) scale(1.9)" filter="url(#sh)">{shot_glass(SUN, k)}</g>'
    body += word + sparkle(110, 300, 26, WHITE) + sparkle(460, 330, 20, SUN) + sparkle(450, 650, 16, WHITE)
    write("shot", "ShotCard1", svg(CARD_W, CARD_H, body, defs))

    defs, body = card_base("shot", seed=3)
    body += f'<circle cx="280" cy="460" r="200" fill="#FFFFFF" opacity="0.18"/>'
    # two glasses clinking, the splash flying up between them
    body += f'<g transform="translate(180,500) rotate(-22) scale(1.3)" filter="url(#sh)">{shot_glass(SUN, k)}</g>'
    body += f'<g transform="translate(380,500) rotate(22) scale(1.3)" filter="url(#sh)">{shot_glass(SUN, k)}</g>'
    for dx, dy, r in ((-40, -150, 16), (0, -190, 20), (44, -160, 14), (-74, -112, 10), (80, -120, 11)):
        body += f'<circle cx="{280 + dx}" cy="{440 + dy}" r="{r}" fill="{SUN}" stroke="{k}" stroke-width="4"/>'
    for a in range(-60, 61, 30):
        x2 = 280 + 60 * math.sin(math.radians(a))
        y2 = 360 - 60 * math.cos(math.radians(a))
        x3 = 280 + 100 * math.sin(math.radians(a))
        y3 = 360 - 100 * math.cos(math.radians(a))
        body += f'<path d="M{x2:.0f},{y2 - 120:.0f} L{x3:.0f},{y3 - 120:.0f}" stroke="#FFFFFF" stroke-width="9" ' \
            f'stroke-linecap="round"/>'
    body += word + sparkle(90, 620, 24, WHITE) + sparkle(470, 640, 22, SUN) + sparkle(470, 300, 14, WHITE)
    write("shot", "ShotCard2", svg(CARD_W, CARD_H, body, defs))


def burst(cx, cy, r0, r1, n, fill, stroke, rot=0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r0
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + r * math.sin(a):.0f},{cy - r * math.cos(a):.0f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{stroke}" stroke-width="8" stroke-linejoin="round"/>'


def trouble_cards():
    c = KIND_COLOURS["trouble"]
    k = dark(c, 0.55)
    bolts = "".join(
        f'<g transform="translate({x},{95}) rotate({r}) scale(0.42)">{icon_trouble(SUN, k)}</g>'
        for x, r in ((170, -10), (280, 0), (390, 10))
    )
    defs, body = card_base("trouble", seed=5)
    body += f'<circle cx="280" cy="450" r="200" fill="#FFFFFF" opacity="0.16"/>'
    body += f'<g transform="translate(280,450) scale(1.8)" filter="url(#sh)">{icon_trouble(SUN, k)}</g>'
    body += bolts + sparkle(100, 560, 22, WHITE) + sparkle(460, 330, 18, SUN) + sparkle(440, 660, 14, WHITE)
    write("trouble", "ShotCard1", svg(CARD_W, CARD_H, body, defs))

    defs, body = card_base("trouble", seed=5)
    body += burst(280, 450, 150, 230, 12, SUN, k, rot=8)
    body += burst(280, 450, 110, 165, 12, "#FFFFFF", k, rot=-4)
    body += f'<g transform="translate(280,450) rotate(-8) scale(1.35)" filter="url(#sh)">{icon_trouble(c, k)}</g>'
    body += bolts
    for x, y in ((96, 250), (470, 250), (90, 690), (470, 700)):
        body += f'<text x="{x}" y="{y}" {FONT} font-weight="900" font-size="70" fill="#FFFFFF" ' \
            f'text-anchor="middle">!</text>'
    write("trouble", "ShotCard2", svg(CARD_W, CARD_H, body, defs))


def snitch_cards():
    c = KIND_COLOURS["snitch"]
    k = INK
    choices = ["truth", "dare", "shot"]
    defs, body = card_base("snitch", seed=9)
    body += f'<circle cx="280" cy="330" r="190" fill="#FFFFFF" opacity="0.12"/>'
    body += f'<g transform="translate(280,330) scale(2.2)" filter="url(#sh)">{eye(c, k)}</g>'
    body += sparkle(100, 140, 24, SUN) + sparkle(470, 150, 18, WHITE) + sparkle(460, 530, 14, SUN)
    body += choice_row(choices, 640)
    write("snitch", "SnitchPimpCard1-nobuttons", svg(CARD_W, CARD_H, body, defs))

    defs, body = card_base("snitch", seed=9)
    body += f'<g transform="translate(280,170) scale(1.3)" filter="url(#sh)">{eye(c, k)}</g>'
    body += sparkle(90, 90, 20, SUN) + sparkle(470, 100, 16, WHITE)
    body += slots(choices, "snitch")
    write("snitch", "SnitchPimpCard2-nobuttons", svg(CARD_W, CARD_H, body, defs))


def double_art(scale, cy, c, k):
    return (
        f'<g transform="translate(280,{cy}) scale({scale})" filter="url(#sh)">'
        f'<rect x="-78" y="-84" width="120" height="160" rx="16" fill="{light(c, 0.6)}" stroke="{k}" '
        f'stroke-width="7" transform="rotate(-14)"/>'
        f'<rect x="-40" y="-72" width="120" height="160" rx="16" fill="#FFFFFF" stroke="{k}" '
        f'stroke-width="7" transform="rotate(10)"/>'
        f'<text x="6" y="46" {FONT} font-weight="900" font-size="112" fill="{c}" stroke="{k}" '
        f'stroke-width="10" stroke-linejoin="round" paint-order="stroke" text-anchor="middle">x2</text></g>'
    )


def double_cards(choices=("truth", "dare", "trouble"), name="SnitchPimpCard"):
    """The Double card; Festival's shows its Mystery and Mission choices."""
    c = KIND_COLOURS["double"]
    k = dark(c, 0.6)
    choices = list(choices)
    defs, body = card_base("double", seed=11)
    body += f'<circle cx="280" cy="330" r="200" fill="#FFFFFF" opacity="0.2"/>'
    body += double_art(1.9, 330, c, k)
    body += sparkle(100, 140, 24, WHITE) + sparkle(470, 150, 18, WHITE) + sparkle(460, 530, 14, WHITE)
    body += choice_row(choices, 640)
    write("double", name + "1-nobuttons", svg(CARD_W, CARD_H, body, defs))

    defs, body = card_base("double", seed=11)
    body += double_art(1.05, 170, c, k)
    body += sparkle(90, 90, 20, WHITE) + sparkle(470, 100, 16, WHITE)
    body += slots(choices, "double")
    write("double", name + "2-nobuttons", svg(CARD_W, CARD_H, body, defs))


# ------------------------------------------------------------- die art


def carddie(kind):
    c = KIND_COLOURS[kind]
    defs = (
        f'<radialGradient id="g" cx="50%" cy="50%" r="70%"><stop offset="0" stop-color="{light(c, 0.25)}"/>'
        f'<stop offset="0.7" stop-color="{c}"/><stop offset="1" stop-color="{dark(c, 0.25)}"/></radialGradient>'
    )
    body = (
        '<rect width="512" height="512" fill="url(#g)"/>'
        '<rect x="22" y="22" width="468" height="468" rx="40" fill="none" stroke="#FFFFFF" stroke-width="12"/>'
    )
    body += f'<circle cx="256" cy="256" r="176" fill="#FFFFFF" stroke="{dark(c, 0.2)}" stroke-width="12"/>'
    body += kind_icon(kind, 256, 256, 262)
    body += sparkle(70, 70, 18, WHITE) + sparkle(442, 442, 18, WHITE)
    return svg(512, 512, body, defs)


PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die_face(n):
    base = PINK
    defs = (
        f'<radialGradient id="g" cx="45%" cy="40%" r="75%"><stop offset="0" stop-color="{light(base, 0.2)}"/>'
        f'<stop offset="0.65" stop-color="{base}"/><stop offset="1" stop-color="{dark(base, 0.3)}"/>'
        "</radialGradient>"
    )
    body = (
        '<rect width="256" height="256" fill="url(#g)"/>'
        f'<rect x="10" y="10" width="236" height="236" rx="44" fill="none" stroke="{light(base, 0.35)}" '
        'stroke-width="6" opacity="0.8"/>'
    )
    r = 40 if n == 1 else 28
    for px, py in PIPS[n]:
        x, y = 128 + 68 * px, 128 + 68 * py
        body += f'<circle cx="{x}" cy="{y + 4}" r="{r}" fill="{dark(base, 0.55)}" opacity="0.55"/>'
        body += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"/>'
    return svg(256, 256, body, defs)


# ----------------------------------------------------------------- beach


def starfish(x, y, r, rot, fill):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(rot + i * 36)
        pts.append(f"{x + rr * math.sin(a):.0f},{y - rr * math.cos(a):.0f}")
    return (
        f'<polygon points="{" ".join(pts)}" fill="{fill}" stroke="{dark(fill, 0.3)}" stroke-width="6" '
        'stroke-linejoin="round"/>'
        + "".join(
            f'<circle cx="{x + r * 0.5 * math.sin(math.radians(rot + i * 72)):.0f}" '
            f'cy="{y - r * 0.5 * math.cos(math.radians(rot + i * 72)):.0f}" r="4" fill="{light(fill, 0.5)}"/>'
            for i in range(5)
        )
    )


def shell(x, y, s, rot):
    ribs = "".join(
        f'<path d="M0,30 L{40 * math.sin(math.radians(a)):.0f},{30 - 56 * math.cos(math.radians(a)):.0f}" '
        f'stroke="#E8A7A0" stroke-width="4"/>'
        for a in range(-60, 61, 20)
    )
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        '<path d="M-48,14 Q-50,-40 0,-42 Q50,-40 48,14 L14,30 L-14,30Z" fill="#FFE3DA" stroke="#D98B80" '
        'stroke-width="5" stroke-linejoin="round"/>'
        f"{ribs}"
        '<rect x="-16" y="26" width="32" height="14" rx="6" fill="#F4C2B8" stroke="#D98B80" stroke-width="4"/></g>'
    )


def beach_ball(x, y, r):
    cols = ["#FFFFFF", "#E2263B", "#FFFFFF", SUN, "#FFFFFF", SEA]
    out = f'<g transform="translate({x},{y})">'
    for i, col in enumerate(cols):
        a0, a1 = math.radians(i * 60), math.radians((i + 1) * 60)
        out += (
            f'<path d="M0,0 L{r * math.cos(a0):.0f},{r * math.sin(a0):.0f} A{r},{r} 0 0 1 '
            f'{r * math.cos(a1):.0f},{r * math.sin(a1):.0f}Z" fill="{col}"/>'
        )
    out += f'<circle r="{r}" fill="none" stroke="{INK}" stroke-width="6" opacity="0.6"/>'
    out += f'<circle r="{r * 0.14:.0f}" fill="#FFFFFF" stroke="{INK}" stroke-width="4" opacity="0.9"/>'
    out += f'<ellipse cx="{-r * 0.35:.0f}" cy="{-r * 0.4:.0f}" rx="{r * 0.22:.0f}" ry="{r * 0.12:.0f}" ' \
        f'fill="#FFFFFF" opacity="0.5" transform="rotate(-35 {-r * 0.35:.0f} {-r * 0.4:.0f})"/>'
    return out + "</g>"


def flip_flop(x, y, rot, col):
    return (
        f'<g transform="translate({x},{y}) rotate({rot})">'
        f'<path d="M0,-90 C40,-90 48,-40 40,10 C34,60 30,90 0,90 C-30,90 -34,60 -38,10 C-46,-40 -40,-90 0,-90Z" '
        f'fill="{col}" stroke="{dark(col, 0.35)}" stroke-width="6"/>'
        f'<path d="M-36,-6 Q0,-40 4,-62 Q8,-40 36,-6" fill="none" stroke="{WHITE}" stroke-width="10" '
        'stroke-linecap="round"/></g>'
    )


def sunglasses(x, y, s, rot, frame=INK, lens="#3A2F6B"):
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        f'<path d="M-92,-20 H-8 Q-6,30 -50,34 Q-92,30 -92,-20Z" fill="{lens}" stroke="{frame}" stroke-width="8" '
        'stroke-linejoin="round"/>'
        f'<path d="M92,-20 H8 Q6,30 50,34 Q92,30 92,-20Z" fill="{lens}" stroke="{frame}" stroke-width="8" '
        'stroke-linejoin="round"/>'
        f'<path d="M-8,-16 Q0,-24 8,-16" fill="none" stroke="{frame}" stroke-width="8"/>'
        f'<path d="M-80,-10 L-60,-10" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
        f'<path d="M20,-10 L40,-10" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.7"/>'
        "</g>"
    )


def beach_table():
    rng = random.Random(21)
    defs = (
        f'<radialGradient id="sand" cx="50%" cy="50%" r="75%"><stop offset="0" stop-color="{light(SAND, 0.3)}"/>'
        f'<stop offset="1" stop-color="{dark(SAND, 0.1)}"/></radialGradient>'
        '<linearGradient id="towel" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#8EDDE6"/><stop offset="1" stop-color="#6FCBD8"/></linearGradient>'
        '<pattern id="terry" width="24" height="24" patternUnits="userSpaceOnUse">'
        '<circle cx="6" cy="6" r="2.5" fill="#FFFFFF" opacity="0.12"/>'
        '<circle cx="18" cy="18" r="2.5" fill="#FFFFFF" opacity="0.12"/></pattern>'
        '<filter id="soft" x="-40%" y="-40%" width="180%" height="180%">'
        '<feGaussianBlur in="SourceAlpha" stdDeviation="12"/><feOffset dx="10" dy="14" result="o"/>'
        '<feFlood flood-color="#7A5A2A" flood-opacity="0.35"/><feComposite in2="o" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )
    body = '<rect width="1920" height="1080" fill="url(#sand)"/>'
    for _ in range(350):
        x, y = rng.uniform(0, 1920), rng.uniform(0, 1080)
        col = rng.choice(["#E2C07F", "#FBEBCB", "#D9B26E"])
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(1.5, 3.5):.1f}" fill="{col}" opacity="0.7"/>'
    for i in range(5):
        y = 60 + i * 240
        body += f'<path d="M-20,{y} q240,-40 480,0 t480,0 t480,0 t480,0" fill="none" stroke="#E6C88D" ' \
            f'stroke-width="6" opacity="0.5"/>'
    # towel: calm middle, stripes at the ends, fringes
    tw, th = 1340, 860
    towel = f'<clipPath id="towelEdge"><rect x="{-tw / 2}" y="{-th / 2}" width="{tw}" height="{th}" rx="30"/></clipPath>'
    towel += f'<g clip-path="url(#towelEdge)"><rect x="{-tw / 2}" y="{-th / 2}" width="{tw}" height="{th}" fill="url(#towel)"/>'
    towel += f'<rect x="{-tw / 2}" y="{-th / 2}" width="{tw}" height="{th}" fill="url(#terry)"/>'
    stripes = [(0, 70, "#FFFFFF"), (70, 40, SUN), (110, 30, "#FFFFFF"), (140, 40, PINK)]
    for x, w, col in stripes:
        towel += f'<rect x="{-tw / 2 + x}" y="{-th / 2}" width="{w}" height="{th}" fill="{col}"/>'
        towel += f'<rect x="{tw / 2 - x - w}" y="{-th / 2}" width="{w}" height="{th}" fill="{col}"/>'
    towel += "</g>"
    towel += f'<rect x="{-tw / 2}" y="{-th / 2}" width="{tw}" height="{th}" rx="30" fill="none" ' \
        f'stroke="#FFFFFF" stroke-width="6" opacity="0.6"/>'
    fringe = ""
    for i in range(18):
        y = -th / 2 + 30 + i * (th - 60) / 17
        fringe += f'<path d="M{-tw / 2},{y:.0f} h-34 M{tw / 2},{y:.0f} h34" stroke="#FFFFFF" stroke-width="7" ' \
            'stroke-linecap="round"/>'
    body += f'<g transform="translate(960,540) rotate(-3)" filter="url(#soft)">{fringe}{towel}</g>'
    # corner things, away from the middle
    body += f'<g filter="url(#soft)">{starfish(110, 120, 70, 12, "#FF7A1A")}</g>'
    body += f'<g filter="url(#soft)">{shell(90, 930, 1.1, -20)}{shell(200, 1010, 0.8, 25)}</g>'
    body += f'<g filter="url(#soft)">{beach_ball(1830, 110, 120)}</g>'
    body += f'<g filter="url(#soft)">{flip_flop(1760, 900, 18, PINK)}{flip_flop(1860, 930, 28, PINK)}</g>'
    body += f'<g filter="url(#soft)">{sunglasses(1700, 1030, 0.9, -12)}</g>'
    body += f'<g filter="url(#soft)">{starfish(1830, 560, 40, -20, SUN)}</g>'
    body += f'<g filter="url(#soft)">{shell(60, 520, 0.9, 80)}</g>'
    return svg(1920, 1080, body, defs)


def tap_to_roll():
    hand = (
        '<g transform="translate(84,90)">'
        f'<path d="M-14,-62 a14,14 0 0 1 28,0 V-6 l20,-6 a12,12 0 0 1 14,6 l18,-4 a12,12 0 0 1 14,8 '
        f'l10,-2 a12,12 0 0 1 14,10 V32 Q80,64 50,64 H-6 Q-26,64 -36,46 L-62,6 a13,13 0 0 1 20,-16 '
        f'L-14,14Z" fill="#FFFFFF" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
        f'<path d="M34,-8 V20 M66,-2 V22" stroke="{INK}" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
        "</g>"
    )
    ring = f'<circle cx="84" cy="38" r="22" fill="none" stroke="{SUN}" stroke-width="6" opacity="0.9"/>'
    ring += f'<circle cx="84" cy="38" r="34" fill="none" stroke="{SUN}" stroke-width="4" opacity="0.45"/>'
    arrow = (
        f'<path d="M170,112 Q270,20 372,70" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
        f'<path d="M170,112 Q270,20 372,70" fill="none" stroke="{SUN}" stroke-width="14" stroke-linecap="round"/>'
        f'<path d="M346,28 L408,84 L330,104Z" fill="{SUN}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
    )
    dashes = "".join(
        f'<path d="M{x},{y} h-26" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="{o}"/>'
        for x, y, o in ((196, 140, 0.8), (236, 150, 0.6), (276, 146, 0.4))
    )
    return svg(420, 160, ring + arrow + dashes + hand)


def highlight():
    defs = (
        '<filter id="blur" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="14"/></filter>'
        '<radialGradient id="fill" cx="50%" cy="50%" r="50%"><stop offset="0.6" stop-color="#FFF3C4" stop-opacity="0"/>'
        '<stop offset="0.85" stop-color="#FFF3C4" stop-opacity="0.35"/><stop offset="1" stop-color="#FFF3C4" '
        'stop-opacity="0"/></radialGradient>'
    )
    body = (
        '<circle cx="200" cy="200" r="196" fill="url(#fill)"/>'
        f'<circle cx="200" cy="200" r="150" fill="none" stroke="{SUN}" stroke-width="34" filter="url(#blur)" opacity="0.9"/>'
        '<circle cx="200" cy="200" r="150" fill="none" stroke="#FFFFFF" stroke-width="8" opacity="0.85"/>'
    )
    for a in range(0, 360, 45):
        x = 200 + 178 * math.sin(math.radians(a))
        y = 200 - 178 * math.cos(math.radians(a))
        body += sparkle(round(x), round(y), 12, "#FFFFFF")
    return svg(400, 400, body, defs)


# -------------------------------------------------------------------- ui


def round_button(glyph):
    body = (
        f'<circle cx="70" cy="74" r="64" fill="{SUN_DEEP}"/>'
        f'<circle cx="70" cy="66" r="64" fill="{SUN}"/>'
        '<ellipse cx="70" cy="30" rx="40" ry="16" fill="#FFFFFF" opacity="0.3"/>'
        f'<g transform="translate(70,66)">{glyph}</g>'
    )
    return svg(140, 140, body)


def speaker():
    return f'<path d="M-34,-14 H-18 L4,-34 V34 L-18,14 H-34Z" fill="{INK}" stroke="{INK}" stroke-width="6" ' \
        'stroke-linejoin="round"/>'


def ui_pictures():
    waves = (
        f'<path d="M16,-16 Q26,0 16,16" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        f'<path d="M28,-30 Q46,0 28,30" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
    )
    write("ui", "sound on", round_button(f'<g transform="translate(-4,0)">{speaker()}{waves}</g>'))
    cross = f'<path d="M16,-16 L44,16 M44,-16 L16,16" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
    write("ui", "sound off", round_button(f'<g transform="translate(-6,0)">{speaker()}{cross}</g>'))
    back = (
        f'<path d="M30,0 H-26 M-4,-26 L-30,0 L-4,26" fill="none" stroke="{INK}" stroke-width="14" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )
    write("ui", "back", round_button(back))
    globe = (
        f'<circle r="36" fill="none" stroke="{INK}" stroke-width="8"/>'
        f'<ellipse rx="15" ry="36" fill="none" stroke="{INK}" stroke-width="6"/>'
        f'<path d="M-36,0 H36 M-30,-18 H30 M-30,18 H30" stroke="{INK}" stroke-width="6"/>'
    )
    write("ui", "language", round_button(globe))
    link = (
        f'<g transform="rotate(-45)"><rect x="-44" y="-15" width="48" height="30" rx="15" fill="none" '
        f'stroke="{INK}" stroke-width="9"/><rect x="-4" y="-15" width="48" height="30" rx="15" fill="none" '
        f'stroke="{INK}" stroke-width="9"/></g>'
    )
    write("ui", "web", round_button(link))
    write(
        "ui",
        "help",
        round_button(
            f'<text x="0" y="32" {FONT} font-weight="900" font-size="92" fill="{INK}" text-anchor="middle">?</text>'
        ),
    )

    def pill(w, h, lip):
        r = (h - lip) / 2
        return svg(
            w,
            h,
            f'<rect x="0" y="{lip}" width="{w}" height="{h - lip}" rx="{r}" fill="{SUN_DEEP}"/>'
            f'<rect x="0" y="0" width="{w}" height="{h - lip}" rx="{r}" fill="{SUN}"/>'
            f'<rect x="{r * 0.6:.0f}" y="7" width="{w - r * 1.2:.0f}" height="{(h - lip) * 0.32:.0f}" '
            f'rx="{(h - lip) * 0.16:.0f}" fill="#FFFFFF" opacity="0.28"/>'
            f'<rect x="2" y="2" width="{w - 4}" height="{h - lip - 4}" rx="{r - 2}" fill="none" '
            f'stroke="{SUN_DEEP}" stroke-width="3" opacity="0.6"/>',
        )

    write("ui", "button", pill(520, 130, 10))
    write("ui", "button_small", pill(300, 110, 8))
    dialog = (
        '<clipPath id="c"><rect width="1000" height="600" rx="36"/></clipPath>'
        f'<rect width="1000" height="600" rx="36" fill="{CREAM}"/>'
        f'<rect width="1000" height="10" fill="{PINK}" clip-path="url(#c)"/>'
        '<rect x="3" y="3" width="994" height="594" rx="33" fill="none" stroke="#E9D6B4" stroke-width="6"/>'
    )
    rng = random.Random(4)
    dialog += confetti(rng, 8, 30, 30, 200, 90, size=(10, 18), opacity=0.6)
    dialog += confetti(rng, 8, 800, 30, 970, 90, size=(10, 18), opacity=0.6)
    write("ui", "dialog", svg(1000, 600, dialog))
    # A backing for a hint that sits on a bright picture (Beach's sand): White
    # text on Night, whatever lies under the band.
    write("ui", "hint_band", svg(700, 76, f'<rect x="2" y="2" width="696" height="72" rx="36" fill="{NIGHT}" '
                                 f'fill-opacity="0.92" stroke="{VIOLET}" stroke-width="4"/>'))
    write("ui", "overlay", svg(1920, 1080, '<rect width="1920" height="1080" fill="#0B0820" fill-opacity="0.72"/>'))
    write("ui", "logo", logo())


def logo_body(x=0, y=0, s=1.0):
    rng = random.Random(12)
    out = f'<g transform="translate({x},{y}) scale({s})">'
    out += confetti(rng, 40, 40, 20, 1160, 380, size=(14, 26), avoid=(150, 60, 1050, 360))
    out += (
        f'<text x="600" y="150" {FONT} font-weight="900" font-size="104" letter-spacing="14" fill="#FFFFFF" '
        f'stroke="{INK}" stroke-width="14" stroke-linejoin="round" paint-order="stroke" '
        'text-anchor="middle">PASS THE</text>'
        f'<text x="612" y="346" {FONT} font-weight="900" font-size="232" fill="{PINK}" '
        'text-anchor="middle">PARTY</text>'
        f'<text x="600" y="334" {FONT} font-weight="900" font-size="232" fill="{SUN}" stroke="{INK}" '
        'stroke-width="14" stroke-linejoin="round" paint-order="stroke" text-anchor="middle">PARTY</text>'
    )
    out += sparkle(170, 190, 30, SUN) + sparkle(1040, 120, 34, "#FFFFFF") + sparkle(1080, 280, 20, PINK)
    return out + "</g>"


def logo():
    return svg(1200, 400, logo_body())


# ------------------------------------------------------------ backgrounds


_GLOWS = [0]


def glow(cx, cy, rx, ry, colour, opacity):
    """A soft round light that fades to nothing at its edge."""
    _GLOWS[0] += 1
    gid = f"glow{_GLOWS[0]}"
    return (
        f'<radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
        f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{opacity * 0.6:.2f}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#{gid})"/>'
    )


def night_defs(centre=VIOLET):
    return (
        f'<radialGradient id="bg" cx="50%" cy="45%" r="75%"><stop offset="0" stop-color="{mix(centre, NIGHT, 0.45)}"/>'
        f'<stop offset="0.6" stop-color="{NIGHT}"/><stop offset="1" stop-color="#110B2B"/></radialGradient>'
        '<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#FFFFFF" '
        'stop-opacity="0.16"/><stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
        '<filter id="bokeh" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="6"/></filter>'
        + SHADOW
    )


def night_background(seed, quiet=None, beams=True, confetti_n=90, clear=()):
    """Night backdrop: glow, light beams from the top, blurred party lights, confetti at the edges.

    clear: rectangles where the screen sets text; no confetti or party light
    comes near them, so every word stays on plain Night."""
    rng = random.Random(seed)
    confetti_clear = [(r[0] - 26, r[1] - 26, r[2] + 26, r[3] + 26) for r in clear]
    body = '<rect width="1920" height="1080" fill="url(#bg)"/>'
    if beams:
        for x0, x1, x2 in ((200, 60, 620), (1720, 1300, 1860), (960, 760, 1160)):
            body += f'<polygon points="{x0},-20 {x1},1080 {x2},1080" fill="url(#beam)"/>'
    for _ in range(26):
        x, y = rng.uniform(0, 1920), rng.uniform(0, 1080)
        if quiet and quiet[0] < x < quiet[2] and quiet[1] < y < quiet[3]:
            continue
        if inside(x, y, clear, margin=90):
            continue
        c = rng.choice([PINK, SUN, "#2B7BF0", "#8A2BD0", SEA])
        body += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rng.uniform(20, 60):.0f}" fill="{c}" opacity="0.16" ' \
            'filter="url(#bokeh)"/>'
    body += confetti(rng, confetti_n // 3, 0, 0, 1920, 200, avoid=confetti_clear)
    body += confetti(rng, confetti_n // 3, 0, 200, 200, 1080, avoid=confetti_clear)
    body += confetti(rng, confetti_n // 3, 1720, 200, 1920, 1080, avoid=confetti_clear)
    return body


def menu_background():
    # Text on it: the carousel's hint (top centre, up to 900 px wide in Dutch)
    # and the main menu's language name under its button.
    body = night_background(31, quiet=(200, 250, 1720, 1080), clear=[(470, 20, 1450, 120), (1540, 200, 1740, 250)])
    body += glow(960, 1100, 1200, 260, VIOLET, 0.5)
    write("menu", "background", svg(1920, 1080, body, night_defs()))


# ---------------------------------------------------------- game pictures


def bottle(x, y, s, rot):
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        '<ellipse cx="6" cy="10" rx="48" ry="150" fill="#000000" opacity="0.18"/>'
        '<path d="M-14,-150 H14 V-96 Q14,-70 40,-50 Q48,-42 48,-20 V130 Q48,148 30,148 H-30 Q-48,148 -48,130 '
        'V-20 Q-48,-42 -40,-50 Q-14,-70 -14,-96Z" fill="#25A866" stroke="#0F4D2E" stroke-width="8" '
        'stroke-linejoin="round"/>'
        '<rect x="-18" y="-166" width="36" height="24" rx="6" fill="#FFC21A" stroke="#0F4D2E" stroke-width="6"/>'
        '<rect x="-48" y="10" width="96" height="70" fill="#FFF7EA" stroke="#0F4D2E" stroke-width="6"/>'
        f'{sparkle(0, 45, 20, PINK)}'
        '<path d="M-30,-30 V120" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.45"/>'
        "</g>"
    )


def wheel(cx, cy, r):
    kinds = ["truth", "dare", "go", "shot", "snitch"]
    out = f'<circle cx="{cx}" cy="{cy + 10}" r="{r + 16}" fill="#000000" opacity="0.2"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r + 16}" fill="#FFFFFF"/>'
    for i, k in enumerate(kinds):
        a0, a1 = math.radians(i * 72 - 90 - 36), math.radians((i + 1) * 72 - 90 - 36)
        out += (
            f'<path d="M{cx},{cy} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} A{r},{r} 0 0 1 '
            f'{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f}Z" fill="{KIND_COLOURS[k]}" '
            'stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>'
        )
        am = (a0 + a1) / 2
        out += kind_disc(k, round(cx + r * 0.68 * math.cos(am)), round(cy + r * 0.68 * math.sin(am)), r * 0.19,
                         ring=False)
    for i in range(20):
        a = math.radians(i * 18)
        out += f'<circle cx="{cx + (r + 8) * math.cos(a):.1f}" cy="{cy + (r + 8) * math.sin(a):.1f}" r="5" ' \
            f'fill="{SUN}"/>'
    out += f'<circle cx="{cx}" cy="{cy}" r="{r * 0.16:.0f}" fill="{SUN}" stroke="{INK}" stroke-width="6"/>'
    return out


def die_iso(x, y, s, rot):
    """A chunky die seen slightly from above: front face with pips and a top edge."""
    pips = "".join(
        f'<circle cx="{48 * px}" cy="{48 * py}" r="17" fill="#FFFFFF"/>' for px, py in PIPS[5]
    )
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        '<ellipse cx="14" cy="118" rx="130" ry="26" fill="#000000" opacity="0.18"/>'
        f'<path d="M-100,-100 L-70,-140 H130 L100,-100Z" fill="{light(PINK, 0.25)}" stroke="{INK}" '
        'stroke-width="8" stroke-linejoin="round"/>'
        f'<path d="M100,-100 L130,-140 V60 L100,100Z" fill="{dark(PINK, 0.25)}" stroke="{INK}" '
        'stroke-width="8" stroke-linejoin="round"/>'
        f'<rect x="-100" y="-100" width="200" height="200" rx="30" fill="{PINK}" stroke="{INK}" stroke-width="8"/>'
        f"{pips}</g>"
    )


def crown(x, y, s):
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        f'<path d="M-110,50 L-130,-60 L-60,0 L0,-90 L60,0 L130,-60 L110,50Z" fill="{SUN}" stroke="{INK}" '
        'stroke-width="9" stroke-linejoin="round"/>'
        f'<rect x="-114" y="44" width="228" height="40" rx="12" fill="{SUN}" stroke="{INK}" stroke-width="9"/>'
        f'<circle cx="0" cy="64" r="13" fill="{PINK}" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="-66" cy="64" r="10" fill="#2B7BF0" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="66" cy="64" r="10" fill="#2B7BF0" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="-130" cy="-64" r="13" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="0" cy="-96" r="14" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
        f'<circle cx="130" cy="-64" r="13" fill="#FFFFFF" stroke="{INK}" stroke-width="5"/>'
        "</g>"
    )


def disco_ball(x, y, r, cord=True):
    """A mirror ball; cord hangs it from the picture's top edge."""
    tiles = ""
    rng = random.Random(5)
    step = r / 5
    for i in range(-6, 7):
        for j in range(-6, 7):
            tx, ty = i * step, j * step
            if tx * tx + ty * ty > (r + step) ** 2:
                continue
            shade = rng.choice(["#DDE3F0", "#B9C2D8", "#FFFFFF", "#9AA5C4", "#C9B8F0", "#F5D0E2"])
            tiles += f'<rect x="{tx:.0f}" y="{ty:.0f}" width="{step - 4:.0f}" height="{step - 4:.0f}" rx="3" ' \
                f'fill="{shade}"/>'
    hang = f'<line x1="{x}" y1="0" x2="{x}" y2="{y - r}" stroke="#DDE3F0" stroke-width="8"/>' if cord else ""
    return (
        hang + f'<clipPath id="ball"><circle cx="0" cy="0" r="{r}"/></clipPath>'
        f'<g transform="translate({x},{y})"><circle r="{r}" fill="#7E88A8"/>'
        f'<g clip-path="url(#ball)">{tiles}</g>'
        f'<circle r="{r}" fill="none" stroke="{INK}" stroke-width="9"/>'
        f'<ellipse cx="{-r * 0.38:.0f}" cy="{-r * 0.4:.0f}" rx="{r * 0.3:.0f}" ry="{r * 0.18:.0f}" fill="#FFFFFF" '
        f'opacity="0.55" transform="rotate(-35 {-r * 0.38:.0f} {-r * 0.4:.0f})"/>'
        f"{sparkle(round(-r * 0.4), round(-r * 0.42), 30, '#FFFFFF')}</g>"
    )


def tent(x, y, s):
    stripes = ""
    for i in range(8):
        col = "#E2263B" if i % 2 == 0 else "#FFFFFF"
        x0 = -200 + i * 50
        stripes += f'<path d="M0,-170 L{x0},40 L{x0 + 50},40Z" fill="{col}"/>'
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        '<clipPath id="tent"><path d="M0,-170 L-200,40 H200Z"/></clipPath>'
        f'<g clip-path="url(#tent)">{stripes}</g>'
        f'<path d="M0,-170 L-200,40 H200Z" fill="none" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>'
        f'<rect x="-180" y="40" width="360" height="120" fill="#FFF7EA" stroke="{INK}" stroke-width="9"/>'
        f'<path d="M-40,160 V80 Q0,50 40,80 V160Z" fill="{NIGHT}" stroke="{INK}" stroke-width="8"/>'
        f'<path d="M0,-170 V-230" stroke="{INK}" stroke-width="8"/>'
        f'<path d="M0,-230 L60,-212 L0,-194Z" fill="{SUN}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        "</g>"
    )


def wristband(x, y, s, rot):
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        f'<ellipse cx="0" cy="0" rx="150" ry="56" fill="none" stroke="{INK}" stroke-width="54"/>'
        f'<ellipse cx="0" cy="0" rx="150" ry="56" fill="none" stroke="{SUN}" stroke-width="38"/>'
        f'<ellipse cx="0" cy="0" rx="150" ry="56" fill="none" stroke="{PINK}" stroke-width="10" '
        'stroke-dasharray="18 22"/>'
        f'<rect x="-40" y="30" width="80" height="50" rx="10" fill="#FFFFFF" stroke="{INK}" stroke-width="7"/>'
        f'{sparkle(0, 55, 16, PINK)}</g>'
    )


def veil(x, y, s):
    return (
        f'<g transform="translate({x},{y}) scale({s})">'
        '<path d="M-70,0 Q-190,120 -200,330 Q-150,300 -110,340 Q-60,300 0,342 Q60,300 110,340 Q150,300 200,330 '
        'Q190,120 70,0Z" fill="#FFFFFF" opacity="0.82" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M-40,20 Q-90,180 -100,320 M40,20 Q90,180 100,320 M0,20 V330" stroke="#F6D3E2" stroke-width="6" '
        'fill="none"/>'
        "</g>"
    )


def sash(x, y, s, rot):
    return (
        f'<g transform="translate({x},{y}) rotate({rot}) scale({s})">'
        f'<rect x="-330" y="-50" width="660" height="100" fill="#FFFFFF" stroke="{INK}" stroke-width="8"/>'
        f'<rect x="-330" y="-36" width="660" height="10" fill="{SUN}"/>'
        f'<rect x="-330" y="26" width="660" height="10" fill="{SUN}"/>'
        + "".join(sparkle(sx, 0, 16, PINK) for sx in range(-260, 261, 104))
        + f'<circle cx="0" cy="0" r="54" fill="{PINK}" stroke="{INK}" stroke-width="8"/>'
        f'<circle cx="0" cy="0" r="30" fill="{SUN}" stroke="{INK}" stroke-width="6"/>'
        "</g>"
    )


def heart(x, y, s, fill):
    return (
        f'<path transform="translate({x},{y}) scale({s})" d="M0,30 C-40,0 -40,-30 -20,-34 C-8,-36 0,-26 0,-20 '
        f'C0,-26 8,-36 20,-34 C40,-30 40,0 0,30Z" fill="{fill}"/>'
    )


def game_art(game):
    """The game's illustration, in a 720 x 720 box (no tile)."""
    rng = random.Random(sum(map(ord, game)))
    if game == "classic":
        return wheel(360, 300, 230) + bottle(360, 300, 0.8, 72) + sparkle(90, 90, 26, SUN) + \
            sparkle(640, 520, 22, "#FFFFFF")
    if game == "beach":
        out = (
            '<path d="M0,0 H720 V250 Q540,210 360,250 T0,250Z" fill="#19B5C8"/>'
            '<path d="M0,250 Q180,210 360,250 T720,250 V290 Q540,250 360,290 T0,290Z" fill="#FFFFFF" opacity="0.7"/>'
            f'<path d="M0,280 Q180,240 360,280 T720,280 V720 H0Z" fill="{SAND}"/>'
            f'<circle cx="600" cy="110" r="64" fill="{SUN}" stroke="#FFFFFF" stroke-width="8"/>'
        )
        for _ in range(60):
            out += f'<circle cx="{rng.uniform(0, 720):.0f}" cy="{rng.uniform(300, 720):.0f}" r="3" ' \
                'fill="#D9B26E" opacity="0.7"/>'
        out += die_iso(350, 400, 1.1, -8) + sunglasses(341, 356, 1.1, -8)
        out += starfish(100, 496, 44, 10, "#FF7A1A") + shell(620, 500, 0.8, 15)
        return out
    if game == "hen":
        out = veil(360, 170, 1.1) + crown(360, 160, 0.95) + sash(360, 440, 0.9, -14)
        for hx, hy, hs in ((110, 160, 1.4), (620, 250, 1.1), (120, 400, 0.9), (600, 420, 1.3)):
            out += heart(hx, hy, hs, "#FFFFFF")
        return out
    if game == "party":
        out = disco_ball(360, 300, 190)
        for a in range(0, 360, 30):
            x2 = 360 + 300 * math.cos(math.radians(a))
            y2 = 300 + 300 * math.sin(math.radians(a))
            out = f'<path d="M360,300 L{x2:.0f},{y2:.0f}" stroke="#FFFFFF" stroke-width="10" opacity="0.12"/>' + out
        out += confetti(rng, 50, 20, 20, 700, PLATE_TOP - 24, avoid=(150, 90, 570, 510), size=(16, 30))
        return out
    if game == "festival":
        out = ""
        for x0, col in ((80, SUN), (360, PINK), (640, "#19B5C8")):
            out += f'<polygon points="{x0},0 {x0 - 170},520 {x0 + 170},520" fill="{col}" opacity="0.28"/>'
            out += f'<rect x="{x0 - 36}" y="-10" width="72" height="46" rx="10" fill="{INK}"/>'
            out += f'<circle cx="{x0}" cy="36" r="20" fill="{col}" stroke="{INK}" stroke-width="6"/>'
        out += tent(360, 350, 0.95)
        out += wristband(360, 500, 0.7, -6)
        out += sparkle(90, 330, 24, "#FFFFFF") + sparkle(640, 310, 20, "#FFFFFF")
        return out
    raise ValueError(game)


# The name plate: the bottom of every game picture is a solid band of the
# game's colour under 40 % Ink, with the illustration kept above it, so the
# game's name (White, drawn by the game) never sits on art.
PLATE_TOP = 566


def game_tile(game):
    c = GAME_COLOURS[game]
    defs = (
        f'<radialGradient id="tile" cx="50%" cy="42%" r="70%"><stop offset="0" stop-color="{light(c, 0.3)}"/>'
        f'<stop offset="0.65" stop-color="{c}"/><stop offset="1" stop-color="{dark(c, 0.3)}"/></radialGradient>'
        '<clipPath id="clip"><rect x="0" y="0" width="720" height="720" rx="48"/></clipPath>'
        '<clipPath id="art"><rect x="0" y="0" width="720" height="' + str(PLATE_TOP) + '"/></clipPath>' + SHADOW
    )
    body = (
        '<rect width="720" height="720" rx="48" fill="url(#tile)"/>'
        f'<g clip-path="url(#clip)"><g clip-path="url(#art)">{game_art(game)}</g>'
        f'<rect x="0" y="{PLATE_TOP}" width="720" height="{720 - PLATE_TOP}" fill="{dark(c, 0.4)}"/>'
        f'<rect x="0" y="{PLATE_TOP}" width="720" height="6" fill="{dark(c, 0.6)}" opacity="0.6"/></g>'
        '<rect x="10" y="10" width="700" height="700" rx="40" fill="none" stroke="#FFFFFF" stroke-width="10"/>'
    )
    return svg(720, 720, body, defs)


# ----------------------------------------------------------------- screens


def screens():
    # splash: the logo centred on the party night
    body = night_background(41, quiet=(300, 300, 1620, 800))
    body += glow(960, 540, 900, 420, VIOLET, 0.55)
    body += logo_body(270, 260, 1.15)
    write("screens", "splash", svg(1920, 1080, body, night_defs()))

    # generic loading: a fan of cards and a die on the left, calm on the right
    body = night_background(43, quiet=(700, 200, 1720, 880), confetti_n=60)
    fan = ""
    for i, kind in enumerate(["truth", "dare", "go", "shot", "snitch"]):
        rot = -30 + 15 * i
        fan += (
            f'<g transform="translate(420,640) rotate({rot}) translate(-140,-420)" filter="url(#sh)">'
            f'<rect width="280" height="390" rx="18" fill="{KIND_COLOURS[kind]}" stroke="#FFFFFF" stroke-width="8"/>'
            f"{kind_disc(kind, 140, 200, 80)}</g>"
        )
    body += fan + die_iso(620, 840, 0.7, 10)
    write("screens", "loading", svg(1920, 1080, body, night_defs()))

    # The games' loading screen: one backdrop for all five, and each game's
    # tile in its colour's glow, a picture of its own that the screen puts on
    # the backdrop's left (1120 x 1120, centred at (460, 540)).
    body = night_background(57, quiet=(700, 200, 1720, 880), confetti_n=60)
    write("screens", "loading_back", svg(1920, 1080, body, night_defs()))
    for game in GAME_COLOURS:
        c = GAME_COLOURS[game]
        body = glow(560, 560, 560, 560, c, 0.5)
        tile = game_tile(game)
        inner = tile[tile.index(">", tile.index("<svg")) + 1 : tile.rindex("</svg>")]
        inner = inner.replace('id="', f'id="{game}-').replace("url(#", f"url(#{game}-")
        body += f'<g transform="translate(560,560) rotate(-4) translate(-340,-340) scale(0.944)" filter="url(#sh)">' \
            f"{inner}</g>"
        write("screens", f"loading_{game}", svg(1120, 1120, body, night_defs(c)))

    def page(seed, corner_icons):
        # Text on it: the title (top centre) and the website button's label (right, two lines).
        body = night_background(seed, quiet=(200, 0, 1720, 1080), beams=False, confetti_n=60,
                                clear=[(620, 30, 1300, 170), (1670, 225, 1920, 310)])
        body += (
            f'<rect x="260" y="208" width="1400" height="760" rx="36" fill="#120C2E" opacity="0.5"/>'
            f'<rect x="260" y="200" width="1400" height="760" rx="36" fill="{PLUM}"/>'
            f'<rect x="260" y="200" width="1400" height="760" rx="36" fill="none" stroke="{VIOLET}" stroke-width="6"/>'
            f'<rect x="760" y="176" width="400" height="12" rx="6" fill="{SUN}"/>'
        )
        for kind, x, y in corner_icons:
            body += kind_disc(kind, x, y, 70)
        return svg(1920, 1080, body, night_defs())

    # the top corners stay free for the page's buttons
    write("screens", "about", page(61, [("truth", 120, 540), ("dare", 1800, 540), ("go", 120, 960),
                                        ("battle", 1800, 960)]))
    shield = (
        f'<g transform="translate(120,540)"><circle r="70" fill="#FFFFFF" stroke="{SEA}" stroke-width="6"/>'
        f'<path d="M0,-44 L36,-30 V4 Q36,34 0,48 Q-36,34 -36,4 V-30Z" fill="{SEA}" stroke="{dark(SEA)}" '
        'stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M-16,2 L-4,14 L18,-12" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" '
        'stroke-linejoin="round"/></g>'
    )
    water = (
        f'<g transform="translate(1800,540)"><circle r="70" fill="#FFFFFF" stroke="#2B7BF0" stroke-width="6"/>'
        '<path d="M-28,-40 H28 L22,44 H-22Z" fill="#EAF6FF" stroke="#1E4E9A" stroke-width="6" stroke-linejoin="round"/>'
        '<path d="M-25,-4 H25 L22,44 H-22Z" fill="#7EC4FF"/></g>'
    )
    hearts = (
        f'<g transform="translate(120,960)"><circle r="70" fill="#FFFFFF" stroke="{PINK}" stroke-width="6"/>'
        f'{heart(0, 0, 1.5, PINK)}</g>'
    )
    friends = (
        f'<g transform="translate(1800,960)"><circle r="70" fill="#FFFFFF" stroke="{SUN}" stroke-width="6"/>'
        f'{person(-28, 14, 3.4, "#8A2BD0")}{person(28, 14, 3.4, "#FF7A1A")}{person(0, 6, 4.0, PINK)}</g>'
    )
    body = page(63, [])
    hearts += friends
    body = body.replace("</svg>", shield + water + hearts + "</svg>")
    write("screens", "disclaimer", body)


def main():
    for kind in KINDS:
        write("cards", f"front_{kind}", card_front(kind))
        write("carddie", kind, carddie(kind))
    write("cards", "back", card_back())
    for kind in TEXT_SIDE_KINDS:
        write("cards", f"back_{kind}", card_back_kind(kind))
    for name, (pay, who, lines) in BADGES.items():
        write("cards", name, badge(pay, who, lines))
    shot_cards()
    trouble_cards()
    snitch_cards()
    double_cards()
    double_cards(("mystery", "mission", "trouble"), "MysteryMissionCard")
    for n in range(1, 7):
        write("dice", f"face{n}", die_face(n))
    write("beach", "table", beach_table())
    write("beach", "tapToRoll", tap_to_roll())
    write("beach", "highlight", highlight())
    ui_pictures()
    menu_background()
    for game in GAME_COLOURS:
        write("menu", game, game_tile(game))
    screens()


if __name__ == "__main__":
    main()
