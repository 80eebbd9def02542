#include "platform/ui/BoundGrid.h"

#include <QSqlRecord>

#include "platform/db/Database.h"
#include "platform/text/MarathiFont.h"
#include "platform/ui/Colours.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QSqlError>
#include <QStyledItemDelegate>

namespace kovrel {

namespace {

// Shows each value through its column's formatter; numbers stand to the right.
class FormatDelegate : public QStyledItemDelegate {
public:
    FormatDelegate(const QHash<int, BoundGrid::Formatter>* formatters, const QHash<int, Qt::Alignment>* alignments,
                   const QHash<int, QFont>* fonts, QObject* parent)
        : QStyledItemDelegate(parent), m_formatters(formatters), m_alignments(alignments), m_fonts(fonts)
    {
    }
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

BoundGrid::BoundGrid(QWidget* parent) : QTableView(parent)
{
    setModel(&m_model);
    setItemDelegate(new FormatDelegate(&m_formatters, &m_alignments, &m_columnFonts, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(twips(255));
    verticalHeader()->setMinimumWidth(twips(150));
}

void BoundGrid::setQuery(Database& db, const QString& sql, const QVariantList& params)
{
    m_db = &db;
    m_sql = sql;
    m_params = params;
    requery();
}

void BoundGrid::requery()
{
    if (!m_db)
        return;
    QSqlQuery q(m_db->handle());
    if (!q.prepare(m_sql))
        throw DbError((q.lastError().text() + QStringLiteral(" [") + m_sql + QStringLiteral("]")).toStdString());
    for (const QVariant& p : m_params)
        q.addBindValue(Database::bindable(p));
    if (!q.exec())
        throw DbError((q.lastError().text() + QStringLiteral(" [") + m_sql + QStringLiteral("]")).toStdString());
    // Keep the widths the screen set; a new query would otherwise reset them.
    QList<int> widths;
    for (int c = 0; c < m_model.columnCount(); ++c)
        widths << columnWidth(c);
    m_model.setQuery(std::move(q));
    while (m_model.canFetchMore())
        m_model.fetchMore();
    for (int c = 0; c < widths.size() && c < m_model.columnCount(); ++c)
        setColumnWidth(c, widths.at(c));
    applyHeadings();
}

void BoundGrid::clear()
{
    m_db = nullptr;
    m_model.clear();
}

void BoundGrid::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    applyHeadings();
}

void BoundGrid::setColumnMarathi(int column, bool marathi)
{
    m_columnMarathi.insert(column, marathi);
    applyColumnFonts();
}

// A column's font takes the grid's size and weight, so a change of the grid's font reaches every column.
void BoundGrid::applyColumnFonts()
{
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
    if (e->type() != QEvent::FontChange)
        return;
    applyColumnFonts();
    // Rows grow with a larger font, never below their usual height.
    int height = fontMetrics().height();
    for (const QFont& f : std::as_const(m_columnFonts))
        height = qMax(height, QFontMetrics(f).height());
    verticalHeader()->setDefaultSectionSize(qMax(twips(255), height + 2));
}

QFont BoundGrid::columnFont(int column) const
{
    return m_columnFonts.value(column, font());
}

void BoundGrid::setHeadingFonts(const QList<bool>& marathi)
{
    m_headingMarathi = marathi;
    applyHeadings();
}

void BoundGrid::applyHeadings()
{
    for (int c = 0; c < m_headings.size() && c < m_model.columnCount(); ++c)
        m_model.setHeaderData(c, Qt::Horizontal, m_headings.at(c));
    const qreal size = horizontalHeader()->font().pointSizeF() > 0 ? horizontalHeader()->font().pointSizeF() : 10;
    for (int c = 0; c < m_headingMarathi.size() && c < m_model.columnCount(); ++c)
        m_model.setHeaderData(c, Qt::Horizontal, m_headingMarathi.at(c) ? marathiFont(size) : latinFont(size),
                              Qt::FontRole);
}

void BoundGrid::setColumnWidthTwips(int column, int t)
{
    setColumnWidth(column, twips(t));
}

void BoundGrid::setColumnFormatter(int column, Formatter formatter)
{
    m_formatters.insert(column, std::move(formatter));
    viewport()->update();
}

void BoundGrid::clearColumnFormatters()
{
    m_formatters.clear();
    viewport()->update();
}

QString BoundGrid::columnName(int column) const
{
    return m_model.record().fieldName(column);
}

void BoundGrid::setColumnAlignment(int column, Qt::Alignment alignment)
{
    m_alignments.insert(column, alignment);
    viewport()->update();
}

int BoundGrid::rows() const
{
    return m_model.rowCount();
}

int BoundGrid::columns() const
{
    return m_model.columnCount();
}

QVariant BoundGrid::value(int row, int column) const
{
    return m_model.data(m_model.index(row, column));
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
