#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QKeyEvent;

namespace kovrel {

// Enter from the main keys or from the number pad (which the window system marks with the keypad modifier),
// with no other modifier held: the key every screen moves on, chooses and presses with.
bool isPlainEnter(const QKeyEvent* e);

// The base of every screen: shown modally, sees every key before its controls do,
// turns Enter into a move to the next control, and colours the control that has the focus.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the screen modally and returns when it closes.
    int showModal();

    // Enter moves to the next control (on a button it presses the button). On by default.
    void setEnterMovesNext(bool on) { m_enterMovesNext = on; }
    // Esc closes the screen. On by default.
    void setEscapeCloses(bool on) { m_escapeCloses = on; }

    // The widget takes `focused` while it has the focus and `normal` otherwise.
    void setFocusColours(QWidget* w, const QColor& normal, const QColor& focused);

    // Moves the focus as Tab would.
    void moveToNext();

    // While the first area shows and holds the focus, Tab, Shift+Tab and Enter's move go round the controls of the
    // areas alone: a panel over the screen keeps the keys off the controls it covers.
    void keepTabWithin(QList<QWidget*> areas);

    // How the control a redirect sends the focus to takes it: as any control the focus enters (its
    // entry work runs), or quietly, as a box the focus is only sent back to.
    enum class Arrival { Entered, Quiet };
    // Sends the focus to the control once the current focus change is over, so that a handler may
    // decide it from a focus-in or focus-out. Until it lands, the controls the focus passes do no work
    // (see focusEntered and focusLeft). A newer redirect replaces an older one; a control already
    // disabled is not asked for (an older redirect stays), and one gone, disabled or hidden by then,
    // or on a closed screen, is not focused and the redirect ends.
    void focusTo(QWidget* w, Arrival arrival = Arrival::Entered);
    // A redirect is on its way.
    bool redirectPending() const { return !m_redirect.isNull(); }

    // A focus change that counts for a control's entry and leave work: the focus lost to a popup (a combo
    // box's list) or another window (a message box) is no leave, and its coming back no entry. Activated: the
    // control the focus is given as the screen becomes the active window (as it opens), which only the
    // screens whose first control does its entry work then take as an entry.
    enum class FocusMove { None, Entered, Left, Activated };

    // The screen's caption in the legacy layout, as the screen keeps it; a title bar cannot take the
    // display font, so the window title shows it converted to Unicode Devanagari. English titles are
    // set with setWindowTitle as they are.
    void setCaption(const QString& legacy);
    QString legacyCaption() const { return m_caption; }

    // Mode by caption: a button's caption is the mode it is in.
    static bool isMode(const QAbstractButton* b, const QString& caption) { return b && b->text() == caption; }

    // Errors never escape a handler. Keys and focus changes reach the screen through a guard;
    // signals connected with on() run guarded too. A failure rolls back what was begun (the
    // clean-up installed here), tells the user what could not be done and leaves the screen open.
    static void setFailureCleanup(std::function<void()> cleanup);
    // Runs the action with the guard; false when it failed.
    bool guarded(const std::function<void()>& action);

    // Connects a signal to a handler of the screen (a member function or any callable) that runs
    // guarded; the signal's arguments are passed when the handler takes them.
    template <typename Sender, typename Signal, typename Handler>
    QMetaObject::Connection on(Sender* sender, Signal signal, Handler handler)
    {
        const auto c = connect(sender, signal, this,
                               [this, handler](auto&&... args) { guarded([&] { invokeHandler(handler, args...); }); });
        m_handlers.append(c);
        return c;
    }

    // Runs the handler once, guarded, after ms milliseconds (0: once the current event is over), as
    // QTimer::singleShot does; nothing runs when the context (the screen or one of its controls) is gone first.
    template <typename Handler>
    void later(int ms, const QObject* context, Handler handler)
    {
        QTimer::singleShot(ms, context, [this, handler] { guarded([&] { invokeHandler(handler); }); });
    }
    template <typename Handler>
    void later(int ms, Handler handler)
    {
        later(ms, this, std::move(handler));
    }

protected:
    // For a control the focus entered: whether its entry work runs. Not while the focus is on its way
    // elsewhere; the redirect's own target ends the redirect (and runs its entry work unless quiet).
    bool focusEntered(QWidget* w);
    // For a control the focus left: runs its leave work, guarded, unless the focus is on its way
    // elsewhere or another control's leave work is running (a handler that moves the focus itself
    // starts no second one).
    void focusLeft(const std::function<void()>& leave);

    // Work run in the focus change itself when the control is entered or left, as focusMove counts them;
    // either may be empty. Leave work waits while a redirect is on its way (see focusLeft).
    void onFocusMove(QWidget* control, std::function<void()> entered, std::function<void()> left);

    // Every control of the screen the focus really enters or leaves, as focusMove counts them, after the
    // work given to onFocusMove: for a screen whose controls share one entry and one leave handler.
    virtual void focusMoved(QWidget* control, FocusMove move)
    {
        Q_UNUSED(control);
        Q_UNUSED(move);
    }
    // How the focus change being told of came about (a Tab or Enter passing on, a click, a redirect), for a
    // screen whose leave work tells a move along the tab order from a click.
    Qt::FocusReason focusReason() const { return m_focusReason; }

    // Checks run once the focus has left a field and landed: the handler sees where it went. Leaving for an
    // exempt control (Cancel, Exit) or into the field's own list runs none; a button's click runs the
    // checks still waiting first (flushLeave).
    void watchLeave(QWidget* field, std::function<void()> onLeave);
    // The field's text is selected when it is entered (a combo box's list opens too when asked).
    void selectOnEntry(QWidget* field, bool openList = false);
    // Controls whose focus lets a field go unchecked.
    void setLeaveExempt(QList<QWidget*> controls) { m_exempt = std::move(controls); }
    // Runs the checks of fields left but not yet checked.
    void flushLeave();
    // Forgets them (Cancel, Exit, closing).
    void dropLeave();
    // Sends the focus back to the field when it is enabled; the control it comes from is not checked on
    // the way, so one wrong entry gives one notice.
    void focusBack(QWidget* field);

public:
    void done(int result) override;

protected:
    // The screen sees each key first; return true when it handled the key.
    virtual bool Form_KeyDown(QKeyEvent* e);
    // Every event of the screen's controls, through the guard; a screen installs no filter of its own, which
    // would run this a second time, unguarded.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    class Guard;
    template <typename Handler, typename... Args>
    void invokeHandler(const Handler& handler, Args&... args)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            auto* self = static_cast<typename MemberOf<Handler>::type*>(this);
            auto bound = [self, &handler](auto&... a) -> decltype(std::invoke(handler, self, a...)) {
                return std::invoke(handler, self, a...);
            };
            callLongestPrefix<sizeof...(Args)>(bound, std::forward_as_tuple(args...));
        } else {
            callLongestPrefix<sizeof...(Args)>(handler, std::forward_as_tuple(args...));
        }
    }
    // Calls f with as many of the signal's leading arguments as it takes, as Qt's connect does.
    template <std::size_t N, typename F, typename Tuple>
    static void callLongestPrefix(const F& f, Tuple&& args)
    {
        if constexpr (takesPrefix<F, Tuple>(std::make_index_sequence<N>{}))
            callPrefix(f, args, std::make_index_sequence<N>{});
        else {
            static_assert(N > 0, "the handler cannot take the signal's arguments");
            if constexpr (N > 0)
                callLongestPrefix<N - 1>(f, std::forward<Tuple>(args));
        }
    }
    template <typename F, typename Tuple, std::size_t... I>
    static constexpr bool takesPrefix(std::index_sequence<I...>)
    {
        return std::is_invocable_v<const F&, std::tuple_element_t<I, std::remove_reference_t<Tuple>>...>;
    }
    template <typename F, typename Tuple, std::size_t... I>
    static void callPrefix(const F& f, Tuple& args, std::index_sequence<I...>)
    {
        std::invoke(f, std::get<I>(args)...);
    }
    template <typename M>
    struct MemberOf;
    template <typename R, typename C, typename... A>
    struct MemberOf<R (C::*)(A...)> {
        using type = C;
    };
    template <typename R, typename C, typename... A>
    struct MemberOf<R (C::*)(A...) const> {
        using type = C;
    };
    void handlerFailed(const std::exception* e);
    // The control's focus colours as it takes or loses the focus.
    void showFocusColour(QWidget* w, bool focused);
    bool handleKey(QKeyEvent* e);
    bool isPropagated(QWidget* w, const QKeyEvent* e);
    struct LastKey {
        const QKeyEvent* event = nullptr;
        QPointer<QWidget> receiver;
        int key = 0;
        quint64 timestamp = 0;
    };
    LastKey m_lastKey;
    struct Colours {
        QColor normal;
        QColor focused;
    };
    QHash<QWidget*, Colours> m_colours;
    QString m_caption;
    QPointer<QWidget> m_redirect;
    Arrival m_arrival = Arrival::Entered;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    bool m_inLeave = false;
    // The focus work of controls, by control.
    struct FocusWork {
        std::function<void()> entered;
        std::function<void()> left;
    };
    QHash<QWidget*, FocusWork> m_focusWork;
    QHash<QWidget*, std::function<void()>> m_leaveChecks;
    QHash<QWidget*, bool> m_selectOnEntry;
    QList<QPointer<QWidget>> m_pendingLeave;
    QList<QWidget*> m_exempt;
    QList<QPointer<QWidget>> m_tabAreas;
    QPointer<QWidget> m_skipLeaveOf;
    // The control the focus left for a popup or another window.
    QPointer<QWidget> m_awayFrom;
    FocusMove focusMove(QWidget* control, const QEvent* event);
    void focusChanged(QWidget* w, FocusMove move);
    bool m_enterMovesNext = true;
    bool m_escapeCloses = true;
    Guard* m_guard = nullptr;
    // Cut when the screen goes: its controls still signal while the dialog part takes them down.
    QList<QMetaObject::Connection> m_handlers;
};

} // namespace kovrel
