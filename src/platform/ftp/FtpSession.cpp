/*
 * Gets each new session from a factory function found by name in a late-loaded module, passing
 * ownership to the caller.
 */
#include "platform/ftp/FtpSession.h"

#include "platform/files/LateModule.h"

namespace kovrel::ftp {

std::unique_ptr<FtpSession> newFtpSession()
{
    using Factory = FtpSession* (*)();
    const auto factory = reinterpret_cast<Factory>(lateModuleFunction("kovrel_ftp", "kovrel_ftp_session"));
    return std::unique_ptr<FtpSession>(factory ? factory() : nullptr);
}

} // namespace kovrel::ftp
