/*
 * Checks the party bill, dealer lists, route reports and customer reports by writing bookings to a
 * test database, running a form's button or a report function, and reading back tables, report
 * cells and screen texts. Printed documents are caught by a preview hook that holds references to
 * a test's locals, so a test that sets it clears it before those locals go. Rows of a scratch
 * company stand beside the real ones to show which runs remove them and which leave them. A
 * derived fixture adds one customer with entries in the source tables, for the reports chosen by
 * title.
 */
#include "SalesScreenFixture.h"
#include "../PackSalesData.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Colours.h"
#include "sales/screens/PackSaleScreens.h"
#include "sales/PackSales.h"
#include "support/HandOvers.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace sales;

// The database helpers are mixed in over the screen fixture, so one test can write bookings, run a
// form on them and read the result from the same database.
class PackSalesTest : public PackSalesData<SalesScreenTest> {};

// The amount brought forward is the opening balance plus earlier bills less earlier payments: 100
// + (300 + 200) - (200 + 0) = 400. Crates follow the same rule, 10 - 7 = 3. Had the booking of the
// bill's own day been counted too, the 500 in the stored row would be 1499.
TEST_F(PackSalesTest, TheBillBringsForwardWhatWasOwedBeforeItsDate)
{
    addAccount(12, QStringLiteral("paaTI"), QStringLiteral("Sundry Debtors"), 100);
    book(12, billDay.addDays(-5), 300, 200, 10, 7);
    book(12, billDay.addDays(-1), 200, 0, 0, 0);
    book(12, billDay, 999, 0, 5, 0); // the bill's own day prints, it is not brought forward
    book(12, billDay.addDays(2), 1, 1, 1, 1, kScratchCompany);
    // A row left by another company's run. The comparison further down expects a single row in the
    // table, so the bill has to empty it before writing its own.
    db().execute(QStringLiteral("INSERT INTO CustomerRemainingPayment (CompanyId, Vd_Code) VALUES (4, 1)"));
    QStringList previewed;
    // The hook keeps a reference to the local list, which is why it is replaced by an empty one
    // straight after the click, before anything else can print into it.
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed << d.toPlainText(); });
    frmBillReport f;
    // The leading zero checks that the number is read as a value: the stored row holds 12, not
    // 012.
    f.TxtCustomerNo->setText(QStringLiteral("012"));
    f.MBDate->setLegacyText(QStringLiteral("10/06/2026"));
    f.CmdReport->click();
    ReportOutput::setPreviewHook({});
    // After the company, party and text columns come crates 3, bills 500, payments 200, the
    // balance 400 and the bill's date.
    EXPECT_EQ(remaining(), QStringList{"1|12|ABCD| | | |3|500|200|400|10/06/2026"});
    // The scratch booking was dated after the bill, so its removal goes by company and not by
    // date.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PackSalesBooking WHERE CompanyId = 999")).toInt(), 0);
    ASSERT_EQ(previewed.size(), 1);
    // The two texts separate the parts of the bill: 999.00 is the day's own booking and 400.00 the
    // balance carried into it.
    EXPECT_TRUE(previewed.first().contains(QStringLiteral("999.00")));
    EXPECT_TRUE(previewed.first().contains(QStringLiteral("400.00")));
    // An empty party number is refused with a message; nothing is written.
    db().execute(QStringLiteral("DELETE FROM CustomerRemainingPayment"));
    // With the table emptied first, a row found after the second click could come from nowhere but
    // the refused run.
    f.TxtCustomerNo->clear();
    f.CmdReport->click();
    EXPECT_EQ(shownTexts().last(), "Type the party's number.");
    EXPECT_TRUE(remaining().isEmpty());
}

// The dues list shows its progress over the dealers while it is built, and hides it after.
TEST_F(PackSalesTest, TheDealerListShowsItsProgressWhileItIsBuilt)
{
    // The balances 10, 0 and 20 make the middle dealer drop out of the dues list while still being
    // one of the three steps.
    dealer(201, QStringLiteral("A"), 10);
    dealer(202, QStringLiteral("B"), 0); // not listed, but counted
    dealer(203, QStringLiteral("C"), 20);
    QList<std::pair<int, int>> steps;
    // Called without a screen first, to fix the contract of the callback: it is told the number
    // done and the total, starting at 1 and ending with done equal to total, even when a dealer is
    // left out of the list.
    dealerList(db(), 1, DealerList::Dues, billDay, [&](int done, int total) { steps.append({done, total}); });
    EXPECT_EQ(steps, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));

    // The shared report title is emptied before the form is constructed, so the run does not
    // depend on a title set earlier.
    runtime().gReportTitle.clear();
    frmRemainingPayment f;
    showScreen(f);
    for (QWidget* w : {f.lblBack, f.lblProgress, f.lblPercent})
        EXPECT_FALSE(w->isVisible());
    // What the display shows each time it is painted during the build.
    struct Seen : QObject {
        // Has to be set before the filter is installed, because the first paint event already
        // reads the screen's labels through it.
        frmRemainingPayment* screen = nullptr;
        QStringList shown;
        // Recording on paint events proves that the figures reach the display during the build.
        // Reading the labels after the click would not, since the work runs inside the click and
        // the labels are hidden again by then.
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                shown << QStringLiteral("%1|%2|%3|%4")
                             .arg(screen->lblPercent->text(), QString::number(screen->lblProgress->width()),
                                  QString::number(screen->lblBack->isVisible()), screen->lblmessage->text());
            // Returning false passes the event on, so the label is still painted; true would
            // swallow the paint and change what is being observed.
            return false;
        }
    } seen;
    seen.screen = &f;
    // The percent label alone is watched, and the bar's width, the background's visibility and the
    // message are read at that moment. They therefore have to be up to date before the percent
    // label is painted.
    f.lblPercent->installEventFilter(&seen);
    QStringList previewed;
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed << d.toPlainText(); });
    f.MBDate->setLegacyText(QStringLiteral("10/06/2026"));
    f.CmdReport->click();
    ReportOutput::setPreviewHook({});
    f.lblPercent->removeEventFilter(&seen);
    struct Step {
        const char* percent;
        int bar; // twips
    };
    // One dealer of three gives 100 / 3 = 33 percent with the fraction dropped and a bar of 4215 /
    // 3 = 1405 twips; two give 66 percent and 2810. Rounding to the nearest would show 67 and fail
    // here.
    for (const Step step : {Step{"33 %", 1405}, Step{"66 %", 2810}, Step{"100 %", 4215}}) {
        const QString expected = QStringLiteral("%1|%2|1|Generating the List")
                                     .arg(QString::fromLatin1(step.percent), QString::number(twips(step.bar)));
        // The search is for a matching entry and not for an exact list, because a label may be
        // painted more than once in the same state.
        EXPECT_TRUE(seen.shown.contains(expected))
            << expected.toStdString() << " in " << seen.shown.join(u';').toStdString();
    }
    // The bar keeps its full width after the build; what ends the display is hiding the three
    // widgets and emptying the message.
    EXPECT_EQ(f.lblProgress->width(), twips(4215));
    for (QWidget* w : {f.lblBack, f.lblProgress, f.lblPercent})
        EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(f.lblmessage->text(), QString());
    EXPECT_EQ(previewed.size(), 1);
}

// Report and Exit of the bill, the dealer lists and the route reports are light red while they have the focus.
TEST_F(PackSalesTest, TheReportButtonsTakeTheFocusColour)
{
    // The forms have their own button members, so a case supplies a function that builds the form
    // and hands back pointers to its two buttons. The form owns the buttons, and the pointers are
    // good just as long as the returned form lives.
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<Form>(QPushButton*&, QPushButton*&)> make;
    };
    const Case cases[] = {
        {"frmBillReport",
         [](QPushButton*& report, QPushButton*& exit) {
             auto f = std::make_unique<frmBillReport>();
             report = f->CmdReport;
             exit = f->CmdExit;
             return std::unique_ptr<Form>(std::move(f));
         }},
        {"frmRemainingPayment",
         [](QPushButton*& report, QPushButton*& exit) {
             auto f = std::make_unique<frmRemainingPayment>();
             report = f->CmdReport;
             exit = f->CmdExit;
             return std::unique_ptr<Form>(std::move(f));
         }},
        {"frmDailyBillReport",
         [](QPushButton*& report, QPushButton*& exit) {
             auto f = std::make_unique<frmDailyBillReport>();
             report = f->CmdReport;
             exit = f->CmdExit;
             return std::unique_ptr<Form>(std::move(f));
         }},
    };
    const QColor focused = vbColour(kFocusColour);
    // The form is held inside the loop body, so it is destroyed before the next one is shown and
    // cannot hold on to the focus.
    for (const Case& c : cases) {
        QPushButton* report = nullptr;
        QPushButton* exit = nullptr;
        const std::unique_ptr<Form> f = c.make(report, exit);
        showScreen(*f);
        // The resting colour is taken from the form's own palette, so the check does not depend on
        // the desktop theme.
        const QColor face = f->palette().color(QPalette::Button);
        report->setFocus(Qt::TabFocusReason);
        settle();
        EXPECT_EQ(backColour(report), focused) << c.screen;
        EXPECT_EQ(backColour(exit), face) << c.screen;
        // A real Tab key is sent instead of a second setFocus, so the step also checks that Exit
        // follows Report in the tab order.
        QTest::keyClick(report, Qt::Key_Tab);
        settle();
        // If the focus went elsewhere the two colour checks below would say nothing about Exit, so
        // this stops the test.
        ASSERT_EQ(QApplication::focusWidget(), exit) << c.screen;
        EXPECT_EQ(backColour(report), face) << c.screen;
        EXPECT_EQ(backColour(exit), focused) << c.screen;
    }
}

// The party number is selected whole however the focus comes to it, so a typed number replaces it.
TEST_F(PackSalesTest, ThePartyNumberIsSelectedOnEntry)
{
    frmBillReport f;
    showScreen(f);
    f.TxtCustomerNo->setText(QStringLiteral("12"));
    // The focus is moved away first because this form opens with it in the party number; a click
    // there would then be no entry at all.
    f.MBDate->setFocus();
    settle();
    // A mouse press in a line edit normally places the cursor and drops the selection, so this is
    // the way in where selecting on focus alone could be undone at once.
    QTest::mouseClick(f.TxtCustomerNo, Qt::LeftButton);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), f.TxtCustomerNo);
    EXPECT_EQ(f.TxtCustomerNo->selectedText(), "12");
}

// The dealer list opens on its date, selected; a date that is no date is today's once left, as a party
// number that is no number is 0.
TEST_F(PackSalesTest, BoxesLeftWithNoValueTakeTheirDefault)
{
    // Taken from the application's clock in the same text form as the date box, so both
    // comparisons below are plain text comparisons.
    const QString today = dates::dateText(Clock::today());
    {
        frmRemainingPayment f;
        showScreen(f);
        ASSERT_EQ(drive::focused(), f.MBDate);
        EXPECT_EQ(f.MBDate->selectedText(), f.MBDate->text());
        // A well-formed text for a day that does not exist: the check has to be on the calendar,
        // not on the pattern of digits.
        f.MBDate->setLegacyText(QStringLiteral("31/02/2026"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), f.CmdReport);
        EXPECT_EQ(f.MBDate->legacyText(), today);
    }
    frmBillReport f;
    showScreen(f);
    ASSERT_EQ(drive::focused(), f.TxtCustomerNo);
    // Letters are accepted while typing and turned into 0 when the box is left; the focus moves on
    // to the date regardless.
    drive::keys(QStringLiteral("ab"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(drive::focused(), f.MBDate);
    EXPECT_EQ(f.TxtCustomerNo->text(), "0");
    f.MBDate->setLegacyText(QStringLiteral("99/99/2026"));
    // Left by Tab here and by Return on the first form: the default is tied to leaving the box,
    // not to one key.
    drive::key(Qt::Key_Tab);
    EXPECT_EQ(f.MBDate->legacyText(), today);
    // The replacements are silent. The refusal for a missing party number belongs to the report
    // button.
    EXPECT_TRUE(shownTexts().isEmpty());
}

// Four bookings differ from the wanted one by route, by date and by company in turn, so party 7
// alone may appear. The title is compared with its case: the exact text gives the money columns
// and another spelling gives the crate columns.
TEST_F(PackSalesTest, TheRouteReportsPrintTheBookingsOfTheRouteAndDate)
{
    book(7, billDay, 100, 40, 3, 1, 1, QStringLiteral("gaava"));
    book(8, billDay, 200, 0, 2, 0, 1, QStringLiteral("dusara"));
    book(9, billDay.addDays(1), 300, 0, 4, 0, 1, QStringLiteral("gaava"));
    book(6, billDay, 1, 1, 1, 1, kScratchCompany, QStringLiteral("gaava"));
    const ReportData balance =
        routeReport(db(), QStringLiteral("Daily Balance Report"), billDay, QStringLiteral("gaava"));
    ASSERT_EQ(balance.rows().size(), 2);
    // The booking sits at index 1 of the two rows. Its cells are the party number and the two
    // amounts; the crate report below reads 3 and 1 from the same booking.
    EXPECT_EQ(balance.rows().at(1).value(QStringLiteral("cells")).toStringList(),
              QStringList({"7", "100.00", "40.00"}));
    const ReportData crates =
        routeReport(db(), QStringLiteral("daily balance report"), billDay, QStringLiteral("gaava"));
    EXPECT_EQ(crates.rows().at(1).value(QStringLiteral("cells")).toStringList(), QStringList({"7", "3", "1"}));
    EXPECT_EQ(dailyReportFile(QStringLiteral("Daily Balance Report")), "DailyBalanceReport.rpt");
    // An empty title, a trailing blank and lower case all fall through to the crate file, so that
    // file is the default and the balance file needs an exact match.
    for (const char* other : {"", "Daily Balance Report ", "daily balance report"})
        EXPECT_EQ(dailyReportFile(QString::fromLatin1(other)), "DailyCrateReport.rpt") << other;
    // The route reports remove no scratch row.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PackSalesBooking WHERE CompanyId = 999")).toInt(), 1);
}

// Each of the fifteen customer reports: its ReportDates row, the scratch rows it removes, its selection and its
// formula values.
class CustomerReportTest : public PackSalesTest {
protected:
    // The base set-up comes first because the inserts need its database. The customer opens with
    // 120 in money and 4 crates, which enter the opening figures expected from the pouch ledger
    // and the account statement.
    void SetUp() override
    {
        PackSalesTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType, "
                                    "OpBalRs, OpCrates) VALUES (1, 5, 'gra', 'Packing Sale', 120, 4)"));
        fill();
    }
    // The customer's entries in every table, each table with a scratch row.
    void fill()
    {
        // Emptying the tables first makes the method repeatable. The title test calls it around
        // each run, and without this the rows would pile up and the opening balances would grow.
        for (const char* t :
             {"PouchSaleDrCrTable", "MilkSaleDrCrTable", "PackSalesTable", "PackSalesBooking", "MilkSales"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
        // Three days before the period starts, so these entries belong to the opening balance and
        // not to the listed rows.
        const QDate before = from.addDays(-3);
        for (const QString& t : {QStringLiteral("PouchSaleDrCrTable"), QStringLiteral("MilkSaleDrCrTable")}) {
            const QString insert =
                QStringLiteral("INSERT INTO %1 (CompanyId, CustomerNo, ReceiptDate, BillDate, DrAmt, "
                               "CrAmt) VALUES (?, ?, ?, ?, ?, ?)")
                    .arg(t);
            // 80 debit less 30 credit gives the 50 the tanker ledger opens with; the pouch ledger
            // adds the customer's own 120 and opens with 170.
            db().execute(insert, {1, 5, before, before, 80.0, 30.0});
            db().execute(insert, {1, 5, from, from, 10.0, 0.0});
            db().execute(insert, {kScratchCompany, 5, from, from, 1.0, 1.0});
        }
        const QString pack = QStringLiteral("INSERT INTO PackSalesTable (CompanyId, SalesNo, CustomerNo, SalesDate, "
                                            "CratesInward, CratesOutward) VALUES (?, ?, 5, ?, 1, 2)");
        db().execute(pack, {1, 1, from});
        db().execute(pack, {1, 0, from});
        db().execute(pack, {kScratchCompany, 2, from});
        // Feeds the statement's opening figures: 120 + 60 - 20 = 160 in money and 4 + 6 - 2 = 8
        // crates.
        book(5, before, 60, 20, 6, 2);
        book(5, from, 1, 1, 1, 1, kScratchCompany);
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerNo) VALUES "
                           "(1, ?, 'sakaL', 1, 5), (999, ?, 'sakaL', 2, 5)"),
            {from, from});
    }
    int scratch(const QString& table)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CompanyId = 999").arg(table)).toInt();
    }
    const QDate from{2026, 6, 1};
};

// Each title runs against freshly filled tables, and the outcome is compared on five points: date
// row, scratch rows, selection, formula values and row count. A new title needs one more entry
// here with its own expectations.
TEST_F(CustomerReportTest, EachTitleSetsItsDatesRemovesItsScratchRowsAndSelectsItsRows)
{
    struct Case {
        const char* title;
        const char* dates; // the ReportDates rows after; "marker" when left as they were, "" when emptied
        const char* table; // whose scratch rows go
        QStringList filter;
        QStringList formulas;
        int rows;
    };
    const char* period = "1|2026-06-01|2026-06-30";
    // The texts are compared exactly, blanks included: one ledger's formula begins
    // "OpeningBalance=" and the other's "OpeningBalance =". The date row also varies: a daily
    // report repeats its day, the crate register leaves the end null, and the crosstabs do not
    // touch the table.
    const Case cases[] = {
        {"Tanker Sale Bill Report", period, "MilkSales", {"CustomerNo = 5", "SalesDate = 01/06/2026"}, {}, 1},
        {"Sales Entry Difference Report (Tanker)",
         period,
         "MilkSales",
         {"CustomerNo = 5", "SalesDate in 01/06/2026 to 30/06/2026"},
         {},
         1},
        {"Daily Packing Sales Report", "1|2026-06-01|2026-06-01", "PackSalesTable", {"SalesDate = 01/06/2026"}, {}, 2},
        {"Packing Milk Sales Details", period, "PackSalesTable", {"SalesDate in 01/06/2026 to 30/06/2026"}, {}, 2},
        {"Personal Sales Report (Packing)",
         period,
         "PackSalesTable",
         {"CustomerNo = 5", "SalesDate in 01/06/2026 to 30/06/2026"},
         {},
         2},
        {"Tanker Sale Bill Report Register",
         period,
         "MilkSaleDrCrTable",
         {"BillDate in 01/06/2026 to 30/06/2026"},
         {},
         1},
        {"Tanker Sale Party Ledger",
         period,
         "MilkSaleDrCrTable",
         {"CustomerNo = 5", "ReceiptDate in 01/06/2026 to 30/06/2026"},
         {"OpeningBalance=50"},
         1},
        {"Pouch Sale Party Ledger",
         period,
         "PouchSaleDrCrTable",
         {"CustomerNo = 5", "ReceiptDate in 01/06/2026 to 30/06/2026"},
         {"OpeningBalance =170"},
         1},
        {"Pouch Sale Bill Report",
         "",
         "PackSalesTable",
         {"CustomerNo = 5", "SalesDate = 01/06/2026"},
         {"OpBal =60.00", "ClsBal =60.00"},
         2},
        {"Pouch Sale Register", period, "PouchSaleDrCrTable", {"BillDate in 01/06/2026 to 30/06/2026"}, {}, 1},
        {"Party Wise Crate Ledger",
         period,
         "PackSalesTable",
         {"CustomerNo = 5", "SalesDate in 01/06/2026 to 30/06/2026"},
         {},
         1},
        {"Daily Pouch Crosstab Report", "marker", "PackSalesTable", {"SalesDate = 01/06/2026"}, {}, 1},
        {"Daily Pouch Crosstab Report with Crates", "marker", "PackSalesTable", {"SalesDate = 01/06/2026"}, {}, 1},
        {"Crate Register", "1|2026-06-01|<null>", "PackSalesTable", {"SalesDate = 01/06/2026"}, {}, 2},
        {"Customer Account Statement",
         period,
         "PackSalesBooking",
         {"CustomerNo = 5", "BookingDate in 01/06/2026 to 30/06/2026"},
         {"OpeningBalance=160", "OpeningCrates=8"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        fill();
        db().execute(QStringLiteral("DELETE FROM ReportDates"));
        // A marker row of another company. Depending on the title it is replaced, removed or left,
        // and the three outcomes can be told apart because no run would write these values.
        db().execute(QStringLiteral("INSERT INTO ReportDates (CompanyId, FromDate, ToDate) VALUES (7, 'a', 'b')"));
        const QString table = QString::fromLatin1(c.table);
        // Without a scratch row to begin with, the count of 0 after the run would prove nothing.
        ASSERT_GT(scratch(table), 0);
        // The inputs are passed as the dialog holds them, as text in day, month, year order; the
        // same dates come back in the date row with the year first.
        const CustomerReportRun run = runCustomerReport(db(), 1, QString::fromLatin1(c.title),
                                                        QStringLiteral("01/06/2026"), QStringLiteral("30/06/2026"),
                                                        QStringLiteral("5"), QStringLiteral("gra"));
        ASSERT_TRUE(run.ran) << run.refusal.toStdString();
        EXPECT_EQ(run.reportFile, customerReportKind(QString::fromLatin1(c.title)).reportFile);
        if (c.dates) {
            // A string view compares contents. Comparing the character pointers with a literal
            // would compare addresses.
            const std::string_view dates(c.dates);
            EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")),
                      dates.empty() ? QStringList{}
                                    : QStringList{QString::fromLatin1(dates == "marker" ? "7|a|b" : c.dates)});
        }
        EXPECT_EQ(scratch(table), 0);
        EXPECT_EQ(run.filter, c.filter);
        EXPECT_EQ(run.formulas, c.formulas);
        EXPECT_EQ(run.data.rows().size(), c.rows);
        // Put the scratch rows back for the next title.
        fill();
    }
}

// The statement replaces what other companies left in the payment table, here rows of companies 3
// and 0. The customer name is empty in this run and accepted, whereas the pouch ledger is refused
// below for a name it does not find.
TEST_F(CustomerReportTest, TheStatementLeavesOneRowAndRefusalsPrintNothing)
{
    db().execute(QStringLiteral("INSERT INTO CustomerRemainingPayment (CompanyId, Vd_Code) VALUES (3, 1), (0, 2)"));
    ASSERT_TRUE(runCustomerReport(db(), 1, QStringLiteral("Customer Account Statement"), QStringLiteral("01/06/2026"),
                                  QStringLiteral("30/06/2026"), QStringLiteral("5"), QString())
                    .ran);
    EXPECT_EQ(remaining(), QStringList{"1|5|ABCD| | | |8|60|20|160|01/06/2026"});
    struct Case {
        const char* title;
        const char* from;
        const char* customer;
        const char* name;
    };
    // One input is wrong at a time: a blank date mask, an empty number, text that starts with a
    // number but is not one, an unknown name, and two titles with no report. The number has to be
    // checked as a whole, because "5 or 1=1" begins with a valid 5.
    for (const Case c : {Case{"Tanker Sale Party Ledger", "__/__/____", "5", "gra"},
                         Case{"Tanker Sale Party Ledger", "01/06/2026", "", "gra"},
                         Case{"Tanker Sale Party Ledger", "01/06/2026", "5 or 1=1", "gra"},
                         Case{"Pouch Sale Party Ledger", "01/06/2026", "5", "nobody"},
                         Case{"Personal Sales Report (Tanker)", "01/06/2026", "5", "gra"},
                         Case{"Some Other Report", "01/06/2026", "5", "gra"}}) {
        const CustomerReportRun run = runCustomerReport(db(), 1, QString::fromLatin1(c.title),
                                                        QString::fromLatin1(c.from), QStringLiteral("30/06/2026"),
                                                        QString::fromLatin1(c.customer), QString::fromLatin1(c.name));
        EXPECT_FALSE(run.ran) << c.title << " " << c.customer;
        EXPECT_FALSE(run.refusal.isEmpty()) << c.title;
    }
    // Refused runs remove nothing.
    EXPECT_EQ(scratch(QStringLiteral("MilkSaleDrCrTable")), 1);
}

// Leaving the customer name blank takes the focus back to it once; Exit is let through.
TEST_F(CustomerReportTest, ABlankCustomerNameTakesTheFocusBack)
{
    frmCommonReportDialog f(nullptr, reportTypeOf(QStringLiteral("Tanker Sale Party Ledger")));
    showScreen(f);
    using drive::focused;
    // Return is what moves between the boxes here, so it triggers the leave check in the way the
    // keyboard does.
    auto enter = [] { drive::key(Qt::Key_Return); };
    f.ComboCustomerName->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_EQ(focused(), f.ComboCustomerName);
    // The first attempt to leave the blank name is turned back and the second goes through to the
    // print button, so the box reminds but does not trap.
    enter();
    EXPECT_EQ(focused(), f.ComboCustomerName);
    enter();
    EXPECT_EQ(focused(), f.Command1);
    // A blank left for Exit stays on Exit.
    f.ComboCustomerName->setFocus(Qt::TabFocusReason);
    settle();
    // The destination matters: the same blank is accepted when the focus is heading for Exit, or
    // the dialog could not be closed without naming a customer.
    f.Command2->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(focused(), f.Command2);
    // A name that is typed goes on at once.
    f.ComboCustomerName->setFocus(Qt::TabFocusReason);
    settle();
    drive::keys(QStringLiteral("gra"));
    enter();
    EXPECT_EQ(focused(), f.Command1);
    // Leaving a known name also fills in its number, the value the ledger is run with.
    EXPECT_EQ(f.txtCustomerNo->text(), "5");
    EXPECT_TRUE(shownTexts().isEmpty());
}

// The report type given to the constructor decides which boxes are visible. A crate ledger asks
// for two dates and a number but no name, while a crosstab asks for one date and hides the rest.
TEST_F(CustomerReportTest, TheDialogShowsTheInputsOfItsTitleAndPrints)
{
    frmCommonReportDialog f(nullptr, reportTypeOf(QStringLiteral("Party Wise Crate Ledger")));
    showScreen(f);
    EXPECT_EQ(f.lblFormTitle->text(), "Party Wise Crate Ledger");
    EXPECT_TRUE(f.MaskEdBox1->isVisible());
    EXPECT_TRUE(f.txtCustomerNo->isVisible());
    EXPECT_FALSE(f.ComboCustomerName->isVisible());
    QStringList previewed;
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed << d.toPlainText(); });
    f.MaskFromDate->setLegacyText(QStringLiteral("01/06/2026"));
    f.MaskEdBox1->setLegacyText(QStringLiteral("30/06/2026"));
    f.txtCustomerNo->setText(QStringLiteral("5"));
    f.Command1->click();
    ReportOutput::setPreviewHook({});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed.first().contains(QStringLiteral("Party Wise Crate Ledger")));
    // A second dialog is built for the other title, since the type is handed over at construction.
    frmCommonReportDialog daily(nullptr, reportTypeOf(QStringLiteral("Daily Pouch Crosstab Report")));
    showScreen(daily);
    EXPECT_EQ(daily.lblDateOrPeriod->text(), "Date");
    EXPECT_FALSE(daily.MaskEdBox1->isVisible());
    EXPECT_FALSE(daily.txtCustomerNo->isVisible());
}

} // namespace
} // namespace kovrel::test
