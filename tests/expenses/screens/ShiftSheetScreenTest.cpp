#include "expenses/screens/frmDailyExpensesNew.h"

#include "Screens.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "expenses/ExpenseRecords.h"
#include "expenses/ShiftExpenses.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/MessageService.h"
#include "support/Drive.h"
#include "support/Installation.h"

#include <QApplication>
#include <QTest>

namespace kovrel::test {

namespace {

using expenses::kMorning;

class ShiftSheetScreenTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        registerAllScreens();
        form = ScreenRegistry::create(QStringLiteral("frmDailyExpensesNew"));
        s = dynamic_cast<frmDailyExpensesNew*>(form.get());
        ASSERT_NE(s, nullptr);
        s->show();
        QApplication::setActiveWindow(s);
        (void)QTest::qWaitForWindowActive(s, 1000);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    QString sheets()
    {
        return db()
            .scalar(QStringLiteral("SELECT group_concat(ExpDate || ' ' || ExpShift || ' ' || Exp1 || '/' || Exp2, "
                                   "',') FROM (SELECT * FROM DailyExpenses ORDER BY ExpDate, ExpShift)"))
            .toString();
    }
    qsizetype told() { return MessageService::shown().size(); }
    QString lastTold() { return MessageService::shown().isEmpty() ? QString() : MessageService::shown().last().text; }

    std::unique_ptr<Form> form;
    frmDailyExpensesNew* s = nullptr;
};

// A sheet typed by keys is saved; an empty head saves 0.
TEST_F(ShiftSheetScreenTest, ASheetIsAddedByKeys)
{
    s->cmdAdd->click();
    settle();
    drive::enter(s->mskDate, QStringLiteral("05/12/2026"));
    drive::enter(s->cmbShift, kMorning);
    drive::enter(s->txtExp[0], QStringLiteral("250.5"));
    drive::enter(s->txtExp[1], QString());
    s->cmdAdd->click();
    settle();
    EXPECT_EQ(sheets(), "2026-12-05 sakaL 250.5/0.0");
    EXPECT_EQ(s->cmdAdd->text(), QStringLiteral("&navaIna"));
}

// A date and shift that has a sheet, one a pouring made or one found only at the save after the date was
// changed, gets no second one.
TEST_F(ShiftSheetScreenTest, ASecondSheetOfADateAndShiftIsRefused)
{
    expenses::addShiftSheetForPouring(db(), 1, QDate(2026, 12, 5), kMorning);
    const QString before = sheets();
    const qsizetype start = told();
    s->cmdAdd->click();
    settle();
    drive::enter(s->mskDate, QStringLiteral("05/12/2026"));
    drive::enter(s->cmbShift, kMorning);
    EXPECT_EQ(told(), start + 1);
    EXPECT_EQ(lastTold(), QStringLiteral(" yaa idnaaMk caI maahItI Aaho.dusarI idnaaMk Taka"));
    EXPECT_TRUE(s->cmbShift->currentText().isEmpty());

    // The shift checked against a free date, then the date changed to the taken one before the save.
    drive::enter(s->mskDate, QStringLiteral("06/12/2026"));
    drive::enter(s->cmbShift, kMorning);
    EXPECT_EQ(told(), start + 1);
    drive::typeInto(s->mskDate, QStringLiteral("05/12/2026"));
    s->cmdAdd->click();
    settle();
    EXPECT_EQ(told(), start + 2);
    EXPECT_EQ(sheets(), before);
}

// A change loads the sheet by its shift and writes the heads; a delete follows the answer.
TEST_F(ShiftSheetScreenTest, ASheetIsChangedAndDeleted)
{
    expenses::ShiftSheet sheet{QDate(2026, 12, 5), kMorning, {}};
    sheet.heads[0] = 10;
    expenses::addSheet(db(), 1, sheet);
    s->cmdEdit->click();
    settle();
    drive::enter(s->mskDate, QStringLiteral("05/12/2026"));
    drive::enter(s->cmbShift, kMorning);
    EXPECT_EQ(s->txtExp[0]->text(), "10");
    drive::enter(s->txtExp[0], QStringLiteral("12"));
    drive::enter(s->txtExp[1], QStringLiteral("3"));
    s->cmdEdit->click();
    settle();
    EXPECT_EQ(sheets(), "2026-12-05 sakaL 12.0/3.0");

    for (bool yes : {false, true}) {
        s->cmdDelete->click();
        settle();
        drive::enter(s->mskDate, QStringLiteral("05/12/2026"));
        drive::enter(s->cmbShift, kMorning);
        MessageService::queueAnswer(yes);
        s->cmdDelete->click();
        settle();
        EXPECT_EQ(sheets(), yes ? QString() : QStringLiteral("2026-12-05 sakaL 12.0/3.0")) << yes;
    }
}

} // namespace

} // namespace kovrel::test
