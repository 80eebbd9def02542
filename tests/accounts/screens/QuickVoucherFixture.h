/*
 * Opens the quick voucher screens the way a user does, through the main menu and by keyboard, and
 * hands the opened screen to the test's own code. The fixture adds three accounts to the base
 * installation and collects the text of each previewed document. Opening a screen nests one step
 * in another: the key that chooses the menu line returns once the modal screen is closed, so the
 * test body runs inside that key press. Keys go to whatever has the focus, hence the repeated
 * settling and activating between them.
 */
#pragma once

#include "AccountsFixture.h"

#include "accounts/screens/AccountsScreens.h"
#include "accounts/Journal.h"
#include "accounts/screens/QuickVoucherForm.h"
#include "core/screens/MainMenuFrm.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmAppDate.h"
#include "platform/reporting/ReportOutput.h"
#include "support/Modal.h"
#include "support/Screens.h"
#include "support/HandOvers.h"

#include <QListWidget>
#include <QTextDocument>
#include <functional>
#include <memory>

namespace kovrel::test {

// Takes a zero-terminated u"" literal, since no length is passed on.
inline QString t(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The quick voucher screens over a new installation (company 1, year 2026-2027, today 19/12/2026).
class QuickVoucherTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        registerAccountsScreens();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        // Account 11 opens at 100, account 12 has no opening and account 13 is a bank with 5000.
        // The next free code is therefore 14, which the tests count on.
        addAccount(11, QStringLiteral("daUQa vaahtUk"), QStringLiteral("Indirect Expenses"), 100);
        addAccount(12, QStringLiteral("ivaja ibala"), QStringLiteral("Indirect Expenses"));
        addAccount(13, QStringLiteral("isa^DIsaIsaI baÐk"), QStringLiteral("Bank"), 5000);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        // The menu is a member and would otherwise outlive the base fixture's TearDown, so it is
        // destroyed first.
        m_menu.reset();
        AccountsTest::TearDown();
    }

    // Opens the line of the menu's quick voucher list and runs body on the screen it opens; the
    // screen is closed afterwards when body left it open.
    void throughMenu(int line, const std::function<void(QuickVoucherForm&)>& body)
    {
        // The menu brings up the date screen by itself, so its handler must be in place before the
        // menu is shown. It leaves that screen by its exit button.
        onNextModal([](QWidget* w) { QTest::mouseClick(static_cast<frmAppDate*>(w)->cmdExit, Qt::LeftButton); });
        // Assigning a new menu destroys the one before, so a test may come through here several
        // times in a loop.
        m_menu = std::make_unique<MainMenuFrm>();
        m_menu->show();
        m_menu->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_menu.get()));
        settleMenu();
        chooseInMenu(t(u"vha]car"));
        ASSERT_TRUE(m_menu->LstVouchers->isVisible());
        // The line counts from 0 and is reached with Down alone, so it must be a row of the list
        // and not lie above the current one.
        while (m_menu->LstVouchers->currentRow() < line)
            menuKey(Qt::Key_Down);
        bool ran = false;
        // The lambda may refer to local variables because it runs while the Return below is still
        // being handled.
        onNextModal([&](QWidget* w) {
            ran = true;
            auto* screen = qobject_cast<QuickVoucherForm*>(w);
            ASSERT_TRUE(screen) << w->objectName().toStdString();
            settle();
            body(*screen);
            // A modal screen left open would keep the Return below from coming back.
            if (screen->isVisible())
                screen->close();
        });
        menuKey(Qt::Key_Return);
        // Without this, a menu line that opened nothing would pass with none of the body's checks
        // carried out.
        EXPECT_TRUE(ran);
    }

    // A screen made as an opener that hands over only the kind would make it (tests of one rule).
    template <typename T>
    std::unique_ptr<T> screenFor(const QString& kind)
    {
        // The screen has no parent and belongs to the caller; the menu plays no part.
        return std::make_unique<T>(nullptr, voucherKindOf(kind));
    }

    // Leaving the date sends the focus to the party's code box: a field is entered again after it.
    static void type(QWidget* field, const QString& text)
    {
        // The first attempt may be diverted when the date is left, and the second then holds. The
        // loop ends as soon as the field has the focus.
        for (int i = 0; i < 2 && drive::focused() != field; ++i) {
            field->setFocus(Qt::TabFocusReason);
            settle();
        }
        drive::typeInto(field, text);
    }
    static void enter(QWidget* field, const QString& text)
    {
        type(field, text);
        drive::key(Qt::Key_Return);
    }

    // The default condition "1" is true for each row, so rows() counts the whole table. Values for
    // question marks in the condition go into p.
    qint64 rows(const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return count(QStringLiteral("OtherPaymentReceipt"), where, p);
    }
    // Reads the balance kept in the account's row, not one added up from the vouchers. A credit
    // lowers it: account 12, with no opening, stands at -750 after 750 was received from it.
    double stored(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
    }
    // A voucher written as another writer would (a posting, another screen).
    void post(const QDate& date, qint64 number, qint64 dr, qint64 cr, double amount, const QString& type,
              qint64 purchaseId = 0, const QString& documentType = {})
    {
        // The names are read from the chart so that they agree with the codes, and the company is
        // fixed at 1. A purchase id or a document type marks the row as belonging to a document,
        // which the voucher screens refuse to recall.
        JournalRow r;
        r.companyId = 1;
        r.number = number;
        r.date = date;
        r.drCode = dr;
        r.drName = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?"), {dr}).toString();
        r.crCode = cr;
        r.crName = value(QStringLiteral("SELECT Ac_Name FROM AccountMaster WHERE Ac_Code = ?"), {cr}).toString();
        r.amount = amount;
        r.voucherType = type;
        r.purchaseId = purchaseId;
        r.documentType = documentType;
        Journal::insertVoucher(db(), r);
    }

    QStringList previewed;

private:
    void settleMenu()
    {
        QCoreApplication::processEvents();
        // A closed modal screen can leave the menu without the activation, and then no widget has
        // the focus for the next key. The second round of events lets the activation take effect.
        if (m_menu && m_menu->isVisible() && !m_menu->isActiveWindow()) {
            m_menu->activateWindow();
            (void)QTest::qWaitForWindowActive(m_menu.get());
        }
        QCoreApplication::processEvents();
    }
    void menuKey(Qt::Key k)
    {
        // Settling before the key makes sure there is a focus widget to send it to; settling after
        // it lets the caller see its effect.
        settleMenu();
        QTest::keyClick(QApplication::focusWidget(), k);
        settleMenu();
    }
    void chooseInMenu(const QString& entry)
    {
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        // A failed assertion here leaves just this helper. The caller notices by checking that the
        // voucher list is visible.
        ASSERT_TRUE(list);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        const int target = list->row(found.first());
        while (list->currentRow() < target)
            menuKey(Qt::Key_Down);
        menuKey(Qt::Key_Return);
    }

    std::unique_ptr<MainMenuFrm> m_menu;
};

} // namespace kovrel::test
