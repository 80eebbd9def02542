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
    // Answers the login screen that opens next as a user at the keyboard, then leaves it by Exit; tells
    // what the screen answered and the title it showed.
    static void answerLogin(const QString& user, const QString& password, bool* passed = nullptr,
                            QString* title = nullptr)
    {
        onNextModal([=](QWidget* w) {
            auto* login = static_cast<frmPassWord*>(w);
            typeText(login->txtUserName, user);
            pressKey(login->txtUserName, Qt::Key_Return);
            QTest::qWait(20);
            typeText(login->txtPassWord, password);
            // Straight to Exit with the mouse: leaving the box is checked before the click.
            QTest::mouseClick(login->cmdExit, Qt::LeftButton);
            if (passed)
                *passed = login->answer().passed;
            if (title)
                *title = login->lblFormTitle->text();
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
        bool passed = !c.passes;
        QString title;
        answerLogin(QString::fromLatin1(c.user), QString::fromLatin1(c.password), &passed, &title);
        EXPECT_EQ(startUp(), c.passes) << c.user << " / " << c.password;
        EXPECT_EQ(passed, c.passes) << c.user << " / " << c.password;
        EXPECT_EQ(title, QStringLiteral("  ") + runtime().gCompanyName);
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
    HandOver company;
    company.company = 1;
    login.takeHandOver(company);
    onNextModal([&](QWidget*) {
        typeText(login.txtUserName, QStringLiteral("nobody"));
        pressKey(login.txtUserName, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), login.txtUserName);
        // Leaving the password box before a user name has passed goes back to the user name.
        login.txtPassWord->setFocus();
        QTest::qWait(20);
        pressKey(login.txtPassWord, Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(QApplication::focusWidget(), login.txtUserName);
        QTest::mouseClick(login.cmdExit, Qt::LeftButton);
    });
    EXPECT_EQ(login.showModal(), int(QDialog::Rejected));
    EXPECT_FALSE(login.answer().passed);
}

} // namespace
