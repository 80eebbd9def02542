/*
 * Turns the text an FTP server sends into values: listing lines into entries, a passive-mode reply
 * into a port, folder names into device numbers. Listing lines are cut by character position, and
 * deviceNumbers() works on the entries that result. Sizes and ports share one digit reader, whose
 * -1 means no digits.
 */
#include "platform/ftp/FtpSession.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace kovrel::ftp {

namespace {

// The digits at the start of text, blanks skipped; -1 when there are none.
qint64 leadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    qint64 n = -1;
    // The bound is tested before each digit is added, so the result stays below 10^13 however long
    // the run of digits is.
    while (i < text.size() && text[i].isDigit() && n < 1'000'000'000'000LL) {
        n = (n < 0 ? 0 : n * 10) + text[i].digitValue();
        ++i;
    }
    return n;
}

} // namespace

bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(u'\r') && !name.contains(u'\n') && !name.contains(QChar(0));
}

QList<ListingEntry> parseListing(const QByteArray& bytes, const QString& path)
{
    QList<ListingEntry> entries;
    const QString text = QString::fromLatin1(bytes);
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        const QString line = text.mid(start, i - start);
        start = i + 1;
        if (line.isEmpty())
            continue;
        const int len = int(line.size());
        int p = len; // 1-based: the name is the text after position p
        // A shorter line, such as "total 12", leaves the name empty and is dropped below. In a
        // longer one the name starts after the last blank that follows a digit, as after the time
        // in "Jan 01 12:30 data.txt".
        if (len >= 30) {
            p = 29;
            for (int q = len - 1; q >= 29; --q)
                if (line[q - 1] == u' ' && line[q - 2].isDigit() && line[q - 2].unicode() < 128) {
                    p = q;
                    break;
                }
        }
        const QString name = line.mid(p);
        const QChar first = line[0].toLower();
        ListingEntry e;
        e.folder = first == u'd' || first == u'l' || line.contains(QStringLiteral("<DIR>"), Qt::CaseInsensitive);
        if (e.folder) {
            if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral(".."))
                continue;
            const QString trimmed = name.trimmed();
            const int arrow = int(trimmed.indexOf(QStringLiteral("->")));
            e.name = arrow < 0 ? trimmed : trimmed.left(arrow).trimmed();
            e.key = path + u'/' + trimmed;
        } else {
            if (name.isEmpty())
                continue;
            e.name = name.trimmed();
            e.key = path + u'/' + e.name;
            // With " Jan 01 12:30 " (14 characters) before the name, the 15 characters read here
            // begin with the last 12 of the size column.
            const int from = std::max(0, p - 26);
            const qint64 size = std::max<qint64>(0, leadingNumber(line.mid(from, 15)));
            // 1536 bytes is 1.5 KB and gives 2, 2560 is 2.5 and also gives 2, while 1023 gives
            // -1023.
            e.sizeCode = size >= 1024 ? qint64(std::nearbyint(double(size) / 1024.0)) : -size;
        }
        entries << e;
    }
    return entries;
}

int passivePort(const QString& reply)
{
    const QString text = reply.trimmed();
    const int last = int(text.lastIndexOf(u',', text.size() - 2));
    if (last < 0)
        return -1;
    const int before = int(text.lastIndexOf(u',', last - 1));
    if (before < 0)
        return -1;
    // A reply ending in "19,137)" gives 19 * 256 + 137 = 5001.
    const qint64 p1 = leadingNumber(text.mid(before + 1));
    const qint64 p2 = leadingNumber(text.mid(last + 1));
    if (p1 < 0 || p2 < 0 || p1 > 255 || p2 > 255 || p1 * 256 + p2 == 0)
        return -1;
    return int(p1 * 256 + p2);
}

QList<int> deviceNumbers(const QList<ListingEntry>& entries)
{
    QSet<int> seen;
    QList<int> numbers;
    for (const ListingEntry& e : entries) {
        if (!e.folder || !e.name.startsWith(QStringLiteral("mobile")))
            continue;
        const QString digits = e.name.mid(6);
        bool ok = false;
        const int n = digits.toInt(&ok);
        // Comparing with the number written back refuses other spellings: "mobile7" counts,
        // "mobile07" and "mobile+7" do not.
        if (ok && n > 0 && QString::number(n) == digits && !seen.contains(n)) {
            seen.insert(n);
            numbers << n;
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace kovrel::ftp
