#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshots/scale2-title.png and scale2-board-8x8.png: the game
# at QT_SCALE_FACTOR=2 under Xvfb, the title and an 8 x 8 board with pairs
# found and a tile turning, clicked through XTest.
# Usage: tests/surface/scale2-shots.sh BUILD_DIR   (from the top folder)
set -euo pipefail
build=$(realpath "$1")
docs=$(realpath docs/screenshots)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/ui/zantrope" "$build/ui/Zantrope.dxg" "$work/"
printf '[Main]\nLibName=\nWidth=8\nHeight=8\n' > "$work/Quorvel.ini"
cat > "$work/play.py" <<'PY'
# Clicks in logical pixels of the surface; the window is centred on the screen.
import ctypes, subprocess, sys, time
from ctypes import c_void_p, c_int, c_uint, c_ulong
X = ctypes.cdll.LoadLibrary('libX11.so.6'); T = ctypes.cdll.LoadLibrary('libXtst.so.6')
X.XOpenDisplay.restype = c_void_p; X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XFlush.argtypes = [c_void_p]
T.XTestFakeMotionEvent.argtypes = [c_void_p, c_int, c_int, c_int, c_ulong]
T.XTestFakeButtonEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
d = X.XOpenDisplay(None)
out = sys.argv[1]
def window():
    info = subprocess.run(['xwininfo', '-root', '-children'], capture_output=True, text=True).stdout
    for line in info.splitlines():
        if '("zantrope"' in line:  # the main window, by its class
            geo = line.split()[-2]  # WxH+X+Y
            wh, x, y = geo.split('+')[0], geo.split('+')[1], geo.split('+')[2]
            w, h = map(int, wh.split('x'))
            return int(x), int(y), w, h
    raise SystemExit('no window')
def shot(name):
    x, y, w, h = window()
    subprocess.run(['import', '-window', 'root', '-crop', f'{w}x{h}+{x}+{y}', '+repage', f'{out}/{name}'], check=True)
def click(lx, ly):
    x, y, w, h = window()
    # The surface fills the window's width and sits at its bottom, under the menu.
    sx, sy = x + lx * 2, y + h - 960 + ly * 2
    T.XTestFakeMotionEvent(d, -1, sx, sy, 0); X.XFlush(d); time.sleep(0.05)
    T.XTestFakeButtonEvent(d, 1, 1, 0); X.XFlush(d); time.sleep(0.05)
    T.XTestFakeButtonEvent(d, 1, 0, 0); X.XFlush(d)
def tile(col, row):
    return (col - 1) * 76 + 20 + 33, (row - 1) * 56 + 10 + 23
def grab():
    x, y, w, h = window()
    data = subprocess.run(['import', '-window', 'root', '-crop', f'{w}x{h}+{x}+{y}', '-depth', '8', 'ppm:-'],
                          capture_output=True).stdout
    parts = data.split(b'\n', 3)
    gw, gh = map(int, parts[1].split())
    return gw, gh, parts[3]
def sig(img, col, row):
    # Mean colours of a 4 x 3 grid inside the tile, in device pixels.
    w, h, b = img
    lx, ly = tile(col, row)
    x0, y0 = lx * 2 - 56, h - 960 + ly * 2 - 36
    s = []
    for gy in range(3):
        for gx in range(4):
            acc = [0, 0, 0]; n = 0
            for yy in range(y0 + gy * 24, y0 + gy * 24 + 24, 4):
                for xx in range(x0 + gx * 28, x0 + gx * 28 + 28, 4):
                    i = (yy * w + xx) * 3; acc = [a + c for a, c in zip(acc, b[i:i + 3])]; n += 1
            s.append(tuple(a // n // 8 for a in acc))
    return tuple(s)
time.sleep(3)
shot('scale2-title.png')
click(320, 240)
time.sleep(5)
cells = [(c, r) for r in range(1, 9) for c in range(1, 9)]
back = sig(grab(), 1, 1)
seen, matched = {}, set()
# Learn the faces two tiles at a time; an odd pair is turned back by a click.
for a, b in zip(cells[0::2], cells[1::2]):
    click(*tile(*a)); time.sleep(0.8)
    click(*tile(*b)); time.sleep(0.8)
    img = grab()
    seen[a], seen[b] = sig(img, *a), sig(img, *b)
    if seen[a] == seen[b]:
        matched.update((a, b))
    else:
        click(*tile(*a)); time.sleep(0.8)
groups = {}
for c, s in seen.items():
    if c not in matched and s != back: groups.setdefault(s, []).append(c)
pairs = [g for g in groups.values() if len(g) == 2]
for a, b in pairs[:9]:
    click(*tile(*a)); time.sleep(0.8)
    click(*tile(*b)); time.sleep(0.8)
# One face open and one caught turning.
if len(pairs) > 11:
    click(*tile(*pairs[10][0])); time.sleep(0.8)
    click(*tile(*pairs[11][0])); time.sleep(0.2)
shot('scale2-board-8x8.png')
PY
cd "$work"
xvfb-run -a -s "-screen 0 2048x1536x24" bash -c \
  "QT_SCALE_FACTOR=2 ./zantrope & sleep 0.5; python3 play.py '$work'; kill %1"
cp "$work/scale2-title.png" "$work/scale2-board-8x8.png" "$docs/"
