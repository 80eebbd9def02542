#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <utility>

class QSqlRecord;

// The one rule every road that inserts, changes or deletes pourings keeps for the members it touches: a
// member's closing litres of each animal are the litres brought into the year plus every pouring of the
// member in MilkCollections, stored as members::closingLitres gives them. Only the exact animal words
// count.
namespace kovrel::collection {

// What a road's writes do to the closing litres of the members they touch. A road that writes a few
// pourings moves each member's stored figures by the litres, which keeps them true where they were true;
// a figure finer than hundredths, or one never worked out, is worked out again instead. A road that writes
// many pourings marks its members, which are worked out again from the pourings once. apply() writes
// them, in the road's transaction, before it commits.
class MemberLitres {
public:
    explicit MemberLitres(int companyId) : m_company(companyId) {}

    // A pouring that comes (sign 1) or goes (sign -1).
    void add(int companyId, qint64 memberNo, const QString& animal, double liters, int sign);
    // The same from a row of CompanyId, MemberNo, Animal, Liters.
    void add(const QSqlRecord& r, int sign);
    // A member of the open company whose pourings were written in bulk.
    void recompute(qint64 memberNo) { m_moves[{m_company, memberNo}].recompute = true; }

    void apply(Database& db);

private:
    struct Move {
        qint64 cow = 0;
        qint64 buff = 0;
        bool recompute = false;
    };
    int m_company;
    std::map<std::pair<int, qint64>, Move> m_moves;
};

// Works the member's closing litres out from the opening litres and every pouring.
void recomputeClosingLitres(Database& db, int companyId, qint64 memberNo);

// The same for every member of every company the file holds: once, for a file whose figures another
// program, or an earlier version of this one, kept.
void recomputeAllClosingLitres(Database& db);

// Whether the file's member list keeps closing litres (the previous edition's may not).
bool keepsClosingLitres(Database& db);

} // namespace kovrel::collection
