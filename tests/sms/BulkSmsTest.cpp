#include "SmsFixture.h"

#include "sms/BulkCollectionSms.h"
#include "sms/PouringSms.h"
#include "sms/VoucherSms.h"
#include "support/QueryPlan.h"

namespace kovrel::test {
namespace {

using namespace sms;

const QString M = QStringLiteral("sakaL");
const QString E = QStringLiteral("saMQyaakaL");
const QString Cow = QStringLiteral("gaaya");
const QString Buff = QStringLiteral("mhOsa");

class BulkSmsTest : public SmsTest {
protected:
    void SetUp() override
    {
        SmsTest::SetUp();
        settings.greeting = "G";
        save();
    }
    void pour(qint64 member, const QString& isoDate, const QString& shift, const QString& animal,
              const QVariant& liters, const QVariant& fat, const QVariant& snf, const QVariant& clr = 28,
              const QVariant& rate = 30, const QVariant& amount = 165, int company = 1)
    {
        db().execute("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, MemberNo, "
                     "Animal, Liters, Fat, SNF, CLR, Rate, Amount) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {company, isoDate, shift, member, animal, liters, fat, snf, clr, rate, amount});
    }
    BulkSmsRun run(const QString& date, const QString& mode)
    {
        lines.clear();
        const BulkSmsRun r = SendBulkCollectionSms(
            db(), 1, {date, mode}, [this](const QString& s) { lines << s; }, notices());
        EXPECT_TRUE(answersIn());
        return r;
    }
    // The status lines that begin so, in order.
    QStringList linesStarting(const QString& start) const
    {
        QStringList out;
        for (const QString& l : lines)
            if (l.startsWith(start))
                out << l;
        return out;
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto& r : peer.requests())
            out << r.value(r.path.startsWith("/bulksms") ? "message" : "msg");
        return out;
    }
    // Which sender each request came from, in order: "run" for the run's messages, "single" otherwise.
    QStringList senders() const
    {
        QStringList out;
        for (const QString& m : messages())
            out << (m.contains("Qty=") ? "run" : "single");
        return out;
    }
    QStringList lines;
};

// The selection and order of each data mode; the evening date is worked out from the chosen date.
TEST_F(BulkSmsTest, DataModesSelectAndOrderThePourings)
{
    addMember(15, "9876543210");
    pour(15, "2020-05-31", M, Cow, 1, 4, 8);
    pour(15, "2020-05-31", E, Buff, 2, 6, 9);
    pour(15, "2020-05-31", E, Cow, 3, 4, 8);
    pour(15, "2020-06-01", E, Cow, 4, 4, 8);
    pour(15, "2020-06-01", M, Buff, 5.5, 6.5, 9);
    pour(15, "2020-06-01", M, Cow, 6, 4.2, 8.25);
    struct Case {
        QString mode;
        QString evening;
        QString message;
    };
    const QString morning = " Morn.Cow Qty=6 Fat=4.2 SNF=8.3 Morn. Buff Qty=5.5 Fat=6.5 SNF=9.0";
    const Case cases[] = {
        {"M", "01/06/2020", "G Dt.01/06/2020" + morning},
        {"E", "01/06/2020", "G Dt.01/06/2020 Even. Cow Qty=4 Fat=4 SNF=8.0"},
        {"M-E", "01/06/2020", "G Dt.01/06/2020" + morning + " Even. Cow Qty=4 Fat=4 SNF=8.0"},
        {" E-M ", "31/05/2020",
         "G Dt.31/05/2020 Even. Cow Qty=3 Fat=4 SNF=8.0 Even. Buff Qty=2 Fat=6 SNF=9.0 Dt.01/06/2020" + morning},
        {"X", "01/06/2020", "G Dt.01/06/2020" + morning + " Even. Cow Qty=4 Fat=4 SNF=8.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.toStdString());
        peer.clear();
        const BulkSmsRun r = run("01/06/2020", c.mode);
        EXPECT_TRUE(r.ran);
        EXPECT_EQ(r.eveningDate, c.evening);
        EXPECT_EQ(messages(), QStringList{c.message});
    }
}

// What follows the quantity, by variant, for each shift, animal and sour pouring.
TEST(BulkSmsText, VariantsAndSourPourings)
{
    auto p = [](const QString& shift, const QString& animal, double fat, double snf) {
        return BulkPouring{"2020-05-12", shift, animal, 4, fat, snf, 27.5, 30, 165};
    };
    struct Case {
        const char* variant;
        BulkPouring pouring;
        QString tail;
    };
    const Case cases[] = {
        {"", p(M, Buff, 6.5, 9), " Morn. Buff Qty=4 Fat=6.5 SNF=9.0"},
        {"", p(M, Cow, 0, 0), " Morn.Cow Qty(Vaas)=4"},
        {"", p(E, Cow, 0, 0), " Even. Cow Qty(Vaas)=4"},
        {"", p(E, Buff, 0, 0), " Even. Buff Qty(Vaas)=4"},
        {"", p(M, Cow, 0, 8), " Morn.Cow Qty=4 Fat=0 SNF=8.0"},
        {"", p(M, "daonhI", 4, 8), " Morn.Cow Qty=4 Fat=4 SNF=8.0"},
        {"clr", p(E, Buff, 6.5, 9), " Even. Buff Qty=4 Fat=6.5 CLR=27.5 SNF=9.0"},
        {"rate", p(M, Cow, 4, 8), " Morn.Cow Qty=4 Rate=30.00 Amt =165.00"},
        {"rate", p(M, Cow, 0, 0), " Morn.Cow Qty(Vaas)=4"},
        {"short", p(M, Buff, 6.5, 9), " Morn. Buff Qty=4 M-BM=4"},
        {"short", p(M, Cow, 4, 8), " Morn.Cow Qty=4 M-CM=4"},
        {"short", p(E, Buff, 6.5, 9), " Even. Buff Qty=4 E-BM=4"},
        {"short", p(E, Cow, 4, 8), " Even. Cow Qty=4 Fat=4 SNF=8.0"},
        {"short", p(M, Cow, 0, 0), " Morn.Cow Qty(Vaas)=4 M-CM(Vaas)=4"},
        {"short", p(M, Buff, 0, 0), " Morn. Buff Qty(Vaas)=4 M-BM(Vaas)=4"},
        {"short", p(E, Buff, 0, 0), " Even. Buff Qty(Vaas)=4 E-BM(Vaas)=4"},
        {"short", p(E, Cow, 0, 0), " Even. Cow Qty(Vaas)=4"},
        {"", p("raatra", Cow, 4, 8), ""},
    };
    for (const Case& c : cases) {
        SmsSettings s;
        s.greeting = "G";
        const QString v = QString::fromLatin1(c.variant);
        s.showClr = v == "clr" ? "ON" : "OFF";
        s.showRateAmount = v == "rate" ? "ON" : "OFF";
        s.shortCodes = v == "short" ? "ON" : "OFF";
        EXPECT_EQ(bulkMessage(s, {c.pouring}), "G Dt.12/05/2020" + c.tail) << c.variant << c.tail.toStdString();
    }
    // More than one variant on: short codes first, then rate and amount, then CLR.
    SmsSettings all;
    all.shortCodes = all.showClr = all.showRateAmount = "ON";
    EXPECT_EQ(bulkMessage(all, {p(E, Cow, 4, 8)}), " Dt.12/05/2020 Even. Cow Qty=4 Rate=30.00 Amt =165.00");
    all.showRateAmount = "OFF";
    EXPECT_EQ(bulkMessage(all, {p(E, Cow, 4, 8)}), " Dt.12/05/2020 Even. Cow Qty=4 Fat=4 CLR=27.5 SNF=8.0");
    // Missing values read 0.
    EXPECT_EQ(bulkMessage({}, {BulkPouring{"2020-05-12", M, Buff, {}, 6, {}, {}, {}, {}}}),
              " Dt.12/05/2020 Morn. Buff Qty=0 Fat=6 SNF=0.0");
}

// Only members with a ten-character number (once trimmed) starting with a digit; in ascending number; the
// number goes as stored.
TEST_F(BulkSmsTest, MembersWithAUsableNumberInAscendingOrder)
{
    addMember(30, "9000000030");
    addMember(12, "9000000012 ");
    addMember(14, "900000001");
    addMember(16, "+919000016");
    addMember(18, " 900000018");
    addMember(20, "9000000020");
    for (qint64 m : {30, 12, 14, 16, 18})
        pour(m, "2020-05-12", M, Cow, m, 4, 8);
    pour(20, "2020-05-12", E, Cow, 1, 4, 8);                  // outside the selection
    pour(30, "2020-05-12", M, Buff, 2, 6, 9, 28, 30, 165, 0); // a scratch row of no company
    const BulkSmsRun r = run("12/05/2020", "M");
    QStringList msisdn;
    for (const auto& q : peer.requests())
        msisdn << q.value("msisdn");
    EXPECT_EQ(msisdn, (QStringList{"919000000012 ", "919000000030"}));
    EXPECT_EQ(messages(), (QStringList{"G Dt.12/05/2020 Morn.Cow Qty=12 Fat=4 SNF=8.0",
                                       "G Dt.12/05/2020 Morn.Cow Qty=30 Fat=4 SNF=8.0"}));
    // Answers may come between two members: each kind of line keeps its order.
    EXPECT_EQ(lines.first(), kInitialising);
    EXPECT_EQ(linesStarting("Sending"), (QStringList{"Sending to 9000000012 ", "Sending to 9000000030"}));
    EXPECT_EQ(linesStarting("1 SMS") + linesStarting("2 SMS"),
              (QStringList{"1 SMS processed  & 0 failed", "2 SMS processed  & 0 failed"}));
    EXPECT_EQ(lines.last(), "2 SMS processed  & 0 failed");
    EXPECT_EQ(told, QStringList{"2 SMS processed  & 0 failed"});
    EXPECT_EQ(r.handedOn, 2);
    EXPECT_EQ(smsQueue().sentCount(), 2);
}

TEST_F(BulkSmsTest, StatusLineCountsRefusedMessagesAsFailed)
{
    addMember(1, "9000000001");
    addMember(2, "9000000002");
    addMember(3, "9000000003");
    for (qint64 m : {1, 2, 3})
        pour(m, "2020-05-12", M, Cow, 1, 4, 8);
    peer.answerNext({200, "ok", 0});
    peer.answerNext({500, "down", 0});
    peer.answerNext({200, "", 0});
    run("12/05/2020", "M");
    EXPECT_EQ(lines.last(), "1 SMS processed  & 2 failed");
    EXPECT_EQ(told, QStringList{"1 SMS processed  & 2 failed"});
    EXPECT_EQ(smsQueue().sentCount(), 1);
}

// The run stops before anything is sent when there is nothing to send to or no date to send for.
TEST_F(BulkSmsTest, NothingToSend)
{
    struct Case {
        const char* name;
        bool member;
        QString date;
        QStringList shown;
        QString evening;
    };
    const Case cases[] = {
        {"no members", false, "12/05/2020", {kNoMember}, "11/05/2020"},
        {"no pourings in the selection", true, "13/05/2020", {kInitialising}, "12/05/2020"},
        {"a date that is no date", true, "31/02/2020", {kBadDate}, ""},
        {"an empty date", true, "__/__/____", {kBadDate}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM MembersMaster");
        if (c.member)
            addMember(1, "9000000001");
        pour(1, "2020-05-12", M, Cow, 1, 4, 8);
        told.clear();
        const BulkSmsRun r = run(c.date, "E-M");
        EXPECT_EQ(told, c.shown);
        EXPECT_EQ(r.eveningDate, c.evening);
        EXPECT_EQ(lines.last(), kInitialising);
    }
    EXPECT_TRUE(peer.requests().isEmpty());
}

// The cut to 160 comes before the contact suffix; a bulk gateway gets the number without a prefix.
TEST_F(BulkSmsTest, CutBeforeTheSuffixAndTheBulkQuery)
{
    settings.greeting = QString(150, QLatin1Char('G'));
    settings.contactSuffix = " Contact : 9000";
    settings.gatewayKind = "Bulk";
    save();
    addMember(1, "9000000001");
    pour(1, "2020-05-12", M, Cow, 1, 4, 8);
    run("12/05/2020", "M");
    ASSERT_EQ(peer.requests().size(), 1);
    EXPECT_EQ(lastRequest().path, "/bulksms/bulksms");
    EXPECT_EQ(lastRequest().value("destination"), "9000000001");
    const QString whole = settings.greeting + " Dt.12/05/2020 Morn.Cow Qty=1 Fat=4 SNF=8.0";
    EXPECT_EQ(lastRequest().value("message"), whole.left(160) + " Contact : 9000");
    EXPECT_EQ(told, (QStringList{kTruncated, "1 SMS processed  & 0 failed"}));
}

// A gateway that lets a message time out during the run: the run asks once, at the time-out, whether to
// go on without SMS. Yes sends no more and counts the rest as dropped; no goes on sending and does not
// ask again.
TEST_F(BulkSmsTest, AFirstTimeOutAsksOnceWhetherToGoOnWithoutSms)
{
    settings.timeoutSeconds = 0.3;
    save();
    for (qint64 m : {1, 2, 3}) {
        addMember(m, "900000000" + QString::number(m));
        pour(m, "2020-05-12", M, Cow, 1, 4, 8);
    }
    peer.setDefault({200, "late", 600000});
    struct Case {
        bool goOnWithout;
        int requests;
        QList<int> askedBySending; // questions shown by each member's "Sending to" line
        QString closing;
    };
    // The first message times out while the second member's line stands; the question comes then, before
    // the second member's message is queued.
    const Case cases[] = {
        {true, 1, {0, 0}, "0 SMS processed  & 1 failed & 2 dropped"},
        {false, 3, {0, 0, 1}, "0 SMS processed  & 3 failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goOnWithout ? "go on without SMS" : "keep sending");
        peer.clear();
        told.clear();
        answers = {c.goOnWithout};
        QList<int> asked;
        // The operator's screen is slow enough between members for the gateway's time limit to pass.
        SendBulkCollectionSms(
            db(), 1, {"12/05/2020", "M"},
            [&](const QString& s) {
                if (!s.startsWith("Sending to"))
                    return;
                asked << int(told.count(kGoOnWithoutSms));
                QTest::qWait(450);
            },
            notices());
        ASSERT_TRUE(answersIn());
        EXPECT_EQ(asked, c.askedBySending);
        EXPECT_EQ(peer.requests().size(), c.requests);
        EXPECT_EQ(told, (QStringList{kGoOnWithoutSms, c.closing}));
        EXPECT_EQ(smsQueue().sentCount(), 0);
    }
}

// A gateway that takes requests and never answers, and a run of 20 members that pauses nowhere: the run
// returns at once; the first time-out asks once, and until the answer the run's other messages wait while
// a pouring's goes. Yes drops the rest and says how many went and how many were dropped; no sends on.
TEST_F(BulkSmsTest, ASilentGatewayAsksOnceAtTheFirstTimeOut)
{
    settings.timeoutSeconds = 0.15;
    save();
    for (qint64 m = 1; m <= 20; ++m) {
        addMember(m, QStringLiteral("90000000%1").arg(m, 2, 10, QLatin1Char('0')));
        pour(m, "2020-05-12", M, Cow, 1, 4, 8);
    }
    peer.setDefault({200, "", HttpPeer::kNever});
    struct Case {
        bool goOnWithout;
        int bulkRequests;
        QString closing;
    };
    const Case cases[] = {
        {true, 1, "0 SMS processed  & 1 failed & 19 dropped"},
        {false, 20, "0 SMS processed  & 20 failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goOnWithout ? "go on without SMS" : "keep sending");
        peer.clear();
        told.clear();
        lines.clear();
        answers = {c.goOnWithout};
        // What stood when the question came.
        QList<qsizetype> requestsAsked;
        QStringList lineAsked;
        sms::SmsNotices n = notices();
        n.ask = [&, ask = n.ask](const QString& text, const QString& title) {
            requestsAsked << peer.requests().size();
            lineAsked << lines.value(lines.size() - 1);
            return ask(text, title);
        };
        const BulkSmsRun r = SendBulkCollectionSms(
            db(), 1, {"12/05/2020", "M"}, [this](const QString& s) { lines << s; }, n);
        EXPECT_EQ(r.handedOn, 20);
        EXPECT_TRUE(told.isEmpty()) << "asked or closed before any answer";
        SendPouringSms(db(), {"12/05/2020", M, Cow, "1.00", "4.0", "8.0", "30.00", "30.00", "9111111111"});

        ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
        EXPECT_EQ(requestsAsked, QList<qsizetype>{1}) << "asked at the first time-out, and no later";
        EXPECT_EQ(askedAbout.takeLast(), "Send SMS: 12/05/2020, M") << "the question names its run";
        EXPECT_EQ(lineAsked, QStringList{"0 SMS processed  & 1 failed"});
        ASSERT_TRUE(QTest::qWaitFor([] { return smsQueue().idle(); }, 10000));
        EXPECT_EQ(told, (QStringList{kGoOnWithoutSms, c.closing}));
        EXPECT_EQ(lines.last(), c.closing);

        QStringList expected{"run", "single"};
        for (int i = 1; i < c.bulkRequests; ++i)
            expected << "run";
        EXPECT_EQ(senders(), expected) << "the pouring's message goes ahead of the run's remaining ones";
        EXPECT_EQ(smsQueue().sentCount(), 0);
    }
}

// A pouring's, a voucher's and a feed bill's message each go ahead of what is left of a run, and after the
// single messages queued before them.
TEST_F(BulkSmsTest, ASingleMessageGoesAheadOfTheRunsRemainingOnes)
{
    for (qint64 m : {1, 2, 3, 4}) {
        addMember(m, "900000000" + QString::number(m));
        pour(m, "2020-05-12", M, Cow, 1, 4, 8);
    }
    const std::function<void()> singles[] = {
        [&] {
            SendPouringSms(db(), {"12/05/2020", M, Cow, "1.00", "4.0", "8.0", "30", "30", "9111111111"});
        },
        [&] {
            SendVoucherSms(db(), VoucherScreen::UchalPayment, {"1", "12/05/2020", "x", "500"});
        },
        [&] {
            SendFeedSaleSms(db(), {"1", "7", "12/05/2020"});
        },
    };
    for (const auto& single : singles) {
        peer.clear();
        peer.setDefault({200, "ok", 100});
        SendBulkCollectionSms(db(), 1, {"12/05/2020", "M"});
        single();
        single();
        ASSERT_TRUE(answersIn());
        EXPECT_EQ(senders(), (QStringList{"run", "single", "single", "run", "run", "run"}));
    }
}

TEST_F(BulkSmsTest, RunReadsNoPouringsInFull)
{
    addMember(1, "9000000001");
    pour(1, "2020-05-12", M, Cow, 1, 4, 8);
    // Every member is looked at; the count row is one row.
    const QSet<QString> wholeTables{QStringLiteral("MembersMaster"), QStringLiteral("MasterMaster")};
    const QList<HotPath> paths = {
        {"bulk run E-M", [&] { run("12/05/2020", "E-M"); }, wholeTables, true},
        {"bulk run M", [&] { run("12/05/2020", "M"); }, wholeTables, true},
    };
    // The day's pourings are found by their dates, not among every pouring of the year of each member.
    const QStringList reads =
        readsNotBy(db(), paths, QStringLiteral("MilkCollections"), QStringLiteral("CollectionDate"));
    EXPECT_TRUE(reads.isEmpty()) << reads.join(QLatin1Char('\n')).toStdString();
    const QStringList scans = fullScansOf(db(), paths);
    EXPECT_TRUE(scans.isEmpty()) << scans.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace kovrel::test
