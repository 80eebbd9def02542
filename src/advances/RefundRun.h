#pragma once

#include "accounts/Journal.h"
#include "advances/MemberVoucher.h"
#include "platform/db/Database.h"
#include "sms/SmsSender.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace kovrel {

// Refund To All: every member's deposit paid back in cash, one voucher per member.
namespace refunds {

struct Candidate {
    qint64 memberNo = 0;
    QString memberName;
    qint64 account = 0;
    QString accountName;
    double amount = 0;
};

// What a run would write: a voucher for each member whose deposit account holds a balance on its
// credit side, in ascending member number; the members without a deposit account (no link, or a link
// to no account) are passed over. Reading the plan writes nothing.
struct Plan {
    QList<Candidate> refunds;
    QList<std::pair<qint64, QString>> passedOver; // member number and name
    double total = 0;
};
Plan plan(Database& db, int companyId);

struct Setup {
    membervouchers::OpenYear year;
    QDate date;
    QString typeWord;
    QString narration; // on the first voucher only, as a typed narration stood before the run
    qint64 cashCode = 1;
    QString cashName;
};

struct Outcome {
    int written = 0;
    QList<JournalRow> rows;
};

// Writes the plan's vouchers, each with its balances in a transaction of its own, numbered on from the
// next number of the date; `after` runs once a voucher is written (the SMS). A failing voucher stops the
// run with the written ones kept; DbError then comes out.
Outcome run(Database& db, const Plan& plan, const Setup& setup,
            const std::function<void(const JournalRow&, const Candidate&)>& after = {});

// The member's SMS of one refund voucher, queued without a box of any kind (the run counts the outcomes
// through done as the answers come): the voucher message cut to 160 characters, to a stored number that
// begins with a digit.
sms::SmsOutcome sendRefundSms(Database& db, sms::SmsSender& sender, int companyId, const JournalRow& row,
                              qint64 memberNo, sms::SmsQueue::Done done = {},
                              std::shared_ptr<sms::SmsBatch> batch = {});

} // namespace refunds

} // namespace kovrel
