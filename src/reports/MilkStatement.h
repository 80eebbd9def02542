#pragma once

#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>

// One member's pourings, or one buyer's milk sales, over a period: a line a day and animal with the morning
// and the evening side by side, and the balance of the account the statement is for.
namespace kovrel::reports {

inline const QString kStatementReport = QStringLiteral("MilkPSReport.rpt");
inline const QString kStatementNoRecords = QStringLiteral("Records not Present for this Report");
inline const QString kStatementTitle = QStringLiteral("Milk Report");
inline const QString kOlderStatementNoRecords = QStringLiteral("No Records");

enum class StatementKind { Collections, Sales };

struct StatementRequest {
    int companyId = 0;
    QDate from;
    QDate to;
    QString name; // the member's or the account's name, as chosen
    StatementKind kind = StatementKind::Collections;
    qint64 salesAccount = 0; // the sale statement's account code
    // The previous edition's statement: a name no member of the company bears is a buyer's, whose sales
    // of the company in the period are taken by name; the SNF only on sale lines; no balance line.
    bool previousEdition = false;
};

struct StatementResult {
    bool noRecords = false; // nothing was written: no member of the name, or no pouring or sale at all
    int lines = 0;
    qint64 memberNo = 0;
};

// Writes the day lines, the balance line and the period, in one transaction. Pourings and sales are read
// straight from their tables; the working copies stay as they are.
StatementResult MilkStatement(Database& db, const StatementRequest& request);

// The statement as the layout shows it, from what MilkStatement wrote.
ReportData statementData(Database& db, const StatementRequest& request, const QString& societyName);

// The previous edition's buyers: "raoK" (cash) and the company's customers by name.
QStringList olderStatementBuyers(Database& db, int companyId);

// The milk-sale account of the name, the lowest code where names repeat; 0 when none.
qint64 salesAccountOf(Database& db, const QString& name);

} // namespace kovrel::reports
