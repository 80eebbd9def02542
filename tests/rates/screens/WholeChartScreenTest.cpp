#include "ShellFixture.h"

#include "rates/screens/frmNewFatRates.h"

#include <QHeaderView>

using namespace kovrel;
using namespace kovrel::datedcharts;

namespace {

// The previous edition's fat-only chart screen: one chart for the whole society.
class WholeChartScreen : public test::ChartsScreenTest {
protected:
    void SetUp() override
    {
        ChartsScreenTest::SetUp();
        runtime().gAppDate = QDate(2015, 5, 2);
        runtime().gVersionText = QStringLiteral("Ver 2.0");
        db().exec(QStringLiteral("DELETE FROM FatRates"));
        db().exec(QStringLiteral("INSERT INTO FatRates (City, Fat, CowRate, BuffRate) VALUES ('', 4.5, 25, 35), "
                                 "('', 5, 27, 37)"));
        wholechart::saveVersion(db(), QDate(2015, 4, 1));
    }
    // The change button, then the new version's date.
    void startOn(frmNewFatRates& f, const char* digits)
    {
        f.cmdAdd->setFocus();
        settle();
        key(Qt::Key_Return);
        settle();
        typeInto(f.MaskDate, QString::fromLatin1(digits));
        key(Qt::Key_Return);
        settle();
    }
    void store(frmNewFatRates& f, const char* fat, const char* cow, const char* buff)
    {
        typeInto(f.txtFat, QString::fromLatin1(fat));
        typeInto(f.txtCowRate, QString::fromLatin1(cow));
        typeInto(f.txtBuffRate, QString::fromLatin1(buff));
        f.cmdGo->setFocus();
        settle();
        key(Qt::Key_Return);
        settle();
    }
};

// Without centre or animal: every row is shown and stored with both rates, a fat the chart lacks is
// not stored, the version takes every row, and every pouring from the date is re-priced.
TEST_F(WholeChartScreen, TheOneChartIsChangedSavedAndAppliedWithoutACentre)
{
    pouring(QStringLiteral("02/05/2015"), 1, QStringLiteral("Aasra"), Cow, 10, 4.5, 0, 20);
    pouring(QStringLiteral("03/05/2015"), 2, QStringLiteral("Baner"), Buffalo, 10, 5, 0, 20);
    pouring(QStringLiteral("30/04/2015"), 3, QStringLiteral("Aasra"), Cow, 10, 4.5, 0, 20);
    frmNewFatRates f;
    showScreen(f);
    for (QWidget* w : std::initializer_list<QWidget*>{f.ComboCity, f.ComboAnimal, f.Label6, f.Label7})
        EXPECT_TRUE(w->isHidden());

    startOn(f, "01052015");
    ASSERT_TRUE(f.DataGridBuffRates->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), f.txtFat);
    EXPECT_TRUE(f.txtCowRate->isVisible());
    EXPECT_TRUE(f.txtBuffRate->isVisible());
    EXPECT_EQ(f.DataGridBuffRates->shownRows(), (QStringList{"4.5|35.00|25.00", "5.0|37.00|27.00"}));
    QStringList headings;
    for (int c = 0; c < 3; ++c)
        headings << f.DataGridBuffRates->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"    f^T    ", "    mhOsa   ", "    gaaya    "}));

    store(f, "4.5", "30", "40");
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(f.txtFat->text(), QLatin1String("4.6"));
    EXPECT_EQ(QApplication::focusWidget(), f.txtBuffRate);
    // A fat the chart has no row for reads 0 on leaving and is not stored.
    store(f, "9.9", "50", "60");
    EXPECT_EQ(rowsOf(QStringLiteral("FatRates")), (QStringList{"|4.5|30|40", "|5|27|37"}));

    MessageService::queueAnswer(true);
    f.cmdAdd->setFocus();
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().count(kReRateQuestion), 1);
    EXPECT_EQ(rowsOf(QStringLiteral("Fat010515")), (QStringList{"|4.5|30|40", "|5|27|37"}));
    EXPECT_EQ(rateAndAmount(1), QLatin1String("30/300"));
    EXPECT_EQ(rateAndAmount(2), QLatin1String("37/370")) << "another centre's pouring";
    EXPECT_EQ(rateAndAmount(3), QLatin1String("20/200")) << "a pouring before the date";
}

// Cancel throws the whole working chart away; the versions stay.
TEST_F(WholeChartScreen, CancelDropsTheWholeWorkingChart)
{
    frmNewFatRates f;
    showScreen(f);
    startOn(f, "01052015");
    f.cmdCancel->click();
    settle();
    EXPECT_EQ(count(QStringLiteral("FatRates")), 0);
    EXPECT_EQ(count(QStringLiteral("Fat010415")), 2);
}

} // namespace
