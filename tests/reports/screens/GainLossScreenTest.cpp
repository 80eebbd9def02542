/*
 * Works the gain and loss statement screen by keys and clicks and checks the rows it leaves in
 * VadhTootReport and ReportDates, its messages and the text of its preview. SetUp stores two
 * pourings and two sales and hooks the preview; each test then opens the screen, types the period,
 * chooses a kind and prints. The sales are laid out so that the kinds sort the same litres
 * differently. Settings of the run-time state that the screen depends on must be made before
 * open().
 */
#include "billing/screens/ShellFixture.h"
#include "core/DateText.h"
#include "core/YearNotice.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "reports/screens/frmVadhTootReport.h"
#include "support/Drive.h"
#include "support/Screens.h"

#include <QApplication>
#include <QTextDocument>
#include <memory>

namespace kovrel::test {
namespace {

using namespace drive;

class GainLossScreenTest : public BillingScreenTest {
protected:
    void SetUp() override
    {
        BillingScreenTest::SetUp();
        // The hook captures this fixture and collects each preview's plain text, so TearDown has
        // to take it off again before the fixture is gone.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        using namespace collection;
        // The customer's name is stored with blanks around it while the sale below says 'saMGa';
        // the expected figures hold only if the two still match.
        db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) "
                                    "VALUES (1, 101, ' saMGa ', ?)"),
                     {QStringLiteral("saMGa iva\u00CBI")});
        addPouring(1, from, Morning, 1, Cow, 10, 4.0, 30, 300);
        addPouring(1, from, Evening, 1, Buffalo, 4, 6.0, 45, 180);
        // Sale 1 goes to the customer above but has an empty SaleType1; sale 2 goes to a name with
        // no customer row but carries the type itself. A kind that looks at the customer and one
        // that looks at the sale therefore split the 6 and 1 litres in opposite ways.
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, Animal, "
                           "Liters, Amount, OurLiters, SaleType1) VALUES (1, ?, ?, 1, 'saMGa', ?, 6, 200, 6, ''), "
                           "(1, ?, ?, 2, 'gaavakarI', ?, 1, 40, 1, ?)"),
            {from, Morning, Cow, from, Morning, Cow, QStringLiteral("saMGa iva\u00CBI")});
    }
    void TearDown() override
    {
        // The screen is destroyed before the base fixture is taken down, so it never outlives what
        // that fixture set up.
        ReportOutput::setPreviewHook({});
        screen.reset();
        BillingScreenTest::TearDown();
    }
    // The reference is good until the next open() or TearDown, which destroy the screen behind it.
    frmVadhTootReport& open()
    {
        screen = std::make_unique<frmVadhTootReport>();
        showScreen(*screen);
        return *screen;
    }
    std::unique_ptr<frmVadhTootReport> screen;
    QStringList previewed;
};

// Each kind by keys: the year's bounds offered, the period typed, the kind chosen, the statement printed with
// its rows in VadhTootReport and its period in ReportDates.
TEST_F(GainLossScreenTest, EachKindByKeys)
{
    frmVadhTootReport& s = open();
    EXPECT_EQ(focused(), s.MaskFromDate);
    EXPECT_EQ(s.MaskFromDate->legacyText(), dates::dateText(runtime().gFromDate));
    enter(QStringLiteral("01042026"));
    EXPECT_EQ(focused(), s.MaskToDate);
    EXPECT_EQ(s.MaskToDate->legacyText(), runtime().gToDate);
    enter(QStringLiteral("10042026"));
    struct Case {
        QRadioButton* option;
        QString cowMorning; // LitersIn|LitersLocal|LitersSangh|LitersOut|OurLiters
        QString shown;      // a figure the preview shows
    };
    // For the morning cow milk, litres and amount go by the customer's type: 6 litres (200) to the
    // sangh and 1 litre (40) local, together 7 (240) out. The combined kind goes by the sale's own
    // type, so the same sales come out as 6 local and 1 to the sangh. The amount kind leaves
    // OurLiters empty.
    const Case cases[] = {
        {s.OptionLiters, QStringLiteral("10|1|6|7|-7"), QStringLiteral("10.00")},
        {s.OptionAmount, QStringLiteral("300|40|200|240|"), QStringLiteral("300.00")},
        {s.OptionEkatra, QStringLiteral("10|6|1|7|-7"), QStringLiteral("10.00")},
    };
    for (const Case& c : cases) {
        // Emptied for each kind, so that the size check below means one preview per print.
        previewed.clear();
        c.option->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Space);
        ASSERT_TRUE(c.option->isChecked());
        click(s.cmdPrint);
        settle();
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
        EXPECT_EQ(fields(QStringLiteral("SELECT LitersIn, LitersLocal, LitersSangh, LitersOut, OurLiters FROM "
                                        "VadhTootReport WHERE CollectionTime = ? AND Animal = ?"),
                         {collection::Morning, collection::Cow}),
                  c.cowMorning);
        // One row for the morning cow milk and one for the evening buffalo milk. The count stays 2
        // on the second and third kind, so each print replaces the rows of the last one.
        EXPECT_EQ(count(QStringLiteral("VadhTootReport")), 2);
        EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-04-01|2026-04-10")});
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed[0].contains(c.shown)) << previewed[0].toStdString();
        EXPECT_TRUE(s.lblmessage->text().isEmpty());
    }
}

// A From date outside the accounting year is refused with the year's message and taken back to; printing
// with no kind builds nothing.
TEST_F(GainLossScreenTest, FromDateOutsideTheYear)
{
    frmVadhTootReport& s = open();
    // 21 March lies before the year that begins on 1 April.
    enter(QStringLiteral("21032026"));
    ASSERT_EQ(shownTexts().size(), 1) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(shownTexts().front(), outOfYearMessage(runtime().gAccountingYear).text());
    EXPECT_EQ(focused(), s.MaskFromDate);
    enter(QStringLiteral("01042026"));
    enter(QStringLiteral("10042026"));
    // No kind has been chosen at this point. The wait message then stays in the label, whereas a
    // finished print leaves the label empty.
    click(s.cmdPrint);
    settle();
    EXPECT_EQ(count(QStringLiteral("VadhTootReport")), 0);
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_EQ(s.lblmessage->text(), frmVadhTootReport::kWaitMessage);
}

// The previous edition has no combined kind, offers no dates, clears a box that holds no date and takes a
// From date outside the accounting year.
TEST_F(GainLossScreenTest, PreviousEditionVariant)
{
    // Set before open(), so that the screen is already built as the previous edition.
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmVadhTootReport& s = open();
    EXPECT_FALSE(s.OptionEkatra->isVisible());
    EXPECT_TRUE(s.OptionLiters->isVisible());
    EXPECT_EQ(focused(), s.MaskFromDate);
    EXPECT_EQ(s.MaskFromDate->legacyText(), QStringLiteral("__/__/____"));
    // 31 February can never become a date, whatever year follows; the box is emptied and keeps the
    // focus.
    enter(QStringLiteral("3102"));
    EXPECT_EQ(focused(), s.MaskFromDate);
    EXPECT_EQ(s.MaskFromDate->legacyText(), QStringLiteral("__/__/____"));
    // The same date that the test above sees refused is taken here without a message.
    enter(QStringLiteral("21032026"));
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(focused(), s.MaskToDate);
    EXPECT_EQ(s.MaskToDate->legacyText(), QStringLiteral("__/__/____"));
    enter(QStringLiteral("9999"));
    EXPECT_EQ(focused(), s.MaskToDate);
    EXPECT_EQ(s.MaskToDate->legacyText(), QStringLiteral("__/__/____"));
    enter(QStringLiteral("10042026"));
    // Coming back keeps the typed date.
    s.MaskFromDate->setFocus(Qt::BacktabFocusReason);
    settle();
    EXPECT_EQ(s.MaskFromDate->legacyText(), QStringLiteral("21/03/2026"));
    s.OptionLiters->setFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Space);
    click(s.cmdPrint);
    settle();
    // The period is stored with the From date as typed, though it lies before the accounting year.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("ReportDates")), QStringList{QStringLiteral("1|2026-03-21|2026-04-10")});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("10.00")));
}

} // namespace
} // namespace kovrel::test
