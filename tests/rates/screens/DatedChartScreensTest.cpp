/*
 * Drives the two dated chart screens, fat only and fat with SNF, through typed keys and clicks,
 * and checks the tables behind them. A change starts with centre and animal, goes on to a date the
 * screen accepts, then edits rows in a working table, and ends with a save into a version table
 * named after the date or with a cancel. Tests that hold for both screens run once for each
 * through BothScreens and take table names from Kind. The helpers rely on keyboard focus, so their
 * order within a test matters.
 */
#include "ShellFixture.h"

#include "platform/reporting/ReportOutput.h"
#include "rates/screens/frmFatSNFRates.h"
#include "rates/screens/frmNewFatRates.h"
#include "rates/PaidPeriodGuard.h"
#include "settings/PerFatRates.h"

#include <QTextDocument>
#include <memory>

using namespace kovrel;
using namespace kovrel::datedcharts;

namespace {

// Opens the screens and plays the user's steps on them. Printed lists are caught as plain text in
// previewed instead of being looked at on screen.
class DatedChartScreens : public test::ChartsScreenTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the steps after it need its runtime settings and
        // database.
        ChartsScreenTest::SetUp();
        runtime().gAppDate = QDate(2015, 5, 2);
        db().exec(QStringLiteral("DELETE FROM FatRates")); // the centres' charts of the tests' own
        // The hook keeps a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed.
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        ChartsScreenTest::TearDown();
    }

    // Gives the caller the only owner of the form; the form closes when that pointer goes, so a
    // test keeps it for as long as it sends keys.
    std::unique_ptr<DatedChartForm> open(const Kind& kind)
    {
        std::unique_ptr<DatedChartForm> f;
        if (kind.withSnf)
            f = std::make_unique<frmFatSNFRates>();
        else
            f = std::make_unique<frmNewFatRates>();
        showScreen(*f);
        return f;
    }
    // Centre and animal, then the change button: the date box takes the newest version's date.
    static void startChange(DatedChartForm& f, const char* centre, const char* animal)
    {
        // Return after each entry confirms it as a user would. The button is then pressed by
        // keyboard too, which needs the focus moved and the pending events handled first.
        typeInto(f.ComboCity, QString::fromLatin1(centre));
        key(Qt::Key_Return);
        typeInto(f.ComboAnimal, QString::fromLatin1(animal));
        key(Qt::Key_Return);
        f.cmdAdd->setFocus();
        settle();
        key(Qt::Key_Return);
        settle();
    }
    static void typeDate(DatedChartForm& f, const char* digits)
    {
        // Return makes the screen judge the date. Where the focus ends up shows the verdict: a
        // refused date leaves it in MaskDate.
        typeInto(f.MaskDate, QString::fromLatin1(digits));
        key(Qt::Key_Return);
        settle();
    }
    // One row or cell typed and stored with " >".
    static void storeRow(DatedChartForm& f, const QString& fat, const QString& snf, const QString& rate)
    {
        typeInto(f.txtFat, fat);
        // Only the SNF screen has this box, so on the fat-only screen the snf argument is ignored.
        if (auto* s = dynamic_cast<frmFatSNFRates*>(&f))
            typeInto(s->txtSnf, snf);
        // The rate goes into whichever box the screen shows for the chosen animal: the cow's if
        // visible, otherwise the buffalo's.
        typeInto(f.txtCowRate->isVisible() ? f.txtCowRate : f.txtBuffRate, rate);
        f.cmdGo->setFocus();
        settle();
        key(Qt::Key_Return);
        settle();
    }
    // A version of 01/04/2015 holding both centres.
    void firstVersion(const Kind& k)
    {
        // Each centre's row goes into the working table first, because saveVersion is given no
        // rows and stores what is there. Both saves use one date, so they make one version, and
        // the working rows stay behind for the tests.
        for (const char* c : {"Aasra", "Baner"}) {
            if (k.withSnf)
                saveFatSnfRow(db(), QString::fromLatin1(c), Cow, 4.5, 8.5, 25);
            else
                saveFatRow(db(), QString::fromLatin1(c), Cow, 4.5, 25);
            saveVersion(db(), k, QString::fromLatin1(c), QDate(2015, 4, 1));
        }
    }

    QStringList previewed;
};

// Runs a test for both kinds of chart: the parameter true means fat with SNF, false fat only.
class BothScreens : public DatedChartScreens, public ::testing::WithParamInterface<bool> {
protected:
    const Kind& kind() const { return GetParam() ? fatSnf() : fatOnly(); }
};

TEST_P(BothScreens, RefusedDatesThenANewVersionRePricesTheCentreAfterYes)
{
    const Kind& k = kind();
    firstVersion(k);
    // Baner has edits of its own in the working chart: the loads of Aasra leave them.
    db().exec(QStringLiteral("UPDATE %1 SET CowRate = 26 WHERE City = 'Baner'").arg(k.work));
    // Both pourings fall on 2 May, after the new version's date, and differ in centre alone, so a
    // change to the second would mean that the re-pricing ignores the centre.
    pouring(QStringLiteral("02/05/2015"), 1, QStringLiteral("Aasra"), Cow, 10, 4.5, 8.5, 20);
    pouring(QStringLiteral("02/05/2015"), 2, QStringLiteral("Baner"), Cow, 10, 4.5, 8.5, 20);

    auto f = open(k);
    startChange(*f, "Aasra", "gaaya");
    EXPECT_EQ(f->cmdAdd->text(), DatedChartForm::kSaveCaption);
    EXPECT_FALSE(f->ComboCity->isEnabled());
    EXPECT_EQ(f->maskOldDate->legacyText(), QLatin1String("01/04/2015"));
    ASSERT_EQ(QApplication::focusWidget(), f->MaskDate);
    // In turn: a day before the newest version of 1 April, a month 13, a 31 February and an empty
    // box.
    for (const char* refused : {"31032015", "05132015", "31022015", ""}) {
        typeDate(*f, refused);
        EXPECT_EQ(QApplication::focusWidget(), f->MaskDate) << refused;
        EXPECT_FALSE(f->DataGridBuffRates->isVisible()) << refused;
    }
    // Before a date is accepted nothing is stored.
    f->cmdGo->click();
    settle();
    EXPECT_EQ(count(k.work, QStringLiteral("City = 'Aasra' AND CowRate = 31")), 0);

    // 1 May is later than the newest version, so this date starts a new one.
    typeDate(*f, "01052015");
    settle();
    EXPECT_TRUE(f->DataGridBuffRates->isVisible());
    EXPECT_FALSE(f->MaskDate->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), f->txtFat);
    EXPECT_EQ(f->DataGridBuffRates->rows(), 1) << "the centre's rows of the newest version";
    storeRow(*f, QStringLiteral("4.5"), QStringLiteral("8.5"), QStringLiteral("31"));
    EXPECT_EQ(count(k.work, QStringLiteral("City = 'Baner' AND CowRate = 26")), 1);

    MessageService::queueAnswer(true);
    f->cmdAdd->setFocus();
    settle();
    key(Qt::Key_Return);
    EXPECT_EQ(shownTexts().count(kReRateQuestion), 1);
    EXPECT_EQ(count(k.dates), 2);
    // A version's table is named by the prefix and its date as ddMMyy: 1 May 2015 gives 010515.
    const QString table = k.prefix + QStringLiteral("010515");
    // The new version holds the changed centre alone, although Baner's row is still in the working
    // table.
    EXPECT_EQ(rowsOf(table),
              QStringList{k.withSnf ? QStringLiteral("Aasra|4.5|8.5|31|0") : QStringLiteral("Aasra|4.5|31|0")});
    // 10 litres at the new rate of 31 make 310.
    EXPECT_EQ(rateAndAmount(1), QLatin1String("31/310"));
    EXPECT_EQ(rateAndAmount(2), QLatin1String("20/200")) << "another centre's pouring";
    EXPECT_EQ(f->cmdAdd->text(), DatedChartForm::kStartCaption);
    EXPECT_FALSE(f->DataGridBuffRates->isVisible());
    EXPECT_TRUE(f->MaskDate->isBlank());
}

TEST_P(BothScreens, AReSaveAnsweredNoOrInsideAPaidPeriodLeavesThePourings)
{
    const Kind& k = kind();
    firstVersion(k);
    pouring(QStringLiteral("02/05/2015"), 1, QStringLiteral("Aasra"), Cow, 10, 4.5, 8.5, 20);
    // The paid period ends on 10 April, after the version date of 1 April, so re-pricing from that
    // date would reach into paid days.
    db().exec(QStringLiteral("INSERT INTO MilkPayments (CompanyId, ToDate, MemberNo) VALUES (?, '2015-04-10', 1)"),
              {company});
    auto f = open(k);
    struct Case {
        bool yes;
        bool refusal;
    };
    // A different rate in each pass shows that the version was stored again both times, even
    // though the pouring keeps its price.
    const double rates[] = {32, 33};
    int i = 0;
    // Answering No ends without the paid period message; answering Yes gets as far as that check
    // and is refused.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        startChange(*f, "Aasra", "gaaya");
        typeDate(*f, "01042015"); // the newest version's own date: a re-save
        settle();
        storeRow(*f, QStringLiteral("4.5"), QStringLiteral("8.5"), QString::number(rates[i]));
        // Clears the messages of the pass before, so that the check for the refusal sees this save
        // alone. The answer is queued after the reset.
        MessageService::reset();
        MessageService::setBatchMode(true);
        MessageService::queueAnswer(c.yes);
        f->cmdAdd->click();
        settle();
        // Saving under an existing date adds no second version.
        EXPECT_EQ(count(k.dates), 1);
        const QString table = k.prefix + QStringLiteral("010415");
        EXPECT_EQ(count(table, QStringLiteral("City = 'Aasra' AND CowRate = ?"), {QString::number(rates[i])}), 1);
        // A re-save replaces the rows of the chosen centre and keeps the other centre's in the
        // same version table.
        EXPECT_EQ(count(table, QStringLiteral("City = 'Baner'")), 1);
        EXPECT_EQ(shownTexts().contains(rates::kPaidPeriodMessage), c.refusal);
        EXPECT_EQ(rateAndAmount(1), QLatin1String("20/200"));
        ++i;
    }
}

TEST_P(BothScreens, CancelDropsTheCentresWorkingRowsAndTheListsRenderTheirRows)
{
    const Kind& k = kind();
    firstVersion(k);
    auto f = open(k);
    startChange(*f, "Aasra", "gaaya");
    typeDate(*f, "01042015");
    settle();
    f->Command1->click(); // the cow list: the centre's rows
    // Changing the animal's text is enough to switch the next list; no new change is started.
    f->ComboAnimal->setEditText(Buffalo);
    f->Command1->click(); // the other list: every row
    ASSERT_EQ(previewed.size(), 2);
    EXPECT_TRUE(previewed[0].contains(QLatin1String("Aasra")));
    EXPECT_FALSE(previewed[0].contains(QLatin1String("Baner")));
    EXPECT_TRUE(previewed[0].contains(QLatin1String("25.00")));
    EXPECT_TRUE(previewed[1].contains(QLatin1String("Aasra")) && previewed[1].contains(QLatin1String("Baner")));
    f->cmdCancel->click();
    settle();
    // Cancel clears the working rows of the centre under change only, so Baner's row stays.
    EXPECT_EQ(count(k.work, QStringLiteral("City = 'Aasra'")), 0);
    EXPECT_EQ(count(k.work, QStringLiteral("City = 'Baner'")), 1);
    EXPECT_EQ(f->cmdAdd->text(), DatedChartForm::kStartCaption);
    EXPECT_FALSE(f->cmdCancel->isEnabled());
    // The next accepted date brings the newest version back.
    f->ComboAnimal->setEditText(Cow);
    startChange(*f, "Aasra", "gaaya");
    typeDate(*f, "01042015");
    settle();
    EXPECT_EQ(count(k.work, QStringLiteral("City = 'Aasra'")), 1);
}

TEST_P(BothScreens, F5GeneratesFromThePerFatRatesAndKeepsThemForTheNextOpening)
{
    const Kind& k = kind();
    firstVersion(k);
    {
        // This form is destroyed at the end of the inner block, so rates found by the second form
        // must have been kept outside it.
        auto f = open(k);
        startChange(*f, "Aasra", "gaaya");
        typeDate(*f, "01052015");
        settle();
        key(Qt::Key_F5);
        EXPECT_TRUE(f->FrameFatDarBadla->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->txtBasicBuffRate);
        typeInto(f->txtBasicBuffRate, QStringLiteral("8"));
        typeInto(f->txtBasicCowRate, QStringLiteral("6.5"));
        f->cmdFatdar->click();
        settle();
        EXPECT_FALSE(f->FrameFatDarBadla->isVisible());
        // Each rate is fat times the rate per fat: 4.5 x 6.5 = 29.25 for cow and 4.5 x 8 = 36 for
        // buffalo. The SNF of 8.5 plays no part on the other screen.
        EXPECT_EQ(count(k.work, QStringLiteral("City = 'Aasra' AND CowRate = 29.25 AND BuffRate = 36")), 1);
        EXPECT_EQ(count(k.work, QStringLiteral("City = 'Baner' AND CowRate = 25")), 1);
        // Esc with the frame shown only hides it.
        key(Qt::Key_F5);
        key(Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(f->FrameFatDarBadla->isVisible());
    }
    auto again = open(k);
    EXPECT_EQ(again->txtBasicCowRate->text(), QLatin1String("6.5"));
    EXPECT_EQ(again->txtBasicBuffRate->text(), QLatin1String("8"));
}

TEST_P(BothScreens, NoMilkTypeStopsTheStore)
{
    const Kind& k = kind();
    firstVersion(k);
    auto f = open(k);
    // An animal that is neither cow nor buffalo does not stop the change from starting; it is
    // caught when a row is stored.
    startChange(*f, "Aasra", "x");
    typeDate(*f, "01052015");
    settle();
    const QStringList before = rowsOf(k.work);
    storeRow(*f, QStringLiteral("5.5"), QStringLiteral("8.5"), QStringLiteral("40"));
    EXPECT_TRUE(shownTexts().contains(DatedChartForm::kNoMilkType));
    EXPECT_EQ(rowsOf(k.work), before);
}

// A date whose version is kept under a name of another form is told and refused; the screen goes on.
TEST_P(BothScreens, ADateWhoseVersionCannotBeOpenedIsRefused)
{
    const Kind& k = kind();
    firstVersion(k);
    // With this entry 1 May becomes the newest version's own date, so it passes the date order and
    // fails when its table is to be opened.
    db().exec(
        QStringLiteral("INSERT INTO %1 (FromDate, %2) VALUES ('2015-05-01', 'Rates')").arg(k.dates, k.fileColumn));
    auto f = open(k);
    startChange(*f, "Aasra", "gaaya");
    ASSERT_EQ(QApplication::focusWidget(), f->MaskDate);
    typeDate(*f, "01052015");
    ASSERT_FALSE(MessageService::shown().isEmpty());
    // The refusal is a plain message, so no answer needs to be queued for it.
    EXPECT_EQ(MessageService::shown().last().kind, MessageService::Kind::Plain);
    EXPECT_TRUE(MessageService::shown().last().text.contains(QLatin1String("01/05/2015")));
    EXPECT_EQ(QApplication::focusWidget(), f->MaskDate);
    EXPECT_FALSE(f->DataGridBuffRates->isVisible());
    // Another date is taken.
    typeDate(*f, "02052015");
    EXPECT_TRUE(f->DataGridBuffRates->isVisible());
}

// Bool() yields false and true, and the names replace the bare index in the test output.
INSTANTIATE_TEST_SUITE_P(Charts, BothScreens, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FatAndSnf" : "FatOnly"; });

TEST_F(DatedChartScreens, FatOnlyRowEntryProposesTheNextRow)
{
    auto f = open(fatOnly());
    startChange(*f, "Aasra", "gaaya");
    typeDate(*f, "01052015"); // no version yet: any date goes
    settle();
    ASSERT_TRUE(f->DataGridBuffRates->isVisible());
    // The step is added to the rate after each stored row: 20 + 0.25 = 20.25, while the fat moves
    // on by 0.1 from 3.0 to 3.1.
    typeInto(f->txtCowIncrement, QStringLiteral("0.25"));
    storeRow(*f, QStringLiteral("3.0"), {}, QStringLiteral("20"));
    EXPECT_EQ(f->txtFat->text(), QLatin1String("3.1"));
    EXPECT_EQ(f->txtCowRate->text(), QLatin1String("20.25"));
    // The fat is already proposed, so the focus goes straight to the rate.
    EXPECT_EQ(QApplication::focusWidget(), f->txtCowRate);
    f->cmdGo->click(); // the proposal stored as it stands
    settle();
    // The table gives plain numbers, such as 3 and 20, while the grid shows fixed decimals, 3.0
    // and 20.00.
    EXPECT_EQ(rowsOf(QStringLiteral("FatRates")), (QStringList{"Aasra|3|20|0", "Aasra|3.1|20.25|0"}));
    EXPECT_EQ(f->DataGridBuffRates->shownRows(), (QStringList{"3.0|20.00", "3.1|20.25"}));
    struct Arrow {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Up lowers the fat by 0.1 and Down raises it. At 0.9 and 30.1 a further press changes
    // nothing, and an empty box counts as 0, so Down gives 0.1.
    for (const Arrow& a :
         {Arrow{"1.0", Qt::Key_Up, "0.9"}, Arrow{"0.9", Qt::Key_Up, "0.9"}, Arrow{"30.0", Qt::Key_Down, "30.1"},
          Arrow{"30.1", Qt::Key_Down, "30.1"}, Arrow{"", Qt::Key_Down, "0.1"}}) {
        typeInto(f->txtFat, QString::fromLatin1(a.from));
        key(a.key);
        EXPECT_EQ(f->txtFat->text(), QLatin1String(a.to)) << a.from;
    }
    // Typing a fat that has a row shows its rates.
    typeInto(f->txtFat, QStringLiteral("3.1"));
    key(Qt::Key_End);
    EXPECT_EQ(f->txtCowRate->text(), QLatin1String("20.25"));

    // With no version yet and the date box emptied by Cancel, typed digits fill it from the start.
    f->cmdCancel->click();
    settle();
    startChange(*f, "Aasra", "gaaya");
    ASSERT_TRUE(f->MaskDate->isBlank());
    keys(QStringLiteral("01052015"));
    key(Qt::Key_Return);
    settle();
    EXPECT_TRUE(f->DataGridBuffRates->isVisible());
}

TEST_F(DatedChartScreens, FatAndSnfCellEntrySteps)
{
    auto f = open(fatSnf());
    // The cast holds because open() builds this class for the kind with SNF.
    auto* s = static_cast<frmFatSNFRates*>(f.get());
    startChange(*f, "Aasra", "gaaya");
    typeDate(*f, "01052015");
    settle();
    typeInto(s->txtSnfPlus, QStringLiteral("0.1"));
    typeInto(f->txtCowIncrement, QStringLiteral("0.25"));
    // On this screen the SNF steps and the fat stays: 8.0 + 0.1 = 8.1, and the rate goes from 28
    // to 28.25.
    storeRow(*f, QStringLiteral("4.5"), QStringLiteral("8.0"), QStringLiteral("28"));
    EXPECT_EQ(f->txtFat->text(), QLatin1String("4.5"));
    EXPECT_EQ(s->txtSnf->text(), QLatin1String("8.1"));
    EXPECT_EQ(f->txtCowRate->text(), QLatin1String("28.25"));
    EXPECT_EQ(QApplication::focusWidget(), f->txtFat);
    f->cmdGo->click();
    settle();
    EXPECT_EQ(rowsOf(QStringLiteral("NewFatSnfRates")), (QStringList{"Aasra|4.5|8|28|0", "Aasra|4.5|8.1|28.25|0"}));
    EXPECT_EQ(f->DataGridBuffRates->shownRows(), (QStringList{"4.5|8.00|28.00", "4.5|8.10|28.25"}));
    // A step of 0 stores the same cell again.
    typeInto(s->txtSnfPlus, QStringLiteral("0"));
    f->cmdGo->click();
    f->cmdGo->click();
    settle();
    // The store before left 8.2 proposed. The first click adds that cell as the third row; with a
    // step of 0 the second click writes it again and adds none.
    EXPECT_EQ(count(QStringLiteral("NewFatSnfRates")), 3);
}

} // namespace
