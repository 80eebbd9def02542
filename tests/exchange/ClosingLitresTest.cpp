/*
 * Drives a table of ways to write pourings, the roads, against one small seeded company and checks
 * that the closing litres stored in MembersMaster equal the opening litres plus the pourings of
 * each animal. Both tests walk kRoads, call start() to put the data back, run the road through a
 * plain function that is handed the fixture, and then ask wrongFigures() what is off. The first
 * test starts from true figures and also checks that the poured litres changed. The second spoils
 * the figures first and watches MilkCollections with triggers, so that it can hold a road to the
 * members it wrote. The roads of one test share a database, so start() has to come before each of
 * them.
 */
#include "../tools/ToolsFixture.h"
#include "collection/MemberLitres.h"
#include "collection/PeriodEntry.h"
#include "collection/PouringImports.h"
#include "collection/PouringStore.h"
#include "collection/ShiftExchange.h"
#include "collection/Words.h"
#include "company/CompanyYears.h"
#include "core/DateText.h"
#include "core/NewInstallation.h"
#include "exchange/ExchangeFiles.h"
#include "members/MemberRows.h"
#include "members/Members.h"
#include "tools/Migration.h"
#include "tools/TransferTool.h"

#include <QSqlRecord>
#include <map>
#include <optional>
#include <set>

namespace kovrel::test {
namespace {

using namespace collection;

// The roads mostly write on this day, while the seeded pourings lie two and three days before it.
// A road can therefore use number 1 in the morning without meeting a seeded pouring of the same
// day, shift and number.
const QDate kDay(2026, 6, 5);
const QString kCentre = QStringLiteral("gaava");
constexpr qint64 kRaama = 15;
constexpr qint64 kSaama = 16;
constexpr qint64 kLater = 17; // pourings of the number come before the member (migration)

// Two members with opening litres and pourings of both animals on other days; their closing litres true.
class ClosingLitresTest : public ToolsTest {
public:
    using ToolsTest::addPouring;
    using ToolsTest::cy;
    using ToolsTest::db;

    // The base fixture goes first, as the company number and the database used below come from it.
    // The rate row covers 6 April to 4 June 2026: the two seeded days lie inside it and kDay lies
    // outside.
    void SetUp() override
    {
        ToolsTest::SetUp();
        company = cy.companyId;
        db().execute(QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, Rate) "
                                    "VALUES (?, ?, ?, 4.5, 8.3, 30)"),
                     {kDay.addDays(-60), kDay.addDays(-1), kCentre});
    }

    // Puts the same two members and three pourings back before a road. It is called from the loops
    // and not from SetUp, because one test runs the whole table of roads in one database.
    void start()
    {
        // A table name cannot be bound as a parameter, so the statement is put together as text.
        // Rows of all companies go, with any member or pouring an earlier road added; a third
        // member left over would break the count of two in spoilFigures.
        for (const char* table : {"MilkCollections", "MilkCollectionsTemp", "MilkCollectionsDetails",
                                  "MilkCollectionsDetailsTemp", "MembersMaster"})
            db().execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        // With the pourings below, raama stands at 100.5 + 10.25 = 110.75 cow and 20.25 + 3.3 =
        // 23.55 buffalo, and saama at 0 cow and 7.1 + 12 = 19.1 buffalo. The worked numbers at the
        // roads start from these.
        member(kRaama, QStringLiteral("raama"), 100.5, 20.25);
        member(kSaama, QStringLiteral("saama"), 0, 7.1);
        addPouring(company, kDay.addDays(-3), Morning, 1, kRaama, Cow, 10.25);
        addPouring(company, kDay.addDays(-3), Morning, 2, kSaama, Buffalo, 12);
        addPouring(company, kDay.addDays(-2), Evening, 1, kRaama, Buffalo, 3.3);
        // The member rows went in without closing litres, so the figures have to be worked out
        // here, after the last pouring. The first test stops if a figure is still wrong at this
        // point.
        recomputeAllClosingLitres(db());
    }
    // Sets the opening litres only. The closing columns are not named in the statement, so the row
    // has no worked-out figure until start() recomputes.
    void member(qint64 no, const QString& name, double cow, double buff)
    {
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, CowOpeningLits, "
                                    "BuffOpeningLits) VALUES (?, ?, ?, ?, ?, ?)"),
                     {company, no, name, kCentre, cow, buff});
    }

    // Builds a morning pouring of kDay. Two calls with the same number describe the same pouring,
    // which is how the edit roads change one. The amount follows the litres at rate 30, so 10.5
    // litres give 315.
    Pouring pouring(int number, qint64 memberNo, const QString& animal, double liters)
    {
        Pouring p;
        p.companyId = company;
        p.date = kDay;
        p.shift = Morning;
        p.number = number;
        p.memberNo = memberNo;
        // Any number other than the two seeded ones gets the third name, which the roads use for
        // kLater.
        p.memberName = memberNo == kRaama   ? QStringLiteral("raama")
                       : memberNo == kSaama ? QStringLiteral("saama")
                                            : QStringLiteral("naMtar");
        p.animal = animal;
        p.liters = liters;
        p.fat = 4.5;
        p.rate = 30;
        p.amount = liters * 30;
        p.time = QStringLiteral("7.05");
        p.city = kCentre;
        p.snf = 8.3;
        p.entryMode = EntryManual;
        return p;
    }
    // Each call builds a new store on the same database. The second save of an edit road thus has
    // to find the first one in the tables, not in an object kept from the call before.
    PouringStore store() { return PouringStore(db(), company); }
    PouringSettings settings() { return readPouringSettings(db(), company); }
    // Builds the input for a period of one day: the dates asked for and the dates the grid was
    // built for are all kDay, so the single row matches the period.
    PeriodSaveInput period(PeriodGrid grid, const QString& liters)
    {
        PeriodSaveInput in;
        in.grid = grid;
        in.shift = Morning;
        in.first = in.last = in.builtFirst = in.builtLast = kDay;
        in.memberNo = QString::number(kRaama);
        in.memberName = QStringLiteral("raama");
        in.animal = Cow;
        in.centre = kCentre;
        // The two grids differ in their cells. The card row has four; the other has five, with 28
        // between the fat and the 8.3. A row of the wrong length would put its values under other
        // columns.
        in.rows = {grid == PeriodGrid::Card
                       ? QStringList{periodDateText(kDay), liters, QStringLiteral("4.5"), QStringLiteral("8.3")}
                       : QStringList{periodDateText(kDay), liters, QStringLiteral("4.5"), QStringLiteral("28"),
                                     QStringLiteral("8.3")}};
        return in;
    }
    QString sideFile(const char* name) const { return path(QString::fromLatin1(name)); }
    // Makes one line of eleven fields as the app sends it. The name is raama for either member, as
    // the checks here go by the number. For 2.5 litres the amount field reads 75.
    QString appLine(qint64 memberNo, const QString& animal, double liters) const
    {
        return QStringLiteral("%1,sakaL,x,%2,raama,%3,%4,4.5,30,%5,8.3\r\n")
            .arg(dates::dateText(kDay))
            .arg(memberNo)
            .arg(animal)
            .arg(liters)
            .arg(liters * 30);
    }

    // Each member's litres of each animal over all pourings, the rows' own order of adding aside.
    std::map<qint64, std::pair<double, double>> poured()
    {
        // Adding doubles in another order can change the last bits of a sum. The query sorts by
        // litres, so the same set of pourings gives the same totals before and after a road, and
        // the exact comparisons hold.
        std::map<qint64, std::pair<double, double>> out;
        for (const QSqlRecord& r :
             db().records(QStringLiteral("SELECT MemberNo, Animal, Liters FROM MilkCollections WHERE CompanyId = ? "
                                         "ORDER BY MemberNo, Animal, Liters"),
                          {company})) {
            // The first row of a member creates his entry with 0 for both animals. A pouring under
            // any other animal word adds to neither sum.
            auto& sums = out[r.value(0).toLongLong()];
            if (r.value(1).toString() == Cow)
                sums.first += r.value(2).toDouble();
            else if (r.value(1).toString() == Buffalo)
                sums.second += r.value(2).toDouble();
        }
        return out;
    }
    // Every member whose stored closing litres differ from the opening plus the pourings; of the members
    // given only, when given.
    QStringList wrongFigures(const std::optional<std::set<qint64>>& only = std::nullopt)
    {
        // The loop below goes over the member rows, so a pouring whose number has no member row is
        // not reported. It comes into view once a road adds that member.
        const auto sums = poured();
        QStringList wrong;
        for (const QSqlRecord& r : db().records(
                 QStringLiteral("SELECT MemberNo, CowOpeningLits, CowClosingLits, BuffOpeningLits, BuffClosingLits "
                                "FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberNo"),
                 {company})) {
            const qint64 no = r.value(0).toLongLong();
            // Without a set, every member is checked. With an empty set none would be, which is
            // why the second test first requires the set to hold something.
            if (only && !only->contains(no))
                continue;
            // A member without pourings has no entry in the map and is measured against his
            // opening litres alone, as saama is in the new year roads.
            const auto found = sums.find(no);
            const auto [cow, buff] = found == sums.end() ? std::pair{0.0, 0.0} : found->second;
            // The wanted value goes through members::closingLitres and is then compared exactly,
            // so a stored figure has to match it to the last bit. The want lists of some roads
            // give plain numbers that do not depend on this function.
            const double wantCow = members::closingLitres(r.value(1).toDouble(), cow);
            const double wantBuff = members::closingLitres(r.value(3).toDouble(), buff);
            // A null is tested on its own because it reads as 0 and would pass wherever 0 is
            // wanted, as for saama's cow litres.
            if (r.value(2).isNull() || r.value(2).toDouble() != wantCow || r.value(4).isNull() ||
                r.value(4).toDouble() != wantBuff)
                wrong << QStringLiteral("member %1: cow %2 for %3, buffalo %4 for %5")
                             .arg(no)
                             .arg(r.value(2).toString())
                             .arg(wantCow)
                             .arg(r.value(4).toString())
                             .arg(wantBuff);
        }
        return wrong;
    }

    // Every member's stored figures set wrong, as an old file, a hand change or last year's pourings leave them.
    void spoilFigures()
    {
        // Both columns of both members become wrong: raama's 110.75 cow turns into 118.25 and
        // saama's 0 into 7.5, while 0.25 matches neither 23.55 nor 19.1.
        db().execute(QStringLiteral("UPDATE MembersMaster SET CowClosingLits = CowClosingLits + 7.5, BuffClosingLits "
                                    "= 0.25"));
        // One entry per member is expected, not one per figure. A failed assertion leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(wrongFigures().size(), 2);
    }
    // From now on, the members of every pouring written, as a trigger on the table sees them.
    void watchPourings()
    {
        // Table and triggers are temporary and stay with the connection, so they may still be
        // there from the road before; hence IF NOT EXISTS.
        db().execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS Touched (MemberNo INTEGER)"));
        // The triggers of the road before also saw start() empty and refill the pourings. Clearing
        // the list here leaves only what the coming road writes.
        db().execute(QStringLiteral("DELETE FROM temp.Touched"));
        // The trigger body names Touched without a schema, as SQLite does not accept a qualified
        // table name in an INSERT inside a trigger.
        db().execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS TouchedByInsert AFTER INSERT ON "
                                    "main.MilkCollections BEGIN INSERT INTO Touched VALUES (new.MemberNo); END"));
        // An update notes the old and the new member, since a pouring moved from one to the other
        // changes the figures of both.
        db().execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS TouchedByUpdate AFTER UPDATE ON "
                                    "main.MilkCollections BEGIN INSERT INTO Touched VALUES (old.MemberNo), "
                                    "(new.MemberNo); END"));
        db().execute(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS TouchedByDelete AFTER DELETE ON "
                                    "main.MilkCollections BEGIN INSERT INTO Touched VALUES (old.MemberNo); END"));
    }
    // The members whose pourings were written since watchPourings; none when a road put another file in place
    // of the working one, which takes the watch with it.
    std::optional<std::set<qint64>> touched()
    {
        // No result and an empty set mean different things. No result says the watch is gone and
        // everybody has to be checked; an empty set says the watch stood and saw no write.
        if (db().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.sqlite_master WHERE name = 'Touched'")).toInt() == 0)
            return std::nullopt;
        std::set<qint64> members;
        for (const QSqlRecord& r : db().records(QStringLiteral("SELECT DISTINCT MemberNo FROM temp.Touched")))
            members.insert(r.value(0).toLongLong());
        return members;
    }

    // Stays 0 until SetUp fills it. The queries here and the roads pass it on, so they all work on
    // one company.
    int company = 0;
};

// A member's closing litres as a road must leave them.
struct Figure {
    // Looked up by MemberNo within the fixture's company and compared exactly. The values used in
    // the table, such as 110.5 and 20.25, have exact doubles.
    qint64 member;
    double cow;
    double buff;
};

// The function is a plain pointer, so the lambdas can capture nothing and reach the data through
// the fixture they are given; that is why its members are public. An empty want list leaves the
// road to the general check alone.
struct Road {
    const char* name;
    void (*run)(ClosingLitresTest&);
    std::vector<Figure> want = {};
};

// The previous edition's file with the member and one pouring of his, for the migration's collection step.
void oldFileWithPouring(ClosingLitresTest& t, const QString& file, qint64 member, double liters)
{
    // Several roads use the same file name within one test, so an older file has to go before the
    // tables are made again.
    QFile::remove(file);
    SideDatabase old(file);
    makePreviousEditionTables(old);
    old.exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES (?, ?, 'naava', "
                            "?)"),
             {t.company, member, kCentre});
    old.exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                            "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, ActualCollectionTime) "
                            "VALUES (?, ?, ?, 1, ?, 'naava', ?, ?, 4.5, 30, ?, 0, '7.05')"),
             {t.company, kDay, Morning, member, Cow, liters, liters * 30});
}

// A road added here is run by both tests. It has to change the poured litres of some member, or
// the first test reports that it wrote nothing, and it may count on nothing but the state start()
// leaves.
const Road kRoads[] = {
    {"counter save", [](ClosingLitresTest& t) { t.store().save(t.pouring(1, kRaama, Cow, 10.5), t.settings()); }},
    {"counter edit to another member, animal and litres",
     [](ClosingLitresTest& t) {
         // Both saves are number 1 of the same morning, so the second edits the first. Raama has
         // to lose the 10.5 cow litres again and return to 110.75, while saama goes to 19.1 + 4.75
         // = 23.85 buffalo.
         t.store().save(t.pouring(1, kRaama, Cow, 10.5), t.settings());
         t.store().save(t.pouring(1, kSaama, Buffalo, 4.75), t.settings());
     }},
    {"fat-only save",
     [](ClosingLitresTest& t) { t.store().saveFatOnly(t.pouring(1, kRaama, Buffalo, 6), t.settings()); }},
    {"fat-only edit",
     [](ClosingLitresTest& t) {
         // The member stays and the animal changes, so both columns of one row move: the 6 buffalo
         // litres leave again and cow goes to 110.75 + 2.5 = 113.25.
         t.store().saveFatOnly(t.pouring(1, kRaama, Buffalo, 6), t.settings());
         t.store().saveFatOnly(t.pouring(1, kRaama, Cow, 2.5), t.settings());
     }},
    {"fat-only save of litres finer than hundredths",
     [](ClosingLitresTest& t) { t.store().saveFatOnly(t.pouring(1, kSaama, Cow, 1.2345), t.settings()); }},
    {"centre save", [](ClosingLitresTest& t) { t.store().saveAtCentre(t.pouring(1, kSaama, Cow, 8), t.settings()); }},
    {"daily save", [](ClosingLitresTest& t) { t.store().saveDaily(t.pouring(1, kRaama, Cow, 5), t.settings()); }},
    {"daily change",
     [](ClosingLitresTest& t) {
         t.store().saveDaily(t.pouring(1, kRaama, Cow, 5), t.settings());
         t.store().changeDaily(t.pouring(1, kRaama, Cow, 7.5), t.settings());
     }},
    {"member-wise period over an earlier pouring",
     [](ClosingLitresTest& t) {
         // The period save meets a pouring that already stands for the same member, day and shift.
         // Whatever becomes of its 40 litres, the figure has to agree with the rows left in the
         // table.
         t.addPouring(t.company, kDay, Morning, 9, kRaama, Cow, 40);
         SavePeriodPourings(t.db(), t.company, t.period(PeriodGrid::Memberwise, QStringLiteral("5")));
     }},
    {"card period",
     [](ClosingLitresTest& t) {
         SavePeriodPourings(t.db(), t.company, t.period(PeriodGrid::Card, QStringLiteral("6.5")));
     }},
    {"counter delete", [](ClosingLitresTest& t) { t.store().deleteOne(kDay.addDays(-3), Morning, 1, t.settings()); }},
    {"delete of a member's pouring",
     [](ClosingLitresTest& t) { t.store().deleteMembersPouring(kDay.addDays(-3), Morning, 2, kSaama, t.settings()); }},
    {"shift delete", [](ClosingLitresTest& t) { t.store().deleteShift(kDay.addDays(-3), Morning, t.settings()); }},
    {"station transfer replacing its earlier import",
     [](ClosingLitresTest& t) {
         const QString file = t.sideFile("datatransfer.db");
         // The same 9 litres are imported twice. The second import replaces the first, so saama
         // ends at 19.1 + 9 = 28.1 buffalo and not at 37.1.
         for (const double liters : {9.0, 9.0}) {
             QFile::remove(file);
             {
                 // The block ends the side database before the import is given the file, here and
                 // in the other roads that prepare one.
                 SideDatabase side(file);
                 makeTransferTables(side);
                 side.exec(QStringLiteral("INSERT INTO MilkCollections (CollectionDate, CollectionTime, MemberNo, "
                                          "MemberName, Animal, Liters, Fat, CLR, SNF, Rate, Amount, City) "
                                          "VALUES (?, ?, ?, 'saama', ?, ?, 4.5, 28, 8.3, 30, ?, ?)"),
                           {kDay, Morning, kSaama, Buffalo, liters, liters * 30, kCentre});
             }
             tools::transfer::importCollections(t.cy, file, dates::dateText(kDay), Morning);
         }
     }},
    {"app import",
     [](ClosingLitresTest& t) {
         // One file brings a pouring for each member, so two rows need new figures: raama's cow
         // goes to 120.75 and saama's buffalo to 21.6.
         exchange::importCollections(t.db(), {exchange::AppFormat::Plus5, t.company, kDay, kDay, {Morning}, {}},
                                     (t.appLine(kRaama, Cow, 10) + t.appLine(kSaama, Buffalo, 2.5)).toLatin1());
     }},
    {"app import into the previous edition's table",
     [](ClosingLitresTest& t) {
         exchange::importCollections(t.db(), {exchange::AppFormat::Ver1Snf, t.company, kDay, kDay, {Morning}, {}},
                                     t.appLine(kSaama, Cow, 4).toLatin1());
     }},
    {"migration of a period that held pourings",
     [](ClosingLitresTest& t) {
         // The period takes in all three seeded pourings and the file brings back one of 11
         // litres. Raama ends at 111.5 cow and 20.25 buffalo. Saama, who is not in the file, still
         // has to fall from 19.1 to 7.1.
         const QString file = t.sideFile("Ver2.db");
         QFile::remove(file);
         {
             SideDatabase old(file);
             makePreviousEditionTables(old);
             old.exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES "
                                     "(1, ?, 'raama', 'gaava')"),
                      {kRaama});
             old.exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                     "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                     "ActualCollectionTime) VALUES (?, ?, ?, 1, ?, 'raama', ?, 11, 4.5, 30, 330, 0, "
                                     "'7.05')"),
                      {t.company, kDay, Morning, kRaama, Cow});
         }
         // Both earlier members' pourings of the period go; one member's come back.
         tools::migration::importCollections(t.cy, file, {kDay.addDays(-3), kDay}, tools::migration::kWithoutSnf);
     }},
    {"migration of a member whose pourings came first",
     [](ClosingLitresTest& t) {
         // This is the write the tests notice, as the import that follows brings only the member.
         // His new row has to start with these 13 litres counted in.
         t.addPouring(t.company, kDay, Morning, 5, kLater, Cow, 13);
         const QString file = t.sideFile("Ver2.db");
         QFile::remove(file);
         {
             SideDatabase old(file);
             makePreviousEditionTables(old);
             old.exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES "
                                     "(1, ?, 'naMtar', 'gaava')"),
                      {kLater});
         }
         tools::migration::importMembers(t.cy, file, QStringLiteral("NOSNF"));
     }},
    {"station's shift file with figures of its own",
     [](ClosingLitresTest& t) {
         const QString folder = t.sideFile("stick");
         QDir().mkpath(folder);
         // An assertion in a road returns from the lambda alone. The checks after the road still
         // run and report on whatever state it left.
         ASSERT_TRUE(exportTo(t.db(), folder).ok);
         {
             Database station(QStringLiteral("station"));
             ASSERT_TRUE(station.openWithoutPassword(QDir(folder).filePath(TransferFile), false));
             station.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                            "CollectionNo, MemberNo, Animal, Liters) VALUES (?, ?, ?, 1, ?, ?, 20)"),
                             {t.company, kDay, Morning, kRaama, Cow});
             // These figures are wrong on purpose. After the import raama's cow litres have to be
             // 110.75 + 20 = 130.75, worked out from the pourings, and not the 1 that came with
             // the file.
             station.execute(QStringLiteral("UPDATE MembersMaster SET CowClosingLits = 1, BuffClosingLits = 2"));
             // Closed before the import, which reads this same file.
             station.close();
         }
         const QString year = t.db().scalar(QStringLiteral("SELECT AccountingYear FROM CompanySelected")).toString();
         ASSERT_TRUE(importFrom(t.db(), folder, t.company, year, t.sideFile("Backup")).ok);
     }},
    // A file an earlier version's import left behind its pourings is put right when it is opened; the
    // fat-only save after it then moves a true figure.
    {"an import's wrong figure, the file opened, then a fat-only save",
     [](ClosingLitresTest& t) {
         // This call stores the row and leaves the figure behind, which the next line makes sure
         // of; otherwise the road would have nothing to repair.
         insertImportedPouring(t.db(), t.pouring(7, kRaama, Cow, 10));
         ASSERT_FALSE(t.wrongFigures().isEmpty());
         // Setting the version back makes the file look like an older one, so that
         // addMissingSchema has steps to run. The check below sees it reach the current version
         // again.
         t.db().setUserVersion(3);
         // The step is set on the class and not on an object, so it would outlast this road. It is
         // cleared again as soon as the schema call is done.
         NewInstallation::setClosingLitresStep([](Database& db) { recomputeAllClosingLitres(db); });
         NewInstallation::addMissingSchema(t.db());
         NewInstallation::setClosingLitresStep({});
         EXPECT_EQ(t.db().userVersion(), NewInstallation::kSchemaVersion);
         // With the repaired figure as its start, raama's cow litres come to 110.75 + 10 + 5 =
         // 125.75.
         t.store().saveFatOnly(t.pouring(1, kRaama, Cow, 5), t.settings());
     }},
    // The new year keeps the members and empties the pourings: last year's litres leave the figures.
    {"new year", [](ClosingLitresTest& t) { companyyears::NewYearReset(t.db()); }, {{kRaama, 100.5, 20.25}}},
    {"new year, then a counter save",
     [](ClosingLitresTest& t) {
         // The reset takes the old pourings away, so the wanted cow figure is 100.5 + 10 = 110.5
         // and buffalo falls back to the opening 20.25.
         companyyears::NewYearReset(t.db());
         t.store().save(t.pouring(1, kRaama, Cow, 10), t.settings());
     },
     {{kRaama, 110.5, 20.25}}},
    // The migration's collection step before its member step: the member, added with his opening litres,
    // counts the pourings he already has at his first pouring.
    {"a member added after the migration brought his pourings, then a counter save",
     [](ClosingLitresTest& t) {
         const QString file = t.sideFile("Ver2.db");
         oldFileWithPouring(t, file, kLater, 13);
         // At this point the pouring belongs to a number without a member row, so there is no
         // figure yet that could take it in.
         tools::migration::importCollections(t.cy, file, {kDay, kDay}, tools::migration::kWithoutSnf);
         members::MemberEntry e;
         e.memberNo = kLater;
         e.memberName = QStringLiteral("naMtar");
         e.city = kCentre;
         e.animal = Cow;
         e.paymentType = members::Cash;
         e.cowOpeningLits = QStringLiteral("2");
         ASSERT_TRUE(members::addMember(t.db(), t.company, e));
         // Number 2, as the old file's pouring is number 1 of that morning. The wanted 20 is 2
         // opening + 13 migrated + 5 saved; counting the new pouring alone would give 7.
         t.store().save(t.pouring(2, kLater, Cow, 5), t.settings());
     },
     {{kLater, 20, 0}}},
};

// Every road that writes pourings leaves each member's closing litres at the opening litres plus all the
// member's pourings of that animal.
TEST_F(ClosingLitresTest, EveryRoadLeavesEachMembersClosingLitresAtTheOpeningPlusThePourings)
{
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        start();
        // This has to be fatal: if the figures are wrong before the road, the result after it says
        // nothing about the road.
        ASSERT_EQ(wrongFigures(), QStringList());
        // Kept for the comparison after the road. A road that did nothing would leave the figures
        // right and pass unnoticed.
        const auto before = poured();
        road.run(*this);
        EXPECT_NE(poured(), before) << "the road wrote no pouring";
        EXPECT_EQ(wrongFigures(), QStringList());
        for (const Figure& f : road.want) {
            const auto r = db().record(QStringLiteral("SELECT CowClosingLits, BuffClosingLits FROM MembersMaster "
                                                      "WHERE CompanyId = ? AND MemberNo = ?"),
                                       {company, f.member});
            // The row may be missing, and the lines below read through the result, so the test
            // stops here in that case.
            ASSERT_TRUE(r) << "member " << f.member;
            EXPECT_EQ(r->value(0).toDouble(), f.cow) << "member " << f.member;
            EXPECT_EQ(r->value(1).toDouble(), f.buff) << "member " << f.member;
        }
    }
}

// The figures are worked out from the pourings, never moved from what is stored: a figure wrong before
// a road (an old file, a hand change) is right after it for every member whose pourings the road wrote.
TEST_F(ClosingLitresTest, EveryRoadRepairsAWrongFigureOfTheMembersItWrites)
{
    for (const Road& road : kRoads) {
        SCOPED_TRACE(road.name);
        start();
        spoilFigures();
        // Comes after start(), whose own writes must not count. Spoiling the figures touches
        // MembersMaster only and would not show up in the list.
        watchPourings();
        road.run(*this);
        // Only these members are checked, since a road need not mend the others. After the counter
        // save for raama, saama may still stand at the spoiled 7.5 and 0.25.
        const auto members = touched();
        if (members) {
            EXPECT_FALSE(members->empty()) << "the road wrote no pouring";
        }
        // A road that put another file in its place worked every member out.
        EXPECT_EQ(wrongFigures(members), QStringList());
    }
}

} // namespace
} // namespace kovrel::test
