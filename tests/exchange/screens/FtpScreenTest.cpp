/*
 * Clicks the FTP screen's own buttons against a server on loopback and checks the messages shown,
 * the files in the phones' folders and the rows in MilkCollections. The fixture starts the server,
 * writes its address into the settings and only then builds the screen. A transfer test connects,
 * chooses a device, clicks, and waits for a message before it looks at files or rows. With no
 * device chosen, the imports read the collection file in the exchange folder instead. Messages,
 * queued answers and batch mode live in MessageService, outside the fixture, so tests that change
 * its handler put it back.
 */
#include "core/Installation.h"
#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "exchange/ExchangeFiles.h"
#include "exchange/ExchangeSettings.h"
#include "exchange/screens/ExchangeScreens.h"
#include "exchange/screens/FTP.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/FtpPeer.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "PaintedTexts.h"

#include <QDir>
#include <QTest>
#include <ostream>

// gtest finds this printer by argument-dependent lookup. QString lives in the global namespace, so
// the function has to stand there too; inside kovrel::test it would not be found for a QString.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {
namespace {

using namespace exchange;

// The started program with its company open, the app's server on loopback holding two phones' folders,
// and the exchange folder of the test's own.
class FtpScreenTest : public InstallationTest {
protected:
    // The order matters: the settings and the database are used only after startUp(), and the port
    // is read from the peer only after it has started. If an ASSERT fails here, gtest skips the
    // test's body but still runs TearDown, where resetting an empty screen pointer does nothing.
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        peer.mkdir(QStringLiteral("mobile1"));
        peer.mkdir(QStringLiteral("mobile2"));
        // One pouring per line: date, shift, a field the tests fill with x, member number, name,
        // animal, litres, fat, rate, amount and a last number. The amounts agree with litres times
        // rate, as in 5.5 * 31.5 = 173.25. The first line spells its shift saKaL, yet the imports
        // store it as sakaL.
        peer.put(QStringLiteral("mobile1/collection.txt"),
                 "12/12/2026,saKaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
                 "12/12/2026,saMQyaakaL,x,1,rmaoSa,gaaya,5,4,31.5,157.5,8.5\r\n"
                 "13/12/2026,sakaL,x,1,rmaoSa,gaaya,4,4,31.5,126,8.5\r\n");
        ASSERT_TRUE(peer.start());
        settings::setValue(QString::fromLatin1(kFtpHost), QStringLiteral("127.0.0.1"));
        settings::setValue(QString::fromLatin1(kFtpPort), peer.port());
        settings::setValue(QString::fromLatin1(kFtpUser), QString::fromLatin1(FtpPeer::kUser));
        settings::setValue(QString::fromLatin1(kFtpPassword), QString::fromLatin1(FtpPeer::kPassword));
        settings::setValue(QString::fromLatin1(kFolder), QDir(home()).filePath(QStringLiteral("IOFOLDER")));
        company = currentCompanyYear().companyId;
        // The empty address is deliberate input for the upload test, which expects NA in its
        // place.
        db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Animal, Address, City) "
                           "VALUES (?, 1, 'rmaoSa', 'gaaya', '', 'imarja')"),
            {company});
        // Built last, so that anything the screen reads while opening is already in place.
        screen = std::make_unique<FTP>();
        showScreen(*screen);
    }
    void TearDown() override
    {
        // The screen is destroyed while the installation it works on still stands; the base class
        // takes that down next.
        screen.reset();
        InstallationTest::TearDown();
    }
    // Waits until a message with the text has been shown.
    bool shownSoon(const QString& text)
    {
        // qWaitFor handles events between its looks at the condition, so a transfer can go on
        // while the test waits, for 20 seconds at most. The text is compared with the start of
        // every message shown so far, not just the newest, so a message from an earlier step
        // satisfies it as well.
        return QTest::qWaitFor(
            [&] {
                for (const auto& s : MessageService::shown())
                    if (s.text.startsWith(text))
                        return true;
                return false;
            },
            20000);
    }
    QStringList messages()
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            out << s.text;
        return out;
    }
    // Devices count from 1 and the combo box from 0, so connectAndChoose(2) selects index 1, the
    // phone whose folder is mobile2. Exactly two devices must be listed; a test that adds a third
    // folder connects by itself. The return type is void because gtest's ASSERT macros leave the
    // function without a value.
    void connectAndChoose(int device)
    {
        drive::click(screen->Command1);
        ASSERT_TRUE(shownSoon(QStringLiteral("Server is connected"))) << messages().join(u'|').toStdString();
        ASSERT_EQ(screen->cmbDevice->count(), 2);
        screen->cmbDevice->setCurrentIndex(device - 1);
    }
    QStringList pourings()
    {
        // Rows come in the order they were inserted, so the expected lists show that order too. A
        // NULL turns into an empty string: a row inserted by a test without litres, city and entry
        // mode reads "2026-12-12|sakaL|1|1|||".
        QStringList out;
        QSqlQuery q = db().exec(QStringLiteral("SELECT CollectionDate, CollectionTime, CollectionNo, MemberNo, Liters, "
                                               "City, EntryMode FROM MilkCollections ORDER BY rowid"));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.value(i).toString();
            out << cells.join(u'|');
        }
        return out;
    }

    FtpPeer peer;
    int company = 0;
    std::unique_ptr<FTP> screen;
};

TEST_F(FtpScreenTest, TheMemberListGoesToTheChosenPhone)
{
    ASSERT_TRUE(screen->session());
    connectAndChoose(2);
    drive::click(screen->Command6);
    ASSERT_TRUE(shownSoon(QStringLiteral("Upload process completed"))) << messages().join(u'|').toStdString();
    // The empty address goes out as NA. The other phone's folder is looked at too, since a file
    // there would mean that the choice of device was not followed.
    EXPECT_EQ(peer.get(QStringLiteral("mobile2/member.txt")), QByteArray("1,rmaoSa,gaaya,NA,imarja\r\n"));
    EXPECT_EQ(peer.get(QStringLiteral("mobile1/member.txt")), QByteArray("<missing>"));
}

// The message alone would not prove that the upload was given up, so the test also checks that no
// crate.txt arrived at the peer.
TEST_F(FtpScreenTest, AMissingChartSendsNothing)
{
    connectAndChoose(1);
    drive::click(screen->Command8);
    EXPECT_TRUE(shownSoon(QStringLiteral("Rate chart not found")));
    EXPECT_EQ(peer.get(QStringLiteral("mobile1/crate.txt")), QByteArray("<missing>"));
}

TEST_F(FtpScreenTest, AShiftImportTakesThePhonesPouringsOfThatShift)
{
    connectAndChoose(1);
    screen->maskDate->setLegacyText(QStringLiteral("12/12/2026"));
    screen->txtTime->setFocus();
    // 9 stands for no shift. It may neither stay in the box nor keep the 1 after it from putting
    // the word.
    QTest::keyClick(screen->txtTime, Qt::Key_9);
    QTest::keyClick(screen->txtTime, Qt::Key_1);
    EXPECT_EQ(screen->txtTime->text(), QStringLiteral("sakaL"));
    drive::click(screen->vkCommand1);
    ASSERT_TRUE(shownSoon(QStringLiteral("Operation over!"))) << messages().join(u'|').toStdString();
    // Of the three lines in the phone's file only the first has both this day and this shift. The
    // evening of the 12th and the morning of the 13th stay out. The downloaded file remains in the
    // exchange folder after the import.
    EXPECT_EQ(pourings(), QStringList{"2026-12-12|sakaL|1|1|5.5||Mannual"});
    EXPECT_TRUE(QFile::exists(QDir(exchangeFolder()).filePath(QStringLiteral("collection.txt"))));
}

TEST_F(FtpScreenTest, TheRangeImportTakesEveryDayAndBothShifts)
{
    connectAndChoose(1);
    screen->MaskEdBox1->setLegacyText(QStringLiteral("13/12/2026"));
    // This row does two things. Its day, the 12th, is the latest stored one and so starts the
    // range, and it makes the file's first line a duplicate.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal) VALUES (?, '2026-12-12', 'sakaL', 1, 1, 'gaaya')"),
                 {company});
    // The range import asks before it starts, so the answer must be queued before the click.
    MessageService::queueAnswer(true);
    drive::click(screen->vkCommand2);
    ASSERT_TRUE(shownSoon(QStringLiteral("Procedure completed!"))) << messages().join(u'|').toStdString();
    EXPECT_TRUE(messages().last().contains(QStringLiteral("2 records taken, 1 duplicates skipped.")))
        << messages().last().toStdString();
    // The stored row keeps its empty litres: a duplicate is skipped, not merged. Collection
    // numbers run within a day and shift, so the evening of the 12th and the morning of the 13th
    // both start at 1.
    EXPECT_EQ(pourings(), (QStringList{"2026-12-12|sakaL|1|1|||", "2026-12-12|saMQyaakaL|1|1|5||Mannual",
                                       "2026-12-13|sakaL|1|1|4||Mannual"}));
}

// The range import of a phone's file stores a pouring under another animal word and leaves out one under another
// shift word, and its ending names both.
TEST_F(FtpScreenTest, TheRangeImportsEndingNamesWhatWasStoredOrLeftOut)
{
    peer.put(QStringLiteral("mobile1/collection.txt"), "12/12/2026,saKaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
                                                       "12/12/2026,dupaar,x,1,rmaoSa,gaaya,5,4,31.5,157.5,8.5\r\n"
                                                       "13/12/2026,sakaL,x,1,rmaoSa,baOla,4,4,31.5,126,8.5\r\n");
    connectAndChoose(1);
    // The range starts at the latest stored day.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal) VALUES (?, '2026-12-12', 'saMQyaakaL', 1, 9, 'mhOsa')"),
                 {company});
    screen->MaskEdBox1->setLegacyText(QStringLiteral("13/12/2026"));
    MessageService::queueAnswer(true);
    drive::click(screen->vkCommand2);
    ASSERT_TRUE(shownSoon(QStringLiteral("Procedure completed!"))) << messages().join(u'|').toStdString();
    EXPECT_EQ(
        messages().last(),
        QStringLiteral("Procedure completed!\n2 records taken, 0 duplicates skipped.\nStored under an animal that "
                       "is neither gaaya nor mhOsa: animal \"baOla\" (line 3).\nLeft out for a shift that is "
                       "neither sakaL nor saMQyaakaL: shift \"dupaar\" (line 2)."));
    // The start day counts as a whole: its morning pouring is taken although the row already
    // stored is from the evening. That row belongs to member 9, so it makes no duplicate.
    EXPECT_EQ(pourings(), (QStringList{"2026-12-12|saMQyaakaL|1|9|||", "2026-12-12|sakaL|1|1|5.5||Mannual",
                                       "2026-12-13|sakaL|1|1|4||Mannual"}));
    // pourings() does not select the animal, so the word stored as the file had it is read
    // separately.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Animal FROM MilkCollections WHERE CollectionDate = '2026-12-13'"))
                  .toString(),
              QStringLiteral("baOla"));
}

TEST_F(FtpScreenTest, AWrongPasswordIsToldAndListsNoPhone)
{
    settings::setValue(QString::fromLatin1(kFtpPassword), QStringLiteral("not-it"));
    drive::click(screen->Command1);
    ASSERT_TRUE(shownSoon(QStringLiteral("Login: the server answered 530.")));
    EXPECT_EQ(screen->cmbDevice->count(), 0);
    // The message tells the server's answer, and no message shown may repeat the password.
    for (const QString& m : messages())
        EXPECT_FALSE(m.contains(QStringLiteral("not-it")));
}

// A line break in the user name would send a command of its own: the setting is refused and said.
TEST_F(FtpScreenTest, ALineBreakInTheUserNameIsRefused)
{
    // FTP ends a command at CR LF, so this value would reach a server as the user command followed
    // by a separate DELE x.
    settings::setValue(QString::fromLatin1(kFtpUser),
                       QString::fromLatin1(FtpPeer::kUser) + QStringLiteral("\r\nDELE x"));
    drive::click(screen->Command1);
    EXPECT_TRUE(shownSoon(QStringLiteral(
        "Login: the FTP user name or password setting holds a line break; correct it. Nothing was sent.")))
        << messages().join(u'|').toStdString();
    EXPECT_EQ(screen->cmbDevice->count(), 0);
}

TEST_F(FtpScreenTest, AMissingPhoneFolderIsTold)
{
    peer.mkdir(QStringLiteral("mobile3"));
    drive::click(screen->Command1);
    ASSERT_TRUE(shownSoon(QStringLiteral("Server is connected")));
    ASSERT_EQ(screen->cmbDevice->count(), 3);
    // The folder goes only after the device list was filled, which leaves an entry in the box
    // whose folder no longer exists. The failure must then come from the upload and name that
    // folder.
    QDir(peer.path(QStringLiteral("mobile3"))).removeRecursively();
    screen->cmbDevice->setCurrentIndex(2);
    drive::click(screen->Command6);
    EXPECT_TRUE(shownSoon(QStringLiteral("Folder /mobile3: the server answered 550.")))
        << messages().join(u'|').toStdString();
}

} // namespace
} // namespace kovrel::test

namespace kovrel::test {
namespace {

// The main menu's server entry is listed once a server path is set, and it opens this screen by name;
// the import-export tool is reached by name only.
TEST_F(FtpScreenTest, TheMenusServerEntryOpensTheScreen)
{
    // Both steps must come before what reads them: openModal() looks the screen up by its name,
    // and fromRunTime() builds the menu's conditions, here with the server path set.
    registerExchangeScreens();
    runtime().gTempServerPath = QStringLiteral("C:\\Server");
    const MenuModel menu(MenuConditions::fromRunTime());
    const QString entry = QString::fromUtf16(u"kaovaraola savh-r");
    const QStringList entries = menu.entries(MenuList::Main);
    ASSERT_TRUE(entries.contains(entry)) << entries.join(u'|').toStdString();
    const MenuAction a = menu.action(MenuList::Main, entry, int(entries.indexOf(entry)));
    EXPECT_EQ(a.kind, MenuAction::OpenScreen);
    EXPECT_EQ(a.screen, QStringLiteral("FTP"));
    QString opened;
    // The handler has to be in place before openModal(), which returns only once the dialog is
    // closed. It notes the title and then rejects the dialog so that the test can go on.
    onNextModal([&](QWidget* w) {
        opened = w->windowTitle();
        static_cast<QDialog*>(w)->reject();
    });
    EXPECT_TRUE(ScreenRegistry::openModal(a.screen));
    EXPECT_EQ(opened, QStringLiteral("Kovrel Server"));
    EXPECT_TRUE(ScreenRegistry::has(QStringLiteral("frmIOTool")));
}

} // namespace
} // namespace kovrel::test

namespace kovrel::test {
namespace {

// With no device chosen both imports take the collection file the exchange folder holds, and say so.
TEST_F(FtpScreenTest, WithoutADeviceTheLocalFileIsImported)
{
    // The cases share one database and their order counts. The first stores the morning of the
    // 12th; the range then starts on that day, skips this pouring as a duplicate and takes the
    // remaining two.
    struct Case {
        const char* name;
        bool range;
        int taken;
        QStringList pourings;
    };
    // The range starts at the latest stored day, the shift just imported.
    const Case cases[] = {
        {"shift", false, 1, {"2026-12-12|sakaL|1|1|5.5||Mannual"}},
        {"range",
         true,
         2,
         {"2026-12-12|sakaL|1|1|5.5||Mannual", "2026-12-12|saMQyaakaL|1|1|5||Mannual",
          "2026-12-13|sakaL|1|1|4||Mannual"}},
    };
    const QString local = QDir(exchangeFolder()).filePath(QStringLiteral("collection.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the list of messages, so that messages().last() further down belongs to this
        // case's click.
        MessageService::reset();
        MessageService::setBatchMode(true);
        ASSERT_TRUE(QDir().mkpath(exchangeFolder()));
        // The result is an error text, so an empty one means that the file was written.
        ASSERT_TRUE(writeExchangeFile(exchangeFolder(), collectionFileName(),
                                      peer.get(QStringLiteral("mobile1/collection.txt")))
                        .isEmpty());
        ASSERT_EQ(screen->cmbDevice->count(), 0);
        if (c.range) {
            screen->MaskEdBox1->setLegacyText(QStringLiteral("13/12/2026"));
            MessageService::queueAnswer(true);
            // The recorder must exist before the click, because afterwards the label holds only
            // its last text. The morning of the 12th is announced but has no "Importing Records"
            // text after it, since its pouring is a duplicate.
            PaintedTexts painted(screen->StatusBar1);
            drive::click(screen->vkCommand2);
            EXPECT_EQ(screen->StatusBar1->text(), QStringLiteral("Procedure completed!"));
            // Each day's shift is painted as it begins, each pouring as it is added.
            EXPECT_EQ(
                painted.starting(QStringLiteral("Importing")),
                (QStringList{"Importing records for 12/12/2026 ... Morning.",
                             "Importing records for 12/12/2026 ... Evening.", "Importing Records... 12/12/2026 ... 1",
                             "Importing records for 13/12/2026 ... Morning.", "Importing Records... 13/12/2026 ... 1",
                             "Importing records for 13/12/2026 ... Evening."}))
                << painted.texts.join(u'|').toStdString();
        } else {
            screen->maskDate->setLegacyText(QStringLiteral("12/12/2026"));
            screen->txtTime->setText(QStringLiteral("sakaL"));
            drive::click(screen->vkCommand1);
            // A shift import leaves the last pouring added in the status bar, where the range
            // import ends with its closing words.
            EXPECT_EQ(screen->StatusBar1->text(), QStringLiteral("Importing Records... 12/12/2026 ... 1"));
        }
        EXPECT_EQ(pourings(), c.pourings) << messages().join(u'|').toStdString();
        EXPECT_TRUE(messages().last().contains(QStringLiteral("%1 records taken").arg(c.taken)))
            << messages().join(u'|').toStdString();
    }
    // With the local file gone and still no device chosen there is nothing to read, and the import
    // has to say so by the file's name.
    QFile::remove(local);
    MessageService::reset();
    MessageService::setBatchMode(true);
    drive::click(screen->vkCommand1);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().endsWith(QStringLiteral("collection.txt is not there: nothing was imported.")))
        << messages().join(u'|').toStdString();
}

// A single import shows "Date not found" with the field's text, each duplicate, and paints its status
// as each pouring is added; a range import is quiet but for its ending.
TEST_F(FtpScreenTest, TheImportsWordsAndTheStatusPaintedPerPouring)
{
    // The file starts with a UTF-8 byte order mark. The literal is split after it because a hex
    // escape in C++ takes in every hex digit that follows, so "\xBF12" would be read as one
    // escape.
    ASSERT_TRUE(writeExchangeFile(exchangeFolder(), collectionFileName(),
                                  "\xEF\xBB\xBF"
                                  "12/12/2026,sakaL,x,1,rmaoSa,gaaya,5.5,4,31.5,173.25,8.5\r\n"
                                  "12/12/2026,sakaL,x,1,rmaoSa,mhOsa,3,6,40,120,9\r\n")
                    .isEmpty());
    // Same member, day and shift as both lines of the file, but with mhOsa. The gaaya line is
    // therefore new and the mhOsa line a duplicate: the animal is part of what makes two pourings
    // the same. The new one gets number 8, one above the stored 7.
    db().execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                                "MemberNo, Animal) VALUES (?, '2026-12-12', 'sakaL', 7, 1, 'mhOsa')"),
                 {company});
    struct Box {
        QString text;
        QString status;
    };
    QList<Box> boxes;
    // With batch mode off each box goes to the handler, which records the status bar's text at
    // that very moment. That is how the test sees the painted status before the next record is
    // handled. The answer is 1 for a plain question, which lets the range import start, and 0
    // otherwise.
    MessageService::setBatchMode(false);
    MessageService::setBoxHandler([&](MessageService::Kind kind, const MessageText& m, const QString&, QWidget*) {
        boxes.append({m.text(), screen->StatusBar1->text()});
        return kind == MessageService::Kind::PlainAsk ? 1 : 0;
    });
    screen->maskDate->setLegacyText(QStringLiteral("12/12/2026"));
    screen->txtTime->setText(QStringLiteral("sakaL"));
    drive::click(screen->vkCommand1);
    ASSERT_EQ(boxes.size(), 3);
    // The three bytes of the mark are shown as three Latin-1 characters, written here in UTF-8 as
    // C3 AF, C2 BB and C2 BF. The record is still imported after this message.
    EXPECT_EQ(boxes[0].text, QString::fromUtf8("Date not found\xC3\xAF\xC2\xBB\xC2\xBF"
                                               "12/12/2026"));
    EXPECT_EQ(boxes[1].text, QStringLiteral("Duplicate record not allowed"));
    EXPECT_EQ(boxes[1].status, QStringLiteral("Importing Records... 12/12/2026 ... 8"))
        << "painted before the next record";
    EXPECT_EQ(boxes[2].text, QStringLiteral("Operation over!\n1 records taken, 1 duplicates skipped."));
    boxes.clear();
    screen->MaskEdBox1->setLegacyText(QStringLiteral("12/12/2026"));
    drive::click(screen->vkCommand2);
    QStringList texts;
    for (const Box& b : boxes)
        texts << b.text;
    EXPECT_EQ(texts, (QStringList{"Start now ?", "Procedure completed!\n0 records taken, 2 duplicates skipped."}));
    EXPECT_EQ(screen->StatusBar1->text(), QStringLiteral("Procedure completed!"));
    // The handler refers to local variables of this test, so it must be gone before they are.
    MessageService::setBoxHandler({});
    MessageService::setBatchMode(true);
}

// Esc aborts a transfer only: the idle screen stays open.
TEST_F(FtpScreenTest, EscDoesNotCloseTheIdleScreen)
{
    screen->maskDate->setFocus();
    QTest::keyClick(screen->maskDate, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(screen->isVisible());
}

// The shift box left while the date box holds no date sends the focus to the date.
TEST_F(FtpScreenTest, TheShiftBoxLeftWithoutADateGoesBackToTheDate)
{
    // The mask with its blanks is how this box shows that it holds no date.
    screen->maskDate->setLegacyText(QStringLiteral("__/__/____"));
    screen->txtTime->setFocus(Qt::TabFocusReason);
    // drive::key() names no widget, so the focus must have arrived before the key is sent.
    settle();
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(drive::focused(), screen->maskDate);
    screen->maskDate->setLegacyText(QStringLiteral("12/12/2026"));
    screen->txtTime->setFocus(Qt::TabFocusReason);
    settle();
    drive::key(Qt::Key_Tab);
    settle();
    EXPECT_EQ(drive::focused(), screen->vkCommand1);
}

} // namespace
} // namespace kovrel::test
