#!/usr/bin/env bash
# Peak memory of opening a generated scheme of about N elements (reading plus the field
# refresh, as `velmora-cli marks` does it), in kilobytes and in bytes per primitive. At 10 000
# elements the program's own start-up weighs in; the figure per primitive is for the large case.
#   bench/peak-memory.sh [N...]      (default: 10000 100000; needs the bench preset built)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=build/bench/apps/velmora-cli/velmora-cli
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for n in ${@:-10000 100000}; do
  scheme="$folder/generated-$n.vlm"
  "$cli" generate --elements "$n" --out "$scheme" 2>/dev/null
  primitives=$(grep -acE '^-?[0-9]+,-?[0-9]+:' "$scheme")
  /usr/bin/time -f '%M' -o "$folder/peak" "$cli" marks "$scheme" >/dev/null 2>&1
  peak=$(tail -n 1 "$folder/peak")
  echo "elements=$n primitives=$primitives peak_kb=$peak bytes_per_primitive=$((peak * 1024 / primitives))"
done
