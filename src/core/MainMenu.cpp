/*
 * Decides which entries a menu list shows and what picking one of them leads to, without opening a
 * screen itself. entries() builds a list from the conditions taken by
 * MenuConditions::fromRunTime(), and action() turns a picked row or text into a MenuAction that
 * carries the screen, the right it needs and the values to hand over. admit() checks that right as
 * a separate step, and applyAfterClose() empties run-time values once the screen is done. Picks
 * are matched by exact text, so entries() and action() have to use the same strings. Helpers at
 * the end read the company title and copy members' cities to other tables.
 */
#include "core/MainMenu.h"

#include "core/RunTimeState.h"

#include <QSqlRecord>
#include <QUrl>

namespace kovrel {

namespace {

// The menu texts are keyed for the legacy Marathi display font, so the Latin letters, their case
// and the punctuation are all part of the data. The text must end in a zero character, because
// fromUtf16 is given no length.
QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Every list ends with this entry, and action() gives it two meanings: in the main list it asks
// whether to quit, in a sublist it hides the list.
const char16_t* const kExit = u"baahor";

// Main list.
const char16_t* const kMasters = u"maasTr";
const char16_t* const kMilkTransactions = u"dUQa vyavahar";
const char16_t* const kQuickVouchers = u"vha]car";
const char16_t* const kExchange = u"kaovaraola savh-r";
const char16_t* const kMilkReports = u"dUQa irpaoT-";
const char16_t* const kAccountReports = u"AkaOMT irpaoT-";
const char16_t* const kYearlyReports = u"vaaiYa-k irpaoT-";
const char16_t* const kStatistics = u"saaMi#yakI irpaoT-";
const char16_t* const kUtilities = u"[tr sauivaQaa \u00C0 TUlsa";
const char16_t* const kHelp = u"yaUTyauba madt";

// These two entries stand in both the milk transactions and the quick vouchers. The same text
// leads to the same screen there, but under the StockVoucher right in the first list and the
// Master right in the second.
const char16_t* const kAdvancePaid = u"]cala naavao";
const char16_t* const kAdvanceReceived = u"]cala jamaa";

// Only describes the screen to open. The right travels inside the action and is not tested here;
// that is the work of admit().
MenuAction openScreen(const QString& screen, MenuRight right)
{
    MenuAction a;
    a.kind = MenuAction::OpenScreen;
    a.screen = screen;
    a.right = right;
    return a;
}

// The default action stands for a pick that leads nowhere: a row out of range, an entry with no
// handling, or a key without a use.
MenuAction nothing()
{
    return {};
}

MenuAction hideList()
{
    MenuAction a;
    a.kind = MenuAction::HideList;
    return a;
}

MenuAction showList(MenuList list, MenuRight right)
{
    MenuAction a;
    a.kind = MenuAction::ShowList;
    a.list = list;
    a.right = right;
    return a;
}

// A member voucher opened for a new cash entry.
MenuAction cashPaymentVoucher(const QString& screen, MenuRight right)
{
    MenuAction a = openScreen(screen, right);
    a.handOver.voucherKind = QStringLiteral("Cash Payment");
    a.handOver.openMode = QStringLiteral("Directly");
    return a;
}

// Building blocks for handOver.steps, which is an ordered list: the new entry comes first, then
// the voucher type, then the cash account for the kinds that have one.
const EntryStep kNewEntry{EntryStep::NewEntry, {}};

EntryStep voucherType(const QString& type)
{
    return {EntryStep::VoucherType, type};
}

// The cash account is number 1.
const EntryStep kDebitCash{EntryStep::DebitAccount, QStringLiteral("1")};
const EntryStep kCreditCash{EntryStep::CreditAccount, QStringLiteral("1")};

// The advance receipt, started as a new cash receipt from the cash account.
MenuAction newCashReceipt(MenuRight right)
{
    MenuAction a = openScreen(QStringLiteral("frmUchalReceipt"), right);
    a.handOver.voucherKind = QStringLiteral("Cash Receipt");
    a.handOver.openMode = QStringLiteral("Directly");
    a.handOver.steps = {kNewEntry, voucherType(t(u"irsaIT")), kDebitCash};
    return a;
}

// A report screen that takes its kind from gReportType, and maybe a title from the menu.
MenuAction report(const QString& screen, MenuRight right, const QString& reportType, const QString& title = {})
{
    MenuAction a = openScreen(screen, right);
    a.handOver.reportType = reportType;
    // The test is isNull and not isEmpty: a caller that leaves the title out keeps handOver.title
    // untouched, while an empty but non-null title would still be assigned.
    if (!title.isNull())
        a.handOver.title = title;
    return a;
}

// One screen serves the cash book, the bank book, the trial balance and the closing accounts, so
// reportType has to tell them apart and the caption has to name the one chosen. The right is fixed
// because the callers are all entries of the account reports.
MenuAction dayBook(const QString& reportType, const QString& caption)
{
    MenuAction a = report(QStringLiteral("ReportDayBook"), MenuRight::AccountReport, reportType);
    a.handOver.caption = caption;
    return a;
}

// Quick vouchers, by position. Each is opened for a new entry of its kind, and both hand-over
// values are emptied when it closes.
MenuAction quickVoucher(int row)
{
    const QString receipt = t(u"irsaIT");
    const QString payment = t(u"pomaoMT");
    const QString contra = t(u"ka^nT/a");
    // The side follows the cash: a receipt or a bank withdrawal brings cash in and debits account
    // 1, while a bank deposit takes cash out and credits it.
    const QList<EntryStep> debitCash = {kDebitCash};
    const QList<EntryStep> creditCash = {kCreditCash};
    struct Kind {
        const char* kind;
        const char* screen;
        const char* caption;
        QString type; // null: no preparation
        QList<EntryStep> cash;
    };
    const Kind kinds[] = {
        {"Cash Payment", "frmQuickVoucherCashP", "Cash Payment", {}, {}},
        {"Cash Receipt", "frmQuickVoucher", "Cash Receipt", receipt, debitCash},
        {"Cheque Payment", "frmQuickVoucherCheque", "Cheque Payment", payment, {}},
        {"Cheque Receipt", "frmQuickVoucherCheque", "Cheque Receipt", receipt, {}},
        {"Bank Deposit", "frmQuickVoucherCashP", "Bank Deposit", contra, creditCash},
        {"Bank Withdrawl", "frmQuickVoucher", "Bank Withdrawl", contra, debitCash},
        {"Journal", "frmQuickVoucherCheque", "Journal Voucher", t(u"jana-la"), {}},
    };
    // Rows 7 to 9 of the list are the two advances and the exit entry, which action() handles
    // before it gets here. A negative row, or one past the seven kinds, does nothing.
    if (row < 0 || row >= int(std::size(kinds)))
        return nothing();
    const Kind& k = kinds[row];
    MenuAction a = openScreen(QString::fromLatin1(k.screen), MenuRight::Master);
    a.handOver.voucherKind = QString::fromLatin1(k.kind);
    // Only the cash payment starts itself from the hand-over; a stale "Directly" would make the
    // others start a voucher at load and the menu's own new-entry press would then save it.
    a.handOver.openMode = row == 0 ? QStringLiteral("Directly") : QString();
    a.handOver.caption = QString::fromLatin1(k.caption);
    // Only the cash payment has a null type, so its steps stay empty. The cheque and journal kinds
    // have a type but an empty cash list, and so end up with two steps and no cash account.
    if (!k.type.isNull()) {
        a.handOver.steps = {kNewEntry, voucherType(k.type)};
        a.handOver.steps += k.cash;
    }
    a.emptyVoucherAfter = true;
    return a;
}

} // namespace

// The result is a copy, so it does not follow later changes of the run-time state, such as another
// login; a fresh call is needed to see them. The transport setting is the one value read from the
// database on the way.
MenuConditions MenuConditions::fromRunTime()
{
    const RunTimeState& rt = runtime();
    MenuConditions c;
    c.reducedMenu = rt.gReducedMenu;
    c.tempServerPath = rt.gTempServerPath;
    c.versionText = rt.gVersionText;
    c.statReportsOn = rt.gStatReportsOn;
    c.editionCode = rt.gEditionCode;
    c.adminLoggedIn = rt.gAdminLoggedIn;
    c.rightMaster = rt.gRightMaster;
    c.rightAccountVoucher = rt.gRightAccountVoucher;
    c.rightStockVoucher = rt.gRightStockVoucher;
    c.rightAccountReport = rt.gRightAccountReport;
    c.rightStockReport = rt.gRightStockReport;
    c.rightStatisticalReport = rt.gRightStatisticalReport;
    c.rightUtilities = rt.gRightUtilities;
    c.showTransportCharges = readShowTransportCharges(runtime().gConnection);
    return c;
}

// A setting that cannot be found counts as off: a closed database, no AutoSettings table, no row
// and a NULL value all give false. The table is looked for first, so the query runs only where it
// exists.
bool readShowTransportCharges(Database& db)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("AutoSettings")))
        return false;
    const auto r = db.record(QStringLiteral("SELECT ShowTransportCharges FROM AutoSettings"));
    if (!r)
        return false;
    const QVariant v = r->value(0);
    return !v.isNull() && v.toBool();
}

bool MenuModel::exchangeListed() const
{
    // The trimmed path needs at least three characters, so an empty value, blanks or a bare "C:"
    // keep the entry out of the main list.
    const QString path = m_c.tempServerPath.trimmed();
    return path.size() > 2 && m_c.tempServerPath != QLatin1String("NA");
}

// Entries that do not apply are left out, not greyed, so row numbers shift with the conditions.
// With full() true, row 0 of the main list is kMasters; with it false, row 0 is kMilkTransactions.
// A row is therefore only meaningful together with the conditions its list was built from.
QStringList MenuModel::entries(MenuList list) const
{
    QStringList l;
    auto add = [&l](const char16_t* s) { l << t(s); };
    switch (list) {
    case MenuList::Main:
        if (full())
            add(kMasters);
        add(kMilkTransactions);
        if (full())
            add(kQuickVouchers);
        if (full() && exchangeListed())
            add(kExchange);
        add(kMilkReports);
        if (full())
            add(kAccountReports);
        // The version is compared as exact text, not as a number, so "Ver 4.5" alone brings up the
        // yearly reports and a higher version does not.
        if (full() && m_c.versionText == QLatin1String("Ver 4.5"))
            add(kYearlyReports);
        // This does not depend on full(), so a short menu with statistics switched on reads: milk
        // transactions, milk reports, statistics, exit.
        if (m_c.statReportsOn == QLatin1String("YES"))
            add(kStatistics);
        if (full()) {
            add(kUtilities);
            add(kHelp);
        }
        add(kExit);
        break;
    case MenuList::Master:
        add(u"g`aup maasTr");
        add(u"AkaOMT maasTr");
        add(u"]%padkacao rijasTr");
        add(u"]%padkacao iSallak");
        add(u"ga`ahkacao rijasTr");
        add(u"f^T dr badla");
        if (ps()) {
            add(u"f^T dr badla2");
            add(u"f^T dr badla3");
            add(u"Aaovhr roT");
            add(u"saMGa dr p~k");
            add(u"dUQa p^kIMga roT");
        }
        add(u"maoMbar saoTIMga");
        add(u"KaV maasTr");
        add(kExit);
        break;
    case MenuList::MilkTransactions:
        add(u"dUQa saMklana 1");
        // When full() is false the list is only the first collection entry and the exit. The ps()
        // entries sit in between the others, so they also move the rows that follow them.
        if (full()) {
            if (ps())
                add(u"dUQa saMklana 2");
            add(u"dUQa saMklana 3");
            if (ps())
                add(u"dUQa saMklana 4");
            add(u"dUQa saMklana AaZavaa 1");
            add(u"dUQa saMklana AaZavaa 2");
            add(u"dUQa pomaonT 1");
            if (ps()) {
                add(u"dUQa pomaonT 2");
                add(u"dUQa pomaonT 3");
                add(u"dUQa iva\u00CBI");
            }
            if (m_c.showTransportCharges)
                add(u"dUQa vaahtUk Kca-");
            add(u"KaV jaavak");
            add(u"KaV Aavak");
            add(kAdvanceReceived);
            add(kAdvancePaid);
            add(u"zova naavao");
            add(u"KaV naavao");
        }
        add(kExit);
        break;
    case MenuList::MilkReports:
        add(u"dUQa saMklana irpaoT-");
        if (full()) {
            for (const char16_t* s : {u"DolaI irpaoT-", u"dUQa pomaonT irpaoT-", u"dUQa pomaonT ilasT",
                                      u"dUQa baIla rijasTr", u"dUQa baIla samarI", u"dUQa saMklana AakDovaarI",
                                      u"zova rijasTr", u"sToSanarI rijasTr", u"KaV rijasTr", u"KaV irpaoT-", u"]cala rijasTr"})
                add(s);
            if (ps())
                add(u"dUQa iva\u00CBI rijasTr");
            add(u"vaOyai@tk ]cala irpaoT-");
            add(u"Kato ]tara");
            if (ps()) {
                add(u"vaaZ\u00C0tUT p~k");
                add(u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-");
            }
            add(u"saBaasadaMcaI yaadI");
        }
        add(kExit);
        break;
    case MenuList::YearlyReports:
        for (const char16_t* s :
             {u"KaV yaadI", u"]cala yaadI", u"ekUNa yaoNao yaadI", u"zova yaadI",
              u"zova\u00C0baaonasa pomaoMT irpaoT- 1", u"baaonasa pomaonT \u00B3dUQaacyaa gauNava<anausaar\u00B4",
              u"vaOyai@tk baIla samarI", kExit})
            add(s);
        break;
    case MenuList::Utilities:
        for (const char16_t* s : {u"Aa^Tao saoTIMgja", u"baaonasa TUla", u"zovaIcaa kalaavaQaI", kExit})
            add(s);
        break;
    case MenuList::Help:
        for (const char16_t* s : {u"]%padkacao rijasTr", u"f^T dr badla", u"dUQa saMklana va pomaoMT", kExit})
            add(s);
        break;
    case MenuList::QuickVouchers:
        // The first seven entries must stay in the order of the table in quickVoucher(), which is
        // chosen by row. The advances come after them because action() finds those by text.
        for (const char16_t* s : {u"raoK naavao", u"raoK jamaa", u"caook naavao", u"caook jamaa", u"ba\u00D0k jamaa",
                                  u"ba\u00D0k naavao", u"jana-la", kAdvancePaid, kAdvanceReceived, kExit})
            add(s);
        break;
    case MenuList::AccountReports:
        for (const char16_t* s :
             {u"AkaOMT ilasT", u"AkaOMT g`aup irpaoT-", u"Do bauk \u00B3raoja kId-\u00B4", u"k^Sa bauk", u"ba^nk bauk",
              u"Kato ]tara", u"DoTsa- ilasT \u00B3yaoNaI\u00B4", u"\u00CBoiDTsa- ilasT \u00B3doNaI\u00B4",
              u"KaV KrodI irpaoT-", u"KaV iva\u00CBI irpaoT-", u"torIja p~k", u"vyaaparI nafataoTa p~k",
              u"inavvaL nafataoTa p~k", u"taLoband", kExit})
            add(s);
        break;
    }
    return l;
}

// Rows count from 0, so Utilities starts at its second entry, u"baaonasa TUla", and the other
// lists start at the top.
int MenuModel::firstRow(MenuList list)
{
    return list == MenuList::Utilities ? 1 : 0;
}

// The reverse of the main list's branch in action(): it gives the main entry that leads to a list.
// The main list has no such entry and gives a null string. A new list needs a case in both places.
QString MenuModel::sectionEntry(MenuList list)
{
    switch (list) {
    case MenuList::Master:
        return t(kMasters);
    case MenuList::MilkTransactions:
    case MenuList::Help:
        return list == MenuList::Help ? t(kHelp) : t(kMilkTransactions);
    case MenuList::MilkReports:
        return t(kMilkReports);
    case MenuList::YearlyReports:
        return t(kYearlyReports);
    case MenuList::Utilities:
        return t(kUtilities);
    case MenuList::QuickVouchers:
        return t(kQuickVouchers);
    case MenuList::AccountReports:
        return t(kAccountReports);
    case MenuList::Main:
        break;
    }
    return {};
}

// The list is built again to find the text at the row, so the row must come from a list made under
// the same conditions. Row 1 of the milk transactions is the exit entry when full() is false and
// hides the list, but opens a screen when it is true.
MenuAction MenuModel::action(MenuList list, int row) const
{
    const QStringList l = entries(list);
    if (row < 0 || row >= l.size())
        return nothing();
    return action(list, l.at(row), row);
}

// The list is needed beside the text because some texts repeat. u"Kato ]tara" opens
// frmReportAccLedger from the milk reports but AccountLedgerReport from the account reports, and
// u"f^T dr badla" is a screen in Master but a link in Help. The row is used for quick vouchers
// alone.
MenuAction MenuModel::action(MenuList list, const QString& entry, int row) const
{
    // The whole text is compared, with case, so u"f^T dr badla" does not catch u"f^T dr badla2"
    // and the order of the tests below does not matter.
    const auto is = [&entry](const char16_t* s) { return entry == QStringView(s); };
    // Tested ahead of the switch so that no sublist needs an exit case of its own. The main list
    // is excepted because its exit entry must reach AskExit.
    if (list != MenuList::Main && is(kExit))
        return hideList();

    switch (list) {
    // The right given here is for opening the list. The entries inside carry a right of their own,
    // so a pick in a sublist can be checked again.
    case MenuList::Main: {
        if (is(kMasters))
            return showList(MenuList::Master, MenuRight::Master);
        if (is(kMilkTransactions))
            return showList(MenuList::MilkTransactions, MenuRight::StockVoucher);
        if (is(kQuickVouchers))
            return showList(MenuList::QuickVouchers, MenuRight::Master);
        if (is(kMilkReports))
            return showList(MenuList::MilkReports, MenuRight::StockReport);
        if (is(kAccountReports))
            return showList(MenuList::AccountReports, MenuRight::AccountReport);
        if (is(kYearlyReports))
            return showList(MenuList::YearlyReports, MenuRight::Master);
        if (is(kUtilities))
            return showList(MenuList::Utilities, MenuRight::Utilities);
        if (is(kExchange))
            return openScreen(QStringLiteral("FTP"), MenuRight::None);
        if (is(kStatistics))
            return openScreen(QStringLiteral("frmMISMilkCollectionReport"), MenuRight::None);
        // Help has its own action kind in place of showList(), which lets the caller tell it from
        // an ordinary sublist. It also carries no right.
        if (is(kHelp)) {
            MenuAction a;
            a.kind = MenuAction::ShowHelp;
            return a;
        }
        if (is(kExit)) {
            MenuAction a;
            a.kind = MenuAction::AskExit;
            return a;
        }
        return nothing();
    }
    case MenuList::Master: {
        const MenuRight r = MenuRight::Master;
        if (is(u"g`aup maasTr"))
            return openScreen(QStringLiteral("frmGroupMaster"), r);
        if (is(u"AkaOMT maasTr"))
            return openScreen(QStringLiteral("frmAccountMaster"), r);
        if (is(u"]%padkacao rijasTr"))
            return openScreen(QStringLiteral("frmMembers"), r);
        if (is(u"]%padkacao iSallak"))
            return openScreen(QStringLiteral("frmMemOpBal"), r);
        if (is(u"ga`ahkacao rijasTr"))
            return openScreen(QStringLiteral("frmCustomers"), r);
        if (is(u"f^T dr badla"))
            return openScreen(QStringLiteral("frmFatSnfRateToolNew"), r);
        if (is(u"f^T dr badla2"))
            return openScreen(QStringLiteral("FrmFlexGrid"), r);
        if (is(u"Aaovhr roT"))
            return openScreen(QStringLiteral("frmOverRateAsFat"), r);
        if (is(u"saMGa dr p~k"))
            return openScreen(QStringLiteral("frmSanghDarPatrak"), r);
        if (is(u"dUQa p^kIMga roT"))
            return openScreen(QStringLiteral("frmMemberPackRate"), r);
        if (is(u"maoMbar saoTIMga"))
            return openScreen(QStringLiteral("frmPersonalSetting"), r);
        if (is(u"KaV maasTr"))
            return openScreen(QStringLiteral("frmKhadyaMaster"), r);
        return nothing(); // "f^T dr badla3"
    }
    case MenuList::MilkTransactions: {
        const MenuRight r = MenuRight::StockVoucher;
        struct Plain {
            const char16_t* entry;
            const char* screen;
        };
        // Entries that need nothing but a screen. The texts are unique, so the order of the rows
        // has no effect. A new plain screen needs a row here and the same text in entries(), or
        // the pick gives nothing().
        static const Plain plain[] = {
            {u"dUQa saMklana 1", "frmCollectionSNF"},
            {u"dUQa saMklana 2", "frmMemberwiseDataEntry"},
            {u"dUQa saMklana 3", "frmCardEntry"},
            {u"dUQa saMklana 4", "frmCollectionFatSNFLtr"},
            {u"dUQa saMklana AaZavaa 1", "frmDudhSankalanAdhava"},
            {u"dUQa saMklana AaZavaa 2", "frmMilkPurchaseView"},
            {u"dUQa pomaonT 1", "frmDudhBill"},
            {u"dUQa pomaonT 2", "frmDudhBillFormat2"},
            {u"dUQa pomaonT 3", "frmDudhBillFormat3"},
            {u"dUQa iva\u00CBI", "frmMilkSales"},
            {u"KaV jaavak", "frmKhadyaSale"},
            {u"KaV Aavak", "frmKhadyaPurchase"},
        };
        for (const Plain& p : plain)
            if (is(p.entry))
                return openScreen(QString::fromLatin1(p.screen), r);
        // These four hand over voucher values as well as a screen, which the plain table has no
        // room for.
        if (is(kAdvanceReceived))
            return newCashReceipt(r);
        if (is(kAdvancePaid))
            return cashPaymentVoucher(QStringLiteral("frmUchalPayment"), r);
        if (is(u"zova naavao"))
            return cashPaymentVoucher(QStringLiteral("frmThevNave"), r);
        if (is(u"KaV naavao"))
            return cashPaymentVoucher(QStringLiteral("frmKhadyNaveOnly"), r);
        return nothing(); // "dUQa vaahtUk Kca-"
    }
    case MenuList::MilkReports: {
        const MenuRight r = MenuRight::StockReport;
        const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
        // The picked text itself becomes the report type, so rewording either menu entry also
        // changes the value the screen receives. The flag has that type cleared again after the
        // screen closes.
        if (is(u"dUQa saMklana irpaoT-") || is(u"DolaI irpaoT-")) {
            MenuAction a = report(QStringLiteral("frmReportMilkCollections"), r, entry);
            a.emptyReportTypeAfter = true;
            return a;
        }
        // QString("") is empty but not null, unlike a default QString. The yearly list opens this
        // same screen with its entry text as the type.
        if (is(u"dUQa pomaonT irpaoT-"))
            return report(QStringLiteral("frmReportMilkPayments"), r, QString(""));
        if (is(u"dUQa pomaonT ilasT"))
            return openScreen(QStringLiteral("frmReportPaymentList"), r);
        if (is(u"KaV irpaoT-"))
            return report(QStringLiteral("frmReportStock"), r, QString(""));
        struct Register {
            const char16_t* entry;
            const char* type;
            const char16_t* title; // nullptr: the entry's own text
        };
        // These entries share one screen and differ by type. The title does not identify the
        // report: "UR" and "UD" carry the same one, while "STR", "CFR" and "CHAFCUTTER" fall back
        // to the entry's text.
        static const Register regs[] = {
            {u"dUQa baIla rijasTr", "PR", u" dUQa baIla rijasTr irpaoT-"},
            {u"dUQa baIla samarI", "DBILLSUMMARY", u" dUQa baIla samarI"},
            {u"dUQa saMklana AakDovaarI", "Milk Statistical", u" dUQa saMklana AakDovaarI"},
            {u"zova rijasTr", "TR", u" zova rijasTr irpaoT-"},
            {u"sToSanarI rijasTr", "STR", nullptr},
            {u"KaV rijasTr", "CFR", nullptr},
            {u"]cala rijasTr", "UR", u" ]cala rijasTr irpaoT-"},
            {u"dUQa iva\u00CBI rijasTr", "CHAFCUTTER", nullptr},
            {u"vaOyai@tk ]cala irpaoT-", "UD", u" ]cala rijasTr irpaoT-"},
        };
        for (const Register& g : regs)
            if (is(g.entry))
                return report(registers, r, QString::fromLatin1(g.type), g.title ? t(g.title) : entry);
        if (is(u"Kato ]tara"))
            return openScreen(QStringLiteral("frmReportAccLedger"), r);
        if (is(u"vaaZ\u00C0tUT p~k"))
            return openScreen(QStringLiteral("frmVadhTootReport"), r);
        if (is(u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-"))
            return openScreen(QStringLiteral("frmReportMilkPS"), r);
        if (is(u"saBaasadaMcaI yaadI"))
            return openScreen(QStringLiteral("frmReportMembersList"), r);
        return nothing();
    }
    case MenuList::YearlyReports: {
        const MenuRight r = MenuRight::Master;
        // The same register screen as in the milk reports, but opened under the Master right and
        // with no title, so handOver.title is left alone.
        const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
        if (is(u"KaV yaadI"))
            return report(registers, r, QStringLiteral("CattleFeedStatement"));
        if (is(u"]cala yaadI"))
            return report(registers, r, QStringLiteral("UchalBalanceStatement"));
        // Here the menu text doubles as the report type, where the entries around it use fixed
        // codes; the two uses change together.
        if (is(u"ekUNa yaoNao yaadI"))
            return report(registers, r, entry);
        if (is(u"zova yaadI"))
            return report(registers, r, QStringLiteral("ThevBalanceStatement"));
        if (is(u"zova\u00C0baaonasa pomaoMT irpaoT- 1"))
            return openScreen(QStringLiteral("frmNewBonusTool"), r);
        if (is(u"baaonasa pomaonT \u00B3dUQaacyaa gauNava<anausaar\u00B4"))
            return openScreen(QStringLiteral("frmNewBonusCollectionBased"), r);
        if (is(u"vaOyai@tk baIla samarI")) {
            MenuAction a = report(QStringLiteral("frmReportMilkPayments"), r, entry);
            a.emptyReportTypeAfter = true;
            return a;
        }
        return nothing();
    }
    case MenuList::Utilities: {
        const MenuRight r = MenuRight::Utilities;
        if (is(u"Aa^Tao saoTIMgja"))
            return openScreen(QStringLiteral("frmAutoSettings"), r);
        if (is(u"baaonasa TUla"))
            return openScreen(QStringLiteral("frmBonusPayments"), r);
        if (is(u"zovaIcaa kalaavaQaI"))
            return openScreen(QStringLiteral("frmThevDate"), r);
        return nothing();
    }
    // The action carries the key of a setting and not an address. An unknown entry returns
    // nothing(), so an OpenHelpLink action never leaves here with its key unset.
    case MenuList::Help: {
        MenuAction a;
        a.kind = MenuAction::OpenHelpLink;
        if (is(u"]%padkacao rijasTr"))
            a.helpKey = QString::fromLatin1(settings::kHelpMembers);
        else if (is(u"f^T dr badla"))
            a.helpKey = QString::fromLatin1(settings::kHelpRateChart);
        else if (is(u"dUQa saMklana va pomaoMT"))
            a.helpKey = QString::fromLatin1(settings::kHelpCollection);
        else
            return nothing();
        return a;
    }
    case MenuList::QuickVouchers: {
        if (is(kAdvancePaid))
            return cashPaymentVoucher(QStringLiteral("frmUchalPayment"), MenuRight::Master);
        if (is(kAdvanceReceived))
            return newCashReceipt(MenuRight::Master);
        // Chosen by position, so the row must be the entry's own place in the list; the advances
        // were taken out by text just above.
        return quickVoucher(row);
    }
    case MenuList::AccountReports: {
        const MenuRight r = MenuRight::AccountReport;
        if (is(u"AkaOMT ilasT"))
            return openScreen(QStringLiteral("AccountListReport"), r);
        if (is(u"AkaOMT g`aup irpaoT-"))
            return openScreen(QStringLiteral("frmAccGroupReport"), r);
        if (is(u"Kato ]tara"))
            return openScreen(QStringLiteral("AccountLedgerReport"), r);
        // This one calls report() directly and so, unlike its neighbours on the same screen, hands
        // over no caption.
        if (is(u"Do bauk \u00B3raoja kId-\u00B4"))
            return report(QStringLiteral("ReportDayBook"), r, QStringLiteral("D"));
        if (is(u"k^Sa bauk"))
            return dayBook(QStringLiteral("C"), QStringLiteral("Cash Book Report"));
        if (is(u"ba^nk bauk"))
            return dayBook(QStringLiteral("BankBook"), QStringLiteral("Bank Book Report"));
        if (is(u"torIja p~k"))
            return dayBook(QStringLiteral("TrialBalance"), QStringLiteral("Trial Balance Report"));
        if (is(u"vyaaparI nafataoTa p~k"))
            return dayBook(QStringLiteral("TradingAcc"), QStringLiteral("Trading Account Report"));
        if (is(u"inavvaL nafataoTa p~k"))
            return dayBook(QStringLiteral("ProfitAndLossAcc"), QStringLiteral("Profit And Loss Report"));
        if (is(u"taLoband"))
            return dayBook(QStringLiteral("BalanceSheet"), QStringLiteral("Balance Sheet Report"));
        // Debtors and creditors share a screen, and the report type alone picks the side.
        if (is(u"DoTsa- ilasT \u00B3yaoNaI\u00B4"))
            return report(QStringLiteral("frmReportRemPayment"), r, QStringLiteral("DebitorsList"));
        if (is(u"\u00CBoiDTsa- ilasT \u00B3doNaI\u00B4"))
            return report(QStringLiteral("frmReportRemPayment"), r, QStringLiteral("CreditorsList"));
        if (is(u"KaV KrodI irpaoT-"))
            return report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("KhadyaPur"),
                          t(u"  KaV KrodI irpaoT-"));
        if (is(u"KaV iva\u00CBI irpaoT-"))
            return report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("KhadyaSale"),
                          t(u"  KaV iva\u00CBI irpaoT-"));
        return nothing();
    }
    }
    return nothing();
}

// The keys bypass the lists, so what entries() leaves out has no effect here, but the actions
// still carry a right for admit(). F4 gives the same voucher as kAdvancePaid in the milk
// transactions, and F7 the same screen as the first utility.
MenuAction MenuModel::functionKey(int key) const
{
    switch (key) {
    case Qt::Key_F2: {
        MenuAction a;
        a.kind = MenuAction::StartCalculator;
        return a;
    }
    case Qt::Key_F3:
        return openScreen(QStringLiteral("frmMemberBalance"), MenuRight::Master);
    case Qt::Key_F4:
        return cashPaymentVoucher(QStringLiteral("frmUchalPayment"), MenuRight::StockVoucher);
    case Qt::Key_F7:
        return openScreen(QStringLiteral("frmAutoSettings"), MenuRight::Utilities);
    case Qt::Key_F8:
        // Only the key depends on this version; the menu entry u"dUQa saMklana 1" for the same
        // screen is listed without looking at it.
        if (m_c.versionText == QLatin1String("Ver 1.0"))
            return nothing();
        return openScreen(QStringLiteral("frmCollectionSNF"), MenuRight::StockVoucher);
    case Qt::Key_F9:
        return companyScreen();
    case Qt::Key_F12:
        return openScreen(QStringLiteral("frmKeyboardTutor"), MenuRight::None);
    default:
        return nothing();
    }
}

MenuAction MenuModel::systemTools() const
{
    return openScreen(QStringLiteral("frmSystemTools"), MenuRight::Utilities);
}

// F9 goes through this method too, so the screen and its right are set in one place.
MenuAction MenuModel::companyScreen() const
{
    return openScreen(QStringLiteral("frmSelectCompanyNew"), MenuRight::Utilities);
}

// There are three outcomes: a non-zero right admits without a message, a zero right admits an
// administrator with the granted text, and otherwise the refusal text comes back. With
// rightUtilities 0 and no administrator logged in, F7 is refused while F12, which needs no right,
// is admitted.
Admission MenuModel::admit(MenuRight right) const
{
    // Each right that is checked sets this in its own case, and the starting 1 counts as granted,
    // so a new MenuRight needs a case here.
    int value = 1;
    switch (right) {
    case MenuRight::None:
        return {true, {}};
    case MenuRight::Master:
        value = m_c.rightMaster;
        break;
    case MenuRight::AccountVoucher:
        value = m_c.rightAccountVoucher;
        break;
    case MenuRight::StockVoucher:
        value = m_c.rightStockVoucher;
        break;
    case MenuRight::AccountReport:
        value = m_c.rightAccountReport;
        break;
    case MenuRight::StockReport:
        value = m_c.rightStockReport;
        break;
    case MenuRight::StatisticalReport:
        value = m_c.rightStatisticalReport;
        break;
    case MenuRight::Utilities:
        value = m_c.rightUtilities;
        break;
    }
    if (value != 0)
        return {true, {}};
    // Reached only when the right is zero, so an administrator who holds the right anyway sees no
    // message.
    if (m_c.adminLoggedIn == QLatin1String("YES"))
        return {true, menutext::granted()};
    return {false, menutext::refused()};
}

QString MenuModel::editionName() const
{
    return ps() ? QStringLiteral("PlusSnf") : QStringLiteral("Standard");
}

// To be called after the screen has closed, with the action that opened it; any earlier and the
// screen could find its report type or voucher kind already gone. The two flags work
// independently, and an action with neither set changes nothing.
void applyAfterClose(const MenuAction& a)
{
    RunTimeState& rt = runtime();
    if (a.emptyReportTypeAfter)
        rt.gReportType.clear();
    if (a.emptyVoucherAfter) {
        rt.gVoucherKind.clear();
        rt.gOpenMode.clear();
    }
}

bool isHelpLink(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // An address typed without a scheme parses as a relative path and has no host, so it is
    // refused here. One with a host but another scheme, such as ftp, gets past this test and fails
    // the last one.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Joins the name, a keyed label and the year into one string, with no space after the label's
// colon. Without an open database, the table or a row, the title is empty.
QString companyTitle(Database& db)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("CompanySelected")))
        return {};
    const auto r = db.record(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected"));
    if (!r)
        return {};
    return r->value(0).toString() + t(u"  kalaavaQaI :") + r->value(1).toString();
}

// Gives the same words as companyTitle() but keeps the two kinds of text apart: the name and the
// label are marked as legacy keyed text and the year as plain. Both functions must change together
// to stay in step.
MessageText companyTitleText(Database& db)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("CompanySelected")))
        return {};
    const auto r = db.record(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected"));
    if (!r)
        return {};
    return MessageText().legacy(r->value(0).toString() + t(u"  kalaavaQaI :")).plain(r->value(1).toString());
}

void PropagateMemberCity(Database& db)
{
    if (!db.tableExists(QStringLiteral("MembersMaster")))
        return;
    // Only the tables that exist are updated, so a database with just one of them still works.
    // Table names cannot be bound as parameters, which is why they come from this fixed list and
    // are put into the SQL with arg().
    QStringList targets;
    for (const char* table : {"MilkCollections", "DudhBillTable"})
        if (db.tableExists(QString::fromLatin1(table)))
            targets << QString::fromLatin1(table);
    // One transaction covers the read and all the updates, so the new cities take effect together
    // at the commit.
    Transaction tr(db);
    const QList<QSqlRecord> members =
        db.records(QStringLiteral("SELECT CompanyId, MemberNo, City FROM MembersMaster ORDER BY MemberNo"));
    for (const QSqlRecord& m : members) {
        // A missing city becomes an empty, non-null string, whereas toString() on a NULL value
        // would give a null QString. Members without a city therefore also overwrite what the rows
        // held before.
        const QString city = m.value(2).isNull() ? QString("") : m.value(2).toString();
        // A member's city goes to its own company's rows only.
        for (const QString& table : targets)
            db.exec(QStringLiteral("UPDATE %1 SET City = ? WHERE MemberNo = ? AND CompanyId = ?").arg(table),
                    {city, m.value(1), m.value(0)});
    }
    tr.commit();
}

namespace menutext {
QString exitQuestion()
{
    return t(u"saa^FTvaoArmaQaUna na@kI baahor pDayacao ka \u00C6");
}
QString refused()
{
    return QStringLiteral("Administrator LogIn Required");
}
QString granted()
{
    return QStringLiteral("Access Granted");
}
} // namespace menutext

} // namespace kovrel
