#pragma once

#include <QComboBox>
#include <QString>
#include <QWidget>
#include <initializer_list>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kovrel {

// The captions of the mode buttons of the master and entry screens: the caption is the mode.
namespace captions {
inline const QString kNew = QStringLiteral("&navaIna");
inline const QString kSave = QStringLiteral("&saovh");
inline const QString kEdit = QStringLiteral("&badla");
inline const QString kDelete = QStringLiteral("&KaoDNao");
} // namespace captions

// The text of a box or a combo's edit field; empty for other controls.
QString controlText(const QWidget* w);
// Shows the text in the combo's edit field without choosing a list item.
void setComboText(QComboBox* c, const QString& text);
// Makes the box wide enough to show its widest entry whole, up to half the screen's width; never narrower.
void widenToEntries(QComboBox* c);
// Selects the box's whole text, unless it already stands selected (as a box entered by Tab has it):
// selecting lays the text out again.
void selectWholeText(QLineEdit* box);

// The small builders the screens lay themselves out with. Places and sizes are in twips, as the
// screens are drawn; Marathi text takes the display font, other text a Latin one.
namespace ui {
// The height of one row of boxes.
constexpr int kRowHeight = 315;
void place(QWidget* w, int left, int top, int width, int height = kRowHeight);
QLabel* label(QWidget* parent, const QString& text, bool marathi = true, qreal marathiSize = 12);
QPushButton* button(QWidget* parent, const QString& text, bool marathi = true);
// A one-line box in a 12-point font, taking at most maxLength characters.
QLineEdit* box(QWidget* parent, int maxLength, bool marathi = false);
// A key a number box takes: digits, a point where the number has one, and the keys that move and edit.
bool numericKey(const QKeyEvent* e, bool point);
// Puts the controls in the Tab order one after another, following `after`, each taking the focus by Tab;
// a grid among them passes Tab on (the arrows move inside it).
void tabAfter(QWidget* after, std::initializer_list<QWidget*> controls);

// The progress of a long report: a grey track, a blue bar that grows across it, the share done beside
// it and a message beneath, laid out in a frame of their own. Hidden until shown.
struct Progress {
    QLabel* back = nullptr;
    QLabel* bar = nullptr;
    QLabel* percent = nullptr;
    QLabel* message = nullptr;
    int barWidth = 0;

    void show(const QString& text) const;
    // The bar from 1 twip to the track's width, the share in whole percent; full when there is nothing to do.
    // Painted at once: the work runs without a return to the event loop.
    void move(int done, int total) const;
    void hide() const;
};
Progress progress(QWidget* frame, int barWidth, int percentWidth, int messageWidth, int messageHeight);
} // namespace ui

} // namespace kovrel
