#include "sms/BulkCollectionSms.h"

#include "core/DateText.h"
#include "core/Numbers.h"
#include "sms/SmsSender.h"

#include <QHash>
#include <QSqlQuery>

namespace kovrel::sms {

namespace {

const QString kMorning = QStringLiteral("sakaL");
const QString kEvening = QStringLiteral("saMQyaakaL");
const QString kBuffalo = QStringLiteral("mhOsa");

QString stored(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("0") : numbers::plainText(v.toDouble());
}

QString formatted(const QVariant& v, const char* pattern)
{
    return numbers::formatPattern(v.toDouble(), QString::fromLatin1(pattern));
}

// The label, the litres and what the variant adds, for one shift of a pouring.
QString shiftPart(const SmsSettings& s, const BulkPouring& p, bool morning)
{
    const bool buffalo = p.animal == kBuffalo;
    const bool sour = p.fat.toDouble() == 0 && p.snf.toDouble() == 0;
    const QString liters = stored(p.liters);
    static const char* labels[2][2][2] = {
        // [morning][buffalo][sour]
        {{" Even. Cow Qty=", " Even. Cow Qty(Vaas)="}, {" Even. Buff Qty=", " Even. Buff Qty(Vaas)="}},
        {{" Morn.Cow Qty=", " Morn.Cow Qty(Vaas)="}, {" Morn. Buff Qty=", " Morn. Buff Qty(Vaas)="}},
    };
    QString t = QString::fromLatin1(labels[morning][buffalo][sour]) + liters;

    // The short field repeats the litres; an evening cow pouring has none.
    QString shortField;
    if (morning)
        shortField = buffalo ? QStringLiteral(" M-BM") : QStringLiteral(" M-CM");
    else if (buffalo)
        shortField = QStringLiteral(" E-BM");
    const bool shortCodes = s.useShortCodes() && !shortField.isEmpty();

    if (sour) {
        if (shortCodes)
            t += shortField + QStringLiteral("(Vaas)=") + liters;
        return t;
    }
    if (shortCodes)
        t += shortField + QStringLiteral("=") + liters;
    else if (s.useRateAmount())
        t += QStringLiteral(" Rate=") + formatted(p.rate, "###0.00") + QStringLiteral(" Amt =") +
             formatted(p.amount, "####0.00");
    else if (s.useClr())
        t += QStringLiteral(" Fat=") + stored(p.fat) + QStringLiteral(" CLR=") + stored(p.clr) +
             QStringLiteral(" SNF=") + formatted(p.snf, "#0.0");
    else
        t += QStringLiteral(" Fat=") + stored(p.fat) + QStringLiteral(" SNF=") + formatted(p.snf, "#0.0");
    return t;
}

QString shown(const QString& isoDate)
{
    const QDate d = dates::fromIsoDate(isoDate);
    return d.isValid() ? dates::dateText(d) : isoDate;
}

const QString kMemberFilter =
    QStringLiteral("length(trim(Address)) = 10 AND substr(Address, 1, 1) BETWEEN '0' AND '9'");

} // namespace

QString eveningDateFor(const QString& chosenDate, const QString& dataMode)
{
    const QDate chosen = dates::parseDateText(chosenDate.trimmed());
    if (!chosen.isValid())
        return {};
    return dates::dateText(dataMode.trimmed() == QLatin1String("E-M") ? chosen.addDays(-1) : chosen);
}

QString bulkMessage(const SmsSettings& s, const QList<BulkPouring>& pourings)
{
    if (pourings.isEmpty())
        return {};
    QString t = s.greeting + QStringLiteral(" Dt.") + shown(pourings.first().date);
    QString previous = pourings.first().date;
    for (const BulkPouring& p : pourings) {
        if (p.date != previous)
            t += QStringLiteral(" Dt.") + shown(p.date);
        previous = p.date;
        if (p.shift == kMorning)
            t += shiftPart(s, p, true);
        if (p.shift == kEvening)
            t += shiftPart(s, p, false);
    }
    return t;
}

BulkSmsRun SendBulkCollectionSms(Database& db, int companyId, const BulkSmsInput& input, const StatusLine& status,
                                 const SmsNotices& notices)
{
    // The counts follow the answers, which may come after this returns; the status line and the
    // closing notice belong to the screen and go with it.
    struct Tally {
        int accepted = 0;
        int failed = 0;
        int handedOn = 0;
        bool sendingDone = false;
        bool closed = false;
        QString line; // the status line as it stands
    };
    const auto tally = std::make_shared<Tally>();
    BulkSmsRun run;
    auto show = [&](const QString& text) {
        run.status = text;
        tally->line = text;
        if (status)
            status(text);
    };
    show(QString::fromLatin1(kInitialising));

    const QDate chosen = dates::parseDateText(input.chosenDate.trimmed());
    run.eveningDate = eveningDateFor(input.chosenDate, input.dataMode);
    if (!chosen.isValid()) {
        notices.tellMarathi(QString::fromLatin1(kBadDate));
        return run;
    }

    struct Member {
        qint64 number;
        QString address;
    };
    QList<Member> members;
    {
        QSqlQuery q = db.exec(QStringLiteral("SELECT MemberNo, Address FROM MembersMaster WHERE ") + kMemberFilter +
                              QStringLiteral(" ORDER BY MemberNo, rowid"));
        while (q.next())
            members.append({q.value(0).toLongLong(), q.value(1).toString()});
    }
    if (members.isEmpty()) {
        notices.tell(QString::fromLatin1(kNoMember));
        return run;
    }

    // The selection by data mode: "M" the chosen morning, "E" the chosen evening, "E-M" the evening before
    // and the chosen morning, any other mode the whole chosen date.
    const QString mode = input.dataMode.trimmed();
    QVariant firstDate = dates::isoDate(chosen);
    QVariant firstShift; // null: both shifts
    QVariant secondDate;
    QVariant secondShift;
    if (mode == QLatin1String("M")) {
        firstShift = kMorning;
    } else if (mode == QLatin1String("E")) {
        firstShift = kEvening;
    } else if (mode == QLatin1String("E-M")) {
        firstDate = dates::isoDate(chosen.addDays(-1));
        firstShift = kEvening;
        secondDate = dates::isoDate(chosen);
        secondShift = kMorning;
    }

    // One pass over the pourings of the selection, member by member, in message order.
    QHash<qint64, QList<BulkPouring>> byMember;
    {
        QSqlQuery q = db.exec(
            QStringLiteral(
                "SELECT MemberNo, CollectionDate, CollectionTime, Animal, Liters, Fat, SNF, CLR, Rate, Amount "
                "FROM MilkCollections WHERE CompanyId = ? AND CollectionDate IN (?, ?) AND "
                "((CollectionDate = ? AND (? IS NULL OR CollectionTime = ?)) OR "
                "(CollectionDate = ? AND CollectionTime = ?)) AND MemberNo IN (SELECT MemberNo FROM MembersMaster "
                "WHERE ") +
                kMemberFilter +
                QStringLiteral(") ORDER BY MemberNo, CollectionDate, CASE CollectionTime WHEN ? THEN 0 WHEN ? THEN 1 "
                               "ELSE 2 END, CASE Animal WHEN ? THEN 1 ELSE 0 END, rowid"),
            {companyId, firstDate, secondDate, firstDate, firstShift, firstShift, secondDate, secondShift, kMorning,
             kEvening, kBuffalo});
        while (q.next()) {
            byMember[q.value(0).toLongLong()].append({q.value(1).toString(), q.value(2).toString(),
                                                      q.value(3).toString(), q.value(4), q.value(5), q.value(6),
                                                      q.value(7), q.value(8), q.value(9)});
        }
    }

    const auto batch = std::make_shared<SmsBatch>();
    const std::weak_ptr<SmsBatch> ofRun = batch;
    const auto stillShown = [standing = notices.standing] { return !standing || standing(); };
    // The closing notice tells the status line once every message handed on has its answer (or the rest
    // were dropped). After a drop it is told whichever screen is open, as the question was.
    const auto closeWhenAnswered = [tally, ofRun, stillShown, tell = notices.plain] {
        const auto b = ofRun.lock();
        if (!b || tally->closed || !tally->sendingDone || (!b->dropped && !stillShown()))
            return;
        if (b->dropped ? smsQueue().waiting(*b) > 0 : tally->accepted + tally->failed < tally->handedOn)
            return;
        tally->closed = true;
        if (tell)
            tell(tally->line);
    };
    const auto countNow = [tally, ofRun] {
        const auto b = ofRun.lock();
        tally->line = countLine(tally->accepted, tally->failed);
        if (b && b->dropped)
            tally->line += QStringLiteral(" & %1 dropped").arg(b->droppedCount);
    };
    // The question may come up over another screen: it names the run.
    batch->goOnWithoutSms = [ask = notices.ask,
                             run = QStringLiteral("Send SMS: %1, %2").arg(input.chosenDate.trimmed(), mode)] {
        return ask && ask(QString::fromLatin1(kGoOnWithoutSms), run);
    };
    batch->afterDrop = [countNow, status, stillShown, closeWhenAnswered, tally] {
        countNow();
        if (status && stillShown())
            status(tally->line);
        closeWhenAnswered();
    };
    batch->handingOn = true;

    SmsSender sender(db);
    for (const Member& m : members) {
        const auto found = byMember.constFind(m.number);
        if (found == byMember.constEnd())
            continue;
        if (batch->dropped) {
            batch->droppedCount += 1;
            continue;
        }
        const QString message = cutTo160(bulkMessage(sender.settings(), *found), notices);
        show(QStringLiteral("Sending to ") + m.address);
        const SmsOutcome outcome = sender.send(
            m.address, message, SmsSwitches{.countryPrefix = true, .contactSuffix = true, .confirm = false},
            SmsQuery::GatewayKind, notices,
            [tally, status, stillShown, countNow, closeWhenAnswered](SmsOutcome o) {
                (o == SmsOutcome::Accepted ? tally->accepted : tally->failed) += 1;
                countNow();
                if (status && stillShown())
                    status(tally->line);
                closeWhenAnswered();
            },
            batch);
        tally->handedOn += 1;
        if (outcome != SmsOutcome::Queued || batch->dropped) {
            tally->failed += outcome != SmsOutcome::Queued;
            countNow();
            show(tally->line);
        }
    }
    batch->handingOn = false;
    if (batch->dropped) {
        countNow();
        show(tally->line);
    }
    run.ran = true;
    run.accepted = tally->accepted;
    run.failed = tally->failed;
    run.handedOn = tally->handedOn;
    run.status = tally->line;
    tally->sendingDone = true;
    closeWhenAnswered();
    return run;
}

} // namespace kovrel::sms
