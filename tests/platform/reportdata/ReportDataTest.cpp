/*
 * Checks how ReportData::rowsFromQuery turns an SQL query into a list of maps keyed by column
 * name, against a real in-memory SQLite table. The fixture fills the table before each test and
 * removes the connection afterwards. Tests that need a result set get it from selectAtLeast, and
 * two of them run in both forward-only and scrollable mode, since the two modes move through a
 * result differently.
 */
#include "platform/reportdata/ReportData.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kovrel;

namespace {

class RowsFromQuery : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", kConnection);
            db.setDatabaseName(":memory:");
            ASSERT_TRUE(db.open());
            QSqlQuery create(db);
            ASSERT_TRUE(create.exec("CREATE TABLE Members (Code INTEGER, Name TEXT, Litres REAL)"));
            QSqlQuery insert(db);
            ASSERT_TRUE(insert.prepare("INSERT INTO Members VALUES (?, ?, ?)"));
            // Code 2 has a null name, to show that a NULL column keeps its key, and code 3 lies
            // below the 5.0 litres the first test asks for.
            const QVariantList rows[] = {{1, "Ramesh", 12.5}, {2, QVariant(), 8.0}, {3, "Sita", 3.0}};
            for (const QVariantList& row : rows) {
                for (int i = 0; i < row.size(); ++i)
                    insert.bindValue(i, row[i]);
                ASSERT_TRUE(insert.exec());
            }
        }
    }

    // The queries are locals of the tests and gone by now, as removeDatabase requires. Dropping
    // the connection discards the in-memory table, so the next SetUp starts afresh under the same
    // name.
    void TearDown() override { QSqlDatabase::removeDatabase(kConnection); }

    // Members with at least the given litres, by code.
    static QSqlQuery selectAtLeast(double litres, bool forwardOnly)
    {
        QSqlQuery query(QSqlDatabase::database(kConnection));
        // Qt wants this mode chosen before the query is prepared or executed.
        query.setForwardOnly(forwardOnly);
        query.prepare("SELECT Code, Name AS MemberName, Litres FROM Members WHERE Litres >= ? ORDER BY Code");
        query.addBindValue(litres);
        query.exec();
        return query;
    }

    static inline const QString kConnection = QStringLiteral("report_rows_test");
};

} // namespace

TEST_F(RowsFromQuery, ReadsEveryRowKeyedByColumnName)
{
    for (bool forwardOnly : {true, false}) {
        QSqlQuery query = selectAtLeast(5.0, forwardOnly);
        ASSERT_TRUE(query.isActive());
        const QList<QVariantMap> rows = ReportData::rowsFromQuery(query);
        ASSERT_EQ(rows.size(), 2) << forwardOnly;
        EXPECT_EQ(rows[0].value("Code").toInt(), 1);
        EXPECT_EQ(rows[0].value("MemberName").toString(), "Ramesh");
        EXPECT_DOUBLE_EQ(rows[0].value("Litres").toDouble(), 12.5);
        EXPECT_EQ(rows[1].value("Code").toInt(), 2);
        EXPECT_TRUE(rows[1].contains("MemberName"));
        EXPECT_TRUE(rows[1].value("MemberName").isNull());
        // A QVariantMap sorts its keys, so they come alphabetically, not in SELECT order, and the
        // alias stands in place of Name.
        EXPECT_EQ(rows[0].keys(), QStringList({"Code", "Litres", "MemberName"}));
    }
}

// A caller that already peeked at the first row must not lose it.
TEST_F(RowsFromQuery, RowsAlreadySteppedOnAreNotLost)
{
    for (bool forwardOnly : {true, false}) {
        QSqlQuery query = selectAtLeast(0.0, forwardOnly);
        // A forward-only query cannot step back, so the row under the cursor must be taken before
        // moving on.
        ASSERT_TRUE(query.next());
        const QList<QVariantMap> rows = ReportData::rowsFromQuery(query);
        ASSERT_EQ(rows.size(), 3) << forwardOnly;
        EXPECT_EQ(rows[0].value("Code").toInt(), 1);
        EXPECT_EQ(rows[2].value("Code").toInt(), 3);
    }
}

TEST_F(RowsFromQuery, QueryNotRunOrEmptyGivesNoRows)
{
    QSqlQuery notRun(QSqlDatabase::database(kConnection));
    notRun.prepare("SELECT Code FROM Members");
    EXPECT_TRUE(ReportData::rowsFromQuery(notRun).isEmpty());

    // Unlike notRun, this query did execute and is active; its result is just empty.
    QSqlQuery none = selectAtLeast(100.0, true);
    ASSERT_TRUE(none.isActive());
    EXPECT_TRUE(ReportData::rowsFromQuery(none).isEmpty());
}
