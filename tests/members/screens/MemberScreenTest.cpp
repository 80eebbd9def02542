#include "MembersFixture.h"

#include "members/MemberTextFonts.h"
#include "members/Members.h"
#include "members/screens/frmMembers.h"

#include <QAbstractItemView>
#include <QHash>

namespace kovrel::test {

namespace {

const QString kCow = QStringLiteral("gaaya");
const QString kDepositSuffix = QStringLiteral("\u00b3zova\u00b4");

class MemberScreenTest : public MembersTest {
protected:
    // A member added through the logic, as a later test's fixture.
    void addMember(qint64 no, const QString& name, const QString& type = QStringLiteral("]%padk va g`aahk"))
    {
        members::MemberEntry e;
        e.memberNo = no;
        e.memberName = name;
        e.animal = kCow;
        e.paymentType = QStringLiteral("raoK");
        e.memberType = type;
        ASSERT_TRUE(members::addMember(db(), 1, e)) << name.toStdString();
    }
    qint64 link(qint64 memberNo, const char* column)
    {
        return value(QStringLiteral("SELECT %1 FROM MembersMaster WHERE MemberNo = ?").arg(QLatin1String(column)),
                     {memberNo})
            .toLongLong();
    }
};

// The cash member's road from the keyboard: number, name, mobile, animal, payment type, closing side,
// then the save button.
TEST_F(MemberScreenTest, AMemberTypedInGetsItsRowAccountsAndDefaultSettings)
{
    db().exec(
        QStringLiteral("INSERT INTO MembersPersonalSetting (CompanyId, MemberNo, CowTransport) VALUES (2, 1, 5)"));
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    ASSERT_EQ(s.txtMemberNo->text(), QStringLiteral("1"));
    ASSERT_EQ(QApplication::focusWidget(), s.txtMemberNo);
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("  rama paaTIla "));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("98765x43210"));
    drive::key(Qt::Key_Return);
    if (s.ComboCity->isEnabled())
        drive::key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.txtAnimal);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return); // the closing balance
    ASSERT_EQ(QApplication::focusWidget(), s.txtClosingDorC);
    drive::key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), s.cmdAdd);
    drive::key(Qt::Key_Return);

    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(count(QStringLiteral("MembersMaster")), 1);
    const auto row = db().record(QStringLiteral("SELECT * FROM MembersMaster"));
    EXPECT_EQ(row->value(QStringLiteral("MemberName")).toString(), QStringLiteral("rama paaTIla"));
    EXPECT_EQ(row->value(QStringLiteral("Address")).toString(), QStringLiteral("9876543210"));
    EXPECT_EQ(row->value(QStringLiteral("Animal")).toString(), kCow);
    EXPECT_EQ(row->value(QStringLiteral("PaymentType")).toString(), QStringLiteral("raoK"));
    EXPECT_EQ(row->value(QStringLiteral("MemberType")).toString(), QStringLiteral("]%padk va g`aahk"));
    EXPECT_EQ(row->value(QStringLiteral("FixTransport")).toString(), QStringLiteral("haoya"));
    EXPECT_EQ(row->value(QStringLiteral("OpeningDorC")).toString(), QStringLiteral("C"));
    EXPECT_EQ(row->value(QStringLiteral("ClosingDorC")).toString(), QStringLiteral("C"));

    // Accounts 1 to 10 come with the database, so the member's are 11 to 16, each in its group.
    struct Expected {
        const char* column;
        qint64 code;
        QString suffix;
        QString group;
    };
    const Expected expected[] = {
        {"AccThevNo", 11, kDepositSuffix, QStringLiteral("zova")},
        {"AccDudhPurchaseNo", 12, QStringLiteral("\u00b3dUQa purvazodar\u00b4"), QStringLiteral("dUQa purvazodar")},
        {"AccAdvanceNo", 13, QStringLiteral("\u00b3A^Dvhansaosa\u00b4"),
         QStringLiteral("A^Dvhansaosa \u00b3yaoNao\u00b4")},
        {"AccKhadyaSaleNo", 14, QStringLiteral("\u00b3KaV iva\u00cbI\u00b4"),
         QStringLiteral("KaV iva\u00cbI \u00b3yaoNao\u00b4")},
        {nullptr, 15, QStringLiteral("ikraNaa ]QaarI"), QStringLiteral("ikraNaa iva\u00cbI \u00b3yaoNao\u00b4")},
        {"AccDudhSaleNo", 16, QStringLiteral("\u00b3dUQa iva\u00cbI\u00b4"),
         QStringLiteral("dUQa iva\u00cbI \u00b3yaoNao\u00b4")},
    };
    for (const Expected& x : expected) {
        if (x.column) {
            EXPECT_EQ(row->value(QLatin1String(x.column)).toLongLong(), x.code) << x.column;
        }
        const auto acc =
            db().record(QStringLiteral("SELECT Ac_Name, Ac_Gr_Name, MemberNo, Ac_Gr_Code FROM AccountMaster "
                                       "WHERE Ac_Code = ?"),
                        {x.code});
        ASSERT_TRUE(acc) << x.code;
        EXPECT_EQ(acc->value(0).toString(), QStringLiteral("rama paaTIla") + x.suffix);
        EXPECT_EQ(acc->value(1).toString(), x.group);
        EXPECT_EQ(acc->value(2).toLongLong(), 1);
        EXPECT_GT(acc->value(3).toLongLong(), 0) << "group missing: " << x.group.toStdString();
    }
    // The settings row of the same number in another company is replaced by the one default row.
    EXPECT_EQ(rowsOf(QStringLiteral("MembersPersonalSetting")).join(QLatin1Char('\n')).toStdString(),
              "1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0||||");
    EXPECT_TRUE(s.cmdAdd->text() == QStringLiteral("&navaIna"));
}

// A refused save writes nothing and puts the focus on the first field to fill.
TEST_F(MemberScreenTest, ASaveWithoutANameWritesNothing)
{
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    drive::click(s.cmdAdd);
    EXPECT_EQ(count(QStringLiteral("MembersMaster")), 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo > 0")), 0);
    EXPECT_EQ(count(QStringLiteral("MembersPersonalSetting")), 0);
    EXPECT_EQ(s.cmdAdd->text(), QStringLiteral("&saovh"));
}

// Numbers and names of existing members are refused as they are left, trimmed.
TEST_F(MemberScreenTest, TheAddRefusesAStoredNumberAndAStoredName)
{
    addMember(1, QStringLiteral("rama"));
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    EXPECT_EQ(s.txtMemberNo->text(), QStringLiteral("2"));
    drive::typeInto(s.txtMemberNo, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.txtMemberNo);
    drive::typeInto(s.txtMemberNo, QStringLiteral("5"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral(" rama  "));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), s.ComboMemberName);
    EXPECT_EQ(shownTexts(), (QStringList{QStringLiteral("yaa maombar naMbarcao roka^D- Agaaodrca Aaho"),
                                         QStringLiteral("yaa naavaacao roka^D- Agaaodrca Aaho")}));
}

// A producer gets no milk-sale account; a producer who buys milk gets the sixth.
TEST_F(MemberScreenTest, OnlyAMemberWhoBuysMilkGetsAMilkSaleAccount)
{
    addMember(1, QStringLiteral("a"), QStringLiteral("]%padk"));
    addMember(2, QStringLiteral("b"), QStringLiteral("]%padk va g`aahk"));
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo = 1")), 5);
    EXPECT_EQ(link(1, "AccDudhSaleNo"), 0);
    EXPECT_EQ(count(QStringLiteral("AccountMaster"), QStringLiteral("MemberNo = 2")), 6);
    EXPECT_EQ(link(2, "AccDudhSaleNo"), 21);
}

// A new centre the database refuses while the box is left: the user is told, nothing is stored, no
// transaction stays open, and the entry goes on.
TEST_F(MemberScreenTest, ACentreTheDatabaseRefusesIsReportedAndTheScreenGoesOn)
{
    runtime().gEditionCode = QStringLiteral("PS");
    db().exec(QStringLiteral("CREATE TRIGGER RefuseCentre BEFORE INSERT ON CityMaster "
                             "BEGIN SELECT RAISE(ABORT, 'centre refused'); END"));
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    drive::key(Qt::Key_Return); // the mobile number
    ASSERT_EQ(QApplication::focusWidget(), s.ComboCity);
    drive::keys(QStringLiteral("navaa gaava"));
    MessageService::queueAnswer(true); // add the centre
    drive::key(Qt::Key_Return);

    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(QStringLiteral("CityMaster"), QStringLiteral("CityName = 'navaa gaava'")), 0);
    const auto& shown = MessageService::shown();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.last().kind, MessageService::Kind::Plain);
    EXPECT_TRUE(shown.last().text.contains(QStringLiteral("could not be completed")))
        << shown.last().text.toStdString();
    EXPECT_FALSE(shown.last().text.contains(QStringLiteral("CityMaster")));
    // The screen still works: the next box takes the animal.
    ASSERT_EQ(QApplication::focusWidget(), s.txtAnimal);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.txtAnimal->text(), kCow);
}

// A bank name typed where the list holds a longer name that starts the same is stored as typed.
TEST_F(MemberScreenTest, ABankNameIsStoredAsTypedBesideALongerListedName)
{
    db().exec(QStringLiteral("INSERT INTO BankMaster (CompanyId, BankName) VALUES (1, 'SBI Karad')"));
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("rama"));
    drive::key(Qt::Key_Return);
    while (QApplication::focusWidget() != s.txtAnimal && QApplication::focusWidget() != s.ComboBankName)
        drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("2")); // paid through the bank
    drive::key(Qt::Key_Return);
    const auto inBank = [&s] {
        QWidget* f = QApplication::focusWidget();
        return f == s.ComboBankName || s.ComboBankName->isAncestorOf(f);
    };
    for (int i = 0; i < 5 && !inBank(); ++i)
        drive::key(Qt::Key_Return);
    ASSERT_TRUE(inBank());
    drive::keys(QStringLiteral("SBI"));
    EXPECT_EQ(s.ComboBankName->currentText(), QStringLiteral("SBI"));
    MessageService::queueAnswer(true); // a new bank
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.ComboBankName->currentText(), QStringLiteral("SBI"));
    EXPECT_EQ(rowsOf(QStringLiteral("BankMaster")),
              (QStringList{QStringLiteral("1|SBI Karad"), QStringLiteral("1|SBI")}));
}

// Bank, branch and pay-to are kept with the font they were typed in: English until the Marathi button
// switches the bank lists, a pay-to left empty takes the member's Marathi name, and a pay-to emptied and
// typed again is English. A member shown again shows each in its own font.
TEST_F(MemberScreenTest, BankTextsKeepTheFontTheyWereTypedIn)
{
    const auto kept = [this] {
        const members::TextFonts f = members::textFonts(db(), 1, 1);
        return QString::fromLatin1(f.bankName ? "M" : "E") + (f.branchName ? "M" : "E") + (f.payTo ? "M" : "E") +
               (f.ifsc ? "M" : "E");
    };
    const auto marathi = [](QWidget* w) { return w->property("kovrelMarathi").toBool(); };
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("rmaoSa paTIla"));
    while (QApplication::focusWidget() != s.txtAnimal)
        drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("2")); // paid through the bank
    drive::key(Qt::Key_Return);
    const auto in = [](QWidget* w) {
        QWidget* f = QApplication::focusWidget();
        return f == w || w->isAncestorOf(f);
    };
    for (int i = 0; i < 5 && !in(s.ComboBankName); ++i)
        drive::key(Qt::Key_Return);
    ASSERT_TRUE(in(s.ComboBankName));
    drive::keys(QStringLiteral("State Bank of India"));
    MessageService::queueAnswer(true); // a new bank
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("00123"));
    drive::key(Qt::Key_Return);
    ASSERT_TRUE(in(s.cmbBranchName));
    drive::click(s.Command1);
    s.cmbBranchName->setFocus();
    settle();
    drive::keys(QStringLiteral("saaMgalaI"));
    drive::key(Qt::Key_Return);
    ASSERT_TRUE(in(s.txtRTGS));
    drive::keys(QStringLiteral("1")); // yes
    drive::key(Qt::Key_Return);
    // Leaving the empty pay-to fills in the name.
    ASSERT_TRUE(in(s.cmbPayTo));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(s.cmbPayTo->currentText(), QStringLiteral("rmaoSa paTIla"));
    ASSERT_TRUE(in(s.txtIFSC));
    drive::keys(QStringLiteral("SBIN0001234"));
    drive::click(s.cmdAdd);
    ASSERT_EQ(count(QStringLiteral("MembersMaster")), 1) << shownTexts().join(QLatin1Char('\n')).toStdString();
    // Typed in English, though the lists were switched after it.
    EXPECT_EQ(kept(), QStringLiteral("EMME"));

    drive::click(s.cmdMod);
    drive::typeInto(s.txtMemberNo, QStringLiteral("1"));
    drive::key(Qt::Key_Return);
    ASSERT_EQ(s.cmbPayTo->currentText(), QStringLiteral("rmaoSa paTIla"));
    EXPECT_FALSE(marathi(s.ComboBankName));
    EXPECT_TRUE(marathi(s.cmbBranchName));
    EXPECT_TRUE(marathi(s.cmbPayTo));
    EXPECT_FALSE(marathi(s.txtIFSC));
    s.cmbPayTo->setEditText(QString());
    s.cmbPayTo->setEditText(QStringLiteral("Ramesh Patil"));
    EXPECT_FALSE(marathi(s.cmbPayTo));
    MessageService::queueAnswer(true);
    drive::click(s.cmdMod);
    EXPECT_EQ(kept(), QStringLiteral("EMEE"));
}

// In the "PS" edition the centre and bank lists are filled and nothing of them is preset.
TEST_F(MemberScreenTest, ThePsEditionPresetsNoCentreAndNoBank)
{
    runtime().gEditionCode = QStringLiteral("PS");
    db().exec(QStringLiteral("INSERT INTO CityMaster (CompanyID, CityName) VALUES (1, 'a'), (1, 'b')"));
    db().exec(QStringLiteral("INSERT INTO BankMaster (CompanyId, BankName) VALUES (1, 'SBI Karad')"));
    frmMembers s;
    showScreen(s);
    drive::click(s.cmdAdd);
    EXPECT_EQ(s.ComboCity->count(), 2);
    EXPECT_EQ(s.ComboCity->currentText(), QString());
    EXPECT_EQ(s.ComboBankName->count(), 1);
    EXPECT_EQ(s.ComboBankName->currentText(), QString());
}

// A second New offers what the first offered and nothing of the member saved in between.
TEST_F(MemberScreenTest, ASecondNewStartsFromTheScreensDefaults)
{
    frmMembers s;
    showScreen(s);
    const auto offered = [&s] {
        return QStringList{s.txtPaymentType->text(),         s.cmbMemberType->currentText(),
                           s.cmbFixTransport->currentText(), s.txtOpeningDorC->text(),
                           s.cmbBranchName->currentText(),   s.txtIFSC->text(),
                           s.ComboMemberName->currentText()};
    };
    drive::click(s.cmdAdd);
    // The words as the register shows them: cash, producer and customer, yes, payable.
    const QStringList first = {QStringLiteral("raoK"),
                               QStringLiteral("]%padk va g`aahk"),
                               QStringLiteral("haoya"),
                               QStringLiteral("doNao"),
                               QString(),
                               QString(),
                               QString()};
    EXPECT_EQ(offered(), first);
    drive::key(Qt::Key_Return);
    drive::keys(QStringLiteral("rama"));
    s.txtPaymentType->setText(QStringLiteral("ba^nk"));
    s.cmbBranchName->setEditText(QStringLiteral("Karad"));
    s.txtIFSC->setText(QStringLiteral("SBIN0001"));
    s.cmbMemberType->setEditText(QStringLiteral("]%padk"));
    s.txtAnimal->setText(QStringLiteral("gaaya"));
    s.txtBankAccountNo->setText(QStringLiteral("123"));
    s.txtRTGS->setText(QStringLiteral("1"));
    s.ComboBankName->setEditText(QStringLiteral("SBI"));
    MessageService::queueAnswer(true); // the new bank
    drive::click(s.cmdAdd);
    ASSERT_EQ(count(QStringLiteral("MembersMaster")), 1) << shownTexts().join(QLatin1Char('\n')).toStdString();
    drive::click(s.cmdAdd);
    EXPECT_EQ(offered(), first);
}

// Enter walks the fields in the screen's order and passes over the hidden and disabled ones: the payment type
// jumps to the bank name for a bank member, the closing side of a cash member to the save button, and the
// animal leaves only its own opening litres open.
TEST_F(MemberScreenTest, EnterWalksTheFieldsInTheirOrder)
{
    addMember(1, QStringLiteral("rama"));
    struct Case {
        const char* what;
        bool modify;
        bool ps;
        bool snf;
        QString animalKey;
        QString paymentKey;
    };
    const QString one = QStringLiteral("1"), two = QStringLiteral("2"), three = QStringLiteral("3");
    const Case cases[] = {
        {"new cash member", false, false, false, one, one},
        {"new bank member of buffalo, PS edition, SNF", false, true, true, two, two},
        {"new bank member of both animals", false, false, false, three, two},
        {"modified cash member", true, false, true, one, one},
        {"modified member turned to the bank, cow", true, true, false, one, two},
    };
    const QString plainEdition = runtime().gEditionCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime().gEditionCode = c.ps ? QStringLiteral("PS") : plainEdition;
        runtime().gSnfMode = c.snf ? QStringLiteral("YESSNF") : QStringLiteral("NOSNF");
        frmMembers s;
        showScreen(s);
        QPushButton* save = c.modify ? s.cmdMod : s.cmdAdd;
        const bool bank = c.paymentKey == two;
        QList<QWidget*> expected = {s.txtMemberNo, s.ComboMemberName, s.TxtAddress};
        if (c.ps)
            expected << s.ComboCity;
        expected << s.txtAnimal << s.txtPaymentType;
        if (bank) {
            expected << s.ComboBankName << s.txtBankAccountNo << s.cmbBranchName << s.txtRTGS << s.cmbPayTo
                     << s.txtIFSC;
            if (c.animalKey != two)
                expected << s.txtCowOpeningLits;
            if (c.animalKey != one)
                expected << s.txtBuffOpeningLits;
            expected << s.txtCowClosingLits << s.txtBuffClosingLits;
            if (c.snf)
                expected << s.txtFixSnfCow << s.txtFixSnfBuff;
            expected << s.cmbMemberType << s.cmbFixTransport << s.CmdCancel;
        } else {
            expected << s.txtClosingBalance << s.txtClosingDorC << save;
        }
        // What the user types into a field before pressing Enter there.
        const QHash<QWidget*, QString> typed = {
            {s.txtMemberNo, c.modify ? one : QString()},
            {s.ComboMemberName, c.modify ? QString() : QStringLiteral("siitaa")},
            {s.txtAnimal, c.animalKey},
            {s.txtPaymentType, c.paymentKey},
            {s.txtBankAccountNo, QStringLiteral("123")},
            {s.txtRTGS, one},
        };

        drive::click(save);
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* f = QApplication::focusWidget();
            auto* list = qobject_cast<QComboBox*>(expected[i]);
            const bool there = f == expected[i] || expected[i]->isAncestorOf(f) || (list && list->view()->isVisible());
            ASSERT_TRUE(there) << "step " << i << ", focus on " << (f ? f->metaObject()->className() : "nothing");
            if (i + 1 == expected.size())
                break;
            if (const QString text = typed.value(expected[i]); !text.isEmpty()) {
                if (auto* e = qobject_cast<QLineEdit*>(f))
                    e->selectAll();
                drive::keys(text);
            }
            drive::key(Qt::Key_Return);
        }
        EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("MembersMaster")), 1);
}

} // namespace

} // namespace kovrel::test
