/*
 * Checks that three rate screens survive a database that takes no writes: each tells the user,
 * stores nothing and can store later from the same button. A test fills its screen first, then
 * hands the store button and a row count to expectRefusedThenStored, which switches the refusal on
 * and off around each press. The refusal comes either from a setting on the screens' own
 * connection or from a lock held by a second one.
 */
#include "ShellFixture.h"

#include "rates/screens/FrmFlexGrid.h"
#include "rates/screens/frmFatSnfRateToolNew.h"
#include "rates/screens/frmOverRateAsFat.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using namespace kovrel;
using namespace kovrel::rates;
using kovrel::test::RatesScreenTest;

// Space presses the button through the keyboard, a different route to the same handler than a
// mouse click.
enum class Press { Click, Space };
enum class Refusal { ReadOnly, Locked };

// A database that refuses every write: read-only on this connection, or locked by another one.
class FailedWriteTest : public RatesScreenTest {
protected:
    void TearDown() override
    {
        // Closing the second connection also ends a lock that a failed assertion left behind. It
        // has to go before the base class takes down the database.
        if (QSqlDatabase::contains(kLocker)) {
            QSqlDatabase::database(kLocker).close();
            QSqlDatabase::removeDatabase(kLocker);
        }
        RatesScreenTest::TearDown();
    }
    // Calls come in pairs, on then off with the same kind, since each kind is undone in its own
    // way.
    void refuseWrites(Refusal how, bool on)
    {
        if (how == Refusal::ReadOnly) {
            // With query_only on, SQLite refuses changes on this connection but still answers
            // queries.
            db().exec(on ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF");
            return;
        }
        // The second connection is opened once and used again in later rounds; it must point at
        // the same database file for its lock to matter.
        if (!QSqlDatabase::contains(kLocker)) {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kLocker);
            other.setDatabaseName(db().path());
            ASSERT_TRUE(other.open());
        }
        // The exclusive transaction stays open after this call, and so does its lock, until COMMIT
        // is sent on the same connection.
        QSqlQuery q(QSqlDatabase::database(kLocker));
        ASSERT_TRUE(q.exec(on ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("COMMIT")));
        // The lock is not waited out, so each refusal comes at once.
        if (on)
            m_busyWait = db().scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
        db().exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(on ? 0 : m_busyWait));
    }
    // The timeout in force before the lock, put back when the lock ends.
    int m_busyWait = 0;
    static inline const QString kLocker = QStringLiteral("locker");

    static void press(QPushButton* b, Press how)
    {
        if (how == Press::Click) {
            click(b);
            return;
        }
        b->setFocus();
        settle();
        QTest::keyClick(b, Qt::Key_Space);
        settle();
    }

    // Each way of pressing the button with writes refused says "Not done", stores nothing and leaves the
    // screen open; once writes are taken again the same button stores.
    void expectRefusedThenStored(Form& s, QPushButton* b, const std::function<int()>& stored)
    {
        // Four rounds run on one open form, so a refusal must not spoil the entries or the button
        // for the next press.
        for (const Refusal refusal : {Refusal::ReadOnly, Refusal::Locked})
            for (const Press how : {Press::Click, Press::Space}) {
                SCOPED_TRACE(refusal == Refusal::ReadOnly ? "read-only" : "locked");
                SCOPED_TRACE(how == Press::Click ? "click" : "space");
                refuseWrites(refusal, true);
                const qsizetype before = MessageService::shown().size();
                press(b, how);
                // Exactly one message per press. This is an assertion that ends the check, because
                // last() needs a list that is not empty.
                ASSERT_EQ(MessageService::shown().size(), before + 1);
                const MessageService::Shown& said = MessageService::shown().last();
                EXPECT_EQ(said.kind, MessageService::Kind::Plain);
                EXPECT_EQ(said.title, QStringLiteral("Not done"));
                EXPECT_TRUE(s.isVisible());
                // Writes are allowed again before counting, as the exclusive lock can block reads
                // too.
                refuseWrites(refusal, false);
                EXPECT_EQ(stored(), 0);
            }
        press(b, Press::Click);
        EXPECT_GT(stored(), 0);
    }
};

TEST_F(FailedWriteTest, RateChartGenerator)
{
    runtime().gEditionCode = QStringLiteral("PS");
    runtime().gSnfMode = QStringLiteral("YESSNF");
    frmFatSnfRateToolNew s;
    showScreen(s);
    typeInto(s.ComboRateGrp, gaava);
    typeInto(s.Combo1, kCow);
    typeInto(s.maskDate, QStringLiteral("01062026"));
    // Two fats and two SNFs keep the generated chart small.
    typeInto(s.txtFat1, QStringLiteral("3.0"));
    typeInto(s.txtFat2, QStringLiteral("3.1"));
    typeInto(s.txtBaseRate, QStringLiteral("20"));
    typeInto(s.txtFatPlusMinus, QStringLiteral("0.5"));
    typeInto(s.txtSNF1, QStringLiteral("8.0"));
    typeInto(s.txtSNF2, QStringLiteral("8.1"));
    typeInto(s.txtSNFPlusMinus, QStringLiteral("0.1"));
    expectRefusedThenStored(s, s.cmdGo, [this] { return count(kCowChart); });
}

TEST_F(FailedWriteTest, MemberOverRates)
{
    db().exec("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName) VALUES (1, 12, 'rama')");
    frmOverRateAsFat s;
    showScreen(s);
    typeInto(s.txtMemNo, QStringLiteral("12"));
    key(Qt::Key_Return);
    // The keys go to whatever box has the focus, and Return moves on to the next, so the order of
    // the values matters.
    for (const char* typed : {"3", "0.5", "1"}) {
        keys(QString::fromLatin1(typed));
        key(Qt::Key_Return);
    }
    // A disabled button would swallow the presses, and the rounds would then fail for the wrong
    // reason.
    ASSERT_TRUE(s.cmdGo->isEnabled());
    expectRefusedThenStored(s, s.cmdGo, [this] { return count(QStringLiteral("OverRates")); });
}

TEST_F(FailedWriteTest, RateGrid)
{
    FrmFlexGrid s;
    showScreen(s);
    typeInto(s.MaskEdBox1, QStringLiteral("01062026"));
    typeInto(s.cmbAnimalType, kCow);
    typeInto(s.CmbCenter, gaava);
    typeInto(s.txtFatRange, QStringLiteral("3.0"));
    typeInto(s.txtFatTo, QStringLiteral("3.1"));
    typeInto(s.txtBaseRate1, QStringLiteral("20"));
    typeInto(s.txtIncreamnetFat, QStringLiteral("0.5"));
    typeInto(s.txtSNFRange, QStringLiteral("8.0"));
    typeInto(s.txtToSNF, QStringLiteral("8.1"));
    typeInto(s.txtInceramentSNF, QStringLiteral("0.1"));
    // This press comes while writes are still allowed, yet the first round expects an empty chart:
    // storing is left to vkCommand1.
    click(s.cmdOk);
    expectRefusedThenStored(s, s.vkCommand1, [this] { return count(kCowChart); });
}

} // namespace
