#pragma once

#include "platform/reportdata/ReportResult.h"

#include <QList>
#include <QSizeF>
#include <QString>

namespace kovrel {

// The paper a report is printed on: a named size or a roll's width and height, upright or across.
// The default is A4 upright. The output side turns it into the printer's page layout.
struct ReportPage {
    enum class Size { A4, A5, Letter, Legal, Roll };
    Size size = Size::A4;
    QSizeF rollMm; // a roll's width and height
    bool landscape = false;
};

// One report: the name it is requested by, its layout file and the page it is printed on.
struct ReportEntry {
    QString name;
    QString layoutFile;
    ReportPage page;
};

// The compiled-in copy of a file of data/reports/.
QString reportResourcePath(const QString& fileName);

// A page text of the catalog: "A4", "A5", "Letter" or "Legal", or "<width>x<height>mm" for roll
// paper, optionally followed by " landscape". Empty gives the default page. False when unreadable.
bool parseReportPage(const QString& text, ReportPage* page);

// A roll is refused below this size on either side, and the output leaves this border on it.
inline constexpr double kRollMarginMm = 3.0;

// Report name -> layout. Names match exactly, case and blanks as spelled. A request may carry
// the folder the report lived in ("C:\Folder\Report.rpt"); only the part after the last
// separator is looked up.
class ReportCatalog {
public:
    ReportCatalog() = default;

    // The catalog compiled into the program (data/reports/catalog.tsv). Should that text be
    // broken, status() says so and every find() fails with that message.
    static const ReportCatalog& builtIn();

    // Lines of "name<TAB>layout file[<TAB>page]"; blank lines and lines starting with '#' are
    // skipped. A malformed or repeated line fails the whole text with its line number.
    static ReportResult parse(const QString& text, ReportCatalog* catalog);

    // The name with any folder part removed.
    static QString reportNameOf(const QString& requested);

    // The entry for a requested name; failure names the report when it is not in the catalog.
    ReportResult find(const QString& requested, ReportEntry* entry) const;

    const QList<ReportEntry>& entries() const { return m_entries; }
    const ReportResult& status() const { return m_status; }

private:
    QList<ReportEntry> m_entries;
    ReportResult m_status;
};

} // namespace kovrel
