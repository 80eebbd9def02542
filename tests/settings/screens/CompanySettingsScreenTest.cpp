/*
 * Drives the company settings screen through its widgets and checks what reaches the AutoSettings
 * and PortTable rows, the runtime values and the message list. A test typically snapshots rows,
 * opens frmAutoSettings, changes fields, clicks a button and compares the outcome with the
 * snapshot. Rows and runtime values that a screen should start from are set before it is
 * constructed. The port tests add a pseudo-terminal: bytes written to its one end reach the
 * screen's MSComm5 through a device name mapped to port 4.
 */
#include "SettingsFixture.h"

#include "platform/serial/CommPort.h"
#include "settings/CompanySettings.h"
#include "settings/screens/frmAutoSettings.h"

#include <QElapsedTimer>
#include <QScreen>
#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace kovrel {
namespace {

using test::SettingsTest;

// The stored words, spelled out here rather than taken from the code under test.
const QString kYes = QStringLiteral("haoya");
const QString kNo = QStringLiteral("naahI");
const QString kScreenOnly = QStringLiteral("f@t s\u00CBIna");
const QString kType7 = QStringLiteral("Ta\u0161p 7");
const QString kMonth = QStringLiteral("1 maihnaa");
const QString kSavePrint = QStringLiteral("saovh va ip`MT");
// The whole text is compared, so a change of one letter in the message fails the saving tests.
const QString kSaved = QStringLiteral("Setting Update Sucessfully....");

// The field that has the focus (a choice field's own line edit stands for the field).
QWidget* fieldFocus()
{
    // An editable choice field gives the focus to its inner line edit, so the walk goes up the
    // parents until it meets a combo box.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w))
            return w;
    // No combo box encloses the focus widget, so it stands for itself; the result is null when
    // nothing has the focus.
    return QApplication::focusWidget();
}

// Shared helpers for the screen tests: fillEveryField brings the screen to a known, complete
// state, and column reads back one stored value of company 1.
class CompanySettingsScreenTest : public SettingsTest {
protected:
    // The tab holding the control; -1 for the controls below the tabs.
    static int SSTabIndexOf(frmAutoSettings& s, QWidget* w)
    {
        // A control may sit deeper than the tab page itself, so ancestry is tested rather than the
        // direct parent.
        for (int i = 0; i < s.SSTab->count(); ++i)
            if (s.SSTab->widget(i)->isAncestorOf(w))
                return i;
        return -1;
    }
    QVariant column(const char* name)
    {
        // A column name cannot be bound as a parameter, so it is put into the SQL text; callers
        // pass literals.
        return value(QStringLiteral("SELECT %1 FROM AutoSettings WHERE CompanyId = 1").arg(QLatin1String(name)));
    }

    // Fills every field as the user would.
    void fillEveryField(frmAutoSettings& s)
    {
        // In these choice fields a digit key picks a whole word, and the same digit can mean
        // different words: 2 gives kNo in ComboAutoFat but kScreenOnly in ComboPrintStatus.
        drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
        drive::keyIn(s.ComboAutoFat, Qt::Key_2);
        drive::keyIn(s.ComboPrintStatus, Qt::Key_2);
        drive::keyIn(s.ComboReceipt, Qt::Key_7);
        // The loaded word is removed first so that the field ends up holding the typed word alone.
        s.cmbPrevFat->setEditText(QString());
        drive::typeInto(s.cmbPrevFat, kNo);
        s.cmbCollDetails->setEditText(QString());
        drive::typeInto(s.cmbCollDetails, kNo);
        // The two boxes are set to opposite states, so a save that mixed them up would show:
        // RepeatCollection must become kNo and CalOverRate kYes.
        s.CheckRepeatCol->setChecked(false);
        s.CheckOverRate->setChecked(true);
        drive::keyIn(s.cmbFixTransport, Qt::Key_1);
        // Controls on a tab that is not in front are hidden and cannot take keys, so each tab is
        // brought forward before its fields are typed into.
        s.SSTab->setCurrentIndex(1);
        drive::keyIn(s.ComboPaymentDuration, Qt::Key_5);
        drive::typeInto(s.txtCow, QStringLiteral("12.5"));
        drive::typeInto(s.txtBuff, QStringLiteral("3"));
        s.OptionDiscount->click();
        drive::typeInto(s.txtFixedKapat, QStringLiteral("7"));
        s.SSTab->setCurrentIndex(2);
        drive::typeInto(s.txtCowSaleRate, QStringLiteral("40"));
        drive::typeInto(s.txtBuffSaleRate, QStringLiteral("55.5"));
        drive::typeInto(s.txtMixSaleRate, QStringLiteral("48"));
        drive::keyIn(s.ComboMSRPrintStatus, Qt::Key_3);
        s.SSTab->setCurrentIndex(3);
        s.cmbLactoScannerManufacturer->setEditText(QString());
        drive::typeInto(s.cmbLactoScannerManufacturer, QStringLiteral("LACTOSURE"));
        s.cmbLactoCommPort->setEditText(QString());
        drive::typeInto(s.cmbLactoCommPort, QStringLiteral("3"));
        s.cmbLactoBaudRate->setEditText(QStringLiteral("2400,n,8,1"));
        // Back on the first tab with queued work done, so that a caller can save or start walking
        // the fields from a settled screen.
        s.SSTab->setCurrentIndex(0);
        settle();
    }
};

// Full round trip: fill, save, check the stored values, reopen, check the shown values, and save
// again without an edit.
TEST_F(CompanySettingsScreenTest, SavesAndReloadsEveryStoredWordExactly)
{
    // fillEveryField enters no weighing scale; the WeighScale word expected below matches this
    // runtime value.
    runtime().gWeighScale = QStringLiteral("DILIGENT");
    const QStringList scalePortBefore = rowsOf(QStringLiteral("PortTable"));
    {
        // The inner scope destroys the first screen, so the later one has to take its values from
        // what was saved and not from live widgets.
        frmAutoSettings s;
        showScreen(s);
        fillEveryField(s);
        s.CmdSave->click();
        EXPECT_EQ(shownTexts(), QStringList{kSaved});
    }

    // Each entry pairs a column with its exact value. Amounts are compared as numbers, so the text
    // 12.5 typed into txtCow must be stored as 12.5.
    const struct {
        const char* column;
        QVariant expected;
    } stored[] = {
        {"AutoLiters", kYes},
        {"AutoFat", kNo},
        {"PrintStatus", kScreenOnly},
        {"MSRPrintStatus", kSavePrint},
        {"ReceiptType", kType7},
        {"RepeatCollection", kNo},
        {"PaymentDuration", kMonth},
        {"PurchaseEntry", QStringLiteral("Payment")},
        {"UchalEntry", QStringLiteral("Sales")},
        {"DecimalPayment", QStringLiteral("Discount")},
        {"ThevKapatCow", 12.5},
        {"ThevKapatBuff", 3.0},
        {"SalesRateCow", 40.0},
        {"SalesRateBuff", 55.5},
        {"SalesRateMix", 48.0},
        {"WeighScale", QStringLiteral("DILIGENT")},
        {"FixedKapat", 7.0},
        {"ShowPreviousFat", kNo},
        {"ShowCollectionDetails", kNo},
        {"CalOverRate", kYes},
        {"FixTransport", kYes},
        {"LactoScanner", QStringLiteral("LACTOSURE")},
        // The installation's own folder is stored relative to it.
        {"AutoBackup", QStringLiteral("Backup")},
        {"FatRateType", QStringLiteral("f^T nausaar")},
    };
    // The column name is added to the failure text, since the loop would otherwise not tell which
    // entry differed.
    for (const auto& c : stored)
        EXPECT_EQ(column(c.column), c.expected) << c.column;
    // The analyser's port number and line settings live in PortTable, apart from its brand, which
    // is checked above in AutoSettings.
    EXPECT_EQ(value(QStringLiteral("SELECT LectComPortNo FROM PortTable")).toInt(), 3);
    EXPECT_EQ(value(QStringLiteral("SELECT LectSetting FROM PortTable")).toString(), QStringLiteral("2400,n,8,1"));
    // The scale and analyser columns of the port row are not the screen's.
    const QString before = scalePortBefore.value(0).section(QLatin1Char('|'), 0, 11);
    // Sections 0 to 11 are the first twelve columns as rowsOf joins them. The cut goes by
    // position, so a new column among them would shift it.
    EXPECT_EQ(rowsOf(QStringLiteral("PortTable")).value(0).section(QLatin1Char('|'), 0, 11), before);
    // A save must also refresh the running program's own copies, so that the new choices hold
    // without a restart.
    EXPECT_EQ(runtime().gAutoLiters, kYes);
    EXPECT_EQ(runtime().gAutoFat, kNo);
    EXPECT_EQ(runtime().gPaymentDuration, kMonth);
    EXPECT_EQ(runtime().gFixTransport, kYes);

    // Reopened, the screen shows what was saved; saving again changes no word.
    const QStringList firstSave = rowsOf(QStringLiteral("AutoSettings"));
    frmAutoSettings again;
    showScreen(again);
    EXPECT_EQ(again.ComboAutoLiters->currentText(), kYes);
    EXPECT_EQ(again.ComboAutoFat->currentText(), kNo);
    EXPECT_EQ(again.ComboPrintStatus->currentText(), kScreenOnly);
    EXPECT_EQ(again.ComboReceipt->currentText(), kType7);
    EXPECT_EQ(again.ComboPaymentDuration->currentText(), kMonth);
    EXPECT_EQ(again.ComboMSRPrintStatus->currentText(), kSavePrint);
    EXPECT_EQ(again.cmbPrevFat->currentText(), kNo);
    EXPECT_EQ(again.cmbCollDetails->currentText(), kNo);
    EXPECT_EQ(again.cmbFixTransport->currentText(), kYes);
    EXPECT_FALSE(again.CheckRepeatCol->isChecked());
    EXPECT_TRUE(again.CheckOverRate->isChecked());
    EXPECT_TRUE(again.OptionDiscount->isChecked());
    // Deposits and sale rates are shown with two decimals, so a stored 12.5 reads 12.50, while the
    // fixed deduction is shown plain as 7.
    EXPECT_EQ(again.txtCow->text(), QStringLiteral("12.50"));
    EXPECT_EQ(again.txtBuff->text(), QStringLiteral("3.00"));
    EXPECT_EQ(again.txtCowSaleRate->text(), QStringLiteral("40.00"));
    EXPECT_EQ(again.txtBuffSaleRate->text(), QStringLiteral("55.50"));
    EXPECT_EQ(again.txtMixSaleRate->text(), QStringLiteral("48.00"));
    EXPECT_EQ(again.txtFixedKapat->text(), QStringLiteral("7"));
    EXPECT_EQ(again.cmbLactoScannerManufacturer->currentText(), QStringLiteral("LACTOSURE"));
    EXPECT_EQ(again.cmbLactoCommPort->currentText(), QStringLiteral("3"));
    EXPECT_EQ(again.cmbLactoBaudRate->currentText(), QStringLiteral("2400,n,8,1"));
    EXPECT_EQ(runtime().gLactoScanner, QStringLiteral("LACTOSURE"));
    // The shown texts now go back through the save. 12.50 has to become 12.5 again, or the rows
    // would drift with every reopening.
    again.CmdSave->click();
    EXPECT_EQ(rowsOf(QStringLiteral("AutoSettings")), firstSave);
}

TEST_F(CompanySettingsScreenTest, SavingKeepsTheColumnsItDoesNotEdit)
{
    // Values unlike those of a new installation are planted, so a save that wrote defaults into
    // these columns would be noticed. They must be in place before the screen loads the row.
    db().exec(QStringLiteral(
        "UPDATE AutoSettings SET FixedBillFile = 'FixedBill.rpt', FixedReceiptFile = 'MilkReceiptZelk.rpt', "
        "BasicCowRate = 21.5, BasicBuffRate = 31.5, CowBonusRate = 0.75, BuffBonusRate = 1.25, "
        "ShowTransportCharges = 1, CanLimitCow = 3.25, CanLimitBuff = 41.5, PurchaseEntry = 'Collection', "
        "FatRateType = 'f^T va esa ena ef nausaar'"));
    const QStringList before = rowsOf(QStringLiteral("AutoSettings"));
    frmAutoSettings s;
    showScreen(s);
    s.CmdSave->click();
    // An unchanged row would also result if no save had happened, so the success message is
    // required before the rows are compared.
    ASSERT_EQ(shownTexts(), QStringList{kSaved});
    EXPECT_EQ(rowsOf(QStringLiteral("AutoSettings")), before);
}

// An update that matches no row is not a failure: the save must still succeed, store the company
// settings and add no port row.
TEST_F(CompanySettingsScreenTest, WithNoPortRowThePortUpdateChangesNothing)
{
    db().exec(QStringLiteral("DELETE FROM PortTable"));
    frmAutoSettings s;
    showScreen(s);
    s.cmbLactoCommPort->setEditText(QStringLiteral("4"));
    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    s.CmdSave->click();
    EXPECT_EQ(shownTexts(), QStringList{kSaved});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM PortTable")).toInt(), 0);
    EXPECT_EQ(column("AutoLiters").toString(), kYes);
}

// A missing choice blocks the whole save, including the valid change made beside it, and the click
// passes without a message.
TEST_F(CompanySettingsScreenTest, AnIncompleteScreenSavesNothingAndSaysNothing)
{
    const QStringList before = rowsOf(QStringLiteral("AutoSettings"));
    frmAutoSettings s;
    showScreen(s);
    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    // The emptied receipt type makes the screen incomplete. ComboAutoLiters was changed first so
    // that a save that got through would alter the row.
    s.ComboReceipt->setEditText(QString());
    s.CmdSave->click();
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("AutoSettings")), before);
}

// The company row and the port row must be saved together or not at all, and the runtime values
// may change only when both are stored.
TEST_F(CompanySettingsScreenTest, AFailedSaveLeavesEverythingAsItWas)
{
    // The trigger makes an update of the port row abort, which forces a failure in one part of the
    // save while the AutoSettings statement itself is valid.
    db().exec(QStringLiteral("CREATE TRIGGER NoPorts BEFORE UPDATE ON PortTable BEGIN SELECT RAISE(ABORT, "
                             "'port row locked'); END"));
    const QStringList before = rowsOf(QStringLiteral("AutoSettings"));
    const QString liters = runtime().gAutoLiters;
    frmAutoSettings s;
    showScreen(s);
    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    s.CmdSave->click();
    EXPECT_EQ(rowsOf(QStringLiteral("AutoSettings")), before);
    EXPECT_EQ(runtime().gAutoLiters, liters);
    // The size is asserted first because the next line reads element 0. One message must appear,
    // and it must not be the success text.
    ASSERT_EQ(shownTexts().size(), 1);
    EXPECT_NE(shownTexts()[0], kSaved);
}

// The receipt types' legend is shown whole: on one line where it fits, else wrapped between its entries,
// the label as tall as its lines.
TEST_F(CompanySettingsScreenTest, TheReceiptLegendIsShownWhole)
{
    frmAutoSettings s;
    showScreen(s);
    // The legend appears in lblMessage when the receipt field takes the focus, so the queued work
    // has to run before the label is measured.
    s.ComboReceipt->setFocus();
    settle();
    const QLabel* l = s.lblMessage;
    ASSERT_TRUE(l->text().contains(QStringLiteral("8\u2013"))) << l->text().toStdString();
    const int width = l->contentsRect().width();
    // The text is measured as one line. Where it is wider than the label, the label must wrap and
    // be at least as tall as the wrapped text needs at its width.
    if (QFontMetrics(l->font()).horizontalAdvance(l->text()) > width) {
        EXPECT_TRUE(l->wordWrap());
        EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    }
    // Making room for the legend must not widen the window beyond the usable part of the screen.
    EXPECT_LE(s.width(), s.screen()->availableGeometry().width());
}

TEST_F(CompanySettingsScreenTest, ChoiceFieldsTakeTheirDigitKeysOnly)
{
    // Pointers to members let the table be written before a screen exists; the loop below applies
    // them to the one it opens.
    const struct {
        QComboBox* frmAutoSettings::*field;
        Qt::Key key;
        QString expected; // from an empty field
    } cases[] = {
        {&frmAutoSettings::ComboReceipt, Qt::Key_7, kType7},
        {&frmAutoSettings::ComboReceipt, Qt::Key_1, QStringLiteral("Ta\u0161p 1")},
        {&frmAutoSettings::ComboReceipt, Qt::Key_9, QString()},
        {&frmAutoSettings::ComboReceipt, Qt::Key_A, QString()},
        {&frmAutoSettings::ComboPaymentDuration, Qt::Key_5, kMonth},
        {&frmAutoSettings::ComboPaymentDuration, Qt::Key_3, QStringLiteral("10 idvasa")},
        {&frmAutoSettings::ComboPaymentDuration, Qt::Key_6, QString()},
        {&frmAutoSettings::ComboPrintStatus, Qt::Key_1, kNo},
        {&frmAutoSettings::ComboPrintStatus, Qt::Key_2, kScreenOnly},
        {&frmAutoSettings::ComboPrintStatus, Qt::Key_3, kYes},
        {&frmAutoSettings::ComboMSRPrintStatus, Qt::Key_2, QStringLiteral("saovh va s\u00CBIna")},
        {&frmAutoSettings::ComboAutoLiters, Qt::Key_2, kNo},
        {&frmAutoSettings::cmbFixTransport, Qt::Key_3, QString()},
    };
    frmAutoSettings s;
    showScreen(s);
    for (const auto& c : cases) {
        QComboBox* field = s.*c.field;
        // indexOf finds the tab page when it is the field's direct parent. For other parents it
        // gives -1, which leaves the current tab in front.
        s.SSTab->setCurrentIndex(s.SSTab->indexOf(field->parentWidget()));
        // Starting from empty makes a refused key visible: after 9 or A the receipt field must
        // still be empty.
        field->setEditText(QString());
        drive::keyIn(field, c.key);
        EXPECT_EQ(field->currentText(), c.expected) << field->objectName().toStdString() << " key " << c.key;
        // Left empty, a choice field would keep the focus.
        drive::keyIn(field, Qt::Key_1);
    }
}

// Enter walks the fields in their order, past the preview and sample buttons, over the tick boxes,
// bringing the right tab to the front; the sale rates come in between only in the "PS" edition.
TEST_F(CompanySettingsScreenTest, EnterWalksTheFieldsInTheirOrder)
{
    // The edition adds the sale rates and the SNF mode adds one tick box. That makes 17 stops in
    // the plain case, 20 for PS and 18 with SNF.
    struct Case {
        const char* edition;
        bool snf;
    };
    for (const Case c : {Case{"", false}, Case{"PS", false}, Case{"", true}}) {
        // Both runtime values are set before the screen is built, so each case opens a screen of
        // its own.
        runtime().gEditionCode = QString::fromLatin1(c.edition);
        runtime().gSnfMode = c.snf ? QStringLiteral("YESSNF") : QStringLiteral("NOSNF");
        frmAutoSettings s;
        showScreen(s);
        // A required field left empty holds the focus, which would stop the walk, so the fields
        // are filled beforehand.
        fillEveryField(s);
        QList<QWidget*> expected = {s.ComboAutoLiters,      s.ComboAutoFat, s.ComboPrintStatus, s.ComboReceipt,
                                    s.cmdReceipt,           s.cmbPrevFat,   s.cmbCollDetails,   s.CheckRepeatCol,
                                    s.ComboPaymentDuration, s.CmdBill};
        if (c.snf)
            expected << s.CheckSNU;
        expected << s.OptionAddThev << s.OptionPayable << s.OptionPayIt << s.OptionDiscount << s.txtCow << s.txtBuff;
        if (QString::fromLatin1(c.edition) == QLatin1String("PS"))
            expected << s.txtCowSaleRate << s.txtBuffSaleRate << s.txtMixSaleRate;
        expected << s.CmdSave;
        const bool repeat = s.CheckRepeatCol->isChecked();
        s.ComboAutoLiters->setFocus();
        settle();
        // The starting field counts as stop 0, so step i of the loop is the stop reached after i
        // presses of Enter.
        QList<QWidget*> walked{fieldFocus()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            drive::key(Qt::Key_Return);
            walked << fieldFocus();
            // The walk ends at the first wrong stop, since the stops after it would be wrong too
            // and hide the cause.
            ASSERT_EQ(walked.last(), expected.at(i)) << c.edition << (c.snf ? " snf" : "") << " step " << i;
            const bool onSaleTab = walked.last() == s.txtCowSaleRate;
            // The comparison works both ways: the sale tab must be in front on its three fields
            // and must not be in front on other stops.
            EXPECT_EQ(s.SSTab->currentIndex() == 2,
                      onSaleTab || walked.last() == s.txtBuffSaleRate || walked.last() == s.txtMixSaleRate)
                << " step " << i;
        }
        // Passing the buttons and tick boxes ran nothing: no preview, no tick changed.
        EXPECT_TRUE(previewed.isEmpty());
        EXPECT_EQ(s.CheckRepeatCol->isChecked(), repeat);
        EXPECT_TRUE(s.OptionDiscount->isChecked());
        // The last stop lies below the tabs, so reaching it needs no tab change.
        EXPECT_EQ(SSTabIndexOf(s, s.CmdSave), -1);
    }
}

// The limit is inclusive. 1000 is reset to 0.00 and the focus stays for another try, while 999 is
// formatted as 999.00 and the focus moves on to txtBuff.
TEST_F(CompanySettingsScreenTest, ADepositAbove999IsResetAndKeepsTheFocus)
{
    frmAutoSettings s;
    showScreen(s);
    s.SSTab->setCurrentIndex(1);
    drive::typeInto(s.txtCow, QStringLiteral("1000"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.txtCow->text(), QStringLiteral("0.00"));
    EXPECT_EQ(QApplication::focusWidget(), s.txtCow);

    drive::typeInto(s.txtCow, QStringLiteral("999"));
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.txtCow->text(), QStringLiteral("999.00"));
    EXPECT_EQ(QApplication::focusWidget(), s.txtBuff);
}

// Enter sets off the same check as leaving the field, and an empty choice fails it.
TEST_F(CompanySettingsScreenTest, LeavingTheLitresFieldEmptyKeepsTheFocus)
{
    frmAutoSettings s;
    showScreen(s);
    s.ComboAutoLiters->setEditText(QString());
    s.ComboAutoLiters->setFocus();
    settle();
    drive::key(Qt::Key_Return);
    EXPECT_EQ(s.ComboAutoLiters, fieldFocus());
}

TEST_F(CompanySettingsScreenTest, AFixedDeductionThatIsNotANumberIsSavedAsZero)
{
    frmAutoSettings s;
    showScreen(s);
    s.txtFixedKapat->setText(QStringLiteral("abc"));
    s.CmdSave->click();
    EXPECT_EQ(column("FixedKapat").toDouble(), 0.0);
    // The number check alone is too weak, since NULL or the text abc would also convert to 0.0.
    // The text form shows that a real zero was stored.
    EXPECT_EQ(column("FixedKapat").toString(), QStringLiteral("0"));
    EXPECT_EQ(s.txtFixedKapat->text(), QStringLiteral("0"));
}

// With no row to load, the screen opens with some choices preset and others blank. A complete save
// must then insert one row.
TEST_F(CompanySettingsScreenTest, ACompanyWithoutARowGetsOneOnItsFirstCompleteSave)
{
    db().exec(QStringLiteral("DELETE FROM AutoSettings"));
    frmAutoSettings s;
    showScreen(s);
    // Print status and analyser brand come preset, while the litres and fat rate choices stay
    // empty. The steps below fill the blank fields that a save needs and leave the presets alone.
    EXPECT_EQ(s.ComboAutoLiters->currentText(), QString());
    EXPECT_EQ(s.ComboPrintStatus->currentText(), kYes);
    EXPECT_EQ(s.cmbLactoScannerManufacturer->currentText(), QStringLiteral("MILKOTRONIC"));
    EXPECT_EQ(s.cmbFatRateType->currentText(), QString());

    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    drive::keyIn(s.ComboAutoFat, Qt::Key_1);
    drive::keyIn(s.ComboReceipt, Qt::Key_1);
    s.cmbPrevFat->setEditText(kYes);
    s.cmbCollDetails->setEditText(kYes);
    s.cmbFixTransport->setEditText(kNo);
    s.SSTab->setCurrentIndex(1);
    drive::keyIn(s.ComboPaymentDuration, Qt::Key_3);
    drive::typeInto(s.txtCow, QStringLiteral("1"));
    drive::typeInto(s.txtBuff, QStringLiteral("2"));
    s.CmdSave->click();
    ASSERT_EQ(shownTexts(), QStringList{kSaved});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM AutoSettings WHERE CompanyId = 1")).toInt(), 1);
    EXPECT_EQ(column("FatRateType").toString(), QString());
    // Columns without a field on the screen stay NULL in the new row and get no made-up default.
    for (const char* c : {"FixedBillFile", "FixedReceiptFile", "BasicCowRate", "CowBonusRate"})
        EXPECT_TRUE(column(c).isNull()) << c;
}

// Cancel reloads the company values and keeps the screen in use. The analyser brand and port
// number keep what was entered, so the two groups are checked separately.
TEST_F(CompanySettingsScreenTest, CancelRestoresTheStoredValuesButNotTheAnalyserFields)
{
    frmAutoSettings s;
    showScreen(s);
    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    s.txtFixedKapat->setText(QStringLiteral("9"));
    s.cmbLactoScannerManufacturer->setEditText(QStringLiteral("LACTOSURE"));
    s.cmbLactoCommPort->setEditText(QStringLiteral("6"));
    s.CmdCancel->click();
    EXPECT_EQ(s.ComboAutoLiters->currentText(), kNo);
    EXPECT_EQ(s.txtFixedKapat->text(), QStringLiteral("0"));
    EXPECT_EQ(s.cmbLactoScannerManufacturer->currentText(), QStringLiteral("LACTOSURE"));
    EXPECT_EQ(s.cmbLactoCommPort->currentText(), QStringLiteral("6"));
}

// The analyser port test, against a pseudo-terminal standing in for the analyser.
class PortTestScreenTest : public CompanySettingsScreenTest {
protected:
    void SetUp() override
    {
        CompanySettingsScreenTest::SetUp();
        // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal. The
        // far end cannot be opened until grantpt and unlockpt have succeeded.
        m_fd = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_fd, 0);
        ASSERT_EQ(grantpt(m_fd), 0);
        ASSERT_EQ(unlockpt(m_fd), 0);
        termios t{};
        tcgetattr(m_fd, &t);
        // Raw mode turns off echo and line buffering. The test data has no line end, so a
        // line-buffered terminal would hold it back.
        cfmakeraw(&t);
        tcsetattr(m_fd, TCSANOW, &t);
        const QString device = QString::fromLocal8Bit(ptsname(m_fd));
        // The lambda keeps its own copy of the device name, as it outlives SetUp. Ports other than
        // 4 map to a path that does not exist, so opening them fails.
        CommPort::setDeviceNameMap(
            [device](int port) { return port == 4 ? device : QStringLiteral("/nonexistent/tty%1").arg(port); });
    }
    void TearDown() override
    {
        // The map is removed before the descriptor is closed, so that no later test is led to a
        // terminal that is gone.
        CommPort::setDeviceNameMap({});
        // TearDown also runs after a failed SetUp, when m_fd can still be -1.
        if (m_fd >= 0)
            ::close(m_fd);
        CompanySettingsScreenTest::TearDown();
    }
    // The bytes go out without a terminating zero. A failed assertion ends this helper but not the
    // calling test.
    void send(const char* text) { ASSERT_GT(::write(m_fd, text, strlen(text)), 0); }
    static void waitFor(const std::function<bool()>& done)
    {
        // Events are handled in slices of up to 20 ms because the received bytes arrive through
        // the event loop. After two seconds it returns without an error, so callers must check the
        // result themselves.
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Port 4 is the one that leads to the pseudo-terminal. The brand field is left alone so that a
    // test can set it on its own.
    void startTest(frmAutoSettings& s)
    {
        s.cmbLactoCommPort->setEditText(QStringLiteral("4"));
        s.cmbLactoBaudRate->setEditText(QStringLiteral("2400,n,8,1"));
        s.Command1->click();
    }

    int m_fd = -1;
};

// The brand in the stored row, not the one on the screen, decides whether received text is shown.
TEST_F(PortTestScreenTest, EchoesWhatTheAnalyserSendsWhenAnAnalyserIsStored)
{
    db().exec(QStringLiteral("UPDATE AutoSettings SET LactoScanner = 'MILKOTRONIC'"));
    frmAutoSettings s;
    showScreen(s);
    s.cmbLactoScannerManufacturer->setEditText(QStringLiteral("NO")); // the stored brand decides
    startTest(s);
    ASSERT_TRUE(s.MSComm5->PortOpen()) << shownTexts().join(QLatin1Char(';')).toStdString();
    send("F4.5S8.6");
    // F4.5S8.6 has eight characters and may arrive in pieces, so the wait is for the full length.
    waitFor([&] { return s.Text1->toPlainText().size() >= 8; });
    EXPECT_EQ(s.Text1->toPlainText(), QStringLiteral("F4.5S8.6"));

    // A second click reopens the port instead of failing.
    startTest(s);
    // The port was still open at the second click. No message may appear, and the text already
    // received stays, with C28 added behind it.
    EXPECT_TRUE(shownTexts().isEmpty());
    EXPECT_TRUE(s.MSComm5->PortOpen());
    send("C28");
    waitFor([&] { return s.Text1->toPlainText().endsWith(QStringLiteral("C28")); });
    EXPECT_EQ(s.Text1->toPlainText(), QStringLiteral("F4.5S8.6C28"));

    // Closing the screen must release the port.
    s.reject();
    EXPECT_FALSE(s.MSComm5->PortOpen());
}

TEST_F(PortTestScreenTest, NothingIsEchoedWithoutAStoredAnalyser)
{
    frmAutoSettings s; // the new installation stores "NO"
    showScreen(s);
    startTest(s);
    ASSERT_TRUE(s.MSComm5->PortOpen());
    send("123");
    // Waiting until three bytes lie in the input buffer proves that the data arrived, so the empty
    // text box means it was not shown and not merely late.
    waitFor([&] { return s.MSComm5->InBufferCount() >= 3; });
    EXPECT_EQ(s.Text1->toPlainText(), QString());
}

TEST_F(PortTestScreenTest, ABadPortIsReportedAndLeavesThePortClosed)
{
    frmAutoSettings s;
    showScreen(s);
    // One text is not a number at all, the other is a number whose device does not exist; both
    // must end with one message and a closed port.
    for (const char* port : {"abc", "7"}) {
        // The list is cleared for each port, so the count of one belongs to that attempt alone.
        MessageService::reset();
        MessageService::setBatchMode(true);
        s.cmbLactoCommPort->setEditText(QString::fromLatin1(port));
        s.Command1->click();
        EXPECT_FALSE(s.MSComm5->PortOpen()) << port;
        EXPECT_EQ(shownTexts().size(), 1) << port;
    }
}

} // namespace
} // namespace kovrel
