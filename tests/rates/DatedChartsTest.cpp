/*
 * Checks rate charts that are edited as working rows per centre and saved as versions in tables
 * named after their start date. A typical run plants working rows with the fixture's helpers,
 * saves them for a centre and date, changes the working rows, then loads, looks up or re-rates, so
 * the result shows which rows were used. A version holds the working rows as they stood at its
 * save, so the order of edits and saves decides the expected values.
 */
#include "ChartsFixture.h"

#include "collection/Repricing.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"
#include "rates/ChartText.h"
#include "rates/DatedCharts.h"
#include "rates/PaidPeriodGuard.h"
#include "settings/PerFatRates.h"

using namespace kovrel;
using namespace kovrel::datedcharts;

namespace {

TEST(ChartText, NumbersAndNames)
{
    struct Case {
        double value;
        const char* plain;
        const char* oneDecimal;
        const char* twoDecimals;
    };
    // Trailing zeros are dropped at each precision, so 4.0 gives 4, while 4.56 rounds to 4.6 at
    // one decimal. Binary addition can leave a tiny residue in the two sums, which must not reach
    // the text: 0.55 + 0.05 has to read 0.6.
    const Case cases[] = {
        {3.0 + 0.1, "3.1", "3.1", "3.1"},
        {4.0, "4", "4", "4"},
        {4.56, "4.56", "4.6", "4.56"},
        {25.50, "25.5", "25.5", "25.5"},
        {27.333, "27.333", "27.3", "27.33"},
        {0.55 + 0.05, "0.6", "0.6", "0.6"},
        {0.0, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers::plainText(c.value), QLatin1String(c.plain)) << c.value;
        EXPECT_EQ(charttext::versionText(c.value, 1), QLatin1String(c.oneDecimal)) << c.value;
        EXPECT_EQ(charttext::versionText(c.value, 2), QLatin1String(c.twoDecimals)) << c.value;
    }
    // The digits are day, month and two-digit year, so 1 June 2010 becomes 010610. Without the
    // century, dates a hundred years apart share a name, which the date check has to catch.
    EXPECT_EQ(charttext::versionTableName(QStringLiteral("Fat"), QDate(2010, 6, 1)), QLatin1String("Fat010610"));
    EXPECT_EQ(charttext::versionTableName(QStringLiteral("SNF"), QDate(2015, 4, 1)), QLatin1String("SNF010415"));
    // A table name cannot be bound as a query parameter, so the match has to cover the whole
    // string: a digit too few or too many, a small-letter prefix or text after a valid name must
    // fail.
    for (const char* bad : {"Fat01061", "Fat0106100", "fat010610", "SNF01x415", "Fat010610; DROP TABLE FatRates", ""})
        EXPECT_FALSE(charttext::isVersionTableName(QString::fromLatin1(bad))) << bad;
    EXPECT_TRUE(charttext::isVersionTableName(QStringLiteral("SNF311299")));
}

class DatedCharts : public test::ChartsTest {
protected:
    // Writes straight to the working table, without the merging and fat-0 removal of saveFatRow,
    // so a test can plant rows that the store would not keep.
    void fatRow(const char* centre, double fat, double cow, double buff)
    {
        db().exec(QStringLiteral("INSERT INTO FatRates (City, Fat, CowRate, BuffRate) VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(centre), fat, cow, buff});
    }
    void snfRow(const char* centre, double fat, double snf, double cow, double buff)
    {
        db().exec(
            QStringLiteral("INSERT INTO NewFatSnfRates (City, Fat, Snf, CowRate, BuffRate) VALUES (?, ?, ?, ?, ?)"),
            {QString::fromLatin1(centre), fat, snf, cow, buff});
    }
    // Reads back one centre's working rows as text, in rowid order. The loop starts at 1 to leave
    // out the centre, so a fat-only row reads 4.5|30|0 for fat, cow rate and buffalo rate.
    QStringList work(const Kind& k, const char* centre)
    {
        QStringList out;
        for (const auto& r : db().records(QStringLiteral("SELECT * FROM %1 WHERE City = ? ORDER BY rowid").arg(k.work),
                                          {QString::fromLatin1(centre)})) {
            QStringList cells;
            for (int i = 1; i < r.count(); ++i)
                cells << r.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

// A new database's working chart holds every fat a fat-only pouring takes, once, at rate 0; a start on
// an existing database adds none again.
class DeliveredFatChart : public test::EngineTest {};

TEST_F(DeliveredFatChart, EveryFatFromATenthToThirtyOnceAtRateZero)
{
    // The this-> is needed: inside its own initializer the plain name db would already mean the
    // new reference.
    Database& db = this->db();
    db.exec(QStringLiteral("DELETE FROM FatRates WHERE Fat = 30")); // an existing chart the operator changed
    // The deleted fat 30 must stay away after this second schema run. The tenths from 0.1 to 30.0
    // make 300 rows, so 299 shows that nothing was filled in again.
    NewInstallation::addMissingSchema(db);
    const auto r = db.record(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT Fat), MIN(Fat), MAX(Fat), "
                                            "TOTAL(CowRate) + TOTAL(BuffRate), COUNT(DISTINCT City) FROM FatRates"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->value(0).toInt(), 299);
    EXPECT_EQ(r->value(1).toInt(), 299);
    EXPECT_DOUBLE_EQ(r->value(2).toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(r->value(3).toDouble(), 29.9);
    EXPECT_EQ(r->value(4).toDouble(), 0);
    EXPECT_EQ(r->value(5).toInt(), 1);
    // Runs after the totals were read, because these saves would change them.
    for (const double fat : {0.1, 3.5, 4.6, 12.3, 29.9}) {
        wholechart::saveFatRow(db, fat, 30, 40);
        EXPECT_EQ(wholechart::fatRow(db, fat), (std::pair{30.0, 40.0})) << fat;
    }
}

TEST_F(DatedCharts, DateCheckRefusesAndAccepts)
{
    fatRow("Aasra", 4.5, 30, 0);
    saveVersion(db(), fatOnly(), QStringLiteral("Aasra"), QDate(2010, 6, 1));
    const QDate newest = newestDate(db(), fatOnly());
    ASSERT_EQ(newest, QDate(2010, 6, 1));
    struct Case {
        const char* text;
        DateVerdict verdict;
        bool exists;
        const char* table;
    };
    // Month 13, 31 February and a day before the newest version are each refused with their own
    // verdict. The newest date itself passes with versionExists set, as a save there replaces the
    // centre's rows. 1 June 2110 is later, but its name is again Fat010610, which the 2010 version
    // holds.
    const Case cases[] = {
        {"__/__/____", DateVerdict::Empty, false, ""},
        {"05/13/2010", DateVerdict::BadMonth, false, ""},
        {"31/02/2011", DateVerdict::NotDate, false, ""},
        {"31/05/2010", DateVerdict::BeforeNewest, false, ""},
        {"01/06/2010", DateVerdict::Accepted, true, "Fat010610"},
        {"02/06/2010", DateVerdict::Accepted, false, "Fat020610"},
        {"01/06/2110", DateVerdict::NameTaken, false, "Fat010610"},
    };
    for (const Case& c : cases) {
        const DateCheck r = checkVersionDate(db(), fatOnly(), QString::fromLatin1(c.text), newest);
        EXPECT_EQ(r.verdict, c.verdict) << c.text;
        EXPECT_EQ(r.versionExists, c.exists) << c.text;
        if (*c.table) {
            EXPECT_EQ(r.table, QLatin1String(c.table)) << c.text;
        }
    }
    EXPECT_TRUE(checkVersionDate(db(), fatOnly(), QStringLiteral("01/06/2110"), newest).message.contains("01/06/2010"));
    // With no version at all any date goes.
    EXPECT_EQ(checkVersionDate(db(), fatSnf(), QStringLiteral("01/01/2001"), newestDate(db(), fatSnf())).verdict,
              DateVerdict::Accepted);
}

TEST_F(DatedCharts, NewAndReSavedVersionsKeepOneDatesRowAndTheSameText)
{
    struct Case {
        const Kind* kind;
        const char* table;
        QStringList first;  // Aasra's rows of the new version
        QStringList second; // after Aasra re-saves
    };
    // Fats and SNFs are stored with one decimal and rates with two: 4.56 becomes 4.6, 8.26 becomes
    // 8.3 and 27.333 becomes 27.33. The re-save leaves one row because the centre's earlier rows
    // are dropped, not merged.
    const Case cases[] = {
        {&fatOnly(), "Fat010415", {"Aasra|4|27.33|0", "Aasra|4.6|30|31.5"}, {"Aasra|5|33|0"}},
        {&fatSnf(), "SNF010415", {"Aasra|4|8.3|27.33|0", "Aasra|4.6|8.5|30|31.5"}, {"Aasra|5|9|33|0"}},
    };
    for (const Case& c : cases) {
        const Kind& k = *c.kind;
        const bool snf = k.withSnf;
        auto add = [&](const char* centre, double fat, double s, double cow, double buff) {
            if (snf)
                snfRow(centre, fat, s, cow, buff);
            else
                fatRow(centre, fat, cow, buff);
        };
        add("Aasra", 4, 8.26, 27.333, 0);
        add("Aasra", 4.56, 8.5, 30, 31.5);
        add("Baner", 3.5, 8.0, 22, 0);
        // The trailing space must not matter: the rows held under Aasra are still found, and are
        // stored without it.
        saveVersion(db(), k, QStringLiteral("Aasra "), QDate(2015, 4, 1));
        saveVersion(db(), k, QStringLiteral("Baner"), QDate(2015, 4, 1));
        // The second centre joins the version already there, so both centres share one table and
        // one dates row.
        EXPECT_EQ(count(k.dates), 1);
        EXPECT_EQ(value(QStringLiteral("SELECT %1 FROM %2").arg(k.fileColumn, k.dates)).toString(),
                  QLatin1String(c.table));
        EXPECT_EQ(value(QStringLiteral("SELECT FromDate FROM %1").arg(k.dates)).toString(),
                  QLatin1String("2015-04-01"));
        const QString table = QString::fromLatin1(c.table);
        QStringList aasra;
        for (const QString& r : rowsOf(table))
            if (r.startsWith(QLatin1String("Aasra")))
                aasra << r;
        EXPECT_EQ(aasra, c.first);
        // A re-save of the same date (the working rows changed) replaces only that centre's rows.
        discardEdit(db(), k, QStringLiteral("Aasra"));
        add("Aasra", 5, 9, 33, 0);
        saveVersion(db(), k, QStringLiteral("Aasra"), QDate(2015, 4, 1));
        EXPECT_EQ(count(k.dates), 1);
        EXPECT_EQ(count(table, QStringLiteral("City = 'Baner'")), 1);
        QStringList after;
        for (const QString& r : rowsOf(table))
            if (r.startsWith(QLatin1String("Aasra")))
                after << r;
        EXPECT_EQ(after, c.second);
    }
}

TEST_F(DatedCharts, LoadsTouchOnlyTheCentreAndFallBackToItsNewestVersion)
{
    for (const Kind* k : {&fatOnly(), &fatSnf()}) {
        auto add = [&](const char* centre, double fat, double cow) {
            if (k->withSnf)
                snfRow(centre, fat, 8.5, cow, 0);
            else
                fatRow(centre, fat, cow, 0);
        };
        add("Aasra", 4.5, 30);
        add("Aasra", 0, 1); // a fat-0 row is not carried back
        add("Baner", 3.5, 22);
        saveVersion(db(), *k, QStringLiteral("Aasra"), QDate(2015, 4, 1));
        saveVersion(db(), *k, QStringLiteral("Baner"), QDate(2015, 4, 1));
        // Baner alone saves a newer version.
        discardEdit(db(), *k, QStringLiteral("Baner"));
        add("Baner", 3.6, 23);
        saveVersion(db(), *k, QStringLiteral("Baner"), QDate(2015, 5, 1));
        // Aasra's rows were edited since; Baner's edit stands.
        discardEdit(db(), *k, QStringLiteral("Aasra"));
        add("Aasra", 9.9, 99);
        add("Baner", 7.7, 77);
        // The newest version holds no Aasra rows: Aasra's own newest version comes back.
        ASSERT_TRUE(loadVersionOn(db(), *k, QStringLiteral("Aasra"), QDate(2015, 5, 1)));
        const QString snf = k->withSnf ? QStringLiteral("|8.5") : QString();
        EXPECT_EQ(work(*k, "Aasra"), QStringList{QStringLiteral("4.5") + snf + QStringLiteral("|30|0")});
        // Baner still has 3.6 from its last save and the unsaved 7.7; loading Aasra may clear
        // neither.
        EXPECT_EQ(work(*k, "Baner").size(), 2) << "the other centre's working rows stay";
        ASSERT_TRUE(loadVersionOn(db(), *k, QStringLiteral("Baner"), QDate(2015, 5, 1)));
        EXPECT_EQ(work(*k, "Baner"), QStringList{QStringLiteral("3.6") + snf + QStringLiteral("|23|0")});
        // The date has to match a stored version exactly: 1 June is not taken back to 1 May.
        // Naming a version table that exists also fails for a centre that no version holds.
        EXPECT_FALSE(loadVersionOn(db(), *k, QStringLiteral("Aasra"), QDate(2015, 6, 1)));
        EXPECT_FALSE(loadVersion(db(), *k, QStringLiteral("Nowhere"), k->prefix + QStringLiteral("010415")));
    }
}

// April holds both centres, June holds Aasra alone with its cow rates raised by 5, so each
// expected rate tells which version answered.
TEST_F(DatedCharts, GetFatRateOverTwoCentresAndTwoVersions)
{
    EXPECT_FALSE(GetFatRate(db(), QDate(2010, 5, 1), 4.5, Cow, QStringLiteral("Aasra")).has_value());
    fatRow("Aasra", 4, 24, 34);
    fatRow("Aasra", 4.5, 25, 35);
    fatRow("Baner", 4.5, 15, 0);
    saveVersion(db(), fatOnly(), QStringLiteral("Aasra"), QDate(2010, 4, 1));
    saveVersion(db(), fatOnly(), QStringLiteral("Baner"), QDate(2010, 4, 1));
    db().exec(QStringLiteral("UPDATE FatRates SET CowRate = CowRate + 5 WHERE City = 'Aasra'"));
    saveVersion(db(), fatOnly(), QStringLiteral("Aasra"), QDate(2010, 6, 1));
    struct Case {
        QDate date;
        double fat;
        const char* animal;
        const char* centre;
        const char* rate; // nullptr: no rate
    };
    // The lookup takes the newest version that starts on or before the date and holds the centre,
    // or the oldest if all start later. A fat without a row gives 0.00, as 5.1 does, while a
    // centre in no version gives no value, as Kharadi does.
    const Case cases[] = {
        {QDate(2010, 3, 1), 4.5, "gaaya", "Aasra", "25.00"},  // before every version: the oldest
        {QDate(2010, 5, 31), 4.5, "gaaya", "Aasra", "25.00"}, // between: the one before
        {QDate(2010, 6, 1), 4.5, "gaaya", "Aasra", "30.00"},
        {QDate(2011, 1, 1), 4.0, "gaaya", "Aasra", "29.00"}, // a whole fat is held as 4
        {QDate(2011, 1, 1), 4.0, "mhOsa", "Aasra", "34.00"},
        {QDate(2011, 1, 1), 4.5, "gaaya", "Baner", "15.00"}, // the newest version lacks Baner
        {QDate(2011, 1, 1), 5.1, "gaaya", "Aasra", "0.00"},
        {QDate(2011, 1, 1), 4.5, "gaaya", "Kharadi", nullptr},
    };
    for (const Case& c : cases) {
        const auto r = GetFatRate(db(), c.date, c.fat, QString::fromLatin1(c.animal), QString::fromLatin1(c.centre));
        if (!c.rate) {
            EXPECT_FALSE(r.has_value()) << c.centre;
            continue;
        }
        // value_or turns a missing rate into a readable mismatch instead of an exception.
        EXPECT_EQ(r.value_or(QStringLiteral("none")), QLatin1String(c.rate))
            << c.date.toString(Qt::ISODate).toStdString() << " " << c.centre;
    }
}

TEST_F(DatedCharts, AStoredNameOfAnotherFormIsNeverUsed)
{
    // FatRates is the working table and has the columns a lookup needs, so a query on it could
    // succeed and quietly answer from unsaved rows. The stored name therefore has to be checked
    // before it goes into a query.
    db().exec(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES ('2010-04-01', 'FatRates')"));
    EXPECT_THROW(GetFatRate(db(), QDate(2010, 5, 1), 4.5, Cow, QStringLiteral("Aasra")), DbError);
    EXPECT_THROW(loadVersionOn(db(), fatOnly(), QStringLiteral("Aasra"), QDate(2010, 4, 1)), DbError);
}

// The date check refuses a date whose version is kept under a name of another form, and a save on that
// date is refused, instead of either throwing out of the check or writing past the stored name.
TEST_F(DatedCharts, ADateWhoseVersionHasANameOfAnotherFormIsRefused)
{
    struct Case {
        const Kind* kind;
        const char* stored;
    };
    // The form is checked per kind: SNF010610 is well formed, but not for the fat-only chart, and
    // Fat010610 not for the fat-and-SNF one.
    const Case cases[] = {
        {&fatOnly(), "FatRates"},
        {&fatOnly(), "SNF010610"},
        {&fatSnf(), "Fat010610"},
        {&fatOnly(), "fat010610"},
        {&fatOnly(), "Fat010610; DROP TABLE FatRates"},
    };
    for (const Case& c : cases) {
        const Kind& k = *c.kind;
        // Clears the previous case's row, so the count of 1 below can show that the refused save
        // added nothing.
        db().exec(QStringLiteral("DELETE FROM %1").arg(k.dates));
        db().exec(QStringLiteral("INSERT INTO %1 (FromDate, %2) VALUES ('2010-06-01', ?)").arg(k.dates, k.fileColumn),
                  {QString::fromLatin1(c.stored)});
        DateCheck r;
        EXPECT_NO_THROW(r = checkVersionDate(db(), k, QStringLiteral("01/06/2010"), QDate())) << c.stored;
        EXPECT_EQ(r.verdict, DateVerdict::UnusableName) << c.stored;
        EXPECT_TRUE(r.message.contains(QLatin1String("01/06/2010"))) << c.stored;
        EXPECT_TRUE(r.table.isEmpty()) << c.stored;
        EXPECT_THROW(saveVersion(db(), k, QStringLiteral("Aasra"), QDate(2010, 6, 1)), DbError) << c.stored;
        EXPECT_EQ(count(k.dates), 1) << c.stored;
        // Another date is still checked as usual.
        EXPECT_EQ(checkVersionDate(db(), k, QStringLiteral("02/06/2010"), QDate()).verdict, DateVerdict::Accepted);
    }
}

TEST_F(DatedCharts, RowStoresKeepOneRowPerKey)
{
    // Saves on the same fat fill one row: cow 30 and buffalo 40 end up as 4.5|30|40. A row made by
    // one animal's save gets 0 for the other, as in 5|0|41.
    saveFatRow(db(), QStringLiteral("Aasra"), Cow, 4.5, 30);
    saveFatRow(db(), QStringLiteral("Aasra"), Buffalo, 4.5, 40);
    saveFatRow(db(), QStringLiteral("Aasra"), Buffalo, 5.0, 41);
    saveFatRow(db(), QStringLiteral("Aasra"), Cow, 0, 10); // fat 0 never stays
    EXPECT_EQ(work(fatOnly(), "Aasra"), (QStringList{"4.5|30|40", "5|0|41"}));

    // Planted under another centre before the saves: a fat-and-SNF save for Aasra removes it too,
    // so that cleanup is not bound to the centre being saved.
    snfRow("Baner", 99, 8, 1, 1);
    saveFatSnfRow(db(), QStringLiteral("Aasra"), Buffalo, 3.5, 8.5, 40);
    saveFatSnfRow(db(), QStringLiteral("Aasra"), Cow, 3.5, 8.5, 32.5);
    saveFatSnfRow(db(), QStringLiteral("Aasra"), Cow, 0, 8.0, 12); // stored; the next load or generation drops it
    EXPECT_EQ(work(fatSnf(), "Aasra"), (QStringList{"3.5|8.5|32.5|40", "0|8|12|0"}));
    EXPECT_EQ(count(QStringLiteral("NewFatSnfRates"), QStringLiteral("Fat = 99")), 0);
}

TEST_F(DatedCharts, GenerationSetsTheCentreFromThePerFatRates)
{
    snfRow("Aasra", 4.0, 8.0, 1, 1);
    snfRow("Aasra", 4.0, 8.5, 1, 1);
    snfRow("Aasra", 0, 8.5, 1, 1);
    snfRow("Baner", 4.0, 8.0, 5, 5);
    // Each rate is the fat times the per-fat rate, whatever the SNF: 4 times 6.5 is 26 and 4 times
    // 7 is 28 in both rows. The fat-0 row is dropped.
    generateFromPerFatRates(db(), fatSnf(), QStringLiteral("Aasra"), 6.5, 7);
    EXPECT_EQ(work(fatSnf(), "Aasra"), (QStringList{"4|8|26|28", "4|8.5|26|28"}));
    EXPECT_EQ(work(fatSnf(), "Baner"), (QStringList{"4|8|5|5"}));
    fatRow("Aasra", 4.5, 1, 1);
    // Here 4.5 times 6.5 is 29.25 and 4.5 times 8 is 36. The per-fat rates are stored as well and
    // the last call wins, so 8 and not 7 is read back below.
    generateFromPerFatRates(db(), fatOnly(), QStringLiteral("Aasra"), 6.5, 8);
    EXPECT_EQ(work(fatOnly(), "Aasra"), (QStringList{"4.5|29.25|36"}));
    const perfatrates::Rates kept = perfatrates::read(db());
    EXPECT_DOUBLE_EQ(kept.cow, 6.5);
    EXPECT_DOUBLE_EQ(kept.buff, 8);
    // An empty chart is left as it is.
    generateFromPerFatRates(db(), fatOnly(), QStringLiteral("Kharadi"), 1, 1);
}

TEST_F(DatedCharts, ReRatingPricesTheCentresPouringsFromTheDate)
{
    fatRow("Aasra", 4.5, 30, 0);
    fatRow("Aasra", 5.0, 0, 40);
    snfRow("Aasra", 4.5, 8.5, 30, 0);
    snfRow("Aasra", 5.0, 9.0, 0, 40);
    struct Pouring {
        const char* date;
        const char* centre;
        const char* animal;
        double fat;
        double snf;
        int companyId;
        const char* fatOnlyResult;
        const char* fatSnfResult;
    };
    // Results read as rate/amount, for a quantity of 10 at a starting rate of 20. A match takes
    // the chart rate, and 10 times 30 gives 300. A pouring in scope without a usable rate keeps
    // 20, but its amount is still recomputed to 200. One out of scope keeps its stale 100.
    const Pouring pourings[] = {
        {"01/04/2015", "Aasra", "gaaya", 4.5, 8.5, -1, "30/300", "30/300"},
        {"02/04/2015", "Aasra", "gaaya", 4.5, 8.4, -1, "30/300", "20/200"}, // no fat-and-SNF cell
        {"02/04/2015", "Aasra", "mhOsa", 4.5, 8.5, -1, "20/200", "20/200"}, // the cell has no buffalo rate
        {"03/04/2015", "Aasra", "mhOsa", 5.0, 9.0, -1, "40/400", "40/400"},
        {"03/04/2015", "Aasra", "gaaya", 5.1, 9.0, -1, "20/200", "20/200"}, // no row: rate stays
        {"31/03/2015", "Aasra", "gaaya", 4.5, 8.5, -1, "20/100", "20/100"}, // before the date
        {"05/04/2015", "Baner", "gaaya", 4.5, 8.5, -1, "20/100", "20/100"}, // another centre
        {"05/04/2015", "Aasra", "gaaya", 4.5, 8.5, 2, "20/100", "20/100"},  // another company
    };
    for (const Kind* k : {&fatOnly(), &fatSnf()}) {
        db().exec(QStringLiteral("DELETE FROM MilkCollections"));
        // The number is also the key for reading the results back, so the later loop must restart
        // from 0 and walk the pourings in the same order.
        int no = 0;
        for (const Pouring& p : pourings) {
            pouring(QString::fromLatin1(p.date), ++no, QString::fromLatin1(p.centre), QString::fromLatin1(p.animal), 10,
                    p.fat, p.snf, 20, p.companyId);
            // The amounts are stale, so a recomputed one shows.
            db().exec(QStringLiteral("UPDATE MilkCollections SET Amount = 100 WHERE CollectionNo = ?"), {no});
        }
        EXPECT_TRUE(hasPouringsFrom(db(), company, QStringLiteral("Aasra"), QDate(2015, 4, 1)));
        // Two pourings fall on 5 April, but one is Baner's and the other company 2's. Aasra's last
        // one for this company is on 3 April.
        EXPECT_FALSE(hasPouringsFrom(db(), company, QStringLiteral("Aasra"), QDate(2015, 4, 4)));
        collection::reRateFromWorkingRows(db(), *k, company, QStringLiteral("Aasra"), QDate(2015, 4, 1));
        no = 0;
        for (const Pouring& p : pourings)
            EXPECT_EQ(rateAndAmount(++no), QLatin1String(k->withSnf ? p.fatSnfResult : p.fatOnlyResult))
                << k->work.toStdString() << " pouring " << no;
    }
}

TEST_F(DatedCharts, APaidPeriodEndingOnOrAfterTheDateCovers)
{
    db().exec(
        QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, MemberNo) VALUES (?, '2015-03-21', "
                       "'2015-03-31', 7)"),
        {company});
    db().exec(
        QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, MemberNo) VALUES (2, '2015-04-01', "
                       "'2015-04-10', 7)"));
    // The period's last day counts, and so does a date before its start: 1 March is reached
    // because the period ends later. The end date decides, not whether the date lies inside.
    EXPECT_TRUE(rates::paidPeriodReaches(db(), company, QDate(2015, 3, 31)));
    EXPECT_TRUE(rates::paidPeriodReaches(db(), company, QDate(2015, 3, 1)));
    EXPECT_FALSE(rates::paidPeriodReaches(db(), company, QDate(2015, 4, 1)))
        << "another company's periods do not count";
}

} // namespace
