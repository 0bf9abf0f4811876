#!/usr/bin/env bash
# Runs every benchmark program of a build folder, then the whole-process
# measurements (bench/*.measure.sh), side by side in one run.
set -euo pipefail
BUILD=${1:-build/bench}
here=$(cd "$(dirname "$0")" && pwd)
for b in "$BUILD"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
for m in "$here"/*.measure.sh; do
  [ -x "$m" ] || continue
  echo "== $(basename "$m")"
  "$m" "$BUILD"
done
