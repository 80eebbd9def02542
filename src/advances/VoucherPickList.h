#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace kovrel {
class Database;
}

namespace kovrel::advances {

// One row of the pick list of stored advance vouchers.
struct PickRow {
    int voucherNo = 0;
    QDate date;
    double amount = 0;
    QString numberText() const { return QString::number(voucherNo); }
    QString dateText() const; // "dd/MM/yyyy"
};

// The company's advance-given vouchers, by date and then number.
QList<PickRow> LoadVoucherList(Database& db, int companyId);

// The first row whose number begins with the typed number and, when a date is typed (not the bare mask), whose
// date text begins with it; -1 when none does or nothing is typed.
int searchByNumber(const QList<PickRow>& rows, const QString& number, const QString& date);
// The first row of exactly the typed date whose number begins with the typed number; -1 when none.
int searchByDate(const QList<PickRow>& rows, const QString& date, const QString& number);

} // namespace kovrel::advances
