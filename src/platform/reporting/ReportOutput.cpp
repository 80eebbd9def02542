/*
 * Takes a report to the preview window, the printer, a PDF file or a spreadsheet. run chooses the
 * path: a spreadsheet is written straight from the request's rows, with the layout read just for
 * the names of its Marathi fields, while the other three destinations first render the layout into
 * a document. That document ends in paint, unless a preview or printer hook takes it instead.
 * paint works on a copy, turns its Marathi into Unicode, draws the pages and then writes the same
 * words again as invisible text. The two hooks are shared by the whole process.
 */
#include "platform/reporting/ReportOutput.h"

#include "platform/reporting/PrintSupport.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/reporting/SpreadsheetWriter.h"
#include "platform/files/SafeFile.h"
#include "platform/text/LegacyText.h"
#include "platform/font/MarathiFont.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace kovrel {

namespace {

// Layouts are laid out as on screen, so sizes given in pixels keep their proportions on paper.
constexpr int kLayoutDpi = 96;

ReportOutput::DocumentHook& previewHook()
{
    // A static inside the function is built on the first call, so a hook can be set at any time,
    // even while other files' globals are still being built.
    static ReportOutput::DocumentHook hook;
    return hook;
}

ReportOutput::DocumentHook& printerHook()
{
    static ReportOutput::DocumentHook hook;
    return hook;
}

// Goes by the stored type and not by the content: the text "12" is no number here, and writeCell
// parses such text itself when the column has a number format.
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

// The texts of a row's cells that the row itself marks as Marathi ({"v": text, "cls": "mr"}).
QSet<QString> markedMarathi(const QVariantMap& row)
{
    QSet<QString> texts;
    for (const QVariant& value : row) {
        // A row value is a list when it holds cells of its own; plain values have no mark and are
        // passed over.
        if (value.typeId() != QMetaType::QVariantList)
            continue;
        for (const QVariant& item : value.toList()) {
            // An item that is not a map becomes an empty map, whose cls is empty too, so it is
            // skipped like an unmarked cell.
            const QVariantMap cell = item.toMap();
            if (cell.value(QStringLiteral("cls")).toString() != QLatin1String("mr"))
                continue;
            for (auto it = cell.cbegin(); it != cell.cend(); ++it)
                if (it.key() != QLatin1String("cls"))
                    texts.insert(it.value().toString());
        }
    }
    return texts;
}

// Writes one cell; see SpreadsheetColumn for how values become numbers. Marathi text goes out as
// Unicode.
int writeCell(XlsxBook& book, int row, int col, const QVariant& value, bool numeric, int format, bool marathi = false)
{
    // A missing value still gets its format, so a blank cell in the totals row keeps the look of
    // that row.
    if (!value.isValid() || value.isNull())
        return book.writeBlank(row, col, format);
    if (isNumber(value))
        return book.writeNumber(row, col, value.toDouble(), format);
    const QString text = value.toString();
    if (numeric) {
        // Separators are taken out wherever they stand, so "1,23,456.50" becomes "123456.50" and
        // is written as 123456.5. Text that still does not parse, such as "n/a", falls through and
        // is written as text.
        QString digits = text;
        digits.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
        bool ok = false;
        // The C locale keeps the point as decimal sign whatever the computer's regional settings
        // are.
        const double number = QLocale::c().toDouble(digits, &ok);
        if (ok)
            return book.writeNumber(row, col, number, format);
    }
    if (text.isEmpty())
        return book.writeBlank(row, col, format);
    return book.writeString(row, col, (marathi ? legacyToUnicode(text) : text).toUtf8(), format);
}

ReportResult xlsxFailure(const QString& path, const QString& reason)
{
    // Both texts go in with one arg call, so a path that itself contains "%2" is not taken for the
    // place of the reason.
    return ReportResult::failure(QStringLiteral("The spreadsheet \"%1\" could not be written: %2").arg(path, reason));
}

// One line's piece of the Marathi text, where the page draws it.
struct MarathiText {
    QPointF baseline; // in document coordinates
    qreal width = 0;  // of the shaped text
    QString text;
    QFont font;
};

// The Marathi runs of a laid-out document, line by line (see useUnicodeMarathi).
QList<MarathiText> marathiTexts(QTextDocument& document)
{
    QList<MarathiText> texts;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QString family = unicodeMarathiFontFamily();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        // Line positions count from the block's own corner; adding this origin turns them into
        // document coordinates, which drawMarathiText compares with the page rectangles.
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // The Unicode family is the mark useUnicodeMarathi leaves on the runs it rewrites, so
            // that function must have run on this document before.
            if (!fragment.isValid() || !fragment.charFormat().fontFamilies().toStringList().contains(family))
                continue;
            const QString text = fragment.text();
            // Fragments are placed in the document, lines in their block. With a block at 100 and
            // a fragment at 105 of length 10, from is 5 and end is 15. If the first line ends at
            // 9, the pieces are 5 to 9 and 9 to 15, taken from the fragment's text at 0 and 4.
            int from = fragment.position() - block.position();
            const int end = from + fragment.length();
            while (from < end) {
                const QTextLine line = lines->lineForTextPosition(from);
                if (!line.isValid())
                    break;
                const int to = std::min(end, line.textStart() + line.textLength());
                // A line that does not take the position forward would keep this loop running for
                // good.
                if (to <= from)
                    break;
                const qreal x = line.cursorToX(from);
                const QString piece = text.mid(from - (fragment.position() - block.position()), to - from).trimmed();
                if (!piece.isEmpty())
                    texts.append({origin + QPointF(x, line.y() + line.ascent()), line.cursorToX(to) - x, piece,
                                  fragment.charFormat().font()});
                from = to;
            }
        }
    }
    return texts;
}

// Writes the Marathi text where its outlines are drawn, invisibly, each letter in its own glyph and
// in the order it is read, so that a PDF's text (search, copy, screen readers) is the Unicode words.
void drawMarathiText(QPainter& painter, const QList<MarathiText>& texts, const QRectF& page)
{
    if (texts.isEmpty())
        return;
    painter.save();
    // The pen is fully transparent: the glyphs go to the device as text but leave no mark over the
    // outlines already drawn.
    painter.setPen(QColor(0, 0, 0, 0));
    for (const MarathiText& text : texts) {
        // Each line is written on the page its baseline falls on, and only there.
        if (text.baseline.y() < page.top() || text.baseline.y() >= page.bottom())
            continue;
        const QRawFont font = QRawFont::fromFont(text.font);
        if (!font.isValid())
            continue;
        // This maps characters to glyphs one by one, without shaping, so the glyphs stay in
        // reading order and no conjunct is formed.
        const QList<quint32> glyphs = font.glyphIndexesForString(text.text);
        QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
        // Unshaped letters usually take another width than the shaped word, so their own total is
        // needed before they can be fitted to it.
        qreal width = 0;
        for (const QPointF& advance : advances)
            width += advance.x();
        // Squeezed into the width the shaped words take, so it stays in their column.
        const qreal scale = width > 0 && text.width > 0 ? text.width / width : 1.0;
        // With advances of 30, 30 and 20 and a shaped width of 60, the scale is 0.75 and the
        // glyphs stand at 0, 22.5 and 45, which ends the piece at 60.
        QList<QPointF> positions;
        qreal x = 0;
        for (const QPointF& advance : advances) {
            positions.append(QPointF(x, 0));
            x += advance.x() * scale;
        }
        QGlyphRun run;
        run.setRawFont(font);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(text.baseline, run);
    }
    painter.restore();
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
    // A one-pixel image that serves just to give the layout its resolution: 96 dpi is 3780 dots
    // per metre after rounding. The layout keeps a pointer to it, so it is declared before the
    // copy and outlives it.
    QImage layoutDevice(1, 1, QImage::Format_RGB32);
    layoutDevice.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    layoutDevice.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));

    // A copy, so a preview can be drawn again and again and the caller's document keeps its layout.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // This comes before the page size is set and the text is measured, because the new text and
    // font change where lines and pages break.
    useUnicodeMarathi(*copy);
    copy->documentLayout()->setPaintDevice(&layoutDevice);

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The page is measured in layout pixels and scaled up while drawing. On a 1200 dpi device the
    // scale is 12.5, so a width of 9000 dots is laid out as 720 pixels.
    const double scaleX = device.logicalDpiX() / double(kLayoutDpi);
    const double scaleY = device.logicalDpiY() / double(kLayoutDpi);
    const QSizeF pageSize(device.width() / scaleX, device.height() / scaleY);
    copy->setPageSize(pageSize);

    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is white whatever the desktop's colours are.
    context.palette.setColor(QPalette::Text, Qt::black);
    const int pages = copy->pageCount();
    // Collected once for the whole document, after the page size is set, since the line positions
    // depend on it.
    const QList<MarathiText> marathi = marathiTexts(*copy);
    for (int i = 0; i < pages; ++i) {
        // The painter opens the first page itself, so newPage is called from the second page on;
        // calling it for the first would leave an empty sheet in front.
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scaleX, scaleY);
        // After the scale, this shift counts in layout pixels. With pages 1000 high, the third
        // page (i = 2) moves up by 2000, which brings y = 2000 to the top of the sheet.
        painter.translate(0, -i * pageSize.height());
        // One rectangle serves three purposes: it limits what the layout draws, it cuts off lines
        // of the neighbouring pages, and it tells drawMarathiText which pieces belong here.
        context.clip = QRectF(QPointF(0, i * pageSize.height()), pageSize);
        painter.setClipRect(context.clip);
        copy->documentLayout()->draw(&painter, context);
        drawMarathiText(painter, marathi, context.clip);
        painter.restore();
    }
    return painter.end();
}

ReportResult ReportOutput::printToPdf(const QTextDocument& document, const QString& path, const QPageLayout& page)
{
    if (path.isEmpty())
        return ReportResult::failure(QStringLiteral("No file name was given for the PDF."));
    // QSaveFile writes to a temporary file and puts it in place of the target on commit, so a
    // return before that leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ReportResult::failure(
            QStringLiteral("The PDF file \"%1\" could not be written: %2").arg(path, file.errorString()));
    bool drawn = false;
    {
        // The writer lives in a block of its own, so it is finished with the file before that is
        // committed or cancelled.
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
    syncFolderOf(path);
    return ReportResult::success();
}

ReportResult ReportOutput::exportXlsx(const ReportData& data, const QString& rowsKey,
                                      const QList<SpreadsheetColumn>& columns, const QString& path,
                                      const QSet<QString>& layoutMarathi)
{
    // A field counts as Marathi when either the layout or the data says so.
    const QSet<QString> marathiFields = layoutMarathi | data.marathiFields;
    if (path.isEmpty())
        return ReportResult::failure(QStringLiteral("No file name was given for the spreadsheet."));
    if (columns.isEmpty())
        return ReportResult::failure(QStringLiteral("The spreadsheet has no columns."));
    // A missing list is an error, probably a wrong name, but a list that is there and empty still
    // gives a sheet with its headings.
    if (!data.rowLists.contains(rowsKey))
        return ReportResult::failure(QStringLiteral("The report has no rows named \"%1\".").arg(rowsKey));

    XlsxWriter* writer = xlsxWriter();
    if (!writer)
        return xlsxFailure(path, QStringLiteral("the spreadsheet writer is not installed"));
    int created = 0;
    // create reports failure through a null book and puts the reason into created, which errorText
    // turns into words.
    const std::unique_ptr<XlsxBook> book = writer->create(QFile::encodeName(path), &created);
    if (!book)
        return xlsxFailure(path, writer->errorText(created));
    const int bold = book->addFormat(true, {});
    // Both lists run in step with columns: formats for the data rows, totalFormats for the bold
    // totals row. A column without a number format uses 0 in the first and the plain bold format
    // in the second.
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
    // Keeps the first error and lets the export run on, so the code always reaches close, and the
    // message tells what went wrong first rather than what followed from it.
    const auto keep = [&error](int result) {
        if (error == 0)
            error = result;
    };
    // Widths are counted in characters and start from the headers, so a column without rows still
    // fits its heading.
    QList<int> widths;
    for (const SpreadsheetColumn& column : columns)
        widths.append(int(column.header.size()));
    const auto widen = [&widths](int col, const QVariant& value) {
        widths[col] = std::max(widths[col], int(value.toString().size()));
    };

    // Empty heading lines take no row. With a society name and a title but no period, they fill
    // rows 0 and 1, row 2 stays blank and the headers go to row 3; with none of the three, the
    // headers start at row 0.
    int row = 0;
    for (const QString& name : {ReportData::SocietyName, ReportData::Title, ReportData::Period}) {
        const QString text = data.parameter(name);
        if (!text.isEmpty())
            keep(book->writeString(row++, 0, (marathiFields.contains(name) ? legacyToUnicode(text) : text).toUtf8(),
                                   bold));
    }
    if (row > 0)
        ++row;

    for (int c = 0; c < columns.size(); ++c)
        keep(book->writeString(row, c, columns[c].header.toUtf8(), bold));
    ++row;

    for (const QVariantMap& values : data.rowLists.value(rowsKey)) {
        const QSet<QString> marked = markedMarathi(values);
        for (int c = 0; c < columns.size(); ++c) {
            // A row without this key gives an invalid value, which writeCell writes as a blank
            // cell.
            const QVariant value = values.value(columns[c].key);
            // Marked cells are matched by their text: a column value counts as Marathi when the
            // same row has a marked cell with that text, under whatever key.
            const bool marathi = marathiFields.contains(columns[c].key) || marked.contains(value.toString());
            keep(writeCell(*book, row, c, value, !columns[c].numberFormat.isEmpty(), formats[c], marathi));
            widen(c, value);
        }
        ++row;
    }

    // row now stands just below the last data row. Columns without a total are passed over and
    // keep their place.
    for (int c = 0; c < columns.size(); ++c) {
        if (!data.totals.contains(columns[c].key))
            continue;
        const QVariant value = data.totals.value(columns[c].key);
        keep(writeCell(*book, row, c, value, !columns[c].numberFormat.isEmpty(), totalFormats[c]));
        widen(c, value);
    }

    // Two characters of room are added and the result is kept between 8 and 60: a longest text of
    // 3 gives 8, of 20 gives 22 and of 100 gives 60. The heading lines above the table are not
    // counted.
    for (int c = 0; c < columns.size(); ++c)
        keep(book->setColumnWidth(c, std::clamp(widths[c] + 2, 8, 60)));

    // The workbook is written and freed by close, whatever went wrong before it.
    const int closed = book->close();
    // An earlier error goes before the result of close, and the file is removed because close may
    // have written an incomplete workbook.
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
    // The paint callback holds the caller's document by reference. That works because the preview
    // is modal and returns before the document goes away; repeated drawing works because paint
    // uses a fresh copy.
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
    // Asked before drawn, which starts out false, so a computer without a printer gets its own
    // message rather than one that names a printer.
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
    // Handled before a renderer is made, because an export needs the rows and the field names but
    // no laid-out document.
    if (request.destination == ReportDestination::Spreadsheet) {
        ReportEntry entry;
        if (ReportResult found = catalog.find(request.reportName, &entry); !found)
            return found;
        // The layout tells which fields are stored Marathi.
        QString layout;
        if (ReportResult loaded = ReportRenderer::loadLayout(entry.layoutFile, &layout); !loaded)
            return loaded;
        return exportXlsx(request.data, request.rowsKey, request.columns, request.filePath, marathiFields(layout));
    }

    // The renderer owns the document, so the preview, print or PDF below must be finished when run
    // returns.
    ReportRenderer renderer(catalog);
    if (ReportResult rendered = renderer.render(request.reportName, request.data); !rendered)
        return rendered;
    // The page comes from the catalog entry, which the renderer fills in during render, so it
    // cannot be read earlier.
    const QPageLayout page = pageLayout(renderer.entry().page);
    switch (request.destination) {
    case ReportDestination::Preview:
        return showPreview(renderer.document(), request.parent, page);
    case ReportDestination::Printer:
        return printDirect(renderer.document(), page);
    case ReportDestination::Pdf:
        return printToPdf(renderer.document(), request.filePath, page);
    // Already dealt with above; the case stays so that the switch names each destination.
    case ReportDestination::Spreadsheet:
        break;
    }
    return ReportResult::success();
}

} // namespace kovrel
