#include "devices/Answers.h"

#include <gtest/gtest.h>

namespace kovrel::devices {
namespace {

std::string shown(const std::optional<QString>& r)
{
    return r ? r->toStdString() : std::string("<none>");
}

TEST(AnswersTest, PiecesAtFixedPositions)
{
    struct Case {
        const char* answer;
        int position, length;
        const char* box;
    } cases[] = {
        {"A012.500", 2, 7, "12.5"},
        {"WT:  010.5", 6, 5, "10.5"},
        {"WT:  10", 6, 5, "10"},            // the answer ends inside the piece
        {"WT:", 6, 5, "<none>"},            // ends before it
        {"", 2, 7, "<none>"},
        {"WT:  -10.5", 6, 5, "<none>"},     // below the tare: no reading, not 10.5
        {"WT:  -0.00", 6, 5, "<none>"},
        {"WT:  1x.50", 6, 5, "<none>"},     // garbled
        {"WT:       ", 6, 5, "<none>"},     // blank
        {"X0012.3450", 2, 9, "12.345"},
        {"AAAAA012.5BBBB04.5CC05.1", 15, 4, "4.5"},
        {"AAAAA012.5BBBB04.5CC05.1", 21, 4, "5.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(pieceReading(QString::fromLatin1(c.answer), c.position, c.length)), c.box) << c.answer;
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
        {threeDigitFat, "45", "<none>"},   // not three digits: no reading, not "4.5" or "."
        {threeDigitFat, "", "<none>"},
        {threeDigitFat, "0x5", "<none>"},
        {plusPrefixLitres, "+0012.46kg", "12.5"},
        {plusPrefixLitres, "+123.4    ", "123."},
        {plusPrefixLitres, "+", "<none>"},
        {plusPrefixLitres, "+ERR      ", "<none>"},
        {plusPrefixLitres, "--12.4    ", "<none>"},
        {afterPlusLitres, "ST,GS,+0011.24kg\r\n", "11.2"},
        {afterPlusLitres, "0011.24kg\r\n", "11.2"}, // no "+": from the first character
        {afterPlusLitres, "ST,GS,-0011.24kg", "<none>"},
        {afterPlusLitres, "", "<none>"},
        {percentFat, "%000000452\r\n", "4.5"},
        {percentFat, "%000001025\r\n", "10.2"}, // cut, not rounded
        {percentFat, "%000000456", "4.5"},
        {percentFat, "%00000005", "0.0"},
        {percentFat, "%ABC", "<none>"},
        {percentFat, "", "<none>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.cut(QString::fromLatin1(c.text))), c.box) << c.text;
}

TEST(AnswersTest, OutsideLibraryResult)
{
    struct Case {
        qint64 result;
        const char* litres2;
        const char* litres3;
        const char* fat;
    } cases[] = {
        {5'500'000, "05.50", "05.500", "0.0"},
        {5'500'999, "05.50", "05.500", "99.9"},
        {12'345'045, "12.35", "12.345", "4.5"},
        {45, "00.00", "00.000", "4.5"},
        {999'999'999, "1000.00", "999.999", "99.9"},
        {-1, "<none>", "<none>", "<none>"},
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
        {"F4.50 08.50 28.00", kScalePortStream, 3, "4.50|8.5|28"},
        {"F4.50", kScalePortStream, 1, "4.50||"},
        {"F4.5", kScalePortStream, 1, "<none>"},
        {"", kScalePortStream, 1, "<none>"},
        {"F    ", kScalePortStream, 1, "<none>"}, // an empty event must not blank the fat
        {"ABCDEFGHIJKLMN4.20   8.40   29.5", kLactosureFrame, 3, "4.20|8.40|29.5"},
        {"ABCDEFGHIJKLMN4.20   8.40", kLactosureFrame, 3, "<none>"},
    };
    for (const Case& c : cases) {
        const auto f = cutFrame(QString::fromLatin1(c.text), c.layout, c.pieces);
        EXPECT_EQ(f ? (f->fat + u'|' + f->snf + u'|' + f->clr).toStdString() : std::string("<none>"), c.cut)
            << c.text;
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
        {QStringLiteral("  #4.50"), PolledFrame::None, "|-|-"}, // positions count in the text as it came: " #4."
        {QStringLiteral("#4.50  8.50"), PolledFrame::Reading, "4.50|8.5|-"},
        {QStringLiteral("junk 4.50"), PolledFrame::None, "|-|-"},
        {QStringLiteral("#    8.50  28.0"), PolledFrame::BlankFat, "|-|-"},
        {QStringLiteral("#x.50  8.50  28.0"), PolledFrame::None, "|-|-"},
        {QString(), PolledFrame::None, "|-|-"},
    };
    for (const Case& c : cases) {
        const PolledFrame f = polledFrame(c.text);
        EXPECT_EQ(f.kind, c.kind) << c.text.toStdString();
        const QString values = f.fat + u'|' + f.snf.value_or(QStringLiteral("-")) + u'|' + f.clr.value_or(QStringLiteral("-"));
        EXPECT_EQ(values.toStdString(), c.values) << c.text.toStdString();
    }
}

} // namespace
} // namespace kovrel::devices
