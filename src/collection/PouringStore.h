#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel::collection {

enum class PouringPath;

// One pouring in the 24-column layout the four pouring tables share.
struct Pouring {
    int companyId = 0;
    QDate date;
    QString shift;
    int number = 0;
    qint64 memberNo = 0;
    QString memberName;
    QString animal;
    double liters = 0;
    double fat = 0;
    double rate = 0;
    double amount = 0;
    int tranId = 0;
    QString time; // the clock time of the save, as the screen shows it
    QString city;
    double clr = 0;
    double snf = 0;
    double cowTransport = 0;
    double buffTransport = 0;
    double cowCommission = 0;
    double buffCommission = 0;
    double cowDep = 0;
    double buffDep = 0;
    double extraAmount = 0;
    QString entryMode;
};

// The open company's settings a pouring reads, trimmed.
struct PouringSettings {
    QString repeatCollection;
    QString purchaseEntry;
    QString showCollectionDetails;
    QString printStatus;
    QString receiptType;
    QString fatRateType;
    QString calOverRate;
};
PouringSettings readPouringSettings(Database& db, int companyId);

// Pouring numbers are 16-bit on the screen.
inline constexpr int kLargestPouringNo = 32767;

enum class SaveOutcome {
    Saved,          // a new pouring
    Edited,         // a saved pouring rewritten
    NoCompany,      // no company-year is open: nothing written
    NoCentre,       // no member shown: nothing written
    OutsideYear,    // dated outside the company's accounting year: nothing written
    NegativeLitres, // litres below 0: nothing written
    Incomplete,     // member number 0, amount 0 or a number out of range: only the expense row written
    Duplicate,      // the member and animal already have another pouring of the shift
    Paid,           // a milk payment or bill of the member covers the date (or an edited pouring's)
    NotAMember,     // the number names no member of the open company: nothing written
    BadFat,         // fat below 0 or above 30: nothing written
    BadRate,        // rate below 0: nothing written
};

enum class ChangeOutcome {
    Changed,
    NotFound,    // no pouring of the open company has that key
    Paid,        // a milk payment covers the pouring
    Incomplete,  // a figure the pouring needs is missing: nothing written
    OutsideYear, // dated outside the company's accounting year: nothing written
    NotAMember,  // the number names no member of the open company: nothing written
};

enum class DeleteOutcome {
    Deleted,
    NotFound, // nothing of that key was saved
    Paid,     // a milk payment covers the pouring (or one of the shift's)
};

// Reads and writes the pourings of one company-year's database. Every save and delete is one transaction.
class PouringStore {
public:
    PouringStore(Database& db, int companyId) : m_db(db), m_company(companyId) {}

    // The next number of the shift among the saved pourings; 1 for an empty shift.
    int nextSavedNumber(const QDate& date, const QString& shift);
    // The same among the working copy of the shift.
    int nextNumber(const QDate& date, const QString& shift);
    // Rebuilds the working copy from the shift's saved pourings (none numbered 0).
    void loadShift(const QDate& date, const QString& shift);
    // The member's lowest-numbered pouring of the shift in the working copy.
    std::optional<Pouring> firstOfMember(const QDate& date, const QString& shift, qint64 memberNo);
    // The pouring of the working copy with the key; its per-can lines become the entry row's.
    std::optional<Pouring> recall(const QDate& date, const QString& shift, int number);
    // Empties the per-can lines of the entry row.
    void clearEntryLines();

    // True when the member and animal have another pouring in the shift's working copy.
    bool isDuplicate(const Pouring& p);
    // True when a milk payment of the member covers the date.
    bool isPaid(qint64 memberNo, const QDate& date);

    // Saves the pouring as new or as an edit of the one with its key. The expense row of the date and shift
    // is made first, on its own, once a member is shown, the date is in the year and the litres are not negative.
    SaveOutcome save(const Pouring& p, const PouringSettings& settings);
    // The fat-only screen's save: the first 13 columns of the row (TranId 0), the rest left to their defaults; an
    // edit rewrites only what that screen shows. No centre and no expense row. Incomplete unless member, litres
    // above 0, fat above 0 up to 30, rate and amount above 0.
    SaveOutcome saveFatOnly(const Pouring& p, const PouringSettings& settings);
    // The centre screen's save: the fat-only save with the member's centre (trimmed) in the pouring, its working
    // copy and its receipt row. NoCentre before any other check when the centre is empty.
    SaveOutcome saveAtCentre(const Pouring& p, const PouringSettings& settings);
    // The daily screen's save: eleven columns of a new pouring of the open company, the rest left to the table;
    // no working copy, receipt or expense row. Duplicate when the member already has a pouring of the animal in
    // the date's shift; Incomplete unless member, date, shift, number, animal, litres, fat up to 30, rate and
    // amount hold values.
    SaveOutcome saveDaily(const Pouring& p, const PouringSettings& settings);
    // The daily screen's change: litres, fat, rate and amount of the open company's pouring with the key, member
    // and animal of p.
    ChangeOutcome changeDaily(const Pouring& p, const PouringSettings& settings);
    // Drops the scratch rows some runs leave among the pourings.
    void deleteScratchPourings();

    DeleteOutcome deleteOne(const QDate& date, const QString& shift, int number, const PouringSettings& settings);
    DeleteOutcome deleteShift(const QDate& date, const QString& shift, const PouringSettings& settings);
    // Deletes the open company's pouring of the key when it is the member's; another company's pouring of the
    // same key stays.
    DeleteOutcome deleteMembersPouring(const QDate& date, const QString& shift, int number, qint64 memberNo,
                                       const PouringSettings& settings);

    // Makes the expense row of the date and shift, carrying the amounts of the latest earlier row of the shift.
    void CreateShiftExpenses(const QDate& date, const QString& shift);
    // Opening litres plus every stored pouring, per animal, in single precision.
    void UpdateMemberClosingLitres(qint64 memberNo);
    // Adds the amount to the member's running balance.
    void UpdateMemberBalance(qint64 memberNo, double amount);
    // The one row the receipt prints.
    void writeReceipt(const Pouring& p);

private:
    SaveOutcome saveFatOnlyOn(PouringPath path, const Pouring& p, const PouringSettings& settings);
    std::optional<Pouring> find(const QString& table, const QDate& date, const QString& shift, int number);
    void insert(const QString& table, const Pouring& p);
    void insertFatOnly(const QString& table, const Pouring& p);
    void updateFatOnly(const QString& table, const Pouring& p);
    void update(const QString& table, const Pouring& p);

    Database& m_db;
    int m_company;
};

Pouring pouringFrom(const class QSqlRecord& r);

} // namespace kovrel::collection
