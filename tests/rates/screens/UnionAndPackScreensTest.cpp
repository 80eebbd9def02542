/*
 * Drives two rate screens as a user would, with typed keys, Enter and button presses, then checks
 * the stored rows, the focus, the box texts and the messages. Both fixtures build on the charts
 * fixture, so a started program with company 1 open is in place before their own rows go in. Those
 * rows must be there before a screen opens or an animal is chosen, because both steps delete rows.
 * The union chart tests also follow a chart rate into stored milk sales and into the previewed
 * lists.
 */
#include "ShellFixture.h"

#include "platform/reporting/ReportOutput.h"
#include "rates/PackRates.h"
#include "rates/UnionChart.h"
#include "rates/screens/frmMemberPackRate.h"
#include "rates/screens/frmSanghDarPatrak.h"

#include <QTextDocument>

using namespace kovrel;

namespace {

class UnionScreen : public test::ChartsScreenTest {
protected:
    void SetUp() override
    {
        ChartsScreenTest::SetUp();
        // The hook collects the plain text of each previewed document, so a test can count the
        // lists and search them. It holds this fixture's address, which is why TearDown has to
        // clear it before the fixture is gone.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        // The values are fat, SNF, cow rate and buffalo rate. This pair starts with a buffalo rate
        // of 40 and no cow rate, so a save for the cow can be seen to leave the 40 alone.
        db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (3.5, 8.5, 0, 40)"));
        // A row that choosing an animal on the screen must delete; the first test looks for fat 99
        // afterwards.
        db().exec(QStringLiteral("INSERT INTO FatSnfRates VALUES (99, 8, 1, 1)"));
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        ChartsScreenTest::TearDown();
    }
    // Fat, SNF and rate typed with Enter between them, then ">>" pressed by Enter.
    static void cell(const QString& fat, const QString& snf, const QString& rate)
    {
        keys(fat);
        key(Qt::Key_Return);
        keys(snf);
        key(Qt::Key_Return);
        // A null rate leaves the box as the screen filled it. Otherwise the present text is
        // selected first, so that the typed rate replaces it instead of being added to it.
        if (!rate.isNull()) {
            auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (e)
                e->selectAll();
            keys(rate);
        }
        // The first Enter leaves the rate box for the button, the second presses the button.
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    }
    QStringList previewed;
};

TEST_F(UnionScreen, BothRatesOfAPairOnOneRowAndSteppedEntry)
{
    frmSanghDarPatrak f;
    showScreen(f);
    ASSERT_EQ(QApplication::focusWidget(), f.cmbAnimal);
    keys(QStringLiteral("gaaya"));
    key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("FatSnfRates"), QStringLiteral("Fat = 99")), 0);
    EXPECT_FALSE(f.txtBuffRate->isVisibleTo(&f));
    EXPECT_EQ(QApplication::focusWidget(), f.txtFat);
    cell(QStringLiteral("3.5"), QStringLiteral("8.5"), QStringLiteral("32.50"));
    // The cow rate went into the existing row, beside the buffalo rate of 40, and no second row
    // was made for the pair.
    EXPECT_EQ(rowsOf(QStringLiteral("FatSnfRates")), QStringList{QStringLiteral("3.5|8.5|32.5|40")});
    EXPECT_EQ(f.DataGrid1->rows(), 1);
    EXPECT_EQ(QApplication::focusWidget(), f.txtFat);

    // Steps: the fat and the rate move on, the SNF stays, and the stepped rate is kept on leaving the SNF.
    // The step boxes take the keys themselves: leaving the fat box moves the focus on to the SNF
    // after the box was entered, as the screen's own leave does.
    for (const auto& [box, step] : {std::pair{f.txtFatPlus, "0.1"}, std::pair{f.txtCowRatePlus, "0.25"}}) {
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(step));
        settle();
    }
    typeInto(f.txtFat, QStringLiteral("3.5"));
    key(Qt::Key_Return);
    key(Qt::Key_Return); // the SNF as it stands
    typeInto(f.txtCowRate, QStringLiteral("30"));
    // Saves 30 for 3.5/8.5, then steps: fat 3.5 + 0.1 gives 3.6 and rate 30 + 0.25 gives 30.25.
    f.cmdGo->click();
    settle();
    EXPECT_EQ(f.txtFat->text(), QLatin1String("3.6"));
    EXPECT_EQ(f.txtSnf->text(), QLatin1String("8.5"));
    EXPECT_EQ(f.txtCowRate->text(), QLatin1String("30.25"));
    // Passes through the fat and SNF boxes. There is no row for 3.6/8.5, and that must not reset
    // the stepped rate to 0.
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_EQ(f.txtCowRate->text(), QLatin1String("30.25"));
    f.cmdGo->click();
    settle();
    // The second save overwrote 32.5 with 30 and kept the 40. The new pair 3.6/8.5 has 0 for the
    // buffalo, whose rate was not entered.
    EXPECT_EQ(rowsOf(QStringLiteral("FatSnfRates")), (QStringList{"3.5|8.5|30|40", "3.6|8.5|30.25|0"}));
}

TEST_F(UnionScreen, RangesOfFatAndSnf)
{
    frmSanghDarPatrak f;
    showScreen(f);
    keys(QStringLiteral("mhOsa"));
    key(Qt::Key_Return);
    struct Case {
        const char* fat;
        const char* snf;
        bool ready; // the rate box took the focus
    };
    // The upper limits belong to the range: fat 30 and SNF 15 pass, 30.1 and 15.1 do not, and zero
    // is accepted for both.
    for (const Case& c :
         {Case{"30.1", "8", false}, Case{"30", "15.1", false}, Case{"30", "15", true}, Case{"0", "0", true}}) {
        typeInto(f.txtFat, QString::fromLatin1(c.fat));
        key(Qt::Key_Return);
        // A refused fat keeps the focus from reaching the SNF box, so the SNF is typed only when
        // its box really has the focus.
        if (QApplication::focusWidget() == f.txtSnf) {
            typeInto(f.txtSnf, QString::fromLatin1(c.snf));
            key(Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget() == f.txtBuffRate, c.ready) << c.fat << " " << c.snf;
        if (c.ready) {
            EXPECT_TRUE(f.cmdGo->isEnabled());
            EXPECT_EQ(f.txtBuffRate->text(), QLatin1String("0")) << "no row for the pair";
        }
    }
}

TEST_F(UnionScreen, TheTickRePricesUnionSalesAfterYesAndTheListsRender)
{
    // A union buffalo sale of 10 litres whose fat and SNF match the seeded chart row. Its rates
    // and amounts are all 1, so any re-pricing shows.
    db().exec(
        QStringLiteral("INSERT INTO MilkSales (CompanyId, SalesDate, SalesTime, SalesNo, Animal, Liters, Fat, Rate, "
                       "Amount, OurLiters, SNF, OurFat, OurRate, OurAmount, SaleType1, SNF1) VALUES (?, "
                       "'2015-04-02', 'sakaL', 1, 'mhOsa', 10, 3.5, 1, 1, 10, 8.5, 3.5, 1, 1, ?, 8.5)"),
        {company, unionchart::UnionSale});
    frmSanghDarPatrak f;
    showScreen(f);
    // No comes before yes: the sale must still hold its old figures, and the done message must not
    // have been shown yet. After yes the chart rate 40 over 10 litres gives 400, in the sale's own
    // figures and in the Our columns.
    for (bool yes : {false, true}) {
        // 1 April 2015, the day before the sale, so the sale falls within the dates to be
        // re-priced.
        typeInto(f.maskDate, QStringLiteral("01042015"));
        MessageService::queueAnswer(yes);
        f.cmdOk->click();
        settle();
        const QString figures =
            value(QStringLiteral("SELECT Rate || '/' || Amount || '/' || OurRate || '/' || OurAmount FROM MilkSales"))
                .toString();
        EXPECT_EQ(figures, yes ? QLatin1String("40.0/400.0/40.0/400.0") : QLatin1String("1.0/1.0/1.0/1.0"));
        EXPECT_EQ(shownTexts().contains(frmSanghDarPatrak::kDone), yes);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.maskDate);
    EXPECT_TRUE(f.maskDate->isBlank());
    // An invalid date only takes the focus back.
    MessageService::reset();
    MessageService::setBatchMode(true);
    // The date box is blank after the last run, which makes this the click with an invalid date.
    f.cmdOk->click();
    settle();
    EXPECT_TRUE(shownTexts().isEmpty());

    f.Command1->click(); // no animal chosen: nothing
    EXPECT_TRUE(previewed.isEmpty());
    f.cmbAnimal->setEditText(QStringLiteral("gaaya"));
    f.Command1->click();
    f.Command4->click();
    ASSERT_EQ(previewed.size(), 2);
    // The 40 is a buffalo rate, so the list from Command1 for the chosen cow leaves it out, while
    // the list from Command4 shows it.
    EXPECT_FALSE(previewed[0].contains(QLatin1String("40.00")));
    EXPECT_TRUE(previewed[1].contains(QLatin1String("40.00")));
}

class PackRateScreen : public test::ChartsScreenTest {
protected:
    void SetUp() override
    {
        ChartsScreenTest::SetUp();
        // Account 501 has the type the screen accepts as a dealer. Account 502 exists with another
        // type, so it tests the type and not just the number.
        db().exec(QStringLiteral(
            "INSERT INTO AccountMaster (Ac_Code, Ac_Name, CustType) VALUES (501, 'Dealer One', 'iDlar')"));
        db().exec(
            QStringLiteral("INSERT INTO AccountMaster (Ac_Code, Ac_Name, CustType) VALUES (502, 'Shop', 'gaoDa')"));
        db().exec(QStringLiteral("INSERT INTO PartyPackSaleRate (MemberNo, C1000ml) VALUES (0, 5)"));
    }
};

TEST_F(PackRateScreen, TwoSavesLeaveOneRow)
{
    frmMemberPackRate f;
    showScreen(f);
    EXPECT_EQ(count(QStringLiteral("PartyPackSaleRate")), 0) << "rows without a dealer go at the opening";
    ASSERT_EQ(QApplication::focusWidget(), f.txtMemNo);
    EXPECT_EQ(f.txtMemNo->text(), QLatin1String("0"));
    EXPECT_FALSE(f.cmdGo->isEnabled());
    for (int round = 1; round <= 2; ++round) {
        typeInto(f.txtMemNo, QStringLiteral("501"));
        key(Qt::Key_Return);
        EXPECT_EQ(f.lblName->text(), QLatin1String("Dealer One"));
        for (int i = 0; i < 12; ++i) {
            // Round 1 types 10 to 21 into the twelve boxes and round 2 types 20 to 31. The row
            // expected at the end therefore holds the second round's figures, in box order.
            keys(QString::number(round * 10 + i));
            key(Qt::Key_Return);
        }
        ASSERT_EQ(QApplication::focusWidget(), f.cmdGo);
        key(Qt::Key_Return);
        EXPECT_EQ(f.txtMemNo->text(), QLatin1String("0"));
        EXPECT_EQ(f.txtT200ml->text(), QLatin1String("0"));
    }
    EXPECT_EQ(rowsOf(QStringLiteral("PartyPackSaleRate")),
              QStringList{QStringLiteral("501|20|21|22|23|24|25|26|27|28|29|30|31")});
    EXPECT_EQ(f.DataGridBuffRates->rows(), 1);
    EXPECT_TRUE(shownTexts().isEmpty());
}

TEST_F(PackRateScreen, NoDealerIsToldAndTheNumberGoesBackToZero)
{
    frmMemberPackRate f;
    showScreen(f);
    // An account that is no dealer, a number without an account, and a decimal number that must
    // not be read as dealer 501.
    for (const char* typed : {"502", "777", "501.5"}) {
        // Each round compares the whole message list with one text, so messages from the round
        // before have to be cleared.
        MessageService::reset();
        MessageService::setBatchMode(true);
        typeInto(f.txtMemNo, QString::fromLatin1(typed));
        key(Qt::Key_Return);
        EXPECT_EQ(shownTexts(), QStringList{packrates::kNoDealer}) << typed;
        EXPECT_EQ(f.txtMemNo->text(), QLatin1String("0")) << typed;
        EXPECT_EQ(QApplication::focusWidget(), f.txtMemNo) << typed;
    }
    // Leaving "0" says nothing; a save with no dealer writes nothing.
    MessageService::reset();
    MessageService::setBatchMode(true);
    key(Qt::Key_Return);
    EXPECT_TRUE(shownTexts().isEmpty());
    // Enabled by hand to reach the save's own check, since the button is disabled when the screen
    // opens.
    f.cmdGo->setEnabled(true);
    f.cmdGo->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("PartyPackSaleRate")), 0);
    EXPECT_EQ(QApplication::focusWidget(), f.txtMemNo);
}

} // namespace
