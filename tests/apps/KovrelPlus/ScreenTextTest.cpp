#include "accounts/screens/QuickVoucherForm.h"
#include "accounts/screens/frmAccountMaster.h"
#include "accounts/screens/frmGroupMaster.h"
#include "company/screens/frmSelectCompanyNew.h"
#include "members/screens/frmCustomers.h"
#include "members/screens/frmMemOpBal.h"
#include "members/screens/frmMemberBalance.h"
#include "members/screens/frmMembers.h"
#include "members/screens/frmReportMembersList.h"
#include "rates/screens/frmFatSNFRates.h"
#include "rates/screens/frmFatSnfRateToolNew.h"
#include "rates/screens/FrmFlexGrid.h"
#include "rates/screens/frmNewFatRates.h"
#include "rates/screens/frmOverRateAsFat.h"
#include "rates/screens/frmSanghDarPatrak.h"
#include "settings/screens/frmAutoSettings.h"
#include "settings/screens/frmPersonalSetting.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Fonts.h"
#include "Screens.h"
#include "core/NewInstallation.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Modal.h"
#include "support/Screens.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontInfo>
#include <QKeySequence>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovrel {
namespace {

class ScreenTextTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
};

template <typename T>
std::function<std::unique_ptr<Form>()> make()
{
    return [] { return std::make_unique<T>(); };
}

// A title bar cannot take the display font: a legacy caption is shown as Devanagari, an English
// caption as it is, and never the raw keys.
TEST_F(ScreenTextTest, TitlesAreReadableText)
{
    struct Case {
        const char* screen;
        std::function<std::unique_ptr<Form>()> make;
        const char16_t* title;
    };
    const Case cases[] = {
        {"frmSelectCompanyNew", make<frmSelectCompanyNew>(), u"आर्थिक वर्ष निवडा"},
        {"frmPersonalSetting", make<frmPersonalSetting>(), u"मेंबर सेटींग"},
        {"frmMembers", make<frmMembers>(), u"उत्पादकाचे मास्टर"},
        {"frmCustomers", make<frmCustomers>(), u"ग्राहकाचेे मास्टर"},
        {"frmReportMembersList", make<frmReportMembersList>(), u" मेम्बर यादी"},
        {"frmFatSNFRates", make<frmFatSNFRates>(), u" फॅट दर बदल"},
        {"frmNewFatRates", make<frmNewFatRates>(), u" फॅट दर बदल"},
        {"frmFatSnfRateToolNew", make<frmFatSnfRateToolNew>(), u" दर बदल"},
        {"frmSanghDarPatrak", make<frmSanghDarPatrak>(), u"संघ दर पत्रक"},
        {"FrmFlexGrid", make<FrmFlexGrid>(), u"फॅट दर बदल2"},
        {"frmOverRateAsFat", make<frmOverRateAsFat>(), u"  ओव्हर रेट टुल"},
        {"frmGroupMaster", make<frmGroupMaster>(), u"Group Master"},
        {"frmAccountMaster", make<frmAccountMaster>(), u"Account Master"},
        {"frmAutoSettings", make<frmAutoSettings>(), u"AutoSettings"},
        {"frmMemOpBal", make<frmMemOpBal>(), u"Member Accounts"},
        {"frmMemberBalance", make<frmMemberBalance>(), u"Member balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::unique_ptr<Form> screen = c.make();
        EXPECT_EQ(screen->windowTitle().toStdString(), QString::fromUtf16(c.title).toStdString());
        if (!screen->legacyCaption().isEmpty()) {
            for (QChar ch : screen->windowTitle().trimmed())
                EXPECT_TRUE(ch == u' ' || ch.isDigit() || (ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F))
                    << "U+" << std::hex << int(ch.unicode());
        }
    }
}

bool inDisplayFont(const QFont& f)
{
    return QFontInfo(f).family() == marathiFontFamily();
}

// Stored legacy-layout words in the display font, English, numbers and years in the system font.
TEST_F(ScreenTextTest, ControlsTakeTheFontOfWhatTheyShow)
{
    frmSelectCompanyNew companies;
    ASSERT_GT(companies.ItemView->topLevelItemCount(), 0);
    const QTreeWidgetItem* row = companies.ItemView->topLevelItem(0);
    const QTreeWidgetItem* head = companies.ItemView->headerItem();
    const struct {
        int column;
        bool headMarathi; // "Company" | "naMbar" | "kMpnaI" | "kalaavaQaI"
        bool rowMarathi;  // name | number | name | years
    } columns[] = {{0, false, true}, {1, true, false}, {2, true, true}, {3, true, false}};
    for (const auto& c : columns) {
        SCOPED_TRACE(c.column);
        const QFont headFont = head->data(c.column, Qt::FontRole).isValid() ? head->font(c.column)
                                                                            : companies.ItemView->header()->font();
        EXPECT_EQ(inDisplayFont(headFont), c.headMarathi);
        const QFont rowFont = row->data(c.column, Qt::FontRole).isValid() ? row->font(c.column)
                                                                          : companies.ItemView->font();
        EXPECT_EQ(inDisplayFont(rowFont), c.rowMarathi);
    }

    // Group names: the English ones in the system font, a stored word in the display font, also as typed.
    frmAccountMaster accounts;
    QComboBox* groups = accounts.CmbGroupName;
    const struct {
        const char* name;
        bool marathi;
    } names[] = {
        {"Cash", false}, {"Trading Expenses", false}, {"A^Dvhansaosa \u00B3yaoNao\u00B4", true}, {"zova", true}};
    for (const auto& n : names) {
        const QString name = QString::fromUtf8(n.name);
        SCOPED_TRACE(n.name);
        const int i = groups->findText(name);
        ASSERT_GE(i, 0);
        EXPECT_EQ(inDisplayFont(groups->itemData(i, Qt::FontRole).value<QFont>()), n.marathi);
        groups->setEditText(name);
        EXPECT_EQ(inDisplayFont(groups->lineEdit()->font()), n.marathi);
    }

    // Rate chart grids: English headings in the system font, stored words in the display font.
    frmFatSNFRates fatSnf;
    frmNewFatRates fatOnly;
    const struct {
        const char* grid;
        QAbstractItemModel* model;
        int column;
        bool marathi;
    } headings[] = {{"fat and SNF", fatSnf.DataGridBuffRates->model(), 0, false},
                    {"fat and SNF", fatSnf.DataGridBuffRates->model(), 1, false},
                    {"fat only", fatOnly.DataGridBuffRates->model(), 0, true},
                    {"fat only", fatOnly.DataGridBuffRates->model(), 2, false}};
    for (const auto& h : headings) {
        SCOPED_TRACE(std::string(h.grid) + " " + std::to_string(h.column));
        const QVariant font = h.model->headerData(h.column, Qt::Horizontal, Qt::FontRole);
        ASSERT_TRUE(font.isValid());
        EXPECT_EQ(inDisplayFont(font.value<QFont>()), h.marathi);
    }

    // A voucher day list: number, date and amount in the system font, accounts and narration in the display font.
    frmQuickVoucherCheque cheques;
    BoundGrid* day = cheques.SrchGrid;
    const int last = 5; // number, date, debit, credit, narration, amount
    for (int c = 0; c <= last; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(inDisplayFont(day->columnFont(c)), c >= 2 && c < last);
    }

    // The member settings' save button "&>" is an arrow, not the conjunct the key stands for.
    frmPersonalSetting settings;
    EXPECT_FALSE(inDisplayFont(settings.cmdGo->font()));
    EXPECT_TRUE(inDisplayFont(settings.vkCommand1->font()));
}

// The labels of every screen a program registers, as it opens on a new installation, whose caption carries an
// access-key mark ("&" before a letter) but no control to take it: the toolkit draws such a mark as the letter
// "&" stands for in the display font, where the original underlined the next one.
QStringList marksNoControlTakes()
{
    registerAllScreens();
    QStringList out;
    test::eachRegisteredScreen([&](const QString& name, Form& form) {
        for (const QLabel* l : form.findChildren<QLabel*>()) {
            const QString text = l->text();
            const bool rich = l->textFormat() == Qt::RichText ||
                              (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
            if (!rich && !QKeySequence::mnemonic(text).isEmpty() && !l->buddy())
                out << QStringLiteral("%1: %2 \"%3\"").arg(name, l->objectName(), text);
        }
    });
    return out;
}

TEST_F(ScreenTextTest, EveryAccessKeyMarkOfKovrelPlusHasItsControl)
{
    const QStringList marks = marksNoControlTakes();
    EXPECT_TRUE(marks.isEmpty()) << marks.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ScreenTextTest, EveryAccessKeyMarkOfKovrelVer2HasItsControl)
{
    const QTemporaryDir ver2;
    ASSERT_TRUE(ver2.isValid());
    qputenv("KOVREL_VER2_HOME", QFile::encodeName(ver2.path()));
    setEdition(Edition::KovrelVer2);
    const auto back = qScopeGuard([] {
        setEdition(Edition::KovrelPlus);
        qunsetenv("KOVREL_VER2_HOME");
    });
    QString error;
    ASSERT_TRUE(NewInstallation::create(&error, false)) << error.toStdString();
    ASSERT_TRUE(startUp());
    const QStringList marks = marksNoControlTakes();
    EXPECT_TRUE(marks.isEmpty()) << marks.join(QLatin1Char('\n')).toStdString();
}

// A company title with its years: the name in the display font, "2026-2027" in the system font.
TEST_F(ScreenTextTest, MixedLabelsKeepTheYearsPlain)
{
    QLabel label;
    useMarathiFont(&label, 14);
    setMixedText(&label,
                 MessageText().legacy(QStringLiteral("saMsqaa  kalaavaQaI :")).plain(QStringLiteral("2026-2027")));
    EXPECT_EQ(shownText(&label), QStringLiteral("saMsqaa  kalaavaQaI :2026-2027"));
    EXPECT_EQ(label.textFormat(), Qt::RichText);
    EXPECT_FALSE(inDisplayFont(label.font()));
    EXPECT_TRUE(label.text().endsWith(QStringLiteral("</span>2026-2027"))) << label.text().toStdString();
    EXPECT_EQ(label.font().pointSizeF(), 14);
}

} // namespace
} // namespace kovrel
