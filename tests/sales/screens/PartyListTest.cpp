/*
 * Checks the debtors and creditors lists from the menu's report type to the printed page. The type
 * picks the list and its title, the screen's button fills a scratch table and prints from a date
 * within the year, and the same report data can be rendered to a PDF file. One test opens the
 * screen through the registry, which needs the sales screens registered first.
 */
#include "SalesScreenFixture.h"
#include "../PartyListData.h"

#include "accounts/Journal.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "sales/PartyLists.h"
#include "sales/screens/SalesScreens.h"
#include "sales/screens/frmReportRemPayment.h"
#include "support/Modal.h"
#include "support/HandOvers.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace sales;

// Puts the party accounts and their bookings under the screen fixture, so forms and direct calls
// see the same balances.
class PartyListTest : public PartyListData<SalesScreenTest> {};

// A debtor's balance is opening plus debit less credit: d1 has 1000 + 300 - 200 = 1100, and an
// overpaid party stays listed with -40.
TEST_F(PartyListTest, TheScreenPrintsTheListOfTheMenusReportType)
{
    registerSalesScreens();
    QStringList previewed;
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed.append(d.toPlainText()); });
    frmReportRemPayment f(nullptr, reportTypeOf(QStringLiteral("DebitorsList")));
    showScreen(f);
    EXPECT_EQ(f.lblRptName->text(), partyListTitle(PartyList::Debtors));
    // The date box offers 1 April of the year each time it is entered.
    f.MBDate->setFocus();
    settle();
    EXPECT_EQ(f.MBDate->legacyText(), "01/04/2026");
    // Set after the box has been entered, because entering it puts 1 April back over whatever it
    // held.
    f.MBDate->setLegacyText(QStringLiteral("05/06/2026"));
    // Leftover rows, which the run has to clear: the comparison below expects exactly three.
    db().execute(QStringLiteral("INSERT INTO VendorRemainingPayment (CompanyID, Vd_Code) VALUES (5, 1), (0, 2)"));
    f.CmdReport->click();
    settle();
    // The scratch list holds this list only.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("VendorRemainingPayment")),
              QStringList({"1|201|d1||||1000|300|200|1100", "1|204|d4 over||||0|0|40|-40", "1|205|adv||||50|0|0|50"}));
    ASSERT_EQ(previewed.size(), 1);
    // 1110.00 is the sum of the three balances, 1100 - 40 + 50.
    for (const char* shown : {"05/06/2026", "d1", "1100.00", "-40.00", "adv", "1110.00"})
        EXPECT_TRUE(previewed.first().contains(QString::fromLatin1(shown))) << shown << previewed.first().toStdString();
    EXPECT_FALSE(previewed.first().contains(QStringLiteral("c1")));
    // A date outside the year is refused at the button too: nothing prints.
    f.MBDate->setLegacyText(QStringLiteral("05/06/2030"));
    f.CmdReport->click();
    settle();
    EXPECT_EQ(previewed.size(), 1);
    ReportOutput::setPreviewHook({});
}

// Builds the request by hand, without a form, and so covers the path from balances to file.
TEST_F(PartyListTest, TheListRendersToPdf)
{
    // The directory and the file in it are removed when this object goes out of scope.
    QTemporaryDir dir;
    ReportRequest r;
    r.reportName = QStringLiteral("VendorRemainingPayment.rpt");
    r.data = partyListReport(partyBalances(db(), PartyList::Creditors, day, QStringLiteral("Sundry Debtors"),
                                           QStringLiteral("Sundry Creditors")),
                             QStringLiteral("saMsqaa"), partyListTitle(PartyList::Creditors),
                             QStringLiteral("05/06/2026"));
    r.destination = ReportDestination::Pdf;
    r.filePath = dir.filePath(QStringLiteral("list.pdf"));
    const ReportResult result = ReportOutput::run(r);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    QFile pdf(r.filePath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first five bytes are the signature of a PDF file, which an empty or plain text file
    // would lack.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
} // namespace kovrel::test

namespace kovrel::test {
namespace {

TEST_F(PartyListTest, TheMenusHandOverChoosesTheList)
{
    registerSalesScreens();
    for (const char* type : {"DebitorsList", "CreditorsList"}) {
        HandOver h;
        h.reportType = QString::fromLatin1(type);
        QString shown;
        // Has to be set up before the screen is opened, because a modal call does not return until
        // the dialog closes. The callback reads the title and rejects the dialog to let it return.
        onNextModal([&](QWidget* w) {
            shown = static_cast<frmReportRemPayment*>(w)->lblRptName->text();
            static_cast<QDialog*>(w)->reject();
        });
        EXPECT_EQ(ScreenRegistry::openModal(QStringLiteral("frmReportRemPayment"), h), ScreenRegistry::Opened::Shown);
        // Should the callback not run, the text would stay empty and fail this comparison.
        EXPECT_EQ(shown, partyListTitle(partyListOf(QString::fromLatin1(type)))) << type;
    }
}

} // namespace
} // namespace kovrel::test
