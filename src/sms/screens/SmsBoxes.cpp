#include "sms/screens/SmsBoxes.h"

#include "platform/ui/MessageService.h"
#include "sms/SmsSender.h"

#include <QPointer>

namespace kovrel::sms {

SmsNotices boxesOf(QWidget* screen)
{
    const QPointer<QWidget> shown(screen);
    SmsNotices n;
    n.plain = [shown](const QString& text) { MessageService::plain(text, QString(), shown); };
    n.inform = [shown](const QString& text) { MessageService::inform(text, shown); };
    n.ask = [shown](const QString& text) { return MessageService::plainAsk(text, QString(), shown); };
    if (screen)
        n.standing = [shown] { return !shown.isNull(); };
    return n;
}

void ShowSmsBalance(QWidget* parent)
{
    MessageService::plain(SmsBalanceText(), QString(), parent);
}

} // namespace kovrel::sms
