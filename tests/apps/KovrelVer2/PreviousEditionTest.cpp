// KovrelVer2 started as its main() starts it: its own folder, its start screens, its menu and how it is
// left, over the screens the program registers.
#include "Screens.h"

#include "core/Installation.h"
#include "core/screens/AutoBackup.h"
#include "core/NewInstallation.h"
#include "core/screens/MainMenu.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmAppDate.h"
#include "platform/files/InstallFolder.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace kovrel::test {

namespace {

// Menu texts are compared as the legacy font's raw keys; a UTF-16 literal keeps a key such as
// U+00C0 as one character.
QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// An entry whose screen the code base does not build yet: choosing it opens nothing.
constexpr const char* kNotBuilt = nullptr;

// The edition and the home folder's environment variable are process-wide, so SetUp switches them
// and TearDown puts the edition back and removes the variable; otherwise later tests in the same
// process would run with them.
class PreviousEditionTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        // Set after the base SetUp, so home() is asked for its folder once the base fixture has
        // run, and before anything here starts or installs the program.
        qputenv("KOVREL_VER2_HOME", QFile::encodeName(home()));
        setEdition(Edition::KovrelVer2);
        registerAllScreens();
    }
    void TearDown() override
    {
        // The menu goes first, while the edition and the folder it was opened with are still in
        // force.
        m_menu.reset();
        setEdition(Edition::KovrelPlus);
        qunsetenv("KOVREL_VER2_HOME");
        InstallationTest::TearDown();
    }
    void install()
    {
        QString error;
        // A failed ASSERT leaves this helper and not the test that called it; the test is marked
        // as failed but runs on.
        ASSERT_TRUE(NewInstallation::create(&error, false)) << error.toStdString();
    }
    void startWithRights(int right)
    {
        install();
        ASSERT_TRUE(startUp());
        RunTimeState& rt = runtime();
        // One value goes to all seven rights. This has to follow startUp(), which loads rights
        // itself (gRightMaster is 1 on a new installation) and would overwrite an earlier value.
        rt.gRightMaster = rt.gRightAccountVoucher = rt.gRightStockVoucher = rt.gRightAccountReport =
            rt.gRightStockReport = rt.gRightStatisticalReport = rt.gRightUtilities = right;
    }
    // Every copy of a database in the folder and its backup folder, besides the working one.
    QStringList copies() const
    {
        // A missing Backup folder lists as empty, so its absence counts as no copies. In the home
        // folder every .db file except FinalAccounts.db is taken for a copy.
        QStringList out = QDir(file("Backup")).entryList(QDir::Files);
        for (const QString& f : QDir(home()).entryList({QStringLiteral("*.db")}, QDir::Files))
            if (f != QLatin1String("FinalAccounts.db"))
                out << f;
        return out;
    }
    // No copy was made, nor tried (the previous edition has no backup folder to copy into).
    void expectNoBackup() const
    {
        EXPECT_EQ(copies(), QStringList());
        // The files alone would not show an attempt that failed, so the backup service is waited
        // for and its result must name no source.
        EXPECT_EQ(BackupService::instance().wait().source, QString());
    }
    QStringList plainMessages() const
    {
        QStringList out;
        for (const auto& s : MessageService::shown())
            if (s.kind == MessageService::Kind::Plain)
                out << s.text;
        return out;
    }
    MainMenuFrm& openMenu()
    {
        // Queued before the menu is made and shown, because the modal date screen that comes up
        // with it would otherwise wait for input. The cast relies on that date screen being the
        // next modal.
        onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
        m_menu = std::make_unique<MainMenuFrm>();
        m_menu->show();
        m_menu->activateWindow();
        // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        return *m_menu;
    }
    void settle()
    {
        // Pending events are handled first, so that a closing dialog is gone before the menu is
        // asked whether it is active. Without an active window there may be no focus widget, and
        // the next key would have no target.
        QCoreApplication::processEvents();
        if (m_menu && m_menu->isVisible() && !m_menu->isActiveWindow()) {
            m_menu->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        }
    }
    void key(Qt::Key k)
    {
        settle();
        // The key goes to whatever holds the focus, as it would for a user, so a test also proves
        // that the focus was in the right place. Settling afterwards lets the key's effects finish
        // before the caller looks at them.
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    // Arrows to the entry of the focused list.
    void moveTo(const QString& entry)
    {
        // Works on the list that has the focus, so the same call serves the main list and, after a
        // section is chosen, that section's list.
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        const int target = list->row(found.first());
        // Steps one row per key press: from row 0 to an entry in row 3 is three Downs, and the
        // second loop does nothing. Real keys are used instead of setting the row, so the list's
        // own key handling is covered.
        while (list->currentRow() < target)
            key(Qt::Key_Down);
        while (list->currentRow() > target)
            key(Qt::Key_Up);
    }
    void choose(const QString& entry)
    {
        moveTo(entry);
        key(Qt::Key_Return);
    }
    // The name of the screen the action shows, closed again at once; empty when none shows.
    QString screenShownBy(const std::function<void()>& action)
    {
        QString seen;
        // Installed before the action runs, because a modal screen keeps the action from returning
        // until it is closed.
        onNextModal(
            [&seen](QWidget* w) {
                // A screen without an object name is reported by its class name, so an empty
                // result is left to mean that nothing was shown.
                seen = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
                // The rejection is put off to the next turn of the event loop, after this callback
                // has returned. With w as the timer's context, the call is dropped if the dialog
                // is destroyed first.
                QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
            },
            400);
        action();
        // Waits at most 50 times 10 ms, about half a second, for a screen that shows late; an
        // entry that opens nothing uses up the whole wait.
        for (int i = 0; i < 50 && seen.isEmpty(); ++i)
            QTest::qWait(10);
        return seen;
    }

    // Owned by the fixture, so the reference openMenu() returns stays valid until TearDown or the
    // next openMenu().
    std::unique_ptr<MainMenuFrm> m_menu;
};

} // namespace

// Main() does not return until the program is left, so the whole session is driven from nested
// callbacks. Each one handles a modal window, queues the callback for the next window, and then
// sends the input that moves the program on. The callbacks only record into seen; most
// expectations follow once Main() has returned.
TEST_F(PreviousEditionTest, AnEmptyFolderStartsThroughItsStartScreensAndLeavesThroughTheBackupScreen)
{
    struct Seen {
        QString version, okCaption, tipCaption, proposed, backupScreen;
        // Both start as true, the opposite of what is expected, so they fail if the about screen's
        // callback never ran.
        bool appBackupShown = true, pathShown = true;
        QStringList mainList;
    } seen;
    onNextModal([&seen](QWidget* w) {
        auto* about = qobject_cast<frmAbout*>(w);
        ASSERT_TRUE(about);
        seen.version = about->lblVersion->text();
        seen.okCaption = about->cmdOK->text();
        seen.appBackupShown = about->Command1->isVisible();
        seen.pathShown = about->lblPresentAutoBackupPath->isVisible();
        onNextModal([&seen](QWidget* w) {
            auto* tip = qobject_cast<frmTip*>(w);
            ASSERT_TRUE(tip);
            seen.tipCaption = tip->windowTitle();
            onNextModal([&seen](QWidget* w) {
                auto* date = qobject_cast<frmAppDate*>(w);
                ASSERT_TRUE(date);
                // Read before any key reaches the field, so this is the date the program proposed
                // and not one entered here.
                seen.proposed = date->MaskAppDate->legacyText();
                // The menu's callback is queued from within the date screen's, because the menu is
                // handled after the date has been answered.
                onNextModal([&seen](QWidget* w) {
                    auto* menu = qobject_cast<MainMenuFrm*>(w);
                    ASSERT_TRUE(menu);
                    for (int i = 0; i < menu->ListMain->count(); ++i)
                        seen.mainList << menu->ListMain->item(i)->text();
                    // Leaving runs through the backup screen and the exit question, so both the
                    // callback and the answer must be waiting before Esc is pressed.
                    onNextModal([&seen](QWidget* w) {
                        seen.backupScreen = w->objectName();
                        QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
                    });
                    MessageService::queueAnswer(true);
                    QTest::keyClick(menu->ListMain, Qt::Key_Escape);
                });
                // Return is sent to the date field before the screen is closed with its button;
                // the date left unchanged here is expected in gAppDate below.
                QTest::keyClick(date->MaskAppDate, Qt::Key_Return);
                QTest::mouseClick(date->cmdExit, Qt::LeftButton);
            });
            QTest::mouseClick(tip->cmdOk, Qt::LeftButton);
        });
        // Esc presses OK, the screen's cancel button.
        QTest::keyClick(about->cmdOK, Qt::Key_Escape);
    });
    ASSERT_EQ(Main(), 0);

    EXPECT_EQ(seen.version, QStringLiteral("Version 1.0"));
    EXPECT_EQ(seen.okCaption, QStringLiteral("OK"));
    EXPECT_FALSE(seen.appBackupShown);
    EXPECT_FALSE(seen.pathShown);
    EXPECT_EQ(seen.tipCaption, QStringLiteral(" Caution !"));
    // No pouring yet: 1 April of the year a new installation opens.
    EXPECT_EQ(seen.proposed, QStringLiteral("01/04/2026"));
    // The proposed text reads day first: 01/04/2026 becomes 1 April 2026, not 4 January.
    EXPECT_EQ(runtime().gAppDate, QDate(2026, 4, 1));
    EXPECT_EQ(seen.mainList, QStringList({t(u"maasTr"), t(u"dUQa vyavahar"), t(u"dUQa irpaoT-"), t(u"vaaiYa-k irpaoT-"),
                                          t(u"[tr sauivaQaa \u00C0 TUlsa"), t(u"baahor")}));
    EXPECT_EQ(seen.backupScreen, QStringLiteral("frmBackup"));
    EXPECT_TRUE(shownTexts().contains(menutext::exitQuestion()));
    // The registry lists the menu before the date screen, although the date is answered first: the
    // date screen opens over a menu that has already been opened.
    EXPECT_EQ(ScreenRegistry::opened(),
              QStringList({QStringLiteral("frmAbout"), QStringLiteral("frmTip"), QStringLiteral("MainMenuFrm"),
                           QStringLiteral("frmAppDate"), QStringLiteral("frmBackup")}));

    // A new installation in its own folder, without the extra settings database, and no copy taken.
    EXPECT_EQ(installationFolder(), QDir(home()).absolutePath());
    for (const char* name : {"FinalAccounts.db", "PWD.TXT", "KovrelPlus.ini"})
        EXPECT_TRUE(QFile::exists(file(QString::fromLatin1(name)))) << name;
    EXPECT_FALSE(QFile::exists(file("ExtraInfo.db")));
    expectNoBackup();
    EXPECT_EQ(runtime().gVersionText, QStringLiteral("Ver 2.0"));
}

// Calls startUp() without Main(), so no screen takes part and the values are those that start-up
// itself loads.
TEST_F(PreviousEditionTest, StartUpReadsOnlyTheOlderSettings)
{
    install();
    ASSERT_TRUE(startUp());
    const RunTimeState& rt = runtime();
    EXPECT_EQ(rt.gVersionText, QStringLiteral("Ver 2.0"));
    EXPECT_EQ(rt.gCompanyId, 1);
    EXPECT_EQ(rt.gAccountingYear, QStringLiteral("2026-2027"));
    EXPECT_EQ(rt.gPaymentDuration, QStringLiteral("10 idvasa"));
    EXPECT_EQ(rt.gExtraRsPerLtr, QStringLiteral("0"));
    // No backup folder, analyser, fixed layouts or station role.
    EXPECT_TRUE(rt.gBackupFolder.isEmpty());
    EXPECT_TRUE(rt.gLactoScanner.isEmpty());
    EXPECT_TRUE(rt.gDecimalPayment.isEmpty());
    EXPECT_TRUE(rt.gInstallRole.isEmpty());
    // Unlike the four settings above, this one holds the text "NA", so an isEmpty() check on it
    // would be false.
    EXPECT_EQ(rt.gTempServerPath, QStringLiteral("NA"));
    EXPECT_EQ(rt.gRightMaster, 1);
    // No extra settings database is looked for, so nothing is said.
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

TEST_F(PreviousEditionTest, AnEmptyRightsTableEndsTheProgram)
{
    install();
    // This first start opens the database so that its rights can be deleted; resetRunTime() then
    // clears the loaded state, and Main() has to read the emptied table.
    ASSERT_TRUE(startUp());
    db().exec(QStringLiteral("DELETE FROM MenuAccessTable"));
    resetRunTime();
    EXPECT_EQ(Main(), 1);
    // Comparing whole lists also proves that the message is shown exactly once.
    EXPECT_EQ(plainMessages(), QStringList{QString::fromLatin1(kContactSupport)});
    EXPECT_TRUE(ScreenRegistry::opened().isEmpty());
}

// The date screen proposes the newest pouring as stored, before or after today (19/12/2026).
TEST_F(PreviousEditionTest, TheDateScreenProposesTheNewestPouring)
{
    struct Case {
        QStringList pourings;
        const char* proposed;
    };
    // No pouring gives the first day of the opening year. In the last case the newest date is
    // inserted first, so taking the last row would propose 05/06/2026 instead of 20/12/2026, which
    // also lies a day after today.
    const Case cases[] = {
        {{}, "01/04/2026"},
        {{QStringLiteral("2026-12-01"), QStringLiteral("2026-12-18")}, "18/12/2026"},
        {{QStringLiteral("2026-12-20"), QStringLiteral("2026-06-05")}, "20/12/2026"},
    };
    install();
    ASSERT_TRUE(startUp());
    for (const Case& c : cases) {
        // Rows of the previous case would otherwise stay and compete for the newest date.
        db().exec(QStringLiteral("DELETE FROM MilkCollections"));
        for (const QString& date : c.pourings)
            db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionNo, MemberNo) "
                                     "VALUES (1, ?, 1, 1)"),
                      {date});
        // Built but never shown: the proposal has to be in the field as soon as the screen is
        // constructed.
        frmAppDate screen;
        EXPECT_EQ(screen.MaskAppDate->legacyText(), QString::fromLatin1(c.proposed)) << c.proposed;
    }
}

// With every right refused, every way into a section or a screen says so and opens nothing, the
// yearly list included.
TEST_F(PreviousEditionTest, RefusedRightsCloseEveryWayIn)
{
    startWithRights(0);
    MainMenuFrm& menu = openMenu();
    // Counted after openMenu(), since the menu and its date screen are themselves recorded as
    // opened.
    const qsizetype openedBefore = ScreenRegistry::opened().size();
    struct Way {
        const char16_t* section; // nullptr: a function key
        Qt::Key key;
    };
    // Key_unknown only fills the column for the sections; it is never pressed, because a row with
    // a section goes through choose().
    const Way ways[] = {
        {u"maasTr", Qt::Key_unknown},
        {u"dUQa vyavahar", Qt::Key_unknown},
        {u"dUQa irpaoT-", Qt::Key_unknown},
        {u"vaaiYa-k irpaoT-", Qt::Key_unknown},
        {u"[tr sauivaQaa \u00C0 TUlsa", Qt::Key_unknown},
        {nullptr, Qt::Key_F4},
        {nullptr, Qt::Key_F7},
        {nullptr, Qt::Key_F8},
    };
    for (const Way& w : ways) {
        const qsizetype before = MessageService::shown().size();
        if (w.section)
            choose(t(w.section));
        else
            key(w.key);
        const std::string name = w.section ? t(w.section).toStdString() : std::to_string(w.key);
        // Fatal, because last() on the next line needs a message to exist. The count also shows
        // that each refusal is told once and not repeated.
        ASSERT_EQ(MessageService::shown().size(), before + 1) << name;
        EXPECT_EQ(MessageService::shown().last().text, menutext::refused()) << name;
        // The next round starts with arrow keys in the main list, so a refusal must leave the
        // focus there.
        EXPECT_EQ(QApplication::focusWidget(), menu.ListMain) << name;
        for (QListWidget* l :
             {menu.ListMaster, menu.ListSVouchers, menu.ListMReports, menu.listYearlyReport, menu.ListUtilities})
            EXPECT_FALSE(l->isVisible()) << name;
    }
    EXPECT_EQ(ScreenRegistry::opened().size(), openedBefore);
}

// Every entry of every list and every function key, chosen by keys: the screen it shows, or none
// while its screen is not built. When a screen is built, put its name in place of kNotBuilt.
TEST_F(PreviousEditionTest, EveryEntryOpensItsScreenOrNothingWhileItIsNotBuilt)
{
    struct Case {
        const char16_t* section; // nullptr: a function key
        const char16_t* entry;
        Qt::Key key;
        const char* screen;
    };
    const Qt::Key none = Qt::Key_unknown;
    const char16_t* const masters = u"maasTr";
    const char16_t* const transactions = u"dUQa vyavahar";
    const char16_t* const reports = u"dUQa irpaoT-";
    const char16_t* const yearly = u"vaaiYa-k irpaoT-";
    const char16_t* const utilities = u"[tr sauivaQaa \u00C0 TUlsa";
    // Six entries lead to frmReportMilkPaymentsRegister, so for them the name proves which screen
    // opens but not which of its reports was asked for.
    const Case cases[] = {
        {masters, u"]%padkacao rijasTr", none, "frmMembers"},
        {masters, u"ga`ahkacao rijasTr", none, "frmCustomers"},
        {masters, u"f^T dr badla", none, "frmNewFatRates"},
        {transactions, u"dUQa saMklana 1", none, "frmMilkCollections"},
        {transactions, u"dUQa saMklana 2", none, "frmCollectionGate"},
        {transactions, u"dUQa saMklana 3", none, "frmDailyCollection"},
        {transactions, u"]cala naaoMd", none, "frmUchalVouchers"},
        {transactions, u"kpat zrvaa", none, "frmInstallment"},
        {transactions, u"dUQa pomaonT", none, "frmNewMilkPayment"},
        {transactions, u"dUQa iva\u00CBI", none, "frmMilkSales"},
        {transactions, u"dUQa vaahtUk Kca-", none, nullptr}, // does nothing
        {reports, u"dUQa saMklana irpaoT-", none, "frmReportMilkCollections"},
        {reports, u"dUQa saMklana pavatI", none, "frmSearchCollections"},
        {reports, u"dUQa pomaonT irpaoT-", none, "frmReportMilkPayments"},
        {reports, u"dUQa pomaonT ilasT", none, "frmReportPaymentList"},
        {reports, u"dUQa pomaonT rijasTr", none, "frmReportMilkPaymentsRegister"},
        {reports, u"zova rijasTr", none, "frmReportMilkPaymentsRegister"},
        {reports, u"]cala rijasTr", none, "frmReportMilkPaymentsRegister"},
        {reports, u"vaOyai@tk ]cala irpaoT-", none, "frmReportMilkPaymentsRegister"},
        {reports, u"vaaZ\u00C0tUT p~k", none, "frmVadhTootReport"},
        {reports, u"dUQa KrodI irpaoT-", none, "frmReportPurchaseSales"},
        {reports, u"dUQa iva\u00CBI irpaoT-", none, "frmReportPurchaseSales"},
        {reports, u"dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI", none, "frmReportCashBook"},
        {reports, u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-", none, "frmReportMilkPS"},
        {reports, u"saBaasadaMcaI yaadI", none, "frmReportMembersList"},
        {yearly, u"]cala yaadI", none, "frmReportMilkPaymentsRegister"},
        {yearly, u"zova yaadI", none, "frmReportMilkPaymentsRegister"},
        {utilities, u"ba^k Ap\\ fa[-lsa", none, "frmBackup"},
        {utilities, u"Aa^Tao saoTIMgja", none, "frmAutoSettings"},
        {utilities, u"baaonasa TUla", none, "frmBonusPayments"},
        {utilities, u"zovaIcaa kalaavaQaI", none, "frmThevDate"},
        {nullptr, nullptr, Qt::Key_F4, "frmUchalVouchers"},
        {nullptr, nullptr, Qt::Key_F7, "frmAutoSettings"},
        {nullptr, nullptr, Qt::Key_F8, "frmCollectionGate"},
        {nullptr, nullptr, Qt::Key_F12, "frmKeyboardTutor"},
        {nullptr, nullptr, Qt::Key_F3, nullptr},
        {nullptr, nullptr, Qt::Key_F9, nullptr},
    };
    startWithRights(1);
    // Every entry listed: edition "PS" and the transport setting on.
    runtime().gEditionCode = QStringLiteral("PS");
    // Changed after the installation exists and before the menu is made, so the menu is built with
    // both settings in place.
    db().exec(QStringLiteral("UPDATE AutoSettings SET ShowTransportCharges = 1"));
    MainMenuFrm& menu = openMenu();
    for (const Case& c : cases) {
        const std::string name = c.entry ? t(c.entry).toStdString() : std::to_string(c.key);
        // For a list entry the first choose() opens the section and moves the focus to its list;
        // the second then searches that list.
        const QString seen = screenShownBy([&] {
            if (c.section) {
                choose(t(c.section));
                choose(t(c.entry));
            } else {
                key(c.key);
            }
        });
        // A null screen name becomes a null QString, which equals the empty text returned when
        // nothing was shown, so entries that open nothing need no branch of their own.
        EXPECT_EQ(seen, QString::fromLatin1(c.screen)) << name;
        settle();
        if (c.section)
            key(Qt::Key_Escape); // back to the main list
        // Every round depends on this: with the focus left in a section's list, the next section
        // would be looked for among the wrong entries.
        EXPECT_EQ(QApplication::focusWidget(), menu.ListMain) << name;
    }
    // Also catches screens that the registry turned away, and prints them one per line.
    EXPECT_TRUE(ScreenRegistry::refused().isEmpty()) << ScreenRegistry::refused().join(QLatin1Char('\n')).toStdString();
}

TEST_F(PreviousEditionTest, NoToTheExitQuestionKeepsTheMenuAndClosingItAsksNothing)
{
    startWithRights(1);
    MainMenuFrm& menu = openMenu();
    // "baahor" of the main list leads the same way as Esc: the backup screen, then the question.
    moveTo(t(u"baahor"));
    const QString backup = screenShownBy([&] {
        // Queued inside the action, before Return, because the question follows the backup screen
        // without giving the test another chance to answer.
        MessageService::queueAnswer(false);
        key(Qt::Key_Return);
    });
    EXPECT_EQ(backup, QStringLiteral("frmBackup"));
    EXPECT_TRUE(shownTexts().contains(menutext::exitQuestion()));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);

    // The count is taken just before close(), so a question asked on closing would raise it.
    const qsizetype shown = MessageService::shown().size();
    menu.close();
    EXPECT_EQ(MessageService::shown().size(), shown);
    expectNoBackup();
}

TEST_F(PreviousEditionTest, F2StartsTheCalculatorSettingsProgram)
{
    startWithRights(1);
    const QString marker = file("calculator-started");
    const QString program = file("calc.sh");
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
    // Closed before it is run: this writes out the buffered text, and Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    settings::setValue(QString::fromLatin1(settings::kCalculator), program);
    openMenu();
    key(Qt::Key_F2);
    // Allows up to 300 times 10 ms, about three seconds, for the process to start, and stops as
    // soon as the marker appears.
    for (int i = 0; i < 300 && !QFile::exists(marker); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(QFile::exists(marker));
}

} // namespace kovrel::test
