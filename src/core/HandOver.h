#pragma once

#include <QDate>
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

// A stored pouring a collection screen opens on: its date, shift and number.
struct PouringToOpen {
    QDate date;
    QString shift;
    int collectionNo = 0;

    bool operator==(const PouringToOpen&) const = default;
};

// The parts of a hand-over a screen may take.
enum class HandOverPart {
    VoucherKind = 0x01, // the kind of voucher, read when it loads
    OpenMode = 0x02,    // "Directly": the screen starts a new voucher as it loads
    ReportType = 0x04,  // the report it prints, read when it loads
    Title = 0x08,       // shows the opener's title in its title label
    NewEntry = 0x10,
    VoucherType = 0x20,
    DebitAccount = 0x40,
    CreditAccount = 0x80,
    Pouring = 0x100,     // takes the opener's date, shift and member
    OpenPouring = 0x200, // opens on a stored pouring
    Company = 0x400,     // the company whose login it checks
};
Q_DECLARE_FLAGS(HandOverParts, HandOverPart)
Q_DECLARE_OPERATORS_FOR_FLAGS(HandOverParts)

// The parts a screen is built with: it reads them as it loads, so its constructor takes the hand-over.
inline constexpr HandOverParts kPartsTakenWhenBuilt = HandOverParts(HandOverPart::VoucherKind) |
                                                      HandOverPart::OpenMode | HandOverPart::ReportType |
                                                      HandOverPart::OpenPouring;

// The parts given to the screen after it is built and before it shows.
inline constexpr HandOverParts kPartsGivenToTheScreen = HandOverParts(HandOverPart::Title) | HandOverPart::NewEntry |
                                                        HandOverPart::VoucherType | HandOverPart::DebitAccount |
                                                        HandOverPart::CreditAccount | HandOverPart::Pouring |
                                                        HandOverPart::Company;

HandOverPart partOf(EntryStep::Kind kind);
// Plain English names of the parts, for the notice of a screen that lacks them.
QString describe(HandOverParts parts);

// What an opener hands over to the screen it opens. The kind, mode, report type and pouring to
// open are given to the screen's constructor, which reads them as it loads (an unset one reads
// as empty); the caption is the window's; the title, the steps, the pouring and the company are
// given to the screen before it shows.
struct HandOver {
    std::optional<QString> voucherKind;
    std::optional<QString> openMode;
    std::optional<QString> reportType;
    QString caption;
    std::optional<QString> title;
    QList<EntryStep> steps;
    std::optional<PouringBoxes> pouring;
    std::optional<PouringToOpen> openPouring;
    std::optional<int> company;

    // The parts the target must take; the caption is taken by every screen.
    HandOverParts parts() const;
    bool empty() const { return parts() == HandOverParts() && caption.isEmpty(); }
};

// A screen that takes a part given before it shows (a title, entry steps, a company) derives
// from this and declares, as a static `handOverParts()`, every part it takes; the registry
// checks a hand-over against it before it builds the screen.
class TakesHandOver {
public:
    virtual ~TakesHandOver() = default;
    // The parts given before it shows, after the screen is built.
    virtual void takeHandOver(const HandOver& h) = 0;
};

// A screen that answers its opener derives from this; the opener asks for the answer through
// the registry (ScreenRegistry::ask), which reads it once the screen has closed.
template <typename A>
class Answers {
public:
    virtual ~Answers() = default;
    virtual A answer() const = 0;
};

// The company login's answer: both the user name and the password matched.
struct LoginPassed {
    bool passed = false;
};

} // namespace kovrel
