#!/usr/bin/env bash
# Random and damaged files for every reader, under AddressSanitizer and UndefinedBehaviorSanitizer: a
# build tree of its own (build-san) with only the fuzz program built, then a few thousand inputs from
# two seeds. Any finding ends the run with an error.
set -euo pipefail
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
drzewo="$zrodla/build-san"
cmake -S "$zrodla" -B "$drzewo" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOKATIO_SANITIZERS=ON >/dev/null
cmake --build "$drzewo" -j"$(nproc)" --target fuzz_odczyt
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
for ziarno in 4 16; do
  "$drzewo/bin/fuzz_odczyt" 2000 "$ziarno"
done
