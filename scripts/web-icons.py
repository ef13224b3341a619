#!/usr/bin/env python3
"""Writes the web app's icons, icon-192.png and icon-512.png, from a frog
sprite's pixel grid: the sprite blown up by a whole factor (crisp) onto the
theme's green, with a margin that keeps it inside a round mask.

    web-icons.py SPRITES.json SPRITE OUT_FOLDER
"""
import json
import struct
import sys
import zlib

THEME = (0x1F, 0x5C, 0x3A, 0xFF)  # the manifest's theme colour


def colour(text):
    if text == "transparent":
        return (0, 0, 0, 0)
    text = text.lstrip("#")
    rgba = [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]
    return tuple(rgba + [255] * (4 - len(rgba)))


def over(top, bottom):
    a = top[3] / 255
    return tuple(round(top[i] * a + bottom[i] * (1 - a)) for i in range(3)) + (255,)


def png(width, pixels):
    rows = b"".join(b"\0" + bytes(v for p in pixels[y:y + width] for v in p)
                    for y in range(0, len(pixels), width))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data +
                                struct.pack(">I", zlib.crc32(kind + data)))
    header = struct.pack(">IIBBBBB", width, len(pixels) // width, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    sheet_file, name, out = sys.argv[1:4]
    sheet = json.load(open(sheet_file))
    palette = {k: colour(v) for k, v in sheet["palette"].items()}
    rows = sheet["sprites"][name]["rows"]
    h, w = len(rows), max(len(r) for r in rows)
    for size in (192, 512):
        scale = max(1, int(size * 0.6) // max(w, h))  # the inner 60 %: safe in any mask
        ox, oy = (size - w * scale) // 2, (size - h * scale) // 2
        pixels = [THEME] * (size * size)
        for y in range(h * scale):
            for x in range(w * scale):
                row = rows[y // scale]
                key = row[x // scale] if x // scale < len(row) else "."
                pixels[(oy + y) * size + ox + x] = over(palette[key], THEME)
        with open(f"{out}/icon-{size}.png", "wb") as f:
            f.write(png(size, pixels))


if __name__ == "__main__":
    main()
