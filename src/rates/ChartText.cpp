/*
 * Builds and checks the texts that dated chart versions are stored under: short number forms for
 * their cells and table names made from a prefix and a date.
 */
#include "rates/ChartText.h"

#include "core/Numbers.h"

#include <QRegularExpression>

namespace kovrel::charttext {

QString shortestText(const QString& formatted)
{
    QString t = formatted.trimmed();
    // Without a point the zeros count: 100 stays 100.
    if (!t.contains(QLatin1Char('.')))
        return t;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // What is left of ".0" or "-0.0" after the trimming is held as plain 0.
    if (t.isEmpty() || t == QLatin1String("-") || t == QLatin1String("-0"))
        t = QStringLiteral("0");
    return t;
}

QString versionText(double value, int decimals)
{
    return shortestText(numbers::format(value, decimals));
}

QString versionTableName(const QString& prefix, const QDate& date)
{
    if (!date.isValid())
        return {};
    // 5 March 2024 with "Fat" gives Fat050324, and so does 5 March 1924.
    const int yy = date.year() % 100;
    return prefix + QStringLiteral("%1%2%3")
                        .arg(date.day(), 2, 10, QLatin1Char('0'))
                        .arg(date.month(), 2, 10, QLatin1Char('0'))
                        .arg(yy, 2, 10, QLatin1Char('0'));
}

bool isVersionTableName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(Fat|SNF)[0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

} // namespace kovrel::charttext
