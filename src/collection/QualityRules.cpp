/*
 * Holds the arithmetic and box rules for CLR and SNF on the entry screen, without touching the
 * database or any widget. The leave functions take the texts of the boxes and return what they
 * should show next.
 */
#include "collection/QualityRules.h"

#include "core/Numbers.h"
#include "collection/Words.h"

namespace kovrel::collection {

namespace n = numbers;

double snfFromClr(double clr, double fat)
{
    return clr / 4 + 0.21 * fat + 0.36;
}

double clrFromSnf(double snf, double fat)
{
    // The exact inverse of snfFromClr: CLR 28 at fat 4 gives 7 + 0.84 + 0.36 = 8.2, and 8.2 leads
    // back to 28.
    return (snf - 0.21 * fat - 0.36) * 4;
}

QString qualityText(double value)
{
    return n::format(n::viaPlainText(value), 1);
}

ClrLeave leaveClr(const QString& clrText, const QString& snfText, double fat, bool fatAndSnfPricing)
{
    ClrLeave out{clrText, snfText};
    if (!n::isNumeric(out.clr))
        out.clr = QStringLiteral("0");
    const double clr = n::val(out.clr);
    if (fatAndSnfPricing && clr > 0)
        out.snf = qualityText(snfFromClr(clr, fat));
    return out;
}

SnfLeave leaveSnf(const SnfLeaveInput& in)
{
    SnfLeave out{in.clr, in.snf};
    if (!n::isNumeric(out.snf))
        out.snf = QStringLiteral("0");
    const double snf = n::val(out.snf);
    if (in.fatAndSnfPricing && in.clrFromSnf && snf > 0 && !in.analyserGivesClr)
        out.clr = qualityText(clrFromSnf(snf, in.fat));
    // Runs after the CLR step, so a fixed SNF filled in here never produces a CLR.
    if (in.fixSnf > 0 && n::val(out.snf) == 0)
        out.snf = n::plainText(in.fixSnf);
    return out;
}

double fixedSnfFor(const QString& animal, double fixSnfCow, double fixSnfBuff)
{
    return animal.trimmed() == Cow ? fixSnfCow : fixSnfBuff;
}

SkipSnfLayout skipSnfLayout(bool skipped)
{
    if (!skipped)
        return {};
    return {false, 7320, 8240, 7725, 8640};
}

QString pouringTimeText(int hour, int minute)
{
    // Hours 0 and 12 both show as 12; 13:05 becomes "1.05".
    int h = hour % 12;
    if (h == 0)
        h = 12;
    return QStringLiteral("%1.%2").arg(h).arg(minute, 2, 10, QLatin1Char('0'));
}

} // namespace kovrel::collection
