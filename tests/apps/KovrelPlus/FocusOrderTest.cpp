// Each screen opened as the program opens it, on a new installation with a few members, and walked by the key
// its users move with (Enter, which the screens turn into Tab, or Tab itself): the controls the focus lands on,
// one after another, are the screen's focus order. A value is typed where a box keeps the focus until it has one.
#include "Screens.h"

#include "accounts/screens/AccountLedgerReport.h"
#include "accounts/screens/QuickVoucherForm.h"
#include "accounts/screens/ReportDayBook.h"
#include "accounts/screens/frmAccountMaster.h"
#include "accounts/screens/frmGroupMaster.h"
#include "accounts/screens/frmReportCashBook.h"
#include "advances/screens/frmUchalEntryForm.h"
#include "advances/screens/frmUchalVouchers.h"
#include "billing/screens/frmDudhBill.h"
#include "billing/screens/frmReportMilkPayments.h"
#include "billing/screens/frmReportMilkPaymentsRegister.h"
#include "bonus/screens/frmBonusPayments.h"
#include "bonus/screens/frmReportPaymentList.h"
#include "collection/CollectionRows.h"
#include "collection/FatCharts.h"
#include "collection/screens/frmCollectionFatSNFLtr.h"
#include "collection/screens/frmCollectionGate.h"
#include "collection/screens/frmCollectionSNF.h"
#include "collection/screens/frmMemberwiseDataEntry.h"
#include "collection/screens/frmMilkCollections.h"
#include "company/CompanyLogin.h"
#include "company/screens/frmPassWord.h"
#include "company/screens/frmSelectCompanyNew.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmAppDate.h"
#include "core/screens/frmNarrations.h"
#include "exchange/screens/FTP.h"
#include "exchange/screens/frmIOTool.h"
#include "feed/screens/FeedBillForm.h"
#include "feed/screens/frmKhadyaMaster.h"
#include "feed/screens/frmReportStock.h"
#include "members/Members.h"
#include "members/screens/frmCustomers.h"
#include "members/screens/frmMemOpBal.h"
#include "members/screens/frmMembers.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "previous-edition/screens/frmNewMilkPayment.h"
#include "rates/PurchaseCharts.h"
#include "rates/screens/frmFatSnfRateToolNew.h"
#include "rates/screens/frmOverRateAsFat.h"
#include "sales/screens/PackSaleScreens.h"
#include "settings/screens/frmAutoSettings.h"
#include "settings/screens/frmPersonalSetting.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

namespace kovrel::test {

namespace {

using namespace collection;

// One control of a walk: its name in the screen's code, how to find it, and what is typed into it before the key.
struct Stop {
    const char* name;
    QWidget* (*find)(Form&);
    const char* typed = nullptr;
};

// The control of screen class S held in its member; nothing when the registry built another class.
template <class S, auto member>
QWidget* control(Form& f)
{
    auto* s = dynamic_cast<S*>(&f);
    return s ? s->*member : nullptr;
}
Stop stop(const char* name, QWidget* (*find)(Form&), const char* typed = nullptr)
{
    return Stop{name, find, typed};
}
// The same for one box of a row of boxes.
template <class S, auto member, size_t i>
QWidget* controlAt(Form& f)
{
    auto* s = dynamic_cast<S*>(&f);
    return s ? (s->*member)[i] : nullptr;
}
#define AT(S, m) stop(#m, control<S, &S::m>)
#define AT_ROW(S, m, i, name) stop(name, controlAt<S, &S::m, i>)
#define TYPE(S, m, text) stop(#m, control<S, &S::m>, text)

struct Walk {
    const char* screen;
    // Enter, as the users move; Tab where Enter would press a button before the order ends (a report's button).
    Qt::Key key;
    // The controls in order; the screen opens with the focus in the first.
    std::vector<Stop> order;
    // What the screen needs beyond the members to move on (charts, settings).
    void (*prepare)(Database&) = nullptr;
    // For a screen with a saved state: the key pressed once more on the order's last stop saves the entry into
    // this table, and the focus is then in back's first stop; Shift+Tab goes through the others.
    const char* savedIn = nullptr;
    std::vector<Stop> back = {};
    // A quick voucher is opened as this line of the main menu's voucher list opens it, with what it hands over;
    // without one the screen is opened by its name.
    const char16_t* voucherLine = nullptr;
    // What the screen's opener hands over, when it is opened by its name.
    HandOver handOver = {};
};

// The walk's name: its screen's, and the kind a voucher line hands over.
std::string walkName(const Walk& w)
{
    std::string name = w.screen;
    if (w.voucherLine) {
        const HandOver h = MenuModel(MenuConditions::fromRunTime())
                               .action(MenuList::QuickVouchers, QString::fromUtf16(w.voucherLine))
                               .handOver;
        name += "_" + h.voucherKind.value_or(QString()).remove(QLatin1Char(' ')).toStdString();
    }
    return name;
}

void PrintTo(const Walk& w, std::ostream* os)
{
    *os << walkName(w);
}

// A quick voucher by keys: the date as the kind gives it, then the accounts, the amount and the narration as
// offered, and Enter on the save button. The next voucher begins at the date, whose leaving (Shift+Tab too) sends
// the focus to the party's code, the cash account kept.
#define QV(m) AT(QuickVoucherForm, m)
#define QV_TYPE(m, text) TYPE(QuickVoucherForm, m, text)

// The pouring screens: date as it stands, shift, number as offered, a member of both animals, the animal key,
// litres and fat; the name box is passed over once the number has found the member. Once that pouring is saved
// the next begins at the number, and Shift+Tab goes back through the shift and the date to the screen's tools.
const Walk kWalks[] = {
    {"frmCollectionSNF",
     Qt::Key_Return,
     {AT(frmCollectionSNF, maskDate), TYPE(frmCollectionSNF, txtTime, "1"), AT(frmCollectionSNF, txtCollectionNo),
      TYPE(frmCollectionSNF, txtMemberNo, "17"), TYPE(frmCollectionSNF, txtAnimal, "1"),
      TYPE(frmCollectionSNF, txtLiters, "10"), TYPE(frmCollectionSNF, txtFat, "4.5"), AT(frmCollectionSNF, txtRate),
      AT(frmCollectionSNF, cmdGo)},
     [](Database& db) {
         runtime().gSnfMode = QStringLiteral("NOSNF");
         rates::WriteChartCell(db, rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
     },
     "MilkCollections",
     {AT(frmCollectionSNF, txtCollectionNo), AT(frmCollectionSNF, txtTime), AT(frmCollectionSNF, maskDate),
      AT(frmCollectionSNF, cmdAutoSetting), AT(frmCollectionSNF, Command1), AT(frmCollectionSNF, Command3)}},
    // The order is the screen's own: the fat first, then the SNF, then the litres.
    {"frmCollectionFatSNFLtr",
     Qt::Key_Return,
     {AT(frmCollectionFatSNFLtr, maskDate), TYPE(frmCollectionFatSNFLtr, txtTime, "1"),
      AT(frmCollectionFatSNFLtr, txtCollectionNo), TYPE(frmCollectionFatSNFLtr, txtMemberNo, "17"),
      TYPE(frmCollectionFatSNFLtr, txtAnimal, "1"), TYPE(frmCollectionFatSNFLtr, txtFat, "4.0"),
      TYPE(frmCollectionFatSNFLtr, txtSNF, "8.2"), TYPE(frmCollectionFatSNFLtr, txtLiters, "10"),
      AT(frmCollectionFatSNFLtr, txtRate), AT(frmCollectionFatSNFLtr, cmdGo)},
     [](Database& db) {
         runtime().gSnfMode = QStringLiteral("YESSNF");
         runtime().gLactoScanner = QStringLiteral("NO");
         db.execute(QStringLiteral("UPDATE AutoSettings SET FatRateType = ?, ShowPreviousFat = ? WHERE CompanyId = 1"),
                    {FatAndSnfPricing, No});
         rates::WriteChartCell(db, rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.0, 8.2, 30);
     },
     "MilkCollections",
     {AT(frmCollectionFatSNFLtr, txtCollectionNo), AT(frmCollectionFatSNFLtr, txtTime),
      AT(frmCollectionFatSNFLtr, maskDate), AT(frmCollectionFatSNFLtr, cmdAmtOrder),
      AT(frmCollectionFatSNFLtr, cmdRateOrder), AT(frmCollectionFatSNFLtr, cmdLtrOrder),
      AT(frmCollectionFatSNFLtr, CmdSNFOrder), AT(frmCollectionFatSNFLtr, CmdCLROrder),
      AT(frmCollectionFatSNFLtr, cmdFatOrder)}},
    {"frmMilkCollections",
     Qt::Key_Return,
     {AT(frmMilkCollections, maskDate), TYPE(frmMilkCollections, txtTime, "1"), AT(frmMilkCollections, txtCollectionNo),
      TYPE(frmMilkCollections, txtMemberNo, "17"), TYPE(frmMilkCollections, txtAnimal, "1"),
      TYPE(frmMilkCollections, txtLiters, "10"), TYPE(frmMilkCollections, txtFat, "4.5"),
      AT(frmMilkCollections, txtRate), AT(frmMilkCollections, cmdGo)},
     [](Database& db) {
         addFatVersion(db, QDate(2026, 4, 1), {{"gaava", "4.5", "20", "30"}});
     },
     "MilkCollections",
     {AT(frmMilkCollections, txtCollectionNo), AT(frmMilkCollections, txtTime), AT(frmMilkCollections, maskDate),
      AT(frmMilkCollections, Command3), AT(frmMilkCollections, cmdPrinterOnOff), AT(frmMilkCollections, cmdAutoFat),
      AT(frmMilkCollections, cmdAutoLiter)}},
    // The centre screen: the fat-only entry, each pouring priced from its member's centre's rows.
    {"frmCollectionGate",
     Qt::Key_Return,
     {AT(frmCollectionGate, maskDate), TYPE(frmCollectionGate, txtTime, "1"), AT(frmCollectionGate, txtCollectionNo),
      TYPE(frmCollectionGate, txtMemberNo, "17"), TYPE(frmCollectionGate, txtAnimal, "1"),
      TYPE(frmCollectionGate, txtLiters, "10"), TYPE(frmCollectionGate, txtFat, "4.5"), AT(frmCollectionGate, txtRate),
      AT(frmCollectionGate, cmdGo)},
     [](Database& db) {
         addFatVersion(db, QDate(2026, 4, 1), {{"gaava", "4.5", "20", "30"}});
     },
     "MilkCollections",
     {AT(frmCollectionGate, txtCollectionNo), AT(frmCollectionGate, txtTime), AT(frmCollectionGate, maskDate),
      AT(frmCollectionGate, Command1)}},
    // Members: a new member by cash, the centre asked only in the edition that keeps centres; a cash member goes from
    // the payment type to the closing balance, then to the save button.
    {"frmMembers",
     Qt::Key_Return,
     {AT(frmMembers, cmdAdd), AT(frmMembers, txtMemberNo), TYPE(frmMembers, ComboMemberName, "gaNaoSa"),
      AT(frmMembers, TxtAddress), AT(frmMembers, ComboCity), TYPE(frmMembers, txtAnimal, "1"),
      AT(frmMembers, txtPaymentType), AT(frmMembers, txtClosingBalance), AT(frmMembers, txtClosingDorC),
      AT(frmMembers, cmdAdd)},
     [](Database&) { runtime().gEditionCode = QStringLiteral("PS"); }},
    // A new customer: the number is given, so the name comes first; a cow customer has no buffalo litres.
    {"frmCustomers",
     Qt::Key_Return,
     {AT(frmCustomers, cmdAdd), TYPE(frmCustomers, ComboCustomerName, "gaNaoSa"), TYPE(frmCustomers, txtAnimal, "1"),
      TYPE(frmCustomers, txtCustomerType, "1"), AT(frmCustomers, txtCowOpeningLits), AT(frmCustomers, cmdCancel)}},
    {"frmMemOpBal",
     Qt::Key_Tab,
     {AT(frmMemOpBal, TxtCRCode), AT(frmMemOpBal, CmbCRName), AT(frmMemOpBal, txtThevBal),
      AT(frmMemOpBal, txtDudhPurBal), AT(frmMemOpBal, txtAdvanceBal), AT(frmMemOpBal, txtKhadyaBal),
      AT(frmMemOpBal, cmdSave), AT(frmMemOpBal, cmdExit)}},
    // Bills: one member's bill, the method chosen first; the member has his accounts and a pouring in the period.
    {"frmDudhBill",
     Qt::Key_Return,
     {TYPE(frmDudhBill, cmbDudhBillSingleOrMulti, "ek"), AT(frmDudhBill, Command1), AT(frmDudhBill, cmdNew),
      TYPE(frmDudhBill, MaskFromDate, "01042026"), AT(frmDudhBill, MaskToDate), AT(frmDudhBill, txtBillNo),
      TYPE(frmDudhBill, txtMemberNo, "5"), AT(frmDudhBill, ComboMemberName), AT(frmDudhBill, txtDepositPlus),
      AT_ROW(frmDudhBill, txtUchalMinus, 0, "txtUchalMinus1"), AT_ROW(frmDudhBill, txtUchalMinus, 1, "txtUchalMinus2"),
      AT_ROW(frmDudhBill, txtUchalMinus, 2, "txtUchalMinus3"), AT_ROW(frmDudhBill, txtUchalMinus, 3, "txtUchalMinus4"),
      AT(frmDudhBill, txtGrossBill), AT(frmDudhBill, txtEkunNave), AT(frmDudhBill, txtDiscount),
      AT(frmDudhBill, txtNetBill), AT(frmDudhBill, txtCurrentBalance), AT(frmDudhBill, cmdNew)},
     [](Database& db) {
         members::MemberEntry e;
         e.memberNo = 5;
         e.memberName = QStringLiteral("rama");
         e.animal = members::Both;
         e.paymentType = members::Cash;
         e.city = QStringLiteral("gaava");
         EXPECT_TRUE(members::addMember(db, 1, e));
         db.execute(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, "
                                   "CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount) "
                                   "VALUES (1, ?, ?, 1, 5, 'rama', ?, 10, 4.0, 30, 300)"),
                    {QDate(2026, 4, 1), Morning, Cow});
     }},
    // The older payment screen: the period and bill boxes stay closed until a run is worked out, and Tab keeps to the
    // range page over the one-member page.
    {"frmNewMilkPayment",
     Qt::Key_Tab,
     {AT(frmNewMilkPayment, cmbPaymentType), AT(frmNewMilkPayment, cmdCalculate), AT(frmNewMilkPayment, Command2),
      AT(frmNewMilkPayment, DataGridPayment), AT(frmNewMilkPayment, DataGridMembers),
      AT(frmNewMilkPayment, chkInstallment), AT(frmNewMilkPayment, chkInstallment1)}},
    // Vouchers: the chooser, then a new voucher of one advance line.
    {"frmUchalVouchers",
     Qt::Key_Return,
     {AT(frmUchalVouchers, OptUchalEntry), AT(frmUchalVouchers, Command1), AT(frmUchalVouchers, cmdAdd),
      AT(frmUchalVouchers, MaskTranDate), TYPE(frmUchalVouchers, txtMemberNo, "15"),
      AT(frmUchalVouchers, ComboMemberName), TYPE(frmUchalVouchers, ComboUchalTypes, "]cala"),
      TYPE(frmUchalVouchers, txtUchalAmount, "100"), AT(frmUchalVouchers, cmdGo)}},
    // A new feed sheet: the sheet number is given.
    {"frmUchalEntryForm",
     Qt::Key_Return,
     {AT(frmUchalEntryForm, cmdAdd), AT(frmUchalEntryForm, MaskTranDate), TYPE(frmUchalEntryForm, txtMemberNo, "15"),
      AT(frmUchalEntryForm, ComboMemberName), AT(frmUchalEntryForm, cmbKhyadyaName), AT(frmUchalEntryForm, txtQty),
      AT(frmUchalEntryForm, txtRate), AT(frmUchalEntryForm, txtUchal2), AT(frmUchalEntryForm, txtUchal3),
      AT(frmUchalEntryForm, txtUchal4), AT(frmUchalEntryForm, txtAmount)}},
    {"frmMemberwiseDataEntry",
     Qt::Key_Return,
     {AT(frmMemberwiseDataEntry, maskDate), AT(frmMemberwiseDataEntry, MaskEdBox1),
      TYPE(frmMemberwiseDataEntry, txtTime, "1"), TYPE(frmMemberwiseDataEntry, txtMemberNo, "17"),
      AT(frmMemberwiseDataEntry, ComboMemberName), TYPE(frmMemberwiseDataEntry, txtAnimal, "1"),
      AT(frmMemberwiseDataEntry, Command1)}},
    // Feed: a new bill, a new item (its code is given).
    {"frmKhadyaSale",
     Qt::Key_Return,
     {AT(frmKhadyaSale, cmdAdd), AT(frmKhadyaSale, mskDate), AT(frmKhadyaSale, txtJavakNo),
      TYPE(frmKhadyaSale, txtMemberNo, "15"), AT(frmKhadyaSale, cmbMemberName), AT(frmKhadyaSale, txtSrNo),
      AT(frmKhadyaSale, txtKhadyaCode), AT(frmKhadyaSale, cmbKhyadyaName), AT(frmKhadyaSale, txtQty),
      AT(frmKhadyaSale, txtRate), AT(frmKhadyaSale, txtTotal), AT(frmKhadyaSale, cmdAddInfo)}},
    {"frmKhadyaPurchase",
     Qt::Key_Return,
     {AT(frmKhadyaPurchase, cmdAdd), AT(frmKhadyaPurchase, mskDate), AT(frmKhadyaPurchase, txtJavakNo),
      AT(frmKhadyaPurchase, txtMemberNo), AT(frmKhadyaPurchase, cmbMemberName), AT(frmKhadyaPurchase, txtSrNo),
      AT(frmKhadyaPurchase, txtKhadyaCode), AT(frmKhadyaPurchase, cmbKhyadyaName), AT(frmKhadyaPurchase, txtQty),
      AT(frmKhadyaPurchase, txtRate), AT(frmKhadyaPurchase, txtTotal), AT(frmKhadyaPurchase, cmdAddInfo)}},
    {"frmKhadyaMaster",
     Qt::Key_Return,
     {AT(frmKhadyaMaster, cmdAdd), TYPE(frmKhadyaMaster, cmbKhyadyaName, "paoMD"), AT(frmKhadyaMaster, txtPurchaseRate),
      AT(frmKhadyaMaster, txtSalesRate), AT(frmKhadyaMaster, txtOpQty), AT(frmKhadyaMaster, txtClQty),
      AT(frmKhadyaMaster, cmdAdd)}},
    {"frmReportStock",
     Qt::Key_Tab,
     {AT(frmReportStock, MBDate), AT(frmReportStock, CmdReport), AT(frmReportStock, CmdExit)}},
    // Rates: the save button opens only as the buffalo rate is left, so the first walk reaches it past the steps.
    {"frmOverRateAsFat",
     Qt::Key_Return,
     {AT(frmOverRateAsFat, txtMemNo), AT(frmOverRateAsFat, txtFat), AT(frmOverRateAsFat, txtCowRate),
      AT(frmOverRateAsFat, txtBuffRate), AT(frmOverRateAsFat, txtCowIncrement), AT(frmOverRateAsFat, txtBuffIncrement),
      AT(frmOverRateAsFat, cmdGo)}},
    // The order is the screen's own: its controls as laid out.
    {"frmFatSnfRateToolNew",
     Qt::Key_Return,
     {AT(frmFatSnfRateToolNew, Combo1), AT(frmFatSnfRateToolNew, Combo2), AT(frmFatSnfRateToolNew, maskDate),
      TYPE(frmFatSnfRateToolNew, txtFat1, "3.0"), TYPE(frmFatSnfRateToolNew, txtFat2, "5.0"),
      TYPE(frmFatSnfRateToolNew, txtBaseRate, "20"), TYPE(frmFatSnfRateToolNew, txtFatPlusMinus, "0.5"),
      AT(frmFatSnfRateToolNew, Command1)}},
    // Settings: the member's fields of the groups this company shows.
    {"frmPersonalSetting",
     Qt::Key_Tab,
     {AT(frmPersonalSetting, txtMemberNo), AT(frmPersonalSetting, txtCowThev), AT(frmPersonalSetting, cmbCowThevPrakar),
      AT(frmPersonalSetting, txtBuffThev), AT(frmPersonalSetting, cmbBuffThevPrakar),
      AT(frmPersonalSetting, txtUchal1Installment), AT(frmPersonalSetting, txtUchal2Installment),
      AT(frmPersonalSetting, txtUchal3Installment), AT(frmPersonalSetting, txtEkunUchalInstallment),
      AT(frmPersonalSetting, cmdGo), AT(frmPersonalSetting, vkCommand1), AT(frmPersonalSetting, vkCommand2)}},
    // Enter brings the second tab to the front after the repeat tick; it passes the preview button by.
    {"frmAutoSettings",
     Qt::Key_Return,
     {AT(frmAutoSettings, ComboAutoLiters), AT(frmAutoSettings, ComboAutoFat), AT(frmAutoSettings, ComboPrintStatus),
      AT(frmAutoSettings, ComboReceipt), AT(frmAutoSettings, cmdReceipt), AT(frmAutoSettings, cmbPrevFat),
      AT(frmAutoSettings, cmbCollDetails), AT(frmAutoSettings, CheckRepeatCol),
      AT(frmAutoSettings, ComboPaymentDuration), AT(frmAutoSettings, CmdBill), AT(frmAutoSettings, OptionAddThev),
      AT(frmAutoSettings, OptionPayable), AT(frmAutoSettings, OptionPayIt), AT(frmAutoSettings, OptionDiscount),
      AT(frmAutoSettings, txtCow), AT(frmAutoSettings, txtBuff), AT(frmAutoSettings, CmdSave)}},
    // Accounts: a new group, then a new account of group 1 (the party's box is shown only for debtors and creditors).
    {"frmGroupMaster",
     Qt::Key_Return,
     {AT(frmGroupMaster, CmdNew), AT(frmGroupMaster, TxtGroupCode), TYPE(frmGroupMaster, CmbGroupName, "navaa"),
      TYPE(frmGroupMaster, CmbBaseGroup, "Current Assets"), TYPE(frmGroupMaster, CmbStatement, "Balance Sheet"),
      TYPE(frmGroupMaster, CmbLocation, "Assets"), TYPE(frmGroupMaster, CmbCrDr, "DR"),
      AT(frmGroupMaster, CmbGuideLine), AT(frmGroupMaster, CmdNew)}},
    {"frmAccountMaster",
     Qt::Key_Return,
     {AT(frmAccountMaster, CmdNew), TYPE(frmAccountMaster, TxtGroupCode, "1"), AT(frmAccountMaster, CmbGroupName),
      AT(frmAccountMaster, TxtAccNo), TYPE(frmAccountMaster, CmbAccName, "navaa"), AT(frmAccountMaster, TxtOpBal),
      AT(frmAccountMaster, CmbOpBal), AT(frmAccountMaster, TxtClBal), AT(frmAccountMaster, CmbClBal),
      AT(frmAccountMaster, CmdNew)}},
    // The bill printing screen in its bill mode: the summary's boxes are hidden.
    {"frmReportMilkPayments",
     Qt::Key_Tab,
     {TYPE(frmReportMilkPayments, MaskUserDate, "10042026"), TYPE(frmReportMilkPayments, txtFromNo, "15"),
      TYPE(frmReportMilkPayments, txtToNo, "17"), AT(frmReportMilkPayments, cmbNamuna),
      AT(frmReportMilkPayments, Command1), AT(frmReportMilkPayments, cmdExit)}},
    // The order is the screen's own: its controls as laid out.
    {"AccountLedgerReport",
     Qt::Key_Tab,
     {AT(AccountLedgerReport, MBFromDate), AT(AccountLedgerReport, MBToDate), AT(AccountLedgerReport, TxtVendorCode),
      AT(AccountLedgerReport, CmbVendorName), AT(AccountLedgerReport, CmdReport), AT(AccountLedgerReport, CmdExit)}},
    // The bonus run: the order is the screen's own, its inputs as laid out.
    {"frmBonusPayments",
     Qt::Key_Tab,
     {TYPE(frmBonusPayments, maskFromDate, "01042026"), TYPE(frmBonusPayments, maskToDate, "10042026"),
      TYPE(frmBonusPayments, txtFromAcNo, "15"), TYPE(frmBonusPayments, txtToAcNo, "17"),
      AT(frmBonusPayments, cmbMilkType), AT(frmBonusPayments, txtCowBonusRate), AT(frmBonusPayments, txtBuffBonusRate),
      AT(frmBonusPayments, chkAdvanceBalance), AT(frmBonusPayments, cmdGo), AT(frmBonusPayments, Command1),
      AT(frmBonusPayments, Command2)}},
    // The bill register: its end date follows the period; the options and the list serve other reports.
    {"frmReportMilkPaymentsRegister",
     Qt::Key_Tab,
     {TYPE(frmReportMilkPaymentsRegister, MaskFromDate, "01042026"),
      TYPE(frmReportMilkPaymentsRegister, txtFromNo, "15"), TYPE(frmReportMilkPaymentsRegister, txtToNo, "17"),
      AT(frmReportMilkPaymentsRegister, CmdReport), AT(frmReportMilkPaymentsRegister, Check1),
      AT(frmReportMilkPaymentsRegister, Command1), AT(frmReportMilkPaymentsRegister, cmdExit)}},
    // Company and start-up.
    {"frmPassWord",
     Qt::Key_Return,
     {TYPE(frmPassWord, txtUserName, "raama"), TYPE(frmPassWord, txtPassWord, "gupta"), AT(frmPassWord, cmdExit)},
     [](Database& db) {
         db.execute(QStringLiteral("UPDATE CompanyMaster SET UserName = ?, PassWord = ? WHERE CompanyId = 1"),
                    {QStringLiteral("raama"), companylogin::hashPassword(QStringLiteral("gupta"))});
     },
     nullptr,
     {},
     nullptr,
     [] {
         HandOver h;
         h.company = 1;
         return h;
     }()},
    {"frmAppDate", Qt::Key_Return, {AT(frmAppDate, MaskAppDate), AT(frmAppDate, cmdExit)}},
    {"frmNarrations", Qt::Key_Return, {AT(frmNarrations, txtNarration), AT(frmNarrations, cmdExit)}},
    // The order is the screen's own: its controls as laid out.
    {"frmSelectCompanyNew",
     Qt::Key_Tab,
     {AT(frmSelectCompanyNew, ItemView), AT(frmSelectCompanyNew, chkPrevBal), AT(frmSelectCompanyNew, chkAccItem),
      AT(frmSelectCompanyNew, vkCmdNewYear), AT(frmSelectCompanyNew, ListCompanyNames)}},
    // Reports; the orders are the screens' own, their controls as laid out.
    {"ReportDayBook",
     Qt::Key_Tab,
     {AT(ReportDayBook, MBFromDate), AT(ReportDayBook, MBToDate), AT(ReportDayBook, ChkSimple),
      AT(ReportDayBook, ChkGroup), AT(ReportDayBook, CmdReport), AT(ReportDayBook, CmdExit)}},
    {"frmReportCashBook",
     Qt::Key_Return,
     {TYPE(frmReportCashBook, MaskFromDate, "01052026"), AT(frmReportCashBook, MaskToDate),
      AT(frmReportCashBook, ComboAccountName), AT(frmReportCashBook, cmdPrint)}},
    {"frmReportPaymentList",
     Qt::Key_Tab,
     {AT(frmReportPaymentList, MaskFromDate), AT(frmReportPaymentList, Option1), AT(frmReportPaymentList, mbChequedate),
      AT(frmReportPaymentList, cmdReport), AT(frmReportPaymentList, cmdExit)}},
    {"frmBillReport",
     Qt::Key_Tab,
     {AT(frmBillReport, TxtCustomerNo), AT(frmBillReport, MBDate), AT(frmBillReport, CmdReport),
      AT(frmBillReport, CmdExit)}},
    {"frmRemainingPayment",
     Qt::Key_Tab,
     {AT(frmRemainingPayment, MBDate), AT(frmRemainingPayment, CmdReport), AT(frmRemainingPayment, CmdExit)}},
    {"frmDailyBillReport",
     Qt::Key_Tab,
     {AT(frmDailyBillReport, cmbRoute), AT(frmDailyBillReport, MBDate), AT(frmDailyBillReport, CmdReport),
      AT(frmDailyBillReport, CmdExit)}},
    {"frmCommonReportDialog",
     Qt::Key_Tab,
     {AT(frmCommonReportDialog, MaskFromDate), AT(frmCommonReportDialog, MaskEdBox1),
      AT(frmCommonReportDialog, txtCustomerNo), TYPE(frmCommonReportDialog, ComboCustomerName, "gaNaoSa"),
      AT(frmCommonReportDialog, Command1), AT(frmCommonReportDialog, Command2)}},
    // Exchange: the app server screen, then the import-export tool (its order the screen's own, as laid out).
    {"FTP",
     Qt::Key_Tab,
     {AT(FTP, Command1), AT(FTP, cmbDevice), AT(FTP, cmbcity), AT(FTP, Command6), AT(FTP, Command8), AT(FTP, Command7),
      TYPE(FTP, maskDate, "05062026"), TYPE(FTP, txtTime, "1"), AT(FTP, vkCommand1), AT(FTP, MaskEdBox1),
      AT(FTP, vkCommand2)}},
    {"frmIOTool",
     Qt::Key_Tab,
     {AT(frmIOTool, Combo1), AT(frmIOTool, cmbcity), AT(frmIOTool, chkUseWiFi), AT(frmIOTool, txtIPAddress),
      AT(frmIOTool, Command6), AT(frmIOTool, SSTab1), AT(frmIOTool, txtMNoFrom), AT(frmIOTool, txtMNoTo),
      AT(frmIOTool, Command1), AT(frmIOTool, Command2)}},
    // The cash payment opens with the cash code alone: the date hands the focus to it, and leaving it brings the
    // cash account's name; the paid account follows.
    {"frmQuickVoucherCashP",
     Qt::Key_Return,
     {QV(MBDate), QV(TxtCRCode), QV(CmbCRName), QV(TxtTransID), QV_TYPE(TxtDRCode, "3"), QV(CmbDRName),
      QV_TYPE(txtAmount, "300"), QV(CmbNarration), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtDRCode)},
     u"raoK naavao"},
    // With the cash side kept, the date hands the focus to the party's code.
    {"frmQuickVoucher",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtCRCode, "4"), QV(CmbCRName), QV_TYPE(txtAmount, "250"), QV(CmbNarration), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtCRCode)},
     u"raoK jamaa"},
    {"frmQuickVoucherCheque",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtDRCode, "3"), QV(CmbDRName), QV_TYPE(TxtCRCode, "2"), QV(CmbCRName),
      QV_TYPE(txtAmount, "500"), QV(CmbNarration), QV_TYPE(TxtChequeeNo, "123456"), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtDRCode)},
     u"caook naavao"},
    {"frmQuickVoucherCheque",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtDRCode, "2"), QV(CmbDRName), QV_TYPE(TxtCRCode, "4"), QV(CmbCRName),
      QV_TYPE(txtAmount, "500"), QV(CmbNarration), QV_TYPE(TxtChequeeNo, "123456"), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtDRCode)},
     u"caook jamaa"},
    {"frmQuickVoucherCashP",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtDRCode, "2"), QV(CmbDRName), QV_TYPE(txtAmount, "1000"), QV(CmbNarration), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtDRCode)},
     u"ba\u00D0k jamaa"},
    {"frmQuickVoucher",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtCRCode, "2"), QV(CmbCRName), QV_TYPE(txtAmount, "1000"), QV(CmbNarration), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtCRCode)},
     u"ba\u00D0k naavao"},
    // Neither account of a journal is a bank's: the cheque number stays closed.
    {"frmQuickVoucherCheque",
     Qt::Key_Return,
     {QV(MBDate), QV_TYPE(TxtDRCode, "3"), QV(CmbDRName), QV_TYPE(TxtCRCode, "4"), QV(CmbCRName),
      QV_TYPE(txtAmount, "75"), QV(CmbNarration), QV(CmdNew)},
     nullptr,
     "OtherPaymentReceipt",
     {QV(MBDate), QV(TxtDRCode)},
     u"jana-la"},
};

// The control a focused widget stands for: the combo or spin box it is part of, the tab widget whose tabs it is,
// or itself.
QWidget* standsFor(QWidget* w, const QWidget* screen)
{
    if (qobject_cast<QTabBar*>(w) && qobject_cast<QTabWidget*>(w->parentWidget()))
        return w->parentWidget();
    for (QWidget* p = w; p && p != screen; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return p;
    return w;
}

class FocusOrderTest : public CollectionRows<InstallationTest>, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        registerAllScreens();
        // A server station with no scale or analyser, so the pouring screens wait for typed values.
        RunTimeState& rt = runtime();
        rt.gCompanyId = 1;
        rt.gAppDate = day;
        rt.gInstallRole = QStringLiteral("SERVER");
        rt.gAutoFat = No;
        rt.gAutoLiters = No;
        addMember(15, QStringLiteral("raama"), Cow);
        addMember(16, QStringLiteral("saama"), Buffalo);
        addMember(17, QStringLiteral("daamu"), BothAnimals);
        if (GetParam().prepare)
            GetParam().prepare(db());
    }
    void TearDown() override
    {
        MessageService::setBatchMode(false);
        InstallationTest::TearDown();
    }
};

// The name of the control that has the focus: the walk's own name for it, else its object name or class and place.
QString focusedName(const QWidget* screen, const QHash<QWidget*, QString>& names)
{
    // A combo box's open list stands for the box.
    QWidget* w = drive::focused();
    if (!w)
        return QStringLiteral("(no focus)");
    if (w->window() != screen)
        return QStringLiteral("(another window: %1)").arg(QString::fromLatin1(w->window()->metaObject()->className()));
    w = standsFor(w, screen);
    if (names.contains(w))
        return names.value(w);
    const QPoint at = w->mapTo(w->window(), QPoint());
    return QStringLiteral("%1 (%2 at %3,%4)")
        .arg(w->objectName().isEmpty() ? QStringLiteral("unnamed") : w->objectName(),
             QString::fromLatin1(w->metaObject()->className()))
        .arg(at.x())
        .arg(at.y());
}

// Walks the screen of the test's walk with the key given, saves where the walk saves, and goes back.
void walkOn(Database& db, const Walk& walk, Qt::Key key, Qt::KeyboardModifiers modifiers, Form* form)
{
    QHash<QWidget*, QString> names;
    QStringList expected;
    for (const Stop& s : walk.order) {
        QWidget* w = s.find(*form);
        ASSERT_TRUE(w) << walk.screen << " has no " << s.name;
        names.insert(w, QString::fromLatin1(s.name));
        expected << QString::fromLatin1(s.name);
    }
    CloseOthers closer(form);

    // Each key moves the focus on to the next control of the order; a box that keeps it stops the walk there.
    QStringList seen{focusedName(form, names)};
    for (size_t i = 0; i + 1 < walk.order.size() && form->isVisible() && QApplication::focusWidget(); ++i) {
        if (const char* typed = walk.order[i].typed; typed && seen.constLast() == QLatin1String(walk.order[i].name))
            drive::typeInto(drive::focused(), QString::fromUtf8(typed));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
        seen << focusedName(form, names);
    }
    EXPECT_EQ(seen.join(QStringLiteral(" > ")).toStdString(), expected.join(QStringLiteral(" > ")).toStdString());

    // After the save, backwards from where the next entry begins.
    if (walk.savedIn && form->isVisible() && QApplication::focusWidget()) {
        QStringList backExpected;
        for (const Stop& s : walk.back) {
            QWidget* w = s.find(*form);
            ASSERT_TRUE(w) << walk.screen << " has no " << s.name;
            names.insert(w, QString::fromLatin1(s.name));
            backExpected << QString::fromLatin1(s.name);
        }
        const QString table = QString::fromLatin1(walk.savedIn);
        const int before = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt(), before + 1)
            << "the entry was not saved";
        // A printout shown by the save hands the activation back to the screen, as the window manager does.
        if (!QApplication::focusWidget()) {
            QApplication::setActiveWindow(form);
            (void)QTest::qWaitForWindowActive(form, 1000);
            settle();
        }
        QStringList backSeen{focusedName(form, names)};
        for (size_t i = 0; i + 1 < walk.back.size() && form->isVisible() && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            settle();
            backSeen << focusedName(form, names);
        }
        EXPECT_EQ(backSeen.join(QStringLiteral(" < ")).toStdString(),
                  backExpected.join(QStringLiteral(" < ")).toStdString());
    }
}

void walkWith(Database& db, const Walk& walk, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString screen = QString::fromLatin1(walk.screen);
    if (walk.voucherLine) {
        const MenuAction a = MenuModel(MenuConditions::fromRunTime())
                                 .action(MenuList::QuickVouchers, QString::fromUtf16(walk.voucherLine));
        ASSERT_EQ(a.screen, screen);
        bool walked = false;
        onNextModal([&](QWidget* shown) {
            walked = true;
            auto* form = qobject_cast<Form*>(shown);
            ASSERT_TRUE(form);
            settle();
            walkOn(db, walk, key, modifiers, form);
            form->reject();
        });
        ScreenRegistry::openModal(screen, a.handOver);
        EXPECT_TRUE(walked) << walk.screen << " did not open";
        settle();
        return;
    }
    std::unique_ptr<Form> form = ScreenRegistry::create(screen, nullptr, walk.handOver);
    ASSERT_TRUE(form) << walk.screen << " is not registered";
    showScreen(*form);
    settle();
    walkOn(db, walk, key, modifiers, form.get());
    form->hide();
    form.reset();
    settle();
}

TEST_P(FocusOrderTest, FollowsTheScreensOrder)
{
    walkWith(db(), GetParam(), GetParam().key, Qt::NoModifier);
}

INSTANTIATE_TEST_SUITE_P(Screens, FocusOrderTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return walkName(info.param); });

// The number pad's Enter comes with the keypad modifier; the operators key their figures on it, and it moves on,
// presses and saves as the main Enter does.
class NumberPadEnterTest : public FocusOrderTest {};

TEST_P(NumberPadEnterTest, GoesTheSameWayAsTheMainEnter)
{
    walkWith(db(), GetParam(), Qt::Key_Enter, Qt::KeypadModifier);
}

std::vector<Walk> walksByEnter()
{
    std::vector<Walk> byEnter;
    std::copy_if(std::begin(kWalks), std::end(kWalks), std::back_inserter(byEnter),
                 [](const Walk& w) { return w.key == Qt::Key_Return; });
    return byEnter;
}

INSTANTIATE_TEST_SUITE_P(Screens, NumberPadEnterTest, ::testing::ValuesIn(walksByEnter()),
                         [](const ::testing::TestParamInfo<Walk>& info) { return walkName(info.param); });

} // namespace

} // namespace kovrel::test
