/*
 * Lets the user pick a period and a member, fills in the advice from a stored record or from the
 * member's data and bill, then saves and prints it or deletes it. The work hangs on focus: leaving
 * the start date sets the end date, leaving the member number or name runs lookUpMember, and
 * leaving the amount writes it in words. The text boxes are the only state, and cmdAdd_Click reads
 * them back to build the record. The period end and the member number together identify an advice,
 * so the end date must be valid before a member is looked up.
 */
#include "bonus/screens/frmBankRTGS.h"

#include "billing/PaymentPeriod.h"
#include "bonus/Advice.h"
#include "bonus/BonusReports.h"
#include "core/AmountInWords.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QKeyEvent>

namespace kovrel {

using namespace bonus;

namespace {

constexpr long kFieldColour = 13221807;
constexpr long kButtonColour = 14474460;

QLineEdit* field(QWidget* parent, int maxLength, bool marathi, bool readOnly = false)
{
    auto* e = new QLineEdit(parent);
    marathi ? useMarathiFont(e, 12) : useLatinFont(e, 11);
    e->setMaxLength(maxLength);
    e->setReadOnly(readOnly);
    return e;
}

// Replaces non-numeric text with 0, so the code that reads the box afterwards has a number to work
// on.
void numberOrZero(QLineEdit* e)
{
    if (!numbers::isNumeric(e->text()))
        e->setText(QStringLiteral("0"));
}

// Leaves a readable date as typed and turns anything else into today's date, so a date box does
// not stay blank or half filled once it has been left.
void dateOrToday(MaskedEdit* e)
{
    if (!dates::parseDateText(e->legacyText()).isValid())
        e->setLegacyText(dates::dateText(Clock::today()));
}

} // namespace

frmBankRTGS::frmBankRTGS(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmBankRTGS"));
    setWindowTitle(QStringLiteral("Bank RTGS"));
    setFixedSize(twips(9600), twips(8400));
    vkFrame1 = new QGroupBox(QStringLiteral("AarTIjaIsa pomaonT"), this);
    useMarathiFont(vkFrame1, 14);
    ui::place(vkFrame1, 120, 120, 9360, 8100);
    QWidget* f = vkFrame1;

    int top = 500;
    // Places a caption, returns the top of its row for the boxes beside it, and moves top on by
    // 480. The thirteen rows start at 500, so the last is at 6260 and top ends at 6740, from which
    // the buttons are placed.
    const auto row = [&](const QString& caption, bool marathiCaption) {
        auto* l = ui::label(f, caption, marathiCaption);
        ui::place(l, 200, top, 2800, 380);
        const int at = top;
        top += 480;
        return at;
    };
    int y = row(QStringLiteral("pomaoMT kalaavaQaI"), true);
    msFromDate = new MaskedEdit(f);
    useLatinFont(msFromDate, 11);
    ui::place(msFromDate, 3100, y, 1600, 400);
    auto* to = ui::label(f, QStringLiteral("to"), false);
    ui::place(to, 4800, y, 400, 380);
    msToDate = new MaskedEdit(f);
    useLatinFont(msToDate, 11);
    ui::place(msToDate, 5300, y, 1600, 400);
    y = row(QStringLiteral("maombarcao naava"), true);
    txtMemberNo = field(f, 4, false);
    ui::place(txtMemberNo, 3100, y, 900, 400);
    cmbMemberName = new QComboBox(f);
    cmbMemberName->setEditable(true);
    cmbMemberName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(cmbMemberName, 12);
    useMarathiFont(cmbMemberName->lineEdit(), 12);
    ui::place(cmbMemberName, 4100, y, 5000, 420);
    y = row(QStringLiteral("maaobaa[-la naM."), true);
    txtMobileNo = field(f, 15, false, true);
    ui::place(txtMobileNo, 3100, y, 2400, 400);
    y = row(QStringLiteral("ba^nk Kato naMbar"), true);
    txtAccNo = field(f, 30, false, true);
    ui::place(txtAccNo, 3100, y, 3600, 400);
    y = row(QStringLiteral("Name Of Beneficiary"), false);
    txtPayTo = field(f, 60, true, true);
    ui::place(txtPayTo, 3100, y, 6000, 400);
    y = row(QStringLiteral("ba^nkocao naava"), true);
    txtBankName = field(f, 60, true, true);
    ui::place(txtBankName, 3100, y, 6000, 400);
    y = row(QStringLiteral("SaaKa "), true);
    txtBranchName = field(f, 60, true, true);
    ui::place(txtBranchName, 3100, y, 6000, 400);
    y = row(QStringLiteral("IFSC Code"), false);
    txtIfscCode = field(f, 20, false, true);
    ui::place(txtIfscCode, 3100, y, 2400, 400);
    y = row(QStringLiteral("City Of Ben. RTGS/NEFT"), false);
    txtCity = field(f, 50, true);
    ui::place(txtCity, 3100, y, 4000, 400);
    y = row(QStringLiteral("caok idnaaMk"), true);
    mskDate = new MaskedEdit(f);
    useLatinFont(mskDate, 11);
    ui::place(mskDate, 3100, y, 1600, 400);
    y = row(QStringLiteral("caok naMbar"), true);
    txtChequeNo = field(f, 20, false);
    ui::place(txtChequeNo, 3100, y, 1600, 400);
    y = row(QStringLiteral("Amount Rs."), false);
    txtAmount = field(f, 15, false, true);
    ui::place(txtAmount, 3100, y, 1800, 400);
    y = row(QStringLiteral("Amount In Word"), false);
    txtAmtInWord = field(f, 200, true, true);
    ui::place(txtAmtInWord, 3100, y, 6000, 400);

    cmdAdd = ui::button(f, QStringLiteral("&saovh"));
    ui::place(cmdAdd, 3100, top + 100, 1500, 450);
    cmdDelete = ui::button(f, QStringLiteral("&KaoDNao..."));
    ui::place(cmdDelete, 4800, top + 100, 1500, 450);
    cmdExit = ui::button(f, QStringLiteral("baa&hor"));
    ui::place(cmdExit, 6500, top + 100, 1500, 450);

    // These controls are never seen, yet the two account boxes carry data: the constructor or a
    // stored advice fills them, and cmdAdd_Click saves their text with the advice.
    txtFixAccNo = field(f, 30, false);
    txtFixAccName = field(f, 60, true);
    cmdEdit = ui::button(f, QStringLiteral("ba&dla"));
    cmdCancel = ui::button(f, QStringLiteral("Cancel"), false);
    Command1 = ui::button(f, QStringLiteral("Command1"), false);
    txtJavakNo = field(f, 10, false);
    QLabel* ourAccount = ui::label(f, QStringLiteral("Our Acc No"), false);
    QLabel* accountName = ui::label(f, QStringLiteral("Name Of Acc"), false);
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtFixAccNo, txtFixAccName, cmdEdit, cmdCancel, Command1,
                                                           txtJavakNo, ourAccount, accountName})
        hidden->hide();

    const QList<QWidget*> order = {msFromDate,  msToDate,    txtMemberNo,   cmbMemberName, txtMobileNo, txtAccNo,
                                   txtPayTo,    txtBankName, txtBranchName, txtIfscCode,   txtCity,     mskDate,
                                   txtChequeNo, txtAmount,   txtAmtInWord,  cmdAdd,        cmdDelete,   cmdExit};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    const QColor focus = vbColour(kFocusColour);
    // The first fifteen entries of order, 0 to 14, are input boxes and the last three are buttons.
    // A box added to the list moves this boundary.
    for (int i = 0; i < order.size(); ++i)
        setFocusColours(order[i], vbColour(i < 15 ? kFieldColour : kButtonColour), focus);

    // Each box selects its text when entered; the frame passes the focus on to Add.
    onFocusMove(vkFrame1, [this] { focusTo(cmdAdd); }, {});
    // Handlers that may send the focus elsewhere are wrapped in focusLeft; those that only correct
    // or derive text run directly. The name box is entered twice, for the combo and for its inner
    // line edit, since either can be the widget that loses the focus.
    const QHash<QWidget*, std::function<void()>> leaving = {
        {msFromDate, [this] { focusLeft([this] { msFromDate_LostFocus(); }); }},
        {msToDate, [this] { dateOrToday(msToDate); }},
        {mskDate, [this] { dateOrToday(mskDate); }},
        {txtMemberNo, [this] { focusLeft([this] { txtMemberNo_LostFocus(); }); }},
        {cmbMemberName, [this] { focusLeft([this] { cmbMemberName_LostFocus(); }); }},
        {cmbMemberName->lineEdit(), [this] { focusLeft([this] { cmbMemberName_LostFocus(); }); }},
        {txtAmount, [this] { txtAmount_LostFocus(); }},
        {txtMobileNo, [this] { numberOrZero(txtMobileNo); }},
        {txtChequeNo, [this] { numberOrZero(txtChequeNo); }},
    };
    // This finds the boxes that exist by now, including hidden ones and the combo's inner edit, so
    // new boxes must be created above. A box without an entry in leaving gets an empty function.
    // Selecting is put off because the mouse press that brings the focus would otherwise clear the
    // selection.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        onFocusMove(
            e, [this, e] { later(0, e, [e] { e->selectAll(); }); }, leaving.value(e));
    onFocusMove(cmbMemberName, {}, leaving.value(cmbMemberName));

    on(cmdAdd, &QPushButton::clicked, &frmBankRTGS::cmdAdd_Click);
    on(cmdDelete, &QPushButton::clicked, &frmBankRTGS::cmdDelete_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });

    ClearAdviceFields();
    FillMemberNameList();
    const PayingAccount account = payingAccount(runtime().gConnection);
    if (!account.accountNo.isEmpty())
        txtFixAccNo->setText(account.accountNo);
    if (!account.accountName.isEmpty())
        txtFixAccName->setText(account.accountName);
    msFromDate->setFocus();
}

// Resets the member's part and leaves the dates, the paying account and the cheque number alone.
// The save and delete handlers rely on that: they read the cheque number after this call to work
// out the next one. Member number 0 stands for no member, which lookUpMember passes over without a
// message.
void frmBankRTGS::ClearAdviceFields()
{
    txtMemberNo->setText(QStringLiteral("0"));
    txtAmount->setText(QStringLiteral("0"));
    cmbMemberName->setEditText(QString());
    for (QLineEdit* e :
         {txtAmtInWord, txtAccNo, txtPayTo, txtIfscCode, txtBankName, txtBranchName, txtCity, txtMobileNo})
        e->clear();
}

void frmBankRTGS::FillMemberNameList()
{
    // Refilling an editable combo replaces its text, because clear empties it and the first item
    // added becomes current. The typed text is therefore kept and put back.
    const QString typed = cmbMemberName->currentText();
    cmbMemberName->clear();
    cmbMemberName->addItems(memberNames(runtime().gConnection));
    cmbMemberName->setEditText(typed);
}

bool frmBankRTGS::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return Form::Form_KeyDown(e);
}

// The date is made valid first, then tested against the payment duration. A start that does not
// fit sends the focus back and leaves the end date unchanged; one that fits has the end date
// worked out from the start, the duration and the present end.
void frmBankRTGS::msFromDate_LostFocus()
{
    dateOrToday(msFromDate);
    const QString duration = runtime().gPaymentDuration;
    const QDate start = dates::parseDateText(msFromDate->legacyText());
    if (!adviceStartFits(start, duration)) {
        focusTo(msFromDate, Arrival::Quiet);
        return;
    }
    msToDate->setLegacyText(billing::CalPaymentPeriod(msFromDate->legacyText(), duration, msToDate->legacyText()));
}

void frmBankRTGS::clearMemberPart()
{
    cmbMemberName->setEditText(QString());
    txtMemberNo->setText(QStringLiteral("0"));
    focusTo(txtMemberNo, Arrival::Quiet);
}

// Fills the screen for the number in txtMemberNo, in a fixed order of precedence. A known member
// not paid by transfer is refused first. A stored advice for this period end comes next and is
// shown as saved, even when the member is no longer found. Only then is a new advice prepared from
// the member's data and the net bill. Every refusal of a number above 0 ends with the box back at
// 0 and the focus on it.
void frmBankRTGS::lookUpMember()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    numberOrZero(txtMemberNo);
    const QDate end = dates::parseDateText(msToDate->legacyText());
    // Both the stored advice and the bill are searched by the period end, so without a valid one
    // there is nothing to look up.
    if (!end.isValid()) {
        focusTo(msToDate);
        return;
    }
    const qint64 no = numbers::wholeNumber(txtMemberNo->text());
    const QString noText = txtMemberNo->text();
    const std::optional<AdviceMember> member = adviceMember(db, no);
    if (member && !member->paidByTransfer()) {
        MessageService::inform(noText + QStringLiteral(" yaa naMbarcao AarTIjaIsa pomaonT naahI.dusara naMbar Taka"),
                               this);
        clearMemberPart();
        return;
    }
    if (const std::optional<Advice> a = storedAdvice(db, end, no)) {
        // A stored date that is missing or unreadable is shown as today, so a second save writes
        // today's date in its place.
        const auto orToday = [](const QDate& d) { return dates::dateText(d.isValid() ? d : Clock::today()); };
        mskDate->setLegacyText(orToday(a->chequeDate));
        msFromDate->setLegacyText(orToday(a->fromDate));
        msToDate->setLegacyText(orToday(a->toDate));
        txtFixAccNo->setText(a->fixAccNo);
        txtFixAccName->setText(a->fixAccName);
        txtMemberNo->setText(QString::number(a->memberNo));
        // Empty columns are shown empty, so a second save keeps them empty.
        cmbMemberName->setEditText(a->memberName);
        txtMobileNo->setText(a->mobile);
        txtCity->setText(a->city);
        txtBankName->setText(a->bankName);
        txtAccNo->setText(a->bankAccountNo);
        txtBranchName->setText(a->branchName);
        txtPayTo->setText(a->payTo);
        txtIfscCode->setText(a->ifsc);
        txtChequeNo->setText(a->chequeNo);
        txtAmount->setText(numbers::plainText(a->amount));
        txtAmtInWord->setText(a->amountInWord);
        return;
    }
    if (!member) {
        // Number 0 comes from an empty or reset box and passes silently, which lets the user move
        // on to the name box; only a real number that is not found gets the message.
        if (no > 0) {
            MessageService::inform(noText + QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka"), this);
            txtMemberNo->setText(QStringLiteral("0"));
            focusTo(txtMemberNo, Arrival::Quiet);
        }
        return;
    }
    const std::optional<double> net = billNet(db, end, no);
    // An empty result means there is no bill for this period end. A bill with a net of 0 still has
    // a value and goes on to fill the screen.
    if (!net) {
        MessageService::plain(QStringLiteral("Payment Not Available For Date '") + msToDate->legacyText() +
                                  QStringLiteral("'"),
                              QString(), this);
        ClearAdviceFields();
        txtChequeNo->setText(QStringLiteral("0"));
        focusTo(txtMemberNo, Arrival::Quiet);
        return;
    }
    txtAmount->setText(numbers::plainText(*net));
    cmbMemberName->setEditText(member->name);
    txtMobileNo->setText(member->address);
    txtCity->setText(member->city);
    // For a member not paid through a bank the five bank boxes are emptied rather than skipped, so
    // the details of the member shown before do not stay and get saved with this one.
    const bool bank = member->paidByBank();
    txtBankName->setText(bank ? member->bankName : QString());
    txtAccNo->setText(bank ? member->bankAccountNo : QString());
    txtBranchName->setText(bank ? member->branchName : QString());
    txtPayTo->setText(bank ? member->payTo : QString());
    txtIfscCode->setText(bank ? member->ifsc : QString());
}

void frmBankRTGS::txtMemberNo_LostFocus()
{
    lookUpMember();
}

// Turns a name into a member number and hands over to lookUpMember, so both ways of choosing a
// member end in the same lookup. An empty name holds the focus here; an unknown one resets the
// name and the number without a message.
void frmBankRTGS::cmbMemberName_LostFocus()
{
    const QString name = cmbMemberName->currentText();
    if (name.isEmpty()) {
        focusTo(cmbMemberName, Arrival::Quiet);
        return;
    }
    if (const auto m = adviceMemberByName(runtime().gConnection, name)) {
        txtMemberNo->setText(QString::number(m->memberNo));
        lookUpMember();
    } else {
        cmbMemberName->setEditText(QString());
        txtMemberNo->setText(QStringLiteral("0"));
    }
    // lookUpMember may already have asked for the focus to go to the number or the end date.
    // Moving on to the city regardless would override that.
    if (!redirectPending())
        focusTo(txtCity);
}

// lookUpMember fills in the figure of a new advice but not its words. The amount box is read-only
// yet stays in the tab order, so tabbing through it on the way to the Add button is what writes
// them.
void frmBankRTGS::txtAmount_LostFocus()
{
    numberOrZero(txtAmount);
    txtAmtInWord->setText(AmountInWords(runtime().gConnection, txtAmount->text()));
}

// Maps the field named by a refusal to the widget that should get the focus. None gives a null
// pointer, so both callers test for None before they ask.
QWidget* frmBankRTGS::fieldOf(int f) const
{
    switch (AdviceField(f)) {
    case AdviceField::MemberNo:
        return txtMemberNo;
    case AdviceField::MemberName:
        return cmbMemberName;
    case AdviceField::Amount:
        return txtAmount;
    case AdviceField::ChequeDate:
        return mskDate;
    case AdviceField::ChequeNo:
        return txtChequeNo;
    case AdviceField::None:
        break;
    }
    return nullptr;
}

// Checks the boxes, saves, then prints. The record is copied out of the boxes first, so the report
// is asked for with the member and dates that were saved. Printing comes after the save and a
// print failure only shows a message: the advice stays stored and the screen moves on to the next
// one.
void frmBankRTGS::cmdAdd_Click()
{
    const AdviceFields f{txtMemberNo->text(), cmbMemberName->currentText(), txtAmount->text(), mskDate->legacyText(),
                         txtChequeNo->text()};
    if (const AdviceField refused = saveRefusal(f); refused != AdviceField::None) {
        focusTo(fieldOf(int(refused)));
        return;
    }
    RunTimeState& rt = runtime();
    Advice a;
    a.companyId = rt.gCompanyId;
    a.chequeDate = dates::parseDateText(mskDate->legacyText());
    a.fromDate = dates::parseDateText(msFromDate->legacyText());
    a.toDate = dates::parseDateText(msToDate->legacyText());
    a.fixAccNo = txtFixAccNo->text();
    a.fixAccName = txtFixAccName->text();
    a.memberNo = numbers::wholeNumber(txtMemberNo->text());
    a.memberName = cmbMemberName->currentText();
    a.mobile = txtMobileNo->text();
    a.city = txtCity->text();
    a.bankName = txtBankName->text();
    a.bankAccountNo = txtAccNo->text();
    a.branchName = txtBranchName->text();
    a.payTo = txtPayTo->text();
    a.ifsc = txtIfscCode->text();
    a.chequeNo = txtChequeNo->text();
    a.amount = numbers::val(txtAmount->text());
    a.amountInWord = txtAmtInWord->text();
    saveAdvice(rt.gConnection, a);
    focusTo(txtMemberNo);

    ReportRequest r;
    r.reportName = reports::kAdvice;
    r.data = adviceReportData(rt.gConnection, a.memberNo, a.fromDate, a.toDate, rt.gSocietyName);
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The advice was saved but could not be printed. ") + result.error,
                              QString(), this);
    ClearAdviceFields();
    // Works because ClearAdviceFields leaves the cheque number in its box; the number just used is
    // the one counted on from.
    txtChequeNo->setText(nextChequeNo(txtChequeNo->text()));
}

void frmBankRTGS::cmdDelete_Click()
{
    const AdviceFields f{txtMemberNo->text(), cmbMemberName->currentText(), txtAmount->text(), mskDate->legacyText(),
                         txtChequeNo->text()};
    if (const AdviceField refused = deleteRefusal(f); refused != AdviceField::None) {
        focusTo(fieldOf(int(refused)));
        return;
    }
    RunTimeState& rt = runtime();
    // The advice is removed by period end and member number, the same pair lookUpMember finds it
    // by. The boxes must still hold both at this point, so they are cleared only afterwards.
    if (MessageService::ask(QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6"), this))
        deleteAdvice(rt.gConnection, dates::parseDateText(msToDate->legacyText()),
                     numbers::wholeNumber(txtMemberNo->text()));
    // The cheque number moves on whatever the answer.
    ClearAdviceFields();
    FillMemberNameList();
    focusTo(txtMemberNo);
    txtChequeNo->setText(nextChequeNo(txtChequeNo->text()));
}

} // namespace kovrel
