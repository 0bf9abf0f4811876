#!/usr/bin/env python3
"""Packs the browser build's resources into packs the page fetches as needed.

    pack_resources.py ASSETS OUT INDEX --files LIST --split screens --start a,b,c

LIST names the files under ASSETS to pack, one a line. Every picture collection (pictures/<collection>/) is one pack, fetched when a
screen that shows it is about to start; a collection named in --split is one
pack per picture (the full-screen backgrounds: a screen needs only its own).
Everything else (layouts, card files, fonts, sounds, the icon) is the base
pack, which the game needs before it starts. The packs go to OUT/packs/;
INDEX lists them, their files and where each file lies in its pack, and the
packs the page fetches at once (the base, and --start: what the splash and
the menus show). web/finish.py makes the page's packs.json of it.
"""
import argparse
import hashlib
import json
import os
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('assets')
    ap.add_argument('out')
    ap.add_argument('index')
    ap.add_argument('--files', required=True)
    ap.add_argument('--split', default='')
    ap.add_argument('--start', default='')
    a = ap.parse_args()
    split = set(filter(None, a.split.split(',')))

    packs = {}  # name -> [relative paths]
    with open(a.files) as fh:
        listed = sorted(set(line.strip() for line in fh if line.strip()))
    for path in listed:
        rel = os.path.relpath(path, a.assets).replace(os.sep, '/')
        parts = rel.split('/')
        if parts[0] == 'pictures' and len(parts) == 3:
            collection, picture = parts[1], os.path.splitext(parts[2])[0]
            name = collection + '/' + picture if collection in split else collection
        else:
            name = ''  # the base
        packs.setdefault(name, []).append(rel)

    start = [''] + [s for s in a.start.split(',') if s]
    for s in start:
        if s not in packs:
            sys.exit(f'pack_resources: no pack "{s}" to fetch first')

    os.makedirs(os.path.join(a.out, 'packs'), exist_ok=True)
    index = {'start': start, 'packs': {}}
    digest = hashlib.sha256()
    written = set()
    for name in sorted(packs):
        file = 'packs/' + ('base' if not name else 'pictures-' + name.replace('/', '-')) + '.data'
        entries, blob = [], bytearray()
        for rel in packs[name]:
            with open(os.path.join(a.assets, rel), 'rb') as fh:
                data = fh.read()
            entries.append([rel, len(blob), len(blob) + len(data)])
            blob += data
        path = os.path.join(a.out, file)
        # Unchanged packs keep their time stamp: their compressed twins are
        # made again only when they change.
        old = None
        if os.path.exists(path):
            with open(path, 'rb') as fh:
                old = fh.read()
        if old != blob:
            with open(path, 'wb') as fh:
                fh.write(blob)
        written.add(os.path.basename(file))
        digest.update(file.encode() + hashlib.sha256(blob).digest())
        index['packs'][name] = {'url': file, 'size': len(blob), 'files': entries}
    # Packs of an earlier build that are gone now.
    for f in os.listdir(os.path.join(a.out, 'packs')):
        base = f.split('.data')[0] + '.data'
        if base not in written:
            os.remove(os.path.join(a.out, 'packs', f))
    index['version'] = digest.hexdigest()[:16]
    text = json.dumps(index, separators=(',', ':'), sort_keys=True)
    path = a.index
    if not os.path.exists(path) or open(path).read() != text:
        with open(path, 'w') as fh:
            fh.write(text)


if __name__ == '__main__':
    main()
