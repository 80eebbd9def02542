// The previous edition's menu without its widgets: its lists by edition letters and the transport
// setting, the screen each entry names, and the right every way in tests.
#include "core/screens/MainMenu.h"

#include <gtest/gtest.h>

using namespace kovrel;

namespace {

QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Builds an expected list in the order given; the comparisons below are for order as well as
// content.
QStringList texts(std::initializer_list<const char16_t*> l)
{
    QStringList out;
    for (const char16_t* s : l)
        out << t(s);
    return out;
}

// Conditions for the older menu with all seven rights granted, so a test about refusal has just
// one right to take away. Edition letters and the transport setting are the parameters because the
// lists of this menu follow them.
MenuConditions ver2(const char* edition, bool transport)
{
    MenuConditions c;
    c.versionText = QStringLiteral("Ver 2.0");
    c.tempServerPath = QStringLiteral("NA");
    c.statReportsOn = QStringLiteral("NO");
    c.adminLoggedIn = QStringLiteral("NO");
    c.editionCode = QString::fromLatin1(edition);
    c.showTransportCharges = transport;
    c.rightMaster = c.rightAccountVoucher = c.rightStockVoucher = c.rightAccountReport = c.rightStockReport =
        c.rightStatisticalReport = c.rightUtilities = 1;
    return c;
}

// menuOf picks the table by the version text, so the conditions must carry Ver 2.0, as ver2 sets
// it, for these tests to see the older menu.
MenuModel model(const MenuConditions& c)
{
    return MenuModel(c, menuOf(c.versionText));
}

// The main list in its expected order. The first test compares against it by index, and the second
// walks it to find the entries that open a list.
const char16_t* const kMain[] = {
    u"maasTr", u"dUQa vyavahar", u"dUQa irpaoT-", u"vaaiYa-k irpaoT-", u"[tr sauivaQaa \u00C0 TUlsa", u"baahor"};

} // namespace

TEST(PreviousEditionMenuTest, ListsFollowTheEditionLettersAndTheTransportSetting)
{
    struct Case {
        const char* edition;
        bool transport;
        MenuList list;
        QStringList expected;
    };
    // The list without either addition: seven entries. The transport setting adds one and PS
    // another, which makes nine with both, and the closing entry stays last.
    const QStringList standardTransactions = texts({u"dUQa saMklana 1", u"dUQa saMklana 2", u"dUQa saMklana 3",
                                                    u"]cala naaoMd", u"kpat zrvaa", u"dUQa pomaonT", u"baahor"});
    // Ten entries, the last one closing the list. PS puts five more in before the members' list,
    // so that entry and the closing one keep their places at the end.
    const QStringList standardReports =
        texts({u"dUQa saMklana irpaoT-", u"dUQa saMklana pavatI", u"dUQa pomaonT irpaoT-", u"dUQa pomaonT ilasT",
               u"dUQa pomaonT rijasTr", u"zova rijasTr", u"]cala rijasTr", u"vaOyai@tk ]cala irpaoT-",
               u"saBaasadaMcaI yaadI", u"baahor"});
    // The edition code counts as a whole, not letter by letter: PSR contains PS and still gets the
    // three-entry master list, while PS alone gets four. The cases with P and PR show the same for
    // the transactions and the reports.
    const Case cases[] = {
        // Only "PS" adds entries; the other letters change nothing.
        {"", false, MenuList::Main, texts({kMain[0], kMain[1], kMain[2], kMain[3], kMain[4], kMain[5]})},
        {"PS", true, MenuList::Main, texts({kMain[0], kMain[1], kMain[2], kMain[3], kMain[4], kMain[5]})},
        {"", false, MenuList::Master, texts({u"]%padkacao rijasTr", u"f^T dr badla", u"baahor"})},
        {"PSR", false, MenuList::Master, texts({u"]%padkacao rijasTr", u"f^T dr badla", u"baahor"})},
        {"PS", false, MenuList::Master,
         texts({u"]%padkacao rijasTr", u"ga`ahkacao rijasTr", u"f^T dr badla", u"baahor"})},
        {"", false, MenuList::MilkTransactions, standardTransactions},
        {"P", false, MenuList::MilkTransactions, standardTransactions},
        {"", true, MenuList::MilkTransactions,
         texts({u"dUQa saMklana 1", u"dUQa saMklana 2", u"dUQa saMklana 3", u"]cala naaoMd", u"kpat zrvaa",
                u"dUQa pomaonT", u"dUQa vaahtUk Kca-", u"baahor"})},
        {"PS", true, MenuList::MilkTransactions,
         texts({u"dUQa saMklana 1", u"dUQa saMklana 2", u"dUQa saMklana 3", u"]cala naaoMd", u"kpat zrvaa",
                u"dUQa pomaonT", u"dUQa iva\u00CBI", u"dUQa vaahtUk Kca-", u"baahor"})},
        {"", false, MenuList::MilkReports, standardReports},
        {"PR", false, MenuList::MilkReports, standardReports},
        {"PS", false, MenuList::MilkReports,
         texts({u"dUQa saMklana irpaoT-", u"dUQa saMklana pavatI", u"dUQa pomaonT irpaoT-", u"dUQa pomaonT ilasT",
                u"dUQa pomaonT rijasTr", u"zova rijasTr", u"]cala rijasTr", u"vaOyai@tk ]cala irpaoT-",
                u"vaaZ\u00C0tUT p~k", u"dUQa KrodI irpaoT-", u"dUQa iva\u00CBI irpaoT-",
                u"dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI", u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-",
                u"saBaasadaMcaI yaadI", u"baahor"})},
        {"PS", true, MenuList::YearlyReports, texts({u"]cala yaadI", u"zova yaadI", u"baahor"})},
        {"", false, MenuList::Utilities,
         texts({u"ba^k Ap\\ fa[-lsa", u"Aa^Tao saoTIMgja", u"baaonasa TUla", u"zovaIcaa kalaavaQaI", u"baahor"})},
        // Lists the older menu does not have stay empty.
        {"PS", true, MenuList::Help, {}},
        {"PS", true, MenuList::QuickVouchers, {}},
        {"PS", true, MenuList::AccountReports, {}},
    };
    // EXPECT lets the remaining cases run after a failure, and the message names edition, setting
    // and list, since the cases carry no name of their own.
    for (const Case& c : cases)
        EXPECT_EQ(model(ver2(c.edition, c.transport)).entries(c.list), c.expected)
            << "edition '" << c.edition << "' transport " << c.transport << " list " << int(c.list);
}

// Each entry names its screen, hands over what the older menu set, and is guarded by its section's right
// (the yearly list by the masters' right).
TEST(PreviousEditionMenuTest, EveryEntryNamesItsScreenAndTestsItsSectionsRight)
{
    // One entry of a list with what choosing it must give. A null pointer stands for a value that
    // must be absent, which is not the same as an empty text.
    struct Case {
        MenuList list;
        const char16_t* entry;
        const char* screen;     // nullptr: the entry does nothing
        const char* reportType; // nullptr: none handed over
        const char16_t* title;
    };
    // Six entries open frmReportMilkPaymentsRegister, so the report type is what tells them apart:
    // UR and UD even share one title. The yearly two hand over a type but no title. The spaces at
    // the start of the titles, one or two, are part of the text compared.
    const Case cases[] = {
        {MenuList::Master, u"]%padkacao rijasTr", "frmMembers", nullptr, nullptr},
        {MenuList::Master, u"ga`ahkacao rijasTr", "frmCustomers", nullptr, nullptr},
        {MenuList::Master, u"f^T dr badla", "frmNewFatRates", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa saMklana 1", "frmMilkCollections", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa saMklana 2", "frmCollectionGate", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa saMklana 3", "frmDailyCollection", nullptr, nullptr},
        {MenuList::MilkTransactions, u"]cala naaoMd", "frmUchalVouchers", nullptr, nullptr},
        {MenuList::MilkTransactions, u"kpat zrvaa", "frmInstallment", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa pomaonT", "frmNewMilkPayment", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa iva\u00CBI", "frmMilkSales", nullptr, nullptr},
        {MenuList::MilkTransactions, u"dUQa vaahtUk Kca-", nullptr, nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa saMklana irpaoT-", "frmReportMilkCollections", nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa saMklana pavatI", "frmSearchCollections", nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa pomaonT irpaoT-", "frmReportMilkPayments", nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa pomaonT ilasT", "frmReportPaymentList", nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa pomaonT rijasTr", "frmReportMilkPaymentsRegister", "PR",
         u" dUQa pomaonT rijasTr irpaoT-"},
        {MenuList::MilkReports, u"zova rijasTr", "frmReportMilkPaymentsRegister", "TR", u" zova rijasTr irpaoT-"},
        {MenuList::MilkReports, u"]cala rijasTr", "frmReportMilkPaymentsRegister", "UR", u" ]cala rijasTr irpaoT-"},
        {MenuList::MilkReports, u"vaOyai@tk ]cala irpaoT-", "frmReportMilkPaymentsRegister", "UD",
         u" ]cala rijasTr irpaoT-"},
        {MenuList::MilkReports, u"vaaZ\u00C0tUT p~k", "frmVadhTootReport", nullptr, nullptr},
        {MenuList::MilkReports, u"dUQa KrodI irpaoT-", "frmReportPurchaseSales", "MP", u"  dUQa KrodI irpaoT-"},
        {MenuList::MilkReports, u"dUQa iva\u00CBI irpaoT-", "frmReportPurchaseSales", "MS",
         u"  dUQa iva\u00CBI irpaoT-"},
        {MenuList::MilkReports, u"dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI", "frmReportCashBook", "V",
         u"  dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI"},
        {MenuList::MilkReports, u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-", "frmReportMilkPS", nullptr, nullptr},
        {MenuList::MilkReports, u"saBaasadaMcaI yaadI", "frmReportMembersList", nullptr, nullptr},
        {MenuList::YearlyReports, u"]cala yaadI", "frmReportMilkPaymentsRegister", "UchalBalanceStatement", nullptr},
        {MenuList::YearlyReports, u"zova yaadI", "frmReportMilkPaymentsRegister", "ThevBalanceStatement", nullptr},
        {MenuList::Utilities, u"ba^k Ap\\ fa[-lsa", "frmBackup", nullptr, nullptr},
        {MenuList::Utilities, u"Aa^Tao saoTIMgja", "frmAutoSettings", nullptr, nullptr},
        {MenuList::Utilities, u"baaonasa TUla", "frmBonusPayments", nullptr, nullptr},
        {MenuList::Utilities, u"zovaIcaa kalaavaQaI", "frmThevDate", nullptr, nullptr},
    };
    // The right that guards a section, by its list. It serves twice: for the entries inside a
    // list, and for the main entry that opens the list, so the two cannot drift apart unnoticed.
    const auto sectionRight = [](MenuList l) {
        switch (l) {
        case MenuList::Master:
        case MenuList::YearlyReports:
            return MenuRight::Master;
        case MenuList::MilkTransactions:
            return MenuRight::StockVoucher;
        case MenuList::MilkReports:
            return MenuRight::StockReport;
        case MenuList::Utilities:
            return MenuRight::Utilities;
        default:
            return MenuRight::None;
        }
    };
    // PS with transport charges is the fullest menu, so each entry in the cases is present in it.
    const MenuModel m = model(ver2("PS", true));
    // Counts the entries of the five lists without their closing one: 3 + 8 + 14 + 2 + 4 = 31, the
    // number of cases above. An entry added to the menu makes this fail until it gets a case.
    int covered = 0;
    for (MenuList l : {MenuList::Master, MenuList::MilkTransactions, MenuList::MilkReports, MenuList::YearlyReports,
                       MenuList::Utilities})
        covered += m.entries(l).size() - 1; // "baahor" only hides the list
    EXPECT_EQ(covered, int(std::size(cases))) << "an entry of the menu has no case";
    for (const Case& c : cases) {
        // Asked by caption without a row, so this covers the lookup by text. A caption the table
        // does not have gives Nothing, and a case with a screen then fails on the kind.
        const MenuAction a = m.action(c.list, t(c.entry));
        const std::string name = t(c.entry).toStdString();
        // An entry without a screen is checked for its kind alone; the rest of its action is not
        // compared.
        if (!c.screen) {
            EXPECT_EQ(a.kind, MenuAction::Nothing) << name;
            continue;
        }
        EXPECT_EQ(a.kind, MenuAction::OpenScreen) << name;
        EXPECT_EQ(a.screen, QString::fromLatin1(c.screen)) << name;
        EXPECT_EQ(a.right, sectionRight(c.list)) << name;
        // Compared as optionals, so a menu entry that handed over an empty type where none is
        // expected would fail.
        EXPECT_EQ(a.handOver.reportType, c.reportType ? std::optional(QString::fromLatin1(c.reportType)) : std::nullopt)
            << name;
        EXPECT_EQ(a.handOver.title, c.title ? std::optional(t(c.title)) : std::nullopt) << name;
    }
    for (const char16_t* entry : kMain) {
        const MenuAction a = m.action(MenuList::Main, t(entry));
        // Entries of the main list that open no list, such as the closing one, are passed over;
        // the others must ask for the right of the list they open, which is read from the action
        // itself.
        if (a.kind == MenuAction::ShowList) {
            EXPECT_EQ(a.right, sectionRight(a.list)) << t(entry).toStdString();
        }
    }
    // The same caption does different things by list: on the main list it asks whether to leave
    // the program, on another it just hides that list. An entry therefore has to be looked up with
    // its list.
    EXPECT_EQ(m.action(MenuList::Main, t(u"baahor")).kind, MenuAction::AskExit);
    EXPECT_EQ(m.action(MenuList::Master, t(u"baahor")).kind, MenuAction::HideList);
}

TEST(PreviousEditionMenuTest, FunctionKeysOpenTheOlderScreensUnderTheirSectionsRights)
{
    // A key with the action it must give. The screen is an empty text, not a null pointer, for
    // keys that open none, so it can be compared without a special case.
    struct Case {
        int key;
        MenuAction::Kind kind;
        const char* screen;
        MenuRight right;
    };
    // F3 and F9 are listed although they do nothing, so that giving them an action would show
    // here. F2 and F12 act without asking for a right.
    const Case cases[] = {
        {Qt::Key_F2, MenuAction::StartCalculator, "", MenuRight::None},
        {Qt::Key_F3, MenuAction::Nothing, "", MenuRight::None},
        {Qt::Key_F4, MenuAction::OpenScreen, "frmUchalVouchers", MenuRight::StockVoucher},
        {Qt::Key_F7, MenuAction::OpenScreen, "frmAutoSettings", MenuRight::Utilities},
        {Qt::Key_F8, MenuAction::OpenScreen, "frmCollectionGate", MenuRight::StockVoucher},
        {Qt::Key_F9, MenuAction::Nothing, "", MenuRight::None},
        {Qt::Key_F12, MenuAction::OpenScreen, "frmKeyboardTutor", MenuRight::None},
    };
    // The edition without letters is enough here: F4, F7 and F8 must work in the smallest menu
    // too.
    const MenuModel m = model(ver2("", false));
    for (const Case& c : cases) {
        const MenuAction a = m.functionKey(c.key);
        EXPECT_EQ(a.kind, c.kind) << c.key;
        // An action without a screen holds an empty QString, which compares equal to the empty
        // text of the case.
        EXPECT_EQ(a.screen, QString::fromLatin1(c.screen)) << c.key;
        EXPECT_EQ(a.right, c.right) << c.key;
        // F4 hands nothing over, unlike the main program's advance voucher.
        EXPECT_TRUE(a.handOver.empty()) << c.key;
    }
}

TEST(PreviousEditionMenuTest, TheYearlyListIsRefusedWithoutTheMastersRight)
{
    MenuConditions c = ver2("", false);
    // Just this right is taken away, so a refusal below can come from no other one.
    c.rightMaster = 0;
    const MenuModel m = model(c);
    // The action is still found and still says ShowList: a missing right does not change the
    // lookup. The refusal comes from admit(), which must be asked with the action's right before
    // the list is opened.
    const MenuAction yearly = m.action(MenuList::Main, t(u"vaaiYa-k irpaoT-"));
    // Asserted because the right of any other kind of action would make the two checks below
    // meaningless.
    ASSERT_EQ(yearly.kind, MenuAction::ShowList);
    EXPECT_FALSE(m.admit(yearly.right).allowed);
    EXPECT_EQ(m.admit(yearly.right).notice, QStringLiteral("Administrator LogIn Required"));
}
