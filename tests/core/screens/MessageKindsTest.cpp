/*
 * Opens the real message box through MessageService and checks its fonts, text format, captions
 * and buttons, and the answer that a click or Enter gives. Each check registers a hook for the
 * next modal window before it makes the call, because the call comes back only after the hook has
 * dealt with the box. The hook copies what it sees into local variables, and the test compares
 * them once the call has returned. MessageService is shared static state, so the fixture resets it
 * before and after each test.
 */
#include "core/screens/frmMessages.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/MessageService.h"
#include "support/Modal.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace kovrel {
namespace {

class MessageKindsTest : public ::testing::Test {
protected:
    // The service is cleared first and the message screens are installed after that, so a call in
    // a test brings up a real frmMessages for the hook to find.
    void SetUp() override
    {
        MessageService::reset();
        installMessageScreens();
    }
    void TearDown() override
    {
        // The handler is emptied as well as the service reset, so the next test does not start
        // with what this one installed.
        MessageService::setBoxHandler({});
        MessageService::reset();
    }
};

// What the hook copied from the box while it was open. opened stays false when no modal window
// came or when it was not a frmMessages, which is why callers assert it before they read the rest.
struct Seen {
    bool opened = false;
    QString family;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QString title;
    QStringList buttons;        // the shown buttons' captions
    QStringList buttonFamilies; // and their fonts
};

// Opens the box through `call`, records what it shows, and presses the first shown button.
Seen showAndPress(const std::function<void()>& call)
{
    Seen seen;
    // Registered before call() runs, and writes into seen by reference; that holds because the
    // hook runs inside call(), while seen is still alive.
    test::onNextModal([&](QWidget* w) {
        auto* box = qobject_cast<frmMessages*>(w);
        if (box) {
            seen.opened = true;
            // QFontInfo gives the family really used for drawing, where QFont would give the one
            // asked for. The expected Latin family is resolved the same way before it is compared.
            seen.family = QFontInfo(box->lblMessages->font()).family();
            seen.format = box->lblMessages->textFormat();
            seen.text = box->lblMessages->text();
            seen.title = box->windowTitle();
            QAbstractButton* first = nullptr;
            // The order decides both the order of the recorded captions and which button is
            // pressed: a question records Yes, then No, and is answered with Yes.
            for (QPushButton* b : {box->cmdOkYes, box->cmdExit, box->cmdCancelNo}) {
                if (b->isHidden())
                    continue;
                seen.buttons << b->text();
                seen.buttonFamilies << QFontInfo(b->font()).family();
                if (!first)
                    first = b;
            }
            if (first) {
                // The click ends the box, so the close() below is left for a window of another
                // type or a box without a shown button; without it the call would go on waiting.
                QTest::mouseClick(first, Qt::LeftButton);
                return;
            }
        }
        w->close();
    });
    call();
    return seen;
}

// An English text through each plain kind is drawn in the system font, with English buttons.
TEST_F(MessageKindsTest, EnglishTextsUseTheSystemFontInEveryPlainKind)
{
    const QString english = QStringLiteral("The company list cannot be read: disk I/O error <locked>");
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList buttons;
    };
    // Starts as false, so the check at the end holds only if the answer really came back from the
    // box.
    bool answer = false;
    const Case cases[] = {
        {"plain", [&] { MessageService::plain(english, QStringLiteral("Company")); }, {QStringLiteral("OK")}},
        {"plainAsk",
         [&] { answer = MessageService::plainAsk(english, QStringLiteral("Company")); },
         {QStringLiteral("Yes"), QStringLiteral("No")}},
        {"plain pieces",
         [&] { MessageService::plain(MessageText().plain(english), QStringLiteral("Company")); },
         {QStringLiteral("OK")}},
    };
    const QString display = marathiFontFamily();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = showAndPress(c.call);
        ASSERT_TRUE(seen.opened);
        // Needed beside the next check: if the Latin font resolved to the display family,
        // comparing with latinFont() alone would still pass.
        EXPECT_NE(seen.family, display);
        EXPECT_EQ(seen.family, QFontInfo(latinFont()).family());
        EXPECT_EQ(seen.format, Qt::PlainText); // "<locked>" is text, not markup
        EXPECT_EQ(seen.text, english);
        EXPECT_EQ(seen.title, QStringLiteral("Company"));
        EXPECT_EQ(seen.buttons, c.buttons);
        for (const QString& f : seen.buttonFamilies)
            EXPECT_NE(f, display);
    }
    EXPECT_TRUE(answer); // "Yes" was pressed
}

// Enter on a question as it opens: an ordinary question takes it as Yes; one that may come up over another
// screen has its No with the focus, so the stray Enter answers no.
TEST_F(MessageKindsTest, EnterOnAQuestionAnswersTheFocusedButton)
{
    const QString text = QStringLiteral("The SMS gateway does not answer. Go on without SMS?");
    struct Case {
        const char* name;
        bool (*ask)(const QString&, const QString&, QWidget*);
        // A pointer to the member, so that each case can name the button expected to have the
        // focus before any box exists.
        QPushButton* frmMessages::*focused;
        bool answer;
    };
    const Case cases[] = {
        {"plainAsk", &MessageService::plainAsk, &frmMessages::cmdOkYes, true},
        {"plainAskNo", &MessageService::plainAskNo, &frmMessages::cmdCancelNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool focused = false;
        QStringList buttons;
        // showAndPress is not used here because it clicks the first button, and a click would not
        // show where Enter goes.
        test::onNextModal([&](QWidget* w) {
            auto* box = qobject_cast<frmMessages*>(w);
            ASSERT_TRUE(box);
            for (QPushButton* b : {box->cmdOkYes, box->cmdExit, box->cmdCancelNo})
                if (!b->isHidden())
                    buttons << b->text();
            // Read before the key is sent, since Enter closes the box and the focus goes with it.
            focused = QApplication::focusWidget() == box->*c.focused;
            // The key goes to the widget with the focus, as a typed one would, and to the window
            // itself if none has it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        });
        EXPECT_EQ(c.ask(text, QStringLiteral("Send SMS"), nullptr), c.answer);
        EXPECT_TRUE(focused);
        EXPECT_EQ(buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    }
}

// Stored legacy-layout text stays in the display font, with the program's own buttons.
TEST_F(MessageKindsTest, LegacyTextsUseTheDisplayFont)
{
    // The box must show these same characters unchanged; just the font differs from the English
    // kinds.
    const QString legacy = QStringLiteral("roka^D- ]plabQa naahI");
    bool answer = false;
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList buttons;
    };
    const Case cases[] = {
        {"inform", [&] { MessageService::inform(legacy); }, {QStringLiteral("puZo")}},
        {"ask", [&] { answer = MessageService::ask(legacy); }, {QStringLiteral("haoya"), QStringLiteral("naahI")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen seen = showAndPress(c.call);
        ASSERT_TRUE(seen.opened);
        EXPECT_EQ(seen.family, marathiFontFamily());
        EXPECT_EQ(seen.text, legacy);
        EXPECT_EQ(seen.buttons, c.buttons);
        for (const QString& f : seen.buttonFamilies)
            EXPECT_EQ(f, marathiFontFamily());
    }
    EXPECT_TRUE(answer);
}

// An English refusal naming a stored name: one box, each piece in its own font.
TEST_F(MessageKindsTest, MixedMessagesShowEachPieceInItsFont)
{
    // The angle brackets sit in the legacy piece on purpose: this message is shown as rich text,
    // where unescaped brackets would be taken for a tag and vanish.
    const MessageText message = MessageText()
                                    .plain(QStringLiteral("The member "))
                                    .legacy(QStringLiteral("rmaoSa <paTIla>"))
                                    .plain(QStringLiteral(" cannot be deleted."));
    EXPECT_EQ(message.text(), QStringLiteral("The member rmaoSa <paTIla> cannot be deleted."));
    const Seen seen = showAndPress([&] { MessageService::plain(message, QStringLiteral("Deleting...")); });
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.family, QFontInfo(latinFont()).family());
    // Two fonts in one label need markup, so mixed pieces switch the format to rich text, while
    // the single plain piece in the first test stays plain text.
    EXPECT_EQ(seen.format, Qt::RichText);
    EXPECT_TRUE(seen.text.contains(QStringLiteral("The member ")));
    // The box's own font stays Latin and a span sets the display font for the legacy piece alone,
    // with its brackets written as entities.
    EXPECT_TRUE(seen.text.contains(
        QStringLiteral("<span style=\"font-family:'%1'\">rmaoSa &lt;paTIla&gt;</span>").arg(marathiFontFamily())))
        << seen.text.toStdString();
    // The service records the message as one text, for callers and tests.
    ASSERT_EQ(MessageService::shown().size(), 1);
    EXPECT_EQ(MessageService::shown().front().text, message.text());
    EXPECT_EQ(MessageService::shown().front().kind, MessageService::Kind::Plain);
}

} // namespace
} // namespace kovrel
