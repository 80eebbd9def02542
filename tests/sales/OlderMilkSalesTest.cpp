/*
 * Runs the older sale path against a fresh database and compares the rows it leaves. A sale names
 * its buyer by text and carries account number 0; the customer number and sale type are found from
 * the name in CustomersMaster. Saving and deleting move the customer's closing litres and the
 * working copy MilkSalesTemp, while the journal and the account balances stay as they were. The
 * last test covers the society's own rate, read from dated chart tables that chart() creates.
 */
#include "SalesFixture.h"

#include "accounts/Journal.h"
#include "sales/SaleRates.h"

namespace kovrel::test {
namespace {

using namespace sales;

// The previous edition's sale form: buyers from the customer register, no postings.
class OlderMilkSalesTest : public SalesTest {
protected:
    void SetUp() override
    {
        SalesTest::SetUp();
        db().execute(QStringLiteral("UPDATE CustomersMaster SET CustomerType = ? WHERE CustomerNo = 1"), {LocalSale});
        db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) "
                                    "VALUES (1, 2, 'saMGa', ?)"),
                     {UnionSale});
    }
    MilkSale older(qint64 no, const QString& name, double liters, double rate, const QString& animal = Cow)
    {
        // Account 0 and an empty sale type leave both to be found from the name. sale() fills in
        // an SNF of 8.5, which is cleared below because a sale of this form has none.
        MilkSale s = sale(no, 0, liters, rate, QString(), animal);
        s.customerName = name;
        s.snf1.reset();
        return s;
    }
    int postings() { return count(QStringLiteral("OtherPaymentReceipt")); }
    // A fat-only chart version from the date, one row of fat, cow and buffalo rate.
    void chart(const QDate& from, const char* fat, const char* cow, const char* buff)
    {
        // The date is part of the table's name, so 1 June 2026 gives Fat010626. A table name
        // cannot be bound as a parameter and goes into the SQL text.
        const QString table = QStringLiteral("Fat") + from.toString(QStringLiteral("ddMMyy"));
        db().execute(QStringLiteral("CREATE TABLE %1 (City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT)").arg(table));
        db().execute(QStringLiteral("INSERT INTO %1 VALUES ('', ?, ?, ?)").arg(table),
                     {QString::fromLatin1(fat), QString::fromLatin1(cow), QString::fromLatin1(buff)});
        db().execute(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES (?, ?)"), {from, table});
    }
};

TEST_F(OlderMilkSalesTest, ASaleTakesItsCustomerFromTheRegisterAndIsNotPosted)
{
    MilkSale s = older(1, QStringLiteral(" paTIla "), 12.5, 31);
    s.ourRate = 30.5;
    s.ourLiters = 2.125;
    // False means a new row. The name is stored without its outer blanks, and the society's amount
    // is worked out on saving: 2.125 x 30.5 = 64.8125, kept as 64.81.
    EXPECT_FALSE(store().saveOlder(s).changed);
    // No union word, no buyer's SNF; the society's fat and SNF stay as entered (0).
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSales")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|sqaainak iva\u00CBI|1|1|paTIla|gaaya|12.5|4.5|31|387.5|2.125|0|0|30.5|64.81|<null>|"
              "<null>");
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSalesTemp")), rowsOf(db(), QStringLiteral("MilkSales")));
    EXPECT_EQ(postings(), 0);
    EXPECT_DOUBLE_EQ(closing(101), 0); // no balance is recomputed
    EXPECT_EQ(litres(), "112.5/20.0");

    // A name outside the register: number 0 and no sale type. The cash customer: "raoK", litres untouched.
    store().saveOlder(older(2, QStringLiteral("gaNaoSa"), 3, 30));
    store().saveOlder(older(3, CashCustomer, 4, 30));
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(CustomerNo || ':' || COALESCE(SalesType, '') || ':' || "
                                   "COALESCE(SaleType1, '-'), ',') FROM MilkSales WHERE SalesNo > 1"))
                  .toString(),
              "0::-,0:raoK:-");
    EXPECT_EQ(postings(), 0);
    EXPECT_EQ(litres(), "112.5/20.0");
}

TEST_F(OlderMilkSalesTest, AChangeDropsTheUnionWordAndBuyersSnfAndKeepsTheCashCustomersType)
{
    store().save(sale(1, 101, 10, 30)); // entered in the main form, with its union word and SNF
    store().saveOlder(older(1, QStringLiteral("paTIla"), 8, 30, Buffalo));
    EXPECT_EQ(value(QStringLiteral("SELECT COALESCE(SaleType1, '-') || '|' || COALESCE(SNF1, '-') || '|' || Liters "
                                   "FROM MilkSales"))
                  .toString(),
              "-|-|8.0");
    // The old sale's litres come off the animal they were counted under and the new ones go to the
    // other: cow 100 + 10 - 10 = 100, buffalo 20 + 8 = 28.
    EXPECT_EQ(litres(), "100.0/28.0");
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);

    store().saveOlder(older(2, CashCustomer, 4, 30));
    EXPECT_TRUE(store().saveOlder(older(2, CashCustomer, 5, 30)).changed);
    EXPECT_EQ(value(QStringLiteral("SELECT SalesType FROM MilkSales WHERE SalesNo = 2")).toString(), CashCustomer);
    // Sale 1 is buffalo milk by now, so these 5 litres are sale 2 alone, after its change from 4.
    EXPECT_EQ(store().totals(day, Morning, TotalsBy::SaleType).localCowLiters, 5);
}

TEST_F(OlderMilkSalesTest, AnIncompleteSaleIsRefusedByNameAndNothingIsStored)
{
    struct Case {
        const char* what;
        MilkSale sale;
        QString message;
    };
    // Each row but the last breaks one rule. The last is the upper bound: a rate of exactly 60
    // passes and 60.01 does not; an empty message means no refusal.
    const Case cases[] = {
        {"blank name", older(1, QStringLiteral("  "), 5, 30), NoCustomerMessage},
        {"number 0", older(0, QStringLiteral("paTIla"), 5, 30), NoNumberMessage},
        {"no animal", older(1, QStringLiteral("paTIla"), 5, 30, QString()), NoAnimalMessage},
        {"no litres", older(1, QStringLiteral("paTIla"), 0, 30), NoLitersMessage},
        {"rate 0", older(1, QStringLiteral("paTIla"), 5, 0), NoRateMessage},
        {"rate above 60", older(1, QStringLiteral("paTIla"), 5, 60.01), NoRateMessage},
        {"rate 60", older(1, QStringLiteral("paTIla"), 5, 60), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(olderRefusal(c.sale), c.message) << c.what;
        if (!c.message.isEmpty()) {
            // The store refuses the same sales by itself, so a caller that skips olderRefusal()
            // still cannot write them. The accepted case is not saved, which keeps the count at 0
            // through the loop.
            EXPECT_THROW(store().saveOlder(c.sale), DbError) << c.what;
            EXPECT_EQ(count(QStringLiteral("MilkSales")), 0) << c.what;
        }
    }
}

TEST_F(OlderMilkSalesTest, ShiftTotalsGroupBySaleType)
{
    store().saveOlder(older(1, CashCustomer, 10.5, 30));                    // "raoK": local
    store().saveOlder(older(2, QStringLiteral("paTIla"), 4, 30));           // "sqaainak ivaËI": local
    store().saveOlder(older(3, QStringLiteral("saMGa"), 200, 32));          // "saMGa ivaËI": union
    store().saveOlder(older(4, QStringLiteral("gaNaoSa"), 1, 30, Buffalo)); // no type: union
    // Local cow milk is 10.5 + 4 = 14.5 litres and 315 + 120 = 435; union cow milk is 200 x 32 =
    // 6400. The sale without a type lands in the union's buffalo litres.
    const SaleTotals t = store().totals(day, Morning, TotalsBy::SaleType);
    EXPECT_DOUBLE_EQ(t.localCowLiters, 14.5);
    EXPECT_DOUBLE_EQ(t.localCowAmount, 435);
    EXPECT_DOUBLE_EQ(t.unionCowLiters, 200);
    EXPECT_DOUBLE_EQ(t.unionCowAmount, 6400);
    EXPECT_DOUBLE_EQ(t.unionBuffLiters, 1);
    EXPECT_DOUBLE_EQ(t.localBuffLiters, 0);
    // The main form groups the same rows by the union word, which these rows lack: all local.
    const SaleTotals main = store().totals(day, Morning);
    EXPECT_DOUBLE_EQ(main.localCowLiters, 214.5);
    EXPECT_DOUBLE_EQ(main.unionCowLiters, 0);
}

TEST_F(OlderMilkSalesTest, DeletingASaleTouchesNoJournalRow)
{
    store().saveOlder(older(3, QStringLiteral("paTIla"), 12.5, 31));
    // A voucher that happens to carry the sale's number, date and shift is no posting of it.
    JournalRow v;
    v.companyId = 1;
    v.number = 1;
    v.date = day;
    v.drCode = 1;
    v.crCode = 2;
    v.amount = 10;
    // Bill number, date and shift equal those of sale 3, so a delete that looked for a posting by
    // these fields would take this voucher with it.
    v.billRNo = 3;
    v.documentType = Morning;
    Journal::insertVoucher(db(), v);
    EXPECT_TRUE(store().removeOlder(day, Morning, 3));
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 0);
    EXPECT_EQ(postings(), 1);
    EXPECT_EQ(litres(), "100.0/20.0");
    EXPECT_FALSE(store().removeOlder(day, Morning, 3));
}

TEST_F(OlderMilkSalesTest, TheCustomerListIsCashThenTheRegisterInItsOrder)
{
    // The cash customer has no register row here; the list puts it first by itself, followed by
    // customers 1 and 2.
    EXPECT_EQ(store().olderCustomerNames(),
              (QStringList{CashCustomer, QStringLiteral("paTIla"), QStringLiteral("saMGa")}));
}

// The society's rate comes from the chart in force on the sale's date, not from the newest chart.
TEST_F(OlderMilkSalesTest, TheSocietysRateComesFromTheChartOfTheSaleDate)
{
    // With no chart the rate is 0.0, which is not the same as the empty optional returned for a
    // blank animal.
    EXPECT_EQ(SaleRates::olderOurRate(db(), day, Cow, 4), 0.0); // no chart
    chart(QDate(2026, 4, 1), "4", "28", "38");
    chart(QDate(2026, 6, 1), "4", "30", "40");
    struct Case {
        QDate date;
        const char* animal;
        double fat;
        std::optional<double> rate;
    };
    // A date before the first chart takes the earliest one (1 March gives 28), and 15 May still
    // has April's 28. Fat 4.04 is matched to the row for 4, while 4.5 has no row and gives 0.
    const Case cases[] = {
        {QDate(2026, 6, 1), "gaaya", 4.0, 30},      {QDate(2026, 6, 5), "mhOsa", 4.0, 40},
        {QDate(2026, 5, 15), "gaaya", 4.0, 28},     {QDate(2026, 3, 1), "gaaya", 4.0, 28},
        {QDate(2026, 6, 5), "gaaya", 4.04, 30},     {QDate(2026, 6, 5), "gaaya", 4.5, 0},
        {QDate(2026, 6, 5), "", 4.0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaleRates::olderOurRate(db(), c.date, QString::fromLatin1(c.animal), c.fat), c.rate)
            << c.date.toString(Qt::ISODate).toStdString() << " " << c.animal << " " << c.fat;
}

} // namespace
} // namespace kovrel::test
