#!/usr/bin/env python3
"""Writes the small rate-chart workbooks the import tests read: chart.xlsx and chart.xls.

Both hold fat 3.0 and 3.1 down column A from row 2, SNF 8.0 and 8.1 across row 1 from column B, and four
rates. The .xlsx has a first sheet of other figures and the chart on its second, active sheet; the .xls has the
chart on its only sheet, and chart-second-active.xls has it on its second, active sheet. The bad-*.xls and
bad-*.xlsx files hold the chart with one cell that cannot be a rate or a fat (not a number, an infinity, a
negative rate, a true or false). The deep-*.xlsx files nest elements a million deep (in the cells, after them,
in the shared texts, in the workbook part) and large-sheet.xlsx has a sheet of over 64 MB. damaged.xls is not
written here: it is a damaged copy of a small chart with text cells, kept as it is, on which the .xls reader
library ends the process that reads it.
Run from this folder: python3 make-workbooks.py
"""
import struct
import zipfile

CHART = [  # (row, column, value), 0-based
    (0, 1, 8.0), (0, 2, 8.1),
    (1, 0, 3.0), (1, 1, 25.0), (1, 2, 25.2),
    (2, 0, 3.1), (2, 1, 25.3), (2, 2, 25.5),
]
OTHER = [(0, 0, 1.0), (0, 1, 2.0), (1, 0, 9.0), (1, 1, 99.0)]


def col_name(c):
    s = ""
    c += 1
    while c:
        c, r = divmod(c - 1, 26)
        s = chr(65 + r) + s
    return s


def sheet_xml(cells, text=None, inside="", after=""):
    rows = {}
    for r, c, v in cells:
        rows.setdefault(r, []).append((c, v))
    out = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>',
           '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>']
    for r in sorted(rows):
        out.append('<row r="%d">' % (r + 1))
        for c, v in sorted(rows[r]):
            if isinstance(v, tuple):  # (type, raw value text)
                out.append('<c r="%s%d" t="%s"><v>%s</v></c>' % (col_name(c), r + 1, v[0], v[1]))
            elif isinstance(v, str):  # a raw number text
                out.append('<c r="%s%d"><v>%s</v></c>' % (col_name(c), r + 1, v))
            else:
                out.append('<c r="%s%d"><v>%r</v></c>' % (col_name(c), r + 1, v))
        if text and r == 0:
            out.append('<c r="E1" t="s"><v>0</v></c>')
        out.append('</row>')
    out.append(inside + '</sheetData>' + after + '</worksheet>')
    return "".join(out)


def write_xlsx(path, chart=CHART, inside="", after="", strings_inside="", workbook_inside=""):
    ct = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
          '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
          '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
          '<Default Extension="xml" ContentType="application/xml"/>'
          '<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>'
          '<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
          '<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>'
          '<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>'
          '</Types>')
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
            '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>'
            '</Relationships>')
    workbook = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<bookViews><workbookView activeTab="1"/></bookViews>'
                '<sheets><sheet name="Other" sheetId="1" r:id="rId1"/><sheet name="Chart" sheetId="2" r:id="rId2"/></sheets>'
                + workbook_inside + '</workbook>')
    wrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
             '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
             '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>'
             '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet2.xml"/>'
             '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>'
             '</Relationships>')
    strings = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
               '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">'
               '<si><t>rates</t></si>' + strings_inside + '</sst>')
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in [("[Content_Types].xml", ct), ("_rels/.rels", rels), ("xl/workbook.xml", workbook),
                           ("xl/_rels/workbook.xml.rels", wrels), ("xl/sharedStrings.xml", strings),
                           ("xl/worksheets/sheet1.xml", sheet_xml(OTHER)),
                           ("xl/worksheets/sheet2.xml", sheet_xml(chart, text=True, inside=inside, after=after))]:
            info = zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0))
            if len(data) > 1000000:  # the crafted ones, packed small as their makers would
                info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data, compresslevel=9)


# ---- .xls: a BIFF8 workbook stream in a compound file ----

def rec(kind, data=b""):
    return struct.pack("<HH", kind, len(data)) + data


def cell_record(r, c, v):
    if isinstance(v, bool):  # BOOLERR: a true or false
        return rec(0x0205, struct.pack("<HHHBB", r, c, 15, int(v), 0))
    return rec(0x0203, struct.pack("<HHHd", r, c, 15, v))


def biff8(sheets, active=0):
    bof_globals = rec(0x0809, struct.pack("<HHHHII", 0x0600, 0x0005, 0x0DBB, 0x07CC, 0, 6))
    font = rec(0x0031, struct.pack("<HHHHHBBBB", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + b"\x05\x01" + "Arial".encode("utf-16-le"))
    fonts = font * 5  # index 4 is never used, as in every writer
    # Fifteen style records and one cell record, all of the General format.
    xf_style = rec(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    xf_cell = rec(0x00E0, struct.pack("<HHHBBBBIIH", 0, 0, 0x0001, 0x20, 0, 0, 0, 0, 0, 0x20C0))
    xfs = xf_style * 15 + xf_cell
    # WINDOW1: its sixth field is the active sheet.
    window1 = rec(0x003D, struct.pack("<HHHHHHHHH", 0, 0, 0x4000, 0x2000, 0x38, active, 0, 1, 0x258))
    names = [("Chart" if len(sheets) == 1 else "Sheet%d" % (i + 1)).encode("latin-1") for i in range(len(sheets))]
    head = bof_globals + rec(0x0042, struct.pack("<H", 1200)) + window1 + fonts + xfs
    eof = rec(0x000A)
    boundsheets_len = sum(4 + 8 + len(n) for n in names)
    offset = len(head) + boundsheets_len + len(eof)
    boundsheets = b""
    bodies = b""
    for name, cells in zip(names, sheets):
        boundsheets += rec(0x0085, struct.pack("<IHBB", offset, 0, len(name), 0) + name)
        rows = max(r for r, _, _ in cells) + 1
        cols = max(c for _, c, _ in cells) + 1
        sheet = rec(0x0809, struct.pack("<HHHHII", 0x0600, 0x0010, 0x0DBB, 0x07CC, 0, 6))
        sheet += rec(0x0200, struct.pack("<IIHHH", 0, rows, 0, cols, 0))
        for r, c, v in cells:
            sheet += cell_record(r, c, v)
        sheet += rec(0x000A)
        bodies += sheet
        offset += len(sheet)
    return head + boundsheets + eof + bodies


def cfb(stream_name, stream):
    sector = 512
    # Streams under 4096 bytes would go to the mini stream; keep the workbook at that size, padded after its
    # last EOF record.
    if len(stream) < 4096:
        stream += b"\x00" * (4096 - len(stream))
    size = len(stream)
    n = (len(stream) + sector - 1) // sector
    stream += b"\x00" * (n * sector - len(stream))
    # Sectors: 0..n-1 the stream, n the directory, n+1 the FAT.
    fat = [i + 1 for i in range(n - 1)] + [0xFFFFFFFE, 0xFFFFFFFE, 0xFFFFFFFD]
    fat += [0xFFFFFFFF] * (sector // 4 - len(fat))

    def entry(name, kind, start, size, child=0xFFFFFFFF):
        raw = name.encode("utf-16-le") + b"\x00\x00"
        e = raw + b"\x00" * (64 - len(raw))
        e += struct.pack("<HBBIII", len(raw), kind, 1, 0xFFFFFFFF, 0xFFFFFFFF, child)
        e += b"\x00" * 16 + struct.pack("<I", 0) + b"\x00" * 16
        e += struct.pack("<IIi", start, size, 0)
        return e

    directory = entry("Root Entry", 5, 0xFFFFFFFE, 0, child=1) + entry(stream_name, 2, 0, size)
    directory += b"\x00" * (sector - len(directory))
    header = bytes.fromhex("d0cf11e0a1b11ae1") + b"\x00" * 16
    header += struct.pack("<HHHHH", 0x003E, 0x0003, 0xFFFE, 9, 6) + b"\x00" * 6
    header += struct.pack("<IIIIIIIII", 0, 1, n, 0, 0x1000, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    difat = [n + 1] + [0xFFFFFFFF] * 108
    header += struct.pack("<109I", *difat)
    return header + stream + directory + struct.pack("<128I", *fat)


def write_xls(path, sheets=(CHART,), active=0):
    with open(path, "wb") as f:
        f.write(cfb("Workbook", biff8(list(sheets), active)))


def with_cell(r, c, v):
    return [(rr, cc, v if (rr, cc) == (r, c) else vv) for rr, cc, vv in CHART]


# name: (row, column, .xls value, .xlsx value)
BAD = {
    "nan": (2, 2, float("nan"), "NaN"),
    "inf": (2, 2, float("inf"), "INF"),
    "negative": (2, 2, -25.5, -25.5),
    "bool": (2, 2, True, ("b", "1")),
    "fat-nan": (2, 0, float("nan"), "NaN"),
}


if __name__ == "__main__":
    write_xlsx("chart.xlsx")
    write_xls("chart.xls")
    write_xls("chart-second-active.xls", (OTHER, CHART), active=1)
    for name, (r, c, xls, xlsx) in BAD.items():
        write_xls("bad-%s.xls" % name, (with_cell(r, c, xls),))
        write_xlsx("bad-%s.xlsx" % name, with_cell(r, c, xlsx))
    # Crafted: elements nested a million deep in the cells, after them, and in the shared texts; a sheet
    # larger than the reader takes.
    DEEP = "<x>" * 1000000
    write_xlsx("deep-cells.xlsx", inside=DEEP)
    write_xlsx("deep-after-cells.xlsx", after="<extLst>" + DEEP)
    write_xlsx("deep-strings.xlsx", strings_inside=DEEP)
    write_xlsx("deep-workbook.xlsx", workbook_inside=DEEP)
    write_xlsx("large-sheet.xlsx", after="<extLst>" + " " * (65 * 1024 * 1024) + "</extLst>")
