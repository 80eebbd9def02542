#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel::collection {

// One can of a pouring brought in several: its own litres and quality.
struct LotLine {
    int line = 0;
    QString lot; // free text, kept in the row's EntryMode
    double liters = 0;
    double fat = 0;
    double clr = 0;
    double snf = 0;
};

// The pouring the cans belong to, as the entry row shows it.
struct LotPouring {
    QDate date;
    QString shift;
    int number = 0;
    qint64 memberNo = 0;
    QString memberName;
    QString animal;
    QString time;
    QString city;
};

// The can lines of the pouring in the entry row (the working table the save copies with the pouring).
class LotLines {
public:
    LotLines(Database& db, int companyId) : m_db(db), m_company(companyId) {}

    // The line of the date and shift with that number.
    std::optional<LotLine> find(const QDate& date, const QString& shift, int line);
    // The number a new line of the date and shift takes.
    int nextLine(const QDate& date, const QString& shift);
    // Writes the line, replacing any line of its number.
    void save(const LotPouring& pouring, const LotLine& line);
    void remove(int line);
    // The open company's lines.
    QList<LotLine> lines();

private:
    Database& m_db;
    int m_company;
};

// What the cans give the entry row: the litres, and fat and SNF weighted by litres (0 without litres).
struct LotTotals {
    double liters = 0;
    double fat = 0;
    double snf = 0;
};
LotTotals CalLotTotals(const QList<LotLine>& lines);

// The lot grid's query.
extern const QString kLotGridQuery;

} // namespace kovrel::collection
