/*
 * Reads and writes the VendorMaster table as Vendor records. The two look-ups select the same four
 * columns in the same order and hand the row to one converter, while the writers bind the record's
 * fields straight into SQL. Nothing is cached, so every call goes to the database.
 */
#include "feed/Vendors.h"

#include "feed/FeedItems.h"

#include <QSqlRecord>

namespace kovrel::feed::vendors {

namespace {

// Reads by position, so each query must select number, name, opening balance and phone in that
// order. A null phone becomes "0"; a null balance reads as 0.
Vendor vendorOf(const QSqlRecord& r)
{
    Vendor v;
    v.no = r.value(0).toLongLong();
    v.name = r.value(1).toString();
    v.openingBalance = r.value(2).toDouble();
    v.phone = r.value(3).isNull() ? QStringLiteral("0") : r.value(3).toString();
    return v;
}

} // namespace

std::optional<qint64> nextNo(Database& db)
{
    return nextBoxNumber(db.scalar(QStringLiteral("SELECT MAX(VendorNo) FROM VendorMaster")));
}

// Should several rows share the number, the one with the lowest rowid wins, so repeated look-ups
// agree.
std::optional<Vendor> byNo(Database& db, qint64 no)
{
    const auto r = db.record(QStringLiteral("SELECT VendorNo, VendorName, OpBal, PhoneNo FROM VendorMaster WHERE "
                                            "VendorNo = ? ORDER BY rowid LIMIT 1"),
                             {no});
    if (!r)
        return std::nullopt;
    return vendorOf(*r);
}

std::optional<Vendor> byName(Database& db, const QString& name)
{
    const auto r = db.record(QStringLiteral("SELECT VendorNo, VendorName, OpBal, PhoneNo FROM VendorMaster WHERE "
                                            "TRIM(VendorName) = ? ORDER BY rowid LIMIT 1"),
                             {name.trimmed()});
    if (!r)
        return std::nullopt;
    return vendorOf(*r);
}

QStringList names(Database& db)
{
    QStringList out;
    for (const QSqlRecord& r : db.records(QStringLiteral(
             "SELECT DISTINCT VendorName FROM VendorMaster WHERE VendorName IS NOT NULL AND VendorName <> ''")))
        out << r.value(0).toString();
    sortNames(out);
    return out;
}

void add(Database& db, int companyId, const Vendor& v)
{
    db.exec(QStringLiteral(
                "INSERT INTO VendorMaster (CompanyId, VendorNo, VendorName, OpBal, PhoneNo) VALUES (?, ?, ?, ?, ?)"),
            {companyId, v.no, v.name, v.openingBalance, v.phone});
}

// The number is the key and cannot be altered here; every row carrying it is updated.
bool change(Database& db, const Vendor& v)
{
    return db.execute(
               QStringLiteral("UPDATE VendorMaster SET VendorName = ?, OpBal = ?, PhoneNo = ? WHERE VendorNo = ?"),
               {v.name, v.openingBalance, v.phone, v.no}) > 0;
}

void remove(Database& db, qint64 no)
{
    db.exec(QStringLiteral("DELETE FROM VendorMaster WHERE VendorNo = ?"), {no});
}

} // namespace kovrel::feed::vendors
