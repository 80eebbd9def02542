#pragma once

#include "../accounts/screens/QuickVoucherFixture.h"

#include "accounts/Journal.h"
#include "advances/screens/MemberVoucherForm.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/ui/Controls.h"
#include "Screens.h"
#include "support/Modal.h"

#include <QTextDocument>
#include <functional>

namespace kovrel::test {

// The member voucher screens over a new installation (company 1, year 2026-2027, today 19/12/2026),
// with members whose deposit, advance and feed accounts are numbered 100, 200 and 300 plus the member.
class AdvancesTest : public QuickVoucherTest {
protected:
    void SetUp() override
    {
        QuickVoucherTest::SetUp();
        registerAllScreens();
        ReportOutput::setPrinterHook([this](QTextDocument& d) { printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPrinterHook({});
        QuickVoucherTest::TearDown();
    }

    static QString depositName(const QString& member) { return member + t(u"\u00b3zova\u00b4"); }
    static QString advanceName(const QString& member) { return member + t(u"\u00b3A^Dvhansaosa\u00b4"); }
    static QString feedName(const QString& member) { return member + t(u"\u00b3KaV iva\u00cbI\u00b4"); }

    // A member with its three accounts (each opening balance given), or with the links left empty.
    void member(qint64 no, const QString& name, double deposit = 0, double advance = 0, double feed = 0,
                bool linked = true)
    {
        addAccount(100 + no, depositName(name), QStringLiteral("zova"), deposit);
        addAccount(200 + no, advanceName(name), t(u"A^Dvhansaosa \u00b3yaoNao\u00b4"), advance);
        addAccount(300 + no, feedName(name), t(u"KaV iva\u00cbI \u00b3yaoNao\u00b4"), feed);
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address, AccThevNo, "
                                 "AccAdvanceNo, AccKhadyaSaleNo) VALUES (1, ?, ?, '9876543210', ?, ?, ?)"),
                  {no, name, linked ? QVariant(100 + no) : QVariant(), linked ? QVariant(200 + no) : QVariant(),
                   linked ? QVariant(300 + no) : QVariant()});
        db().exec(QStringLiteral("UPDATE AccountMaster SET MemberNo = ? WHERE Ac_Code IN (?, ?, ?)"),
                  {no, 100 + no, 200 + no, 300 + no});
    }

    // Opens the screen as the menu entry (or key) does, and runs body on it; closes it afterwards.
    void throughMenu(const MenuAction& a, const std::function<void(MemberVoucherForm&)>& body)
    {
        ASSERT_EQ(a.kind, MenuAction::OpenScreen);
        bool ran = false;
        onNextModal([&](QWidget* shown) {
            ran = true;
            auto* screen = qobject_cast<MemberVoucherForm*>(shown);
            ASSERT_TRUE(screen) << shown->objectName().toStdString();
            settle();
            body(*screen);
            if (screen->isVisible())
                screen->close();
        });
        EXPECT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
        EXPECT_TRUE(ran);
    }
    MenuAction entry(const char16_t* text, MenuList list = MenuList::MilkTransactions)
    {
        return MenuModel(MenuConditions::fromRunTime()).action(list, t(text));
    }

    // The balance the journal gives the account, its group's nature taken into account.
    double fromJournal(qint64 code)
    {
        return value(QStringLiteral(
                         "SELECT a.Ac_Op_Bal + CASE WHEN g.Gr_CrDr = 'CR' THEN -1 ELSE 1 END * "
                         "((SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_DR_Code = a.Ac_Code) - "
                         "(SELECT TOTAL(OPR_Amount) FROM OtherPaymentReceipt WHERE OPR_CR_Code = a.Ac_Code)) "
                         "FROM AccountMaster a JOIN GroupMaster g ON g.Gr_Name = a.Ac_Gr_Name WHERE a.Ac_Code = ?"),
                     {code})
            .toDouble();
    }
    QStringList printed;
};

} // namespace kovrel::test
