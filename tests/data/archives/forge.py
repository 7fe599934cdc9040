#!/usr/bin/env python3
"""Writes the archives no zip library will write: entries whose directory
sizes lie. Each holds a sound page file first, so that a reader that stops
late leaves a half page behind. Run from this folder; the output is committed.

- declared-3gib.zip: "huge.bin" declares 3 GiB but holds 1 KiB of zeros.
- longer-than-declared.zip: "style.css" declares 1,000 bytes, its deflated
  data yields 1 MiB.
"""
import struct
import zlib

UNIX_REGULAR_FILE = 0o100644 << 16
STORED, DEFLATED = 0, 8


def deflate(data):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(data) + packer.flush()


def archive(entries):
    """entries: (name, method, stored bytes, crc, declared size)"""
    body, directory = b"", b""
    for name, method, data, crc, size in entries:
        name = name.encode()
        offset = len(body)
        body += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x21, crc, len(data), size, len(name), 0)
        body += name + data
        directory += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x0314, 20, 0, method, 0, 0x21, crc, len(data),
                                 size, len(name), 0, 0, 0, 0, UNIX_REGULAR_FILE, offset) + name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(entries), len(entries), len(directory), len(body), 0)
    return body + directory + end


page = b"<html><body>page</body></html>\n"
sound_page = ("page.html", STORED, page, zlib.crc32(page), len(page))

zeros = bytes(1024)
with open("declared-3gib.zip", "wb") as out:
    out.write(archive([sound_page, ("huge.bin", DEFLATED, deflate(zeros), zlib.crc32(zeros), 3 << 30)]))

css = b"a" * (1 << 20)
with open("longer-than-declared.zip", "wb") as out:
    out.write(archive([sound_page, ("style.css", DEFLATED, deflate(css), zlib.crc32(css[:1000]), 1000)]))
