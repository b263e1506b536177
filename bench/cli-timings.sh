#!/usr/bin/env bash
# Wall time and peak memory of velmora-cli commands, the median of three runs each, for one or
# more builds run in turn on the same load:
#   bench/cli-timings.sh "COMMAND ARGS..." CLI...
# e.g. bench/cli-timings.sh "marks big.vlm" old/velmora-cli build/release/apps/velmora-cli/velmora-cli
# Prints one line per build: seconds and kilobytes.
set -euo pipefail
command=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
median() { sort -n | sed -n 2p; }
declare -A seconds kilobytes
for round in 1 2 3; do
    for cli in "$@"; do
        # shellcheck disable=SC2086 # the command's words are meant to split
        /usr/bin/time -f '%e %M' -o "$log" "$cli" $command >/dev/null 2>&1 || true
        # A command that exits non-zero (check with findings) has a line about it first.
        read -r s k < <(tail -n 1 "$log")
        seconds[$cli]+="$s"$'\n'
        kilobytes[$cli]+="$k"$'\n'
    done
done
for cli in "$@"; do
    echo "$command | $cli | $(printf '%s' "${seconds[$cli]}" | median) s | $(printf '%s' "${kilobytes[$cli]}" | median) KB"
done
