/*
 * Builds two bonus forms and turns what is typed in them into bonus runs and printed reports. A
 * run handler checks that the boxes are filled, has rangeOf() validate them, packs the values into
 * a run structure and hands it to a run function with a callback that feeds the progress panel.
 * Printing goes through a data builder and then printReport(). The forms share the helpers of the
 * unnamed namespace, and take the connection, company and society name from runtime(). Nothing is
 * run or written to the headers until the range has been accepted.
 */
#include "bonus/screens/frmNewBonusTool.h"

#include "bonus/BonusReports.h"
#include "bonus/BonusRuns.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

namespace kovrel {

using namespace bonus;

namespace {

// The limit is on length alone, 12 characters; no validator is set, so letters can be typed and
// numberOrZero() has to deal with them later.
QLineEdit* numberBox(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    useLatinFont(e, 11);
    e->setMaxLength(12);
    return e;
}

QComboBox* milkTypes(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    useMarathiFont(c, 12);
    c->addItems({words::kCow, words::kBuffalo, words::kBoth});
    // Filling an empty combo box selects its first item; index -1 undoes that, so currentText() is
    // empty and the form counts as incomplete until a milk type is chosen.
    c->setCurrentIndex(-1);
    return c;
}

// Lays out caption, box and optional suffix from left to right with gaps of 60. With left 120,
// captionWidth 2200 and boxWidth 1000, the box spans 2380 to 3380 and the suffix starts at 3440.
void captioned(QWidget* parent, const QString& caption, QWidget* box, int left, int top, int captionWidth, int boxWidth,
               const QString& after = {})
{
    ui::place(ui::label(parent, caption), left, top, captionWidth, 380);
    ui::place(box, left + captionWidth + 60, top, boxWidth, 400);
    if (!after.isEmpty())
        ui::place(ui::label(parent, after), left + captionWidth + boxWidth + 120, top, 600, 380);
}

// A box that must hold a number is set to "0" when it does not.
void numberOrZero(QLineEdit* e)
{
    if (!numbers::isNumeric(e->text()))
        e->setText(QStringLiteral("0"));
}

double number(const QLineEdit* e)
{
    return numbers::val(e->text());
}

// The range of the boxes, or nothing: incomplete inputs do nothing, refused ones are told.
std::optional<Range> rangeOf(QWidget* screen, MaskedEdit* from, MaskedEdit* to, QLineEdit* fromNo, QLineEdit* toNo,
                             QComboBox* milk)
{
    const RangeCheck c =
        checkRange(from->legacyText(), to->legacyText(), fromNo->text(), toNo->text(), milk->currentText());
    // The message and the range are handled separately: a message is shown whenever there is one,
    // and the range is returned as it came. Callers therefore go by the returned optional, not by
    // whether something was told.
    if (!c.message.isEmpty())
        MessageService::plain(c.message, QString(), screen);
    return c.range;
}

void printReport(QWidget* screen, const QString& reportName, const ReportData& data)
{
    ReportRequest r;
    r.reportName = reportName;
    r.data = data;
    r.parent = screen;
    // A result that tests false is a failure and is told here with its error text. Nothing is
    // returned, so callers cannot learn whether the printing succeeded.
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The report %1 could not be printed. ").arg(reportName) + result.error,
                              QString(), screen);
}

} // namespace

frmNewBonusTool::frmNewBonusTool(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmNewBonusTool"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(twips(12000), twips(9000));
    // This screen has no keys of its own: Enter stays in its box and Esc does not close it.
    setEnterMovesNext(false);
    setEscapeCloses(false);
    lblFormTitle =
        ui::label(this, QStringLiteral(" baaonasa pomaonT \u00B3dUQa pomaoMT roka^D-var AaQaairt\u00B4"), true, 16);
    ui::place(lblFormTitle, 120, 120, 11700, 500);
    maskFromDate = new MaskedEdit(this);
    maskToDate = new MaskedEdit(this);
    useLatinFont(maskFromDate, 11);
    useLatinFont(maskToDate, 11);
    captioned(this, QStringLiteral("kalaavaQaI id."), maskFromDate, 120, 800, 1800, 1500);
    captioned(this, QStringLiteral("to"), maskToDate, 3600, 800, 400, 1500);
    txtCowBonusRate = numberBox(this);
    txtBuffBonusRate = numberBox(this);
    captioned(this, QStringLiteral("gaaya baaonasa dr $."), txtCowBonusRate, 120, 1300, 2200, 1000,
              QStringLiteral("\u00C0ila."));
    captioned(this, QStringLiteral("mhOsa baaonasa dr $."), txtBuffBonusRate, 120, 1800, 2200, 1000,
              QStringLiteral("\u00C0ila."));
    txtFromAcNo = numberBox(this);
    txtToAcNo = numberBox(this);
    captioned(this, QStringLiteral("Kato naM."), txtFromAcNo, 120, 2300, 1200, 900);
    captioned(this, QStringLiteral("to "), txtToAcNo, 2400, 2300, 400, 900);
    cmbMilkType = milkTypes(this);
    captioned(this, QStringLiteral("dUQa"), cmbMilkType, 120, 2800, 1200, 1400);
    txtCowThevRate = numberBox(this);
    txtBuffThevRate = numberBox(this);
    Text1 = numberBox(this);
    captioned(this, QStringLiteral("gaaya zova dr $."), txtCowThevRate, 6500, 1300, 2000, 1000,
              QStringLiteral("\u00C0ila."));
    captioned(this, QStringLiteral("mhOsa zova dr $."), txtBuffThevRate, 6500, 1800, 2000, 1000,
              QStringLiteral("\u00C0ila."));
    captioned(this, QStringLiteral("sToSanarI caajao-sa $."), Text1, 6500, 2800, 2000, 1000);
    chkAdvanceBalance = new QCheckBox(QStringLiteral("Advance Balance"), this);
    chkAdvanceBalance->hide();

    // Puts a button in a grid cell: columns are 2900 apart for buttons 2800 wide, rows 600 apart
    // for a height of 480. Column 3, row 1 gives 8820, 4100 and a right edge of 11620, inside the
    // form's 12000.
    const auto place = [this](const QString& caption, int col, int row) {
        QPushButton* b = ui::button(this, caption);
        ui::place(b, 120 + col * 2900, 3500 + row * 600, 2800, 480);
        return b;
    };
    cmdGo = place(QStringLiteral("baaonasa tyaar kra"), 0, 0);
    Command1 = place(QStringLiteral("baaonasa yaadI irpaoT-"), 1, 0);
    Command2 = place(QStringLiteral("zova va baaonasa slaIp"), 2, 0);
    Command3 = place(QStringLiteral("baahor"), 3, 0);
    Command5 = place(QStringLiteral("baaonasa tyaar kra 1"), 0, 1);
    Command6 = place(QStringLiteral("baaonasa yaadI irpaoT- 1"), 1, 1);
    Command4 = place(QStringLiteral("zova va baaonasa maaisak"), 2, 1);
    Command7 = place(QStringLiteral("zova va baaonasa rijasTr"), 3, 1);
    // Hidden buttons keep their cells and their click connections, so the four visible ones stand
    // in columns 2 and 3 of both rows.
    for (QPushButton* hidden : {cmdGo, Command1, Command5, Command6})
        hidden->hide();
    // The panel is kept by value and Frame1 points to its frame, which lets the run handlers hide
    // it directly.
    progress = ProgressPanel::build(this, 120, 4900, 11700);
    Frame1 = progress.Frame1;

    const QList<QWidget*> order = {maskFromDate,    maskToDate,     txtCowBonusRate, txtBuffBonusRate, txtFromAcNo,
                                   txtToAcNo,       cmbMilkType,    Command2,        Command3,         Text1,
                                   txtBuffThevRate, txtCowThevRate, Command4,        Command7};
    // setTabOrder() links one pair at a time, so the pairs must be chained in list order: 14
    // widgets give 13 links. The hidden buttons are left out of the list, and a new control needs
    // a place in it.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    on(cmdGo, &QPushButton::clicked, &frmNewBonusTool::cmdGo_Click);
    on(Command5, &QPushButton::clicked, &frmNewBonusTool::Command5_Click);
    // Command1 and Command6 print without reading the boxes: their data builders get just the
    // connection and the society name, so the dates and codes on the screen do not narrow the
    // list.
    on(Command1, &QPushButton::clicked, [this] {
        RunTimeState& rt = runtime();
        printReport(this, reports::kToolRegister, bonusListData(rt.gConnection, rt.gSocietyName));
    });
    on(Command6, &QPushButton::clicked, [this] {
        RunTimeState& rt = runtime();
        printReport(this, reports::kThevAndBonusList, thevAndBonusListData(rt.gConnection, rt.gSocietyName));
    });
    // These three buttons share printBills() and differ in the report name; the flag is true for
    // Command4 alone and goes on to writeToolHeaders().
    on(Command2, &QPushButton::clicked, [this] { printBills(reports::kToolSlip, false); });
    on(Command4, &QPushButton::clicked, [this] { printBills(reports::kToolMonthlySlip, true); });
    on(Command7, &QPushButton::clicked, [this] { printBills(reports::kToolRegister, false); });
    on(Command3, &QPushButton::clicked, [this] { reject(); });
    maskFromDate->setFocus();
}

// Tests presence, not validity: a space in a number box passes here and is left to checkRange().
// The rates and Text1 are not tested, so leaving them empty does not hold up a run.
bool frmNewBonusTool::complete() const
{
    return !maskFromDate->isBlank() && !maskToDate->isBlank() && !cmbMilkType->currentText().isEmpty() &&
           !txtFromAcNo->text().isEmpty() && !txtToAcNo->text().isEmpty();
}

void frmNewBonusTool::printBills(const QString& reportName, bool monthly)
{
    if (!complete())
        return;
    // The rates are put right in the boxes themselves before number() reads them, so the user sees
    // the "0" that is used, even if the range is then refused.
    numberOrZero(txtCowBonusRate);
    numberOrZero(txtBuffBonusRate);
    const std::optional<Range> r = rangeOf(this, maskFromDate, maskToDate, txtFromAcNo, txtToAcNo, cmbMilkType);
    if (!r)
        return;
    RunTimeState& rt = runtime();
    const double cow = number(txtCowBonusRate);
    const double buff = number(txtBuffBonusRate);
    // The header rows are replaced, so a new year's empty tables get their period too.
    writeToolHeaders(rt.gConnection, rt.gCompanyId, r->from, r->to, cow, buff, monthly);
    // Any name other than the two slips falls through to the register title, so a further report
    // needs its own branch here.
    const QString title = reportName == reports::kToolSlip          ? QStringLiteral("Deposit and bonus slips")
                          : reportName == reports::kToolMonthlySlip ? QStringLiteral("Monthly deposit and bonus slips")
                                                                    : QStringLiteral("Deposit and bonus register");
    printReport(
        this, reportName,
        billSlipData(rt.gConnection, {r->fromNo, r->toNo, r->from, r->to, true, cow, buff}, title, rt.gSocietyName));
}

// Runs the bonus with both deposit rates fixed at 0; Command5_Click takes the same path with the
// rates from the boxes. An incomplete form returns silently, while a refused range has already
// been told by rangeOf().
void frmNewBonusTool::cmdGo_Click()
{
    if (!complete())
        return;
    const std::optional<Range> r = rangeOf(this, maskFromDate, maskToDate, txtFromAcNo, txtToAcNo, cmbMilkType);
    if (!r)
        return;
    numberOrZero(Text1);
    RunTimeState& rt = runtime();
    // The values are matched to PaymentRun's fields by position, and several neighbours are plain
    // numbers, so a swapped pair would still compile. Keep this order in step with the structure
    // and with Command5_Click.
    const PaymentRun run{
        rt.gCompanyId, *r, cmbMilkType->currentText(), number(txtCowBonusRate), number(txtBuffBonusRate), 0, 0,
        number(Text1)};
    // Both ends of the range count, hence the + 1: codes 101 to 150 give 50 steps. The total comes
    // from the codes alone, whether or not each number belongs to a member.
    progress.start(r->toNo - r->fromNo + 1);
    runByPayments(rt.gConnection, run, [this](const Progress& p) { progress.show(p); });
    Frame1->hide();
}

void frmNewBonusTool::Command5_Click()
{
    // These two boxes are filled in before complete() is asked, so a click on an unfinished form
    // can still put "0" in them. Text1 is treated later, once the range has been accepted.
    numberOrZero(txtCowThevRate);
    numberOrZero(txtBuffThevRate);
    if (!complete())
        return;
    const std::optional<Range> r = rangeOf(this, maskFromDate, maskToDate, txtFromAcNo, txtToAcNo, cmbMilkType);
    if (!r)
        return;
    numberOrZero(Text1);
    RunTimeState& rt = runtime();
    const PaymentRun run{rt.gCompanyId,
                         *r,
                         cmbMilkType->currentText(),
                         number(txtCowBonusRate),
                         number(txtBuffBonusRate),
                         number(txtCowThevRate),
                         number(txtBuffThevRate),
                         number(Text1)};
    progress.start(r->toNo - r->fromNo + 1);
    // The callback captures this and writes to the panel, so the form must outlive the run. Frame1
    // is hidden after the call has returned.
    runWithDepositRefund(rt.gConnection, run, [this](const Progress& p) { progress.show(p); });
    Frame1->hide();
}

frmNewBonusCollectionBased::frmNewBonusCollectionBased(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmNewBonusCollectionBased"));
    setCaption(QStringLiteral("baaonasa pomaonT \u00B3dUQaacyaa gauNava<aonausaar\u00B4"));
    setFixedSize(twips(13000), twips(9000));
    maskFromDate = new MaskedEdit(this);
    maskToDate = new MaskedEdit(this);
    useLatinFont(maskFromDate, 11);
    useLatinFont(maskToDate, 11);
    captioned(this, QStringLiteral("kalaavaQaI id."), maskFromDate, 120, 200, 1800, 1500);
    captioned(this, QStringLiteral("to"), maskToDate, 3600, 200, 400, 1500);

    // Builds one animal's block of two condition and rate pairs. The box parameters are references
    // to pointers, so the new widgets land in the form's own members; passed by value, those
    // members would never be set. With top 750 the pairs sit at 1200 and 1650.
    const auto band = [this](const QString& heading, int top, QLineEdit*& cond1, QLineEdit*& rate1, QLineEdit*& cond2,
                             QLineEdit*& rate2, const QString& animalRate1, const QString& animalRate2) {
        ui::place(ui::label(this, heading), 120, top, 6000, 380);
        cond1 = numberBox(this);
        rate1 = numberBox(this);
        cond2 = numberBox(this);
        rate2 = numberBox(this);
        captioned(this, QStringLiteral("jar f^T"), cond1, 120, top + 450, 1000, 800);
        captioned(this, animalRate1, rate1, 2100, top + 450, 6800, 900, QStringLiteral("\u00C0ila."));
        captioned(this, QStringLiteral("AaiNa jar f^T"), cond2, 120, top + 900, 1000, 800);
        captioned(this, animalRate2, rate2, 2100, top + 900, 6800, 900, QStringLiteral("\u00C0ila."));
    };
    band(QStringLiteral("gaaya baaonasa dr gauNava<aonausaar"), 750, txtCowFatCond1, txtCowBonusRate, txtCowFatCond2,
         txtCowBonusRate2, QStringLiteral("va %yaapoxaa jaast Asaola tr gaaya baaonasa dr $."),
         QStringLiteral("poxaa kmaI Asaola tr gaaya baaonasa dr $."));
    band(QStringLiteral("mhOsa baaonasa dr gauNava<aonausaar"), 2200, txtBuffFatCond1, txtBuffBonusRate,
         txtBuffFatCond2, txtBuffBonusRate2, QStringLiteral("va %yaapoxaa jaast Asaola tr mhOsa baaonasa dr $."),
         QStringLiteral("poxaa kmaI Asaola tr mhOsa baaonasa dr $."));
    txtFromAcNo = numberBox(this);
    txtToAcNo = numberBox(this);
    captioned(this, QStringLiteral("Kato naM."), txtFromAcNo, 120, 3700, 1200, 900);
    captioned(this, QStringLiteral("to"), txtToAcNo, 2400, 3700, 400, 900);
    cmbMilkType = milkTypes(this);
    // lineEdit() is null until the combo box is editable, so this must come before the font call
    // below. Typed text is then returned by currentText() and may differ from the three listed
    // types; NoInsert keeps it out of the list.
    cmbMilkType->setEditable(true);
    cmbMilkType->setInsertPolicy(QComboBox::NoInsert);
    useMarathiFont(cmbMilkType->lineEdit(), 12);
    cmbMilkType->setEditText(QString());
    captioned(this, QStringLiteral("dUQa"), cmbMilkType, 4200, 3700, 600, 1400);
    cmdGo = ui::button(this, QStringLiteral("baaonasa tyaar kra"));
    ui::place(cmdGo, 120, 4300, 2600, 480);
    Command1 = ui::button(this, QStringLiteral("baaonasa yaadI irpaoT-"));
    ui::place(Command1, 2900, 4300, 2600, 480);
    Command3 = ui::button(this, QStringLiteral("&baahor"));
    ui::place(Command3, 5700, 4300, 1500, 480);
    Command2 = ui::button(this, QStringLiteral("zova slaIp"));
    Text1 = numberBox(this);
    chkAdvanceBalance = new QCheckBox(QStringLiteral("Advance Balance"), this);
    // The list type is spelled out because the three pointers have different classes and share
    // only the QWidget base. Text1 is hidden but still read: cmdGo_Click passes it through
    // numberOrZero() and stores it as run.stationery.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Command2, Text1, chkAdvanceBalance})
        hidden->hide();
    progress = ProgressPanel::build(this, 120, 5000, 12700);
    Frame1 = progress.Frame1;

    const QList<QWidget*> order = {
        maskFromDate,     maskToDate,      txtCowFatCond1,   txtCowBonusRate, txtCowFatCond2,
        txtCowBonusRate2, txtBuffFatCond1, txtBuffBonusRate, txtBuffFatCond2, txtBuffBonusRate2,
        txtFromAcNo,      txtToAcNo,       cmbMilkType,      cmdGo,           Command1,
        Command3};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    const QColor focus = vbColour(kFocusColour);
    // The second colour is the resting one: a button gets the palette's button colour, and the
    // cast gives null for other widgets, which get white.
    for (QWidget* w : order)
        setFocusColours(w, qobject_cast<QPushButton*>(w) ? palette().color(QPalette::Button) : QColor(Qt::white),
                        focus);

    on(cmdGo, &QPushButton::clicked, &frmNewBonusCollectionBased::cmdGo_Click);
    on(Command1, &QPushButton::clicked, &frmNewBonusCollectionBased::Command1_Click);
    on(Command2, &QPushButton::clicked, &frmNewBonusCollectionBased::Command2_Click);
    on(Command3, &QPushButton::clicked, [this] { reject(); });
    maskFromDate->setFocus();
}

// Starts a run with two conditions and two rates per animal. The eight boxes are set to numbers
// first, so the completeness test below need not cover them; it checks the dates, codes and milk
// type and returns silently if one is empty.
void frmNewBonusCollectionBased::cmdGo_Click()
{
    for (QLineEdit* e : {txtCowFatCond1, txtCowBonusRate, txtCowFatCond2, txtCowBonusRate2, txtBuffFatCond1,
                         txtBuffBonusRate, txtBuffFatCond2, txtBuffBonusRate2})
        numberOrZero(e);
    if (maskFromDate->isBlank() || maskToDate->isBlank() || cmbMilkType->currentText().isEmpty() ||
        txtFromAcNo->text().isEmpty() || txtToAcNo->text().isEmpty())
        return;
    const std::optional<Range> r = rangeOf(this, maskFromDate, maskToDate, txtFromAcNo, txtToAcNo, cmbMilkType);
    if (!r)
        return;
    numberOrZero(Text1);
    FatBandRun run;
    run.companyId = runtime().gCompanyId;
    run.range = *r;
    run.milkType = cmbMilkType->currentText();
    // Conditions are handed over as the text in the box, whereas the rates are converted with
    // number(), so reading a condition as a value is left to the run.
    run.cowCond1 = txtCowFatCond1->text();
    run.cowCond2 = txtCowFatCond2->text();
    run.buffCond1 = txtBuffFatCond1->text();
    run.buffCond2 = txtBuffFatCond2->text();
    run.cowRate1 = number(txtCowBonusRate);
    run.cowRate2 = number(txtCowBonusRate2);
    run.buffRate1 = number(txtBuffBonusRate);
    run.buffRate2 = number(txtBuffBonusRate2);
    run.stationery = number(Text1);
    progress.start(r->toNo - r->fromNo + 1);
    runByFatBands(runtime().gConnection, run, [this](const Progress& p) { progress.show(p); });
    Frame1->hide();
}

// Reads no box and starts no run: the list is built from the connection as it stands, so changed
// inputs show up only after cmdGo_Click has run.
void frmNewBonusCollectionBased::Command1_Click()
{
    RunTimeState& rt = runtime();
    printReport(this, reports::kFatBandList, fatBandListData(rt.gConnection, rt.gSocietyName));
}

void frmNewBonusCollectionBased::Command2_Click()
{
    // The deposit slip of every bill, as it prints with no selection.
    RunTimeState& rt = runtime();
    // The codes go from 0 to the largest code, the dates are null and the flag is false, where
    // printBills() passes true with a checked range. The rates are 0, and no header rows are
    // written beforehand.
    printReport(this, reports::kToolSlip,
                billSlipData(rt.gConnection, {0, numbers::kLargestCode, QDate(), QDate(), false, 0, 0},
                             QStringLiteral("Deposit slips"), rt.gSocietyName));
}

} // namespace kovrel
