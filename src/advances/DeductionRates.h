#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <optional>

namespace kovrel {
class Database;
}

namespace kovrel::advances {

// The two per-member deduction grids: the advance taken from each payment (InstallmentTable) and the
// deposit taken per litre of cow and of buffalo milk (InstallmentTable1). Rows are kept by rowid.
enum class RateGrid { Advance, Deposit };

// The columns a grid shows and edits, in their order (member number first).
QStringList rateColumns(RateGrid grid);

struct RateRow {
    qint64 rowId = 0;
    QVariantList values; // the columns of rateColumns, in order
};

// The grid's rows by member number.
QList<RateRow> rateRows(Database& db, RateGrid grid);

// Why a typed cell is refused; empty when it may be written.
QString checkRateCell(Database& db, RateGrid grid, std::optional<qint64> rowId, int column, const QString& text);

inline const QString kMemberNoNotValid = QStringLiteral("The member number must be a whole number above 0.");
inline const QString kMemberListed = QStringLiteral("This member is listed already.");
inline const QString kRateNotNumber = QStringLiteral("The rate must be a number.");

// A new row of the member, its rates 0; returns its rowid. The member number is checked as a typed cell is.
qint64 addRateRow(Database& db, RateGrid grid, qint64 memberNo);
// Writes one checked cell of a row.
void setRateCell(Database& db, RateGrid grid, qint64 rowId, int column, const QString& text);
void deleteRateRow(Database& db, RateGrid grid, qint64 rowId);

} // namespace kovrel::advances
