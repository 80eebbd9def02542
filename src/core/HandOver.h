#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <optional>

namespace kovrel {

// One step an opener has a screen do after it is built and before it shows, as a user would:
// start a new entry, choose the voucher type, take an account by its number.
struct EntryStep {
    enum Kind {
        NewEntry,      // the new-entry button
        VoucherType,   // the voucher type box takes `value` and is left
        DebitAccount,  // the debit account number box takes `value`, then it and the name box are left
        CreditAccount, // the same on the credit side
    };
    Kind kind = NewEntry;
    QString value;

    bool operator==(const EntryStep&) const = default;
};

// The pouring a collection screen shows, as its boxes hold it: what its search opens on.
struct PouringBoxes {
    QString date; // as the date box shows it, dd/MM/yyyy
    QString shift;
    QString memberNo;
    QString memberName;

    bool operator==(const PouringBoxes&) const = default;
};

// The parts of a hand-over a screen may take.
enum class HandOverPart {
    VoucherKind = 0x01, // reads gVoucherKind when it loads
    OpenMode = 0x02,    // reads gOpenMode when it loads
    ReportType = 0x04,  // reads gReportType when it loads
    Title = 0x08,       // shows the opener's title in its title label
    NewEntry = 0x10,
    VoucherType = 0x20,
    DebitAccount = 0x40,
    CreditAccount = 0x80,
    Pouring = 0x100, // takes the opener's date, shift and member
};
Q_DECLARE_FLAGS(HandOverParts, HandOverPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(HandOverParts)

// The parts given to the screen itself rather than set in the run-time state.
inline constexpr HandOverParts kPartsGivenToTheScreen = HandOverParts(HandOverPart::Title) | HandOverPart::NewEntry |
                                                        HandOverPart::VoucherType | HandOverPart::DebitAccount |
                                                        HandOverPart::CreditAccount | HandOverPart::Pouring;

HandOverPart partOf(EntryStep::Kind kind);
// Plain English names of the parts, for the notice of a screen that lacks them.
QString describe(HandOverParts parts);

// What an opener hands over to the screen it opens. The kind, mode and report type are the
// run-time values the screen reads when it loads (unset ones keep their value); the caption is
// the window's; the title and the steps are given to the screen itself before it shows.
struct HandOver {
    std::optional<QString> voucherKind;
    std::optional<QString> openMode;
    std::optional<QString> reportType;
    QString caption;
    std::optional<QString> title;
    QList<EntryStep> steps;
    std::optional<PouringBoxes> pouring;

    // The parts the target must take; the caption is taken by every screen.
    HandOverParts parts() const;
    bool empty() const { return parts() == HandOverParts() && caption.isEmpty(); }
};

// A screen that takes a title or entry steps derives from this and declares, as a static
// `handOverParts()`, every part it takes; the registry checks a hand-over against it before
// it builds the screen.
class TakesHandOver {
public:
    virtual ~TakesHandOver() = default;
    // The title and the steps, after the screen is built and before it shows.
    virtual void takeHandOver(const HandOver& h) = 0;
};

} // namespace kovrel
