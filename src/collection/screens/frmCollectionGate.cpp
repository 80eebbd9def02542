/*
 * Runs a pouring entry screen on top of frmMilkCollections, adding a sortable and searchable shift
 * grid, a side panel of shift figures, and a member's centre that takes part in pricing and
 * saving. The constructor builds the extra controls, lays them out, connects them and then fills
 * the grid. A member lookup writes the city into lblCity, centre() reads it back, and cmdGo_Click,
 * fatRate and savePouring depend on it. Where m_previousEdition is set, those steps use the base
 * class's behaviour without a centre. Sorts and searches replace the grid's query, so each is
 * followed by a fresh column layout.
 */
#include "collection/screens/frmCollectionGate.h"

#include "collection/Pricing.h"
#include "collection/ShiftTotals.h"
#include "collection/Words.h"
#include "collection/screens/ShiftGrid.h"
#include "core/Numbers.h"
#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "members/MemberLookup.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace kovrel {

using namespace collection;
namespace n = numbers;
using ui::place;

namespace {

const long kWhite = 16777215;
// Serves both as the colour set in goLeaveColour and, by the same number, as the heading
// background and figure text in the side panel.
const long kSaveButton = 12648447;
const QString kProgramCaption = QStringLiteral("KovrelPlus");

QLabel* label(QWidget* parent, const QString& text, bool marathi = true)
{
    return ui::label(parent, text, marathi, 11);
}

// The side panel's headings and figures.
void styleHeading(QLabel* l)
{
    // The first colour fills both %1 places, so the text and the border match.
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background-color: %2; border: 1px solid %1; font-weight: bold; }")
            .arg(vbColour(255).name(), vbColour(12648447).name()));
}

void styleFigure(QLabel* l)
{
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; font-weight: bold; }")
                         .arg(vbColour(12648447).name(), vbColour(8421376).name()));
}

} // namespace

// The result is an argument to the base constructor, so this runs before the base part of the
// screen exists and must not touch any control or field. ownLayout is false because layOutGate
// places the controls here, including the inherited ones.
frmMilkCollections::Look frmCollectionGate::gateLook()
{
    Look l;
    l.leaveColour = kWhite;
    l.goLeaveColour = kSaveButton;
    l.litresPattern = "########0.00";
    l.ownLayout = false;
    return l;
}

// The order matters: m_previousEdition is read first because later steps branch on it, and every
// control created here must exist before layOutGate places it. The society's name and the first
// grid fill come last, once the handlers are connected.
frmCollectionGate::frmCollectionGate(QWidget* parent) : frmMilkCollections(gateLook(), parent)
{
    setObjectName(QStringLiteral("frmCollectionGate"));
    m_previousEdition = previousEditionForms();

    lblCompanyName = label(this, QStringLiteral("saMsqaocao naaMva"));
    useMarathiFont(lblCompanyName, 16);
    chkSerachMode = new QCheckBox(QStringLiteral("A^DvhansD saca-"), this);
    useMarathiFont(chkSerachMode, 11);
    lblMobileNo = label(this, QString(), false);
    lblCity = label(this, QString());
    // Makes one bold button without a caption; all four sort buttons come from here so that they
    // look alike.
    auto sortButton = [this] {
        auto* b = new QPushButton(this);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        return b;
    };
    cmdLtrOrder = sortButton();
    cmdFatOrder = sortButton();
    cmdRateOrder = sortButton();
    cmdAmtOrder = sortButton();
    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::Box);
    Command1 = new QPushButton(QStringLiteral("&baahor"), Frame1);
    useMarathiFont(Command1, 11);
    layOutGate();

    // The sorts and the search mode follow the shift's grid, before the panel's switches.
    ui::tabAfter(DataGridInwards, {cmdLtrOrder, cmdFatOrder, cmdRateOrder, cmdAmtOrder, chkSerachMode});
    ui::tabAfter(Command3, {Command1});
    // The previous edition has no centre and shows none.
    lblMobileNo->setVisible(!m_previousEdition);
    lblCity->setVisible(!m_previousEdition);
    // There the buttons start with the ascending arrow, so the first press of each sorts descending.
    if (m_previousEdition)
        for (QPushButton* b : {cmdLtrOrder, cmdFatOrder, cmdRateOrder, cmdAmtOrder})
            b->setText(kSortUp);

    // The text beside each button is the column name handed to sortBy, so it must match a column
    // of the shift query.
    const std::pair<QPushButton*, const char*> sorts[] = {
        {cmdLtrOrder, "Liters"}, {cmdFatOrder, "Fat"}, {cmdRateOrder, "Rate"}, {cmdAmtOrder, "Amount"}};
    for (const auto& [b, column] : sorts) {
        const QString c = QString::fromLatin1(column);
        // The initialised capture b = b is needed because C++17 does not let a lambda capture a
        // structured binding directly. The column name is copied too, since the handler outlives
        // this loop.
        on(b, &QPushButton::clicked, [this, b = b, c] { sortBy(b, c); });
    }
    // textChanged also fires when code sets the text, so filling or clearing these boxes runs the
    // search again while search mode is ticked. Outside search mode filterBy returns at once.
    for (QLineEdit* e : {txtMemberNo, txtAnimal, txtLiters, txtFat, txtRate})
        on(e, &QLineEdit::textChanged, [this, e] { filterBy(e); });
    on(ComboMemberName, &QComboBox::editTextChanged, [this] { filterBy(ComboMemberName); });
    on(DataGridInwards, &QTableView::doubleClicked, &frmCollectionGate::DataGridInwards_DblClick);
    on(Command1, &QPushButton::clicked, [this] { reject(); });

    guarded([this] {
        lblCompanyName->setText(runtime().gSocietyName);
        BindCollectionGrids();
    });
}

// Places the inherited and the new controls together in one coordinate system. Controls moved into
// Frame1 are measured from the frame's own corner, not from the screen's.
void frmCollectionGate::layOutGate()
{
    // The top band: the society, then the date and shift at the right.
    place(lblCompanyName, 120, 120, 9600, 560);
    place(label(this, QStringLiteral("idnaaMk")), 10200, 60, 1500, 340);
    place(maskDate, 10200, 400, 1500, 400);
    place(label(this, QStringLiteral("vaoL")), 11760, 60, 1300, 340);
    place(txtTime, 11760, 400, 1300, 400);
    place(chkSerachMode, 120, 900, 2600, 360);
    place(lblMobileNo, 2800, 900, 3000, 360);

    // The entry row; each sort button stands over the right end of its field's caption.
    const int captionTop = 1780, boxTop = 2120, sortTop = 1460;
    struct Column {
        QWidget* w;
        const char* caption; // none: under the caption before it
        int left, width;
        QPushButton* sort;
    };
    // The member caption spans two boxes: it starts at 1040 and is 3720 wide, ending at 4760,
    // which is also where the name list ends (1960 + 2800). The name list therefore has no caption
    // of its own.
    const Column row[] = {{txtCollectionNo, "saMk. \u00CB.", 120, 900, nullptr},
                          {txtMemberNo, "maombar naM va naaMva", 1040, 3720, nullptr},
                          {ComboMemberName, nullptr, 1960, 2800, nullptr},
                          {txtAnimal, "dUQa", 4780, 900, nullptr},
                          {txtLiters, "ilaTsa-", 5700, 1100, cmdLtrOrder},
                          {txtFat, "f^T", 6820, 800, cmdFatOrder},
                          {txtRate, "dr", 7640, 900, cmdRateOrder},
                          {txtAmount, "r@kma", 8560, 1200, cmdAmtOrder}};
    for (const Column& c : row) {
        if (c.caption)
            place(label(this, QString::fromUtf8(c.caption)), c.left, captionTop, c.width, 320);
        // The member number box takes 900 instead of its row width, because 3720 is the width of
        // the shared caption and would run over the name list.
        place(c.w, c.left, boxTop, c.w == txtMemberNo ? 900 : c.width, 400);
        // For litres the button's left edge is 5700 + 1100 - 300 = 6500, so it ends level with the
        // box at 6800.
        if (c.sort)
            place(c.sort, c.left + c.width - 300, sortTop, 300, 300);
    }
    place(cmdGo, 9780, boxTop, 600, 400);
    place(lblActualCollectionTime, 10400, boxTop, 900, 400);

    place(DataGridInwards, 120, 2640, 11900, 5900);

    // The side panel: the shift's figures, then the switches and the exits.
    place(Frame1, 12160, 900, 3000, 7640);
    QLabel* title = label(Frame1, QStringLiteral("saMklanaacao ivavarNa"));
    title->setWordWrap(true);
    styleHeading(title);
    place(title, 120, 120, 2760, 735);
    const std::pair<QLabel*, const char*> figures[] = {{lblTotalCowLiters, "gaaya ila."},
                                                       {lblAvgCowFat, "gaaya f^T"},
                                                       {lblTotalBuffLiters, "mhOsa ila."},
                                                       {lblAvgBuffFat, "mhOsa f^T"}};
    // Each heading and figure pair moves down by 720: the headings start at 840, 1560, 2280 and
    // 3000. The last figure starts at 3360 and ends at 3750, just above the settings heading at
    // 3840. A fifth pair would need that heading and all below it moved.
    int top = 840;
    for (const auto& [figure, caption] : figures) {
        QLabel* heading = label(Frame1, QString::fromLatin1(caption));
        styleHeading(heading);
        place(heading, 120, top, 2760, 390);
        // The figures are inherited labels. Qt hides a widget when its parent changes, so the
        // show() call after placing is needed for it to appear.
        figure->setParent(Frame1);
        figure->setText(QStringLiteral("0"));
        styleFigure(figure);
        place(figure, 120, top + 360, 2760, 390);
        figure->show();
        top += 720;
    }
    QLabel* settingsHeading = label(Frame1, QStringLiteral("saoTIMga va maonaU"));
    styleHeading(settingsHeading);
    place(settingsHeading, 120, 3840, 2760, 390);
    place(label(Frame1, QStringLiteral("vajanakaTa")), 120, 4300, 1400, 340);
    place(label(Frame1, QStringLiteral("f^T maiSana")), 120, 4700, 1400, 340);
    // These inherited controls are moved into the panel, and like the figures they must be shown
    // again after the change of parent.
    const std::tuple<QWidget*, int, int, int, int> moved[] = {{cmdAutoLiter, 1560, 4300, 1320, 340},
                                                              {cmdAutoFat, 1560, 4700, 1320, 340},
                                                              {cmdPrinterOnOff, 120, 5160, 2760, 400},
                                                              {Command3, 120, 5640, 2760, 600}};
    for (const auto& [w, left, t, width, height] : moved) {
        w->setParent(Frame1);
        place(w, left, t, width, height);
        w->show();
    }
    Command3->setText(QStringLiteral(" dUQa saMklana nasaNaaro saBaasad"));
    place(Command1, 120, 6360, 2760, 460);

    // The footer: the hints and the member's centre.
    place(lblFooter, 120, 8640, 7800, 360);
    place(lblCity, 8000, 8640, 4000, 360);
    const std::tuple<QLabel*, QLabel*, int, int> legends[] = {{lblF3, lblMemberForm, 120, 9060},
                                                              {lblF6, lblUchal, 4200, 9060},
                                                              {lblF9, lblSearch, 120, 9460},
                                                              {lblF10, lblDelete, 6000, 9460},
                                                              {lblF7, lblMilk, 120, 9860}};
    for (const auto& [key, caption, left, t] : legends) {
        place(key, left, t, 600, 330);
        place(caption, left + 600, t, 4600, 330);
    }
}

// Loads the shift with the highest collection number first. Sorting and searching pass the same
// kShiftAllColumns list, so LayoutShiftGrid meets the same column names whichever query is in
// place.
void frmCollectionGate::BindCollectionGrids()
{
    DataGridInwards->setQuery(
        runtime().gConnection,
        QStringLiteral("SELECT %1 FROM MilkCollectionsTemp ORDER BY CollectionNo DESC").arg(kShiftAllColumns));
    LayoutShiftGrid();
}

// Works by column name, not position: each column first gets plain defaults, then a matching entry
// in the layout table overrides its heading, width and format. A column in neither the table nor
// the hidden list stays visible under its own name. Must run again after each new query.
void frmCollectionGate::LayoutShiftGrid()
{
    struct Layout {
        const char* column;
        const char* caption;
        int width;
        const char* pattern; // none: as stored
    };
    static const Layout layout[] = {
        {"CollectionNo", "saMklana \u00CB.", 700, nullptr},
        {"MemberNo", "maombar naMbar", 900, nullptr},
        {"MemberName", "maombarcao naaMva", 3000, nullptr},
        {"Animal", "dUQa", 600, nullptr},
        {"Liters", "ilaTsa-", 1050, "####0.00"},
        {"Fat", "f^T", 800, "#####0.0"},
        {"Rate", "dr", 900, "#####0.00"},
        {"Amount", "r@kma", 1400, "#####0.00"},
    };
    static const QStringList hidden = {QStringLiteral("CompanyId"), QStringLiteral("CollectionDate"),
                                       QStringLiteral("CollectionTime"), QStringLiteral("TranId"),
                                       QStringLiteral("ActualCollectionTime")};
    BoundGrid* g = DataGridInwards;
    // Formatters from the earlier layout are dropped first, so none stays on a column that should
    // now show its value as stored.
    g->clearColumnFormatters();
    QStringList headings;
    QList<bool> marathiHeadings;
    for (int c = 0; c < g->columns(); ++c) {
        const QString name = g->columnName(c);
        headings << name;
        marathiHeadings << false;
        g->setColumnHidden(c, hidden.contains(name));
        g->setColumnMarathi(c, name == QLatin1String("MemberName") || name == QLatin1String("Animal") ||
                                   name == QLatin1String("City") || name == QLatin1String("EntryMode"));
        g->setColumnAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
        g->setColumnWidth(c, g->horizontalHeader()->defaultSectionSize());
        for (const Layout& l : layout) {
            if (name != QLatin1String(l.column))
                continue;
            // Replaces the plain name just appended, which keeps headings and marathiHeadings at
            // one entry per column, in step with the column numbers.
            headings.last() = QString::fromUtf8(l.caption);
            marathiHeadings.last() = true;
            g->setColumnWidthTwips(c, l.width);
            if (l.pattern) {
                const QString pattern = QString::fromLatin1(l.pattern);
                // The pattern is captured by value because the formatter is called long after this
                // loop ends. A null or non-numeric value turns into 0 before formatting.
                g->setColumnFormatter(c,
                                      [pattern](const QVariant& v) { return n::formatPattern(v.toDouble(), pattern); });
                g->setColumnAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }
    g->setHeadings(headings);
    g->setHeadingFonts(marathiHeadings);
}

// The one route for changing the grid's query after the first load. The statement runs at once,
// which is why callers may capture their locals by reference.
void frmCollectionGate::ApplyShiftGridQuery(const std::function<void()>& statement)
{
    statement();
    LayoutShiftGrid();
}

void frmCollectionGate::sortBy(QPushButton* button, const QString& column)
{
    ApplyShiftGridQuery(
        [&] { sortShiftGrid(DataGridInwards, runtime().gConnection, button, column, kShiftAllColumns); });
}

// Searches by the one box that changed; the texts of the other boxes are not combined with it.
void frmCollectionGate::filterBy(QWidget* source)
{
    if (!chkSerachMode->isChecked())
        return;
    const std::pair<QWidget*, SearchBox> boxes[] = {
        {txtMemberNo, SearchBox::MemberNo}, {ComboMemberName, SearchBox::MemberName},
        {txtAnimal, SearchBox::Animal},     {txtLiters, SearchBox::Liters},
        {txtFat, SearchBox::Fat},           {txtRate, SearchBox::Rate}};
    for (const auto& [w, kind] : boxes) {
        if (w != source)
            continue;
        // The name list is the only entry in the table that is not a QLineEdit, so the cast holds
        // for the rest. A new entry of another widget type would need its own case.
        const QString text = w == ComboMemberName ? ComboMemberName->currentText() : static_cast<QLineEdit*>(w)->text();
        ApplyShiftGridQuery(
            [&] { searchShiftGrid(DataGridInwards, runtime().gConnection, kind, text, kShiftAllColumns); });
    }
}

// Puts the picked row's collection number into its box and moves the focus there; the row itself
// is not loaded here.
void frmCollectionGate::DataGridInwards_DblClick()
{
    if (m_previousEdition)
        return;
    const QString text = pickedCollectionNo(DataGridInwards);
    if (text.isEmpty())
        return;
    txtCollectionNo->setText(text);
    txtCollectionNo->setEnabled(true);
    // Still worth testing after setEnabled(true), because a Qt widget stays disabled while its
    // parent is disabled.
    if (txtCollectionNo->isEnabled())
        focusTo(txtCollectionNo);
}

// The label is the only store of the centre, so whatever changes its text changes the pricing and
// the saved city. A city of spaces counts as none.
QString frmCollectionGate::centre() const
{
    return lblCity->text().trimmed();
}

// Sets the centre for the entry in progress. lblMobileNo receives the member's address.
void frmCollectionGate::memberFound(const members::MemberRow& m)
{
    if (m_previousEdition)
        return;
    lblMobileNo->setText(m.address);
    lblCity->setText(m.city);
}

// Clearing lblCity also clears the centre, so cmdGo_Click refuses an entry until a member with a
// city is found again, except in the previous edition.
void frmCollectionGate::ClearEntryFields()
{
    frmMilkCollections::ClearEntryFields();
    lblMobileNo->clear();
    lblCity->clear();
}

// Refreshes the two litre totals only; the average fat figures are not touched here.
void frmCollectionGate::ShowShiftLitres()
{
    const ShiftSums s = shiftSums(shiftRows(runtime().gConnection, runtime().gCompanyId));
    lblTotalCowLiters->setText(n::formatPattern(s.cow.liters, QStringLiteral("#######0.00")));
    lblTotalBuffLiters->setText(n::formatPattern(s.buff.liters, QStringLiteral("#######0.00")));
}

// Prices by date, fat, animal and centre, so the member should be looked up before the fat is
// priced.
datedcharts::FatOnlyRate frmCollectionGate::fatRate(double fat)
{
    if (m_previousEdition)
        return frmMilkCollections::fatRate(fat);
    return centreFatRate(runtime().gConnection, entryDate(), fat, txtAnimal->text(), centre());
}

void frmCollectionGate::cmdGo_Click()
{
    // The centre is asked for before anything else is looked at.
    if (!m_previousEdition && centre().isEmpty()) {
        MessageService::plain(NoCentreMessage, kProgramCaption, this);
        // The box is enabled first because a disabled widget cannot take the focus.
        txtMemberNo->setEnabled(true);
        focusTo(txtMemberNo);
        return;
    }
    frmMilkCollections::cmdGo_Click();
}

SaveOutcome frmCollectionGate::savePouring(PouringStore& store, Pouring& p, const PouringSettings& settings)
{
    if (m_previousEdition)
        return frmMilkCollections::savePouring(store, p, settings);
    // The city must be set before the save. The pouring is passed by reference, so the caller sees
    // it afterwards too.
    p.city = centre();
    return store.saveAtCentre(p, settings);
}

// F6 is handled here and counts as used even when the right is refused, so the base class never
// sees it; other keys go on to the base.
bool frmCollectionGate::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        // The member's vouchers, behind the menu's right for vouchers.
        const Admission admission = MenuModel(MenuConditions::fromRunTime()).admit(MenuRight::AccountVoucher);
        // The notice and the permission are tested separately, so a notice can be shown and the
        // vouchers still open after it.
        if (!admission.notice.isEmpty())
            MessageService::plain(admission.notice, QString(), this);
        if (admission.allowed)
            ScreenRegistry::openModal(
                m_previousEdition ? QStringLiteral("frmUchalVouchers") : QStringLiteral("frmVouchers"), this);
        return true;
    }
    return frmMilkCollections::Form_KeyDown(e);
}

} // namespace kovrel
