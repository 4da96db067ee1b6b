#!/usr/bin/env bash
# Draws the PNG sizes of the programs' icons from their SVGs (needs rsvg-convert, package librsvg2-bin).
# The PNGs are committed: run this only after changing an SVG.
set -euo pipefail
hicolor="$(cd "$(dirname "$0")/.." && pwd)/instalacja/ikony/hicolor"
for svg in "$hicolor"/scalable/apps/*.svg; do
  for rozmiar in 16 32 48 64 128 256; do
    mkdir -p "$hicolor/${rozmiar}x${rozmiar}/apps"
    rsvg-convert -w "$rozmiar" -h "$rozmiar" "$svg" -o "$hicolor/${rozmiar}x${rozmiar}/apps/$(basename "$svg" .svg).png"
  done
done
