#pragma once

#include "platform/reportdata/ReportCatalog.h"
#include "platform/reportdata/ReportData.h"
#include "platform/reportdata/ReportResult.h"

#include <QList>
#include "platform/reporting/ReportPageLayout.h"

#include <QPageLayout>
#include <QSet>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace kovrel {

enum class ReportDestination { Preview, Printer, Pdf, Spreadsheet };

// One column of a spreadsheet export. With a number format (an Excel format code such as "0.00"
// or "#,##0.000") the cells are numbers in that format, text that reads as a number
// ("1,234.50") included; without one, numbers stay numbers and text stays text.
struct SpreadsheetColumn {
    QString header;
    QString key;
    QString numberFormat;
};

// Everything a screen hands over to print a report. No SQL, connect string or password: the
// caller has already read the rows into the data with its own bound queries.
struct ReportRequest {
    QString reportName;
    ReportData data;
    ReportDestination destination = ReportDestination::Preview;
    QString filePath;                          // Pdf and Spreadsheet
    QString rowsKey = ReportData::DefaultRows; // Spreadsheet: the row list to export
    QList<SpreadsheetColumn> columns;          // Spreadsheet
    QWidget* parent = nullptr;                 // Preview
};

class ReportOutput {
public:
    using DocumentHook = std::function<void(QTextDocument&)>;

    // Renders the request's report and sends it where the request says.
    static ReportResult run(const ReportRequest& request);
    static ReportResult run(const ReportRequest& request, const ReportCatalog& catalog);

    // Writes the document as a PDF file, fonts embedded. An existing file is replaced only when
    // the new one is complete.
    static ReportResult printToPdf(const QTextDocument& document, const QString& path,
                                   const QPageLayout& page = defaultReportPage());

    // Writes one row list as an .xlsx sheet: the society name, title and period lines, a header
    // row, the rows, and a totals row from data.totals for the columns that have a total.
    // Stored Marathi goes out as Unicode Devanagari: the values named in marathiFields (the fields
    // the report's layout shows as Marathi) or in data.marathiFields, and the cells a row marks with
    // the class "mr".
    static ReportResult exportXlsx(const ReportData& data, const QString& rowsKey,
                                   const QList<SpreadsheetColumn>& columns, const QString& path,
                                   const QSet<QString>& marathiFields = {});

    // Opens the preview window modally (or hands the document to the preview hook). Fails only when
    // printing is not installed.
    static ReportResult showPreview(QTextDocument& document, QWidget* parent,
                                    const QPageLayout& page = defaultReportPage());

    // Prints on the default printer (or hands the document to the printer hook).
    static ReportResult printDirect(QTextDocument& document, const QPageLayout& page = defaultReportPage());

    // Tests (and tools with no window) take the document here instead of a dialog or a printer.
    // An empty hook restores the real destination.
    static void setPreviewHook(DocumentHook hook);
    static void setPrinterHook(DocumentHook hook);

    // Draws the document page by page onto the device at the device's page layout. The
    // document itself is left as it was. False when the device could not be drawn on.
    static bool paint(const QTextDocument& document, QPagedPaintDevice& device);
};

} // namespace kovrel
