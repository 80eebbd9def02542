#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kovrel;

namespace {

// The bound grid shows the query's rows through the column formatters and reads them again after a write.
TEST(BoundGrid, ShowsFormattedRowsAndRequeries)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (MemberNo INTEGER, Fat REAL)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1, 3.5), (1, 3), (2, 4)"));

    BoundGrid grid;
    grid.setQuery(db, QStringLiteral("SELECT MemberNo, Fat FROM t WHERE MemberNo = ? ORDER BY Fat"), {1});
    grid.setColumnFormatter(1, [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); });
    grid.setHeadings({QStringLiteral("No."), QStringLiteral("Fat")});
    grid.setColumnWidthTwips(0, 1500);
    EXPECT_EQ(grid.shownRows(), (QStringList{QStringLiteral("1|3.00"), QStringLiteral("1|3.50")}));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Fat"));
    EXPECT_EQ(grid.columnWidth(0), twips(1500));

    db.exec(QStringLiteral("INSERT INTO t VALUES (1, 2.5)"));
    grid.requery();
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("2.50"));
    EXPECT_EQ(grid.columnWidth(0), twips(1500)); // widths survive a requery
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("No."));
    // No statement stays open on the connection: a table can be dropped while the grid shows rows.
    db.exec(QStringLiteral("DROP TABLE t"));
    EXPECT_THROW(grid.requery(), DbError);
    grid.clear();
    EXPECT_EQ(grid.rows(), 0);
}

class GridWindow : public QWidget {
public:
    GridWindow()
    {
        auto* l = new QVBoxLayout(this);
        l->addWidget(grid = new FlexGrid(this));
        l->addWidget(other = new QPushButton(QStringLiteral("x"), this));
        grid->setShape(4, 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                grid->setTextMatrix(r, c, QStringLiteral("%1%2").arg(r).arg(c));
        resize(400, 300);
        show();
        activateWindow();
        grid->setFocus();
        QApplication::processEvents();
    }
    FlexGrid* grid;
    QPushButton* other;
};

// A printable key starts a new text in the editor; the grid taking the focus back commits it.
TEST(FlexGrid, KeysOpenTheEditorAndTheGridCommits)
{
    GridWindow w;
    QSignalSpy committed(w.grid, &FlexGrid::cellCommitted);
    w.grid->setCell(2, 2);
    QTest::keyClick(w.grid, Qt::Key_2);
    ASSERT_TRUE(w.grid->editorShown());
    EXPECT_EQ(w.grid->cellEditor()->text(), QStringLiteral("2"));
    QTest::keyClick(w.grid->cellEditor(), Qt::Key_5);
    EXPECT_EQ(w.grid->textMatrix(2, 2), QStringLiteral("22"));
    w.grid->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(w.grid->editorShown());
    EXPECT_EQ(w.grid->textMatrix(2, 2), QStringLiteral("25"));
    ASSERT_EQ(committed.size(), 1);
    EXPECT_EQ(committed.at(0).at(0).toInt(), 2);

    // A code of 32 or below edits the cell's own text.
    w.grid->openCellEditor(32);
    EXPECT_EQ(w.grid->cellEditor()->text(), QStringLiteral("25"));
    EXPECT_EQ(w.grid->cellEditor()->cursorPosition(), 2);
}

// Down, Up and Right commit and move, but not past the grid's edges; Up reaches the heading row.
TEST(FlexGrid, EditorArrowsCommitAndMove)
{
    struct Case {
        int row, col;
        Qt::Key key;
        int toRow, toCol;
    } cases[] = {
        {1, 1, Qt::Key_Down, 2, 1}, {3, 1, Qt::Key_Down, 3, 1}, {1, 2, Qt::Key_Up, 0, 2},
        {0, 2, Qt::Key_Up, 0, 2},   {1, 1, Qt::Key_Right, 1, 2}, {1, 3, Qt::Key_Right, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col << " " << c.key);
        GridWindow w;
        w.grid->setCell(c.row, c.col);
        w.grid->openCellEditor('7');
        QTest::keyClick(w.grid->cellEditor(), c.key);
        QApplication::processEvents();
        EXPECT_FALSE(w.grid->editorShown());
        EXPECT_EQ(w.grid->textMatrix(c.row, c.col), QStringLiteral("7"));
        EXPECT_EQ(w.grid->row(), c.toRow);
        EXPECT_EQ(w.grid->col(), c.toCol);
    }
}

// Leaving the grid is told once; the editor taking the focus is no leave, and an editor left for another control
// does not commit.
TEST(FlexGrid, LeavingTheGridIsToldButNotForItsEditor)
{
    GridWindow w;
    QSignalSpy left(w.grid, &FlexGrid::gridFocusOut);
    w.grid->setCell(1, 1);
    w.grid->openCellEditor('9');
    QApplication::processEvents();
    EXPECT_EQ(left.size(), 0);
    w.other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.grid->textMatrix(1, 1), QStringLiteral("11"));
    w.grid->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(w.grid->textMatrix(1, 1), QStringLiteral("9"));
    w.other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(left.size(), 1);
}

} // namespace
