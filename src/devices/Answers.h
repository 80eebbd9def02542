#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

// What the scales and analysers answer, cut into box texts. Each function takes the answer as it
// arrived and gives the box text, or nothing when the answer holds no reading: a piece that is
// missing, negative or not a number leaves the box as it was.
namespace kovrel::devices {

// Where a number lies in an answer (from 1), how long its field is, and whether the number carries a
// point (where the device puts it, with a digit after it: 4.50, 10.25 and 010.5 alike).
struct Piece {
    int position = 0;
    int length = 0;
    bool point = true;
    int end() const { return position + length - 1; }
};

// The number of a piece, when the piece is whole: its field is filled with digits (after any blanks the
// device pads with) and, where the number carries one, exactly one point with a digit after it; the
// characters just before and after the field are no digit or point, and the one before is no minus (a
// weight below the tare). A digit may stand before a field that opens with a pad blank: the blank keeps
// it out of the number. A byte lost or added on the piece or ahead of it then shows, where the fixed
// position alone would give a shifted number; a point turned into a digit leaves none, and any other
// byte but a digit or a pad blank breaks the field. Whatever else the text holds is the device's own.
std::optional<double> pieceNumber(const QString& text, const Piece& piece);

// Where the numbers of a polled answer lie. Letters, units, a status, a header with digits and more after
// the last piece are the device's own; what counts is each piece and its neighbours.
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

// Whether what arrived so far is all there is to wait for: a line end came, or the longest answer.
bool answerComplete(const QString& arrived, const AnswerLayout& layout);
// The number of the layout's piece (from 0) as plain text: "012.50" gives "12.5". Nothing when the
// answer (up to its line end) ends before the piece or the piece is not whole.
std::optional<QString> pieceReading(const QString& arrived, const AnswerLayout& layout, int piece);

// An analyser that answers three digits: "045" gives "04.5".
std::optional<QString> threeDigitFat(const QString& answer);
bool threeDigitsComplete(const QString& arrived);

// The devices that answer a mark ("+" or "%") and nine characters, on their own and over and over:
// the first answer in what arrived runs from its mark to its line end or the next mark.
bool markedComplete(const QString& arrived, QChar mark);
// Scales that answer with a "+" sign: the number in the 9 characters after it, to one decimal, then
// its first 4 characters. The number (after any blanks) must carry its point with a digit after it,
// and no digit, point or minus may follow it. It has no fixed width, so the answer must be the mark and
// its nine characters exactly: with more allowed after it, a digit lost would read as a shorter number.
std::optional<QString> plusPrefixLitres(const QString& text);
std::optional<QString> afterPlusLitres(const QString& text);
// An analyser that answers with "%": the number in the 9 characters after it, in hundredths, cut
// (not rounded) to 4 characters from 9.9 up and to 3 below, to one decimal, then its first 4. The nine
// are a whole piece of digits (blanks may pad them in front) with no digit or point after it; a status
// after it is the analyser's own.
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

// The pieces up to the last one asked for (1 fat, 2 fat and SNF, 3 all). The fat is as cut, and only when its
// piece is whole (see pieceNumber): a byte lost or added on it or ahead of it, or its point turned into a digit,
// gives nothing at all. SNF and CLR are the four characters as cut, or the plain text of the number they begin
// with ("0" for blanks or no number), so that an analyser that measures fat only, or writes a whole CLR, still
// gives its fat. Nothing while the text ends before the last piece asked for: a frame still arriving would give
// a number cut short.
std::optional<FrameReading> cutFrame(const QString& text, const FrameLayout& layout, int pieces = 3);

// A frame read from the stream port on demand: "#" then the pieces from position 2, or a digit and the
// pieces from position 1 (positions in the text as it came), cut as cutFrame cuts them. Anything else is no
// frame; a fat that is blank asks for the frame again.
struct PolledFrame {
    enum Kind { None, BlankFat, Reading };
    Kind kind = None;
    FrameReading reading;
};
PolledFrame polledFrame(const QString& text);

// The plain text of a box value: "12.50" gives "12.5".
QString readingText(double value);

} // namespace kovrel::devices
