#!/usr/bin/env bash
# Runs clang-tidy's bug-prone and performance checks (.clang-tidy) over the program's own
# sources, src/ and apps/, with the compile commands of a configured build folder (build/asan
# unless given). Fails on any finding and prints only the files that have one.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/asan}"
database="$build/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "No $database: configure that build first" >&2
  exit 1
fi
# Only the sources the build compiles: without the Qt parts there are no GUI commands.
root="$(pwd -P)"
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'apps/*.cpp' | while read -r f; do
  grep -qF "\"file\": \"$root/$f\"" "$database" && echo "$f"
done)
[ ${#files[@]} -eq 0 ] && exit 0
# The build's flags may be GCC's; clang need not know all of its warning options. A file's
# findings are printed together, without the count of the warnings hidden in other headers.
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I{} sh -c '
  out=$(clang-tidy -p "$1" --quiet --extra-arg=-Wno-unknown-warning-option "$2" 2>&1) || {
    printf "%s\n" "$out" | grep -v "warnings\? \(and [0-9]* errors\? \)\?generated\.$"
    exit 1
  }' sh "$build" {}
