/*
 * Finds one row of MembersMaster from three choices: what to search by, whose members, and which
 * of several matches wins. filterOf turns the choices into SQL and collects the bound values;
 * findMember and findMemberRecord share it, so the same choices lead both to the same row. No
 * match gives an unset result.
 */
#include "members/MemberLookup.h"

namespace kovrel::members {

namespace {

// findMember reads these columns by position, so a change of order here needs the same change in
// its indexes.
const QString kColumns = QStringLiteral(
    "SELECT MemberNo, MemberName, Address, City, Animal, FixFatCow, FixSnfCow, FixFatBuff, FixSnfBuff, AccAdvanceNo, "
    "AccThevNo, AccKhadyaSaleNo, AccDudhSaleNo FROM MembersMaster WHERE ");

// Null and blank become unset, but a stored 0 comes back as a set 0. A link that is set is
// therefore not yet proof of an account.
std::optional<qint64> link(const QVariant& v)
{
    if (v.isNull() || v.toString().trimmed().isEmpty())
        return std::nullopt;
    return v.toLongLong();
}

// The WHERE and ORDER BY of a look-up, its values appended to params.
QString filterOf(const By& by, const Company& company, Order order, QVariantList& params)
{
    QString sql;
    switch (by.kind()) {
    case By::Kind::Number:
        sql = QStringLiteral("MemberNo = ?");
        params << by.number();
        break;
    // Names go through the trimmed-name index; with a plain term the planner may walk the number index
    // or the table for the order instead.
    case By::Kind::Name:
        // The inner query narrows by trimmed name and the outer term then insists on the exact
        // text: a stored " Ram" passes the first for "Ram" but fails the second. Hence the name is
        // bound twice.
        sql = QStringLiteral("rowid IN (SELECT rowid FROM MembersMaster WHERE trim(MemberName) = trim(?)) AND "
                             "MemberName = ?");
        params << by.name() << by.name();
        break;
    case By::Kind::TrimmedName:
        sql = QStringLiteral("rowid IN (SELECT rowid FROM MembersMaster WHERE trim(MemberName) = trim(?))");
        params << by.name();
        break;
    }
    // Placeholders are filled by position, so the company's value must be appended after those of
    // the name or number.
    if (company.id()) {
        sql += QStringLiteral(" AND CompanyId = ?");
        params << *company.id();
    }
    sql += order == Order::RowId ? QStringLiteral(" ORDER BY rowid LIMIT 1")
                                 : QStringLiteral(" ORDER BY MemberNo LIMIT 1");
    return sql;
}

} // namespace

std::optional<MemberRow> findMember(Database& db, const By& by, const Company& company, Order order)
{
    QVariantList params;
    const auto r = db.values(kColumns + filterOf(by, company, order, params), params);
    if (!r)
        return std::nullopt;
    const QVariantList& v = *r;
    MemberRow m;
    m.number = v[0].toLongLong();
    m.name = v[1].toString();
    m.address = v[2].toString();
    m.city = v[3].toString();
    m.animal = v[4].toString();
    m.fixFatCow = v[5].toDouble();
    m.fixSnfCow = v[6].toDouble();
    m.fixFatBuff = v[7].toDouble();
    m.fixSnfBuff = v[8].toDouble();
    m.advanceAccount = link(v[9]);
    m.depositAccount = link(v[10]);
    m.feedAccount = link(v[11]);
    m.milkSaleAccount = link(v[12]);
    return m;
}

std::optional<QSqlRecord> findMemberRecord(Database& db, const By& by, const Company& company, Order order)
{
    QVariantList params;
    const QString filter = filterOf(by, company, order, params);
    return db.record(QStringLiteral("SELECT * FROM MembersMaster WHERE ") + filter, params);
}

std::optional<qint64> largestMemberNo(Database& db, const Company& company)
{
    // MAX over no rows is one null value, which the check below tells apart from a real number.
    const QVariant v =
        company.id()
            ? db.scalar(QStringLiteral("SELECT MAX(MemberNo) FROM MembersMaster WHERE CompanyId = ?"), {*company.id()})
            : db.scalar(QStringLiteral("SELECT MAX(MemberNo) FROM MembersMaster"));
    if (v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

} // namespace kovrel::members
