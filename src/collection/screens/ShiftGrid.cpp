/*
 * Fills, formats, sorts and searches the shift grid from the table MilkCollectionsTemp. Binding,
 * sorting and searching each give the grid a new query; formatShiftGrid then works by column name
 * on whatever columns that query returned. After a save, appendSavedPouring adds the one new row
 * and its sums, as long as the caller's ShiftView says that grid and table agree. heldSums reads
 * the totals once and keeps them in that same view until the caller clears sumsRead.
 */
#include "collection/screens/ShiftGrid.h"

#include "core/Numbers.h"
#include "platform/db/Database.h"

#include <QFont>
#include <QSqlRecord>

namespace kovrel::collection {

namespace n = numbers;

// CollectionNo has to stay fourth in both lists, because pickedCollectionNo reads it by position.
// appendSavedPouring also selects this list and appends the values in its order, so the grid must
// be showing these columns when a row is appended.
const QString kShiftGridColumns = QStringLiteral(
    "CompanyId,CollectionDate,CollectionTime,CollectionNo,MemberNo,MemberName,Animal,Liters,Fat,CLR,SNF,Rate,Amount,"
    "TranId,ActualCollectionTime,City");
const QString kShiftAllColumns = QStringLiteral(
    "CompanyId,CollectionDate,CollectionTime,CollectionNo,MemberNo,MemberName,Animal,Liters,Fat,Rate,Amount,TranId,"
    "ActualCollectionTime,City,CLR,SNF,CowTransport,BuffTransport,CowCommission,BuffCommission,CowDep,BuffDep,"
    "ExtraAmount,EntryMode");

const QString kSortUp = QStringLiteral("\u2191");
const QString kSortDown = QStringLiteral("\u2193");

namespace {

// Which columns a search reads when the caller names none: those the screens have always shown for it.
enum class Columns { ByBox, Given };

void search(BoundGrid* grid, Database& db, SearchBox box, const QString& text, Columns which, const QString& given)
{
    const QString all = QStringLiteral("SELECT %1 FROM MilkCollectionsTemp ORDER BY CollectionNo DESC");
    const QString t = text.trimmed();
    // Without given columns the width of the result depends on the box: number and animal searches
    // return every column, the member name search returns the sixteen of the normal grid.
    const QString& every = which == Columns::Given ? given : kShiftAllColumns;
    const QString& shown = which == Columns::Given ? given : kShiftGridColumns;
    // Column names come from the literals below and are put into the statement, while the value is
    // bound. Text that is not a number lists the whole table instead of an empty grid.
    auto numeric = [&](const char* column) {
        if (!n::isNumeric(t)) {
            grid->setQuery(db, all.arg(every));
            return;
        }
        grid->setQuery(db,
                       QStringLiteral("SELECT %1 FROM MilkCollectionsTemp WHERE %2 = ? ORDER BY CollectionNo DESC")
                           .arg(every, QString::fromLatin1(column)),
                       {n::val(t)});
    };
    switch (box) {
    case SearchBox::MemberNo:
        numeric("MemberNo");
        break;
    case SearchBox::Liters:
        numeric("Liters");
        break;
    case SearchBox::Fat:
        numeric("Fat");
        break;
    case SearchBox::Rate:
        numeric("Rate");
        break;
    // The whole trimmed text must equal the stored word. Unlike the other boxes, this one has no
    // fallback to the full list.
    case SearchBox::Animal:
        grid->setQuery(
            db,
            QStringLiteral("SELECT %1 FROM MilkCollectionsTemp WHERE Animal = ? ORDER BY CollectionNo DESC").arg(every),
            {t});
        break;
    // Matches the start of the name: a text of three characters is compared with the first three
    // of MemberName. As this is a plain comparison and not LIKE, % and _ have no special meaning.
    case SearchBox::MemberName:
        if (t.isEmpty())
            grid->setQuery(db, all.arg(shown));
        else
            grid->setQuery(db,
                           QStringLiteral("SELECT %1 FROM MilkCollectionsTemp WHERE substr(MemberName, 1, ?) = ? "
                                          "ORDER BY CollectionNo DESC")
                               .arg(shown),
                           {t.size(), t});
        break;
    }
}

} // namespace

void bindShiftGrid(BoundGrid* grid, Database& db)
{
    // The order goes to the grid as keys, so a saved pouring can be appended where a reload would put it.
    grid->setQuery(db, QStringLiteral("SELECT %1 FROM MilkCollectionsTemp").arg(kShiftGridColumns), {},
                   {{QStringLiteral("CollectionNo"), Qt::DescendingOrder}});
}

// Must run again after a query with other columns, since widths, formatters and hiding are set by
// column index. A column that is in neither table below stays visible under its own name, as
// CowTransport does when all columns are shown.
void formatShiftGrid(BoundGrid* g, bool skipSnf)
{
    // Matched by column name, so the order of the entries does not matter. Widths are in twips.
    struct Layout {
        const char* column;
        const char* caption;
        int width;
        int decimals; // -1: as stored
    };
    static const Layout layout[] = {
        {"CollectionNo", "saMklana \u00CB.", 700, -1},
        {"MemberNo", "maombar naMbar", 900, -1},
        {"MemberName", "maombarcao naaMva", 3000, -1},
        {"Animal", "dUQa", 600, -1},
        {"Liters", "ilaTsa-", 1050, 2},
        {"Fat", "f^T", 800, 1},
        {"CLR", "CLR", 800, -1},
        {"SNF", "SNF", 900, -1},
        {"Rate", "dr", 900, 2},
        {"Amount", "r@kma", 1400, 2},
    };
    static const QStringList hidden = {
        QStringLiteral("CompanyId"), QStringLiteral("CollectionDate"),       QStringLiteral("CollectionTime"),
        QStringLiteral("TranId"),    QStringLiteral("ActualCollectionTime"), QStringLiteral("City")};
    auto quality = [](const QString& name) { return name == QLatin1String("CLR") || name == QLatin1String("SNF"); };
    // Formatters of the previous query would otherwise stay on indexes that may now hold another
    // column.
    g->clearColumnFormatters();
    QStringList headings;
    QList<bool> marathiHeadings;
    for (int c = 0; c < g->columns(); ++c) {
        const QString name = g->columnName(c);
        headings << name;
        marathiHeadings << false;
        g->setColumnHidden(c, hidden.contains(name));
        g->setColumnMarathi(c, name == QLatin1String("MemberName") || name == QLatin1String("Animal") ||
                                   name == QLatin1String("CollectionTime") || name == QLatin1String("City"));
        for (const Layout& l : layout) {
            if (name != QLatin1String(l.column))
                continue;
            headings.last() = QString::fromUtf8(l.caption);
            // "CLR" and "SNF" are English; column names shown as headings are too.
            marathiHeadings.last() = !quality(name);
            g->setColumnWidthTwips(c, l.width);
            if (l.decimals >= 0) {
                const int d = l.decimals;
                g->setColumnFormatter(c, [d](const QVariant& v) { return n::format(v.toDouble(), d); });
            } else if (quality(name)) {
                // CLR and SNF are shown with the digits they are stored with, not rounded to a
                // fixed number of decimals.
                g->setColumnFormatter(c, [](const QVariant& v) { return v.toString(); });
            }
            // Replaces the hiding set above. No column of the layout is in the hidden list, so
            // this can hide just CLR and SNF.
            g->setColumnHidden(c, quality(name) && skipSnf);
        }
    }
    g->setHeadings(headings);
    g->setHeadingFonts(marathiHeadings);
}

void sortShiftGrid(BoundGrid* grid, Database& db, QPushButton* b, const QString& column)
{
    sortShiftGrid(grid, db, b, column, kShiftGridColumns);
}

void sortShiftGrid(BoundGrid* grid, Database& db, QPushButton* b, const QString& column, const QString& columns)
{
    // The caption is the sort state, nothing else records it. Whatever is not the up arrow, a
    // fresh button's caption included, sorts ascending and becomes the up arrow; the next click
    // finds that arrow and sorts descending.
    const bool descending = b->text() == kSortUp;
    // Equal values stand by number, as they came, so that a saved row has one place in the list.
    grid->setQuery(db, QStringLiteral("SELECT %1 FROM MilkCollectionsTemp").arg(columns), {},
                   {{column, descending ? Qt::DescendingOrder : Qt::AscendingOrder},
                    {QStringLiteral("CollectionNo"), Qt::AscendingOrder}});
    b->setText(descending ? kSortDown : kSortUp);
}

void searchShiftGrid(BoundGrid* grid, Database& db, SearchBox box, const QString& text)
{
    search(grid, db, box, text, Columns::ByBox, {});
}

void searchShiftGrid(BoundGrid* grid, Database& db, SearchBox box, const QString& text, const QString& columns)
{
    search(grid, db, box, text, Columns::Given, columns);
}

void sizeShiftGrid(BoundGrid* grid, const QString& t)
{
    int size = 0;
    if (t == QLatin1String("Big"))
        size = 20;
    else if (t == QLatin1String("Normal"))
        size = 18;
    else if (t == QLatin1String("Small"))
        size = 16;
    else if (t == QLatin1String("Very Small"))
        size = 14;
    // An unknown size name leaves size at 0 and the font untouched; the repaint below happens
    // either way.
    if (size > 0) {
        QFont f = grid->font();
        f.setPointSize(size);
        f.setBold(true);
        grid->setFont(f);
    }
    grid->viewport()->update();
}

QString pickedCollectionNo(const BoundGrid* grid)
{
    const QModelIndex i = grid->currentIndex();
    if (!i.isValid())
        return {};
    // The number is the fourth column of every query the grid runs.
    const QString text = grid->text(i.row(), 3);
    return n::isNumeric(text) ? text : QString();
}

// The row is read back from the table and not built from saved, so the grid shows what was stored.
// The ShiftView flags are tested first: under a search, the new row might not belong in the list.
bool appendSavedPouring(BoundGrid* grid, Database& db, int companyId, const Pouring& saved, ShiftView& view)
{
    if (!view.listsShift || !view.inStep)
        return false;
    static const QString savedRow = QStringLiteral("SELECT %1 FROM MilkCollectionsTemp WHERE CollectionDate = ? AND "
                                                   "CollectionTime = ? AND CollectionNo = ?")
                                        .arg(kShiftGridColumns);
    const QList<QSqlRecord> rows = db.records(savedRow, {saved.date, saved.shift, saved.number});
    for (const QSqlRecord& r : rows) {
        QVariantList values;
        for (int c = 0; c < r.count(); ++c)
            values << r.value(c);
        grid->appendRow(values);
        // The grid takes the row of any company, the sums just those of companyId. Sums not read
        // yet are left alone, because heldSums will later read the whole table with this row
        // already in it.
        if (view.sumsRead && r.value(QStringLiteral("CompanyId")).toInt() == companyId)
            addPouring(view.sums,
                       {r.value(QStringLiteral("Animal")).toString(), r.value(QStringLiteral("Liters")).toDouble(),
                        r.value(QStringLiteral("Fat")).toDouble(), r.value(QStringLiteral("SNF")).toDouble()});
    }
    return true;
}

// The reference points into view and is valid as long as view is. Whoever changes the table by
// another way than appendSavedPouring has to clear sumsRead, or the old totals are returned.
const ShiftSums& heldSums(Database& db, int companyId, ShiftView& view)
{
    if (!view.sumsRead) {
        view.sums = shiftSums(shiftRows(db, companyId));
        view.sumsRead = true;
    }
    return view.sums;
}

} // namespace kovrel::collection
