#include "ProgramCascades.h"
#include "Screens.h"

#include "accounts/AccountCascades.h"
#include "advances/Cascades.h"
#include "advances/DeductionSheets.h"
#include "billing/Cascades.h"
#include "collection/Cascades.h"
#include "feed/Cascades.h"
#include "members/MemberCascades.h"
#include "previous-edition/Cascades.h"
#include "sales/Cascades.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kovrel {
namespace {

// Every rename and delete list of the lower areas, by name.
struct List {
    const char* name;
    std::function<QStringList()> keys;
    std::function<void()> clear;
};

template <class Change>
List listOf(const char* name, Cascade<Change>& (*cascade)())
{
    return {name, [cascade] { return cascade().keys(); }, [cascade] { cascade().clear(); }};
}

std::vector<List> allLists()
{
    return {listOf("member changed", members::memberChanged),     listOf("member deleted", members::memberDeleted),
            listOf("customer changed", members::customerChanged), listOf("customer deleted", members::customerDeleted),
            listOf("account changed", accounts::accountChanged),  listOf("account deleted", accounts::accountDeleted)};
}

void clearAll()
{
    for (const List& l : allLists())
        l.clear();
}

// Each area's registration is run alone and the steps it adds are gathered; the program's own
// registration must then hold every one of them. An area the program forgets would leave its copies
// of a renamed or deleted member, customer or account behind.
TEST(ProgramCascades, HoldsEveryStepEachAreaAdds)
{
    std::map<std::string, QStringList> expected;
    for (const auto& [area, registration] : cascadeAreas()) {
        clearAll();
        registration();
        int added = 0;
        for (const List& l : allLists()) {
            const QStringList keys = l.keys();
            expected[l.name] << keys;
            added += int(keys.size());
        }
        EXPECT_GT(added, 0) << area << " adds no step";
    }

    clearAll();
    registerAllCascades();
    for (const List& l : allLists()) {
        const QStringList held = l.keys();
        for (const QString& key : expected[l.name])
            EXPECT_TRUE(held.contains(key)) << l.name << ": " << key.toStdString();
    }
}

// The areas whose headers declare a registration of cascade steps, read from the source tree: each is in
// the program's one list, and the list names no other.
TEST(ProgramCascades, TheListHoldsEveryAreaThatRegistersSteps)
{
    static const QRegularExpression declares(QStringLiteral(R"(^void registerCascades\(\);)"),
                                             QRegularExpression::MultilineOption);
    const QDir root(QStringLiteral(KOVREL_SOURCE_TREE));
    QStringList inTree;
    QDirIterator it(root.path(), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && declares.match(QString::fromUtf8(f.readAll())).hasMatch())
            inTree << root.relativeFilePath(f.fileName()).section(u'/', 0, 0);
    }
    inTree.sort();
    QStringList listed;
    for (const CascadeArea& area : cascadeAreas())
        listed << QString::fromLatin1(area.folder);
    listed.sort();
    EXPECT_EQ(listed.join(u' ').toStdString(), inTree.join(u' ').toStdString());
}

// A deduction sheet cannot be saved or deleted without the feed stock routine the program hands over.
TEST(ProgramCascades, TheSheetsGetTheFeedStockRoutine)
{
    advances::registerFeedStock({});
    registerAllCascades();
    EXPECT_TRUE(advances::feedStockRegistered());
}

} // namespace
} // namespace kovrel
