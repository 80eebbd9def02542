#pragma once

#include "feed/FeedBills.h"
#include "feed/FeedItems.h"
#include "members/Members.h"

#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace kovrel::test {

// The feed rows the tests build and read, over the fixture that opens the database (its db()): a new
// installation with company 1 open for the year 2026-2027.
template <class Base>
class FeedData : public Base {
protected:
    using Base::db;

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    int count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toInt();
    }
    // Every row of the table in rowid order, its cells joined by "|" (NULL as "<null>").
    QStringList rows(const QString& table)
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }

    // A member with its accounts; returns the code of its cattle-feed account.
    qint64 addMember(qint64 no, const QString& name)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = QStringLiteral("gaaya");
        e.paymentType = members::Cash;
        e.memberType = members::Producer;
        EXPECT_TRUE(members::addMember(db(), 1, e));
        return value(QStringLiteral("SELECT AccKhadyaSaleNo FROM MembersMaster WHERE MemberNo = ?"), {no}).toLongLong();
    }
    // A feed supplier's account, in the suppliers' group.
    void addSupplier(qint64 code, const QString& name, const QString& group = feed::supplierGroup())
    {
        if (!value(QStringLiteral("SELECT 1 FROM GroupMaster WHERE Gr_Name = ?"), {group}).isValid())
            db().exec(QStringLiteral("INSERT INTO GroupMaster (CompanyID, Gr_Code, Gr_Name, Gr_Base_Group, "
                                     "Gr_Statement, Gr_Location, Gr_CrDr) VALUES (1, (SELECT MAX(Gr_Code) + 1 FROM "
                                     "GroupMaster), ?, 'Sundry Creditors', 'Balance Sheet', 'Liabilities', 'CR')"),
                      {group});
        db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                 "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group) SELECT 1, Gr_Code, "
                                 "Gr_Name, ?, ?, 0, 0, 'CR', 'CR', Gr_Base_Group FROM GroupMaster WHERE Gr_Name = ?"),
                  {code, name, group});
    }
    void addItem(qint64 no, const QString& name, double purchase, double sale, double opening = 0)
    {
        feed::items::add(db(), 1, {no, name, purchase, sale, opening, opening});
    }
    // A bill line in the working table of the bill on the screen.
    void addLine(feed::BillKind kind, qint64 billNo, qint64 srNo, const QString& item, double qty, double rate,
                 const QDate& date = QDate(2026, 12, 19))
    {
        feed::bills::putLine(db(), kind, {1, billNo, date, srNo, QString::number(srNo), item, rate, qty, qty * rate});
    }
    // A saved bill of one line per item given.
    void saveBill(feed::BillKind kind, qint64 billNo, const QDate& date, qint64 party,
                  const QList<std::pair<QString, double>>& lines, double rate = 10)
    {
        feed::bills::clearWorking(db(), kind);
        qint64 sr = 0;
        double total = 0;
        for (const auto& [item, qty] : lines) {
            addLine(kind, billNo, ++sr, item, qty, rate, date);
            total += qty * rate;
        }
        feed::BillSave s;
        s.header = {1, billNo, date, party, partyName(kind, party), total, 0, total};
        s.billNoText = QString::number(billNo);
        s.party = feed::bills::partyByNumber(db(), 1, kind, party).party;
        feed::bills::saveNew(db(), kind, s);
        feed::bills::clearWorking(db(), kind);
    }
    QString partyName(feed::BillKind kind, qint64 party)
    {
        return feed::bills::partyByNumber(db(), 1, kind, party).party.name;
    }
    // The stored closing balance of an account, and the same worked out from the journal.
    double storedBalance(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }
    double journalDebits(qint64 code)
    {
        return value(QStringLiteral("SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = ?"), {code})
            .toDouble();
    }
    double journalCredits(qint64 code)
    {
        return value(QStringLiteral("SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = ?"), {code})
            .toDouble();
    }
};

} // namespace kovrel::test
