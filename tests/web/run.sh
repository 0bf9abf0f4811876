#!/usr/bin/env bash
# make web-test: the browser build (build/web, from make web) in Debian's
# chromium, headless, driven by puppeteer-core (tests/web/browser_test.js).
# Results, pictures and figures go to build/web-test/.
#   tests/web/run.sh [--only check,check]   (names as in browser_test.js)
#
# The browser's pictures are compared with the desktop build's, and the
# updater check needs the content server tool: both come from build/dev when
# it is there (make test builds it), else from build/release, built here.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
OUT=build/web-test
NODE_DIR=build/web-node

if [ ! -f build/web/partygame.wasm ]; then
  echo "web-test: no browser build in build/web; run make web" >&2
  exit 1
fi

# puppeteer-core (never a browser of its own) into build/, once per lock file.
if ! cmp -s tests/web/package-lock.json "$NODE_DIR/package-lock.json" ||
  [ ! -d "$NODE_DIR/node_modules/puppeteer-core" ]; then
  mkdir -p "$NODE_DIR"
  cp tests/web/package.json tests/web/package-lock.json "$NODE_DIR/"
  (cd "$NODE_DIR" && npm ci --no-audit --no-fund --loglevel=error)
fi

# The desktop game and content server.
if [ -x build/dev/src/app/partygame ] && [ -x build/dev/tools/content-server/content-server ]; then
  DESKTOP=build/dev
else
  DESKTOP=build/release
  cmake --preset release >/dev/null
  cmake --build --preset release --target partygame content-server -j "${JOBS:-$(nproc)}"
fi

rm -rf "$OUT"
mkdir -p "$OUT/desktop" "$OUT/pki" "$OUT/content"

# The desktop's picture of the Beach card that the browser's must match.
(cd "$OUT/desktop" && "$ROOT/$DESKTOP/src/app/partygame" --headless \
  --script "$ROOT/tests/e2e/beach_turns.txt" --screen BeachGameScreen --seed 3 \
  --data-dir "$ROOT/$OUT/desktop/data" >log.txt 2>&1)

# A content server's certificate for 127.0.0.1 from a CA made for this run,
# and two published card files (as tests/e2e/run_online.sh has them).
pki=$OUT/pki
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Party game web test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=keyCertSign,cRLSign" \
  -keyout "$pki/ca.key" -out "$pki/ca.pem" 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
  -keyout "$pki/server.key" -out "$pki/server.csr" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' \
  >"$pki/ext.cnf"
openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" \
  -CAcreateserial -days 2 -extfile "$pki/ext.cnf" -out "$pki/server.pem" 2>/dev/null
python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])' \
  >"$pki/port"
cards=assets/language_files
mkdir -p "$OUT/content/beach/truth" "$OUT/content/classic/go"
cp "$cards/beach/truth/truth-en.json" "$OUT/content/beach/truth/truth-en.txt"
cp "$cards/classic/go/go-en.json" "$OUT/content/classic/go/go-en.txt"

NODE_PATH=$NODE_DIR/node_modules node tests/web/browser_test.js \
  --web build/web --e2e tests/e2e --scripts tests/web/scripts --out "$OUT" \
  --desktop-shots "$OUT/desktop" --server "$DESKTOP/tools/content-server/content-server" \
  --pki "$pki" "$@"
