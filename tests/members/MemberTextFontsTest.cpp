#include "engine/EngineTest.h"

#include "core/NewInstallation.h"
#include "members/MemberTextFonts.h"
#include "members/Members.h"

namespace kovrel::test {

namespace {

using members::TextFonts;

class MemberTextFontsTest : public EngineTest {
protected:
    static members::MemberEntry entry(qint64 no, const QString& name)
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = QStringLiteral("gaaya");
        e.paymentType = QStringLiteral("ba^nk");
        e.rtgs = QStringLiteral("haoya");
        e.bankName = QStringLiteral("State Bank of India");
        e.branchName = QStringLiteral("saaMgalaI");
        e.payTo = name;
        e.ifsc = QStringLiteral("SBIN0001234");
        return e;
    }
    // What a report joining the member reads, field by field.
    TextFonts reported(qint64 memberNo)
    {
        const auto r = db().record(
            QStringLiteral("SELECT ") + members::marathiExpression(members::TextField::BankName, QStringLiteral("m")) +
                QStringLiteral(", ") + members::marathiExpression(members::TextField::BranchName, QStringLiteral("m")) +
                QStringLiteral(", ") + members::marathiExpression(members::TextField::PayTo, QStringLiteral("m")) +
                QStringLiteral(", ") + members::marathiExpression(members::TextField::Ifsc, QStringLiteral("m")) +
                QStringLiteral(" FROM MembersMaster m WHERE m.MemberNo = ?"),
            {memberNo});
        EXPECT_TRUE(r.has_value());
        return r ? TextFonts{r->value(0).toBool(), r->value(1).toBool(), r->value(2).toBool(), r->value(3).toBool()}
                 : TextFonts{};
    }
    static std::string text(const TextFonts& f)
    {
        return std::string(f.bankName ? "M" : "E") + (f.branchName ? "M" : "E") + (f.payTo ? "M" : "E") +
               (f.ifsc ? "M" : "E");
    }
};

// A member stored before the fonts were kept follows the boxes' defaults: bank, branch and IFSC English,
// the pay-to Marathi only where it is the member's own name; the member screen and the reports agree.
TEST_F(MemberTextFontsTest, RowsStoredBeforeFollowTheDefaults)
{
    const struct {
        const char* payTo;
        const char* fonts;
    } cases[] = {
        {"rmaoSa paTIla", "EEME"},
        {" rmaoSa paTIla ", "EEME"},
        {"Ramesh Patil", "EEEE"},
        {"", "EEEE"},
    };
    qint64 no = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payTo);
        ++no;
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, BankName, BranchName, "
                                 "PayTo, IFSC) VALUES (1, ?, 'rmaoSa paTIla', 'sToT ba^nk', 'saaMgalaI', ?, 'X')"),
                  {no, QString::fromUtf8(c.payTo)});
        EXPECT_EQ(text(members::textFonts(db(), 1, no)), c.fonts);
        EXPECT_EQ(text(reported(no)), c.fonts);
    }
}

// The fonts the screen gives are kept beside the member through an add and a modify; a modify that gives
// none (a renamed member whose pay-to is still the old name) keeps them; a delete takes them away.
TEST_F(MemberTextFontsTest, KeptThroughAddModifyAndDelete)
{
    members::MemberEntry e = entry(7, QStringLiteral("rmaoSa paTIla"));
    e.bankNameMarathi = false;
    e.branchNameMarathi = true;
    e.payToMarathi = true;
    e.ifscMarathi = false;
    ASSERT_TRUE(members::addMember(db(), 1, e));
    EXPECT_EQ(text(members::textFonts(db(), 1, 7)), "EMME");
    EXPECT_EQ(text(reported(7)), "EMME");

    // The bank typed again in the Marathi layout, the pay-to in English.
    e.bankName = QStringLiteral("sToT ba^nk");
    e.bankNameMarathi = true;
    e.payTo = QStringLiteral("Ramesh Patil");
    e.payToMarathi = false;
    ASSERT_TRUE(members::modifyMember(db(), 1, e, 7, QStringLiteral("rmaoSa paTIla")));
    EXPECT_EQ(text(reported(7)), "MMEE");

    // Renamed by a caller that knows no fonts, with the Marathi pay-to left at the old name.
    e.payTo = QStringLiteral("rmaoSa paTIla");
    e.payToMarathi = true;
    ASSERT_TRUE(members::modifyMember(db(), 1, e, 7, QStringLiteral("rmaoSa paTIla")));
    e.memberName = QStringLiteral("rmaoSa Saamarava paTIla");
    e.bankNameMarathi.reset();
    e.branchNameMarathi.reset();
    e.payToMarathi.reset();
    e.ifscMarathi.reset();
    ASSERT_TRUE(members::modifyMember(db(), 1, e, 7, QStringLiteral("rmaoSa paTIla")));
    EXPECT_EQ(text(reported(7)), "MMME");

    ASSERT_TRUE(members::deleteMember(db(), 1, 7, QStringLiteral("rmaoSa Saamarava paTIla")));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MemberTextFonts WHERE MemberNo = 7")).toInt(), 0);
    // A later member of the same number starts from the defaults, nothing of the one deleted.
    members::MemberEntry later = entry(7, QStringLiteral("saIta"));
    ASSERT_TRUE(members::addMember(db(), 1, later));
    EXPECT_EQ(text(reported(7)), "EEME");
}

// A database made before the fonts were kept gets their table when it is opened.
TEST_F(MemberTextFontsTest, ExistingDatabasesGetTheTable)
{
    db().exec(QStringLiteral("DROP TABLE MemberTextFonts"));
    EXPECT_GE(NewInstallation::addMissingSchema(db()), 1);
    EXPECT_TRUE(db().tableExists(QStringLiteral("MemberTextFonts")));
    ASSERT_TRUE(members::addMember(db(), 1, entry(3, QStringLiteral("saIta"))));
    EXPECT_EQ(text(members::textFonts(db(), 1, 3)), "EEME");
}

} // namespace
} // namespace kovrel::test
