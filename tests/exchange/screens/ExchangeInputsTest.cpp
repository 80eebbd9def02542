/*
 * Hands single key events straight to the shift box's key handler, with no window or event loop,
 * and checks both the returned flag and the text the box is left with. Each row gets a fresh line
 * edit holding "old", so an untouched box can be told from a rewritten one and no row leans on
 * another.
 */
#include "exchange/screens/ExchangeInputs.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

// The shift box's keys, as both exchange screens take them.
namespace kovrel::test {
namespace {

TEST(ShiftBoxKeys, OneAndTwoPutTheWordsMovingKeysGoOnAndTheRestAreSwallowed)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        bool taken;
        const char* after; // the box's text once the key is taken
    };
    // A taken key need not change the text: 3, s and Backspace return true and leave "old". The
    // rows returning false are left to the caller, which is how Tab, Enter, Esc and Alt shortcuts
    // keep working.
    const Case cases[] = {
        {Qt::Key_1, Qt::NoModifier, "1", true, "sakaL"},         {Qt::Key_2, Qt::NoModifier, "2", true, "saMQyaakaL"},
        {Qt::Key_3, Qt::NoModifier, "3", true, "old"},           {Qt::Key_S, Qt::NoModifier, "s", true, "old"},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", true, "old"},  {Qt::Key_Tab, Qt::NoModifier, "\t", false, "old"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "", false, "old"},  {Qt::Key_Return, Qt::NoModifier, "\r", false, "old"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", false, "old"}, {Qt::Key_Escape, Qt::NoModifier, "\x1b", false, "old"},
        {Qt::Key_X, Qt::AltModifier, "x", false, "old"},
    };
    for (const Case& c : cases) {
        QLineEdit box;
        box.setText(QStringLiteral("old"));
        const QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(exchangeinputs::takeShiftBoxKey(&box, e), c.taken) << c.key;
        EXPECT_EQ(box.text(), QString::fromLatin1(c.after)) << c.key;
    }
}

} // namespace
} // namespace kovrel::test
