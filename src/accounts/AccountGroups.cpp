/*
 * Reads and writes the account groups in GroupMaster and supplies the fixed words a group may use.
 * A write trims its texts, refuses an incomplete record, then opens a transaction in which it
 * looks for clashes before its first statement, so a refused group changes nothing. The lookups by
 * code and by name serve both outside callers and these checks. All full-row reads go through one
 * column list, whose order the record reader depends on.
 */
#include "accounts/AccountGroups.h"

#include "core/Numbers.h"

#include <QSqlRecord>

namespace kovrel {

namespace groupwords {

const QStringList& baseGroups()
{
    static const QStringList list = {
        QStringLiteral("Current Liabilities"),
        QStringLiteral("Provisions"),
        QStringLiteral("Current Assets"),
        QStringLiteral("Cash"),
        QStringLiteral("Advances Given"),
        QStringLiteral("Branch / Divisions"),
        QStringLiteral("Indirect Incomes"),
        QStringLiteral("Indirect Expenses"),
        QStringLiteral("Bank"),
        QStringLiteral("Bank Loan Taken"),
        QStringLiteral("Capital"),
        QStringLiteral("Share Capital"),
        QStringLiteral("Sundry Debtors"),
        QStringLiteral("Sundry Creditors"),
        QStringLiteral("Investment (Asset)"),
        QStringLiteral("Deposits (Asset)"),
        QStringLiteral("Deposits (Liabilities)"),
        QStringLiteral("Reserves & Surplus"),
        QStringLiteral("Fixed Asset"),
        QStringLiteral("Sales"),
        QStringLiteral("Unsecured Loan"),
        QStringLiteral("Purchases"),
        QStringLiteral("StockItems"),
        QStringLiteral("Direct Incomes"),
        QStringLiteral("Direct Expenses"),
        QStringLiteral("Duties & Taxes"),
        QStringLiteral("Secured Loan"),
        QStringLiteral("Personal Capital"),
    };
    return list;
}

// Blanks around the name are ignored but case counts: " Purchase " is English, "purchase" is not.
// "Purchase" has to be listed apart because the base group is spelled "Purchases".
bool isEnglishGroupName(const QString& name)
{
    static const QStringList delivered = {QStringLiteral("Purchase"), QStringLiteral("Indirect Income"),
                                          QStringLiteral("Trading Incomes"), QStringLiteral("Trading Expenses")};
    const QString n = name.trimmed();
    return baseGroups().contains(n) || delivered.contains(n);
}

const QStringList& statements()
{
    static const QStringList list = {QStringLiteral("Balance Sheet"), QStringLiteral("Trading A/c"),
                                     QStringLiteral("P & L A/c")};
    return list;
}

QStringList locationsOf(const QString& statement)
{
    // Tested before isStatement, which accepts "Balance Sheet" too; in the other order it would be
    // offered "Income" and "Expense".
    if (statement == QLatin1String("Balance Sheet"))
        return {QStringLiteral("Assets"), QStringLiteral("Liabilities")};
    if (isStatement(statement))
        return {QStringLiteral("Income"), QStringLiteral("Expense")};
    return {};
}

bool isStatement(const QString& text)
{
    return statements().contains(text);
}

bool isLocation(const QString& text)
{
    return text == QLatin1String("Liabilities") || text == QLatin1String("Assets") ||
           text == QLatin1String("Expense") || text == QLatin1String("Income");
}

bool isNature(const QString& text)
{
    return text == QLatin1String("DR") || text == QLatin1String("CR");
}

} // namespace groupwords

// " 12 " gives 12, while "12.5" gives nothing. A number too large for 64 bits also fails the
// conversion and gives nothing.
std::optional<qint64> codeFromText(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

namespace {

// The order is a contract: fromRecord reads these columns by position, and addGroup's VALUES list
// follows it, with eight bound values and then the literal '' for Gr_GuideLineMarathi.
const QString kColumns = QStringLiteral("CompanyID, Gr_Code, Gr_Name, Gr_Base_Group, Gr_Statement, Gr_Location, "
                                        "Gr_CrDr, Gr_GuideLineEnglish, Gr_GuideLineMarathi");

GroupRecord fromRecord(const QSqlRecord& r)
{
    GroupRecord g;
    g.companyId = r.value(0).toInt();
    g.code = r.value(1).toLongLong();
    g.name = r.value(2).toString();
    g.baseGroup = r.value(3).toString();
    g.statement = r.value(4).toString();
    g.location = r.value(5).toString();
    g.crDr = r.value(6).toString();
    g.guideLineEnglish = r.value(7).toString();
    g.guideLineMarathi = r.value(8).toString();
    return g;
}

// Works on its own copy, so the caller's record keeps its blanks. guideLineMarathi is left out
// because neither addGroup nor modifyGroup writes it.
GroupRecord trimmed(GroupRecord g)
{
    for (QString* s : {&g.name, &g.baseGroup, &g.statement, &g.location, &g.crDr, &g.guideLineEnglish})
        *s = s->trimmed();
    return g;
}

// Expects a record that has been through trimmed(): a text of blanks alone counts as empty only
// after that.
bool complete(const GroupRecord& g)
{
    for (const QString* s : {&g.name, &g.baseGroup, &g.statement, &g.location, &g.crDr, &g.guideLineEnglish})
        if (s->isEmpty())
            return false;
    return true;
}

// A column name cannot be bound as a parameter, so it is put into the statement text, in all three
// places. Pass only fixed column names, as the two callers here do.
QStringList distinctTexts(Database& db, const QString& column)
{
    QStringList list;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT DISTINCT %1 FROM GroupMaster WHERE %1 IS NOT NULL "
                                                         "AND %1 <> ''")
                                              .arg(column)))
        list.append(r.value(0).toString());
    return list;
}

} // namespace

// The number is only a proposal and nothing reserves it. addGroup checks the code again and
// answers CodeTaken if it has been used in the meantime.
qint64 AccountGroups::GenerateNewGroupNo(Database& db)
{
    return numbers::nextCode(db.scalar(QStringLiteral("SELECT MAX(Gr_Code) FROM GroupMaster")), "group");
}

std::optional<GroupRecord> AccountGroups::byCode(Database& db, qint64 code)
{
    // Should several rows share a code, the one with the lowest rowid is taken, so repeated
    // lookups agree.
    const auto r = db.record(
        QStringLiteral("SELECT %1 FROM GroupMaster WHERE Gr_Code = ? ORDER BY rowid LIMIT 1").arg(kColumns), {code});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

// Only the argument is trimmed; Gr_Name is compared as it is stored.
std::optional<GroupRecord> AccountGroups::byName(Database& db, const QString& name)
{
    const auto r =
        db.record(QStringLiteral("SELECT %1 FROM GroupMaster WHERE Gr_Name = ? ORDER BY rowid LIMIT 1").arg(kColumns),
                  {name.trimmed()});
    if (!r)
        return std::nullopt;
    return fromRecord(*r);
}

QStringList AccountGroups::groupNames(Database& db)
{
    return distinctTexts(db, QStringLiteral("Gr_Name"));
}

QStringList AccountGroups::guideLines(Database& db)
{
    return distinctTexts(db, QStringLiteral("Gr_GuideLineEnglish"));
}

AccountGroups::Result AccountGroups::addGroup(Database& db, int companyId, const GroupRecord& group)
{
    const GroupRecord g = trimmed(group);
    if (!complete(g))
        return Result::Incomplete;
    Transaction t(db);
    // The code is checked first, so a group that clashes on both code and name is reported as
    // CodeTaken.
    if (byCode(db, g.code))
        return Result::CodeTaken;
    if (byName(db, g.name))
        return Result::NameTaken;
    db.exec(QStringLiteral("INSERT INTO GroupMaster (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')").arg(kColumns),
            {companyId, g.code, g.name, g.baseGroup, g.statement, g.location, g.crDr, g.guideLineEnglish});
    t.commit();
    return Result::Saved;
}

AccountGroups::Result AccountGroups::modifyGroup(Database& db, const GroupRecord& group)
{
    const GroupRecord g = trimmed(group);
    if (!complete(g))
        return Result::Incomplete;
    Transaction t(db);
    // Read before the update because the old name is needed afterwards to find the group's
    // accounts, and the update overwrites it.
    const auto before = byCode(db, g.code);
    if (!before)
        return Result::NotFound;
    // A group saved under its unchanged name finds itself here, which is no clash: group 5 meeting
    // code 5 passes, group 5 meeting code 8 is refused.
    if (const auto other = byName(db, g.name); other && other->code != g.code)
        return Result::NameTaken;
    // The company, the code and the Marathi guidance keep their stored values.
    db.exec(QStringLiteral("UPDATE GroupMaster SET Gr_Name = ?, Gr_Base_Group = ?, Gr_Statement = ?, Gr_Location = ?, "
                           "Gr_CrDr = ?, Gr_GuideLineEnglish = ? WHERE Gr_Code = ?"),
            {g.name, g.baseGroup, g.statement, g.location, g.crDr, g.guideLineEnglish, g.code});
    // The accounts find their nature through this name; blanks around a stored copy do not hide it.
    if (before->name != g.name)
        db.exec(QStringLiteral("UPDATE AccountMaster SET Ac_Gr_Name = ? WHERE trim(Ac_Gr_Name) = ?"),
                {g.name, before->name.trimmed()});
    // Group and accounts change together. With only the first update kept, the accounts would
    // still carry the old name and no longer find their nature.
    t.commit();
    return Result::Saved;
}

} // namespace kovrel
