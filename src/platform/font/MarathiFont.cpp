#include "platform/font/MarathiFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMutex>
#include <QStringList>

// The resource lives in this static library, so nothing would pull it in
// unless it is named; Q_INIT_RESOURCE must be used outside any namespace.
static void initMarathiFontResource()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kovrel_fonts);
        return true;
    }();
    (void)registered;
}

namespace kovrel {

namespace {

const char* const kFontResource = ":/fonts/KovrelDeva.ttf";
const char* const kUnicodeFontResource = ":/fonts/Lohit-Marathi.ttf";

QByteArray readResource(const char* path)
{
    initMarathiFontResource();
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

namespace {

enum class FontState { NotTried, Loaded, Failed };

// Registers an embedded font once, checking it brings the family it is named by.
bool loadFont(FontState* state, const QByteArray& data, const QString& family)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    if (*state != FontState::NotTried)
        return *state == FontState::Loaded;
    // Without a GUI application there is no font database yet; try again later.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;

    *state = FontState::Failed;
    if (data.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    if (id < 0)
        return false;
    if (!QFontDatabase::applicationFontFamilies(id).contains(family)) {
        QFontDatabase::removeApplicationFont(id);
        return false;
    }
    *state = FontState::Loaded;
    return true;
}

} // namespace

bool loadMarathiFont()
{
    static FontState state = FontState::NotTried;
    return loadFont(&state, marathiFontData(), marathiFontFamily());
}

bool loadUnicodeMarathiFont()
{
    static FontState state = FontState::NotTried;
    static const QByteArray data = readResource(kUnicodeFontResource);
    return loadFont(&state, data, unicodeMarathiFontFamily());
}

QString unicodeMarathiFontFamily()
{
    return QStringLiteral("Lohit Marathi");
}

QFont marathiFont(qreal pointSize)
{
    loadMarathiFont();
    QFont font(marathiFontFamily());
    font.setPointSizeF(pointSize);
    // The font has no kerning or shaping tables of its own: keep Qt from adding kerning, and let it
    // take the glyphs straight from the character map instead of running the shaper over every text
    // it measures (the word-wrapped captions are measured several times before a screen shows).
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont latinFont(qreal pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    return font;
}

QByteArray marathiFontData()
{
    static const QByteArray data = readResource(kFontResource);
    return data;
}

} // namespace kovrel
