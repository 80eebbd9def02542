#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace kovrel {

// One row of GroupMaster. Texts are stored without blanks at either end.
struct GroupRecord {
    int companyId = 0;
    qint64 code = 0;
    QString name;
    QString baseGroup;
    QString statement;
    QString location;
    QString crDr;
    QString guideLineEnglish;
    QString guideLineMarathi;
};

namespace groupwords {
// The 28 base groups, in the order of the base group list.
const QStringList& baseGroups();
// The group names that are English words: the base groups and the delivered groups the program finds
// by name. Every other group name is a stored Marathi word.
bool isEnglishGroupName(const QString& name);
// "Balance Sheet", "Trading A/c", "P & L A/c".
const QStringList& statements();
// The two locations a statement offers: "Assets", "Liabilities" for "Balance Sheet", "Income",
// "Expense" for the two others; none for any other text.
QStringList locationsOf(const QString& statement);
// Exact comparisons, as the group screen makes them.
bool isStatement(const QString& text);
bool isLocation(const QString& text); // any of the four locations, whatever the statement
bool isNature(const QString& text);   // "DR" or "CR"
} // namespace groupwords

// A code typed into a number box: the whole number the trimmed text holds, or nothing when it
// holds anything else (an empty text included).
std::optional<qint64> codeFromText(const QString& text);

// The account groups. Codes and names are looked up over the whole table, whatever the company.
class AccountGroups {
public:
    enum class Result { Saved, Incomplete, CodeTaken, NameTaken, NotFound };

    // The largest Gr_Code plus 1; 1 for an empty table.
    static qint64 GenerateNewGroupNo(Database& db);

    static std::optional<GroupRecord> byCode(Database& db, qint64 code);
    // The group whose Gr_Name equals the name without blanks at either end.
    static std::optional<GroupRecord> byName(Database& db, const QString& name);

    // Distinct non-empty names and guidance lines, in the order the database returns them.
    static QStringList groupNames(Database& db);
    static QStringList guideLines(Database& db);

    // Inserts one group; every text is trimmed and none may be empty (the Marathi guidance is
    // written empty). A code or a name another group has is refused, nothing being written.
    static Result addGroup(Database& db, int companyId, const GroupRecord& group);

    // Rewrites the group with group.code and carries a new name into the Ac_Gr_Name of the group's
    // accounts, in one transaction. A name that another group has is refused.
    static Result modifyGroup(Database& db, const GroupRecord& group);
};

} // namespace kovrel
