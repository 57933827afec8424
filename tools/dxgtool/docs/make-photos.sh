#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes 34 generated landscape "photos" (ImageMagick) into DIR, for the
# screenshots of photo sets.
# Usage: tools/dxgtool/docs/make-photos.sh DIR
set -euo pipefail
work=$1
mkdir -p "$work"
skies=(skyblue-white steelblue-lightcyan orange-gold darkorange-pink
       navy-orchid lightskyblue-azure coral-khaki slateblue-peachpuff)
grounds=(green-darkgreen olivedrab-darkolivegreen khaki-sienna seagreen-teal
         tan-peru forestgreen-yellowgreen royalblue-navy lightgray-gray)
for i in $(seq 1 34); do
  s=${skies[$((i % 8))]}; g=${grounds[$(((i * 3) % 8))]}
  h=$((250 + (i * 37) % 200)); sx=$((100 + (i * 97) % 600)); sy=$((60 + (i * 53) % 150)); r=$((25 + (i * 13) % 50))
  convert -seed "$i" -size 800x600 "gradient:$s" \( -size 800x$h "plasma:$g" -blur 0x2 \) -gravity south -composite \
    -fill "rgba(255,250,200,0.9)" -draw "circle $sx,$sy $((sx + r)),$sy" \
    -fill "rgba(40,60,30,0.85)" -draw "polygon 0,$((600 - h)) $((i * 23 % 800)),$((600 - h - 60 - (i * 7) % 90)) 800,$((600 - h + 10)) 800,600 0,600" \
    \( -size 800x$((h / 2)) "plasma:$g" -blur 0x3 \) -gravity south -compose multiply -composite \
    -quality 88 "$work/holiday $i.jpg"
done
