#!/usr/bin/env bash
# platform.measure.sh BUILD: whole-process numbers of the desktop platform,
# side by side with bare SDL2 programs (bench/bare_sdl.cpp):
#   - process start to first drawn frame, headless (software renderer, frame
#     written as PNG by both), and the game's own start in a window under Xvfb
#     (the splash, one frame presented) against a bare window's
#   - peak memory (max RSS): a headless run of the platform test screen with
#     a screenshot, a headless Beach game (one throw of the die, nothing
#     drawn), and 3 s of the platform test screen in a window against a bare
#     window's.
# Goals: window start <= 1.5x the bare window, headless start <= 2x the bare
# program; headless peaks <= 40 MB (with the screenshot) and <= 24 MB (Beach);
# window peak <= 15 MB above the bare window.
set -euo pipefail
BUILD=$(cd "${1:-build/bench}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
game=$BUILD/src/app/partygame
out=$BUILD/bench/platform-measure
mkdir -p "$out"
bare=$out/bare_sdl
# shellcheck disable=SC2046
c++ -O2 -std=c++20 "$here/bare_sdl.cpp" -o "$bare" $(pkg-config --cflags --libs sdl2 SDL2_image)
cd "$out"
printf 'screenshot first.png\n' >first_frame.txt
printf 'frames 1\nquit\n' >window_first.txt
printf 'wait 3\nscreenshot later.png\n' >headless_run.txt
printf 'wait 3\nquit\n' >window_run.txt
printf 'wait 1.5\nswipe 960 800 1000 300 0.2\nwait 3\nquit\n' >beach_run.txt
game_args=(--test-screens --screen PlatformTestScene --data-dir "$out/data")

source "$here/platform_measure_lib.sh"

echo "start to first drawn frame, headless (median of 9):"
g=$(median_ms 9 "$game" --headless "${game_args[@]}" --script first_frame.txt)
b=$(median_ms 9 "$bare" headless bare.png)
echo "  partygame ${g} ms   bare SDL2 ${b} ms   ratio $(ratio "$g" "$b") (goal <= 2)"

echo "peak memory, headless run of 3 s with a screenshot:"
echo "  partygame $(max_rss_mb "$game" --headless "${game_args[@]}" --script headless_run.txt) MB (goal <= 40)"
echo "peak memory, headless Beach game, one throw:"
echo "  partygame $(max_rss_mb "$game" --headless --screen BeachGameScreen --data-dir "$out/data" \
  --script beach_run.txt) MB (goal <= 24)"

if command -v xvfb-run >/dev/null; then
  # One X server for all window runs, so its start-up is not counted. The
  # game starts as a player starts it: on the splash, without options.
  game=$game bare=$bare xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
    source "'"$here"'/platform_measure_lib.sh"
    echo "start to first drawn frame, window under Xvfb (median of 9):"
    g=$(median_ms 9 "$game" --data-dir data --script window_first.txt)
    b=$(median_ms 9 "$bare" window)
    echo "  partygame ${g} ms   bare SDL2 ${b} ms   ratio $(ratio "$g" "$b") (goal <= 1.5)"
    echo "peak memory, window run of 3 s:"
    gm=$(max_rss_mb "$game" --test-screens --screen PlatformTestScene --data-dir data \
      --script window_run.txt)
    bm=$(WAIT_MS=3000 max_rss_mb "$bare" window)
    echo "  partygame ${gm} MB   bare SDL2 window ${bm} MB   difference $(awk "BEGIN{printf \"%.1f\", $gm - $bm}") MB (goal <= 15)"
  '
else
  echo "window numbers skipped: xvfb-run is missing"
fi
