/*
 * Decides what the main menu shows and what a chosen row or function key leads to. Two tables,
 * picked by version text, hold each entry's list, caption, show conditions and action, and are
 * built once on first use. MenuModel filters a table by a MenuConditions snapshot; a row number
 * counts the filtered rows, is turned into a caption, and the caption finds the action. An action
 * merely describes what to do and names the right it needs; admit() judges that right separately.
 * The remaining functions read the company name, the title and the transport setting from the
 * database, and check help addresses.
 */
#include "core/screens/MainMenu.h"

#include "core/screens/RunTimeState.h"

#include <QSqlRecord>
#include <QUrl>

namespace kovrel {

namespace {

QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// Closes each list in both tables. The same caption asks before exit in the main list and hides
// the list elsewhere, which works because action() matches the list as well as the caption.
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

// The two advance captions appear under milk transactions and again under quick vouchers. They
// open the same screens there, but need the StockVoucher right in the first list and the Master
// right in the second.
const char16_t* const kAdvancePaid = u"]cala naavao";
const char16_t* const kAdvanceReceived = u"]cala jamaa";

// Records the screen name and the right without testing either. The name is a plain string, so it
// has to equal the one given to registerScreen(), as "frmKeyboardTutor" does; a misspelling still
// compiles.
MenuAction openScreen(const QString& screen, MenuRight right)
{
    MenuAction a;
    a.kind = MenuAction::OpenScreen;
    a.screen = screen;
    a.right = right;
    return a;
}

// A default-built action, the answer for a row out of range, an unknown caption or a key without a
// meaning.
MenuAction nothing()
{
    return {};
}

// Sets no right, so the right keeps its default value.
MenuAction hideList()
{
    MenuAction a;
    a.kind = MenuAction::HideList;
    return a;
}

// The right here is for opening the list. The entries inside carry rights of their own, so
// changing this one does not change theirs.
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

// Placed first wherever it is used, so the voucher type and the cash account that follow belong to
// the new entry.
const EntryStep kNewEntry{EntryStep::NewEntry, {}};

EntryStep voucherType(const QString& type)
{
    return {EntryStep::VoucherType, type};
}

// The cash account is number 1.
const EntryStep kDebitCash{EntryStep::DebitAccount, QStringLiteral("1")};
// Used for a bank deposit, where money leaves the cash account. A withdrawal has the same voucher
// type and uses kDebitCash instead, so the side of account 1 is what tells the two apart.
const EntryStep kCreditCash{EntryStep::CreditAccount, QStringLiteral("1")};

// The advance receipt, started as a new cash receipt from the cash account.
MenuAction newCashReceipt(MenuRight right)
{
    MenuAction a = openScreen(QStringLiteral("frmUchalReceipt"), right);
    a.handOver.voucherKind = QStringLiteral("Cash Receipt");
    a.handOver.openMode = QStringLiteral("Directly");
    // Keeps the order new entry, voucher type, debit of account 1. These are the same three steps
    // that quickVoucher(1) builds for its cash receipt, though for another screen.
    a.handOver.steps = {kNewEntry, voucherType(t(u"irsaIT")), kDebitCash};
    return a;
}

// A report screen handed its kind, and maybe a title from the menu.
MenuAction report(const QString& screen, MenuRight right, const QString& reportType, const QString& title = {})
{
    MenuAction a = openScreen(screen, right);
    a.handOver.reportType = reportType;
    // A null title leaves the hand-over's title at its default. The test is for null, not for
    // empty, so an empty but non-null title would still be assigned.
    if (!title.isNull())
        a.handOver.title = title;
    return a;
}

// Six account reports share the ReportDayBook screen through this function, so the report type is
// what separates them: "C" is the cash book and "BankBook" the bank book, for example. The caption
// is extra text for the hand-over and is set after report() has filled in the type.
MenuAction dayBook(const QString& reportType, const QString& caption)
{
    MenuAction a = report(QStringLiteral("ReportDayBook"), MenuRight::AccountReport, reportType);
    a.handOver.caption = caption;
    return a;
}

// Quick vouchers, by position. Each is opened for a new entry of its kind.
MenuAction quickVoucher(int row)
{
    const QString receipt = t(u"irsaIT");
    const QString payment = t(u"pomaoMT");
    const QString contra = t(u"ka^nT/a");
    const QList<EntryStep> debitCash = {kDebitCash};
    const QList<EntryStep> creditCash = {kCreditCash};
    struct Kind {
        const char* kind;
        const char* screen;
        const char* caption;
        QString type; // null: no preparation
        QList<EntryStep> cash;
    };
    // The position in this array is the row number, so it must keep the same order as the captions
    // in vouchers[] in kovrelPlusMenu(). Three screens serve the seven kinds, which is why the
    // kind is handed over as well: frmQuickVoucherCheque, for one, gets "Cheque Payment", "Cheque
    // Receipt" or "Journal".
    const Kind kinds[] = {
        {"Cash Payment", "frmQuickVoucherCashP", "Cash Payment", {}, {}},
        {"Cash Receipt", "frmQuickVoucher", "Cash Receipt", receipt, debitCash},
        {"Cheque Payment", "frmQuickVoucherCheque", "Cheque Payment", payment, {}},
        {"Cheque Receipt", "frmQuickVoucherCheque", "Cheque Receipt", receipt, {}},
        {"Bank Deposit", "frmQuickVoucherCashP", "Bank Deposit", contra, creditCash},
        {"Bank Withdrawl", "frmQuickVoucher", "Bank Withdrawl", contra, debitCash},
        {"Journal", "frmQuickVoucherCheque", "Journal Voucher", t(u"jana-la"), {}},
    };
    // Rows 0 to 6 are valid; -1 or 7 gives the empty action instead of reading outside the array.
    // The cast keeps the comparison signed.
    if (row < 0 || row >= int(std::size(kinds)))
        return nothing();
    const Kind& k = kinds[row];
    MenuAction a = openScreen(QString::fromLatin1(k.screen), MenuRight::Master);
    a.handOver.voucherKind = QString::fromLatin1(k.kind);
    // Only the cash payment starts itself from the hand-over; "Directly" would make the others
    // start a voucher at load and the menu's own new-entry press would then save it.
    a.handOver.openMode = row == 0 ? QStringLiteral("Directly") : QString();
    a.handOver.caption = QString::fromLatin1(k.caption);
    // Row 0 has a null type and so gets no steps. Row 4, the bank deposit, gets three: new entry,
    // the contra type, credit of account 1. Row 2, the cheque payment, has an empty cash list and
    // stops after two.
    if (!k.type.isNull()) {
        a.handOver.steps = {kNewEntry, voucherType(k.type)};
        a.handOver.steps += k.cash;
    }
    return a;
}

} // namespace

// Builds the table inside a static local, so the work is done once and callers share one constant
// object. Building on demand also means that constants such as kDebitCash are already constructed,
// provided the first call comes after program start-up. The order of the add() calls is the order
// of the rows on screen.
const MenuTable& kovrelPlusMenu()
{
    using namespace menushow;
    static const MenuTable table = [] {
        MenuTable m;
        MenuList list = MenuList::Main;
        // Captures list by reference, so assigning a new value to list redirects the add() calls
        // after it. An entry placed above the assignment for its block would land in the previous
        // list.
        const auto add = [&m, &list](const char16_t* caption, unsigned shows, const MenuAction& a) {
            m.append({list, t(caption), shows, a});
        };
        const auto exit = [&add] { add(kExit, Always, hideList()); };

        {
            MenuAction help;
            help.kind = MenuAction::ShowHelp;
            MenuAction askExit;
            askExit.kind = MenuAction::AskExit;
            add(kMasters, Full, showList(MenuList::Master, MenuRight::Master));
            add(kMilkTransactions, Always, showList(MenuList::MilkTransactions, MenuRight::StockVoucher));
            add(kQuickVouchers, Full, showList(MenuList::QuickVouchers, MenuRight::Master));
            // Flags joined with | must all hold: this entry needs full() as well as a usable
            // exchange path.
            add(kExchange, Full | Exchange, openScreen(QStringLiteral("FTP"), MenuRight::None));
            add(kMilkReports, Always, showList(MenuList::MilkReports, MenuRight::StockReport));
            add(kAccountReports, Full, showList(MenuList::AccountReports, MenuRight::AccountReport));
            // Shown for version text "Ver 4.5" alone, and then only if full() holds too.
            add(kYearlyReports, Full | YearlyVersion, showList(MenuList::YearlyReports, MenuRight::Master));
            // Carries Statistics without Full, so it depends on the statistics switch being "YES"
            // and not on full().
            add(kStatistics, Statistics, openScreen(QStringLiteral("frmMISMilkCollectionReport"), MenuRight::None));
            add(kUtilities, Full, showList(MenuList::Utilities, MenuRight::Utilities));
            add(kHelp, Full, help);
            add(kExit, Always, askExit);
        }

        list = MenuList::Master;
        {
            const auto screen = [](const char* name) {
                return openScreen(QString::fromLatin1(name), MenuRight::Master);
            };
            add(u"g`aup maasTr", Always, screen("frmGroupMaster"));
            add(u"AkaOMT maasTr", Always, screen("frmAccountMaster"));
            add(u"]%padkacao rijasTr", Always, screen("frmMembers"));
            add(u"]%padkacao iSallak", Always, screen("frmMemOpBal"));
            add(u"ga`ahkacao rijasTr", Always, screen("frmCustomers"));
            add(u"f^T dr badla", Always, screen("frmFatSnfRateToolNew"));
            add(u"f^T dr badla2", PlusSnf, screen("FrmFlexGrid"));
            add(u"f^T dr badla3", PlusSnf, nothing());
            add(u"Aaovhr roT", PlusSnf, screen("frmOverRateAsFat"));
            add(u"saMGa dr p~k", PlusSnf, screen("frmSanghDarPatrak"));
            add(u"dUQa p^kIMga roT", PlusSnf, screen("frmMemberPackRate"));
            add(u"maoMbar saoTIMga", Always, screen("frmPersonalSetting"));
            add(u"KaV maasTr", Always, screen("frmKhadyaMaster"));
            add(u"saMklana Kca-acao maasTr", Full, screen("frmExpensesMaster"));
            add(u"saMklana Kca- naaoMd", Full, screen("frmDailyExpenses"));
            exit();
        }

        list = MenuList::MilkTransactions;
        {
            const MenuRight r = MenuRight::StockVoucher;
            const auto screen = [r](const char* name) { return openScreen(QString::fromLatin1(name), r); };
            add(u"dUQa saMklana 1", Always, screen("frmCollectionSNF"));
            add(u"dUQa saMklana", Full, screen("frmMilkCollections"));
            add(u"dUQa saMklana 2", Full | PlusSnf, screen("frmMemberwiseDataEntry"));
            add(u"dUQa saMklana 3", Full, screen("frmCardEntry"));
            add(u"dUQa saMklana 4", Full | PlusSnf, screen("frmCollectionFatSNFLtr"));
            add(u"dUQa saMklana AaZavaa 1", Full, screen("frmDudhSankalanAdhava"));
            add(u"dUQa saMklana AaZavaa 2", Full, screen("frmMilkPurchaseView"));
            add(u"dUQa pomaonT 1", Full, screen("frmDudhBill"));
            add(u"dUQa pomaonT 2", Full | PlusSnf, screen("frmDudhBillFormat2"));
            add(u"dUQa pomaonT 3", Full | PlusSnf, screen("frmDudhBillFormat3"));
            add(u"dUQa iva\u00CBI", Full | PlusSnf, screen("frmMilkSales"));
            add(u"dUQa vaahtUk Kca-", Full | Transport, nothing());
            add(u"KaV jaavak", Full, screen("frmKhadyaSale"));
            add(u"KaV Aavak", Full, screen("frmKhadyaPurchase"));
            add(kAdvanceReceived, Full, newCashReceipt(r));
            add(kAdvancePaid, Full, cashPaymentVoucher(QStringLiteral("frmUchalPayment"), r));
            add(u"zova naavao", Full, cashPaymentVoucher(QStringLiteral("frmThevNave"), r));
            add(u"KaV naavao", Full, cashPaymentVoucher(QStringLiteral("frmKhadyNaveOnly"), r));
            add(u"AarTIjaIsa pomaonT", Full, screen("frmBankRTGS"));
            add(u"saMklana Kca- naaoMd", Full, screen("frmDailyExpensesNew"));
            add(u"]cala kpat zrvaa", Full, screen("frmInstallment"));
            add(u"zova kpat zrvaa", Full, screen("frmDepositInstallment"));
            exit();
        }

        list = MenuList::MilkReports;
        {
            const MenuRight r = MenuRight::StockReport;
            const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
            const auto screen = [r](const char* name) { return openScreen(QString::fromLatin1(name), r); };
            // The collection reports take their kind from the caption.
            const auto collections = [r](const char16_t* caption) {
                // Uses the caption as the report type too. Each call below writes its caption
                // twice, once for add() and once here, so an edit to one copy has to be made to
                // the other.
                return report(QStringLiteral("frmReportMilkCollections"), r, t(caption));
            };
            // A register; without a title of its own it shows its caption.
            const auto reg = [&add, &registers, r](const char16_t* caption, unsigned shows, const char* type,
                                                   const char16_t* title) {
                // The type tells the registers apart, since they share one screen. A null title
                // falls back to the caption: the "STR" register is titled with its own caption,
                // while "PR" has a separate title.
                add(caption, shows, report(registers, r, QString::fromLatin1(type), t(title ? title : caption)));
            };
            add(u"dUQa saMklana irpaoT-", Always, collections(u"dUQa saMklana irpaoT-"));
            add(u"DolaI irpaoT-", Full, collections(u"DolaI irpaoT-"));
            add(u"dUQa pomaonT irpaoT-", Full, report(QStringLiteral("frmReportMilkPayments"), r, QString("")));
            add(u"dUQa pomaonT ilasT", Full, screen("frmReportPaymentList"));
            reg(u"dUQa baIla rijasTr", Full, "PR", u" dUQa baIla rijasTr irpaoT-");
            reg(u"dUQa baIla samarI", Full, "DBILLSUMMARY", u" dUQa baIla samarI");
            reg(u"dUQa saMklana AakDovaarI", Full, "Milk Statistical", u" dUQa saMklana AakDovaarI");
            reg(u"zova rijasTr", Full, "TR", u" zova rijasTr irpaoT-");
            reg(u"sToSanarI rijasTr", Full, "STR", nullptr);
            reg(u"KaV rijasTr", Full, "CFR", nullptr);
            add(u"KaV irpaoT-", Full, report(QStringLiteral("frmReportStock"), r, QString("")));
            reg(u"]cala rijasTr", Full, "UR", u" ]cala rijasTr irpaoT-");
            reg(u"dUQa iva\u00CBI rijasTr", Full | PlusSnf, "CHAFCUTTER", nullptr);
            // Has the same title as the "UR" register above, so "UD" is the part of the hand-over
            // that sets it apart.
            reg(u"vaOyai@tk ]cala irpaoT-", Full, "UD", u" ]cala rijasTr irpaoT-");
            add(u"Kato ]tara", Full, screen("frmReportAccLedger"));
            add(u"vaaZ\u00C0tUT p~k", Full | PlusSnf, screen("frmVadhTootReport"));
            add(u"dUQa KrodI irpaoT-", Full | PlusSnf,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("MP"), t(u"  dUQa KrodI irpaoT-")));
            add(u"dUQa iva\u00CBI irpaoT-", Full | PlusSnf,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("MS"),
                       t(u"  dUQa iva\u00CBI irpaoT-")));
            add(u"dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI", Full | PlusSnf,
                report(QStringLiteral("frmReportCashBook"), r, QStringLiteral("V"),
                       t(u"  dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI")));
            add(u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-", Full | PlusSnf, screen("frmReportMilkPS"));
            add(u"saBaasadaMcaI yaadI", Full, screen("frmReportMembersList"));
            exit();
        }

        list = MenuList::YearlyReports;
        {
            const MenuRight r = MenuRight::Master;
            const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
            // The report type is the caption text itself here, not a short code. It equals the
            // caption of the entry that uses it near the end of this list.
            const MenuAction summary = report(QStringLiteral("frmReportMilkPayments"), r, t(u"vaOyai@tk baIla samarI"));
            add(u"KaV yaadI", Always, report(registers, r, QStringLiteral("CattleFeedStatement")));
            add(u"]cala yaadI", Always, report(registers, r, QStringLiteral("UchalBalanceStatement")));
            // Also passes its caption as the report type, unlike its neighbours, which pass fixed
            // English names. Rewording the caption alone would leave the two different.
            add(u"ekUNa yaoNao yaadI", Always, report(registers, r, t(u"ekUNa yaoNao yaadI")));
            add(u"zova yaadI", Always, report(registers, r, QStringLiteral("ThevBalanceStatement")));
            add(u"zova\u00C0baaonasa pomaoMT irpaoT- 1", Always, openScreen(QStringLiteral("frmNewBonusTool"), r));
            add(u"baaonasa pomaonT \u00B3dUQaacyaa gauNava<anausaar\u00B4", Always,
                openScreen(QStringLiteral("frmNewBonusCollectionBased"), r));
            add(u"vaOyai@tk baIla samarI", Always, summary);
            exit();
        }

        list = MenuList::Utilities;
        {
            const MenuRight r = MenuRight::Utilities;
            add(u"Aa^Tao saoTIMgja", Always, openScreen(QStringLiteral("frmAutoSettings"), r));
            add(u"baaonasa TUla", Always, openScreen(QStringLiteral("frmBonusPayments"), r));
            add(u"zovaIcaa kalaavaQaI", Always, openScreen(QStringLiteral("frmThevDate"), r));
            exit();
        }

        list = MenuList::Help;
        {
            // The action carries the settings key of a help address, not the address, so the table
            // holds no address of its own and stays constant when the setting changes.
            const auto link = [](const char* key) {
                MenuAction a;
                a.kind = MenuAction::OpenHelpLink;
                a.helpKey = QString::fromLatin1(key);
                return a;
            };
            add(u"]%padkacao rijasTr", Always, link(settings::kHelpMembers));
            add(u"f^T dr badla", Always, link(settings::kHelpRateChart));
            add(u"dUQa saMklana va pomaoMT", Always, link(settings::kHelpCollection));
            exit();
        }

        list = MenuList::QuickVouchers;
        {
            const char16_t* const vouchers[] = {u"raoK naavao", u"raoK jamaa",      u"caook naavao",
                                                u"caook jamaa", u"ba\u00D0k jamaa", u"ba\u00D0k naavao",
                                                u"jana-la"};
            // The index serves both as the position of the caption and as the row of
            // quickVoucher(), so caption 0 gets the cash payment and caption 6 the journal. A new
            // voucher needs an entry at the same position in both arrays.
            for (int i = 0; i < int(std::size(vouchers)); ++i)
                add(vouchers[i], Always, quickVoucher(i));
            add(kAdvancePaid, Always, cashPaymentVoucher(QStringLiteral("frmUchalPayment"), MenuRight::Master));
            add(kAdvanceReceived, Always, newCashReceipt(MenuRight::Master));
            exit();
        }

        list = MenuList::AccountReports;
        {
            const MenuRight r = MenuRight::AccountReport;
            const auto screen = [r](const char* name) { return openScreen(QString::fromLatin1(name), r); };
            add(u"AkaOMT ilasT", Always, screen("AccountListReport"));
            add(u"AkaOMT g`aup irpaoT-", Always, screen("frmAccGroupReport"));
            // Calls report() directly, so unlike the other day book reports it hands over no
            // caption.
            add(u"Do bauk \u00B3raoja kId-\u00B4", Always,
                report(QStringLiteral("ReportDayBook"), r, QStringLiteral("D")));
            add(u"k^Sa bauk", Always, dayBook(QStringLiteral("C"), QStringLiteral("Cash Book Report")));
            add(u"ba^nk bauk", Always, dayBook(QStringLiteral("BankBook"), QStringLiteral("Bank Book Report")));
            add(u"Kato ]tara", Always, screen("AccountLedgerReport"));
            // This entry and the next open the same screen and differ in the report type,
            // "DebitorsList" or "CreditorsList".
            add(u"DoTsa- ilasT \u00B3yaoNaI\u00B4", Always,
                report(QStringLiteral("frmReportRemPayment"), r, QStringLiteral("DebitorsList")));
            add(u"\u00CBoiDTsa- ilasT \u00B3doNaI\u00B4", Always,
                report(QStringLiteral("frmReportRemPayment"), r, QStringLiteral("CreditorsList")));
            add(u"KaV KrodI irpaoT-", Always,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("KhadyaPur"),
                       t(u"  KaV KrodI irpaoT-")));
            add(u"KaV iva\u00CBI irpaoT-", Always,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("KhadyaSale"),
                       t(u"  KaV iva\u00CBI irpaoT-")));
            add(u"torIja p~k", Always, dayBook(QStringLiteral("TrialBalance"), QStringLiteral("Trial Balance Report")));
            add(u"vyaaparI nafataoTa p~k", Always,
                dayBook(QStringLiteral("TradingAcc"), QStringLiteral("Trading Account Report")));
            add(u"inavvaL nafataoTa p~k", Always,
                dayBook(QStringLiteral("ProfitAndLossAcc"), QStringLiteral("Profit And Loss Report")));
            add(u"taLoband", Always, dayBook(QStringLiteral("BalanceSheet"), QStringLiteral("Balance Sheet Report")));
            exit();
        }
        return m;
    }();
    return table;
}

// The shorter table for "Ver 2.0". It never uses the Full flag, so its entries do not depend on
// full(), and it has no quick voucher, account report or help list. Asking for one of those gives
// an empty list of entries. It is built the same way as the other table, with its own add() and
// exit().
const MenuTable& kovrelVer2Menu()
{
    using namespace menushow;
    static const MenuTable table = [] {
        MenuTable m;
        MenuList list = MenuList::Main;
        const auto add = [&m, &list](const char16_t* caption, unsigned shows, const MenuAction& a) {
            m.append({list, t(caption), shows, a});
        };
        const auto exit = [&add] { add(kExit, Always, hideList()); };

        {
            MenuAction askExit;
            askExit.kind = MenuAction::AskExit;
            add(kMasters, Always, showList(MenuList::Master, MenuRight::Master));
            add(kMilkTransactions, Always, showList(MenuList::MilkTransactions, MenuRight::StockVoucher));
            add(kMilkReports, Always, showList(MenuList::MilkReports, MenuRight::StockReport));
            // The older menu opened the yearly list without a test; it holds the masters' balances.
            add(kYearlyReports, Always, showList(MenuList::YearlyReports, MenuRight::Master));
            add(kUtilities, Always, showList(MenuList::Utilities, MenuRight::Utilities));
            add(kExit, Always, askExit);
        }

        list = MenuList::Master;
        {
            const auto screen = [](const char* name) {
                return openScreen(QString::fromLatin1(name), MenuRight::Master);
            };
            add(u"]%padkacao rijasTr", Always, screen("frmMembers"));
            add(u"ga`ahkacao rijasTr", PlusSnf, screen("frmCustomers"));
            add(u"f^T dr badla", Always, screen("frmNewFatRates"));
            exit();
        }

        list = MenuList::MilkTransactions;
        {
            const MenuRight r = MenuRight::StockVoucher;
            const auto screen = [r](const char* name) { return openScreen(QString::fromLatin1(name), r); };
            // The same caption opens frmCollectionSNF in the other table. Captions are keys within
            // one table and one list only, so a screen cannot be told from its caption without
            // knowing the version.
            add(u"dUQa saMklana 1", Always, screen("frmMilkCollections"));
            add(u"dUQa saMklana 2", Always, screen("frmCollectionGate"));
            add(u"dUQa saMklana 3", Always, screen("frmDailyCollection"));
            add(u"]cala naaoMd", Always, screen("frmUchalVouchers"));
            add(u"kpat zrvaa", Always, screen("frmInstallment"));
            add(u"dUQa pomaonT", Always, screen("frmNewMilkPayment"));
            add(u"dUQa iva\u00CBI", PlusSnf, screen("frmMilkSales"));
            add(u"dUQa vaahtUk Kca-", Transport, nothing());
            exit();
        }

        list = MenuList::MilkReports;
        {
            const MenuRight r = MenuRight::StockReport;
            const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
            const auto screen = [r](const char* name) { return openScreen(QString::fromLatin1(name), r); };
            // Unlike the helper of the same name in the other table, this one needs a title,
            // because it passes it straight to t() with no fallback to the caption.
            const auto reg = [&add, &registers, r](const char16_t* caption, const char* type, const char16_t* title) {
                add(caption, Always, report(registers, r, QString::fromLatin1(type), t(title)));
            };
            // Opened without a report type here, whereas the other table hands this screen one
            // taken from the caption.
            add(u"dUQa saMklana irpaoT-", Always, screen("frmReportMilkCollections"));
            add(u"dUQa saMklana pavatI", Always, screen("frmSearchCollections"));
            add(u"dUQa pomaonT irpaoT-", Always, screen("frmReportMilkPayments"));
            add(u"dUQa pomaonT ilasT", Always, screen("frmReportPaymentList"));
            reg(u"dUQa pomaonT rijasTr", "PR", u" dUQa pomaonT rijasTr irpaoT-");
            reg(u"zova rijasTr", "TR", u" zova rijasTr irpaoT-");
            reg(u"]cala rijasTr", "UR", u" ]cala rijasTr irpaoT-");
            reg(u"vaOyai@tk ]cala irpaoT-", "UD", u" ]cala rijasTr irpaoT-");
            add(u"vaaZ\u00C0tUT p~k", PlusSnf, screen("frmVadhTootReport"));
            add(u"dUQa KrodI irpaoT-", PlusSnf,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("MP"), t(u"  dUQa KrodI irpaoT-")));
            add(u"dUQa iva\u00CBI irpaoT-", PlusSnf,
                report(QStringLiteral("frmReportPurchaseSales"), r, QStringLiteral("MS"),
                       t(u"  dUQa iva\u00CBI irpaoT-")));
            add(u"dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI", PlusSnf,
                report(QStringLiteral("frmReportCashBook"), r, QStringLiteral("V"),
                       t(u"  dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI")));
            add(u"dUQa saMklana \u00C0 iva\u00CBI irpaoT-", PlusSnf, screen("frmReportMilkPS"));
            add(u"saBaasadaMcaI yaadI", Always, screen("frmReportMembersList"));
            exit();
        }

        list = MenuList::YearlyReports;
        {
            const MenuRight r = MenuRight::Master;
            const QString registers = QStringLiteral("frmReportMilkPaymentsRegister");
            add(u"]cala yaadI", Always, report(registers, r, QStringLiteral("UchalBalanceStatement")));
            add(u"zova yaadI", Always, report(registers, r, QStringLiteral("ThevBalanceStatement")));
            exit();
        }

        list = MenuList::Utilities;
        {
            const MenuRight r = MenuRight::Utilities;
            add(u"ba^k Ap\\ fa[-lsa", Always, openScreen(QStringLiteral("frmBackup"), r));
            add(u"Aa^Tao saoTIMgja", Always, openScreen(QStringLiteral("frmAutoSettings"), r));
            add(u"baaonasa TUla", Always, openScreen(QStringLiteral("frmBonusPayments"), r));
            add(u"zovaIcaa kalaavaQaI", Always, openScreen(QStringLiteral("frmThevDate"), r));
            exit();
        }
        return m;
    }();
    return table;
}

// Compares the exact text, so any other value, an empty one included, selects the larger table.
const MenuTable& menuOf(const QString& versionText)
{
    return versionText == QLatin1String("Ver 2.0") ? kovrelVer2Menu() : kovrelPlusMenu();
}

// Takes a copy of the run-time values, so a model keeps the rights and switches that held when the
// snapshot was made. After a log-in or a change of settings a new snapshot is needed for the menu
// to follow.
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
    // The one value that is read from the database and not from the run-time state, so each
    // snapshot costs a query when the connection is open and the table exists.
    c.showTransportCharges = readShowTransportCharges(runtime().gConnection);
    return c;
}

// Yields false when the connection is closed, the table is missing, no record comes back or the
// column is null. The transport entries then stay hidden and no error is raised. The table is
// looked for first, so a database without it is never sent the query.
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

// A path counts when more than two characters remain after trimming: "C:" is too short, and so is
// "NA" with blanks around it, while "C:\x" is long enough.
bool MenuModel::exchangeListed() const
{
    const QString path = m_c.tempServerPath.trimmed();
    return path.size() > 2 && m_c.tempServerPath != QLatin1String("NA");
}

bool MenuModel::listed(unsigned shows) const
{
    using namespace menushow;
    // A flag that is not set in shows passes whatever its condition says; a flag that is set needs
    // its condition. With full() true and ps() false, Full | PlusSnf fails on the second test and
    // the entry is hidden. A new flag needs a line of its own below, or it has no effect.
    const auto holds = [shows](unsigned need, bool on) { return !(shows & need) || on; };
    return holds(Full, full()) && holds(PlusSnf, ps()) && holds(Exchange, exchangeListed()) &&
           holds(YearlyVersion, m_c.versionText == QLatin1String("Ver 4.5")) &&
           holds(Statistics, m_c.statReportsOn == QLatin1String("YES")) && holds(Transport, m_c.showTransportCharges);
}

// The index in this result is the row number that action() expects. Hidden entries leave no gap,
// so the same entry may have different rows under different conditions.
QStringList MenuModel::entries(MenuList list) const
{
    QStringList l;
    for (const MenuEntry& e : *m_table)
        if (e.list == list && listed(e.shows))
            l << e.caption;
    return l;
}
// Counts from 0, so row 1 of the utilities is frmBonusPayments in the larger table and
// frmAutoSettings, just below frmBackup, in the Ver 2.0 table.
int MenuModel::firstRow(MenuList list)
{
    return list == MenuList::Utilities ? 1 : 0;
}

// Uses the same constants as the tables, so the result equals the caption of the matching main
// entry. It does not look at the table or the conditions, so that entry may be hidden, or absent
// from the Ver 2.0 menu. The main list has no parent and gives an empty text.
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

// Goes through entries(), not straight into the table, because the row counts visible entries. In
// the larger master list with ps() false, the five PlusSnf entries after row 5 drop out, and row 6
// is frmPersonalSetting, although it is twelfth in the table. The conditions must be the same as
// when the rows were shown.
MenuAction MenuModel::action(MenuList list, int row) const
{
    const QStringList l = entries(list);
    if (row < 0 || row >= l.size())
        return nothing();
    return action(list, l.at(row), row);
}

// Takes the first entry with this caption in the list and ignores the row. Captions must therefore
// be unique within a list, since a second entry with the same text could not be reached. The show
// conditions are not tested here, so a hidden entry is found as well.
MenuAction MenuModel::action(MenuList list, const QString& entry, int) const
{
    for (const MenuEntry& e : *m_table)
        if (e.list == list && e.caption == entry)
            return e.action;
    return nothing();
}

// Called by functionKey() in place of its own key set, so a key left out here, such as F3 or F9,
// does nothing in that edition.
MenuAction MenuModel::previousEditionKey(int key) const
{
    switch (key) {
    case Qt::Key_F2: {
        MenuAction a;
        a.kind = MenuAction::StartCalculator;
        return a;
    }
    case Qt::Key_F4:
        return openScreen(QStringLiteral("frmUchalVouchers"), MenuRight::StockVoucher);
    case Qt::Key_F7:
        return openScreen(QStringLiteral("frmAutoSettings"), MenuRight::Utilities);
    case Qt::Key_F8:
        return openScreen(QStringLiteral("frmCollectionGate"), MenuRight::StockVoucher);
    case Qt::Key_F12:
        return openScreen(QStringLiteral("frmKeyboardTutor"), MenuRight::None);
    default:
        return nothing();
    }
}

// Maps keys to actions without consulting the table, so a key can lead to a screen that no entry
// lists, as F3 does with frmMemberBalance. The right travels in the action and is not tested here.
MenuAction MenuModel::functionKey(int key) const
{
    // Must come before the switch, because F4 and F8 lead to different screens in the two
    // editions: F4 gives frmUchalVouchers there and frmUchalPayment here.
    if (previousEdition())
        return previousEditionKey(key);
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
        // With "Ver 1.0" the key is inactive; other version texts reach the collection screen.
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

// Neither table lists this screen, so this function is where its name and right are kept.
MenuAction MenuModel::systemTools() const
{
    return openScreen(QStringLiteral("frmSystemTools"), MenuRight::Utilities);
}

// Shared with F9 in functionKey(), so the key and a direct call need the same right.
MenuAction MenuModel::companyScreen() const
{
    return openScreen(QStringLiteral("frmSelectCompanyNew"), MenuRight::Utilities);
}

// Gives one of three answers. A non-zero right admits without a message. A zero right admits with
// a message when the administrator is logged in, and otherwise refuses with one. For example,
// rightUtilities 0 with adminLoggedIn "YES" gives true and "Access Granted".
Admission MenuModel::admit(MenuRight right) const
{
    // The starting 1 counts as permission, so a right added to the enum needs its own case below
    // to be tested at all.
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
    // Reached only with a right of zero. The match is exact, so "yes" in small letters does not
    // count as logged in.
    if (m_c.adminLoggedIn == QLatin1String("YES"))
        return {true, menutext::granted()};
    return {false, menutext::refused()};
}

QString MenuModel::editionName() const
{
    return ps() ? QStringLiteral("PlusSnf") : QStringLiteral("Standard");
}

// Accepts http and https addresses that name a host, after trimming blanks at the ends. Strict
// parsing rejects malformed text instead of repairing it.
bool isHelpLink(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // A host name typed without a scheme is parsed as a path, so its host is empty and it is
    // refused here. A mailto address has no host either.
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

// Gives an empty text when the connection is closed, the table is missing or it holds no record,
// so a caller cannot tell these cases apart.
QString companyName(Database& db)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("CompanySelected")))
        return {};
    const auto r = db.record(QStringLiteral("SELECT CompanyName FROM CompanySelected"));
    return r ? r->value(0).toString() : QString();
}

MessageText companyTitleText(Database& db)
{
    if (!db.isOpen() || !db.tableExists(QStringLiteral("CompanySelected")))
        return {};
    const auto r = db.record(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected"));
    if (!r)
        return {};
    // The name and the fixed label form one legacy() piece and the accounting year a separate
    // plain() piece, so the two kinds of text are never merged into one string. The label brings
    // its own leading blanks to stand clear of the name.
    return MessageText().legacy(r->value(0).toString() + t(u"  kalaavaQaI :")).plain(r->value(1).toString());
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
// Accompanies a positive answer from admit(), so a message in an Admission does not by itself mean
// refusal; the flag has to be read.
QString granted()
{
    return QStringLiteral("Access Granted");
}
} // namespace menutext

} // namespace kovrel
