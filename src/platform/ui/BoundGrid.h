#pragma once

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <QTableView>
#include <QVariantList>
#include <functional>
#include <optional>

namespace kovrel {

class Database;
class BoundGridRows;

// A read-only grid over a query on the one connection, as the screens' bound grids are.
//   grid->setQuery(db, "SELECT MemberNo, Fat FROM OverRates WHERE MemberNo = ? ORDER BY Fat", {no});
//   grid->setColumnWidthTwips(0, 1500);
//   grid->setColumnFormatter(1, [](const QVariant& v) { return numbers::format(v.toDouble(), 2); });
// After a write call requery(): the grid reads the same query with the same values again. The model reads every
// row at once, so no statement stays open on the connection between queries.
// A grid that only gains rows can take the new row alone with appendRow() instead; given its order as keys, the
// grid puts the row where a requery would show it:
//   grid->setQuery(db, "SELECT No, Litres FROM t", {}, {{"Litres", Qt::DescendingOrder}, {"No", Qt::DescendingOrder}});
//   grid->appendRow({no, litres});
class BoundGrid : public QTableView {
    Q_OBJECT
public:
    using Formatter = std::function<QString(const QVariant&)>;
    // One key of the grid's order; the column is a name of the query's result, written in code.
    struct SortKey {
        QString column;
        Qt::SortOrder order = Qt::AscendingOrder;
    };

    explicit BoundGrid(QWidget* parent = nullptr);

    // Runs the query with its bound values and shows its rows; column headings are the column names until
    // setHeadings() names them. With keys the grid adds "ORDER BY" for them to the query, which then must not
    // order its rows itself. Throws DbError when the query fails, and when a key is not a column of its result.
    void setQuery(Database& db, const QString& sql, const QVariantList& params = {}, const QList<SortKey>& order = {});
    void requery();
    // Adds one row of values, one for each column, where the grid's order puts it: after the rows it equals in
    // every key, and at the end when the grid has no keys. Compares as SQLite orders values (no value first, then
    // numbers, then text by its bytes). Throws std::invalid_argument when the count of values is not the columns'.
    void appendRow(const QVariantList& values);
    // Shows no rows (and no columns) until the next setQuery().
    void clear();

    void setHeadings(const QStringList& headings);
    // Which headings are stored Marathi words, by column: those take the display font, the others
    // (English, numbers) the system font. Without it every heading takes the header's own font.
    void setHeadingFonts(const QList<bool>& marathi);
    // A width in twips is the least the column gets: the widths were drawn for another font's metrics, so a
    // column is widened where its heading or its widest shown value would be cut at the grid's fonts, after each
    // read, append and font change.
    void setColumnWidthTwips(int column, int twips);
    // How a column's values are shown; unformatted columns show the value's text.
    void setColumnFormatter(int column, Formatter formatter);
    // Every column shows its values' text again.
    void clearColumnFormatters();
    // The name of the query's column, whatever heading it shows.
    QString columnName(int column) const;
    // The font of a column's values: stored Marathi words in the display font, numbers, codes and
    // dates in the system font, at the grid's own size and weight. Without it a column takes the grid's font.
    void setColumnMarathi(int column, bool marathi);
    // The font a column's values are drawn in.
    QFont columnFont(int column) const;
    // Where a column's values stand; formatted columns stand to the right unless set here.
    void setColumnAlignment(int column, Qt::Alignment alignment);

    int rows() const;
    int columns() const;
    QVariant value(int row, int column) const;
    // The text as shown, after the column's formatter.
    QString text(int row, int column) const;
    // Every row as its shown texts joined by '|'.
    QStringList shownRows() const;

protected:
    void changeEvent(QEvent* e) override;

private:
    void applyHeadings();
    void applyColumnFonts();
    void widenWhereCut();
    // The width that shows the column's heading and its widest value whole.
    int wholeWidth(int column) const;
    // The columns widened where the row at this index would be cut, as widenWhereCut does for every row.
    void widenForRow(int row);
    // Gives each column laid out in twips the width asked for it.
    void widenColumns(const std::function<int(int column, int twipsWidth)>& width);

    BoundGridRows* m_model; // the rows read, owned by the grid
    Database* m_db = nullptr;
    QString m_sql;
    QVariantList m_params;
    QList<SortKey> m_order;
    QList<int> m_orderColumns; // the keys' columns in the result
    QStringList m_headings;
    QList<bool> m_headingMarathi;
    QHash<int, Formatter> m_formatters;
    QHash<int, Qt::Alignment> m_alignments;
    QHash<int, bool> m_columnMarathi;
    QHash<int, QFont> m_columnFonts;
    QHash<int, int> m_twips; // the widths the screen set
    // What a column's cells take: the font's measure, the style's margin beside the text, the texts measured.
    struct ColumnMeasure {
        std::optional<QFontMetricsF> metrics;
        int margin = 0;
        QHash<QString, int> widths;
    };
    QHash<int, ColumnMeasure> m_measured; // each column's texts measured for a row added, by their width
};

} // namespace kovrel
