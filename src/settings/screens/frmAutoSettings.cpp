/*
 * Shows and edits one company's settings on four tabs: collection, payment, milk sale and
 * analyser. The constructor builds the widgets, then the tables of key words, hints and rules that
 * point at them, then loads the stored row. Values travel as CompanySettingsFields: showFields
 * puts them on the screen, readFields collects them for the save, and a successful save refreshes
 * copies in the shared run-time state. Keys pass through Form_KeyDown and focus changes through
 * focusMoved; both lead to leaveField, which applies a field's rule. The analyser tab also opens a
 * serial port, closed again when the form ends.
 */
#include "settings/screens/frmAutoSettings.h"

#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "settings/ReceiptLayouts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

namespace kovrel {

namespace {

// Hint texts for lblMessage. The digits in them are the keys Form_KeyDown accepts, so they have to
// follow the order of the word lists in m_keyWords.
const QString kHintYesNo = QStringLiteral("  1\u2013haoya   2\u2013naahI");
const QString kHintYesNoFat = QStringLiteral("  1\u2013 haoya  2\u2013 naahI ");
const QString kHintPrint = QStringLiteral("  1\u2013saovh  2\u2013saovh va s\u00CBIna  3\u2013saovh va ip`MT");
const QString kSaved = QStringLiteral("Setting Update Sucessfully....");
const QString kCnpUnticked = QStringLiteral("dUQa KrodIcaI enT/I dUQa pomaonT krtovaoLIca kolaI jaa[-la");
const QString kCnpTicked = QStringLiteral("dUQa KrodIcaI enT/I dUQa saMklana krtovaoLIca kolaI jaa[-la");

// Takes its words from codeForKey, so the legend agrees with the codes the digit keys enter: part
// 3 pairs 3 with "Tašp 3".
QString receiptHint()
{
    QStringList parts;
    for (int i = 1; i <= 8; ++i)
        parts.append(QStringLiteral("%1\u2013%2").arg(i).arg(receipts::codeForKey(i)));
    return QStringLiteral("  ") + parts.join(QStringLiteral("   "));
}

// Word i is shown beside key i + 1, matching the it->at(digit - 1) of Form_KeyDown: key 2 stands
// next to "7 idvasa".
QString paymentHint()
{
    QStringList parts;
    const QStringList& words = receipts::paymentDurations();
    for (int i = 0; i < words.size(); ++i)
        parts.append(QStringLiteral("%1\u00C1\u2013 %2").arg(i + 1).arg(words[i]));
    return QStringLiteral("  ") + parts.join(QStringLiteral("    "));
}

// An editable combo box that starts empty. NoInsert keeps typed text from being added to the list
// when Enter is pressed.
QComboBox* choiceField(const QStringList& items)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    // Adding items to an empty combo box selects the first one, which would look like a stored
    // choice; the index and the text are both cleared.
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    useMarathiFont(c);
    return c;
}

// Has no validator. Key filtering and the check on leaving come from m_numberFields and m_rules,
// so a new field needs its entries there.
QLineEdit* numberField()
{
    auto* e = new QLineEdit;
    useLatinFont(e);
    return e;
}

// Decides whether a field counts as filled for the rules. A choice needs some text; a number field
// needs a value other than 0, so "0.00" counts as not filled. Other widgets never count.
bool holdsValue(const QWidget* w)
{
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return !c->currentText().isEmpty();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return numbers::val(e->text()) != 0;
    return false;
}

// Counterpart of reading a field's text for both kinds of field; other widgets are ignored.
void setText(QWidget* w, const QString& text)
{
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setEditText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
}

} // namespace

// The order matters: buildScreen needs the edition flag, buildRules stores pointers to the
// finished widgets, and Form_Load fills them.
frmAutoSettings::frmAutoSettings(QWidget* parent) : Form(parent)
{
    m_previousEdition = previousEditionForms();
    buildScreen();
    buildRules();
    // Until this is set focusMoved ignores everything, because it would reach for widgets and
    // tables that do not exist yet.
    m_ready = true;
    Form_Load();
}

// Covers a form destroyed without going through done. MSComm5 is a child of the form and is still
// alive here, since children are deleted after this body.
frmAutoSettings::~frmAutoSettings()
{
    if (MSComm5->PortOpen())
        MSComm5->setPortOpen(false);
}

// Creates all widgets, lays them out tab by tab, hides what the edition does not use, connects the
// handlers and sets the Enter and Tab orders. Widgets hidden here still exist, so loading, reading
// and the rules can use them without a test.
void frmAutoSettings::buildScreen()
{
    setWindowTitle(QStringLiteral("AutoSettings"));
    setBackColour(this, vbColour(kFaceColour));
    auto* title = marathiCaption(QStringLiteral(" Aa^Tao saoTIMgja"));

    SSTab = new QTabWidget;
    lblMessage = marathiCaption(QString());
    lblMessage->setWordWrap(true); // the receipt types' legend is longer than the screen is wide
    CmdSave = new QPushButton(QStringLiteral("&saovh"));
    CmdCancel = new QPushButton(QStringLiteral("&r_"));
    CmdExit = new QPushButton(QStringLiteral("&baahor"));
    for (QPushButton* b : {CmdSave, CmdCancel, CmdExit})
        useMarathiFont(b);

    using namespace settingwords;
    // Tab 0: collection
    ComboAutoLiters = choiceField(yesNo());
    ComboAutoFat = choiceField(yesNo());
    ComboPrintStatus = choiceField(printStatuses());
    // Starting value, shown until a stored row replaces it.
    ComboPrintStatus->setEditText(PrintPrinter);
    ComboReceipt = choiceField(receipts::receiptCodes());
    cmdReceipt = new QPushButton(QStringLiteral("pavatI p`kar"));
    cmbPrevFat = choiceField(yesNo());
    cmbCollDetails = choiceField(yesNo());
    CheckRepeatCol = new QCheckBox(
        QStringLiteral("eka maombarcaI eka vaoLI ekapoxaa jaast vaoLa dUQa saMklana naaoMd k\u00C9 VayacaI ka \u00C6"));
    CheckOverRate = new QCheckBox(QStringLiteral("zova vaahtuk  saMklana vaoLI  k\u00C9 VayacaI ka \u00C6"));
    cmbFixTransport = choiceField(yesNo());
    File2 = new QListWidget;
    txtFixedReceiptFile = new QLineEdit;
    Command3 = new QPushButton(QStringLiteral("Apply"));
    txtCowLimit = numberField();
    txtBuffLimit = numberField();
    cmbFatRateType = choiceField({});
    for (QWidget* w : {static_cast<QWidget*>(cmdReceipt), static_cast<QWidget*>(CheckRepeatCol),
                       static_cast<QWidget*>(CheckOverRate)})
        useMarathiFont(w);

    // The row counter moves on with the last widget of each line, so a widget added to a line has
    // to go in before the call that holds row++.
    auto* tab0 = new QWidget;
    auto* g0 = new QGridLayout(tab0);
    int row = 0;
    g0->addWidget(marathiCaption(QStringLiteral("vajana kaTa jaaoDlaolaa Aaho ka\u00C6")), row, 0);
    g0->addWidget(ComboAutoLiters, row++, 1);
    g0->addWidget(marathiCaption(QStringLiteral("f^T maiSana jaaoDlaolao Aaho ka\u00C6")), row, 0);
    g0->addWidget(ComboAutoFat, row++, 1);
    g0->addWidget(marathiCaption(QStringLiteral("saMklana pavatIcaI ip`MT paihjao ka \u00C6")), row, 0);
    g0->addWidget(ComboPrintStatus, row++, 1);
    g0->addWidget(marathiCaption(QStringLiteral("pavatI p`kar inavaDa")), row, 0);
    g0->addWidget(ComboReceipt, row, 1);
    g0->addWidget(cmdReceipt, row++, 2);
    // Captions held in variables are hidden together with their fields further down; the others
    // are never needed again.
    auto* prevFatCaption = marathiCaption(QStringLiteral("maagaIla saMklanaacaI f^T daKvaayacaI ka\u00C6"));
    auto* collDetailsCaption =
        marathiCaption(QStringLiteral("saMklanaacao ivavarNa\u00C0sarasarI daKvaayacaI ka\u00C6"));
    g0->addWidget(prevFatCaption, row, 0);
    g0->addWidget(cmbPrevFat, row++, 1);
    g0->addWidget(collDetailsCaption, row, 0);
    g0->addWidget(cmbCollDetails, row++, 1);
    g0->addWidget(CheckRepeatCol, row++, 0, 1, 3);
    g0->addWidget(CheckOverRate, row++, 0, 1, 3);
    auto* fixTransportCaption = marathiCaption(QStringLiteral("isqar vaahtuk "));
    auto* receiptFileCaption = new QLabel(QStringLiteral("Select Receipt File"));
    g0->addWidget(fixTransportCaption, row, 0);
    g0->addWidget(cmbFixTransport, row++, 1);
    g0->addWidget(receiptFileCaption, row, 0);
    g0->addWidget(File2, row++, 1, 1, 2);
    g0->addWidget(txtFixedReceiptFile, row, 1);
    g0->addWidget(Command3, row++, 2);
    auto* limitCaption = marathiCaption(QStringLiteral("k^nacaI  xamata"));
    auto* cowCaption = marathiCaption(QStringLiteral("gaaya"));
    auto* buffCaption = marathiCaption(QStringLiteral("mhOsa"));
    auto* rateTypeCaption = marathiCaption(QStringLiteral("dracaa p`kar"));
    g0->addWidget(limitCaption, row, 0);
    g0->addWidget(cowCaption, row, 1);
    g0->addWidget(txtCowLimit, row, 2);
    g0->addWidget(buffCaption, row, 3);
    g0->addWidget(txtBuffLimit, row++, 4);
    g0->addWidget(rateTypeCaption, row, 0);
    g0->addWidget(cmbFatRateType, row++, 1);
    // Hidden on every edition, yet still loaded and saved. Their values also count in the rules:
    // ComboReceipt is checked only when txtBuffLimit holds a number other than 0.
    for (QWidget* w :
         {static_cast<QWidget*>(limitCaption), static_cast<QWidget*>(cowCaption), static_cast<QWidget*>(buffCaption),
          static_cast<QWidget*>(txtCowLimit), static_cast<QWidget*>(txtBuffLimit)})
        w->hide();
    // The older screen shows the rate type and offers both words.
    rateTypeCaption->setVisible(m_previousEdition);
    cmbFatRateType->setVisible(m_previousEdition);

    // Tab 1: payment
    ComboPaymentDuration = choiceField(receipts::paymentDurations());
    txtCow = numberField();
    txtBuff = numberField();
    OptionAddThev = new QRadioButton(QStringLiteral("zovaImaQyao Gyaa"));
    OptionPayable = new QRadioButton(QStringLiteral("doNao daKvaa"));
    OptionPayIt = new QRadioButton(QStringLiteral("pUNa- pomaonT kra"));
    OptionDiscount = new QRadioButton(QStringLiteral("saUT daKvaa"));
    // A button group is exclusive by default, so at most one of the four is checked; readFields
    // turns that into one word.
    auto* options = new QButtonGroup(this);
    for (QRadioButton* o : {OptionAddThev, OptionPayable, OptionPayIt, OptionDiscount}) {
        options->addButton(o);
        useMarathiFont(o);
    }
    txtFixedKapat = numberField();
    CheckSNU = new QCheckBox(QStringLiteral(
        "maombarlaa kolaolaI ]Qaar iva\u00CBI dUQa pomaonT krtovaoLI ]cala mhNaUna ivacaarat GyaavaI ka \u00C6"));
    CheckCNP = new QCheckBox(QStringLiteral("dUQa KrodIcaI enT/I dUQa saMklana krtovaoLIca kravaI ka \u00C6"));
    File1 = new QListWidget;
    txtFixedBillFile = new QLineEdit;
    Command2 = new QPushButton(QStringLiteral("Apply"));
    CmdBill = new QPushButton(QStringLiteral("namaunaa ibala"));
    for (QWidget* w :
         {static_cast<QWidget*>(CheckSNU), static_cast<QWidget*>(CheckCNP), static_cast<QWidget*>(CmdBill)})
        useMarathiFont(w);

    auto* tab1 = new QWidget;
    auto* g1 = new QGridLayout(tab1);
    row = 0;
    g1->addWidget(marathiCaption(QStringLiteral("pomaoMT kalaavaQaI")), row, 0);
    g1->addWidget(ComboPaymentDuration, row, 1);
    g1->addWidget(CmdBill, row++, 2);
    g1->addWidget(marathiCaption(QStringLiteral("zova kpat")), row++, 0);
    g1->addWidget(marathiCaption(QStringLiteral("gaaya")), row, 0);
    g1->addWidget(txtCow, row, 1);
    g1->addWidget(marathiCaption(QStringLiteral("\u00C0 ilaTr")), row++, 2);
    g1->addWidget(marathiCaption(QStringLiteral("mhOsa")), row, 0);
    g1->addWidget(txtBuff, row, 1);
    g1->addWidget(marathiCaption(QStringLiteral("\u00C0 ilaTr")), row++, 2);
    g1->addWidget(marathiCaption(QStringLiteral("dUQa pomaoMT pOSaat yaot Asalyaasa ")), row++, 0, 1, 3);
    for (QRadioButton* o : {OptionAddThev, OptionPayable, OptionPayIt, OptionDiscount})
        g1->addWidget(o, row++, 1, 1, 2);
    auto* fixedKapatCaption = marathiCaption(QStringLiteral("isqar kpat"));
    g1->addWidget(fixedKapatCaption, row, 0);
    g1->addWidget(txtFixedKapat, row++, 1);
    g1->addWidget(CheckSNU, row++, 0, 1, 3);
    g1->addWidget(CheckCNP, row++, 0, 1, 3);
    auto* billFileCaption = new QLabel(QStringLiteral("Select Bill File"));
    g1->addWidget(billFileCaption, row, 0);
    g1->addWidget(File1, row++, 1, 1, 2);
    g1->addWidget(txtFixedBillFile, row, 1);
    g1->addWidget(Command2, row++, 2);
    // The box is never shown, but it carries the stored PurchaseEntry from showFields back to
    // readFields.
    CheckCNP->hide();
    CheckCNP->setEnabled(false);

    // Tab 2: milk sale
    txtCowSaleRate = numberField();
    txtBuffSaleRate = numberField();
    txtMixSaleRate = numberField();
    // The drop-down list stays empty. Words get in through the digit keys of m_keyWords or from
    // the stored row.
    ComboMSRPrintStatus = choiceField({});
    Frame1 = new QFrame;
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* tab2 = new QWidget;
    auto* g2 = new QGridLayout(tab2);
    row = 0;
    g2->addWidget(marathiCaption(QStringLiteral("sqaainak dUQa iva\u00CBI dr")), row++, 0, 1, 2);
    g2->addWidget(marathiCaption(QStringLiteral("gaaya dUQa")), row, 0);
    g2->addWidget(txtCowSaleRate, row++, 1);
    g2->addWidget(marathiCaption(QStringLiteral("mhOsa dUQa")), row, 0);
    g2->addWidget(txtBuffSaleRate, row++, 1);
    g2->addWidget(marathiCaption(QStringLiteral("eki~t dUQa")), row, 0);
    g2->addWidget(txtMixSaleRate, row++, 1);
    g2->addWidget(marathiCaption(QStringLiteral("iva\u00CBI pavatI\u00C0ip`MT")), row, 0);
    g2->addWidget(ComboMSRPrintStatus, row++, 1);
    g2->addWidget(Frame1, row++, 0, 1, 2);
    // Collected after the last addWidget, because the layout is what makes the widgets children of
    // tab2. Frame1 is left out since Form_Load decides its visibility from the SNF mode.
    const QList<QWidget*> saleFields = [tab2, this] {
        QList<QWidget*> out;
        for (QWidget* w : tab2->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w != Frame1)
                out.append(w);
        return out;
    }();

    // Tab 3: analyser
    cmbLactoScannerManufacturer = choiceField(lactoScanners());
    // The brand and the port settings start with these values and keep them when nothing is loaded
    // over them.
    cmbLactoScannerManufacturer->setEditText(QStringLiteral("MILKOTRONIC"));
    cmbLactoCommPort = choiceField(portNumbers());
    cmbLactoBaudRate = choiceField(portSettings());
    cmbLactoBaudRate->setEditText(QStringLiteral("9600,n,8,1"));
    // choiceField gave these the Marathi font; their words are in Latin letters.
    for (QComboBox* c : {cmbLactoScannerManufacturer, cmbLactoCommPort, cmbLactoBaudRate})
        useLatinFont(c);
    Command1 = new QPushButton(QStringLiteral("caok kra"));
    useMarathiFont(Command1);
    Text1 = new QPlainTextEdit;
    Text1->setReadOnly(true);
    MSComm5 = new CommPort(this);
    on(MSComm5, &CommPort::OnComm, &frmAutoSettings::MSComm5_OnComm);
    auto* tab3 = new QWidget;
    auto* g3 = new QGridLayout(tab3);
    g3->addWidget(marathiCaption(QStringLiteral("kMpnaI")), 0, 0);
    g3->addWidget(cmbLactoScannerManufacturer, 0, 1);
    g3->addWidget(marathiCaption(QStringLiteral("ka^ma paoT- naM.")), 1, 0);
    g3->addWidget(cmbLactoCommPort, 1, 1);
    g3->addWidget(marathiCaption(QStringLiteral("baa^D roT saoTIMga")), 2, 0);
    g3->addWidget(cmbLactoBaudRate, 2, 1);
    g3->addWidget(Command1, 3, 1);
    g3->addWidget(Text1, 4, 0, 1, 2);

    // The order fixes the tab numbers 0 to 3 that enterPressed, focusMoved and the edition code
    // below use.
    SSTab->addTab(tab0, QStringLiteral("dUQa saMklana fa^ma-"));
    SSTab->addTab(tab1, QStringLiteral("&dUQa pomaoMT fa^ma-"));
    SSTab->addTab(tab2, QStringLiteral("dUQa iva\u00CBI"));
    SSTab->addTab(tab3, QStringLiteral("la^@Taosk^nar saoTIMga"));
    useMarathiFont(SSTab->tabBar());
    if (m_previousEdition) {
        // Three tabs; the milk-sale tab only for the edition that sells milk.
        for (QWidget* w :
             {static_cast<QWidget*>(prevFatCaption), static_cast<QWidget*>(cmbPrevFat),
              static_cast<QWidget*>(collDetailsCaption), static_cast<QWidget*>(cmbCollDetails),
              static_cast<QWidget*>(CheckOverRate), static_cast<QWidget*>(fixTransportCaption),
              static_cast<QWidget*>(cmbFixTransport), static_cast<QWidget*>(receiptFileCaption),
              static_cast<QWidget*>(File2), static_cast<QWidget*>(txtFixedReceiptFile), static_cast<QWidget*>(Command3),
              static_cast<QWidget*>(fixedKapatCaption), static_cast<QWidget*>(txtFixedKapat),
              static_cast<QWidget*>(billFileCaption), static_cast<QWidget*>(File1),
              static_cast<QWidget*>(txtFixedBillFile), static_cast<QWidget*>(Command2)})
            w->hide();
        // Hidden rather than removed, so the page, its fields and the tab numbers remain.
        SSTab->setTabVisible(3, false);
        const bool sells = runtime().gEditionCode == QLatin1String("PS");
        // The tab stays in place with a blank title and its fields hidden, which keeps the
        // numbering unchanged.
        if (!sells) {
            SSTab->setTabText(2, QStringLiteral(" "));
            for (QWidget* w : saleFields)
                w->hide();
        }
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdCancel);
    buttons->addWidget(CmdExit);
    auto* main = new QVBoxLayout(this);
    main->addWidget(title);
    main->addWidget(SSTab);
    main->addLayout(buttons);
    main->addWidget(lblMessage);

    on(CmdSave, &QPushButton::clicked, &frmAutoSettings::CmdSave_Click);
    on(CmdCancel, &QPushButton::clicked, &frmAutoSettings::CmdCancel_Click);
    // reject ends in done, where the serial port is closed. Nothing is saved on this way out.
    on(CmdExit, &QPushButton::clicked, &QDialog::reject);
    on(Command1, &QPushButton::clicked, &frmAutoSettings::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmAutoSettings::Command2_Click);
    on(Command3, &QPushButton::clicked, &frmAutoSettings::Command3_Click);
    on(cmdReceipt, &QPushButton::clicked, &frmAutoSettings::cmdReceipt_Click);
    on(CheckCNP, &QCheckBox::toggled, &frmAutoSettings::CheckCNP_Toggled);
    // Only copies the name into the field; it is stored when Command2 is pressed.
    on(File1, &QListWidget::itemDoubleClicked,
       [this](QListWidgetItem* item) { txtFixedBillFile->setText(item->text()); });
    on(File2, &QListWidget::itemDoubleClicked,
       [this](QListWidgetItem* item) { txtFixedReceiptFile->setText(item->text()); });
    // A choice from the list puts its word in the field.
    for (QComboBox* c : findChildren<QComboBox*>())
        on(c, &QComboBox::activated, [c](int i) { c->setEditText(c->itemText(i)); });

    const QColor normal = vbColour(kFaceColour);
    const QColor focused = vbColour(kFocusColour);
    // The order in which Enter walks the fields, with the three buttons at the end. enterPressed
    // searches it forward from the current field, so position matters, and a field missing here is
    // handled by moveToNext instead.
    m_enterOrder = {ComboAutoLiters, ComboAutoFat,   ComboPrintStatus,     ComboReceipt, cmdReceipt, cmbPrevFat,
                    cmbCollDetails,  CheckRepeatCol, ComboPaymentDuration, CmdBill,      CheckSNU,   OptionAddThev,
                    OptionPayable,   OptionPayIt,    OptionDiscount,       txtCow,       txtBuff,    txtCowSaleRate,
                    txtBuffSaleRate, txtMixSaleRate, ComboMSRPrintStatus,  CmdSave,      CmdCancel,  CmdExit};
    for (QWidget* w : m_enterOrder)
        setFocusColours(w, normal, focused);
    // setTabOrder links one pair at a time, so the chain is built from neighbours: first to
    // second, second to third, and so on.
    for (int i = 0; i + 1 < m_enterOrder.size(); ++i)
        setTabOrder(m_enterOrder[i], m_enterOrder[i + 1]);
    // Fields outside the Enter order follow CmdExit in the Tab order; last carries the end of the
    // chain from one step to the next.
    QWidget* last = CmdExit;
    for (QWidget* w :
         {static_cast<QWidget*>(SSTab->tabBar()), static_cast<QWidget*>(txtFixedKapat),
          static_cast<QWidget*>(CheckOverRate), static_cast<QWidget*>(cmbFixTransport),
          static_cast<QWidget*>(cmbLactoScannerManufacturer), static_cast<QWidget*>(cmbLactoCommPort),
          static_cast<QWidget*>(cmbLactoBaudRate), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Text1),
          static_cast<QWidget*>(Command2), static_cast<QWidget*>(txtFixedBillFile), static_cast<QWidget*>(File1),
          static_cast<QWidget*>(File2), static_cast<QWidget*>(txtFixedReceiptFile), static_cast<QWidget*>(Command3)}) {
        setTabOrder(last, w);
        last = w;
    }
    for (QWidget* w : {static_cast<QWidget*>(txtFixedKapat), static_cast<QWidget*>(CheckOverRate),
                       static_cast<QWidget*>(cmbFixTransport)})
        setFocusColours(w, normal, focused);
}

// Fills the tables that drive the keyboard and the checks. It runs once, after buildScreen,
// because each entry holds a widget pointer.
void frmAutoSettings::buildRules()
{
    using namespace settingwords;
    using CompanySettings::checkChoice;
    using CompanySettings::checkNumber;
    // Digit n enters word n of the list. Every key here must be a combo box, since Form_KeyDown
    // casts to one. cmbFatRateType has an empty list on purpose of its effect: no digit matches,
    // so it can be changed only through its drop-down.
    m_keyWords = {{ComboAutoLiters, yesNo()},
                  {ComboAutoFat, yesNo()},
                  {cmbFixTransport, yesNo()},
                  {ComboPrintStatus, printStatuses()},
                  {ComboReceipt, receipts::receiptCodes()},
                  {ComboPaymentDuration, receipts::paymentDurations()},
                  {ComboMSRPrintStatus, salePrintStatuses()},
                  {cmbFatRateType, {}}};
    m_hints = {{ComboAutoLiters, kHintYesNo},    {ComboAutoFat, kHintYesNoFat},         {ComboPrintStatus, kHintPrint},
               {ComboReceipt, receiptHint()},    {ComboPaymentDuration, paymentHint()}, {cmbFixTransport, kHintYesNo},
               {ComboMSRPrintStatus, kHintPrint}};
    // These accept digits, a point and editing keys, and have their text selected when they get
    // the focus.
    m_numberFields = {txtCowLimit, txtBuffLimit, txtCow, txtBuff, txtCowSaleRate, txtBuffSaleRate, txtMixSaleRate};

    // The lambdas capture pointers and word lists by value, as they run long after this function
    // has returned. The conditions therefore see the field contents at the moment of leaving, not
    // those of now.
    const auto always = [] { return true; };
    const auto holds = [](QWidget* w) { return [w] { return holdsValue(w); }; };
    const auto choice = [](QComboBox* c, QStringList words) {
        return [c, words] { return checkChoice(c->currentText(), words); };
    };
    const auto number = [](QLineEdit* e, int decimals, double max) {
        return [e, decimals, max] { return checkNumber(e->text(), decimals, max); };
    };
    // The first part says whether the check applies, the second does it. Conditions chain the
    // fields: ComboAutoFat is checked once ComboAutoLiters has text, and txtCowSaleRate only while
    // txtBuff is not 0. With txtBuff at "0", txtCowSaleRate can be left with any content.
    m_rules = {
        {ComboAutoLiters, {always, choice(ComboAutoLiters, yesNo())}},
        {ComboAutoFat, {holds(ComboAutoLiters), choice(ComboAutoFat, yesNo())}},
        {ComboPrintStatus, {holds(ComboAutoFat), choice(ComboPrintStatus, printStatuses())}},
        {ComboReceipt, {holds(txtBuffLimit), choice(ComboReceipt, receipts::receiptCodes())}},
        {ComboPaymentDuration, {holds(ComboReceipt), choice(ComboPaymentDuration, receipts::paymentDurations())}},
        {cmbFixTransport, {always, choice(cmbFixTransport, yesNo())}},
        {ComboMSRPrintStatus, {always, choice(ComboMSRPrintStatus, salePrintStatuses())}},
        {txtCowLimit, {holds(ComboPrintStatus), number(txtCowLimit, 3, -1)}},
        {txtBuffLimit, {holds(txtCowLimit), number(txtBuffLimit, 3, -1)}},
        {txtCow, {holds(ComboPaymentDuration), number(txtCow, 2, 999)}},
        {txtBuff, {always, number(txtBuff, 2, 999)}},
        {txtCowSaleRate, {holds(txtBuff), number(txtCowSaleRate, 2, -1)}},
        {txtBuffSaleRate, {holds(txtCowSaleRate), number(txtBuffSaleRate, 2, -1)}},
        {txtMixSaleRate, {holds(txtBuffSaleRate), number(txtMixSaleRate, 2, -1)}},
    };
}

// Fills the screen from the run-time state and, if the connection is open, from the company's row.
// With no connection the starting values from buildScreen stay.
void frmAutoSettings::Form_Load()
{
    RunTimeState& rt = runtime();
    File1->clear();
    File1->addItems(receipts::offeredBillFiles());
    File2->clear();
    File2->addItems(receipts::offeredReceiptFiles());
    txtFixedBillFile->setText(rt.gFixedBillFile);
    txtFixedReceiptFile->setText(rt.gFixedReceiptFile);

    // CheckSNU and Frame1 are alternatives: exactly one of them is enabled for showing, depending
    // on this mode.
    const bool snf = rt.gSnfMode == QLatin1String("YESSNF");
    CheckSNU->setVisible(snf);
    Frame1->setVisible(!snf);

    SSTab->setCurrentIndex(0);
    // The combo box was built without items; its list is filled here and the automatic first
    // selection is cleared again.
    cmbFatRateType->clear();
    cmbFatRateType->addItems(settingwords::fatRateTypes());
    cmbFatRateType->setCurrentIndex(-1);
    cmbFatRateType->setEditText(QString());

    if (rt.gConnection.isOpen()) {
        CompanySettingsFields fields = readFields();
        if (const auto stored = CompanySettings::load(rt.gConnection, rt.gCompanyId)) {
            fields = *stored;
            // The port fields keep what is on the screen for now; loadPort supplies them
            // separately below.
            fields.LectComPortNo = cmbLactoCommPort->currentText();
            fields.LectSetting = cmbLactoBaudRate->currentText();
            // The brand shown is the stored one; an empty column shows "NO" and leaves the copy.
            const auto row = rt.gConnection.scalar(
                QStringLiteral("SELECT LactoScanner FROM AutoSettings WHERE CompanyId = ?"), {rt.gCompanyId});
            if (!row.toString().isEmpty())
                rt.gLactoScanner = row.toString();
            showFields(fields, true);
        }
        // Starts from the screen values, so whatever loadPort does not set is shown back
        // unchanged.
        CompanySettingsFields port = readFields();
        CompanySettings::loadPort(rt.gConnection, &port);
        cmbLactoCommPort->setEditText(port.LectComPortNo);
        cmbLactoBaudRate->setEditText(port.LectSetting);
    }
    // The first tab must be in front before its field is given the focus.
    SSTab->setCurrentIndex(0);
    ComboAutoLiters->setFocus();
}

// Puts a set of values on the screen. Optional values that are absent leave their box or option as
// it is. The port fields are not touched here; the scanner brand is written only on request, so
// that Cancel keeps the brand chosen on the screen.
void frmAutoSettings::showFields(const CompanySettingsFields& f, bool withScanner)
{
    ComboAutoFat->setEditText(f.AutoFat);
    ComboAutoLiters->setEditText(f.AutoLiters);
    ComboPrintStatus->setEditText(f.PrintStatus);
    ComboReceipt->setEditText(f.ReceiptType);
    ComboPaymentDuration->setEditText(f.PaymentDuration);
    ComboMSRPrintStatus->setEditText(f.MSRPrintStatus);
    txtBuffLimit->setText(f.CanLimitBuff);
    txtCowLimit->setText(f.CanLimitCow);
    txtCow->setText(f.ThevKapatCow);
    txtBuff->setText(f.ThevKapatBuff);
    txtCowSaleRate->setText(f.SalesRateCow);
    txtBuffSaleRate->setText(f.SalesRateBuff);
    txtMixSaleRate->setText(f.SalesRateMix);
    if (f.RepeatCollection)
        CheckRepeatCol->setChecked(*f.RepeatCollection);
    if (f.PurchaseEntry)
        setCheckText(CheckCNP, *f.PurchaseEntry);
    if (f.UchalEntry)
        CheckSNU->setChecked(*f.UchalEntry);
    if (f.CalOverRate)
        CheckOverRate->setChecked(*f.CalOverRate);
    if (f.DecimalPayment) {
        const QStringList& words = settingwords::decimalPayments();
        // Must stand in the order of decimalPayments: the word at index 2 checks OptionPayIt. An
        // unknown word gives -1 and changes no option.
        QRadioButton* options[] = {OptionAddThev, OptionPayable, OptionPayIt, OptionDiscount};
        const auto i = words.indexOf(*f.DecimalPayment);
        if (i >= 0)
            options[i]->setChecked(true);
    }
    cmbFatRateType->setEditText(f.FatRateType);
    txtFixedKapat->setText(f.FixedKapat);
    cmbPrevFat->setEditText(f.ShowPreviousFat);
    cmbCollDetails->setEditText(f.ShowCollectionDetails);
    cmbFixTransport->setEditText(f.FixTransport);
    if (withScanner)
        cmbLactoScannerManufacturer->setEditText(f.LactoScanner);
}

// toggled is emitted only when the state changes, so loading a value the box already has would
// leave the hint unset; hence the direct call for CheckCNP.
void frmAutoSettings::setCheckText(QCheckBox* box, bool ticked)
{
    box->setChecked(ticked);
    // The hint follows the load as well as a click.
    if (box == CheckCNP)
        CheckCNP_Toggled(ticked);
}

void frmAutoSettings::CheckCNP_Toggled(bool ticked)
{
    lblMessage->setText(ticked ? kCnpTicked : kCnpUnticked);
}

// Takes the texts as they stand, without checking them. It also reads hidden fields, so their
// loaded values go along into the save.
CompanySettingsFields frmAutoSettings::readFields() const
{
    CompanySettingsFields f;
    f.AutoLiters = ComboAutoLiters->currentText();
    f.AutoFat = ComboAutoFat->currentText();
    f.PrintStatus = ComboPrintStatus->currentText();
    f.MSRPrintStatus = ComboMSRPrintStatus->currentText();
    f.CanLimitBuff = txtBuffLimit->text();
    f.CanLimitCow = txtCowLimit->text();
    f.ReceiptType = ComboReceipt->currentText();
    f.RepeatCollection = CheckRepeatCol->isChecked();
    f.PaymentDuration = ComboPaymentDuration->currentText();
    f.PurchaseEntry = CheckCNP->isChecked();
    f.UchalEntry = CheckSNU->isChecked();
    // Stays empty when no option is checked. The array needs the same order as in showFields, or a
    // saved option would come back as another one.
    QString decimal;
    const QRadioButton* options[] = {OptionAddThev, OptionPayable, OptionPayIt, OptionDiscount};
    for (int i = 0; i < 4; ++i)
        if (options[i]->isChecked())
            decimal = settingwords::decimalPayments().at(i);
    f.DecimalPayment = decimal;
    f.ThevKapatCow = txtCow->text();
    f.ThevKapatBuff = txtBuff->text();
    f.SalesRateCow = txtCowSaleRate->text();
    f.SalesRateBuff = txtBuffSaleRate->text();
    f.SalesRateMix = txtMixSaleRate->text();
    f.FixedKapat = txtFixedKapat->text();
    f.ShowPreviousFat = cmbPrevFat->currentText();
    f.ShowCollectionDetails = cmbCollDetails->currentText();
    f.CalOverRate = CheckOverRate->isChecked();
    f.FixTransport = cmbFixTransport->currentText();
    f.LactoScanner = cmbLactoScannerManufacturer->currentText();
    f.FatRateType = cmbFatRateType->currentText();
    f.LectComPortNo = cmbLactoCommPort->currentText();
    f.LectSetting = cmbLactoBaudRate->currentText();
    return f;
}

// Collects the screen and hands it to the save of the edition in use; the backup folder is passed
// only by the current one. Run-time copies change only after success, so a failed save leaves the
// running program on its old settings.
void frmAutoSettings::CmdSave_Click()
{
    RunTimeState& rt = runtime();
    CompanySettingsFields f = readFields();
    QString error;
    const auto result = m_previousEdition ? CompanySettings::previousedition::save(rt.gConnection, rt.gCompanyId, f,
                                                                                   rt.gWeighScale, &error)
                                          : CompanySettings::save(rt.gConnection, rt.gCompanyId, f, rt.gWeighScale,
                                                                  paths::storedBackupFolder(rt.gBackupFolder), &error);
    // Ends without a message here, with the screen and the run-time copies unchanged.
    if (result == CompanySettings::SaveResult::Incomplete)
        return;
    // Refreshed from f before the failure test, so the two fields show what f holds even when the
    // save failed.
    txtFixedKapat->setText(f.FixedKapat);
    cmbLactoCommPort->setEditText(f.LectComPortNo);
    if (result == CompanySettings::SaveResult::Failed) {
        MessageService::plain(QStringLiteral("The settings were not saved: %1").arg(error), {}, this);
        return;
    }
    rt.gAutoLiters = f.AutoLiters;
    rt.gAutoFat = f.AutoFat;
    rt.gPaymentDuration = f.PaymentDuration;
    // The older edition hides this field, so its content must not replace the run-time value.
    if (!m_previousEdition)
        rt.gFixTransport = f.FixTransport;
    MessageService::plain(kSaved, {}, this);
}

// Puts the stored row back over the edits. Without a stored row nothing changes; the brand and
// port choices stay in either case.
void frmAutoSettings::CmdCancel_Click()
{
    RunTimeState& rt = runtime();
    if (const auto stored = CompanySettings::load(rt.gConnection, rt.gCompanyId))
        showFields(*stored, false);
}

// Tests the analyser connection with the port and settings on the screen, saved or not. Received
// bytes then arrive through MSComm5_OnComm and appear in Text1.
void frmAutoSettings::Command1_Click()
{
    bool ok = false;
    // ok is false for empty text and for words, and the second test refuses 0 and negative
    // numbers: "3" passes, "COM3" does not.
    const int port = cmbLactoCommPort->currentText().trimmed().toInt(&ok);
    if (!ok || port < 1) {
        MessageService::plain(QStringLiteral("Invalid port number"), {}, this);
        return;
    }
    // A second test reopens the port on the chosen settings.
    if (MSComm5->PortOpen())
        MSComm5->setPortOpen(false);
    // A refused setting string returns here with the port closed, since any open one was closed
    // just above.
    if (!MSComm5->setSettings(cmbLactoBaudRate->currentText())) {
        MessageService::plain(QStringLiteral("Invalid port settings"), {}, this);
        return;
    }
    MSComm5->setCommPort(port);
    MSComm5->setHandshaking(CommPort::comRTS);
    MSComm5->setRThreshold(1);
    MSComm5->setRTSEnable(true);
    MSComm5->setSThreshold(1);
    if (!MSComm5->setPortOpen(true))
        MessageService::plain(MSComm5->error(), {}, this);
}

// Appends what the port received to Text1.
void frmAutoSettings::MSComm5_OnComm()
{
    // Looks at the run-time brand, not at the combo box, so choosing another brand on the screen
    // does not by itself change this test.
    if (runtime().gLactoScanner == settingwords::ScannerNone)
        return;
    const QByteArray bytes = MSComm5->Input();
    // Inserting happens at the cursor, which a click may have moved; going to the end keeps the
    // bytes in order of arrival. Latin-1 turns each byte into exactly one character.
    Text1->moveCursor(QTextCursor::End);
    Text1->insertPlainText(QString::fromLatin1(bytes));
}

// Stores the fixed bill file at once, independent of CmdSave. Blank text clears it.
void frmAutoSettings::Command2_Click()
{
    QString message;
    // The run-time copy is passed as the place for the stored name; it changes only when the name
    // was accepted and committed.
    if (!receipts::applyFixedBillFile(runtime().gConnection, runtime().gCompanyId, txtFixedBillFile->text(),
                                      &runtime().gFixedBillFile, &message)) {
        MessageService::plain(message, {}, this);
        return;
    }
    // Shows the name as kept, without the outer blanks that may have been typed.
    txtFixedBillFile->setText(runtime().gFixedBillFile);
}

// Same course as Command2_Click, for the receipt file and its own run-time copy.
void frmAutoSettings::Command3_Click()
{
    QString message;
    if (!receipts::applyFixedReceiptFile(runtime().gConnection, runtime().gCompanyId, txtFixedReceiptFile->text(),
                                         &runtime().gFixedReceiptFile, &message)) {
        MessageService::plain(message, {}, this);
        return;
    }
    txtFixedReceiptFile->setText(runtime().gFixedReceiptFile);
}

// Previews the receipt type in the field with sample rows. preparePreview has to run first: it
// replaces the contents of MilkReceipt, which receiptData then reads.
void frmAutoSettings::cmdReceipt_Click()
{
    RunTimeState& rt = runtime();
    QString report;
    QString message;
    if (!receipts::preparePreview(rt.gConnection, rt.gCompanyId, ComboReceipt->currentText(), &report, &message)) {
        // An empty message means the text is none of the receipt codes; the click then has no
        // effect.
        if (!message.isEmpty())
            MessageService::plain(message, {}, this);
        return;
    }
    ReportRequest request;
    request.reportName = report;
    request.data = receipts::receiptData(rt.gConnection, rt.gSocietyName);
    request.destination = ReportDestination::Preview;
    request.parent = this;
    const ReportResult result = ReportOutput::run(request);
    if (!result && !result.error.isEmpty())
        MessageService::plain(result.error, {}, this);
}

// Accepting, rejecting and closing the dialog all come through here, so the port is released as
// soon as the form is dismissed, even if the object lives on.
void frmAutoSettings::done(int result)
{
    if (MSComm5->PortOpen())
        MSComm5->setPortOpen(false);
    Form::done(result);
}

// Climbs from a widget to the combo box around it, stopping at the form. Without it the tables
// would not find a choice field while its inner line edit has the focus. Any other widget, and
// null, comes back unchanged.
QWidget* frmAutoSettings::fieldOf(QWidget* w) const
{
    // The line edit of a choice field stands for the field.
    for (QWidget* p = w; p && p != this; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p))
            return p;
    return w;
}

// Brings the tab that holds the widget to the front first, because a widget on a page behind
// cannot take the focus. For widgets outside the tabs, such as CmdSave, the tab stays as it is.
void frmAutoSettings::focusField(QWidget* w)
{
    for (int i = 0; i < SSTab->count(); ++i)
        if (SSTab->widget(i)->isAncestorOf(w) && SSTab->currentIndex() != i)
            SSTab->setCurrentIndex(i);
    w->setFocus(Qt::TabFocusReason);
}

// Runs the field's rule and returns whether it may be left. Fields without a rule, or whose
// condition does not hold, may be left with any content.
bool frmAutoSettings::leaveField(QWidget* w, bool byEnter)
{
    const auto it = m_rules.find(w);
    if (it == m_rules.end() || !it->applies())
        return true;
    const CompanySettings::LeaveCheck result = it->check();
    // The check may return a corrected text. It is written only if different, since setting the
    // text moves the cursor.
    if (controlText(w) != result.text)
        setText(w, result.text);
    if (result.keepFocus) {
        // On Enter the focus has not moved yet, so refusing is enough; after a click or Tab it
        // has, and must be brought back, together with the tab.
        if (!byEnter)
            focusField(w);
        return false;
    }
    return true;
}

// Checks the field, then chooses the next one: first the special jumps, then the next usable field
// in m_enterOrder. If none is left the focus stays.
void frmAutoSettings::enterPressed(QWidget* w)
{
    if (!leaveField(w, true))
        return;
    const bool tabTwoInFront = SSTab->currentIndex() == 2;
    // Evaluated after leaveField, so the test sees the corrected text.
    const bool checked = m_rules.contains(w) && m_rules[w].applies();
    // The last sale rate ends the round at CmdSave with the first tab in front. If txtBuffSaleRate
    // is 0 the rule does not apply, and Enter goes on to ComboMSRPrintStatus instead.
    if (w == txtMixSaleRate && checked && tabTwoInFront) {
        SSTab->setCurrentIndex(0);
        CmdSave->setFocus(Qt::TabFocusReason);
        return;
    }
    // The jumps that bring another tab to the front; every other move stays on the tab in front.
    if (w == CheckRepeatCol) {
        focusField(ComboPaymentDuration);
        return;
    }
    // Only this edition continues to the milk-sale tab. On others the search below skips the sale
    // fields, as they are on a tab behind, and reaches CmdSave.
    if (w == txtBuff && runtime().gEditionCode == QLatin1String("PS")) {
        focusField(txtCowSaleRate);
        return;
    }
    const auto at = m_enterOrder.indexOf(w);
    for (auto i = at + 1; i < m_enterOrder.size(); ++i) {
        QWidget* next = m_enterOrder[i];
        // isHidden is true only for widgets hidden themselves, not for those whose page is behind;
        // onTabBehind covers that second case.
        if (!next->isHidden() && next->isEnabled() && !onTabBehind(next)) {
            focusField(next);
            return;
        }
    }
}

// Widgets outside the tabs, such as the buttons below them, are on no page and give false.
bool frmAutoSettings::onTabBehind(QWidget* w) const
{
    for (int i = 0; i < SSTab->count(); ++i)
        if (SSTab->widget(i)->isAncestorOf(w))
            return i != SSTab->currentIndex();
    return false;
}

// Returns true when the key has been dealt with or is to be swallowed, and false to let it take
// its normal course.
bool frmAutoSettings::Form_KeyDown(QKeyEvent* e)
{
    QWidget* w = fieldOf(QApplication::focusWidget());
    if (!w)
        return false;
    const int key = e->key();
    if (isPlainEnter(e)) {
        // Enter presses the buttons below the tabs; the preview and sample buttons are passed by.
        if (qobject_cast<QPushButton*>(w) && w != cmdReceipt && w != CmdBill)
            return false; // the form presses it
        // Fields outside the Enter order, such as txtFixedKapat, take the form's general step to
        // the next field and skip the rule here.
        if (m_enterOrder.contains(w))
            enterPressed(w);
        else
            moveToNext();
        return true;
    }
    // Passed on before the filters below, which would otherwise swallow them and trap the user in
    // the field.
    if (key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;

    if (const auto it = m_keyWords.find(w); it != m_keyWords.end()) {
        // In ComboPaymentDuration key 3 gives digit 3 and enters "10 idvasa"; key 6 is beyond the
        // five words and is swallowed like a letter.
        const int digit = key - Qt::Key_0;
        if (digit >= 1 && digit <= it->size()) {
            static_cast<QComboBox*>(w)->setEditText(it->at(digit - 1));
            return true;
        }
        // Only the list keys pass: the arrows and Alt+Down open or walk the list.
        return key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_F4;
    }
    if (m_numberFields.contains(w)) {
        // Anything but a single digit or point is swallowed, so a minus sign cannot be typed. The
        // editing keys are let through first because their text is not a digit.
        const QString t = e->text();
        if (key == Qt::Key_Backspace || key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
            key == Qt::Key_End || key == Qt::Key_Delete)
            return false;
        return !(t.size() == 1 && (t[0].isDigit() || t[0] == QLatin1Char('.')));
    }
    return false;
}

// Shows hints and selects text when a field gets the focus, and starts the check when it loses it.
// Moves made from here are queued, so that the focus change in progress is finished first.
void frmAutoSettings::focusMoved(QWidget* w, FocusMove move)
{
    if (!m_ready)
        return;
    if (move == FocusMove::Entered || move == FocusMove::Activated) {
        QWidget* field = fieldOf(w);
        if (field == SSTab->tabBar()) {
            // Focus on the tab bar passes on to the first field of tab 0 or 1; on the other tabs
            // it stays on the bar.
            if (SSTab->currentIndex() == 0)
                QTimer::singleShot(0, ComboAutoLiters, [this] { ComboAutoLiters->setFocus(); });
            else if (SSTab->currentIndex() == 1)
                QTimer::singleShot(0, ComboPaymentDuration, [this] { ComboPaymentDuration->setFocus(); });
        } else if (const auto hint = m_hints.find(field); hint != m_hints.end()) {
            lblMessage->setText(*hint);
        } else if (auto* edit = qobject_cast<QLineEdit*>(field); edit && m_numberFields.contains(edit)) {
            // Selecting is delayed because a mouse click sets the cursor after the focus arrives,
            // which would drop the selection.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
    } else if (move == FocusMove::Left && w == fieldOf(w)) {
        // The receipt legend is left standing after its field is left, until another text replaces
        // it.
        if (m_hints.contains(w) && w != ComboReceipt)
            lblMessage->clear();
        // Once Cancel loses the focus to another widget of this form, the focus goes on to
        // CmdExit. If the program has no focus widget, or it is in another window, nothing is
        // moved.
        if (w == CmdCancel)
            QTimer::singleShot(0, this, [this] {
                if (QApplication::focusWidget() != CmdExit && QApplication::focusWidget() &&
                    QApplication::focusWidget()->window() == this)
                    CmdExit->setFocus();
            });
        if (m_rules.contains(w)) {
            // A guarded pointer, as the field could be gone by the time the queued check runs.
            QPointer<QWidget> field(w);
            later(0, [this, field] {
                QWidget* now = QApplication::focusWidget();
                // No check if the focus came back to the same field, for instance to its inner
                // line edit. Exit and Cancel are exempt too, so a wrong value cannot keep the user
                // from leaving or undoing.
                if (!field || fieldOf(now) == field || now == CmdExit || now == CmdCancel)
                    return;
                // A message box or another window taking the focus is not leaving the field;
                // checking now would pull the focus back from it.
                if (now && now->window() != this)
                    return;
                // After Enter this is the second run of the check, now on the text the first one
                // corrected.
                leaveField(field, false);
            });
        }
    }
}

} // namespace kovrel
