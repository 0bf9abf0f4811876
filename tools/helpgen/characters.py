"""The ten party characters of the group games, as head-and-shoulders portraits.

Each portrait is an SVG fragment drawn in a 320 x 320 box (the character tile);
the avatars reuse it scaled into a disc. Shapes follow assets/STYLE.md: chunky,
round, thick Ink outlines, one background colour per character so that no two
look alike on the character screen.
"""

import math

from style import INK, PINK, SEA, SUN, SUN_DEEP, WHITE, dark, light, mix, sparkle

OUTLINE = 7

SKIN_LIGHT = "#F8CFAE"
SKIN_MEDIUM = "#E3A673"
SKIN_TAN = "#C68652"
SKIN_DEEP = "#8D5A3B"


def _o(w=OUTLINE):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"'


def torso(fill, extra=""):
    """Shoulders and chest, running off the bottom of the tile."""
    return (
        f'<path d="M30,340 C34,268 76,248 122,240 L198,240 C244,248 286,268 290,340Z" fill="{fill}" '
        f'{_o()}/>{extra}'
    )


TORSO_CLIP = '<path d="M30,340 C34,268 76,248 122,240 L198,240 C244,248 286,268 290,340Z"/>'


def neck(skin, y=206, h=48):
    return f'<rect x="136" y="{y}" width="48" height="{h}" rx="14" fill="{skin}" {_o()}/>' \
        f'<path d="M140,{y + h - 18} Q160,{y + h - 6} 180,{y + h - 18}" fill="none" stroke="{dark(skin, 0.25)}" ' \
        f'stroke-width="5" stroke-linecap="round"/>'


def ears(skin, y=168):
    return (
        f'<ellipse cx="96" cy="{y}" rx="15" ry="19" fill="{skin}" {_o()}/>'
        f'<ellipse cx="224" cy="{y}" rx="15" ry="19" fill="{skin}" {_o()}/>'
    )


def head(skin, cx=160, cy=160, rx=66, ry=70):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{skin}" {_o()}/>'


def eye(x, y, r=10):
    return (
        f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 1.2:.1f}" fill="{INK}"/>'
        f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.45:.1f}" r="{r * 0.38:.1f}" fill="{WHITE}"/>'
    )


def eyes(y=158, dx=26, r=10):
    return eye(160 - dx, y, r) + eye(160 + dx, y, r)


def wink(x, y):
    return f'<path d="M{x - 12},{y + 2} Q{x},{y - 10} {x + 12},{y + 2}" fill="none" stroke="{INK}" ' \
        f'stroke-width="6" stroke-linecap="round"/>'


def lashes(x, y, r, side):
    """Two short lashes at the outer top of an eye (side -1: the left eye, +1: the right)."""
    out = ""
    for a in (35, 62):
        ar = math.radians(a)
        x0, y0 = x + side * r * math.cos(ar), y - r * 1.2 * math.sin(ar)
        x1, y1 = x0 + side * 9 * math.cos(ar), y0 - 9 * math.sin(ar)
        out += f'<path d="M{x0:.1f},{y0:.1f} L{x1:.1f},{y1:.1f}" stroke="{INK}" stroke-width="5" ' \
            'stroke-linecap="round"/>'
    return out


def cheeks(skin, y=186, dx=42):
    c = mix(skin, PINK, 0.45)
    return (
        f'<ellipse cx="{160 - dx}" cy="{y}" rx="13" ry="8" fill="{c}" opacity="0.75"/>'
        f'<ellipse cx="{160 + dx}" cy="{y}" rx="13" ry="8" fill="{c}" opacity="0.75"/>'
    )


def grin(y=192, w=30, tongue=True, teeth=False):
    """An open, happy mouth."""
    out = f'<path d="M{160 - w},{y} Q160,{y + w * 1.25:.0f} {160 + w},{y} Q160,{y + 8} {160 - w},{y}Z" ' \
        f'fill="{INK}" {_o(5)}/>'
    if teeth:
        out += f'<path d="M{160 - w + 8},{y + 3} Q160,{y + 10} {160 + w - 8},{y + 3} L{160 + w - 12},{y + 10} ' \
            f'Q160,{y + 16} {160 - w + 12},{y + 10}Z" fill="{WHITE}"/>'
    if tongue:
        out += f'<ellipse cx="{160 + w * 0.18:.0f}" cy="{y + w * 0.78:.0f}" rx="{w * 0.42:.0f}" ' \
            f'ry="{w * 0.26:.0f}" fill="#FF7A9E"/>'
    return out


def smile(y=194, w=24):
    return f'<path d="M{160 - w},{y} Q160,{y + w} {160 + w},{y}" fill="none" stroke="{INK}" stroke-width="7" ' \
        f'stroke-linecap="round"/>'


def brow(x, y, rot=0, colour=INK, w=22):
    return f'<path d="M{x - w / 2},{y} Q{x},{y - 8} {x + w / 2},{y}" fill="none" stroke="{colour}" ' \
        f'stroke-width="7" stroke-linecap="round" transform="rotate({rot} {x} {y})"/>'


def star(x, y, r, fill, rot=0, inner=0.5, stroke=True, w=5):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(rot + i * 36)
        pts.append(f"{x + rr * math.sin(a):.1f},{y - rr * math.cos(a):.1f}")
    s = f' stroke="{INK}" stroke-width="{w}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"{s}/>'


# ------------------------------------------------------------ characters


def pirate(p, detail):
    skin = SKIN_TAN
    stripes = "".join(
        f'<rect x="0" y="{y}" width="320" height="14" fill="#2B7BF0"/>' for y in range(252, 340, 28)
    )
    out = torso(WHITE)
    out += f'<clipPath id="{p}shirt">{TORSO_CLIP}</clipPath><g clip-path="url(#{p}shirt)">{stripes}' \
        f'<path d="M60,340 L96,252 L128,250 L112,340Z M260,340 L224,252 L192,250 L208,340Z" fill="#6B3A22" ' \
        f'{_o(5)}/></g>'
    out += torso("none")
    out += neck(skin) + ears(skin)
    out += f'<circle cx="96" cy="196" r="11" fill="none" stroke="{INK}" stroke-width="9"/>' \
        f'<circle cx="96" cy="196" r="11" fill="none" stroke="{SUN}" stroke-width="5"/>'
    out += head(skin)
    # eye patch with its strap across the forehead
    out += f'<path d="M98,126 L222,150" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
    out += f'<ellipse cx="134" cy="160" rx="18" ry="16" fill="{INK}"/>'
    out += eye(186, 160) + brow(186, 136, 6)
    out += cheeks(skin) + grin(teeth=True)
    # tricorn hat with a friendly skull
    hat = "#2E2440"
    out += (
        f'<path d="M54,124 Q56,70 104,74 Q128,30 160,30 Q192,30 216,74 Q264,70 266,124 Q214,100 160,104 '
        f'Q106,100 54,124Z" fill="{hat}" {_o()}/>'
        f'<path d="M62,116 Q108,94 160,98 Q212,94 258,116" fill="none" stroke="{SUN}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<path d="M140,86 L180,60 M140,60 L180,86" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>'
        f'<circle cx="160" cy="62" r="14" fill="{WHITE}"/><rect x="152" y="68" width="16" height="10" rx="3" '
        f'fill="{WHITE}"/><circle cx="155" cy="61" r="3.5" fill="{hat}"/><circle cx="165" cy="61" r="3.5" '
        f'fill="{hat}"/>'
    )
    if detail:
        # the parrot on the shoulder
        g = "#1FAE55"
        out += (
            f'<g transform="translate(254,236) rotate(12)">'
            f'<path d="M-6,30 L-16,78 L0,74 L8,80 L10,34Z" fill="#2B7BF0" {_o(5)}/>'
            f'<ellipse cx="0" cy="10" rx="24" ry="34" fill="{g}" {_o(6)}/>'
            f'<path d="M-18,2 Q-30,30 -4,44 Q-2,18 -18,2Z" fill="{dark(g, 0.25)}" {_o(5)}/>'
            f'<circle cx="2" cy="-28" r="20" fill="{g}" {_o(6)}/>'
            f'<path d="M18,-34 Q36,-30 30,-12 Q24,-20 16,-20Z" fill="{SUN}" {_o(5)}/>'
            f'<circle cx="6" cy="-32" r="6" fill="{WHITE}"/><circle cx="7" cy="-32" r="3" fill="{INK}"/>'
            f'<path d="M-4,-46 Q-2,-60 8,-58 M2,-46 Q10,-58 18,-52" fill="none" stroke="#E2263B" '
            f'stroke-width="6" stroke-linecap="round"/></g>'
        )
    return out


def unicorn(p, detail):
    body = WHITE
    muzzle = "#FFE8F0"
    mane = [SUN, SEA, "#8A2BD0", "#FF8FB4", SUN, SEA]
    out = ""
    # mane flowing down the back of the neck
    for i, (x, y, r) in enumerate(((214, 118, 26), (232, 150, 26), (240, 186, 26), (240, 222, 26),
                                   (236, 258, 26), (226, 292, 26))):
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{mane[i]}" {_o(6)}/>'
    out += f'<path d="M96,340 C100,280 118,236 140,214 L210,214 C222,250 240,290 250,340Z" fill="{body}" {_o()}/>'
    out += f'<path d="M130,290 Q160,306 196,292" fill="none" stroke="#F3D6E2" stroke-width="6" ' \
        f'stroke-linecap="round"/>'
    # ears
    out += f'<path d="M104,120 L100,62 L140,96Z" fill="{body}" {_o()}/><path d="M108,108 L106,78 L126,96Z" ' \
        f'fill="#FF8FB4"/>'
    out += f'<path d="M216,120 L220,62 L180,96Z" fill="{body}" {_o()}/><path d="M212,108 L214,78 L194,96Z" ' \
        f'fill="#FF8FB4"/>'
    out += f'<ellipse cx="160" cy="148" rx="62" ry="64" fill="{body}" {_o()}/>'
    out += f'<ellipse cx="160" cy="210" rx="44" ry="30" fill="{muzzle}" {_o()}/>'
    out += f'<ellipse cx="146" cy="204" rx="4" ry="6" fill="{INK}"/><ellipse cx="174" cy="204" rx="4" ry="6" ' \
        f'fill="{INK}"/>'
    out += f'<path d="M144,222 Q160,232 176,222" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    out += eyes(150, 30, 11) + lashes(130, 150, 11, -1) + lashes(190, 150, 11, 1)
    out += f'<ellipse cx="112" cy="176" rx="12" ry="8" fill="#FF8FB4" opacity="0.8"/>' \
        f'<ellipse cx="208" cy="176" rx="12" ry="8" fill="#FF8FB4" opacity="0.8"/>'
    # forelock curls and the horn
    for x, y, r, c in ((136, 96, 20, "#8A2BD0"), (184, 96, 20, SEA), (160, 104, 18, "#FF8FB4")):
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" {_o(6)}/>'
    out += f'<path d="M144,96 L160,14 L176,96 Q160,104 144,96Z" fill="{SUN}" {_o()}/>'
    out += f'<path d="M148,78 L172,70 M151,60 L169,54 M154,42 L166,38" stroke="{SUN_DEEP}" stroke-width="5" ' \
        f'stroke-linecap="round"/>'
    if detail:
        out += sparkle(62, 70, 16, WHITE) + sparkle(270, 60, 11, WHITE)
    return out


def rocker(p, detail):
    skin = SKIN_LIGHT
    jacket = "#2A2440"
    out = torso(jacket)
    out += f'<path d="M122,240 L198,240 L186,340 L134,340Z" fill="{WHITE}" {_o(6)}/>'
    out += f'<path d="M170,262 L146,298 L162,298 L150,330 L178,288 L162,288 L174,262Z" fill="{SUN}" {_o(4)}/>'
    out += f'<path d="M122,240 L100,262 L128,340 M198,240 L220,262 L192,340" fill="none" stroke="{INK}" ' \
        f'stroke-width="6" stroke-linejoin="round"/>'
    for x, y in ((62, 288), (78, 272), (258, 288), (242, 272)):
        out += f'<circle cx="{x}" cy="{y}" r="6" fill="#DDE3F0" stroke="{INK}" stroke-width="3"/>'
    out += neck(skin) + ears(skin)
    out += f'<circle cx="224" cy="190" r="8" fill="none" stroke="#DDE3F0" stroke-width="5"/>'
    out += head(skin)
    # the mohawk
    out += (
        f'<path d="M124,110 L110,34 L140,78 L152,14 L168,76 L190,22 L192,82 L220,50 L200,112 Q160,96 124,110Z" '
        f'fill="{PINK}" {_o()}/>'
        f'<path d="M138,100 L134,70 M160,96 L158,54 M182,100 L186,66" stroke="{light(PINK, 0.45)}" '
        f'stroke-width="6" stroke-linecap="round"/>'
    )
    # sunglasses
    out += (
        f'<path d="M104,140 H152 Q152,176 128,178 Q104,176 104,140Z" fill="#3A2F6B" {_o(6)}/>'
        f'<path d="M216,140 H168 Q168,176 192,178 Q216,176 216,140Z" fill="#3A2F6B" {_o(6)}/>'
        f'<path d="M152,144 Q160,138 168,144 M104,142 L92,150 M216,142 L228,150" fill="none" stroke="{INK}" '
        f'stroke-width="6" stroke-linecap="round"/>'
        f'<path d="M114,148 L128,148 M178,148 L192,148" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" '
        f'opacity="0.7"/>'
    )
    out += cheeks(skin, 190) + grin(194, 28, tongue=True)
    if detail:
        out += star(58, 78, 16, SUN, rot=10) + star(272, 120, 11, PINK, rot=-8)
    return out


def diva(p, detail):
    skin = SKIN_DEEP
    hair = "#4A2350"
    out = ""
    # big cloud of curls
    for x, y, r in ((160, 96, 78), (92, 120, 56), (228, 120, 56), (78, 180, 50), (242, 180, 50), (96, 232, 42),
                    (224, 232, 42), (120, 62, 46), (200, 62, 46)):
        out += f'<circle cx="{x}" cy="{y}" r="{r + 3}" fill="{INK}"/>'
    for x, y, r in ((160, 96, 78), (92, 120, 56), (228, 120, 56), (78, 180, 50), (242, 180, 50), (96, 232, 42),
                    (224, 232, 42), (120, 62, 46), (200, 62, 46)):
        out += f'<circle cx="{x}" cy="{y}" r="{r - 3}" fill="{hair}"/>'
    for x, y in ((110, 70), (196, 52), (70, 170), (246, 160), (150, 40)):
        out += f'<path d="M{x},{y} q10,-10 20,0" fill="none" stroke="{light(hair, 0.3)}" stroke-width="6" ' \
            f'stroke-linecap="round"/>'
    out += torso("#8A2BD0")
    if detail:
        for x, y in ((120, 300), (150, 280), (190, 300), (210, 276), (170, 322), (100, 326), (232, 320)):
            out += f'<circle cx="{x}" cy="{y}" r="4" fill="{WHITE}" opacity="0.8"/>'
    out += neck(skin)
    # feather boa
    for i in range(13):
        t = i / 12
        x = 44 + 232 * t
        y = 262 + 34 * math.sin(math.pi * t) - 20 * (1 - abs(2 * t - 1))
        out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="22" fill="{PINK}" {_o(5)}/>'
    for i in range(13):
        t = i / 12
        x = 44 + 232 * t
        y = 262 + 34 * math.sin(math.pi * t) - 20 * (1 - abs(2 * t - 1))
        out += f'<circle cx="{x - 4:.0f}" cy="{y - 6:.0f}" r="9" fill="{light(PINK, 0.5)}"/>'
    out += ears(skin)
    out += f'<circle cx="96" cy="204" r="14" fill="none" stroke="{INK}" stroke-width="9"/>' \
        f'<circle cx="96" cy="204" r="14" fill="none" stroke="{SUN}" stroke-width="5"/>' \
        f'<circle cx="224" cy="204" r="14" fill="none" stroke="{INK}" stroke-width="9"/>' \
        f'<circle cx="224" cy="204" r="14" fill="none" stroke="{SUN}" stroke-width="5"/>'
    out += head(skin)
    # star-shaped glasses
    out += f'<path d="M150,152 Q160,144 170,152" fill="none" stroke="{INK}" stroke-width="6"/>'
    out += star(128, 154, 30, PINK, rot=-8, inner=0.55, w=6) + star(192, 154, 30, PINK, rot=8, inner=0.55, w=6)
    out += f'<circle cx="128" cy="156" r="11" fill="#3A2F6B"/><circle cx="192" cy="156" r="11" fill="#3A2F6B"/>' \
        f'<circle cx="124" cy="152" r="4" fill="{WHITE}"/><circle cx="188" cy="152" r="4" fill="{WHITE}"/>'
    out += cheeks(skin, 188, 44)
    out += f'<path d="M130,194 Q160,232 190,194 Q160,202 130,194Z" fill="#E2263B" {_o(5)}/>' \
        f'<path d="M138,198 Q160,212 182,198 Q160,204 138,198Z" fill="{WHITE}"/>'
    if detail:
        out += sparkle(44, 58, 18, WHITE) + sparkle(280, 72, 13, WHITE) + sparkle(282, 200, 9, WHITE)
    return out


def wizard(p, detail):
    skin = SKIN_LIGHT
    robe = "#2B7BF0"
    out = torso(robe)
    out += f'<path d="M122,240 L160,300 L198,240" fill="none" stroke="{SUN}" stroke-width="10" ' \
        f'stroke-linejoin="round"/>'
    if detail:
        out += star(72, 300, 12, SUN, rot=8, w=4) + star(250, 296, 10, SUN, rot=-10, w=4)
    out += neck(skin) + ears(skin)
    out += head(skin)
    # beard: a fluffy cloud over the chest
    beard = ""
    for x, y, r in ((112, 206, 26), (208, 206, 26), (124, 240, 28), (196, 240, 28), (140, 266, 28),
                    (180, 266, 28), (160, 284, 26), (160, 230, 34)):
        beard += f'<circle cx="{x}" cy="{y}" r="{r + 3.5}" fill="{INK}"/>'
    for x, y, r in ((112, 206, 26), (208, 206, 26), (124, 240, 28), (196, 240, 28), (140, 266, 28),
                    (180, 266, 28), (160, 284, 26), (160, 230, 34)):
        beard += f'<circle cx="{x}" cy="{y}" r="{r - 3.5}" fill="{WHITE}"/>'
    out += beard
    out += f'<path d="M132,252 Q144,262 156,254 M168,266 Q180,274 190,264" fill="none" stroke="#D9DEEA" ' \
        f'stroke-width="5" stroke-linecap="round"/>'
    out += f'<path d="M150,206 Q160,218 170,206 Q160,230 150,206Z" fill="#E2263B" {_o(4)}/>'
    out += f'<path d="M118,196 Q140,180 160,194 Q180,180 202,196 Q184,210 160,200 Q136,210 118,196Z" ' \
        f'fill="{WHITE}" {_o(6)}/>'
    out += cheeks(skin, 180, 46)
    # round spectacles
    out += eyes(160, 26, 8)
    out += f'<circle cx="134" cy="160" r="19" fill="{WHITE}" fill-opacity="0.2" stroke="{INK}" stroke-width="9"/>' \
        f'<circle cx="186" cy="160" r="19" fill="{WHITE}" fill-opacity="0.2" stroke="{INK}" stroke-width="9"/>' \
        f'<circle cx="134" cy="160" r="19" fill="none" stroke="{SUN}" stroke-width="4"/>' \
        f'<circle cx="186" cy="160" r="19" fill="none" stroke="{SUN}" stroke-width="4"/>' \
        f'<path d="M153,158 Q160,152 167,158" fill="none" stroke="{INK}" stroke-width="5"/>'
    out += brow(132, 132, -6, WHITE, 26) + brow(188, 132, 6, WHITE, 26)
    # the hat, its tip bent over
    hat = "#8A2BD0"
    out += (
        f'<path d="M96,114 Q124,70 140,34 Q152,8 186,10 Q232,14 252,44 Q214,34 196,50 Q206,82 226,114Z" '
        f'fill="{hat}" {_o()}/>'
        f'<path d="M106,104 Q160,92 216,104 L220,116 Q160,104 102,116Z" fill="{SUN}" {_o(5)}/>'
        f'<ellipse cx="160" cy="118" rx="104" ry="20" fill="{hat}" {_o()}/>'
    )
    out += star(150, 70, 12, SUN, rot=-10, w=4) + star(190, 36, 8, SUN, rot=12, w=3)
    out += f'<path d="M178,78 a12,12 0 1 0 14,14 a9,9 0 1 1 -14,-14Z" fill="{SUN}" {_o(3)}/>'
    out += f'<circle cx="252" cy="46" r="10" fill="{SUN}" {_o(5)}/>'
    if detail:
        out += sparkle(52, 60, 14, WHITE) + sparkle(282, 170, 10, WHITE)
    return out


def astronaut(p, detail):
    skin = SKIN_MEDIUM
    suit = "#EEF1F8"
    out = torso(suit)
    out += f'<rect x="186" y="278" width="48" height="34" rx="8" fill="{PINK}" {_o(5)}/>' \
        + star(210, 295, 11, SUN, w=3)
    out += f'<path d="M96,270 Q110,300 104,340" fill="none" stroke="#B9C2D8" stroke-width="8" ' \
        f'stroke-linecap="round"/>'
    out += f'<rect x="96" y="226" width="128" height="34" rx="17" fill="#B9C2D8" {_o(6)}/>'
    # the helmet, the face inside its visor
    out += f'<circle cx="160" cy="150" r="100" fill="{WHITE}" {_o(8)}/>'
    out += f'<rect x="42" y="130" width="30" height="54" rx="12" fill="#B9C2D8" {_o(6)}/>' \
        f'<rect x="248" y="130" width="30" height="54" rx="12" fill="#B9C2D8" {_o(6)}/>' \
        f'<circle cx="57" cy="146" r="6" fill="{SUN}"/>'
    out += f'<clipPath id="{p}visor"><ellipse cx="160" cy="156" rx="74" ry="68"/></clipPath>'
    inner = f'<rect x="80" y="80" width="160" height="160" fill="#241C52"/>'
    inner += head(skin, 160, 176, 58, 62)
    curls = ((116, 142, 16), (134, 126, 18), (160, 120, 19), (186, 126, 18), (204, 142, 16))
    inner += "".join(f'<circle cx="{x}" cy="{y}" r="{r + 3}" fill="{INK}"/>' for x, y, r in curls)
    inner += "".join(f'<circle cx="{x}" cy="{y}" r="{r - 2}" fill="#3A2A1E"/>' for x, y, r in curls)
    inner += eyes(170, 22, 9) + cheeks(skin, 196, 36) + grin(202, 22, tongue=True)
    inner += f'<path d="M104,120 Q124,98 156,94" fill="none" stroke="{WHITE}" stroke-width="10" ' \
        f'stroke-linecap="round" opacity="0.75"/>'
    out += f'<g clip-path="url(#{p}visor)">{inner}</g>'
    out += f'<ellipse cx="160" cy="156" rx="74" ry="68" fill="none" stroke="{INK}" stroke-width="7"/>' \
        f'<ellipse cx="160" cy="156" rx="80" ry="74" fill="none" stroke="#B9C2D8" stroke-width="5"/>'
    # antenna
    out += f'<path d="M222,70 L244,34" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>' \
        f'<circle cx="246" cy="30" r="12" fill="{PINK}" {_o(5)}/>'
    if detail:
        out += star(50, 50, 10, WHITE, stroke=False) + star(286, 96, 7, WHITE, stroke=False) + \
            star(40, 240, 7, WHITE, stroke=False) + star(282, 250, 9, SUN, stroke=False)
    return out


def cowboy(p, detail):
    skin = SKIN_MEDIUM
    shirt = "#2B7BF0"
    out = torso(shirt)
    out += f'<clipPath id="{p}shirt">{TORSO_CLIP}</clipPath><g clip-path="url(#{p}shirt)" opacity="0.35">' + "".join(
        f'<rect x="{x}" y="240" width="10" height="100" fill="{WHITE}"/>' for x in range(40, 290, 34)
    ) + "".join(f'<rect x="0" y="{y}" width="320" height="10" fill="{WHITE}"/>' for y in (262, 296, 330)) + "</g>"
    out += torso("none")
    out += star(220, 292, 20, SUN, rot=0, inner=0.5, w=5) + f'<circle cx="220" cy="292" r="5" fill="{SUN_DEEP}"/>'
    out += neck(skin) + ears(skin)
    # bandana knotted at the neck
    red = "#E2263B"
    out += f'<path d="M118,238 Q160,256 202,238 L160,292Z" fill="{red}" {_o(6)}/>'
    for x, y in ((146, 254), (172, 254), (160, 272)):
        out += f'<circle cx="{x}" cy="{y}" r="3.5" fill="{WHITE}"/>'
    out += head(skin)
    out += f'<path d="M98,136 Q92,110 112,112 M222,136 Q228,110 208,112" fill="#B0542A" {_o(5)}/>'
    out += eyes(160) + brow(134, 136, -4) + brow(186, 136, 4)
    for x, y in ((122, 180), (130, 188), (114, 188), (198, 180), (190, 188), (206, 188)):
        out += f'<circle cx="{x}" cy="{y}" r="2.6" fill="{dark(skin, 0.4)}"/>'
    out += smile(194, 26)
    out += f'<path d="M182,200 L228,184" stroke="{SUN}" stroke-width="6" stroke-linecap="round"/>' \
        f'<path d="M222,186 L236,178 M224,188 L238,188" stroke="{SUN_DEEP}" stroke-width="4" stroke-linecap="round"/>'
    # the hat
    brown = "#8B5A2B"
    out += (
        f'<path d="M104,124 Q98,54 128,46 Q144,56 160,50 Q176,56 192,46 Q222,54 216,124Z" fill="{brown}" '
        f'{_o()}/>'
        f'<path d="M160,54 Q156,80 160,104" fill="none" stroke="{dark(brown, 0.3)}" stroke-width="6" '
        f'stroke-linecap="round"/>'
        f'<path d="M106,100 Q160,112 214,100 L216,120 Q160,132 104,120Z" fill="{INK}"/>'
        f'<path d="M34,104 Q54,132 160,132 Q266,132 286,104 Q292,140 250,150 Q160,164 70,150 Q28,140 34,104Z" '
        f'fill="{brown}" {_o()}/>'
    )
    out += star(160, 114, 9, SUN, w=3)
    return out


def mermaid(p, detail):
    skin = "#F2B48C"
    hair = "#FF6B5B"
    out = ""
    # long wavy hair behind
    out += (
        f'<path d="M90,120 Q62,180 70,230 Q56,260 72,290 Q60,320 80,340 L240,340 Q260,320 248,290 Q264,260 250,230 '
        f'Q258,180 230,120Z" fill="{hair}" {_o()}/>'
    )
    out += torso(SEA)
    out += f'<clipPath id="{p}top">{TORSO_CLIP}</clipPath><g clip-path="url(#{p}top)">' + "".join(
        f'<path d="M{x},{y} a14,14 0 0 0 28,0" fill="none" stroke="{WHITE}" stroke-width="4" opacity="0.55"/>'
        for y in range(262, 340, 18) for x in range(30 + (y // 18) % 2 * 14, 300, 28)
    ) + "</g>"
    out += torso("none")
    out += neck(skin)
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        out += f'<circle cx="{160 + 58 * math.cos(a) * -1:.0f}" cy="{214 - 30 * math.sin(a):.0f}" r="6.5" ' \
            f'fill="{WHITE}" {_o(3)}/>'
    # fin ears
    out += f'<path d="M98,168 L62,140 L70,170 L58,196 Z" fill="#19B5C8" {_o(6)}/>' \
        f'<path d="M222,168 L258,140 L250,170 L262,196 Z" fill="#19B5C8" {_o(6)}/>'
    out += head(skin)
    # hair over the forehead, in waves
    out += f'<path d="M92,150 Q88,86 160,84 Q232,86 228,150 Q214,118 190,114 Q176,132 150,116 Q126,130 112,118 ' \
        f'Q100,130 92,150Z" fill="{hair}" {_o(6)}/>'
    # long locks in front of the shoulders
    out += f'<path d="M96,150 Q84,200 100,236 Q86,262 104,300 Q118,264 108,236 Q124,200 108,160Z" fill="{hair}" ' \
        f'{_o(6)}/>'
    out += f'<path d="M224,150 Q236,200 220,236 Q234,262 216,300 Q202,264 212,236 Q196,200 212,160Z" ' \
        f'fill="{hair}" {_o(6)}/>'
    # starfish clip
    pts = []
    for i in range(10):
        rr = 22 if i % 2 == 0 else 10
        a = math.radians(14 + i * 36)
        pts.append(f"{208 + rr * math.sin(a):.1f},{100 - rr * math.cos(a):.1f}")
    out += f'<polygon points="{" ".join(pts)}" fill="{SUN}" {_o(5)}/>'
    out += eyes(160, 26, 10)
    out += lashes(134, 160, 10, -1) + lashes(186, 160, 10, 1)
    out += cheeks(skin) + smile(194, 22)
    if detail:
        for x, y, r in ((48, 72, 12), (66, 40, 7), (272, 90, 10), (286, 56, 6), (270, 212, 8)):
            out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" fill-opacity="0.35" stroke="{WHITE}" ' \
                f'stroke-width="4"/>'
    return out


def robot(p, detail):
    steel = "#DCE3F0"
    shade = "#B9C2D8"
    out = torso(shade)
    out += f'<rect x="112" y="262" width="96" height="66" rx="14" fill="#241C52" {_o(6)}/>'
    out += f'<path d="M160,312 C140,298 136,284 148,280 C154,278 160,284 160,288 C160,284 166,278 172,280 ' \
        f'C184,284 180,298 160,312Z" fill="{PINK}"/>'
    for x, c in ((66, "#E2263B"), (86, SUN)):
        out += f'<circle cx="{x}" cy="296" r="9" fill="{c}" {_o(4)}/>'
    out += f'<rect x="230" y="284" width="40" height="12" rx="6" fill="{SEA}" {_o(4)}/>'
    # ribbed neck
    out += f'<rect x="134" y="208" width="52" height="40" rx="8" fill="{shade}" {_o(6)}/>' \
        f'<path d="M136,220 H184 M136,234 H184" stroke="{INK}" stroke-width="4"/>'
    # antenna
    out += f'<path d="M160,84 V44" stroke="{INK}" stroke-width="7"/><circle cx="160" cy="36" r="13" ' \
        f'fill="{SUN}" {_o(5)}/>'
    if detail:
        out += f'<path d="M136,30 Q130,36 136,44 M184,30 Q190,36 184,44" fill="none" stroke="{WHITE}" ' \
            f'stroke-width="5" stroke-linecap="round"/>'
    # ear bolts and head
    out += f'<rect x="72" y="132" width="26" height="50" rx="10" fill="{shade}" {_o(6)}/>' \
        f'<rect x="222" y="132" width="26" height="50" rx="10" fill="{shade}" {_o(6)}/>'
    out += f'<rect x="92" y="84" width="136" height="132" rx="30" fill="{steel}" {_o()}/>'
    out += f'<path d="M104,104 Q106,94 118,94" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>'
    for x, y in ((106, 200), (214, 200), (214, 98)):
        out += f'<circle cx="{x}" cy="{y}" r="4" fill="{shade}" stroke="{INK}" stroke-width="2.5"/>'
    # visor with happy eyes
    out += f'<rect x="106" y="118" width="108" height="52" rx="24" fill="#241C52" {_o(6)}/>'
    out += f'<path d="M122,150 Q134,132 146,150 M174,150 Q186,132 198,150" fill="none" stroke="{SEA}" ' \
        f'stroke-width="8" stroke-linecap="round"/>'
    out += f'<ellipse cx="114" cy="186" rx="11" ry="7" fill="{PINK}" opacity="0.8"/>' \
        f'<ellipse cx="206" cy="186" rx="11" ry="7" fill="{PINK}" opacity="0.8"/>'
    # a smile of little lights
    for i in range(5):
        x = 136 + i * 12
        y = 186 + (6 if i in (1, 2, 3) else 0) + (2 if i == 2 else 0)
        out += f'<rect x="{x - 4}" y="{y - 4}" width="9" height="9" rx="2" fill="{SUN}" stroke="{INK}" ' \
            f'stroke-width="2"/>'
    return out


def vampire(p, detail):
    skin = "#E9E1F7"
    cape = "#241B3A"
    red = "#E2263B"
    out = ""
    # the high collar of the cape, red inside
    out += f'<path d="M26,340 L40,140 L116,226 L204,226 L280,140 L294,340Z" fill="{cape}" {_o()}/>'
    out += f'<path d="M52,300 L58,176 L118,240 L202,240 L262,176 L268,300Z" fill="{red}" {_o(5)}/>'
    out += torso(cape)
    out += f'<path d="M126,240 L160,300 L194,240Z" fill="{WHITE}" {_o(5)}/>'
    out += f'<path d="M146,250 L160,258 L174,250 L174,268 L160,260 L146,268Z" fill="{red}" {_o(4)}/>'
    out += f'<circle cx="160" cy="296" r="9" fill="{SUN}" {_o(4)}/>'
    out += neck(skin)
    # pointed ears
    out += f'<path d="M100,150 L70,126 L84,186 Q96,194 104,184Z" fill="{skin}" {_o(6)}/>' \
        f'<path d="M220,150 L250,126 L236,186 Q224,194 216,184Z" fill="{skin}" {_o(6)}/>'
    out += head(skin)
    # slick hair with a widow's peak
    out += f'<path d="M94,150 Q88,86 160,84 Q232,86 226,150 Q218,116 196,108 L160,136 L124,108 Q102,116 94,150Z" ' \
        f'fill="{cape}" {_o(6)}/>'
    out += f'<path d="M118,100 Q136,92 150,96" fill="none" stroke="{light(cape, 0.35)}" stroke-width="6" ' \
        f'stroke-linecap="round"/>'
    out += eye(134, 164) + wink(186, 164)
    out += brow(134, 142, -12) + brow(188, 142, 12)
    out += cheeks(skin, 188, 44)
    out += f'<path d="M132,196 Q160,222 188,196" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>' \
        f'<path d="M144,202 L148,214 L153,205Z M176,202 L172,214 L167,205Z" fill="{WHITE}" stroke="{INK}" ' \
        f'stroke-width="3" stroke-linejoin="round"/>'
    if detail:
        bat = "#241B3A"
        out += (
            f'<g transform="translate(262,60) rotate(-10)"><path d="M0,4 Q-10,-12 -30,-8 Q-26,0 -34,8 Q-20,4 -14,14 '
            f'Q-6,6 0,12 Q6,6 14,14 Q20,4 34,8 Q26,0 30,-8 Q10,-12 0,4Z" fill="{bat}" {_o(4)}/>'
            f'<circle cx="-3" cy="2" r="2" fill="{WHITE}"/><circle cx="3" cy="2" r="2" fill="{WHITE}"/></g>'
        )
        out += star(52, 70, 8, SUN, stroke=False)
    return out


# Character name -> (tile colour, drawing function). The names are the ones the
# game builds picture names from ("choose_" + name, "avatar_" + lower-case name).
CHARACTERS = {
    "Pirate": ("#E2263B", pirate),
    "Unicorn": ("#FF4F8B", unicorn),
    "Rocker": ("#37415A", rocker),
    "Diva": ("#FFB000", diva),
    "Wizard": ("#3D2E9E", wizard),
    "Astronaut": ("#2B7BF0", astronaut),
    "Cowboy": ("#FF7A1A", cowboy),
    "Mermaid": ("#0AA5A5", mermaid),
    "Robot": ("#1FAE55", robot),
    "Vampire": ("#8A2BD0", vampire),
}


def portrait(name, prefix, detail=True):
    """The character drawn in a 320 x 320 box; ids are prefixed so pictures can be combined."""
    return CHARACTERS[name][1](prefix, detail)
