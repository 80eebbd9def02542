/*
 * Works out an item's closing quantity afresh from its opening and its bill lines, not by
 * adjusting the stored figure, so a repeated call gives the same result. Changes to bill lines or
 * names must therefore be written before the call.
 */
#include "feed/FeedStock.h"

#include <QSqlRecord>

namespace kovrel {

std::optional<double> UpdateFeedClosingStock(Database& db, const QString& itemName)
{
    const QString name = itemName.trimmed();
    Transaction t(db);
    // A name stored with blanks around it (an older database) is the same item.
    const auto item =
        db.record(QStringLiteral("SELECT OpQty FROM KhadyaMaster WHERE TRIM(KhadyaName) = ? LIMIT 1"), {name});
    if (!item)
        return std::nullopt;
    const double opening = item->value(0).toDouble();
    // TOTAL gives 0 where no line matches, while SUM would give null.
    const auto moved =
        db.record(QStringLiteral("SELECT (SELECT TOTAL(Out_Qty) FROM InwardDetails WHERE Out_Item_Name = ?), "
                                 "(SELECT TOTAL(Out_Qty) FROM OutwardDetails WHERE Out_Item_Name = ?)"),
                  {name, name});
    const double closing = opening + moved->value(0).toDouble() - moved->value(1).toDouble();
    db.exec(QStringLiteral("UPDATE KhadyaMaster SET ClQty = ? WHERE TRIM(KhadyaName) = ?"), {closing, name});
    t.commit();
    return closing;
}

} // namespace kovrel
