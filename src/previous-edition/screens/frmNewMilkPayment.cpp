/*
 * Drives the milk payment screen: a range page in Frame1 that pays many members, and beneath it a
 * page that saves or deletes one payment. On the latter the from date fills the other dates, and
 * leaving the member box works out a new payment or loads a stored one, depending on the caption
 * of CmdNew. The worked-out figures stay in m_payment until a second click saves them or a changed
 * date drops them. The flags m_ready, m_filling and m_deleting hold handlers back while the code
 * itself builds or fills the boxes.
 */
#include "previous-edition/screens/frmNewMilkPayment.h"

#include "billing/PaymentPeriod.h"
#include "company/CompanyRecords.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "core/screens/StartUp.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "previous-edition/PaymentRun.h"
#include "reports/AbsentMembers.h"

#include <QApplication>
#include <QKeyEvent>

namespace kovrel {

using namespace ui;
namespace pe = previous;

namespace {

// Both an item of cmbPaymentType and the text its choice is compared with; every other non-empty
// text counts as a range of members.
const QString kOneMember = QStringLiteral("ek maombar");
const QString kSeveral = QStringLiteral("Anaok maombasa-");
// The captions of CmdNew and CmdDelete carry the state of the page. The first click swaps the
// caption, and isMode with the swapped caption then tells the handlers that the next click is to
// save or delete.
const QString kSaveCaption = QStringLiteral("&saovh");
const QString kNewCaption = QStringLiteral("&navaIna");
const QString kDeleteCaption = QStringLiteral("&KaoDNao");
const QString kConfirmDeleteCaption = QStringLiteral("&KaoDa");
constexpr long kNormal = 0xC9BFAF;
constexpr long kFocused = 0xC0FFC0;

double val(const QLineEdit* box)
{
    return numbers::val(box->text());
}

QString money(double v)
{
    return numbers::format(v, 2);
}

QLineEdit* figureBox(QWidget* parent, int maxLength = 8)
{
    QLineEdit* b = box(parent, maxLength);
    b->setAlignment(Qt::AlignRight);
    return b;
}

} // namespace

// Builds the one-member page first, the range page over it, then connects the signals and lastly
// fills the grids and options. The order matters: stacking follows creation, and the closing steps
// undo part of what ClearControls sets.
frmNewMilkPayment::frmNewMilkPayment(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmNewMilkPayment"));
    setCaption(QStringLiteral("  vaOya@tIk dUQa baIla fa^ma-"));
    // Positions and sizes throughout the form are in twips; fifteen of them make one pixel in the
    // conversion used further down for the totals' captions.
    setFixedSize(twips(11910), twips(8910));
    setBackColour(this, vbColour(0x808000));

    Label23 = label(this, QStringLiteral("  vaOya@tIk dUQa baIla fa^ma-"), true, 16);
    Label23->setStyleSheet(QStringLiteral("background: #800000; color: #FFFF80; font-weight: bold"));
    place(Label23, 0, 0, 11910, 500);
    txtExtraRsPerLtr = figureBox(this);
    place(txtExtraRsPerLtr, 6000, 90, 900);
    txtExtraRsPerLtr->setText(QStringLiteral("0"));
    // Stays hidden until F5 is pressed; see Form_KeyDown.
    txtExtraRsPerLtr->hide();
    chkInstallment = new QCheckBox(QStringLiteral("yaadInausaar ]cala kpat "), this);
    // The caption is written for the Marathi font, and without this call it would show as the
    // Latin letters of the string.
    useMarathiFont(chkInstallment);
    place(chkInstallment, 7000, 90, 2400);
    chkInstallment1 = new QCheckBox(QStringLiteral("yaadInausaar zova kpat "), this);
    useMarathiFont(chkInstallment1);
    place(chkInstallment1, 9450, 90, 2400);
    // The previous edition has no deposit by list.
    m_previousEdition = previousEditionForms();
    // The hidden box is never ticked, so request and runRange pass depositByList as false in this
    // edition.
    if (m_previousEdition) {
        chkInstallment->setText(QStringLiteral("yaadInausaar kpat "));
        chkInstallment1->hide();
    }

    // The one-member page, beneath the range page.
    const int top = 600;
    place(label(this, QStringLiteral("saMklana kalaavaQaI")), 120, top, 1800);
    MaskFromDate = new MaskedEdit(this);
    useLatinFont(MaskFromDate, 11);
    place(MaskFromDate, 2000, top, 1400);
    place(label(this, QStringLiteral("to"), false), 3450, top, 400);
    MaskToDate = new MaskedEdit(this);
    useLatinFont(MaskToDate, 11);
    place(MaskToDate, 3900, top, 1400);
    place(label(this, QStringLiteral("baIla idnaaMk")), 5500, top, 1300);
    MaskBillDate = new MaskedEdit(this);
    useLatinFont(MaskBillDate, 11);
    place(MaskBillDate, 6850, top, 1400);
    place(label(this, QStringLiteral("baIla naM.")), 8400, top, 1000);
    txtBillNo = figureBox(this, 5);
    txtBillNo->setReadOnly(true);
    place(txtBillNo, 9450, top, 900);

    place(label(this, QStringLiteral("maoMbar naM.")), 120, top + 450, 1800);
    txtMemberNo = figureBox(this);
    place(txtMemberNo, 2000, top + 450, 1000);
    place(label(this, QStringLiteral("naava")), 3100, top + 450, 700);
    ComboMemberName = new QComboBox(this);
    // Editable so that setEditText can show or clear a name that is no item of the list, which Qt
    // ignores on other combo boxes; the read-only line edit keeps the user from typing one.
    ComboMemberName->setEditable(true);
    ComboMemberName->lineEdit()->setReadOnly(true);
    useMarathiFont(ComboMemberName);
    useMarathiFont(ComboMemberName->lineEdit());
    place(ComboMemberName, 3850, top + 450, 4400);

    DataGrid1 = new BoundGrid(this);
    place(DataGrid1, 120, top + 900, 8400, 2800);

    const int figures = top + 3800;
    // Makes one caption with its read-only box and returns the caption for further fitting. The
    // box parameter is a reference to the member pointer, so the call also stores the new box in
    // the form. The caption ends 50 twips before its box: with the default positions it is 1970 -
    // 120 - 50 = 1800 wide.
    const auto figureRow = [&](int row, const QString& caption, QLineEdit*& box1, int left = 120,
                               int boxLeft = 120 + 1850) {
        QLabel* l = label(this, caption);
        place(l, left, figures + row * 400, boxLeft - left - 50);
        box1 = figureBox(this);
        box1->setReadOnly(true);
        place(box1, boxLeft, figures + row * 400, 1300);
        return l;
    };
    // A conjunct's first half reaches left of where its text starts: the label keeps room for it.
    const auto inkWithin = [](QLabel* l) {
        // A glyph reaching left of the origin gives a negative left edge. An edge of -3 makes a
        // margin of 4 pixels, while one of 0 or more leaves just 1.
        l->setContentsMargins(qMax(0, -l->fontMetrics().boundingRect(l->text()).left()) + 1, 0, 0, 0);
    };
    figureRow(0, QStringLiteral("gaaya ila."), txtCowlitres);
    figureRow(1, QStringLiteral("mhOsa ila."), txtBufflitres);
    figureRow(2, QStringLiteral("gaaya dUQa $."), txtCowAmount);
    figureRow(3, QStringLiteral("mhOsa dUQa $."), txtBuffAmount);
    figureRow(4, QStringLiteral("ekuNa dUQa $."), txtTotalMilkPurchaseAmount);

    place(label(this, QStringLiteral("]cala va [tr kpat")), 3500, figures, 2400);
    // The deduction captions beside the grid stand clear of its border, their boxes under the total's.
    constexpr int kCaptionLeft = 3500 + 3300 + 90;
    constexpr int kBoxLeft = 8650;
    DataGridUchals = new BoundGrid(this);
    place(DataGridUchals, 3500, figures + 350, 3300, 1650);
    place(label(this, QStringLiteral("ekUNa ]cala")), 7000, figures, 1600);
    lblUchalAmount = label(this, QString(), false);
    useLatinFont(lblUchalAmount, 11);
    lblUchalAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(lblUchalAmount, 8650, figures, 1300);
    {
        // The caption stands with the deposit captions, in a smaller type where it would be cut before its box.
        QLabel* caption = label(this, QStringLiteral("p`%yaxa ]cala kpat"));
        inkWithin(caption);
        QFont font = caption->font();
        // The room is 8650 - 6890 - 50 = 1710 twips. The type shrinks by half a point until the
        // caption fits, and the test against 8 points ends the loop for a caption that never does.
        while (caption->sizeHint().width() > twips(kBoxLeft - kCaptionLeft - 50) && font.pointSizeF() > 8) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            caption->setFont(font);
        }
        place(caption, kCaptionLeft, figures + 400, kBoxLeft - kCaptionLeft - 50);
    }
    txtUchal = figureBox(this);
    place(txtUchal, 8650, figures + 400, 1300);
    inkWithin(figureRow(2, QStringLiteral("gaaya zova kpat"), txtCowDepositkapat, kCaptionLeft, kBoxLeft));
    inkWithin(figureRow(3, QStringLiteral("mhOsa zova kpat"), txtBuffDep0sitKapat, kCaptionLeft, kBoxLeft));
    place(label(this, QStringLiteral("ekUNa kpat")), 7000, figures + 1600, 1600);
    lblKapat = label(this, QString(), false);
    useLatinFont(lblKapat, 11);
    lblKapat->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    place(lblKapat, 8650, figures + 1600, 1300);
    place(label(this, QStringLiteral("ekuNa doNao")), 3500, figures + 2100, 1600);
    txtTotalPayment = figureBox(this);
    txtTotalPayment->setReadOnly(true);
    place(txtTotalPayment, 5150, figures + 2100, 1300);
    place(label(this, QStringLiteral("ibagar A^Dvhansa vaaZ")), 6600, figures + 2100, 2000);
    txtExtraAmount = figureBox(this);
    txtExtraAmount->setReadOnly(true);
    place(txtExtraAmount, 8650, figures + 2100, 1300);
    place(label(this, QStringLiteral("inavvaL doNao")), 3500, figures + 2500, 1600);
    txtNetPayable = figureBox(this);
    txtNetPayable->setFrame(false);
    txtNetPayable->setReadOnly(true);
    place(txtNetPayable, 5150, figures + 2500, 1300);

    const int buttons = figures + 3100;
    CmdNew = button(this, kNewCaption);
    cmdModify = button(this, QStringLiteral("ba&dla"));
    CmdDelete = button(this, kDeleteCaption);
    CmdCancel = button(this, QStringLiteral("&r_"));
    cmdExit = button(this, QStringLiteral("&baahor"));
    int left = 1500;
    for (QPushButton* b : {CmdNew, cmdModify, CmdDelete, CmdCancel, cmdExit}) {
        place(b, left, buttons, 1500, 450);
        left += 1700;
    }

    // The range page covers everything below the title row until "ek maombar" is taken.
    Frame1 = new QWidget(this);
    // The one-member controls are siblings lying under this frame, as widgets made later stack
    // above earlier ones. Without a filled background they would show through.
    Frame1->setAutoFillBackground(true);
    setBackColour(Frame1, vbColour(0x808000));
    place(Frame1, 0, 520, 11910, 8390);
    place(label(Frame1, QStringLiteral("pomaonT p`kar")), 240, 200, 1800);
    cmbPaymentType = new QComboBox(Frame1);
    useMarathiFont(cmbPaymentType);
    place(cmbPaymentType, 2100, 200, 2600);
    place(label(Frame1, QStringLiteral("saMklana kalaavaQaI")), 240, 650, 1800);
    maskFromDate1 = new MaskedEdit(Frame1);
    useLatinFont(maskFromDate1, 11);
    place(maskFromDate1, 2100, 650, 1400);
    place(label(Frame1, QStringLiteral("to"), false), 3550, 650, 400);
    MaskToDate1 = new MaskedEdit(Frame1);
    useLatinFont(MaskToDate1, 11);
    place(MaskToDate1, 4000, 650, 1400);
    place(label(Frame1, QStringLiteral("baIla idnaaMk")), 240, 1100, 1800);
    MaskBillDate1 = new MaskedEdit(Frame1);
    useLatinFont(MaskBillDate1, 11);
    place(MaskBillDate1, 2100, 1100, 1400);
    place(label(Frame1, QStringLiteral("maoMbar naM.")), 240, 1550, 1800);
    place(label(Frame1, QStringLiteral("PaasaUna")), 2100, 1550, 900);
    txtFromAc = figureBox(Frame1);
    place(txtFromAc, 3000, 1550, 900);
    place(label(Frame1, QStringLiteral("pya-Mt")), 4000, 1550, 700);
    txtToAc = figureBox(Frame1);
    place(txtToAc, 4750, 1550, 900);
    // The same button serves both payment types: it opens the one-member page or starts the run,
    // as cmbPaymentType says.
    cmdCalculate = button(Frame1, QStringLiteral(">>"), false);
    place(cmdCalculate, 5800, 1500, 700, 420);
    Label43 = label(Frame1, QStringLiteral("Anaok maombasa-cao pomaonT kaZNyaasaazI varIla maaihtI Ba$na") +
                                QString::fromUtf16(u"\u00B8 \u009B\u009B") + QStringLiteral(" yaa baTNaavar i@lak ") +
                                QString::fromUtf16(u"\u00C0") + QStringLiteral(" enTr kra.       "));
    Label43->setStyleSheet(QStringLiteral("color: red; background: #FFFFC0"));
    // The instruction takes two lines rather than being cut; the run's grid is wide enough for its columns.
    Label43->setWordWrap(true);
    place(Label43, 240, 1980, 8160, 700);
    ProgressBar1 = new QProgressBar(Frame1);
    place(ProgressBar1, 240, 2700, 8160, 180);
    ProgressBar1->hide();
    DataGridPayment = new BoundGrid(Frame1);
    place(DataGridPayment, 240, 2900, 8160, 3900);
    place(label(Frame1, QStringLiteral("dUQa saMklana nasaNaaro maombasa-")), 8500, 200, 3300);
    DataGridMembers = new BoundGrid(Frame1);
    place(DataGridMembers, 8500, 600, 3300, 6200);
    const QString captions[] = {QStringLiteral("ekUNa ilaTsa-"), QStringLiteral("ekUNa  r@kma"),
                                QStringLiteral("ekUNa kpat"), QStringLiteral("ekUNa inavvaL r@kma")};
    QLabel** totals[] = {&lblLiters, &lblAmount, &lblAdvance, &lblNetAmount};
    int right = 0;
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = label(Frame1, captions[i]);
        // A caption wider than its place at the display font takes what it needs.
        const int left = qMax(240 + i * 1750, right + 50);
        // The size hint is in pixels and place takes twips, hence the factor 15. A caption of 130
        // pixels asks for 130 * 15 + 90 = 2040 instead of 1700; starting at 240 it ends at 2280,
        // so the next one begins at 2330 and not at 1990.
        const int width = qMax(1700, caption->sizeHint().width() * 15 + 90);
        place(caption, left, 6900, width);
        *totals[i] = label(Frame1, i == 0 ? QStringLiteral("0.000") : QStringLiteral("0.00"), false);
        useLatinFont(*totals[i], 11);
        place(*totals[i], left, 7250, 1700);
        right = left + width;
    }
    Command2 = button(Frame1, QStringLiteral("&baahor"));
    place(Command2, 9800, 7000, 1500, 450);

    // The order Tab follows, range page first. A control added to the form has to be entered here
    // as well to get its place in the chain and, if it is an edit, combo box or button, its focus
    // colours.
    const QList<QWidget*> order = {cmbPaymentType,
                                   maskFromDate1,
                                   MaskToDate1,
                                   MaskBillDate1,
                                   txtFromAc,
                                   txtToAc,
                                   cmdCalculate,
                                   MaskFromDate,
                                   MaskToDate,
                                   MaskBillDate,
                                   txtBillNo,
                                   txtMemberNo,
                                   ComboMemberName,
                                   txtCowlitres,
                                   txtBufflitres,
                                   txtCowAmount,
                                   txtBuffAmount,
                                   txtTotalMilkPurchaseAmount,
                                   txtUchal,
                                   txtCowDepositkapat,
                                   txtBuffDep0sitKapat,
                                   CmdNew,
                                   cmdModify,
                                   CmdDelete,
                                   CmdCancel,
                                   cmdExit,
                                   txtTotalPayment,
                                   DataGridUchals,
                                   DataGrid1,
                                   txtNetPayable,
                                   Command2,
                                   DataGridPayment,
                                   DataGridMembers,
                                   chkInstallment,
                                   txtExtraRsPerLtr,
                                   txtExtraAmount,
                                   chkInstallment1};
    // setTabOrder links only two widgets, so the chain is built pair by pair from the front; the
    // pairs in another order would give another sequence.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Buttons fall back to the palette's button colour when the focus leaves them, edits and combo
    // boxes to kNormal. Grids and check boxes are passed over.
    for (QWidget* w : order)
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPushButton*>(w))
            setFocusColours(w, qobject_cast<QPushButton*>(w) ? palette().color(QPalette::Button) : vbColour(kNormal),
                            vbColour(kFocused));

    on(cmdCalculate, &QPushButton::clicked, &frmNewMilkPayment::cmdCalculate_Click);
    on(CmdNew, &QPushButton::clicked, &frmNewMilkPayment::CmdNew_Click);
    on(CmdDelete, &QPushButton::clicked, &frmNewMilkPayment::CmdDelete_Click);
    on(CmdCancel, &QPushButton::clicked, &frmNewMilkPayment::CmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, [this] { reject(); });
    on(Command2, &QPushButton::clicked, [this] { reject(); });
    on(chkInstallment, &QCheckBox::clicked, &frmNewMilkPayment::chkInstallment_Click);
    // textChanged fires for setText and clear as well as for typing, so code that fills several
    // boxes raises m_filling first to keep CalNetPayment from running on a half-filled page.
    on(txtTotalMilkPurchaseAmount, &QLineEdit::textChanged, &frmNewMilkPayment::CalNetPayment);
    // MaskToDate needs no watching: it stays disabled for typing and follows the from date through
    // fillPeriod.
    for (QLineEdit* b : {MaskFromDate, MaskBillDate})
        on(b, &QLineEdit::textChanged, &frmNewMilkPayment::datesChanged);
    // In delete mode these boxes show a stored payment, whose figures must stand as they were
    // saved and not be worked out again.
    for (QLineEdit* b : {txtUchal, txtCowDepositkapat, txtBuffDep0sitKapat})
        on(b, &QLineEdit::textChanged, [this] {
            if (!m_deleting)
                CalNetPayment();
        });

    // Opening: the lists are empty, the grids bound, the option read, the one-member buttons closed.
    Database& db = runtime().gConnection;
    reports::clearAbsentMembers(db);
    DataGridUchals->setQuery(db,
                             QStringLiteral("SELECT AdvanceType, Amount FROM AdvanceTemp ORDER BY TranId, TranDate"));
    DataGridUchals->setHeadings({QStringLiteral("]cala"), QStringLiteral("r@kma")});
    DataGridUchals->setHeadingFonts({true, true});
    DataGridUchals->setColumnWidthTwips(0, 1600);
    DataGridUchals->setColumnWidthTwips(1, 1400);
    DataGridUchals->setColumnMarathi(0, true);
    DataGridUchals->setColumnFormatter(1, [](const QVariant& v) { return money(v.toDouble()); });
    // Binds the columns without showing payments yet; runRange puts in the query for the bill date
    // and members just paid.
    DataGridPayment->setQuery(db,
                              QStringLiteral("SELECT MemberNo, MemberName, Animal, Liters, Amount, Kapat, NetAmount "
                                             "FROM MilkPayments WHERE CompanyId = 0 ORDER BY MemberNo DESC"));
    FormatPaymentGrid();
    DataGridMembers->setQuery(
        db, QStringLiteral("SELECT MemberNo, MemberName FROM ShortMemberList ORDER BY MemberNo DESC"));
    DataGridMembers->setHeadings({QStringLiteral("maombar naM."), QStringLiteral("maombarcao naava")});
    DataGridMembers->setHeadingFonts({true, true});
    DataGridMembers->setColumnMarathi(1, true);
    // The slot hangs on clicked, which setChecked does not emit, so reading the option here does
    // not write it back.
    chkInstallment->setChecked(pe::installmentByList(db, runtime().gCompanyId));
    cmbPaymentType->addItems({kOneMember, kSeveral});
    // Adding items to an empty combo box selects the first one. Clearing the selection makes the
    // user choose, and until then cmdCalculate_Click only returns the focus here.
    cmbPaymentType->setCurrentIndex(-1);
    for (QWidget* w :
         {static_cast<QWidget*>(maskFromDate1), static_cast<QWidget*>(MaskToDate1),
          static_cast<QWidget*>(MaskBillDate1), static_cast<QWidget*>(txtFromAc), static_cast<QWidget*>(txtToAc)})
        w->setEnabled(false);
    ClearControls();
    // Has to follow ClearControls, which has just enabled CmdNew, CmdDelete and cmdExit. They open
    // when cmdCalculate_Click calls ClearControls again on uncovering the one-member page.
    for (QPushButton* b : {CmdNew, cmdModify, CmdDelete, CmdCancel, cmdExit})
        b->setEnabled(false);
    // The range page covers the one-member page: Tab keeps to it and the title row's options.
    keepTabWithin({Frame1, chkInstallment, chkInstallment1, txtExtraRsPerLtr});
    // Until now eventFilter and focusMoved let everything pass, since they compare against
    // controls that may not have existed yet. The first focus is set after this, so that it is
    // handled like any later one.
    m_ready = true;
    cmbPaymentType->setFocus();
}

// Called after each setQuery on DataGridPayment. The column numbers follow the SELECT lists used
// there, litres in 3 and money in 4 to 6, so a change to those lists must be matched here.
void frmNewMilkPayment::FormatPaymentGrid()
{
    DataGridPayment->setHeadings({QStringLiteral("maombar naM."), QStringLiteral("maombarcao naava"),
                                  QStringLiteral("dUQa"), QStringLiteral("ilaTsa-"), QStringLiteral("r@kma"),
                                  QStringLiteral("kpat"), QStringLiteral("inavvaL r@kma")});
    DataGridPayment->setHeadingFonts(QList<bool>(7, true));
    DataGridPayment->setColumnMarathi(1, true);
    DataGridPayment->setColumnMarathi(2, true);
    DataGridPayment->setColumnFormatter(3, [](const QVariant& v) { return numbers::format(v.toDouble(), 3); });
    for (int c : {4, 5, 6})
        DataGridPayment->setColumnFormatter(c, [](const QVariant& v) { return money(v.toDouble()); });
    // One width for each of the seven columns. Together they make 7700 twips, which leaves 460 of
    // the grid's 8160.
    const int widths[] = {700, 2200, 800, 1000, 1100, 800, 1100};
    for (int c = 0; c < int(std::size(widths)); ++c)
        DataGridPayment->setColumnWidthTwips(c, widths[c]);
}

// The period length as a word, without surrounding blanks. Both the check of the start day and the
// filling of the end date use it, and startsPaymentPeriod lets a word it does not know start on
// any day.
QString frmNewMilkPayment::durationWord() const
{
    return runtime().gPaymentDuration.trimmed();
}

// Reads the boxes anew at each call, so the request made for a save may differ from the one the
// figures were worked out for; SavePayment compares the two. A text that is no accepted date
// becomes a null QDate.
pe::PaymentRequest frmNewMilkPayment::request() const
{
    pe::PaymentRequest r;
    r.companyId = runtime().gCompanyId;
    r.memberNo = numbers::wholeNumber(txtMemberNo->text());
    r.memberName = ComboMemberName->currentText();
    r.from = pe::acceptedDate(MaskFromDate->legacyText()).value_or(QDate());
    r.to = pe::acceptedDate(MaskToDate->legacyText()).value_or(QDate());
    r.billDate = pe::acceptedDate(MaskBillDate->legacyText()).value_or(QDate());
    r.depositByList = chkInstallment1->isChecked();
    r.installmentCap = chkInstallment->isChecked();
    r.previousEdition = m_previousEdition;
    return r;
}

// Drops the worked-out payment and what shows it, but leaves the dates, the bill number and the
// member in place. That lets datesChanged call it while the user is still typing a date.
void frmNewMilkPayment::clearFigures()
{
    // Member number 0 now means that nothing is worked out, which datesChanged and CmdNew_Click
    // both test.
    m_payment = {};
    m_datesChanged = false;
    Database& db = runtime().gConnection;
    // AdvanceTemp is emptied before the grid reads it again; the other way round the old deduction
    // lines would stay in view.
    pe::clearAdvanceTemp(db);
    refreshUchalGrid();
    DataGrid1->setQuery(db,
                        QStringLiteral("SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, Rate, Amount FROM "
                                       "MilkCollections WHERE CompanyId = 0"));
    FormatCollectionGrid();
    // Each clear below emits textChanged, and CalNetPayment would otherwise write new totals into
    // boxes just emptied.
    m_filling = true;
    for (QLineEdit* b : {txtUchal, txtNetPayable, txtTotalPayment, txtCowlitres, txtBufflitres, txtCowAmount,
                         txtBuffAmount, txtTotalMilkPurchaseAmount, txtCowDepositkapat, txtBuffDep0sitKapat})
        b->clear();
    lblUchalAmount->clear();
    lblKapat->clear();
    txtExtraAmount->clear();
    m_filling = false;
}

// Figures worked out for one period or bill date are not kept under another.
void frmNewMilkPayment::datesChanged()
{
    if (m_payment.memberNo == 0)
        return;
    // Dates are compared, not texts, so setting the same date again keeps the figures. A text not
    // accepted as a date gives no value, which also counts as different, so the figures go while a
    // date is half typed.
    if (pe::acceptedDate(MaskFromDate->legacyText()) != m_payment.from ||
        pe::acceptedDate(MaskBillDate->legacyText()) != m_payment.billDate) {
        clearFigures();
        // Set after clearFigures, which resets it. CmdNew_Click uses it to tell the user why there
        // is nothing to save.
        m_datesChanged = true;
    }
}

// Puts the one-member page back to rest, ending save or delete mode whatever state it was in. The
// three dates keep their texts and are only disabled, so the next payment starts from the same
// period.
void frmNewMilkPayment::ClearControls()
{
    m_deleting = false;
    clearFigures();
    // clearFigures has lowered the flag at its end, so it is raised once more for the boxes
    // cleared here.
    m_filling = true;
    for (QLineEdit* b :
         {txtUchal, txtNetPayable, txtTotalPayment, txtBillNo, txtMemberNo, txtCowlitres, txtBufflitres, txtCowAmount,
          txtBuffAmount, txtTotalMilkPurchaseAmount, txtCowDepositkapat, txtBuffDep0sitKapat}) {
        b->clear();
        b->setEnabled(false);
    }
    ComboMemberName->setEditText(QString());
    ComboMemberName->setEnabled(false);
    lblUchalAmount->clear();
    lblKapat->clear();
    txtExtraAmount->clear();
    m_filling = false;
    for (MaskedEdit* d : {MaskFromDate, MaskToDate, MaskBillDate})
        d->setEnabled(false);
    // At rest a payment can be begun, a delete begun or the form left; cancelling opens only once
    // one of the first two is under way.
    CmdNew->setEnabled(true);
    CmdNew->setText(kNewCaption);
    cmdModify->setText(QStringLiteral("ba&dla"));
    cmdModify->setEnabled(false);
    CmdDelete->setEnabled(true);
    CmdDelete->setText(kDeleteCaption);
    CmdCancel->setEnabled(false);
    cmdExit->setEnabled(true);
}

// Opens the boxes for a new payment. MaskToDate is left out because it is derived from the from
// date, and cmdExit closes so that the entry ends by a save or by CmdCancel.
void frmNewMilkPayment::EnableControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{MaskFromDate, MaskBillDate, txtMemberNo, ComboMemberName,
                                                      txtCowlitres, txtBufflitres, txtCowAmount, txtBuffAmount,
                                                      txtTotalMilkPurchaseAmount, txtCowDepositkapat,
                                                      txtBuffDep0sitKapat, txtUchal, txtNetPayable, txtTotalPayment})
        w->setEnabled(true);
    lblUchalAmount->clear();
    txtNetPayable->clear();
    cmdModify->setEnabled(false);
    CmdDelete->setEnabled(false);
    CmdCancel->setEnabled(true);
    cmdExit->setEnabled(false);
}

// Works the totals out from the boxes instead of m_payment, so an advance typed over the proposed
// one counts at once. The bounded advance is not written back here, which would disturb the
// typing; txtUchal_LostFocus corrects the box.
void frmNewMilkPayment::CalNetPayment()
{
    if (m_filling)
        return;
    const pe::NetFigures f = pe::CalNetPayment(val(txtUchal), numbers::val(lblUchalAmount->text()),
                                               val(txtTotalMilkPurchaseAmount), val(txtCowDepositkapat),
                                               val(txtBuffDep0sitKapat));
    lblKapat->setText(money(f.totalKapat));
    txtTotalPayment->setText(money(f.totalPayment));
    txtExtraAmount->setText(QStringLiteral("0"));
}

void frmNewMilkPayment::refreshUchalGrid()
{
    DataGridUchals->requery();
}

void frmNewMilkPayment::refreshMemberGrid()
{
    DataGridMembers->requery();
}

// Shows the member's pourings of the period. The values are bound in the order of the question
// marks: company, member, from, to.
void frmNewMilkPayment::FillCollectionGrid()
{
    // Two dates that are not accepted become the same day, so the query then asks for 1 January
    // 1940 alone.
    const QDate from = pe::acceptedDate(MaskFromDate->legacyText()).value_or(QDate(1940, 1, 1));
    const QDate to = pe::acceptedDate(MaskToDate->legacyText()).value_or(QDate(1940, 1, 1));
    DataGrid1->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT CollectionDate, CollectionTime, Animal, Liters, Fat, Rate, Amount FROM "
                       "MilkCollections WHERE CompanyId = ? AND MemberNo = ? AND CollectionDate >= ? AND "
                       "CollectionDate <= ? ORDER BY CollectionDate, CollectionTime"),
        {runtime().gCompanyId, numbers::wholeNumber(txtMemberNo->text()), from, to});
    FormatCollectionGrid();
}

void frmNewMilkPayment::FormatCollectionGrid()
{
    DataGrid1->setHeadings({QStringLiteral("idnaaMk"), QStringLiteral("vaoL"), QStringLiteral("duQa"),
                            QStringLiteral("ilaTsa-"), QStringLiteral("f^T"), QStringLiteral("dr"),
                            QStringLiteral("r@kma")});
    DataGrid1->setHeadingFonts(QList<bool>(7, true));
    // Day, month and two-digit year apart by slashes, as the column's Latin font draws them.
    DataGrid1->setColumnFormatter(0, [](const QVariant& v) {
        // A stored 2024-04-01 shows as 01/04/24. A value that is no ISO date gives an invalid
        // QDate, whose text is empty.
        return QDate::fromString(v.toString(), Qt::ISODate).toString(QStringLiteral("dd/MM/yy"));
    });
    DataGrid1->setColumnAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    DataGrid1->setColumnMarathi(1, true);
    DataGrid1->setColumnMarathi(2, true);
    DataGrid1->setColumnFormatter(3, [](const QVariant& v) { return numbers::format(v.toDouble(), 3); });
    DataGrid1->setColumnFormatter(4, [](const QVariant& v) { return numbers::format(v.toDouble(), 1); });
    DataGrid1->setColumnFormatter(5, [](const QVariant& v) { return numbers::format(v.toDouble(), 1); });
    DataGrid1->setColumnFormatter(6, [](const QVariant& v) { return money(v.toDouble()); });
    // The widths add up to 8200 of the grid's 8400 twips. The first three columns hold date and
    // words, so only those from 3 on are set to the right.
    const int widths[] = {1200, 1000, 1000, 1200, 1200, 1200, 1400};
    for (int c = 0; c < int(std::size(widths)); ++c) {
        DataGrid1->setColumnWidthTwips(c, widths[c]);
        if (c >= 3)
            DataGrid1->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
}

bool frmNewMilkPayment::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    // Pressed once, F5 shows the box with the value last kept; pressed again, it keeps the value
    // and hides the box.
    if (e->key() == Qt::Key_F5) {
        // The extra rupees per litre are kept for the run; they take part in no amount and no setting.
        if (txtExtraRsPerLtr->isVisible()) {
            // The value is kept as text and turned into a number only in runRange, so anything not
            // numeric is replaced by 0 before it is stored.
            if (!numbers::isNumeric(txtExtraRsPerLtr->text()))
                txtExtraRsPerLtr->setText(QStringLiteral("0"));
            txtExtraAmount->setText(QStringLiteral("0"));
            runtime().gExtraRsPerLtr = txtExtraRsPerLtr->text();
            txtExtraRsPerLtr->hide();
        } else {
            txtExtraRsPerLtr->setText(runtime().gExtraRsPerLtr);
            txtExtraRsPerLtr->show();
        }
        return true;
    }
    return Form::Form_KeyDown(e);
}

bool frmNewMilkPayment::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    // Passes on events that come before the form is built, from objects that are no widgets, and
    // from widgets of other windows such as message boxes.
    if (!m_ready || !w || w->window() != this)
        return Form::eventFilter(watched, event);
    if (w == ComboMemberName->lineEdit())
        w = ComboMemberName;
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const QString text = k->text();
        // Backspace, arrows and shortcuts give an empty or unprintable text, so they pass and
        // editing keeps working.
        const bool printable = text.size() == 1 && text[0].isPrint();
        const bool amountBox = w == txtMemberNo || w == txtUchal || w == txtTotalMilkPurchaseAmount ||
                               w == txtCowDepositkapat || w == txtBuffDep0sitKapat;
        // Returning true swallows the key. The amount boxes take digits, a point and the letter n,
        // so a typed minus sign never arrives; the two range boxes below take digits and the point
        // only.
        if (printable && amountBox && !text[0].isDigit() && text[0] != u'.' && text[0] != u'n')
            return true;
        if (printable && (w == txtFromAc || w == txtToAc) && !text[0].isDigit() && text[0] != u'.')
            return true;
    }
    return Form::eventFilter(watched, event);
}

void frmNewMilkPayment::focusMoved(QWidget* control, FocusMove move)
{
    if (!m_ready)
        return;
    // The member box's own line edit stands for the box.
    QWidget* w = control == ComboMemberName->lineEdit() ? ComboMemberName : control;
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        // The selection is put off until the current event is done, because the mouse press that
        // brings the focus would otherwise place the cursor afterwards and undo it. The combo
        // box's inner edit is skipped, as it differs from the box standing for it.
        if (control == w && focusEntered(w) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) &&
            w != txtExtraRsPerLtr)
            later(0, w, [w] { SelectAllText(w); });
    } else if (move == FocusMove::Left) {
        // Focus passing between a control and its own child, as between the combo box and its line
        // edit, is not a departure and must not start the leaving handler.
        QWidget* now = QApplication::focusWidget();
        if (!(now && (now == w || w->isAncestorOf(now))))
            focusLeft([&] { leave(w); });
    }
}

// Hands the control just left to its own handler; controls not named here need nothing done. The
// amount boxes at the end are rewritten with two decimals, but an empty one stays empty.
void frmNewMilkPayment::leave(QWidget* w)
{
    if (w == cmbPaymentType)
        cmbPaymentType_LostFocus();
    else if (w == maskFromDate1)
        maskFromDate1_LostFocus();
    else if (w == MaskBillDate1)
        MaskBillDate1_LostFocus();
    else if (w == txtFromAc)
        txtFromAc_LostFocus();
    else if (w == txtToAc)
        txtToAc_LostFocus();
    else if (w == MaskFromDate)
        MaskFromDate_LostFocus();
    else if (w == MaskBillDate)
        MaskBillDate_LostFocus();
    else if (w == txtMemberNo)
        txtMemberNo_LostFocus();
    else if (w == txtUchal)
        txtUchal_LostFocus();
    else if (w == txtCowDepositkapat && !txtCowDepositkapat->text().isEmpty())
        txtCowDepositkapat->setText(money(val(txtCowDepositkapat)));
    else if (w == txtTotalMilkPurchaseAmount && !txtTotalMilkPurchaseAmount->text().isEmpty())
        txtTotalMilkPurchaseAmount->setText(money(val(txtTotalMilkPurchaseAmount)));
}

// Opens the range boxes for a run or closes them for one member, then moves on to the next step:
// the from date for a run, cmdCalculate for one member. With nothing chosen it changes nothing.
void frmNewMilkPayment::cmbPaymentType_LostFocus()
{
    const QString type = cmbPaymentType->currentText().trimmed();
    if (type.isEmpty())
        return;
    const bool several = type != kOneMember;
    for (QWidget* f : std::initializer_list<QWidget*>{maskFromDate1, MaskBillDate1, txtFromAc, txtToAc})
        f->setEnabled(several);
    // Closed for both types, because the end date is worked out when the from date is left.
    MaskToDate1->setEnabled(false);
    focusTo(several ? static_cast<QWidget*>(maskFromDate1) : cmdCalculate);
}

// A refused date box takes the focus back without a message, its whole text selected for the next date.
bool frmNewMilkPayment::refuseDate(MaskedEdit* box, bool periodStart)
{
    // Returns true when the date is refused, so callers stop there. With periods of ten days,
    // 05/04/2024 is a valid date but no period start: it is refused as a from date and accepted as
    // a bill date.
    const auto d = pe::acceptedDate(box->legacyText());
    if (d && (!periodStart || pe::startsPaymentPeriod(*d, durationWord())))
        return false;
    // A disabled box cannot take the focus, but its date still counts as refused.
    if (box->isEnabled())
        focusTo(box);
    return true;
}

// Derives the end date from the from date and proposes it as the bill date, so the end must be set
// first. A bill date typed earlier is overwritten whenever the from date is left again.
void frmNewMilkPayment::fillPeriod(MaskedEdit* from, MaskedEdit* to, MaskedEdit* bill)
{
    to->setLegacyText(billing::CalPaymentPeriod(from->legacyText(), durationWord(), to->legacyText()));
    bill->setLegacyText(to->legacyText());
}

// Takes the period by way of the one-member page's boxes and copies the results back, which keeps
// both pages on the same dates.
void frmNewMilkPayment::maskFromDate1_LostFocus()
{
    if (refuseDate(maskFromDate1, true))
        return;
    MaskFromDate->setLegacyText(maskFromDate1->legacyText());
    fillPeriod(MaskFromDate, MaskToDate, MaskBillDate);
    MaskToDate1->setLegacyText(MaskToDate->legacyText());
    MaskBillDate1->setLegacyText(MaskBillDate->legacyText());
}

void frmNewMilkPayment::MaskBillDate1_LostFocus()
{
    refuseDate(MaskBillDate1, false);
}

// Leaves a usable start number behind and proposes the largest member number as the end. With 250
// as the largest, 17 sets the end to 250, while 0 or 300 brings the focus back without a message.
void frmNewMilkPayment::txtFromAc_LostFocus()
{
    const qint64 n = numbers::wholeNumber(txtFromAc->text());
    txtFromAc->setText(QString::number(std::max<qint64>(n, 0)));
    const std::optional<qint64> largest =
        members::largestMemberNo(runtime().gConnection, members::Company::Open(runtime().gCompanyId));
    // With no members no start number could ever be valid, so the end becomes 0 and the user may
    // leave the box; cmdCalculate_Click then stops at that 0.
    if (n > 0 && !largest) {
        txtToAc->setText(QStringLiteral("0"));
        return;
    }
    // The value can be read here: for n above 0 the test before has already returned when there
    // was none, and for other n the right side is not evaluated.
    if (n > 0 && n <= *largest) {
        txtToAc->setText(QString::number(*largest));
        return;
    }
    focusTo(txtFromAc, Arrival::Quiet);
}

// Checks the end number by itself. Whether it lies below the start number is left to
// cmdCalculate_Click, since the start may still change.
void frmNewMilkPayment::txtToAc_LostFocus()
{
    const qint64 n = numbers::wholeNumber(txtToAc->text());
    txtToAc->setText(QString::number(std::max<qint64>(n, 0)));
    // Without members the limit is 0, so any number above 0 is turned down with the message.
    const qint64 largest =
        members::largestMemberNo(runtime().gConnection, members::Company::Open(runtime().gCompanyId)).value_or(0);
    if (n <= 0) {
        focusTo(txtToAc, Arrival::Quiet);
        return;
    }
    if (n > largest) {
        MessageService::plain(QStringLiteral("Please Enter Valid Range"), {}, this);
        focusTo(txtToAc, Arrival::Quiet);
    }
}

// Serves save and delete alike: in delete mode it supplies the end date by which loadPayment looks
// the payment up.
void frmNewMilkPayment::MaskFromDate_LostFocus()
{
    if (refuseDate(MaskFromDate, true))
        return;
    fillPeriod(MaskFromDate, MaskToDate, MaskBillDate);
}

// Leaving the bill date fetches the bill number, which is why CmdNew_Click sends the user back
// here when there is none.
void frmNewMilkPayment::MaskBillDate_LostFocus()
{
    if (refuseDate(MaskBillDate, false))
        return;
    GenerateBillNo();
}

// Shows the number the payment would get now. It is not part of the request: SavePayment takes the
// bill date's next number itself, so the stored one can differ if another payment was saved
// meanwhile.
void frmNewMilkPayment::GenerateBillNo()
{
    const auto bill = pe::acceptedDate(MaskBillDate->legacyText());
    if (bill)
        txtBillNo->setText(QString::number(pe::GenerateBillNo(runtime().gConnection, runtime().gCompanyId, *bill)));
}

void frmNewMilkPayment::txtMemberNo_LostFocus()
{
    if (txtMemberNo->text().trimmed().isEmpty()) {
        // Once ClearControls has emptied and disabled the box, it must not pull the focus back.
        if (txtMemberNo->isEnabled())
            focusTo(txtMemberNo, Arrival::Quiet);
        return;
    }
    // The box is open only while saving or deleting, so a caption other than the save caption
    // means a stored payment is wanted.
    if (isMode(CmdNew, kSaveCaption))
        computeMember();
    else
        loadPayment();
}

// Works out the member just typed and shows the result, or clears the page when the number is
// unknown or the payment is refused. Nothing is stored as a payment here; that waits for the
// second click of CmdNew.
void frmNewMilkPayment::computeMember()
{
    const qint64 n = numbers::wholeNumber(txtMemberNo->text());
    Database& db = runtime().gConnection;
    const auto name = pe::memberName(db, runtime().gCompanyId, n);
    if (!name) {
        ClearControls();
        return;
    }
    // Has to come before request, which takes the member's name from this box.
    setComboText(ComboMemberName, *name);
    m_paymentMode = QStringLiteral("Single");
    FillCollectionGrid();
    const pe::PaymentRequest r = request();
    const pe::Payment p = pe::computeMemberPayment(db, r);
    if (p.refusal == pe::Refusal::AlreadyPaid || p.refusal == pe::Refusal::NoMilk) {
        // Working out a member without milk adds him to ShortMemberList, so the grid reads the
        // list again before the message appears.
        refreshMemberGrid();
        MessageService::plain(p.refusal == pe::Refusal::AlreadyPaid ? pe::alreadyPaidMessage(n) : pe::noMilkMessage(n),
                              programName(), this);
        ClearControls();
        return;
    }
    showPayment(p);
}

void frmNewMilkPayment::showPayment(const pe::Payment& p)
{
    // Kept for the save and for datesChanged, which compares the date boxes with the dates stored
    // in it.
    m_payment = p;
    m_datesChanged = false;
    // The boxes are filled one by one, and CalNetPayment would otherwise reckon with some new and
    // some old amounts. The totals are written after the flag is lowered and come straight from
    // the payment.
    m_filling = true;
    txtCowlitres->setText(numbers::format(p.cowLitres, 3));
    txtBufflitres->setText(numbers::format(p.buffLitres, 3));
    txtCowAmount->setText(money(p.cowAmount));
    txtBuffAmount->setText(money(p.buffAmount));
    txtTotalMilkPurchaseAmount->setText(money(p.milkAmount));
    txtCowDepositkapat->setText(p.depositApplied ? money(p.cowDeposit) : QStringLiteral("0"));
    txtBuffDep0sitKapat->setText(p.depositApplied ? money(p.buffDeposit) : QStringLiteral("0"));
    lblUchalAmount->setText(money(p.advanceDue));
    txtUchal->setText(money(p.advance));
    m_filling = false;
    refreshUchalGrid();
    lblKapat->setText(money(p.totalKapat));
    txtTotalPayment->setText(money(p.totalPayment));
    txtExtraAmount->setText(QStringLiteral("0"));
}

void frmNewMilkPayment::txtUchal_LostFocus()
{
    // A stored payment keeps the advance it was saved with.
    if (m_deleting)
        return;
    const double due = numbers::val(lblUchalAmount->text());
    const double typed = val(txtUchal);
    // First the advance is held to what is due, then to what the milk leaves. With 500 due, milk
    // of 450 and deposits of 50, typing 600 gives 500.00 and the focus back; leaving again gives
    // 400.00 and the focus back; the third time 400 stands and the user moves on.
    if (typed > due) {
        txtUchal->setText(money(due));
        focusTo(txtUchal, Arrival::Quiet);
        return;
    }
    const double bounded = pe::boundAdvance(typed, due, val(txtTotalMilkPurchaseAmount), val(txtCowDepositkapat),
                                            val(txtBuffDep0sitKapat));
    // The previous edition deducts whole rupees.
    txtUchal->setText(money(m_previousEdition ? pe::wholeRupees(bounded) : bounded));
    // Compared before the cut to whole rupees, so an advance of 412.40 that is within its bounds
    // becomes 412.00 in the previous edition without holding the user in the box.
    if (bounded != typed)
        focusTo(txtUchal, Arrival::Quiet);
}

// Fills the page with the stored payment that a delete is to remove. The payment is found by
// member and exact period, and a refusal clears the page and ends delete mode.
void frmNewMilkPayment::loadPayment()
{
    Database& db = runtime().gConnection;
    const qint64 n = numbers::wholeNumber(txtMemberNo->text());
    const auto from = pe::acceptedDate(MaskFromDate->legacyText());
    const auto to = pe::acceptedDate(MaskToDate->legacyText());
    const pe::LoadOutcome o =
        pe::loadPayment(db, runtime().gCompanyId, n, from.value_or(QDate()), to.value_or(QDate()));
    if (o.refusal != pe::LoadRefusal::None) {
        MessageService::plain(o.refusal == pe::LoadRefusal::NotFound
                                  ? QStringLiteral("No MilkPayment is found. Please Check Dates and MemberNo.")
                                  : QStringLiteral("You can't Modify/Delete Previous Payments."),
                              programName(), this);
        ClearControls();
        if (CmdNew->isEnabled())
            focusTo(CmdNew);
        return;
    }
    const pe::StoredPayment& s = o.payment;
    // Set ahead of request below, which reads the bill date, as well as the name, from the boxes.
    MaskBillDate->setLegacyText(s.billDate.toString(QStringLiteral("dd/MM/yyyy")));
    txtBillNo->setText(QString::number(s.billNo));
    setComboText(ComboMemberName, s.memberName);
    txtCowlitres->setText(numbers::format(s.cowLitres, 3));
    txtBufflitres->setText(numbers::format(s.buffLitres, 4));
    txtCowAmount->setText(money(s.cowAmount));
    txtBuffAmount->setText(money(s.buffAmount));
    txtTotalMilkPurchaseAmount->setText(money(s.amount));
    // The member's list of the period, for the grid; the figures are the stored payment's.
    const pe::PaymentRequest r = request();
    // The list and the due are worked out anew from the present records, while the advance in
    // txtUchal is the stored one, so the two need not agree.
    const pe::AdvanceList list = pe::CalUchal(db, r, pe::readPaymentSettings(db));
    // Written before the grid is read again, as DataGridUchals shows whatever AdvanceTemp holds.
    pe::writeAdvanceTemp(db, r.companyId, r.memberNo, s.billDate, list.lines);
    refreshUchalGrid();
    lblUchalAmount->setText(money(list.advanceDue));
    txtUchal->setText(money(s.advance));
    txtCowDepositkapat->setText(money(s.cowDeposit));
    txtBuffDep0sitKapat->setText(money(s.buffDeposit));
    // The paise line is kept apart from the stored deduction and added for display: 350.00 with a
    // line of 0.40 shows as 350.40. This must stay below the setting of the milk amount, whose
    // change makes CalNetPayment write its own total here.
    lblKapat->setText(money(s.kapat + s.paiseLine));
    // Removes the figure CalNetPayment left when the milk amount was set; for a stored payment the
    // net goes into txtNetPayable.
    txtTotalPayment->clear();
    txtNetPayable->setText(money(s.net));
    txtExtraAmount->setText(QStringLiteral("0"));
    FillCollectionGrid();
    if (isMode(CmdDelete, kConfirmDeleteCaption) && CmdDelete->isEnabled())
        focusTo(CmdDelete);
}

// The first click opens the page for entry and the second one saves. Before saving it asks in turn
// for a member, a bill number and worked-out figures, and sends the focus to the box that supplies
// the missing one.
void frmNewMilkPayment::CmdNew_Click()
{
    if (!isMode(CmdNew, kSaveCaption)) {
        CmdNew->setText(kSaveCaption);
        EnableControls();
        focusTo(MaskFromDate);
        return;
    }
    if (numbers::wholeNumber(txtMemberNo->text()) <= 0) {
        focusTo(txtMemberNo);
        return;
    }
    if (numbers::wholeNumber(txtBillNo->text()) <= 0) {
        focusTo(MaskBillDate);
        return;
    }
    // The figures were cleared by a change of the dates: leaving the member box works them out again.
    if (m_payment.memberNo == 0) {
        // The message appears only if a changed date dropped the figures. If none were ever worked
        // out, the focus just goes to the member box, and leaving that box fills them in.
        if (m_datesChanged)
            MessageService::plain(pe::otherPeriodMessage(numbers::wholeNumber(txtMemberNo->text())), programName(),
                                  this);
        if (txtMemberNo->isEnabled())
            focusTo(txtMemberNo);
        return;
    }
    if (MessageService::plainAsk(QStringLiteral("Are You Sure to Save ?"), {}, this)) {
        Database& db = runtime().gConnection;
        pe::Payment p = m_payment;
        // m_payment still holds the advance as proposed, so the one now in the box is put into a
        // copy.
        p.advance = val(txtUchal);
        const pe::SaveOutcome o = pe::SavePayment(db, request(), p, pe::readPaymentSettings(db));
        const qint64 n = numbers::wholeNumber(txtMemberNo->text());
        if (o.refusal == pe::Refusal::AlreadyPaid)
            MessageService::plain(pe::alreadyPaidMessage(n), programName(), this);
        else if (o.refusal == pe::Refusal::NegativeNet)
            MessageService::plain(pe::negativeNetMessage(n), programName(), this);
        else if (o.refusal == pe::Refusal::OtherPeriod)
            MessageService::plain(pe::otherPeriodMessage(n), programName(), this);
    }
    // Reached after a save, a refusal and an answer of no alike: in each case the entry is dropped
    // and the page is at rest again.
    ClearControls();
}

// The first click arms the delete and opens only the from date and the member box; leaving them
// loads the payment. The second click removes it without a further question, the changed caption
// being the confirmation.
void frmNewMilkPayment::CmdDelete_Click()
{
    if (!isMode(CmdDelete, kConfirmDeleteCaption)) {
        // Raised before the payment is loaded, so that filling the advance and deposit boxes does
        // not start a calculation.
        m_deleting = true;
        CmdDelete->setText(kConfirmDeleteCaption);
        cmdModify->setEnabled(false);
        MaskFromDate->setEnabled(true);
        txtMemberNo->setEnabled(true);
        CmdNew->setEnabled(false);
        CmdCancel->setEnabled(true);
        cmdExit->setEnabled(false);
        focusTo(MaskFromDate);
        return;
    }
    m_deleting = true;
    if (numbers::wholeNumber(txtMemberNo->text()) <= 0) {
        focusTo(txtMemberNo);
        return;
    }
    // In delete mode the bill number comes from loadPayment, so without one no stored payment is
    // on the page and there is nothing to remove.
    if (numbers::wholeNumber(txtBillNo->text()) <= 0)
        return;
    const auto from = pe::acceptedDate(MaskFromDate->legacyText());
    const auto to = pe::acceptedDate(MaskToDate->legacyText());
    if (from && to)
        pe::DeletePayment(runtime().gConnection, runtime().gCompanyId, numbers::wholeNumber(txtBillNo->text()), *from,
                          *to, numbers::wholeNumber(txtMemberNo->text()));
    ClearControls();
}

void frmNewMilkPayment::CmdCancel_Click()
{
    ClearControls();
}

void frmNewMilkPayment::chkInstallment_Click()
{
    // Passed on with the click and not with a payment. clicked is emitted after the box has
    // changed, so isChecked already gives the new state.
    setInstallmentByList(runtime().gConnection, chkInstallment->isChecked());
}

void frmNewMilkPayment::cmdCalculate_Click()
{
    const QString type = cmbPaymentType->currentText().trimmed();
    if (type == kOneMember) {
        // Uncovers the one-member page; ClearControls then opens the buttons that the constructor
        // had closed.
        Frame1->hide();
        ClearControls();
        if (CmdNew->isEnabled())
            focusTo(CmdNew);
        return;
    }
    if (type.isEmpty()) {
        focusTo(cmbPaymentType);
        return;
    }
    const qint64 first = numbers::wholeNumber(txtFromAc->text()), last = numbers::wholeNumber(txtToAc->text());
    // The first failing test decides where the focus goes, dates before numbers. A range from 20
    // to 10 leads back to txtFromAc.
    QWidget* missing = nullptr;
    if (maskFromDate1->isBlank())
        missing = maskFromDate1;
    else if (MaskToDate1->isBlank())
        missing = MaskToDate1;
    else if (MaskBillDate1->isBlank())
        missing = MaskBillDate1;
    else if (first <= 0)
        missing = txtFromAc;
    else if (last <= 0)
        missing = txtToAc;
    else if (last < first)
        missing = txtFromAc;
    if (missing) {
        // MaskToDate1 is disabled, so a blank end date stops the run without moving the focus.
        if (missing->isEnabled())
            focusTo(missing);
        return;
    }
    runRange();
}

// Runs the payments of the range and then shows what is stored for the bill date. The work is done
// within this call, so the window changes during the run only where repaint is called.
void frmNewMilkPayment::runRange()
{
    Database& db = runtime().gConnection;
    m_paymentMode = QStringLiteral("Multiple");
    // Closed until the run is over, so that it can be neither started twice nor left by Command2.
    cmdCalculate->setEnabled(false);
    Command2->setEnabled(false);
    pe::RunRequest r;
    r.companyId = runtime().gCompanyId;
    r.from = pe::acceptedDate(maskFromDate1->legacyText()).value_or(QDate());
    r.to = pe::acceptedDate(MaskToDate1->legacyText()).value_or(QDate());
    r.billDate = pe::acceptedDate(MaskBillDate1->legacyText()).value_or(QDate());
    r.firstMember = numbers::wholeNumber(txtFromAc->text());
    r.lastMember = numbers::wholeNumber(txtToAc->text());
    r.depositByList = chkInstallment1->isChecked();
    r.installmentCap = chkInstallment->isChecked();
    r.previousEdition = m_previousEdition;
    r.extraRsPerLtr = numbers::val(runtime().gExtraRsPerLtr);
    // Emptied here as well as in runPayments, so that the grid is already clear while the run goes
    // on.
    reports::clearAbsentMembers(db);
    refreshMemberGrid();
    ProgressBar1->show();
    Label43->setText(QStringLiteral("p`aosaosa caalau Aaho qaaoDa vaoL qaaMbaa.........."));
    Label43->repaint();
    // The end is one past the last member because the bar is set to n + 1 after member n. For 1 to
    // 50 it starts empty at 1 and is full at 51.
    ProgressBar1->setRange(int(r.firstMember), int(r.lastMember + 1));
    ProgressBar1->setValue(int(r.firstMember));
    MaskFromDate->setLegacyText(maskFromDate1->legacyText());
    MaskToDate->setLegacyText(MaskToDate1->legacyText());
    MaskBillDate->setLegacyText(MaskBillDate1->legacyText());
    // Called after each member number, found or not. Only a saved payment changes the stored sums,
    // so the totals are queried again for those alone.
    const pe::RunResult result = pe::runPayments(db, r, [this](qint64 n, bool saved) {
        txtMemberNo->setText(QString::number(n));
        if (saved)
            CalRunTotals();
        ProgressBar1->setValue(int(n + 1));
        ProgressBar1->repaint();
    });
    ClearControls();
    // Shows the totals even when the run saved nothing, since payments stored earlier for this
    // bill date and range count too. ClearControls leaves the range boxes alone, so they can still
    // be read.
    CalRunTotals();
    Label43->setText(QStringLiteral("pomaonT kaZNyaacaI p`aosaosa saMplaI."));
    // Filters by the same company, bill date and members as the totals, so the rows listed are the
    // ones summed below them.
    DataGridPayment->setQuery(
        db,
        QStringLiteral("SELECT MemberNo, MemberName, Animal, Liters, Amount, Kapat, NetAmount FROM "
                       "MilkPayments WHERE CompanyId = ? AND PaymentDate = ? AND MemberNo >= ? AND "
                       "MemberNo <= ? ORDER BY MemberNo DESC"),
        {r.companyId, r.billDate, r.firstMember, r.lastMember});
    FormatPaymentGrid();
    refreshMemberGrid();
    cmdCalculate->setEnabled(true);
    Command2->setEnabled(true);
    // After a failure only that is told; the members refused before it are named only when the run
    // reached its end.
    if (!result.ok())
        MessageService::plain(result.failure, programName(), this);
    else if (const QString told = pe::runMessage(result); !told.isEmpty())
        MessageService::plain(told, programName(), this);
    focusTo(cmbPaymentType);
}

// Sums the stored payments again at each call, so nothing has to be added up along the way. The
// bill date and the member numbers come from the range page, not from the run's request.
void frmNewMilkPayment::CalRunTotals()
{
    const auto bill = pe::acceptedDate(MaskBillDate1->legacyText());
    const pe::RunTotals t = pe::CalRunTotals(runtime().gConnection, runtime().gCompanyId, bill.value_or(QDate()),
                                             numbers::wholeNumber(txtFromAc->text()),
                                             numbers::wholeNumber(txtToAc->text()));
    lblLiters->setText(numbers::format(t.litres, 3));
    lblAmount->setText(money(t.amount));
    lblAdvance->setText(money(t.kapat));
    lblNetAmount->setText(money(t.net));
    // Drawn at once, because during a run the event loop does not get a turn to repaint the
    // labels.
    for (QLabel* l : {lblLiters, lblAmount, lblAdvance, lblNetAmount})
        l->repaint();
}

} // namespace kovrel
