#include "platform/db/Database.h"
#include "platform/ui/BoundGrid.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FlexGrid.h"

#include <QApplication>
#include <QHeaderView>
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

// A grid with rows and a row chosen hands the focus on at Tab and back at Shift+Tab, as a box does: the arrows
// move between its rows.
TEST(BoundGrid, TabAndShiftTabLeaveAGridWithRows)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (No INTEGER, Litres REAL)"));
    db.exec(QStringLiteral("INSERT INTO t VALUES (1, 3.5), (2, 3), (3, 4)"));
    QWidget window;
    auto* before = new QLineEdit(&window);
    auto* grid = new BoundGrid(&window);
    auto* after = new QPushButton(QStringLiteral("OK"), &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    grid->setQuery(db, QStringLiteral("SELECT No, Litres FROM t"));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentIndex().row(), 2);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), before);
}

// A row added to the grid stands where a reload of the same query would show it, formatted as the others.
TEST(BoundGrid, AppendedRowsStandWhereAReloadShowsThem)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (No INTEGER, Litres REAL, Name TEXT, Mixed)"));
    using Key = BoundGrid::SortKey;
    const auto desc = Qt::DescendingOrder;
    const auto asc = Qt::AscendingOrder;
    const struct {
        const char* name;
        QList<Key> order;
    } cases[] = {
        {"no order: at the end", {}},
        {"number, newest first", {{QStringLiteral("No"), desc}}},
        {"litres up, then number down", {{QStringLiteral("Litres"), asc}, {QStringLiteral("No"), desc}}},
        {"litres down, then number down", {{QStringLiteral("Litres"), desc}, {QStringLiteral("No"), desc}}},
        {"text by its bytes", {{QStringLiteral("Name"), asc}, {QStringLiteral("No"), asc}}},
        {"no value, numbers, text", {{QStringLiteral("Mixed"), asc}, {QStringLiteral("No"), asc}}},
        {"the same, downwards", {{QStringLiteral("mixed"), desc}, {QStringLiteral("No"), asc}}},
    };
    // Equal litres, no litres, names of the display font's keys and beyond the 16-bit plane, mixed kinds.
    const QVariantList rows[] = {
        {2, 5.5, QStringLiteral("raama"), 3},
        {1, 10.25, QStringLiteral("ivaËI"), QStringLiteral("b")},
        {3, 5.5, QStringLiteral("z"), QVariant()},
        {5, QVariant(), QStringLiteral("\U0001F600"), 2.5},
        {4, 0.125, QStringLiteral("\uFF21"), QStringLiteral("a")},
        {7, 5.5, QStringLiteral("Raama"), 10},
        {6, 12.0, QString(), QStringLiteral("10")},
    };
    auto litres = [](const QVariant& v) {
        return v.isNull() ? QStringLiteral("-") : QString::number(v.toDouble(), 'f', 2);
    };
    for (const auto& c : cases) {
        db.exec(QStringLiteral("DELETE FROM t"));
        BoundGrid grid;
        const QString sql = QStringLiteral("SELECT No, Litres, Name, Mixed FROM t");
        grid.setQuery(db, sql, {}, c.order);
        grid.setColumnFormatter(1, litres);
        for (const QVariantList& r : rows) {
            db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"), r);
            // The values as the database gives them back, as the screens read a saved row.
            const auto back =
                db.record(QStringLiteral("SELECT No, Litres, Name, Mixed FROM t WHERE No = ?"), {r.at(0)});
            ASSERT_TRUE(back);
            grid.appendRow({back->value(0), back->value(1), back->value(2), back->value(3)});
            BoundGrid reloaded;
            reloaded.setQuery(db, sql, {}, c.order);
            reloaded.setColumnFormatter(1, litres);
            ASSERT_EQ(grid.shownRows(), reloaded.shownRows()) << c.name << " after row " << r.at(0).toInt();
        }
        const QStringList added = grid.shownRows();
        grid.requery();
        EXPECT_EQ(grid.shownRows(), added) << c.name;
    }
}

// The row numbers' header takes the width a fresh grid gives the same rows, after rows are added and after the
// font changes, though each number is measured once.
TEST(BoundGrid, RowHeaderFollowsAddedRowsAndTheFont)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (No INTEGER)"));
    auto shownGrid = [](BoundGrid& g) {
        g.resize(300, 200);
        g.show();
        QApplication::processEvents();
    };
    BoundGrid grid;
    grid.setQuery(db, QStringLiteral("SELECT No FROM t"));
    shownGrid(grid);
    const struct {
        int rows;   // rows in the table once this step's rows are added
        int points; // the grid's font, 0 to leave it
    } steps[] = {{9, 0}, {12, 0}, {12, 24}, {150, 0}, {1005, 0}, {1005, 9}};
    int rows = 0;
    for (const auto& s : steps) {
        for (; rows < s.rows; ++rows) {
            db.exec(QStringLiteral("INSERT INTO t VALUES (?)"), {rows + 1});
            grid.appendRow({rows + 1});
        }
        BoundGrid fresh;
        if (s.points) {
            QFont f = grid.font();
            f.setPointSize(s.points);
            grid.setFont(f);
        }
        fresh.setFont(grid.font());
        fresh.setQuery(db, QStringLiteral("SELECT No FROM t"));
        shownGrid(fresh);
        QApplication::processEvents();
        EXPECT_EQ(grid.verticalHeader()->sizeHint(), fresh.verticalHeader()->sizeHint()) << s.rows << " rows";
        EXPECT_EQ(grid.verticalHeader()->width(), fresh.verticalHeader()->width()) << s.rows << " rows";
    }
}

// A column widened for each added row takes the width a fresh grid gives the same rows, in the column's own
// font and through its formatter, at any font of the grid, though each new text is measured by the font alone.
TEST(BoundGrid, ColumnsWidenForAddedRowsAsAFreshGridDoes)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (No INTEGER, Name TEXT, Litres REAL)"));
    auto litres = [](const QVariant& v) { return QString::number(v.toDouble(), 'f', 2); };
    auto laidOut = [&](BoundGrid& g) {
        // Headings narrower than the values, so the values set the widths.
        g.setHeadings({QStringLiteral("n"), QStringLiteral("n"), QStringLiteral("l")});
        g.setColumnMarathi(1, true);
        g.setColumnFormatter(2, litres);
        for (int c = 0; c < 3; ++c)
            g.setColumnWidthTwips(c, 200);
    };
    BoundGrid grid;
    grid.setQuery(db, QStringLiteral("SELECT No, Name, Litres FROM t"));
    laidOut(grid);
    const struct {
        int no;
        const char* name;
        double litres;
        int points; // the grid's font after the row, 0 to leave it
    } steps[] = {{1, "", 0, 0},
                 {2, "ra", 5.5, 0},
                 {3, "raama", 10.25, 0},
                 {14, "ra", 5.5, 0},
                 {5, "ivaËI", 1234.5, 18},
                 {6, "raamacaMd` saBaasad", 123456.75, 0},
                 {7, "saBaasad", 9, 8},
                 {1008, "saBaasad naMbar ek hajaar aaz", 12345678.5, 0}};
    for (const auto& s : steps) {
        const QVariantList row{s.no, QString::fromLatin1(s.name), s.litres};
        db.exec(QStringLiteral("INSERT INTO t VALUES (?, ?, ?)"), row);
        grid.appendRow(row);
        if (s.points) {
            QFont f = grid.font();
            f.setPointSize(s.points);
            grid.setFont(f);
        }
        BoundGrid fresh;
        fresh.setFont(grid.font());
        fresh.setQuery(db, QStringLiteral("SELECT No, Name, Litres FROM t"));
        laidOut(fresh);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(grid.columnWidth(c), fresh.columnWidth(c)) << "column " << c << " after row " << s.no;
    }
}

// Wrong uses of the order and of the append are refused, not shown wrongly.
TEST(BoundGrid, RefusesOrdersItCannotKeepAndRowsOfTheWrongWidth)
{
    QTemporaryDir dir;
    Database db(QStringLiteral("grids"));
    ASSERT_TRUE(db.create(QDir(dir.path()).filePath(QStringLiteral("g.db")), QStringLiteral("pw")));
    db.exec(QStringLiteral("CREATE TABLE t (No INTEGER, Litres REAL)"));
    BoundGrid grid;
    const struct {
        const char* name;
        QString column;
    } orders[] = {{"not a name", QStringLiteral("No; DROP TABLE t")},
                  {"an expression", QStringLiteral("Litres * 2")},
                  {"not shown", QStringLiteral("rowid")}};
    for (const auto& o : orders)
        EXPECT_THROW(
            grid.setQuery(db, QStringLiteral("SELECT No, Litres FROM t"), {}, {{o.column, Qt::AscendingOrder}}),
            DbError)
            << o.name;
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 't'")).toInt(), 1);
    grid.setQuery(db, QStringLiteral("SELECT No, Litres FROM t"));
    EXPECT_THROW(grid.appendRow({1}), std::invalid_argument);
    EXPECT_THROW(grid.appendRow({1, 2.0, 3}), std::invalid_argument);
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
        {1, 1, Qt::Key_Down, 2, 1}, {3, 1, Qt::Key_Down, 3, 1},  {1, 2, Qt::Key_Up, 0, 2},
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
