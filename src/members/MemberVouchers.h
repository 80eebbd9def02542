#pragma once

#include "accounts/Journal.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kovrel {

// The member vouchers of the general voucher screen: money taken in from a member ("jamaa") or paid
// out to one ("naavao") against cash, by the kind word of what it is for.
namespace membervoucher {

inline const QString kAdvance = QStringLiteral("A^Dvhansa");
inline const QString kChaffCutter = QStringLiteral("caapkTr");
inline const QString kCattleFeed = QStringLiteral("KaV");

bool isType(const QString& word); // "jamaa" or "naavao", exactly
bool isKind(const QString& word); // one of the three kind words, exactly

// The member's account that a voucher of the kind posts to: the advance account for an advance and
// for a chaff cutter, the cattle-feed account for feed. Nothing when the member or the account is
// missing or the kind is none of the three.
std::optional<qint64> memberAccount(Database& db, int companyId, qint64 memberNo, const QString& kind);

struct Member {
    qint64 number = 0;
    QString name;
};
std::optional<Member> memberByNumber(Database& db, int companyId, qint64 memberNo);
// The member of exactly that name (the lowest number when several share it).
std::optional<Member> memberByName(Database& db, int companyId, const QString& name);
// The member who owns an account (its MemberNo in the chart).
std::optional<qint64> memberOfAccount(Database& db, qint64 accountCode);

// What a save writes, by the voucher's type word.
struct Entry {
    int companyId = 0;
    qint64 number = 0;
    QDate date;
    QString type;
    QString kind;
    qint64 memberAccount = 0;
    QString memberName;
    qint64 cashCode = 1;
    QString cashName;
    double amount = 0;
    QString chequeNo;
    QString chequeDate;
};
JournalRow rowOf(const Entry& e);
JournalChange changeOf(const Entry& e); // the stored amount in words stays

// Why a stored row cannot be recalled here, or nothing when it can.
enum class Refusal { None, Sale, Document };
Refusal recallRefusal(const JournalRow& row);

// The balance after the voucher: a receipt takes the amount off a debit-natured balance and adds it
// to a credit-natured one; a payment the reverse.
double balanceAfter(double balance, const QString& nature, const QString& type, double amount);

} // namespace membervoucher

} // namespace kovrel
