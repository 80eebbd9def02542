/*
 * Helpers that read, fill, size, build and order Qt widgets for the screens. place converts twips
 * to whole pixels, and the builders pick a font by the marathi flag and return a widget that its
 * parent owns. progress lays four labels into one frame and returns their pointers by value, so
 * every copy drives the same labels and none may be used once the frame is gone. A caller then
 * goes from show through repeated move calls to hide.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace kovrel {

namespace {
// QLineEdit's own space between its frame and its text, on each side.
constexpr int kLineEditMargin = 2;
} // namespace

// The casts yield null for a null or unrelated widget, so both end at the empty string.
QString controlText(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

void setComboText(QComboBox* c, const QString& text)
{
    // Leaving the current row can reset the edit text, so it has to come before the new text is
    // set.
    c->setCurrentIndex(-1);
    c->setEditText(text);
}

void widenToEntries(QComboBox* c)
{
    const QFontMetrics fm(c->font());
    int widest = 0;
    for (int i = 0; i < c->count(); ++i)
        widest = qMax(widest, fm.horizontalAdvance(c->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(c);
    // initFrom copies only general widget state, so the style has to be told separately that the
    // box is editable.
    option.editable = c->isEditable();
    // The edit field keeps a margin on each side of its text.
    const int text = widest + (c->isEditable() ? 2 * kLineEditMargin : 0);
    // A widest text of 120 pixels makes an editable box ask for 124 plus what the style adds; on a
    // screen 1920 wide the result stops at 960.
    int need = c->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, fm.height()), c).width();
    if (const QScreen* screen = c->screen())
        need = qMin(need, screen->availableGeometry().width() / 2);
    if (need > c->minimumWidth())
        c->setMinimumWidth(need);
}

void selectWholeText(QLineEdit* box)
{
    // The caret must stand at the end too: a selection dragged from right to left leaves it at 0
    // and is made again.
    const qsizetype n = box->text().size();
    if (n == 0 || (box->selectionStart() == 0 && box->selectionLength() == n && box->cursorPosition() == n))
        return;
    box->selectAll();
}

namespace ui {

void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

QLabel* label(QWidget* parent, const QString& text, bool marathi, qreal marathiSize)
{
    auto* l = new QLabel(text, parent);
    if (marathi)
        useMarathiFont(l, marathiSize);
    else
        useLatinFont(l);
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, bool marathi)
{
    auto* b = new QPushButton(text, parent);
    if (marathi)
        useMarathiFont(b, 12);
    else
        useLatinFont(b);
    return b;
}

QLineEdit* box(QWidget* parent, int maxLength, bool marathi)
{
    auto* e = new QLineEdit(parent);
    e->setMaxLength(maxLength);
    if (marathi)
        useMarathiFont(e, 12);
    else
        useLatinFont(e, 12);
    return e;
}

bool numericKey(const QKeyEvent* e, bool point)
{
    const int k = e->key();
    if (k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab ||
        k == Qt::Key_Backtab || k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End ||
        k == Qt::Key_Delete || (k >= Qt::Key_F1 && k <= Qt::Key_F12) || k == Qt::Key_Escape || k == Qt::Key_Up ||
        k == Qt::Key_Down)
        return true;
    // Exactly one character is accepted, so a minus sign or a key without text is refused.
    const QString t = e->text();
    return t.size() == 1 && (t[0].isDigit() || (point && t[0] == QLatin1Char('.')));
}

void tabAfter(QWidget* after, std::initializer_list<QWidget*> controls)
{
    QWidget* previous = after;
    for (QWidget* w : controls) {
        // StrongFocus adds Tab to a control that took only clicks, or no focus at all, and keeps
        // clicking possible.
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
            w->setFocusPolicy(Qt::StrongFocus);
        if (auto* view = qobject_cast<QAbstractItemView*>(w))
            view->setTabKeyNavigation(false);
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

Progress progress(QWidget* frame, int barWidth, int percentWidth, int messageWidth, int messageHeight)
{
    Progress p;
    p.barWidth = barWidth;
    p.back = new QLabel(frame);
    p.back->setAutoFillBackground(true);
    setBackColour(p.back, vbColour(14737632));
    place(p.back, 0, 0, barWidth, 250);
    // Created after the track, so it is stacked above it.
    p.bar = new QLabel(frame);
    p.bar->setAutoFillBackground(true);
    setBackColour(p.bar, vbColour(16711680));
    place(p.bar, 0, 0, 1, 250);
    p.percent = label(frame, QString(), false);
    place(p.percent, barWidth + 100, 0, percentWidth, 250);
    p.message = label(frame, QString(), false);
    place(p.message, 0, 350, messageWidth, messageHeight);
    p.hide();
    return p;
}

void Progress::show(const QString& text) const
{
    // The message label is never hidden, only emptied by hide, so setting its text is enough.
    for (QWidget* w : {back, bar, percent})
        w->show();
    message->setText(text);
}

void Progress::move(int done, int total) const
{
    // With barWidth 3000 and 50 of 200 done the bar is 750 twips, or 50 pixels, and the text reads
    // 25 %. Testing total first also avoids a division by zero.
    bar->setFixedWidth(twips(qMax(1, total > 0 ? barWidth * done / total : barWidth)));
    percent->setText(QString::number(total > 0 ? done * 100 / total : 100) + QStringLiteral(" %"));
    bar->parentWidget()->repaint();
}

void Progress::hide() const
{
    for (QWidget* w : {back, bar, percent})
        w->hide();
    message->clear();
}

} // namespace ui

} // namespace kovrel
