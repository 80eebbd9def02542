// The bulk SMS of one collection day ("E-M": the evening before and the morning) for a society of 2,000 members
// with a year of pourings (the chosen day's month and the rest of the year after it), through a gateway that
// answers at once, beside bare SQLite C-API code reading the same members and pourings (by the same two dates),
// building the same messages and query addresses and writing the same count. Both must send the same
// addresses. Disk syncs are off on both sides. Prints `ratio bulk_sms_day <v>`.

#include "Bench.h"
#include "Society.h"

#include "platform/net/HttpGet.h"
#include "platform/ui/MessageService.h"
#include "sms/BulkCollectionSms.h"
#include "sms/SmsQueue.h"
#include "sms/SmsSettings.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

using namespace kovrel;

namespace {

// The first 30 days are poured by generate itself. kChosen is the last of them, so the chosen
// morning and the evening before both fall in rows whose values are known from the formulas below.
constexpr int kDays = 30;
const QDate kChosen = bench::kYearStart.addDays(kDays - 1);
// Used in the settings and in bareRun, so the addresses of both sides start alike.
// InstantGateway::get opens no connection, so nothing is sent over the network.
const char* const kGateway = "http://gateway.example";

// A gateway that takes every message at once and keeps its address.
class InstantGateway : public net::HttpTransport {
public:
    // Keeps the address in its percent-encoded form, because bareRun builds encoded strings and
    // the two are compared byte by byte.
    net::HttpReply get(const QUrl& url, int) override
    {
        sent.push_back(url.toEncoded().toStdString());
        net::HttpReply r;
        r.outcome = net::HttpReply::Outcome::Answered;
        r.status = 200;
        r.body = "Message Submitted";
        return r;
    }
    std::vector<std::string> sent;
};

// Runs from 2.0 to 10.9 litres: member 1 on day 0 gives 2.7. The shift is not an input, so a
// member pours the same quantity in both shifts of a day.
double litresOf(int m, int d)
{
    return 2 + (m * 7 + d * 3) % 90 / 10.0;
}
// Lies between 3.5 and 6.4, and snfOf between 8.0 and 8.9. Neither reaches 0, so a zero in the
// table can stand for sour milk.
double fatOf(int m)
{
    return 3.5 + m % 30 / 10.0;
}
double snfOf(int m)
{
    return 8 + m % 10 / 10.0;
}

void generate(Database& db, const QString& path)
{
    bench::newDatabase(db, path);
    Transaction t(db);
    QSqlQuery member(db.handle());
    member.prepare(
        QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address) VALUES (1, ?, ?, ?)"));
    for (int m = 1; m <= bench::kMembers; ++m) {
        member.addBindValue(m);
        member.addBindValue(QStringLiteral("saBaasad %1").arg(m));
        // Every tenth member has no usable number.
        member.addBindValue(m % 10 == 0 ? QString() : QStringLiteral("98%1").arg(m, 8, 10, QLatin1Char('0')));
        member.exec();
    }
    QSqlQuery pouring(db.handle());
    pouring.prepare(
        QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                       "MemberNo, MemberName, Animal, Liters, Fat, Rate, Amount, CLR, SNF) "
                       "VALUES (1, ?, ?, ?, ?, '', ?, ?, ?, 30, ?, 0, ?)"));
    for (int d = 0; d < kDays; ++d)
        for (const char* shift : {"sakaL", "saMQyaakaL"})
            for (int m = 1; m <= bench::kMembers; ++m) {
                // Bound as ISO text, the form in which bareRun binds its two dates.
                pouring.addBindValue(bench::kYearStart.addDays(d).toString(Qt::ISODate));
                pouring.addBindValue(QString::fromLatin1(shift));
                pouring.addBindValue(m);
                pouring.addBindValue(m);
                // The animal depends on the member alone, so in these 30 days a member brings one
                // kind of milk: multiples of 3 buffalo, the rest cow.
                pouring.addBindValue(m % 3 ? QStringLiteral("gaaya") : QStringLiteral("mhOsa"));
                pouring.addBindValue(litresOf(m, d));
                // Every seventh pouring is sour.
                pouring.addBindValue((m + d) % 7 == 0 ? 0.0 : fatOf(m));
                pouring.addBindValue(litresOf(m, d) * 30);
                // The condition must be the same as for Fat: a pouring counts as sour when both
                // are 0, and one zero alone would be printed as a normal figure.
                pouring.addBindValue((m + d) % 7 == 0 ? 0.0 : snfOf(m));
                pouring.exec();
            }
    t.commit();
    // The rest of the year after the chosen day's month.
    bench::addPourings(db, 1, bench::kMembers, bench::kYearStart.addDays(kDays), bench::kYearDays - kDays);
}

// Works on bytes, so a multi-byte character becomes several escapes. A space gives %20 and a slash
// %2F, with upper-case digits. The unsigned char matters: a negative value would be invalid for
// isalnum and as an index into hex.
std::string encode(const std::string& s)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Fifteen significant digits hide binary noise and %g drops trailing zeros, so 10.0 is written as
// 10 and 2.7 as 2.7. SNF goes through oneDecimal instead, which keeps the zero: 8.0.
std::string plain(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.15g", v);
    return b;
}

std::string oneDecimal(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// Turns 2026-04-30 into 30/04/2026. The text must have the full year-month-day form, as the parts
// are cut by position.
std::string shown(const std::string& iso)
{
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4);
}

// The same run in bare code: members, pourings, messages, addresses, the count.
std::vector<std::string> bareRun(sqlite3* db)
{
    using bench::Stmt;
    // MemberNo order here decides the order of the sent addresses, which the comparison in main
    // depends on.
    Stmt members(db, "SELECT MemberNo, Address FROM MembersMaster WHERE length(trim(Address)) = 10 AND "
                     "substr(Address, 1, 1) BETWEEN '0' AND '9' ORDER BY MemberNo, rowid");
    // Takes the evening of ?1 and the morning of ?2, not the other two shifts of those dates. The
    // sort by date, shift and then cow before buffalo fixes the order of the parts inside a
    // message.
    Stmt pourings(db, "SELECT MemberNo, CollectionDate, CollectionTime, Animal, Liters, Fat, SNF FROM MilkCollections "
                      "WHERE CompanyId = 1 AND CollectionDate IN (?1, ?2) AND ((CollectionDate = ?1 AND "
                      "CollectionTime = 'saMQyaakaL') OR (CollectionDate = ?2 AND CollectionTime = 'sakaL')) AND "
                      "MemberNo IN (SELECT MemberNo FROM "
                      "MembersMaster WHERE length(trim(Address)) = 10 AND substr(Address, 1, 1) BETWEEN '0' AND '9') "
                      "ORDER BY MemberNo, CollectionDate, CASE CollectionTime WHEN 'sakaL' THEN 0 WHEN 'saMQyaakaL' "
                      "THEN 1 ELSE 2 END, CASE Animal WHEN 'mhOsa' THEN 1 ELSE 0 END, rowid");
    Stmt count(db, "UPDATE MasterMaster SET CreditsUsed = ?");
    std::map<long long, std::string> messages;
    const std::string evening = kChosen.addDays(-1).toString(Qt::ISODate).toStdString();
    const std::string morning = kChosen.toString(Qt::ISODate).toStdString();
    pourings.bind(1, evening).bind(2, morning);
    std::map<long long, std::string> lastDate;
    while (pourings.step()) {
        const long long m = pourings.integer(0);
        const std::string date = pourings.text(1);
        const bool isMorning = pourings.text(2) == "sakaL";
        const bool buffalo = pourings.text(3) == "mhOsa";
        const double liters = pourings.real(4);
        const double fat = pourings.real(5);
        const double snf = pourings.real(6);
        // Looking the member up creates an empty text on first sight, and that emptiness marks the
        // start of a message. Later pourings append to it.
        std::string& t = messages[m];
        if (t.empty())
            t = "Welcome to Sanstha Dt." + shown(date);
        else if (lastDate[m] != date)
            t += " Dt." + shown(date);
        // Remembered so that a date is written just where it changes; cow and buffalo milk of one
        // shift share a single date.
        lastDate[m] = date;
        const bool sour = fat == 0 && snf == 0;
        // The labels are compared byte for byte, so their uneven spacing has to stay. Member 1
        // gets " Even. Cow Qty=2.1 Fat=3.6 SNF=8.1" for the evening; member 6, sour the next
        // morning, gets " Morn. Buff Qty(Vaas)=5.9" without fat and SNF.
        t += isMorning ? (buffalo ? " Morn. Buff Qty" : " Morn.Cow Qty")
                       : (buffalo ? " Even. Buff Qty" : " Even. Cow Qty");
        t += sour ? "(Vaas)=" : "=";
        t += plain(liters);
        if (!sour)
            t += " Fat=" + plain(fat) + " SNF=" + oneDecimal(snf);
    }
    pourings.reset();
    std::vector<std::string> sent;
    long long accepted = 0;
    while (members.step()) {
        const auto found = messages.find(members.integer(0));
        if (found == messages.end())
            continue;
        // The cut at 160 comes before the contact suffix is added, so the suffix survives whole
        // and the text can reach 175 characters.
        const std::string text = found->second.substr(0, 160) + " Contact : 0234";
        // The account fields and the suffix repeat the SmsSettings values set in main; a change on
        // one side alone makes the addresses differ.
        sent.push_back(std::string(kGateway) + "/vendorsms/pushsms.aspx?user=u&password=p&msisdn=91" +
                       encode(members.text(1)) + "&sid=DUDHSS&msg=" + encode(text) + "&fl=0&gwid=2");
        // The count is written after each message, and with no BEGIN around it each UPDATE is a
        // transaction of its own. It starts from 1 in every run.
        count.bind(1, ++accepted).run();
    }
    members.reset();
    return sent;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform has to be chosen before QApplication is constructed; offscreen lets the run do
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home(bench::folder() + QStringLiteral("/kovrel-sms-XXXXXX"));
    // Set before writeSmsSettings is called, and pointing to the temporary folder that also holds
    // the database.
    qputenv("KOVREL_HOME", QFile::encodeName(home.path()));
    sms::SmsSettings s;
    s.greeting = QStringLiteral("Welcome to Sanstha");
    s.gatewayUrl = QString::fromLatin1(kGateway);
    s.user = QStringLiteral("u");
    s.password = QStringLiteral("p");
    s.senderId = QStringLiteral("DUDHSS");
    s.contactSuffix = QStringLiteral(" Contact : 0234");
    sms::writeSmsSettings(s);
    MessageService::setBatchMode(true);

    const QString path = home.filePath(QStringLiteral("sms.db"));
    Database& db = bench::connection();
    generate(db, path);
    db.execute(QStringLiteral("PRAGMA synchronous = OFF"));

    InstantGateway gateway;
    // Hands over a pointer to a local object, so the transport is set back to null before main
    // returns.
    net::setTransport(&gateway);
    sqlite3* bare = bench::openBare(path);
    bench::bareExec(bare, "PRAGMA synchronous=OFF");
    std::vector<std::string> bareSent;
    bench::pair(
        "bulk_sms_day", 5,
        [&] {
            // Emptied at the start of each run, as the repeats would otherwise pile up and no
            // longer match bareSent, which is replaced each time.
            gateway.sent.clear();
            sms::smsQueue().resetSentCount();
            MessageService::reset();
            MessageService::setBatchMode(true);
            sms::SendBulkCollectionSms(db, 1, {kChosen.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("E-M")});
            // The messages go from the queue after the run; the job ends with the last answer.
            while (!sms::smsQueue().idle())
                QCoreApplication::processEvents();
        },
        [&] { bareSent = bareRun(bare); });
    // The vectors must agree in order as well as in content, and two empty ones do not pass. The
    // detail text calls front() only when both sides have sent something, since it is undefined on
    // an empty vector.
    bench::check("bulk_sms_day", gateway.sent == bareSent && !bareSent.empty(),
                 std::to_string(gateway.sent.size()) + " against " + std::to_string(bareSent.size()) +
                     (gateway.sent.empty() || bareSent.empty()
                          ? std::string()
                          : "\n" + gateway.sent.front() + "\n" + bareSent.front()));
    net::setTransport(nullptr);
    bench::closeBare(bare);
    db.close();
    bench::printRatios();
    return 0;
}
