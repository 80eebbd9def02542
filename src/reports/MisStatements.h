#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel::reports {

// Replaces the rows of MilkCollectionSNFReportMETable by one row per pouring of the company in the period: its
// values in the morning columns (a morning pouring) or the evening ones (any other).
void FillMorningEveningByShift(Database& db, int companyId, const QDate& from, const QDate& to);
// The same with cow pourings in the morning columns and every other in the evening ones; the animal column then
// holds the pouring's shift.
void FillMorningEveningByAnimal(Database& db, int companyId, const QDate& from, const QDate& to);
// Gives the company's rows their member's centre and member type, one statement for all members.
void UpdateStatementCriteria(Database& db, int companyId);

// Which reports of the MIS screen are asked for, in the screen's order.
struct MisChoice {
    QDate from;
    QDate to;
    bool byAnimal = false; // "gaaya mhOsa" in place of "sakaL saMQyaakaL"
    bool mis[7] = {true, false, false, false, false, false, false};
};

// The report file of each box, in the MIS folder.
QString misReportFile(int box);

// Prepares what the checked boxes print, all in one transaction: the statement table (MIS-1, MIS-2), its
// criteria, the report period, the quality summaries (MIS-3 by zone, MIS-4 grand). Returns the file of the last
// checked box, or empty when none is checked or no company is open (then nothing is prepared).
QString prepareMisReport(Database& db, int companyId, const MisChoice& choice);

} // namespace kovrel::reports
