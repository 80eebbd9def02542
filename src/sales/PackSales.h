#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace kovrel::sales {

// The pack-sale reports: a party's bill, the dealers' dues and crates, the daily route reports and the
// customer sales reports. No screen writes the bookings, pouch and tanker tables; these read them, remove
// their scratch rows (company 999) and fill the scratch list CustomerRemainingPayment.
inline constexpr int kScratchCompany = 999;

// A party's sums over its bookings: before the date (bills, statements) or up to and including it (dealers).
struct PartyDues {
    double opening = 0;
    double billed = 0;
    double received = 0;
    double given = 0;
    double takenBack = 0;
    double owed() const { return opening + billed - received; }
};

// One row of CustomerRemainingPayment.
struct RemainingRow {
    int companyId = 0;
    qint64 code = 0;
    QString name;
    QString address = QStringLiteral(" ");
    QString city = QStringLiteral(" ");
    QString mobile = QStringLiteral(" ");
    double first = 0;
    double charged = 0;
    double returned = 0;
    double balance = 0;
    QString bookingDate; // "dd/MM/yyyy", or empty: not written
};
// Every company's rows are replaced by these; one transaction.
void writeRemaining(Database& db, const QList<RemainingRow>& rows);

// The pack-sale bill of a party (an account code) for a date: what it owed and the crates it held before
// the date (opening from the account), written as the one row of the scratch list; the scratch bookings
// are removed. One transaction. The result is the bill's row.
RemainingRow packSaleBill(Database& db, int companyId, qint64 party, const QDate& date);
// The bill's data: the brought-forward row and the party's bookings of the date.
ReportData packSaleBillReport(Database& db, const RemainingRow& bill, const QDate& date);

// The dealers (accounts whose CustType is "iDlar") by code, each with its opening, charged and returned
// figures up to and including the date: money for the dues list, crates for the crate list. A dealer is
// listed when one of the three is not 0. The list replaces the scratch list, company 0 rows removed.
enum class DealerList { Dues, Crates };
DealerList dealerListOf(const QString& reportTitle); // "Balance Crate Report" exactly: crates
QString dealerReportFile(DealerList list);
// `progress` hears after each dealer how many of how many are done.
QList<RemainingRow> dealerList(Database& db, int companyId, DealerList list, const QDate& asOf,
                               const std::function<void(int done, int total)>& progress = {});
ReportData dealerListReport(const QList<RemainingRow>& rows, const QString& caption, const QString& dateText);

// The daily balance or crate report of one route and date: "Daily Balance Report" exactly gives the balance
// report. The bookings of that date and route.
QString dailyReportFile(const QString& reportTitle);
ReportData routeReport(Database& db, const QString& title, const QDate& date, const QString& route);

// The fifteen customer sales reports, by their titles.
struct CustomerReportKind {
    QString title;
    QString dateLabel;        // "Date", "Date From" or "Bill Date"
    bool toDate = true;       // the to date is asked
    bool customer = true;     // the customer's number is asked
    bool customerName = true; // and its name
    QString customerType;     // the customer list's type; empty: no list
    QString reportFile;       // empty: no report
};
const QList<CustomerReportKind>& customerReportKinds();
// The kind of a title; titles outside the fifteen take the inputs of "any other title" and no report.
CustomerReportKind customerReportKind(const QString& title);

// What a customer report run did: its parameters as the report file reads them.
struct CustomerReportRun {
    bool ran = false;
    QString refusal; // why it did not run (a plain English message), or empty
    QString reportFile;
    QStringList filter;   // the selection as name = value pairs, for the report and the tests
    QStringList formulas; // "OpeningBalance=120", "OpBal =50.00" ...
    ReportData data;
};
// Checks the inputs, writes ReportDates, removes the title's scratch rows, computes the formula values and
// reads the report's rows. One transaction.
CustomerReportRun runCustomerReport(Database& db, int companyId, const QString& title, const QString& fromText,
                                    const QString& toText, const QString& customerText, const QString& customerName);

} // namespace kovrel::sales
