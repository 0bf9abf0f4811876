"""Advance widths from a TrueType font, enough to wrap and fit text.

Reads only the tables needed for horizontal advances (head, hhea, hmtx, cmap
format 4), so the help pages can be laid out without any Python packages.
Kerning is ignored; measured widths are therefore slightly generous, which is
the safe side for fitting text into a box.
"""

import struct


class Font:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i : 28 + 16 * i])
            tables[tag.decode("latin-1")] = (offset, length)
        head = tables["head"][0]
        self.units_per_em = struct.unpack(">H", data[head + 18 : head + 20])[0]
        hhea = tables["hhea"][0]
        num_hmetrics = struct.unpack(">H", data[hhea + 34 : hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self._advances = [
            struct.unpack(">H", data[hmtx + 4 * i : hmtx + 4 * i + 2])[0] for i in range(num_hmetrics)
        ]
        self._cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, cmap):
        count = struct.unpack(">H", data[cmap + 2 : cmap + 4])[0]
        for i in range(count):
            platform, encoding, offset = struct.unpack(">HHI", data[cmap + 4 + 8 * i : cmap + 12 + 8 * i])
            sub = cmap + offset
            if struct.unpack(">H", data[sub : sub + 2])[0] == 4 and platform in (0, 3):
                return Font._read_format4(data, sub)
        raise ValueError("font has no Unicode BMP character map")

    @staticmethod
    def _read_format4(data, sub):
        seg_x2 = struct.unpack(">H", data[sub + 6 : sub + 8])[0]
        segs = seg_x2 // 2
        ends = struct.unpack(">%dH" % segs, data[sub + 14 : sub + 14 + seg_x2])
        starts_at = sub + 16 + seg_x2
        starts = struct.unpack(">%dH" % segs, data[starts_at : starts_at + seg_x2])
        deltas = struct.unpack(">%dh" % segs, data[starts_at + seg_x2 : starts_at + 2 * seg_x2])
        ranges_at = starts_at + 2 * seg_x2
        ranges = struct.unpack(">%dH" % segs, data[ranges_at : ranges_at + seg_x2])
        cmap = {}
        for s in range(segs):
            for code in range(starts[s], ends[s] + 1):
                if code == 0xFFFF:
                    continue
                if ranges[s] == 0:
                    glyph = (code + deltas[s]) & 0xFFFF
                else:
                    at = ranges_at + 2 * s + ranges[s] + 2 * (code - starts[s])
                    glyph = struct.unpack(">H", data[at : at + 2])[0]
                    if glyph:
                        glyph = (glyph + deltas[s]) & 0xFFFF
                if glyph:
                    cmap[code] = glyph
        return cmap

    def width(self, text, size):
        """Width of text in pixels at font size `size`."""
        last = self._advances[-1]
        units = 0
        for ch in text:
            glyph = self._cmap.get(ord(ch), 0)
            units += self._advances[glyph] if glyph < len(self._advances) else last
        return units * size / self.units_per_em
