/*
 * Gives the screen tests a started installation and two probes that count SQLite work during an
 * action. Each probe takes the raw connection from the Qt driver, hooks SQLite's trace callback,
 * runs the action, then unhooks. A connection holds one trace callback, so probes on the same
 * database must not be nested.
 */
#pragma once

#include "collection/CollectionRows.h"
#include "core/screens/RunTimeState.h"
#include "support/Installation.h"
#include "support/Screens.h"

#include <QSqlDriver>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace kovrel::test {

// A new installation started as the program starts, with company 1 open.
class CollectionScreenTest : public CollectionRows<InstallationTest> {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        makeNewInstallation();
        // A failed start ends SetUp here, and GoogleTest then skips the test body.
        ASSERT_TRUE(startUp());
        runtime().gCompanyId = 1;
    }
};

// Rows the statements on the working copy hand back while the action runs.
inline int workingCopyRows(Database& db, const std::function<void()>& action)
{
    const QVariant h = db.handle().driver()->handle();
    // data() points at the stored pointer, hence the extra dereference; the type name is checked
    // first because the cast itself checks nothing.
    sqlite3* handle = qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!handle) {
        ADD_FAILURE() << "not an SQLite connection";
        return -1;
    }
    int rows = 0;
    auto counter = [](unsigned, void* rows, void* statement, void*) {
        if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).contains("MilkCollectionsTemp"))
            ++*static_cast<int*>(rows);
        return 0;
    };
    // Fires once per result row, so a SELECT yielding three rows adds 3.
    sqlite3_trace_v2(handle, SQLITE_TRACE_ROW, counter, &rows);
    action();
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return rows;
}

// Statements run while the action runs whose SQL begins with the text.
inline int statementsRun(Database& db, const char* text, const std::function<void()>& action)
{
    const QVariant h = db.handle().driver()->handle();
    sqlite3* handle = qstrcmp(h.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(h.data()) : nullptr;
    if (!handle) {
        ADD_FAILURE() << "not an SQLite connection";
        return -1;
    }
    struct Count {
        QByteArray text;
        int runs = 0;
    } count{text};
    auto counter = [](unsigned, void* count, void* statement, void*) {
        auto* c = static_cast<Count*>(count);
        // sqlite3_sql gives the text as prepared, placeholders unfilled; the match is
        // case-sensitive from the first character.
        if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))).startsWith(c->text))
            ++c->runs;
        return 0;
    };
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, counter, &count);
    action();
    // Unhooked before returning because the callback writes to the local count.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return count.runs;
}

} // namespace kovrel::test
