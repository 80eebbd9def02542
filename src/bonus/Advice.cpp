/*
 * Keeps the bank transfer advices of BankRTGSMaster: looks up what fills one, checks its fields,
 * stores or removes it, and builds its print. A stored advice is found by period end and member
 * number, and storedAdvice, saveAdvice and deleteAdvice share that key. The lookups return nullopt
 * when no row fits, so a caller can tell a missing row from an empty one. saveRefusal and
 * deleteRefusal work on the raw field texts and touch no data; saveAdvice and deleteAdvice do not
 * call them, so the caller has to ask first. No state is held between calls beyond the database.
 */
#include "bonus/Advice.h"

#include "billing/PaymentPeriod.h"
#include "members/MemberTextFonts.h"
#include "core/DateText.h"
#include "core/Numbers.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace kovrel::bonus {

namespace {

// memberOf reads these columns by position, so the order here and the indexes there must change
// together.
const QString kMemberColumns = QStringLiteral(
    "MemberNo, MemberName, RTGS, PaymentType, BankName, BankAccountNo, BranchName, PayTo, IFSC, City, Address");

// Takes one row selected with kMemberColumns. A NULL column becomes an empty text, or 0 for the
// member number.
AdviceMember memberOf(const QVariantList& v)
{
    AdviceMember m;
    m.memberNo = v.at(0).toLongLong();
    m.name = v.at(1).toString();
    m.rtgs = v.at(2).toString();
    m.paymentType = v.at(3).toString();
    m.bankName = v.at(4).toString();
    m.bankAccountNo = v.at(5).toString();
    m.branchName = v.at(6).toString();
    m.payTo = v.at(7).toString();
    m.ifsc = v.at(8).toString();
    m.city = v.at(9).toString();
    m.address = v.at(10).toString();
    return m;
}

// True when the text can't stand as an amount, a member number or a cheque number. saveRefusal and
// deleteRefusal share it, so both turn down the same amounts and cheque numbers.
bool refusedNumber(const QString& text)
{
    // "0", as the fields are cleared to, and a text that was never made a number.
    return text.trimmed().isEmpty() || !numbers::isNumeric(text) || text == QLatin1String("0");
}

} // namespace

bool adviceStartFits(const QDate& start, const QString& durationWord)
{
    using namespace billing::duration;
    // Has to come first: an invalid date would otherwise pass through the last return for the
    // durations that take any day.
    if (!start.isValid())
        return false;
    const int day = start.day();
    if (durationWord == kTenDays)
        return day == 1 || day == 11 || day == 21;
    if (durationWord == kFifteenDays)
        return day == 1 || day == 16;
    if (durationWord == kOneMonth)
        return day == 1;
    // Any other duration word, an unknown one included, accepts every valid day. With kTenDays day
    // 21 fits and day 22 does not; with a word not tested above both fit.
    return true;
}

PayingAccount payingAccount(Database& db)
{
    PayingAccount a;
    // The row with the lowest rowid counts; further rows are ignored. Without a row both texts
    // keep their empty defaults, so the caller gets no separate sign that the account is missing.
    if (const auto v =
            db.values(QStringLiteral("SELECT AccountNo, AccountName FROM RTGSSettings ORDER BY rowid LIMIT 1"))) {
        a.accountNo = v->at(0).toString();
        a.accountName = v->at(1).toString();
    }
    return a;
}

QStringList memberNames(Database& db)
{
    QStringList out;
    // The condition drops NULL names as well as empty ones, because NULL <> '' is not true in SQL.
    // The names come out untrimmed, as adviceMemberByName needs them for its exact match.
    QSqlQuery q = db.exec(QStringLiteral("SELECT DISTINCT MemberName FROM MembersMaster WHERE MemberName <> '' "
                                         "ORDER BY MemberName"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

std::optional<AdviceMember> adviceMember(Database& db, qint64 memberNo)
{
    // Only the constant column list is put in with arg; the number is bound. If several rows carry
    // the number, the one with the lowest rowid is taken.
    const auto v = db.values(
        QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ? ORDER BY rowid LIMIT 1").arg(kMemberColumns),
        {memberNo});
    if (!v)
        return std::nullopt;
    return memberOf(*v);
}

// The name is bound twice, once for the trimmed search and once for the exact comparison. Asked
// for "Asha", the inner select also finds a stored "Asha " with a space at its end, and the outer
// condition drops it again.
std::optional<AdviceMember> adviceMemberByName(Database& db, const QString& name)
{
    // The trimmed name finds the rows through the name index; the stored name must then be the text itself.
    const auto v = db.values(QStringLiteral("SELECT %1 FROM MembersMaster WHERE rowid IN (SELECT rowid FROM "
                                            "MembersMaster WHERE trim(MemberName) = trim(?)) AND MemberName = ? "
                                            "ORDER BY rowid LIMIT 1")
                                 .arg(kMemberColumns),
                             {name, name});
    if (!v)
        return std::nullopt;
    return memberOf(*v);
}

std::optional<Advice> storedAdvice(Database& db, const QDate& toDate, qint64 memberNo)
{
    // The columns are read by name below, so their order in the table does not matter, but
    // renaming one breaks the matching read. Should the key occur twice, the lowest rowid wins.
    const auto r = db.record(QStringLiteral("SELECT * FROM BankRTGSMaster WHERE ToDate = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {toDate, memberNo});
    if (!r)
        return std::nullopt;
    Advice a;
    const auto text = [&](const char* c) { return r->value(QString::fromLatin1(c)).toString(); };
    a.companyId = r->value(QStringLiteral("CompanyID")).toInt();
    // The dates are stored as ISO text and go through fromIsoDate to become QDate values again.
    a.chequeDate = dates::fromIsoDate(text("ChequeDate"));
    a.fromDate = dates::fromIsoDate(text("FromDate"));
    a.toDate = dates::fromIsoDate(text("ToDate"));
    a.fixAccNo = text("FixAccNo");
    a.fixAccName = text("FixAccName");
    a.memberNo = r->value(QStringLiteral("MemberNo")).toLongLong();
    a.memberName = text("MemberName");
    a.mobile = text("Mobile");
    a.city = text("City");
    a.bankName = text("BankName");
    a.bankAccountNo = text("BankAccountNo");
    a.branchName = text("BranchName");
    a.payTo = text("PayTo");
    a.ifsc = text("IFSC");
    a.chequeNo = text("ChequeNo");
    a.amount = r->value(QStringLiteral("Amount")).toDouble();
    a.amountInWord = text("AmountInWord");
    return a;
}

// nullopt means that there is no bill for the date and member; a bill whose net is 0, or NULL,
// gives 0.0 instead.
std::optional<double> billNet(Database& db, const QDate& paymentDate, qint64 memberNo)
{
    const auto v = db.values(QStringLiteral("SELECT NetBill FROM DudhBillTable WHERE PaymentDate = ? AND MemberNo = ? "
                                            "ORDER BY rowid LIMIT 1"),
                             {paymentDate, memberNo});
    if (!v)
        return std::nullopt;
    return v->at(0).toDouble();
}

// The checks run in a fixed order and the first that fails decides. With member number "12", a
// name, an empty amount and a bad cheque date the answer is Amount; the date is reported only once
// the amount is right.
AdviceField saveRefusal(const AdviceFields& f)
{
    if (refusedNumber(f.memberNo))
        return AdviceField::MemberNo;
    if (f.memberName.isEmpty())
        return AdviceField::MemberName;
    if (refusedNumber(f.amount))
        return AdviceField::Amount;
    if (!dates::parseDateText(f.chequeDate).isValid())
        return AdviceField::ChequeDate;
    if (refusedNumber(f.chequeNo))
        return AdviceField::ChequeNo;
    return AdviceField::None;
}

// Name and cheque date are not looked at, since deleteAdvice needs neither. The member number is
// compared by its parsed value here, not by its text as in saveRefusal.
AdviceField deleteRefusal(const AdviceFields& f)
{
    if (numbers::wholeNumber(f.memberNo) == 0)
        return AdviceField::MemberNo;
    if (refusedNumber(f.amount))
        return AdviceField::Amount;
    if (refusedNumber(f.chequeNo))
        return AdviceField::ChequeNo;
    return AdviceField::None;
}

void saveAdvice(Database& db, const Advice& a)
{
    Transaction t(db);
    // FromDate is not part of the key: an advice with the same end but another start is replaced
    // too, and so are duplicates. Deleting before the insert keeps the new row from being removed
    // with them.
    db.execute(QStringLiteral("DELETE FROM BankRTGSMaster WHERE ToDate = ? AND MemberNo = ?"), {a.toDate, a.memberNo});
    // TrId is the literal 0 in the statement, so the bound values pass over it and otherwise
    // follow the column list one by one. An advice that itself carries company 999 is inserted
    // here and removed again by the delete below.
    db.execute(QStringLiteral("INSERT INTO BankRTGSMaster (CompanyID, TrId, ChequeDate, FromDate, ToDate, FixAccNo, "
                              "FixAccName, MemberNo, MemberName, Mobile, City, BankName, BankAccountNo, BranchName, "
                              "PayTo, IFSC, ChequeNo, Amount, AmountInWord) "
                              "VALUES (?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {a.companyId, a.chequeDate, a.fromDate, a.toDate, a.fixAccNo, a.fixAccName, a.memberNo,
                a.memberName.trimmed(), a.mobile, a.city, a.bankName, a.bankAccountNo, a.branchName, a.payTo, a.ifsc,
                a.chequeNo, a.amount, a.amountInWord});
    // The scratch company's advices (company 999) never outlast a save.
    db.execute(QStringLiteral("DELETE FROM BankRTGSMaster WHERE CompanyID = 999"));
    t.commit();
}

void deleteAdvice(Database& db, const QDate& toDate, qint64 memberNo)
{
    Transaction t(db);
    // The company is not part of the condition, so rows of any company go. Without a matching row
    // nothing changes.
    db.execute(QStringLiteral("DELETE FROM BankRTGSMaster WHERE ToDate = ? AND MemberNo = ?"), {toDate, memberNo});
    t.commit();
}

QString nextChequeNo(const QString& chequeNo)
{
    // The number is written back in plain digits: "4519" gives "4520". Leading zeros are not
    // carried over.
    return QString::number(numbers::wholeNumber(chequeNo) + 1);
}

// Both ends of the period must match here, unlike storedAdvice, which goes by the end alone. Each
// row holds the advice's columns under their database names, plus a class key for the three bank
// texts that may be Marathi.
ReportData adviceReportData(Database& db, qint64 memberNo, const QDate& from, const QDate& to,
                            const QString& societyName)
{
    ReportData data;
    data.setParameter(ReportData::SocietyName, societyName);
    data.setParameter(ReportData::Title, QStringLiteral("RTGS / NEFT"));
    data.setParameter(ReportData::Period, dates::dateText(from) + QStringLiteral(" - ") + dates::dateText(to));
    QList<QVariantMap> rows;
    // The bank texts were copied from the member: they print in the script the member's were typed in.
    const auto typedMarathi = [](members::TextField field) {
        // Gives one more select column, computed from the member's row with the lowest rowid. It
        // is NULL when the member list has no such number, which the loop below relies on for the
        // pay-to text.
        return QStringLiteral(", (SELECT ") + members::marathiExpression(field, QStringLiteral("m")) +
               QStringLiteral(" FROM MembersMaster m WHERE m.MemberNo = b.MemberNo ORDER BY m.rowid LIMIT 1)");
    };
    QSqlQuery q = db.exec(QStringLiteral("SELECT ChequeDate, FixAccNo, FixAccName, MemberNo, MemberName, Mobile, City, "
                                         "BankName, BankAccountNo, BranchName, PayTo, IFSC, ChequeNo, Amount, "
                                         "AmountInWord") +
                              typedMarathi(members::TextField::BankName) +
                              typedMarathi(members::TextField::BranchName) + typedMarathi(members::TextField::PayTo) +
                              QStringLiteral(" FROM BankRTGSMaster b WHERE MemberNo = ? AND FromDate = ? AND "
                                             "ToDate = ? ORDER BY rowid"),
                          {memberNo, from, to});
    // The plain columns take indexes 0 to 14, so the flags for bank, branch and pay-to follow at
    // 15, 16 and 17, in the order of the typedMarathi calls. Adding a plain column means raising
    // this number and checking the fixed indexes in the loop.
    constexpr int kColumns = 15;
    while (q.next()) {
        QVariantMap row;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < kColumns; ++i)
            row.insert(rec.fieldName(i), q.value(i).toString());
        // A member no longer in the list: his name as pay-to is Marathi, the rest English.
        const bool payToMarathi = q.value(kColumns + 2).isNull()
                                      ? members::payToIsName(q.value(10).toString(), q.value(4).toString())
                                      : q.value(kColumns + 2).toBool();
        const auto cls = [](bool marathi) { return marathi ? QStringLiteral("mr") : QString(); };
        // A NULL flag reads as false, so bank and branch of a member no longer listed get the
        // empty class.
        row.insert(QStringLiteral("BankNameClass"), cls(q.value(kColumns).toBool()));
        row.insert(QStringLiteral("BranchNameClass"), cls(q.value(kColumns + 1).toBool()));
        row.insert(QStringLiteral("PayToClass"), cls(payToMarathi));
        // The loop above has already stored the raw text under this key and under Amount; these
        // inserts replace it with the printed form, so they must come after it.
        row.insert(QStringLiteral("ChequeDate"), dates::dateText(dates::fromIsoDate(q.value(0).toString())));
        row.insert(QStringLiteral("Amount"), numbers::format(q.value(13).toDouble(), 2));
        rows << row;
    }
    data.setRows(ReportData::DefaultRows, rows);
    return data;
}

} // namespace kovrel::bonus
