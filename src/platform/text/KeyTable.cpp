#include "platform/text/KeyTable.h"

#include <QFile>

// The resource lives in this static library, so nothing would pull it in
// unless it is named; Q_INIT_RESOURCE must be used outside any namespace.
static void initKeyTableResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kovrel_keytable);
        return true;
    }();
    (void)registered;
}

namespace kovrel {

QString marathiFontFamily()
{
    return QStringLiteral("Kovrel Deva");
}

QByteArray marathiKeyTable()
{
    static const QByteArray data = [] {
        initKeyTableResource();
        QFile file(QStringLiteral(":/text/legacy-keys.tsv"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

} // namespace kovrel
