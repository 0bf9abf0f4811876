#!/usr/bin/env bash
# run_window.sh BINARY SCRIPT OUTDIR [ARGS...]: one scripted run in a real
# window under Xvfb (needs xvfb-run from the xvfb package), in a fresh data
# folder; OUTDIR keeps the log and whatever the script writes.
set -uo pipefail
bin=$1 script=$2 out=$3
shift 3
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: run scripts/install-deps.sh" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
# No sound card here: the game falls back to the recorder by itself.
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --script "$script" --data-dir "$out/data" "$@" \
  >"$out/log.txt" 2>"$out/stderr.txt"
status=$?
tail -n 20 "$out/log.txt"
grep -v '^ALSA lib' "$out/stderr.txt" >&2
exit $status
