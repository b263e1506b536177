#!/usr/bin/env bash
# Brings translations/en/AREA.ts up to date with the texts marked in the given source folders,
# keeping the translations made so far; new texts come in unfinished, to be translated by hand.
# -I src lets lupdate see the classes behind tr(), whose contexts carry their namespace
# ("velmora::MainWindow"), as the program looks them up.
#   scripts/update-translation.sh app src/gui/app src/core/app apps/velmora
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 AREA FOLDER..." >&2
  exit 2
fi
cd "$(dirname "$0")/.."
area=$1
shift
mkdir -p translations/en
/usr/lib/qt6/bin/lupdate -I src "$@" -ts "translations/en/$area.ts" \
  -source-language ru_RU -target-language en_US \
  -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=TrNoop -locations none -no-obsolete
