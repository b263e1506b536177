#!/usr/bin/env bash
# Runs every command of velmora-cli that prints computed values (marks, values, check, faults,
# cables, the summaries of report and the round trip's file) with two builds of the program, over the examples, the
# test data's schemes and generated schemes (balanced trees and chains), by every
# short-circuit method, and compares what they print and write. Lists every difference and
# exits 1 when there is one.
#   scripts/compare-printed-values.sh OLD_CLI NEW_CLI [GENERATOR_CLI]
# The generator (default NEW_CLI) writes the generated schemes, so that both builds read the
# same files even when only one of them can generate chains.
set -uo pipefail
cd "$(dirname "$0")/.."
old=$(realpath "$1")
new=$(realpath "$2")
generator=$(realpath "${3:-$2}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

schemes=(examples/*.vlm $(find tests/data -name '*.vlm' | sort))
for shape in "--elements 2000" "--elements 10000" "--elements 3000 --depth 2" \
    "--elements 1000 --chain" "--elements 10000 --chain"; do
    name=$work/generated-$(echo "$shape" | tr -c 'a-z0-9' '_').vlm
    "$generator" generate $shape --out "$name" >/dev/null 2>&1
    schemes+=("$name")
done

ones=1111111111111111111111111111111111111111
# A command's words after the scheme follow it; summaries of the kinds every network has.
commands=("marks" "values" "check" "faults" "cables" "roundtrip" "report К $ones"
    "report QF $ones" "report T $ones" "report Ш $ones" "report M $ones")
runs=0
differences=0
for scheme in "${schemes[@]}"; do
    for method in classic gost iec; do
        for command in "${commands[@]}"; do
            for build in old new; do
                cli=$old
                [ "$build" = new ] && cli=$new
                out=$work/$build
                rm -f "$out.file"
                read -r -a words <<<"$command"
                if [ "$command" = roundtrip ]; then
                    "$cli" --method "$method" roundtrip "$scheme" "$out.file" \
                        >"$out.stdout" 2>"$out.stderr"
                else
                    "$cli" --method "$method" "${words[0]}" "$scheme" "${words[@]:1}" \
                        >"$out.stdout" 2>"$out.stderr"
                fi
                echo "exit $?" >>"$out.stdout"
                [ -f "$out.file" ] || : >"$out.file"
            done
            runs=$((runs + 1))
            for part in stdout stderr file; do
                if ! cmp -s "$work/old.$part" "$work/new.$part"; then
                    differences=$((differences + 1))
                    echo "differs: $command --method $method $scheme ($part)"
                    diff "$work/old.$part" "$work/new.$part" | head -n 6
                fi
            done
        done
    done
done
echo "schemes=${#schemes[@]} runs=$runs differences=$differences"
[ "$differences" -eq 0 ]
