#include "SettingsFixture.h"

#include "settings/screens/frmAutoSettings.h"

namespace kovrel {
namespace {

using test::SettingsTest;

const QString kYes = QStringLiteral("haoya");
const QString kNo = QStringLiteral("naahI");
const QString kSaleTab = QStringLiteral("dUQa iva\u00CBI");
const QString kFatAndSnf = QStringLiteral("f^T va esa ena ef nausaar");
const QString kSaved = QStringLiteral("Setting Update Sucessfully....");

class PreviousEditionSettingsTest : public SettingsTest {
protected:
    QVariant column(const char* name)
    {
        return value(QStringLiteral("SELECT %1 FROM AutoSettings WHERE CompanyId = 1").arg(QLatin1String(name)));
    }
};

// What each edition's screen shows: the older one has three tabs, no previous-fat, collection-details,
// over-rate, fixed-transport or fixed-deduction fields and no fixed files, but shows the rate type;
// its milk-sale tab is there only for the edition that sells milk.
TEST_F(PreviousEditionSettingsTest, EachEditionShowsItsFields)
{
    struct Case {
        const char* version;
        const char* edition;
        bool olderFieldsOnly;
        bool analyserTab;
        const char* saleCaption;
        bool saleFields;
    };
    const Case cases[] = {
        {"Ver 4.5", "", false, true, "dUQa iva\u00CBI", true},
        {"Ver 2.0", "", true, false, " ", false},
        {"Ver 2.0", "PS", true, false, "dUQa iva\u00CBI", true},
    };
    for (const Case& c : cases) {
        runtime().gVersionText = QString::fromLatin1(c.version);
        runtime().gEditionCode = QString::fromLatin1(c.edition);
        frmAutoSettings s;
        showScreen(s);
        const std::string at = std::string(c.version) + " " + c.edition;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 s.cmbPrevFat, s.cmbCollDetails, s.CheckOverRate, s.cmbFixTransport, s.txtFixedKapat, s.File1, s.File2,
                 s.txtFixedBillFile, s.txtFixedReceiptFile, s.Command2, s.Command3})
            EXPECT_EQ(w->isHidden(), c.olderFieldsOnly) << at;
        EXPECT_EQ(s.cmbFatRateType->isHidden(), !c.olderFieldsOnly) << at;
        EXPECT_EQ(s.SSTab->isTabVisible(3), c.analyserTab) << at;
        EXPECT_EQ(s.SSTab->tabText(2), QString::fromUtf8(c.saleCaption)) << at;
        for (QWidget* w : std::initializer_list<QWidget*>{s.txtCowSaleRate, s.txtBuffSaleRate, s.txtMixSaleRate,
                                                          s.ComboMSRPrintStatus})
            EXPECT_EQ(!w->isHidden(), c.saleFields) << at;
        QStringList offered;
        for (int i = 0; i < s.cmbFatRateType->count(); ++i)
            offered << s.cmbFatRateType->itemText(i);
        EXPECT_EQ(offered, (QStringList{QStringLiteral("f^T nausaar"), kFatAndSnf})) << at;
    }
}

// The older save needs none of the fields it lacks, writes the columns up to the scale and the rate
// type, and leaves the later columns, the analyser port and the fixed transport setting alone.
TEST_F(PreviousEditionSettingsTest, TheOlderSaveWritesUpToTheScaleAndTheRateType)
{
    runtime().gVersionText = QStringLiteral("Ver 2.0");
    runtime().gWeighScale = QStringLiteral("DILIGENT");
    runtime().gFixTransport = kNo;
    db().exec(QStringLiteral("UPDATE AutoSettings SET ShowPreviousFat = NULL, ShowCollectionDetails = NULL, "
                             "FixTransport = NULL, FixedKapat = 9, CalOverRate = 'haoya', LactoScanner = 'LACTOSURE', "
                             "AutoBackup = 'elsewhere'"));
    const QString laterColumns =
        QStringLiteral("SELECT quote(FixedKapat) || quote(ShowPreviousFat) || "
                       "quote(ShowCollectionDetails) || quote(CalOverRate) || quote(FixTransport) "
                       "|| quote(LactoScanner) || quote(AutoBackup) FROM AutoSettings");
    const QString before = value(laterColumns).toString();
    const QStringList portBefore = rowsOf(QStringLiteral("PortTable"));
    frmAutoSettings s;
    showScreen(s);
    drive::keyIn(s.ComboAutoLiters, Qt::Key_1);
    drive::keyIn(s.ComboAutoFat, Qt::Key_2);
    drive::keyIn(s.ComboPrintStatus, Qt::Key_2);
    drive::keyIn(s.ComboReceipt, Qt::Key_7);
    s.SSTab->setCurrentIndex(1);
    drive::keyIn(s.ComboPaymentDuration, Qt::Key_5);
    drive::typeInto(s.txtCow, QStringLiteral("12.5"));
    drive::typeInto(s.txtBuff, QStringLiteral("3"));
    s.SSTab->setCurrentIndex(0);
    s.cmbFatRateType->setEditText(kFatAndSnf);
    s.CmdSave->click();

    EXPECT_EQ(shownTexts(), QStringList{kSaved});
    EXPECT_EQ(column("AutoLiters").toString(), kYes);
    EXPECT_EQ(column("AutoFat").toString(), kNo);
    EXPECT_EQ(column("PaymentDuration").toString(), QStringLiteral("1 maihnaa"));
    EXPECT_EQ(column("ThevKapatCow").toDouble(), 12.5);
    EXPECT_EQ(column("WeighScale").toString(), QStringLiteral("DILIGENT"));
    EXPECT_EQ(column("FatRateType").toString(), kFatAndSnf);
    EXPECT_EQ(value(laterColumns).toString(), before);
    EXPECT_EQ(rowsOf(QStringLiteral("PortTable")), portBefore);
    EXPECT_EQ(runtime().gAutoLiters, kYes);
    EXPECT_EQ(runtime().gFixTransport, kNo);
}

} // namespace
} // namespace kovrel
