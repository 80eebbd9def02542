/*
 * Drives the union's fat and SNF rate table, the re-rating of union sales and the dealers' pack
 * rates against a test database. Sales go straight into MilkSales with rates and amounts of 1, so
 * 1/1/1/1 read back means that the run left the sale alone. The rate rows must be in place before
 * sales::reRateUnionSales runs, as it prices from FatSnfRates. The pack rates are written through
 * packrates::save and read back through packrates::ratesOf.
 */
#include "ChartsFixture.h"

#include "rates/PackRates.h"
#include "rates/UnionChart.h"
#include "sales/Repricing.h"

using namespace kovrel;

namespace {

class UnionChart : public test::ChartsTest {
protected:
    // A sale: the buyer's litres, fat and SNF, the society's litres, fat and SNF; rates 1 and amounts 1.
    void sale(int no, const char* date, const char* animal, double liters, double fat, QVariant snf1, double ourLiters,
              double ourFat, QVariant snf, const QString& type = unionchart::UnionSale, int companyId = -1)
    {
        // The society's SNF goes into SNF and the buyer's into SNF1, while the society's fat and
        // litres have Our columns, so the values follow the column order and not the parameter
        // order. A companyId below 0 stands for the fixture's own company.
        db().exec(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, Animal, Liters, Fat, "
                           "Rate, Amount, OurLiters, SNF, OurFat, OurRate, OurAmount, SaleType1, SNF1) "
                           "VALUES (?, ?, 'sakaL', ?, ?, ?, ?, 1, 1, ?, ?, ?, 1, 1, ?, ?)"),
            {companyId < 0 ? company : companyId, d(date), no, QString::fromLatin1(animal), liters, fat, ourLiters, snf,
             ourFat, type, snf1});
    }
    QString figures(int no)
    {
        // Looks the sale up by SalesNo alone, so numbers must not repeat within a test, even
        // across companies.
        const auto r = db().record(
            QStringLiteral("SELECT Rate, Amount, OurRate, OurAmount FROM MilkSales WHERE SalesNo = ?"), {no});
        return r ? QStringList{r->value(0).toString(), r->value(1).toString(), r->value(2).toString(),
                               r->value(3).toString()}
                       .join(QLatin1Char('/'))
                 : QString();
    }
};

TEST_F(UnionChart, BothRatesOfAPairShareOneRow)
{
    // The expected rows below lack this fat of 99, so the saves must clear it as well as write
    // their own cells.
    db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (99, 8, 1, 1)"));
    unionchart::saveCell(db(), false, 3.5, 8.5, 40);
    unionchart::saveCell(db(), true, 3.5, 8.5, 32.5);
    unionchart::saveCell(db(), false, 4.0, 8.125, 41); // the sale screen's SNF has three decimals
    // The flag true fills the third column and false the fourth. The cell 4/8.125 was saved with
    // false alone, so its third column reads 0.
    EXPECT_EQ(rowsOf(QStringLiteral("FatSnfRates")), (QStringList{"3.5|8.5|32.5|40", "4|8.125|0|41"}));
    EXPECT_EQ(unionchart::rateOf(db(), 3.5, 8.5, QStringLiteral("gaaya")).value_or(-1), 32.5);
    EXPECT_EQ(unionchart::rateOf(db(), 4.0, 8.125, QStringLiteral("mhOsa")).value_or(-1), 41);
    // A row with 0 in the asked column gives 0 and not an empty result; the fallback of -1 keeps
    // the two apart.
    EXPECT_EQ(unionchart::rateOf(db(), 4.0, 8.125, QStringLiteral("gaaya")).value_or(-1), 0);
    EXPECT_FALSE(unionchart::rateOf(db(), 4.0, 8.12, QStringLiteral("mhOsa")).has_value());
    // An animal that is neither of the two takes the fourth column, here 41, unless the last
    // argument is true; then it has no rate.
    EXPECT_EQ(unionchart::rateOf(db(), 4.0, 8.125, QStringLiteral("x")).value_or(-1), 41);
    EXPECT_FALSE(unionchart::rateOf(db(), 4.0, 8.125, QStringLiteral("x"), true).has_value());
}

TEST_F(UnionChart, ReRatingPricesEachSideFromItsOwnPair)
{
    db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (4.5, 8.5, 30.25, 40)"));
    db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (4.2, 8.4, 29, 0)"));
    sale(1, "01/04/2015", "gaaya", 10.5, 4.5, 8.5, 10, 4.2, 8.4);       // both sides priced, each its own
    sale(2, "02/04/2015", "gaaya", 10, 4.2, 8.4, 10, 5.0, 8.4);         // the society's pair has no row
    sale(3, "02/04/2015", "mhOsa", 10, 4.2, 8.4, 10, 4.2, 8.4);         // a rate of 0 is taken
    sale(4, "02/04/2015", "gaaya", 3500.5, 4.5, 8.5, 3500.5, 4.5, 8.5); // money in double
    sale(5, "31/03/2015", "gaaya", 10, 4.5, 8.5, 10, 4.5, 8.5);         // before the date
    sale(6, "02/04/2015", "gaaya", 10, 4.5, 8.5, 10, 4.5, 8.5, QStringLiteral("sqaainak iva\u00CBI")); // local
    sale(7, "02/04/2015", "gaaya", 10, 4.5, 8.5, 10, 4.5, 8.5, unionchart::UnionSale, 2); // another company
    const auto r = sales::reRateUnionSales(db(), company, QDate(2015, 4, 1));
    EXPECT_TRUE(r.stoppedFor.isEmpty());
    // Sale 2 counts as repriced although just one of its sides found a row.
    EXPECT_EQ(r.repriced, 4);
    // The buyer's side is 10.5 x 30.25 = 317.625; the society's is 10 x 29 = 290, from the pair
    // 4.2/8.4.
    EXPECT_EQ(figures(1), QLatin1String("30.25/317.625/29/290"));
    EXPECT_EQ(figures(2), QLatin1String("29/290/1/1"));
    EXPECT_EQ(figures(3), QLatin1String("0/0/0/0"));
    EXPECT_EQ(figures(4), QLatin1String("30.25/105890.125/30.25/105890.125"));
    for (int untouched : {5, 6, 7})
        EXPECT_EQ(figures(untouched), QLatin1String("1/1/1/1")) << untouched;
}

TEST_F(UnionChart, ASaleWithoutSnfStopsTheRunBeforeAnyChange)
{
    db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (4.5, 8.5, 30, 40)"));
    sale(1, "01/04/2015", "gaaya", 10, 4.5, 8.5, 10, 4.5, 8.5);
    // Sale 1 is earlier and has a rate, so its unchanged figures show that the missing SNF is
    // found before the first write and not on reaching sale 2.
    sale(2, "03/04/2015", "gaaya", 10, 4.5, 8.5, 10, 4.5, QVariant());
    const auto r = sales::reRateUnionSales(db(), company, QDate(2015, 4, 1));
    EXPECT_TRUE(r.stoppedFor.contains(QLatin1String("no. 2 of 03/04/2015"))) << r.stoppedFor.toStdString();
    EXPECT_EQ(figures(1), QLatin1String("1/1/1/1"));
}

class PackRates : public test::ChartsTest {};

TEST_F(PackRates, DealerNumbersAndTwoSavesLeaveOneRow)
{
    struct Case {
        const char* text;
        qint64 number; // -1: no dealer
    };
    // Blanks around the digits are dropped and 0 is a valid number, which is why -1 stands for no
    // dealer. Fractions, signs and letters give none.
    for (const Case& c : {Case{"12", 12}, Case{" 7 ", 7}, Case{"0", 0}, Case{"12.5", -1}, Case{"1.2.3", -1},
                          Case{"", -1}, Case{"abc", -1}, Case{"-3", -1}})
        EXPECT_EQ(packrates::dealerNumber(QString::fromLatin1(c.text)).value_or(-1), c.number) << c.text;

    db().exec(
        QStringLiteral("INSERT INTO AccountMaster (Ac_Code, Ac_Name, CustType) VALUES (501, 'Dealer One', 'iDlar')"));
    db().exec(QStringLiteral("INSERT INTO AccountMaster (Ac_Code, Ac_Name, CustType) VALUES (502, 'Shop', 'gaoDa')"));
    EXPECT_EQ(packrates::dealerName(db(), 501).value_or(QString()), QLatin1String("Dealer One"));
    EXPECT_FALSE(packrates::dealerName(db(), 502).has_value());

    packrates::Rates first{};
    first.fill(10);
    packrates::Rates second{};
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = 20 + double(i);
    packrates::save(db(), 501, first);
    packrates::save(db(), 501, second);
    EXPECT_EQ(count(QStringLiteral("PartyPackSaleRate")), 1);
    EXPECT_EQ(packrates::ratesOf(db(), 501).value_or(packrates::Rates{}), second);
    // Index 5 held 25 after the second save, so the 0 read back comes from the NULL.
    db().exec(QStringLiteral("UPDATE PartyPackSaleRate SET B500ml = NULL"));
    EXPECT_EQ(packrates::ratesOf(db(), 501)->at(5), 0);
}

} // namespace
