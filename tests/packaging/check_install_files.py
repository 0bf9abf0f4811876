#!/usr/bin/env python3
"""Checks of what an install carries besides the game.

check_install_files.py desktop PACKAGING_BUILD_DIR SOURCE_DIR
    The desktop file and the AppStream metainfo pass their validators, name
    the same id and icon, every theme icon is drawn at its size, and every
    metainfo screenshot is one of docs/screenshots.
check_install_files.py docs BINARY SOURCE_DIR MAN_PAGE VERSION
    --version prints "partygame VERSION"; the README's command-line block is
    exactly what --help prints, and the man page lists the same options with
    the same words in the same order.
"""
import glob
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

failures = []


def fail(msg):
    failures.append(msg)
    print("FAIL: " + msg, file=sys.stderr)


def run(cmd):
    r = subprocess.run(cmd, capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_desktop(build, source):
    desktops = glob.glob(os.path.join(build, "*.desktop"))
    metainfos = glob.glob(os.path.join(build, "*.metainfo.xml"))
    if len(desktops) != 1 or len(metainfos) != 1:
        fail(f"expected one desktop file and one metainfo in {build}")
        return
    desktop, metainfo = desktops[0], metainfos[0]
    for cmd in (["desktop-file-validate", desktop],
                ["appstreamcli", "validate", "--no-net", "--no-color", metainfo]):
        code, out = run(cmd)
        print(out.strip())
        if code != 0:
            fail(f"{cmd[0]} rejects {os.path.basename(cmd[-1])}")

    app_id = os.path.basename(desktop)[: -len(".desktop")]
    entries = dict(line.split("=", 1) for line in open(desktop, encoding="utf-8")
                   if "=" in line and not line.startswith("#"))
    if entries.get("Icon", "").strip() != app_id:
        fail(f"the desktop file's Icon is not {app_id}")
    if entries.get("Exec", "").split()[0:1] != ["partygame"]:
        fail("the desktop file does not start partygame")

    root = ET.parse(metainfo).getroot()
    if root.findtext("id") != app_id:
        fail(f"the metainfo id is not {app_id}")
    if root.findtext("launchable") != app_id + ".desktop":
        fail("the metainfo does not launch the desktop file")
    shots = [img.text.rsplit("/", 1)[-1] for img in root.iter("image")]
    if not shots:
        fail("the metainfo has no screenshots")
    for name in shots:
        path = os.path.join(source, "docs", "screenshots", name)
        if not os.path.isfile(path):
            fail(f"screenshot {name} is not in docs/screenshots")
        elif png_size(path) != (800, 450):
            fail(f"screenshot {name} is not 800 x 450 as the metainfo says")

    icons = sorted(glob.glob(os.path.join(build, "icons", "*", "apps", app_id + ".png")))
    sizes = set()
    for icon in icons:
        folder = icon.split(os.sep)[-3]
        n = int(folder.split("x")[0])
        sizes.add(n)
        if png_size(icon) != (n, n):
            fail(f"{folder} icon is {png_size(icon)}")
    for n in (16, 32, 48, 64, 128, 256, 512):
        if n not in sizes:
            fail(f"no {n} px icon")


def options_of_help(text):
    """(option, description) pairs of the --help text."""
    pairs = []
    for line in text.splitlines():
        m = re.match(r"^  (--\S+(?: [A-Z]+)?)\s{2,}(.*)$", line)
        if m:
            pairs.append([m.group(1), m.group(2)])
        elif line.startswith("   ") and pairs:
            pairs[-1][1] += " " + line.strip()
    return [tuple(p) for p in pairs]


def options_of_man(text):
    """(option, description) pairs of the man page's OPTIONS section."""
    section = text.split(".SH OPTIONS", 1)[1].split("\n.SH ", 1)[0]
    lines = section.splitlines()
    pairs = []
    for i, line in enumerate(lines):
        m = re.match(r'^\.BI? (\S+)(?: "\s*(\S+)")?$', line)
        if m and i > 0 and lines[i - 1] == ".TP":
            option = m.group(1).replace("\\-", "-")
            if m.group(2):
                option += " " + m.group(2)
            pairs.append((option, lines[i + 1].replace("\\-", "-")))
    return pairs


def check_docs(binary, source, man_page, version):
    code, out = run([binary, "--version"])
    if code != 0 or out != f"partygame {version}\n":
        fail(f"--version printed {out!r} with status {code}")
    code, usage = run([binary, "--help"])
    if code != 0:
        fail(f"--help exits {code}")

    readme = open(os.path.join(source, "README.md"), encoding="utf-8").read()
    m = re.search(r"^## Command line\n\n```\n(.*?)```\n", readme, re.S | re.M)
    if not m:
        fail("README.md has no command-line block")
    elif m.group(1) != usage:
        fail("README.md's command-line block is not what --help prints:\n" + usage)

    help_options = options_of_help(usage)
    man_options = options_of_man(open(man_page, encoding="utf-8").read())
    if not help_options:
        fail("no options read from --help")
    for i in range(max(len(help_options), len(man_options))):
        h = help_options[i] if i < len(help_options) else None
        mo = man_options[i] if i < len(man_options) else None
        if h != mo:
            fail(f"the man page has {mo} where --help has {h}")
            break


def main():
    if sys.argv[1] == "desktop":
        check_desktop(*sys.argv[2:4])
    elif sys.argv[1] == "docs":
        check_docs(*sys.argv[2:6])
    else:
        sys.exit("unknown check " + sys.argv[1])
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
