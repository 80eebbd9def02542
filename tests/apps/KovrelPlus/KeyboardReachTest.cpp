// Every screen either program registers, opened on a new installation and walked by keys alone: each
// control that takes input is reached by Tab, by Shift+Tab or by the Alt+letter of a caption.
#include "Screens.h"

#include "collection/FatCharts.h"
#include "collection/Words.h"
#include "core/NewInstallation.h"
#include "core/screens/MainMenu.h"
#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/StartUp.h"
#include "members/Members.h"
#include "platform/ui/MessageService.h"
#include "rates/PurchaseCharts.h"
#include "support/Drive.h"
#include "support/Installation.h"
#include "support/Modal.h"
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
#include <QScopeGuard>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <tuple>
#include <vector>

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
// With a saved entry behind it (strict), a screen has no box left that refuses an empty value but the next
// entry's own: a key that sends the focus back to a control already walked ends that walk there, and only a box
// that keeps the focus (or opens its list) has the rest of the chain followed. The grids the forward walk's Tab did not leave are
// noted in gridsKept.
QSet<QWidget*> reachedByKeys(QWidget* screen, int steps, bool strict = false, QStringList* gridsKept = nullptr)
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
            if (forward && gridsKept && now == at && qobject_cast<QAbstractItemView*>(now))
                *gridsKept << nameOf(now);
            if (now && now->window() == screen && !visited.contains(now)) {
                at = now;
                visited << now;
                continue;
            }
            if (strict && now && now != at && now->window() == screen)
                break;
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
    eachRegisteredScreen([&](const QString& name, Form& screen) {
        Form* const form = &screen;
        form->setObjectName(name);
        if (!form->isVisible()) {
            out.closedAtOpening << name;
            return;
        }
        QList<QPointer<QWidget>> controls;
        for (QWidget* w : inputControls(form))
            controls << w;
        const QSet<QWidget*> reached = reachedByKeys(form, 2 * int(controls.size()) + 4);
        // A control the walk's own steps hid or closed (an animal chosen shows only its rates) is not asked for;
        // a walk that closed the screen (a key that leaves it) counts what it saw until then.
        for (const QPointer<QWidget>& w : controls)
            if (w && (!form->isVisible() || (w->isVisible() && w->isEnabled())) && !reached.contains(w) &&
                !leftToTheMouse(name, w))
                out.names << name + QStringLiteral(": ") + nameOf(w);
    });
    return out;
}

// Every grid of the screen that shows rows, entered and left by Tab: the names of those that keep the focus.
QStringList gridsTabDoesNotLeave(QWidget* screen)
{
    QStringList kept;
    for (QAbstractItemView* v : screen->findChildren<QAbstractItemView*>()) {
        if (v->window() != screen || !v->isVisible() || !v->isEnabled() || insideCompound(v, screen) ||
            (v->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !v->model() || v->model()->rowCount() == 0)
            continue;
        // The box left may send the focus back once, as a wrong entry does; the next try stays.
        for (int i = 0; i < 3 && QApplication::focusWidget() != v; ++i) {
            v->setFocus(Qt::TabFocusReason);
            settle();
        }
        if (QApplication::focusWidget() != v)
            continue; // the screen keeps the focus out of it
        if (!v->currentIndex().isValid())
            v->setCurrentIndex(v->model()->index(0, 0));
        QTest::keyClick(v, Qt::Key_Tab);
        settle();
        if (QApplication::focusWidget() == v)
            kept << nameOf(v);
    }
    return kept;
}

// One key of a saved-entry script: the text typed first, if any, then the key.
struct Step {
    const char* typed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A screen with a saved state, what it needs beyond the members, the keys that save its first entry from where it
// opens, and the table that entry is saved in.
struct SavedEntry {
    const char* screen;
    // The main menu's milk-transactions entry it is opened from, as the operator opens it; none: by its name.
    const char16_t* menuEntry;
    void (*prepare)(Database&);
    std::vector<Step> keys;
    const char* table;
};

// Date as it stands, the morning, the number offered, the member of both animals, the cow, litres, fat, the
// rate as found, and Enter on the save button.
const std::vector<Step> kFatPouring = {{nullptr, Qt::Key_Return}, {"1", Qt::Key_Return},     {nullptr, Qt::Key_Return},
                                       {"17", Qt::Key_Return},    {"1", Qt::Key_Return},     {"10", Qt::Key_Return},
                                       {"4.5", Qt::Key_Return},   {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_Return}};

void fatChart(Database& db)
{
    addFatVersion(db, QDate(2026, 4, 1), {{"gaava", "4.5", "20", "30"}});
}

const SavedEntry kSavedEntries[] = {
    {"frmMilkCollections", nullptr, fatChart, kFatPouring, "MilkCollections"},
    {"frmCollectionGate", nullptr, fatChart, kFatPouring, "MilkCollections"},
    {"frmCollectionSNF", nullptr,
     [](Database& db) {
         runtime().gSnfMode = QStringLiteral("NOSNF");
         rates::WriteChartCell(db, rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.5, 0, 30);
     },
     kFatPouring, "MilkCollections"},
    // The fat first, then the SNF, then the litres.
    {"frmCollectionFatSNFLtr",
     nullptr,
     [](Database& db) {
         runtime().gSnfMode = QStringLiteral("YESSNF");
         runtime().gLactoScanner = QStringLiteral("NO");
         db.execute(QStringLiteral("UPDATE AutoSettings SET FatRateType = ?, ShowPreviousFat = ? WHERE CompanyId = 1"),
                    {collection::FatAndSnfPricing, collection::No});
         rates::WriteChartCell(db, rates::kCowChart, QDate(2026, 4, 1), QStringLiteral("gaava"), 4.0, 8.2, 30);
     },
     {{nullptr, Qt::Key_Return},
      {"1", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {"17", Qt::Key_Return},
      {"1", Qt::Key_Return},
      {"4.0", Qt::Key_Return},
      {"8.2", Qt::Key_Return},
      {"10", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_Return}},
     "MilkCollections"},
    // An advance paid to the member with his accounts, from cash: the date, his number, the name, the amount, the
    // narration as offered, and Enter on the save button.
    {"frmUchalPayment",
     u"]cala naavao",
     nullptr,
     {{nullptr, Qt::Key_Return},
      {"5", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {"500", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_Return}},
     "OtherPaymentReceipt"},
    // Part of the advance paid back in cash, and feed debited to the member: the same keys.
    {"frmUchalReceipt",
     u"]cala jamaa",
     nullptr,
     {{nullptr, Qt::Key_Return},
      {"5", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {"100", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_Return}},
     "OtherPaymentReceipt"},
    {"frmKhadyNaveOnly",
     u"KaV naavao",
     nullptr,
     {{nullptr, Qt::Key_Return},
      {"5", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {"100", Qt::Key_Return},
      {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_Return}},
     "OtherPaymentReceipt"},
};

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

// The screens with a saved state, walked again once their first entry is saved by keys: every control is reached
// by real key moves (the tools of the pouring screens lie on Shift+Tab from the date), and Tab leaves every grid.
TEST_F(KeyboardReachTest, AfterOneEntrySavedEveryControlIsReachedAndTabLeavesEveryGrid)
{
    makeNewInstallation();
    ASSERT_TRUE(startUp());
    registerAllScreens();
    RunTimeState& rt = runtime();
    rt.gCompanyId = 1;
    rt.gAppDate = QDate(2026, 6, 5);
    rt.gInstallRole = QStringLiteral("SERVER");
    rt.gAutoFat = collection::No;
    rt.gAutoLiters = collection::No;
    for (const auto& [no, name, animal] :
         {std::tuple{15, "raama", collection::Cow}, std::tuple{16, "saama", collection::Buffalo},
          std::tuple{17, "daamu", collection::BothAnimals}})
        db().execute(QStringLiteral("INSERT INTO MembersMaster (CompanyId, MemberNo, MemberName, City, Animal, "
                                    "Address, ClosingBalance) VALUES (1, ?, ?, 'gaava', ?, '9876543210', 0)"),
                     {no, QString::fromLatin1(name), animal});
    members::MemberEntry e;
    e.memberNo = 5;
    e.memberName = QStringLiteral("rama");
    e.animal = members::Both;
    e.paymentType = members::Cash;
    e.city = QStringLiteral("gaava");
    ASSERT_TRUE(members::addMember(db(), 1, e));
    db().execute(QStringLiteral("UPDATE AutoSettings SET PrintStatus = ? WHERE CompanyId = 1"), {collection::No});

    for (const SavedEntry& entry : kSavedEntries) {
        SCOPED_TRACE(entry.screen);
        const QString name = QString::fromLatin1(entry.screen);
        if (entry.prepare)
            entry.prepare(db());
        const auto saved = [&] {
            return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(entry.table))).toInt();
        };
        const int before = saved();
        MessageService::reset();
        MessageService::setBatchMode(true);
        const HandOver handOver = entry.menuEntry
                                      ? MenuModel(MenuConditions::fromRunTime())
                                            .action(MenuList::MilkTransactions, QString::fromUtf16(entry.menuEntry))
                                            .handOver
                                      : HandOver{};
        bool walked = false;
        onNextModal([&](QWidget* shown) {
            walked = true;
            auto* form = qobject_cast<Form*>(shown);
            ASSERT_TRUE(form);
            form->setObjectName(name);
            CloseOthers closer;
            closer.keep(form);
            settle();
            for (const Step& k : entry.keys) {
                if (k.typed)
                    drive::keys(QString::fromUtf8(k.typed));
                drive::key(k.key, k.modifiers);
                settle();
            }
            const auto close = qScopeGuard([form] { form->reject(); });
            // A printout shown by the save hands the activation back to the screen, as the window manager does.
            if (!QApplication::focusWidget()) {
                QApplication::setActiveWindow(form);
                (void)QTest::qWaitForWindowActive(form, 1000);
                settle();
            }
            ASSERT_EQ(saved(), before + 1)
                << "the entry was not saved by keys: " << shownTexts().join(QLatin1Char('|')).toStdString();

            QList<QPointer<QWidget>> controls;
            for (QWidget* w : inputControls(form))
                controls << w;
            QStringList kept;
            const QSet<QWidget*> reached = reachedByKeys(form, 2 * int(controls.size()) + 4, true, &kept);
            QStringList unreached;
            for (const QPointer<QWidget>& w : controls)
                if (w && form->isVisible() && w->isVisible() && w->isEnabled() && !reached.contains(w))
                    unreached << nameOf(w);
            EXPECT_TRUE(unreached.isEmpty()) << "no key reaches:\n" << unreached.join(QLatin1Char('\n')).toStdString();
            kept << gridsTabDoesNotLeave(form);
            EXPECT_TRUE(kept.isEmpty()) << "Tab does not leave:\n" << kept.join(QLatin1Char('\n')).toStdString();
        });
        ScreenRegistry::openModal(name, handOver);
        EXPECT_TRUE(walked) << "the screen did not open";
        settle();
    }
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
