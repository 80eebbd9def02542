/*
 * Runs one voucher entry form that serves three screens, with a row of kSetups deciding which
 * boxes show, which side holds the cash and what is printed. Focus handlers look up vouchers and
 * refresh figures, and the New, Edit and Delete presses write to the journal. The mode is read
 * back from the buttons through isMode, so captions are part of the control flow. A recall stores
 * the voucher's date and number in m_recalled, and changes and deletions act on that key rather
 * than on the boxes. After a successful save through CmdNew, m_printed holds the key that printing
 * uses.
 */
#include "accounts/screens/QuickVoucherForm.h"

#include "core/AmountInWords.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

namespace {

using namespace captions;
using namespace dates;
using Side = QuickVoucherSetup::Side;

using F = VoucherField;
const QString& kConfirmDelete = kVoucherConfirmDelete;
const VoucherFamily kQuickFamily{};
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// The values are positional and follow the declaration order of QuickVoucherSetup. Six bools stand
// in a row, so swapping or inserting one there still compiles and silently changes a screen. The
// order is creditNeedsDebitName, chequeShown, zeroOnClear, chequeDateFromVoucherDate,
// clearWhenRecallFindsNothing, hasReportSwitch. Widths and alignments need one entry per day list
// column: five on the cash screens, six on the cheque screen, which lists both accounts.
const QuickVoucherSetup kSetups[] = {
    {QuickScreen::CashReceipt,
     "frmQuickVoucher",
     "Quick Voucher",
     Side::Debit,
     Side::Credit,
     Side::Credit,
     true,
     false,
     false,
     false,
     true,
     false,
     QStringLiteral("credit"),
     quickvoucher::kReceiptReport,
     vouchertype::kReceipt,
     {755, 1200, 3500, 4500, 1200},
     {kLeft, kCentre, kLeft, kLeft, kRight}},
    {QuickScreen::CashPayment,
     "frmQuickVoucherCashP",
     "Quick Voucher",
     Side::Credit,
     Side::Debit,
     Side::Debit,
     false,
     false,
     false,
     true,
     false,
     true,
     QStringLiteral("amount"),
     quickvoucher::kPaymentReport,
     vouchertype::kPayment,
     {755, 1200, 3500, 4500, 1200},
     {kLeft, kCentre, kLeft, kLeft, kRight}},
    {QuickScreen::Cheque,
     "frmQuickVoucherCheque",
     "QuickVoucherCheque",
     Side::None,
     Side::Credit,
     Side::Debit,
     true,
     true,
     true,
     false,
     true,
     false,
     QString(),
     QString(),
     QString(),
     {755, 1200, 2500, 2500, 3000, 1200},
     {kLeft, kCentre, kLeft, kLeft, kLeft, kRight}},
};

// The lowest byte is red, then green, then blue: 192 + 255 * 256 + 255 * 65536 = 16777152. Reading
// it as 0xRRGGBB would swap red and blue.
constexpr long kCyan = 16777152; // RGB 192, 255, 255

QLineEdit* box(int maxLength)
{
    return VoucherAccounts::latinBox(maxLength);
}

// 1 April of the open accounting year.
QDate defaultVoucherDate()
{
    // Uses the first four characters of the trimmed year text, so a year held as "2023-24" gives
    // "01/04/2023". The text has to begin with the four-digit starting year.
    return parseDateText(QStringLiteral("01/04/") + runtime().gAccountingYear.trimmed().left(4));
}

} // namespace

// Returns a reference into the static table, which the form keeps as m_setup for its whole life. A
// setup built as a temporary would leave that reference dangling.
const QuickVoucherSetup& QuickVoucherSetup::of(QuickScreen screen)
{
    for (const QuickVoucherSetup& s : kSetups)
        if (s.screen == screen)
            return s;
    // A screen without a row in the table gets the first one, the cash receipt, so the order of
    // the rows matters here.
    return kSetups[0];
}

// The order of the steps matters. The widgets must exist before bindFields and buildLayout take
// their pointers, and load comes last because it clears the boxes, uses m_accounts and may press
// New. The kind and open mode are copied from the hand-over up front, as load reads them; a value
// the opener left out becomes an empty string and matches none of the named kinds.
QuickVoucherForm::QuickVoucherForm(const QuickVoucherSetup& setup, QWidget* parent, const HandOver& handOver)
    : VoucherScreen(kQuickFamily, parent), m_setup(setup), m_voucherKind(handOver.voucherKind.value_or(QString())),
      m_openMode(handOver.openMode.value_or(QString()))
{
    setObjectName(QString::fromLatin1(setup.formName));
    setWindowTitle(QString::fromLatin1(setup.caption));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, vbColour(kCyan));
    setPalette(pal);

    MBDate = datePicker();
    CmbVouType = newCombo(true);
    CmbVouType->hide();
    TxtTransID = box(9);
    TxtTransID->setReadOnly(true);
    TxtDRCode = box(12);
    CmbDRName = newCombo(true);
    TxtCRCode = box(12);
    CmbCRName = newCombo(true);
    txtAmount = box(14);
    CmbNarration = newCombo(true);
    CmbNarration->lineEdit()->setMaxLength(100);
    TxtChequeeNo = box(20);
    // MBChequeeDate is a plain QWidget pointer because its real type depends on the setup: a date
    // picker where cheques are shown, otherwise a hidden MaskedEdit. chequeDateToStore relies on
    // there being just these two types.
    if (setup.chequeShown) {
        MBChequeeDate = datePicker();
    } else {
        auto* m = new MaskedEdit;
        MBChequeeDate = m;
        TxtChequeeNo->hide();
        m->hide();
    }
    CmdNew = new QPushButton(kNew);
    CmdDelete = new QPushButton(kDelete);
    CmdEdit = new QPushButton(kEdit);
    CmdCancel = new QPushButton(QStringLiteral("&Cancel"));
    CmdExit = new QPushButton(QStringLiteral("E&xit"));
    for (QPushButton* b : {CmdNew, CmdDelete}) {
        useMarathiFont(b);
        b->setAutoDefault(false);
    }
    // These three start hidden. Auto default is off on all five buttons because, in a dialog,
    // Enter would otherwise press one of them instead of moving along the chain set at the end of
    // buildLayout.
    for (QPushButton* b : {CmdEdit, CmdCancel, CmdExit}) {
        b->setAutoDefault(false);
        b->hide();
    }
    SrchGrid = new BoundGrid;
    useMarathiFont(SrchGrid);
    useMarathiFont(SrchGrid->horizontalHeader());
    TxtTotalAmt = box(20);
    TxtTotalAmt->setReadOnly(true);
    TxtTotalAmt->setAlignment(kRight);
    chkReport = nullptr;
    // Stays null on screens without the switch, so each use has to test the pointer first.
    // CmdNew_Click treats null as "print".
    if (setup.hasReportSwitch) {
        chkReport = new QCheckBox(QStringLiteral("i&rpaoT- ip`MT "));
        useMarathiFont(chkReport);
    }
    Label11 = VoucherAccounts::figureLabel();
    Label16 = VoucherAccounts::sideLabel();
    Label12 = VoucherAccounts::figureLabel();
    Label17 = VoucherAccounts::sideLabel();
    Label21 = VoucherAccounts::figureLabel();
    Label19 = VoucherAccounts::sideLabel();
    Label20 = VoucherAccounts::figureLabel();
    Label18 = VoucherAccounts::sideLabel();
    VoucherAccounts::Options options;
    options.listSet = setup.screen;
    options.creditNeedsDebitName = setup.creditNeedsDebitName;
    bindFields({{F::Date, MBDate},
                {F::Number, TxtTransID},
                {F::Type, CmbVouType},
                {F::DrCode, TxtDRCode},
                {F::DrName, CmbDRName},
                {F::CrCode, TxtCRCode},
                {F::CrName, CmbCRName},
                {F::Amount, txtAmount},
                {F::Narration, CmbNarration},
                {F::ChequeNo, TxtChequeeNo},
                {F::ChequeDate, MBChequeeDate},
                {F::DrBalance, Label11},
                {F::DrSide, Label16},
                {F::CrBalance, Label12},
                {F::CrSide, Label17},
                {F::DrAfter, Label21},
                {F::DrAfterSide, Label19},
                {F::CrAfter, Label20},
                {F::CrAfterSide, Label18},
                {F::DayList, SrchGrid},
                {F::Total, TxtTotalAmt},
                {F::New, CmdNew},
                {F::Edit, CmdEdit},
                {F::Delete, CmdDelete},
                {F::Cancel, CmdCancel},
                {F::Exit, CmdExit}});
    setEntryFields({F::Number, F::Date, F::Type, F::DrCode, F::CrCode, F::Amount, F::DrName, F::CrName, F::Narration,
                    F::ChequeNo, F::ChequeDate});
    makeAccounts(options);

    // chkReport is left out of this table because it may be null and the loop below dereferences
    // each entry. It gets its name separately.
    const std::pair<QWidget*, const char*> names[] = {{MBDate, "MBDate"},
                                                      {CmbVouType, "CmbVouType"},
                                                      {TxtTransID, "TxtTransID"},
                                                      {TxtDRCode, "TxtDRCode"},
                                                      {CmbDRName, "CmbDRName"},
                                                      {TxtCRCode, "TxtCRCode"},
                                                      {CmbCRName, "CmbCRName"},
                                                      {txtAmount, "txtAmount"},
                                                      {CmbNarration, "CmbNarration"},
                                                      {TxtChequeeNo, "TxtChequeeNo"},
                                                      {MBChequeeDate, "MBChequeeDate"},
                                                      {CmdNew, "CmdNew"},
                                                      {CmdDelete, "CmdDelete"},
                                                      {CmdEdit, "CmdEdit"},
                                                      {CmdCancel, "CmdCancel"},
                                                      {CmdExit, "CmdExit"},
                                                      {SrchGrid, "SrchGrid"},
                                                      {TxtTotalAmt, "TxtTotalAmt"},
                                                      {Label11, "Label11"},
                                                      {Label16, "Label16"},
                                                      {Label12, "Label12"},
                                                      {Label17, "Label17"},
                                                      {Label21, "Label21"},
                                                      {Label19, "Label19"},
                                                      {Label20, "Label20"},
                                                      {Label18, "Label18"}};
    for (const auto& [w, n] : names)
        w->setObjectName(QString::fromLatin1(n));
    if (chkReport)
        chkReport->setObjectName(QStringLiteral("chkReport"));

    buildLayout();

    // The type box is not watched, since it is hidden and never left by the user. Where its
    // lost-focus step is needed, load calls it directly.
    for (F f : {F::Number, F::Date, F::DrCode})
        watch(f);
    watch(F::DrName, true);
    watch(F::CrCode);
    watch(F::CrName, true);
    watch(F::Amount);
    watchField(CmbNarration, {}, true);
    watchField(TxtChequeeNo, {});
    watch(F::ChequeDate);
    wireButtons();

    load();
}

// The constructor has already run load by now, so only the entry steps are left. CmdNew_Click is
// passed as a callback, which lets m_accounts start a new voucher at the point where the steps ask
// for one.
void QuickVoucherForm::takeHandOver(const HandOver& h)
{
    m_accounts->takeSteps(h, [this] { CmdNew_Click(); });
}

// Two arrangements share one grid. The cheque screen gives each side a code line and a name line:
// date in row 0, debit in 1 and 2, credit in 3 and 4, amount in 5, narration in 6, cheque in 7.
// The cash screens put the cash side in rows 1 and 2, then headings in row 3 and number, party and
// amount together in row 4. Putting a widget in the layout also makes the form its owner.
void QuickVoucherForm::buildLayout()
{
    const QuickScreen s = m_setup.screen;
    auto* g = new QGridLayout;
    auto figures = [](QLabel* a, QLabel* as, QLabel* b, QLabel* bs) {
        auto* h = new QHBoxLayout;
        for (QLabel* l : {a, as, b, bs})
            h->addWidget(l);
        h->addStretch();
        return h;
    };
    int row = 0;
    g->addWidget(marathiCaption(QStringLiteral("idnaaMk")), row, 0);
    g->addWidget(MBDate, row, 1);
    if (s == QuickScreen::Cheque) {
        g->addWidget(marathiCaption(QStringLiteral("naM")), row, 2);
        g->addWidget(TxtTransID, row, 3);
    }
    ++row;
    // The side entered first, then the other.
    const bool creditFirst = s == QuickScreen::CashPayment;
    // Captures row by reference and moves it on by two, one line for the code with its figures and
    // one for the name, so the caller can go on from row without counting.
    const auto side = [&](bool debit) {
        g->addWidget(marathiCaption(debit ? QStringLiteral("DobaIT Kato") : QStringLiteral("\u00CBoDIT Kato")), row, 0);
        g->addWidget(debit ? TxtDRCode : TxtCRCode, row, 1);
        g->addLayout(debit ? figures(Label11, Label16, Label21, Label19) : figures(Label12, Label17, Label20, Label18),
                     row++, 2, 1, 3);
        g->addWidget(marathiCaption(QStringLiteral("naava")), row, 0);
        g->addWidget(debit ? CmbDRName : CmbCRName, row++, 1, 1, 4);
    };
    if (s == QuickScreen::Cheque) {
        side(true);
        side(false);
        g->addWidget(marathiCaption(QStringLiteral("rkkma")), row, 0);
        g->addWidget(txtAmount, row++, 1);
    } else {
        // On the cash receipt creditFirst is false, so the debit side is placed here and the
        // credit side goes on the shared line below. On the cash payment the two change places.
        side(!creditFirst);
        // The line of the number, the other side and the amount, under its headings.
        const bool debit = creditFirst;
        g->addWidget(marathiCaption(QStringLiteral("naM")), row, 0);
        g->addWidget(marathiCaption(debit ? QStringLiteral("DobaIT Kato") : QStringLiteral("\u00CBoDIT Kato")), row, 1);
        g->addWidget(marathiCaption(QStringLiteral("naava")), row, 2);
        g->addWidget(marathiCaption(QStringLiteral("rkkma")), row, 3);
        g->addLayout(debit ? figures(Label11, Label16, Label21, Label19) : figures(Label12, Label17, Label20, Label18),
                     row++, 4);
        g->addWidget(TxtTransID, row, 0);
        g->addWidget(debit ? TxtDRCode : TxtCRCode, row, 1);
        g->addWidget(debit ? CmbDRName : CmbCRName, row, 2);
        g->addWidget(txtAmount, row++, 3);
    }
    g->addWidget(marathiCaption(QStringLiteral("tpSaIla")), row, 0);
    g->addWidget(CmbNarration, row++, 1, 1, 3);
    if (s == QuickScreen::Cheque) {
        g->addWidget(marathiCaption(QStringLiteral("caok naM")), row, 0);
        g->addWidget(TxtChequeeNo, row, 1);
        g->addWidget(marathiCaption(QStringLiteral("caok  idnaaMk")), row, 2);
        g->addWidget(MBChequeeDate, row++, 3);
    }
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {CmdNew, CmdDelete, CmdEdit, CmdCancel, CmdExit})
        buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(g, 1);
    top->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    if (chkReport)
        bottom->addWidget(chkReport);
    bottom->addStretch();
    bottom->addWidget(marathiCaption(QStringLiteral("ekUNa rkkma")));
    bottom->addWidget(TxtTotalAmt);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(SrchGrid, 1);
    main->addLayout(bottom);
    // The unused cheque boxes still go into the layout so that the form owns them. Having been
    // hidden explicitly, they stay hidden when the form is shown.
    if (!m_setup.chequeShown) {
        main->addWidget(TxtChequeeNo);
        main->addWidget(MBChequeeDate);
    }
    main->addWidget(CmbVouType);

    // The cash screens list only the party's account, credit for a receipt and debit for a
    // payment, while the cheque screen lists debit and then credit. That makes five or six
    // headings, which must agree with the widths and alignments in the setup.
    QStringList headings = {QStringLiteral("naM"), QStringLiteral("idnaaMk")};
    if (s != QuickScreen::CashPayment)
        headings << (s == QuickScreen::Cheque ? QStringLiteral("DobaIT Kato") : QStringLiteral("\u00CBoDIT Kato"));
    if (s != QuickScreen::CashReceipt)
        headings << (s == QuickScreen::Cheque ? QStringLiteral("\u00CBoDIT Kato") : QStringLiteral("DobaIT Kato"));
    headings << QStringLiteral("tpSaIla") << QStringLiteral("rkkma");
    SrchGrid->setHeadings(headings);
    // The loop runs over the widths and reads the alignments at the same index, so a shorter
    // alignment list would be read past its end.
    for (int c = 0; c < m_setup.dayListWidths.size(); ++c) {
        SrchGrid->setColumnWidthTwips(c, m_setup.dayListWidths.at(c));
        SrchGrid->setColumnAlignment(c, m_setup.dayListAlignments.at(c));
    }
    // The list delivers the date as ISO text; the formatter changes only what is displayed.
    SrchGrid->setColumnFormatter(1, [](const QVariant& v) { return dateText(fromIsoDate(v.toString())); });
    // Numbers, dates and amounts in the system font: in the display font "/" is the rakar.
    SrchGrid->setColumnMarathi(0, false);
    SrchGrid->setColumnMarathi(1, false);
    SrchGrid->setColumnAlignment(1, kCentre);
    // The amount is the last column, whose index depends on the screen: five widths give 4, six
    // give 5.
    const int amountColumn = int(m_setup.dayListWidths.size()) - 1;
    SrchGrid->setColumnFormatter(amountColumn, [](const QVariant& v) { return plainNumber(v.toDouble()); });
    SrchGrid->setColumnMarathi(amountColumn, false);

    // The order Enter moves in; hidden controls are passed over.
    QList<QWidget*> order;
    // Each screen has its own chain, in which the cash side's account comes before the party's on
    // the cash screens. chkReport appears only in the cash payment chain because it is null on the
    // other two.
    switch (s) {
    case QuickScreen::CashReceipt:
        order = {MBDate,    CmbVouType, TxtDRCode,    CmbDRName,     TxtTransID,   TxtCRCode,
                 CmbCRName, txtAmount,  CmbNarration, MBChequeeDate, TxtChequeeNo, CmdNew,
                 CmdDelete, SrchGrid,   CmdEdit,      CmdCancel,     CmdExit,      TxtTotalAmt};
        break;
    case QuickScreen::CashPayment:
        order = {MBDate,       CmbVouType,    TxtCRCode, CmbCRName,   TxtTransID, TxtDRCode, CmbDRName,
                 txtAmount,    CmbNarration,  CmdNew,    CmdDelete,   CmdExit,    CmdCancel, CmdEdit,
                 TxtChequeeNo, MBChequeeDate, SrchGrid,  TxtTotalAmt, chkReport};
        break;
    case QuickScreen::Cheque:
        order = {MBDate,    TxtTransID, CmbVouType,   TxtDRCode,    CmbDRName,     TxtCRCode,
                 CmbCRName, txtAmount,  CmbNarration, TxtChequeeNo, CmdNew,        CmdDelete,
                 CmdExit,   CmdCancel,  CmdEdit,      SrchGrid,     MBChequeeDate, TxtTotalAmt};
        break;
    }
    chainTabOrder(order);
}

// Brings the screen to its starting state. The date, the type word and m_cashCode have to be set
// before RefreshDayList, which passes all three to the query. The receipt and cheque screens stay
// idle, while the cash payment goes straight to a new entry.
void QuickVoucherForm::load()
{
    const QString& kind = m_voucherKind;
    ClearVoucherFields();
    SetIdleMode();
    switch (m_setup.screen) {
    case QuickScreen::CashReceipt:
        MBDate->setDate(defaultVoucherDate());
        // The kind is compared letter for letter, so the opener has to pass exactly this spelling.
        // With any other kind the voucher gets the receipt word.
        setComboText(CmbVouType,
                     kind == QLatin1String("Bank Withdrawl") ? vouchertype::kContra : vouchertype::kReceipt);
        m_cashCode = 1;
        RefreshDayList();
        break;
    case QuickScreen::CashPayment:
        // Today's date survives only for "Bank Deposit"; the else branch below replaces it with 1
        // April for the other kinds, including an empty one.
        MBDate->setDate(Clock::today());
        if (kind == QLatin1String("Cash Payment")) {
            setComboText(CmbVouType, vouchertype::kPayment);
            TxtCRCode->setText(QStringLiteral("1"));
        }
        if (kind == QLatin1String("Bank Deposit")) {
            setComboText(CmbVouType, vouchertype::kContra);
        } else {
            setComboText(CmbVouType, vouchertype::kPayment);
            MBDate->setDate(defaultVoucherDate());
        }
        m_cashCode = 1;
        RefreshDayList();
        // "Directly" goes through the full New press and then the type box's lost-focus step, as
        // if the user had done both. Otherwise only the mode is set.
        if (m_openMode == QLatin1String("Directly")) {
            CmdNew_Click();
            CmbVouType_LostFocus();
        } else {
            SetNewMode();
        }
        break;
    case QuickScreen::Cheque:
        MBDate->setDate(defaultVoucherDate());
        m_cashCode = 1;
        // A kind that is unknown or belongs to another screen leaves the type word and the day
        // list as they are.
        if (const auto k = quickvoucher::kindSetting(kind); k && k->screen == QuickScreen::Cheque) {
            setComboText(CmbVouType, k->typeWord);
            RefreshDayList();
        }
        break;
    }
}

void QuickVoucherForm::showEvent(QShowEvent* e)
{
    AccountsForm::showEvent(e);
    MBDate->setFocus(Qt::OtherFocusReason);
}

// The widget's real type decides the path. A picker date of 5 June 2024 is stored as 2024-06-05.
// Masked text that parses gets the same form, and text that does not is stored as typed, so
// readers of the journal must expect a value that is not a date.
QString QuickVoucherForm::chequeDateToStore() const
{
    if (auto* picker = qobject_cast<QDateEdit*>(MBChequeeDate))
        return isoDate(picker->date());
    const QString typed = static_cast<MaskedEdit*>(MBChequeeDate)->legacyText();
    const QDate d = parseDateText(typed);
    return d.isValid() ? isoDate(d) : typed;
}

// Empties the entry but keeps the cash side, so on a receipt the debit code and name stay for the
// next voucher. With Side::None both sides are cleared. The date, the voucher number and
// m_recalled are left alone, so callers that need a new number call GenerateVoucherNo afterwards.
void QuickVoucherForm::ClearVoucherFields()
{
    const bool zero = m_setup.zeroOnClear;
    if (m_setup.cashSide != Side::Debit) {
        TxtDRCode->setText(zero ? QStringLiteral("0") : QString());
        setComboText(CmbDRName, {});
    }
    if (m_setup.cashSide != Side::Credit) {
        TxtCRCode->setText(zero ? QStringLiteral("0") : QString());
        setComboText(CmbCRName, {});
    }
    txtAmount->setText(zero ? QStringLiteral("0") : QString());
    setComboText(CmbNarration, {});
    TxtChequeeNo->clear();
    setChequeDate(m_setup.chequeDateFromVoucherDate ? MBDate->date() : Clock::today());
    m_accounts->resetFigures();
}

// Leaves the other side untouched, so a refused number does not cost the user the cash account.
// Pass Debit or Credit: codeBox and nameBox treat None as the credit side.
void QuickVoucherForm::clearSide(Side side, bool amountZero)
{
    codeBox(side)->clear();
    setComboText(nameBox(side), {});
    txtAmount->setText(amountZero ? QStringLiteral("0") : QString());
    setComboText(CmbNarration, {});
}

QString QuickVoucherForm::kindTypeWord() const
{
    const auto k = quickvoucher::kindSetting(m_voucherKind);
    return k && k->screen == m_setup.screen ? k->typeWord : QString();
}

// On the cheque screen the type word is set again from the kind before each query, overriding
// whatever the box holds. When there is no word, or the query gives no list, the grid keeps its
// present rows.
void QuickVoucherForm::RefreshDayList()
{
    if (m_setup.screen == QuickScreen::Cheque) {
        const QString word = kindTypeWord();
        if (word.isEmpty())
            return;
        setComboText(CmbVouType, word);
    }
    const auto list =
        quickvoucher::dayList(m_setup.screen, m_voucherKind, CmbVouType->currentText(), MBDate->date(), m_cashCode);
    if (!list)
        return;
    showDayList(*list, m_setup.dayListWidths);
}

QLineEdit* QuickVoucherForm::nextCodeBox() const
{
    // The cash payment opens with the cash code alone: its name is looked up only as that box is left, and a
    // voucher without it is refused.
    const Side cash = m_setup.cashSide;
    // On a cash payment without a credit name the focus goes to TxtCRCode; once the name is there,
    // it goes to TxtDRCode. The cheque screen has no cash side and always gets TxtDRCode.
    if (cash != Side::None && nameBox(cash)->currentText().trimmed().isEmpty())
        return codeBox(cash);
    return codeBox(m_setup.dateChangeFocus);
}

void QuickVoucherForm::dateLeft()
{
    focusIfShown(nextCodeBox());
    RefreshDayList();
}

// Only puts the number from column 0 into TxtTransID and moves the focus there. The voucher itself
// is read when that box is left, in TxtTransID_LostFocus.
void QuickVoucherForm::SrchGrid_RowChosen()
{
    // An empty list offers no voucher to change or delete.
    const QModelIndex current = SrchGrid->currentIndex();
    if (SrchGrid->rows() == 0 || !current.isValid())
        return;
    showPickCaptions();
    TxtTransID->setText(SrchGrid->value(current.row(), 0).toString());
    focusIfShown(TxtTransID);
}

// While deleting or changing, this recalls the voucher with this date and number; while entering a
// new one, it refuses a number already used on that date. A refusal puts "0" in the box, and a
// recall that finds nothing for 0 gives no message, so leaving the box again does not repeat the
// complaint.
void QuickVoucherForm::TxtTransID_LostFocus()
{
    const qint64 number = numberLeft();
    Database& db = runtime().gConnection;
    const QDate date = MBDate->date();
    if (isMode(CmdDelete, kConfirmDelete) || isMode(CmdEdit, kSave)) {
        const auto row = Journal::find(db, date, number);
        if (!row) {
            if (number > 0) {
                m_recalled.reset();
                tellNoRecord();
                if (m_setup.clearWhenRecallFindsNothing)
                    ClearVoucherFields();
                RefreshDayList();
            }
        } else if (row->isDocumentRow()) {
            // A document's rows change only through their document.
            m_recalled.reset();
            tellDocumentRow(*row);
            focusIfShown(TxtTransID);
            TxtTransID->setText(QStringLiteral("0"));
            return;
        } else {
            if (row->date.isValid())
                MBDate->setDate(row->date);
            showRow(*row);
            if (m_setup.chequeShown) {
                TxtChequeeNo->setText(row->chequeNo);
                if (const QDate cheque = fromIsoDate(row->chequeDate); cheque.isValid())
                    setChequeDate(cheque);
            }
            // The key comes from the stored row, not the boxes. If the user then alters the date
            // on screen, the change or deletion still reaches the voucher that was recalled.
            m_recalled = std::make_pair(row->date, row->number);
        }
    }
    if (isMode(CmdNew, kSave) && Journal::exists(db, date, number)) {
        tellNumberTaken();
        // Only the party's side, the amount and the narration are dropped; the other side keeps
        // its account.
        clearSide(m_setup.partySide, m_setup.zeroOnClear);
        TxtTransID->setText(QStringLiteral("0"));
    }
}

// The order is number, type, debit code, credit code, credit name, debit name, amount. The names
// run credit first, unlike the codes, and as all seven are strings a swap would compile unnoticed.
quickvoucher::Entry QuickVoucherForm::entry() const
{
    return {TxtTransID->text(),       CmbVouType->currentText(), TxtDRCode->text(), TxtCRCode->text(),
            CmbCRName->currentText(), CmbDRName->currentText(),  txtAmount->text()};
}

// Tests the boxes as a save does; true when refused (the focus is then on the box that failed).
bool QuickVoucherForm::refuse(bool changePress)
{
    using F = quickvoucher::Field;
    // Inside this method F means quickvoucher::Field and hides the file-wide F for VoucherField.
    // changePress is true from CmdEdit_Click and false from CmdNew_Click.
    const F f = quickvoucher::refusedField(m_setup.screen, entry(), changePress);
    QWidget* field = nullptr;
    switch (f) {
    case F::None:
        return false;
    case F::Number:
        field = TxtTransID;
        break;
    case F::TypeWord:
        field = CmbVouType;
        break;
    case F::DrCode:
        field = TxtDRCode;
        break;
    case F::CrCode:
        field = TxtCRCode;
        if (!changePress && m_setup.emptyTextRefused == QLatin1String("credit"))
            TxtCRCode->clear();
        break;
    case F::CrName:
        field = CmbCRName;
        break;
    case F::DrName:
        field = CmbDRName;
        break;
    case F::Amount:
        field = txtAmount;
        if (m_setup.emptyTextRefused == QLatin1String("amount") && txtAmount->isEnabled())
            txtAmount->clear();
        break;
    }
    MessageService::plain(quickvoucher::refusalText(f), windowTitle(), this);
    focusIfShown(field);
    return true;
}

// Carries neither date nor number, so changing a voucher cannot move it to another key.
// CmdNew_Click adds those two itself when it inserts a row.
JournalChange QuickVoucherForm::changeFromFields(const QString& inWords) const
{
    JournalChange c;
    c.drCode = numbers::wholeNumber(TxtDRCode->text());
    c.drName = CmbDRName->currentText().trimmed();
    c.crCode = numbers::wholeNumber(TxtCRCode->text());
    c.crName = CmbCRName->currentText().trimmed();
    c.amount = numbers::val(txtAmount->text());
    c.narration = CmbNarration->currentText().trimmed();
    c.voucherType = CmbVouType->currentText().trimmed();
    c.chequeNo = TxtChequeeNo->text();
    c.chequeDate = chequeDateToStore();
    c.inWords = inWords;
    return c;
}

// Runs the lost-focus step of the cash account's name as though the user had just left it. It has
// to follow ClearVoucherFields, which resets the balance figures while keeping that account.
// Without a cash side nothing happens.
void QuickVoucherForm::refreshCashSide()
{
    if (m_setup.cashSide == Side::Debit)
        CmbDRName_LostFocus();
    else if (m_setup.cashSide == Side::Credit)
        CmbCRName_LostFocus();
}

// A true from beginNew ends the press; otherwise the boxes are checked and saved. The save either
// inserts a new row or, when CmdNew is in its kEdit mode, writes the boxes back to the recalled
// voucher. Only after the database call succeeds are the boxes cleared, the number renewed and the
// voucher printed.
void QuickVoucherForm::CmdNew_Click()
{
    if (beginNew())
        return;
    if (refuse(false) || !companyAndYearAllow())
        return;
    Database& db = runtime().gConnection;
    const bool saveBack = isMode(CmdNew, kEdit);
    if (saveBack && !m_recalled) {
        tellNoRecord();
        return;
    }
    m_inWords = AmountInWords(db, txtAmount->text());
    // A second row would share its date and number.
    if (!saveBack && numberTaken(MBDate->date(), numbers::wholeNumber(TxtTransID->text())))
        return;
    try {
        if (!saveBack) {
            JournalRow r;
            r.companyId = runtime().gCompanyId;
            r.number = numbers::wholeNumber(TxtTransID->text());
            r.date = MBDate->date();
            const JournalChange c = changeFromFields(m_inWords);
            r.drCode = c.drCode;
            r.drName = c.drName;
            r.crCode = c.crCode;
            r.crName = c.crName;
            r.amount = c.amount;
            r.narration = c.narration;
            r.voucherType = c.voucherType;
            r.inWords = m_inWords;
            r.chequeNo = c.chequeNo;
            r.chequeDate = c.chequeDate;
            Journal::insertVoucher(db, r);
            m_printed = std::make_pair(r.date, r.number);
        } else {
            const auto [date, number] = *m_recalled;
            // False means the recalled key no longer matches a voucher, so the key is dropped and
            // the boxes keep their contents.
            if (!Journal::changeVoucher(db, date, number, changeFromFields(m_inWords))) {
                m_recalled.reset();
                tellNoRecord();
                return;
            }
            m_printed = *m_recalled;
            m_recalled.reset();
        }
    } catch (const DbError&) {
        // Nothing has been cleared at this point and m_recalled is still set, so the user can
        // press again without retyping or recalling.
        tellNotSaved();
        return;
    }
    // Kept for the print decision below, so that it rests on the voucher just saved and not on
    // what the box holds after the refresh and renumbering.
    const QString typeWord = CmbVouType->currentText();
    if (m_setup.screen != QuickScreen::Cheque)
        RefreshDayList();
    ClearVoucherFields();
    GenerateVoucherNo();
    focusIfShown(MBDate);
    refreshCashSide();
    if (saveBack)
        showNewEntryCaptions(true);
    if (m_setup.screen == QuickScreen::Cheque) {
        RefreshDayList();
        return;
    }
    // A cash receipt has no switch and prints whenever its word is the receipt word, so a "Bank
    // Withdrawl", saved with the contra word, does not print. A cash payment also needs the box
    // ticked.
    const bool print = typeWord == m_setup.reportTypeWord && (!chkReport || chkReport->isChecked());
    if (print)
        printVoucher();
}

void QuickVoucherForm::printVoucher()
{
    // The boxes already show the next entry by now, so the voucher is identified by the key noted
    // at the save.
    if (m_printed)
        printVoucherTo(ReportDestination::Preview, m_setup.report, *m_printed);
}

void QuickVoucherForm::CmdDelete_Click()
{
    // deleteMayGo is told whether a voucher was recalled and has to refuse when none was, because
    // m_recalled is dereferenced right after.
    if (beginDelete() || !deleteMayGo(m_recalled.has_value()))
        return;
    const Voucher v = *m_recalled;
    // Forgotten before the attempt, so a deletion that does not go through needs a fresh recall
    // before the next try. The boxes are cleared only after Deleted::Yes.
    m_recalled.reset();
    if (deleteVoucher(v) != Deleted::Yes)
        return;
    RefreshDayList();
    ClearVoucherFields();
    GenerateVoucherNo();
    focusIfShown(nextCodeBox());
    refreshCashSide();
    showNewEntryCaptions(true);
}

// Saves a change and goes back to idle, with no printing and no new number. When the key no longer
// matches a voucher the user is told and the boxes are still cleared; only a database error leaves
// them filled.
void QuickVoucherForm::CmdEdit_Click()
{
    if (beginEdit() || refuse(true))
        return;
    if (!m_recalled) {
        tellNoRecord();
        return;
    }
    if (!companyAndYearAllow())
        return;
    m_inWords = AmountInWords(runtime().gConnection, txtAmount->text());
    try {
        // The binding copies the pair, so date and number stay valid after the reset on the next
        // line.
        const auto [date, number] = *m_recalled;
        m_recalled.reset();
        if (!Journal::changeVoucher(runtime().gConnection, date, number, changeFromFields(m_inWords)))
            tellNoRecord();
    } catch (const DbError&) {
        tellNotSaved();
        return;
    }
    ClearVoucherFields();
    SetIdleMode();
}

frmQuickVoucher::frmQuickVoucher(QWidget* parent, const HandOver& handOver)
    : QuickVoucherForm(QuickVoucherSetup::of(QuickScreen::CashReceipt), parent, handOver)
{}

// The only screen on which the open mode has an effect, since load looks at it just in the cash
// payment case.
frmQuickVoucherCashP::frmQuickVoucherCashP(QWidget* parent, const HandOver& handOver)
    : QuickVoucherForm(QuickVoucherSetup::of(QuickScreen::CashPayment), parent, handOver)
{}

frmQuickVoucherCheque::frmQuickVoucherCheque(QWidget* parent, const HandOver& handOver)
    : QuickVoucherForm(QuickVoucherSetup::of(QuickScreen::Cheque), parent, handOver)
{}

} // namespace kovrel
