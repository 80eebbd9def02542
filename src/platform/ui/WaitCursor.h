#pragma once

#include <QApplication>

namespace kovrel {

// Shows the hourglass while the user-interface thread waits (a copy, a query, files worked on), and takes it
// away again however the wait ends. Without a window system (an engine run) it does nothing.
class WaitCursor {
public:
    WaitCursor() : m_shown(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

} // namespace kovrel
