#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace kovrel::reports {

// The bulk SMS of the members' pourings and the balance query belong to the SMS sender; until it is here these
// do nothing but say so on the status line.
void sendBulkCollectionSms(const QString& date, const QString& dataMode, const QString& firstDate,
                           const std::function<void(const QString&)>& status, QWidget* parent);
void showSmsBalance(QWidget* parent);

} // namespace kovrel::reports
