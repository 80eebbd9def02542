#include "engine/EngineTest.h"

#include "members/MemberRows.h"

#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace kovrel::test {

namespace {

class ClosingLitresTest : public EngineTest {};

TEST(LitresInHundredths, OnlyWholeHundredthsCount)
{
    const struct {
        double litres;
        std::optional<qint64> want;
    } cases[] = {
        {10.25, 1025},
        {0, 0},
        {-4.5, -450},
        {12.3, 1230},
        {0.1 + 0.2, std::nullopt}, // a sum's last bit is not a hundredth
        {10.125, std::nullopt},
        {1.005, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {1e13, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(members::litresInHundredths(c.litres), c.want) << c.litres;
}

// A move gives what opening plus every pouring stores, or writes nothing and asks for the recompute.
TEST_F(ClosingLitresTest, AMoveWritesOnlyWhatTheStoredFiguresCarryExactly)
{
    const QVariant none;
    struct Case {
        const char* name;
        QVariant cowOpening, cowClosing, buffOpening, buffClosing;
        qint64 cowMove, buffMove;
        bool moved;
        QVariant wantCow, wantBuff;
    };
    const Case cases[] = {
        {"cow litres added", 100.5, 110.5, 3.0, 3.0, 250, 0, true, 113.0, 3.0},
        {"buffalo litres taken away", 100.5, 100.5, 3.0, 13.0, 0, -1000, true, 100.5, 3.0},
        {"both animals", 0.0, 10.0, 0.0, 7.4, -1000, 740, true, 0.0, 14.8},
        {"no opening stored", none, 10.0, none, 0.0, 525, 0, true, 15.25, 0.0},
        // 100.5 + 8,091.56 in single precision is 8,192.061.
        {"a sum single precision rounds", 100.5, 8182.06, 3.0, 3.0, 1000, 0, true, 8192.061, 3.0},
        {"just below 32,768 litres", 0.0, 32767.99, 0.0, 0.0, 100, 0, true, 32768.99, 0.0},
        {"nothing to move", 100.5, none, 3.0, none, 0, 0, true, none, none},
        {"closing never worked out", 100.5, none, 3.0, 3.0, 250, 0, false, none, 3.0},
        {"the other animal's closing never worked out", 100.5, 110.5, 3.0, none, 250, 0, false, 110.5, none},
        {"closing finer than hundredths", 100.5, 8192.061, 3.0, 3.0, 500, 0, false, 8192.061, 3.0},
        {"opening finer than hundredths", 0.333, 10.333, 0.0, 0.0, 100, 0, false, 10.333, 0.0},
        {"32,768 litres", 0.0, 32768.0, 0.0, 0.0, 100, 0, false, 32768.0, 0.0},
        {"an opening of 32,768 litres", 32768.0, 32768.0, 0.0, 0.0, 100, 0, false, 32768.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM MembersMaster"));
        db().execute(
            QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, CowOpeningLits, "
                           "CowClosingLits, BuffOpeningLits, BuffClosingLits) VALUES (1, 7, 'raama', ?, ?, ?, ?)"),
            {c.cowOpening, c.cowClosing, c.buffOpening, c.buffClosing});
        EXPECT_EQ(members::moveClosingLits(db(), 1, 7, c.cowMove, c.buffMove), c.moved);
        const auto r = db().record(QStringLiteral("SELECT CowClosingLits, BuffClosingLits FROM MembersMaster"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->value(0).isNull(), c.wantCow.isNull());
        EXPECT_EQ(r->value(1).isNull(), c.wantBuff.isNull());
        EXPECT_EQ(r->value(0).toDouble(), c.wantCow.toDouble());
        EXPECT_EQ(r->value(1).toDouble(), c.wantBuff.toDouble());
    }
}

TEST_F(ClosingLitresTest, AMemberOfAnotherCompanyIsLeftAlone)
{
    db().execute(
        QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, CowOpeningLits, "
                       "CowClosingLits, BuffOpeningLits, BuffClosingLits) VALUES (2, 7, 'raama', 0, 10, 0, 0)"));
    EXPECT_TRUE(members::moveClosingLits(db(), 1, 7, 500, 0));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CowClosingLits FROM MembersMaster")).toDouble(), 10.0);
}

} // namespace

} // namespace kovrel::test
