#include "collection/PouringImports.h"

namespace kovrel::collection {

void insertImportedPouring(Database& db, const Pouring& p)
{
    db.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                              "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime, "
                              "City, CLR, SNF, CowTransport, BuffTransport, CowCommission, BuffCommission, CowDep, "
                              "BuffDep, ExtraAmount, EntryMode) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {p.companyId, p.date, p.shift, p.number, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate,
                p.amount, p.tranId, p.time, p.city, p.clr, p.snf, p.cowTransport, p.buffTransport, p.cowCommission,
                p.buffCommission, p.cowDep, p.buffDep, p.extraAmount, p.entryMode});
}

void insertPreviousEditionPouring(Database& db, const Pouring& p, bool withSnf)
{
    QVariantList values{p.companyId, p.date,   p.shift,  p.number, p.memberNo, p.memberName, p.animal,
                        p.liters,    p.fat,    p.rate,   p.amount, p.tranId,   p.time};
    if (withSnf)
        values << p.clr << p.snf;
    db.execute(withSnf ? QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                        "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                        "ActualCollectionTime, CLR, SNF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                       : QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                        "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                        "ActualCollectionTime) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
}

int deletePeriodPourings(Database& db, int companyId, const QDate& from, const QDate& to)
{
    return db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CollectionDate BETWEEN ? AND ? AND CompanyId = ?"),
                      {from, to, companyId});
}

int deleteImportedMatch(Database& db, int companyId, const QDate& date, const QString& shift, qint64 memberNo,
                        const QString& animal, double liters)
{
    return db.execute(QStringLiteral("DELETE FROM MilkCollections WHERE CollectionDate = ? AND CollectionTime = ? AND "
                                     "CompanyId = ? AND MemberNo = ? AND trim(Animal) = ? AND Liters = ?"),
                      {date, shift, companyId, memberNo, animal.trimmed(), liters});
}

} // namespace kovrel::collection
