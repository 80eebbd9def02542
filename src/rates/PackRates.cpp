/*
 * Keeps one set of twelve pack sale rates for each dealer number and checks the number against the
 * account list. Typed text goes through dealerNumber first, and the number it gives is the key for
 * dealerName, ratesOf and save. save does not itself check that the dealer exists.
 */
#include "rates/PackRates.h"

#include <QRegularExpression>
#include <QSqlRecord>

namespace kovrel::packrates {

const QStringList& rateColumns()
{
    // The order fixes what each index of Rates means, for reading and writing alike: 0 is C1000ml,
    // 4 is B1000ml, 8 is T1000ml. The count of 12 is repeated in ratesOf and save.
    static const QStringList c{QStringLiteral("C1000ml"), QStringLiteral("C500ml"),  QStringLiteral("C250ml"),
                               QStringLiteral("C200ml"),  QStringLiteral("B1000ml"), QStringLiteral("B500ml"),
                               QStringLiteral("B250ml"),  QStringLiteral("B200ml"),  QStringLiteral("T1000ml"),
                               QStringLiteral("T500ml"),  QStringLiteral("T250ml"),  QStringLiteral("T200ml")};
    return c;
}

std::optional<qint64> dealerNumber(const QString& text)
{
    // Fifteen digits always fit a qint64, so the conversion cannot overflow. " 0042 " gives 42; an
    // empty text, "-5" and "4.2" give no number.
    static const QRegularExpression whole(QStringLiteral("^[0-9]{1,15}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

std::optional<QString> dealerName(Database& db, qint64 number)
{
    const auto r = db.record(
        QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ? AND CustType = ? ORDER BY rowid LIMIT 1"),
        {number, DealerType});
    if (!r)
        return std::nullopt;
    // A dealer with an empty name still returns a value, unlike a number that is no dealer's.
    return r->value(0).toString();
}

std::optional<Rates> ratesOf(Database& db, qint64 number)
{
    const auto r =
        db.record(QStringLiteral("SELECT %1 FROM PartyPackSaleRate WHERE MemberNo = ? ORDER BY rowid LIMIT 1")
                      .arg(rateColumns().join(QStringLiteral(", "))),
                  {number});
    if (!r)
        return std::nullopt;
    Rates rates{};
    for (int i = 0; i < 12; ++i)
        rates[size_t(i)] = r->value(i).toDouble();
    return rates;
}

void save(Database& db, qint64 number, const Rates& rates)
{
    Transaction t(db);
    // Clears every row of the number, duplicates included, and shares a transaction with the
    // insert so the old rates do not go without the new ones.
    db.exec(QStringLiteral("DELETE FROM PartyPackSaleRate WHERE MemberNo = ?"), {number});
    QVariantList values{number};
    for (double r : rates)
        values.append(r);
    db.exec(QStringLiteral("INSERT INTO PartyPackSaleRate (MemberNo, %1) VALUES (?%2)")
                .arg(rateColumns().join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(12)),
            values);
    t.commit();
}

void dropNoDealerRows(Database& db)
{
    db.exec(QStringLiteral("DELETE FROM PartyPackSaleRate WHERE MemberNo = 0"));
}

} // namespace kovrel::packrates
