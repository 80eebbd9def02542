/*
 * Follows a report from its name to the finished document and checks the stages on the way.
 * ReportCatalog turns a report name into a layout file and a page, ReportRenderer fills that
 * layout from a ReportData and keeps the outcome as a QTextDocument, and the tests read it back as
 * table cells, plain text, cell formats or title. Several tests change their own copy of
 * sampleData(); those that call renderLayout() hand over the layout text directly and need no
 * catalog entry. Failures are read from the ReportResult, by its flag and often by its error text.
 */
#include "ReportTestData.h"

#include "platform/reportdata/ReportCatalog.h"
#include "platform/reporting/ReportPageLayout.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/text/LegacyText.h"
#include "platform/font/MarathiFont.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace kovrel;
using kovrel::test::kSampleReport;
using kovrel::test::sampleData;
using kovrel::test::sampleRow;

namespace {

using Rows = QList<QStringList>;

// Looks only at the frames directly under the root, so a table nested inside another is not found.
// The pointer belongs to the document and is good only while that document lives unchanged;
// callers assert that it is not null before using it.
QTextTable* firstTable(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

} // namespace

TEST(ReportRenderer, SampleShowsHeadingRowsInOrderAndTotals)
{
    ReportRenderer renderer;
    const ReportResult result = renderer.render(kSampleReport, sampleData());
    ASSERT_TRUE(result.ok) << result.error.toStdString();

    const QString text = renderer.toPlainText();
    // Text stored in legacy keys is expected back in the same keys: the body of the document is
    // not converted to Devanagari.
    EXPECT_TRUE(text.contains("EaIrama dUQa saMsqaa"));
    EXPECT_TRUE(text.contains("Milk purchase register"));
    EXPECT_TRUE(text.contains("01/04/2024 to 10/04/2024"));

    // The totals row has three cells against four in the rows above it, so its amount sits at
    // index 2 and not 3. The third name must come back with its & and angle brackets as plain
    // characters.
    const Rows expected = {
        {"No.", "Name", "Litres", "Amount"}, {"1", "Ramesh Patil", "12.50", "1,412.50"},
        {"2", "gaaya", "8.00", "264.00"},    {"3", "Sita & Sons <Dairy>", "4.25", "140.25"},
        {"Total", "24.75", "1,816.75"},
    };
    EXPECT_EQ(reportTableCells(renderer.document()), expected);
    EXPECT_EQ(renderer.document().metaInformation(QTextDocument::DocumentTitle), "Milk purchase register");
}

TEST(ReportRenderer, SampleAlignsAmountsRight)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    QTextTable* table = firstTable(renderer.document());
    ASSERT_NE(table, nullptr);
    // Row 0 is the heading, so row 1 is the first member; columns 2 and 3 are litres and amount.
    // The flag is tested with & because alignment() can carry other bits beside AlignRight.
    for (int column : {2, 3}) {
        const QTextCursor cell = table->cellAt(1, column).firstCursorPosition();
        EXPECT_TRUE(cell.blockFormat().alignment() & Qt::AlignRight) << "column " << column;
    }
    // The name column is the counter-check: without it a layout that pushed all its cells to the
    // right would pass.
    EXPECT_FALSE(table->cellAt(1, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight);
}

TEST(ReportRenderer, SampleWithNoRowsSaysSoAndKeepsTotals)
{
    ReportData data = sampleData();
    // The empty list replaces the three sample rows. Totals are held apart from the rows, so they
    // are replaced too, or the sample's 24.75 and 1,816.75 would still be there.
    data.setRows(ReportData::DefaultRows, {});
    data.totals = {{"litres", "0.00"}, {"amount", "0.00"}};
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, data).ok);
    // With no rows the body still holds one line, a single cell with the message, between the
    // heading and the totals.
    const Rows expected = {{"No.", "Name", "Litres", "Amount"}, {"No entries."}, {"Total", "0.00", "0.00"}};
    EXPECT_EQ(reportTableCells(renderer.document()), expected);
}

// Marathi cells are drawn in the display font, other cells are not.
TEST(ReportRenderer, MarathiClassSelectsDisplayFont)
{
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    QTextTable* table = firstTable(renderer.document());
    ASSERT_NE(table, nullptr);
    // After the step past the first character, charFormat() describes the character just before
    // the cursor, which is the first one of the cell. The cell must hold text, or the step would
    // leave it.
    const auto familiesAt = [&](int row, int column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        cursor.movePosition(QTextCursor::NextCharacter);
        return cursor.charFormat().fontFamilies().toStringList();
    };
    // Row 2 is the member stored as "gaaya". Its name takes the display font while the code beside
    // it does not, so the font is chosen by cell and not by row.
    EXPECT_TRUE(familiesAt(2, 1).contains(marathiFontFamily()));
    EXPECT_FALSE(familiesAt(2, 0).contains(marathiFontFamily()));
}

// Stored text never becomes markup: it shows exactly as stored, in cells and in parameters.
TEST(ReportRenderer, EscapesEveryValue)
{
    // Each value breaks in its own way if it is not escaped exactly once: "&amp;" would show as
    // "&", the closing tags would end the table early, and "{{title}}" would be replaced if
    // filled-in text were read again as a layout.
    const QString values[] = {"<&>", "<b>bold</b>", "a\"b'c", "&amp;", "</td></tr></table>x", "{{title}}"};
    for (const QString& value : values) {
        ReportData data = sampleData();
        data.setParameter(ReportData::Title, value);
        // The same value goes in as title and as member name, so one rendering covers a parameter
        // and a cell.
        data.setRows(ReportData::DefaultRows, {sampleRow("1", value, "1.00", "2.00")});
        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(kSampleReport, data).ok) << value.toStdString();
        const Rows cells = reportTableCells(renderer.document());
        // Row 0 is the heading and the value is in row 1, so two rows must exist before cells[1]
        // is read.
        ASSERT_GE(cells.size(), 2) << value.toStdString();
        EXPECT_EQ(cells[1], QStringList({"1", value, "1.00", "2.00"})) << value.toStdString();
        EXPECT_TRUE(renderer.toPlainText().contains(value)) << value.toStdString();
        EXPECT_EQ(renderer.document().metaInformation(QTextDocument::DocumentTitle), value);
    }

    ReportRenderer renderer;
    ReportData data;
    data.setParameter("v", "<&>");
    ASSERT_TRUE(renderer.renderLayout("<p>{{v}}</p>", data).ok);
    // The plain text checks above see the value after the markup has been read; html() shows the
    // escaped form itself.
    EXPECT_TRUE(renderer.html().contains("&lt;&amp;&gt;"));
}

// Empty text and NULL leave a section out; any other value, "0" included, keeps it.
TEST(ReportRenderer, SectionsTreatEmptyAndNullAsAbsent)
{
    // A bool decides by its own value: false drops the section although its text would be "false",
    // and true keeps it while {{period}} inside prints nothing, giving "[P:]". The two null cases
    // differ in that one has no type and the other is a null string.
    const struct {
        QVariant value;
        QString expected;
    } cases[] = {
        {QVariant(), "[]"},      {QVariant(QMetaType(QMetaType::QString)), "[]"}, {QString(""), "[]"},
        {QString("0"), "[P:0]"}, {QString("Apr 2024"), "[P:Apr 2024]"},           {false, "[]"},
        {true, "[P:]"},
    };
    for (const auto& c : cases) {
        ReportData data;
        data.setParameter("period", c.value);
        ReportRenderer renderer;
        // The brackets stand outside the section, so a section left out gives "[]", which cannot
        // be mistaken for a layout that printed nothing.
        ASSERT_TRUE(renderer.renderLayout("<p>[{{#period}}P:{{period}}{{/period}}]</p>", data).ok);
        EXPECT_EQ(renderer.toPlainText(), c.expected) << c.value.toString().toStdString();
    }
}

TEST(ReportRenderer, ListParametersAndSeveralRowLists)
{
    ReportData data;
    // A parameter that holds a list repeats its section once per map, and inside it {{label}} and
    // {{value}} are taken from the current map. Row lists work the same way under the name given
    // to setRows(), and a total is reached as totals.litres.
    data.setParameter("filters", QVariantList{QVariantMap{{"label", "Route"}, {"value", "2"}},
                                              QVariantMap{{"label", "Shift"}, {"value", "sakaL"}}});
    data.setRows("cow", {{{"n", "c1"}}, {{"n", "c2"}}});
    data.setRows("buffalo", {{{"n", "b1"}}});
    data.setTotal("litres", "9.50");
    ReportRenderer renderer;
    const ReportResult result = renderer.renderLayout(
        "<p>{{#filters}}{{label}}={{value}};{{/filters}}</p><p>{{#cow}}{{n}},{{/cow}}|{{#buffalo}}{{n}},{{/buffalo}}"
        "|{{totals.litres}}</p>",
        data);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The line break comes from the two paragraphs, and "c1,c2," shows that rows keep the order
    // they were given in.
    EXPECT_EQ(renderer.toPlainText(), "Route=2;Shift=sakaL;\nc1,c2,|b1,|9.50");
}

TEST(ReportRenderer, BrokenLayoutIsAnErrorAndLeavesNoDocument)
{
    ReportRenderer renderer;
    // A good rendering comes first, so that the empty html and text below prove the failure
    // cleared the earlier document. The layout that follows opens {{#rows}} and never closes it.
    ASSERT_TRUE(renderer.render(kSampleReport, sampleData()).ok);
    const ReportResult result = renderer.renderLayout("<p>{{#rows}}{{name}}</p>", sampleData());
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(renderer.html().isEmpty());
    EXPECT_TRUE(renderer.toPlainText().isEmpty());
}

// Names match as spelled; only a folder in front of the name is ignored.
TEST(ReportCatalog, LooksUpNamesExactly)
{
    // Both kinds of slash end a folder. Case, inner blanks, leading or trailing blanks and the
    // extension all count, so "ReportSample.rpt " with a blank at the end is a different name.
    const struct {
        const char* requested;
        bool found;
    } cases[] = {
        {"ReportSample.rpt", true},
        {"C:\\Merovan Works\\KovrelPlus\\ReportSample.rpt", true},
        {"/opt/kovrel/ReportSample.rpt", true},
        {"reportsample.rpt", false},
        {"REPORTSAMPLE.RPT", false},
        {"ReportSample.rpt ", false},
        {" ReportSample.rpt", false},
        {"Report Sample.rpt", false},
        {"ReportSample", false},
        {"ReportSample.html", false},
        {"", false},
    };
    for (const auto& c : cases) {
        ReportEntry entry;
        const ReportResult result = ReportCatalog::builtIn().find(c.requested, &entry);
        EXPECT_EQ(result.ok, c.found) << c.requested;
        if (c.found) {
            EXPECT_EQ(entry.layoutFile, "ReportSample.html");
        } else {
            // The message carries the name as reportNameOf() gives it, not necessarily the whole
            // requested path.
            EXPECT_TRUE(result.error.contains(ReportCatalog::reportNameOf(c.requested))) << result.error.toStdString();
        }
    }
}

TEST(ReportCatalog, UnknownReportRendersNothing)
{
    ReportRenderer renderer;
    const ReportResult result = renderer.render("ReportNoSuch.rpt", sampleData());
    EXPECT_FALSE(result.ok);
    // The whole message is compared, so a change of its wording has to be made here too.
    EXPECT_EQ(result.error, "The report \"ReportNoSuch.rpt\" is not in the report catalog.");
    EXPECT_TRUE(renderer.toPlainText().isEmpty());
}

TEST(ReportCatalog, ListedLayoutMissingIsAnError)
{
    ReportCatalog catalog;
    // Parsing accepts an entry whose layout does not exist; the lack shows only on rendering, and
    // the error then names the layout file and not just the report.
    ASSERT_TRUE(ReportCatalog::parse("ReportGone.rpt\tReportGone.html\n", &catalog).ok);
    ReportRenderer renderer(catalog);
    const ReportResult result = renderer.render("ReportGone.rpt", sampleData());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains("ReportGone.html"));
}

// Every report the program ships resolves to a layout that loads, parses and never prints a value
// unescaped.
TEST(ReportCatalog, EveryBuiltInLayoutIsUsable)
{
    const ReportCatalog& catalog = ReportCatalog::builtIn();
    ASSERT_TRUE(catalog.status().ok) << catalog.status().error.toStdString();
    // An empty catalog would let the loop below pass without checking anything.
    ASSERT_FALSE(catalog.entries().isEmpty());
    for (const ReportEntry& entry : catalog.entries()) {
        QString layout;
        const ReportResult loaded = ReportRenderer::loadLayout(entry.layoutFile, &layout);
        ASSERT_TRUE(loaded.ok) << loaded.error.toStdString();
        const ReportResult parsed = ReportRenderer::checkLayout(layout);
        EXPECT_TRUE(parsed.ok) << entry.layoutFile.toStdString() << ": " << parsed.error.toStdString();
        // Triple braces and {{& are the two Mustache forms that print a value without escaping it,
        // so neither may appear in a layout.
        EXPECT_FALSE(layout.contains("{{{") || layout.contains("{{&")) << entry.layoutFile.toStdString();
    }
}

// A table that opens with a heading row holds it in a <thead>, which the document repeats at the top of
// every page the table runs onto.
TEST(ReportCatalog, EveryHeadingRowIsRepeatedOnEachPage)
{
    // Matches a table whose first row opens with a <th>, directly or inside a <tbody>, with
    // template tags allowed between the <tr> and the <th>. "<table><tr><th>" matches and is
    // reported; in "<table><thead><tr><th>" the <thead> stands where only blanks or <tbody> may,
    // so it does not.
    static const QRegularExpression bareHeading(
        QStringLiteral(R"(<table[^>]*>\s*(?:<tbody>\s*)?<tr[^>]*>\s*(?:\{\{[^}]*\}\}\s*)*<th)"),
        QRegularExpression::CaseInsensitiveOption);
    for (const ReportEntry& entry : ReportCatalog::builtIn().entries()) {
        QString layout;
        ASSERT_TRUE(ReportRenderer::loadLayout(entry.layoutFile, &layout).ok);
        EXPECT_FALSE(bareHeading.match(layout).hasMatch()) << entry.layoutFile.toStdString();
    }
}

TEST(ReportCatalog, ParseKeepsNamesAsSpelledAndReadsPages)
{
    ReportCatalog catalog;
    // The comment line and the blank line are skipped. Fields are split at tabs, so a name may
    // contain blanks, and with these line ends a carriage return that was kept would land in the
    // page text.
    const char* text = "# name\tlayout\tpage\r\n"
                       "\r\n"
                       "MilkReceiptZorveni Epson LX 300.rpt\tReceipt.html\t80x200mm\r\n"
                       "MilkPaymentsRegisterLandscape.rpt\tRegister.html\tA4 landscape\r\n";
    const ReportResult result = ReportCatalog::parse(text, &catalog);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    ReportEntry entry;
    ASSERT_TRUE(catalog.find("MilkReceiptZorveni Epson LX 300.rpt", &entry).ok);
    EXPECT_EQ(entry.layoutFile, "Receipt.html");
    EXPECT_NEAR(pageLayout(entry.page).fullRect(QPageLayout::Millimeter).width(), 80.0, 0.01);
    // One blank fewer, "LX300" for "LX 300", is another name and finds nothing.
    EXPECT_FALSE(catalog.find("MilkReceiptZorveni Epson LX300.rpt", &entry).ok);
    ASSERT_TRUE(catalog.find("MilkPaymentsRegisterLandscape.rpt", &entry).ok);
    EXPECT_EQ(pageLayout(entry.page).orientation(), QPageLayout::Landscape);
}

TEST(ReportCatalog, ParseRejectsMalformedLinesWithTheirNumber)
{
    const char* texts[] = {
        "Good.rpt\tGood.html\nNoTab.rpt\n",
        "Good.rpt\tGood.html\nEmptyLayout.rpt\t\n",
        "Good.rpt\tGood.html\nMany.rpt\ta.html\tA4\textra\n",
        "Good.rpt\tGood.html\nPage.rpt\ta.html\tA3\n",
        "Good.rpt\tGood.html\nGood.rpt\tOther.html\n",
        "Good.rpt\tGood.html\n\tNameless.html\n",
    };
    for (const char* text : texts) {
        ReportCatalog catalog;
        const ReportResult result = ReportCatalog::parse(text, &catalog);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_TRUE(result.error.contains("line 2")) << result.error.toStdString();
    }
}

TEST(ReportPage, ReadsPageTexts)
{
    // No text means A4 portrait, and case does not matter. "landscape" swaps the sides, so Legal
    // comes out as 355.6 by 215.9. A custom size needs both numbers and the unit, and can be
    // refused even when well formed, as 5x5mm is.
    const struct {
        const char* text;
        bool ok;
        double widthMm;
        double heightMm;
    } cases[] = {
        {"", true, 210, 297},
        {"A4", true, 210, 297},
        {"a4 Landscape", true, 297, 210},
        {"A5", true, 148, 210},
        {"Legal landscape", true, 355.6, 215.9},
        {"80x200mm", true, 80, 200},
        {"76.2x150mm", true, 76.2, 150},
        {"A3", false, 0, 0},
        {"80x200", false, 0, 0},
        {"x200mm", false, 0, 0},
        {"5x5mm", false, 0, 0},
        {"A4 sideways", false, 0, 0},
        {"A4 landscape landscape", false, 0, 0},
    };
    for (const auto& c : cases) {
        ReportPage parsed;
        EXPECT_EQ(parseReportPage(c.text, &parsed), c.ok) << c.text;
        if (!c.ok)
            continue;
        const QPageLayout page = pageLayout(parsed);
        const QRectF full = page.fullRect(QPageLayout::Millimeter);
        EXPECT_NEAR(full.width(), c.widthMm, 0.5) << c.text;
        EXPECT_NEAR(full.height(), c.heightMm, 0.5) << c.text;
        // The margins must leave some width to print on, which matters most for the narrow 76.2 mm
        // page.
        EXPECT_GT(page.paintRect(QPageLayout::Millimeter).width(), 0) << c.text;
    }
}

// A window bar and a PDF's title cannot take the display font: a layout whose title is Marathi gives
// its document the title in Devanagari; one with an English title keeps it as it is.
TEST(ReportRenderer, DocumentTitleIsDevanagariWhereTheTitleIsMarathi)
{
    const QString legacy = QStringLiteral(" dUQa baIla rijasTr irpaoT-");
    const QString devanagari = legacyToUnicode(legacy);
    // If the conversion gave the text back unchanged, the Marathi cases below would pass without
    // any title having been converted.
    ASSERT_NE(devanagari, legacy);
    const struct {
        const char* report;
        QString title;
        QString expected;
    } cases[] = {
        {"DudhBillRegister.rpt", legacy, devanagari},
        {"UchalBalanceStatement.rpt", legacy, devanagari},
        {"PersonalUchal.rpt", legacy, devanagari},
        {"ReportListMembers.rpt", legacy, devanagari},
        {"SankalanReport.rpt", legacy, devanagari},
        {"ReportSample.rpt", QStringLiteral("Milk purchase register"), QStringLiteral("Milk purchase register")},
    };
    // The legacy text is made of ordinary Latin characters, so it cannot be told from English by
    // its characters; the report decides. The sample report has an English title and must keep it
    // letter for letter.
    for (const auto& c : cases) {
        ReportData data = sampleData();
        data.setParameter(ReportData::Title, c.title);
        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(QString::fromLatin1(c.report), data).ok) << c.report;
        EXPECT_EQ(renderer.document().metaInformation(QTextDocument::DocumentTitle), c.expected) << c.report;
    }
}
