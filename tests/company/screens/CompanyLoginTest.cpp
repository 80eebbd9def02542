#include "CompanyFixture.h"

#include "company/CompanyLogin.h"
#include "company/screens/frmPassWord.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "support/Modal.h"

#include <QTest>

using namespace kovrel;
using namespace kovrel::test;

namespace {

// Company 1 keeps a login: user "admin", password "S3cret".
class CompanyLogin : public CompanyTest {
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        for (const char* table : {"CompanyMaster", "CompanySelected"})
            db().exec(QStringLiteral("UPDATE %1 SET Security = 1, UserName = 'admin', PassWord = ?")
                          .arg(QLatin1String(table)),
                      {companylogin::hashPassword(QStringLiteral("S3cret"))});
    }
    // Answers the login screen that opens next as a user at the keyboard, then leaves it by Exit.
    static void answerLogin(const QString& user, const QString& password, int* un = nullptr, int* pw = nullptr)
    {
        onNextModal([=](QWidget* w) {
            auto* login = static_cast<frmPassWord*>(w);
            typeText(login->txtUserName, user);
            pressKey(login->txtUserName, Qt::Key_Return);
            QTest::qWait(20);
            typeText(login->txtPassWord, password);
            // Straight to Exit with the mouse: leaving the box is checked before the click.
            QTest::mouseClick(login->cmdExit, Qt::LeftButton);
            if (un)
                *un = login->UN;
            if (pw)
                *pw = login->PW;
        });
    }
};

TEST_F(CompanyLogin, StartUpOpensAProtectedCompanyOnlyAfterItsLogin)
{
    const struct {
        const char* user;
        const char* password;
        bool passes;
    } cases[] = {
        {"admin", "S3cret", true},   {" ADMIN ", "S3cret", true}, {"admin", "s3cret", false},
        {"admin", "S3cret ", false}, {"other", "S3cret", false},  {"admin", "", false},
    };
    for (const auto& c : cases) {
        resetRunTime();
        int un = -1, pw = -1;
        answerLogin(QString::fromLatin1(c.user), QString::fromLatin1(c.password), &un, &pw);
        EXPECT_EQ(startUp(), c.passes) << c.user << " / " << c.password;
        EXPECT_EQ(un == 1 && pw == 1, c.passes) << c.user << " / " << c.password;
    }
}

TEST_F(CompanyLogin, AProtectedCompanyWithoutItsLoginScreenDoesNotOpen)
{
    ScreenRegistry::remove(QStringLiteral("frmPassWord"));
    resetRunTime();
    EXPECT_FALSE(startUp());
}

TEST_F(CompanyLogin, AWrongUserNameKeepsTheFocusUntilExit)
{
    frmPassWord login;
    runtime().gLoginCompanyId = 1;
    onNextModal([&](QWidget*) {
        typeText(login.txtUserName, QStringLiteral("nobody"));
        pressKey(login.txtUserName, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), login.txtUserName);
        EXPECT_EQ(login.UN, 0);
        // Leaving the password box before a user name has passed goes back to the user name.
        login.txtPassWord->setFocus();
        QTest::qWait(20);
        pressKey(login.txtPassWord, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), login.txtUserName);
        QTest::mouseClick(login.cmdExit, Qt::LeftButton);
    });
    EXPECT_EQ(login.showModal(), int(QDialog::Rejected));
    EXPECT_EQ(login.PW, 0);
}

} // namespace
