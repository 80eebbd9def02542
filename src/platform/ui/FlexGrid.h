#pragma once

#include <QLineEdit>
#include <QTableWidget>

namespace kovrel {

// An editable grid of texts with fixed heading rows and columns and a one-line editor laid over the current cell,
// as the chart screens' flexible grids are. Cells are addressed (row, column) including the fixed ones.
//   grid->setShape(rows, columns);             // empties every cell; one fixed row and column
//   grid->setTextMatrix(r, c, "20.00");
//   grid->openCellEditor('2');                 // what a key press on the grid does
// The editor commits into the current cell when the grid takes the focus back; Down, Up and Right in the editor
// commit and move. cellCommitted() tells which cell took an editor's text.
class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

    // Empties the grid and gives it the rows and columns; the first fixedRows rows and fixedCols columns show as
    // headings.
    void setShape(int rows, int columns, int fixedRows = 1, int fixedCols = 1);
    // Cuts or extends to the size, keeping the texts that stay.
    void reshape(int rows, int columns);

    QString textMatrix(int row, int column) const;
    void setTextMatrix(int row, int column, const QString& text);
    int row() const { return currentRow(); }
    int col() const { return currentColumn(); }
    void setCell(int row, int column) { setCurrentCell(row, column); }

    // Lays the editor over the current cell and gives it the focus. A printable character (code above 32) starts
    // a new text; a code of 32 or below edits the cell's text with the caret at its end.
    void openCellEditor(int keyCode);
    // Puts the editor's text into the current cell when it is shown; true when it did.
    bool commitCellEditor();
    QLineEdit* cellEditor() const { return m_editor; }
    bool editorShown() const { return m_editor->isVisible(); }

signals:
    void cellCommitted(int row, int column);
    void gridFocusIn();
    void gridFocusOut();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void styleFixed();

    QLineEdit* m_editor;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
};

} // namespace kovrel
