#pragma once

#include "platform/text/MessageText.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace kovrel {

// Every screen informs and asks through this one service. The application installs the
// handler that opens its own message screen; tests queue answers instead.
class MessageService {
public:
    // Inform and Ask: the program's own box, its text stored legacy-layout words in the display font.
    // Plain (OK) and PlainAsk (Yes/No): the platform's box with a title, its text in the system font.
    // PlainAskNo: the same question with the focus on No, for one that may come up unasked over another screen,
    // where a stray Enter must not answer yes. Any kind can hold pieces of both fonts (MessageText).
    enum class Kind { Inform, Ask, Plain, PlainAsk, PlainAskNo, Input };
    // The kinds with Yes and No; the kinds of the platform's box (English buttons, a title).
    static bool isQuestion(Kind k) { return k == Kind::Ask || k == Kind::PlainAsk || k == Kind::PlainAskNo; }
    static bool isPlain(Kind k) { return k == Kind::Plain || k == Kind::PlainAsk || k == Kind::PlainAskNo; }

    struct Shown {
        Kind kind;
        QString text;
        QString title;
        MessageText message;
    };

    // Returns 1 for yes, 0 for no.
    using BoxHandler = std::function<int(Kind kind, const MessageText& message, const QString& title, QWidget* parent)>;

    // Legacy-layout text in the program's own box ("puZo"; "haoya"/"naahI").
    static void inform(const QString& legacyText, QWidget* parent = nullptr);
    static bool ask(const QString& legacyText, QWidget* parent = nullptr);
    static void inform(const MessageText& message, QWidget* parent = nullptr);
    static bool ask(const MessageText& message, QWidget* parent = nullptr);
    // Plain text in the platform's box with a title: OK, or Yes and No.
    static void plain(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static bool plainAsk(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    static void plain(const MessageText& message, const QString& title = {}, QWidget* parent = nullptr);
    static bool plainAsk(const MessageText& message, const QString& title = {}, QWidget* parent = nullptr);
    static bool plainAskNo(const QString& text, const QString& title = {}, QWidget* parent = nullptr);
    // The platform's input box; a cancelled box gives an empty text and ok = false.
    static QString input(const QString& prompt, const QString& title, const QString& def = {}, bool* ok = nullptr,
                         QWidget* parent = nullptr);

    static void setBoxHandler(BoxHandler h);

    // Test and batch seam: queued answers are taken in order instead of showing a box.
    // With batch mode on and nothing queued, questions answer no and nothing is shown.
    static void queueAnswer(bool yes);
    static void queueText(const QString& text, bool ok = true);
    static void setBatchMode(bool on);
    static const QList<Shown>& shown();
    static void reset();

private:
    static int box(Kind kind, const MessageText& message, const QString& title, QWidget* parent);
};

} // namespace kovrel
