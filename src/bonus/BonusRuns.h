#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace kovrel::bonus {

// Stored words of the bonus screens, compared exactly.
namespace words {
inline const QString kCow = QStringLiteral("gaaya");
inline const QString kBuffalo = QStringLiteral("mhOsa");
inline const QString kBoth = QStringLiteral("daonhI");
// The narration of an advance paid to a member in the older advance model.
inline const QString kAdvancePaid = QStringLiteral("]cala idlaI.");
} // namespace words

inline const QString kBlankDate = QStringLiteral("__/__/____");

// The period and member range of a run, read from the boxes.
struct Range {
    QDate from;
    QDate to;
    qint64 fromNo = 0;
    qint64 toNo = 0;
};

// What the boxes of a run give: nothing to do (a blank date, an empty milk type or member number, no
// message), a refusal with its message, or the range to run over.
struct RangeCheck {
    std::optional<Range> range;
    QString message; // empty when the inputs were only incomplete
};
RangeCheck checkRange(const QString& fromText, const QString& toText, const QString& fromNoText,
                      const QString& toNoText, const QString& milkType);
// The same for the prints that take no milk type.
RangeCheck checkRange(const QString& fromText, const QString& toText, const QString& fromNoText,
                      const QString& toNoText);

// Empties BonusPayments for every company, as the bonus screen does when it opens.
void clearBonusRows(Database& db);

// The company's bonus rates per litre (cow, buffalo); 0 where unset or without a settings row.
std::pair<double, double> storedBonusRates(Database& db, int companyId);

// The largest member number of the member list (any company), 1 without members.
qint64 largestMemberNo(Database& db);

// What a member's row shows on the progress panel while a run works.
struct Progress {
    int done = 0; // members done so far in this run
    qint64 memberNo = 0;
    QString memberName;
    double cowLiters = 0;
    double buffLiters = 0;
    double cowBonus = 0;
    double buffBonus = 0;
    double totalBonus = 0;
};
using ProgressFn = std::function<void(const Progress&)>;

// The seven inputs of the bonus screen's last run that did its work; the member run and the pouring-wise
// run skip while they are the same.
struct RunKey {
    QDate from;
    QDate to;
    qint64 fromNo = 0;
    qint64 toNo = 0;
    QString milkType;
    double cowRate = 0;
    double buffRate = 0;
    bool operator==(const RunKey&) const = default;
};

// The member bonus run: BonusPayments emptied (every company) and given one row per member of the company
// in the range, in ascending number, with the litres of both animals from the pourings (any company) and,
// when asked, the outstanding advance: advance paid to the member (by name, the advance narration) less
// advance received back (by number), both from the period's first day to its last, for the company. One
// transaction. Returns the number of rows.
struct MemberRun {
    int companyId = 0;
    Range range;
    QString milkType;
    double cowRate = 0;
    double buffRate = 0;
    bool advance = false;
};
int runByMember(Database& db, const MemberRun& run, const ProgressFn& progress = {});

// The period totals of the pouring-wise run, as the editor's boxes show them.
struct PeriodTotals {
    double cowLiters = 0;
    double buffLiters = 0;
    QString cowLitersText;
    QString buffLitersText;
    QString cowBonusText;
    QString buffBonusText;
    QString totalBonusText;
};

// The pouring-wise run with its regrouping: every pouring of the range (any company; the milk type's animal
// unless both) priced at its animal's rate, then one account row per member number and animal (ascending
// number, cow first) with the summed litres, the unrounded rate x litres and the period totals of both
// animals. BonusPayments then holds the account rows only, BonusPaymentsTemp the same. One transaction.
PeriodTotals runByPouring(Database& db, const MemberRun& run, const QString& cowRateText, const QString& buffRateText);

// One member's bonus row as the editor shows and saves it.
struct EditorRow {
    QString memberName;
    double currentCowLiters = 0;
    double currentBuffLiters = 0;
    double previousCowLiters = 0;
    double previousBuffLiters = 0;
    double previousThev = 0;
    double advance = 0;
};
// The first bonus row of the member number (any company), with its stored previous litres and deposit.
std::optional<EditorRow> editorRow(Database& db, qint64 memberNo);

// The editor's totals, with its roundings.
struct EditorTotals {
    QString totalCowLiters;  // "######0.000"
    QString totalBuffLiters; // "######0.000"
    double cowBonus = 0;     // rounded to 2 decimals
    double buffBonus = 0;
    QString totalBonus;     // "#####0.00"
    QString remainingBonus; // "#####0.00"
};
EditorTotals editorTotals(const EditorRow& row, double cowRate, double buffRate);

// Saves the editor's values into every bonus row of the member number. One transaction.
void saveEditorRow(Database& db, qint64 memberNo, const EditorRow& row, const EditorTotals& totals);

// The bonus run over the payment records (the bonus tool): one BonusPayments row per member of the company in
// the range, with the cow and buffalo litres of every payment record wholly inside the period, whatever its
// animal; the stationery charges go into Advance. One transaction.
struct PaymentRun {
    int companyId = 0;
    Range range;
    QString milkType;
    double cowRate = 0;
    double buffRate = 0;
    double cowThevRate = 0;
    double buffThevRate = 0;
    double stationery = 0;
};
int runByPayments(Database& db, const PaymentRun& run, const ProgressFn& progress = {});

// The bonus with the deposit refund: one ThevAndBonusPayments row per member, in double precision; a refund
// rate above 0 refunds rate x litres, else the deposit deducted in the period's records. One transaction.
int runWithDepositRefund(Database& db, const PaymentRun& run, const ProgressFn& progress = {});

// The bonus by fat bands: per animal the litres of fat at or above condition 1 earn rate 1, those below
// condition 2 rate 2. One BonusPaymentsConditional row per member whose rounded bonus is above 0; every
// member takes a serial number. One transaction.
struct FatBandRun {
    int companyId = 0;
    Range range;
    QString milkType;
    // As typed (stored so); their numbers are the conditions.
    QString cowCond1, cowCond2, buffCond1, buffCond2;
    double cowRate1 = 0, cowRate2 = 0, buffRate1 = 0, buffRate2 = 0;
    double stationery = 0;
};
int runByFatBands(Database& db, const FatBandRun& run, const ProgressFn& progress = {});

} // namespace kovrel::bonus
