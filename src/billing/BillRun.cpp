/*
 * Bills the members of a number range one after another and gathers what happened into a
 * RunReport. Each member passes the check for an existing bill, the preparation, the deductions,
 * the totals and then saveBill, all in a transaction of his own. The set of touched accounts is
 * shared by the whole run and tells saveBill which balances were already worked out. Callers
 * follow progress through RunEvents.
 */
#include "billing/BillRun.h"

#include "billing/BillPreparation.h"
#include "billing/BillStore.h"
#include "billing/ReportLists.h"

#include <QScopeGuard>
#include <cmath>

namespace kovrel::billing {

RunReport runBills(Database& db, int companyId, const QDate& from, const QDate& to, qint64 first, qint64 last,
                   RunKind kind, BillOptions options, const RunEvents& events)
{
    RunReport report;
    if (companyId <= 0)
        return report;
    const bool posting = kind == RunKind::WithPostings;
    options.multiRun = posting;
    if (posting)
        clearVendorRemainingPayment(db);
    // Numbers without a member pass silently, so only the members of the range are visited.
    QList<qint64> numbers;
    auto q = db.exec(QStringLiteral("SELECT DISTINCT MemberNo FROM MembersMaster WHERE CompanyId = ? AND MemberNo >= ? "
                                    "AND MemberNo <= ? ORDER BY MemberNo"),
                     {companyId, first, last});
    while (q.next())
        numbers.append(q.value(0).toLongLong());
    // saveBill adds the accounts it posts to here. A member who fails may leave accounts in the
    // set although his writes are undone, which does no harm because the run ends with him.
    QSet<qint64> touched;
    const auto refuse = [&](qint64 m, const QString& name, Refusal why) {
        report.refused.append(m);
        if (events.refused)
            events.refused(m, name, why);
    };
    // One member: his reads, his bill, its postings and the balances they move in one transaction, so
    // a run that stops anywhere leaves every stored balance equal to the journal and the reads take no
    // lock of their own. His refusals are told once the transaction is over, so no message waits
    // inside it.
    const auto billMember = [&](qint64 m) {
        QList<std::pair<QString, Refusal>> told;
        const auto tell = [&] {
            for (const auto& [name, why] : told)
                refuse(m, name, why);
            told.clear();
        };
        // Declared before the transaction and so destroyed after it, which lets the early returns
        // report once the transaction has ended. Since tell clears the list, a refusal told after
        // the commit is not told again here.
        const auto tellAtReturn = qScopeGuard(tell);
        Transaction t(db);
        const auto member = LoadBillMember(db, companyId, m);
        if (!member)
            return;
        if (events.preparing)
            events.preparing(m, member->name);
        switch (CheckNewBill(db, companyId, m, from, to)) {
        case BillCheck::Duplicate:
            told.append({member->name, Refusal::Duplicate});
            return;
        case BillCheck::BackDated:
            told.append({member->name, Refusal::BackDated});
            return;
        case BillCheck::Ok:
            break;
        }
        Bill bill;
        const BillAccounts accounts(db, *member);
        const Prepared prepared = PrepareMemberBill(db, companyId, *member, accounts, from, to, options, bill);
        // NoSettings does not return: the member gets no bill but can still reach the no-milk list
        // below.
        if (prepared == Prepared::NoSettings)
            told.append({member->name, Refusal::NoSettings});
        if (prepared == Prepared::NoSupplierAccount) {
            told.append({member->name, Refusal::NoSupplierAccount});
            return;
        }
        for (const int k : headOrder(options.format))
            DeductionLeft(bill, k, options);
        const bool formed = CalBillTotals(bill);
        if (prepared == Prepared::Bill && !formed)
            told.append({member->name, Refusal::NotFormed});
        bool listed = false;
        // With a gross of 0 and a current balance of 150 he is listed; with a balance of 0 he is
        // not.
        if (posting && bill.grossAmount <= 0 && bill.currentBalance > 0 && !member->name.trimmed().isEmpty()) {
            VendorRemainingRow row;
            row.companyId = companyId;
            row.code = m;
            row.name = member->name;
            row.paymentBalance = std::fabs(bill.head(2).added);
            row.receivedBalance = std::fabs(bill.head(3).added);
            row.closingBalance = bill.currentBalance;
            addVendorRemainingRow(db, row);
            listed = true;
        }
        const bool billed = prepared == Prepared::Bill && formed &&
                            saveBill(db, bill, *member, posting, &touched, &accounts).outcome == SaveOutcome::Saved;
        // Commits without a bill too, or the list row would be lost. billed and listed are raised
        // only afterwards, so they count nothing that was not stored.
        t.commit();
        tell();
        if (listed)
            ++report.listed;
        if (billed)
            report.billed.append(m);
        if (listed && events.listChanged)
            events.listChanged();
    };
    for (const qint64 m : numbers) {
        try {
            billMember(m);
        } catch (const std::exception& e) {
            report.stoppedAt = m;
            report.failure = QString::fromLocal8Bit(e.what());
            break;
        }
    }
    return report;
}

// Meant for a report whose stoppedAt is set. The first arg fills both places of %1, the second
// fills %2.
QString runStoppedMessage(const RunReport& report)
{
    return QStringLiteral("The run stopped at member %1: the data could not be read or written. Members billed and "
                          "saved before it: %2. Nothing of member %1 was saved. Run it again to bill the rest.")
        .arg(report.stoppedAt)
        .arg(report.billed.size());
}

} // namespace kovrel::billing
