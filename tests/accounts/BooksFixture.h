/*
 * Prepares books for the report tests: set-up empties the journal and adds the two test groups,
 * tests add accounts and vouchers, run a report and read its table back as joined text. The
 * inserts go straight to the tables, so an account's closing balance stays 0 until some code
 * computes it.
 */
#pragma once

#include "AccountRows.h"
#include "accounts/AccountReports.h"
#include "engine/EngineTest.h"

#include <QSqlRecord>
#include <QStringList>

namespace kovrel::test {

// The delivered chart with two test groups of each nature, and helpers that write accounts and vouchers
// as the account and voucher screens store them.
class BooksTest : public EngineTest {
protected:
    // Both ends belong to the range: a voucher of 2026-03-31 goes into the opening balance, and
    // one of 2027-04-01 counts nowhere.
    static inline const QDate kFrom{2026, 4, 1};
    static inline const QDate kTo{2027, 3, 31};

    void SetUp() override
    {
        EngineTest::SetUp();
        // Balances sum the journal, so it must hold only what the test posts.
        db().exec(QStringLiteral("DELETE FROM OtherPaymentReceipt"));
        db().exec(QStringLiteral("INSERT INTO GroupMaster (Gr_Code, Gr_Name, Gr_Base_Group, Gr_Statement, Gr_Location, "
                                 "Gr_CrDr) VALUES (901, 'TestDr', 'Current Assets', 'Balance Sheet', 'Assets', 'DR'), "
                                 "(902, 'TestCr', 'Current Liabilities', 'Balance Sheet', 'Liabilities', 'CR')"));
    }

    // An account of the group with its stored opening; base group, statement and location from the group.
    void account(qint64 code, const QString& name, const QString& group, double opening = 0)
    {
        // The left join from a single row inserts the account even when no group matches, leaving
        // its group columns NULL, which the "no group found" cases need. The group name is bound
        // twice: stored as given, blanks included, and trimmed only for the lookup, so "TestCr  "
        // still finds group 902.
        db().exec(
            QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                           "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, "
                           "MemberNo) SELECT 1, g.Gr_Code, ?, ?, ?, ?, 0, 'DR', g.Gr_Base_Group, g.Gr_Statement, "
                           "g.Gr_Location, 0 FROM (SELECT 1) LEFT JOIN GroupMaster g ON g.Gr_Name = trim(?) LIMIT 1"),
            {group, code, name, opening, group});
    }
    void setOpening(qint64 code, double opening)
    {
        db().exec(QStringLiteral("UPDATE AccountMaster SET Ac_Op_Bal = ? WHERE Ac_Code = ?"), {opening, code});
    }
    void post(const QDate& date, qint64 number, qint64 dr, qint64 cr, double amount,
              const QString& type = QStringLiteral("jana-la"), int company = 1)
    {
        // The names are built from the codes, not read from the accounts: a debit to 501 is stored
        // as "d501".
        db().exec(
            QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                           "OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_Narration, OPR_VoucherType, "
                           "OPR_Purchase_ID, OPR_Bill_R_No) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'n', ?, 5, 6)"),
            {company, number, date, dr, QStringLiteral("d%1").arg(dr), cr, QStringLiteral("c%1").arg(cr), amount,
             type});
    }

    // Chosen columns of a table in rowid order, joined with "|".
    QStringList rows(const QString& table, const QString& columns, const QString& where = QStringLiteral("1"))
    {
        QStringList out;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid").arg(columns, table, where))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).toString());
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }
    // A null result turns into an empty text, which BalanceRuleTest takes to mean that the book
    // has no voucher row.
    QString one(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params).toString(); }
};

} // namespace kovrel::test
