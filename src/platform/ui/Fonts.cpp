/*
 * Sets the fonts of widgets that hold legacy-layout Marathi, Latin text or both. Labels with both
 * kinds become rich text, with the joined text kept in a property for shownText() to read. Combo
 * boxes get a font per entry, and signal connections keep new entries and the shown text in step.
 */
#include "platform/ui/Fonts.h"

#include "platform/font/MarathiFont.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kovrel {

void useMarathiFont(QWidget* w, qreal pointSize)
{
    loadMarathiFont();
    w->setFont(marathiFont(pointSize));
    w->setProperty("kovrelMarathi", true);
}

QLabel* marathiCaption(const QString& text)
{
    auto* l = new QLabel(text);
    useMarathiFont(l);
    return l;
}

QPushButton* marathiButton(const QString& text)
{
    auto* b = new QPushButton(text);
    useMarathiFont(b);
    return b;
}

void useLatinFont(QWidget* w, qreal pointSize)
{
    w->setFont(latinFont(pointSize));
    w->setProperty("kovrelMarathi", false);
}

void setMixedText(QLabel* label, const MessageText& text)
{
    // pointSizeF() is -1 for a font sized in pixels, so 10 points stand in then; a 12 point label
    // keeps 12.
    const qreal size = label->font().pointSizeF() > 0 ? label->font().pointSizeF() : 10;
    label->setProperty("kovrelText", text.text());
    if (text.hasLegacy() && text.hasPlain()) {
        loadMarathiFont();
        useLatinFont(label, size);
        label->setTextFormat(Qt::RichText);
        label->setText(text.toHtml(marathiFontFamily()));
        return;
    }
    if (text.hasLegacy())
        useMarathiFont(label, size);
    else
        useLatinFont(label, size);
    // Set on each call, since an earlier mixed text may have left the label rich, and a "<" in the
    // text must show as it is.
    label->setTextFormat(Qt::PlainText);
    label->setText(text.text());
}

QString shownText(const QLabel* label)
{
    // The property wins over text(), so a label once filled by setMixedText() must be changed
    // through it again.
    const QVariant joined = label->property("kovrelText");
    return joined.isValid() ? joined.toString() : label->text();
}

void useFontPerEntry(QComboBox* combo, std::function<bool(const QString&)> isPlain, qreal marathiSize, qreal latinSize)
{
    loadMarathiFont();
    const QFont marathi = marathiFont(marathiSize);
    const QFont latin = latinFont(latinSize);
    auto fontOf = [=](const QString& text) { return isPlain(text) ? latin : marathi; };
    auto mark = [combo, fontOf](int first, int last) {
        for (int i = first; i <= last && i < combo->count(); ++i)
            combo->setItemData(i, fontOf(combo->itemText(i)), Qt::FontRole);
    };
    auto follow = [combo, fontOf](const QString& text) {
        const QFont f = fontOf(text);
        combo->setProperty("kovrelMarathi", f.family() == marathiFontFamily());
        if (QLineEdit* edit = combo->lineEdit())
            edit->setFont(f);
        else
            combo->setFont(f);
    };
    mark(0, combo->count() - 1);
    follow(combo->currentText());
    // Inserting rows 3 to 4 marks just those two. The connections bind to the model and line edit
    // the combo has now, so both must be in place before this call.
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo,
                     [mark](const QModelIndex&, int first, int last) { mark(first, last); });
    QObject::connect(combo, &QComboBox::currentTextChanged, combo, follow);
    if (QLineEdit* edit = combo->lineEdit())
        QObject::connect(edit, &QLineEdit::textChanged, combo, follow);
}

} // namespace kovrel
