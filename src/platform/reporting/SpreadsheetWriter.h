#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace kovrel {

// The .xlsx writer, in a module of its own (platform/xlsx) loaded with the first export. Rows and
// columns count from 0; a format is a handle from addFormat, 0 for none; every call gives an error
// code of the writer, 0 when it went well.
class XlsxBook {
public:
    virtual ~XlsxBook() = default;
    virtual int addFormat(bool bold, const QByteArray& numberFormat) = 0;
    virtual int writeString(int row, int column, const QByteArray& utf8, int format) = 0;
    virtual int writeNumber(int row, int column, double value, int format) = 0;
    virtual int writeBlank(int row, int column, int format) = 0;
    virtual int setColumnWidth(int column, double width) = 0;
    // Writes the file and frees the book, whatever went wrong before.
    virtual int close() = 0;
};

class XlsxWriter {
public:
    virtual ~XlsxWriter() = default;
    // A new book to be written at path (in the file system's encoding); none, with the code in error, when it cannot be made.
    virtual std::unique_ptr<XlsxBook> create(const QByteArray& path, int* error) = 0;
    virtual QString errorText(int error) = 0;
};

// Loaded on first use; null when the module is missing.
XlsxWriter* xlsxWriter();

} // namespace kovrel
