#!/usr/bin/env python3
"""The last step of the browser build, once the game and its packs are in OUT:

    finish.py OUT INDEX SW_TEMPLATE NODE COMPRESS_JS WASM_OPT STAMP

runs Binaryen's optimiser over a newly linked OUT/partygame.wasm until it
finds nothing more to take out (STAMP says which link it has seen), writes
OUT/packs.json (INDEX with the size of the game's code, for the
loading bar), the compressed twins of the big files (web/compress.js), and
OUT/sw.js: the service worker with the list of the page's files and a cache
name made from their contents, so a new build replaces the old cache.
"""
import hashlib
import json
import os
import subprocess
import sys

PAGE = ['index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'icon-192.png',
        'icon-512.png', 'partygame.js', 'partygame.wasm', 'packs.json']


def main():
    out, index_file, template, node, compress, wasm_opt, stamp = sys.argv[1:8]
    wasm = os.path.join(out, 'partygame.wasm')
    seen = open(stamp).read() if os.path.exists(stamp) else ''
    linked = '%d %d' % (os.stat(wasm).st_mtime_ns, os.path.getsize(wasm))
    if seen != linked:
        # The features emcc's output uses; the optimiser adds no others.
        subprocess.run([wasm_opt, '-Oz', '--converge', '--strip-debug', '--enable-mutable-globals',
                        '--enable-sign-ext', wasm, '-o', wasm], check=True)
        with open(stamp, 'w') as fh:
            fh.write('%d %d' % (os.stat(wasm).st_mtime_ns, os.path.getsize(wasm)))
    with open(index_file) as fh:
        index = json.load(fh)
    index['wasm'] = os.path.getsize(os.path.join(out, 'partygame.wasm'))
    text = json.dumps(index, separators=(',', ':'), sort_keys=True)
    packs_json = os.path.join(out, 'packs.json')
    if not os.path.exists(packs_json) or open(packs_json).read() != text:
        with open(packs_json, 'w') as fh:
            fh.write(text)

    packs = sorted(p['url'] for p in index['packs'].values())
    big = ['partygame.wasm', 'partygame.js', 'packs.json'] + packs
    subprocess.run([node, compress] + [os.path.join(out, f) for f in big], check=True)

    digest = hashlib.sha256()
    for f in PAGE + packs:
        with open(os.path.join(out, f), 'rb') as fh:
            digest.update(f.encode() + hashlib.sha256(fh.read()).digest())
    with open(template) as fh:
        sw = fh.read()
    sw = sw.replace('@PG_CACHE_VERSION@', digest.hexdigest()[:16])
    sw = sw.replace('@PG_CACHED_FILES@', ''.join(f"  '{f}',\n" for f in PAGE + packs))
    with open(os.path.join(out, 'sw.js'), 'w') as fh:
        fh.write(sw)


if __name__ == '__main__':
    main()
