#pragma once

#include "platform/reportdata/ReportCatalog.h"
#include "platform/reportdata/ReportData.h"
#include "platform/reportdata/ReportResult.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class QTextDocument;

namespace kovrel {

// The style sheet every report document starts from; it draws Marathi cells (class "mr" in a
// layout) in the display font.
QString reportStyleSheet();

// What leaves the program carries Unicode: every run of the document drawn in the display font is
// rewritten as Unicode Devanagari in the font the display font is made from, so the glyphs stay the
// same and a PDF's text can be searched and copied. Used on the copy that is printed, never on the
// rendered document, whose text stays as stored.
void useUnicodeMarathi(QTextDocument& document);

// Fills a report's Mustache layout with its data and builds the document to print. Every value is
// HTML-escaped, so stored text can never add markup to a report.
class ReportRenderer {
public:
    ReportRenderer(); // uses the built-in catalog
    explicit ReportRenderer(const ReportCatalog& catalog);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    // Looks the report up, loads its layout and renders it. On failure html() and the document
    // are left empty.
    ReportResult render(const QString& reportName, const ReportData& data);
    // Renders a layout given as text (tools and tests); the page is the default one.
    ReportResult renderLayout(const QString& layout, const ReportData& data);

    const QString& html() const { return m_html; }
    QTextDocument& document() { return *m_document; }
    const QTextDocument& document() const { return *m_document; }
    QString toPlainText() const;
    // The catalog entry of the last report rendered by name (its page, for the outputs).
    const ReportEntry& entry() const { return m_entry; }

    // The text of a compiled-in layout file.
    static ReportResult loadLayout(const QString& fileName, QString* layout);
    // Checks that a layout parses as a template.
    static ReportResult checkLayout(const QString& layout);

private:
    ReportResult fill(const QString& layout, const ReportData& data, const QString& what);

    ReportCatalog m_catalog;
    ReportEntry m_entry;
    QString m_html;
    std::unique_ptr<QTextDocument> m_document;
};

// The fields a layout shows as Marathi: the tags inside its elements of class "mr".
QSet<QString> marathiFields(const QString& layout);

// The cell texts of the tableIndex-th table of a document (in document order), row by row, each
// cell's text trimmed. Empty when there is no such table.
QList<QStringList> reportTableCells(const QTextDocument& document, int tableIndex = 0);

} // namespace kovrel
