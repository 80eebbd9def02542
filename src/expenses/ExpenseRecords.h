#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace kovrel {
class Database;
}

namespace kovrel::expenses {

// How a save of a head, a line or a sheet ended.
enum class SaveOutcome {
    Saved,
    Duplicate, // the code, name, line number or date and shift is taken
    NotFound,  // nothing to change
};

// --- Expense heads (ExpensesMaster): codes and names unique over the whole table.

// The distinct non-empty head names, sorted ignoring case.
QStringList headNames(Database& db);
// The largest code plus 1, else 1.
int nextHeadCode(Database& db);
// The name of the head of that code.
std::optional<QString> headName(Database& db, int code);
// The code of the head of that name, blanks around it and trailing blanks of stored names not counting.
std::optional<int> headCode(Database& db, const QString& name);
// A new head, the name stored as typed. Refused when the code or the trimmed name is taken.
SaveOutcome addHead(Database& db, int companyId, int code, const QString& name);
// The head of that code renamed; refused when another head has the trimmed name.
SaveOutcome renameHead(Database& db, int code, const QString& name);
void deleteHead(Database& db, int code);

// --- Expense lines (DailyExpensesMaster): numbered over the whole table.

struct ExpenseLine {
    QDate date;
    int number = 0;
    QString shift;
    QString name;
    double amount = 0;
};

// Which field a line check stops at.
enum class LineField { None, Number, Shift, Name, Amount };

// The four checks of a line save, in their order: a number, a shift, a name, an amount other than 0.
LineField checkLine(const ExpenseLine& line);
int nextLineNo(Database& db);
std::optional<ExpenseLine> line(Database& db, int number);
// A new line; refused when the number is taken.
SaveOutcome addLine(Database& db, int companyId, const ExpenseLine& line);
// The line of that number rewritten (date, shift, name, amount).
SaveOutcome changeLine(Database& db, const ExpenseLine& line);
void deleteLine(Database& db, int number);

// --- Shift sheets (DailyExpenses): one per date and shift, keyed by the two alone.

inline const QString kMorning = QStringLiteral("sakaL");
inline const QString kEvening = QStringLiteral("saMQyaakaL");

struct ShiftSheet {
    QDate date;
    QString shift;
    std::array<std::optional<double>, 10> heads{}; // a head without a value is read as empty and saved as 0
};

std::optional<ShiftSheet> sheet(Database& db, const QDate& date, const QString& shift);
// A new sheet; refused, inside its transaction, when the date and shift have one.
SaveOutcome addSheet(Database& db, int companyId, const ShiftSheet& sheet);
// The heads of the date and shift's sheet.
SaveOutcome changeSheet(Database& db, const ShiftSheet& sheet);
void deleteSheet(Database& db, const QDate& date, const QString& shift);

} // namespace kovrel::expenses
