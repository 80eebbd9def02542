/*
 * Checks that a 300-character name is cut when it is typed, and that once stored it does not push
 * a screen wider than 1366 pixels. Each test starts from a newly made, started installation and
 * drives real widgets with clicks and keys, mostly sent to whichever widget has the focus. The
 * second test writes the name straight to storage, then takes a table of screens through the same
 * steps: open, show the record, measure, close.
 */
#include "accounts/screens/frmAccountMaster.h"
#include "members/Members.h"
#include "members/screens/frmCustomers.h"
#include "members/screens/frmMemOpBal.h"
#include "members/screens/frmMemberBalance.h"
#include "members/screens/frmMembers.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace kovrel::test {

namespace {

constexpr int kScreenWidth = 1366;

class LongTextsTest : public InstallationTest {
protected:
    // A fatal failure of startUp() here makes GoogleTest skip the test body, so no screen is
    // opened on an installation that did not start.
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
};

// A name far longer than any column, stored as an older program may have left it.
const QString kLongName = QString(300, QLatin1Char('k'));

} // namespace

// A 300-character name typed into a name box is cut to the column's length.
TEST_F(LongTextsTest, ANameTypedIsCutToTheColumnsLength)
{
    frmMembers s;
    showScreen(s);
    QTest::mouseClick(s.cmdAdd, Qt::LeftButton);
    settle();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    // An editable combo box can leave the focus in its inner line edit, so a focused child counts
    // as well as the combo itself. Without this check the name could be typed into another box.
    ASSERT_TRUE(s.ComboMemberName->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == s.ComboMemberName);
    QTest::keyClicks(QApplication::focusWidget(), kLongName);
    EXPECT_EQ(s.ComboMemberName->currentText().size(), 40);
    // Any other box takes at most its column's length too.
    EXPECT_EQ(s.txtMemberNo->maxLength(), 4);
    // QLineEdit allows 32767 characters unless told otherwise, so this also fails if the box was
    // given no limit at all.
    EXPECT_LE(s.txtBankAccountNo->maxLength(), 50);
}

// Screens showing a member and accounts with a 300-character name stay within the screen.
TEST_F(LongTextsTest, ALongStoredNameNeverWidensAScreen)
{
    members::MemberEntry e;
    e.memberNo = 1;
    e.memberName = kLongName;
    e.animal = QStringLiteral("gaaya");
    e.paymentType = QStringLiteral("raoK");
    e.memberType = QStringLiteral("]%padk va g`aahk");
    // Stored without going through a name box, so all 300 characters are kept. Number 1 is what
    // the screens below are asked for.
    ASSERT_TRUE(members::addMember(db(), 1, e));
    db().exec(QStringLiteral("INSERT INTO CustomersMaster (CompanyId, CustomerNo, CustomerName) VALUES (1, 1, ?)"),
              {kLongName});

    struct Case {
        const char* screen;
        // A factory, so that each form is built only at its turn, after the one before it has been
        // destroyed.
        std::function<std::unique_ptr<Form>()> make;
        std::function<void(Form&)> show; // shows the member, as a user would
    };
    const auto byNumber = [](QLineEdit* number) {
        number->setFocus();
        // With everything selected, the typed 1 replaces a number already in the box; otherwise 0
        // would become 01 or 10.
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("1"));
        QTest::keyClick(number, Qt::Key_Return);
        settle();
    };
    const Case cases[] = {
        {"frmMembers", [] { return std::make_unique<frmMembers>(); },
         [](Form& f) {
             // The cast holds because the factory in the same row makes a frmMembers; the two
             // lambdas of a row must name the same class.
             auto& s = static_cast<frmMembers&>(f);
             QTest::mouseClick(s.cmdMod, Qt::LeftButton);
             settle();
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             settle();
         }},
        {"frmMemOpBal", [] { return std::make_unique<frmMemOpBal>(); },
         [byNumber](Form& f) { byNumber(static_cast<frmMemOpBal&>(f).TxtCRCode); }},
        {"frmMemberBalance", [] { return std::make_unique<frmMemberBalance>(); },
         [byNumber](Form& f) { byNumber(static_cast<frmMemberBalance&>(f).TxtCRCode); }},
        {"frmCustomers", [] { return std::make_unique<frmCustomers>(); },
         [](Form& f) {
             auto& s = static_cast<frmCustomers&>(f);
             QTest::mouseClick(s.cmdMod, Qt::LeftButton);
             settle();
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
             settle();
         }},
        {"frmAccountMaster", [] { return std::make_unique<frmAccountMaster>(); }, [](Form&) {}},
    };
    for (const Case& c : cases) {
        MessageService::setBatchMode(true);
        std::unique_ptr<Form> s = c.make();
        showScreen(*s);
        c.show(*s);
        settle();
        // The three widths can differ: the least the layout accepts, what it would like, and what
        // the shown window really has.
        EXPECT_LE(s->minimumSizeHint().width(), kScreenWidth) << c.screen;
        EXPECT_LE(s->sizeHint().width(), kScreenWidth) << c.screen;
        EXPECT_LE(s->width(), kScreenWidth) << c.screen;
        QTest::keyClick(s.get(), Qt::Key_Escape);
        settle();
    }
}

} // namespace kovrel::test
