#pragma once

#include "company/CompanyRecords.h"
#include "platform/text/MessageText.h"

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

// The file that holds the company-year, or empty when there is none. A file other than the one open on
// the connection is looked into through a connection of its own, with the password.
QString findFile(Database& connection, const QString& password, qint64 companyId, int firstYear);

// The groups whose accounts start every year at zero.
bool isNeverCarriedGroup(const QString& groupName);

// The tables a new year starts empty. Only those present in the file are emptied.
const QStringList& resetTables();
// Empties every table of the list that the file has and works every member's closing litres out again
// (inside the caller's transaction).
void NewYearReset(Database& db);

// New numbers over every row of the open file: the largest plus 1 (1, or 1 for feed items, when none).
qint64 GenerateNewNo(Database& db);
qint64 GenerateNewKhadyaNo(Database& db);

struct Options {
    bool prevBal = false; // chkPrevBal: carry the previous year's balances and stock (asked first)
    bool accItem = false; // chkAccItem: add the previous year's accounts and items this year lacks
};

// What a run needs the user to answer before it goes on.
enum class Question {
    None,
    MakeYear, // the year has no file: make it?
    Carry,    // carry the previous year's balances into it? (only with prevBal)
};

// The answers given so far; a question not answered yet ends the run with Outcome::Ask.
struct Answers {
    std::optional<bool> makeYear;
    std::optional<bool> carry;
};

// An account or feed item of the previous year that was added to this one under a new number.
struct AddedRow {
    bool item = false; // else an account
    QString name;
    QString oldNumber;
    qint64 newNumber = 0;
};

// The note the user is shown for an added row: the stored name in the display font, the numbers plain.
MessageText addedRowNote(const AddedRow& row);

enum class Outcome {
    Ask,      // nothing was touched: answer result.question and run again
    Opened,   // an existing company-year is open now
    Created,  // a new year was made and is open now
    Declined, // the year has no file and the user did not want it made
    Refused,  // nothing was touched (the message says why)
    Failed,   // something went wrong; the company-year open before is open again
};

struct Result {
    Outcome outcome = Outcome::Refused;
    Question question = Question::None; // for Ask
    QString message;                    // for Refused and Failed
    QString file;                       // the file open afterwards
    QList<AddedRow> added;              // for Opened: the rows added under new numbers, in order
};

// Opens the company-year on the connection, or makes it when it has no file and the user wants it. The
// connection follows the run to the files it works on and ends on the company-year open afterwards. The
// carried company rows come from the file open on it now. Each question is asked by returning
// Outcome::Ask before anything is touched; the caller runs again with the answer added.
Result OpenCompanyYear(Database& connection, const QString& password, qint64 companyId, int firstYear,
                       const Options& options, const Answers& answers = {});

// Tests: called with the number of each step of a switch or a new year before it runs; a hook that
// throws there stands for a failure (a std::exception) or a crash (anything else) at that point.
void setStepHook(std::function<void(int step)> hook);

} // namespace companyyears

} // namespace kovrel
