/*
 * Filters the focus-out events of one field and, once the focus has settled, runs the check given
 * for it. The filter only queues leave(), which judges from the widget now focused whether the
 * field was really left. The last reported text is kept, so the same wrong entry does not hold the
 * user a second time.
 */
#include "platform/ui/FocusCheck.h"

#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

namespace kovrel {

namespace {

QString currentText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->displayText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

} // namespace

FocusCheck::FocusCheck(QWidget* field, Check check, QList<QWidget*> exempt)
    : QObject(field), m_field(field), m_check(std::move(check))
{
    for (QWidget* w : exempt)
        m_exempt.append(w);
    // The filter is a child of the field, so it is destroyed with it.
    field->installEventFilter(this);
}

FocusCheck* FocusCheck::attach(QWidget* field, Check check, QList<QWidget*> exempt)
{
    return new FocusCheck(field, std::move(check), std::move(exempt));
}

bool FocusCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            // The new focus widget is known only once the focus has moved.
            QTimer::singleShot(0, this, [this] { leave(); });
    }
    return QObject::eventFilter(watched, event);
}

void FocusCheck::leave()
{
    if (!m_field)
        return;
    QWidget* now = QApplication::focusWidget();
    if (now == m_field)
        return;
    if (now && now->window() != m_field->window())
        return;
    for (const auto& e : m_exempt)
        if (e && e == now)
            return;
    const QString text = currentText(m_field);
    const QString notice = m_check();
    if (notice.isEmpty()) {
        m_notified = false;
        return;
    }
    // After a notice for "12x", leaving with "12x" again passes silently, while "12y" is reported;
    // a passing check clears the memory.
    if (m_notified && m_notifiedFor == text)
        return;
    // Recorded before the notice, so a leave handled while it is open finds this text already
    // reported.
    m_notified = true;
    m_notifiedFor = text;
    MessageService::inform(notice, m_field->window());
    if (m_field && m_field->isEnabled())
        m_field->setFocus(Qt::OtherFocusReason);
}

} // namespace kovrel
