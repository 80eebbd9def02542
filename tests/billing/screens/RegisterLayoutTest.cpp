/*
 * Checks the register reports below the screen level: the rows and totals gathered from the
 * database, the choice of report file, and the text the layouts produce. The tests add members,
 * bills, postings or payments, run the preparing step that writes the period, then fetch the
 * report data and hand it to a renderer. The older payments' register goes on to a PDF whose text
 * is read back, because cut figures or headings show up only on the printed page.
 */
#include "ShellFixture.h"

#include "billing/BillPrinting.h"
#include "billing/PreviousRegisters.h"
#include "exported/Exported.h"
#include "platform/files/InstallFolder.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportPageLayout.h"
#include "platform/reporting/ReportRenderer.h"
#include "support/Screens.h"

#include <QRegularExpression>

namespace kovrel::test {

using namespace billing;

namespace {

// The last stretch of a 31-day month, eleven days long; the rows meant to fall outside are dated
// up to 20 January or from 2 February.
const QDate kFrom(2026, 1, 21);
const QDate kTo(2026, 1, 31);

// The register data as the screens render it.
using RegisterLayoutTest = RegisterScreenBase;

} // namespace

// The bill register lists the open company's bills lying wholly inside the period for the range, in
// the file the format list and the dues box choose.
TEST_F(RegisterLayoutTest, BillRegisterFiltersAndFiles)
{
    addMember(1, QStringLiteral("a"), 0);
    // These first two bills are the ones that must remain: 300 + 200 gives the net total of
    // 500.00, and just this one carries dues, so the dues list has one row.
    addBill(1, 1, kFrom, kTo, 300, 12);
    addBill(2, 2, kFrom, kTo, 200, 0);
    // Inside the period, but member 3 is beyond the range 1 to 2, so neither its 100 nor its dues
    // may count.
    addBill(3, 3, kFrom, kTo, 100, 5);
    addBill(1, 4, QDate(2026, 1, 11), QDate(2026, 1, 20), 90, 0); // before the period
    addBill(2, 5, kFrom, kTo, 70, 0, 2);                          // another company
    addBill(2, 6, kFrom, kTo, 70, 0, 0);                          // stray: removed
    // Preparing changes the tables: it deletes the bills stored under company 0 and writes the
    // period to ReportDates.
    prepareBillRegister(db(), range(kFrom, kTo, 1, 2));
    EXPECT_EQ(count(QStringLiteral("DudhBillTable"), QStringLiteral("CompanyId = 0")), 0);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), (QStringList{"1|2026-01-21|2026-01-31"}));
    const ReportData d = billRegisterData(db(), range(kFrom, kTo, 1, 2));
    ASSERT_EQ(d.rows().size(), 2);
    EXPECT_EQ(d.totals.value(QStringLiteral("NetBill")).toString(), QStringLiteral("500.00"));
    EXPECT_EQ(d.rows(QStringLiteral("dues")).size(), 1);

    // The dues box outweighs the format: "namaunaa 2" gives the cow-only file without it and the
    // dues file with it. A format that is not in the list falls back to the first file.
    const struct {
        const char* format;
        bool dues;
        const char* file;
    } files[] = {
        {"namaunaa 1", false, "DudhBillRegister.rpt"},
        {"namaunaa 2", false, "DudhBillRegisterReportCowOnly.rpt"},
        {"namaunaa 3", false, "DudhBillRegisterCenterwise.rpt"},
        {"namaunaa 2", true, "AllYeneYadi.rpt"},
        {"anything", false, "DudhBillRegister.rpt"},
    };
    for (const auto& f : files)
        EXPECT_EQ(billRegisterReport(QString::fromLatin1(f.format), f.dues), QString::fromLatin1(f.file)) << f.format;

    // Every layout of the register screen renders from its data.
    ReportRenderer renderer;
    // The same data feeds all four layouts, and the first bill's 300.00 has to appear in each.
    for (const char* name : {"DudhBillRegister.rpt", "DudhBillRegisterReportCowOnly.rpt",
                             "DudhBillRegisterCenterwise.rpt", "AllYeneYadi.rpt"}) {
        ASSERT_TRUE(renderer.render(QString::fromLatin1(name), d)) << name;
        EXPECT_TRUE(renderer.toPlainText().contains(QStringLiteral("300.00"))) << name;
    }
}

// The personal advance statement lists the first member's advance account over the period.
TEST_F(RegisterLayoutTest, PersonalAdvanceStatement)
{
    addMember(3, QStringLiteral("c"), 300);
    // Dated before the period, so this 100 becomes the opening balance instead of a line of its
    // own date.
    post(QDate(2026, 1, 5), 301, 1, 100);
    post(QDate(2026, 1, 22), 301, 1, 50, 2);
    // The accounts are swapped here, 301 in second place, so the 20 lowers the advance and is
    // shown as -20.00.
    post(QDate(2026, 1, 25), 1, 301, 20, 3);
    // After the period; if it were counted, the total would be 1129 instead of 130.
    post(QDate(2026, 2, 2), 301, 1, 999, 4);
    const RegisterRange r = range(kFrom, kTo, 3, 0);
    preparePersonalAdvanceStatement(db(), r);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), (QStringList{"1|2026-01-21|2026-01-31"}));
    const ReportData d = personalAdvanceData(db(), r);
    EXPECT_EQ(d.parameter(QStringLiteral("opening")), QStringLiteral("100.00"));
    // One row more than the two postings inside the period. The total is 100 + 50 - 20 = 130.00.
    ASSERT_EQ(d.rows().size(), 3);
    EXPECT_EQ(d.rows()[2].value(QStringLiteral("advance")).toString(), QStringLiteral("-20.00"));
    EXPECT_EQ(d.totals.value(QStringLiteral("total")).toString(), QStringLiteral("130.00"));
    ReportRenderer renderer;
    ASSERT_TRUE(renderer.render(kPersonalAdvanceReport, d));
    EXPECT_TRUE(renderer.toPlainText().contains(QStringLiteral("130.00")));
}

// The older payments' register prints on its page with every figure, date and heading whole, and with the
// totals of its columns: upright in a smaller type, across the page as it was.
TEST_F(RegisterLayoutTest, OlderPaymentRegisterPrintsWholeFiguresAndTotals)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    // The amounts differ by member, 3482 and 3483, while the deduction is 1234.5 for both, so the
    // nets are 2247.50 and 2248.50. Four-digit figures with decimals put the column widths to the
    // test.
    for (qint64 n : {1, 2}) {
        addMember(n, QStringLiteral("maombar"), 0);
        db().execute(
            QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                           "MemberName, Animal, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                           "ThevKapatCow, ThevKapatBuff, PreviousAdvance) VALUES (1, ?, ?, ?, ?, ?, 'naava', "
                           "'gaaya', ?, 1234.5, ?, 2345.75, 4567.25, 1020.5, 0, 0)"),
            {kFrom, kTo, kTo, n, n, 3481 + n, 3481 + n - 1234.5});
    }
    for (const bool upright : {true, false}) {
        SCOPED_TRACE(upright ? "upright" : "across");
        PreviousRegisterInput in;
        in.type = QStringLiteral("PR");
        in.range = range(kFrom, kTo, 1, 5);
        in.yearFrom = QDate(2025, 4, 1);
        in.portrait = upright;
        // The run comes before the data is fetched; its result says whether payments were found
        // and names the report file to render.
        const PreviousRegisterResult r = runPreviousModelRegister(db(), in);
        ASSERT_TRUE(r.found);
        ReportRenderer renderer;
        ASSERT_TRUE(renderer.render(r.report, previousRegisterData(db(), in)).ok);
        const QString pdf = installPath(QStringLiteral("older-register.pdf"));
        // The page comes from the rendered report's own entry, so the upright and the across
        // variant are each printed on the page meant for them.
        ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf, pageLayout(renderer.entry().page)).ok);
        const QString text = pdfText(pdf);
        const QStringList lines = text.split(u'\n');
        // Gives the first line that begins with the pattern, leading blanks aside, with runs of
        // spaces reduced to one. If there is none it gives an empty string, and the checks on its
        // figures then fail.
        const auto lineWith = [&](const QString& start) {
            for (const QString& l : lines)
                if (QRegularExpression(QStringLiteral("^\\s*") + start).match(l).hasMatch())
                    return l.simplified();
            return QString();
        };
        // One member's row on one line: number, paid date, amount, other deductions, net, previous and current.
        const QString row = lineWith(QStringLiteral("1 "));
        // Looked for in a single line, so a figure that wraps or is cut fails the test. The
        // 2247.50 is 3482.00 - 1234.50.
        for (const char* figure : {"31/01/2026", "3482.00", "1234.50", "2247.50", "2345.75", "4567.25"})
            EXPECT_TRUE(row.contains(QString::fromLatin1(figure))) << figure << "\n" << text.toStdString();
        for (const char* heading : {"Amount", "Deposit", "Previous", "Current", "Advance", "Grocery"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading << "\n" << text.toStdString();
        const QString totals = lineWith(QStringLiteral("Total"));
        // "Total 2" counts the two members. The sums are 3482 + 3483 = 6965.00, twice 1234.50 =
        // 2469.00, 2247.50 + 2248.50 = 4496.00, and the two balances doubled, 4691.50 and 9134.50.
        for (const char* figure : {"Total 2", "6965.00", "2469.00", "4496.00", "4691.50", "9134.50"})
            EXPECT_TRUE(totals.contains(QString::fromLatin1(figure))) << figure << "\n" << text.toStdString();
    }
}

} // namespace kovrel::test
