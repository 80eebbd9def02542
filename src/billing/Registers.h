#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::billing {

// The report types the register screen is opened with (its report type), compared exactly.
namespace regtype {
inline const QString kBillRegister = QStringLiteral("PR");
inline const QString kBillSummary = QStringLiteral("DBILLSUMMARY");
inline const QString kStatistics = QStringLiteral("Milk Statistical");
inline const QString kDeposit = QStringLiteral("TR");
inline const QString kStationery = QStringLiteral("STR");
inline const QString kCattleFeed = QStringLiteral("CFR");
inline const QString kAdvance = QStringLiteral("UR");
inline const QString kMilkSale = QStringLiteral("CHAFCUTTER");
inline const QString kPersonalAdvance = QStringLiteral("UD");
inline const QString kAdvanceStatement = QStringLiteral("UchalBalanceStatement");
inline const QString kFeedStatement = QStringLiteral("CattleFeedStatement");
inline const QString kDepositStatement = QStringLiteral("ThevBalanceStatement");
inline const QString kDuesList = QStringLiteral("ekUNa yaoNao yaadI");
} // namespace regtype

// What the register screen does for a type.
enum class RegisterKind {
    BillRegister,
    BillSummary,
    Statistics,
    HeadRegister,
    PersonalAdvance,
    BalanceStatement,
    DuesList,
    PreviousModel, // any other type: the registers of the older payments
};
RegisterKind registerKindOf(const QString& reportType);
// The types whose period start must start a bill period (the end follows from it).
bool isPeriodType(const QString& reportType);

// The period and member range a register run reads from the screen.
struct RegisterRange {
    int companyId = 0;
    QDate from;
    QDate to;
    qint64 firstMember = 0;
    qint64 lastMember = 0;
};

// The member's five ledger account links, 0 for a link that is empty, and for a member number
// without a member row (so no other member's accounts are ever used for it).
struct MemberAccountLinks {
    bool found = false;
    QString name;
    qint64 advance = 0;
    qint64 khadyaSale = 0;
    qint64 dudhSale = 0;
    qint64 dudhPurchase = 0;
    qint64 thev = 0;
};
// Looks the member up by number alone, as the registers always have.
MemberAccountLinks GetMemberInfo(Database& db, qint64 memberNo);

// ---- The bill register and the combined register

// The report file of the bill register for the format list's text and the dues box.
QString billRegisterReport(const QString& formatText, bool duesList);

// Writes the period into ReportDates and removes the stray bill rows of company 0, in one transaction.
void prepareBillRegister(Database& db, const RegisterRange& r);
// The bills lying wholly inside the period, of the open company and the member range, by member.
ReportData billRegisterData(Database& db, const RegisterRange& r);

// The combined register: the open company's bills starting on the period start for the range, and a
// balance row for every member of the range without one. Fills DudhBillTableTemp and ReportDataTable in
// one transaction. missing gets the numbers of the range above 0 with no member row, for the messages.
// Returns the links of the last member that got a balance row (all 0 when none did).
MemberAccountLinks fillCombinedBillRegister(Database& db, const RegisterRange& r, QList<qint64>* missing);
ReportData combinedBillRegisterData(Database& db);
// The message for a number of the range that has no member.
QString missingMemberMessage(qint64 memberNo);

// ---- The deposit register and the registers of heads 1 to 4

// Which rows the head registers keep by the latest bill's date against the register's end.
enum class BillState {
    Both,    // "daonhI", or none chosen
    Closed,  // "baMd": the latest bill is older than the end
    Current, // "caalau": billed on the end
};

struct HeadRegister {
    QString type;
    int head = 0; // 0 the deposit, else head 1 to 4
    QString report;
};
// The register of a type, or nothing for a type that is not a head register.
std::optional<HeadRegister> headRegisterOf(const QString& reportType);

// Fills DudhBillNaveTableTemp: every member's latest deduction row up to the end, brought forward by
// what his account of the head has moved since that bill; rows with nothing on the head dropped; then
// the closed/current choice. ReportDates takes the period. One transaction.
void fillHeadRegister(Database& db, const HeadRegister& reg, const RegisterRange& r, BillState state);
ReportData headRegisterData(Database& db, const HeadRegister& reg);

// ---- Balance statements, the dues list and the personal advance statement

struct BalanceStatement {
    QString type;
    QString report;
};
std::optional<BalanceStatement> balanceStatementOf(const QString& reportType);

inline const QString kNoMembersMessage = QStringLiteral("No members found!");
inline const QString kDuesListReport = QStringLiteral("TotalUchalKhadyBalanceStatement.rpt");
inline const QString kPersonalAdvanceReport = QStringLiteral("PersonalUchal.rpt");

// One balance per member of the range on the as-of date into MilkPaymentsRegister, the zero balances
// dropped. False (and the table emptied) when the range holds no member. One transaction.
bool fillBalanceStatement(Database& db, const BalanceStatement& st, const RegisterRange& r);
// The previous edition's deposit and advance statements, from the older payment model in the same rows: the
// cow and buffalo deposit deducted in the member's payments paid from the year's start to the as-of date, or
// the advances given (deposit lines aside) less those received up to that date; the members with nothing
// dropped. False (and the table emptied) when the range holds no member. One transaction.
bool fillPreviousBalanceStatement(Database& db, const BalanceStatement& st, const RegisterRange& r,
                                  const QDate& yearFrom);
// The four balances of every member of the range side by side; none dropped.
bool fillTotalDuesList(Database& db, const RegisterRange& r);
ReportData balanceStatementData(Database& db);

// The period into ReportDates; the layout lists the member's advance account over it.
void preparePersonalAdvanceStatement(Database& db, const RegisterRange& r);
ReportData personalAdvanceData(Database& db, const RegisterRange& r);

// ---- Periodical summary and collection statistics

inline const QString kPeriodicalSummaryReport = QStringLiteral("DudhBillSummaryPeriodical.rpt");
inline const QString kStatisticsReport = QStringLiteral("PeriodicalMilkCollection.rpt");

// The span into ReportDates and the stray company-0 bills removed.
void preparePeriodicalBillSummary(Database& db, const RegisterRange& r);
// Each member's bills over the span, summed.
ReportData periodicalBillSummaryData(Database& db, const RegisterRange& r);
// The span into ReportDates and the collection working table emptied.
void prepareCollectionStatistics(Database& db, const RegisterRange& r);
// Each member's pourings of the span by animal, for the member range.
ReportData collectionStatisticsData(Database& db, const RegisterRange& r);

} // namespace kovrel::billing
