#pragma once

#include "platform/db/Database.h"

#include <QtGlobal>
#include <set>
#include <utility>

class QSqlRecord;

// The one rule every road that inserts, changes or deletes pourings keeps for the members it touches: a
// member's closing litres of each animal are the litres brought into the year plus every pouring of the
// member in MilkCollections, stored as members::closingLitres gives them. Only the exact animal words
// count. The figures are worked out from the pourings each time, never moved, so one left wrong by
// anything earlier (a new year, a member added after his pourings, an old file) comes right.
namespace kovrel::collection {

// The members a road's writes touched, each worked out again once when the road is done: once for a
// single pouring, once for a member whose many pourings an import wrote. apply() writes them, in the
// road's transaction, before it commits.
class MemberLitres {
public:
    explicit MemberLitres(int companyId) : m_company(companyId) {}

    // A member of the given company whose pourings were written.
    void touch(int companyId, qint64 memberNo) { m_members.insert({companyId, memberNo}); }
    // The member of a row that starts with CompanyId, MemberNo.
    void touch(const QSqlRecord& r);
    // A member of the open company.
    void recompute(qint64 memberNo) { touch(m_company, memberNo); }

    void apply(Database& db);

private:
    int m_company;
    std::set<std::pair<int, qint64>> m_members;
};

// Works the member's closing litres out from the opening litres and every pouring of both animals. A
// number that is no member's is left alone.
void recomputeClosingLitres(Database& db, int companyId, qint64 memberNo);

// The same for every member of every company the file holds, in one pass: for a file whose figures another
// program, an earlier version of this one or last year's pourings left.
void recomputeAllClosingLitres(Database& db);

// Whether the file's member list keeps closing litres (the previous edition's may not).
bool keepsClosingLitres(Database& db);

} // namespace kovrel::collection
