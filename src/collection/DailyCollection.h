#pragma once

#include "collection/Admission.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <optional>

// The previous edition's member-wise daily entry: one pouring at a time, priced from the dated fat-only chart.
namespace kovrel::collection::daily {

// The next pouring number of a date for the company, counted over both shifts; 1 for a date without pourings.
int nextNumber(Database& db, int companyId, const QDate& date);

// What leaving the fat box does to the figures. The texts are the boxes' texts afterwards.
struct FatPricing {
    enum class Outcome {
        BadLitres,  // litres not a number above 0: litres "0", back to the litres box
        BadFat,     // fat not a number above 0: fat "0", back to the fat box
        FatTooHigh, // above 30: fat "0.0", rate and amount "0.00"
        NoChart,    // no chart version to read: rate and amount as they were
        Priced,     // rate from the chart (or kept for another animal word), amount litres x rate
    } outcome = Outcome::NoChart;
    QString liters;
    QString fat;
    QString rate;
    QString amount;
};
FatPricing priceFat(Database& db, const QDate& date, const QString& animal, const QString& liters, const QString& fat,
                    const QString& rate, const QString& amount);

// Leaving the rate box: a rate that is no number reads "0"; the amount is the plain product, not rounded.
struct RatedAmount {
    QString rate;
    QString amount;
};
RatedAmount amountOf(const QString& liters, const QString& rate);

// The screen's boxes as typed.
struct Entry {
    QString memberNo;
    QString memberName;
    QString date; // "dd/MM/yyyy" as the date box shows it
    QString shift;
    QString number;
    QString animal;
    QString liters;
    QString fat;
    QString rate;
    QString amount;
};

// The boxes in the order the screen takes them, the order the checks run in.
enum class Field { MemberNo, Date, Shift, Number, Animal, Liters, Fat, Rate, Amount };
enum class Use { Save, Change, Remove };
// The first box that a save, change or removal uses and that holds no value it can take.
std::optional<Field> firstBadField(const Entry& e, Use use);

// The pouring the boxes give, for the open company.
Pouring pouringOf(const Entry& e, int companyId);

// The open company's stored pouring of the member with the date and number; of several, the one of the shift
// given when there is one (the numbers of the other entry screens run per shift), else the first stored.
std::optional<Pouring> findPouring(Database& db, int companyId, const QDate& date, int number, qint64 memberNo,
                                   const QString& shift);

// The pourings grid: the open company's pourings of the member, in stored order; one value to bind after the
// company, the member number.
QString pouringsGridQuery();

// The refusal of a change or removal in a period a milk payment covers.
QString paidMessage(Use use);

} // namespace kovrel::collection::daily
