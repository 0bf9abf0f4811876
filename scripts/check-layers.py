#!/usr/bin/env python3
"""Fails when a library includes a header of a layer above it.

The layers, lowest first, are those of docs/architecture.md; each folder of
src/ is one. A file may include headers of its own layer and of the layers
below it. Prints one line per offending include and exits 1 when there is any.
"""
import pathlib
import re
import sys

LAYERS = ["engine", "core", "content", "dice", "games", "classic", "house", "shell", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/')


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    rank = {name: i for i, name in enumerate(LAYERS)}
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        layer = path.relative_to(src).parts[0]
        if layer not in rank:
            problems.append(f"{path}: folder '{layer}' is in no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if m and m.group(1) in rank and rank[m.group(1)] > rank[layer]:
                problems.append(f"{path}:{number}: {layer} includes {m.group(1)}, a layer above it")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
