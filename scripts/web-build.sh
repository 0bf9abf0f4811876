#!/usr/bin/env bash
# The browser build (make web): build/web/ becomes a folder of static files
# with the game's page. Steps: the desktop build's resources (the release
# preset, resources only), the libraries (scripts/web-libs.sh, cached in
# build/web-libs), then the game with emscripten in build/web-cmake.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
cd "$ROOT"
JOBS=${JOBS:-$(nproc)}
source scripts/web-env.sh

t0=$(date +%s)
cmake --preset release >/dev/null
cmake --build --preset release --target pg_assets -j "$JOBS"
t1=$(date +%s)
JOBS=$JOBS scripts/web-libs.sh build/web-libs
t2=$(date +%s)
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPG_BUILD_TESTS=OFF -DPG_BUILD_BENCH=OFF \
  -DPG_WEB_LIBS="$ROOT/build/web-libs/prefix" -DPG_WEB_ASSETS="$ROOT/build/release/assets" \
  -DPG_WEB_OUT="$ROOT/build/web" "-DCMAKE_CROSSCOMPILING_EMULATOR=$PG_WEB_NODE" >/dev/null
# What the resources' packs replaced.
rm -f build/web/assets.data build/web/assets.js
cmake --build build/web-cmake -j "$JOBS"
t3=$(date +%s)
echo "web: resources $((t1 - t0)) s, libraries $((t2 - t1)) s, game $((t3 - t2)) s"
size() { stat -c %s "$@" | awk '{s += $1} END {print s}'; }
for f in partygame.wasm partygame.js packs.json; do
  printf 'web: %-15s %9d bytes, %9d gzipped, %9d brotli\n' "$f" "$(size "build/web/$f")" \
    "$(size "build/web/$f.gz")" "$(size "build/web/$f.br")"
done
printf 'web: %-15s %9d bytes, %9d gzipped, %9d brotli\n' "packs/*.data" \
  "$(size build/web/packs/*.data)" "$(size build/web/packs/*.data.gz)" "$(size build/web/packs/*.data.br)"
echo "web: serve build/web/ (e.g. python3 -m http.server -d build/web) and open index.html"
