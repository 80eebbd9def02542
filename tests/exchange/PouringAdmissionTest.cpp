/*
 * Runs each bad or good pouring through each way of storing one and counts what arrives in
 * MilkCollections. A case from kBreaches supplies the figures, prepare resets the tables and adds
 * the bills and the chart, and a road from kRoads then turns the figures into a save call, an
 * import line or a side database. The roads report nothing back, so the row count alone decides:
 * one row when the pouring is taken, none when it is refused. A new rule needs a row in kBreaches,
 * a new way in needs a row in kRoads, and the loop at the end pairs them.
 */
#include "../tools/ToolsFixture.h"
#include "collection/PeriodEntry.h"
#include "collection/PouringStore.h"
#include "collection/Words.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "exchange/ExchangeFiles.h"
#include "tools/Migration.h"
#include "tools/TransferTool.h"

#include <limits>

namespace kovrel::test {
namespace {

using namespace collection;

// Must be defined above kBreaches: that table is filled at start-up and copies this date into its
// cases, and variables of one source file are initialized in the order they are written.
const QDate kDay(2026, 6, 5);
constexpr qint64 kMember = 15;   // of the open company
constexpr qint64 kStranger = 20; // of company 2 only
const QString kCentre = QStringLiteral("gaava");
const double kInfinity = std::numeric_limits<double>::infinity();

// A bill or an older payment of the pouring's member, its dates in days from the pouring's.
struct Period {
    // Goes into the INSERT text of prepare as it stands, so it has to be a table with CompanyId,
    // MemberNo, FromDate and ToDate.
    const char* table;
    int from;
    int to;
    bool withTime = false; // stored with a time after the date, as some writers leave them
};
const char* const kBill = "DudhBillTable";
const char* const kPayment = "MilkPayments";

// One pouring, good unless a case changes it.
struct Figures {
    // The defaults together must form a pouring that every road accepts, because each case changes
    // one thing and blames the refusal on it. The amount is no field here; it is worked out as
    // litres times rate.
    qint64 member = kMember;
    QDate date = kDay;
    double liters = 10;
    double fat = 4.5;
    double rate = 30;
    QList<Period> periods = {}; // the member's bills and payments
};

// Each case breaks one rule, but for those that break none.
struct Breach {
    // Serves as a key as well as a label: Road::exempt holds the same texts, and a rewording here
    // without one there ends the exemption.
    const char* rule;
    Figures figures;
    bool breaks = true;
};

// Starts from the default figures, so a case names just the field it changes and the others stay
// good.
Figures with(auto change)
{
    Figures f;
    change(f);
    return f;
}

// The offsets count from the pouring's date: -4 to 5 around 5 June 2026 is 1 June to 10 June, and
// 0 means the day itself.
Figures periods(QList<Period> list)
{
    return with([&](Figures& f) { f.periods = list; });
}

// The good cases come first and guard against a road that refuses everything. The period cases
// test both ends: a bill that ends on day -1 leaves the date free, one that ends on day 0 covers
// it, and so does a payment that starts on day 0. In the long bill case 16 May to 10 June covers 5
// June, while the later bill of 26 to 31 May does not.
const Breach kBreaches[] = {
    {"none", {}, false},
    {"a bill ending the day before", periods({{kBill, -10, -1}}), false},
    {"a payment ending the day before", periods({{kPayment, -10, -1}}), false},
    {"a later bill", periods({{kBill, 1, 10}, {kPayment, 1, 10}}), false},
    {"dated after the open year", with([](Figures& f) { f.date = QDate(2027, 5, 1); })},
    {"dated before the open year", with([](Figures& f) { f.date = QDate(2026, 3, 31); })},
    {"a member of another company", with([](Figures& f) { f.member = kStranger; })},
    {"member number 0", with([](Figures& f) { f.member = 0; })},
    {"member number -1", with([](Figures& f) { f.member = -1; })},
    {"a billed date", periods({{kBill, -4, 5}})},
    {"a paid date", periods({{kPayment, -4, 5}})},
    {"a bill ending on the date", periods({{kBill, -9, 0}})},
    {"a payment starting on the date", periods({{kPayment, 0, 9}})},
    {"a bill stored with its time", periods({{kBill, -9, 0, true}})},
    // The bill nearest before the date does not cover it; an earlier, longer one does.
    {"a long bill beneath a later short one", periods({{kBill, -20, 5}, {kBill, -10, -5}})},
    {"negative litres", with([](Figures& f) { f.liters = -10; })},
    {"litres no box can hold", with([](Figures& f) { f.liters = 5e9; })},
    {"infinite litres", with([](Figures& f) { f.liters = kInfinity; })},
    {"infinite fat", with([](Figures& f) { f.fat = kInfinity; })},
    {"fat above 30", with([](Figures& f) { f.fat = 35; })},
    {"negative fat", with([](Figures& f) { f.fat = -1; })},
    {"negative rate", with([](Figures& f) { f.rate = -30; })},
};

// The roads below drive the fixture from outside it.
class PouringAdmissionTest : public ToolsTest {
public:
    using ToolsTest::cy;
    using ToolsTest::db;

protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        company = cy.companyId;
        // The stranger is entered in company 2 alone, so a pouring under that number in the open
        // company has no member behind it there.
        addMember(company, kMember, QStringLiteral("raama"), kCentre);
        addMember(2, kStranger, QStringLiteral("saama"), kCentre);
    }

    QStringList pourings() { return rows(QStringLiteral("MilkCollections")); }

public:
    // Sets up what the case needs besides the pouring itself: its bill and a chart that prices it.
    void prepare(const Figures& f)
    {
        // One test runs all pairs in the same database, so rows left by the pair before would
        // spoil the count or cover the date with an old bill.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        db().execute(QStringLiteral("DELETE FROM MilkCollectionsTemp"));
        db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
        db().execute(QStringLiteral("DELETE FROM MilkPayments"));
        db().execute(QStringLiteral("DELETE FROM FatSnfRateEnglishCow"));
        for (const Period& b : f.periods) {
            // With a time, day 0 becomes "2026-06-05 00:00:00", which as text is no longer equal
            // to "2026-06-05"; a comparison of the bare strings can then go wrong at the ends of a
            // period.
            const auto text = [&](int days) {
                const QString d = f.date.addDays(days).toString(Qt::ISODate);
                return b.withTime ? d + QStringLiteral(" 00:00:00") : d;
            };
            // The table names come from the cases above only.
            db().execute(QStringLiteral("INSERT INTO %1 (CompanyId, MemberNo, FromDate, ToDate) VALUES (?, ?, ?, ?)")
                             .arg(QLatin1String(b.table)),
                         {company, f.member, text(b.from), text(b.to)});
        }
        // The period roads hand over no rate, so this row is how f.rate, and with it the negative
        // rate case, reaches them. The chart runs from 60 days before the pouring to the day
        // before it, and carries the same fat and SNF as the pouring.
        db().execute(QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, Rate) "
                                    "VALUES (?, ?, ?, ?, 8.3, ?)"),
                     {f.date.addDays(-60), f.date.addDays(-1), kCentre, f.fat, f.rate});
    }

    Pouring pouringOf(const Figures& f)
    {
        Pouring p;
        p.companyId = company;
        p.date = f.date;
        p.shift = Morning;
        p.number = 1;
        p.memberNo = f.member;
        // The name follows the number, so the stranger's case fails on the company and not on a
        // wrong name. Numbers 0 and -1 carry the good member's name.
        p.memberName = f.member == kStranger ? QStringLiteral("saama") : QStringLiteral("raama");
        p.animal = Cow;
        p.liters = f.liters;
        p.fat = f.fat;
        p.rate = f.rate;
        // The good case gives 10 x 30 = 300. Infinite litres make the amount infinite too, and
        // negative litres or a negative rate make it negative.
        p.amount = f.liters * f.rate;
        p.time = QStringLiteral("7.05");
        p.city = kCentre;
        p.snf = 8.3;
        p.entryMode = EntryManual;
        return p;
    }

    QString sideFile(const char* name) const { return path(QString::fromLatin1(name)); }

    int company = 0;
};

using Run = void (*)(PouringAdmissionTest&, const Figures&);

// Run is a plain function pointer, so the lambdas in the table cannot capture; they take all they
// need from the fixture and the figures.
struct Road {
    const char* name;
    Run run;
    QStringList exempt = {}; // the rules this road does not keep
};

// Writes infinity as "inf", so that the infinite cases reach the roads that take their figures as
// text.
QString number(double v)
{
    return std::isfinite(v) ? numbers::plainText(v) : QStringLiteral("inf");
}

// What a road's call returns is ignored. Whether it refused is read from the table afterwards, so
// a road that reports a refusal but still writes the row fails.
const Road kRoads[] = {
    {"counter save",
     [](PouringAdmissionTest& t, const Figures& f) {
         PouringStore(t.db(), t.company).save(t.pouringOf(f), readPouringSettings(t.db(), t.company));
     }},
    {"fat-only save",
     [](PouringAdmissionTest& t, const Figures& f) {
         PouringStore(t.db(), t.company).saveFatOnly(t.pouringOf(f), readPouringSettings(t.db(), t.company));
     }},
    {"centre save",
     [](PouringAdmissionTest& t, const Figures& f) {
         PouringStore(t.db(), t.company).saveAtCentre(t.pouringOf(f), readPouringSettings(t.db(), t.company));
     }},
    {"daily save",
     [](PouringAdmissionTest& t, const Figures& f) {
         PouringStore(t.db(), t.company).saveDaily(t.pouringOf(f), readPouringSettings(t.db(), t.company));
     }},
    {"member-wise period",
     [](PouringAdmissionTest& t, const Figures& f) {
         PeriodSaveInput in;
         in.shift = Morning;
         // All four dates are the pouring's, so the period is a single day and the grid has the
         // one row it calls for.
         in.first = in.last = in.builtFirst = in.builtLast = f.date;
         in.memberNo = QString::number(f.member);
         in.memberName = t.pouringOf(f).memberName;
         in.animal = Cow;
         in.centre = kCentre;
         // The cells are text, as they would be in the grid: date, litres, fat, 28 and SNF. There
         // is no cell for the rate.
         in.rows = {QStringList{periodDateText(f.date), number(f.liters), number(f.fat), QStringLiteral("28"),
                                QStringLiteral("8.3")}};
         SavePeriodPourings(t.db(), t.company, in);
     }},
    {"card period",
     [](PouringAdmissionTest& t, const Figures& f) {
         PeriodSaveInput in;
         // The card grid has one cell fewer than the member-wise one: the SNF follows the fat
         // directly.
         in.grid = PeriodGrid::Card;
         in.shift = Morning;
         in.first = in.last = in.builtFirst = in.builtLast = f.date;
         in.memberNo = QString::number(f.member);
         in.memberName = t.pouringOf(f).memberName;
         in.animal = Cow;
         in.centre = kCentre;
         in.rows = {QStringList{periodDateText(f.date), number(f.liters), number(f.fat), QStringLiteral("8.3")}};
         SavePeriodPourings(t.db(), t.company, in);
     }},
    {"station transfer",
     [](PouringAdmissionTest& t, const Figures& f) {
         const QString file = t.sideFile("datatransfer.db");
         // The file name is the same for each case, so the file of the case before has to go
         // before the tables are made again.
         QFile::remove(file);
         {
             // The inner block ends the side database before the import is given the same file.
             SideDatabase side(file);
             makeTransferTables(side);
             const Pouring p = t.pouringOf(f);
             side.exec(
                 QStringLiteral("INSERT INTO MilkCollections (CollectionDate, CollectionTime, MemberNo, "
                                "MemberName, Animal, Liters, Fat, CLR, SNF, Rate, Amount, City) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, 28, 8.3, ?, ?, ?)"),
                 {p.date, p.shift, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate, p.amount, p.city});
         }
         // Asks for the pouring's own day and shift, so the row is not passed over for its date,
         // and a missing row means a refusal.
         tools::transfer::importCollections(t.cy, file, dates::dateText(f.date), Morning);
     }},
    {"app import",
     [](PouringAdmissionTest& t, const Figures& f) {
         // The good case gives, after the date, "sakaL,x,15,raama,gaaya" and then litres, fat,
         // rate, amount and SNF. The four figures are filled in by one arg call.
         const QString line = QStringLiteral("%1,sakaL,x,%2,raama,gaaya,%3,%4,%5,%6,8.3\r\n")
                                  .arg(dates::dateText(f.date))
                                  .arg(f.member)
                                  .arg(number(f.liters), number(f.fat), number(f.rate), number(f.liters * f.rate));
         // The range is the pouring's own day, even when that lies outside the open year, so it is
         // the year rule that has to refuse it.
         exchange::importCollections(t.db(), {exchange::AppFormat::Plus5, t.company, f.date, f.date, {Morning}, {}},
                                     line.toLatin1());
     },
     // The phones' pourings are stored whoever poured them, and named.
     {"a member of another company", "member number 0"}},
    {"app import into the previous edition's table",
     [](PouringAdmissionTest& t, const Figures& f) {
         const QString line = QStringLiteral("%1,sakaL,x,%2,raama,gaaya,%3,%4,%5,%6,8.3\r\n")
                                  .arg(dates::dateText(f.date))
                                  .arg(f.member)
                                  .arg(number(f.liters), number(f.fat), number(f.rate), number(f.liters * f.rate));
         // Takes the same line as the road above with the Ver1Snf format, and the row is still
         // looked for in MilkCollections.
         exchange::importCollections(t.db(), {exchange::AppFormat::Ver1Snf, t.company, f.date, f.date, {Morning}, {}},
                                     line.toLatin1());
     },
     // The phones' pourings are stored whoever poured them, and named.
     {"a member of another company", "member number 0"}},
    // The previous edition's rows come as they stand; its period check refuses bills before it starts.
    {"migration",
     [](PouringAdmissionTest& t, const Figures& f) {
         const QString file = t.sideFile("Ver2.db");
         QFile::remove(file);
         {
             SideDatabase old(file);
             makePreviousEditionTables(old);
             // The member is written into the old file under the case's own number, so the rows
             // for 0, -1 and the stranger have a member beside them there.
             old.exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) VALUES "
                                     "(1, ?, 'raama', 'gaava')"),
                      {f.member});
             const Pouring p = t.pouringOf(f);
             old.exec(
                 QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                "ActualCollectionTime) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, 0, '7.05')"),
                 {t.company, p.date, p.shift, p.memberNo, p.memberName, p.animal, p.liters, p.fat, p.rate, p.amount});
         }
         // The range takes in both 31 March 2026 and 1 May 2027, so the two cases outside the open
         // year are imported and stand in the exempt list. What this road still has to refuse are
         // member numbers 0 and -1, negative, oversized or infinite litres, and infinite fat.
         tools::migration::importCollections(t.cy, file, {QDate(2026, 1, 1), QDate(2027, 12, 31)},
                                             tools::migration::kWithoutSnf);
     },
     {"dated after the open year", "dated before the open year", "a member of another company", "a billed date",
      "a paid date", "a bill ending on the date", "a payment starting on the date", "a bill stored with its time",
      "a long bill beneath a later short one", "fat above 30", "negative fat", "negative rate"}},
};

// Every road into the pourings keeps the one rule: a pouring that breaks any part of it is refused and
// nothing is written, unless the road is exempt from that part.
TEST_F(PouringAdmissionTest, EveryRoadRefusesAPouringThatBreaksARule)
{
    for (const Road& road : kRoads) {
        for (const Breach& b : kBreaches) {
            // Names the road and the rule in each failure, as the loop goes on after one and all
            // pairs share the same expectation.
            SCOPED_TRACE(std::string(road.name) + ": " + b.rule);
            prepare(b.figures);
            road.run(*this, b.figures);
            // An exemption is a demand, not a permission: the exempt road must store the row. The
            // app import, for example, has to take member number 0 but refuse -1. A road that
            // starts to keep a rule needs the text removed from its list.
            const bool taken = !b.breaks || road.exempt.contains(QLatin1String(b.rule));
            EXPECT_EQ(pourings().size(), taken ? 1 : 0) << pourings().join(u'\n').toStdString();
        }
    }
}

} // namespace
} // namespace kovrel::test
