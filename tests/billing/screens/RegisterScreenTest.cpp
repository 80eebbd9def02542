#include "ShellFixture.h"

#include "billing/screens/RegisterScreens.h"
#include "billing/screens/frmReportMilkPaymentsRegister.h"
#include "core/screens/MainMenu.h"
#include "core/screens/ScreenRegistry.h"
#include "exported/Exported.h"
#include "platform/files/InstallFolder.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "support/Drive.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

namespace kovrel::test {

namespace {

using namespace drive;

class RegisterScreenTest : public RegisterScreenBase {
protected:
    void SetUp() override
    {
        RegisterScreenBase::SetUp();
        runtime().gPaymentDuration = QStringLiteral("10 idvasa");
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previews.append(d.toPlainText()); });
        addMember(1, QStringLiteral("pihlaa"), 100);
        addMember(2, QStringLiteral("dusara"), 200);
        addMember(5, QStringLiteral("paacavaa"), 500);
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        RegisterScreenBase::TearDown();
    }
    // Opens the screen for a type as the menu does.
    std::unique_ptr<frmReportMilkPaymentsRegister> open(const QString& type, const QString& title = {})
    {
        HandOver h;
        h.reportType = type;
        if (!title.isEmpty())
            h.title = title;
        auto s = std::make_unique<frmReportMilkPaymentsRegister>(nullptr, h);
        s->takeHandOver(h);
        showScreen(*s);
        settle();
        return s;
    }
    QStringList previews;
};

} // namespace

// What the load shows for each type: captions, hidden boxes, options, the format list and the title.
TEST_F(RegisterScreenTest, LoadByType)
{
    const struct {
        const char* type;
        const char16_t* handed;
        const char16_t* caption;
        const char* dateLabel;
        bool toDate, toNo, options, combo, combined, excel;
    } cases[] = {
        {"PR", u" dUQa baIla rijasTr irpaoT-", u" dUQa baIla rijasTr irpaoT-", "kalaavaQaI", true, true, false, true,
         true, true},
        {"TR", u" zova rijasTr irpaoT-", u" zova rijasTr irpaoT-", "kalaavaQaI", true, true, true, false, true, true},
        {"STR", u"anything", u"sToSanarI rijasTr", "kalaavaQaI", true, true, true, false, true, true},
        {"CHAFCUTTER", u"", u"dUQa iva\u00CBI rijasTr", "kalaavaQaI", true, true, true, false, true, true},
        {"UD", u" ]cala rijasTr irpaoT-", u" ]cala rijasTr irpaoT-", "kalaavaQaI", true, false, false, false, true,
         true},
        {"ThevBalanceStatement", u"", u"zova yaadI", "idnaaMk", false, true, false, false, true, true},
        {"CattleFeedStatement", u"", u"KaV yaadI", "idnaaMk", false, true, false, false, true, true},
        {"ekUNa yaoNao yaadI", u"", u"ekUNa yaoNao yaadI", "idnaaMk", false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto s = open(QString::fromLatin1(c.type), QString::fromUtf16(c.handed));
        EXPECT_EQ(s->vkFrame1->title(), QString::fromUtf16(c.caption));
        EXPECT_EQ(s->Label1->text(), QString::fromUtf16(c.caption));
        EXPECT_EQ(s->LabelDate->text(), QString::fromLatin1(c.dateLabel));
        EXPECT_EQ(s->MaskToDate->isVisible(), c.toDate);
        EXPECT_EQ(s->txtToNo->isVisible(), c.toNo);
        EXPECT_EQ(s->OptionBoth->isVisible(), c.options);
        EXPECT_EQ(s->Combo1->isVisible(), c.combo);
        EXPECT_EQ(s->Command1->isVisible(), c.combined);
        EXPECT_EQ(s->Check2->isVisible(), c.excel);
        EXPECT_FALSE(s->OptionChalu->isChecked() || s->OptionBand->isChecked() || s->OptionBoth->isChecked());
        EXPECT_EQ(s->Combo1->currentText(), QStringLiteral("namaunaa 1"));
        EXPECT_EQ(QApplication::focusWidget(), s->MaskFromDate);
        EXPECT_EQ(s->MaskFromDate->legacyText(), QStringLiteral("__/__/____"));
    }
}

// The previous edition's screen: its title label in place of the frame caption, no format list, check
// boxes, combined button or current/closed choice, the page options for the payment register; its report
// button prints the older payments' registers and balance statements.
TEST_F(RegisterScreenTest, PreviousEditionVariant)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    runtime().gYearFrom = QDate(2025, 4, 1);
    const struct {
        const char* type;
        const char16_t* title;
        const char* dateLabel;
        bool toDate, pageOptions;
    } cases[] = {
        {"PR", u" dUQa baIla rijasTr irpaoT-", "pasaUna", true, true},
        {"TR", u" zova rijasTr irpaoT-", "pasaUna", true, false},
        {"ThevBalanceStatement", u"zova yaadI", "idnaaMk", false, false},
        {"UD", u" ]cala rijasTr irpaoT-", "pasaUna", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto s = open(QString::fromLatin1(c.type), QString::fromUtf16(c.title));
        EXPECT_EQ(s->vkFrame1->title(), QString());
        EXPECT_TRUE(s->Label1->isVisible());
        EXPECT_EQ(s->Label1->text(), QString::fromUtf16(c.title));
        EXPECT_EQ(s->LabelDate->text(), QString::fromLatin1(c.dateLabel));
        EXPECT_EQ(s->MaskToDate->isVisible(), c.toDate);
        EXPECT_EQ(s->OptionLS->isVisible(), c.pageOptions);
        for (QWidget* w : std::initializer_list<QWidget*>{s->Combo1, s->Command1, s->Check1, s->Check2, s->OptionBoth})
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    }

    // "PR" prints the register of the older payments, the deposit statement their deposits since the year's start.
    db().execute(QStringLiteral("INSERT INTO MilkPayments (CompanyId, FromDate, ToDate, PaymentDate, TranId, MemberNo, "
                                "MemberName, Animal, Amount, Kapat, NetAmount, PreviousBalance, CurrentBalance, "
                                "ThevKapatCow, ThevKapatBuff, PreviousAdvance) VALUES (1, '2026-02-21', '2026-02-28', "
                                "'2026-02-28', 1, 2, 'dusara', 'gaaya', 543.25, 0, 543.25, 0, 0, 17.5, 0, 0)"));
    auto pr = open(QStringLiteral("PR"));
    pr->MaskFromDate->setLegacyText(QStringLiteral("21/02/2026"));
    pr->MaskToDate->setLegacyText(QStringLiteral("28/02/2026"));
    pr->txtFromNo->setText(QStringLiteral("1"));
    pr->txtToNo->setText(QStringLiteral("5"));
    QTest::mouseClick(pr->CmdReport, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1) << shownTexts().join(u'|').toStdString();
    EXPECT_TRUE(previews[0].contains(QStringLiteral("543.25"))) << previews[0].toStdString();

    auto st = open(QStringLiteral("ThevBalanceStatement"));
    st->MaskFromDate->setLegacyText(QStringLiteral("28/02/2026"));
    st->txtFromNo->setText(QStringLiteral("1"));
    st->txtToNo->setText(QStringLiteral("5"));
    QTest::mouseClick(st->CmdReport, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 2) << shownTexts().join(u'|').toStdString();
    EXPECT_TRUE(previews[1].contains(QStringLiteral("17.50"))) << previews[1].toStdString();
    EXPECT_EQ(rowsOf(db(), QStringLiteral("MilkPaymentsRegister")).size(), 1);
}

// The menu's entries open the registered screen with their type and title.
TEST_F(RegisterScreenTest, MenuEntryOpensTheScreen)
{
    registerBillRegisterScreens();
    MenuModel menu{MenuConditions{}};
    const MenuAction a = menu.action(MenuList::MilkReports, QStringLiteral("]cala rijasTr"));
    ASSERT_EQ(a.screen, QStringLiteral("frmReportMilkPaymentsRegister"));
    QString caption;
    onNextModal([&](QWidget* w) {
        auto* s = qobject_cast<frmReportMilkPaymentsRegister*>(w);
        ASSERT_NE(s, nullptr);
        caption = s->vkFrame1->title();
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(ScreenRegistry::openModal(a.screen, a.handOver), ScreenRegistry::Opened::Shown);
    EXPECT_EQ(caption, QStringLiteral(" ]cala rijasTr irpaoT-"));
    ScreenRegistry::remove(a.screen);
}

// The start of a ten-day period fills the end and closes it; another day is refused silently and
// keeps the focus; the last member box offers the highest member; letters do not go in.
TEST_F(RegisterScreenTest, PeriodAndMemberRange)
{
    auto s = open(QStringLiteral("UR"));
    keys(QStringLiteral("05022026"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->MaskFromDate);
    EXPECT_TRUE(MessageService::shown().isEmpty());
    QTest::keyClick(s->MaskFromDate, Qt::Key_Home);
    keys(QStringLiteral("21022026"));
    key(Qt::Key_Return);
    EXPECT_EQ(s->MaskToDate->legacyText(), QStringLiteral("28/02/2026"));
    EXPECT_EQ(QApplication::focusWidget(), s->txtFromNo);
    EXPECT_FALSE(s->MaskToDate->isEnabled());
    keys(QStringLiteral("x9"));
    EXPECT_EQ(s->txtFromNo->text(), QStringLiteral("9"));
    key(Qt::Key_Return); // no member 9: emptied, focus kept
    EXPECT_EQ(QApplication::focusWidget(), s->txtFromNo);
    EXPECT_TRUE(s->txtFromNo->text().isEmpty());
    keys(QStringLiteral("2"));
    key(Qt::Key_Return);
    EXPECT_EQ(s->lblFromMember->text(), QStringLiteral("dusara"));
    EXPECT_EQ(QApplication::focusWidget(), s->txtToNo);
    EXPECT_EQ(s->txtToNo->text(), QStringLiteral("5"));
    keys(QStringLiteral("1")); // below the first: refused
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->txtToNo);
    EXPECT_EQ(s->txtToNo->text(), QStringLiteral("5")); // offered again on the way back in
    key(Qt::Key_Return);
    EXPECT_EQ(s->lblToMember->text(), QStringLiteral("paacavaa"));
}

// An empty start box sends the focus back, and the boxes passed on the way do not check anything.
TEST_F(RegisterScreenTest, EmptyStartDoesNotBounce)
{
    auto s = open(QStringLiteral("TR"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->MaskFromDate);
    EXPECT_FALSE(s->memberRefused());
    EXPECT_FALSE(s->refocusMark());
}

// The personal statement takes any start and a typed end not before it.
TEST_F(RegisterScreenTest, PersonalStatementEnd)
{
    auto s = open(QStringLiteral("UD"));
    keys(QStringLiteral("05022026"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->MaskToDate);
    keys(QStringLiteral("04022026"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->MaskToDate);
    QTest::keyClick(s->MaskToDate, Qt::Key_Home);
    keys(QStringLiteral("05022026"));
    key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s->txtFromNo);
}

// The report button runs the type's branch; the statements refuse a missing member number silently.
TEST_F(RegisterScreenTest, Dispatch)
{
    addNave(2, 1, QDate(2026, 2, 11), QDate(2026, 2, 20), QDate(2026, 2, 20), 3, {0, 70, 0, 70});
    post(QDate(2026, 2, 25), 201, 1, 30);
    auto s = open(QStringLiteral("UR"));
    s->MaskFromDate->setLegacyText(QStringLiteral("21/02/2026"));
    s->MaskToDate->setLegacyText(QStringLiteral("28/02/2026"));
    s->txtFromNo->setText(QStringLiteral("1"));
    s->txtToNo->setText(QStringLiteral("5"));
    QTest::mouseClick(s->CmdReport, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0].contains(QStringLiteral("100.00"))) << previews[0].toStdString();

    auto st = open(QStringLiteral("ThevBalanceStatement"));
    st->MaskFromDate->setLegacyText(QStringLiteral("28/02/2026"));
    QTest::mouseClick(st->CmdReport, Qt::LeftButton);
    EXPECT_EQ(previews.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), st->txtFromNo);
    st->txtFromNo->setText(QStringLiteral("5"));
    st->txtToNo->setText(QStringLiteral("3"));
    QTest::mouseClick(st->CmdReport, Qt::LeftButton);
    EXPECT_EQ(shownTexts().value(0), QStringLiteral("No members found!"));
}

// The previous edition's personal statement, by keys: the member's advances from its older advance tables,
// the opening balance (given less received before the period, deposits aside), then what was given and
// received in the period with the balance after each.
TEST_F(RegisterScreenTest, PreviousEditionPersonalAdvanceStatement)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    const struct {
        const char* table;
        int company;
        qint64 member;
        const char* date;
        int tranId;
        const char* type;
        double amount;
    } lines[] = {{"TransactionsDetails", 1, 2, "2026-01-10", 3, "]cala", 500},
                 {"TransactionsDetails", 1, 2, "2026-01-12", 4, "gaaya zova", 50}, // a deposit, not an advance
                 {"TransactionsDetails", 1, 2, "2026-02-05", 7, "KaV", 120},
                 {"TransactionsDetails", 1, 2, "2026-03-02", 9, "]cala", 70},  // after the period
                 {"TransactionsDetails", 1, 1, "2026-02-06", 8, "]cala", 999}, // another member
                 {"TransactionsDetails", 2, 2, "2026-02-06", 8, "]cala", 888}, // another company
                 {"AdvanceReceipt", 1, 2, "2026-01-31", 5, "Uchal Kapat", 200},
                 {"AdvanceReceipt", 1, 2, "2026-02-20", 8, "Uchal Receipt", 100}};
    for (const auto& l : lines)
        db().execute(
            QStringLiteral("INSERT INTO %1 (CompanyId, TranDate, TranId, MemberNo, AdvanceType, Amount) VALUES "
                           "(?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(l.table)),
            {l.company, QString::fromLatin1(l.date), l.tranId, l.member, QString::fromLatin1(l.type), l.amount});
    db().execute(
        QStringLiteral("INSERT INTO AdvanceTemp (CompanyId, MemberNo, AdvanceType, Amount) VALUES (1, 5, '[tr', 1)"));

    auto s = open(QStringLiteral("UD"), QStringLiteral(" ]cala rijasTr irpaoT-"));
    keys(QStringLiteral("01022026"));
    key(Qt::Key_Return);
    keys(QStringLiteral("28022026"));
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s->txtFromNo);
    keys(QStringLiteral("2"));
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s->CmdReport);
    key(Qt::Key_Return);
    EXPECT_EQ(rowsOf(db(), QStringLiteral("AdvanceTemp")),
              (QStringList{"1|1940-01-01|0|2|OpeningBalance|300", "1|2026-02-05|7|2|KaV|120",
                           "1|2026-02-20|8|2|Uchal Receipt|-100"}));
    ASSERT_EQ(previews.size(), 1) << shownTexts().join(u'|').toStdString();
    for (const char* shown :
         {"01/02/2026 - 28/02/2026", "300.00", "05/02/2026", "120.00", "420.00", "Uchal Receipt", "100.00", "320.00"})
        EXPECT_TRUE(previews[0].contains(QString::fromLatin1(shown))) << shown << "\n" << previews[0].toStdString();
    EXPECT_FALSE(previews[0].contains(QStringLiteral("999")));
    EXPECT_FALSE(previews[0].contains(QStringLiteral("888")));
    EXPECT_FALSE(previews[0].contains(QStringLiteral("570")));
}

// "Direct to Excel" writes the register to MyFile.xlsx in the installation folder and says so.
TEST_F(RegisterScreenTest, BillRegisterToSpreadsheet)
{
    addBill(1, 1, QDate(2026, 2, 21), QDate(2026, 2, 28), 300);
    auto s = open(QStringLiteral("PR"));
    s->MaskFromDate->setLegacyText(QStringLiteral("21/02/2026"));
    s->MaskToDate->setLegacyText(QStringLiteral("28/02/2026"));
    s->txtFromNo->setText(QStringLiteral("1"));
    s->txtToNo->setText(QStringLiteral("5"));
    s->Check2->setChecked(true);
    QTest::mouseClick(s->CmdReport, Qt::LeftButton);
    EXPECT_TRUE(previews.isEmpty());
    QFile f(installPath(QStringLiteral("MyFile.xlsx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK");
    EXPECT_TRUE(shownTexts().value(0).endsWith(QStringLiteral("MyFile.xlsx")));
    // The name and the centre are stored Marathi, though the printed layout shows no centre: both go out in
    // Devanagari; the numbers as numbers.
    const QMap<QString, Cell> cells = readSheet(f.fileName());
    int row = 0;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it)
        if (it.key().startsWith(u'A') && it->text == QLatin1String("1"))
            row = it.key().mid(1).toInt();
    ASSERT_GT(row, 0);
    const auto at = [&](char column) { return cells.value(QLatin1Char(column) + QString::number(row)); };
    EXPECT_EQ(at('B').text, QString::fromUtf8("नाव"));
    EXPECT_EQ(at('C').text, QString::fromUtf8("गाव"));
    EXPECT_TRUE(at('A').number);
    EXPECT_EQ(at('J').text, QStringLiteral("300"));
    EXPECT_TRUE(at('J').number);
    s->Check2->setChecked(false);
    QTest::mouseClick(s->CmdReport, Qt::LeftButton);
    EXPECT_EQ(previews.size(), 1);
}

// A register too long for one page carries its column headings at the top of every page.
TEST_F(RegisterScreenTest, LongRegisterRepeatsItsHeadingsOnEachPage)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext is not installed";
    for (qint64 n = 1; n <= 120; ++n)
        addBill(n, n, QDate(2026, 2, 21), QDate(2026, 2, 28), 100 + n);
    ReportRenderer renderer;
    ASSERT_TRUE(renderer
                    .render(QStringLiteral("DudhBillRegister.rpt"),
                            billing::billRegisterData(db(), range(QDate(2026, 2, 21), QDate(2026, 2, 28), 1, 120)))
                    .ok);
    const QString pdf = installPath(QStringLiteral("register.pdf"));
    ASSERT_TRUE(ReportOutput::printToPdf(renderer.document(), pdf).ok);
    const QString second = pdfText(pdf, 2, 2);
    // Page 2 holds bills, and not the first.
    ASSERT_TRUE(second.contains(QRegularExpression(QStringLiteral("\\b1[2-9][0-9]\\.00\\b")))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("101.00")));
    for (const char* heading : {"Milk amount", "Deductions", "Net bill"})
        EXPECT_TRUE(second.contains(QString::fromLatin1(heading))) << heading << "\n" << second.toStdString();
}

} // namespace kovrel::test
