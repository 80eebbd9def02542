#pragma once

#include "billing/Bill.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <functional>

namespace kovrel::billing {

enum class RunKind {
    WithPostings, // "Anaok": bills posted to the journal, deductions capped, members without milk listed
    Batch,        // "puZo...": bills stored without postings
};

// Why a member of a run got no bill (a member number without a member, and a member without milk, pass silently).
enum class Refusal { Duplicate, BackDated, NoSettings, NotFormed, NoSupplierAccount };

struct RunEvents {
    std::function<void(qint64 memberNo, const QString& name)> preparing;
    std::function<void(qint64 memberNo, const QString& name, Refusal why)> refused;
    std::function<void()> listChanged; // a row was added to the no-milk list
};

struct RunReport {
    QList<qint64> billed;  // members, in order; their bills carry consecutive numbers
    QList<qint64> refused; // one entry per refused member
    int listed = 0;        // rows added to the no-milk list
    qint64 stoppedAt = 0;  // the member at whom a failure stopped the run (nothing of his was saved), or 0
    QString failure;       // what failed, for the log
};

// Bills every member of the company numbered first to last for the period, each member in one
// transaction with the closing balances of the accounts his bill posted to, moved by his postings; a
// run that ends recomputes those accounts once. A failure stops the run at that member; the members
// before him stay billed. The run with postings empties
// VendorRemainingPayment first and lists there the members without milk who still owe.
RunReport runBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 first, qint64 last,
                   RunKind kind, BillOptions options, const RunEvents& events = {});

// What the screen says when a run stopped part-way: how far it came and what to do.
QString runStoppedMessage(const RunReport& report);

} // namespace kovrel::billing
