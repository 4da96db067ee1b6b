#!/bin/sh
# Starts one of the suite's programs in its data root: the programs take the directory they are started
# in as their data root. The root is $LOKATIO_DANE, by default ~/lokatio-dane; when it does not exist yet
# the data tree is laid down there first (lokatio-drzewo).
set -eu
bin=$(dirname "$0")
case "${1:-}" in
  lokatio | kuchnia | klienci | skrzyniak | kalendor) program=$1; shift ;;
  *) echo "Użycie: lokatio-uruchom lokatio|kuchnia|klienci|skrzyniak|kalendor [argumenty]" >&2; exit 2 ;;
esac
korzen=${LOKATIO_DANE:-$HOME/lokatio-dane}
[ -d "$korzen" ] || "$bin/lokatio-drzewo" "$korzen"
cd "$korzen"
exec "$bin/$program" "$@"
