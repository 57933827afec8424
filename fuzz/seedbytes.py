# SPDX-License-Identifier: GPL-3.0-or-later
"""Bitmap pieces the seed generators share: an info header, a palette and
pixel rows with the row stride bitmaps use."""
import struct


def info(w, h, bits, comp=0, image=0, used=0, size=40):
    head = struct.pack("<IiiHHIIiiII", size, w, h, 1, bits, comp, image, 0, 0, used, 0)
    return head + bytes(size - 40)


def stride(w, bits):
    return (w * bits + 31) // 32 * 4


def pal(n):
    return b"".join(bytes([i * 7 & 255, i * 13 & 255, i * 29 & 255, 0]) for i in range(n))


def rows(w, h, bits):
    return bytes((i * 37) & 255 for i in range(stride(w, bits) * h))
