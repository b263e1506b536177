#!/usr/bin/env bash
# Builds if needed and opens Velmora on an example scheme with the bundled library. Arguments
# replace the example: scripts/start.sh my.vlm
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build/release/CMakeCache.txt ] || cmake --preset release >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cmake --build --preset release -j "$(nproc)" --target velmora-cli >/dev/null
  echo "No display (DISPLAY or WAYLAND_DISPLAY) is set: Velmora is a desktop program." >&2
  echo "Listing the bundled library with velmora-cli instead." >&2
  exec build/release/apps/velmora-cli/velmora-cli --library data/LIBRARY/LIBRARY.INI library
fi
cmake --build --preset release -j "$(nproc)" --target velmora >/dev/null
if [ $# -eq 0 ]; then
  set -- examples/substation.vlm
fi
exec build/release/apps/velmora/velmora "$@"
