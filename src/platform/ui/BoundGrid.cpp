#include "platform/ui/BoundGrid.h"

#include <QSqlRecord>

#include "platform/db/Database.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Colours.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSqlError>
#include <QStyledItemDelegate>
#include <QtMath>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kovrel {

// The rows a query gave, held as values, so that a row can be added without reading the others again.
class BoundGridRows : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return m_rows.at(index.row()).at(index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && section >= 0 && section < m_names.size()) {
            const auto it = m_headers.constFind({section, role});
            if (it != m_headers.constEnd())
                return *it;
            if (role == Qt::DisplayRole)
                return m_names.at(section);
        }
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= m_names.size())
            return false;
        // A heading set for editing is the heading shown.
        m_headers.insert({section, role == Qt::EditRole ? int(Qt::DisplayRole) : role}, value);
        emit headerDataChanged(orientation, section, section);
        return true;
    }

    const QStringList& names() const { return m_names; }
    const QVariantList& row(int r) const { return m_rows.at(r); }

    void reset(const QStringList& names, QList<QVariantList> rows)
    {
        beginResetModel();
        // Headings named for other columns would stand over the wrong values.
        if (names != m_names)
            m_headers.clear();
        m_names = names;
        m_rows = std::move(rows);
        endResetModel();
    }
    void insert(int at, const QVariantList& values)
    {
        beginInsertRows({}, at, at);
        m_rows.insert(at, values);
        endInsertRows();
    }

private:
    QStringList m_names;
    QList<QVariantList> m_rows;
    QHash<QPair<int, int>, QVariant> m_headers;
};

namespace {

// Measures each row number once for its font and style. The view asks for the sizes of up to two hundred rows
// each time the row count changes, and a grid that gains one row per save would measure them all again.
class RowHeader : public QHeaderView {
public:
    explicit RowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        // The grid's own rows are headed by their number, so a row's size holds until the font, the style or
        // the headings change; another model's headings are measured as they come.
        if (!m_numbered || logicalIndex < 0)
            return QHeaderView::sectionSizeFromContents(logicalIndex);
        const size_t at = size_t(logicalIndex);
        if (at < m_rowSizes.size() && m_rowSizes[at].isValid())
            return m_rowSizes[at];
        const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
        if (at >= m_rowSizes.size())
            m_rowSizes.resize(at + 1);
        m_rowSizes[at] = size;
        return size;
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            m_rowSizes.clear();
        return QHeaderView::event(e);
    }
    void setModel(QAbstractItemModel* model) override
    {
        m_rowSizes.clear();
        if (this->model())
            disconnect(this->model(), nullptr, this, nullptr);
        QHeaderView::setModel(model);
        // The grid's rows never take a heading of their own down the side.
        m_numbered = dynamic_cast<BoundGridRows*>(model) != nullptr;
        if (model) {
            connect(model, &QAbstractItemModel::headerDataChanged, this, [this] { m_rowSizes.clear(); });
            connect(model, &QAbstractItemModel::modelReset, this, [this] { m_rowSizes.clear(); });
        }
    }

private:
    bool m_numbered = false;
    mutable std::vector<QSize> m_rowSizes; // by row, for the grid's own rows
};

// SQLite's order of values of the BINARY collation: no value, then numbers by value, then text by its bytes,
// then blobs.
int storageClass(const QVariant& v)
{
    if (v.isNull())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return 1;
    case QMetaType::QByteArray:
        return 3;
    default:
        return 2;
    }
}

bool integral(const QVariant& v)
{
    return v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

int compareValues(const QVariant& a, const QVariant& b)
{
    const int ca = storageClass(a);
    const int cb = storageClass(b);
    if (ca != cb)
        return ca < cb ? -1 : 1;
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (ca) {
    case 0:
        return 0;
    case 1:
        if (integral(a) && integral(b))
            return sign(a.toLongLong(), b.toLongLong());
        return sign(a.toDouble(), b.toDouble());
    case 3:
        return sign(a.toByteArray(), b.toByteArray());
    default:
        return sign(a.toString().toUtf8(), b.toString().toUtf8());
    }
}

bool plainName(const QString& name)
{
    if (name.isEmpty() || name.at(0).isDigit())
        return false;
    return std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
    });
}

// Shows each value through its column's formatter; numbers stand to the right.
class FormatDelegate : public QStyledItemDelegate {
public:
    FormatDelegate(const QHash<int, BoundGrid::Formatter>* formatters, const QHash<int, Qt::Alignment>* alignments,
                   const QHash<int, QFont>* fonts, QObject* parent)
        : QStyledItemDelegate(parent), m_formatters(formatters), m_alignments(alignments), m_fonts(fonts)
    {}
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto it = m_formatters->constFind(index.column());
        if (it != m_formatters->constEnd()) {
            option->text = (*it)(index.data());
            option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        if (const auto a = m_alignments->constFind(index.column()); a != m_alignments->constEnd())
            option->displayAlignment = *a;
        if (const auto f = m_fonts->constFind(index.column()); f != m_fonts->constEnd())
            option->font = *f;
    }

private:
    const QHash<int, BoundGrid::Formatter>* m_formatters;
    const QHash<int, Qt::Alignment>* m_alignments;
    const QHash<int, QFont>* m_fonts;
};

} // namespace

BoundGrid::BoundGrid(QWidget* parent) : QTableView(parent), m_model(new BoundGridRows(this))
{
    setVerticalHeader(new RowHeader(this));
    setModel(m_model);
    setItemDelegate(new FormatDelegate(&m_formatters, &m_alignments, &m_columnFonts, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A row is chosen with the arrows: Tab and Shift+Tab leave the grid, as they leave every other control.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(twips(255));
    verticalHeader()->setMinimumWidth(twips(150));
}

void BoundGrid::setQuery(Database& db, const QString& sql, const QVariantList& params, const QList<SortKey>& order)
{
    QString ordered = sql;
    QStringList keys;
    for (const SortKey& k : order) {
        // The names are written in code, never taken from input; anything else is refused.
        if (!plainName(k.column))
            throw DbError(("not a column name for the grid's order: " + k.column).toStdString());
        keys << k.column + (k.order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    if (!keys.isEmpty())
        ordered += QStringLiteral(" ORDER BY ") + keys.join(QStringLiteral(", "));
    m_db = &db;
    m_sql = ordered;
    m_params = params;
    m_order = order;
    requery();
}

namespace {

QSqlQuery run(Database& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery q(db.handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError((q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    for (const QVariant& p : params)
        q.addBindValue(Database::bindable(p));
    if (!q.exec())
        throw DbError((q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]")).toStdString());
    return q;
}

QStringList namesOf(const QSqlRecord& r)
{
    QStringList names;
    for (int c = 0; c < r.count(); ++c)
        names << r.fieldName(c);
    return names;
}

QVariantList valuesOf(const QSqlQuery& q, int columns)
{
    QVariantList values;
    values.reserve(columns);
    for (int c = 0; c < columns; ++c)
        values << q.value(c);
    return values;
}

} // namespace

void BoundGrid::requery()
{
    if (!m_db)
        return;
    QSqlQuery q = run(*m_db, m_sql, m_params);
    const QStringList names = namesOf(q.record());
    QList<int> orderColumns;
    for (const SortKey& k : std::as_const(m_order)) {
        const auto at = std::find_if(names.cbegin(), names.cend(),
                                     [&](const QString& n) { return n.compare(k.column, Qt::CaseInsensitive) == 0; });
        if (at == names.cend())
            throw DbError(("the grid's order names a column its query does not show: " + k.column).toStdString());
        orderColumns << int(at - names.cbegin());
    }
    QList<QVariantList> rows;
    while (q.next())
        rows << valuesOf(q, names.size());
    // No statement stays open on the connection between queries.
    q.finish();
    // Keep the widths the screen set; a new query would otherwise reset them.
    QList<int> widths;
    for (int c = 0; c < m_model->columnCount(); ++c)
        widths << columnWidth(c);
    m_orderColumns = orderColumns;
    // What was measured stays bounded by the rows the grid holds.
    m_measured.clear();
    m_model->reset(names, std::move(rows));
    for (int c = 0; c < widths.size() && c < m_model->columnCount(); ++c)
        setColumnWidth(c, widths.at(c));
    applyHeadings();
    widenWhereCut();
}

void BoundGrid::appendRow(const QVariantList& values)
{
    if (values.size() != m_model->columnCount())
        throw std::invalid_argument("a row for the grid needs one value for each of its columns");
    // Negative when row a stands before row b in the grid's order.
    auto compare = [this](const QVariantList& a, const QVariantList& b) {
        for (int k = 0; k < m_orderColumns.size(); ++k) {
            const int c = m_orderColumns.at(k);
            const int r = compareValues(a.at(c), b.at(c));
            if (r != 0)
                return m_order.at(k).order == Qt::DescendingOrder ? -r : r;
        }
        return 0;
    };
    // The rows are in the grid's order, so the first row the new one stands before is found by halves.
    int low = 0;
    int high = m_model->rowCount();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (compare(values, m_model->row(mid)) < 0)
            high = mid;
        else
            low = mid + 1;
    }
    m_model->insert(low, values);
    // Only the new row can need more room: measuring every row again on each append costs a shift's
    // screen more the longer the shift grows.
    widenForRow(low);
}

void BoundGrid::clear()
{
    m_db = nullptr;
    m_order.clear();
    m_orderColumns.clear();
    m_measured.clear();
    m_model->reset({}, {});
}

void BoundGrid::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    applyHeadings();
    widenWhereCut();
}

void BoundGrid::setColumnMarathi(int column, bool marathi)
{
    m_columnMarathi.insert(column, marathi);
    applyColumnFonts();
}

// A column's font takes the grid's size and weight, so a change of the grid's font reaches every column.
void BoundGrid::applyColumnFonts()
{
    m_measured.clear();
    const qreal size = font().pointSizeF() > 0 ? font().pointSizeF() : 10;
    m_columnFonts.clear();
    for (auto it = m_columnMarathi.cbegin(); it != m_columnMarathi.cend(); ++it) {
        QFont f = it.value() ? marathiFont(size) : latinFont(size);
        f.setBold(font().bold());
        m_columnFonts.insert(it.key(), f);
    }
    viewport()->update();
}

void BoundGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    if (e->type() == QEvent::StyleChange)
        m_measured.clear();
    if (e->type() != QEvent::FontChange)
        return;
    applyColumnFonts();
    // Rows grow with a larger font, never below their usual height.
    int height = fontMetrics().height();
    for (const QFont& f : std::as_const(m_columnFonts))
        height = qMax(height, QFontMetrics(f).height());
    verticalHeader()->setDefaultSectionSize(qMax(twips(255), height + 2));
    widenWhereCut();
}

QFont BoundGrid::columnFont(int column) const
{
    return m_columnFonts.value(column, font());
}

void BoundGrid::setHeadingFonts(const QList<bool>& marathi)
{
    m_headingMarathi = marathi;
    applyHeadings();
    widenWhereCut();
}

void BoundGrid::applyHeadings()
{
    for (int c = 0; c < m_headings.size() && c < m_model->columnCount(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, m_headings.at(c));
    const qreal size = horizontalHeader()->font().pointSizeF() > 0 ? horizontalHeader()->font().pointSizeF() : 10;
    for (int c = 0; c < m_headingMarathi.size() && c < m_model->columnCount(); ++c)
        m_model->setHeaderData(c, Qt::Horizontal, m_headingMarathi.at(c) ? marathiFont(size) : latinFont(size),
                               Qt::FontRole);
}

void BoundGrid::setColumnWidthTwips(int column, int t)
{
    m_twips.insert(column, t);
    const bool shown = column < m_model->columnCount() && !isColumnHidden(column);
    setColumnWidth(column, shown ? qMax(twips(t), wholeWidth(column)) : twips(t));
}

void BoundGrid::widenColumns(const std::function<int(int column, int twipsWidth)>& width)
{
    const int columns = m_model->columnCount();
    for (auto it = m_twips.cbegin(); it != m_twips.cend(); ++it) {
        const int c = it.key();
        if (c < columns && !isColumnHidden(c))
            setColumnWidth(c, width(c, twips(it.value())));
    }
}

int BoundGrid::wholeWidth(int column) const
{
    // The header and the cells measure their own text, in the fonts they draw it in.
    return qMax(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
}

void BoundGrid::widenWhereCut()
{
    widenColumns([this](int c, int least) { return qMax(least, wholeWidth(c)); });
}

void BoundGrid::widenForRow(int row)
{
    // As the view measures a cell for its column: the delegate's hint and the grid line. The hint is the text's
    // width in the column's font and a margin the style adds alike to every cell of the column, so the style is
    // asked once a column and each new text measured by the font alone. A text once measured in its column is
    // not measured again: a shift's rows repeat the day, the shift, the animal and most figures.
    widenColumns([this, row](int c, int) {
        ColumnMeasure& m = m_measured[c];
        const QString shown = text(row, c);
        auto it = m.widths.constFind(shown);
        if (it == m.widths.constEnd()) {
            // An empty cell needs no room; the style adds no margin to a text it does not measure.
            if (shown.isEmpty())
                it = m.widths.insert(shown, 0);
            else if (!m.metrics) {
                m.metrics.emplace(columnFont(c));
                const int hint = sizeHintForIndex(m_model->index(row, c)).width();
                m.margin = hint - qCeil(m.metrics->horizontalAdvance(shown));
                it = m.widths.insert(shown, hint);
            } else
                // Rounded up as the style rounds the text's laid-out width.
                it = m.widths.insert(shown, qCeil(m.metrics->horizontalAdvance(shown)) + m.margin);
        }
        return qMax(columnWidth(c), *it + (showGrid() ? 1 : 0));
    });
}

void BoundGrid::setColumnFormatter(int column, Formatter formatter)
{
    m_formatters.insert(column, std::move(formatter));
    m_measured.remove(column);
    viewport()->update();
}

void BoundGrid::clearColumnFormatters()
{
    m_formatters.clear();
    m_measured.clear();
    viewport()->update();
}

QString BoundGrid::columnName(int column) const
{
    return m_model->names().value(column);
}

void BoundGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    viewport()->update();
}

int BoundGrid::rows() const
{
    return m_model->rowCount();
}

int BoundGrid::columns() const
{
    return m_model->columnCount();
}

QVariant BoundGrid::value(int row, int column) const
{
    return m_model->data(m_model->index(row, column), Qt::DisplayRole);
}

QString BoundGrid::text(int row, int column) const
{
    const QVariant v = value(row, column);
    const auto it = m_formatters.constFind(column);
    return it != m_formatters.constEnd() ? (*it)(v) : v.toString();
}

QStringList BoundGrid::shownRows() const
{
    QStringList out;
    for (int r = 0; r < rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < columns(); ++c)
            cells << text(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace kovrel
