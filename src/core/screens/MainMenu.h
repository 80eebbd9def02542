#pragma once

#include "core/HandOver.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageService.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace kovrel {

// What decides which entries the main menu lists and which sections it lets open.
struct MenuConditions {
    QString reducedMenu = QStringLiteral("NO");
    QString tempServerPath;
    QString versionText;
    QString statReportsOn;
    QString editionCode;
    QString adminLoggedIn;
    bool showTransportCharges = false;
    int rightMaster = 0;
    int rightAccountVoucher = 0;
    int rightStockVoucher = 0;
    int rightAccountReport = 0;
    int rightStockReport = 0;
    int rightStatisticalReport = 0;
    int rightUtilities = 0;

    // The run-time state as start-up left it, and the transport setting of the database.
    static MenuConditions fromRunTime();
};

// The first settings row's ShowTransportCharges, false when missing or Null.
bool readShowTransportCharges(Database& db);

enum class MenuList {
    Main,
    Master,
    MilkTransactions,
    MilkReports,
    YearlyReports,
    Utilities,
    Help, // shown in the milk transactions list box
    QuickVouchers,
    AccountReports,
};

// The menu right that guards a way in.
enum class MenuRight {
    None,
    Master,
    AccountVoucher,
    StockVoucher,
    AccountReport,
    StockReport,
    StatisticalReport,
    Utilities
};

// What choosing an entry (or pressing a key) means.
struct MenuAction {
    enum Kind {
        Nothing, // an entry without an action
        ShowList,
        ShowHelp,
        OpenScreen,
        OpenHelpLink,
        HideList,
        AskExit,
        StartCalculator,
    };
    Kind kind = Nothing;
    MenuRight right = MenuRight::None;
    MenuList list = MenuList::Main; // ShowList
    QString screen;                 // OpenScreen
    HandOver handOver;              // what the screen is given as it opens
    QString helpKey;                // OpenHelpLink: installation setting holding the address
};

// What an entry needs to be listed; an entry is listed when all its needs hold.
namespace menushow {
enum : unsigned {
    Always = 0,
    Full = 0x01,          // the full menu, not the reduced one
    PlusSnf = 0x02,       // the PS edition
    Exchange = 0x04,      // a server path for the exchange is set
    YearlyVersion = 0x08, // the version that has the yearly reports
    Statistics = 0x10,    // the statistical reports are on
    Transport = 0x20,     // the transport setting of the database
};
} // namespace menushow

// One entry of one list: its caption, when it is listed and what choosing it does.
struct MenuEntry {
    MenuList list = MenuList::Main;
    QString caption;
    unsigned shows = menushow::Always;
    MenuAction action;
};
using MenuTable = QList<MenuEntry>;

// The menu of KovrelPlus, in the order its lists show.
const MenuTable& kovrelPlusMenu();
// The previous edition's menu (gVersionText "Ver 2.0").
const MenuTable& kovrelVer2Menu();
// The menu of the edition the version text names.
const MenuTable& menuOf(const QString& versionText);

// Whether a right lets the user in, and the notice of a plain box to show (maybe empty).
struct Admission {
    bool allowed = false;
    QString notice;
};

// The main menu without its widgets: lists, dispatch and rights.
class MenuModel {
public:
    explicit MenuModel(MenuConditions conditions, const MenuTable& table = kovrelPlusMenu())
        : m_c(std::move(conditions)), m_table(&table)
    {}

    const MenuConditions& conditions() const { return m_c; }
    // The milk transactions list follows the transport setting at every opening.
    void setShowTransportCharges(bool on) { m_c.showTransportCharges = on; }

    QStringList entries(MenuList list) const;
    // The row a section list selects when it opens.
    static int firstRow(MenuList list);
    // The main-list entry that opens a section list.
    static QString sectionEntry(MenuList list);

    // The entry at row of list as it is listed now.
    MenuAction action(MenuList list, int row) const;
    // The entry of list with that caption; the row is the caller's and does not decide.
    MenuAction action(MenuList list, const QString& entry, int row = -1) const;
    // Qt::Key_F2 ... Qt::Key_F12; Nothing for other keys.
    MenuAction functionKey(int key) const;
    MenuAction systemTools() const;   // click on the subtitle
    MenuAction companyScreen() const; // the company button and F9

    Admission admit(MenuRight right) const;

    QString editionName() const;

private:
    bool full() const { return m_c.reducedMenu == QLatin1String("NO"); }
    bool previousEdition() const { return m_c.versionText == QLatin1String("Ver 2.0"); }
    MenuAction previousEditionKey(int key) const;
    bool ps() const { return m_c.editionCode == QLatin1String("PS"); }
    bool exchangeListed() const;
    bool listed(unsigned shows) const;

    MenuConditions m_c;
    const MenuTable* m_table;
};

// Only web addresses are opened as help links.
bool isHelpLink(const QString& address);

// Installation settings of the menu; empty by default.
namespace settings {
inline constexpr const char* kHelpMembers = "Help/Members";
inline constexpr const char* kHelpRateChart = "Help/RateChart";
inline constexpr const char* kHelpCollection = "Help/CollectionAndPayment";
} // namespace settings

// The open company's name alone, empty when none.
QString companyName(Database& db);
// Company name and accounting year of the open company-year, the name in the display font and the years in
// the system font; empty when none.
MessageText companyTitleText(Database& db);

// Texts of the menu.
namespace menutext {
QString exitQuestion();
QString refused();
QString granted();
} // namespace menutext

} // namespace kovrel
