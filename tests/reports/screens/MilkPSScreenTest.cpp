/*
 * Prints the milk statement of one member's pourings or one buyer's sales and compares the lines
 * left in MilkCollectionsME and the preview text with the expected ones. SetUp stores a member
 * tied to an account, a buyer who exists only as an account, three pourings and one sale. Each
 * test opens the screen, types the period, picks the person by number or name and presses the
 * report button. Morning and evening quantities share a line, which is why the tests care about
 * how the pourings are paired.
 */
#include "ReportsScreenFixture.h"

#include "core/Clock.h"
#include "core/DateText.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "reports/screens/frmReportMilkPS.h"
#include "platform/ui/Controls.h"
#include "support/Drive.h"

#include <QApplication>
#include <QSqlRecord>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {
namespace {

const QString kSaleGroup = QStringLiteral("dUQa iva\u00CBI \u00B3yaoNao\u00B4");

// The statement screen from the milk-reports list, worked by keys.
class MilkPSScreenTest : public ReportsTest {
protected:
    // Member 15 pours 2 and 3 litres in the morning and 4 in the evening of one day. That uneven
    // count gives one full pair and one morning pouring without a partner, which the repeat
    // setting then keeps or drops.
    void SetUp() override
    {
        ReportsTest::SetUp();
        RunTimeState& rt = runtime();
        rt.gEditionCode = QStringLiteral("PS");
        rt.gSnfMode = QStringLiteral("YESSNF");
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        addMember(15, QStringLiteral("raama"));
        addMember(16, QStringLiteral("saama"));
        // Ties the member to account 501, whose opening balance of 100 is what the statement must
        // end with.
        db().execute(QStringLiteral("UPDATE MembersMaster SET AccDudhSaleNo = 501 WHERE MemberNo = 15"));
        account(501, QStringLiteral("raama iva\u00CBI"), 100);
        account(502, QStringLiteral("hoTola"), 0);
        const QDate d(2026, 6, 2);
        // The {} leaves the city empty, and the name is given because pour() would otherwise store
        // "maombar 15", which differs from the member's name.
        pour({d, Morning, 1, 15, Cow, 2, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
        pour({d, Morning, 2, 15, Cow, 3, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
        pour({d, Evening, 1, 15, Cow, 4, 4.0, 30, {}, 8.5, 0, 0, QStringLiteral("raama")});
        db().execute(
            QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerNo, Animal, "
                           "Liters, Fat, Rate, Amount) VALUES (1, ?, 'sakaL', 1, 502, 'mhOsa', 5, 6, 40, 200)"),
            {d});
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        screen.reset();
        ReportsTest::TearDown();
    }
    // Every account goes into the same group with its opening balance on the debit side.
    void account(qint64 code, const QString& name, double opening)
    {
        db().execute(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Name, Ac_Code, Ac_Name, Ac_Op_Bal, "
                                    "Ac_Op_CrDr) VALUES (1, ?, ?, ?, ?, 'DR')"),
                     {kSaleGroup, code, name, opening});
    }
    // Checks that the menu entry leads to this screen, then builds the screen directly. The check
    // is an EXPECT because an ASSERT needs a function that returns void.
    frmReportMilkPS& open()
    {
        const MenuAction a =
            MenuModel(MenuConditions::fromRunTime())
                .action(MenuList::MilkReports, QStringLiteral("dUQa saMklana \u00C0 iva\u00CBI irpaoT-"));
        EXPECT_EQ(a.screen, "frmReportMilkPS");
        screen = std::make_unique<frmReportMilkPS>();
        showScreen(*screen);
        settle();
        return *screen;
    }
    QWidget* focus()
    {
        settle();
        return QApplication::focusWidget();
    }
    // focus() is called here only to let pending focus changes finish before the keys are sent.
    // Without a text just Return is pressed, which leaves the box as it stands.
    void enter(const QString& text = {})
    {
        focus();
        if (!text.isEmpty())
            drive::keys(text);
        drive::key(Qt::Key_Return);
        settle();
    }
    // Gives one "animal|morning|evening" text per line, in the order the lines were written. In
    // SQL a null in any of the three columns makes the whole text null, so such a line would come
    // back empty.
    QStringList lines()
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(QStringLiteral(
                 "SELECT Animal || '|' || LitersM || '|' || LitersE FROM MilkCollectionsME ORDER BY rowid")))
            out << r.value(0).toString();
        return out;
    }

    // Takes the first column only. A caller that must tell null from empty wraps its columns in
    // quote(), which writes a null as NULL.
    QStringList fieldsOf(const QString& sql)
    {
        QStringList out;
        for (const QSqlRecord& r : db().records(sql))
            out << r.value(0).toString();
        return out;
    }

    std::unique_ptr<frmReportMilkPS> screen;
    QStringList previewed;
};

// repeat is the value put into RepeatCollection, lines is what lines() must give when joined by
// blanks, and balance is the figure after "Balance " in the preview.
struct KindCase {
    const char* name;
    bool sales;
    const char* repeat;
    const char* lines;
    const char* balance;
};

// Both kinds from the menu: the member by his number, the buyer by his listed name; further pairs follow the
// setting; the balance line is the account's.
TEST_F(MilkPSScreenTest, BothKindsPrintTheirLinesAndTheBalance)
{
    // With repeats the first pair gives 2.0|4.0 and the second morning pouring stands alone as
    // 3.0|0.0; without them only the first pair remains. The buyer's single morning sale gives
    // 5.0|0.0, and his account opens at 0.
    const KindCase cases[] = {
        {"collections, repeats", false, "haoya", "gaaya|2.0|4.0 gaaya|3.0|0.0", "100.00"},
        {"collections, no repeats", false, "naahI", "gaaya|2.0|4.0", "100.00"},
        {"sales", true, "haoya", "mhOsa|5.0|0.0", "0.00"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = ? WHERE CompanyId = 1"),
                     {QString::fromLatin1(c.repeat)});
        previewed.clear();
        frmReportMilkPS& f = open();
        ASSERT_EQ(focus(), f.MaskFromDate);
        // Entering the from date always offers today.
        EXPECT_EQ(f.MaskFromDate->legacyText(), dates::dateText(Clock::today()));
        enter(QStringLiteral("01062026"));
        enter(QStringLiteral("05062026"));
        if (c.sales) {
            f.OptionSales->setFocus();
            settle();
            QTest::keyClick(f.OptionSales, Qt::Key_Space);
            ASSERT_TRUE(f.OptionSales->isChecked());
            // The list is filled for the chosen kind before the box is entered, so the buyer's
            // name is there to be stepped to.
            f.FillNameList();
            f.ComboAccountName->setFocus();
            settle();
            // An open list would take the Down keys itself; with it hidden they change the box's
            // own current name.
            f.ComboAccountName->hidePopup();
            // At most three steps, so a missing name fails the check below instead of looping for
            // ever.
            for (int i = 0; i < 3 && f.ComboAccountName->currentText() != QLatin1String("hoTola"); ++i)
                QTest::keyClick(f.ComboAccountName, Qt::Key_Down);
            settle();
            EXPECT_EQ(f.ComboAccountName->currentText(), "hoTola")
                << f.ComboAccountName->count() << " " << f.OptionSales->isChecked() << " "
                << (focus() ? focus()->metaObject()->className() : "none");
            EXPECT_EQ(f.lblSalesAcNo->text(), "502");
        } else {
            f.txtFromNo->setFocus();
            settle();
            enter(QStringLiteral("15"));
            EXPECT_EQ(f.ComboAccountName->currentText(), "raama");
            EXPECT_EQ(f.lblSalesAcNo->text(), "501");
        }
        drive::click(f.CmdReport);
        settle();
        EXPECT_EQ(lines().join(u' ').toStdString(), c.lines);
        ASSERT_EQ(previewed.size(), 1);
        EXPECT_TRUE(previewed.first().contains(QStringLiteral("Balance ") + QString::fromLatin1(c.balance)))
            << previewed.first().toStdString();
        // open() builds the new screen before it lets go of the old one, so the old one is
        // destroyed here to keep two cases from overlapping.
        screen.reset();
    }
}

TEST_F(MilkPSScreenTest, ANameNoMemberHasIsSaid)
{
    frmReportMilkPS& f = open();
    enter(QStringLiteral("01062026"));
    enter(QStringLiteral("05062026"));
    setComboText(f.ComboAccountName, QStringLiteral("kaoNaI"));
    // Messages up to here are left out, so the one found below must come from the button.
    const qsizetype before = shownTexts().size();
    drive::click(f.CmdReport);
    settle();
    EXPECT_TRUE(shownTexts().mid(before).contains(QStringLiteral("Records not Present for this Report")));
    EXPECT_TRUE(previewed.isEmpty());
}

// The previous edition goes by the name: no number box, no kind at open, the list filled as the name box is
// entered (members, or cash and the customers by name), sales taken by the buyer's name, the SNF on sale
// lines only, and no balance line.
TEST_F(MilkPSScreenTest, PreviousEditionGoesByTheName)
{
    db().execute(QStringLiteral("UPDATE AutoSettings SET RepeatCollection = 'haoya' WHERE CompanyId = 1"));
    // The third customer belongs to company 2 and sorts before the others, so a list that ignored
    // the company would show him.
    db().execute(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerName) VALUES (1, 'kaka'), "
                                "(1, 'baaLU'), (2, 'aaNNaa')"));
    // The first sale has a blank after the buyer's name and must still be found for 'baaLU'. The
    // second is dated 3 July, outside the typed period of 1 to 5 June, so its 9 litres must not
    // appear.
    db().execute(
        QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, CustomerName, Animal, "
                       "Liters, Fat, Rate, Amount, SNF) VALUES (1, '2026-06-03', 'saMQyaakaL', 2, 'baaLU ', "
                       "'gaaya', 7, 4, 30, 210, 8.25), (1, '2026-07-03', 'sakaL', 3, 'baaLU', 'gaaya', 9, 4, "
                       "30, 270, 8)"));
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmReportMilkPS& f = open();
    EXPECT_FALSE(f.txtFromNo->isVisible());
    EXPECT_FALSE(f.lblSalesAcNo->isVisible());
    EXPECT_EQ(f.lblAccountName->text(), "AkaOnTcao naaMva");
    EXPECT_FALSE(f.OptionCollections->isChecked());
    EXPECT_FALSE(f.OptionSales->isChecked());
    enter(QStringLiteral("01062026"));
    enter(QStringLiteral("05062026"));
    EXPECT_EQ(f.ComboAccountName->count(), 0);

    // Entering the name box chooses collections and lists the members.
    f.ComboAccountName->setFocus();
    settle();
    f.ComboAccountName->hidePopup();
    EXPECT_TRUE(f.OptionCollections->isChecked());
    EXPECT_EQ(f.ComboAccountName->currentText(), "raama");
    drive::click(f.CmdReport);
    settle();
    EXPECT_EQ(lines().join(u' ').toStdString(), "gaaya|2.0|4.0 gaaya|3.0|0.0");
    // The pourings carry an SNF of 8.5, yet the statement does not take it: the first line holds
    // zeros and the further line holds nulls.
    EXPECT_EQ(
        fieldsOf(QStringLiteral("SELECT quote(SNFM) || ',' || quote(SNFE) FROM MilkCollectionsME ORDER BY rowid")),
        (QStringList{"0.0,0.0", "NULL,NULL"}));
    EXPECT_EQ(count(QStringLiteral("ReportDataTable")), 0);
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_FALSE(previewed.first().contains(QStringLiteral("Balance"))) << previewed.first().toStdString();

    // Sales: cash and the company's customers by name, the first customer shown; the buyer's sales of the period.
    f.OptionSales->setChecked(true);
    // setFocus() on a box that already has the focus sends no event, and this edition fills its
    // list on entry, so the focus is dropped first.
    f.ComboAccountName->clearFocus();
    f.ComboAccountName->setFocus();
    settle();
    f.ComboAccountName->hidePopup();
    QStringList listed;
    for (int i = 0; i < f.ComboAccountName->count(); ++i)
        listed << f.ComboAccountName->itemText(i);
    // Cash comes first and the customers follow by name, but the box starts on the first customer,
    // not on cash.
    EXPECT_EQ(listed, (QStringList{"raoK", "baaLU", "kaka"}));
    EXPECT_EQ(f.ComboAccountName->currentText(), "baaLU");
    drive::click(f.CmdReport);
    settle();
    // The sale of 3 June was made in the evening, so its 7 litres and its SNF of 8.25 land in the
    // evening columns and the morning ones hold 0.0.
    EXPECT_EQ(lines().join(u' ').toStdString(), "gaaya|0.0|7.0");
    EXPECT_EQ(fieldsOf(QStringLiteral("SELECT quote(SNFM) || ',' || quote(SNFE) FROM MilkCollectionsME")),
              QStringList{"0.0,8.25"});

    // A buyer without a sale in the period is told with the edition's words.
    setComboText(f.ComboAccountName, QStringLiteral("kaka"));
    const qsizetype before = shownTexts().size();
    drive::click(f.CmdReport);
    settle();
    EXPECT_EQ(shownTexts().mid(before), QStringList{"No Records"});
    // Still the two previews of the collections and the sales; the refused run added none.
    EXPECT_EQ(previewed.size(), 2);
}

} // namespace
} // namespace kovrel::test
