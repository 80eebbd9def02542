#include "CollectionFixture.h"

#include "collection/MemberRange.h"
#include "collection/PeriodEntry.h"
#include "support/QueryPlan.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace kovrel::test {
namespace {

using namespace collection;

// The statements of a shift's work must find their rows through an index: the pourings grow by a
// society's members twice a day. The working copy holds one shift and may be read whole.
class CollectionQueryPlanTest : public CollectionTest {};

TEST_F(CollectionQueryPlanTest, ShiftWorkReadsNoSavedPouringsInFull)
{
    addMember(15, QStringLiteral("raama"));
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    const QSet<QString> working{QStringLiteral("MilkCollectionsTemp"), QStringLiteral("MilkCollectionsDetailsTemp")};
    const QList<HotPath> paths = {
        {"shift load and next number",
         [&] {
             store.nextSavedNumber(day, Morning);
             store.loadShift(day, Morning);
             store.nextNumber(day, Morning);
         },
         working},
        {"pouring save", [&] { store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings); }, working},
        {"recall", [&] { store.recall(day, Morning, 1); }, working},
        {"fat-only save and the member's first pouring",
         [&] {
             store.saveFatOnly(pouring(2, 15, QStringLiteral("raama"), 10, 4.5, 30), settings);
             store.firstOfMember(day, Morning, 15);
         },
         working},
        {"centre save",
         [&] {
             Pouring p = pouring(3, 15, QStringLiteral("raama"), 10, 4.5, 30);
             store.saveAtCentre(p, settings);
         },
         working},
        {"period save",
         [&] {
             PeriodSaveInput in;
             in.shift = Morning;
             in.first = in.last = in.builtFirst = in.builtLast = day;
             in.memberNo = QStringLiteral("15");
             in.memberName = QStringLiteral("raama");
             in.animal = Cow;
             in.centre = QStringLiteral("gaava");
             in.rows = {QStringList{periodDateText(day), QStringLiteral("5"), QStringLiteral("4.5"),
                                    QStringLiteral("28"), QStringLiteral("8.3")}};
             db().execute(QStringLiteral("INSERT INTO FatSnfRateEnglishCow (FromDate, ToDate, RateGrp, Fat, Snf, Rate) "
                                         "VALUES (?, ?, 'gaava', 4.5, 8.3, 30)"),
                          {day, day});
             SavePeriodPourings(db(), 1, in);
         },
         working},
        {"one member's range", [&] { memberRange(db(), 1, 15, day.addDays(-30), day); }, working},
        {"deletes",
         [&] {
             store.deleteOne(day, Morning, 1, settings);
             store.deleteShift(day, Morning, settings);
         },
         working},
    };
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

sqlite3* connectionOf(Database& db)
{
    const QVariant h = db.handle().driver()->handle();
    return qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData()) : nullptr;
}

// The plan's lines for sql, its values left unbound.
QStringList planOf(sqlite3* c, const QString& sql)
{
    QStringList lines;
    sqlite3_stmt* s = nullptr;
    const QByteArray text = QByteArrayLiteral("EXPLAIN QUERY PLAN ") + sql.toUtf8();
    if (sqlite3_prepare_v2(c, text.constData(), int(text.size()), &s, nullptr) == SQLITE_OK) {
        while (sqlite3_step(s) == SQLITE_ROW)
            lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
    }
    sqlite3_finalize(s);
    return lines;
}

// The virtual machine steps the connection runs while action runs.
long long stepsOf(Database& db, const std::function<void()>& action)
{
    sqlite3* c = connectionOf(db);
    long long steps = 0;
    sqlite3_progress_handler(
        c, 1,
        [](void* n) {
            ++*static_cast<long long*>(n);
            return 0;
        },
        &steps);
    action();
    sqlite3_progress_handler(c, 0, nullptr, nullptr);
    return steps;
}

// A save touches its own pouring and its member only, so it costs the same early and late in a long
// shift. The working copy is searched too: it holds two thousand rows on a big society's shift.
TEST_F(CollectionQueryPlanTest, PouringSaveFindsItsRowsByKey)
{
    addMember(15, QStringLiteral("raama"));
    addMember(16, QStringLiteral("shaama"));
    // The duplicate test runs only where a member may not pour twice in a shift.
    setting(QStringLiteral("RepeatCollection"), No);
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    ASSERT_EQ(store.save(pouring(1, 15, QStringLiteral("raama"), 10, 4.5, 30), settings), SaveOutcome::Saved);
    const QStringList statements = statementsRunBy(db(), [&] {
        EXPECT_EQ(store.save(pouring(2, 16, QStringLiteral("shaama"), 8, 4.5, 30), settings), SaveOutcome::Saved);
        EXPECT_EQ(store.save(pouring(2, 16, QStringLiteral("shaama"), 9, 4.5, 30), settings), SaveOutcome::Edited);
    });
    ASSERT_FALSE(statements.isEmpty());

    // A pouring table's line must name the pouring's number or its member; the date and shift alone
    // walk the whole shift.
    static const QRegularExpression pouringTable(QStringLiteral("^(SCAN|SEARCH) (MilkCollections|MilkCollectionsTemp)"
                                                                "( AS \\w+)?\\b(.*)$"));
    static const QRegularExpression keyed(QStringLiteral("\\((.*\\b)?(CollectionNo|MemberNo)=\\?"));
    QStringList walks;
    QStringList litres;
    sqlite3* c = connectionOf(db());
    ASSERT_NE(c, nullptr);
    for (const QString& sql : statements) {
        for (const QString& line : planOf(c, sql)) {
            const auto m = pouringTable.match(line);
            if (!m.hasMatch())
                continue;
            if (m.captured(1) == QLatin1String("SCAN") || !keyed.match(m.captured(4)).hasMatch())
                walks << sql + QStringLiteral(": ") + line;
            if (sql.contains(QLatin1String("TOTAL(Liters)")))
                litres << line;
        }
    }
    EXPECT_TRUE(walks.isEmpty()) << walks.join(QLatin1Char('\n')).toStdString();
    // Closing litres sum the member's every pouring; the index alone must answer, not the rows.
    ASSERT_FALSE(litres.isEmpty());
    for (const QString& line : litres)
        EXPECT_TRUE(line.contains(QLatin1String("COVERING INDEX"))) << line.toStdString();
}

TEST_F(CollectionQueryPlanTest, PouringSaveCostsTheSameInABigShift)
{
    setting(QStringLiteral("RepeatCollection"), No);
    PouringStore store(db(), 1);
    const PouringSettings settings = readPouringSettings(db(), 1);
    struct Shift {
        QDate date;
        int pourings;
        qint64 measuredMember;
    };
    struct Save {
        const char* name;
        SaveOutcome (PouringStore::*save)(const Pouring&, const PouringSettings&);
        int laterDays; // each save works on shifts of its own
    };
    const Save saves[] = {{"pouring save", &PouringStore::save, 0}, {"fat-only save", &PouringStore::saveFatOnly, 10}};
    // The shifts' members, of the company as every pouring's member must be.
    db().execute(QStringLiteral("WITH RECURSIVE m(no) AS (SELECT 1 UNION ALL SELECT no + 1 FROM m WHERE no < 1000) "
                                "INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City) SELECT 1, no, "
                                "'sabhaasad', 'gaava' FROM m"));
    for (const Save& sv : saves) {
        SCOPED_TRACE(sv.name);
        // The second shift comes with the first one's pourings behind it, and a member of each is new.
        const Shift shifts[] = {{day.addDays(sv.laterDays), 10, 5001 + sv.laterDays},
                                {day.addDays(sv.laterDays + 1), 1000, 5002 + sv.laterDays}};
        QList<long long> steps;
        for (const Shift& s : shifts) {
            store.loadShift(s.date, Morning);
            Transaction t(db());
            for (int i = 1; i <= s.pourings; ++i) {
                Pouring p = pouring(i, i, QStringLiteral("sabhaasad"), 5 + i % 7, 4.5, 30);
                p.date = s.date;
                ASSERT_EQ((store.*sv.save)(p, settings), SaveOutcome::Saved);
            }
            t.commit();
            addMember(s.measuredMember, QStringLiteral("navaa"));
            Pouring next = pouring(s.pourings + 1, s.measuredMember, QStringLiteral("navaa"), 7, 4.5, 30);
            next.date = s.date;
            steps << stepsOf(db(), [&] { EXPECT_EQ((store.*sv.save)(next, settings), SaveOutcome::Saved); });
            ASSERT_EQ(count(QStringLiteral("MilkCollectionsTemp")), s.pourings + 1);
        }
        ASSERT_GT(steps[0], 0);
        EXPECT_LE(steps[1], steps[0] * 12 / 10) << "pouring 11: " << steps[0] << " steps, pouring 1001: " << steps[1];
    }
}

} // namespace
} // namespace kovrel::test
