/*
 * Prepares, saves and deletes milk bills in three formats, for one member by hand or for a range
 * of members as a run. The method box decides: kOne uncovers the bill, where leaving the member
 * name prepares it and a second press of cmdNew or cmdDelete saves or deletes it; kMany offers the
 * run, which runBills carries out while reporting back through RunEvents. m_bill holds the figures
 * of the bill on the screen. showBill writes it to the boxes and readBill takes the typed ones
 * back, so a calculation on typed figures needs readBill first. Most of the work is started by
 * focus changes, which focusMoved passes to enter and leave.
 */
#include "billing/screens/frmDudhBill.h"

#include "billing/BillPreparation.h"
#include "billing/BillStore.h"
#include "billing/PaymentFormats.h"
#include "billing/PaymentPeriod.h"
#include "billing/ReportLists.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "members/MemberLookup.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>

namespace kovrel {

using namespace billing;

namespace {

constexpr long kLeftColour = 13221807;
constexpr long kBoxColour = 13485236;

const QString kRunning = QStringLiteral("paomaoMT p`aosaosa sau$ Aaho... qaaoDavaoL qaaMbaa");
const QString kRunDone = QStringLiteral("paomaoMT p`aosaosa saMplaI.");
// Command3_Click also compares the label with this text after a run, to tell whether a member's
// name has replaced it.
const QString kPleaseWait = QStringLiteral("qaaoDavaoL qaaMbaa...");
const QString kNoCompany =
    QStringLiteral("No company year is open. Open a company year before preparing bills; nothing "
                   "was saved.");

using ui::button;
using ui::label;
using ui::place;

QString num(double v)
{
    return numbers::plainText(v);
}

double val(const QLineEdit* e)
{
    return numbers::val(e->text());
}

// A figure box that starts at 0. A locked box is read-only but not disabled, so it can still take
// the focus and enter and leave still run for it; txtEkunJama depends on that to get its sum.
QLineEdit* box(QWidget* parent, bool locked = false)
{
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setAlignment(Qt::AlignRight);
    e->setReadOnly(locked);
    useLatinFont(e);
    // Figures stay readable while the boxes are closed.
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(40, 40, 40));
    e->setPalette(p);
    return e;
}

// A figure the operator cannot type into. It is a label, so readBill has nothing to fetch from it
// and showBill is what keeps it up to date.
QLabel* figure(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    useLatinFont(l);
    return l;
}

// The member's name goes in through legacy() and the English through plain(), because names are
// stored in the text of the legacy Marathi font and would be unreadable in the Latin one.
MessageText noSupplierAccountMessage(qint64 memberNo, const QString& name)
{
    return MessageText()
        .plain(QStringLiteral("Member %1 ").arg(memberNo))
        .legacy(name)
        .plain(QStringLiteral(" has no milk-supplier account to credit his milk to; his bill was not prepared. "
                              "Give him the account on the members screen first."));
}

MaskedEdit* dateBox(QWidget* parent)
{
    auto* m = new MaskedEdit(parent);
    useLatinFont(m);
    return m;
}

} // namespace

frmDudhBill::frmDudhBill(QWidget* parent) : frmDudhBill(PaymentFormat::One, parent) {}

// The order matters: the controls must exist before their signals are connected, the opening state
// is set while m_ready still holds the focus handlers back, and the focus is given last. The
// format is fixed here for the life of the screen.
frmDudhBill::frmDudhBill(PaymentFormat format, QWidget* parent) : Form(parent), m_format(format)
{
    switch (m_format) {
    case PaymentFormat::One:
        setObjectName(QStringLiteral("frmDudhBill"));
        setCaption(QStringLiteral("    "));
        break;
    case PaymentFormat::Two:
        setObjectName(QStringLiteral("frmDudhBillFormat2"));
        setWindowTitle(QStringLiteral("Form1")); // English captions, not legacy text
        break;
    case PaymentFormat::Three:
        setObjectName(QStringLiteral("frmDudhBillFormat3"));
        setWindowTitle(QStringLiteral("Format 3"));
        break;
    }
    buildLayout();

    on(cmdNew, &QPushButton::clicked, &frmDudhBill::cmdNew_Click);
    on(cmdDelete, &QPushButton::clicked, &frmDudhBill::cmdDelete_Click);
    on(cmdCancel, &QPushButton::clicked, &frmDudhBill::cmdCancel_Click);
    on(cmdExit, &QPushButton::clicked, &frmDudhBill::cmdExit_Click);
    on(Command1, &QPushButton::clicked, &frmDudhBill::Command1_Click);
    // The method frame has its own exit button, which closes the screen just as cmdExit does.
    on(Command2, &QPushButton::clicked, &frmDudhBill::cmdExit_Click);
    on(Command3, &QPushButton::clicked, &frmDudhBill::Command3_Click);
    on(Command4, &QPushButton::clicked, &frmDudhBill::Command4_Click);
    on(vkCommand1, &QPushButton::clicked, &frmDudhBill::vkCommand1_Click);

    // Opening.
    ClearDateMask(MaskFromDate);
    ClearDateMask(MaskToDate);
    ClearDateMask(MaskBillDate);
    SetIdleMode();
    ClearBill();
    FillComboFromTable(ComboMemberName, QStringLiteral("MembersMaster"), QStringLiteral("MemberName"));
    cmbDudhBillSingleOrMulti->addItems({kOne, kMany});
    // SetIdleMode above has just enabled both buttons. They are closed again here, because the
    // bill may not be started until Command1_Click has taken kOne and hidden the method frame.
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPeriod1, MaskDate1, lblPeriod2, MaskDate2, lblMNo1, txtMNoFrom,
                                                      lblMno2, txtMNoTo, lblMsgforMult, Command3, vkFrame1})
        w->hide();
    // The formats offer neither button until the run kind is first left.
    if (m_format != PaymentFormat::One)
        Command1->hide();
    cmbDudhBillSingleOrMulti->setEnabled(true);
    // The box opens on kMany although the fields of the run are still hidden:
    // cmbDudhBillSingleOrMulti_LostFocus shows them once the box is left.
    setComboText(cmbDudhBillSingleOrMulti, kMany);
    frameOtherInfo->hide();
    // The method frame covers the bill until "ek" is confirmed; the list beside it is the run's.
    keepTabWithin({frameOneOrMultiple, vkFrame1});
    // Until now focusMoved has ignored every change, so filling the controls ran no lookups or
    // calculations. It must be set before the first setFocus, or the entry of the method box would
    // be missed.
    m_ready = true;
    cmbDudhBillSingleOrMulti->setFocus();
}

// Builds the controls of all three formats, whatever the format of this screen. Those a format
// does not use are created and hidden, not left out, because showBill, readBill and amountFields
// reach them without asking for the format and would otherwise follow an unset pointer. Positions
// and sizes are given in twips.
void frmDudhBill::buildLayout()
{
    setFixedSize(twips(15030), twips(9720));
    auto* title = label(this, QStringLiteral("  dUQa baIla"));
    useMarathiFont(title, 16);
    place(title, 0, 0, 15030, 420);

    label(this, QStringLiteral("kalaavaQaI"))->setGeometry(twips(120), twips(480), twips(1000), twips(315));
    MaskFromDate = dateBox(this);
    place(MaskFromDate, 1200, 480, 1400);
    place(label(this, QStringLiteral("to")), 2700, 480, 400);
    MaskToDate = dateBox(this);
    place(MaskToDate, 3150, 480, 1400);
    place(label(this, QStringLiteral("baIla idnaaMk")), 4620, 480, 1100);
    MaskBillDate = dateBox(this);
    place(MaskBillDate, 5700, 480, 1400);
    lblPreviousBalance = figure(this);
    place(lblPreviousBalance, 7200, 480, 1500);

    place(label(this, QStringLiteral("baIla naM.")), 120, 960, 1000);
    txtBillNo = box(this, true);
    place(txtBillNo, 1200, 960, 900);
    place(label(this, QStringLiteral("maoMbar naM.")), 2200, 960, 1000);
    txtMemberNo = box(this);
    place(txtMemberNo, 3200, 960, 900);
    place(label(this, QStringLiteral("naava")), 4200, 960, 600);
    ComboMemberName = new QComboBox(this);
    ComboMemberName->setEditable(true);
    ComboMemberName->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(ComboMemberName);
    useMarathiFont(ComboMemberName->lineEdit());
    place(ComboMemberName, 4800, 960, 3855, 360);

    // The right column.
    const struct {
        const char* text;
        QLineEdit** field;
    } right[] = {{"gaaya ila.", &txtCowLiters},       {"mhOsa ila.", &txtBuffLiters},
                 {"gaaya KrodI", &txtCowAmount},      {"mhOsa KrodI", &txtBuffAmount},
                 {"gaaya zova", &txtCowDeposit},      {"mhOsa zova", &txtBuffDeposit},
                 {"gaaya vaahtuk", &txtCowTransport}, {"mhOsa vaahtuk", &txtBuffTransport}};
    int top = 480;
    // Eight boxes run down the column in steps of 465: the first at 480, the last at 480 + 7 × 465
    // = 3735. The pointer in the table lets one loop create the box and set the member it belongs
    // to.
    for (const auto& r : right) {
        place(label(this, QString::fromLatin1(r.text)), 8880, top, 1300);
        *r.field = box(this, true);
        place(*r.field, 10200, top, 1200);
        top += 465;
    }
    txtCowCommission = box(this, true);
    txtBuffCommission = box(this, true);
    txtEkunCommission = box(this, true);
    txtGrossKharediAmount = box(this, true);
    txtMagilFarakJama = box(this);
    txtMagilFarakNave = box(this);
    // The commissions have no place on the layout, but showBill writes them and amountFields lists
    // them, so the boxes have to exist.
    for (QWidget* hidden : std::initializer_list<QWidget*>{txtCowCommission, txtBuffCommission, txtEkunCommission})
        hidden->hide();

    // Credits.
    const bool three = m_format == PaymentFormat::Three;
    place(label(this, QStringLiteral("jamaa ")), 120, 1440, 1000);
    place(label(this, QStringLiteral("dUQa KrodI")), 120, 1900, 1400);
    txtGrossAmount = box(this, true);
    place(txtGrossAmount, 1560, 1900, 1300);
    txtEkunTransport = box(this, true);
    txtEkunJama = box(this, true);
    if (three) {
        // Format 3 shows the gross purchase and the previous difference, each caption above its box.
        const struct {
            const char* text;
            QLineEdit* field;
            int left;
        } line[] = {{"ekUNa vaahtUk", txtEkunTransport, 3000},
                    {"ekUNa dUQa KrodI", txtGrossKharediAmount, 4440},
                    {"maagaIla frk jamaa", txtMagilFarakJama, 5880},
                    {"ekUNa jamaa", txtEkunJama, 7320}};
        // The boxes stand 1440 apart and are 1300 wide, which leaves a gap of 140 between
        // neighbours; a wider box would run into the next one.
        for (const auto& l : line) {
            place(label(this, QString::fromLatin1(l.text)), l.left, 1480, 1400);
            place(l.field, l.left, 1900, 1300);
        }
        place(label(this, QStringLiteral("maagaIla frk naavao")), 0, 6600, 3615);
        place(txtMagilFarakNave, 3720, 6600, 1500);
    } else {
        place(label(this, QStringLiteral("ekUNa vaahtUk")), 3000, 1900, 1300);
        place(txtEkunTransport, 4300, 1900, 1100);
        place(label(this, QStringLiteral("ekUNa jamaa")), 5600, 1900, 1200);
        place(txtEkunJama, 6840, 1900, 1500);
        // Hidden, but still part of the bill: readBill fetches both previous differences in every
        // format, and here gets back what showBill last wrote into them.
        for (QWidget* hidden :
             std::initializer_list<QWidget*>{txtGrossKharediAmount, txtMagilFarakJama, txtMagilFarakNave})
            hidden->hide();
    }
    lblCowVasDudh = figure(this);
    place(lblCowVasDudh, 1560, 2400, 1300);
    lblBuffVasDudh = figure(this);
    place(lblBuffVasDudh, 3000, 2400, 1300);
    lblBuffFatDudh55 = figure(this);
    place(lblBuffFatDudh55, 4300, 3600, 900);
    lblBuffFatDudh55->hide();
    lblCowKamiFatDudh = figure(this);
    place(lblCowKamiFatDudh, 9600, 4400, 700);
    lblBuffKamiFatDudh = figure(this);
    place(lblBuffKamiFatDudh, 9600, 4800, 700);

    // Deductions.
    place(label(this, QStringLiteral("naavao ³kpat´")), 120, 3000, 2000);
    // The left edges of the four columns: previous balance, added, deducted and current balance.
    // The deposit row uses the first, third and fourth, the rows of the heads use all four.
    const int cols[] = {1560, 2760, 4080, 5400};
    const char* heads[] = {"maagaIla baakI", "caalaU ", "kpat", " iSallak"};
    for (int i = 0; i < 4; ++i)
        place(label(this, QString::fromLatin1(heads[i])), cols[i], 3480, 1150);
    // Each head keeps its controls; format 2 moves head 4's row up after head 1's.
    const auto rows = headOrder(m_format);
    // The row follows from the place of head k in headOrder, not from its number. The head in
    // first place stands at 4560, the one in second place at 4560 + 480 = 5040. A head that is not
    // in the list would land one step below the last row.
    const auto rowTop = [&rows](int k) {
        return 4560 + int(std::find(rows.begin(), rows.end(), k) - rows.begin()) * 480;
    };
    place(label(this, QStringLiteral("ekUNa zova")), 120, 4080, 1400);
    place(label(this, kHeadNames[0]), 120, rowTop(1), 1400);
    Label29 = label(this, three ? QStringLiteral("Do.A^Dvhansa") : kHeadNames[1]);
    Label25 = label(this, three ? QStringLiteral("baIla A^Dvhansa") : kHeadNames[2]);
    Label22 = label(this, three ? QStringLiteral("dUQa ivak`I À [tr") : kHeadNames[3]);
    place(Label29, 120, rowTop(2), 1400);
    place(Label25, 120, rowTop(3), 1400);
    if (three) {
        Label22->setWordWrap(true);
        place(Label22, 120, rowTop(4), 1400, 600);
    } else {
        place(Label22, 120, rowTop(4), 1400);
    }
    txtPreDepoBal = box(this);
    place(txtPreDepoBal, cols[0], 4080, 1150);
    txtDepositPlus = box(this);
    place(txtDepositPlus, cols[2], 4080, 1150);
    lblCurrDepoBal = figure(this);
    place(lblCurrDepoBal, cols[3], 4080, 1150);
    // Index k belongs to head k + 1. Only the first four heads have a row on the screen; the
    // controls of the others are created and hidden, since the loops in showBill, readBill and
    // amountFields run over all kHeads.
    for (int k = 0; k < kHeads; ++k) {
        txtPreUchal[size_t(k)] = box(this);
        lblUchalPlus[size_t(k)] = figure(this);
        txtUchalMinus[size_t(k)] = box(this);
        lblCurrUchal[size_t(k)] = figure(this);
        if (k < 4) {
            const int t = rowTop(k + 1);
            place(txtPreUchal[size_t(k)], cols[0], t, 1150);
            place(lblUchalPlus[size_t(k)], cols[1], t, 1150);
            place(txtUchalMinus[size_t(k)], cols[2], t, 1150);
            place(lblCurrUchal[size_t(k)], cols[3], t, 1150);
        } else {
            for (QWidget* w : std::initializer_list<QWidget*>{txtPreUchal[size_t(k)], lblUchalPlus[size_t(k)],
                                                              txtUchalMinus[size_t(k)], lblCurrUchal[size_t(k)]})
                w->hide();
        }
    }
    lblUchal2RokhJama = new QLabel(this);
    lblUchal3RokhJama = new QLabel(this);
    lblUchal4RokhJama = new QLabel(this);
    // These carry the period credits that showBill writes for three of the heads, and stay out of
    // sight.
    for (QLabel* l : {lblUchal2RokhJama, lblUchal3RokhJama, lblUchal4RokhJama}) {
        useLatinFont(l);
        l->hide();
    }
    lblReducingBill = figure(this);
    useLatinFont(lblReducingBill, 16);
    lblReducingBill->setStyleSheet(QStringLiteral("color: red; background-color: #ffffc0;"));
    place(lblReducingBill, 6720, 5040, 2200, 600);

    // Totals.
    const struct {
        const char* text;
        QLineEdit** field;
        bool locked;
    } totals[] = {{"ekUNa baIla", &txtGrossBill, true},
                  {"ekUNa naavao", &txtEkunNave, false},
                  {" ¹ saUT", &txtDiscount, true},
                  {"inavvaL baIla", &txtNetBill, true},
                  {"yaoNao baakI", &txtCurrentBalance, false}};
    top = 7080;
    // Format 3 has the total deductions above the gross bill.
    const std::array<int, 5> totalRows = three ? std::array<int, 5>{1, 0, 2, 3, 4} : std::array<int, 5>{0, 1, 2, 3, 4};
    // i picks the entry in totals, while top follows the order of the loop. Under format 3 the
    // list starts 1, 0, so txtEkunNave stands at 7080 and txtGrossBill at 7560; in the other
    // formats it is the reverse. readBill takes none of these five boxes back, so what counts is
    // the value in m_bill.
    for (const int i : totalRows) {
        const auto& t = totals[i];
        // The captions of this table are decoded as UTF-8, unlike the tables above, because one of
        // them holds a character outside ASCII. Latin-1 would turn its two bytes into two
        // characters.
        place(label(this, QString::fromUtf8(t.text)), 0, top, 3615);
        *t.field = box(this, t.locked);
        place(*t.field, 3720, top, 1500);
        top += 480;
    }
    cmdNew = button(this, kNewCaption);
    cmdDelete = button(this, kDeleteCaption);
    cmdCancel = button(this, QStringLiteral("&r_"));
    cmdExit = button(this, QStringLiteral("&baahor"));
    top = 6240;
    for (QPushButton* b : {cmdNew, cmdDelete, cmdCancel, cmdExit}) {
        place(b, 9600, top, 1500, 450);
        top += 540;
    }

    // Other information.
    frameOtherInfo = new QGroupBox(this);
    useMarathiFont(frameOtherInfo);
    frameOtherInfo->setTitle(QStringLiteral(" [tr maaihtI "));
    // The frame lies over the bill when F5 shows it; without a filled background the controls
    // beneath would show through.
    frameOtherInfo->setAutoFillBackground(true);
    place(frameOtherInfo, 5760, 2160, 8055, 2895);
    const struct {
        const char* text;
        QLabel** label;
    } info[] = {{"Jaaona", &lblZoneName},          {"talauka", &lblCity},     {"maaga-", &lblAddress},
                {"maoMbar p`kar", &lblMemberType}, {"dr p`kar", &lblRateGrp}, {"dUQa p`kar", &lblAnimal}};
    top = 360;
    for (const auto& i : info) {
        place(label(frameOtherInfo, QString::fromLatin1(i.text)), 120, top, 1500);
        *i.label = label(frameOtherInfo, QString());
        place(*i.label, 1700, top, 4000);
        top += 360;
    }
    useLatinFont(lblAddress);
    lblStopPaymentIndication = new QLabel(frameOtherInfo);
    useLatinFont(lblStopPaymentIndication);
    place(lblStopPaymentIndication, 5800, 360, 2000);

    // The list of members without milk.
    vkFrame1 = new QGroupBox(this);
    useMarathiFont(vkFrame1);
    vkFrame1->setTitle(QStringLiteral("saMklana nasalaolyaacaI qakIt baakI"));
    place(vkFrame1, 10560, 0, 4455, 9735);
    DataGrid1 = new BoundGrid(vkFrame1);
    place(DataGrid1, 60, 360, 4335, 8600);
    vkCommand1 = button(vkFrame1, QStringLiteral("irpaoT-"));
    place(vkCommand1, 1500, 9100, 1400, 450);

    // The method frame.
    frameOneOrMultiple = new QGroupBox(this);
    useMarathiFont(frameOneOrMultiple);
    frameOneOrMultiple->setTitle(QStringLiteral(" dUQa baIla tyaar krNyaacaI pwt inavaDa "));
    place(frameOneOrMultiple, 2640, 3120, 9015, 4575);
    frameOneOrMultiple->setAutoFillBackground(true);
    cmbDudhBillSingleOrMulti = new QComboBox(frameOneOrMultiple);
    // The box can be typed in, so its text may be neither choice.
    // cmbDudhBillSingleOrMulti_LostFocus settles that before the text is relied on.
    cmbDudhBillSingleOrMulti->setEditable(true);
    cmbDudhBillSingleOrMulti->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(cmbDudhBillSingleOrMulti);
    useMarathiFont(cmbDudhBillSingleOrMulti->lineEdit());
    place(cmbDudhBillSingleOrMulti, 240, 600, 1800, 360);
    chkAutoDeduction = new QCheckBox(QStringLiteral("Auto Deduction"), frameOneOrMultiple);
    // Ticked at the start in format 1 only. Format 3 opens with it clear, and options() decides
    // whether the box counts there at all.
    chkAutoDeduction->setChecked(m_format == PaymentFormat::One);
    useLatinFont(chkAutoDeduction);
    place(chkAutoDeduction, 2200, 600, 1900);
    chkRoundUp = new QCheckBox(QStringLiteral("Round up Calculation"), frameOneOrMultiple);
    useLatinFont(chkRoundUp);
    place(chkRoundUp, 4200, 600, 2500);
    // Format 1's switches: format 3 keeps "Auto Deduction", format 2 neither.
    if (m_format != PaymentFormat::One)
        chkRoundUp->hide();
    if (m_format == PaymentFormat::Two)
        chkAutoDeduction->hide();
    Command1 = button(frameOneOrMultiple, QStringLiteral("puZo..."));
    place(Command1, 7000, 560, 1700, 450);
    lblPeriod1 = label(frameOneOrMultiple, QStringLiteral("kalaavaQaI"));
    place(lblPeriod1, 240, 1200, 1300);
    MaskDate1 = dateBox(frameOneOrMultiple);
    place(MaskDate1, 1600, 1200, 1400);
    lblPeriod2 = label(frameOneOrMultiple, QStringLiteral("to"));
    place(lblPeriod2, 3100, 1200, 400);
    MaskDate2 = dateBox(frameOneOrMultiple);
    place(MaskDate2, 3600, 1200, 1400);
    lblMNo1 = label(frameOneOrMultiple, QStringLiteral("maoMbar naM."));
    place(lblMNo1, 240, 1920, 1300);
    txtMNoFrom = box(frameOneOrMultiple);
    place(txtMNoFrom, 1600, 1920, 1000);
    lblMno2 = label(frameOneOrMultiple, QStringLiteral("to"));
    place(lblMno2, 3100, 1920, 400);
    txtMNoTo = box(frameOneOrMultiple);
    place(txtMNoTo, 3600, 1920, 1000);
    lblSuchana = label(frameOneOrMultiple, QStringLiteral("KalaIla pwt kaLjaIpUva-k vaapra"));
    place(lblSuchana, 240, 2760, 8500);
    Command3 = button(frameOneOrMultiple, kMany);
    place(Command3, 1200, 3600, 1700, 450);
    Command4 = button(frameOneOrMultiple, kConfirmDeleteCaption);
    place(Command4, 3400, 3600, 1700, 450);
    Command2 = button(frameOneOrMultiple, QStringLiteral("baahor"));
    place(Command2, 5600, 3600, 1700, 450);
    lblMsgforMult = label(frameOneOrMultiple, QStringLiteral("..."));
    place(lblMsgforMult, 240, 4100, 8500);

    // Keyboard order: the heads as their rows stand, then the totals as they stand.
    QList<QWidget*> order = {cmbDudhBillSingleOrMulti,
                             Command1,
                             MaskDate1,
                             MaskDate2,
                             txtMNoFrom,
                             txtMNoTo,
                             Command3,
                             Command4,
                             Command2,
                             cmdNew,
                             cmdDelete,
                             MaskFromDate,
                             MaskToDate,
                             MaskBillDate,
                             txtBillNo,
                             txtMemberNo,
                             ComboMemberName,
                             txtDepositPlus};
    // headOrder counts the heads from 1 and the arrays from 0, hence k - 1 here and below.
    for (const int k : headOrder(m_format))
        order << txtUchalMinus[size_t(k - 1)];
    if (three)
        order << txtMagilFarakNave << txtEkunNave << txtGrossBill;
    else
        order << txtGrossBill << txtEkunNave;
    order << txtDiscount << txtNetBill << txtCurrentBalance << cmdCancel << cmdExit << txtCowTransport
          << txtBuffTransport << txtCowAmount << txtBuffAmount << txtCowLiters << txtBuffLiters << txtCowDeposit
          << txtBuffDeposit << txtPreDepoBal;
    for (const int k : headOrder(m_format))
        order << txtPreUchal[size_t(k - 1)];
    order << txtGrossAmount << txtEkunTransport;
    if (three)
        order << txtGrossKharediAmount << txtMagilFarakJama;
    order << txtEkunJama;
    // Each call places the second control right after the first, so the pairs have to be linked
    // from front to back. The last control has no follower, which is why the loop stops one short.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // Buttons are passed over because the four bill buttons get their own resting colour below.
    // Line edits rest in kBoxColour and the other inputs in kLeftColour.
    for (QWidget* w : order)
        if (!qobject_cast<QPushButton*>(w))
            setFocusColours(w, vbColour(qobject_cast<QLineEdit*>(w) ? kBoxColour : kLeftColour),
                            vbColour(kFocusColour));
    for (QWidget* w : {static_cast<QWidget*>(cmdNew), static_cast<QWidget*>(cmdDelete),
                       static_cast<QWidget*>(cmdCancel), static_cast<QWidget*>(cmdExit)})
        setFocusColours(w, palette().color(QPalette::Button), vbColour(kFocusColour));
    // Brings the frame above the controls it overlaps, so that it covers the bill until
    // Command1_Click hides it.
    frameOneOrMultiple->raise();
}

// The boxes that the three modes open and close together. txtDepositPlus is left out on purpose,
// since each mode sets it separately: a box added to the bill belongs here only if it should
// follow the rest.
QList<QLineEdit*> frmDudhBill::amountFields() const
{
    QList<QLineEdit*> out = {txtGrossAmount,    txtEkunCommission, txtEkunTransport, txtGrossKharediAmount,
                             txtMagilFarakJama, txtEkunJama,       txtPreDepoBal,    txtMagilFarakNave,
                             txtEkunNave,       txtGrossBill,      txtDiscount,      txtNetBill,
                             txtCurrentBalance, txtCowLiters,      txtBuffLiters,    txtCowAmount,
                             txtBuffAmount,     txtCowTransport,   txtBuffTransport, txtCowCommission,
                             txtBuffCommission, txtCowDeposit,     txtBuffDeposit};
    for (int k = 0; k < kHeads; ++k)
        out << txtPreUchal[size_t(k)] << txtUchalMinus[size_t(k)];
    return out;
}

// The mode is not kept in a variable: it is read from the captions and the enabled state of cmdNew
// and cmdDelete. Changing either outside the three Set...Mode methods also changes what
// PrepareMemberBill does.
bool frmDudhBill::isNewMode() const
{
    return cmdNew->isEnabled() && isMode(cmdNew, kSaveCaption);
}

// cmdNew has to be disabled as well. In idle mode both buttons are enabled, and neither this nor
// isNewMode is true then.
bool frmDudhBill::isDeleteMode() const
{
    return !cmdNew->isEnabled() && cmdDelete->isEnabled() && isMode(cmdDelete, kConfirmDeleteCaption);
}

// Gathers the switches for the billing routines, so no caller has to know which box counts in
// which format. Rounding up exists in format 1 only, whatever the hidden box holds.
BillOptions frmDudhBill::options() const
{
    BillOptions o;
    o.format = m_format;
    o.roundUp = m_format == PaymentFormat::One && chkRoundUp->isChecked();
    // Format 3's box counts only under the installation's switch; format 2 has none.
    if (m_format == PaymentFormat::Three)
        o.autoDeduction = !format3AutoDeductionSwitch() || chkAutoDeduction->isChecked();
    else
        o.autoDeduction = m_format == PaymentFormat::Two || chkAutoDeduction->isChecked();
    // Command3_Click sets the flag to "Yes" and leaves it so. Command1_Click puts it back to "No"
    // before it uncovers the single bill, so both must set it before they call options().
    o.multiRun = MultiRunFlag == QLatin1String("Yes");
    return o;
}

// Drops the bill together with m_prepared and m_deleteKey, so that neither saving nor deleting can
// act on the member shown before. The dates and m_member are left as they are. The empty bill
// still needs its format, which a fresh Bill does not take from the screen.
void frmDudhBill::ClearBill()
{
    m_bill = Bill{};
    m_bill.format = m_format;
    m_prepared = false;
    m_deleteKey.reset();
    txtBillNo->setText(QStringLiteral("0"));
    txtMemberNo->clear();
    setComboText(ComboMemberName, QString());
    for (QLabel* l : {lblZoneName, lblCity, lblAddress, lblMemberType, lblRateGrp, lblAnimal, lblStopPaymentIndication})
        l->clear();
    showBill();
}

// Copies m_bill to the screen, in that direction only. Text typed since the last readBill is
// overwritten, so a handler that wants to keep it calls readBill first, then calculates, then
// comes here.
void frmDudhBill::showBill()
{
    const Bill& b = m_bill;
    // A credit of 0 or less leaves its label blank, so a figure in one of these three means that
    // there was a credit.
    lblUchal2RokhJama->setText(b.periodCrKhadya > 0 ? num(b.periodCrKhadya) : QString());
    lblUchal3RokhJama->setText(b.periodCrAdvance > 0 ? num(b.periodCrAdvance) : QString());
    lblUchal4RokhJama->setText(b.periodCrDudhSale > 0 ? num(b.periodCrDudhSale) : QString());
    lblPreviousBalance->setText(num(b.previousBalance));
    for (QLabel* l : {lblCowVasDudh, lblBuffVasDudh, lblCowKamiFatDudh, lblBuffKamiFatDudh, lblBuffFatDudh55})
        l->setText(QStringLiteral("0"));
    const struct {
        QLineEdit* field;
        double value;
    } fields[] = {{txtCowLiters, b.cowLiters},
                  {txtBuffLiters, b.buffLiters},
                  {txtCowAmount, b.cowAmount},
                  {txtBuffAmount, b.buffAmount},
                  {txtGrossAmount, b.grossAmount},
                  {txtCowCommission, b.cowCommission},
                  {txtBuffCommission, b.buffCommission},
                  {txtEkunCommission, b.ekunCommission},
                  {txtCowTransport, b.cowTransport},
                  {txtBuffTransport, b.buffTransport},
                  {txtEkunTransport, b.ekunTransport},
                  {txtGrossKharediAmount, b.grossKharediAmount},
                  {txtMagilFarakJama, b.magilFarakJama},
                  {txtEkunJama, b.ekunJama},
                  {txtCowDeposit, b.cowDeposit},
                  {txtBuffDeposit, b.buffDeposit},
                  {txtMagilFarakNave, b.magilFarakNave},
                  {txtEkunNave, b.ekunNave},
                  {txtGrossBill, b.grossBill},
                  {txtDiscount, b.discount},
                  {txtNetBill, b.netBill},
                  {txtCurrentBalance, b.currentBalance},
                  {txtPreDepoBal, b.preDepoBal},
                  {txtDepositPlus, b.depositPlus}};
    for (const auto& f : fields)
        f.field->setText(num(f.value));
    lblCurrDepoBal->setText(num(b.currDepoBal));
    for (int k = 0; k < kHeads; ++k) {
        const Head& h = b.heads[size_t(k)];
        txtPreUchal[size_t(k)]->setText(num(h.previous));
        lblUchalPlus[size_t(k)]->setText(num(h.added));
        txtUchalMinus[size_t(k)]->setText(num(h.deducted));
        lblCurrUchal[size_t(k)]->setText(num(h.current));
    }
    lblReducingBill->setText(num(b.reducingBill));
}

// Takes back only what may be typed. The totals in m_bill stay as they were and may no longer fit
// the new figures until the caller has them worked out again. The loop covers the hidden heads
// too; their boxes return what showBill put there.
void frmDudhBill::readBill()
{
    // What the operator can type: the previous balances, the deposit, the deductions and the differences.
    Bill& b = m_bill;
    b.preDepoBal = val(txtPreDepoBal);
    b.depositPlus = val(txtDepositPlus);
    b.magilFarakJama = val(txtMagilFarakJama);
    b.magilFarakNave = val(txtMagilFarakNave);
    for (int k = 0; k < kHeads; ++k) {
        b.heads[size_t(k)].previous = val(txtPreUchal[size_t(k)]);
        b.heads[size_t(k)].deducted = val(txtUchalMinus[size_t(k)]);
    }
}

// The resting state: New and Delete are offered, Cancel and the entry boxes are closed. It only
// changes what is open and leaves the figures alone, so callers pair it with ClearBill.
void frmDudhBill::SetIdleMode()
{
    cmdNew->setEnabled(true);
    cmdNew->setText(kNewCaption);
    cmdDelete->setEnabled(true);
    cmdDelete->setText(kDeleteCaption);
    cmdCancel->setEnabled(false);
    cmdExit->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{MaskFromDate, MaskToDate, MaskBillDate, txtBillNo, txtMemberNo,
                                                      ComboMemberName, txtDepositPlus})
        w->setEnabled(false);
    for (QLineEdit* e : amountFields())
        e->setEnabled(false);
}

// cmdNew now carries the save caption, which is what isNewMode looks for. Exit and Delete are
// closed, so the entry ends by saving or by Cancel; Escape still closes the screen.
void frmDudhBill::SetNewBillMode()
{
    cmdNew->setEnabled(true);
    cmdNew->setText(kSaveCaption);
    cmdDelete->setEnabled(false);
    cmdDelete->setText(kDeleteCaption);
    cmdCancel->setEnabled(true);
    cmdExit->setEnabled(false);
    MaskFromDate->setEnabled(true);
    // The to-date follows the period rule; only an older bill called up for deletion may need another.
    MaskToDate->setEnabled(true);
    MaskToDate->setReadOnly(true);
    MaskBillDate->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtBillNo, txtMemberNo, ComboMemberName})
        w->setEnabled(true);
    for (QLineEdit* e : amountFields())
        e->setEnabled(true);
    // The box is not among amountFields, so it has to be set here. It opens only while the method
    // box says kOne.
    txtDepositPlus->setEnabled(cmbDudhBillSingleOrMulti->currentText() == kOne);
    txtDepositPlus->setReadOnly(false);
}

// Only the period and the member can be entered, as they are what a stored bill is found by. The
// amounts stay closed because the bill is shown for confirmation, not for change.
void frmDudhBill::SetDeleteBillMode()
{
    cmdNew->setEnabled(false);
    cmdNew->setText(kNewCaption);
    cmdDelete->setEnabled(true);
    cmdDelete->setText(kConfirmDeleteCaption);
    cmdCancel->setEnabled(true);
    cmdExit->setEnabled(false);
    MaskFromDate->setEnabled(true);
    MaskToDate->setEnabled(true);
    MaskToDate->setReadOnly(false);
    MaskBillDate->setEnabled(false);
    // The number is not asked for: PrepareMemberBill shows it once the stored bill has been found.
    txtBillNo->setEnabled(false);
    txtMemberNo->setEnabled(true);
    ComboMemberName->setEnabled(true);
    txtDepositPlus->setEnabled(false);
    for (QLineEdit* e : amountFields())
        e->setEnabled(false);
}

// A period start: under ten- and fifteen-day periods only a day that starts one is taken; another is sent back to
// unless the focus goes where nothing needs it.
bool frmDudhBill::periodDateLeft(MaskedEdit* from, MaskedEdit* to, bool sendBack)
{
    const QDate d = dates::parseDateText(from->legacyText());
    const QString word = runtime().gPaymentDuration;
    // The start is tested against the period only under the ten-day and fifteen-day durations;
    // with another duration a readable date is enough.
    if (!d.isValid() || ((word == duration::kTenDays || word == duration::kFifteenDays) && !startsPeriod(d, word))) {
        // A disabled box cannot take the focus, so it is not sent there. Even when the focus is
        // not sent back the answer is false and the end date keeps its old text.
        if (from->isEnabled() && sendBack)
            focusTo(from, Arrival::Quiet);
        return false;
    }
    // The present end date is passed in too, so the calculation can take account of it where the
    // start and the duration do not settle the end.
    to->setLegacyText(billing::CalPaymentPeriod(from->legacyText(), word, to->legacyText()));
    return true;
}

// Back to the method box or out by the frame's exit: the way out of a run's period is not held up by its date.
bool frmDudhBill::towardsTheMethod() const
{
    // By the time a box is handled as left, the focus widget is the new one. It is null when no
    // control of the application has the focus, and that does not count as going to the method.
    QWidget* now = QApplication::focusWidget();
    return now && (now == cmbDudhBillSingleOrMulti || cmbDudhBillSingleOrMulti->isAncestorOf(now) || now == Command2);
}

void frmDudhBill::CalPaymentPeriod()
{
    // The billing:: prefix is needed: without it the name would mean this method, which takes no
    // arguments. The bill date then follows the end of the period.
    MaskToDate->setLegacyText(
        billing::CalPaymentPeriod(MaskFromDate->legacyText(), runtime().gPaymentDuration, MaskToDate->legacyText()));
    MaskBillDate->setLegacyText(MaskToDate->legacyText());
}

void frmDudhBill::showMember(const BillMember& m)
{
    txtMemberNo->setText(QString::number(m.memberNo));
    setComboText(ComboMemberName, m.name);
    hName1 = m.name;
    lblAnimal->setText(m.animal);
    lblCity->setText(m.city);
    if (!m.address.isEmpty())
        lblAddress->setText(m.address);
}

// Looks the member up by number when key is "MemberNo", otherwise by the name in the box. A miss
// by number leaves the entry open, so the operator can still choose a name; a miss by name cancels
// it. m_member changes only when a member is found.
void frmDudhBill::LoadBillMember(const QString& key)
{
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    const auto m = key == QLatin1String("MemberNo")
                       ? billing::LoadBillMember(db, company, numbers::wholeNumber(txtMemberNo->text()))
                       : billing::LoadBillMemberByName(db, company, ComboMemberName->currentText());
    if (!m) {
        hName1.clear();
        if (key != QLatin1String("MemberNo"))
            cmdCancel_Click();
        return;
    }
    m_member = *m;
    showMember(*m);
}

// Runs when the member name is left, in new and in delete mode. It settles the member, then the
// period, then whether the bill may be made or removed, and only then has the figures worked out.
// m_prepared is set at the end alone, so every earlier way out leaves nothing that cmdNew_Click
// would save.
void frmDudhBill::PrepareMemberBill()
{
    Database& db = runtime().gConnection;
    const int company = runtime().gCompanyId;
    LoadBillMember(QStringLiteral("MemberName"));
    // After a miss by name LoadBillMember has already cancelled, which emptied the number box;
    // that is how the miss is noticed here.
    if (txtMemberNo->text().trimmed().isEmpty() || !m_member) {
        cmdCancel_Click();
        return;
    }
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    const QDate to = dates::parseDateText(MaskToDate->legacyText());
    if (!from.isValid() || !to.isValid() || to < from) {
        // The period queries need both dates: back to the period first.
        focusTo(from.isValid() && MaskToDate->isEnabled() && !MaskToDate->isReadOnly() ? MaskToDate : MaskFromDate,
                Arrival::Quiet);
        return;
    }
    const BillMember member = *m_member;
    std::optional<StoredBill> stored;
    if (isNewMode()) {
        // A bill that exists already, or one that would be back-dated, is refused before anything
        // is worked out, and the entry is cancelled.
        switch (CheckNewBill(db, company, member.memberNo, from, to)) {
        case BillCheck::Duplicate:
            MessageService::plain(kDuplicateMessage, {}, this);
            cmdCancel_Click();
            return;
        case BillCheck::BackDated:
            MessageService::plain(kBackDatedMessage, {}, this);
            cmdCancel_Click();
            return;
        case BillCheck::Ok:
            break;
        }
    } else if (isDeleteMode()) {
        // Deleting needs a stored bill for exactly this member and period. One with a later bill
        // after it is refused, so a member's bills can only be taken off from the newest
        // backwards.
        stored = CheckExistingBill(db, company, member.memberNo, from, to);
        if (!stored) {
            MessageService::plain(kNotFoundMessage, {}, this);
            cmdCancel_Click();
            return;
        }
        if (HasLaterBill(db, company, member.memberNo, to)) {
            MessageService::plain(kBackDatedMessage, {}, this);
            cmdCancel_Click();
            return;
        }
    } else {
        // In idle mode there is nothing to prepare, so leaving the name box has no further effect.
        return;
    }
    lblSuchana->setText(member.name);
    // The figures go into a local bill first, so m_bill is not touched until the outcome is known.
    Bill bill;
    const Prepared prepared = billing::PrepareMemberBill(db, company, member, from, to, options(), bill);
    if (prepared == Prepared::NoSupplierAccount) {
        MessageService::plain(noSupplierAccountMessage(member.memberNo, member.name), {}, this);
        cmdCancel_Click();
        return;
    }
    // Every other outcome without a bill ends here. Only missing settings are announced, in format
    // 1 with a second message; the rest cancel without a word.
    if (prepared != Prepared::Bill) {
        if (prepared == Prepared::NoSettings) {
            MessageService::plain(kNoSettingsMessage, {}, this);
            if (m_format == PaymentFormat::One)
                MessageService::plain(kBlankMemberMessage, {}, this);
        }
        // The bill is cancelled; the member's balances are still shown.
        cmdCancel_Click();
        // This has to follow cmdCancel_Click, which would clear the figures again. m_prepared
        // stays false, so the balances can be looked at but not saved as a bill.
        m_bill = bill;
        m_bill.memberName.clear();
        showBill();
        return;
    }
    m_bill = bill;
    m_prepared = true;
    // From the stored bill this method takes the key, the payment date and the number; the figures
    // shown are those just prepared. m_deleteKey is what cmdDelete_Click acts on, so without this
    // step confirming would delete nothing.
    if (stored) {
        m_deleteKey = stored->key;
        m_bill.key = stored->key;
        MaskBillDate->setLegacyText(dates::dateText(stored->key.paymentDate));
        txtBillNo->setText(QString::number(stored->key.tranId));
    }
    showBill();
}

// Works out the totals from the typed figures. If the deductions are more than the credit, say 620
// against 500, only the total deductions are shown, the other boxes keep their text and the focus
// goes back to a deduction. fromEkunNave tells which one: the deposit when the total itself was
// entered, otherwise the first head.
void frmDudhBill::formTotals(bool fromEkunNave)
{
    readBill();
    if (!CalBillTotals(m_bill)) {
        txtEkunNave->setText(num(m_bill.ekunNave));
        // The deductions exceed the credit: back to them.
        txtUchalMinus[0]->setEnabled(true);
        if (fromEkunNave) {
            txtDepositPlus->setEnabled(true);
            txtDepositPlus->setReadOnly(false);
            focusTo(txtDepositPlus, Arrival::Quiet);
        } else {
            focusTo(txtUchalMinus[0], Arrival::Quiet);
        }
        return;
    }
    showBill();
}

// One button does two jobs, told apart by its caption: the first press opens a new bill, the
// second saves it. A refused save leaves the entry open with its figures, so the operator can
// correct them and press again.
void frmDudhBill::cmdNew_Click()
{
    Database& db = runtime().gConnection;
    if (isMode(cmdNew, kNewCaption)) {
        SetNewBillMode();
        ClearBill();
        // The number must be written after ClearBill, which sets the box to 0. It is for display:
        // readBill does not take it back.
        txtBillNo->setText(QString::number(GenerateNewBillNo(db, runtime().gCompanyId)));
        if (MaskFromDate->isEnabled())
            MaskFromDate->setFocus();
        return;
    }
    // Nothing is saved unless a bill has been prepared and the number in the box is still that of
    // m_member. The return is silent, as with a press before the member has been chosen.
    if (numbers::wholeNumber(txtMemberNo->text()) <= 0 || ComboMemberName->currentText().trimmed().isEmpty() ||
        !m_prepared || !m_member || m_member->memberNo != numbers::wholeNumber(txtMemberNo->text()))
        return;
    if (runtime().gCompanyId <= 0) {
        MessageService::plain(kNoCompany, {}, this);
        return;
    }
    readBill();
    // saveBill works on a copy, so after a refusal m_bill still holds the figures as they stand on
    // the screen.
    Bill bill = m_bill;
    const SaveResult saved = saveBill(db, bill, *m_member, true);
    switch (saved.outcome) {
    case SaveOutcome::NotFormed:
        // The totals are formed again so that the screen shows the total deductions and puts the
        // focus on the deposit.
        formTotals(true);
        return;
    case SaveOutcome::NegativeDeduction:
        MessageService::plain(kNegativeDeductionMessage, {}, this);
        return;
    case SaveOutcome::Duplicate:
        MessageService::plain(kDuplicateMessage, {}, this);
        return;
    case SaveOutcome::BackDated:
        MessageService::plain(kBackDatedMessage, {}, this);
        return;
    case SaveOutcome::NoCompany:
        MessageService::plain(kNoCompany, {}, this);
        return;
    case SaveOutcome::NoMember:
        return;
    case SaveOutcome::Saved:
        break;
    }
    ClearBill();
    SetIdleMode();
    cmdNew->setFocus();
}

// The first press opens the search for a stored bill, the second deletes the one that
// PrepareMemberBill found. If none was found, the second press merely returns to idle.
void frmDudhBill::cmdDelete_Click()
{
    if (isMode(cmdDelete, kDeleteCaption)) {
        ClearBill();
        SetDeleteBillMode();
        if (MaskFromDate->isEnabled())
            MaskFromDate->setFocus();
        return;
    }
    // The deletion must come before ClearBill, which resets m_deleteKey.
    if (m_deleteKey && m_deleteKey->tranId > 0)
        deleteBill(runtime().gConnection, *m_deleteKey);
    ClearBill();
    SetIdleMode();
    cmdDelete->setFocus();
}

void frmDudhBill::cmdCancel_Click()
{
    ClearBill();
    SetIdleMode();
}

void frmDudhBill::cmdExit_Click()
{
    close();
}

void frmDudhBill::cmbDudhBillSingleOrMulti_LostFocus()
{
    QString mode = cmbDudhBillSingleOrMulti->currentText();
    // Text that is neither choice counts as kOne, so a slip in typing cannot lead into a run over
    // many members.
    if (mode != kMany && mode != kOne) {
        mode = kOne;
        setComboText(cmbDudhBillSingleOrMulti, kOne);
    }
    const bool many = mode == kMany;
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblPeriod1, lblPeriod2, MaskDate1, MaskDate2, lblMNo1, lblMno2, txtMNoFrom,
                                         txtMNoTo, lblMsgforMult, lblSuchana, Command3, Command4, vkFrame1})
        w->setVisible(many);
    Command1->setVisible(!many);
    // A mouse click on the exit button has its button pressed at this moment and is left alone;
    // only an arrival by keyboard is turned towards Command1.
    if (!many) {
        // "puZo..." was hidden when Enter left the box (on the formats from the opening, on any after "Anaok"), so
        // Enter went on past it to the exit button; it goes to "puZo...".
        if (QApplication::focusWidget() == Command2 && QApplication::mouseButtons() == Qt::NoButton)
            focusTo(Command1, Arrival::Quiet);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lblPeriod1, lblPeriod2, lblMNo1, lblMno2})
        w->setEnabled(true);
    if (MaskDate1->isEnabled())
        focusTo(MaskDate1, Arrival::Quiet);
    // Leaving the box on kMany empties the list of dues for every company, so the grid beside the
    // frame starts blank and the rows of an earlier run are gone.
    clearVendorRemainingPayment(runtime().gConnection);
    refreshBalanceList();
}

// Shows the list as the table stands now, without a filter by company. It is called when kMany is
// taken, whenever the run reports a change, and once more at its end. The column numbers follow
// the SELECT: 0 the code, 1 the name, 2 the closing balance.
void frmDudhBill::refreshBalanceList()
{
    DataGrid1->setQuery(runtime().gConnection,
                        QStringLiteral("SELECT Vd_Code, Vd_Vendor_Name, Vd_Cl_Bal FROM VendorRemainingPayment ORDER BY "
                                       "Vd_Code"));
    DataGrid1->setHeadings(
        {QStringLiteral("maoM.naM."), QStringLiteral("maoMbarcao naaMva"), QStringLiteral("yaoNao baakI")});
    DataGrid1->setHeadingFonts({true, true, true});
    DataGrid1->setColumnWidthTwips(0, 900);
    DataGrid1->setColumnWidthTwips(1, 1700);
    DataGrid1->setColumnWidthTwips(2, 1000);
    // The names are stored as legacy text, so this column needs the Marathi font; the two number
    // columns do not.
    DataGrid1->setColumnMarathi(1, true);
    DataGrid1->setColumnAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    DataGrid1->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    DataGrid1->setColumnFormatter(2, [](const QVariant& v) { return numbers::plainText(v.toDouble()); });
}

// Stops at the first field that cannot be used and puts the focus there, so faults are dealt with
// one at a time. It tests only whether the fields can be read; whether the dates lie in the year
// is left to runPeriodInYear.
bool frmDudhBill::checkRunFields()
{
    if (!dates::isValidDateText(MaskDate1->legacyText())) {
        MaskDate1->setFocus();
        return false;
    }
    if (!dates::isValidDateText(MaskDate2->legacyText())) {
        MaskDate2->setFocus();
        return false;
    }
    for (QLineEdit* e : {txtMNoFrom, txtMNoTo})
        if (!numbers::isNumeric(e->text())) {
            // The text is replaced by 0, a number that passes this test, so the operator should
            // look at the range before pressing again.
            e->setText(QStringLiteral("0"));
            e->setFocus();
            return false;
        }
    return true;
}

// The run's period lies in the open accounting year, as every dated entry must; said when not.
bool frmDudhBill::runPeriodInYear()
{
    const RunTimeState& rt = runtime();
    // The dates are parsed without a test, so checkRunFields has to come first, as it does in both
    // runs.
    const QDate from = dates::parseDateText(MaskDate1->legacyText());
    const QDate to = dates::parseDateText(MaskDate2->legacyText());
    // Without valid year dates there is nothing to compare with, and the period passes. Otherwise
    // both ends must lie within the year, its first and last day included.
    if (!rt.gYearFrom.isValid() || !rt.gYearTo.isValid() || (from >= rt.gYearFrom && to <= rt.gYearTo))
        return true;
    MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
    focusTo(MaskDate1, Arrival::Quiet);
    return false;
}

// Called back through RunEvents for a member whose bill is turned down. It only shows the reason
// and returns nothing, so whether the run goes on is decided by runBills. The member is named only
// in the last two cases, whose texts have room for the number and name.
void frmDudhBill::runRefused(qint64 memberNo, const QString& name, Refusal why)
{
    switch (why) {
    case Refusal::Duplicate:
        MessageService::plain(kDuplicateMessage, {}, this);
        break;
    case Refusal::BackDated:
        MessageService::plain(kBackDatedMessage, {}, this);
        break;
    case Refusal::NoSettings:
        MessageService::plain(kNoSettingsMessage, {}, this);
        break;
    case Refusal::NoSupplierAccount:
        MessageService::plain(noSupplierAccountMessage(memberNo, name), {}, this);
        break;
    case Refusal::NotFormed:
        MessageService::plain(MessageText()
                                  .plain(QStringLiteral("The deductions of member %1 ").arg(memberNo))
                                  .legacy(name)
                                  .plain(QStringLiteral(" are more than his bill; his bill was not saved.")),
                              {}, this);
        break;
    }
}

// With kOne it uncovers the single bill and lets cmdNew and cmdDelete be used. Otherwise it closes
// both buttons and starts a run of the Batch kind over the period and range in the frame.
void frmDudhBill::Command1_Click()
{
    // This has to be set before options() is read, because the flag may still say "Yes" from an
    // earlier run.
    MultiRunFlag = QStringLiteral("No");
    if (cmbDudhBillSingleOrMulti->currentText() == kOne) {
        ClearBill();
        frameOneOrMultiple->hide();
        cmdNew->setEnabled(true);
        cmdDelete->setEnabled(true);
        cmdNew->setFocus();
        return;
    }
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    frameOneOrMultiple->show();
    if (!checkRunFields())
        return;
    if (runtime().gCompanyId <= 0) {
        MessageService::plain(kNoCompany, {}, this);
        return;
    }
    if (!runPeriodInYear())
        return;
    RunEvents events;
    // The progress labels are set before each member's bill is worked out, so after a stop
    // lblSuchana still names the last member that was begun.
    events.preparing = [this](qint64, const QString& name) {
        lblMsgforMult->setText(kRunning);
        lblSuchana->setText(name);
    };
    events.refused = [this](qint64 m, const QString& name, Refusal why) { runRefused(m, name, why); };
    const RunReport report =
        runBills(runtime().gConnection, runtime().gCompanyId, dates::parseDateText(MaskDate1->legacyText()),
                 dates::parseDateText(MaskDate2->legacyText()), numbers::wholeNumber(txtMNoFrom->text()),
                 numbers::wholeNumber(txtMNoTo->text()), RunKind::Batch, options(), events);
    // stoppedAt holds the member at which the run broke off. It is empty or 0 after a complete
    // run, and only then is the finished text shown.
    if (report.stoppedAt) {
        runStopped(report);
        return;
    }
    lblMsgforMult->setText(kRunDone);
}

// The failure is logged in full and the operator gets a message. The progress line is emptied, as
// it would otherwise go on saying that the run is under way.
void frmDudhBill::runStopped(const RunReport& report)
{
    qWarning().noquote() << "the bill run stopped at member" << report.stoppedAt << ":" << report.failure;
    lblMsgforMult->setText(QString());
    MessageService::plain(runStoppedMessage(report), {}, this);
}

// Starts the run of the WithPostings kind, with the list of dues beside it. The fields, the
// company and the year are checked before anything is changed, so a refused start leaves the list
// of the last run in place.
void frmDudhBill::Command3_Click()
{
    frameOneOrMultiple->show();
    if (!checkRunFields())
        return;
    if (runtime().gCompanyId <= 0) {
        MessageService::plain(kNoCompany, {}, this);
        return;
    }
    if (!runPeriodInYear())
        return;
    // options() turns this flag into multiRun, so it must be set before runBills is called.
    MultiRunFlag = QStringLiteral("Yes");
    Database& db = runtime().gConnection;
    // Rows left from an earlier run would be shown and printed together with the new ones.
    clearVendorRemainingPayment(db);
    lblSuchana->setText(kPleaseWait);
    MessageService::plain(QStringLiteral("Start Now.."), {}, this);
    RunEvents events;
    events.preparing = [this](qint64, const QString& name) {
        // Once a member has been prepared the method box reads kOne, so the next time it is left
        // the fields of the run are hidden and Command1 is offered.
        setComboText(cmbDudhBillSingleOrMulti, kOne);
        lblMsgforMult->show();
        lblMsgforMult->setText(kRunning);
        lblSuchana->setText(name);
    };
    events.refused = [this](qint64 m, const QString& name, Refusal why) { runRefused(m, name, why); };
    // The grid is loaded again during the run, so the operator can watch the list grow.
    events.listChanged = [this] { refreshBalanceList(); };
    const RunReport report = runBills(db, runtime().gCompanyId, dates::parseDateText(MaskDate1->legacyText()),
                                      dates::parseDateText(MaskDate2->legacyText()),
                                      numbers::wholeNumber(txtMNoFrom->text()), numbers::wholeNumber(txtMNoTo->text()),
                                      RunKind::WithPostings, options(), events);
    // The period of the run stays on the screen for the list's report.
    MaskFromDate->setLegacyText(MaskDate1->legacyText());
    // vkCommand1_Click takes its period from the bill's dates, not from those in the frame.
    // ClearBill below does not touch the dates, so they last until the report is printed.
    MaskToDate->setLegacyText(MaskDate2->legacyText());
    MaskBillDate->setLegacyText(MaskDate2->legacyText());
    refreshBalanceList();
    // The screen is brought back to rest before the outcome is looked at, so it is idle after a
    // stopped run as well.
    ClearBill();
    SetIdleMode();
    if (report.stoppedAt) {
        runStopped(report);
        return;
    }
    // The run is over: neither line says it goes on.
    lblMsgforMult->setText(kRunDone);
    // If no member was prepared, the waiting text is still there and is removed. Otherwise the
    // label holds the last member's name, which stays.
    if (lblSuchana->text() == kPleaseWait)
        lblSuchana->clear();
    MessageService::plain(QStringLiteral("Process completed"), {}, this);
}

// Deletes the bills of the period and member range in the frame. The question comes first, before
// the fields are checked, and a No changes nothing.
void frmDudhBill::Command4_Click()
{
    if (!MessageService::plainAsk(QStringLiteral("Do you want to delete all payment enteries?"), {}, this))
        return;
    frameOneOrMultiple->show();
    if (!checkRunFields())
        return;
    const PeriodDelete report = deletePeriodBills(
        runtime().gConnection, runtime().gCompanyId, dates::parseDateText(MaskDate1->legacyText()),
        dates::parseDateText(MaskDate2->legacyText()), numbers::wholeNumber(txtMNoFrom->text()),
        numbers::wholeNumber(txtMNoTo->text()), [this](qint64 m) {
            // Called back with the number of a member whose bill is back-dated. The number is put
            // in brackets after the usual text, since over a whole range the message alone would
            // not say who is meant.
            MessageService::plain(MessageText().plain(kBackDatedMessage).plain(QStringLiteral(" (%1)").arg(m)), {},
                                  this);
        });
    if (report.stoppedAt) {
        qWarning().noquote() << "the period delete stopped at member" << report.stoppedAt << ":" << report.failure;
        MessageService::plain(deleteStoppedMessage(report), {}, this);
        return;
    }
    MessageService::plain(QStringLiteral("All Payment records of this period has been deleted"), {}, this);
}

// Prints the list of dues that the run left in VendorRemainingPayment. Without two readable dates
// it returns without a message, which is the case before a run or a bill has set the period.
void frmDudhBill::vkCommand1_Click()
{
    const QDate from = dates::parseDateText(MaskFromDate->legacyText());
    const QDate to = dates::parseDateText(MaskToDate->legacyText());
    if (!from.isValid() || !to.isValid())
        return;
    Database& db = runtime().gConnection;
    writeReportDates(db, runtime().gCompanyId, from, to);
    // The list below is read for every company, so stray rows of company 0 would be printed and
    // added to the total if they were still there.
    deleteVendorRemainingScratch(db);
    ReportRequest r;
    r.reportName = QStringLiteral("SankalanNasnaryanchiThakbaki.rpt");
    r.parent = this;
    r.data.setParameter(ReportData::SocietyName, runtime().gSocietyName);
    r.data.setParameter(ReportData::Title, QStringLiteral("saMklana nasalaolyaacaI qakIt baakI"));
    r.data.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
    QList<QVariantMap> rows;
    double total = 0;
    for (const VendorRemainingRow& v : vendorRemainingList(db)) {
        // The row names are the ones the layout looks up. Under feed it gets the payment balance
        // and under advance the received balance of the list.
        rows.append({{QStringLiteral("code"), v.code},
                     {QStringLiteral("name"), v.name},
                     {QStringLiteral("feed"), numbers::format(v.paymentBalance, 2)},
                     {QStringLiteral("advance"), numbers::format(v.receivedBalance, 2)},
                     {QStringLiteral("balance"), numbers::format(v.closingBalance, 2)}});
        // The total adds the balances as stored and is formatted once at the end, not added up
        // from the formatted rows.
        total += v.closingBalance;
    }
    r.data.setRows(ReportData::DefaultRows, rows);
    r.data.setTotal(QStringLiteral("balance"), numbers::format(total, 2));
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(result.error, {}, this);
}

bool frmDudhBill::Form_KeyDown(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F2:
        StartCalculator();
        return true;
    case Qt::Key_F5:
        frameOtherInfo->setVisible(!frameOtherInfo->isVisible());
        // The frame was created before the list and the method frame, so it would open beneath
        // them if it were not raised.
        if (frameOtherInfo->isVisible())
            frameOtherInfo->raise();
        return true;
    case Qt::Key_Escape:
        // Escape closes the screen at once: a bill that has been prepared but not saved is dropped
        // without a question.
        ClearBill();
        close();
        return true;
    default:
        return false;
    }
}

void frmDudhBill::focusMoved(QWidget* control, FocusMove move)
{
    if (!m_ready)
        return;
    // An editable combo box contains a line edit that can report the focus itself. It is mapped to
    // its combo box, because enter and leave know only the outer control.
    QWidget* w = control;
    for (QComboBox* c : {ComboMemberName, cmbDudhBillSingleOrMulti})
        if (control->parentWidget() == c)
            w = c;
    if (move == FocusMove::Left) {
        // If the focus is still on the control or somewhere inside it, such as in the line edit of
        // a combo box, the control has not been left and no work is done.
        QWidget* now = QApplication::focusWidget();
        if (!(now && (now == w || w->isAncestorOf(now))))
            focusLeft([&] { leave(w); });
    } else if (control == w && focusEntered(w)) {
        // The boxes the focus passes on its way elsewhere do no work; on this screen the box the focus is sent
        // back to takes it quietly too (its text is not selected again). The box the screen opens on does.
        enter(w);
    }
}

// A deduction below 0 would count in the bill and never be posted: the box gets its last value back
// and the focus.
bool frmDudhBill::refuseNegative(QLineEdit* box, double kept)
{
    // An amount of 0 is accepted. If the last value was 250 and -40 is typed, the box shows 250
    // again and the answer is true. The caller must then return before readBill, so that -40 never
    // reaches m_bill.
    if (val(box) >= 0)
        return false;
    MessageService::plain(kNegativeDeductionMessage, {}, this);
    box->setText(num(kept));
    focusTo(box, Arrival::Quiet);
    return true;
}

void frmDudhBill::enter(QWidget* w)
{
    // The formats leave the upper member number as typed.
    if (w == txtMNoTo && m_format == PaymentFormat::One) {
        // The upper number is set to the largest member number of the open company each time the
        // box is entered, replacing what stood there. With no members it becomes 1, so the range
        // does not end at 0.
        const qint64 largest =
            members::largestMemberNo(runtime().gConnection, members::Company::Open(runtime().gCompanyId)).value_or(0);
        txtMNoTo->setText(QString::number(largest > 0 ? largest : 1));
    }
    // Reaching the total deductions is the moment the bill is formed: the deductions above it have
    // been entered, and the totals after it depend on them.
    if (w == txtEkunNave) {
        formTotals(true);
    } else if (w == txtEkunJama) {
        m_bill.magilFarakJama = val(txtMagilFarakJama);
        // Total credit is the gross purchase plus the previous difference, brought to rupees.
        // leave does the same sum for txtMagilFarakJama, so the two must be changed together.
        m_bill.ekunJama = toRupees(m_bill.grossKharediAmount + m_bill.magilFarakJama);
        txtEkunJama->setText(num(m_bill.ekunJama));
    }
    // The selection waits until the focus event is over, since a mouse click would otherwise put
    // the cursor in the text and undo it. By then formTotals may have sent the focus elsewhere,
    // hence the test. Passing w as the context drops the call if the control is gone.
    if (qobject_cast<QLineEdit*>(w) || w == ComboMemberName)
        QTimer::singleShot(0, w, [w] {
            if (w->hasFocus())
                SelectAllText(w);
        });
}

// Does the work due when a control has lost the focus. Some branches send the focus back, so what
// follows them must not count on the operator having moved on.
void frmDudhBill::leave(QWidget* w)
{
    if (w == cmbDudhBillSingleOrMulti) {
        cmbDudhBillSingleOrMulti_LostFocus();
    } else if (w == MaskFromDate) {
        if (periodDateLeft(MaskFromDate, MaskToDate))
            MaskBillDate->setLegacyText(MaskToDate->legacyText());
    } else if (w == MaskDate1) {
        // An unusable date does not call the focus back when the operator is heading for the
        // method box or the frame's exit; otherwise there would be no way out of a half-typed
        // period.
        periodDateLeft(MaskDate1, MaskDate2, !towardsTheMethod());
    } else if (w == MaskDate2) {
        if (!dates::isValidDateText(MaskDate1->legacyText()) && MaskDate1->isEnabled() && !towardsTheMethod())
            focusTo(MaskDate1, Arrival::Quiet);
    } else if (w == txtMemberNo) {
        // A box also loses the focus when a change of mode disables it, for instance on Cancel.
        // The test keeps that from starting a lookup; the name box below needs it for the same
        // reason.
        if (txtMemberNo->isEnabled())
            LoadBillMember(QStringLiteral("MemberNo"));
    } else if (w == ComboMemberName) {
        if (ComboMemberName->isEnabled())
            PrepareMemberBill();
    } else if (w == txtDepositPlus) {
        // Text that is not a number is set to 0 first, so the test for negative amounts and
        // readBill both see a figure.
        if (!numbers::isNumeric(txtDepositPlus->text()))
            txtDepositPlus->setText(QStringLiteral("0"));
        if (refuseNegative(txtDepositPlus, m_bill.depositPlus))
            return;
        readBill();
        // A previous deposit of 1200 and 300 deducted now give 1500. Only this label is brought up
        // to date here; the total deductions follow when txtEkunNave is entered.
        m_bill.currDepoBal = m_bill.preDepoBal + m_bill.depositPlus;
        lblCurrDepoBal->setText(num(m_bill.currDepoBal));
    } else if (w == txtPreDepoBal) {
        readBill();
        m_bill.currDepoBal = m_bill.preDepoBal + m_bill.depositPlus;
        // A changed opening deposit is followed by working out the total deductions again, and
        // showBill then renews all the boxes.
        CalTotalDeductions(m_bill, options());
        showBill();
    } else if (w == txtMagilFarakJama) {
        m_bill.magilFarakJama = val(txtMagilFarakJama);
        m_bill.ekunJama = toRupees(m_bill.grossKharediAmount + m_bill.magilFarakJama);
        txtEkunJama->setText(num(m_bill.ekunJama));
    } else if (w == txtMagilFarakNave) {
        // The previous difference counts in the total, so the bill is formed anew. If it does not
        // come out, the focus goes to the first head's deduction.
        formTotals(false);
    } else if (w == txtCurrentBalance) {
        if (cmdNew->isEnabled())
            focusTo(cmdNew, Arrival::Quiet);
    } else {
        // k is the number of the head and k - 1 its place in the arrays. The loop looks for the
        // head whose deduction or previous balance was left; a control with no work of its own
        // matches none.
        for (int k = 1; k <= kHeads; ++k) {
            if (w == txtUchalMinus[size_t(k - 1)]) {
                if (!w->isEnabled())
                    return;
                // The old value is still in m_bill, because readBill has not run yet; calling it
                // earlier would put the negative amount there as the value to return to.
                if (k <= 4 && refuseNegative(txtUchalMinus[size_t(k - 1)], m_bill.head(k).deducted))
                    return;
                readBill();
                // The head's number is passed on, so the calculation knows which deduction was
                // changed. A changed previous balance below is handled for the bill as a whole.
                DeductionLeft(m_bill, k, options());
                showBill();
                return;
            }
            // Leaving the previous balance of head 6 starts no calculation.
            if (w == txtPreUchal[size_t(k - 1)] && k != 6) {
                if (!w->isEnabled())
                    return;
                readBill();
                PreviousBalanceLeft(m_bill);
                showBill();
                return;
            }
        }
    }
}

} // namespace kovrel
