// The .xlsx writer over libxlsxwriter, loaded by the program with the first spreadsheet export.

#include "platform/reporting/SpreadsheetWriter.h"

#include <xlsxwriter.h>

#include <vector>

namespace kovrel {

namespace {

// Holds one workbook with one sheet. Format handles are positions in m_formats counted from 1,
// which leaves 0 free to mean no format.
class Book final : public XlsxBook {
public:
    explicit Book(lxw_workbook* book) : m_book(book), m_sheet(workbook_add_worksheet(book, nullptr)) {}
    ~Book() override { close(); }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    int addFormat(bool bold, const QByteArray& numberFormat) override
    {
        lxw_format* format = workbook_add_format(m_book);
        if (!numberFormat.isEmpty())
            format_set_num_format(format, numberFormat.constData());
        if (bold)
            format_set_bold(format);
        m_formats.push_back(format);
        return int(m_formats.size());
    }

    int writeString(int row, int column, const QByteArray& utf8, int format) override
    {
        return worksheet_write_string(m_sheet, lxw_row_t(row), lxw_col_t(column), utf8.constData(), formatOf(format));
    }

    int writeNumber(int row, int column, double value, int format) override
    {
        return worksheet_write_number(m_sheet, lxw_row_t(row), lxw_col_t(column), value, formatOf(format));
    }

    int writeBlank(int row, int column, int format) override
    {
        return worksheet_write_blank(m_sheet, lxw_row_t(row), lxw_col_t(column), formatOf(format));
    }

    int setColumnWidth(int column, double width) override
    {
        return worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
    }

    int close() override
    {
        // The destructor calls close() too, so after an explicit close the null pointer keeps the
        // workbook from being freed twice.
        if (!m_book)
            return LXW_NO_ERROR;
        // This call writes the file and frees the workbook with its sheet and formats, even when
        // it fails, so no other member may be used afterwards.
        const lxw_error closed = workbook_close(m_book);
        m_book = nullptr;
        return closed;
    }

private:
    lxw_format* formatOf(int handle) const
    {
        // After two addFormat calls handles 1 and 2 are valid, while 0, 3 or a negative one gives
        // nullptr, which the library takes as its default format.
        return handle > 0 && size_t(handle) <= m_formats.size() ? m_formats[size_t(handle) - 1] : nullptr;
    }

    lxw_workbook* m_book;
    lxw_worksheet* m_sheet;
    std::vector<lxw_format*> m_formats;
};

class Writer final : public XlsxWriter {
public:
    std::unique_ptr<XlsxBook> create(const QByteArray& path, int* error) override
    {
        // Nothing is written to the path yet, so a path that can't be written shows up as an error
        // from close(), not here.
        lxw_workbook* book = workbook_new(path.constData());
        if (!book) {
            *error = LXW_ERROR_MEMORY_MALLOC_FAILED;
            return nullptr;
        }
        return std::make_unique<Book>(book);
    }

    QString errorText(int error) override { return QString::fromUtf8(lxw_strerror(lxw_error(error))); }
};

} // namespace

} // namespace kovrel

extern "C" Q_DECL_EXPORT kovrel::XlsxWriter* kovrel_xlsx_writer()
{
    // One object serves all callers and belongs to this module, so a caller must not delete it.
    static kovrel::Writer writer;
    return &writer;
}
