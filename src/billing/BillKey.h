#pragma once

#include <QDate>
#include <QtGlobal>

namespace kovrel::billing {

// What names one bill in DudhBillTable, DudhBillNaveTable and DudhBillCollectionDetails.
struct BillKey {
    int companyId = 0;
    QDate fromDate;
    QDate toDate;
    QDate paymentDate;
    qint64 tranId = 0;
    qint64 memberNo = 0;
};

} // namespace kovrel::billing
