#include "AccountsFixture.h"

#include "accounts/screens/AccountsScreens.h"
#include "accounts/screens/frmReportCashBook.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "support/Modal.h"

#include <QAbstractItemView>
#include <QTextDocument>

namespace kovrel::test {
namespace {

const QString kEntry = QStringLiteral("dUQa iva\u00CBIcaI tulanaa%mak AakDovaarI");

class ComparisonScreenTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        registerAccountsScreens();
        MessageService::setBatchMode(true);
        addAccount(600, QStringLiteral("rama"), QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4"));
        addAccount(601, QStringLiteral("saaQaU"), QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4"));
        sale(QStringLiteral("2026-05-01"), 1, QStringLiteral("rama  "), 10, 40);
        sale(QStringLiteral("2026-05-31"), 2, QStringLiteral("rama"), 5, 20);
        sale(QStringLiteral("2026-06-01"), 3, QStringLiteral("rama"), 7, 28);
        db().exec(QStringLiteral("INSERT INTO ReportDates (CompanyId) VALUES (9)"));
        ReportOutput::setPreviewHook([this](QTextDocument& d) { m_printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        AccountsTest::TearDown();
    }
    void sale(const QString& date, qint64 number, const QString& buyer, double litres, double amount)
    {
        db().exec(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, Liters, "
                           "Fat, Rate, Amount, OurLiters, OurFat, OurRate, OurAmount) VALUES "
                           "(1, ?, 'sakaL', ?, ?, ?, 4.5, 4, ?, ?, 4.4, 4, ?)"),
            {date, number, buyer, litres, amount, litres - 0.5, amount - 2});
    }
    QStringList m_printed;
};

TEST_F(ComparisonScreenTest, FromItsMenuEntryWithItsNoRowsMessage)
{
    MenuConditions ps;
    ps.editionCode = QStringLiteral("PS");
    const MenuModel menu(ps);
    ASSERT_TRUE(menu.entries(MenuList::MilkReports).contains(kEntry));
    EXPECT_FALSE(MenuModel(MenuConditions()).entries(MenuList::MilkReports).contains(kEntry));
    const MenuAction a = menu.action(MenuList::MilkReports, kEntry);
    onNextModal([&](QWidget* w) {
        auto* f = static_cast<frmReportCashBook*>(w);
        settle();
        EXPECT_EQ(f->lblFormTitle->text(), QStringLiteral("  ") + kEntry);
        EXPECT_EQ(f->ComboAccountName->currentText(), "rama");
        f->MaskFromDate->setLegacyText(QStringLiteral("01/05/2026"));
        f->MaskToDate->setLegacyText(QStringLiteral("31/05/2026"));
        // Both ends of the range count; the stored name's trailing blanks do not stop it.
        drive::click(f->cmdPrint);
        settle();
        EXPECT_EQ(m_printed.size(), 1);
        EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 2);
        EXPECT_EQ(rowsOf(QStringLiteral("ReportDates")), QStringList{"1|2026-05-01|2026-05-31"});

        // A buyer with no sale in the range: the message, nothing printed, the period kept.
        f->ComboAccountName->setEditText(QStringLiteral("saaQaU"));
        drive::click(f->cmdPrint);
        settle();
        EXPECT_EQ(m_printed.size(), 1);
        ASSERT_FALSE(MessageService::shown().isEmpty());
        EXPECT_EQ(MessageService::shown().last().text, "No Records in the Given Crieteria");
        EXPECT_EQ(MessageService::shown().last().title, "Comparison Statement");
        EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 0);
        EXPECT_EQ(rowsOf(QStringLiteral("ReportDates")), QStringList{"1|2026-05-01|2026-05-31"});
        drive::key(Qt::Key_Escape);
    });
    ASSERT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
    ASSERT_EQ(m_printed.size(), 1);
    for (const char* shown : {"01/05/2026", "31/05/2026", "15.00", "60.00", "14.00", "56.00"})
        EXPECT_TRUE(m_printed.first().contains(QString::fromLatin1(shown))) << shown << m_printed.first().toStdString();
}

TEST_F(ComparisonScreenTest, TheBoxesOnTheirWayOut)
{
    frmReportCashBook f;
    showScreen(f);
    // The To box takes the From date when there is no older voucher.
    f.MaskFromDate->setLegacyText(QStringLiteral("01/05/2026"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.MaskToDate);
    EXPECT_EQ(f.MaskToDate->legacyText(), "01/05/2026");
    // A name that is no buyer sends the focus back.
    drive::key(Qt::Key_Return);
    settle();
    f.ComboAccountName->hidePopup();
    f.ComboAccountName->setEditText(QStringLiteral("kaoNa"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.ComboAccountName);
    // A To date that is no date refuses the print.
    f.MaskToDate->setLegacyText(QStringLiteral("__/__/____"));
    f.cmdPrint_Click();
    settle();
    EXPECT_TRUE(m_printed.isEmpty());
}

// The previous edition lists every company's customers with none chosen, accepts only the open company's,
// asks the From box for a date in any year and the To box for a date before the print.
TEST_F(ComparisonScreenTest, PreviousEditionTakesTheCustomers)
{
    auto customer = [this](int company, const QString& name) {
        db().exec(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerName) VALUES (?, ?)"),
                  {company, name});
    };
    customer(2, QStringLiteral("gaoivaMd"));
    customer(1, QStringLiteral("rama"));
    sale(QStringLiteral("2020-01-05"), 4, QStringLiteral("rama"), 3, 12);
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmReportCashBook f;
    showScreen(f);
    ASSERT_EQ(f.ComboAccountName->count(), 2);
    EXPECT_EQ(f.ComboAccountName->itemText(0), "gaoivaMd");
    EXPECT_EQ(f.ComboAccountName->itemText(1), "rama");
    EXPECT_EQ(f.ComboAccountName->currentText(), "");

    // Not a date: cleared, the focus kept; a date of another year passes without a word.
    drive::keys(QStringLiteral("3102"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.MaskFromDate);
    EXPECT_EQ(f.MaskFromDate->legacyText(), "__/__/____");
    f.MaskFromDate->setLegacyText(QStringLiteral("01/01/2020"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.MaskToDate);
    EXPECT_TRUE(MessageService::shown().isEmpty());
    f.MaskToDate->setLegacyText(QStringLiteral("99/99/2020"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.MaskToDate);
    // Cleared, and filled again as on every entry.
    EXPECT_EQ(f.MaskToDate->legacyText(), "01/01/2020");
    f.MaskToDate->setLegacyText(QStringLiteral("31/01/2020"));
    drive::key(Qt::Key_Return);
    settle();
    ASSERT_EQ(drive::focused(), f.ComboAccountName);
    EXPECT_TRUE(f.cmdPrint->isEnabled());

    // Another company's customer is listed but not accepted; the open company's is.
    f.ComboAccountName->hidePopup();
    f.ComboAccountName->setEditText(QStringLiteral("gaoivaMd"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.ComboAccountName);
    f.ComboAccountName->hidePopup();
    f.ComboAccountName->setEditText(QStringLiteral(" rama "));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_EQ(drive::focused(), f.cmdPrint);
    drive::key(Qt::Key_Space);
    settle();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed.first().contains(QStringLiteral("12.00"))) << m_printed.first().toStdString();
    EXPECT_EQ(count(QStringLiteral("MilkSalesTemp")), 1);
}

// The main edition's From box keeps its year test.
TEST_F(ComparisonScreenTest, MainEditionFromDateStaysInTheYear)
{
    frmReportCashBook f;
    showScreen(f);
    EXPECT_EQ(f.ComboAccountName->currentText(), "rama");
    f.MaskFromDate->setLegacyText(QStringLiteral("01/01/2020"));
    drive::key(Qt::Key_Return);
    settle();
    EXPECT_FALSE(MessageService::shown().isEmpty());
}

// The account box's own list, opened on entry, is no leave of the box; leaving a date for the exit button
// checks nothing.
TEST_F(ComparisonScreenTest, ItsListAndTheExitButtonAreNoLeave)
{
    frmReportCashBook f;
    showScreen(f);
    f.MaskFromDate->setLegacyText(QStringLiteral("01/01/2020"));
    drive::key(Qt::Key_Tab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(drive::focused(), f.cmdExit);
    EXPECT_TRUE(MessageService::shown().isEmpty());

    drive::key(Qt::Key_Tab);
    settle();
    ASSERT_EQ(drive::focused(), f.MaskFromDate);
    f.MaskFromDate->setLegacyText(QStringLiteral("01/05/2026"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return);
    settle();
    ASSERT_EQ(drive::focused(), f.ComboAccountName);
    ASSERT_TRUE(f.ComboAccountName->view()->isVisible());
    // Were the list a leave, the emptied To date would take the focus back.
    f.MaskToDate->setLegacyText(QStringLiteral("__/__/____"));
    drive::key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(f.ComboAccountName->view()->isVisible());
    EXPECT_EQ(drive::focused(), f.ComboAccountName);
    EXPECT_EQ(f.MaskToDate->legacyText(), "__/__/____");
    EXPECT_TRUE(MessageService::shown().isEmpty());
}

} // namespace
} // namespace kovrel::test
