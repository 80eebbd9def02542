#include "AdvancesFixture.h"

#include "advances/DeductionSheets.h"
#include "engine/Rows.h"
#include "feed/FeedStock.h"

#include <stdexcept>

namespace kovrel::test {

namespace {

using namespace advances;

const QString kBran = QStringLiteral("paoMD");

// Sheets over members of two companies and a feed item whose stored closing stock is stale: opening 10,
// bought 5, sold 3, so a recomputed stock is 12.
class DeductionSheetsTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        registerFeedStock([](Database& db, const QString& item) { UpdateFeedClosingStock(db, item); });
        member(1, 12, QStringLiteral("rmaoSa paTIla"));
        member(1, 13, QStringLiteral("saunaIla jaaQava"));
        member(2, 14, QStringLiteral("dusara kMpnaI"));
        db().exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, OpQty, ClQty) VALUES "
                                 "(1, 1, ?, 10, 0)"),
                  {kBran});
        db().exec(QStringLiteral("INSERT INTO InwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, ?, 5)"),
                  {kBran});
        db().exec(QStringLiteral("INSERT INTO OutwardDetails (CompanyId, Out_Item_Name, Out_Qty) VALUES (1, ?, 3)"),
                  {kBran});
    }
    void TearDown() override
    {
        registerFeedStock({});
        EngineTest::TearDown();
    }
    void member(int company, qint64 no, const QString& name)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (?, ?, ?)"),
                  {company, no, name});
    }
    static DeductionSheet sheet(const QDate& date, qint64 memberNo, double advance = 100)
    {
        DeductionSheet s;
        s.date = date;
        s.memberNo = memberNo;
        s.heads[2] = advance;
        return s;
    }
    QVariant value(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p); }
    double stock() { return value(QStringLiteral("SELECT ClQty FROM KhadyaMaster")).toDouble(); }
    qint64 sheets() { return value(QStringLiteral("SELECT COUNT(*) FROM UchalMaster")).toLongLong(); }
    // A sheet written as another company or an older program would.
    void storedSheet(int company, int number, const QDate& date, qint64 memberNo, double total = 50)
    {
        db().exec(
            QStringLiteral("INSERT INTO UchalMaster (CompanyId, TranDate, TranId, TranType, MemberNo, MemberName, "
                           "Uchal3, TotalUchal) VALUES (?, ?, ?, 'Payment', ?, 'x', ?, ?)"),
            {company, date, number, memberNo, total, total});
    }
};

// Numbers run over every date of the company, are taken by the save itself, and another company's
// sheets do not count.
TEST_F(DeductionSheetsTest, NumbersRunOverDatesOfTheCompany)
{
    EXPECT_EQ(nextSheetNo(db(), 1), 1);
    storedSheet(2, 40, QDate(2026, 5, 1), 14);
    const QDate dates[] = {QDate(2026, 6, 3), QDate(2026, 4, 2), QDate(2026, 6, 3)};
    int expected = 1;
    for (const QDate& d : dates) {
        DeductionSheet s = sheet(d, 12);
        s.sheetNo = 1; // a number shown earlier is not the one stored
        const SheetSave saved = saveSheet(db(), 1, s);
        EXPECT_EQ(saved.outcome, SheetOutcome::Saved);
        EXPECT_EQ(saved.sheetNo, expected++);
    }
    EXPECT_EQ(
        value(QStringLiteral("SELECT group_concat(TranId || '@' || TranDate, ',') FROM (SELECT * FROM UchalMaster "
                             "WHERE CompanyId = 1 ORDER BY rowid)"))
            .toString(),
        "1@2026-06-03,2@2026-04-02,3@2026-06-03");
    EXPECT_EQ(nextSheetNo(db(), 2), 41);
}

// Bags x rate to the paisa, and a total of every head but head 5.
TEST_F(DeductionSheetsTest, FeedAmountAndTotal)
{
    struct Case {
        double bags, rate, amount;
    } cases[] = {{3, 250.5, 751.5}, {0, 250, 0}, {1.5, 10.25, 15.38}, {2, -5, -10}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(feedAmount(c.bags, c.rate), c.amount) << c.bags << " x " << c.rate;
    EXPECT_DOUBLE_EQ(sheetTotal({1, 2, 3, 4, 500, 6, 7}), 23);
}

// The save stores the heads as given, the total of them without head 5 whatever total the screen showed,
// the member's stored name and the feed line; an empty item, bags or rate is stored empty.
TEST_F(DeductionSheetsTest, TheSaveStoresTheSheet)
{
    DeductionSheet s = sheet(QDate(2026, 7, 9), 12);
    s.memberName = QStringLiteral("typed");
    s.heads = {0, 751.5, 100, 150, 20, 0, 0};
    s.total = 1;
    s.feedItem = QStringLiteral(" paoMD ");
    s.bags = 3;
    s.rate = 250.5;
    ASSERT_EQ(saveSheet(db(), 1, s).outcome, SheetOutcome::Saved);
    saveSheet(db(), 1, sheet(QDate(2026, 7, 9), 13));
    EXPECT_EQ(rowsOf(db(), QStringLiteral("UchalMaster")),
              QStringList({"1|2026-07-09|1|Payment|12|rmaoSa paTIla|0|751.5|100|150|20|0|0|1001.5|paoMD|3|250.5",
                           "1|2026-07-09|2|Payment|13|saunaIla jaaQava|0|0|100|0|0|0|0|100|<null>|<null>|<null>"}));
    const auto loaded = loadSheet(db(), 1, 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->memberName, "rmaoSa paTIla");
    EXPECT_DOUBLE_EQ(loaded->total, 1001.5);
    EXPECT_EQ(loaded->feedItem, kBran);
    EXPECT_EQ(loaded->bags, 3);
    EXPECT_FALSE(loadSheet(db(), 1, 2)->bags.has_value());
}

// A save needs a valid date and a member of the open company; a refused save writes nothing.
TEST_F(DeductionSheetsTest, RefusedSavesWriteNothing)
{
    struct Case {
        const char* name;
        QDate date;
        qint64 member;
        SheetOutcome outcome;
    } cases[] = {
        {"no date", QDate(), 12, SheetOutcome::DateNotValid},
        {"no member", QDate(2026, 7, 9), 0, SheetOutcome::MemberNotFound},
        {"unknown member", QDate(2026, 7, 9), 99, SheetOutcome::MemberNotFound},
        {"another company's member", QDate(2026, 7, 9), 14, SheetOutcome::MemberNotFound},
    };
    for (const Case& c : cases) {
        DeductionSheet s = sheet(c.date, c.member);
        s.feedItem = kBran;
        EXPECT_EQ(saveSheet(db(), 1, s).outcome, c.outcome) << c.name;
        EXPECT_EQ(sheets(), 0) << c.name;
        EXPECT_EQ(stock(), 0) << c.name;
    }
}

// Save and delete leave the item's stock as opening + bought - sold, whatever the sheet's bags; a stock
// step that fails takes the save or the delete back with it.
TEST_F(DeductionSheetsTest, FeedStockFollowsSaveAndDelete)
{
    DeductionSheet s = sheet(QDate(2026, 7, 9), 12);
    s.feedItem = kBran;
    s.bags = 4;
    s.rate = 300;
    s.heads[1] = 1200;
    ASSERT_EQ(saveSheet(db(), 1, s).outcome, SheetOutcome::Saved);
    EXPECT_EQ(stock(), 12);
    db().exec(QStringLiteral("UPDATE KhadyaMaster SET ClQty = 0"));
    EXPECT_TRUE(deleteSheet(db(), 1, 1));
    EXPECT_EQ(stock(), 12);
    EXPECT_EQ(sheets(), 0);

    ASSERT_EQ(saveSheet(db(), 1, s).outcome, SheetOutcome::Saved);
    registerFeedStock([](Database& db, const QString& item) {
        UpdateFeedClosingStock(db, item);
        throw std::runtime_error("disk full");
    });
    db().exec(QStringLiteral("UPDATE KhadyaMaster SET ClQty = 0"));
    EXPECT_THROW(saveSheet(db(), 1, s), std::runtime_error);
    EXPECT_THROW(deleteSheet(db(), 1, 1), std::runtime_error);
    EXPECT_EQ(sheets(), 1);
    EXPECT_EQ(stock(), 0);
    registerFeedStock({});
    EXPECT_THROW(saveSheet(db(), 1, s), std::logic_error);
    EXPECT_EQ(sheets(), 1);
}

// A delete takes the open company's sheet of the number and no other company's; a number with no sheet
// deletes nothing.
TEST_F(DeductionSheetsTest, DeleteKeepsOtherCompanies)
{
    storedSheet(1, 5, QDate(2026, 5, 1), 12);
    storedSheet(2, 5, QDate(2026, 5, 1), 14);
    EXPECT_FALSE(deleteSheet(db(), 1, 0));
    EXPECT_FALSE(loadSheet(db(), 1, 6));
    EXPECT_FALSE(loadSheet(db(), 2, 6));
    EXPECT_TRUE(deleteSheet(db(), 1, 5));
    EXPECT_FALSE(deleteSheet(db(), 1, 5));
    EXPECT_FALSE(loadSheet(db(), 1, 5));
    ASSERT_TRUE(loadSheet(db(), 2, 5));
    EXPECT_EQ(loadSheet(db(), 2, 5)->memberNo, 14);
}

// The members, names and items offered are the open company's.
TEST_F(DeductionSheetsTest, LookUpsAreTheOpenCompanys)
{
    EXPECT_EQ(memberName(db(), 1, 12), "rmaoSa paTIla");
    EXPECT_FALSE(memberName(db(), 1, 14));
    EXPECT_FALSE(memberByName(db(), 1, QStringLiteral("dusara kMpnaI")));
    EXPECT_EQ(memberByName(db(), 1, QStringLiteral("saunaIla jaaQava"))->memberNo, 13);
    EXPECT_EQ(memberNames(db(), 1), QStringList({"rmaoSa paTIla", "saunaIla jaaQava"}));
    db().exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaName) VALUES (2, 'gaaolaI'), (1, '')"));
    EXPECT_EQ(feedItemNames(db(), 1), QStringList({kBran}));
    EXPECT_EQ(feedItem(db(), 1, kBran), kBran);
    EXPECT_FALSE(feedItem(db(), 1, QStringLiteral("gaaolaI")));
}

// The pick list shows the open company's sheets by date, then number; all, of a date or of a member.
TEST_F(DeductionSheetsTest, PickListRows)
{
    storedSheet(1, 3, QDate(2026, 3, 2), 12);
    storedSheet(1, 1, QDate(2026, 3, 2), 13);
    storedSheet(1, 2, QDate(2026, 3, 1), 12);
    storedSheet(2, 9, QDate(2026, 3, 1), 14);
    storedSheet(9999, 8, QDate(2026, 3, 1), 12);
    auto numbers = [&](const SheetList& l) {
        QStringList out;
        for (const QSqlRecord& r : db().records(l.sql, l.params))
            out << r.value(1).toString();
        return out.join(',');
    };
    EXPECT_EQ(numbers(allSheets(1)), "2,1,3");
    EXPECT_EQ(numbers(sheetsOfDate(1, QDate(2026, 3, 2))), "1,3");
    EXPECT_EQ(numbers(sheetsOfMember(1, 12)), "2,3");
    dropScratchSheets(db());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM UchalMaster WHERE CompanyId = 9999")).toInt(), 0);
    EXPECT_EQ(sheets(), 4);
}

// The statement: the member's sheets dated up to the date, with their total; scratch rows go first.
TEST_F(DeductionSheetsTest, StatementRows)
{
    storedSheet(1, 1, QDate(2023, 11, 5), 12, 100);
    storedSheet(1, 2, QDate(2023, 11, 6), 12, 200);
    storedSheet(1, 3, QDate(2023, 10, 1), 12, 25.5);
    storedSheet(1, 4, QDate(2023, 10, 1), 13, 300);
    storedSheet(2, 5, QDate(2023, 10, 1), 12, 400);
    storedSheet(0, 6, QDate(2023, 10, 1), 12, 500);
    const ReportData d = sheetStatement(db(), 1, 12, QDate(2023, 11, 5), QStringLiteral("t"), QStringLiteral("s"));
    QStringList rows;
    for (const QVariantMap& r : d.rows())
        rows << r.value("date").toString() + "|" + r.value("tranId").toString() + "|" + r.value("total").toString();
    EXPECT_EQ(rows, QStringList({"01/10/2023|3|25.50", "05/11/2023|1|100.00"}));
    EXPECT_EQ(d.totals.value("total").toString(), "125.50");
    EXPECT_EQ(d.parameter(ReportData::Period), "05/11/2023");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM UchalMaster WHERE CompanyId = 0")).toInt(), 0);
}

} // namespace

} // namespace kovrel::test
