#include "core/ScreenRegistry.h"

#include <QHash>

namespace kovrel {

namespace {
struct Registry {
    QHash<QString, ScreenRegistry::Factory> factories;
    QStringList opened;
};

Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

void ScreenRegistry::add(const QString& name, Factory factory)
{
    registry().factories.insert(name, std::move(factory));
}

void ScreenRegistry::remove(const QString& name)
{
    registry().factories.remove(name);
}

bool ScreenRegistry::has(const QString& name)
{
    return registry().factories.contains(name);
}

std::unique_ptr<Form> ScreenRegistry::create(const QString& name, QWidget* parent)
{
    auto it = registry().factories.constFind(name);
    if (it == registry().factories.cend())
        return nullptr;
    return (*it)(parent);
}

bool ScreenRegistry::openModal(const QString& name, QWidget* parent)
{
    registry().opened.append(name);
    std::unique_ptr<Form> form = create(name, parent);
    if (!form)
        return false;
    form->setObjectName(name);
    form->showModal();
    return true;
}

const QStringList& ScreenRegistry::opened()
{
    return registry().opened;
}

void ScreenRegistry::clearOpened()
{
    registry().opened.clear();
}

} // namespace kovrel
