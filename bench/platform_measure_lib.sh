# Helpers for platform.measure.sh (sourced, also inside the Xvfb session).
# median_ms N CMD...: median wall time of N runs, in milliseconds.
median_ms() {
  local n=$1
  shift
  local times=() t0 t1
  for _ in $(seq "$n"); do
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((n + 1) / 2))p"
}
# max_rss_mb CMD...: peak resident memory of one run, in MB (GNU time).
max_rss_mb() {
  local f
  f=$(mktemp)
  command time -v -o "$f" "$@" >/dev/null 2>&1 || true
  awk '/Maximum resident/ {printf "%.1f", $6 / 1024}' "$f"
  rm -f "$f"
}
ratio() { awk "BEGIN{printf \"%.2f\", $1 / ($2 > 0 ? $2 : 1)}"; }
