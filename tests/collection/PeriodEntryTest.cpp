/*
 * Covers entering a member's pourings for a run of dates: building the dated grid, tidying a row
 * as cells are left, moving with Enter, and saving the rows. The first tests call plain functions
 * on text cells and need no database. The save tests run SavePeriodPourings, which checks the
 * whole input first, then looks up a rate per row and writes the rows that have both a rate and
 * litres. A saved row replaces the member's earlier pouring of that date, shift and animal. Column
 * positions depend on the grid: Memberwise has a degree column before the SNF, Card does not.
 */
#include "CollectionFixture.h"

#include "collection/PeriodEntry.h"

namespace kovrel::test {
namespace {

using namespace collection;

QStringList cells(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out.append(QString::fromLatin1(t));
    return out;
}

// One call of BuildPeriodRows and what it should give. The labels run fat, SNF, degree for the cow
// and then the same three for the buffalo; cowClr and buffClr are the degree labels expected
// afterwards.
struct BuildCase {
    const char* name;
    PeriodGrid grid;
    const char* animal;
    QDate first;
    QDate last;
    FixedLabels labels;
    QList<QStringList> rows; // empty with built false
    bool built;
    const char* cowClr;
    const char* buffClr;
};

TEST(PeriodRowsTest, BuildsOneRowPerDateWithTheAnimalsFixedValues)
{
    // A label of 0 means no fixed value: its cell in the built row stays empty rather than showing
    // 0.
    const FixedLabels none{"0", "0", "", "0", "0", ""};
    // The buffalo degree label starts as old and has no fixed fat or SNF behind it, so building
    // must hand it back untouched.
    const FixedLabels fixedCow{"4.5", "8.5", "", "0", "0", "old"};
    const FixedLabels fixedBuff{"4.5", "8.5", "", "6.5", "9", ""};
    const FixedLabels snfOnly{"0", "8.5", "", "0", "0", ""};
    // The degrees fit SNF = degree / 4 + 0.21 x fat + 0.36, shown to one decimal. For cow 4.5 and
    // 8.5 that is 4 x (8.5 - 0.945 - 0.36) = 28.78, shown as 28.8; for buffalo 6.5 and 9 it is 4 x
    // (9 - 1.365 - 0.36) = 29.1. Both ends of the period get a row, so 31 May to 2 June makes
    // three.
    const BuildCase cases[] = {
        {"one day",
         PeriodGrid::Memberwise,
         "gaaya",
         {2026, 6, 5},
         {2026, 6, 5},
         none,
         {cells({"05.06.2026", "", "", "", ""})},
         true,
         "",
         ""},
        {"three days over a month end",
         PeriodGrid::Memberwise,
         "gaaya",
         {2026, 5, 31},
         {2026, 6, 2},
         none,
         {cells({"31.05.2026", "", "", "", ""}), cells({"01.06.2026", "", "", "", ""}),
          cells({"02.06.2026", "", "", "", ""})},
         true,
         "",
         ""},
        {"last before first", PeriodGrid::Memberwise, "gaaya", {2026, 6, 5}, {2026, 6, 4}, none, {}, false, "", ""},
        {"no animal", PeriodGrid::Memberwise, " ", {2026, 6, 5}, {2026, 6, 5}, none, {}, false, "", ""},
        {"fixed cow fat and SNF give the degree",
         PeriodGrid::Memberwise,
         "gaaya",
         {2026, 6, 5},
         {2026, 6, 5},
         fixedCow,
         {cells({"05.06.2026", "", "4.5", "28.8", "8.5"})},
         true,
         "28.8",
         "old"},
        {"a buffalo member takes the buffalo labels",
         PeriodGrid::Memberwise,
         "mhOsa",
         {2026, 6, 5},
         {2026, 6, 5},
         fixedBuff,
         {cells({"05.06.2026", "", "6.5", "29.1", "9"})},
         true,
         "28.8",
         "29.1"},
        {"fixed SNF without fat leaves the degree label as it is",
         PeriodGrid::Memberwise,
         "gaaya",
         {2026, 6, 5},
         {2026, 6, 5},
         snfOnly,
         {cells({"05.06.2026", "", "", "", "8.5"})},
         true,
         "",
         ""},
        {"the card has no degree column",
         PeriodGrid::Card,
         "gaaya",
         {2026, 6, 5},
         {2026, 6, 6},
         fixedCow,
         {cells({"05.06.2026", "", "4.5", "8.5"}), cells({"06.06.2026", "", "4.5", "8.5"})},
         true,
         "28.8",
         "old"},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = BuildPeriodRows(c.grid, Morning, QString::fromLatin1(c.animal), c.first, c.last, c.labels);
        ASSERT_EQ(built.has_value(), c.built);
        if (!built)
            continue;
        EXPECT_EQ(built->rows, c.rows);
        // Both degree labels are worked out whatever the member's animal: the buffalo case still
        // expects 28.8 for the cow.
        EXPECT_EQ(built->cowClr, QString::fromLatin1(c.cowClr));
        EXPECT_EQ(built->buffClr, QString::fromLatin1(c.buffClr));
    }
}

// left is the column being left: 1 litres, 2 fat, then 3 degree and 4 SNF in the Memberwise grid,
// or 3 SNF in the Card grid.
struct TidyCase {
    const char* name;
    PeriodGrid grid;
    QStringList row;
    int left;
    double fixSnfCow;
    QStringList want;
};

TEST(PeriodRowsTest, LeavingACellTidiesTheRow)
{
    // In the Memberwise grid a degree gives the SNF, whichever of litres, fat or degree is left:
    // 28 / 4 + 0.21 x 4.5 + 0.36 = 8.305, shown as 8.3. Leaving the SNF turns it round and the
    // degree follows from it, so 8.3 brings back 28.0. A fixed SNF of 8.5 is put in instead of the
    // derived one. An empty degree derives no SNF, which keeps a blank row at 0 instead of 0.4.
    const TidyCase cases[] = {
        {"litres get three decimals, an empty fat 0", PeriodGrid::Memberwise, cells({"d", "5", "", "", ""}), 1, 0,
         cells({"d", "5.000", "0", "0", "0"})},
        {"fat and degree give the SNF", PeriodGrid::Memberwise, cells({"d", "", "4.5", "28", ""}), 1, 0,
         cells({"d", "0", "4.5", "28", "8.3"})},
        {"leaving the SNF then gives the degree back", PeriodGrid::Memberwise, cells({"d", "", "4.5", "28", "8.3"}), 4,
         0, cells({"d", "0", "4.5", "28.0", "8.3"})},
        {"a degree without fat, leaving the degree", PeriodGrid::Memberwise, cells({"d", "", "", "28", ""}), 3, 0,
         cells({"d", "0", "0", "28", "7.4"})},
        {"a typed SNF without a degree gives the degree", PeriodGrid::Memberwise, cells({"d", "", "4.5", "", "8.5"}), 4,
         0, cells({"d", "0", "4.5", "28.8", "8.5"})},
        {"the degree overrides a typed SNF", PeriodGrid::Memberwise, cells({"d", "", "4.5", "28", "9.9"}), 2, 0,
         cells({"d", "0", "4.5", "28", "8.3"})},
        {"the fixed SNF wins over the degree", PeriodGrid::Memberwise, cells({"d", "", "4.5", "28", ""}), 2, 8.5,
         cells({"d", "0", "4.5", "28", "8.5"})},
        {"a fat of 04.50 is written plainly", PeriodGrid::Memberwise, cells({"d", "", "04.50", "", ""}), 2, 0,
         cells({"d", "0", "4.5", "0", "0"})},
        {"card: letters in the SNF become 0", PeriodGrid::Card, cells({"d", "2", "4.5", "ab"}), 1, 0,
         cells({"d", "2.000", "4.5", "0"})},
        {"card: the SNF stays as typed, nothing derived", PeriodGrid::Card, cells({"d", "", "04.5", "08.5"}), 3, 0,
         cells({"d", "0", "4.5", "08.5"})},
        {"card: 8.55 stays", PeriodGrid::Card, cells({"d", "1", "4.5", "8.55"}), 3, 8.5,
         cells({"d", "1.000", "4.5", "8.55"})},
    };
    for (const TidyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Tidying changes the row in place, so it works on a copy of the case's row.
        QStringList row = c.row;
        tidyPeriodRow(c.grid, row, c.left, Cow, c.fixSnfCow, 0);
        EXPECT_EQ(row, c.want);
    }
}

struct WalkCase {
    PeriodGrid grid;
    bool snfMode;
    const char* animal;
    double fixSnfCow;
    double fixSnfBuff;
    std::optional<int> last;
};

TEST(PeriodRowsTest, EnterWalksToTheLastColumnOfTheWorking)
{
    // Without SNF working, Enter stops at the fat, column 2. With it, the walk ends at the SNF,
    // column 4 or 3 by grid, unless the member's own animal has a fixed SNF above 0: a cow value
    // of 8.5 shortens a cow's row to 2 but leaves a buffalo's at 4. No animal or a negative fixed
    // SNF gives no last column.
    const WalkCase cases[] = {
        {PeriodGrid::Memberwise, false, "gaaya", 0, 0, 2},
        {PeriodGrid::Memberwise, false, "xyz", 0, 0, 2},
        {PeriodGrid::Memberwise, true, "gaaya", 0, 0, 4},
        {PeriodGrid::Memberwise, true, "gaaya", 8.5, 0, 2},
        {PeriodGrid::Memberwise, true, "mhOsa", 8.5, 0, 4},
        {PeriodGrid::Memberwise, true, "mhOsa", 0, 9, 2},
        {PeriodGrid::Memberwise, true, "", 0, 0, std::nullopt},
        {PeriodGrid::Card, false, "gaaya", 0, 0, 2},
        {PeriodGrid::Card, true, "gaaya", 0, 0, 3},
        {PeriodGrid::Card, true, "mhOsa", 0, 9, 2},
        {PeriodGrid::Card, true, "gaaya", -1, 0, std::nullopt},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.grid) << c.snfMode << c.animal << c.fixSnfCow << c.fixSnfBuff);
        EXPECT_EQ(periodLastColumn(c.grid, c.snfMode, QString::fromLatin1(c.animal), c.fixSnfCow, c.fixSnfBuff),
                  c.last);
    }
    // Along the row, then the next row's litres, then the first row's date.
    EXPECT_EQ(periodEnterMove({1, 1}, 3, 2), (GridCell{1, 2}));
    // Rows count from 1, with 3 rows here, and the last argument is the last column: from column 2
    // of row 3 the walk wraps to row 1.
    EXPECT_EQ(periodEnterMove({1, 2}, 3, 2), (GridCell{2, 1}));
    EXPECT_EQ(periodEnterMove({3, 2}, 3, 2), (GridCell{1, 0}));
    EXPECT_EQ(periodEnterMove({2, 0}, 3, 4), (GridCell{2, 1}));
}

// The first key after entering a cell replaces its text, whatever the litres cell holds.
TEST(PeriodRowsTest, TheFirstKeyReplacesLaterOnesAppend)
{
    EXPECT_EQ(typeIntoCell(QStringLiteral("4.5"), true, u'3'), QStringLiteral("3"));
    EXPECT_EQ(typeIntoCell(QStringLiteral("3"), false, u'.'), QStringLiteral("3."));
}

class PeriodSaveTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addMember(15, QStringLiteral("raama"), BothAnimals, QStringLiteral("gaava"), 100.5, 3);
        addMember(16, QStringLiteral("saama"), Buffalo, QStringLiteral("pur"));
        // The dates matter for the same fat and SNF: 4.5 and 8.3 cost 30 from 31 March and 32.5
        // from 15 April. 4.5 and 8.5 appear on 1 April alone, so a pouring of 20 April must reach
        // back past the newer 15 April row for 31. A rate is thus found by the newest row holding
        // that pair, not by the newest date of the centre.
        chart(QStringLiteral("FatSnfRateEnglishCow"), "gaava", {2026, 3, 31}, 4.5, 8.3, 30);
        chart(QStringLiteral("FatSnfRateEnglishCow"), "gaava", {2026, 4, 15}, 4.5, 8.3, 32.5);
        chart(QStringLiteral("FatSnfRateEnglishCow"), "pur", {2026, 4, 15}, 4.5, 8.3, 99);
        chart(QStringLiteral("FatSnfRateEnglishBuff"), "gaava", {2026, 4, 1}, 6.5, 9, 45);
        chart(QStringLiteral("FatSnfRateEnglishCow"), "gaava", {2026, 4, 1}, 4.5, 8.5, 31);
    }
    // The same date serves as start and end. The table name goes into the text because SQL takes
    // no bound parameter for it.
    void chart(const QString& table, const char* group, const QDate& to, double fat, double snf, double rate)
    {
        db().execute(QStringLiteral("INSERT INTO %1 (FromDate, ToDate, RateGrp, Fat, Snf, Rate) VALUES (?,?,?,?,?,?)")
                         .arg(table),
                     {to, to, QString::fromLatin1(group), fat, snf, rate});
    }
    // A valid input for member 15 with the cow, which a test may then bend. The period and the
    // built period agree here; the trailing blank in the centre has to be gone in the stored rows.
    PeriodSaveInput input(const QDate& first, const QDate& last, QList<QStringList> rows,
                          PeriodGrid grid = PeriodGrid::Memberwise)
    {
        PeriodSaveInput in;
        in.grid = grid;
        in.shift = Morning;
        in.first = in.builtFirst = first;
        in.last = in.builtLast = last;
        in.memberNo = QStringLiteral("15");
        in.memberName = QStringLiteral("raama");
        in.animal = Cow;
        in.centre = QStringLiteral("gaava ");
        in.rows = std::move(rows);
        return in;
    }
    // Reads the pourings in the order they were inserted, so a replaced pouring shows up at the
    // end instead of in its old place. NULL reads as empty text.
    std::string pourings()
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, MemberName, Animal, "
                 "Liters, "
                 "Fat, Rate, Amount, TranId, ActualCollectionTime, City, CLR, SNF, CowTransport, BuffTransport, "
                 "CowCommission, BuffCommission, CowDep, BuffDep, ExtraAmount FROM MilkCollections ORDER BY rowid"))) {
            QStringList v;
            for (int i = 0; i < r.count(); ++i)
                v.append(r.value(i).toString());
            out.append(v.join(u'|'));
        }
        return out.join(u'\n').toStdString();
    }
};

// Every row is written with all 23 columns, priced by the chart version on or before its date, and the
// member's earlier pouring of the date, shift and animal goes; the new one takes the next number.
TEST_F(PeriodSaveTest, SavesEachPricedRowReplacingTheMembersEarlierPouring)
{
    db().execute(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, MemberName, Animal, Liters) VALUES (1, '2026-04-20', 'sakaL', 4, 15, 'raama', "
                       "'gaaya', 7), (1, '2026-04-20', 'sakaL', 2, 16, 'saama', 'mhOsa', 3)"));
    const PeriodSaveInput in = input({2026, 4, 10}, {2026, 4, 20}, {});
    PeriodSaveInput withRows = in;
    // One blank row per day, both ends included: 11 rows, with index 0 for 10 April and index 10
    // for 20 April.
    for (QDate d = in.first; d <= in.last; d = d.addDays(1))
        withRows.rows.append(cells({"", "", "", "", ""}));
    withRows.rows[0] = cells({"10.04.2026", "5.000", "4.5", "28", "8.3"});
    withRows.rows[10] = cells({"20.04.2026", "5.000", "4.5", "28", "8.3"});
    for (int i = 1; i < 10; ++i)
        withRows.rows[i][0] = periodDateText(in.first.addDays(i));
    withRows.rows[1][1] = QStringLiteral("2"); // fat 0, SNF 0: no rate
    const PeriodSaveResult r = SavePeriodPourings(db(), 1, withRows);
    EXPECT_EQ(r.refusal, PeriodRefusal::None);
    EXPECT_EQ(r.written, 2);
    // Rows 1 to 9 each report a missing rate, the blank ones without litres too.
    EXPECT_EQ(r.rateMessages.size(), 9);
    EXPECT_EQ(r.rateMessages.value(0), QStringLiteral("Rate not found for Fat = 0  and SNF = 0  Record Not Saved..."));
    EXPECT_EQ(r.lastRate, QStringLiteral("32.50"));
    // Number 4 was the highest of 20 April and belonged to the replaced pouring, yet the new one
    // is 5: the next number still counts the old pouring. Member 16's pouring keeps number 2.
    // Rates follow the dates: 5 x 30 = 150 on 10 April, 5 x 32.5 = 162.5 on 20 April.
    EXPECT_EQ(pourings(), "1|2026-04-20|sakaL|2|16|saama|mhOsa|3||||0|||||0|0|0|0|0|0|0\n"
                          "1|2026-04-10|sakaL|1|15|raama|gaaya|5|4.5|30|150|0||gaava|28|8.3|0|0|0|0|0|0|0\n"
                          "1|2026-04-20|sakaL|5|15|raama|gaaya|5|4.5|32.5|162.5|0||gaava|28|8.3|0|0|0|0|0|0|0");
    // Closing litres follow the pourings; the balance stays.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     110.5);
    EXPECT_DOUBLE_EQ(balance(15), 0);
}

// A row without a rate, or without litres, writes nothing and keeps the pouring saved before.
TEST_F(PeriodSaveTest, ARowPricedAtZeroKeepsTheEarlierPouring)
{
    db().execute(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, MemberName, Animal, Liters) VALUES (1, '2026-04-20', 'sakaL', 4, 15, 'raama', "
                       "'gaaya', 7)"));
    // The rate 32.5 is found here, so there is no message; it is the 0 litres that keep the row
    // from being written.
    const PeriodSaveResult r = SavePeriodPourings(
        db(), 1, input({2026, 4, 20}, {2026, 4, 20}, {cells({"20.04.2026", "0", "4.5", "28", "8.3"})}));
    EXPECT_EQ(r.written, 0);
    EXPECT_TRUE(r.rateMessages.isEmpty());
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CollectionNo = 4")), 1);
}

// The card prices and stores absolute fat and SNF, CLR 0; chart cells compare exactly.
TEST_F(PeriodSaveTest, TheCardStoresAbsoluteValuesAndNoDegree)
{
    // Card rows hold date, litres, fat, SNF. The fat of -4.5 is priced and stored as 4.5, at 2 x
    // 31 = 62. The SNF of 8.55 is not rounded to the 8.5 in the chart, so that row finds no rate.
    const PeriodSaveResult r = SavePeriodPourings(
        db(), 1,
        input({2026, 4, 20}, {2026, 4, 21},
              {cells({"20.04.2026", "2.000", "-4.5", "8.5"}), cells({"21.04.2026", "1", "4.5", "8.55"})},
              PeriodGrid::Card));
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.rateMessages,
              QStringList{QStringLiteral("Rate not found for Fat = 4.5  and SNF = 8.55  Record Not Saved...")});
    EXPECT_EQ(pourings(), "1|2026-04-20|sakaL|1|15|raama|gaaya|2|4.5|31|62|0||gaava|0|8.5|0|0|0|0|0|0|0");
}

// Each member is priced from its own centre; a buffalo pouring from the buffalo chart.
TEST_F(PeriodSaveTest, PricesByTheMembersCentreAndAnimal)
{
    // Member 16 is set up as a buffalo member but pours cow milk in the second case: the animal of
    // the input picks the chart.
    struct Case {
        const char* member;
        const char* name;
        const char* animal;
        const char* centre;
        QStringList row;
        const char* rate;
    } cases[] = {
        {"15", "raama", "gaaya", "gaava", cells({"20.04.2026", "1", "4.5", "28", "8.3"}), "32.50"},
        {"16", "saama", "gaaya", "pur", cells({"20.04.2026", "1", "4.5", "28", "8.3"}), "99.00"},
        {"15", "raama", "mhOsa", "gaava", cells({"20.04.2026", "1", "6.5", "", "9"}), "45.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centre);
        PeriodSaveInput in = input({2026, 4, 20}, {2026, 4, 20}, {c.row});
        in.memberNo = QString::fromLatin1(c.member);
        in.memberName = QString::fromLatin1(c.name);
        in.animal = QString::fromLatin1(c.animal);
        in.centre = QString::fromLatin1(c.centre);
        EXPECT_EQ(SavePeriodPourings(db(), 1, in).lastRate, QString::fromLatin1(c.rate));
    }
}

// Refused before anything is priced, with the message and the box to go back to.
TEST_F(PeriodSaveTest, RefusesAWrongMemberAnimalCentreOrPeriod)
{
    // Each case starts from an input that would save and spoils one field, so the refusal can come
    // from that field alone. Silent stands apart: no message and no box to go to.
    struct Case {
        const char* name;
        std::function<void(PeriodSaveInput&)> change;
        PeriodRefusal refusal;
        QString message;
        PeriodBox focus;
    } cases[] = {
        {"no shift",
         [](PeriodSaveInput& in) { in.shift = QStringLiteral(" "); },
         PeriodRefusal::Silent,
         {},
         PeriodBox::None},
        {"no member", [](PeriodSaveInput& in) { in.memberNo.clear(); }, PeriodRefusal::NoMember, NoMemberNameMessage,
         PeriodBox::MemberName},
        {"a number and another member's name", [](PeriodSaveInput& in) { in.memberName = QStringLiteral("saama"); },
         PeriodRefusal::NoMember, NoMemberNameMessage, PeriodBox::MemberName},
        {"no such member", [](PeriodSaveInput& in) { in.memberNo = QStringLiteral("99"); }, PeriodRefusal::NoMember,
         NoMemberNameMessage, PeriodBox::MemberName},
        {"both animals", [](PeriodSaveInput& in) { in.animal = BothAnimals; }, PeriodRefusal::NoAnimal, NoAnimalMessage,
         PeriodBox::Animal},
        {"no centre", [](PeriodSaveInput& in) { in.centre = QStringLiteral("  "); }, PeriodRefusal::NoCentre,
         NoCentreMessage, PeriodBox::None},
        {"a period changed after OK", [](PeriodSaveInput& in) { in.last = in.last.addDays(1); },
         PeriodRefusal::PeriodChanged, PeriodChangedMessage, PeriodBox::FirstDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeriodSaveInput in = input({2026, 4, 20}, {2026, 4, 20}, {cells({"20.04.2026", "1", "4.5", "28", "8.3"})});
        // For the changed period just last moves; builtLast keeps the date the rows were built
        // for, and the two no longer agree.
        c.change(in);
        const PeriodSaveResult r = SavePeriodPourings(db(), 1, in);
        EXPECT_EQ(r.refusal, c.refusal);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_TRUE(r.rateMessages.isEmpty());
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0);
    }
}

// A row in a paid period is not written and is named by date; the others are.
TEST_F(PeriodSaveTest, KeepsPaidRowsOutAndNamesThem)
{
    // The payment's last day is inside it, so 20 April is paid and 21 April is free.
    addPayment(15, {2026, 4, 1}, {2026, 4, 20});
    const PeriodSaveResult r = SavePeriodPourings(
        db(), 1,
        input({2026, 4, 20}, {2026, 4, 21},
              {cells({"20.04.2026", "1", "4.5", "28", "8.3"}), cells({"21.04.2026", "1", "4.5", "28", "8.3"})}));
    EXPECT_EQ(r.written, 1);
    EXPECT_EQ(r.paidMessage, PeriodPaidMessage + QStringLiteral("20/04/2026"));
    EXPECT_EQ(count(QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate = '2026-04-21'")), 1);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

} // namespace
} // namespace kovrel::test
