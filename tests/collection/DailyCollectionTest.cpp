/*
 * Checks the daily entry screen's engine: numbering, pricing by fat, checking the boxes, then
 * saving, changing, loading and listing pourings. The free functions in daily work on the text of
 * the boxes or read the database, while PouringStore does the writing and answers with an outcome.
 * Each test starts from one member with known opening litres, so the expected closing litres and
 * balance can be worked out by hand. Rows of a second company are added where a test has to show
 * that the store keeps to its own.
 */
#include "CollectionFixture.h"
#include "FatCharts.h"

#include "collection/DailyCollection.h"
#include "platform/db/Database.h"

namespace kovrel::test {
namespace {

using namespace collection;
using daily::Entry;
using daily::FatPricing;
using daily::Field;
using daily::Use;

class DailyCollectionTest : public CollectionTest {
protected:
    // The base set-up comes first, since the member and the settings are written to and read from
    // the database it prepares.
    void SetUp() override
    {
        CollectionTest::SetUp();
        // The opening 100 cow litres are part of each closing figure below: a saved 10.5 l gives
        // 110.5.
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100);
        settings = readPouringSettings(db(), 1);
    }
    // A pouring stored as another screen or another company stores it.
    void stored(int company, const QDate& date, const QString& shift, int number, qint64 member,
                const QString& animal = Cow, double liters = 5, double amount = 100)
    {
        // Bypasses the store, so none of its checks run and a row of another company or a clashing
        // number can be planted. Fat 4.5 and rate 20 are fixed; the default amount 100 is 5 l at
        // 20, but a test that passes other litres alone keeps 100.
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) "
                                    "VALUES (?, ?, ?, ?, ?, 'x', ?, ?, 4.5, 20, ?)"),
                     {company, date, shift, number, member, animal, liters, amount});
    }
    // Fills what the daily screen knows and leaves time, centre, SNF and CLR at the struct's
    // defaults, unlike pouring() of the base fixture. The amount is the plain product, so 10 l at
    // 22 is 220.
    Pouring daily(int number, double liters, double fat, double rate, const QString& animal = Cow,
                  const QString& shift = Morning)
    {
        Pouring p;
        p.companyId = 1;
        p.memberNo = 15;
        p.memberName = QStringLiteral("raama");
        p.animal = animal;
        p.date = day;
        p.shift = shift;
        p.number = number;
        p.liters = liters;
        p.fat = fat;
        p.rate = rate;
        p.amount = liters * rate;
        return p;
    }
    double closingCow()
    {
        return value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble();
    }
    // Member initialisers run when the fixture is constructed, before SetUp, so db() has to be
    // usable by then.
    PouringStore store{db(), 1};
    PouringSettings settings;
};

// The numbers of a date run over both shifts, within the company.
TEST_F(DailyCollectionTest, TheNextNumberCountsBothShiftsOfTheCompanysDate)
{
    // A date without pourings starts at 1.
    EXPECT_EQ(daily::nextNumber(db(), 1, day), 1);
    stored(1, day, Morning, 1, 15);
    stored(1, day, Evening, 5, 15);
    stored(1, day, Morning, 3, 16);
    stored(2, day, Morning, 40, 15);
    stored(1, day.addDays(1), Evening, 20, 15);
    // The highest number of company 1 on the day is the evening's 5, so 6 follows. The free 2 and
    // 4 are not filled, and neither the other company's 40 nor the next day's 20 counts.
    EXPECT_EQ(daily::nextNumber(db(), 1, day), 6);
    EXPECT_EQ(daily::nextNumber(db(), 1, day.addDays(2)), 1);
}

// The chart is the newest version dated on or before the pouring (before them all: the oldest), whatever centre
// its rows carry; the fat key is the one-decimal fat in shortest form.
TEST_F(DailyCollectionTest, TheFatPricesFromTheVersionOfThePouringsDate)
{
    // In force from 1 April until the version of 1 July takes over. Its rows mix a named centre
    // with blank ones to show that the centre plays no part in the lookup.
    addFatVersion(db(), QDate(2026, 4, 1),
                  {{"gaava", "4", "20", "30"}, {"", "4.5", "22", "33"}, {"", "30", "50", "60"}});
    // This version has no row for fat 5, which the case expecting a zero rate relies on.
    addFatVersion(db(), QDate(2026, 7, 1), {{"Sahr", "4", "24", "34"}, {"Sahr", "4.5", "26", "37"}});
    // Texts stand for what is typed and what the boxes show afterwards. A typed 4.46 is shown as
    // 4.5 and finds the "4.5" row, while 4.00 is shown as 4.0 but finds the row stored as "4".
    struct Case {
        const char* name;
        QDate date;
        const char* animal;
        const char* fat;
        const char* wantFat;
        const char* wantRate;
        const char* wantAmount;
    } cases[] = {
        {"before every version: the oldest", QDate(2026, 3, 1), "gaaya", "4.5", "4.5", "22.00", "220.00"},
        {"on the first version's day", QDate(2026, 4, 1), "gaaya", "4", "4.0", "20.00", "200.00"},
        {"between the versions: the earlier", QDate(2026, 6, 30), "mhOsa", "4.00", "4.0", "30.00", "300.00"},
        {"on the second version's day", QDate(2026, 7, 1), "gaaya", "4.46", "4.5", "26.00", "260.00"},
        {"after both: the newer", QDate(2026, 9, 1), "mhOsa", "4.5", "4.5", "37.00", "370.00"},
        {"a fat the version has no row for", QDate(2026, 9, 1), "gaaya", "5", "5.0", "0.00", "0.00"},
        {"fat 30 is a fat", QDate(2026, 5, 1), "gaaya", "30", "30.0", "50.00", "500.00"},
        {"another animal word keeps the rate", QDate(2026, 5, 1), "daonhI", "4", "4.0", "9.50", "95.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Litres are 10 throughout, so the amount is ten times the rate. The 9.50 and 1 stand for
        // what the boxes held before: with an animal that is neither word the 9.50 stays, yet the
        // amount is worked out anew as 95.00.
        const FatPricing p = daily::priceFat(db(), c.date, QString::fromLatin1(c.animal), QStringLiteral("10"),
                                             QString::fromLatin1(c.fat), QStringLiteral("9.50"), QStringLiteral("1"));
        // A fat without a row is still Priced, at 0.00; the outcome alone does not show that a
        // price was found.
        EXPECT_EQ(p.outcome, FatPricing::Outcome::Priced);
        EXPECT_EQ(p.fat, c.wantFat);
        EXPECT_EQ(p.rate, c.wantRate);
        EXPECT_EQ(p.amount, c.wantAmount);
    }
}

// The refusals of the fat box: what each leaves in the boxes.
TEST_F(DailyCollectionTest, TheFatBoxRefusesWhatItCannotPrice)
{
    // The boxes as an earlier pricing left them. A refusal is expected to keep this rate and
    // amount, except for a fat above 30, which clears both.
    const QString liters = QStringLiteral("10"), rate = QStringLiteral("20.00"), amount = QStringLiteral("200.00");
    struct Case {
        const char* name;
        bool chart;
        const char* liters;
        const char* fat;
        FatPricing::Outcome outcome;
        const char* wantLiters;
        const char* wantFat;
        const char* wantRate;
        const char* wantAmount;
    } cases[] = {
        {"no litres", true, "", "4.5", FatPricing::Outcome::BadLitres, "0", "4.5", "20.00", "200.00"},
        {"litres of 0", true, "0", "4.5", FatPricing::Outcome::BadLitres, "0", "4.5", "20.00", "200.00"},
        {"a fat that is no number", true, "10", "x", FatPricing::Outcome::BadFat, "10", "0", "20.00", "200.00"},
        {"a fat of 0", true, "10", "0", FatPricing::Outcome::BadFat, "10", "0", "20.00", "200.00"},
        // The earlier fat's price must not stay beside a refused fat.
        {"a fat above 30", true, "10", "30.1", FatPricing::Outcome::FatTooHigh, "10", "0.0", "0.00", "0.00"},
        {"no chart at all", false, "10", "4.5", FatPricing::Outcome::NoChart, "10", "4.5", "20.00", "200.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the version is added once and not again for each case.
        if (c.chart && count(QStringLiteral("FatDates")) == 0)
            addFatVersion(db(), QDate(2026, 4, 1), {{"", "4.5", "22", "33"}});
        // Removing the dated entries is enough for NoChart; the version's own table stays behind.
        if (!c.chart)
            db().execute(QStringLiteral("DELETE FROM FatDates"));
        const FatPricing p =
            daily::priceFat(db(), day, Cow, QString::fromLatin1(c.liters), QString::fromLatin1(c.fat), rate, amount);
        EXPECT_EQ(p.outcome, c.outcome);
        // The refused box is the one reset: bad litres become 0 and leave the fat as typed, and a
        // bad fat leaves the litres.
        EXPECT_EQ(p.liters, c.wantLiters);
        EXPECT_EQ(p.fat, c.wantFat);
        EXPECT_EQ(p.rate, c.wantRate);
        EXPECT_EQ(p.amount, c.wantAmount);
    }
}

// A version's table name comes from the file: one not of the form the chart screens make is never put into SQL.
TEST_F(DailyCollectionTest, AStoredTableNameThatIsNoChartsIsRefused)
{
    // A properly named chart table exists, so the refusal below can only come from the name stored
    // in FatDates.
    db().execute(QStringLiteral("CREATE TABLE Fat010426 (City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT)"));
    db().execute(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES (?, ?)"),
                 {QDate(2026, 4, 1), QStringLiteral("MembersMaster")});
    // The entry is dated before the pouring and so is the version in force. A bad name raises an
    // error; it is not reported as the NoChart outcome.
    EXPECT_THROW(daily::priceFat(db(), day, Cow, QStringLiteral("10"), QStringLiteral("4.5"), {}, {}), DbError);
    EXPECT_EQ(count(QStringLiteral("MembersMaster")), 1);
}

// A typed rate gives the plain product, unrounded.
TEST_F(DailyCollectionTest, ATypedRateGivesThePlainProduct)
{
    // 12.5 x 31.25 is 390.625, and the third decimal stays, whereas pricing by fat gives two
    // decimals.
    const daily::RatedAmount a = daily::amountOf(QStringLiteral("12.5"), QStringLiteral("31.25"));
    EXPECT_EQ(a.rate, "31.25");
    EXPECT_EQ(a.amount, "390.625");
    // "3x" is not read as 3: text that is not wholly a number sets both rate and amount to 0.
    const daily::RatedAmount none = daily::amountOf(QStringLiteral("12.5"), QStringLiteral("3x"));
    EXPECT_EQ(none.rate, "0");
    EXPECT_EQ(none.amount, "0");
}

// A button can be pressed before the boxes were left: each action checks the boxes it uses, first wrong one first.
TEST_F(DailyCollectionTest, EachActionChecksTheBoxesItUses)
{
    // Filled by position: member number, name, date, shift, number, animal, litres, fat, rate,
    // amount. A field added in the middle of Entry would shift the values after it. The date reads
    // day first, which is why 05/13/2026 below has a month 13.
    const Entry good{QStringLiteral("15"),         QStringLiteral("raama"),
                     QStringLiteral("05/06/2026"), Morning,
                     QStringLiteral("3"),          Cow,
                     QStringLiteral("10"),         QStringLiteral("4.5"),
                     QStringLiteral("20"),         QStringLiteral("200")};
    EXPECT_EQ(daily::firstBadField(good, Use::Save), std::nullopt);
    // Save and Change share one expectation. Removing needs just the key, that is member, date,
    // shift and number, so a wrong animal, litres, fat, rate or amount expects nullopt there.
    struct Case {
        const char* name;
        std::function<void(Entry&)> spoil;
        std::optional<Field> save;
        std::optional<Field> remove;
    } cases[] = {
        {"member 0", [](Entry& e) { e.memberNo = "0"; }, Field::MemberNo, Field::MemberNo},
        {"no date", [](Entry& e) { e.date = "__/__/____"; }, Field::Date, Field::Date},
        {"month 13", [](Entry& e) { e.date = "05/13/2026"; }, Field::Date, Field::Date},
        {"a shift word typed wrong", [](Entry& e) { e.shift = "sakal"; }, Field::Shift, Field::Shift},
        {"number 0", [](Entry& e) { e.number = "0"; }, Field::Number, Field::Number},
        {"number out of range", [](Entry& e) { e.number = "40000"; }, Field::Number, Field::Number},
        {"both animals", [](Entry& e) { e.animal = BothAnimals; }, Field::Animal, std::nullopt},
        {"no litres", [](Entry& e) { e.liters = ""; }, Field::Liters, std::nullopt},
        {"fat 30.1", [](Entry& e) { e.fat = "30.1"; }, Field::Fat, std::nullopt},
        {"fat 0.0", [](Entry& e) { e.fat = "0.0"; }, Field::Fat, std::nullopt},
        {"rate 0.00", [](Entry& e) { e.rate = "0.00"; }, Field::Rate, std::nullopt},
        {"amount of letters", [](Entry& e) { e.amount = "x"; }, Field::Amount, std::nullopt},
        {"the first of two",
         [](Entry& e) {
             // The fat is spoilt first but the shift is reported: the order of the boxes decides,
             // not the order in which they went wrong.
             e.fat = "x";
             e.shift = "";
         },
         Field::Shift, Field::Shift},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so one spoilt box does not carry over into the next.
        Entry e = good;
        c.spoil(e);
        EXPECT_EQ(daily::firstBadField(e, Use::Save), c.save);
        EXPECT_EQ(daily::firstBadField(e, Use::Change), c.save);
        EXPECT_EQ(daily::firstBadField(e, Use::Remove), c.remove);
    }
}

// The save writes the eleven columns the screen fills and leaves the rest to the table; litres and balance move.
TEST_F(DailyCollectionTest, ASaveWritesTheScreensColumnsAndMovesTheMember)
{
    // Has to be set before the save, because the balance of 231 checked below is the one expected
    // under this setting.
    settings.purchaseEntry = PurchaseAtCollection;
    ASSERT_EQ(store.saveDaily(daily(6, 10.5, 4.5, 22), settings), SaveOutcome::Saved);
    // Eleven values come from the pouring, ending with the amount 10.5 x 22 = 231. What follows
    // are the table's defaults, beginning with 0 for TranId and null for the time, which daily()
    // does not set.
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|6|15|raama|gaaya|10.5|4.5|22|231|0|<null>|<null>|<null>|<null>|0|0|0|0|0|0|0|<null>");
    // Unlike saveFatOnly, this save makes neither a working copy nor a receipt.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 0);
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 0);
    EXPECT_DOUBLE_EQ(closingCow(), 110.5);
    EXPECT_DOUBLE_EQ(balance(15), 231);
}

// One pouring per member, animal, date and shift of the company; the other animal, shift or company is another.
TEST_F(DailyCollectionTest, ADuplicateIsRefusedAndNothingWritten)
{
    ASSERT_EQ(store.saveDaily(daily(1, 10, 4.5, 22), settings), SaveOutcome::Saved);
    // Planted in the evening shift so that the cow pouring saved for that shift at the end shows
    // that another company's row does not block it.
    stored(2, day, Evening, 1, 15);
    // Refused although the number 2 is free: the number is not part of what makes a duplicate.
    EXPECT_EQ(store.saveDaily(daily(2, 3, 4.5, 22), settings), SaveOutcome::Duplicate);
    // Blanks stored after the animal word make no other animal.
    db().execute(QStringLiteral("UPDATE MilkCollections SET Animal = 'gaaya  ' WHERE CompanyId = 1"));
    EXPECT_EQ(store.saveDaily(daily(2, 3, 4.5, 22), settings), SaveOutcome::Duplicate);
    // One row of each company; neither refused save added any.
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    EXPECT_EQ(store.saveDaily(daily(2, 3, 4.5, 22, Buffalo), settings), SaveOutcome::Saved);
    // Brings the closing to 103: the opening 100 and these 3 l. The buffalo's 3 l and company 2's
    // 5 l are not in it.
    EXPECT_EQ(store.saveDaily(daily(3, 3, 4.5, 22, Cow, Evening), settings), SaveOutcome::Saved);
    // The closing litres match the animal word exactly: the morning's 10 l, stored with blanks after it now,
    // count for neither animal.
    EXPECT_DOUBLE_EQ(closingCow(), 103);
}

// A pouring the boxes could not have given is not written.
TEST_F(DailyCollectionTest, AnIncompletePouringIsNotWritten)
{
    // Each case spoils one field of a pouring that would otherwise be saved, so the refusal has a
    // single cause.
    struct Case {
        const char* name;
        std::function<void(Pouring&)> spoil;
    } cases[] = {
        {"fat 0", [](Pouring& p) { p.fat = 0; }},
        {"fat above 30", [](Pouring& p) { p.fat = 30.1; }},
        {"no rate", [](Pouring& p) { p.rate = 0; }},
        {"no amount", [](Pouring& p) { p.amount = 0; }},
        {"no date", [](Pouring& p) { p.date = QDate(); }},
        {"no shift", [](Pouring& p) { p.shift.clear(); }},
        {"both animals", [](Pouring& p) { p.animal = BothAnimals; }},
        {"no member", [](Pouring& p) { p.memberNo = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pouring p = daily(1, 10, 4.5, 22);
        c.spoil(p);
        EXPECT_EQ(store.saveDaily(p, settings), SaveOutcome::Incomplete);
        // Nothing is stored here, yet the answer is Incomplete and not NotFound: the fields are
        // checked before the pouring is looked up.
        EXPECT_EQ(store.changeDaily(p, settings), ChangeOutcome::Incomplete);
    }
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    // The pouring itself carries company 1, so it is the store's company number that decides.
    PouringStore noCompany(db(), 0);
    EXPECT_EQ(noCompany.saveDaily(daily(1, 10, 4.5, 22), settings), SaveOutcome::NoCompany);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
}

// A change rewrites the figures of the open company's pouring alone, and is refused in a paid period.
TEST_F(DailyCollectionTest, AChangeTakesTheOpenCompanysPouringOutsideAPaidPeriod)
{
    settings.purchaseEntry = PurchaseAtCollection;
    ASSERT_EQ(store.saveDaily(daily(4, 10, 4.5, 22), settings), SaveOutcome::Saved);
    // Shares date, shift, number and member with the pouring just saved and differs in company, so
    // a change that left the company out of its condition would alter it too.
    stored(2, day, Morning, 4, 15);
    const QString otherCompany = QStringLiteral("CompanyId = 2 AND Liters = 5 AND Amount = 100");

    // The amount goes from 220 to 8 x 25 = 200. The balance below is 200 and not 420, since the
    // old amount is taken off before the new one counts.
    EXPECT_EQ(store.changeDaily(daily(4, 8, 5, 25), settings), ChangeOutcome::Changed);
    EXPECT_EQ(value(QStringLiteral("SELECT Liters || '/' || Fat || '/' || Rate || '/' || Amount FROM MilkCollections "
                                   "WHERE CompanyId = 1"))
                  .toString(),
              "8.0/5.0/25.0/200.0");
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), otherCompany), 1);
    // The opening 100 and the new 8 l; the former 10 l are gone from the sum.
    EXPECT_DOUBLE_EQ(closingCow(), 108);
    EXPECT_DOUBLE_EQ(balance(15), 200);

    // A stored animal word with blanks after it is the same pouring.
    db().execute(QStringLiteral("UPDATE MilkCollections SET Animal = 'gaaya ' WHERE CompanyId = 1"));
    // The figures are the ones already stored, so litres and balance stay put and the outcome
    // alone tells that the row was found.
    EXPECT_EQ(store.changeDaily(daily(4, 8, 5, 25), settings), ChangeOutcome::Changed);

    // The key as the boxes show it: another animal or shift finds nothing.
    EXPECT_EQ(store.changeDaily(daily(4, 9, 5, 25, Buffalo), settings), ChangeOutcome::NotFound);
    // Animal and shift are part of the key, so a change cannot move a pouring to another animal or
    // shift.
    EXPECT_EQ(store.changeDaily(daily(4, 9, 5, 25, Cow, Evening), settings), ChangeOutcome::NotFound);

    // With the day at 5 June this covers 1 to 10 June.
    addPayment(15, day.addDays(-4), day.addDays(5));
    EXPECT_EQ(store.changeDaily(daily(4, 9, 5, 25), settings), ChangeOutcome::Paid);
    // Still the 8 l of the earlier change, not the refused 9.
    EXPECT_EQ(value(QStringLiteral("SELECT Liters FROM MilkCollections WHERE CompanyId = 1")).toDouble(), 8);
    EXPECT_DOUBLE_EQ(balance(15), 200);
}

// The stored pouring the number box loads: the open company's, the shift shown preferred.
TEST_F(DailyCollectionTest, TheLoadFindsTheOpenCompanysPouringOfTheShiftShown)
{
    // The litres 1, 2 and 3 mark which of three rows with the same number was loaded.
    stored(2, day, Morning, 3, 15, Cow, 1);
    stored(1, day, Morning, 3, 15, Cow, 2);
    stored(1, day, Evening, 3, 15, Cow, 3);
    struct Case {
        const char* name;
        QString shift;
        double liters;
    } cases[] = {{"the morning", Morning, 2}, {"the evening", Evening, 3}, {"no shift shown: the first", {}, 2}};
    // Without a shift the morning's row with 2 l is expected, not company 2's 1 l, although that
    // one was stored first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = daily::findPouring(db(), 1, day, 3, 15, c.shift);
        ASSERT_TRUE(p);
        EXPECT_DOUBLE_EQ(p->liters, c.liters);
    }
    // Member and company must match as well; otherwise the result is empty.
    EXPECT_FALSE(daily::findPouring(db(), 1, day, 3, 16, Morning));
    EXPECT_FALSE(daily::findPouring(db(), 3, day, 3, 15, Morning));
}

// The scratch rows go before the grid shows; pourings stay.
TEST_F(DailyCollectionTest, ScratchRowsGoBeforeTheGrid)
{
    // Company number 999 is what marks a scratch row; the delete is told apart from real pourings
    // by that alone.
    stored(999, day, Morning, 1, 15);
    stored(1, day, Morning, 1, 15);
    stored(2, day, Morning, 1, 15);
    store.deleteScratchPourings();
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CompanyId = 999")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
    // The grid query binds the company and then the member. Company 2 has a row for the same
    // member, so a single record shows that the filter works.
    EXPECT_EQ(db().records(daily::pouringsGridQuery(), {1, 15}).size(), 1);
}

} // namespace
} // namespace kovrel::test
