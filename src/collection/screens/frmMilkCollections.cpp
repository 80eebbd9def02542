/*
 * Runs the milk collection entry screen for pouring by fat rate, one shift at a time. Date and
 * shift come first, and leaving the shift box loads that shift into a working copy which feeds the
 * grid and the totals. The operator then goes through number, member, animal, litres, fat and
 * rate. Leave handlers check each box, look up the rate and either send the focus back or let it
 * go on. The save button stores the row, reloads the figures and prints a receipt. A second view,
 * laid over the entry area, lists one member's pourings between two dates and opens the statement.
 * Focus drives nearly everything here, so the order of focus moves matters as much as the order of
 * calls.
 */
#include "collection/screens/frmMilkCollections.h"

#include "collection/QualityRules.h"
#include "collection/ShiftTotals.h"
#include "collection/Words.h"
#include "collection/WorkingCopies.h"
#include "collection/screens/PouringDevices.h"
#include "collection/screens/PouringEntry.h"
#include "collection/screens/PouringShortcuts.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Installation.h"
#include "core/Numbers.h"
#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "members/MemberLookup.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "rates/DatedCharts.h"
#include "reports/MilkStatement.h"
#include "settings/ReceiptLayouts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>

namespace kovrel {

using namespace collection;
namespace n = numbers;

namespace {

const QString kNoChart = QStringLiteral("Fat rate chart not found");
const QString kNoRecords = QStringLiteral("No Records");
const QString kMaxRateKey = QStringLiteral("FatOnly/MaxRate");
// Background of the range view's boxes while they do not hold the focus. The entry row takes its
// own colour from m_look instead.
const long kFieldColour = 13221807;

using ui::box;
using ui::numericKey;
using ui::place;

// The patterns in this file are plain ASCII literals, so fromLatin1 turns them into a QString
// without loss.
QString fmt(double v, const char* pattern)
{
    return n::formatPattern(v, QString::fromLatin1(pattern));
}

// A date box's date: the mask filled, a date, and a month position of at most 12.
QDate dateOf(const MaskedEdit* box)
{
    // Characters 3 and 4 hold the month, as in dd/MM/yyyy: a text of 15/13/2024 gives 13 and is
    // turned down before any parsing. An invalid QDate is the answer for every refusal, and
    // callers test it with isValid().
    const QString text = box->legacyText();
    if (box->isBlank() || text.mid(3, 2).toInt() > 12)
        return {};
    return dates::parseDateText(text);
}

} // namespace

// The highest rate an operator may type. A setting that is missing, not a number, zero or negative
// falls back to 60, so a bad setting can neither lift the cap nor block every typed rate. A stored
// 45.5 gives 45.5.
double frmMilkCollections::maxTypedRate()
{
    const QVariant v = settings::value(kMaxRateKey);
    bool ok = false;
    const double cap = v.toDouble(&ok);
    return ok && cap > 0 ? cap : 60;
}

frmMilkCollections::frmMilkCollections(QWidget* parent) : frmMilkCollections(Look(), parent) {}

// Builds every widget first, then the tab order, colours and signals, then the devices, and runs
// Form_Load last because that method touches nearly all of them. A caller that wants its own
// arrangement passes a Look with ownLayout off and places the entry widgets itself.
frmMilkCollections::frmMilkCollections(const Look& look, QWidget* parent) : PouringScreen(parent), m_look(look)
{
    setObjectName(QStringLiteral("frmMilkCollections"));
    setCaption(QStringLiteral(" dUQa saMklana"));
    setFixedSize(twips(15360), twips(10500));

    lblFormTitle = pouringLabel(this, QStringLiteral(" dUQa saMklana"));
    useMarathiFont(lblFormTitle, 18);
    lblCompanyTitle = pouringLabel(this, QString());
    useMarathiFont(lblCompanyTitle, 16);
    lblAcYear = pouringLabel(this, QString(), false);

    maskDate = new MaskedEdit(this);
    useLatinFont(maskDate, 12);
    txtTime = box(this, 10, true);
    txtTime->setReadOnly(true);
    txtCollectionNo = box(this, 5);
    txtMemberNo = box(this, 10);
    ComboMemberName = memberList(this);
    txtAnimal = box(this, 10, true);
    txtAnimal->setReadOnly(true);
    txtLiters = box(this, 9);
    txtFat = box(this, 6);
    txtRate = box(this, 9);
    txtAmount = box(this, 13);
    // The amount is always worked out by showAmount and never typed.
    txtAmount->setEnabled(false);
    cmdGo = pouringButton(this, QStringLiteral(" >"), false);
    lblActualCollectionTime = pouringLabel(this, QString(), false);

    lblTotalCowLiters = pouringLabel(this, QString(), false);
    lblTotalBuffLiters = pouringLabel(this, QString(), false);
    lblAvgCowFat = pouringLabel(this, QString(), false);
    lblAvgBuffFat = pouringLabel(this, QString(), false);

    DataGridInwards = new BoundGrid(this);
    useMarathiFont(DataGridInwards->horizontalHeader(), 12);

    cmdAutoLiter = pouringButton(this, SwitchOff);
    cmdAutoFat = pouringButton(this, SwitchOff);
    cmdPrinterOnOff = pouringButton(this, PrinterOn);
    Command3 = pouringButton(this, QStringLiteral("dUQa saMklana nasaNaaro saBaasad"));

    lblFooter = pouringLabel(this, QString());
    // The two labels are taken by reference to the pointer, so the lambda fills the member fields
    // themselves.
    auto legend = [this](QLabel*& key, const char* keyText, QLabel*& caption, const QString& text) {
        key = pouringLabel(this, QString::fromLatin1(keyText), false);
        caption = pouringLabel(this, text);
    };
    legend(lblF3, "F3:", lblMemberForm, QStringLiteral("]%padkacao rijasTr"));
    legend(lblF6, "F6 :", lblUchal, QStringLiteral("]cala"));
    legend(lblF7, "F7:", lblMilk, QStringLiteral("vaOyai@tk dUQa saMklana"));
    legend(lblF9, "F9 :", lblSearch, QStringLiteral("maombar naMbarvaÉna roka^D- SaaoQaNyaasaazI"));
    legend(lblF10, "F10 :", lblDelete, QStringLiteral("roka^D- iDlaIT krNyaasaazI"));
    // These hints belong to keys that work only in the member number box. txtMemberNo_GotFocus
    // shows them and txtMemberNo_LostFocus hides them again.
    for (QLabel* l : {lblF7, lblMilk, lblF9, lblSearch, lblF10, lblDelete})
        l->hide();
    if (m_look.ownLayout) {
        layOut();
    } else {
        // The title labels are still created when the caller does the layout, so code that sets
        // their text needs no null test.
        for (QLabel* l : {lblFormTitle, lblCompanyTitle, lblAcYear})
            l->hide();
    }
    // The range view, over the entry area.
    FrameMilkCollection = new QFrame(this);
    FrameMilkCollection->setFrameShape(QFrame::Box);
    FrameMilkCollection->setAutoFillBackground(true);
    place(FrameMilkCollection, 120, 1100, 14000, 7500);
    QWidget* f = FrameMilkCollection;
    place(pouringLabel(f, QStringLiteral("]%padkacao vaOyai@tk dUQa saMklana")), 120, 60, 6000, 400);
    place(pouringLabel(f, QStringLiteral("idnaaMk")), 120, 520, 900, 360);
    MaskFromDate = new MaskedEdit(f);
    place(MaskFromDate, 1040, 520, 1500, 360);
    place(pouringLabel(f, QStringLiteral("pasaUna")), 2560, 520, 900, 360);
    MaskToDate = new MaskedEdit(f);
    place(MaskToDate, 3480, 520, 1500, 360);
    place(pouringLabel(f, QStringLiteral("pya-Mt")), 5000, 520, 900, 360);
    place(pouringLabel(f, QStringLiteral("maombar naMbar")), 120, 960, 1500, 360);
    txtAccountId = box(f, 10);
    place(txtAccountId, 1640, 960, 900, 360);
    place(pouringLabel(f, QStringLiteral("maombarcao naava")), 2560, 960, 1600, 360);
    cmbAccountName = memberList(f);
    place(cmbAccountName, 4180, 960, 3000, 360);
    cmdGoOn = pouringButton(f, QStringLiteral(">>"), false);
    place(cmdGoOn, 7200, 960, 600, 360);
    DataGridMilk = new BoundGrid(f);
    useMarathiFont(DataGridMilk->horizontalHeader(), 12);
    place(DataGridMilk, 120, 1400, 9000, 4000);
    // The totals table: cow and buffalo by morning, evening and both, each litres, average fat, amount.
    place(pouringLabel(f, QStringLiteral("     dUQa")), 120, 5500, 1100, 330);
    const char* groups[] = {"sakaL", "saMQyaakaL", "ekUNa"};
    const char* heads[] = {"ilaTsa-", "sa. f^T", "r@kma $."};
    for (int g = 0; g < 3; ++g) {
        place(pouringLabel(f, QString::fromLatin1(groups[g])), 1240 + g * 3300, 5500, 3200, 330);
        for (int h = 0; h < 3; ++h)
            place(pouringLabel(f, QString::fromUtf8(heads[h])), 1240 + g * 3300 + h * 1100, 5840, 1080, 330);
    }
    place(pouringLabel(f, Cow), 120, 6180, 1100, 330);
    place(pouringLabel(f, Buffalo), 120, 6520, 1100, 330);
    // Holds addresses of the member pointers because the labels do not exist yet. The indices are
    // animal (cow, buffalo), then part (morning, evening, both), then figure (litres, average fat,
    // amount). setRangeCells uses the same order, so a change here must be made there too.
    QLabel** cells[2][3][3] = {{{&lblCowLitM, &lblCowAvgFatM, &lblCowTotalM},
                                {&lblCowLitE, &lblCowAvgFatE, &lblCowTotalE},
                                {&lblCowTotalLiters, &lblCowTotalAvgFat, &lblCowTotal}},
                               {{&lblBuffLitM, &lblBuffAvgFatM, &lblBuffTotalM},
                                {&lblBuffLitE, &lblBuffAvgFatE, &lblBuffTotalE},
                                {&lblBuffTotalLiters, &lblBuffTotalAvgFat, &lblBuffTotal}}};
    for (int a = 0; a < 2; ++a)
        for (int g = 0; g < 3; ++g)
            for (int h = 0; h < 3; ++h) {
                // A reference to the member pointer, so the new label lands in the field. With a =
                // 1, g = 2, h = 1 it is lblBuffTotalAvgFat, placed at 1240 + 6600 + 1100 = 8940
                // across and 6180 + 340 = 6520 down.
                QLabel*& cell = *cells[a][g][h];
                cell = pouringLabel(f, QString(), false);
                cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                place(cell, 1240 + g * 3300 + h * 1100, 6180 + a * 340, 1080, 330);
            }
    Command1 = pouringButton(f, QStringLiteral("&irpaoT-"));
    place(Command1, 9400, 6900, 1800, 400);
    Command2 = pouringButton(f, QStringLiteral("&baahor"));
    place(Command2, 11300, 6900, 1800, 400);
    FrameMilkCollection->hide();
    // Stays disabled while the range view is hidden. Its leave handler claims the focus back only
    // while the box is enabled, so a hidden box cannot trap the operator.
    MaskFromDate->setEnabled(false);

    const QList<QWidget*> order = {maskDate,  txtTime,   txtCollectionNo, txtMemberNo, ComboMemberName,
                                   txtAnimal, txtLiters, txtFat,          txtRate,     txtAmount,
                                   cmdGo};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs and
    // the loop stops one short of the end.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    const QList<QWidget*> frameOrder = {MaskFromDate, MaskToDate, txtAccountId, cmbAccountName,
                                        cmdGoOn,      Command1,   Command2};
    for (int i = 0; i + 1 < frameOrder.size(); ++i)
        setTabOrder(frameOrder[i], frameOrder[i + 1]);
    // The save button is left out because it returns to a colour of its own, set below.
    for (QWidget* w : order)
        if (w != cmdGo)
            setFocusColours(w, vbColour(m_look.leaveColour), vbColour(kFocusColour));
    for (QWidget* w : {static_cast<QWidget*>(MaskFromDate), static_cast<QWidget*>(MaskToDate),
                       static_cast<QWidget*>(txtAccountId), static_cast<QWidget*>(cmbAccountName)})
        setFocusColours(w, vbColour(kFieldColour), vbColour(kFocusColour));
    setFocusColours(cmdGo, vbColour(m_look.goLeaveColour), vbColour(kFocusColour));
    // The range grid can be clicked but is not a Tab stop, so Tab runs from the boxes straight to
    // the buttons.
    DataGridMilk->setFocusPolicy(Qt::ClickFocus);
    // After the save button: the shift's grid, then the panel's switches and list.
    ui::tabAfter(cmdGo, {DataGridInwards, cmdAutoLiter, cmdAutoFat, cmdPrinterOnOff, Command3});

    on(cmdGo, &QPushButton::clicked, &frmMilkCollections::cmdGo_Click);
    on(cmdGoOn, &QPushButton::clicked, &frmMilkCollections::cmdGoOn_Click);
    on(Command1, &QPushButton::clicked, &frmMilkCollections::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmMilkCollections::Command2_Click);
    on(Command3, &QPushButton::clicked,
       [this] { ScreenRegistry::openModal(QStringLiteral("frmAbsenseMemberCollection"), this); });
    // The switches hold for the program's run, in every screen that reads them; nothing is stored.
    connectSwitches();
    // The caption itself is the state: printReceipt compares it with PrinterOn, so the text must
    // stay exactly one of the two constants.
    on(cmdPrinterOnOff, &QPushButton::clicked,
       [this] { cmdPrinterOnOff->setText(cmdPrinterOnOff->text() == PrinterOn ? PrinterOff : PrinterOn); });
    // A rate the operator types is held to the cap; the chart's stands as it is.
    on(txtRate, &QLineEdit::textEdited, [this] { m_rateFromChart = false; });

    alsoCombo(cmbAccountName);
    // The callbacks must all be set before the host is moved into PouringDevices. They capture
    // this, which holds because the screen owns the devices through m_devices.
    PouringHost host = deviceHost();
    host.editingSaved = [this] { return mEditMode ? 1 : 0; };
    // Litres delivered by the device side lift an earlier refusal, so that txtFat_LostFocus goes
    // on to look up the rate.
    host.litresDone = [this] { mLitresRefused = false; };
    m_devices = std::make_unique<PouringDevices>(
        previousEditionForms() ? devices::Family::PreviousFatOnly : devices::Family::FatOnly, std::move(host), this);

    // Needs m_devices, since Form_Load sets up the ports through it. m_loading is dropped only
    // once the load is over.
    guarded([this] { Form_Load(); });
    m_loading = false;
    maskDate->setFocus();
}

// Defaulted here, where PouringDevices is a complete type, as the unique_ptr needs in order to
// delete it.
frmMilkCollections::~frmMilkCollections() = default;

// Creates the captions as well as placing the widgets, so it is to be run once, from the
// constructor.
void frmMilkCollections::layOut()
{
    place(lblFormTitle, 120, 60, 4000, 500);
    place(lblCompanyTitle, 4200, 60, 7000, 500);
    place(lblAcYear, 11300, 60, 1500, 500);

    // The entry row, each box under its caption.
    struct Column {
        QWidget* w;
        const char* caption;
        int left, width;
    };
    const Column row[] = {{maskDate, "idnaaMk", 120, 1500},
                          {txtTime, "vaoL", 1640, 1300},
                          {txtCollectionNo, "saMklana \u00CB.", 2960, 900},
                          {txtMemberNo, "maombar naMbar", 3880, 900},
                          {ComboMemberName, "maombarcao naava", 4800, 2800},
                          {txtAnimal, "dUQa", 7620, 900},
                          {txtLiters, "ilaTsa-", 8540, 1100},
                          {txtFat, "f^T", 9660, 800},
                          {txtRate, "dr", 10480, 900},
                          {txtAmount, "r@kma", 11400, 1200}};
    // The widths were drawn for another font's metrics: a column whose caption would be cut is widened, and
    // the columns after it move along.
    int right = 0;
    // A column starts at its drawn position or 20 past the end of the one before, whichever is
    // further right. If the date caption needed 1890 instead of 1500, the column would end at 2010
    // and the time box would move from 1640 to 2030.
    for (const Column& c : row) {
        QLabel* caption = pouringLabel(this, QString::fromUtf8(c.caption));
        const int left = qMax(c.left, right + 20);
        // The size hint is in pixels, while the table is in the units that place takes, hence the
        // factor; the 90 leaves a margin around the text.
        const int width = qMax(c.width, caption->sizeHint().width() * 15 + 90);
        place(caption, left, 2300, width, 340);
        place(c.w, left, 2660, width, 400);
        right = left + width;
    }
    // With no column widened, the amount ends at 11400 + 1200 = 12600 and the button sits at its
    // drawn 12620. Otherwise it moves along with the row.
    const int go = qMax(12620, right + 20);
    place(cmdGo, go, 2660, 600, 400);
    place(pouringLabel(this, QStringLiteral("vaoL ")), go, 2300, 600, 340);
    place(lblActualCollectionTime, go + 620, 2660, 900, 400);

    // The shift totals.
    place(pouringLabel(this, QStringLiteral("\u00B9 ekUNa ilaTsa- \u00B9")), 120, 1200, 2835, 390);
    place(pouringLabel(this, Cow), 120, 1560, 1395, 390);
    place(pouringLabel(this, Buffalo), 1560, 1560, 1395, 390);
    place(pouringLabel(this, QStringLiteral("\u00B9 sarasarI f^T \u00B9")), 3000, 1200, 2835, 390);
    place(pouringLabel(this, Cow), 3000, 1560, 1395, 390);
    place(pouringLabel(this, Buffalo), 4440, 1560, 1395, 390);
    place(lblTotalCowLiters, 120, 1920, 1395, 390);
    place(lblTotalBuffLiters, 1560, 1920, 1395, 390);
    place(lblAvgCowFat, 3000, 1920, 1395, 390);
    place(lblAvgBuffFat, 4440, 1920, 1395, 390);

    place(DataGridInwards, 120, 3200, 12000, 5400);

    place(pouringLabel(this, QStringLiteral("vajanakaTa")), 6200, 700, 1300, 330);
    place(cmdAutoLiter, 7500, 700, 1100, 330);
    place(pouringLabel(this, QStringLiteral("f^T maiSana")), 8700, 700, 1300, 330);
    place(cmdAutoFat, 10000, 700, 1100, 330);
    place(cmdPrinterOnOff, 11200, 700, 1600, 330);
    place(Command3, 6200, 1200, 3500, 360);

    place(lblFooter, 120, 8700, 9000, 360);
    const std::tuple<QLabel*, QLabel*, int, int> legends[] = {{lblF3, lblMemberForm, 120, 9150},
                                                              {lblF6, lblUchal, 4200, 9150},
                                                              {lblF7, lblMilk, 120, 9550},
                                                              {lblF9, lblSearch, 4200, 9550},
                                                              {lblF10, lblDelete, 8400, 9550}};
    for (const auto& [key, caption, left, top] : legends) {
        place(key, left, top, 600, 330);
        place(caption, left + 600, top, 3400, 330);
    }
}

// Valid only after the constructor has made m_devices, which happens before Form_Load.
PouringDevices& frmMilkCollections::devices()
{
    return *m_devices;
}

// Asks for the settings on each call and keeps no copy in the screen. cmdGo_Click therefore reads
// them once and uses the same set for the save and the receipt.
PouringSettings frmMilkCollections::settings() const
{
    return readPouringSettings(runtime().gConnection, runtime().gCompanyId);
}

QDate frmMilkCollections::entryDate() const
{
    return dateOf(maskDate);
}

// The order counts: the grid gets its query first, the working copy is emptied before the grid is
// read again, and the range grid is refreshed while its boxes are still empty. The screen thus
// opens with no rows from an earlier use.
void frmMilkCollections::Form_Load()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    BindCollectionGrids();
    if (!m_look.ownLayout) {
        // A screen laid out by its caller shows no company row.
    } else if (const auto r = db.record(
                   QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected ORDER BY rowid LIMIT 1"))) {
        lblCompanyTitle->setText(r->value(0).toString());
        lblAcYear->setText(r->value(1).toString());
    }
    m_devices->setUpPorts();
    clearPouringsCopy(db);
    RefreshShiftGrid();
    RefreshRangeGrid();
    // The program's working date goes in when it is valid, otherwise the clock's current date.
    maskDate->setLegacyText(dates::dateText(rt.gAppDate.isValid() ? rt.gAppDate : Clock::today()));
    FillMemberNameLists();
    // The switch captions are set from the run-time state, so a choice made earlier in the same
    // run shows here too.
    cmdAutoFat->setText(rt.gAutoFat == Yes ? SwitchOn : SwitchOff);
    cmdAutoLiter->setText(rt.gAutoLiters == Yes ? SwitchOn : SwitchOff);
    ShowPouringTime();
    setRangeCells(emptyRangeCells());
    lockRow();
}

void frmMilkCollections::BindCollectionGrids()
{
    // The query has no condition on date, shift or company: the grid shows whatever the working
    // copy holds. Another shift is shown by loading it into that table and requerying. The newest
    // number comes first.
    DataGridInwards->setQuery(runtime().gConnection,
                              QStringLiteral("SELECT CollectionNo, MemberNo, MemberName, Animal, Liters, Fat, Rate, "
                                             "Amount FROM MilkCollectionsTemp ORDER BY CollectionNo DESC"));
    LayoutShiftGrid();
}

void frmMilkCollections::RefreshShiftGrid()
{
    DataGridInwards->requery();
    // Headings, widths and formatters are set again after each requery.
    LayoutShiftGrid();
}

// Tolerates a grid with fewer than eight columns. Litres show three decimals and fat, rate and
// amount two, so 12.5 litres reads 12.500 and a rate of 35 reads 35.00.
void frmMilkCollections::LayoutShiftGrid()
{
    DataGridInwards->setHeadings({QStringLiteral("saMklana \u00CB."), QStringLiteral("maombar naMbar"),
                                  QStringLiteral("maombarcao naaMva"), QStringLiteral("dUQa"),
                                  QStringLiteral("ilaTsa-"), QStringLiteral("f^T"), QStringLiteral("dr"),
                                  QStringLiteral("r@kma")});
    const int widths[] = {900, 1000, 3100, 700, 1400, 1200, 1200, 1300};
    const char* formats[] = {nullptr, nullptr, nullptr, nullptr, "####0.000", "#####0.00", "#####0.00", "#####0.00"};
    for (int c = 0; c < DataGridInwards->columns() && c < 8; ++c) {
        DataGridInwards->setColumnWidthTwips(c, widths[c]);
        if (formats[c]) {
            const QString pattern = QString::fromLatin1(formats[c]);
            // The pattern is captured by value because the formatter goes on being used after this
            // loop and its local strings are gone.
            DataGridInwards->setColumnFormatter(
                c, [pattern](const QVariant& v) { return n::formatPattern(v.toDouble(), pattern); });
            DataGridInwards->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    DataGridInwards->setColumnMarathi(2, true);
    DataGridInwards->setColumnMarathi(3, true);
}

void frmMilkCollections::LayoutRangeGrid()
{
    // Nine headings for eight visible columns: the last is blank and belongs to the stored number,
    // which is hidden below.
    DataGridMilk->setHeadings({QStringLiteral("A.\u00CB."), QStringLiteral("idnaaMk"), QStringLiteral("vaoL"),
                               QStringLiteral("dUQa"), QStringLiteral("ilaTsa-"), QStringLiteral("f^T"),
                               QStringLiteral("dr"), QStringLiteral("r@kma"), QString()});
    const int widths[] = {900, 1300, 1300, 700, 1400, 1200, 1200, 1300};
    for (int c = 0; c < DataGridMilk->columns() && c < 8; ++c)
        DataGridMilk->setColumnWidthTwips(c, widths[c]);
    // The date arrives as ISO text and is shown day first. The separator character is chosen for
    // the Marathi font that this column is given below.
    DataGridMilk->setColumnFormatter(1, [](const QVariant& v) {
        return dates::fromIsoDate(v.toString()).toString(QStringLiteral("dd\u00C0MM\u00C0yyyy"));
    });
    DataGridMilk->setColumnMarathi(1, true);
    DataGridMilk->setColumnMarathi(2, true);
    DataGridMilk->setColumnMarathi(3, true);
    const char* formats[] = {"####0.000", "#####0.00", "#####0.00", "#####0.00"};
    for (int c = 4; c < 8 && c < DataGridMilk->columns(); ++c) {
        // The formats start at column 4, so c - 4 gives litres the three-decimal pattern and fat,
        // rate and amount the two-decimal ones.
        const QString pattern = QString::fromLatin1(formats[c - 4]);
        DataGridMilk->setColumnFormatter(
            c, [pattern](const QVariant& v) { return n::formatPattern(v.toDouble(), pattern); });
        DataGridMilk->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The stored number stays out of sight: the view lists running numbers.
    if (DataGridMilk->columns() > 8)
        DataGridMilk->setColumnHidden(8, true);
}

// An empty member number or an invalid date clears the grid instead of running the query.
// ReturnToShiftView relies on this: it empties the boxes and then calls here to empty the grid.
void frmMilkCollections::RefreshRangeGrid()
{
    const qint64 member = qint64(boxNumber(txtAccountId));
    const QDate from = dateOf(MaskFromDate), to = dateOf(MaskToDate);
    if (member == 0 || !from.isValid() || !to.isValid())
        DataGridMilk->clear();
    else
        DataGridMilk->setQuery(runtime().gConnection, kMemberRangeQuery, {runtime().gCompanyId, member, from, to});
    LayoutRangeGrid();
}

// Writes all eighteen totals at once, by the same animal, part and figure order as the table in
// the constructor. Passing emptyRangeCells() resets them.
void frmMilkCollections::setRangeCells(const RangeCells& c)
{
    QLabel* cells[2][3][3] = {{{lblCowLitM, lblCowAvgFatM, lblCowTotalM},
                               {lblCowLitE, lblCowAvgFatE, lblCowTotalE},
                               {lblCowTotalLiters, lblCowTotalAvgFat, lblCowTotal}},
                              {{lblBuffLitM, lblBuffAvgFatM, lblBuffTotalM},
                               {lblBuffLitE, lblBuffAvgFatE, lblBuffTotalE},
                               {lblBuffTotalLiters, lblBuffTotalAvgFat, lblBuffTotal}}};
    for (int a = 0; a < 2; ++a)
        for (int g = 0; g < 3; ++g) {
            cells[a][g][0]->setText(c.litres[a][g]);
            cells[a][g][1]->setText(c.avgFat[a][g]);
            cells[a][g][2]->setText(c.amount[a][g]);
        }
}

// Refills both name lists from the open company's members. It runs at load, when a list is entered
// and after F3, so that new names turn up without reopening the screen.
void frmMilkCollections::FillMemberNameLists()
{
    QStringList names;
    QSqlQuery q = runtime().gConnection.exec(
        QStringLiteral("SELECT MemberName FROM MembersMaster WHERE CompanyId = ? ORDER BY MemberName"),
        {runtime().gCompanyId});
    while (q.next())
        names << q.value(0).toString();
    for (QComboBox* c : {ComboMemberName, cmbAccountName}) {
        // clear() would drop the text on show, so it is saved and put back. Signals are blocked
        // meanwhile, or emptying and filling the list would look like the operator choosing names.
        const QString shown = c->currentText();
        c->blockSignals(true);
        c->clear();
        c->addItems(names);
        setComboText(c, shown);
        c->blockSignals(false);
    }
}

// Empties the member part of the row but leaves date, shift and number alone. Both flags are reset
// by hand, since clear() does not fire textEdited and an old chart mark would let the next typed
// rate past the cap.
void frmMilkCollections::ClearEntryFields()
{
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate, txtAmount})
        e->clear();
    setComboText(ComboMemberName, QString());
    mEditMode = false;
    m_rateFromChart = false;
}

// The rows are read again on each call, so this belongs after a load, save or delete and not
// before it. ShowShiftAverageFat works the same way.
void frmMilkCollections::ShowShiftLitres()
{
    const ShiftFigures f = shiftFigures(shiftRows(runtime().gConnection, runtime().gCompanyId));
    lblTotalCowLiters->setText(f.cowLiters);
    lblTotalBuffLiters->setText(f.buffLiters);
}

void frmMilkCollections::ShowShiftAverageFat()
{
    const ShiftFigures f = shiftFigures(shiftRows(runtime().gConnection, runtime().gCompanyId));
    lblAvgCowFat->setText(f.cowFat);
    lblAvgBuffFat->setText(f.buffFat);
}

void frmMilkCollections::txtLiters_GotFocus()
{
    m_devices->ReadScaleLitres();
}

void frmMilkCollections::txtFat_GotFocus()
{
    m_devices->ReadAnalyserFat();
}

void frmMilkCollections::enterOther(QWidget* w)
{
    if (w == txtRate || w == txtAccountId) {
        auto* e = static_cast<QLineEdit*>(w);
        // The selection waits for the event loop, because a mouse press that brought the focus
        // goes on to place the cursor and would undo a selection made now. The box is the timer's
        // context, so nothing runs if it is destroyed first.
        QTimer::singleShot(0, e, [e] { selectWholeText(e); });
    } else if (w == MaskFromDate || w == MaskToDate) {
        auto* m = static_cast<MaskedEdit*>(w);
        QTimer::singleShot(0, m, [m] { m->selectAll(); });
    } else if (w == cmbAccountName) {
        FillMemberNameLists();
    }
}

void frmMilkCollections::leaveOther(QWidget* w)
{
    // Built on each call because it holds this screen's own widget pointers. A widget that is not
    // listed is ignored.
    const std::pair<QWidget*, void (frmMilkCollections::*)()> handlers[] = {
        {MaskFromDate, &frmMilkCollections::MaskFromDate_LostFocus},
        {MaskToDate, &frmMilkCollections::MaskToDate_LostFocus},
        {txtAccountId, &frmMilkCollections::txtAccountId_LostFocus},
        {cmbAccountName, &frmMilkCollections::cmbAccountName_LostFocus},
    };
    for (const auto& [control, handler] : handlers)
        if (w == control)
            (this->*handler)();
}

// Returning true swallows the key; false lets the box handle it.
bool frmMilkCollections::keyPress(QWidget* w, QKeyEvent* e)
{
    const QString t = e->text();
    const int k = e->key();
    // Keys that move on or trigger a command have to get through even in boxes that refuse all
    // typing.
    const bool passes = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
                        k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F12);
    // Both boxes are read-only and filled by one key: 1 gives morning or cow, 2 gives evening or
    // buffalo. Any other key is swallowed unless it is in the list above.
    if (w == txtTime || w == txtAnimal) {
        if (t == QLatin1String("1") || t == QLatin1String("2")) {
            const bool first = t == QLatin1String("1");
            static_cast<QLineEdit*>(w)->setText(w == txtTime ? (first ? Morning : Evening) : (first ? Cow : Buffalo));
            return true;
        }
        return !passes;
    }
    if (w == txtCollectionNo) {
        // Up goes to the previous number and stops at 1, so 5 becomes 4 and 1 stays. Down has no
        // upper stop here: txtCollectionNo_LostFocus deals with a number that has no pouring.
        if (k == Qt::Key_Up) {
            if (boxNumber(txtCollectionNo) > 1)
                txtCollectionNo->setText(QString::number(int(boxNumber(txtCollectionNo)) - 1));
            return true;
        }
        if (k == Qt::Key_Down) {
            txtCollectionNo->setText(QString::number(int(boxNumber(txtCollectionNo)) + 1));
            return true;
        }
        return !numericKey(e, false);
    }
    if (w == txtMemberNo || w == txtAccountId)
        return !numericKey(e, false);
    if (w == txtLiters || w == txtFat || w == txtRate)
        return !numericKey(e, true);
    // Apostrophes and digits are refused in the name list; everything else reaches the combo box.
    if (w == cmbAccountName)
        return t == QLatin1String("'") || (t.size() == 1 && t.at(0).isDigit());
    return false;
}

// Returns true when the key has been dealt with. The order of the tests matters: Escape comes
// first, then the keys tied to the member number box, then those that work anywhere on the screen.
bool frmMilkCollections::Form_KeyDown(QKeyEvent* e)
{
    const int k = e->key();
    if (k == Qt::Key_Escape) {
        if (FrameMilkCollection->isVisible()) {
            // Disabled before the frame is hidden. Hiding takes the focus off the box, and its
            // leave handler would call the focus back if the box were still enabled.
            MaskFromDate->setEnabled(false);
            FrameMilkCollection->hide();
            ReturnToShiftView();
            if (txtCollectionNo->isEnabled())
                focusTo(txtCollectionNo);
        } else {
            // Outside the range view Escape throws away the unsaved row and closes the screen.
            ClearEntryFields();
            reject();
        }
        return true;
    }
    // Delete, search and range view work only from the member number box. From another box these
    // keys fall through and are reported as not handled.
    if (focusWidget() == txtMemberNo) {
        if (k == Qt::Key_F10) {
            deletePouring();
            return true;
        }
        if (k == Qt::Key_F9) {
            searchPouring();
            return true;
        }
        if (k == Qt::Key_F7) {
            // Where the caller does the layout the key is still consumed, but no range view opens.
            // txtMemberNo_GotFocus leaves out the F7 hint in that case.
            if (m_look.ownLayout)
                showRangeView();
            return true;
        }
    }
    if (k == Qt::Key_F2 || k == Qt::Key_F3 || k == Qt::Key_F12) {
        runPouringShortcut(this, k, false);
        if (k == Qt::Key_F3)
            FillMemberNameLists();
        return true;
    }
    if (k == Qt::Key_F6) {
        // The quick cash payment, behind the right the menu opens it with; the previous edition opens its
        // older advance voucher there, behind the milk transactions' right as its menu does.
        const bool previousEdition = previousEditionForms();
        const Admission admission = MenuModel(MenuConditions::fromRunTime())
                                        .admit(previousEdition ? MenuRight::StockVoucher : MenuRight::Master);
        // Notice and permission are tested separately: a notice can be shown and the form still
        // opened, or the form refused.
        if (!admission.notice.isEmpty())
            MessageService::plain(admission.notice, QString(), this);
        if (admission.allowed)
            ScreenRegistry::openModal(
                previousEdition ? QStringLiteral("frmUchalVouchers") : QStringLiteral("frmQuickVoucherCashP"), this);
        return true;
    }
    return false;
}

void frmMilkCollections::maskDate_GotFocus()
{
    lockRow();
    if (entryDate().isValid())
        QTimer::singleShot(0, maskDate, [this] { maskDate->selectAll(); });
}

// The date is checked before the shift, because a shift can be loaded only for a valid date. The
// working table is loaded only when both hold.
void frmMilkCollections::txtTime_LostFocus()
{
    if (!entryDate().isValid()) {
        focusTo(maskDate);
        return;
    }
    lblFooter->clear();
    if (shift() != Morning && shift() != Evening) {
        // The operator may go back from an empty shift box to the date; any other way out returns
        // to the shift.
        if (!leavingShiftBack())
            focusTo(txtTime);
        return;
    }
    ReloadShiftWorkingTable();
}

// The working copy must be loaded before the grid and the totals are refreshed, or they would show
// the shift before.
void frmMilkCollections::ReloadShiftWorkingTable()
{
    PouringStore s = store();
    // Kept in a field as well as in the box, because txtCollectionNo_LostFocus puts this number
    // back when the typed one leads nowhere.
    mNextCollectionNo = s.nextSavedNumber(entryDate(), shift());
    txtCollectionNo->setText(QString::number(mNextCollectionNo));
    s.loadShift(entryDate(), shift());
    RefreshShiftGrid();
    ShowShiftLitres();
    ShowShiftAverageFat();
    if (!leavingShiftBack())
        focusTo(txtCollectionNo);
}

// Opens the rest of the row for entry. The animal box is enabled here too, and takeUpAnimal closes
// it again for a member with a single kind of milk.
void frmMilkCollections::txtCollectionNo_GotFocus()
{
    for (QWidget* w :
         {static_cast<QWidget*>(DataGridInwards), static_cast<QWidget*>(txtMemberNo),
          static_cast<QWidget*>(ComboMemberName), static_cast<QWidget*>(txtAnimal), static_cast<QWidget*>(txtLiters),
          static_cast<QWidget*>(txtFat), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(true);
    // Without a shift the number means nothing, so the focus goes back to the shift box before
    // anything is selected.
    if (shift().trimmed().isEmpty()) {
        focusTo(txtTime);
        return;
    }
    QTimer::singleShot(0, txtCollectionNo, [this] { selectWholeText(txtCollectionNo); });
}

// Decides between a new pouring and a change to a stored one. Zero or an empty box clears the row
// and stays, text that is not a number stays, and a number already in the shift brings its pouring
// back for editing.
void frmMilkCollections::txtCollectionNo_LostFocus()
{
    ShowPouringTime();
    const QString text = txtCollectionNo->text().trimmed();
    if (boxNumber(txtCollectionNo) == 0) {
        ClearEntryFields();
        txtCollectionNo->setText(QString::number(mNextCollectionNo));
        focusTo(txtCollectionNo);
        return;
    }
    // Tested after zero, so it catches text that still yields some number but is not a clean one.
    if (!n::isNumeric(text)) {
        focusTo(txtCollectionNo);
        return;
    }
    const auto p = store().recall(entryDate(), shift(), int(boxNumber(txtCollectionNo)));
    // A number without a pouring is replaced by the next one: with 12 due, typing 50 ends up as
    // 12, so the operator cannot leave gaps in the series.
    if (!p) {
        txtCollectionNo->setText(QString::number(mNextCollectionNo));
        return;
    }
    // The devices learn of this state through the editingSaved callback set in the constructor.
    mEditMode = true;
    txtMemberNo->setText(QString::number(p->memberNo));
    setComboText(ComboMemberName, p->memberName);
    txtAnimal->setText(p->animal);
    txtLiters->setText(fmt(p->liters, m_look.litresPattern));
    txtFat->setText(fmt(p->fat, "#########0.0"));
    txtRate->setText(fmt(p->rate, "#########0.00"));
    txtAmount->setText(fmt(p->amount, "#########0.00"));
    // A stored rate was the chart's or one already allowed.
    m_rateFromChart = true;
    focusTo(txtMemberNo);
}

void frmMilkCollections::txtMemberNo_GotFocus()
{
    QTimer::singleShot(0, txtMemberNo, [this] { selectWholeText(txtMemberNo); });
    for (QLabel* l : {lblF9, lblSearch})
        l->show();
    if (m_look.ownLayout)
        for (QLabel* l : {lblF7, lblMilk})
            l->show();
    // Delete is offered only when the row already names a member, as it does after a stored
    // pouring has been recalled.
    if (!ComboMemberName->currentText().trimmed().isEmpty()) {
        lblF10->show();
        lblDelete->show();
    }
}

// A member who brings both kinds leaves the choice to the operator, so the box is enabled.
// Otherwise the member's animal is filled in and the box locked. Callers then read the enabled
// state to decide where the focus goes.
void frmMilkCollections::takeUpAnimal(const QString& animal)
{
    if (animal.trimmed() == BothAnimals) {
        txtAnimal->setEnabled(true);
        if (txtAnimal->text().trimmed().isEmpty())
            txtAnimal->clear();
    } else {
        txtAnimal->setText(animal);
        txtAnimal->setEnabled(false);
    }
}

void frmMilkCollections::txtMemberNo_LostFocus()
{
    for (QLabel* l : {lblF10, lblDelete, lblF9, lblSearch, lblF7, lblMilk})
        l->hide();
    const qint64 no = qint64(boxNumber(txtMemberNo));
    // No number means choosing by name: the box is emptied and the focus is left to go on to the
    // name list, which opens itself when it finds no number.
    if (no == 0) {
        txtMemberNo->clear();
        return;
    }
    const auto m = members::findMember(runtime().gConnection, members::By::Number(no),
                                       members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m) {
        txtMemberNo->clear();
    } else {
        setComboText(ComboMemberName, m->name);
        takeUpAnimal(m->animal);
        memberFound(*m);
    }
    // The animal box is enabled only if it still needs an answer; otherwise the entry goes
    // straight to litres. An unknown number also comes this way, and txtLiters_LostFocus sends a
    // row without a name back to the list.
    if (txtAnimal->isEnabled())
        focusTo(txtAnimal);
    else if (txtLiters->isEnabled())
        focusTo(txtLiters);
}

void frmMilkCollections::ComboMemberName_GotFocus()
{
    // A number is already there, so the name came with it and the list is left alone.
    if (!txtMemberNo->text().trimmed().isEmpty())
        return;
    setComboText(ComboMemberName, QString());
    FillMemberNameLists();
    openMemberListLater();
}

void frmMilkCollections::ComboMemberName_LostFocus()
{
    memberNameLeft(members::Company::Open(runtime().gCompanyId), members::Order::RowId);
}

void frmMilkCollections::memberNamed(const members::MemberRow& m, bool)
{
    takeUpAnimal(m.animal);
    memberFound(m);
    // A focus move already asked for takes precedence over the step to the animal box.
    if (m.animal.trimmed() == BothAnimals && !redirectPending())
        focusTo(txtAnimal);
}

// Looks the rate up for the date in the entry box and not for today, so a pouring entered late
// gets the rate of its own day. The animal must be settled first, as it is part of the lookup.
datedcharts::FatOnlyRate frmMilkCollections::fatRate(double fat)
{
    return datedcharts::GetFatRate(runtime().gConnection, entryDate(), fat, txtAnimal->text());
}

SaveOutcome frmMilkCollections::savePouring(PouringStore& store, Pouring& p, const PouringSettings& settings)
{
    return store.saveFatOnly(p, settings);
}

// Multiplies the figures as they stand in the boxes, so the amount agrees with what the operator
// sees: 12.5 litres at 34.20 gives 427.50. Call it after every change to litres or rate.
void frmMilkCollections::showAmount()
{
    txtAmount->setText(fmt(boxNumber(txtLiters) * boxNumber(txtRate), "#########0.00"));
}

void frmMilkCollections::txtLiters_LostFocus()
{
    // A pouring needs a member before its litres are judged. The list is enabled first because a
    // disabled widget cannot take the focus.
    if (ComboMemberName->currentText().trimmed().isEmpty()) {
        ComboMemberName->setEnabled(true);
        focusTo(ComboMemberName);
        return;
    }
    const QString animal = txtAnimal->text().trimmed();
    // Without a settled animal the litres are not judged and no amount is shown. The refusal is
    // lifted, so it does not linger from an earlier visit.
    if (animal != Cow && animal != Buffalo) {
        mLitresRefused = false;
        return;
    }
    if (boxNumber(txtLiters) != 0) {
        mLitresRefused = false;
        txtLiters->setText(fmt(boxNumber(txtLiters), m_look.litresPattern));
    } else {
        txtLiters->setText(fmt(0, m_look.litresPattern));
        // Tells txtFat_LostFocus that the focus is on its way back to litres. Without it the fat
        // box, if entered in passing, would check its own value and pull the focus to itself.
        mLitresRefused = true;
        focusTo(txtLiters);
    }
    showAmount();
}

void frmMilkCollections::txtFat_LostFocus()
{
    // With automatic fat on and nothing read yet, the device is asked again and the focus stays
    // here. This comes before the litres test, so a reading is requested either way.
    if (runtime().gAutoFat == Yes && boxNumber(txtFat) <= 0 && txtFat->isEnabled()) {
        m_devices->ReadFatW();
        focusTo(txtFat);
        return;
    }
    if (mLitresRefused)
        return;
    const double fat = boxNumber(txtFat);
    // Zero and anything above 30 are refused and the operator stays in the box; exactly 30 is
    // accepted.
    if (fat == 0 || fat > 30) {
        txtFat->setText(QStringLiteral("0.0"));
        focusTo(txtFat);
        return;
    }
    // The box is rewritten with one decimal and then read again, so the chart is asked for the fat
    // on show and not for further decimals that were typed.
    txtFat->setText(fmt(fat, "#########0.0"));
    const auto r = fatRate(boxNumber(txtFat));
    using O = datedcharts::FatOnlyRate::Outcome;
    if (r.outcome == O::NoChart) {
        ClearEntryFields();
        MessageService::plain(kNoChart, QString(), this);
        // The operator starts the pouring again from the date, which goes on to the shift and its number.
        maskDate->setEnabled(true);
        focusTo(maskDate);
        // Each step waits for the focus change before it to finish, hence the nesting. The
        // hasFocus tests end the chain if the operator or a message has moved the focus elsewhere;
        // otherwise leaving date and shift reloads the shift.
        later(0, [this] {
            if (maskDate->hasFocus())
                moveToNext();
            later(0, [this] {
                if (txtTime->hasFocus())
                    moveToNext();
            });
        });
        return;
    }
    // For any other outcome the rate box keeps what it holds, and the amount is worked out from
    // that.
    if (r.outcome == O::Rate) {
        txtRate->setText(fmt(r.rate, "#########0.00"));
        m_rateFromChart = true;
    }
    showAmount();
}

// The rate is judged only once there is a fat figure. With the default cap of 60 a typed 65 is set
// to 0.00 and the focus returns, while a 65 from the chart passes. Zero or less is refused from
// either source.
void frmMilkCollections::txtRate_LostFocus()
{
    if (boxNumber(txtFat) != 0) {
        const double rate = boxNumber(txtRate);
        if (rate <= 0 || (!m_rateFromChart && rate > maxTypedRate())) {
            txtRate->setText(QStringLiteral("0.00"));
            // Worked out before the focus returns, so the amount drops to zero with the refused
            // rate.
            showAmount();
            focusTo(txtRate);
            return;
        }
        txtRate->setText(fmt(rate, "#########0.00"));
    }
    showAmount();
}

// Stores the row, then brings the screen back to an empty row with the next number. The outcomes
// differ in what they clear: a duplicate empties the row, while the other refusals keep it so that
// the operator can correct it.
void frmMilkCollections::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    if (rt.gCompanyId == 0) {
        MessageService::plain(NoCompanyMessage, QString(), this);
        return;
    }
    Pouring p = rowOnScreen();
    // Refreshes the time label just before it is read, so the pouring carries the time of saving
    // and not of the last focus change.
    ShowPouringTime();
    p.time = lblActualCollectionTime->text();
    const PouringSettings s = settings();
    PouringStore ps = store();
    const SaveOutcome outcome = savePouring(ps, p, s);
    switch (outcome) {
    case SaveOutcome::NoCompany:
        MessageService::plain(NoCompanyMessage, QString(), this);
        return;
    case SaveOutcome::Duplicate:
        txtAnimal->setEnabled(true);
        MessageService::plain(DuplicateMessage, QString(), this);
        focusTo(txtCollectionNo);
        ClearEntryFields();
        return;
    case SaveOutcome::Saved:
    case SaveOutcome::Edited:
        break;
    default:
        sayAdmissionRefusal(outcome, rt.gAccountingYear, this);
        focusTo(txtCollectionNo);
        return;
    }
    // The shift is read again whole after a save.
    RefreshShiftGrid();
    // Done only when litres come from the scale automatically.
    if (rt.gAutoLiters == Yes)
        m_devices->TareScale();
    ClearEntryFields();
    ShowShiftLitres();
    ShowShiftAverageFat();
    mNextCollectionNo = ps.nextNumber(p.date, p.shift);
    txtCollectionNo->setText(QString::number(mNextCollectionNo));
    txtAnimal->setEnabled(true);
    // Comes after the save and the reset of the row, so a printing failure costs only the receipt.
    printReceipt(s);
    focusTo(txtCollectionNo);
}

// Prints only if the setting allows it and the switch on the screen is on. Yes sends the receipt
// to the printer, No skips it, and any other value opens a preview.
void frmMilkCollections::printReceipt(const PouringSettings& s)
{
    if (s.printStatus == No || cmdPrinterOnOff->text() != PrinterOn)
        return;
    RunTimeState& rt = runtime();
    QString report = receipts::collectionReportFor(s.receiptType);
    // An unknown receipt type prints the first layout.
    if (report.isEmpty())
        report = receipts::collectionReportFor(receipts::receiptCodes().first());
    ReportRequest r;
    r.reportName = report;
    r.data = receipts::receiptData(rt.gConnection, rt.gSocietyName);
    r.destination = s.printStatus == Yes ? ReportDestination::Printer : ReportDestination::Preview;
    r.parent = this;
    const ReportResult result = ReportOutput::run(r);
    if (!result)
        MessageService::plain(QStringLiteral("The receipt could not be printed; the pouring is saved. ") + result.error,
                              QString(), this);
}

void frmMilkCollections::deletePouring()
{
    const QDate d = entryDate();
    // A pouring that has already been paid stays as it is, and so does the row on the screen.
    // Other outcomes go on to refresh the grid and the totals.
    if (store().deleteOne(d, shift(), int(boxNumber(txtCollectionNo)), settings()) == DeleteOutcome::Paid) {
        MessageService::plain(PaidDeleteMessage, QString(), this);
        return;
    }
    RefreshShiftGrid();
    ClearEntryFields();
    ShowShiftLitres();
    ShowShiftAverageFat();
    txtCollectionNo->setText(QString::number(store().nextNumber(d, shift())));
    focusTo(txtCollectionNo);
}

// Fills the row from the member's first pouring in this shift and then opens the search with the
// date, shift, number and name from the boxes. When the member has none, nothing changes and no
// search opens.
void frmMilkCollections::searchPouring()
{
    const QDate d = entryDate();
    const auto p = store().firstOfMember(d, shift(), qint64(boxNumber(txtMemberNo)));
    if (!p)
        return;
    txtCollectionNo->setText(QString::number(p->number));
    setComboText(ComboMemberName, p->memberName);
    txtAnimal->setText(p->animal);
    txtLiters->setText(fmt(p->liters, m_look.litresPattern));
    txtFat->setText(fmt(p->fat, "#########0.0"));
    txtRate->setText(fmt(p->rate, "#########0.00"));
    txtAmount->setText(fmt(p->amount, "#########0.00"));
    // Set for the same reason as on recall: leaving the rate box must not hold a stored rate to
    // the cap for typed ones.
    m_rateFromChart = true;
    HandOver boxes;
    boxes.pouring =
        PouringBoxes{maskDate->legacyText(), txtTime->text(), txtMemberNo->text(), ComboMemberName->currentText()};
    ScreenRegistry::openModal(QStringLiteral("frmSearchCollections"), boxes, this);
    // The search uses the working copy as its own; the shift comes back whole.
    store().loadShift(d, shift());
    RefreshShiftGrid();
}

void frmMilkCollections::showRangeView()
{
    FrameMilkCollection->show();
    FrameMilkCollection->raise();
    // Enabled before the focus is sent there, as a disabled box cannot take it. Closing the view
    // disables it again.
    MaskFromDate->setEnabled(true);
    focusTo(MaskFromDate);
}

void frmMilkCollections::MaskFromDate_LostFocus()
{
    if (!dateOf(MaskFromDate).isValid() && MaskFromDate->isEnabled())
        focusTo(MaskFromDate);
}

// The start date is put right before the end date is judged. One and the same day for both is
// accepted; an end before the start is not.
void frmMilkCollections::MaskToDate_LostFocus()
{
    const QDate from = dateOf(MaskFromDate), to = dateOf(MaskToDate);
    if (!from.isValid()) {
        if (MaskFromDate->isEnabled())
            focusTo(MaskFromDate);
    } else if (!to.isValid() || to < from) {
        if (MaskToDate->isEnabled())
            focusTo(MaskToDate);
    }
}

void frmMilkCollections::txtAccountId_LostFocus()
{
    const qint64 no = qint64(boxNumber(txtAccountId));
    // Zero skips the lookup and is treated like an unknown number.
    const auto m = no == 0 ? std::nullopt
                           : members::findMember(runtime().gConnection, members::By::Number(no),
                                                 members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m) {
        // The statement goes by the name: no name may stand for another member than the number.
        setComboText(cmbAccountName, QString());
        return;
    }
    txtAccountId->setText(QString::number(m->number));
    setComboText(cmbAccountName, m->name);
}

// The counterpart of txtAccountId_LostFocus: a known name brings its number. An empty or unknown
// name leaves the number box as it was.
void frmMilkCollections::cmbAccountName_LostFocus()
{
    const QString name = cmbAccountName->currentText().trimmed();
    if (name.isEmpty())
        return;
    const auto m = members::findMember(runtime().gConnection, members::By::TrimmedName(name),
                                       members::Company::Open(runtime().gCompanyId), members::Order::RowId);
    if (!m)
        return;
    txtAccountId->setText(QString::number(m->number));
    setComboText(cmbAccountName, m->name);
}

// Checks the dates again, since the leave handlers only move the focus and do not stop a click
// from arriving here with a bad range.
void frmMilkCollections::cmdGoOn_Click()
{
    const QDate from = dateOf(MaskFromDate), to = dateOf(MaskToDate);
    if (!from.isValid()) {
        focusTo(MaskFromDate);
        return;
    }
    if (!to.isValid() || to < from) {
        focusTo(MaskToDate);
        return;
    }
    const auto rows =
        memberRange(runtime().gConnection, runtime().gCompanyId, qint64(boxNumber(txtAccountId)), from, to);
    // With no rows the method ends before the refresh, so the grid and totals keep the last
    // result.
    if (rows.isEmpty()) {
        MessageService::plain(kNoRecords, QString(), this);
        focusTo(txtAccountId);
        return;
    }
    // The grid runs its own query from the boxes, while the totals come from the rows fetched
    // above. Both use the same member and dates, so they agree.
    RefreshRangeGrid();
    setRangeCells(rangeCells(rows));
}

// Wants a member number as a sign that a member was chosen, although the request carries the name.
// txtAccountId_LostFocus keeps the two in step by emptying the name when the number is unknown.
void frmMilkCollections::Command1_Click()
{
    if (boxNumber(txtAccountId) == 0) {
        focusTo(txtAccountId);
        return;
    }
    const QDate from = dateOf(MaskFromDate), to = dateOf(MaskToDate);
    if (!from.isValid()) {
        focusTo(MaskFromDate);
        return;
    }
    if (!to.isValid() || to < from) {
        focusTo(MaskToDate);
        return;
    }
    RunTimeState& rt = runtime();
    reports::StatementRequest req;
    req.companyId = rt.gCompanyId;
    req.from = from;
    req.to = to;
    req.name = cmbAccountName->currentText();
    req.kind = reports::StatementKind::Collections;
    req.previousEdition = previousEditionForms();
    const reports::StatementResult result = reports::MilkStatement(rt.gConnection, req);
    // The message does not end the method: the report is run after it as well.
    if (result.noRecords)
        MessageService::plain(req.previousEdition ? reports::kOlderStatementNoRecords : reports::kStatementNoRecords,
                              reports::kStatementTitle, this);
    ReportRequest r;
    r.reportName = reports::kStatementReport;
    r.data = reports::statementData(rt.gConnection, req, rt.gSocietyName);
    r.parent = this;
    const ReportResult shown = ReportOutput::run(r);
    if (!shown)
        MessageService::plain(QStringLiteral("The statement could not be shown. ") + shown.error, QString(), this);
}

// Shared by Escape and the exit button. The boxes are emptied first, which makes RefreshRangeGrid
// clear its grid. The shift is then loaded again if date and shift are both settled, so the entry
// grid shows the present state.
void frmMilkCollections::ReturnToShiftView()
{
    for (MaskedEdit* m : {MaskFromDate, MaskToDate})
        m->clearDate();
    txtAccountId->clear();
    setComboText(cmbAccountName, QString());
    RefreshRangeGrid();
    setRangeCells(emptyRangeCells());
    if (entryDate().isValid() && (shift() == Morning || shift() == Evening))
        store().loadShift(entryDate(), shift());
    RefreshShiftGrid();
}

void frmMilkCollections::Command2_Click()
{
    FrameMilkCollection->hide();
    MaskFromDate->setEnabled(false);
    ReturnToShiftView();
    // The number box may still be disabled if no shift was opened, and then the focus is left
    // where it is.
    if (txtCollectionNo->isEnabled())
        focusTo(txtCollectionNo);
}

} // namespace kovrel
