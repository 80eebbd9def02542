#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariantList>

// The member list of a station's transfer file: another database, with the member table's own shape.
namespace kovrel::members::stationcopy {

// The 39 member columns the transfer file's member list holds, in order.
const QStringList& memberColumns();

// The centre's members become rows (each the 39 columns in order); one transaction.
void replaceCentreMembers(Database& transfer, const QString& centre, const QList<QVariantList>& rows);

} // namespace kovrel::members::stationcopy
