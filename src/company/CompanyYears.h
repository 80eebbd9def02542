#pragma once

#include "company/CompanyRecords.h"

#include <QString>
#include <functional>
#include <optional>

namespace kovrel {

// Company-year files and the switch between them. Every company-year is its own database file in the
// installation folder ("Y2024-2025C1.db"; a new installation's first file keeps the name
// FinalAccounts.db), opened where it lies. The open one is named in a small pointer file that is
// replaced in one step as the very last act of a switch or of a new year, so a failure or a crash at
// any earlier point leaves the previous company-year open, at the next start as well.
namespace companyyears {

// The first calendar year as typed: exactly four digits (blanks around them ignored), 1991 to 2099.
std::optional<int> parseFirstYear(const QString& typed);

// "Y" + accounting year + "C" + company id + ".db", built from the numbers.
QString fileName(qint64 companyId, int firstYear);

// The file that holds the company-year, or empty when there is none.
QString findFile(qint64 companyId, int firstYear);

// The groups whose accounts start every year at zero.
bool isNeverCarriedGroup(const QString& groupName);

// The tables a new year starts empty. Only those present in the file are emptied.
const QStringList& resetTables();
// Empties every table of the list that the file has (inside the caller's transaction).
void NewYearReset(Database& db);

// New numbers over every row of the open file: the largest plus 1 (1, or 1 for feed items, when none).
qint64 GenerateNewNo(Database& db);
qint64 GenerateNewKhadyaNo(Database& db);

struct Options {
    bool prevBal = false; // chkPrevBal: carry the previous year's balances and stock (asked first)
    bool accItem = false; // chkAccItem: add the previous year's accounts and items this year lacks
};

enum class Outcome {
    Opened,   // an existing company-year is open now
    Created,  // a new year was made and is open now
    Declined, // the year has no file and the user did not want it made
    Refused,  // nothing was touched (the message says why)
    Failed,   // something went wrong; the company-year open before is open again
};

struct Result {
    Outcome outcome = Outcome::Refused;
    QString message; // for Refused and Failed
    QString file;    // the file open afterwards
};

// Opens the company-year, or offers to make it when it has no file. Questions and notes go through the
// message service. The carried company rows come from the file open now.
Result OpenCompanyYear(qint64 companyId, int firstYear, const Options& options);

// Reads the open file's CompanySelected row into the run-time state, as the company screen does when
// it closes: gCompanyId (0 without a row), gOpenedCompanyName, gAccountingYear, gFromDate, gToDate.
void reloadOpenCompanyYear();

// Tests: called with the number of each step of a switch or a new year before it runs; a hook that
// throws there stands for a failure (a std::exception) or a crash (anything else) at that point.
void setStepHook(std::function<void(int step)> hook);

} // namespace companyyears

} // namespace kovrel
