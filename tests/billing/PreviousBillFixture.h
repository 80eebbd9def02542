#pragma once

#include "BillingFixture.h"
#include "billing/PaymentPeriod.h"
#include "billing/PreviousBills.h"
#include "reports/PreviousBillLines.h"

#include <QSqlRecord>

namespace kovrel::test {

inline const QDate kOlderFrom(2026, 12, 1);
inline const QDate kOlderTo(2026, 12, 10);
inline const QString kGrocery = QString::fromUtf16(u"ikraNaa maala\u00C0roSana");

// Payments of the older tables, their deduction lines and pourings, for the bills printed from them.
template <class Base>
class PreviousBillOn : public BillingOn<Base> {
protected:
    struct Paid {
        qint64 member;
        QString name;
        double litersCow, litersBuff, cowAmount, buffAmount;
        double fixedKapat = 0;
        double previousAdvance = 0;
        QDate from = kOlderFrom, to = kOlderTo, paid = kOlderTo;
        int company = 1;
    };
    void addPayment(const Paid& p)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "MemberName, Animal, Liters, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                           "TotalUchal, ThevKapatCow, ThevKapatBuff, LitersCow, LitersBuff, CowAmount, BuffAmount, "
                           "FixedKapat, PreviousAdvance) VALUES (?, ?, ?, ?, ?, ?, ?, 'daonhI', ?, ?, 0, ?, 0, 0, "
                           "0, 0, 0, ?, ?, ?, ?, ?, ?)"),
            {p.company, p.from, p.to, p.paid, p.member, p.member, p.name, p.litersCow + p.litersBuff,
             p.cowAmount + p.buffAmount, p.cowAmount + p.buffAmount, p.litersCow, p.litersBuff, p.cowAmount,
             p.buffAmount, p.fixedKapat, p.previousAdvance});
    }
    void addLine(const QString& table, qint64 member, const QDate& date, const QString& type, double amount,
                 int company = 1)
    {
        this->db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) "
                                          "VALUES (?, ?, 0, ?, ?, ?)")
                               .arg(table),
                           {company, date, member, type, amount});
    }
    billing::PreviousBillInput input(qint64 first = 1, qint64 last = 8, const QDate& paid = kOlderTo)
    {
        billing::PreviousBillInput in;
        in.companyId = 1;
        in.paymentDate = paid;
        in.firstMember = first;
        in.lastMember = last;
        in.yearFrom = QDate(2026, 4, 1);
        in.durationWord = billing::duration::kTenDays;
        return in;
    }
    billing::PreviousBillResult run(const billing::PreviousBillInput& in,
                                    const std::function<void(int, int)>& progress = {})
    {
        return runPreviousModelBills(this->db(), in, reports::storePreviousBillLines, progress);
    }
    QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        for (const QSqlRecord& r : this->db().records(sql, params)) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells << (r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    // The lines of a member that carry milk, as "date|animal|litres M|amount M|litres E|amount E".
    QStringList milkLines(qint64 member)
    {
        return rows(QStringLiteral("SELECT CollectionDate, Animal, LitersM, AmountM, LitersE, AmountE FROM "
                                   "MilkCollectionsME WHERE MemberNo = ? AND (LitersM <> 0 OR LitersE <> 0) ORDER BY "
                                   "rowid"),
                    {member});
    }
    int lines(qint64 member, const QString& animal)
    {
        return this->count(QStringLiteral("MilkCollectionsME"), QStringLiteral("MemberNo = ? AND Animal = ?"),
                           {member, animal});
    }

    // The hand-worked bills of 01/12/2026 to 10/12/2026, paid on the 10th.
    //
    // Member 5 "rama" poured cow milk 5 l for 150 and 1.5 l for 45 on the morning of the 1st (numbers 1 and 6),
    // 4 l for 124 that evening, 2 l for 61 on the morning of the 2nd; buffalo milk 3 l for 150 on the 2nd's
    // morning and 2 l for 96 on the 5th's evening: 12.5 l for 380 and 5 l for 246. His payment's lines: 200
    // owed before the period, advance 300 (500 given less 200 he paid back in cash on the 5th), feed 120 (its
    // word stored with a blank after it), grocery 40, other 35 with the fixed 10 in it, deposits 6.25 and 5;
    // his deposits of the 20/11 payment were 4 and 3, and one of 9 before the year's deposit period.
    //
    // Member 6 "gaNaoSa" poured buffalo milk only, 4 l for 192 on the 3rd; other 10, the fixed deduction, and
    // a buffalo deposit of 4.
    void handWorkedPayments()
    {
        using namespace collection;
        this->db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = 'naahI'"));
        this->addPouring(5, QDate(2026, 12, 1), Morning, 1, Cow, 5, 4.0, 30, 150);
        this->addPouring(5, QDate(2026, 12, 1), Morning, 6, Cow, 1.5, 4.0, 30, 45);
        this->addPouring(5, QDate(2026, 12, 1), Evening, 3, Cow, 4, 4.2, 31, 124);
        this->addPouring(5, QDate(2026, 12, 2), Morning, 4, Cow, 2, 4.1, 30.5, 61);
        this->addPouring(5, QDate(2026, 12, 2), Morning, 2, Buffalo, 3, 6.5, 50, 150);
        this->addPouring(5, QDate(2026, 12, 5), Evening, 2, Buffalo, 2, 6.0, 48, 96);
        this->addPouring(5, QDate(2026, 12, 11), Morning, 1, Cow, 9, 4.0, 30, 270);      // the next period
        this->addPouring(5, QDate(2026, 12, 1), Morning, 1, Cow, 8, 4.0, 30, 240, 0, 2); // another company
        this->addPouring(6, QDate(2026, 12, 3), Morning, 1, Buffalo, 4, 6.0, 48, 192);
        this->addPouring(9, QDate(2026, 12, 3), Morning, 2, Cow, 4, 4.0, 30, 120); // outside the range

        addPayment({5, QStringLiteral("rama"), 12.5, 5, 380, 246, 10, 200});
        addPayment({6, QStringLiteral("gaNaoSa"), 0, 4, 0, 192, 10, 0});
        addPayment({9, QStringLiteral("baahor"), 4, 0, 120, 0});
        addPayment({5, QStringLiteral("dusarI"), 8, 0, 240, 0, 0, 0, kOlderFrom, kOlderTo, kOlderTo, 2});

        const QString details = QStringLiteral("MilkPaymentsDetails");
        addLine(details, 5, kOlderTo, QStringLiteral("maagaIla baakI"), 200);
        addLine(details, 5, kOlderTo, QStringLiteral("]cala"), 300);
        addLine(details, 5, kOlderTo, QStringLiteral("KaV "), 120);
        addLine(details, 5, kOlderTo, kGrocery, 40);
        addLine(details, 5, kOlderTo, QStringLiteral("[tr"), 35);
        addLine(details, 5, kOlderTo, QStringLiteral("gaaya zova"), 6.25);
        addLine(details, 5, kOlderTo, QStringLiteral("mhOsa zova"), 5);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("gaaya zova"), 4);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("mhOsa zova"), 3);
        addLine(details, 5, QDate(2026, 11, 20), QStringLiteral("]cala"), 999);
        addLine(details, 5, QDate(2026, 3, 20), QStringLiteral("gaaya zova"), 9);
        addLine(details, 5, kOlderTo, QStringLiteral("]cala"), 77, 2);
        addLine(details, 6, kOlderTo, QStringLiteral("[tr"), 10);
        addLine(details, 6, kOlderTo, QStringLiteral("mhOsa zova"), 4);
        addLine(QStringLiteral("AdvanceReceipt"), 5, QDate(2026, 12, 5), QStringLiteral("Uchal Receipt"), 200);
    }
};

} // namespace kovrel::test
