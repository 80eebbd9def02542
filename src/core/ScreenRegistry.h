#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kovrel {

// Screens open each other by name, so an opener never links its target. A screen that is
// not built is simply absent: opening it does nothing.
class ScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>(QWidget* parent)>;

    static void add(const QString& name, Factory factory);
    static void remove(const QString& name);
    static bool has(const QString& name);
    static std::unique_ptr<Form> create(const QString& name, QWidget* parent = nullptr);

    // Opens the screen modally and returns when it closes; false when it is not built.
    static bool openModal(const QString& name, QWidget* parent = nullptr);

    // Every name openModal was asked for, in order (tests read it).
    static const QStringList& opened();
    static void clearOpened();
};

template <typename T>
void registerScreen(const QString& name)
{
    ScreenRegistry::add(name, [](QWidget* parent) { return std::make_unique<T>(parent); });
}

} // namespace kovrel
