#!/usr/bin/env bash
# Installs a built tree into a temporary directory (DESTDIR, prefix /usr/local as `cmake --install`
# gives it) and checks what lies there: the programs and lokatio's network library, the data-tree tool
# and the launcher, a valid menu entry and icons for each program whose window class matches it, a
# Polish and an English manual page for every command, the nightly copy's systemd units, the package's
# documents. Then the installed launcher with data folders that are empty, missing, unusable or
# read-only, and the README's crontab line run as cron runs it.
set -euo pipefail
budowa=${1:?build directory}
zrodla="$(cd "$(dirname "$0")/.." && pwd)"
cel=$(mktemp -d)
trap 'rm -rf "$cel"' EXIT
DESTDIR="$cel" cmake --install "$budowa" --prefix /usr/local >/dev/null
prefiks="$cel/usr/local"

bledy=0
brak() { echo "brak: $1"; bledy=1; }
zle() { echo "$1"; bledy=1; }
programy=(lokatio kuchnia klienci)
wpisy=(lokatio lokatio-kuchnia lokatio-klienci)
if [ -f "$budowa/bin/skrzyniak" ]; then programy+=(skrzyniak); wpisy+=(lokatio-skrzyniak); fi
if [ -f "$budowa/bin/kalendor" ]; then programy+=(kalendor); wpisy+=(lokatio-kalendor); fi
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
  grep -qx 'Categories=Office;Finance;' "$plik" || zle "$wpis: kategorie"
  grep -qx "Icon=$wpis" "$plik" || zle "$wpis: ikona"
  # Taskbars match a window to its entry by the window's class, which is the program's name.
  program=$(sed -n 's/^Exec=lokatio-uruchom \([a-z]*\).*/\1/p' "$plik")
  grep -qx "StartupWMClass=$program" "$plik" || zle "$wpis: StartupWMClass różne od programu $program"
  [ -f "$prefiks/share/icons/hicolor/scalable/apps/$wpis.svg" ] || brak "$wpis.svg"
  for r in 16 32 48 64 128 256; do
    [ -f "$prefiks/share/icons/hicolor/${r}x${r}/apps/$wpis.png" ] || brak "${r}x${r}/$wpis.png"
  done
done
grep -q '^Keywords=.*ekran dotykowy' "$prefiks/share/applications/lokatio-kuchnia.desktop" \
  || zle "kuchnia: brak słowa kluczowego dla ekranu dotykowego"
for d in copyright changelog.gz przyklady/kopia.conf lokatio.pdf; do
  [ -f "$prefiks/share/doc/lokatio/$d" ] || brak "share/doc/lokatio/$d"
done
# The installed tree tool puts the user manual into a new data root, where "Opis" opens it.
"$prefiks/bin/lokatio-drzewo" "$cel/z-podrecznikiem" \
  && cmp -s "$prefiks/share/doc/lokatio/lokatio.pdf" "$cel/z-podrecznikiem/lokatio.pdf" \
  || zle "lokatio-drzewo nie położyło podręcznika w nowym folderze danych"
# Every command has its manual page in both languages, which man reads without a warning.
for p in "$prefiks"/bin/*; do
  p=$(basename "$p")
  for strona in "$prefiks/share/man/man1/$p.1.gz" "$prefiks/share/man/pl/man1/$p.1.gz"; do
    [ -f "$strona" ] || { brak "${strona#"$prefiks/"}"; continue; }
    zcat "$strona" | grep -q "^$p \\\\- " || zle "$strona: brak nazwy i opisu"
    if command -v man >/dev/null; then
      ostrzezenia=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$strona" 2>&1 >/dev/null || true)
      [ -z "$ostrzezenia" ] || zle "$strona: $ostrzezenia"
    fi
  done
done
for u in lokatio-kopia.service lokatio-kopia.timer; do
  [ -f "$cel/lib/systemd/system/$u" ] || brak "/lib/systemd/system/$u"
done

# The installed launcher, with a stand-in for the program that says where it was started and with
# what reason (the real programs show the reason in a window: tests/instalacja).
atrapa="$cel/atrapa"
mkdir -p "$atrapa"
cp "$prefiks/bin/lokatio-uruchom" "$prefiks/bin/lokatio-drzewo" "$atrapa/"
cat >"$atrapa/kuchnia" <<'EOF'
#!/bin/sh
printf '%s\n%s\n' "$(pwd)" "${LOKATIO_BLAD_DANYCH:-}" >"$ATRAPA_RAPORT"
exit 7
EOF
chmod +x "$atrapa/kuchnia"
export ATRAPA_RAPORT="$cel/raport"
uruchom() { LOKATIO_DANE=$1 "$atrapa/lokatio-uruchom" kuchnia 2>/dev/null; }
drzewoJest() { [ -d "$1/Admini" ] && [ -d "$1/Dane" ] && [ -d "$1/Koszty" ] && [ -d "$1/FONT" ]; }

mkdir "$cel/pusty" # an existing empty folder: the tree is laid down in it
kod=0
uruchom "$cel/pusty" || kod=$?
[ "$kod" = 7 ] || zle "lokatio-uruchom: kod $kod zamiast kodu programu"
drzewoJest "$cel/pusty" || zle "lokatio-uruchom: nie założył drzewa w pustym folderze"
[ "$(sed -n 1p "$cel/raport")" = "$cel/pusty" ] && [ -z "$(sed -n 2p "$cel/raport")" ] \
  || zle "lokatio-uruchom (pusty folder): $(cat "$cel/raport")"
rmdir "$cel/pusty/Koszty" # one folder missing: laid down again, what is there kept
echo dane >"$cel/pusty/Dane/umowy_n.dat"
uruchom "$cel/pusty" || true
drzewoJest "$cel/pusty" && [ "$(cat "$cel/pusty/Dane/umowy_n.dat")" = dane ] || zle "lokatio-uruchom: brakujący podfolder"
uruchom "$cel/nowy/dane" || true
drzewoJest "$cel/nowy/dane" || zle "lokatio-uruchom: nie założył nowego folderu danych"
touch "$cel/plik" # a folder that cannot be made: the program is started with the reason
uruchom "$cel/plik/dane" || true
grep -q '^Nie można założyć folderu danych '"$cel/plik/dane" "$cel/raport" || zle "lokatio-uruchom: brak przyczyny: $(cat "$cel/raport")"
# A read-only root with a folder missing is opened read-only, without a reason.
if unshare --user --map-root-user --mount true 2>/dev/null; then
  mkdir -p "$cel/ro/Admini"
  unshare --user --map-root-user --mount sh -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" "$1" &&
    LOKATIO_DANE=$1 "$2/lokatio-uruchom" kuchnia' sh "$cel/ro" "$atrapa" 2>/dev/null || true
  [ "$(sed -n 1p "$cel/raport")" = "$cel/ro" ] && [ -z "$(sed -n 2p "$cel/raport")" ] \
    || zle "lokatio-uruchom (folder tylko do odczytu): $(cat "$cel/raport")"
fi
if "$prefiks/bin/lokatio-uruchom" ls 2>/dev/null; then zle "lokatio-uruchom uruchomiło obcy program"; fi

# The README's crontab line, as cron runs it (PATH=/usr/bin:/bin, nothing else), with skrzyniak
# installed from this build under /usr/local. Needs a mount namespace of its own for that.
linia=$(sed -n 's/^    30 2 \* \* \* //p' "$zrodla/README.md")
[ -n "$linia" ] || zle "README: brak wiersza crontab"
if [ -n "$linia" ] && unshare --user --map-root-user --mount true 2>/dev/null; then
  dane="$cel/cron/dane"
  kopie="$cel/cron/kopie"
  mkdir -p "$kopie"
  "$prefiks/bin/lokatio-drzewo" "$dane"
  # lokatio writes skrzyniak_config.dat at its start: started once, it paints its window and ends.
  (cd "$dane" && QT_QPA_PLATFORM=offscreen LOKATIO_POMIAR_STARTU=1 timeout 60 "$prefiks/bin/lokatio" >/dev/null 2>&1) \
    || zle "lokatio nie uruchomił się w drzewie danych"
  polecenie=${linia//\/srv\/lokatio-dane/$dane}
  polecenie=${polecenie//\/srv\/kopie-lokatio/$kopie}
  polecenie=${polecenie//\/var\/log\/lokatio-skrzyniak.log/$cel/cron/log}
  kod=0
  unshare --user --map-root-user --mount sh -c 'mount --bind "$1" /usr/local/bin && exec env -i PATH=/usr/bin:/bin sh -c "$2"' \
    sh "$prefiks/bin" "$polecenie" || kod=$?
  [ "$kod" = 0 ] || zle "wiersz crontab z README: kod $kod: $(cat "$cel/cron/log" 2>/dev/null)"
  ls "$kopie"/kopia_lokatio_*.zip >/dev/null 2>&1 || zle "wiersz crontab z README nie zrobił kopii"
  grep -q "^$kopie/kopia_lokatio_" "$cel/cron/log" 2>/dev/null || zle "wiersz crontab z README: brak wpisu w dzienniku"
fi
exit $bledy
