#!/usr/bin/env python3
"""Build the Kovrel Deva display font from Lohit Marathi.

The stored Marathi words use a legacy 8-bit key layout: each Latin (Windows-1252)
key stands for one Devanagari piece (a letter, a half form without its stem, a
conjunct, a sign).  This script copies Lohit Marathi, points each key of the key
table at the glyph it stands for, and drops the shaping tables, so text is drawn
key by key exactly as the legacy font drew it.

usage: build_font.py INPUT.ttf legacy-keys.tsv OUTPUT.ttf
"""

import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables._c_m_a_p import cmap_format_4
from fontTools.ttLib.tables import ttProgram
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent, GlyphCoordinates

FAMILY = "Kovrel Deva"
POSTSCRIPT = "KovrelDeva-Regular"

# GSUB features whose ligatures form half forms, conjuncts, reph and rakar.
LIGATURE_FEATURES = {"nukt", "akhn", "rphf", "blwf", "half", "vatu", "cjct",
                     "pres", "abvs", "blws", "psts"}

# Keys whose glyph the ligature lookups cannot pick on their own.
OVERRIDES = {
    0x2F: "viramadeva_radeva_alt",  # rakar under the round letters
    0x60: "viramadeva_radeva",      # rakar under a letter with a stem
}

# Signs drawn above or below the letter before them: no width of their own.
STACKING_SIGNS = {0x2C, 0x2D, 0x2F, 0x4D, 0x4F, 0x52, 0x55, 0x5C, 0x5E, 0x60,
                  0x6F, 0x75, 0xD0}

# Real Devanagari and the joiners are left to a shaping font.
DROPPED_RANGES = [(0x0900, 0x097F), (0xA8E0, 0xA8FF), (0x200C, 0x200D)]

# Lohit's below-mark anchors: on ka, and on the r-sign.
KA_BELOW_ANCHOR = 380
R_SIGN_ANCHOR = -127

SHAPING_TABLES = ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "morx", "kern", "FFTM"]


def read_keys(path):
    """Rows of (code point, byte, kind, devanagari) from the key table."""
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) < 4:
                raise SystemExit(f"bad key table line: {line!r}")
            byte = int(cols[0], 16)
            char = bytes([byte]).decode("cp1252")
            if char != cols[1]:
                raise SystemExit(f"key table: byte {cols[0]} is {char!r}, table says {cols[1]!r}")
            rows.append((ord(char), byte, cols[2], cols[3]))
    return rows


class Ligatures:
    """Applies the font's ligature lookups, in lookup order, to a glyph run."""

    def __init__(self, font):
        gsub = font["GSUB"].table
        tags = {}
        for rec in gsub.FeatureList.FeatureRecord:
            for index in rec.Feature.LookupListIndex:
                tags[index] = rec.FeatureTag
        self.lookups = []
        for index in sorted(tags):
            if tags[index] not in LIGATURE_FEATURES:
                continue
            lookup = gsub.LookupList.Lookup[index]
            table = {}
            for sub in lookup.SubTable:
                if lookup.LookupType == 7:
                    sub = sub.ExtSubTable
                if sub.LookupType != 4:
                    continue
                for first, ligs in sub.ligatures.items():
                    for lig in ligs:
                        table.setdefault(tuple([first] + lig.Component), lig.LigGlyph)
            if table:
                self.lookups.append(table)

    def apply(self, glyphs):
        for table in self.lookups:
            out, i = [], 0
            while i < len(glyphs):
                for n in range(len(glyphs) - i, 1, -1):
                    lig = table.get(tuple(glyphs[i:i + n]))
                    if lig:
                        out.append(lig)
                        i += n
                        break
                else:
                    out.append(glyphs[i])
                    i += 1
            glyphs = out
        return glyphs


def add_glyph(font, name, glyph, advance):
    order = font.getGlyphOrder()
    order.append(name)
    font.setGlyphOrder(order)
    font["glyf"][name] = glyph
    glyph.recalcBounds(font["glyf"])
    lsb = glyph.xMin if hasattr(glyph, "xMin") else 0
    font["hmtx"][name] = (advance, lsb)
    return name


def composite(font, name, parts, advance):
    """A glyph made of other glyphs, each (name, x offset)."""
    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    for part, dx in parts:
        comp = GlyphComponent()
        comp.glyphName = part
        comp.x, comp.y = dx, 0
        comp.flags = 0x4  # ROUND_XY_TO_GRID
        glyph.components.append(comp)
    if advance == font["hmtx"][parts[0][0]][0]:
        glyph.components[0].flags |= 0x200  # USE_MY_METRICS: hinted width of the first part
    return add_glyph(font, name, glyph, advance)


def dagger(font):
    pen = TTGlyphPen(None)
    for x0, y0, x1, y1 in [(215, -120, 285, 730), (80, 470, 420, 535)]:
        pen.moveTo((x0, y0))
        pen.lineTo((x0, y1))
        pen.lineTo((x1, y1))
        pen.lineTo((x1, y0))
        pen.closePath()
    return add_glyph(font, "dagger", pen.glyph(), 500)


def perthousand(font):
    """The percent sign with a second lower ring."""
    glyf = font["glyf"]
    coords, ends, flags = glyf["percent"].getCoordinates(glyf)
    contours, start = [], 0
    for end in ends:
        contours.append((list(coords[start:end + 1]), list(flags[start:end + 1])))
        start = end + 1
    shift = 360
    # the lower ring is the pair of contours at the bottom right
    lower = [(pts, fl) for pts, fl in contours
             if max(y for _, y in pts) < 400 and min(x for x, _ in pts) > 400]
    contours += [([(x + shift, y) for x, y in pts], fl) for pts, fl in lower]
    points, on_curve, end_points = [], [], []
    for pts, fl in contours:
        points.extend(pts)
        on_curve.extend(f & 1 for f in fl)
        end_points.append(len(points) - 1)
    glyph = Glyph()
    glyph.coordinates = GlyphCoordinates(points)
    glyph.flags = bytearray(on_curve)
    glyph.endPtsOfContours = end_points
    glyph.numberOfContours = len(end_points)
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    return add_glyph(font, "perthousand", glyph, font["hmtx"]["percent"][0] + shift)


def build_specials(font):
    """Glyphs the legacy font had that Lohit has only as a shaped sequence."""
    hmtx = font["hmtx"]
    isign = hmtx["isigndeva"][0]
    return {
        # ja with its i-sign already in place
        0x9F: composite(font, "isign_jadeva", [("isigndeva.ja", 0), ("jadeva", isign)],
                        isign + hmtx["jadeva"][0]),
        # ka with the r-sign under its stem (where Lohit's mark positioning puts it)
        0xCC: composite(font, "kadeva_rvocalicsigndeva",
                        [("kadeva", 0), ("rvocalicsigndeva", KA_BELOW_ANCHOR - R_SIGN_ANCHOR)],
                        hmtx["kadeva"][0]),
        # half shra without its stem: half sha with the rakar at its end
        0x45: composite(font, "shadeva_viramadeva_radeva_viramadeva",
                        [("shadeva_viramadeva", 0), ("viramadeva_radeva", hmtx["shadeva_viramadeva"][0] + 40)],
                        hmtx["shadeva_viramadeva"][0]),
        0x86: dagger(font),
        0x89: perthousand(font),
    }


def glyph_for_key(cmap, ligatures, specials, byte, kind, devanagari):
    if byte in specials:
        return specials[byte]
    if byte in OVERRIDES:
        return OVERRIDES[byte]
    try:
        run = [cmap[ord(c)] for c in devanagari]
    except KeyError as e:
        raise SystemExit(f"key {byte:#04x}: {devanagari!r} has a character the font lacks ({e})")
    glyphs = ligatures.apply(run)
    if len(glyphs) != 1:
        raise SystemExit(f"key {byte:#04x} ({kind} {devanagari}) does not form one glyph: {glyphs}")
    return glyphs[0]


def zero_advance(font, name):
    """Give a stacking sign no width, its outline moved left onto the letter before."""
    adv, lsb = font["hmtx"][name]
    if adv == 0:
        return
    glyph = font["glyf"][name]
    if glyph.isComposite():
        for comp in glyph.components:
            comp.x -= adv
    elif glyph.numberOfContours > 0:
        glyph.coordinates.translate((-adv, 0))
    glyph.recalcBounds(font["glyf"])
    font["hmtx"][name] = (0, lsb - adv)


def rename(font):
    name = font["name"]
    copyright_text = name.getDebugName(0) or ""
    version = name.getDebugName(5) or "Version 1.0"
    licence = name.getDebugName(13) or "OFL 1.1"
    licence_url = name.getDebugName(14) or "https://openfontlicense.org"
    name.names = []
    entries = {
        0: copyright_text,
        1: FAMILY,
        2: "Regular",
        3: f"{FAMILY} {version}",
        4: FAMILY,
        5: version,
        6: POSTSCRIPT,
        10: "Legacy Marathi key layout drawn with the outlines of Lohit Marathi; "
            "a modified version under the SIL Open Font License 1.1.",
        13: licence,
        14: licence_url,
    }
    for name_id, text in entries.items():
        name.setName(text, name_id, 3, 1, 0x409)
        name.setName(text, name_id, 1, 0, 0)


def write_cmap(font, mapping):
    cmap = newTable("cmap")
    cmap.tableVersion = 0
    tables = []
    for platform, encoding in [(0, 3), (3, 1)]:
        sub = cmap_format_4(4)
        sub.platformID, sub.platEncID, sub.language = platform, encoding, 0
        sub.cmap = dict(mapping)
        tables.append(sub)
    cmap.tables = tables
    font["cmap"] = cmap
    os2 = font["OS/2"]
    os2.usFirstCharIndex = min(mapping)
    os2.usLastCharIndex = min(max(mapping), 0xFFFF)
    # Basic Latin, Latin-1 Supplement, Latin Extended-A, General Punctuation
    os2.ulUnicodeRange1 = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 31)
    os2.ulUnicodeRange2 = 0
    os2.ulUnicodeRange3 = 0
    os2.ulUnicodeRange4 = 0
    os2.ulCodePageRange1 = 1  # Latin 1
    os2.ulCodePageRange2 = 0
    os2.fsType = 0


def build(source, keys_path, output):
    font = TTFont(source)
    if "glyf" not in font:
        raise SystemExit("expected a TrueType font")
    rows = read_keys(keys_path)
    original = font.getBestCmap()
    ligatures = Ligatures(font)
    specials = build_specials(font)

    mapping = {cp: g for cp, g in original.items()
               if not any(lo <= cp <= hi for lo, hi in DROPPED_RANGES)}
    for code, byte, kind, devanagari in rows:
        if 0x30 <= code <= 0x39:
            raise SystemExit("the key table must not remap the digits")
        glyph = glyph_for_key(original, ligatures, specials, byte, kind, devanagari)
        if byte in STACKING_SIGNS:
            zero_advance(font, glyph)
        mapping[code] = glyph

    for tag in SHAPING_TABLES:
        if tag in font:
            del font[tag]
    write_cmap(font, mapping)
    rename(font)
    font.save(output)


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    build(argv[1], argv[2], argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
