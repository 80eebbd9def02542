#pragma once

#include "AdvancesData.h"

#include "accounts/Journal.h"
#include "engine/EngineTest.h"

#include <QDate>
#include <QSqlRecord>

namespace kovrel::test {

inline QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The chart and journal the member voucher engine works on, without widgets: the delivered groups
// and accounts 1 to 10, and accounts 11 to 13 as the quick voucher tests have them.
class LedgerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        addAccount(11, QStringLiteral("daUQa vaahtUk"), QStringLiteral("Indirect Expenses"), 100);
        addAccount(12, QStringLiteral("ivaja ibala"), QStringLiteral("Indirect Expenses"));
        addAccount(13, QStringLiteral("isa^DIsaIsaI baÐk"), QStringLiteral("Bank"), 5000);
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toLongLong();
    }
    // A plain account in the group named, written as another writer would.
    void addAccount(qint64 code, const QString& name, const QString& group = QStringLiteral("Indirect Expenses"),
                    double opening = 0, int company = 1)
    {
        db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                 "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, "
                                 "Ac_Gr_Location) SELECT ?, Gr_Code, Gr_Name, ?, ?, ?, ?, Gr_CrDr, Gr_CrDr, "
                                 "Gr_Base_Group, Gr_Statement, Gr_Location FROM GroupMaster WHERE Gr_Name = ?"),
                  {company, code, name, opening, opening, group});
    }
    qint64 rows(const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return count(QStringLiteral("OtherPaymentReceipt"), where, p);
    }
    double stored(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }
    // A voucher written as another writer would (a posting, another screen).
    void post(const QDate& date, qint64 number, qint64 dr, qint64 cr, double amount, const QString& type,
              qint64 purchaseId = 0, const QString& documentType = {})
    {
        JournalRow r;
        r.companyId = 1;
        r.number = number;
        r.date = date;
        r.drCode = dr;
        r.drName = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?"), {dr}).toString();
        r.crCode = cr;
        r.crName = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?"), {cr}).toString();
        r.amount = amount;
        r.voucherType = type;
        r.purchaseId = purchaseId;
        r.documentType = documentType;
        Journal::insertVoucher(db(), r);
    }
};

// The member voucher engine over members with their three accounts.
class AdvancesTest : public AdvancesData<LedgerTest> {};

} // namespace kovrel::test
