#include "collection/Admission.h"

#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <cmath>

namespace kovrel::collection {

namespace {

// The company's year, read with the member's facts when both are wanted: one statement a save.
const QString kYearRow = QStringLiteral("SELECT 2, FromDate, ToDate FROM (SELECT FromDate, ToDate FROM CompanyMaster "
                                        "WHERE CompanyId = ? ORDER BY rowid LIMIT 1) UNION ALL ");
// The member row, then the older payments and bills of the member, in one read.
const QString kMemberRow = QStringLiteral(
    "SELECT 0, NULL, NULL WHERE EXISTS (SELECT 1 FROM MembersMaster WHERE CompanyId = ? AND MemberNo = ?)");
const QString kPaymentsOf =
    QStringLiteral(" UNION ALL SELECT 1, FromDate, ToDate FROM MilkPayments WHERE CompanyId = ? AND MemberNo = ?");
const QString kBillsOf =
    QStringLiteral(" UNION ALL SELECT 1, FromDate, ToDate FROM DudhBillTable WHERE CompanyId = ? AND MemberNo = ?");
// Only the periods ending on or after a date: no period ending earlier covers it, and a stored end that is no
// date covers nothing. The covering period is checked on the dates as read, as for the whole list.
const QString kEndingFrom = QStringLiteral(" AND ToDate >= ?");

// A road that checks one pouring reads only the periods that may cover its date; the imports and the period
// entry check many pourings of a member and read his periods once.
bool checksOnePouring(PouringPath path)
{
    switch (path) {
    case PouringPath::Counter:
    case PouringPath::FatOnly:
    case PouringPath::Centre:
    case PouringPath::Daily:
        return true;
    case PouringPath::Period:
    case PouringPath::Transfer:
    case PouringPath::AppImport:
    case PouringPath::Migration:
        return false;
    }
    return false;
}

bool holdable(double v)
{
    return std::isfinite(v) && std::fabs(v) < numbers::kAmountLimit;
}

} // namespace

AdmissionRules admissionRules(PouringPath path)
{
    AdmissionRules r;
    if (path == PouringPath::Migration) {
        r.openYear = false;
        r.member = MemberRule::Numbered;
        r.unbilled = false;
        r.bounds = false;
    }
    if (path == PouringPath::AppImport)
        r.member = MemberRule::Any;
    return r;
}

bool holdableFigures(double liters, double fat, double rate, double amount)
{
    return holdable(liters) && holdable(fat) && holdable(rate) && holdable(amount);
}

SaveOutcome saveOutcomeOf(Refusal r)
{
    switch (r) {
    case Refusal::None:
        return SaveOutcome::Saved;
    case Refusal::NotANumber:
        return SaveOutcome::Incomplete;
    case Refusal::OutsideYear:
        return SaveOutcome::OutsideYear;
    case Refusal::NegativeLitres:
        return SaveOutcome::NegativeLitres;
    case Refusal::NotAMember:
        return SaveOutcome::NotAMember;
    case Refusal::Billed:
        return SaveOutcome::Paid;
    case Refusal::FatOutOfBounds:
        return SaveOutcome::BadFat;
    case Refusal::RateOutOfBounds:
        return SaveOutcome::BadRate;
    }
    return SaveOutcome::Incomplete;
}

PouringAdmission::PouringAdmission(Database& db, int companyId, PouringPath path, Books books)
    : m_db(db), m_company(companyId), m_rules(admissionRules(path)), m_books(books),
      m_onePouring(checksOnePouring(path))
{}

bool PouringAdmission::inYear(const QDate& date)
{
    if (!date.isValid())
        return false;
    if (!m_year) {
        m_year.emplace();
        if (m_books == Books::Working || m_db.tableExists(QStringLiteral("CompanyMaster"))) {
            const auto r = m_db.record(
                QStringLiteral("SELECT FromDate, ToDate FROM CompanyMaster WHERE CompanyId = ? ORDER BY rowid LIMIT 1"),
                {m_company});
            if (r)
                m_year.emplace(dates::fromIsoDate(r->value(0).toString()), dates::fromIsoDate(r->value(1).toString()));
        }
    }
    const auto& [from, to] = *m_year;
    return !(from.isValid() && date < from) && !(to.isValid() && date > to);
}

bool PouringAdmission::isMember(qint64 memberNo)
{
    return memberNo >= 1 && member(memberNo, {}).inCompany;
}

const PouringAdmission::Member& PouringAdmission::member(qint64 memberNo, const QDate& date)
{
    // Periods read from a date serve that date and any later one.
    const QDate from = m_onePouring && date.isValid() ? date : QDate();
    auto found = m_members.constFind(memberNo);
    if (found != m_members.constEnd() &&
        (!found->periodsFrom.isValid() || (from.isValid() && found->periodsFrom <= from)))
        return *found;
    if (!m_memberSql) {
        // Which of the bill tables the database holds is asked once, not for every member.
        m_memberSql = kMemberRow;
        m_memberFromSql = kMemberRow;
        m_billParts = 0;
        for (const auto& [table, part] : {std::pair{QStringLiteral("MilkPayments"), kPaymentsOf},
                                          std::pair{QStringLiteral("DudhBillTable"), kBillsOf}}) {
            if (m_rules.unbilled && (m_books == Books::Working || m_db.tableExists(table))) {
                *m_memberSql += part;
                *m_memberFromSql += part + kEndingFrom;
                ++m_billParts;
            }
        }
    }
    Member m;
    m.periodsFrom = from;
    QVariantList values{m_company, memberNo};
    for (int i = 0; i < m_billParts; ++i) {
        values << m_company << memberNo;
        if (from.isValid())
            values << from;
    }
    // A working database's year comes along with the first member read.
    const bool withYear = !m_year && m_rules.openYear && m_books == Books::Working;
    if (withYear) {
        values.prepend(m_company);
        m_year.emplace();
    }
    const QString& sql = from.isValid() ? *m_memberFromSql : *m_memberSql;
    QSqlQuery q = m_db.exec(withYear ? kYearRow + sql : sql, values);
    while (q.next()) {
        const int kind = q.value(0).toInt();
        const QDate from = dates::fromIsoDate(q.value(1).toString());
        const QDate to = dates::fromIsoDate(q.value(2).toString());
        if (kind == 2)
            m_year.emplace(from, to);
        else if (kind == 0)
            m.inCompany = true;
        else
            m.billed.append({from, to});
    }
    return *m_members.insert(memberNo, m);
}

Refusal PouringAdmission::check(qint64 memberNo, const QDate& date, double liters, double fat, double rate,
                                double amount)
{
    if (!holdableFigures(liters, fat, rate, amount))
        return Refusal::NotANumber;
    const bool facts = memberNo >= 1 && (m_rules.member == MemberRule::OpenCompany || m_rules.unbilled);
    // The member is read before the year is asked, so the two come in one read.
    const Member* m = facts ? &member(memberNo, date) : nullptr;
    if (m_rules.openYear && !inYear(date))
        return Refusal::OutsideYear;
    if (liters < 0)
        return Refusal::NegativeLitres;
    if (memberNo < 1 && m_rules.member != MemberRule::Any)
        return Refusal::NotAMember;
    if (m) {
        if (m_rules.member == MemberRule::OpenCompany && !m->inCompany)
            return Refusal::NotAMember;
        if (m_rules.unbilled)
            for (const auto& [from, to] : m->billed)
                if (from <= date && date <= to)
                    return Refusal::Billed;
    }
    if (m_rules.bounds) {
        if (fat < 0 || fat > kLargestFat)
            return Refusal::FatOutOfBounds;
        if (rate < 0)
            return Refusal::RateOutOfBounds;
    }
    return Refusal::None;
}

} // namespace kovrel::collection
