#include "exchange/ExchangeSettings.h"

#include "core/Installation.h"
#include "platform/files/InstallFolder.h"

#include <QDir>

namespace kovrel::exchange {

namespace {

QString text(const char* key)
{
    return settings::value(QString::fromLatin1(key)).toString();
}

int number(const char* key, int fallback, int largest)
{
    bool ok = false;
    const int v = text(key).trimmed().toInt(&ok);
    return ok && v > 0 && v <= largest ? v : fallback;
}

} // namespace

QString exchangeFolder()
{
    QString folder = text(kFolder).trimmed();
    if (folder.isEmpty())
        folder = QDir(installationFolder()).filePath(QStringLiteral("IOFOLDER"));
    QDir().mkpath(folder);
    return folder;
}

QString village()
{
    return text(kVillage);
}
QString ftpHost()
{
    return text(kFtpHost).trimmed();
}
int ftpPort()
{
    return number(kFtpPort, 21, 65535);
}
QString ftpUser()
{
    return text(kFtpUser);
}
QString ftpPassword()
{
    return text(kFtpPassword);
}
int timeoutSeconds()
{
    return number(kTimeoutSeconds, 15, 3600);
}

} // namespace kovrel::exchange
