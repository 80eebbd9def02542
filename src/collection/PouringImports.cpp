/*
 * Takes pourings from another database into MilkCollections and clears the way for them there.
 * Each of the two inserts serves one table layout. A whole period can be emptied, with the members
 * concerned noted for their litres, or a single pouring can be matched by date, shift, company,
 * member, animal and litres. Such a match is split by the marks an import leaves: one function
 * lists the rows without them, the other deletes the rows with them. No function here opens a
 * transaction, so steps that belong together need one in the caller.
 */
#include "collection/PouringImports.h"

#include "collection/MemberLitres.h"

#include <QSqlQuery>

namespace kovrel::collection {

void insertImportedPouring(Database& db, const Pouring& p)
{
    db.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, "
                              "City, CLR, SNF, CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, "
                              "BuffDep, ExtraAmount, EntryMode) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {p.companyId,     p.date,           p.shift,  p.number,  p.memberNo,     p.memberName,
                p.animal,        p.liters,         p.fat,    p.rate,    p.amount,       p.tranId,
                p.time,          p.city,           p.clr,    p.snf,     p.cowTransport, p.buffTransport,
                p.cowCommission, p.buffCommission, p.cowDep, p.buffDep, p.extraAmount,  p.entryMode});
}

void insertPreviousEditionPouring(Database& db, const Pouring& p, bool withSnf)
{
    // These thirteen values follow the shorter column list. CLR and SNF stand last in the longer
    // one, so they can be appended to make fifteen without moving the others.
    QVariantList values{p.companyId, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal,
                        p.liters,    p.fat,  p.rate,  p.amount, p.tranId,   p.time};
    if (withSnf)
        values << p.clr << p.snf;
    db.execute(
        withSnf ? QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                 "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                 "ActualCollectionTime, CLR, SNF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                : QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                 "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                 "ActualCollectionTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
}

int deletePeriodPourings(Database& db, int companyId, const QDate& from, const QDate& to, MemberLitres& litres)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo FROM MilkCollections WHERE CompanyId = ? AND "
                                         "CollectionDate BETWEEN ? AND ?"),
                          {companyId, from, to});
    // The members are read before the DELETE, because afterwards no row would tell whose litres
    // changed. A member with several pourings in the period is passed once for each.
    while (q.next())
        litres.recompute(q.value(0).toLongLong());
    q.finish();
    return db.execute(
        QStringLiteral("DELETE FROM MilkCollections WHERE CollectionDate BETWEEN ? AND ? AND CompanyId = ?"),
        {from, to, companyId});
}

namespace {

const QString kSamePouring = QStringLiteral("CollectionDate = ? AND CollectionTime = ? AND CompanyId = ? AND "
                                            "MemberNo = ? AND trim(Animal) = ? AND Liters = ?");
// How an import writes its rows; the screens stamp a clock time.
const QString kImported = QStringLiteral("ActualCollectionTime = 'NA' AND EntryMode = 'Mannual' AND TranId = 0");

} // namespace

QList<int> counterMatches(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                          const QString& animal, double liters)
{
    QList<int> numbers;
    // IS NOT 1 rather than NOT: with a NULL EntryMode and the other two marks fitting, the test
    // yields NULL, which NOT would leave NULL and so lose the row. This way it counts as not
    // imported.
    QSqlQuery q = db.exec(QStringLiteral("SELECT CollectionNo FROM MilkCollections WHERE ") + kSamePouring +
                              QStringLiteral(" AND (") + kImported + QStringLiteral(") IS NOT 1 ORDER BY CollectionNo"),
                          {date, shift, companyId, memberNo, animal.trimmed(), liters});
    while (q.next())
        numbers << q.value(0).toInt();
    return numbers;
}

int deleteImportedMatch(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                        const QString& animal, double liters)
{
    // A NULL among the marks makes the condition NULL and the row stays, so a matching row belongs
    // either to this function or to counterMatches.
    return db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE ") + kSamePouring + QStringLiteral(" AND ") +
                          kImported,
                      {date, shift, companyId, memberNo, animal.trimmed(), liters});
}

} // namespace kovrel::collection
