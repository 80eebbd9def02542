#pragma once

#include "core/HandOver.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace kovrel {

// Screens open each other by name, so an opener never links its target. A screen that is
// not built is simply absent: opening it does nothing. What an opener hands over is checked
// against what the screen declares it takes; a screen that lacks a part is not opened, and
// the user and the log are told.
class ScreenRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>(QWidget* parent, const HandOver& handOver)>;

    enum class Opened { Shown, NotBuilt, Refused };

    static void add(const QString& name, Factory factory, HandOverParts takes = {});
    static void remove(const QString& name);
    static bool has(const QString& name);
    // Every registered name, sorted.
    static QStringList names();
    // The parts of a hand-over the screen takes (none when it is not built).
    static HandOverParts takes(const QString& name);
    // Builds the screen with the hand-over as openModal does, without showing it; nothing when it is
    // not built or does not take a part the hand-over holds.
    static std::unique_ptr<Form> create(const QString& name, QWidget* parent = nullptr, const HandOver& handOver = {});

    // Opens the screen modally and returns when it closes; false when it is not built.
    static bool openModal(const QString& name, QWidget* parent = nullptr);
    // The same with a hand-over: the screen is built with it, takes its caption, title and
    // steps, and shows; `closed`, when given, sees the screen once it has closed.
    static Opened openModal(const QString& name, const HandOver& handOver, QWidget* parent = nullptr,
                            const std::function<void(Form&)>& closed = {});
    // Opens the screen and returns its answer once it closes; nothing when it was not shown or
    // gives no answer of this type.
    template <typename A>
    static std::optional<A> ask(const QString& name, const HandOver& handOver, QWidget* parent = nullptr)
    {
        std::optional<A> out;
        openModal(name, handOver, parent, [&out](Form& f) {
            if (const auto* a = dynamic_cast<const Answers<A>*>(&f))
                out = a->answer();
        });
        return out;
    }

    // True while a screen opened by this name is shown: a screen that must not stand twice on the
    // screen is asked after by its name.
    static bool isShown(const QString& name);

    // Every name openModal was asked for, in order (tests read it).
    static const QStringList& opened();
    static void clearOpened();
    // The hand-overs refused because the screen lacks a part, as logged.
    static const QStringList& refused();
    static void clearRefused();
};

template <typename T>
concept DeclaresHandOver = requires
{
    {
        T::handOverParts()
        } -> std::convertible_to<HandOverParts>;
};

template <typename T>
void registerScreen(const QString& name)
{
    constexpr bool builtWithHandOver = std::is_constructible_v<T, QWidget*, const HandOver&>;
    HandOverParts takes;
    if constexpr (DeclaresHandOver<T>) {
        constexpr HandOverParts declared = T::handOverParts();
        static_assert(std::is_base_of_v<TakesHandOver, T> || !(declared & kPartsGivenToTheScreen),
                      "a screen that takes a part given before it shows implements TakesHandOver");
        static_assert(builtWithHandOver || !(declared & kPartsTakenWhenBuilt),
                      "a screen that reads a hand-over as it loads is built with it");
        takes = declared;
    }
    ScreenRegistry::add(
        name,
        [](QWidget* parent, const HandOver& handOver) {
            if constexpr (builtWithHandOver)
                return std::make_unique<T>(parent, handOver);
            else
                return std::make_unique<T>(parent);
        },
        takes);
}

} // namespace kovrel
