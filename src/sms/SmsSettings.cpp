/*
 * Turns the settings file into an SmsSettings value and back, and answers the yes/no questions the
 * SMS code asks of it. Switches stay as the text the file holds and are interpreted only when a
 * question is asked, so reading and writing back keeps a spelling such as " on " as it was. Both
 * directions walk the same list of text settings; the time-out, a number, is handled beside it.
 */
#include "sms/SmsSettings.h"

#include "core/Installation.h"

#include <QFile>
#include <QSettings>

namespace kovrel::sms {

namespace {

// Takes "ON" in any letter case with blanks around it; "yes" or "1" counts as off here, unlike in
// isYes.
bool isOn(const QString& value)
{
    return value.trimmed().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

bool isYes(const QString& value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("yes") || v == QLatin1String("on") || v == QLatin1String("true") ||
           v == QLatin1String("1");
}

// Every setting with its place in the struct, so reading, writing and defaults agree.
template <typename F>
void eachText(SmsSettings& s, F&& f)
{
    // A new text setting needs its line here, which serves reading and writing alike.
    f(keys::kEnabled, s.enabled);
    f(keys::kOnVouchers, s.onVouchers);
    f(keys::kGreeting, s.greeting);
    f(keys::kGatewayKind, s.gatewayKind);
    f(keys::kGatewayUrl, s.gatewayUrl);
    f(keys::kUser, s.user);
    f(keys::kPassword, s.password);
    f(keys::kSenderId, s.senderId);
    f(keys::kCountryPrefix, s.countryPrefix);
    f(keys::kContactSuffix, s.contactSuffix);
    f(keys::kAuthKey, s.authKey);
    f(keys::kBalanceUrl, s.balanceUrl);
    f(keys::kShortCodes, s.shortCodes);
    f(keys::kShowClr, s.showClr);
    f(keys::kShowRateAmount, s.showRateAmount);
    f(keys::kBoxHidden, s.boxHidden);
    f(keys::kSuccessText, s.successText);
}

// The file holds the gateway's password and key: readable by its owner only.
void keepPrivate(QSettings& file)
{
    // Writes the pending values out first, so the file exists when its permissions are set.
    file.sync();
    QFile::setPermissions(file.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

bool SmsSettings::isEnabled() const
{
    return isOn(enabled);
}
bool SmsSettings::isBulkGateway() const
{
    return gatewayKind.trimmed().compare(QLatin1String("Bulk"), Qt::CaseInsensitive) == 0;
}
bool SmsSettings::useShortCodes() const
{
    return isOn(shortCodes);
}
bool SmsSettings::useClr() const
{
    return isOn(showClr);
}
bool SmsSettings::useRateAmount() const
{
    return isOn(showRateAmount);
}
bool SmsSettings::isBoxHidden() const
{
    return isYes(boxHidden);
}
int SmsSettings::timeoutMs() const
{
    // Outside 0 to 600 seconds the 15 second default applies: 2.5 gives 2500 ms, 900 gives 15000
    // ms.
    const double seconds = timeoutSeconds > 0 && timeoutSeconds <= 600 ? timeoutSeconds : 15;
    return int(seconds * 1000);
}
bool SmsSettings::voucherBoxShown() const
{
    return isEnabled() && isOn(onVouchers);
}
bool SmsSettings::feedBoxShown() const
{
    return voucherBoxShown() && !isBoxHidden();
}

SmsSettings readSmsSettings()
{
    SmsSettings s;
    QSettings file(paths::settingsFile(), QSettings::IniFormat);
    // The field's own initial value is passed as the fallback, which is how a missing key keeps
    // the struct's default.
    eachText(s, [&](const char* key, QString& field) { field = file.value(QLatin1String(key), field).toString(); });
    bool ok = false;
    const double t = file.value(QLatin1String(keys::kTimeoutSeconds), s.timeoutSeconds).toDouble(&ok);
    // Text that is no number, zero or a negative leaves the default standing.
    if (ok && t > 0)
        s.timeoutSeconds = t;
    return s;
}

void writeSmsSettings(const SmsSettings& given)
{
    // eachText takes its fields by non-const reference, so the walk needs a copy of the const
    // argument.
    SmsSettings s = given;
    QSettings file(paths::settingsFile(), QSettings::IniFormat);
    eachText(s, [&](const char* key, QString& field) { file.setValue(QLatin1String(key), field); });
    file.setValue(QLatin1String(keys::kTimeoutSeconds), s.timeoutSeconds);
    keepPrivate(file);
}

} // namespace kovrel::sms
