#include "devices/Answers.h"

#include "core/Numbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

namespace kovrel::devices {
namespace {

std::string shown(const std::optional<QString>& r)
{
    return r ? r->toStdString() : std::string("<none>");
}

// Each reader as a function of what arrived: its box texts, or nothing.
using Read = std::function<std::optional<QString>(const QString&)>;

Read piece(const AnswerLayout& l, int i)
{
    return [&l, i](const QString& t) { return pieceReading(t, l, i); };
}

Read frame(const FrameLayout& l, int pieces = 3)
{
    return [&l, pieces](const QString& t) -> std::optional<QString> {
        const auto f = cutFrame(t, l, pieces);
        if (!f)
            return std::nullopt;
        return f->fat + u'|' + f->snf + u'|' + f->clr;
    };
}

// A frame's fat alone: the one piece the rule reads.
Read frameFat(const FrameLayout& l)
{
    return [&l](const QString& t) -> std::optional<QString> {
        const auto f = cutFrame(t, l, 1);
        if (!f)
            return std::nullopt;
        return f->fat;
    };
}

const Read polled = [](const QString& t) -> std::optional<QString> {
    const PolledFrame f = polledFrame(t);
    if (f.kind != PolledFrame::Reading)
        return std::nullopt;
    return f.reading.fat + u'|' + f.reading.snf + u'|' + f.reading.clr;
};

const Read polledFat = [](const QString& t) -> std::optional<QString> {
    const PolledFrame f = polledFrame(t);
    if (f.kind != PolledFrame::Reading)
        return std::nullopt;
    return f.reading.fat;
};

TEST(AnswersTest, PiecesOfALaidOutAnswer)
{
    struct Case {
        const char* answer;
        const AnswerLayout& layout;
        int piece;
        const char* box;
    } cases[] = {
        {"A012.500", kLowerW1Answer, 0, "12.5"},
        {"A012.500\r\n", kLowerW1Answer, 0, "12.5"},
        {"\r\nA012.500\r\n", kLowerW1Answer, 0, "12.5"}, // a line end left from before
        {"WT:  010.5", kWAnswer, 0, "10.5"},             // litres only
        {"WT:  010.5", kWAnswer, 1, "<none>"},           // no fat in it
        {"WT:  10", kWAnswer, 0, "<none>"},              // ends inside the piece: cut short
        {"WT:", kWAnswer, 0, "<none>"},
        {"", kLowerW1Answer, 0, "<none>"},
        {"WT:  -10.5", kWAnswer, 0, "<none>"}, // below the tare: no reading, not 10.5
        {"WT:  -0.00", kWAnswer, 0, "<none>"},
        {"WT: -010.5", kWAnswer, 0, "<none>"}, // its sign before the piece
        {"WT: - 10.5", kWAnswer, 0, "<none>"}, // its sign parted from it by a blank
        {"S0001 12.5", kWAnswer, 0, "12.5"},   // a header digit, then a pad blank
        {"WT:  10.25", kWAnswer, 0, "10.25"},  // the point where the scale puts it
        {"WT:  10.2.", kWAnswer, 0, "<none>"},
        {"WT:  10.2 ", kWAnswer, 0, "<none>"},
        {"WT:  1x.50", kWAnswer, 0, "<none>"},  // garbled
        {"WT:       ", kWAnswer, 0, "<none>"},  // blank
        {"WT: 9 080.5", kWAnswer, 0, "<none>"}, // a digit where the answer has none
        {"X0012.3450", kW1LongAnswer, 0, "12.345"},
        {"AAAAA012.5BBBB04.5", kWAnswer, 1, "4.5"},
        {"AAAAA012.5BBBB04.5CC05.1", kWAnswer, 0, "12.5"},
        {"AAAAA012.5BBBB04.5CC05.1", kWAnswer, 1, "4.5"},
        {"AAAAA012.5BBBB04.5CC05.1", kWAnswer, 2, "5.1"},
        {"X0009.7500BBBB04.5CC05.1", kWLongAnswer, 0, "9.75"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(pieceReading(QString::fromLatin1(c.answer), c.layout, c.piece)), c.box) << c.answer;
}

// Every reader, given its answer with one byte lost, one added or the answer cut short, reads nothing:
// reading at fixed positions would take a shifted number for the right one.
TEST(AnswersTest, OneByteFaultsGiveNoReading)
{
    // An answer counts from its first character; where a device sends on its own, what comes before
    // its mark is not part of the answer (faults start at addedFrom there). An answer may end after any
    // of its pieces, so each case gives the answer up to the piece it reads.
    struct Case {
        const char* reader;
        Read read;
        const char* answer;
        const char* reading;
        int addedFrom = 0;
        int lostFrom = 0;
        int faultsTo = -1; // faults before this position (from 0) only; -1 all
    } cases[] = {
        {"w1 litres", piece(kLowerW1Answer, 0), "A012.500", "12.5"},
        {"W1 long litres", piece(kW1LongAnswer, 0), "X0012.3450", "12.345"},
        {"W1 litres", piece(kW1Answer, 0), "ABCDE12.5", "12.5"},
        {"W litres", piece(kWAnswer, 0), "WT:  010.5", "10.5"},
        {"W fat", piece(kWAnswer, 1), "AAAAA012.5BBBB04.5", "4.5"},
        {"W second fat", piece(kWAnswer, 2), "AAAAA012.5BBBB04.5CC05.1", "5.1"},
        {"W long litres", piece(kWLongAnswer, 0), "X0009.7500", "9.75"},
        {"W long fat", piece(kWLongAnswer, 1), "X0009.7500BBBB04.5", "4.5"},
        {"W long second fat", piece(kWLongAnswer, 2), "X0009.7500BBBB04.5CC05.1", "5.1"},
        {"three digit fat", threeDigitFat, "045", "04.5"},
        {"+ litres", plusPrefixLitres, "+0012.46kg", "12.5", 1},
        {"after + litres", afterPlusLitres, "ST,GS,+0011.24kg", "11.2", 7, 6},
        {"% fat", percentFat, "%000000452", "4.5", 1},
        // A frame's fat is read by the rule; its SNF and CLR are written as they come (FramesGiveTheirFat... below).
        {"MILKOTRONIC stream's fat", frameFat(kMilkotronicFrame), "F4.50", "4.50"},
        {"LACTOSURE stream's fat", frameFat(kLactosureFrame), "ABCDEFGHIJKLMN4.20", "4.20"},
        {"scale port stream's fat", frameFat(kScalePortStream), "F4.50", "4.50"},
        // A polled frame is read only whole, and may begin with its fat: one that lost its "#" still reads.
        {"polled frame's fat", polledFat, "#4.50  8.50  28.0", "4.50", 0, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const QString good = QString::fromLatin1(c.answer);
        ASSERT_EQ(shown(c.read(good)), c.reading);
        QStringList faults;
        for (int i = 0; i < (c.faultsTo < 0 ? good.size() : c.faultsTo); ++i) {
            if (i >= c.lostFrom)
                faults << QString(good).remove(i, 1);
            if (i >= c.addedFrom)
                for (QChar added : {QLatin1Char('7'), QLatin1Char('x')})
                    faults << QString(good).insert(i, added);
            if (i > 0)
                faults << good.left(i); // cut short
        }
        for (const QString& fault : faults)
            EXPECT_EQ(shown(c.read(fault)), "<none>") << '"' << fault.toStdString() << '"';
    }
}

// Answers as devices send them, with one, two or three decimals, blank or zero padding, units, a status,
// a header with digits or letters between the pieces, are read. A byte lost, added or cut off on a piece
// or ahead of it, a point turned into a digit, and a digit beside a piece that opens with one give no
// reading; a byte changed anywhere up to just after the last piece gives the true reading or none.
TEST(AnswersTest, RealShapedAnswersAreReadAndTheirFaultsAreNot)
{
    struct Span {
        int position; // from 1
        int length;
    };
    struct Case {
        const char* reader;
        Read read;
        const char* answer;
        const char* reading;
        QList<Span> pieces; // what the reading is cut from
        int addedFrom = 0;  // before a sending device's mark, bytes are not its answer's
        int lostFrom = 0;
        bool anyWidth = false; // the "+" number fills its piece as far as it goes
    } cases[] = {
        {"w1 litres, a unit", piece(kLowerW1Answer, 0), "A012.500 L\r\n", "12.5", {{2, 7}}},
        {"w1 litres, unit and status", piece(kLowerW1Answer, 0), "A012.500kgS\r\n", "12.5", {{2, 7}}},
        {"w1 litres, two decimals", piece(kLowerW1Answer, 0), "=0008.25L\r\n", "8.25", {{2, 7}}},
        {"w1 litres, one decimal", piece(kLowerW1Answer, 0), "A00015.5 L\r\n", "15.5", {{2, 7}}},
        {"w1 litres, blanks and a status", piece(kLowerW1Answer, 0), "A  12.25 ST\r\n", "12.25", {{2, 7}}},
        {"W1 long litres, unit and status", piece(kW1LongAnswer, 0), "X0012.3450 kg ST\r\n", "12.345", {{2, 9}}},
        {"W1 long litres, three decimals", piece(kW1LongAnswer, 0), "W00015.250kg\r\n", "15.25", {{2, 9}}},
        {"W1 long litres, two decimals", piece(kW1LongAnswer, 0), "X000008.25 L\r\n", "8.25", {{2, 9}}},
        {"W1 long litres, one decimal", piece(kW1LongAnswer, 0), "X0000015.5 ST\r\n", "15.5", {{2, 9}}},
        {"W1 long litres, blanks", piece(kW1LongAnswer, 0), "X    12.50 kg\r\n", "12.5", {{2, 9}}},
        {"W1 litres, a header with digits", piece(kW1Answer, 0), "N07: 12.5 L\r\n", "12.5", {{6, 4}}},
        {"W1 litres, two decimals", piece(kW1Answer, 0), "W1:  9.25kg\r\n", "9.25", {{6, 4}}},
        {"W1 litres, header digits before a pad blank", piece(kW1Answer, 0), "S0001 9.5 kg\r\n", "9.5", {{6, 4}}},
        {"W litres, a unit", piece(kWAnswer, 0), "WT:  010.5kg\r\n", "10.5", {{6, 5}}},
        {"W litres, a header with digits", piece(kWAnswer, 0), "ST07 010.5 kg S\r\n", "10.5", {{6, 5}}},
        {"W litres, padded with blanks", piece(kWAnswer, 0), "WT:   10.5 L\r\n", "10.5", {{6, 5}}},
        {"W litres, two decimals", piece(kWAnswer, 0), "ST,GS10.25kg F04.4\r\n", "10.25", {{6, 5}}},
        {"W litres, two decimals and blanks", piece(kWAnswer, 0), "W    12.50\r\n", "12.5", {{6, 5}}},
        {"W litres, three decimals", piece(kWAnswer, 0), "WT:  5.250kg\r\n", "5.25", {{6, 5}}},
        {"W litres, header digits before a pad blank", piece(kWAnswer, 0), "S0001 12.5 kg\r\n", "12.5", {{6, 5}}},
        {"W litres, lettered pieces", piece(kWAnswer, 0), "S1 W 012.5 FT 04.5/F05.1 OK\r\n", "12.5", {{6, 5}}},
        {"W fat, lettered pieces", piece(kWAnswer, 1), "S1 W 012.5 FT 04.5/F05.1 OK\r\n", "4.5", {{15, 4}}},
        {"W fat, one decimal after two", piece(kWAnswer, 1), "ST,GS10.25kg F04.4\r\n", "4.4", {{15, 4}}},
        {"W fat, two decimals", piece(kWAnswer, 1), "W    12.50 FT 4.50 S\r\n", "4.5", {{15, 4}}},
        {"W fat, header digits before a pad blank", piece(kWAnswer, 1), "WT:  010.5 F01 4.5 S\r\n", "4.5", {{15, 4}}},
        {"W second fat, lettered pieces", piece(kWAnswer, 2), "S1 W 012.5 FT 04.5/F05.1 OK\r\n", "5.1", {{21, 4}}},
        {"W second fat, two decimals", piece(kWAnswer, 2), "WT:  010.5 FT 4.50/F5.10 OK\r\n", "5.1", {{21, 4}}},
        {"W second fat, blanks", piece(kWAnswer, 2), "WT:  010.5 FT  4.5/F 5.1 OK\r\n", "5.1", {{21, 4}}},
        {"W long litres, a unit", piece(kWLongAnswer, 0), "X0009.7500 kg\r\n", "9.75", {{2, 9}}},
        {"W long litres, three decimals", piece(kWLongAnswer, 0), "X00015.250 F: 04.5 S\r\n", "15.25", {{2, 9}}},
        {"W long fat, lettered", piece(kWLongAnswer, 1), "X0009.7500 F: 04.5 S\r\n", "4.5", {{15, 4}}},
        {"W long fat, two decimals", piece(kWLongAnswer, 1), "X000015.25 FT 4.50/F5.10\r\n", "4.5", {{15, 4}}},
        {"W long second fat, two decimals", piece(kWLongAnswer, 2), "X000015.25 FT 4.50/F5.10\r\n", "5.1", {{21, 4}}},
        {"three digit fat", threeDigitFat, "045\r\n", "04.5", {{1, 3}}},
        {"+ litres, a unit", plusPrefixLitres, "+ 12.46 kg\r\n", "12.5", {{2, 9}}, 1, 0, true},
        {"+ litres, zero padded", plusPrefixLitres, "+0016.4 kg\r\n", "16.4", {{2, 9}}, 1, 0, true},
        {"+ litres, three decimals", plusPrefixLitres, "+012.465kg\r\n", "12.5", {{2, 9}}, 1, 0, true},
        {"after + litres, a status", afterPlusLitres, "US,NT,+0011.24kg\r\n", "11.2", {{8, 9}}, 7, 6, true},
        {"after + litres, one decimal", afterPlusLitres, "ST,GS,+0009.3 kg\r\n", "9.3", {{8, 9}}, 7, 6, true},
        {"% fat", percentFat, "%000000452\r\n", "4.5", {{2, 9}}, 1},
        {"% fat, a status after it", percentFat, "%000000431 F\r\n", "4.3", {{2, 9}}, 1},
        {"% fat, blanks and a status", percentFat, "%     1025 OK\r\n", "10.2", {{2, 9}}, 1},
        {"MILKOTRONIC stream's fat, lettered", frameFat(kMilkotronicFrame), "F4.50 S8.50 C28.0\r\n", "4.50", {{2, 4}}},
        {"MILKOTRONIC stream's fat of ten", frameFat(kMilkotronicFrame), "F10.5 S8.50 C28.0\r\n", "10.5", {{2, 4}}},
        {"LACTOSURE stream's fat, a header with digits",
         frameFat(kLactosureFrame),
         "LS07 N0012 T1 4.20 S 8.40 C 29.5\r\n",
         "4.20",
         {{15, 4}}},
        {"scale port stream's fat, lettered", frameFat(kScalePortStream), "F4.50 S8.50C28.0\r\n", "4.50", {{2, 4}}},
        {"polled frame's fat, lettered", polledFat, "#4.50 S8.50 C28.0\r\n", "4.50", {{2, 4}}, 0, 1},
    };
    const QLatin1Char digit('7');
    auto isNumberChar = [](QChar c) { return c.isDigit() || c == QLatin1Char('.'); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const QString good = QString::fromLatin1(c.answer);
        ASSERT_EQ(shown(c.read(good)), c.reading);
        int last = 0; // the end of the last piece, from 1
        for (const Span& p : c.pieces)
            last = qMax(last, p.position + p.length - 1);
        QStringList faults; // each gives no reading
        for (int i = 0; i < last; ++i) {
            if (i >= c.lostFrom)
                faults << QString(good).remove(i, 1);
            if (i >= c.addedFrom)
                for (QChar added : {digit, QLatin1Char('x'), QLatin1Char('.')})
                    faults << QString(good).insert(i, added);
            if (i > c.lostFrom)
                faults << good.left(i); // cut short
        }
        // Right after the last piece only a digit or a point lengthens it; a letter there is the device's own.
        for (QChar added : {digit, QLatin1Char('.')})
            faults << QString(good).insert(last, added);
        // What no layout can see is left out of the changed bytes: a digit changed into another, a pad blank
        // into a digit and a number's first digit into a pad blank (each gives a number of the same shape).
        // As the "+" number has no fixed width, a digit of it after its first decimal changed into what may
        // follow a number, or the byte after it into a digit, gives a number a digit shorter or longer.
        QList<int> padEnds;   // where each piece's digits begin, in the answer from 0
        QList<int> firstCuts; // where a "+" number may be cut short: from its second decimal
        QList<int> ends;      // and where it ends
        for (const Span& p : c.pieces) {
            int i = p.position - 1;
            while (good[i] == QLatin1Char(' '))
                ++i;
            padEnds << i;
            const int point = int(good.indexOf(QLatin1Char('.'), i));
            while (i < good.size() && isNumberChar(good[i]))
                ++i;
            firstCuts << point + 2;
            ends << i;
        }
        auto unseen = [&](int i, QChar to) {
            for (qsizetype k = 0; k < c.pieces.size(); ++k) {
                const int from = c.pieces[k].position - 1;
                if ((i >= from && i < padEnds[k] && to.isDigit()) || (i == padEnds[k] && to == QLatin1Char(' ')))
                    return true;
                if (c.anyWidth && i >= firstCuts[k] && i < ends[k] && !isNumberChar(to) && to != QLatin1Char('-'))
                    return true;
                if (c.anyWidth && i == ends[k] && to.isDigit())
                    return true;
            }
            return false;
        };
        QStringList changed; // each gives the true reading or none
        for (int i = 0; i <= last && i < good.size(); ++i)
            for (QChar to :
                 {QLatin1Char('x'), QLatin1Char(' '), QLatin1Char('\0'), QLatin1Char('.'), QLatin1Char('-'), digit})
                if (good[i] != to && !(good[i].isDigit() && to.isDigit()) && !unseen(i, to))
                    changed << QString(good).replace(i, 1, to);
        for (const Span& p : c.pieces) {
            for (int i = p.position - 1; i < p.position - 1 + p.length; ++i)
                if (good[i] == QLatin1Char('.'))
                    for (QChar d : {QLatin1Char('0'), digit})
                        faults << QString(good).replace(i, 1, d); // the point turned into a digit
            // A digit beside the piece, unless a pad blank keeps it out of the number.
            const int before = p.position - 2;
            if (before >= 0 && !good[before].isDigit() && good[p.position - 1] != QLatin1Char(' '))
                faults << QString(good).replace(before, 1, digit);
            const int after = p.position + p.length - 1;
            if (after < good.size() && !good[after].isDigit())
                faults << QString(good).replace(after, 1, digit);
        }
        for (const QString& fault : faults)
            EXPECT_EQ(shown(c.read(fault)), "<none>") << '"' << fault.toStdString() << '"';
        for (const QString& fault : changed)
            EXPECT_THAT(shown(c.read(fault)), ::testing::AnyOf(std::string("<none>"), std::string(c.reading)))
                << '"' << fault.toStdString() << '"';
    }
}

TEST(AnswersTest, DeviceSpecificAnswers)
{
    struct Case {
        std::optional<QString> (*cut)(const QString&);
        const char* text;
        const char* box;
    } cases[] = {
        {threeDigitFat, "045", "04.5"},
        {threeDigitFat, " 045\r", "04.5"},
        {threeDigitFat, "45", "<none>"}, // not three digits: no reading, not "4.5" or "."
        {threeDigitFat, "", "<none>"},
        {threeDigitFat, "0x5", "<none>"},
        {plusPrefixLitres, "+0012.46kg", "12.5"},
        {plusPrefixLitres, "+123.4    ", "123."},
        {plusPrefixLitres, "+", "<none>"},
        {plusPrefixLitres, "+ERR      ", "<none>"},
        {plusPrefixLitres, "--12.4    ", "<none>"},
        {afterPlusLitres, "ST,GS,+0011.24kg\r\n", "11.2"},
        {afterPlusLitres, "0011.24kg\r\n", "<none>"},       // its "+" lost
        {afterPlusLitres, "4kg\r\n+0011.24kg\r\n", "11.2"}, // the tail of an earlier answer first
        {plusPrefixLitres, "+0012\r\n", "<none>"},
        {afterPlusLitres, "ST,GS,-0011.24kg", "<none>"},
        {afterPlusLitres, "", "<none>"},
        {percentFat, "%000000452\r\n", "4.5"},
        {percentFat, "%000001025\r\n", "10.2"}, // cut, not rounded
        {percentFat, "%000000456", "4.5"},
        {percentFat, "%00000005", "<none>"}, // cut short
        {percentFat, "%000000050", "0.5"},
        {percentFat, "%ABC", "<none>"},
        {percentFat, "%0000011x0", "<none>"}, // not the leading 0.1
        {percentFat, "%00000043x", "<none>"},
        {percentFat, "%000000431 F\r\n", "4.3"}, // a status after the nine
        {percentFat, "%0000004315\r\n", "<none>"},
        {percentFat, "%00000043.1", "<none>"},
        {plusPrefixLitres, "+0008.x5kg", "<none>"}, // not the leading 8.0
        {afterPlusLitres, "US,GS,+0009.-0kg", "<none>"},
        {plusPrefixLitres, "+0012.4-kg", "<none>"},
        {plusPrefixLitres, "+0012.46kg S\r\n", "<none>"}, // more than the nine
        {percentFat, "", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.cut(QString::fromLatin1(c.text))), c.box) << c.text;
    // A NUL among the nine ends no number early.
    const QChar nul;
    EXPECT_EQ(shown(percentFat(QStringLiteral("%0000") + nul + QStringLiteral("0830"))), "<none>");
    EXPECT_EQ(shown(plusPrefixLitres(QStringLiteral("+0016.") + nul + QStringLiteral(" kg"))), "<none>");
}

TEST(AnswersTest, OutsideLibraryResult)
{
    struct Case {
        qint64 result;
        const char* litres2;
        const char* litres3;
        const char* fat;
    } cases[] = {
        {5'500'000, "05.50", "05.500", "0.0"},         {5'500'999, "05.50", "05.500", "99.9"},
        {12'345'045, "12.35", "12.345", "4.5"},        {45, "00.00", "00.000", "4.5"},
        {999'999'999, "1000.00", "999.999", "99.9"},   {-1, "<none>", "<none>", "<none>"},
        {1'000'000'000, "<none>", "<none>", "<none>"}, // ten digits would shift the fields
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shown(outsideLitres(c.result, QStringLiteral("#00.00"))), c.litres2) << c.result;
        EXPECT_EQ(shown(outsideLitres(c.result, QStringLiteral("#00.000"))), c.litres3) << c.result;
        EXPECT_EQ(shown(outsideFat(c.result)), c.fat) << c.result;
    }
}

// What keeps a frame whose point turned into a digit from pricing a pouring.
enum class Guard {
    None,
    FatRule,         // the fat's piece is not whole: nothing of the frame is written
    SnfBeyondCharts, // an SNF of 100 or more: no chart has its cell, the rate is 0 and no pouring is saved
    ClrPricesNothing // the rate comes from fat and SNF alone, which are read true
};

// MILKOTRONIC and LACTOSURE write their pieces as cut, the analyser on the scale port and the polled frame SNF and
// CLR as their number's text (blanks or no number give 0). The fat counts only whole; the frame only once it
// holds the places of the pieces read, so that one still arriving gives no number cut short.
TEST(AnswersTest, FramesGiveTheirFatByTheRuleAndTheirSnfAndClrAsTheyCome)
{
    const QString blankTail(14, QLatin1Char(' '));
    struct Case {
        const char* source;
        Read read;
        QString text;
        const char* cut; // fat|snf|clr, or <none>
        Guard guard = Guard::None;
    } cases[] = {
        {"MILKOTRONIC", frame(kMilkotronicFrame), "F4.50  8.50  28.0\r\n", "4.50|8.50|28.0"},
        {"MILKOTRONIC, the first frame counts", frame(kMilkotronicFrame), "F4.50  8.50  28.0F4.10  8.10  27.0",
         "4.50|8.50|28.0"},
        {"MILKOTRONIC, a whole CLR", frame(kMilkotronicFrame), "F4.50 S8.50 C  28\r\n", "4.50|8.50|  28"},
        {"MILKOTRONIC, fat only measured", frame(kMilkotronicFrame), "F04.3 S     C    \r\n", "04.3|    |    "},
        {"MILKOTRONIC, still arriving", frame(kMilkotronicFrame), "F4.50  8.50  28", "<none>"},
        {"MILKOTRONIC, its first character lost", frame(kMilkotronicFrame), "4.50  8.50  28.0", "<none>"},
        {"MILKOTRONIC, a blank fat", frame(kMilkotronicFrame), "F     S8.50 C28.0", "<none>"},
        {"MILKOTRONIC, the fat's point a digit", frame(kMilkotronicFrame), "F4750  8.50  28.0", "<none>",
         Guard::FatRule},
        {"MILKOTRONIC, the SNF's point a digit", frame(kMilkotronicFrame), "F4.50  8750  28.0", "4.50|8750|28.0",
         Guard::SnfBeyondCharts},
        {"MILKOTRONIC, the CLR's point a digit", frame(kMilkotronicFrame), "F4.50  8.50  2870", "4.50|8.50|2870",
         Guard::ClrPricesNothing},

        {"LACTOSURE", frame(kLactosureFrame), "ABCDEFGHIJKLMN4.20   8.40   29.5", "4.20|8.40|29.5"},
        {"LACTOSURE, a whole CLR", frame(kLactosureFrame), "LS07 N0012 T1 4.20 S 8.40 C   29\r\n", "4.20|8.40|  29"},
        {"LACTOSURE, fat only measured", frame(kLactosureFrame), "ABCDEFGHIJKLMN4.20" + blankTail + "\r\n",
         "4.20|    |    "},
        {"LACTOSURE, still arriving", frame(kLactosureFrame), "ABCDEFGHIJKLMN4.20   8.40", "<none>"},
        {"LACTOSURE, the fat's point a digit", frame(kLactosureFrame), "ABCDEFGHIJKLMN4720   8.40   29.5", "<none>",
         Guard::FatRule},
        {"LACTOSURE, the SNF's point a digit", frame(kLactosureFrame), "ABCDEFGHIJKLMN4.20   8740   29.5",
         "4.20|8740|29.5", Guard::SnfBeyondCharts},
        {"LACTOSURE, the CLR's point a digit", frame(kLactosureFrame), "ABCDEFGHIJKLMN4.20   8.40   2975",
         "4.20|8.40|2975", Guard::ClrPricesNothing},

        {"scale port", frame(kScalePortStream), "F4.50  8.50 28.0\r\n", "4.50|8.5|28"},
        {"scale port, a whole CLR", frame(kScalePortStream), "F4.50  8.50   28\r\n", "4.50|8.5|28"},
        {"scale port, fat only measured", frame(kScalePortStream), "F04.3           \r\n", "04.3|0|0"},
        {"scale port, still arriving", frame(kScalePortStream), "F4.50  8.5", "<none>"},
        {"scale port, the fat alone in fat-only working", frame(kScalePortStream, 1), "F4.50", "4.50||"},
        {"scale port, an event with nothing whole", frame(kScalePortStream, 1), "F    ", "<none>"},
        {"scale port, nothing", frame(kScalePortStream, 1), "", "<none>"},
        {"scale port, the fat's point a digit", frame(kScalePortStream), "F4750  8.50 28.0", "<none>", Guard::FatRule},
        {"scale port, the SNF's point a digit", frame(kScalePortStream), "F4.50  8750 28.0", "4.50|8750|28",
         Guard::SnfBeyondCharts},
        {"scale port, the CLR's point a digit", frame(kScalePortStream), "F4.50  8.50 2870", "4.50|8.5|2870",
         Guard::ClrPricesNothing},

        {"polled", polled, "#4.50  8.50  28.0" + QString(60, QLatin1Char(' ')), "4.50|8.5|28"},
        {"polled, beginning with its fat", polled, "4.50  8.50  28.0", "4.50|8.5|28"},
        {"polled, a whole CLR", polled, "#4.50 S8.50 C  28\r\n", "4.50|8.5|28"},
        {"polled, fat only measured", polled, "#04.3 S     C    \r\n", "04.3|0|0"},
        {"polled, no number in the CLR", polled, "#4.50  8.50  ab.c", "4.50|8.5|0"},
        {"polled, cut short", polled, "#4.50  8.50", "<none>"},
        // Positions count in the text as it came: the fat would be " #4.".
        {"polled, blanks before its mark", polled, "  #4.50  8.50  28.0", "<none>"},
        {"polled, the fat's point a digit", polled, "#4750  8.50  28.0", "<none>", Guard::FatRule},
        {"polled, the SNF's point a digit", polled, "#4.50  8750  28.0", "4.50|8750|28", Guard::SnfBeyondCharts},
        {"polled, the CLR's point a digit", polled, "#4.50  8.50  2870", "4.50|8.5|2870", Guard::ClrPricesNothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::optional<QString> got = c.read(c.text);
        ASSERT_EQ(shown(got), c.cut);
        const QStringList pieces = got ? got->split(u'|') : QStringList();
        switch (c.guard) {
        case Guard::None:
        case Guard::FatRule:
            break;
        case Guard::SnfBeyondCharts:
            EXPECT_GE(numbers::val(pieces[1]), 100);
            break;
        case Guard::ClrPricesNothing:
            EXPECT_GE(numbers::val(pieces[2]), 100);
            EXPECT_LT(numbers::val(pieces[1]), 100);
            break;
        }
    }
}

TEST(AnswersTest, PolledFramesOfEveryKind)
{
    struct Case {
        QString text;
        PolledFrame::Kind kind;
    } cases[] = {
        {QStringLiteral("#4.50  8.50  28.0"), PolledFrame::Reading},
        {QStringLiteral("4.50  8.50  28.0"), PolledFrame::Reading},
        {QStringLiteral("#    8.50  28.0"), PolledFrame::BlankFat}, // asks for the frame again
        {QStringLiteral("#x.50  8.50  28.0"), PolledFrame::None},
        {QStringLiteral("junk 4.50  8.50  28.0"), PolledFrame::None},
        {QStringLiteral("#4.50"), PolledFrame::None},
        {QString(), PolledFrame::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(polledFrame(c.text).kind, c.kind) << c.text.toStdString();
}

} // namespace
} // namespace kovrel::devices
