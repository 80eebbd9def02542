#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace kovrel {

// The older payment's advance-by-list option, kept in the open company-year's CostCenter (the file holds
// that one row).
void setInstallmentByList(Database& db, bool ticked);

// One CompanyMaster row: the 14 columns in their stored order. Copies write a missing text as empty
// and a missing RepeatMemo as "N".
struct CompanyRow {
    qint64 CompanyId = 0;
    QString CompanyName;
    QString Address;
    QString City;
    QString PhoneNo;
    QString FromDate; // "yyyy-MM-dd"
    QString ToDate;
    QString AccountingYear;
    QString BSTNo;
    QString CSTNo;
    QString RepeatMemo = QStringLiteral("N");
    bool Security = false;
    QString UserName;
    QString PassWord; // a salted hash (CompanyLogin), never the typed text

    QVariantList values() const;
    static CompanyRow fromRecord(const QSqlRecord& r);
};

// The company rows of a company-year file, carried from the file being left to the file being opened.
// They are held in memory between the two, so no scratch file can be left half-written.
QList<CompanyRow> CopyCompanyToScratch(Database& working);

// In the file being opened (inside the caller's transaction): its CompanyMaster becomes the carried
// rows (plus its own company's row when the carried ones lack it), its CompanySelected row is rewritten
// from the carried row of its company, and the rows of companyId take the year's dates and text.
void RefreshCompanyRecords(Database& target, const QList<CompanyRow>& carried, qint64 companyId, int firstYear);

// The open company-year's from and to dates in its CompanySelected row (the table holds that one row).
void setSelectedPeriod(Database& db, const QDate& from, const QDate& to);
// The network folder of the exchange with the mobile app, kept in CSTNo of every company row.
void setNetworkFolder(Database& db, const QString& folder);

// Writes the 14 columns into table (CompanyMaster or CompanySelected).
void insertCompanyRow(Database& db, const QString& table, const CompanyRow& row);

// The company directory: one CompanyMaster row per company and accounting year, in its own database
// file beside the company-year files (CompanyDirectory.db).
class CompanyDirectory {
public:
    static QString path();

    // Opens the directory, first making it (complete, under a temporary name) from the company rows of
    // the working file when the installation has none yet.
    bool open(Database& working, const QString& password, QString* error = nullptr);
    void close() { m_db.close(); }
    Database& db() { return m_db; }

    // Every row, ordered by company and year.
    QList<CompanyRow> ListCompanyYears();
    // The first row of the company, if any.
    std::optional<CompanyRow> firstRowOf(qint64 companyId);
    // Adds the company's row for the year, copied from its first row; nothing when the company has no
    // row, or when the year is listed already. Returns true when a row was added.
    bool AddDirectoryYear(qint64 companyId, int firstYear);

private:
    Database m_db{QStringLiteral("companyDirectory")};
};

} // namespace kovrel
