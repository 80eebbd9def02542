/*
 * Shows each screen listed in a table, then checks that its Marathi captions resolve to the
 * display font and its English ones do not. Each table row supplies a factory and two pickers that
 * return the controls to check, and the parameterized test passes their results to one shared
 * routine. A separate test sends a plain message through the message service and applies the same
 * routine from inside a modal callback.
 */
#include "core/screens/frmAbout.h"
#include "core/screens/frmMessages.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kovrel {
namespace {

// A widget that is neither a label nor a button yields an empty string, which fails a Marathi
// check but only skips the ink check for an English one.
QString captionOf(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

// Some pixel of the control is drawn in a dark ink: its caption did not vanish.
bool hasInk(QWidget* w)
{
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // qGray weights the channels, so black (0) and pure red (87) count as ink, while mid
            // grey (128) does not.
            if (qGray(image.pixel(x, y)) < 96)
                return true;
        }
    }
    return false;
}

void saveShot(QWidget* screen, const QString& name)
{
    const QString dir = qEnvironmentVariable("KOVREL_SCREENSHOT_DIR");
    // With the variable unset or empty no picture is written, and the checks run just the same.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    screen->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A Marathi caption is drawn in the display font, and that font has a glyph of its own for every
// character of it; an English caption never is (the display font would draw it as Devanagari).
void expectCaptionFonts(const QList<QWidget*>& marathi, const QList<QWidget*>& english)
{
    const QRawFont displayFont(marathiFontData(), 12);
    // ASSERT leaves only this function, so the caller carries on after a failure here.
    ASSERT_TRUE(displayFont.isValid());
    for (QWidget* w : marathi) {
        const QString text = captionOf(w);
        SCOPED_TRACE(w->objectName().toStdString() + " \"" + text.toStdString() + "\"");
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(QFontInfo(w->font()).family(), marathiFontFamily());
        // QFontInfo reports the matched font; the raw font is a second check, on the family name
        // of the font actually loaded.
        EXPECT_EQ(QRawFont::fromFont(w->font()).familyName(), marathiFontFamily());
        // Spaces and punctuation are checked too, since Qt could quietly take a missing glyph from
        // another font.
        for (QChar c : text)
            EXPECT_TRUE(displayFont.supportsCharacter(c)) << "no glyph for U+" << std::hex << int(c.unicode());
        EXPECT_TRUE(hasInk(w));
    }
    for (QWidget* w : english) {
        SCOPED_TRACE(w->objectName().toStdString() + " \"" + captionOf(w).toStdString() + "\"");
        EXPECT_NE(QFontInfo(w->font()).family(), marathiFontFamily());
        // An empty English caption is allowed: its font is still checked, but there is no ink to
        // look for.
        if (!captionOf(w).isEmpty()) {
            EXPECT_TRUE(hasInk(w));
        }
    }
}

struct ScreenCase {
    const char* name;
    // A factory rather than a widget, because the table is built during static initialization,
    // before a QApplication can exist.
    std::function<std::unique_ptr<QWidget>()> make;
    // The screen's Marathi and English captions.
    std::function<QList<QWidget*>(QWidget*)> marathi;
    std::function<QList<QWidget*>(QWidget*)> english;
};

// GoogleTest finds this overload by argument type and prints the case name instead of raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

// T cannot be deduced and must be the class the row's factory makes, because the static_cast is
// unchecked.
template <typename T, typename F>
std::function<QList<QWidget*>(QWidget*)> controls(F pick)
{
    return [pick](QWidget* w) { return pick(static_cast<T*>(w)); };
}

const ScreenCase kScreens[] = {
    {"frmAbout", [] { return std::make_unique<frmAbout>(); }, controls<frmAbout>([](frmAbout* s) {
         return QList<QWidget*>{s->Label2, s->Label3, s->Label4, s->Label5, s->Label10, s->Command1};
     }),
     controls<frmAbout>([](frmAbout* s) {
         return QList<QWidget*>{s->cmdOK, s->cmdExit, s->lblPresentAutoBackupPath, s->lblVersion};
     })},
    {"frmTip", [] { return std::make_unique<frmTip>(); }, controls<frmTip>([](frmTip*) { return QList<QWidget*>{}; }),
     controls<frmTip>([](frmTip* s) {
         return QList<QWidget*>{s->Label2, s->cmdOk, s->Command1};
     })},
    {"frmMessages",
     [] {
         // A question as the message service shows it: "type the date correctly".
         auto box = std::make_unique<frmMessages>();
         box->lblMessages->setText(QStringLiteral("idnaaMk vyavaisqat Ta[-p kra."));
         // Hidden buttons stay out of the pickers: a question keeps the other two buttons, while
         // the information case below keeps only this one.
         box->cmdExit->hide();
         return box;
     },
     controls<frmMessages>([](frmMessages* s) {
         return QList<QWidget*>{s->lblMessages, s->cmdOkYes, s->cmdCancelNo};
     }),
     controls<frmMessages>([](frmMessages*) { return QList<QWidget*>{}; })},
    {"frmMessagesInformation",
     [] {
         auto box = std::make_unique<frmMessages>();
         box->lblMessages->setText(QStringLiteral("yaa naavaacao roka^D- Agaaodrca Aaho"));
         box->cmdOkYes->hide();
         box->cmdCancelNo->hide();
         return box;
     },
     controls<frmMessages>([](frmMessages* s) {
         return QList<QWidget*>{s->lblMessages, s->cmdExit};
     }),
     controls<frmMessages>([](frmMessages*) { return QList<QWidget*>{}; })},
};

class MarathiScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(MarathiScreensTest, CaptionsUseTheRightFont)
{
    std::unique_ptr<QWidget> screen = GetParam().make();
    screen->show();
    // The window must be on screen before it is grabbed; a timeout ends the case here.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    // Saved before the checks, so a failing screen still leaves its picture.
    saveShot(screen.get(), QString::fromLatin1(GetParam().name));
    expectCaptionFonts(GetParam().marathi(screen.get()), GetParam().english(screen.get()));
}

// The row name becomes the test suffix, as in CaptionsUseTheRightFont/frmTip, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Screens, MarathiScreensTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform's plain box goes through frmMessages too, but its text is English.
TEST(MarathiScreensPlainBoxTest, PlainBoxIsInALatinFont)
{
    MessageService::reset();
    installMessageScreens();
    bool seen = false;
    // Registered before the message is raised, because the checks run inside this callback. It
    // closes whatever widget it gets, even one of another type.
    test::onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<frmMessages*>(w);
        if (box) {
            seen = true;
            saveShot(box, QStringLiteral("frmMessagesPlain"));
            expectCaptionFonts({}, {box->lblMessages, box->cmdExit});
        }
        w->close();
    });
    MessageService::plain(QStringLiteral("The report could not be shown."), QStringLiteral("Keyboard Map"));
    MessageService::reset();
    // Without this the test would pass when no frmMessages box had appeared.
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace kovrel
