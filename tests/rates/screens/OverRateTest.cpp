/*
 * Drives the over-rate screen on a started shell, from keyed entry to the stored chart and the
 * rates of pourings already entered. The first test goes through generating, applying, printing
 * and deleting one chart in that order, each step using what the previous one left in the
 * database. The second checks that missing or unknown entries write nothing and that a paid period
 * blocks applying. Report text reaches the tests through a preview hook.
 */
#include "OverRateChartsFixture.h"
#include "ShellFixture.h"

#include "platform/reporting/ReportOutput.h"
#include "rates/OverRateCharts.h"
#include "rates/PaidPeriodGuard.h"
#include "rates/screens/frmOverRate.h"

#include <QTextDocument>

using namespace kovrel;
using namespace kovrel::overratecharts;

namespace {

using OverRates = test::OverRateChartsOn<test::ShellStarted>;

class OverRateScreen : public OverRates {
protected:
    void SetUp() override
    {
        OverRates::SetUp();
        // The hook captures this, so TearDown clears it before the fixture goes away.
        ReportOutput::setPreviewHook([this](QTextDocument& doc) { previewed.append(doc.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        OverRates::TearDown();
    }
    // The boxes in their order, each typed and left with Enter.
    static void fill(frmOverRate& f, const QStringList& texts)
    {
        f.maskDate->setFocus();
        settle();
        for (const QString& t : texts) {
            // The focused box is looked up anew for each text, so the texts must follow the order
            // in which Enter moves on. An empty text types nothing and only presses Enter.
            QWidget* w = QApplication::focusWidget();
            if (auto* e = qobject_cast<QLineEdit*>(w))
                e->selectAll();
            else if (auto* c = qobject_cast<QComboBox*>(w))
                c->lineEdit()->selectAll();
            if (!t.isEmpty())
                keys(t);
            key(Qt::Key_Return);
        }
    }
    QStringList previewed;
};

TEST_F(OverRateScreen, GenerateByKeysThenApplyDeleteAndPrint)
{
    frmOverRate f;
    showScreen(f);
    ASSERT_EQ(QApplication::focusWidget(), f.maskDate);
    fill(f, {"01062015", "gaaya", "Aasra", "20", "3.0", "3.1", "0.5", "8.0", "8.2", "0.1"});
    EXPECT_EQ(f.lblFatPlusMinus->text(), QLatin1String("+"));
    f.cmdGo->setFocus();
    settle();
    key(Qt::Key_Return);
    // Two fats (3.0, 3.1) by three SNFs (8.0, 8.1, 8.2) give 6 cells. The last fat starts at 20 +
    // 0.5 = 20.5 and ends two SNF steps higher, at 20.7.
    EXPECT_EQ(count(kCowTable), 6);
    EXPECT_EQ(f.txtRunningBaseRate->text(), QLatin1String("20.5"));
    EXPECT_EQ(f.txtRunningBaseRateFat->text(), QLatin1String("20.7"));
    f.Command1->click();
    EXPECT_EQ(f.txtRunningBaseRate->text(), QLatin1String("0"));

    pouring(QStringLiteral("02/06/2015"), 1, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 3.1, 8.2, 20);
    // No comes first, while the pouring still has its old 20/200; Yes then takes the 3.1/8.2 cell,
    // and 10 at 20.7 makes 207.
    for (bool yes : {false, true}) {
        MessageService::queueAnswer(yes);
        f.cmdOk->click();
        settle();
        EXPECT_EQ(rateAndAmount(1), yes ? QLatin1String("20.7/207") : QLatin1String("20/200"));
    }
    EXPECT_TRUE(shownTexts().contains(kApplyQuestion + QStringLiteral(" 01/06/2015")));
    EXPECT_TRUE(shownTexts().contains(kDone));
    // The question is English: asked in the plain Yes/No box, never in the Marathi font.
    for (const MessageService::Shown& m : MessageService::shown())
        if (m.text.startsWith(kApplyQuestion)) {
            EXPECT_EQ(m.kind, MessageService::Kind::PlainAsk);
        }

    f.CmdReport->click();
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QLatin1String("20.70")));

    f.CmdDel->click();
    settle();
    EXPECT_EQ(count(kCowTable), 0);
}

TEST_F(OverRateScreen, RefusalsByFocusAndThePaidPeriod)
{
    frmOverRate f;
    showScreen(f);
    // No date, then no centre: nothing written.
    f.ComboRateGrp->setEditText(QString());
    f.Combo1->setEditText(QStringLiteral("gaaya"));
    f.cmdGo->click();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.maskDate);
    f.maskDate->setLegacyText(QStringLiteral("01/06/2015"));
    f.cmdGo->click();
    settle();
    EXPECT_EQ(QApplication::focusWidget(), f.ComboRateGrp);
    f.Combo1->setEditText(QStringLiteral("x"));
    f.cmdGo->click();
    settle();
    EXPECT_EQ(f.Combo1->currentText(), QLatin1String("gaaya"));
    EXPECT_EQ(count(kCowTable), 0);

    cell("OverRateCow", "01/06/2015", 4.5, 8.5, 31);
    pouring(QStringLiteral("02/06/2015"), 1, QStringLiteral("Aasra"), QStringLiteral("gaaya"), 10, 4.5, 8.5, 20);
    // The payment ends on the chart's own date, which is enough to refuse, though the pouring is a
    // day later. Yes is queued below, so the unchanged 20/200 cannot come from a No.
    db().exec(QStringLiteral("INSERT INTO MilkPayments (CompanyId, ToDate, MemberNo) VALUES (?, '2015-06-01', 1)"),
              {company});
    f.ComboRateGrp->setEditText(QStringLiteral("Aasra"));
    MessageService::queueAnswer(true);
    f.cmdOk->click();
    settle();
    EXPECT_TRUE(shownTexts().contains(rates::kPaidPeriodMessage));
    EXPECT_EQ(rateAndAmount(1), QLatin1String("20/200"));
}

} // namespace
