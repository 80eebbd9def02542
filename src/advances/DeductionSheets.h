#pragma once

#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

namespace kovrel {
class Database;
}

namespace kovrel::advances {

// A member's deduction sheet (UchalMaster): what the society gave under the seven heads, to be taken back
// from the milk money. Head 2 is a feed line (item, bags, rate), head 3 the advance, head 4 the chaff cutter.
inline const QString kSheetType = QStringLiteral("Payment");
inline constexpr int kSheetHeads = 7;

struct DeductionSheet {
    QDate date;
    int sheetNo = 0;
    qint64 memberNo = 0;
    QString memberName;
    std::array<double, kSheetHeads> heads{}; // Uchal1 to Uchal7
    double total = 0;
    QString feedItem; // empty: no feed line
    std::optional<double> bags;
    std::optional<double> rate;
};

// The stock of a feed item recomputed after a sheet naming it is saved or deleted. The feed area sits
// above this one, so the program hands its stock routine over at start-up; a save or delete without it
// fails and writes nothing.
using FeedStockStep = std::function<void(Database&, const QString& itemName)>;
void registerFeedStock(FeedStockStep step);
bool feedStockRegistered();

// Bags x rate, to the paisa.
double feedAmount(double bags, double rate);
// The sheet's total: every head but head 5.
double sheetTotal(const std::array<double, kSheetHeads>& heads);

// The company's largest sheet number plus 1, over every date; 1 for its first sheet.
int nextSheetNo(Database& db, int companyId);

// The name of the company's member of that number.
std::optional<QString> memberName(Database& db, int companyId, qint64 memberNo);
// The company's member of that name (as stored), with the name.
struct SheetMember {
    qint64 memberNo = 0;
    QString name;
};
std::optional<SheetMember> memberByName(Database& db, int companyId, const QString& name);
// The company's distinct member names, in the order read.
QStringList memberNames(Database& db, int companyId);
// The company's distinct non-empty feed item names.
QStringList feedItemNames(Database& db, int companyId);
// The item as the company's item master spells it.
std::optional<QString> feedItem(Database& db, int companyId, const QString& name);

enum class SheetOutcome {
    Saved,
    DateNotValid,
    MemberNotFound, // no member of the company with that number
};
struct SheetSave {
    SheetOutcome outcome = SheetOutcome::Saved;
    int sheetNo = 0; // the number the sheet was stored under
};

// Stores a new sheet under the company's next number (taken here), its total from its heads and the
// member's stored name, and recomputes its feed item's stock, in one transaction.
SheetSave saveSheet(Database& db, int companyId, const DeductionSheet& sheet);
// Deletes the company's sheet of that number and recomputes the stock of the item it named, in one
// transaction; false when the company has no such sheet.
bool deleteSheet(Database& db, int companyId, int sheetNo);
// The company's sheet of that number.
std::optional<DeductionSheet> loadSheet(Database& db, int companyId, int sheetNo);

// The rows of the sheet pick list: date, number, member, name and total, by date then number.
struct SheetList {
    QString sql;
    QVariantList params;
};
SheetList allSheets(int companyId);
SheetList sheetsOfDate(int companyId, const QDate& date);
SheetList sheetsOfMember(int companyId, qint64 memberNo);
// Drops the scratch sheets of company 9999, which the pick list clears before it shows every sheet.
void dropScratchSheets(Database& db);

// The member's sheets dated up to the date, for the personal advance statement; the scratch sheets of
// company 0 are dropped first.
ReportData sheetStatement(Database& db, int companyId, qint64 memberNo, const QDate& upTo, const QString& title,
                          const QString& societyName);

} // namespace kovrel::advances
