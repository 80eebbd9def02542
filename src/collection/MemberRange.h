#pragma once

#include "collection/ShiftTotals.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>

// One member's pourings over a date range, as the fat-only screen's range view lists and totals them.
namespace kovrel::collection {

struct RangeRow {
    int serial = 0; // the running number over the range
    QDate date;
    QString shift;
    int storedNo = 0;
    QString animal;
    double liters = 0;
    double fat = 0;
    double rate = 0;
    double amount = 0;
};

// The range grid's statement: the member's pourings of the open company from one date to another, each with
// its running number by date, morning first whatever its case, then the stored number. Binds company, member,
// from and to.
extern const QString kMemberRangeQuery;

QList<RangeRow> memberRange(Database& db, int companyId, qint64 memberNo, const QDate& from, const QDate& to);

// The eighteen cells of the totals table: litres and amounts with three decimals, litre-weighted average fat
// with one. Only the exact animal and shift words count.
struct RangeCells {
    QString litres[2][3]; // [cow, buffalo][morning, evening, total]
    QString amount[2][3];
    QString avgFat[2][3];
};
RangeCells rangeCells(const QList<RangeRow>& rows);
// The cells as the screen starts and returns: "0.000" and "0.0".
RangeCells emptyRangeCells();

// The fat-only screen's shift figures: litres with three decimals, litre-weighted average fat with one; only
// the exact animal words count.
struct ShiftFigures {
    QString cowLiters, buffLiters, cowFat, buffFat;
};
ShiftFigures shiftFigures(const QList<TotalsRow>& rows);

} // namespace kovrel::collection
