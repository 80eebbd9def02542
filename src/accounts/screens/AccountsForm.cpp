#include "accounts/screens/AccountsForm.h"

#include "core/screens/ScreenRegistry.h"
#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/db/Database.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace kovrel {

namespace {

constexpr long kWhite = 16777215;

bool isRealMove(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// A combo box's open list is a window of its own, whose parent is the box.
bool isWithin(const QWidget* w, const QWidget* field)
{
    for (; w; w = w->parentWidget())
        if (w == field)
            return true;
    return false;
}

} // namespace

AccountsForm::AccountsForm(QWidget* parent) : Form(parent) {}

QComboBox* AccountsForm::newCombo(bool marathi)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    keepTypedText(c);
    c->setMaxVisibleItems(12);
    if (marathi)
        useMarathiFont(c);
    else
        useLatinFont(c);
    return c;
}

void AccountsForm::watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry)
{
    m_leave.insert(field, std::move(onLeave));
    m_openList.insert(field, openListOnEntry);
    setFocusColours(field, vbColour(kWhite), vbColour(kFocusColour));
}

void AccountsForm::watchButton(QAbstractButton* button)
{
    setFocusColours(button, QApplication::palette().color(QPalette::Button), vbColour(kFocusColour));
}

void AccountsForm::scheduleLeave(QWidget* field)
{
    m_pending.append(field);
    later(0, [this] { flushLeave(); });
}

void AccountsForm::flushLeave()
{
    while (!m_pending.isEmpty()) {
        QPointer<QWidget> field = m_pending.takeFirst();
        if (!field || !isVisible())
            continue;
        QWidget* now = QApplication::focusWidget();
        if (now && m_exempt.contains(now))
            continue;
        if (isWithin(now, field.data()))
            continue; // into the field's own list
        const auto it = m_leave.constFind(field.data());
        if (it == m_leave.constEnd() || !*it)
            continue;
        try {
            (*it)();
        } catch (const DbError& e) {
            MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
        }
    }
}

void AccountsForm::dropLeave()
{
    m_pending.clear();
}

void AccountsForm::focusBack(QWidget* field)
{
    if (!field || !field->isEnabled() || !field->isVisibleTo(this))
        return;
    QWidget* now = QApplication::focusWidget();
    if (now == field)
        return;
    m_skipLeaveOf = now;
    field->setFocus(Qt::OtherFocusReason);
    m_skipLeaveOf = nullptr;
}

void AccountsForm::done(int result)
{
    dropLeave();
    Form::done(result);
}

bool AccountsForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->window() == this && m_leave.contains(w)) {
        if (event->type() == QEvent::FocusIn && isRealMove(event)) {
            QPointer<QWidget> p(w);
            const bool open = m_openList.value(w);
            QTimer::singleShot(0, this, [p, open] {
                if (!p || !p->hasFocus())
                    return;
                if (auto* e = qobject_cast<QLineEdit*>(p.data()))
                    e->selectAll();
                if (auto* c = qobject_cast<QComboBox*>(p.data())) {
                    if (c->lineEdit())
                        c->lineEdit()->selectAll();
                    if (open && c->count() > 0 && c->isEnabled() && !(c->lineEdit() && c->lineEdit()->isReadOnly()))
                        c->showPopup();
                }
            });
        } else if (event->type() == QEvent::FocusOut && isRealMove(event)) {
            if (w == m_skipLeaveOf)
                m_skipLeaveOf = nullptr;
            else
                scheduleLeave(w);
        }
    }
    return Form::eventFilter(watched, event);
}

bool AccountsForm::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F12 && e->modifiers() == Qt::NoModifier) {
        ScreenRegistry::openModal(QStringLiteral("frmKeyboardTutor"), this);
        return true;
    }
    return false;
}

} // namespace kovrel
