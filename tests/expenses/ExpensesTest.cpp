#include "engine/EngineTest.h"

#include "expenses/ExpenseRecords.h"
#include "expenses/ShiftExpenses.h"

#include <QSqlRecord>

namespace kovrel::test {

namespace {

using namespace expenses;

const QDate kDay(2026, 12, 19);

class ExpensesTest : public EngineTest {
protected:
    QVariant value(const QString& sql, const QVariantList& p = {}) { return db().scalar(sql, p); }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), p).toLongLong();
    }
    void sheetRow(int company, const QDate& d, const QString& shift, double exp1)
    {
        db().execute(
            QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, "
                           "Exp5, Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 2)"),
            {company, d, shift, exp1});
    }
};

// The pouring's sheet: a date and shift that has a sheet of any company gets none; otherwise the company's latest
// earlier sheet of the shift is carried, or 0.
TEST_F(ExpensesTest, APouringAddsASheetOnlyWhereTheDateAndShiftHaveNone)
{
    sheetRow(1, kDay.addDays(-3), kMorning, 300);
    sheetRow(2, kDay.addDays(-1), kMorning, 900); // another company's: not carried
    sheetRow(2, kDay, kEvening, 50);
    struct Case {
        const char* name;
        QDate date;
        QString shift;
        bool added;
        QString heads; // Exp1/Exp10 of the date and shift afterwards
    } cases[] = {
        {"carried from the company's earlier sheet", kDay, kMorning, true, "300.0/2.0"},
        {"another company's sheet of the date and shift", kDay, kEvening, false, "50.0/2.0"},
        {"no earlier sheet of the shift", kDay.addDays(-10), kEvening, true, "0.0/0.0"},
        {"a sheet already there is left alone", kDay, kMorning, false, "300.0/2.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addShiftSheetForPouring(db(), 1, c.date, c.shift), c.added) << c.name;
        EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Exp1 || '/' || Exp10) FROM DailyExpenses WHERE ExpDate = ? "
                                       "AND ExpShift = ?"),
                        {c.date, c.shift})
                      .toString(),
                  c.heads)
            << c.name;
    }
    // Once made by a pouring, the date and shift refuse a new sheet.
    EXPECT_EQ(addSheet(db(), 1, ShiftSheet{kDay.addDays(-10), kEvening, {}}), SaveOutcome::Duplicate);
}

// Heads: codes follow the table's largest of any company, codes and trimmed names are unique, names are stored as
// typed, a head is found by its name, a rename may not take another head's name.
TEST_F(ExpensesTest, HeadsAreNumberedAndUniqueOverTheWholeTable)
{
    EXPECT_EQ(nextHeadCode(db()), 1);
    ASSERT_EQ(addHead(db(), 1, 1, QStringLiteral("iDJaola")), SaveOutcome::Saved);
    ASSERT_EQ(addHead(db(), 2, 5, QStringLiteral("baf-  ")), SaveOutcome::Saved);
    EXPECT_EQ(nextHeadCode(db()), 6);
    struct Case {
        const char* name;
        int code;
        QString text;
        SaveOutcome outcome;
    } cases[] = {
        {"code taken", 1, "navaIna", SaveOutcome::Duplicate},
        {"name taken with blanks", 7, "iDJaola  ", SaveOutcome::Duplicate},
        {"another company's name", 8, "baf-", SaveOutcome::Duplicate},
        {"a free code below the largest", 3, "koimakla", SaveOutcome::Saved},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addHead(db(), 1, c.code, c.text), c.outcome) << c.name;
    EXPECT_EQ(headName(db(), 5), "baf-  ");
    EXPECT_EQ(headCode(db(), QStringLiteral(" baf-")), 5);
    EXPECT_FALSE(headCode(db(), QStringLiteral("sToSanarI")));
    EXPECT_EQ(headNames(db()), (QStringList{"baf-  ", "iDJaola", "koimakla"}));

    EXPECT_EQ(renameHead(db(), 3, QStringLiteral("iDJaola")), SaveOutcome::Duplicate);
    EXPECT_EQ(renameHead(db(), 3, QStringLiteral("koimakla ")), SaveOutcome::Saved); // its own name
    EXPECT_EQ(renameHead(db(), 9, QStringLiteral("sToSanarI")), SaveOutcome::NotFound);
    deleteHead(db(), 3);
    EXPECT_EQ(count(QStringLiteral("ExpensesMaster")), 2);
    EXPECT_EQ(nextHeadCode(db()), 6);
}

// Lines: the four checks in their order, numbers over the whole table, a taken number refused at the save.
TEST_F(ExpensesTest, LinesAreCheckedNumberedAndKeyedByTheirNumber)
{
    const ExpenseLine good{kDay, 1, kMorning, QStringLiteral("iDJaola"), 12.5};
    struct Case {
        const char* name;
        ExpenseLine line;
        LineField field;
    } cases[] = {
        {"no number", {kDay, 0, kMorning, "iDJaola", 1}, LineField::Number},
        {"no shift", {kDay, 1, " ", "iDJaola", 1}, LineField::Shift},
        {"no name", {kDay, 1, kMorning, "", 1}, LineField::Name},
        {"amount 0", {kDay, 1, kMorning, "iDJaola", 0}, LineField::Amount},
        {"a negative amount", {kDay, 1, kMorning, "iDJaola", -4}, LineField::None},
        {"complete", good, LineField::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkLine(c.line), c.field) << c.name;

    EXPECT_EQ(nextLineNo(db()), 1);
    ASSERT_EQ(addLine(db(), 1, good), SaveOutcome::Saved);
    EXPECT_EQ(addLine(db(), 2, good), SaveOutcome::Duplicate);
    EXPECT_EQ(nextLineNo(db()), 2);
    EXPECT_EQ(value(QStringLiteral("SELECT DExpDate FROM DailyExpensesMaster")).toString(), "2026-12-19");

    ExpenseLine changed{kDay.addDays(1), 1, kEvening, QStringLiteral("baf-"), 3};
    ASSERT_EQ(changeLine(db(), changed), SaveOutcome::Saved);
    const auto loaded = line(db(), 1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->date, kDay.addDays(1));
    EXPECT_EQ(loaded->shift, kEvening);
    EXPECT_EQ(loaded->name, "baf-");
    EXPECT_DOUBLE_EQ(loaded->amount, 3);
    changed.number = 4;
    EXPECT_EQ(changeLine(db(), changed), SaveOutcome::NotFound);
    deleteLine(db(), 1);
    EXPECT_FALSE(line(db(), 1));
}

// Sheets: one per date and shift, checked again at the save; empty heads save 0; change and delete by the key.
TEST_F(ExpensesTest, SheetsAreOnePerDateAndShift)
{
    ShiftSheet s{kDay, kMorning, {}};
    s.heads[0] = 100;
    s.heads[4] = 7.5;
    ASSERT_EQ(addSheet(db(), 1, s), SaveOutcome::Saved);
    EXPECT_EQ(value(QStringLiteral("SELECT Exp1 || '/' || Exp2 || '/' || Exp5 FROM DailyExpenses")).toString(),
              "100.0/0.0/7.5");
    // A second sheet of the same date and shift, whichever company, is refused.
    EXPECT_EQ(addSheet(db(), 2, s), SaveOutcome::Duplicate);
    EXPECT_EQ(addSheet(db(), 1, ShiftSheet{kDay, kEvening, {}}), SaveOutcome::Saved);

    s.heads[0] = std::nullopt;
    s.heads[9] = 9;
    ASSERT_EQ(changeSheet(db(), s), SaveOutcome::Saved);
    db().execute(QStringLiteral("UPDATE DailyExpenses SET Exp3 = NULL WHERE ExpShift = ?"), {kMorning});
    const auto loaded = sheet(db(), kDay, kMorning);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->heads[0], 0.0);
    EXPECT_FALSE(loaded->heads[2]);
    EXPECT_EQ(loaded->heads[9], 9.0);
    EXPECT_EQ(changeSheet(db(), ShiftSheet{kDay.addDays(1), kMorning, {}}), SaveOutcome::NotFound);
    deleteSheet(db(), kDay, kMorning);
    EXPECT_FALSE(sheet(db(), kDay, kMorning));
    EXPECT_TRUE(sheet(db(), kDay, kEvening));
}

} // namespace

} // namespace kovrel::test
