#!/usr/bin/env python3
"""Checks that every picture some Markdown files show exists and reads as an image.

Usage: check_pictures.py FILE.md...

Pictures are the targets of ![text](path) and <img src="path">, relative to
the folder of the file that shows them; addresses with a scheme are left
alone. Files that show no picture are fine, as long as one of them does. A PNG is read to
its last byte: signature, chunk checksums, header, and image data that
inflates to exactly the rows the header promises. An SVG must be well-formed
XML with an <svg> root. Only the standard library is used.
"""

import re
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zlib
from pathlib import Path

PICTURE_PATTERNS = (
    re.compile(r"!\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)"),
    re.compile(r"<img\b[^>]*\bsrc\s*=\s*[\"']([^\"']+)[\"']", re.IGNORECASE),
)
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples per pixel for each PNG colour type.
PNG_CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}
# Adam7: (first column, first row, column step, row step) of each pass.
ADAM7_PASSES = ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2))


class PictureError(Exception):
    pass


def pictures_named(markdown):
    names = []
    for pattern in PICTURE_PATTERNS:
        names += pattern.findall(markdown)
    return sorted({name for name in names if not re.match(r"^[a-zA-Z][a-zA-Z0-9+.-]*:", name)})


def png_chunks(data):
    if not data.startswith(PNG_SIGNATURE):
        raise PictureError("no PNG signature")
    position = len(PNG_SIGNATURE)
    while position < len(data):
        if position + 8 > len(data):
            raise PictureError("a chunk header is cut off")
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body_end = position + 8 + length
        if body_end + 4 > len(data):
            raise PictureError(f"the {kind!r} chunk is cut off")
        body = data[position + 8 : body_end]
        (stored_crc,) = struct.unpack(">I", data[body_end : body_end + 4])
        if zlib.crc32(kind + body) != stored_crc:
            raise PictureError(f"the {kind!r} chunk's checksum is wrong")
        yield kind, body
        position = body_end + 4


def row_bytes(width, bits_per_pixel):
    return 0 if width == 0 else 1 + (width * bits_per_pixel + 7) // 8


def png_data_length(width, height, bits_per_pixel, interlaced):
    if not interlaced:
        return height * row_bytes(width, bits_per_pixel)
    total = 0
    for column, row, column_step, row_step in ADAM7_PASSES:
        pass_width = max(0, (width - column + column_step - 1) // column_step)
        pass_height = max(0, (height - row + row_step - 1) // row_step)
        if pass_width:
            total += pass_height * row_bytes(pass_width, bits_per_pixel)
    return total


def check_png(data):
    header = None
    image_data = b""
    ended = False
    for kind, body in png_chunks(data):
        if ended:
            raise PictureError("chunks after IEND")
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            image_data += body
        elif kind == b"IEND":
            ended = True
    if header is None or not ended:
        raise PictureError("no IHDR or no IEND chunk")
    width, height, depth, colour_type, _, _, interlace = header
    if width == 0 or height == 0 or colour_type not in PNG_CHANNELS:
        raise PictureError(f"a bad header: {width} x {height}, colour type {colour_type}")
    try:
        pixels = zlib.decompress(image_data)
    except zlib.error as error:
        raise PictureError(f"the image data does not inflate: {error}") from error
    expected = png_data_length(width, height, depth * PNG_CHANNELS[colour_type], interlace == 1)
    if len(pixels) != expected:
        raise PictureError(f"{len(pixels)} bytes of image data where {width} x {height} needs {expected}")
    return f"PNG {width} x {height}"


def check_svg(data):
    try:
        root = ElementTree.fromstring(data)
    except ElementTree.ParseError as error:
        raise PictureError(f"not well-formed XML: {error}") from error
    if root.tag.rsplit("}", 1)[-1] != "svg":
        raise PictureError(f"the root element is <{root.tag}>, not <svg>")
    return "SVG"


CHECKS = {".png": check_png, ".svg": check_svg}


def check_picture(path):
    check = CHECKS.get(path.suffix.lower())
    if check is None:
        raise PictureError("neither .png nor .svg")
    if not path.is_file():
        raise PictureError("missing")
    return check(path.read_bytes())


def main(arguments):
    if not arguments:
        print("usage: check_pictures.py FILE.md...", file=sys.stderr)
        return 2
    shown = 0
    failures = 0
    for markdown_file in map(Path, arguments):
        names = pictures_named(markdown_file.read_text(encoding="utf-8"))
        shown += len(names)
        for name in names:
            try:
                print(f"{markdown_file}: {name}: {check_picture(markdown_file.parent / name)}")
            except PictureError as error:
                print(f"{markdown_file}: {name}: {error}", file=sys.stderr)
                failures += 1
    if not shown:
        print(f"{', '.join(arguments)}: show no pictures", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
