#!/usr/bin/env bash
# make_gallery.sh [BUILD]: plays the gallery scripts and the shell screenshot
# runs headless, then writes docs/screenshots/ (800 px wide) and its index.
# BUILD is a configured and built build folder (default build/dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build/dev}" && pwd)
game=$build/src/app/partygame
shrink=$build/tools/gallery/pngshrink
work=$build/gallery
out=$root/docs/screenshots
rm -rf "$work" && mkdir -p "$work" "$out"

run() {  # run NAME SCRIPT ARGS...: one headless run in its own folder
  local name=$1 script=$2
  shift 2
  mkdir -p "$work/$name/data"
  (cd "$work/$name" && "$game" --headless --script "$script" --data-dir "$work/$name/data" "$@" \
     >log.txt 2>&1) || { echo "gallery: $name failed, see $work/$name/log.txt" >&2; exit 1; }
}

run cards "$root/tools/gallery/cards.txt" --test-screens --screen CardGalleryScene
run classic_en "$root/tools/gallery/classic_en.txt" --screen ClassicGameScreen --seed 5
run classic_nl "$root/tools/gallery/classic_nl.txt" --seed 5
run beach_en "$root/tools/gallery/beach_en.txt" --screen BeachGameScreen --seed 3
run beach_nl "$root/tools/gallery/beach_nl.txt" --seed 3
run group_en "$root/tools/gallery/group_en.txt" --seed 9
run group_nl "$root/tools/gallery/group_nl.txt" --seed 9
for lang in en nl; do
  run house_cards_$lang "$root/tools/gallery/house_cards_$lang.txt" --screen MainMenuScene --seed 1
  run house_names_$lang "$root/tools/gallery/house_names_$lang.txt" --screen MainMenuScene --seed 1
  run house_timer_$lang "$root/tools/gallery/house_timer_$lang.txt" --screen MainMenuScene --seed 7
done
run shell_en "$root/tests/e2e/shell_screens_en.txt"
run shell_nl "$root/tests/e2e/shell_screens_nl.txt"

rm -f "$out"/*.png
for png in "$work"/*/*.png; do
  "$shrink" "$png" "$out/$(basename "$png")" 800
done

python3 "$root/tools/gallery/write_index.py" "$out"
echo "gallery: $(ls "$out"/*.png | wc -l) screenshots in $out"
