#include "AdvancesScreenFixture.h"

#include "advances/DeductionRates.h"
#include "advances/screens/frmInstallment.h"
#include "platform/ui/Colours.h"
#include "platform/ui/FlexGrid.h"

#include <QHeaderView>

namespace kovrel::test {

namespace {

class DeductionRateScreenTest : public AdvancesScreenTest {
protected:
    // Types the text into the grid's cell and commits it as Right does.
    void typeCell(DeductionRateForm& s, int row, int column, const QString& text)
    {
        s.DataGrid1->setFocus();
        s.DataGrid1->setCell(row, column);
        // The first key opens the cell's editor; the rest go to it.
        QTest::keyClicks(s.DataGrid1, text.left(1));
        QTest::keyClicks(s.DataGrid1->cellEditor(), text.mid(1));
        QTest::keyClick(s.DataGrid1->cellEditor(), Qt::Key_Right);
        QApplication::processEvents();
    }
    QString rows()
    {
        return value(QStringLiteral("SELECT group_concat(MemberNo || '/' || CowDKapat || '/' || BuffDKapat, ',') FROM "
                                    "(SELECT * FROM InstallmentTable1 ORDER BY MemberNo)"))
            .toString();
    }
};

// The deposit grid from its menu entry: a row added on the empty last row, a rate changed, refused cells told and
// not written, a row deleted with the Delete key.
TEST_F(DeductionRateScreenTest, TheDepositGridAddsChangesRefusesAndDeletes)
{
    registerAllScreens();
    auto form = ScreenRegistry::create(QStringLiteral("frmDepositInstallment"));
    auto* s = dynamic_cast<frmDepositInstallment*>(form.get());
    ASSERT_NE(s, nullptr);
    s->show();
    QApplication::processEvents();
    EXPECT_TRUE(s->DataGrid1->isColumnHidden(1));

    typeCell(*s, 1, 0, QStringLiteral("7"));
    typeCell(*s, 1, 2, QStringLiteral("0.5"));
    typeCell(*s, 1, 3, QStringLiteral("0.75"));
    typeCell(*s, 2, 0, QStringLiteral("3"));
    EXPECT_EQ(rows(), "3/0.0/0.0,7/0.5/0.75");
    EXPECT_EQ(s->DataGrid1->textMatrix(2, 0), "7");

    const qsizetype told = MessageService::shown().size();
    struct Case {
        const char* name;
        int row, column;
        QString text;
    } cases[] = {
        {"member number 0", 3, 0, "0"},
        {"a listed member", 1, 0, "7"},
        {"a rate that is not a number", 1, 2, "x1"},
        {"a rate before the member", 3, 2, "1"},
    };
    for (const Case& c : cases)
        typeCell(*s, c.row, c.column, c.text);
    EXPECT_EQ(MessageService::shown().size() - told, qsizetype(std::size(cases)));
    EXPECT_EQ(rows(), "3/0.0/0.0,7/0.5/0.75");
    EXPECT_EQ(s->DataGrid1->textMatrix(1, 0), "3");

    s->DataGrid1->setFocus();
    s->DataGrid1->setCell(1, 0);
    QTest::keyClick(s->DataGrid1, Qt::Key_Delete);
    EXPECT_EQ(rows(), "7/0.5/0.75");
    s->close();
}

// Both grids lay their columns out at opening: at least the widths given in twips, widened where a heading
// would be cut at the grid's font; the deposit grid's number centred and its rates to the right, the names to
// the left.
TEST_F(DeductionRateScreenTest, BothGridsLayTheirColumnsOut)
{
    db().exec(QStringLiteral("INSERT INTO InstallmentTable (MemberNo, Kapat) VALUES (4, 250)"));
    db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, CowDKapat, BuffDKapat) VALUES (4, 0.5, 0.75)"));
    registerAllScreens();
    struct Case {
        const char* screen;
        QList<int> widths;
        QList<Qt::Alignment> alignments;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter; // the names
    const Qt::Alignment plain = [] {                             // the grid's own alignment of a value
        FlexGrid probe;
        probe.setShape(2, 1, 1, 0);
        probe.setTextMatrix(1, 0, QStringLiteral("1"));
        return Qt::Alignment(probe.item(1, 0)->textAlignment());
    }();
    const Case cases[] = {
        {"frmInstallment", {1000, 4000, 1900}, {plain, left, plain}},
        {"frmDepositInstallment", {1000, 4000, 2000, 2000}, {Qt::AlignCenter, left, right, right}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        auto form = ScreenRegistry::create(QString::fromLatin1(c.screen));
        auto* s = dynamic_cast<DeductionRateForm*>(form.get());
        ASSERT_NE(s, nullptr);
        s->show();
        QApplication::processEvents();
        FlexGrid* g = s->DataGrid1;
        ASSERT_EQ(g->columnCount(), c.widths.size());
        for (int col = 0; col < g->columnCount(); ++col) {
            SCOPED_TRACE(col);
            if (!g->isColumnHidden(col)) {
                EXPECT_GE(g->columnWidth(col), twips(c.widths[col]));
                const QTableWidgetItem* heading = g->item(0, col);
                ASSERT_TRUE(heading);
                const QFont font = heading->data(Qt::FontRole).isValid() ? heading->font() : g->font();
                EXPECT_GE(g->columnWidth(col), QFontMetrics(font).horizontalAdvance(heading->text()) + 4)
                    << heading->text().toStdString();
            }
            if (const QTableWidgetItem* value = g->item(1, col)) {
                EXPECT_EQ(Qt::Alignment(value->textAlignment()), c.alignments[col]);
            }
        }
        s->close();
    }
}

// Both grids show record selectors down the left: the current row marked, the empty row to add on starred, the
// mark following the current row as it moves by keys.
TEST_F(DeductionRateScreenTest, BothGridsShowRecordSelectors)
{
    db().exec(QStringLiteral("INSERT INTO InstallmentTable (MemberNo, Kapat) VALUES (4, 250), (6, 300)"));
    db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, CowDKapat, BuffDKapat) VALUES (4, 0.5, 0.75), "
                             "(6, 1, 2)"));
    registerAllScreens();
    const QString current(QChar(0x25B6));
    for (const char* screen : {"frmInstallment", "frmDepositInstallment"}) {
        SCOPED_TRACE(screen);
        auto form = ScreenRegistry::create(QString::fromLatin1(screen));
        auto* s = dynamic_cast<DeductionRateForm*>(form.get());
        ASSERT_NE(s, nullptr);
        s->show();
        QApplication::processEvents();
        FlexGrid* g = s->DataGrid1;
        ASSERT_TRUE(g->verticalHeader()->isVisible());
        EXPECT_GT(g->verticalHeader()->width(), 0);
        const auto marks = [g] {
            QStringList m;
            for (int r = 0; r < g->rowCount(); ++r)
                m << (g->verticalHeaderItem(r) ? g->verticalHeaderItem(r)->text() : QString());
            return m;
        };
        EXPECT_EQ(marks(), (QStringList{{}, current, {}, QStringLiteral("*")}));
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Down);
        EXPECT_EQ(marks(), (QStringList{{}, {}, {}, current}));
        QTest::keyClick(g, Qt::Key_Up);
        EXPECT_EQ(marks(), (QStringList{{}, {}, current, QStringLiteral("*")}));
        s->close();
    }
}

} // namespace

} // namespace kovrel::test
