#pragma once

#include "platform/db/Database.h"

#include <QDate>

class QLabel;
class QWidget;

namespace kovrel::feed {

// The member's SMS of a saved sale bill, sent after the bill is stored; whatever it reports, the bill
// stays saved. The message is built from the bill's first working line.
void sendSaleSms(Database& db, qint64 memberNo, qint64 billNo, const QDate& date, QLabel* status, QWidget* parent);

} // namespace kovrel::feed
