#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The writes into a station's transfer file, another database whose four tables this tool keeps.
namespace kovrel::tools::transferfile {

// The 39 member columns the transfer file's member list holds, in order.
const QStringList& memberColumns();

// The centre's members become rows (each the 39 columns in order); one transaction.
void replaceCentreMembers(Database& transfer, const QString& centre, const QList<QVariantList>& rows);

// A rate group's chart rows of one chart table (FromDate, ToDate, RateGrp, Fat, Snf, Rate) are
// replaced by rows; in the caller's transaction when there is one.
void replaceGroupChart(Database& transfer, const QString& table, const QString& group, const QList<QVariantList>& rows);

} // namespace kovrel::tools::transferfile
