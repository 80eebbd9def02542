/*
 * Reads back files written by an export so that a test can compare their contents. A workbook is
 * opened as a zip archive: zipEntry fetches one XML part, and readSheet parses the shared strings
 * first, because the cells of the sheet refer to them by index. PDF text comes from running the
 * external pdftotext program, so a test asks havePdfToText first. Failures come back as empty
 * results, not as errors.
 */
#include "Exported.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <zip.h>

namespace kovrel::test {

// An archive that cannot be opened, an absent entry and a short read all give the same empty
// array, so a caller cannot tell them from an entry of no bytes.
QByteArray zipEntry(const QString& archive, const char* name)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
    // The size is used only when libzip marks it as valid, since the buffer is sized from it
    // before the read.
    if (zip_stat(zip, name, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t* file = zip_fopen(zip, name, 0)) {
            bytes.resize(qsizetype(stat.size));
            if (zip_fread(file, bytes.data(), stat.size) != zip_int64_t(stat.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return bytes;
}

QMap<QString, Cell> readSheet(const QString& path)
{
    // The position in this list is the index that cells use, so every si element must add one
    // string, even an empty one. Text split into formatted runs is joined into one.
    QStringList shared;
    QXmlStreamReader strings(zipEntry(path, "xl/sharedStrings.xml"));
    while (!strings.atEnd()) {
        strings.readNext();
        if (strings.isStartElement() && strings.name() == u"si")
            shared.append(strings.readElementText(QXmlStreamReader::IncludeChildElements));
    }

    QMap<QString, Cell> cells;
    QXmlStreamReader sheet(zipEntry(path, "xl/worksheets/sheet1.xml"));
    QString ref;
    Cell cell;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (sheet.isStartElement() && sheet.name() == u"c") {
            ref = sheet.attributes().value("r").toString();
            cell = Cell();
            // A cell without a t attribute is a number and keeps its raw value. With one, the
            // value is an index: t="s" and a v of 2 give the third shared string, and an index out
            // of range gives an empty text.
            cell.number = sheet.attributes().value("t").isEmpty();
            cell.style = sheet.attributes().value("s").toInt();
            cell.text.clear();
        } else if (sheet.isStartElement() && sheet.name() == u"v") {
            const QString value = sheet.readElementText();
            cell.text = cell.number ? value : shared.value(value.toInt());
        } else if (sheet.isEndElement() && sheet.name() == u"c") {
            // Stored at the closing tag, after any v inside has been read, so a cell with only a
            // style is kept with an empty text.
            cells.insert(ref, cell);
        }
    }
    return cells;
}

bool havePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString& pdf, int firstPage, int lastPage)
{
    // Without -l pdftotext goes on to the last page, which is what a lastPage of 0 asks for. The
    // final "-" sends the text to standard output.
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(firstPage)};
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    // The wait also fails when the program could not be started or needs more than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace kovrel::test
