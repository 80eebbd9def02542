#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the scales and analysers answer, cut into box texts. Each function takes the answer as it
// arrived and gives the box text, or nothing when the answer holds no reading: a piece that is
// missing, negative or not a number leaves the box as it was.
namespace kovrel::devices {

// Where the numbers of a polled answer lie (from 1) and how long each is. An answer has its layout
// when its first character is a mark (no digit, point, sign or blank), no character outside its
// pieces is a digit, a point or a minus, and it ends (before its line end) where one of its pieces
// ends: a byte lost, added or cut off then shows, where fixed positions would give a wrong number.
struct Piece {
    int position = 0;
    int length = 0;
    int end() const { return position + length - 1; }
};
struct AnswerLayout {
    Piece pieces[3] = {};
    int count = 0;
    int longest() const { return count > 0 ? pieces[count - 1].end() : 0; }
};
inline constexpr AnswerLayout kLowerW1Answer{{{2, 7}}, 1};
inline constexpr AnswerLayout kW1LongAnswer{{{2, 9}}, 1};
inline constexpr AnswerLayout kW1Answer{{{6, 4}}, 1};
// The "W" answer: litres, then the fat, then the second fat of the scales that measure two.
inline constexpr AnswerLayout kWAnswer{{{6, 5}, {15, 4}, {21, 4}}, 3};
inline constexpr AnswerLayout kWLongAnswer{{{2, 9}, {15, 4}, {21, 4}}, 3};

// The answer before its line end, when it has the layout.
std::optional<QString> laidOut(const QString& arrived, const AnswerLayout& layout);
// Whether what arrived so far is all there is to wait for: a line end came, or the longest answer.
bool answerComplete(const QString& arrived, const AnswerLayout& layout);
// The number of the layout's piece (from 0) as plain text: "012.50" gives "12.5". Nothing when the
// answer does not have the layout, ends before the piece, or the piece is not a number of zero or more.
std::optional<QString> pieceReading(const QString& arrived, const AnswerLayout& layout, int piece);

// An analyser that answers three digits: "045" gives "04.5".
std::optional<QString> threeDigitFat(const QString& answer);
bool threeDigitsComplete(const QString& arrived);

// The devices that answer a mark ("+" or "%") and nine characters, on their own and over and over:
// the first whole answer in what arrived (from its mark to its line end or the next mark).
std::optional<QString> markedAnswer(const QString& arrived, QChar mark);
bool markedComplete(const QString& arrived, QChar mark);
// Scales that answer with a "+" sign: the number in the 9 characters after it, to one decimal, then
// its first 4 characters.
std::optional<QString> plusPrefixLitres(const QString& text);
std::optional<QString> afterPlusLitres(const QString& text);
// An analyser that answers with "%": the number in the 9 characters after it, in hundredths, cut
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
// short for that piece, a piece asked for is not a number, or the frame is not laid out as its kind
// is: a mark first, no digit before the fat, blanks between the pieces, no digit right after the last.
std::optional<FrameReading> cutFrame(const QString& text, const FrameLayout& layout, int pieces = 3);

// A frame read from the stream port on demand: "#" then the pieces from position 2, or a digit and the
// pieces from position 1 (positions in the text as it came). Anything else is no frame; a fat that is
// there but not a number is none either, and so is one whose pieces are not parted by blanks. SNF and
// CLR are given only when their piece is a number.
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
