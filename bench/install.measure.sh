#!/usr/bin/env bash
# install.measure.sh BUILD: the size of the game's install, as
# `cmake --install` writes it into an empty prefix, with its largest parts.
# Goal: <= 12 MB.
set -euo pipefail
BUILD=$(cd "${1:-build/bench}" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$BUILD" --prefix "$prefix" >/dev/null
mb() { du -sb "$1" | awk '{printf "%.1f", $1 / 1048576}'; }
echo "install size (cmake --install):"
echo "  total $(mb "$prefix") MB (goal <= 12)"
for part in bin lib share/partygame/pictures share/partygame/language_files share/partygame/sounds \
  share/icons; do
  [ -e "$prefix/$part" ] && echo "    $part $(mb "$prefix/$part") MB"
done
