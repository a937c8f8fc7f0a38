"""Writes fuzz inputs in the form that BuildFuzzRegistry (RegistryFuzzInput.h) reads, for the
seeds of the registry readers' fuzz targets. A seed is a list of steps:
    ("key", name) ("up",) ("value", name, type, bytes) ("anchor", index)
where a name is a string of the target's name list (written as its index) or any other string
(written as a name of its own), and type is "sz", "dword", "binary", "expand" or "none"."""
import os
import struct

TYPES = {"sz": 0, "dword": 3, "binary": 4, "expand": 5, "none": 6}


def _name(name, names):
    if name in names:
        return bytes([names.index(name)])
    data = name.encode("latin-1")
    if len(data) >= 100:
        return bytes([0xFF, len(data) - 100]) + data
    # A name of its own: a byte n >= len(names) with n % 48 == its length.
    n = len(data)
    while n < len(names) or n % 48 != len(data):
        n += 48
    assert n < 0xFF
    return bytes([n]) + data


def encode(steps, names):
    out = bytearray()
    for step in steps:
        if step[0] == "key":
            out += bytes([0]) + _name(step[1], names)
        elif step[0] == "up":
            out += bytes([1])
        elif step[0] == "value":
            _, name, kind, data = step
            if isinstance(data, str):
                data = data.encode("latin-1")
            elif isinstance(data, int):
                data = struct.pack("<I", data & 0xFFFFFFFF)
            assert len(data) < 0xF0
            out += bytes([2]) + _name(name, names) + bytes([TYPES[kind], len(data)]) + data
        elif step[0] == "anchor":
            out += bytes([3, step[1]])
    return bytes(out)


def write(folder, seeds, names):
    os.makedirs(folder, exist_ok=True)
    for title, steps in seeds.items():
        with open(os.path.join(folder, title), "wb") as f:
            f.write(encode(steps, names))
