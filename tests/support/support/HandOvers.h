#pragma once

#include "core/HandOver.h"

namespace kovrel::test {

// The hand-overs the menu gives, one part each, as the tests build their screens with them.
inline HandOver reportTypeOf(const QString& type)
{
    HandOver h;
    h.reportType = type;
    return h;
}

inline HandOver voucherKindOf(const QString& kind)
{
    HandOver h;
    h.voucherKind = kind;
    return h;
}

} // namespace kovrel::test
