#include "platform/reporting/ReportOutput.h"

#include "platform/reporting/ReportRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTextDocument>

#include <xlsxwriter.h>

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
lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const QVariant& value,
                    bool numeric, lxw_format* format)
{
    if (!value.isValid() || value.isNull())
        return worksheet_write_blank(sheet, row, col, format);
    if (isNumber(value))
        return worksheet_write_number(sheet, row, col, value.toDouble(), format);
    const QString text = value.toString();
    if (numeric) {
        QString digits = text;
        digits.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool ok = false;
        const double number = QLocale::c().toDouble(digits, &ok);
        if (ok)
            return worksheet_write_number(sheet, row, col, number, format);
    }
    if (text.isEmpty())
        return worksheet_write_blank(sheet, row, col, format);
    return worksheet_write_string(sheet, row, col, text.toUtf8().constData(), format);
}

ReportResult xlsxFailure(const QString& path, lxw_error error)
{
    return ReportResult::failure(QStringLiteral("The spreadsheet \"%1\" could not be written: %2")
                                     .arg(path, QString::fromUtf8(lxw_strerror(error))));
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

    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return xlsxFailure(path, LXW_ERROR_MEMORY_MALLOC_FAILED);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    QList<lxw_format*> formats;
    QList<lxw_format*> totalFormats;
    for (const SpreadsheetColumn& column : columns) {
        lxw_format* format = nullptr;
        lxw_format* total = bold;
        if (!column.numberFormat.isEmpty()) {
            const QByteArray code = column.numberFormat.toUtf8();
            format = workbook_add_format(book);
            format_set_num_format(format, code.constData());
            total = workbook_add_format(book);
            format_set_num_format(total, code.constData());
            format_set_bold(total);
        }
        formats.append(format);
        totalFormats.append(total);
    }

    lxw_error error = LXW_NO_ERROR;
    const auto keep = [&error](lxw_error result) {
        if (error == LXW_NO_ERROR)
            error = result;
    };
    QList<int> widths;
    for (const SpreadsheetColumn& column : columns)
        widths.append(int(column.header.size()));
    const auto widen = [&widths](int col, const QVariant& value) {
        widths[col] = std::max(widths[col], int(value.toString().size()));
    };

    lxw_row_t row = 0;
    for (const QString& name : {ReportData::SocietyName, ReportData::Title, ReportData::Period}) {
        const QString text = data.parameter(name);
        if (!text.isEmpty())
            keep(worksheet_write_string(sheet, row++, 0, text.toUtf8().constData(), bold));
    }
    if (row > 0)
        ++row;

    for (int c = 0; c < columns.size(); ++c)
        keep(worksheet_write_string(sheet, row, lxw_col_t(c), columns[c].header.toUtf8().constData(), bold));
    ++row;

    for (const QVariantMap& values : data.rowLists.value(rowsKey)) {
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant value = values.value(columns[c].key);
            keep(writeCell(sheet, row, lxw_col_t(c), value, !columns[c].numberFormat.isEmpty(), formats[c]));
            widen(c, value);
        }
        ++row;
    }

    for (int c = 0; c < columns.size(); ++c) {
        if (!data.totals.contains(columns[c].key))
            continue;
        const QVariant value = data.totals.value(columns[c].key);
        keep(writeCell(sheet, row, lxw_col_t(c), value, !columns[c].numberFormat.isEmpty(), totalFormats[c]));
        widen(c, value);
    }

    for (int c = 0; c < columns.size(); ++c)
        keep(worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), std::clamp(widths[c] + 2, 8, 60), nullptr));

    // The workbook is written and freed by close, whatever went wrong before it.
    const lxw_error closed = workbook_close(book);
    if (error != LXW_NO_ERROR) {
        QFile::remove(path);
        return xlsxFailure(path, error);
    }
    if (closed != LXW_NO_ERROR)
        return xlsxFailure(path, closed);
    return ReportResult::success();
}

void ReportOutput::showPreview(QTextDocument& document, QWidget* parent, const QPageLayout& page)
{
    if (previewHook()) {
        previewHook()(document);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(page);
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&document](QPrinter* target) { paint(document, *target); });
    dialog.setWindowState(Qt::WindowMaximized);
    dialog.exec();
}

ReportResult ReportOutput::printDirect(QTextDocument& document, const QPageLayout& page)
{
    if (printerHook()) {
        printerHook()(document);
        return ReportResult::success();
    }
    QPrinterInfo target = QPrinterInfo::defaultPrinter();
    if (target.isNull()) {
        const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
        if (printers.isEmpty())
            return ReportResult::failure(QStringLiteral("No printer is installed on this computer."));
        target = printers.first();
    }
    QPrinter printer(target, QPrinter::HighResolution);
    // A page the printer does not know leaves the printer's own page.
    printer.setPageLayout(page);
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    if (!paint(document, printer))
        return ReportResult::failure(
            QStringLiteral("The report could not be sent to the printer \"%1\".").arg(target.printerName()));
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
        showPreview(renderer.document(), request.parent, page);
        return ReportResult::success();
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
