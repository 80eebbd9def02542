/*
 * Opens ledger accounts for members: a fixed table gives the group and name suffix of a kind, and
 * one INSERT copies the group's details into the new AccountMaster row. createMemberAccount adds
 * one account in a transaction of its own; CreateNewMemberAccounts adds several and leaves the
 * transaction to its caller.
 */
#include "accounts/MemberAccounts.h"

#include "core/Numbers.h"

#include <QSqlRecord>
#include <stdexcept>

namespace kovrel {

namespace {

// In the order a new member's accounts are created.
const MemberAccountKind kKinds[] = {
    {u"Thev", u"zova", u"\u00b3zova\u00b4"},
    {u"DudhPurchase", u"dUQa purvazodar", u"\u00b3dUQa purvazodar\u00b4"},
    {u"Advance", u"A^Dvhansaosa \u00b3yaoNao\u00b4", u"\u00b3A^Dvhansaosa\u00b4"},
    {u"KhadyaSale", u"KaV iva\u00cbI \u00b3yaoNao\u00b4", u"\u00b3KaV iva\u00cbI\u00b4"},
    {u"Kirana Udhari", u"ikraNaa iva\u00cbI \u00b3yaoNao\u00b4", u"ikraNaa ]QaarI"},
    {u"DudhSale", u"dUQa iva\u00cbI \u00b3yaoNao\u00b4", u"\u00b3dUQa iva\u00cbI\u00b4"},
};

// The group's columns are taken inside the insert: the first group of the name, or none.
const QString kInsertAccount = QStringLiteral(
    "INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, Ac_Cl_Bal, "
    "Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, MemberNo) "
    "SELECT k.company, COALESCE(g.Gr_Code, 0), k.gname, k.code, k.name, 0, 0, COALESCE(trim(g.Gr_CrDr), ''), "
    "COALESCE(trim(g.Gr_CrDr), ''), COALESCE(trim(g.Gr_Base_Group), ''), COALESCE(trim(g.Gr_Statement), ''), "
    "COALESCE(trim(g.Gr_Location), ''), k.member "
    "FROM (SELECT ? AS company, ? AS gname, ? AS code, ? AS name, ? AS member) k "
    "LEFT JOIN GroupMaster g ON g.rowid = (SELECT rowid FROM GroupMaster WHERE Gr_Name = k.gname LIMIT 1)");

void insertAccount(Database& db, int companyId, const MemberAccountKind& k, qint64 code, const QString& name,
                   qint64 memberNo)
{
    // The values are bound in the order of the inner SELECT: company, group name, code, account
    // name, member.
    db.execute(kInsertAccount, {companyId, QString::fromUtf16(k.group).trimmed(), code, name.trimmed(), memberNo});
}

qint64 nextAccountCode(Database& db)
{
    return numbers::nextCode(db.scalar(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")), "account");
}

} // namespace

const MemberAccountKind* findMemberAccountKind(const QString& kind)
{
    // The match is exact, case and blanks included. The pointer returned leads into the static
    // table, so it stays valid and must not be deleted.
    for (const MemberAccountKind& k : kKinds) {
        if (kind == QStringView(k.kind))
            return &k;
    }
    return nullptr;
}

// The account name is stored as given apart from trimming; unlike in the batch below, no suffix is
// added.
qint64 createMemberAccount(Database& db, int companyId, const QString& accountName, const QString& kind,
                           qint64 memberNo)
{
    const MemberAccountKind* k = findMemberAccountKind(kind);
    if (!k)
        throw std::invalid_argument("not a kind of member account: " + kind.toStdString());
    Transaction t(db);
    const qint64 code = nextAccountCode(db);
    insertAccount(db, companyId, *k, code, accountName, memberNo);
    t.commit();
    return code;
}

QList<qint64> CreateNewMemberAccounts(Database& db, int companyId, const QString& memberName,
                                      const QList<const MemberAccountKind*>& kinds, qint64 memberNo)
{
    QList<qint64> codes;
    if (kinds.isEmpty())
        return codes;
    // The next code is read once; the member's accounts follow it one by one.
    qint64 code = nextAccountCode(db);
    for (const MemberAccountKind* k : kinds) {
        // The first account takes the code already read; each later one steps on first. With 41 as
        // the largest code, three kinds get 42, 43 and 44. Stepping here rather than after the
        // insert keeps the code limit from being tested for a code that is not needed.
        if (!codes.isEmpty())
            code = numbers::nextCode(code, "account");
        insertAccount(db, companyId, *k, code, memberName.trimmed() + QString::fromUtf16(k->suffix), memberNo);
        codes.append(code);
    }
    return codes;
}

} // namespace kovrel
