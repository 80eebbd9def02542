/*
 * Tests the exchange of members, pourings and rate charts with a station's transfer file, and the
 * repairs of places and milk-sale accounts. SetUp creates the station file and the members, each
 * test adds the rows it needs on either side, runs one tool, and compares messages and table rows
 * with exact texts. Rows of company 2 or of another centre are often put in as bystanders that
 * must come through unchanged. Many expected numbers follow from the order in which a test inserts
 * its rows, so that order has to be kept.
 */
#include "ToolsFixture.h"

#include "accounts/MemberAccounts.h"
#include "core/Installation.h"
#include "tools/ToolSettings.h"
#include "tools/TransferTool.h"

namespace kovrel::test {
namespace {

using namespace tools;
using namespace tools::transfer;

// The imports are given the date as typed text, 10/06/2026, which must stay the same day as this
// one.
const QDate kDay(2026, 6, 10);
const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");

// A station's transfer file and a working database with members 1 and 2 of centre "gaava", 3 of "vaaDI",
// and member 9 of company 2.
class TransferToolTest : public ToolsTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since path and addMember need its home folder and open
        // database.
        ToolsTest::SetUp();
        file = path(QStringLiteral("datatransfer.db"));
        // Held by pointer because the path is known only once SetUp runs. The constructor empties
        // the file, so the tables are made after it.
        station = std::make_unique<SideDatabase>(file);
        makeTransferTables(*station);
        addMember(1, 1, QStringLiteral("rmaoSa"));
        addMember(1, 2, QStringLiteral("sauroSa"));
        addMember(1, 3, QStringLiteral("gaNaoSa"), QStringLiteral("vaaDI"));
        addMember(2, 9, QStringLiteral("dusaro"));
    }
    // CollectionNo is 1 for each station pouring, so the differing numbers seen after an import
    // were given by the import. The rate of 31.25 makes 3.5 litres come to 109.375 and 5 litres to
    // 156.25.
    void stationPouring(qint64 member, const QString& animal, double liters, const QString& shift = kMorning,
                        const QDate& date = kDay)
    {
        station->exec(
            QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                           "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, City, CLR, "
                           "SNF) VALUES (1, ?, ?, 1, ?, 'sToSana', ?, ?, 4.2, 31.25, ?, 'gaava', 27.5, 8.4)"),
            {date, shift, member, animal, liters, liters * 31.25});
    }
    // Lists the working database's pourings of kDay for one shift in order of their number,
    // without filtering by company.
    QStringList shift(const QString& s = kMorning)
    {
        return column(QStringLiteral("SELECT CollectionNo, MemberNo, Animal, Liters, EntryMode FROM MilkCollections "
                                     "WHERE CollectionDate = ? AND CollectionTime = ? ORDER BY CollectionNo"),
                      {kDay, s});
    }

    QString file;
    // The test's own connection to the file. It stays open while a tool works on the same file by
    // its path.
    std::unique_ptr<SideDatabase> station;
};

// The centre's members go out with the open company's id; the station's other centres stay.
TEST_F(TransferToolTest, MemberExport)
{
    // Member 2 still has the centre gaava but now belongs to company 5, so only member 1 may go
    // out.
    db().execute(QStringLiteral("UPDATE MembersMaster SET CompanyId = 5 WHERE MemberNo = 2"));
    station->exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, City) VALUES (1, 1, 'gaava'), "
                                 "(1, 40, 'gaava'), (1, 3, 'vaaDI')"));
    // A centre without members must leave the station's three rows alone, so nothing may be
    // deleted before members have been found.
    const ToolResult none = exportMembers(cy, file, QStringLiteral("ekhI naahI"));
    EXPECT_EQ(none.messages, QStringList{QString::fromLatin1(kNoMembersToExport)});
    EXPECT_EQ(station->rows(QStringLiteral("MembersMaster")).size(), 3);

    // The spaces around the centre's name must not keep it from matching. Both gaava rows of the
    // station give way to member 1 and the vaaDI row stays, which makes two.
    const ToolResult r = exportMembers(cy, file, QStringLiteral(" gaava "));
    ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(r.messages, QStringList{QString::fromLatin1(kMembersExported)});
    EXPECT_EQ(station->rows(QStringLiteral("MembersMaster")).size(), 2);
    Database& t = station->db();
    // Six cells written out and 33 nulls make up the table's 39 columns.
    EXPECT_EQ(station->rows(QStringLiteral("MembersMaster")).last(),
              QStringLiteral("1|1|rmaoSa|<null>|<null>|gaava") + QStringLiteral("|<null>").repeated(33));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT group_concat(MemberNo || ':' || CompanyId, ',') FROM (SELECT * FROM "
                                      "MembersMaster WHERE City = 'gaava' ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("1:1"));
    EXPECT_EQ(t.scalar(QStringLiteral("SELECT COUNT(*) FROM MembersMaster WHERE City = 'vaaDI'")).toInt(), 1);
}

// Pourings come in numbered after the shift's highest; a second import of the same pourings replaces
// them; a pouring whose litres differ, two of one animal, and the counter's own pouring are all kept.
TEST_F(TransferToolTest, CollectionImportReplacesItsEarlierImport)
{
    // Number 4 is the shift's highest, so the import begins at 5. The station has no pouring of
    // this member with this animal and 6 litres, so the row stays through both imports.
    addPouring(1, kDay, kMorning, 4, 1, QStringLiteral("mhOsa"), 6); // entered at the counter
    stationPouring(1, QStringLiteral("gaaya"), 3.5);
    // Exactly the same pouring twice. Both must arrive, as 5 and 6, so equal station rows may not
    // be merged.
    stationPouring(1, QStringLiteral("gaaya"), 3.5);
    // The trailing space after the animal is deliberate input: it comes through as it stands in
    // the imported row.
    stationPouring(2, QStringLiteral("mhOsa "), 5);
    stationPouring(2, QStringLiteral("mhOsa"), 5, kEvening);

    int steps = 0;
    const ToolResult first =
        importCollections(cy, file, QStringLiteral("10/06/2026"), kMorning, [&](int, int, const QString&) { ++steps; });
    ASSERT_TRUE(first.ok) << first.messages.join(u'\n').toStdString();
    EXPECT_EQ(first.messages, QStringList{QString::fromLatin1(kCollectionImported)});
    // One step for each of the three morning pourings; the evening one is not counted.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(shift(), (QStringList{"4|1|mhOsa|6|<null>", "5|1|gaaya|3.5|Mannual", "6|1|gaaya|3.5|Mannual",
                                    "7|2|mhOsa |5|Mannual"}));
    // The station rows carry no TranId or actual time and their table has no transport or extra
    // amount column, so 0, NA, 0 and 0 in this row do not come from the station. The amount is 5
    // litres at 31.25.
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, CollectionDate, MemberName, Fat, CLR, SNF, Rate, Amount, City, "
                                    "TranId, ActualCollectionTime, CowTransport, ExtraAmount FROM MilkCollections "
                                    "WHERE CollectionNo = 7")),
              QStringList{"1|2026-06-10|sToSana|4.2|27.5|8.4|31.25|156.25|gaava|0|NA|0|0"});

    // The station corrects one pouring's litres: the old import of it stays beside the new one.
    station->exec(QStringLiteral("UPDATE MilkCollections SET Liters = 5.5 WHERE MemberNo = 2 AND CollectionTime = ?"),
                  {kMorning});
    // Numbers 5 and 6 match the station's two pourings of 3.5 litres and are replaced. Number 7
    // has 5 litres against the station's 5.5, so it stays, and the three new rows are numbered 8
    // to 10.
    ASSERT_TRUE(importCollections(cy, file, QStringLiteral("10/06/2026"), kMorning).ok);
    EXPECT_EQ(shift(), (QStringList{"4|1|mhOsa|6|<null>", "7|2|mhOsa |5|Mannual", "8|1|gaaya|3.5|Mannual",
                                    "9|1|gaaya|3.5|Mannual", "10|2|mhOsa |5.5|Mannual"}));
    EXPECT_TRUE(shift(kEvening).isEmpty());
}

// Only an earlier import (time "NA", entry mode "Mannual", TranId 0) of the station's pouring is replaced: a
// pouring some screen saved with the same member, animal and litres stays beside it and is named.
TEST_F(TransferToolTest, CollectionImportReplacesNoPouringAScreenSaved)
{
    // A pouring is replaced only when all three marks agree. The second case differs from the
    // first in the time alone and the last in TranId alone. A nullptr entry mode is stored as a
    // null.
    const struct {
        const char* what;
        const char* time;
        const char* entryMode;
        int tranId;
        bool replaced;
    } cases[] = {
        {"an earlier import", "NA", "Mannual", 0, true},
        {"the counter's pouring", "7.05", "Mannual", 0, false},
        {"the counter's pouring read from the scale", "7.05", "Auto", 0, false},
        {"the fat-only screen's pouring", "7.05", nullptr, 0, false},
        {"a period entry's pouring", "", nullptr, 0, false},
        {"a pouring of another entry", "NA", "Mannual", 3, false},
    };
    // Added once before the loop, because an import leaves the station's pouring in its file for
    // the next case.
    stationPouring(1, QStringLiteral("gaaya"), 3.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        // Fat 6.1 and amount 140 differ from the station's 4.2 and 109.375. They show which row
        // survived, and that a difference in them does not stop a replacement.
        db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                    "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, TranId, "
                                    "ActualCollectionTime, EntryMode) VALUES (1, ?, ?, 4, 1, 'rmaoSa', 'gaaya', 3.5, "
                                    "6.1, 40, 140, ?, ?, ?)"),
                     {kDay, kMorning, c.tranId, QString::fromLatin1(c.time),
                      c.entryMode ? QVariant(QString::fromLatin1(c.entryMode)) : QVariant()});
        const ToolResult r = importCollections(cy, file, QStringLiteral("10/06/2026"), kMorning);
        ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
        QStringList says{QString::fromLatin1(kCollectionImported)};
        // A kept pouring adds this second message but does not turn the result into a failure.
        if (!c.replaced)
            says << QStringLiteral("Pourings saved at the counter with the same member, animal and litres were kept "
                                   "beside the imported ones: No. 4 (member 1).");
        EXPECT_EQ(r.messages, says);
        // Even when number 4 is replaced the new row gets 5, so the number of a removed pouring is
        // not given out again.
        EXPECT_EQ(column(QStringLiteral("SELECT CollectionNo, Fat, Amount FROM MilkCollections ORDER BY CollectionNo")),
                  c.replaced ? QStringList{"5|4.2|109.375"} : (QStringList{"4|6.1|140", "5|4.2|109.375"}));
    }
}

// Nothing is imported when one pouring is of a stranger, has no litres or lies in a billed period;
// a wrong date or an empty transfer shift imports nothing either.
TEST_F(TransferToolTest, CollectionImportRefusals)
{
    // The cases share one station file and build on each other, so their order matters. The
    // stranger's pouring is turned into member 2's with 0 litres by the next case, and the last
    // one restores the litres before adding a bill whose period ends on the very day of the
    // import.
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* date;
        const char* says;
    } cases[] = {
        {"empty mask", [] {}, "__/__/____", "Enter the date"},
        {"no such day", [] {}, "31/06/2026", "Enter the date"},
        {"month 13", [] {}, "10/13/2026", "Enter the date"},
        {"nothing", [] {}, "10/06/2026", "No collection found!"},
        {"other company", [&] { stationPouring(9, QStringLiteral("gaaya"), 2); }, "10/06/2026", "Members 9 "},
        {"no litres", [&] { station->exec(QStringLiteral("UPDATE MilkCollections SET MemberNo = 2, Liters = 0")); },
         "10/06/2026", "members 2 "},
        {"billed",
         [&] {
             station->exec(QStringLiteral("UPDATE MilkCollections SET Liters = 3"));
             addBill(1, 2, QDate(2026, 6, 1), QDate(2026, 6, 10));
         },
         "10/06/2026", "Milk bills of members 2 "},
    };
    // A pouring that could be imported by itself. In the date cases only the date stands in the
    // way, and in the stranger's case it shows that one bad pouring holds back the good one too.
    stationPouring(1, QStringLiteral("gaaya"), 3);
    const QStringList before = rows(QStringLiteral("MilkCollections"));
    for (const Case& c : cases) {
        // The station has morning pourings only, so this case asks for the evening. It checks the
        // message alone and skips the comparisons below.
        if (c.what == std::string("nothing")) {
            const ToolResult r = importCollections(cy, file, QString::fromLatin1(c.date), kEvening);
            EXPECT_EQ(r.messages, QStringList{QString::fromLatin1(c.says)});
            continue;
        }
        c.make();
        const ToolResult r = importCollections(cy, file, QString::fromLatin1(c.date), kMorning);
        // Passes when the tool reports failure or when it reports success with a count of 0.
        EXPECT_FALSE(r.ok && r.count > 0) << c.what;
        // The expected fragments end in a space after the member number, so Members 9 followed by
        // a space would not match a longer number such as 92.
        EXPECT_TRUE(r.messages.join(u' ').contains(QString::fromLatin1(c.says)))
            << c.what << ": " << r.messages.join(u' ').toStdString();
        EXPECT_EQ(rows(QStringLiteral("MilkCollections")), before) << c.what;
    }
    // The day comes first: this text is accepted while 10/13/2026 is refused above.
    EXPECT_TRUE(importDateAccepted(QStringLiteral("10/06/2026")));
}

// Only the newest dated version of each chart goes out, read before the station's chart is replaced;
// a chart not found here leaves the station's.
TEST_F(TransferToolTest, RateChartExport)
{
    // Three versions with fat 3.0, 3.1 and 3.2 each. The rates 30.5 to 32.5 are the same in all of
    // them, so only FromDate shows which version went out.
    for (const char* from : {"2026-04-01", "2026-05-01", "2026-06-01"})
        for (int fat = 30; fat <= 32; ++fat)
            db().execute(
                QStringLiteral("INSERT INTO FatSnfRateEnglishCow VALUES (?, '2027-03-31', 'gaava', ?, 8.5, ?)"),
                {QString::fromLatin1(from), fat / 10.0, fat + 0.5});
    // A later date at another centre. The newest version has to be sought within the centre asked
    // for, or gaava would find no rows under 2026-07-01.
    db().execute(
        QStringLiteral("INSERT INTO FatSnfRateEnglishCow VALUES ('2026-07-01', '2027-03-31', 'vaaDI', 3, 8.5, 1)"));
    station->exec(
        QStringLiteral("INSERT INTO FatSnfRateEnglishCow VALUES ('2025-04-01', '2026-03-31', 'gaava', 3, 8, 20)"));
    // The working database gets no Buff rows in this test, so this station row must remain.
    station->exec(
        QStringLiteral("INSERT INTO FatSnfRateEnglishBuff VALUES ('2025-04-01', '2026-03-31', 'gaava', 6, 9, 40)"));

    QStringList lines;
    const ToolResult r =
        exportRateCharts(cy, file, QStringLiteral("gaava "), [&](int, int, const QString& l) { lines << l; });
    ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(r.messages,
              (QStringList{"Cow Rate Chart exported successfully!", "No Buff Rate chart found to export!"}));
    // The Cow chart's three rows give a single count line, and the Buff chart, having none, gives
    // only its heading. The result's counter keeps the last line shown.
    EXPECT_EQ(lines, (QStringList{"Exporting Cow Rate-chart...", "3", "Exporting Buff Rate-chart..."}));
    EXPECT_EQ(r.counter, QStringLiteral("Exporting Buff Rate-chart..."));
    EXPECT_EQ(station->rows(QStringLiteral("FatSnfRateEnglishCow")),
              (QStringList{"2026-06-01|2027-03-31|gaava|3|8.5|30.5", "2026-06-01|2027-03-31|gaava|3.1|8.5|31.5",
                           "2026-06-01|2027-03-31|gaava|3.2|8.5|32.5"}));
    EXPECT_EQ(station->rows(QStringLiteral("FatSnfRateEnglishBuff")),
              QStringList{"2025-04-01|2026-03-31|gaava|6|9|40"});
}

// The place repair writes each member's centre into its own pourings and bills only.
TEST_F(TransferToolTest, PlaceRepair)
{
    // One pouring has a wrong place and the next an empty one. The third has member number 1 as
    // well but belongs to company 2, so matching by number alone would overwrite its place.
    addPouring(1, kDay, kMorning, 1, 1, QStringLiteral("gaaya"), 3, QStringLiteral("jaunaa"));
    addPouring(1, kDay, kMorning, 2, 3, QStringLiteral("gaaya"), 3, QString());
    addPouring(2, kDay, kMorning, 1, 1, QStringLiteral("gaaya"), 3, QStringLiteral("dusaro"));
    addBill(1, 3, QDate(2026, 6, 1), QDate(2026, 6, 10), QStringLiteral("jaunaa"));
    addBill(2, 3, QDate(2026, 6, 1), QDate(2026, 6, 10), QStringLiteral("dusaro"));
    int last = 0;
    const ToolResult r = repairPlaces(cy, [&](int done, int, const QString&) { last = done; });
    ASSERT_TRUE(r.ok);
    // The progress ends at the three members of company 1; member 9 of company 2 is not counted.
    EXPECT_EQ(last, 3);
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, MemberNo, City FROM MilkCollections ORDER BY rowid")),
              (QStringList{"1|1|gaava", "1|3|vaaDI", "2|1|dusaro"}));
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, MemberNo, City FROM DudhBillTable ORDER BY rowid")),
              (QStringList{"1|3|vaaDI", "2|3|dusaro"}));
}

// txtAdd must hold a number above 0; its value is not otherwise used.
TEST_F(TransferToolTest, SalesRepairNeedsANumberAboveZero)
{
    // The text is handed over by pointer and may be rewritten. What is not a number, an empty text
    // included, becomes 0, while -3 is refused but stays as typed.
    struct Case {
        const char* typed;
        const char* shown;
        bool runs;
    } cases[] = {{"2", "2", true}, {"1.5", "1.5", true}, {"abc", "0", false},
                 {"", "0", false}, {"0", "0", false},    {"-3", "-3", false}};
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.typed);
        EXPECT_EQ(salesRepairAccepted(&text), c.runs) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.shown)) << c.typed;
    }
}

// Each member's milk-sale column points at its own newest milk-sale account; members without one are
// named and left as they were.
TEST_F(TransferToolTest, SalesRepairTakesTheMembersOwnAccount)
{
    const MemberAccountKind* sale = findMemberAccountKind(QStringLiteral("DudhSale"));
    const MemberAccountKind* feed = findMemberAccountKind(QStringLiteral("KhadyaSale"));
    // Writes an account whose group name is taken from the given kind, which must not be null. The
    // group is what sets a milk-sale account apart from a feed account here.
    auto account = [&](int company, qint64 code, qint64 member, const MemberAccountKind* k) {
        db().execute(
            QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Gr_Name, MemberNo) VALUES (?, ?, ?, ?)"),
            {company, code, QString::fromUtf16(k->group), member});
    };
    account(1, 501, 1, feed);
    account(1, 503, 1, sale);
    // Member 1 has two milk-sale accounts, and 610, the higher code and the later row, must win
    // over 503.
    account(1, 610, 1, sale);
    // Member number 2 in another company: it must not count as an account of company 1's member 2,
    // who therefore has none.
    account(2, 700, 2, sale);
    account(1, 801, 3, sale);
    // 502 is the code of no account made here, so the repair has to overwrite it and not keep it
    // because it is filled in.
    db().execute(
        QStringLiteral("UPDATE MembersMaster SET AccKhadyaSaleNo = 501, AccDudhSaleNo = 502 WHERE MemberNo = 1"));
    db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhSaleNo = 44 WHERE MemberNo = 2"));
    const ToolResult r = repairSalesAccounts(cy);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages,
              QStringList{QStringLiteral("Members without a milk sale account were left as they were: 2.")});
    // Member 2 keeps 44 and is the only one named. Member 9 of company 2 also has no account but
    // is neither changed nor named.
    EXPECT_EQ(column(QStringLiteral("SELECT MemberNo, AccDudhSaleNo FROM MembersMaster ORDER BY MemberNo")),
              (QStringList{"1|610", "2|44", "3|801", "9|<null>"}));
}

// The tools' installation settings and their defaults.
TEST_F(TransferToolTest, SettingsDefaults)
{
    // The defaults are read before anything is set in this test, so these checks must stay above
    // the two setValue calls.
    EXPECT_FALSE(clientServerExportEnabled());
    EXPECT_EQ(transferDatabase(), QDir(home()).filePath(QStringLiteral("datatransfer.db")));
    EXPECT_EQ(QFileInfo(secondInstallationFolder()).fileName(), QStringLiteral("KovrelPlus2"));
    EXPECT_EQ(QFileInfo(previousEditionDatabase()).fileName(), QStringLiteral("FinalAccounts.db"));
    settings::setValue(QString::fromLatin1(kClientServerExportEnabled), true);
    settings::setValue(QString::fromLatin1(kTransferDatabase), path(QStringLiteral("other.db")));
    // The new values show up on the next call, so a setting may not be remembered from the first
    // read.
    EXPECT_TRUE(clientServerExportEnabled());
    EXPECT_EQ(transferDatabase(), path(QStringLiteral("other.db")));
}

} // namespace
} // namespace kovrel::test
