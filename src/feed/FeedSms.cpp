#include "feed/FeedSms.h"

namespace kovrel::feed {

// The SMS module is not part of the program yet; until it is, nothing is sent.
void sendSaleSms(Database&, qint64, qint64, const QDate&, QLabel*, QWidget*) {}

} // namespace kovrel::feed
