#pragma once

#include "core/screens/RunTimeState.h"
#include "feed/Cascades.h"
#include "members/MemberCascades.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTest>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace kovrel::test {

// A new installation with company 1 open: the delivered groups and accounts 1 to 10.
class AccountsTest : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        // An account's rename and delete reach the members and feed bills as in the program.
        members::registerCascades();
        feed::registerCascades();
        // The village list belongs in the accounts schema; a database without it gets it here.
        db().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS CityMaster (CompanyID INTEGER, CityName TEXT)"));
    }

    QVariant value(const QString& sql, const QVariantList& params = {}) { return db().scalar(sql, params); }
    qint64 count(const QString& table, const QString& where = QStringLiteral("1"), const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toLongLong();
    }

    // A plain account in the group named, written as another writer would.
    void addAccount(qint64 code, const QString& name, const QString& group = QStringLiteral("Indirect Expenses"),
                    double opening = 0, int company = 1)
    {
        db().exec(QStringLiteral("INSERT INTO AccountMaster (CompanyID, Ac_Gr_Code, Ac_Gr_Name, Ac_Code, Ac_Name, "
                                 "Ac_Op_Bal, Ac_Cl_Bal, Ac_Op_CrDr, Ac_Cl_CrDr, Ac_Gr_Base_Group, Ac_Gr_Statement, "
                                 "Ac_Gr_Location) SELECT ?, Gr_Code, Gr_Name, ?, ?, ?, ?, Gr_CrDr, Gr_CrDr, "
                                 "Gr_Base_Group, Gr_Statement, Gr_Location FROM GroupMaster WHERE Gr_Name = ?"),
                  {company, code, name, opening, opening, group});
    }
    void addJournal(qint64 drCode, const QString& drName, qint64 crCode, const QString& crName, double amount)
    {
        db().exec(QStringLiteral("INSERT INTO OtherPaymentReceipt (CompanyID, OPR_TransactionID, OPR_Date, "
                                 "OPR_DR_Code, OPR_DR_Name, OPR_CR_Code, OPR_CR_Name, OPR_Amount, OPR_VoucherType) "
                                 "VALUES (1, 1, '2026-12-01', ?, ?, ?, ?, ?, 'jana-la')"),
                  {drCode, drName, crCode, crName, amount});
    }
    void addMember(qint64 memberNo, qint64 thev, qint64 purchase, qint64 advance, qint64 feed, qint64 sale)
    {
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, AccThevNo, "
                                 "AccDudhPurchaseNo, AccAdvanceNo, AccKhadyaSaleNo, AccDudhSaleNo) "
                                 "VALUES (1, ?, 'gaNaoSa', ?, ?, ?, ?, ?)"),
                  {memberNo, thev, purchase, advance, feed, sale});
    }

    QStringList shownTexts()
    {
        QStringList texts;
        for (const auto& s : MessageService::shown())
            texts.append(s.text);
        return texts;
    }

    static void showScreen(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        (void)QTest::qWaitForWindowActive(&w, 1000);
        settle();
    }
    // Lets posted selections, lists and leave handlers run.
    static void settle()
    {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    }
    // Enters the field as the user does, replaces its text by typing, and stays in it.
    static void type(QWidget* field, const QString& text)
    {
        if (focused() != field) {
            field->setFocus(Qt::TabFocusReason);
            settle();
        }
        QWidget* target = QApplication::focusWidget();
        if (auto* c = qobject_cast<QComboBox*>(field); c && c->lineEdit())
            c->lineEdit()->selectAll();
        else if (auto* e = qobject_cast<QLineEdit*>(field))
            e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, text);
        settle();
    }
    // The key pressed where the focus is.
    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();
    }
    // Types into the field and presses Enter.
    static void enter(QWidget* field, const QString& text)
    {
        type(field, text);
        press(Qt::Key_Return);
    }
    // The field that has the focus; a combo box's open list stands for the box.
    static QWidget* focused()
    {
        for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (qobject_cast<QComboBox*>(w))
                return w;
        QWidget* w = QApplication::focusWidget();
        if (w && w->window() != QApplication::activeWindow())
            if (auto* c = qobject_cast<QComboBox*>(w->window()->parentWidget()))
                return c;
        return w;
    }
};

} // namespace kovrel::test
