#include "exchange/NetworkFolder.h"

#include "exchange/ExchangeFiles.h"
#include "platform/files/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kovrel::exchange {

QString storedNetworkFolder(Database& db)
{
    return db.scalar(QStringLiteral("SELECT CSTNo FROM CompanyMaster ORDER BY rowid LIMIT 1")).toString().trimmed();
}

QString copyExchangeFile(const QString& fromFolder, const QString& toFolder, const QString& name)
{
    const QString from = QDir(fromFolder).filePath(name);
    const QString to = QDir(toFolder).filePath(name);
    QFile source(from);
    if (fromFolder.trimmed().isEmpty() || toFolder.trimmed().isEmpty() || !source.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read; nothing was copied.").arg(QDir::toNativeSeparators(from));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return QStringLiteral("%1 cannot be read; nothing was copied.").arg(QDir::toNativeSeparators(from));
    if (!safeReplace(to, bytes))
        return QStringLiteral("%1 cannot be written; it is as it was.").arg(QDir::toNativeSeparators(to));
    return {};
}

void makeMissingExchangeFiles(const QString& folder)
{
    QDir().mkpath(folder);
    for (const QString& name :
         {cowRateFileName(), buffRateFileName(), memberFileName(), collectionFileName(), fatChartFileName()}) {
        QFile f(QDir(folder).filePath(name));
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.close();
    }
}

} // namespace kovrel::exchange
