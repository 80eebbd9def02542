#pragma once

#include "core/CompanyYear.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>

namespace kovrel {

// The values every screen shares for the life of the program. Texts are empty, numbers 0
// and dates unset until something sets them.
struct RunTimeValues {
    // Set by start-up.
    QString gDbPassword;
    int gCompanyId = 0;
    QString gCompanyName;
    QString gAccountingYear;
    QDate gYearFrom;
    QDate gYearTo;
    QDate gFromDate;
    QString gToDate;
    QString gEditionCode;
    QString gDecimalPayment;
    QString gPaymentDuration;
    QString gAutoFat;
    QString gAutoLiters;
    QString gWeighScale;
    QString gLactoScanner;
    QString gFixTransport;
    QString gBackupFolder;
    QString gFixedBillFile;
    QString gFixedReceiptFile;
    QString gExtraRsPerLtr;
    int gRightMaster = 0;
    int gRightAccountVoucher = 0;
    int gRightStockVoucher = 0;
    int gRightAccountReport = 0;
    int gRightStockReport = 0;
    int gRightStatisticalReport = 0;
    int gRightUtilities = 0;
    QString gAdminLoggedIn;
    QString gReducedMenu;
    QString gStatReportsOn;
    QString gVersionText;
    QString gSundryCreditors;
    QString gSundryDebtors;
    QString gFtpServerFolder;
    QString gTempServerPath;
    int gCentersOnServer = 0;

    // Settings loaded at start for the whole program.
    QString gInstallRole;
    QString gSnfMode;
    QString gSmsSwitch;
    QString gSmsGreeting;
    QString gSocietyName;
    bool ShowTransportThresholds = false;

    // Set by other screens; hand-over values and shared results.
    QDate gAppDate;
    QString gOpenedCompanyName;
    QString gReportTitle;
    QString gAccountType;
    int gAnswer = 0;
};

struct RunTimeState : RunTimeValues {
    // The one connection to the working database.
    Database gConnection{QStringLiteral("gConnection")};
    // Two record sets for one-off lookups; each user finishes with one before reusing it.
    QSqlQuery gRecordset;
    QSqlQuery gRecordset2;
};

RunTimeState& runtime();

// The previous edition's forms: gVersionText "Ver 2.0".
bool previousEditionForms();

// The company and year the program has open, over the working connection: what screens hand to engines.
CompanyYear currentCompanyYear();

// Closes the connection and returns every value to its unset state (tests, a new start).
void resetRunTime();

} // namespace kovrel
