#include "AdvancesScreenFixture.h"

#include "advances/OlderVouchers.h"
#include "advances/screens/frmSelectInwards.h"
#include "platform/ui/MaskedEdit.h"

#include <ostream>

namespace kovrel {

void PrintTo(const SelectedVoucher& v, std::ostream* os)
{
    *os << v.tranNo << '@' << v.tranDate.toString(Qt::ISODate).toStdString() << (v.noneStored ? " none stored" : "");
}

namespace test {

namespace {

using namespace advances;

class VoucherPickListScreenTest : public AdvancesScreenTest {
protected:
    void header(int company, const QDate& d, int n, double amount = 10, const QString& type = kPaymentType)
    {
        db().exec(
            QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType, BillNo, Amount) "
                           "VALUES (?, ?, ?, ?, ']cala', ?)"),
            {company, d, n, type, amount});
    }
    // Opens the list as the voucher screen does, runs body on it once its rows are in, and returns its answer.
    std::optional<SelectedVoucher> openList(const std::function<void(frmSelectInwards&)>& body)
    {
        onNextModal([&](QWidget* shown) {
            auto* list = qobject_cast<frmSelectInwards*>(shown);
            ASSERT_TRUE(list);
            QTest::qWait(80);
            settle();
            body(*list);
        });
        return ScreenRegistry::ask<SelectedVoucher>(QStringLiteral("frmSelectInwards"), {});
    }
    static QStringList rows(frmSelectInwards& l)
    {
        QStringList out;
        for (int i = 0; i < l.ListViewInwards->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = l.ListViewInwards->topLevelItem(i);
            out << it->text(0) + "@" + it->text(1) + "=" + it->text(6);
        }
        return out;
    }
    static QString current(frmSelectInwards& l)
    {
        const QTreeWidgetItem* it = l.ListViewInwards->currentItem();
        return it ? it->text(0) + "@" + it->text(1) : QString();
    }
};

// The open company's advance vouchers by date and number; typing a number or a date selects the first row that
// matches, a date in part or nothing found leaves the selection; Enter on the list hands the pick back.
TEST_F(VoucherPickListScreenTest, OrderSearchesAndPick)
{
    header(1, QDate(2011, 4, 2), 3, 12.5);
    header(1, QDate(2011, 4, 1), 30);
    header(1, QDate(2011, 4, 1), 12);
    header(2, QDate(2011, 4, 1), 1);                              // another company's
    header(1, QDate(2011, 4, 1), 2, 10, QStringLiteral("jamaa")); // not an advance given
    const std::optional<SelectedVoucher> picked = openList([&](frmSelectInwards& l) {
        EXPECT_EQ(l.answer(), SelectedVoucher{}) << "nothing is answered before a pick";
        EXPECT_EQ(rows(l), (QStringList{"12@01/04/2011=10.00", "30@01/04/2011=10.00", "3@02/04/2011=12.50"}));
        EXPECT_EQ(drive::focused(), l.txtNo);
        struct Step {
            const char* name;
            QWidget* box;
            QString typed;
            QString selected;
        } steps[] = {
            {"a number alone", l.txtNo, "3", "30@01/04/2011"},
            {"a number found nowhere", l.txtNo, "7", "30@01/04/2011"},
            {"the number emptied", l.txtNo, "", "30@01/04/2011"},
            {"a date in part", l.MaskDate, "02/0", "30@01/04/2011"},
            {"a whole date", l.MaskDate, "02/04/2011", "3@02/04/2011"},
            {"a number within the date", l.txtNo, "3", "3@02/04/2011"},
        };
        for (const Step& s : steps) {
            drive::typeInto(s.box, s.typed);
            EXPECT_EQ(current(l), s.selected) << s.name;
        }
        l.ListViewInwards->setFocus();
        settle();
        drive::key(Qt::Key_Return);
        EXPECT_FALSE(l.isVisible());
    });
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->tranNo, 3);
    EXPECT_EQ(picked->tranDate, QDate(2011, 4, 2));
    EXPECT_FALSE(picked->noneStored);
}

// Esc after a search answers nothing; a company without advance vouchers answers "N" and the list closes itself.
TEST_F(VoucherPickListScreenTest, EscAndNoVouchers)
{
    header(1, QDate(2011, 4, 1), 5);
    header(2, QDate(2011, 4, 1), 6);
    const std::optional<SelectedVoucher> escaped = openList([&](frmSelectInwards& l) {
        drive::typeInto(l.txtNo, QStringLiteral("5"));
        drive::key(Qt::Key_Escape);
        EXPECT_FALSE(l.isVisible());
    });
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->tranNo, 0);
    EXPECT_FALSE(escaped->tranDate.isValid());
    EXPECT_FALSE(escaped->noneStored);

    runtime().gCompanyId = 3;
    const std::optional<SelectedVoucher> none =
        ScreenRegistry::ask<SelectedVoucher>(QStringLiteral("frmSelectInwards"), {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->noneStored);
    EXPECT_EQ(none->tranNo, 0);
}

// A pick is the run's last pick: a later list closed by Esc or by its exit button answers it again, and a
// company without vouchers answers "N" and keeps it.
TEST_F(VoucherPickListScreenTest, ThePickOfTheRunIsAnsweredUntilTheNextPick)
{
    header(1, QDate(2011, 4, 1), 5);
    header(1, QDate(2011, 4, 2), 6);
    const auto pick = [&](const QString& number) {
        return openList([&](frmSelectInwards& l) {
            drive::typeInto(l.txtNo, number);
            l.ListViewInwards->setFocus();
            settle();
            drive::key(Qt::Key_Return);
        });
    };
    const auto escape = [&] { return openList([](frmSelectInwards&) { drive::key(Qt::Key_Escape); }); };
    const SelectedVoucher five{5, QDate(2011, 4, 1)};
    EXPECT_EQ(pick(QStringLiteral("5")), five);
    EXPECT_EQ(escape(), five);
    EXPECT_EQ(openList([](frmSelectInwards& l) { drive::click(l.cmdExit); }), five);
    EXPECT_EQ(pick(QStringLiteral("6")), (SelectedVoucher{6, QDate(2011, 4, 2)}));
    EXPECT_EQ(escape(), (SelectedVoucher{6, QDate(2011, 4, 2)}));
    runtime().gCompanyId = 3;
    EXPECT_EQ(ScreenRegistry::ask<SelectedVoucher>(QStringLiteral("frmSelectInwards"), {}),
              (SelectedVoucher{6, QDate(2011, 4, 2), true}));
}

} // namespace

} // namespace test
} // namespace kovrel
