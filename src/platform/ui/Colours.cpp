#include "platform/ui/Colours.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QHash>
#include <QVariant>

#include <cmath>

namespace kovrel {

QColor vbColour(long bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

int twips(int t)
{
    return (t + 7) / 15;
}

// The colour goes into the palette role the widget paints its face with. A style sheet would do the
// same but re-polishes the widget (and its children) on every change, which the focus colours of
// the entry screens make on each move between boxes.
namespace {

// The back colour each widget was given, kept beside the widgets rather than as a property of theirs: a
// property change is an event of its own, and the focus colours change on every move between boxes. The
// palettes made for it are kept too, while nothing else has changed the widget's palette since.
struct Given {
    QColor colour;
    qint64 paletteKey = 0;
    QHash<QRgb, QPalette> made;
};

QHash<const QWidget*, Given>& givenColours()
{
    static QHash<const QWidget*, Given> colours;
    return colours;
}

enum class Face { Button, Base, Window };

Face faceOf(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) ||
        (qobject_cast<const QComboBox*>(w) && !static_cast<const QComboBox*>(w)->isEditable()))
        return Face::Button;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
        return Face::Base;
    return Face::Window;
}

} // namespace

void setBackColour(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    auto& given = givenColours();
    auto it = given.find(w);
    if (it == given.end()) {
        QObject::connect(w, &QObject::destroyed, [w] { givenColours().remove(w); });
        it = given.insert(w, {});
    }
    Given& g = *it;
    // A palette set from elsewhere since (or a parent's, or a style's) makes the kept ones stale.
    if (g.paletteKey != w->palette().cacheKey())
        g.made.clear();
    g.colour = c;
    const Face face = faceOf(w);
    auto made = g.made.constFind(c.rgba());
    if (made == g.made.constEnd()) {
        QPalette p = w->palette();
        p.setColor(face == Face::Button ? QPalette::Button : face == Face::Base ? QPalette::Base : QPalette::Window, c);
        keepDisabledTextReadable(p);
        made = g.made.insert(c.rgba(), p);
    }
    if (face == Face::Window)
        w->setAutoFillBackground(true);
    w->setPalette(*made);
    g.paletteKey = w->palette().cacheKey();
}

QColor backColour(const QWidget* w)
{
    const auto it = givenColours().constFind(w);
    return it == givenColours().constEnd() ? QColor() : it->colour;
}

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) + 0.0722 * channel(rgb.blue());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor disabledTextFor(const QColor& back)
{
    // Dark text on light backs, light text on dark ones; one of the two always reaches 4.5:1.
    const bool darkText = contrastRatio(Qt::black, back) >= contrastRatio(Qt::white, back);
    for (int step = 0; step <= 128; ++step) {
        const int g = darkText ? 128 - step : 127 + step;
        const QColor grey(g, g, g);
        if (contrastRatio(grey, back) >= kDisabledTextContrast)
            return grey;
    }
    return darkText ? QColor(Qt::black) : QColor(Qt::white);
}

void keepDisabledTextReadable(QPalette& p)
{
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
        {QPalette::WindowText, QPalette::Window},
    };
    for (const auto& [text, back] : pairs) {
        const QColor behind = p.color(QPalette::Disabled, back);
        if (contrastRatio(p.color(QPalette::Disabled, text), behind) < kDisabledTextContrast)
            p.setColor(QPalette::Disabled, text, disabledTextFor(behind));
    }
}

} // namespace kovrel
