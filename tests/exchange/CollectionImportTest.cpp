#include "ExchangeFixture.h"

namespace kovrel::test {
namespace {

using namespace exchange;

const QDate kDay(2026, 12, 12);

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
    EXPECT_EQ(r.added, (QStringList{"12/12/2026 1", "12/12/2026 2"}));
    EXPECT_EQ(
        pourings(),
        (QStringList{
            QString("%1|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|imarja|29.2|8.5|0|0|0|0|0|0|0|Mannual")
                .arg(company),
            QString("%1|2026-12-12|sakaL|2|5|... not found ...|mhOsa|2|6|44.5|89|0|NA|imarja|29.5|9|0|0|0|0|0|0|0|"
                    "Mannual")
                .arg(company)}));
}

// The name field is kept as the name box would hold it: control characters (a NUL among them) dropped, cut
// to the box's fifty characters; one left empty by that is a name not found.
TEST_F(CollectionImportTest, TheNameIsStoredAsTheNameBoxHoldsIt)
{
    const QByteArray fifty(50, 'a');
    const struct {
        const char* what;
        QByteArray name;
        QByteArray stored;
    } cases[] = {
        {"a name as the phone sends it", "rmaoSa", "rmaoSa"},
        {"a NUL and a tab inside", QByteArray("rmao\0S\ta", 9), "rmaoSa"},
        {"longer than the box", fifty + "bbbb", fifty},
        {"eight megabytes", QByteArray(8 << 20, 'c'), QByteArray(50, 'c')},
        {"control characters only", QByteArray("\x01\x02\0", 3), "... not found ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        const ImportResult r = shift("12/12/2026,sakaL,x,1," + c.name + ",gaaya,1,4,30,30,8.5\r\n");
        ASSERT_EQ(r.taken, 1) << r.refusal.toStdString();
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT MemberName FROM MilkCollections")).toString(),
                  QString::fromLatin1(c.stored));
    }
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
    const ImportResult again = shift(file);
    EXPECT_EQ(again.taken, 0);
    EXPECT_EQ(again.duplicates, 4);
    EXPECT_EQ(pourings().size(), 4);
}

TEST_F(CollectionImportTest, TheFirstDateMayHaveLeadingBytes)
{
    const QByteArray file("\xEF\xBB\xBFSunday 12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n\r\n");
    const ImportResult r = shift(file);
    EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
    EXPECT_EQ(r.taken, 1);
    EXPECT_EQ(readCollectionFile(file).firstDateText, QString::fromUtf8("\xC3\xAF\xC2\xBB\xC2\xBFSunday 12/12/2026"));
}

TEST_F(CollectionImportTest, ABadLineRefusesTheWholeFile)
{
    const QByteArray good("12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n");
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30\r\n", "line 2: it holds 10 fields"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5,7\r\n", "line 2: it holds 12 fields"},
        {"32/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the date field"},
        {"12/12/2026,dupaar,x,1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the shift field"},
        {"12/12/2026,sakaL,x,0,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the member number field"},
        {"12/12/2026,sakaL,x,1x,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the member number field"},
        {"12/12/2026,sakaL,x,7,a,gaaya,1,4,30,30,8.5\r\n", "line 2: member 7 is not a member"},
        {"12/12/2026,sakaL,x,1,a,baOla,1,4,30,30,8.5\r\n", "line 2: the animal field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,0,4,30,30,8.5\r\n", "line 2: the litres field is not above 0"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1kg,4,30,30,8.5\r\n", "line 2: the litres field is not a number"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,-4,30,30,8.5\r\n", "line 2: the fat field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,,30,8.5\r\n", "line 2: the rate field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,3O,8.5\r\n", "line 2: the amount field"},
        {"12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8..5\r\n", "line 2: the SNF field"},
        {"\r\n12/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n", "line 2: the line is empty"},
    };
    for (const auto& c : cases) {
        const ImportResult r = shift(good + QByteArray(c.line));
        EXPECT_TRUE(r.refusal.contains(QString::fromLatin1(c.why))) << c.line << " gave " << r.refusal.toStdString();
        EXPECT_EQ(r.taken, 0) << c.line;
        EXPECT_TRUE(pourings().isEmpty()) << c.line;
    }
}

TEST_F(CollectionImportTest, ARangeTakesEveryDayAndBothShifts)
{
    const QByteArray file("10/12/2026,sakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n"
                          "11/12/2026,saMQyaakaL,x,1,a,gaaya,1,4,30,30,8.5\r\n"
                          "12/12/2026,sakaL,x,2,a,gaaya,1,4,30,30,8.5\r\n"
                          "13/12/2026,sakaL,x,2,a,gaaya,1,4,30,30,8.5\r\n");
    const ImportResult r =
        importCollections(db(), {AppFormat::Plus5, company, QDate(2026, 12, 11), kDay, {}, {}}, file);
    EXPECT_EQ(r.taken, 2);
    EXPECT_EQ(r.passedOver, 2);
    EXPECT_EQ(r.added, (QStringList{"11/12/2026 1", "12/12/2026 1"}));
    // Without a village the City is empty, not missing.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MilkCollections WHERE City = ''")).toInt(), 2);
}

// The older formats go into the previous edition's file, under the company it has selected.
TEST(PreviousEditionImport, TakesThatFilesCompanyAndItsColumns)
{
    QTemporaryDir dir;
    const struct {
        AppFormat format;
        const char* row;
    } cases[] = {
        {AppFormat::Ver1, "3|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|<null>|<null>"},
        {AppFormat::Ver1Snf, "3|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|29.2|8.5"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("Ver2-%1.db").arg(++n));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        Database old(QStringLiteral("ver2Import%1").arg(n));
        ASSERT_TRUE(old.openWithoutPassword(path, false));
        old.execute(QStringLiteral("CREATE TABLE CompanySelected (CompanyId INTEGER, AccountingYear TEXT)"));
        old.execute(QStringLiteral("INSERT INTO CompanySelected VALUES (3, '2026-2027')"));
        old.execute(
            QStringLiteral("CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT)"));
        old.execute(QStringLiteral("INSERT INTO MembersMaster VALUES (3, 1, 'rmaoSa')"));
        old.execute(QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, "
                                   "CollectionTime TEXT, CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, "
                                   "Animal TEXT, Liters REAL, Fat REAL, Rate REAL, Amount REAL, TranId INTEGER, "
                                   "ActualCollectionTime TEXT, CLR REAL, Snf REAL)"));
        const int oldCompany = previousEditionCompany(old);
        EXPECT_EQ(oldCompany, 3);
        const ImportResult r =
            importCollections(old, {c.format, oldCompany, kDay, kDay, {QStringLiteral("sakaL")}, {}},
                              QByteArray("12/12/2026,sakaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"));
        EXPECT_TRUE(r.refusal.isEmpty()) << r.refusal.toStdString();
        EXPECT_EQ(rowsOf(old, QStringLiteral("MilkCollections")), QStringList{QString::fromLatin1(c.row)});
        old.close();
    }
}

} // namespace
} // namespace kovrel::test
