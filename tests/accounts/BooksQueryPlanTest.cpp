#include "BooksFixture.h"

#include "accounts/DayBook.h"
#include "accounts/FinalAccounts.h"
#include "accounts/Ledgers.h"
#include "support/QueryPlan.h"

using namespace kovrel;
using namespace kovrel::accountreports;

namespace {

class BooksQueryPlanTest : public test::BooksTest {};

// The books read the journal through its date and account indexes; only the chart of accounts is
// walked whole, as every statement of the chart is.
TEST_F(BooksQueryPlanTest, BooksReadNoJournalInFull)
{
    account(501, QStringLiteral("Other"), QStringLiteral("TestDr"));
    post(QDate(2026, 5, 1), 1, 1, 501, 10);
    const QSet<QString> chart = {QStringLiteral("AccountMaster")};
    // A report's own scratch rows are read whole after its fill.
    const QSet<QString> trial = chart + QSet<QString>{QStringLiteral("AccountReport")};
    const QSet<QString> sheet = chart + QSet<QString>{QStringLiteral("BalanceSheetReport")};
    const QList<test::HotPath> paths = {
        {"day book",
         [&] {
             FillDayBook(db(), {Book::Day, 1, kFrom, kTo, 1});
         },
         chart},
        {"bank book",
         [&] {
             FillDayBook(db(), {Book::Bank, 1, kFrom, kTo, 2});
         },
         chart},
        {"trial balance", [&] { FillTrialBalance(db(), 1, kFrom, kTo); }, trial},
        {"group report", [&] { FillGroupReport(db(), 1, QStringLiteral("TestDr"), kFrom, kTo); }, trial},
        {"balance sheet click", [&] { BalanceSheetClick(db(), 1, kFrom, kTo, {}); }, sheet},
        {"ledger", [&] { accountLedger(db(), 1, 501, QStringLiteral("Other"), kFrom, kTo); }, chart},
    };
    const QStringList scans = test::fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
