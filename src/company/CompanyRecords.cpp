/*
 * Moves company rows between company-year files and keeps the directory that lists companies by
 * year. CompanyRow is the common carrier: rows are read by column name, held in memory and written
 * back by position. On a change of file, CopyCompanyToScratch reads the file being left, then
 * RefreshCompanyRecords writes those rows into the one being opened and stamps its year on the
 * chosen company. The directory is seeded from the working file once, and later years are added by
 * copying a company's first row.
 */
#include "company/CompanyRecords.h"

#include "core/DateText.h"
#include "platform/db/SchemaLoader.h"
#include "platform/files/DatabaseFiles.h"
#include "platform/files/InstallFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace kovrel {

using namespace dates;

namespace {

QString textOf(const QSqlRecord& r, const char* column)
{
    const QVariant v = r.value(QString::fromLatin1(column));
    return v.isNull() ? QString(QLatin1String("")) : v.toString();
}

// This order is shared with CompanyRow::values() and the fourteen placeholders in
// insertCompanyRow. A new column has to be added in all three places and in fromRecord, or values
// land in the wrong columns or the insert fails.
constexpr const char* kColumns = "CompanyId, CompanyName, Address, City, PhoneNo, FromDate, ToDate, "
                                 "AccountingYear, BSTNo, CSTNo, RepeatMemo, Security, UserName, PassWord";

QList<CompanyRow> rowsOf(Database& db, const QString& table)
{
    QList<CompanyRow> rows;
    for (const QSqlRecord& r : db.records(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(kColumns), table)))
        rows.append(CompanyRow::fromRecord(r));
    return rows;
}

// The directory's table is the CompanyMaster of the shipped schema, so the two cannot drift apart.
void createDirectoryTables(Database& db)
{
    QFile script(QStringLiteral(":/data/schema/02-company.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw DbError("The company table definition is missing from the program.");
    // Only statements that name CompanyMaster alone are run. One that mentions both tables is
    // passed over, because the directory has no CompanySelected.
    for (const QString& statement : splitSqlScript(QString::fromUtf8(script.readAll())))
        if (statement.contains(QLatin1String("CompanyMaster")) && !statement.contains(QLatin1String("CompanySelected")))
            db.exec(statement);
}

} // namespace

void setInstallmentByList(Database& db, bool ticked)
{
    db.execute(QStringLiteral("UPDATE CompanySelected SET CostCenter = ?"), {ticked ? 1 : 0});
}

QVariantList CompanyRow::values() const
{
    return {CompanyId,      CompanyName, Address, City,       PhoneNo,          FromDate, ToDate,
            AccountingYear, BSTNo,       CSTNo,   RepeatMemo, Security ? 1 : 0, UserName, PassWord};
}

CompanyRow CompanyRow::fromRecord(const QSqlRecord& r)
{
    CompanyRow c;
    c.CompanyId = r.value(QStringLiteral("CompanyId")).toLongLong();
    c.CompanyName = textOf(r, "CompanyName");
    c.Address = textOf(r, "Address");
    c.City = textOf(r, "City");
    c.PhoneNo = textOf(r, "PhoneNo");
    c.FromDate = textOf(r, "FromDate");
    c.ToDate = textOf(r, "ToDate");
    c.AccountingYear = textOf(r, "AccountingYear");
    c.BSTNo = textOf(r, "BSTNo");
    c.CSTNo = textOf(r, "CSTNo");
    const QVariant memo = r.value(QStringLiteral("RepeatMemo"));
    c.RepeatMemo = memo.isNull() ? QStringLiteral("N") : memo.toString();
    // A NULL reads as 0 here, so a row without the setting counts as not secured.
    c.Security = r.value(QStringLiteral("Security")).toInt() != 0;
    c.UserName = textOf(r, "UserName");
    c.PassWord = textOf(r, "PassWord");
    return c;
}

// Dates set here hold until RefreshCompanyRecords next runs on this file for the selected company,
// which writes the whole year's dates again.
void setSelectedPeriod(Database& db, const QDate& from, const QDate& to)
{
    db.execute(QStringLiteral("UPDATE CompanySelected SET FromDate = ?, ToDate = ?"), {from, to});
}

void insertCompanyRow(Database& db, const QString& table, const CompanyRow& row)
{
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                .arg(table, QLatin1String(kColumns)),
            row.values());
}

QList<CompanyRow> CopyCompanyToScratch(Database& working)
{
    if (!working.isOpen() || !working.tableExists(QStringLiteral("CompanyMaster")))
        return {};
    return rowsOf(working, QStringLiteral("CompanyMaster"));
}

void RefreshCompanyRecords(Database& target, const QList<CompanyRow>& carried, qint64 companyId, int firstYear)
{
    Transaction t(target);
    QList<CompanyRow> rows = carried;
    bool carriedOwn = false;
    // With carried rows for companies 1 and 2 and companyId 3, this stays false and company 3's
    // rows are fetched from the target. They must be read before the DELETE below, which would
    // otherwise lose them.
    for (const CompanyRow& r : carried)
        carriedOwn = carriedOwn || r.CompanyId == companyId;
    if (!carriedOwn) {
        // The file keeps its own company's row when the file left behind did not know the company.
        for (const CompanyRow& own : rowsOf(target, QStringLiteral("CompanyMaster")))
            if (own.CompanyId == companyId)
                rows.append(own);
    }

    target.exec(QStringLiteral("DELETE FROM CompanyMaster"));
    for (const CompanyRow& r : rows) {
        insertCompanyRow(target, QStringLiteral("CompanyMaster"), r);
        // CompanySelected is replaced only by a row of the company it already names, so the
        // selection never moves to another company. If that company has several carried rows, the
        // last one stays.
        if (target.scalar(QStringLiteral("SELECT count(*) FROM CompanySelected WHERE CompanyId = ?"), {r.CompanyId})
                .toInt() > 0) {
            target.exec(QStringLiteral("DELETE FROM CompanySelected"));
            insertCompanyRow(target, QStringLiteral("CompanySelected"), r);
        }
    }
    // This must follow the inserts, because the carried rows still hold the dates of the file they
    // came from. Other companies keep their carried dates, and a CompanySelected row of another
    // company is left alone.
    for (const char* table : {"CompanyMaster", "CompanySelected"})
        target.exec(QStringLiteral("UPDATE %1 SET FromDate = ?, ToDate = ?, AccountingYear = ? WHERE CompanyId = ?")
                        .arg(QLatin1String(table)),
                    {yearFrom(firstYear), yearTo(firstYear), accountingYearText(firstYear), companyId});
    t.commit();
}

QString CompanyDirectory::path()
{
    return installPath(QStringLiteral("CompanyDirectory.db"));
}

bool CompanyDirectory::open(Database& working, const QString& password, QString* error)
{
    const QString file = path();
    // An existing directory is opened as it is and the working file is not consulted, so companies
    // added to that file later do not appear through this call.
    if (QFileInfo(file).isFile())
        return m_db.open(file, password, error);

    // The first rows come from the open company-year: every company it knows, with its year.
    QList<CompanyRow> rows;
    try {
        rows = CopyCompanyToScratch(working);
        if (working.isOpen() && working.tableExists(QStringLiteral("CompanySelected")))
            for (const CompanyRow& selected : rowsOf(working, QStringLiteral("CompanySelected"))) {
                bool listed = false;
                // Company and year together decide whether a row is a duplicate. If CompanyMaster
                // has company 1 for one year and CompanySelected has company 1 for another, both
                // are kept.
                for (const CompanyRow& r : rows)
                    listed = listed ||
                             (r.CompanyId == selected.CompanyId && r.AccountingYear == selected.AccountingYear);
                if (!listed)
                    rows.append(selected);
            }
    } catch (const DbError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }

    const QString temp = file + QStringLiteral(".new");
    // A file left by an interrupted attempt is removed first, so the new one starts empty. The
    // final name appears only after the rename, and the isFile test above therefore never takes a
    // half-filled file for the directory.
    QFile::remove(temp);
    {
        Database fresh(QStringLiteral("newCompanyDirectory"));
        if (!fresh.create(temp, password, error))
            return false;
        try {
            Transaction t(fresh);
            createDirectoryTables(fresh);
            for (const CompanyRow& r : rows)
                insertCompanyRow(fresh, QStringLiteral("CompanyMaster"), r);
            t.commit();
        } catch (const DbError& e) {
            // The transaction object is already destroyed when this handler runs, so the database
            // can be closed, and it must be closed before its file is deleted.
            fresh.close();
            QFile::remove(temp);
            if (error)
                *error = QString::fromUtf8(e.what());
            return false;
        }
        // The connection has to let go of the file before the rename, since Windows refuses to
        // rename a file that is open in the usual way.
        fresh.close();
    }
    QString why;
    if (!renameDatabaseIntoPlace(temp, file, &why)) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("The company directory cannot be put in place at %1: %2").arg(file, why);
        return false;
    }
    return m_db.open(file, password, error);
}

QList<CompanyRow> CompanyDirectory::ListCompanyYears()
{
    QList<CompanyRow> rows;
    for (const QSqlRecord& r :
         m_db.records(QStringLiteral("SELECT %1 FROM CompanyMaster ORDER BY CompanyId, AccountingYear")
                          .arg(QLatin1String(kColumns))))
        rows.append(CompanyRow::fromRecord(r));
    return rows;
}

std::optional<CompanyRow> CompanyDirectory::firstRowOf(qint64 companyId)
{
    // Ordering by rowid makes the row with the lowest rowid the first, whatever its accounting
    // year. AddDirectoryYear uses it as its template.
    const auto r = m_db.record(
        QStringLiteral("SELECT %1 FROM CompanyMaster WHERE CompanyId = ? ORDER BY rowid").arg(QLatin1String(kColumns)),
        {companyId});
    if (!r)
        return std::nullopt;
    return CompanyRow::fromRecord(*r);
}

bool CompanyDirectory::AddDirectoryYear(qint64 companyId, int firstYear)
{
    auto row = firstRowOf(companyId);
    if (!row)
        return false;
    const QString year = accountingYearText(firstYear);
    // A year made again (after its file was removed) is listed once.
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM CompanyMaster WHERE CompanyId = ? AND AccountingYear = ?"),
                    {companyId, year})
            .toInt() > 0)
        return false;
    // Only the in-memory copy changes, so the template row stays as it was. Address, user name,
    // password hash and the other columns pass to the new year unchanged. The dates are turned
    // into text because CompanyRow holds them that way.
    row->FromDate = isoDate(yearFrom(firstYear));
    row->ToDate = isoDate(yearTo(firstYear));
    row->AccountingYear = year;
    Transaction t(m_db);
    insertCompanyRow(m_db, QStringLiteral("CompanyMaster"), *row);
    t.commit();
    return true;
}

// CSTNo is among the columns CompanyRow carries, so the folder travels with the rows when they are
// copied into another company-year file.
void setNetworkFolder(Database& db, const QString& folder)
{
    db.execute(QStringLiteral("UPDATE CompanyMaster SET CSTNo = ?"), {folder});
}

} // namespace kovrel
