#!/usr/bin/env python3
"""Writes the PNG and GIF pictures of this folder, one of each kind users'
files hold, so that every colour type and bit depth a decoder gives back is
tried. Only zlib and struct: no imaging library is needed (nor wanted: it
would pick the kinds itself). Run from this folder; the output is committed.

The JPEGs are written by the tests with Qt's own writer, all but cmyk.jpg,
which Qt cannot write: it was made once with libjpeg (JCS_CMYK input, Adobe
marker, inverted values as the usual writers store them) and is committed.

Every picture shows a pattern of bands, so that one read wrongly (wrong
palette, wrong bit order, one pass of an interlaced file) differs.
"""
import struct
import zlib

WIDTH, HEIGHT = 48, 36
COLOUR_TYPE = {"grey": 0, "rgb": 2, "palette": 3, "grey-alpha": 4, "rgba": 6}
CHANNELS = {"grey": 1, "rgb": 3, "palette": 1, "grey-alpha": 2, "rgba": 4}
# Adam7: first column, first row, column step, row step of each pass.
ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def packed_row(samples, depth):
    """One row of samples at the bit depth, filter byte 0 first."""
    if depth == 16:
        return b"\0" + b"".join(struct.pack(">H", s) for s in samples)
    if depth == 8:
        return b"\0" + bytes(samples)
    per_byte = 8 // depth
    out = bytearray()
    for i in range(0, len(samples), per_byte):
        byte = 0
        group = samples[i:i + per_byte]
        for j, s in enumerate(group):
            byte |= s << (8 - depth * (j + 1))
        out.append(byte)
    return b"\0" + bytes(out)


def png(name, kind, depth, pixels, width=WIDTH, height=HEIGHT, palette=None, transparency=None, interlaced=False,
        gamma=None):
    """pixels(x, y) gives the tuple of samples of one pixel."""
    def rows(x0, y0, dx, dy):
        data = b""
        xs = range(x0, width, dx)
        if not xs:
            return data
        for y in range(y0, height, dy):
            samples = [s for x in xs for s in pixels(x, y)]
            data += packed_row(samples, depth)
        return data

    raw = b"".join(rows(*p) for p in ADAM7) if interlaced else rows(0, 0, 1, 1)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, COLOUR_TYPE[kind], 0, 0, int(interlaced)))
    if gamma:
        out += chunk(b"gAMA", struct.pack(">I", gamma))
    if palette:
        out += chunk(b"PLTE", b"".join(bytes(c) for c in palette))
    if transparency is not None:
        out += chunk(b"tRNS", transparency)
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    with open(name, "wb") as f:
        f.write(out)


def band(x, y, count):
    return (x // 6 + y // 6) % count


def palette_of(count):
    return [((i * 97) % 256, (i * 53 + 80) % 256, (255 - i * 31) % 256) for i in range(count)]


def palette_pictures():
    for depth in (1, 2, 4, 8):
        count = min(1 << depth, 12)
        colours = palette_of(count)
        index = lambda x, y, c=count: (band(x, y, c),)
        png("palette-%dbit.png" % depth, "palette", depth, index, palette=colours)
        # Every other entry half or wholly transparent.
        alphas = bytes((0 if i % 3 == 0 else 128 if i % 3 == 1 else 255) for i in range(count))
        png("palette-%dbit-transparent.png" % depth, "palette", depth, index, palette=colours, transparency=alphas)
    # Interlaced, with a gamma chunk: both change how the rows arrive.
    colours = palette_of(12)
    png("palette-8bit-interlaced.png", "palette", 8, lambda x, y: (band(x, y, 12),), palette=colours,
        interlaced=True, gamma=45455)


def grey_pictures():
    for depth in (1, 2, 4, 8, 16):
        top = (1 << depth) - 1
        png("grey-%dbit.png" % depth, "grey", depth, lambda x, y, t=top: (band(x, y, 5) * t // 4,))
    # The grey 0 is the transparent one.
    png("grey-8bit-transparent.png", "grey", 8, lambda x, y: (band(x, y, 5) * 60,),
        transparency=struct.pack(">H", 0))
    png("grey-alpha.png", "grey-alpha", 8, lambda x, y: (band(x, y, 5) * 60, 255 - band(x, y, 3) * 100))


def deep_colour_pictures():
    png("rgb-16bit.png", "rgb", 16, lambda x, y: (x * 1365, y * 1820, band(x, y, 4) * 21845))
    png("rgba-16bit.png", "rgba", 16, lambda x, y: (x * 1365, y * 1820, band(x, y, 4) * 21845,
                                                    65535 - band(x, y, 3) * 30000))


def odd_sizes():
    png("one-pixel.png", "rgb", 8, lambda x, y: (200, 30, 90), width=1, height=1)
    png("wide-4000x1.png", "rgb", 8, lambda x, y: ((x // 8) % 256, (x // 32) % 256, 128), width=4000, height=1)
    # Just wider than the 600 points a picture is first placed at, and its
    # turn: fitted, neither may lose its last point of height or width.
    png("wide-601x1.png", "rgb", 8, lambda x, y: (x % 256, 90, 200), width=601, height=1)
    png("tall-1x4000.png", "rgb", 8, lambda x, y: ((y // 8) % 256, 60, (y // 32) % 256), width=1, height=4000)


def page_thumbnails():
    """A page's two thumbnails as a PNG optimiser leaves them (a colour table,
    one bit of grey), in three vertical bands. The page pair's single file is
    smaller than the page list's square, so the list reads the double-size
    one; the label pair's double-size file is larger than a label of thirty
    to a letter sheet prints, so the sheet scales it down. Qt's reader gives
    a file named "@2x" a pixel ratio of 2."""
    colours = palette_of(3)
    third = lambda width: (lambda x, y: (x * 3 // width,))
    for name, (width, height) in (("page", (150, 100)), ("label", (525, 200))):
        for suffix, scale in (("", 1), ("@2x", 2)):
            w, h = width * scale, height * scale
            png("%s-palette%s.png" % (name, suffix), "palette", 8, third(w), width=w, height=h, palette=colours)
    for suffix, scale in (("", 1), ("@2x", 2)):
        w, h = 150 * scale, 100 * scale
        png("page-grey-1bit%s.png" % suffix, "grey", 1, lambda x, y, w=w: (1 if x * 3 // w == 1 else 0,), width=w,
            height=h)


def lzw(indices, minimum):
    """GIF's variable-width LZW over the colour indices."""
    clear, end = 1 << minimum, (1 << minimum) + 1
    codes, bits, width = [clear], [], minimum + 1
    table = {(i,): i for i in range(clear)}
    next_code = end + 1
    widths = [width]
    current = ()
    for index in indices:
        longer = current + (index,)
        if longer in table:
            current = longer
            continue
        codes.append(table[current])
        widths.append(width)
        if next_code < 4096:
            table[longer] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        current = (index,)
    codes.append(table[current])
    widths.append(width)
    codes.append(end)
    widths.append(width)
    value, count, out = 0, 0, bytearray()
    for code, w in zip(codes, widths):
        value |= code << count
        count += w
        while count >= 8:
            out.append(value & 0xFF)
            value >>= 8
            count -= 8
    if count:
        out.append(value)
    return bytes(out)


def gif():
    colours = palette_of(16)
    indices = [band(x, y, 16) for y in range(HEIGHT) for x in range(WIDTH)]
    data = lzw(indices, 4)
    blocks = b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))
    out = b"GIF89a" + struct.pack("<HHBBB", WIDTH, HEIGHT, 0xF3, 0, 0)
    out += b"".join(bytes(c) for c in colours)
    out += b"\x2c" + struct.pack("<HHHHB", 0, 0, WIDTH, HEIGHT, 0) + b"\x04" + blocks + b"\0" + b"\x3b"
    with open("picture.gif", "wb") as f:
        f.write(out)


if __name__ == "__main__":
    palette_pictures()
    grey_pictures()
    deep_colour_pictures()
    odd_sizes()
    page_thumbnails()
    gif()
