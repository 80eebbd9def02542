/*
 * Checks the way from the main menu to the screens: what the menu hands over, which screen a
 * choice or function key opens, and how a hand-over that a screen does not take is refused. The
 * first test compares the menu model's actions with the registry without opening a window, the
 * second drives the real menu by keys, and the third calls the registry directly. All of them need
 * the screens the fixture registers. Where a modal screen may appear, its handler is queued with
 * onNextModal before the step that could open it.
 */
#include "Screens.h"

#include "core/screens/MainMenu.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmAppDate.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace kovrel::test {

namespace {

// The menu texts are UTF-16 literals because they can go beyond ASCII, as the section name with
// U+00C0 below does.
QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Only the edition code varies between calls. The other conditions are fixed, and the seven rights
// all get the same 1.
MenuConditions everyRight(const char* edition)
{
    MenuConditions c;
    c.reducedMenu = QStringLiteral("NO");
    c.tempServerPath = QStringLiteral("C:\\Server");
    c.versionText = QStringLiteral("Ver 4.5");
    c.statReportsOn = QStringLiteral("YES");
    c.editionCode = QString::fromLatin1(edition);
    c.adminLoggedIn = QStringLiteral("NO");
    c.showTransportCharges = true;
    c.rightMaster = c.rightAccountVoucher = c.rightStockVoucher = c.rightAccountReport = c.rightStockReport =
        c.rightStatisticalReport = c.rightUtilities = 1;
    return c;
}

// Every way the menu opens a screen: each entry of each list, the function keys, the subtitle and
// the company button.
QList<MenuAction> everyOpening(const MenuModel& m)
{
    QList<MenuAction> out;
    // The lists are named one by one, so a further MenuList value is covered only once it is added
    // here.
    for (MenuList l :
         {MenuList::Main, MenuList::Master, MenuList::MilkTransactions, MenuList::MilkReports, MenuList::YearlyReports,
          MenuList::Utilities, MenuList::Help, MenuList::QuickVouchers, MenuList::AccountReports}) {
        const QStringList entries = m.entries(l);
        for (int row = 0; row < entries.size(); ++row)
            out << m.action(l, entries.at(row), row);
    }
    // Relies on Qt numbering its function keys consecutively: F2 to F12 gives eleven actions.
    // Those that open no screen are passed over by the caller.
    for (int key = Qt::Key_F2; key <= Qt::Key_F12; ++key)
        out << m.functionKey(key);
    out << m.systemTools() << m.companyScreen();
    return out;
}

class MenuScreensTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        registerAllScreens();
    }
    // The menu window is destroyed before the base class tears down the installation it was opened
    // on.
    void TearDown() override
    {
        m_menu.reset();
        InstallationTest::TearDown();
    }
    MainMenuFrm& openMenu()
    {
        // The date dialog appears while the menu is opening, so the handler that leaves it must be
        // queued before the menu exists; a modal dialog would otherwise wait for a user.
        onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
        m_menu = std::make_unique<MainMenuFrm>();
        m_menu->show();
        m_menu->activateWindow();
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return without a value
        // and this function returns a reference.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        return *m_menu;
    }
    // When a modal screen closes, the menu may not be the active window again at once, and
    // QApplication::focusWidget() can then be null. The menu is therefore activated and waited for
    // before more keys are sent. The checks let this run with no menu or a hidden one.
    void settle()
    {
        QCoreApplication::processEvents();
        if (m_menu && m_menu->isVisible() && !m_menu->isActiveWindow()) {
            m_menu->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        }
    }
    // Settles before the key so that a focused widget is there to receive it, and afterwards so
    // that its effects are in place for the next step.
    void key(Qt::Key k)
    {
        settle();
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    // Arrows to the entry of the focused list, then Enter.
    void choose(const QString& entry)
    {
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        const int target = list->row(found.first());
        // At most one of the two loops does anything: from row 2 to row 5 it is three Downs, from
        // row 5 to row 2 three Ups. Moving by keys rather than setting the row tests what a
        // keyboard user can reach.
        while (list->currentRow() < target)
            key(Qt::Key_Down);
        while (list->currentRow() > target)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
    }

    std::unique_ptr<MainMenuFrm> m_menu;
};

} // namespace

// Whatever the menu hands over, the built screen it opens takes.
TEST_F(MenuScreensTest, EveryBuiltScreenTakesWhatTheMenuHandsOver)
{
    for (const char* edition : {"", "PS"}) {
        const MenuModel m(everyRight(edition));
        for (const MenuAction& a : everyOpening(m)) {
            // Actions of another kind and screens that are not registered are passed over, so a
            // screen still to be built does not fail the test.
            if (a.kind != MenuAction::OpenScreen || !ScreenRegistry::has(a.screen))
                continue;
            // What remains is handed over but not taken: if the menu gives A and B and the screen
            // takes A and C, B is left. A screen may take more than it is given.
            const HandOverParts missing = a.handOver.parts() & ~ScreenRegistry::takes(a.screen);
            EXPECT_EQ(missing, HandOverParts()) << a.screen.toStdString() << ": " << describe(missing).toStdString();
        }
    }
}

// The screens that are built open from the menu by keys alone.
TEST_F(MenuScreensTest, BuiltScreensOpenFromTheMenuByKeys)
{
    // A row either names a section and an entry, with Key_unknown as an unused filler, or leaves
    // both null and gives a function key.
    struct Case {
        const char16_t* section; // nullptr: a function key
        const char16_t* entry;
        Qt::Key key;
        const char* screen;
    };
    // Several rows expect the same screen, since it can be reached in more than one way:
    // frmAutoSettings by an entry and by F7, for example.
    const Case cases[] = {
        {u"maasTr", u"g`aup maasTr", Qt::Key_unknown, "frmGroupMaster"},
        {u"maasTr", u"AkaOMT maasTr", Qt::Key_unknown, "frmAccountMaster"},
        {u"maasTr", u"]%padkacao rijasTr", Qt::Key_unknown, "frmMembers"},
        {u"maasTr", u"]%padkacao iSallak", Qt::Key_unknown, "frmMemOpBal"},
        {u"maasTr", u"ga`ahkacao rijasTr", Qt::Key_unknown, "frmCustomers"},
        {u"maasTr", u"maoMbar saoTIMga", Qt::Key_unknown, "frmPersonalSetting"},
        {u"dUQa irpaoT-", u"saBaasadaMcaI yaadI", Qt::Key_unknown, "frmReportMembersList"},
        {u"dUQa irpaoT-", u"dUQa pomaonT irpaoT-", Qt::Key_unknown, "frmReportMilkPayments"},
        {u"vaaiYa-k irpaoT-", u"vaOyai@tk baIla samarI", Qt::Key_unknown, "frmReportMilkPayments"},
        {u"dUQa irpaoT-", u"dUQa baIla rijasTr", Qt::Key_unknown, "frmReportMilkPaymentsRegister"},
        {u"dUQa irpaoT-", u"]cala rijasTr", Qt::Key_unknown, "frmReportMilkPaymentsRegister"},
        {u"vaaiYa-k irpaoT-", u"ekUNa yaoNao yaadI", Qt::Key_unknown, "frmReportMilkPaymentsRegister"},
        {u"[tr sauivaQaa \u00C0 TUlsa", u"Aa^Tao saoTIMgja", Qt::Key_unknown, "frmAutoSettings"},
        {u"dUQa vyavahar", u"dUQa saMklana 1", Qt::Key_unknown, "frmCollectionSNF"},
        {u"dUQa vyavahar", u"dUQa pomaonT 1", Qt::Key_unknown, "frmDudhBill"},
        {nullptr, nullptr, Qt::Key_F3, "frmMemberBalance"},
        {nullptr, nullptr, Qt::Key_F8, "frmCollectionSNF"},
        {nullptr, nullptr, Qt::Key_F7, "frmAutoSettings"},
        {nullptr, nullptr, Qt::Key_F12, "frmKeyboardTutor"},
    };
    MainMenuFrm& menu = openMenu();
    for (const Case& c : cases) {
        QString seen;
        onNextModal([&seen](QWidget* w) {
            seen = w->objectName();
            // The zero timer puts the closing off until the handler has returned and the dialog's
            // event loop runs again. With w as its context, the call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
        });
        if (c.section) {
            // The first choice moves the focus to the section's own list, and the second then
            // searches that list.
            choose(t(c.section));
            choose(t(c.entry));
            key(Qt::Key_Escape); // back to the main list
        } else {
            key(c.key);
        }
        // Gives a screen that opens late up to about a second, 100 waits of 10 ms, and stops as
        // soon as a name is seen.
        for (int i = 0; i < 100 && seen.isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(seen, QString::fromLatin1(c.screen)) << c.screen;
        // The next row starts its arrows from the focused list, so each screen must give the focus
        // back to the main one.
        EXPECT_EQ(QApplication::focusWidget(), menu.ListMain) << c.screen;
    }
    // Nothing clears the refusals inside the loop, so this one check covers every row.
    EXPECT_TRUE(ScreenRegistry::refused().isEmpty()) << ScreenRegistry::refused().join(QLatin1Char('\n')).toStdString();
}

// A hand-over the screen does not take is refused loudly and the screen is not opened.
TEST_F(MenuScreensTest, AHandOverABuiltScreenLacksIsRefusedLoudly)
{
    struct Case {
        const char* screen;
        HandOver handOver;
        const char* lacks;
    };
    HandOver kind;
    kind.voucherKind = QStringLiteral("Cash Payment");
    HandOver steps;
    // Two steps of different kinds, and the refusal must name both: "a new entry, a voucher type".
    steps.steps = {{EntryStep::NewEntry, {}}, {EntryStep::VoucherType, t(u"irsaIT")}};
    HandOver title;
    title.title = QStringLiteral("x");
    const Case cases[] = {
        {"frmMembers", kind, "a voucher kind"},
        {"frmAccountMaster", steps, "a new entry, a voucher type"},
        {"frmMemberBalance", title, "a title"},
    };
    for (const Case& c : cases) {
        // Messages and refusals are cleared for each row, because exactly one of each is expected
        // below; left to add up, the second row would find two.
        MessageService::reset();
        MessageService::setBatchMode(true);
        ScreenRegistry::clearRefused();
        bool shown = false;
        onNextModal(
            [&shown](QWidget* w) {
                shown = true;
                // Reached only if the screen opens after all; closing it lets the test go on and
                // report the failure instead of hanging.
                static_cast<QDialog*>(w)->reject();
            },
            300);
        EXPECT_EQ(ScreenRegistry::openModal(QString::fromLatin1(c.screen), c.handOver), ScreenRegistry::Opened::Refused)
            << c.screen;
        // Waits past the 300 given to onNextModal, so that a screen opening late is still noticed
        // before shown is checked.
        QTest::qWait(350);
        EXPECT_FALSE(shown) << c.screen;
        // Fatal, unlike the checks around it, because first() must not be called on an empty list.
        ASSERT_EQ(ScreenRegistry::refused().size(), 1) << c.screen;
        EXPECT_TRUE(ScreenRegistry::refused().first().contains(QString::fromLatin1(c.lacks)))
            << ScreenRegistry::refused().first().toStdString();
        ASSERT_EQ(MessageService::shown().size(), 1) << c.screen;
        EXPECT_EQ(MessageService::shown().first().kind, MessageService::Kind::Plain);
        EXPECT_TRUE(MessageService::shown().first().text.contains(QString::fromLatin1(c.screen)));
    }
}

} // namespace kovrel::test
