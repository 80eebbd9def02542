#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <optional>

namespace kovrel::rates {

// The cells of one sheet of a workbook as text, by 1-based row and column. Numbers read as plain decimal text.
struct WorkbookSheet {
    QHash<QPair<int, int>, QString> cells;
    QString cell(int row, int column) const { return cells.value({row, column}); }
};

// Reads the active sheet (else the first) of an .xlsx or .xls workbook, by the file's contents; nothing in the
// file is run. A true or false cell reads "TRUE" or "FALSE", a NaN "NaN" and an infinity "INF" or "-INF". None, with the reason in error, when the file cannot be read.
std::optional<WorkbookSheet> readWorkbook(const QString& path, QString* error = nullptr);

// The program's hidden mode that reads an .xls for the import: "KovrelPlus --xls-cells <path>" writes the
// active sheet's cells to out and returns the program's exit code. It opens no installation and no window.
inline constexpr const char* kXlsCellsArgument = "--xls-cells";
int writeXlsCells(const QString& path, QIODevice& out);
// The cells of that mode's output; none unless it is whole and well formed.
std::optional<WorkbookSheet> parseXlsCells(const QByteArray& output);

// The A1 name of a cell: column 2, row 1 is "B1".
QString cellName(int row, int column);

struct ImportResult {
    bool ok = false;
    QString message; // names the file or the cell when not ok
    int cells = 0;
};

// Reads a chart laid out as fat down column A from row 2, SNF across row 1 from column B (at most to Z), rates in
// the body, into the chart of the date and centre, each cell replacing the cell of its key. The rows end at the
// first empty A cell, the headings at the first that is empty or not above 0, or after Z. A fat that is not a
// number above 0, an empty B1, a fat or heading with more than one decimal, or a rate that is not a number or is
// negative is
// reported by its cell and nothing is written; so is an unreadable file.
ImportResult importRateChart(Database& db, const QString& table, const QDate& date, const QString& group,
                             const WorkbookSheet& sheet);
ImportResult importRateChart(Database& db, const QString& table, const QDate& date, const QString& group,
                             const QString& path);

} // namespace kovrel::rates
