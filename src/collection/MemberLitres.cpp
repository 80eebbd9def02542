/*
 * Works out members' closing litres from their opening litres and the sums of their pourings.
 * MemberLitres gathers the members touched and recomputes them when apply is called, while
 * recomputeAllClosingLitres does the whole file from grouped reads. Both roads use
 * members::closingLitres and members::setClosingLits, so a change to the rule belongs there and
 * not in one of the loops.
 */
#include "collection/MemberLitres.h"

#include "collection/Words.h"
#include "members/MemberRows.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel::collection {

void MemberLitres::touch(const QSqlRecord& r)
{
    touch(r.value(0).toInt(), r.value(1).toLongLong());
}

void MemberLitres::apply(Database& db)
{
    // The set holds a company and member pair once, so thirty touches of one member cost one
    // recompute.
    for (const auto& [company, member] : m_members)
        recomputeClosingLitres(db, company, member);
    // Emptied so that a later apply on the same object does not work these members out again.
    m_members.clear();
}

namespace {

// The member's opening litres and his pourings of each animal, in one read; the two sums are answered by
// the index on the member and animal alone (MilkCollections_MemberLiters), whatever the year holds.
const QString kOpeningAndPoured = QStringLiteral(
    "SELECT CowOpeningLits, BuffOpeningLits, (SELECT TOTAL(Liters) FROM MilkCollections WHERE CompanyId = ? AND "
    "MemberNo = ? AND Animal = ?), (SELECT TOTAL(Liters) FROM MilkCollections WHERE CompanyId = ? AND MemberNo = ? "
    "AND Animal = ?) FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ? ORDER BY rowid LIMIT 1");

} // namespace

void recomputeClosingLitres(Database& db, int companyId, qint64 memberNo)
{
    // The eight values bind in the order of the placeholders: cow sum, buffalo sum, then the
    // member. The row comes back as cow opening, buffalo opening, cow poured, buffalo poured.
    // TOTAL gives 0.0 where SUM would give NULL, so an animal without pourings needs no special
    // case.
    const auto r =
        db.values(kOpeningAndPoured, {companyId, memberNo, Cow, companyId, memberNo, Buffalo, companyId, memberNo});
    if (!r)
        return;
    members::setClosingLits(db, companyId, memberNo, members::closingLitres(r->at(0).toDouble(), r->at(2).toDouble()),
                            members::closingLitres(r->at(1).toDouble(), r->at(3).toDouble()));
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
            // A member has up to two rows here, one for each animal; the first creates the entry
            // with both sums at 0 and each fills its own.
            Poured& p = poured[{q.value(0).toInt(), q.value(1).toLongLong()}];
            (q.value(2).toString() == Cow ? p.cow : p.buff) = q.value(3).toDouble();
        }
    }
    QSet<std::pair<int, qint64>> done;
    // The results wait in this list until the query below has gone out of scope, so MembersMaster
    // is not updated while it is still being read.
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
            // A member without pourings gets zero sums, so his closing litres are still written,
            // from the opening litres alone.
            const Poured p = poured.value(member);
            // In this list the Poured pair carries the closing litres, no longer the poured sums.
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
    // Each column present counts once, so a file lacking even one of the four gives less than 4.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('MembersMaster') WHERE name IN "
                                    "('CowOpeningLits', 'CowClosingLits', 'BuffOpeningLits', 'BuffClosingLits')"))
               .toInt() == 4;
}

} // namespace kovrel::collection
