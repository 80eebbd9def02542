/*
 * Sets up the program around its application object. The hidden mode is tried first and ends the
 * process when it applies; otherwise the process-wide settings are made, and once the application
 * object exists the screens are registered. Registering the screens also fills the hooks through
 * which core code reaches the settings, billing and collection areas.
 */
#include "Screens.h"

#include "accounts/screens/AccountsScreens.h"
#include "advances/screens/AdvancesScreens.h"
#include "billing/MemberCity.h"
#include "billing/screens/BillingScreens.h"
#include "billing/screens/BillPrintingScreens.h"
#include "billing/screens/RegisterScreens.h"
#include "bonus/screens/BonusScreens.h"
#include "collection/MemberLitres.h"
#include "collection/screens/CollectionScreens.h"
#include "company/screens/CompanyScreens.h"
#include "core/NewInstallation.h"
#include "core/screens/CoreScreens.h"
#include "core/screens/EngineHooks.h"
#include "expenses/screens/ExpensesScreens.h"
#include "feed/screens/FeedScreens.h"
#include "members/screens/MembersScreens.h"
#include "previous-edition/screens/PreviousEditionScreens.h"
#include "rates/screens/RatesScreens.h"
#include "reports/screens/ReportsScreens.h"
#include "sales/screens/SalesScreens.h"
#include "settings/CompanySettings.h"
#include "settings/screens/SettingsScreens.h"
#include "tools/screens/ToolsScreens.h"
#include "exchange/screens/ExchangeScreens.h"
#include "core/screens/StartUp.h"
#include "platform/ui/DesktopSession.h"

#include "rates/RateChartImport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace kovrel {

bool runHiddenMode(int argc, char** argv, int* exitCode)
{
    // Exactly one switch and one path: with argc 2 or 4 the program starts as usual.
    if (argc != 3 || std::strcmp(argv[1], rates::kXlsCellsArgument) != 0)
        return false;
    QCoreApplication app(argc, argv);
    // If standard output cannot be opened the exit code is 1; otherwise it is what the cell writer
    // returns.
    QFile out;
    *exitCode = out.open(stdout, QIODevice::WriteOnly) ? rates::writeXlsCells(QString::fromLocal8Bit(argv[2]), out) : 1;
    // True even when the reading failed, so that main returns the code instead of going on to open
    // windows.
    return true;
}

void prepareProgram(const QString& applicationName, const QString& version)
{
    skipSessionBusAutolaunch();
#ifdef Q_OS_UNIX
    // Everything the program writes (databases, journals, copies, settings) is for its owner only.
    umask(077);
#endif
    // The names come first: they place the installation folder, which is locked and whose database
    // passwords are checked while the application object and the screens are being set up.
    QApplication::setOrganizationName(QStringLiteral("KovrelPlus"));
    QApplication::setApplicationName(applicationName);
    QApplication::setApplicationVersion(version);
    // Last, since the work begun here depends on the installation folder: the file mask and the
    // names that place the folder must already be set.
    startup::beginInBackground();
}

void registerAllScreens()
{
    registerCoreScreens();
    registerAccountsScreens();
    registerBillingScreens();
    registerBillPrintingScreens();
    registerPreviousEditionScreens();
    registerBillRegisterScreens();
    registerCollectionScreens();
    registerCompanyScreens();
    registerMembersScreens();
    registerRatesScreens();
    registerReportsScreens();
    registerSalesScreens();
    registerSettingsScreens();
    registerFeedScreens();
    registerAdvancesScreens();
    registerBonusScreens();
    registerToolsScreens();
    registerExpensesScreens();
    registerExchangeScreens();
    registerEngineHooks();
}

void registerEngineHooks()
{
    // The reference matters: a copy would take the assignments below and leave the shared hooks
    // unset.
    EngineHooks& hooks = engineHooks();
    hooks.storeBackupFolder = CompanySettings::storeBackupFolder;
    hooks.storeLactoScanner = CompanySettings::storeLactoScanner;
    hooks.propagateMemberCity = billing::propagateMemberCity;
    NewInstallation::setClosingLitresStep([](Database& db) { collection::recomputeAllClosingLitres(db); });
}

} // namespace kovrel
