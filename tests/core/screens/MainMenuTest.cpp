/*
 * Tests the main menu at three levels: MenuModel alone, which turns conditions into lists, actions
 * and rights; the MainMenuFrm window, driven by keys and clicks; and the whole program, run
 * through Main(). In the window tests FakeScreen takes the place of target screens in the
 * ScreenRegistry, writes what it was handed into g_seen and closes itself, so that the menu gets
 * control back. A modal screen or a question blocks the call that opens it, so its answer has to
 * be arranged before the step that brings it up.
 */
#include "core/screens/MainMenu.h"
#include "billing/MemberCity.h"
#include "core/screens/AutoBackup.h"
#include "core/Clock.h"
#include "core/Installation.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "core/screens/frmAbout.h"
#include "core/screens/frmAppDate.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <thread>

using namespace kovrel;

namespace {

QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Ends every section list. Chosen in a section it puts that list away; chosen in the main list it
// leaves the menu.
const char16_t* const kExitEntry = u"baahor";

// What a target screen found when it was built and shown.
struct Seen {
    // The constructor of FakeScreen fills in the name, the three hand-over texts and the message
    // count. The title and the calls follow in takeHandOver, and the caption when the screen is
    // shown.
    QString name;
    QString voucherKind;
    QString openMode;
    QString reportType;
    QString caption;
    QString title;
    QStringList calls;
    qsizetype messagesBefore; // messages shown before the screen was built
};
// One record for each FakeScreen built, in the order of opening. It outlives the single test, so
// SetUp empties it.
QList<Seen> g_seen;

// A stand-in for a voucher or report screen not built here: takes every part of a hand-over,
// records it and what the menu had it do, then closes.
class FakeScreen : public Form, public TakesHandOver {
    Q_OBJECT
public:
    // The size before the append is the index of the record added here. An index is kept and not a
    // reference, because a later append may move the list's storage.
    FakeScreen(const QString& name, QWidget* parent, const HandOver& h) : Form(parent), m_index(g_seen.size())
    {
        // A value that was not handed over is recorded as an empty string, so these records do not
        // tell a missing value from an empty one.
        g_seen.append({name,
                       h.voucherKind.value_or(QString()),
                       h.openMode.value_or(QString()),
                       h.reportType.value_or(QString()),
                       {},
                       {},
                       {},
                       MessageService::shown().size()});
        // A zero timer runs only when an event loop does, so the screen closes itself once it is
        // up and not while it is still being built.
        QTimer::singleShot(0, this, &QDialog::accept);
    }
    // fake() registers the screen with this mask. It has the eight lowest bits set, so a part with
    // a higher bit would not be declared.
    static constexpr HandOverParts handOverParts() { return HandOverParts::fromInt(0xFF); }
    // Writes each step down as the handler calls it stands for, in order, so that a test can
    // compare the whole sequence. A debit account with the value 1 gives two calls,
    // TxtDRCode_LostFocus:1 and then CmbDRName_LostFocus.
    void takeHandOver(const HandOver& h) override
    {
        Seen& s = g_seen[m_index];
        s.title = h.title.value_or(QString());
        for (const EntryStep& step : h.steps) {
            switch (step.kind) {
            case EntryStep::NewEntry:
                s.calls << QStringLiteral("cmdNew_Click");
                break;
            case EntryStep::VoucherType:
                s.calls << QStringLiteral("CmbVouType_LostFocus:") + step.value;
                break;
            case EntryStep::DebitAccount:
                s.calls << QStringLiteral("TxtDRCode_LostFocus:") + step.value << QStringLiteral("CmbDRName_LostFocus");
                break;
            case EntryStep::CreditAccount:
                s.calls << QStringLiteral("TxtCRCode_LostFocus:") + step.value << QStringLiteral("CmbCRName_LostFocus");
                break;
            }
        }
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        // Read on showing and not in the constructor, so that a caption set between the two is the
        // one recorded.
        g_seen[m_index].caption = windowTitle();
        Form::showEvent(e);
    }

private:
    qsizetype m_index;
};

// Receives the help links the menu opens.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as a string, so it has to remain a slot
    // called open that takes a QUrl.
    void open(const QUrl& url) { opened << url; }
};

class MainMenuTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        // A fatal failure in SetUp keeps the test body from running, so no test works on an
        // installation that did not start.
        ASSERT_TRUE(startUp());
        g_seen.clear();
    }
    void TearDown() override
    {
        for (const QString& n : m_fakes)
            ScreenRegistry::remove(n);
        // The menu is destroyed while the installation it works on still exists; the base class
        // takes that down next.
        m_menu.reset();
        InstallationTest::TearDown();
    }
    void fake(const QString& name)
    {
        // The name is captured by value, because the registry calls this function long after
        // fake() has returned.
        ScreenRegistry::add(
            name, [name](QWidget* p, const HandOver& h) { return std::make_unique<FakeScreen>(name, p, h); },
            FakeScreen::handOverParts());
        m_fakes << name;
    }
    // The menu as the caution screen opens it: the date screen is answered first.
    MainMenuFrm& openMenu()
    {
        // Set before the menu is made, since the date screen is modal and holds up the opening
        // until it is answered. The cast is unchecked, so the next modal screen has to be
        // frmAppDate.
        test::onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
        m_menu = std::make_unique<MainMenuFrm>();
        m_menu->show();
        m_menu->activateWindow();
        // Qt reports no focus widget while none of the program's windows is active, and key()
        // sends its presses to the focus widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        return *m_menu;
    }
    // A screen that closed gives the activation back to the menu, as the window system does.
    void settle()
    {
        QCoreApplication::processEvents();
        // A menu that has been closed is left alone, so key() can also be used for the press that
        // ends the menu.
        if (m_menu && m_menu->isVisible() && !m_menu->isActiveWindow()) {
            m_menu->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        }
    }
    void key(Qt::Key k)
    {
        // Settled before the press, so that it reaches the list the user would be in, and again
        // afterwards, because the press may have opened and closed a screen.
        settle();
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    // Moves the highlight of the focused list to the entry, with the arrow keys.
    void goTo(const QString& entry)
    {
        // One of the menu's lists must have the focus, and the entry is matched by its whole text.
        // To go from row 0 to row 3 it presses Down three times, each through key(), so the list
        // sees the same presses as from a user.
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        const int target = list->row(found.first());
        while (list->currentRow() < target)
            key(Qt::Key_Down);
        while (list->currentRow() > target)
            key(Qt::Key_Up);
    }
    void choose(const QString& entry)
    {
        goTo(entry);
        key(Qt::Key_Return);
    }
    static QStringList plainMessages()
    {
        // Only the plain messages are gathered, so that a test can count notices without other
        // kinds of message in between.
        QStringList out;
        for (const auto& s : MessageService::shown())
            if (s.kind == MessageService::Kind::Plain)
                out << s.text;
        return out;
    }
    QStringList backups() const
    {
        // Tests compare the number of these files before and after a step, since the start may
        // already have left some copies behind.
        return QDir(file(QStringLiteral("Backup"))).entryList({QStringLiteral("*.db")}, QDir::Files);
    }
    static QString focusedName()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }
    // Gives an empty string when no row is current, so a comparison fails where a null item would
    // otherwise be used.
    static QString current(QListWidget* l) { return l->currentItem() ? l->currentItem()->text() : QString(); }

    std::unique_ptr<MainMenuFrm> m_menu;
    QStringList m_fakes;
};

// The conditions the model tests begin with: the full menu, every right granted with 1, nobody
// logged in as administrator and no edition code. Each test then changes only the fields it is
// about.
MenuConditions started()
{
    MenuConditions c;
    c.reducedMenu = QStringLiteral("NO");
    c.tempServerPath = QStringLiteral("NA");
    c.versionText = QStringLiteral("Ver 4.5");
    c.statReportsOn = QStringLiteral("NO");
    c.adminLoggedIn = QStringLiteral("NO");
    c.rightMaster = c.rightAccountVoucher = c.rightStockVoucher = c.rightAccountReport = c.rightStockReport =
        c.rightStatisticalReport = c.rightUtilities = 1;
    return c;
}

TEST(MenuModelTest, SectionListsFollowTheEditionLetters)
{
    // The codes lie on either side of PS: P is shorter and PSR longer, and both must give the
    // plain lists. A test for the first letters alone would wrongly give PSR the 16 master entries
    // instead of 11.
    struct Case {
        const char* edition;
        int masters;
        int transactions;
        int reports;
    };
    // Only "PS" adds entries; every list ends with the exit entry.
    for (const Case& c :
         {Case{"", 11, 17, 16}, Case{"P", 11, 17, 16}, Case{"PSR", 11, 17, 16}, Case{"PS", 16, 22, 22}}) {
        MenuConditions cond = started();
        cond.editionCode = QString::fromLatin1(c.edition);
        const MenuModel m(cond);
        EXPECT_EQ(m.entries(MenuList::Master).size(), c.masters) << c.edition;
        EXPECT_EQ(m.entries(MenuList::MilkTransactions).size(), c.transactions) << c.edition;
        EXPECT_EQ(m.entries(MenuList::MilkReports).size(), c.reports) << c.edition;
        for (MenuList l : {MenuList::Master, MenuList::MilkTransactions, MenuList::MilkReports, MenuList::YearlyReports,
                           MenuList::Utilities, MenuList::Help, MenuList::QuickVouchers, MenuList::AccountReports})
            EXPECT_EQ(m.entries(l).last(), t(kExitEntry));
    }
    MenuConditions ps = started();
    ps.editionCode = QStringLiteral("PS");
    const QStringList tx = MenuModel(ps).entries(MenuList::MilkTransactions);
    // Counted as well as placed, because indexOf finds the first match only and would not notice a
    // second one further down.
    EXPECT_EQ(tx.count(t(u"dUQa iva\u00CBI")), 1);
    EXPECT_EQ(tx.indexOf(t(u"dUQa iva\u00CBI")), tx.indexOf(t(u"dUQa pomaonT 3")) + 1);
    // The purchase view follows the collection review, behind the stock-voucher right.
    const int view = int(tx.indexOf(t(u"dUQa saMklana AaZavaa 2")));
    EXPECT_EQ(view, tx.indexOf(t(u"dUQa saMklana AaZavaa 1")) + 1);
    // The action is asked for by row, so the row found in the list has to be the row the model
    // uses for its actions.
    const MenuAction opensView = MenuModel(ps).action(MenuList::MilkTransactions, view);
    EXPECT_EQ(opensView.screen, QStringLiteral("frmMilkPurchaseView"));
    EXPECT_EQ(opensView.right, MenuRight::StockVoucher);
    // The union chart and the dealer pack rates are offered in "PS" only, behind the masters right.
    const QStringList masters = MenuModel(ps).entries(MenuList::Master);
    struct Entry {
        const char16_t* entry;
        const char* screen;
    };
    for (const Entry& e :
         {Entry{u"saMGa dr p~k", "frmSanghDarPatrak"}, Entry{u"dUQa p^kIMga roT", "frmMemberPackRate"}}) {
        const int row = int(masters.indexOf(t(e.entry)));
        // indexOf gives -1 for a missing entry, and the action of row -1 would say nothing about
        // this entry.
        ASSERT_GE(row, 0) << e.screen;
        const MenuAction a = MenuModel(ps).action(MenuList::Master, row);
        EXPECT_EQ(a.screen, QString::fromLatin1(e.screen));
        EXPECT_EQ(a.right, MenuRight::Master);
        EXPECT_FALSE(MenuModel(started()).entries(MenuList::Master).contains(t(e.entry)));
    }
}

// The register entries of the milk reports list open the register screen with their type and title.
TEST(MenuModelTest, RegisterEntriesHandTheirTypeAndTitle)
{
    struct Case {
        const char16_t* entry;
        const char* type;
        // The title is compared exactly, with the space it begins with.
        const char16_t* title;
    };
    const Case cases[] = {
        {u"dUQa baIla rijasTr", "PR", u" dUQa baIla rijasTr irpaoT-"},
        {u"zova rijasTr", "TR", u" zova rijasTr irpaoT-"},
        {u"]cala rijasTr", "UR", u" ]cala rijasTr irpaoT-"},
        {u"vaOyai@tk ]cala irpaoT-", "UD", u" ]cala rijasTr irpaoT-"},
    };
    const MenuModel m(started());
    const QStringList reports = m.entries(MenuList::MilkReports);
    for (const Case& c : cases) {
        // Looked up by its text, so the test holds when entries are added above it.
        const int row = int(reports.indexOf(t(c.entry)));
        ASSERT_GE(row, 0) << c.type;
        const MenuAction a = m.action(MenuList::MilkReports, row);
        EXPECT_EQ(a.kind, MenuAction::OpenScreen) << c.type;
        EXPECT_EQ(a.screen, QStringLiteral("frmReportMilkPaymentsRegister")) << c.type;
        EXPECT_EQ(a.handOver.reportType, QString::fromLatin1(c.type));
        EXPECT_EQ(a.handOver.title, t(c.title)) << c.type;
        EXPECT_EQ(a.right, MenuRight::StockReport) << c.type;
    }
    // The personal advance statement follows the registers, before the ledger.
    EXPECT_EQ(reports.indexOf(t(u"vaOyai@tk ]cala irpaoT-")), reports.indexOf(t(u"]cala rijasTr")) + 1);
    EXPECT_EQ(reports.indexOf(t(u"Kato ]tara")), reports.indexOf(t(u"vaOyai@tk ]cala irpaoT-")) + 1);
}

TEST(MenuModelTest, MainListAsStartedAndReduced)
{
    const QStringList full = MenuModel(started()).entries(MenuList::Main);
    const QStringList expected = {t(u"maasTr"),
                                  t(u"dUQa vyavahar"),
                                  t(u"vha]car"),
                                  t(u"dUQa irpaoT-"),
                                  t(u"AkaOMT irpaoT-"),
                                  t(u"vaaiYa-k irpaoT-"),
                                  t(u"[tr sauivaQaa \u00C0 TUlsa"),
                                  t(u"yaUTyauba madt"),
                                  t(kExitEntry)};
    EXPECT_EQ(full, expected);

    // The server path is long enough to put the exchange entry into the full main list, yet the
    // reduced list leaves it out. The section lists shrink as well, to one entry and the exit
    // entry.
    MenuConditions reduced = started();
    reduced.reducedMenu = QStringLiteral("YES");
    reduced.tempServerPath = QStringLiteral("\\\\server\\share");
    reduced.statReportsOn = QStringLiteral("YES");
    const MenuModel r(reduced);
    EXPECT_EQ(r.entries(MenuList::Main),
              (QStringList{t(u"dUQa vyavahar"), t(u"dUQa irpaoT-"), t(u"saaMi#yakI irpaoT-"), t(kExitEntry)}));
    EXPECT_EQ(r.entries(MenuList::MilkTransactions), (QStringList{t(u"dUQa saMklana 1"), t(kExitEntry)}));
    EXPECT_EQ(r.entries(MenuList::MilkReports), (QStringList{t(u"dUQa saMklana irpaoT-"), t(kExitEntry)}));

    // The version text decides too: with "Ver 1.0" this entry is gone, and F8 does nothing, as a
    // later test shows.
    MenuConditions v1 = started();
    v1.versionText = QStringLiteral("Ver 1.0");
    EXPECT_FALSE(MenuModel(v1).entries(MenuList::Main).contains(t(u"vaaiYa-k irpaoT-")));
}

TEST(MenuModelTest, TheExchangeEntryNeedsAServerPathOfThreeCharacters)
{
    // Blanks at the ends do not count: "  ab  " is six characters long but two once trimmed, so it
    // is refused. "NA" is refused at two characters while "NAS" passes with three.
    const std::pair<const char*, bool> cases[] = {
        {"NA", false}, {"", false},     {"ab", false}, {"  ab  ", false},
        {"abc", true}, {" NA ", false}, {"NAS", true}, {"\\\\srv\\in", true},
    };
    for (const auto& [path, listed] : cases) {
        MenuConditions c = started();
        c.tempServerPath = QString::fromLatin1(path);
        EXPECT_EQ(MenuModel(c).entries(MenuList::Main).contains(t(u"kaovaraola savh-r")), listed) << path;
    }
}

TEST(MenuModelTest, TheTransportEntryFollowsTheSetting)
{
    MenuModel m(started());
    EXPECT_FALSE(m.entries(MenuList::MilkTransactions).contains(t(u"dUQa vaahtUk Kca-")));
    // The same model is asked again after the change, so its lists have to follow the setting and
    // not stay as they were first built.
    m.setShowTransportCharges(true);
    const QStringList tx = m.entries(MenuList::MilkTransactions);
    // This cannot pass with both entries missing, since indexOf would then give -1 on each side
    // and the comparison would be 0 against -1.
    EXPECT_EQ(tx.indexOf(t(u"dUQa vaahtUk Kca-")) + 1, tx.indexOf(t(u"KaV jaavak")));
    // An entry without an action.
    EXPECT_EQ(m.action(MenuList::MilkTransactions, t(u"dUQa vaahtUk Kca-")).kind, MenuAction::Nothing);
}

TEST(MenuModelTest, ARightOfZeroRefusesUnlessAnAdministratorIsLoggedIn)
{
    MenuConditions c = started();
    // There are three outcomes. A right of 1 admits without a word, 0 refuses with a notice, and 0
    // with an administrator logged in admits but still gives a notice. A caller therefore has to
    // go by allowed and not by whether there is a notice.
    c.rightUtilities = 0;
    EXPECT_TRUE(MenuModel(c).admit(MenuRight::Master).allowed);
    EXPECT_TRUE(MenuModel(c).admit(MenuRight::Master).notice.isEmpty());
    const Admission refused = MenuModel(c).admit(MenuRight::Utilities);
    EXPECT_FALSE(refused.allowed);
    EXPECT_EQ(refused.notice, QStringLiteral("Administrator LogIn Required"));
    c.adminLoggedIn = QStringLiteral("YES");
    const Admission granted = MenuModel(c).admit(MenuRight::Utilities);
    EXPECT_TRUE(granted.allowed);
    EXPECT_EQ(granted.notice, QStringLiteral("Access Granted"));
}

// The screen a key or a click opens is guarded by the same right as the list that holds it.
TEST(MenuModelTest, KeysAndClicksCarryTheRightOfTheirScreen)
{
    const MenuModel m(started());
    struct Case {
        MenuAction action;
        const char* screen;
        MenuRight right;
    };
    // F9 and companyScreen() are two ways to one screen, so both are listed and both must carry
    // the same right.
    const Case cases[] = {
        {m.functionKey(Qt::Key_F3), "frmMemberBalance", MenuRight::Master},
        {m.functionKey(Qt::Key_F4), "frmUchalPayment", MenuRight::StockVoucher},
        {m.functionKey(Qt::Key_F7), "frmAutoSettings", MenuRight::Utilities},
        {m.functionKey(Qt::Key_F8), "frmCollectionSNF", MenuRight::StockVoucher},
        {m.systemTools(), "frmSystemTools", MenuRight::Utilities},
        {m.companyScreen(), "frmSelectCompanyNew", MenuRight::Utilities},
        {m.functionKey(Qt::Key_F9), "frmSelectCompanyNew", MenuRight::Utilities},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.action.screen, QString::fromLatin1(c.screen));
        EXPECT_EQ(c.action.right, c.right) << c.screen;
    }
    // The same screens in the lists.
    EXPECT_EQ(m.action(MenuList::Utilities, t(u"Aa^Tao saoTIMgja")).right, MenuRight::Utilities);
    EXPECT_EQ(m.action(MenuList::MilkTransactions, t(u"]cala naavao")).right, MenuRight::StockVoucher);
    EXPECT_EQ(m.action(MenuList::MilkTransactions, t(u"dUQa saMklana 1")).right, MenuRight::StockVoucher);

    MenuConditions v1 = started();
    v1.versionText = QStringLiteral("Ver 1.0");
    EXPECT_EQ(MenuModel(v1).functionKey(Qt::Key_F8).kind, MenuAction::Nothing);
}

TEST(MenuModelTest, OnlyWebAddressesAreHelpLinks)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/help/members", true},
        {"http://example.org/v?id=1", true},
        {"HTTPS://example.org/x", true},
        {"", false},
        {"http://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"C:\\Videos\\help.mp4", false},
        {"ftp://example.org/x", false},
        {"/usr/bin/xterm", false},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(isHelpLink(QString::fromLatin1(address)), ok) << address;
}

TEST(MenuModelTest, QuickVouchersEmptyTheHandOverAndNeverStartFromAStaleMode)
{
    const MenuModel m(started());
    // Row 0 differs from the rows after it: it hands over the open mode "Directly" and no steps,
    // while rows 1 to 6 begin with a new-entry step.
    const MenuAction cash = m.action(MenuList::QuickVouchers, 0);
    EXPECT_EQ(cash.screen, QStringLiteral("frmQuickVoucherCashP"));
    EXPECT_EQ(cash.handOver.openMode, QStringLiteral("Directly"));
    EXPECT_TRUE(cash.handOver.steps.isEmpty());
    // openMode is an optional, and one without a value does not equal QString(). The comparison in
    // this loop therefore asks for an empty string that is really handed over, which replaces a
    // mode left from an earlier opening.
    for (int row = 1; row <= 6; ++row) {
        const MenuAction a = m.action(MenuList::QuickVouchers, row);
        EXPECT_EQ(a.right, MenuRight::Master);
        // Its own new-entry press is the only one.
        EXPECT_EQ(a.handOver.openMode, QString()) << row;
        EXPECT_EQ(a.handOver.steps.first().kind, EntryStep::NewEntry);
    }
    EXPECT_EQ(m.action(MenuList::QuickVouchers, 4).handOver.caption, QStringLiteral("Bank Deposit"));
    EXPECT_EQ(m.action(MenuList::QuickVouchers, 4).handOver.steps.last(),
              (EntryStep{EntryStep::CreditAccount, QStringLiteral("1")}));
    // The row of the exit entry opens nothing and only puts the list away.
    EXPECT_EQ(m.action(MenuList::QuickVouchers, 9).kind, MenuAction::HideList);
}

TEST_F(MainMenuTest, CityPropagationCopiesEachMembersCityIntoItsOwnCompanysRows)
{
    // Created here in case the new installation does not have them. MilkCollections is filled
    // below without this, so it has to come with the installation.
    db().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS MembersMaster (CompanyId INTEGER, MemberNo INTEGER, City TEXT)"));
    db().exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS DudhBillTable (CompanyId INTEGER, MemberNo INTEGER, City TEXT)"));
    // Number 7 exists in both companies with different cities, which shows whether rows are
    // matched by company too. Member 8 of company 1 has no city, and company 2 has no member 8.
    // The apostrophe would break a statement put together from plain text.
    db().exec(QStringLiteral(
                  "INSERT INTO MembersMaster (CompanyId, MemberNo, City) VALUES (1, 7, ?), (2, 7, ?), (1, 8, NULL)"),
              {QStringLiteral("O'Brien gaava"), QStringLiteral("dusaro")});
    // Every row starts as 'old', so a row that was not touched can be told from one that was
    // emptied.
    for (int company : {1, 2})
        for (int member : {7, 8}) {
            db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, MemberNo, City) VALUES (?, ?, 'old')"),
                      {company, member});
            db().exec(QStringLiteral("INSERT INTO DudhBillTable (CompanyId, MemberNo, City) VALUES (?, ?, 'old')"),
                      {company, member});
        }
    billing::propagateMemberCity(db());
    for (const char* table : {"MilkCollections", "DudhBillTable"}) {
        // A table name cannot be a bound value, so it is put into the text; it comes from the
        // fixed list above.
        const auto city = [&](int company, int member) {
            return db()
                .scalar(QStringLiteral("SELECT City FROM %1 WHERE CompanyId = ? AND MemberNo = ?").arg(table),
                        {company, member})
                .toString();
        };
        EXPECT_EQ(city(1, 7), QStringLiteral("O'Brien gaava")) << table;
        EXPECT_EQ(city(2, 7), QStringLiteral("dusaro")) << table;
        // A missing city is copied as well: 'old' is replaced by NULL, which reads as an empty
        // string. The next row has no member to copy from and keeps 'old'.
        EXPECT_EQ(city(1, 8), QString()) << table;
        EXPECT_EQ(city(2, 8), QStringLiteral("old")) << table;
    }
}

TEST_F(MainMenuTest, OpensOnTheMainListWithTheTitleOfTheOpenYear)
{
    MainMenuFrm& menu = openMenu();
    // The company name is read from the database and not written out, so the check does not depend
    // on what the test installation is called.
    EXPECT_EQ(shownText(menu.lblCompanyTitle),
              db().scalar(QStringLiteral("SELECT CompanyName FROM CompanySelected")).toString() +
                  QStringLiteral("  kalaavaQaI :2026-2027"));
    EXPECT_EQ(menu.lblTodayDate->text(), QStringLiteral("19/12/2026"));
    EXPECT_EQ(menu.Label4->text(), QStringLiteral("Standard"));
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    EXPECT_EQ(menu.ListMain->currentRow(), 0);
    for (QListWidget* l : {menu.ListMaster, menu.ListSVouchers, menu.ListMReports, menu.listYearlyReport,
                           menu.ListUtilities, menu.LstVouchers, menu.ListAReports})
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
    // The date screen came first and set the working date.
    EXPECT_EQ(ScreenRegistry::opened().value(0), QStringLiteral("frmAppDate"));
    // The working date is kept apart from the day on the label: 1 April 2026 here, against 19
    // December 2026 in lblTodayDate.
    EXPECT_EQ(runtime().gAppDate, QDate(2026, 4, 1));
}

TEST_F(MainMenuTest, EnterEscLeftAndTabMoveBetweenTheLists)
{
    MainMenuFrm& menu = openMenu();
    const QString utilities = t(u"[tr sauivaQaa \u00C0 TUlsa");

    choose(utilities);
    ASSERT_TRUE(menu.ListUtilities->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListUtilities);
    EXPECT_EQ(current(menu.ListUtilities), t(u"baaonasa TUla"));
    key(Qt::Key_Escape);
    EXPECT_FALSE(menu.ListUtilities->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    // The main list keeps its highlight while a section is open, so Esc brings the user back to
    // the entry the section was opened from.
    EXPECT_EQ(current(menu.ListMain), utilities);

    choose(t(u"maasTr"));
    ASSERT_TRUE(menu.ListMaster->isVisible());
    EXPECT_EQ(current(menu.ListMaster), t(u"g`aup maasTr"));
    key(Qt::Key_Left);
    EXPECT_FALSE(menu.ListMaster->isVisible());
    EXPECT_EQ(current(menu.ListMain), t(u"maasTr"));

    // With only the main list shown, Tab chooses as Enter does.
    key(Qt::Key_Tab);
    ASSERT_TRUE(menu.ListMaster->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMaster);
    // With a section list shown it moves on; coming back to the main list puts the section away.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    EXPECT_FALSE(menu.ListMaster->isVisible());

    // A section's own exit entry puts it away.
    key(Qt::Key_Return);
    // The Enter above reopened the section, because the main list still had its entry highlighted.
    // The exit entry is thus chosen in ListMaster; in the main list the same text would leave the
    // menu.
    choose(t(kExitEntry));
    EXPECT_FALSE(menu.ListMaster->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
}

TEST_F(MainMenuTest, EntriesOpenTheirScreensWithTheHandOverValues)
{
    for (const char* name : {"frmUchalPayment", "frmUchalReceipt", "frmReportMilkPaymentsRegister",
                             "frmReportMilkCollections", "frmReportPaymentList"})
        fake(QString::fromLatin1(name));
    MainMenuFrm& menu = openMenu();

    choose(t(u"dUQa vyavahar"));
    ASSERT_TRUE(menu.ListSVouchers->isVisible());
    choose(t(u"]cala naavao"));
    // Fatal, because the next lines read this record by its index.
    ASSERT_EQ(g_seen.size(), 1);
    EXPECT_EQ(g_seen[0].name, QStringLiteral("frmUchalPayment"));
    EXPECT_EQ(g_seen[0].voucherKind, QStringLiteral("Cash Payment"));
    EXPECT_EQ(g_seen[0].openMode, QStringLiteral("Directly"));
    // The list stays, with the focus.
    EXPECT_TRUE(menu.ListSVouchers->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListSVouchers);

    // The advance receipt is started as a new cash receipt before it shows.
    choose(t(u"]cala jamaa"));
    ASSERT_EQ(g_seen.size(), 2);
    EXPECT_EQ(g_seen[1].voucherKind, QStringLiteral("Cash Receipt"));
    // Three steps give four calls, since the debit account is recorded as its code and then its
    // name. The new entry comes first, and the voucher type is set before the account.
    EXPECT_EQ(g_seen[1].calls,
              (QStringList{QStringLiteral("cmdNew_Click"), QStringLiteral("CmbVouType_LostFocus:irsaIT"),
                           QStringLiteral("TxtDRCode_LostFocus:1"), QStringLiteral("CmbDRName_LostFocus")}));

    // Leaves the transactions list for the main list, where the next entry is found; goTo()
    // searches only the list that has the focus.
    key(Qt::Key_Escape);
    choose(t(u"dUQa irpaoT-"));
    ASSERT_TRUE(menu.ListMReports->isVisible());
    choose(t(u"dUQa baIla rijasTr"));
    ASSERT_EQ(g_seen.size(), 3);
    EXPECT_EQ(g_seen[2].reportType, QStringLiteral("PR"));
    EXPECT_EQ(g_seen[2].title, QStringLiteral(" dUQa baIla rijasTr irpaoT-"));

    // The payment list is handed no report type; the collection report takes its own text.
    choose(t(u"dUQa pomaonT ilasT"));
    ASSERT_EQ(g_seen.size(), 4);
    // The register opened just before was handed "PR", so an empty value shows that nothing is
    // carried over from one opening to the next.
    EXPECT_EQ(g_seen[3].reportType, QString());
    choose(t(u"DolaI irpaoT-"));
    ASSERT_EQ(g_seen.size(), 5);
    EXPECT_EQ(g_seen[4].reportType, t(u"DolaI irpaoT-"));

    // A screen not built yet: nothing happens.
    choose(t(u"saBaasadaMcaI yaadI"));
    EXPECT_EQ(g_seen.size(), 5);
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMReports);
    EXPECT_TRUE(plainMessages().isEmpty());
}

TEST_F(MainMenuTest, HiddenSectionsAreOfferedBehindTheirRights)
{
    for (const char* name : {"frmQuickVoucher", "frmReportPurchaseSales", "ReportDayBook", "frmSelectCompanyNew"})
        fake(QString::fromLatin1(name));
    MainMenuFrm& menu = openMenu();

    choose(t(u"vha]car"));
    ASSERT_TRUE(menu.LstVouchers->isVisible());
    EXPECT_TRUE(menu.lblListHeader->isVisible());
    choose(t(u"ba\u00D0k naavao"));
    ASSERT_EQ(g_seen.size(), 1);
    EXPECT_EQ(g_seen[0].caption, QStringLiteral("Bank Withdrawl"));
    EXPECT_EQ(g_seen[0].voucherKind, QStringLiteral("Bank Withdrawl"));
    EXPECT_EQ(g_seen[0].openMode, QString());
    EXPECT_EQ(g_seen[0].calls,
              (QStringList{QStringLiteral("cmdNew_Click"), QStringLiteral("CmbVouType_LostFocus:ka^nT/a"),
                           QStringLiteral("TxtDRCode_LostFocus:1"), QStringLiteral("CmbDRName_LostFocus")}));
    choose(t(kExitEntry));
    // The header belongs to the voucher list, was shown together with it and has to go away with
    // it.
    EXPECT_FALSE(menu.lblListHeader->isVisible());

    choose(t(u"AkaOMT irpaoT-"));
    ASSERT_TRUE(menu.ListAReports->isVisible());
    choose(t(u"KaV iva\u00CBI irpaoT-"));
    ASSERT_EQ(g_seen.size(), 2);
    EXPECT_EQ(g_seen[1].reportType, QStringLiteral("KhadyaSale"));
    EXPECT_EQ(g_seen[1].title, t(u"  KaV iva\u00CBI irpaoT-"));
    choose(t(u"torIja p~k"));
    ASSERT_EQ(g_seen.size(), 3);
    EXPECT_EQ(g_seen[2].reportType, QStringLiteral("TrialBalance"));
    EXPECT_EQ(g_seen[2].caption, QStringLiteral("Trial Balance Report"));

    QTest::mouseClick(menu.Command2, Qt::LeftButton);
    ASSERT_EQ(g_seen.size(), 4);
    EXPECT_EQ(g_seen[3].name, QStringLiteral("frmSelectCompanyNew"));
}

TEST_F(MainMenuTest, ARefusedRightGuardsEveryWayIn)
{
    for (const char* name : {"frmMemberBalance", "frmUchalPayment", "frmAutoSettings", "frmCollectionSNF",
                             "frmSystemTools", "frmSelectCompanyNew", "frmMembers"})
        fake(QString::fromLatin1(name));
    RunTimeState& rt = runtime();
    rt.gRightMaster = rt.gRightStockVoucher = rt.gRightUtilities = rt.gRightAccountReport = 0;
    MainMenuFrm& menu = openMenu();

    // A list entry: its section does not open.
    choose(t(u"maasTr"));
    EXPECT_FALSE(menu.ListMaster->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    EXPECT_EQ(current(menu.ListMain), t(u"maasTr"));
    choose(t(u"vaaiYa-k irpaoT-"));
    choose(t(u"vha]car"));
    // The milk transactions list is rebuilt even when refused.
    choose(t(u"dUQa vyavahar"));
    EXPECT_FALSE(menu.ListSVouchers->isVisible());
    // 17 is the length of the transactions list without the "PS" entries, so the list was filled
    // although it is not shown.
    EXPECT_EQ(menu.ListSVouchers->count(), 17);
    // Function keys, the subtitle and the company button.
    for (Qt::Key k : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        key(k);
    QTest::mouseClick(menu.Label2, Qt::LeftButton);
    QTest::mouseClick(menu.Command2, Qt::LeftButton);
    settle();

    EXPECT_TRUE(g_seen.isEmpty());
    // One notice for each attempt: four entries of the main list, five function keys and two mouse
    // clicks make 11. A way in that stayed silent or gave its notice twice would change the
    // number.
    EXPECT_EQ(plainMessages(), QStringList(11, QStringLiteral("Administrator LogIn Required")));
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
}

TEST_F(MainMenuTest, FunctionKeysAndTheSubtitleOpenTheirScreens)
{
    for (const char* name : {"frmUchalPayment", "frmCollectionSNF", "frmSystemTools"})
        fake(QString::fromLatin1(name));
    MainMenuFrm& menu = openMenu();
    // A section list is opened first, so that the check at the end can tell a focus given back
    // from one that simply falls to the main list.
    choose(t(u"dUQa irpaoT-"));
    key(Qt::Key_F4);
    key(Qt::Key_F8);
    QTest::mouseClick(menu.Label2, Qt::LeftButton);
    // key() settles by itself but a mouse click does not, so the activation is given back to the
    // menu here before the focus is checked.
    settle();
    ASSERT_EQ(g_seen.size(), 3);
    EXPECT_EQ(g_seen[0].voucherKind, QStringLiteral("Cash Payment"));
    EXPECT_EQ(g_seen[1].name, QStringLiteral("frmCollectionSNF"));
    EXPECT_EQ(g_seen[2].name, QStringLiteral("frmSystemTools"));
    // The key's screen closed: the list that had the focus has it again.
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMReports);
}

// The company list is reached from the keyboard: F9, shown in the legend, opens it from the main list
// and from any section list, and the focus comes back to the list that had it.
TEST_F(MainMenuTest, F9OpensTheCompanyScreenFromAnyList)
{
    fake(QStringLiteral("frmSelectCompanyNew"));
    MainMenuFrm& menu = openMenu();
    // Found by its object name, so the label has to keep that name and stay somewhere inside
    // Frame2.
    auto* legendKey = menu.Frame2->findChild<QLabel*>(QStringLiteral("lblCompanyKey"));
    ASSERT_NE(legendKey, nullptr);
    EXPECT_EQ(legendKey->text().trimmed(), QStringLiteral("F9 :"));
    EXPECT_TRUE(legendKey->isVisibleTo(&menu));

    key(Qt::Key_F9);
    settle();
    ASSERT_EQ(g_seen.size(), 1);
    EXPECT_EQ(g_seen[0].name, QStringLiteral("frmSelectCompanyNew"));
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);

    choose(t(u"dUQa irpaoT-"));
    ASSERT_EQ(QApplication::focusWidget(), menu.ListMReports);
    key(Qt::Key_F9);
    settle();
    ASSERT_EQ(g_seen.size(), 2);
    EXPECT_EQ(g_seen[1].name, QStringLiteral("frmSelectCompanyNew"));
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMReports);
}

// The menu follows its window's size: fonts scale with the height against the size at load, the lists
// grow with the window, the load size puts every control back, and a minimised window changes nothing.
TEST_F(MainMenuTest, TheLayoutFollowsTheWindowsSize)
{
    MainMenuFrm& menu = openMenu();
    // Pending resize and layout events are dealt with first, so that the sizes noted below are the
    // final ones at load.
    QCoreApplication::processEvents();
    const QSize load = menu.size();
    // The order matters: points and places use the same indexes, and places[5] below is the
    // geometry of ListMain.
    const QList<QWidget*> controls = {menu.lblFormTitle, menu.Label2,   menu.Label3,   menu.lblCompanyTitle,
                                      menu.lblTodayDate, menu.ListMain, menu.Command2, menu.Label4};
    QList<qreal> points;
    QList<QRect> places;
    for (QWidget* w : controls) {
        points << w->font().pointSizeF();
        places << w->geometry();
    }
    // Compares with the sizes noted at load and not with the last ones, so small errors that pile
    // up over several resizes would show.
    const auto fontsAre = [&](qreal ry) {
        for (int i = 0; i < controls.size(); ++i)
            EXPECT_NEAR(controls[i]->font().pointSizeF(), points[i] * ry, 0.01)
                << controls[i]->objectName().toStdString();
    };
    // The test screen is as wide as the menu at load, so the window grows in height only.
    for (const qreal ry : {1.5, 1.25, 1.1}) {
        SCOPED_TRACE(ry);
        menu.resize(load.width(), qRound(load.height() * ry));
        QCoreApplication::processEvents();
        ASSERT_GT(menu.height(), load.height());
        // The factor is taken from the height the window really got, as the wanted one was rounded
        // to whole pixels. A height of 601 times 1.25 is 751.25, which becomes 751 and a factor of
        // about 1.2496.
        fontsAre(qreal(menu.height()) / load.height());
        EXPECT_GT(menu.ListMain->height(), places[5].height());
        // Every round goes back to the load size, where each control must have exactly its first
        // geometry again, with no pixel lost to rounding.
        menu.resize(load);
        QCoreApplication::processEvents();
        ASSERT_EQ(menu.size(), load);
        fontsAre(1.0);
        for (int i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->geometry(), places[i]) << controls[i]->objectName().toStdString();
    }
    menu.setWindowState(Qt::WindowMinimized);
    // Sent by hand, so that a resize surely arrives while the window is minimised. It claims twice
    // the load size, so the fonts would come out doubled if the menu acted on it.
    QResizeEvent minimised(load * 2, load);
    QCoreApplication::sendEvent(&menu, &minimised);
    fontsAre(1.0);
}

TEST_F(MainMenuTest, HelpEntriesOpenOnlyWebAddresses)
{
    LinkCatcher catcher;
    // Both schemes are caught, so a file address that got through would turn up in catcher.opened
    // instead of being handed to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    settings::setValue(QString::fromLatin1(settings::kHelpMembers), QStringLiteral("https://example.org/members"));
    settings::setValue(QString::fromLatin1(settings::kHelpRateChart), QStringLiteral("file:///etc/passwd"));
    MainMenuFrm& menu = openMenu();

    choose(t(u"yaUTyauba madt"));
    EXPECT_TRUE(menu.ListSVouchers->isVisible());
    // Help uses the same list widget as the milk transactions and leaves the focus in the main
    // list, so a Tab is needed to get into it.
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), menu.ListSVouchers);
    // Three entries are chosen but one link may arrive, as the https address above is the only web
    // address this test sets.
    choose(t(u"]%padkacao rijasTr"));
    choose(t(u"f^T dr badla"));
    choose(t(u"dUQa saMklana va pomaoMT"));
    // The handlers point at a local object, so they are taken out before it goes away.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/members"))});

    // Choosing the milk transactions rebuilds the list.
    key(Qt::Key_Escape);
    choose(t(u"dUQa vyavahar"));
    EXPECT_EQ(menu.ListSVouchers->item(0)->text(), t(u"dUQa saMklana 1"));
}

TEST_F(MainMenuTest, F2StartsTheConfiguredCalculatorOnly)
{
    // The script creates this file, so its existence tells that the program really ran.
    const QString marker = file(QStringLiteral("calculator-ran"));
    const QString script = file(QStringLiteral("calc.sh"));
    {
        // The block ends before the script is used, which closes the file: its text is then
        // written out, and no handle open for writing stands in the way of running it.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    }
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    openMenu();
    key(Qt::Key_F2); // nothing configured
    // A program started by mistake would need a moment to leave its mark, so the check that
    // nothing ran waits first.
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(marker));
    settings::setValue(QString::fromLatin1(settings::kCalculator), script);
    key(Qt::Key_F2);
    // The calculator runs as a process of its own, so the marker may come after the key press has
    // returned. The wait ends as soon as the file is there, or after five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 5000));
}

TEST_F(MainMenuTest, LeavingTakesTheBackupAndEndsTheMenu)
{
    MainMenuFrm& menu = openMenu();
    const int before = backups().size();
    // The clock is fixed and does not run by itself. Moved on by a minute, it gives the backup
    // made on leaving a later time than the copies from the start.
    Clock::setFixed(fixedNow().addSecs(60));

    // The question comes up during the key press, so its answer is queued before it. No keeps the
    // menu open and makes no backup.
    MessageService::queueAnswer(false);
    key(Qt::Key_Escape);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), menu.ListMain);
    EXPECT_EQ(backups().size(), before);

    MessageService::queueAnswer(true);
    choose(t(kExitEntry));
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(menu.result(), QDialog::Accepted);
    // Exactly one more: the refused attempt above must not have left a copy either.
    EXPECT_EQ(backups().size(), before + 1);
    EXPECT_EQ(MessageService::shown().last().text, menutext::exitQuestion());
}

TEST_F(MainMenuTest, ClosingTheWindowTakesOneBackup)
{
    MainMenuFrm& menu = openMenu();
    const int before = backups().size();
    Clock::setFixed(fixedNow().addSecs(60));
    // Closes the window directly, without a key or an entry and with no answer queued, and this
    // way out must make one copy as well, not none and not two.
    menu.close();
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(backups().size(), before + 1);
}

// The start copies do not hold the menu back: it opens while a copy runs, says what the copies have
// to say over itself when they end, and an entry asked for before that waits for them and opens after
// their message.
TEST_F(MainMenuTest, TheMenuOpensWhileTheStartCopyRunsAndAnEntryWaitsForItsMessage)
{
    fake(QStringLiteral("frmUchalPayment"));
    runtime().gBackupFolder = file(QStringLiteral("gone")); // the copy cannot be made: a message
    BackupService& copies = BackupService::instance();
    // Held before the start, or the copy could be over before the menu is up and nothing would be
    // left to wait for.
    copies.holdCopies(true);
    copies.start();
    MainMenuFrm& menu = openMenu();
    settle();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(copies.busy());
    EXPECT_TRUE(plainMessages().isEmpty());

    choose(t(u"dUQa vyavahar"));
    goTo(t(u"]cala naavao"));
    // If the copy had already ended, the press below would open the screen at once and the waiting
    // would go untested.
    ASSERT_TRUE(copies.busy());
    // The copy ends while the entry waits for it.
    std::thread release([&copies] {
        // The release comes from a second thread, because the key press blocks this one until the
        // entry has opened. The pause lets the press begin its wait first.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        copies.holdCopies(false);
    });
    key(Qt::Key_Return);
    // Joined before the fatal checks: leaving the test with the thread still joinable would end
    // the whole program.
    release.join();
    ASSERT_EQ(g_seen.size(), 1);
    EXPECT_EQ(g_seen[0].name, QStringLiteral("frmUchalPayment"));
    // The count was taken when the screen was built, so 1 proves that the message came before the
    // screen and not after it.
    EXPECT_EQ(g_seen[0].messagesBefore, 1);
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].startsWith(QStringLiteral("The automatic backup could not be made")))
        << plainMessages()[0].toStdString();
    EXPECT_FALSE(copies.busy());
    // Said once: the next entry opens at once, without it.
    choose(t(u"]cala naavao"));
    EXPECT_EQ(g_seen.size(), 2);
    EXPECT_EQ(plainMessages().size(), 1);
}

TEST_F(MainMenuTest, ACopyThatEndsWhileTheMenuIsUpIsSaidOverTheMenuAtOnce)
{
    runtime().gBackupFolder = file(QStringLiteral("gone"));
    BackupService& copies = BackupService::instance();
    copies.holdCopies(true);
    copies.start();
    MainMenuFrm& menu = openMenu();
    settle();
    QWidget* over = nullptr;
    QWidget* parent = nullptr;
    // With batch mode off, the message goes to the box handler set below, which can note what was
    // on top and which parent was given.
    MessageService::setBatchMode(false);
    MessageService::setBoxHandler([&](MessageService::Kind, const MessageText&, const QString&, QWidget* p) {
        over = QApplication::activeModalWidget();
        parent = p;
        return 0;
    });
    EXPECT_TRUE(plainMessages().isEmpty());
    copies.holdCopies(false);
    // Waits up to five seconds, in 500 steps of 10 ms. qWait keeps the event loop running, which
    // lets the menu notice the end of the copy without any key being pressed.
    for (int i = 0; i < 500 && plainMessages().isEmpty(); ++i)
        QTest::qWait(10);
    ASSERT_EQ(plainMessages().size(), 1);
    EXPECT_TRUE(plainMessages()[0].startsWith(QStringLiteral("The automatic backup could not be made")));
    EXPECT_EQ(over, &menu);
    EXPECT_EQ(parent, &menu);
    EXPECT_TRUE(menu.isVisible());
}

// Runs the whole program through Main() and leaves the start to it, where MainMenuTest calls
// startUp() itself. Each test hands onNextModal a handler for the first screen, and that handler
// arranges the one for the next.
class StationStartTest : public test::InstallationTest {
protected:
    int backupCount()
    {
        return int(QDir(file(QStringLiteral("Backup"))).entryList({QStringLiteral("*.db")}, QDir::Files).size());
    }

    // Enter on the date and on OK; then atMenu on the menu.
    static void acceptTheDate(QWidget* date, std::function<void(QWidget*)> atMenu)
    {
        // Arranged before the keys, because accepting the date goes straight on to the menu,
        // inside the last key press or right after it.
        test::onNextModal(std::move(atMenu));
        QTest::keyClick(static_cast<frmAppDate*>(date)->MaskAppDate, Qt::Key_Return);
        // Gives the focus time to move from the date to the next control, which then gets the
        // second Enter.
        QTest::qWait(20);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Esc, and yes to leaving.
    static void leaveTheMenu()
    {
        MessageService::queueAnswer(true);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
};

// Start, Accept, the date, then the menu; leaving it ends the program after one more backup.
TEST_F(StationStartTest, AFullStationStartsIntoTheMenuAndLeavesWithABackup)
{
    QString reached;
    // Stays -1 if the menu is never reached, so the check at the end cannot pass by accident.
    int backupsInMenu = -1;
    // The handlers are nested in the order of the screens, and each sets up the next before the
    // click that closes its own screen. They may use the local variables by reference, because
    // Main() returns only after the last of them is done.
    test::onNextModal([&](QWidget* about) {
        test::onNextModal([&](QWidget* tip) {
            test::onNextModal([&](QWidget* date) {
                acceptTheDate(date, [&](QWidget* menu) {
                    reached = menu->objectName();
                    // The menu does not wait for the start copies; they end in the background.
                    BackupService::instance().wait();
                    // Counted once the start copies have ended; otherwise a late one would be
                    // taken for the backup made on leaving.
                    backupsInMenu = backupCount();
                    Clock::setFixed(fixedNow().addSecs(60));
                    menu->activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(menu));
                    leaveTheMenu();
                });
            });
            QTest::mouseClick(static_cast<frmTip*>(tip)->cmdOk, Qt::LeftButton);
        });
        QTest::mouseClick(static_cast<frmAbout*>(about)->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(reached, QStringLiteral("MainMenuFrm"));
    EXPECT_EQ(runtime().gAppDate, QDate(2026, 4, 1));
    EXPECT_EQ(backupCount(), backupsInMenu + 1);
}

// The start copies wait while the start and caution screens are up, so that they do not slow them
// down; they are made once the next screen is up, with nothing waiting for them.
TEST_F(StationStartTest, TheStartCopiesWaitForTheStartScreensAndFollowByThemselves)
{
    const int before = backupCount();
    int duringAbout = -1;
    int duringTip = -1;
    int afterDate = -1;
    test::onNextModal([&](QWidget* about) {
        // Leaves time for a copy that began too early to appear in the folder; checked at once,
        // the count would prove little.
        QTest::qWait(100);
        duringAbout = backupCount();
        // Copies that are only waiting count as busy too, so busy() does not mean that a file is
        // being written.
        EXPECT_TRUE(BackupService::instance().busy());
        test::onNextModal([&](QWidget* tip) {
            QTest::qWait(100);
            duringTip = backupCount();
            test::onNextModal([&](QWidget* date) {
                // The date screen is the next one after the caution screen, and the copies have to
                // appear without any key or click. Waiting in short steps keeps the event loop
                // running and gives up after five seconds.
                for (int i = 0; i < 500 && backupCount() < before + 2; ++i)
                    QTest::qWait(10);
                // Taken before the menu is left, so the backup made on leaving is not part of the
                // two start copies.
                afterDate = backupCount();
                acceptTheDate(date, [](QWidget*) { leaveTheMenu(); });
            });
            QTest::mouseClick(static_cast<frmTip*>(tip)->cmdOk, Qt::LeftButton);
        });
        QTest::mouseClick(static_cast<frmAbout*>(about)->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(duringAbout, before);
    EXPECT_EQ(duringTip, before);
    EXPECT_EQ(afterDate, before + 2);
}

// Leaving from the start screen still leaves the start copy behind.
TEST_F(StationStartTest, ExitOnTheStartScreenStillMakesTheStartCopy)
{
    const int before = backupCount();
    // Only the start screen gets a handler, as its exit button is expected to end the program with
    // no further screen.
    test::onNextModal(
        [](QWidget* about) { QTest::mouseClick(static_cast<frmAbout*>(about)->cmdExit, Qt::LeftButton); });
    EXPECT_EQ(Main(), 0);
    // Main() may return only when the copy is finished, since nothing would be left running to
    // complete it.
    EXPECT_FALSE(BackupService::instance().busy());
    // One copy is enough on this way out, where the full start in the test above makes two.
    EXPECT_EQ(backupCount(), before + 1);
}

} // namespace

#include "MainMenuTest.moc"
