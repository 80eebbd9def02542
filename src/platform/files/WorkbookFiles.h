#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace kovrel {

// The readers of the two workbook formats, in a module of their own (platform/workbook): an .xlsx
// workbook is a zip archive of XML parts, an .xls one a compound file read cell by cell.

class ZipArchive {
public:
    virtual ~ZipArchive() = default;
    // The bytes of one entry; none when it is missing, larger than maxSize or cannot be read whole.
    virtual std::optional<QByteArray> entry(const QString& name, qint64 maxSize) = 0;
    // The size of one entry unpacked, as the archive gives it; none when it is missing.
    virtual std::optional<qint64> entrySize(const QString& name) = 0;
};

// One cell of an .xls sheet by 0-based row and column: an int, a double or the text.
using XlsCell = std::function<void(int row, int column, const QVariant& value)>;

enum class XlsRead { Ok, CannotOpen, NoSheet };

class WorkbookFormats {
public:
    virtual ~WorkbookFormats() = default;
    // None when the file is not a zip archive that can be read.
    virtual std::unique_ptr<ZipArchive> openZip(const QString& path) = 0;
    // The active sheet's cells in the columns before columnLimit.
    virtual XlsRead readXls(const QString& path, int columnLimit, const XlsCell& cell) = 0;
};

// Loaded on first use; null when the module is missing.
WorkbookFormats* workbookFormats();

} // namespace kovrel
