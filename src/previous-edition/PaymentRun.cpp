/*
 * Works through member numbers one at a time, handing each to CalMemberPayment and, when that
 * refuses nothing, to SavePayment, and sorts the outcome into the lists of a RunResult. The totals
 * are summed afresh from the stored payments instead of being carried along by the run, and the
 * closing message is built from the refusal lists alone.
 */
#include "previous-edition/PaymentRun.h"

#include "reports/AbsentMembers.h"

#include <QSqlRecord>
#include <QStringList>

namespace kovrel::previous {

RunResult runPayments(Database& db, const RunRequest& r, const RunProgress& progress)
{
    RunResult out;
    reports::clearAbsentMembers(db);
    // Read once before the loop, so one run deducts by the same settings from its first member to
    // its last.
    const PaymentSettings settings = readPaymentSettings(db);
    for (qint64 n = r.firstMember; n <= r.lastMember; ++n) {
        bool saved = false;
        try {
            Transaction t(db);
            const auto name = memberName(db, r.companyId, n);
            if (name) {
                const PaymentRequest pr{
                    r.companyId,      n, *name, r.from, r.to, r.billDate, r.depositByList, r.installmentCap,
                    r.previousEdition};
                const Payment p = CalMemberPayment(db, pr, settings);
                // A refusal from the working out skips the save; otherwise the save's own refusal
                // takes its place, so one switch sorts both.
                Refusal refusal = p.refusal;
                if (refusal == Refusal::None)
                    refusal = SavePayment(db, pr, p, settings).refusal;
                switch (refusal) {
                case Refusal::None:
                    saved = true;
                    break;
                case Refusal::AlreadyPaid:
                    out.alreadyPaid.append(n);
                    break;
                case Refusal::NoMilk:
                    out.withoutMilk.append(n);
                    break;
                case Refusal::NegativeNet:
                    out.negativeNet.append(n);
                    break;
                case Refusal::NotMember:
                case Refusal::OtherPeriod:
                    break;
                }
            }
            // Refused members reach this commit too, which keeps the ShortMemberList row that the
            // working out leaves for a member without milk.
            t.commit();
        } catch (const DbError& e) {
            out.failedMember = n;
            out.failure = QStringLiteral("The payment of member %1 could not be saved: %2")
                              .arg(n)
                              .arg(QString::fromUtf8(e.what()));
            return out;
        }
        // Counted only after the commit has gone through, so a failing commit never adds to the
        // number saved.
        if (saved)
            ++out.saved;
        if (progress)
            progress(n, saved);
    }
    return out;
}

RunTotals CalRunTotals(Database& db, int companyId, const QDate& billDate, qint64 firstMember, qint64 lastMember)
{
    RunTotals t;
    const auto r =
        db.record(QStringLiteral("SELECT SUM(Liters), SUM(Amount), SUM(Kapat), SUM(NetAmount) FROM "
                                 "MilkPayments WHERE CompanyId = ? AND PaymentDate = ? AND MemberNo >= ? AND "
                                 "MemberNo <= ?"),
                  {companyId, billDate, firstMember, lastMember});
    if (!r)
        return t;
    t.litres = litres(r->value(0).toDouble());
    t.amount = rupees(r->value(1).toDouble());
    t.kapat = rupees(r->value(2).toDouble());
    t.net = rupees(r->value(3).toDouble());
    return t;
}

QString runMessage(const RunResult& r)
{
    const auto numbers = [](const QList<qint64>& list) {
        QStringList out;
        for (qint64 n : list)
            out << QString::number(n);
        return out.join(QStringLiteral(", "));
    };
    QStringList parts;
    if (!r.alreadyPaid.isEmpty())
        parts << QStringLiteral("Milk Payments for this member and milk collection period already exist  MemberNo:") +
                     numbers(r.alreadyPaid);
    if (!r.negativeNet.isEmpty())
        parts << QStringLiteral("The deductions are more than the milk amount, the payment is not saved.  MemberNo:") +
                     numbers(r.negativeNet);
    return parts.join(u'\n');
}

} // namespace kovrel::previous
