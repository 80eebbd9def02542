/*
 * Runs the import-export tool against files in two folders, the exchange folder and a network
 * folder, and checks files, messages, labels and stored rows. The format chosen in the combo box
 * decides which database is used: KovrelPlus 5 works on the program's own, an older format on the
 * previous edition's. With the Wi-Fi box ticked, exported files go on to the network folder and
 * the collection file is fetched from there before an import. Results are looked at right after
 * each click without waiting, so the work has to be finished inside the click.
 */
#include "core/Installation.h"
#include "core/screens/RunTimeState.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/screens/frmIOTool.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"
#include "PaintedTexts.h"
#include "tools/ToolSettings.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

namespace kovrel::test {
namespace {

using namespace exchange;

// Three pourings of member 1, on the morning and evening of the 12th and the morning of the 13th,
// so a shift import can take one of them at most and a range over both days all three. The first
// shift is spelled saKaL and is stored as sakaL.
const QByteArray kCollection("12/12/2026,saKaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
                             "12/12/2026,saMQyaakaL,x,1,rmaoSa,gaaya,5,4,31.5,157.5,8.5\r\n"
                             "13/12/2026,sakaL,x,1,rmaoSa,gaaya,4,4,31.5,126,8.5\r\n");

// The started program with its company open, a member, an exchange folder and a network folder of the
// test's own.
class IOToolScreenTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        io = QDir(home()).filePath(QStringLiteral("IOFOLDER"));
        net = QDir(home()).filePath(QStringLiteral("share"));
        // Only the network folder is made here. The exchange folder and its files are there once
        // the screen has opened, which lets the tests write into it without making it.
        QDir().mkpath(net);
        settings::setValue(QString::fromLatin1(kFolder), io);
        company = currentCompanyYear().companyId;
        // The two members cover the export's edge cases: blanks around a name, a NULL address and
        // an empty city.
        db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Animal, Address, City) "
                           "VALUES (?, 1, ' rmaoSa ', 'gaaya', NULL, 'imarja'), (?, 2, 'sauroSa', 'mhOsa', "
                           "'pyaTa', '')"),
            {company, company});
        // The network folder is kept in CSTNo of the company's row. It must be stored before the
        // screen is built, which shows it in txtIPAddress.
        db().execute(QStringLiteral("UPDATE CompanyMaster SET CSTNo = ?"), {net});
        screen = std::make_unique<frmIOTool>();
        showScreen(*screen);
    }
    void TearDown() override
    {
        screen.reset();
        InstallationTest::TearDown();
    }
    void chooseFormat(const char* text)
    {
        // Setting the text from code does not take the focus off the box, so the work done on
        // leaving it is called directly.
        screen->Combo1->setCurrentText(QString::fromLatin1(text));
        screen->Combo1_LostFocus();
    }
    static QByteArray read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened gives "<missing>", which keeps it apart from a file that is
        // there but empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        // Opening for writing drops the old content, and QFile's destructor closes the file, so
        // the bytes are there for the screen when this returns. Empty bytes still create the file.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList messages()
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            out << s.text;
        return out;
    }
    // Takes the database as a parameter because one test reads the previous edition's as well. All
    // columns come in table order, and a NULL is written as "<null>" to tell it from empty text.
    QStringList rows(Database& d)
    {
        QStringList out;
        QSqlQuery q = d.exec(QStringLiteral("SELECT * FROM MilkCollections ORDER BY rowid"));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }
    // Key_1 chooses the morning and Key_2 the evening. The key goes through the box's own handler,
    // so the word comes from the same path an operator uses.
    void importShift(const char* date, Qt::Key shiftKey)
    {
        screen->maskDate->setLegacyText(QString::fromLatin1(date));
        screen->txtTime->setFocus();
        QTest::keyClick(screen->txtTime, shiftKey);
        drive::click(screen->Command3);
    }

    QString io;
    QString net;
    int company = 0;
    std::unique_ptr<frmIOTool> screen;
};

TEST_F(IOToolScreenTest, OpensWithTheExchangeFilesAndTheStoredNetworkFolder)
{
    EXPECT_EQ(screen->txtIPAddress->text(), net);
    // An empty result means that the file exists with no bytes in it; a file not created would
    // read "<missing>".
    for (const char* name : {"crate.txt", "brate.txt", "member.txt", "collection.txt", "0.796Ox7Oy32h09.y0_"})
        EXPECT_EQ(read(QDir(io).filePath(QString::fromLatin1(name))), QByteArray()) << name;
    EXPECT_EQ(screen->Combo1->currentText(), QStringLiteral("Kovrel Ver1 SNF"));
    EXPECT_TRUE(screen->Command4->isHidden());
}

TEST_F(IOToolScreenTest, KovrelPlusWritesItsMemberFileFromThisProgramsDatabase)
{
    chooseFormat("KovrelPlus 5");
    drive::typeInto(screen->txtMNoFrom, QStringLiteral("1"));
    drive::typeInto(screen->txtMNoTo, QStringLiteral("9"));
    drive::click(screen->Command1);
    // Member 1 loses the blanks around its name and gets NA for the NULL address. Member 2's empty
    // city stays an empty last field, so NA stands in for the address only. The range 1 to 9 may
    // reach past the last member.
    EXPECT_EQ(read(QDir(io).filePath(QStringLiteral("member.txt"))),
              QByteArray("1,rmaoSa,gaaya,NA,imarja\r\n2,sauroSa,mhOsa,pyaTa,\r\n"));
    EXPECT_EQ(screen->lblCounting->text(), QStringLiteral("Member Master data exported successfully!"));
}

TEST_F(IOToolScreenTest, AWrongMemberRangeLeavesTheFile)
{
    // The old content has to survive, which holds only if the range is checked before the file is
    // opened for writing.
    write(QDir(io).filePath(QStringLiteral("member.txt")), "old\r\n");
    drive::typeInto(screen->txtMNoFrom, QStringLiteral("1"));
    drive::typeInto(screen->txtMNoTo, QStringLiteral("x"));
    drive::click(screen->Command1);
    EXPECT_EQ(messages(), QStringList{"Enter proper Member No"});
    EXPECT_EQ(read(QDir(io).filePath(QStringLiteral("member.txt"))), QByteArray("old\r\n"));
}

TEST_F(IOToolScreenTest, WithWiFiTheFilesGoToAndComeFromTheNetworkFolder)
{
    chooseFormat("KovrelPlus 5");
    screen->chkUseWiFi->setChecked(true);
    drive::typeInto(screen->txtMNoFrom, QStringLiteral("1"));
    drive::typeInto(screen->txtMNoTo, QStringLiteral("1"));
    drive::click(screen->Command1);
    EXPECT_EQ(read(QDir(net).filePath(QStringLiteral("member.txt"))), QByteArray("1,rmaoSa,gaaya,NA,imarja\r\n"));
    EXPECT_TRUE(messages().contains(QStringLiteral("Member records  transferred successfully.")));

    // The file is put in the network folder alone, so the import can succeed only by copying it
    // into the exchange folder first. Of its three pourings one is from the morning of the 12th.
    write(QDir(net).filePath(QStringLiteral("collection.txt")), kCollection);
    importShift("12/12/2026", Qt::Key_1);
    EXPECT_EQ(read(QDir(io).filePath(QStringLiteral("collection.txt"))), kCollection);
    EXPECT_EQ(rows(db()).size(), 1);
}

TEST_F(IOToolScreenTest, AFailedNetworkCopyImportsNothing)
{
    chooseFormat("KovrelPlus 5");
    // The network folder has no collection file, but the exchange folder does. A failed copy must
    // stop the import; going on with this older file would store pourings the phone did not just
    // send.
    write(QDir(io).filePath(QStringLiteral("collection.txt")), kCollection); // an older copy
    screen->chkUseWiFi->setChecked(true);
    importShift("12/12/2026", Qt::Key_1);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("cannot be read; nothing was copied.")))
        << messages().join(u'|').toStdString();
    EXPECT_TRUE(rows(db()).isEmpty());
}

TEST_F(IOToolScreenTest, ApplyStoresTheNetworkFolderForKovrelPlusOnly)
{
    screen->txtIPAddress->setText(QStringLiteral("  /mnt/phone/  "));
    // The first click comes while the opening format is still chosen and must leave the stored
    // folder alone.
    drive::click(screen->Command6);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CSTNo FROM CompanyMaster LIMIT 1")).toString(), net);
    chooseFormat("KovrelPlus 5");
    drive::click(screen->Command6);
    // IS NOT counts a NULL as different, where <> would pass over it, so 0 means that every
    // company row holds the path with its outer blanks removed.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT COUNT(*) FROM CompanyMaster WHERE CSTNo IS NOT '/mnt/phone/'")).toInt(), 0);
    EXPECT_EQ(screen->gmynetdrivepath, QStringLiteral("/mnt/phone/"));
}

TEST_F(IOToolScreenTest, BothImportsOfKovrelPlusTakeThePourings)
{
    chooseFormat("KovrelPlus 5");
    write(QDir(io).filePath(QStringLiteral("collection.txt")), kCollection);
    // The evening of the 12th goes in first. The range then starts on that day, meets the evening
    // again as its one duplicate and adds the two mornings, which makes three rows.
    importShift("12/12/2026", Qt::Key_2);
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("Operation over!")));
    EXPECT_EQ(rows(db()).size(), 1);
    screen->MaskEdBox1->setLegacyText(QStringLiteral("13/12/2026"));
    MessageService::queueAnswer(true);
    // Made before the click to catch each text as it is painted; the label itself keeps only the
    // last one.
    PaintedTexts painted(screen->lblCounting);
    drive::click(screen->Command5);
    EXPECT_TRUE(messages().last().startsWith(QStringLiteral("Procedure completed!")))
        << messages().last().toStdString();
    // Each day's shift is painted as it begins, each pouring as it is added (the evening of the 12th is there).
    EXPECT_EQ(
        painted.starting(QStringLiteral("Importing")),
        (QStringList{"Importing records for 12/12/2026 ... Morning.", "Importing Records... 12/12/2026 ... 1",
                     "Importing records for 12/12/2026 ... Evening.", "Importing records for 13/12/2026 ... Morning.",
                     "Importing Records... 13/12/2026 ... 1", "Importing records for 13/12/2026 ... Evening."}))
        << painted.texts.join(u'|').toStdString();
    EXPECT_TRUE(messages().last().contains(QStringLiteral("2 records taken, 1 duplicates skipped.")));
    EXPECT_EQ(rows(db()).size(), 3);
}

// The ending names the pourings stored for numbers that are no member, for the operator to add them, those stored
// under another animal word, and the records of the day left out for a shift that is no shift word; a whole file of
// them names the first ten and counts the rest.
TEST_F(IOToolScreenTest, TheEndingNamesWhatWasStoredOrLeftOut)
{
    // Twelve lines, two more than the ending names one by one. Sakal is refused although saKaL is
    // accepted, so the shift words are not compared without regard to case.
    QByteArray manyShifts;
    for (int i = 0; i < 12; ++i)
        manyShifts += "12/12/2026,Sakal,x,1,rmaoSa,gaaya,1,4,31.5,31.5,8.5\r\n";
    const struct {
        const char* what;
        QByteArray file;
        int stored;
        QString ending;
    } cases[] = {
        {"a number that is no member",
         "12/12/2026,sakaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
         "12/12/2026,sakaL,x,31,ganaoSa,gaaya,3,4,31.5,94.5,8.5\r\n",
         2,
         "Operation over!\n2 records taken, 0 duplicates skipped.\nStored for numbers that are no member: member 31 "
         "(line 2). Add the members on the member screen."},
        {"another animal word and another shift word",
         "12/12/2026,sakaL,x,1,rmaoSa,baOla,5.5,4,31.5,173.25,8.5\r\n"
         "12/12/2026,dupaar,x,2,sauroSa,mhOsa,3,6,40,120,9\r\n"
         "12/12/2026,sakaL,x,2,sauroSa,mhOsa,0,6,40,0,9\r\n",
         2,
         "Operation over!\n2 records taken, 0 duplicates skipped.\nStored under an animal that is neither gaaya nor "
         "mhOsa: animal \"baOla\" (line 1).\nLeft out for a shift that is neither sakaL nor saMQyaakaL: shift "
         "\"dupaar\" (line 2)."},
        {"a whole file under another shift word", manyShifts, 0,
         "Operation over!\n0 records taken, 0 duplicates skipped.\nLeft out for a shift that is neither sakaL nor "
         "saMQyaakaL: shift \"Sakal\" (line 1), shift \"Sakal\" (line 2), shift \"Sakal\" (line 3), shift \"Sakal\" "
         "(line 4), shift \"Sakal\" (line 5), shift \"Sakal\" (line 6), shift \"Sakal\" (line 7), shift \"Sakal\" "
         "(line 8), shift \"Sakal\" (line 9), shift \"Sakal\" (line 10) and 2 more."},
    };
    chooseFormat("KovrelPlus 5");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases use the same day, shift and members, so rows left from one would turn up as
        // duplicates in the next.
        db().execute(QStringLiteral("DELETE FROM MilkCollections"));
        MessageService::reset();
        MessageService::setBatchMode(true);
        write(QDir(io).filePath(QStringLiteral("collection.txt")), c.file);
        importShift("12/12/2026", Qt::Key_1);
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), c.ending);
        EXPECT_EQ(rows(db()).size(), c.stored);
    }
}

// A single import says "Date not found" with the field's text and each duplicate, and its status
// names the last pouring added.
TEST_F(IOToolScreenTest, TheShiftImportsWords)
{
    chooseFormat("KovrelPlus 5");
    // The byte order mark becomes part of the first record's date field, which is why the message
    // shows it in front of 12/12/2026. The record is taken all the same, so the second import
    // finds it as a duplicate.
    write(QDir(io).filePath(QStringLiteral("collection.txt")), "\xEF\xBB\xBF" + kCollection);
    const QString dateNotFound = QString::fromUtf8("Date not found\xC3\xAF\xC2\xBB\xC2\xBF"
                                                   "12/12/2026");
    importShift("12/12/2026", Qt::Key_1);
    EXPECT_EQ(messages(), (QStringList{dateNotFound, "Operation over!\n1 records taken, 0 duplicates skipped."}));
    EXPECT_EQ(screen->lblCounting->text(), QStringLiteral("Importing Records... 12/12/2026 ... 1"));
    MessageService::reset();
    MessageService::setBatchMode(true);
    importShift("12/12/2026", Qt::Key_1);
    // The evening line of the same day belongs to another shift. It is neither taken nor reported.
    EXPECT_EQ(messages(), (QStringList{dateNotFound, "Duplicate record not allowed",
                                       "Operation over!\n0 records taken, 1 duplicates skipped."}));
    EXPECT_EQ(rows(db()).size(), 1);
}

// The older formats write into the previous edition's database, under the company it has selected.
TEST_F(IOToolScreenTest, TheOlderFormatsImportIntoThePreviousEdition)
{
    const QString path = QDir(home()).filePath(QStringLiteral("Ver2.db"));
    {
        // SQLite accepts an empty file as a new database, and the tables are then made with the
        // columns the screen uses.
        write(path, {});
        Database old(QStringLiteral("ioToolOld"));
        ASSERT_TRUE(old.openWithoutPassword(path, false));
        old.execute(QStringLiteral("CREATE TABLE CompanySelected (CompanyId INTEGER, AccountingYear TEXT)"));
        // Company 4 differs in number from a company the new installation is likely to have, and
        // the stored row below must carry it.
        old.execute(QStringLiteral("INSERT INTO CompanySelected VALUES (4, '2026-2027')"));
        old.execute(QStringLiteral("CREATE TABLE MembersMaster (CompanyId INTEGER, MemberNo INTEGER, MemberName TEXT, "
                                   "Animal TEXT, Address TEXT, City TEXT)"));
        old.execute(QStringLiteral("INSERT INTO MembersMaster VALUES (4, 1, 'rmaoSa', 'gaaya', 'gaava', 'x')"));
        old.execute(QStringLiteral("CREATE TABLE MilkCollections (CompanyId INTEGER, CollectionDate TEXT, "
                                   "CollectionTime TEXT, CollectionNo INTEGER, MemberNo INTEGER, MemberName TEXT, "
                                   "Animal TEXT, Liters REAL, Fat REAL, Rate REAL, Amount REAL, TranId INTEGER, "
                                   "ActualCollectionTime TEXT, CLR REAL, Snf REAL)"));
        // Closed before the screen opens the same file through a connection of its own.
        old.close();
    }
    settings::setValue(QString::fromLatin1(tools::kPreviousEditionDatabase), path);
    write(QDir(io).filePath(QStringLiteral("collection.txt")), kCollection);
    chooseFormat("Kovrel Ver1 / 2");
    importShift("12/12/2026", Qt::Key_1);
    drive::typeInto(screen->txtMNoFrom, QStringLiteral("1"));
    drive::typeInto(screen->txtMNoTo, QStringLiteral("5"));
    drive::click(screen->Command1);
    // The fourth field is the stored address. The last one stays empty although the member has a
    // city, unlike in the KovrelPlus format, which writes it.
    EXPECT_EQ(read(QDir(io).filePath(QStringLiteral("member.txt"))), QByteArray("1,rmaoSa,gaaya,gaava,\r\n"));
    EXPECT_TRUE(rows(db()).isEmpty());
    Database old(QStringLiteral("ioToolOldCheck"));
    ASSERT_TRUE(old.openWithoutPassword(path, true));
    // The name is in the row because this table has a column for it. The file's last number, 8.5,
    // is not stored: CLR and Snf both stay NULL.
    EXPECT_EQ(rows(old), QStringList{"4|2026-12-12|sakaL|1|1|rmaoSa|gaaya|5.5|4|31.5|173.25|0|NA|<null>|<null>"});
    old.close();
}

// Leaving the format box by keys shows the buttons of the format chosen; its open list is no leave.
TEST_F(IOToolScreenTest, LeavingTheFormatBoxShowsItsButtons)
{
    ASSERT_EQ(drive::focused(), screen->Combo1);
    // Stops at the wanted format or after as many steps as there are entries, so a missing entry
    // ends in the ASSERT below and not in an endless loop.
    for (int i = 0; i < screen->Combo1->count() && screen->Combo1->currentText() != QStringLiteral("KovrelPlus 5"); ++i)
        drive::key(Qt::Key_Down);
    ASSERT_EQ(screen->Combo1->currentText(), QStringLiteral("KovrelPlus 5"));
    // F4 opens the list, which takes the focus from the box without the operator leaving it. The
    // buttons must not change then, nor when Esc closes the list; only Tab is a real leave.
    drive::key(Qt::Key_F4);
    settle();
    ASSERT_TRUE(screen->Combo1->view()->isVisible());
    EXPECT_TRUE(screen->Command4->isHidden());
    drive::key(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(screen->Command4->isHidden());
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_FALSE(screen->Command4->isHidden());
    EXPECT_TRUE(screen->Command2->isHidden());
}

// The shift box left while the date box holds no date sends the focus to the date.
TEST_F(IOToolScreenTest, TheShiftBoxLeftWithoutADateGoesBackToTheDate)
{
    // The date and shift boxes must be on the page shown, because a hidden widget cannot take the
    // focus.
    screen->SSTab1->setCurrentIndex(1);
    screen->maskDate->setLegacyText(QStringLiteral("__/__/____"));
    screen->txtTime->setFocus(Qt::TabFocusReason);
    settle();
    // The shift box is filled this time, which shows that the missing date alone sends the focus
    // back.
    drive::key(Qt::Key_1);
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(drive::focused(), screen->maskDate);
    screen->maskDate->setLegacyText(QStringLiteral("12/12/2026"));
    screen->txtTime->setFocus(Qt::TabFocusReason);
    settle();
    drive::key(Qt::Key_Tab);
    settle();
    // With a date in place the focus must leave both boxes; where it lands is left open here.
    EXPECT_NE(drive::focused(), screen->maskDate);
    EXPECT_NE(drive::focused(), screen->txtTime);
}

} // namespace
} // namespace kovrel::test
