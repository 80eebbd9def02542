/*
 * Collects the chosen members in the table MembersListReport and reads them back as rows for the
 * printed list. fillMembersList has to run first: reportData knows neither criterion nor company
 * and prints whatever the table holds. The table is emptied on each fill, so it keeps one list at
 * a time.
 */
#include "members/MemberList.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <array>

namespace kovrel::memberlist {

namespace {

// Built once: the same texts each time, so each is prepared once.
const QString& listSql(int which)
{
    // The position of each text is its number in the enum below. The third text takes the
    // criterion value from the member's own City, so it has two placeholders where the first has
    // three and the others four.
    static const std::array<QString, 4> texts = [] {
        const QString insert = QStringLiteral("INSERT INTO MembersListReport (CompanyId, Crieteria, CrieteriaValue, "
                                              "MemberNo, MemberName, City, Animal) ");
        const QString columns = QStringLiteral("MemberNo, COALESCE(MemberName, ''), COALESCE(City, ''), "
                                               "COALESCE(Animal, '') FROM MembersMaster");
        return std::array<QString, 4>{
            insert + QStringLiteral("SELECT ?, ?, ?, ") + columns + QStringLiteral(" ORDER BY rowid"),
            insert + QStringLiteral("SELECT ?, ?, ?, ") + columns +
                QStringLiteral(" WHERE trim(City) = ? ORDER BY rowid"),
            insert + QStringLiteral("SELECT ?, ?, COALESCE(City, ''), ") + columns + QStringLiteral(" ORDER BY rowid"),
            insert + QStringLiteral("SELECT ?, ?, ?, ") + columns + QStringLiteral(" WHERE Animal = ? ORDER BY rowid")};
    }();
    return texts[which];
}

// Indexes into the texts of listSql; a text added or moved there needs the same change here.
enum { Every, OneCentre, EveryCentre, OneAnimal };

} // namespace

int fillMembersList(Database& db, int companyId, Criterion criterion, const QString& area, const QString& animal)
{
    Transaction t(db);
    db.execute(QStringLiteral("DELETE FROM MembersListReport"));
    // None, and Milk without an animal, insert nothing, so the table stays empty and the count is
    // 0.
    switch (criterion) {
    case Criterion::None:
        break;
    case Criterion::Complete:
        db.execute(listSql(Every), {companyId, QStringLiteral("Complete"), QStringLiteral("Complete")});
        break;
    case Criterion::Area:
        // The centre is bound twice, once as the value printed with each row and once for the
        // comparison with the trimmed City.
        if (!area.trimmed().isEmpty())
            db.execute(listSql(OneCentre), {companyId, QStringLiteral("Area"), area.trimmed(), area.trimmed()});
        else
            db.execute(listSql(EveryCentre), {companyId, QStringLiteral("Area")});
        break;
    case Criterion::Milk:
        if (!animal.isEmpty())
            db.execute(listSql(OneAnimal), {companyId, QStringLiteral("Milk"), animal, animal});
        break;
    }
    // The rows carry the companyId passed in, so this clears the whole list when that is 0 and
    // removes nothing otherwise. It has to come before the count.
    db.execute(QStringLiteral("DELETE FROM MembersListReport WHERE CompanyId = ?"), {0});
    const int count = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersListReport")).toInt();
    t.commit();
    return count;
}

ReportData reportData(Database& db, const QString& societyName)
{
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    d.setParameter(ReportData::Title, QStringLiteral(" maombar yaadI"));
    static const QString read = QStringLiteral("SELECT Crieteria, CrieteriaValue, MemberNo, MemberName, City, Animal "
                                               "FROM MembersListReport ORDER BY CrieteriaValue, MemberNo, rowid");
    // In the order of the SELECT's columns, since one index picks both the key and the value.
    static const QString keys[] = {QStringLiteral("criterion"), QStringLiteral("criterionValue"),
                                   QStringLiteral("memberNo"),  QStringLiteral("memberName"),
                                   QStringLiteral("city"),      QStringLiteral("animal")};
    static const QString criterionClass = QStringLiteral("criterionClass");
    static const QString mr = QStringLiteral("mr");
    QList<QVariantMap> rows;
    QSqlQuery q = db.exec(read);
    while (q.next()) {
        QVariantMap row;
        for (int i = 0; i < 6; ++i)
            row.insert(keys[i], q.value(i).toString());
        // "Complete" is English; a centre or an animal is a stored word
        row.insert(criterionClass, row.value(keys[0]).toString() == QLatin1String("Complete") ? QString() : mr);
        rows.append(std::move(row));
    }
    d.setRows(ReportData::DefaultRows, rows);
    d.setTotal(QStringLiteral("members"), QString::number(rows.size()));
    return d;
}

} // namespace kovrel::memberlist
