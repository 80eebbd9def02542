#include "AdvancesScreenFixture.h"

#include "advances/OlderVouchers.h"
#include "advances/VoucherPrint.h"
#include "advances/screens/frmSelectInwards.h"
#include "advances/screens/frmUchalVouchers.h"
#include "core/screens/frmNarrations.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/MaskedEdit.h"

namespace kovrel::test {

namespace {

using namespace advances;

const QDate kDay(2026, 12, 19);

class OlderVoucherScreenTest : public AdvancesScreenTest {
protected:
    void SetUp() override
    {
        AdvancesScreenTest::SetUp();
        runtime().gAppDate = kDay;
        member(1, QStringLiteral("gaNaoSa"));
        member(2, QStringLiteral("ramaa"));
        db().exec(QStringLiteral("UPDATE MembersMaster SET ClosingBalance = 1000, ClosingUchal = 50"));
        // The four types; the new database's "Sales" makes every line an advance.
        db().exec(QStringLiteral("UPDATE AutoSettings SET UchalEntry = 'Uchal'"));
        ReportOutput::setPreviewHook([this](QTextDocument& d) { previewed.append(d.toPlainText()); });
    }
    void TearDown() override
    {
        ReportOutput::setPreviewHook({});
        AdvancesScreenTest::TearDown();
    }

    // Opens the screen by name and runs body on it; closes it afterwards.
    void openVouchers(const std::function<void(frmUchalVouchers&)>& body)
    {
        bool ran = false;
        onNextModal([&](QWidget* shown) {
            ran = true;
            auto* s = qobject_cast<frmUchalVouchers*>(shown);
            ASSERT_TRUE(s) << shown->objectName().toStdString();
            settle();
            body(*s);
            if (s->isVisible())
                s->close();
        });
        EXPECT_TRUE(ScreenRegistry::openModal(QStringLiteral("frmUchalVouchers")));
        EXPECT_TRUE(ran);
    }
    // ">>" from the chooser, then the mode's button, as the keys reach them.
    static void begin(frmUchalVouchers& s, QPushButton* mode)
    {
        ASSERT_EQ(drive::focused(), s.OptUchalEntry);
        drive::key(Qt::Key_Return);
        ASSERT_EQ(drive::focused(), s.Command1);
        drive::key(Qt::Key_Return);
        ASSERT_FALSE(s.Frame1->isVisible());
        ASSERT_EQ(drive::focused(), s.cmdAdd);
        while (drive::focused() != mode)
            drive::key(Qt::Key_Tab);
        drive::key(Qt::Key_Return);
    }
    // One line: the type, Enter, the amount, Enter, Enter on " >".
    static void line(frmUchalVouchers& s, const QString& type, const QString& amount)
    {
        ASSERT_EQ(drive::focused(), s.ComboUchalTypes);
        drive::typeInto(s.ComboUchalTypes, type);
        drive::key(Qt::Key_Return);

        ASSERT_EQ(drive::focused(), s.txtUchalAmount) << s.ComboUchalTypes->currentText().toStdString();
        drive::enter(s.txtUchalAmount, amount);
        ASSERT_EQ(drive::focused(), s.cmdGo);
        drive::key(Qt::Key_Return);
    }
    // Picks the list's row at the next pick list, by its number typed, with Enter on the list.
    void pickNext(const QString& number, const std::function<void()>& before = {})
    {
        onNextModal([number, before](QWidget* shown) {
            auto* list = qobject_cast<frmSelectInwards*>(shown);
            ASSERT_TRUE(list);
            QTest::qWait(80);
            settle();
            drive::typeInto(list->txtNo, number);
            if (before)
                before();
            list->ListViewInwards->setFocus();
            settle();
            drive::key(Qt::Key_Return);
        });
    }
    // Types the name at the next narration box.
    void nameNext(const QString& name, QString* offered = nullptr)
    {
        onNextModal([name, offered](QWidget* shown) {
            auto* box = qobject_cast<frmNarrations*>(shown);
            ASSERT_TRUE(box);
            if (offered)
                *offered = box->txtNarration->text();
            drive::typeInto(box->txtNarration, name);
            drive::click(box->cmdExit);
        });
    }
    // A stored voucher of member 1 with one advance line.
    void given(int no, double amount, const QDate& date = kDay, int company = 1)
    {
        WorkingLines lines;
        lines.put(kAdvanceMark, amount);
        ASSERT_EQ(SaveAdvanceGiven(db(), company, {date, no, 1, QStringLiteral("gaNaoSa"), 0, lines}),
                  VoucherOutcome::Done);
    }
    QString header(int no = 1)
    {
        return value(QStringLiteral("SELECT TranId || '|' || TranDate || '|' || DAccountName || '|' || Amount FROM "
                                    "TransactionsMaster WHERE CompanyId = 1 AND TranId = ?"),
                     {no})
            .toString();
    }
    QString linesOf(int no = 1)
    {
        return value(QStringLiteral("SELECT group_concat(MemberNo || ':' || AdvanceType || '=' || Amount, ',') FROM "
                                    "(SELECT * FROM TransactionsDetails WHERE CompanyId = 1 AND TranId = ? ORDER BY "
                                    "rowid)"),
                     {no})
            .toString();
    }
    QString balances(qint64 member)
    {
        return value(
                   QStringLiteral("SELECT ClosingBalance || '/' || ClosingUchal FROM MembersMaster WHERE MemberNo = ?"),
                   {member})
            .toString();
    }
    static bool atRest(frmUchalVouchers& s)
    {
        return s.cmdAdd->text() == captions::kNew && s.cmdDel->text() == captions::kDelete &&
               s.cmdMod->text() == QStringLiteral("ba&dla") && !s.CmdCancel->isEnabled() && s.cmdExit->isEnabled() &&
               !s.MaskTranDate->isEnabled() && s.workingLines().isEmpty() &&
               s.lblFormTitle->text() == QStringLiteral("  ]cala naaoMd");
    }

    QStringList previewed;
};

// A new voucher by keys: the member by number, two types with one entered again, F4 to the save; the number
// follows the date's largest voucher of any type, and both balances move.
TEST_F(OlderVoucherScreenTest, NewVoucherByMemberNumber)
{
    db().exec(QStringLiteral("INSERT INTO TransactionsMaster (CompanyId, TranDate, TranId, TranType) VALUES (1, ?, 4, "
                             "'jamaa')"),
              {kDay});
    openVouchers([&](frmUchalVouchers& s) {
        EXPECT_FALSE(s.cmdAdd->isEnabled());
        begin(s, s.cmdAdd);
        EXPECT_EQ(s.cmdAdd->text(), captions::kSave);
        EXPECT_EQ(s.lblFormTitle->text(), QStringLiteral("  ]cala naaoMd navaIna roka^D-"));
        EXPECT_FALSE(s.cmdDel->isEnabled());
        EXPECT_FALSE(s.cmdExit->isEnabled());
        EXPECT_EQ(drive::focused(), s.MaskTranDate);
        EXPECT_EQ(s.MaskTranDate->legacyText(), QStringLiteral("19/12/2026"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("5"));
        EXPECT_FALSE(s.MaskTranDate->isEnabled());
        ASSERT_EQ(drive::focused(), s.txtMemberNo);
        drive::enter(s.txtMemberNo, QStringLiteral("1"));
        EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("gaNaoSa"));
        ASSERT_EQ(drive::focused(), s.ComboMemberName);
        drive::key(Qt::Key_Return);
        EXPECT_FALSE(s.txtMemberNo->isEnabled()) << "the member is fixed for the voucher";
        EXPECT_FALSE(s.ComboMemberName->isEnabled());
        line(s, kAdvanceMark, QStringLiteral("300"));
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("300.00"));
        line(s, QStringLiteral("KaV"), QStringLiteral("150.5"));
        line(s, kAdvanceMark, QStringLiteral("349.5")); // a type entered again replaces its line
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("500.00"));
        EXPECT_EQ(s.DataGridUchals->rowCount(), 3);
        EXPECT_EQ(s.DataGridUchals->textMatrix(1, 1), QStringLiteral("349.50"));
        drive::key(Qt::Key_F4);
        ASSERT_EQ(drive::focused(), s.cmdAdd);
        drive::key(Qt::Key_Return);
        EXPECT_TRUE(atRest(s));
        EXPECT_EQ(drive::focused(), s.cmdAdd);
        EXPECT_EQ(s.txtAmount->text(), QString());
    });
    EXPECT_EQ(header(5), QStringLiteral("5|2026-12-19|gaNaoSa|500.0"));
    EXPECT_EQ(linesOf(5), QStringLiteral("1:]cala=349.5,1:KaV=150.5"));
    EXPECT_EQ(balances(1), QStringLiteral("500.0/550.0"));
    EXPECT_EQ(count(QStringLiteral("TransactionsDetailsTemp")), 0);
}

// The member by name; a first voucher of a date is number 1. An unknown number and a blank name are told.
TEST_F(OlderVoucherScreenTest, NewVoucherByMemberNameWithTheMessages)
{
    openVouchers([&](frmUchalVouchers& s) {
        begin(s, s.cmdAdd);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("1"));
        drive::enter(s.txtMemberNo, QStringLiteral("77"));
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI")));
        ASSERT_EQ(drive::focused(), s.ComboMemberName);
        drive::typeInto(s.ComboMemberName, QString());
        drive::key(Qt::Key_Return);
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("maombarcao naaMva vyavaisqat Ta[-p kra")));
        ASSERT_EQ(drive::focused(), s.ComboMemberName) << "the name is asked for again";
        drive::typeInto(s.ComboMemberName, QStringLiteral("ramaa"));
        drive::key(Qt::Key_Return);
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("2"));
        line(s, QStringLiteral("[tr"), QStringLiteral("20"));
        drive::key(Qt::Key_F4);
        drive::key(Qt::Key_Return);
    });
    EXPECT_EQ(header(1), QStringLiteral("1|2026-12-19|ramaa|20.0"));
    EXPECT_EQ(linesOf(1), QStringLiteral("2:[tr=20.0"));
    EXPECT_EQ(balances(2), QStringLiteral("980.0/70.0"));
}

// A click on Cancel leaves the field it comes from unchecked; the same field left by a key is checked.
TEST_F(OlderVoucherScreenTest, CancelClickedFromAFieldGoesUnchecked)
{
    const QString noSuchMember = QStringLiteral("yaa maombar naMbarcao roka^D- ]plabQa naahI");
    openVouchers([&](frmUchalVouchers& s) {
        begin(s, s.cmdAdd);
        drive::key(Qt::Key_Return);
        ASSERT_EQ(drive::focused(), s.txtMemberNo);
        drive::typeInto(s.txtMemberNo, QStringLiteral("77"));
        drive::click(s.CmdCancel);
        EXPECT_TRUE(atRest(s));
        EXPECT_FALSE(shownTexts().contains(noSuchMember));
        drive::key(Qt::Key_Return); // New again
        drive::key(Qt::Key_Return);
        ASSERT_EQ(drive::focused(), s.txtMemberNo);
        drive::enter(s.txtMemberNo, QStringLiteral("77"));
        EXPECT_TRUE(shownTexts().contains(noSuchMember));
        drive::click(s.CmdCancel);
        EXPECT_TRUE(atRest(s));
    });
}

// A type not in the list is emptied and asked for again, unless credit sales count as advances: then any type
// becomes the advance. F4 without lines goes to the type.
TEST_F(OlderVoucherScreenTest, RefusedTypeAndF4WithoutLines)
{
    struct Case {
        const char* setting;
        QString shown; // the type box after the unknown type
        QStringList offered;
    } cases[] = {
        {"Uchal", QString(), {kAdvanceMark, "KaV", QString::fromUtf16(u"ikraNaa maala\u00C0roSana"), "[tr"}},
        {"Sales", kAdvanceMark, {kAdvanceMark}},
    };
    for (const Case& c : cases) {
        db().exec(QStringLiteral("UPDATE AutoSettings SET UchalEntry = ?"), {QString::fromUtf8(c.setting)});
        openVouchers([&](frmUchalVouchers& s) {
            QStringList offered;
            for (int i = 0; i < s.ComboUchalTypes->count(); ++i)
                offered << s.ComboUchalTypes->itemText(i);
            EXPECT_EQ(offered, c.offered) << c.setting;
            begin(s, s.cmdAdd);
            drive::key(Qt::Key_Return);
            drive::enter(s.txtMemberNo, QStringLiteral("1"));
            drive::key(Qt::Key_Return);
            ASSERT_EQ(drive::focused(), s.ComboUchalTypes);
            drive::typeInto(s.ComboUchalTypes, QStringLiteral("dUQa"));
            drive::key(Qt::Key_Return);
            EXPECT_EQ(s.ComboUchalTypes->currentText(), c.shown) << c.setting;
            EXPECT_EQ(drive::focused(), c.shown.isEmpty() ? static_cast<QWidget*>(s.ComboUchalTypes) : s.txtUchalAmount)
                << c.setting;
            drive::keyIn(s.txtUchalAmount, Qt::Key_F4);
            EXPECT_EQ(drive::focused(), s.ComboUchalTypes) << c.setting;
            line(s, kAdvanceMark, QStringLiteral("10"));
            EXPECT_EQ(s.workingLines().lines(), (QList<VoucherLine>{{kAdvanceMark, 10}})) << c.setting;
        });
    }
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 0) << "closing stores nothing";
}

// A save before the date has given the voucher its number is refused and New stays open; Cancel drops the lines.
TEST_F(OlderVoucherScreenTest, SaveWithoutANumberAndCancel)
{
    openVouchers([&](frmUchalVouchers& s) {
        begin(s, s.cmdAdd);
        ASSERT_EQ(drive::focused(), s.MaskTranDate);
        // Alt+S, the save's access key, presses it with the focus left in the date.
        s.cmdAdd->click();
        settle();
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("vha}car naM. caukIcaa Aaho. punha enT/I kra.")));
        EXPECT_EQ(s.cmdAdd->text(), captions::kSave);
        EXPECT_TRUE(s.CmdCancel->isEnabled());
        EXPECT_EQ(drive::focused(), s.MaskTranDate);
        drive::key(Qt::Key_Return);
        drive::enter(s.txtMemberNo, QStringLiteral("1"));
        drive::key(Qt::Key_Return);
        line(s, kAdvanceMark, QStringLiteral("40"));
        drive::click(s.CmdCancel);
        EXPECT_TRUE(atRest(s));
        EXPECT_EQ(drive::focused(), s.cmdAdd);
    });
    EXPECT_EQ(count(QStringLiteral("TransactionsMaster")), 0);
    EXPECT_EQ(balances(1), QStringLiteral("1000.0/50.0"));
}

// An impossible date is emptied and shut, and the focus moves on; leaving the member number goes back to it.
// Cancel forgets the refused date: the next voucher's member number goes on to the name.
TEST_F(OlderVoucherScreenTest, ImpossibleDateAndCancel)
{
    openVouchers([&](frmUchalVouchers& s) {
        begin(s, s.cmdAdd);
        drive::enter(s.MaskTranDate, QStringLiteral("31022026"));
        EXPECT_TRUE(s.MaskTranDate->isBlank());
        EXPECT_FALSE(s.MaskTranDate->isEnabled());
        ASSERT_EQ(drive::focused(), s.txtMemberNo);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(drive::focused(), s.MaskTranDate);
        EXPECT_TRUE(s.MaskTranDate->isEnabled());
        drive::enter(s.MaskTranDate, QStringLiteral("31022026"));
        drive::click(s.CmdCancel);
        EXPECT_TRUE(atRest(s));
        drive::key(Qt::Key_Return); // New again
        drive::enter(s.MaskTranDate, QStringLiteral("19122026"));
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("1"));
        drive::enter(s.txtMemberNo, QStringLiteral("1"));
        EXPECT_EQ(drive::focused(), s.ComboMemberName);
    });
}

// Delete through the pick list: the voucher is shown, the Tab from the date lands on Cancel, F4 reaches Delete,
// and a yes deletes it and restores the balances.
TEST_F(OlderVoucherScreenTest, DeleteThroughThePickList)
{
    given(1, 400);
    given(2, 70);
    openVouchers([&](frmUchalVouchers& s) {
        pickNext(QStringLiteral("2"));
        begin(s, s.cmdDel);
        EXPECT_EQ(ScreenRegistry::opened().last(), QStringLiteral("frmSelectInwards"));
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("2"));
        EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("gaNaoSa"));
        EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("1"));
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("70.00"));
        EXPECT_EQ(drive::focused(), s.CmdCancel);
        drive::key(Qt::Key_F4);
        ASSERT_EQ(drive::focused(), s.cmdDel);
        MessageService::queueAnswer(true);
        drive::key(Qt::Key_Return);
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("roka^D- na@kI KaoDayacao ka \u00C6")));
        EXPECT_TRUE(atRest(s));
    });
    EXPECT_EQ(header(2), QString());
    EXPECT_EQ(linesOf(2), QString());
    EXPECT_EQ(header(1), QStringLiteral("1|2026-12-19|gaNaoSa|400.0"));
    EXPECT_EQ(balances(1), QStringLiteral("600.0/450.0"));
}

// Modify through the pick list with the member replaced: the old member gets the stored amount back, the new one
// takes the new total; the print that follows writes the words and the name and shows the voucher.
TEST_F(OlderVoucherScreenTest, ModifyWithAReplacedMemberAndThePrint)
{
    given(1, 500);
    openVouchers([&](frmUchalVouchers& s) {
        pickNext(QStringLiteral("1"));
        begin(s, s.cmdMod);
        EXPECT_EQ(s.cmdMod->text(), captions::kSave);
        EXPECT_EQ(s.lblFormTitle->text(), QStringLiteral("  ]cala naaoMd roka^D-maQyao badla"));
        EXPECT_EQ(s.workingLines().lines(), (QList<VoucherLine>{{kAdvanceMark, 500}}));
        ASSERT_EQ(drive::focused(), s.txtMemberNo);
        drive::enter(s.txtMemberNo, QStringLiteral("2"));
        EXPECT_EQ(s.ComboMemberName->currentText(), QStringLiteral("ramaa"));
        drive::key(Qt::Key_Return);
        line(s, kAdvanceMark, QStringLiteral("600"));
        line(s, QStringLiteral("KaV"), QStringLiteral("100.5"));
        drive::key(Qt::Key_F4);
        ASSERT_EQ(drive::focused(), s.cmdMod);
        MessageService::queueAnswer(true); // the change
        MessageService::queueAnswer(true); // the print
        nameNext(QStringLiteral("rmaoSa"));
        drive::key(Qt::Key_Return);
        EXPECT_TRUE(shownTexts().contains(QStringLiteral("vha}car ip`MT krayacao ka \u00C6")));
        EXPECT_EQ(s.mPrintName, QStringLiteral("rmaoSa"));
        EXPECT_TRUE(atRest(s));
        EXPECT_EQ(drive::focused(), s.cmdMod);
    });
    EXPECT_EQ(header(1), QStringLiteral("1|2026-12-19|ramaa|700.5"));
    EXPECT_EQ(linesOf(1), QStringLiteral("2:]cala=600.0,2:KaV=100.5"));
    EXPECT_EQ(balances(1), QStringLiteral("1000.0/50.0"));
    EXPECT_EQ(balances(2), QStringLiteral("299.5/750.5"));
    // The words of the new total, as the engine writes them.
    const QString words = voucherWords(db(), 700.50);
    EXPECT_EQ(value(QStringLiteral("SELECT RsInWords || '|' || Printname FROM TransactionsMaster")).toString(),
              words + QStringLiteral("|rmaoSa"));
    EXPECT_EQ(count(QStringLiteral("TransactionsMasterTemp")), 1);
    ASSERT_EQ(previewed.size(), 1);
    // The layout's text runs blanks together.
    for (const QString& shown : {QStringLiteral("ramaa"), QStringLiteral("700.50"), QStringLiteral("19/12/2026"),
                                 words.simplified(), QStringLiteral("rmaoSa")})
        EXPECT_TRUE(previewed[0].contains(shown)) << shown.toStdString() << "\n" << previewed[0].toStdString();
}

// A No to the change writes nothing, yet the print question follows, and the voucher prints as stored; the name
// typed at one print is offered at the next.
TEST_F(OlderVoucherScreenTest, NoToTheChangePrintsTheStoredVoucher)
{
    given(1, 500);
    openVouchers([&](frmUchalVouchers& s) {
        s.mPrintName = QStringLiteral("gaNaoSa");
        pickNext(QStringLiteral("1"));
        begin(s, s.cmdMod);
        drive::key(Qt::Key_Return); // the number as loaded
        drive::key(Qt::Key_Return); // the name
        line(s, kAdvanceMark, QStringLiteral("900"));
        drive::key(Qt::Key_F4);
        MessageService::queueAnswer(false);
        MessageService::queueAnswer(true);
        QString offered;
        nameNext(QStringLiteral("ramaa"), &offered);
        drive::key(Qt::Key_Return);
        EXPECT_EQ(offered, QStringLiteral("gaNaoSa"));
        EXPECT_TRUE(atRest(s));
    });
    EXPECT_EQ(header(1), QStringLiteral("1|2026-12-19|gaNaoSa|500.0"));
    EXPECT_EQ(balances(1), QStringLiteral("500.0/550.0"));
    EXPECT_EQ(value(QStringLiteral("SELECT RsInWords FROM TransactionsMaster")).toString(), voucherWords(db(), 500));
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("500.00")));
}

// The list closed without a pick opens the voucher picked last in the run, on this screen or a later one; Alt+R
// leaves it as a cancel does.
TEST_F(OlderVoucherScreenTest, AListClosedWithoutAPickOpensTheVoucherPickedLast)
{
    given(1, 400);
    given(2, 70);
    const auto escapeNext = [this] {
        onNextModal([](QWidget* shown) {
            ASSERT_TRUE(qobject_cast<frmSelectInwards*>(shown));
            QTest::qWait(80);
            settle();
            drive::key(Qt::Key_Escape);
        });
    };
    const auto cancelByKeys = [](frmUchalVouchers& s) {
        // The access key presses the button a moment later, as a click does.
        QTest::keyClick(drive::focused(), Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&s] { return atRest(s); }, 5000));
        settle();
        ASSERT_EQ(drive::focused(), s.cmdAdd);
    };
    // From the New button at rest to the mode's button, and its first press.
    const auto press = [](QPushButton* mode) {
        while (drive::focused() != mode)
            drive::key(Qt::Key_Tab);
        drive::key(Qt::Key_Return);
        settle();
    };
    openVouchers([&](frmUchalVouchers& s) {
        pickNext(QStringLiteral("2"));
        begin(s, s.cmdMod);
        ASSERT_EQ(s.txtTranNo->text(), QStringLiteral("2"));
        cancelByKeys(s);
        escapeNext();
        press(s.cmdMod);
        EXPECT_EQ(s.cmdMod->text(), captions::kSave);
        EXPECT_EQ(s.MaskTranDate->legacyText(), QStringLiteral("19/12/2026"));
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("2"));
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("70.00"));
        EXPECT_EQ(s.workingLines().lines(), (QList<VoucherLine>{{kAdvanceMark, 70}}));
        cancelByKeys(s);
    });
    // The pick outlives the screen: Delete on a fresh one, Esc on the list, and voucher 2 is shown.
    openVouchers([&](frmUchalVouchers& s) {
        escapeNext();
        begin(s, s.cmdDel);
        EXPECT_EQ(s.cmdDel->text(), QStringLiteral("&KaoDa"));
        EXPECT_EQ(s.txtTranNo->text(), QStringLiteral("2"));
        EXPECT_EQ(s.txtAmount->text(), QStringLiteral("70.00"));
        EXPECT_EQ(drive::focused(), s.CmdCancel);
    });
    EXPECT_EQ(header(2), QStringLiteral("2|2026-12-19|gaNaoSa|70.0")) << "nothing deleted without the second press";
}

// Delete and Modify find no voucher to pick, or the list is left without a pick, or the picked voucher has gone
// meanwhile: the screen says so where the user must know, and returns to rest.
TEST_F(OlderVoucherScreenTest, PickListWithoutAVoucherReturnsToRest)
{
    struct Case {
        const char* name;
        bool stored;
        bool pick;       // Enter on the list; else Esc
        bool goneBefore; // the voucher is deleted by another writer before the pick
        const char* message;
        bool remove; // Delete, else Modify
    } cases[] = {
        {"no vouchers", false, false, false, "Records Not Available", false},
        {"Esc on the list", true, false, false, nullptr, false},
        {"voucher gone", true, true, true, "roka^D- ]plabQa naahI", true},
    };
    for (const Case& c : cases) {
        db().exec(QStringLiteral("DELETE FROM TransactionsMaster"));
        if (c.stored)
            given(1, 400);
        const qsizetype before = MessageService::shown().size();
        openVouchers([&](frmUchalVouchers& s) {
            if (c.stored)
                onNextModal([&](QWidget* shown) {
                    auto* list = qobject_cast<frmSelectInwards*>(shown);
                    ASSERT_TRUE(list);
                    QTest::qWait(80);
                    settle();
                    if (c.goneBefore)
                        db().exec(QStringLiteral("DELETE FROM TransactionsMaster"));
                    if (c.pick) {
                        list->ListViewInwards->setFocus();
                        settle();
                        drive::key(Qt::Key_Return);
                    } else {
                        drive::key(Qt::Key_Escape);
                    }
                });
            begin(s, c.remove ? s.cmdDel : s.cmdMod);
            QTest::qWait(100);
            settle();
            EXPECT_TRUE(atRest(s)) << c.name;
            EXPECT_TRUE(s.cmdMod->isEnabled() && s.cmdDel->isEnabled()) << c.name;
            const QStringList texts = shownTexts().mid(before);
            if (c.message)
                EXPECT_TRUE(texts.contains(QString::fromUtf8(c.message))) << c.name << texts.join('|').toStdString();
            else
                EXPECT_TRUE(texts.isEmpty()) << c.name << texts.join('|').toStdString();
        });
    }
}

} // namespace

} // namespace kovrel::test
