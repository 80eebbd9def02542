/*
 * Runs one entry screen for two kinds of bill, sale and purchase, with m_kind choosing the tables,
 * the party rules and the widgets that exist. Control comes from focus: leaving a box looks up its
 * number or name and fills its neighbours, and the line buttons move the finished line into a
 * working table. The grid and the total are reread from that table. New, Edit and Delete take two
 * clicks, the first entering the mode and the second acting, with the button's caption as the
 * mode. The boxes must be read before ClearBill resets them.
 */
#include "feed/screens/FeedBillForm.h"

#include "accounts/AccountBalances.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "feed/FeedBillReports.h"
#include "feed/FeedItems.h"
#include "feed/screens/FeedUi.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "sms/SmsSettings.h"
#include "sms/VoucherSms.h"
#include "sms/screens/SmsBoxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using namespace feed;
using namespace feedui;

namespace {

// A maxLength of 0 leaves Qt's own limit in place. The box has no parent yet; it gets one when its
// layout is installed on a widget.
QLineEdit* numberBox(int maxLength = 0, bool right = true)
{
    auto* e = new QLineEdit;
    useLatinFont(e);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (right)
        e->setAlignment(Qt::AlignRight);
    return e;
}

QString plain(double v)
{
    return numbers::plainText(v);
}

} // namespace

// Builds the shared widgets first, then those of one kind only. The print and SMS boxes, the day
// total and Label8 exist on the sale form, Frame1 and CmdFrame on the purchase form, so code that
// touches them must test the kind or the pointer first.
FeedBillForm::FeedBillForm(BillKind kind, QWidget* parent) : TutorForm(parent), m_kind(kind)
{
    const bool sale = isSale();
    setCaption(sale ? QStringLiteral("KaV jaavak ") : QStringLiteral("KaV Aavak "));
    vkFrame1 = new QGroupBox(sale ? QStringLiteral("KaV jaavak ") : QStringLiteral("KaV Aavak "));
    useMarathiFont(vkFrame1, 14);
    mskDate = new MaskedEdit;
    txtJavakNo = numberBox(5);
    txtMemberNo = numberBox(4);
    useMarathiFont(txtMemberNo);
    cmbMemberName = newCombo(true);
    lblAccClBal = new QLabel(QStringLiteral("0"));
    lblClNature = new QLabel;
    lblFinalBal = new QLabel(QStringLiteral("0"));
    for (QLabel* l : {lblAccClBal, lblClNature, lblFinalBal})
        useLatinFont(l);
    txtSrNo = numberBox();
    txtKhadyaCode = numberBox(5);
    cmbKhyadyaName = newCombo(true);
    txtQty = numberBox();
    txtRate = numberBox();
    txtTotal = numberBox();
    cmdAddInfo = new QPushButton(QStringLiteral(">>"));
    cmdDelInfo = new QPushButton(QStringLiteral("<<"));
    useLatinFont(cmdAddInfo);
    useLatinFont(cmdDelInfo);
    TxtTotalAmt = numberBox();
    TxtTotalAmt->setReadOnly(true);
    cmdAdd = marathiButton(kNewCaption);
    CmdEdit = marathiButton(QStringLiteral("&badla"));
    CmdDelete = marathiButton(kDeletingCaption);
    CmdCancel = marathiButton(QStringLiteral("&r_"));
    cmdExit = marathiButton(QStringLiteral("baa&hor"));
    SalesGrid = new BoundGrid;
    SrchGrid = new BoundGrid;
    for (BoundGrid* g : {SalesGrid, SrchGrid})
        g->setFocusPolicy(Qt::NoFocus);
    chkList = new QCheckBox(QStringLiteral("ilasT"));
    Check1 = new QCheckBox(QStringLiteral("isaMgala enT/I ibalaIMga"));
    for (QCheckBox* c : {chkList, Check1})
        useMarathiFont(c);
    // Qt makes push buttons in a dialog auto-default, and Enter in a box would then press one of
    // them in the middle of a line.
    for (QPushButton* b : {cmdAddInfo, cmdDelInfo, cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        b->setAutoDefault(false);

    auto* head = new QGridLayout;
    head->addWidget(marathiCaption(QStringLiteral("idnaaMk")), 0, 0);
    head->addWidget(mskDate, 0, 1);
    head->addWidget(marathiCaption(sale ? QStringLiteral("jaavak naM.") : QStringLiteral("Aavak  naM.")), 0, 2);
    head->addWidget(txtJavakNo, 0, 3);
    head->addWidget(marathiCaption(QStringLiteral("maombarcao naava")), 1, 0);
    head->addWidget(txtMemberNo, 1, 1);
    head->addWidget(cmbMemberName, 1, 2, 1, 2);
    auto* balances = new QHBoxLayout;
    balances->addWidget(lblAccClBal);
    balances->addWidget(lblClNature);
    balances->addStretch();
    balances->addWidget(lblFinalBal);
    head->addLayout(balances, 2, 0, 1, 4);

    auto* line = new QGridLayout;
    const QList<std::pair<QString, QWidget*>> lineFields = {{QStringLiteral("A.naM"), txtSrNo},
                                                            {QStringLiteral("K.naM"), txtKhadyaCode},
                                                            {QStringLiteral("KaVacao naava"), cmbKhyadyaName},
                                                            {QStringLiteral("naga"), txtQty},
                                                            {QStringLiteral("dr"), txtRate},
                                                            {QStringLiteral("rkkma"), txtTotal}};
    int col = 0;
    for (const auto& [label, w] : lineFields) {
        line->addWidget(marathiCaption(label), 0, col);
        line->addWidget(w, 1, col);
        ++col;
    }
    // Column 2 is the item name, which takes the spare width. After the six fields col stands at
    // 6, so the two line buttons land in columns 6 and 7.
    line->setColumnStretch(2, 3);
    line->addWidget(cmdAddInfo, 1, col++);
    line->addWidget(cmdDelInfo, 1, col++);

    auto* totalRow = new QHBoxLayout;
    totalRow->addStretch();
    totalRow->addWidget(marathiCaption(QStringLiteral("ekUNa ")));
    totalRow->addWidget(TxtTotalAmt);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        buttons->addWidget(b);

    auto* options = new QHBoxLayout;
    if (sale) {
        chkReport = new QCheckBox(QStringLiteral("i&rpaoT- ip`MT "));
        chkSMS = new QCheckBox(QStringLiteral("SMS"));
        useMarathiFont(chkReport);
        useLatinFont(chkSMS);
        options->addWidget(chkReport);
        options->addWidget(chkList);
        options->addWidget(Check1);
        options->addWidget(chkSMS);
    } else {
        options->addWidget(Check1);
    }
    options->addStretch();

    auto* frame = new QVBoxLayout(vkFrame1);
    frame->addLayout(head);
    frame->addLayout(line);
    frame->addWidget(SalesGrid, 1);
    frame->addLayout(totalRow);
    frame->addLayout(buttons);
    frame->addLayout(options);

    const QStringList listHeadings =
        sale ? QStringList{QStringLiteral("idnaaMk"), QStringLiteral("jaavak   naM."), QStringLiteral(" maoMbar naM."),
                           QStringLiteral(" maombarcao naava"), QStringLiteral("rkkma")}
             : QStringList{QStringLiteral("idnaaMk"), QStringLiteral("Aavak  naM."), QStringLiteral("maoMbar naM."),
                           QStringLiteral("maombarcao naava"), QStringLiteral("rkkma")};
    SrchGrid->setHeadings(listHeadings);
    SrchGrid->setHeadingFonts({true, true, true, true, true});

    auto* main = new QVBoxLayout(this);
    main->addWidget(vkFrame1);
    if (sale) {
        lblDailyTotal = new QLabel(QStringLiteral("0.00"));
        useLatinFont(lblDailyTotal);
        vkCommand1 = marathiButton(QStringLiteral("DolaI KaV iva\u00CBI r@kma"));
        vkCommand1->setAutoDefault(false);
        lblSmsStatus = new QLabel;
        useLatinFont(lblSmsStatus);
        Label8 = new QLabel;
        useLatinFont(Label8);
        Label8->hide();
        frame->addWidget(Label8);
        frame->addWidget(SrchGrid, 1);
        auto* day = new QHBoxLayout;
        day->addWidget(vkCommand1);
        day->addWidget(lblSmsStatus);
        day->addStretch();
        day->addWidget(lblDailyTotal);
        frame->addLayout(day);
    } else {
        Frame1 = new QGroupBox(QStringLiteral("KaV Aavak maahItI"));
        useMarathiFont(Frame1);
        CmdFrame = new QPushButton(QStringLiteral("X"));
        CmdFrame->setAutoDefault(false);
        auto* list = new QVBoxLayout(Frame1);
        list->addWidget(CmdFrame, 0, Qt::AlignRight);
        list->addWidget(SrchGrid);
        Frame1->hide();
        main->addWidget(chkList);
        main->addWidget(Frame1, 1);
    }
    resize(twips(11500), twips(9000));

    QList<QWidget*> order = {mskDate,        txtJavakNo, txtMemberNo, cmbMemberName, txtSrNo,    txtKhadyaCode,
                             cmbKhyadyaName, txtQty,     txtRate,     txtTotal,      cmdAddInfo, cmdDelInfo,
                             TxtTotalAmt,    cmdAdd,     CmdEdit,     CmdDelete,     CmdCancel,  cmdExit};
    if (sale)
        order << chkReport << chkList << Check1 << chkSMS << vkCommand1;
    else
        order << chkList << Check1;
    // Links each widget to the next: the 23 widgets of the sale form give 22 links, the 20 of the
    // purchase form 19. It has to come after the layouts are installed, because Qt links only
    // widgets of the same window.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    watchField(mskDate, [this] { mskDate_LostFocus(); });
    watchField(txtJavakNo, [this] { txtJavakNo_LostFocus(); });
    watchField(txtMemberNo, [this] { txtMemberNo_LostFocus(); });
    watchField(cmbMemberName, [this] { cmbMemberName_LostFocus(); });
    watchField(txtSrNo, [this] { txtSrNo_LostFocus(); });
    watchField(txtKhadyaCode, [this] { txtKhadyaCode_LostFocus(); });
    watchField(cmbKhyadyaName, [this] { cmbKhyadyaName_LostFocus(); });
    watchField(txtQty, [this] { txtQty_LostFocus(); });
    watchField(txtRate, [this] { txtRate_LostFocus(); });
    watchField(txtTotal, [this] { txtTotal_LostFocus(); });
    // The total is worked out from the lines, so leaving its box has no work to do.
    watchField(TxtTotalAmt, {});
    // The casts give the braced list a single element type; the mixed pointer types would not
    // compile in a range-for.
    for (QWidget* w :
         {static_cast<QWidget*>(mskDate), static_cast<QWidget*>(txtJavakNo), static_cast<QWidget*>(txtMemberNo),
          static_cast<QWidget*>(cmbMemberName), static_cast<QWidget*>(txtSrNo), static_cast<QWidget*>(txtKhadyaCode),
          static_cast<QWidget*>(cmbKhyadyaName), static_cast<QWidget*>(txtQty), static_cast<QWidget*>(txtRate),
          static_cast<QWidget*>(txtTotal), static_cast<QWidget*>(TxtTotalAmt)})
        setFocusColours(w, vbColour(feedcolours::kLeft), vbColour(kFocusColour));
    for (QPushButton* b : {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit})
        setFocusColours(b, vbColour(feedcolours::kButtonLeft), vbColour(feedcolours::kMainButtonFocus));
    for (QPushButton* b : {cmdAddInfo, cmdDelInfo})
        setFocusColours(b, vbColour(feedcolours::kButtonLeft), vbColour(kFocusColour));
    // These two buttons abandon the entry, and their handlers call dropLeave where the others call
    // flushLeave.
    setLeaveExempt({CmdCancel, cmdExit});

    on(cmdAdd, &QPushButton::clicked, &FeedBillForm::cmdAdd_Click);
    on(CmdEdit, &QPushButton::clicked, &FeedBillForm::CmdEdit_Click);
    on(CmdDelete, &QPushButton::clicked, &FeedBillForm::CmdDelete_Click);
    on(CmdCancel, &QPushButton::clicked, &FeedBillForm::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &FeedBillForm::cmdExit_Click);
    on(cmdAddInfo, &QPushButton::clicked, &FeedBillForm::cmdAddInfo_Click);
    on(cmdDelInfo, &QPushButton::clicked, &FeedBillForm::cmdDelInfo_Click);
    if (sale)
        on(vkCommand1, &QPushButton::clicked, &FeedBillForm::vkCommand1_Click);
    else {
        on(chkList, &QCheckBox::clicked, &FeedBillForm::chkList_Click);
        on(CmdFrame, &QPushButton::clicked, &FeedBillForm::CmdFrame_Click);
    }
    // Comes last, since it fills and resets widgets created above, the sale-only ones among them.
    Form_Load();
}

// The caption on the button is the only record of the mode. Setting it to kSaveCaption is what
// starts adding, so a change of caption anywhere changes what the leave handlers and the buttons
// do.
bool FeedBillForm::adding() const
{
    return isMode(cmdAdd, kSaveCaption);
}

bool FeedBillForm::editing() const
{
    return isMode(CmdEdit, kSaveCaption);
}

// Delete has a second caption of its own, set by the first click in CmdDelete_Click, where New and
// Edit share the save caption.
bool FeedBillForm::deleting() const
{
    return isMode(CmdDelete, kDeletingCaption);
}

// The boxes handed to ModeButtons at each change of mode. The two line buttons are not among them,
// so AllButtonON disables those itself.
QList<QWidget*> FeedBillForm::entryFields() const
{
    return {mskDate,        txtJavakNo, txtMemberNo, cmbMemberName, txtSrNo,    txtKhadyaCode,
            cmbKhyadyaName, txtQty,     txtRate,     txtTotal,      TxtTotalAmt};
}

// Gives a valid date in every case: text that does not parse counts as today. Code that must not
// put today in place of a mistyped date has to parse the box itself, as vkCommand1_Click does.
QDate FeedBillForm::billDate() const
{
    const QDate d = dates::parseDateText(mskDate->legacyText());
    return d.isValid() ? d : Clock::today();
}

// Read afresh from the box at each call, so once ClearBill has put 0 there, the grid, the total
// and the receipt would all be asked for bill 0.
qint64 FeedBillForm::billNo() const
{
    return numbers::wholeNumber(txtJavakNo->text());
}

void FeedBillForm::Form_Load()
{
    ClearBill();
    AllButtonON();
    FillItemCombo();
    FillPartyCombo();
    mskDate->setLegacyText(dates::dateText(Clock::today()));
    if (isSale()) {
        // On the purchase form this box is not preset and starts unticked.
        Check1->setChecked(runtime().gSmsSwitch == QLatin1String("ON"));
        // The box follows the voucher SMS settings, as the feed debit voucher's does.
        const bool shown = sms::readSmsSettings().feedBoxShown();
        // When the box is hidden it is also unticked, so cmdAdd_Click need only test isChecked.
        chkSMS->setVisible(shown);
        chkSMS->setChecked(shown);
    }
}

void FeedBillForm::AddButtonOFF()
{
    modeButtons().begin(entryFields(), cmdAdd);
}

void FeedBillForm::EditButtonOFF()
{
    modeButtons().begin(entryFields(), CmdEdit);
}

void FeedBillForm::DeleteButtonOFF()
{
    modeButtons().begin(entryFields(), CmdDelete);
}

// Returns the form to rest. The line buttons stay disabled from here until txtTotal_LostFocus
// enables them, which is after the line has been gone through.
void FeedBillForm::AllButtonON()
{
    modeButtons().rest(entryFields());
    cmdAddInfo->setEnabled(false);
    cmdDelInfo->setEnabled(false);
}

ModeButtons FeedBillForm::modeButtons() const
{
    return {cmdAdd, CmdEdit, CmdDelete, CmdCancel, cmdExit};
}

// Drops the item text on purpose of a fresh line, unlike FillPartyCombo, which puts the party's
// text back.
void FeedBillForm::FillItemCombo()
{
    cmbKhyadyaName->clear();
    cmbKhyadyaName->addItems(items::names(runtime().gConnection));
    setComboText(cmbKhyadyaName, QString());
}

void FeedBillForm::FillPartyCombo()
{
    // Taken before clear(), which empties the edit text along with the list. A refill therefore
    // keeps a party already chosen, and keeps a blank one blank.
    const QString text = cmbMemberName->currentText();
    cmbMemberName->clear();
    cmbMemberName->addItems(bills::partyNames(runtime().gConnection, m_kind));
    setComboText(cmbMemberName, text);
}

// Makes the boxes read-only without disabling them, so they can still take the focus. The null
// test covers a combo that is not editable, which has no line edit.
void FeedBillForm::lockParty(bool locked)
{
    txtMemberNo->setReadOnly(locked);
    if (cmbMemberName->lineEdit())
        cmbMemberName->lineEdit()->setReadOnly(locked);
}

// Empties the working lines and the boxes but leaves the date's text and the mode alone, so the
// next bill starts on the same date. It also undoes the locks set by loadBill. Because it enables
// the date box, callers going back to rest run AllButtonON after it, so that the resting state has
// the last word.
void FeedBillForm::ClearBill()
{
    bills::clearWorking(runtime().gConnection, m_kind);
    txtJavakNo->setText(QStringLiteral("0"));
    txtMemberNo->setText(QStringLiteral("0"));
    setComboText(cmbMemberName, QString());
    txtKhadyaCode->clear();
    setComboText(cmbKhyadyaName, QString());
    txtSrNo->clear();
    for (QLineEdit* e : {txtQty, txtRate, txtTotal, TxtTotalAmt})
        e->setText(QStringLiteral("0"));
    for (QLabel* l : {lblClNature, lblAccClBal, lblFinalBal})
        l->clear();
    lockParty(false);
    mskDate->setEnabled(true);
}

// Shared by the sale list, which is always on the form, and the purchase list in Frame1. The SQL
// must yield five columns in the order of the headings, since widths and formatters go by
// position: 0 is an ISO date, 3 the party's name and 4 the amount.
void FeedBillForm::BindSearchGrid(const QString& sql)
{
    Database& db = runtime().gConnection;
    bills::purgePurchaseScratch(db);
    SrchGrid->setQuery(db, sql);
    const QList<int> widths = isSale() ? QList<int>{1600, 1345, 1430, 3525, 1550}
                                       : QList<int>{1455, 1055, 1055, 3000, 1590};
    for (int i = 0; i < widths.size(); ++i)
        SrchGrid->setColumnWidthTwips(i, widths[i]);
    const QString dateFormat = isSale() ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("dd/MM/yyyy");
    // A stored 2024-03-05 shows as 05.03.2024 on the sale form and as 05/03/2024 on the purchase
    // form. The format is captured by value because the formatter is used after this function has
    // returned.
    SrchGrid->setColumnFormatter(
        0, [dateFormat](const QVariant& v) { return dates::fromIsoDate(v.toString()).toString(dateFormat); });
    SrchGrid->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    SrchGrid->setColumnMarathi(3, true);
    SrchGrid->setColumnFormatter(4, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
    SrchGrid->setColumnAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
}

// For the sale form only, where lblDailyTotal exists; each caller tests isSale() first. The total
// is that of the date in the box, or of today when that cannot be read.
void FeedBillForm::ShowDailyBills()
{
    BindSearchGrid(bills::billListSql(BillKind::Sale));
    lblDailyTotal->setText(plain(bills::dayTotal(runtime().gConnection, billDate())));
}

void FeedBillForm::FillGrid()
{
    Database& db = runtime().gConnection;
    bills::purgeScratchWorking(db, m_kind);
    // The table name goes in through arg() because SQL cannot bind a table name; the bill number
    // is a bound value. Lines come highest number first, so one just added under the next number
    // appears at the top.
    SalesGrid->setQuery(
        db,
        QStringLiteral("SELECT Out_Sr_No, Out_Item_Code, Out_Item_Name, Out_Qty, Out_MRP, Out_Amount FROM "
                       "%1 WHERE Out_Bill_No = ? ORDER BY Out_Sr_No DESC")
            .arg(tablesOf(m_kind).working),
        {billNo()});
    const int widths[] = {650, 850, 2800, 1300, 1300, 1300};
    for (int i = 0; i < 6; ++i)
        SalesGrid->setColumnWidthTwips(i, widths[i]);
    SalesGrid->setColumnAlignment(0, Qt::AlignCenter);
    SalesGrid->setColumnAlignment(1, Qt::AlignCenter);
    SalesGrid->setHeadingFonts({false, false, false, false, false, false});
    SalesGrid->setColumnMarathi(2, true);
    for (int c : {3, 4})
        SalesGrid->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    SalesGrid->setColumnFormatter(5, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
}

// Must follow each change to the working lines. The total goes into its box with two decimals and
// is read back from there, so the closing balance agrees with the total shown: a balance of 500
// and lines of 100 and 20.5 give 620.5.
void FeedBillForm::calculation()
{
    const double total = bills::workingTotal(runtime().gConnection, m_kind, billNo());
    TxtTotalAmt->setText(numbers::format(total, 2));
    lblFinalBal->setText(plain(numbers::val(lblAccClBal->text()) + numbers::val(TxtTotalAmt->text())));
}

void FeedBillForm::GenerateNewNo()
{
    const auto next = bills::nextBillNo(runtime().gConnection, m_kind);
    // With no number left the box gets 0, which checkedSave refuses.
    txtJavakNo->setText(next ? QString::number(*next) : QStringLiteral("0"));
}

// --- the party, the items and the line ----------------------------------------------------------------

void FeedBillForm::showParty(const Party& p)
{
    if (isSale()) {
        mPartyAccountCode = p.accountCode;
        mPartyAccountName = p.accountName;
        showBalance(p.accountCode);
    } else {
        showBalance(p.code);
    }
}

void FeedBillForm::showBalance(qint64 accountCode)
{
    // The limit is the journal number of the bill in the number box, found by
    // txtJavakNo_LostFocus. A bill without one sends no limit at all, which is not the same as
    // sending 0.
    std::optional<qint64> limit;
    if (!mBillJournalNo.isEmpty())
        limit = mBillJournalNo.toLongLong();
    const AccountBalance b = AccountBalanceAsOf(runtime().gConnection, accountCode, billDate(), limit);
    lblAccClBal->setText(plain(b.balance));
    lblClNature->setText(b.side);
    // The same sum as in calculation(), needed in both places because either the balance or the
    // total may change first.
    lblFinalBal->setText(plain(numbers::val(TxtTotalAmt->text()) + numbers::val(lblAccClBal->text())));
}

// Number to name; cmbMemberName_LostFocus is the way back. A blank or 0 that matches nobody passes
// silently, so the user can go on and choose by name, while an unknown positive number is reported
// and the focus returned.
void FeedBillForm::txtMemberNo_LostFocus()
{
    zeroIfNotNumber(txtMemberNo);
    const QString typed = txtMemberNo->text();
    const qint64 n = numbers::wholeNumber(typed);
    const PartyLookup found = bills::partyByNumber(runtime().gConnection, runtime().gCompanyId, m_kind, n);
    if (found.status == PartyLookup::NotFound) {
        if (n > 0) {
            MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
            focusBack(txtMemberNo);
            txtMemberNo->clear();
        }
        return;
    }
    if (found.status == PartyLookup::NotSupplier) {
        MessageService::inform(MessageText().plain(typed).legacy(feedtexts::notSupplier()), this);
        focusBack(txtMemberNo);
        txtMemberNo->setText(QStringLiteral("0"));
        return;
    }
    setComboText(cmbMemberName, found.party.name);
    showParty(found.party);
}

void FeedBillForm::cmbMemberName_LostFocus()
{
    // An unknown name is cleared together with the number and without a message, so a name and a
    // number of different parties are not left side by side.
    const PartyLookup found =
        bills::partyByName(runtime().gConnection, runtime().gCompanyId, m_kind, cmbMemberName->currentText());
    if (found.status == PartyLookup::NotFound) {
        setComboText(cmbMemberName, QString());
        txtMemberNo->clear();
        return;
    }
    if (found.status == PartyLookup::NotSupplier) {
        // The same refusal as by number: a purchase is credited to a feed supplier only.
        MessageService::inform(MessageText().plain(QString::number(found.party.code)).legacy(feedtexts::notSupplier()),
                               this);
        setComboText(cmbMemberName, QString());
        txtMemberNo->setText(QStringLiteral("0"));
        focusBack(cmbMemberName);
        return;
    }
    txtMemberNo->setText(QString::number(found.party.code));
    showParty(found.party);
}

// Fills the name and proposes the item's rate, the sales rate on a sale and the purchase rate
// otherwise. Passing through this box again replaces a rate typed by hand.
void FeedBillForm::txtKhadyaCode_LostFocus()
{
    zeroIfNotNumber(txtKhadyaCode);
    const QString typed = txtKhadyaCode->text();
    const qint64 n = numbers::wholeNumber(typed);
    const auto item = items::byNo(runtime().gConnection, n);
    if (!item) {
        if (n > 0) {
            MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
            focusBack(txtKhadyaCode);
            txtKhadyaCode->clear();
        }
        return;
    }
    setComboText(cmbKhyadyaName, item->name);
    txtRate->setText(plain(isSale() ? item->salesRate : item->purchaseRate));
}

void FeedBillForm::cmbKhyadyaName_LostFocus()
{
    const auto item = items::byName(runtime().gConnection, cmbKhyadyaName->currentText());
    if (!item) {
        setComboText(cmbKhyadyaName, QString());
        txtKhadyaCode->clear();
        // The rate goes with the item; left standing, the rate of the item before could be added
        // to the next line.
        txtRate->setText(QStringLiteral("0"));
        return;
    }
    txtKhadyaCode->setText(QString::number(item->no));
    txtRate->setText(plain(isSale() ? item->salesRate : item->purchaseRate));
}

void FeedBillForm::mskDate_LostFocus()
{
    // An unreadable date is replaced in the box too, so the user sees the date that billDate()
    // would use.
    if (!dates::parseDateText(mskDate->legacyText()).isValid())
        mskDate->setLegacyText(dates::dateText(Clock::today()));
    if (isSale())
        ShowDailyBills();
}

// With empty set the amounts are blanked, as after a line is added; otherwise they show 0, ready
// for a new line. The line number is left to the caller.
void FeedBillForm::clearLineFields(bool empty)
{
    txtKhadyaCode->clear();
    setComboText(cmbKhyadyaName, QString());
    for (QLineEdit* e : {txtRate, txtQty, txtTotal})
        e->setText(empty ? QString() : QStringLiteral("0"));
}

void FeedBillForm::txtSrNo_GotFocus()
{
    if (isSale() && Label8) {
        Label8->setText(QStringLiteral("F9 = Khadya Javak Finished"));
        Label8->show();
    }
}

void FeedBillForm::txtSrNo_LostFocus()
{
    zeroIfNotNumber(txtSrNo);
    // Null on the purchase form, which has no such label.
    if (Label8)
        Label8->hide();
    Database& db = runtime().gConnection;
    try {
        const auto l = bills::workingLine(db, m_kind, billNo(), numbers::wholeNumber(txtSrNo->text()));
        if (l) {
            txtKhadyaCode->setText(l->itemCode);
            setComboText(cmbKhyadyaName, l->itemName);
            txtRate->setText(plain(l->rate));
            txtQty->setText(plain(l->qty));
            txtTotal->setText(plain(l->amount));
            return;
        }
        txtSrNo->setText(QString::number(bills::nextLineNo(db, m_kind)));
        clearLineFields(false);
    } catch (const DbError&) {
        // Told once; the line starts afresh instead of the look-up being tried again and again.
        MessageService::plain(QStringLiteral("The bill line could not be read."), windowTitle(), this);
        txtSrNo->clear();
        clearLineFields(false);
    }
}

void FeedBillForm::txtQty_LostFocus()
{
    zeroIfNotNumber(txtQty);
}

void FeedBillForm::txtRate_LostFocus()
{
    zeroIfNotNumber(txtRate);
    // Quantity 3 at rate 12.5 gives 37.50. The amount box comes after this one in the tab order,
    // so an amount typed there stands until the rate box is left again.
    txtTotal->setText(numbers::format(numbers::val(txtQty->text()) * numbers::val(txtRate->text()), 2));
}

void FeedBillForm::txtTotal_LostFocus()
{
    zeroIfNotNumber(txtTotal);
    // The line buttons become usable only here, once the amount has been passed, and the focus
    // goes straight to Add.
    cmdAddInfo->setEnabled(true);
    cmdDelInfo->setEnabled(true);
    cmdAddInfo->setFocus(Qt::OtherFocusReason);
}

// Stores the line under its number and refreshes the grid and total from the working table. A
// missing item name, or a quantity or rate of 0, stops it without a message and moves the focus to
// the box in question.
void FeedBillForm::cmdAddInfo_Click()
{
    flushLeave();
    auto refuse = [this](QWidget* w) {
        if (w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
    };
    if (cmbKhyadyaName->currentText().trimmed().isEmpty())
        return refuse(cmbKhyadyaName);
    if (numbers::val(txtQty->text()) == 0)
        return refuse(txtQty);
    if (numbers::val(txtRate->text()) == 0)
        return refuse(txtRate);
    BillLine l;
    l.companyId = runtime().gCompanyId;
    l.billNo = billNo();
    l.date = billDate();
    l.srNo = numbers::wholeNumber(txtSrNo->text());
    l.itemCode = txtKhadyaCode->text();
    l.itemName = cmbKhyadyaName->currentText().trimmed();
    l.rate = numbers::val(txtRate->text());
    l.qty = numbers::val(txtQty->text());
    // Taken as shown and not multiplied again, so an amount typed by hand is kept.
    l.amount = numbers::val(txtTotal->text());
    bills::putLine(runtime().gConnection, m_kind, l);
    FillGrid();
    calculation();
    txtSrNo->clear();
    clearLineFields(true);
    // Without single-entry billing the bill stays open, and the focus returns to the line number
    // for the next line.
    if (!Check1->isChecked()) {
        if (txtSrNo->isEnabled())
            txtSrNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (adding()) {
        cmdAdd->setFocus(Qt::OtherFocusReason);
        if (!isSale())
            return;
        // Single-entry billing: the line is a bill of its own; the next one stands ready.
        dropLeave();
        // This click saves the bill. On success the form is at rest, adding() is false and the
        // next click opens a new bill. After a refusal adding() still holds, and a second click
        // would only try the same save again.
        cmdAdd_Click();
        if (!adding())
            cmdAdd_Click();
        mskDate_LostFocus();
        txtJavakNo_LostFocus();
        txtMemberNo->setEnabled(true);
        txtMemberNo->setFocus(Qt::OtherFocusReason);
    } else if (editing()) {
        CmdEdit->setFocus(Qt::OtherFocusReason);
    }
}

void FeedBillForm::cmdDelInfo_Click()
{
    flushLeave();
    // Lines belong to a bill number, so without one there is nothing to remove and the focus goes
    // to that box.
    if (billNo() == 0 || !numbers::isNumeric(txtJavakNo->text())) {
        if (txtJavakNo->isEnabled())
            txtJavakNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    const qint64 sr = numbers::wholeNumber(txtSrNo->text());
    if (sr != 0 && numbers::isNumeric(txtSrNo->text())) {
        // The grid and the total are reread afterwards, because both come from the lines that
        // remain.
        bills::removeLine(runtime().gConnection, m_kind, billNo(), sr);
        FillGrid();
        calculation();
        txtSrNo->setText(QStringLiteral("0"));
        clearLineFields(false);
    }
    if (txtSrNo->isEnabled())
        txtSrNo->setFocus(Qt::OtherFocusReason);
}

// --- bills: new, open, change, delete -------------------------------------------------------------------

void FeedBillForm::loadBill(const BillHeader& h)
{
    lockParty(true);
    mskDate->setEnabled(false);
    txtMemberNo->setText(QString::number(h.partyCode));
    setComboText(cmbMemberName, h.partyName);
    TxtTotalAmt->setText(plain(h.total));
    lblAccClBal->setText(plain(h.previousBalance));
    lblFinalBal->setText(plain(h.currentBalance));
    mskDate->setLegacyText(dates::dateText(h.date.isValid() ? h.date : Clock::today()));
    bills::loadIntoWorking(runtime().gConnection, m_kind, h.billNo);
    FillGrid();
    // The loaded bill's own party: its re-posting and its balances use this member's account.
    const PartyLookup found = bills::partyByNumber(runtime().gConnection, runtime().gCompanyId, m_kind, h.partyCode);
    if (found.status == PartyLookup::Found)
        showParty(found.party);
    else if (isSale()) {
        // Without this the account of a party shown earlier would stay behind and be used when
        // this bill is deleted.
        mPartyAccountCode = 0;
        mPartyAccountName.clear();
    }
}

// What leaving the number does depends on the mode: editing and deleting need a bill that exists
// and load it, adding needs a number that is free. At rest only the journal number is looked up.
void FeedBillForm::txtJavakNo_LostFocus()
{
    zeroIfNotNumber(txtJavakNo);
    Database& db = runtime().gConnection;
    const QString typed = txtJavakNo->text();
    const qint64 n = numbers::wholeNumber(typed);
    // Set before loadBill, whose balance look-up uses it as the limit. A number without a journal
    // entry empties it, so the limit of the bill before is not carried over.
    const auto journalNo = bills::journalNoOf(db, m_kind, n);
    mBillJournalNo = journalNo ? QString::number(*journalNo) : QString();
    const auto h = bills::header(db, m_kind, n);
    if (editing() || deleting()) {
        if (h) {
            loadBill(*h);
        } else if (n > 0) {
            MessageService::inform(MessageText().plain(typed).legacy(feedtexts::noSuchNumber()), this);
            focusBack(txtJavakNo);
            if (isSale()) {
                FillGrid();
                ClearBill();
            }
            // On the purchase form ClearBill is not run here, so the locks of a bill loaded
            // earlier are lifted directly.
            lockParty(false);
            mskDate->setEnabled(true);
        }
    } else if (adding() && h) {
        MessageService::inform(MessageText().plain(typed).legacy(feedtexts::numberExists()), this);
        focusBack(txtJavakNo);
        txtJavakNo->setText(QStringLiteral("0"));
        setComboText(cmbKhyadyaName, QString());
        for (QLineEdit* e : {txtQty, txtRate, txtTotal})
            e->setText(QStringLiteral("0"));
        mskDate->setLegacyText(dates::dateText(Clock::today()));
        FillGrid();
        // The journal number found above belongs to the existing bill, not to the one being
        // entered, and must not limit its balance.
        mBillJournalNo.clear();
    }
}

// The gate for both new and changed bills: it returns a filled BillSave, or nothing after telling
// the user or moving the focus. Cheap checks of the boxes come first, then the party, then
// bills::check with the year's limits. Nothing is written here, so a refusal leaves the entry as
// it was.
std::optional<BillSave> FeedBillForm::checkedSave()
{
    Database& db = runtime().gConnection;
    const RunTimeState& rt = runtime();
    if (bills::workingLines(db, m_kind, billNo()).isEmpty()) {
        MessageService::plain(bills::refusalText(bills::Refusal::NoLines, {}), windowTitle(), this);
        return std::nullopt;
    }
    auto refuse = [this](QWidget* w) {
        if (w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    };
    if (billNo() <= 0)
        return refuse(txtJavakNo);
    if (numbers::wholeNumber(txtMemberNo->text()) <= 0)
        return refuse(txtMemberNo);
    if (cmbMemberName->currentText().trimmed().isEmpty())
        return refuse(cmbMemberName);
    BillSave s;
    s.header.companyId = rt.gCompanyId;
    s.header.billNo = billNo();
    s.header.date = billDate();
    s.header.partyCode = numbers::wholeNumber(txtMemberNo->text());
    s.header.partyName = cmbMemberName->currentText().trimmed();
    s.header.total = numbers::val(TxtTotalAmt->text());
    s.header.previousBalance = numbers::val(lblAccClBal->text());
    s.header.currentBalance = numbers::val(lblFinalBal->text());
    s.billNoText = txtJavakNo->text();
    // The party posted is the one whose number the bill shows.
    const PartyLookup found = bills::partyByNumber(db, runtime().gCompanyId, m_kind, s.header.partyCode);
    if (isSale()) {
        // A sale keeps the name shown on the bill, even where the look-up has another. A member
        // not found does not stop it at this point; the account code becomes 0 and bills::check
        // decides.
        s.party = found.party;
        s.party.name = s.header.partyName;
        if (found.status != PartyLookup::Found)
            s.party.accountCode = 0;
    } else {
        // A purchase goes no further without a party that was found, and its name and code come
        // from the look-up.
        if (found.status != PartyLookup::Found) {
            MessageService::inform(MessageText().plain(txtMemberNo->text()).legacy(feedtexts::notSupplier()), this);
            return refuse(txtMemberNo);
        }
        s.party = found.party;
    }
    const bills::Refusal r = bills::check(db, m_kind, s, rt.gYearFrom, rt.gYearTo);
    switch (r) {
    case bills::Refusal::None:
        return s;
    // Handled apart from the other refusals because the cure is in the date box, which gets the
    // focus unless a loaded bill has disabled it.
    case bills::Refusal::OutsideYear:
        MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
        if (mskDate->isEnabled())
            mskDate->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    default:
        MessageService::plain(bills::refusalText(r, s), windowTitle(), this);
        return std::nullopt;
    }
}

// Takes the number from the box, so it has to run after the bill is stored and before ClearBill
// puts 0 there. A new bill goes to the printer, a changed one to the preview.
void FeedBillForm::printReceipt(bool toPrinter)
{
    const RunTimeState& rt = runtime();
    ReportRequest r;
    r.reportName = billreports::kReceipt;
    r.data = billreports::receiptData(runtime().gConnection, billNo(), rt.gCompanyName);
    r.destination = toPrinter ? ReportDestination::Printer : ReportDestination::Preview;
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, windowTitle(), this);
}

void FeedBillForm::cmdAdd_Click()
{
    flushLeave();
    Database& db = runtime().gConnection;
    if (isMode(cmdAdd, kNewCaption)) {
        if (runtime().gCompanyId == 0) {
            MessageService::plain(bills::refusalText(bills::Refusal::NoCompany, {}), windowTitle(), this);
            return;
        }
        // Tested before the mode changes, so when the numbers have run out the form simply stays
        // at rest.
        if (!bills::nextBillNo(db, m_kind)) {
            MessageService::plain(numbersUsedUpMessage(), windowTitle(), this);
            return;
        }
        cmdAdd->setText(kSaveCaption);
        AddButtonOFF();
        ClearBill();
        // After ClearBill, which would otherwise overwrite the new number with 0.
        GenerateNewNo();
        mskDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!adding())
        return;
    const auto save = checkedSave();
    if (!save)
        return;
    // If this throws, the lines below are skipped, and the boxes and the mode stay as they were.
    bills::saveNew(db, m_kind, *save);
    if (isSale()) {
        // The bill is stored; the SMS and the print follow, and their failure leaves it so.
        if (chkSMS->isChecked()) {
            try {
                // Read from the boxes, so the message must be made up before ClearBill empties
                // them.
                const sms::FeedSaleSmsFields fields{txtMemberNo->text(), txtJavakNo->text(), mskDate->legacyText()};
                sms::SendFeedSaleSms(
                    db, fields, [this](const QString& s) { lblSmsStatus->setText(s); }, sms::boxesOf(this));
            } catch (const std::exception& e) {
                MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
            }
        }
        if (chkReport->isChecked())
            printReceipt(true);
        ShowDailyBills();
    }
    ClearBill();
    AllButtonON();
    // The number box now holds 0, so this empties the grid of the saved bill's lines.
    FillGrid();
}

// The common ending of a change and a deletion. The party list is refilled after ClearBill,
// because FillPartyCombo keeps whatever text it finds and would bring the old party back.
void FeedBillForm::afterChange()
{
    if (isSale())
        ShowDailyBills();
    ClearBill();
    FillGrid();
    FillItemCombo();
    FillPartyCombo();
    AllButtonON();
}

void FeedBillForm::CmdEdit_Click()
{
    flushLeave();
    if (isMode(CmdEdit, kEditCaption)) {
        CmdEdit->setText(kSaveCaption);
        EditButtonOFF();
        // The bill itself is loaded when this box is left, by txtJavakNo_LostFocus.
        txtJavakNo->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        FillPartyCombo();
        return;
    }
    if (!editing())
        return;
    const auto save = checkedSave();
    if (!save)
        return;
    bills::saveChanged(runtime().gConnection, m_kind, *save);
    if (isSale() && chkReport->isChecked())
        printReceipt(false);
    afterChange();
}

void FeedBillForm::CmdDelete_Click()
{
    flushLeave();
    if (isMode(CmdDelete, kDeleteCaption)) {
        CmdDelete->setText(kDeletingCaption);
        DeleteButtonOFF();
        txtJavakNo->setFocus(Qt::OtherFocusReason);
        FillItemCombo();
        FillPartyCombo();
        return;
    }
    if (!deleting())
        return;
    if (txtJavakNo->text().trimmed().isEmpty()) {
        if (txtJavakNo->isEnabled())
            txtJavakNo->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (runtime().gCompanyId == 0) {
        MessageService::plain(bills::refusalText(bills::Refusal::NoCompany, {}), windowTitle(), this);
        return;
    }
    // A "no" also runs afterChange below, so the form goes back to rest and the loaded bill is
    // cleared from the screen.
    if (MessageService::ask(feedtexts::reallyDelete(), this)) {
        Database& db = runtime().gConnection;
        const auto h = bills::header(db, m_kind, billNo());
        // The stored date is preferred to the box, which serves only when no header is found.
        const QDate date = h ? h->date : billDate();
        // The same account that showParty uses for the balance: the member's account on a sale,
        // the party's number on a purchase.
        const qint64 account = isSale() ? mPartyAccountCode : numbers::wholeNumber(txtMemberNo->text());
        bills::remove(db, m_kind, billNo(), date, account);
    }
    afterChange();
}

void FeedBillForm::CmdCancel_Click()
{
    // The entry is being thrown away, so a look-up still waiting for the box just left has no
    // purpose.
    dropLeave();
    ClearBill();
    AllButtonON();
    // After AllButtonON, since Qt gives no focus to a disabled button.
    cmdAdd->setFocus(Qt::OtherFocusReason);
    FillGrid();
}

void FeedBillForm::cmdExit_Click()
{
    dropLeave();
    reject();
}

// Parses the date itself, because billDate() would turn a mistyped date into today and show the
// bills of the wrong day.
void FeedBillForm::vkCommand1_Click()
{
    const QDate d = dates::parseDateText(mskDate->legacyText());
    if (!d.isValid()) {
        MessageService::plain(QStringLiteral("Please check the date"), windowTitle(), this);
        return;
    }
    ReportRequest r;
    r.reportName = billreports::kDayBills;
    r.data = billreports::dayBillsData(runtime().gConnection, d, runtime().gCompanyName);
    r.destination = ReportDestination::Preview;
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, windowTitle(), this);
}

// Connected on the purchase form only. The list is queried again at each tick, so hiding and
// showing it brings it up to date.
void FeedBillForm::chkList_Click()
{
    if (chkList->isChecked()) {
        Frame1->show();
        BindSearchGrid(bills::billListSql(BillKind::Purchase));
    } else {
        Frame1->hide();
    }
}

void FeedBillForm::CmdFrame_Click()
{
    Frame1->hide();
    // Unticking from code does not emit clicked(), so chkList_Click is not run and the frame has
    // to be hidden separately.
    chkList->setChecked(false);
}

bool FeedBillForm::Form_KeyDown(QKeyEvent* e)
{
    if (isSale() && e->key() == Qt::Key_F9 && e->modifiers() == Qt::NoModifier && txtSrNo->hasFocus()) {
        if (TxtTotalAmt->isEnabled())
            TxtTotalAmt->setFocus(Qt::OtherFocusReason);
        // The key counts as handled even when the total box is disabled and the focus stays where
        // it is.
        return true;
    }
    // In idle mode Tab goes round from Exit to New, past the boxes behind it.
    if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::NoModifier && cmdExit->hasFocus() && cmdAdd->isEnabled() &&
        CmdEdit->isEnabled() && CmdDelete->isEnabled()) {
        cmdAdd->setFocus(Qt::TabFocusReason);
        return true;
    }
    return TutorForm::Form_KeyDown(e);
}

void FeedBillForm::focusMoved(QWidget* control, FocusMove move)
{
    // The F9 hint shows however the focus comes to the line number, the focus sent back to it included.
    if (control == txtSrNo && (move == FocusMove::Entered || move == FocusMove::Activated))
        txtSrNo_GotFocus();
}

} // namespace kovrel
