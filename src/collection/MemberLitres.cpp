#include "collection/MemberLitres.h"

#include "collection/Words.h"
#include "members/MemberRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel::collection {

void MemberLitres::add(int companyId, qint64 memberNo, const QString& animal, double liters, int sign)
{
    const bool cow = animal == Cow;
    if (!cow && animal != Buffalo)
        return;
    Move& m = m_moves[{companyId, memberNo}];
    const auto hundredths = members::litresInHundredths(liters);
    if (!hundredths)
        m.recompute = true;
    else
        (cow ? m.cow : m.buff) += sign * *hundredths;
}

void MemberLitres::add(const QSqlRecord& r, int sign)
{
    add(r.value(0).toInt(), r.value(1).toLongLong(), r.value(2).toString(), r.value(3).toDouble(), sign);
}

void MemberLitres::apply(Database& db)
{
    for (const auto& [member, m] : m_moves)
        if (m.recompute || !members::moveClosingLits(db, member.first, member.second, m.cow, m.buff))
            recomputeClosingLitres(db, member.first, member.second);
    m_moves.clear();
}

void recomputeClosingLitres(Database& db, int companyId, qint64 memberNo)
{
    const auto opening = db.record(
        QStringLiteral("SELECT CowOpeningLits, BuffOpeningLits FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? "
                       "ORDER BY rowid LIMIT 1"),
        {companyId, memberNo});
    auto sum = [&](const QString& animal) {
        return db
            .scalar(QStringLiteral("SELECT TOTAL(Liters) FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? AND "
                                   "Animal = ?"),
                    {companyId, memberNo, animal})
            .toDouble();
    };
    const double cow = members::closingLitres(opening ? opening->value(0).toDouble() : 0, sum(Cow));
    const double buff = members::closingLitres(opening ? opening->value(1).toDouble() : 0, sum(Buffalo));
    members::setClosingLits(db, companyId, memberNo, cow, buff);
}

void recomputeAllClosingLitres(Database& db)
{
    // Every member's sums in one grouped read, not two reads a member.
    struct Poured {
        double cow = 0;
        double buff = 0;
    };
    QHash<std::pair<int, qint64>, Poured> poured;
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT CompanyId, MemberNo, Animal, TOTAL(Liters) FROM MilkCollections "
                                             "WHERE Animal IN (?, ?) GROUP BY CompanyId, MemberNo, Animal"),
                              {Cow, Buffalo});
        while (q.next()) {
            Poured& p = poured[{q.value(0).toInt(), q.value(1).toLongLong()}];
            (q.value(2).toString() == Cow ? p.cow : p.buff) = q.value(3).toDouble();
        }
    }
    QSet<std::pair<int, qint64>> done;
    QList<std::pair<std::pair<int, qint64>, Poured>> closing;
    {
        QSqlQuery q = db.exec(QStringLiteral(
            "SELECT CompanyId, MemberNo, CowOpeningLits, BuffOpeningLits FROM MembersMaster ORDER BY rowid"));
        while (q.next()) {
            const std::pair<int, qint64> member{q.value(0).toInt(), q.value(1).toLongLong()};
            // The first row of a number holds its opening litres, as for one member.
            if (done.contains(member))
                continue;
            done.insert(member);
            const Poured p = poured.value(member);
            closing.append({member,
                            {members::closingLitres(q.value(2).toDouble(), p.cow),
                             members::closingLitres(q.value(3).toDouble(), p.buff)}});
        }
    }
    for (const auto& [member, c] : closing)
        members::setClosingLits(db, member.first, member.second, c.cow, c.buff);
}

bool keepsClosingLitres(Database& db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('MembersMaster') WHERE name IN "
                                    "('CowOpeningLits', 'CowClosingLits', 'BuffOpeningLits', 'BuffClosingLits')"))
               .toInt() == 4;
}

} // namespace kovrel::collection
