#include "core/PasswordFile.h"

#include "platform/text/Windows1252.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

namespace kovrel {

namespace {

constexpr char kKey = '!';

QList<QByteArray> records(QByteArray content)
{
    content.replace("\r\n", "\n");
    content.replace('\r', '\n');
    content.replace(',', '\n');
    QList<QByteArray> out = content.split('\n');
    // The line end after the last record ends no further record.
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QByteArray cleaned(QByteArray record)
{
    record = record.trimmed();
    if (record.size() >= 2 && record.startsWith('"') && record.endsWith('"'))
        record = record.mid(1, record.size() - 2);
    return record;
}

void fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<QString> derivePassword(const QByteArray& content, QString* error)
{
    QList<QByteArray> recs = records(content);
    for (QByteArray& r : recs)
        r = cleaned(r);
    if (recs.isEmpty()) {
        fail(error, QStringLiteral("The password file is empty."));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < recs.size(); ++i) {
        if (recs[i].isEmpty()) {
            fail(error, QStringLiteral("The password file has an empty record (record %1).").arg(i + 1));
            return std::nullopt;
        }
    }
    const int key = static_cast<unsigned char>(recs.last().at(0));
    QString password;
    for (qsizetype i = 0; i < recs.size(); ++i) {
        const int code = static_cast<unsigned char>(recs[i].at(0)) - key;
        if (code < 0) {
            fail(error, QStringLiteral("The password file does not fit its key (record %1).").arg(i + 1));
            return std::nullopt;
        }
        // The text built so far is trimmed before each character is added. It never keeps a blank at
        // its start (a first blank is also its end), so dropping the blanks at its end is the same, and
        // keeps the whole read linear in the file's size.
        while (!password.isEmpty() && password.back() == u' ')
            password.chop(1);
        password += fromWindows1252(QByteArray(1, static_cast<char>(code)));
    }
    password.chop(1);
    return password;
}

std::optional<QString> readPasswordFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(error, QStringLiteral("The password file %1 cannot be read.").arg(path));
        return std::nullopt;
    }
    // A password file holds a few short lines; anything far larger is not one.
    if (f.size() > kMaxPasswordFileSize) {
        fail(error,
             QStringLiteral("The password file %1 cannot be read: it is far larger than a password file.").arg(path));
        return std::nullopt;
    }
    const QByteArray content = f.read(kMaxPasswordFileSize + 1);
    if (content.size() > kMaxPasswordFileSize) {
        fail(error,
             QStringLiteral("The password file %1 cannot be read: it is far larger than a password file.").arg(path));
        return std::nullopt;
    }
    return derivePassword(content, error);
}

std::optional<QByteArray> passwordFileFor(const QString& password)
{
    QByteArray out;
    for (QChar c : password) {
        const ushort u = c.unicode();
        if (u < '!' || u + kKey > '~' || u + kKey == ',' || u + kKey == '"')
            return std::nullopt;
        out.append(static_cast<char>(u + kKey));
        out.append("\r\n");
    }
    out.append(kKey);
    out.append("\r\n");
    return out;
}

QString generatePassword(int length)
{
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString p;
    for (int i = 0; i < length; ++i)
        p += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof(alphabet) - 1))]);
    return p;
}

} // namespace kovrel
