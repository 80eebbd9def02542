#include "SettingsFixture.h"

#include "settings/screens/frmAutoSettings.h"

namespace kovrel {
namespace {

using test::SettingsTest;

class FixedFilesTest : public SettingsTest {};

TEST_F(FixedFilesTest, ADoubleClickFillsTheFieldAndOnlyApplyStoresIt)
{
    frmAutoSettings s;
    showScreen(s);
    QListWidgetItem* item = s.File2->findItems(QStringLiteral("MilkReceiptZelk.rpt"), Qt::MatchExactly).value(0);
    ASSERT_NE(item, nullptr);
    emit s.File2->itemDoubleClicked(item);
    EXPECT_EQ(s.txtFixedReceiptFile->text(), QStringLiteral("MilkReceiptZelk.rpt"));
    EXPECT_EQ(value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString(), QString());
    s.Command3->click();
    EXPECT_EQ(value(QStringLiteral("SELECT FixedReceiptFile FROM AutoSettings")).toString(),
              QStringLiteral("MilkReceiptZelk.rpt"));
    EXPECT_EQ(runtime().gFixedReceiptFile, QStringLiteral("MilkReceiptZelk.rpt"));

    // A name the list does not offer is refused with a message.
    s.txtFixedBillFile->setText(QStringLiteral("../FinalAccounts.db"));
    s.Command2->click();
    EXPECT_EQ(shownTexts().size(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT FixedBillFile FROM AutoSettings")).toString(), QString());
    EXPECT_EQ(runtime().gFixedBillFile, QString());
}

class ReceiptPreviewTest : public SettingsTest {};

TEST_F(ReceiptPreviewTest, ThePreviewShowsTheSamplePouringUnderTheOpenCompany)
{
    db().exec(QStringLiteral("INSERT INTO MilkReceipt (CompanyId, MemberNo) VALUES (1, 77)"));
    frmAutoSettings s;
    showScreen(s);
    drive::keyIn(s.ComboReceipt, Qt::Key_7);
    s.cmdReceipt->click();
    ASSERT_EQ(previewed.size(), 1) << shownTexts().join(QLatin1Char(';')).toStdString();
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("namaunaa saBaasad")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("167.75")));
    EXPECT_TRUE(previewed[0].contains(QStringLiteral("7.05"))); // the layout with the time
    EXPECT_EQ(rowsOf(QStringLiteral("MilkReceipt")),
              QStringList{QStringLiteral("1|2026-04-01|sakaL|1|1|namaunaa saBaasad|gaaya|5.5|4.5|30.5|167.75|7.05|")});
}

} // namespace
} // namespace kovrel
