/*
 * Keeps one program-wide table from screen name to factory and accepted hand-over parts, and
 * builds or shows screens from it. Both ways of making a screen compare the parts the hand-over
 * holds with the accepted ones before the factory runs, then share one build step. Showing a
 * screen blocks until it closes and leaves a record that can be read back: names asked for,
 * refusals, and how many of each name stand open.
 */
#include "core/screens/ScreenRegistry.h"

#include "platform/ui/MessageService.h"

#include <QHash>
#include <QLoggingCategory>

namespace kovrel {

namespace {

Q_LOGGING_CATEGORY(lcScreens, "kovrel.screens")

struct Entry {
    ScreenRegistry::Factory factory;
    HandOverParts takes;
};

struct Registry {
    QHash<QString, Entry> entries;
    QStringList opened;
    QStringList refused;
    QHash<QString, int> shown; // how many of each name stand open
};

Registry& registry()
{
    static Registry r;
    return r;
}

// The screen built with the hand-over, its caption, title and steps given.
std::unique_ptr<Form> build(const Entry& entry, const QString& name, const HandOver& handOver, QWidget* parent)
{
    std::unique_ptr<Form> form = entry.factory(parent, handOver);
    if (!form)
        return nullptr;
    form->setObjectName(name);
    if (!handOver.caption.isEmpty())
        form->setWindowTitle(handOver.caption);
    if ((handOver.parts() & kPartsGivenToTheScreen) != HandOverParts()) {
        // registerScreen makes sure a screen that declares these parts can take them.
        if (auto* target = dynamic_cast<TakesHandOver*>(form.get()))
            target->takeHandOver(handOver);
    }
    return form;
}

} // namespace

void ScreenRegistry::add(const QString& name, Factory factory, HandOverParts takes)
{
    // A second registration under the same name replaces the first, factory and parts together.
    registry().entries.insert(name, {std::move(factory), takes});
}

void ScreenRegistry::remove(const QString& name)
{
    registry().entries.remove(name);
}

bool ScreenRegistry::has(const QString& name)
{
    return registry().entries.contains(name);
}

QStringList ScreenRegistry::names()
{
    QStringList out = registry().entries.keys();
    out.sort();
    return out;
}

HandOverParts ScreenRegistry::takes(const QString& name)
{
    auto it = registry().entries.constFind(name);
    return it == registry().entries.cend() ? HandOverParts() : it->takes;
}

std::unique_ptr<Form> ScreenRegistry::create(const QString& name, QWidget* parent, const HandOver& handOver)
{
    auto it = registry().entries.constFind(name);
    // Masking out what the screen takes leaves the parts it lacks: a hand-over holding A and B for
    // a screen that takes A leaves B, and the result is null. Unlike openModal, this tells neither
    // the user nor the log.
    if (it == registry().entries.cend() || (handOver.parts() & ~it->takes) != HandOverParts())
        return nullptr;
    return build(*it, name, handOver, parent);
}

bool ScreenRegistry::openModal(const QString& name, QWidget* parent)
{
    return openModal(name, HandOver{}, parent) == Opened::Shown;
}

ScreenRegistry::Opened ScreenRegistry::openModal(const QString& name, const HandOver& handOver, QWidget* parent,
                                                 const std::function<void(Form&)>& closed)
{
    Registry& r = registry();
    // Noted before the lookup, so names that are not built or are refused appear too.
    r.opened.append(name);
    auto it = r.entries.constFind(name);
    if (it == r.entries.cend())
        return Opened::NotBuilt;
    const HandOverParts missing = handOver.parts() & ~it->takes;
    if (missing != HandOverParts()) {
        const QString why = QStringLiteral("%1 does not take %2.").arg(name, describe(missing));
        r.refused.append(why);
        qCCritical(lcScreens).noquote() << "hand-over refused:" << why;
        MessageService::plain(QStringLiteral("This screen cannot be opened from here: ") + why, QString(), parent);
        return Opened::Refused;
    }

    std::unique_ptr<Form> form = build(*it, name, handOver, parent);
    if (!form)
        return Opened::NotBuilt;
    ++r.shown[name];
    form->showModal();
    // Looked up afresh, because screens opened meanwhile may have rehashed the table. When a name
    // is opened again from within itself the count runs 1, 2, 1, 0, and the entry goes only at 0.
    if (--r.shown[name] == 0)
        r.shown.remove(name);
    // The form is destroyed when this function returns, so the callback must copy what it needs.
    if (closed)
        closed(*form);
    return Opened::Shown;
}

bool ScreenRegistry::isShown(const QString& name)
{
    return registry().shown.value(name) > 0;
}

const QStringList& ScreenRegistry::opened()
{
    return registry().opened;
}

void ScreenRegistry::clearOpened()
{
    registry().opened.clear();
}

const QStringList& ScreenRegistry::refused()
{
    return registry().refused;
}

void ScreenRegistry::clearRefused()
{
    registry().refused.clear();
}

} // namespace kovrel
