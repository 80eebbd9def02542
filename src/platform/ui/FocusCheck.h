#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace kovrel {

// "On leaving, a wrong value sends the focus back", done once for every screen.
// The check returns an empty text when the value is right, else the notice to show.
// Focus lost to a popup or to another window (a message box) is not a leave; the focus is
// sent back at most once and one notice is shown per wrong entry; leaving for one of the
// exempt controls (Cancel, Exit) is not checked.
class FocusCheck : public QObject {
    Q_OBJECT
public:
    using Check = std::function<QString()>;

    static FocusCheck* attach(QWidget* field, Check check, QList<QWidget*> exempt = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FocusCheck(QWidget* field, Check check, QList<QWidget*> exempt);
    void leave();

    QPointer<QWidget> m_field;
    Check m_check;
    QList<QPointer<QWidget>> m_exempt;
    QString m_notifiedFor;
    bool m_notified = false;
};

} // namespace kovrel
