#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seeds of the single-reader targets: bitmap_fuzz (BMP files),
icon_fuzz (icon files), metafile_fuzz (placeable and enhanced metafiles),
rle_fuzz (mode, width, height, then RLE codes) and settings_fuzz
(initialization files). With an argument, writes under that folder instead
of fuzz/corpus."""
import os
import struct
import sys
import zlib

from seedbytes import info, pal, rows, stride

root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def write(target, name, data):
    folder = os.path.join(root, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def bmp(head, pixels):
    """A whole BMP file: the info header and colour table, then the pixels."""
    return b"BM" + struct.pack("<IHHI", 14 + len(head) + len(pixels), 0, 0, 14 + len(head)) + head + pixels


# RLE codes: a run, an absolute run with its pad byte, end of line, a delta,
# end of bitmap; the RLE4 one has odd runs and an unpadded absolute run.
rle8 = bytes([3, 1, 0, 3, 7, 8, 9, 0, 0, 0, 2, 1, 1, 4, 2, 0, 0, 0, 2, 5, 0, 1])
rle4 = bytes([5, 0xAB, 0, 3, 0x12, 0x30, 0, 0, 0, 2, 1, 1, 3, 0x45, 0, 0, 0, 4, 0x67, 0x89, 0, 1])

# bitmap_fuzz
for bits in (1, 4, 8, 24, 32, 16):
    n = 1 << bits if bits <= 8 else 0
    write("bitmap_fuzz", f"bmp{bits}", bmp(info(5, 3, bits) + pal(n), rows(5, 3, bits)))
write("bitmap_fuzz", "bmp8_topdown_used4", bmp(info(5, -3, 8, used=4) + pal(4), rows(5, 3, 8)))
write("bitmap_fuzz", "bmp_core4", bmp(struct.pack("<IHHHH", 12, 4, 2, 1, 4) + bytes(range(48)), rows(4, 2, 4)))
write("bitmap_fuzz", "bmp_rle8", bmp(info(6, 4, 8, 1, len(rle8), 16) + pal(16), rle8))
write("bitmap_fuzz", "bmp_rle4", bmp(info(7, 4, 4, 2, 0) + pal(16), rle4))
write("bitmap_fuzz", "bmp16_565", bmp(info(3, 2, 16, 3) + struct.pack("<III", 0xF800, 0x07E0, 0x1F), rows(3, 2, 16)))
write("bitmap_fuzz", "bmp32_fields", bmp(info(2, 2, 32, 3) + struct.pack("<III", 0xFF0000, 0xFF00, 0xFF), rows(2, 2, 32)))
for size in (52, 56, 108, 124):
    head = bytearray(info(2, -2, 32, 3, size=size))
    struct.pack_into("<IIII" if size >= 56 else "<III", head, 40,
                     *((0xFF0000, 0xFF00, 0xFF, 0xFF000000) if size >= 56 else (0x7C00, 0x3E0, 0x1F)))
    write("bitmap_fuzz", f"bmp32_header{size}", bmp(bytes(head), rows(2, 2, 32)))
write("bitmap_fuzz", "empty_length", b"")


# icon_fuzz
def png(w, h):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    raw = b"".join(b"\0" + bytes((x * 40 + y * 9 + c * 50) & 255 for x in range(w) for c in range(4)) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def ico(images, kind=1):
    head = struct.pack("<HHH", 0, kind, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for w, h, bits, img in images:
        entries += struct.pack("<BBBBHHII", w, h, 0, 0, 1, bits, len(img), offset + len(data))
        data += img
    return head + entries + data


def ico_bmp(w, h, bits, alpha=False):
    n = 1 << bits if bits <= 8 else 0
    body = rows(w, h, bits)
    if bits == 32:
        body = b"".join(bytes([i & 255, 2 * i & 255, 3 * i & 255, 0x80 if alpha else 0]) for i in range(w * h))
    mask = bytes((0xA5 if y % 2 else 0x0F) for y in range(h) for _ in range(stride(w, 1)))
    return info(w, 2 * h, bits) + pal(n) + body + mask


for bits in (1, 4, 8, 24):
    write("icon_fuzz", f"ico{bits}", ico([(5, 3, bits, ico_bmp(5, 3, bits))]))
write("icon_fuzz", "ico32_alpha", ico([(3, 2, 32, ico_bmp(3, 2, 32, True))]))
write("icon_fuzz", "ico32_mask", ico([(3, 2, 32, ico_bmp(3, 2, 32))]))
write("icon_fuzz", "ico_two", ico([(4, 4, 8, ico_bmp(4, 4, 8)), (2, 2, 32, ico_bmp(2, 2, 32, True))]))
write("icon_fuzz", "ico_png", ico([(3, 2, 32, png(3, 2)), (2, 2, 4, ico_bmp(2, 2, 4))]))
write("icon_fuzz", "cursor_no_mask", ico([(4, 2, 8, info(4, 4, 8, used=2) + pal(2) + rows(4, 2, 8))], kind=2))
write("icon_fuzz", "empty", b"")

# metafile_fuzz
wmf_records = struct.pack("<HHHIHIH", 1, 9, 0x300, 12, 0, 3, 0) + struct.pack("<IHH", 4, 0x0103, 8) + struct.pack("<IH", 3, 0)
placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, -10, 5, 950, 485, 0, 0)
csum = 0
for i in range(0, 20, 2):
    csum ^= struct.unpack_from("<H", placeable, i)[0]
write("metafile_fuzz", "wmf", placeable + struct.pack("<H", csum) + wmf_records)
emf_header = bytearray(100)
struct.pack_into("<II", emf_header, 0, 1, 100)
struct.pack_into("<iiii", emf_header, 24, -5, 0, 2000, 1000)
struct.pack_into("<I", emf_header, 40, 0x464D4520)
emf_body = struct.pack("<II", 0x0A, 8) + struct.pack("<IIIII", 14, 20, 0, 16, 20)
struct.pack_into("<I", emf_header, 48, 100 + len(emf_body))
write("metafile_fuzz", "emf", bytes(emf_header) + emf_body)

# rle_fuzz: byte 0 bit 0 picks RLE4, then width and height
write("rle_fuzz", "rle8", bytes([0, 6, 4]) + rle8)
write("rle_fuzz", "rle4", bytes([1, 7, 4]) + rle4)
write("rle_fuzz", "rle8_clipped", bytes([0, 3, 2]) + bytes([9, 1, 0, 5, 1, 2, 3, 4, 5, 0, 0, 2, 2, 9, 0, 0, 7, 7]))
write("rle_fuzz", "rle4_odd_absolute", bytes([1, 5, 3]) + bytes([0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 6, 0xCD, 0, 1]))

# settings_fuzz
write("settings_fuzz", "quoted_and_other.ini",
      b'[Other]\nKey = kept\n\n[Main]\nLibName=" /spaced path.dxg "\nWidth=0x6\nHeight=-0\n')
write("settings_fuzz", "bom_crlf_dup.ini",
      b"\xef\xbb\xbf; comment\r\n[ main ]\r\nlibname='q'\r\nWIDTH=$10\r\n[Main]\r\nHeight=3\r\n")
write("settings_fuzz", "cyrillic.ini",
      "[Main]\nLibName=/дом/Картинки.dxg\nWidth=17\nHeight=+16\n[Раздел]\nКлюч=значение\n".encode())
write("settings_fuzz", "cr_inside.ini", b"[Main]\rLibName=x\n[Other]\nKey=a\rb\nWidth=2")
