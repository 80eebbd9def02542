/*
 * Checks a Marathi font in which each stored key draws one glyph, and letters are put together
 * from half forms, bars and signs typed one after another. The table from marathiKeyTable() drives
 * the checks of single keys; a list of sample words with their glyph names drives the checks of
 * whole strings. The suite loads the font once and shares two things through static pointers: a
 * raw font at 1024 pixels, and a map from glyph names to glyph numbers read from the font itself.
 * Text layouts and small images then show what Qt's text code makes of the same keys.
 */
#include "platform/font/MarathiFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

using namespace kovrel;

namespace {

// One row of the key table: the key as the program stores it, and what it draws.
struct Key {
    char32_t code = 0;
    // The values "sign" and "half" are the ones the tests pick out.
    QString kind;
    // Only spaces or nothing at all here means that the key draws no outline.
    QString devanagari;
};

// Reads rows of tab-separated columns, skipping empty lines and lines that start with '#'. The
// first column is not used. A row with fewer than four columns is dropped without a word, so
// callers check how many keys they got.
std::vector<Key> readKeyTable()
{
    std::vector<Key> keys;
    const QStringList lines = QString::fromUtf8(marathiKeyTable()).split(u'\n');
    for (const QString& line : lines) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList cols = line.split(u'\t');
        if (cols.size() < 4)
            continue;
        Key key;
        // Converting to UCS-4 first makes a surrogate pair one code point. An empty column gives
        // 0.
        key.code = cols[1].toUcs4().value(0);
        key.kind = cols[2];
        key.devanagari = cols[3];
        keys.push_back(key);
    }
    return keys;
}

QString keyText(const Key& key)
{
    return QString::fromUcs4(&key.code, 1);
}

// A sign with no width of its own: above or below marks (and the reph, whose
// virama is one), as opposed to spacing signs such as the aa bar or visarga.
bool isStackingSign(const Key& key)
{
    // One spacing mark anywhere rules the sign out: an aa bar (U+093E) followed by an e-sign
    // (U+0947) returns false although the e-sign alone would stack. For the reph, ra is a letter
    // and is passed over, and the virama gives true. A sign without any mark returns false.
    if (key.kind != u"sign")
        return false;
    bool hasMark = false;
    for (QChar c : key.devanagari) {
        if (c.category() == QChar::Mark_SpacingCombining)
            return false;
        if (c.category() == QChar::Mark_NonSpacing)
            hasMark = true;
    }
    return hasMark;
}

// Glyph names from the font's 'post' table (format 2), so expectations can be
// written as names rather than numbers that move with the source font.
QHash<QString, quint32> glyphIdsByName(const QByteArray& post)
{
    // the few standard Macintosh names the expectations below use
    static const QHash<int, QString> standard = {
        {3, QStringLiteral("space")},  {17, QStringLiteral("period")}, {19, QStringLiteral("zero")},
        {20, QStringLiteral("one")},   {21, QStringLiteral("two")},    {22, QStringLiteral("three")},
        {23, QStringLiteral("four")},  {24, QStringLiteral("five")},   {25, QStringLiteral("six")},
        {26, QStringLiteral("seven")}, {27, QStringLiteral("eight")},  {28, QStringLiteral("nine")},
    };
    QHash<QString, quint32> ids;
    // The fixed header takes 32 bytes and the glyph count 2 more, hence 34. Any other format gives
    // an empty map, and the tests then fail where they ask for a name.
    if (post.size() < 34 || qFromBigEndian<quint32>(post.constData()) != 0x00020000)
        return ids;
    const auto* bytes = reinterpret_cast<const uchar*>(post.constData());
    const int count = qFromBigEndian<quint16>(bytes + 32);
    // Each glyph has a two-byte name index, and the names follow after these: with 100 glyphs they
    // begin at 34 + 200 = 234. The size check below also covers the reads of those indexes in the
    // last loop.
    const int namesAt = 34 + 2 * count;
    if (post.size() < namesAt)
        return ids;
    std::vector<QString> stored;
    // A name is stored as a length byte followed by its characters, so a name of five letters
    // moves the position on by six. An entry that would run past the end of the table stops the
    // loop, and the names read so far are kept.
    for (int at = namesAt; at < post.size();) {
        const int length = bytes[at];
        if (at + 1 + length > post.size())
            break;
        stored.push_back(QString::fromLatin1(post.constData() + at + 1, length));
        at += 1 + length;
    }
    for (int glyph = 0; glyph < count; ++glyph) {
        const int index = qFromBigEndian<quint16>(bytes + 34 + 2 * glyph);
        // Indexes below 258 stand for the standard Macintosh names, and the font's own names count
        // from there: 260 is stored[2]. A standard name missing from the short list above is left
        // out of the map. If two glyphs share a name, the later one replaces the earlier.
        if (index >= 258 && index - 258 < int(stored.size()))
            ids.insert(stored[index - 258], glyph);
        else if (standard.contains(index))
            ids.insert(standard.value(index), glyph);
    }
    return ids;
}

// Advances and outlines in font units: the font has 1024 units to the em.
constexpr int kEm = 1024;

class MarathiFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(loadMarathiFont());
        QFont font = marathiFont();
        // With as many pixels to the em as the font has units, one pixel equals one font unit, so
        // raw advances and outlines need no scaling.
        font.setPixelSize(kEm);
        raw_ = new QRawFont(QRawFont::fromFont(font));
        // Comes after raw_ is set, since the names are read from that font's own table.
        names_ = new QHash<QString, quint32>(glyphIdsByName(raw_->fontTable("post")));
    }
    static void TearDownTestSuite()
    {
        delete raw_;
        delete names_;
        raw_ = nullptr;
        names_ = nullptr;
    }

    // Looks up characters without shaping. The result is 0, the number of the missing-glyph box,
    // both for an unknown character and for text that does not map to exactly one glyph, so
    // callers have to check for it.
    static quint32 glyphOf(const QString& text)
    {
        const QList<quint32> glyphs = raw_->glyphIndexesForString(text);
        return glyphs.size() == 1 ? glyphs[0] : 0;
    }
    static qreal advanceOf(quint32 glyph)
    {
        const QList<QPointF> advances = raw_->advancesForGlyphIndexes(QList<quint32>{glyph});
        // If no advance comes back, value(0) yields a zero point, and the width is 0.
        return advances.value(0).x();
    }

    static QRawFont* raw_;
    static QHash<QString, quint32>* names_;
};

QRawFont* MarathiFontTest::raw_ = nullptr;
QHash<QString, quint32>* MarathiFontTest::names_ = nullptr;

TEST_F(MarathiFontTest, LoadsOnceUnderItsOwnName)
{
    // SetUpTestSuite() has already loaded the font, so these repeated calls must still report
    // success.
    EXPECT_TRUE(loadMarathiFont());
    EXPECT_TRUE(loadMarathiFont());
    EXPECT_EQ(marathiFontFamily(), QStringLiteral("Kovrel Deva"));
    EXPECT_EQ(raw_->familyName(), marathiFontFamily());
    EXPECT_EQ(QFontDatabase::families().count(marathiFontFamily()), 1);
    EXPECT_EQ(marathiFont(14).family(), marathiFontFamily());
    EXPECT_DOUBLE_EQ(marathiFont(14).pointSizeF(), 14.0);
    EXPECT_NE(latinFont().family(), marathiFontFamily());
}

TEST_F(MarathiFontTest, FontDataIsTheRegisteredTrueTypeFile)
{
    const QByteArray data = marathiFontData();
    ASSERT_GT(data.size(), 1000);
    // These four bytes open a TrueType file whose outlines are in 'glyf' form; a font with CFF
    // outlines begins with "OTTO" instead.
    EXPECT_EQ(qFromBigEndian<quint32>(data.constData()), 0x00010000u);
    QRawFont fromData(data, 12);
    EXPECT_EQ(fromData.familyName(), marathiFontFamily());
    // fontTable() returns an empty array for a table that is absent. With no substitution or
    // positioning rules in the font, the shaper has nothing to join or move, which the word tests
    // below depend on.
    EXPECT_EQ(fromData.fontTable("GSUB").size(), 0) << "shaping tables must be gone";
    EXPECT_EQ(fromData.fontTable("GPOS").size(), 0);
    EXPECT_EQ(fromData.fontTable("GDEF").size(), 0);
}

TEST_F(MarathiFontTest, EveryKeyDrawsAnOutline)
{
    const std::vector<Key> keys = readKeyTable();
    // An empty or misread table would let the loop pass without checking anything.
    ASSERT_GT(keys.size(), 100u);
    for (const Key& key : keys) {
        SCOPED_TRACE(keyText(key).toStdString() + " " + key.devanagari.toStdString());
        ASSERT_TRUE(raw_->supportsCharacter(key.code));
        const quint32 glyph = glyphOf(keyText(key));
        ASSERT_NE(glyph, 0u);
        const bool blank = key.devanagari.trimmed().isEmpty();
        // Compared both ways: a visible key must have an outline, and a blank one must have a
        // glyph but no outline.
        EXPECT_EQ(raw_->pathForGlyph(glyph).isEmpty(), blank);
    }
}

TEST_F(MarathiFontTest, StackingSignsHaveNoWidthAndSitOnTheLetterBefore)
{
    int stacking = 0;
    for (const Key& key : readKeyTable()) {
        SCOPED_TRACE(keyText(key).toStdString() + " " + key.devanagari.toStdString());
        const quint32 glyph = glyphOf(keyText(key));
        const qreal advance = advanceOf(glyph);
        if (!isStackingSign(key)) {
            EXPECT_GT(advance, 0) << "letters and spacing signs keep their width";
            continue;
        }
        ++stacking;
        // With no advance the pen stays at the end of the letter, so the next key goes on from
        // there as if the sign had not been typed.
        EXPECT_EQ(advance, 0);
        // Drawn over the end of the glyph before, not past the pen position.
        const QRectF box = raw_->pathForGlyph(glyph).boundingRect();
        // The pen already stands past the letter, so the sign has to reach back to negative x. The
        // limits are 0.2 * 1024 = 204.8 units to the right of the pen and 0.8 * 1024 = 819.2 to
        // the left.
        EXPECT_LT(box.left(), 0);
        EXPECT_LT(box.right(), 0.2 * kEm);
        EXPECT_GT(box.left(), -0.8 * kEm);
    }
    // An exact count, so a sign that is added, removed or sorted into the other group shows up
    // here and the number has to be changed with the table.
    EXPECT_EQ(stacking, 13);
}

TEST_F(MarathiFontTest, DigitsStayLatinDigits)
{
    const QString digits = QStringLiteral("0123456789");
    static const char* const names[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    for (int i = 0; i < digits.size(); ++i) {
        const quint32 glyph = glyphOf(digits.mid(i, 1));
        // Checked first because value() gives 0 for an unknown name, the same number glyphOf()
        // returns on failure; the two would then compare equal.
        ASSERT_TRUE(names_->contains(QString::fromLatin1(names[i])));
        EXPECT_EQ(glyph, names_->value(QString::fromLatin1(names[i]))) << names[i];
        EXPECT_FALSE(raw_->pathForGlyph(glyph).isEmpty());
    }
}

// Words as stored, and the glyphs the legacy font draws for them, key by key.
struct Word {
    const char16_t* text;
    std::vector<const char*> glyphs;
};

// One glyph name for each key: "saMklana" has eight keys and eight names. A full letter often
// takes two keys, as n draws the half form nadeva_viramadeva and a draws the bar aasigndeva. A key
// added to a word needs its name at the same place in the list.
const Word kWords[] = {
    {u"dUQa", {"dadeva", "uusigndeva", "dhadeva_viramadeva", "aasigndeva"}},
    {u"saMklana",
     {"sadeva_viramadeva", "aasigndeva", "anusvaradeva", "kadeva", "ladeva_viramadeva", "aasigndeva",
      "nadeva_viramadeva", "aasigndeva"}},
    // the i-sign stays where it is typed, before its letter
    {u"iva\u00CBI", {"isigndeva", "vadeva_viramadeva", "aasigndeva", "kadeva_viramadeva_radeva", "iisigndeva"}},
    {u"irpaoT-", {"isigndeva", "radeva", "padeva", "aasigndeva", "esigndeva", "ttadeva", "radeva_viramadeva"}},
    {u"p`kar", {"padeva", "viramadeva_radeva", "kadeva", "aasigndeva", "radeva"}},
    {u"paoT/o-T",
     {"padeva", "aasigndeva", "esigndeva", "ttadeva", "viramadeva_radeva_alt", "esigndeva", "radeva_viramadeva",
      "ttadeva"}},
    {u"&KaoDNao",
     {"jadeva_viramadeva_nyadeva", "khadeva", "aasigndeva", "esigndeva", "ddadeva", "nnadeva_viramadeva", "aasigndeva",
      "esigndeva"}},
    {u"Taona dr $.",
     {"ttadeva", "aasigndeva", "esigndeva", "nadeva_viramadeva", "aasigndeva", "space", "dadeva", "radeva", "space",
      "radeva_uusigndeva", "period"}},
    {u"12.50", {"one", "two", "period", "five", "zero"}},
};

TEST_F(MarathiFontTest, WordsAreDrawnKeyByKey)
{
    QFont font = marathiFont();
    font.setPixelSize(kEm);
    for (const Word& word : kWords) {
        const QString text = QString::fromUtf16(word.text);
        SCOPED_TRACE(text.toStdString());
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Glyph runs can be read only after endLayout(), and text drawn with a second font would
        // come back as a further run.
        const QList<QGlyphRun> runs = layout.glyphRuns();
        ASSERT_EQ(runs.size(), 1) << "no key may fall back to another font";
        EXPECT_EQ(runs[0].rawFont().familyName(), marathiFontFamily());

        std::vector<quint32> expected;
        for (const char* name : word.glyphs) {
            ASSERT_TRUE(names_->contains(QString::fromLatin1(name))) << name;
            expected.push_back(names_->value(QString::fromLatin1(name)));
        }
        const QList<quint32> ids = runs[0].glyphIndexes();
        // The whole lists are compared, so a joined, split or swapped glyph fails, as would an
        // i-sign moved behind its letter.
        EXPECT_EQ(std::vector<quint32>(ids.begin(), ids.end()), expected);

        // Each glyph starts where the one before ends: nothing moved, nothing reordered.
        const QList<QPointF> positions = runs[0].positions();
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(positions.size(), ids.size());
        // A glyph without width puts the next one at the same x. The tolerance of 1.0 is one font
        // unit, as the layout is made at 1024 pixels to the em.
        for (int i = 1; i < positions.size(); ++i)
            EXPECT_NEAR(positions[i].x() - positions[i - 1].x(), advanceOf(ids[i - 1]), 1.0) << i;
    }
}

// The font is measured and drawn without the shaper; the shaper would draw the very same pixels.
TEST_F(MarathiFontTest, DrawnTheSameWithoutTheShaper)
{
    const QFont plain = marathiFont(14);
    // Without this flag both fonts would go the same way through the text code, and the comparison
    // would show nothing.
    ASSERT_TRUE(plain.styleStrategy() & QFont::PreferNoShaping);
    QFont shaped = plain;
    shaped.setStyleStrategy(QFont::PreferDefault);
    auto draw = [](const QFont& font, const QString& text) {
        QImage image(900, 60, QImage::Format_Grayscale8);
        // A new QImage holds undefined pixels, so the background has to be filled before two
        // images can be compared.
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(4, 40), text);
        return image;
    };
    for (const Word& word : kWords) {
        const QString text = QString::fromUtf16(word.text);
        SCOPED_TRACE(text.toStdString());
        // Widths and pixels are both compared exactly, since equal widths alone would not show a
        // glyph that was swapped or moved.
        EXPECT_EQ(QFontMetricsF(plain).horizontalAdvance(text), QFontMetricsF(shaped).horizontalAdvance(text));
        EXPECT_EQ(draw(plain, text), draw(shaped, text));
    }
}

// Whether the headline of text runs unbroken across x (in pixels from the pen start),
// the headline being the darkest row of the upper half.
bool headlineUnbrokenAt(const QString& text, qreal x)
{
    constexpr int kPixels = 64;
    constexpr int kStart = 20;
    QFont font = marathiFont();
    font.setPixelSize(kPixels);
    QImage image(400, 100, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that drawing has ended before the pixels are read.
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(kStart, 75), text);
    }
    // Smoothed edges give grey pixels; one counts as black when it is darker than the middle of
    // the scale.
    auto black = [&](int px, int py) { return qGray(image.pixel(px, py)) < 128; };
    int row = 0;
    int best = -1;
    // The baseline is at row 75, so rows 0 to 59 leave out the lowest part of the letters.
    for (int y = 0; y < 60; ++y) {
        int count = 0;
        for (int px = 0; px < image.width(); ++px)
            count += black(px, y);
        // On a tie the topmost row wins. Starting from -1 means row 0 is chosen even for a blank
        // image, and the check below then returns false.
        if (count > best) {
            best = count;
            row = y;
        }
    }
    // Scales x from the 1024-pixel font to this one and adds the start offset: x = 512 gives 512 *
    // 64 / 1024 = 32, so the middle column is 52 and columns 49 to 55 are tested.
    const int at = kStart + qRound(x * kPixels / kEm);
    // Looks at three pixels on either side of the join as well, so a gap of a single pixel next to
    // it is found too.
    for (int px = at - 3; px <= at + 3; ++px) {
        if (!black(px, row))
            return false;
    }
    return true;
}

TEST_F(MarathiFontTest, HalfFormAndBarJoinIntoOneLetter)
{
    // The bar after a half form completes the letter: the headline runs on across the join.
    int halves = 0;
    for (const Key& key : readKeyTable()) {
        if (key.kind != u"half")
            continue;
        ++halves;
        const QString text = keyText(key) + u'a';
        SCOPED_TRACE(text.toStdString());
        // The bar starts where the half form's advance ends, so that advance is the x of the join.
        EXPECT_TRUE(headlineUnbrokenAt(text, advanceOf(glyphOf(keyText(key)))));
    }
    // Guards against a table without "half" rows, for which the loop would pass without testing a
    // join.
    EXPECT_GT(halves, 20);
}

} // namespace
