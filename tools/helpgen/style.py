"""The game's palette and card-kind icons as SVG fragments.

Shared by the help-page generator and by draw_pictures.py, so the help pages
show exactly the icons and colours of the cards (assets/STYLE.md).
Every icon is drawn in a 200 x 200 box centred on the origin.
"""

NIGHT = "#1B1340"
PLUM = "#2E2370"
VIOLET = "#4A38A8"
INK = "#1E1A33"
CREAM = "#FFF7EA"
WHITE = "#FFFFFF"
SUN = "#FFC21A"
SUN_DEEP = "#E09600"
PINK = "#FF4F8B"
SAND = "#F3D9A4"
SEA = "#19B5C8"
MUTED = "#5A5470"

FONT = "font-family=\"'Lato'\""

KIND_COLOURS = {
    "truth": "#2B7BF0",
    "dare": "#FF7A1A",
    "go": "#1FAE55",
    "battle": "#8A2BD0",
    "trouble": "#E2263B",
    "mission": "#0AA5A5",
    "mystery": "#3D2E9E",
    "double": "#FFB000",
    "shot": "#FF4F8B",
    "snitch": "#37415A",
}

# Colour of words set straight on a kind's colour (contrast 4.5:1 or more).
KIND_WORD_COLOURS = {
    "battle": WHITE,
    "trouble": WHITE,
    "mystery": WHITE,
    "snitch": WHITE,
    "shot": INK,
    "dare": INK,
    "double": INK,
}

GAME_COLOURS = {
    "classic": "#E2263B",
    "beach": "#19B5C8",
    "hen": "#FF4F8B",
    "party": "#8A2BD0",
    "festival": "#FF7A1A",
}

KINDS = list(KIND_COLOURS)


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i : i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved the fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def dark(c, t=0.45):
    return mix(c, INK, t)


def light(c, t=0.45):
    return mix(c, WHITE, t)


def sparkle(x, y, s, fill):
    """A four-pointed star of half-size s."""
    q = s * 0.18
    return (
        f'<path d="M{x},{y - s} Q{x + q},{y - q} {x + s},{y} Q{x + q},{y + q} {x},{y + s} '
        f'Q{x - q},{y + q} {x - s},{y} Q{x - q},{y - q} {x},{y - s}Z" fill="{fill}"/>'
    )


def icon_truth(c, k):
    return (
        f'<path d="M-60,-82 H60 A30,30 0 0 1 90,-52 V18 A30,30 0 0 1 60,48 H-6 L-52,92 L-42,48 H-60 '
        f'A30,30 0 0 1 -90,18 V-52 A30,30 0 0 1 -60,-82Z" fill="{c}" stroke="{k}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
        f'<text x="0" y="26" {FONT} font-weight="900" font-size="112" fill="#FFFFFF" '
        f'text-anchor="middle">?</text>'
    )


def icon_dare(c, k):
    return (
        f'<path d="M2,-100 C22,-62 78,-36 74,24 C71,70 40,98 0,98 C-40,98 -72,70 -74,24 '
        f'C-76,-16 -48,-36 -40,-64 C-24,-42 -20,-26 -14,-10 C-12,-50 -18,-74 2,-100Z" fill="{c}" '
        f'stroke="{k}" stroke-width="8" stroke-linejoin="round"/>'
        f'<path d="M0,-6 C16,18 42,34 38,62 C35,84 18,94 0,94 C-18,94 -35,84 -38,62 '
        f'C-40,36 -16,22 0,-6Z" fill="{SUN}"/>'
    )


def icon_go(c, k):
    chev = "M{x},-72 L{x2},-72 L{x3},0 L{x2},72 L{x},72 L{x4},0Z"
    out = ""
    for dx in (-58, 12):
        d = chev.format(x=dx - 34, x2=dx + 16, x3=dx + 78, x4=dx + 28)
        out += f'<path d="{d}" fill="{c}" stroke="{k}" stroke-width="8" stroke-linejoin="round"/>'
    return out


def _sword(k):
    return (
        f'<path d="M-14,-72 L0,-104 L14,-72 L14,36 L-14,36Z" fill="#E9EEF7" stroke="{k}" '
        f'stroke-width="7" stroke-linejoin="round"/>'
        f'<rect x="-40" y="34" width="80" height="16" rx="8" fill="{SUN}" stroke="{k}" stroke-width="7"/>'
        f'<rect x="-9" y="50" width="18" height="34" rx="4" fill="{k}"/>'
        f'<circle cx="0" cy="90" r="11" fill="{SUN}" stroke="{k}" stroke-width="6"/>'
    )


def icon_battle(c, k):
    return (
        f'<circle cx="0" cy="0" r="62" fill="{c}" opacity="0.25"/>'
        f'<g transform="rotate(-42)">{_sword(k)}</g>'
        f'<g transform="rotate(42)">{_sword(k)}</g>'
    )


def icon_trouble(c, k, fill=None):
    return (
        f'<path d="M28,-100 L-62,14 L-6,14 L-32,100 L64,-22 L8,-22 L44,-100Z" fill="{fill or c}" '
        f'stroke="{k}" stroke-width="8" stroke-linejoin="round"/>'
    )


def icon_mission(c, k):
    return (
        f'<circle r="88" fill="{c}" stroke="{k}" stroke-width="8"/>'
        f'<circle r="62" fill="#FFFFFF"/><circle r="38" fill="{c}"/><circle r="15" fill="#FFFFFF"/>'
        f'<path d="M4,-4 L74,-74" stroke="{k}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M66,-88 L60,-60 L88,-66 L96,-96Z" fill="{SUN}" stroke="{k}" stroke-width="6" '
        f'stroke-linejoin="round"/>'
        f'<circle cx="4" cy="-4" r="7" fill="{k}"/>'
    )


def icon_mystery(c, k):
    return (
        f'<text x="-6" y="64" {FONT} font-weight="900" font-size="200" fill="{c}" stroke="{k}" '
        f'stroke-width="8" stroke-linejoin="round" paint-order="stroke" text-anchor="middle">?</text>'
        + sparkle(62, -62, 30, SUN)
        + sparkle(-70, -20, 20, SUN)
        + sparkle(64, 52, 16, SUN)
    )


def icon_double(c, k):
    return (
        f'<rect x="-70" y="-80" width="110" height="150" rx="16" fill="{light(c, 0.5)}" stroke="{k}" '
        f'stroke-width="7" transform="rotate(-14)"/>'
        f'<rect x="-36" y="-66" width="110" height="150" rx="16" fill="{c}" stroke="{k}" '
        f'stroke-width="7" transform="rotate(10)"/>'
        f'<text x="8" y="44" {FONT} font-weight="900" font-size="104" fill="#FFFFFF" stroke="{k}" '
        f'stroke-width="10" stroke-linejoin="round" paint-order="stroke" text-anchor="middle">x2</text>'
    )


def shot_glass(c, k, liquid=True):
    """A short shot glass with a heavy base, 150 wide and 160 high around the origin."""
    out = (
        f'<path d="M-74,-78 L74,-78 L58,80 L-58,80Z" fill="#EAF6FF" stroke="{k}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
    )
    if liquid:
        out += f'<path d="M-69,-30 L69,-30 L62,36 L-62,36Z" fill="{c}"/>'
        out += f'<ellipse cx="0" cy="-30" rx="69" ry="9" fill="{light(c, 0.35)}"/>'
    out += (
        f'<path d="M-62,36 L62,36 L58,80 L-58,80Z" fill="#CFE3F1" stroke="{k}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
        f'<path d="M-50,-64 L-42,24" stroke="#FFFFFF" stroke-width="11" stroke-linecap="round" '
        f'opacity="0.9"/>'
    )
    return out


def icon_shot(c, k):
    return shot_glass(c, k)


def eye(c, k, iris=None):
    """A narrowed, peeking eye, 190 wide."""
    iris = iris or SUN
    return (
        f'<path d="M-95,4 Q0,-86 95,4 Q0,88 -95,4Z" fill="#FFFFFF" stroke="{k}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
        f'<circle cx="14" cy="10" r="36" fill="{iris}" stroke="{k}" stroke-width="6"/>'
        f'<circle cx="18" cy="12" r="17" fill="{k}"/>'
        f'<circle cx="4" cy="-2" r="8" fill="#FFFFFF"/>'
        f'<path d="M-95,4 Q0,-86 95,4 Q0,-26 -95,4Z" fill="{c}" stroke="{k}" stroke-width="8" '
        f'stroke-linejoin="round"/>'
        f'<path d="M-80,-46 Q0,-96 82,-44" fill="none" stroke="{k}" stroke-width="10" '
        f'stroke-linecap="round"/>'
    )


def icon_snitch(c, k):
    return eye(c, k)


ICONS = {
    "truth": icon_truth,
    "dare": icon_dare,
    "go": icon_go,
    "battle": icon_battle,
    "trouble": icon_trouble,
    "mission": icon_mission,
    "mystery": icon_mystery,
    "double": icon_double,
    "shot": icon_shot,
    "snitch": icon_snitch,
}


def kind_icon(kind, x, y, size):
    """The kind's icon in its own colours, fitted in a size x size box centred at (x, y)."""
    c = KIND_COLOURS[kind]
    return f'<g transform="translate({x},{y}) scale({size / 200:.4f})">{ICONS[kind](c, dark(c))}</g>'


def kind_disc(kind, x, y, r, ring=True):
    """The kind's icon on a white disc with a ring in the kind's colour (as on the card fronts)."""
    c = KIND_COLOURS[kind]
    ring_svg = f' stroke="{c}" stroke-width="{max(3, r * 0.08):.1f}"' if ring else ""
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="#FFFFFF"{ring_svg}/>' + kind_icon(kind, x, y, r * 1.45)


def svg(width, height, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">{d}{body}</svg>\n'
    )
