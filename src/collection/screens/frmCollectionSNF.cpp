/*
 * Takes pourings one at a time across a row of boxes: the constructor builds and wires the row and
 * runs Form_Load, and from then on the handlers that run as the focus leaves a box carry the entry
 * forward. Date and shift settle the next number, the number box recalls a saved pouring or starts
 * a new one, and litres, fat, CLR and SNF lead to a rate and an amount. cmdGo_Click stores the
 * row, updates the grid and offers the next number. Devices reach the same pricing and save steps
 * through callbacks. m_shiftView and m_entryLinesEmpty record work that can be skipped, so code
 * that may disturb the working copies resets them.
 */
#include "collection/screens/frmCollectionSNF.h"

#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/ShiftExchange.h"
#include "collection/Words.h"
#include "collection/WorkingCopies.h"
#include "collection/screens/PouringDevices.h"
#include "collection/screens/PouringEntry.h"
#include "collection/screens/PouringShortcuts.h"
#include "collection/screens/ShiftGrid.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "devices/Brands.h"
#include "members/MemberLookup.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "settings/CompanySettings.h"
#include "settings/ReceiptLayouts.h"
#include "sms/PouringSms.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>
#include <utility>

namespace kovrel {

using namespace collection;
namespace n = numbers;

namespace {

std::function<QString()>& folderPicker()
{
    // One picker serves all instances of the screen. While it is empty it tests false, and
    // transferFolder goes on to the drive box and the folder dialog.
    static std::function<QString()> picker;
    return picker;
}
using ui::box;
using ui::numericKey;
using ui::place;

// A box given the text it already shows is left alone: setting it again lays the text out anew for nothing.
void showText(QLineEdit* e, const QString& text)
{
    if (e->text() != text)
        e->setText(text);
}

} // namespace

void frmCollectionSNF::setFolderPicker(std::function<QString()> picker)
{
    folderPicker() = std::move(picker);
}

// The order matters: the widgets come first, then the connections, then m_devices, and Form_Load
// last, because it ticks boxes whose handlers must already be connected and calls m_devices to set
// up the ports.
frmCollectionSNF::frmCollectionSNF(QWidget* parent, const HandOver& handOver)
    : SnfPouringScreen(parent), m_opened(handOver.openPouring)
{
    setObjectName(QStringLiteral("frmCollectionSNF"));
    setCaption(QStringLiteral("dUQa saMklana"));
    setFixedSize(twips(15360), twips(10500));

    layOutTop();

    // The entry row, each box under its caption.
    struct Column {
        QWidget** box;
        QLabel** caption;
        const char16_t* text;
        int left, width;
    };
    txtCollectionNo = box(this, 5);
    txtMemberNo = box(this, 10);
    ComboMemberName = memberList(this);
    txtAnimal = box(this, 10);
    useMarathiFont(txtAnimal, 12);
    txtAnimal->setReadOnly(true);
    txtLiters = box(this, 9);
    txtFat = box(this, 6);
    txtCLR = box(this, 6);
    txtSNF = box(this, 6);
    txtRate = box(this, 9);
    txtAmount = box(this, 13);
    txtAmount->setEnabled(false);
    cmdGo = pouringButton(this, QStringLiteral(" >"), false);
    Command7 = pouringButton(this, QStringLiteral(" X"), false);
    const int captionTop = 1500, rowTop = 1860;
    place(pouringLabel(this, QStringLiteral("saMk. \u00CB.")), 120, captionTop, 700, 340);
    place(txtCollectionNo, 120, rowTop, 700, 400);
    place(pouringLabel(this, QStringLiteral("maombar naM va naaMva")), 840, captionTop, 3400, 340);
    place(txtMemberNo, 840, rowTop, 700, 400);
    place(ComboMemberName, 1560, rowTop, 2700, 400);
    place(pouringLabel(this, QStringLiteral("dUQa")), 4280, captionTop, 800, 340);
    place(txtAnimal, 4280, rowTop, 800, 400);
    place(pouringLabel(this, QStringLiteral("ilaTsa-")), 5100, captionTop, 1000, 340);
    place(txtLiters, 5100, rowTop, 1000, 400);
    place(pouringLabel(this, QStringLiteral("f^T")), 6120, captionTop, 700, 340);
    place(txtFat, 6120, rowTop, 700, 400);
    Label8 = pouringLabel(this, QStringLiteral("CLR"), false);
    place(Label8, 6840, captionTop, 1000, 340);
    place(txtCLR, 6840, rowTop, 1000, 400);
    Label9 = pouringLabel(this, QStringLiteral("SNF"), false);
    place(Label9, 7860, captionTop, 1100, 340);
    place(txtSNF, 7860, rowTop, 1100, 400);
    lblRate = pouringLabel(this, QStringLiteral("dr"));
    lblAmount = pouringLabel(this, QStringLiteral("r@kma"));
    Check3 = pouringTick(this, QStringLiteral("Check1"), 6840, 1150, 900, 300);
    Check1 = pouringTick(this, QStringLiteral("Check1"), 7860, 1150, 900, 300);
    place(cmdGo, 11400, rowTop, 600, 400);
    place(Command7, 11400, rowTop + 420, 600, 360);

    // Sort buttons over the columns they sort.
    cmdLtrOrder = sortButton(5400, rowTop + 420);
    cmdFatOrder = sortButton(6300, rowTop + 420);
    CmdCLROrder = sortButton(7200, rowTop + 420);
    CmdSNFOrder = sortButton(8300, rowTop + 420);
    cmdRateOrder = sortButton(9480, rowTop + 420);
    cmdAmtOrder = sortButton(10920, rowTop + 420);

    layOutShiftGrid(
        {QStringLiteral("Normal"), QStringLiteral("Big"), QStringLiteral("Small"), QStringLiteral("Very Small")});

    // The right panel: totals and switches.
    place(pouringLabel(this, QStringLiteral("saMklanaacao ivavarNa")), 12200, 1500, 3000, 360);
    layOutTotals(this, 12200, 1900);
    place(pouringLabel(this, QStringLiteral("saoTIMga va maonaU")), 12200, 4700, 3000, 330);
    place(pouringLabel(this, QStringLiteral("vajanakaTa")), 12200, 5050, 1500, 330);
    cmdAutoLiter = pouringButton(this, QStringLiteral("Aa^Tao Aa^na"));
    place(cmdAutoLiter, 13700, 5050, 1500, 330);
    place(pouringLabel(this, QStringLiteral("f^T maiSana")), 12200, 5400, 1500, 330);
    cmdAutoFat = pouringButton(this, QStringLiteral("Aa^Tao Aa^na"));
    place(cmdAutoFat, 13700, 5400, 1500, 330);
    cmdPrinterOnOff = pouringButton(this, PrinterOn);
    place(cmdPrinterOnOff, 12200, 5800, 3000, 360);
    Command3 = pouringButton(this, QStringLiteral(" dUQa saMklana nasaNaaro saBaasad"));
    place(Command3, 12200, 6200, 3000, 360);
    Command1 = pouringButton(this, QStringLiteral("&baahor"));
    place(Command1, 12200, 6600, 3000, 360);
    cmdAutoSetting = pouringButton(this, QStringLiteral(" Aa^Tao saoTIMgja"));
    place(cmdAutoSetting, 12200, 7000, 3000, 360);

    // The bottom: key prompts and shortcut legends.
    layOutLegends();
    Frame2 = new QWidget(this);
    place(Frame2, 9300, 9250, 5900, 800);
    Frame2->hide();
    // Editable, so a folder that is not among the listed ones can be typed; transferFolder reads
    // the text, not the chosen row.
    Drive1 = new QComboBox(Frame2);
    Drive1->setEditable(true);
    Drive1->addItems(transferFolders());
    place(Drive1, 0, 0, 2900, 360);
    cmdExportCollection = pouringButton(Frame2, QStringLiteral("Export To"), false);
    place(cmdExportCollection, 3000, 0, 1400, 360);
    cmdImportMembers = pouringButton(Frame2, QStringLiteral("Import From"), false);
    place(cmdImportMembers, 4450, 0, 1400, 360);
    lblActualCollectionTime = pouringLabel(this, QString(), false);
    lblActualCollectionTime->hide();
    lblJadadarLabel = pouringLabel(this, QStringLiteral("jaada dr"));
    place(lblJadadarLabel, 5100, 2330, 900, 330);
    lblExtraRate = pouringLabel(this, QStringLiteral("0"), false);
    place(lblExtraRate, 6000, 2330, 700, 330);
    lblExtraAmt = pouringLabel(this, QStringLiteral("0"), false);
    place(lblExtraAmt, 6700, 2330, 1000, 330);
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->hide();

    // The order of entry, from the date to the save button. The tab order and the focus colours
    // below are both taken from this list, so a box added to the row belongs here at its place.
    m_row = {maskDate, txtTime, txtCollectionNo, txtMemberNo, ComboMemberName, txtAnimal, txtLiters,
             txtFat,   txtCLR,  txtSNF,          txtRate,     txtAmount,       cmdGo};
    // Links neighbours in pairs, so the 13 widgets give 12 links, the last from txtAmount to
    // cmdGo. The amount box is disabled, and Qt passes over it when tabbing from the rate.
    for (int i = 0; i + 1 < m_row.size(); ++i)
        setTabOrder(m_row[i], m_row[i + 1]);
    setTabOrder(cmdGo, cmdAutoLiter);
    // The fat box colours itself as its reader decides: an analyser stream that gives the cow's fat
    // leaves it as it is.
    for (QWidget* w : m_row)
        if (w != cmdGo && w != txtFat)
            setFocusColours(w, vbColour(16777215), vbColour(kFocusColour));
    setBackColour(txtFat, vbColour(16777215));
    setFocusColours(cmdGo, vbColour(12648447), vbColour(kFocusColour));
    // After the save button: the delete, the shift's grid and its tools, the options, then the panel.
    ui::tabAfter(cmdGo, {Command7, DataGridInwards, chkSerachMode, Combo1, Command5, Command6, chkSkipSNF, Check1,
                         Check2, Text1, Check3, Check4});

    on(cmdGo, &QPushButton::clicked, &frmCollectionSNF::cmdGo_Click);
    on(Command7, &QPushButton::clicked, &frmCollectionSNF::Command7_Click);
    on(Command6, &QPushButton::clicked, &frmCollectionSNF::Command6_Click);
    on(cmdPrinterOnOff, &QPushButton::clicked, &frmCollectionSNF::cmdPrinterOnOff_Click);
    // The line is cleared before the dialog closes, because ClearEntryLine also empties the
    // per-can lines kept in the store, which closing alone would leave behind.
    on(Command1, &QPushButton::clicked, [this] {
        ClearEntryLine();
        reject();
    });
    on(cmdExportCollection, &QPushButton::clicked, &frmCollectionSNF::cmdExportCollection_Click);
    on(cmdImportMembers, &QPushButton::clicked, &frmCollectionSNF::cmdImportMembers_Click);
    on(cmdAutoSetting, &QPushButton::clicked, [this] { runShortcut(kSettingsButton); });
    on(Command3, &QPushButton::clicked, [this] {
        // As after any screen opened from here, the next save reads the shift again.
        m_shiftView.inStep = false;
        m_shiftView.sumsRead = false;
        m_entryLinesEmpty = false;
        ScreenRegistry::openModal(QStringLiteral("frmAbsenseMemberCollection"), this);
    });
    on(chkSkipSNF, &QCheckBox::toggled, &frmCollectionSNF::chkSkipSNF_Click);
    connectSwitches();
    connectShiftGrid();

    collection::PouringHost host = snfDeviceHost();
    // Reads the member at the time of the call, so the devices see whether a recalled pouring is
    // on the row now, not when the screen was built.
    host.editingSaved = [this] { return EditingSaved; };
    host.GetFatSnfRate = [this] { guarded([this] { GetFatSnfRate(); }); };
    host.snfLeave = [this] { guarded([this] { snfLeaveSteps(); }); };
    host.save = [this] { guarded([this] { cmdGo_Click(); }); };
    m_devices = std::make_unique<collection::PouringDevices>(devices::Family::Reference, std::move(host));

    guarded([this] { Form_Load(); });
    // Cleared only once loading is over; focusMoved tests it before it whitens the fat box.
    m_loading = false;
    maskDate->setFocus();
}

// Defined here, where PouringDevices is a complete type, as the unique_ptr holding it needs that
// to delete it.
frmCollectionSNF::~frmCollectionSNF() = default;

devices::DeviceReaders& frmCollectionSNF::devices()
{
    return m_devices->readers();
}

// Only the date decides. A hand-over may come without a shift or a number, so Form_Load tests
// those two separately before it opens a particular pouring.
bool frmCollectionSNF::handOverMode() const
{
    return m_opened && m_opened->date.isValid();
}

// Sets the screen up from the stored settings, the install role and any hand-over. The grid is
// bound before it is refreshed, and the working copy is emptied in between so that rows left from
// earlier use are not carried in.
void frmCollectionSNF::Form_Load()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    // The CLR box starts disabled here. txtFat_LostFocus enables it and sends the focus there
    // while Check3 is ticked and the SNF box is enabled.
    if (settings::value(QString::fromLatin1(settings::kStartWithClrEntry)).toBool()) {
        Check3->setChecked(true);
        txtCLR->setEnabled(false);
    }
    if (rt.gEditionCode != QLatin1String("PS")) {
        lblF4->hide();
        lblMilkSales->hide();
    }
    if (rt.gSnfMode == QLatin1String("NOSNF")) {
        chkSkipSNF->setChecked(true);
        chkSkipSNF->hide();
    }
    // Called outright because toggled fires only on a change: with the box left unticked nothing
    // else would place the SNF controls at start.
    chkSkipSNF_Click();
    // An installation other than the server gets the export and import frame in place of the
    // shortcut legends; runShortcut passes the same distinction on when a key is pressed.
    if (rt.gInstallRole != QLatin1String("SERVER")) {
        Frame2->show();
        for (QWidget* w :
             {lblMilk, lblMilkSales, lblUchal, lblSearch, lblMemberForm, lblF6, lblF9, lblF4, lblF7, lblF3})
            w->hide();
    } else {
        Frame2->hide();
    }
    if (handOverMode() && !m_opened->shift.trimmed().isEmpty() && m_opened->collectionNo > 0) {
        const QDate handed = m_opened->date;
        const QString shift = m_opened->shift.trimmed();
        txtTime->setText(shift);
        txtCollectionNo->setText(QString::number(m_opened->collectionNo));
        // Looks for the exact pouring by date, shift and number, since the handed values may name
        // one that is not stored.
        const bool found =
            db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM MilkCollections WHERE CollectionDate = ? "
                                     "AND CollectionTime = ? AND CollectionNo = ?)"),
                      {handed, shift, m_opened->collectionNo})
                .toBool();
        if (found) {
            maskDate->setLegacyText(dates::dateText(handed));
        } else {
            // Without a stored pouring the screen goes to the first day of the accounting year, 1
            // April of the year in the first four characters: a text starting with 2024 gives 1
            // April 2024. The application date, which other code shares through the runtime state,
            // moves with it.
            const QDate april(rt.gAccountingYear.left(4).toInt(), 4, 1);
            maskDate->setLegacyText(dates::dateText(april));
            rt.gAppDate = april;
        }
    }
    lblCompanyName->setText(rt.gSocietyName);
    BindShiftGrid();
    settingsChanged();
    showPricing(pouringSettings().fatRateType == FatAndSnfPricing);
    m_devices->setUpPorts();
    collection::clearPouringsCopy(db);
    RefreshShiftGrid();
    // A hand-over has its own date, set above where a shift and number came with it, and the
    // application date must not overwrite it.
    if (!handOverMode())
        maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    FillMemberNames();
    if (settings::value(QString::fromLatin1(settings::kStartWithClrFromSnf)).toBool())
        Check1->setChecked(true);
    cmdAutoFat->setText(rt.gAutoFat == Yes ? SwitchOn : SwitchOff);
    // That analyser fills fat, CLR and SNF from its stream on the scale port.
    if (m_devices->openScalePortStream())
        for (QLineEdit* e : {txtFat, txtCLR, txtSNF})
            e->setEnabled(false);
    cmdAutoLiter->setText(rt.gAutoLiters == Yes ? SwitchOn : SwitchOff);
    ShowPouringTime();
    if (rt.gSmsSwitch == QLatin1String("ON"))
        Check4->setChecked(true);
    // lockRow comes first and the shift box is enabled after it, so the operator can go on from
    // the date; leaving the shift box then continues the entry.
    lockRow();
    txtTime->setEnabled(true);
}

void frmCollectionSNF::closePorts()
{
    m_devices->closePorts();
}

void frmCollectionSNF::focusMoved(QWidget* control, FocusMove move)
{
    // The fat box colours itself on the way in (see enter); on the way out it is white again.
    if (!m_loading && move == FocusMove::Left && control == txtFat)
        setBackColour(txtFat, vbColour(16777215));
    SnfPouringScreen::focusMoved(control, move);
}

bool frmCollectionSNF::legendsOpen() const
{
    return runtime().gInstallRole == QLatin1String("SERVER");
}

// Coming back to the date starts the row over, so it is locked again. Outside a hand-over the box
// shows the application date, and an invalid one is first replaced by today, so the shared date is
// valid from here on.
void frmCollectionSNF::maskDate_GotFocus()
{
    RunTimeState& rt = runtime();
    if (!handOverMode()) {
        if (!rt.gAppDate.isValid())
            rt.gAppDate = Clock::today();
        maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    }
    lockRow();
    if (entryDate().isValid())
        QTimer::singleShot(0, maskDate, [this] { maskDate->selectAll(); });
}

void frmCollectionSNF::txtMemberNo_GotFocus()
{
    selectWholeText(txtMemberNo);
    // The delete prompt appears only with a member on the row. Form_KeyDown accepts F10 in this
    // box alone, so the prompt belongs to this box too.
    if (!ComboMemberName->currentText().trimmed().isEmpty()) {
        lblF10->show();
        lblDelete->show();
    }
    if (runtime().gInstallRole == QLatin1String("SERVER")) {
        lblF9->show();
        lblSearch->show();
    }
}

void frmCollectionSNF::txtLiters_GotFocus()
{
    guarded([this] { m_devices->ReadScaleLitres(); });
}

void frmCollectionSNF::txtFat_GotFocus()
{
    // When the cow's fat comes from the stream the colour is left to the reader; otherwise the box
    // is coloured here like the rest of the row. The analyser is asked for a reading in both
    // cases.
    if (!fatFromStream())
        setBackColour(txtFat, vbColour(kFocusColour));
    guarded([this] { m_devices->ReadAnalyserFat(); });
}

void frmCollectionSNF::enterOther(QWidget* w)
{
    // The CLR, SNF and rate boxes are selected whole so that typing replaces the old value,
    // deferred for the same reason as in the date box.
    if (auto* e = qobject_cast<QLineEdit*>(w); e && (e == txtCLR || e == txtSNF || e == txtRate))
        QTimer::singleShot(0, e, [e] { selectWholeText(e); });
}

void frmCollectionSNF::leaveOther(QWidget* w)
{
    if (w == txtCLR)
        txtCLR_LostFocus();
    else if (w == txtSNF)
        txtSNF_LostFocus();
}

// True means the key is dealt with and goes no further, which is why the number boxes return the
// opposite of numericKey: a key it does not accept is swallowed. The shift and animal boxes
// instead choose between two fixed words.
bool frmCollectionSNF::keyPress(QWidget* w, QKeyEvent* e)
{
    if (w == txtTime)
        return wordBoxKey(txtTime, e, Morning, Evening);
    if (w == txtAnimal)
        return wordBoxKey(txtAnimal, e, Cow, Buffalo);
    if (w == txtCollectionNo)
        return collectionNoKey(txtCollectionNo, e);
    if (w == txtMemberNo)
        return !numericKey(e, false);
    if (w == txtLiters || w == txtFat || w == txtCLR || w == txtSNF || w == txtRate)
        return !numericKey(e, true);
    return false;
}

bool frmCollectionSNF::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        ClearEntryLine();
        reject();
        return true;
    }
    // F10 deletes the pouring shown, so it counts only in the member box. The range below leaves
    // it out, and pressed elsewhere it falls through to the final false.
    if (e->key() == Qt::Key_F10 && focusWidget() == txtMemberNo) {
        Command7_Click();
        return true;
    }
    // Relies on Qt numbering its function keys consecutively, so F2 to F12 can be tested as a
    // range.
    if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12 && e->key() != Qt::Key_F10) {
        runShortcut(e->key());
        return true;
    }
    return false;
}

void frmCollectionSNF::runShortcut(int key)
{
    // The screen opened may have used the working copies for its own rows.
    m_shiftView.inStep = false;
    m_shiftView.sumsRead = false;
    m_entryLinesEmpty = false;
    runPouringShortcut(this, key, runtime().gInstallRole != QLatin1String("SERVER"));
    // The settings screen is one of those a key opens.
    settingsChanged();
    // F3 is followed by a refill because both the name list and m_nameRows hold the members as
    // they were last read.
    if (key == Qt::Key_F3)
        FillMemberNames();
}

// Settles date and shift before anything is looked up: an invalid date sends the focus back to it,
// and an unknown shift word holds the focus unless the operator is stepping backwards.
// Command6_Click also calls this to show a shift again after deleting it.
void frmCollectionSNF::txtTime_LostFocus()
{
    if (!entryDate().isValid()) {
        focusTo(maskDate);
        return;
    }
    lblFooter->clear();
    if (shift() != Morning && shift() != Evening) {
        if (!leavingShiftBack())
            focusTo(txtTime);
        return;
    }
    PouringStore s = store();
    NextCollectionNo = s.nextSavedNumber(entryDate(), shift());
    // A hand-over keeps the number it came with. Only the suggested number in NextCollectionNo is
    // updated, and the member and litres boxes are opened at once.
    if (!handOverMode()) {
        txtCollectionNo->setText(QString::number(NextCollectionNo));
    } else {
        txtMemberNo->setEnabled(true);
        ComboMemberName->setEnabled(true);
        txtLiters->setEnabled(true);
    }
    if (runtime().gSnfMode == QLatin1String("NOSNF"))
        chkSkipSNF->setChecked(true);
    showShift(s, pouringSettings().showCollectionDetails == Yes);
}

void frmCollectionSNF::txtCollectionNo_LostFocus()
{
    // Reads the flag and resets it in one step. It vouches for empty per-can lines only for this
    // one leaving of the box; later entry may add lines, so the next time they must be cleared
    // again.
    const bool linesEmpty = std::exchange(m_entryLinesEmpty, false);
    ShowPouringTime();
    // One-shot: the flag excuses a single leaving of the box and is used up here, so the following
    // one is checked as usual.
    if (SkipNextCheck == 1) {
        SkipNextCheck = 0;
        return;
    }
    const QString text = txtCollectionNo->text().trimmed();
    // Zero means no usable number was given. The row is emptied, the suggested number is put back
    // and the focus stays.
    if (n::val(text) == 0) {
        ClearEntryLine();
        txtCollectionNo->setText(QString::number(NextCollectionNo));
        focusTo(txtCollectionNo);
        return;
    }
    if (!n::isNumeric(text)) {
        m_numberFlag = true;
        focusTo(txtCollectionNo);
        return;
    }
    m_numberFlag = false;
    PouringStore s = store();
    // A number with no pouring behind it does not stand. If the next number is 8 and 20 is typed,
    // the box goes back to 8 and the row counts as new. This keeps the operator from leaving gaps
    // by typing ahead.
    const auto p = s.recall(entryDate(), shift(), int(n::val(text)));
    if (!p) {
        showText(txtCollectionNo, QString::number(NextCollectionNo));
        EditingSaved = 0;
        if (!linesEmpty)
            s.clearEntryLines();
        return;
    }
    // From here the row stands for a stored pouring; clearEntryBoxes sets this back to 0.
    EditingSaved = 1;
    showRecalled(*p);
    // No box holds these two, yet cmdGo_Click passes them to the pouring it saves. Taking them
    // from the stored pouring keeps them when the row is saved again without the fat box being
    // left.
    CowCommission = p->cowCommission;
    BuffCommission = p->buffCommission;
    focusTo(txtMemberNo);
}

void frmCollectionSNF::txtMemberNo_LostFocus()
{
    memberNoLeft(SkipNextCheck, txtLiters);
}

// Offers the fixed fat and SNF of the animal on the row, cow or otherwise buffalo. It stays out of
// the way when the analyser supplies the fat, or when an amount above 0 shows that the row is
// already priced.
void frmCollectionSNF::prefill()
{
    if (runtime().gAutoFat == Yes || boxNumber(txtAmount) > 0)
        return;
    const bool cow = txtAnimal->text().trimmed() == Cow;
    showText(txtFat, n::plainText(cow ? FixFatCow : FixFatBuff));
    showText(txtSNF, n::plainText(cow ? FixSnfCow : FixSnfBuff));
}

void frmCollectionSNF::FillMemberNames()
{
    fillMemberNames(ComboMemberName, runtime().gConnection);
    m_nameRows.clear();
    // Runs from the last row to the first because a later insert replaces an earlier one: a name
    // on rows 3 and 7 ends up pointing at 3, the first match.
    for (int i = ComboMemberName->count() - 1; i >= 0; --i)
        m_nameRows.insert(ComboMemberName->itemText(i), i);
}

// The list's row of the name is taken at once, as the list takes it itself when the focus passes it (by a search
// through every name); a name the list lacks stands as it is.
void frmCollectionSNF::showMemberName(const QString& name)
{
    const auto it = m_nameRows.constFind(name);
    // The remembered row is used only if it still exists and still carries this name, so an index
    // that has gone stale falls back to setting the text.
    if (name.isEmpty() || it == m_nameRows.constEnd() || *it >= ComboMemberName->count() ||
        ComboMemberName->itemText(*it) != name) {
        setComboText(ComboMemberName, name);
        return;
    }
    if (ComboMemberName->currentIndex() != *it)
        ComboMemberName->setCurrentIndex(*it);
    // The text of an editable list can differ from its current row after typing, and setting the
    // same index again would not restore it.
    if (ComboMemberName->currentText() != name)
        ComboMemberName->setEditText(name);
}

void frmCollectionSNF::txtLiters_LostFocus()
{
    if (!litresTaken())
        return;
    showTransport();
}

// Shows the extra rate and its amount for the litres entered: 0.50 on 12 litres gives 6.00. At a
// rate of 0 or less all three labels are hidden and the values reset to 0, so nothing stays from
// the previous member.
void frmCollectionSNF::showTransport()
{
    const double rate = transportRateFor(runtime().gConnection, txtAnimal->text(), qint64(boxNumber(txtMemberNo)),
                                         boxNumber(txtLiters));
    lblExtraRate->setText(rate > 0 ? n::plainText(rate) : QStringLiteral("0"));
    const bool shown = rate > 0;
    lblExtraAmt->setText(shown ? n::format(n::viaPlainText(boxNumber(txtLiters) * rate), 2) : QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->setVisible(shown);
}

// All of these must hold: a streaming analyser, a frame waiting in Text1, a cow on the row, and a
// scale setting whose stream gives the cow's fat.
bool frmCollectionSNF::fatFromStream() const
{
    const RunTimeState& rt = runtime();
    return devices::analyserStreams(rt.gLactoScanner) && !Text1->text().trimmed().isEmpty() &&
           txtAnimal->text().trimmed() == Cow && devices::cowFatFromStream(rt.gWeighScale);
}

void frmCollectionSNF::GetMemberOverRate()
{
    const OverRate o = collection::GetMemberOverRate(runtime().gConnection, txtAnimal->text(),
                                                     qint64(boxNumber(txtMemberNo)), boxNumber(txtFat),
                                                     boxNumber(txtLiters));
    CowCommission = o.cow;
    BuffCommission = o.buff;
}

// The price depends on the animal, city, date, fat and SNF, so they must be settled before the
// call. A rate of 0 is shown as such, and txtRate_LostFocus then holds the focus if there is fat
// on the row.
void frmCollectionSNF::GetFatSnfRate()
{
    const double rate = rates::GetFatSnfRate(runtime().gConnection, txtAnimal->text(), lblCity->text().trimmed(),
                                             entryDate(), boxNumber(txtFat), boxNumber(txtSNF));
    showText(txtRate, rate == 0 ? QStringLiteral("0") : n::format(rate, 2));
}

// Settles CLR and SNF together, since either may be worked out from the other, and only then asks
// for the rate, which is read from the SNF box. Called when the SNF box is left, from the fat box
// when SNF is passed over, and by the devices.
void frmCollectionSNF::snfLeaveSteps()
{
    RunTimeState& rt = runtime();
    const PouringSettings& s = pouringSettings();
    SnfLeaveInput in;
    in.clr = txtCLR->text();
    in.snf = txtSNF->text();
    in.fat = boxNumber(txtFat);
    in.fatAndSnfPricing = s.fatRateType == FatAndSnfPricing;
    in.clrFromSnf = Check1->isChecked();
    in.analyserGivesClr = rt.gAutoFat == Yes && devices::streamsOnScalePort(rt.gWeighScale);
    in.fixSnf = fixedSnfFor(txtAnimal->text(), FixSnfCow, FixSnfBuff);
    const SnfLeave out = leaveSnf(in);
    showText(txtCLR, out.clr);
    showText(txtSNF, out.snf);
    GetFatSnfRate();
}

// Updates CLR and SNF but not the rate; pricing follows when the SNF box is left.
void frmCollectionSNF::txtCLR_LostFocus()
{
    const PouringSettings& s = pouringSettings();
    const ClrLeave out = leaveClr(txtCLR->text(), txtSNF->text(), boxNumber(txtFat), s.fatRateType == FatAndSnfPricing);
    txtCLR->setText(out.clr);
    txtSNF->setText(out.snf);
}

void frmCollectionSNF::txtSNF_LostFocus()
{
    snfLeaveSteps();
}

// Decides where the entry goes after the fat: to CLR, to SNF, straight to the save button, back to
// fat for a new reading, or to the rate. The tests run in order and an earlier one hides the later
// ones, so moving a branch changes the path for the other modes.
void frmCollectionSNF::txtFat_LostFocus()
{
    RunTimeState& rt = runtime();
    // Dropped first, because an over-rate belongs to the fat it was worked out from. It is worked
    // out again below only when the settings ask for it.
    CowCommission = 0;
    BuffCommission = 0;
    // The over-rate and the rate both depend on the animal, so the entry cannot go on without it.
    if (txtAnimal->text().trimmed().isEmpty()) {
        txtAnimal->setEnabled(true);
        focusTo(txtAnimal);
        return;
    }
    const PouringSettings& s = pouringSettings();
    if (s.calOverRate == Yes)
        GetMemberOverRate();
    const bool skip = chkSkipSNF->isChecked();
    if (boxNumber(txtSNF) >= 0 && txtSNF->isEnabled()) {
        if (Check3->isChecked()) {
            txtCLR->setEnabled(true);
            focusTo(txtCLR);
            return;
        }
        if (!skip)
            focusTo(txtSNF);
        if (handOverMode())
            return;
    }
    if (rt.gSnfMode == QLatin1String("YESSNF")) {
        if (rt.gAutoFat != Yes && txtSNF->isEnabled()) {
            if (skip)
                snfLeaveSteps();
            else
                focusTo(txtSNF);
            return;
        }
        // With a polled analyser and a fat above 0 no typing is left to do: SNF and rate are
        // settled here, the rate's leave step is called directly to fill the amount, and the focus
        // goes to the save button.
        if (devices::analyserPolled(rt.gLactoScanner) && boxNumber(txtFat) > 0) {
            snfLeaveSteps();
            if (txtRate->isEnabled() && boxNumber(txtRate) > 0)
                txtRate_LostFocus();
            if (cmdGo->isEnabled()) {
                focusTo(cmdGo);
                return;
            }
        }
    }
    // The analyser is in charge but has given no fat yet, so a reading is asked for and the focus
    // stays in the box.
    if (rt.gAutoFat == Yes && boxNumber(txtFat) <= 0 && txtFat->isEnabled()) {
        m_devices->ReadLitresAndFatW();
        focusTo(txtFat);
        return;
    }
    if (rt.gSnfMode != QLatin1String("NOSNF")) {
        if (Check3->isChecked() && txtCLR->isEnabled()) {
            focusTo(txtCLR);
            return;
        }
        // Outside NOSNF mode the part below is reached only with the skip box ticked.
        if (!skip)
            return;
    }
    // CLR and SNF are zeroed before the leave steps so that values from an earlier reading do not
    // enter the price.
    showText(txtCLR, QStringLiteral("0"));
    showText(txtSNF, QStringLiteral("0"));
    snfLeaveSteps();
    focusTo(txtRate);
}

void frmCollectionSNF::txtRate_LostFocus()
{
    // A rate is required only when there is fat. With no fat, or with the one-shot skip set, the
    // check is passed over and the flag is used up.
    if (boxNumber(txtFat) != 0 && SkipNextCheck == 0) {
        if (boxNumber(txtRate) == 0) {
            txtRate->setText(QStringLiteral("0.00"));
            focusTo(txtRate);
            return;
        }
        showText(txtRate, n::format(boxNumber(txtRate), 2));
    } else {
        SkipNextCheck = 0;
    }
    // Reads the rate back from its box, so the amount agrees with the rate shown: 30.452 has
    // become 30.45 by now, and 30.45 is what gets multiplied by the litres.
    showText(txtAmount, amountText(boxNumber(txtRate), boxNumber(txtLiters)));
}

void frmCollectionSNF::chkSkipSNF_Click()
{
    placeSkipSnf();
}

// Checks, saves, then prepares the next row. The pouring is copied from the boxes before they are
// cleared, as the grid update and the next number still need it. A refusal, before or after the
// save is tried, returns before any of the later steps.
void frmCollectionSNF::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    const SaveRefusalBoxes boxes{this,      maskDate,        txtMemberNo, txtAnimal,
                                 txtLiters, txtCollectionNo, Text1,       [this] { ClearEntryLine(); }};
    if (refusedUnsaved(boxes))
        return;
    ShowPouringTime();
    const Pouring p = pouringOnScreen(CowCommission, BuffCommission);
    const PouringSettings settings = pouringSettings();
    PouringStore s = store();
    const SaveOutcome outcome = s.save(p, settings);
    if (refuseSave(outcome, p, rt.gAccountingYear, boxes))
        return;
    // Comes while the member's details are still on the screen; clearEntryBoxes empties the mobile
    // number and the rest further down.
    textTheMember();
    Text1->clear();
    // A plain save adds one row to the grid. Any other outcome that was not refused reloads the
    // shift, since more than a new last row may have changed.
    if (outcome == SaveOutcome::Saved)
        showSavedPouring(p);
    else
        RefreshShiftGrid();
    if (rt.gAutoLiters == Yes)
        m_devices->TareScale();
    // The save emptied the per-can lines.
    clearEntryBoxes();
    m_entryLinesEmpty = true;
    if (settings.showCollectionDetails == Yes) {
        CalShiftLitres();
        CalShiftAvg();
    }
    // Uses the date and shift of the pouring just saved, so the number belongs to the same shift
    // even though the row has been cleared.
    NextCollectionNo = s.nextNumber(p.date, p.shift);
    showText(txtCollectionNo, QString::number(NextCollectionNo));
    txtAnimal->setEnabled(true);
    printReceipt(settings);
    focusTo(txtCollectionNo);
}

// The reference is good only until a later call reads the settings again, so callers that go on to
// do other work with them, such as cmdGo_Click, take a copy.
const PouringSettings& frmCollectionSNF::pouringSettings()
{
    RunTimeState& rt = runtime();
    // Kept while nothing has written the settings' table since: a pouring's save leaves them as they were, and
    // a write of the settings (from here or a screen opened from here) makes the next read take them afresh.
    const qint64 changes = rt.gConnection.writesTo(QStringLiteral("AutoSettings"));
    // The company is compared too, because switching company needs no write to the table and the
    // change counter alone would not notice it.
    if (!m_settings || m_settingsCompany != rt.gCompanyId || m_settingsChanges != changes) {
        m_settings = readPouringSettings(rt.gConnection, rt.gCompanyId);
        m_settingsCompany = rt.gCompanyId;
        // Stores the counter taken before the read, so a write that came during it would still
        // cause a fresh read next time.
        m_settingsChanges = changes;
    }
    return *m_settings;
}

// Reads back only the saved row of the working copy: the grid and the sums take it as a reload would.
void frmCollectionSNF::showSavedPouring(const Pouring& p)
{
    // When the single row cannot be appended the whole shift is read again, so the grid shows the
    // pouring either way.
    if (!appendSavedPouring(DataGridInwards, runtime().gConnection, runtime().gCompanyId, p, m_shiftView))
        RefreshShiftGrid();
}

void frmCollectionSNF::printReceipt(const PouringSettings& settings)
{
    // Both the stored setting and the button must allow printing. The button's caption is itself
    // the on or off state, which cmdPrinterOnOff_Click reads and flips.
    if (settings.printStatus == No || cmdPrinterOnOff->text() != PrinterOn)
        return;
    printPouringReceipt(this, settings, runtime().gFixedReceiptFile);
}

void frmCollectionSNF::cmdPrinterOnOff_Click()
{
    const bool on = cmdPrinterOnOff->text() != PrinterOn;
    // The choice is stored as well as shown, so it outlasts this screen; settingsChanged follows
    // the write.
    CompanySettings::storePrintStatus(runtime().gConnection, runtime().gCompanyId, on ? Yes : No);
    settingsChanged();
    cmdPrinterOnOff->setText(on ? PrinterOn : PrinterOff);
}

void frmCollectionSNF::afterDelete()
{
    RefreshShiftGrid();
    ClearEntryLine();
    CalShiftLitres();
    // Asks the store again after the delete, because the number remembered from before may no
    // longer be the next one.
    NextCollectionNo = store().nextNumber(entryDate(), shift());
    txtCollectionNo->setText(QString::number(NextCollectionNo));
    focusTo(txtCollectionNo);
}

void frmCollectionSNF::Command7_Click()
{
    deleteShown(pouringSettings());
}

void frmCollectionSNF::Command6_Click()
{
    if (!MessageService::plainAsk(DeleteAllQuestion, QString(), this))
        return;
    const PouringSettings settings = pouringSettings();
    // A shift reported as paid is refused as a whole, and the screen stays as it was.
    if (store().deleteShift(entryDate(), shift(), settings) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    // Leaving the shift box already fetches the next number and shows the shift, so the same steps
    // bring the screen up to date after the delete.
    txtTime_LostFocus();
}

// Empties the boxes and also the per-can lines in the store. After a save cmdGo_Click calls
// clearEntryBoxes alone, as the lines are gone by then.
void frmCollectionSNF::ClearEntryLine()
{
    clearEntryBoxes();
    store().clearEntryLines();
    m_entryLinesEmpty = true;
}

void frmCollectionSNF::clearEntryBoxes()
{
    // Boxes already empty are left alone: clearing one lays its text out again for nothing.
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate, txtAmount, txtCLR, txtSNF})
        if (!e->text().isEmpty())
            e->clear();
    // A frame that came for this row must not fill the next one.
    if (!Text1->text().isEmpty())
        Text1->clear();
    // Both are tested because an editable list can show typed text while no row is chosen.
    if (ComboMemberName->currentIndex() != -1 || !ComboMemberName->currentText().isEmpty())
        setComboText(ComboMemberName, QString());
    for (QLabel* l : {lblMobileNo, lblCity})
        if (!l->text().isEmpty())
            l->clear();
    EditingSaved = 0;
    // A recalled pouring's over-rate must not go with the next one when its fat box is never left.
    CowCommission = 0;
    BuffCommission = 0;
}

// The picker comes first, then the drive box, then a dialog. An empty result means that no folder
// was chosen, and both callers then stop without a message.
QString frmCollectionSNF::transferFolder()
{
    if (folderPicker())
        return folderPicker()();
    const QString chosen = Drive1->currentText().trimmed();
    if (!chosen.isEmpty())
        return chosen;
    return QFileDialog::getExistingDirectory(this, QStringLiteral("Folder of the transfer file"));
}

void frmCollectionSNF::cmdExportCollection_Click()
{
    const QString folder = transferFolder();
    if (folder.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ExchangeResult r = exportTo(runtime().gConnection, folder);
    // Restored before the message, so the box does not open under the wait cursor. Qt stacks
    // override cursors, so each set needs its own restore.
    QApplication::restoreOverrideCursor();
    MessageService::plain(r.ok ? QStringLiteral("The pourings were written to %1.").arg(folder) : r.message, QString(),
                          this);
}

void frmCollectionSNF::cmdImportMembers_Click()
{
    const QString folder = transferFolder();
    if (folder.isEmpty())
        return;
    RunTimeState& rt = runtime();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Passes the company, the accounting year and a backup folder along with the source; the
    // default backup folder stands in when none is set.
    const ExchangeResult r = importFrom(rt.gConnection, folder, rt.gCompanyId, rt.gAccountingYear,
                                        rt.gBackupFolder.isEmpty() ? paths::defaultBackupFolder() : rt.gBackupFolder);
    QApplication::restoreOverrideCursor();
    if (!r.ok) {
        MessageService::plain(r.message, QString(), this);
        return;
    }
    // The grid's model read the old file: every list and the shift are read again.
    m_entryLinesEmpty = false;
    FillMemberNames();
    // The working copy is loaded again only for a valid date and shift; otherwise it is emptied,
    // so that rows from the database before the import do not remain. Either must happen before
    // RefreshShiftGrid and the totals, which come after it.
    if (entryDate().isValid() && (shift() == Morning || shift() == Evening)) {
        store().loadShift(entryDate(), shift());
        NextCollectionNo = store().nextNumber(entryDate(), shift());
    } else {
        collection::clearPouringsCopy(rt.gConnection);
    }
    RefreshShiftGrid();
    CalShiftLitres();
    CalShiftAvg();
    MessageService::plain(QStringLiteral("The database was taken from %1.").arg(folder), QString(), this);
}

} // namespace kovrel
