#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace kovrel {

// One kind of a member's ledger accounts: the kind's word, the group its accounts go in, and the
// text the member screen appends to the member's name to name the account.
struct MemberAccountKind {
    const char16_t* kind;
    const char16_t* group;
    const char16_t* suffix;
};

// The kind whose word is exactly kind; nullptr for any other text.
const MemberAccountKind* findMemberAccountKind(const QString& kind);

// Creates one ledger account of a member of the company in the fixed group of its kind, under the next
// free code (the largest Ac_Code of the whole table plus 1, whatever its company), and returns that
// code. A missing group does not stop it: the account gets group code 0 and an empty nature. Throws
// std::invalid_argument for a kind that is not one of the six, and DbError when the insert fails or
// the codes have reached their limit (nothing is then written). The member's row takes the code
// through members' CreateMemberAccounts.
qint64 createMemberAccount(Database& db, int companyId, const QString& accountName, const QString& kind,
                           qint64 memberNo);

// The accounts of a new member whose row is not written yet, in the caller's transaction: one for each
// kind, in the order given, under consecutive codes from the next free one, each named the member's
// name plus the kind's suffix. Returns the codes in the order of the kinds (the member's row takes
// them from there).
QList<qint64> CreateNewMemberAccounts(Database& db, int companyId, const QString& memberName,
                                      const QList<const MemberAccountKind*>& kinds, qint64 memberNo);

} // namespace kovrel
