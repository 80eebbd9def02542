#pragma once

#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace kovrel {

// The mode buttons of a master screen (add, modify, delete, with Cancel and Exit). The screen works in
// one mode at a time or in none, and a mode button's caption is the mode: its first press shows the
// save (or confirm) caption, its second press does the work. Each screen gives its buttons and captions;
// what a mode opens beyond its fields stays with the screen.
class MasterModes {
public:
    enum class Mode { Idle, Add, Modify, Delete };

    struct Buttons {
        QPushButton* add = nullptr;
        QPushButton* modify = nullptr;
        QPushButton* remove = nullptr; // null on a screen that deletes nothing
        QPushButton* cancel = nullptr;
        QPushButton* exit = nullptr;
    };

    // The captions at rest, and those a mode's button shows while the mode lasts.
    struct Captions {
        QString add;
        QString modify;
        QString remove;
        QString save;          // add and modify
        QString confirmRemove; // delete
    };

    MasterModes(const Buttons& buttons, const Captions& captions) : m_b(buttons), m_c(captions) {}

    // The mode the captions show.
    Mode mode() const;
    // Mode m's button shows its busy caption.
    bool in(Mode m) const;
    // The button's caption is the one it shows at rest: its press begins the mode.
    bool atRest(Mode m) const;

    QPushButton* button(Mode m) const;
    // The mode a button begins; Idle for Cancel, Exit or a button not of this screen.
    Mode modeOf(const QPushButton* b) const;
    const QString& restCaption(Mode m) const;
    const QString& busyCaption(Mode m) const;

    // A mode begun: its button shows its busy caption and stays open, the other mode buttons and Exit
    // wait, Cancel opens, the fields open.
    void begin(Mode m, const QList<QWidget*>& fields = {}) const;
    // The first press of mode m's button: when it was at rest, it shows its busy caption, and true.
    bool start(Mode m) const;
    // begin without the caption, for a screen that has shown it already.
    void open(Mode m, const QList<QWidget*>& fields = {}) const;
    // The buttons as mode m leaves them; the captions are kept.
    void busy(Mode m) const;
    void busy() const { busy(mode()); }
    // No mode: the fields shut, every button but Cancel open.
    void idle(const QList<QWidget*>& fields = {}) const;
    // Every mode button back to its caption at rest.
    void restCaptions() const;
    // idle and restCaptions together.
    void rest(const QList<QWidget*>& fields = {}) const
    {
        idle(fields);
        restCaptions();
    }

private:
    QList<QPushButton*> modeButtons() const;

    Buttons m_b;
    Captions m_c;
};

} // namespace kovrel
