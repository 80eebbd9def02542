#pragma once

#include "platform/db/Database.h"
#include "rates/Prices.h"

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel::overratecharts {

// The over-rate charts by fat and SNF, laid out as the purchase charts: cow for "gaaya", buffalo
// for "mhOsa".
inline const QString kCowTable = QStringLiteral("OverRateCow");
inline const QString kBuffaloTable = QStringLiteral("OverRateBuff");
QString tableFor(const QString& animal); // empty for a word that is neither animal
inline const QString kDone = QStringLiteral("Procedure is over.");
inline const QString kApplyQuestion = QStringLiteral("Do you want apply New Rates from this Date");

// One generation: every tenth of fat from fat1 to fat2 (only when the range goes up) and in each
// fat row every tenth of SNF from snf1 to snf2, both ends included. The running rate grows by the
// fat step from row to row and the cell rate by the SNF step from cell to cell, in single
// precision through the plain text the screen shows; 0 counts as not started.
struct Generation {
    QDate date;
    QString group;
    double baseRate = 0;
    double fat1 = 0;
    double fat2 = 0;
    bool fatUp = false;
    double fatStep = 0;
    double snf1 = 0;
    double snf2 = 0;
    double snfStep = 0;
    QString running; // the running rate box: a non-zero number continues from it
};
struct Generated {
    QString running;  // the running rate box after the run: the rate of the last fat row
    QString lastCell; // the last cell rate of the last row
    int cells = 0;
};
// Writes each cell by replacing the cell of its key. One transaction.
Generated generate(Database& db, const QString& table, const Generation& g);

// Deletes the chart of the date and centre. One transaction.
void deleteChart(Database& db, const QString& table, const QDate& date, const QString& group);

struct Applied {
    int repriced = 0;
    QString stoppedFor;                // a pouring with an SNF and no fat, named; nothing was changed
    QList<rates::PouringPrice> prices; // for collection to write
};
// The new prices of the open company's pourings of the animal and centre from the date: each pouring with
// a cell of exactly its fat and SNF in the chart of that date takes the cell's rate and
// Amount = Liters x rate; pourings without SNF or without a cell keep their figures. Nothing is written.
Applied price(Database& db, const QString& table, int companyId, const QString& animal, const QString& group,
              const QDate& date);

} // namespace kovrel::overratecharts
