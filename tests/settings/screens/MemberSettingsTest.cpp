/*
 * Checks the screen that edits one member's personal settings and can copy them to the whole
 * company. SetUp seeds two companies with overlapping member numbers, so a statement that forgets
 * the company shows up as a changed foreign row. Tests load a member by number and Enter, edit
 * fields, press cmdGo for one member or vkCommand2 for all, and compare entire rows as text. The
 * last tests cover the instalment total and the two basis boxes.
 */
#include "SettingsFixture.h"

#include <QAbstractItemView>

#include "platform/ui/Colours.h"

#include <QComboBox>

#include "core/Installation.h"
#include "settings/MemberSettings.h"
#include "settings/screens/frmPersonalSetting.h"

namespace kovrel {
namespace {

using test::SettingsTest;

const QString kPerLitre = QStringLiteral("p`it ila.");
const QString kPerBill = QStringLiteral("p`it baIla");
const QString kApplied = QStringLiteral("Same setting applied to all members successfully.");

// Two companies in one file: company 1 has members 1, 2 and 5, company 2 has members 1 and 2.
class MemberSettingsTest : public SettingsTest {
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        addMember(1, 1, QStringLiteral("ramaa"));
        addMember(1, 2, QStringLiteral("iSavaa"));
        addMember(1, 5, QStringLiteral("gaNaoSa"));
        addMember(2, 1, QStringLiteral("maaQava"));
        addMember(2, 2, QStringLiteral("saItaa"));
        // Member 5 of company 1 gets no settings row, so tests can see one being added. The value
        // 106 is the stored total of the seven figures before it: 10 + 20 + 30 + 40 + 1 + 2 + 3.
        for (const auto& [company, member] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}})
            db().exec(QStringLiteral("INSERT INTO MembersPersonalSetting VALUES (?, ?, 0.5, 0.75, 0.1, 0.2, 3, 4, "
                                     "10, 20, 30, 40, 1, 2, 3, 106, ?, ?, '5', '6')"),
                      {company, member, kPerBill, kPerLitre});
    }

    QString rowOf(int company, int member)
    {
        // The closing bar in the prefix keeps member 1 from matching member 10. The first match is
        // returned, or an empty text when there is none.
        for (const QString& r : rowsOf(QStringLiteral("MembersPersonalSetting")))
            if (r.startsWith(QStringLiteral("%1|%2|").arg(company).arg(member)))
                return r;
        return {};
    }
    // rowOf stops at the first match, so this count is what reveals a duplicate row.
    int rowCount(int company, int member)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM MembersPersonalSetting WHERE CompanyId = ? AND "
                                    "MemberNo = ?"),
                     {company, member})
            .toInt();
    }
    // The member's values are loaded on Enter, so typing the number alone would leave the fields
    // as they were.
    static void chooseMember(frmPersonalSetting& s, const QString& number)
    {
        drive::typeInto(s.txtMemberNo, number);
        drive::key(Qt::Key_Return);
    }
};

TEST_F(MemberSettingsTest, SavingReplacesOnlyThatMembersRowOfTheOpenCompany)
{
    const QStringList before = rowsOf(QStringLiteral("MembersPersonalSetting"));
    frmPersonalSetting s;
    showScreen(s);
    chooseMember(s, QStringLiteral("2"));
    EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("iSavaa"));
    EXPECT_EQ(s.txtCowThev->text(), QStringLiteral("3"));
    EXPECT_EQ(s.txtEkunUchalInstallment->text(), QStringLiteral("106")); // the stored total
    EXPECT_EQ(s.cmbCowThevPrakar->currentText(), kPerBill);
    drive::typeInto(s.txtCowThev, QStringLiteral("8"));
    s.cmdGo->click();

    const QString saved = rowOf(1, 2);
    // The seventh value is the edited deposit, 8 instead of 3; the rest must come back as loaded.
    EXPECT_EQ(saved, QStringLiteral("1|2|0.5|0.75|0.1|0.2|8|4|10|20|30|40|1|2|3|106|p`it baIla|p`it ila.|5|6"));
    EXPECT_EQ(rowCount(1, 2), 1);
    QStringList others = rowsOf(QStringLiteral("MembersPersonalSetting"));
    others.removeAll(saved);
    QStringList expected = before;
    // The member's own row is taken out of both lists, because replacing it may change its place
    // in rowid order. The three remaining rows must match in content and order.
    expected.removeAll(expected.filter(QRegularExpression(QStringLiteral("^1\\|2\\|"))).value(0));
    EXPECT_EQ(others, expected);
    EXPECT_TRUE(shownTexts().isEmpty());

    // Ready for the next member.
    EXPECT_EQ(s.txtMemberNo->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), s.txtMemberNo);
    // A save clears the second and third instalments and the basis, but the deposit and the first
    // instalment carry over to the next member.
    EXPECT_EQ(s.txtUchal2Installment->text(), QStringLiteral("0"));
    EXPECT_EQ(s.txtUchal3Installment->text(), QStringLiteral("0"));
    EXPECT_EQ(s.cmbCowThevPrakar->currentText(), QString());
    EXPECT_EQ(s.txtCowThev->text(), QStringLiteral("8.00"));
    EXPECT_EQ(s.txtUchal1Installment->text(), QStringLiteral("10"));
}

// An unknown number, an empty one and a text that is no number must each give one message and
// leave the table untouched.
TEST_F(MemberSettingsTest, NoRowIsWrittenForANumberNoMemberOfTheCompanyHas)
{
    const QStringList before = rowsOf(QStringLiteral("MembersPersonalSetting"));
    for (const char* number : {"99", "", "abc"}) {
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmPersonalSetting s;
        showScreen(s);
        s.txtMemberNo->setText(QString::fromLatin1(number));
        s.cmdGo->click();
        EXPECT_EQ(rowsOf(QStringLiteral("MembersPersonalSetting")), before) << number;
        EXPECT_EQ(shownTexts().size(), 1) << number;
    }
    // The save is also called without the screen. Member 5 exists in company 1 but not in company
    // 2, so the check has to look at number and company together.
    MemberSettingFields f;
    MemberSettings::CalcInstalmentTotal(f);
    EXPECT_EQ(MemberSettings::save(db(), 2, 5, f), MemberSettings::SaveResult::NoSuchMember);
    EXPECT_EQ(rowCount(2, 5), 0);
}

// Copies one member's values to the whole company, adding the row that member 5 lacks and
// replacing the other two.
TEST_F(MemberSettingsTest, ApplyToAllWritesEveryMemberOfTheCompanyAndNoOther)
{
    frmPersonalSetting s;
    showScreen(s);
    chooseMember(s, QStringLiteral("1"));
    // Gaps are made on purpose: an empty basis must become the per-litre word and the x must
    // become 0, in the rows as well as on the screen.
    s.cmbCowThevPrakar->setEditText(QString());
    s.cmbBuffThevPrakar->setEditText(QString());
    s.txtBuffThev->setText(QStringLiteral("x"));
    drive::typeInto(s.txtUchal1Installment, QStringLiteral("12"));
    // Members 1 and 2 exist in both companies, so a write keyed on the number alone would change
    // these rows.
    const QString company2Member1 = rowOf(2, 1);
    const QString company2Member2 = rowOf(2, 2);
    s.vkCommand2->click();

    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("3 records processed"), kApplied}));
    for (int member : {1, 2, 5}) {
        EXPECT_EQ(rowCount(1, member), 1) << member;
        // Raising the first instalment from 10 to 12 lifts the total from 106 to 108, so the total
        // has to be recalculated before the rows are written.
        EXPECT_EQ(rowOf(1, member),
                  QStringLiteral("1|%1|0.5|0.75|0.1|0.2|3|0|12|20|30|40|1|2|3|108|p`it ila.|p`it ila.|5|6").arg(member))
            << member;
    }
    EXPECT_EQ(rowOf(2, 1), company2Member1);
    EXPECT_EQ(rowOf(2, 2), company2Member2);
    EXPECT_EQ(s.cmbCowThevPrakar->currentText(), kPerLitre);
    EXPECT_EQ(s.cmbBuffThevPrakar->currentText(), kPerLitre);
    EXPECT_EQ(s.txtBuffThev->text(), QStringLiteral("0"));
}

// With nobody to write for, the count message is left out and the closing message still comes.
// Settings rows whose members are gone stay in place.
TEST_F(MemberSettingsTest, ApplyToAllWithNoMembersOnlySaysItIsDone)
{
    db().exec(QStringLiteral("DELETE FROM MembersMaster WHERE CompanyId = 1"));
    const QStringList before = rowsOf(QStringLiteral("MembersPersonalSetting"));
    frmPersonalSetting s;
    showScreen(s);
    s.vkCommand2->click();
    EXPECT_EQ(shownTexts(), QStringList{kApplied});
    EXPECT_EQ(rowsOf(QStringLiteral("MembersPersonalSetting")), before);
}

// Empty threshold texts load as empty fields but are saved as 0. An empty basis is saved as it is,
// whereas vkCommand2 fills in the per-litre word.
TEST_F(MemberSettingsTest, AnAddedMembersDefaultRowLoadsAsZerosAndSavesZeroThresholds)
{
    db().exec(QStringLiteral("INSERT INTO MembersPersonalSetting VALUES (1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                             "0, '', '', '', '')"));
    // Set before the screen is built, so that the threshold fields belong to the visible ones
    // here.
    runtime().ShowTransportThresholds = true;
    frmPersonalSetting s;
    showScreen(s);
    chooseMember(s, QStringLiteral("5"));
    for (QLineEdit* e : {s.txtCowTransport, s.txtBuffThev, s.txtUchal4Installment, s.txtEkunUchalInstallment})
        EXPECT_EQ(e->text(), QStringLiteral("0"));
    EXPECT_EQ(s.txtCowVikasNidhiFatCondition->text(), QString());
    EXPECT_EQ(s.cmbCowThevPrakar->currentText(), QString());
    s.cmdGo->click();
    EXPECT_EQ(rowOf(1, 5), QStringLiteral("1|5|0|0|0|0|0|0|0|0|0|0|0|0|0|0|||0|0"));
}

// A save writes the whole row, so values in hidden fields must be loaded too; otherwise saving
// would wipe them.
TEST_F(MemberSettingsTest, HiddenFieldsAreLoadedAndSavedBack)
{
    // Fat-only working without thresholds hides the transport and threshold groups.
    runtime().gSnfMode = QStringLiteral("NOSNF");
    runtime().ShowTransportThresholds = false;
    const QString stored = rowOf(1, 1);
    frmPersonalSetting s;
    showScreen(s);
    // isHidden tells that the field itself or its group was hidden on purpose, which a false
    // isVisible would not prove.
    EXPECT_TRUE(s.txtCowTransport->isHidden());
    EXPECT_TRUE(s.txtCowVikasNidhiFatCondition->isHidden());
    chooseMember(s, QStringLiteral("1"));
    s.cmdGo->click();
    EXPECT_EQ(rowOf(1, 1), stored);
}

TEST_F(MemberSettingsTest, TheTotalFollowsEveryInstalment)
{
    frmPersonalSetting s;
    showScreen(s);
    drive::typeInto(s.txtUchal1Installment, QStringLiteral("10"));
    drive::typeInto(s.txtUchal2Installment, QStringLiteral("25"));
    // 10 + 25 gives 35 as soon as the second instalment is typed, without entering the total
    // field.
    EXPECT_EQ(s.txtEkunUchalInstallment->text(), QStringLiteral("35"));
    s.txtEkunUchalInstallment->setFocus();
    settle();
    // A total typed by hand does not last: leaving the field recalculates it, and 99 goes back to
    // 35.00.
    s.txtEkunUchalInstallment->setText(QStringLiteral("99"));
    s.txtMemberNo->setFocus();
    settle();
    EXPECT_EQ(s.txtEkunUchalInstallment->text(), QStringLiteral("35.00"));
}

// The basis boxes take the focus colour on entry and the leaving colour on leaving, as the text boxes do.
TEST_F(MemberSettingsTest, TheBasisBoxesTakeTheFocusColour)
{
    frmPersonalSetting s;
    showScreen(s);
    const struct {
        const char* what;
        QLineEdit* before;
        QComboBox* basis;
    } cases[] = {{"cow", s.txtCowThev, s.cmbCowThevPrakar}, {"buffalo", s.txtBuffThev, s.cmbBuffThevPrakar}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from the deposit field and pressing Tab shows that the basis box comes next in
        // the tab order and is entered from the keyboard.
        c.before->setFocus();
        settle();
        drive::key(Qt::Key_Tab);
        ASSERT_TRUE(c.basis->hasFocus());
        EXPECT_EQ(backColour(c.basis), vbColour(kFocusColour));
        EXPECT_EQ(backColour(c.before), vbColour(12648384));
        // A second Tab leaves the basis box, which must then have the same colour as the deposit
        // field left before it.
        drive::key(Qt::Key_Tab);
        EXPECT_FALSE(c.basis->hasFocus());
        EXPECT_EQ(backColour(c.basis), vbColour(12648384));
    }
}

// A basis box left empty takes the per-litre basis; its own list opened is no leave.
TEST_F(MemberSettingsTest, ABasisLeftEmptyIsPerLitre)
{
    frmPersonalSetting s;
    showScreen(s);
    drive::typeInto(s.cmbCowThevPrakar, QString());
    ASSERT_TRUE(s.cmbCowThevPrakar->currentText().isEmpty());
    // F4 opens the list, which takes the keyboard away from the box. The basis must stay empty
    // here, since filling it in would count this as leaving.
    drive::key(Qt::Key_F4);
    ASSERT_TRUE(s.cmbCowThevPrakar->view()->isVisible());
    EXPECT_TRUE(s.cmbCowThevPrakar->currentText().isEmpty());
    drive::key(Qt::Key_Escape);
    ASSERT_TRUE(s.cmbCowThevPrakar->hasFocus());
    // The box is emptied again so that the following Tab, a real leave, has to put in the
    // per-litre word itself.
    s.cmbCowThevPrakar->setEditText(QString());
    drive::key(Qt::Key_Tab);
    EXPECT_FALSE(s.cmbCowThevPrakar->hasFocus());
    EXPECT_EQ(s.cmbCowThevPrakar->currentText(), kPerLitre);
}

} // namespace
} // namespace kovrel
