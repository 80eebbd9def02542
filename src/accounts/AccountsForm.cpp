/*
 * Gives entry screens their shared field behaviour: colours on focus, a check when a field is
 * left, and combo boxes whose open list still lets the user type. eventFilter sees the focus
 * events of the fields given to watchField; leaving one queues it in m_pending, and flushLeave
 * runs its handler on a later turn of the event loop, when the new focus is known. focusBack moves
 * the focus without starting a check on the field it takes it from. Closing through done discards
 * what is still queued.
 */
#include "accounts/AccountsForm.h"

#include "core/ScreenRegistry.h"
#include "platform/ui/Colours.h"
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

// Opening a list or switching windows also takes the focus away, but the user has not left the
// field then. The event must be a focus event, so callers test its type first.
bool isRealMove(const QEvent* event)
{
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// A combo box's open list is a window of its own, whose parent is the box.
bool isWithin(const QWidget* w, const QWidget* field)
{
    // A null widget gives false, so focus that is nowhere in the application counts as outside the
    // field.
    for (; w; w = w->parentWidget())
        if (w == field)
            return true;
    return false;
}

void moveOn(QComboBox* combo, bool back)
{
    if (auto* form = qobject_cast<Form*>(combo->window()))
        back ? form->moveToPrevious() : form->moveToNext();
}

// While a combo box's list is open the keys go to the list. Typing still edits the box's text;
// Enter closes the list and moves on, taking an item only when the user moved to one.
class ListKeys : public QObject {
public:
    // The box is the parent, so the filter lives as long as the box does. It watches the view the
    // box has now; a view set later would not be filtered.
    explicit ListKeys(QComboBox* combo) : QObject(combo), m_combo(combo), m_view(combo->view()), m_viewObject(m_view)
    {
        m_view->installEventFilter(this);
        // Mouse presses arrive at the viewport and keys at the view, so both are watched.
        m_view->viewport()->installEventFilter(this);
    }

    // Only pointers are compared until a key arrives: the filter also sees the box being destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == m_viewObject) {
            // Each opening starts afresh, otherwise a move made in an earlier opening would let
            // Enter take an item.
            m_moved = false;
        } else if (event->type() == QEvent::MouseButtonPress) {
            m_moved = true;
        } else if (event->type() == QEvent::ShortcutOverride && watched == m_viewObject) {
            // The list would take its current item on Enter here, before the key arrives.
            auto* k = static_cast<QKeyEvent*>(event);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Once accepted here, the key comes back as an ordinary KeyPress and is handled in
                // key().
                k->accept();
                return true;
            }
        } else if (event->type() == QEvent::KeyPress && watched == m_viewObject) {
            return key(static_cast<QKeyEvent*>(event));
        }
        return false;
    }

private:
    bool key(QKeyEvent* k)
    {
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (!(k->modifiers() & Qt::AltModifier))
                m_moved = true;
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const QModelIndex current = m_view->currentIndex();
            // If the user only typed, m_moved is false and Enter keeps the typed text; after Down,
            // Enter replaces it with the current row.
            const bool take = m_moved && current.isValid();
            m_combo->hidePopup();
            if (take)
                m_combo->setCurrentIndex(current.row());
            moveOn(m_combo, false);
            return true;
        }
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Tab closes the list without taking an item, even after a move in it.
            m_combo->hidePopup();
            moveOn(m_combo, k->key() == Qt::Key_Backtab);
            return true;
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        // Keys that change or walk through the text belong to the line edit; isPrint keeps control
        // characters out.
        const bool editing = k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete ||
                             k->key() == Qt::Key_Left || k->key() == Qt::Key_Right ||
                             (!k->text().isEmpty() && k->text().at(0).isPrint());
        if (!editing || !m_combo->lineEdit())
            return false;
        QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
        QApplication::sendEvent(m_combo->lineEdit(), &copy);
        return true;
    }

    QComboBox* m_combo;
    QAbstractItemView* m_view;
    // Initialised from m_view, so it must stay declared after it.
    const QObject* m_viewObject;
    bool m_moved = false;
};

} // namespace

AccountsForm::AccountsForm(QWidget* parent) : Form(parent) {}

QComboBox* AccountsForm::newCombo(bool marathi)
{
    auto* c = new QComboBox;
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(12);
    if (marathi)
        useMarathiFont(c);
    else
        useLatinFont(c);
    // Not stored, because the filter is a child of the box and is deleted with it.
    new ListKeys(c);
    return c;
}

void AccountsForm::watchField(QWidget* field, std::function<void()> onLeave, bool openListOnEntry)
{
    // The keys of m_leave are also the list of watched fields for eventFilter. An empty onLeave is
    // allowed: the field is still selected on entry and flushLeave passes over it.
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
    // During FocusOut the next widget may not have the focus yet, hence the delay. Several timers
    // may be waiting; the first empties the queue and the others find nothing.
    QTimer::singleShot(0, this, [this] { flushLeave(); });
}

void AccountsForm::flushLeave()
{
    while (!m_pending.isEmpty()) {
        // Taken off the queue before its handler runs, so a handler that moves the focus or closes
        // the form can change the queue freely.
        QPointer<QWidget> field = m_pending.takeFirst();
        if (!field || !isVisible())
            continue;
        QWidget* now = QApplication::focusWidget();
        // Moving to an exempt widget drops the check of the field left; it is not put off until
        // later.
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
    // setFocus sends FocusOut before it returns, so the mark is needed only during the call.
    // Clearing it afterwards covers the case where no watched field lost the focus.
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
            // Waits until the click that gave the focus is dealt with, since it would undo the
            // selection. The focus may have moved on by then, so it is tested again.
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
