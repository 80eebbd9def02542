/*
 * Feeds small tab-separated tables to the keyboard layout parser and checks that a bad one is
 * refused with its line number while a good one fills the layout. Each bad row breaks one rule, so
 * the reported line can be traced to one cause.
 */
#include "core/KeyboardLayout.h"

#include <gtest/gtest.h>

namespace kovrel {
namespace {

TEST(KeyboardLayoutTest, BadTablesAreRefusedNamingTheLine)
{
    struct Case {
        const char* what;
        const char* table;
        const char* error;
    };
    const Case cases[] = {
        {"too few columns", "# head\n0x61\ta\tsign\n", "line 2"},
        {"byte not hex", "0xZZ\ta\tsign\t\xE0\xA4\xBE\n", "line 1"},
        {"byte and character disagree", "0x61\tb\tsign\t\xE0\xA4\xBE\n", "line 1"},
        {"no drawing", "0x61\ta\tsign\t\n", "line 1"},
        {"byte twice", "0x61\ta\tsign\t\xE0\xA4\xBE\n\n0x61\ta\tsign\t\xE0\xA4\xBE\n", "line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyboardLayout layout;
        // One good key is loaded first, because an empty layout could not show whether a refused
        // table had wiped it.
        ASSERT_TRUE(KeyboardLayout::parse("0x64\td\tconsonant\t\xE0\xA4\xA6\n", &layout));
        QString error;
        EXPECT_FALSE(KeyboardLayout::parse(QByteArray(c.table), &layout, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        // A refused table leaves the layout as it was.
        EXPECT_EQ(layout.keys().size(), 1);
    }
    KeyboardLayout layout;
    // The line ends in CR LF, and the bytes C3 8B are U+00CB in UTF-8, so the character column
    // agrees with byte 0xCB.
    ASSERT_TRUE(KeyboardLayout::parse("0xCB\t\xC3\x8B\tconjunct\t\xE0\xA4\x95\xE0\xA5\x8D\xE0\xA4\xB0\r\n", &layout));
    ASSERT_EQ(layout.keys().size(), 1);
    EXPECT_EQ(layout.keys()[0].character, QChar(0x00CB));
}

} // namespace
} // namespace kovrel
