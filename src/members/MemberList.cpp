#include "members/MemberList.h"

#include <QSqlRecord>

namespace kovrel::memberlist {

int fillMembersList(Database& db, int companyId, Criterion criterion, const QString& area, const QString& animal)
{
    Transaction t(db);
    db.exec(QStringLiteral("DELETE FROM MembersListReport"));
    const QString insert = QStringLiteral("INSERT INTO MembersListReport (CompanyId, Crieteria, CrieteriaValue, "
                                          "MemberNo, MemberName, City, Animal) ");
    const QString columns = QStringLiteral("MemberNo, COALESCE(MemberName, ''), COALESCE(City, ''), "
                                           "COALESCE(Animal, '') FROM MembersMaster");
    switch (criterion) {
    case Criterion::None:
        break;
    case Criterion::Complete:
        db.exec(insert + QStringLiteral("SELECT ?, ?, ?, ") + columns + QStringLiteral(" ORDER BY rowid"),
                {companyId, QStringLiteral("Complete"), QStringLiteral("Complete")});
        break;
    case Criterion::Area:
        if (!area.trimmed().isEmpty())
            db.exec(insert + QStringLiteral("SELECT ?, ?, ?, ") + columns +
                        QStringLiteral(" WHERE trim(City) = ? ORDER BY rowid"),
                    {companyId, QStringLiteral("Area"), area.trimmed(), area.trimmed()});
        else
            db.exec(insert + QStringLiteral("SELECT ?, ?, COALESCE(City, ''), ") + columns +
                        QStringLiteral(" ORDER BY rowid"),
                    {companyId, QStringLiteral("Area")});
        break;
    case Criterion::Milk:
        if (!animal.isEmpty())
            db.exec(insert + QStringLiteral("SELECT ?, ?, ?, ") + columns +
                        QStringLiteral(" WHERE Animal = ? ORDER BY rowid"),
                    {companyId, QStringLiteral("Milk"), animal, animal});
        break;
    }
    db.exec(QStringLiteral("DELETE FROM MembersListReport WHERE CompanyId = ?"), {0});
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersListReport")).toInt();
    t.commit();
    return count;
}

ReportData reportData(Database& db, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral(" maombar yaadI"));
    QList<QVariantMap> rows;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT Crieteria, CrieteriaValue, MemberNo, MemberName, "
                                                         "City, Animal FROM MembersListReport "
                                                         "ORDER BY CrieteriaValue, MemberNo, rowid"))) {
        rows.append({{QStringLiteral("criterion"), r.value(0).toString()},
                     {QStringLiteral("criterionValue"), r.value(1).toString()},
                     // "Complete" is English; a centre or an animal is a stored word
                     {QStringLiteral("criterionClass"),
                      r.value(0).toString() == QLatin1String("Complete") ? QString() : QStringLiteral("mr")},
                     {QStringLiteral("memberNo"), r.value(2).toString()},
                     {QStringLiteral("memberName"), r.value(3).toString()},
                     {QStringLiteral("city"), r.value(4).toString()},
                     {QStringLiteral("animal"), r.value(5).toString()}});
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("members"), QString::number(rows.size()));
    return d;
}

} // namespace kovrel::memberlist
