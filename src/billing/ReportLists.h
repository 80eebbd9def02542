#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::billing {

// The period of the report about to print: ReportDates emptied (every company) and given one row.
// One transaction.
void writeReportDates(Database& db, int companyId, const QDate& from, const QDate& to);

// ReportDates emptied, for a report that prints with no period.
void clearReportDates(Database& db);

// One row of VendorRemainingPayment, the list of dues a report prints. The bill run writes the six
// columns without a value here; the debtor and creditor lists write all ten.
struct VendorRemainingRow {
    int companyId = 0;
    qint64 code = 0; // member number or account code
    QString name;
    std::optional<QString> address;
    std::optional<QString> city;
    std::optional<QString> mobileNo;
    std::optional<double> openingBalance;
    double paymentBalance = 0;
    double receivedBalance = 0;
    double closingBalance = 0;
};

// Empties the list for every company.
void clearVendorRemainingPayment(Database& db);
// Removes the rows of company 0 other screens leave behind.
void deleteVendorRemainingScratch(Database& db);
void addVendorRemainingRow(Database& db, const VendorRemainingRow& row);
// Replaces the whole list by these rows, in one transaction.
void fillVendorRemainingPayment(Database& db, const QList<VendorRemainingRow>& rows);
// The list as the bill screen shows it: every company's rows by code.
QList<VendorRemainingRow> vendorRemainingList(Database& db);

} // namespace kovrel::billing
