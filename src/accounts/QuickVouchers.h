#pragma once

#include "accounts/Journal.h"
#include "accounts/VoucherRules.h"
#include "platform/db/Database.h"
#include "platform/reportdata/ReportData.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <optional>

namespace kovrel {

// What the three quick voucher screens share apart from their widgets: the kinds they are opened
// in, the day list of a kind and date, the tests of a save and the printed voucher.
namespace quickvoucher {

// The screen and type word of a kind handed over by an opener ("Cash Receipt" ...); nothing for
// a kind no quick voucher screen serves.
struct KindSetting {
    QString kind;
    QuickScreen screen;
    QString typeWord;
};
const QList<KindSetting>& kinds();
std::optional<KindSetting> kindSetting(const QString& kind);

// The day list of a screen: its rows newest number first, and the same rows' total. The cheque
// screen's rows depend on the kind; a kind it does not serve gives nothing.
struct DayList {
    QString sql;
    QString totalSql;
    QVariantList params;
};
std::optional<DayList> dayList(QuickScreen screen, const QString& kind, const QString& typeWord, const QDate& date,
                               qint64 cashCode);
// The total as the screen shows it: a plain number, "0" when no row matched.
QString dayTotal(Database& db, const DayList& list);

// The boxes a save or a change reads, as typed.
struct Entry {
    QString number;
    QString typeWord;
    QString drCode;
    QString crCode;
    QString crName;
    QString drName;
    QString amount;
};

enum class Field { None, Number, TypeWord, DrCode, CrCode, CrName, DrName, Amount };

// The first box a save refuses, in the order the screen tests them (None: the save goes on). A
// change (the hidden edit button) asks for the number and codes not to be empty instead of not 0.
Field refusedField(QuickScreen screen, const Entry& e, bool changePress);
// What the user is told when a save stops at that box, naming it; empty for None.
QString refusalText(Field f);

// The printed vouchers: a cash receipt, and a payment voucher.
inline const QString kReceiptReport = QStringLiteral("JamaaPavati.rpt");
inline const QString kPaymentReport = QStringLiteral("KharchPavati.rpt");

// The one journal row of that date and number, laid out for its printed voucher (the amount in words
// as stored); nothing when there is no such row.
std::optional<ReportData> voucherReportData(Database& db, const QDate& date, qint64 number, const QString& societyName);

} // namespace quickvoucher

} // namespace kovrel
