#!/usr/bin/env bash
# run_script.sh BINARY SCRIPT OUTDIR [ARGS...]: one scripted headless run in a
# fresh data folder; OUTDIR keeps the log and whatever the script writes
# (screenshots, dumps: scripts name them relative to OUTDIR).
set -uo pipefail
bin=$1 script=$2 out=$3
shift 3
rm -rf "$out"
mkdir -p "$out/data"
cd "$out"
"$bin" --headless --script "$script" --data-dir "$out/data" "$@" >"$out/log.txt" 2>"$out/stderr.txt"
status=$?
tail -n 20 "$out/log.txt"
cat "$out/stderr.txt" >&2
exit $status
