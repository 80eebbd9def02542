#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::sales {

// Where a sale's rates come from and which are refused.
namespace SaleRates {

// The company's sale rate of the animal ("gaaya" or "mhOsa" exactly); unset for any other word or
// when the company has no settings row.
std::optional<double> settingsRate(Database& db, int companyId, const QString& animal);
// The union chart's rate of the fat and SNF pair: cow for "gaaya", buffalo otherwise; 0 when the
// chart does not hold the pair.
double unionRate(Database& db, const QString& animal, double fat, double snf);
// The society's rate from the same chart: unset for an animal that is neither word, 0 for a pair the
// chart does not hold.
std::optional<double> ourRate(Database& db, const QString& animal, double fat, double snf);
// A rate may be above 0 and at most 100; in the previous edition's form at most 60.
bool accepted(double rate);
bool acceptedOlder(double rate);
// The previous edition's society rate from the dated fat-only charts: the version dated on or before
// the sale (before them all: the oldest), its row of the fat to one decimal; 0 when there is no chart
// or no row; unset for an animal that is neither word.
std::optional<double> olderOurRate(Database& db, const QDate& date, const QString& animal, double fat);
// Litres times rate to the paisa, half away from zero ("#####0.00").
QString amountText(double liters, double rate);

// The company's pourings of the date, shift and animal: their litres and litre-weighted fat.
struct OurReading {
    double liters = 0;
    double fat = 0;
};
OurReading ourLitersFat(Database& db, int companyId, const QDate& date, const QString& shift, const QString& animal);

// The receipt setting of the company: one of the three words, empty when it has no settings row.
QString receiptSetting(Database& db, int companyId);

} // namespace SaleRates

} // namespace kovrel::sales
