"""The picture checker finds what is wrong with a picture and nothing else."""

import struct
import tempfile
import unittest
import zlib
from pathlib import Path

import check_pictures


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def png(width=3, height=2, rows=None, interlace=0):
    """An 8-bit greyscale PNG; rows are the filtered scanlines."""
    if rows is None:
        rows = b"".join(b"\x00" + bytes(width) for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, interlace)
    return (check_pictures.PNG_SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


GOOD_PNG = png()
GOOD_SVG = b'<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>'


class CheckPicturesTest(unittest.TestCase):
    def run_on(self, markdown, files, pages=None):
        """Checks README.md with the given text, then the pages (a path under
        the folder to its text), each beside the files written for it."""
        pages = {"README.md": markdown, **(pages or {})}
        with tempfile.TemporaryDirectory() as folder:
            for name, data in files.items():
                (Path(folder) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / name).write_bytes(data)
            for name, text in pages.items():
                (Path(folder) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(folder) / name).write_text(text, encoding="utf-8")
            return check_pictures.main([str(Path(folder) / name) for name in pages])

    def test_good_pictures_in_both_notations_pass_and_addresses_are_left_alone(self):
        markdown = ('![a](a.png "title")\n<img src="b.svg" alt="b">\n![c](https://example.org/c.png)\n'
                    "![i](i.png)\n")
        files = {"a.png": GOOD_PNG, "b.svg": GOOD_SVG, "i.png": png(width=5, height=5,
                 rows=bytes(check_pictures.png_data_length(5, 5, 8, True)), interlace=1)}
        self.assertEqual(self.run_on(markdown, files), 0)

    def test_each_fault_fails(self):
        cases = {
            "missing": None,
            "truncated": GOOD_PNG[:-20],
            "bad checksum": GOOD_PNG[:-5] + b"\x00" + GOOD_PNG[-4:],
            "a row short": png(rows=b"\x00\x00\x00\x00\x00\x00\x00"),
            "not a PNG": b"GIF89a",
        }
        for fault, data in cases.items():
            with self.subTest(fault=fault):
                files = {} if data is None else {"x.png": data}
                self.assertEqual(self.run_on("![x](x.png)", files), 1)

    def test_broken_svg_and_other_root_fail(self):
        for data in (b"<svg><g></svg>", b"<html/>"):
            with self.subTest(data=data):
                self.assertEqual(self.run_on("![x](x.svg)", {"x.svg": data}), 1)

    def test_a_file_showing_no_picture_fails(self):
        self.assertEqual(self.run_on("no pictures here\n", {}), 1)

    def test_each_page_names_pictures_from_its_own_folder(self):
        files = {"top.png": GOOD_PNG, "docs/page.png": GOOD_PNG}
        pages = {"docs/page.md": "![p](page.png)\n", "docs/plain.md": "no pictures here\n"}
        self.assertEqual(self.run_on("![t](top.png)\n", files, pages), 0)
        # The page's picture is looked for beside the page, not beside the README.
        moved = {"top.png": GOOD_PNG, "page.png": GOOD_PNG}
        self.assertEqual(self.run_on("![t](top.png)\n", moved, pages), 1)

    def test_a_fault_in_a_later_page_fails(self):
        pages = {"docs/page.md": "![b](broken.png)\n"}
        files = {"top.png": GOOD_PNG, "docs/broken.png": GOOD_PNG[:-20]}
        self.assertEqual(self.run_on("![t](top.png)\n", files, pages), 1)


if __name__ == "__main__":
    unittest.main()
