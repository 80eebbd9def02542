/*
 * Passes messages and questions through box(), which records each one and then takes the first
 * source that applies: a queued answer, batch mode's no, the installed handler, or a bare Qt box.
 * input() works the same way for typed text, with a queue of its own and no handler. Everything
 * shares one process-wide State, so what one caller queues or switches on affects the next.
 */
#include "platform/ui/MessageService.h"

#include "platform/text/LegacyText.h"

#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>
#include <deque>

namespace kovrel {

namespace {

struct State {
    MessageService::BoxHandler boxHandler;
    std::deque<int> answers;
    std::deque<std::pair<QString, bool>> texts;
    QList<MessageService::Shown> shown;
    bool batch = false;
};

// Built on first use, so it is ready however early the first call comes.
State& state()
{
    static State s;
    return s;
}

} // namespace

int MessageService::box(Kind kind, const MessageText& message, const QString& title, QWidget* parent)
{
    State& s = state();
    const QString text = message.text();
    // Recorded before an answer is picked, so shown() also lists messages that never reached the
    // screen.
    s.shown.append({kind, text, title, message});
    // Any kind takes from this queue, statements included: with one yes queued, an inform followed
    // by an ask uses the yes on the inform.
    if (!s.answers.empty()) {
        const int a = s.answers.front();
        s.answers.pop_front();
        return a;
    }
    // Tested before the handler, so batch mode opens nothing even when a handler is installed.
    if (s.batch)
        return 0;
    if (s.boxHandler)
        return s.boxHandler(kind, message, title, parent);
    // No screens installed: a bare box cannot take the display font, so legacy pieces are converted.
    QString readable;
    for (const MessageText::Segment& seg : message.segments())
        readable += seg.legacy ? legacyToUnicode(seg.text) : seg.text;
    if (isQuestion(kind)) {
        const auto focused = kind == Kind::PlainAskNo ? QMessageBox::No : QMessageBox::NoButton;
        // Only Yes gives 1; closing the box any other way counts as no.
        return QMessageBox::question(parent, title, readable, QMessageBox::Yes | QMessageBox::No, focused) ==
                       QMessageBox::Yes
                   ? 1
                   : 0;
    }
    QMessageBox::information(parent, title, readable);
    return 0;
}

void MessageService::inform(const QString& legacyText, QWidget* parent)
{
    box(Kind::Inform, MessageText().legacy(legacyText), {}, parent);
}

bool MessageService::ask(const QString& legacyText, QWidget* parent)
{
    // The handler's value is compared with 1 exactly, so another nonzero value is a no.
    return box(Kind::Ask, MessageText().legacy(legacyText), {}, parent) == 1;
}

void MessageService::inform(const MessageText& message, QWidget* parent)
{
    box(Kind::Inform, message, {}, parent);
}

bool MessageService::ask(const MessageText& message, QWidget* parent)
{
    return box(Kind::Ask, message, {}, parent) == 1;
}

void MessageService::plain(const QString& text, const QString& title, QWidget* parent)
{
    box(Kind::Plain, MessageText().plain(text), title, parent);
}

bool MessageService::plainAsk(const QString& text, const QString& title, QWidget* parent)
{
    return box(Kind::PlainAsk, MessageText().plain(text), title, parent) == 1;
}

bool MessageService::plainAskNo(const QString& text, const QString& title, QWidget* parent)
{
    return box(Kind::PlainAskNo, MessageText().plain(text), title, parent) == 1;
}

void MessageService::plain(const MessageText& message, const QString& title, QWidget* parent)
{
    box(Kind::Plain, message, title, parent);
}

bool MessageService::plainAsk(const MessageText& message, const QString& title, QWidget* parent)
{
    return box(Kind::PlainAsk, message, title, parent) == 1;
}

QString MessageService::input(const QString& prompt, const QString& title, const QString& def, bool* ok,
                              QWidget* parent)
{
    State& s = state();
    s.shown.append({Kind::Input, prompt, title, MessageText().plain(prompt)});
    bool accepted = false;
    QString answer;
    if (!s.texts.empty()) {
        answer = s.texts.front().first;
        accepted = s.texts.front().second;
        s.texts.pop_front();
    } else if (s.batch) {
        accepted = false;
    } else {
        answer = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, def, &accepted);
    }
    // A text queued with ok false is dropped here: queueText("12", false) gives an empty answer,
    // like a cancelled box.
    if (!accepted)
        answer.clear();
    if (ok)
        *ok = accepted;
    return answer;
}

void MessageService::setBoxHandler(BoxHandler h)
{
    state().boxHandler = std::move(h);
}

void MessageService::queueAnswer(bool yes)
{
    state().answers.push_back(yes ? 1 : 0);
}

void MessageService::queueText(const QString& text, bool ok)
{
    state().texts.emplace_back(text, ok);
}

void MessageService::setBatchMode(bool on)
{
    state().batch = on;
}

const QList<MessageService::Shown>& MessageService::shown()
{
    // This is the live list: later messages extend it and reset() empties it.
    return state().shown;
}

// The box handler stays installed; only the queues, the record and batch mode are cleared.
void MessageService::reset()
{
    State& s = state();
    s.answers.clear();
    s.texts.clear();
    s.shown.clear();
    s.batch = false;
}

} // namespace kovrel
