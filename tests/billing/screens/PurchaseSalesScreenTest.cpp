/*
 * Drives the purchase and sales report screen by keystrokes against a small set of rows, and
 * checks what it writes to the tables and what it previews. The fixture lays down rows inside and
 * outside the period of 1 to 10 April 2026, and a preview hook collects the plain text of the
 * reports in place of a visible preview. The tests reach the screen through the main menu, open it
 * directly by report type, or open it as the previous edition, then type the dates and print.
 * Table contents are compared as well as the text, since the runs leave their period and copied
 * rows in the database.
 */
#include "ShellFixture.h"
#include "core/DateText.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmAppDate.h"
#include "platform/reporting/ReportOutput.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/frmReportPurchaseSales.h"
#include "support/Drive.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/HandOvers.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

namespace kovrel::test {
namespace {

using namespace drive;

class PurchaseSalesScreenTest : public BillingScreenTest {
protected:
    void SetUp() override
    {
        BillingScreenTest::SetUp();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        using namespace collection;
        // Of the two pourings this one lies in the period, so a milk purchase run copies one row
        // and shows 300.00.
        addPouring(1, from, Morning, 1, Cow, 10, 4.0, 30, 300);
        addPouring(2, from.addDays(20), Morning, 1, Cow, 7, 4.0, 30, 210); // after the period
        // A sale of 222 on the second day, inside both the April period and the longer one typed
        // in the previous edition's test.
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, Animal, "
                           "Liters, Amount) VALUES (1, ?, ?, 1, 'gaaihk', ?, 6, 222)"),
            {from.addDays(1), Morning, Cow});
        // Dated the first day; its 75 is the figure looked for in the daily summary.
        db().execute(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranType, Amount) VALUES "
                                    "(1, ?, ?, 75)"),
                     {from, QStringLiteral("raoK iva\u00CBI")});
        // Three bills with distinct totals, so the text tells which were taken: 444 lies in the
        // period, 555 is dated 20 days after its start, and 666 belongs to company 999, whose rows
        // must be gone after the runs.
        db().execute(
            QStringLiteral("INSERT INTO InwardMaster (CompanyID, Out_Bill_No, Out_Sales_Date, Out_Total_Amt) VALUES "
                           "(1, 4, ?, 444), (1, 5, ?, 555), (999, 6, ?, 666)"),
            {from, from.addDays(20), from});
    }
    void TearDown() override
    {
        // The hook holds this fixture's pointer, so it is cleared before the fixture goes away.
        ReportOutput::setPreviewHook({});
        BillingScreenTest::TearDown();
    }
    // The period typed by keys, then Enter on the print button.
    void printByKeys(frmReportPurchaseSales& s)
    {
        // An ASSERT that fails here leaves this helper alone, not the test that called it.
        ASSERT_EQ(focused(), s.MaskFromDate);
        enter(QStringLiteral("01042026"));
        ASSERT_EQ(focused(), s.MaskToDate);
        enter(QStringLiteral("10042026"));
        ASSERT_EQ(focused(), s.cmdPrint);
        key(Qt::Key_Return);
    }
    QStringList previewed;
};

// "MP" and "MS" from their entries of edition PS's milk reports: the title handed over, the period's rows
// copied, the period written, the report previewed.
TEST_F(PurchaseSalesScreenTest, MilkReportsFromTheirMenuEntries)
{
    // The menu opens its entries through the registry, so the report screens have to be registered
    // first.
    registerReportsScreens();
    runtime().gEditionCode = QStringLiteral("PS");
    // Set before the menu is built, because the date dialog is modal and would otherwise wait for
    // a user.
    onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
    auto menu = std::make_unique<MainMenuFrm>();
    menu->show();
    menu->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu.get()));
    // Works on whichever list has the focus at the time of the call, so the menu window must be
    // active and the wanted list already open.
    const auto choose = [&](const QString& entry) {
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        ASSERT_TRUE(list);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry.toStdString();
        // At most one of the two loops runs, depending on whether the entry lies below or above
        // the current row.
        while (list->currentRow() < list->row(found.first()))
            key(Qt::Key_Down);
        while (list->currentRow() > list->row(found.first()))
            key(Qt::Key_Up);
        key(Qt::Key_Return);
    };
    struct Case {
        QString entry;
        QString type;
        QString copy;
        QString shown;
    };
    // One row is expected in the copy table for both types: the second pouring, of 210, is outside
    // the period, and there is a single sale.
    const Case cases[] = {
        {QStringLiteral("dUQa KrodI irpaoT-"), QStringLiteral("MP"), QStringLiteral("MilkCollectionsTemp"),
         QStringLiteral("300.00")},
        {QStringLiteral("dUQa iva\u00CBI irpaoT-"), QStringLiteral("MS"), QStringLiteral("MilkSalesTemp"),
         QStringLiteral("222.00")},
    };
    // Opens the list that holds both entries; the loop then chooses from it twice.
    choose(QStringLiteral("dUQa irpaoT-"));
    for (const Case& c : cases) {
        previewed.clear();
        QString title;
        // Armed before the entry is chosen, since the modal screen holds up the key press that
        // opens it.
        onNextModal([&](QWidget* w) {
            auto* s = qobject_cast<frmReportPurchaseSales*>(w);
            ASSERT_TRUE(s);
            title = s->lblFormTitle->text();
            printByKeys(*s);
            // Queued with a zero timer so the dialog closes from its event loop, after this
            // handler has returned.
            QTimer::singleShot(0, w, [w] { static_cast<QDialog*>(w)->reject(); });
        });
        choose(c.entry);
        // Waits up to about a second, 100 times 10 ms, for the handler; a filled title is the sign
        // that it has run.
        for (int i = 0; i < 100 && title.isEmpty(); ++i)
            QTest::qWait(10);
        EXPECT_EQ(title, QStringLiteral("  ") + c.entry);
        EXPECT_EQ(count(c.copy), 1) << c.copy.toStdString();
        EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-04-01|2026-04-10")});
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed[0].contains(c.shown)) << previewed[0].toStdString();
        // The next choice reads the focused widget, so the menu has to be the active window again
        // first.
        menu->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(menu.get()));
        QTest::qWait(20);
    }
    menu.reset();
}

// The daily summary writes a row a day of the period; the feed purchase report takes its bills by date.
TEST_F(PurchaseSalesScreenTest, DailySummaryAndFeedReport)
{
    struct Case {
        QString type;
        QString shown;
        int ledgerRows; // the feed report leaves the summary's rows as they were
    };
    // The order matters: 1 to 10 April gives the summary ten ledger rows, and the feed report that
    // follows must still find those ten.
    const Case cases[] = {{QStringLiteral("PS"), QStringLiteral("75.00"), 10},
                          {QStringLiteral("KhadyaPur"), QStringLiteral("444.00"), 10}};
    for (const Case& c : cases) {
        previewed.clear();
        frmReportPurchaseSales s(nullptr, reportTypeOf(c.type));
        showScreen(s);
        printByKeys(s);
        EXPECT_EQ(count(QStringLiteral("LedgersMaster")), c.ledgerRows) << c.type.toStdString();
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed[0].contains(c.shown)) << previewed[0].toStdString();
        EXPECT_EQ(previewed[0].contains(QStringLiteral("555.00")), false);
        EXPECT_FALSE(s.lblProgress->isVisible());
    }
    // Checked after both runs: the bill of company 999 has been removed from the table, not just
    // left out of the report.
    EXPECT_EQ(count(QStringLiteral("InwardMaster"), QStringLiteral("CompanyID = 999")), 0);
}

// The previous edition offers no year bounds: the From box keeps what was typed, the To box offers the older
// vouchers' latest date, either box takes any date and empties a text that is none; it has no feed reports.
TEST_F(PurchaseSalesScreenTest, PreviousEditionVariant)
{
    // The 30 May voucher is later but belongs to company 2, so the To box must offer 12 April.
    db().execute(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranType, Amount) VALUES "
                                "(1, '2026-04-12', 'naaoMd', 1), (2, '2026-05-30', 'naaoMd', 1)"));
    RunTimeState& rt = runtime();
    // Set before the screen is constructed, so that it comes up as the previous edition.
    rt.gVersionText = QStringLiteral("Ver 2.0");
    frmReportPurchaseSales s(nullptr, reportTypeOf(QStringLiteral("MS")));
    showScreen(s);
    ASSERT_EQ(focused(), s.MaskFromDate);
    EXPECT_EQ(s.MaskFromDate->legacyText(), QStringLiteral("__/__/____"));
    // Four digits make no complete date: the box is emptied and keeps the focus.
    enter(QStringLiteral("0104"));
    EXPECT_EQ(focused(), s.MaskFromDate);
    EXPECT_EQ(s.MaskFromDate->legacyText(), QStringLiteral("__/__/____"));
    enter(QStringLiteral("21032026"));
    ASSERT_EQ(focused(), s.MaskToDate);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(s.MaskToDate->legacyText(), QStringLiteral("12/04/2026"));
    // Typed over the offered 12/04/2026; being no date, it leaves the focus here until a full one
    // is entered.
    enter(QStringLiteral("99"));
    EXPECT_EQ(focused(), s.MaskToDate);
    enter(QStringLiteral("10042026"));
    ASSERT_EQ(focused(), s.cmdPrint);
    key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 1);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-03-21|2026-04-10")});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("222.00")));

    for (const char* feed : {"KhadyaPur", "KhadyaSale"}) {
        frmReportPurchaseSales f(nullptr, reportTypeOf(QString::fromLatin1(feed)));
        showScreen(f);
        // The feed screens get the same valid dates that have just printed, so an empty period
        // cannot be the reason that the preview count stays at 1.
        f.MaskFromDate->setLegacyText(s.MaskFromDate->legacyText());
        f.MaskToDate->setLegacyText(s.MaskToDate->legacyText());
        click(f.cmdPrint);
        EXPECT_EQ(previewed.size(), 1) << feed;
    }
}

} // namespace
} // namespace kovrel::test
