/*
 * Looks a pressed key up in the menu and runs what it finds there. pouringShortcut builds a menu
 * model from the current run-time conditions and turns the key into a menu action.
 * runPouringShortcut starts the calculator, or asks the menu for admission by the action's right,
 * shows the notice and opens the screen modally.
 */
#include "collection/screens/PouringShortcuts.h"

#include "core/screens/RunTimeState.h"
#include "core/screens/ScreenRegistry.h"
#include "core/screens/SharedRoutines.h"
#include "platform/ui/MessageService.h"

namespace kovrel::collection {

MenuAction pouringShortcut(int key)
{
    const MenuModel m(MenuConditions::fromRunTime());
    auto entry = [&m](MenuList list, const char16_t* text) { return m.action(list, QString::fromUtf16(text)); };
    switch (key) {
    case Qt::Key_F2:
        return m.functionKey(Qt::Key_F2);
    case Qt::Key_F3:
        return entry(MenuList::Master, u"]%padkacao rijasTr");
    case Qt::Key_F4:
        // Outside edition PS the key gives the same default action as a key that is not listed.
        if (runtime().gEditionCode != QLatin1String("PS"))
            return {};
        return entry(MenuList::MilkTransactions, u"dUQa iva\u00CBI");
    case Qt::Key_F5:
        // F3 opens a Master list entry here, so what the menu has on F3 is reached by F5.
        return m.functionKey(Qt::Key_F3);
    case Qt::Key_F6:
        return entry(MenuList::MilkTransactions, u"]cala naavao");
    case Qt::Key_F8:
        return entry(MenuList::MilkTransactions, u"dUQa saMklana AaZavaa 1");
    case Qt::Key_F9:
        return entry(MenuList::MilkTransactions, u"KaV jaavak");
    case Qt::Key_F11:
        return entry(MenuList::MilkTransactions, u"]cala jamaa");
    case Qt::Key_F12:
        return m.functionKey(Qt::Key_F12);
    case kSettingsButton:
        return m.functionKey(Qt::Key_F7);
    default:
        return {};
    }
}

void runPouringShortcut(QWidget* parent, int key, bool calculatorOnly)
{
    const MenuAction a = pouringShortcut(key);
    // Tested before calculatorOnly, which would otherwise stop the calculator too.
    if (a.kind == MenuAction::StartCalculator) {
        StartCalculator();
        return;
    }
    if (calculatorOnly && key != kSettingsButton)
        return;
    if (a.kind != MenuAction::OpenScreen)
        return;
    const Admission admission = MenuModel(MenuConditions::fromRunTime()).admit(a.right);
    // Shown before allowed is tested, so a notice reaches the user whether or not the screen
    // opens.
    if (!admission.notice.isEmpty())
        MessageService::plain(admission.notice, QString(), parent);
    if (!admission.allowed)
        return;
    ScreenRegistry::openModal(a.screen, a.handOver, parent);
}

} // namespace kovrel::collection
