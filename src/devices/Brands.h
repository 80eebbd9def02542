#pragma once

#include <QList>
#include <QString>

// Which device protocol each scale and analyser brand (the WeighScale setting, compared exactly)
// runs on entering the litres and the fat box, and which port its tare goes to.
namespace kovrel::devices {

enum class Reader {
    LitresLowerW1,    // "w1", litres at 2, 7
    LitresW1Long,     // "W1", litres at 2, 9
    LitresW1,         // "W1", litres at 6, 4
    LitresW,          // "W", litres at 6, 5
    LitresWLong,      // "W", litres at 2, 9
    LitresCustom,     // the installation's command, litres at 6, 5
    LitresPlusPrefix, // no command, "+" answer on the second port
    LitresAfterPlus,  // no command, after the "+" on the second port
    LitresAndFatW,    // "W", litres at 6, 5 and fat at 15, 4
    FatF,             // "F" or "f", three digits
    FatPercent,       // no command, "%" answer on the second port
    FatW21,           // "W", fat at 21, 4
    FatTwoPos,        // "W", a cow's fat at 21, a buffalo's at 15
    FatW,             // "W", fat alone at 15, 4
    OutsideLitres,    // the outside reading library
    OutsideFat,
};

// The pouring entry screens: the reference screens carry every brand, the two fat-only screens an
// older subset of their own, and the previous edition's fat-only screens that subset without "ELECTRO2F".
enum class Family { Reference, FatOnly, PreviousFatOnly };

// The readers entering the litres box runs, in order (none for a brand not in the family's table).
QList<Reader> litresReaders(Family family, const QString& brand);
// The readers entering the fat box runs for the brand and animal, in order.
QList<Reader> fatReaders(Family family, const QString& brand, bool cow);
// What a brand does beyond its readers, each asked of the reference table; a brand not in it does none.
// The pouring is saved as soon as the litres are read.
bool savesOnLitres(const QString& brand);
// Its analyser streams on the scale port: with the fat read by the device the fat box stays shut and the
// CLR comes with the reading.
bool streamsOnScalePort(const QString& brand);
// A cow's fat comes from the LACTOSURE stream, not from the scale.
bool cowFatFromStream(const QString& brand);
// The can scale: the fat-first screen reads each can's litres and fat from it.
bool readsCans(const QString& brand);
// Brands whose tare goes through the second port on the scale's port and settings.
bool taresOnSecondPort(Family family, const QString& brand);

// What a stream analyser (the LactoScanner setting) does.
// Any analyser but none streams.
bool analyserStreams(const QString& scanner);
// The frame is asked for when the fat box is entered and the fat is still empty; its fat brings the SNF
// with it, so leaving the fat goes on as the SNF box would.
bool analyserPolled(const QString& scanner);
// Its frame takes the animal's fixed SNF.
bool analyserTakesFixedSnf(const QString& scanner);

// The stream analysers (LactoScanner setting).
inline constexpr const char* kNoStream = "NO";
inline constexpr const char* kMilkotronic = "MILKOTRONIC";
inline constexpr const char* kLactosure = "LACTOSURE";

} // namespace kovrel::devices
