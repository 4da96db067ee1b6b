#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (headless), the fuzz program also under the
# sanitizers in a build tree of its own.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
bash "$zrodla/tools/pakiety.sh"
bash "$zrodla/tools/buduj.sh"
bash "$zrodla/tools/fuzz_sanitizery.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$zrodla/build" -j"$(nproc)" --output-on-failure
