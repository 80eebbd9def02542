#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the scales and analysers answer, cut into box texts. Each function takes the answer as it
// arrived and gives the box text, or nothing when the answer holds no reading: a piece that is
// missing, negative or not a number leaves the box as it was.
namespace kovrel::devices {

// The piece at position (from 1) and length, as the plain text of its number: "012.50" gives
// "12.5". An answer that ends inside the piece gives the characters that are there.
std::optional<QString> pieceReading(const QString& answer, int position, int length);

// An analyser that answers three digits: "045" gives "04.5".
std::optional<QString> threeDigitFat(const QString& answer);

// Scales that answer with a "+" sign: the number in 9 characters from position 2, or in the 10 after
// the first "+" (from position 1 when there is none), to one decimal, then its first 4 characters.
std::optional<QString> plusPrefixLitres(const QString& text);
std::optional<QString> afterPlusLitres(const QString& text);
// An analyser that answers with "%": the number in 9 characters from position 2, in hundredths, cut
// (not rounded) to 4 characters from 9.9 up and to 3 below, to one decimal, then its first 4.
std::optional<QString> percentFat(const QString& text);

// The outside reading library's result: litres in thousandths in the first six of its nine digits,
// fat in tenths in the last three. A negative result or one of more than nine digits is no reading.
std::optional<QString> outsideLitres(qint64 result, const QString& pattern);
std::optional<QString> outsideFat(qint64 result);

// Readings cut from an analyser's frame. Fat is as cut; SNF and CLR as the texts their kind gives.
struct FrameReading {
    QString fat;
    QString snf;
    QString clr;
};

// Where a frame's pieces lie (from 1, four characters each) and how SNF and CLR are written.
struct FrameLayout {
    int fat = 0;
    int snf = 0;
    int clr = 0;
    bool numberTexts = false; // SNF and CLR as their number's plain text, not as cut
};
inline constexpr FrameLayout kMilkotronicFrame{2, 8, 14, false};
inline constexpr FrameLayout kLactosureFrame{15, 22, 29, false};
inline constexpr FrameLayout kScalePortStream{2, 8, 13, true};

// The pieces up to the last one asked for (1 fat, 2 fat and SNF, 3 all); nothing when the text is too
// short for that piece or a piece asked for is not a number.
std::optional<FrameReading> cutFrame(const QString& text, const FrameLayout& layout, int pieces = 3);

// A frame read from the stream port on demand: "#" then the pieces from position 2, or a digit and the
// pieces from position 1 (positions in the text as it came). Anything else is no frame; a fat that is
// there but not a number is none either. SNF and CLR are given only when their piece is a number.
struct PolledFrame {
    enum Kind { None, BlankFat, Reading };
    Kind kind = None;
    QString fat;
    std::optional<QString> snf;
    std::optional<QString> clr;
};
PolledFrame polledFrame(const QString& text);

// The plain text of a box value: "12.50" gives "12.5".
QString readingText(double value);

} // namespace kovrel::devices
