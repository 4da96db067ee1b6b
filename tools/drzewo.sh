#!/usr/bin/env bash
# Lays down the data tree under the given data root (the programs themselves create no directories).
set -euo pipefail
korzen=${1:?data root}
mkdir -p "$korzen"
for k in Teczun Planuk Admini Lokatio Dane Dokumenty Komentarze Koperta Koperty Koszty Kuchnia Notatki Opisy \
         Papeteria Terminarz FONT Kalendor Kalendor/Kanaly; do
  mkdir -p "$korzen/$k"
done
# A copy of the user manual, which "Opis" in lokatio opens: from the installation (or the build tree, for a
# tree laid down from the sources), or from $LOKATIO_PODRECZNIK when set (empty: none). A manual that is
# there already, in any letter case, is kept.
bin=$(dirname "$0")
if [ -z "${LOKATIO_PODRECZNIK+x}" ]; then
  for p in "$bin/../share/doc/lokatio/lokatio.pdf" "$bin/../build/share/doc/lokatio/lokatio.pdf"; do
    if [ -f "$p" ]; then LOKATIO_PODRECZNIK=$p; break; fi
  done
fi
if [ -f "${LOKATIO_PODRECZNIK:-}" ] && ! ls -A "$korzen" | grep -ix 'lokatio\.pdf' >/dev/null; then
  kopia=$(mktemp "$korzen/.lokatio.pdf.XXXXXX")
  cp "$LOKATIO_PODRECZNIK" "$kopia" && chmod 644 "$kopia" && mv -n "$kopia" "$korzen/lokatio.pdf"
  rm -f "$kopia"
fi
