/*
 * Gives the chart screens deferred focus handlers, a key filter for number boxes and a wrapper for
 * database writes. A screen registers its widgets first; focusMoved and Form_KeyDown then look
 * them up as events arrive.
 */
#include "rates/screens/ChartForm.h"

#include "core/screens/RunTimeState.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace kovrel {

ChartForm::ChartForm(QWidget* parent) : Form(parent) {}

Database& ChartForm::db()
{
    return runtime().gConnection;
}

void ChartForm::onLeave(QWidget* w, std::function<void()> handler)
{
    // The hash holds one handler for a widget, so registering the same widget again replaces the
    // earlier handler.
    m_leave.insert(w, std::move(handler));
}

void ChartForm::onEnter(QWidget* w, std::function<void()> handler)
{
    m_enter.insert(w, std::move(handler));
}

void ChartForm::numberBox(QLineEdit* box)
{
    m_numberBoxes.append(box);
}

bool ChartForm::isNumberBox(const QWidget* w) const
{
    for (const QLineEdit* b : m_numberBoxes)
        if (b == w)
            return true;
    return false;
}

bool ChartForm::guarded(const std::function<void()>& action)
{
    // Nothing is rolled back here: an action of several writes needs its own transaction for the
    // message below to hold true.
    try {
        action();
        return true;
    } catch (const DbError&) {
        MessageService::plain(QStringLiteral("The chart could not be written; nothing was changed."), {}, this);
        return false;
    }
}

bool ChartForm::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F2) {
        StartCalculator();
        return true;
    }
    if (isNumberBox(QApplication::focusWidget())) {
        const QString t = e->text();
        // Returning true swallows the key. Backspace and other keys without printable text pass,
        // so editing still works.
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.at(0).isDigit() || t.at(0) == QLatin1Char('.')))
            return true;
    }
    return false;
}

void ChartForm::focusMoved(QWidget* w, FocusMove move)
{
    if (move == FocusMove::Activated)
        return;
    const auto& handlers = move == FocusMove::Left ? m_leave : m_enter;
    if (const auto it = handlers.constFind(w); it != handlers.constEnd())
        // The new focus is known only once it has moved, as the handlers expect.
        later(0, w, *it);
}

} // namespace kovrel
