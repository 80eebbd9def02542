#include "CollectionFixture.h"
#include "FatCharts.h"

#include "collection/Pricing.h"

namespace kovrel::test {
namespace {

using namespace collection;

class CentrePouringTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral(" pur "), 100);
        settings = readPouringSettings(db(), 1);
        settings.purchaseEntry = PurchaseAtCollection;
    }
    Pouring atCentre(int number, double liters, const QString& city)
    {
        Pouring p = pouring(number, 15, QStringLiteral("raama"), liters, 4.5, 20);
        p.city = city;
        p.snf = 0;
        p.clr = 0;
        p.entryMode.clear();
        return p;
    }
    QStringList cities()
    {
        QStringList out;
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp", "MilkReceipt"})
            out.append(
                value(QStringLiteral("SELECT group_concat(City, ',') FROM %1").arg(QLatin1String(table))).toString());
        return out;
    }
    PouringStore store{db(), 1};
    PouringSettings settings;
};

// The centre is asked before anything else: even an entry with nothing in it is refused for it.
TEST_F(CentrePouringTest, AnEmptyCentreIsRefusedFirstAndNothingIsWritten)
{
    for (const Pouring& p : {atCentre(1, 12.5, QStringLiteral("  ")), atCentre(1, 0, QString())}) {
        EXPECT_EQ(store.saveAtCentre(p, settings), SaveOutcome::NoCentre);
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp", "MilkReceipt"})
            EXPECT_EQ(count(QString::fromLatin1(table)), 0) << table;
        EXPECT_DOUBLE_EQ(balance(15), 0);
    }
}

// The trimmed centre goes into the pouring, its working copy and its receipt; an edit takes the centre of the
// moment, and the balance moves as on the fat-only screen.
TEST_F(CentrePouringTest, TheCentreIsStoredWithThePouringItsCopyAndItsReceipt)
{
    ASSERT_EQ(store.saveAtCentre(atCentre(1, 12.5, QStringLiteral(" pur ")), settings), SaveOutcome::Saved);
    EXPECT_EQ(cities(), (QStringList{"pur", "pur", "pur"}));
    EXPECT_DOUBLE_EQ(balance(15), 250);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT Liters FROM MilkCollections")).toDouble(), 12.5);
    ASSERT_EQ(store.saveAtCentre(atCentre(1, 3.25, QStringLiteral("gaava")), settings), SaveOutcome::Edited);
    EXPECT_EQ(cities(), (QStringList{"gaava", "gaava", "gaava"}));
    EXPECT_DOUBLE_EQ(balance(15), 65);
    // A refused save leaves the centre as it was.
    EXPECT_EQ(store.saveAtCentre(atCentre(2, 0, QStringLiteral("pur")), settings), SaveOutcome::Incomplete);
    EXPECT_EQ(cities(), (QStringList{"gaava", "gaava", "gaava"}));
}

struct CentreRateCase {
    const char* name;
    const char* centre;
    const char* animal;
    QDate date;
    datedcharts::FatOnlyRate::Outcome outcome;
    double rate;
};

// The centre's own rows price the pouring, from its newest version on or before the date; a centre no version
// holds gets 0, and no chart at all is told apart from that.
TEST_F(CentrePouringTest, TheCentresRowsPriceThePouring)
{
    using O = datedcharts::FatOnlyRate::Outcome;
    EXPECT_EQ(centreFatRate(db(), day, 4.5, Cow, QStringLiteral("pur")).outcome, O::NoChart);
    addFatVersion(db(), QDate(2026, 4, 1), {{"Sahr", "4.5", "24", "34"}, {"pur", "4.5", "20", "30"}});
    addFatVersion(db(), QDate(2026, 6, 1), {{"Sahr", "4.5", "25", "35"}});
    const CentreRateCase cases[] = {
        {"cow of the centre", "pur", "gaaya", day, O::Rate, 20},
        {"buffalo of the centre, blanks around it", " pur ", "mhOsa", day, O::Rate, 30},
        {"the other centre's newest version", "Sahr", "gaaya", day, O::Rate, 25},
        {"the other centre before it", "Sahr", "gaaya", QDate(2026, 5, 1), O::Rate, 24},
        {"a centre no version holds", "gaava", "gaaya", day, O::Rate, 0},
        {"no centre", "", "gaaya", day, O::Rate, 0},
        {"neither animal", "pur", "daonhI", day, O::NoRate, 0},
    };
    for (const CentreRateCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = centreFatRate(db(), c.date, 4.5, QString::fromLatin1(c.animal), QString::fromLatin1(c.centre));
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(r.rate, c.rate);
    }
}

} // namespace
} // namespace kovrel::test
