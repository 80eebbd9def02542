/*
 * Works out which members of a company have deposit money to get back, writes a cash voucher for
 * each, and texts a member about a written voucher. plan() turns members and account balances into
 * a list, and run() takes that list as it stands, without reading the balances again. Vouchers are
 * committed one at a time, and the caller's function runs after each commit, where sendRefundSms
 * can be given the row just written.
 */
#include "advances/RefundRun.h"

#include "accounts/AccountBalances.h"
#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "sms/VoucherSms.h"

#include <QSet>
#include <QSqlRecord>
#include <cmath>

namespace kovrel {

namespace refunds {

Plan plan(Database& db, int companyId)
{
    struct Row {
        qint64 memberNo;
        QString memberName;
        qint64 account;
        QString accountName;
        bool hasAccount;
    };
    QList<Row> members;
    QSet<qint64> codes;
    for (const QSqlRecord& r :
         db.records(QStringLiteral("SELECT m.MemberNo, m.MemberName, m.AccThevNo, a.Ac_Code IS NOT NULL, a.Ac_Name "
                                   "FROM MembersMaster m LEFT JOIN AccountMaster a ON a.Ac_Code = m.AccThevNo "
                                   "WHERE m.CompanyId = ? ORDER BY m.MemberNo"),
                    {companyId})) {
        // Linked needs both a code on the member and an account found by the join: a member with
        // code 57 when no account 57 exists has a NULL Ac_Code and lands in passedOver.
        const bool linked = !r.value(2).isNull() && r.value(3).toBool();
        members.append(
            {r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toLongLong(), r.value(4).toString(), linked});
        if (linked)
            codes.insert(r.value(2).toLongLong());
    }
    Plan p;
    if (members.isEmpty())
        return p;
    QHash<qint64, AccountBalance> balances;
    {
        // The balances are worked out as the screens store them, but the plan stores nothing.
        Transaction readOnly(db);
        balances = UpdateClosingBalances(db, companyId, codes);
    }
    for (const Row& m : members) {
        if (!m.hasAccount) {
            p.passedOver.append({m.memberNo, m.memberName});
            continue;
        }
        // The test below is written as "not above 0", so a zero and a NaN are both left out.
        const AccountBalance b = balances.value(m.account);
        // Only money the society holds for the member is paid back; a debit balance is a debt.
        if (b.side != QLatin1String("CR") || !(std::fabs(b.balance) > 0))
            continue;
        // The side already gives the direction, so the sign is dropped: 250 and -250 on CR both
        // refund 250.
        const double amount = std::fabs(b.balance);
        p.refunds.append({m.memberNo, m.memberName, m.account, m.accountName, amount});
        p.total += amount;
    }
    return p;
}

Outcome run(Database& db, const Plan& plan, const Setup& setup,
            const std::function<void(const JournalRow&, const Candidate&)>& after)
{
    Outcome out;
    bool first = true;
    for (const Candidate& c : plan.refunds) {
        JournalRow row;
        {
            Transaction t(db);
            row.companyId = setup.year.companyId;
            // Asked inside the transaction, after the previous voucher was committed, so the
            // numbering goes on from that voucher.
            row.number = Journal::nextNumber(db, setup.date);
            row.date = setup.date;
            row.drCode = c.account;
            row.drName = c.accountName.trimmed();
            row.crCode = setup.cashCode;
            row.crName = setup.cashName.trimmed();
            row.amount = c.amount;
            row.narration = first ? setup.narration.trimmed() : QString();
            row.voucherType = setup.typeWord;
            row.inWords = AmountInWords(db, numbers::format(c.amount, 2));
            row.memberNo = c.memberNo;
            // The cash account carries the whole run: its balance is worked out from the journal on
            // the first voucher and moved by each one after it, so a voucher does not re-read its history.
            if (first)
                Journal::insertVoucher(db, row);
            else
                Journal::insertVoucher(db, row, {setup.cashCode});
            // The commit comes before the caller's function runs, so a printout or SMS is about a
            // stored voucher.
            t.commit();
        }
        first = false;
        ++out.written;
        out.rows.append(row);
        if (after)
            after(row, c);
    }
    return out;
}

sms::SmsOutcome sendRefundSms(Database& db, sms::SmsSender& sender, int companyId, const JournalRow& row,
                              qint64 memberNo, sms::SmsQueue::Done done, std::shared_ptr<sms::SmsBatch> batch)
{
    // The mobile number is read from the member now, not from the plan. The empty test must stand
    // before at(0), which needs at least one character; a number beginning with "+" gives NotSent.
    const auto member = membervouchers::memberByNumber(db, companyId, memberNo);
    if (!member || member->mobile.isEmpty() || !member->mobile.at(0).isDigit())
        return sms::SmsOutcome::NotSent;
    const sms::VoucherSmsFields fields{QString::number(memberNo), dates::dateText(row.date), row.drName,
                                       plainNumber(row.amount)};
    // The length is judged without the blanks at the ends, but the cut counts them: 150 characters
    // and 12 trailing blanks go out whole, while a text that trims to 165 is cut to its first 160.
    QString text = sms::voucherSmsText(sender.settings().greeting, sms::VoucherScreen::ThevNave, fields);
    if (text.trimmed().size() > 160)
        text = text.left(160);
    return sender.send(member->mobile, text,
                       sms::SmsSwitches{.countryPrefix = false, .contactSuffix = false, .confirm = false},
                       sms::SmsQuery::Push, {}, std::move(done), std::move(batch));
}

} // namespace refunds

} // namespace kovrel
