#include "billing/PaymentFormats.h"

#include "core/Installation.h"

#include <QString>

namespace kovrel::billing {

bool format3AutoDeductionSwitch()
{
    // Written by hand in the settings file as yes or no; QSettings' own true and false count as well.
    const QString v = settings::value(QString::fromLatin1(kFormat3AutoDeductionSwitch)).toString().trimmed().toLower();
    return v == QLatin1String("yes") || v == QLatin1String("true") || v == QLatin1String("1");
}

} // namespace kovrel::billing
