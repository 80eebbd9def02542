/*
 * Answers the time from one shared override while that holds a valid value, else from the system.
 */
#include "core/Clock.h"

namespace kovrel {

namespace {
QDateTime& fixed()
{
    static QDateTime at;
    return at;
}
} // namespace

QDateTime Clock::now()
{
    return fixed().isValid() ? fixed() : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime& at)
{
    fixed() = at;
}

void Clock::clearFixed()
{
    fixed() = QDateTime();
}

} // namespace kovrel
