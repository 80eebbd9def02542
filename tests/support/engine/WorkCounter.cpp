/*
 * Counts the virtual machine steps SQLite runs during an action, a measure of work that does not
 * depend on the machine's speed. A progress handler set to an interval of one instruction raises
 * the count, and its return of 0 lets the statement go on.
 */
#include "engine/WorkCounter.h"

#include <QSqlDriver>
#include <sqlite3.h>

namespace kovrel::test {

sqlite3* sqliteOf(Database& db)
{
    const QVariant h = db.handle().driver()->handle();
    // A driver of another kind gives null, and workOf() then runs the action and returns 0.
    return qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.constData()) : nullptr;
}

long long workOf(Database& db, const std::function<void()>& action)
{
    sqlite3* c = sqliteOf(db);
    long long steps = 0;
    if (c)
        sqlite3_progress_handler(
            c, 1,
            [](void* n) {
                ++*static_cast<long long*>(n);
                return 0;
            },
            &steps);
    // The handler goes with the action, also when it throws.
    struct Off {
        sqlite3* c;
        ~Off()
        {
            if (c)
                sqlite3_progress_handler(c, 0, nullptr, nullptr);
        }
    } off{c};
    action();
    return steps;
}

} // namespace kovrel::test
