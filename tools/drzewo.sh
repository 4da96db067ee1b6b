#!/usr/bin/env bash
# Lays down the data tree under the given data root (the programs themselves create no directories).
set -euo pipefail
korzen=${1:?data root}
mkdir -p "$korzen"
for k in Teczun Planuk Admini Lokatio Dane Dokumenty Komentarze Koperta Koperty Koszty Kuchnia Notatki Opisy \
         Papeteria Terminarz FONT; do
  mkdir -p "$korzen/$k"
done
