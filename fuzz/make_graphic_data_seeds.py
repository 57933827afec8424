#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed blocks of graphic_data_fuzz: one small valid block per
class and pixel layout."""
import os
import struct
import sys
import zlib

from seedbytes import info, pal, rows

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "graphic_data_fuzz")
os.makedirs(out, exist_ok=True)


def name(s):
    return bytes([len(s)]) + s.encode()


seeds = {}
for bits in (1, 4, 8, 24, 32, 16):
    n = 1 << bits if bits <= 8 else 0
    seeds[f"dib{bits}"] = name("TDIB") + info(5, 3, bits) + pal(n) + rows(5, 3, bits)
seeds["dib8_topdown"] = name("TDIB") + info(5, -3, 8, used=4) + pal(4) + rows(5, 3, 8)
seeds["dib16_565"] = name("TDIB") + info(3, 2, 16, 3) + struct.pack("<III", 0xF800, 0x07E0, 0x1F) + rows(3, 2, 16)
seeds["dib_core"] = name("TDIB") + struct.pack("<IHHHH", 12, 4, 2, 1, 4) + bytes(range(48)) + rows(4, 2, 4)
rle8 = bytes([3, 1, 0, 3, 7, 8, 9, 0, 0, 2, 1, 1, 0, 0, 4, 2, 0, 1])
seeds["dib_rle8"] = name("TDIB") + info(6, 3, 8, 1, len(rle8), 16) + pal(16) + rle8
rle4 = bytes([5, 0xAB, 0, 0, 0, 3, 0x12, 0x30, 0, 2, 1, 1, 2, 0x45, 0, 1])
seeds["dib_rle4"] = name("TDIB") + info(7, 3, 4, 2, len(rle4)) + pal(16) + rle4


def bmp(body):
    return b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0, 0) + body


def bitmap(body):
    f = bmp(body)
    return name("TBitmap") + struct.pack("<I", len(f)) + f


seeds["bmp8"] = bitmap(info(5, 3, 8, used=8) + pal(8) + rows(5, 3, 8))
seeds["bmp_rle8"] = bitmap(info(6, 3, 8, 1, len(rle8), 16) + pal(16) + rle8)
seeds["bmp16_fields"] = bitmap(info(3, 2, 16, 3) + struct.pack("<III", 0x7C00, 0x03E0, 0x1F) + rows(3, 2, 16))
v4 = struct.pack("<IiiHHIIiiII", 108, 2, -2, 1, 32, 3, 0, 0, 0, 0, 0) + struct.pack(
    "<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000) + bytes(52)
seeds["bmp32_v4"] = bitmap(v4 + rows(2, 2, 32))
seeds["bmp_core24"] = bitmap(struct.pack("<IHHHH", 12, 3, 2, 1, 24) + rows(3, 2, 24))


def png(w, h):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))
    raw = b"".join(b"\0" + bytes((x * 40 + y * 9 + c * 50) & 255 for x in range(w) for c in range(4)) for y in range(h))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def ico(images):
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, data = b"", b""
    for w, h, bits, img in images:
        entries += struct.pack("<BBBBHHII", w, h, 0, 0, 1, bits, len(img), offset + len(data))
        data += img
    return name("TIcon") + head + entries + data


ico8 = info(4, 8, 8, used=4) + pal(4) + rows(4, 4, 8) + bytes([0xA0, 0, 0, 0] * 4)
ico32 = info(2, 4, 32) + bytes([1, 2, 3, 0x80] * 4) + bytes(8)
seeds["ico_bmp"] = ico([(4, 4, 8, ico8), (2, 2, 32, ico32)])
seeds["ico_png"] = ico([(3, 2, 32, png(3, 2)), (4, 4, 8, ico8)])

wmf_records = struct.pack("<HHHIHIH", 1, 9, 0x300, 12, 0, 3, 0) + struct.pack("<IH", 3, 0)
placeable = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, 960, 480, 96, 0)
csum = 0
for i in range(0, 20, 2):
    csum ^= struct.unpack_from("<H", placeable, i)[0]
placeable += struct.pack("<H", csum)
seeds["wmf"] = name("TMetafile") + struct.pack("<I", 26 + len(wmf_records)) + placeable + wmf_records
emf_header = bytearray(100)
struct.pack_into("<II", emf_header, 0, 1, 100)
struct.pack_into("<iiii", emf_header, 24, 0, 0, 2000, 1000)
struct.pack_into("<I", emf_header, 40, 0x464D4520)
emf_eof = struct.pack("<IIIII", 14, 20, 0, 16, 20)
struct.pack_into("<I", emf_header, 48, 100 + len(emf_eof))
seeds["emf"] = name("TMetafile") + struct.pack("<I", 100 + len(emf_eof)) + bytes(emf_header) + emf_eof

for k, v in seeds.items():
    with open(os.path.join(out, k), "wb") as f:
        f.write(v)
