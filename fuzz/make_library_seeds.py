#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed libraries of library_fuzz: one library per seed block of
graphic_data_fuzz, and one that uses every property and value form."""
import os
import struct
import sys

here = os.path.dirname(os.path.abspath(__file__))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus", "library_fuzz")
blocks = os.path.join(here, "corpus", "graphic_data_fuzz")
os.makedirs(out, exist_ok=True)


def short(s):
    if isinstance(s, str):
        s = s.encode("cp1251")
    return bytes([len(s)]) + s


def header(resource=b"TPICTURECOLLECTIONCOMPONENT"):
    return b"\xff\x0a\x00" + resource + b"\x00" + struct.pack("<HI", 0x1030, 0)


def root(props, name="", cls="TPictureCollectionComponent", children=b"\x00"):
    return header() + b"TPF0" + short(cls) + short(name) + props + b"\x00" + children


def prop(name, value):
    return short(name) + value


def text(s):
    return b"\x06" + short(s)


def int8(v):
    return b"\x02" + struct.pack("<b", v)


def int16(v):
    return b"\x03" + struct.pack("<h", v)


def int32(v):
    return b"\x04" + struct.pack("<i", v)


def ident(s):
    return b"\x07" + short(s)


def binary(b):
    return b"\x0a" + struct.pack("<I", len(b)) + b


def items(*props_list):
    return b"\x0e" + b"".join(b"\x01" + p + b"\x00" for p in props_list) + b"\x00"


def write(name, data):
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)


for block in sorted(os.listdir(blocks)):
    with open(os.path.join(blocks, block), "rb") as f:
        data = f.read()
    item = prop("Name", text(block)) + prop("Picture.Data", binary(data)) + prop("Transparent", b"\x08")
    write("lib_" + block, root(prop("List", items(item, prop("Name", text("second"))))))

everything = root(
    prop("Name", text("Library_1"))
    + prop("Tag", int8(-1))
    + prop("Left", int16(300))
    + prop("Top", int32(-70000))
    + prop("List.ColorTable", binary(bytes(range(256)) * 4 + b"tail"))
    + prop("List", items(prop("Name", text("first"))))
    + prop(
        "list",
        b"\x0e"
        + b"\x02\x00\x01"
        + prop("Name", b"\x0c" + struct.pack("<I", 6) + "Лиса №".encode("cp1251")[:6])
        + prop("PatternWidth", int8(2))
        + prop("PatternHeight", int16(2))
        + prop("SkipWidth", int32(1))
        + prop("SkipHeight", int8(-1))
        + prop("SystemMemory", ident("TRUE"))
        + prop("transparent", ident("false"))
        + prop("TransparentColor", ident("clFuchsia"))
        + prop("Picture.Data", binary(short("TUnknown") + b"xyz"))
        + b"\x00"
        + b"\x03\x01\x00\x01"
        + prop("TransparentColor", ident("clBtnFace"))
        + prop("SystemMemory", b"\x09")
        + b"\x00"
        + b"\x00",
    )
    + prop("List", b"\x0e\x00"),
    children=b"\x00trailing bytes",
)
write("everything", everything)
write("child", root(prop("List", items(b"")), children=b"\xf2\x02\x01" + short("TButton") + short("Button1") + b"\x00\x00\x00"))
