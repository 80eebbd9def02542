/*
 * Turns a member receipt or payment into the two sides of a journal row and answers the questions
 * around it: which account the voucher's kind posts to, which member a number, name or account
 * belongs to, whether a stored row can be recalled, and how the amount moves a balance. It only
 * reads the database; storing the row is left to the caller. Lookups that find nothing return an
 * empty optional.
 */
#include "members/MemberVouchers.h"
#include "members/MemberLookup.h"

#include <QSqlRecord>

namespace kovrel {

namespace membervoucher {

using namespace vouchertype;

bool isType(const QString& word)
{
    return word == kMemberReceipt || word == kMemberPayment;
}

bool isKind(const QString& word)
{
    return word == kAdvance || word == kChaffCutter || word == kCattleFeed;
}

std::optional<qint64> memberAccount(Database& db, int companyId, qint64 memberNo, const QString& kind)
{
    // Advance and chaff cutter vouchers share the member's advance account; only cattle feed uses
    // the feed account.
    const bool advance = kind == kAdvance || kind == kChaffCutter;
    if (!advance && kind != kCattleFeed)
        return std::nullopt;
    const auto m = members::findMember(db, members::By::Number(memberNo), members::Company::Open(companyId),
                                       members::Order::RowId);
    if (!m)
        return std::nullopt;
    const qint64 code = (advance ? m->advanceAccount : m->feedAccount).value_or(0);
    if (code <= 0)
        return std::nullopt;
    // A code on the member is not enough: without its AccountMaster row the voucher would post to
    // an account that does not exist.
    if (!db.record(QStringLiteral("SELECT 1 FROM AccountMaster WHERE Ac_Code = ?"), {code}))
        return std::nullopt;
    return code;
}

std::optional<Member> memberByNumber(Database& db, int companyId, qint64 memberNo)
{
    const auto m = members::findMember(db, members::By::Number(memberNo), members::Company::Open(companyId),
                                       members::Order::RowId);
    if (!m)
        return std::nullopt;
    return Member{m->number, m->name};
}

std::optional<Member> memberByName(Database& db, int companyId, const QString& name)
{
    const auto m =
        members::findMember(db, members::By::Name(name), members::Company::Open(companyId), members::Order::Number);
    if (!m)
        return std::nullopt;
    return Member{m->number, m->name};
}

std::optional<qint64> memberOfAccount(Database& db, qint64 accountCode)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT MemberNo FROM AccountMaster WHERE Ac_Code = ? ORDER BY rowid LIMIT 1"), {accountCode});
    // A null, zero or negative MemberNo marks an account that belongs to no member.
    if (v.isNull() || v.toLongLong() <= 0)
        return std::nullopt;
    return v.toLongLong();
}

JournalRow rowOf(const Entry& e)
{
    // Sides, amount and texts come from changeOf, so a new row and a change to an old one agree;
    // only company, number and date are added here.
    const JournalChange c = changeOf(e);
    JournalRow r;
    r.companyId = e.companyId;
    r.number = e.number;
    r.date = e.date;
    r.drCode = c.drCode;
    r.drName = c.drName;
    r.crCode = c.crCode;
    r.crName = c.crName;
    r.amount = c.amount;
    r.narration = c.narration;
    r.voucherType = c.voucherType;
    r.chequeNo = c.chequeNo;
    r.chequeDate = c.chequeDate;
    return r;
}

JournalChange changeOf(const Entry& e)
{
    JournalChange c;
    // A receipt of 500 debits cash and credits the member; any other type is posted as a payment,
    // the other way round.
    const bool receipt = e.type == kMemberReceipt;
    const qint64 memberCode = e.memberAccount;
    c.drCode = receipt ? e.cashCode : memberCode;
    c.drName = receipt ? e.cashName.trimmed() : e.memberName.trimmed();
    c.crCode = receipt ? memberCode : e.cashCode;
    c.crName = receipt ? e.memberName.trimmed() : e.cashName.trimmed();
    c.amount = e.amount;
    c.narration = e.kind.trimmed();
    c.voucherType = e.type.trimmed();
    c.chequeNo = e.chequeNo;
    c.chequeDate = e.chequeDate;
    return c;
}

Refusal recallRefusal(const JournalRow& row)
{
    // Tested before the document check, so a sale row is refused as Sale even when it is also a
    // document row.
    if (row.voucherType == QLatin1String("baIla kpat") || row.voucherType == kCreditSale)
        return Refusal::Sale;
    if (row.isDocumentRow() || !isType(row.voucherType))
        return Refusal::Document;
    return Refusal::None;
}

double balanceAfter(double balance, const QString& nature, const QString& type, double amount)
{
    const bool receipt = type == kMemberReceipt;
    // A receipt credits the member, so it raises a "CR" balance and lowers any other: 1000 with a
    // receipt of 200 becomes 1200 or 800. An empty nature counts as debit.
    if (nature == QLatin1String("CR"))
        return receipt ? balance + amount : balance - amount;
    return receipt ? balance - amount : balance + amount;
}

} // namespace membervoucher

} // namespace kovrel
