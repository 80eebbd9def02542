#include "devices/Answers.h"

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

Read frame(const FrameLayout& l, int pieces)
{
    return [&l, pieces](const QString& t) -> std::optional<QString> {
        const auto f = cutFrame(t, l, pieces);
        if (!f)
            return std::nullopt;
        return f->fat + u'|' + f->snf + u'|' + f->clr;
    };
}

const Read polled = [](const QString& t) -> std::optional<QString> {
    const PolledFrame f = polledFrame(t);
    if (f.kind != PolledFrame::Reading)
        return std::nullopt;
    return f.fat + u'|' + f.snf.value_or(QString()) + u'|' + f.clr.value_or(QString());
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
        {"MILKOTRONIC stream", frame(kMilkotronicFrame, 3), "F4.50  8.50  28.0", "4.50|8.50|28.0"},
        {"LACTOSURE stream", frame(kLactosureFrame, 3), "ABCDEFGHIJKLMN4.20   8.40   29.5", "4.20|8.40|29.5"},
        {"scale port stream", frame(kScalePortStream, 3), "F4.50  8.50 28.0", "4.50|8.5|28"},
        {"scale port stream, fat only", frame(kScalePortStream, 1), "F4.50", "4.50||"},
        // A polled frame may begin with its fat: one that lost its "#" is still whole.
        {"polled frame", polled, "#4.50  8.50  28.0", "4.50|8.5|28", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        const QString good = QString::fromLatin1(c.answer);
        ASSERT_EQ(shown(c.read(good)), c.reading);
        QStringList faults;
        for (int i = 0; i < good.size(); ++i) {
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
        {"MILKOTRONIC stream, lettered",
         frame(kMilkotronicFrame, 3),
         "F4.50 S8.50 C28.0\r\n",
         "4.50|8.50|28.0",
         {{2, 4}, {8, 4}, {14, 4}}},
        {"MILKOTRONIC stream, a fat of ten",
         frame(kMilkotronicFrame, 3),
         "F10.5 S8.50 C28.0\r\n",
         "10.5|8.50|28.0",
         {{2, 4}, {8, 4}, {14, 4}}},
        {"LACTOSURE stream, a header with digits",
         frame(kLactosureFrame, 3),
         "LS07 N0012 T1 4.20 S 8.40 C 29.5\r\n",
         "4.20|8.40|29.5",
         {{15, 4}, {22, 4}, {29, 4}}},
        {"scale port stream, lettered",
         frame(kScalePortStream, 3),
         "F4.50 S8.50C28.0\r\n",
         "4.50|8.5|28",
         {{2, 4}, {8, 4}, {13, 4}}},
        {"polled frame, lettered", polled, "#4.50 S8.50 C28.0\r\n", "4.50|8.5|28", {{2, 4}, {8, 4}, {14, 4}}, 0, 1},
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

TEST(AnswersTest, StreamFramesAreCutOnlyWhenComplete)
{
    struct Case {
        const char* text;
        FrameLayout layout;
        int pieces;
        const char* cut; // fat|snf|clr, or <none>
    } cases[] = {
        {"F4.50  8.50  28.0\r\n", kMilkotronicFrame, 3, "4.50|8.50|28.0"},
        {"F4.50  8.50  28.0F4.10  8.10  27.0", kMilkotronicFrame, 3, "4.50|8.50|28.0"}, // the first frame counts
        {"F4.50  8.50  28", kMilkotronicFrame, 3, "<none>"},                            // too short for CLR
        {"F4.50  8.5x  28.0", kMilkotronicFrame, 3, "<none>"},
        {"F4.50  8.50 28.0\r\n", kScalePortStream, 3, "4.50|8.5|28"},
        {"4.50  8.50  28.0", kMilkotronicFrame, 3, "<none>"}, // its first character lost
        {"F4.50", kScalePortStream, 1, "4.50||"},
        {"F4.5", kScalePortStream, 1, "<none>"},
        {"", kScalePortStream, 1, "<none>"},
        {"F    ", kScalePortStream, 1, "<none>"}, // an empty event must not blank the fat
        {"ABCDEFGHIJKLMN4.20   8.40   29.5", kLactosureFrame, 3, "4.20|8.40|29.5"},
        {"ABCDEFGHIJKLMN4.20   8.40", kLactosureFrame, 3, "<none>"},
    };
    for (const Case& c : cases) {
        const auto f = cutFrame(QString::fromLatin1(c.text), c.layout, c.pieces);
        EXPECT_EQ(f ? (f->fat + u'|' + f->snf + u'|' + f->clr).toStdString() : std::string("<none>"), c.cut) << c.text;
    }
}

TEST(AnswersTest, PolledFrames)
{
    const QString full = QStringLiteral("#4.50  8.50  28.0") + QString(60, QLatin1Char(' '));
    struct Case {
        QString text;
        PolledFrame::Kind kind;
        const char* values; // fat|snf|clr ("-" for none)
    } cases[] = {
        {full, PolledFrame::Reading, "4.50|8.5|28"},
        {QStringLiteral("4.50  8.50  28.0"), PolledFrame::Reading, "4.50|8.5|28"},
        {QStringLiteral("  #4.50"), PolledFrame::None, "|-|-"},     // positions count in the text as it came: " #4."
        {QStringLiteral("#4.50  8.50"), PolledFrame::None, "|-|-"}, // cut short
        {QStringLiteral("#4.50  8.50      "), PolledFrame::Reading, "4.50|8.5|-"}, // no CLR measured
        {QStringLiteral("#4.50  8.50  ab.c"), PolledFrame::None, "|-|-"},
        {QStringLiteral("junk 4.50"), PolledFrame::None, "|-|-"},
        {QStringLiteral("#    8.50  28.0"), PolledFrame::BlankFat, "|-|-"},
        {QStringLiteral("#x.50  8.50  28.0"), PolledFrame::None, "|-|-"},
        {QString(), PolledFrame::None, "|-|-"},
    };
    for (const Case& c : cases) {
        const PolledFrame f = polledFrame(c.text);
        EXPECT_EQ(f.kind, c.kind) << c.text.toStdString();
        const QString values = f.fat + u'|' + f.snf.value_or(QStringLiteral("-")) + u'|' +
                               f.clr.value_or(QStringLiteral("-"));
        EXPECT_EQ(values.toStdString(), c.values) << c.text.toStdString();
    }
}

} // namespace
} // namespace kovrel::devices
