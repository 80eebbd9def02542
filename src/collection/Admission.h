#pragma once

#include "collection/PouringStore.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

// The one rule a pouring keeps before it enters MilkCollections, whichever road it comes by.
namespace kovrel::collection {

// Every road by which pourings enter MilkCollections.
enum class PouringPath {
    Counter,   // the counter screens' save
    FatOnly,   // the fat-only screen's save
    Centre,    // the centre screen's save
    Period,    // member-wise and card entry over a period
    Daily,     // the previous edition's daily screen, its save and its change
    Transfer,  // a station's transfer file
    AppImport, // the phones' collection file
    Migration, // the previous edition's database
};

// What a pouring breaks: the first rule, in this order.
enum class Refusal {
    None,
    NotANumber,      // litres, fat, rate or amount not a finite number a box can hold
    OutsideYear,     // not dated inside the open company's year
    NegativeLitres,  // litres below 0
    NotAMember,      // the number names no member of the open company (or is below 1)
    Billed,          // a bill or milk payment of the member covers the date
    FatOutOfBounds,  // fat below 0 or above 30
    RateOutOfBounds, // rate below 0
};

// What a road asks of a pouring's member number.
enum class MemberRule {
    OpenCompany, // a member of the open company
    Numbered,    // any number of at least 1
    Any,         // any number at all, 0 too
};

// The rules a road keeps.
struct AdmissionRules {
    bool openYear = true;
    MemberRule member = MemberRule::OpenCompany;
    bool unbilled = true;
    bool bounds = true; // the fat and rate bounds
};

// Every road keeps every rule, but for the exemptions named here:
// - Migration brings the previous edition's rows as they stand: any date, any member of the old member list,
//   any fat and rate. Its import refuses a period with bills before it starts. It still leaves out a row no
//   screen could have written: a figure not a finite number, litres below 0, a member number below 1.
// - The phones' pourings are stored whoever poured them: a number that is no member (0 too) is kept, so that the
//   operator can add the member afterwards.
AdmissionRules admissionRules(PouringPath path);

inline constexpr double kLargestFat = 30;

// Which database the pourings go to: the working one, or another that may lack the year and bill tables
// (the previous edition's, which then has no year bounds and no bills).
enum class Books { Working, Other };

// Checks pourings for one company against the road's rules. Reads in the caller's transaction; the year and
// each member's bills are read once for the life of the object, so an import checks many pourings cheaply.
// A road that saves one pouring reads only the member's bills and payments that end on or after its date,
// so its work does not grow with the year's bills.
class PouringAdmission {
public:
    PouringAdmission(Database& db, int companyId, PouringPath path, Books books = Books::Working);

    Refusal check(qint64 memberNo, const QDate& date, double liters, double fat, double rate, double amount);
    Refusal check(const Pouring& p) { return check(p.memberNo, p.date, p.liters, p.fat, p.rate, p.amount); }

    // Whether the number names a member of the open company, whatever the road's member rule.
    bool isMember(qint64 memberNo);
    // Whether the company's year holds the date; a company without its year's dates takes any valid date.
    bool inYear(const QDate& date);

private:
    struct Member {
        bool inCompany = false;
        QList<std::pair<QDate, QDate>> billed;
        QDate periodsFrom; // the periods ending before it are not read; every period when not a date
    };
    // The member's facts with his periods that may cover date, or all of them when date is not one.
    const Member& member(qint64 memberNo, const QDate& date);

    Database& m_db;
    int m_company;
    AdmissionRules m_rules;
    Books m_books;
    std::optional<std::pair<QDate, QDate>> m_year;
    bool m_onePouring;
    std::optional<QString> m_memberSql;     // the member's row and bills, as this database holds them
    std::optional<QString> m_memberFromSql; // the same, with the bills ending on or after a date
    int m_billParts = 0;
    QHash<qint64, Member> m_members;
};

// What a screen's save says of a refusal: Saved for none, Incomplete for a figure that is no number.
SaveOutcome saveOutcomeOf(Refusal r);

// The pouring's figures are numbers a box can hold: finite and below the amount limit in size.
bool holdableFigures(double liters, double fat, double rate, double amount);

} // namespace kovrel::collection
