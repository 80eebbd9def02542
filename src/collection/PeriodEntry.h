#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel::collection {

// The two period grids: the member-wise one has a degree column (date, litres, fat, degree, SNF), the card
// one has not (date, litres, fat, SNF).
enum class PeriodGrid { Memberwise, Card };

int periodColumns(PeriodGrid grid);
// The SNF column of the grid.
int periodSnfColumn(PeriodGrid grid);

// The member's fixed-value labels, as texts.
struct FixedLabels {
    QString cowFat;
    QString cowSnf;
    QString cowClr;
    QString buffFat;
    QString buffSnf;
    QString buffClr;
};

struct PeriodRows {
    QList<QStringList> rows; // one per date: all the grid's columns
    QString cowClr;          // the fixed degree labels after the build
    QString buffClr;
};

// The rows of the period, one per date from the first to the last, with the animal's fixed fat, degree and
// SNF. None when the shift or the animal is empty, a date is invalid or the last lies before the first.
std::optional<PeriodRows> BuildPeriodRows(PeriodGrid grid, const QString& shift, const QString& animal,
                                          const QDate& first, const QDate& last, const FixedLabels& labels);

// The date text of a row, "dd.MM.yyyy", and back (an invalid date for any other text).
QString periodDateText(const QDate& date);
QDate periodDate(const QString& text);

// Tidies a row when one of its cells is left: texts that are no number become "0", litres get three decimals,
// the fat its plain value; on the member-wise grid the SNF follows from the degree (or the animal's fixed SNF)
// and a degree from an SNF typed without one.
void tidyPeriodRow(PeriodGrid grid, QStringList& row, int leftColumn, const QString& animal, double fixSnfCow,
                   double fixSnfBuff);

// The last column Enter walks to on a row; none when Enter does not move.
std::optional<int> periodLastColumn(PeriodGrid grid, bool snfMode, const QString& animal, double fixSnfCow,
                                    double fixSnfBuff);

struct GridCell {
    int row = 1;
    int column = 1;
    bool operator==(const GridCell&) const = default;
};
// Where Enter moves from the cell: along the row up to the last column, then the next row's litres, and after
// the last row the first row's date. Rows are numbered from 1.
GridCell periodEnterMove(const GridCell& from, int rowCount, int lastColumn);

// A character typed into a cell: the first one after the cell is entered replaces its text, later ones append.
QString typeIntoCell(const QString& cell, bool firstSinceEntered, QChar ch);

// What the save button was given.
struct PeriodSaveInput {
    PeriodGrid grid = PeriodGrid::Memberwise;
    QString shift; // as the shift box shows it
    QDate first;   // the period in the boxes now
    QDate last;
    QDate builtFirst; // the period the rows were built for
    QDate builtLast;
    QString memberNo; // the number box's text
    QString memberName;
    QString animal;
    QString centre;
    QList<QStringList> rows;
};

enum class PeriodRefusal {
    None,
    Silent, // no shift or no valid period: nothing happens
    NoCompany,
    NoMember,
    NoAnimal,
    NoCentre,
    PeriodChanged, // the boxes' period is not the one the rows were built for
    OutsideYear,   // a date of the period lies outside the open year (the screen says the year)
};

// Which box a refusal puts the focus on.
enum class PeriodBox { None, MemberName, Animal, FirstDate };

struct PeriodSaveResult {
    PeriodRefusal refusal = PeriodRefusal::None;
    QString message; // the refusal's message
    PeriodBox focus = PeriodBox::None;
    QStringList rateMessages; // one per row that found no rate, in grid order
    QString paidMessage;      // the paid rows by date, when any
    QString boundsMessage;    // the rows whose litres, fat or rate no pouring may have, by date, when any
    QString lastRate;         // the rate label after the save
    int written = 0;
};

inline const QString NoMemberNameMessage = QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra");
inline const QString NoAnimalMessage = QStringLiteral("dUQa vyavaisqat Ta[-p kra");
inline const QString PeriodChangedMessage =
    QStringLiteral("The period was changed after OK. Press OK to build its rows again; nothing was saved.");
inline const QString PeriodPaidMessage = QStringLiteral("Milk Payment Already Done, these dates were not saved: ");
inline const QString PeriodBoundsMessage =
    QStringLiteral("The litres, the fat or the rate are out of bounds, these dates were not saved: ");
inline const QString PeriodDoneMessage = QStringLiteral("Collection entries done!");

// Prices every row from the member's centre's fat-and-SNF chart and saves each row with a positive amount as the
// member's one pouring of that date, shift and animal, in one transaction. Rows in a paid period, or whose fat
// or rate is out of bounds, are kept out; the member's closing litres are recomputed, the balance is left as
// it is.
// The member must be one of the open company and the whole period inside its year.
PeriodSaveResult SavePeriodPourings(Database& db, int companyId, const PeriodSaveInput& in);

} // namespace kovrel::collection
