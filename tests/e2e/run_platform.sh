#!/usr/bin/env bash
# run_platform.sh MODE BINARY SHOT_CHECK SCRIPT OUTDIR: plays the platform test
# screen script, headless (MODE headless) or in a real window under Xvfb (MODE
# xvfb), then checks its screenshots. OUTDIR keeps them, the log and stderr.
set -uo pipefail
mode=$1 bin=$2 check=$3 script=$4 out=$5
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
args=(--test-screens --screen PlatformTestScene --script "$script" --data-dir "$out/data")
if [ "$mode" = xvfb ]; then
  if ! command -v xvfb-run >/dev/null; then
    echo "xvfb-run is missing: run scripts/install-deps.sh" >&2
    exit 1
  fi
  # No sound card here: the game falls back to the recorder by itself.
  xvfb-run -a -s "-screen 0 1280x720x24" "$bin" "${args[@]}" >log.txt 2>stderr.txt
else
  "$bin" --headless "${args[@]}" >log.txt 2>stderr.txt
fi
status=$?
tail -n 20 log.txt
grep -v '^ALSA lib' stderr.txt >&2
[ $status -eq 0 ] || exit $status
# Not blank; the button (design rectangle 760,600 400x160) darkens while held;
# the cube (right third of the screen) turns.
"$check" blank rest.png &&
  "$check" darker rest.png pressed.png 780 620 360 120 &&
  "$check" differs pressed.png later.png 1250 100 670 800
