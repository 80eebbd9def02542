#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <functional>
#include <utility>
#include <vector>

namespace kovrel {

// The steps other areas take when a row of a lower area changes (a member renamed, an account
// deleted) and they keep copies of it in tables of their own. The lower area cannot call them, so
// each upper area adds its step here at start-up, under a key of its own; adding the same key again
// replaces the step, so a registration may run more than once. The lower area runs the list inside
// its own transaction: every step writes in it, and a step that throws undoes the whole change.
template <class Change>
class Cascade {
public:
    using Step = std::function<void(Database&, const Change&)>;

    void add(const QString& key, Step step)
    {
        for (auto& [k, s] : m_steps) {
            if (k == key) {
                s = std::move(step);
                return;
            }
        }
        m_steps.emplace_back(key, std::move(step));
    }

    void remove(const QString& key)
    {
        std::erase_if(m_steps, [&](const auto& entry) { return entry.first == key; });
    }

    QStringList keys() const
    {
        QStringList out;
        for (const auto& entry : m_steps)
            out.append(entry.first);
        return out;
    }

    void clear() { m_steps.clear(); }

    bool has(const QString& key) const
    {
        for (const auto& entry : m_steps) {
            if (entry.first == key)
                return true;
        }
        return false;
    }

    // Runs every step in the order they were added, in the caller's transaction.
    void run(Database& db, const Change& change) const
    {
        for (const auto& entry : m_steps)
            entry.second(db, change);
    }

    // Runs only the steps under the given keys, in the order they were added.
    template <class Keys>
    void runOnly(Database& db, const Change& change, const Keys& keys) const
    {
        for (const auto& entry : m_steps) {
            if (std::find(std::begin(keys), std::end(keys), entry.first) != std::end(keys))
                entry.second(db, change);
        }
    }

private:
    std::vector<std::pair<QString, Step>> m_steps;
};

} // namespace kovrel
