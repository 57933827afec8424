#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshots/zoom200-*.png and zoom125-*.png (the window at 200 %
# and at 125 % on a 1920 x 1080 screen) and full4k-*.png (full screen on 3840 x 2160): the title, and an
# 8 x 8 board with faces up in the bundled set and in a photo set.
# Usage: tests/ui/zoom-shots.sh BUILD_DIR   (from the top folder)
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath docs/screenshots)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tools/dxgtool/docs/make-photos.sh "$work/photos"
"$build/tools/dxgtool/dxgtool" pack "$work/holiday.dxg" "$work/photos" > /dev/null
shots="$build/tests/ui/ui_zoom_screenshots"
xvfb-run -a -s "-screen 0 1920x1080x24" "$shots" "$work" zoom200 200 "$build/ui/Zantrope.dxg" "$work/holiday.dxg"
xvfb-run -a -s "-screen 0 1920x1080x24" "$shots" "$work" zoom125 125 "$build/ui/Zantrope.dxg" "$work/holiday.dxg"
# Full screen needs a window manager on X: a 3840 x 2160 offscreen screen instead.
printf '{"screens": [{"name": "uhd", "x": 0, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}' \
  > "$work/uhd.json"
QT_QPA_PLATFORM="offscreen:configfile=$work/uhd.json" \
  "$shots" "$work" full4k full "$build/ui/Zantrope.dxg" "$work/holiday.dxg"
cp "$work"/zoom200-*.png "$work"/zoom125-*.png "$work"/full4k-*.png "$docs/"
