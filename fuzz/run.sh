#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS [TARGET...]: runs each fuzz target (all three when
# none is named) for SECONDS, one after the other, and says which failed.
#
# Each target grows its own corpus under BUILD_DIR/fuzz-work/corpus/, so local
# runs pick up where the last one stopped; the seeds are read from where they
# live (the shipped card files, fuzz/seeds/) or made here from them, never
# copied into the repository. A failing input lands in
# BUILD_DIR/fuzz-work/crashes/; replay it with `BUILD_DIR/fuzz/TARGET FILE`.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(card_file_fuzz manifest_fuzz settings_fuzz)

work=$build/fuzz-work
made=$work/made-seeds
cards=$root/assets/language_files
rm -rf "$made"
mkdir -p "$work/crashes" "$made/cards" "$made/manifest"

# Shipped card files as the other byte orders a card editor may save.
for f in classic/truth/truth-nl.json beach/battle/battle-en.json; do
  name=$(echo "$f" | tr / _)
  { printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$cards/$f"; } >"$made/cards/le_$name"
  { printf '\xFE\xFF'; iconv -f UTF-8 -t UTF-16BE "$cards/$f"; } >"$made/cards/be_$name"
  { printf '\xEF\xBB\xBF'; cat "$cards/$f"; } >"$made/cards/bom_$name"
done

# The manifest a content server publishing the shipped card files would serve.
{
  sep='['
  while IFS= read -r f; do
    key=${f#"$cards"/}
    printf '%s\n {"ETag":"\\"%s\\"","BucketName":"cards","Key":"%s","LastModified":"2024-05-01T10:00:00.000Z","Owner":"content-server","Size":%s}' \
      "$sep" "$(md5sum <"$f" | cut -d' ' -f1)" "${key%.json}.txt" "$(stat -c %s "$f")"
    sep=','
  done < <(find "$cards" -name '*.json' | sort)
  printf '\n]\n'
} >"$made/manifest/shipped.json"

passed=0 failed=0 failures=()
for t in "${targets[@]}"; do
  case $t in
    card_file_fuzz)
      seeds=("$cards" "$root/fuzz/seeds/cards" "$made/cards")
      opts=(-max_len=16384 -dict="$root/fuzz/card_file.dict") ;;
    manifest_fuzz)
      seeds=("$root/fuzz/seeds/manifest" "$made/manifest")
      opts=(-max_len=16384) ;;
    settings_fuzz)
      seeds=("$root/fuzz/seeds/settings")
      opts=(-max_len=4096) ;;
    *) echo "run.sh: no fuzz target '$t'" >&2; exit 2 ;;
  esac
  corpus=$work/corpus/$t
  mkdir -p "$corpus"
  echo "== $t: ${seconds}s"
  if "$build/fuzz/$t" "${opts[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/$t-" "$corpus" "${seeds[@]}" \
    </dev/null 2>&1 | grep -v -E '^#[0-9]+\s+(NEW|REDUCE)|# Uses: [0-9]+$|Recommended dictionary'; [ "${PIPESTATUS[0]}" -eq 0 ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$t")
  fi
done
[ $failed -eq 0 ] || echo "fuzz: failing targets: ${failures[*]} (inputs in $work/crashes/)"
echo "fuzz: $passed passed, $failed failed"
[ $failed -eq 0 ]
