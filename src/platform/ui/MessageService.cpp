#include "platform/ui/MessageService.h"

#include <QInputDialog>
#include <QMessageBox>
#include <deque>

namespace kovrel {

namespace {

struct State {
    MessageService::BoxHandler boxHandler;
    MessageService::InputHandler inputHandler;
    std::deque<int> answers;
    std::deque<std::pair<QString, bool>> texts;
    QList<MessageService::Shown> shown;
    bool batch = false;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

int MessageService::box(Kind kind, const QString& text, const QString& title, QWidget* parent)
{
    State& s = state();
    s.shown.append({kind, text, title});
    if (!s.answers.empty()) {
        const int a = s.answers.front();
        s.answers.pop_front();
        return a;
    }
    if (s.batch)
        return 0;
    if (s.boxHandler)
        return s.boxHandler(kind, text, title, parent);
    if (kind == Kind::Ask)
        return QMessageBox::question(parent, title, text) == QMessageBox::Yes ? 1 : 0;
    QMessageBox::information(parent, title, text);
    return 0;
}

void MessageService::inform(const QString& text, QWidget* parent)
{
    box(Kind::Inform, text, {}, parent);
}

bool MessageService::ask(const QString& text, QWidget* parent)
{
    return box(Kind::Ask, text, {}, parent) == 1;
}

void MessageService::plain(const QString& text, const QString& title, QWidget* parent)
{
    box(Kind::Plain, text, title, parent);
}

QString MessageService::input(const QString& prompt, const QString& title, const QString& def, bool* ok,
                              QWidget* parent)
{
    State& s = state();
    s.shown.append({Kind::Input, prompt, title});
    bool accepted = false;
    QString answer;
    if (!s.texts.empty()) {
        answer = s.texts.front().first;
        accepted = s.texts.front().second;
        s.texts.pop_front();
    } else if (s.batch) {
        accepted = false;
    } else if (s.inputHandler) {
        answer = s.inputHandler(prompt, title, def, &accepted, parent);
    } else {
        answer = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, def, &accepted);
    }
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

void MessageService::setInputHandler(InputHandler h)
{
    state().inputHandler = std::move(h);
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

bool MessageService::batchMode()
{
    return state().batch;
}

const QList<MessageService::Shown>& MessageService::shown()
{
    return state().shown;
}

void MessageService::reset()
{
    State& s = state();
    s.answers.clear();
    s.texts.clear();
    s.shown.clear();
    s.batch = false;
}

} // namespace kovrel
