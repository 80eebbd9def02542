/*
 * Builds the one SMS a member gets after a voucher or feed bill is saved, and hands it to
 * SmsSender. Both public senders go through runFor, which finds the member, reads the settings,
 * has the text built by the callback it was given and passes all of it to sendTo. The returned
 * SmsRun tells only what is known at that moment; the gateway's answer arrives later and reaches
 * the status line alone, through a callback that must not touch the run.
 */
#include "sms/VoucherSms.h"

#include "core/Numbers.h"
#include "members/MemberLookup.h"

#include <QSqlRecord>
#include <optional>

namespace kovrel::sms {

namespace {

// One account kind: the ending its account names carry and the two phrases for it. The receipt
// screen takes jama, the other screens nave. The phrases bring their own blanks, since the text is
// joined without separators.
struct Phrase {
    const char16_t* ending;
    const char* nave;
    const char* jama;
};

// The member ledger accounts are named with the member's name and a fixed ending per kind.
const Phrase kPhrases[] = {
    {u"\u00B3A^Dvhansaosa\u00B4", " Uchal Rakkam Nave Rs. ", " Uchal Rakkam Jama Rs. "},
    {u"\u00B3KaV iva\u00CBI\u00B4", " Khadya Rakkam Nave Rs. ", " Khadya Rakkam Jama Rs. "},
    {u"\u00B3dUQa iva\u00CBI\u00B4", " Dudh Vikri Rakkam Nave Rs. ", " Dudh Vikri Rakkam Jama Rs. "},
};

// Gives the item's name for codes 1 to 6, so "3" yields " Goli 60kg "; 0, 7, an empty code or one
// that is no whole number yields nothing, and the message then goes on without a name.
QString itemWord(const QVariant& code)
{
    const QString c = code.toString().trimmed();
    static const char* words[] = {" Maka Bharda ", " Gahu Bhusa ", " Goli 60kg ",
                                  " Gahu Ata ",    " Goli 50kg ",  "  ROP Sarki "};
    bool ok = false;
    const int n = c.toInt(&ok);
    return ok && n >= 1 && n <= 6 ? QString::fromLatin1(words[n - 1]) : QString();
}

// A stored number written as text, as it is; a missing one reads "0".
QString stored(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("0") : numbers::plainText(v.toDouble());
}

// The address is what sendTo uses as the mobile number.
struct Member {
    QString address;
};

// Looks the number up across all companies, in rowid order; nullopt when no member has it.
std::optional<Member> memberOf(Database& db, const QString& memberNoText)
{
    // The box's text goes through a double, and the cast drops a fraction.
    const auto m = members::findMember(db, members::By::Number(qint64(numbers::val(memberNoText))),
                                       members::Company::Any(), members::Order::RowId);
    if (!m)
        return std::nullopt;
    return Member{m->address};
}

// Keeps the text in the run even when the screen has no status line, so the caller can still read
// the last progress.
void show(const StatusLine& status, SmsRun& run, const QString& text)
{
    run.status = text;
    if (status)
        status(text);
}

// A status line that is dropped once its screen is closed: answers come after the screen may be gone.
StatusLine whileShown(const StatusLine& status, const SmsNotices& notices)
{
    if (!status)
        return {};
    // Both functions are captured by value because the result is called after this function's
    // caller has returned. Without a standing check the line counts as always shown.
    return [status, standing = notices.standing](const QString& text) {
        if (!standing || standing())
            status(text);
    };
}

// Steps shared by the voucher and the feed bill once the message is built. The count line follows the
// gateway's answer.
void sendTo(Database& db, const SmsSettings& settings, const Member& m, const QString& message, bool prefix,
            const StatusLine& status, SmsRun& run, const SmsNotices& notices)
{
    // The cut comes before the number check, so its notice can appear even for a number that is
    // then refused.
    const QString text = cutTo160(message, notices);
    // Only the first character is checked: an empty number, or one that begins with a blank or
    // "+", goes to the refusal branch and never reaches the sender.
    if (!m.address.isEmpty() && m.address.at(0).isDigit()) {
        show(status, run, QStringLiteral("Sending to ") + m.address);
        SmsSender sender(db, settings);
        const StatusLine later = whileShown(status, notices);
        run.outcome = sender.send(m.address, text,
                                  SmsSwitches{.countryPrefix = prefix, .contactSuffix = false, .confirm = true},
                                  SmsQuery::Push, notices, [later](SmsOutcome o) {
                                      // Captures only the status function, not run, which is a
                                      // reference to a local of runFor and gone by the time the
                                      // answer comes. One message is sent per run, so the line is
                                      // either 1 and 0 or 0 and 1.
                                      if (later)
                                          later(o == SmsOutcome::Accepted ? countLine(1, 0) : countLine(0, 1));
                                  });
        // A queued message is not counted here; its count line comes from the callback above.
        if (run.outcome == SmsOutcome::Queued)
            return;
        // Nothing was queued, so the failure is counted and shown at once: "0 SMS processed  & 1
        // failed".
        run.failed += 1;
    } else {
        show(status, run, QString::fromLatin1(kBadNumber));
        run.failed += 1;
    }
    show(status, run, countLine(run.accepted, run.failed));
}

} // namespace

QString cutTo160(const QString& message, const SmsNotices& notices)
{
    // Exactly 160 characters still pass uncut and without a notice.
    if (message.trimmed().size() <= 160)
        return message;
    notices.tell(QString::fromLatin1(kTruncated));
    return message.left(160);
}

QString countLine(int accepted, int failed)
{
    return QString::number(accepted) + QStringLiteral(" SMS processed ") + QStringLiteral(" & ") +
           QString::number(failed) + QStringLiteral(" failed");
}

QString voucherSmsText(const QString& greeting, VoucherScreen screen, const VoucherSmsFields& f)
{
    QString t = greeting + QStringLiteral(" Dt.") + f.date;
    // Trailing blanks would keep the ending from matching.
    const QString name = f.accountName.trimmed();
    for (const Phrase& p : kPhrases) {
        // The comparison is exact, letter case included, and the first matching phrase ends the
        // search. With greeting "Om", date 05/03/2021, amount 500 and the first ending on a
        // payment screen, the text is "Om Dt.05/03/2021 Uchal Rakkam Nave Rs. 500".
        if (name.endsWith(QString::fromUtf16(p.ending))) {
            t += QString::fromLatin1(screen == VoucherScreen::UchalReceipt ? p.jama : p.nave) + f.amount;
            break;
        }
    }
    return t;
}

QString feedSaleSmsText(Database& db, const QString& greeting, const FeedSaleSmsFields& f)
{
    QString t = greeting + QStringLiteral(" Dt.") + f.date + QStringLiteral(" Khadya Vikri ");
    // One line stands for the whole bill; rowid decides between lines with the same serial number.
    const auto line = db.record(QStringLiteral("SELECT Out_Item_Code, Out_Qty, Out_MRP, Out_Amount FROM "
                                               "OutwardDetailsTemp WHERE Out_Bill_No = ? ORDER BY Out_Sr_No, rowid "
                                               "LIMIT 1"),
                                {qint64(numbers::val(f.billNo))});
    // A bill without lines still gives a message, which then ends after " Khadya Vikri ".
    if (line) {
        t += itemWord(line->value(0)) + QStringLiteral(" Qty ") + stored(line->value(1)) +
             QStringLiteral(" Rate Rs. ") + stored(line->value(2)) + QStringLiteral(" Amt Rs.") +
             stored(line->value(3));
    }
    return t;
}

namespace {

// The steps both builders share: the member, the message, then the number's check and the send.
SmsRun runFor(Database& db, const QString& memberNo, bool prefix, const StatusLine& status, const SmsNotices& notices,
              const std::function<QString(const SmsSettings&)>& message)
{
    SmsRun run;
    show(status, run, QString::fromLatin1(kInitialising));
    const auto member = memberOf(db, memberNo);
    if (!member) {
        // Ends the run with memberFound false, no failure counted and the status still at the
        // initialising text.
        notices.tell(QString::fromLatin1(kNoMember));
        return run;
    }
    run.memberFound = true;
    // Read for each run, so the text and the sender work from the same settings, as the file holds
    // them now.
    const SmsSettings settings = readSmsSettings();
    sendTo(db, settings, *member, message(settings), prefix, status, run, notices);
    return run;
}

} // namespace

SmsRun SendVoucherSms(Database& db, VoucherScreen screen, const VoucherSmsFields& f, const StatusLine& status,
                      const SmsNotices& notices)
{
    // The receipt is the one voucher screen that sends with the country prefix. The callback may
    // capture by reference because runFor calls it before returning.
    return runFor(db, f.memberNo, screen == VoucherScreen::UchalReceipt, status, notices,
                  [&](const SmsSettings& s) { return voucherSmsText(s.greeting, screen, f); });
}

SmsRun SendFeedSaleSms(Database& db, const FeedSaleSmsFields& f, const StatusLine& status, const SmsNotices& notices)
{
    return runFor(db, f.memberNo, true, status, notices,
                  [&](const SmsSettings& s) { return feedSaleSmsText(db, s.greeting, f); });
}

} // namespace kovrel::sms
