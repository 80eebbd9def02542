#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QDialog>
#include <QHash>
#include <QPointer>

class QKeyEvent;

namespace kovrel {

// The base of every screen: shown modally, sees every key before its controls do,
// turns Enter into a move to the next control, and colours the control that has the focus.
class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // Shows the screen modally and returns when it closes.
    int showModal();

    // Enter moves to the next control (on a button it presses the button). On by default.
    void setEnterMovesNext(bool on) { m_enterMovesNext = on; }
    // Esc closes the screen. On by default.
    void setEscapeCloses(bool on) { m_escapeCloses = on; }

    // The widget takes `focused` while it has the focus and `normal` otherwise.
    void setFocusColours(QWidget* w, const QColor& normal, const QColor& focused);

    // Moves the focus as Tab would.
    void moveToNext();
    void moveToPrevious();

    // The screen's caption in the legacy layout, as the screen keeps it; a title bar cannot take the
    // display font, so the window title shows it converted to Unicode Devanagari. English titles are
    // set with setWindowTitle as they are.
    void setCaption(const QString& legacy);
    QString legacyCaption() const { return m_caption; }

    // Mode by caption: a button's caption is the mode it is in.
    static bool isMode(const QAbstractButton* b, const QString& caption) { return b && b->text() == caption; }

protected:
    // The screen sees each key first; return true when it handled the key.
    virtual bool Form_KeyDown(QKeyEvent* e);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool handleKey(QKeyEvent* e);
    bool isPropagated(QWidget* w, const QKeyEvent* e);
    struct LastKey {
        const QKeyEvent* event = nullptr;
        QPointer<QWidget> receiver;
        int key = 0;
        quint64 timestamp = 0;
    };
    LastKey m_lastKey;
    struct Colours {
        QColor normal;
        QColor focused;
    };
    QHash<QWidget*, Colours> m_colours;
    QString m_caption;
    bool m_enterMovesNext = true;
    bool m_escapeCloses = true;
};

} // namespace kovrel
