#include "exchange/screens/ExchangeScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "exchange/screens/FTP.h"
#include "exchange/screens/frmIOTool.h"

namespace kovrel {

void registerExchangeScreens()
{
    registerScreen<FTP>(QStringLiteral("FTP"));
    // No menu entry opens it; it is reached by name.
    registerScreen<frmIOTool>(QStringLiteral("frmIOTool"));
}

} // namespace kovrel
