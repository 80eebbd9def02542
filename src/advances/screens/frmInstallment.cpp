/*
 * Shows one of two deduction rate grids and writes a change to the database as soon as a cell is
 * committed. DeductionRateForm does the work, and the RateGrid value given to its constructor
 * picks headings, layout and stored rows. BindGrid fills m_rows and the grid together, so grid row
 * r shows m_rows[r - 1], with the headings above and an empty row below. An accepted cell or a
 * deletion goes to the database first, and then BindGrid reads it all again. A refused cell is put
 * back from m_rows.
 */
#include "advances/screens/frmInstallment.h"

#include "core/Numbers.h"
#include "core/screens/RunTimeState.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace kovrel {

using advances::RateGrid;

namespace {

// The length of this list is also the grid's column count: three for the advance grid, four for
// the deposit grid. A heading added here needs its entry in layoutOf at the same position.
QStringList headingsOf(RateGrid grid)
{
    if (grid == RateGrid::Advance)
        return {QStringLiteral("maombar naM."), QStringLiteral("maombarcao naava"), QStringLiteral("kpat r@kma")};
    return {QStringLiteral("maombar naM."), QStringLiteral("maombarcao naava"),
            QStringLiteral("gaaya kpat $.p`it ila."), QStringLiteral("mhOsa kpat $.p`it ila.")};
}

// The columns' widths in twips and where their values stand (0: the grid's default).
struct ColumnLayout {
    // Taken as a minimum: BindGrid widens the column if its text needs more room.
    int twips;
    Qt::Alignment alignment;
};

QList<ColumnLayout> layoutOf(RateGrid grid)
{
    if (grid == RateGrid::Advance)
        return {{1000, {}}, {4000, Qt::AlignLeft | Qt::AlignVCenter}, {1900, {}}};
    return {{1000, Qt::AlignCenter},
            {4000, Qt::AlignLeft | Qt::AlignVCenter},
            {2000, Qt::AlignRight | Qt::AlignVCenter},
            {2000, Qt::AlignRight | Qt::AlignVCenter}};
}

// The width the widest text of a column (its heading included) takes in the font it is drawn in.
int widestText(const FlexGrid* g, int column)
{
    // Starts at row 0, so the heading counts too. An item with a font of its own is measured in
    // that font, the others in the grid's, since the same text differs in width between them.
    int widest = 0;
    for (int r = 0; r < g->rowCount(); ++r)
        if (const QTableWidgetItem* item = g->item(r, column)) {
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : g->font();
            widest = qMax(widest, QFontMetrics(font).horizontalAdvance(item->text()));
        }
    // Room for the item's margins on both sides; at the bare text width the longest value would be
    // cut.
    return widest + 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
}

// Column 1 is the member's name and stays text. The others are numbers of up to 15 significant
// digits without trailing zeros, so 12.50 shows as 12.5 and 250.0 as 250. A null shows as an empty
// cell, not as 0.
QString shown(const QVariant& v, int column)
{
    if (v.isNull())
        return {};
    return column == 1 ? v.toString() : QString::number(v.toDouble(), 'g', 15);
}

} // namespace

DeductionRateForm::DeductionRateForm(RateGrid grid, QWidget* parent) : Form(parent), m_grid(grid)
{
    const bool previousEdition = previousEditionForms();
    const bool advance = grid == RateGrid::Advance;
    const QString title =
        advance ? (previousEdition ? QStringLiteral(" kpatIcaa fa^ma-") : QStringLiteral(" ]cala kpatIcaa fa^ma-"))
                : QStringLiteral(" zova kpatIcaa fa^ma-");
    setStyleSheet(QStringLiteral("DeductionRateForm { background-color: %1; }")
                      .arg(vbColour(advance ? 8421376 : 4210688).name()));
    lblTitle = new QLabel(title, this);
    useMarathiFont(lblTitle, 15.75);
    lblTitle->setStyleSheet(QStringLiteral("color: %1; background-color: %2; font-weight: bold;")
                                .arg(vbColour(65535).name(), vbColour(128).name()));
    DataGrid1 = new FlexGrid(this);
    useMarathiFont(DataGrid1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(DataGrid1, 1);
    resize(twips(advance ? 8535 : 7095), twips(7215 + 600));
    on(DataGrid1, &FlexGrid::cellCommitted, &DeductionRateForm::DataGrid1_CellCommitted);
    DataGrid1->verticalHeader()->show();
    // The selectors hold a triangle and a star, so the header takes the application's font instead
    // of the Marathi one given to the grid.
    DataGrid1->verticalHeader()->setFont(QApplication::font());
    DataGrid1->verticalHeader()->setMinimumWidth(twips(250));
    on(DataGrid1, &QTableWidget::currentCellChanged, &DeductionRateForm::markRecordSelectors);
    // Comes before the name column is hidden, because BindGrid is what gives the grid its columns.
    BindGrid();
    // The name column is typed into only on the previous edition's advance grid.
    DataGrid1->setColumnHidden(1, !(advance && previousEdition));
    DataGrid1->setFocus(Qt::OtherFocusReason);
}

void DeductionRateForm::BindGrid()
{
    m_rows = advances::rateRows(runtime().gConnection, m_grid);
    const QStringList headings = headingsOf(m_grid);
    // Two rows more than are stored: the headings and the empty row to add on. With 5 stored rows
    // the grid has 7; the data stands in rows 1 to 5 and row 6 is empty.
    DataGrid1->setShape(int(m_rows.size()) + 2, int(headings.size()), 1, 0);
    for (int c = 0; c < headings.size(); ++c)
        DataGrid1->setTextMatrix(0, c, headings[c]);
    for (int r = 0; r < m_rows.size(); ++r)
        for (int c = 0; c < headings.size(); ++c)
            DataGrid1->setTextMatrix(r + 1, c, shown(m_rows[r].values.value(c), c));
    const QList<ColumnLayout> layout = layoutOf(m_grid);
    for (int c = 0; c < layout.size() && c < DataGrid1->columnCount(); ++c) {
        // The widths were drawn for another font's metrics: a column whose heading or value would be cut at
        // the grid's font is widened.
        DataGrid1->setColumnWidth(c, qMax(twips(layout[c].twips), widestText(DataGrid1, c)));
        if (!layout[c].alignment)
            continue;
        for (int r = 1; r < DataGrid1->rowCount(); ++r)
            if (QTableWidgetItem* item = DataGrid1->item(r, c))
                item->setTextAlignment(layout[c].alignment);
    }
    // Row 1 exists even when nothing is stored; it is then the empty row.
    DataGrid1->setCell(1, 0);
    // Called outright, since currentCellChanged is not sent when the cursor already stood on that
    // cell, while the empty row may have moved.
    markRecordSelectors();
}

void DeductionRateForm::markRecordSelectors()
{
    // The current row's mark wins over the star: with the cursor on the empty row that row shows
    // the triangle. The heading row gets no mark.
    const int last = DataGrid1->rowCount() - 1;
    for (int r = 0; r < DataGrid1->rowCount(); ++r) {
        QString mark;
        if (r > 0 && r == DataGrid1->row())
            mark = QString(QChar(0x25B6));
        else if (r > 0 && r == last)
            mark = QStringLiteral("*");
        QTableWidgetItem* item = DataGrid1->verticalHeaderItem(r);
        if (!item) {
            item = new QTableWidgetItem;
            DataGrid1->setVerticalHeaderItem(r, item);
        }
        if (item->text() != mark)
            item->setText(mark);
    }
}

// A row past the end of m_rows is the empty one, so a refused entry there goes back to blank.
QString DeductionRateForm::storedText(int dataRow, int column) const
{
    return dataRow < m_rows.size() ? shown(m_rows[dataRow].values.value(column), column) : QString();
}

void DeductionRateForm::DataGrid1_CellCommitted(int row, int column)
{
    // Grid row 1 is m_rows[0]. A commit in the heading row gives -1 and is ignored.
    const int dataRow = row - 1;
    if (dataRow < 0)
        return;
    Database& db = runtime().gConnection;
    const QString text = DataGrid1->textMatrix(row, column);
    const bool isNew = dataRow >= m_rows.size();
    // No row id tells checkRateCell that the value would start a new row. An empty answer from the
    // check means the text is accepted.
    const std::optional<qint64> rowId = isNew ? std::nullopt : std::optional<qint64>(m_rows[dataRow].rowId);
    // A new row begins with its member number.
    const QString refused = isNew && column != 0 ? advances::kMemberNoNotValid
                                                 : advances::checkRateCell(db, m_grid, rowId, column, text);
    if (!refused.isEmpty()) {
        DataGrid1->setTextMatrix(row, column, storedText(dataRow, column));
        MessageService::plain(refused, windowTitle(), this);
        DataGrid1->setCell(row, column);
        return;
    }
    // A new row is stored from its member number alone; its other cells are then filled as changes
    // to a stored row. The cast drops a fraction.
    if (isNew)
        advances::addRateRow(db, m_grid, numbers::val(text) > 0 ? qint64(numbers::val(text)) : 0);
    else
        advances::setRateCell(db, m_grid, *rowId, column, text);
    BindGrid();
    // The cursor returns by position, not by record, and qMin keeps it inside the grid if fewer
    // rows came back.
    DataGrid1->setCell(qMin(row, DataGrid1->rowCount() - 1), column);
}

bool DeductionRateForm::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // While a cell is being edited, Delete belongs to the editor and must not remove the row. On
    // the empty row the key is used up without effect.
    if (e->key() == Qt::Key_Delete && !DataGrid1->editorShown()) {
        const int dataRow = DataGrid1->row() - 1;
        if (dataRow >= 0 && dataRow < m_rows.size()) {
            advances::deleteRateRow(runtime().gConnection, m_grid, m_rows[dataRow].rowId);
            BindGrid();
            // The same grid row now holds the following record, or the empty row if the last
            // record went: with 5 stored and the fifth deleted, row 5 is the empty one.
            DataGrid1->setCell(qMin(dataRow + 1, DataGrid1->rowCount() - 1), 0);
        }
        return true;
    }
    return Form::Form_KeyDown(e);
}

frmInstallment::frmInstallment(QWidget* parent) : DeductionRateForm(RateGrid::Advance, parent) {}

// Both screens share the handlers of DeductionRateForm and differ only by the RateGrid value,
// which also goes along with the calls that read, check and write.
frmDepositInstallment::frmDepositInstallment(QWidget* parent) : DeductionRateForm(RateGrid::Deposit, parent) {}

} // namespace kovrel
