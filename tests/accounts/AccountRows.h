/*
 * Adds helpers to a test fixture that insert accounts, vouchers and members by plain SQL and read
 * tables back as values or text. The database comes from Base, whose set-up must have run before a
 * helper is called. The inserts call no balance calculation, so a test that needs a fresh closing
 * balance has to ask for it. PrintTo stands outside the namespace because googletest finds it
 * through the namespace of QString.
 */
#pragma once

#include "platform/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {

// The ledger rows the accounts tests write and read, over the fixture they are built on (the engine
// tests' or the screen tests' installation).
template <class Base>
class AccountRows : public Base {
protected:
    using Base::db;

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    // Table and condition are pasted into the SQL, while values belong in params. The default
    // condition 1 is true for every row, so the whole table is counted.
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toLongLong();
    }

    // A plain account in the group named, written as another writer would.
    void addAccount(qint64 code, const QString& name, const QString& group = QStringLiteral("Indirect Expenses"),
                    double opening = 0, int company = 1)
    {
        // The row is selected from GroupMaster, so a group name that matches nothing inserts no
        // account and raises no error. The opening is bound twice because the closing balance
        // starts equal to it.
        db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                 "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, "
                                 "Ac_Gr_Location) SELECT ?, Gr_Code, Gr_Name, ?, ?, ?, ?, Gr_CrDr, Gr_CrDr, "
                                 "Gr_Base_Group, Gr_Statement, Gr_Location FROM GroupMaster WHERE Gr_Name = ?"),
                  {company, code, name, opening, opening, group});
    }
    void addJournal(qint64 drCode, const QString& drName, qint64 crCode, const QString& crName, double amount)
    {
        // Company, transaction number and date are the same for every voucher, so rows written
        // here cannot be told apart by them.
        db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                 "OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) "
                                 "VALUES (1, 1, '2026-12-01', ?, ?, ?, ?, ?, 'jana-la')"),
                  {drCode, drName, crCode, crName, amount});
    }
    void addMember(qint64 memberNo, qint64 thev, qint64 purchase, qint64 advance, qint64 feed, qint64 sale)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, AccThevNo, "
                                 "AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo) "
                                 "VALUES (1, ?, 'gaNaoSa', ?, ?, ?, ?, ?)"),
                  {memberNo, thev, purchase, advance, feed, sale});
    }

    // Every row of a table in rowid order, its cells joined with "|".
    QStringList rowsOf(const QString& table)
    {
        QStringList rows;
        for (const QSqlRecord& r : db().records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            // NULL is spelled out so that it differs from an empty text: the cells 1, NULL and ''
            // give "1|<null>|".
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            rows.append(cells.join(QLatin1Char('|')));
        }
        return rows;
    }
};

} // namespace kovrel::test
