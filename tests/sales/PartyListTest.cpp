#include "SalesFixture.h"
#include "PartyListData.h"

#include "sales/PartyLists.h"

namespace kovrel::test {
namespace {

using namespace sales;

class PartyListTest : public PartyListData<SalesTest> {};

TEST_F(PartyListTest, BalancesAsOfTheDateLeaveOutZeroNets)
{
    // Debit nature: opening + debits - credits; crossed balances are negative; advances belong to debtors.
    EXPECT_EQ(list(PartyList::Debtors),
              QStringList({"201 1000/300/200 = 1100", "204 0/0/40 = -40", "205 50/0/0 = 50"}));
    // Credit nature: opening - debits + credits.
    EXPECT_EQ(list(PartyList::Creditors), QStringList({"301 1000/300/200 = 900"}));
    EXPECT_EQ(partyListOf(QStringLiteral("DebitorsList")), PartyList::Debtors);
    for (const char* other : {"CreditorsList", "debitorsList", ""})
        EXPECT_EQ(partyListOf(QString::fromLatin1(other)), PartyList::Creditors) << other;
}

} // namespace
} // namespace kovrel::test
