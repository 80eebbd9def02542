/*
 * Drives the dialog that sets the run's date range and checks both places the range lives: the
 * CompanySelected row and the runtime's gYearFrom and gYearTo. Each case types two dates into a
 * fresh dialog, then clicks Command1 to apply them or Command2 to leave. The cases share one
 * database and runtime, so the one that changes the period has to stay last.
 */
#include "AdvancesScreenFixture.h"

#include "advances/screens/frmThevDate.h"
#include "core/DateText.h"
#include "platform/ui/MaskedEdit.h"

namespace kovrel::test {

namespace {

class DepositPeriodScreenTest : public AdvancesScreenTest {
protected:
    QString stored()
    {
        return value(QStringLiteral("SELECT FromDate || '..' || ToDate FROM CompanySelected")).toString();
    }
    void typeDates(frmThevDate& s, const QString& from, const QString& to)
    {
        drive::typeInto(s.MaskFromDate, from);
        drive::typeInto(s.MaskEdBox1, to);
    }
};

// Apply stores a valid period and sets the run's dates; Exit, and refused dates, change nothing.
TEST_F(DepositPeriodScreenTest, ApplyExitAndRefusedDates)
{
    RunTimeState& rt = runtime();
    rt.gYearFrom = QDate(2026, 4, 1);
    rt.gYearTo = QDate(2027, 3, 31);
    const QString before = stored();
    struct Case {
        const char* name;
        QString from, to;
        bool apply;
        bool changes;
    } cases[] = {
        {"exit after typing", "01/06/2026", "31/12/2026", false, false},
        {"impossible last day", "01/06/2026", "31/02/2027", true, false},
        {"first day after the last", "02/06/2026", "01/06/2026", true, false},
        {"a valid period", "01/06/2026", "31/12/2026", true, true},
    };
    for (const Case& c : cases) {
        frmThevDate s;
        s.show();
        EXPECT_EQ(s.MaskFromDate->legacyText(), dates::dateText(rt.gYearFrom)) << c.name;
        typeDates(s, c.from, c.to);
        // Messages pile up across the cases, so the count before the click is subtracted: a
        // refused Apply adds one, the other cases add none.
        const qsizetype told = MessageService::shown().size();
        drive::click(c.apply ? s.Command1 : s.Command2);
        EXPECT_EQ(stored(), c.changes ? QStringLiteral("2026-06-01..2026-12-31") : before) << c.name;
        EXPECT_EQ(rt.gYearFrom, c.changes ? QDate(2026, 6, 1) : QDate(2026, 4, 1)) << c.name;
        EXPECT_EQ(MessageService::shown().size() - told, c.apply && !c.changes ? 1 : 0) << c.name;
        // Only a refused Apply leaves the dialog open for correction.
        EXPECT_EQ(s.isVisible(), c.apply && !c.changes) << c.name;
    }
}

} // namespace

} // namespace kovrel::test
