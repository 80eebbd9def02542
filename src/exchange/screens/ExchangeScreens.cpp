#include "exchange/screens/ExchangeScreens.h"

#include "core/screens/ScreenRegistry.h"
#include "exchange/screens/FTP.h"

namespace kovrel {

void registerExchangeScreens()
{
    registerScreen<FTP>(QStringLiteral("FTP"));
}

} // namespace kovrel
