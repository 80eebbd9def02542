#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kovrel {

// Today and the time of day; tests fix it.
class Clock {
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static QTime time() { return now().time(); }

    static void setFixed(const QDateTime& at);
    static void clearFixed();
};

} // namespace kovrel
