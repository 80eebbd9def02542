/*
 * Checks how a receipt code leads to report files, how a fixed report name gets into AutoSettings,
 * and what the receipt preview shows and writes. Some tests call the receipts functions directly,
 * others work the frmAutoSettings screen through its widgets. A stored name lives both in the
 * AutoSettings row and in the runtime state, so the tests compare the two after a change. The
 * preview tests read the MilkReceipt table along with the captured preview texts, because the
 * preview is fed by rows written there.
 */
#include "SettingsFixture.h"

#include "platform/reportdata/ReportCatalog.h"
#include "settings/ReceiptLayouts.h"
#include "settings/screens/frmAutoSettings.h"

namespace kovrel {
namespace {

using test::SettingsTest;

TEST(ReceiptTypesTest, EachCodeNamesItsReportsAndEachReportHasALayout)
{
    // Preview and collection may name different reports for one code: keys 6 and 8 do, the other
    // six use the same file for both.
    const struct
    {
        int key;
        const char* preview;
        const char* collection;
    } types[] = {
        {1, "MilkReceipt1.rpt", "MilkReceipt1.rpt"},
        {2, "MilkReceipt2.rpt", "MilkReceipt2.rpt"},
        {3, "MilkReceiptTovan.rpt", "MilkReceiptTovan.rpt"},
        {4, "MilkReceiptPlomir.rpt", "MilkReceiptPlomir.rpt"},
        {5, "MilkReceiptZelk.rpt", "MilkReceiptZelk.rpt"},
        {6, "MilkReceiptZorveni.rpt", "MilkReceiptZorveni Epson LX 300.rpt"},
        {7, "MilkReceiptVostin With Time.rpt", "MilkReceiptVostin With Time.rpt"},
        {8, "MilkReceiptVostin Minimised With Time.rpt", "MilkReceiptVostin Minimised With Time XP.rpt"},
    };
    for (const auto& t : types) {
        const QString code = QStringLiteral("Ta\u0161p %1").arg(t.key);
        EXPECT_EQ(receipts::codeForKey(t.key), code);
        EXPECT_EQ(receipts::previewReportFor(code), QString::fromLatin1(t.preview)) << t.key;
        // The blanks around the code must not matter to the lookup.
        EXPECT_EQ(receipts::collectionReportFor(QStringLiteral(" ") + code + QStringLiteral(" ")),
                  QString::fromLatin1(t.collection))
            << t.key;
        // A name missing from the built-in catalog would leave a code that can be chosen but has
        // no layout to print.
        for (const char* name : {t.preview, t.collection}) {
            ReportEntry entry;
            EXPECT_TRUE(ReportCatalog::builtIn().find(QString::fromLatin1(name), &entry)) << name;
        }
    }
    for (const QString& notACode : {QStringLiteral("Tasp 1"), QStringLiteral("Ta\u0161p 9"), QString()})
        EXPECT_TRUE(receipts::previewReportFor(notACode).isEmpty()) << notACode.toStdString();
    EXPECT_TRUE(receipts::codeForKey(9).isEmpty());
}

class FixedFilesTest : public SettingsTest
{};

TEST_F(FixedFilesTest, OnlyABareNameFromTheOfferedListIsStored)
{
    // The cases run in order on the same row, so each refusal must leave what the last accepted
    // case stored.
    const struct
    {
        const char* typed;
        bool stored;
        const char* expected; // the stored name when stored
    } cases[] = {
        {"MilkReceipt1.rpt", true, "MilkReceipt1.rpt"},
        {"  MilkReceiptZelk.rpt ", true, "MilkReceiptZelk.rpt"},
        {"../MilkReceipt1.rpt", false, nullptr},
        {"..\\MilkReceipt1.rpt", false, nullptr},
        {"C:\\Merovan Works\\KovrelPlus\\MilkReceipt1.rpt", false, nullptr},
        {"/etc/MilkReceipt1.rpt", false, nullptr},
        {"Other.rpt", false, nullptr},
        {"", true, ""},
    };
    // The row and the runtime copy start out equal, so a refusal that changed just one of them
    // would show.
    db().exec(QStringLiteral("UPDATE AutoSettings SET FixedReceiptFile = 'MilkReceipt2.rpt'"));
    runtime().gFixedReceiptFile = QStringLiteral("MilkReceipt2.rpt");
    for (const auto& c : cases) {
        // Taken anew on each turn: for "../MilkReceipt1.rpt" it is MilkReceiptZelk.rpt, left by
        // the case before it, not the MilkReceipt2.rpt set above.
        const QString before = runtime().gFixedReceiptFile;
        QString message;
        const bool ok = receipts::applyFixedReceiptFile(db(), 1, QString::fromLatin1(c.typed), &message);
        EXPECT_EQ(ok, c.stored) << c.typed;
        const QString stored = value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString();
        const QString expected = c.stored ? QString::fromLatin1(c.expected) : before;
        EXPECT_EQ(stored, expected) << c.typed;
        EXPECT_EQ(runtime().gFixedReceiptFile, expected) << c.typed;
        // A message comes with a refusal and only then. Empty input counts as stored: it clears
        // the setting without a message.
        EXPECT_EQ(message.isEmpty(), c.stored) << c.typed;
    }
}

TEST_F(FixedFilesTest, ADoubleClickFillsTheFieldAndOnlyApplyStoresIt)
{
    frmAutoSettings s;
    showScreen(s);
    // value(0) gives a null pointer when the list has no such entry, and the assertion below then
    // ends the test before the pointer is used.
    QListWidgetItem* item = s.File2->findItems(QStringLiteral("MilkReceiptZelk.rpt"), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    emit s.File2->itemDoubleClicked(item);
    EXPECT_EQ(s.txtFixedReceiptFile->text(), QStringLiteral("MilkReceiptZelk.rpt"));
    // Still empty here, which shows that the double click changed the text field alone.
    EXPECT_EQ(value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString(), QString());
    s.Command3->click();
    EXPECT_EQ(value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString(),
              QStringLiteral("MilkReceiptZelk.rpt"));
    EXPECT_EQ(runtime().gFixedReceiptFile, QStringLiteral("MilkReceiptZelk.rpt"));

    // A name the list does not offer is refused with a message.
    s.txtFixedBillFile->setText(QStringLiteral("../FinalAccounts.db"));
    // The bill file has its own button and column; the refused name must leave that column empty.
    s.Command2->click();
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT FixedBillFile FROM AutoSettings")).toString(), QString());
}

class ReceiptPreviewTest : public SettingsTest
{};

TEST_F(ReceiptPreviewTest, ThePreviewShowsTheSamplePouringUnderTheOpenCompany)
{
    // A leftover row for member 77, which the preview has to replace: the last check expects the
    // sample row alone.
    db().exec(QStringLiteral("INSERT INTO MilkReceipt (CompanyId, MemberNo) VALUES (1, 77)"));
    frmAutoSettings s;
    showScreen(s);
    key(s.ComboReceipt, Qt::Key_7);
    s.cmdReceipt->click();
    // An assertion, not an expectation, since previewed[0] is read next.
    ASSERT_EQ(previewed.size(), 1) << shownTexts().join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("namaunaa saBaasad")));
    // The amount of the sample row: 5.5 times the rate 30.5 is 167.75.
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("167.75")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("7.05"))); // the layout with the time
    EXPECT_EQ(rowsOf(QStringLiteral("MilkReceipt")),
              QStringList{QStringLiteral("1|2026-04-01|sakaL|1|1|namaunaa saBaasad|gaaya|5.5|4.5|30.5|167.75|7.05|")});
}

TEST_F(ReceiptPreviewTest, NoCodeNoPreviewAndNothingWritten)
{
    // The row of member 77 must survive, so an unknown code has to be turned down before the table
    // is emptied for the sample.
    db().exec(QStringLiteral("INSERT INTO MilkReceipt (CompanyId, MemberNo) VALUES (1, 77)"));
    const QStringList before = rowsOf(QStringLiteral("MilkReceipt"));
    QString message;
    EXPECT_FALSE(receipts::previewReceipt(db(), 1, QStringLiteral("Ta\u0161p 9"), nullptr, &message));
    EXPECT_TRUE(previewed.isEmpty());
    EXPECT_EQ(rowsOf(QStringLiteral("MilkReceipt")), before);
}

TEST_F(ReceiptPreviewTest, WithNoCompanyOpenThePreviewHasNoRows)
{
    // Company 0 stands for none open. The call still succeeds and shows one preview, but no sample
    // row is written for it.
    QString message;
    EXPECT_TRUE(receipts::previewReceipt(db(), 0, QStringLiteral("Ta\u0161p 1"), nullptr, &message))
        << message.toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MilkReceipt")).toInt(), 0);
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_FALSE(previewed[0].contains(QStringLiteral("namaunaa")));
}

} // namespace
} // namespace kovrel
