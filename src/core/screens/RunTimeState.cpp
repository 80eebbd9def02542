#include "core/screens/RunTimeState.h"

namespace kovrel {

RunTimeState& runtime()
{
    static RunTimeState state;
    return state;
}

void resetRunTime()
{
    RunTimeState& s = runtime();
    s.gRecordset = QSqlQuery();
    s.gRecordset2 = QSqlQuery();
    s.gConnection.close();
    static_cast<RunTimeValues&>(s) = RunTimeValues{};
}

} // namespace kovrel
