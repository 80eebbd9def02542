/*
 * Fills a ReportData from an SQLite query, reads it back, then looks up a report in the built-in
 * catalog, all under an application object that is not a GUI one. The two halves are independent:
 * the catalog lookup uses only a report name, not the data filled before it.
 */
#include "platform/reportdata/ReportCatalog.h"
#include "platform/reportdata/ReportData.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace kovrel;

// What an engine does with report data, in a program that has no widgets and no GUI application:
// fill it from a query and find the report's layout and page in the compiled-in catalog.
TEST(ReportDataWithoutWidgets, FillsDataAndFindsItsLayout)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    // The class is checked by name, so the test itself needs no GUI header.
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QGuiApplication"));

    const QString connection = QStringLiteral("report_data_alone");
    {
        // The block ends the life of db and query before removeDatabase, which must not find the
        // connection in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(":memory:");
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec("SELECT 7 AS Code, 'Sita' AS Name UNION ALL SELECT 9, 'Ram' ORDER BY 1"));

        ReportData data;
        data.setParameter(ReportData::Title, QStringLiteral("Members"));
        data.setRows(ReportData::DefaultRows, ReportData::rowsFromQuery(query));
        data.setTotal(QStringLiteral("count"), 2);

        EXPECT_EQ(data.parameter(ReportData::Title), "Members");
        // Without a name, rows() gives the set stored under DefaultRows.
        const QList<QVariantMap> rows = data.rows();
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].value("Code").toInt(), 7);
        EXPECT_EQ(rows[1].value("Name").toString(), "Ram");
        EXPECT_EQ(data.totals.value("count").toInt(), 2);
    }
    QSqlDatabase::removeDatabase(connection);

    const ReportCatalog& catalog = ReportCatalog::builtIn();
    ASSERT_TRUE(catalog.status().ok) << catalog.status().error.toStdString();
    ReportEntry entry;
    // A whole Windows path is passed, yet the entry for ReportSample.rpt is expected: folders do
    // not count in the lookup.
    const ReportResult found = catalog.find(QStringLiteral("C:\\Reports\\ReportSample.rpt"), &entry);
    ASSERT_TRUE(found.ok) << found.error.toStdString();
    EXPECT_EQ(entry.layoutFile, "ReportSample.html");
    EXPECT_TRUE(QFile::exists(reportResourcePath(entry.layoutFile)));
    EXPECT_EQ(entry.page.size, ReportPage::Size::A4);
}
