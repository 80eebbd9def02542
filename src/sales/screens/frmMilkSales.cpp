/*
 * Takes the milk sales of one date and shift through a row of boxes and stores, shows, deletes and
 * prints them through MilkSaleStore. Work hangs on the focus: focusMoved hands a box to enter or
 * leave, whose handlers check the text, look up names and rates and choose the next box. loadShift
 * fetches the next number, grid and totals, and m_loadedDate and m_loadedShift remember for which
 * day. cmdGo_Click gathers the boxes into a MilkSale, and afterSave readies the next one. m_older,
 * fixed at construction, selects a second layout with its own store calls.
 */
#include "sales/screens/frmMilkSales.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "sales/MilkSaleStore.h"
#include "sales/SaleRates.h"
#include "sales/SaleWords.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlRecord>
#include <QTimer>

namespace kovrel {

using namespace sales;
namespace n = numbers;

namespace {

const QString kShiftPrompt = QStringLiteral("  1 \u00B9 sakaL    2 \u00B9 saMQyaakaL");
const QString kAnimalPrompt = QStringLiteral("  1 \u00B9 gaaya    2 \u00B9 mhOsa");
const QString kTypeGuide = QStringLiteral("1 \u00B9 raoK iva\u00CBI    2 \u00B9 ]Qaar iva\u00CBI");
const QString kNoMember = QStringLiteral(" yaa naMbarcaI maahItI naahI.dusara naMbar Taka");
const QString kReceiptReport = QStringLiteral("MilkSalesReceiptZorveni.rpt");
// Both grid queries read the working table MilkSalesTemp, which loadShift refills for one day.
// SetSaleGridColumns finds its captions and widths by these column names, so a column renamed or
// added here needs the matching row in its layout table. This query puts the highest sale number
// on top, the older one the lowest.
const QString kGridSql = QStringLiteral("SELECT CompanyId, SalesNo, SalesDate, SalesTime, CustomerNo, CustomerName, "
                                        "SalesType, Animal, Liters, Fat, SNF1, Rate, Amount FROM MilkSalesTemp "
                                        "ORDER BY SalesNo DESC");
const QString kOlderGridSql =
    QStringLiteral("SELECT SalesNo, SalesType, CustomerNo, CustomerName, Animal, Liters, Fat, "
                   "Rate, Amount FROM MilkSalesTemp ORDER BY SalesNo");
constexpr long kNormalColour = 13221807;
constexpr long kPaleColour = 13485236;
constexpr long kWhite = 16777215;

// The entry screens' captions are a point smaller than the other screens'.
QLabel* label(QWidget* parent, const QString& text, bool marathi = true)
{
    return ui::label(parent, text, marathi, 11);
}

// An editable list in which a name may be typed that is not among the entries. NoInsert keeps such
// a name from being added to the list on Enter, and without a completer the typed text stays as
// typed instead of being extended to a listed name.
QComboBox* list(QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    useMarathiFont(c, 12);
    // The box's colours come from a style sheet, under which the edit field keeps a font of its own.
    useMarathiFont(c->lineEdit(), 12);
    return c;
}

using ui::box;
using ui::numericKey;
using ui::place;

// The keys that keyPress must let go by in the read-only code boxes. It swallows the rest there,
// so without this test Enter and Tab could not leave the box, and Escape and the function keys
// would not reach Form_KeyDown.
bool passesThrough(const QKeyEvent* e)
{
    const int k = e->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
           k == Qt::Key_Escape || (k >= Qt::Key_F1 && k <= Qt::Key_F12);
}

double number(const QLineEdit* e)
{
    return n::val(e->text());
}

} // namespace

frmMilkSales::frmMilkSales(QWidget* parent) : Form(parent)
{
    setObjectName(QStringLiteral("frmMilkSales"));
    // The edition is settled before a control is made, because the layout, the grid query and the
    // store calls all branch on it.
    m_older = previousEditionForms();
    setCaption(QStringLiteral(" dUQa iva\u00CBI"));
    setFixedSize(twips(13800), twips(10200));

    lblFormTitle = label(this, QStringLiteral(" dUQa iva\u00CBI"));
    useMarathiFont(lblFormTitle, 18);
    place(lblFormTitle, 120, 60, 3000, 500);
    lblCompanyTitle = label(this, QString());
    useMarathiFont(lblCompanyTitle, 16);
    place(lblCompanyTitle, 3300, 60, 7400, 500);
    lblAcYear = label(this, QString(), false);
    place(lblAcYear, 10900, 60, 1500, 500);

    place(label(this, QStringLiteral("idnaaMk")), 120, 700, 900, 360);
    maskDate = new MaskedEdit(this);
    useLatinFont(maskDate, 12);
    place(maskDate, 1000, 700, 1500, 380);
    place(label(this, QStringLiteral("vaoL")), 2700, 700, 600, 360);
    txtTime = box(this, 10, true);
    txtTime->setReadOnly(true);
    place(txtTime, 3300, 700, 1500, 380);
    chkMembersMilkSale = new QCheckBox(QStringLiteral("]%padk dUQa iva\u00CBI"), this);
    useMarathiFont(chkMembersMilkSale, 11);
    chkMembersMilkSale->setChecked(!m_older);
    place(chkMembersMilkSale, 9000, 700, 2300, 380);
    chkSanghSale = new QCheckBox(QStringLiteral("saMGa iva\u00CBI"), this);
    useMarathiFont(chkSanghSale, 11);
    place(chkSanghSale, 11400, 700, 1800, 380);

    // The member row over the entry row.
    QLabel* memberNoCaption = label(this, QStringLiteral("maombar naMbar"));
    place(memberNoCaption, 840, 1250, 1400, 360);
    txtMemberNo = box(this, 10);
    txtMemberNo->setText(QStringLiteral("0"));
    place(txtMemberNo, 2250, 1250, 900, 380);
    QLabel* memberNameCaption = label(this, QStringLiteral("maombar  naava"));
    place(memberNameCaption, 3300, 1250, 1400, 360);
    cmbMember = list(this);
    setComboText(cmbMember, QStringLiteral("Combo1"));
    // The member controls are built in both editions and merely not shown in the older one, since
    // ClearSaleFields, the focus order and FillMemberNames use them without asking for the
    // edition.
    place(cmbMember, 4700, 1250, 3600, 380);
    if (m_older) {
        // Every sale of this form is typed as a customer name and an animal.
        for (QWidget* w : {static_cast<QWidget*>(chkMembersMilkSale), static_cast<QWidget*>(chkSanghSale),
                           static_cast<QWidget*>(memberNoCaption), static_cast<QWidget*>(txtMemberNo),
                           static_cast<QWidget*>(memberNameCaption), static_cast<QWidget*>(cmbMember)})
            w->hide();
    }

    // The entry row, each box under its caption.
    txtSalesNo = box(this, 9);
    TxtAccNo = box(this, 10);
    ComboCustName = list(this);
    txtCustomerType = box(this, 15, true);
    txtCustomerType->setReadOnly(true);
    txtAnimal = box(this, 10, true);
    txtAnimal->setReadOnly(true);
    txtLiters = box(this, 9);
    txtFat = box(this, 4);
    txtFat->setText(QStringLiteral("0"));
    txtSnf1 = box(this, 6);
    txtSnf1->setText(QStringLiteral("0"));
    txtRate = box(this, 9);
    txtAmount = box(this, 13);
    txtAmount->setReadOnly(true);
    cmdGo = new QPushButton(QStringLiteral(" >"), this);
    struct Column {
        QWidget* box;
        const char* caption;
        int left, width;
    };
    // Left edges and widths in twips, leaving 20 between neighbours: the first box starts at 120
    // and is 700 wide, so it ends at 820 and the next starts at 840. Captions stand at 1750 with a
    // height of 340 and end at 2090, just over the boxes at 2100.
    const Column columns[] = {
        {txtSalesNo, "iva\u00CBI \u00CB.", 120, 700},
        {TxtAccNo, "g`aahk \u00CB.", 840, 800},
        {ComboCustName, "g`aahkacao naMava", 1660, 3100},
        {txtCustomerType, "iva\u00CBI p`kar", 4780, 1500},
        {txtAnimal, "dUQa", 6300, 800},
        {txtLiters, "ilaTsa-", 7120, 1000},
        {txtFat, "f^T", 8140, 650},
        {txtSnf1, "esa ena ef", 8810, 900},
        {txtRate, "dr", 9730, 850},
        {txtAmount, "r@kma", 10600, 1300},
    };
    const Column olderColumns[] = {
        {txtSalesNo, "iva\u00CBI \u00CB.", 120, 700},
        {ComboCustName, "g`aahkacao naMava", 840, 3100},
        {txtAnimal, "dUQa", 3960, 800},
        {txtLiters, "ilaTsa-", 4780, 1000},
        {txtFat, "f^T", 5800, 650},
        {txtRate, "dr", 6470, 850},
        {txtAmount, "r@kma", 7340, 1300},
    };
    if (m_older) {
        for (const Column& c : olderColumns) {
            place(label(this, QString::fromUtf8(c.caption)), c.left, 1750, c.width, 340);
            place(c.box, c.left, 2100, c.width, 400);
        }
        // These boxes have no place in the older row, yet they must exist: saleOnScreen reads them
        // and ClearSaleFields writes to them in either edition.
        for (QWidget* w :
             {static_cast<QWidget*>(TxtAccNo), static_cast<QWidget*>(txtCustomerType), static_cast<QWidget*>(txtSnf1)})
            w->hide();
        place(cmdGo, 8660, 2100, 600, 400);
    } else {
        for (const Column& c : columns) {
            place(label(this, QString::fromUtf8(c.caption)), c.left, 1750, c.width, 340);
            place(c.box, c.left, 2100, c.width, 400);
        }
        place(cmdGo, 11920, 2100, 600, 400);
    }

    // The society's readings, shown by F9 in the litres box.
    FrameOurLiters = new QWidget(this);
    place(FrameOurLiters, 120, 2600, 11800, 450);
    chkCalculate = new QCheckBox(FrameOurLiters);
    place(chkCalculate, 0, 50, 300, 350);
    place(label(FrameOurLiters, QStringLiteral("AapNa maaojalaolao ilaTsa-")), 350, 50, 2600, 350);
    txtOurLiters = box(FrameOurLiters, 9);
    place(txtOurLiters, 3000, 20, 1000, 400);
    place(label(FrameOurLiters, QStringLiteral("f^T")), 4100, 50, 500, 350);
    txtOurFat = box(FrameOurLiters, 6);
    place(txtOurFat, 4600, 20, 700, 400);
    place(label(FrameOurLiters, QStringLiteral("SNF"), false), 5400, 50, 600, 350);
    txtSNF = box(FrameOurLiters, 9);
    place(txtSNF, 6000, 20, 900, 400);
    place(label(FrameOurLiters, QStringLiteral("dr")), 7000, 50, 400, 350);
    txtOurRate = box(FrameOurLiters, 6);
    place(txtOurRate, 7400, 20, 800, 400);
    FrameOurLiters->hide();

    // The shift's totals: local and union sales of buffalo and cow milk.
    const int totalsTop = 3150;
    place(label(this, QStringLiteral("mhOsa dUQa")), 1500, totalsTop, 2800, 340);
    place(label(this, QStringLiteral("gaaya dUQa")), 6000, totalsTop, 2800, 340);
    for (const int left : {1500, 6000}) {
        place(label(this, QStringLiteral("ilaTr")), left, totalsTop + 340, 1400, 340);
        place(label(this, QStringLiteral("r@kma")), left + 1500, totalsTop + 340, 1400, 340);
    }
    place(label(this, QStringLiteral("sqaainak iva\u00CBI")), 120, totalsTop + 700, 1400, 340);
    place(label(this, QStringLiteral("saMGa iva\u00CBI")), 120, totalsTop + 1050, 1400, 340);
    // Holds the address of the member pointer and not the label itself, because the labels do not
    // exist yet; the loop below creates each one and stores it through that address. The top is
    // counted from totalsTop, so 700 lands at 3850 and 1050 at 4200.
    struct Total {
        QLabel** value;
        int left, top;
    };
    const Total totals[] = {
        {&lblRokhBuffSaleLiter, 1500, 700},  {&lblRokhBuffSaleAmt, 3000, 700},     {&lblRokhCowSaleLiter, 6000, 700},
        {&lblRokhCowSaleAmt, 7500, 700},     {&lblUdharBuffSaleLiter, 1500, 1050}, {&lblUdharBuffSaleAmt, 3000, 1050},
        {&lblUdharCowSaleLiter, 6000, 1050}, {&lblUdharCowSaleAmt, 7500, 1050},
    };
    for (const Total& t : totals) {
        *t.value = label(this, QStringLiteral("0"), false);
        (*t.value)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        place(*t.value, t.left, totalsTop + t.top, 1400, 340);
    }

    DataGridInwards = new BoundGrid(this);
    useMarathiFont(DataGridInwards->horizontalHeader(), 11);
    place(DataGridInwards, 120, 4650, 13500, 4500);

    // Hints at the bottom.
    lblFooter = label(this, QString());
    place(lblFooter, 120, 9250, 5000, 360);
    lblGuide = label(this, kTypeGuide);
    place(lblGuide, 5200, 9250, 4000, 360);
    lblGuide->hide();
    lblF9 = label(this, QStringLiteral("F9 :"), false);
    place(lblF9, 120, 9650, 500, 360);
    lblF9Guide = label(this, QStringLiteral("AapNa maaojalaolao ilaTsa- va [tr maaihtI"));
    place(lblF9Guide, 650, 9650, 4500, 360);
    lblF10 = label(this, QStringLiteral("F10 :"), false);
    place(lblF10, 5200, 9650, 600, 360);
    lblDelete = label(this, QStringLiteral("roka^D- iDlaIT krNyaasaazI"));
    place(lblDelete, 5850, 9650, 3500, 360);
    for (QWidget* w : {lblF9, lblF9Guide, lblF10, lblDelete})
        w->hide();

    // Controls carry their names, for the focus order and the tests that read it.
    maskDate->setObjectName(QStringLiteral("maskDate"));
    txtTime->setObjectName(QStringLiteral("txtTime"));
    chkMembersMilkSale->setObjectName(QStringLiteral("chkMembersMilkSale"));
    chkSanghSale->setObjectName(QStringLiteral("chkSanghSale"));
    txtSalesNo->setObjectName(QStringLiteral("txtSalesNo"));
    txtMemberNo->setObjectName(QStringLiteral("txtMemberNo"));
    cmbMember->setObjectName(QStringLiteral("cmbMember"));
    TxtAccNo->setObjectName(QStringLiteral("TxtAccNo"));
    ComboCustName->setObjectName(QStringLiteral("ComboCustName"));
    txtCustomerType->setObjectName(QStringLiteral("txtCustomerType"));
    txtAnimal->setObjectName(QStringLiteral("txtAnimal"));
    txtLiters->setObjectName(QStringLiteral("txtLiters"));
    txtFat->setObjectName(QStringLiteral("txtFat"));
    txtSnf1->setObjectName(QStringLiteral("txtSnf1"));
    txtRate->setObjectName(QStringLiteral("txtRate"));
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    cmdGo->setObjectName(QStringLiteral("cmdGo"));
    DataGridInwards->setObjectName(QStringLiteral("DataGridInwards"));
    FrameOurLiters->setObjectName(QStringLiteral("FrameOurLiters"));
    chkCalculate->setObjectName(QStringLiteral("chkCalculate"));
    txtOurLiters->setObjectName(QStringLiteral("txtOurLiters"));
    txtOurFat->setObjectName(QStringLiteral("txtOurFat"));
    txtSNF->setObjectName(QStringLiteral("txtSNF"));
    txtOurRate->setObjectName(QStringLiteral("txtOurRate"));
    const QList<QWidget*> order = {
        maskDate,      txtTime,         chkMembersMilkSale, chkSanghSale, txtSalesNo, txtMemberNo, cmbMember, TxtAccNo,
        ComboCustName, txtCustomerType, txtAnimal,          txtLiters,    txtFat,     txtSnf1,     txtRate,   txtAmount,
        cmdGo,         DataGridInwards};
    // Chains neighbours two by two: the 18 controls take 17 calls. The bound i + 1 < size keeps
    // order[i + 1] inside the list.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    // The boxes of the readings frame form a chain of their own, as they are reached by F9 and not
    // by tabbing through the entry row.
    setTabOrder(txtOurLiters, txtOurFat);
    setTabOrder(txtOurFat, txtSNF);
    setTabOrder(txtSNF, txtOurRate);
    for (QWidget* w :
         {static_cast<QWidget*>(maskDate), static_cast<QWidget*>(txtTime), static_cast<QWidget*>(txtSalesNo),
          static_cast<QWidget*>(TxtAccNo), static_cast<QWidget*>(txtAnimal), static_cast<QWidget*>(txtLiters),
          static_cast<QWidget*>(txtFat), static_cast<QWidget*>(txtRate), static_cast<QWidget*>(txtAmount),
          static_cast<QWidget*>(cmdGo), static_cast<QWidget*>(txtOurLiters), static_cast<QWidget*>(txtOurFat),
          static_cast<QWidget*>(txtSNF), static_cast<QWidget*>(txtOurRate)})
        setFocusColours(w, vbColour(kNormalColour), vbColour(kFocusColour));
    for (QWidget* w :
         {static_cast<QWidget*>(txtCustomerType), static_cast<QWidget*>(txtSnf1), static_cast<QWidget*>(ComboCustName)})
        setFocusColours(w, vbColour(kPaleColour), vbColour(kFocusColour));
    for (QWidget* w : {static_cast<QWidget*>(txtMemberNo), static_cast<QWidget*>(cmbMember)})
        setFocusColours(w, vbColour(kWhite), vbColour(kFocusColour));
    DataGridInwards->setFocusPolicy(Qt::ClickFocus);
    // Nothing can be entered before a shift is chosen. txtTime_LostFocus enables the number,
    // animal, litres and rate boxes once the shift is loaded, and txtLiters_LostFocus enables the
    // save button. The amount is not among those, as it is worked out from litres and rate.
    for (QWidget* w :
         {static_cast<QWidget*>(txtSalesNo), static_cast<QWidget*>(txtAnimal), static_cast<QWidget*>(txtLiters),
          static_cast<QWidget*>(txtRate), static_cast<QWidget*>(txtAmount), static_cast<QWidget*>(cmdGo)})
        w->setEnabled(false);

    on(cmdGo, &QPushButton::clicked, &frmMilkSales::cmdGo_Click);
    // clicked answers to the user's click and not to setChecked, so a tick set from code would not
    // start the calculation.
    on(chkCalculate, &QCheckBox::clicked, &frmMilkSales::CalOurLitersFat);

    guarded([this] { Form_Load(); });
    // Until here focusMoved and eventFilter do nothing for the entry boxes, so the texts and lists
    // set by Form_Load run no leave or enter handler.
    m_loading = false;
    // The focus is set from the event loop, after the constructor has returned and the window has
    // had a chance to be shown. The form is the timer's context, so the call is dropped if the
    // form is gone by then.
    QTimer::singleShot(50, this, [this] {
        if (maskDate->isEnabled())
            maskDate->setFocus(Qt::OtherFocusReason);
    });
}

// Built anew on each call from the connection and company that runtime() holds at that moment, so
// a company chosen later is used by the next call.
MilkSaleStore frmMilkSales::store()
{
    return MilkSaleStore(runtime().gConnection, runtime().gCompanyId);
}

// Sets the query, clears the working copy and only then refreshes, so the grid does not open on
// the rows of an earlier visit. If CompanySelected has no row, the two title labels stay empty. No
// shift is loaded here; that waits for txtTime_LostFocus.
void frmMilkSales::Form_Load()
{
    RunTimeState& rt = runtime();
    Database& db = rt.gConnection;
    DataGridInwards->setQuery(db, m_older ? kOlderGridSql : kGridSql);
    if (const auto c =
            db.values(QStringLiteral("SELECT CompanyName, AccountingYear FROM CompanySelected ORDER BY rowid "
                                     "LIMIT 1"))) {
        lblCompanyTitle->setText((*c)[0].toString());
        lblAcYear->setText((*c)[1].toString());
    }
    store().clearWorkingCopy();
    RefreshSaleGrid();
    // Today is written back to the shared run-time state, not just to the box, so whatever reads
    // gAppDate afterwards gets the same date.
    if (!rt.gAppDate.isValid())
        rt.gAppDate = Clock::today();
    maskDate->setLegacyText(dates::dateText(rt.gAppDate));
    FillSaleAccountList();
    RefreshSaleGrid();
    FillMemberNames();
}

// Turns the box into a date, or into an invalid QDate that callers must test for. The two
// characters from index 3 are the month: 25/13/2024 gives 13 and is turned down before the parser
// sees it. Blanks there convert to 0 and are left for parseDateText to judge.
QDate frmMilkSales::saleDate() const
{
    const QString text = maskDate->legacyText();
    if (text.mid(3, 2).toInt() > 12)
        return {};
    return dates::parseDateText(text);
}

// Entry point for all focus work. While the form loads, and for the line edit inside a combo,
// nothing is done; without the second test the combo's handler could run twice for one move.
void frmMilkSales::focusMoved(QWidget* control, FocusMove move)
{
    // A combo's line edit passes the focus to its combo, which hears of it itself.
    if (m_loading || control->parentWidget() == cmbMember || control->parentWidget() == ComboCustName)
        return;
    if (move == FocusMove::Left)
        focusLeft([&] { leave(control); });
    // The boxes the focus passes on its way elsewhere do no work; the one the screen opens on does.
    else if (focusEntered(control))
        enter(control);
}

bool frmMilkSales::eventFilter(QObject* watched, QEvent* event)
{
    // This test has to come before the window test below, because the open list of a combo is a
    // popup window of its own and its key presses would otherwise go by as belonging to another
    // window. The list is closed first so that it does not cover the question deleteSale asks.
    auto* w = qobject_cast<QWidget*>(watched);
    // The older form deletes from the customer name, whose list is open while it has the focus.
    if (m_older && w && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10 &&
        (w == ComboCustName->view() || ComboCustName->view()->isAncestorOf(w))) {
        ComboCustName->hidePopup();
        deleteSale();
        return true;
    }
    if (m_loading || !w || w->window() != this)
        return Form::eventFilter(watched, event);
    // A combo's line edit stands for the combo.
    if (w->parentWidget() == cmbMember || w->parentWidget() == ComboCustName)
        w = w->parentWidget();
    switch (event->type()) {
    case QEvent::KeyPress:
        if (keyPress(w, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return Form::eventFilter(watched, event);
}

// The form's shortcuts; true means the key is used up. F9, F10 and the arrows count only in one
// box each, and return false elsewhere so that, for example, Up and Down still move through a
// combo's list.
bool frmMilkSales::Form_KeyDown(QKeyEvent* e)
{
    QWidget* f = focusWidget();
    // With the focus in an editable combo, focusWidget may give its inner line edit, so the parent
    // is taken before comparing with the named controls.
    if (f && (f->parentWidget() == cmbMember || f->parentWidget() == ComboCustName))
        f = f->parentWidget();
    switch (e->key()) {
    case Qt::Key_Escape:
        ClearSaleFields();
        reject();
        return true;
    case Qt::Key_F2:
        StartCalculator();
        return true;
    case Qt::Key_F12:
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    case Qt::Key_F9:
        if (f != txtLiters)
            return false;
        // The frame is shown before the focus moves, since a box inside a hidden parent cannot
        // take the focus at once.
        FrameOurLiters->show();
        txtLiters->setText(n::format(number(txtLiters), 3));
        focusTo(txtOurLiters);
        return true;
    case Qt::Key_F10:
        if (f != (m_older ? static_cast<QWidget*>(ComboCustName) : static_cast<QWidget*>(TxtAccNo)))
            return false;
        deleteSale();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (f != txtSalesNo)
            return false;
        step(e->key() == Qt::Key_Up ? -1 : 1);
        return true;
    default:
        return false;
    }
}

// Decides for a key press whether it is swallowed (true) or goes on to the box (false). The shift,
// animal and sale type boxes are read-only and take a code instead of text: 1 in the animal box
// writes Cow, 2 writes Buffalo, and another character is dropped without changing the word.
bool frmMilkSales::keyPress(QWidget* w, QKeyEvent* e)
{
    const QString t = e->text();
    if (w == txtTime || w == txtAnimal || w == txtCustomerType) {
        if (passesThrough(e))
            return false;
        const QString& one = w == txtTime ? Morning : w == txtAnimal ? Cow : CashSale;
        const QString& two = w == txtTime ? Evening : w == txtAnimal ? Buffalo : CreditSale;
        // With m_skipOnce set, one key is dropped and the flag is used up, so the next key works
        // again. A blank customer blocks the animal box for longer: m_blankCustomer is not cleared
        // here but when the customer name is entered again. The shift box is exempt, because a
        // shift must be selectable at any time.
        if (w != txtTime && (m_skipOnce || (w == txtAnimal && m_blankCustomer))) {
            m_skipOnce = false;
            return true;
        }
        if (t == QLatin1String("1"))
            static_cast<QLineEdit*>(w)->setText(one);
        else if (t == QLatin1String("2"))
            static_cast<QLineEdit*>(w)->setText(two);
        return true;
    }
    if (w == txtSalesNo)
        return !numericKey(e, false);
    if (w == txtLiters || w == txtFat || w == txtRate || w == txtOurLiters || w == txtOurFat || w == txtOurRate)
        return !numericKey(e, true);
    return false;
}

void frmMilkSales::enter(QWidget* w)
{
    // The selection is made one turn of the event loop later, because the mouse press that brought
    // the focus would otherwise place the cursor and undo it. The box is the timer's context, so
    // nothing runs if it has been destroyed.
    auto select = [](QLineEdit* e) { QTimer::singleShot(0, e, [e] { e->selectAll(); }); };
    if (w == maskDate) {
        if (saleDate().isValid())
            select(maskDate);
    } else if (w == txtTime) {
        lblFooter->setText(kShiftPrompt);
        if (!m_skipOnce) {
            lblF10->hide();
            lblDelete->hide();
        }
    } else if (w == txtSalesNo) {
        // Each visit to the number box starts a fresh sale entry, so the mark that let later boxes
        // skip their checks is taken off. Without a shift there is no number to show and the focus
        // goes back to the shift box; m_skipOnce is set before the move so that the handlers it
        // runs already see it.
        m_reentry = false;
        if (shift().isEmpty()) {
            m_skipOnce = true;
            focusTo(txtTime);
            return;
        }
        select(txtSalesNo);
    } else if (w == txtMemberNo) {
        select(txtMemberNo);
    } else if (w == cmbMember) {
        dropOpenAndSelect(cmbMember);
    } else if (w == TxtAccNo) {
        select(TxtAccNo);
        lblF10->show();
        lblDelete->show();
    } else if (w == ComboCustName) {
        // A new visit to the name gets a new verdict: the leave handler sets the flag again if the
        // name is still blank. Until it is cleared the animal box takes no code.
        m_blankCustomer = false;
        if (m_older) {
            lblF10->show();
            lblDelete->show();
        }
        dropOpenAndSelect(ComboCustName);
    } else if (w == txtCustomerType) {
        select(txtCustomerType);
        lblGuide->setText(kTypeGuide);
        lblGuide->show();
    } else if (w == txtAnimal) {
        lblFooter->setText(kAnimalPrompt);
        lblF10->hide();
        lblDelete->hide();
    } else if (w == txtLiters) {
        select(txtLiters);
        m_noLiters = false;
        lblF9->show();
        lblF9Guide->show();
    } else if (w == txtFat || w == txtOurLiters || w == txtOurFat || w == txtSNF || w == txtOurRate) {
        m_noLiters = false;
        select(static_cast<QLineEdit*>(w));
    } else if (w == txtSnf1) {
        select(txtSnf1);
    } else if (w == txtRate) {
        txtRate_GotFocus();
    }
}

// Runs the work due when a box is left: short checks are done here, longer ones in a method per
// box. Several of these move the focus themselves, so the next box is often chosen here and not by
// the tab order.
void frmMilkSales::leave(QWidget* w)
{
    auto fixed = [](QLineEdit* e, int decimals) { e->setText(n::format(number(e), decimals)); };
    if (w == maskDate) {
        maskDate_LostFocus();
    } else if (w == txtTime) {
        txtTime_LostFocus();
    } else if (w == txtSalesNo) {
        txtSalesNo_LostFocus();
    } else if (w == txtMemberNo) {
        txtMemberNo_LostFocus();
    } else if (w == cmbMember) {
        cmbMember_LostFocus();
    } else if (w == TxtAccNo) {
        TxtAccNo_LostFocus();
    } else if (w == ComboCustName) {
        ComboCustName_LostFocus();
    } else if (w == txtCustomerType) {
        lblGuide->hide();
        // A pending skip is used up and the type left as it is; otherwise a blank type becomes a
        // credit sale, so that pressing Enter through the row gives a complete sale.
        if (m_skipOnce)
            m_skipOnce = false;
        else if (txtCustomerType->text().trimmed().isEmpty())
            txtCustomerType->setText(CreditSale);
    } else if (w == txtAnimal) {
        lblFooter->clear();
        // Buffalo is the default for a blank animal, but not while the customer is blank or a skip
        // is pending: txtLiters_LostFocus demands litres as soon as an animal is filled in.
        if (txtAnimal->text().trimmed().isEmpty() && !m_blankCustomer && !m_skipOnce)
            txtAnimal->setText(Buffalo);
    } else if (w == txtLiters) {
        txtLiters_LostFocus();
    } else if (w == txtFat) {
        fixed(txtFat, 1);
    } else if (w == txtSnf1) {
        // The union rate is worked out from fat and SNF, and this is the box where the second of
        // them is completed. A text that is no number is made 0 first, because GetUnionRate reads
        // the box again.
        if (!n::isNumeric(txtSnf1->text()))
            txtSnf1->setText(QStringLiteral("0"));
        if (chkSanghSale->isChecked())
            GetUnionRate();
    } else if (w == txtRate) {
        txtRate_LostFocus();
    } else if (w == txtOurLiters) {
        fixed(txtOurLiters, 3);
    } else if (w == txtOurFat) {
        fixed(txtOurFat, 2);
    } else if (w == txtOurRate) {
        fixed(txtOurRate, 2);
    } else if (w == txtSNF) {
        txtSNF_LostFocus();
    } else if (w == cmdGo) {
        // Leaving the save button with an ordinary rate returns to the number box for the next
        // sale: 45 goes back, and so does 60, while 0 or 75 lets the focus go where it was
        // heading. The number box must already be enabled, which needs a loaded shift.
        const double rate = number(txtRate);
        if (rate != 0 && rate <= 60 && txtSalesNo->isEnabled())
            focusTo(txtSalesNo);
    }
}

// The form cannot be worked without a date, so a blank or impossible one holds the focus. A
// changed date reloads the day only if a shift is chosen; before that the load is left to
// txtTime_LostFocus.
void frmMilkSales::maskDate_LostFocus()
{
    if (maskDate->isBlank() || !saleDate().isValid()) {
        focusTo(maskDate);
        return;
    }
    // The number and the grid are those of the date they were loaded for; another date takes its own.
    if (!shift().isEmpty() && !shiftLoaded())
        loadShift();
}

// True when the number, grid and totals belong to the date and shift now in the boxes. The
// validity test is needed because two invalid QDates compare equal: before the first load, with a
// bad date and a blank shift, the other two comparisons could both hold.
bool frmMilkSales::shiftLoaded() const
{
    return m_loadedDate.isValid() && m_loadedDate == saleDate() && m_loadedShift == shift();
}

// A date or shift set without its box being left: the number shown was read for another day. That day
// is loaded with its next number, and nothing is opened or deleted by the old number.
bool frmMilkSales::numberOfThisDay()
{
    if (shiftLoaded())
        return true;
    loadShift();
    // ClearSaleFields writes 0 into the number box, so the next number has to be put in after it.
    // The result false tells showSale and deleteSale to stop, as the number they were called for
    // belonged to the former day.
    ClearSaleFields();
    txtSalesNo->setText(QString::number(NextSalesNo));
    return false;
}

// Brings the form to the date and shift in the boxes. It does not test them itself; callers see to
// that. The working copy is refilled before the grid is refreshed, as the grid reads only that
// copy. The loaded day is noted after the store calls, so an exception in one of them leaves the
// day marked as not loaded and the next check loads it again.
void frmMilkSales::loadShift()
{
    const QDate date = saleDate();
    MilkSaleStore s = store();
    NextSalesNo = s.nextNumber(date, shift());
    txtSalesNo->setText(QString::number(NextSalesNo));
    s.refillWorkingCopy(date, shift(), m_older);
    m_loadedDate = date;
    m_loadedShift = shift();
    RefreshSaleGrid();
    ShowShiftSaleTotals();
}

// Opens the form for entry once a shift is chosen. A blank shift returns at once and leaves the
// entry boxes disabled. The load is done even if the same shift is already loaded, so going
// through this box rereads the day. The boxes are enabled before the focus goes to the number box,
// since a disabled box cannot take it.
void frmMilkSales::txtTime_LostFocus()
{
    if (shift().isEmpty())
        return;
    if (m_skipOnce) {
        m_skipOnce = false;
        return;
    }
    if (!saleDate().isValid()) {
        focusTo(maskDate);
        return;
    }
    lblFooter->clear();
    loadShift();
    for (QWidget* w :
         {static_cast<QWidget*>(txtSalesNo), static_cast<QWidget*>(ComboCustName), static_cast<QWidget*>(txtAnimal),
          static_cast<QWidget*>(txtLiters), static_cast<QWidget*>(txtRate)})
        w->setEnabled(true);
    focusTo(txtSalesNo);
}

// Decides what the typed number means. Say the next number is 8: blank or 0 clears the row and
// shows 8 again, abc sends the focus back, and 5 opens sale 5 or, if there is none, a cleared row
// with 8. Then the first box of the buyer is chosen: the name in the older form, the member number
// when the member box is ticked, otherwise the account number.
void frmMilkSales::txtSalesNo_LostFocus()
{
    if (m_skipOnce) {
        m_skipOnce = false;
    } else {
        const QString text = txtSalesNo->text().trimmed();
        if (text.isEmpty() || (n::isNumeric(text) && n::val(text) == 0)) {
            // m_reentry lets ComboCustName_LostFocus and txtLiters_LostFocus go by without
            // demanding a name or litres on the row just cleared. It lasts until the number box is
            // entered again or showSale finds a sale.
            m_reentry = true;
            ClearSaleFields();
            txtSalesNo->setText(QString::number(NextSalesNo));
            return;
        }
        if (!n::isNumeric(text)) {
            m_reentry = true;
            focusTo(txtSalesNo);
            return;
        }
        showSale(n::wholeNumber(text), true);
    }
    if (m_older) {
        focusTo(ComboCustName);
    } else if (!chkMembersMilkSale->isChecked()) {
        txtMemberNo->setText(QStringLiteral("0"));
        setComboText(cmbMember, QString());
        focusTo(TxtAccNo);
    } else {
        focusTo(txtMemberNo);
    }
}

// Fills the row from a stored sale, or clears it and offers the next number. The day is checked
// first: if the boxes name another day than the one loaded, numberOfThisDay has already loaded it
// and shown its next number, and the old number must not be opened there. withAccount is false
// while stepping with the arrows; leaving the number box then loads the sale again with its
// account.
void frmMilkSales::showSale(qint64 number, bool withAccount)
{
    if (saleDate().isValid() && !shift().isEmpty() && !numberOfThisDay())
        return;
    const QDate date = saleDate();
    const auto sale = date.isValid() ? store().load(date, shift(), number) : std::nullopt;
    if (!sale) {
        ClearSaleFields();
        txtSalesNo->setText(QString::number(NextSalesNo));
        return;
    }
    m_reentry = false;
    txtSalesNo->setText(QString::number(number));
    if (withAccount)
        TxtAccNo->setText(QString::number(sale->customerNo));
    setComboText(ComboCustName, sale->customerName);
    txtAnimal->setText(sale->animal);
    txtLiters->setText(n::format(sale->liters, 3));
    txtFat->setText(n::format(sale->fat, 1));
    txtRate->setText(n::format(sale->rate, 2));
    txtAmount->setText(n::format(sale->amount, 2));
    txtOurLiters->setText(n::format(sale->ourLiters, 3));
    txtOurFat->setText(n::format(sale->ourFat, 2));
    txtOurRate->setText(n::format(sale->ourRate, 2));
    txtSNF->setText(n::format(sale->snf, 2));
    // A sale may have no SNF reading of its own; it is shown as 0, the same value ClearSaleFields
    // puts there.
    txtSnf1->setText(n::format(sale->snf1.value_or(0), 2));
    txtCustomerType->setText(sale->salesType);
    chkSanghSale->setChecked(sale->union_);
}

// Moves to the neighbouring number, never below 1 when going back: from 1 it stays at 1. Going
// forward has no limit here; showSale supplies it, because a number without a sale is replaced by
// the next free one. If 11 is the last sale and 12 is next, stepping to 13 ends at 12 again.
void frmMilkSales::step(int by)
{
    const qint64 current = n::wholeNumber(txtSalesNo->text());
    qint64 next = current;
    if (by < 0 && current > 1)
        next = current - 1;
    else if (by > 0)
        next = current + 1;
    txtSalesNo->setText(QString::number(next));
    showSale(next, false);
}

// Shows a member and the buyer that goes with it. The optional is read without a test, so callers
// must have made sure that a member was found.
void frmMilkSales::takeMember(const std::optional<SaleMember>& m)
{
    setComboText(cmbMember, m->name);
    // The buyer is the member's milk-sale account; a member without one leaves no buyer behind.
    if (m->account) {
        TxtAccNo->setText(QString::number(m->account->code));
        setComboText(ComboCustName, m->account->name);
    } else {
        TxtAccNo->clear();
        setComboText(ComboCustName, QString());
    }
}

// Looks the member up by number. A text that is no number counts as 0, and 0 with no member passes
// without a message, so the member can still be picked by name in the next box. An unknown number
// such as 57 is reported, reset to 0 and keeps the focus.
void frmMilkSales::txtMemberNo_LostFocus()
{
    if (!n::isNumeric(txtMemberNo->text()))
        txtMemberNo->setText(QStringLiteral("0"));
    const qint64 no = n::wholeNumber(txtMemberNo->text());
    const auto m = store().memberByNumber(no);
    if (!m) {
        if (no > 0) {
            MessageService::inform(MessageText().plain(QString::number(no)).legacy(kNoMember), this);
            txtMemberNo->setText(QStringLiteral("0"));
            focusTo(txtMemberNo);
        }
        return;
    }
    takeMember(m);
}

// The counterpart by name, which also fills in the number box. With the member box unticked the
// sale has no member, so number and name are both emptied before a look-up can be made.
void frmMilkSales::cmbMember_LostFocus()
{
    if (!chkMembersMilkSale->isChecked()) {
        txtMemberNo->setText(QStringLiteral("0"));
        setComboText(cmbMember, QString());
        return;
    }
    const auto m = store().memberByName(cmbMember->currentText());
    if (!m) {
        setComboText(cmbMember, QString());
        txtMemberNo->setText(QStringLiteral("0"));
        // Going back to the number is no leave of the name.
        if (focusWidget() != txtMemberNo)
            focusTo(cmbMember);
        return;
    }
    txtMemberNo->setText(QString::number(m->number));
    takeMember(m);
}

// An unknown account becomes 0 and raises no message, because the buyer can still be chosen by
// name in the next box. A known one fills in the name, which ComboCustName_LostFocus then turns
// back into the code.
void frmMilkSales::TxtAccNo_LostFocus()
{
    if (!n::isNumeric(TxtAccNo->text()))
        TxtAccNo->setText(QStringLiteral("0"));
    const auto a = store().saleAccount(n::wholeNumber(TxtAccNo->text()));
    if (!a) {
        TxtAccNo->setText(QStringLiteral("0"));
        return;
    }
    setComboText(ComboCustName, a->name);
}

// Holds the focus until a customer is named, unless the row was just cleared or a skip is pending.
// In the newer form the way back to the account number stays open, so a customer may be found by
// code instead; without that exception the focus could not get back there. The older form has no
// such box, so it gives a message and returns to the name.
void frmMilkSales::ComboCustName_LostFocus()
{
    if (m_reentry || m_skipOnce)
        return;
    const QString name = ComboCustName->currentText();
    if (name.trimmed().isEmpty()) {
        m_blankCustomer = true;
        setComboText(ComboCustName, QString());
        if (m_older) {
            MessageService::inform(NoCustomerMessage, this);
            focusTo(ComboCustName);
            return;
        }
        if (focusWidget() != TxtAccNo)
            focusTo(ComboCustName);
        return;
    }
    // The older form has no account number to fill, so a name is accepted as typed and no account
    // is looked up.
    if (m_older)
        return;
    // The name look-up keeps to the milk-sale accounts, as the number look-up does.
    if (const auto a = store().saleAccountByName(name))
        TxtAccNo->setText(QString::number(a->code));
}

// Litres are demanded once an animal is set: a blank or 0 becomes 0.000 and keeps the focus, and
// 12.5 becomes 12.500. A cleared row or a pending skip goes through without this test, which is
// how the return from the readings frame is let by. Passing here is also what enables the save
// button.
void frmMilkSales::txtLiters_LostFocus()
{
    lblF9->hide();
    lblF9Guide->hide();
    if (!txtAnimal->text().trimmed().isEmpty() && !m_reentry && !m_skipOnce) {
        if (number(txtLiters) == 0) {
            txtLiters->setText(QStringLiteral("0.000"));
            m_noLiters = true;
            focusTo(txtLiters);
            return;
        }
        m_noLiters = false;
        txtLiters->setText(n::format(number(txtLiters), 3));
    } else {
        m_skipOnce = false;
        m_noLiters = false;
    }
    if (!m_noLiters)
        cmdGo->setEnabled(true);
    if (m_older) {
        focusTo(txtFat);
        return;
    }
    // Fat matters for member and union sales, so these go on to the fat box. A plain customer sale
    // goes straight to the rate, leaving fat and SNF at what they hold.
    focusTo(chkMembersMilkSale->isChecked() || chkSanghSale->isChecked() ? static_cast<QWidget*>(txtFat)
                                                                         : static_cast<QWidget*>(txtRate));
}

// Proposes the rate from the settings for the animal in the row and writes it over whatever rate
// was there; if the settings give none, the box keeps its text. A union sale is left alone,
// because its rate was worked out by GetUnionRate when the SNF box was left.
void frmMilkSales::txtRate_GotFocus()
{
    if (chkSanghSale->isChecked())
        return;
    if (const auto rate = SaleRates::settingsRate(runtime().gConnection, runtime().gCompanyId, txtAnimal->text()))
        txtRate->setText(n::format(*rate, 2));
    QTimer::singleShot(0, txtRate, [this] { txtRate->selectAll(); });
}

// Checks the rate by the rule of the edition and works out the amount. A blank rate, or in the
// newer form a row without litres, returns early and leaves the amount as it was. With a blank
// customer or a pending skip the rate is not tested, but the amount is still worked out.
void frmMilkSales::txtRate_LostFocus()
{
    if (txtRate->text().trimmed().isEmpty() || (!m_older && number(txtLiters) == 0))
        return;
    if (!m_blankCustomer && !m_skipOnce) {
        const double rate = number(txtRate);
        if (m_older ? !SaleRates::acceptedOlder(rate) : !SaleRates::accepted(rate)) {
            txtRate->setText(QStringLiteral("0.00"));
            // Sent back, not entered: entering would propose the settings rate over the refusal.
            focusTo(txtRate, Arrival::Quiet);
            QTimer::singleShot(0, txtRate, [this] { txtRate->selectAll(); });
            return;
        }
        txtRate->setText(n::format(number(txtRate), 2));
    } else {
        m_skipOnce = false;
    }
    txtAmount->setText(SaleRates::amountText(number(txtLiters), number(txtRate)));
}

// Ends the entry of the society's readings. The SNF is formatted first, since GetOurRate reads it
// back from the box. m_skipOnce lets the litres box be left once more without the test for zero
// litres, and txtLiters_LostFocus uses it up.
void frmMilkSales::txtSNF_LostFocus()
{
    txtSNF->setText(n::format(number(txtSNF), 3));
    // The older form prices the society's milk from the fat-only charts when the calculate box is ticked.
    if (!m_older)
        GetOurRate();
    m_skipOnce = true;
    FrameOurLiters->hide();
    focusTo(txtLiters);
}

// Reads animal, fat and SNF from the row and overwrites the rate. A result of 0 is shown as a
// plain 0 and not as 0.00.
void frmMilkSales::GetUnionRate()
{
    const double rate = SaleRates::unionRate(runtime().gConnection, txtAnimal->text(), number(txtFat), number(txtSnf1));
    txtRate->setText(rate == 0 ? QStringLiteral("0") : n::format(rate, 2));
}

// When no rate is found for these readings, the rate box keeps its text, so a rate typed by hand
// is not lost.
void frmMilkSales::GetOurRate()
{
    if (const auto rate =
            SaleRates::ourRate(runtime().gConnection, txtAnimal->text(), number(txtOurFat), number(txtSNF)))
        txtOurRate->setText(n::format(*rate, 2));
}

// Fills the society's litres and fat from the store's figures for the shift and animal, or sets
// the litres to 0 when the box is unticked. Without an animal there is nothing to look up and the
// boxes stay as they are.
void frmMilkSales::CalOurLitersFat()
{
    if (txtAnimal->text().trimmed().isEmpty())
        return;
    if (!chkCalculate->isChecked()) {
        txtOurLiters->setText(QStringLiteral("0"));
        return;
    }
    const auto r = SaleRates::ourLitersFat(runtime().gConnection, runtime().gCompanyId, saleDate(), shift(),
                                           txtAnimal->text().trimmed());
    txtOurLiters->setText(n::format(r.liters, 3));
    // The fat is written before the rate is looked up, because the older form's look-up reads the
    // box: a fat of 6.48 is shown as 6.5 and priced as 6.5. With no litres the fat is a plain 0.
    txtOurFat->setText(r.liters > 0 ? n::format(r.fat, 1) : QStringLiteral("0"));
    if (m_older) {
        if (const auto rate = SaleRates::olderOurRate(runtime().gConnection, saleDate(), txtAnimal->text().trimmed(),
                                                      number(txtOurFat)))
            txtOurRate->setText(n::format(*rate, 2));
    }
    focusTo(txtOurFat);
}

// Empties the row for another sale. The number becomes 0 and not blank, so a caller that goes on
// with entry must write NextSalesNo after this call. The sale type, the member's name and the two
// tick boxes are left alone and carry over to the next sale.
void frmMilkSales::ClearSaleFields()
{
    txtSalesNo->setText(QStringLiteral("0"));
    for (QLineEdit* e : {TxtAccNo, txtMemberNo, txtAnimal, txtLiters, txtOurLiters, txtOurFat, txtOurRate, txtSNF,
                         txtFat, txtRate, txtAmount})
        e->clear();
    setComboText(ComboCustName, QString());
    txtSnf1->setText(QStringLiteral("0"));
}

// Gives the grid its captions, widths, fonts and number formats. Columns are matched by field name
// and not by position, so one table serves both queries; a field missing from the table keeps its
// own name as heading and its default width. Old formatters are cleared first, as they belong to
// column positions that may now hold another field.
void frmMilkSales::SetSaleGridColumns()
{
    struct Layout {
        const char* column;
        const char* caption; // nullptr: the field's name
        int width;
        int decimals; // -1: as stored
        bool marathi;
    };
    static const Layout layout[] = {
        {"CompanyId", nullptr, 900, -1, false},
        {"SalesNo", "iva\u00CBI \u00CB.", 800, -1, false},
        {"SalesDate", nullptr, 1200, -1, false},
        {"SalesTime", nullptr, 1100, -1, true},
        {"CustomerNo", "ga`ahk \u00CB.", 1100, -1, false},
        {"CustomerName", "ga`ahkacao naava", 3500, -1, true},
        {"SalesType", "iva\u00CBI p`kar", 1400, -1, true},
        {"Animal", "dUQa", 900, -1, true},
        {"Liters", "ilaTsa-", 1400, 3, false},
        {"Fat", "f^T", 1200, 1, false},
        {"SNF1", "esa ena ef", 1300, 2, false},
        {"Rate", "dr", 1100, 2, false},
        {"Amount", "r@kma", 1300, 2, false},
    };
    BoundGrid* g = DataGridInwards;
    g->clearColumnFormatters();
    QStringList headings;
    QList<bool> marathiHeadings;
    for (int c = 0; c < g->columns(); ++c) {
        // The two heading lists run side by side, one entry per column, so each column adds to
        // both before the table is searched.
        const QString name = g->columnName(c);
        headings << name;
        marathiHeadings << false;
        for (const Layout& l : layout) {
            if (name != QLatin1String(l.column))
                continue;
            // The older form's sale type is the customer's type.
            const char* caption = m_older && name == QLatin1String("SalesType") ? "ga`ahk p`kar" : l.caption;
            if (caption) {
                headings.last() = QString::fromUtf8(caption);
                marathiHeadings.last() = true;
            }
            g->setColumnWidthTwips(c, l.width);
            g->setColumnMarathi(c, l.marathi);
            if (l.decimals >= 0) {
                // Copied into a local and captured by value, since the formatter is called long
                // after this loop has ended. With 3 decimals, 12.5 litres show as 12.500.
                const int d = l.decimals;
                g->setColumnFormatter(c, [d](const QVariant& v) { return n::format(v.toDouble(), d); });
            } else if (name == QLatin1String("SalesDate")) {
                g->setColumnFormatter(
                    c, [](const QVariant& v) { return dates::dateText(dates::fromIsoDate(v.toString())); });
            }
        }
    }
    g->setHeadings(headings);
    g->setHeadingFonts(marathiHeadings);
}

void frmMilkSales::RefreshSaleGrid()
{
    // The columns are set up after the requery, because SetSaleGridColumns goes by the columns the
    // grid has at that moment.
    DataGridInwards->requery();
    SetSaleGridColumns();
}

void frmMilkSales::FillSaleAccountList()
{
    ComboCustName->clear();
    ComboCustName->addItems(m_older ? store().olderCustomerNames() : store().saleAccountNames());
    // Filling an empty combo makes its first entry current, so without this line the form would
    // open with a customer already named.
    setComboText(ComboCustName, QString());
}

void frmMilkSales::FillMemberNames()
{
    // Clearing the combo also clears its edit text, so the text is kept aside and put back after
    // the names are read.
    const QString shown = cmbMember->currentText();
    cmbMember->clear();
    cmbMember->addItems(store().memberNames());
    setComboText(cmbMember, shown);
}

void frmMilkSales::ShowShiftSaleTotals()
{
    // An invalid date gives the zero totals of a fresh SaleTotals and asks nothing of the store.
    // The older form splits the shift by sale type and the newer by the union box, yet both fill
    // the same eight labels.
    const QDate date = saleDate();
    const SaleTotals t = date.isValid()
                             ? store().totals(date, shift(), m_older ? TotalsBy::SaleType : TotalsBy::UnionBox)
                             : SaleTotals{};
    lblRokhCowSaleLiter->setText(litresTotalText(t.localCowLiters));
    lblRokhCowSaleAmt->setText(amountTotalText(t.localCowAmount));
    lblRokhBuffSaleLiter->setText(litresTotalText(t.localBuffLiters));
    lblRokhBuffSaleAmt->setText(amountTotalText(t.localBuffAmount));
    lblUdharCowSaleLiter->setText(litresTotalText(t.unionCowLiters));
    lblUdharCowSaleAmt->setText(amountTotalText(t.unionCowAmount));
    lblUdharBuffSaleLiter->setText(litresTotalText(t.unionBuffLiters));
    lblUdharBuffSaleAmt->setText(amountTotalText(t.unionBuffAmount));
}

// Gathers the boxes into a record without judging it; a number or account that is not numeric
// becomes 0, and the refusal checks in cmdGo_Click decide what is missing. In the older form SNF
// and the union mark keep the defaults of MilkSale, since their boxes are not shown.
MilkSale frmMilkSales::saleOnScreen() const
{
    MilkSale s;
    s.date = saleDate();
    s.shift = shift();
    s.salesType = txtCustomerType->text();
    s.number = n::isNumeric(txtSalesNo->text()) ? n::wholeNumber(txtSalesNo->text()) : 0;
    // The number box holds a number of the day loaded: the next one, or a stored sale shown.
    s.numberDate = m_loadedDate;
    s.numberShift = m_loadedShift;
    s.customerNo = n::isNumeric(TxtAccNo->text()) ? n::wholeNumber(TxtAccNo->text()) : 0;
    s.customerName = ComboCustName->currentText();
    s.animal = txtAnimal->text().trimmed();
    s.liters = number(txtLiters);
    s.fat = number(txtFat);
    s.rate = number(txtRate);
    s.amount = n::val(txtAmount->text());
    s.ourLiters = number(txtOurLiters);
    s.snf = number(txtSNF);
    s.ourFat = number(txtOurFat);
    s.ourRate = number(txtOurRate);
    if (!m_older) {
        s.snf1 = n::val(txtSnf1->text());
        s.union_ = chkSanghSale->isChecked();
    }
    return s;
}

// Saves the row in fixed steps: company, date, accounting year, refusal, store. Each failing step
// returns before something is stored, so the row stays on the screen to be corrected.
void frmMilkSales::cmdGo_Click()
{
    RunTimeState& rt = runtime();
    if (rt.gCompanyId <= 0) {
        MessageService::plain(NoCompanyMessage, QString(), this);
        return;
    }
    const QDate date = saleDate();
    if (!date.isValid()) {
        focusTo(maskDate);
        return;
    }
    const auto year = rt.gConnection.values(
        QStringLiteral("SELECT FromDate, ToDate FROM CompanyMaster WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
        {rt.gCompanyId});
    // A missing year row or an unreadable date leaves from or to invalid and refuses the sale like
    // a date outside the year. Both ends belong to the year: for 1 April 2024 to 31 March 2025, a
    // sale on 31 March 2025 passes and one on 1 April 2025 does not.
    const QDate from = year ? dates::fromIsoDate((*year)[0].toString()) : QDate();
    const QDate to = year ? dates::fromIsoDate((*year)[1].toString()) : QDate();
    if (!from.isValid() || !to.isValid() || date < from || date > to) {
        MessageService::inform(outOfYearMessage(rt.gAccountingYear), this);
        return;
    }
    MilkSale sale = saleOnScreen();
    // The amount on the screen is the one posted; a rate typed without leaving its box still prices it.
    if (sale.liters > 0 && SaleRates::accepted(sale.rate) && txtAmount->text().trimmed().isEmpty()) {
        txtAmount->setText(SaleRates::amountText(sale.liters, sale.rate));
        sale.amount = n::val(txtAmount->text());
    }
    MilkSaleStore s = store();
    if (m_older) {
        if (sale.number == 0)
            return;
        // An empty text means that the sale is accepted. The text also picks the box to return to
        // by comparison with the message constants, so a new message needs a branch of its own;
        // without one it falls to the rate box here and to the sale type in the newer form.
        if (const QString refused = olderRefusal(sale); !refused.isEmpty()) {
            MessageService::inform(refused, this);
            QWidget* back = refused == NoCustomerMessage ? static_cast<QWidget*>(ComboCustName)
                            : refused == NoNumberMessage ? static_cast<QWidget*>(txtSalesNo)
                            : refused == NoAnimalMessage ? static_cast<QWidget*>(txtAnimal)
                            : refused == NoLitersMessage ? static_cast<QWidget*>(txtLiters)
                                                         : static_cast<QWidget*>(txtRate);
            focusTo(back);
            return;
        }
        const SaveResult saved = s.saveOlder(sale);
        afterSave(s, date, sale.shift, saved.number);
        return;
    }
    if (const QString refused = s.refusal(sale); !refused.isEmpty()) {
        MessageService::inform(refused, this);
        QWidget* back = refused == NoCustomerMessage ? static_cast<QWidget*>(TxtAccNo)
                        : refused == NoNumberMessage ? static_cast<QWidget*>(txtSalesNo)
                        : refused == NoAnimalMessage ? static_cast<QWidget*>(txtAnimal)
                        : refused == NoLitersMessage ? static_cast<QWidget*>(txtLiters)
                        : refused == NoRateMessage   ? static_cast<QWidget*>(txtRate)
                                                     : static_cast<QWidget*>(txtCustomerType);
        focusTo(back);
        return;
    }
    // Done after the refusal check, so readings are completed only for a sale that will be stored.
    // The boxes follow: a reading of 0 takes the sale's own figure, so 10 litres sold with no
    // measured litres show 10 there too.
    MilkSaleStore::fillSocietyReadings(sale);
    if (number(txtOurLiters) == 0)
        txtOurLiters->setText(txtLiters->text());
    if (number(txtOurFat) == 0)
        txtOurFat->setText(txtFat->text());
    if (number(txtSNF) == 0)
        txtSNF->setText(txtSnf1->text());
    const SaveResult saved = s.save(sale);
    afterSave(s, date, sale.shift, saved.number);
}

// Readies the form for the next sale. The grid is reread, not refilled, unless the day changed.
// The next number is asked for after the save so that the new sale is counted, and it is written
// after ClearSaleFields, which sets the box to 0.
void frmMilkSales::afterSave(MilkSaleStore& s, const QDate& date, const QString& shift, qint64 saved)
{
    // A date or shift set without its box being left: the grid and totals follow the day stored.
    if (!shiftLoaded())
        loadShift();
    RefreshSaleGrid();
    NextSalesNo = s.nextNumber(date, shift);
    focusTo(txtSalesNo);
    ClearSaleFields();
    txtSalesNo->setText(QString::number(NextSalesNo));
    txtAnimal->setEnabled(true);
    // Takes the number the store returned, as the box already shows the next sale's. By now the
    // sale is stored, so a receipt that fails does not undo it.
    printReceipt(saved);
    ShowShiftSaleTotals();
}

// Prints or previews the receipt as the company's setting says; with a setting other than these
// two nothing happens. The receipt rows are filled before receiptData is called to collect them,
// and the company title on the screen stands in when no society name is set.
void frmMilkSales::printReceipt(qint64 number)
{
    RunTimeState& rt = runtime();
    const QString setting = SaleRates::receiptSetting(rt.gConnection, rt.gCompanyId);
    if (setting != ReceiptShow && setting != ReceiptPrint)
        return;
    MilkSaleStore s = store();
    s.fillReceipt(saleDate(), shift(), number);
    ReportRequest r;
    r.reportName = kReceiptReport;
    r.data = s.receiptData(rt.gSocietyName.isEmpty() ? lblCompanyTitle->text() : rt.gSocietyName);
    r.destination = setting == ReceiptPrint ? ReportDestination::Printer : ReportDestination::Preview;
    r.parent = this;
    if (const ReportResult result = ReportOutput::run(r); !result)
        MessageService::plain(QStringLiteral("The receipt could not be printed; the sale is saved. ") + result.error,
                              QString(), this);
}

// Deletes the sale whose number is in the box, after a question; answering no changes nothing. An
// invalid date or blank shift returns silently.
void frmMilkSales::deleteSale()
{
    const QDate date = saleDate();
    const qint64 no = n::isNumeric(txtSalesNo->text()) ? n::wholeNumber(txtSalesNo->text()) : 0;
    if (!date.isValid() || shift().isEmpty())
        return;
    // Checked before the question is asked, so the user is not asked about a number left from
    // another day. The new day's next number is then on the screen, and deleting has to be started
    // again from there.
    if (!numberOfThisDay()) {
        focusTo(txtSalesNo);
        return;
    }
    if (!MessageService::ask(DeleteQuestion, this))
        return;
    MilkSaleStore s = store();
    if (m_older)
        s.removeOlder(date, shift(), no);
    else
        s.remove(date, shift(), no);
    RefreshSaleGrid();
    ShowShiftSaleTotals();
    ClearSaleFields();
    // Asked for after the removal, so the deleted sale no longer counts towards the next number.
    NextSalesNo = s.nextNumber(date, shift());
    txtSalesNo->setText(QString::number(NextSalesNo));
    focusTo(txtSalesNo);
}

} // namespace kovrel
