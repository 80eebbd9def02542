/*
 * Drives the sale form by keystrokes with the version text set to "Ver 2.0", then checks its
 * boxes, labels, focus and stored rows. SetUp() fixes the version, date, rates and print setting
 * before open() builds the form. toNumber() and sell() follow the form's own field order, so a
 * changed order fails at the focus checks. Rows that have to exist beforehand are saved through
 * the store before open(). Later tests compare a rule with the main form and catch the printed
 * receipt through output hooks.
 */
#include "SalesScreenFixture.h"

#include "platform/reporting/ReportOutput.h"
#include "platform/ui/MessageService.h"
#include "sales/screens/frmMilkSales.h"
#include "support/Modal.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

using namespace sales;

// The previous edition's sale form, worked by keys.
class OlderSaleScreenTest : public SalesScreenTest {
protected:
    void SetUp() override
    {
        SalesScreenTest::SetUp();
        // The version text belongs to the shared runtime, so it is kept here and put back in
        // TearDown(), also after the test that switches it to "Ver 4.5".
        m_version = runtime().gVersionText;
        runtime().gVersionText = QStringLiteral("Ver 2.0");
        runtime().gAppDate = day;
        setting(QStringLiteral("SalesRateCow"), 32);
        setting(QStringLiteral("SalesRateBuff"), 45);
        setting(QStringLiteral("MSRPrintStatus"), ReceiptNone);
        db().execute(QStringLiteral("UPDATE CustomersMaster SET CustomerType = ? WHERE CustomerNo = 1"), {LocalSale});
        db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName, CustomerType) "
                                    "VALUES (1, 2, 'saMGa', ?)"),
                     {UnionSale});
    }
    void TearDown() override
    {
        // The hooks can capture lists local to a test body, which are gone by now, so they are
        // cleared before the form is destroyed. The form in turn goes while the base fixture is
        // still up.
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
        screen.reset();
        runtime().gVersionText = m_version;
        SalesScreenTest::TearDown();
    }
    frmMilkSales& open()
    {
        screen = std::make_unique<frmMilkSales>();
        showScreen(*screen);
        QTest::qWait(80);
        settle();
        return *screen;
    }
    // Names the form's own field for whatever holds the focus. An editable combo gives the focus
    // to its inner line edit, and an open list to its view, which sits in a popup and not directly
    // under the combo; both are mapped back to the combo. With no focus at all the form itself is
    // returned.
    QWidget* focus()
    {
        QWidget* w = QApplication::focusWidget();
        if (w && w->parentWidget() && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        if (w && screen)
            for (QComboBox* c : screen->findChildren<QComboBox*>())
                if (c->view() == w || c->view()->isAncestorOf(w))
                    w = c;
        return w ? w : screen.get();
    }
    // Types into the focused field and leaves it with Return. Without text, the value already
    // there is accepted.
    void enter(const QString& text = {})
    {
        settle();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
    }
    void key(Qt::Key k)
    {
        settle();
        drive::key(k);
    }
    // The date as it stands, the morning: the cursor waits in the sale number.
    void toNumber()
    {
        enter();
        enter(QStringLiteral("1"));
    }
    // Number, customer name, animal key, litres, fat, the proposed rate, save.
    void sell(const QString& customer, const char* animalKey, const QString& liters)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks in
        // that test may fail as a consequence.
        ASSERT_EQ(focus(), screen->txtSalesNo);
        enter();
        ASSERT_EQ(focus(), screen->ComboCustName);
        // The keys go to the widget that really has the focus, since focus() reports the combo and
        // not the part of it that takes text.
        QTest::keyClicks(QApplication::focusWidget(), customer);
        enter();
        ASSERT_EQ(focus(), screen->txtAnimal);
        enter(QString::fromLatin1(animalKey));
        ASSERT_EQ(focus(), screen->txtLiters);
        enter(liters);
        ASSERT_EQ(focus(), screen->txtFat);
        enter();
        ASSERT_EQ(focus(), screen->txtRate);
        enter();
        ASSERT_EQ(focus(), screen->cmdGo);
        enter();
    }
    // The same shape as a sale typed into this form: a name, no account, no sale type and no SNF.
    // Tests save it through the store to have rows in place before the form opens.
    MilkSale older(qint64 no, const QString& name, double liters, double rate, const QString& animal = Cow)
    {
        MilkSale s = sale(no, 0, liters, rate, QString(), animal);
        s.customerName = name;
        s.snf1.reset();
        return s;
    }
    QString heading(int column)
    {
        return screen->DataGridInwards->model()->headerData(column, Qt::Horizontal).toString();
    }

    std::unique_ptr<frmMilkSales> screen;
    QString m_version;
};

TEST_F(OlderSaleScreenTest, ASaleIsACustomerNameAndAnAnimalStoredWithoutPosting)
{
    frmMilkSales& f = open();
    for (QWidget* w :
         {static_cast<QWidget*>(f.chkMembersMilkSale), static_cast<QWidget*>(f.chkSanghSale),
          static_cast<QWidget*>(f.txtMemberNo), static_cast<QWidget*>(f.cmbMember), static_cast<QWidget*>(f.TxtAccNo),
          static_cast<QWidget*>(f.txtCustomerType), static_cast<QWidget*>(f.txtSnf1)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    QStringList items;
    for (int i = 0; i < f.ComboCustName->count(); ++i)
        items << f.ComboCustName->itemText(i);
    EXPECT_EQ(items, (QStringList{CashCustomer, QStringLiteral("paTIla"), QStringLiteral("saMGa")}));
    toNumber();
    EXPECT_EQ(f.txtSalesNo->text(), "1");
    sell(QStringLiteral("paTIla"), "1", QStringLiteral("10"));

    // The rate 32 comes from SalesRateCow and gives 10 x 32 = 320. The fat was passed over with
    // Return and is stored as 0; the society's fields were not visited and are 0 too.
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSales")).join(u'\n').toStdString(),
              "1|2026-06-05|sakaL|sqaainak iva\u00CBI|1|1|paTIla|gaaya|10|0|32|320|0|0|0|0|0|<null>|<null>");
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkSalesTemp")), rowsOf(db(), QStringLiteral("MilkSales")));
    EXPECT_EQ(count(QStringLiteral("OtherPaymentReceipt")), 0);
    EXPECT_DOUBLE_EQ(closing(101), 0);
    EXPECT_EQ(litres(), "110.0/20.0");
    EXPECT_EQ(f.txtSalesNo->text(), "2");
    EXPECT_EQ(focus(), f.txtSalesNo);
    // The grid: number, customer type, customer number and name, animal, litres, fat, rate, amount.
    ASSERT_EQ(f.DataGridInwards->rows(), 1);
    ASSERT_EQ(f.DataGridInwards->columns(), 9);
    EXPECT_EQ(heading(1), "ga`ahk p`kar");
    EXPECT_EQ(f.DataGridInwards->text(0, 1), LocalSale);
    EXPECT_EQ(f.DataGridInwards->text(0, 3), "paTIla");
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "10");
}

TEST_F(OlderSaleScreenTest, ShiftTotalsFollowTheSaleTypeAndTheGridRunsUp)
{
    store().saveOlder(older(1, CashCustomer, 10.5, 30));
    store().saveOlder(older(2, QStringLiteral("saMGa"), 200, 32));
    store().saveOlder(older(3, QStringLiteral("paTIla"), 4, 30, Buffalo));
    frmMilkSales& f = open();
    toNumber();
    EXPECT_EQ(f.txtSalesNo->text(), "4");
    // The Rokh labels show local sales and the Udhar labels union ones: 10.5 x 30 = 315 and 200 x
    // 32 = 6400. Sale 3 is buffalo milk, so its 4 litres stand apart.
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "10.5");
    EXPECT_EQ(f.lblRokhCowSaleAmt->text(), "315");
    EXPECT_EQ(f.lblUdharCowSaleLiter->text(), "200");
    EXPECT_EQ(f.lblUdharCowSaleAmt->text(), "6400");
    EXPECT_EQ(f.lblRokhBuffSaleLiter->text(), "4");
    EXPECT_EQ(f.lblUdharBuffSaleLiter->text(), "0");
    ASSERT_EQ(f.DataGridInwards->rows(), 3);
    EXPECT_EQ(f.DataGridInwards->text(0, 0), "1");
    EXPECT_EQ(f.DataGridInwards->text(2, 0), "3");
}

TEST_F(OlderSaleScreenTest, RatesComeFromTheSettingsUpTo60AndTheSocietysFromTheDaysChart)
{
    // Two buffalo collections, 10 litres at fat 4 and 30 at fat 5. The average weighted by litres
    // is (40 + 150) / 40 = 4.75, shown as 4.8; a plain average of 4.5 would miss the chart row.
    db().execute(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, Animal, Liters, Fat) VALUES (1, ?, ?, 1, 15, ?, 10, 4), (1, ?, ?, 2, 15, ?, 30, 5)"),
        {day, Morning, Buffalo, day, Morning, Buffalo});
    // The chart of 1 June is in force on the 5th; the later one of the 10th is not.
    for (const auto& [from, rate] : {std::pair{QDate(2026, 6, 1), "40"}, std::pair{QDate(2026, 6, 10), "44"}}) {
        const QString table = QStringLiteral("Fat") + from.toString(QStringLiteral("ddMMyy"));
        db().execute(QStringLiteral("CREATE TABLE %1 (City TEXT, Fat TEXT, CowRate TEXT, BuffRate TEXT)").arg(table));
        db().execute(QStringLiteral("INSERT INTO %1 VALUES ('', '4.8', '30', ?)").arg(table),
                     {QString::fromLatin1(rate)});
        db().execute(QStringLiteral("INSERT INTO FatDates (FromDate, FatFileName) VALUES (?, ?)"), {from, table});
    }
    setting(QStringLiteral("SalesRateBuff"), 60.5);
    frmMilkSales& f = open();
    toNumber();
    enter();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("paTIla"));
    enter();
    enter(QStringLiteral("2"));
    ASSERT_EQ(focus(), f.txtLiters);
    // No Return here: F9 is pressed from the litres box, and the cursor comes back to it once the
    // society's fields are done.
    QTest::keyClicks(f.txtLiters, QStringLiteral("12"));
    key(Qt::Key_F9);
    ASSERT_EQ(focus(), f.txtOurLiters);
    f.chkCalculate->click();
    settle();
    EXPECT_EQ(f.txtOurLiters->text(), "40.000");
    EXPECT_EQ(f.txtOurFat->text(), "4.8");
    // 40 is the buffalo rate of the 1 June chart; 44 would mean that the later chart was read, and
    // 30 the cow column.
    EXPECT_EQ(f.txtOurRate->text(), "40.00");
    ASSERT_EQ(focus(), f.txtOurFat);
    enter();
    enter(QStringLiteral("8.5")); // the society's SNF: no rate is looked up here
    EXPECT_EQ(f.txtOurRate->text(), "40.00");
    ASSERT_EQ(focus(), f.txtLiters);
    enter();
    ASSERT_EQ(focus(), f.txtFat);
    enter();
    ASSERT_EQ(focus(), f.txtRate);
    EXPECT_EQ(f.txtRate->text(), "60.50");
    enter(); // above 60: refused
    EXPECT_EQ(f.txtRate->text(), "0.00");
    EXPECT_EQ(focus(), f.txtRate);
    // With the text selected, the typed 60 replaces the 0.00 instead of adding to it.
    f.txtRate->selectAll();
    enter(QStringLiteral("60"));
    EXPECT_EQ(f.txtAmount->text(), "720.00");
    ASSERT_EQ(focus(), f.cmdGo);
    enter();
    // The society's amount is 40 litres x 40 = 1600, separate from the buyer's 12 x 60 = 720.
    EXPECT_EQ(value(QStringLiteral("SELECT Rate || '|' || OurLiters || '|' || OurFat || '|' || OurRate || '|' || "
                                   "OurAmount FROM MilkSales"))
                  .toString(),
              "60.0|40.0|4.8|40.0|1600.0");
}

TEST_F(OlderSaleScreenTest, ABlankCustomerIsNamedAndF10DeletesFromTheNameBox)
{
    store().saveOlder(older(1, QStringLiteral("paTIla"), 10, 30));
    store().saveOlder(older(2, CashCustomer, 4, 30));
    frmMilkSales& f = open();
    toNumber();
    // The form offers 3 as the next number; the backspace removes it and 1 brings up the stored
    // sale.
    enter(QStringLiteral("\b1"));
    ASSERT_EQ(focus(), f.ComboCustName);
    EXPECT_EQ(f.ComboCustName->currentText(), "paTIla");
    EXPECT_TRUE(f.lblDelete->isVisible());
    // The answer has to be queued before F10, because the question comes up while the key is
    // handled.
    MessageService::queueAnswer(true);
    key(Qt::Key_F10);
    EXPECT_EQ(shownTexts().last(), DeleteQuestion);
    EXPECT_EQ(count(QStringLiteral("MilkSales")), 1);
    // The deleted sale's 10 litres are taken back from the customer. The cash sale that remains
    // accounts for the 4 litres and for the next number, 3.
    EXPECT_EQ(litres(), "100.0/20.0");
    EXPECT_EQ(f.DataGridInwards->rows(), 1);
    EXPECT_EQ(f.lblRokhCowSaleLiter->text(), "4");
    EXPECT_EQ(f.txtSalesNo->text(), "3");
    ASSERT_EQ(focus(), f.txtSalesNo);
    enter();
    ASSERT_EQ(focus(), f.ComboCustName);
    enter();
    EXPECT_EQ(shownTexts().last(), NoCustomerMessage);
    EXPECT_EQ(focus(), f.ComboCustName);
    // Esc closes the open list, then leaves from the blank box without another message.
    const qsizetype shown = shownTexts().size();
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(shownTexts().size(), shown);
}

// The older form checks a rate even before litres are typed; the main form waits for the litres.
TEST_F(OlderSaleScreenTest, TheRateIsCheckedWithoutLitresInTheOlderFormOnly)
{
    struct Case {
        const char* version;
        const char* left; // the rate box after 70 is typed and left
        bool sentBack;
    };
    // 70 is above the limit of 60. The older form resets the box to 0.00 and keeps the cursor
    // there; the main form leaves the 70 and lets the cursor go on.
    const Case cases[] = {{"Ver 2.0", "0.00", true}, {"Ver 4.5", "70", false}};
    for (const Case& c : cases) {
        runtime().gVersionText = QString::fromLatin1(c.version);
        frmMilkSales& f = open();
        f.chkMembersMilkSale->setChecked(false);
        toNumber();
        enter(); // to the buyer: the name in the older form, the account number in the main one
        if (focus() == f.ComboCustName)
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("paTIla"));
        // Jumps over the litres and fat boxes, so the litres are still blank when the rate is
        // left.
        f.txtRate->setFocus(Qt::MouseFocusReason);
        settle();
        f.txtRate->clear();
        enter(QStringLiteral("70"));
        EXPECT_EQ(f.txtRate->text(), c.left) << c.version;
        EXPECT_EQ(focus() == f.txtRate, c.sentBack) << c.version;
        // open() builds the new form before its assignment destroys the old one; the reset keeps
        // the two from existing together.
        screen.reset();
    }
}

// Save and print sends the receipt to the printer, not to a window.
TEST_F(OlderSaleScreenTest, TheSaveAndPrintSettingPrintsTheReceipt)
{
    QStringList previewed, printed;
    ReportOutput::setPreviewHook([&](QTextDocument& d) { previewed.append(d.toPlainText()); });
    ReportOutput::setPrinterHook([&](QTextDocument& d) { printed.append(d.toPlainText()); });
    setting(QStringLiteral("MSRPrintStatus"), ReceiptPrint);
    open();
    toNumber();
    sell(CashCustomer, "2", QStringLiteral("3"));
    EXPECT_TRUE(previewed.isEmpty());
    ASSERT_EQ(printed.size(), 1);
    // 3 litres of buffalo milk at the set rate of 45 give 135.00, so the printed receipt carries
    // the sale just saved.
    EXPECT_TRUE(printed.first().contains(QStringLiteral("135.00"))) << printed.first().toStdString();
    EXPECT_EQ(count(QStringLiteral("MilkSalesReceipt")), 1);
}

} // namespace
} // namespace kovrel::test
