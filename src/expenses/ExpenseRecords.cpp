/*
 * Keeps expense heads, numbered daily lines and shift sheets in three tables. The add functions
 * look for an existing row and insert within one Transaction, answering Duplicate before anything
 * is written. Changing a line or a sheet needs no look-up first: the count of updated rows tells
 * Saved from NotFound. Single-row reads take the lowest rowid, so repeated keys give the same row
 * each time. The add and change functions do not call checkLine, so a caller that wants its rules
 * applied must call it first.
 */
#include "expenses/ExpenseRecords.h"

#include "expenses/ShiftExpenses.h"
#include "platform/db/Database.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <limits>

namespace kovrel::expenses {

namespace {

// The largest stored number plus 1, else 1; numbers are 32-bit.
int nextNumber(Database& db, const QString& sql)
{
    // MAX over an empty table is NULL, which converts to 0, so the first number is 1.
    const qint64 largest = db.scalar(sql).toLongLong();
    // The sum is done in 64 bits so that it cannot overflow before the clamp. 41 gives 42 and -5
    // gives 1; 2147483647 stays 2147483647, a number already in use, which the add functions
    // answer with Duplicate.
    return int(std::clamp<qint64>(largest + 1, 1, std::numeric_limits<int>::max()));
}

bool exists(Database& db, const QString& sql, const QVariantList& params)
{
    return db.record(sql, params).has_value();
}

} // namespace

QStringList headNames(Database& db)
{
    QStringList names;
    // The comparison with '' drops NULL names as well as empty ones.
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT ExpName FROM ExpensesMaster WHERE ExpName <> ''"));
    while (q.next())
        names << q.value(0).toString();
    // Sorted without regard to case, so "milk" comes before "Tea"; a plain comparison would put
    // the capital first.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

int nextHeadCode(Database& db)
{
    return nextNumber(db, QStringLiteral("SELECT MAX(ExpCode) FROM ExpensesMaster"));
}

// No value means that the code does not exist. A head stored with an empty name gives an empty
// string instead, and renameHead relies on that difference.
std::optional<QString> headName(Database& db, int code)
{
    const auto r = db.record(
        QStringLiteral("SELECT ExpName FROM ExpensesMaster WHERE ExpCode = ? ORDER BY rowid LIMIT 1"), {code});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

// rtrim lets a stored "Tea  " match "Tea", and the given name is trimmed before the comparison.
std::optional<int> headCode(Database& db, const QString& name)
{
    const auto r =
        db.record(QStringLiteral("SELECT ExpCode FROM ExpensesMaster WHERE rtrim(ExpName) = ? ORDER BY rowid "
                                 "LIMIT 1"),
                  {name.trimmed()});
    if (!r)
        return std::nullopt;
    return r->value(0).toInt();
}

SaveOutcome addHead(Database& db, int companyId, int code, const QString& name)
{
    Transaction t(db);
    // Both the code and the name must be free, whichever company the existing head was stored for.
    if (headName(db, code) || headCode(db, name))
        return SaveOutcome::Duplicate;
    db.execute(QStringLiteral("INSERT INTO ExpensesMaster (CompanyId, ExpCode, ExpName) VALUES (?, ?, ?)"),
               {companyId, code, name});
    t.commit();
    return SaveOutcome::Saved;
}

// Changes the head's own table. Daily lines hold the name as text, not the code, so lines already
// entered keep the old name.
SaveOutcome renameHead(Database& db, int code, const QString& name)
{
    Transaction t(db);
    if (!headName(db, code))
        return SaveOutcome::NotFound;
    // Finding the name under the head's own code is no conflict: saving head 3 again as "Tea"
    // passes, while "Tea" already held by head 5 gives Duplicate.
    if (const auto other = headCode(db, name); other && *other != code)
        return SaveOutcome::Duplicate;
    db.execute(QStringLiteral("UPDATE ExpensesMaster SET ExpName = ? WHERE ExpCode = ?"), {name, code});
    t.commit();
    return SaveOutcome::Saved;
}

void deleteHead(Database& db, int code)
{
    db.execute(QStringLiteral("DELETE FROM ExpensesMaster WHERE ExpCode = ?"), {code});
}

// Returns the first field that fails, in the order number, shift, name, amount, so one field is
// reported at a time. An amount of exactly 0 is refused while -50 passes; the date is not looked
// at.
LineField checkLine(const ExpenseLine& l)
{
    if (l.number <= 0)
        return LineField::Number;
    if (l.shift.trimmed().isEmpty())
        return LineField::Shift;
    if (l.name.trimmed().isEmpty())
        return LineField::Name;
    if (l.amount == 0)
        return LineField::Amount;
    return LineField::None;
}

int nextLineNo(Database& db)
{
    return nextNumber(db, QStringLiteral("SELECT MAX(DExpNo) FROM DailyExpensesMaster"));
}

std::optional<ExpenseLine> line(Database& db, int number)
{
    const auto r = db.record(QStringLiteral("SELECT DExpDate, DExpShift, DExpName, DExpAmount FROM DailyExpensesMaster "
                                            "WHERE DExpNo = ? ORDER BY rowid LIMIT 1"),
                             {number});
    if (!r)
        return std::nullopt;
    return ExpenseLine{r->value(0).toDate(), number, r->value(1).toString(), r->value(2).toString(),
                       r->value(3).toDouble()};
}

SaveOutcome addLine(Database& db, int companyId, const ExpenseLine& l)
{
    Transaction t(db);
    // The number alone is the key here, so it must be free across the whole table and not just
    // within companyId.
    if (line(db, l.number))
        return SaveOutcome::Duplicate;
    db.execute(QStringLiteral("INSERT INTO DailyExpensesMaster (CompanyId, DExpDate, DExpNo, DExpShift, DExpName, "
                              "DExpAmount) VALUES (?, ?, ?, ?, ?, ?)"),
               {companyId, l.date, l.number, l.shift, l.name, l.amount});
    t.commit();
    return SaveOutcome::Saved;
}

// The number finds the row and cannot itself be changed here; the date can.
SaveOutcome changeLine(Database& db, const ExpenseLine& l)
{
    const int changed = db.execute(QStringLiteral("UPDATE DailyExpensesMaster SET DExpShift = ?, DExpName = ?, "
                                                  "DExpAmount = ?, DExpDate = ? WHERE DExpNo = ?"),
                                   {l.shift, l.name, l.amount, l.date, l.number});
    return changed > 0 ? SaveOutcome::Saved : SaveOutcome::NotFound;
}

void deleteLine(Database& db, int number)
{
    db.execute(QStringLiteral("DELETE FROM DailyExpensesMaster WHERE DExpNo = ?"), {number});
}

std::optional<ShiftSheet> sheet(Database& db, const QDate& date, const QString& shift)
{
    const auto r = db.record(QStringLiteral("SELECT Exp1, Exp2, Exp3, Exp4, Exp5, Exp6, Exp7, Exp8, Exp9, Exp10 FROM "
                                            "DailyExpenses WHERE ExpDate = ? AND ExpShift = ? ORDER BY rowid LIMIT 1"),
                             {date, shift});
    if (!r)
        return std::nullopt;
    ShiftSheet s{date, shift, {}};
    // Column i fills heads[i], so Exp1 goes to heads[0], and the SELECT must keep this order. A
    // NULL column leaves its head without a value, which keeps it apart from a stored 0.
    for (int i = 0; i < kExpenseHeads; ++i)
        if (!r->value(i).isNull())
            s.heads[size_t(i)] = r->value(i).toDouble();
    return s;
}

SaveOutcome addSheet(Database& db, int companyId, const ShiftSheet& s)
{
    Transaction t(db);
    if (exists(db, QStringLiteral("SELECT 1 FROM DailyExpenses WHERE ExpDate = ? AND ExpShift = ? LIMIT 1"),
               {s.date, s.shift}))
        return SaveOutcome::Duplicate;
    // Three leading values and then the heads must match the 13 placeholders, so kExpenseHeads and
    // the column list have to change together. A head without a value is stored as 0.
    QVariantList values{companyId, s.date, s.shift};
    for (const auto& h : s.heads)
        values << h.value_or(0.0);
    db.execute(QStringLiteral("INSERT INTO DailyExpenses (CompanyId, ExpDate, ExpShift, Exp1, Exp2, Exp3, Exp4, Exp5, "
                              "Exp6, Exp7, Exp8, Exp9, Exp10) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
               values);
    t.commit();
    return SaveOutcome::Saved;
}

SaveOutcome changeSheet(Database& db, const ShiftSheet& s)
{
    QVariantList values;
    for (const auto& h : s.heads)
        values << h.value_or(0.0);
    // The shift goes before the date because the placeholders are bound by position and WHERE
    // names ExpShift first. Date and shift find the sheet, so neither can be changed here.
    values << s.shift << s.date;
    const int changed = db.execute(QStringLiteral("UPDATE DailyExpenses SET Exp1 = ?, Exp2 = ?, Exp3 = ?, Exp4 = ?, "
                                                  "Exp5 = ?, Exp6 = ?, Exp7 = ?, Exp8 = ?, Exp9 = ?, Exp10 = ? WHERE "
                                                  "ExpShift = ? AND ExpDate = ?"),
                                   values);
    return changed > 0 ? SaveOutcome::Saved : SaveOutcome::NotFound;
}

void deleteSheet(Database& db, const QDate& date, const QString& shift)
{
    db.execute(QStringLiteral("DELETE FROM DailyExpenses WHERE ExpShift = ? AND ExpDate = ?"), {shift, date});
}

} // namespace kovrel::expenses
