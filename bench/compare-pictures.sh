#!/usr/bin/env bash
# Byte-for-byte comparison of the pictures two builds export, at every colour depth:
#   bench/compare-pictures.sh OLD-CLI NEW-CLI SCHEME...
# e.g. bench/compare-pictures.sh old/velmora-cli build/release/apps/velmora-cli/velmora-cli \
#        examples/*.vlm big.vlm
# Prints one line per scheme and depth; exits non-zero when any pair of files differs.
set -euo pipefail
old=$1
new=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for scheme in "$@"; do
    for depth in 1 4 8 15 16 24 32; do
        "$old" export "$scheme" "$work/old.bmp" --depth "$depth" >/dev/null 2>&1 || true
        "$new" export "$scheme" "$work/new.bmp" --depth "$depth" >/dev/null 2>&1 || true
        if [[ ! -e $work/old.bmp && ! -e $work/new.bmp ]]; then
            verdict="neither written"
        elif cmp -s "$work/old.bmp" "$work/new.bmp"; then
            verdict="same"
        else
            verdict="DIFFERENT"
            status=1
        fi
        echo "$scheme | depth $depth | $verdict"
        rm -f "$work/old.bmp" "$work/new.bmp"
    done
done
exit $status
