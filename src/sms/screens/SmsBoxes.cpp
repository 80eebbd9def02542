/*
 * Ties the SMS code's notices to message boxes of a screen that may close before the gateway
 * answers.
 */
#include "sms/screens/SmsBoxes.h"

#include "platform/ui/MessageService.h"
#include "platform/ui/WaitCursor.h"
#include "sms/SmsSender.h"

#include <QApplication>
#include <QPointer>

namespace kovrel::sms {

// Prefers a modal dialog to the active window, so a late box is not opened behind it.
QWidget* openScreen(QWidget* standing)
{
    if (standing)
        return standing;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

SmsNotices boxesOf(QWidget* screen)
{
    // Turns null when the screen is destroyed; each box looks up its parent only when it is shown.
    const QPointer<QWidget> shown(screen);
    SmsNotices n;
    n.plain = [shown](const QString& text) { MessageService::plain(text, QString(), openScreen(shown)); };
    n.inform = [shown](const QString& text) { MessageService::inform(text, openScreen(shown)); };
    n.ask = [shown](const QString& text, const QString& title) {
        return MessageService::plainAskNo(text, title, openScreen(shown));
    };
    // Without a screen the check stays unset.
    if (screen)
        n.standing = [shown] { return !shown.isNull(); };
    return n;
}

void ShowSmsBalance(QWidget* parent)
{
    QString balance;
    {
        // A silent gateway is waited for up to its time-out.
        WaitCursor wait;
        balance = SmsBalanceText();
    }
    // Shown after the inner block, so the wait cursor has ended.
    MessageService::plain(balance, QString(), parent);
}

} // namespace kovrel::sms
