/*
 * Turns the first row of PortTable into a PortValues. The helpers overwrite a field just when its
 * column holds a usable value, so a null, a missing column or a number that does not fit leaves
 * the struct's default standing.
 */
#include "devices/PortValues.h"

#include <QSqlRecord>

namespace kovrel::devices {

namespace {

// A 16-bit value, as the port numbers are kept; one that does not fit is left as it was.
void take16(const QSqlRecord& r, const char* column, qint16* to)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    // The range is checked before the cast, which would otherwise cut the number: 40000 leaves the
    // port at 0 instead of becoming -25536.
    if (!v.isNull() && ok && n >= -32768 && n <= 32767)
        *to = static_cast<qint16>(n);
}

void take32(const QSqlRecord& r, const char* column, qint32* to)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!v.isNull() && ok && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
        *to = static_cast<qint32>(n);
}

void takeText(const QSqlRecord& r, const char* column, QString* to)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    if (!v.isNull())
        *to = v.toString();
}

} // namespace

std::optional<PortValues> readPortValues(Database& db, bool withStream)
{
    // Ordered by rowid, so that with several rows the choice does not depend on the order the
    // database happens to return.
    const auto row = db.record(QStringLiteral("SELECT * FROM PortTable ORDER BY rowid LIMIT 1"));
    if (!row)
        return std::nullopt;
    PortValues p;
    take16(*row, "LComPortNo", &p.LComPortNo);
    takeText(*row, "LSetting", &p.LSetting);
    takeText(*row, "LReceiverCommand", &p.LReceiverCommand);
    takeText(*row, "LTareCommand", &p.LTareCommand);
    take32(*row, "LCounter", &p.LCounter);
    take16(*row, "FComPortNo", &p.FComPortNo);
    takeText(*row, "FSetting", &p.FSetting);
    // Without a stream LectComPortNo stays 0, and setUpPorts returns before it would use it.
    if (withStream) {
        take16(*row, "LectComPortNo", &p.LectComPortNo);
        takeText(*row, "LectSetting", &p.LectSetting);
    }
    return p;
}

} // namespace kovrel::devices
