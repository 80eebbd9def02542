// The workbook readers over libzip and freexl, loaded by the program when a workbook is first read.

#include "platform/files/WorkbookFiles.h"

#include <QFile>
#include <QHash>
#include <QList>

#include <algorithm>
#include <limits>

#include <freexl.h>
#include <zip.h>

namespace kovrel {

namespace {

// Owns the libzip handle, which must not be null, and closes it on destruction. Copying is
// forbidden because two owners would close the same handle twice.
class LibZipArchive final : public ZipArchive {
public:
    explicit LibZipArchive(zip_t* archive) : m_archive(archive) {}
    ~LibZipArchive() override { zip_close(m_archive); }
    LibZipArchive(const LibZipArchive&) = delete;
    LibZipArchive& operator=(const LibZipArchive&) = delete;

    std::optional<QByteArray> entry(const QString& name, qint64 maxSize) override
    {
        const auto size = entrySize(name);
        // The size is checked before the buffer is allocated, so an entry over the limit costs no
        // memory. A negative limit refuses every entry.
        if (!size || maxSize < 0 || *size > maxSize)
            return std::nullopt;
        const QByteArray n = name.toUtf8();
        zip_file_t* f = zip_fopen(m_archive, n.constData(), 0);
        if (!f)
            return std::nullopt;
        QByteArray data(qsizetype(*size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(f, data.data(), zip_uint64_t(*size));
        zip_fclose(f);
        // Catches both a short read and libzip's -1, so a partly filled buffer is never returned.
        if (read != zip_int64_t(*size))
            return std::nullopt;
        return data;
    }

    std::optional<qint64> entrySize(const QString& name) override
    {
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks which fields it filled in, and the size counts only when its flag is set.
        // It must also fit a signed 64-bit number, as the result is a qint64.
        if (zip_stat(m_archive, name.toUtf8().constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > quint64(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(st.size);
    }

private:
    zip_t* m_archive;
};

// ---- What freexl does not tell of an .xls file: its active sheet and which cells are true or false ----

// The bytes of a compound file, read with every offset checked: the file may be damaged.
class CompoundFile {
public:
    explicit CompoundFile(QByteArray data) : m_data(std::move(data)) {}

    // The named stream, when the file is laid out as a compound file and the stream is in its big sectors.
    std::optional<QByteArray> stream(const QList<QString>& names)
    {
        if (m_data.size() < 512 || !m_data.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
            return std::nullopt;
        // The sector size is stored as a power of two: 9 gives 512 bytes and 12 gives 4096. Other
        // values are refused before any offset is computed from them.
        const quint32 shift = u16(0x1E);
        if (shift != 9 && shift != 12)
            return std::nullopt;
        m_sector = 1u << shift;
        if (!readFat())
            return std::nullopt;
        // No size is given for the directory, so its chain is followed to the end marker.
        const auto directory = chain(u32(0x30), -1);
        if (!directory)
            return std::nullopt;
        const quint32 miniCutoff = u32(0x38);
        // Each directory entry takes 128 bytes and begins with its UTF-16 name. The name's length
        // is in bytes and counts the closing null: "Book" is stored as 10, and 10 / 2 - 1 gives 4
        // characters.
        for (qsizetype e = 0; e + 128 <= directory->size(); e += 128) {
            const char* entry = directory->constData() + e;
            const quint16 nameBytes = le16(entry + 64);
            const quint8 kind = quint8(entry[66]);
            if (kind != 2 || nameBytes < 2 || nameBytes > 64)
                continue;
            const QString name = QString::fromUtf16(reinterpret_cast<const char16_t*>(entry), nameBytes / 2 - 1);
            if (!names.contains(name))
                continue;
            const quint32 size = le32(entry + 120);
            // Streams below the cutoff are kept in small sectors, which this class does not read,
            // so the result is empty rather than wrong bytes.
            if (size < miniCutoff)
                return std::nullopt;
            return chain(le32(entry + 116), size);
        }
        return std::nullopt;
    }

private:
    static quint16 le16(const char* p) { return quint16(quint8(p[0]) | quint8(p[1]) << 8); }
    static quint32 le32(const char* p) { return quint32(le16(p)) | quint32(le16(p + 2)) << 16; }
    // A read past the end gives 0 here and 0xFFFFFFFF in u32. inFile refuses the latter as a
    // sector number, so a cut-off file ends in a failed lookup.
    quint32 u16(qsizetype at) const { return at + 2 <= m_data.size() ? le16(m_data.constData() + at) : 0; }
    quint32 u32(qsizetype at) const { return at + 4 <= m_data.size() ? le32(m_data.constData() + at) : 0xFFFFFFFF; }
    // The header takes the place of one sector, hence the + 1: with 512-byte sectors, sector 0
    // starts at 512 and sector 3 at 2048.
    qsizetype offset(quint32 sector) const { return (qsizetype(sector) + 1) * m_sector; }
    bool inFile(quint32 sector) const { return sector < 0xFFFFFFFA && offset(sector) + m_sector <= m_data.size(); }

    // Builds m_fat, where the entry at a sector's number gives the next sector of its chain. The
    // header lists up to 109 table sectors; further ones come from a linked list of sectors.
    bool readFat()
    {
        QList<quint32> fatSectors;
        const quint32 count = u32(0x2C);
        for (quint32 i = 0; i < 109 && i < count; ++i)
            fatSectors << u32(0x4C + 4 * i);
        quint32 next = u32(0x44);
        for (quint32 hops = 0; inFile(next) && quint32(fatSectors.size()) < count; ++hops) {
            // A damaged list can point back to itself; more hops than the file has sectors proves
            // a loop.
            if (hops > quint32(m_data.size() / m_sector))
                return false;
            const qsizetype at = offset(next);
            // The last number in each of these sectors is the link to the next one, so a 512-byte
            // sector lists 127 table sectors, not 128.
            for (quint32 i = 0; i + 1 < m_sector / 4 && quint32(fatSectors.size()) < count; ++i)
                fatSectors << u32(at + 4 * i);
            next = u32(at + m_sector - 4);
        }
        for (quint32 s : fatSectors) {
            // One unreadable table sector fails the whole table, since skipping it would shift
            // every later entry to the wrong sector number.
            if (!inFile(s))
                return false;
            for (quint32 i = 0; i < m_sector / 4; ++i)
                m_fat << u32(offset(s) + 4 * i);
        }
        return !m_fat.isEmpty();
    }

    // The sectors of a chain from start, size bytes of them (all of them when size is negative).
    std::optional<QByteArray> chain(quint32 start, qint64 size) const
    {
        QByteArray out;
        quint32 s = start;
        for (qsizetype hops = 0; s != 0xFFFFFFFE; ++hops) {
            // Each sector must lie in the file and have a table entry, and the hop count stops a
            // chain that runs in a circle.
            if (!inFile(s) || s >= quint32(m_fat.size()) || hops > m_fat.size())
                return std::nullopt;
            out.append(m_data.constData() + offset(s), m_sector);
            // A sized chain stops once it has enough: 5000 bytes from 512-byte sectors takes 10
            // sectors, 5120 bytes, cut to 5000 below.
            if (size >= 0 && out.size() >= size)
                break;
            s = m_fat.at(s);
        }
        if (size >= 0) {
            if (out.size() < size)
                return std::nullopt;
            out.truncate(size);
        }
        return out;
    }

    QByteArray m_data;
    quint32 m_sector = 512;
    QList<quint32> m_fat;
};

// The defaults, first sheet and no booleans, are what the reader works with when the file's own
// records cannot be read.
struct XlsExtras {
    int active = 0;
    QHash<QPair<int, int>, bool> booleans; // of the active sheet, by 0-based row and column
};

// The active sheet (WINDOW1's current tab) and the true or false cells (BOOLERR) of that sheet.
XlsExtras xlsExtras(const QString& path)
{
    XlsExtras extras;
    QFile file(path);
    // The whole file is loaded into memory, so one above 64 MiB keeps the defaults.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024)
        return extras;
    CompoundFile cfb(file.readAll());
    const auto book = cfb.stream({QStringLiteral("Workbook"), QStringLiteral("Book")});
    if (!book)
        return extras;
    const char* p = book->constData();
    const qsizetype size = book->size();
    // These two do not check bounds; the record loops compare the length with the stream's size
    // before reading a record's data.
    auto u16 = [p](qsizetype at) { return int(quint8(p[at]) | quint8(p[at + 1]) << 8); };
    auto u32 = [&u16](qsizetype at) { return quint32(u16(at)) | quint32(u16(at + 2)) << 16; };
    QList<quint32> sheets;
    qsizetype at = 0;
    // Each record is a 2-byte kind, a 2-byte length and then its data. This first pass covers the
    // workbook's own records, collecting the stream position of each sheet in order, and stops at
    // the end record.
    while (at + 4 <= size) {
        const int kind = u16(at);
        const int length = u16(at + 2);
        const qsizetype data = at + 4;
        if (data + length > size)
            break;
        if (kind == 0x003D && length >= 12)
            extras.active = u16(data + 10);
        else if (kind == 0x0085 && length >= 6)
            sheets << u32(data);
        else if (kind == 0x000A)
            break;
        at = data + length;
    }
    // Without a listed sheet for the tab there is no position to read from, so the first sheet is
    // used and no booleans are gathered.
    if (extras.active < 0 || extras.active >= sheets.size()) {
        extras.active = 0;
        return extras;
    }
    at = sheets.at(extras.active);
    while (at + 4 <= size) {
        const int kind = u16(at);
        const int length = u16(at + 2);
        const qsizetype data = at + 4;
        if (data + length > size || kind == 0x000A)
            break;
        // BOOLERR holds either a boolean or an error code, and byte 7 is 0 for a boolean. Row 4,
        // column 2 with byte 6 equal to 1 is stored as {4, 2} = true.
        if (kind == 0x0205 && length >= 8 && p[data + 7] == 0)
            extras.booleans.insert({u16(data), u16(data + 2)}, p[data + 6] != 0);
        at = data + length;
    }
    return extras;
}

// Holds no state between calls, so one instance can serve all readers.
class Formats final : public WorkbookFormats {
public:
    std::unique_ptr<ZipArchive> openZip(const QString& path) override
    {
        int code = 0;
        zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
        if (!archive)
            return nullptr;
        // The handle now belongs to the returned object, which closes it when destroyed.
        return std::make_unique<LibZipArchive>(archive);
    }

    XlsRead readXls(const QString& path, int columnLimit, const XlsCell& cell) override
    {
        const void* handle = nullptr;
        if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
            // A failed open may still have set the handle, which then has to be closed.
            if (handle)
                freexl_close(handle);
            return XlsRead::CannotOpen;
        }
        unsigned int rows = 0;
        unsigned short columns = 0;
        const XlsExtras extras = xlsExtras(path);
        unsigned int sheetCount = 0;
        // The tab number comes from a separate parse of the file, so it is used only when freexl
        // counts that many sheets; otherwise sheet 0 is read.
        const unsigned short active = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount) == FREEXL_OK &&
                                              unsigned(extras.active) < sheetCount
                                          ? static_cast<unsigned short>(extras.active)
                                          : 0;
        if (freexl_select_active_worksheet(handle, active) != FREEXL_OK ||
            freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) {
            freexl_close(handle);
            return XlsRead::NoSheet;
        }
        // With 10 columns and a limit of 4, columns 0 to 3 are read. A negative limit counts as 0:
        // no cell is reported, yet the result is still Ok.
        const unsigned short lastColumn = std::min<unsigned short>(columns, std::max(columnLimit, 0));
        for (unsigned int r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < lastColumn; ++c) {
                FreeXL_CellValue v;
                // A cell that cannot be read is skipped and the rest of the sheet still goes
                // through.
                if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK)
                    continue;
                const auto boolean = extras.booleans.constFind({int(r), int(c)});
                // The file's own boolean record takes precedence over the value freexl gives for
                // the cell.
                if (boolean != extras.booleans.constEnd()) {
                    cell(int(r), int(c), QVariant(*boolean));
                    continue;
                }
                switch (v.type) {
                case FREEXL_CELL_INT:
                    cell(int(r), int(c), QVariant(v.value.int_value));
                    break;
                case FREEXL_CELL_DOUBLE:
                    cell(int(r), int(c), QVariant(v.value.double_value));
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    // Dates and times arrive as text too. The QString holds its own copy, so it
                    // does not depend on the handle closed below.
                    cell(int(r), int(c), QVariant(QString::fromUtf8(v.value.text_value)));
                    break;
                // Empty cells and other types are not reported, so the caller sees gaps in the row
                // and column numbers.
                default:
                    break;
                }
            }
        }
        freexl_close(handle);
        return XlsRead::Ok;
    }
};

} // namespace

} // namespace kovrel

// C linkage keeps the exported name plain, so it can be looked up by name after loading. The
// object is static and belongs to this module: the caller must not delete it or use it once the
// module is unloaded.
extern "C" Q_DECL_EXPORT kovrel::WorkbookFormats* kovrel_workbook_formats()
{
    static kovrel::Formats formats;
    return &formats;
}
