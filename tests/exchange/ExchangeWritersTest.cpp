/*
 * Checks the exact bytes of the exchange files: member lines, rate charts and fat charts, each
 * built from table rows and compared whole, with separators and line ends. The fixture's tests
 * insert their own rows first and then call the line builders on the same database. The last tests
 * leave the line builders and go to the disk, where they check that a file is replaced and that
 * the settings file is closed to others.
 */
#include "ExchangeFixture.h"
#include "core/Installation.h"
#include "exchange/ExchangeSettings.h"

namespace kovrel::test {
namespace {

using namespace exchange;

TEST(ExchangeNumbers, AreWrittenInTheirShortestForm)
{
    // Whole numbers lose their decimal point, and negative zero must come out as "0", not "-0".
    // 123456.75 shows that a larger value keeps its decimals and gets no exponent.
    const struct {
        double value;
        const char* text;
    } cases[] = {{4.5, "4.5"}, {30.0, "30"}, {27.5, "27.5"}, {8.25, "8.25"},          {0.0, "0"},
                 {-0.0, "0"},  {12, "12"},   {0.1, "0.1"},   {123456.75, "123456.75"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text)) << c.value;
}

// A text that matches no known choice falls back to Ver1 instead of failing, as the last case
// shows.
TEST(ExchangeFormats, ComeFromTheirChoiceTexts)
{
    EXPECT_EQ(appFormatOf(QStringLiteral("Kovrel Ver1 / 2")), AppFormat::Ver1);
    EXPECT_EQ(appFormatOf(QStringLiteral("Kovrel Ver1 SNF")), AppFormat::Ver1Snf);
    EXPECT_EQ(appFormatOf(QStringLiteral("KovrelPlus 5")), AppFormat::Plus5);
    EXPECT_EQ(appFormatOf(QStringLiteral("something else")), AppFormat::Ver1);
}

// The members are inserted as 2, 1, 3 while the expected lines run 1, 2, 3, so the order must come
// from the query. Member 4 belongs to the next company and may appear in no result.
class MemberFileTest : public ExchangeTest {
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // Covers the blanks: the name is trimmed, the address of spaces becomes NA, and so does
        // the null city in the Plus5 format. Member 1 has an empty city instead, which stays
        // empty.
        member(company, 2, QStringLiteral("  rmaoSa  "), QStringLiteral("gaaya"), QStringLiteral("   "), QVariant());
        member(company, 1, QStringLiteral("sauroSa"), QStringLiteral("mhOsa"), QVariant(), QStringLiteral(""));
        // The comma in the name would split the field, so it is written as a space: "paaTIla, ga."
        // gives two spaces in a row. The address keeps its outer spaces, unlike the name.
        member(company, 3, QStringLiteral("paaTIla, ga."), QStringLiteral("daonhI"), QStringLiteral(" pyaTa "),
               QStringLiteral("imarja"));
        member(company + 1, 4, QStringLiteral("other"), QStringLiteral("gaaya"), QStringLiteral("x"),
               QStringLiteral("y"));
    }
};

TEST_F(MemberFileTest, EachFormatWritesItsLine)
{
    // Both Ver1 formats leave the last field empty even for member 3, whose city is stored; the
    // comma before it stays, so the number of fields is the same in each format.
    const struct {
        AppFormat format;
        const char* bytes;
    } cases[] = {
        {AppFormat::Plus5, "1,sauroSa,mhOsa,NA,\r\n2,rmaoSa,gaaya,NA,NA\r\n3,paaTIla  ga.,daonhI, pyaTa ,imarja\r\n"},
        {AppFormat::Ver1, "1,sauroSa,mhOsa,NA,\r\n2,rmaoSa,gaaya,NA,\r\n3,paaTIla  ga.,daonhI, pyaTa ,\r\n"},
        {AppFormat::Ver1Snf, "1,sauroSa,mhOsa,NA,\r\n2,rmaoSa,gaaya,NA,\r\n3,paaTIla  ga.,daonhI, pyaTa ,\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(memberLines(db(), c.format, {company, 0, 0, {}}), QByteArray(c.bytes)) << int(c.format);
}

TEST_F(MemberFileTest, RangeAndVillageChooseTheMembers)
{
    // Both ends of the range belong to it: 2 to 3 gives members 2 and 3. The pair 0 and 0 used
    // elsewhere sets no limit.
    EXPECT_EQ(memberLines(db(), AppFormat::Plus5, {company, 2, 3, {}}),
              QByteArray("2,rmaoSa,gaaya,NA,NA\r\n3,paaTIla  ga.,daonhI, pyaTa ,imarja\r\n"));
    // The village is matched without its outer spaces, so " imarja " still finds member 3.
    EXPECT_EQ(memberLines(db(), AppFormat::Plus5, {company, 0, 0, QStringLiteral(" imarja ")}),
              QByteArray("3,paaTIla  ga.,daonhI, pyaTa ,imarja\r\n"));
}

TEST_F(ExchangeTest, NoMembersGiveAnEmptyFile)
{
    EXPECT_TRUE(memberLines(db(), AppFormat::Plus5, {company, 0, 0, {}}).isEmpty());
}

TEST_F(ExchangeTest, LegacyBytesAreKeptAsStored)
{
    // U+00CB is the byte 0xCB of the stored word.
    member(company, 7, QStringLiteral("ivaËI"), QStringLiteral("gaaya"), QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(memberLines(db(), AppFormat::Plus5, {company, 0, 0, {}}), QByteArray("7,iva\xCBI,gaaya,a,b\r\n"));
}

TEST_F(ExchangeTest, RateFilesHoldOnlyTheNewestChart)
{
    // This chart ends on 2027-03-31, before the others. It is therefore missing when no village is
    // asked for, yet it is still the newest chart of its own village and is written when that one
    // is named.
    chart("FatSnfRateEnglishCow", QStringLiteral("2027-03-31"), QStringLiteral("saaMgalaI"), 3.5, 8.5, 30.0);
    chart("FatSnfRateEnglishCow", QStringLiteral("2027-04-15"), QStringLiteral("imarja"), 3.5, 8.5, 27.5);
    // The rate 27.505 is expected as 27.5, so the third decimal does not reach the file.
    chart("FatSnfRateEnglishCow", QStringLiteral("2027-04-15"), QStringLiteral("imarja"), 3.6, 8.5, 27.505);
    chart("FatSnfRateEnglishCow", QStringLiteral("2027-04-15"), QStringLiteral("baga, 2"), 4.0, 8.0, 28.0);
    const struct {
        const char* village;
        const char* bytes;
    } cases[] = {
        {"", "4,8,28,baga  2\r\n3.5,8.5,27.5,imarja\r\n3.6,8.5,27.5,imarja\r\n"},
        {"imarja", "3.5,8.5,27.5,imarja\r\n3.6,8.5,27.5,imarja\r\n"},
        {"saaMgalaI", "3.5,8.5,30,saaMgalaI\r\n"},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the test. The buffalo-side check below starts from true for the same reason.
        bool found = false;
        EXPECT_EQ(rateLines(db(), QStringLiteral("gaaya"), QString::fromLatin1(c.village), &found), QByteArray(c.bytes))
            << c.village;
        EXPECT_TRUE(found);
    }
    bool found = true;
    EXPECT_TRUE(rateLines(db(), QStringLiteral("mhOsa"), {}, &found).isEmpty());
    EXPECT_FALSE(found);
    EXPECT_EQ(rateFileNameOf(QStringLiteral("gaaya")), QStringLiteral("crate.txt"));
    EXPECT_EQ(rateFileNameOf(QStringLiteral("mhOsa")), QStringLiteral("brate.txt"));
}

TEST_F(ExchangeTest, FatChartLinesEndWithAComma)
{
    db().execute(QStringLiteral("DELETE FROM FatRates")); // the chart of the test's own
    // The expected lines carry a comma after the last rate, before the line end; a reader that
    // splits on commas sees one more, empty field.
    db().execute(QStringLiteral("INSERT INTO FatRates (City, Fat, CowRate, BuffRate) VALUES ('a', 4.5, 30, 41.25), "
                                "('a', 3, 27.5, 40)"));
    EXPECT_EQ(fatChartLines(db(), AppFormat::Plus5), QByteArray("4.5,30,41.25,\r\n3,27.5,40,\r\n"));
    EXPECT_EQ(fatChartLines(db(), AppFormat::Ver1), QByteArray("4.5,30,41.25,\r\n3,27.5,40,\r\n"));
}

TEST(ExchangeFatChart, TheSnfFormatWritesTheSnf)
{
    QTemporaryDir dir;
    Database old(QStringLiteral("oldFatChart"));
    // The file is created empty and closed before the database opens it, and the table is then
    // made by hand with an Snf column.
    QFile file(dir.filePath(QStringLiteral("old.db")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(old.openWithoutPassword(file.fileName(), false));
    old.execute(QStringLiteral("CREATE TABLE FatRates (Fat REAL, Snf REAL, CowRate REAL, Buffrate REAL)"));
    old.execute(QStringLiteral("INSERT INTO FatRates VALUES (4.5, 8.5, 30, 41.25)"));
    // The SNF stands second, between the fat and the two rates.
    EXPECT_EQ(fatChartLines(old, AppFormat::Ver1Snf), QByteArray("4.5,8.5,30,41.25,\r\n"));
    old.close();
}

TEST_F(ExchangeTest, FilesAreRewrittenInAFolderMadeWhenMissing)
{
    // The folder does not exist yet, so the first write has to make it. An empty result from
    // writeExchangeFile means success.
    const QString sub = folder.filePath(QStringLiteral("IOFOLDER"));
    ASSERT_TRUE(writeExchangeFile(sub, memberFileName(), QByteArray("old line\r\n")).isEmpty());
    // Writing no bytes must still replace the file; if the write were skipped, "old line" would
    // remain and be read as current data.
    ASSERT_TRUE(writeExchangeFile(sub, memberFileName(), QByteArray()).isEmpty());
    QFile f(QDir(sub).filePath(QStringLiteral("member.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().isEmpty());
}

} // namespace
} // namespace kovrel::test

namespace kovrel::test {
namespace {

// The settings file holds the exchange server's password: only its owner may read it, however it was
// written first.
TEST_F(ExchangeTest, TheSettingsFileIsReadableByItsOwnerOnly)
{
    const QString file = paths::settingsFile();
    // Opens the file to group and others first, so the check below proves that saving a value
    // takes those rights away again.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                    QFileDevice::ReadGroup);
    settings::setValue(QString::fromLatin1(exchange::kFtpPassword), QStringLiteral("pw"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Only the bits of group and others are compared; the owner's rights may differ without
    // failing the test.
    EXPECT_EQ(QFile::permissions(file) & others, QFileDevice::Permissions()) << int(QFile::permissions(file));
    EXPECT_EQ(exchange::ftpPassword(), QStringLiteral("pw"));
}

} // namespace
} // namespace kovrel::test
