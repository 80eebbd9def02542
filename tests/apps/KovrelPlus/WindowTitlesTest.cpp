/*
 * Builds ten screens in turn on a fresh, started installation and compares each window title with
 * the expected Unicode text. A table pairs a screen's name with a factory and a title, so the loop
 * works through Form alone. Where a screen carries a legacy caption, the characters of its title
 * are checked as well.
 */
#include "accounts/frmAccountMaster.h"
#include "accounts/frmGroupMaster.h"
#include "company/frmSelectCompanyNew.h"
#include "members/frmCustomers.h"
#include "members/frmMemOpBal.h"
#include "members/frmMemberBalance.h"
#include "members/frmMembers.h"
#include "members/frmReportMembersList.h"
#include "settings/frmAutoSettings.h"
#include "settings/frmPersonalSetting.h"
#include "support/Installation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovrel {
namespace {

class WindowTitlesTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        // The order matters: the base fixture, then the installation, then start-up on it, and
        // only then does a test build a screen.
        InstallationTest::SetUp();
        makeNewInstallation();
        ASSERT_TRUE(startUp());
    }
};

template <typename T>
std::function<std::unique_ptr<Form>()> make()
{
    // The type is fixed by the template argument, so the lambda captures nothing and each call
    // gives the caller a new screen to own.
    return [] { return std::make_unique<T>(); };
}

// A title bar cannot take the display font: a legacy caption is shown as Devanagari, an English
// caption as it is, and never the raw keys.
TEST_F(WindowTitlesTest, TitlesAreReadableText)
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
        {"frmGroupMaster", make<frmGroupMaster>(), u"Group Master"},
        {"frmAccountMaster", make<frmAccountMaster>(), u"Account Master"},
        {"frmAutoSettings", make<frmAutoSettings>(), u"AutoSettings"},
        {"frmMemOpBal", make<frmMemOpBal>(), u"Member Accounts"},
        {"frmMemberBalance", make<frmMemberBalance>(), u"Member balance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::unique_ptr<Form> screen = c.make();
        // The match is exact, so the leading space of the members list's title counts.
        EXPECT_EQ(screen->windowTitle().toStdString(), QString::fromUtf16(c.title).toStdString());
        if (!screen->legacyCaption().isEmpty()) {
            // Trimmed first, then a space or U+0900 to U+097F passes; a left-over key such as "m"
            // (U+006D) fails.
            for (QChar ch : screen->windowTitle().trimmed())
                EXPECT_TRUE(ch == u' ' || (ch.unicode() >= 0x0900 && ch.unicode() <= 0x097F))
                    << "U+" << std::hex << int(ch.unicode());
        }
    }
}

} // namespace
} // namespace kovrel
