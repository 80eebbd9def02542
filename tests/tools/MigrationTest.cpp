/*
 * Tests the import of pourings, members, settings and ports from a previous edition's database,
 * and the re-creation of member accounts. The fixture fills an old file with a few rows chosen so
 * that each filter, rounding and ordering rule shows in the result. The tests run a function on
 * that file and compare whole rows, joined by bars, with the company's tables, together with the
 * messages and the counter returned. Several tests run more than one import on the same pair of
 * databases, so the later steps count on the rows the earlier ones left.
 */
#include "ToolsFixture.h"

#include "accounts/MemberAccounts.h"
#include "tools/Migration.h"

namespace kovrel::test {
namespace {

using namespace tools;
using namespace tools::migration;

// The period of most imports here. The old rows of 2 to 4 May fall within it and the row of 2 June
// does not.
const QDate kFrom(2026, 5, 1);
const QDate kTo(2026, 5, 31);

// A previous-edition database with two cities, a settings and a port row, two members and pourings of May
// (one of a member the old list lacks, one of another company).
class MigrationTest : public ToolsTest {
protected:
    // The base set-up runs first, as the path of the old file and the tables of the open company
    // come from it.
    void SetUp() override
    {
        ToolsTest::SetUp();
        oldFile = path(QStringLiteral("Ver2.db"));
        old = std::make_unique<SideDatabase>(oldFile);
        // The inserts below name no columns, so their values must follow the column order of the
        // tables made here.
        makePreviousEditionTables(*old);
        old->exec(QStringLiteral("INSERT INTO CityMaster VALUES (1, 'saaMgalaI'), (1, 'imarja')"));
        old->exec(QStringLiteral("INSERT INTO AutoSettings VALUES (1, 'haoya', 'naahI', 'naahI', 'haoya', '40', '2.5', "
                                 "'Tašp 2', 'haoya', '10', 'Collection', 'Sales', 'PayIt', 0.5, 0.75, '32', '45', "
                                 "'38', 'DILIGENT', 12)"));
        old->exec(
            QStringLiteral("INSERT INTO PortTable VALUES (3, '9600,n,8,1', 1, 'R', 'T', 5, 4, '2400,n,8,1', 0, 'F', "
                           "'Z', 7)"));
        // Member 2 is stored before member 1. The account codes expected later go to member 1
        // first, so they show that the import follows the member number and not the stored order.
        old->exec(QStringLiteral("INSERT INTO MembersMaster VALUES (1, 2, 'sauroSa', 0, 'pyaTa', 'imarja', 'mhOsa', "
                                 "'ba^nk', 'baDaOda', '1234'), (1, 1, 'rmaoSa', 0, 'gaavaat', 'saaMgalaI', 'gaaya', "
                                 "'raoK', '', '')"));
        // The CLR and SNF figures of the first two pourings lie halfway between two rounded
        // values: 27.125 becomes 27.12 and 30.135 becomes 30.14, while 8.25 becomes 8.2 and 8.75
        // becomes 8.8. Rounding halves upwards would give 27.13 and 8.3.
        oldPouring(1, QDate(2026, 5, 2), QStringLiteral("sakaL"), 4, 1, 27.125, 8.25);
        oldPouring(1, QDate(2026, 5, 2), QStringLiteral("sakaL"), 3, 2, 30.135, 8.75);
        // Member 99 is not in the old member list. Two pourings of this member are stored so that
        // a test can see them reported in one message.
        oldPouring(1, QDate(2026, 5, 3), QStringLiteral("saMQyaakaL"), 1, 99, 29, 8.5);
        oldPouring(1, QDate(2026, 5, 4), QStringLiteral("sakaL"), 1, 99, 29, 8.5);
        // This row belongs to company 2 and the next one to June, so neither may arrive with
        // company 1's May import.
        oldPouring(2, QDate(2026, 5, 2), QStringLiteral("sakaL"), 1, 1, 29, 8.5);
        oldPouring(1, QDate(2026, 6, 2), QStringLiteral("sakaL"), 1, 1, 29, 8.5);
    }
    // Stores one old pouring. The figures not passed in are the same for each row and agree with
    // each other: 5.5 litres at 31.5 make 173.25.
    void oldPouring(int company, const QDate& date, const QString& shift, int no, qint64 member, double clr, double snf)
    {
        old->exec(QStringLiteral("INSERT INTO MilkCollections VALUES (?, ?, ?, ?, ?, 'naava', 'gaaya', 5.5, 4.1, 31.5, "
                                 "173.25, 7, '07:15', ?, ?)"),
                  {company, date, shift, no, member, clr, snf});
    }
    Period may() { return {kFrom, kTo}; }
    // Takes all columns, so a value written into the wrong one shows up, and sorts them, so the
    // result does not depend on the order of insertion.
    QStringList pourings()
    {
        return column(QStringLiteral("SELECT * FROM MilkCollections ORDER BY CollectionDate, CollectionTime, "
                                     "CollectionNo, CompanyId"));
    }

    // The path is kept next to the connection because the imports take a file name, while the
    // tests go on changing the old rows through the connection. That connection stays open while
    // the imports read the file.
    QString oldFile;
    std::unique_ptr<SideDatabase> old;
};

// Each old pouring of the period with a member becomes one pouring, column by column; CLR and SNF come
// over (rounded half to even) only from an edition that keeps them.
TEST_F(MigrationTest, CollectionsAreMappedColumnByColumn)
{
    // Both cases read the same old file, so the choice alone decides whether CLR and SNF arrive or
    // stay 0. The centre in each expected row is not part of the old pouring; it is the city of
    // the member in the old list, imarja for member 2 and saaMgalaI for member 1.
    struct Case {
        QString choice;
        const char* first;
        const char* second;
    } cases[] = {
        {kWithoutSnf, "1|2026-05-02|sakaL|3|2|naava|gaaya|5.5|4.1|31.5|173.25|7|07:15|imarja|0|0|0|0|0|0|0|0|0|Mannual",
         "1|2026-05-02|sakaL|4|1|naava|gaaya|5.5|4.1|31.5|173.25|7|07:15|saaMgalaI|0|0|0|0|0|0|0|0|0|Mannual"},
        {kWithSnf,
         "1|2026-05-02|sakaL|3|2|naava|gaaya|5.5|4.1|31.5|173.25|7|07:15|imarja|30.14|8.8|0|0|0|0|0|0|0|Mannual",
         "1|2026-05-02|sakaL|4|1|naava|gaaya|5.5|4.1|31.5|173.25|7|07:15|saaMgalaI|27.12|8.2|0|0|0|0|0|0|0|Mannual"},
    };
    for (const Case& c : cases) {
        // Empties the table, so the second case is not compared with rows of the first.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        const ToolResult r = importCollections(cy, oldFile, may(), c.choice);
        ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
        EXPECT_EQ(pourings(), (QStringList{c.first, c.second})) << c.choice.toStdString();
        // Company 1 has four old pourings in May; the two of member 99 are not counted.
        EXPECT_EQ(r.counter, QStringLiteral("2.. Records imported."));
        // Old pourings without a member are named once, in one message.
        EXPECT_EQ(r.messages,
                  QStringList{QStringLiteral("Member not found: the pourings of member 99 were not imported.")});
    }
}

// The period's pourings of the company are replaced; other periods and companies stay.
TEST_F(MigrationTest, CollectionImportReplacesOnlyThePeriod)
{
    // Only the first of these three lies in both the company and the period of the import. The
    // litres 3, 4 and 5 tell them apart afterwards.
    addPouring(1, QDate(2026, 5, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 3);
    addPouring(1, QDate(2026, 6, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 4);
    addPouring(2, QDate(2026, 5, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 5);
    EXPECT_TRUE(periodHasPourings(cy, may()));
    ASSERT_TRUE(importCollections(cy, oldFile, may(), kWithoutSnf).ok);
    // In rowid order the rows that were kept come first and the imported ones after them, and the
    // May row of 3 litres is gone.
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, CollectionDate, Liters FROM MilkCollections ORDER BY rowid")),
              (QStringList{"1|2026-06-10|4", "2|2026-05-10|5", "1|2026-05-02|5.5", "1|2026-05-02|5.5"}));

    // A period the old database has nothing of is emptied and said so.
    const Period july{QDate(2026, 7, 1), QDate(2026, 7, 31)};
    // This pouring is deleted although nothing comes in its place: an import of an empty period
    // succeeds, and the message is what tells the user.
    addPouring(1, QDate(2026, 7, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 3);
    const ToolResult r = importCollections(cy, oldFile, july, kWithoutSnf);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.messages, QStringList{QString::fromLatin1(kNoOldRecords)});
    EXPECT_FALSE(periodHasPourings(cy, july));
}

// Wrong dates, an unknown choice and a billed period are refused before anything is read or written.
TEST_F(MigrationTest, CollectionImportRefusals)
{
    addPouring(1, QDate(2026, 5, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 3);
    // The cases run in order on one database, and what a before function writes stays for those
    // after it. The date cases cover an empty mask, a day that May has but February lacks, a month
    // 13 and a reversed period.
    struct Case {
        const char* from;
        const char* to;
        QString choice;
        std::function<void()> before;
        const char* says;
    } cases[] = {
        {"__/__/____", "31/05/2026", kWithoutSnf, {}, "Enter both dates"},
        {"01/05/2026", "31/02/2026", kWithoutSnf, {}, "Enter both dates"},
        {"01/13/2026", "31/05/2026", kWithoutSnf, {}, "Enter both dates"},
        {"31/05/2026", "01/05/2026", kWithoutSnf, {}, "after the last"},
        {"01/05/2026", "31/05/2026", QStringLiteral("Kovrel Ver1 / 2"), {}, "Select the previous version"},
        {"01/05/2026", "31/05/2026", kWithoutSnf, [&] { addBill(1, 1, QDate(2026, 5, 21), QDate(2026, 5, 31)); },
         "Milk bills are made"},
        {"01/05/2026", "31/05/2026", kWithoutSnf,
         [&] {
             // The bill of the case before is taken away, so the payment row alone must hold the
             // period. It runs from 21 April to 1 May and shares just one day with the import,
             // which is enough.
             db().execute(QStringLiteral("DELETE FROM DudhBillTable"));
             db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, MemberNo) VALUES "
                                         "(1, '2026-04-21', '2026-05-01', 1)"));
         },
         "Milk bills are made"},
    };
    // Taken once before the cases, so a change made by any of them shows in the comparison.
    const QStringList before = pourings();
    for (const Case& c : cases) {
        if (c.before)
            c.before();
        Period p;
        const QString problem =
            collectionImportProblem(cy, QString::fromLatin1(c.from), QString::fromLatin1(c.to), c.choice, &p);
        EXPECT_TRUE(problem.contains(QString::fromLatin1(c.says))) << c.from << " " << problem.toStdString();
        EXPECT_EQ(pourings(), before);
    }
    // Another company's bill does not hold the period.
    db().execute(QStringLiteral("DELETE FROM MilkPayments"));
    addBill(2, 1, QDate(2026, 5, 21), QDate(2026, 5, 31));
    Period p;
    // An empty text means there is no problem, and the dates typed as day, month and year have
    // then been put into the period.
    EXPECT_EQ(collectionImportProblem(cy, QStringLiteral("01/05/2026"), QStringLiteral("31/05/2026"), kWithSnf, &p),
              QString());
    EXPECT_EQ(p.from, kFrom);
    EXPECT_EQ(p.to, kTo);
}

// An old database without the tables or columns the import reads is named, and nothing is written.
TEST_F(MigrationTest, OldDatabaseIsCheckedFirst)
{
    // One table with two columns: it lacks both columns and a whole table, so the two cases below
    // look for different parts of the same answer.
    SideDatabase thin(path(QStringLiteral("thin.db")));
    thin.exec(QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT)"));
    addPouring(1, QDate(2026, 5, 10), QStringLiteral("sakaL"), 1, 1, QStringLiteral("gaaya"), 3);
    struct Case {
        QString file;
        QString choice;
        const char* says;
    } cases[] = {
        {path(QStringLiteral("absent.db")), kWithoutSnf, "cannot be opened"},
        {path(QStringLiteral("thin.db")), kWithoutSnf, "lacks the columns CollectionTime"},
        {path(QStringLiteral("thin.db")), kWithoutSnf, "the table MembersMaster"},
    };
    for (const Case& c : cases) {
        const ToolResult r = importCollections(cy, c.file, may(), c.choice);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.messages.join(u' ').contains(QString::fromLatin1(c.says))) << r.messages.join(u' ').toStdString();
    }
    // An edition without CLR and Snf cannot be read as one that has them.
    SideDatabase plain(path(QStringLiteral("plain.db")));
    // The same old tables without the two columns pass for the edition that never had them and
    // fail for the other, where both missing columns are named.
    makePreviousEditionTables(plain);
    plain.exec(QStringLiteral("ALTER TABLE MilkCollections DROP COLUMN CLR"));
    plain.exec(QStringLiteral("ALTER TABLE MilkCollections DROP COLUMN Snf"));
    EXPECT_EQ(collectionSourceProblem(path(QStringLiteral("plain.db")), kWithoutSnf), QString());
    EXPECT_TRUE(
        collectionSourceProblem(path(QStringLiteral("plain.db")), kWithSnf).contains(QStringLiteral("CLR, Snf")));
    EXPECT_EQ(collectionSourceProblem(oldFile, kWithSnf), QString());
    // The company's own pouring of 10 May lies in the period an import replaces, so it would be
    // gone if a refused import had already deleted that period.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MilkCollections")).toInt(), 1);
    // SQLite creates a missing file when it is opened in the ordinary way, so looking for the old
    // database must not leave an empty one behind.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("absent.db"))));
}

// The member import: the company's cities, the migrated settings, and each member with five accounts
// and a default settings row; a second run adds nobody and makes no second accounts.
TEST_F(MigrationTest, MembersComeWithFiveAccountsOnce)
{
    // Company 1's city is to be replaced by the old list, and company 2's must stay.
    db().execute(QStringLiteral("INSERT INTO CityMaster VALUES (1, 'jaunaa'), (2, 'dusaro')"));
    // The old settings row brings no value for this column, so the text must still be there after
    // the settings are migrated.
    db().execute(QStringLiteral("UPDATE AutoSettings SET FixedBillFile = 'bill.rpt' WHERE CompanyId = 1"));
    // New accounts take the codes after the highest one in use; with no accounts at all the first
    // code would be 1.
    const qint64 firstCode = value(QStringLiteral("SELECT COALESCE(MAX(Ac_Code), 0) FROM AccountMaster")).toLongLong() +
                             1;
    // Counts the calls of the function handed to the import. It is called once for the whole run,
    // not once for each member.
    int started = 0;
    const ToolResult r = importMembers(cy, oldFile, QStringLiteral("YESSNF"), [&] { ++started; });
    ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(r.counter, QString::fromLatin1(kMembersImported));
    // The rowid order shows company 1's old city deleted and the two imported ones appended after
    // company 2's.
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyID, CityName FROM CityMaster ORDER BY rowid")),
              (QStringList{"2|dusaro", "1|saaMgalaI", "1|imarja"}));

    // Gives the code k places after the first new one as text: member 1 gets places 0 to 4 and
    // member 2 gets 5 to 9.
    auto code = [&](int k) { return QString::number(firstCode + k); };
    EXPECT_EQ(
        column(QStringLiteral("SELECT * FROM MembersMaster ORDER BY MemberNo")),
        (QStringList{"1|1|rmaoSa|0|gaavaat|saaMgalaI|gaaya|raoK|||0|C|0|C|0|0|0|0|0|0|0|0|0|0|0|0|0|0| | | | |"
                     "]%padk va g`aahk|" +
                         code(0) + "|" + code(1) + "|" + code(2) + "|" + code(3) + "|" + code(4) + "|haoya",
                     "1|2|sauroSa|0|pyaTa|imarja|mhOsa|ba^nk|baDaOda|1234|0|C|0|C|0|0|0|0|0|0|0|0|0|0|0|0|0|0| | | | |"
                     "]%padk va g`aahk|" +
                         code(5) + "|" + code(6) + "|" + code(7) + "|" + code(8) + "|" + code(9) + "|haoya"}));
    // Only the first five codes are read, which are member 1's. Each account name is the member's
    // name followed by a fixed ending for its kind.
    EXPECT_EQ(column(QStringLiteral("SELECT Ac_Code, Ac_Name, MemberNo FROM AccountMaster WHERE Ac_Code >= ? AND "
                                    "Ac_Code < ? ORDER BY Ac_Code"),
                     {firstCode, firstCode + 5}),
              (QStringList{code(0) + QString::fromUtf8("|rmaoSa³zova´|1"),
                           code(1) + QString::fromUtf8("|rmaoSa³dUQa purvazodar´|1"),
                           code(2) + QString::fromUtf8("|rmaoSa³A^Dvhansaosa´|1"),
                           code(3) + QString::fromUtf8("|rmaoSa³KaV ivaËI´|1"),
                           code(4) + QString::fromUtf8("|rmaoSa³dUQa ivaËI´|1")}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM MembersPersonalSetting ORDER BY MemberNo")),
              (QStringList{"1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|p`it ila.|p`it ila.||",
                           "1|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|p`it ila.|p`it ila.||"}));
    // Most of the values come from the old row. The fat rate type follows the SNF mode passed to
    // the import, and bill.rpt is the value set above.
    EXPECT_EQ(
        column(QStringLiteral("SELECT AutoLiters, AutoFat, PrintStatus, MSRPrintStatus, CanLimitBuff, CanLimitCow, "
                              "ReceiptType, RepeatCollection, PaymentDuration, PurchaseEntry, UchalEntry, "
                              "DecimalPayment, ThevKapatCow, ThevKapatBuff, SalesRateCow, SalesRateBuff, "
                              "SalesRateMix, WeighScale, FixedKapat, ShowPreviousFat, ShowCollectionDetails, "
                              "CalOverRate, FixTransport, FatRateType, FixedBillFile FROM AutoSettings WHERE "
                              "CompanyId = 1")),
        QStringList{QString::fromUtf8("haoya|naahI|naahI|haoya|40|2.5|Tašp 2|haoya|10|Collection|Sales|PayIt|0.5|"
                                      "0.75|32|45|38|DILIGENT|12|haoya|haoya|naahI|haoya|f^T va esa ena ef "
                                      "nausaar|bill.rpt")});

    // The second run finds both members present, so the number of accounts must not change. The
    // settings are still written: with NOSNF the fat rate type changes even though nobody is
    // added.
    const int accounts = value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt();
    const ToolResult again = importMembers(cy, oldFile, QStringLiteral("NOSNF"));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.messages, QStringList{QStringLiteral("Members already present were not imported again: 1, 2.")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MembersMaster")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt(), accounts);
    EXPECT_EQ(value(QStringLiteral("SELECT FatRateType FROM AutoSettings WHERE CompanyId = 1")).toString(),
              QStringLiteral("f^T nausaar"));
}

// The centres come over into the open company's list, whatever its id; other companies keep theirs.
TEST_F(MigrationTest, CitiesGoToTheOpenCompany)
{
    db().execute(QStringLiteral("INSERT INTO CityMaster VALUES (1, 'jaunaa')"));
    // The old cities and members are all stored under company 1, yet they must arrive under the id
    // of the company that is open.
    CompanyYear second = cy;
    second.companyId = 2;
    ASSERT_TRUE(importMembers(second, oldFile, QStringLiteral("NOSNF")).ok);
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyID, CityName FROM CityMaster ORDER BY rowid")),
              (QStringList{"1|jaunaa", "2|saaMgalaI", "2|imarja"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MembersMaster WHERE CompanyId = 2")).toInt(), 2);
}

// Without old members or an old settings row the cities still come over, and the user is told.
TEST_F(MigrationTest, MemberImportSaysWhatTheOldDatabaseLacks)
{
    old->exec(QStringLiteral("DELETE FROM MembersMaster"));
    old->exec(QStringLiteral("DELETE FROM AutoSettings"));
    // A recognisable value in the company's own row, to show below that a missing old row does not
    // overwrite it.
    db().execute(QStringLiteral("UPDATE AutoSettings SET WeighScale = 'NO' WHERE CompanyId = 1"));
    int started = 0;
    const ToolResult r = importMembers(cy, oldFile, QStringLiteral("NOSNF"), [&] { ++started; });
    ASSERT_TRUE(r.ok);
    // With no members to import the function is not called.
    EXPECT_EQ(started, 0);
    EXPECT_EQ(r.messages.size(), 2);
    // The order of the messages is fixed: first the settings, then the members.
    EXPECT_TRUE(r.messages.value(0).contains(QStringLiteral("no settings row")));
    EXPECT_EQ(r.messages.value(1), QString::fromLatin1(kNoOldMembers));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM CityMaster WHERE CompanyID = 1")).toInt(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT WeighScale FROM AutoSettings WHERE CompanyId = 1")).toString(),
              QStringLiteral("NO"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt(), 1);
}

// The fat rate type the member import sets reaches the company whether or not it had a settings row, and
// whether or not the old database has one.
TEST_F(MigrationTest, MemberImportKeepsTheFatRateTypeWithoutASettingsRow)
{
    // All four combinations of an old settings row and an SNF mode. The old row, once deleted, is
    // not put back, so the cases without it have to come last.
    const struct {
        const char* what;
        bool oldSettings;
        const char* snfMode;
        const char* type;
    } cases[] = {
        {"old settings, SNF", true, "YESSNF", "f^T va esa ena ef nausaar"},
        {"old settings, no SNF", true, "NOSNF", "f^T nausaar"},
        {"no old settings, SNF", false, "YESSNF", "f^T va esa ena ef nausaar"},
        {"no old settings, no SNF", false, "NOSNF", "f^T nausaar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The company starts each case without a settings row, so the import has to make the row
        // that carries the fat rate type. The members go as well, so that each round imports them
        // anew.
        db().execute(QStringLiteral("DELETE FROM AutoSettings"));
        db().execute(QStringLiteral("DELETE FROM MembersMaster"));
        if (!c.oldSettings)
            old->exec(QStringLiteral("DELETE FROM AutoSettings"));
        ASSERT_TRUE(importMembers(cy, oldFile, QString::fromLatin1(c.snfMode)).ok);
        // The whole table is read, so a second row for the company would fail too.
        EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, FatRateType FROM AutoSettings")),
                  QStringList{QStringLiteral("1|") + QString::fromLatin1(c.type)});
    }
}

// Old rows come as they stand, but a row no screen could have written is left out and counted; so is a member
// whose number the member number box does not take, which is named.
TEST_F(MigrationTest, RowsNoScreenCouldHaveWrittenAreLeftOutAndCounted)
{
    old->exec(QStringLiteral("DELETE FROM MilkCollections"));
    // These numbers are put into the old member list so that pourings of 0, -1, 10000 and
    // 99999999999 are refused for the number itself and not reported as having no member. Of the
    // five, only 9999 is within the limits.
    old->exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 0, 'x'), "
                             "(1, -1, 'y'), (1, 99999999999, 'z'), (1, 10000, 'w'), (1, 9999, 'v')"));
    // Litres and fat are SQL text, which lets a case store NULL, a string or an infinity; SQLite
    // reads 9e999 as infinity. A fat of 45 is unusual but is taken, while 1e308 is left out
    // although it still fits a double.
    const struct {
        const char* what;
        qint64 member;
        const char* liters;
        const char* fat;
        bool taken;
    } cases[] = {
        {"a row as a screen writes it", 1, "5.5", "4.1", true},
        {"fat above 30, as it stands", 2, "5.5", "45", true},
        {"infinite fat", 1, "5.5", "9e999", false},
        {"infinite negative fat", 2, "5.5", "-9e999", false},
        {"fat 1e308", 1, "5.5", "1e308", false},
        {"infinite litres", 2, "9e999", "4.1", false},
        {"litres 1e308", 1, "1e308", "4.1", false},
        {"negative litres", 1, "-5.5", "4.1", false},
        {"member number 0", 0, "5.5", "4.1", false},
        {"member number -1", -1, "5.5", "4.1", false},
        {"member number 99999999999", 99999999999, "5.5", "4.1", false},
        {"member number 10000", 10000, "5.5", "4.1", false},
        {"member number 9999", 9999, "5.5", "4.1", true},
        {"litres as text", 1, "'ten'", "4.1", false},
        {"empty litres", 2, "''", "4.1", false},
        {"no litres", 1, "NULL", "4.1", false},
        {"fat as text", 2, "5.5", "'4,1'", false},
    };
    // The collection number is the position of the case in the table, so the rows that arrive can
    // be traced back to their cases.
    int no = 0;
    int left = 0;
    for (const auto& c : cases) {
        // The figures go in as SQL numbers, so an infinity is stored as the old database would hold it.
        old->exec(
            QStringLiteral("INSERT INTO MilkCollections VALUES (1, '2026-05-02', 'sakaL', ?, ?, 'naava', 'gaaya', "
                           "%1, %2, 31.5, 173.25, 7, '07:15', 28, 8.5)")
                .arg(QString::fromLatin1(c.liters), QString::fromLatin1(c.fat)),
            {++no, c.member});
        // Counts the cases expected to be left out, so the number in the message follows the
        // table: 14 of the 17.
        left += c.taken ? 0 : 1;
    }
    const ToolResult r = importCollections(cy, oldFile, may(), kWithoutSnf);
    ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
    EXPECT_EQ(r.count, 3);
    // The rows taken are those of cases 1, 2 and 13, with the fat as it was stored.
    EXPECT_EQ(column(QStringLiteral("SELECT CollectionNo, Fat FROM MilkCollections ORDER BY CollectionNo")),
              (QStringList{"1|4.1", "2|45", "13|4.1"}));
    // This must be the only message, which also shows that none of the refused rows was reported
    // as a pouring without a member.
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("%1 pourings with figures no screen could have written (not a "
                                                     "finite number, negative litres or a member number below 1 or "
                                                     "above 9999) were not imported.")
                                          .arg(left)});

    const ToolResult members = importMembers(cy, oldFile, QStringLiteral("NOSNF"));
    ASSERT_TRUE(members.ok) << members.messages.join(u'\n').toStdString();
    EXPECT_EQ(column(QStringLiteral("SELECT MemberNo FROM MembersMaster ORDER BY MemberNo")),
              (QStringList{"1", "2", "9999"}));
    // The numbers are named in ascending order, although they were stored as 0, -1, 99999999999
    // and 10000.
    EXPECT_EQ(members.messages,
              QStringList{QStringLiteral("Members numbered below 1 or above 9999 were not imported: -1, 0, 10000, "
                                         "99999999999.")});
}

// The settings and port copy writes the migrated columns only: FatRateType and the SNF analyser's port stay.
TEST_F(MigrationTest, SettingsAndPortCopy)
{
    // Sets a value that the old row has no part in, so a copy that wrote more than the migrated
    // columns would lose it.
    db().execute(QStringLiteral("UPDATE AutoSettings SET FatRateType = 'f^T nausaar' WHERE CompanyId = 1"));
    db().execute(QStringLiteral("DELETE FROM PortTable"));
    // The last two columns of this row must outlive the copy, while the others are taken over from
    // the old port row.
    db().execute(
        QStringLiteral("INSERT INTO PortTable (LComPortNo, LectComPortNo, LectSetting) VALUES (1, 6, '4800,n,8,1')"));
    const ToolResult r = copySettingsAndPort(cy, oldFile);
    ASSERT_TRUE(r.ok) << r.messages.join(u'\n').toStdString();
    EXPECT_TRUE(r.messages.isEmpty());
    // The first twelve values are the old row's; 6 and 4800,n,8,1 at the end are our own. There is
    // still one row, so the port row was not added a second time.
    EXPECT_EQ(rows(QStringLiteral("PortTable")),
              QStringList{QStringLiteral("3|9600,n,8,1|1|R|T|5|4|2400,n,8,1|0|F|Z|7|6|4800,n,8,1")});
    EXPECT_EQ(column(QStringLiteral("SELECT WeighScale, ShowPreviousFat, CalOverRate, FatRateType FROM AutoSettings "
                                    "WHERE CompanyId = 1")),
              QStringList{QStringLiteral("DILIGENT|haoya|naahI|f^T nausaar")});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AutoSettings")).toInt(), 1);

    // An old database without those rows keeps ours, and says so.
    old->exec(QStringLiteral("DELETE FROM PortTable"));
    old->exec(QStringLiteral("DELETE FROM AutoSettings"));
    // Changes the value the first copy brought, so the check below can tell a row left alone from
    // one written again.
    db().execute(QStringLiteral("UPDATE AutoSettings SET WeighScale = 'NO'"));
    const ToolResult kept = copySettingsAndPort(cy, oldFile);
    ASSERT_TRUE(kept.ok);
    // One message for each of the two missing rows, and the call still succeeds.
    EXPECT_EQ(kept.messages.size(), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT WeighScale FROM AutoSettings")).toString(), QStringLiteral("NO"));
    EXPECT_EQ(rows(QStringLiteral("PortTable")).size(), 1);

    // A company without a settings row gets one.
    db().execute(QStringLiteral("DELETE FROM AutoSettings"));
    old->exec(QStringLiteral("INSERT INTO AutoSettings (CompanyId, WeighScale) VALUES (1, 'ESSAE')"));
    ASSERT_TRUE(copySettingsAndPort(cy, oldFile).ok);
    EXPECT_EQ(column(QStringLiteral("SELECT CompanyId, WeighScale FROM AutoSettings")), QStringList{"1|ESSAE"});
}

// Each run of the re-creation gives every member a new set of five accounts under the next codes;
// members whose accounts have postings keep theirs.
TEST_F(MigrationTest, RecreationTwice)
{
    ASSERT_TRUE(importMembers(cy, oldFile, QStringLiteral("NOSNF")).ok);
    // A member of company 2 with no accounts, who must still have none after company 1's accounts
    // are made again.
    addMember(2, 7, QStringLiteral("dusarI"));

    for (int run = 1; run <= 2; ++run) {
        // Read anew in each run, because the run before has used up ten codes.
        const qint64 next = value(QStringLiteral("SELECT MAX(Ac_Code) FROM AccountMaster")).toLongLong() + 1;
        int started = 0;
        const ToolResult r = recreateMemberAccounts(cy, [&] { ++started; });
        ASSERT_TRUE(r.ok) << run;
        EXPECT_EQ(started, 1);
        // The counter holds the last member handled.
        EXPECT_EQ(r.counter, QStringLiteral("Importing Member No. 2"));
        // Member 1 takes the next five codes and member 2 the five after them, in the order of the
        // columns selected here.
        EXPECT_EQ(
            column(QStringLiteral("SELECT AccThevNo, AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, "
                                  "AccDudhSaleNo FROM MembersMaster WHERE CompanyId = 1 ORDER BY MemberNo")),
            (QStringList{
                QStringLiteral("%1|%2|%3|%4|%5").arg(next).arg(next + 1).arg(next + 2).arg(next + 3).arg(next + 4),
                QStringLiteral("%1|%2|%3|%4|%5")
                    .arg(next + 5)
                    .arg(next + 6)
                    .arg(next + 7)
                    .arg(next + 8)
                    .arg(next + 9)}))
            << run;
        // The earlier accounts are not deleted. Member 1 has five from the import, ten after the
        // first run and fifteen after the second.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster WHERE MemberNo = 1")).toInt(),
                  5 * (run + 1));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT AccThevNo FROM MembersMaster WHERE CompanyId = 2")).toLongLong(), 0);

    // A posting on member 2's advance account keeps member 2's accounts.
    const qint64 advance =
        value(QStringLiteral("SELECT AccAdvanceNo FROM MembersMaster WHERE MemberNo = 2")).toLongLong();
    // A single posting that debits one of the five accounts is enough to keep the whole set of
    // that member.
    db().execute(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, OPR_DR_Code, "
                                "OPR_CR_Code, OPR_Amount) VALUES (1, 1, '2026-05-01', ?, 1, 100)"),
                 {advance});
    const ToolResult r = recreateMemberAccounts(cy);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("The accounts of members with postings were kept: 2.")});
    // Member 2's code is the same as before the run, so the posting still belongs to an account
    // the member uses.
    EXPECT_EQ(value(QStringLiteral("SELECT AccAdvanceNo FROM MembersMaster WHERE MemberNo = 2")).toLongLong(), advance);
}

// Without members the re-creation says so and makes nothing.
TEST_F(MigrationTest, RecreationWithoutMembers)
{
    // No import runs in this test, so the open company has no members.
    const int accounts = value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt();
    int started = 0;
    const ToolResult r = recreateMemberAccounts(cy, [&] { ++started; });
    // Unlike a member import that finds no old members, this counts as a failure, and neither the
    // function passed in nor the account table is touched.
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, QStringList{QString::fromLatin1(kNoMembers)});
    EXPECT_EQ(started, 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AccountMaster")).toInt(), accounts);
}

} // namespace
} // namespace kovrel::test
