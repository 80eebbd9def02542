#include "sms/PouringSms.h"

namespace kovrel::sms {

QString pouringSmsText(const QString& greeting, const PouringSmsFields& f)
{
    QString t = greeting + QStringLiteral(" Dt.") + f.date;
    t += f.shift.trimmed() == QLatin1String("sakaL") ? QStringLiteral(" Morn. ") : QStringLiteral(" Even. ");
    t += f.animal.trimmed() == QLatin1String("gaaya") ? QStringLiteral(" CM. ") : QStringLiteral(" BM. ");
    t += QStringLiteral(" Ltr = ") + f.liters;
    t += QStringLiteral(" Fat = ") + f.fat;
    t += QStringLiteral(" SNF = ") + f.snf;
    t += QStringLiteral(" Rate Rs. = ") + f.rate;
    t += QStringLiteral(" Amt. Rs. = ") + f.amount;
    return t;
}

SmsOutcome SendPouringSms(SmsSender& sender, const PouringSmsFields& f)
{
    return sender.send(f.mobile.trimmed(), pouringSmsText(sender.settings().greeting, f),
                       SmsSwitches{.countryPrefix = true, .contactSuffix = false, .confirm = false}, SmsQuery::Push);
}

SmsOutcome SendPouringSms(Database& db, const PouringSmsFields& f)
{
    SmsSender sender(db);
    return SendPouringSms(sender, f);
}

} // namespace kovrel::sms
