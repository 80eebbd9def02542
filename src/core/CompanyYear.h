#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

namespace kovrel {

// The company and accounting year a piece of work is for, with the database that holds them.
// Engines take this value instead of reading the program's run-time state, so a batch tool or a
// second program can run them over any database and company.
struct CompanyYear {
    Database* database = nullptr;
    int companyId = 0;
    QString companyName;
    QDate yearFrom;
    QDate yearTo;

    Database& db() const { return *database; }
    bool isOpen() const { return database && companyId > 0; }
    // True when the date lies inside the accounting year.
    bool holds(const QDate& date) const { return date.isValid() && date >= yearFrom && date <= yearTo; }
};

// The company and year CompanySelected names in the database (the one last opened), or a value
// with company 0 when none is selected.
CompanyYear selectedCompanyYear(Database& db);

} // namespace kovrel
