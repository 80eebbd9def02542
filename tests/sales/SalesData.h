#pragma once

#include "core/Numbers.h"
#include "sales/MilkSaleStore.h"
#include "sales/SaleWords.h"

#include <QSqlRecord>
#include <QStringList>
#include <gtest/gtest.h>

namespace kovrel::test {

// The sale rows the tests build and read, over the fixture that opens the database (its db()): a new
// installation with company 1, two milk-sale customers (101 with a customer master row and opening
// litres, 102 without) and the cash customer 103, which seed() adds.
template <class Base>
class SalesData : public Base {
protected:
    void seed()
    {
        addAccount(101, QStringLiteral("paTIla"), sales::SaleGroup, 500);
        addAccount(102, QStringLiteral("jaaQava"), sales::SaleGroup);
        addAccount(103, sales::CashCustomer, sales::SaleGroup);
        this->db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, "
                                          "CowOpeningLits, BuffOpeningLits, CowClosingLits, BuffClosingLits) VALUES "
                                          "(1, 1, 'paTIla', 100, 20, 100, 20)"));
    }

    // Every row of the table in rowid order, its cells joined by "|" (NULL as "<null>").
    static QStringList rowsOf(Database& db, const QString& table)
    {
        QStringList out;
        for (const QSqlRecord& r : db.records(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table))) {
            QStringList cells;
            for (int i = 0; i < r.count(); ++i)
                cells.append(r.value(i).isNull() ? QStringLiteral("<null>") : r.value(i).toString());
            out.append(cells.join(QLatin1Char('|')));
        }
        return out;
    }

    void addAccount(qint64 code, const QString& name, const QString& group, double opening = 0,
                    const QString& baseGroup = QStringLiteral("Current Assets"))
    {
        this->db().execute(
            QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                           "Ac_Gr_Base_Group) VALUES (1, ?, ?, ?, ?, ?)"),
            {group, code, name, opening, baseGroup});
    }
    void setting(const QString& column, const QVariant& value)
    {
        // The column names come from the tests only.
        this->db().execute(QStringLiteral("UPDATE AutoSettings SET %1 = ? WHERE CompanyId = 1").arg(column), {value});
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return this->db().scalar(sql, params); }
    int count(const QString& table) { return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(); }
    double closing(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }
    QString litres()
    {
        return value(QStringLiteral("SELECT CowClosingLits || '/' || BuffClosingLits FROM CustomersMaster WHERE "
                                    "CustomerNo = 1"))
            .toString();
    }
    // The journal row of a sale, every column in order.
    QString posting(qint64 saleNo)
    {
        const auto rows =
            this->db().records(QStringLiteral("SELECT * FROM OtherPaymentReceipt WHERE OPR_Bill_R_No = ?"), {saleNo});
        if (rows.size() != 1)
            return QStringLiteral("%1 rows").arg(rows.size());
        QStringList cols;
        for (int i = 0; i < rows.first().count(); ++i)
            cols << rows.first().value(i).toString();
        return cols.join(u'|');
    }

    sales::MilkSale sale(qint64 no, qint64 account, double liters, double rate, const QString& type = sales::CreditSale,
                         const QString& animal = sales::Cow)
    {
        sales::MilkSale s;
        s.date = day;
        s.shift = sales::Morning;
        s.number = no;
        s.customerNo = account;
        s.salesType = type;
        s.animal = animal;
        s.liters = liters;
        s.fat = 4.5;
        s.snf1 = 8.5;
        s.rate = rate;
        s.amount = numbers::val(numbers::format(liters * rate, 2));
        return s;
    }
    sales::MilkSaleStore store() { return sales::MilkSaleStore(this->db(), 1); }

    QDate day{2026, 6, 5};
};

} // namespace kovrel::test
