#!/usr/bin/env python3
"""Prints, for each PNG named, "NAME ok" when it holds more than one colour, "NAME blank" when
every pixel is the same and "NAME missing" when there is no such PNG. A window grabbed before it
was drawn is one flat colour, so a dialog's PNG that exists can still be blank."""
import struct
import sys
import zlib

# Bytes per pixel by colour type (8-bit samples): grey, RGB, palette, grey+alpha, RGBA.
PIXEL_BYTES = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def rows(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace or colour not in PIXEL_BYTES:
        raise ValueError("unsupported PNG layout")
    bpp = PIXEL_BYTES[colour]
    stride = width * bpp
    raw = zlib.decompress(b"".join(idat))
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((a + b) >> 1)) & 0xFF
            elif kind == 4:
                c = previous[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        yield bytes(line), bpp
        previous = line


def more_than_one_colour(path):
    first = None
    for line, bpp in rows(path):
        if first is None:
            first = line[:bpp]
        if line != first * (len(line) // bpp):
            return True
    return False


for path in sys.argv[1:]:
    try:
        verdict = "ok" if more_than_one_colour(path) else "blank"
    except FileNotFoundError:
        verdict = "missing"
    except (ValueError, zlib.error, TypeError, struct.error) as e:
        verdict = "unreadable (%s)" % e
    print(path.rsplit("/", 1)[-1], verdict)
