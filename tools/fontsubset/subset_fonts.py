"""The fonts the browser build ships: Lato cut down to the game's characters.

    subset_fonts.py --fonts DIR --out DIR TEXT_DIR...

The character set is every character of the text files the game ships (the
card files and layouts under TEXT_DIR, as the game decodes them), Latin-1 and
Latin Extended-A, so that own cards typed in any Western European language
show. It is written to OUT/characters.txt, which the game reads too: the own
card editor refuses what the fonts can not show, on the desktop as in the
browser. Each Lato face becomes OUT/PartySans-<face>.ttf with only those
glyphs. Lato's licence reserves its name, so a cut-down copy is renamed.
"""

import argparse
import json
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FACES = ("Bold", "Black", "Regular")
NEW_FAMILY = "Party Sans"

# Printable ASCII and Latin-1, then Latin Extended-A.
BASE_RANGES = ((0x20, 0x7E), (0xA0, 0xFF), (0x100, 0x17F))

# The card texts' own escapes that name a character (content/escapes.h).
ESCAPE = re.compile(r"\\(?:u([0-9A-Fa-f]{4})|x([0-9A-Fa-f]{2}))")


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from strings(v)


def characters(text_dirs):
    chars = {chr(c) for lo, hi in BASE_RANGES for c in range(lo, hi + 1)}
    for d in text_dirs:
        for f in sorted(pathlib.Path(d).rglob("*.json")):
            for s in strings(json.loads(f.read_text(encoding="utf-8"))):
                chars.update(s)
                for u, x in ESCAPE.findall(s):
                    chars.add(chr(int(u or x, 16)))
    # Line breaks and other controls are layout, not glyphs.
    return sorted(c for c in chars if ord(c) >= 0x20 and not 0xD800 <= ord(c) <= 0xDFFF)


def rename(font, face):
    ps_name = NEW_FAMILY.replace(" ", "") + "-" + face
    for rec in font["name"].names:
        if rec.nameID in (1, 4, 16):
            rec.string = str(rec).replace("Lato", NEW_FAMILY)
        elif rec.nameID == 3:
            rec.string = ps_name
        elif rec.nameID == 6:
            rec.string = ps_name


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fonts", required=True, help="the folder of Lato-<face>.ttf")
    ap.add_argument("--out", required=True)
    ap.add_argument("texts", nargs="+")
    a = ap.parse_args()
    out = pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    chars = characters(a.texts)
    (out / "characters.txt").write_text("".join(chars) + "\n", encoding="utf-8")
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    for face in FACES:
        font = TTFont(pathlib.Path(a.fonts) / f"Lato-{face}.ttf", recalcTimestamp=False)
        sub = subset.Subsetter(options)
        sub.populate(unicodes=[ord(c) for c in chars])
        sub.subset(font)
        rename(font, face)
        font.save(out / f"PartySans-{face}.ttf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
