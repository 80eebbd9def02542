#include "platform/reporting/ReportOutput.h"

#include "platform/reporting/PrintSupport.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/reporting/SpreadsheetWriter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace kovrel {

namespace {

// Layouts are laid out as on screen, so sizes given in pixels keep their proportions on paper.
constexpr int kLayoutDpi = 96;

ReportOutput::DocumentHook& previewHook()
{
    static ReportOutput::DocumentHook hook;
    return hook;
}

ReportOutput::DocumentHook& printerHook()
{
    static ReportOutput::DocumentHook hook;
    return hook;
}

bool isNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Writes one cell; see SpreadsheetColumn for how values become numbers.
int writeCell(XlsxBook& book, int row, int col, const QVariant& value, bool numeric, int format)
{
    if (!value.isValid() || value.isNull())
        return book.writeBlank(row, col, format);
    if (isNumber(value))
        return book.writeNumber(row, col, value.toDouble(), format);
    const QString text = value.toString();
    if (numeric) {
        QString digits = text;
        digits.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool ok = false;
        const double number = QLocale::c().toDouble(digits, &ok);
        if (ok)
            return book.writeNumber(row, col, number, format);
    }
    if (text.isEmpty())
        return book.writeBlank(row, col, format);
    return book.writeString(row, col, text.toUtf8(), format);
}

ReportResult xlsxFailure(const QString& path, const QString& reason)
{
    return ReportResult::failure(QStringLiteral("The spreadsheet \"%1\" could not be written: %2").arg(path, reason));
}

} // namespace

void ReportOutput::setPreviewHook(DocumentHook hook)
{
    previewHook() = std::move(hook);
}

void ReportOutput::setPrinterHook(DocumentHook hook)
{
    printerHook() = std::move(hook);
}

bool ReportOutput::paint(const QTextDocument& document, QPagedPaintDevice& device)
{
    QImage layoutDevice(1, 1, QImage::Format_RGB32);
    layoutDevice.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    layoutDevice.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));

    // A copy, so a preview can be drawn again and again and the caller's document keeps its layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&layoutDevice);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scaleX = device.logicalDpiX() / double(kLayoutDpi);
    const double scaleY = device.logicalDpiY() / double(kLayoutDpi);
    const QSizeF pageSize(device.width() / scaleX, device.height() / scaleY);
    copy->setPageSize(pageSize);

    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is white whatever the desktop's colours are.
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = copy->pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scaleX, scaleY);
        painter.translate(0, -i * pageSize.height());
        context.clip = QRectF(QPointF(0, i * pageSize.height()), pageSize);
        painter.setClipRect(context.clip);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    return painter.end();
}

ReportResult ReportOutput::printToPdf(const QTextDocument& document, const QString& path, const QPageLayout& page)
{
    if (path.isEmpty())
        return ReportResult::failure(QStringLiteral("No file name was given for the PDF."));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ReportResult::failure(
            QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(path, file.errorString()));
    bool drawn = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(page);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("KovrelPlus"));
        drawn = paint(document, writer);
    }
    if (!drawn) {
        file.cancelWriting();
        return ReportResult::failure(QStringLiteral("The PDF file \"%1\" could not be drawn.").arg(path));
    }
    if (!file.commit())
        return ReportResult::failure(
            QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(path, file.errorString()));
    return ReportResult::success();
}

ReportResult ReportOutput::exportXlsx(const ReportData& data, const QString& rowsKey,
                                      const QList<SpreadsheetColumn>& columns, const QString& path)
{
    if (path.isEmpty())
        return ReportResult::failure(QStringLiteral("No file name was given for the spreadsheet."));
    if (columns.isEmpty())
        return ReportResult::failure(QStringLiteral("The spreadsheet has no columns."));
    if (!data.rowLists.contains(rowsKey))
        return ReportResult::failure(QStringLiteral("The report has no rows named \"%1\".").arg(rowsKey));

    XlsxWriter* writer = xlsxWriter();
    if (!writer)
        return xlsxFailure(path, QStringLiteral("the spreadsheet writer is not installed"));
    int created = 0;
    const std::unique_ptr<XlsxBook> book = writer->create(QFile::encodeName(path), &created);
    if (!book)
        return xlsxFailure(path, writer->errorText(created));
    const int bold = book->addFormat(true, {});
    QList<int> formats;
    QList<int> totalFormats;
    for (const SpreadsheetColumn& column : columns) {
        int format = 0;
        int total = bold;
        if (!column.numberFormat.isEmpty()) {
            const QByteArray code = column.numberFormat.toUtf8();
            format = book->addFormat(false, code);
            total = book->addFormat(true, code);
        }
        formats.append(format);
        totalFormats.append(total);
    }

    int error = 0;
    const auto keep = [&error](int result) {
        if (error == 0)
            error = result;
    };
    QList<int> widths;
    for (const SpreadsheetColumn& column : columns)
        widths.append(int(column.header.size()));
    const auto widen = [&widths](int col, const QVariant& value) {
        widths[col] = std::max(widths[col], int(value.toString().size()));
    };

    int row = 0;
    for (const QString& name : {ReportData::SocietyName, ReportData::Title, ReportData::Period}) {
        const QString text = data.parameter(name);
        if (!text.isEmpty())
            keep(book->writeString(row++, 0, text.toUtf8(), bold));
    }
    if (row > 0)
        ++row;

    for (int c = 0; c < columns.size(); ++c)
        keep(book->writeString(row, c, columns[c].header.toUtf8(), bold));
    ++row;

    for (const QVariantMap& values : data.rowLists.value(rowsKey)) {
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = values.value(columns[c].key);
            keep(writeCell(*book, row, c, value, !columns[c].numberFormat.isEmpty(), formats[c]));
            widen(c, value);
        }
        ++row;
    }

    for (int c = 0; c < columns.size(); ++c) {
        if (!data.totals.contains(columns[c].key))
            continue;
        const QVariant value = data.totals.value(columns[c].key);
        keep(writeCell(*book, row, c, value, !columns[c].numberFormat.isEmpty(), totalFormats[c]));
        widen(c, value);
    }

    for (int c = 0; c < columns.size(); ++c)
        keep(book->setColumnWidth(c, std::clamp(widths[c] + 2, 8, 60)));

    // The workbook is written and freed by close, whatever went wrong before it.
    const int closed = book->close();
    if (error != 0) {
        QFile::remove(path);
        return xlsxFailure(path, writer->errorText(error));
    }
    if (closed != 0)
        return xlsxFailure(path, writer->errorText(closed));
    return ReportResult::success();
}

ReportResult ReportOutput::showPreview(QTextDocument& document, QWidget* parent, const QPageLayout& page)
{
    if (previewHook()) {
        previewHook()(document);
        return ReportResult::success();
    }
    PrintSupport* printing = printSupport();
    if (!printing)
        return ReportResult::failure(QStringLiteral("The report could not be shown: printing is not installed."));
    printing->preview(page, document.metaInformation(QTextDocument::DocumentTitle), parent,
                      [&document](QPagedPaintDevice& target) { return paint(document, target); });
    return ReportResult::success();
}

ReportResult ReportOutput::printDirect(QTextDocument& document, const QPageLayout& page)
{
    if (printerHook()) {
        printerHook()(document);
        return ReportResult::success();
    }
    PrintSupport* printing = printSupport();
    if (!printing)
        return ReportResult::failure(QStringLiteral("The report could not be printed: printing is not installed."));
    const PrintSupport::Printed printed =
        printing->print(page, document.metaInformation(QTextDocument::DocumentTitle),
                        [&document](QPagedPaintDevice& target) { return paint(document, target); });
    if (printed.noPrinter)
        return ReportResult::failure(QStringLiteral("No printer is installed on this computer."));
    if (!printed.drawn)
        return ReportResult::failure(
            QStringLiteral("The report could not be sent to the printer \"%1\".").arg(printed.printerName));
    return ReportResult::success();
}

ReportResult ReportOutput::run(const ReportRequest& request)
{
    return run(request, ReportCatalog::builtIn());
}

ReportResult ReportOutput::run(const ReportRequest& request, const ReportCatalog& catalog)
{
    if (request.destination == ReportDestination::Spreadsheet) {
        ReportEntry entry;
        if (ReportResult found = catalog.find(request.reportName, &entry); !found)
            return found;
        return exportXlsx(request.data, request.rowsKey, request.columns, request.filePath);
    }

    ReportRenderer renderer(catalog);
    if (ReportResult rendered = renderer.render(request.reportName, request.data); !rendered)
        return rendered;
    const QPageLayout& page = renderer.entry().page;
    switch (request.destination) {
    case ReportDestination::Preview:
        return showPreview(renderer.document(), request.parent, page);
    case ReportDestination::Printer:
        return printDirect(renderer.document(), page);
    case ReportDestination::Pdf:
        return printToPdf(renderer.document(), request.filePath, page);
    case ReportDestination::Spreadsheet:
        break;
    }
    return ReportResult::success();
}

} // namespace kovrel
