#!/usr/bin/python3
"""Writes the window's English translation as the rows of a C++ table for
the web page: {"German", "English"}, one a line, sorted by the German
text's bytes. Messages without a finished translation are left out, so
their German shows.

usage: PageTranslations.py vantrel_en.ts OUTPUT.inc
"""

import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    """A C++ string literal of the text's UTF-8 bytes; octal escapes never
    run into the next character."""
    out = []
    for byte in text.encode():
        character = chr(byte)
        if 0x20 <= byte < 0x7F and character not in '"\\?':
            out.append(character)
        else:
            out.append(f"\\{byte:03o}")
    return '"' + "".join(out) + '"'


def main():
    source, output = sys.argv[1:3]
    pairs = {}
    for message in ElementTree.parse(source).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") or not translation.text:
            continue
        pairs[message.get("id")] = translation.text
    rows = sorted(pairs.items(), key=lambda pair: pair[0].encode())
    with open(output, "w", encoding="ascii") as file:
        file.write("// Made by cmake/PageTranslations.py from the window's translation.\n")
        for german, english in rows:
            file.write(f"{{{literal(german)}, {literal(english)}}},\n")


if __name__ == "__main__":
    main()
