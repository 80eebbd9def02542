/*
 * Turns a rate chart in an .xlsx or .xls workbook into rows of a purchase chart. readWorkbook
 * tells the format by the first bytes; an .xlsx is parsed here, while an .xls is read by a child
 * process whose text output parseXlsCells checks. Both ways end in the same WorkbookSheet of cell
 * texts, so importRateChart need not know the format. It checks the whole grid before it opens a
 * transaction, so a refused sheet writes nothing. writeXlsCells is the child's side, and its line
 * format and exit codes must stay in step with readXls and parseXlsCells.
 */
#include "rates/RateChartImport.h"

#include "core/Numbers.h"
#include "platform/files/WorkbookFiles.h"
#include "rates/PurchaseCharts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QXmlStreamReader>
#include <cmath>
#include <memory>

namespace kovrel::rates {

namespace {

// Shared by both readers, the check of the child's output and the heading loop, so a wider chart
// needs just this one change.
constexpr int kLastColumn = 26; // Z

// A cell's number as the import reads it. NaN and the infinities stay words: as numbers they would
// read as 0 and become rates.
QString numberText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    return numbers::plainText(v);
}

// The readers live in a module loaded on first use; without it no workbook can be read.
WorkbookFormats* formats(const QString& path, QString* error)
{
    // The error text is touched only when the module is absent; otherwise the caller's text stays.
    WorkbookFormats* f = workbookFormats();
    if (!f)
        *error = QStringLiteral("The workbook %1 cannot be read: the workbook reader is not installed.")
                     .arg(QFileInfo(path).fileName());
    return f;
}

// ---- .xls ----

// The .xls reader can end the program on a damaged file, so the program reads .xls files in a child of
// itself started for that alone. It writes the cells to its output as lines "row<TAB>column<TAB>text"
// between a first line and a last one, the text escaped; the parent trusts none of it.
const QByteArray kCellsHeader = QByteArrayLiteral("kovrel-xls-cells 1");
// Written last, so output cut off midway lacks it and is refused.
const QByteArray kCellsEnd = QByteArrayLiteral("end");
// Applies to each wait separately: a child that starts slowly, hangs and is killed can hold the
// caller for up to three times this long.
constexpr int kChildMs = 5000;
constexpr int kLastRow = 1 << 20;
// Exit codes passed from writeXlsCells to readXls. Only ChildNoSheet gets a message of its own
// there; the other failures share the general one.
enum ChildExit { ChildOk = 0, ChildNoReader = 2, ChildCannotOpen = 3, ChildNoSheet = 4 };

// A raw tab or line feed would read as a separator, so a cell text of a, tab, b goes out as the
// four characters a\tb. Working on UTF-8 bytes is sound because the bytes of a multi-byte
// character never equal an ASCII one.
QByteArray escaped(const QString& text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The inverse of escaped(). A backslash at the end or before an unknown letter cannot come from
// escaped(), so it gives none instead of a guess.
std::optional<QString> unescaped(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the letter after the backslash; the loop's own increment then passes it.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            return std::nullopt;
        }
    }
    // Decoded once at the end, since the loop appends a multi-byte character one byte at a time.
    return QString::fromUtf8(out);
}

} // namespace

// One bad line refuses the whole output, so a chart is not imported from part of a sheet.
std::optional<WorkbookSheet> parseXlsCells(const QByteArray& output)
{
    // A raw carriage return is never part of a cell (it is escaped): one before a line end is the line end
    // of a console that writes them.
    QByteArray text = output;
    text.replace("\r\n", "\n");
    QList<QByteArray> lines = text.split('\n');
    // The order matters: the final line feed leaves an empty last piece, which must be taken off
    // before the end line can be compared. The smallest valid output, header and end line, splits
    // into three pieces and gives a sheet with no cells; the size check keeps the three takes from
    // running on an empty list.
    if (lines.size() < 3 || lines.takeFirst() != kCellsHeader || lines.takeLast() != QByteArray() ||
        lines.takeLast() != kCellsEnd)
        return std::nullopt;
    WorkbookSheet sheet;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.split('\t');
        // Tabs inside a text are escaped, so a whole line has exactly two raw ones.
        if (fields.size() != 3)
            return std::nullopt;
        bool rowOk = false;
        bool columnOk = false;
        const int row = fields[0].toInt(&rowOk);
        const int column = fields[1].toInt(&columnOk);
        const auto text = unescaped(fields[2]);
        if (!rowOk || !columnOk || row < 1 || row > kLastRow || column < 1 || column > kLastColumn || !text)
            return std::nullopt;
        // A position given twice keeps the later text.
        sheet.cells.insert({row, column}, *text);
    }
    return sheet;
}

namespace {

// The program that reads .xls files: the program itself, or the one beside a tool or test that is not it.
QString cellsReader()
{
    // Whether the neighbouring program exists is not checked here; if it does not, the start fails
    // and readXls reports the workbook as unreadable.
    const QString self = QCoreApplication::applicationFilePath();
    if (QFileInfo(self).completeBaseName() == QLatin1String("KovrelPlus"))
        return self;
#ifdef Q_OS_WIN
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KovrelPlus.exe"));
#else
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KovrelPlus"));
#endif
}

std::optional<WorkbookSheet> readXls(const QString& path, QString* error)
{
    // Checked in the parent only to give the clearer message about the missing reader; the child
    // loads the module again for itself. The general error is set right after, so the early
    // returns below need not set it.
    if (!formats(path, error))
        return std::nullopt;
    const QString file = QFileInfo(path).fileName();
    *error = QStringLiteral("The workbook %1 cannot be read.").arg(file);
    QProcess child;
    child.setProgram(cellsReader());
    child.setArguments({QString::fromLatin1(kXlsCellsArgument), QFileInfo(path).absoluteFilePath()});
    // With null devices the child finds its input at an end and its error output is dropped;
    // standard output alone carries the cells.
    child.setStandardInputFile(QProcess::nullDevice());
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start();
    if (!child.waitForStarted(kChildMs))
        return std::nullopt;
    // QProcess keeps reading the child's output while it waits, so a sheet larger than the pipe's
    // buffer does not block the child.
    if (!child.waitForFinished(kChildMs)) {
        child.kill();
        // Lets the killed child end before the QProcess is destroyed.
        child.waitForFinished(kChildMs);
        return std::nullopt;
    }
    // Must precede the exit code checks, because the code means nothing after a crash.
    if (child.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    if (child.exitCode() == ChildNoSheet) {
        *error = QStringLiteral("The workbook %1 has no sheet to read.").arg(file);
        return std::nullopt;
    }
    if (child.exitCode() != ChildOk)
        return std::nullopt;
    auto sheet = parseXlsCells(child.readAllStandardOutput());
    // The general error set above is cleared only now, as the output of a child that ended well
    // can still be refused.
    if (sheet)
        error->clear();
    return sheet;
}

// ---- .xlsx: a zip archive of XML parts ----

// A sheet of a rate chart is small; refuse what could only be a trap.
constexpr qint64 kLargestPart = 64 * 1024 * 1024;
// Nor does it nest deep: a part nested without end would hold the reader's time and memory.
constexpr int kDeepestElement = 64;

// A part's XML with its nesting bounded: an element past the bound ends the part with an error.
class PartReader {
public:
    // Takes the part's bytes whole, so the depth starts at 0 before the root element.
    explicit PartReader(const QByteArray& xml) : x(xml) {}

    void next()
    {
        // Depth 64 still passes and the 65th open element raises the error. atEnd() is true after
        // an error, so the callers' loops stop and their hasError() check refuses the part.
        x.readNext();
        if (x.isStartElement() && ++m_depth > kDeepestElement)
            x.raiseError(QStringLiteral("Elements nested too deep."));
        else if (x.isEndElement())
            --m_depth;
    }
    // The text of the element just started, which leaves the reader on its end.
    QString text()
    {
        // readElementText moves past the end tag without going through next(), so the depth is
        // lowered here; otherwise each text read would leave it one too high and a long flat part
        // would hit the bound. An element inside the text is an error by default.
        const QString t = x.readElementText();
        if (x.isEndElement())
            --m_depth;
        return t;
    }

    // Open to callers for looking at the current token. Advancing it directly would bypass the
    // depth count; use next() or text().
    QXmlStreamReader x;

private:
    int m_depth = 0;
};

// "BC12" -> row 12, column 55.
bool parseCellRef(QStringView ref, int* row, int* column)
{
    int c = 0;
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter()) {
        // Letters are digits of base 26 with A as 1: for "BC", B gives 2, then 2 * 26 + 3 = 55.
        // The limit below stops a long run of letters before the number can overflow.
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > 16384)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    // Refuses a reference without letters or without a row number from 1 up. The outputs are
    // written only after this, so a refused one leaves them as they were.
    if (!ok || c == 0 || r <= 0)
        return false;
    *row = r;
    *column = c;
    return true;
}

// Nothing when the part cannot be read.
std::optional<QStringList> sharedStrings(const QByteArray& xml)
{
    // Cells refer to these strings by index, so the list keeps the order and takes an empty string
    // for an si without text.
    QStringList out;
    PartReader p(xml);
    QXmlStreamReader& x = p.x;
    QString current;
    bool inSi = false;
    bool inPhonetic = false;
    while (!x.atEnd()) {
        p.next();
        if (x.isStartElement()) {
            if (x.name() == QLatin1String("si")) {
                inSi = true;
                current.clear();
            } else if (x.name() == QLatin1String("rPh")) {
                // Phonetic runs hold a reading aid for the text, and their t elements would
                // otherwise be joined to it.
                inPhonetic = true;
            } else if (inSi && !inPhonetic && x.name() == QLatin1String("t")) {
                // A string with mixed formatting is split into several t elements: "4." and "2"
                // join to "4.2".
                current += p.text();
            }
        } else if (x.isEndElement()) {
            if (x.name() == QLatin1String("si")) {
                out << current;
                inSi = false;
            } else if (x.name() == QLatin1String("rPh")) {
                inPhonetic = false;
            }
        }
    }
    if (x.hasError())
        return std::nullopt;
    return out;
}

// The part name of the active sheet (else the first), from the workbook and its relations; empty when
// there is none, nothing when they cannot be read.
std::optional<QString> sheetPart(const QByteArray& workbook, const QByteArray& rels)
{
    // activeTab counts the sheets from 0 in workbook order, so with ids rId1 and rId2 a value of 1
    // picks rId2.
    int active = 0;
    QStringList ids;
    PartReader wp(workbook);
    QXmlStreamReader& w = wp.x;
    while (!w.atEnd()) {
        wp.next();
        if (!w.isStartElement())
            continue;
        if (w.name() == QLatin1String("workbookView") && w.attributes().hasAttribute(QLatin1String("activeTab")))
            active = w.attributes().value(QLatin1String("activeTab")).toInt();
        else if (w.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& a : w.attributes())
                if (a.name() == QLatin1String("id") && a.prefix() == QLatin1String("r"))
                    ids << a.value().toString();
        }
    }
    if (w.hasError())
        return std::nullopt;
    if (ids.isEmpty())
        return QString();
    // An index outside the list falls back to the first sheet, which also keeps ids.at() below in
    // range.
    if (active < 0 || active >= ids.size())
        active = 0;
    PartReader rp(rels);
    QXmlStreamReader& r = rp.x;
    while (!r.atEnd()) {
        rp.next();
        if (r.isStartElement() && r.name() == QLatin1String("Relationship") &&
            r.attributes().value(QLatin1String("Id")) == ids.at(active)) {
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            // A leading slash counts from the root of the archive, whose entry names have none;
            // other targets are relative to xl/, so "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml".
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    if (r.hasError())
        return std::nullopt;
    return QString();
}

std::optional<WorkbookSheet> readXlsx(const QString& path, QString* error)
{
    const QString file = QFileInfo(path).fileName();
    WorkbookFormats* f = formats(path, error);
    if (!f)
        return std::nullopt;
    const std::unique_ptr<ZipArchive> archive = f->openZip(path);
    if (!archive) {
        *error = QStringLiteral("The workbook %1 cannot be read.").arg(file);
        return std::nullopt;
    }
    const QString cannotRead = QStringLiteral("The workbook %1 cannot be read.").arg(file);
    // A part there but past the cap is told as such, not as missing.
    bool tooLarge = false;
    const auto entry = [&](const QString& name) {
        // A missing part and one over the cap both give no bytes; the size tells them apart. Only
        // the first part over the cap is named.
        auto bytes = archive->entry(name, kLargestPart);
        if (!bytes && archive->entrySize(name).value_or(0) > kLargestPart && !tooLarge) {
            tooLarge = true;
            *error = QStringLiteral("The workbook %1 cannot be read: its part %2 is larger than %3 MB.")
                         .arg(file, name)
                         .arg(kLargestPart / (1024 * 1024));
        }
        return bytes;
    };
    const auto workbook = entry(QStringLiteral("xl/workbook.xml"));
    const auto rels = entry(QStringLiteral("xl/_rels/workbook.xml.rels"));
    // An absent workbook or relations part gives an empty name, reported below as no sheet; one
    // that is there but is broken XML gives none, reported as unreadable.
    const auto part = workbook && rels ? sheetPart(*workbook, *rels) : QString();
    const auto sheetXml = !part || part->isEmpty() ? std::nullopt : entry(*part);
    const auto strings = entry(QStringLiteral("xl/sharedStrings.xml"));
    // A workbook without shared strings is valid, so a missing part gives an empty list.
    const auto shared = strings ? sharedStrings(*strings) : QStringList();
    // Comes before the other checks, which would replace the message about the large part with a
    // general one.
    if (tooLarge)
        return std::nullopt;
    if (!part || !shared) {
        *error = cannotRead;
        return std::nullopt;
    }
    if (!sheetXml) {
        *error = QStringLiteral("The workbook %1 has no sheet to read.").arg(file);
        return std::nullopt;
    }

    WorkbookSheet sheet;
    PartReader p(*sheetXml);
    QXmlStreamReader& x = p.x;
    // These two place rows and cells that carry no r attribute: such a row follows the row before
    // it, such a cell the column before it.
    int rowNo = 0;
    int lastColumn = 0;
    while (!x.atEnd()) {
        p.next();
        // What follows the cells is not the chart's.
        if (x.isEndElement() && x.name() == QLatin1String("sheetData"))
            break;
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("row")) {
            const auto r = x.attributes().value(QLatin1String("r"));
            rowNo = r.isEmpty() ? rowNo + 1 : r.toInt();
            lastColumn = 0;
            continue;
        }
        if (x.name() != QLatin1String("c"))
            continue;
        int row = rowNo;
        int column = lastColumn + 1;
        const auto ref = x.attributes().value(QLatin1String("r"));
        // A cell whose reference cannot be read is skipped, since its place is unknown.
        if (!ref.isEmpty() && !parseCellRef(ref, &row, &column))
            continue;
        lastColumn = column;
        const QString type = x.attributes().value(QLatin1String("t")).toString();
        QString value;
        bool has = false;
        // Runs to the cell's end tag and joins the v and t elements on the way, t being the inline
        // text. The formula element is passed over, so a formula cell gives its stored result.
        while (!(x.isEndElement() && x.name() == QLatin1String("c")) && !x.atEnd()) {
            p.next();
            if (x.isStartElement() && (x.name() == QLatin1String("v") || x.name() == QLatin1String("t"))) {
                value += p.text();
                has = true;
            }
        }
        // A cell with formatting but no value stays absent, which WorkbookSheet::cell reads as
        // empty text.
        if (!has || row <= 0 || column > kLastColumn)
            continue;
        QString text;
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.toInt(&ok);
            // An index outside the list leaves the cell absent, so the import treats it as empty.
            if (!ok || i < 0 || i >= shared->size())
                continue;
            text = shared->at(i);
        } else if (type.isEmpty() || type == QLatin1String("n")) {
            bool ok = false;
            const double d = value.toDouble(&ok);
            // Parsed and written again so that a stored 1E1 reads as plain decimal text; what is
            // not a finite number keeps its stored text.
            text = ok && std::isfinite(d) ? numberText(d) : value;
        } else if (type == QLatin1String("b")) {
            text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else {
            text = value; // inline and formula strings, booleans, errors: as text
        }
        sheet.cells.insert({row, column}, text);
    }
    // Cells gathered before the error are dropped, so a damaged sheet is not imported in part.
    if (x.hasError()) {
        *error = cannotRead;
        return std::nullopt;
    }
    return sheet;
}

// A number with at most one decimal, as chart fat and SNF are kept.
bool oneDecimal(double v)
{
    // Compares ten times the value with its nearest whole number: 4.2 gives 42 and passes, 4.25
    // gives 42.5 and is off by 0.5. The small tolerance, which grows with the value, allows for
    // binary rounding.
    return std::fabs(v * 10 - std::round(v * 10)) < 1e-9 * std::max(1.0, std::fabs(v * 10));
}

} // namespace

QString cellName(int row, int column)
{
    QString letters;
    // There is no zero digit, hence c - 1: 55 gives 54 % 26 = 2, C, then 54 / 26 = 2, which gives
    // B, so "BC". Column 26 gives Z and stops.
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

std::optional<WorkbookSheet> readWorkbook(const QString& path, QString* error)
{
    QString dummy;
    // Lets the code below write the reason without testing for a null pointer. Judge by the
    // returned value, not the text: a successful .xlsx read leaves error as it was.
    QString& e = error ? *error : dummy;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        e = QStringLiteral("The workbook %1 cannot be opened.").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    // By the contents, not the name: a zip is .xlsx, a compound file is .xls.
    const QByteArray head = f.read(8);
    // The readers open the file again by its path.
    f.close();
    if (head.startsWith("PK"))
        return readXlsx(path, &e);
    if (head.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
        return readXls(path, &e);
    e = QStringLiteral("The file %1 is not a workbook.").arg(QFileInfo(path).fileName());
    return std::nullopt;
}

ImportResult importRateChart(Database& db, const QString& table, const QDate& date, const QString& group,
                             const WorkbookSheet& sheet)
{
    ImportResult result;
    const auto refuse = [&result](const QString& message) {
        result.message = message;
        return result;
    };
    // The headings: from B1 to the first that is empty or not above 0, at most to Z.
    QList<double> snfs;
    // Tested apart from the loop so that an empty B1 gets its own message.
    if (sheet.cell(1, 2).trimmed().isEmpty())
        return refuse(QStringLiteral("Cell B1 has no SNF."));
    for (int c = 2; c <= kLastColumn; ++c) {
        const QString t = sheet.cell(1, c).trimmed();
        if (!numbers::isNumeric(t) || numbers::val(t) <= 0) {
            // B must hold a heading, or there is no chart; from C on, the same finding just ends
            // the headings.
            if (c == 2)
                return refuse(QStringLiteral("Cell B1 does not hold an SNF above 0: \"%1\".").arg(t));
            break;
        }
        // Refused rather than rounded, because 8.55 would land on the key of a neighbouring SNF
        // and replace its rate.
        if (!oneDecimal(numbers::val(t)))
            return refuse(
                QStringLiteral("Cell %1 holds an SNF with more than one decimal: %2.").arg(cellName(1, c), t));
        snfs << numbers::val(t);
    }
    struct Cell {
        double fat, snf, rate;
    };
    // Gathered in full before the first write, so the refusals in the loop below leave the chart
    // untouched.
    QList<Cell> cells;
    // Ends on its own, as a cell past the sheet's last row reads as empty. Text below a gap in
    // column A is not read.
    for (int r = 2; !sheet.cell(r, 1).trimmed().isEmpty(); ++r) {
        const QString f = sheet.cell(r, 1).trimmed();
        if (!numbers::isNumeric(f) || numbers::val(f) <= 0)
            return refuse(QStringLiteral("Cell %1 does not hold a fat above 0: \"%2\".").arg(cellName(r, 1), f));
        if (!oneDecimal(numbers::val(f)))
            return refuse(QStringLiteral("Cell %1 holds a fat with more than one decimal: %2.").arg(cellName(r, 1), f));
        for (int i = 0; i < snfs.size(); ++i) {
            // Heading i stands in column 2 + i, so i = 1 in row 3 reads C3. Columns past the last
            // heading are ignored.
            const QString rate = sheet.cell(r, 2 + i).trimmed();
            if (!numbers::isNumeric(rate))
                return refuse(QStringLiteral("Cell %1 does not hold a rate: \"%2\".").arg(cellName(r, 2 + i), rate));
            // A rate of 0 is accepted.
            if (numbers::val(rate) < 0)
                return refuse(QStringLiteral("Cell %1 holds a negative rate: %2.").arg(cellName(r, 2 + i), rate));
            // Brought to the one-decimal form, since the chart's lookups compare fat and SNF for
            // equality.
            cells.append({tenths(numbers::val(f)), tenths(snfs.at(i)), numbers::val(rate)});
        }
    }
    if (cells.isEmpty())
        return refuse(QStringLiteral("Cell A2 has no fat."));
    Transaction t(db);
    // Cells already stored under other keys of this version stay. A fat or SNF repeated in the
    // sheet ends with the later cell, because WriteChartCell deletes the earlier one.
    for (const Cell& c : cells)
        WriteChartCell(db, table, date, group, c.fat, c.snf, c.rate);
    t.commit();
    result.ok = true;
    // Counts the cells read, so a repeated key counts twice though it leaves one row.
    result.cells = int(cells.size());
    return result;
}

ImportResult importRateChart(Database& db, const QString& table, const QDate& date, const QString& group,
                             const QString& path)
{
    QString error;
    const auto sheet = readWorkbook(path, &error);
    // An unreadable file ends here, before the database is touched.
    if (!sheet) {
        ImportResult r;
        r.message = error;
        return r;
    }
    return importRateChart(db, table, date, group, *sheet);
}

// Gathers the output in memory and writes it at the end, so on a failed read the parent gets an
// exit code and no cells.
int writeXlsCells(const QString& path, QIODevice& out)
{
    WorkbookFormats* f = workbookFormats();
    if (!f)
        return ChildNoReader;
    QByteArray cells = kCellsHeader + '\n';
    const XlsRead read = f->readXls(path, kLastColumn, [&cells](int row, int column, const QVariant& value) {
        QString text;
        if (value.typeId() == QMetaType::Double)
            text = numberText(value.toDouble());
        else if (value.typeId() == QMetaType::Bool)
            text = value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        else
            text = value.toString();
        // The reader counts rows and columns from 0, the line format from 1: row 0, column 1 goes
        // out as 1 and 2, cell B1.
        cells += QByteArray::number(row + 1) + '\t' + QByteArray::number(column + 1) + '\t' + escaped(text) + '\n';
    });
    switch (read) {
    case XlsRead::Ok:
        break;
    case XlsRead::CannotOpen:
        return ChildCannotOpen;
    case XlsRead::NoSheet:
        return ChildNoSheet;
    }
    cells += kCellsEnd + '\n';
    // A short write is a failure too; the parent then reports the workbook as unreadable.
    return out.write(cells) == cells.size() ? ChildOk : ChildCannotOpen;
}

} // namespace kovrel::rates
