/*
 * Edits a table of texts through a single line edit that lives in the viewport and is laid over
 * the current cell. Committing hangs on the focus: when the grid regains it, focusInEvent writes
 * the editor's text into whichever cell is current at that moment. The current cell must therefore
 * stay put until the focus is back, which is why eventFilter returns the focus before it moves.
 * Going from the grid to its own editor emits no gridFocusOut, though coming back does emit
 * gridFocusIn.
 */
#include "platform/ui/FlexGrid.h"

#include "platform/ui/Colours.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace kovrel {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent), m_editor(new QLineEdit(viewport()))
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    horizontalHeader()->setDefaultSectionSize(twips(900));
    verticalHeader()->setDefaultSectionSize(twips(285));
    m_editor->hide();
    m_editor->setFrame(false);
    m_editor->setObjectName(QStringLiteral("Text1"));
    // Lets the grid see the editor's arrow keys before the line edit handles them.
    m_editor->installEventFilter(this);
    // The editor is reached from the grid only, never by Tab.
    m_editor->setFocusPolicy(Qt::ClickFocus);
}

void FlexGrid::setShape(int rows, int columns, int fixedRows, int fixedCols)
{
    QTableWidget::clear();
    setRowCount(0);
    setColumnCount(0);
    m_fixedRows = fixedRows;
    m_fixedCols = fixedCols;
    setRowCount(rows);
    setColumnCount(columns);
    // Needs the new size and fixed counts in place: 10 rows and 5 columns with one of each fixed
    // give 14 heading cells.
    styleFixed();
}

void FlexGrid::reshape(int rows, int columns)
{
    setRowCount(rows);
    setColumnCount(columns);
    // Rows or columns just added have no styled headings yet; the fixed counts are those of the
    // last setShape.
    styleFixed();
}

void FlexGrid::styleFixed()
{
    const QColor heading = palette().color(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (r < m_fixedRows || c < m_fixedCols) {
                QTableWidgetItem* it = item(r, c);
                // A cell never written to has no item, and the background and font need one to
                // hold them.
                if (!it) {
                    it = new QTableWidgetItem;
                    setItem(r, c, it);
                }
                it->setBackground(heading);
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
}

QString FlexGrid::textMatrix(int r, int c) const
{
    const QTableWidgetItem* it = item(r, c);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text)
{
    QTableWidgetItem* it = item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(r, c, it);
    }
    it->setText(text);
    // Only body cells are aligned right; headings keep the default alignment.
    if (r >= m_fixedRows && c >= m_fixedCols)
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FlexGrid::openCellEditor(int keyCode)
{
    if (currentRow() < 0 || currentColumn() < 0)
        return;
    // visualRect answers in viewport coordinates, which fit because the editor is the viewport's
    // child.
    const QRect cell = visualRect(currentIndex());
    m_editor->setGeometry(cell);
    // A typed 2 arrives as 50 and replaces the text; 8 from Backspace or F2 and 32 from a double
    // click or the space bar keep it.
    if (keyCode > 32) {
        m_editor->setText(QString(QChar(keyCode)));
    } else {
        m_editor->setText(textMatrix(currentRow(), currentColumn()));
    }
    // Shown before it is focused, since a hidden widget cannot take the focus at once.
    m_editor->show();
    m_editor->setFocus();
    m_editor->deselect();
    m_editor->setCursorPosition(m_editor->text().size());
}

bool FlexGrid::commitCellEditor()
{
    if (!m_editor->isVisible())
        return false;
    const int r = currentRow();
    const int c = currentColumn();
    // Hiding can move the focus back to the grid, whose focusInEvent calls this method again; that
    // call then finds the editor hidden and stores nothing twice.
    m_editor->hide();
    if (r < 0 || c < 0)
        return false;
    setTextMatrix(r, c, m_editor->text());
    emit cellCommitted(r, c);
    return true;
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    // Ctrl and Alt have larger values than ShiftModifier, so their combinations go on to the
    // table's own handling.
    if (!t.isEmpty() && t.at(0).isPrint() && e->modifiers() <= Qt::ShiftModifier) {
        openCellEditor(t.at(0).unicode());
        return;
    }
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_F2) {
        openCellEditor(8);
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableWidget::mouseDoubleClickEvent(e);
    openCellEditor(32);
}

void FlexGrid::focusInEvent(QFocusEvent* e)
{
    QTableWidget::focusInEvent(e);
    commitCellEditor();
    // Emitted after the commit, so listeners already read the new text.
    emit gridFocusIn();
}

void FlexGrid::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    // A popup or another window taking the focus is no move away from the grid.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason)
        return;
    // Nor is the cell editor, which works for the grid.
    if (QApplication::focusWidget() == m_editor)
        return;
    // Qt updates focusWidget before it sends this event, so the check above sees where the focus
    // went.
    emit gridFocusOut();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const int r = currentRow();
        const int c = currentColumn();
        switch (k->key()) {
        case Qt::Key_Down:
            // This commits while the edited cell is still current; moving first would store the
            // text one row too low.
            setFocus(Qt::OtherFocusReason);
            if (r < rowCount() - 1)
                setCurrentCell(r + 1, c);
            // Consumed on the last row as well, where the text is committed but the cell stays the
            // same.
            return true;
        case Qt::Key_Up:
            setFocus(Qt::OtherFocusReason);
            if (r > 0)
                setCurrentCell(r - 1, c);
            return true;
        case Qt::Key_Right:
            setFocus(Qt::OtherFocusReason);
            if (c < columnCount() - 1)
                setCurrentCell(r, c + 1);
            return true;
        // Left is not handled here, so it still moves the caret within the text.
        default:
            break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

} // namespace kovrel
