#!/usr/bin/env bash
# run_no_display.sh BINARY: a start in a window where there is no display says
# so in one line and exits 1 at once, instead of playing on a driver that
# shows nothing.
set -uo pipefail
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$bin" --data-dir "$data" 2>&1 >/dev/null)
status=$?
echo "$err"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1" >&2; exit 1; }
[ "$err" = "no display; use --headless for a run without a window" ] ||
  { echo "expected the one no-display line" >&2; exit 1; }
