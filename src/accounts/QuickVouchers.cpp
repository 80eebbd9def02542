/*
 * Holds the rules behind quick voucher entry: which screen and voucher type belong to a kind,
 * which journal rows make up a day's list, which field stops an entry, and what a voucher report
 * carries. dayList builds SQL and parameters without running them, and dayTotal runs the total
 * query of such a DayList. refusedField names the first field that fails and refusalText puts it
 * into words.
 */
#include "accounts/QuickVouchers.h"

#include "core/DateText.h"
#include "core/Numbers.h"

namespace kovrel {

namespace quickvoucher {

using namespace vouchertype;
using dates::dateText;

const QList<KindSetting>& kinds()
{
    // Kinds share screens and type words, so neither identifies a kind by itself: Cash Payment and
    // Cheque Payment both carry kPayment.
    static const QList<KindSetting> all = {
        {QStringLiteral("Cash Receipt"), QuickScreen::CashReceipt, kReceipt},
        {QStringLiteral("Bank Withdrawl"), QuickScreen::CashReceipt, kContra},
        {QStringLiteral("Cash Payment"), QuickScreen::CashPayment, kPayment},
        {QStringLiteral("Bank Deposit"), QuickScreen::CashPayment, kContra},
        {QStringLiteral("Cheque Payment"), QuickScreen::Cheque, kPayment},
        {QStringLiteral("Cheque Receipt"), QuickScreen::Cheque, kReceipt},
        {QStringLiteral("Journal"), QuickScreen::Cheque, kJournal},
    };
    return all;
}

std::optional<KindSetting> kindSetting(const QString& kind)
{
    for (const KindSetting& k : kinds())
        if (k.kind == kind)
            return k;
    return std::nullopt;
}

std::optional<DayList> dayList(QuickScreen screen, const QString& kind, const QString& typeWord, const QDate& date,
                               qint64 cashCode)
{
    QString names;
    // side separates kinds of the same type word by where the cash account stands. With cash code
    // 7, a payment crediting 7 is in the cash payment list and one crediting 12 in the cheque
    // payment list.
    QString side;
    switch (screen) {
    case QuickScreen::CashReceipt:
        names = QStringLiteral("OPR_CR_Name");
        side = QStringLiteral(" AND OPR_DR_Code = ?");
        break;
    case QuickScreen::CashPayment:
        names = QStringLiteral("OPR_DR_Name");
        side = QStringLiteral(" AND OPR_CR_Code = ?");
        break;
    case QuickScreen::Cheque: {
        names = QStringLiteral("OPR_DR_Name, OPR_CR_Name");
        const auto k = kindSetting(kind);
        if (!k || k->screen != QuickScreen::Cheque)
            return std::nullopt;
        // Journal gets no side condition, so its rows are listed with or without the cash account.
        // A NULL code fails the <> test and is left out.
        if (k->typeWord == kPayment)
            side = QStringLiteral(" AND OPR_CR_Code <> ?");
        else if (k->typeWord == kReceipt)
            side = QStringLiteral(" AND OPR_DR_Code <> ?");
        break;
    }
    }
    const QString where = QStringLiteral(" FROM OtherPaymentReceipt WHERE OPR_Date = ? AND OPR_VoucherType = ?") + side;
    DayList list;
    // The cheque screen selects two name columns, so its narration and amount stand one column
    // further right than on the cash screens.
    list.sql = QStringLiteral("SELECT OPR_TransactionID, OPR_Date, %1, OPR_Narration, OPR_Amount").arg(names) + where +
               QStringLiteral(" ORDER BY OPR_TransactionID DESC");
    list.totalSql = QStringLiteral("SELECT SUM(OPR_Amount)") + where;
    list.params = {date, typeWord.trimmed()};
    // The parameters must match the question marks in number, so the cash code is bound only when
    // side has one.
    if (!side.isEmpty())
        list.params.append(cashCode);
    return list;
}

QString dayTotal(Database& db, const DayList& list)
{
    // SUM over no rows is NULL, hence the fixed 0 for an empty day.
    const QVariant sum = db.scalar(list.totalSql, list.params);
    return sum.isNull() ? QStringLiteral("0") : plainNumber(sum.toDouble());
}

Field refusedField(QuickScreen screen, const Entry& e, bool changePress)
{
    using numbers::val;
    const auto blank = [](const QString& s) { return s.trimmed().isEmpty(); };
    // On a change press a number or code need only be non-empty, so a typed 0 passes here;
    // otherwise a value of 0 is refused too.
    if (changePress ? e.number.isEmpty() : val(e.number) == 0)
        return Field::Number;
    if (e.typeWord.isEmpty())
        return Field::TypeWord;
    if (changePress ? e.drCode.isEmpty() : val(e.drCode) == 0)
        return Field::DrCode;
    if (changePress ? e.crCode.isEmpty() : val(e.crCode) == 0)
        return Field::CrCode;
    if (blank(e.crName))
        return Field::CrName;
    if (blank(e.drName))
        return Field::DrName;
    if (val(e.amount) == 0 || (screen == QuickScreen::CashPayment && blank(e.amount)))
        return Field::Amount;
    return Field::None;
}

QString refusalText(Field f)
{
    // A Field value without a case below would leave this null and the sentence without its
    // reason.
    const char* why = nullptr;
    switch (f) {
    case Field::None:
        return {};
    case Field::Number:
        why = "the voucher number is missing";
        break;
    case Field::TypeWord:
        why = "the voucher type is missing";
        break;
    case Field::DrCode:
        why = "the debit account code is missing";
        break;
    case Field::CrCode:
        why = "the credit account code is missing";
        break;
    case Field::CrName:
        why = "the credit account name is empty";
        break;
    case Field::DrName:
        why = "the debit account name is empty";
        break;
    case Field::Amount:
        why = "the amount is missing";
        break;
    }
    return QStringLiteral("The voucher is not saved: %1.").arg(QLatin1String(why));
}

std::optional<ReportData> voucherReportData(Database& db, const QDate& date, qint64 number, const QString& societyName)
{
    // When no voucher has this date and number there is no report at all, rather than one without
    // rows.
    const auto row = Journal::find(db, date, number);
    if (!row)
        return std::nullopt;
    ReportData d;
    d.setParameter(ReportData::SocietyName, societyName);
    QVariantMap r;
    r.insert(QStringLiteral("number"), row->number);
    r.insert(QStringLiteral("date"), dateText(row->date));
    r.insert(QStringLiteral("drCode"), row->drCode);
    r.insert(QStringLiteral("drName"), row->drName);
    r.insert(QStringLiteral("crCode"), row->crCode);
    r.insert(QStringLiteral("crName"), row->crName);
    r.insert(QStringLiteral("amount"), numbers::format(row->amount, 2));
    r.insert(QStringLiteral("inWords"), row->inWords);
    r.insert(QStringLiteral("narration"), row->narration);
    r.insert(QStringLiteral("chequeNo"), row->chequeNo);
    d.setRows(ReportData::DefaultRows, {r});
    return d;
}

} // namespace quickvoucher

} // namespace kovrel
