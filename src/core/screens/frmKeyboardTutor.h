#pragma once

#include "core/KeyboardLayout.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QWidget>

namespace kovrel {

// The keyboard drawn key by key: on each key the Latin characters it types alone and with Shift,
// and beside them what the display font draws for them, coloured by the kind of piece. The
// layout's keys that no key of the keyboard types follow in a strip below.
class KeyboardPicture : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardPicture(const KeyboardLayout& layout, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static QColor kindColour(const QString& kind);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void drawCap(QPainter& p, const QRectF& r, const KeyCap& cap) const;
    void drawPiece(QPainter& p, const QRectF& r, const QString& text) const;
    QString kindOf(QChar c) const;

    const KeyboardLayout& m_layout;
    QList<MarathiKey> m_other;
};

// The keyboard map: the picture of the keyboard and two boxes that mirror each other, one in a
// Latin font and one in the display font, so whatever is typed shows in both scripts.
class frmKeyboardTutor : public Form {
    Q_OBJECT
public:
    explicit frmKeyboardTutor(QWidget* parent = nullptr);

    KeyboardPicture* Image1;
    QLabel* Label2;
    QLineEdit* txtEnglish;
    QLabel* Label1;
    QLineEdit* txtMarathi;
    QPushButton* Command1;

    void txtEnglish_Change();
    void txtMarathi_Change();
    void Command1_Click();

protected:
    bool Form_KeyDown(QKeyEvent* e) override;

private:
    static void mirror(const QLineEdit* from, QLineEdit* to);
};

} // namespace kovrel
