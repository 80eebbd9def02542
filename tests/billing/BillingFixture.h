#pragma once

#include "accounts/Journal.h"
#include "billing/Bill.h"
#include "billing/BillPreparation.h"
#include "collection/Words.h"
#include "members/Members.h"
#include "engine/EngineTest.h"

#include <QDate>
#include <QSqlRecord>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {

// The members and pourings of the bill tests, over a base that gives a fresh installation and its
// database: the engine fixture, or the started program for the screen tests. Company 1 is open.
template <class Base>
class BillingOn : public Base {
protected:
    // A member with his ledger accounts (a producer has no milk-sale account) and settings.
    billing::BillMember addMember(qint64 no, const QString& name,
                                  const QString& memberType = members::ProducerAndCustomer,
                                  const QString& fixTransport = members::No, const QString& animal = members::Both)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = animal;
        e.paymentType = members::Cash;
        e.memberType = memberType;
        e.fixTransport = fixTransport;
        e.address = QStringLiteral("9876543210");
        e.city = QStringLiteral("gaava");
        EXPECT_TRUE(members::addMember(this->db(), 1, e));
        return *billing::LoadBillMember(this->db(), 1, no);
    }
    void settings(qint64 member, const QString& assignments, const QVariantList& values)
    {
        QVariantList v = values;
        v << member;
        // The column list comes from the tests only.
        this->db().execute(QStringLiteral("UPDATE MembersPersonalSetting SET %1 WHERE CompanyId = 1 AND MemberNo = ?")
                               .arg(assignments),
                           v);
    }
    void addPouring(qint64 member, const QDate& date, const QString& shift, int number, const QString& animal,
                    double liters, double fat, double rate, double amount, double snf = 0, int company = 1)
    {
        this->db().execute(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                           "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, SNF) "
                           "VALUES (?, ?, ?, ?, ?, 'naava', ?, ?, ?, ?, ?, ?)"),
            {company, date, shift, number, member, animal, liters, fat, rate, amount, snf});
    }
    void voucher(const QDate& date, qint64 dr, qint64 cr, double amount)
    {
        JournalRow r;
        r.companyId = 1;
        r.number = Journal::nextNumber(this->db(), date);
        r.date = date;
        r.drCode = dr;
        r.crCode = cr;
        r.amount = amount;
        r.voucherType = vouchertype::kJournal;
        Journal::insertVoucher(this->db(), r);
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    // The first row's values as their texts joined by '|'.
    QString fields(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        if (const auto r = this->db().values(sql, params))
            for (const QVariant& v : *r)
                out << v.toString();
        return out.join('|');
    }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }

    // The hand-worked bills of 01/04/2026 to 10/04/2026.
    //
    // Member 5 "rama" (cow and buffalo, over-rates, transport not per litre): cow 10 l at fat 4.0 for 300.25 and
    // 10.5 l at fat 4.5 for 336.25 (636.5 gives 636), buffalo 8 l at fat 6.5 for 361.5 (gives 362); over-rates
    // 0.25 at fat 4.0, 0.255 at 4.5 (taken as 0.26) on cow and 0.5 at 6.5 on buffalo: transport 2.5 + 2.73 and 4,
    // total credit 998 + 9.23 = 1007.23, 1007. Deposit 0.5 a cow litre (10.25) and a fixed 15 on buffalo: 25.25.
    // Instalments 10, 500, 600 and 30: 981.75 left after the deposit takes 10, 500, skips 600, takes 30.
    // Feed account: opening 300, 200 sold on 05/04, 50 paid in on 06/04 (head 7's credit); advance 1000 given on
    // the first day (in the period, not before it); milk sold 40 on the last day; deposit 30 paid in on the
    // first day (counted before the period); head 1 was 20 after his last bill. Deductions 565.25 give 565,
    // net bill 442; current balance 300 + 1190 - 530 = 960.
    //
    // Member 6 "gaNoSa" (a producer: no milk-sale account), transport 1 a litre on cow milk of fat 4.5 and
    // more, 0.5 on every buffalo litre: cow 10 l at 4.4 for 300 and 12 l at 4.6 for 372.5 (672.5 gives 672),
    // buffalo 5 l for 250.5 (250); transport 12 + 2.5; credit 936.5 gives 936; fixed cow deposit 20, head 1
    // 5, head 4's 50 dropped for want of an account: deductions 25, net bill 911.
    void handWorkedSociety()
    {
        using namespace collection;
        const billing::BillMember rama = addMember(5, QStringLiteral("rama"));
        const billing::BillMember ganesh = addMember(6, QStringLiteral("gaNoSa"), members::Producer, members::Yes);
        ramaAccounts = rama;
        ganeshAccounts = ganesh;
        addPouring(5, QDate(2026, 4, 1), Morning, 1, Cow, 10, 4.0, 30, 300.25);
        addPouring(5, QDate(2026, 4, 2), Evening, 2, Cow, 10.5, 4.5, 32, 336.25);
        addPouring(5, QDate(2026, 4, 3), Morning, 3, Buffalo, 8, 6.5, 45, 361.5);
        addPouring(5, QDate(2026, 4, 11), Morning, 1, Cow, 99, 4.0, 30, 2970); // the next period
        this->db().execute(QStringLiteral("INSERT INTO OverRates (MemberNo, Fat, CowRate, BuffRate) VALUES "
                                          "(5, 4.0, 0.25, 0), (5, 4.5, 0.255, 0), (5, 6.5, 0, 0.5), (6, 4.4, 9, 9)"));
        settings(5,
                 QStringLiteral("CowThev = ?, CowDepoFatCondition = ?, BuffThev = ?, BuffDepoFatCondition = ?, "
                                "Uchal1Installment = ?, Uchal2Installment = ?, Uchal3Installment = ?, "
                                "Uchal4Installment = ?"),
                 {0.5, billing::kPerLitre, 15, QString(), 10, 500, 600, 30});
        this->db().execute(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = 300 WHERE Ac_Code = ?"),
                           {rama.khadyaSaleAccount});
        voucher(QDate(2026, 4, 5), rama.khadyaSaleAccount, 1, 200);
        voucher(QDate(2026, 4, 6), 1, rama.khadyaSaleAccount, 50);
        voucher(QDate(2026, 4, 1), rama.advanceAccount, 1, 1000);
        voucher(QDate(2026, 4, 11), rama.advanceAccount, 1, 77);
        voucher(QDate(2026, 4, 10), rama.dudhSaleAccount, 1, 40);
        voucher(QDate(2026, 4, 1), 1, rama.thevAccount, 30);
        this->db().execute(
            QStringLiteral("INSERT INTO DudhBillNaveTable (CompanyId, FromDate, ToDate, PaymentDate, TranId, "
                           "MemberNo, CurrDepoBal, CurrUchal1) VALUES (1, '2026-03-21', '2026-03-31', "
                           "'2026-03-31', 0, 5, 999, 20)"));

        addPouring(6, QDate(2026, 4, 1), Morning, 4, Cow, 10, 4.4, 30, 300);
        addPouring(6, QDate(2026, 4, 2), Morning, 4, Cow, 12, 4.6, 31, 372.5);
        addPouring(6, QDate(2026, 4, 3), Evening, 4, Buffalo, 5, 7.0, 50, 250.5);
        settings(6,
                 QStringLiteral("CowTransport = ?, BuffTransport = ?, CowVikasNidhiFatCondition = ?, "
                                "BuffVikasNidhiFatCondition = ?, CowThev = ?, BuffThev = ?, Uchal1Installment = ?, "
                                "Uchal4Installment = ?"),
                 {1.0, 0.5, QStringLiteral("4.5"), QString(), 20, 0, 5, 50});
    }
    // The stored bills, columns 1 to 30 (the texts are checked apart).
    QStringList billRows()
    {
        QStringList out;
        auto q = this->db().exec(QStringLiteral("SELECT * FROM DudhBillTable ORDER BY TranId"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 30; ++i)
                v << (i == 6 ? QStringLiteral("-") : q.value(i).toString());
            out << v.join('|');
        }
        return out;
    }
    QStringList naveRows()
    {
        QStringList out;
        auto q = this->db().exec(QStringLiteral("SELECT * FROM DudhBillNaveTable WHERE TranId > 0 ORDER BY TranId"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 37; ++i)
                v << q.value(i).toString();
            out << v.join('|');
        }
        return out;
    }
    // The bill postings: number, debit, credit, amount, narration, type, bill number, document type.
    QStringList postings()
    {
        QStringList out;
        auto q =
            this->db().exec(QStringLiteral("SELECT OPR_Date, OPR_TransactionID, OPR_DR_Code, OPR_CR_Code, OPR_Amount, "
                                           "OPR_Narration, OPR_VoucherType, OPR_Purchase_ID, OPR_DocumentType FROM "
                                           "OtherPaymentReceipt WHERE OPR_Purchase_ID > 0 ORDER BY OPR_Date, "
                                           "OPR_TransactionID"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 9; ++i)
                v << q.value(i).toString();
            out << v.join('|');
        }
        return out;
    }
    QStringList expectedBills() const
    {
        return {QStringLiteral("1|2026-04-01|2026-04-10|2026-04-10|1|5|-|daonhI|20.5|8|28.5|636|362|998|0|0|5.23|4|"
                               "1007.23|0|1007|10.25|15|0|565|442|0|442|300|960"),
                QStringLiteral("1|2026-04-01|2026-04-10|2026-04-10|2|6|-|daonhI|22|5|27|672|250|922|0|0|12|2.5|936.5|0|"
                               "936|20|0|0|25|911|0|911|0|0")};
    }
    QStringList expectedNave() const
    {
        return {
            QStringLiteral("1|2026-04-01|2026-04-10|2026-04-10|1|5|30|25.25|55.25|20|0|10|30|300|150|500|-50|0|1000|"
                           "0|1000|0|40|30|10|0|0|0|0|0|0|0|0|0|50|0|0"),
            QStringLiteral("1|2026-04-01|2026-04-10|2026-04-10|2|6|0|20|20|0|0|5|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"
                           "0|0|0|0|0|0|0|0|0")};
    }
    QStringList expectedPostings() const
    {
        const QString s5 = QString::number(ramaAccounts.dudhPurchaseAccount);
        const QString s6 = QString::number(ganeshAccounts.dudhPurchaseAccount);
        const QString d = QStringLiteral("2026-04-10|");
        const QString tail = QStringLiteral("|\u005dQaar KrodI");
        return {
            d + QStringLiteral("2|7|") + s5 + QStringLiteral("|1007|dUQa KrodI ³baIla´|]Qaar KrodI|1") + tail,
            d + QStringLiteral("3|") + s5 + '|' + QString::number(ramaAccounts.thevAccount) +
                QStringLiteral("|25.25|zova ³baIla kpat´|jana-la|1") + tail,
            d + QStringLiteral("4|") + s5 + QStringLiteral("|4|10|sToSanarI caajao-sa ³baIla kpat´|jana-la|1") + tail,
            d + QStringLiteral("5|") + s5 + '|' + QString::number(ramaAccounts.khadyaSaleAccount) +
                QStringLiteral("|500|KaV ³baIla kpat´|jana-la|1") + tail,
            d + QStringLiteral("6|") + s5 + '|' + QString::number(ramaAccounts.dudhSaleAccount) +
                QStringLiteral("|30|dUQa ivaËI ³baIla kpat´|jana-la|1") + tail,
            d + QStringLiteral("7|7|") + s6 + QStringLiteral("|936|dUQa KrodI ³baIla´|]Qaar KrodI|2") + tail,
            d + QStringLiteral("8|") + s6 + '|' + QString::number(ganeshAccounts.thevAccount) +
                QStringLiteral("|20|zova ³baIla kpat´|jana-la|2") + tail,
            d + QStringLiteral("9|") + s6 + QStringLiteral("|4|5|sToSanarI caajao-sa ³baIla kpat´|jana-la|2") + tail};
    }

    billing::BillMember ramaAccounts;
    billing::BillMember ganeshAccounts;
    const QDate from{2026, 4, 1};
    const QDate to{2026, 4, 10};
};

// The engine tests' fixture: no program started, no run-time state.
using BillingTest = BillingOn<EngineTest>;

} // namespace kovrel::test
