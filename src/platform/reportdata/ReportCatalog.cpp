/*
 * Turns the tab-separated catalog text into report entries and looks them up by name. builtIn()
 * reads the compiled-in text once and hands it to parse(), which reads each line's optional page
 * column with parseReportPage(). The outcome is stored as the catalog's status, which find()
 * checks before it searches the entries.
 */
#include "platform/reportdata/ReportCatalog.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>

namespace kovrel {

QString reportResourcePath(const QString& fileName)
{
    return QStringLiteral(":/reports/") + fileName;
}

bool parseReportPage(const QString& text, ReportPage* page)
{
    // Case and extra blanks do not matter: " A4  Landscape " becomes "a4", "landscape". On failure
    // *page is left untouched.
    QStringList words = text.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        *page = ReportPage{};
        return true;
    }
    bool landscape = false;
    // Only a second word counts as the orientation; "landscape" alone is taken for a size and
    // fails.
    if (words.size() == 2 && words.last() == QLatin1String("landscape")) {
        landscape = true;
        words.removeLast();
    }
    if (words.size() != 1)
        return false;

    const QString& size = words.first();
    static const struct {
        const char* name;
        ReportPage::Size size;
    } named[] = {{"a4", ReportPage::Size::A4},
                 {"a5", ReportPage::Size::A5},
                 {"letter", ReportPage::Size::Letter},
                 {"legal", ReportPage::Size::Legal}};
    for (const auto& n : named) {
        if (size == QLatin1String(n.name)) {
            *page = ReportPage{n.size, {}, landscape};
            return true;
        }
    }

    // The size must be one word, so "80x200mm" matches but "80 x 200 mm" has already failed the
    // word count.
    static const QRegularExpression roll(QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)mm$"));
    const auto match = roll.match(size);
    if (!match.hasMatch())
        return false;
    const double width = match.captured(1).toDouble();
    const double height = match.captured(2).toDouble();
    // With a 3 mm margin the least side is 2 * 3 + 10 = 16 mm, which leaves 10 mm between the
    // borders. Both 16 and 2000 are accepted. Landscape does not swap the sides: "80x200mm
    // landscape" keeps 80 by 200 and sets the flag.
    if (width < 2 * kRollMarginMm + 10 || height < 2 * kRollMarginMm + 10 || width > 2000 || height > 2000)
        return false;
    *page = ReportPage{ReportPage::Size::Roll, QSizeF(width, height), landscape};
    return true;
}

const ReportCatalog& ReportCatalog::builtIn()
{
    static const ReportCatalog catalog = [] {
        ReportCatalog loaded;
        QFile file(reportResourcePath(QStringLiteral("catalog.tsv")));
        ReportResult status;
        if (!file.open(QIODevice::ReadOnly))
            status = ReportResult::failure(QStringLiteral("The report catalog is missing from the program."));
        else
            status = parse(QString::fromUtf8(file.readAll()), &loaded);
        // parse() leaves the catalog alone when it fails, so the failure has to be stored here for
        // find() to report it.
        loaded.m_status = status;
        return loaded;
    }();
    return catalog;
}

ReportResult ReportCatalog::parse(const QString& text, ReportCatalog* catalog)
{
    QList<ReportEntry> entries;
    QSet<QString> names;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;

        const auto fail = [&](const QString& why) {
            // Skipped lines count too, so the number matches the line in the text.
            return ReportResult::failure(QStringLiteral("Report catalog line %1: %2").arg(i + 1).arg(why));
        };
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 2 || fields.size() > 3 || fields[0].isEmpty() || fields[1].trimmed().isEmpty())
            return fail(QStringLiteral("expected a report name, a tab and a layout file."));

        ReportEntry entry;
        // The name is kept exactly; blanks inside and around it are part of it.
        entry.name = fields[0];
        entry.layoutFile = fields[1].trimmed();
        // An empty page text always parses, so a failure here means fields[2] exists for the
        // message.
        if (!parseReportPage(fields.size() == 3 ? fields[2] : QString(), &entry.page))
            return fail(QStringLiteral("unknown page \"%1\".").arg(fields[2]));
        if (names.contains(entry.name))
            return fail(QStringLiteral("report \"%1\" is listed twice.").arg(entry.name));
        names.insert(entry.name);
        entries.append(entry);
    }
    // Entries are handed over only after every line has passed; a bad line never leaves half a
    // catalog.
    catalog->m_entries = entries;
    catalog->m_status = ReportResult::success();
    return ReportResult::success();
}

QString ReportCatalog::reportNameOf(const QString& requested)
{
    // The later of the two separators wins, and -1 means neither occurs. "C:\Folder/Report.rpt"
    // has them at 2 and 9, which gives "Report.rpt", extension included.
    const qsizetype cut = std::max(requested.lastIndexOf(QLatin1Char('\\')), requested.lastIndexOf(QLatin1Char('/')));
    return cut < 0 ? requested : requested.mid(cut + 1);
}

ReportResult ReportCatalog::find(const QString& requested, ReportEntry* entry) const
{
    // A catalog that failed to load answers with its own error, not with a missing report. *entry
    // is written only on a match.
    if (!m_status)
        return m_status;
    const QString name = reportNameOf(requested);
    for (const ReportEntry& candidate : m_entries) {
        if (candidate.name == name) {
            *entry = candidate;
            return ReportResult::success();
        }
    }
    return ReportResult::failure(QStringLiteral("The report \"%1\" is not in the report catalog.").arg(name));
}

} // namespace kovrel
