#pragma once

#include "core/RunTimeState.h"
#include "sms/SmsSettings.h"
#include "support/HttpPeer.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QStringList>

namespace kovrel::test {

// A new installation with company 1 open, a gateway on loopback and SMS settings pointing at it.
class SmsTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
        settings.enabled = QStringLiteral("ON");
        settings.greeting = QStringLiteral("Welcome to Dudh Sanstha");
        settings.gatewayUrl = peer.base();
        settings.balanceUrl = peer.base();
        settings.user = QStringLiteral("society one");
        settings.password = QStringLiteral("Se&cret+Pass=");
        settings.authKey = QStringLiteral("AuthKey-77&x");
        settings.senderId = QStringLiteral("DUDHSS");
        settings.timeoutSeconds = 0.4;
        save();
    }

    void save() { sms::writeSmsSettings(settings); }

    void addMember(qint64 no, const QString& mobile, const QString& name = QStringLiteral("raama"))
    {
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address) "
                                    "VALUES (1, ?, ?, ?)"),
                     {no, name, mobile});
    }
    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }

    const HttpPeer::Request& lastRequest() const { return peer.requests().last(); }

    HttpPeer peer;
    sms::SmsSettings settings;
};

} // namespace kovrel::test
