#!/bin/sh
# Starts one of the suite's programs in its data root, as the menu entries do: the programs take the
# directory they are started in as their data root. The root is $LOKATIO_DANE, by default
# ~/lokatio-dane. The data tree is laid down there (lokatio-drzewo, which leaves what exists) whenever a
# folder of it is missing. When the root cannot be made or entered the program is started all the same,
# with the reason in LOKATIO_BLAD_DANYCH: it shows the reason in a window, which a start from the menu
# needs (it has no terminal), and ends.
set -u
bin=$(dirname "$0")
case "${1:-}" in
  lokatio | kuchnia | klienci | skrzyniak | kalendor) program=$1; shift ;;
  *) echo "Użycie: lokatio-uruchom lokatio|kuchnia|klienci|skrzyniak|kalendor [argumenty]" >&2; exit 2 ;;
esac
korzen=${LOKATIO_DANE:-$HOME/lokatio-dane}
powod=
if ! szczegoly=$("$bin/lokatio-drzewo" "$korzen" 2>&1); then
  # A root that is there but cannot be written (a read-only share) opens read-only in the programs.
  if [ -d "$korzen" ] && [ -x "$korzen" ] && [ -r "$korzen" ] && [ ! -w "$korzen" ]; then
    :
  else
    powod="Nie można założyć folderu danych $korzen ani jego podfolderów.

Szczegóły: $szczegoly"
  fi
fi
if [ -z "$powod" ] && ! cd "$korzen" 2>/dev/null; then
  powod="Nie można otworzyć folderu danych $korzen: brak uprawnień do niego."
fi
if [ -n "$powod" ]; then
  echo "$powod" >&2
  LOKATIO_BLAD_DANYCH=$powod
  export LOKATIO_BLAD_DANYCH
fi
exec "$bin/$program" "$@"
