/*
 * Runs the modes of a master screen with no mode variable: mode() compares each button's text with
 * its busy caption, so the captions are the state. begin and start write a busy caption, busy and
 * idle set which buttons can be pressed, and restCaptions ends the mode. Add and Modify share one
 * busy caption and are told apart by the button showing it. The methods are const because they
 * change the widgets, not this object.
 */
#include "platform/ui/MasterModes.h"

namespace kovrel {

QList<QPushButton*> MasterModes::modeButtons() const
{
    QList<QPushButton*> list{m_b.add, m_b.modify};
    // busy and idle use each entry without a null test, so a missing delete button must stay off
    // the list.
    if (m_b.remove)
        list.append(m_b.remove);
    return list;
}

QPushButton* MasterModes::button(Mode m) const
{
    switch (m) {
    case Mode::Add:
        return m_b.add;
    case Mode::Modify:
        return m_b.modify;
    case Mode::Delete:
        return m_b.remove;
    case Mode::Idle:
        break;
    }
    return nullptr;
}

const QString& MasterModes::restCaption(Mode m) const
{
    // The result is a reference, so the empty caption has to outlive the call.
    static const QString none;
    switch (m) {
    case Mode::Add:
        return m_c.add;
    case Mode::Modify:
        return m_c.modify;
    case Mode::Delete:
        return m_c.remove;
    case Mode::Idle:
        break;
    }
    return none;
}

const QString& MasterModes::busyCaption(Mode m) const
{
    static const QString none;
    switch (m) {
    case Mode::Add:
    case Mode::Modify:
        return m_c.save;
    case Mode::Delete:
        return m_c.confirmRemove;
    case Mode::Idle:
        break;
    }
    return none;
}

bool MasterModes::in(Mode m) const
{
    const QPushButton* b = button(m);
    return b && b->text() == busyCaption(m);
}

MasterModes::Mode MasterModes::mode() const
{
    for (Mode m : {Mode::Add, Mode::Modify, Mode::Delete})
        if (in(m))
            return m;
    return Mode::Idle;
}

bool MasterModes::atRest(Mode m) const
{
    QPushButton* b = button(m);
    return b && b->text() == restCaption(m);
}

void MasterModes::begin(Mode m, const QList<QWidget*>& fields) const
{
    if (QPushButton* b = button(m))
        b->setText(busyCaption(m));
    open(m, fields);
}

bool MasterModes::start(Mode m) const
{
    // False also when the mode has no button, so the pointer used next is not null.
    if (!atRest(m))
        return false;
    button(m)->setText(busyCaption(m));
    return true;
}

void MasterModes::open(Mode m, const QList<QWidget*>& fields) const
{
    for (QWidget* w : fields)
        w->setEnabled(true);
    busy(m);
}

MasterModes::Mode MasterModes::modeOf(const QPushButton* b) const
{
    // Testing b keeps a null argument from matching a null delete button.
    for (Mode m : {Mode::Add, Mode::Modify, Mode::Delete})
        if (b && button(m) == b)
            return m;
    return Mode::Idle;
}

void MasterModes::busy(Mode m) const
{
    QPushButton* active = button(m);
    // Idle, or a mode without a button, leaves all buttons as they are.
    if (!active)
        return;
    for (QPushButton* b : modeButtons())
        b->setEnabled(b == active);
    m_b.cancel->setEnabled(true);
    m_b.exit->setEnabled(false);
}

void MasterModes::idle(const QList<QWidget*>& fields) const
{
    for (QWidget* w : fields)
        w->setEnabled(false);
    // Captions are untouched here: mode() still gives the old mode until restCaptions runs.
    for (QPushButton* b : modeButtons())
        b->setEnabled(true);
    m_b.exit->setEnabled(true);
    m_b.cancel->setEnabled(false);
}

void MasterModes::restCaptions() const
{
    for (Mode m : {Mode::Add, Mode::Modify, Mode::Delete})
        if (QPushButton* b = button(m))
            b->setText(restCaption(m));
}

} // namespace kovrel
