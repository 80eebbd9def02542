/*
 * Prints the account ledger of one member for one of five heads. The number box and the name box
 * fill each other when left, and the head box accepts only the fixed words. On a report click the
 * number and head are turned into an account code, the ledger is computed under a report header,
 * and the result is copied into a member statement for printing. A code of 0 stands for no account
 * and ends the run after the header is written.
 */
#include "accounts/screens/frmReportAccLedger.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberLookup.h"
#include "members/MemberStatement.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/text/MessageText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

namespace kovrel {

using namespace accountreports;
using ui::label;
using ui::place;

namespace {

// The five heads as stored, in the order the list shows them.
const QString kAdvance = QStringLiteral("A^Dvhansa");
const QString kMilkSale = QStringLiteral("dUQa iva\u00CBI");
const QString kMilkPurchase = QStringLiteral("dUQa KrodI");
const QString kFeed = QStringLiteral("KaV");
const QString kDeposit = QStringLiteral("zova");
// The list box, the check on leaving it and headAccount share these constants, so a head added
// here also needs its own branch in headAccount, or it is accepted on screen and yields code 0.
const QStringList kHeads = {kAdvance, kMilkSale, kMilkPurchase, kFeed, kDeposit};

// Picks the member's account by an exact match on the head word. An unknown or empty word gives 0,
// which CmdReport_Click treats the same as a member without that account.
qint64 headAccount(const memberstatement::MemberAccounts& a, const QString& word)
{
    if (word == kAdvance)
        return a.advance;
    if (word == kMilkSale)
        return a.dudhSale;
    if (word == kMilkPurchase)
        return a.dudhPurchase;
    if (word == kFeed)
        return a.khadya;
    if (word == kDeposit)
        return a.thev;
    return 0;
}

// The lookup is not tied to the open company, and the rowid order decides which record is taken
// when several share a number.
std::optional<QSqlRecord> memberByNumber(qint64 number)
{
    return members::findMemberRecord(runtime().gConnection, members::By::Number(number), members::Company::Any(),
                                     members::Order::RowId);
}

} // namespace

frmReportAccLedger::frmReportAccLedger(QWidget* parent) : LedgerScreen(parent)
{
    setObjectName(QStringLiteral("frmReportAccLedger"));
    setWindowTitle(QStringLiteral("Account Ledger"));
    place(label(this, QStringLiteral("kalaavaQaI")), 240, 360, 1300, 380);
    place(label(this, QStringLiteral("pasaUna")), 3350, 360, 600, 380);
    place(label(this, QStringLiteral("pya-nt")), 5650, 360, 900, 380);
    place(label(this, QStringLiteral("maombar naM")), 240, 960, 1400, 380);
    place(label(this, QStringLiteral("maombar naava")), 240, 1500, 1400, 380);
    place(label(this, QStringLiteral("p`kar")), 240, 2040, 1400, 380);
    CmbNarration = new QComboBox(this);
    CmbNarration->setEditable(true);
    CmbNarration->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(CmbNarration, 12);
    place(CmbNarration, 1700, 2040, 2500, 400);
    CmbNarration->addItems(kHeads);
    CmbNarration->setCurrentIndex(-1);
    CmbNarration->setEditText(QString());
    // The box is filled and emptied before it is watched, and it is handed to finishLayout only
    // once it is placed.
    watchCombo(CmbNarration);
    finishLayout({CmbNarration});
    guarded([this] { FillMemberNameList(); });
}

// Rebuilds the list in three steps: the shared routine loads the names, they are copied out and
// sorted, and the box is refilled.
void frmReportAccLedger::FillMemberNameList()
{
    // The distinct names as stored, blanks left out; the list sorts itself.
    FillComboDistinct(CmbVendorName, QStringLiteral("MembersMaster"), QStringLiteral("MemberName"));
    QStringList names;
    for (int i = 0; i < CmbVendorName->count(); ++i)
        if (const QString n = CmbVendorName->itemText(i); !n.isEmpty())
            names.append(n);
    names.sort();
    CmbVendorName->clear();
    CmbVendorName->addItems(names);
    // Qt selects the first item when an empty combo box is filled, so the selection and the text
    // are reset to start with no member chosen.
    CmbVendorName->setCurrentIndex(-1);
    CmbVendorName->setEditText(QString());
}

// The end of the period comes from the shared run-time state and is read afresh at each call.
QString frmReportAccLedger::toDateText() const
{
    return runtime().gToDate;
}

// Looks the member up by the typed number and fills in the name. Text that is not numeric becomes
// 0 first. A number above 0 without a member is reported and cleared, while 0 or less without a
// member passes silently and leaves the name box as it was.
void frmReportAccLedger::TxtVendorCode_LostFocus()
{
    if (!numbers::isNumeric(TxtVendorCode->text()))
        TxtVendorCode->setText(QStringLiteral("0"));
    const QString typed = TxtVendorCode->text();
    // The cast drops any fraction, so a value of 12.7 looks up member 12.
    const qint64 number = qint64(numbers::val(typed));
    if (const auto m = memberByNumber(number)) {
        CmbVendorName->setEditText(m->value(QStringLiteral("MemberName")).toString());
    } else if (number > 0) {
        // The message is built from the typed text, so it has to come before the box is cleared.
        MessageService::inform(
            MessageText().plain(typed).legacy(QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka")), this);
        TxtVendorCode->clear();
        focusTo(TxtVendorCode);
    }
}

// The reverse of the number lookup: a known name sets the number. An unknown name empties both
// boxes, so a number left from an earlier member cannot stay beside it.
void frmReportAccLedger::CmbVendorName_LostFocus()
{
    const auto m = members::findMemberRecord(runtime().gConnection, members::By::Name(CmbVendorName->currentText()),
                                             members::Company::Any(), members::Order::RowId);
    if (!m) {
        CmbVendorName->setEditText(QString());
        TxtVendorCode->clear();
        return;
    }
    const QVariant number = m->value(QStringLiteral("MemberNo"));
    // A member stored without a number leaves the number box empty, which CmdReport_Click then
    // stops at.
    TxtVendorCode->setText(number.isNull() ? QString() : number.toString());
}

// Only the head box is checked here. Its text must equal one of the stored heads exactly, so an
// empty box is refused too and takes the focus back.
void frmReportAccLedger::combo_LostFocus(QComboBox* combo)
{
    if (combo != CmbNarration)
        return;
    const QString word = CmbNarration->currentText();
    if (!kHeads.contains(word)) {
        CmbNarration->setEditText(QString());
        focusTo(CmbNarration);
    }
}

// The account of the member and head the screen shows now, whatever was chosen before them.
qint64 frmReportAccLedger::headCodeShown() const
{
    // Without a matching member the accounts keep their default values and the head is looked up
    // in those.
    memberstatement::MemberAccounts accounts;
    if (const auto m = memberByNumber(qint64(numbers::val(TxtVendorCode->text()))))
        accounts = memberstatement::loadAccounts(*m);
    return headAccount(accounts, CmbNarration->currentText());
}

// Checks the three boxes in screen order and moves the focus to the first empty one, then resolves
// the account and prints its ledger.
void frmReportAccLedger::CmdReport_Click()
{
    if (TxtVendorCode->text().isEmpty()) {
        TxtVendorCode->setFocus();
        return;
    }
    if (CmbVendorName->currentText().isEmpty()) {
        CmbVendorName->setFocus();
        return;
    }
    if (CmbNarration->currentText().isEmpty()) {
        CmbNarration->setFocus();
        return;
    }
    // Filled but not numeric text ends the click silently, before it could be converted into a
    // member number.
    if (!numbers::isNumeric(TxtVendorCode->text()))
        return;
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    const QString memberName = CmbVendorName->currentText();
    const QString headWord = CmbNarration->currentText();
    const qint64 headCode = headCodeShown();
    if (headCode == 0) {
        // The member has no account of the head: the period is written, nothing prints.
        ReportHeader h;
        h.companyId = rt.gCompanyId;
        h.from = fromDate();
        h.to = toDate();
        memberstatement::writeReportHeader(db, h);
        return;
    }
    // The ledger is computed inside the callback handed to fillWithHeader, so that routine
    // controls when the query runs in relation to the header.
    const Ledger l = memberstatement::fillWithHeader(
        db, [&] { return accountLedger(db, rt.gCompanyId, headCode, memberName, fromDate(), toDate()); });

    // The member statement's layout, with the head's word as its statement word.
    memberstatement::Statement s;
    // From here the ledger is only copied field by field. The member's name serves both as member
    // name and as account name.
    s.word = headWord;
    s.accountCode = l.code;
    s.memberNo = qint64(numbers::val(TxtVendorCode->text()));
    s.memberName = memberName;
    s.accountName = memberName;
    s.from = l.from;
    s.to = l.to;
    s.nature = l.broughtForward.nature;
    s.opening = l.broughtForward.balance;
    s.openingSide = l.broughtForward.side;
    // The row is filled by position, so the order of these seven values must follow the statement
    // row's own fields.
    for (const LedgerRow& row : l.rows)
        s.rows.append({row.date, row.voucherNo, row.particulars, row.narration, row.debit, row.credit, row.balance});
    s.debits = l.debits;
    s.credits = l.credits;
    s.closing = l.closing.balance;
    s.closingSide = l.closing.side;
    ReportRequest r;
    r.reportName = memberstatement::kAccountReport;
    r.data = memberstatement::reportData(s, rt.gSocietyName);
    // This parameter has to follow the assignment of the report data, which would otherwise
    // replace it.
    r.data.setParameter(QStringLiteral("sType"), headWord);
    r.parent = this;
    // Only a failed run shows a message; a successful one ends without any.
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The ledger could not be printed. ") + result.error, windowTitle(), this);
}

} // namespace kovrel
