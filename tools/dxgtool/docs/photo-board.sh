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
"$here/make-photos.sh" "$work/photos"
"$build/tools/dxgtool/dxgtool" pack "$work/holiday.dxg" "$work/photos"
"$build/tools/dxgtool/dxgtool" sheet "$work/holiday.dxg" "$docs/dxgtool-sheet.png"
cp "$build/ui/zantrope" "$work/game/"
printf '[Main]\nLibName=%s\nWidth=8\nHeight=8\n' "$work/holiday.dxg" > "$work/game/Quorvel.ini"
cd "$work/game"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c \
  "./zantrope & sleep 0.5; python3 '$here/play8x8.py' 22 '$work/board.png'; kill %1"
convert "$work/board.png" -crop 640x499+191+134 +repage "$docs/dxgtool-photos-8x8.png"
