#pragma once

#include <QString>

namespace kovrel::sms {

// The SMS settings of the installation, in its settings file under Sms/. They are read when a message is
// built or sent; no screen edits them.
namespace keys {
inline constexpr const char* kEnabled = "Sms/Switch"; // "ON" or "OFF"
inline constexpr const char* kOnVouchers = "Sms/OnVouchers";
inline constexpr const char* kGreeting = "Sms/Greeting";
inline constexpr const char* kGatewayKind = "Sms/GatewayKind"; // "Push" or "Bulk"
inline constexpr const char* kGatewayUrl = "Sms/GatewayUrl";
inline constexpr const char* kUser = "Sms/User";
inline constexpr const char* kPassword = "Sms/Password";
inline constexpr const char* kSenderId = "Sms/SenderId";
inline constexpr const char* kCountryPrefix = "Sms/CountryPrefix";
inline constexpr const char* kContactSuffix = "Sms/ContactSuffix";
inline constexpr const char* kAuthKey = "Sms/AuthKey";
inline constexpr const char* kBalanceUrl = "Sms/BalanceUrl";
inline constexpr const char* kShortCodes = "Sms/ShortCodes";
inline constexpr const char* kShowClr = "Sms/ShowClr";
inline constexpr const char* kShowRateAmount = "Sms/ShowRateAmount";
inline constexpr const char* kBoxHidden = "Sms/BoxHidden"; // "yes" or "no"
inline constexpr const char* kTimeoutSeconds = "Sms/TimeoutSeconds";
inline constexpr const char* kSuccessText = "Sms/SuccessText";
} // namespace keys

struct SmsSettings {
    QString enabled = QStringLiteral("OFF");
    QString onVouchers = QStringLiteral("ON");
    QString greeting;
    QString gatewayKind = QStringLiteral("Push");
    QString gatewayUrl;
    QString user;
    QString password;
    QString senderId;
    QString countryPrefix = QStringLiteral("91");
    QString contactSuffix;
    QString authKey;
    QString balanceUrl;
    QString shortCodes = QStringLiteral("OFF");
    QString showClr = QStringLiteral("OFF");
    QString showRateAmount = QStringLiteral("OFF");
    QString boxHidden = QStringLiteral("no");
    double timeoutSeconds = 15;
    // A gateway answer counts as accepted only when it holds this text; empty: any answer text.
    QString successText;

    bool isEnabled() const;
    bool isBulkGateway() const;
    bool useShortCodes() const;
    bool useClr() const;
    bool useRateAmount() const;
    bool isBoxHidden() const;
    int timeoutMs() const;

    // Whether a voucher screen shows and ticks its SMS box when it opens.
    bool voucherBoxShown() const;
    // The same for the feed sale bill and the feed debit voucher, which also honour BoxHidden.
    bool feedBoxShown() const;
};

// The settings as the file holds them now, each missing one at its default.
SmsSettings readSmsSettings();
void writeSmsSettings(const SmsSettings& s);

} // namespace kovrel::sms
