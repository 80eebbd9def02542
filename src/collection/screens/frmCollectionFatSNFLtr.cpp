/*
 * Enters one milk pouring with the quality first and the litres after it. The constructor builds
 * the boxes, the grid and the lot frame, gives the device code its callbacks and then runs
 * Form_Load. From there, leaving a box drives the work: the shift loads its pourings, the number
 * recalls a saved one, the quality gives the rate, and rate and litres give the amount, until
 * cmdGo_Click saves and empties the row. BackStep, EditFlag, NextCollectionNo, the two over-rates
 * and m_shiftView carry state from one step to the next. The lot frame takes single cans and
 * writes their totals into the same boxes.
 */
#include "collection/screens/frmCollectionFatSNFLtr.h"

#include "collection/LotLines.h"
#include "collection/Pricing.h"
#include "collection/QualityRules.h"
#include "collection/Words.h"
#include "collection/WorkingCopies.h"
#include "collection/screens/FatFirstDevices.h"
#include "collection/screens/PouringEntry.h"
#include "collection/screens/PouringShortcuts.h"
#include "collection/screens/ShiftGrid.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/YearNotice.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "devices/Brands.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "sms/PouringSms.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

namespace kovrel {

using namespace collection;
namespace n = numbers;

namespace {

const QString kYesSnf = QStringLiteral("YESSNF");
const QString kNoSnf = QStringLiteral("NOSNF");
const long kWhite = 16777215;

using ui::box;
using ui::numericKey;
using ui::place;

// Where the litres box stands: after the SNF box, or where the CLR box stood while SNF is skipped.
int litresLeft(bool skipped)
{
    // 5120 is the left edge of the CLR box. The SNF box ends at 6040 + 900 = 6940, so 6960 leaves
    // a gap of 20 after it.
    return skipped ? 5120 : 6960;
}

} // namespace

frmCollectionFatSNFLtr::frmCollectionFatSNFLtr(QWidget* parent) : SnfPouringScreen(parent)
{
    setObjectName(QStringLiteral("frmCollectionFatSNFLtr"));
    setCaption(QStringLiteral("dUQa saMklana"));
    setFixedSize(twips(15360), twips(10500));

    layOutTop();

    // The entry row, each box under its caption: quality first, then the litres.
    txtCollectionNo = box(this, 5);
    txtMemberNo = box(this, 10);
    ComboMemberName = memberList(this);
    txtAnimal = box(this, 10);
    useMarathiFont(txtAnimal, 12);
    // Typing does not edit this box. keyPress passes its keys to wordBoxKey, together with the
    // words for cow and buffalo.
    txtAnimal->setReadOnly(true);
    txtFat = box(this, 6);
    txtCLR = box(this, 6);
    txtSNF = box(this, 6);
    txtLiters = box(this, 9);
    txtRate = box(this, 9);
    txtAmount = box(this, 13);
    // The amount is never typed; rateLeaveSteps works it out from rate and litres.
    txtAmount->setEnabled(false);
    cmdGo = pouringButton(this, QStringLiteral(" >"), false);
    Command7 = pouringButton(this, QStringLiteral(" X"), false);
    const int captionTop = 1500, rowTop = 1860;
    place(pouringLabel(this, QStringLiteral("saMk. \u00CB.")), 120, captionTop, 700, 340);
    place(txtCollectionNo, 120, rowTop, 700, 400);
    place(pouringLabel(this, QStringLiteral("maombar naM va naaMva")), 840, captionTop, 2700, 340);
    place(txtMemberNo, 840, rowTop, 700, 400);
    place(ComboMemberName, 1560, rowTop, 2000, 400);
    place(pouringLabel(this, QStringLiteral("dUQa")), 3580, captionTop, 800, 340);
    place(txtAnimal, 3580, rowTop, 800, 400);
    place(pouringLabel(this, QStringLiteral("f^T")), 4400, captionTop, 700, 340);
    place(txtFat, 4400, rowTop, 700, 400);
    Label8 = pouringLabel(this, QStringLiteral("CLR"), false);
    place(Label8, 5120, captionTop, 900, 340);
    place(txtCLR, 5120, rowTop, 900, 400);
    Label9 = pouringLabel(this, QStringLiteral("SNF"), false);
    place(Label9, 6040, captionTop, 900, 340);
    place(txtSNF, 6040, rowTop, 900, 400);
    // The litres caption and box get no place here, because it depends on whether SNF is skipped.
    // chkSkipSNF_Click sets it, first when Form_Load calls it.
    lblLiters = pouringLabel(this, QStringLiteral("ilaTsa-"));
    lblRate = pouringLabel(this, QStringLiteral("dr"));
    lblAmount = pouringLabel(this, QStringLiteral("r@kma"));
    Check3 = pouringTick(this, QStringLiteral("Check1"), 5120, 1150, 900, 300);
    Check1 = pouringTick(this, QStringLiteral("Check1"), 6040, 1150, 900, 300);
    place(cmdGo, 11400, rowTop, 600, 400);
    place(Command7, 11400, rowTop + 420, 600, 360);

    cmdFatOrder = sortButton(4550, 2280);
    CmdCLROrder = sortButton(5370, 2280);
    CmdSNFOrder = sortButton(6290, 2280);
    cmdLtrOrder = sortButton(8260, 2280);
    cmdRateOrder = sortButton(9480, 2280);
    cmdAmtOrder = sortButton(10920, 2280);

    layOutShiftGrid({QStringLiteral("Normal"), QStringLiteral("Small"), QStringLiteral("Very Small")});
    Command4 = pouringButton(this, QStringLiteral("Lot Details"), false);
    place(Command4, 9300, 8400, 1500, 360);

    // The right panel: totals and switches.
    Frame1 = new QWidget(this);
    place(Frame1, 12200, 1500, 3100, 6000);
    place(pouringLabel(Frame1, QStringLiteral("saMklanaacao ivavarNa")), 0, 0, 3000, 360);
    layOutTotals(Frame1, 0, 400);
    place(pouringLabel(Frame1, QStringLiteral("saoTIMga va maonaU")), 0, 3200, 3000, 330);
    place(pouringLabel(Frame1, QStringLiteral("vajanakaTa")), 0, 3550, 1500, 330);
    cmdAutoLiter = pouringButton(Frame1, SwitchOff);
    place(cmdAutoLiter, 1500, 3550, 1500, 330);
    place(pouringLabel(Frame1, QStringLiteral("f^T maiSana")), 0, 3900, 1500, 330);
    cmdAutoFat = pouringButton(Frame1, SwitchOff);
    place(cmdAutoFat, 1500, 3900, 1500, 330);
    cmdPrinterOnOff = pouringButton(Frame1, PrinterOn);
    place(cmdPrinterOnOff, 0, 4300, 3000, 360);
    Command3 = pouringButton(Frame1, QStringLiteral(" dUQa saMklana nasaNaaro saBaasad"));
    place(Command3, 0, 4700, 3000, 360);
    Command1 = pouringButton(Frame1, QStringLiteral("&baahor"));
    place(Command1, 0, 5100, 3000, 360);
    cmdAutoSetting = pouringButton(Frame1, QStringLiteral(" Aa^Tao saoTIMgja"));
    place(cmdAutoSetting, 0, 5500, 3000, 360);

    // The bottom: key prompts and shortcut legends.
    layOutLegends();
    lblActualCollectionTime = pouringLabel(this, QString(), false);
    place(lblActualCollectionTime, 10600, 650, 1400, 360);
    lblJadadarLabel = pouringLabel(this, QStringLiteral("jaada dr"));
    place(lblJadadarLabel, 6960, 2330, 900, 330);
    lblExtraRate = pouringLabel(this, QStringLiteral("0"), false);
    place(lblExtraRate, 7860, 2330, 700, 330);
    lblExtraAmt = pouringLabel(this, QStringLiteral("0"), false);
    place(lblExtraAmt, 8560, 2330, 1000, 330);
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->hide();

    // The lot frame over the grid, shown by "Lot Details".
    FrameLotCollection = new QFrame(this);
    FrameLotCollection->setFrameShape(QFrame::Box);
    FrameLotCollection->setAutoFillBackground(true);
    place(FrameLotCollection, 1500, 2800, 6400, 4400);
    place(pouringLabel(FrameLotCollection, QStringLiteral(" laa^TcaI maaihtI")), 120, 60, 3000, 360);
    txtSrNo = box(FrameLotCollection, 5);
    txtLotNo = box(FrameLotCollection, 20);
    txtLtr1 = box(FrameLotCollection, 9);
    txtFat1 = box(FrameLotCollection, 6);
    txtClr1 = box(FrameLotCollection, 6);
    txtSnf1 = box(FrameLotCollection, 6);
    Command2 = pouringButton(FrameLotCollection, QStringLiteral(" >"), false);
    cmdDel = pouringButton(FrameLotCollection, QStringLiteral("De&l"), false);
    cmdClFrame = pouringButton(FrameLotCollection, QStringLiteral("&X"), false);
    struct LotColumn {
        QLineEdit* box;
        const char* caption;
        bool marathi;
        int left;
    };
    const LotColumn lotColumns[] = {{txtSrNo, "saMk. \u00CB.", true, 120}, {txtLotNo, "laa^T naM.", true, 920},
                                    {txtLtr1, "ilaTsa-", true, 1920},      {txtFat1, "f^T", true, 2820},
                                    {txtClr1, "CLR", false, 3620},         {txtSnf1, "SNF", false, 4420}};
    for (const LotColumn& c : lotColumns) {
        place(pouringLabel(FrameLotCollection, QString::fromUtf8(c.caption), c.marathi), c.left, 480, 780, 330);
        place(c.box, c.left, 820, 780, 400);
    }
    place(Command2, 5250, 820, 500, 400);
    place(cmdDel, 5250, 1260, 500, 360);
    place(cmdClFrame, 5800, 60, 500, 360);
    DataGrid1 = new BoundGrid(FrameLotCollection);
    place(DataGrid1, 120, 1700, 6100, 2550);
    FrameLotCollection->hide();

    // The order of this list is the tab order, with fat, CLR and SNF before the litres. A box
    // added to the row has to go in at its place, and cmdGo has to stay last, since the lot boxes
    // are chained after it.
    m_row = {maskDate, txtTime, txtCollectionNo, txtMemberNo, ComboMemberName, txtAnimal, txtFat,
             txtCLR,   txtSNF,  txtLiters,       txtRate,     txtAmount,       cmdGo};
    for (int i = 0; i + 1 < m_row.size(); ++i)
        setTabOrder(m_row[i], m_row[i + 1]);
    setTabOrder(cmdGo, txtSrNo);
    const QList<QWidget*> lotRow = {txtSrNo, txtLotNo, txtLtr1, txtFat1, txtClr1, txtSnf1, Command2};
    for (int i = 0; i + 1 < lotRow.size(); ++i)
        setTabOrder(lotRow[i], lotRow[i + 1]);
    for (QWidget* w : m_row)
        if (w != cmdGo)
            setFocusColours(w, vbColour(kWhite), vbColour(kFocusColour));
    for (QWidget* w : lotRow)
        if (w != Command2)
            setFocusColours(w, vbColour(kWhite), vbColour(kFocusColour));
    setFocusColours(cmdGo, vbColour(12648447), vbColour(kFocusColour));
    // The frame's buttons and its lines follow its save button; then the delete, the shift's grid and its
    // tools, the options and the lot button, then the panel.
    ui::tabAfter(Command2,
                 {cmdDel,       cmdClFrame, DataGrid1,       Command7, DataGridInwards, chkSerachMode, Combo1, Command5,
                  Command6,     chkSkipSNF, Check1,          Check2,   Text1,           Check3,        Check4, Command4,
                  cmdAutoLiter, cmdAutoFat, cmdPrinterOnOff, Command3, Command1,        cmdAutoSetting});

    // These connections are made before Form_Load runs, so a tick it sets already calls its
    // handler.
    on(cmdGo, &QPushButton::clicked, &frmCollectionFatSNFLtr::cmdGo_Click);
    on(Command7, &QPushButton::clicked, &frmCollectionFatSNFLtr::Command7_Click);
    on(Command6, &QPushButton::clicked, &frmCollectionFatSNFLtr::Command6_Click);
    on(Command4, &QPushButton::clicked, &frmCollectionFatSNFLtr::Command4_Click);
    on(Command2, &QPushButton::clicked, &frmCollectionFatSNFLtr::Command2_Click);
    on(cmdDel, &QPushButton::clicked, &frmCollectionFatSNFLtr::cmdDel_Click);
    on(cmdClFrame, &QPushButton::clicked, &frmCollectionFatSNFLtr::cmdClFrame_Click);
    on(cmdPrinterOnOff, &QPushButton::clicked, &frmCollectionFatSNFLtr::cmdPrinterOnOff_Click);
    // Clearing comes before closing because it also empties the entry lines in the store, which
    // would otherwise outlast the screen. Esc does the same.
    on(Command1, &QPushButton::clicked, [this] {
        ClearEntryFields();
        reject();
    });
    on(cmdAutoSetting, &QPushButton::clicked, [this] { runShortcut(kSettingsButton); });
    on(Command3, &QPushButton::clicked, [this] {
        // As after any screen opened from here, the next save reads the shift again.
        m_shiftView.inStep = false;
        m_shiftView.sumsRead = false;
        ScreenRegistry::openModal(QStringLiteral("frmAbsenseMemberCollection"), this);
    });
    on(chkSkipSNF, &QCheckBox::toggled, &frmCollectionFatSNFLtr::chkSkipSNF_Click);
    connectSwitches();
    connectShiftGrid();

    // The device code works on the screen through these callbacks. They capture this, and the
    // screen owns m_devices, so they must not be kept by anything that outlives the screen.
    PouringHost host = snfDeviceHost();
    host.editingSaved = [this] { return EditFlag; };
    host.GetFatSnfRate = [this] { guarded([this] { GetFatSnfRate(); }); };
    host.snfLeave = [this] { guarded([this] { snfLeaveSteps(); }); };
    host.save = [this] { guarded([this] { cmdGo_Click(); }); };
    // Has to exist before Form_Load, which sets up the ports through it. It is given the can boxes
    // of the lot frame besides the host for the main row.
    m_devices = std::make_unique<FatFirstDevices>(std::move(host), txtLtr1, txtFat1);

    guarded([this] { Form_Load(); });
    m_loading = false;
    maskDate->setFocus();
}

// Defined here, where FatFirstDevices is a complete type, as destroying m_devices requires.
frmCollectionFatSNFLtr::~frmCollectionFatSNFLtr() = default;

FatFirstDevices& frmCollectionFatSNFLtr::devices()
{
    return *m_devices;
}

// The screen holds no copy of the settings: each step asks for them again, so a change made
// through the settings button counts from the next step on. cmdGo_Click asks once and uses the
// same values from the save to the receipt.
PouringSettings frmCollectionFatSNFLtr::settings() const
{
    return readPouringSettings(runtime().gConnection, runtime().gCompanyId);
}

void frmCollectionFatSNFLtr::Form_Load()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    if (rt.gEditionCode != QLatin1String("PS")) {
        lblF4->hide();
        lblMilkSales->hide();
    }
    // With SNF switched off for the installation the tick is set and then hidden, so that it
    // cannot be taken away on this screen.
    if (rt.gSnfMode == kNoSnf) {
        chkSkipSNF->setChecked(true);
        chkSkipSNF->hide();
    }
    // Called directly because setChecked emits toggled only on a change. With the box unticked
    // from the start, nothing else would put the litres in their place.
    chkSkipSNF_Click();
    maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    lblCompanyName->setText(rt.gSocietyName);
    BindShiftGrid();
    // While this is YES, entering the date box locks the row again. cmdClFrame_Click sets it to
    // NO.
    LotFrameFlag = QStringLiteral("YES");
    showPricing(settings().fatRateType == FatAndSnfPricing);
    m_devices->pouring().setUpPorts();
    // The copy is emptied before the grid is refreshed, so that rows left from earlier use do not
    // show before a shift has been entered.
    collection::clearPouringsCopy(db);
    RefreshShiftGrid();
    FillMemberNames();
    // The tick is passed to leaveSnf as clrFromSnf each time the SNF step runs.
    if (settings::value(QString::fromLatin1(settings::kStartWithClrFromSnf)).toBool())
        Check1->setChecked(true);
    cmdAutoFat->setText(rt.gAutoFat == Yes ? SwitchOn : SwitchOff);
    // That analyser fills fat, CLR and SNF from its stream on the scale port.
    if (m_devices->pouring().openScalePortStream())
        for (QLineEdit* e : {txtFat, txtCLR, txtSNF})
            e->setEnabled(false);
    cmdAutoLiter->setText(rt.gAutoLiters == Yes ? SwitchOn : SwitchOff);
    ShowPouringTime();
    lockRow();
    // Has to follow lockRow: the shift is needed before the rest of the row can be used, so its
    // box is opened again.
    txtTime->setEnabled(true);
}

void frmCollectionFatSNFLtr::closePorts()
{
    m_devices->pouring().closePorts();
}

// The box is also the timer's context object, so a shot still waiting when the box is destroyed is
// dropped.
void frmCollectionFatSNFLtr::SelectTextBox(QLineEdit* box)
{
    // After the focus change is over, which would otherwise set its own selection.
    QTimer::singleShot(0, box, [box] { selectWholeText(box); });
}

void frmCollectionFatSNFLtr::txtLiters_GotFocus()
{
    guarded([this] { m_devices->pouring().ReadScaleLitres(); });
}

void frmCollectionFatSNFLtr::txtFat_GotFocus()
{
    guarded([this] { m_devices->pouring().ReadAnalyserFat(); });
}

// The can boxes ask their device for a reading on entry, as txtLiters and txtFat do in handlers of
// their own. The other boxes listed here have their text selected, so typing replaces it.
void frmCollectionFatSNFLtr::enterOther(QWidget* w)
{
    if (w == txtLtr1) {
        guarded([this] { m_devices->ReadCanLitres(); });
    } else if (w == txtFat1) {
        guarded([this] { m_devices->ReadCanFat(); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w);
               e && (e == txtCLR || e == txtSNF || e == txtRate || e == txtClr1 || e == txtSnf1)) {
        SelectTextBox(e);
    }
}

// A box that needs steps on leaving and has no handler elsewhere is entered in this table; a
// widget that is not in it is ignored.
void frmCollectionFatSNFLtr::leaveOther(QWidget* w)
{
    const std::pair<QWidget*, void (frmCollectionFatSNFLtr::*)()> handlers[] = {
        {txtCLR, &frmCollectionFatSNFLtr::txtCLR_LostFocus},   {txtSNF, &frmCollectionFatSNFLtr::txtSNF_LostFocus},
        {txtSrNo, &frmCollectionFatSNFLtr::txtSrNo_LostFocus}, {txtClr1, &frmCollectionFatSNFLtr::txtClr1_LostFocus},
        {txtSnf1, &frmCollectionFatSNFLtr::txtSnf1_LostFocus},
    };
    for (const auto& [box, handler] : handlers)
        if (w == box)
            (this->*handler)();
}

// Marks a move backwards through the row. txtCollectionNo_LostFocus and rateLeaveSteps test the
// flag to skip their forward checks, and keyPress tests it for the animal box. Each of them resets
// it, so it counts for one step.
void frmCollectionFatSNFLtr::steppingBack()
{
    BackStep = 1;
}

// True means the key is used up and does not reach the box. numericKey answers whether a key may
// pass, hence the negation. Its second argument is false for the member and line numbers and true
// for measured values and the rate.
bool frmCollectionFatSNFLtr::keyPress(QWidget* w, QKeyEvent* e)
{
    if (w == txtTime)
        return wordBoxKey(txtTime, e, Morning, Evening);
    if (w == txtAnimal) {
        // Back from a step to the member box: this key is no choice.
        if (BackStep != 0) {
            // Whichever key comes first uses the flag up. Just 1 and 2 are swallowed here, so
            // pressing one of them again makes the choice.
            BackStep = 0;
            if (e->text() == QLatin1String("1") || e->text() == QLatin1String("2"))
                return true;
        }
        return wordBoxKey(txtAnimal, e, Cow, Buffalo);
    }
    if (w == txtCollectionNo)
        return collectionNoKey(txtCollectionNo, e);
    if (w == txtMemberNo) {
        setBackColour(txtMemberNo, vbColour(kFocusColour));
        return !numericKey(e, false);
    }
    if (w == txtSrNo)
        return !numericKey(e, false);
    if (w == txtLiters || w == txtFat || w == txtCLR || w == txtSNF || w == txtRate || w == txtLtr1 || w == txtFat1 ||
        w == txtClr1 || w == txtSnf1)
        return !numericKey(e, true);
    return false;
}

bool frmCollectionFatSNFLtr::Form_KeyDown(QKeyEvent* e)
{
    // Has to come before the general Esc below, which clears the row and closes the whole screen.
    if (e->key() == Qt::Key_Escape && FrameLotCollection->isVisible()) {
        // Esc in the lot frame closes the frame only; the pouring and its cans stay.
        cmdClFrame_Click();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        ClearEntryFields();
        reject();
        return true;
    }
    // F10 is used up in every box but deletes only from the member box.
    if (e->key() == Qt::Key_F10) {
        if (focusWidget() == txtMemberNo) {
            Command7_Click();
            // The flag stands for the member box's exit, which the move to the number box skips already.
            if (redirectPending())
                BackStep = 0;
        }
        return true;
    }
    // F10 has been dealt with above, so F7 is the one key of this range that is passed on
    // unhandled.
    if (e->key() >= Qt::Key_F2 && e->key() <= Qt::Key_F12 && e->key() != Qt::Key_F7) {
        runShortcut(e->key());
        // F3 opens a screen of the Master list, after which the member names may have changed, so
        // the list is filled again.
        if (e->key() == Qt::Key_F3)
            FillMemberNames();
        return true;
    }
    return false;
}

void frmCollectionFatSNFLtr::maskDate_GotFocus()
{
    RunTimeState& rt = runtime();
    // An unset date becomes today's in the shared run-time state, not just in this box, so other
    // code that reads gAppDate gets it too.
    if (!rt.gAppDate.isValid())
        rt.gAppDate = Clock::today();
    maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    // Once the lot frame has been closed the row stays open.
    if (LotFrameFlag == QLatin1String("NO"))
        return;
    lockRow();
    // Delayed until the focus change is over, for the reason given in SelectTextBox.
    if (entryDate().isValid())
        QTimer::singleShot(0, maskDate, [this] { maskDate->selectAll(); });
}

// Loads a shift once date and shift word are both valid; otherwise the focus goes back to the box
// at fault and nothing is read. Command6_Click also calls this to load the shift again after
// deleting it.
void frmCollectionFatSNFLtr::txtTime_LostFocus()
{
    if (!entryDate().isValid()) {
        if (maskDate->isEnabled())
            focusTo(maskDate);
        return;
    }
    lblFooter->clear();
    if (shift() != Morning && shift() != Evening) {
        if (txtTime->isEnabled() && !leavingShiftBack())
            focusTo(txtTime);
        return;
    }
    PouringStore s = store();
    // Kept in a member as well as in the box, so that txtCollectionNo_LostFocus can put it back
    // over a number that cannot be used.
    NextCollectionNo = s.nextSavedNumber(entryDate(), shift());
    txtCollectionNo->setText(QString::number(NextCollectionNo));
    if (runtime().gSnfMode == kNoSnf)
        chkSkipSNF->setChecked(true);
    showShift(s, settings().showCollectionDetails == Yes);
}

// Decides between a new and a saved pouring. A step back ends it early, and a saved number fills
// the row for editing. For any other number the proposal is put back.
void frmCollectionFatSNFLtr::txtCollectionNo_LostFocus()
{
    ShowPouringTime();
    if (BackStep == 1) {
        BackStep = 0;
        return;
    }
    const QString text = txtCollectionNo->text().trimmed();
    // A value of 0, which an empty box gives as well, abandons the row: the boxes are cleared and
    // the next number is proposed again. Text that is not a number, tested below, only brings the
    // focus back and leaves the other boxes alone.
    if (n::val(text) == 0) {
        ClearEntryFields();
        txtCollectionNo->setText(QString::number(NextCollectionNo));
        if (txtCollectionNo->isEnabled())
            focusTo(txtCollectionNo);
        return;
    }
    if (!n::isNumeric(text)) {
        if (txtCollectionNo->isEnabled())
            focusTo(txtCollectionNo);
        return;
    }
    PouringStore s = store();
    const auto p = s.recall(entryDate(), shift(), int(n::val(text)));
    // A number without a saved pouring is not taken as typed. With NextCollectionNo at 8, entering
    // 50 puts 8 back and the row goes on as a new pouring without entry lines.
    if (!p) {
        txtCollectionNo->setText(QString::number(NextCollectionNo));
        s.clearEntryLines();
        return;
    }
    // Marks the row as a saved pouring being edited, which the device code can ask through
    // editingSaved. ClearEntryFields resets it.
    EditFlag = 1;
    showRecalled(*p);
    // The saved commissions become the over-rates again, so saving the pouring unchanged writes
    // the same ones. Leaving the fat box replaces them.
    CowOverRate = p->cowCommission;
    BuffOverRate = p->buffCommission;
}

void frmCollectionFatSNFLtr::txtMemberNo_GotFocus()
{
    SelectTextBox(txtMemberNo);
    // F10 deletes the pouring shown, so its prompt appears only when a member's name is in the
    // row. The prompts below are shown in either case.
    if (!ComboMemberName->currentText().trimmed().isEmpty()) {
        lblF10->show();
        lblDelete->show();
    }
    lblF9->show();
    lblSearch->show();
}

void frmCollectionFatSNFLtr::txtMemberNo_LostFocus()
{
    // The fat box is passed along because it is the first quality box, which follows the member's
    // part of the row here.
    memberNoLeft(BackStep, txtFat);
}

// Fills in the company's fixed fat and SNF. It does nothing when fat comes from an analyser, or
// when the row already has an amount, whose quality would be overwritten. Any animal other than
// cow, an empty box included, gets the buffalo's values.
void frmCollectionFatSNFLtr::applyFixedQuality()
{
    if (runtime().gAutoFat == Yes || boxNumber(txtAmount) > 0)
        return;
    const bool cow = txtAnimal->text().trimmed() == Cow;
    txtFat->setText(n::plainText(cow ? FixFatCow : FixFatBuff));
    txtSNF->setText(n::plainText(cow ? FixSnfCow : FixSnfBuff));
}

void frmCollectionFatSNFLtr::FillMemberNames()
{
    fillMemberNames(ComboMemberName, runtime().gConnection);
}

// Litres still at 0 are asked for before anything else, whatever target was given. If the chosen
// box is disabled the focus is not moved.
void frmCollectionFatSNFLtr::moveOnFromQuality(QWidget* target)
{
    if (boxNumber(txtLiters) == 0 && txtLiters->isEnabled())
        focusTo(txtLiters);
    else if (target->isEnabled())
        focusTo(target);
}

// Works out where to go after the fat. Without an animal it goes back to that box. In manual entry
// it moves on to CLR or SNF, and with SNF skipped it prices at once. With a polled analyser it
// runs the SNF and rate steps itself. Several branches set the focus and return, so their order
// decides which one wins.
void frmCollectionFatSNFLtr::txtFat_LostFocus()
{
    RunTimeState& rt = runtime();
    // Reset first, so that with the over-rate setting off no rate of an earlier pouring is saved
    // with this one.
    CowOverRate = 0;
    BuffOverRate = 0;
    if (txtAnimal->text().trimmed().isEmpty()) {
        txtAnimal->setEnabled(true);
        focusTo(txtAnimal);
        return;
    }
    if (settings().calOverRate == Yes)
        GetMemberOverRate();
    const bool skip = chkSkipSNF->isChecked();
    if (txtSNF->isEnabled()) {
        // Check3 sends the entry through CLR before SNF, so the CLR box is enabled here and comes
        // first.
        if (Check3->isChecked()) {
            txtCLR->setEnabled(true);
            focusTo(txtCLR);
            return;
        }
        if (!skip)
            focusTo(txtSNF);
    }
    if (rt.gSnfMode == kYesSnf) {
        // In manual entry the SNF step normally runs when its box is left. With SNF skipped that
        // box is not visited, so the step is run here to get a rate.
        if (rt.gAutoFat != Yes && txtSNF->isEnabled()) {
            if (skip)
                snfLeaveSteps();
            return;
        }
        // A polled analyser has delivered its readings together, so the SNF and rate steps run
        // without visiting their boxes, and the focus goes to the litres or straight to the save
        // button.
        if (devices::analyserPolled(rt.gLactoScanner) && boxNumber(txtFat) > 0) {
            snfLeaveSteps();
            if (txtRate->isEnabled() && boxNumber(txtRate) > 0)
                rateLeaveSteps();
            if (cmdGo->isEnabled()) {
                moveOnFromQuality(cmdGo);
                return;
            }
        }
    }
    // Automatic fat without a reading: the analyser is read once more and the focus stays here, so
    // the row does not go on with a fat of 0.
    if (rt.gAutoFat == Yes && boxNumber(txtFat) <= 0 && txtFat->isEnabled()) {
        m_devices->pouring().ReadLitresAndFatW();
        focusTo(txtFat);
        return;
    }
    // Past this block SNF is either switched off or skipped; an entry with SNF ends here, waiting
    // in the CLR or SNF box.
    if (rt.gSnfMode != kNoSnf) {
        if (Check3->isChecked() && txtCLR->isEnabled()) {
            focusTo(txtCLR);
            return;
        }
        if (!skip)
            return;
    }
    // Figures left from before would be priced, so both are set to 0 ahead of the SNF step, which
    // still has to run because it fetches the rate.
    txtCLR->setText(QStringLiteral("0"));
    txtSNF->setText(QStringLiteral("0"));
    snfLeaveSteps();
    moveOnFromQuality(txtRate);
}

// leaveClr gets both texts, the fat and whether the company prices by fat and SNF. It returns the
// text for both boxes, so leaving CLR can change SNF too.
void frmCollectionFatSNFLtr::txtCLR_LostFocus()
{
    const ClrLeave out =
        leaveClr(txtCLR->text(), txtSNF->text(), boxNumber(txtFat), settings().fatRateType == FatAndSnfPricing);
    txtCLR->setText(out.clr);
    txtSNF->setText(out.snf);
}

void frmCollectionFatSNFLtr::txtSNF_LostFocus()
{
    snfLeaveSteps();
}

// Shared by the SNF box, the fat box and the device code. leaveSnf decides on the texts of CLR and
// SNF from what is collected here. They must be written back before the rate is fetched, because
// GetFatSnfRate reads the SNF from its box.
void frmCollectionFatSNFLtr::snfLeaveSteps()
{
    RunTimeState& rt = runtime();
    SnfLeaveInput in;
    in.clr = txtCLR->text();
    in.snf = txtSNF->text();
    in.fat = boxNumber(txtFat);
    in.fatAndSnfPricing = settings().fatRateType == FatAndSnfPricing;
    in.clrFromSnf = Check1->isChecked();
    // True only if fat is taken automatically and the analyser streams on the scale port; either
    // condition alone is not enough.
    in.analyserGivesClr = rt.gAutoFat == Yes && devices::streamsOnScalePort(rt.gWeighScale);
    // The fixed SNF of the pouring's own animal.
    in.fixSnf = fixedSnfFor(txtAnimal->text(), FixSnfCow, FixSnfBuff);
    const SnfLeave out = leaveSnf(in);
    txtCLR->setText(out.clr);
    txtSNF->setText(out.snf);
    GetFatSnfRate();
}

// The rate depends on animal, city, date, fat and SNF, so a change to one of them needs this call
// again. A rate of 0 is shown as 0 without decimals, and rateLeaveSteps then keeps the focus in
// the rate box if a fat is entered.
void frmCollectionFatSNFLtr::GetFatSnfRate()
{
    const double rate = rates::GetFatSnfRate(runtime().gConnection, txtAnimal->text(), lblCity->text().trimmed(),
                                             entryDate(), boxNumber(txtFat), boxNumber(txtSNF));
    txtRate->setText(rate == 0 ? QStringLiteral("0") : n::format(rate, 2));
}

// Needs member, fat and litres in their boxes and sets both over-rates together. Without an animal
// it returns early and leaves the earlier values, so callers that need a clean start set them to 0
// first.
void frmCollectionFatSNFLtr::GetMemberOverRate()
{
    if (txtAnimal->text().trimmed().isEmpty())
        return;
    const OverRate o = collection::GetMemberOverRate(runtime().gConnection, txtAnimal->text(),
                                                     qint64(boxNumber(txtMemberNo)), boxNumber(txtFat),
                                                     boxNumber(txtLiters));
    CowOverRate = o.cow;
    BuffOverRate = o.buff;
}

void frmCollectionFatSNFLtr::txtLiters_LostFocus()
{
    // If the litres are not accepted, neither the extra rate nor the over-rate is worked out from
    // them.
    if (!litresTaken())
        return;
    showExtraRate();
    // The litres come after the fat here: the over-rate is worked out again from the litres entered.
    if (settings().calOverRate == Yes)
        GetMemberOverRate();
}

// Shows the member's extra rate and what it makes for the litres entered: 10 litres at 0.5 give
// 5.00. With a rate of 0 the three labels are reset and hidden. This is display only; txtAmount is
// not changed here.
void frmCollectionFatSNFLtr::showExtraRate()
{
    const double rate = transportRateFor(runtime().gConnection, txtAnimal->text(), qint64(boxNumber(txtMemberNo)),
                                         boxNumber(txtLiters));
    const bool shown = rate > 0;
    lblExtraRate->setText(shown ? n::plainText(rate) : QStringLiteral("0"));
    lblExtraAmt->setText(shown ? n::format(n::viaPlainText(boxNumber(txtLiters) * rate), 2) : QStringLiteral("0"));
    for (QWidget* w : {static_cast<QWidget*>(lblJadadarLabel), static_cast<QWidget*>(lblExtraRate),
                       static_cast<QWidget*>(lblExtraAmt)})
        w->setVisible(shown);
}

void frmCollectionFatSNFLtr::txtRate_LostFocus()
{
    rateLeaveSteps();
}

// With a fat entered, a rate of 0 is not let through: the focus returns and the amount is not
// worked out. Without a fat, or on a step back, the rate may be 0 and the amount follows from it.
// txtFat_LostFocus calls this too when an analyser has filled the row.
void frmCollectionFatSNFLtr::rateLeaveSteps()
{
    if (boxNumber(txtFat) != 0 && BackStep == 0) {
        if (boxNumber(txtRate) == 0) {
            txtRate->setText(QStringLiteral("0.00"));
            if (txtRate->isEnabled())
                focusTo(txtRate);
            return;
        }
        txtRate->setText(n::format(boxNumber(txtRate), 2));
    } else {
        BackStep = 0;
    }
    txtAmount->setText(amountText(boxNumber(txtRate), boxNumber(txtLiters)));
}

void frmCollectionFatSNFLtr::chkSkipSNF_Click()
{
    // The litres follow the quality boxes: they move with them.
    const bool skipped = chkSkipSNF->isChecked();
    place(lblLiters, litresLeft(skipped), 1500, 1000, 340);
    place(txtLiters, litresLeft(skipped), 1860, 1000, 400);
    // The button is 400 wide under a box of 1000, so an offset of 300 centres it. It has to move
    // with the box, or it would stand under another column.
    place(cmdLtrOrder, litresLeft(skipped) + 300, 2280, 400, 300);
    placeSkipSnf();
}

// Saves the row and prepares the next one. The order matters: refusals come before the save, the
// message to the member before the boxes are cleared, and the grid is updated before the totals
// are worked out.
void frmCollectionFatSNFLtr::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    const SaveRefusalBoxes boxes{this,      maskDate,        txtMemberNo, txtAnimal,
                                 txtLiters, txtCollectionNo, Text1,       [this] { ClearEntryFields(); }};
    if (refusedUnsaved(boxes))
        return;
    ShowPouringTime();
    const Pouring p = pouringOnScreen(CowOverRate, BuffOverRate);
    const PouringSettings s = settings();
    PouringStore ps = store();
    const SaveOutcome outcome = ps.save(p, s);
    // A refused save returns with the row as it stands on the screen, unless refuseSave itself
    // uses the clearing callback passed in boxes.
    if (refuseSave(outcome, p, rt.gAccountingYear, boxes))
        return;
    // Has to run before ClearEntryFields, which empties the mobile number and the member's boxes.
    textTheMember();
    Text1->clear();
    // Only a plain Saved may add a single row. For other outcomes the append is not even tried,
    // and like a grid that is out of step they lead to a full reload.
    if (outcome != SaveOutcome::Saved ||
        !appendSavedPouring(DataGridInwards, rt.gConnection, rt.gCompanyId, p, m_shiftView))
        RefreshShiftGrid();
    // The scale is set for the next member only if litres are read from it.
    if (rt.gAutoLiters == Yes)
        m_devices->pouring().TareScale();
    ClearEntryFields();
    if (s.showCollectionDetails == Yes) {
        CalShiftLitres();
        CalShiftAvg();
    }
    // Asked after the save, so the pouring just stored counts. Date and shift come from p, the
    // pouring that was saved.
    NextCollectionNo = ps.nextNumber(p.date, p.shift);
    txtCollectionNo->setText(QString::number(NextCollectionNo));
    txtAnimal->setEnabled(true);
    printReceipt(s);
    focusTo(txtCollectionNo);
}

void frmCollectionFatSNFLtr::printReceipt(const PouringSettings& s)
{
    // The company's setting decides first; the screen's switch only while it is open. The receipt type
    // alone names the layout here.
    if (s.printStatus == No || cmdPrinterOnOff->text() != PrinterOn)
        return;
    printPouringReceipt(this, s);
}

void frmCollectionFatSNFLtr::cmdPrinterOnOff_Click()
{
    cmdPrinterOnOff->setText(cmdPrinterOnOff->text() == PrinterOn ? PrinterOff : PrinterOn);
}

// The flags are cleared even if the key opens nothing or only the calculator; that costs one full
// reload at the next save. They are cleared before the call because the screen is opened modally
// inside it.
void frmCollectionFatSNFLtr::runShortcut(int key)
{
    // The screen opened may have used the working copy for its own rows.
    m_shiftView.inStep = false;
    m_shiftView.sumsRead = false;
    runPouringShortcut(this, key, false);
}

// Reloads the grid before the totals are worked out, so that the deleted pouring is in neither.
void frmCollectionFatSNFLtr::afterDelete()
{
    RefreshShiftGrid();
    ClearEntryFields();
    CalShiftLitres();
    // The proposal; the kept next number stays, so leaving a free proposal takes that one.
    txtCollectionNo->setText(QString::number(store().nextNumber(entryDate(), shift())));
    if (txtCollectionNo->isEnabled())
        focusTo(txtCollectionNo);
}

void frmCollectionFatSNFLtr::Command7_Click()
{
    deleteShown(settings());
}

// Deletes the whole shift after a question. If the store answers Paid, the user is told and the
// screen stays as it is.
void frmCollectionFatSNFLtr::Command6_Click()
{
    if (!MessageService::plainAsk(DeleteAllQuestion, QString(), this))
        return;
    // Without a date and a shift word no pouring can be named.
    if (!entryDate().isValid() || (shift() != Morning && shift() != Evening))
        return;
    if (store().deleteShift(entryDate(), shift(), settings()) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    // The leave steps of the shift box do the reload: they propose the next number and show the
    // shift afresh.
    txtTime_LostFocus();
}

// Leaves date, shift and collection number alone, so callers that want a new number write it
// themselves afterwards. Besides the boxes it ends the editing of a saved pouring and empties the
// entry lines in the store.
void frmCollectionFatSNFLtr::ClearEntryFields()
{
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate, txtAmount, txtCLR, txtSNF})
        e->clear();
    setComboText(ComboMemberName, QString());
    lblMobileNo->clear();
    lblCity->clear();
    EditFlag = 0;
    // A recalled pouring's over-rate must not go with the next one.
    CowOverRate = 0;
    BuffOverRate = 0;
    store().clearEntryLines();
    // The lines were just removed from the store, so an open lot frame has to be filled again. A
    // closed one is filled by Command4_Click when it opens.
    if (FrameLotCollection->isVisible())
        FillGrid();
}

// The lot frame.

void frmCollectionFatSNFLtr::Command4_Click()
{
    FrameLotCollection->show();
    FrameLotCollection->raise();
    FillGrid();
    if (txtSrNo->isEnabled())
        focusTo(txtSrNo);
}

// Widths and alignment go by position in kLotGridQuery, so a change to its column order has to be
// followed here. Columns after the fifth keep the grid's defaults.
void frmCollectionFatSNFLtr::FillGrid()
{
    Database& db = runtime().gConnection;
    DataGrid1->setQuery(db, kLotGridQuery);
    const int widths[] = {1000, 900, 900, 900, 900};
    for (int c = 0; c < DataGrid1->columns() && c < 5; ++c) {
        DataGrid1->setColumnWidthTwips(c, widths[c]);
        DataGrid1->setColumnAlignment(c, (c == 2 || c == 4) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmCollectionFatSNFLtr::emptyLotBoxes()
{
    for (QLineEdit* e : {txtSrNo, txtLotNo, txtLtr1, txtFat1, txtClr1, txtSnf1})
        e->clear();
}

// An existing line number brings the can back into the boxes, so saving it again works on that
// line. For a new line the measured values are emptied, while the lot number stays as it is.
void frmCollectionFatSNFLtr::txtSrNo_LostFocus()
{
    LotLines lots(runtime().gConnection, runtime().gCompanyId);
    const auto line = lots.find(entryDate(), shift(), int(boxNumber(txtSrNo)));
    if (!line) {
        // A number typed for a line that does not exist becomes the next free one.
        txtSrNo->setText(QString::number(lots.nextLine(entryDate(), shift())));
        for (QLineEdit* e : {txtLtr1, txtFat1, txtClr1, txtSnf1})
            e->clear();
        return;
    }
    txtLotNo->setText(line->lot);
    txtLtr1->setText(n::plainText(line->liters));
    txtFat1->setText(n::plainText(line->fat));
    txtClr1->setText(n::plainText(line->clr));
    txtSnf1->setText(n::plainText(line->snf));
}

void frmCollectionFatSNFLtr::txtClr1_LostFocus()
{
    // A can's CLR always gives its SNF, whatever the company prices by.
    const ClrLeave out = leaveClr(txtClr1->text(), txtSnf1->text(), boxNumber(txtFat1), true);
    txtClr1->setText(out.clr);
    txtSnf1->setText(out.snf);
}

// The counterpart of txtClr1_LostFocus: an SNF above 0 replaces the CLR with the one worked out
// from SNF and fat. At 0, which text that is not a number also becomes, the CLR is kept.
void frmCollectionFatSNFLtr::txtSnf1_LostFocus()
{
    if (!n::isNumeric(txtSnf1->text().trimmed()))
        txtSnf1->setText(QStringLiteral("0"));
    const double snf = boxNumber(txtSnf1);
    if (snf > 0)
        txtClr1->setText(qualityText(clrFromSnf(snf, boxNumber(txtFat1))));
}

// Saves one can under the pouring that the main row shows, so date, shift, number, member and
// animal should be entered before the frame is used. The totals are read from the stored lines,
// which is why the boxes may be emptied before CalLotTotals.
void frmCollectionFatSNFLtr::Command2_Click()
{
    RunTimeState& rt = runtime();
    LotLines lots(rt.gConnection, rt.gCompanyId);
    LotPouring p{entryDate(),
                 shift(),
                 int(boxNumber(txtCollectionNo)),
                 qint64(boxNumber(txtMemberNo)),
                 ComboMemberName->currentText(),
                 txtAnimal->text(),
                 lblActualCollectionTime->text(),
                 lblCity->text()};
    lots.save(p, {int(boxNumber(txtSrNo)), txtLotNo->text(), boxNumber(txtLtr1), boxNumber(txtFat1), boxNumber(txtClr1),
                  boxNumber(txtSnf1)});
    FillGrid();
    emptyLotBoxes();
    if (txtSrNo->isEnabled())
        focusTo(txtSrNo);
    CalLotTotals();
    // Only the can's share of the scale is reset here, through FatFirstDevices; cmdGo_Click resets
    // the scale for the whole pouring.
    if (rt.gAutoLiters == Yes)
        m_devices->TareScaleForCan();
}

void frmCollectionFatSNFLtr::cmdDel_Click()
{
    // Without a line number there is nothing to delete, and the boxes keep what was typed.
    if (boxNumber(txtSrNo) != 0) {
        LotLines(runtime().gConnection, runtime().gCompanyId).remove(int(boxNumber(txtSrNo)));
        FillGrid();
        CalLotTotals();
        emptyLotBoxes();
    }
    if (txtSrNo->isEnabled())
        focusTo(txtSrNo);
}

// Overwrites litres, fat and SNF of the main row with the totals of the stored lines, whatever was
// typed there. CLR and rate are not touched; they follow when the SNF step runs after the frame is
// closed.
void frmCollectionFatSNFLtr::CalLotTotals()
{
    const LotTotals t = collection::CalLotTotals(LotLines(runtime().gConnection, runtime().gCompanyId).lines());
    // The litres keep the litres box's two decimals.
    txtLiters->setText(n::format(t.liters, 2));
    txtFat->setText(n::format(t.fat, 1));
    txtSNF->setText(n::format(t.snf, 1));
}

// Hands the cans' totals over to the main row. Esc in the frame comes here as well.
void frmCollectionFatSNFLtr::cmdClFrame_Click()
{
    LotFrameFlag = QStringLiteral("NO");
    // The totals were written without leaving the fat and litres boxes, so the over-rate their
    // leave handlers would work out is worked out here.
    if (settings().calOverRate == Yes) {
        GetMemberOverRate();
    } else {
        CowOverRate = 0;
        BuffOverRate = 0;
    }
    // The SNF box prices the cans' quality; where it is hidden the fat box routes on as usual. The focus
    // leaves the frame before it hides, so it never falls on a box on its own.
    QWidget* next = txtSNF->isVisible() && txtSNF->isEnabled() ? static_cast<QWidget*>(txtSNF) : txtFat;
    if (next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
    FrameLotCollection->hide();
}

} // namespace kovrel
