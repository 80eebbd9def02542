#include "../PaymentFixture.h"

#include "Screens.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/StartUp.h"
#include "platform/ui/Colours.h"
#include "platform/ui/MessageService.h"
#include "previous-edition/screens/frmNewMilkPayment.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>

namespace kovrel::test {

namespace {

using namespace previous;

// The program started on a new installation with company 1 open and ten-day payment periods.
class Started : public InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
        runtime().gPaymentDuration = QStringLiteral("10 idvasa");
        registerAllScreens();
    }
};

// Member 5 of the hand-worked payment: ten days of cow and buffalo milk, an advance before the period part
// repaid, an advance and feed in it with a repayment, a fixed deduction of 10.
class PaymentScreenTest : public PaymentData<Started> {
protected:
    void SetUp() override
    {
        PaymentData<Started>::SetUp();
        member(5, QStringLiteral("gaNaoSa"), 100, 5, 6, 1800);
        pourings(5, day(1), day(10), 4.5, 3.25);
        advance(5, day(15, 11), words::kAdvance, 1000);
        repaid(5, day(25, 11), 200);
        advance(5, day(3), words::kAdvance, 500);
        advance(5, day(3), words::kFeed, 300);
        repaid(5, day(5), 100);
        settings(0.5, 0.75, 10, QStringLiteral("PayIt"));
        db().exec(QStringLiteral("INSERT INTO InstallmentTable (MemberNo, Kapat) VALUES (5, 600)"));
        db().exec(QStringLiteral("INSERT INTO InstallmentTable1 (MemberNo, CowDKapat, BuffDKapat) VALUES (5, 1, 2)"));
    }
    void choose(frmNewMilkPayment& s, const QString& type)
    {
        s.cmbPaymentType->setFocus(Qt::TabFocusReason);
        settle();
        s.cmbPaymentType->setCurrentText(type);
        drive::key(Qt::Key_Return);
    }
    // The one-member page in new mode, the period and the member typed and left.
    void newPayment(frmNewMilkPayment& s, const QString& memberNo)
    {
        choose(s, QStringLiteral("ek maombar"));
        EXPECT_EQ(drive::focused(), s.cmdCalculate);
        drive::key(Qt::Key_Return);
        EXPECT_FALSE(s.Frame1->isVisible());
        EXPECT_EQ(drive::focused(), s.CmdNew);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.MaskFromDate);
        drive::enter(QStringLiteral("01122026"));
        EXPECT_EQ(s.MaskToDate->legacyText(), QStringLiteral("10/12/2026"));
        EXPECT_EQ(drive::focused(), s.MaskBillDate);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("1"));
        drive::enter(s.txtMemberNo, memberNo);
    }
};

// One member by keys: the shown figures, and what the save stores, equal the hand-worked payment under
// deposits by settings or by list, the installment cap, and an advance typed lower than the due.
TEST_F(PaymentScreenTest, OneMemberByKeysStoresTheHandWorkedPayment)
{
    struct Case {
        const char* name;
        bool byList, cap;
        QString typedAdvance; // empty: the due is kept
        QString cow, buff, due, kapat, payment;
        double stored[4];  // Kapat, NetAmount, CurrentBalance, recovery
        double figures[4]; // closing balance, cow and buffalo deposit, outstanding advance
    } cases[] = {
        {"by settings",
         false,
         false,
         {},
         "22.50",
         "24.38",
         "1510.00",
         "1556.88",
         "1255.62",
         {1556.88, 1255.62, 0, 1500},
         {307.5, 27.5, 30.38, 290}},
        {"by list, capped",
         true,
         true,
         {},
         "45.00",
         "65.00",
         "610.00",
         "720.00",
         "2092.50",
         {720, 2092.5, 0, 600},
         {-1492.5, 50, 71, 1190}},
        {"advance typed lower",
         false,
         false,
         QStringLiteral("1000"),
         "22.50",
         "24.38",
         "1510.00",
         "1046.88",
         "1765.62",
         {1046.88, 1765.62, 510, 990},
         {-712.5, 27.5, 30.38, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"MilkPayments", "MilkPaymentsDetails"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        db().exec(QStringLiteral("DELETE FROM AdvanceReceipt WHERE AdvanceType = 'Uchal Kapat'"));
        db().exec(
            QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 100, CowClosingThev = 5, BuffClosingThev = 6, "
                           "ClosingUchal = 1800"));
        db().exec(QStringLiteral("UPDATE CompanySelected SET CostCenter = ?"), {c.cap ? 1 : 0});
        frmNewMilkPayment s;
        showScreen(s);
        EXPECT_EQ(s.chkInstallment->isChecked(), c.cap);
        if (c.byList)
            s.chkInstallment1->setChecked(true);
        newPayment(s, QStringLiteral("5"));
        EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("gaNaoSa"));
        EXPECT_EQ(s.txtCowlitres->text(), QStringLiteral("45.000"));
        EXPECT_EQ(s.txtBufflitres->text(), QStringLiteral("32.500"));
        EXPECT_EQ(s.txtTotalMilkPurchaseAmount->text(), QStringLiteral("2812.50"));
        EXPECT_EQ(s.txtCowDepositkapat->text(), c.cow);
        EXPECT_EQ(s.txtBuffDep0sitKapat->text(), c.buff);
        EXPECT_EQ(s.lblUchalAmount->text(), c.due);
        EXPECT_EQ(s.DataGridUchals->rows(), 4);
        ASSERT_EQ(s.DataGrid1->rows(), 20);
        EXPECT_EQ(s.DataGrid1->text(0, 0), QStringLiteral("01/12/26"));
        if (!c.typedAdvance.isEmpty())
            drive::enter(s.txtUchal, c.typedAdvance);
        EXPECT_EQ(s.lblKapat->text(), c.kapat);
        EXPECT_EQ(s.txtTotalPayment->text(), c.payment);

        MessageService::queueAnswer(true);
        drive::click(s.CmdNew);
        EXPECT_EQ(s.CmdNew->text(), QStringLiteral("&navaIna"));
        const auto r = db().record(QStringLiteral("SELECT Kapat, NetAmount, CurrentBalance FROM MilkPayments"));
        ASSERT_TRUE(r);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(r->value(i).toDouble(), c.stored[i]) << i;
        EXPECT_DOUBLE_EQ(
            value(QStringLiteral("SELECT Amount FROM AdvanceReceipt WHERE AdvanceType = 'Uchal Kapat'")).toDouble(),
            c.stored[3]);
        const auto m =
            db().record(QStringLiteral("SELECT ClosingBalance, CowClosingThev, BuffClosingThev, ClosingUchal "
                                       "FROM MembersMaster WHERE MemberNo = 5"));
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(m->value(i).toDouble(), c.figures[i]) << i;
    }
}

// A from date or bill date typed after the member was worked out clears his figures; the save stores nothing
// and says why until the member box is left again, and then the figures of the dates shown.
TEST_F(PaymentScreenTest, DatesTypedAfterWorkingOutClearTheFigures)
{
    struct Case {
        const char* name;
        bool fromDate;
        QString typed;
        QString billDate; // of the payment stored once the member is worked out again; empty: none (no milk)
    } cases[] = {
        {"from date", true, QStringLiteral("11122026"), {}},
        {"bill date", false, QStringLiteral("12122026"), QStringLiteral("2026-12-12")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(QStringLiteral("DELETE FROM MilkPayments"));
        frmNewMilkPayment s;
        showScreen(s);
        newPayment(s, QStringLiteral("5"));
        ASSERT_EQ(s.txtCowlitres->text(), QStringLiteral("45.000"));
        drive::typeInto(c.fromDate ? s.MaskFromDate : s.MaskBillDate, c.typed);
        for (const QLineEdit* b : {s.txtCowlitres, s.txtBufflitres, s.txtTotalMilkPurchaseAmount, s.txtUchal,
                                   s.txtCowDepositkapat, s.txtTotalPayment})
            EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString() << " " << b->text().toStdString();
        EXPECT_TRUE(s.lblUchalAmount->text().isEmpty());
        EXPECT_EQ(s.DataGridUchals->rows(), 0);
        EXPECT_EQ(s.DataGrid1->rows(), 0);

        // Saved straight from the date box: the member box is not left again.
        const qsizetype told = MessageService::shown().size();
        MessageService::queueAnswer(true);
        drive::click(s.CmdNew);
        EXPECT_EQ(count(QStringLiteral("MilkPayments")), 0);
        ASSERT_EQ(MessageService::shown().size(), told + 1); // told, not asked
        EXPECT_EQ(MessageService::shown().last().text, otherPeriodMessage(5));
        EXPECT_EQ(drive::focused(), s.txtMemberNo);
        MessageService::reset();
        MessageService::setBatchMode(true);

        drive::enter(s.txtMemberNo, QStringLiteral("5"));
        if (c.billDate.isEmpty()) {
            ASSERT_FALSE(MessageService::shown().isEmpty());
            EXPECT_EQ(MessageService::shown().last().text, noMilkMessage(5));
            continue;
        }
        EXPECT_EQ(s.txtCowlitres->text(), QStringLiteral("45.000"));
        MessageService::queueAnswer(true);
        drive::click(s.CmdNew);
        const auto r = db().record(QStringLiteral("SELECT PaymentDate, FromDate, LitersCow FROM MilkPayments"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->value(0).toString(), c.billDate);
        EXPECT_EQ(r->value(1).toString(), QStringLiteral("2026-12-01"));
        EXPECT_DOUBLE_EQ(r->value(2).toDouble(), 45);
    }
}

// A date refused on leaving takes the focus back with its whole text selected, so the next date typed replaces
// it: the period's from date on both pages and the bill date.
TEST_F(PaymentScreenTest, ARefusedDateIsSelectedWhole)
{
    struct Case {
        const char* name;
        bool range;
        bool billDate;
        QString refused, accepted;
    } cases[] = {
        {"from date", false, false, QStringLiteral("05122026"), QStringLiteral("01122026")},
        {"bill date", false, true, QStringLiteral("31022026"), QStringLiteral("10122026")},
        {"range from date", true, false, QStringLiteral("05122026"), QStringLiteral("01122026")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmNewMilkPayment s;
        showScreen(s);
        MaskedEdit* box = nullptr;
        if (c.range) {
            choose(s, QStringLiteral("Anaok maombasa-"));
            box = s.maskFromDate1;
        } else {
            choose(s, QStringLiteral("ek maombar"));
            drive::key(Qt::Key_Return);
            drive::key(Qt::Key_Return);
            ASSERT_EQ(drive::focused(), s.MaskFromDate);
            if (c.billDate) {
                drive::enter(QStringLiteral("01122026"));
                ASSERT_EQ(drive::focused(), s.MaskBillDate);
            }
            box = c.billDate ? s.MaskBillDate : s.MaskFromDate;
        }
        ASSERT_EQ(drive::focused(), box);
        drive::enter(c.refused);
        ASSERT_EQ(drive::focused(), box);
        EXPECT_EQ(box->selectedText(), box->text());
        drive::enter(c.accepted);
        EXPECT_NE(drive::focused(), box);
        EXPECT_EQ(box->legacyText(),
                  QStringLiteral("%1/%2/%3").arg(c.accepted.left(2), c.accepted.mid(2, 2), c.accepted.mid(4)));
    }
}

// Milk poured at a rate of 0 is worked out to an amount of 0 and saved as any other payment: asked, then
// stored, or refused when the deposits leave less than nothing.
TEST_F(PaymentScreenTest, AMilkAmountOfZeroIsAskedAndSaved)
{
    member(8, QStringLiteral("rama"));
    pouring(8, day(2), QStringLiteral("sakaL"), words::kCow, 5, 0);
    struct Case {
        double cowDeposit;
        qint64 stored;
        QString told; // the message after the question; empty: none
    } cases[] = {{0, 1, {}}, {0.5, 0, negativeNetMessage(8)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cowDeposit);
        db().exec(QStringLiteral("DELETE FROM MilkPayments"));
        settings(c.cowDeposit, 0, 0, QStringLiteral("PayIt"));
        frmNewMilkPayment s;
        showScreen(s);
        newPayment(s, QStringLiteral("8"));
        ASSERT_EQ(s.txtCowlitres->text(), QStringLiteral("5.000"));
        EXPECT_EQ(s.txtTotalMilkPurchaseAmount->text(), QStringLiteral("0.00"));
        const qsizetype told = MessageService::shown().size();
        MessageService::queueAnswer(true);
        drive::click(s.CmdNew);
        ASSERT_GT(MessageService::shown().size(), told);
        EXPECT_EQ(MessageService::shown()[told].text, QStringLiteral("Are You Sure to Save ?"));
        EXPECT_EQ(MessageService::shown().size(), told + (c.told.isEmpty() ? 1 : 2));
        if (!c.told.isEmpty()) {
            EXPECT_EQ(MessageService::shown().last().text, c.told);
        }
        EXPECT_EQ(count(QStringLiteral("MilkPayments"), QStringLiteral("MemberNo = 8 AND Liters = 5 AND Amount = 0")),
                  c.stored);
    }
}

// An advance typed above the due takes the due back and keeps the focus; one above milk less deposits is cut
// to it.
TEST_F(PaymentScreenTest, AdvanceCheckOnLeaving)
{
    advance(5, day(4), words::kAdvance, 5000); // a due above the milk
    frmNewMilkPayment s;
    showScreen(s);
    newPayment(s, QStringLiteral("5"));
    EXPECT_EQ(s.lblUchalAmount->text(), QStringLiteral("6510.00"));
    EXPECT_EQ(s.txtUchal->text(), QStringLiteral("2765.62")); // milk less deposits
    EXPECT_EQ(s.txtTotalPayment->text(), QStringLiteral("0.00"));
    drive::enter(s.txtUchal, QStringLiteral("7000"));
    EXPECT_EQ(s.txtUchal->text(), QStringLiteral("6510.00"));
    EXPECT_EQ(drive::focused(), s.txtUchal);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.txtUchal->text(), QStringLiteral("2765.62"));
    EXPECT_EQ(s.txtTotalPayment->text(), QStringLiteral("0.00"));
}

// Delete mode loads the member's payment of the period and the second press undoes all the save wrote.
TEST_F(PaymentScreenTest, DeleteByKeysUndoesThePayment)
{
    const QStringList before = snapshot();
    {
        frmNewMilkPayment s;
        showScreen(s);
        newPayment(s, QStringLiteral("5n"));
        MessageService::queueAnswer(true);
        drive::click(s.CmdNew);
    }
    ASSERT_EQ(count(QStringLiteral("MilkPayments")), 1);
    frmNewMilkPayment s;
    showScreen(s);
    choose(s, QStringLiteral("ek maombar"));
    drive::key(Qt::Key_Return);
    drive::click(s.CmdDelete);
    EXPECT_EQ(s.CmdDelete->text(), QStringLiteral("&KaoDa"));
    EXPECT_EQ(drive::focused(), s.MaskFromDate);
    drive::enter(QStringLiteral("01122026"));
    drive::enter(s.txtMemberNo, QStringLiteral("5"));
    EXPECT_EQ(s.txtBillNo->text(), QStringLiteral("1"));
    EXPECT_EQ(s.txtNetPayable->text(), QStringLiteral("1255.62"));
    EXPECT_EQ(drive::focused(), s.CmdDelete);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(snapshot(), before);
}

// The run from the range page: members with gaps and one without milk, its progress, totals and grids; a
// second run names the members already paid once, in one message.
TEST_F(PaymentScreenTest, RunFromTheScreenShowsItsProgressAndTotals)
{
    for (qint64 n : {1, 2, 7})
        member(n, QStringLiteral("maombar %1").arg(n));
    pourings(1, day(1), day(10), 1, 0);
    pourings(2, day(1), day(10), 2, 0);
    const auto run = [&](frmNewMilkPayment& s) {
        choose(s, QStringLiteral("Anaok maombasa-"));
        EXPECT_EQ(drive::focused(), s.maskFromDate1);
        drive::enter(QStringLiteral("01122026"));
        EXPECT_EQ(s.MaskToDate1->legacyText(), QStringLiteral("10/12/2026"));
        EXPECT_EQ(s.MaskBillDate1->legacyText(), QStringLiteral("10/12/2026"));
        drive::key(Qt::Key_Return);
        drive::enter(s.txtFromAc, QStringLiteral("1"));
        EXPECT_EQ(s.txtToAc->text(), QStringLiteral("7"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.cmdCalculate);
        drive::key(Qt::Key_Return);
    };
    frmNewMilkPayment s;
    showScreen(s);
    run(s);
    EXPECT_TRUE(s.ProgressBar1->isVisible());
    EXPECT_EQ(s.ProgressBar1->maximum(), 8);
    EXPECT_EQ(s.ProgressBar1->value(), 8);
    EXPECT_EQ(s.Label43->text(), QStringLiteral("pomaonT kaZNyaacaI p`aosaosa saMplaI."));
    EXPECT_EQ(s.DataGridPayment->rows(), 3); // 1, 2 and 5
    EXPECT_EQ(s.DataGridMembers->rows(), 1); // 7 poured nothing
    EXPECT_EQ(s.DataGridMembers->value(0, 0).toLongLong(), 7);
    EXPECT_EQ(s.lblLiters->text(), QStringLiteral("107.500")); // 10 + 20 + 77.5
    EXPECT_TRUE(s.cmdCalculate->isEnabled());
    EXPECT_EQ(drive::focused(), s.cmbPaymentType);
    QList<qint64> bills;
    for (const QSqlRecord& r : db().records(QStringLiteral("SELECT TranId FROM MilkPayments ORDER BY MemberNo")))
        bills << r.value(0).toLongLong();
    EXPECT_EQ(bills, (QList<qint64>{1, 2, 3}));

    const qsizetype told = MessageService::shown().size();
    run(s);
    EXPECT_EQ(count(QStringLiteral("MilkPayments")), 3);
    ASSERT_EQ(MessageService::shown().size(), told + 1);
    EXPECT_TRUE(MessageService::shown().last().text.endsWith(QStringLiteral("MemberNo:1, 2, 5")))
        << MessageService::shown().last().text.toStdString();
}

// The previous edition's form: no deposit by list, the list option's own caption, whole rupees of advance.
TEST_F(PaymentScreenTest, PreviousEditionForm)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    frmNewMilkPayment s;
    showScreen(s);
    EXPECT_FALSE(s.chkInstallment1->isVisible());
    EXPECT_EQ(s.chkInstallment->text(), QStringLiteral("yaadInausaar kpat "));
    newPayment(s, QStringLiteral("5"));
    EXPECT_EQ(s.txtUchal->text(), QStringLiteral("1510.00"));
    drive::enter(s.txtUchal, QStringLiteral("123.45"));
    EXPECT_EQ(s.txtUchal->text(), QStringLiteral("123.00"));
}

// The run grid and the pourings grid are laid out from the opening, as after a run or a computation: their
// Marathi headings and set widths; the pourings grid again after a cancel.
TEST_F(PaymentScreenTest, TheGridsAreLaidOutAtOpening)
{
    struct Case {
        const char* name;
        BoundGrid* frmNewMilkPayment::*grid;
        QStringList headings;
        QList<int> widths;
    } cases[] = {
        {"run grid",
         &frmNewMilkPayment::DataGridPayment,
         {"maombar naM.", "maombarcao naava", "dUQa", "ilaTsa-", "r@kma", "kpat", "inavvaL r@kma"},
         {700, 2200, 800, 1000, 1100, 800, 1100}},
        {"pourings grid",
         &frmNewMilkPayment::DataGrid1,
         {"idnaaMk", "vaoL", "duQa", "ilaTsa-", "f^T", "dr", "r@kma"},
         {1200, 1000, 1000, 1200, 1200, 1200, 1400}},
    };
    const auto check = [](BoundGrid* g, const Case& c) {
        ASSERT_EQ(g->columns(), c.headings.size());
        for (int col = 0; col < c.headings.size(); ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(g->model()->headerData(col, Qt::Horizontal).toString(), c.headings[col]);
            EXPECT_EQ(g->columnWidth(col), twips(c.widths[col]));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmNewMilkPayment s;
        showScreen(s);
        check(s.*c.grid, c);
        newPayment(s, QStringLiteral("5"));
        ASSERT_EQ(s.DataGrid1->rows(), 20);
        drive::click(s.CmdCancel);
        EXPECT_EQ(s.DataGrid1->rows(), 0);
        check(s.*c.grid, c);
    }
}

// Neither page of the screen cuts a caption at the display font, and the run grid shows its columns whole.
TEST_F(PaymentScreenTest, NoCaptionIsCut)
{
    frmNewMilkPayment s;
    showScreen(s);
    const auto check = [&s] {
        for (const QLabel* l : s.findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
        }
    };
    check();
    EXPECT_GE(s.Label43->height(), s.Label43->heightForWidth(s.Label43->width()));
    int columns = 0;
    for (int c = 0; c < s.DataGridPayment->columns(); ++c)
        columns += s.DataGridPayment->columnWidth(c);
    EXPECT_LE(columns, s.DataGridPayment->viewport()->width());
    choose(s, QStringLiteral("ek maombar"));
    drive::key(Qt::Key_Return);
    ASSERT_FALSE(s.Frame1->isVisible());
    check();
    // The deduction captions beside the advance grid start clear of its border, a conjunct's first half within.
    const int gridEnd = s.DataGridUchals->geometry().right();
    int beside = 0;
    for (const QLabel* l : s.findChildren<QLabel*>()) {
        const QRect g = l->geometry();
        if (!l->isVisible() || g.left() <= gridEnd - 2 || g.left() > gridEnd + 10 ||
            g.bottom() < s.DataGridUchals->y() || g.top() > s.DataGridUchals->geometry().bottom())
            continue;
        ++beside;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_GE(g.left() - gridEnd, 4);
        EXPECT_GE(l->contentsRect().left() + l->fontMetrics().boundingRect(l->text()).left(), 0);
    }
    EXPECT_EQ(beside, 3); // the advance and the two deposit deductions
}

// The refusals are titled with the program that runs, as its own question is.
TEST_F(PaymentScreenTest, RefusalsBearTheRunningProgramsTitle)
{
    member(7, QStringLiteral("ivanaa dUQa"));
    const auto restore = qScopeGuard([] { setEdition(Edition::KovrelPlus); });
    for (const Edition e : {Edition::KovrelPlus, Edition::KovrelVer2}) {
        setEdition(e);
        const QString program = e == Edition::KovrelVer2 ? QStringLiteral("KovrelVer2") : QStringLiteral("KovrelPlus");
        SCOPED_TRACE(program.toStdString());
        MessageService::reset();
        MessageService::setBatchMode(true);
        frmNewMilkPayment s;
        showScreen(s);
        newPayment(s, QStringLiteral("7")); // no milk in the period
        choose(s, QStringLiteral("ek maombar"));
        drive::click(s.CmdDelete);
        drive::enter(QStringLiteral("01122026"));
        drive::enter(s.txtMemberNo, QStringLiteral("5")); // no payment to delete
        ASSERT_EQ(MessageService::shown().size(), 2);
        EXPECT_TRUE(MessageService::shown()[0].text.startsWith(QStringLiteral("No Milk Collection Found")));
        EXPECT_EQ(MessageService::shown()[1].text,
                  QStringLiteral("No MilkPayment is found. Please Check Dates and MemberNo."));
        for (const MessageService::Shown& m : MessageService::shown())
            EXPECT_EQ(m.title, program);
    }
}

// A member whose payment fails stops the run with a message naming him; the buttons open again.
TEST_F(PaymentScreenTest, AFailingMemberStopsTheRunAndSaysWho)
{
    member(2, QStringLiteral("maombar 2"));
    pourings(2, day(1), day(10), 2, 0);
    db().exec(QStringLiteral("CREATE TRIGGER fail_five BEFORE INSERT ON MilkPayments WHEN NEW.MemberNo = 5 BEGIN "
                             "SELECT RAISE(ABORT, 'disk full'); END"));
    frmNewMilkPayment s;
    showScreen(s);
    choose(s, QStringLiteral("Anaok maombasa-"));
    drive::enter(QStringLiteral("01122026"));
    drive::key(Qt::Key_Return);
    drive::enter(s.txtFromAc, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return);
    EXPECT_EQ(count(QStringLiteral("MilkPayments")), 1);
    ASSERT_FALSE(MessageService::shown().isEmpty());
    EXPECT_TRUE(MessageService::shown().last().text.contains(QStringLiteral("member 5")));
    EXPECT_TRUE(s.cmdCalculate->isEnabled());
    EXPECT_TRUE(s.Command2->isEnabled());
}

// F5 shows the extra rupees per litre and keeps them for the run; no setting changes.
TEST_F(PaymentScreenTest, F5KeepsTheExtraRupeesWithoutWritingTheSettings)
{
    const QVariant before = value(QStringLiteral("SELECT CanLimitCow FROM AutoSettings"));
    frmNewMilkPayment s;
    showScreen(s);
    drive::key(Qt::Key_F5);
    ASSERT_TRUE(s.txtExtraRsPerLtr->isVisible());
    drive::typeInto(s.txtExtraRsPerLtr, QStringLiteral("1.5"));
    drive::key(Qt::Key_F5);
    EXPECT_FALSE(s.txtExtraRsPerLtr->isVisible());
    EXPECT_EQ(runtime().gExtraRsPerLtr, QStringLiteral("1.5"));
    EXPECT_EQ(value(QStringLiteral("SELECT CanLimitCow FROM AutoSettings")), before);
    drive::key(Qt::Key_F5);
    EXPECT_EQ(s.txtExtraRsPerLtr->text(), QStringLiteral("1.5"));
}

} // namespace

} // namespace kovrel::test
