#!/usr/bin/env bash
# make web-bench: the browser build (build/web, from make web) measured, the
# figures side by side from one run:
#   - Lighthouse 12's performance audit (its default mobile settings: a
#     mid-range phone on a slow 4G network, simulated), three runs against
#     build/web served as a well set up static host serves it
#     (bench/web/serve.js), and their median;
#   - the browser suite's first visit through emulated good-4G and slow-3G
#     networks (bytes, time to a playable menu) and each game's frame rate.
# Results go to build/web-bench/ (the Lighthouse reports, summary.txt).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
cd "$ROOT"
OUT=build/web-bench
NODE_DIR=build/web-bench-node
RUNS=${RUNS:-3}

if [ ! -f build/web/partygame.wasm ]; then
  echo "web-bench: no browser build in build/web; run make web" >&2
  exit 1
fi
if ! cmp -s bench/web/package-lock.json "$NODE_DIR/installed-from.json" ||
  [ ! -d "$NODE_DIR/node_modules/lighthouse" ]; then
  mkdir -p "$NODE_DIR"
  cp bench/web/package.json bench/web/package-lock.json "$NODE_DIR/"
  # npm install rather than ci: a package deep in Lighthouse asks for the
  # "latest" of another, which the lock file cannot pin.
  (cd "$NODE_DIR" && npm install --no-audit --no-fund --loglevel=error)
  cp bench/web/package-lock.json "$NODE_DIR/installed-from.json"
fi
rm -rf "$OUT"
mkdir -p "$OUT"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
node bench/web/serve.js build/web "$port" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
sleep 0.5

flags="--headless=new --use-gl=swiftshader --enable-unsafe-swiftshader"
[ "$(id -u)" = 0 ] && flags="$flags --no-sandbox"
for i in $(seq 1 "$RUNS"); do
  CHROME_PATH=/usr/bin/chromium "$NODE_DIR/node_modules/.bin/lighthouse" \
    "http://127.0.0.1:$port/" --only-categories=performance --output=json --output=html \
    --output-path="$OUT/lighthouse-$i" --chrome-flags="$flags" --quiet
done
kill $server 2>/dev/null || true

node -e '
const fs = require("fs");
const out = process.argv[1], runs = Number(process.argv[2]);
const rows = [];
for (let i = 1; i <= runs; ++i) {
  const r = JSON.parse(fs.readFileSync(`${out}/lighthouse-${i}.report.json`));
  const a = (id) => r.audits[id].numericValue;
  rows.push({score: Math.round(r.categories.performance.score * 100), fcp: a("first-contentful-paint"),
             lcp: a("largest-contentful-paint"), tbt: a("total-blocking-time"),
             tti: a("interactive"), si: a("speed-index"), cls: a("cumulative-layout-shift")});
}
const median = (k) => rows.map((x) => x[k]).sort((x, y) => x - y)[Math.floor(rows.length / 2)];
const s = (ms) => (ms / 1000).toFixed(2) + " s";
let text = "Lighthouse 12, mobile, " + runs + " runs: scores " + rows.map((x) => x.score).join(", ") + "\n";
text += `median: performance ${median("score")}, LCP ${s(median("lcp"))}, total blocking ` +
        `${Math.round(median("tbt"))} ms, interactive ${s(median("tti"))}, FCP ${s(median("fcp"))}, ` +
        `speed index ${s(median("si"))}, CLS ${median("cls").toFixed(3)}\n`;
fs.writeFileSync(`${out}/summary.txt`, text);
process.stdout.write(text);
' "$OUT" "$RUNS"

# The first visit through emulated networks and the games' frame rates,
# from the browser suite.
./tests/web/run.sh --only firstVisitNetwork,gameFrameRates | tee "$OUT/browser.txt"
cp build/web-test/figures.json "$OUT/browser-figures.json"
grep -h '^FIGURE\|frame rate' "$OUT/browser.txt" >>"$OUT/summary.txt" || true
echo "web-bench: summary in $OUT/summary.txt"
