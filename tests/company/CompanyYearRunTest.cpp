#include "company/CompanyYears.h"
#include "core/Installation.h"
#include "core/PasswordFile.h"
#include "engine/EngineTest.h"

#include <QDir>
#include <QFileInfo>

using namespace kovrel;
using namespace kovrel::companyyears;

namespace {

// The run over the test's own connection: a new installation, company 1, year 2026-2027.
class CompanyYearRun : public test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        QString error;
        const auto read = readPasswordFile(paths::passwordFile(), &error);
        ASSERT_TRUE(read.has_value()) << error.toStdString();
        m_password = *read;
    }

    Result run(int firstYear, const Options& options, const Answers& answers = {})
    {
        return OpenCompanyYear(db(), m_password, 1, firstYear, options, answers);
    }
    QString openYear()
    {
        const auto r = db().record(QStringLiteral("SELECT CompanyId, AccountingYear FROM CompanySelected"));
        return r ? r->value(0).toString() + QStringLiteral(":") + r->value(1).toString() : QString();
    }
    QStringList yearFiles() const { return QDir(home()).entryList({QStringLiteral("Y*")}); }

private:
    QString m_password;
};

// Each question comes back before anything is touched: no file made, the same file open, its rows as they were.
TEST_F(CompanyYearRun, EachQuestionIsReturnedBeforeAnythingIsTouched)
{
    db().exec(
        QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal, Ac_Cl_Bal) "
                       "VALUES (1, 101, 'raokD', 'Current Assets', 1000, 7)"));
    const QString before = db().path();
    const struct {
        const char* what;
        Answers answers;
        Question question;
    } cases[] = {
        {"no file yet", {}, Question::MakeYear},
        {"a year to carry from", {true, std::nullopt}, Question::Carry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run(2027, {true, false}, c.answers);
        EXPECT_EQ(r.outcome, Outcome::Ask);
        EXPECT_EQ(r.question, c.question);
        EXPECT_EQ(r.file, before);
        EXPECT_EQ(db().path(), before);
        EXPECT_EQ(yearFiles(), QStringList());
        EXPECT_EQ(openYear(), QStringLiteral("1:2026-2027"));
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = 101")).toDouble(), 7);
    }
}

// The answers decide: no to making the year leaves all as it was; without carrying, no carry question.
TEST_F(CompanyYearRun, TheAnswersDecideTheRun)
{
    const struct {
        const char* what;
        Options options;
        Answers answers;
        Outcome outcome;
        const char* open;
    } cases[] = {
        {"declined", {true, false}, {false, std::nullopt}, Outcome::Declined, "1:2026-2027"},
        {"made without the carry", {false, false}, {true, std::nullopt}, Outcome::Created, "1:2027-2028"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run(2027, c.options, c.answers);
        EXPECT_EQ(r.outcome, c.outcome) << r.message.toStdString();
        EXPECT_EQ(openYear(), QString::fromLatin1(c.open));
        EXPECT_EQ(QFileInfo(r.file), QFileInfo(db().path()));
    }
    EXPECT_EQ(yearFiles(), QStringList{QStringLiteral("Y2027-2028C1.db")});
}

// The new year's file keeps the members with the fonts their bank texts were typed in.
TEST_F(CompanyYearRun, TheNewYearKeepsTheMembersBankFonts)
{
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, BankName) "
                             "VALUES (1, 7, 'rmaoSa', 'State Bank of India')"));
    db().exec(QStringLiteral("INSERT INTO MemberTextFonts (CompanyId, MemberNo, Field, Marathi) VALUES "
                             "(1, 7, 'BankName', 0), (1, 7, 'BranchName', 1), (1, 7, 'PayTo', 1), (1, 7, 'IFSC', 0)"));
    const Result r = run(2027, {false, false}, {true, std::nullopt});
    ASSERT_EQ(r.outcome, Outcome::Created) << r.message.toStdString();
    ASSERT_EQ(openYear(), QStringLiteral("1:2027-2028"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT group_concat(Field || Marathi, ',') FROM (SELECT * FROM "
                                         "MemberTextFonts WHERE MemberNo = 7 ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("BankName0,BranchName1,PayTo1,IFSC0"));
}

// The new year keeps the members and none of last year's pourings: the run leaves each member's closing
// litres at his opening litres, so the year's first pouring adds to them and not to last year's.
TEST_F(CompanyYearRun, TheNewYearWorksTheMembersClosingLitresOutAgain)
{
    db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, CowOpeningLits, "
                             "CowClosingLits, BuffOpeningLits, BuffClosingLits) VALUES (1, 7, 'rmaoSa', 100.5, "
                             "110.75, 3, 3), (1, 8, 'saama', NULL, 40, 0, 12)"));
    db().exec(QStringLiteral("INSERT INTO MilkCollections (CompanyId, CollectionDate, CollectionTime, CollectionNo, "
                             "MemberNo, Animal, Liters) VALUES (1, '2026-06-05', 'sakaL', 1, 7, 'gaaya', 10.25), "
                             "(1, '2026-06-05', 'sakaL', 2, 8, 'mhOsa', 12)"));
    const Result r = run(2027, {false, false}, {true, std::nullopt});
    ASSERT_EQ(r.outcome, Outcome::Created) << r.message.toStdString();
    ASSERT_EQ(openYear(), QStringLiteral("1:2027-2028"));
    EXPECT_EQ(
        db()
            .scalar(QStringLiteral(
                "SELECT group_concat(MemberNo || ':' || CowClosingLits || '/' || "
                "BuffClosingLits, ',') FROM (SELECT * FROM MembersMaster WHERE MemberNo IN (7, 8) ORDER BY MemberNo)"))
            .toString(),
        QStringLiteral("7:100.5/3.0,8:0.0/0.0"));
}

// Opening a year with the previous year's missing rows added hands back one note per added row.
TEST_F(CompanyYearRun, RowsAddedUnderNewNumbersComeBackAsNotes)
{
    ASSERT_EQ(run(2027, {}, {true, std::nullopt}).outcome, Outcome::Created);
    ASSERT_EQ(run(2026, {}).outcome, Outcome::Opened);
    // The new year is a copy, so its next free code is the one this year has before the late account.
    const qint64 nextCode =
        db().scalar(QStringLiteral("SELECT coalesce(max(Ac_Code), 0) FROM AccountMaster")).toLongLong() + 1;
    db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Code, Ac_Name, Ac_Gr_Name, Ac_Op_Bal) "
                             "VALUES (1, ?, 'jaIra', 'Current Assets', 70)"),
              {nextCode + 50});
    db().exec(QStringLiteral("INSERT INTO KhadyaMaster (CompanyID, KhadyaNo, KhadyaName, OpQty, ClQty) "
                             "VALUES (1, 2, 'gaohU', 8, 8)"));

    const Result r = run(2027, {false, true});
    ASSERT_EQ(r.outcome, Outcome::Opened) << r.message.toStdString();
    ASSERT_EQ(r.added.size(), 2);
    EXPECT_FALSE(r.added[0].item);
    EXPECT_EQ(r.added[0].name, QStringLiteral("jaIra"));
    EXPECT_EQ(r.added[0].oldNumber, QString::number(nextCode + 50));
    EXPECT_EQ(r.added[0].newNumber, nextCode);
    EXPECT_EQ(addedRowNote(r.added[0]).text(),
              QStringLiteral("navaIna AkaOMT \u2014 AkaOMT naava \u00C4'jaIra'  jaUnaa AkaOMT naMbar \u00C4'%1'  "
                             "navaIna AkaOMT naMbar \u00C4'%2'")
                  .arg(nextCode + 50)
                  .arg(nextCode));
    EXPECT_TRUE(r.added[1].item);
    EXPECT_EQ(addedRowNote(r.added[1]).text(), QStringLiteral("navaIna KaV \u2014 KaV naava \u00C4'gaohU'  jaUnaa KaV "
                                                              "naMbar \u00C4'2'  navaIna KaV naMbar \u00C4'%1'")
                                                   .arg(r.added[1].newNumber));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT count(*) FROM AccountMaster WHERE Ac_Code = ? AND Ac_Name = 'jaIra'"),
                          {nextCode})
                  .toInt(),
              1);
}

} // namespace
