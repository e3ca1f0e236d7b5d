"""Pictures as RGB bytes: PNG files read with the standard library alone,
and where two pictures first differ."""

import struct
import zlib
from dataclasses import dataclass

CHANNELS = {2: 3, 6: 4}  # PNG colour type: bytes per pixel at 8 bits


@dataclass
class Picture:
    width: int
    height: int
    rgb: bytes


def paeth(left, above, upper_left):
    estimate = left + above - upper_left
    distances = (abs(estimate - left), abs(estimate - above), abs(estimate - upper_left))
    return (left, above, upper_left)[distances.index(min(distances))]


def unfilter(data, width, height, channels):
    stride = width * channels
    rows, previous, at = [], bytes(stride), 0
    for _ in range(height):
        kind, line = data[at], bytearray(data[at + 1:at + 1 + stride])
        at += 1 + stride
        # No filter and "up", what the tool writes, without the slow loop.
        if kind == 0:
            rows.append(bytes(line))
            previous = line
            continue
        if kind == 2:
            line = bytearray((a + b) & 0xFF for a, b in zip(line, previous))
            rows.append(bytes(line))
            previous = line
            continue
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            upper_left = previous[i - channels] if i >= channels else 0
            predictor = (0, left, previous[i], (left + previous[i]) // 2, paeth(left, previous[i], upper_left))[kind]
            line[i] = (line[i] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return b"".join(rows)


def read_png(path):
    with open(path, "rb") as file:
        data = file.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG"
    at, compressed = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in CHANNELS and interlace == 0, f"{path}: unsupported PNG"
        elif kind == b"IDAT":
            compressed += body
    pixels = unfilter(zlib.decompress(compressed), width, height, CHANNELS[colour])
    return Picture(width, height, pixels if colour == 2 else rgb_from_rgba(pixels))


def rgb_from_rgba(rgba):
    rgb = bytearray(len(rgba) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    return bytes(rgb)


def rgba_from_rgb(rgb):
    rgba = bytearray(b"\xff" * (len(rgb) // 3 * 4))
    rgba[0::4], rgba[1::4], rgba[2::4] = rgb[0::3], rgb[1::3], rgb[2::3]
    return bytes(rgba)


def first_difference(shown, expected):
    """(x, y, shown RGB, expected RGB) of the first pixel that differs, or None."""
    if shown.rgb == expected.rgb:
        return None
    index = next(i for i in range(len(shown.rgb)) if shown.rgb[i] != expected.rgb[i]) // 3
    x, y = index % shown.width, index // shown.width
    return x, y, shown.rgb[index * 3:index * 3 + 3].hex(), expected.rgb[index * 3:index * 3 + 3].hex()
