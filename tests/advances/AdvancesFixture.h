#pragma once

#include "../accounts/AccountsFixture.h"

#include "accounts/Journal.h"
#include "advances/MemberVoucherForm.h"
#include "core/MainMenu.h"
#include "core/ScreenRegistry.h"
#include "platform/reporting/ReportOutput.h"
#include "Screens.h"
#include "support/Modal.h"

#include <QTextDocument>
#include <functional>

namespace kovrel::test {

inline QString w(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The member voucher screens over a new installation (company 1, year 2026-2027, today 19/12/2026),
// with members whose deposit, advance and feed accounts are numbered 100, 200 and 300 plus the member.
class AdvancesTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        registerAllScreens();
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
        ReportOutput::setPrinterHook([this](QTextDocument& d) { printed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        ReportOutput::setPrinterHook({});
        AccountsTest::TearDown();
    }

    static QString depositName(const QString& member) { return member + w(u"\u00b3zova\u00b4"); }
    static QString advanceName(const QString& member) { return member + w(u"\u00b3A^Dvhansaosa\u00b4"); }
    static QString feedName(const QString& member) { return member + w(u"\u00b3KaV iva\u00cbI\u00b4"); }

    // A member with its three accounts (each opening balance given), or with the links left empty.
    void member(qint64 no, const QString& name, double deposit = 0, double advance = 0, double feed = 0,
                bool linked = true)
    {
        addAccount(100 + no, depositName(name), QStringLiteral("zova"), deposit);
        addAccount(200 + no, advanceName(name), w(u"A^Dvhansaosa \u00b3yaoNao\u00b4"), advance);
        addAccount(300 + no, feedName(name), w(u"KaV iva\u00cbI \u00b3yaoNao\u00b4"), feed);
        db().exec(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, Address, AccThevNo, "
                                 "AccAdvanceNo, AccKhadyaSaleNo) VALUES (1, ?, ?, '9876543210', ?, ?, ?)"),
                  {no, name, linked ? QVariant(100 + no) : QVariant(), linked ? QVariant(200 + no) : QVariant(),
                   linked ? QVariant(300 + no) : QVariant()});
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
        return MenuModel(MenuConditions::fromRunTime()).action(list, w(text));
    }

    qint64 rows(const QString& where = QStringLiteral("1"), const QVariantList& p = {})
    {
        return count(QStringLiteral("OtherPaymentReceipt"), where, p);
    }
    double stored(qint64 code)
    {
        return value(QStringLiteral("SELECT Ac_Cl_Bal FROM AccountMaster WHERE Ac_Code = ?"), {code}).toDouble();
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
    // A voucher written as another writer would.
    void post(qint64 number, qint64 dr, qint64 cr, double amount, const QString& type, qint64 billNo = 0,
              const QDate& date = QDate(2026, 12, 19))
    {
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
        r.billNo = billNo;
        Journal::insertVoucher(db(), r);
    }

    QStringList previewed;
    QStringList printed;
};

} // namespace kovrel::test
