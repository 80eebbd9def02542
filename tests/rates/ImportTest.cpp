#include "RatesFixture.h"

#include "rates/RateChartImport.h"
#include "platform/files/LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesTest;

const QDate june1(2026, 6, 1);
const QStringList chartCells = {"3|8|25", "3|8.1|25.2", "3.1|8|25.3", "3.1|8.1|25.5"};

QString fixture(const char* name)
{
    return QStringLiteral(KOVREL_RATES_TEST_DATA "/") + QString::fromLatin1(name);
}

// A sheet from "A1=value" texts.
WorkbookSheet sheetOf(std::initializer_list<std::pair<const char*, const char*>> cells)
{
    WorkbookSheet s;
    for (const auto& [ref, text] : cells) {
        const QString r = QString::fromLatin1(ref);
        int col = 0;
        int i = 0;
        while (r[i].isLetter())
            col = col * 26 + (r[i++].unicode() - 'A' + 1);
        s.cells.insert({r.mid(i).toInt(), col}, QString::fromLatin1(text));
    }
    return s;
}

class ImportTest : public RatesTest {};

// Memory in kB from /proc/self/status: the resident size now ("VmRSS") or the most held since the peak was
// last reset ("VmHWM"); -1 where the system does not tell.
qint64 memoryKb(const char* line)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(line))
            return l.mid(qstrlen(line) + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

bool resetPeakMemory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

// The .xls and the .xlsx fixture hold the same chart (the .xlsx on its second, active sheet) and import the same
// cells; importing again leaves one row per cell.
TEST_F(ImportTest, BothWorkbookFormatsImportTheSameCells)
{
    for (const char* name : {"chart.xls", "chart.xlsx"}) {
        SCOPED_TRACE(name);
        db().exec("DELETE FROM FatSnfRateEnglishCow");
        for (int i = 0; i < 2; ++i) {
            const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture(name));
            ASSERT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_EQ(r.cells, 4);
        }
        EXPECT_EQ(cells(kCowChart, june1, gaava), chartCells);
    }
}

// An .xls whose active sheet is not its first imports the active sheet.
TEST_F(ImportTest, AnXlsImportsItsActiveSheet)
{
    const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture("chart-second-active.xls"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(cells(kCowChart, june1, gaava), chartCells);
}

// A cell that cannot stand in a chart is named, and nothing is written.
TEST_F(ImportTest, ABadCellIsNamedAndNothingWritten)
{
    struct Case {
        const char* name;
        WorkbookSheet sheet;
        const char* message;
    } cases[] = {
        {"fat 0", sheetOf({{"B1", "8"}, {"A2", "0"}, {"B2", "25"}}), "Cell A2 does not hold a fat above 0: \"0\"."},
        {"fat text", sheetOf({{"B1", "8"}, {"A2", "3"}, {"B2", "25"}, {"A3", "x"}, {"B3", "26"}}),
         "Cell A3 does not hold a fat above 0: \"x\"."},
        {"B1 empty", sheetOf({{"A2", "3"}, {"B2", "25"}}), "Cell B1 has no SNF."},
        {"B1 zero", sheetOf({{"B1", "0"}, {"A2", "3"}, {"B2", "25"}}), "Cell B1 does not hold an SNF above 0: \"0\"."},
        {"two decimals fat", sheetOf({{"B1", "8"}, {"A2", "3.05"}, {"B2", "25"}}),
         "Cell A2 holds a fat with more than one decimal: 3.05."},
        {"two decimals SNF", sheetOf({{"B1", "8"}, {"C1", "8.15"}, {"A2", "3"}, {"B2", "25"}, {"C2", "25"}}),
         "Cell C1 holds an SNF with more than one decimal: 8.15."},
        {"rate text", sheetOf({{"B1", "8"}, {"C1", "8.1"}, {"A2", "3"}, {"B2", "25"}, {"C2", "abc"}}),
         "Cell C2 does not hold a rate: \"abc\"."},
        {"rate empty", sheetOf({{"B1", "8"}, {"C1", "8.1"}, {"A2", "3"}, {"B2", "25"}}),
         "Cell C2 does not hold a rate: \"\"."},
        {"no fat", sheetOf({{"B1", "8"}}), "Cell A2 has no fat."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, c.sheet);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
        EXPECT_EQ(count(kCowChart), 0);
    }
}

// A cell of a workbook that is not a number (NaN), an infinity, a negative rate or a true or false is named,
// in either format, and nothing is written.
TEST_F(ImportTest, CellsThatAreNoRatesAreNamedInBothFormats)
{
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"bad-nan.xls", "Cell C3 does not hold a rate: \"NaN\"."},
        {"bad-nan.xlsx", "Cell C3 does not hold a rate: \"NaN\"."},
        {"bad-inf.xls", "Cell C3 does not hold a rate: \"INF\"."},
        {"bad-inf.xlsx", "Cell C3 does not hold a rate: \"INF\"."},
        {"bad-negative.xls", "Cell C3 holds a negative rate: -25.5."},
        {"bad-negative.xlsx", "Cell C3 holds a negative rate: -25.5."},
        {"bad-bool.xls", "Cell C3 does not hold a rate: \"TRUE\"."},
        {"bad-bool.xlsx", "Cell C3 does not hold a rate: \"TRUE\"."},
        {"bad-fat-nan.xls", "Cell A3 does not hold a fat above 0: \"NaN\"."},
        {"bad-fat-nan.xlsx", "Cell A3 does not hold a fat above 0: \"NaN\"."},
    };
    for (const Case& c : cases) {
        const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture(c.file));
        EXPECT_FALSE(r.ok) << c.file;
        EXPECT_EQ(r.message.toStdString(), c.message) << c.file;
    }
    EXPECT_EQ(count(kCowChart), 0);
}

// The headings stop at the first that is not above 0 and after column Z; an empty A cell ends the rows.
TEST_F(ImportTest, StopRules)
{
    WorkbookSheet wide;
    for (int c = 2; c <= 30; ++c) {
        wide.cells.insert({1, c}, QString::number(8.0 + 0.1 * (c - 2), 'f', 1));
        wide.cells.insert({2, c}, QStringLiteral("30"));
    }
    wide.cells.insert({2, 1}, QStringLiteral("3.5"));
    wide.cells.insert({4, 1}, QStringLiteral("3.7")); // after the empty A3
    wide.cells.insert({4, 2}, QStringLiteral("30"));
    ImportResult r = importRateChart(db(), kCowChart, june1, gaava, wide);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.cells, 25); // B to Z
    EXPECT_EQ(count(kCowChart, "Fat = 3.5"), 25);

    db().exec("DELETE FROM FatSnfRateEnglishCow");
    r = importRateChart(db(), kCowChart, june1, gaava,
                        sheetOf({{"B1", "8"}, {"C1", "-1"}, {"D1", "8.2"}, {"A2", "3"}, {"B2", "25"}, {"C2", "x"}}));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(cells(kCowChart, june1, gaava), QStringList{"3|8|25"});
}

// A damaged .xls that ends the reader where it reads is told as unreadable, and nothing is written; a good one
// still imports after it.
TEST_F(ImportTest, ADamagedXlsCannotBeRead)
{
    const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture("damaged.xls"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("The workbook damaged.xls cannot be read."));
    EXPECT_EQ(count(kCowChart), 0);
    ASSERT_TRUE(importRateChart(db(), kCowChart, june1, gaava, fixture("chart.xls")).ok);
    EXPECT_EQ(cells(kCowChart, june1, gaava), chartCells);
}

// The program's hidden reading mode hands back the cells and leaves the installation folder alone.
TEST_F(ImportTest, TheHiddenReadingModeTouchesNoInstallation)
{
    QTemporaryDir home;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOVREL_HOME"), home.path());
    child.setProcessEnvironment(env);
    child.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KovrelPlus")),
                {QString::fromLatin1(kXlsCellsArgument), fixture("chart.xls")});
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(child.exitCode(), 0);
    const QByteArray out = child.readAllStandardOutput();
    EXPECT_TRUE(out.startsWith("kovrel-xls-cells 1\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("\n3\t3\t25.5\n")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("\nend\n")) << out.toStdString();
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// The reading child's output is taken only whole and well formed; its texts come back as written.
TEST_F(ImportTest, TheChildsOutputIsParsedDefensively)
{
    struct Case {
        const char* name;
        QByteArray output;
        const char* cells; // "row,column=text;..." or <none>
    } cases[] = {
        {"good", "kovrel-xls-cells 1\n1\t2\t8\n2\t1\ta\\tb\\\\c\\nd\nend\n", "1,2=8;2,1=a\tb\\c\nd"},
        {"no cells", "kovrel-xls-cells 1\nend\n", ""},
        {"console line ends", "kovrel-xls-cells 1\r\n1\t2\t8\\r\r\nend\r\n", "1,2=8\r"},
        {"cut short", "kovrel-xls-cells 1\n1\t2\t8\n", "<none>"},
        {"no end line", "kovrel-xls-cells 1\n1\t2\t8\nend", "<none>"},
        {"empty", "", "<none>"},
        {"other header", "kovrel-xls-cells 2\n1\t2\t8\nend\n", "<none>"},
        {"column past Z", "kovrel-xls-cells 1\n1\t27\t8\nend\n", "<none>"},
        {"row 0", "kovrel-xls-cells 1\n0\t2\t8\nend\n", "<none>"},
        {"row not a number", "kovrel-xls-cells 1\nx\t2\t8\nend\n", "<none>"},
        {"a field too many", "kovrel-xls-cells 1\n1\t2\t8\t9\nend\n", "<none>"},
        {"a bad escape", "kovrel-xls-cells 1\n1\t2\t8\\q\nend\n", "<none>"},
        {"an escape cut off", "kovrel-xls-cells 1\n1\t2\t8\\\nend\n", "<none>"},
    };
    for (const Case& c : cases) {
        const auto sheet = parseXlsCells(c.output);
        std::string shown = "<none>";
        if (sheet) {
            QList<QPair<int, int>> keys = sheet->cells.keys();
            std::sort(keys.begin(), keys.end());
            QStringList parts;
            for (const auto& k : keys)
                parts << QStringLiteral("%1,%2=%3").arg(k.first).arg(k.second).arg(sheet->cells.value(k));
            shown = parts.join(u';').toStdString();
        }
        EXPECT_EQ(shown, c.cells) << c.name;
    }
}

// Crafted workbooks: elements nested a million deep in the cells, the shared texts or the workbook part are
// refused, nesting after the cells is not read at all, and a sheet past the size cap is told as such. None
// of them makes the import hold more memory than a chart's workbook needs.
TEST_F(ImportTest, CraftedWorkbooksAreReadWithinBounds)
{
    struct Case {
        const char* name;
        const char* message; // null: the chart is imported
    } cases[] = {
        {"deep-cells.xlsx", "The workbook deep-cells.xlsx cannot be read."},
        {"deep-strings.xlsx", "The workbook deep-strings.xlsx cannot be read."},
        {"deep-workbook.xlsx", "The workbook deep-workbook.xlsx cannot be read."},
        {"deep-after-cells.xlsx", nullptr},
        {"large-sheet.xlsx",
         "The workbook large-sheet.xlsx cannot be read: its part xl/worksheets/sheet2.xml is larger than 64 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec("DELETE FROM FatSnfRateEnglishCow");
        const bool measured = resetPeakMemory();
        const qint64 before = memoryKb("VmRSS:");
        const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture(c.name));
        if (measured && before > 0) {
            EXPECT_LT(memoryKb("VmHWM:") - before, 32 * 1024) << "kB more held while reading";
        }
        if (c.message) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.message, QString::fromLatin1(c.message));
            EXPECT_EQ(count(kCowChart), 0);
        } else {
            EXPECT_TRUE(r.ok) << r.message.toStdString();
            EXPECT_EQ(cells(kCowChart, june1, gaava), chartCells);
        }
    }
}

// A file that is no workbook, or none at all, is told by name.
TEST_F(ImportTest, UnreadableFilesAreTold)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("rates.xlsx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("fat,snf,rate\n");
    f.close();
    const QString brokenZip = dir.filePath("broken.xlsx");
    QFile z(brokenZip);
    ASSERT_TRUE(z.open(QIODevice::WriteOnly));
    z.write("PK\x03\x04 not really");
    z.close();
    struct Case {
        QString path;
        const char* message;
    } cases[] = {{text, "The file rates.xlsx is not a workbook."},
                 {dir.filePath("none.xls"), "The workbook none.xls cannot be opened."},
                 {brokenZip, "The workbook broken.xlsx cannot be read."}};
    for (const Case& c : cases) {
        const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, c.path);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QString::fromLatin1(c.message));
    }
    EXPECT_EQ(count(kCowChart), 0);
}

// Without the workbook reader beside the program neither format can be read, and the import says so.
TEST_F(ImportTest, AMissingWorkbookReaderRefusesTheImport)
{
    {
        QTemporaryDir empty;
        const ScopedLateModuleFolder missing(empty.path());
        for (const char* name : {"chart.xlsx", "chart.xls"}) {
            const ImportResult r = importRateChart(db(), kCowChart, june1, gaava, fixture(name));
            EXPECT_FALSE(r.ok) << name;
            EXPECT_EQ(r.message, QStringLiteral("The workbook %1 cannot be read: the workbook reader is not installed.")
                                     .arg(QString::fromLatin1(name)));
        }
    }
    EXPECT_EQ(count(kCowChart), 0);
    EXPECT_TRUE(importRateChart(db(), kCowChart, june1, gaava, fixture("chart.xlsx")).ok);
}

} // namespace
