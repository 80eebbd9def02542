/*
 * Reads a company's advance vouchers as pick-list rows and finds the row that a typed number or
 * date points to. Both searches walk the list from the top and compare display text, so among
 * several matches the first in the loaded order wins, and the result is an index into the list
 * passed in.
 */
#include "advances/VoucherPickList.h"

#include "advances/OlderVouchers.h"
#include "core/DateText.h"
#include "platform/db/Database.h"

#include <QSqlQuery>

namespace kovrel::advances {

namespace {

const QString kEmptyMask = QStringLiteral("__/__/____");

} // namespace

QString PickRow::dateText() const
{
    return dates::dateText(date);
}

QList<PickRow> LoadVoucherList(Database& db, int companyId)
{
    QList<PickRow> rows;
    QSqlQuery q =
        db.exec(QStringLiteral("SELECT TranId, TranDate, Amount FROM TransactionsMaster WHERE CompanyId = ? AND "
                               "TranType = ? AND trim(BillNo) = ? ORDER BY TranDate, TranId"),
                {companyId, kPaymentType, kAdvanceMark});
    while (q.next())
        rows.append({q.value(0).toInt(), q.value(1).toDate(), q.value(2).toDouble()});
    return rows;
}

int searchByNumber(const QList<PickRow>& rows, const QString& number, const QString& date)
{
    const QString n = number.trimmed();
    if (n.isEmpty())
        return -1;
    const QString d = date.trimmed() == kEmptyMask ? QString() : date.trimmed();
    // The number is a prefix: "1" stops at voucher 1, 10 or 123, whichever comes first.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].numberText().startsWith(n) && (d.isEmpty() || rows[i].dateText().startsWith(d)))
            return i;
    return -1;
}

int searchByDate(const QList<PickRow>& rows, const QString& date, const QString& number)
{
    const QString d = date.trimmed();
    if (d == kEmptyMask)
        return -1;
    const QString n = number.trimmed();
    // The date must agree in full, so "05/04" finds nothing; a blank number fits any row, since
    // every text starts with the empty string.
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].dateText().left(10) == d && rows[i].numberText().startsWith(n))
            return i;
    return -1;
}

} // namespace kovrel::advances
