# SPDX-License-Identifier: GPL-3.0-or-later
# Plays an 8 x 8 game of the running Zantrope on $DISPLAY through XTest: opens
# every tile once to learn the pictures, then clears N pairs (argument) and
# leaves a tile turning; saves the screen to the second argument.
# The window is assumed centred on a 1024 x 768 screen (Xvfb, no window manager).
import ctypes, subprocess, time, sys, os
from ctypes import c_void_p, c_int, c_uint, c_ulong
X = ctypes.cdll.LoadLibrary('libX11.so.6'); T = ctypes.cdll.LoadLibrary('libXtst.so.6')
X.XOpenDisplay.restype = c_void_p; X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XFlush.argtypes = [c_void_p]
T.XTestFakeMotionEvent.argtypes = [c_void_p, c_int, c_int, c_int, c_ulong]
T.XTestFakeButtonEvent.argtypes = [c_void_p, c_uint, c_int, c_ulong]
d = X.XOpenDisplay(None)
def click(x, y):
    T.XTestFakeMotionEvent(d, -1, x, y, 0); X.XFlush(d); time.sleep(0.05)
    T.XTestFakeButtonEvent(d, 1, 1, 0); X.XFlush(d); time.sleep(0.05)
    T.XTestFakeButtonEvent(d, 1, 0, 0); X.XFlush(d)
def shot():
    data = subprocess.run(['import', '-window', 'root', '-depth', '8', 'ppm:-'], capture_output=True).stdout
    # P6\nW H\n255\n
    parts = data.split(b'\n', 3)
    w, h = map(int, parts[1].split()); return w, h, parts[3]
def px(img, x, y):
    w, h, b = img; i = (y * w + x) * 3; return b[i], b[i+1], b[i+2]
time.sleep(3)
click(300, 300)           # title: start a game
time.sleep(6)
img = shot()
ox, oy = 191, 153
print('surface at', ox, oy)
def rect(i):
    col, row = i % 8 + 1, i // 8 + 1
    return ox + (col - 1) * 76 + 20, oy + (row - 1) * 56 + 10
def sig(img, i):
    x0, y0 = rect(i); s = []
    for gy in range(3):
        for gx in range(4):
            acc = [0, 0, 0]; n = 0
            for y in range(y0 + 4 + gy * 12, y0 + 4 + gy * 12 + 12, 3):
                for x in range(x0 + 4 + gx * 14, x0 + 4 + gx * 14 + 14, 3):
                    p = px(img, x, y); acc = [a + c for a, c in zip(acc, p)]; n += 1
            s.append(tuple(a // n // 6 for a in acc))
    return tuple(s)
backsig = sig(img, 0)
seen = {}
for i in range(64):
    x, y = rect(i); click(x + 33, y + 23); time.sleep(0.9)
    im = shot(); s = sig(im, i)
    if s == backsig:  # that click only turned two odd tiles back
        click(x + 33, y + 23); time.sleep(0.9)
        im = shot(); s = sig(im, i)
    if s != backsig: seen[i] = s
print('seen', len(seen))
groups = {}
for i, s in seen.items(): groups.setdefault(s, []).append(i)
pairs = [g for g in groups.values() if len(g) == 2]
print('pairs', len(pairs))
im = shot()
todo = [p for p in pairs if sig(im, p[0]) == backsig or sig(im, p[1]) == backsig]
stop = int(sys.argv[1]) if len(sys.argv) > 1 else 20
matched = set()
def settle():
    im = shot()
    odd = [t for t in range(64) if t not in matched and sig(im, t) != backsig]
    if len(odd) >= 2:
        x, y = rect(odd[0]); click(x + 33, y + 23); time.sleep(0.9)
todo = pairs
print('todo', len(todo))
for a, bb in todo[:stop]:
    settle()
    for t in (a, bb):
        x, y = rect(t); click(x + 33, y + 23); time.sleep(0.9)
    matched.update((a, bb))
settle()
# one more face open, one catching the turn
rest = [p for p in todo[stop:]]
if rest:
    x, y = rect(rest[0][0]); click(x + 33, y + 23); time.sleep(0.9)
    x, y = rect(rest[1][0] if len(rest) > 1 else rest[0][1]); click(x + 33, y + 23); time.sleep(0.25)
subprocess.run(['import', '-window', 'root', sys.argv[2] if len(sys.argv) > 2 else '/tmp/board8.png'])
print('done')
