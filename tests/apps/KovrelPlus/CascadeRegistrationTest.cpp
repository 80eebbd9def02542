#include "Screens.h"

#include "accounts/AccountCascades.h"
#include "advances/DeductionSheets.h"
#include "members/MemberCascades.h"

#include <gtest/gtest.h>

namespace kovrel {
namespace {

// The program registers every area that keeps a copy of a member, customer or account; an area
// left out would silently keep the old name after a rename, or rows of one deleted.
TEST(ProgramCascades, EveryAreaThatKeepsACopyIsRegistered)
{
    registerAllCascades();
    struct Case {
        const char* list;
        bool (*has)(const QString& key);
        const char* key;
    };
    const Case cases[] = {
        {"member changed", [](const QString& k) { return members::memberChanged().has(k); }, "collection"},
        {"member changed", [](const QString& k) { return members::memberChanged().has(k); }, "billing"},
        {"member changed", [](const QString& k) { return members::memberChanged().has(k); }, "feed"},
        {"member deleted", [](const QString& k) { return members::memberDeleted().has(k); }, "collection"},
        {"member changed", [](const QString& k) { return members::memberChanged().has(k); }, "previous-edition"},
        {"member deleted", [](const QString& k) { return members::memberDeleted().has(k); }, "previous-edition"},
        {"customer changed", [](const QString& k) { return members::customerChanged().has(k); }, "sales"},
        {"customer deleted", [](const QString& k) { return members::customerDeleted().has(k); }, "sales"},
        {"account changed", [](const QString& k) { return accounts::accountChanged().has(k); }, "feed"},
        {"account deleted", [](const QString& k) { return accounts::accountDeleted().has(k); }, "members"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.has(QString::fromLatin1(c.key))) << c.list << ": " << c.key;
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
