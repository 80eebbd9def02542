/*
 * Checks the gain and loss statement, which sets milk collected against milk sold for each date,
 * shift and animal. A build returns its rows and also stores them in VadhTootReport, with the
 * period in ReportDates, and the tests look at both sides. Two tests use the small fixed data of
 * society(), where the sums can be followed by hand. The last one fills a month by formula and
 * compares the rows with plain sums over the source tables.
 */
#include "billing/BillingFixture.h"
#include "reports/GainLossStatement.h"

#include <gtest/gtest.h>

namespace kovrel::test {
namespace {

using namespace reports;

class GainLossTest : public BillingTest {
protected:
    // Stores a sale for company 1. The customer is given by name, and mark goes into SaleType1,
    // which may disagree with the type in CustomersMaster.
    void sale(const QDate& d, const QString& shift, int no, const QString& customer, const QString& animal,
              double liters, double amount, double our, const QString& mark)
    {
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, "
                           "Animal, Liters, Amount, OurLiters, SaleType1) VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {d, shift, no, customer, animal, liters, amount, our, mark});
    }
    // Twelve union customers, the twelfth stored with blanks about his name, and a local buyer; pourings of
    // two companies, pairs with collection only and with sales only, and a sale after the period.
    void society()
    {
        using namespace collection;
        const QString unionWord = QStringLiteral("saMGa iva\u00CBI");
        const QString localWord = QStringLiteral("sqaainak iva\u00CBI");
        for (int i = 1; i <= 12; ++i)
            db().execute(
                QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) "
                               "VALUES (1, ?, ?, ?)"),
                {100 + i, i == 12 ? QStringLiteral("  saMGa 12 ") : QStringLiteral("saMGa %1").arg(i), unionWord});
        db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) "
                                    "VALUES (1, 200, 'gaavakarI', ?)"),
                     {localWord});
        addPouring(1, d1, Morning, 1, Cow, 10, 4.0, 30, 300);
        addPouring(2, d1, Morning, 2, Cow, 5, 4.0, 32, 160, 0, 2); // stored under company 2
        addPouring(1, d1, Evening, 1, Cow, 4, 4.0, 30, 120);
        addPouring(1, d2, Morning, 1, Buffalo, 6, 6.0, 50, 300);
        // The marks here contradict the customers' types: a union customer is marked local and the
        // local buyer is marked union. The expected rows follow CustomersMaster, so 8 litres count
        // as union and 3 as local. The name also has to match although the master row has blanks
        // around it.
        sale(d1, Morning, 1, QStringLiteral("saMGa 12"), Cow, 8, 250, 40, localWord);
        sale(d1, Morning, 2, QStringLiteral("gaavakarI"), Cow, 3, 100, 60, unionWord);
        sale(d1, Evening, 1, QStringLiteral("saMGa 1"), Buffalo, 2, 90, 2, unionWord);
        // Outside the period of d1 to d2; its 50 litres would show in the union and total columns
        // if the end date were ignored.
        sale(QDate(2026, 4, 5), Morning, 1, QStringLiteral("saMGa 1"), Cow, 50, 1500, 50, unionWord);
    }
    const QDate d1{2026, 4, 1};
    const QDate d2{2026, 4, 2};
};

// Each kind over the fixture: the rows of VadhTootReport and the period in ReportDates.
TEST_F(GainLossTest, EachKind)
{
    society();
    const QString eveningCow = QStringLiteral("1|2026-04-01|saMQyaakaL|gaaya|4|0|0|0|");
    struct Case {
        GainLossKind kind;
        QStringList rows;
    };
    // For the first morning's cow milk, 10 + 5 litres come in, the 5 from the pouring stored under
    // company 2. Local 3 and union 8 make 11 sold, and the last column is the OurLiters sum 40 +
    // 60 with its sign turned, -100. Combined puts union before local. Amount uses money: 300 +
    // 160 = 460 in, 100 + 250 = 350 out, and no last column.
    const Case cases[] = {
        {GainLossKind::Liters,
         {QStringLiteral("1|2026-04-01|sakaL|gaaya|15|3|8|11|-100"), eveningCow + QStringLiteral("0"),
          QStringLiteral("1|2026-04-01|saMQyaakaL|mhOsa|0|0|2|2|-2"),
          QStringLiteral("1|2026-04-02|sakaL|mhOsa|6|0|0|0|0")}},
        {GainLossKind::Combined,
         {QStringLiteral("1|2026-04-01|sakaL|gaaya|15|8|3|11|-100"), eveningCow + QStringLiteral("0"),
          QStringLiteral("1|2026-04-01|saMQyaakaL|mhOsa|0|0|2|2|-2"),
          QStringLiteral("1|2026-04-02|sakaL|mhOsa|6|0|0|0|0")}},
        {GainLossKind::Amount,
         {QStringLiteral("1|2026-04-01|sakaL|gaaya|460|100|250|350|"),
          QStringLiteral("1|2026-04-01|saMQyaakaL|gaaya|120|0|0|0|"),
          QStringLiteral("1|2026-04-01|saMQyaakaL|mhOsa|0|0|90|90|"),
          QStringLiteral("1|2026-04-02|sakaL|mhOsa|300|0|0|0|")}},
    };
    for (const Case& c : cases) {
        // The builds run one after another on the same tables, so the exact rows and the single
        // ReportDates row also show that each build replaces the one before.
        const QList<GainLossRow> built = buildGainLossStatement(db(), 1, d1, d2, c.kind);
        QStringList stored;
        auto q = db().exec(QStringLiteral("SELECT * FROM VadhTootReport ORDER BY rowid"));
        while (q.next()) {
            QStringList v;
            for (int i = 0; i < 9; ++i)
                v << q.value(i).toString();
            stored << v.join('|');
        }
        EXPECT_EQ(stored, c.rows) << int(c.kind);
        EXPECT_EQ(built.size(), c.rows.size());
        // A NULL reads back as an empty text in the loop above, so this count proves that the
        // amount rows hold NULL and the litre rows hold a number.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM VadhTootReport WHERE OurLiters IS NULL")).toInt(),
                  c.kind == GainLossKind::Amount ? 4 : 0);
        EXPECT_EQ(fields(QStringLiteral("SELECT CompanyId, FromDate, ToDate FROM ReportDates")),
                  QStringLiteral("1|2026-04-01|2026-04-02"));
        EXPECT_EQ(count(QStringLiteral("ReportDates")), 1);
    }
}

// A period that ends before it starts gives no rows but its period; company 0 keeps no row.
TEST_F(GainLossTest, EmptyStatements)
{
    society();
    // Fills the table first; otherwise the zero counts below would hold even if a build left old
    // rows behind.
    buildGainLossStatement(db(), 1, d1, d2, GainLossKind::Liters);
    struct Case {
        int company;
        QDate from, to;
        QString dates;
    };
    const Case cases[] = {
        {1, d2, d1, QStringLiteral("1|2026-04-02|2026-04-01")},
        {0, d1, d2, QStringLiteral("0|2026-04-01|2026-04-02")},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(buildGainLossStatement(db(), c.company, c.from, c.to, GainLossKind::Liters).isEmpty());
        EXPECT_EQ(count(QStringLiteral("VadhTootReport")), 0);
        EXPECT_EQ(fields(QStringLiteral("SELECT CompanyId, FromDate, ToDate FROM ReportDates")), c.dates);
    }
}

// The grouped sums give what a sum per day, shift and animal gives, over a month of mixed rows.
TEST_F(GainLossTest, GroupedSumsMatchDayByDaySums)
{
    using namespace collection;
    const QString shifts[] = {Morning, Evening};
    const QString animals[] = {Cow, Buffalo};
    int n = 0;
    for (int day = 0; day < 30; ++day)
        for (int k = 0; k < 5; ++k) {
            // A running number keeps every pouring and sale of the month distinct.
            ++n;
            const QDate d = d1.addDays(day);
            // Leaves out the pourings where day + k divides by 3, so some groups have less milk or
            // none.
            if ((day + k) % 3)
                addPouring(k, d, shifts[k % 2], n, animals[(day + k) % 2], 1.5 * k + day % 4, 4.0, 30, 10.25 * k);
            // True only for k 1 and k 3: k 1 sells 2.25 litres when day % 4 is 1, k 3 sells 6.75
            // when it is 3. Both come out as morning buffalo sales, so many rows have collection
            // without a sale.
            if ((day * k) % 4 == 1)
                sale(d, shifts[(k + 1) % 2], n, QStringLiteral("saMGa %1").arg(k), animals[k % 2], 2.25 * k, 70.5, k,
                     {});
        }
    const auto rows = buildGainLossStatement(db(), 1, d1, d1.addDays(29), GainLossKind::Liters);
    // With no rows the loop below would check nothing and still pass.
    ASSERT_FALSE(rows.isEmpty());
    for (const GainLossRow& r : rows) {
        const QVariantList p{r.date, r.shift, r.animal};
        // TOTAL gives 0.0 where no row matches, while SUM would give NULL, so a group with one
        // side missing compares as a plain zero.
        EXPECT_DOUBLE_EQ(r.in,
                         value(QStringLiteral("SELECT TOTAL(Liters) FROM MilkCollections WHERE CollectionDate = ? "
                                              "AND trim(CollectionTime) = ? AND trim(Animal) = ?"),
                               p)
                             .toDouble());
        EXPECT_DOUBLE_EQ(r.out, value(QStringLiteral("SELECT TOTAL(Liters) FROM MilkSales WHERE SalesDate = ? AND "
                                                     "trim(SalesTime) = ? AND trim(Animal) = ?"),
                                      p)
                                    .toDouble());
    }
}

} // namespace
} // namespace kovrel::test
