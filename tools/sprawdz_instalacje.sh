#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks what lies there: the programs and lokatio's
# network library, the data-tree tool and the launcher, a valid menu entry and icons for each program,
# the package's documents.
# Then lays down a data tree with the installed tool and starts nothing.
set -euo pipefail
budowa=${1:?build directory}
prefiks=$(mktemp -d)
trap 'rm -rf "$prefiks"' EXIT
cmake --install "$budowa" --prefix "$prefiks" >/dev/null

bledy=0
brak() { echo "brak: $1"; bledy=1; }
programy=(lokatio kuchnia klienci)
wpisy=(lokatio lokatio-kuchnia lokatio-klienci)
if [ -f "$budowa/bin/skrzyniak" ]; then programy+=(skrzyniak); wpisy+=(lokatio-skrzyniak); fi
for p in "${programy[@]}" lokatio-drzewo lokatio-uruchom; do
  [ -x "$prefiks/bin/$p" ] || brak "bin/$p"
done
# The update download's network library, loaded by lokatio from the library directory beside bin/.
[ -n "$(find "$prefiks"/lib* -path '*/lokatio/wtyczki/liblokatio_siec.so' 2>/dev/null)" ] \
  || brak "lib/lokatio/wtyczki/liblokatio_siec.so"
for wpis in "${wpisy[@]}"; do
  plik="$prefiks/share/applications/$wpis.desktop"
  [ -f "$plik" ] || { brak "$plik"; continue; }
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$plik" || bledy=1
  fi
  grep -qx 'Categories=Office;Finance;' "$plik" || { echo "$wpis: kategorie"; bledy=1; }
  grep -qx "Icon=$wpis" "$plik" || { echo "$wpis: ikona"; bledy=1; }
  [ -f "$prefiks/share/icons/hicolor/scalable/apps/$wpis.svg" ] || brak "$wpis.svg"
  for r in 16 32 48 64 128 256; do
    [ -f "$prefiks/share/icons/hicolor/${r}x${r}/apps/$wpis.png" ] || brak "${r}x${r}/$wpis.png"
  done
done
grep -q '^Keywords=.*ekran dotykowy' "$prefiks/share/applications/lokatio-kuchnia.desktop" \
  || { echo "kuchnia: brak słowa kluczowego dla ekranu dotykowego"; bledy=1; }
for d in copyright changelog.gz; do
  [ -f "$prefiks/share/doc/lokatio/$d" ] || brak "share/doc/lokatio/$d"
done

# The installed tool lays down a data tree anywhere; the launcher lays it down where it is missing.
"$prefiks/bin/lokatio-drzewo" "$prefiks/dane" && [ -d "$prefiks/dane/Admini" ] && [ -d "$prefiks/dane/Dokumenty" ] \
  || { echo "lokatio-drzewo nie założyło drzewa"; bledy=1; }
if "$prefiks/bin/lokatio-uruchom" ls 2>/dev/null; then echo "lokatio-uruchom uruchomiło obcy program"; bledy=1; fi
exit $bledy
