/*
 * Runs reports through ReportRenderer and ReportOutput and inspects what comes out: PDF bytes and
 * text, workbook cells and styles, the live preview window, and error results. A test either
 * renders first and hands renderer.document() to one output method, or fills a ReportRequest and
 * leaves the choice of output to ReportOutput::run. The preview and printer hooks outlive a single
 * test, so the fixture clears them before and after each one. Tests of the real preview queue a
 * timer before calling showPreview, because that call returns only once the window is closed.
 */
#include "ReportTestData.h"
#include "exported/Exported.h"

#include "platform/files/LateModule.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/text/LegacyText.h"
#include "platform/font/MarathiFont.h"
#include "rates/RateChartImport.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace kovrel;
using kovrel::test::Cell;
using kovrel::test::havePdfToText;
using kovrel::test::kSampleReport;
using kovrel::test::pdfText;
using kovrel::test::readSheet;
using kovrel::test::sampleData;
using kovrel::test::sampleRow;
using kovrel::test::zipEntry;

namespace {

// A file that cannot be opened gives an empty array, so a caller's check of the first bytes fails
// just as it would for wrong contents.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The preview window on the screen, if one is shown.
QDialog* shownPreview()
{
    // The window is recognised by the QPrintPreviewWidget inside it, so other visible dialogs are
    // passed over whatever their titles.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<QDialog*>(widget);
            found && found->isVisible() && found->findChild<QPrintPreviewWidget*>())
            return found;
    return nullptr;
}

// Returns the document title as pdfinfo prints it: a line "Title:   Members" gives "Members". The
// result is empty if the tool is absent, fails or takes over 30 seconds, and also if the PDF has
// no title.
QString pdfInfoTitle(const QString& pdf)
{
    QProcess process;
    process.start("pdfinfo", {"-enc", "UTF-8", pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    for (const QString& line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Title:")))
            return line.mid(6).trimmed();
    return {};
}

// Every output test starts and ends with the real destinations.
class ReportOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
    }
    void TearDown() override
    {
        // gtest runs TearDown even after a failed ASSERT, so a hook that captured a test's locals
        // by reference is never left for the next test to call.
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
    }
    // Only builds the name; the file comes into being when an output writes it.
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Deleted with all its files when the fixture object goes, so tests may reuse file names.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(ReportOutputTest, PdfHoldsTheReportText)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    const QString pdf = path("sample.pdf");
    const ReportResult result = ReportOutput::printToPdf(renderer.document(), pdf);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    const QByteArray bytes = readFile(pdf);
    ASSERT_GT(bytes.size(), 0);
    EXPECT_TRUE(bytes.startsWith("%PDF"));

    // The skip comes after the byte checks, so those still run on a machine without the tool and
    // only the text checks are lost.
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = pdfText(pdf);
    // Stored Marathi (the society name, "gaaya") is the PDF's text as Unicode Devanagari.
    for (const char* expected : {"Milk purchase register", "01/04/2024 to 10/04/2024", "1,412.50", "140.25", "24.75",
                                 "1,816.75", "श्रीराम दूध संस्था", "गाय"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // These are pieces of the stored spelling; finding one would mean that text reached the PDF
    // unconverted.
    for (const char* legacy : {"EaIrama", "saMsqaa", "gaaya"})
        EXPECT_FALSE(text.contains(legacy)) << legacy << "\n" << text.toStdString();
}

TEST_F(ReportOutputTest, PdfEmbedsTheMarathiFont)
{
    // The font has to be loaded before the font database is asked for it, or the test would skip
    // every time.
    loadMarathiFont();
    if (!QFontDatabase::families().contains(marathiFontFamily()))
        GTEST_SKIP() << "the display font is not registered";
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    const QString pdf = path("font.pdf");
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf).ok);

    const QByteArray bytes = readFile(pdf);
    // Captures the name up to the next blank, slash or bracket, so "/FontName
    // /ABCDEF+Lohit-Marathi" gives "ABCDEF+Lohit-Marathi". Reading the bytes as Latin-1 maps each
    // one to a character, so binary parts of the file do no harm.
    static const QRegularExpression fontName(QStringLiteral("/FontName\\s*/([^\\s/>]+)"));
    QStringList names;
    // In a PDF name "#20" is an escaped blank; removing it lets a family name written with blanks
    // match the plain spelling.
    for (auto it = fontName.globalMatch(QString::fromLatin1(bytes)); it.hasNext();)
        names.append(it.next().captured(1).replace("#20", ""));
    // The Marathi is drawn in the Unicode font; the display font's key glyphs stay on the screens.
    const auto embeds = [&names](const char* font) {
        // A partial match, because a subset font has a tag before its name and may have a style
        // after it.
        return std::any_of(names.cbegin(), names.cend(), [font](const QString& name) { return name.contains(font); });
    };
    EXPECT_TRUE(embeds("Lohit-Marathi")) << names.join(' ').toStdString();
    EXPECT_FALSE(embeds("KovrelDeva")) << names.join(' ').toStdString();
    // An embedded font carries its glyph program.
    EXPECT_TRUE(bytes.contains("/FontFile2"));
}

// Long reports continue onto further pages instead of being cut at the first.
TEST_F(ReportOutputTest, PdfOfManyRowsRunsOverPages)
{
    ReportData data = sampleData();
    QList<QVariantMap> rows;
    // Numbering the names lets the text checks below look for one particular row, the first or the
    // last.
    for (int i = 1; i <= 150; ++i)
        rows.append(sampleRow(QString::number(i), QStringLiteral("saBaasad %1").arg(i), "1.00", "33.00"));
    data.setRows(ReportData::DefaultRows, rows);
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, data).ok);
    const QString pdf = path("long.pdf");
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf).ok);

    const QByteArray bytes = readFile(pdf);
    // The last character class leaves out "/Type /Pages", the node that groups the pages, so only
    // real page objects are counted.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
    EXPECT_GT(QString::fromLatin1(bytes).count(page), 1);
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = pdfText(pdf);
    // The blank after the 1 matters: without it "सभासद 10" or "सभासद 150" would satisfy the check
    // too.
    EXPECT_TRUE(text.contains(QStringLiteral("सभासद 1 "))) << text.toStdString();
    // Each name is written on its own page only.
    EXPECT_EQ(text.count(QStringLiteral("सभासद 150")), 1) << text.toStdString();
    // The society name is a heading, found once however many pages follow.
    EXPECT_EQ(text.count(QStringLiteral("श्रीराम दूध संस्था")), 1) << text.toStdString();
    // Only the rows were replaced. The total still comes from sampleData, which shows that the
    // report prints the total it is given and does not add up its rows.
    EXPECT_TRUE(text.contains("1,816.75"));
}

// A half-page milk bill with one day line, one advance head and the amount in words.
ReportData billData()
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, QStringLiteral("EaIrama dUQa saMsqaa"));
    // The second line has none of the keys ending in E, so the layout also meets fields that are
    // absent.
    const QVariantList lines = {QVariantMap{{"date", "01/04/2024"},
                                            {"shift", "sakaL"},
                                            {"LitersM", "5.50"},
                                            {"FatM", "4.1"},
                                            {"RateM", "31.20"},
                                            {"AmountM", "171.60"},
                                            {"LitersE", "2.25"},
                                            {"FatE", "6.8"},
                                            {"RateE", "47.50"},
                                            {"AmountE", "106.88"}},
                                QVariantMap{{"date", "02/04/2024"},
                                            {"shift", "saMQyaakaL"},
                                            {"LitersM", "4.75"},
                                            {"FatM", "4.0"},
                                            {"RateM", "30.80"},
                                            {"AmountM", "146.30"}}};
    // The figures agree with each other: 500.00 + 250.00 - 300.00 = 450.00.
    const QVariantList heads = {QVariantMap{{"name", "]cala"},
                                            {"PreUchal", "500.00"},
                                            {"UchalPlus", "250.00"},
                                            {"UchalMinus", "300.00"},
                                            {"CurrUchal", "450.00"}}};
    // One row is one whole bill, with its day lines and heads nested as lists. The amounts are
    // ready-made text that agrees by hand: 171.60 + 146.30 = 317.90, plus 106.88 is 424.78, less
    // 312.40 is 112.38, and 1,015.00 + 112.38 = 1,127.38. Nothing here computes them, so a change
    // to one line has to be carried through the rest.
    data.setRows(ReportData::DefaultRows, {QVariantMap{{"TranId", "17"},          {"FromDate", "01/04/2024"},
                                                       {"ToDate", "10/04/2024"},  {"PaymentDate", "12/04/2024"},
                                                       {"MemberNo", "42"},        {"MemberName", "rmaoSa paTIla"},
                                                       {"City", "sqaainak"},      {"lines", lines},
                                                       {"CowLiters", "10.25"},    {"CowAmount", "317.90"},
                                                       {"BuffLiters", "2.25"},    {"BuffAmount", "106.88"},
                                                       {"GrossAmount", "424.78"}, {"PreviousBalance", "1,015.00"},
                                                       {"EkunNave", "312.40"},    {"EkunJama", "424.78"},
                                                       {"NetBill", "112.38"},     {"heads", heads},
                                                       {"RsInWords", "ek hjaar"}, {"CurrentBalance", "1,127.38"},
                                                       {"lastBill", true}}});
    return data;
}

// A bill's PDF text is the bill as before, word for word, apart from its Marathi, which is Unicode.
TEST_F(ReportOutputTest, BillPdfChangesOnlyItsMarathi)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render("MilkPaymentsReport1HalfPageFormat1 Plus.rpt", billData()).ok);
    const QString pdf = path("bill.pdf");
    // ReportOutput::run takes the page from the catalog, but printToPdf is called directly here,
    // so the page of the entry the renderer found is passed by hand.
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf, pageLayout(renderer.entry().page)).ok);
    // The Latin type joins "ff" into one glyph, which the text gives back as a ligature.
    const QString text = pdfText(pdf).normalized(QString::NormalizationForm_KC);

    // Every word the bill shows outside its Marathi fields: captions, dates, quantities, amounts.
    QStringList words;
    // The expected words come from the rendered document itself, so they follow the layout when it
    // changes. A fragment is a run of text in one format; those whose font families include the
    // Marathi font are left out, because their text is meant to differ in the PDF.
    for (QTextBlock block = renderer.document().begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().fontFamilies().toStringList().contains(marathiFontFamily()))
                words << it.fragment().text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_TRUE(words.contains("171.60"));
    for (const QString& word : words)
        EXPECT_TRUE(text.contains(word)) << word.toStdString() << "\n" << text.toStdString();

    // Each legacy spelling has to match billData letter for letter; a mistyped one would pass the
    // absence check without proving anything.
    const struct {
        const char* legacy;
        const char* unicode;
    } marathi[] = {
        {"EaIrama dUQa saMsqaa", "श्रीराम दूध संस्था"},
        {"rmaoSa paTIla", "रमेश पाटील"},
        {"sqaainak", "स्थानिक"},
        {"sakaL", "सकाळ"},
        {"saMQyaakaL", "संध्याकाळ"},
        {"]cala", "उचल"},
        {"ek hjaar", "एक हजार"},
    };
    for (const auto& m : marathi) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(m.unicode))) << m.unicode << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(m.legacy)) << m.legacy << "\n" << text.toStdString();
    }
}

// An export carries the fields its layout shows as Marathi, and the cells a row marks as Marathi,
// as Unicode text; everything else as before, numbers as numbers.
TEST_F(ReportOutputTest, SpreadsheetCarriesMarathiAsUnicode)
{
    // The three values are given twice: as "cells", each with its class, and as c0 to c2, the keys
    // the export columns read. The class "mr" on the second cell is what marks c1 as Marathi, so
    // B5 is expected in Devanagari.
    ReportData marked;
    marked.setParameter(ReportData::SocietyName, QStringLiteral("EaIrama dUQa saMsqaa"));
    marked.setParameter(ReportData::Title, QStringLiteral("RTGS list"));
    const QVariantList cells = {QVariantMap{{"v", "12"}, {"cls", ""}},
                                QVariantMap{{"v", "rmaoSa paTIla"}, {"cls", "mr"}},
                                QVariantMap{{"v", "1,200.00"}, {"cls", "n"}}};
    marked.setRows(ReportData::DefaultRows,
                   {QVariantMap{{"cells", cells}, {"c0", "12"}, {"c1", "rmaoSa paTIla"}, {"c2", "1,200.00"}}});

    // Where the data starts depends on the heading lines above it. The sample has three, then an
    // empty row 4, captions in row 5 and data from row 6. The marked data has only a society name
    // and a title, so its single data row moves up to row 5.
    const struct {
        const char* report;
        ReportData data;
        QList<SpreadsheetColumn> columns;
        // Whether a cell is a number follows from the column's format: code has none, so "2" stays
        // text, while c0 has "0", so "12" is written as a number.
        QList<std::tuple<const char*, const char*, bool>> cells; // reference, text, a number
    } cases[] = {
        {"ReportSample.rpt",
         sampleData(),
         {{"No.", "code", ""}, {"Name", "name", ""}, {"Litres", "litres", "0.00"}, {"Amount", "amount", "#,##0.00"}},
         {{"A1", "श्रीराम दूध संस्था", false},
          {"A2", "Milk purchase register", false},
          {"A5", "No.", false},
          {"B7", "गाय", false},
          {"A7", "2", false},
          {"C7", "8", true},
          {"D7", "264", true},
          {"D9", "1816.75", true}}},
        // The transfer list's columns carry the formats of its number columns.
        {"RtgsMilkPayment.rpt",
         marked,
         {{"No.", "c0", "0"}, {"Name", "c1", ""}, {"Amount", "c2", "0.00"}},
         {{"A1", "श्रीराम दूध संस्था", false},
          {"A2", "RTGS list", false},
          {"A5", "12", true},
          {"B5", "रमेश पाटील", false},
          {"C5", "1200", true}}},
    };
    for (const auto& c : cases) {
        // Adds the report's name to each failure message inside the loop.
        SCOPED_TRACE(c.report);
        ReportRequest request;
        request.reportName = c.report;
        request.data = c.data;
        request.destination = ReportDestination::Spreadsheet;
        request.filePath = path(QStringLiteral("%1.xlsx").arg(c.report));
        request.columns = c.columns;
        const ReportResult result = ReportOutput::run(request);
        ASSERT_TRUE(result.ok) << result.error.toStdString();

        // Read back as the program reads a workbook, and cell by cell for the kinds.
        QString error;
        const std::optional<rates::WorkbookSheet> sheet = rates::readWorkbook(request.filePath, &error);
        ASSERT_TRUE(sheet) << error.toStdString();
        const QMap<QString, Cell> kinds = readSheet(request.filePath);
        for (const auto& [ref, text, number] : c.cells) {
            // Takes the reference apart: "B7" gives column 'B' - 'A' + 1 = 2 and row 7. This works
            // for single-letter columns only, and the cellName check stops the test if the two
            // ways of naming a cell disagree.
            const int column = ref[0] - 'A' + 1;
            const int row = QByteArray(ref + 1).toInt();
            ASSERT_EQ(rates::cellName(row, column), QLatin1String(ref));
            EXPECT_EQ(sheet->cell(row, column), QString::fromUtf8(text)) << ref;
            EXPECT_EQ(kinds.value(ref).number, number) << ref;
        }
    }
}

// A report whose catalog line names a roll page comes out on that page.
TEST_F(ReportOutputTest, PdfUsesTheCatalogPage)
{
    ReportCatalog catalog;
    // A catalog line holds the report name, the layout file and the page, separated by tabs. This
    // catalog is handed to run in place of the built-in one, so the roll page can be tried with
    // the sample layout.
    ASSERT_TRUE(ReportCatalog::parse("Receipt.rpt\tReportSample.html\t80x150mm\n", &catalog).ok);
    ReportRequest request;
    request.reportName = "Receipt.rpt";
    request.data = sampleData();
    request.destination = ReportDestination::Pdf;
    request.filePath = path("receipt.pdf");
    const ReportResult result = ReportOutput::run(request, catalog);
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    // The box lists left, bottom, right and top in points; with the first two at 0 the captured
    // pair is the page's width and height.
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)"));
    const auto match = mediaBox.match(QString::fromLatin1(readFile(request.filePath)));
    ASSERT_TRUE(match.hasMatch());
    // A point is 1/72 inch and an inch is 25.4 mm, so 80 mm is about 226.8 points and 150 mm about
    // 425.2. The tolerance of one point allows for rounding to whole points.
    EXPECT_NEAR(match.captured(1).toDouble(), 80 / 25.4 * 72, 1.0);
    EXPECT_NEAR(match.captured(2).toDouble(), 150 / 25.4 * 72, 1.0);
}

// A file that cannot be written is reported, and nothing half-written is left behind.
TEST_F(ReportOutputTest, UnwritableFilesAreReported)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    // This folder is never created, so opening a file in it fails whatever rights the user has.
    const QString missingFolder = path("no-such-folder/out");
    const QList<SpreadsheetColumn> columns = {{"Name", "name", ""}};

    const ReportResult pdf = ReportOutput::printToPdf(renderer.document(), missingFolder + ".pdf");
    EXPECT_FALSE(pdf.ok);
    // The message has to name the file, so that a user can tell which output failed.
    EXPECT_TRUE(pdf.error.contains("out.pdf")) << pdf.error.toStdString();
    const ReportResult xlsx =
        ReportOutput::exportXlsx(sampleData(), ReportData::DefaultRows, columns, missingFolder + ".xlsx");
    EXPECT_FALSE(xlsx.ok);
    EXPECT_TRUE(xlsx.error.contains("out.xlsx")) << xlsx.error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(missingFolder + ".pdf"));
    EXPECT_FALSE(QFileInfo::exists(missingFolder + ".xlsx"));

    // An empty path is refused as well, before there is any file to name.
    EXPECT_FALSE(ReportOutput::printToPdf(renderer.document(), QString()).ok);
}

TEST_F(ReportOutputTest, PdfReplacesAnEarlierFile)
{
    const QString pdf = path("again.pdf");
    {
        // The inner scope closes the old file and flushes its text to disk before the PDF is
        // written over it.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf).ok);
    // The signature at the very start shows that the old contents were replaced, not added to.
    EXPECT_TRUE(readFile(pdf).startsWith("%PDF"));
}

TEST_F(ReportOutputTest, SpreadsheetHoldsHeadingRowsAndTotals)
{
    const QList<SpreadsheetColumn> columns = {
        {"No.", "code", ""}, {"Name", "name", ""}, {"Litres", "litres", "0.00"}, {"Amount", "amount", "#,##0.00"}};
    const QString xlsx = path("sample.xlsx");
    // Called directly, exportXlsx gets no report name and so knows no layout: the society name in
    // A1 stays in its stored spelling, where run would give Devanagari.
    const ReportResult result = ReportOutput::exportXlsx(sampleData(), ReportData::DefaultRows, columns, xlsx);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // A workbook is a zip archive, and those begin with "PK".
    EXPECT_TRUE(readFile(xlsx).startsWith("PK"));

    const QMap<QString, Cell> cells = readSheet(xlsx);
    // The three heading lines take rows 1 to 3, captions row 5, data rows 6 to 8 and totals row 9.
    // B8 holds an ampersand and angle brackets, which must be escaped in the sheet's XML and come
    // back unchanged.
    const struct {
        const char* ref;
        const char* text;
        bool number;
    } expected[] = {
        {"A1", "EaIrama dUQa saMsqaa", false},
        {"A2", "Milk purchase register", false},
        {"A3", "01/04/2024 to 10/04/2024", false},
        {"A5", "No.", false},
        {"D5", "Amount", false},
        {"A6", "1", false}, // codes given as text stay text
        {"B6", "Ramesh Patil", false},
        {"C6", "12.5", true},
        {"D6", "1412.5", true}, // pre-formatted "1,412.50" is still a number
        {"B8", "Sita & Sons <Dairy>", false},
        {"D8", "140.25", true},
        {"C9", "24.75", true},
        {"D9", "1816.75", true},
    };
    for (const auto& e : expected) {
        // Stops at a missing cell, which would otherwise read as an empty text and hide the real
        // cause.
        ASSERT_TRUE(cells.contains(e.ref)) << e.ref;
        EXPECT_EQ(cells[e.ref].text, e.text) << e.ref;
        EXPECT_EQ(cells[e.ref].number, e.number) << e.ref;
    }
    // Row 4 separates the headings from the table, and nothing follows the totals in row 9.
    EXPECT_FALSE(cells.contains("A4"));
    EXPECT_FALSE(cells.contains("A9")); // no total given for the code column
    EXPECT_FALSE(cells.contains("A10"));

    const QByteArray styles = zipEntry(xlsx, "xl/styles.xml");
    EXPECT_TRUE(styles.contains("formatCode=\"0.00\"")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("formatCode=\"#,##0.00\"")) << styles.toStdString();
    // C6 has a number format and A6 has none, so they cannot share a style.
    EXPECT_NE(cells["C6"].style, cells["A6"].style);
}

TEST_F(ReportOutputTest, SpreadsheetValueKinds)
{
    // Both columns show the same value. Without a format the cell keeps the kind of the value it
    // was given; with one, text that reads as a number becomes a number.
    const QList<SpreadsheetColumn> columns = {{"Plain", "plain", ""}, {"Amount", "amount", "0.00"}};
    // The text "-3.75" stays text under Plain but is a number under Amount. "1,23,456.00" loses
    // its grouping commas, here in the Indian style, and becomes 123456, while "sakaL" is no
    // number and stays text in both columns.
    const struct {
        QVariant value;
        const char* plain;
        bool plainNumber;
        const char* amount;
        bool amountNumber;
    } cases[] = {
        {42, "42", true, "42", true},
        {12.5, "12.5", true, "12.5", true},
        {"-3.75", "-3.75", false, "-3.75", true},
        {"1,23,456.00", "1,23,456.00", false, "123456", true},
        {"sakaL", "sakaL", false, "sakaL", false},
    };
    QList<QVariantMap> rows;
    for (const auto& c : cases)
        rows.append({{"plain", c.value}, {"amount", c.value}});
    // A null and an empty string are the two ways a row can lack a value.
    rows.append({{"plain", QVariant()}, {"amount", ""}});
    ReportData data;
    data.setRows("lines", rows);
    const QString xlsx = path("kinds.xlsx");
    ASSERT_TRUE(ReportOutput::exportXlsx(data, "lines", columns, xlsx).ok);

    const QMap<QString, Cell> cells = readSheet(xlsx);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        // This data has no heading parameters, so the captions move up to row 1 and case 0 is
        // found in row 2.
        const QString row = QString::number(i + 2);
        EXPECT_EQ(cells["A" + row].text, cases[i].plain) << i;
        EXPECT_EQ(cells["A" + row].number, cases[i].plainNumber) << i;
        EXPECT_EQ(cells["B" + row].text, cases[i].amount) << i;
        EXPECT_EQ(cells["B" + row].number, cases[i].amountNumber) << i;
    }
    // Five cases fill rows 2 to 6, which puts the blank row at 7. value() gives an empty Cell for
    // an absent key, so a cell left out and a cell written empty both pass.
    const QString last = QString::number(int(std::size(cases)) + 2);
    EXPECT_TRUE(cells.value("A" + last).text.isEmpty());
    EXPECT_TRUE(cells.value("B" + last).text.isEmpty());
}

TEST_F(ReportOutputTest, SpreadsheetNeedsRowsAndColumns)
{
    const QList<SpreadsheetColumn> columns = {{"Name", "name", ""}};
    // Three refusals in turn: a row set the data does not have, no columns, and no file name. The
    // first two use different files, so a leftover would show which call wrote it.
    EXPECT_FALSE(ReportOutput::exportXlsx(sampleData(), "noSuchRows", columns, path("a.xlsx")).ok);
    EXPECT_FALSE(ReportOutput::exportXlsx(sampleData(), ReportData::DefaultRows, {}, path("b.xlsx")).ok);
    EXPECT_FALSE(ReportOutput::exportXlsx(sampleData(), ReportData::DefaultRows, columns, QString()).ok);
    EXPECT_FALSE(QFileInfo::exists(path("a.xlsx")));
    EXPECT_FALSE(QFileInfo::exists(path("b.xlsx")));
}

// Each destination reaches its own output, and only that one; preview is the default.
TEST_F(ReportOutputTest, RequestGoesToItsDestination)
{
    QStringList previewed;
    QStringList printed;
    // The hooks stand in for the preview window and the printer and receive the rendered document.
    // They keep its text, not a reference, so the checks do not depend on how long the document
    // lives.
    ReportOutput::setPreviewHook([&](QTextDocument& doc) { previewed.append(doc.toPlainText()); });
    ReportOutput::setPrinterHook([&](QTextDocument& doc) { printed.append(doc.toPlainText()); });

    ReportRequest request;
    request.reportName = kSampleReport;
    request.data = sampleData();
    ASSERT_TRUE(ReportOutput::run(request).ok);
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains("Ramesh Patil"));
    EXPECT_TRUE(printed.isEmpty());

    request.destination = ReportDestination::Printer;
    ASSERT_TRUE(ReportOutput::run(request).ok);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains("1,816.75"));
    EXPECT_EQ(previewed.size(), 1);

    // The same request goes on to the file outputs; each step changes only the destination and
    // adds what that output needs, a path and then the columns.
    request.destination = ReportDestination::Pdf;
    request.filePath = path("run.pdf");
    ASSERT_TRUE(ReportOutput::run(request).ok);
    EXPECT_TRUE(readFile(request.filePath).startsWith("%PDF"));

    request.destination = ReportDestination::Spreadsheet;
    request.filePath = path("run.xlsx");
    request.columns = {{"Name", "name", ""}};
    ASSERT_TRUE(ReportOutput::run(request).ok);
    // With Name as the only column it lands in column A, and A7 is the second data row.
    EXPECT_EQ(readSheet(request.filePath).value("A7").text, QStringLiteral("गाय"));

    // Checked again after both file outputs, which must not have touched either hook.
    EXPECT_EQ(previewed.size(), 1);
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(ReportOutputTest, UnknownReportReachesNoDestination)
{
    int reached = 0;
    ReportOutput::setPreviewHook([&](QTextDocument&) { ++reached; });
    ReportOutput::setPrinterHook([&](QTextDocument&) { ++reached; });
    for (ReportDestination destination : {ReportDestination::Preview, ReportDestination::Printer,
                                          ReportDestination::Pdf, ReportDestination::Spreadsheet}) {
        ReportRequest request;
        // The name ends in a blank. The error has to quote it exactly as given, so that such a
        // blank can be seen in the message.
        request.reportName = "ReportListMembers.rpt ";
        request.data = sampleData();
        request.destination = destination;
        // The path and columns are filled in for every destination, so the unknown name is the
        // only thing that can make the request fail.
        request.filePath = path("unknown.out");
        request.columns = {{"Name", "name", ""}};
        const ReportResult result = ReportOutput::run(request);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains("\"ReportListMembers.rpt \"")) << result.error.toStdString();
    }
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(QFileInfo::exists(path("unknown.out")));
}

// With no printer set up, printing says so instead of quietly printing nothing.
TEST_F(ReportOutputTest, PrintingWithoutAPrinterIsAnError)
{
    // With a printer present the call below would put a real page on paper.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    const ReportResult result = ReportOutput::printDirect(renderer.document());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

// The preview draws the report again each time it is asked; the document must stay as it was.
TEST_F(ReportOutputTest, PaintingLeavesTheDocumentAlone)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    const QSizeF pageSize = renderer.document().pageSize();
    const QString before = renderer.document().toHtml();
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), path("one.pdf")).ok);
    // The second print uses a different page shape, so a page size left behind on the document by
    // painting would show in the comparison below.
    ReportPage across;
    ASSERT_TRUE(parseReportPage("A4 landscape", &across));
    const QPageLayout landscape = pageLayout(across);
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), path("two.pdf"), landscape).ok);
    EXPECT_EQ(renderer.document().pageSize(), pageSize);
    // The HTML covers the text and its formats; the page size is not part of it and is compared on
    // its own.
    EXPECT_EQ(renderer.document().toHtml(), before);
}

// Without a hook the real preview window opens and draws the report's pages.
TEST_F(ReportOutputTest, PreviewWindowDrawsTheReport)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    bool opened = false;
    int pages = 0;
    // Queued now, the timer fires inside the event loop that showPreview runs while the window is
    // open. Set after that call it would come too late, since the call waits for the window to
    // close.
    QTimer::singleShot(0, [&] {
        QDialog* dialog = shownPreview();
        if (!dialog)
            return;
        opened = dialog->isModal();
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        // Closing the window is what lets showPreview return to the test.
        dialog->reject();
    });
    ReportOutput::showPreview(renderer.document(), nullptr);
    EXPECT_TRUE(opened);
    EXPECT_EQ(pages, 1);
}

// Six half-page bills print on three pages: the keys move through them where the preview opens.
TEST_F(ReportOutputTest, ThePreviewsKeysMoveThroughThePages)
{
    ReportData data = billData();
    const QVariantMap bill = data.rows(ReportData::DefaultRows).value(0);
    // Repeats the one bill six times, two to a page.
    data.setRows(ReportData::DefaultRows, QList<QVariantMap>(6, bill));
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render("MilkPaymentsReport1HalfPageFormat1 Plus.rpt", data).ok);
    using Key = std::pair<Qt::Key, int>; // the key, and the page shown after it
    // The preview opens on page 1, and each entry starts from the page the one before it reached.
    // The third Page Down stays on 3 because there is no later page, and Down and Up move by a
    // whole page here.
    const QList<Key> keys = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2},
                             {Qt::Key_Home, 1},     {Qt::Key_End, 3},      {Qt::Key_Home, 1},     {Qt::Key_Down, 2},
                             {Qt::Key_Down, 3},     {Qt::Key_Up, 2},       {Qt::Key_Up, 1}};
    int pages = 0;
    QList<int> shown;
    // Context object for the timer: if the test returns before the timer has fired, scope is
    // destroyed and the timer with it, so the lambda cannot run on locals that are gone.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        QDialog* preview = shownPreview();
        if (!preview)
            return;
        auto* view = preview->findChild<QPrintPreviewWidget*>();
        preview->activateWindow();
        // Keyboard focus needs an active window. If the window never becomes active it is closed,
        // as otherwise showPreview would wait without end.
        if (!QTest::qWaitForWindowActive(preview))
            return preview->reject();
        // Lets events already queued run before the pages are counted and the keys sent.
        QCoreApplication::processEvents();
        pages = view->pageCount();
        for (const Key& k : keys) {
            // The focus widget is looked up again for each key, so a key goes wherever the one
            // before it left the focus, as it would for a user.
            QTest::keyClick(QApplication::focusWidget(), k.first);
            shown << view->currentPage();
        }
        preview->reject();
    });
    ASSERT_TRUE(ReportOutput::showPreview(renderer.document(), nullptr, pageLayout(renderer.entry().page)).ok);
    EXPECT_EQ(pages, 3);
    QList<int> expected;
    for (const Key& k : keys)
        expected << k.second;
    // Comparing whole lists also fails the test when the window never opened, since shown is then
    // empty.
    EXPECT_EQ(shown, expected);
}

// The preview is worked from the keyboard alone: Ctrl+P, Enter, or Tab to Print and Space print (here to
// a PDF file, chosen in the print dialog); Esc, or Tab to Close and Space, close it unprinted. The window
// and the PDF carry the report's Marathi title in Devanagari.
TEST_F(ReportOutputTest, ThePreviewPrintsToPdfFromTheKeyboard)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer; the print dialog would offer it first";
    using Key = std::pair<Qt::Key, Qt::KeyboardModifiers>;
    // The last field tells whether the keys should bring up the print dialog and leave a PDF. From
    // where the focus starts, one Tab reaches Print and two reach Close, and Space then presses
    // the button.
    const struct {
        const char* name;
        QList<Key> keys;
        bool prints;
    } cases[] = {
        {"ctrl-p", {{Qt::Key_P, Qt::ControlModifier}}, true},
        {"enter", {{Qt::Key_Return, Qt::NoModifier}}, true},
        {"tab-print", {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}}, true},
        {"esc", {{Qt::Key_Escape, Qt::NoModifier}}, false},
        {"tab-close",
         {{Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier}, {Qt::Key_Space, Qt::NoModifier}},
         false},
    };
    // The title starts with a blank, which the window title keeps. The expected Devanagari is made
    // by the converter itself, so this test checks that the title is carried through, not how it
    // is spelled.
    const QString legacyTitle = QStringLiteral(" dUQa baIla rijasTr irpaoT-");
    const QString title = legacyToUnicode(legacyTitle);
    ReportData data = sampleData();
    data.setParameter(ReportData::Title, legacyTitle);
    data.setRows(ReportData::DefaultRows,
                 {{{"MemberNo", "1"}, {"MemberName", "rmaoSa paTIla"}, {"NetBill", "1412.50"}}});
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(QStringLiteral("DudhBillRegister.rpt"), data).ok);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = path(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        QString windowTitle;
        bool asked = false;
        // Created anew for each case and the context of both timers. An inner timer still waiting
        // when the case ends is dropped with it and cannot act on the next case's window.
        QObject scope;
        // The inner timer has to be queued before the keys are sent. A key that prints opens the
        // modal print dialog, and keyClick does not return until that dialog closes, so only a
        // timer running in the dialog's own event loop can answer it.
        QTimer::singleShot(0, &scope, [&] {
            QDialog* preview = shownPreview();
            if (!preview)
                return;
            windowTitle = preview->windowTitle();
            preview->activateWindow();
            if (!QTest::qWaitForWindowActive(preview))
                return preview->reject();
            // The print dialog is answered as a user would: the file name typed, then Enter.
            QTimer::singleShot(0, &scope, [&] {
                // For keys that only close the preview there is no print dialog to find, and asked
                // stays false.
                auto* choose = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!choose) {
                    preview->reject();
                    return;
                }
                asked = true;
                choose->activateWindow();
                // The field is found by its object name in Qt's print dialog. If there is no such
                // field the dialog is dismissed, and the missing PDF fails the case.
                auto* file = choose->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (!file) {
                    choose->reject();
                    return;
                }
                file->setText(pdf);
                QTest::keyClick(file, Qt::Key_Return);
                // If Enter was not accepted the dialog is closed here, so that its event loop ends
                // and the key click can return.
                if (choose->isVisible())
                    choose->reject();
            });
            // With no focus widget set, the key goes to the window itself.
            for (const Key& k : c.keys)
                QTest::keyClick(preview->focusWidget() ? preview->focusWidget() : preview, k.first, k.second);
            // A window still open after the keys would keep showPreview from returning.
            if (preview->isVisible())
                preview->reject();
        });
        ASSERT_TRUE(ReportOutput::showPreview(renderer.document(), nullptr).ok);
        EXPECT_EQ(windowTitle, title);
        EXPECT_EQ(asked, c.prints);
        // The file name differs for each case, so a PDF from an earlier case cannot be mistaken
        // for this one's.
        EXPECT_EQ(QFileInfo::exists(pdf), c.prints);
        // An unprinted case has no PDF to look into, and the title check needs the pdfinfo tool.
        if (!c.prints || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            continue;
        EXPECT_EQ(pdfInfoTitle(pdf), title.trimmed()); // pdfinfo pads the field
        EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("1412.50")));
    }
}

// Without the printing and spreadsheet modules beside the program, previews, prints and exports say they
// could not be done and write nothing; PDF files need neither.
TEST_F(ReportOutputTest, MissingModulesFailEachDestinationCleanly)
{
    QTemporaryDir empty;
    // While this object lives, modules are looked for in the empty folder. It is declared after
    // that folder and so is destroyed first, before the folder itself is deleted.
    const ScopedLateModuleFolder missing(empty.path());
    // A null file marks a destination that needs no path.
    const struct {
        ReportDestination destination;
        bool ok;
        const char* file;
    } cases[] = {{ReportDestination::Preview, false, nullptr},
                 {ReportDestination::Printer, false, nullptr},
                 {ReportDestination::Spreadsheet, false, "out.xlsx"},
                 {ReportDestination::Pdf, true, "out.pdf"}};
    for (const auto& c : cases) {
        ReportRequest request;
        request.reportName = kSampleReport;
        request.data = sampleData();
        request.destination = c.destination;
        request.filePath = c.file ? path(c.file) : QString();
        // Columns are given to every destination, so the spreadsheet cannot fail for want of them
        // and its error comes from the missing module.
        request.columns = {{"Name", "name", ""}};
        const ReportResult result = ReportOutput::run(request);
        EXPECT_EQ(result.ok, c.ok) << int(c.destination);
        // Success and an empty error go together: a failure without a message counts as wrong, and
        // so does a success with one.
        EXPECT_EQ(result.error.isEmpty(), c.ok) << result.error.toStdString();
        if (c.file) {
            EXPECT_EQ(QFileInfo::exists(path(c.file)), c.ok) << c.file;
        }
    }
}
