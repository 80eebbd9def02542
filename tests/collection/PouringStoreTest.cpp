/*
 * Drives PouringStore against an SQLite database and reads the tables back after saves, edits,
 * recalls and deletes. One save touches MilkCollections, its shift copy MilkCollectionsTemp,
 * MilkReceipt, the per-can lines, the shift's DailyExpenses row, and the member's balance and
 * closing litres, so the tests look at these together. A pouring is known by date, shift and
 * number: saving under a number already there is an edit. loadShift fills the shift copy that the
 * totals are read from. Settings are passed in with the call, which lets a test switch booking at
 * collection or repeated pourings on and off without storing them.
 */
#include "CollectionFixture.h"

#include "collection/ShiftTotals.h"
#include "core/NewInstallation.h"
#include "core/Numbers.h"

#include <QSqlDriver>
#include <functional>
#include <sqlite3.h>

namespace kovrel::test {
namespace {

using namespace collection;

// Members 15 and 16 belong to different animals, and 15 opens with 100.5 cow and 3 buffalo litres,
// the base of the closing litres expected below.
class PouringStoreTest : public CollectionTest {
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        addMember(15, QStringLiteral("raama"), Cow, QStringLiteral("gaava"), 100.5, 3);
        addMember(16, QStringLiteral("saama"), Buffalo);
        settings = readPouringSettings(db(), 1);
    }
    // Constructed with the fixture object, ahead of SetUp; settings are read later, once the base
    // fixture has been set up.
    PouringStore store{db(), 1};
    PouringSettings settings;
};

TEST_F(PouringStoreTest, NewPouringFillsEveryTableInOneSave)
{
    Pouring p = pouring(1, 15, QStringLiteral("raama"), 10.25, 4.5, 32.4);
    // The amount is 10.25 x 32.4 = 332.1, and with booking at collection it becomes the member's
    // balance, side C.
    p.amount = 332.1;
    p.cowCommission = 5;
    p.entryMode = EntryAuto;
    settings.purchaseEntry = PurchaseAtCollection;
    ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
    const QString want = QStringLiteral("1|2026-06-05|sakaL|1|15|raama|gaaya|10.25|4.5|32.4|332.1|0|7.05|gaava|28|8.5|"
                                        "0|0|5|0|0|0|0|Auto");
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")), QStringList{want});
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollectionsTemp")), QStringList{want});
    EXPECT_EQ(tableRows(QStringLiteral("MilkReceipt")),
              QStringList{QStringLiteral("1|2026-06-05|sakaL|1|15|raama|gaaya|10.25|4.5|32.4|332.1|7.05|gaava")});
    EXPECT_DOUBLE_EQ(balance(15), 332.1);
    EXPECT_EQ(value(QStringLiteral("SELECT ClosingDorC FROM MembersMaster WHERE MemberNo = 15")).toString(), "C");
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     110.75);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT BuffClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     3);
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 1);
    EXPECT_EQ(store.nextNumber(day, Morning), 2);
    EXPECT_EQ(store.nextSavedNumber(day, Morning), 2);
    EXPECT_EQ(store.nextSavedNumber(day, Evening), 1);
}

TEST_F(PouringStoreTest, EditKeepsKeyAndEntryModeAndMovesTheBalance)
{
    settings.purchaseEntry = PurchaseAtCollection;
    Pouring p = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
    p.entryMode = EntryAuto;
    ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
    // A new pouring has 0 in both columns. Setting them here shows that the edit leaves them alone
    // instead of writing the row anew.
    db().execute(QStringLiteral("UPDATE MilkCollections SET TranId = 9, ExtraAmount = 2"));

    // Same member, new litres: the balance follows by new - old.
    p.liters = 12;
    // 300 was booked and 360 is the new amount, so 60 is added. The entry mode given below is
    // ignored: it stays the one of the first save, while the time is taken over.
    p.amount = 360;
    p.entryMode = EntryManual;
    p.time = QStringLiteral("7.30");
    ASSERT_EQ(store.save(p, settings), SaveOutcome::Edited);
    EXPECT_DOUBLE_EQ(balance(15), 360);
    const auto r = db().record(QStringLiteral("SELECT CollectionNo, TranId, ExtraAmount, EntryMode, "
                                              "ActualCollectionTime, Liters FROM MilkCollections"));
    EXPECT_EQ(r->value(0).toInt(), 1);
    EXPECT_EQ(r->value(1).toInt(), 9);
    EXPECT_EQ(r->value(2).toDouble(), 2);
    EXPECT_EQ(r->value(3).toString(), EntryAuto);
    EXPECT_EQ(r->value(4).toString(), "7.30");
    EXPECT_EQ(r->value(5).toDouble(), 12);

    // Moved to another member: taken off the first, given to the second; both closing litres recomputed.
    p.memberNo = 16;
    // The number stays 1, so this is still an edit. Member 15 falls back to 0 and 100.5; member
    // 16, a buffalo member, gets 12 cow litres because the pouring's animal decides.
    p.memberName = QStringLiteral("saama");
    ASSERT_EQ(store.save(p, settings), SaveOutcome::Edited);
    EXPECT_DOUBLE_EQ(balance(15), 0);
    EXPECT_DOUBLE_EQ(balance(16), 360);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     100.5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 16")).toDouble(),
                     12);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

TEST_F(PouringStoreTest, BalanceOnlyMovesWhenPurchaseIsBookedAtCollection)
{
    // With the purchase booked elsewhere neither the save nor the delete touches the balance; a
    // delete that took 300 off anyway would leave -300.
    settings.purchaseEntry = QStringLiteral("Payment");
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    EXPECT_DOUBLE_EQ(balance(15), 0);
    ASSERT_EQ(store.deleteOne(day, Morning, 1, settings), DeleteOutcome::Deleted);
    EXPECT_DOUBLE_EQ(balance(15), 0);
}

TEST_F(PouringStoreTest, BalanceSideFollowsTheSign)
{
    // UpdateMemberBalance adds the amount to the stored balance and sets the side from the sum:
    // above 0 is C, 0 or less is D. So -80 + 80 = 0 reads D, and a NULL balance counts as 0.
    const struct {
        QVariant stored;
        double amount;
        double want;
        const char* side;
    } cases[] = {{-50.0, 80, 30, "C"}, {-80.0, 80, 0, "D"}, {QVariant(), 80, 80, "C"}, {10.0, -20, -10, "D"}};
    for (const auto& c : cases) {
        db().execute(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = ? WHERE MemberNo = 15"), {c.stored});
        store.UpdateMemberBalance(15, c.amount);
        EXPECT_DOUBLE_EQ(balance(15), c.want);
        EXPECT_EQ(value(QStringLiteral("SELECT ClosingDorC FROM MembersMaster WHERE MemberNo = 15")).toString(),
                  QString::fromLatin1(c.side));
    }
}

TEST_F(PouringStoreTest, ClosingLitresSumEveryDateOfTheAnimal)
{
    store.save(pouring(1, 15, QStringLiteral("raama"), 10.25, 4.5, 30), settings);
    // Number 1 may occur again because the date differs. Cow: 100.5 + 10.25 + 12 = 122.75;
    // buffalo: 3 + 4 = 7.
    Pouring earlier = pouring(1, 15, QStringLiteral("raama"), 12, 4.5, 30);
    earlier.date = day.addDays(-3);
    store.save(earlier, settings);
    store.save(pouring(2, 15, QStringLiteral("raama"), 4, 6.5, 40, Buffalo), settings);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     122.75);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT BuffClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     7);
}

// Each save and delete leaves the closing litres of both animals of every member it touched at what the
// opening plus every pouring of the member stores, worked out again afterwards to the same figure.
TEST_F(PouringStoreTest, ClosingLitresAreWhatTheRecomputeStores)
{
    using Store = PouringStore;
    // A year of pourings (two shifts a day) of one member and animal, the last one of other litres,
    // with the closing litres the year's saves left.
    auto year = [this](qint64 member, const QString& animal, double liters, double last) {
        // i runs from 0 to 729: i / 2 is whole-number division and gives the day, 0 to 364, and i
        // % 2 the shift. That covers 1 April 2026 to 31 March 2027. Number 500 keeps clear of the
        // numbers 1 and 2 that the cases save.
        db().execute(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 729) "
                "INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                "MemberName, Animal, Liters, Fat, Rate, Amount, City) SELECT 1, date('2026-04-01', '+' || (i / 2) || "
                "' days'), CASE i % 2 WHEN 0 THEN ? ELSE ? END, 500, ?, 'x', ?, CASE i WHEN 729 THEN ? ELSE ? END, "
                "4.5, "
                "30, 300, 'gaava' FROM n"),
            {Morning, Evening, member, animal, last, liters});
        // The rows went in by plain SQL, so the closing litres have to be brought up to date here.
        store.UpdateMemberClosingLitres(member);
    };
    // Saves the pouring and saves it again changed, under the same number. A failed ASSERT leaves
    // just this lambda; the case's comparisons still run.
    auto edit = [this](Pouring p, const std::function<void(Pouring&)>& change) {
        ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
        change(p);
        ASSERT_EQ(store.save(p, settings), SaveOutcome::Edited);
    };
    const Pouring cow15 = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
    const Pouring buff16 = pouring(2, 16, QStringLiteral("saama"), 5, 6.5, 40, Buffalo);
    struct Case {
        const char* name;
        std::function<void(Store&)> steps;
        // Expected closing litres after the steps, for each member and animal; untouched figures
        // stay at 100.5 and 3 for member 15 and 0 for member 16.
        double cow15, buff15, cow16, buff16;
    };
    const Case cases[] = {
        {"new pouring", [&](Store& s) { s.save(pouring(1, 15, QStringLiteral("raama"), 10.25, 4.5, 30), settings); },
         110.75, 3, 0, 0},
        {"edit of the litres", [&](Store&) { edit(cow15, [](Pouring& p) { p.liters = 12.35; }); }, 112.85, 3, 0, 0},
        {"edit to another member",
         [&](Store&) {
             edit(cow15, [](Pouring& p) {
                 p.memberNo = 16;
                 p.memberName = QStringLiteral("saama");
             });
         },
         100.5, 3, 10, 0},
        {"edit of the animal", [&](Store&) { edit(cow15, [](Pouring& p) { p.animal = Buffalo; }); }, 100.5, 13, 0, 0},
        {"edit to another member and animal",
         [&](Store&) {
             edit(cow15, [](Pouring& p) {
                 p.memberNo = 16;
                 p.animal = Buffalo;
                 p.liters = 7.4;
             });
         },
         100.5, 3, 0, 7.4},
        {"delete of one pouring",
         [&](Store& s) {
             s.save(cow15, settings);
             s.save(pouring(2, 15, QStringLiteral("raama"), 4.5, 4.5, 30), settings);
             // The second pouring stays: 100.5 + 4.5 = 105.
             ASSERT_EQ(s.deleteOne(day, Morning, 1, settings), DeleteOutcome::Deleted);
         },
         105, 3, 0, 0},
        {"delete of the member's pouring",
         [&](Store& s) {
             s.save(cow15, settings);
             s.save(buff16, settings);
             ASSERT_EQ(s.deleteMembersPouring(day, Morning, 2, 16, settings), DeleteOutcome::Deleted);
         },
         110.5, 3, 0, 0},
        {"delete of a shift",
         [&](Store& s) {
             s.save(cow15, settings);
             s.save(buff16, settings);
             Pouring evening = pouring(1, 15, QStringLiteral("raama"), 2, 4.5, 30);
             evening.shift = Evening;
             s.save(evening, settings);
             s.loadShift(day, Morning);
             ASSERT_EQ(s.deleteShift(day, Morning, settings), DeleteOutcome::Deleted);
         },
         102.5, 3, 0, 0},
        // 100.5 + 8,091.56 in single precision is 8,192.061.
        {"a year behind, then a pouring",
         [&](Store& s) {
             // 729 x 11.07 + 11.53 = 8,081.56; the pouring adds 10 and the opening 100.5.
             year(15, Cow, 11.07, 11.53);
             s.save(cow15, settings);
         },
         8192.061, 3, 0, 0},
        {"a year behind, a pouring and its delete",
         [&](Store& s) {
             // Without the 10 litres the figure is 8,182.06. Taking 10 off the stored 8,192.061
             // would give 8,182.061, which is not what a fresh sum stores.
             year(15, Cow, 11.07, 11.53);
             s.save(cow15, settings);
             ASSERT_EQ(s.deleteOne(day, Morning, 1, settings), DeleteOutcome::Deleted);
         },
         8182.06, 3, 0, 0},
        {"litres finer than hundredths",
         [&](Store& s) {
             s.save(pouring(1, 15, QStringLiteral("raama"), 10.125, 4.5, 30), settings);
             s.save(pouring(2, 15, QStringLiteral("raama"), 100, 4.5, 30), settings);
         },
         210.625, 3, 0, 0},
        // Past 100,000 litres seven digits keep one decimal: the stored 100,000.0 no longer holds the year.
        {"a year past what seven digits hold",
         [&](Store& s) {
             // 729 x 137 + 127.04 = 100,000.04, stored as 100,000.0. Adding 10.02 to the stored
             // figure would end on 100,010.0, while the sum over the rows is 100,010.06 and is
             // kept as 100,010.1.
             year(16, Buffalo, 137, 127.04);
             s.save(pouring(2, 16, QStringLiteral("saama"), 10.02, 6.5, 40, Buffalo), settings);
         },
         100.5, 3, 0, 100010.1},
        {"an animal word that counts for neither",
         [&](Store& s) {
             Pouring p = cow15;
             // The trailing blank makes it neither animal, so the pouring is saved and no closing
             // litres move.
             p.animal = QStringLiteral("gaaya ");
             s.save(p, settings);
         },
         100.5, 3, 0, 0},
    };
    auto closing = [this](qint64 member, const char* column) {
        // The column names come from this test only.
        return value(QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ?").arg(QLatin1String(column)),
                     {member})
            .toDouble();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database. Their pourings have to go first, since the two recomputes
        // below then fall back to the opening litres.
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp", "MilkCollectionsDetails"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // The member rows hold the figures their last save left.
        store.UpdateMemberClosingLitres(15);
        store.UpdateMemberClosingLitres(16);
        c.steps(store);
        // Read before the recompute below overwrites them: these are the figures the steps
        // themselves left.
        const double stored[] = {closing(15, "CowClosingLits"), closing(15, "BuffClosingLits"),
                                 closing(16, "CowClosingLits"), closing(16, "BuffClosingLits")};
        // Exact equality, not a tolerance: however a save arrives at the figure, it must end on
        // the very number the full sum stores.
        EXPECT_EQ(stored[0], c.cow15);
        EXPECT_EQ(stored[1], c.buff15);
        EXPECT_EQ(stored[2], c.cow16);
        EXPECT_EQ(stored[3], c.buff16);
        store.UpdateMemberClosingLitres(15);
        store.UpdateMemberClosingLitres(16);
        EXPECT_EQ(stored[0], closing(15, "CowClosingLits"));
        EXPECT_EQ(stored[1], closing(15, "BuffClosingLits"));
        EXPECT_EQ(stored[2], closing(16, "CowClosingLits"));
        EXPECT_EQ(stored[3], closing(16, "BuffClosingLits"));
    }
}

TEST_F(PouringStoreTest, RefusedSavesWriteNoPouring)
{
    struct Case {
        const char* name;
        std::function<void(Pouring&)> change;
        int company;
        SaveOutcome want;
        // 1 where the refusal comes after the shift's DailyExpenses row has been made, 0 where it
        // comes before.
        int expenseRows;
    };
    // 32,768 is one above the largest signed 16-bit number, 32,767. The two dates outside lie one
    // day on either side of the year 1 April 2026 to 31 March 2027.
    const Case cases[] = {
        {"no company", [](Pouring&) {}, 0, SaveOutcome::NoCompany, 0},
        {"no centre", [](Pouring& p) { p.city = QStringLiteral("  "); }, 1, SaveOutcome::NoCentre, 0},
        {"before the year", [](Pouring& p) { p.date = QDate(2026, 3, 31); }, 1, SaveOutcome::OutsideYear, 0},
        {"after the year", [](Pouring& p) { p.date = QDate(2027, 4, 1); }, 1, SaveOutcome::OutsideYear, 0},
        {"no date", [](Pouring& p) { p.date = QDate(); }, 1, SaveOutcome::OutsideYear, 0},
        {"negative litres",
         [](Pouring& p) {
             p.liters = -10;
             p.amount = -300;
         },
         1, SaveOutcome::NegativeLitres, 0},
        {"no member", [](Pouring& p) { p.memberNo = 0; }, 1, SaveOutcome::Incomplete, 1},
        {"no amount", [](Pouring& p) { p.amount = 0; }, 1, SaveOutcome::Incomplete, 1},
        {"number beyond 16 bits", [](Pouring& p) { p.number = 32768; }, 1, SaveOutcome::Incomplete, 1},
        // Refused after the shift's expense row is made, in the same transaction: the row stays.
        {"not a member", [](Pouring& p) { p.memberNo = 99; }, 1, SaveOutcome::NotAMember, 1},
        {"a billed date",
         [this](Pouring& p) {
             // The bill ends on the pouring's own date, the payment in the next case starts on it:
             // both ends of a period count as paid.
             db().execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, MemberNo, FromDate, ToDate) VALUES "
                                         "(1, 15, ?, ?)"),
                          {p.date.addDays(-9), p.date});
         },
         1, SaveOutcome::Paid, 1},
        {"a paid date",
         [this](Pouring& p) {
             db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, MemberNo, FromDate, ToDate) VALUES "
                                         "(1, 15, ?, ?)"),
                          {p.date, p.date.addDays(9)});
         },
         1, SaveOutcome::Paid, 1},
        {"fat above 30", [](Pouring& p) { p.fat = 31; }, 1, SaveOutcome::BadFat, 1},
        {"negative rate", [](Pouring& p) { p.rate = -1; }, 1, SaveOutcome::BadRate, 1},
    };
    for (const Case& c : cases) {
        // A bill or payment from one case would turn the following ones into Paid, and a left
        // expense row would spoil the count.
        db().execute(QStringLiteral("DELETE FROM DailyExpenses"));
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM MilkPayments"));
        PouringStore s(db(), c.company);
        Pouring p = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
        c.change(p);
        EXPECT_EQ(s.save(p, settings), c.want) << c.name;
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), 0) << c.name;
        EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0) << c.name;
        EXPECT_EQ(count(QStringLiteral("MilkReceipt")), 0) << c.name;
        EXPECT_EQ(count(QStringLiteral("DailyExpenses")), c.expenseRows) << c.name;
        // A refusal must close the transaction it opened; one left open would take in the next
        // case's writes.
        EXPECT_FALSE(db().inTransaction()) << c.name;
    }
}

// An edit that would take a paid pouring from its member is refused; the shift's expense row, made first,
// stays, and the pouring is left as it was.
TEST_F(PouringStoreTest, AnEditOfAPaidPouringKeepsTheExpenseRowAndThePouring)
{
    ASSERT_EQ(store.save(pouring(1, 16, QStringLiteral("saama"), 10, 6.5, 40, Buffalo), settings), SaveOutcome::Saved);
    // The bill belongs to member 16, the present owner of number 1, and covers 31 May to 9 June.
    // The save asks for member 15, who has no bill, and is still refused: the stored member's
    // period counts as well as the new one's.
    db().execute(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, MemberNo, FromDate, ToDate) VALUES "
                                "(1, 16, ?, ?)"),
                 {day.addDays(-5), day.addDays(4)});
    // The first save made the row; with it gone, a count of 1 can only come from the refused save.
    db().execute(QStringLiteral("DELETE FROM DailyExpenses"));
    const QStringList before = tableRows(QStringLiteral("MilkCollections"));
    EXPECT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Paid);
    EXPECT_EQ(tableRows(QStringLiteral("MilkCollections")), before);
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 1);
    EXPECT_FALSE(db().inTransaction());
}

// Statements the action runs outside any transaction, BEGIN aside: each takes and drops the file lock.
int statementsOutsideTransactions(Database& db, const std::function<void()>& action)
{
    // Qt hands out the driver's own handle as a QVariant; the type name is checked before the
    // cast, as another driver would hold a different type.
    const QVariant h = db.handle().driver()->handle();
    sqlite3* handle = qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!handle) {
        ADD_FAILURE() << "not an SQLite connection";
        // -1 never equals the 0 the caller expects, so the test cannot pass without counting.
        return -1;
    }
    struct Count {
        sqlite3* db;
        int runs = 0;
    } count{handle};
    // Called as each statement starts. Autocommit is on as long as no transaction is open, so it
    // is still on when BEGIN starts, which is why BEGIN is left out by its text; when COMMIT
    // starts it is still off.
    auto counter = [](unsigned, void* count, void* statement, void*) {
        auto* c = static_cast<Count*>(count);
        if (sqlite3_get_autocommit(c->db) &&
            !QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).startsWith("BEGIN"))
            ++c->runs;
        return 0;
    };
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, counter, &count);
    action();
    // The callback points to count on this stack frame, so it has to be taken off before
    // returning.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return count.runs;
}

// A save's checks read inside its transactions, whatever the outcome.
TEST_F(PouringStoreTest, SaveReadsOnlyInsideItsTransactions)
{
    struct Case {
        const char* name;
        int number;
        qint64 member;
        QString animal;
        std::function<void(Pouring&)> change;
        SaveOutcome want;
    };
    // The cases build on each other: new takes number 2, while number 3 is refused each time and
    // stays free. Incomplete and outside the year would also be repeats of member 16's buffalo
    // pouring, so these two outcomes come ahead of the one for duplicates.
    const Case cases[] = {
        {"new", 2, 16, Buffalo, [](Pouring&) {}, SaveOutcome::Saved},
        {"edit", 1, 15, Cow, [](Pouring& p) { p.liters = 12; }, SaveOutcome::Edited},
        {"duplicate", 3, 15, Cow, [](Pouring&) {}, SaveOutcome::Duplicate},
        {"incomplete", 3, 16, Buffalo, [](Pouring& p) { p.amount = 0; }, SaveOutcome::Incomplete},
        {"outside the year", 3, 16, Buffalo, [](Pouring& p) { p.date = QDate(2027, 4, 1); }, SaveOutcome::OutsideYear},
    };
    settings.repeatCollection = No;
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    for (const Case& c : cases) {
        Pouring p = pouring(c.number, c.member, QStringLiteral("naava"), 10, 4.5, 30, c.animal);
        c.change(p);
        SaveOutcome got{};
        EXPECT_EQ(statementsOutsideTransactions(db(), [&] { got = store.save(p, settings); }), 0) << c.name;
        EXPECT_EQ(got, c.want) << c.name;
    }
}

// The year's first and last days are in it.
TEST_F(PouringStoreTest, TheYearsFirstAndLastDaysAreSaved)
{
    int number = 0;
    // Both days are let in, while 31 March 2026 and 1 April 2027 are refused in the cases above.
    for (const QDate& d : {QDate(2026, 4, 1), QDate(2027, 3, 31)}) {
        Pouring p = pouring(++number, 15, QStringLiteral("raama"), 10, 4.5, 30);
        p.date = d;
        EXPECT_EQ(store.save(p, settings), SaveOutcome::Saved) << d.toString(Qt::ISODate).toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 2);
}

TEST_F(PouringStoreTest, DuplicateOnlyRefusedWhenRepeatsAreOff)
{
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    Pouring again = pouring(2, 15, QStringLiteral("raama"), 5, 4.5, 30);
    // The duplicate check looks past the trailing blank, although the same word counts for neither
    // animal in the closing litres.
    again.animal = QStringLiteral("gaaya ");
    settings.repeatCollection = No;
    EXPECT_EQ(store.save(again, settings), SaveOutcome::Duplicate);
    // The expense row stays although the pouring was refused.
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 1);
    // Another animal of the same member is not a repeat, so number 2 goes in with repeats off.
    EXPECT_EQ(store.save(pouring(2, 15, QStringLiteral("raama"), 5, 6, 40, Buffalo), settings), SaveOutcome::Saved);
    settings.repeatCollection = Yes;
    EXPECT_EQ(store.save(pouring(3, 15, QStringLiteral("raama"), 5, 4.5, 30), settings), SaveOutcome::Saved);
    // Re-saving the same pouring is an edit, not a duplicate of itself.
    settings.repeatCollection = No;
    EXPECT_EQ(store.save(pouring(2, 15, QStringLiteral("raama"), 6, 6, 40, Buffalo), settings), SaveOutcome::Edited);
}

TEST_F(PouringStoreTest, ShiftLoadLeavesOutRowsNumberedZeroAndOtherShifts)
{
    store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings);
    store.save(pouring(2, 16, QStringLiteral("saama"), 10, 6.5, 40, Buffalo), settings);
    Pouring evening = pouring(1, 16, QStringLiteral("saama"), 3, 6.5, 40, Buffalo);
    evening.shift = Evening;
    store.save(evening, settings);
    // Put in by SQL under number 0. Its 99 litres would make the total 119.00 if the load took it
    // along.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal, Liters) VALUES (1, '2026-06-05', 'sakaL', 0, 15, 'gaaya', 99)"));
    store.loadShift(day, Morning);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 2);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp"), QStringLiteral("CollectionNo = 0")), 0);
    EXPECT_EQ(store.nextNumber(day, Morning), 3);
    ShiftTotals t;
    CalShiftLitres(shiftRows(db(), 1), t);
    EXPECT_EQ(t.totalLiters, "20.00");
    // Loading replaces the shift copy: the two morning rows are gone and one evening row is left.
    store.loadShift(day, Evening);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 1);
}

// A screen adds each saved pouring to the sums it holds; the panel must read as it would from the whole shift.
TEST_F(PouringStoreTest, TotalsAddedPouringByPouringEqualTheShiftsTotals)
{
    struct Step {
        qint64 member;
        QString animal;
        double liters, fat, snf;
    };
    // First case, worked by hand: cow fat (10 x 4.0 + 30 x 5.2) / 40 = 4.9, overall fat (196 +
    // 50.25) / 47.5 = 5.18, shown as 5.2. In the half case (6.0 + 6.1) / 2 = 6.05 goes up to 6.1.
    // A pouring of neither animal counts in no sum, not even the total, and an animal without
    // litres shows 0.0 averages.
    const struct {
        const char* name;
        QList<Step> steps;
        QStringList want; // cow, buffalo and total litres; cow fat, SNF; buffalo fat, SNF; overall fat
    } cases[] = {
        {"both animals weighted by litres",
         {{15, Cow, 10, 4.0, 8.0}, {16, Buffalo, 5, 6.5, 9.0}, {15, Cow, 30, 5.2, 8.4}, {16, Buffalo, 2.5, 7.1, 9.3}},
         {"40.00", "7.50", "47.50", "4.9", "8.3", "6.7", "9.1", "5.2"}},
        {"litres that are not exact in binary",
         {{15, Cow, 0.1, 4.0, 8.0}, {15, Cow, 0.2, 4.1, 8.1}, {15, Cow, 0.35, 4.3, 8.2}},
         {"0.65", "0.00", "0.65", "4.2", "8.1", "0.0", "0.0", "4.2"}},
        {"an average on the half",
         {{16, Buffalo, 1, 6.0, 9.0}, {16, Buffalo, 1, 6.1, 9.1}},
         {"0.00", "2.00", "2.00", "0.0", "0.0", "6.1", "9.1", "6.1"}},
        {"a pouring of neither animal and one of no litres",
         {{15, Cow, 4, 4.4, 8.0}, {15, QStringLiteral("x"), 9, 9, 9}, {16, Buffalo, 0, 6.0, 9.0}},
         {"4.00", "0.00", "4.00", "4.4", "8.0", "0.0", "0.0", "4.4"}},
    };
    auto shown = [](const ShiftTotals& t) {
        return QStringList{t.cowLiters, t.buffLiters, t.totalLiters, t.cowFat,
                           t.cowSnf,    t.buffFat,    t.buffSnf,     t.totalFat};
    };
    // One member pours the same animal more than once in these shifts, which is refused with
    // repeats off.
    settings.repeatCollection = Yes;
    for (const auto& c : cases) {
        store.loadShift(day, Morning);
        ShiftSums running = shiftSums(shiftRows(db(), 1));
        int number = 0;
        for (const Step& s : c.steps) {
            Pouring p = pouring(++number, s.member, QStringLiteral("m"), s.liters, s.fat, 30, s.animal);
            p.snf = s.snf;
            p.amount = 30; // a pouring of no litres still carries an amount, or it is not saved
            ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved) << c.name;
            addPouring(running, {p.animal, p.liters, p.fat, p.snf});
            ShiftTotals added, read;
            CalShiftLitres(running, added);
            CalShiftAvg(running, added);
            const QList<TotalsRow> rows = shiftRows(db(), 1);
            CalShiftLitres(rows, read);
            CalShiftAvg(rows, read);
            // Compared as shown text after each step, so a drift in the running sums is caught at
            // the pouring where it first shows.
            EXPECT_EQ(shown(added), shown(read)) << c.name << " after pouring " << number;
        }
        ShiftTotals added;
        CalShiftLitres(running, added);
        CalShiftAvg(running, added);
        EXPECT_EQ(shown(added), c.want) << c.name;
        // Frees the numbers and empties the shift, so the next case starts from zero and saves new
        // pourings instead of edits.
        store.deleteShift(day, Morning, settings);
    }
}

TEST_F(PouringStoreTest, RecallCarriesThePerCanLinesAndTheSaveWritesThemBack)
{
    store.save(pouring(7, 15, QStringLiteral("raama"), 10, 4.5, 30), settings);
    // Two cans of 5 litres are put straight into the saved lines of number 7, where recall looks
    // for them.
    for (int can = 0; can < 2; ++can)
        db().execute(QStringLiteral("INSERT INTO MilkCollectionsDetails (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, Liters) VALUES (1, '2026-06-05', 'sakaL', 7, 15, ?)"),
                     {5.0});
    store.loadShift(day, Morning);
    const auto p = store.recall(day, Morning, 7);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->memberName, "raama");
    EXPECT_EQ(p->liters, 10);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 2);
    EXPECT_FALSE(store.recall(day, Morning, 8));
    ASSERT_EQ(store.save(*p, settings), SaveOutcome::Edited);
    // The save takes the lines back from the entry table and replaces the stored ones: 2, not 4,
    // and nothing left behind.
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetails")), 2);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetailsTemp")), 0);
}

TEST_F(PouringStoreTest, PaidPeriodsGuardEditsAndDeletes)
{
    // The pouring is of 5 June. A period covering it guards it, even one of that single day;
    // another member's payment, one ending 4 June and one starting 6 June do not.
    const struct {
        qint64 member;
        QDate from, to;
        bool paid;
    } cases[] = {
        {15, {2026, 6, 1}, {2026, 6, 10}, true},  {15, {2026, 6, 5}, {2026, 6, 5}, true},
        {16, {2026, 6, 1}, {2026, 6, 10}, false}, {15, {2026, 5, 1}, {2026, 6, 4}, false},
        {15, {2026, 6, 6}, {2026, 6, 10}, false},
    };
    for (const auto& c : cases) {
        // Reset by SQL, after which loadShift brings the shift copy in line with the emptied
        // table.
        db().execute(QStringLiteral("DELETE FROM MilkPayments"));
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        store.loadShift(day, Morning);
        Pouring p = pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30);
        ASSERT_EQ(store.save(p, settings), SaveOutcome::Saved);
        addPayment(c.member, c.from, c.to);
        p.liters = 11;
        EXPECT_EQ(store.save(p, settings), c.paid ? SaveOutcome::Paid : SaveOutcome::Edited);
        EXPECT_EQ(store.deleteShift(day, Morning, settings), c.paid ? DeleteOutcome::Paid : DeleteOutcome::Deleted);
        // deleteShift has taken the unpaid pouring, so deleteOne needs it saved again; a paid one
        // is still there.
        if (!c.paid)
            store.save(p, settings);
        store.loadShift(day, Morning);
        EXPECT_EQ(store.deleteOne(day, Morning, 1, settings), c.paid ? DeleteOutcome::Paid : DeleteOutcome::Deleted);
        EXPECT_EQ(count(QStringLiteral("MilkCollections")), c.paid ? 1 : 0);
    }
}

TEST_F(PouringStoreTest, DeletingOnePouringGivesBackItsNumberOnlyWhenHighest)
{
    settings.purchaseEntry = PurchaseAtCollection;
    // Odd numbers go to member 15 and even ones to 16, at 1 litre and 10 rupees each. Several
    // pourings of one member in a shift need repeats allowed, which the settings as read do.
    for (int no = 1; no <= 7; ++no)
        store.save(pouring(no, no % 2 ? 15 : 16, QStringLiteral("x"), 1, 4.5, 10), settings);
    // 7 was the highest, so it is given out again; after 3 is deleted the highest is 6 and the gap
    // stays open.
    ASSERT_EQ(store.deleteOne(day, Morning, 7, settings), DeleteOutcome::Deleted);
    EXPECT_EQ(store.nextNumber(day, Morning), 7);
    ASSERT_EQ(store.deleteOne(day, Morning, 3, settings), DeleteOutcome::Deleted);
    EXPECT_EQ(store.nextNumber(day, Morning), 7);
    EXPECT_EQ(store.deleteOne(day, Morning, 3, settings), DeleteOutcome::NotFound);
    // Members 15 had 1, 3, 5, 7 (40 rupees): two are gone. The cow litres of 16 stay at 3.
    EXPECT_DOUBLE_EQ(balance(15), 20);
    // Pourings 1 and 5 remain: 100.5 + 2 = 102.5.
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     102.5);
}

TEST_F(PouringStoreTest, DeleteAllTakesTheShiftWithItsLinesAndRecomputesEachMember)
{
    settings.purchaseEntry = PurchaseAtCollection;
    store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings);
    store.save(pouring(2, 16, QStringLiteral("saama"), 5, 6.5, 40, Buffalo), settings);
    // The evening has its own number 1 and must outlive the delete of the morning; it is all that
    // member 15 keeps: 60 rupees and 100.5 + 2 litres.
    Pouring evening = pouring(1, 15, QStringLiteral("raama"), 2, 4.5, 30);
    evening.shift = Evening;
    store.save(evening, settings);
    // A per-can line of number 2, put in by SQL; the delete has to take it although no pouring
    // save wrote it.
    db().execute(QStringLiteral("INSERT INTO MilkCollectionsDetails (CompanyId, CollectionDate, CollectionTime, "
                                "CollectionNo) VALUES (1, '2026-06-05', 'sakaL', 2)"));
    store.loadShift(day, Morning);
    ASSERT_EQ(store.deleteShift(day, Morning, settings), DeleteOutcome::Deleted);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsTemp")), 0);
    EXPECT_EQ(count(QStringLiteral("MilkCollectionsDetails")), 0);
    EXPECT_DOUBLE_EQ(balance(15), 60);
    EXPECT_DOUBLE_EQ(balance(16), 0);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT CowClosingLits FROM MembersMaster WHERE MemberNo = 15")).toDouble(),
                     102.5);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT BuffClosingLits FROM MembersMaster WHERE MemberNo = 16")).toDouble(),
                     0);
}

TEST_F(PouringStoreTest, ExpenseRowCarriesTheLatestEarlierRowOfTheSameShift)
{
    // Exp1 varies and Exp10 is 1, so reading the two back shows that the first and the last amount
    // of the row were carried.
    auto expenseRow = [&](const QDate& d, const QString& shift, double exp1) {
        db().execute(
            QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, "
                           "Exp5, Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (1, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 1)"),
            {d, shift, exp1});
    };
    auto exp1 = [&](const QDate& d, const QString& shift) {
        return value(
                   QStringLiteral("SELECT Exp1 || '/' || Exp10 FROM DailyExpenses WHERE ExpDate = ? AND ExpShift = ?"),
                   {d, shift})
            .toString();
    };
    expenseRow(QDate(2026, 6, 1), Morning, 400);
    expenseRow(QDate(2026, 6, 3), Morning, 500);
    expenseRow(QDate(2026, 6, 4), Evening, 700);
    expenseRow(QDate(2026, 6, 9), Morning, 900); // after the date: ignored
    // The row of 3 June is taken: it is newer than 1 June, while 4 June is an evening row and 9
    // June lies ahead.
    store.CreateShiftExpenses(day, Morning);
    EXPECT_EQ(exp1(day, Morning), "500.0/1.0");
    store.CreateShiftExpenses(QDate(2026, 6, 2), Evening); // only a later evening row
    EXPECT_EQ(exp1(QDate(2026, 6, 2), Evening), "0.0/0.0");
    // Changed by hand so that a second carry-over would show: it would bring back 500.
    db().execute(QStringLiteral("UPDATE DailyExpenses SET Exp1 = 1 WHERE ExpDate = ?"), {day});
    store.CreateShiftExpenses(day, Morning); // an existing row is never changed
    EXPECT_EQ(exp1(day, Morning), "1.0/1.0");
    EXPECT_EQ(count(QStringLiteral("DailyExpenses")), 6);
}

TEST_F(PouringStoreTest, AnOlderDatabaseGainsThePouringLookupIndexesWhenOpened)
{
    const QStringList indexes = {QStringLiteral("MilkCollectionsTemp_Member"), QStringLiteral("MilkCollectionsTemp_No"),
                                 QStringLiteral("MilkCollections_MemberLiters")};
    const auto present = [&](const QString& name) {
        return value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?"), {name})
                   .toInt() == 1;
    };
    // Checked before the drop, as this shows that a new database has them; once dropped, they
    // stand for what an older one lacks.
    for (const QString& name : indexes) {
        ASSERT_TRUE(present(name)) << name.toStdString();
        db().exec(QStringLiteral("DROP INDEX ") + name);
    }

    // The return counts what was added: the three dropped indexes and nothing else.
    EXPECT_EQ(NewInstallation::addMissingSchema(db()), indexes.size());
    for (const QString& name : indexes)
        EXPECT_TRUE(present(name)) << name.toStdString();
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    EXPECT_EQ(count(QStringLiteral("MilkCollections")), 1);
}

} // namespace
} // namespace kovrel::test
