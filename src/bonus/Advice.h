#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::bonus {

namespace words {
inline const QString kRtgsYes = QStringLiteral("haoya");
inline const QString kPaidByBank = QStringLiteral("ba^nk");
} // namespace words

// One bank transfer advice, as its 19 columns hold it.
struct Advice {
    int companyId = 0;
    QDate chequeDate;
    QDate fromDate;
    QDate toDate;
    QString fixAccNo;
    QString fixAccName;
    qint64 memberNo = 0;
    QString memberName;
    QString mobile;
    QString city;
    QString bankName;
    QString bankAccountNo;
    QString branchName;
    QString payTo;
    QString ifsc;
    QString chequeNo;
    double amount = 0;
    QString amountInWord;
};

// Whether a period of the payment duration may start on the day: ten days on day 1, 11 or 21, fifteen days
// on day 1 or 16, a month on day 1; one and seven days on any day.
bool adviceStartFits(const QDate& start, const QString& durationWord);

// The society's paying account: the first row of RTGSSettings (empty texts without one).
struct PayingAccount {
    QString accountNo;
    QString accountName;
};
PayingAccount payingAccount(Database& db);

// The distinct non-empty member names, ascending.
QStringList memberNames(Database& db);

// The member fields an advice takes.
struct AdviceMember {
    qint64 memberNo = 0;
    QString name;
    QString rtgs;
    QString paymentType;
    QString bankName, bankAccountNo, branchName, payTo, ifsc;
    QString city;
    QString address; // the mobile number
    bool paidByTransfer() const { return rtgs == words::kRtgsYes; }
    bool paidByBank() const { return paymentType == words::kPaidByBank; }
};
std::optional<AdviceMember> adviceMember(Database& db, qint64 memberNo);
// The first member whose stored name is exactly the text.
std::optional<AdviceMember> adviceMemberByName(Database& db, const QString& name);

// The stored advice of the period end and member, if any.
std::optional<Advice> storedAdvice(Database& db, const QDate& toDate, qint64 memberNo);

// NetBill of the member's first bill paid on the date (any company).
std::optional<double> billNet(Database& db, const QDate& paymentDate, qint64 memberNo);

// What Save and Delete look at, as the fields hold it.
struct AdviceFields {
    QString memberNo;
    QString memberName;
    QString amount;
    QString chequeDate; // "dd/MM/yyyy"
    QString chequeNo;
};
// The field a Save must send the focus to, in the order checked; none when the advice may be saved. An
// empty or non-numeric amount or cheque number is refused as "0" is.
enum class AdviceField { None, MemberNo, MemberName, Amount, ChequeDate, ChequeNo };
AdviceField saveRefusal(const AdviceFields& f);
AdviceField deleteRefusal(const AdviceFields& f);

// The advice takes the place of the one stored for its period end and member (any company), and the scratch
// company's advices go. One transaction.
void saveAdvice(Database& db, const Advice& a);
// Removes the advices of the period end and member. One transaction.
void deleteAdvice(Database& db, const QDate& toDate, qint64 memberNo);

// The next cheque number after the text's number.
QString nextChequeNo(const QString& chequeNo);

// The advice print: the advices of the member and period, with the society name.
ReportData adviceReportData(Database& db, qint64 memberNo, const QDate& from, const QDate& to,
                            const QString& societyName);

} // namespace kovrel::bonus
