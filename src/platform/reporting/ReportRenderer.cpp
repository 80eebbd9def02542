/*
 * Fills a mustache layout with report data and loads the resulting HTML into a text document.
 * render finds the layout through the catalog and renderLayout takes it as text; both drop the
 * previous result first and then share fill, which builds the mustache context, escapes the values
 * and sets the HTML. The free functions work on layouts and documents from outside:
 * useUnicodeMarathi rewrites Marathi runs for drawing, marathiFields reads field names from a
 * layout, and reportTableCells reads a table back as text.
 */
#include "platform/reporting/ReportRenderer.h"

#include <QFile>
#include <QPen>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <kainjow/mustache.hpp>

#include "platform/text/LegacyText.h"
#include "platform/font/MarathiFont.h"

namespace kovrel {

namespace mustache = kainjow::mustache;

namespace {

// The quote forms use numeric references, which every HTML reader knows.
std::string escapeHtml(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    // One pass over the input, so the ampersand of a reference just added is not escaped again.
    // The bytes of multi-byte UTF-8 characters match no case and go through unchanged.
    for (const char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += ch;
            break;
        }
    }
    return out;
}

// Declared ahead because maps and values call each other: a map holds values, and a value may be a
// map or a list again.
mustache::data toMustache(const QVariant& value);

mustache::data toMustache(const QVariantMap& map)
{
    mustache::data object{mustache::data::type::object};
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.set(it.key().toStdString(), toMustache(it.value()));
    return object;
}

mustache::data toMustache(const QVariant& value)
{
    // NULL becomes false, so a {{#key}} section is left out just as for empty text.
    if (!value.isValid() || value.isNull())
        return mustache::data{false};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return mustache::data{value.toBool()};
    case QMetaType::QVariantMap:
        return toMustache(value.toMap());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        mustache::data list{mustache::data::type::list};
        for (const QVariant& item : value.toList())
            list.push_back(toMustache(item));
        return list;
    }
    default:
        break;
    }
    // Numbers end up here and go in as their text, so 0 becomes "0" and is not taken for false.
    const QString text = value.toString();
    // Empty text is "absent" to sections and still prints as nothing.
    if (text.isEmpty())
        return mustache::data{false};
    return mustache::data{text.toStdString()};
}

// Each text parameter once more in Unicode Devanagari, for the places the display font cannot
// reach: a layout's <title>, which the preview window and a PDF's title show ({{unicode.title}}).
mustache::data unicodeParameters(const QVariantMap& parameters)
{
    mustache::data object{mustache::data::type::object};
    // Takes parameters stored as text; numbers and lists get no entry under unicode.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        if (it.value().typeId() == QMetaType::QString)
            object.set(it.key().toStdString(), toMustache(QVariant(legacyToUnicode(it.value().toString()))));
    return object;
}

mustache::data contextOf(const ReportData& data)
{
    // Parameters lie at the top level, beside "unicode", the row lists and "totals". These are set
    // afterwards, so they win over a parameter of the same name.
    mustache::data context = toMustache(data.parameters);
    context.set("unicode", unicodeParameters(data.parameters));
    for (auto it = data.rowLists.cbegin(); it != data.rowLists.cend(); ++it) {
        mustache::data list{mustache::data::type::list};
        for (const QVariantMap& row : it.value())
            list.push_back(toMustache(row));
        context.set(it.key().toStdString(), list);
    }
    context.set("totals", toMustache(data.totals));
    return context;
}

void appendTables(QTextFrame* frame, QList<QTextTable*>* tables)
{
    for (QTextFrame* child : frame->childFrames()) {
        // A table is added before the tables nested in it, and this order gives the numbers
        // reportTableCells is called with. Plain frames are not listed but are still searched.
        if (auto* table = qobject_cast<QTextTable*>(child))
            tables->append(table);
        appendTables(child, tables);
    }
}

} // namespace

QString reportStyleSheet()
{
    // The class name must stay the same as the one marathiFields and the spreadsheet export look
    // for.
    return QStringLiteral(".mr { font-family: \"%1\"; }\n").arg(marathiFontFamily());
}

void useUnicodeMarathi(QTextDocument& document)
{
    struct Run {
        int position;
        int length;
        QString text;
        QTextCharFormat format;
    };
    // The runs are collected first and rewritten afterwards, because changing the text while
    // walking its blocks and fragments would upset the walk.
    QList<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid() && fragment.charFormat().fontFamilies().toStringList().contains(marathiFontFamily()))
                runs.append({fragment.position(), fragment.length(), fragment.text(), fragment.charFormat()});
        }
    // A document without Marathi is left untouched, and the Unicode font is not loaded for it.
    if (runs.isEmpty())
        return;

    loadUnicodeMarathiFont();
    QTextCursor cursor(&document);
    // One edit block joins the replacements, so the document is laid out anew after the last one
    // and not after each.
    cursor.beginEditBlock();
    // From the end, so the positions of the runs not yet rewritten still hold.
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        // Starts from the run's own format, so size, weight and colour settings stay and just the
        // family and outline change.
        QTextCharFormat format = run->format;
        format.setFontFamilies({unicodeMarathiFontFamily()});
        // Drawn as outlines: a PDF maps a shaped conjunct to no text, so the text of these runs is
        // written apart, letter by letter (see ReportOutput::paint).
        format.setTextOutline(QPen(Qt::transparent, 0));
        // Selecting the run makes insertText replace it. With runs at 10 and 40, the one at 40
        // goes first: if the text at 10 then grows by 2, nothing still to be rewritten has moved.
        cursor.setPosition(run->position);
        cursor.setPosition(run->position + run->length, QTextCursor::KeepAnchor);
        cursor.insertText(legacyToUnicode(run->text), format);
    }
    cursor.endEditBlock();
}

ReportRenderer::ReportRenderer() : ReportRenderer(ReportCatalog::builtIn()) {}

ReportRenderer::ReportRenderer(const ReportCatalog& catalog)
    : m_catalog(catalog), m_document(std::make_unique<QTextDocument>())
{}

// Defined here, where QTextDocument is a complete type, as deleting the document needs that.
ReportRenderer::~ReportRenderer() = default;

ReportResult ReportRenderer::loadLayout(const QString& fileName, QString* layout)
{
    QFile file(reportResourcePath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return ReportResult::failure(
            QStringLiteral("The report layout \"%1\" is missing from the program.").arg(fileName));
    *layout = QString::fromUtf8(file.readAll());
    return ReportResult::success();
}

ReportResult ReportRenderer::checkLayout(const QString& layout)
{
    // Parsing alone shows whether the tags are well formed; no data is needed and nothing is
    // rendered.
    const mustache::mustache tmpl{layout.toStdString()};
    if (!tmpl.is_valid())
        return ReportResult::failure(QString::fromStdString(tmpl.error_message()));
    return ReportResult::success();
}

ReportResult ReportRenderer::render(const QString& reportName, const ReportData& data)
{
    // The old result goes before anything can fail, so after a failed call the document is empty
    // and does not show the previous report.
    m_html.clear();
    m_document->clear();
    m_entry = ReportEntry{QString(), QString(), ReportPage{}};
    ReportEntry entry;
    if (ReportResult found = m_catalog.find(reportName, &entry); !found)
        return found;
    QString layout;
    if (ReportResult loaded = loadLayout(entry.layoutFile, &layout); !loaded)
        return loaded;
    // Set once the layout is loaded, so an unknown report or a missing layout leaves the entry
    // empty.
    m_entry = entry;
    return fill(layout, data, entry.name);
}

ReportResult ReportRenderer::renderLayout(const QString& layout, const ReportData& data)
{
    m_html.clear();
    m_document->clear();
    // No catalog line belongs to a given layout, so the entry has no name and a default page.
    m_entry = ReportEntry{QString(), QString(), ReportPage{}};
    return fill(layout, data, QStringLiteral("(given layout)"));
}

ReportResult ReportRenderer::fill(const QString& layout, const ReportData& data, const QString& what)
{
    mustache::mustache tmpl{layout.toStdString()};
    // Checked twice: here for faults in the layout's tags, and after render for faults that show
    // up while filling it.
    if (!tmpl.is_valid())
        return ReportResult::failure(QStringLiteral("The layout of report %1 is broken: %2")
                                         .arg(what, QString::fromStdString(tmpl.error_message())));
    // Applies to {{key}}; a value in triple braces goes into the HTML as it is, by mustache's
    // rules.
    tmpl.set_custom_escape(escapeHtml);
    const std::string html = tmpl.render(contextOf(data));
    if (!tmpl.is_valid())
        return ReportResult::failure(QStringLiteral("The layout of report %1 could not be filled: %2")
                                         .arg(what, QString::fromStdString(tmpl.error_message())));

    // Marathi cells need the display font registered before the document is laid out.
    loadMarathiFont();
    m_html = QString::fromStdString(html);
    // The style sheet must be set before the HTML, because Qt applies it while it reads the HTML
    // and not to text already loaded.
    m_document->setDefaultStyleSheet(reportStyleSheet());
    m_document->setHtml(m_html);
    return ReportResult::success();
}

QString ReportRenderer::toPlainText() const
{
    return m_document->toPlainText();
}

QSet<QString> marathiFields(const QString& layout)
{
    // Finds elements whose class is exactly "mr" and takes the content up to the first closing tag
    // of the same name, across line breaks if need be. The patterns are static, so they are
    // compiled once.
    static const QRegularExpression element(QStringLiteral(R"(<(\w+)[^>]*\bclass\s*=\s*"mr"[^>]*>(.*?)</\1\s*>)"),
                                            QRegularExpression::DotMatchesEverythingOption |
                                                QRegularExpression::CaseInsensitiveOption);
    // Takes {{name}}, {{{name}}} and dotted names. Section tags such as {{#name}} and {{/name}} do
    // not match, because # and / are not among the allowed characters.
    static const QRegularExpression tag(QStringLiteral(R"(\{\{\{?\s*([\w.]+)\s*\}?\}\})"));
    QSet<QString> fields;
    for (auto it = element.globalMatch(layout); it.hasNext();) {
        const QString inside = it.next().captured(2);
        for (auto t = tag.globalMatch(inside); t.hasNext();)
            fields.insert(t.next().captured(1));
    }
    return fields;
}

QList<QStringList> reportTableCells(const QTextDocument& document, int tableIndex)
{
    QList<QTextTable*> tables;
    appendTables(document.rootFrame(), &tables);
    QList<QStringList> rows;
    // An index outside the document's tables gives an empty list and no error.
    if (tableIndex < 0 || tableIndex >= tables.size())
        return rows;

    const QTextTable* table = tables[tableIndex];
    for (int r = 0; r < table->rows(); ++r) {
        // Rows can differ in length: where a cell spans columns 0 and 1, cellAt for column 1
        // returns the cell that starts at 0, and it is skipped.
        QStringList cells;
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A spanned cell is listed once, where it starts.
            if (!cell.isValid() || cell.row() != r || cell.column() != c)
                continue;
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            // selectedText separates paragraphs with U+2029 instead of a newline, so a cell with
            // two paragraphs is turned into two ordinary lines here.
            cells.append(cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')).trimmed());
        }
        rows.append(cells);
    }
    return rows;
}

} // namespace kovrel
