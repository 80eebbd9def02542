/*
 * Opens an account for a member: the kind is looked up in a fixed table, the account takes the
 * next number and copies its group's classification, and the member's row is given the new code.
 * CreateMemberAccounts() does the database work in one transaction and touches the run-time state
 * last. The kind strings tie kKinds to linkOf(), so a kind must appear in both for its code to be
 * kept with the member.
 */
#include "core/MemberAccounts.h"

#include "core/RunTimeState.h"

#include <QSqlRecord>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace kovrel {

namespace {

const MemberAccountKind kKinds[] = {
    {u"Thev", u"zova", u"\u00b3zova\u00b4"},
    {u"DudhPurchase", u"dUQa purvazodar", u"\u00b3dUQa purvazodar\u00b4"},
    {u"Advance", u"A^Dvhansaosa \u00b3yaoNao\u00b4", u"\u00b3A^Dvhansaosa\u00b4"},
    {u"KhadyaSale", u"KaV iva\u00cbI \u00b3yaoNao\u00b4", u"\u00b3KaV iva\u00cbI\u00b4"},
    {u"Kirana Udhari", u"ikraNaa iva\u00cbI \u00b3yaoNao\u00b4", u"ikraNaa ]QaarI"},
    {u"DudhSale", u"dUQa iva\u00cbI \u00b3yaoNao\u00b4", u"\u00b3dUQa iva\u00cbI\u00b4"},
};

// The member column and run-time value that keep an account's code; none for grocery credit.
struct Link {
    const char* column;
    qint64 RunTimeValues::*value;
};

// Having no link is a valid answer and not an error: "Kirana Udhari" still gets its account, but
// the code is then found only in AccountMaster and in the return value.
std::optional<Link> linkOf(const QString& kind)
{
    if (kind == u"Thev")
        return Link{"AccThevNo", &RunTimeValues::gAccThevNo};
    if (kind == u"DudhPurchase")
        return Link{"AccDudhPurchaseNo", &RunTimeValues::gAccDudhPurchaseNo};
    if (kind == u"Advance")
        return Link{"AccAdvanceNo", &RunTimeValues::gAccAdvanceNo};
    if (kind == u"KhadyaSale")
        return Link{"AccKhadyaSaleNo", &RunTimeValues::gAccKhadyaSaleNo};
    if (kind == u"DudhSale")
        return Link{"AccDudhSaleNo", &RunTimeValues::gAccDudhSaleNo};
    return std::nullopt;
}

QString text(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toString().trimmed();
}

} // namespace

const MemberAccountKind* memberAccountKinds(int* count)
{
    if (count)
        *count = int(std::size(kKinds));
    return kKinds;
}

const MemberAccountKind* findMemberAccountKind(const QString& kind)
{
    for (const MemberAccountKind& k : kKinds) {
        if (kind == QStringView(k.kind))
            return &k;
    }
    return nullptr;
}

qint64 CreateMemberAccounts(const QString& accountName, const QString& kind, qint64 memberNo)
{
    const MemberAccountKind* k = findMemberAccountKind(kind);
    // Checked before the transaction starts, so an unknown kind throws with nothing written.
    if (!k)
        throw std::invalid_argument("not a kind of member account: " + kind.toStdString());
    const QString groupName = QString::fromUtf16(k->group).trimmed();

    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    Transaction t(db);
    // The highest code plus one, so 41 gives 42. In an empty table MAX is NULL, which toLongLong()
    // turns into 0, and the first code is 1.
    const qint64 code = db.scalar(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")).toLongLong() + 1;

    // These values stand when no group has the name; the account is still created, with group code
    // 0 and a blank classification.
    qint64 grCode = 0;
    QString baseGroup, statement, location, nature;
    if (const auto g = db.record(QStringLiteral("SELECT Gr_Code, Gr_Base_Group, Gr_Statement, Gr_Location, Gr_CrDr "
                                                "FROM GroupMaster WHERE Gr_Name = ? LIMIT 1"),
                                 {groupName})) {
        grCode = g->value(QStringLiteral("Gr_Code")).toLongLong();
        baseGroup = text(*g, "Gr_Base_Group");
        statement = text(*g, "Gr_Statement");
        location = text(*g, "Gr_Location");
        nature = text(*g, "Gr_CrDr");
    }

    db.exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                           "Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, Ac_Gr_Location, "
                           "MemberNo) VALUES (?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, ?)"),
            {rt.gCompanyId, grCode, groupName, code, accountName.trimmed(), nature, nature, baseGroup,
             statement, location, memberNo});

    const auto link = linkOf(kind);
    if (link) {
        db.exec(QStringLiteral("UPDATE MembersMaster SET %1 = ? WHERE MemberNo = ?").arg(QLatin1String(link->column)),
                {code, memberNo});
    }
    t.commit();
    // Set after the commit, so the run-time value does not change before the account and the
    // member's column are stored. The link holds a pointer to member, which selects the field for
    // this kind.
    if (link)
        rt.*(link->value) = code;
    return code;
}

} // namespace kovrel
