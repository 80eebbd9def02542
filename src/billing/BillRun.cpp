#include "billing/BillRun.h"

#include "billing/BillPreparation.h"
#include "billing/BillStore.h"
#include "billing/ReportLists.h"

#include <QSet>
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
    QSet<qint64> touched;
    const auto refuse = [&](qint64 m, const QString& name, Refusal why) {
        report.refused.append(m);
        if (events.refused)
            events.refused(m, name, why);
    };
    for (const qint64 m : numbers) {
        const auto member = LoadBillMember(db, companyId, m);
        if (!member)
            continue;
        if (events.preparing)
            events.preparing(m, member->name);
        switch (CheckNewBill(db, companyId, m, from, to)) {
        case BillCheck::Duplicate:
            refuse(m, member->name, Refusal::Duplicate);
            continue;
        case BillCheck::BackDated:
            refuse(m, member->name, Refusal::BackDated);
            continue;
        case BillCheck::Ok:
            break;
        }
        Bill bill;
        const Prepared prepared = PrepareMemberBill(db, companyId, *member, from, to, options, bill);
        if (prepared == Prepared::NoSettings)
            refuse(m, member->name, Refusal::NoSettings);
        for (int k = 1; k <= 4; ++k)
            DeductionLeft(bill, k, options);
        const bool formed = CalBillTotals(bill);
        if (prepared == Prepared::Bill && !formed)
            refuse(m, member->name, Refusal::NotFormed);
        bool listed = false;
        Transaction t(db);
        if (posting && bill.grossAmount <= 0 && bill.currentBalance > 0 && !member->name.trimmed().isEmpty()) {
            VendorRemainingRow row;
            row.companyId = companyId;
            row.code = m;
            row.name = member->name;
            row.paymentBalance = std::fabs(bill.head(2).added);
            row.receivedBalance = std::fabs(bill.head(3).added);
            row.closingBalance = bill.currentBalance;
            addVendorRemainingRow(db, row);
            ++report.listed;
            listed = true;
        }
        if (prepared == Prepared::Bill && formed &&
            saveBill(db, bill, *member, posting, &touched).outcome == SaveOutcome::Saved)
            report.billed.append(m);
        t.commit();
        if (listed && events.listChanged)
            events.listChanged();
    }
    recomputeAccounts(db, companyId, touched);
    return report;
}

} // namespace kovrel::billing
