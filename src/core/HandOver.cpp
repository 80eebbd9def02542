/*
 * Reduces a hand-over to the set of parts it uses, so that it can be compared with what a screen
 * declares, and puts such a set into words. parts() turns each filled optional into a flag and
 * each entry step into one through partOf; the caption adds none.
 */
#include "core/HandOver.h"

#include <QStringList>

namespace kovrel {

HandOverPart partOf(EntryStep::Kind kind)
{
    switch (kind) {
    case EntryStep::NewEntry:
        return HandOverPart::NewEntry;
    case EntryStep::VoucherType:
        return HandOverPart::VoucherType;
    case EntryStep::DebitAccount:
        return HandOverPart::DebitAccount;
    case EntryStep::CreditAccount:
        return HandOverPart::CreditAccount;
    }
    // Reached only by a value outside the enum. With no default in the switch, a compiler can warn
    // about a kind left out.
    return HandOverPart::NewEntry;
}

QString describe(HandOverParts parts)
{
    // The text follows the order of this table, and a part is named only if it has a row here.
    static const std::pair<HandOverPart, const char*> names[] = {
        {HandOverPart::VoucherKind, "a voucher kind"},
        {HandOverPart::OpenMode, "an opening mode"},
        {HandOverPart::ReportType, "a report type"},
        {HandOverPart::Title, "a title"},
        {HandOverPart::NewEntry, "a new entry"},
        {HandOverPart::VoucherType, "a voucher type"},
        {HandOverPart::DebitAccount, "a debit account"},
        {HandOverPart::CreditAccount, "a credit account"},
        {HandOverPart::Pouring, "a pouring's date, shift and member"},
        {HandOverPart::OpenPouring, "a stored pouring to open"},
        {HandOverPart::Company, "a company"},
    };
    QStringList out;
    for (const auto& [part, name] : names)
        if (parts.testFlag(part))
            out << QString::fromLatin1(name);
    return out.join(QStringLiteral(", "));
}

HandOverParts HandOver::parts() const
{
    HandOverParts p;
    // Tests whether the optional is set, not what it holds: an empty string still counts as handed
    // over.
    if (voucherKind)
        p |= HandOverPart::VoucherKind;
    if (openMode)
        p |= HandOverPart::OpenMode;
    if (reportType)
        p |= HandOverPart::ReportType;
    if (title)
        p |= HandOverPart::Title;
    if (pouring)
        p |= HandOverPart::Pouring;
    if (openPouring)
        p |= HandOverPart::OpenPouring;
    if (company)
        p |= HandOverPart::Company;
    // Repeated kinds merge into one flag, so the set tells neither the number nor the order of the
    // steps.
    for (const EntryStep& s : steps)
        p |= partOf(s.kind);
    return p;
}

} // namespace kovrel
