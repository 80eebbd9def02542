/*
 * Draws a keyboard chart and keeps two typing boxes below it in step, so the same characters can
 * be seen in a Latin and in the Marathi font. The picture is laid out in key units, which
 * paintEvent turns into pixels; its constructor sets aside the layout's keys that the drawn
 * keyboard cannot type, for a strip of their own. Caps, strip and legend take their colours from
 * one function, by the kind of the character. The boxes pass changes to each other through
 * textChanged. Picture and printed chart both use the built-in layout.
 */
#include "core/screens/frmKeyboardTutor.h"

#include "core/screens/RunTimeState.h"

#include "platform/reporting/ReportOutput.h"
#include "platform/font/MarathiFont.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace kovrel {

namespace {

// One key of the picture is kUnit pixels square; the rows are set in as on a real keyboard.
constexpr qreal kUnit = 56;
// Where the first character key of each row starts, in units. The space before it is filled by the
// key on the left, so Tab is 1.5 units wide, Caps Lock 1.75 and Shift 2.25; the first row has
// none. There must be one entry for each row drawn.
constexpr qreal kRowOffsets[] = {0, 1.5, 1.75, 2.25};
constexpr qreal kKeyboardWidth = 14.5; // units, the widest row with its Backspace
constexpr int kStripRows = 2;          // rows of the strip of other keys
constexpr qreal kStripHeight = 0.85;   // units, one strip row
constexpr qreal kLegendHeight = 0.5;   // units
constexpr qreal kGap = 0.25;           // units, between the parts

// The legend's entries. Each must match a name tested in kindColour letter for letter, or its
// swatch turns white.
const char* const kKinds[] = {"vowel", "consonant", "half", "conjunct", "sign", "punctuation"};

} // namespace

KeyboardPicture::KeyboardPicture(const KeyboardLayout& layout, QWidget* parent) : QWidget(parent), m_layout(layout)
{
    // The strip holds what the keyboard's own keys cannot type.
    QString onKeyboard;
    for (const QList<KeyCap>& row : KeyboardLayout::keyboardRows()) {
        for (const KeyCap& cap : row) {
            onKeyboard += cap.plain;
            onKeyboard += cap.shifted;
        }
    }
    for (const MarathiKey& key : m_layout.keys()) {
        if (!onKeyboard.contains(key.character))
            m_other.append(key);
    }
    // The picture is drawn at a fixed scale and does not stretch, so the layout must give it
    // exactly its sizeHint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize KeyboardPicture::sizeHint() const
{
    // The 5 stands for four character rows and the Space row. The sum is 5 + 0.25 + 1.7 + 0.25 +
    // 0.5 = 7.7 units, or 431.2 pixels, rounded up to 432. The 2 added pixels leave the margin of
    // 1 that paintEvent starts from, so the picture asks for 814 by 434.
    const qreal height = 5 + kGap + kStripRows * kStripHeight + kGap + kLegendHeight;
    return QSize(int(std::ceil(kKeyboardWidth * kUnit)) + 2, int(std::ceil(height * kUnit)) + 2);
}

QColor KeyboardPicture::kindColour(const QString& kind)
{
    if (kind == QLatin1String("vowel"))
        return QColor(0xFF, 0xF0, 0xB0);
    if (kind == QLatin1String("consonant"))
        return QColor(0xC8, 0xEC, 0xC0);
    if (kind == QLatin1String("half"))
        return QColor(0xC4, 0xDC, 0xF4);
    if (kind == QLatin1String("conjunct"))
        return QColor(0xF8, 0xD4, 0xB0);
    if (kind == QLatin1String("sign"))
        return QColor(0xF0, 0xC8, 0xE0);
    if (kind == QLatin1String("punctuation"))
        return QColor(0xE4, 0xE4, 0xE4);
    // Also reached with the empty kind that kindOf gives for a character the layout does not have.
    return Qt::white;
}

QString KeyboardPicture::kindOf(QChar c) const
{
    const MarathiKey* key = m_layout.find(c);
    return key ? key->kind : QString();
}

void KeyboardPicture::drawPiece(QPainter& p, const QRectF& r, const QString& text) const
{
    // Signs have no width of their own and sit above or below the letter before them: centre the
    // ink itself, not the advance, so every piece is seen whole in its box.
    // The font metrics leave such signs out of the ink box; the outlines do not.
    QPainterPath outline;
    // The outline is laid from a baseline origin at 0,0 in the painter's current font, so the
    // caller must set the font before the call. A character without ink, such as a space, gives an
    // empty box and nothing is drawn.
    outline.addText(0, 0, p.font(), text);
    const QRectF ink = outline.boundingRect();
    if (ink.isEmpty())
        return;
    // Shifts the baseline origin so that the centre of the ink meets the centre of the box. With
    // the ink centred at (5, -6) and the box at (100, 50), the origin is (95, 56).
    const QPointF origin = r.center() - ink.center();
    p.drawText(origin, text);
}

void KeyboardPicture::drawCap(QPainter& p, const QRectF& r, const KeyCap& cap) const
{
    // The halves are coloured separately because the shifted and the plain character of one key
    // can be of different kinds. They are filled before the frame is drawn, or they would cover
    // it.
    const QRectF top(r.left(), r.top(), r.width(), r.height() / 2);
    const QRectF bottom(r.left(), r.center().y(), r.width(), r.height() / 2);
    p.fillRect(top, kindColour(kindOf(cap.shifted)));
    p.fillRect(bottom, kindColour(kindOf(cap.plain)));
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(r);

    // Latin on the left, what the display font draws on the right; Shift above, alone below.
    const qreal latinWidth = r.width() * 0.32;
    p.setFont(latinFont(7.5));
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(top.left() + 3, top.top(), latinWidth, top.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString(cap.shifted));
    p.drawText(QRectF(bottom.left() + 3, bottom.top(), latinWidth, bottom.height()), Qt::AlignLeft | Qt::AlignVCenter,
               QString(cap.plain));

    p.setFont(marathiFont(13));
    p.setPen(Qt::black);
    // The Latin character takes the left 32 percent and the Marathi piece is centred in the rest:
    // on a cap 52 pixels wide, about 16.6 and 35.4 pixels.
    const qreal x = r.left() + latinWidth;
    drawPiece(p, QRectF(x, top.top(), r.right() - x, top.height()), QString(cap.shifted));
    drawPiece(p, QRectF(x, bottom.top(), r.right() - x, bottom.height()), QString(cap.plain));
}

void KeyboardPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(rect(), QColor(0xF4, 0xF4, 0xF4));

    const qreal inset = 2;
    // Turns units into pixels, with the margin of 1 and an inset on each side that leaves 4 pixels
    // between neighbours. keyRect(1.5, 1, 1, 1) starts at 87, 59 and is 52 square; the next key in
    // the row starts at 143.
    auto keyRect = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(1 + x * kUnit + inset, 1 + y * kUnit + inset, w * kUnit - 2 * inset, h * kUnit - 2 * inset);
    };
    auto plainKey = [&](const QRectF& r, const QString& label) {
        p.fillRect(r, QColor(0xD0, 0xD0, 0xD0));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(r);
        p.setFont(latinFont(7.5));
        p.setPen(QColor(0x40, 0x40, 0x40));
        p.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
    };

    const QList<QList<KeyCap>>& rows = KeyboardLayout::keyboardRows();
    const char* const leftKeys[] = {nullptr, "Tab", "Caps Lock", "Shift"};
    // The offsets and the side key tables have four entries, so the loop stops there even if the
    // layout had more rows.
    for (int r = 0; r < rows.size() && r < 4; ++r) {
        const qreal offset = kRowOffsets[r];
        if (leftKeys[r])
            plainKey(keyRect(0, r, offset, 1), QString::fromLatin1(leftKeys[r]));
        for (int k = 0; k < rows[r].size(); ++k)
            drawCap(p, keyRect(offset + k, r, 1, 1), rows[r][k]);
        // The key on the right takes whatever the row leaves up to the full width, which keeps the
        // right edge straight. A row of 13 caps starting at 0 would leave 1.5 units. The test
        // below prevents a key of zero or negative width.
        const qreal end = offset + rows[r].size();
        const char* const rightKeys[] = {"Backspace", nullptr, "Enter", "Shift"};
        if (rightKeys[r] && end < kKeyboardWidth)
            plainKey(keyRect(end, r, kKeyboardWidth - end, 1), QString::fromLatin1(rightKeys[r]));
    }
    plainKey(keyRect(4, 4, 6.5, 1), QStringLiteral("Space"));

    // The keys no key of the keyboard types.
    const qreal stripTop = 5 + kGap;
    // Without this test an empty strip would make perRow 0 and the division below would fail.
    if (!m_other.isEmpty()) {
        // Rounded up so that the keys always fit in the strip's rows: 25 keys give 13 a row, 13
        // and then 12. Rounding down to 12 would put the last key in a third row, over the legend.
        // Cells share the full width, so more keys make them narrower.
        const int perRow = int((m_other.size() + kStripRows - 1) / kStripRows);
        const qreal cell = kKeyboardWidth / perRow;
        for (int i = 0; i < m_other.size(); ++i) {
            const MarathiKey& key = m_other[i];
            const QRectF r = keyRect((i % perRow) * cell, stripTop + (i / perRow) * kStripHeight, cell, kStripHeight);
            p.fillRect(r, kindColour(key.kind));
            p.setPen(QColor(0x60, 0x60, 0x60));
            p.drawRect(r);
            p.setFont(latinFont(7));
            p.setPen(QColor(0x40, 0x40, 0x40));
            p.drawText(r.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(key.character));
            p.setFont(marathiFont(12));
            p.setPen(Qt::black);
            drawPiece(p, r.adjusted(r.width() * 0.3, 0, 0, 0), QString(key.character));
        }
    }

    // What the colours mean.
    const qreal legendTop = stripTop + kStripRows * kStripHeight + kGap;
    // The width is shared equally, so another kind in the table narrows every entry; six kinds get
    // about 2.4 units each.
    const qreal legendWidth = kKeyboardWidth / std::size(kKinds);
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const QString kind = QString::fromLatin1(kKinds[i]);
        const QRectF r = keyRect(i * legendWidth, legendTop, legendWidth, kLegendHeight);
        const QRectF swatch(r.left(), r.top() + 3, r.height() - 6, r.height() - 6);
        p.fillRect(swatch, kindColour(kind));
        p.setPen(QColor(0x60, 0x60, 0x60));
        p.drawRect(swatch);
        p.setFont(latinFont(8));
        p.setPen(Qt::black);
        p.drawText(r.adjusted(swatch.width() + 6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, kind);
    }
}

frmKeyboardTutor::frmKeyboardTutor(QWidget* parent) : Form(parent)
{
    setWindowTitle(QStringLiteral("Keyboard Map"));

    Image1 = new KeyboardPicture(KeyboardLayout::builtIn(), this);
    Label2 = new QLabel(QStringLiteral("English"), this);
    useLatinFont(Label2, 10);
    txtEnglish = new QLineEdit(this);
    useLatinFont(txtEnglish, 14);
    Label1 = new QLabel(QStringLiteral("marazI"), this);
    useMarathiFont(Label1, 14);
    txtMarathi = new QLineEdit(this);
    useMarathiFont(txtMarathi, 18);
    Command1 = new QPushButton(QStringLiteral("Print "), this);
    useLatinFont(Command1, 10);
    Command1->setAutoDefault(false);
    Command1->setMinimumHeight(twips(450));
    for (QLineEdit* box : {txtEnglish, txtMarathi}) {
        box->setMinimumHeight(twips(500));
        setFocusColours(box, Qt::white, vbColour(kFocusColour));
    }

    auto* boxes = new QGridLayout;
    boxes->addWidget(Label2, 0, 0);
    boxes->addWidget(txtEnglish, 0, 1);
    boxes->addWidget(Label1, 1, 0);
    boxes->addWidget(txtMarathi, 1, 1);
    boxes->addWidget(Command1, 0, 2, 2, 1, Qt::AlignVCenter);
    boxes->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addLayout(boxes);
    // Ties the window to the size its contents ask for, since the picture cannot grow or shrink
    // with it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(txtEnglish, txtMarathi);
    setTabOrder(txtMarathi, Command1);

    on(txtEnglish, &QLineEdit::textChanged, &frmKeyboardTutor::txtEnglish_Change);
    on(txtMarathi, &QLineEdit::textChanged, &frmKeyboardTutor::txtMarathi_Change);
    on(Command1, &QPushButton::clicked, &frmKeyboardTutor::Command1_Click);
    // The previous edition's map has no Print button.
    if (previousEditionForms()) {
        Command1->hide();
        Command1->setEnabled(false);
    }
    txtEnglish->setFocus(Qt::OtherFocusReason);
}

void frmKeyboardTutor::mirror(const QLineEdit* from, QLineEdit* to)
{
    // The mirrored box's own change finds the texts equal and stops there, so it never loops.
    if (to->text() == from->text())
        return;
    // setText emits textChanged before it returns, so the other box's handler runs inside this
    // call. It also moves the cursor to the end; the next line puts it where the user is typing,
    // which matters for a change in the middle of the text.
    to->setText(from->text());
    to->setCursorPosition(from->cursorPosition());
}

void frmKeyboardTutor::txtEnglish_Change()
{
    mirror(txtEnglish, txtMarathi);
}

void frmKeyboardTutor::txtMarathi_Change()
{
    mirror(txtMarathi, txtEnglish);
}

void frmKeyboardTutor::Command1_Click()
{
    // The chart goes to a window on the screen, from which it can be printed.
    ReportRequest request;
    request.reportName = kKeyboardChartReport;
    request.data = keyboardChartData(KeyboardLayout::builtIn());
    request.destination = ReportDestination::Preview;
    request.parent = this;
    // A result that tests false carries its reason in error, which is shown under this window's
    // title; on success nothing is said here.
    if (const ReportResult result = ReportOutput::run(request); !result)
        MessageService::plain(result.error, windowTitle(), this);
}

bool frmKeyboardTutor::Form_KeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        done(QDialog::Rejected);
        return true;
    }
    return false;
}

} // namespace kovrel
