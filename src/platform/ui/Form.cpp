#include "platform/ui/Form.h"

#include "platform/ui/Colours.h"
#include "platform/ui/EditableList.h"
#include "platform/ui/TextLengths.h"
#include "platform/ui/MessageService.h"

#include "platform/text/LegacyText.h"
#include "platform/db/Database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QRadioButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QLoggingCategory>
#include <optional>

namespace kovrel {

namespace {

Q_LOGGING_CATEGORY(lcForm, "kovrel.form")

constexpr int kUnlimitedLength = 32767;

std::function<void()>& failureCleanup()
{
    static std::function<void()> cleanup;
    return cleanup;
}

} // namespace

// Text boxes without a length of their own take at most this many characters.
void limitTextBoxes(QWidget* screen)
{
    for (QLineEdit* e : screen->findChildren<QLineEdit*>())
        if (e->maxLength() == kUnlimitedLength)
            e->setMaxLength(textlength::kOther);
}

// A control whose text would make it wider than this is held to it (and its text elided).
int widestControl(const QWidget* w)
{
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 1366;
    return qMax(200, qMin(available, 1366) / 3);
}

// A plain text of so few characters that even at the font's widest it stays within the width: its size need
// not be laid out to know it (every label given a text asks again, and most are a number or a word).
bool surelyWithin(const QLabel* l, int widest)
{
    const QString& text = l->text();
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
        return false;
    const QMargins m = l->contentsMargins();
    const int widestChar = l->fontMetrics().maxWidth();
    const int frame = m.left() + m.right() + 2 * (l->margin() + l->frameWidth()) + qMax(0, l->indent()) + widestChar;
    return qint64(text.size()) * widestChar + frame <= widest;
}

namespace {

// The text each label was last found to fit with, and the width it was held to. Every label given a text asks
// its screen for a layout, so without this each request measured every label again.
struct Fitting {
    QString text;
    int widest;
};

QHash<const QLabel*, Fitting>& fittingLabels()
{
    static QHash<const QLabel*, Fitting> labels;
    return labels;
}

// A label's font or style changed: its text must be measured again.
void forgetFitting(const QObject* label)
{
    fittingLabels().remove(static_cast<const QLabel*>(label));
}

// The labels and lists directly on a container, whose texts must not widen it.
struct LongControls {
    QList<QLabel*> labels;
    QList<QComboBox*> lists;
};

LongControls longControlsOf(const QWidget* parent)
{
    return {parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly),
            parent->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly)};
}

void capLongControls(QWidget* parent, const LongControls& controls)
{
    const int widest = widestControl(parent);
    auto& fitting = fittingLabels();
    for (QLabel* l : controls.labels) {
        if (l->maximumWidth() <= widest)
            continue;
        const QString& text = l->text();
        auto known = fitting.constFind(l);
        if (known != fitting.constEnd() && known->widest == widest && known->text == text)
            continue;
        if (!l->wordWrap() && l->pixmap().isNull() && !surelyWithin(l, widest) && l->sizeHint().width() > widest) {
            l->setMaximumWidth(widest);
            continue;
        }
        if (known == fitting.constEnd())
            QObject::connect(l, &QObject::destroyed, [l] { fittingLabels().remove(l); });
        fitting.insert(l, {text, widest});
    }
    for (QComboBox* c : controls.lists) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (c->minimumContentsLength() == 0)
            c->setMinimumContentsLength(12);
    }
}

} // namespace

void capLongControls(QWidget* parent)
{
    capLongControls(parent, longControlsOf(parent));
}

void keepWithinTheScreen(QWidget* form)
{
    limitTextBoxes(form);
    capLongControls(form);
    for (QWidget* w : form->findChildren<QWidget*>())
        capLongControls(w);
    if (const QScreen* screen = form->screen())
        form->setMaximumSize(form->maximumSize().boundedTo(screen->availableGeometry().size()));
}

// A plain-text label narrower than its text shows the text cut with an ellipsis; its text stays whole.
bool paintElided(QLabel* label)
{
    if (label->wordWrap() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText ||
        Qt::mightBeRichText(label->text()))
        return false;
    const QRect area =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics fm(label->font());
    if (fm.horizontalAdvance(label->text()) <= area.width())
        return false;
    QPainter p(label);
    p.setFont(label->font());
    p.setPen(label->palette().color(label->foregroundRole()));
    const Qt::Alignment vertical = label->alignment() & Qt::AlignVertical_Mask;
    p.drawText(area, int(Qt::AlignLeft | (vertical ? vertical : Qt::AlignVCenter)),
               fm.elidedText(label->text(), Qt::ElideRight, area.width()));
    return true;
}

// A box that can be typed in takes a plain character itself, before any shortcut: the answer the box gives
// after trying each of the standard key bindings in turn, which it would do again for every key typed.
bool takesTypedKey(QObject* watched, const QEvent* event)
{
    const auto* e = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers plain = Qt::ShiftModifier | Qt::KeypadModifier;
    if (e->key() >= Qt::Key_Escape || e->key() == 0 || (e->modifiers() & ~plain))
        return false;
    const auto* box = qobject_cast<const QLineEdit*>(watched);
    return box && !box->isReadOnly();
}

// A combo box's open list is a window of its own, whose parent is the box.
static bool isWithin(const QWidget* w, const QWidget* field)
{
    for (; w; w = w->parentWidget())
        if (w == field)
            return true;
    return false;
}

// Stands between the event dispatch and the screen's filter, so nothing a handler throws
// reaches the event loop.
class Form::Guard : public QObject {
public:
    explicit Guard(Form* form) : QObject(form), m_form(form) {}
    // The screen is being taken down; its controls' last events are no longer its business.
    void detach() { m_form = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_form)
            return false;
        if (event->type() == QEvent::ShortcutOverride && takesTypedKey(watched, event)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            if (const auto known = m_longControls.find(watched); known != m_longControls.end())
                known->reset();
        if (watched == m_form && (event->type() == QEvent::Polish || event->type() == QEvent::Show)) {
            // Polished before its first size is taken, shown each time it opens.
            for (QComboBox* c : m_form->findChildren<QComboBox*>())
                keepTypedText(c);
            keepWithinTheScreen(m_form);
        } else if (event->type() == QEvent::LayoutRequest && watched->isWidgetType()) {
            // A label or list given a long text asks for a new layout: it must not widen the screen.
            auto* w = static_cast<QWidget*>(watched);
            if (w == m_form || m_form->isAncestorOf(w)) {
                auto known = m_longControls.find(w);
                if (known == m_longControls.end()) {
                    // Forgotten with the container, whose address a later widget may take.
                    connect(w, &QObject::destroyed, this, [this, w] { m_longControls.remove(w); });
                    known = m_longControls.emplace(w);
                }
                if (!*known)
                    *known = longControlsOf(w);
                capLongControls(w, **known);
            }
        } else if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
            if (qobject_cast<QLabel*>(watched))
                forgetFitting(watched);
        } else if (event->type() == QEvent::Paint) {
            if (auto* label = qobject_cast<QLabel*>(watched);
                label && m_form->isAncestorOf(label) && paintElided(label))
                return true;
        }
        // Every event of the program passes here: the call is held in one place so that the guard's
        // function takes it without a copy on the heap.
        struct Call {
            Form* form;
            QObject* watched;
            QEvent* event;
            bool handled = false;
        } call{m_form, watched, event};
        const bool ok = m_form->guarded([&call] { call.handled = call.form->eventFilter(call.watched, call.event); });
        // A key whose handler failed goes no further; a focus change has happened all the same.
        if (!ok && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            return true;
        return call.handled;
    }

private:
    Form* m_form;
    // Each container's labels and lists, gathered at its first layout request and again after a child comes or
    // goes (none while they are to be gathered again): a request comes each time a label is given a text, and its
    // container holds most of the screen.
    QHash<const QObject*, std::optional<LongControls>> m_longControls;
};

Form::Form(QWidget* parent) : QDialog(parent), m_guard(new Guard(this))
{
    setModal(true);
    qApp->installEventFilter(m_guard);
    // Closed boxes are read all day; the style's greyed text is too faint on its own backs.
    QPalette p = palette();
    keepDisabledTextReadable(p);
    setPalette(p);
}

Form::~Form()
{
    qApp->removeEventFilter(m_guard);
    m_guard->detach();
    for (const QMetaObject::Connection& c : std::as_const(m_handlers))
        disconnect(c);
    // The controls outlive this part of the screen while it is destroyed.
    for (QWidget* w : m_colours.keys())
        disconnect(w, &QObject::destroyed, this, nullptr);
    for (QWidget* w : m_focusWork.keys())
        disconnect(w, &QObject::destroyed, this, nullptr);
}

void Form::setFailureCleanup(std::function<void()> cleanup)
{
    failureCleanup() = std::move(cleanup);
}

bool Form::guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        handlerFailed(&e);
    } catch (...) {
        handlerFailed(nullptr);
    }
    return false;
}

void Form::handlerFailed(const std::exception* e)
{
    qCWarning(lcForm).noquote() << objectName() << "a handler failed:" << (e ? e->what() : "unknown error");
    try {
        if (failureCleanup())
            failureCleanup()();
    } catch (const std::exception& again) {
        qCWarning(lcForm).noquote() << "rolling back failed too:" << again.what();
    }
    MessageService::plain(QStringLiteral("This step could not be completed, and nothing of it was saved.\n"
                                         "The data could not be read or written; try again, and if it keeps "
                                         "failing, take a backup and restart the program."),
                          QStringLiteral("Not done"), this);
}

int Form::showModal()
{
    return exec();
}

void Form::setCaption(const QString& legacy)
{
    m_caption = legacy;
    setWindowTitle(legacyToUnicode(legacy));
}

void Form::setFocusColours(QWidget* w, const QColor& normal, const QColor& focused)
{
    m_colours.insert(w, {normal, focused});
    setBackColour(w, w->hasFocus() ? focused : normal);
    connect(w, &QObject::destroyed, this, [this, w] { m_colours.remove(w); });
}

void Form::showFocusColour(QWidget* w, bool focused)
{
    const auto it = w ? m_colours.constFind(w) : m_colours.constEnd();
    if (it == m_colours.constEnd())
        return;
    // A palette change reaches the control and its children: only a change of colour makes one.
    const QColor& colour = focused ? it->focused : it->normal;
    if (backColour(w) != colour)
        setBackColour(w, colour);
}

void Form::moveToNext()
{
    focusNextChild();
}

void Form::keepTabWithin(QList<QWidget*> areas)
{
    m_tabAreas.clear();
    for (QWidget* a : areas)
        m_tabAreas << a;
}

bool Form::focusNextPrevChild(bool next)
{
    const auto inAreas = [this](const QWidget* w) {
        for (const QPointer<QWidget>& a : std::as_const(m_tabAreas))
            if (a && a->isVisible() && (a == w || a->isAncestorOf(w)))
                return true;
        return false;
    };
    QWidget* from = focusWidget();
    if (m_tabAreas.isEmpty() || !m_tabAreas.first() || !m_tabAreas.first()->isVisible() || !from || !inAreas(from))
        return QDialog::focusNextPrevChild(next);
    // The toolkit's own rule for the next control, within the areas.
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (w->window() == this && inAreas(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            w->isVisibleTo(this) && w->isEnabled() && !w->focusProxy()) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QDialog::focusNextPrevChild(next);
}

void Form::focusTo(QWidget* w, Arrival arrival)
{
    if (!w || !w->isEnabled())
        return;
    m_redirect = w;
    m_arrival = arrival;
    QTimer::singleShot(0, this, [this, target = QPointer<QWidget>(w)] {
        if (!target) {
            // Gone before it was reached: the box the focus stayed in shows it.
            if (QWidget* f = focusWidget(); !m_redirect && f && f->hasFocus())
                showFocusColour(f, true);
            return;
        }
        if (m_redirect != target)
            return;
        if (!target->hasFocus() && target->isEnabled() && target->isVisible())
            target->setFocus(Qt::OtherFocusReason);
        // Landed, or could not: either way the controls take their focus changes as usual again.
        if (m_redirect == target) {
            m_redirect = nullptr;
            // A box the focus stayed in after all shows it.
            if (QWidget* f = focusWidget(); f && f->hasFocus())
                showFocusColour(f, true);
        }
    });
}

bool Form::focusEntered(QWidget* w)
{
    if (!m_redirect)
        return true;
    if (m_redirect != w)
        return false;
    m_redirect = nullptr;
    return m_arrival == Arrival::Entered;
}

void Form::focusLeft(const std::function<void()>& leave)
{
    if (m_redirect || m_inLeave)
        return;
    m_inLeave = true;
    guarded(leave);
    m_inLeave = false;
}

Form::FocusMove Form::focusMove(QWidget* control, const QEvent* event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if (!in && event->type() != QEvent::FocusOut)
        return FocusMove::None;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    if (in) {
        const bool activated = reason == Qt::ActiveWindowFocusReason;
        const bool back = reason == Qt::PopupFocusReason || (activated && m_awayFrom == control);
        m_awayFrom = nullptr;
        if (back)
            return FocusMove::None;
        return activated ? FocusMove::Activated : FocusMove::Entered;
    }
    // The control that takes the focus has it already when the one that had it hears of it.
    const QWidget* now = QApplication::focusWidget();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
        (now && now->window() != control->window())) {
        m_awayFrom = control;
        return FocusMove::None;
    }
    return FocusMove::Left;
}

void Form::onFocusMove(QWidget* control, std::function<void()> entered, std::function<void()> left)
{
    m_focusWork.insert(control, {std::move(entered), std::move(left)});
    connect(control, &QObject::destroyed, this, [this, control] { m_focusWork.remove(control); });
}

void Form::watchLeave(QWidget* field, std::function<void()> onLeave)
{
    m_leaveChecks.insert(field, std::move(onLeave));
}

void Form::selectOnEntry(QWidget* field, bool openList)
{
    m_selectOnEntry.insert(field, openList);
}

void Form::flushLeave()
{
    while (!m_pendingLeave.isEmpty()) {
        QPointer<QWidget> field = m_pendingLeave.takeFirst();
        if (!field || !isVisible())
            continue;
        QWidget* now = QApplication::focusWidget();
        if (now && m_exempt.contains(now))
            continue;
        if (isWithin(now, field.data()))
            continue; // into the field's own list
        const auto it = m_leaveChecks.constFind(field.data());
        if (it == m_leaveChecks.constEnd() || !*it)
            continue;
        try {
            (*it)();
        } catch (const DbError& e) {
            MessageService::plain(QString::fromUtf8(e.what()), windowTitle(), this);
        }
    }
}

void Form::dropLeave()
{
    m_pendingLeave.clear();
}

void Form::focusBack(QWidget* field)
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

void Form::done(int result)
{
    dropLeave();
    QDialog::done(result);
}

void Form::focusChanged(QWidget* w, FocusMove move)
{
    if (move == FocusMove::Activated) {
        focusMoved(w, move);
        return;
    }
    if (move == FocusMove::Entered) {
        if (const auto it = m_selectOnEntry.constFind(w); it != m_selectOnEntry.constEnd()) {
            QPointer<QWidget> p(w);
            const bool open = *it;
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
        }
        if (const auto it = m_focusWork.constFind(w); it != m_focusWork.constEnd() && it->entered)
            it->entered();
        focusMoved(w, move);
        return;
    }
    // Leaving for Cancel or Exit does no leave work.
    if (QWidget* now = QApplication::focusWidget(); now && m_exempt.contains(now))
        return;
    if (m_leaveChecks.contains(w)) {
        if (w == m_skipLeaveOf) {
            m_skipLeaveOf = nullptr;
        } else {
            m_pendingLeave.append(w);
            later(0, [this] { flushLeave(); });
        }
    }
    if (const auto it = m_focusWork.constFind(w); it != m_focusWork.constEnd() && it->left && !m_redirect) {
        const auto left = it->left;
        left();
        // A box that keeps the focus after its leave work shows it.
        if (QApplication::focusWidget() == w)
            showFocusColour(w, true);
    }
    focusMoved(w, move);
}

bool Form::Form_KeyDown(QKeyEvent*)
{
    return false;
}

bool isPlainEnter(const QKeyEvent* e)
{
    return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
           (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool Form::handleKey(QKeyEvent* e)
{
    if (Form_KeyDown(e))
        return true;
    if (m_enterMovesNext && isPlainEnter(e)) {
        // Enter presses a button; a tick box or an option is passed by, as any other field.
        auto* b = qobject_cast<QAbstractButton*>(focusWidget());
        if (b && !qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) {
            b->click();
            return true;
        }
        moveToNext();
        return true;
    }
    if (e->key() == Qt::Key_Escape && !m_escapeCloses)
        return true;
    return false;
}

bool Form::isPropagated(QWidget* w, const QKeyEvent* e)
{
    const bool again = e == m_lastKey.event && m_lastKey.receiver && m_lastKey.receiver != w &&
                       w->isAncestorOf(m_lastKey.receiver) && e->key() == m_lastKey.key &&
                       e->timestamp() == m_lastKey.timestamp;
    if (!again)
        m_lastKey = {e, w, e->key(), e->timestamp()};
    return again;
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key ignored by a control comes again to its parent: take it where it first arrives.
        if (isPropagated(w, static_cast<QKeyEvent*>(event)))
            break;
        if (handleKey(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        // A box the focus only passes on its way to a redirect's target is never seen with it.
        if (!m_redirect || m_redirect == w)
            showFocusColour(w, true);
        break;
    case QEvent::FocusOut:
        showFocusColour(w, false);
        break;
    default:
        break;
    }
    if (const FocusMove move = focusMove(w, event); move != FocusMove::None) {
        const Qt::FocusReason outer = m_focusReason;
        m_focusReason = static_cast<QFocusEvent*>(event)->reason();
        focusChanged(w, move);
        m_focusReason = outer;
    }
    return QDialog::eventFilter(watched, event);
}

void Form::keyPressEvent(QKeyEvent* e)
{
    // Keys the filter passed on reach the dialog; Enter must not close it through a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Escape && !m_escapeCloses) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace kovrel
