/*
 * Fills two grids stacked in the same place, one shown at a time: totals with a row per centre,
 * and the lines of a single centre. The member BuildPurchaseAnalysis reads the two dates and the
 * animal, calls the reports function of the same name, and on success goes on to FillCentreTotals,
 * which reads the totals over the same connection. openDetail takes the centre from the current
 * totals row and hands it to FillCentreDetail. A rebuild, from a check box or on leaving the
 * animal box, returns to the totals.
 */
#include "reports/screens/frmMilkPurchaseView.h"

#include "collection/Words.h"
#include "core/Clock.h"
#include "core/DateText.h"
#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"
#include "reports/Words.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace kovrel {

using namespace reports;
namespace n = numbers;

namespace {

// Fifteen columns, matched by position with kWidths, kRight and the cell list in addLine, so a
// column is added or moved in all four together. kEnglish holds the positions of the captions in
// plain English: 0, 10 and 11.
const QStringList kHeadings = {QStringLiteral("Center"),
                               QStringLiteral("saoMTr"),
                               QStringLiteral("idnaaMk"),
                               QStringLiteral("vaoL"),
                               QStringLiteral("ekuNa ilaTsa-"),
                               QStringLiteral("f^T"),
                               QStringLiteral("esaenaef"),
                               QStringLiteral("ekuNa"),
                               QStringLiteral("dr"),
                               QStringLiteral("AaovhrroT"),
                               QStringLiteral("GrossAmt"),
                               QStringLiteral("GrossRate"),
                               QStringLiteral("raojacaa Kca-"),
                               QStringLiteral("inavvaL KrodI r$kma"),
                               QStringLiteral("inavvaL dr")};
// Column 0 has width 0, yet addLine puts the centre there on both kinds of row, while column 1
// carries it on total rows alone.
const QList<int> kWidths = {0, 1400, 1200, 1000, 1200, 700, 800, 1200, 800, 1100, 1200, 900, 1100, 1500, 1000};
const QList<int> kEnglish = {0, 10, 11};
const QList<bool> kRight = {false, false, false, false, true, true, true, true,
                            true,  true,  true,  true,  true, true, true};

FlexGrid* makeList()
{
    auto* list = new FlexGrid;
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    useMarathiFont(list, 10);
    return list;
}

} // namespace

frmMilkPurchaseView::frmMilkPurchaseView(QWidget* parent) : ReportScreen(parent)
{
    setObjectName(QStringLiteral("frmMilkPurchaseView"));
    setWindowTitle(QStringLiteral("Milk Purchase View"));
    setBackColour(this, vbColour(12648384));
    lblTitle = marathiCaption(QStringLiteral("dUQa saMklana AaZavaa 2"));
    useMarathiFont(lblTitle, 16);
    MBFromDate = new MaskedEdit;
    MBToDate = new MaskedEdit;
    CmbAnimal = new QComboBox;
    CmbAnimal->setEditable(true);
    CmbAnimal->setInsertPolicy(QComboBox::NoInsert);
    CmbAnimal->setCompleter(nullptr);
    CmbAnimal->addItems({collection::Cow, collection::Buffalo});
    // Adding items to an empty combo box selects the first one, so index and text are cleared to
    // let the screen open with no animal chosen.
    CmbAnimal->setCurrentIndex(-1);
    CmbAnimal->setEditText(QString());
    useMarathiFont(CmbAnimal);
    ChkSimple = new QCheckBox(QStringLiteral("Simple View"));
    ChkGroup = new QCheckBox(QStringLiteral("Group Wise View"));
    ChkAll = new QCheckBox(QStringLiteral("All Account"));
    Label9 = new QLabel(QStringLiteral("Groups"));
    Command1 = new QPushButton(QStringLiteral("&Report"));
    LstTotalCollection = makeList();
    LstAudit = makeList();
    ChkSimple->setChecked(true);

    auto* top = new QHBoxLayout;
    top->addWidget(marathiCaption(QStringLiteral(" idnaaMk")));
    top->addWidget(MBFromDate);
    top->addWidget(new QLabel(QStringLiteral("to")));
    top->addWidget(MBToDate);
    top->addWidget(marathiCaption(QStringLiteral(" dUQa")));
    top->addWidget(CmbAnimal);
    top->addStretch();
    auto* views = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(ChkSimple), static_cast<QWidget*>(ChkGroup), static_cast<QWidget*>(ChkAll),
                       static_cast<QWidget*>(Label9), static_cast<QWidget*>(Command1)})
        views->addWidget(w);
    views->addStretch();
    auto* lists = new QStackedLayout;
    lists->addWidget(LstTotalCollection);
    lists->addWidget(LstAudit);
    // With StackAll the layout leaves visibility to the widgets, so the hide, show and raise calls
    // in the methods decide which list is seen; the default mode would show its own current
    // widget.
    lists->setStackingMode(QStackedLayout::StackAll);
    auto* main = new QVBoxLayout(this);
    main->addWidget(lblTitle, 0, Qt::AlignHCenter);
    main->addLayout(top);
    main->addLayout(views);
    main->addLayout(lists, 1);
    resize(twips(16000), twips(8000));

    const QList<QWidget*> order = {MBFromDate, MBToDate, CmbAnimal, ChkSimple,         ChkGroup,
                                   ChkAll,     Command1, LstAudit,  LstTotalCollection};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    setFocusColours(MBFromDate, vbColour(16777215), vbColour(kFocusColour));
    setFocusColours(MBToDate, vbColour(16777215), vbColour(kFocusColour));
    // Connected to clicked and not toggled: setChecked does not emit clicked, so one handler can
    // untick the other box without starting a second build.
    on(ChkGroup, &QCheckBox::clicked, &frmMilkPurchaseView::ChkGroup_Click);
    on(ChkSimple, &QCheckBox::clicked, &frmMilkPurchaseView::ChkSimple_Click);

    // Form_Load
    const QString today = dates::dateText(Clock::today());
    // The dates have to be in place before the first build below, which parses them from the
    // boxes.
    MBFromDate->setLegacyText(today);
    MBToDate->setLegacyText(today);
    setListShape(LstAudit, kHeadings, kWidths, 0, kEnglish);
    LstAudit->hide();
    guarded([this] { BuildPurchaseAnalysis(); });
    Label9->hide();
    MBFromDate->setFocus();
}

void frmMilkPurchaseView::BuildPurchaseAnalysis()
{
    // Counted before the outcome is known, so a build that ends in the message below counts too.
    ++m_builds;
    RunTimeState& rt = runtime();
    const QDate from = dates::parseDateText(MBFromDate->legacyText());
    const QDate to = dates::parseDateText(MBToDate->legacyText());
    // The reports:: prefix is needed, since inside this class the bare name finds the member
    // function. On false the lists keep what they showed before.
    if (!reports::BuildPurchaseAnalysis(rt.gConnection, rt.gCompanyId, from, to, CmbAnimal->currentText())) {
        MessageService::plain(NoCompanyMessage, {}, this);
        return;
    }
    FillCentreTotals();
}

// Makes the fifteen cells of a row for either list. A total row repeats the centre in column 1,
// where openDetail reads it, and has TotalWord in the shift column, where HighlightLastAuditRow
// looks for it. An invalid date gives an empty cell.
void frmMilkPurchaseView::addLine(FlexGrid* list, int row, const PurchaseLine& l, bool total)
{
    const QString date = l.date.isValid() ? l.date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    auto f2 = [](double v) { return n::format(v, 2); };
    setListRow(list, row,
               {l.center, total ? l.center : QString(), date, total ? TotalWord : l.shift, n::plainText(l.liters),
                f2(l.fat), f2(l.snf), f2(l.basicAmt), f2(l.basicRate), f2(l.overRateAmt), f2(l.grossAmt),
                f2(l.grossRate), n::format(l.dailyExp, 1), f2(l.netAmt), f2(l.netRate)},
               kRight);
}

// Brings the totals to the front as well, so a rebuild made while a centre's detail is open closes
// that detail.
void frmMilkPurchaseView::FillCentreTotals()
{
    LstTotalCollection->show();
    LstTotalCollection->raise();
    LstAudit->hide();
    const QList<PurchaseLine> totals = centreTotals(runtime().gConnection);
    setListShape(LstTotalCollection, kHeadings, kWidths, int(totals.size()), kEnglish);
    for (int i = 0; i < totals.size(); ++i)
        addLine(LstTotalCollection, i, totals[i], true);
}

// Needs three rows beyond the lines themselves: a heading, the total and a separator. With 4 lines
// the list gets 7 rows: heading at 0, lines at 1 to 4, total at 5, separator at 6.
void frmMilkPurchaseView::FillCentreDetail(const QString& center)
{
    Database& db = runtime().gConnection;
    const QList<PurchaseLine> rows = centreRows(db, center);
    // A centre without lines leaves just the headings, with no total or separator.
    if (rows.isEmpty()) {
        setListShape(LstAudit, kHeadings, kWidths, 0, kEnglish);
        return;
    }
    setListShape(LstAudit, kHeadings, kWidths, int(rows.size()) + 3, kEnglish);
    QStringList heading{center, center};
    for (int c = 2; c <= 9; ++c)
        heading << QStringLiteral("-");
    setListRow(LstAudit, 0, heading);
    for (int i = 0; i < rows.size(); ++i)
        addLine(LstAudit, i + 1, rows[i], false);
    addLine(LstAudit, int(rows.size()) + 1, centreTotal(db, center), true);
    HighlightLastAuditRow();
    QStringList separator{center, QString(), QString(), QString()};
    for (int c = 4; c <= 9; ++c)
        separator << QStringLiteral("-");
    setListRow(LstAudit, int(rows.size()) + 2, separator);
}

void frmMilkPurchaseView::HighlightLastAuditRow()
{
    // The total row: the row before the separator once that is added, the last row filled now.
    int row = LstAudit->rowCount() - 1;
    // Searches upwards by the shift column and stops at row 1 at the latest, so the loop ends even
    // when no row holds TotalWord.
    while (row > 1 && LstAudit->textMatrix(row, 3) != TotalWord)
        --row;
    for (int c = 0; c < LstAudit->columnCount(); ++c) {
        QTableWidgetItem* item = LstAudit->item(row, c);
        // A cell that was never filled has no item in the table widget.
        if (!item)
            continue;
        item->setForeground(vbColour(16711680));
        if (c > 0) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
}

// Only ticking acts; unticking returns at once and leaves the lists alone.
void frmMilkPurchaseView::ChkGroup_Click()
{
    if (!ChkGroup->isChecked())
        return;
    ChkSimple->setChecked(false);
    Label9->show();
    BuildPurchaseAnalysis();
}

void frmMilkPurchaseView::ChkSimple_Click()
{
    if (!ChkSimple->isChecked())
        return;
    ChkGroup->setChecked(false);
    Label9->hide();
    BuildPurchaseAnalysis();
}

void frmMilkPurchaseView::openDetail()
{
    // isHidden is true once the totals list has been hidden for the detail, so a second call does
    // nothing while the detail is in front.
    if (LstTotalCollection->isHidden() || listRowCount(LstTotalCollection) == 0)
        return;
    const int row = LstTotalCollection->currentRow();
    if (row < 1)
        return;
    // Column 1 can serve as the key because FillCentreTotals adds its rows as total rows, which
    // carry the centre there.
    FillCentreDetail(LstTotalCollection->textMatrix(row, 1));
    LstAudit->show();
    LstAudit->raise();
    // The focus moves before the totals list is hidden; hiding the focused widget first would make
    // Qt pass the focus to some other control.
    LstAudit->setFocus(Qt::OtherFocusReason);
    LstTotalCollection->hide();
    ChkAll->hide();
    ChkSimple->hide();
    ChkGroup->hide();
}

// Goes back without a new build: the totals list still has its rows from the last
// FillCentreTotals.
void frmMilkPurchaseView::LstAudit_Escape()
{
    LstAudit->hide();
    LstTotalCollection->show();
    LstTotalCollection->raise();
    LstTotalCollection->setFocus(Qt::OtherFocusReason);
}

void frmMilkPurchaseView::enter(QWidget* c)
{
    if (c == MBFromDate || c == MBToDate)
        static_cast<MaskedEdit*>(c)->selectAll();
}

// An unreadable date is replaced by today's without a message, and leaving a date box starts no
// build. Leaving the animal box rebuilds even if its text is unchanged.
void frmMilkPurchaseView::leave(QWidget* c)
{
    if (c == MBFromDate || c == MBToDate) {
        auto* box = static_cast<MaskedEdit*>(c);
        if (!dates::parseDateText(box->legacyText()).isValid())
            box->setLegacyText(dates::dateText(Clock::today()));
    } else if (c == CmbAnimal) {
        BuildPurchaseAnalysis();
    }
}

// True means the key is used up here, false lets it go on to its usual handling.
bool frmMilkPurchaseView::keyIn(QWidget* c, QKeyEvent* e)
{
    const int k = e->key();
    // F12 has to pass so that Form_KeyDown can open its screen; the range covers Shift, Control,
    // Meta, Alt and the three lock keys.
    if (k == Qt::Key_F12 || (k >= Qt::Key_Shift && k <= Qt::Key_ScrollLock))
        return false;
    if (c == LstTotalCollection && k != Qt::Key_Escape) {
        // Moving through the list stays a move; any character (Enter too) opens the centre.
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown || k == Qt::Key_Home ||
            k == Qt::Key_End)
            return false;
        // A key without text, such as F5 or the left arrow, is swallowed, while a letter or the
        // space bar reaches openDetail.
        if (e->text().isEmpty() && k != Qt::Key_Return && k != Qt::Key_Enter)
            return true;
        openDetail();
        return true;
    }
    if (c == LstAudit) {
        if (k == Qt::Key_Escape) {
            LstAudit_Escape();
            return true;
        }
        // Home and End are not listed here, so in the detail they are swallowed, while in the
        // totals they move.
        if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown)
            return false;
        return true; // the detail takes no typing
    }
    return false;
}

bool frmMilkPurchaseView::doubleClicked(QWidget* c)
{
    if (c == LstTotalCollection) {
        openDetail();
        return true;
    }
    // A double click on the detail is used up without any effect.
    return c == LstAudit;
}

bool frmMilkPurchaseView::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

} // namespace kovrel
