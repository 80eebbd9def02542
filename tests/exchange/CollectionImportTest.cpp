/*
 * Feeds the lines of collection files to importCollections and compares both what it returns and
 * what it stores. The result tells how many records were taken, passed over or skipped as
 * duplicates and names the odd ones; the rows are then read back from MilkCollections. Most tests
 * share a fixture with three members and a helper that asks for one shift of one day, and a
 * request without shifts takes both. A line that cannot be read refuses the whole file, while an
 * unknown member or animal word is stored and reported. The last test uses no fixture and builds
 * small databases of the previous edition for the older formats.
 */
#include "ExchangeFixture.h"

#include "platform/text/Windows1252.h"

#include <QSqlQuery>

namespace kovrel::test {
namespace {

using namespace exchange;

// Day and month are both 12, so this date alone does not show their order. The neighbouring dates
// do: 11/12/2026 is asked for as QDate(2026, 12, 11), day first.
const QDate kDay(2026, 12, 12);

// Pins down how a line is split. An empty field counts wherever it stands, so "a," gives two
// fields. Quotes are taken off and protect a comma, and a blank between the closing quote and the
// next comma is dropped. Blanks after an unquoted word are not: a later test has an animal word
// that keeps one.
TEST(CollectionFields, QuotesMayHoldCommasAndLeadingBlanksGo)
{
    const struct {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"a,b,,c", {"a", "b", "", "c"}},
        {"  a, \"b,c\" ,d", {"a", "b,c", "d"}},
        {"a,", {"a", ""}},
        {"\"x\"", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(collectionFields(QString::fromLatin1(c.line)), c.fields) << c.line;
}

// Gives the company the members 1, 2 and 5, so other numbers serve as strangers. The helper asks
// for one shift of one day and passes the village with blanks around it; the stored rows show it
// without them.
class CollectionImportTest : public ExchangeTest {
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        for (qint64 no : {1, 2, 5})
            member(company, no, QStringLiteral("naava"), QStringLiteral("gaaya"), QStringLiteral("a"),
                   QStringLiteral("b"));
    }
    ImportResult shift(const QByteArray& bytes, const QString& shift = QStringLiteral("sakaL"), const QDate& day = kDay)
    {
        return importCollections(db(), {AppFormat::Plus5, company, day, day, {shift}, QStringLiteral(" imarja ")},
                                 bytes);
    }
};

TEST_F(CollectionImportTest, RecordsOfTheShiftAreTakenAndMapped)
{
    const QByteArray file("12/12/2026,saKaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
                          "12/12/2026,saMQyaakaL,x,2,sauroSa,mhOsa,3,6.5,45,135,9\r\n"
                          "11/12/2026,sakaL,x,2,sauroSa,mhOsa,3,6.5,45,135,9\r\n"
                          "12/12/2026,sakaL,x,5,,mhOsa,2,6,44.5,89,9\r\n");
    const ImportResult r = shift(file);
    EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(r.passedOver, 2);
    EXPECT_EQ(r.duplicates, 0);
    // The numbers count the records taken and not the lines of the file, so the fourth line
    // becomes pouring 2.
    EXPECT_EQ(r.added, (QStringList{"12/12/2026 1", "12/12/2026 2"}));
    // The 29.2 and 29.5 stand in no field of the file, so the import works them out itself. Member
    // 5 is in the member list, yet his blank name is stored as not found and is not filled in from
    // there.
    EXPECT_EQ(
        pourings(),
        (QStringList{
            QString("%1|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|imarja|29.2|8.5|0|0|0|0|0|0|0|Mannual")
                .arg(company),
            QString("%1|2026-12-12|sakaL|2|5|... not found ...|mhOsa|2|6|44.5|89|0|NA|imarja|29.5|9|0|0|0|0|0|0|0|"
                    "Mannual")
                .arg(company)}));
}

// The name field keeps its bytes, the five the code page leaves unassigned among them; only the control bytes below
// the blank and DEL go, and a hostile length is cut far above any name the member list holds. A name left empty
// by that is a name not found.
TEST_F(CollectionImportTest, TheNameKeepsItsBytes)
{
    const QByteArray fifty(50, 'a');
    // The literals are split after some bytes because a hex escape takes in all hex digits that
    // follow, so \x8D followed by an a would be read as one number. Names with a NUL need their
    // length given; the 10 also takes in the literal's closing NUL, which is dropped like the
    // inner one.
    const struct {
        const char* what;
        QByteArray name;
        QByteArray stored;
    } cases[] = {
        {"a name as the phone sends it", "rmaoSa", "rmaoSa"},
        {"a NUL, a tab and DEL inside", QByteArray("rmao\0S\ta\x7F", 10), "rmaoSa"},
        {"the code page's unassigned bytes",
         "r\x81m\x8D"
         "a\x8F"
         "o\x90S\x9D"
         "a",
         "r\x81m\x8D"
         "a\x8F"
         "o\x90S\x9D"
         "a"},
        {"the code page's signs", "\x80\x82\x83\x8A\x9F", "\x80\x82\x83\x8A\x9F"},
        {"longer than the member box, as the migration brings names", fifty + "bbbb", fifty + "bbbb"},
        {"as long as a previous edition's text column", QByteArray(255, 'd'), QByteArray(255, 'd')},
        {"eight megabytes", QByteArray(8 << 20, 'c'), QByteArray(255, 'c')},
        {"control characters only", QByteArray("\x01\x02\0", 3), "... not found ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sends the same member, day, shift and animal. With the row of the case before
        // still there, the record would be skipped as a duplicate, and the query below could read
        // the wrong name.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        // The name is put into the line as raw bytes and not through a QString, so the import has
        // to do the decoding that the check compares with.
        const ImportResult r = shift("12/12/2026,sakaL,x,1," + c.name + ",gaaya,1,4,30,30,8.5\r\n");
        ASSERT_EQ(r.taken, 1) << r.refusal.toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT MemberName FROM MilkCollections")).toString(),
                  fromWindows1252(c.stored));
    }
}

// A name the member file sent the phones comes back as the member list holds it.
TEST_F(CollectionImportTest, ANameSentInTheMemberFileComesBackUnchanged)
{
    // Holds four of the unassigned bytes and a tail of 60 letters, so both a lossy conversion and
    // a short limit on either way would show.
    const QString name = fromWindows1252(QByteArray("Sa\x81ma\x8Frava \x90ko\x9Dlao ") + QByteArray(60, 'k'));
    member(company, 9, name, QStringLiteral("gaaya"), QStringLiteral("a"), QStringLiteral("b"));
    // The range runs from 9 to 9, so only the new member is sent and the result is a single line.
    const QByteArray sent = memberLines(db(), AppFormat::Plus5, {company, 9, 9, {}});
    // Splitting the raw bytes at commas works because this name holds none. The count is checked
    // before the name is taken by its index.
    const QList<QByteArray> fields = sent.trimmed().split(',');
    ASSERT_EQ(fields.size(), 5) << sent.toStdString();
    const ImportResult r = shift("12/12/2026,sakaL,x,9," + fields[1] + ",gaaya,1,4,30,30,8.5\r\n");
    ASSERT_EQ(r.taken, 1) << r.refusal.toStdString();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MemberName FROM MilkCollections")).toString(), name);
}

// Pourings of numbers that are no member of the company, 0 among them, are stored and named for the operator to
// add the members; one with number 0 keeps its blank name. Records outside the dates asked for are not looked at.
TEST_F(CollectionImportTest, PouringsOfNumbersThatAreNoMemberAreStoredAndNamed)
{
    // Number 7 exists, but only in another company. It has to be reported like a number nobody
    // has, which shows that the lookup goes by company as well.
    member(company + 1, 7, QStringLiteral("paahuNaa"), QStringLiteral("gaaya"), QStringLiteral("a"),
           QStringLiteral("b"));
    const QByteArray file("12/12/2026,sakaL,x,1,rmaoSa,gaaya,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,0,,gaaya,2,4,30,60,8.5\r\n"
                          "12/12/2026,sakaL,x,7,paahuNaa,gaaya,3,4,30,90,8.5\r\n"
                          "12/12/2026,sakaL,x,44,,mhOsa,4,6,40,160,9\r\n"
                          "11/12/2026,sakaL,x,45,maoGa,gaaya,5,4,30,150,8.5\r\n"
                          "12/12/2026,saMQyaakaL,x,46,maoGa,gaaya,6,4,30,180,8.5\r\n");
    const ImportResult r = shift(file);
    ASSERT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    EXPECT_EQ(r.taken, 4);
    EXPECT_EQ(r.passedOver, 2);
    // The line is given with the number because the operator has to find the record in the file;
    // lines count from 1.
    EXPECT_EQ(r.notMembers, (QStringList{"member 0 (line 2)", "member 7 (line 3)", "member 44 (line 4)"}));
    QStringList stored;
    QSqlQuery q = db().exec(QStringLiteral("SELECT CollectionNo, MemberNo, MemberName, Liters FROM MilkCollections "
                                           "ORDER BY CollectionNo"));
    while (q.next())
        stored << QStringLiteral("%1|%2|%3|%4")
                      .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
    // Two records come with a blank name. Number 0 keeps it blank, while 44 gets the not found
    // text.
    EXPECT_EQ(stored, (QStringList{"1|1|rmaoSa|1", "2|0||2", "3|7|paahuNaa|3", "4|44|... not found ...|4"}));
}

TEST_F(CollectionImportTest, NumbersFollowTheRowsOfTheDateAndShiftAndDuplicatesAreSkipped)
{
    // Another company's pourings of the shift count as well: a pouring is known by date, shift and number.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal) VALUES (?, '2026-12-12', 'sakaL', 40, 9, 'gaaya'), "
                                "(?, '2026-12-12', 'sakaL', 3, 2, ' mhOsa ')"),
                 {company + 1, company});
    const QByteArray file("12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,2,b,mhOsa,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,5,c,gaaya,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,5,c,gaaya,1,4,30,30,8.5\r\n");
    const ImportResult r = shift(file);
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(r.duplicates, 2);
    EXPECT_EQ(r.added, (QStringList{"12/12/2026 41", "12/12/2026 42"}));
    // Importing the file a second time has to change nothing: all four records are now known.
    const ImportResult again = shift(file);
    EXPECT_EQ(again.taken, 0);
    EXPECT_EQ(again.duplicates, 4);
    // Two rows were there before and two were added; the count takes in the one of the other
    // company.
    EXPECT_EQ(pourings().size(), 4);
}

TEST_F(CollectionImportTest, TheFirstDateMayHaveLeadingBytes)
{
    // Three bytes and a word stand before the first date, and the file ends with an empty line.
    // Neither is a reason to refuse it, while an empty line between records is one, as the next
    // test shows.
    const QByteArray file("\xEF\xBB\xBFSunday 12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n\r\n");
    const ImportResult r = shift(file);
    EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    EXPECT_EQ(r.taken, 1);
    // The text is kept with its leading bytes, each read as one sign of the code page and not as a
    // UTF-8 mark. That is why three bytes turn into three characters.
    EXPECT_EQ(readCollectionFile(file).firstDateText, QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBFSunday 12/12/2026"));
}

// A refusal is for the whole file: the good first line must not be stored either, or a corrected
// file sent later would meet half of its records already there.
TEST_F(CollectionImportTest, ABadLineRefusesTheWholeFile)
{
    const QByteArray good("12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n");
    // Each line spoils one thing, and the text beside it is the part of the refusal that has to
    // name the line and the reason. A record has exactly eleven fields, so both ten and twelve are
    // refused. The bad amount ends in the letter O, not in a zero.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30\r\n", "line 2: it holds 10 fields"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5,7\r\n", "line 2: it holds 12 fields"},
        {"32/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the date field"},
        {"12/12/2026,sakaL,x,1x,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the member number field"},
        {"12/12/2026,sakaL,x,-1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the member number field"},
        {"12/12/2026,sakaL,x,1.5,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the member number field"},
        // A line the file cannot hold refuses it, whatever its date.
        {"11/12/2026,sakaL,x,1,a,gaaya,1,4,30,30\r\n", "line 2: it holds 10 fields"},
        {"11/12/2026,sakaL,x,1,a,gaaya,1,4,3x,30,8.5\r\n", "line 2: the rate field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1kg,4,30,30,8.5\r\n", "line 2: the litres field is not a number"},
        {"12/12/2026,sakaL,x,1,a,gaaya,-1,4,30,30,8.5\r\n", "line 2: the litres field is not a number"},
        // A line refused on a date the import does not ask for, whatever its shift.
        {"11/12/2026,dupaar,x,1,a,gaaya,1,4,30,30,8.5,7\r\n", "line 2: it holds 12 fields"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,-4,30,30,8.5\r\n", "line 2: the fat field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,,30,8.5\r\n", "line 2: the rate field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,3O,8.5\r\n", "line 2: the amount field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8..5\r\n", "line 2: the SNF field"},
        {"\r\n12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the line is empty"},
    };
    // The table is not emptied between the cases, as each of them has to leave it empty. A row
    // that slipped in would be seen at once.
    for (const auto& c : cases) {
        const ImportResult r = shift(good + QByteArray(c.line));
        EXPECT_TRUE(r.refusal.contains(QString::fromLatin1(c.why))) << c.line << " gave " << r.refusal.toStdString();
        EXPECT_EQ(r.taken, 0) << c.line;
        EXPECT_TRUE(pourings().isEmpty()) << c.line;
    }
}

// What the file may send is kept: a record under a shift that is no shift word is taken by no import and named
// when it is of the dates asked for; a pouring under another animal word is stored as read and named, as the
// closing litres count the two words only; litres of 0 are stored.
TEST_F(CollectionImportTest, WhatTheFileMaySendIsStoredOrNamed)
{
    const QByteArray good("12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n");
    const QByteArray longWord = QByteArray(300, 'b');
    // A shift is reported without its blanks and control bytes, whereas the blank after an animal
    // word is kept and makes it another word. Long words are shortened in the report only for
    // reading; the animal itself is stored up to 255 characters.
    const struct {
        const char* what;
        QByteArray line;
        bool range; // every day from the 11th to the 12th, both shifts; else the morning of the 12th
        // Listed in the order the rows were written. In the range case the pouring of the 11th
        // comes before that of the 12th although it is the second line, so the import writes by
        // day and not by the order of the file.
        QStringList stored;
        QStringList otherAnimals;
        QStringList otherShifts;
    } cases[] = {
        {"another shift word",
         "12/12/2026,dupaar,x,2,b,gaaya,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1"},
         {},
         {"shift \"dupaar\" (line 2)"}},
        {"another shift word, both shifts asked for",
         "11/12/2026,Sakal,x,2,b,gaaya,2,4,30,60,8.5\r\n",
         true,
         {"1|gaaya|1"},
         {},
         {"shift \"Sakal\" (line 2)"}},
        {"a blank shift",
         "12/12/2026, ,x,2,b,gaaya,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1"},
         {},
         {"shift \"\" (line 2)"}},
        {"a long shift with control bytes, shown short",
         "12/12/2026,\x01" + longWord + ",x,2,b,gaaya,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1"},
         {},
         {"shift \"bbbbbbbbbbbbbbbbbbbb...\" (line 2)"}},
        {"another shift word on a day not asked for",
         "11/12/2026,dupaar,x,2,b,gaaya,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1"},
         {},
         {}},
        {"another animal word",
         "12/12/2026,sakaL,x,2,b,baOla,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1", "2|baOla|2"},
         {"animal \"baOla\" (line 2)"},
         {}},
        {"another animal word, both shifts asked for",
         "11/12/2026,saMQyaakaL,x,2,b,baOla,2,4,30,60,8.5\r\n",
         true,
         {"2|baOla|2", "1|gaaya|1"},
         {"animal \"baOla\" (line 2)"},
         {}},
        {"an animal word with a blank after it",
         "12/12/2026,sakaL,x,2,b,mhOsa ,2,6,40,80,9\r\n",
         false,
         {"1|gaaya|1", "2|mhOsa |2"},
         {"animal \"mhOsa \" (line 2)"},
         {}},
        {"a blank animal",
         "12/12/2026,sakaL,x,2,b,,2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1", "2||2"},
         {"animal \"\" (line 2)"},
         {}},
        {"an animal of a hostile length, cut",
         "12/12/2026,sakaL,x,2,b," + longWord + ",2,4,30,60,8.5\r\n",
         false,
         {"1|gaaya|1", "2|" + QString(255, u'b') + "|2"},
         {"animal \"bbbbbbbbbbbbbbbbbbbb...\" (line 2)"},
         {}},
        {"litres of 0", "12/12/2026,sakaL,x,2,b,mhOsa,0,6,40,0,9\r\n", false, {"1|gaaya|1", "2|mhOsa|0"}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the good line would be a duplicate from the second case on, and the counts
        // below would not fit.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        const QByteArray file = good + c.line;
        // The range request leaves the shifts empty, which asks for both. Even then a record under
        // an unknown shift word is not taken.
        const ImportResult r =
            c.range ? importCollections(db(), {AppFormat::Plus5, company, QDate(2026, 12, 11), kDay, {}, {}}, file)
                    : shift(file);
        ASSERT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
        QStringList stored;
        QSqlQuery q = db().exec(QStringLiteral("SELECT MemberNo, Animal, Liters FROM MilkCollections ORDER BY rowid"));
        while (q.next())
            stored
                << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(r.taken, c.stored.size());
        // Each file has two records, so what was not stored was passed over. A record with an
        // unknown shift counts there as well as being named.
        EXPECT_EQ(r.passedOver, 2 - c.stored.size());
        EXPECT_EQ(r.otherAnimals, c.otherAnimals);
        EXPECT_EQ(r.otherShifts, c.otherShifts);
        EXPECT_TRUE(r.notMembers.isEmpty());
    }
}

// Both ends of the range belong to it: the 11th and the 12th are taken, the 10th and the 13th are
// not.
TEST_F(CollectionImportTest, ARangeTakesEveryDayAndBothShifts)
{
    // The two records taken are of different shifts, one evening and one morning, so asking for no
    // shift in particular has to mean both.
    const QByteArray file("10/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n"
                          "11/12/2026,saMQyaakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,2,a,gaaya,1,4,30,30,8.5\r\n"
                          "13/12/2026,sakaL,x,2,a,gaaya,1,4,30,30,8.5\r\n");
    const ImportResult r =
        importCollections(db(), {AppFormat::Plus5, company, QDate(2026, 12, 11), kDay, {}, {}}, file);
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(r.passedOver, 2);
    // Numbering starts anew for each date and shift, so both pourings get number 1.
    EXPECT_EQ(r.added, (QStringList{"11/12/2026 1", "12/12/2026 1"}));
    // Without a village the City is empty, not missing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections WHERE City = ''")).toInt(), 2);
}

// The older formats go into the previous edition's file, under the company it has selected.
TEST(PreviousEditionImport, TakesThatFilesCompanyAndItsColumns)
{
    QTemporaryDir dir;
    // Both formats are given the same line of eleven fields. Ver1 leaves the last two columns
    // null, while Ver1Snf fills them with the 29.2 worked out from the record and the SNF of 8.5.
    const struct {
        AppFormat format;
        const char* row;
    } cases[] = {
        {AppFormat::Ver1, "3|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|<null>|<null>"},
        {AppFormat::Ver1Snf, "3|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|29.2|8.5"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets a file and a database name of its own, so the second does not meet the
        // tables or the pouring of the first.
        const QString path = dir.filePath(QStringLiteral("Ver2-%1.db").arg(++n));
        // An empty file is a valid empty database for SQLite, so this gives the open call below a
        // file that is already there.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        Database old(QStringLiteral("ver2Import%1").arg(n));
        ASSERT_TRUE(old.openWithoutPassword(path, false));
        old.execute(QStringLiteral("CREATE TABLE CompanySelected (CompanyId INTEGER, AccountingYear TEXT)"));
        // The company is 3 here and nowhere passed in by the test; it has to be read from this
        // table and to turn up as the first column of the stored row.
        old.execute(QStringLiteral("INSERT INTO CompanySelected VALUES (3, '2026-2027')"));
        old.execute(
            QStringLiteral("CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT)"));
        old.execute(QStringLiteral("INSERT INTO MembersMaster VALUES (3, 1, 'rmaoSa')"));
        // The table lacks columns the current edition has, the village among them. An import that
        // named one of those would fail here.
        old.execute(QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, "
                                   "CollectionTime TEXT, CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, "
                                   "Animal TEXT, Liters REAL, Fat REAL, Rate REAL, Amount REAL, TranId INTEGER, "
                                   "ActualCollectionTime TEXT, CLR REAL, Snf REAL)"));
        // The caller looks the company up and puts it into the request, as importCollections is
        // told the company and not left to find it.
        const int oldCompany = previousEditionCompany(old);
        EXPECT_EQ(oldCompany, 3);
        const ImportResult r =
            importCollections(old, {c.format, oldCompany, kDay, kDay, {QStringLiteral("sakaL")}, {}},
                              QByteArray("12/12/2026,sakaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"));
        EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
        EXPECT_EQ(rowsOf(old, QStringLiteral("MilkCollections")), QStringList{QString::fromLatin1(c.row)});
        // Closed within the loop, before the temporary folder and the file in it are removed at
        // the end of the test.
        old.close();
    }
}

} // namespace
} // namespace kovrel::test
