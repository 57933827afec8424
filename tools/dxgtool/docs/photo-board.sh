#!/usr/bin/env bash
# Makes docs/screenshots/dxgtool-sheet.png and dxgtool-photos-8x8.png: 34
# generated landscape "photos" (ImageMagick), packed with dxgtool, shown as a
# contact sheet and played on an 8 x 8 board under Xvfb.
# Usage: tools/dxgtool/docs/photo-board.sh BUILD_DIR   (from the top folder)
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath docs/screenshots)
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos" "$work/game"
skies=(skyblue-white steelblue-lightcyan orange-gold darkorange-pink navy-orchid lightskyblue-azure coral-khaki slateblue-peachpuff)
grounds=(green-darkgreen olivedrab-darkolivegreen khaki-sienna seagreen-teal tan-peru forestgreen-yellowgreen royalblue-navy lightgray-gray)
for i in $(seq 1 34); do
  s=${skies[$((i % 8))]}; g=${grounds[$(((i * 3) % 8))]}
  h=$((250 + (i * 37) % 200)); sx=$((100 + (i * 97) % 600)); sy=$((60 + (i * 53) % 150)); r=$((25 + (i * 13) % 50))
  convert -seed "$i" -size 800x600 "gradient:$s" \( -size 800x$h "plasma:$g" -blur 0x2 \) -gravity south -composite \
    -fill "rgba(255,250,200,0.9)" -draw "circle $sx,$sy $((sx + r)),$sy" \
    -fill "rgba(40,60,30,0.85)" -draw "polygon 0,$((600 - h)) $((i * 23 % 800)),$((600 - h - 60 - (i * 7) % 90)) 800,$((600 - h + 10)) 800,600 0,600" \
    \( -size 800x$((h / 2)) "plasma:$g" -blur 0x3 \) -gravity south -compose multiply -composite \
    -quality 88 "$work/photos/holiday $i.jpg"
done
"$build/tools/dxgtool/dxgtool" pack "$work/holiday.dxg" "$work/photos"
"$build/tools/dxgtool/dxgtool" sheet "$work/holiday.dxg" "$docs/dxgtool-sheet.png"
cp "$build/ui/zantrope" "$work/game/"
printf '[Main]\nLibName=%s\nWidth=8\nHeight=8\n' "$work/holiday.dxg" > "$work/game/Quorvel.ini"
cd "$work/game"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
  "./zantrope & sleep 0.5; python3 '$here/play8x8.py' 22 '$work/board.png'; kill %1"
convert "$work/board.png" -crop 640x499+191+134 +repage "$docs/dxgtool-photos-8x8.png"
