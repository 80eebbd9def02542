/*
 * Checks the built-in Marathi key table against the font that draws it, and the keyboard tutor
 * screen made from that table. The table test works on plain data; the screen tests drive a real
 * frmKeyboardTutor with key presses and clicks and then read its widgets. The print test puts
 * hooks in place of the preview and the printer, so that the finished document can be examined in
 * memory. Those hooks belong to the whole process and point at local variables, so they must be
 * taken out again before the test ends.
 */
#include "core/screens/CoreScreens.h"
#include "core/KeyboardLayout.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/frmKeyboardTutor.h"
#include "platform/reporting/ReportOutput.h"
#include "platform/reporting/ReportRenderer.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"
#include "support/Modal.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace kovrel {
namespace {

// The built-in key table: complete, and every key has a glyph of its own in the display font.
TEST(KeyboardLayoutTest, BuiltInTableMatchesTheFont)
{
    const KeyboardLayout& layout = KeyboardLayout::builtIn();
    // Adding a key to the table or dropping one fails here until this number is changed too.
    ASSERT_EQ(layout.keys().size(), 121);
    QRawFont font(marathiFontData(), 12);
    ASSERT_TRUE(font.isValid());
    for (const MarathiKey& key : layout.keys()) {
        SCOPED_TRACE(QString(key.character).toStdString());
        EXPECT_TRUE(font.supportsCharacter(key.character));
        EXPECT_FALSE(key.devanagari.isEmpty());
        // A drawing can be longer than its key: the sign U is drawn on a letter as the two
        // characters kU, and both need a glyph.
        for (QChar c : keyDrawingText(key))
            EXPECT_TRUE(font.supportsCharacter(c));
    }
    // The keyboard's plain keys that are not in the table draw themselves (digits, ';', '*').
    for (const QList<KeyCap>& row : KeyboardLayout::keyboardRows()) {
        for (const KeyCap& cap : row) {
            EXPECT_TRUE(font.supportsCharacter(cap.plain)) << QString(cap.plain).toStdString();
            EXPECT_TRUE(font.supportsCharacter(cap.shifted)) << QString(cap.shifted).toStdString();
        }
    }
    const MarathiKey* d = layout.find(QLatin1Char('d'));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->devanagari, QString::fromUtf8("\xE0\xA4\xA6")); // da
    // Digits are not in the table, so find returns null for them and a caller has to check the
    // pointer before using it.
    EXPECT_EQ(layout.find(QLatin1Char('5')), nullptr);
}

// Which box the user types in; the other must follow.
struct MirrorCase {
    const char* name;
    bool typeInEnglish;
};

class KeyboardTutorMirrorTest : public ::testing::TestWithParam<MirrorCase> {};

// Mirroring in both directions can echo, as the copied text makes the other box report a change of
// its own. The counters catch that: four typed keys must give exactly four signals in each box.
TEST_P(KeyboardTutorMirrorTest, EachKeyChangesEachBoxOnce)
{
    frmKeyboardTutor screen;
    QLineEdit* typed = GetParam().typeInEnglish ? screen.txtEnglish : screen.txtMarathi;
    QLineEdit* other = GetParam().typeInEnglish ? screen.txtMarathi : screen.txtEnglish;
    int typedChanges = 0;
    int otherChanges = 0;
    // Connected after the constructor has run, so changes made while the screen is built are not
    // counted.
    QObject::connect(typed, &QLineEdit::textChanged, [&] { ++typedChanges; });
    QObject::connect(other, &QLineEdit::textChanged, [&] { ++otherChanges; });

    screen.show();
    typed->setFocus();
    test::typeText(typed, QStringLiteral("dUQa"));
    EXPECT_EQ(typed->text(), QStringLiteral("dUQa"));
    EXPECT_EQ(other->text(), QStringLiteral("dUQa"));
    EXPECT_EQ(typedChanges, 4);
    EXPECT_EQ(otherChanges, 4);

    // An edit inside the text is mirrored too, with the cursor where the user is.
    typed->setCursorPosition(1);
    // The cursor stands between d and U, so Backspace removes d and leaves it at 0. Mirroring with
    // setText alone would leave the other box's cursor at the end, at 3.
    test::pressKey(typed, Qt::Key_Backspace);
    EXPECT_EQ(other->text(), QStringLiteral("UQa"));
    EXPECT_EQ(other->cursorPosition(), 0);
    EXPECT_EQ(typedChanges, 5);
    EXPECT_EQ(otherChanges, 5);
}

// The case name becomes part of the test name, so it must be unique and hold only characters that
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Boxes, KeyboardTutorMirrorTest,
                         ::testing::Values(MirrorCase{"English", true}, MirrorCase{"Marathi", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// QFontInfo reports the font that is really used after matching, so a family that failed to load
// shows up here as its substitute.
TEST(KeyboardTutorTest, BoxesUseTheirFonts)
{
    frmKeyboardTutor screen;
    EXPECT_EQ(QFontInfo(screen.txtMarathi->font()).family(), marathiFontFamily());
    EXPECT_EQ(QFontInfo(screen.Label1->font()).family(), marathiFontFamily());
    EXPECT_NE(QFontInfo(screen.txtEnglish->font()).family(), marathiFontFamily());
    EXPECT_EQ(screen.Command1->text(), QStringLiteral("Print "));

    // Kept for looking at by eye.
    if (const QString dir = qEnvironmentVariable("KOVREL_SCREENSHOT_DIR"); !dir.isEmpty()) {
        screen.show();
        screen.txtEnglish->setText(QStringLiteral("dUQa saMklana"));
        QDir().mkpath(dir);
        screen.grab().save(dir + QStringLiteral("/frmKeyboardTutor.png"));
    }
}

// Opened by name as F12 does, from a box with the focus: Esc closes it.
TEST(KeyboardTutorTest, EscClosesTheScreen)
{
    registerCoreScreens();
    for (bool inMarathi : {false, true}) {
        SCOPED_TRACE(inMarathi ? "Marathi box" : "English box");
        bool wasTutor = false;
        bool hadFocus = false;
        // openModal blocks until the screen closes, so the work inside is arranged first and the
        // flags carry its results out. If some other widget comes up, the handler leaves it open
        // and the guard below closes it.
        test::onNextModal([&](QWidget* w) {
            auto* screen = qobject_cast<frmKeyboardTutor*>(w);
            wasTutor = screen != nullptr;
            if (!screen)
                return;
            QLineEdit* box = inMarathi ? screen->txtMarathi : screen->txtEnglish;
            box->setFocus();
            hadFocus = QApplication::focusWidget() == box;
            test::pressKey(box, Qt::Key_Escape);
        });
        // Should Esc fail, the screen is closed from here so the test ends.
        bool timedOut = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            timedOut = true;
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        // The timer fires inside the modal screen's own event loop, which is how it can end a call
        // that is still blocking.
        guard.start(5000);
        EXPECT_TRUE(ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor")));
        guard.stop();
        EXPECT_FALSE(timedOut);
        EXPECT_TRUE(hadFocus);
        EXPECT_TRUE(wasTutor);
    }
}

// charFormat goes by the character before the cursor, so the cursor steps over the first character
// to read that one's format. In an empty cell the step would lead out of the cell, so the caller
// skips groups whose key cell is empty.
bool cellInFont(QTextTable* table, int row, int column, const QString& family)
{
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.movePosition(QTextCursor::NextCharacter);
    const QFont font = cursor.charFormat().font();
    return font.families().contains(family) || font.family() == family;
}

// Looks only at the direct children of the root frame and returns null if none of them is a table.
QTextTable* firstTable(QTextDocument& document)
{
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    }
    return nullptr;
}

// Kept for looking at by eye: the chart as it is laid out, on one tall image.
void saveChart(const QTextDocument& document)
{
    const QString dir = qEnvironmentVariable("KOVREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    // Setting the width lays the document out anew, so this is done on a copy and the previewed
    // document stays as it was.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setTextWidth(800);
    QImage image(copy->size().toSize(), QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, and the document paints only its own content.
    image.fill(Qt::white);
    QPainter painter(&image);
    copy->drawContents(&painter);
    painter.end();
    QDir().mkpath(dir);
    image.save(dir + QStringLiteral("/ShivajiFontPrint.png"));
}

// Print shows the chart in a report window, never on the printer, listing every key.
TEST(KeyboardTutorTest, PrintPreviewsTheChartOfEveryKey)
{
    MessageService::reset();
    MessageService::setBatchMode(true);
    int previews = 0;
    int printed = 0;
    QList<QStringList> cells;
    // Both flags start true and can only be turned false, so one wrong cell anywhere is enough.
    // They also stay true when there is nothing to look at; the count of shown keys below covers
    // that.
    bool drawingsInFont = true;
    bool keysInLatin = true;
    ReportOutput::setPreviewHook([&](QTextDocument& document) {
        ++previews;
        cells = reportTableCells(document);
        saveChart(document);
        QTextTable* table = firstTable(document);
        if (!table)
            return;
        // A row holds three groups of four columns, beginning with key, code and drawing. Group c
        // starts at column c * 4, so the last group has its key in column 8 and its drawing in
        // column 10.
        for (int r = 1; r < table->rows(); ++r) {
            for (int c = 0; c < 3; ++c) {
                if (table->cellAt(r, c * 4).firstCursorPosition() == table->cellAt(r, c * 4).lastCursorPosition())
                    continue; // the empty end of the last column
                drawingsInFont = drawingsInFont && cellInFont(table, r, c * 4 + 2, marathiFontFamily());
                keysInLatin = keysInLatin && !cellInFont(table, r, c * 4, marathiFontFamily());
            }
        }
    });
    ReportOutput::setPrinterHook([&](QTextDocument&) { ++printed; });

    frmKeyboardTutor screen;
    screen.Command1->click();

    // Cleared before the fatal checks below, which could leave the test early while the hooks
    // still refer to its local variables.
    ReportOutput::setPreviewHook({});
    ReportOutput::setPrinterHook({});
    EXPECT_TRUE(MessageService::shown().isEmpty());
    MessageService::reset();

    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printed, 0);
    EXPECT_TRUE(drawingsInFont);
    EXPECT_TRUE(keysInLatin);
    ASSERT_GT(cells.size(), 1);

    // key -> (code, drawing) as the chart shows them.
    QMap<QString, QPair<QString, QString>> shown;
    for (int r = 1; r < cells.size(); ++r) {
        ASSERT_EQ(cells[r].size(), 12);
        for (int c = 0; c < 3; ++c) {
            const QString key = cells[r][c * 4];
            if (key.isEmpty())
                continue;
            EXPECT_FALSE(shown.contains(key)) << key.toStdString();
            shown.insert(key, {cells[r][c * 4 + 1], cells[r][c * 4 + 2]});
        }
    }
    const QList<MarathiKey>& keys = KeyboardLayout::builtIn().keys();
    // Equal counts, together with every table key being found below, mean that the chart has no
    // key beyond the table.
    EXPECT_EQ(shown.size(), keys.size());
    for (const MarathiKey& key : keys) {
        const QString k(key.character);
        SCOPED_TRACE(k.toStdString());
        ASSERT_TRUE(shown.contains(k));
        EXPECT_EQ(shown[k].first, QString::number(key.byte));
        EXPECT_EQ(shown[k].second, keyDrawingText(key));
    }
    // Signs are shown on a letter, typed in their own order.
    EXPECT_EQ(shown[QStringLiteral("i")].second, QStringLiteral("ik"));
    // U is typed after its letter, where i above comes before it; d is a letter itself and stands
    // alone.
    EXPECT_EQ(shown[QStringLiteral("U")].second, QStringLiteral("kU"));
    EXPECT_EQ(shown[QStringLiteral("d")].second, QStringLiteral("d"));
}

} // namespace
} // namespace kovrel
