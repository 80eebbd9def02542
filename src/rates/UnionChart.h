#pragma once

#include "platform/db/Database.h"
#include "rates/Prices.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::unionchart {

inline const QString UnionSale = QStringLiteral("saMGa iva\u00CBI");
inline const QString kReRateQuestionTail =
    QStringLiteral(" yaa tarKo Paasauna navaINa dr na@kI laagau krayacao ka \u00C6");

// One union chart for the database: a cow and a buffalo rate for each pair of fat and SNF.
// Stores the animal's rate of the pair, adding the pair with 0 for the other animal when it is
// new; rows of fat 99 go. One transaction.
void saveCell(Database& db, bool cow, double fat, double snf, double rate);
void dropFat99(Database& db);

// The lookup every reader follows: the row whose fat and SNF equal the given ones exactly, its
// cow rate for "gaaya" and its buffalo rate for any other word (strictBuffalo: only for "mhOsa").
// No value when the pair has no row, or (strictBuffalo) the word is neither animal.
std::optional<double> rateOf(Database& db, double fat, double snf, const QString& animal, bool strictBuffalo = false);

struct ReRateResult {
    int repriced = 0;               // sales of which a side changed
    QString stoppedFor;             // a sale that stopped the run, named; empty when it ran
    QList<rates::SalePrice> prices; // the sides to change, in table order, for sales to write
};
// The new prices of the open company's union sales from the date: the buyer's side from its fat and
// buyer's SNF, the society's side from its own fat and SNF, as the sale screen prices them; a side
// whose pair has no row keeps its figures. A union sale without SNF stops the run with no prices.
// Nothing is written.
ReRateResult priceUnionSales(Database& db, int companyId, const QDate& from);

} // namespace kovrel::unionchart
