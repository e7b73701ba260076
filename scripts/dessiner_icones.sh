#!/usr/bin/env bash
# Renders the PNG sizes of our icons from their SVG (rsvg-convert, Debian package librsvg2-bin).
# The PNGs are committed: run this after changing an SVG of assets/desktop/icons/.
set -euo pipefail
cd "$(dirname "$0")/../assets/desktop/icons"
for svg in *.svg; do
  for size in 16 24 32 48 64 128 256; do
    mkdir -p "$size"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$size/${svg%.svg}.png"
  done
done
