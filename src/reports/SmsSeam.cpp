/*
 * Answers a request for bulk SMS with a status text and a balance request with nothing, sending no
 * message.
 */
#include "reports/SmsSeam.h"

namespace kovrel::reports {

void sendBulkCollectionSms(const QString& date, const QString& dataMode, const QString& firstDate,
                           const std::function<void(const QString&)>& status, QWidget* parent)
{
    Q_UNUSED(date);
    Q_UNUSED(dataMode);
    Q_UNUSED(firstDate);
    Q_UNUSED(parent);
    // Calling an empty std::function throws, so the callback is tested first.
    if (status)
        status(QStringLiteral("SMS sending is not available in this build."));
}

void showSmsBalance(QWidget* parent)
{
    Q_UNUSED(parent);
}

} // namespace kovrel::reports
