#include "feed/FeedBillReports.h"

#include "core/AmountInWords.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "feed/FeedBills.h"

#include <QSqlRecord>

namespace kovrel::feed::billreports {

ReportData receiptData(Database& db, qint64 billNo, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    const auto h = bills::header(db, BillKind::Sale, billNo);
    if (!h)
        return d;
    d.setParameter(QStringLiteral("billNo"), QString::number(h->billNo));
    d.setParameter(QStringLiteral("date"), dates::dateText(h->date));
    d.setParameter(QStringLiteral("memberNo"), QString::number(h->partyCode));
    d.setParameter(QStringLiteral("memberName"), h->partyName);
    d.setParameter(QStringLiteral("total"), numbers::format(h->total, 2));
    d.setParameter(QStringLiteral("previousBalance"), numbers::format(h->previousBalance, 2));
    d.setParameter(QStringLiteral("currentBalance"), numbers::format(h->currentBalance, 2));
    d.setParameter(QStringLiteral("inWords"), AmountInWords(db, numbers::format(h->total, 2)));
    QList<QVariantMap> rows;
    for (const BillLine& l : bills::savedLines(db, BillKind::Sale, billNo)) {
        QVariantMap m;
        m.insert(QStringLiteral("srNo"), QString::number(l.srNo));
        m.insert(QStringLiteral("item"), l.itemName);
        m.insert(QStringLiteral("qty"), numbers::plainText(l.qty));
        m.insert(QStringLiteral("rate"), numbers::format(l.rate, 2));
        m.insert(QStringLiteral("amount"), numbers::format(l.amount, 2));
        rows << m;
    }
    d.setRows(ReportData::DefaultRows, rows);
    return d;
}

ReportData dayBillsData(Database& db, const QDate& date, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Period, dates::dateText(date));
    QList<QVariantMap> rows;
    double total = 0;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT Out_Bill_No, Out_Party_Code, Out_Party_Name, "
                                                         "Out_Total_Amt FROM OutwardMaster WHERE Out_Sales_Date = ? "
                                                         "ORDER BY Out_Bill_No"),
                                          {date})) {
        QVariantMap m;
        m.insert(QStringLiteral("billNo"), r.value(0).toString());
        m.insert(QStringLiteral("memberNo"), r.value(1).toString());
        m.insert(QStringLiteral("memberName"), r.value(2).toString());
        m.insert(QStringLiteral("amount"), numbers::format(r.value(3).toDouble(), 2));
        total += r.value(3).toDouble();
        rows << m;
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("amount"), numbers::format(total, 2));
    return d;
}

} // namespace kovrel::feed::billreports
