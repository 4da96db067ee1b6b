#!/usr/bin/env bash
# Installs what is missing, builds, lays down a data tree and starts lokatio in it.
# Data root: $LOKATIO_DANE, by default ~/lokatio-dane.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
bash "$zrodla/tools/pakiety.sh"
bash "$zrodla/tools/buduj.sh"
korzen=${LOKATIO_DANE:-$HOME/lokatio-dane}
bash "$zrodla/tools/drzewo.sh" "$korzen"
cd "$korzen"
exec "$zrodla/build/bin/lokatio"
