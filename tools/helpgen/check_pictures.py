#!/usr/bin/env python3
"""Checks the drawn pictures against assets/STYLE.md.

    check_pictures.py [BUILT_ASSETS_DIR]

- every picture in the style guide's list exists as assets/art/<collection>/<name>.svg
  (or, for help pages, as assets/help/<name>.txt), with the listed size;
- every SVG sets its text in Lato, Bold (700) or Black (900);
- every text colour pair in the style guide has a contrast of at least 4.5:1;
- each English help source and its Dutch twin explain the same game, mode and
  cards (same die faces and kinds in the same order, same number of rules);
- with BUILT_ASSETS_DIR (the build's assets folder), every listed picture was
  built as a PNG of the listed size.
Prints one line per problem and exits with 1 when there is any.
"""

import os
import re
import struct
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
STYLE = os.path.join(ROOT, "assets", "STYLE.md")


def expand(names):
    out = []
    for part in names.split(","):
        part = part.strip().strip('"')
        m = re.fullmatch(r"(\w*?)(\d+) \.\.\. \1(\d+)", part)
        if m:
            out += [f"{m.group(1)}{i}" for i in range(int(m.group(2)), int(m.group(3)) + 1)]
        elif part.endswith("/nl"):
            base = part[: -len("_en/nl")]
            out += [base + "_en", base + "_nl"]
        elif part:
            out.append(part)
    return out


def listed_pictures(text):
    section = text.split("## The pictures", 1)[1]
    for collection, names, size in re.findall(r"^\| (\w+) \| (.+?) \| (\d+ x \d+) \|", section, re.M):
        w, h = (int(v) for v in size.split(" x "))
        for name in expand(names):
            yield collection, name, w, h


def luminance(hex_colour):
    h = hex_colour.lstrip("#")
    channels = [int(h[i : i + 2], 16) / 255 for i in (0, 2, 4)]
    lin = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def main(argv):
    built = argv[1] if len(argv) > 1 else None
    text = open(STYLE, encoding="utf-8").read()
    problems = []

    for a, b, where in re.findall(r"^\| (#[0-9A-Fa-f]{6}) \| (#[0-9A-Fa-f]{6}) \| (.+) \|$", text, re.M):
        if contrast(a, b) < 4.5:
            problems.append(f"contrast {a} on {b} is {contrast(a, b):.2f} ({where})")

    for collection, name, w, h in listed_pictures(text):
        if collection == "help":
            src = os.path.join(ROOT, "assets", "help", name + ".txt")
            if not os.path.exists(src):
                problems.append(f"missing help source {src}")
        else:
            src = os.path.join(ROOT, "assets", "art", collection, name + ".svg")
            if not os.path.exists(src):
                problems.append(f"missing {collection}/{name}.svg")
                continue
            svg = open(src, encoding="utf-8").read()
            m = re.search(r'<svg[^>]*width="(\d+)" height="(\d+)"', svg)
            if not m or (int(m.group(1)), int(m.group(2))) != (w, h):
                problems.append(f"{collection}/{name}.svg is not {w} x {h}")
            for tag in re.findall(r"<text[^>]*>", svg):
                if "'Lato'" not in tag or not re.search(r'font-weight="(700|900)"', tag):
                    problems.append(f"{collection}/{name}.svg: text not in Lato Bold/Black: {tag[:80]}")
        if built:
            png = os.path.join(built, "pictures", collection, name + ".png")
            if not os.path.exists(png):
                problems.append(f"not built: {png}")
            elif png_size(png) != (w, h):
                problems.append(f"{png} is {png_size(png)}, not {w} x {h}")

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import helpgen

    help_dir = os.path.join(ROOT, "assets", "help")
    for name in sorted(os.listdir(help_dir)):
        if not name.endswith("_en.txt"):
            continue
        twin = name[: -len("_en.txt")] + "_nl.txt"
        try:
            en = helpgen.parse(open(os.path.join(help_dir, name), encoding="utf-8").read())
            nl = helpgen.parse(open(os.path.join(help_dir, twin), encoding="utf-8").read())
        except (OSError, helpgen.HelpError) as e:
            problems.append(f"{name} / {twin}: {e}")
            continue
        if en["game"] != nl["game"] or en["mode"] != nl["mode"]:
            problems.append(f"{name} and {twin} are not the same game and mode")
        if [c[:2] for c in en["cards"]] != [c[:2] for c in nl["cards"]]:
            problems.append(f"{name} and {twin} list different cards")
        if len(en["rules"]) != len(nl["rules"]):
            problems.append(f"{name} and {twin} have a different number of rules")

    for line in problems:
        print(line)
    print(f"check_pictures: {len(problems)} problem(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
