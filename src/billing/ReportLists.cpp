/*
 * Fills and reads two working tables that reports print from: ReportDates, which holds the period,
 * and VendorRemainingPayment, the list of dues. Both are shared by the whole database and not kept
 * per run, so a caller empties or replaces what an earlier report left before adding its own rows.
 * fillVendorRemainingPayment does that in one step; otherwise clearVendorRemainingPayment has to
 * come before the first addVendorRemainingRow.
 */
#include "billing/ReportLists.h"

namespace kovrel::billing {

namespace {

// An absent value is bound as a typed null, so the column gets NULL and not an empty text.
QVariant orNull(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::QString));
}

QVariant orNull(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace

void writeReportDates(Database& db, int companyId, const QDate& from, const QDate& to)
{
    // The old period and the new one change together: the new row is not committed without the
    // delete before it.
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM ReportDates"));
    db.execute(QStringLiteral("INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (?, ?, ?)"),
               {companyId, from, to});
    t.commit();
}

void clearReportDates(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM ReportDates"));
}

void clearVendorRemainingPayment(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM VendorRemainingPayment"));
}

void deleteVendorRemainingScratch(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM VendorRemainingPayment WHERE CompanyID = 0"));
}

void addVendorRemainingRow(Database& db, const VendorRemainingRow& r)
{
    db.execute(QStringLiteral("INSERT INTO VendorRemainingPayment (CompanyID, Vd_Code, Vd_Vendor_Name, Vd_Address, "
                              "Vd_City, Vd_Mobile_No, Vd_Op_Bal, Vd_Payment_Bal, Vd_Received_Bal, Vd_Cl_Bal) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {r.companyId, r.code, r.name, orNull(r.address), orNull(r.city), orNull(r.mobileNo),
                orNull(r.openingBalance), r.paymentBalance, r.receivedBalance, r.closingBalance});
}

void fillVendorRemainingPayment(Database& db, const QList<VendorRemainingRow>& rows)
{
    Transaction t(db);
    clearVendorRemainingPayment(db);
    for (const auto& r : rows)
        addVendorRemainingRow(db, r);
    t.commit();
}

QList<VendorRemainingRow> vendorRemainingList(Database& db)
{
    QList<VendorRemainingRow> out;
    auto q = db.exec(QStringLiteral("SELECT CompanyID, Vd_Code, Vd_Vendor_Name, Vd_Address, Vd_City, Vd_Mobile_No, "
                                    "Vd_Op_Bal, Vd_Payment_Bal, Vd_Received_Bal, Vd_Cl_Bal FROM VendorRemainingPayment "
                                    "ORDER BY Vd_Code"));
    while (q.next()) {
        VendorRemainingRow r;
        r.companyId = q.value(0).toInt();
        r.code = q.value(1).toLongLong();
        r.name = q.value(2).toString();
        // NULL comes back as an empty optional, so it stays apart from an empty text; below, an
        // opening balance of 0 stays apart from none.
        auto text = [&](int i) { return q.value(i).isNull() ? std::optional<QString>() : q.value(i).toString(); };
        r.address = text(3);
        r.city = text(4);
        r.mobileNo = text(5);
        if (!q.value(6).isNull())
            r.openingBalance = q.value(6).toDouble();
        r.paymentBalance = q.value(7).toDouble();
        r.receivedBalance = q.value(8).toDouble();
        r.closingBalance = q.value(9).toDouble();
        out.push_back(r);
    }
    return out;
}

} // namespace kovrel::billing
