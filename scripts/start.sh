#!/usr/bin/env bash
# Builds if needed and starts Velmora's main job with the bundled library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target velmora-cli >/dev/null
exec build/release/apps/velmora-cli/velmora-cli --library data/LIBRARY/LIBRARY.INI library "$@"
