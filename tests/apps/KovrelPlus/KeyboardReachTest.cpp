// Every screen either program registers, opened on a new installation and walked by keys alone: each
// control that takes input is reached by Tab, by Shift+Tab or by the Alt+letter of a caption.
#include "Screens.h"

#include "core/NewInstallation.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "platform/ui/MessageService.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QPlainTextEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace kovrel::test {

namespace {

// Controls left to the mouse on purpose, each with the reason.
struct MouseOnly {
    const char* screen;
    const char* control;
    const char* why;
};
const MouseOnly kMouseOnly[] = {
    {"MainMenuFrm", "Label2", "the subtitle opens the system tools by a click only"},
    {"MainMenuFrm", "Label3", "the heading runs the centre copy by a click only"},
    {"MainMenuFrm", "Image1", "the banner runs the centre copy by a double click only"},
    {"MainMenuFrm", "Command2", "F9 presses it, as the legend beside it says"},
};

bool leftToTheMouse(const QString& screen, const QWidget* w)
{
    for (const MouseOnly& m : kMouseOnly)
        if (screen == QLatin1String(m.screen) && w->objectName() == QLatin1String(m.control))
            return true;
    return false;
}

// A part of a compound control (a combo box's text, a spin box's editor, a list's scroll bar) is reached
// with the control.
bool insideCompound(const QWidget* w, const QWidget* screen)
{
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

// The member is QObject's own, so its address may be taken through a class that sees it.
struct Peek : QObject {
    static bool connected(const QObject* o, const QMetaMethod& signal)
    {
        return (o->*&Peek::isSignalConnected)(signal);
    }
};

// Whether anything is connected to the signal (the screen acts on it).
bool answers(const QObject* o, const QMetaMethod& signal)
{
    return Peek::connected(o, signal);
}

// What a user can type into, tick, press or choose from; a label that answers a click counts too.
bool takesInput(const QWidget* w)
{
    // A read-only box that takes no focus only shows a value.
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() || e->focusPolicy() != Qt::NoFocus;
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w) ||
        qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w))
        return true;
    // A list or grid takes input where the screen acts on a row chosen in it; one that only shows rows does not.
    if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        // The item widgets answer their own index signals; there only their item signals tell.
        const QMetaObject* m = v->metaObject();
        const bool itemWidget = qobject_cast<const QListWidget*>(v) || qobject_cast<const QTreeWidget*>(v) ||
                                qobject_cast<const QTableWidget*>(v);
        const std::initializer_list<const char*> indexSignals = {"clicked(QModelIndex)", "doubleClicked(QModelIndex)",
                                                                 "activated(QModelIndex)"};
        const std::initializer_list<const char*> itemSignals = {"itemClicked(QListWidgetItem*)",
                                                                "itemDoubleClicked(QListWidgetItem*)",
                                                                "itemActivated(QListWidgetItem*)",
                                                                "itemClicked(QTreeWidgetItem*,int)",
                                                                "itemDoubleClicked(QTreeWidgetItem*,int)",
                                                                "itemActivated(QTreeWidgetItem*,int)",
                                                                "itemClicked(QTableWidgetItem*)",
                                                                "itemDoubleClicked(QTableWidgetItem*)",
                                                                "itemActivated(QTableWidgetItem*)",
                                                                "cellClicked(int,int)",
                                                                "cellDoubleClicked(int,int)",
                                                                "cellActivated(int,int)"};
        for (const char* signal : itemWidget ? itemSignals : indexSignals)
            if (const int i = m->indexOfSignal(signal); i >= 0 && answers(w, m->method(i)))
                return true;
        return false;
    }
    if (const auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    if (const auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (qobject_cast<const QLabel*>(w)) {
        const QMetaObject* m = w->metaObject();
        for (const char* signal : {"clicked()", "doubleClicked()"})
            if (const int i = m->indexOfSignal(signal); i >= 0 && answers(w, m->method(i)))
                return true;
    }
    return false;
}

QList<QWidget*> inputControls(QWidget* screen)
{
    QList<QWidget*> out;
    for (QWidget* w : screen->findChildren<QWidget*>())
        if (w->window() == screen && w->isVisible() && w->isEnabled() && takesInput(w) && !insideCompound(w, screen))
            out << w;
    return out;
}

// The control a focused widget stands for: the compound it is part of, or itself.
QWidget* standsFor(QWidget* w, QWidget* screen)
{
    for (QWidget* p = w; p && p != screen; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p))
            return p;
    return w;
}

QString nameOf(const QWidget* w)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    const QPoint at = w->mapTo(w->window(), QPoint());
    return QStringLiteral("%1 (%2%3 at %4,%5)")
        .arg(w->objectName().isEmpty() ? QStringLiteral("unnamed") : w->objectName(),
             QString::fromLatin1(w->metaObject()->className()),
             text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(30)))
        .arg(at.x())
        .arg(at.y());
}

// Any screen a step opens on its own (a message, a list) is answered with Esc at once, so the walk goes on.
class CloseOthers : public QObject {
public:
    CloseOthers()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* now = QApplication::activeModalWidget();
            if (now && now != m_screen && now->isVisible())
                if (auto* d = qobject_cast<QDialog*>(now))
                    d->reject();
        });
        m_timer.start(10);
    }
    void keep(QWidget* screen) { m_screen = screen; }

private:
    QPointer<QWidget> m_screen;
    QTimer m_timer;
};

// The control Tab (or Shift+Tab) goes to from `from` by the toolkit's rule: the next in the focus chain
// that takes the focus by Tab and is shown and enabled.
QWidget* nextTabStop(QWidget* from, bool forward, QWidget* screen)
{
    QWidget* w = from;
    for (int i = 0; i < 10000; ++i) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if (w->window() == screen && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() &&
            w->isEnabled() && !w->focusProxy())
            return w;
    }
    return nullptr;
}

// The controls of the screen as it opens that Tab, Shift+Tab and the captions' Alt+letters reach. Where a
// box keeps the focus (it refuses the empty value a new installation gives it), the rest of the chain is
// followed by the same rule without moving the focus, as a user goes on once he has typed a value.
QSet<QWidget*> reachedByKeys(QWidget* screen, int steps)
{
    QSet<QWidget*> reached;
    const auto note = [&](QWidget* f) {
        if (f && f->window() == screen)
            reached << standsFor(f, screen);
    };
    const QMetaObject::Connection seen =
        QObject::connect(qApp, &QApplication::focusChanged, screen, [&](QWidget*, QWidget* now) { note(now); });
    note(QApplication::focusWidget());
    const QPointer<QWidget> first = QApplication::focusWidget();
    for (bool forward : {true, false}) {
        if (first && first->isVisible() && first->isEnabled())
            first->setFocus(Qt::OtherFocusReason);
        settle();
        QPointer<QWidget> at = QApplication::focusWidget();
        QSet<QWidget*> visited{at.data()};
        for (int i = 0; i < steps && screen->isVisible() && at; ++i) {
            // A screen may send the focus on elsewhere (a save button back to the number); the control the key
            // went to first was reached all the same.
            note(nextTabStop(at, forward, screen));
            QTest::keyClick(at.data(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
            settle();
            QWidget* now = QApplication::focusWidget();
            if (now && now->window() == screen && !visited.contains(now)) {
                at = now;
                visited << now;
                continue;
            }
            for (QWidget* w = nextTabStop(at, forward, screen); w && !visited.contains(w);
                 w = nextTabStop(w, forward, screen)) {
                visited << w;
                note(w);
            }
            break;
        }
    }
    QObject::disconnect(seen);
    // The arrows move between the options of a group the focus is in.
    for (QRadioButton* r : screen->findChildren<QRadioButton*>()) {
        if (!reached.contains(r))
            continue;
        QList<QAbstractButton*> group = r->group() ? r->group()->buttons() : QList<QAbstractButton*>();
        if (!r->group() && r->autoExclusive())
            for (QRadioButton* other : r->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (other->autoExclusive())
                    group << other;
        for (QAbstractButton* other : group)
            reached << other;
    }
    // Alt and the underlined letter press a button, or take the focus to a label's box.
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>())
        if (!b->shortcut().isEmpty())
            reached << b;
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->buddy() && l->text().contains(QLatin1Char('&')))
            reached << standsFor(l->buddy(), screen);
    return reached;
}

struct Unreached {
    QStringList names;
    QStringList closedAtOpening;
};

Unreached walkEveryScreen()
{
    Unreached out;
    for (const QString& name : ScreenRegistry::names()) {
        MessageService::reset();
        MessageService::setBatchMode(true);
        CloseOthers closer;
        std::unique_ptr<Form> form = ScreenRegistry::create(name);
        if (!form)
            continue;
        form->setObjectName(name);
        closer.keep(form.get());
        showScreen(*form);
        settle();
        if (!form->isVisible()) {
            out.closedAtOpening << name;
            continue;
        }
        QList<QPointer<QWidget>> controls;
        for (QWidget* w : inputControls(form.get()))
            controls << w;
        const QSet<QWidget*> reached = reachedByKeys(form.get(), 2 * int(controls.size()) + 4);
        // A control the walk's own steps hid or closed (an animal chosen shows only its rates) is not asked for;
        // a walk that closed the screen (a key that leaves it) counts what it saw until then.
        for (const QPointer<QWidget>& w : controls)
            if (w && (!form->isVisible() || (w->isVisible() && w->isEnabled())) && !reached.contains(w) &&
                !leftToTheMouse(name, w))
                out.names << name + QStringLiteral(": ") + nameOf(w);
        form->hide();
        form.reset();
        settle();
    }
    return out;
}

class KeyboardReachTest : public InstallationTest {
protected:
    void TearDown() override
    {
        MessageService::setBatchMode(false);
        setEdition(Edition::KovrelPlus);
        qunsetenv("KOVREL_VER2_HOME");
        InstallationTest::TearDown();
    }
    void expectEveryControlReached()
    {
        registerAllScreens();
        ASSERT_FALSE(ScreenRegistry::names().isEmpty());
        const Unreached u = walkEveryScreen();
        EXPECT_TRUE(u.names.isEmpty()) << "no key reaches:\n" << u.names.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(u.closedAtOpening.isEmpty())
            << "closed as they opened, not walked: " << u.closedAtOpening.join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

TEST_F(KeyboardReachTest, EveryControlOfKovrelPlusIsReachedByKeys)
{
    makeNewInstallation();
    ASSERT_TRUE(startUp());
    expectEveryControlReached();
}

TEST_F(KeyboardReachTest, EveryControlOfKovrelVer2IsReachedByKeys)
{
    qputenv("KOVREL_VER2_HOME", QFile::encodeName(home()));
    setEdition(Edition::KovrelVer2);
    QString error;
    ASSERT_TRUE(NewInstallation::create(&error, false)) << error.toStdString();
    ASSERT_TRUE(startUp());
    expectEveryControlReached();
}

} // namespace kovrel::test
