#include "BooksFixture.h"

#include "accounts/AccountBalances.h"
#include "accounts/DayBook.h"
#include "accounts/FinalAccounts.h"
#include "accounts/Ledgers.h"
#include "company/CompanyYears.h"

using namespace kovrel;
using namespace kovrel::accountreports;

namespace {

const QString kBookColumns = QStringLiteral(
    "OPR_TransactionID, OPR_Date, OPR_DR_Code, OPR_CR_Code, OPR_Amount, OPR_TDrAmt, OPR_TCrAmt, OPR_OpBal, OPR_ClBal, "
    "OPR_VoucherType, OPR_VoucherTypeNew, OPR_Purchase_ID, OPR_Bill_R_No");

// Cash opens at 1,000; 300 received and 100 paid before the range; then two dates of vouchers.
class BookTest : public test::BooksTest {
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        setOpening(1, 1000);
        account(501, QStringLiteral("Other"), QStringLiteral("TestDr"));
        post(QDate(2026, 3, 31), 1, 1, 501, 300);
        post(QDate(2026, 3, 31), 2, 501, 1, 100);
        post(QDate(2026, 4, 1), 1, 1, 501, 50, QStringLiteral("Cash Sale Return"));
        post(QDate(2026, 4, 1), 2, 501, 2, 80);
        post(QDate(2026, 4, 2), 2, 1, 1, 5);
        post(QDate(2026, 4, 2), 1, 501, 1, 20, QStringLiteral("raoK KrodI"));
    }
};

TEST_F(BookTest, BooksWriteOpeningBookAndTransferRows)
{
    struct Case {
        Book book;
        QStringList expected;
    };
    const Case cases[] = {
        {Book::Day,
         {"0|2026-04-01|0|0|0|0|0|1200|0|||0|0", "1|2026-04-01|1|501|50|0|0|0|1250|Cash Sale Return||0|0",
          "2|2026-04-01|501|2|0|80|80|0|1250|jana-la||0|0", "0|2026-04-02|0|0|0|0|0|1250|0|||0|0",
          "1|2026-04-02|501|1|20|0|0|0|1230|raoK KrodI||0|0",
          // Cash on both sides of one voucher leaves the balance where it was.
          "2|2026-04-02|1|1|5|0|0|0|1230|jana-la||0|0"}},
        {Book::Cash,
         {"0|2026-04-01|0|0|0|0|0|1200|0|||0|0", "1|2026-04-01|1|501|50|0|0|1200|1250|Cash Sale Return|Cash Sale|5|6",
          "0|2026-04-02|0|0|0|0|0|1250|0|||0|0", "1|2026-04-02|501|1|20|0|0|1250|1230|raoK KrodI|raoK KrodI|5|6",
          "2|2026-04-02|1|1|5|0|0|1250|1230|jana-la|jana-la|5|6"}},
        // Every date with a journal row opens, though the bank has a row on the first only.
        {Book::Bank,
         {"0|2026-04-01|0|0|0|0|0|0|0|||0|0", "2|2026-04-01|501|2|80|0|0|0|-80|jana-la|jana-la|5|6",
          "0|2026-04-02|0|0|0|0|0|-80|0|||0|0"}},
    };
    for (const Case& c : cases) {
        const qint64 account = c.book == Book::Bank ? 2 : 1;
        const BookResult r = FillDayBook(db(), {c.book, 1, kFrom, kTo, account});
        EXPECT_EQ(rows(QStringLiteral("DayBookReport"), kBookColumns), c.expected) << int(c.book);
        EXPECT_EQ(r.header.numbers[8], c.book == Book::Bank ? 2.0 : 0.0);
        EXPECT_EQ(r.header.from, kFrom);
        EXPECT_EQ(r.header.to, kTo);
    }
}

TEST_F(BookTest, AnEmptyRangeWritesNoRowsAndOtherCompaniesCount)
{
    FillDayBook(db(), {Book::Day, 1, QDate(2026, 5, 1), QDate(2026, 5, 31), 1});
    EXPECT_TRUE(rows(QStringLiteral("DayBookReport"), kBookColumns).isEmpty());
    post(QDate(2026, 5, 3), 1, 1, 501, 10, QStringLiteral("jana-la"), 7);
    const BookResult r = FillDayBook(db(), {Book::Cash, 1, QDate(2026, 5, 1), QDate(2026, 5, 31), 1});
    EXPECT_EQ(r.opening.balance, 1230);
    EXPECT_EQ(rows(QStringLiteral("DayBookReport"), QStringLiteral("OPR_ClBal")), (QStringList{"0", "1240"}));
}

TEST_F(BookTest, TheBankListAndTheTypedBankName)
{
    account(504, QStringLiteral("Second"), QStringLiteral("Bank"));
    account(505, QString(), QStringLiteral("Bank"));
    EXPECT_EQ(bankAccountNames(db()), (QStringList{"ba^nk", "Second"}));
    EXPECT_EQ(accountCodeByName(db(), QStringLiteral("  Second ")), 504);
    EXPECT_EQ(accountCodeByName(db(), QStringLiteral("Nowhere")), std::nullopt);
}

TEST_F(BookTest, ProgressCountsEveryJournalRowOfTheRange)
{
    QList<int> seen;
    FillDayBook(db(), {Book::Cash, 1, kFrom, kTo, 1}, [&seen](int done, int total) { seen.append(done * 10 + total); });
    EXPECT_EQ(seen, (QList<int>{14, 24, 34, 44}));
}

// A small year whose openings net to zero: cash 1,000 against capital 1,000.
class FinalAccountsTest : public test::BooksTest {
protected:
    const Stocks stocks{0, 0, 40, 5};

    void SetUp() override
    {
        BooksTest::SetUp();
        setOpening(1, 1000);
        account(601, QStringLiteral("Capital"), QStringLiteral("Capital"), 1000);
        account(602, QStringLiteral("Carting"), QStringLiteral("Trading Expenses"));
        account(603, QStringLiteral("Commission"), QStringLiteral("Trading Incomes"));
        account(604, QStringLiteral("Rent"), QStringLiteral("Indirect Expenses"));
        post(QDate(2026, 5, 1), 1, 7, 1, 400);
        post(QDate(2026, 5, 1), 2, 1, 8, 700);
        post(QDate(2026, 5, 2), 1, 602, 1, 50);
        post(QDate(2026, 5, 2), 2, 1, 603, 30);
        post(QDate(2026, 5, 3), 1, 604, 1, 100);
        post(QDate(2026, 5, 3), 2, 1, 4, 20);
    }
    QStringList trading()
    {
        return rows(QStringLiteral("TradingReport"), QStringLiteral("AccountName, OpBal, AccGroup"));
    }
    QStringList sheet()
    {
        return rows(QStringLiteral("BalanceSheetReport"),
                    QStringLiteral("AccountName, OpBal, AccGroup, AccBaseGroup, OrderNo"));
    }
};

TEST_F(FinalAccountsTest, TradingProfitAndLossAndBalanceSheetAgree)
{
    const Result t = FillTradingAccount(db(), 1, kFrom, kTo, stocks, true);
    EXPECT_EQ(trading(), (QStringList{"dUQa saurvaatIcaI iSallak|0|Expenses", "KaV saurvaatIcaI iSallak|0|Expenses",
                                      "dUQa KrodI|400|Expenses", "KaV KrodI|0|Expenses",
                                      QString::fromUtf8("dUQa iva\u00CBI|700|Incomes"),
                                      QString::fromUtf8("KaV iva\u00CBI|0|Incomes"), "dUQa vaahtUk Kca-|0|Expenses",
                                      "Carting|50|Expenses", "Commission|30|Incomes", "dUQa iSallak|40|Incomes",
                                      "KaV iSallak|5|Incomes"}));
    EXPECT_EQ(
        (std::array<double, 4>{t.header.numbers[0], t.header.numbers[1], t.header.numbers[2], t.header.numbers[3]}),
        (std::array<double, 4>{450, 775, 0, 325}));

    const Result pl = ProfitAndLossClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(trading(), (QStringList{"ZaobaL nafa|325|Incomes", "ZaobaL taoTa|0|Expenses",
                                      QString::fromUtf8("sToSanarI caajao-sa \u00B3Gaotlaolao\u00B4|20|Incomes"),
                                      "isqar kpat|0|Incomes", "Rent|100|Expenses"}));
    EXPECT_EQ(
        (std::array<double, 4>{pl.header.numbers[0], pl.header.numbers[1], pl.header.numbers[2], pl.header.numbers[3]}),
        (std::array<double, 4>{100, 345, 0, 245}));

    const Result bs = BalanceSheetClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(sheet(),
              (QStringList{"dUQa iSallak|40|Assets|AKorcaI iSallak|1", "KaV iSallak|5|Assets|AKorcaI iSallak|1",
                           "inavvaL nafa|245|Liabilities|inavvaL nafa|2",
                           QString::fromUtf8("raoK \u00B3k^Sa\u00B4|1200|Assets|Cash|4"),
                           "Capital|1000|Liabilities|Capital|7"}));
    // Liabilities, assets and the two excesses: the year balances.
    EXPECT_EQ(
        (std::array<double, 4>{bs.header.numbers[0], bs.header.numbers[1], bs.header.numbers[2], bs.header.numbers[3]}),
        (std::array<double, 4>{1245, 1245, 0, 0}));
    EXPECT_EQ(trading(), QStringList());
    // The fixed headings print in the display font, the group names (English) in plain type.
    QStringList headings;
    const ReportData data = balanceSheetData(db(), bs, QStringLiteral("Society"), QStringLiteral("Sheet"), kFrom, kTo);
    for (const char* side : {"liabilities", "assets"})
        for (const QVariantMap& h : data.rows(QString::fromLatin1(side)))
            headings << h.value(QStringLiteral("heading")).toString() + u'|' +
                            h.value(QStringLiteral("headingClass")).toString();
    EXPECT_EQ(headings, (QStringList{"inavvaL nafa|mr", "Capital|", "AKorcaI iSallak|mr", "Cash|"}));
    // Every heading has its place, those left without lines too.
    EXPECT_EQ(
        rows(QStringLiteral("GroupSetting"), QStringLiteral("CompanyId, BaseGroup, Statement, Location, OrderNo")),
        (QStringList{"1|AKorcaI iSallak|Balance Sheet|Assets|1", "1|inavvaL nafa|Balance Sheet|Liabilities|2",
                     "1|inavvaL taoTa|Balance Sheet|Assets|3", "1|Cash|Balance Sheet|Assets|4",
                     "1|Bank|Balance Sheet|Assets|5", "1|Reserves & Surplus|Balance Sheet|Liabilities|6",
                     "1|Capital|Balance Sheet|Liabilities|7"}));
}

TEST_F(FinalAccountsTest, GroupSettingKeepsAnEditedOrderAndAppendsNewHeadings)
{
    BalanceSheetClick(db(), 1, kFrom, kTo, stocks);
    db().exec(QStringLiteral("UPDATE GroupSetting SET OrderNo = 1 WHERE BaseGroup = 'Capital'"));
    account(605, QStringLiteral("Loan"), QStringLiteral("TestCr  "));
    post(QDate(2026, 6, 1), 1, 1, 605, 10);
    BalanceSheetClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(one(QStringLiteral("SELECT OrderNo FROM BalanceSheetReport WHERE AccountName = 'Capital'")), "1");
    // The next free number after the largest left.
    EXPECT_EQ(one(QStringLiteral("SELECT OrderNo FROM BalanceSheetReport WHERE AccountName = 'Loan'")), "7");
    EXPECT_EQ(rows(QStringLiteral("GroupSetting"), QStringLiteral("BaseGroup, Location, OrderNo"),
                   QStringLiteral("BaseGroup LIKE 'Test%'")),
              QStringList{"TestCr|Liabilities|7"});
    // A third run finds every heading and appends nothing.
    BalanceSheetClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM GroupSetting")), "8");

    // The order lasts into the next year.
    companyyears::NewYearReset(db());
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM GroupSetting")), "8");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM BalanceSheetReport")), "0");
}

TEST_F(FinalAccountsTest, TheSheetIsCumulativeToTheToDate)
{
    const Result a = BalanceSheetClick(db(), 1, kFrom, QDate(2026, 5, 2), stocks);
    const QStringList first = sheet();
    const Result b = BalanceSheetClick(db(), 1, QDate(2026, 5, 2), QDate(2026, 5, 2), stocks);
    // The accounts stand at the same balances; only the result of the range differs.
    EXPECT_EQ(first.filter(QStringLiteral("Cash")), sheet().filter(QStringLiteral("Cash")));
    EXPECT_EQ(first.filter(QStringLiteral("Capital")), sheet().filter(QStringLiteral("Capital")));
    EXPECT_EQ(a.header.from, kFrom);
    EXPECT_EQ(b.header.from, QDate(2026, 5, 2));
}

TEST_F(FinalAccountsTest, ALossGoesToTheOtherSide)
{
    post(QDate(2026, 5, 4), 1, 604, 1, 400);
    const Result pl = ProfitAndLossClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(pl.loss, 155);
    EXPECT_EQ(pl.profit, 0);
    const Result bs = BalanceSheetClick(db(), 1, kFrom, kTo, stocks);
    EXPECT_EQ(sheet().filter(QStringLiteral("inavvaL")), QStringList{"inavvaL taoTa|155|Assets|inavvaL taoTa|3"});
    EXPECT_EQ(bs.expenses, bs.incomes);
}

TEST_F(BookTest, TheLedgerHeaderAndItsScratchRows)
{
    post(QDate(2026, 4, 3), 1, 501, 1, 1, QStringLiteral("jana-la"), 999);
    const Ledger l = accountLedger(db(), 1, 1, QStringLiteral("raoK"), QDate(2026, 4, 2), kTo);
    EXPECT_EQ(l.header.text1, "DR");
    EXPECT_EQ(l.header.text2, "DR");
    EXPECT_EQ(l.header.text3, "raoK");
    EXPECT_EQ(l.header.numbers[0], 1250);
    EXPECT_EQ(l.header.numbers[1], 1);
    EXPECT_EQ(l.rows.size(), 2);
    EXPECT_EQ(l.closing.balance, 1230);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM OtherPaymentReceipt WHERE CompanyID = 999")), "0");
}

TEST(AccountReportChoices, FilesAndStockValues)
{
    struct Files {
        bool simple, group;
        const char* file;
    };
    // With neither box ticked the plain list prints.
    for (const Files& f : {Files{false, false, "AccountReport.rpt"}, Files{true, false, "AccountReport.rpt"},
                           Files{false, true, "GroupWiseTrialBalance.rpt"}, Files{true, true, "AccountReport.rpt"}})
        EXPECT_EQ(trialBalanceReport(f.simple, f.group), QString::fromLatin1(f.file)) << f.simple << f.group;

    struct Lists {
        const char* type;
        const char* order;
        const char* file;
    };
    for (const Lists& l :
         {Lists{"salaga", "naMbar", "AccountListReport.rpt"}, Lists{"salaga", "naava", "AccountListReportOBN.rpt"},
          Lists{"g`aup nausaar", "naMbar", "GroupAccountListReport.rpt"},
          Lists{"Salaga", "naava", "GroupAccountListReportOBN.rpt"}, Lists{"salaga", "naava ", ""}})
        EXPECT_EQ(accountListReport(QString::fromLatin1(l.type), QString::fromLatin1(l.order)),
                  QString::fromLatin1(l.file));

    struct Stock {
        const char* text;
        bool valid;
        double value;
    };
    for (const Stock& s : {Stock{"1250.50", true, 1250.5}, Stock{"1,250.50", true, 1250.5}, Stock{"abc", false, 0},
                           Stock{"", false, 0}, Stock{"12kg", false, 0}})
        EXPECT_EQ(std::make_pair(isStockValue(QString::fromLatin1(s.text)), stockValue(QString::fromLatin1(s.text))),
                  std::make_pair(s.valid, s.value))
            << s.text;
}

TEST_F(BookTest, TheAccountListRemovesOnlyCompanyZeroAccounts)
{
    db().exec(
        QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name) VALUES (0, 700, 'x'), (2, 701, 'y')"));
    deleteScratchAccounts(db());
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE CompanyID = 0")), "0");
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE Ac_Code = 701")), "1");
}

} // namespace
